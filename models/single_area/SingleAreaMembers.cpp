// The members of the single-area group: Cap_SoloMidFrameMosaic is the reference (its rows as they
// stand); the other five are its rows plus their edits. Each member's identity (Info texts),
// constants and edits stand here and nowhere else. The constants Info answers by name are the
// entries of each member's value lists (Group.h), so they follow these edits by themselves.

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <utility>

#include "models/common/catalogue/Bind.h"
#include "models/common/calc/LookupTableCalc.h"
#include "models/common/calc/OutputFormat.h"
#include "models/common/calc/RegionOfInterest.h"
#include "models/common/calc/SingleAreaOutputFormats.h"
#include "models/common/calc/SingleCameraTypes.h"
#include "models/common/calc/TapGeometrySorter.h"
#include "models/common/engine/Adapters.h"
#include "models/common/engine/TwoPortInfoQueries.h"
#include "models/common/forms/AreaRegionForm.h"
#include "models/common/forms/CameraForm.h"
#include "models/common/forms/ColourForm.h"
#include "models/common/forms/LutForm.h"
#include "models/common/forms/SimulatorForm.h"
#include "models/single_area/SingleAreaApplet.h"
#include "models/single_area/SingleAreaGroup.h"

namespace orvo::models::single_area {
namespace {

using G = SingleAreaGroup;
using R = SingleAreaRow;
using enum DesignAccess;
using enum DesignValueForm;

// A reference row as a member takes it over: found by id (the reference table is fixed).
R referenceRow(std::int32_t id) {
    for (const R& row : referenceRows()) {
        if (row.id == id) return row;
    }
    return {};
}
R withDescription(std::int32_t id, const char* description) {
    R row = referenceRow(id);
    row.description = description;
    return row;
}

// ---- Rows the members share ---------------------------------------------------------------------

// The Full camera's third pixel clock.
constexpr R kPixelClockZ[] = {
    bind<G>(fg::kCameraLinkPixelClockZ, {.check = range(0, 85, 1), .read = read(slot(CameraSlot::PixelClockZ))}),
};
// The gray members' one table in place of the three colour tables.
constexpr R kGrayLutValue[] = {
    bind<G>(fg::kLutValue, {
        .set = lutRecord<&lut::setTableRange<G, lut::kGray>, &lut::setTableEntry<G, lut::kGray>>,
        .get = &lut::getTable<G, lut::kGray>}),
};
// Green comes last in the RGB white balance: in the tree, the .mcf keys and the defaults.
constexpr std::int32_t kGreenFactor[] = {
    fg::kScalingfactorGreen,
};
constexpr IdInsertion kGreenFactorAfterBlue[] = {{fg::kScalingfactorBlue, kGreenFactor}};
constexpr OrderEdits kRgbWhiteBalanceOrder{kGreenFactor, kGreenFactorAfterBlue};

// Limits a camera without the Bayer pattern's line pairs allows: frames of one line.
void oneLineFrames(R& r) { r.check.minimum = 1; }
void oneLineYOffset(R& r) { r.check.maximum = 65534; }   // 65535 less a frame of one line
// The Full designs: a 10-bit table of 1024 entries, a gain up to its size.
void fullGain(R& r) { r.check.realMaximum = 1024.0; }
// A line read from the left or from the right.
void lineVantagePoints(R& r) { r.check = list(calc::kLineVantagePointRows); }
// The horizontal step of the Full designs with eight taps' worth of pixels.
void eightPixelStep(R& r) { r.check.step = 8; }
void fullColourFormats(R& r) { r.check = list(calc::kFullColourOutputFormatRows); }
void fullCameraTypes(R& r) {
    r.check = list(calc::kFullCameraTypeRows);
    r.byDefault = byDefault(308);
}
void fullTapGeometries(R& r) {
    r.check = list(calc::kFullTapGeometryRows);
    r.byDefault = byDefault(static_cast<std::int64_t>(calc::kDefaultFullTapGeometry));
}

// ---- Cap_SoloMidFrameTri: an RGB Medium camera, its own white balance ----------------------------

constexpr std::int32_t kMidTriRemoved[] = {
    fg::kBayerinit, fg::kScalingfactorGreen, fg::kScalingfactorRed, fg::kScalingfactorBlue,
};
constexpr RowPatch<R> kMidTriPatches[] = {
    {fg::kCameraLinkCamtype, [](R& r) {
         r.check = list(calc::kMediumRgbCameraTypeRows);
         r.byDefault = byDefault(216);
     }},
    {fg::kSensorheight, oneLineFrames},
    {fg::kHeight, oneLineFrames},
    {fg::kYoffset, oneLineYOffset},
    {fg::kCamerasimulatorActive, oneLineFrames},
    {fg::kCamerasimulatorPassive, oneLineFrames},
    {fg::kDebugoutypos, oneLineFrames},
};

// ---- Cap_SoloMidFrameLuma: a monochrome Medium camera, one gray table ----------------------------

constexpr std::int32_t kLumaRemoved[] = {
    fg::kLutValueRed, fg::kLutValueGreen, fg::kLutValueBlue, fg::kBayerinit,
    fg::kScalingfactorGreen, fg::kScalingfactorRed, fg::kScalingfactorBlue,
};
constexpr RowInsertion<R> kLumaInserted[] = {{fg::kLutOutBits, kGrayLutValue}};
constexpr RowPatch<R> kMidLumaPatches[] = {
    {fg::kFormat, [](R& r) {
         r.check = list(calc::kGrayOutputFormatRows);
         r.byDefault = byDefault(3);
     }},
    {fg::kSensorheight, oneLineFrames},
    {fg::kHeight, oneLineFrames},
    {fg::kYoffset, oneLineYOffset},
    {fg::kCamerasimulatorActive, oneLineFrames},
    {fg::kCamerasimulatorPassive, oneLineFrames},
    {fg::kDebugoutypos, oneLineFrames},
};

// ---- Cap_SoloMaxFrameTri: an RGB Full camera, one-dimensional geometries -------------------------

constexpr std::int32_t kMaxTriRemoved[] = {
    fg::kSensorheight, fg::kBayerinit, fg::kScalingfactorGreen, fg::kScalingfactorRed, fg::kScalingfactorBlue,
};
constexpr RowPatch<R> kMaxTriPatches[] = {
    {fg::kCameraLinkCamtype, [](R& r) {
         r.check = list(calc::kFullRgbCameraTypeRows);
         r.byDefault = byDefault(320);
     }},
    {fg::kTapgeometry, [](R& r) {
         r.check = list(calc::kOneDimensionalTapGeometryRows);
         r.byDefault = byDefault(static_cast<std::int64_t>(calc::kDefaultOneDimensionalTapGeometry));
     }},
    {fg::kVantagepoint, lineVantagePoints},
    {fg::kHeight, oneLineFrames},
    {fg::kYoffset, oneLineYOffset},
    {fg::kFormat, fullColourFormats},
    {fg::kProcessingGain, fullGain},
    {fg::kCamerasimulatorActive, oneLineFrames},
    {fg::kCamerasimulatorPassive, oneLineFrames},
    {fg::kDebugoutypos, oneLineFrames},
};

// ---- Cap_SoloMaxFrameMosaic: a Bayer Full camera, the Full tap geometries ------------------------

constexpr std::int32_t kMaxMosaicRemoved[] = {fg::kSensorheight};
constexpr RowInsertion<R> kMaxMosaicInserted[] = {{fg::kCameraLinkPixelClockY, kPixelClockZ}};
// Sixteen pixels the narrowest line, eight the horizontal step.
void sixteenPixelMinimum(R& r) { r.check.minimum = 16; }
constexpr RowPatch<R> kMaxMosaicPatches[] = {
    {fg::kCameraLinkCamtype, fullCameraTypes},
    {fg::kTapgeometry, fullTapGeometries},
    {fg::kSensorwidth, sixteenPixelMinimum},
    {fg::kVantagepoint, lineVantagePoints},
    {fg::kWidth, [](R& r) {
         r.check.minimum = 16;
         r.check.step = 8;
     }},
    {fg::kXoffset, [](R& r) {
         r.check.maximum = 16368;
         r.check.step = 8;
     }},
    {fg::kFormat, fullColourFormats},
    {fg::kProcessingGain, fullGain},
    {fg::kDebugoutxpos, sixteenPixelMinimum},
};

// ---- Cap_SoloMaxFrameLuma: a monochrome Full camera, one gray table -------------------------------

constexpr std::int32_t kMaxLumaRemoved[] = {
    fg::kSensorheight, fg::kLutValueRed, fg::kLutValueGreen, fg::kLutValueBlue, fg::kBayerinit,
    fg::kScalingfactorGreen, fg::kScalingfactorRed, fg::kScalingfactorBlue,
};
constexpr RowInsertion<R> kMaxLumaInserted[] = {
    {fg::kCameraLinkPixelClockY, kPixelClockZ},
    {fg::kLutOutBits, kGrayLutValue},
};
constexpr RowPatch<R> kMaxLumaPatches[] = {
    {fg::kCameraLinkCamtype, fullCameraTypes},
    {fg::kTapgeometry, fullTapGeometries},
    {fg::kVantagepoint, lineVantagePoints},
    {fg::kWidth, eightPixelStep},
    {fg::kHeight, oneLineFrames},
    {fg::kXoffset, eightPixelStep},
    {fg::kYoffset, oneLineYOffset},
    {fg::kFormat, [](R& r) {
         r.check = list(calc::kFullGrayOutputFormatRows);
         r.byDefault = byDefault(3);
     }},
    {fg::kProcessingGain, fullGain},
    {fg::kCamerasimulatorActive, oneLineFrames},
    {fg::kCamerasimulatorPassive, oneLineFrames},
    {fg::kDebugoutypos, oneLineFrames},
};

// ---- Design rows -------------------------------------------------------------------------------------

// The single-word frame buffer names its widths one level higher.
constexpr DesignParameterRow kSingleWordRam[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_RamAddressWidth", kRead, kUInt32, slot(DramSlot::AddressWidth), 0},
    {"Device1_Process0_Buffer_0_DRAM_A_0_RamDataWidth", kRead, kUInt32, slot(DramSlot::DataWidth), 0},
};
constexpr DesignParameterRow kRgbWhiteBalanceRows[] = {
    {"Device1_Process0_WhiteBalance_White_RedCoefficient", kWrite, kDouble, slot(BayerSlot::RedCoefficient), 0},
    {"Device1_Process0_WhiteBalance_White_BlueCoefficient", kWrite, kDouble, slot(BayerSlot::BlueCoefficient), 0},
    {"Device1_Process0_WhiteBalance_White_GreenCoefficient", kWrite, kDouble, slot(BayerSlot::GreenCoefficient), 0},
};
constexpr DesignParameterRow kGrayLutRows[] = {
    {"Device1_Process0_LookupTable_LookupTable_LUTcontent", kWrite, kLut, slot(LutSlot::Gray), 0},
};
constexpr DesignParameterRow kFullModeRows[] = {
    {"Device1_Process0_Camera_FullMode", kWrite, kUInt32, slot(CameraSlot::Mode), 0},
};
// The Full camera's third pixel clock, and the region window of the buffer after it (its Y values
// under the region's slots: the sorter's slots are the one-line sorter's).
constexpr DesignParameterRow kFullRegionRows[] = {
    {"Device1_Process0_Camera_PixelClockZ", kRead, kUInt32, slot(CameraSlot::PixelClockZ), 0},
    {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", kWrite, kUInt32, slot(RegionSlot::XLength), 0},
    {"Device1_Process0_Buffer_0_DRAM_A_0_YLength", kWrite, kUInt32, slot(RegionSlot::YLength), 0},
    {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", kWrite, kUInt32, slot(RegionSlot::XOffset), 0},
    {"Device1_Process0_Buffer_0_DRAM_A_0_YOffset", kWrite, kUInt32, slot(RegionSlot::YOffset), 0},
};
// The Full sorter's dummy-tap and 4X2E switches.
constexpr DesignParameterRow kFullSorterRows[] = {
    {"Device1_Process0_Buffer_0_TapGeometrySorter_DummyTaps", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::DummyTaps), 0},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_4X2E_Enable_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::Enable4X2E), 0},
};

template <std::size_t... N>
constexpr auto joined(const std::array<std::string_view, N>&... parts) {
    std::array<std::string_view, (N + ...)> all{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
    return all;
}

// The double-word buffer's widths and its banks beyond the first.
constexpr std::array<std::string_view, 5> kMultiBankBuffer{
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth",
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth",
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel",
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_2_FillLevel",
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_3_FillLevel",
};
// The Bayer stage: its two phases and its white balance.
constexpr std::array<std::string_view, 5> kBayerStage{
    "Device1_Process0_Bayer_White_BayerInit",
    "Device1_Process0_Bayer_Bayer_BayerInit",
    "Device1_Process0_Bayer_White_GreenCoefficient",
    "Device1_Process0_Bayer_White_RedCoefficient",
    "Device1_Process0_Bayer_White_BlueCoefficient",
};
constexpr std::array<std::string_view, 3> kColourLuts{
    "Device1_Process0_LookupTable_R_LUTcontent",
    "Device1_Process0_LookupTable_G_LUTcontent",
    "Device1_Process0_LookupTable_B_LUTcontent",
};
// What only the two-dimensional sorter and the Medium camera have, and the region window, which
// the Full designs keep after their third pixel clock.
constexpr std::array<std::string_view, 11> kMediumOnly{
    "Device1_Process0_Buffer_0_LineAddrGen_Taps",
    "Device1_Process0_Buffer_0_DRAM_A_0_OperationMode",
    "Device1_Process0_Buffer_0_DRAM_A_0_InputFrameHeight",
    "Device1_Process0_Buffer_0_InterleaveLines_LineLength",
    "Device1_Process0_Buffer_0_LineAddrGen_StartLine",
    "Device1_Process0_Buffer_0_LineAddrGen_StepLine",
    "Device1_Process0_Camera_MediumMode",
    "Device1_Process0_Buffer_0_DRAM_A_0_YLength",
    "Device1_Process0_Buffer_0_DRAM_A_0_YOffset",
    "Device1_Process0_Buffer_0_DRAM_A_0_XLength",
    "Device1_Process0_Buffer_0_DRAM_A_0_XOffset",
};
constexpr std::array<std::string_view, 16> kResortSelects{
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
};

// A Full design takes one line at a time: its sorter rows stand for the one-line sorter's
// parameters (LineSorterForm.h), not for the two-dimensional sorter's of the reference.
template <calc::LineSorterParam P, std::size_t K = 0>
void toLineSorter(DesignParameterRow& row) {
    row.slot = lineSorterSlot(P, K);
}
using LP = calc::LineSorterParam;
constexpr RowPatch<DesignParameterRow> kLineSorterPatches[] = {
    {"Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth", &toLineSorter<LP::SensorWidth>},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value", &toLineSorter<LP::TranslateVantagePoint>},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TapWidth", &toLineSorter<LP::TapWidth>},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TapCount", &toLineSorter<LP::TapCount>},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TapOrder", &toLineSorter<LP::TapOrder>},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field", &toLineSorter<LP::ReferenceTapMirror>},
};
// The RGB Full design keeps the reference's sixteen resort selects.
template <std::size_t... K>
constexpr auto selectPatches(std::index_sequence<K...>) {
    return std::array<RowPatch<DesignParameterRow>, sizeof...(K)>{
        RowPatch<DesignParameterRow>{kResortSelects[K], &toLineSorter<LP::ResortSelect0, K>}...};
}
constexpr auto kLineSorterSelectPatches = [] {
    constexpr auto selects = selectPatches(std::make_index_sequence<kResortSelects.size()>{});
    std::array<RowPatch<DesignParameterRow>, std::size(kLineSorterPatches) + selects.size()> all{};
    std::copy(std::begin(kLineSorterPatches), std::end(kLineSorterPatches), all.begin());
    std::copy(selects.begin(), selects.end(), all.begin() + std::ssize(kLineSorterPatches));
    return all;
}();

