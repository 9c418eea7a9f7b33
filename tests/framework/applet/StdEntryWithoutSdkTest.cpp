// Std_entry in a process that has no SDK library and cannot find one: the build gives this
// program no library path of its own, and its test runs it with a library path that holds the
// runtime stand-ins but no grabcore5.
#include <gtest/gtest.h>

#include <cstdint>

#include "framework/applet/Exports.h"
#include "framework/applet/StdEntry.h"
#include "framework/platform/Platform.h"
#include "sim/gdxrt/GdxrtSim.h"

namespace {

namespace platform = orvo::templates::platform;
namespace gdxrt = orvo::sim::gdxrt;

TEST(StartupWithoutSdk, MissingSdkLibraryGivesMinus2031AndNoObject) {
    ASSERT_EQ(platform::findLoadedLibrary(orvo::applet::kSdkLibraryName), nullptr);
    gdxrt::clearCalls();
    for (int attempt = 0; attempt < 2; ++attempt) {  // nothing is kept from a failed start-up
        void* record[1] = {};
        std::int32_t error = 0;
        EXPECT_EQ(Std_entry(record, &error, 0), nullptr);
        EXPECT_EQ(error, -2031);
        EXPECT_EQ(record[0], nullptr);
    }
    // The design is loaded only after the SDK is bound: nothing was loaded or released.
    EXPECT_TRUE(gdxrt::calls().empty());
    EXPECT_EQ(gdxrt::loadedDesignCount(), 0);
}

}  // namespace
