// The members of the single-line group: Cap_SoloMaxStripMosaic_RG_GB is the reference (its rows
// as they stand); the other five are its rows plus their edits. Each member's identity (Info
// texts and numbers), constants and edits stand here and nowhere else.

#include <array>
#include <limits>
#include <span>

#include "models/common/catalogue/Bind.h"
#include "models/common/engine/Adapters.h"
#include "models/common/forms/AreaRegionForm.h"
#include "models/common/forms/CameraForm.h"
#include "models/common/calc/BayerPhase.h"
#include "models/common/calc/ImageTrigger.h"
#include "models/common/calc/OutputFormat.h"
#include "models/common/calc/SingleAreaOutputFormats.h"
#include "models/common/calc/SingleCameraTypes.h"
#include "models/common/calc/TapGeometrySorter.h"
#include "models/common/forms/DebugForm.h"
#include "models/common/forms/ImageTriggerForm.h"
#include "models/common/forms/LineCategories.h"
#include "models/common/forms/LineBayerForm.h"
#include "models/common/forms/LineRegionForm.h"
#include "models/common/forms/LutForm.h"
#include "models/common/forms/SimulatorForm.h"
#include "models/single_line/SingleLineApplet.h"
#include "models/single_line/SingleLineGroup.h"
#include "models/single_line/SingleLineSlots.h"