constexpr std::string_view kImagePhase = "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number";
constexpr std::string_view kSequenceLength = "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth";
constexpr std::string_view kFpgaDna = "Device1_Process0_BoardStatus_FpgaDNA";
constexpr std::string_view kPixelClockY = "Device1_Process0_Camera_PixelClockY";
constexpr std::string_view kTapCount = "Device1_Process0_Buffer_0_TapGeometrySorter_TapCount";

constexpr auto kMidTriDesignRemoved = joined(kMultiBankBuffer, kBayerStage);
constexpr RowInsertion<DesignParameterRow> kMidTriDesignInserted[] = {
    {"", kSingleWordRam},
    {kImagePhase, kRgbWhiteBalanceRows},
};
constexpr auto kMidLumaDesignRemoved = joined(kColourLuts, kBayerStage);
constexpr RowInsertion<DesignParameterRow> kLumaDesignInserted[] = {{kSequenceLength, kGrayLutRows}};
constexpr auto kMaxTriDesignRemoved = joined(kMultiBankBuffer, kBayerStage, kMediumOnly);
constexpr RowInsertion<DesignParameterRow> kMaxTriDesignInserted[] = {
    {"", kSingleWordRam},
    {kFpgaDna, kFullModeRows},
    {kPixelClockY, kFullRegionRows},
    {kImagePhase, kRgbWhiteBalanceRows},
};
constexpr auto kMaxMosaicDesignRemoved = joined(kMultiBankBuffer, kMediumOnly, kResortSelects);
constexpr RowInsertion<DesignParameterRow> kMaxMosaicDesignInserted[] = {
    {"", kSingleWordRam},
    {kTapCount, kFullSorterRows},
    {kFpgaDna, kFullModeRows},
    {kPixelClockY, kFullRegionRows},
};
constexpr auto kMaxLumaDesignRemoved = joined(kMaxMosaicDesignRemoved, kColourLuts, kBayerStage);
constexpr RowInsertion<DesignParameterRow> kMaxLumaDesignInserted[] = {
    {"", kSingleWordRam},
    {kTapCount, kFullSorterRows},
    {kSequenceLength, kGrayLutRows},
    {kFpgaDna, kFullModeRows},
    {kPixelClockY, kFullRegionRows},
};

