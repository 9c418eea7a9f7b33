// The design-parameter lists of the dual-line applets: the reference list slot by slot where
// the slots matter to later code, and the members as that list with their edits.

#include "tests/support/GroupTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace orvo::models::dual_line {
namespace {

// One expected row of the reference list: the slot index and the name, access and value form that
// row must have there.
struct SlotCase {
    std::size_t slot;
    const char* name;
    DesignAccess access;
    DesignValueForm form;
};

// Short aliases so each table row fits on one line; kNone stands for DesignAccess::kLookUpOnly,
// the access of rows that are neither read nor written.
constexpr DesignAccess kR = DesignAccess::kRead;
constexpr DesignAccess kW = DesignAccess::kWrite;
constexpr DesignAccess kRW = DesignAccess::kReadWrite;
constexpr DesignAccess kNone = DesignAccess::kLookUpOnly;

// Slots where the list's shape (pairs, interleaving, the one shared name among the port pairs)
// is easy to get wrong.
const SlotCase kLumaSlots[] = {
    {0, "Device1_Process0_Buffer_0_DRAM_A_0_RamAddressWidth", kNone, DesignValueForm::kUInt32},
    {7, "Device1_Process0_Buffer_0_TapGeometrySorter_TapOrder", kW, DesignValueForm::kField},
    {24, "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value", kW, DesignValueForm::kUInt32},
    {30, "Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number", kRW, DesignValueForm::kUInt32},
    {32, "Device1_Process0_LookupTable_LookupTable_LUTcontent", kW, DesignValueForm::kLut},
    {35, "Device1_Process0_ImageHeight_ImageHeight", kW, DesignValueForm::kUInt32},
    {37, "Device1_Process1_Buffer_0_DRAM_A_0_RamDataWidth", kNone, DesignValueForm::kUInt32},
    {68, "Device1_Process1_LookupTable_LookupTable_LUTcontent", kW, DesignValueForm::kLut},
    {72, "Device1_Process0_AppletProperties_AppletUid", kR, DesignValueForm::kText},
    {79, "Device1_Process0_BoardStatus_PcieCurrentLinkSpeed", kR, DesignValueForm::kDouble},
    {87, "Device1_Process0_BoardStatus_FpgaDNA", kR, DesignValueForm::kUInt64},
    {89, "Device1_Process1_Camera_BaseMode", kW, DesignValueForm::kUInt32},
    {102, "Device1_Process0_Overflow_OverflowOccurred", kR, DesignValueForm::kUInt32},
    {103, "Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", kR, DesignValueForm::kUInt32},
    {104, "Device1_Process1_Overflow_OverflowOccurred", kR, DesignValueForm::kUInt32},
    {113, "Device1_Process1_CameraSimulator_Y_Divisor", kW, DesignValueForm::kUInt32},
    {123, "Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode", kW, DesignValueForm::kUInt32},
    {139, "Device1_Process1_Trigger_InputSignal_LineTrgInSourceA_Input_Select", kW, DesignValueForm::kUInt32},
    {142, "Device1_Process0_Trigger_Trigger_LineTrgDebouncingTime", kW, DesignValueForm::kDouble},
    {143, "Device1_Process2_Trigger_Inputs_Debounce8_Prescale_Period", kW, DesignValueForm::kUInt32},
    {144, "Device1_Process1_Trigger_Trigger_LineTrgDebouncingTime", kW, DesignValueForm::kDouble},
    {145, "Device1_Process0_Trigger_Trigger_LineTrgDownscaler", kW, DesignValueForm::kUInt32},
    {160, "Device1_Process1_Trigger_Trigger_EncoderCompensationCount", kRW, DesignValueForm::kUInt32},
    {161, "Device1_Process0_Trigger_Trigger_ExsyncPeriod", kW, DesignValueForm::kDouble},
    {172, "Device1_Process0_Trigger_Trigger_MaxGatedHeight", kW, DesignValueForm::kUInt32},
    {173, "Device1_Process1_Camera_FvalMode", kW, DesignValueForm::kUInt32},
    {182, "Device1_Process1_Trigger_Trigger_ImgTrgIsBusy", kR, DesignValueForm::kUInt32},
    {186, "Device1_Process1_Trigger_InputSignal_ImgTrgInSource_Input_Select", kW, DesignValueForm::kUInt32},
    {200, "Device1_Process1_Trigger_Trigger_SoftwareTrgInput", kW, DesignValueForm::kUInt32},
    {203, "Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC1_SelectSignal_Select", kW, DesignValueForm::kUInt32},
    {216, "Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC4_Polarity_Invert", kW, DesignValueForm::kUInt32},
    {217, "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select0_SelectSignal_Select", kW, DesignValueForm::kUInt32},
    {236, "Device1_Process2_Trigger_OutputMapping_SelectFrontGPO_Select1_Polarity_Invert", kW, DesignValueForm::kUInt32},
    {237, "Device1_Process2_Trigger_Inputs_InputStatus_Status", kR, DesignValueForm::kUInt32},
    {240, "Device1_Process2_Trigger_Analyzer_Analyzer0_PeriodCurrent", kR, DesignValueForm::kDouble},
    {249, "Device1_Process2_Trigger_Analyzer_Analyzer1_PulseCountSignal_Status", kR, DesignValueForm::kUInt32},
    {250, "Device1_Process2_Trigger_Analyzer_Difference_Status", kR, DesignValueForm::kInt64},
    {251, "Device1_Process2_Trigger_Analyzer_Clear_Value", kW, DesignValueForm::kUInt32},
    {255, "Device1_Process2_Trigger_Events_SelectCustomSignalEvent1_Polarity_Invert", kW, DesignValueForm::kUInt32},
};

// Pins the luma list, which the member test below uses as its reference: its size, sampled slots,
// how the two port blocks mirror each other, and which slots are look-up only.
TEST(DualLineDesignIds, ReferenceListSlotBySlot) {
    const auto rows = designParameterRows(DualLineApplet::kLuma);
    // ASSERT rather than EXPECT, so a wrong size stops the test before any index up to 255 is
    // used.
    ASSERT_EQ(rows.size(), 256u);
    for (const SlotCase& c : kLumaSlots) {
        // The streamed slot number labels each failure with the row it came from.
        EXPECT_STREQ(rows[c.slot].name, c.name) << c.slot;
        EXPECT_EQ(rows[c.slot].access, c.access) << c.slot;
        EXPECT_EQ(rows[c.slot].form, c.form) << c.slot;
    }
    // The two port blocks hold the same names in the same order, Process1 for Process0.
    for (std::size_t i = 0; i < 36; ++i) {
        // Slots 0 to 35 form port 0's block and 36 to 71 port 1's. Slot 0,
        // "...Process0_Buffer_0_DRAM_A_0_RamAddressWidth", must therefore reappear at slot 36 with
        // Process1, and slot 32's lookup table at slot 68, as the table above also pins.
        std::string twin = rows[i].name;
        // The length 8 is the length of "Process0", so only the first occurrence of that word is
        // swapped.
        twin.replace(twin.find("Process0"), 8, "Process1");
        // Comparing a std::string with the row's C string compares contents, not pointers.
        EXPECT_EQ(rows[36 + i].name, twin) << i;
        // The mirrored row must also keep the access and form of its port-0 counterpart.
        EXPECT_EQ(rows[36 + i].access, rows[i].access);
        EXPECT_EQ(rows[36 + i].form, rows[i].form);
    }
    // The slots that are never reached afterwards are exactly the four DRAM widths.
    std::vector<std::size_t> lookUpOnly;
    // A row whose isRead and isWritten are both false counts as look-up only. The vector fills in
    // slot order, so it is ascending.
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        if (!rows[slot].isRead() && !rows[slot].isWritten()) lookUpOnly.push_back(slot);
    }
    // Exactly four slots qualify, the address and data widths of each port block: 0 and 1 in port
    // 0, and their mirrors 36 and 37.
    EXPECT_EQ(lookUpOnly, (std::vector<std::size_t>{0, 1, 36, 37}));
}

