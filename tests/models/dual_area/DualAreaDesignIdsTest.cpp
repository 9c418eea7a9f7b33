// The design-parameter lists of the three dual-area applets: counts, order, directions and forms,
// and the row of a logical slot each port resolves.

#include "tests/support/GroupTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "models/common/engine/DesignSlots.h"
#include "models/common/forms/AreaTriggerSlots.h"
#include "models/common/forms/CameraForm.h"

namespace orvo::models::dual_area {
namespace dual_area_design_ids_test {

// Checks the design-parameter rows that designParameterRows returns for the three dual-area
// applets against fixed expectations. A parameterized test compares each list's length, name
// uniqueness and shared prefix, and counts how many rows are written, read or both. A table of
// spot checks pins the name, access and form at chosen slots, and asks designSlotOf to map each
// name back to the same slot. A further test requires Luma and Tri to keep Mosaic's relative
// order, access and form for every name they share with it. The last test builds one SlotMap per
// port from the same rows and checks which row each logical slot resolves to.
struct ListFacts {
    DualAreaApplet applet;
    std::size_t slots;
    int writeAccessors;
    // readAccessors counts rows for which isRead holds, so a read-write row is counted here, in
    // writeAccessors and again in bothWays.
    int readAccessors;
    int bothWays;
};

// An empty fixture, so that CountsUniqueNamesAndAccessorDirections runs once for each ListFacts
// value.
class DesignIdList : public ::testing::TestWithParam<ListFacts> {};

TEST_P(DesignIdList, CountsUniqueNamesAndAccessorDirections) {
    const ListFacts facts = GetParam();
    const auto rows = designParameterRows(facts.applet);
    // This is an ASSERT, so a list of the wrong length stops the test before any per-row checks or
    // counts are reported.
    ASSERT_EQ(rows.size(), facts.slots);
    std::set<std::string> names;
    int writes = 0;
    int reads = 0;
    int both = 0;
    for (const DesignParameterRow& row : rows) {
        // set::insert sets second to false for a name already present, so every duplicate fails
        // and prints its own name.
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        // rfind with a start position of 0 can only match at the beginning, so this tests the
        // Device1_Process prefix without searching the rest of the name.
        EXPECT_EQ(std::string(row.name).rfind("Device1_Process", 0), 0u) << row.name;
        // The bools add as 0 or 1, so a row that is both read and written adds to all three
        // counters.
        writes += row.isWritten();
        reads += row.isRead();
        both += row.isWritten() && row.isRead();
    }
    EXPECT_EQ(writes, facts.writeAccessors);
    EXPECT_EQ(reads, facts.readAccessors);
    EXPECT_EQ(both, facts.bothWays);
}

// The counts overlap by bothWays, so reads plus writes minus both gives the row count whenever
// every row is read or written. For Mosaic that is 252 + 68 − 23 = 297, for Luma 240 + 68 − 23 =
// 285, and for Tri 218 + 66 − 23 = 261.
INSTANTIATE_TEST_SUITE_P(DualArea, DesignIdList,
                         ::testing::Values(ListFacts{DualAreaApplet::kMosaic, 297, 252, 68, 23},
                                           ListFacts{DualAreaApplet::kLuma, 285, 240, 68, 23},
                                           ListFacts{DualAreaApplet::kTri, 261, 218, 66, 23}));

// A single spot check: the row expected at a given slot of one applet, with its exact name, access
// direction and value form.
struct SlotCheck {
    DualAreaApplet applet;
    std::int32_t slot;
    const char* name;
    DesignAccess access;
    DesignValueForm form;
};

TEST(DesignIdList, SlotsNameTheirParametersInEachApplet) {
    using A = DesignAccess;
    using F = DesignValueForm;
    const DualAreaApplet M = DualAreaApplet::kMosaic, L = DualAreaApplet::kLuma, T = DualAreaApplet::kTri;
    // Each entry ties a name to one applet only. Mosaic and Tri both have a RamAddressWidth row at
    // slot 0, but with different paths. The last slot of each list, 296, 284 and 260, is one below
    // that applet's row count (297, 285 and 261), and all three hold the same TriggerCam1
    // output-event select.
    const SlotCheck checks[] = {
        {M, 0, "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth", A::kRead, F::kUInt32},
        {M, 12, "Device1_Process0_Buffer_0_TapGeometrySorter_TapOrder", A::kWrite, F::kField},
        {M, 31, "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value", A::kWrite, F::kUInt32},
        {M, 37, "Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number", A::kReadWrite, F::kUInt32},
        {M, 39, "Device1_Process0_LookupTable_R_LUTcontent", A::kWrite, F::kLut},
        {M, 42, "Device1_Process0_Bayer_White_BayerInit", A::kWrite, F::kInt32},
        {M, 51, "Device1_Process2_Trigger_TriggerCam0_Generators_ClearDownscale_Mode", A::kWrite, F::kUInt32},
        {M, 52, "Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth", A::kRead, F::kUInt32},
        {M, 96, "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Clear_Mode", A::kWrite, F::kUInt32},
        {M, 97, "Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select", A::kWrite, F::kUInt32},
        {M, 98, "Device1_Process2_Trigger_TriggerCam1_TriggerMode_SelectExternal_Select", A::kWrite, F::kUInt32},
        {M, 105, "Device1_Process0_AppletProperties_AppletUid", A::kRead, F::kText},
        {M, 107, "Device1_Process0_BoardStatus_FpgaTemperature", A::kRead, F::kDouble},
        {M, 111, "Device1_Process0_BoardStatus_PcieCurrentLinkWidth", A::kRead, F::kUInt32},
        {M, 120, "Device1_Process0_BoardStatus_FpgaDNA", A::kRead, F::kUInt64},
        {M, 122, "Device1_Process1_Camera_BaseMode", A::kWrite, F::kUInt32},
        {M, 136, "Device1_Process1_Overflow_OverflowOccurred", A::kRead, F::kUInt32},
        {M, 168, "Device1_Process1_Bayer_White_BlueCoefficient", A::kWrite, F::kDouble},
        {M, 171, "Device1_Process2_Trigger_Monitoring_ReadQueueStatus_Status", A::kRead, F::kUInt32},
        {M, 174, "Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period", A::kReadWrite, F::kUInt32},
        {M, 173, "Device1_Process2_Trigger_Monitoring_ClearOverrideCam1_Mode", A::kWrite, F::kUInt32},
        {M, 226, "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Width_Width", A::kReadWrite, F::kUInt32},
        {M, 256, "Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select1_Polarity_Invert", A::kWrite, F::kUInt32},
        {M, 258, "Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select1_Polarity_Invert", A::kWrite, F::kUInt32},
        {M, 282, "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select7_Polarity_Invert", A::kWrite, F::kUInt32},
        {M, 286, "Device1_Process2_Trigger_TriggerOutput_SelectFrontOutput_Select1_Polarity_Invert", A::kWrite, F::kUInt32},
        {M, 290, "Device1_Process2_Trigger_TriggerCam1_OutputStatistics_ReadPulses_Status", A::kRead, F::kUInt32},
        {M, 296, "Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select", A::kWrite, F::kUInt32},
        {L, 39, "Device1_Process0_LookupTable_LookupTable_LUTcontent", A::kWrite, F::kLut},
        {L, 87, "Device1_Process1_LookupTable_LookupTable_LUTcontent", A::kWrite, F::kLut},
        {L, 155, "Device1_Process0_LookupTable_EnableLUT_Value", A::kWrite, F::kUInt32},
        {L, 156, "Device1_Process1_LookupTable_EnableLUT_Value", A::kWrite, F::kUInt32},
        {L, 284, "Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select", A::kWrite, F::kUInt32},
        {T, 0, "Device1_Process0_Buffer_0_DRAM_A_0_RamAddressWidth", A::kRead, F::kUInt32},
        {T, 1, "Device1_Process0_Buffer_0_DRAM_A_0_RamDataWidth", A::kRead, F::kUInt32},
        {T, 37, "Device1_Process1_Buffer_0_DRAM_A_0_RamAddressWidth", A::kRead, F::kUInt32},
        {T, 38, "Device1_Process1_Buffer_0_DRAM_A_0_RamDataWidth", A::kRead, F::kUInt32},
        {T, 127, "Device1_Process0_WhiteBalance_White_RedCoefficient", A::kWrite, F::kDouble},
        {T, 129, "Device1_Process0_WhiteBalance_White_BlueCoefficient", A::kWrite, F::kDouble},
        {T, 132, "Device1_Process1_WhiteBalance_White_GreenCoefficient", A::kWrite, F::kDouble},
        {T, 260, "Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select", A::kWrite, F::kUInt32},
    };
    for (const SlotCheck& check : checks) {
        const auto rows = designParameterRows(check.applet);
        // This is an ASSERT, so a slot outside the list stops the test before rows is indexed with
        // it.
        ASSERT_LT(static_cast<std::size_t>(check.slot), rows.size());
        const DesignParameterRow& row = rows[static_cast<std::size_t>(check.slot)];
        EXPECT_STREQ(row.name, check.name) << appletName(check.applet) << " slot " << check.slot;
        EXPECT_EQ(row.access, check.access) << check.name;
        EXPECT_EQ(row.form, check.form) << check.name;
        // This is the reverse lookup: designSlotOf must return, from the name alone, the index the
        // row was read from.
        EXPECT_EQ(designSlotOf(check.applet, check.name), check.slot);
    }
}

// Luma and Tri may drop names that Mosaic has or add their own, but every name they share with
// Mosaic must appear in Mosaic's relative order, with the same direction and form.
TEST(DesignIdList, MembersKeepTheReferenceOrderOfTheNamesTheyShare) {
    const auto mosaic = designParameterRows(DualAreaApplet::kMosaic);
    for (DualAreaApplet member : {DualAreaApplet::kLuma, DualAreaApplet::kTri}) {
        // −1 is below every real slot, so the first shared name always passes the order check.
        std::int32_t previous = -1;
        for (const DesignParameterRow& row : designParameterRows(member)) {
            const std::int32_t inMosaic = designSlotOf(DualAreaApplet::kMosaic, row.name);
            // A negative answer means Mosaic has no such name. That member-only row is skipped and
            // leaves previous unchanged, so the order check spans the gap.
            if (inMosaic < 0) {
                continue;
            }
            // The check is strict because a repeated or backward Mosaic slot means two shared
            // names were swapped relative to Mosaic.
            EXPECT_GT(inMosaic, previous) << row.name;
            previous = inMosaic;
            // Shared names keep their direction and form.
            EXPECT_EQ(row.access, mosaic[static_cast<std::size_t>(inMosaic)].access) << row.name;
            EXPECT_EQ(row.form, mosaic[static_cast<std::size_t>(inMosaic)].form) << row.name;
        }
    }
    // A name missing from an applet's list resolves to −1. Tri has no port-0 Camera_BaseMode, and
    // Luma has no Bayer white-balance coefficient.
    EXPECT_EQ(designSlotOf(DualAreaApplet::kTri, "Device1_Process0_Camera_BaseMode"), -1);
    EXPECT_EQ(designSlotOf(DualAreaApplet::kLuma, "Device1_Process0_Bayer_White_GreenCoefficient"), -1);
}

// Each port reaches its own design parameter through a logical slot, and both ports the shared
// ones; a slot the design table lacks resolves to nothing.
TEST(DualAreaSlots, EachPortResolvesItsOwnRowOfASlot) {
    using orvo::models::DesignSlot;
    using orvo::models::SlotMap;
    using orvo::models::dual_area::DualAreaApplet;
    using orvo::models::slot;
    // A logical slot and the design-parameter name each port is expected to reach through it.
    // InputStatus names the same trigger-input row for both ports, so a shared slot resolves to
    // one row for either port.
    struct Case {
        DesignSlot slot;
        const char* port0;
        const char* port1;
    } cases[] = {
        {slot(orvo::models::CameraSlot::Dval), "Device1_Process0_Camera_DvalMode", "Device1_Process1_Camera_DvalMode"},
        {slot(orvo::models::AreaTriggerSlot::PulseFormClear),
         "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode",
         "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Clear_Mode"},
        {slot(orvo::models::AreaTriggerSlot::MissingFrameReset),
         "Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode",
         "Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam1_ResetMissing_Mode"},
        {slot(orvo::models::AreaTriggerSlot::InputStatus), "Device1_Process2_Trigger_TriggerInput_InputStatus_Status",
         "Device1_Process2_Trigger_TriggerInput_InputStatus_Status"},
    };
    for (DualAreaApplet a : orvo::models::dual_area::kDualAreaApplets) {
        const auto rows = designParameterRows(a);
        // build takes the port index, so the same rows give a separate slot-to-row map for each
        // port.
        const SlotMap port0 = SlotMap::build(rows, 0);
        const SlotMap port1 = SlotMap::build(rows, 1);
        for (const Case& c : cases) {
            // For port 0 the resolved row is compared directly with the name's index. Port 1 must
            // first resolve to a non-negative row, so a missing port-1 row fails on its own rather
            // than matching a −1 from designSlotOf.
            EXPECT_EQ(port0[c.slot], designSlotOf(a, c.port0)) << c.port0;
            ASSERT_GE(port1[c.slot], 0) << c.port0;
            EXPECT_EQ(port1[c.slot], designSlotOf(a, c.port1)) << c.port1;
        }
        // Only port 1's trigger block follows the other port's generator.
        EXPECT_LT(port0[slot(orvo::models::AreaTriggerSlot::SlaveMode)], 0);
        EXPECT_GE(port1[slot(orvo::models::AreaTriggerSlot::SlaveMode)], 0);
    }
    // Tri's rows give port 0 no row for CameraSlot::Mode, so indexing the map with that slot
    // answers a negative value instead of a row.
    EXPECT_LT(SlotMap::build(designParameterRows(DualAreaApplet::kTri), 0)[slot(orvo::models::CameraSlot::Mode)], 0);
}


}  // namespace dual_area_design_ids_test
}  // namespace orvo::models::dual_area