// ---- Constants -----------------------------------------------------------------------------------

constexpr AppletConstants kMidMosaicConstants{
    .camera = {.pixelDepth = 12, .rightAlignedBits = 12, .modeCode = true, .outputMultiplexer = true},
    .lut = {.inBits = 12, .outBits = 12},
    .simulator = {.granularity = 4},
    .bayer = BayerPattern::FollowsRegion,
    .frameBuffer = {.wordsPerStep = 4},
    .sorter = {.form = calc::SorterForm::SixteenSelects}};
// Two pixels per simulator tick, a single-word buffer whose width bound steps by 2.
constexpr AppletConstants kMidTriConstants = [] {
    AppletConstants c = kMidMosaicConstants;
    c.simulator.granularity = 2;
    c.bayer = BayerPattern::None;
    c.frameBuffer = {.wordsPerStep = 1, .widthStep = 2};
    return c;
}();
constexpr AppletConstants kMidLumaConstants = [] {
    AppletConstants c = kMidMosaicConstants;
    c.lut.set = LookupTables::Set::Gray;
    c.bayer = BayerPattern::None;
    return c;
}();
// The Full designs: 10-bit processing with 1024-entry tables, one line at a time.
constexpr AppletConstants kMaxTriConstants = [] {
    AppletConstants c = kMidMosaicConstants;
    c.camera.pixelDepth = 10;
    c.lut = {.inBits = 10, .outBits = 10};
    c.bayer = BayerPattern::None;
    c.frameBuffer.wordsPerStep = 1;
    c.sorter.line = &calc::kRgbParallelResortSorter;
    return c;
}();
constexpr AppletConstants kMaxMosaicConstants = [] {
    AppletConstants c = kMaxTriConstants;
    c.simulator.granularity = 8;
    c.bayer = BayerPattern::FollowsRegion;
    c.sorter.line = &calc::kFullLineSorter;
    return c;
}();
constexpr AppletConstants kMaxLumaConstants = [] {
    AppletConstants c = kMaxMosaicConstants;
    c.lut.set = LookupTables::Set::Gray;
    c.bayer = BayerPattern::None;
    return c;
}();

