// The members of the single-line group. A member is its identity (Info texts and numbers) and its
// profile: what it has. The rules below, written once, derive from a profile every edit of the
// reference's tables (rows and design rows left out, inserted or changed), the applet's constants
// and its icon. Cap_SoloMaxStripMosaic_RG_GB is the reference: its rows stand as written, and its
// profile derives no edit that changes them.

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

#include "models/common/calc/BayerPhase.h"
#include "models/common/calc/ImageTrigger.h"
#include "models/common/calc/OutputFormat.h"
#include "models/common/calc/SignalRouting.h"
#include "models/common/calc/SingleAreaOutputFormats.h"
#include "models/common/calc/SingleCameraTypes.h"
#include "models/common/calc/TapGeometrySorter.h"
#include "models/common/catalogue/Bind.h"
#include "models/common/engine/Adapters.h"
#include "models/common/engine/AppletIcon.h"
#include "models/common/engine/MemberEdits.h"
#include "models/common/forms/AreaRegionForm.h"
#include "models/common/forms/CameraForm.h"
#include "models/common/forms/ColourForm.h"
#include "models/common/forms/LineBayerForm.h"
#include "models/common/forms/LineProfile.h"
#include "models/common/forms/LineRows.h"
#include "models/common/forms/LineSorterForm.h"
#include "models/common/forms/LutForm.h"
#include "models/common/forms/StandardSlots.h"
#include "models/single_line/SingleLineApplet.h"
#include "models/single_line/SingleLineGroup.h"
#include "models/single_line/SingleLineProfile.h"
#include "models/single_line/SingleLineSlots.h"

