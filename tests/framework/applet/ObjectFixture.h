#pragma once
// Starting a dual-area applet object through the exports, the way the host does: the fake SDK is
// loaded first under its library name (so the applet binds that instance), the runtime stand-in
// hands the next load a design built here, and the board record's first word holds the object.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "framework/applet/Exports.h"
#include "framework/platform/Platform.h"
#include "sim/design/SimDesign.h"
#include "sim/gdxrt/GdxrtSim.h"
#include "tests/framework/sdk/FakeSdkState.h"

namespace object_test {

namespace platform = orvo::templates::platform;

// The fake SDK, loaded once for the whole test program as the host's grabcore5.
inline FakeSdkState* hostSdk() {
    static platform::ModuleHandle module =
        platform::loadLibrary(std::string(ORVO_BUILD_DIR) + FAKESDK_AS_GRABCORE5);
    if (!module) return nullptr;
    auto state = reinterpret_cast<FakeSdkState* (*)()>(platform::findProcedure(module, "fakesdk_state"));
    return state ? state() : nullptr;
}

inline void resetSdk(FakeSdkState* sdk) {
    *sdk = FakeSdkState{};
}

struct Board {
    void* record[4] = {};  // first word: the applet object
    std::shared_ptr<orvo::sim::Design> design;
    int32_t error = 12345;

    // Starts the applet on a fresh design; returns Std_entry's result.
    void* open(std::uint32_t flags = 0) {
        design = orvo::sim::Design::create("Cap_PairLiteFrameMosaic");
        orvo::sim::RegisterSpec wide{"Wide", 5, 64, 1, 0};
        orvo::sim::RegisterSpec narrow{"Narrow", 6, 32, 0, 0};
        design->addRegister(wide);
        design->addRegister(narrow);
        orvo::sim::attachBoardDesign(record, design);
        orvo::sim::gdxrt::substituteNextLoad(design);
        record[0] = Std_entry(record, &error, flags);
        return record[0];
    }
    ~Board() {
        if (record[0]) Fg_FreeGrabber(record);
        orvo::sim::detachBoardDesign(record);
    }
};

class ObjectFixture : public ::testing::Test {
protected:
    void SetUp() override {
        sdk_ = hostSdk();
        ASSERT_NE(sdk_, nullptr);
        resetSdk(sdk_);
        orvo::sim::gdxrt::clearCalls();
    }
    FakeSdkState* sdk_ = nullptr;
};

}  // namespace object_test