namespace orvo::models::single_line {
namespace {

using G = SingleLineGroup;
using R = SingleLineRow;
using V = SingleLineValues;

using enum DesignAccess;
using enum DesignValueForm;


using C = LineCategory;

constexpr std::int32_t kFgDebugOutXPos = 900007;
constexpr std::int32_t kFgDebugOutYPos = 900008;
constexpr std::int32_t kFgSimulatorActive = 30101;
constexpr std::int32_t kFgSimulatorPassive = 30100;

// ---- FG rows ------------------------------------------------------------------------------------

// The RGB and gray members align their output in the design: bit alignment after the format, the
// custom shift after the pixel depth.
const R kBitAlignment[] = {
    bind<G>(fg::kBitalignment, {
        .shadow = field<&V::bitAlignment>,
        .set = named<&camera::set_FG_BITALIGNMENT<G>>,
        .byDefault = byDefault(1)}),
};
const R kCustomBitShift[] = {
    bind<G>(fg::kCustomBitShiftRight, {
        .check = range(0, 15, 1),
        .shadow = field<&V::customBitShiftRight>,
        .set = named<&camera::set_FG_CUSTOM_BIT_SHIFT_RIGHT<G>>,
        .byDefault = byDefault(0)}),
};
// The gray members' one lookup table, where the colour members have three.
const R kGrayLut[] = {
    bind<G>(fg::kLutValue, {
        .set = lutRecord<&lut::setTableRange<G, lut::kGray>, &lut::setTableEntry<G, lut::kGray>>,
        .get = &lut::getTable<G, lut::kGray>}),
};

const RowInsertion<R> kAlignmentInserted[] = {
    {fg::kFormat, kBitAlignment},
    {fg::kPixeldepth, kCustomBitShift},
};
const RowInsertion<R> kGrayInserted[] = {
    {fg::kFormat, kBitAlignment},
    {fg::kPixeldepth, kCustomBitShift},
    {fg::kLutOutBits, kGrayLut},
};

// RGB: no Bayer pattern and no sampling rate; the Medium camera has no third pixel clock.
constexpr std::int32_t kMaxTriRemoved[] = {fg::kBayerinit, fg::kSamplingRate};
constexpr std::int32_t kMidTriRemoved[] = {fg::kCameraLinkPixelClockZ, fg::kBayerinit, fg::kSamplingRate};
// Gray: no white balance either, and one lookup table.
constexpr std::int32_t kMaxLumaRemoved[] = {
    fg::kScalingfactorRed, fg::kScalingfactorBlue, fg::kScalingfactorGreen, fg::kBayerinit, fg::kSamplingRate,
    fg::kLutValueRed,     fg::kLutValueGreen,    fg::kLutValueBlue,
};
constexpr std::int32_t kMidLumaRemoved[] = {
    fg::kCameraLinkPixelClockZ, fg::kScalingfactorRed, fg::kScalingfactorBlue, fg::kScalingfactorGreen,
    fg::kBayerinit,                 fg::kSamplingRate,     fg::kLutValueRed,      fg::kLutValueGreen,
    fg::kLutValueBlue,
};

// The line each member takes across, as the region nodes show it before the first change: the
// sensor width and width up to the line limit, the X offset up to the limit less the smallest
// width, the debug output's X position across the same line.
template <std::int64_t MinWidth, std::int64_t Limit, std::int64_t Step>
void acrossTheLine(R& r) {
    switch (r.id) {
    case fg::kSensorwidth: r.check = range(MinWidth, Limit, 1); break;
    case fg::kWidth: r.check = range(MinWidth, Limit, Step); break;
    case fg::kXoffset: r.check = range(0, Limit - MinWidth, Step); break;
    case kFgDebugOutXPos: r.check = range(MinWidth, Limit, 1); break;
    default: break;
    }
}
// The designs that take single lines (no line pairs): any height and Y offset, images from one
// line, the simulator's parts from 1.
void alongSingleLines(R& r) {
    switch (r.id) {
    case fg::kHeight: r.check = range(1, 16777215, 1); break;
    case fg::kYoffset: r.check = range(0, 16777215, 1); break;
    case fg::kImgtriggerAsyncHeight: r.check = range(1, calc::kImageTriggerAsyncHeightMax, 1); break;
    case kFgDebugOutYPos: r.check = range(1, 16777215, 1); break;
    case kFgSimulatorActive:
    case kFgSimulatorPassive: r.check = range(1, 2000, 1); break;
    default: break;
    }
}
// The output format a member's design chooses, switched through its output multiplexer.
template <const auto& Formats, std::int64_t Default>
void formatsOf(R& r) {
    r.check = list(Formats);
    r.set = named<&camera::set_FG_FORMAT<G>>;
    r.byDefault = byDefault(Default);
}
template <std::int64_t Maximum>
void processingGainUpTo(R& r) {
    r.check = realRange(0.0, static_cast<double>(Maximum), std::numeric_limits<double>::epsilon());
}

constexpr std::span<const calc::EnumRow> kFullEightBitCameraTypes =
    std::span<const calc::EnumRow>(calc::kFullCameraTypeRows).first(2);

// RB/GG: the line-pair Bayer patterns, two Full types, lines from 32 pixels; it starts at 8192.
const RowPatch<R> kRbGgPatches[] = {
    {fg::kCameraLinkCamtype, [](R& r) { r.check = list(kFullEightBitCameraTypes); }},
    {fg::kSensorwidth, [](R& r) { acrossTheLine<32, 16384, 8>(r); r.byDefault = byDefault(8192); }},
    {fg::kWidth, [](R& r) { acrossTheLine<32, 16384, 8>(r); r.byDefault = byDefault(8192); }},
    {fg::kXoffset, &acrossTheLine<32, 16384, 8>},
    {fg::kDebugoutxpos, &acrossTheLine<32, 16384, 8>},
    {fg::kCamerasimulatorWidth, [](R& r) { r.initially = byDefault(16384); }},
    {fg::kBayerinit, [](R& r) { r.check = list(calc::kLinePairBayerPatternRows); r.byDefault = byDefault(11); }},
};
constexpr std::int32_t kGeometry1X = 0x01100000;
// Full RGB: three Full RGB types, the one-dimensional sorter, lines up to 32768 in steps of 4.
const RowPatch<R> kMaxTriPatches[] = {
    {fg::kCameraLinkCamtype, [](R& r) { r.check = list(calc::kFullRgbCameraTypeRows); r.byDefault = byDefault(320); }},
    {fg::kTapgeometry, [](R& r) { r.check = list(calc::kOneDimensionalTapGeometryRows); r.byDefault = byDefault(kGeometry1X); }},
    {fg::kSensorwidth, &acrossTheLine<8, 32768, 4>},
    {fg::kWidth, &acrossTheLine<8, 32768, 4>},
    {fg::kXoffset, &acrossTheLine<8, 32768, 4>},
    {fg::kDebugoutxpos, &acrossTheLine<8, 32768, 4>},
    {fg::kHeight, &alongSingleLines},
    {fg::kYoffset, &alongSingleLines},
    {fg::kImgtriggerAsyncHeight, &alongSingleLines},
    {fg::kDebugoutypos, &alongSingleLines},
    {fg::kCamerasimulatorActive, &alongSingleLines},
    {fg::kCamerasimulatorPassive, &alongSingleLines},
    {fg::kFormat, &formatsOf<calc::kFullColourOutputFormatRows, 2>},
    {fg::kProcessingGain, &processingGainUpTo<1024>},
};
// Medium RGB: three Medium RGB types, the Medium colour formats.
const RowPatch<R> kMidTriPatches[] = {
    {fg::kCameraLinkCamtype, [](R& r) { r.check = list(calc::kMediumRgbCameraTypeRows); r.byDefault = byDefault(216); }},
    {fg::kTapgeometry, [](R& r) { r.check = list(calc::kOneDimensionalTapGeometryRows); r.byDefault = byDefault(kGeometry1X); }},
    {fg::kSensorwidth, &acrossTheLine<8, 32768, 4>},
    {fg::kWidth, &acrossTheLine<8, 32768, 4>},
    {fg::kXoffset, &acrossTheLine<8, 32768, 4>},
    {fg::kDebugoutxpos, &acrossTheLine<8, 32768, 4>},
    {fg::kHeight, &alongSingleLines},
    {fg::kYoffset, &alongSingleLines},
    {fg::kImgtriggerAsyncHeight, &alongSingleLines},
    {fg::kDebugoutypos, &alongSingleLines},
    {fg::kCamerasimulatorActive, &alongSingleLines},
    {fg::kCamerasimulatorPassive, &alongSingleLines},
    {fg::kFormat, &formatsOf<calc::kColourOutputFormatRows, 2>},
    {fg::kProcessingGain, &processingGainUpTo<4096>},
};
// Medium gray: five Medium types, fifteen geometries, lines up to 49136.
const RowPatch<R> kMidLumaPatches[] = {
    {fg::kCameraLinkCamtype, [](R& r) { r.check = list(calc::kMediumCameraTypeRows); r.byDefault = byDefault(208); }},
    {fg::kTapgeometry, [](R& r) { r.check = list(calc::kParallelResortTapGeometryRows); r.byDefault = byDefault(kGeometry1X); }},
    {fg::kSensorwidth, &acrossTheLine<8, 49136, 8>},
    {fg::kWidth, &acrossTheLine<8, 49136, 8>},
    {fg::kXoffset, &acrossTheLine<8, 49136, 8>},
    {fg::kDebugoutxpos, &acrossTheLine<8, 49136, 8>},
    {fg::kHeight, &alongSingleLines},
    {fg::kYoffset, &alongSingleLines},
    {fg::kImgtriggerAsyncHeight, &alongSingleLines},
    {fg::kDebugoutypos, &alongSingleLines},
    {fg::kCamerasimulatorActive, &alongSingleLines},
    {fg::kCamerasimulatorPassive, &alongSingleLines},
    {fg::kFormat, &formatsOf<calc::kGrayOutputFormatRows, 3>},
    {fg::kProcessingGain, &processingGainUpTo<4096>},
};
// Full gray: the reference's types and geometries, lines up to 52416, three gray formats.
const RowPatch<R> kMaxLumaPatches[] = {
    {fg::kSensorwidth, &acrossTheLine<8, 52416, 8>},
    {fg::kWidth, &acrossTheLine<8, 52416, 8>},
    {fg::kXoffset, &acrossTheLine<8, 52416, 8>},
    {fg::kDebugoutxpos, &acrossTheLine<8, 52416, 8>},
    {fg::kHeight, &alongSingleLines},
    {fg::kYoffset, &alongSingleLines},
    {fg::kImgtriggerAsyncHeight, &alongSingleLines},
    {fg::kDebugoutypos, &alongSingleLines},
    {fg::kCamerasimulatorActive, &alongSingleLines},
    {fg::kCamerasimulatorPassive, &alongSingleLines},
    {fg::kFormat, &formatsOf<calc::kFullLineGrayOutputFormatRows, 3>},
    {fg::kProcessingGain, &processingGainUpTo<1024>},
};

// ---- Design rows --------------------------------------------------------------------------------

constexpr const char* kSequenceLength = "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth";
constexpr const char* kTapMirror = "Device1_Process0_Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field";
constexpr const char* kFillLevel = "Device1_Process0_Buffer_0_DRAM_A_0_FillLevel";
constexpr const char* kFpgaDna = "Device1_Process0_BoardStatus_FpgaDNA";
constexpr const char* kGreenCoefficient = "Device1_Process0_WhiteBalance_White_GreenCoefficient";

// The RB/GG designs address their own Bayer stages and fast-path select.
constexpr std::string_view kRbGgDesignRemoved[] = {
    "Device1_Process0_DeBayerEnhancedRAW_Mode_Mode_Value",
    "Device1_Process0_DeBayerRAW_Bayer_BayerInit",
    "Device1_Process0_WhiteBalance_White_BayerInit",
    "Device1_Process0_EnableFast_SelectSource",
};
const DesignParameterRow kLinePairBayer[] = {
    {"Device1_Process0_DeBayerEnhanced_Interpolation_IsRB_Number", kWrite, kUInt32, slot(LineBayerSlot::LinePairIsRedBlue), 0},
    {"Device1_Process0_WhiteBalance_White_WhereAmI_Colour_InvX_Number", kWrite, kUInt32, slot(LineBayerSlot::WhiteBalanceInvertX), 0},
    {"Device1_Process0_DeBayerEnhanced_Swap_IsBRthenGG_Value", kWrite, kUInt32, slot(LineBayerSlot::LinePairBlueRedFirst), 0},
    {"Device1_Process0_WhiteBalance_White_WhereAmI_Colour_InvY_Number", kWrite, kUInt32, slot(LineBayerSlot::WhiteBalanceInvertY), 0},
    {"Device1_Process0_DeBayerFast_Interpolation5x5_IsBCol_FirstR_Number", kWrite, kUInt32, slot(LineBayerSlot::FastBlueColumnFirstRed), 0},
    {"Device1_Process0_DeBayerFast_Interpolation5x5_G_Line_FirstG_Number", kWrite, kUInt32, slot(LineBayerSlot::FastGreenLineFirstGreen), 0},
};
const DesignParameterRow kSelectFast[] = {
    {"Device1_Process0_SelectFast_SelectSource", kWrite, kUInt32, slot(LineBayerSlot::SamplingSelect), 0},
};
const RowInsertion<DesignParameterRow> kRbGgDesignInserted[] = {
    {kSequenceLength, kLinePairBayer},
    {kGreenCoefficient, kSelectFast},
};

// The parallel-resort sorter's sixteen selects and the output format's shift.
const DesignParameterRow kParallelResort[] = {
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select0_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 0), 0},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select1_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 1), 0},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 2), 0},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 3), 0},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 4), 0},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 5), 0},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 6), 0},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 7), 0},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 8), 0},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 9), 0},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 10), 0},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 11), 0},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 12), 0},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 13), 0},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 14), 0},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 15), 0},
    {"Device1_Process0_OutputFormat_DynamicShift_Shift_Value", kWrite, kUInt32, slot(FormatSlot::DynamicShift), 0},
};
const DesignParameterRow kDynamicShift[] = {
    {"Device1_Process0_OutputFormat_DynamicShift_Shift_Value", kWrite, kUInt32, slot(FormatSlot::DynamicShift), 0},
};
const DesignParameterRow kFormatSource[] = {
    {"Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", kWrite, kUInt32, slot(FormatSlot::SelectSource), 0},
};
const DesignParameterRow kMediumMode[] = {
    {"Device1_Process0_Camera_MediumMode", kWrite, kUInt32, slot(CameraSlot::Mode), 0},
};
const DesignParameterRow kGrayLutContent[] = {
    {"Device1_Process0_LookupTable_LookupTable_LUTcontent", kWrite, kLut, slot(LutSlot::Gray), 0},
};


