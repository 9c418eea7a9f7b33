// The reference rows of the dual-line group (Cap_PairLiteStripLuma): one row per FG parameter in
// index order, each with everything the system knows of the parameter (FgRow.h), the orders the
// system fixes apart from the rows, the info categories and the updaters that follow a change.

#include <limits>

#include "models/common/catalogue/Bind.h"
#include "models/common/calc/CameraSimulatorCalc.h"
#include "models/common/calc/CommonEnumRows.h"
#include "models/common/calc/ImageTrigger.h"
#include "models/common/calc/LineTrigger.h"
#include "models/common/calc/LookupTableCalc.h"
#include "models/common/calc/OutputFormat.h"
#include "models/common/calc/RegionOfInterest.h"
#include "models/common/calc/SignalRouting.h"
#include "models/common/calc/TapGeometrySorter.h"
#include "models/common/engine/Adapters.h"
#include "models/common/forms/CameraForm.h"
#include "models/common/forms/ColourForm.h"
#include "models/common/forms/DebugForm.h"
#include "models/common/forms/ImageTriggerForm.h"
#include "models/common/forms/LineRegionForm.h"
#include "models/common/forms/LineRows.h"
#include "models/common/forms/LineTriggerForm.h"
#include "models/common/forms/LutForm.h"
#include "models/common/forms/ShaftEncoderForm.h"
#include "models/common/forms/SignalRoutingForm.h"
#include "models/common/forms/SimulatorForm.h"
#include "models/common/forms/StandardForm.h"
#include "models/common/forms/StandardSlots.h"
#include "models/dual_line/DualLineGroup.h"