// A member applet, the row count its list must have, and a sparse map from slot to the name
// expected there.
struct MemberCase {
    DualLineApplet applet;
    std::size_t count;
    std::map<std::size_t, std::string> at;
};

// Checks the tri and mosaic lists against the luma list: a few pinned slots, unique names, the
// order, access and form of shared names, and the rules that member-only names follow.
TEST(DualLineDesignIds, MembersAreTheReferenceWithTheirEdits) {
    // Tri has 232 rows and mosaic 214, against luma's 256. Mosaic's slot 0 is already a
    // camera-simulator width, whereas tri still starts with luma's slot-0 DRAM width.
    const MemberCase cases[] = {
        {DualLineApplet::kTri, 232u,
         {{0, "Device1_Process0_Buffer_0_DRAM_A_0_RamAddressWidth"},
          {17, "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth"},
          {18, "Device1_Process0_LookupTable_R_LUTcontent"},
          {20, "Device1_Process0_LookupTable_B_LUTcontent"},
          {21, "Device1_Process0_Trigger_Trigger_YOffset"},
          {42, "Device1_Process1_LookupTable_R_LUTcontent"},
          {44, "Device1_Process1_LookupTable_B_LUTcontent"},
          {102, "Device1_Process0_WhiteBalance_White_RedCoefficient"},
          {105, "Device1_Process1_WhiteBalance_White_BlueCoefficient"},
          {107, "Device1_Process1_WhiteBalance_White_GreenCoefficient"},
          {108, "Device1_Process0_Trigger_Trigger_LineTriggerMode"},
          {231, "Device1_Process2_Trigger_Events_SelectCustomSignalEvent1_Polarity_Invert"}}},
        {DualLineApplet::kMosaic, 214u,
         {{0, "Device1_Process0_CameraSimulator_Size_ImageWidth"},
          {6, "Device1_Process0_LookupTable_R_LUTcontent"},
          {8, "Device1_Process0_LookupTable_B_LUTcontent"},
          {18, "Device1_Process1_LookupTable_R_LUTcontent"},
          {20, "Device1_Process1_LookupTable_B_LUTcontent"},
          {40, "Device1_Process0_Camera_BaseMode"},
          {80, "Device1_Process0_WhiteBalance_White_RedCoefficient"},
          {85, "Device1_Process1_WhiteBalance_White_GreenCoefficient"},
          {86, "Device1_Process0_DeBayerRAW_Bayer_BayerInit"},
          {87, "Device1_Process0_WhiteBalance_White_BayerInit"},
          {88, "Device1_Process1_DeBayerRAW_Bayer_BayerInit"},
          {89, "Device1_Process1_WhiteBalance_White_BayerInit"},
          {90, "Device1_Process0_Trigger_Trigger_LineTriggerMode"},
          {213, "Device1_Process2_Trigger_Events_SelectCustomSignalEvent1_Polarity_Invert"}}},
    };
    // Reverse index from a luma name to its luma slot. With a duplicate name the later slot would
    // win, but the first test shows luma's rows mirror cleanly.
    const auto luma = designParameterRows(DualLineApplet::kLuma);
    std::map<std::string, std::size_t> lumaSlot;
    for (std::size_t slot = 0; slot < luma.size(); ++slot) lumaSlot[luma[slot].name] = slot;

    for (const MemberCase& c : cases) {
        // Tags every failure in this iteration with the member's applet name.
        SCOPED_TRACE(appletName(c.applet));
        const auto rows = designParameterRows(c.applet);
        // Stops this member before the pinned slots in c.at are indexed if the count is off.
        ASSERT_EQ(rows.size(), c.count);
        for (const auto& [slot, name] : c.at) EXPECT_EQ(rows[slot].name, name) << slot;
        // Shared names keep their relative order, their use and their form.
        std::size_t previous = 0;
        // previous starts at 0, and luma slot 0 is a real slot. Tri's slot 0 maps to luma slot 0,
        // and 0 > 0 would fail, so the first shared name skips the order check.
        bool first = true;
        std::set<std::string> names;
        for (std::size_t slot = 0; slot < rows.size(); ++slot) {
            // insert().second is false when the name is already in the set, which catches a name
            // listed twice within one member.
            EXPECT_TRUE(names.insert(rows[slot].name).second) << rows[slot].name << " twice";
            auto it = lumaSlot.find(rows[slot].name);
            // Names with no luma slot are member-only; the next loop checks them.
            if (it == lumaSlot.end()) continue;
            // Shared names must map to strictly increasing luma slots, so they keep luma's
            // relative order.
            EXPECT_TRUE(first || it->second > previous) << rows[slot].name;
            previous = it->second;
            first = false;
            // A shared name takes its access and form from the luma row of the same name.
            EXPECT_EQ(rows[slot].access, luma[it->second].access) << rows[slot].name;
            EXPECT_EQ(rows[slot].form, luma[it->second].form) << rows[slot].name;
        }
        // The member-only names: the colour tables, the white balance and (Bayer) the pattern.
        for (std::size_t slot = 0; slot < rows.size(); ++slot) {
            // Copied into a std::string so that find and lumaSlot.count work on it directly.
            const std::string name = rows[slot].name;
            // Shared names were already checked against luma above.
            if (lumaSlot.count(name)) continue;
            const bool table = name.find("_LUTcontent") != std::string::npos;
            // Every name that exists only in a member is write-only.
            EXPECT_EQ(rows[slot].access, DesignAccess::kWrite) << name;
            // The form follows the name. "..._R_LUTcontent" gives kLut;
            // "...WhiteBalance_White_RedCoefficient" has no "_LUTcontent" but has "Coefficient",
            // so it gives kDouble; "...DeBayerRAW_Bayer_BayerInit" has neither, so it gives
            // kUInt32.
            EXPECT_EQ(rows[slot].form,
                      table ? DesignValueForm::kLut
                            : name.find("Coefficient") != std::string::npos ? DesignValueForm::kDouble
                                                                            : DesignValueForm::kUInt32)
                << name;
        }
        // Neither member keeps the gray lookup table or the sorter's upper selects.
        EXPECT_EQ(designSlotOf(c.applet, "Device1_Process0_LookupTable_LookupTable_LUTcontent"), -1);
        // -1 is designSlotOf's answer for a name the member's list lacks.
        EXPECT_EQ(designSlotOf(c.applet,
                               "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value"),
                  -1);
    }
    // Tri drops port 1's Camera_BaseMode, while mosaic keeps it at slot 41, right after port 0's
    // at slot 40.
    EXPECT_EQ(designSlotOf(DualLineApplet::kTri, "Device1_Process1_Camera_BaseMode"), -1);
    EXPECT_EQ(designSlotOf(DualLineApplet::kMosaic, "Device1_Process1_Camera_BaseMode"), 41);
    // The reverse holds for the sorter's tap count: tri keeps port 1's at slot 29, and mosaic has
    // none.
    EXPECT_EQ(designSlotOf(DualLineApplet::kTri, "Device1_Process1_Buffer_0_TapGeometrySorter_TapCount"), 29);
    EXPECT_EQ(designSlotOf(DualLineApplet::kMosaic, "Device1_Process1_Buffer_0_TapGeometrySorter_TapCount"), -1);
}

}  // namespace
}  // namespace orvo::models::dual_line