// RGB: the parallel-resort sorter in place of the Full line sorter's switches, the output format
// chosen in the design, no Bayer stage and no fast-path select.
constexpr std::string_view kMaxTriDesignRemoved[] = {
    "Device1_Process0_Buffer_0_TapGeometrySorter_DummyTaps",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_4X2E_Enable_Value",
    "Device1_Process0_DeBayerEnhancedRAW_Mode_Mode_Value", "Device1_Process0_DeBayerRAW_Bayer_BayerInit", "Device1_Process0_WhiteBalance_White_BayerInit",
    "Device1_Process0_EnableFast_SelectSource",
};
const RowInsertion<DesignParameterRow> kMaxTriDesignInserted[] = {
    {kTapMirror, kParallelResort},
    {kFillLevel, kFormatSource},
};
// Medium RGB: as Full RGB, with the Medium camera mode and no third pixel clock.
constexpr std::string_view kMidTriDesignRemoved[] = {
    "Device1_Process0_Buffer_0_TapGeometrySorter_DummyTaps",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_4X2E_Enable_Value",
    "Device1_Process0_DeBayerEnhancedRAW_Mode_Mode_Value", "Device1_Process0_DeBayerRAW_Bayer_BayerInit", "Device1_Process0_WhiteBalance_White_BayerInit",
    "Device1_Process0_Camera_FullMode",
    "Device1_Process0_Camera_PixelClockZ",
    "Device1_Process0_EnableFast_SelectSource",
};
const RowInsertion<DesignParameterRow> kMidTriDesignInserted[] = {
    {kTapMirror, kParallelResort},
    {kFpgaDna, kMediumMode},
    {kFillLevel, kFormatSource},
};
// Medium gray: the parallel-resort sorter (the dummy taps stay), one lookup table, no white
// balance, the Medium camera mode.
constexpr std::string_view kMidLumaDesignRemoved[] = {
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_4X2E_Enable_Value",
    "Device1_Process0_DeBayerEnhancedRAW_Mode_Mode_Value", "Device1_Process0_DeBayerRAW_Bayer_BayerInit", "Device1_Process0_WhiteBalance_White_BayerInit",
    "Device1_Process0_LookupTable_R_LUTcontent", "Device1_Process0_LookupTable_G_LUTcontent", "Device1_Process0_LookupTable_B_LUTcontent",
    "Device1_Process0_Camera_FullMode",
    "Device1_Process0_Camera_PixelClockZ",
    "Device1_Process0_WhiteBalance_White_RedCoefficient", "Device1_Process0_WhiteBalance_White_BlueCoefficient", kGreenCoefficient,
    "Device1_Process0_EnableFast_SelectSource",
};
const RowInsertion<DesignParameterRow> kMidLumaDesignInserted[] = {
    {kTapMirror, kParallelResort},
    {kSequenceLength, kGrayLutContent},
    {kFpgaDna, kMediumMode},
    {kFillLevel, kFormatSource},
};
// Full gray: the Full line sorter, the output shift, one lookup table, no white balance.
constexpr std::string_view kMaxLumaDesignRemoved[] = {
    "Device1_Process0_DeBayerEnhancedRAW_Mode_Mode_Value", "Device1_Process0_DeBayerRAW_Bayer_BayerInit", "Device1_Process0_WhiteBalance_White_BayerInit",
    "Device1_Process0_LookupTable_R_LUTcontent", "Device1_Process0_LookupTable_G_LUTcontent", "Device1_Process0_LookupTable_B_LUTcontent",
    "Device1_Process0_WhiteBalance_White_RedCoefficient", "Device1_Process0_WhiteBalance_White_BlueCoefficient", kGreenCoefficient,
    "Device1_Process0_EnableFast_SelectSource",
};
const RowInsertion<DesignParameterRow> kMaxLumaDesignInserted[] = {
    {kTapMirror, kDynamicShift},
    {kSequenceLength, kGrayLutContent},
    {kFillLevel, kFormatSource},
};