namespace orvo::models::single_line {
namespace {

using G = SingleLineGroup;
using R = SingleLineRow;
using V = SingleLineValues;

using enum DesignAccess;
using enum DesignValueForm;

// ==== What a member has ===========================================================================
// Its profile (SingleLineProfile.h) and its identity.

struct Entry {
    MemberIdentity identity;
    Profile profile;
};

// ==== The rules ===================================================================================

// -- Rows and design rows the rules insert ---------------------------------------------------------

constexpr const char* kSequenceLength = "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth";
constexpr const char* kTapMirror = "Device1_Process0_Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field";
constexpr const char* kLastSelect = "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value";
constexpr const char* kFillLevel = "Device1_Process0_Buffer_0_DRAM_A_0_FillLevel";
constexpr const char* kFpgaDna = "Device1_Process0_BoardStatus_FpgaDNA";
constexpr const char* kGreenCoefficient = "Device1_Process0_WhiteBalance_White_GreenCoefficient";

const DesignParameterRow kMediumMode[] = {
    {"Device1_Process0_Camera_MediumMode", kWrite, kUInt32, slot(CameraSlot::Mode), 0},
};

const R kGrayLut[] = {
    line_rows::row<G>(fg::kLutValue),
};
const DesignParameterRow kGrayLutContent[] = {
    {"Device1_Process0_LookupTable_LookupTable_LUTcontent", kWrite, kLut, slot(LutSlot::Gray), 0},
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

const DesignParameterRow kSixteenSelects[] = {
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
};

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
const DesignParameterRow kDynamicShift[] = {
    {"Device1_Process0_OutputFormat_DynamicShift_Shift_Value", kWrite, kUInt32, slot(FormatSlot::DynamicShift), 0},
};
const DesignParameterRow kFormatSource[] = {
    {"Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", kWrite, kUInt32, slot(FormatSlot::SelectSource), 0},
};

// A design without a Bayer stage takes single lines: any height and Y offset, images and the
// simulator's parts from one line.
constexpr line_profile::Along kSingleLines{.minHeight = 1, .maxHeight = 16777215, .step = 1, .yOffsetShown = 16777215};

// -- From a profile to the member's edits ----------------------------------------------------------

// A Medium camera has no third pixel clock, and the design switches it to Medium mode in place of
// Full mode.
void takeLink(const Profile& p, MemberEdits<G>& m) {
    if (p.link != CameraLink::Medium) return;
    m.remove({fg::kCameraLinkPixelClockZ});
    m.removeDesignSlots({slot(CameraSlot::Mode), slot(LineSlot::PixelClockZ)});
    m.insertDesignRows(kFpgaDna, kMediumMode);
}

// The reference's Bayer stage (RG/GB, its phase following the region) and its fast-path select
// are an RG/GB design's only. An RB/GG design takes its pattern as line-pair switches instead,
// from its own patterns. A design without a Bayer stage has no pattern and no sampling rate, and
// takes single lines; a gray one has no white balance either and one gray table in place of the
// three colour tables.
void takeColour(const Profile& p, MemberEdits<G>& m) {
    if (p.colour != Colour::BayerRgGb) {
        m.removeDesignSlots({slot(LineBayerSlot::EnhancedDemosaicMode), slot(BayerSlot::ConverterPhase),
                             slot(BayerSlot::WhitePhase), slot(LineBayerSlot::SamplingSelect)});
    }
    if (p.colour == Colour::BayerRbGg) {
        m.change(fg::kBayerinit, [](R& r) {
            r.check = list(calc::kLinePairBayerPatternRows);
            r.byDefault = byDefault(11);   // a blue/red line followed by a green one
        });
        m.insertDesignRows(kSequenceLength, kLinePairBayer);
        m.insertDesignRows(kGreenCoefficient, kSelectFast);
    }
    if (!bayer(p.colour)) {
        m.remove({fg::kBayerinit, fg::kSamplingRate});
        line_profile::takeAlong(m, kSingleLines);
    }
    if (p.colour == Colour::Gray) {
        m.remove({fg::kScalingfactorRed, fg::kScalingfactorBlue, fg::kScalingfactorGreen, fg::kLutValueRed,
                      fg::kLutValueGreen, fg::kLutValueBlue});
        m.insert(fg::kLutOutBits, kGrayLut);
        m.removeDesignSlots({slot(LutSlot::Red), slot(LutSlot::Green), slot(LutSlot::Blue), slot(BayerSlot::RedCoefficient),
                             slot(BayerSlot::BlueCoefficient), slot(BayerSlot::GreenCoefficient)});
        m.insertDesignRows(kSequenceLength, kGrayLutContent);
    }
}

// Every single-line design sorts its taps, with the reference's full sorter or a parallel resort;
// a profile without a sorter, or with another form of one, has no design rows here and is refused.
const calc::LineSorterConstants& sorterOf(const Profile& p) {
    if (p.sorter == nullptr) throw std::logic_error("single-line rules: no design rows without a sorter");
    switch (p.sorter->form) {
    case calc::LineSorterForm::Full:
    case calc::LineSorterForm::ParallelResort: return *p.sorter;
    case calc::LineSorterForm::FourSelectsRgb: break;
    }
    throw std::logic_error("single-line rules: no design rows for that sorter");
}

// The tap geometry offers what the sorter sorts. The reference's full sorter has the 4X2E switch
// and the dummy taps; a parallel-resort sorter has sixteen selects in place of the switch, and the
// dummy taps only where it writes them.
void takeSorter(const Profile& p, MemberEdits<G>& m) {
    const calc::LineSorterConstants& sorter = sorterOf(p);
    line_profile::offerSorterGeometries(m, sorter);
    if (sorter.form != calc::LineSorterForm::ParallelResort) return;
    m.removeDesignSlots({lineSorterSlot(calc::LineSorterParam::Enable4X2E)});
    if (!sorter.writesDummyTaps) m.removeDesignSlots({lineSorterSlot(calc::LineSorterParam::DummyTaps)});
    m.insertDesignRows(kTapMirror, kSixteenSelects);
}

// A design that chooses its format through an output multiplexer aligns the output too: bit
// alignment after the format, the custom shift after the pixel depth, the design's shift after
// the sorter, its format select after the fill level.
void takeOutputFormats(const Profile& p, MemberEdits<G>& m) {
    const OutputFormats& formats = p.multiplexedFormats;
    if (formats.offered.empty()) return;
    m.change(fg::kFormat, [&](R& r) {
        r.check = list(formats.offered);
        r.byDefault = byDefault(formats.byDefault);
    });
    m.insert(fg::kFormat, kBitAlignment);
    m.insert(fg::kPixeldepth, kCustomBitShift);
    m.insertDesignRows(sorterOf(p).form == calc::LineSorterForm::ParallelResort ? kLastSelect : kTapMirror, kDynamicShift);
    m.insertDesignRows(kFillLevel, kFormatSource);
}

void takeStart(const StartWidths& start, MemberEdits<G>& m) {
    if (start.line != 0) {
        for (const std::int32_t id : {fg::kSensorwidth, fg::kWidth}) {
            m.change(id, [&](R& r) { r.byDefault = byDefault(start.line); });
        }
    }
    if (start.simulator != 0) m.change(fg::kCamerasimulatorWidth, [&](R& r) { r.initially = byDefault(start.simulator); });
}

// What every single-line design shares: the camera type goes to the design as a mode code, the
// camera's FVAL is not passed on, the longest image gate stops one line short of 24 bits, and the
// outputs route camera 0's signals only. A Bayer design gates line pairs while it samples single;
// the RB/GG design keeps both lines of a pair in its buffer.
AppletConstants constantsOf(const Profile& p) {
    const bool multiplexed = !p.multiplexedFormats.offered.empty();
    const bool linePairPattern = p.colour == Colour::BayerRbGg;
    return {
        .camera = {.pixelDepth = p.bits,
                   .rightAlignedBits = multiplexed ? static_cast<std::uint32_t>(p.bits) : 0,
                   .modeCode = true,
                   .outputMultiplexer = multiplexed},
        .lut = {.inBits = p.bits,
                .outBits = p.bits,
                .set = p.colour == Colour::Gray ? LookupTables::Set::Gray : LookupTables::Set::Colour},
        .simulator = {.granularity = p.simulatorGranularity},
        .bayer = linePairPattern ? BayerPattern::LinePairSwitches : BayerPattern::None,
        .frameBuffer = {.storesLinePairs = linePairPattern},
        .sorter = {.line = p.sorter},
        .gate = {.longest = calc::kLongestGateSingleCamera,
                 .counts = bayer(p.colour) ? GateCount::LinePairsWhileSingleRate : GateCount::Lines,
                 .cameraFval = false},
        .routing = {.signalSources = calc::kSingleCameraEventSourceRows},
    };
}

// The icon: a dark frame around the sensor's colour arrangement, Full members framed in blue,
// Medium ones in green. RG/GB Bayer: a 2 x 2 mosaic of red, green / green, blue; RB/GG Bayer: red
// and blue alternating on one line, green on the next; RGB: red, green and blue columns; gray: a
// ramp of eight gray columns. Link and colour alone would give two members alike in both (a Medium
// copy of a Full member where a Medium one of its colour exists, two Bayer members with other
// sorters) one icon: the first member of a link and colour shows the picture alone, and a later
// one also carries the fingerprint of its whole profile as light marks on the frame's bottom edge.
IconPattern iconOf(const Profile& p, std::span<const Entry> before) {
    static constexpr Rgba kRed{200, 30, 30}, kGreen{40, 170, 60}, kBlue{40, 70, 200};
    static constexpr Rgba kRgGb[] = {kRed, kGreen, kGreen, kBlue};
    static constexpr Rgba kRbGg[] = {kRed, kBlue, kGreen, kGreen};
    static constexpr Rgba kRgb[] = {kRed, kGreen, kBlue};
    static constexpr Rgba kGrayRamp[] = {{16, 16, 16},    {48, 48, 48},    {80, 80, 80},    {112, 112, 112},
                                         {144, 144, 144}, {176, 176, 176}, {208, 208, 208}, {240, 240, 240}};
    const Rgba frame = p.link == CameraLink::Full ? Rgba{20, 40, 90} : Rgba{20, 80, 40};
    IconPattern icon{frame, 2, kGrayRamp, 8, 4};
    switch (p.colour) {
    case Colour::BayerRgGb: icon = {frame, 2, kRgGb, 2, 4}; break;
    case Colour::BayerRbGg: icon = {frame, 2, kRbGg, 2, 4}; break;
    case Colour::Rgb: icon = {frame, 2, kRgb, 3, 10}; break;
    case Colour::Gray: break;
    }
    const auto samePicture = [&](const Entry& e) { return e.profile.link == p.link && e.profile.colour == p.colour; };
    if (std::any_of(before.begin(), before.end(), samePicture)) {
        const calc::LineSorterConstants& sorter = sorterOf(p);
        icon.bottomMarks = IconFingerprint()
                               .add(p.link).add(p.colour).add(p.bits)
                               .add(p.cameraTypes.offered).add(p.cameraTypes.byDefault)
                               .add(sorter.form).add(sorter.geometries).add(sorter.writesDummyTaps).add(sorter.doublesLine)
                               .add(p.across.minWidth).add(p.across.lineLimit).add(p.across.step)
                               .add(p.multiplexedFormats.offered).add(p.multiplexedFormats.byDefault)
                               .add(p.simulatorGranularity).add(p.start.line).add(p.start.simulator)
                               .value();
    }
    return icon;
}

// The member's edits, constants and icon; `before` holds the records the group lists before it.
MemberDefinition<G> derive(const MemberIdentity& identity, const Profile& p, std::span<const Entry> before,
                           MemberEdits<G>& m) {
    takeLink(p, m);
    takeColour(p, m);
    takeSorter(p, m);
    takeOutputFormats(p, m);
    if (p.across.lineLimit != 0) line_profile::takeAcross(m, p.across);
    line_profile::offerCameraTypes(m, p.cameraTypes);
    line_profile::gainUpToTableEntries(m, p.bits);
    takeStart(p.start, m);
    m.keep(drawAppletIcon(iconOf(p, before)));
    return m.definition(identity, constantsOf(p));
}

// ==== The members =================================================================================
// numbers[0]: the answer of query 848; numbers[1]: of 3328; numbers[2]: of 4704 for the port.

constexpr const char* kCategory = "Snapforms:Line";

constexpr Entry kMembers[] = {
    {{"Cap_SoloMaxStripMosaic_RG_GB", "2.1.0.3", "2.1.0.3.20180718.094015", "0.3", ".", kCategory,
      "class=standard,family=acquisition,type=single,sensortype=line,color=bayer,interface=cl-full",
      "9b301db7-b7ad-403b-b174-ba5699d93673", "f654f914-4671-4d63-bf35-5f1e2af2ef31", 6321457, {}, {0, 1, 8}},
     {.colour = Colour::BayerRgGb, .bits = 8, .sorter = &calc::kFullLineSorter, .simulatorGranularity = 8}},

    {{"Cap_SoloMaxStripMosaic_RB_GG", "2.1.2.1", "2.1.2.1.20180718.093830", "2.1",
      "Snapform with 8 bit image processing (per color component), white balance, and lookup table for one Camera "
      "Link FULL configuration Bayer line scan camera (red/blue and green lines).",
      kCategory, "class=standard,family=acquisition,type=single,sensortype=line,color=Bayer,interface=cl-full",
      "a938fd83-045f-489f-bd95-e60cb90c3e97", "64f02ebc-1db9-4d64-876e-2efa2faf973d", 6348209, {}, {0, 1, 8}},
     {.colour = Colour::BayerRbGg, .bits = 8, .cameraTypes = {calc::kFullEightBitCameraTypeRows},
      .sorter = &calc::kFullLineSorterDoubled, .across = {.minWidth = 32, .lineLimit = 16384, .step = 8},
      .simulatorGranularity = 8, .start = {.line = 8192, .simulator = 16384}}},

    {{"Cap_SoloMaxStripTri", "2.1.1.9", "2.1.1.9.20180718.094429", "1.9",
      "Advanced Snapforms with 10Bit image processing per component, white balancing and lookup table for one "
      "Camera Link FULL configuration RGB line scan camera.",
      kCategory, "class=standard,family=acquisition,type=single,sensortype=line,color=rgb,interface=cl",
      "ecd9b204-4605-4fa1-8ba2-5714658d953b", "56aa82df-bc89-40f7-bb68-ecf9de162694", 6502733, {}, {1, 0, 10}},
     {.colour = Colour::Rgb, .bits = 10, .cameraTypes = {calc::kFullRgbCameraTypeRows, 320},
      .sorter = &calc::kRgbParallelResortSorter, .across = {.minWidth = 8, .lineLimit = 32768, .step = 4},
      .multiplexedFormats = {calc::kFullColourOutputFormatRows, 2}, .simulatorGranularity = 4}},

    // Its description speaks of a Full camera and 8-bit processing: Info answers it as written.
    {{"Cap_SoloMidStripTri", "2.1.2.1", "2.1.2.1.20180718.095744", "2.1",
      "Advanced Snapforms with 8Bit image processing per component, white balancing and lookup table for one "
      "Camera Link FULL configuration RGB line scan camera.",
      kCategory, "class=standard,family=acquisition,type=single,sensortype=line,color=rgb,interface=cl",
      "c60b82fe-a06a-4fba-a2a5-fe312dc8adb0", "4871ac8f-24bb-4f8b-b35a-0d311d357ec3", 6127564, {}, {1, 0, 10}},
     {.link = CameraLink::Medium, .colour = Colour::Rgb, .bits = 12, .cameraTypes = {calc::kMediumRgbCameraTypeRows, 216},
      .sorter = &calc::kRgbParallelResortSorter, .across = {.minWidth = 8, .lineLimit = 32768, .step = 4},
      .multiplexedFormats = {calc::kColourOutputFormatRows, 2}, .simulatorGranularity = 2}},

    {{"Cap_SoloMidStripLuma", "2.1.3.0", "2.1.3.0.20180718.095510", "3.0",
      "Advanced Snapforms with up to 12Bit image processing and lookup table for one Camera Link Medium grayscale "
      "line scan cameras.",
      kCategory, "class=standard,family=acquisition,type=single,sensortype=line,color=gray,interface=cl",
      "dfe7bb3b-2aa5-491d-b4bd-8cb8a71cd9c0", "cd56c57d-f437-4eb0-94e3-c7aae16ec5fa", 5894021, {}, {0, 0, 9}},
     {.link = CameraLink::Medium, .colour = Colour::Gray, .bits = 12, .cameraTypes = {calc::kMediumCameraTypeRows, 208},
      .sorter = &calc::kGrayParallelResortSorter, .across = {.minWidth = 8, .lineLimit = 49136, .step = 8},
      .multiplexedFormats = {calc::kGrayOutputFormatRows, 3}, .simulatorGranularity = 4}},

    {{"Cap_SoloMaxStripLuma", "2.1.3.0", "2.1.3.0.20180718.094156", "3.0",
      "Advanced Snapforms with up to 10Bit image processing and lookup table for one Camera Link FULL grayscale "
      "line scan cameras.",
      kCategory, "class=standard,family=acquisition,type=single,sensortype=line,color=gray,interface=cl",
      "32f22432-dfef-420d-a602-d206a5010ca5", "9f3f40e3-15eb-4ac1-9e5d-e829192f8b01", 6015388, {}, {0, 0, 9}},
     {.colour = Colour::Gray, .bits = 10, .sorter = &calc::kFullLineSorter,
      .across = {.minWidth = 8, .lineLimit = 52416, .step = 8},
      .multiplexedFormats = {calc::kFullLineGrayOutputFormatRows, 3}, .simulatorGranularity = 8}},
};
static_assert(std::size(kMembers) == kSingleLineApplets.size(), "one member per handle of SingleLineApplet");

}  // namespace

std::span<const MemberDefinition<SingleLineGroup>> memberDefinitions() {
    static const DerivedMembers<G> members(
        referenceRows(), std::span<const Entry>(kMembers),
        [](const Entry& e, MemberEdits<G>& m) {
            return derive(e.identity, e.profile, std::span(kMembers).first(static_cast<std::size_t>(&e - kMembers)), m);
        },
        referenceDesignRows());
    return members.definitions();
}

const Profile& profileOf(SingleLineApplet applet) { return kMembers[indexOf(applet)].profile; }

MemberDefinition<SingleLineGroup> deriveAddedMember(const MemberIdentity& identity, const Profile& profile,
                                                    MemberEdits<SingleLineGroup>& edits) {
    return derive(identity, profile, kMembers, edits);
}

const Member<SingleLineGroup>& memberOf(SingleLineApplet applet) {
    return GroupMembers<SingleLineGroup>::get()[indexOf(applet)];
}

const char* appletName(SingleLineApplet applet) { return memberDefinitions()[indexOf(applet)].identity.name; }

std::span<const unsigned char> appletIcon(SingleLineApplet applet) {
    return memberDefinitions()[indexOf(applet)].identity.icon;
}

}  // namespace orvo::models::single_line
