// The built applet library: it exports exactly its 32 entry points, and it starts, routes and is
// freed again when loaded the way the host loads it (by file, symbols kept local).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

#include "framework/platform/Platform.h"
#include "sim/design/SimDesign.h"
#include "sim/gdxrt/GdxrtSim.h"
#include "tests/framework/sdk/FakeSdkState.h"

namespace {

namespace platform = orvo::templates::platform;

#ifndef _WIN32
// The Windows build checks the DLL's export and import tables with objdump on the host instead
// (cmake/check-applet-dll.sh).
const std::set<std::string> kExports = {
    "Fg_AcquireEx", "Fg_AllocShading", "Fg_FreeGrabber", "Fg_FreeShading",
    "Fg_freeParameterStringWithType", "Fg_getAppletId", "Fg_getEventMask", "Fg_getEventName",
    "Fg_getLastErrorNumber", "Fg_getLastPicNumberBlockingEx", "Fg_getLastPicNumberEx",
    "Fg_getNrOfParameter", "Fg_getParameterId", "Fg_getParameterIdByName", "Fg_getParameterInfo",
    "Fg_getParameterInfoXML", "Fg_getParameterName", "Fg_getParameterWithType", "Fg_getStatusEx",
    "Fg_loadConfig", "Fg_saveConfig", "Fg_setParameterWithType", "Fg_stopAcquireEx", "Info",
    "Shad_FreeAccess", "Shad_GetAccess", "Shad_GetMaxLine", "Shad_SetFixedPatternNoiseLine",
    "Shad_SetMultValueLine", "Shad_SetSubValueLine", "Shad_WriteActLine", "Std_entry"};

// Every applet library of the build, whichever group it belongs to.
TEST(AppletLibrary, ExportsExactlyTheThirtyTwoEntryPoints) {
    // ORVO_APPLET_FILES lists the applet library paths separated by '|'; each is checked on its
    // own and named in any failure.
    std::istringstream files(ORVO_APPLET_FILES);
    std::string file;
    std::size_t checked = 0;
    while (std::getline(files, file, '|')) {
        SCOPED_TRACE(file);
        // nm prints one "address type name" line per defined dynamic symbol; lines with fewer than
        // three fields add nothing to the set.
        const std::string command = std::string(ORVO_NM) + " -D --defined-only " + file;
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::set<std::string> names;
        char line[1024];
        while (std::fgets(line, sizeof line, pipe)) {
            std::istringstream fields(line);
            std::string address, type, name;
            if (fields >> address >> type >> name) names.insert(name);
        }
        // A nonzero status means nm failed, so the comparison below is not made on partial output.
        ASSERT_EQ(pclose(pipe), 0);
        // Set equality fails on an extra export as well as on a missing one.
        EXPECT_EQ(names, kExports);
        ++checked;
    }
    // Keeps an empty file list from passing with nothing checked.
    EXPECT_GE(checked, 1u);
}
#endif

// Loads the fake SDK and the applet by file, starts a grabber, sets and reads back one parameter,
// then frees the grabber twice.
TEST(AppletLibrary, StartsRoutesAndIsFreedThroughItsOwnExports) {
    // The host's SDK: the fake, loaded first, so the applet binds this instance.
    platform::ModuleHandle sdk = platform::loadLibrary(std::string(ORVO_BUILD_DIR) + FAKESDK_AS_GRABCORE5);
    ASSERT_NE(sdk, nullptr);
    platform::ModuleHandle applet = platform::loadLibrary(ORVO_APPLET_FILE);
    ASSERT_NE(applet, nullptr);
    using StdEntry = void* (*)(void*, int32_t*, uint32_t);
    using SetFn = int32_t (*)(void*, int32_t, const void*, uint32_t, int32_t);
    using GetFn = int32_t (*)(void*, int32_t, void*, uint32_t, int32_t);
    using FreeFn = int32_t (*)(void*);
    auto stdEntry = reinterpret_cast<StdEntry>(platform::findProcedure(applet, "Std_entry"));
    auto set = reinterpret_cast<SetFn>(platform::findProcedure(applet, "Fg_setParameterWithType"));
    auto get = reinterpret_cast<GetFn>(platform::findProcedure(applet, "Fg_getParameterWithType"));
    auto freeGrabber = reinterpret_cast<FreeFn>(platform::findProcedure(applet, "Fg_FreeGrabber"));
    ASSERT_TRUE(stdEntry && set && get && freeGrabber);
    // The applet's functions are its own, not the SDK's of the same name.
    EXPECT_NE(reinterpret_cast<void*>(set), platform::findProcedure(sdk, "Fg_setParameterWithType"));

    // The next runtime load is served by this simulated design, so the start below runs against
    // it.
    orvo::sim::gdxrt::substituteNextLoad(orvo::sim::Design::create("Cap_PairLiteFrameMosaic"));
    void* record[4] = {};
    // Starting at 1 shows that Std_entry wrote 0 rather than leaving error untouched.
    int32_t error = 1;
    record[0] = stdEntry(record, &error, 0);
    ASSERT_NE(record[0], nullptr) << error;
    EXPECT_EQ(error, 0);
    const uint32_t value = 42;
    // The same type code goes to set and get, so reading back 42 shows the value was stored and
    // routed, not just accepted.
    EXPECT_EQ(set(record, 2000009, &value, 0, 2), 0);
    uint32_t back = 0;
    EXPECT_EQ(get(record, 2000009, &back, 0, 2), 0);
    EXPECT_EQ(back, 42u);
    EXPECT_EQ(freeGrabber(record), 0);
    // Freeing clears the record's first slot, so the second free on that record is refused with
    // -2001.
    EXPECT_EQ(record[0], nullptr);
    EXPECT_EQ(freeGrabber(record), -2001);
    platform::freeLibrary(applet);
    platform::freeLibrary(sdk);
}

TEST(AppletLibrary, StartsOnItsEmbeddedImageAndOnItsGdxFile) {
    platform::ModuleHandle sdk = platform::loadLibrary(std::string(ORVO_BUILD_DIR) + FAKESDK_AS_GRABCORE5);
    platform::ModuleHandle applet = platform::loadLibrary(ORVO_APPLET_FILE);
    ASSERT_TRUE(sdk && applet);
    using StdEntry = void* (*)(void*, int32_t*, uint32_t);
    using FreeFn = int32_t (*)(void*);
    using InfoFn = int32_t (*)(int32_t, uint32_t, uint32_t, void*, const void**);
    auto stdEntry = reinterpret_cast<StdEntry>(platform::findProcedure(applet, "Std_entry"));
    auto freeGrabber = reinterpret_cast<FreeFn>(platform::findProcedure(applet, "Fg_FreeGrabber"));
    auto info = reinterpret_cast<InfoFn>(platform::findProcedure(applet, "Info"));
    ASSERT_TRUE(stdEntry && freeGrabber && info);

    // The image Info reports is the one start-up hands to the runtime.
    uint64_t size = 0;
    const void* image = nullptr;
    // Info with query 1042 reports the size and address of the image embedded in the library.
    ASSERT_EQ(info(1042, 0, 0, &size, &image), 0);
    EXPECT_EQ(size, 7075123u);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(std::string(static_cast<const char*>(image), 4), "MORV");

    // The first pass starts on the embedded image; in the second the variable is set and the test
    // expects start-up to open Cap_PairLiteFrameMosaic.gdx by name instead.
    for (bool external : {false, true}) {
        if (external) setenv("__ORVO_FORCE_EXTERNAL_GDX", "no", 1);
        // Clearing makes calls[0] the first runtime call of this start, not one left from the
        // previous pass.
        orvo::sim::gdxrt::clearCalls();
        void* record[4] = {};
        int32_t error = 1;
        record[0] = stdEntry(record, &error, 1);
        ASSERT_NE(record[0], nullptr) << "external " << external << " error " << error;
        const auto calls = orvo::sim::gdxrt::calls();
        ASSERT_FALSE(calls.empty());
        if (external) {
            EXPECT_EQ(calls[0].ordinal, 37);
            EXPECT_EQ(calls[0].fileName, "Cap_PairLiteFrameMosaic.gdx");
        } else {
            EXPECT_EQ(calls[0].ordinal, 143);
            // The embedded path must hand the runtime the same pointer and size that Info
            // reported.
            EXPECT_EQ(calls[0].image, image);
            EXPECT_EQ(calls[0].size, 7075123u);
        }
        EXPECT_EQ(freeGrabber(record), 0);
        // Unset after each pass so later tests start on the embedded image again.
        unsetenv("__ORVO_FORCE_EXTERNAL_GDX");
    }
    platform::freeLibrary(applet);
    platform::freeLibrary(sdk);
}

}  // namespace