// ---- Identities and Info ---------------------------------------------------------------------------

// numbers[0]: the answer of query 848; numbers[1]: that of query 4704 for port 0.
MemberIdentity identityOf(MemberIdentity identity, SingleAreaApplet applet) {
    identity.icon = appletIcon(applet);
    return identity;
}

constexpr const char* kCategory = "Snapforms:Area";


}  // namespace

std::span<const MemberDefinition<SingleAreaGroup>> memberDefinitions() {
    // The RGB members' white balance: red, blue, green, named after the RGB balancing. Built here,
    // on first use, from the reference rows.
    static const R rgbWhiteBalance[] = {
        withDescription(fg::kScalingfactorRed, "Red gain of the Rgb white balancing."),
        withDescription(fg::kScalingfactorBlue, "Blue gain of the Rgb white balancing."),
        withDescription(fg::kScalingfactorGreen, "Green gain of the Rgb white balancing."),
    };
    static const RowInsertion<R> midTriInserted[] = {{fg::kProcessingInvert, rgbWhiteBalance}};
    static const RowInsertion<R> maxTriInserted[] = {
        {fg::kCameraLinkPixelClockY, kPixelClockZ},
        {fg::kProcessingInvert, rgbWhiteBalance},
    };
    static const MemberDefinition<G> members[] = {
        {.identity = identityOf({"Cap_SoloMidFrameMosaic", "2.1.1.7", "2.1.1.7.20180718.094710", "1.7",
     "Advanced Snapforms with 12Bit image processing, high quality extended Bayer (HQe) demosaicing, white "
     "balancing and lookup table for one Camera Link MEDIUM configuration monochrome area scan camera with "
     "Bayer CFA and high resolution sensor.",
     kCategory, "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cl",
     "5b8e2c1d-3f47-4a96-b0d2-7e19c4a6f803", "c94f06a2-18b3-4d7e-9a5c-2f60e8b1d437",
     6851390, {}, {0, 10}}, SingleAreaApplet::kMidMosaic),
         .constants = kMidMosaicConstants},
        {.identity = identityOf({"Cap_SoloMidFrameTri", "2.1.1.7", "2.1.1.7.20180718.095232", "1.7",
     "Advanced Snapforms with 12Bit image processing per component, white balancing and lookup table for one "
     "Camera Link MEDIUM configuration RGB area scan camera with high resolution sensor.",
     kCategory, "class=standard,family=acquisition,type=single,sensortype=area,color=rgb,interface=cl",
     "0e7a93f4-6c21-4b58-8d3e-a41f27c905b6", "71d2b8e0-94fa-4c63-b217-5ea08c3d6f19",
     6013457, {}, {1, 10}}, SingleAreaApplet::kMidTri),
         .constants = kMidTriConstants,
         .rows = {kMidTriRemoved, midTriInserted, kMidTriPatches},
         .designRows = {kMidTriDesignRemoved, kMidTriDesignInserted},
         .treeOrder = kRgbWhiteBalanceOrder,
         .configOrder = kRgbWhiteBalanceOrder,
         .defaultOrder = kRgbWhiteBalanceOrder},
        {.identity = identityOf({"Cap_SoloMidFrameLuma", "2.1.1.7", "2.1.1.7.20180718.094952", "1.7",
     "Advanced Snapforms with 12Bit image processing and lookup table for one Camera Link MEDIUM configuration "
     "monochrome area scan camera with high resolution sensor.",
     kCategory, "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cl",
     "a3c5e716-2b9d-4f80-9e14-6d7b0f3a58c2", "3f18d9a7-c506-4e2b-81f4-b97a2e60d5c3",
     6275829, {}, {0, 9}}, SingleAreaApplet::kMidLuma),
         .constants = kMidLumaConstants,
         .rows = {kLumaRemoved, kLumaInserted, kMidLumaPatches},
         .designRows = {kMidLumaDesignRemoved, kLumaDesignInserted}},
        {.identity = identityOf({"Cap_SoloMaxFrameTri", "2.1.1.7", "2.1.1.7.20180718.093551", "1.7",
     "Advanced Snapforms with 8Bit image processing per component, white balancing and lookup table for one "
     "Camera Link FULL configuration RGB area scan camera with high resolution sensor.",
     kCategory, "class=standard,family=acquisition,type=single,sensortype=area,color=rgb,interface=cl",
     "d640b2e9-7f13-48c5-a0b6-19e8c57f2d34", "8b27f5c0-e3d9-4a16-b58f-0c4d91a7e26b",
     6532118, {}, {1, 10}}, SingleAreaApplet::kMaxTri),
         .constants = kMaxTriConstants,
         .rows = {kMaxTriRemoved, maxTriInserted, kMaxTriPatches},
         .designRows = {kMaxTriDesignRemoved, kMaxTriDesignInserted, kLineSorterSelectPatches},
         .treeOrder = kRgbWhiteBalanceOrder,
         .configOrder = kRgbWhiteBalanceOrder,
         .defaultOrder = kRgbWhiteBalanceOrder},
        {.identity = identityOf({"Cap_SoloMaxFrameMosaic", "2.1.1.7", "2.1.1.7.20180718.093040", "1.7",
     "Advanced Snapforms with 10Bit image processing, high quality extended Bayer (HQe) demosaicing, white "
     "balancing and lookup table for one Camera Link FULL configuration monochrome area scan camera with "
     "Bayer CFA and high resolution sensor.",
     kCategory, "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cl",
     "2c9f41d8-b065-4e73-9f2a-e5183d7c60b9", "e45a0c96-8d27-41bf-a3e0-6f92b1c84d57",
     7209344, {}, {0, 10}}, SingleAreaApplet::kMaxMosaic),
         .constants = kMaxMosaicConstants,
         .rows = {kMaxMosaicRemoved, kMaxMosaicInserted, kMaxMosaicPatches},
         .designRows = {kMaxMosaicDesignRemoved, kMaxMosaicDesignInserted, kLineSorterPatches}},
        {.identity = identityOf({"Cap_SoloMaxFrameLuma", "2.1.1.8", "2.1.1.8.20180718.093317", "1.8",
     "Advanced Snapforms with 10Bit image processing and lookup table for one Camera Link FULL configuration "
     "monochrome area scan camera with high resolution sensor.",
     kCategory, "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cl",
     "7f03e8b5-41c6-4d9a-8e27-b3a05f6c19d8", "19c6a4f2-0b7e-4853-9d61-c8e2f53a07b4",
     6691053, {}, {0, 9}}, SingleAreaApplet::kMaxLuma),
         .constants = kMaxLumaConstants,
         .rows = {kMaxLumaRemoved, kMaxLumaInserted, kMaxLumaPatches},
         .designRows = {kMaxLumaDesignRemoved, kMaxLumaDesignInserted, kLineSorterPatches}},
    };
    return members;
}

// The one camera port's answers; the icon and the .gdx number as the dual groups give them.
std::span<const InfoQueryRow> SingleAreaGroup::infoQueries() {
    return kTwoPortInfoQueries<TwoPortInfoAnswers{InfoAnswer::Icon, 1, SingleAreaGroup::kGdxFileKey, 1}>;
}

const Member<SingleAreaGroup>& memberOf(SingleAreaApplet applet) {
    return GroupMembers<SingleAreaGroup>::get()[indexOf(applet)];
}

}  // namespace orvo::models::single_area
