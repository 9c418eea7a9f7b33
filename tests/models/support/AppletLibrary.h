#pragma once
// The applet libraries of this build as a test finds them: <build>/lib/lib<Name>.so, or
// <build>/lib/<Name>.dll in the Windows build. A test that loads an applet's library fails when the
// build has none, naming the applet; it never skips: a build that made fewer applets than the
// groups list must not pass.
//
//   ASSERT_TRUE(members::libraryBuilt(GetParam()));   // a group's handle, a MemberRef or a name
//   for (auto m : list) {
//       if (!members::expectLibraryBuilt(m)) continue;  // the test fails, the other members run
//
// The applet's name is found beside its value (appletName(applet)), as Members.h and the groups'
// own handle headers give it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "framework/platform/Platform.h"

namespace members {

inline std::string libraryDirectory() { return std::string(ORVO_BUILD_DIR) + "/lib"; }

// Where the build puts the library of the applet of this name.
inline std::string libraryPath(std::string_view name) {
    return libraryDirectory() + "/" + orvo::templates::platform::nativeLibraryName(std::string(name) + ".dll");
}

// Success when the build has the library of the applet of this name; otherwise a failure that
// names the applet and the file it lacks.
inline ::testing::AssertionResult libraryBuilt(std::string_view name) {
    const std::string path = libraryPath(name);
    if (std::filesystem::exists(path)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no library built for " << name << " (" << path << " is missing)";
}

// The same for an applet given by its handle or a MemberRef.
template <class Applet>
    requires requires(Applet applet) { appletName(applet); }
::testing::AssertionResult libraryBuilt(Applet applet) {
    return libraryBuilt(std::string_view(appletName(applet)));
}
template <class Applet>
    requires requires(Applet applet) { appletName(applet); }
std::string libraryPath(Applet applet) {
    return libraryPath(std::string_view(appletName(applet)));
}

// In a test over many applets: fails the test (not fatally) when the library is missing, and says
// whether it is there, so that the loop goes on with the other applets.
template <class Applet>
bool expectLibraryBuilt(const Applet& applet) {
    const ::testing::AssertionResult built = libraryBuilt(applet);
    EXPECT_TRUE(built);
    return static_cast<bool>(built);
}

}  // namespace members
