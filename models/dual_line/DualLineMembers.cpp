// The members of the dual-line group: Cap_PairLiteStripLuma is the reference (its rows as they
// stand); Cap_PairLiteStripTri and Cap_PairLiteStripMosaic_RG_GB are its rows plus their edits.
// Each member's identity (Info texts), constants and edits stand here and nowhere else.

#include <array>
#include <span>

#include "models/common/catalogue/Bind.h"
#include "models/common/calc/BayerPhase.h"
#include "models/common/calc/OutputFormat.h"
#include "models/common/calc/SignalRouting.h"
#include "models/common/calc/TapGeometrySorter.h"
#include "models/common/engine/Adapters.h"
#include "models/common/engine/TwoPortInfoQueries.h"
#include "models/common/forms/AreaRegionForm.h"
#include "models/common/forms/LineRows.h"
#include "models/common/forms/LutForm.h"
#include "models/common/forms/StandardSlots.h"
#include "models/dual_line/DualLineApplet.h"
#include "models/dual_line/DualLineGroup.h"

namespace orvo::models::dual_line {
namespace {

using G = DualLineGroup;
using R = DualLineRow;
using V = DualLineValues;
using C = InfoCategory;

using enum DesignAccess;
using enum DesignValueForm;

// ---- Rows both colour members add: the white balance (red, blue, green) after the image
// selector, and three 8-bit tables in place of the gray one, without its switch. --------------------

const R kWhiteBalance[] = {
    line_rows::row<G>(fg::kScalingfactorRed),
    line_rows::row<G>(fg::kScalingfactorBlue),
    line_rows::row<G>(fg::kScalingfactorGreen),
};
const R kColourTables[] = {
    bind<G>(fg::kLutValueRed, {
        .set = lutRecord<&lut::setTableRange<G, lut::kRed>, &lut::setTableEntry<G, lut::kRed>>,
        .get = &lut::getTable<G, lut::kRed>}),
    bind<G>(fg::kLutValueGreen, {
        .set = lutRecord<&lut::setTableRange<G, lut::kGreen>, &lut::setTableEntry<G, lut::kGreen>>,
        .get = &lut::getTable<G, lut::kGreen>}),
    bind<G>(fg::kLutValueBlue, {
        .set = lutRecord<&lut::setTableRange<G, lut::kBlue>, &lut::setTableEntry<G, lut::kBlue>>,
        .get = &lut::getTable<G, lut::kBlue>}),
};
const R kBayerInit[] = {
    bind<G>(fg::kBayerinit, {
        .description = "Select the Bayer pattern starting at the top left corner.",
        .shadow = field<&V::bayerInit>,
        .set = named<&set_FG_BAYERINIT>,
        .category = Category::ColorInterpolation,
        .access = 7,
        .byDefault = byDefault(2)}),
};

// ---- Cap_PairLiteStripTri: an RGB camera in one format, 8-bit tables of 256 entries, a line of
// up to 32768 pixels in steps of 1, no 3X geometry, bit alignment or shift. -------------------------

constexpr std::int32_t kTriRemoved[] = {fg::kBitalignment, fg::kCustomBitShiftRight, fg::kLutEnable, fg::kLutValue};
const RowInsertion<R> kTriInserted[] = {
    {fg::kImgSelect, kWhiteBalance},
    {fg::kLutOutBits, kColourTables},
};

// What both colour members change of the gray rows: one format, a 256-gain processing.
void colourFormat(R& r) {
    r.check = list(calc::kRgb24OutputFormatRows);
    r.byDefault = byDefault(2);
}
void colourGain(R& r) { r.check.realMaximum = 256.0; }

const RowPatch<R> kTriPatches[] = {
    {fg::kCameraLinkCamtype, [](R& r) {
         r.check = list(calc::kRgbCameraTypeRows);
         r.byDefault = byDefault(500);
     }},
    {fg::kTapgeometry, [](R& r) { r.check = list(calc::kDualLineRgbSorter.geometries); }},
    {fg::kSensorwidth, [](R& r) { r.check = range(8, 32768, 1); }},
    {fg::kWidth, [](R& r) { r.check = range(8, 32768, 1); }},
    {fg::kXoffset, [](R& r) { r.check = range(0, 32760, 1); }},
    {fg::kFormat, &colourFormat},
    {fg::kProcessingGain, &colourGain},
    {fg::kDebugoutxpos, [](R& r) { r.check = range(8, 32768, 1); }},
};

// ---- Cap_PairLiteStripMosaic_RG_GB: as Tri, but a Bayer camera of the gray types (no triple
// tap), no tap geometry, sensor width or vantage point, line pairs along the stream, a line of up to
// 16384 pixels in steps of 4, and the Bayer pattern after the white balance. ----------------------

constexpr std::int32_t kMosaicRemoved[] = {
    fg::kBitalignment, fg::kCustomBitShiftRight, fg::kLutEnable, fg::kLutValue,
    fg::kTapgeometry,  fg::kSensorwidth,            fg::kVantagepoint,
};
const RowInsertion<R> kMosaicInserted[] = {
    {fg::kImgSelect, kWhiteBalance},
    {fg::kScalingfactorGreen, kBayerInit},
    {fg::kLutOutBits, kColourTables},
};
const RowPatch<R> kMosaicPatches[] = {
    {fg::kCameraLinkCamtype, [](R& r) { r.check = list(std::span(calc::kBaseCameraTypeRows).first(8)); }},
    {fg::kWidth, [](R& r) { r.check = range(16, 16384, 4); }},
    {fg::kHeight, [](R& r) { r.check = range(4, 65535, 2); }},
    {fg::kXoffset, [](R& r) { r.check = range(0, 16368, 4); }},
    {fg::kYoffset, [](R& r) { r.check = range(0, 65531, 2); }},
    {fg::kFormat, &colourFormat},
    {fg::kProcessingGain, &colourGain},
    {fg::kCamerasimulatorActive, [](R& r) { r.check.minimum = 4; }},
    {fg::kCamerasimulatorPassive, [](R& r) { r.check.minimum = 4; }},
    {fg::kDebugoutxpos, [](R& r) { r.check = range(16, 16384, 1); }},
    {fg::kDebugoutypos, [](R& r) { r.check = range(4, 65535, 1); }},
    {fg::kImgtriggerAsyncHeight, [](R& r) { r.check.minimum = 4; }},
};

// ---- Design rows ----------------------------------------------------------------------------------

// RGB: four parallel-resort selects, no dummy taps, dynamic shift, base-mode switch, format source
// or LUT switch; three colour tables in place of the gray one, and the white balance.
constexpr std::string_view kTriDesignRemoved[] = {
    "Device1_Process0_Buffer_0_TapGeometrySorter_DummyTaps",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value",
    "Device1_Process0_OutputFormat_DynamicShift_Shift_Value",
    "Device1_Process0_LookupTable_LookupTable_LUTcontent",
    "Device1_Process1_Buffer_0_TapGeometrySorter_DummyTaps",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value",
    "Device1_Process1_OutputFormat_DynamicShift_Shift_Value",
    "Device1_Process1_LookupTable_LookupTable_LUTcontent",
    "Device1_Process0_Camera_BaseMode",
    "Device1_Process1_Camera_BaseMode",
    "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource",
    "Device1_Process1_OutputFormat_FG_FORMAT_SelectSource",
    "Device1_Process0_LookupTable_EnableLUT_Value",
    "Device1_Process1_LookupTable_EnableLUT_Value",
};

// Bayer: no tap-geometry sorter or RAM widths at all; otherwise as RGB, with the Bayer pattern of
// the converter and of the white balance after the gains.
constexpr std::string_view kMosaicDesignRemoved[] = {
    "Device1_Process0_Buffer_0_DRAM_A_0_RamAddressWidth",
    "Device1_Process0_Buffer_0_DRAM_A_0_RamDataWidth",
    "Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth",
    "Device1_Process0_Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_TapWidth",
    "Device1_Process0_Buffer_0_TapGeometrySorter_TapCount",
    "Device1_Process0_Buffer_0_TapGeometrySorter_DummyTaps",
    "Device1_Process0_Buffer_0_TapGeometrySorter_TapOrder",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select0_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select1_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value",
    "Device1_Process0_OutputFormat_DynamicShift_Shift_Value",
    "Device1_Process0_LookupTable_LookupTable_LUTcontent",
    "Device1_Process1_Buffer_0_DRAM_A_0_RamAddressWidth",
    "Device1_Process1_Buffer_0_DRAM_A_0_RamDataWidth",
    "Device1_Process1_Buffer_0_TapGeometrySorter_SensorWidth",
    "Device1_Process1_Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_TapWidth",
    "Device1_Process1_Buffer_0_TapGeometrySorter_TapCount",
    "Device1_Process1_Buffer_0_TapGeometrySorter_DummyTaps",
    "Device1_Process1_Buffer_0_TapGeometrySorter_TapOrder",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select0_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select1_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value",
    "Device1_Process1_OutputFormat_DynamicShift_Shift_Value",
    "Device1_Process1_LookupTable_LookupTable_LUTcontent",
    "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource",
    "Device1_Process1_OutputFormat_FG_FORMAT_SelectSource",
    "Device1_Process0_LookupTable_EnableLUT_Value",
    "Device1_Process1_LookupTable_EnableLUT_Value",
};

const DesignParameterRow kDesignLut0[] = {
    {"Device1_Process0_LookupTable_R_LUTcontent", kWrite, kLut, slot(LutSlot::Red), 0},
    {"Device1_Process0_LookupTable_G_LUTcontent", kWrite, kLut, slot(LutSlot::Green), 0},
    {"Device1_Process0_LookupTable_B_LUTcontent", kWrite, kLut, slot(LutSlot::Blue), 0},
};
const DesignParameterRow kDesignLut1[] = {
    {"Device1_Process1_LookupTable_R_LUTcontent", kWrite, kLut, slot(LutSlot::Red), 1},
    {"Device1_Process1_LookupTable_G_LUTcontent", kWrite, kLut, slot(LutSlot::Green), 1},
    {"Device1_Process1_LookupTable_B_LUTcontent", kWrite, kLut, slot(LutSlot::Blue), 1},
};
const DesignParameterRow kDesignWhiteBalance[] = {
    {"Device1_Process0_WhiteBalance_White_RedCoefficient", kWrite, kDouble, slot(BayerSlot::RedCoefficient), 0},
    {"Device1_Process1_WhiteBalance_White_RedCoefficient", kWrite, kDouble, slot(BayerSlot::RedCoefficient), 1},
    {"Device1_Process0_WhiteBalance_White_BlueCoefficient", kWrite, kDouble, slot(BayerSlot::BlueCoefficient), 0},
    {"Device1_Process1_WhiteBalance_White_BlueCoefficient", kWrite, kDouble, slot(BayerSlot::BlueCoefficient), 1},
    {"Device1_Process0_WhiteBalance_White_GreenCoefficient", kWrite, kDouble, slot(BayerSlot::GreenCoefficient), 0},
    {"Device1_Process1_WhiteBalance_White_GreenCoefficient", kWrite, kDouble, slot(BayerSlot::GreenCoefficient), 1},
};
const DesignParameterRow kDesignBayerInit[] = {
    {"Device1_Process0_DeBayerRAW_Bayer_BayerInit", kWrite, kUInt32, slot(BayerSlot::ConverterPhase), 0},
    {"Device1_Process0_WhiteBalance_White_BayerInit", kWrite, kUInt32, slot(BayerSlot::WhitePhase), 0},
    {"Device1_Process1_DeBayerRAW_Bayer_BayerInit", kWrite, kUInt32, slot(BayerSlot::ConverterPhase), 1},
    {"Device1_Process1_WhiteBalance_White_BayerInit", kWrite, kUInt32, slot(BayerSlot::WhitePhase), 1},
};
const RowInsertion<DesignParameterRow> kTriDesignInserted[] = {
    {"Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kDesignLut0},
    {"Device1_Process1_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kDesignLut1},
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number", kDesignWhiteBalance},
};
const RowInsertion<DesignParameterRow> kMosaicDesignInserted[] = {
    {"Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kDesignLut0},
    {"Device1_Process1_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kDesignLut1},
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number", kDesignWhiteBalance},
    {"Device1_Process1_WhiteBalance_White_GreenCoefficient", kDesignBayerInit},
};

// ---- Constants -------------------------------------------------------------------------------------

constexpr Routing kDualCameraRouting{.signalSources = calc::kDualCameraEventSourceRows, .debugEnablesFromStore = true};
constexpr AppletConstants kLumaConstants{
    .camera = {.pixelDepth = 16, .rightAlignedBits = 16, .modeCode = true, .outputMultiplexer = true},
    .lut = {.inBits = 12, .outBits = 16, .set = LookupTables::Set::Gray},
    .simulator = {.granularity = 3, .clockHz = 375e6},
    .sorter = {.line = &calc::kDualLineGraySorter},
    .gate = {.longest = 0xFFFFFF, .cameraFval = true},
    .routing = kDualCameraRouting};
constexpr AppletConstants kTriConstants{
    .camera = {.pixelDepth = 8, .rightAlignedBits = 8},
    .lut = {.inBits = 8, .outBits = 8},
    .simulator = {.granularity = 1},
    .sorter = {.line = &calc::kDualLineRgbSorter},
    .gate = {.longest = 0xFFFFFF, .cameraFval = true},
    .routing = kDualCameraRouting};
constexpr AppletConstants kMosaicConstants{
    .camera = {.pixelDepth = 8, .rightAlignedBits = 8, .modeCode = true},
    .lut = {.inBits = 8, .outBits = 8},
    .simulator = {.granularity = 4},
    .gate = {.longest = 0xFFFF, .counts = GateCount::LinePairs},
    .routing = kDualCameraRouting};

// numbers[0]: the answer of query 848; numbers[1]: the per-port answer of query 4704.
MemberIdentity identityOf(MemberIdentity identity, DualLineApplet applet) {
    identity.icon = appletIcon(applet);
    return identity;
}

}  // namespace

// The Bayer pattern is written unchanged to the converter, then to the white balance.
void set_FG_BAYERINIT(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, 13020, value), throwOnError)) return;
    commitShadow(p.values->bayerInit, value, throwOnError, [&] {
        const auto design = static_cast<std::uint32_t>(value);
        p.context.write(slot(BayerSlot::ConverterPhase), &design, kDesignUInt32);
        p.context.write(slot(BayerSlot::WhitePhase), &design, kDesignUInt32);
    });
}

std::span<const MemberDefinition<DualLineGroup>> memberDefinitions() {
    static const MemberDefinition<G> members[] = {
        {.identity = identityOf({"Cap_PairLiteStripLuma", "2.1.2.8", "2.1.2.8.20180718.075505", "2.8",
     "Advanced Snapforms with 16Bit image processing and lookup table for two Camera Link BASE "
     "configuration monochrome line scan cameras.",
     "Snapforms:Line",
     "class=standard,family=acquisition,type=dual,sensortype=line,color=gray,interface=cl",
     "9c3d3bd4-1a8e-454a-bee6-d6d330ee40e1", "53a63665-cf50-4eac-83c6-c142c4b07618",
     5973505, {}, {0, 9}}, DualLineApplet::kLuma),
         .constants = kLumaConstants},
        {.identity = identityOf({"Cap_PairLiteStripTri", "2.1.2.0", "2.1.2.0.20180718.075949", "2.0",
     "Advanced Snapforms with 8Bit image processing per component and lookup table for two Camera "
     "Link BASE configuration RGB line scan cameras.",
     "Snapforms:Line",
     "class=standard,family=acquisition,type=dual,sensortype=line,color=rgb,interface=cl",
     "19df9af9-0e34-4431-8a63-47365b0abb22", "69fca9ba-3176-4df3-9672-a7c09e290fe4",
     5562241, {}, {1, 8}}, DualLineApplet::kTri),
         .constants = kTriConstants,
         .rows = {kTriRemoved, kTriInserted, kTriPatches},
         .designRows = {kTriDesignRemoved, kTriDesignInserted}},
        {.identity = identityOf({"Cap_PairLiteStripMosaic_RG_GB", "2.1.0.2", "2.1.0.2.20180718.075200", "0.2",
     ".",
     "Snapforms:Line",
     "class=standard,family=acquisition,type=dual,sensortype=line,color=bayer,interface=cl-Base",
     "154a674b-1b67-49cc-a811-458b4c5ed4e4", "098af494-6ed6-4127-9a05-5c15edece7f3",
     5290117, {}, {0, 8}}, DualLineApplet::kMosaic),
         .constants = kMosaicConstants,
         .rows = {kMosaicRemoved, kMosaicInserted, kMosaicPatches},
         .designRows = {kMosaicDesignRemoved, kMosaicDesignInserted}},
    };
    return members;
}


std::span<const InfoQueryRow> DualLineGroup::infoQueries() {
    return kTwoPortInfoQueries<TwoPortInfoAnswers{InfoAnswer::IconFirstOnly, 0, DualLineGroup::kGdxFileKey}>;
}

const Member<DualLineGroup>& memberOf(DualLineApplet applet) {
    return GroupMembers<DualLineGroup>::get()[indexOf(applet)];
}

}  // namespace orvo::models::dual_line
