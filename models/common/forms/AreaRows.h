/*
 * Builds the area parameter table for each group type G, plus the constant lists that order it.
 * Each entry in referenceRows is one of two kinds. It is either a standard row fetched by id, or a
 * bind<G> entry that names a check, a shadow member of G::Values, a way to apply or obtain the
 * value (a named setter, a slot write, a slot read or a getter) and a starting value. The array is
 * built once per G and handed out as a span. The category layout and the tree, .mcf and default
 * orders are plain constants keyed by the same fg ids. kDependents collects the updater tables
 * that run after a change.
 */
#pragma once
// The FG parameters of the area-scan groups, described once: the rows of the area reference
// applet in index order (FgRow.h), the info categories, the orders the system fixes apart from
// the rows (tree creation, .mcf keys, defaults) and the updaters that follow a change. The dual
// Camera Link Base area group takes them as they stand; the single-camera area group takes them
// with its edits (its camera's pixel clocks, its camera types). Whatever else a group does
// differently comes from the group itself:
//
//   struct G {
//       using Values = ...;   // derives from AreaValues
//       // every source an output or camera-control select takes, and what each of the ten
//       // shared outputs (GPO 0-7, front GPO 0-1) starts with
//       static constexpr std::span<const calc::EnumRow> kTriggerSourceRows = ...;
//       static constexpr std::array<std::int32_t, kSharedOutputSlots> kStartOutputSources = ...;
//   };
//   std::span<const Row<G>> rows = area::referenceRows<G>();
//
// The order lists hold the ids of every area group (a member skips ids it has no row for), so one
// list serves the dual and the single-camera groups.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

#include "models/common/catalogue/Bind.h"
#include "models/common/catalogue/CategoryLayout.h"
#include "models/common/calc/BayerPhase.h"
#include "models/common/calc/CameraSimulatorCalc.h"
#include "models/common/calc/LookupTableCalc.h"
#include "models/common/calc/OutputFormat.h"
#include "models/common/calc/RegionOfInterest.h"
#include "models/common/calc/TapGeometrySorter.h"
#include "models/common/calc/TriggerTiming.h"
#include "models/common/engine/Adapters.h"
#include "models/common/engine/Group.h"
#include "models/common/forms/AreaRegionForm.h"
#include "models/common/forms/AreaTriggerForm.h"
#include "models/common/forms/AreaValues.h"
#include "models/common/forms/CameraForm.h"
#include "models/common/forms/ColourForm.h"
#include "models/common/forms/DebugForm.h"
#include "models/common/forms/FormValues.h"
#include "models/common/forms/LutForm.h"
#include "models/common/forms/SimulatorForm.h"
#include "models/common/forms/StandardForm.h"
#include "models/common/forms/StandardRows.h"
#include "models/common/forms/StandardSlots.h"

