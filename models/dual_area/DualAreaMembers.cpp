// The members of the dual-area group. A member is its identity (what Info tells of it) and its
// profile (what its design has); the rules below derive from the profile every way in which a
// member differs from the reference, Cap_PairLiteFrameMosaic, whose rows stand as written
// (DualAreaRows.cpp, DualAreaDesignRows.cpp): its rows, design rows, orders and constants, and the
// identity's class string, wrapper version and icon. Every design block names the rows of both
// camera ports.

#include <array>
#include <stdexcept>
#include <string_view>

#include "models/common/catalogue/Bind.h"
#include "models/common/calc/OutputFormat.h"
#include "models/common/calc/TapGeometrySorter.h"
#include "models/common/engine/Adapters.h"
#include "models/common/engine/MemberEdits.h"
#include "models/common/engine/TwoPortInfoQueries.h"
#include "models/common/forms/AreaProfile.h"
#include "models/common/forms/AreaRegionForm.h"
#include "models/common/forms/AreaTriggerSlots.h"
#include "models/common/forms/CameraForm.h"
#include "models/common/forms/ColourForm.h"
#include "models/common/forms/LutForm.h"
#include "models/dual_area/DualAreaApplet.h"
#include "models/dual_area/DualAreaGroup.h"

namespace orvo::models::dual_area {
namespace {

using G = DualAreaGroup;
using R = DualAreaRow;
using V = DualAreaValues;
using area::Colour;

using enum DesignAccess;
using enum DesignValueForm;

template <auto M>
constexpr Shadow<V> field = fieldOf<V, M>();

// ==== The design blocks the rules take ================================================================

// Without a Bayer filter: no Bayer stage (its two phases and its white balance).
constexpr std::string_view kBayerStage[] = {
    "Device1_Process0_Bayer_White_BayerInit",        "Device1_Process1_Bayer_White_BayerInit",
    "Device1_Process0_Bayer_Bayer_BayerInit",        "Device1_Process1_Bayer_Bayer_BayerInit",
    "Device1_Process0_Bayer_White_GreenCoefficient", "Device1_Process1_Bayer_White_GreenCoefficient",
    "Device1_Process0_Bayer_White_RedCoefficient",   "Device1_Process1_Bayer_White_RedCoefficient",
    "Device1_Process0_Bayer_White_BlueCoefficient",  "Device1_Process1_Bayer_White_BlueCoefficient",
};
// Gray: one table per port in place of the three colour tables.
constexpr std::string_view kColourTables[] = {
    "Device1_Process0_LookupTable_R_LUTcontent", "Device1_Process1_LookupTable_R_LUTcontent",
    "Device1_Process0_LookupTable_G_LUTcontent", "Device1_Process1_LookupTable_G_LUTcontent",
    "Device1_Process0_LookupTable_B_LUTcontent", "Device1_Process1_LookupTable_B_LUTcontent",
};
constexpr DesignParameterRow kGrayTable0[] = {
    {"Device1_Process0_LookupTable_LookupTable_LUTcontent", kWrite, kLut, slot(LutSlot::Gray), 0},
};
constexpr DesignParameterRow kGrayTable1[] = {
    {"Device1_Process1_LookupTable_LookupTable_LUTcontent", kWrite, kLut, slot(LutSlot::Gray), 1},
};
constexpr RowInsertion<DesignParameterRow> kGrayTablesAfterSimulators[] = {
    {"Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kGrayTable0},
    {"Device1_Process1_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kGrayTable1},
};
// RGB: a white balance of its own, red, blue, green.
constexpr DesignParameterRow kRgbWhiteBalanceRows[] = {
    {"Device1_Process0_WhiteBalance_White_RedCoefficient", kWrite, kDouble, slot(BayerSlot::RedCoefficient), 0},
    {"Device1_Process1_WhiteBalance_White_RedCoefficient", kWrite, kDouble, slot(BayerSlot::RedCoefficient), 1},
    {"Device1_Process0_WhiteBalance_White_BlueCoefficient", kWrite, kDouble, slot(BayerSlot::BlueCoefficient), 0},
    {"Device1_Process1_WhiteBalance_White_BlueCoefficient", kWrite, kDouble, slot(BayerSlot::BlueCoefficient), 1},
    {"Device1_Process0_WhiteBalance_White_GreenCoefficient", kWrite, kDouble, slot(BayerSlot::GreenCoefficient), 0},
    {"Device1_Process1_WhiteBalance_White_GreenCoefficient", kWrite, kDouble, slot(BayerSlot::GreenCoefficient), 1},
};
constexpr std::string_view kLastImageSelector = "Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number";
constexpr RowInsertion<DesignParameterRow> kRgbWhiteBalanceAfterImageSelectors[] = {
    {kLastImageSelector, kRgbWhiteBalanceRows}};
constexpr area::ColourDesign kColourDesign{
    .noBayerStage = {kBayerStage},
    .grayTable = {kColourTables, kGrayTablesAfterSimulators},
    .rgbWhiteBalance = {{}, kRgbWhiteBalanceAfterImageSelectors},
};

// The gray table's switch of each port.
constexpr DesignParameterRow kTableSwitchRows[] = {
    {"Device1_Process0_LookupTable_EnableLUT_Value", kWrite, kUInt32, slot(LutSlot::Enable), 0},
    {"Device1_Process1_LookupTable_EnableLUT_Value", kWrite, kUInt32, slot(LutSlot::Enable), 1},
};
constexpr RowInsertion<DesignParameterRow> kTableSwitchesAfterImageSelectors[] = {
    {kLastImageSelector, kTableSwitchRows}};
constexpr RowEdits<DesignParameterRow> kTableSwitchDesign{{}, kTableSwitchesAfterImageSelectors};
constexpr R kTableSwitch[] = {
    bind<G>(fg::kLutEnable, {
        .shadow = field<&V::lutEnable>,
        .set = named<&lut::set_FG_LUT_ENABLE<G>>,
        .byDefault = byDefault(0)}),
};

// A camera that delivers one format: no mode switch, no output multiplexer and no shift of its
// samples.
constexpr std::string_view kFormatSwitch[] = {
    "Device1_Process0_OutputFormat_DynamicShift_Shift_Value", "Device1_Process1_OutputFormat_DynamicShift_Shift_Value",
    "Device1_Process0_Camera_BaseMode",                       "Device1_Process1_Camera_BaseMode",
    "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource",   "Device1_Process1_OutputFormat_FG_FORMAT_SelectSource",
};
constexpr RowEdits<DesignParameterRow> kOneFormatDesign{kFormatSwitch};

// The sorter of four parallel-resort selects has none of the reference's selects 4 to 15.
constexpr std::string_view kSelectsBeyondFour[] = {
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value",
};
constexpr RowEdits<DesignParameterRow> kFourSelectsDesign{kSelectsBeyondFour};

// A frame buffer of one word per step names its widths one level higher and has no second bank
// (the reference's has two words per step).
constexpr std::string_view kTwoWordBuffer[] = {
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth",
    "Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth",
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth",
    "Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth",
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel",
    "Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel",
};
constexpr DesignParameterRow kOneWordRam0[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_RamAddressWidth", kRead, kUInt32, slot(DramSlot::AddressWidth), 0},
    {"Device1_Process0_Buffer_0_DRAM_A_0_RamDataWidth", kRead, kUInt32, slot(DramSlot::DataWidth), 0},
};
constexpr DesignParameterRow kOneWordRam1[] = {
    {"Device1_Process1_Buffer_0_DRAM_A_0_RamAddressWidth", kRead, kUInt32, slot(DramSlot::AddressWidth), 1},
    {"Device1_Process1_Buffer_0_DRAM_A_0_RamDataWidth", kRead, kUInt32, slot(DramSlot::DataWidth), 1},
};
// Each port's widths open its block of the design table.
constexpr RowInsertion<DesignParameterRow> kOneWordRamFirst[] = {
    {"", kOneWordRam0},
    {"Device1_Process2_Trigger_TriggerCam0_Generators_ClearDownscale_Mode", kOneWordRam1},
};
constexpr RowEdits<DesignParameterRow> kOneWordBuffer{kTwoWordBuffer, kOneWordRamFirst};

// ==== Profiles =======================================================================================

struct Profile {
    Colour colour;
    area::TableWidths tables;
    std::uint32_t pixelsPerClock;   // the simulator's granularity
    std::uint32_t bufferWords;      // frame buffer words per address step
    calc::SorterForm sorter;
    area::FrameLimits frame{};
};

struct MemberRecord {
    DualAreaApplet applet;
    MemberIdentity identity;   // versions, description, design identifiers and size, Info numbers
    Profile profile;
};

// ==== Rules ==========================================================================================

// The rows, design rows, orders and constants of a member with profile `p`, against the
// reference's profile `ref`.
AppletConstants derive(MemberEdits<G>& m, const Profile& p, const Profile& ref) {
    area::deriveColour(m, p, kColourDesign);
    // The gray table has a switch of its own on this group's designs.
    if (p.colour == Colour::Gray) {
        m.insert(fg::kImgSelect, kTableSwitch);
        m.design(kTableSwitchDesign);
    }

    // An RGB camera of this group comes in one type and one format; gray ones in the formats of
    // their processing.
    if (p.colour == Colour::Rgb) m.values(fg::kCameraLinkCamtype, calc::kRgbCameraTypeRows, 500);
    if (p.colour == Colour::Rgb) area::offer(m, fg::kFormat, calc::kRgb24OutputFormatRows);
    if (p.colour == Colour::Gray) area::offer(m, fg::kFormat, calc::kGrayOutputFormatRows);
    // A camera of a single type needs no mode switch, and the design delivers its one format as it
    // comes: nothing to align or shift.
    const bool oneFormat = m.row(fg::kCameraLinkCamtype).check.entries.size() == 1;
    if (oneFormat) {
        m.remove({fg::kBitalignment, fg::kCustomBitShiftRight});
        m.design(kOneFormatDesign);
    }

    if (p.sorter != ref.sorter) {
        if (p.sorter != calc::SorterForm::FourSelectsRgb) throw std::logic_error("dual-area rules: no design rows for that sorter");
        m.design(kFourSelectsDesign);
    }
    if (p.bufferWords != ref.bufferWords) {
        if (p.bufferWords != 1) throw std::logic_error("dual-area rules: no design rows for a buffer of that width");
        m.design(kOneWordBuffer);
    }

    area::deriveLimits(m, p);
    AppletConstants c = area::constantsOf(m, p);
    c.camera.modeCode = !oneFormat;
    c.camera.outputMultiplexer = !oneFormat;
    c.sorter.form = p.sorter;
    return c;
}

// ==== The members ====================================================================================

constexpr const char* kCategory = "Snapforms:Area";

// numbers[0]: the answer of query 848; numbers[1]: the per-port answer of query 4704.
constexpr MemberRecord kMembers[] = {
    {.applet = DualAreaApplet::kMosaic,
     .identity = {.version = "2.1.1.8", .buildVersion = "2.1.1.8.20180718.073726",
                  .description = "Advanced Snapforms with 12Bit image processing, high quality extended Bayer (HQe) "
                                 "demosaicing, white balancing and lookup table for two Camera Link BASE configuration "
                                 "grayscale area scan cameras with Bayer CFA and high resolution sensor.",
                  .gdxId = "c2237f68-8e59-4db8-a731-2528828d7559", .multiDataId = "eb748bec-7c94-4501-b368-bdc5c393ae78",
                  .imageSize = 7075123, .numbers = {0, 10}},
     .profile = {.colour = Colour::Bayer, .tables = {12, 12}, .pixelsPerClock = 4, .bufferWords = 2,
                 .sorter = calc::SorterForm::SixteenSelects}},

    {.applet = DualAreaApplet::kLuma,
     .identity = {.version = "2.1.1.7", .buildVersion = "2.1.1.7.20180718.074236",
                  .description = "Advanced Snapforms with 16Bit image processing and lookup table for two Camera Link "
                                 "BASE configuration monochrome area scan cameras and high resolution sensor.",
                  .gdxId = "bc2edad0-dc51-42a2-88b7-3babdb8000dd", .multiDataId = "1b4ac010-0b40-4987-bf1e-e45f80dba7cc",
                  .imageSize = 6603906, .numbers = {0, 9}},
     .profile = {.colour = Colour::Gray, .tables = {12, 16}, .pixelsPerClock = 4, .bufferWords = 2,
                 .sorter = calc::SorterForm::SixteenSelects}},

    {.applet = DualAreaApplet::kTri,
     .identity = {.version = "2.1.1.8", .buildVersion = "2.1.1.8.20180718.074727",
                  .description = "Advanced Snapforms with 8Bit image processing per component and lookup table for two "
                                 "Camera Link BASE configuration RGB area scan cameras and high resolution sensor.",
                  .gdxId = "55efd6f1-64c3-445c-8a0a-b12f30131728", .multiDataId = "e34f8533-f3a8-4bd6-a83b-7b9a1d213659",
                  .imageSize = 6084785, .numbers = {1, 8}},
     .profile = {.colour = Colour::Rgb, .tables = {8, 8}, .pixelsPerClock = 1, .bufferWords = 1,
                 .sorter = calc::SorterForm::FourSelectsRgb, .frame = {.xStep = 1}}},
};

// The records stand in the order of the handles, the reference first; its rows are a Bayer camera's.
constexpr bool inHandleOrder() {
    if (std::size(kMembers) != kDualAreaApplets.size()) return false;
    for (std::size_t i = 0; i < std::size(kMembers); ++i) {
        if (kMembers[i].applet != kDualAreaApplets[i] || indexOf(kDualAreaApplets[i]) != i) return false;
    }
    return true;
}
static_assert(inHandleOrder(), "one member record per handle, in handle order");
static_assert(kMembers[0].profile.colour == Colour::Bayer);

const DerivedMembers<G>& derivedMembers() {
    static const DerivedMembers<G> members(
        referenceRows(), std::span<const MemberRecord>(kMembers), [](const MemberRecord& r, MemberEdits<G>& m) {
            const AppletConstants constants = derive(m, r.profile, kMembers[0].profile);
            MemberIdentity identity = r.identity;
            identity.name = appletName(r.applet);
            identity.wrapperVersion = lastTwoParts(identity.version);
            identity.category = kCategory;
            identity.classString = area::classStringOf(m, "dual", r.profile.colour);
            identity.icon = iconOf(r.profile.colour);
            return m.definition(identity, constants);
        });
    return members;
}

}  // namespace

std::span<const MemberDefinition<DualAreaGroup>> memberDefinitions() { return derivedMembers().definitions(); }

std::span<const unsigned char> appletIcon(DualAreaApplet applet) { return iconOf(kMembers[indexOf(applet)].profile.colour); }

std::span<const InfoQueryRow> DualAreaGroup::infoQueries() {
    return kTwoPortInfoQueries<TwoPortInfoAnswers{InfoAnswer::Icon, 1, DualAreaGroup::kGdxFileKey}>;
}

const Member<DualAreaGroup>& memberOf(DualAreaApplet applet) {
    return GroupMembers<DualAreaGroup>::get()[indexOf(applet)];
}

}  // namespace orvo::models::dual_area