// ---- Constants and identities --------------------------------------------------------------------

// What every single-line design shares: the camera type goes to the design as a mode code, the
// camera's FVAL is not passed on, the longest image gate stops one line short of 24 bits, and
// the outputs route camera 0's signals only.
constexpr AppletConstants singleLine(AppletConstants c) {
    c.camera.modeCode = true;
    c.gate.cameraFval = false;
    c.gate.longest = calc::kLongestGateSingleCamera;
    c.routing.signalSources = calc::kSingleCameraEventSourceRows;
    return c;
}

constexpr AppletConstants kRgGbConstants = singleLine(
    {.camera = {.pixelDepth = 8}, .lut = {.inBits = 8, .outBits = 8}, .simulator = {.granularity = 8},
     .sorter = {.line = &calc::kFullLineSorter},
     .gate = {.counts = GateCount::LinePairsWhileSingleRate}});
constexpr AppletConstants kRbGgConstants = singleLine(
    {.camera = {.pixelDepth = 8}, .lut = {.inBits = 8, .outBits = 8}, .simulator = {.granularity = 8},
     .bayer = BayerPattern::LinePairSwitches, .frameBuffer = {.storesLinePairs = true},
     .sorter = {.line = &calc::kFullLineSorterDoubled},
     .gate = {.counts = GateCount::LinePairsWhileSingleRate}});