namespace orvo::models {

namespace area {

// Compile-time shadow for member M of G::Values, produced by fieldOf. Rows pass it as .shadow to
// say where that group keeps the parameter's value. Because it names &V::member directly, a group
// whose Values type lacks a member used by a row fails to compile. It cannot silently bind other
// storage.
template <class G, auto M>
inline constexpr Shadow<typename G::Values> field = fieldOf<typename G::Values, M>();
template <class G, auto M, std::size_t I>
inline constexpr Shadow<typename G::Values> element = elementOf<typename G::Values, M, I>();

// Passed as the third argument of realRange for the continuous rows: processing gain, trigger
// frames per second and the three trigger input statistics frequencies. The other real rows pass a
// coarse step such as 0.008 or 0.024 in that position. The value is the gap between 1.0 and the
// next representable double.
inline constexpr double kEpsilon = std::numeric_limits<double>::epsilon();   // 2^-52
// The largest unsigned 32-bit value, 2^32 - 1. It is held as std::int64_t because it does not fit
// a signed 32-bit int. In this file only the trigger input downscale phase uses it, bounding the
// phase at kMax32 - 1 = 4294967294. The downscale itself is bounded by 2147483647, the signed
// 32-bit maximum.
inline constexpr std::int64_t kMax32 = 4294967295;

// The two-dimensional tap geometries as plain entries, in the sorter table's order.
inline constexpr std::array<calc::EnumRow, calc::kTapGeometryRows.size()> kTapGeometryEntryRows = [] {
    // The size comes from the sorter table, so the two tables always have the same length. The
    // array starts value-initialised, and the immediately invoked lambda fills it during constant
    // evaluation, so no start-up code is needed. The tap geometry row passes this table to list().
    // That row therefore takes plain calc::EnumRow entries, like the other select rows, rather
    // than the sorter's own entry type.
    std::array<calc::EnumRow, calc::kTapGeometryRows.size()> rows{};
    // Copies only the .row member of each sorter entry and drops everything else the sorter keeps.
    // Index i here and index i in calc::kTapGeometryRows name the same geometry. A change to the
    // sorter table's order or length therefore carries through on the next build with no edit
    // here.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = calc::kTapGeometryRows[i].row;
    return rows;
}();

// The rows of the area reference applet, in index order: the standard rows (StandardRows.h), then
// the area rows, the rows every group shares among them.
template <class G>
std::span<const Row<G>> referenceRows() {
    using V = typename G::Values;
    using namespace area_trigger;
    // Built on the first call for each G and kept for the life of the program. The language
    // guarantees that this first initialisation runs once, even with concurrent callers. Among the
    // rows bound here, every row given .byDefault has its id in kDefaultOrder. No row given
    // .initially has its id there; those are processing gain, the software trigger and every clear
    // row except the input pulse-count clear. Each offset bound equals the size maximum minus the
    // size minimum. Width runs 8 to 16384 in steps of 4, with x offset 0 to 16376 = 16384 - 8.
    // Height runs 4 to 65535, with y offset 0 to 65531 = 65535 - 4.
    static const Row<G> own[] = {
        bind<G>(fg::kCameraLinkCamtype, {
            .shadow = field<G, &V::cameraLinkCamType>,
            .set = named<&region::set_FG_CAMERA_LINK_CAMTYPE<G>>,
            .byDefault = byDefault(108)}),
        standard_rows::row<G>(fg::kUsedval),
        standard_rows::row<G>(fg::kCameraLinkCoreReset),
        bind<G>(fg::kCameraLinkPixelClock, {.check = range(0, 85, 1), .read = read(slot(CameraSlot::PixelClock))}),
        standard_rows::row<G>(fg::kDebugsource),
        standard_rows::row<G>(fg::kDebugsourcename),
        standard_rows::row<G>(fg::kDebuginenable),
        standard_rows::row<G>(fg::kDebugfile),
        standard_rows::row<G>(fg::kDebuginsert),
        standard_rows::row<G>(fg::kDebugwritepixel),
        standard_rows::row<G>(fg::kDebugwriteflag),
        standard_rows::row<G>(fg::kDebugoutenable),
        bind<G>(fg::kDebugoutxpos, {.check = range(8, 16384, 1), .get = &debug::getOutputValue<G, debug::kXPosition>}),
        bind<G>(fg::kDebugoutypos, {.check = range(4, 65535, 1), .get = &debug::getOutputValue<G, debug::kYPosition>}),
        standard_rows::row<G>(fg::kDebugoutpixel),
        standard_rows::row<G>(fg::kDebugready),
        standard_rows::row<G>(fg::kDebugsaveconfig),
        bind<G>(fg::kTapgeometry, {
            .check = list(kTapGeometryEntryRows),
            .shadow = field<G, &V::tapGeometry>,
            .set = named<&region::set_FG_TAPGEOMETRY<G>>,
            .byDefault = byDefault(17826064)}),
        bind<G>(fg::kSensorwidth, {
            .check = range(8, 16384, 1),
            .shadow = field<G, &V::sensorWidth>,
            .set = named<&region::set_FG_SENSORWIDTH<G>>,
            .byDefault = byDefault(1024)}),
        bind<G>(fg::kSensorheight, {
            .check = range(4, 65535, 1),
            .shadow = field<G, &V::sensorHeight>,
            .set = named<&region::set_FG_SENSORHEIGHT<G>>,
            .byDefault = byDefault(1024)}),
        bind<G>(fg::kVantagepoint, {
            .shadow = field<G, &V::vantagePoint>,
            .set = named<&region::set_FG_VANTAGEPOINT<G>>,
            .byDefault = byDefault(0)}),
        bind<G>(fg::kWidth, {
            .check = range(8, 16384, 4),
            .shadow = field<G, &V::width>,
            .set = named<&region::set_FG_WIDTH<G>>,
            .byDefault = byDefault(1024)}),
        bind<G>(fg::kHeight, {
            .check = range(4, 65535, 1),
            .shadow = field<G, &V::height>,
            .set = named<&region::set_FG_HEIGHT<G>>,
            .byDefault = byDefault(1024)}),
        bind<G>(fg::kXoffset, {
            .check = range(0, 16376, 4),
            .shadow = field<G, &V::xOffset>,
            .set = named<&region::set_FG_XOFFSET<G>>,
            .byDefault = byDefault(0)}),
        bind<G>(fg::kYoffset, {
            .check = range(0, 65531, 1),
            .shadow = field<G, &V::yOffset>,
            .set = named<&region::set_FG_YOFFSET<G>>,
            .byDefault = byDefault(0)}),
        standard_rows::row<G>(fg::kFilllevel),
        standard_rows::row<G>(fg::kOverflow),
        bind<G>(fg::kFormat, {
            .shadow = field<G, &V::format>,
            .set = named<&camera::set_FG_FORMAT<G>>,
            .byDefault = byDefault(2)}),
        bind<G>(fg::kBitalignment, {
            .shadow = field<G, &V::bitAlignment>,
            .set = named<&camera::set_FG_BITALIGNMENT<G>>,
            .byDefault = byDefault(1)}),
        standard_rows::row<G>(fg::kPixeldepth),
        bind<G>(fg::kCustomBitShiftRight, {
            .check = range(0, 15, 1),
            .shadow = field<G, &V::customBitShiftRight>,
            .set = named<&camera::set_FG_CUSTOM_BIT_SHIFT_RIGHT<G>>,
            .byDefault = byDefault(0)}),
        standard_rows::row<G>(fg::kCamerasimulatorEnable),
        standard_rows::row<G>(fg::kCamerasimulatorWidth),
        standard_rows::row<G>(fg::kCamerasimulatorLineGap),
        standard_rows::row<G>(fg::kCamerasimulatorHeight),
        standard_rows::row<G>(fg::kCamerasimulatorFrameGap),
        standard_rows::row<G>(fg::kCamerasimulatorPattern),
        standard_rows::row<G>(fg::kCamerasimulatorPatternOffset),
        standard_rows::row<G>(fg::kCamerasimulatorRoll),
        bind<G>(fg::kCamerasimulatorSelectMode, {
            .shadow = field<G, &V::cameraSimulatorSelectMode>,
            .set = named<&simulator::set_FG_CAMERASIMULATOR_SELECT_MODE<G>>,
            .byDefault = byDefault(2)}),
        standard_rows::row<G>(fg::kCamerasimulatorPixelFrequency),
        standard_rows::row<G>(fg::kCamerasimulatorLinerate),
        standard_rows::row<G>(fg::kCamerasimulatorFramerate),
        standard_rows::row<G>(fg::kCamerasimulatorTriggerMode),
        bind<G>(fg::kCamerasimulatorActive, {
            .check = range(4, calc::kSimulatorSequenceLength, 1),
            .get = &simulator::get_FG_CAMERASIMULATOR_ACTIVE<G>}),
        bind<G>(fg::kCamerasimulatorPassive, {
            .check = range(4, calc::kSimulatorSequenceLength, 1),
            .get = &simulator::get_FG_CAMERASIMULATOR_PASSIVE<G>}),
        standard_rows::row<G>(fg::kImgSelectPeriod),
        standard_rows::row<G>(fg::kImgSelect),
        standard_rows::row<G>(fg::kLutType),
        standard_rows::row<G>(fg::kLutImplementationType),
        standard_rows::row<G>(fg::kLutInBits),
        standard_rows::row<G>(fg::kLutOutBits),
        standard_rows::row<G>(fg::kLutValueRed),
        standard_rows::row<G>(fg::kLutValueGreen),
        standard_rows::row<G>(fg::kLutValueBlue),
        standard_rows::row<G>(fg::kLutCustomFile),
        standard_rows::row<G>(fg::kLutSaveFile),
        standard_rows::row<G>(fg::kProcessingOffset),
        bind<G>(fg::kProcessingGain, {
            .check = realRange(0.0, 4096.0, kEpsilon),
            .shadow = field<G, &V::processingGain>,
            .set = named<&lut::set_FG_PROCESSING_GAIN<G>>,
            .initially = byDefault(1.0)}),
        standard_rows::row<G>(fg::kProcessingGamma),
        standard_rows::row<G>(fg::kProcessingInvert),
        bind<G>(fg::kBayerinit, {
            .shadow = field<G, &V::bayerInit>,
            .set = named<&colour::set_FG_BAYERINIT<G>>,
            .byDefault = byDefault(2)}),
        bind<G>(fg::kScalingfactorGreen, {
            .check = realRange(0.0, kWhiteBalanceMaximum, kWhiteBalanceStep),
            .shadow = field<G, &V::scalingFactorGreen>,
            .write = write(slot(BayerSlot::GreenCoefficient)),
            .byDefault = byDefault(1.0)}),
        bind<G>(fg::kScalingfactorRed, {
            .check = realRange(0.0, kWhiteBalanceMaximum, kWhiteBalanceStep),
            .shadow = field<G, &V::scalingFactorRed>,
            .write = write(slot(BayerSlot::RedCoefficient)),
            .byDefault = byDefault(1.0)}),
        bind<G>(fg::kScalingfactorBlue, {
            .check = realRange(0.0, kWhiteBalanceMaximum, kWhiteBalanceStep),
            .shadow = field<G, &V::scalingFactorBlue>,
            .write = write(slot(BayerSlot::BlueCoefficient)),
            .byDefault = byDefault(1.0)}),
        bind<G>(fg::kAreatriggermode, {
            .check = list(kPort0AreaTriggerModeRows, kAreaTriggerModeRows),
            .shadow = field<G, &V::areaTriggerMode>,
            .set = named<&area_trigger::set_FG_AREATRIGGERMODE<G>>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kTriggerstate, {
            .check = list(kTriggerStateRows),
            .shadow = field<G, &V::triggerState>,
            .set = named<&area_trigger::set_FG_TRIGGERSTATE<G>>,
            .byDefault = byDefault(2)}),
        bind<G>(fg::kTriggerFramespersecond, {
            .check = realRange(calc::kMinTriggerRate, calc::kMaxTriggerRate, kEpsilon),
            .shadow = field<G, &V::triggerFramesPerSecond>,
            .set = named<&area_trigger::set_FG_TRIGGER_FRAMESPERSECOND<G>>,
            .get = &area_trigger::get_FG_TRIGGER_FRAMESPERSECOND<G>,
            .byDefault = byDefault(8.0)}),
        bind<G>(fg::kTriggerExceededPeriodLimits, {.get = &area_trigger::get_FG_TRIGGER_EXCEEDED_PERIOD_LIMITS<G>}),
        bind<G>(fg::kTriggerExceededPeriodLimitsClear, {
            .shadow = field<G, &V::triggerExceededPeriodLimitsClear>,
            .write = write(slot(AreaTriggerSlot::ExceededPeriodClear), &area_trigger::clearPulse),
            .initially = byDefault(1)}),
        bind<G>(fg::kTriggerinDebounce, {
            .check = realRange(0.048, 1.512, 0.024),
            .shadow = field<G, &V::triggerInDebounce>,
            .write = write(slot(AreaTriggerSlot::Debounce), &area_trigger::debounceUnitsOf),
            .get = &area_trigger::get_FG_TRIGGERIN_DEBOUNCE<G>,
            .byDefault = byDefault(1.0)}),
        bind<G>(fg::kGpi, {.check = range(0, 255, 1), .read = read(slot(AreaTriggerSlot::InputStatus))}),
        bind<G>(fg::kFrontGpi, {.check = range(0, 15, 1), .read = read(slot(AreaTriggerSlot::FrontInputStatus))}),
        bind<G>(fg::kTriggerinSrc, {
            .check = list(kTriggerInputSourceRows),
            .shadow = field<G, &V::triggerInSrc>,
            .write = write(slot(AreaTriggerSlot::InputSelect), &area_trigger::inputSelectOf),
            .byDefault = byDefault(0)}),
        bind<G>(fg::kTriggerinPolarity, {
            .check = list(kTriggerPolarityRows),
            .shadow = field<G, &V::triggerInPolarity>,
            .write = write(slot(AreaTriggerSlot::InputInvert)),
            .byDefault = byDefault(0)}),
        bind<G>(fg::kTriggerinDownscale, {
            .check = range(1, 2147483647, 1),
            .shadow = field<G, &V::triggerInDownscale>,
            .set = named<&area_trigger::set_FG_TRIGGERIN_DOWNSCALE<G>>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kTriggerinDownscalePhase, {
            .check = range(0, kMax32 - 1, 1),
            .shadow = field<G, &V::triggerInDownscalePhase>,
            .set = named<&area_trigger::set_FG_TRIGGERIN_DOWNSCALE_PHASE<G>>,
            .byDefault = byDefault(0)}),
        bind<G>(fg::kSendsoftwaretrigger, {
            .check = range(1, 1, 1),
            .shadow = field<G, &V::sendSoftwareTrigger>,
            .set = named<&area_trigger::set_FG_SENDSOFTWARETRIGGER<G>>,
            .initially = byDefault(1)}),
        bind<G>(fg::kSoftwaretriggerIsBusy, {
            .check = list(kSoftwareTriggerBusyRows),
            .get = &area_trigger::get_FG_SOFTWARETRIGGER_IS_BUSY<G>}),
        bind<G>(fg::kSoftwaretriggerQueueFilllevel, {
            .check = range(0, 2040, 1),
            .get = &area_trigger::get_FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL<G>}),
        bind<G>(fg::kTriggerinStatsSource, {
            .check = list(kTriggerInputSourceRows),
            .shadow = field<G, &V::triggerInStatsSource>,
            .write = write(slot(AreaTriggerSlot::StatsSelect), &area_trigger::inputSelectOf),
            .byDefault = byDefault(0)}),
        bind<G>(fg::kTriggerinStatsPolarity, {
            .check = list(kTriggerPolarityRows),
            .shadow = field<G, &V::triggerInStatsPolarity>,
            .write = write(slot(AreaTriggerSlot::StatsInvert)),
            .byDefault = byDefault(0)}),
        bind<G>(fg::kTriggerinStatsPulsecount, {
            .check = range(0, 65535, 1),
            .read = read(slot(AreaTriggerSlot::InputPulses))}),
        bind<G>(fg::kTriggerinStatsPulsecountClear, {
            .shadow = field<G, &V::triggerInStatsPulseCountClear>,
            .write = write(slot(AreaTriggerSlot::InputClearPulses), &area_trigger::clearPulse),
            .byDefault = byDefault(1)}),
        bind<G>(fg::kTriggerinStatsFrequency, {
            .check = realRange(0.0, 125000000.0, kEpsilon),
            .get = &area_trigger::getTriggerInputFrequency<G, AreaTriggerSlot::InputPeriod>}),
        bind<G>(fg::kTriggerinStatsMinfrequency, {
            .check = realRange(0.0, 125000000.0, kEpsilon),
            .get = &area_trigger::getTriggerInputFrequency<G, AreaTriggerSlot::InputLongestPeriod>}),
        bind<G>(fg::kTriggerinStatsMaxfrequency, {
            .check = realRange(0.0, 125000000.0, kEpsilon),
            .get = &area_trigger::getTriggerInputFrequency<G, AreaTriggerSlot::InputShortestPeriod>}),
        bind<G>(fg::kTriggerinStatsMinmaxfrequencyClear, {
            .shadow = field<G, &V::triggerInStatsMinMaxFrequencyClear>,
            .set = named<&area_trigger::set_FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR<G>>,
            .initially = byDefault(1)}),
        bind<G>(fg::kTriggerMultiplyPulses, {
            .check = range(1, 65535, 1),
            .shadow = field<G, &V::triggerMultiplyPulses>,
            .set = named<&area_trigger::set_FG_TRIGGER_MULTIPLY_PULSES<G>>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kTriggerqueueMode, {
            .shadow = field<G, &V::triggerQueueMode>,
            .set = named<&area_trigger::set_FG_TRIGGERQUEUE_MODE<G>>,
            .byDefault = byDefault(0)}),
        bind<G>(fg::kTriggerqueueFilllevel, {
            .check = range(0, 2040, 1),
            .get = &area_trigger::get_FG_TRIGGERQUEUE_FILLLEVEL<G>}),
        bind<G>(fg::kTriggerQueueFilllevelEventOnThreshold, {
            .check = range(2, 2047, 1),
            .shadow = field<G, &V::triggerQueueFillLevelEventOnThreshold>,
            .write = write(slot(AreaTriggerSlot::FillLevelOn)),
            .byDefault = byDefault(2047)}),
        bind<G>(fg::kTriggerQueueFilllevelEventOffThreshold, {
            .check = range(2, 2047, 1),
            .shadow = field<G, &V::triggerQueueFillLevelEventOffThreshold>,
            .write = write(slot(AreaTriggerSlot::FillLevelOff)),
            .byDefault = byDefault(2)}),
        bind<G>(fg::kTriggerPulseformgen0Downscale, {
            .check = range(1, calc::kMaxPulseDownscale, 1),
            .shadow = element<G, &V::pulseFormGenDownscale, 0>,
            .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE<G, 0>>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kTriggerPulseformgen0DownscalePhase, {
            .check = range(0, calc::kMaxPulseDownscale - 1, 1),
            .shadow = element<G, &V::pulseFormGenDownscalePhase, 0>,
            .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE<G, 0>>,
            .byDefault = byDefault(0)}),
        bind<G>(fg::kTriggerPulseformgen0Delay, {
            .check = realRange(0.0, calc::kMaxPulseDelayUs, 0.008),
            .shadow = element<G, &V::pulseFormGenDelay, 0>,
            .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DELAY<G, 0>>,
            .get = &area_trigger::get_FG_TRIGGER_PULSEFORMGEN_DELAY<G, 0>,
            .byDefault = byDefault(0.0)}),
        bind<G>(fg::kTriggerPulseformgen0Width, {
            .check = realRange(calc::kMinPulseWidthUs, calc::kMaxPulseWidthUs, 0.008),
            .shadow = element<G, &V::pulseFormGenWidth, 0>,
            .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_WIDTH<G, 0>>,
            .get = &area_trigger::get_FG_TRIGGER_PULSEFORMGEN_WIDTH<G, 0>,
            .byDefault = byDefault(4.0)}),
        bind<G>(fg::kTriggerPulseformgen1Downscale, {
            .check = range(1, calc::kMaxPulseDownscale, 1),
            .shadow = element<G, &V::pulseFormGenDownscale, 1>,
            .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE<G, 1>>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kTriggerPulseformgen1DownscalePhase, {
            .check = range(0, calc::kMaxPulseDownscale - 1, 1),
            .shadow = element<G, &V::pulseFormGenDownscalePhase, 1>,
            .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE<G, 1>>,
            .byDefault = byDefault(0)}),
        bind<G>(fg::kTriggerPulseformgen1Delay, {
            .check = realRange(0.0, calc::kMaxPulseDelayUs, 0.008),
            .shadow = element<G, &V::pulseFormGenDelay, 1>,
            .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DELAY<G, 1>>,
            .get = &area_trigger::get_FG_TRIGGER_PULSEFORMGEN_DELAY<G, 1>,
            .byDefault = byDefault(0.0)}),
        bind<G>(fg::kTriggerPulseformgen1Width, {
            .check = realRange(calc::kMinPulseWidthUs, calc::kMaxPulseWidthUs, 0.008),
            .shadow = element<G, &V::pulseFormGenWidth, 1>,
            .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_WIDTH<G, 1>>,
            .get = &area_trigger::get_FG_TRIGGER_PULSEFORMGEN_WIDTH<G, 1>,
            .byDefault = byDefault(4.0)}),
        bind<G>(fg::kTriggerPulseformgen2Downscale, {
            .check = range(1, calc::kMaxPulseDownscale, 1),
            .shadow = element<G, &V::pulseFormGenDownscale, 2>,
            .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE<G, 2>>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kTriggerPulseformgen2DownscalePhase, {
            .check = range(0, calc::kMaxPulseDownscale - 1, 1),
            .shadow = element<G, &V::pulseFormGenDownscalePhase, 2>,
            .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE<G, 2>>,
            .byDefault = byDefault(0)}),
        bind<G>(fg::kTriggerPulseformgen2Delay, {
            .check = realRange(0.0, calc::kMaxPulseDelayUs, 0.008),
            .shadow = element<G, &V::pulseFormGenDelay, 2>,
            .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DELAY<G, 2>>,
            .get = &area_trigger::get_FG_TRIGGER_PULSEFORMGEN_DELAY<G, 2>,
            .byDefault = byDefault(0.0)}),
        bind<G>(fg::kTriggerPulseformgen2Width, {
            .check = realRange(calc::kMinPulseWidthUs, calc::kMaxPulseWidthUs, 0.008),
            .shadow = element<G, &V::pulseFormGenWidth, 2>,
            .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_WIDTH<G, 2>>,
            .get = &area_trigger::get_FG_TRIGGER_PULSEFORMGEN_WIDTH<G, 2>,
            .byDefault = byDefault(4.0)}),
        bind<G>(fg::kTriggerPulseformgen3Downscale, {
            .check = range(1, calc::kMaxPulseDownscale, 1),
            .shadow = element<G, &V::pulseFormGenDownscale, 3>,
            .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE<G, 3>>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kTriggerPulseformgen3DownscalePhase, {
            .check = range(0, calc::kMaxPulseDownscale - 1, 1),
            .shadow = element<G, &V::pulseFormGenDownscalePhase, 3>,
            .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE<G, 3>>,
            .byDefault = byDefault(0)}),
        bind<G>(fg::kTriggerPulseformgen3Delay, {
            .check = realRange(0.0, calc::kMaxPulseDelayUs, 0.008),
            .shadow = element<G, &V::pulseFormGenDelay, 3>,
            .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DELAY<G, 3>>,
            .get = &area_trigger::get_FG_TRIGGER_PULSEFORMGEN_DELAY<G, 3>,
            .byDefault = byDefault(0.0)}),
        bind<G>(fg::kTriggerPulseformgen3Width, {
            .check = realRange(calc::kMinPulseWidthUs, calc::kMaxPulseWidthUs, 0.008),
            .shadow = element<G, &V::pulseFormGenWidth, 3>,
            .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_WIDTH<G, 3>>,
            .get = &area_trigger::get_FG_TRIGGER_PULSEFORMGEN_WIDTH<G, 3>,
            .byDefault = byDefault(4.0)}),
        bind<G>(fg::kTriggerccSelect0, {
            .check = list(G::kTriggerSourceRows),
            .shadow = element<G, &V::triggerCcSelect, 0>,
            .set = named<&area_trigger::setTriggerCcSelect<G, 0>>,
            .byDefault = byDefault(6)}),
        bind<G>(fg::kTriggerccSelect1, {
            .check = list(G::kTriggerSourceRows),
            .shadow = element<G, &V::triggerCcSelect, 1>,
            .set = named<&area_trigger::setTriggerCcSelect<G, 1>>,
            .byDefault = byDefault(5)}),
        bind<G>(fg::kTriggerccSelect2, {
            .check = list(G::kTriggerSourceRows),
            .shadow = element<G, &V::triggerCcSelect, 2>,
            .set = named<&area_trigger::setTriggerCcSelect<G, 2>>,
            .byDefault = byDefault(5)}),
        bind<G>(fg::kTriggerccSelect3, {
            .check = list(G::kTriggerSourceRows),
            .shadow = element<G, &V::triggerCcSelect, 3>,
            .set = named<&area_trigger::setTriggerCcSelect<G, 3>>,
            .byDefault = byDefault(5)}),
        bind<G>(fg::kTriggeroutSelectGpo0, {
            .check = list(G::kTriggerSourceRows),
            .shadow = element<G, &V::triggerOutSelectGpo, 0>,
            .set = named<&area_trigger::setTriggerOutputSource<G, 0>>,
            .get = &area_trigger::getTriggerOutputSource<G, 0>,
            .byDefault = byDefault(G::kStartOutputSources[0])}),
        bind<G>(fg::kTriggeroutSelectGpo1, {
            .check = list(G::kTriggerSourceRows),
            .shadow = element<G, &V::triggerOutSelectGpo, 1>,
            .set = named<&area_trigger::setTriggerOutputSource<G, 1>>,
            .get = &area_trigger::getTriggerOutputSource<G, 1>,
            .byDefault = byDefault(G::kStartOutputSources[1])}),
        bind<G>(fg::kTriggeroutSelectGpo2, {
            .check = list(G::kTriggerSourceRows),
            .shadow = element<G, &V::triggerOutSelectGpo, 2>,
            .set = named<&area_trigger::setTriggerOutputSource<G, 2>>,
            .get = &area_trigger::getTriggerOutputSource<G, 2>,
            .byDefault = byDefault(G::kStartOutputSources[2])}),
        bind<G>(fg::kTriggeroutSelectGpo3, {
            .check = list(G::kTriggerSourceRows),
            .shadow = element<G, &V::triggerOutSelectGpo, 3>,
            .set = named<&area_trigger::setTriggerOutputSource<G, 3>>,
            .get = &area_trigger::getTriggerOutputSource<G, 3>,
            .byDefault = byDefault(G::kStartOutputSources[3])}),
        bind<G>(fg::kTriggeroutSelectGpo4, {
            .check = list(G::kTriggerSourceRows),
            .shadow = element<G, &V::triggerOutSelectGpo, 4>,
            .set = named<&area_trigger::setTriggerOutputSource<G, 4>>,
            .get = &area_trigger::getTriggerOutputSource<G, 4>,
            .byDefault = byDefault(G::kStartOutputSources[4])}),
        bind<G>(fg::kTriggeroutSelectGpo5, {
            .check = list(G::kTriggerSourceRows),
            .shadow = element<G, &V::triggerOutSelectGpo, 5>,
            .set = named<&area_trigger::setTriggerOutputSource<G, 5>>,
            .get = &area_trigger::getTriggerOutputSource<G, 5>,
            .byDefault = byDefault(G::kStartOutputSources[5])}),
        bind<G>(fg::kTriggeroutSelectGpo6, {
            .check = list(G::kTriggerSourceRows),
            .shadow = element<G, &V::triggerOutSelectGpo, 6>,
            .set = named<&area_trigger::setTriggerOutputSource<G, 6>>,
            .get = &area_trigger::getTriggerOutputSource<G, 6>,
            .byDefault = byDefault(G::kStartOutputSources[6])}),
        bind<G>(fg::kTriggeroutSelectGpo7, {
            .check = list(G::kTriggerSourceRows),
            .shadow = element<G, &V::triggerOutSelectGpo, 7>,
            .set = named<&area_trigger::setTriggerOutputSource<G, 7>>,
            .get = &area_trigger::getTriggerOutputSource<G, 7>,
            .byDefault = byDefault(G::kStartOutputSources[7])}),
        bind<G>(fg::kTriggeroutSelectFrontGpo0, {
            .check = list(G::kTriggerSourceRows),
            .shadow = element<G, &V::triggerOutSelectFrontGpo, 0>,
            .set = named<&area_trigger::setTriggerOutputSource<G, 8>>,
            .get = &area_trigger::getTriggerOutputSource<G, 8>,
            .byDefault = byDefault(G::kStartOutputSources[8])}),
        bind<G>(fg::kTriggeroutSelectFrontGpo1, {
            .check = list(G::kTriggerSourceRows),
            .shadow = element<G, &V::triggerOutSelectFrontGpo, 1>,
            .set = named<&area_trigger::setTriggerOutputSource<G, 9>>,
            .get = &area_trigger::getTriggerOutputSource<G, 9>,
            .byDefault = byDefault(G::kStartOutputSources[9])}),
        bind<G>(fg::kTriggeroutStatsSource, {
            .check = list(kPulseGeneratorRows),
            .shadow = field<G, &V::triggerOutStatsSource>,
            .write = write(slot(AreaTriggerSlot::OutputStatsSelect)),
            .byDefault = byDefault(0)}),
        bind<G>(fg::kTriggeroutStatsPulsecount, {
            .check = range(0, 65535, 1),
            .read = read(slot(AreaTriggerSlot::OutputPulses))}),
        bind<G>(fg::kTriggeroutStatsPulsecountClear, {
            .shadow = field<G, &V::triggerOutStatsPulseCountClear>,
            .write = write(slot(AreaTriggerSlot::OutputClearPulses), &area_trigger::clearPulse),
            .initially = byDefault(1)}),
        bind<G>(fg::kMissingCameraFrameResponse, {.get = &area_trigger::get_FG_MISSING_CAMERA_FRAME_RESPONSE<G>}),
        bind<G>(fg::kMissingCameraFrameResponseClear, {
            .shadow = field<G, &V::missingCameraFrameResponseClear>,
            .write = write(slot(AreaTriggerSlot::ClearMissingFrame), &area_trigger::clearPulse),
            .initially = byDefault(1)}),
        bind<G>(fg::kTriggerOutputEventSelect, {
            .check = list(kPulseGeneratorRows),
            .shadow = field<G, &V::triggerOutputEventSelect>,
            .write = write(slot(AreaTriggerSlot::OutputEventSelect)),
            .byDefault = byDefault(0)}),
    };
    // own and rows are both function-local statics of the same template instance. So own lives as
    // long as rows and anything rows may point into, and each G gets exactly one pair. The order
    // lists below are separate constants, not derived from this array. A row added here therefore
    // appears in none of them until its id is written there too.
    static const auto rows = standard_rows::followedBy<G>(own);
    // Converts rows to a span view. The storage stays in the statics above, so callers may keep
    // the span for the life of the program. Every call for the same G returns a view of the same
    // rows in the same order.
    return rows;
}

// Each pair is a category and its parent, with Category::None marking a top-level node. Nesting
// reaches three levels. External sits under TriggerInput, which sits under Trigger, which is top
// level. DebugInput and DebugOutput likewise sit under Debug, which sits under Miscellaneous. In
// this list every parent appears before its children. The top-level entries run in the same broad
// sequence as the ids in kTreeOrder: Camera Link, tap geometry, region, trigger, overflow, image
// selection, white balance, Bayer, lookup table, processing, output format, simulator, then
// miscellaneous and debug.
inline constexpr auto kAreaCategories = categoryLayout({
    {Category::CameraLink, Category::None},
    {Category::TapGeometry, Category::None},
    {Category::Roi, Category::None},
    {Category::Trigger, Category::None},
    {Category::TriggerInput, Category::Trigger},
    {Category::External, Category::TriggerInput},
    {Category::SoftwareTrigger, Category::TriggerInput},
    {Category::TriggerInputStatistics, Category::TriggerInput},
    {Category::Sequencer, Category::Trigger},
    {Category::Queue, Category::Trigger},
    {Category::PulseFormGenerator0, Category::Trigger},
    {Category::PulseFormGenerator1, Category::Trigger},
    {Category::PulseFormGenerator2, Category::Trigger},
    {Category::PulseFormGenerator3, Category::Trigger},
    {Category::CcSignalMapping, Category::Trigger},
    {Category::DigitalOutput, Category::Trigger},
    {Category::DigitalOutputStatistics, Category::DigitalOutput},
    {Category::OutputEvent, Category::Trigger},
    {Category::Overflow, Category::None},
    {Category::ImageSelector, Category::None},
    {Category::WhiteBalance, Category::None},
    {Category::BayerFilter, Category::None},
    {Category::LookupTable, Category::None},
    {Category::AppletProperties, Category::LookupTable},
    {Category::Processing, Category::None},
    {Category::OutputFormat, Category::None},
    {Category::CameraSimulator, Category::None},
    {Category::Miscellaneous, Category::None},
    {Category::Debug, Category::Miscellaneous},
    {Category::DebugInput, Category::Debug},
    {Category::DebugOutput, Category::Debug},
});

// The order in which the info tree creates its nodes (each category with its first node). The
// Base camera has one pixel clock (fg::kCameraLinkPixelClock), the Medium camera two and the Full
// camera three (fg::kCameraLinkPixelClockX to fg::kCameraLinkPixelClockZ).
inline constexpr std::int32_t kTreeOrder[] = {
    fg::kCameraLinkCamtype, fg::kUsedval, fg::kCameraLinkCoreReset, fg::kCameraLinkPixelClock,
    fg::kCameraLinkPixelClockX, fg::kCameraLinkPixelClockY, fg::kCameraLinkPixelClockZ, fg::kTapgeometry,
    fg::kSensorwidth, fg::kSensorheight, fg::kVantagepoint, fg::kWidth, fg::kHeight, fg::kXoffset,
    fg::kYoffset, fg::kTriggerinDebounce, fg::kGpi, fg::kFrontGpi, fg::kTriggerinSrc, fg::kTriggerinPolarity,
    fg::kTriggerinDownscale, fg::kTriggerinDownscalePhase, fg::kSendsoftwaretrigger,
    fg::kSoftwaretriggerIsBusy, fg::kSoftwaretriggerQueueFilllevel, fg::kTriggerinStatsSource,
    fg::kTriggerinStatsPolarity, fg::kTriggerinStatsPulsecount, fg::kTriggerinStatsPulsecountClear,
    fg::kTriggerinStatsFrequency, fg::kTriggerinStatsMinfrequency, fg::kTriggerinStatsMaxfrequency,
    fg::kTriggerinStatsMinmaxfrequencyClear, fg::kTriggerMultiplyPulses, fg::kTriggerqueueMode,
    fg::kTriggerqueueFilllevel, fg::kTriggerQueueFilllevelEventOnThreshold,
    fg::kTriggerQueueFilllevelEventOffThreshold, fg::kTriggerPulseformgen0Downscale,
    fg::kTriggerPulseformgen0DownscalePhase, fg::kTriggerPulseformgen0Delay, fg::kTriggerPulseformgen0Width,
    fg::kTriggerPulseformgen1Downscale, fg::kTriggerPulseformgen1DownscalePhase,
    fg::kTriggerPulseformgen1Delay, fg::kTriggerPulseformgen1Width, fg::kTriggerPulseformgen2Downscale,
    fg::kTriggerPulseformgen2DownscalePhase, fg::kTriggerPulseformgen2Delay, fg::kTriggerPulseformgen2Width,
    fg::kTriggerPulseformgen3Downscale, fg::kTriggerPulseformgen3DownscalePhase,
    fg::kTriggerPulseformgen3Delay, fg::kTriggerPulseformgen3Width, fg::kTriggerccSelect0,
    fg::kTriggerccSelect1, fg::kTriggerccSelect2, fg::kTriggerccSelect3, fg::kTriggerExceededPeriodLimits,
    fg::kTriggerExceededPeriodLimitsClear, fg::kTriggeroutStatsSource, fg::kTriggeroutStatsPulsecount,
    fg::kTriggeroutStatsPulsecountClear, fg::kMissingCameraFrameResponse,
    fg::kMissingCameraFrameResponseClear, fg::kTriggeroutSelectGpo0, fg::kTriggeroutSelectGpo1,
    fg::kTriggeroutSelectGpo2, fg::kTriggeroutSelectGpo3, fg::kTriggeroutSelectGpo4,
    fg::kTriggeroutSelectGpo5, fg::kTriggeroutSelectGpo6, fg::kTriggeroutSelectGpo7,
    fg::kTriggeroutSelectFrontGpo0, fg::kTriggeroutSelectFrontGpo1, fg::kTriggerOutputEventSelect,
    fg::kAreatriggermode, fg::kTriggerstate, fg::kTriggerFramespersecond, fg::kFilllevel, fg::kOverflow,
    fg::kImgSelectPeriod, fg::kImgSelect, fg::kScalingfactorGreen, fg::kScalingfactorRed,
    fg::kScalingfactorBlue, fg::kBayerinit, fg::kLutImplementationType, fg::kLutInBits, fg::kLutOutBits,
    fg::kLutEnable, fg::kLutType, fg::kLutValueRed, fg::kLutValueGreen, fg::kLutValueBlue, fg::kLutValue,
    fg::kLutCustomFile, fg::kLutSaveFile, fg::kProcessingOffset, fg::kProcessingGain, fg::kProcessingGamma,
    fg::kProcessingInvert, fg::kFormat, fg::kBitalignment, fg::kPixeldepth, fg::kCustomBitShiftRight,
    fg::kCamerasimulatorEnable, fg::kCamerasimulatorWidth, fg::kCamerasimulatorLineGap,
    fg::kCamerasimulatorHeight, fg::kCamerasimulatorFrameGap, fg::kCamerasimulatorPattern,
    fg::kCamerasimulatorPatternOffset, fg::kCamerasimulatorRoll, fg::kCamerasimulatorSelectMode,
    fg::kCamerasimulatorPixelFrequency, fg::kCamerasimulatorLinerate, fg::kCamerasimulatorFramerate,
    fg::kCamerasimulatorTriggerMode, fg::kCamerasimulatorActive, fg::kCamerasimulatorPassive,
    fg::kDebuginenable, fg::kDebugfile, fg::kDebuginsert, fg::kDebugwritepixel, fg::kDebugwriteflag,
    fg::kDebugready, fg::kDebugoutenable, fg::kDebugoutxpos, fg::kDebugoutypos, fg::kDebugoutpixel,
    fg::kDebugsource, fg::kDebugsourcename, fg::kDebugsaveconfig, fg::kTimeout, fg::kAppletVersion,
    fg::kAppletRevision, fg::kAppletId, fg::kAppletBuildTime, fg::kGdxFile, fg::kDmastatus, fg::kCamstatus,
    fg::kCamstatusExtended, fg::kSystemmonitorFpgaTemperature, fg::kSystemmonitorFpgaVccInt,
    fg::kSystemmonitorFpgaVccAux, fg::kSystemmonitorFpgaVccBram, fg::kSystemmonitorCurrentLinkWidth,
    fg::kSystemmonitorCurrentLinkSpeed, fg::kSystemmonitorPcieLinkGen2Capable,
    fg::kSystemmonitorPcieLinkPartnerGen2Capable, fg::kSystemmonitorPcieTrainedPayloadSize,
    fg::kSystemmonitorExtensionConnectorPresent, fg::kAlternativeBoardDetection,
    fg::kSystemmonitorPoclStatePortA, fg::kSystemmonitorPoclStatePortB, fg::kSystemmonitorFpgaDna,
};

// The order of the keys of a port's .mcf section.
inline constexpr std::int32_t kConfigOrder[] = {
    fg::kTimeout, fg::kCameraLinkCamtype, fg::kUsedval, fg::kDebugsource, fg::kDebuginenable, fg::kDebugfile,
    fg::kDebugoutenable, fg::kTapgeometry, fg::kSensorwidth, fg::kSensorheight, fg::kVantagepoint,
    fg::kWidth, fg::kHeight, fg::kXoffset, fg::kYoffset, fg::kFormat, fg::kBitalignment,
    fg::kCustomBitShiftRight, fg::kCamerasimulatorEnable, fg::kCamerasimulatorWidth,
    fg::kCamerasimulatorLineGap, fg::kCamerasimulatorHeight, fg::kCamerasimulatorFrameGap,
    fg::kCamerasimulatorPattern, fg::kCamerasimulatorPatternOffset, fg::kCamerasimulatorRoll,
    fg::kCamerasimulatorSelectMode, fg::kCamerasimulatorPixelFrequency, fg::kCamerasimulatorLinerate,
    fg::kCamerasimulatorFramerate, fg::kCamerasimulatorTriggerMode, fg::kCamerasimulatorActive,
    fg::kCamerasimulatorPassive, fg::kImgSelectPeriod, fg::kImgSelect, fg::kLutEnable, fg::kLutType,
    fg::kLutCustomFile, fg::kProcessingOffset, fg::kProcessingGain, fg::kProcessingGamma,
    fg::kProcessingInvert, fg::kBayerinit, fg::kScalingfactorGreen, fg::kScalingfactorRed,
    fg::kScalingfactorBlue, fg::kAreatriggermode, fg::kTriggerstate, fg::kTriggerFramespersecond,
    fg::kTriggerinDebounce, fg::kTriggerinSrc, fg::kTriggerinPolarity, fg::kTriggerinDownscale,
    fg::kTriggerinDownscalePhase, fg::kTriggerinStatsSource, fg::kTriggerinStatsPolarity,
    fg::kTriggerMultiplyPulses, fg::kTriggerqueueMode, fg::kTriggerQueueFilllevelEventOnThreshold,
    fg::kTriggerQueueFilllevelEventOffThreshold, fg::kTriggerPulseformgen0Downscale,
    fg::kTriggerPulseformgen0DownscalePhase, fg::kTriggerPulseformgen0Delay, fg::kTriggerPulseformgen0Width,
    fg::kTriggerPulseformgen1Downscale, fg::kTriggerPulseformgen1DownscalePhase,
    fg::kTriggerPulseformgen1Delay, fg::kTriggerPulseformgen1Width, fg::kTriggerPulseformgen2Downscale,
    fg::kTriggerPulseformgen2DownscalePhase, fg::kTriggerPulseformgen2Delay, fg::kTriggerPulseformgen2Width,
    fg::kTriggerPulseformgen3Downscale, fg::kTriggerPulseformgen3DownscalePhase,
    fg::kTriggerPulseformgen3Delay, fg::kTriggerPulseformgen3Width, fg::kTriggerccSelect0,
    fg::kTriggerccSelect1, fg::kTriggerccSelect2, fg::kTriggerccSelect3, fg::kTriggeroutSelectGpo0,
    fg::kTriggeroutSelectGpo1, fg::kTriggeroutSelectGpo2, fg::kTriggeroutSelectGpo3,
    fg::kTriggeroutSelectGpo4, fg::kTriggeroutSelectGpo5, fg::kTriggeroutSelectGpo6,
    fg::kTriggeroutSelectGpo7, fg::kTriggeroutSelectFrontGpo0, fg::kTriggeroutSelectFrontGpo1,
    fg::kTriggeroutStatsSource, fg::kTriggerOutputEventSelect,
};

// The order the defaults are applied in: several setters validate against, or recompute from,
// the values of others.
inline constexpr std::int32_t kDefaultOrder[] = {
    fg::kTimeout, fg::kCameraLinkCamtype, fg::kUsedval, fg::kDebugfile, fg::kTapgeometry, fg::kSensorwidth,
    fg::kSensorheight, fg::kVantagepoint, fg::kWidth, fg::kHeight, fg::kXoffset, fg::kYoffset, fg::kFormat,
    fg::kBitalignment, fg::kCustomBitShiftRight, fg::kCamerasimulatorEnable, fg::kCamerasimulatorPattern,
    fg::kCamerasimulatorPatternOffset, fg::kCamerasimulatorRoll, fg::kCamerasimulatorSelectMode,
    fg::kCamerasimulatorTriggerMode, fg::kImgSelectPeriod, fg::kImgSelect, fg::kLutEnable, fg::kLutType,
    fg::kBayerinit, fg::kScalingfactorGreen, fg::kScalingfactorRed, fg::kScalingfactorBlue,
    fg::kAreatriggermode, fg::kTriggerstate, fg::kTriggerFramespersecond, fg::kTriggerinDebounce,
    fg::kTriggerinSrc, fg::kTriggerinPolarity, fg::kTriggerinDownscale, fg::kTriggerinDownscalePhase,
    fg::kTriggerinStatsSource, fg::kTriggerinStatsPolarity, fg::kTriggerinStatsPulsecountClear,
    fg::kTriggerMultiplyPulses, fg::kTriggerqueueMode, fg::kTriggerQueueFilllevelEventOnThreshold,
    fg::kTriggerQueueFilllevelEventOffThreshold, fg::kTriggerPulseformgen0Downscale,
    fg::kTriggerPulseformgen0DownscalePhase, fg::kTriggerPulseformgen0Delay, fg::kTriggerPulseformgen0Width,
    fg::kTriggerPulseformgen1Downscale, fg::kTriggerPulseformgen1DownscalePhase,
    fg::kTriggerPulseformgen1Delay, fg::kTriggerPulseformgen1Width, fg::kTriggerPulseformgen2Downscale,
    fg::kTriggerPulseformgen2DownscalePhase, fg::kTriggerPulseformgen2Delay, fg::kTriggerPulseformgen2Width,
    fg::kTriggerPulseformgen3Downscale, fg::kTriggerPulseformgen3DownscalePhase,
    fg::kTriggerPulseformgen3Delay, fg::kTriggerPulseformgen3Width, fg::kTriggerccSelect0,
    fg::kTriggerccSelect1, fg::kTriggerccSelect2, fg::kTriggerccSelect3, fg::kTriggeroutSelectGpo0,
    fg::kTriggeroutSelectGpo1, fg::kTriggeroutSelectGpo2, fg::kTriggeroutSelectGpo3,
    fg::kTriggeroutSelectGpo4, fg::kTriggeroutSelectGpo5, fg::kTriggeroutSelectGpo6,
    fg::kTriggeroutSelectGpo7, fg::kTriggeroutSelectFrontGpo0, fg::kTriggeroutSelectFrontGpo1,
    fg::kTriggeroutStatsSource, fg::kTriggerOutputEventSelect,
};

// Holds one updater: after fg::kFormat changes, camera::updateCustomBitShiftRightMaximum<G> runs.
// kFormat sits before kCustomBitShiftRight in kDefaultOrder, just as it does in the row array and
// in kConfigOrder. kDependents below lists this table fifth, after the region, simulator, trigger
// and debug form tables. Each of those arrays converts to a std::span of Dependent<G>, so tables
// of different lengths share one array.
template <class G>
inline constexpr Dependent<G> kFormatDependents[] = {
    {fg::kFormat, &camera::updateCustomBitShiftRightMaximum<G>}};

// The updaters of every form the area rows use.
template <class G>
inline constexpr std::span<const Dependent<G>> kDependents[] = {
    region::kAreaRegionDependents<G>,
    simulator::kDependents<G>,
    area_trigger::kDependents<G>,
    debug::kDependents<G>,
    kFormatDependents<G>,
};

}  // namespace area
}  // namespace orvo::models