namespace orvo::models::dual_line {
namespace {

using G = DualLineGroup;
using V = DualLineValues;

template <auto M, std::size_t I>
constexpr Shadow<V> element = elementOf<V, M, I>();

// Step of the processing gain's real range: the gap between 1.0 and the next larger double. For
// example, a gain of 1.0 and one of 1.0 + 2^-52 are one step apart.
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();   // 2^-52

// A line_rows::row<G>(id) entry takes the group's standard row for that parameter as it is. A
// bind<G> entry gives the parts the standard row lacks or that this group sets itself: the check
// (range with minimum, maximum and step, a real range, or a list), the shadow field, the setter,
// getter or read, the default, and the config-file treatment. The ranges fit one another. X offset
// stops at 49132 = 49140 - 8, so an offset plus the smallest width of 8 stays within the largest
// width. Y offset stops at 16777214 = 16777215 - 1, so there is room for the smallest height of 1.
// Width and X offset step by 4, and every other range here steps by 1.
constexpr DualLineRow kRows[] = {
    line_rows::row<G>(fg::kTimeout),
    line_rows::row<G>(fg::kAppletVersion),
    line_rows::row<G>(fg::kAppletRevision),
    line_rows::row<G>(fg::kAppletId),
    line_rows::row<G>(fg::kAppletBuildTime),
    line_rows::row<G>(fg::kGdxFile),
    line_rows::row<G>(fg::kDmastatus),
    line_rows::row<G>(fg::kCamstatus),
    line_rows::row<G>(fg::kCamstatusExtended),
    line_rows::row<G>(fg::kSystemmonitorFpgaTemperature),
    line_rows::row<G>(fg::kSystemmonitorFpgaVccInt),
    line_rows::row<G>(fg::kSystemmonitorFpgaVccAux),
    line_rows::row<G>(fg::kSystemmonitorFpgaVccBram),
    line_rows::row<G>(fg::kSystemmonitorCurrentLinkWidth),
    line_rows::row<G>(fg::kSystemmonitorCurrentLinkSpeed),
    line_rows::row<G>(fg::kSystemmonitorPcieLinkGen2Capable),
    line_rows::row<G>(fg::kSystemmonitorPcieLinkPartnerGen2Capable),
    line_rows::row<G>(fg::kSystemmonitorPcieTrainedPayloadSize),
    line_rows::row<G>(fg::kSystemmonitorExtensionConnectorPresent),
    line_rows::row<G>(fg::kAlternativeBoardDetection),
    line_rows::row<G>(fg::kSystemmonitorPoclStatePortA),
    line_rows::row<G>(fg::kSystemmonitorPoclStatePortB),
    line_rows::row<G>(fg::kSystemmonitorFpgaDna),
    line_rows::row<G>(fg::kTransferLen),
    line_rows::row<G>(fg::kNrOfProcesses),
    line_rows::row<G>(fg::kNrOfDmas),
    line_rows::row<G>(fg::kNrOfCams),
    line_rows::row<G>(fg::kDmaPort),
    line_rows::row<G>(fg::kCamPort),
    line_rows::row<G>(fg::kApcStopTimeout),
    bind<G>(fg::kCameraLinkCamtype, {
        .shadow = field<&V::cameraLinkCamType>,
        .set = named<&camera::set_FG_CAMERA_LINK_CAMTYPE<G>>,
        .byDefault = byDefault(108)}),
    line_rows::row<G>(fg::kUsedval),
    line_rows::row<G>(fg::kCameraLinkCoreReset),
    bind<G>(fg::kCameraLinkPixelClock, {.check = range(0, 85, 1), .read = read(slot(CameraSlot::PixelClock))}),
    line_rows::row<G>(fg::kDebugsource),
    line_rows::row<G>(fg::kDebugsourcename),
    line_rows::row<G>(fg::kDebuginenable),
    line_rows::row<G>(fg::kDebugfile),
    line_rows::row<G>(fg::kDebuginsert),
    line_rows::row<G>(fg::kDebugwritepixel),
    line_rows::row<G>(fg::kDebugwriteflag),
    line_rows::row<G>(fg::kDebugoutenable),
    bind<G>(fg::kDebugoutxpos, {.check = range(8, 49140, 1), .get = &debug::getOutputValue<G, debug::kXPosition>}),
    bind<G>(fg::kDebugoutypos, {.check = range(1, 16777215, 1), .get = &debug::getOutputValue<G, debug::kYPosition>}),
    line_rows::row<G>(fg::kDebugoutpixel),
    line_rows::row<G>(fg::kDebugready),
    line_rows::row<G>(fg::kDebugsaveconfig),
    bind<G>(fg::kTapgeometry, {
        .check = list(calc::kDualLineGraySorter.geometries),
        .shadow = field<&V::tapGeometry>,
        .set = named<&line_region::set_FG_TAPGEOMETRY<G>>,
        .byDefault = byDefault(0x01100000)}),
    bind<G>(fg::kSensorwidth, {
        .check = range(8, 49140, 1),
        .shadow = field<&V::sensorWidth>,
        .set = named<&line_region::set_FG_SENSORWIDTH<G>>,
        .byDefault = byDefault(1024)}),
    line_rows::row<G>(fg::kVantagepoint),
    bind<G>(fg::kWidth, {
        .check = range(8, 49140, 4),
        .shadow = field<&V::width>,
        .set = named<&line_region::set_FG_WIDTH<G>>,
        .byDefault = byDefault(1024)}),
    bind<G>(fg::kHeight, {
        .check = range(1, 16777215, 1),
        .shadow = field<&V::height>,
        .set = named<&line_region::set_FG_HEIGHT<G>>,
        .byDefault = byDefault(1024)}),
    bind<G>(fg::kXoffset, {
        .check = range(0, 49132, 4),
        .shadow = field<&V::xOffset>,
        .set = named<&line_region::set_FG_XOFFSET<G>>,
        .byDefault = byDefault(0)}),
    bind<G>(fg::kYoffset, {
        .check = range(0, 16777214, 1),
        .shadow = field<&V::yOffset>,
        .set = named<&line_region::set_FG_YOFFSET<G>>,
        .byDefault = byDefault(0)}),
    line_rows::row<G>(fg::kFilllevel),
    line_rows::row<G>(fg::kOverflow),
    bind<G>(fg::kFormat, {
        .check = list(calc::kGrayOutputFormatRows),
        .shadow = field<&V::format>,
        .set = named<&camera::set_FG_FORMAT<G>>,
        .byDefault = byDefault(3)}),
    bind<G>(fg::kBitalignment, {
        .shadow = field<&V::bitAlignment>,
        .set = named<&camera::set_FG_BITALIGNMENT<G>>,
        .byDefault = byDefault(1)}),
    line_rows::row<G>(fg::kPixeldepth),
    bind<G>(fg::kCustomBitShiftRight, {
        .check = range(0, 15, 1),
        .shadow = field<&V::customBitShiftRight>,
        .set = named<&camera::set_FG_CUSTOM_BIT_SHIFT_RIGHT<G>>,
        .byDefault = byDefault(0)}),
    line_rows::row<G>(fg::kCamerasimulatorEnable),
    line_rows::row<G>(fg::kCamerasimulatorWidth),
    line_rows::row<G>(fg::kCamerasimulatorLineGap),
    line_rows::row<G>(fg::kCamerasimulatorHeight),
    line_rows::row<G>(fg::kCamerasimulatorFrameGap),
    line_rows::row<G>(fg::kCamerasimulatorPattern),
    line_rows::row<G>(fg::kCamerasimulatorPatternOffset),
    line_rows::row<G>(fg::kCamerasimulatorRoll),
    line_rows::row<G>(fg::kCamerasimulatorSelectMode),
    line_rows::row<G>(fg::kCamerasimulatorPixelFrequency),
    line_rows::row<G>(fg::kCamerasimulatorLinerate),
    line_rows::row<G>(fg::kCamerasimulatorFramerate),
    line_rows::row<G>(fg::kCamerasimulatorTriggerMode),
    bind<G>(fg::kCamerasimulatorActive, {
        .check = range(1, calc::kSimulatorSequenceLength, 1),
        .get = &simulator::get_FG_CAMERASIMULATOR_ACTIVE<G>,
        .mcf = kSavedOnly}),
    bind<G>(fg::kCamerasimulatorPassive, {
        .check = range(1, calc::kSimulatorSequenceLength, 1),
        .get = &simulator::get_FG_CAMERASIMULATOR_PASSIVE<G>,
        .mcf = kSavedOnly}),
    line_rows::row<G>(fg::kImgSelectPeriod),
    line_rows::row<G>(fg::kImgSelect),
    bind<G>(fg::kLutEnable, {
        .shadow = field<&V::lutEnable>,
        .set = named<&lut::set_FG_LUT_ENABLE<G>>,
        .byDefault = byDefault(0)}),
    line_rows::row<G>(fg::kLutType),
    line_rows::row<G>(fg::kLutImplementationType),
    line_rows::row<G>(fg::kLutInBits),
    line_rows::row<G>(fg::kLutOutBits),
    line_rows::row<G>(fg::kLutValue),
    line_rows::row<G>(fg::kLutCustomFile),
    line_rows::row<G>(fg::kLutSaveFile),
    line_rows::row<G>(fg::kProcessingOffset),
    bind<G>(fg::kProcessingGain, {
        .check = realRange(0.0, 4096.0, kEpsilon),
        .shadow = field<&V::processingGain>,
        .set = named<&lut::set_FG_PROCESSING_GAIN<G>>,
        .initially = byDefault(1.0)}),
    line_rows::row<G>(fg::kProcessingGamma),
    line_rows::row<G>(fg::kProcessingInvert),
    line_rows::row<G>(fg::kLinetriggermode),
    line_rows::row<G>(fg::kExsyncon),
    line_rows::row<G>(fg::kLinetriggerinsrc),
    line_rows::row<G>(fg::kLinetriggerinpolarity),
    line_rows::row<G>(fg::kLinetriggerdebouncing),
    line_rows::row<G>(fg::kLineDownscale),
    line_rows::row<G>(fg::kLineDownscaleinit),
    line_rows::row<G>(fg::kShaftencoderon),
    line_rows::row<G>(fg::kShaftencodermode),
    line_rows::row<G>(fg::kShaftencoderinsrc),
    line_rows::row<G>(fg::kShaftencoderleading),
    line_rows::row<G>(fg::kShaftencoderCompensationEnable),
    line_rows::row<G>(fg::kShaftencoderCompensationCount),
    line_rows::row<G>(fg::kLineperiode),
    line_rows::row<G>(fg::kLineexposure),
    line_rows::row<G>(fg::kExsyncpolarity),
    line_rows::row<G>(fg::kLinetriggerdelay),
    line_rows::row<G>(fg::kImgtriggermode),
    line_rows::row<G>(fg::kImgtriggeron),
    line_rows::row<G>(fg::kFlashon),
    bind<G>(fg::kImgtriggerAsyncHeight, {
        .check = range(1, calc::kImageTriggerAsyncHeightMax, 1),
        .shadow = field<&V::imgTriggerAsyncHeight>,
        .set = named<&image_trigger::set_FG_IMGTRIGGER_ASYNC_HEIGHT<G>>,
        .byDefault = byDefault(1024)}),
    line_rows::row<G>(fg::kImgtriggerIsBusy),
    line_rows::row<G>(fg::kImgtriggerinsrc),
    line_rows::row<G>(fg::kImgtriggerinpolarity),
    line_rows::row<G>(fg::kImgtriggergatedelay),
    line_rows::row<G>(fg::kImgtriggerdebouncing),
    line_rows::row<G>(fg::kFlashPolarity),
    line_rows::row<G>(fg::kStrobepulsedelay),
    line_rows::row<G>(fg::kSendsoftwaretrigger),
    line_rows::row<G>(fg::kSetsoftwaretrigger),
    bind<G>(fg::kCc1Source, {
        .shadow = element<&V::ccSource, 0>,
        .set = named<&routing::setCcSource<G, 0>>,
        .byDefault = byDefault(2000, 2010)}),
    line_rows::row<G>(fg::kCc1Polarity),
    bind<G>(fg::kCc2Source, {
        .shadow = element<&V::ccSource, 1>,
        .set = named<&routing::setCcSource<G, 1>>,
        .byDefault = byDefault(5)}),
    line_rows::row<G>(fg::kCc2Polarity),
    bind<G>(fg::kCc3Source, {
        .shadow = element<&V::ccSource, 2>,
        .set = named<&routing::setCcSource<G, 2>>,
        .byDefault = byDefault(5)}),
    line_rows::row<G>(fg::kCc3Polarity),
    bind<G>(fg::kCc4Source, {
        .shadow = element<&V::ccSource, 3>,
        .set = named<&routing::setCcSource<G, 3>>,
        .byDefault = byDefault(5)}),
    line_rows::row<G>(fg::kCc4Polarity),
    bind<G>(fg::kTriggeroutGpo0Source, {
        .shadow = element<&V::outputSource, 0>,
        .set = named<&routing::setOutputSource<G, 0>>,
        .get = &routing::getOutputSource<G, 0>,
        .byDefault = byDefault(2002)}),
    line_rows::row<G>(fg::kTriggeroutGpo0Polarity),
    bind<G>(fg::kTriggeroutGpo1Source, {
        .shadow = element<&V::outputSource, 1>,
        .set = named<&routing::setOutputSource<G, 1>>,
        .get = &routing::getOutputSource<G, 1>,
        .byDefault = byDefault(2001)}),
    line_rows::row<G>(fg::kTriggeroutGpo1Polarity),
    bind<G>(fg::kTriggeroutGpo2Source, {
        .shadow = element<&V::outputSource, 2>,
        .set = named<&routing::setOutputSource<G, 2>>,
        .get = &routing::getOutputSource<G, 2>,
        .byDefault = byDefault(2000)}),
    line_rows::row<G>(fg::kTriggeroutGpo2Polarity),
    bind<G>(fg::kTriggeroutGpo3Source, {
        .shadow = element<&V::outputSource, 3>,
        .set = named<&routing::setOutputSource<G, 3>>,
        .get = &routing::getOutputSource<G, 3>,
        .byDefault = byDefault(5)}),
    line_rows::row<G>(fg::kTriggeroutGpo3Polarity),
    bind<G>(fg::kTriggeroutGpo4Source, {
        .shadow = element<&V::outputSource, 4>,
        .set = named<&routing::setOutputSource<G, 4>>,
        .get = &routing::getOutputSource<G, 4>,
        .byDefault = byDefault(2012)}),
    line_rows::row<G>(fg::kTriggeroutGpo4Polarity),
    bind<G>(fg::kTriggeroutGpo5Source, {
        .shadow = element<&V::outputSource, 5>,
        .set = named<&routing::setOutputSource<G, 5>>,
        .get = &routing::getOutputSource<G, 5>,
        .byDefault = byDefault(2011)}),
    line_rows::row<G>(fg::kTriggeroutGpo5Polarity),
    bind<G>(fg::kTriggeroutGpo6Source, {
        .shadow = element<&V::outputSource, 6>,
        .set = named<&routing::setOutputSource<G, 6>>,
        .get = &routing::getOutputSource<G, 6>,
        .byDefault = byDefault(2010)}),
    line_rows::row<G>(fg::kTriggeroutGpo6Polarity),
    bind<G>(fg::kTriggeroutGpo7Source, {
        .shadow = element<&V::outputSource, 7>,
        .set = named<&routing::setOutputSource<G, 7>>,
        .get = &routing::getOutputSource<G, 7>,
        .byDefault = byDefault(5)}),
    line_rows::row<G>(fg::kTriggeroutGpo7Polarity),
    bind<G>(fg::kTriggeroutFrontGpo0Source, {
        .shadow = element<&V::outputSource, 8>,
        .set = named<&routing::setOutputSource<G, 8>>,
        .get = &routing::getOutputSource<G, 8>,
        .byDefault = byDefault(2002)}),
    line_rows::row<G>(fg::kTriggeroutFrontGpo0Polarity),
    bind<G>(fg::kTriggeroutFrontGpo1Source, {
        .shadow = element<&V::outputSource, 9>,
        .set = named<&routing::setOutputSource<G, 9>>,
        .get = &routing::getOutputSource<G, 9>,
        .byDefault = byDefault(2001)}),
    line_rows::row<G>(fg::kTriggeroutFrontGpo1Polarity),
    line_rows::row<G>(fg::kDigioOutput),
    line_rows::row<G>(fg::kDigioInput),
    bind<G>(fg::kSignalAnalyzer0Source, {
        .shadow = element<&V::outputSource, 10>,
        .set = named<&routing::setOutputSource<G, 10>>,
        .get = &routing::getOutputSource<G, 10>,
        .byDefault = byDefault(2000)}),
    line_rows::row<G>(fg::kSignalAnalyzer0Polarity),
    line_rows::row<G>(fg::kSignalAnalyzer0PeriodCurrent),
    line_rows::row<G>(fg::kSignalAnalyzer0PeriodMax),
    line_rows::row<G>(fg::kSignalAnalyzer0PeriodMin),
    line_rows::row<G>(fg::kSignalAnalyzer0PulseCount),
    bind<G>(fg::kSignalAnalyzer1Source, {
        .shadow = element<&V::outputSource, 11>,
        .set = named<&routing::setOutputSource<G, 11>>,
        .get = &routing::getOutputSource<G, 11>,
        .byDefault = byDefault(2100)}),
    line_rows::row<G>(fg::kSignalAnalyzer1Polarity),
    line_rows::row<G>(fg::kSignalAnalyzer1PeriodCurrent),
    line_rows::row<G>(fg::kSignalAnalyzer1PeriodMax),
    line_rows::row<G>(fg::kSignalAnalyzer1PeriodMin),
    line_rows::row<G>(fg::kSignalAnalyzer1PulseCount),
    line_rows::row<G>(fg::kSignalAnalyzerPulseCountDifference),
    line_rows::row<G>(fg::kSignalAnalyzerClear),
    line_rows::row<G>(fg::kCcsel0),
    line_rows::row<G>(fg::kCcsel1),
    line_rows::row<G>(fg::kCcsel2),
    line_rows::row<G>(fg::kCcsel3),
    bind<G>(fg::kCustomSignalEvent0Source, {
        .shadow = element<&V::outputSource, 12>,
        .set = named<&routing::setOutputSource<G, 12>>,
        .get = &routing::getOutputSource<G, 12>,
        .byDefault = byDefault(2000)}),
    line_rows::row<G>(fg::kCustomSignalEvent0Polarity),
    bind<G>(fg::kCustomSignalEvent1Source, {
        .shadow = element<&V::outputSource, 13>,
        .set = named<&routing::setOutputSource<G, 13>>,
        .get = &routing::getOutputSource<G, 13>,
        .byDefault = byDefault(2002)}),
    line_rows::row<G>(fg::kCustomSignalEvent1Polarity),
};
// Guards the row count: adding or dropping a parameter means changing this number. The new row
// must also go at its index position, since the rows are kept in index order.
static_assert(std::size(kRows) == 171);

// The order in which the info tree creates its nodes (each category with its first node, a
// sub-category before the nodes of its parent). The members' own ids stand where they go; a member
// skips the ids it has no row for.
constexpr std::int32_t kTreeOrder[] = {
    // Camera Link, Tap Geometry, ROI
    fg::kCameraLinkCamtype, fg::kUsedval, fg::kCameraLinkCoreReset, fg::kCameraLinkPixelClock,
    fg::kTapgeometry, fg::kSensorwidth, fg::kVantagepoint, fg::kWidth, fg::kHeight, fg::kXoffset,
    fg::kYoffset,
    // Digital I/O: GPO, GPI, Event Source
    fg::kTriggeroutGpo0Source, fg::kTriggeroutGpo0Polarity, fg::kTriggeroutGpo1Source,
    fg::kTriggeroutGpo1Polarity, fg::kTriggeroutGpo2Source, fg::kTriggeroutGpo2Polarity,
    fg::kTriggeroutGpo3Source, fg::kTriggeroutGpo3Polarity, fg::kTriggeroutGpo4Source,
    fg::kTriggeroutGpo4Polarity, fg::kTriggeroutGpo5Source, fg::kTriggeroutGpo5Polarity,
    fg::kTriggeroutGpo6Source, fg::kTriggeroutGpo6Polarity,
    fg::kTriggeroutGpo7Source, fg::kTriggeroutGpo7Polarity, fg::kTriggeroutFrontGpo0Source,
    fg::kTriggeroutFrontGpo0Polarity, fg::kTriggeroutFrontGpo1Source, fg::kTriggeroutFrontGpo1Polarity,
    fg::kDigioOutput, fg::kDigioInput, fg::kCustomSignalEvent0Source, fg::kCustomSignalEvent0Polarity,
    fg::kCustomSignalEvent1Source, fg::kCustomSignalEvent1Polarity,
    // CC Signal Mapping
    fg::kCc1Source, fg::kCc1Polarity, fg::kCc2Source, fg::kCc2Polarity, fg::kCc3Source, fg::kCc3Polarity,
    fg::kCc4Source, fg::kCc4Polarity,
    // Line Trigger / ExSync: Line Trigger Input (Downscale first), Shaft Encoder, ExSync Output
    fg::kLineDownscale, fg::kLineDownscaleinit, fg::kLinetriggerinsrc, fg::kLinetriggerinpolarity,
    fg::kLinetriggerdebouncing, fg::kShaftencoderon, fg::kShaftencodermode, fg::kShaftencoderinsrc,
    fg::kShaftencoderleading, fg::kShaftencoderCompensationEnable, fg::kShaftencoderCompensationCount,
    fg::kLineperiode, fg::kLineexposure, fg::kExsyncpolarity, fg::kLinetriggerdelay, fg::kLinetriggermode,
    fg::kExsyncon,
    // Image Trigger / Flash: Image Trigger Input (Flash and Software Trigger first)
    fg::kFlashPolarity, fg::kSendsoftwaretrigger, fg::kSetsoftwaretrigger, fg::kImgtriggerinsrc,
    fg::kImgtriggerinpolarity, fg::kImgtriggergatedelay, fg::kImgtriggerdebouncing, fg::kStrobepulsedelay,
    fg::kImgtriggermode, fg::kImgtriggeron, fg::kFlashon, fg::kImgtriggerAsyncHeight, fg::kImgtriggerIsBusy,
    // Signal Analyzer
    fg::kSignalAnalyzer0Source, fg::kSignalAnalyzer0Polarity, fg::kSignalAnalyzer0PeriodCurrent,
    fg::kSignalAnalyzer0PeriodMax, fg::kSignalAnalyzer0PeriodMin, fg::kSignalAnalyzer0PulseCount,
    fg::kSignalAnalyzer1Source, fg::kSignalAnalyzer1Polarity, fg::kSignalAnalyzer1PeriodCurrent,
    fg::kSignalAnalyzer1PeriodMax, fg::kSignalAnalyzer1PeriodMin, fg::kSignalAnalyzer1PulseCount,
    fg::kSignalAnalyzerPulseCountDifference, fg::kSignalAnalyzerClear,
    // Overflow, Image Selector, White Balance, Color Interpolation
    fg::kFilllevel, fg::kOverflow, fg::kImgSelectPeriod, fg::kImgSelect, fg::kScalingfactorRed,
    fg::kScalingfactorBlue, fg::kScalingfactorGreen, fg::kBayerinit,
    // Lookup Table (Applet Properties first), Processing, Output Format
    fg::kLutImplementationType, fg::kLutInBits, fg::kLutOutBits, fg::kLutEnable, fg::kLutType, fg::kLutValue,
    fg::kLutValueRed, fg::kLutValueGreen, fg::kLutValueBlue, fg::kLutCustomFile, fg::kLutSaveFile,
    fg::kProcessingOffset, fg::kProcessingGain, fg::kProcessingGamma,
    fg::kProcessingInvert, fg::kFormat, fg::kBitalignment, fg::kPixeldepth, fg::kCustomBitShiftRight,
    // Camera Simulator
    fg::kCamerasimulatorEnable, fg::kCamerasimulatorWidth, fg::kCamerasimulatorLineGap,
    fg::kCamerasimulatorHeight, fg::kCamerasimulatorFrameGap, fg::kCamerasimulatorPattern,
    fg::kCamerasimulatorPatternOffset, fg::kCamerasimulatorRoll, fg::kCamerasimulatorSelectMode,
    fg::kCamerasimulatorPixelFrequency, fg::kCamerasimulatorLinerate, fg::kCamerasimulatorFramerate,
    fg::kCamerasimulatorTriggerMode, fg::kCamerasimulatorActive,
    fg::kCamerasimulatorPassive,
    // Miscellaneous: Debug (Input and Output first)
    fg::kDebuginenable, fg::kDebugfile, fg::kDebuginsert, fg::kDebugwritepixel, fg::kDebugwriteflag,
    fg::kDebugready, fg::kDebugoutenable, fg::kDebugoutxpos, fg::kDebugoutypos, fg::kDebugoutpixel,
    fg::kDebugsource, fg::kDebugsourcename, fg::kDebugsaveconfig, fg::kTimeout,
    fg::kAppletVersion, fg::kAppletRevision, fg::kAppletId, fg::kAppletBuildTime, fg::kGdxFile,
    fg::kDmastatus, fg::kCamstatus, fg::kCamstatusExtended, fg::kSystemmonitorFpgaTemperature,
    fg::kSystemmonitorFpgaVccInt, fg::kSystemmonitorFpgaVccAux, fg::kSystemmonitorFpgaVccBram,
    fg::kSystemmonitorCurrentLinkWidth, fg::kSystemmonitorCurrentLinkSpeed,
    fg::kSystemmonitorPcieLinkGen2Capable,
    fg::kSystemmonitorPcieLinkPartnerGen2Capable, fg::kSystemmonitorPcieTrainedPayloadSize,
    fg::kSystemmonitorExtensionConnectorPresent, fg::kAlternativeBoardDetection,
    fg::kSystemmonitorPoclStatePortA, fg::kSystemmonitorPoclStatePortB, fg::kSystemmonitorFpgaDna,
    // Legacy Parameter
    fg::kCcsel0, fg::kCcsel1, fg::kCcsel2, fg::kCcsel3,
};

// The order of the keys of a port's .mcf section.
constexpr std::int32_t kConfigOrder[] = {
    fg::kTimeout, fg::kCameraLinkCamtype, fg::kUsedval, fg::kDebugsource, fg::kDebuginenable, fg::kDebugfile,
    fg::kDebugoutenable, fg::kTapgeometry, fg::kSensorwidth, fg::kVantagepoint, fg::kWidth, fg::kHeight,
    fg::kXoffset, fg::kYoffset, fg::kFormat, fg::kBitalignment, fg::kCustomBitShiftRight,
    fg::kCamerasimulatorEnable, fg::kCamerasimulatorWidth, fg::kCamerasimulatorLineGap,
    fg::kCamerasimulatorHeight, fg::kCamerasimulatorFrameGap, fg::kCamerasimulatorPattern,
    fg::kCamerasimulatorPatternOffset, fg::kCamerasimulatorRoll, fg::kCamerasimulatorSelectMode,
    fg::kCamerasimulatorPixelFrequency, fg::kCamerasimulatorLinerate, fg::kCamerasimulatorFramerate,
    fg::kCamerasimulatorTriggerMode, fg::kCamerasimulatorActive, fg::kCamerasimulatorPassive,
    fg::kImgSelectPeriod, fg::kImgSelect, fg::kScalingfactorRed, fg::kScalingfactorBlue,
    fg::kScalingfactorGreen, fg::kBayerinit, fg::kLutEnable, fg::kLutType, fg::kLutCustomFile,
    fg::kProcessingOffset, fg::kProcessingGain, fg::kProcessingGamma, fg::kProcessingInvert,
    fg::kLinetriggermode, fg::kExsyncon, fg::kLinetriggerinsrc, fg::kLinetriggerinpolarity,
    fg::kLinetriggerdebouncing, fg::kLineDownscale, fg::kLineDownscaleinit, fg::kShaftencoderon,
    fg::kShaftencodermode, fg::kShaftencoderinsrc, fg::kShaftencoderleading,
    fg::kShaftencoderCompensationEnable, fg::kShaftencoderCompensationCount, fg::kLineperiode,
    fg::kLineexposure, fg::kExsyncpolarity, fg::kLinetriggerdelay, fg::kImgtriggermode, fg::kImgtriggeron,
    fg::kFlashon, fg::kImgtriggerAsyncHeight, fg::kImgtriggerinsrc, fg::kImgtriggerinpolarity,
    fg::kImgtriggergatedelay, fg::kImgtriggerdebouncing, fg::kFlashPolarity, fg::kStrobepulsedelay,
    fg::kSetsoftwaretrigger, fg::kCc1Source, fg::kCc1Polarity, fg::kCc2Source, fg::kCc2Polarity,
    fg::kCc3Source, fg::kCc3Polarity, fg::kCc4Source, fg::kCc4Polarity, fg::kTriggeroutGpo0Source,
    fg::kTriggeroutGpo0Polarity, fg::kTriggeroutGpo1Source, fg::kTriggeroutGpo1Polarity,
    fg::kTriggeroutGpo2Source, fg::kTriggeroutGpo2Polarity, fg::kTriggeroutGpo3Source,
    fg::kTriggeroutGpo3Polarity, fg::kTriggeroutGpo4Source, fg::kTriggeroutGpo4Polarity,
    fg::kTriggeroutGpo5Source, fg::kTriggeroutGpo5Polarity, fg::kTriggeroutGpo6Source,
    fg::kTriggeroutGpo6Polarity, fg::kTriggeroutGpo7Source, fg::kTriggeroutGpo7Polarity,
    fg::kTriggeroutFrontGpo0Source, fg::kTriggeroutFrontGpo0Polarity, fg::kTriggeroutFrontGpo1Source,
    fg::kTriggeroutFrontGpo1Polarity, fg::kDigioOutput, fg::kDigioInput, fg::kSignalAnalyzer0Source,
    fg::kSignalAnalyzer0Polarity, fg::kSignalAnalyzer0PeriodCurrent, fg::kSignalAnalyzer0PeriodMax,
    fg::kSignalAnalyzer0PeriodMin, fg::kSignalAnalyzer0PulseCount, fg::kSignalAnalyzer1Source,
    fg::kSignalAnalyzer1Polarity, fg::kSignalAnalyzer1PeriodCurrent, fg::kSignalAnalyzer1PeriodMax,
    fg::kSignalAnalyzer1PeriodMin, fg::kSignalAnalyzer1PulseCount, fg::kSignalAnalyzerPulseCountDifference,
    fg::kSignalAnalyzerClear, fg::kCcsel0, fg::kCcsel1, fg::kCcsel2, fg::kCcsel3,
    fg::kCustomSignalEvent0Source, fg::kCustomSignalEvent0Polarity, fg::kCustomSignalEvent1Source,
    fg::kCustomSignalEvent1Polarity,
};

// The order the defaults are applied in: the camera type before the geometry and the region, the
// width before the X offset, the format before its alignment and shift, the image-selector period
// before the selector, the encoder switched off before its mode is stored, the line period before
// exposure and delay, the image trigger mode before its asynchronous height.
constexpr std::int32_t kDefaultOrder[] = {
    fg::kTimeout, fg::kCameraLinkCamtype, fg::kUsedval, fg::kDebugfile, fg::kTapgeometry, fg::kSensorwidth,
    fg::kVantagepoint, fg::kWidth, fg::kHeight, fg::kXoffset, fg::kYoffset, fg::kFormat, fg::kBitalignment,
    fg::kCustomBitShiftRight, fg::kCamerasimulatorEnable, fg::kCamerasimulatorPattern,
    fg::kCamerasimulatorPatternOffset, fg::kCamerasimulatorRoll, fg::kCamerasimulatorSelectMode,
    fg::kCamerasimulatorTriggerMode, fg::kImgSelectPeriod, fg::kImgSelect, fg::kLutEnable,
    fg::kScalingfactorRed, fg::kScalingfactorBlue, fg::kScalingfactorGreen, fg::kBayerinit, fg::kLutType,
    fg::kLinetriggermode, fg::kExsyncon, fg::kLinetriggerinsrc, fg::kLinetriggerinpolarity,
    fg::kLinetriggerdebouncing, fg::kLineDownscale, fg::kLineDownscaleinit, fg::kShaftencoderon,
    fg::kShaftencodermode, fg::kShaftencoderinsrc, fg::kShaftencoderleading,
    fg::kShaftencoderCompensationEnable, fg::kShaftencoderCompensationCount, fg::kLineperiode,
    fg::kLineexposure, fg::kExsyncpolarity, fg::kLinetriggerdelay, fg::kImgtriggermode, fg::kImgtriggeron,
    fg::kFlashon, fg::kImgtriggerAsyncHeight, fg::kImgtriggerinsrc, fg::kImgtriggerinpolarity,
    fg::kImgtriggergatedelay, fg::kImgtriggerdebouncing, fg::kFlashPolarity, fg::kStrobepulsedelay,
    fg::kSetsoftwaretrigger, fg::kCc1Source, fg::kCc1Polarity, fg::kCc2Source, fg::kCc2Polarity,
    fg::kCc3Source, fg::kCc3Polarity, fg::kCc4Source, fg::kCc4Polarity, fg::kTriggeroutGpo0Source,
    fg::kTriggeroutGpo0Polarity, fg::kTriggeroutGpo1Source, fg::kTriggeroutGpo1Polarity,
    fg::kTriggeroutGpo2Source, fg::kTriggeroutGpo2Polarity, fg::kTriggeroutGpo3Source,
    fg::kTriggeroutGpo3Polarity, fg::kTriggeroutGpo4Source, fg::kTriggeroutGpo4Polarity,
    fg::kTriggeroutGpo5Source, fg::kTriggeroutGpo5Polarity, fg::kTriggeroutGpo6Source,
    fg::kTriggeroutGpo6Polarity, fg::kTriggeroutGpo7Source, fg::kTriggeroutGpo7Polarity,
    fg::kTriggeroutFrontGpo0Source, fg::kTriggeroutFrontGpo0Polarity, fg::kTriggeroutFrontGpo1Source,
    fg::kTriggeroutFrontGpo1Polarity, fg::kDigioOutput, fg::kSignalAnalyzer0Source,
    fg::kSignalAnalyzer0Polarity, fg::kSignalAnalyzer1Source, fg::kSignalAnalyzer1Polarity,
    fg::kSignalAnalyzerClear, fg::kCcsel0, fg::kCcsel1, fg::kCcsel2, fg::kCcsel3,
    fg::kCustomSignalEvent0Source, fg::kCustomSignalEvent0Polarity, fg::kCustomSignalEvent1Source,
    fg::kCustomSignalEvent1Polarity,
};

// After FG_FORMAT changes, the custom right-shift maximum is worked out again, because the largest
// allowed shift depends on the chosen format. The group's other updaters come from the shared
// lists in kDependents below.
constexpr Dependent<G> kFormatDependents[] = {{fg::kFormat, &camera::updateCustomBitShiftRightMaximum<G>}};

// Every updater of the group, in one place: the region, line-trigger, simulator and debug updater
// lists, which come from the shared forms, followed by this group's own format updater. Each entry
// pairs the id whose change triggers it with the function that runs.
constexpr std::span<const Dependent<G>> kDependents[] = {
    line_region::kDependents<G>,
    line_trigger::kDependents<G>,
    simulator::kDependents<G>,
    debug::kDependents<G>,
    kFormatDependents,
};

}  // namespace

// Hands out the table above as a span. The array has static storage, so the span stays valid for
// as long as the program runs and may be kept by callers.
std::span<const DualLineRow> referenceRows() { return kRows; }

// Puts the group together from the rows and orders above plus the design rows, categories, SDK
// event blocks and member definitions supplied by the group. The tree, config and default orders
// each decide their own sequence, independently of the index order of kRows. The order of the
// arguments must match the GroupDefinition constructor.
const GroupDefinition<DualLineGroup>& DualLineGroup::definition() {
    // Function-local static: it is built on the first call only, and C++ makes that initialisation
    // thread-safe. Every call after that sees the same object, so a change to one of the tables
    // above takes effect only after a rebuild.
    static const GroupDefinition<DualLineGroup> group{
        2, kRows, referenceDesignRows(), kTreeOrder, kConfigOrder, kDefaultOrder, kLineCategories, kDependents,
        sdkEventBlocks(), memberDefinitions()};
    // Returns a reference to the static object; it lives until the program ends, so callers may
    // keep it.
    return group;
}

}  // namespace orvo::models::dual_line