constexpr AppletConstants kMaxTriConstants = singleLine(
    {.camera = {.pixelDepth = 10, .rightAlignedBits = 10, .outputMultiplexer = true},
     .lut = {.inBits = 10, .outBits = 10}, .simulator = {.granularity = 4},
     .sorter = {.line = &calc::kRgbParallelResortSorter}});
constexpr AppletConstants kMidTriConstants = singleLine(
    {.camera = {.pixelDepth = 12, .rightAlignedBits = 12, .outputMultiplexer = true},
     .lut = {.inBits = 12, .outBits = 12}, .simulator = {.granularity = 2},
     .sorter = {.line = &calc::kRgbParallelResortSorter}});
constexpr AppletConstants kMidLumaConstants = singleLine(
    {.camera = {.pixelDepth = 12, .rightAlignedBits = 12, .outputMultiplexer = true},
     .lut = {.inBits = 12, .outBits = 12, .set = LookupTables::Set::Gray}, .simulator = {.granularity = 4},
     .sorter = {.line = &calc::kGrayParallelResortSorter}});
constexpr AppletConstants kMaxLumaConstants = singleLine(
    {.camera = {.pixelDepth = 10, .rightAlignedBits = 10, .outputMultiplexer = true},
     .lut = {.inBits = 10, .outBits = 10, .set = LookupTables::Set::Gray}, .simulator = {.granularity = 8},
     .sorter = {.line = &calc::kFullLineSorter}});

