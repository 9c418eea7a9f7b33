// The members of the dual-area group: Cap_PairLiteFrameMosaic is the reference (its rows as they
// stand); Cap_PairLiteFrameLuma and Cap_PairLiteFrameTri are its rows plus their edits. Each
// member's identity (Info texts), constants and edits stand here and nowhere else.

#include <array>

#include "models/common/catalogue/Bind.h"
#include "models/common/calc/OutputFormat.h"
#include "models/common/calc/TapGeometrySorter.h"
#include "models/common/engine/Adapters.h"
#include "models/common/engine/TwoPortInfoQueries.h"
#include "models/common/forms/AreaRegionForm.h"
#include "models/common/forms/AreaTriggerSlots.h"
#include "models/common/forms/CameraForm.h"
#include "models/common/forms/ColourForm.h"
#include "models/common/forms/LutForm.h"
#include "models/common/forms/SimulatorForm.h"
#include "models/common/forms/StandardSlots.h"
#include "models/dual_area/DualAreaApplet.h"
#include "models/dual_area/DualAreaGroup.h"

namespace orvo::models::dual_area {
namespace {

using G = DualAreaGroup;
using R = DualAreaRow;
using V = DualAreaValues;

using enum DesignAccess;
using enum DesignValueForm;

template <auto M>
constexpr Shadow<V> field = fieldOf<V, M>();

// A reference row as a member takes it over: found by id (the reference table is fixed).
R referenceRow(std::int32_t id) {
    for (const R& row : referenceRows()) {
        if (row.id == id) return row;
    }
    return {};
}

// ---- Cap_PairLiteFrameLuma: one 4096-entry gray table of 16 bits with its own switch; no colour
// tables, Bayer pattern or white balance; gray output formats. -------------------------------------

constexpr std::int32_t kLumaRemoved[] = {
    fg::kLutValueRed, fg::kLutValueGreen, fg::kLutValueBlue, fg::kBayerinit,
    fg::kScalingfactorGreen, fg::kScalingfactorRed, fg::kScalingfactorBlue,
};
const R kLumaLutEnable[] = {
    bind<G>(fg::kLutEnable, {
        .shadow = field<&V::lutEnable>,
        .set = named<&lut::set_FG_LUT_ENABLE<G>>,
        .byDefault = byDefault(0)}),
};
const R kLumaLutValue[] = {
    bind<G>(fg::kLutValue, {
        .set = lutRecord<&lut::setTableRange<G, lut::kGray>, &lut::setTableEntry<G, lut::kGray>>,
        .get = &lut::getTable<G, lut::kGray>}),
};
const RowInsertion<R> kLumaInserted[] = {
    {fg::kImgSelect, kLumaLutEnable},
    {fg::kLutOutBits, kLumaLutValue},
};
// A monochrome camera's frames may be one line high; the gray output formats.
const RowPatch<R> kLumaPatches[] = {
    {fg::kSensorheight, [](R& r) { r.check.minimum = 1; }},
    {fg::kHeight, [](R& r) { r.check.minimum = 1; }},
    {fg::kYoffset, [](R& r) { r.check.maximum = 65534; }},
    {fg::kFormat, [](R& r) {
         r.check = list(calc::kGrayOutputFormatRows);
         r.byDefault = byDefault(3);
     }},
    {fg::kCamerasimulatorActive, [](R& r) { r.check.minimum = 1; }},
    {fg::kCamerasimulatorPassive, [](R& r) { r.check.minimum = 1; }},
    {fg::kDebugoutypos, [](R& r) { r.check.minimum = 1; }},
};

// ---- Cap_PairLiteFrameTri: an RGB camera in one format, 8-bit tables of 256 entries, no step on
// the horizontal position, no bit alignment or Bayer pattern; its own white balance (red, blue,
// green). ---------------------------------------------------------------------------------------

constexpr std::int32_t kTriRemoved[] = {
    fg::kBitalignment, fg::kCustomBitShiftRight, fg::kBayerinit,
    fg::kScalingfactorGreen, fg::kScalingfactorRed, fg::kScalingfactorBlue,
};
R withDescription(std::int32_t id, const char* description) {
    R row = referenceRow(id);
    row.description = description;
    return row;
}
const R kTriWhiteBalance[] = {
    withDescription(fg::kScalingfactorRed, "Red gain of the Rgb white balancing."),
    withDescription(fg::kScalingfactorBlue, "Blue gain of the Rgb white balancing."),
    withDescription(fg::kScalingfactorGreen, "Green gain of the Rgb white balancing."),
};
const RowInsertion<R> kTriInserted[] = {
    {fg::kProcessingInvert, kTriWhiteBalance},
};
const RowPatch<R> kTriPatches[] = {
    {fg::kCameraLinkCamtype, [](R& r) {
         r.check = list(calc::kRgbCameraTypeRows);
         r.byDefault = byDefault(500);
     }},
    {fg::kSensorheight, [](R& r) { r.check.minimum = 1; }},
    {fg::kWidth, [](R& r) { r.check.step = 1; }},
    {fg::kHeight, [](R& r) { r.check.minimum = 1; }},
    {fg::kXoffset, [](R& r) { r.check.step = 1; }},
    {fg::kYoffset, [](R& r) { r.check.maximum = 65534; }},
    {fg::kFormat, [](R& r) { r.check = list(calc::kRgb24OutputFormatRows); }},
    {fg::kProcessingGain, [](R& r) { r.check.realMaximum = 256.0; }},
    {fg::kCamerasimulatorActive, [](R& r) { r.check.minimum = 1; }},
    {fg::kCamerasimulatorPassive, [](R& r) { r.check.minimum = 1; }},
    {fg::kDebugoutypos, [](R& r) { r.check.minimum = 1; }},
};
// Green comes last in the RGB white balance: in the tree, the .mcf keys and the defaults.
constexpr std::int32_t kGreenFactor[] = {
    fg::kScalingfactorGreen,
};
constexpr IdInsertion kGreenFactorAfterBlue[] = {{fg::kScalingfactorBlue, kGreenFactor}};
constexpr OrderEdits kTriWhiteBalanceOrder{kGreenFactor, kGreenFactorAfterBlue};

// ---- Design rows --------------------------------------------------------------------------------

// Gray: one lookup table and its enable switch in place of the colour tables, no Bayer stage and
// no white balance.
constexpr std::string_view kLumaDesignRemoved[] = {
    "Device1_Process0_LookupTable_R_LUTcontent",
    "Device1_Process1_LookupTable_R_LUTcontent",
    "Device1_Process0_LookupTable_G_LUTcontent",
    "Device1_Process1_LookupTable_G_LUTcontent",
    "Device1_Process0_LookupTable_B_LUTcontent",
    "Device1_Process1_LookupTable_B_LUTcontent",
    "Device1_Process0_Bayer_White_BayerInit",
    "Device1_Process1_Bayer_White_BayerInit",
    "Device1_Process0_Bayer_Bayer_BayerInit",
    "Device1_Process1_Bayer_Bayer_BayerInit",
    "Device1_Process0_Bayer_White_GreenCoefficient",
    "Device1_Process1_Bayer_White_GreenCoefficient",
    "Device1_Process0_Bayer_White_RedCoefficient",
    "Device1_Process1_Bayer_White_RedCoefficient",
    "Device1_Process0_Bayer_White_BlueCoefficient",
    "Device1_Process1_Bayer_White_BlueCoefficient",
};
const DesignParameterRow kLumaLut0[] = {
    {"Device1_Process0_LookupTable_LookupTable_LUTcontent", kWrite, kLut, slot(LutSlot::Gray), 0},
};
const DesignParameterRow kLumaLut1[] = {
    {"Device1_Process1_LookupTable_LookupTable_LUTcontent", kWrite, kLut, slot(LutSlot::Gray), 1},
};
const DesignParameterRow kLumaEnable[] = {
    {"Device1_Process0_LookupTable_EnableLUT_Value", kWrite, kUInt32, slot(LutSlot::Enable), 0},
    {"Device1_Process1_LookupTable_EnableLUT_Value", kWrite, kUInt32, slot(LutSlot::Enable), 1},
};
const RowInsertion<DesignParameterRow> kLumaDesignInserted[] = {
    {"Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kLumaLut0},
    {"Device1_Process1_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kLumaLut1},
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number", kLumaEnable},
};

// RGB: the RAM widths sit one level higher in the design, four parallel-resort selects instead of
// sixteen, no dynamic shift, Bayer stage, base-mode switch, second fill level or format source,
// and a white balance of its own (red, blue, green).
constexpr std::string_view kTriDesignRemoved[] = {
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth",
    "Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth",
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth",
    "Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth",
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
    "Device1_Process0_OutputFormat_DynamicShift_Shift_Value",
    "Device1_Process1_OutputFormat_DynamicShift_Shift_Value",
    "Device1_Process0_Bayer_White_BayerInit",
    "Device1_Process1_Bayer_White_BayerInit",
    "Device1_Process0_Bayer_Bayer_BayerInit",
    "Device1_Process1_Bayer_Bayer_BayerInit",
    "Device1_Process0_Camera_BaseMode",
    "Device1_Process1_Camera_BaseMode",
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel",
    "Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel",
    "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource",
    "Device1_Process1_OutputFormat_FG_FORMAT_SelectSource",
    "Device1_Process0_Bayer_White_GreenCoefficient",
    "Device1_Process1_Bayer_White_GreenCoefficient",
    "Device1_Process0_Bayer_White_RedCoefficient",
    "Device1_Process1_Bayer_White_RedCoefficient",
    "Device1_Process0_Bayer_White_BlueCoefficient",
    "Device1_Process1_Bayer_White_BlueCoefficient",
};
const DesignParameterRow kTriDesignRam0[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_RamAddressWidth", kRead, kUInt32, slot(DramSlot::AddressWidth), 0},
    {"Device1_Process0_Buffer_0_DRAM_A_0_RamDataWidth", kRead, kUInt32, slot(DramSlot::DataWidth), 0},
};
const DesignParameterRow kTriDesignRam1[] = {
    {"Device1_Process1_Buffer_0_DRAM_A_0_RamAddressWidth", kRead, kUInt32, slot(DramSlot::AddressWidth), 1},
    {"Device1_Process1_Buffer_0_DRAM_A_0_RamDataWidth", kRead, kUInt32, slot(DramSlot::DataWidth), 1},
};
const DesignParameterRow kTriDesignWhiteBalance[] = {
    {"Device1_Process0_WhiteBalance_White_RedCoefficient", kWrite, kDouble, slot(BayerSlot::RedCoefficient), 0},
    {"Device1_Process1_WhiteBalance_White_RedCoefficient", kWrite, kDouble, slot(BayerSlot::RedCoefficient), 1},
    {"Device1_Process0_WhiteBalance_White_BlueCoefficient", kWrite, kDouble, slot(BayerSlot::BlueCoefficient), 0},
    {"Device1_Process1_WhiteBalance_White_BlueCoefficient", kWrite, kDouble, slot(BayerSlot::BlueCoefficient), 1},
    {"Device1_Process0_WhiteBalance_White_GreenCoefficient", kWrite, kDouble, slot(BayerSlot::GreenCoefficient), 0},
    {"Device1_Process1_WhiteBalance_White_GreenCoefficient", kWrite, kDouble, slot(BayerSlot::GreenCoefficient), 1},
};
const RowInsertion<DesignParameterRow> kTriDesignInserted[] = {
    {"", kTriDesignRam0},
    {"Device1_Process2_Trigger_TriggerCam0_Generators_ClearDownscale_Mode", kTriDesignRam1},
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number", kTriDesignWhiteBalance},
};


constexpr AppletConstants kMosaicConstants{
    .camera = {.pixelDepth = 12, .rightAlignedBits = 12, .modeCode = true, .outputMultiplexer = true},
    .lut = {.inBits = 12, .outBits = 12},
    .simulator = {.granularity = 4},
    .bayer = BayerPattern::FollowsRegion,
    .frameBuffer = {.wordsPerStep = 2},
    .sorter = {.form = calc::SorterForm::SixteenSelects}};
constexpr AppletConstants kLumaConstants{
    .camera = {.pixelDepth = 16, .rightAlignedBits = 16, .modeCode = true, .outputMultiplexer = true},
    .lut = {.inBits = 12, .outBits = 16, .set = LookupTables::Set::Gray},
    .simulator = {.granularity = 4},
    .frameBuffer = {.wordsPerStep = 2},
    .sorter = {.form = calc::SorterForm::SixteenSelects}};
constexpr AppletConstants kTriConstants{
    .camera = {.pixelDepth = 8, .rightAlignedBits = 12},
    .lut = {.inBits = 8, .outBits = 8},
    .simulator = {.granularity = 1},
    .sorter = {.form = calc::SorterForm::FourSelectsRgb}};

// numbers[0]: the answer of query 848; numbers[1]: the per-port answer of query 4704.
MemberIdentity identityOf(MemberIdentity identity, DualAreaApplet applet) {
    identity.icon = appletIcon(applet);
    return identity;
}


}  // namespace

std::span<const MemberDefinition<DualAreaGroup>> memberDefinitions() {
    static const MemberDefinition<G> members[] = {
        {.identity = identityOf({"Cap_PairLiteFrameMosaic", "2.1.1.8", "2.1.1.8.20180718.073726", "1.8",
     "Advanced Snapforms with 12Bit image processing, high quality extended Bayer (HQe) demosaicing, "
     "white balancing and lookup table for two Camera Link BASE configuration grayscale area scan "
     "cameras with Bayer CFA and high resolution sensor.",
     "Snapforms:Area",
     "class=standard,family=acquisition,type=dual,sensortype=area,color=bayer,interface=cl",
     "c2237f68-8e59-4db8-a731-2528828d7559", "eb748bec-7c94-4501-b368-bdc5c393ae78",
     7075123, {}, {0, 10}}, DualAreaApplet::kMosaic),
         .constants = kMosaicConstants},
        {.identity = identityOf({"Cap_PairLiteFrameLuma", "2.1.1.7", "2.1.1.7.20180718.074236", "1.7",
     "Advanced Snapforms with 16Bit image processing and lookup table for two Camera Link BASE "
     "configuration monochrome area scan cameras and high resolution sensor.",
     "Snapforms:Area",
     "class=standard,family=acquisition,type=dual,sensortype=area,color=gray,interface=cl",
     "bc2edad0-dc51-42a2-88b7-3babdb8000dd", "1b4ac010-0b40-4987-bf1e-e45f80dba7cc",
     6603906, {}, {0, 9}}, DualAreaApplet::kLuma),
         .constants = kLumaConstants,
         .rows = {kLumaRemoved, kLumaInserted, kLumaPatches},
         .designRows = {kLumaDesignRemoved, kLumaDesignInserted}},
        {.identity = identityOf({"Cap_PairLiteFrameTri", "2.1.1.8", "2.1.1.8.20180718.074727", "1.8",
     "Advanced Snapforms with 8Bit image processing per component and lookup table for two Camera "
     "Link BASE configuration RGB area scan cameras and high resolution sensor.",
     "Snapforms:Area",
     "class=standard,family=acquisition,type=dual,sensortype=area,color=rgb,interface=cl",
     "55efd6f1-64c3-445c-8a0a-b12f30131728", "e34f8533-f3a8-4bd6-a83b-7b9a1d213659",
     6084785, {}, {1, 8}}, DualAreaApplet::kTri),
         .constants = kTriConstants,
         .rows = {kTriRemoved, kTriInserted, kTriPatches},
         .designRows = {kTriDesignRemoved, kTriDesignInserted},
         .treeOrder = kTriWhiteBalanceOrder,
         .configOrder = kTriWhiteBalanceOrder,
         .defaultOrder = kTriWhiteBalanceOrder},
    };
    return members;
}


std::span<const InfoQueryRow> DualAreaGroup::infoQueries() {
    return kTwoPortInfoQueries<TwoPortInfoAnswers{InfoAnswer::Icon, 1, DualAreaGroup::kGdxFileKey}>;
}

const Member<DualAreaGroup>& memberOf(DualAreaApplet applet) {
    return GroupMembers<DualAreaGroup>::get()[indexOf(applet)];
}

}  // namespace orvo::models::dual_area
