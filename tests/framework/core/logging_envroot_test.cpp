// The logging binding when the library's own path names no install root: the root comes from
// the environment. This executable lives in <build>/core-envroot/<variable>, a path without a
// "bin", "lib" or similar folder, and points the variable it is built for at the build folder,
// whose bin folder holds the log relay. ORVODIR5_64 is tried first, ORVODIR5 only without it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "framework/core/InstallRoot.h"
#include "framework/core/Logging.h"
#include "framework/platform/Platform.h"

namespace {

namespace logging = orvo::tools::logging;
namespace platform = orvo::templates::platform;

// setenv and unsetenv come from tests/windows/PosixEnvironment.h, which the build puts first.
#ifdef _WIN32
constexpr const char* TrailingSeparators = "\\\\\\";
constexpr const char* RelayInBuild = "\\bin\\shared-log-relay.dll";
#else
constexpr const char* TrailingSeparators = "///";
constexpr const char* RelayInBuild = "/bin/shared-log-relay.so";
#endif

TEST(LoggingFromEnvironmentRootTest, RelayIsFoundThroughTheVariable) {
    std::string ownPath;
    ASSERT_TRUE(platform::modulePathOfAddress(reinterpret_cast<const void*>(&logging::findInstallRoot), false,
                                              &ownPath));
    std::string pathRoot;
    if (logging::installRootFromModulePath(ownPath, &pathRoot)) {
        GTEST_SKIP() << "the build folder itself lies below a root folder: " << pathRoot;
    }

    const std::string root = ORVO_BUILD_DIR;
    // The value carries trailing separators, which the search drops.
    ASSERT_EQ(setenv(ORVO_ROOT_VARIABLE, (root + TrailingSeparators).c_str(), 1), 0);
    if (std::string(ORVO_ROOT_VARIABLE) == "ORVODIR5_64") {
        // Both set: the 64-bit variable wins.
        ASSERT_EQ(setenv("ORVODIR5", "/no/such/root", 1), 0);
    } else {
        unsetenv("ORVODIR5_64");
    }

    logging::Logger* logger = logging::getNamedLogger("orvo.wrapper.EnvRoot");
    ASSERT_NE(logging::findInstallRoot(), nullptr);
    EXPECT_EQ(std::string(logging::findInstallRoot()), root);
    EXPECT_TRUE(logging::Logging::instance()->isBound());
    EXPECT_NE(logger, logging::Logging::instance()->defaultLogger());

    platform::ModuleHandle relay = platform::findLoadedLibrary(root + RelayInBuild);
    EXPECT_NE(relay, nullptr);
    if (relay) platform::freeLibrary(relay);  // the reference findLoadedLibrary took
}

}  // namespace
