// The SDK builds that lack procedures. This program does not link the SDK: it loads one build by
// path, and an applet asking for the SDK by name then finds that build (they share one SONAME).
#include "framework/platform/Platform.h"

#include <gtest/gtest.h>

#include <string>

namespace platform = orvo::templates::platform;

namespace {

const std::string kVariants = std::string(ORVO_BUILD_DIR) + "/lib/grabcore5-variants/";

struct Variant {
    const char* folder;
    bool slaveAware;
    bool initHandle;
    bool parameterInfo;
};

// Loading the noslave build by full path must make the bare name resolve to that same build: the
// by-name handle lacks the slave-aware open, and its Fg_InitHandle has the same address as the one
// in the loaded build.
TEST(SdkVariants, AnAppletFindsTheLoadedBuildByName) {
    platform::ModuleHandle loaded = platform::loadLibrary(kVariants + "noslave/grabcore5.dll");
    ASSERT_NE(loaded, nullptr);
    platform::ModuleHandle byName = platform::findLoadedLibrary("grabcore5.dll");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(platform::findProcedure(byName, "Fg_InitHandleSlaveAware"), nullptr);
    EXPECT_EQ(platform::findProcedure(byName, "Fg_InitHandle"), platform::findProcedure(loaded, "Fg_InitHandle"));
    platform::freeLibrary(byName);
    platform::freeLibrary(loaded);
}

TEST(SdkVariants, EachBuildLacksExactlyItsProcedures) {
    // Each row names the one build folder and which of the three optional procedures it should
    // export: noslave drops only the slave-aware open, noinfo drops only Fg_getParameterInfo,
    // noopen drops both open procedures.
    const Variant variants[] = {
        {"noslave", false, true, true},
        {"noinfo", true, true, false},
        {"noopen", false, false, true},
    };
    for (const Variant& v : variants) {
        platform::LoadError error;
        platform::ModuleHandle m = platform::loadLibrary(kVariants + v.folder + "/grabcore5.dll", &error);
        // An ASSERT inside the loop ends the whole test at the first build that fails to load, and
        // error.text gives the loader's reason.
        ASSERT_NE(m, nullptr) << v.folder << ": " << error.text;
        EXPECT_EQ(platform::findProcedure(m, "Fg_InitHandleSlaveAware") != nullptr, v.slaveAware) << v.folder;
        EXPECT_EQ(platform::findProcedure(m, "Fg_InitHandle") != nullptr, v.initHandle) << v.folder;
        EXPECT_EQ(platform::findProcedure(m, "Fg_getParameterInfo") != nullptr, v.parameterInfo) << v.folder;
        // Every build, whatever it lacks, must still export these.
        for (const char* always : {"Fg_setParameterWithType", "Fg_getParameterWithType", "Fg_getParameterIdByName",
                                   "Fg_getLastErrorNumber", "Fg_FreeGrabber", "Fg_AcquireEx", "Fg_InitBoard"}) {
            EXPECT_NE(platform::findProcedure(m, always), nullptr) << v.folder << " " << always;
        }
        platform::freeLibrary(m);
    }
}

}  // namespace