// numbers[0]: the answer of query 848; numbers[1]: of 3328; numbers[2]: of 4704 for the port.
MemberIdentity identityOf(MemberIdentity identity, SingleLineApplet applet) {
    identity.icon = appletIcon(applet);
    return identity;
}

constexpr const char* kCategory = "Snapforms:Line";

// The Info queries of the group and how each is answered.
constexpr InfoQueryRow kInfoQueries[] = {
    {848, InfoAnswer::MemberNumber, 0},  {1040, InfoAnswer::Number, 0},
    // The icon exists once: any index or sub gets it all the same.
    {1041, InfoAnswer::Icon},            {1042, InfoAnswer::Image},
    {1043, InfoAnswer::Text, static_cast<std::int64_t>(InfoText::GdxId)},
    {1044, InfoAnswer::Text, static_cast<std::int64_t>(InfoText::MultiDataId)},
    {1045, InfoAnswer::Number, 1},       {1792, InfoAnswer::Number, 1},      {1872, InfoAnswer::Number, 1},
    {1888, InfoAnswer::Number, 1},       {2048, InfoAnswer::Number, 0x20001},
    {2160, InfoAnswer::Number, 0},
    // The same number the start-up hands to the runtime for a .gdx file.
    {2176, InfoAnswer::Number, SingleLineGroup::kGdxFileKey},
    {2192, InfoAnswer::Number, 0},       {2304, InfoAnswer::ZeroCell},       {2560, InfoAnswer::Number, 0},
    {2816, InfoAnswer::Number, 0},       {3072, InfoAnswer::Number, 0},      {3328, InfoAnswer::MemberNumber, 1},
    {4096, InfoAnswer::Text, static_cast<std::int64_t>(InfoText::Description)},
    {4112, InfoAnswer::Text, static_cast<std::int64_t>(InfoText::Category)},
    {4128, InfoAnswer::Text, static_cast<std::int64_t>(InfoText::ClassString)},
    {4144, InfoAnswer::SdkHandle},       {4160, InfoAnswer::AppletHandle},
    {4176, InfoAnswer::Text, static_cast<std::int64_t>(InfoText::Name)},
    {4192, InfoAnswer::Text, static_cast<std::int64_t>(InfoText::Version)},
    {4208, InfoAnswer::Text, static_cast<std::int64_t>(InfoText::BuildVersion)},
    {4352, InfoAnswer::ConstantValue},   {4608, InfoAnswer::Number, 1},
    {4624, InfoAnswer::PortNumber, 1},   {4640, InfoAnswer::PortNumber, 1},  {4688, InfoAnswer::PortNumber, 1},
    {4656, InfoAnswer::PortIndex},       {4672, InfoAnswer::PortIndex},      {4704, InfoAnswer::PortMemberNumber, 2},
};

}  // namespace

