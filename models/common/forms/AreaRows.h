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

template <class G, auto M>
inline constexpr Shadow<typename G::Values> field = fieldOf<typename G::Values, M>();
template <class G, auto M, std::size_t I>
inline constexpr Shadow<typename G::Values> element = elementOf<typename G::Values, M, I>();

inline constexpr double kEpsilon = std::numeric_limits<double>::epsilon();   // 2^-52
inline constexpr std::int64_t kMax32 = 4294967295;

// The two-dimensional tap geometries as plain entries, in the sorter table's order.
inline constexpr std::array<calc::EnumRow, calc::kTapGeometryRows.size()> kTapGeometryEntryRows = [] {
    std::array<calc::EnumRow, calc::kTapGeometryRows.size()> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = calc::kTapGeometryRows[i].row;
    return rows;
}();

// The rows of the area reference applet, in index order: the standard rows (StandardRows.h), then
// the area rows, the rows every group shares among them.
template <class G>
std::span<const Row<G>> referenceRows() {
    using V = typename G::Values;
    using C = AreaCategory;
    using namespace area_trigger;
    static const Row<G> own[] = {
        {.id = 11011, .name = "FG_CAMERA_LINK_CAMTYPE", .description = "Select the Camera Link Mode.", .form = Form::Int32, .check = list(calc::kBaseCameraTypeRows), .shadow = field<G, &V::cameraLinkCamType>, .set = named<&camera::set_FG_CAMERA_LINK_CAMTYPE<G>>, .node = node(C::CameraLink, "Input Format", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(108)},
        standard_rows::row<G, C>(5025),   // FG_USEDVAL
        standard_rows::row<G, C>(11012),   // FG_CAMERA_LINK_CORE_RESET
        {.id = 11013, .name = "FG_CAMERA_LINK_PIXEL_CLOCK", .description = "Returns the currently measured pixel clock.", .form = Form::Int32, .check = range(0, 85, 1), .read = read(slot(CameraSlot::PixelClock)), .node = node(C::CameraLink, "Pixel Clock", kUnitMHz, 1, 1)},
        standard_rows::row<G, C>(900001),   // FG_DEBUGSOURCE
        standard_rows::row<G, C>(900006),   // FG_DEBUGSOURCENAME
        standard_rows::row<G, C>(900002),   // FG_DEBUGINENABLE
        standard_rows::row<G, C>(900000),   // FG_DEBUGFILE
        standard_rows::row<G, C>(900003),   // FG_DEBUGINSERT
        standard_rows::row<G, C>(900010),   // FG_DEBUGWRITEPIXEL
        standard_rows::row<G, C>(900011),   // FG_DEBUGWRITEFLAG
        standard_rows::row<G, C>(900004),   // FG_DEBUGOUTENABLE
        {.id = 900007, .name = "FG_DEBUGOUTXPOS", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::Int32, .check = range(8, 16384, 1), .get = &debug::getOutputValue<G, debug::kXPosition>, .node = node(C::DebugOutput, "Debug Output XPosition", kUnitPixel, 1, 1)},
        {.id = 900008, .name = "FG_DEBUGOUTYPOS", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::Int32, .check = range(4, 65535, 1), .get = &debug::getOutputValue<G, debug::kYPosition>, .node = node(C::DebugOutput, "Debug Output YPosition", kUnitPixel, 1, 1)},
        standard_rows::row<G, C>(900009),   // FG_DEBUGOUTPIXEL
        standard_rows::row<G, C>(900012),   // FG_DEBUGREADY
        standard_rows::row<G, C>(900013),   // FG_DEBUGSAVECONFIG
        {.id = 300111, .name = "FG_TAPGEOMETRY", .description = "Select the tap geometry according to the GenICam SFNC.", .form = Form::Int32, .check = list(kTapGeometryEntryRows), .shadow = field<G, &V::tapGeometry>, .set = named<&region::set_FG_TAPGEOMETRY<G>>, .node = node(C::TapGeometry, "Tap Geometry", kUnitNone, 3, 1), .mcf = kBothPasses, .byDefault = byDefault(17826064)},
        {.id = 200220, .name = "FG_SENSORWIDTH", .description = "Sensor width in selected tap geometry. Value is ignored if only one X-zone and vantage pont = Top-Left", .form = Form::Int32, .check = range(8, 16384, 1), .shadow = field<G, &V::sensorWidth>, .set = named<&region::set_FG_SENSORWIDTH<G>>, .node = node(C::TapGeometry, "Sensor Width", kUnitPixel, 3, 2), .mcf = kBothPasses, .byDefault = byDefault(1024)},
        {.id = 200221, .name = "FG_SENSORHEIGHT", .description = "Sensor Height in selected tap geometry. Value is ignored if only one Y-zone and vantage pont = Top-Left", .form = Form::Int32, .check = range(4, 65535, 1), .shadow = field<G, &V::sensorHeight>, .set = named<&region::set_FG_SENSORHEIGHT<G>>, .node = node(C::TapGeometry, "Sensor Height", kUnitPixel, 3, 2), .mcf = kBothPasses, .byDefault = byDefault(1024)},
        {.id = 300112, .name = "FG_VANTAGEPOINT", .description = "Vantage point. Use for mirroring.", .form = Form::Int32, .check = list(calc::kVantagePointRows), .shadow = field<G, &V::vantagePoint>, .set = named<&region::set_FG_VANTAGEPOINT<G>>, .node = node(C::TapGeometry, "Vantage Point", kUnitNone, 3, 1), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 100, .name = "FG_WIDTH", .description = "Image width of the acquisition ROI.", .form = Form::Int32, .check = range(8, 16384, 4), .shadow = field<G, &V::width>, .set = named<&region::set_FG_WIDTH<G>>, .node = node(C::Roi, "Width", kUnitPixel, 3, 2), .mcf = kBothPasses, .byDefault = byDefault(1024)},
        {.id = 200, .name = "FG_HEIGHT", .description = "Image height of the acquisition ROI.", .form = Form::Int32, .check = range(4, 65535, 1), .shadow = field<G, &V::height>, .set = named<&region::set_FG_HEIGHT<G>>, .node = node(C::Roi, "Height", kUnitPixel, 3, 2), .mcf = kBothPasses, .byDefault = byDefault(1024)},
        {.id = 300, .name = "FG_XOFFSET", .description = "X-offset of the acquisition ROI.", .form = Form::Int32, .check = range(0, 16376, 4), .shadow = field<G, &V::xOffset>, .set = named<&region::set_FG_XOFFSET<G>>, .node = node(C::Roi, "XOffset", kUnitPixel, 3, 2), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 400, .name = "FG_YOFFSET", .description = "Y-offset of the acquisition ROI.", .form = Form::Int32, .check = range(0, 65531, 1), .shadow = field<G, &V::yOffset>, .set = named<&region::set_FG_YOFFSET<G>>, .node = node(C::Roi, "YOffset", kUnitPixel, 3, 2), .mcf = kBothPasses, .byDefault = byDefault(0)},
        standard_rows::row<G, C>(110086),   // FG_FILLLEVEL
        standard_rows::row<G, C>(110087),   // FG_OVERFLOW
        {.id = 700, .name = "FG_FORMAT", .description = "Pixel format of the output image.", .form = Form::Int32, .check = list(calc::kColourOutputFormatRows), .shadow = field<G, &V::format>, .set = named<&camera::set_FG_FORMAT<G>>, .node = node(C::OutputFormat, "Output Format", kUnitNone, 3, 1), .mcf = kBothPasses, .byDefault = byDefault(2)},
        {.id = 4010, .name = "FG_BITALIGNMENT", .description = "Defines if the output data are right aligned or left aligned.", .form = Form::Int32, .check = list(calc::kBitAlignmentRows), .shadow = field<G, &V::bitAlignment>, .set = named<&camera::set_FG_BITALIGNMENT<G>>, .node = node(C::OutputFormat, "Alignment", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(1)},
        standard_rows::row<G, C>(4000),   // FG_PIXELDEPTH
        {.id = 200396, .name = "FG_CUSTOM_BIT_SHIFT_RIGHT", .description = "Define a custom right bit shift. Set FG_BITALIGNEMENT to custom.", .form = Form::Int32, .check = range(0, 15, 1), .shadow = field<G, &V::customBitShiftRight>, .set = named<&camera::set_FG_CUSTOM_BIT_SHIFT_RIGHT<G>>, .node = node(C::OutputFormat, "Bit Shift Right", kUnitBit, 7, 2), .mcf = kBothPasses, .byDefault = byDefault(0)},
        standard_rows::row<G, C>(30099),   // FG_CAMERASIMULATOR_ENABLE
        standard_rows::row<G, C>(30102),   // FG_CAMERASIMULATOR_WIDTH
        standard_rows::row<G, C>(30105),   // FG_CAMERASIMULATOR_LINE_GAP
        standard_rows::row<G, C>(200322),   // FG_CAMERASIMULATOR_HEIGHT
        standard_rows::row<G, C>(200325),   // FG_CAMERASIMULATOR_FRAME_GAP
        standard_rows::row<G, C>(200326),   // FG_CAMERASIMULATOR_PATTERN
        standard_rows::row<G, C>(200356),   // FG_CAMERASIMULATOR_PATTERN_OFFSET
        standard_rows::row<G, C>(200327),   // FG_CAMERASIMULATOR_ROLL
        {.id = 200328, .name = "FG_CAMERASIMULATOR_SELECT_MODE", .description = "Select input parameter for speed control.", .form = Form::Int32, .check = list(calc::kSimulatorSelectModeRows), .shadow = field<G, &V::cameraSimulatorSelectMode>, .set = named<&simulator::set_FG_CAMERASIMULATOR_SELECT_MODE<G>>, .node = node(C::CameraSimulator, "Speed Mode", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(2)},
        standard_rows::row<G, C>(30106),   // FG_CAMERASIMULATOR_PIXEL_FREQUENCY
        standard_rows::row<G, C>(200329),   // FG_CAMERASIMULATOR_LINERATE
        standard_rows::row<G, C>(200352),   // FG_CAMERASIMULATOR_FRAMERATE
        standard_rows::row<G, C>(200355),   // FG_CAMERASIMULATOR_TRIGGER_MODE
        {.id = 30101, .name = "FG_CAMERASIMULATOR_ACTIVE", .description = "Active parts for frequency generation.", .form = Form::Int32, .check = range(4, 2000, 1), .get = &simulator::get_FG_CAMERASIMULATOR_ACTIVE<G>, .node = node(C::CameraSimulator, "Active Parts", kUnitPixel, 1, 1)},
        {.id = 30100, .name = "FG_CAMERASIMULATOR_PASSIVE", .description = "Passive part for frequency generation.", .form = Form::Int32, .check = range(4, 2000, 1), .get = &simulator::get_FG_CAMERASIMULATOR_PASSIVE<G>, .node = node(C::CameraSimulator, "Passive Parts", kUnitPixel, 1, 1)},
        standard_rows::row<G, C>(25110),   // FG_IMG_SELECT_PERIOD
        standard_rows::row<G, C>(25111),   // FG_IMG_SELECT
        standard_rows::row<G, C>(110017),   // FG_LUT_TYPE
        standard_rows::row<G, C>(300006),   // FG_LUT_IMPLEMENTATION_TYPE
        standard_rows::row<G, C>(300007),   // FG_LUT_IN_BITS
        standard_rows::row<G, C>(300008),   // FG_LUT_OUT_BITS
        {.id = 300009, .name = "FG_LUT_VALUE_RED", .description = "Field with red LUT Values.", .form = Form::Lut, .set = lutRecord<&lut::setTableRange<G, lut::kRed>, &lut::setTableEntry<G, lut::kRed>>, .get = &lut::getTable<G, lut::kRed>, .node = node(C::LookupTable, "Red LUT Values", kUnitNone, 7, 1)},
        {.id = 300010, .name = "FG_LUT_VALUE_GREEN", .description = "Field with green LUT Values.", .form = Form::Lut, .set = lutRecord<&lut::setTableRange<G, lut::kGreen>, &lut::setTableEntry<G, lut::kGreen>>, .get = &lut::getTable<G, lut::kGreen>, .node = node(C::LookupTable, "Green LUT Values", kUnitNone, 7, 1)},
        {.id = 300011, .name = "FG_LUT_VALUE_BLUE", .description = "Field with blue LUT Values.", .form = Form::Lut, .set = lutRecord<&lut::setTableRange<G, lut::kBlue>, &lut::setTableEntry<G, lut::kBlue>>, .get = &lut::getTable<G, lut::kBlue>, .node = node(C::LookupTable, "Blue LUT Values", kUnitNone, 7, 1)},
        standard_rows::row<G, C>(300000),   // FG_LUT_CUSTOM_FILE
        standard_rows::row<G, C>(110021),   // FG_LUT_SAVE_FILE
        standard_rows::row<G, C>(300004),   // FG_PROCESSING_OFFSET
        {.id = 300002, .name = "FG_PROCESSING_GAIN", .description = "Gain correction value. Available when LUT functionality is enabled.", .form = Form::Double, .check = realRange(0.0, 4096.0, kEpsilon), .shadow = field<G, &V::processingGain>, .set = named<&lut::set_FG_PROCESSING_GAIN<G>>, .node = node(C::Processing, "Gain", kUnitNone, 7, 1), .mcf = pass1Only(110017), .initially = byDefault(1.0)},
        standard_rows::row<G, C>(300003),   // FG_PROCESSING_GAMMA
        standard_rows::row<G, C>(300005),   // FG_PROCESSING_INVERT
        {.id = 13020, .name = "FG_BAYERINIT", .description = "Select the Bayer pattern starting at the top left corner for the not mirrored Image. The bayer pattern will stick to the mirroring.", .form = Form::Int32, .check = list(calc::kBayerPatternRows), .shadow = field<G, &V::bayerInit>, .set = named<&colour::set_FG_BAYERINIT<G>>, .node = node(C::BayerFilter, "Bayer Init Value", kUnitNone, 3, 1), .mcf = kBothPasses, .byDefault = byDefault(2)},
        {.id = 13030, .name = "FG_SCALINGFACTOR_GREEN", .description = "Green gain of the Bayer white balancing.", .form = Form::Double, .check = realRange(0.0, kWhiteBalanceMaximum, kWhiteBalanceStep), .shadow = field<G, &V::scalingFactorGreen>, .write = write(slot(BayerSlot::GreenCoefficient)), .node = node(C::WhiteBalance, "Green Gain", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(1.0)},
        {.id = 13000, .name = "FG_SCALINGFACTOR_RED", .description = "Red gain of the Bayer white balancing.", .form = Form::Double, .check = realRange(0.0, kWhiteBalanceMaximum, kWhiteBalanceStep), .shadow = field<G, &V::scalingFactorRed>, .write = write(slot(BayerSlot::RedCoefficient)), .node = node(C::WhiteBalance, "Red Gain", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(1.0)},
        {.id = 13010, .name = "FG_SCALINGFACTOR_BLUE", .description = "Blue gain of the Bayer white balancing.", .form = Form::Double, .check = realRange(0.0, kWhiteBalanceMaximum, kWhiteBalanceStep), .shadow = field<G, &V::scalingFactorBlue>, .write = write(slot(BayerSlot::BlueCoefficient)), .node = node(C::WhiteBalance, "Blue Gain", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(1.0)},
        {.id = 300200, .name = "FG_AREATRIGGERMODE", .description = "Trigger mode for the area trigger signal generation.", .form = Form::Int32, .check = list(kPort0AreaTriggerModeRows, kAreaTriggerModeRows), .shadow = field<G, &V::areaTriggerMode>, .set = named<&area_trigger::set_FG_AREATRIGGERMODE<G>>, .node = node(C::Trigger, "Area Trigger Mode", kUnitNone, 7, 1), .mcf = kPass2Only, .byDefault = byDefault(1)},
        {.id = 300201, .name = "FG_TRIGGERSTATE", .description = "State of the trigger system.", .form = Form::Int32, .check = list(kTriggerStateRows), .shadow = field<G, &V::triggerState>, .set = named<&area_trigger::set_FG_TRIGGERSTATE<G>>, .node = node(C::Trigger, "Trigger State", kUnitNone, 7, 1), .mcf = kPass2Only, .byDefault = byDefault(2)},
        {.id = 90, .name = "FG_TRIGGER_FRAMESPERSECOND", .description = "Base frequency (=frame rate) of the trigger output.", .form = Form::Double, .check = realRange(calc::kMinTriggerRate, calc::kMaxTriggerRate, kEpsilon), .shadow = field<G, &V::triggerFramesPerSecond>, .set = named<&area_trigger::set_FG_TRIGGER_FRAMESPERSECOND<G>>, .get = &area_trigger::get_FG_TRIGGER_FRAMESPERSECOND<G>, .node = node(C::Trigger, "Frames/Sec", kUnitHz, 7, 2), .mcf = kBothPasses, .byDefault = byDefault(8.0)},
        {.id = 300202, .name = "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", .description = "The trigger input signal frequency exceeds the allowed output frequency.", .form = Form::Int32, .check = list(calc::kYesNoRows), .get = &area_trigger::get_FG_TRIGGER_EXCEEDED_PERIOD_LIMITS<G>, .node = node(C::DigitalOutputStatistics, "Trigger Exceeded Period Limits", kUnitNone, 1, 1)},
        {.id = 300203, .name = "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", .description = "Clear the exceeded period limits register.", .form = Form::Int32, .check = list(calc::kApplyRows), .shadow = field<G, &V::triggerExceededPeriodLimitsClear>, .write = write(slot(AreaTriggerSlot::ExceededPeriodClear), &area_trigger::clearPulse), .node = node(C::DigitalOutputStatistics, "Clear Exceeded Period Limits Register", kUnitNone, 7, 1), .initially = byDefault(1)},
        {.id = 300204, .name = "FG_TRIGGERIN_DEBOUNCE", .description = "Set the debounce time for trigger input signals.", .form = Form::Double, .check = realRange(0.048, 1.512, 0.024), .shadow = field<G, &V::triggerInDebounce>, .write = write(slot(AreaTriggerSlot::Debounce), &area_trigger::debounceUnitsOf), .get = &area_trigger::get_FG_TRIGGERIN_DEBOUNCE<G>, .node = node(C::External, "Input Debounce", kUnitMicroseconds, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(1.0)},
        {.id = 140100, .name = "FG_GPI", .description = "Current input signal levels of all GPI inputs (Bitmask).", .form = Form::Int32, .check = range(0, 255, 1), .read = read(slot(AreaTriggerSlot::InputStatus)), .node = node(C::External, "Digital Input at GPI", kUnitNone, 1, 1)},
        {.id = 200382, .name = "FG_FRONT_GPI", .description = "Current input signal levels of all Front GPI inputs (Bitmask).", .form = Form::Int32, .check = range(0, 15, 1), .read = read(slot(AreaTriggerSlot::FrontInputStatus)), .node = node(C::External, "Digital Input at Front GPI", kUnitNone, 1, 1)},
        {.id = 8110, .name = "FG_TRIGGERIN_SRC", .description = "Select the trigger input source for external trigger mode.", .form = Form::Int32, .check = list(kTriggerInputSourceRows), .shadow = field<G, &V::triggerInSrc>, .write = write(slot(AreaTriggerSlot::InputSelect), &area_trigger::inputSelectOf), .node = node(C::External, "Source", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 8116, .name = "FG_TRIGGERIN_POLARITY", .description = "Polarity of the trigger input signal.", .form = Form::Int32, .check = list(kTriggerPolarityRows), .shadow = field<G, &V::triggerInPolarity>, .write = write(slot(AreaTriggerSlot::InputInvert)), .node = node(C::External, "Polarity", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 300205, .name = "FG_TRIGGERIN_DOWNSCALE", .description = "Downscale of the trigger input signals.", .form = Form::Int32, .check = range(1, 2147483647, 1), .shadow = field<G, &V::triggerInDownscale>, .set = named<&area_trigger::set_FG_TRIGGERIN_DOWNSCALE<G>>, .node = node(C::External, "Input Downscale", kUnitNone, 7, 2), .mcf = kBothPasses, .byDefault = byDefault(1)},
        {.id = 300206, .name = "FG_TRIGGERIN_DOWNSCALE_PHASE", .description = "Select the pulse index for each downscale series.", .form = Form::Int32, .check = range(0, kMax32 - 1, 1), .shadow = field<G, &V::triggerInDownscalePhase>, .set = named<&area_trigger::set_FG_TRIGGERIN_DOWNSCALE_PHASE<G>>, .node = node(C::External, "Downscale Phase", kUnitNone, 7, 2), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 8800, .name = "FG_SENDSOFTWARETRIGGER", .description = "Add pulses to trigger queue.", .form = Form::UInt32, .check = range(1, 1, 1), .shadow = field<G, &V::sendSoftwareTrigger>, .set = named<&area_trigger::set_FG_SENDSOFTWARETRIGGER<G>>, .node = node(C::SoftwareTrigger, "Send Pulses", kUnitPulses, 7, 2), .initially = byDefault(1)},
        {.id = 110075, .name = "FG_SOFTWARETRIGGER_IS_BUSY", .description = "Check if the trigger system is still processing software trigger pulses.", .form = Form::Int32, .check = list(kSoftwareTriggerBusyRows), .get = &area_trigger::get_FG_SOFTWARETRIGGER_IS_BUSY<G>, .node = node(C::SoftwareTrigger, "Software Trigger Busy", kUnitNone, 1, 1)},
        {.id = 8802, .name = "FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", .description = "Number of pulses in queue which have to be processed.", .form = Form::Int32, .check = range(0, 2040, 1), .get = &area_trigger::get_FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL<G>, .node = node(C::SoftwareTrigger, "Software Trigger Queue Filllevel", kUnitPulses, 1, 2)},
        {.id = 200398, .name = "FG_TRIGGERIN_STATS_SOURCE", .description = "Select the trigger input source for statistics.", .form = Form::Int32, .check = list(kTriggerInputSourceRows), .shadow = field<G, &V::triggerInStatsSource>, .write = write(slot(AreaTriggerSlot::StatsSelect), &area_trigger::inputSelectOf), .node = node(C::TriggerInputStatistics, "Statistics Source", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 200399, .name = "FG_TRIGGERIN_STATS_POLARITY", .description = "Polarity of the trigger input signal for statistics.", .form = Form::Int32, .check = list(kTriggerPolarityRows), .shadow = field<G, &V::triggerInStatsPolarity>, .write = write(slot(AreaTriggerSlot::StatsInvert)), .node = node(C::TriggerInputStatistics, "Statistics Polarity", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 300207, .name = "FG_TRIGGERIN_STATS_PULSECOUNT", .description = "Pulse count of input.", .form = Form::Int32, .check = range(0, 65535, 1), .read = read(slot(AreaTriggerSlot::InputPulses)), .node = node(C::TriggerInputStatistics, "Input Pulses", kUnitPulses, 1, 1)},
        {.id = 300208, .name = "FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", .description = "Clear the input signal pulse counter.", .form = Form::Int32, .check = list(calc::kApplyRows), .shadow = field<G, &V::triggerInStatsPulseCountClear>, .write = write(slot(AreaTriggerSlot::InputClearPulses), &area_trigger::clearPulse), .node = node(C::TriggerInputStatistics, "Clear Pulse Count", kUnitNone, 7, 1), .byDefault = byDefault(1)},
        {.id = 300209, .name = "FG_TRIGGERIN_STATS_FREQUENCY", .description = "Current Frequency of the input pulses.", .form = Form::Double, .check = realRange(0.0, 125000000.0, kEpsilon), .get = &area_trigger::getTriggerInputFrequency<G, AreaTriggerSlot::InputPeriod>, .node = node(C::TriggerInputStatistics, "Current Frequency", kUnitHz, 1, 1)},
        {.id = 300210, .name = "FG_TRIGGERIN_STATS_MINFREQUENCY", .description = "The detected minimum input frequency.", .form = Form::Double, .check = realRange(0.0, 125000000.0, kEpsilon), .get = &area_trigger::getTriggerInputFrequency<G, AreaTriggerSlot::InputLongestPeriod>, .node = node(C::TriggerInputStatistics, "Minimum Frequency", kUnitHz, 1, 1)},
        {.id = 300211, .name = "FG_TRIGGERIN_STATS_MAXFREQUENCY", .description = "The detected maximum input frequency.", .form = Form::Double, .check = realRange(0.0, 125000000.0, kEpsilon), .get = &area_trigger::getTriggerInputFrequency<G, AreaTriggerSlot::InputShortestPeriod>, .node = node(C::TriggerInputStatistics, "Maximum Frequency", kUnitHz, 1, 1)},
        {.id = 300212, .name = "FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", .description = "Clear minimum and maximum frequency measurement.", .form = Form::Int32, .check = list(calc::kApplyRows), .shadow = field<G, &V::triggerInStatsMinMaxFrequencyClear>, .set = named<&area_trigger::set_FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR<G>>, .node = node(C::TriggerInputStatistics, "Clear MinMax Frequency", kUnitNone, 7, 1), .initially = byDefault(1)},
        {.id = 300213, .name = "FG_TRIGGER_MULTIPLY_PULSES", .description = "Upscale i.e. duplicate each external or software generated trigger pulse with a period specified by FG_TRIGGER_FRAMESPERSEC.", .form = Form::Int32, .check = range(1, 65535, 1), .shadow = field<G, &V::triggerMultiplyPulses>, .set = named<&area_trigger::set_FG_TRIGGER_MULTIPLY_PULSES<G>>, .node = node(C::Sequencer, "Upscale Trigger Pulses", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(1)},
        {.id = 300214, .name = "FG_TRIGGERQUEUE_MODE", .description = "Enable or disable the trigger queue and output frequency limitation specified by FG_TRIGGER_FRAMESPERSEC.", .form = Form::Int32, .check = list(calc::kOnOffRows), .shadow = field<G, &V::triggerQueueMode>, .set = named<&area_trigger::set_FG_TRIGGERQUEUE_MODE<G>>, .node = node(C::Queue, "Queue Mode", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 300215, .name = "FG_TRIGGERQUEUE_FILLLEVEL", .description = "Filllevel of trigger queue.", .form = Form::Int32, .check = range(0, 2040, 1), .get = &area_trigger::get_FG_TRIGGERQUEUE_FILLLEVEL<G>, .node = node(C::Queue, "Filllevel", kUnitPulses, 1, 1)},
        {.id = 300240, .name = "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", .description = "Set the threshold for generating a queue fill level ON event.", .form = Form::Int32, .check = range(2, 2047, 1), .shadow = field<G, &V::triggerQueueFillLevelEventOnThreshold>, .write = write(slot(AreaTriggerSlot::FillLevelOn)), .node = node(C::Queue, "Queue Fill Level Event On Threshold", kUnitPulses, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(2047)},
        {.id = 300241, .name = "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", .description = "Set the threshold for generating a queue fill level OFF event.", .form = Form::Int32, .check = range(2, 2047, 1), .shadow = field<G, &V::triggerQueueFillLevelEventOffThreshold>, .write = write(slot(AreaTriggerSlot::FillLevelOff)), .node = node(C::Queue, "Queue Fill Level Event Off Threshold", kUnitPulses, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(2)},
        {.id = 300216, .name = "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", .description = "Downscale factor of the pulse form generator input.", .form = Form::Int32, .check = range(1, 7, 1), .shadow = element<G, &V::pulseFormGenDownscale, 0>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE<G, 0>>, .node = node(C::PulseFormGenerator0, "Downscale", kUnitNone, 7, 2), .mcf = kBothPasses, .byDefault = byDefault(1)},
        {.id = 300217, .name = "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", .description = "Select the pulse index for each downscale series.", .form = Form::Int32, .check = range(0, 6, 1), .shadow = element<G, &V::pulseFormGenDownscalePhase, 0>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE<G, 0>>, .node = node(C::PulseFormGenerator0, "Phase", kUnitNone, 7, 2), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 300218, .name = "FG_TRIGGER_PULSEFORMGEN0_DELAY", .description = "Delay between the input and the output.", .form = Form::Double, .check = realRange(0.0, calc::kMaxPulseDelayUs, 0.008), .shadow = element<G, &V::pulseFormGenDelay, 0>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DELAY<G, 0>>, .get = &area_trigger::get_FG_TRIGGER_PULSEFORMGEN_DELAY<G, 0>, .node = node(C::PulseFormGenerator0, "Delay", kUnitMicroseconds, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0.0)},
        {.id = 300219, .name = "FG_TRIGGER_PULSEFORMGEN0_WIDTH", .description = "Signal Output Width.", .form = Form::Double, .check = realRange(calc::kMinPulseWidthUs, calc::kMaxPulseWidthUs, 0.008), .shadow = element<G, &V::pulseFormGenWidth, 0>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_WIDTH<G, 0>>, .get = &area_trigger::get_FG_TRIGGER_PULSEFORMGEN_WIDTH<G, 0>, .node = node(C::PulseFormGenerator0, "Signal Width", kUnitMicroseconds, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(4.0)},
        {.id = 300220, .name = "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", .description = "Downscale factor of the pulse form generator input.", .form = Form::Int32, .check = range(1, 7, 1), .shadow = element<G, &V::pulseFormGenDownscale, 1>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE<G, 1>>, .node = node(C::PulseFormGenerator1, "Downscale", kUnitNone, 7, 2), .mcf = kBothPasses, .byDefault = byDefault(1)},
        {.id = 300221, .name = "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", .description = "Select the pulse index for each downscale series.", .form = Form::Int32, .check = range(0, 6, 1), .shadow = element<G, &V::pulseFormGenDownscalePhase, 1>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE<G, 1>>, .node = node(C::PulseFormGenerator1, "Phase", kUnitNone, 7, 2), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 300222, .name = "FG_TRIGGER_PULSEFORMGEN1_DELAY", .description = "Delay between the input and the output.", .form = Form::Double, .check = realRange(0.0, calc::kMaxPulseDelayUs, 0.008), .shadow = element<G, &V::pulseFormGenDelay, 1>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DELAY<G, 1>>, .get = &area_trigger::get_FG_TRIGGER_PULSEFORMGEN_DELAY<G, 1>, .node = node(C::PulseFormGenerator1, "Delay", kUnitMicroseconds, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0.0)},
        {.id = 300223, .name = "FG_TRIGGER_PULSEFORMGEN1_WIDTH", .description = "Signal Output Width.", .form = Form::Double, .check = realRange(calc::kMinPulseWidthUs, calc::kMaxPulseWidthUs, 0.008), .shadow = element<G, &V::pulseFormGenWidth, 1>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_WIDTH<G, 1>>, .get = &area_trigger::get_FG_TRIGGER_PULSEFORMGEN_WIDTH<G, 1>, .node = node(C::PulseFormGenerator1, "Signal Width", kUnitMicroseconds, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(4.0)},
        {.id = 300224, .name = "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", .description = "Downscale factor of the pulse form generator input.", .form = Form::Int32, .check = range(1, 7, 1), .shadow = element<G, &V::pulseFormGenDownscale, 2>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE<G, 2>>, .node = node(C::PulseFormGenerator2, "Downscale", kUnitNone, 7, 2), .mcf = kBothPasses, .byDefault = byDefault(1)},
        {.id = 300225, .name = "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", .description = "Select the pulse index for each downscale series.", .form = Form::Int32, .check = range(0, 6, 1), .shadow = element<G, &V::pulseFormGenDownscalePhase, 2>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE<G, 2>>, .node = node(C::PulseFormGenerator2, "Phase", kUnitNone, 7, 2), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 300226, .name = "FG_TRIGGER_PULSEFORMGEN2_DELAY", .description = "Delay between the input and the output.", .form = Form::Double, .check = realRange(0.0, calc::kMaxPulseDelayUs, 0.008), .shadow = element<G, &V::pulseFormGenDelay, 2>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DELAY<G, 2>>, .get = &area_trigger::get_FG_TRIGGER_PULSEFORMGEN_DELAY<G, 2>, .node = node(C::PulseFormGenerator2, "Delay", kUnitMicroseconds, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0.0)},
        {.id = 300227, .name = "FG_TRIGGER_PULSEFORMGEN2_WIDTH", .description = "Signal Output Width.", .form = Form::Double, .check = realRange(calc::kMinPulseWidthUs, calc::kMaxPulseWidthUs, 0.008), .shadow = element<G, &V::pulseFormGenWidth, 2>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_WIDTH<G, 2>>, .get = &area_trigger::get_FG_TRIGGER_PULSEFORMGEN_WIDTH<G, 2>, .node = node(C::PulseFormGenerator2, "Signal Width", kUnitMicroseconds, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(4.0)},
        {.id = 300228, .name = "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", .description = "Downscale factor of the pulse form generator input.", .form = Form::Int32, .check = range(1, 7, 1), .shadow = element<G, &V::pulseFormGenDownscale, 3>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE<G, 3>>, .node = node(C::PulseFormGenerator3, "Downscale", kUnitNone, 7, 2), .mcf = kBothPasses, .byDefault = byDefault(1)},
        {.id = 300229, .name = "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", .description = "Select the pulse index for each downscale series.", .form = Form::Int32, .check = range(0, 6, 1), .shadow = element<G, &V::pulseFormGenDownscalePhase, 3>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE<G, 3>>, .node = node(C::PulseFormGenerator3, "Phase", kUnitNone, 7, 2), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 300230, .name = "FG_TRIGGER_PULSEFORMGEN3_DELAY", .description = "Delay between the input and the output.", .form = Form::Double, .check = realRange(0.0, calc::kMaxPulseDelayUs, 0.008), .shadow = element<G, &V::pulseFormGenDelay, 3>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DELAY<G, 3>>, .get = &area_trigger::get_FG_TRIGGER_PULSEFORMGEN_DELAY<G, 3>, .node = node(C::PulseFormGenerator3, "Delay", kUnitMicroseconds, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0.0)},
        {.id = 300231, .name = "FG_TRIGGER_PULSEFORMGEN3_WIDTH", .description = "Signal Output Width.", .form = Form::Double, .check = realRange(calc::kMinPulseWidthUs, calc::kMaxPulseWidthUs, 0.008), .shadow = element<G, &V::pulseFormGenWidth, 3>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_WIDTH<G, 3>>, .get = &area_trigger::get_FG_TRIGGER_PULSEFORMGEN_WIDTH<G, 3>, .node = node(C::PulseFormGenerator3, "Signal Width", kUnitMicroseconds, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(4.0)},
        {.id = 300250, .name = "FG_TRIGGERCC_SELECT0", .description = "Select the output source.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerCcSelect, 0>, .set = named<&area_trigger::setTriggerCcSelect<G, 0>>, .node = node(C::CcSignalMapping, "CC0", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(6)},
        {.id = 300251, .name = "FG_TRIGGERCC_SELECT1", .description = "Select the output source.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerCcSelect, 1>, .set = named<&area_trigger::setTriggerCcSelect<G, 1>>, .node = node(C::CcSignalMapping, "CC1", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(5)},
        {.id = 300252, .name = "FG_TRIGGERCC_SELECT2", .description = "Select the output source.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerCcSelect, 2>, .set = named<&area_trigger::setTriggerCcSelect<G, 2>>, .node = node(C::CcSignalMapping, "CC2", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(5)},
        {.id = 300253, .name = "FG_TRIGGERCC_SELECT3", .description = "Select the output source.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerCcSelect, 3>, .set = named<&area_trigger::setTriggerCcSelect<G, 3>>, .node = node(C::CcSignalMapping, "CC3", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(5)},
        {.id = 200384, .name = "FG_TRIGGEROUT_SELECT_GPO_0", .description = "Select the output source for this GPO.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerOutSelectGpo, 0>, .set = named<&area_trigger::setTriggerOutputSource<G, 0>>, .get = &area_trigger::getTriggerOutputSource<G, 0>, .node = node(C::DigitalOutput, "Output GPO 0", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(G::kStartOutputSources[0])},
        {.id = 200385, .name = "FG_TRIGGEROUT_SELECT_GPO_1", .description = "Select the output source for this GPO.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerOutSelectGpo, 1>, .set = named<&area_trigger::setTriggerOutputSource<G, 1>>, .get = &area_trigger::getTriggerOutputSource<G, 1>, .node = node(C::DigitalOutput, "Output GPO 1", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(G::kStartOutputSources[1])},
        {.id = 200386, .name = "FG_TRIGGEROUT_SELECT_GPO_2", .description = "Select the output source for this GPO.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerOutSelectGpo, 2>, .set = named<&area_trigger::setTriggerOutputSource<G, 2>>, .get = &area_trigger::getTriggerOutputSource<G, 2>, .node = node(C::DigitalOutput, "Output GPO 2", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(G::kStartOutputSources[2])},
        {.id = 200387, .name = "FG_TRIGGEROUT_SELECT_GPO_3", .description = "Select the output source for this GPO.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerOutSelectGpo, 3>, .set = named<&area_trigger::setTriggerOutputSource<G, 3>>, .get = &area_trigger::getTriggerOutputSource<G, 3>, .node = node(C::DigitalOutput, "Output GPO 3", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(G::kStartOutputSources[3])},
        {.id = 200388, .name = "FG_TRIGGEROUT_SELECT_GPO_4", .description = "Select the output source for this GPO.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerOutSelectGpo, 4>, .set = named<&area_trigger::setTriggerOutputSource<G, 4>>, .get = &area_trigger::getTriggerOutputSource<G, 4>, .node = node(C::DigitalOutput, "Output GPO 4 (not available on Ferrolink)", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(G::kStartOutputSources[4])},
        {.id = 200389, .name = "FG_TRIGGEROUT_SELECT_GPO_5", .description = "Select the output source for this GPO.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerOutSelectGpo, 5>, .set = named<&area_trigger::setTriggerOutputSource<G, 5>>, .get = &area_trigger::getTriggerOutputSource<G, 5>, .node = node(C::DigitalOutput, "Output GPO 5 (not available on Ferrolink)", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(G::kStartOutputSources[5])},
        {.id = 200390, .name = "FG_TRIGGEROUT_SELECT_GPO_6", .description = "Select the output source for this GPO.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerOutSelectGpo, 6>, .set = named<&area_trigger::setTriggerOutputSource<G, 6>>, .get = &area_trigger::getTriggerOutputSource<G, 6>, .node = node(C::DigitalOutput, "Output GPO 6 (not available on Ferrolink)", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(G::kStartOutputSources[6])},
        {.id = 200391, .name = "FG_TRIGGEROUT_SELECT_GPO_7", .description = "Select the output source for this GPO.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerOutSelectGpo, 7>, .set = named<&area_trigger::setTriggerOutputSource<G, 7>>, .get = &area_trigger::getTriggerOutputSource<G, 7>, .node = node(C::DigitalOutput, "Output GPO 7 (not available on Ferrolink)", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(G::kStartOutputSources[7])},
        {.id = 200392, .name = "FG_TRIGGEROUT_SELECT_FRONT_GPO_0", .description = "Select the output source for this Front GPO.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerOutSelectFrontGpo, 0>, .set = named<&area_trigger::setTriggerOutputSource<G, 8>>, .get = &area_trigger::getTriggerOutputSource<G, 8>, .node = node(C::DigitalOutput, "Output Front GPO 0", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(G::kStartOutputSources[8])},
        {.id = 200393, .name = "FG_TRIGGEROUT_SELECT_FRONT_GPO_1", .description = "Select the output source for this Front GPO.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerOutSelectFrontGpo, 1>, .set = named<&area_trigger::setTriggerOutputSource<G, 9>>, .get = &area_trigger::getTriggerOutputSource<G, 9>, .node = node(C::DigitalOutput, "Output Front GPO 1", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(G::kStartOutputSources[9])},
        {.id = 300236, .name = "FG_TRIGGEROUT_STATS_SOURCE", .description = "Select the pulse form generator which has to be analyzed.", .form = Form::Int32, .check = list(kPulseGeneratorRows), .shadow = field<G, &V::triggerOutStatsSource>, .write = write(slot(AreaTriggerSlot::OutputStatsSelect)), .node = node(C::DigitalOutputStatistics, "Source", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 300237, .name = "FG_TRIGGEROUT_STATS_PULSECOUNT", .description = "Pulse count.", .form = Form::Int32, .check = range(0, 65535, 1), .read = read(slot(AreaTriggerSlot::OutputPulses)), .node = node(C::DigitalOutputStatistics, "Pulse Count", kUnitPulses, 1, 1)},
        {.id = 300238, .name = "FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", .description = "Clear pulse counter.", .form = Form::Int32, .check = list(calc::kApplyRows), .shadow = field<G, &V::triggerOutStatsPulseCountClear>, .write = write(slot(AreaTriggerSlot::OutputClearPulses), &area_trigger::clearPulse), .node = node(C::DigitalOutputStatistics, "Clear pulse counter", kUnitNone, 7, 1), .initially = byDefault(1)},
        {.id = 300248, .name = "FG_MISSING_CAMERA_FRAME_RESPONSE", .description = "Frame grabber received no frame for trigger pulse.", .form = Form::Int32, .check = list(calc::kYesNoRows), .get = &area_trigger::get_FG_MISSING_CAMERA_FRAME_RESPONSE<G>, .node = node(C::DigitalOutputStatistics, "Missing Camera Frame Response", kUnitNone, 1, 1)},
        {.id = 300249, .name = "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", .description = "Clear Missing Camera Frame Response Register.", .form = Form::Int32, .check = list(calc::kApplyRows), .shadow = field<G, &V::missingCameraFrameResponseClear>, .write = write(slot(AreaTriggerSlot::ClearMissingFrame), &area_trigger::clearPulse), .node = node(C::DigitalOutputStatistics, "Clear Frame Response Register", kUnitNone, 7, 1), .initially = byDefault(1)},
        {.id = 300242, .name = "FG_TRIGGER_OUTPUT_EVENT_SELECT", .description = "Select the pulse form generator for event monitoring.", .form = Form::Int32, .check = list(kPulseGeneratorRows), .shadow = field<G, &V::triggerOutputEventSelect>, .write = write(slot(AreaTriggerSlot::OutputEventSelect)), .node = node(C::OutputEvent, "Output Event Select", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0)},
    };
    static const auto rows = standard_rows::followedBy<G, C>(own);
    return rows;
}

inline constexpr CategoryRow kAreaCategories[] = {
    {"Camera Link", kNoCategory},
    {"Tap Geometry", kNoCategory},
    {"ROI", kNoCategory},
    {"Trigger", kNoCategory},
    {"Trigger Input", static_cast<std::uint8_t>(AreaCategory::Trigger)},
    {"External", static_cast<std::uint8_t>(AreaCategory::TriggerInput)},
    {"Software Trigger", static_cast<std::uint8_t>(AreaCategory::TriggerInput)},
    {"Statistics", static_cast<std::uint8_t>(AreaCategory::TriggerInput)},
    {"Sequencer", static_cast<std::uint8_t>(AreaCategory::Trigger)},
    {"Queue", static_cast<std::uint8_t>(AreaCategory::Trigger)},
    {"Pulse Form Generator 0", static_cast<std::uint8_t>(AreaCategory::Trigger)},
    {"Pulse Form Generator 1", static_cast<std::uint8_t>(AreaCategory::Trigger)},
    {"Pulse Form Generator 2", static_cast<std::uint8_t>(AreaCategory::Trigger)},
    {"Pulse Form Generator 3", static_cast<std::uint8_t>(AreaCategory::Trigger)},
    {"CC Signal Mapping", static_cast<std::uint8_t>(AreaCategory::Trigger)},
    {"Digital Output", static_cast<std::uint8_t>(AreaCategory::Trigger)},
    {"Statistics", static_cast<std::uint8_t>(AreaCategory::DigitalOutput)},
    {"Output Event", static_cast<std::uint8_t>(AreaCategory::Trigger)},
    {"Overflow", kNoCategory},
    {"Image Selector", kNoCategory},
    {"White Balance", kNoCategory},
    {"Bayer Filter", kNoCategory},
    {"Lookup Table", kNoCategory},
    {"Applet Properties", static_cast<std::uint8_t>(AreaCategory::LookupTable)},
    {"Processing", kNoCategory},
    {"Output Format", kNoCategory},
    {"Camera Simulator", kNoCategory},
    {"Miscellaneous", kNoCategory},
    {"Debug", static_cast<std::uint8_t>(AreaCategory::Miscellaneous)},
    {"Input", static_cast<std::uint8_t>(AreaCategory::Debug)},
    {"Output", static_cast<std::uint8_t>(AreaCategory::Debug)},
};
static_assert(std::size(kAreaCategories) == static_cast<std::size_t>(AreaCategory::Count));

// The order in which the info tree creates its nodes (each category with its first node). The
// Base camera has one pixel clock (11013), the Medium camera two and the Full camera three
// (11014 to 11016).
inline constexpr std::int32_t kTreeOrder[] = {
    11011, 5025, 11012, 11013, 11014, 11015, 11016, 300111, 200220, 200221, 300112, 100, 200, 300, 400, 300204,
    140100, 200382, 8110, 8116, 300205, 300206, 8800, 110075, 8802, 200398, 200399, 300207, 300208, 300209,
    300210, 300211, 300212, 300213, 300214, 300215, 300240, 300241, 300216, 300217, 300218, 300219, 300220,
    300221, 300222, 300223, 300224, 300225, 300226, 300227, 300228, 300229, 300230, 300231, 300250, 300251,
    300252, 300253, 300202, 300203, 300236, 300237, 300238, 300248, 300249, 200384, 200385, 200386, 200387,
    200388, 200389, 200390, 200391, 200392, 200393, 300242, 300200, 300201, 90, 110086, 110087, 25110, 25111,
    13030, 13000, 13010, 13020, 300006, 300007, 300008, 12030, 110017, 300009, 300010, 300011, 300001, 300000,
    110021, 300004, 300002, 300003, 300005, 700, 4010, 4000, 200396, 30099, 30102, 30105, 200322, 200325,
    200326, 200356, 200327, 200328, 30106, 200329, 200352, 200355, 30101, 30100, 900002, 900000, 900003, 900010,
    900011, 900012, 900004, 900007, 900008, 900009, 900001, 900006, 900013, 600, 24020, 24030, 24010, 24011,
    24108, 24092, 2000, 2050, 200341, 200342, 200343, 200372, 200373, 200374, 200375, 200376, 200377, 200378,
    200381, 200379, 200380, 200349,
};

// The order of the keys of a port's .mcf section.
inline constexpr std::int32_t kConfigOrder[] = {
    600, 11011, 5025, 900001, 900002, 900000, 900004, 300111, 200220, 200221, 300112, 100, 200, 300, 400, 700,
    4010, 200396, 30099, 30102, 30105, 200322, 200325, 200326, 200356, 200327, 200328, 30106, 200329, 200352,
    200355, 30101, 30100, 25110, 25111, 12030, 110017, 300000, 300004, 300002, 300003, 300005, 13020, 13030, 13000,
    13010, 300200, 300201, 90, 300204, 8110, 8116, 300205, 300206, 200398, 200399, 300213, 300214, 300240,
    300241, 300216, 300217, 300218, 300219, 300220, 300221, 300222, 300223, 300224, 300225, 300226, 300227,
    300228, 300229, 300230, 300231, 300250, 300251, 300252, 300253, 200384, 200385, 200386, 200387, 200388,
    200389, 200390, 200391, 200392, 200393, 300236, 300242,
};

// The order the defaults are applied in: several setters validate against, or recompute from,
// the values of others.
inline constexpr std::int32_t kDefaultOrder[] = {
    600, 11011, 5025, 900000, 300111, 200220, 200221, 300112, 100, 200, 300, 400, 700, 4010, 200396, 30099,
    200326, 200356, 200327, 200328, 200355, 25110, 25111, 12030, 110017, 13020, 13030, 13000, 13010, 300200, 300201,
    90, 300204, 8110, 8116, 300205, 300206, 200398, 200399, 300208, 300213, 300214, 300240, 300241, 300216,
    300217, 300218, 300219, 300220, 300221, 300222, 300223, 300224, 300225, 300226, 300227, 300228, 300229,
    300230, 300231, 300250, 300251, 300252, 300253, 200384, 200385, 200386, 200387, 200388, 200389, 200390,
    200391, 200392, 200393, 300236, 300242,
};

template <class G>
inline constexpr Dependent<G> kFormatDependents[] = {
    {camera::kFgFormat, &camera::updateCustomBitShiftRightMaximum<G>}};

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
