// A port's slot map and the design process of its camera, taken from the names of its camera rows.

#include "models/common/engine/DesignSlots.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "models/common/engine/DesignParameterRow.h"

namespace orvo::models {
namespace design_slots_test {

enum class TestSlot : std::uint16_t { Mode, Dval, Other };
constexpr SlotForm slotFormOf(TestSlot s) { return s == TestSlot::Other ? SlotForm::Lut : SlotForm::Camera; }

using enum DesignAccess;
using enum DesignValueForm;

TEST(DesignProcessOf, NumberAndHeadOfAName) {
    struct Case {
        std::string_view name;
        bool named;
        std::int32_t process;
        std::string_view prefix;
    };
    const Case cases[] = {
        {"Device1_Process0_Camera_DvalMode", true, 0, "Device1_Process0_"},
        {"Device1_Process1_Trigger_Inputs_Debounce", true, 1, "Device1_Process1_"},
        {"Device2_Process12_X", true, 12, "Device2_Process12_"},
        {"Device1_Process1_", true, 1, "Device1_Process1_"},
        {"Device1_Process_Camera", false, 0, ""},      // no number
        {"Device1_ProcessA_Camera", false, 0, ""},
        {"Device1_Process1", false, 0, ""},            // no head ends there
        {"Device1_Process1Camera", false, 0, ""},
        {"Process1_Camera", false, 0, ""},             // no device
        {"_Process1_Camera", false, 0, ""},
        {"Board_Device1_Process1_Camera", false, 0, ""},
        {"Device1_Camera_DvalMode", false, 0, ""},
        {"Device1_Process1234567_X", false, 0, ""},    // no process number has that many digits
        {"", false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        std::int32_t process = -7;
        std::string_view prefix = "untouched";
        EXPECT_EQ(designProcessOf(c.name, process, prefix), c.named);
        EXPECT_EQ(process, c.named ? c.process : -7);
        EXPECT_EQ(prefix, c.named ? c.prefix : "untouched");
    }
}

// Port 0's camera lives in process 1 and port 1's in process 0; a camera row every port reaches
// and the rows of other forms say nothing of a port's process.
const DesignParameterRow kCrossedRows[] = {
    {"Device1_Process3_Camera_Shared", kWrite, kUInt32, slot(TestSlot::Dval), kEveryPort},
    {"Device1_Process0_LookupTable_Enable", kWrite, kUInt32, slot(TestSlot::Other), 0},
    {"Device1_Process1_Camera_Mode", kWrite, kUInt32, slot(TestSlot::Mode), 0},
    {"Device1_Process0_Camera_Mode", kWrite, kUInt32, slot(TestSlot::Mode), 1},
    {"Device1_Process2_Camera_Dval", kWrite, kUInt32, slot(TestSlot::Dval), 1},
};

TEST(SlotMapCameraProcess, TheFirstOwnCameraRowNamesIt) {
    const SlotMap port0 = SlotMap::build<DesignParameterRow>(kCrossedRows, 0);
    EXPECT_EQ(port0.cameraProcess(), 1);
    EXPECT_STREQ(port0.cameraPrefix(), "Device1_Process1_");
    EXPECT_EQ(port0[slot(TestSlot::Mode)], 2);
    EXPECT_EQ(port0[slot(TestSlot::Dval)], 0);

    const SlotMap port1 = SlotMap::build<DesignParameterRow>(kCrossedRows, 1);
    EXPECT_EQ(port1.cameraProcess(), 0);
    EXPECT_STREQ(port1.cameraPrefix(), "Device1_Process0_");

    // Port 2 reaches only the shared camera row: no process of its own.
    const SlotMap port2 = SlotMap::build<DesignParameterRow>(kCrossedRows, 2);
    EXPECT_EQ(port2.cameraProcess(), -1);
    EXPECT_STREQ(port2.cameraPrefix(), "");
    EXPECT_EQ(port2[slot(TestSlot::Dval)], 0);
}

TEST(SlotMapCameraProcess, ACameraRowThatNamesNoProcessIsAFaultOfTheTable) {
    const DesignParameterRow rows[] = {
        {"Device1_Process0_LookupTable_Enable", kWrite, kUInt32, slot(TestSlot::Other), 0},
        {"Camera_DvalMode", kWrite, kUInt32, slot(TestSlot::Dval), 0},
    };
    EXPECT_THROW(SlotMap::build<DesignParameterRow>(rows, 0), std::logic_error);
    // Another port never reads that row.
    EXPECT_EQ(SlotMap::build<DesignParameterRow>(rows, 1).cameraProcess(), -1);
}

}  // namespace design_slots_test
}  // namespace orvo::models