std::span<const MemberDefinition<SingleLineGroup>> memberDefinitions() {
    using A = SingleLineApplet;
    static const MemberDefinition<SingleLineGroup> members[] = {
        {.identity = identityOf({"Cap_SoloMaxStripMosaic_RG_GB", "2.1.0.3", "2.1.0.3.20180718.094015", "0.3", ".",
                                 kCategory,
                                 "class=standard,family=acquisition,type=single,sensortype=line,color=bayer,interface=cl-full",
                                 "9b301db7-b7ad-403b-b174-ba5699d93673", "f654f914-4671-4d63-bf35-5f1e2af2ef31",
                                 6321457, {}, {0, 1, 8}},
                                A::kMaxMosaicRgGb),
         .constants = kRgGbConstants},
        {.identity = identityOf({"Cap_SoloMaxStripMosaic_RB_GG", "2.1.2.1", "2.1.2.1.20180718.093830", "2.1",
                                 "Snapform with 8 bit image processing (per color component), white balance, and "
                                 "lookup table for one Camera Link FULL configuration Bayer line scan camera "
                                 "(red/blue and green lines).",
                                 kCategory,
                                 "class=standard,family=acquisition,type=single,sensortype=line,color=Bayer,interface=cl-full",
                                 "a938fd83-045f-489f-bd95-e60cb90c3e97", "64f02ebc-1db9-4d64-876e-2efa2faf973d",
                                 6348209, {}, {0, 1, 8}},
                                A::kMaxMosaicRbGg),
         .constants = kRbGgConstants,
         .rows = {{}, {}, kRbGgPatches},
         .designRows = {kRbGgDesignRemoved, kRbGgDesignInserted}},
        {.identity = identityOf({"Cap_SoloMaxStripTri", "2.1.1.9", "2.1.1.9.20180718.094429", "1.9",
                                 "Advanced Snapforms with 10Bit image processing per component, white balancing and "
                                 "lookup table for one Camera Link FULL configuration RGB line scan camera.",
                                 kCategory,
                                 "class=standard,family=acquisition,type=single,sensortype=line,color=rgb,interface=cl",
                                 "ecd9b204-4605-4fa1-8ba2-5714658d953b", "56aa82df-bc89-40f7-bb68-ecf9de162694",
                                 6502733, {}, {1, 0, 10}},
                                A::kMaxTri),
         .constants = kMaxTriConstants,
         .rows = {kMaxTriRemoved, kAlignmentInserted, kMaxTriPatches},
         .designRows = {kMaxTriDesignRemoved, kMaxTriDesignInserted}},
        // Its description speaks of a Full camera and 8-bit processing: Info answers it as written.
        {.identity = identityOf({"Cap_SoloMidStripTri", "2.1.2.1", "2.1.2.1.20180718.095744", "2.1",
                                 "Advanced Snapforms with 8Bit image processing per component, white balancing and "
                                 "lookup table for one Camera Link FULL configuration RGB line scan camera.",
                                 kCategory,
                                 "class=standard,family=acquisition,type=single,sensortype=line,color=rgb,interface=cl",
                                 "c60b82fe-a06a-4fba-a2a5-fe312dc8adb0", "4871ac8f-24bb-4f8b-b35a-0d311d357ec3",
                                 6127564, {}, {1, 0, 10}},
                                A::kMidTri),
         .constants = kMidTriConstants,
         .rows = {kMidTriRemoved, kAlignmentInserted, kMidTriPatches},
         .designRows = {kMidTriDesignRemoved, kMidTriDesignInserted}},
        {.identity = identityOf({"Cap_SoloMidStripLuma", "2.1.3.0", "2.1.3.0.20180718.095510", "3.0",
                                 "Advanced Snapforms with up to 12Bit image processing and lookup table for one "
                                 "Camera Link Medium grayscale line scan cameras.",
                                 kCategory,
                                 "class=standard,family=acquisition,type=single,sensortype=line,color=gray,interface=cl",
                                 "dfe7bb3b-2aa5-491d-b4bd-8cb8a71cd9c0", "cd56c57d-f437-4eb0-94e3-c7aae16ec5fa",
                                 5894021, {}, {0, 0, 9}},
                                A::kMidLuma),
         .constants = kMidLumaConstants,
         .rows = {kMidLumaRemoved, kGrayInserted, kMidLumaPatches},
         .designRows = {kMidLumaDesignRemoved, kMidLumaDesignInserted}},
        {.identity = identityOf({"Cap_SoloMaxStripLuma", "2.1.3.0", "2.1.3.0.20180718.094156", "3.0",
                                 "Advanced Snapforms with up to 10Bit image processing and lookup table for one "
                                 "Camera Link FULL grayscale line scan cameras.",
                                 kCategory,
                                 "class=standard,family=acquisition,type=single,sensortype=line,color=gray,interface=cl",
                                 "32f22432-dfef-420d-a602-d206a5010ca5", "9f3f40e3-15eb-4ac1-9e5d-e829192f8b01",
                                 6015388, {}, {0, 0, 9}},
                                A::kMaxLuma),
         .constants = kMaxLumaConstants,
         .rows = {kMaxLumaRemoved, kGrayInserted, kMaxLumaPatches},
         .designRows = {kMaxLumaDesignRemoved, kMaxLumaDesignInserted}},
    };
    return members;
}


std::span<const InfoQueryRow> SingleLineGroup::infoQueries() { return kInfoQueries; }

const Member<SingleLineGroup>& memberOf(SingleLineApplet applet) {
    return GroupMembers<SingleLineGroup>::get()[indexOf(applet)];
}

}  // namespace orvo::models::single_line
