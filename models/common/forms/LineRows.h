/*
 * Builds, once per line group, a compile-time table of row descriptors that ties each shared FG id
 * to its value check, the field of the group's value block that holds it, and how it is set, read,
 * got and defaulted. A row that names a setter sends its value through one of the forms' setters
 * (region, line and image trigger, shaft encoder, simulator, routing). A row that names a write
 * sends it through the generic path to one design slot, optionally through a transform such as the
 * inverted level. `row<G>(id)` looks an id up in the standard rows first, then in this table.
 */
#pragma once
// The rows every line group has alike, written once: the FG parameters that the dual and the
// single-camera line designs describe, check, set, get, save and default the same way (beyond the
// rows every group shares, StandardRows.h: the vantage point, the white balance of the colour
// members, the simulator's speed mode, the line and image trigger, the shaft encoder and the
// signal routing). A group's reference table takes them by id in its own registry order and
// writes only the rows in which it differs:
//
//   const MyLineRow kRows[] = {
//       line_rows::row<G>(fg::kTimeout),
//       bind<G>(fg::kCameraLinkCamtype, {...}),   // the group's own camera types
//   };
//
// The values live in the group's value block under the common forms' field names.

#include <cstddef>
#include <cstdint>

#include "models/common/catalogue/Bind.h"
#include "models/common/calc/CameraSimulatorCalc.h"
#include "models/common/calc/CommonEnumRows.h"
#include "models/common/calc/ImageTrigger.h"
#include "models/common/calc/LineTrigger.h"
#include "models/common/calc/LookupTableCalc.h"
#include "models/common/calc/RegionOfInterest.h"
#include "models/common/calc/SignalRouting.h"
#include "models/common/engine/Adapters.h"
#include "models/common/engine/FgRow.h"
#include "models/common/forms/AreaRegionForm.h"
#include "models/common/forms/CameraForm.h"
#include "models/common/forms/ColourForm.h"
#include "models/common/forms/DebugForm.h"
#include "models/common/forms/ImageTriggerForm.h"
#include "models/common/forms/LineCategories.h"
#include "models/common/forms/LineRegionForm.h"
#include "models/common/forms/LineTriggerForm.h"
#include "models/common/forms/LutForm.h"
#include "models/common/forms/ShaftEncoderForm.h"
#include "models/common/forms/SignalRoutingForm.h"
#include "models/common/forms/SimulatorForm.h"
#include "models/common/forms/StandardForm.h"
#include "models/common/forms/StandardRows.h"
#include "models/common/forms/StandardSlots.h"

namespace orvo::models::line_rows {

// One instantiation per group G; V is the group's value block. Each pointer to member below must
// name a field of V, so a block that lacks one fails to compile once the table is used. The array
// members must be long enough for the highest index taken: ccPolarity and ccSel up to 3,
// outputPolarity up to 13.
template <class G>
struct SharedRows {
    using V = typename G::Values;

    // The shadow of a plain field M of the value block. It is a variable template, so each member
    // pointer yields one constant that every row naming it shares.
    template <auto M>
    static constexpr Shadow<V> field = fieldOf<V, M>();
    template <auto M, std::size_t I>
    static constexpr Shadow<V> element = elementOf<V, M, I>();

    // 4294967295 is 2^32 - 1, the top of the analyzers' pulse counts (0 to kMax32). The pulse
    // count difference spans -4294967296 to 4294967295, that is -2^32 to 2^32 - 1, so one count's
    // full range can be subtracted from the other's either way.
    static constexpr std::int64_t kMax32 = 4294967295;                           // 32 bits set

    // Lookup goes by id, so this order does not matter to row(); a group's own table sets its
    // order. Rows with only a read or a get (the image trigger busy flag, the digital inputs, the
    // analyzer periods and counts, the count difference) carry no shadow and no default. The
    // analyzer periods are read from their slots as doubles (kDesignDouble). The exsync and flash
    // polarities are written through invertedLevelOf rather than as stored. The software trigger
    // pulse row alone sets its form, display name, unit and level, and uses `initially` where the
    // others use `byDefault`.
    static constexpr Row<G> rows[] = {
        bind<G>(fg::kVantagepoint, {
            .check = list(calc::kLineVantagePointRows),
            .shadow = field<&V::vantagePoint>,
            .set = named<&line_region::set_FG_VANTAGEPOINT<G>>,
            .byDefault = byDefault(0)}),
        bind<G>(fg::kScalingfactorRed, {
            .description = "Red gain of the Rgb white balancing.",
            .check = realRange(0.0, kWhiteBalanceMaximum, kWhiteBalanceStep),
            .shadow = field<&V::scalingFactorRed>,
            .write = write(slot(BayerSlot::RedCoefficient)),
            .byDefault = byDefault(1.0)}),
        bind<G>(fg::kScalingfactorBlue, {
            .description = "Blue gain of the Rgb white balancing.",
            .check = realRange(0.0, kWhiteBalanceMaximum, kWhiteBalanceStep),
            .shadow = field<&V::scalingFactorBlue>,
            .write = write(slot(BayerSlot::BlueCoefficient)),
            .byDefault = byDefault(1.0)}),
        bind<G>(fg::kScalingfactorGreen, {
            .description = "Green gain of the Rgb white balancing.",
            .check = realRange(0.0, kWhiteBalanceMaximum, kWhiteBalanceStep),
            .shadow = field<&V::scalingFactorGreen>,
            .write = write(slot(BayerSlot::GreenCoefficient)),
            .byDefault = byDefault(1.0)}),
        bind<G>(fg::kCamerasimulatorSelectMode, {
            .shadow = field<&V::cameraSimulatorSelectMode>,
            .set = named<&simulator::set_FG_CAMERASIMULATOR_SELECT_MODE<G>>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kLinetriggermode, {
            .shadow = field<&V::lineTriggerMode>,
            .set = named<&line_trigger::set_FG_LINETRIGGERMODE<G>>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kExsyncon, {
            .shadow = field<&V::exsyncOn>,
            .write = write(slot(LineTriggerSlot::ExsyncEnable)),
            .byDefault = byDefault(1)}),
        bind<G>(fg::kLinetriggerinsrc, {
            .shadow = field<&V::lineTriggerInSrc>,
            .set = named<&line_trigger::set_FG_LINETRIGGERINSRC<G>>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kLinetriggerinpolarity, {
            .shadow = field<&V::lineTriggerInPolarity>,
            .write = write(slot(LineTriggerSlot::InPolarity)),
            .byDefault = byDefault(0)}),
        bind<G>(fg::kLinetriggerdebouncing, {
            .check = realRange(calc::kDebouncingMinUs, calc::kDebouncingMaxUs, 0.008),
            .shadow = field<&V::lineTriggerDebouncing>,
            .set = named<&line_trigger::set_FG_LINETRIGGERDEBOUNCING<G>>,
            .byDefault = byDefault(0.112)}),
        bind<G>(fg::kLineDownscale, {
            .check = range(calc::kLineDownscaleMin, calc::kLineDownscaleMax, 1),
            .shadow = field<&V::lineDownscale>,
            .write = write(slot(LineTriggerSlot::Downscaler)),
            .byDefault = byDefault(1)}),
        bind<G>(fg::kLineDownscaleinit, {
            .check = range(calc::kLineDownscaleMin, calc::kLineDownscaleMax, 1),
            .shadow = field<&V::lineDownscaleInit>,
            .write = write(slot(LineTriggerSlot::DownscalePhase)),
            .byDefault = byDefault(1)}),
        bind<G>(fg::kShaftencoderon, {
            .shadow = field<&V::shaftEncoderOn>,
            .set = named<&shaft_encoder::set_FG_SHAFTENCODERON<G>>,
            .byDefault = byDefault(0)}),
        bind<G>(fg::kShaftencodermode, {
            .shadow = field<&V::shaftEncoderMode>,
            .set = named<&shaft_encoder::set_FG_SHAFTENCODERMODE<G>>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kShaftencoderinsrc, {
            .shadow = field<&V::shaftEncoderInSrc>,
            .set = named<&shaft_encoder::set_FG_SHAFTENCODERINSRC<G>>,
            .byDefault = byDefault(2)}),
        bind<G>(fg::kShaftencoderleading, {
            .shadow = field<&V::shaftEncoderLeading>,
            .write = write(slot(LineTriggerSlot::EncoderABLead)),
            .byDefault = byDefault(0)}),
        bind<G>(fg::kShaftencoderCompensationEnable, {
            .shadow = field<&V::shaftEncoderCompensationEnable>,
            .write = write(slot(LineTriggerSlot::EncoderCompensation)),
            .byDefault = byDefault(1)}),
        bind<G>(fg::kShaftencoderCompensationCount, {
            .check = range(0, calc::kShaftEncoderCompensationCountMax, 1),
            .shadow = field<&V::shaftEncoderCompensationCount>,
            .write = write(slot(LineTriggerSlot::EncoderCompensationCount)),
            .read = read(slot(LineTriggerSlot::EncoderCompensationCount)),
            .byDefault = byDefault(0)}),
        bind<G>(fg::kLineperiode, {
            .check = realRange(calc::kLinePeriodMinUs, calc::kLinePeriodMaxUs, 0.008),
            .shadow = field<&V::linePeriode>,
            .set = named<&line_trigger::set_FG_LINEPERIODE<G>>,
            .byDefault = byDefault(200.0)}),
        bind<G>(fg::kLineexposure, {
            .check = realRange(calc::kLineExposureMinUs, 1048.0, 0.008),
            .shadow = field<&V::lineExposure>,
            .set = named<&line_trigger::set_FG_LINEEXPOSURE<G>>,
            .byDefault = byDefault(19.0)}),
        bind<G>(fg::kExsyncpolarity, {
            .shadow = field<&V::exsyncPolarity>,
            .write = write(slot(LineTriggerSlot::ExsyncPolarity), &line_trigger::invertedLevelOf),
            .byDefault = byDefault(1)}),
        bind<G>(fg::kLinetriggerdelay, {
            .check = realRange(0.0, calc::kLineExposureMaxUs, 0.008),
            .shadow = field<&V::lineTriggerDelay>,
            .set = named<&line_trigger::set_FG_LINETRIGGERDELAY<G>>,
            .byDefault = byDefault(0.0)}),
        bind<G>(fg::kImgtriggermode, {
            .shadow = field<&V::imgTriggerMode>,
            .set = named<&image_trigger::set_FG_IMGTRIGGERMODE<G>>,
            .byDefault = byDefault(0)}),
        bind<G>(fg::kImgtriggeron, {
            .shadow = field<&V::imgTriggerOn>,
            .write = write(slot(LineTriggerSlot::ImageTriggerEnable)),
            .byDefault = byDefault(1)}),
        bind<G>(fg::kFlashon, {
            .shadow = field<&V::flashOn>,
            .write = write(slot(LineTriggerSlot::FlashEnable)),
            .byDefault = byDefault(1)}),
        bind<G>(fg::kImgtriggerIsBusy, {.read = read(slot(LineTriggerSlot::ImageTriggerIsBusy))}),
        bind<G>(fg::kImgtriggerinsrc, {
            .shadow = field<&V::imgTriggerInSrc>,
            .set = named<&image_trigger::set_FG_IMGTRIGGERINSRC<G>>,
            .byDefault = byDefault(0)}),
        bind<G>(fg::kImgtriggerinpolarity, {
            .shadow = field<&V::imgTriggerInPolarity>,
            .write = write(slot(LineTriggerSlot::ImageInPolarity)),
            .byDefault = byDefault(0)}),
        bind<G>(fg::kImgtriggergatedelay, {
            .check = range(0, calc::kLineCountDelayMax, 1),
            .shadow = field<&V::imgTriggerGateDelay>,
            .write = write(slot(LineTriggerSlot::ImageGateDelay)),
            .byDefault = byDefault(0)}),
        bind<G>(fg::kImgtriggerdebouncing, {
            .check = realRange(calc::kDebouncingMinUs, calc::kDebouncingMaxUs, 0.008),
            .shadow = field<&V::imgTriggerDebouncing>,
            .write = write(slot(LineTriggerSlot::ImageDebouncing)),
            .byDefault = byDefault(0.112)}),
        bind<G>(fg::kFlashPolarity, {
            .shadow = field<&V::flashPolarity>,
            .write = write(slot(LineTriggerSlot::FlashPolarity), &line_trigger::invertedLevelOf),
            .byDefault = byDefault(1)}),
        bind<G>(fg::kStrobepulsedelay, {
            .check = range(0, calc::kLineCountDelayMax, 1),
            .shadow = field<&V::strobePulseDelay>,
            .write = write(slot(LineTriggerSlot::FlashDelay)),
            .byDefault = byDefault(0)}),
        bind<G>(fg::kSendsoftwaretrigger, {
            .description = "Generates a software trigger pulse when applied (=1). Setting this parameter to 1 will generate a software trigger. This is only relevant if the TriggerMode is set to an external trigger mode and Image Trigger Source is set to SoftwareTrigger.",
            .form = Form::Int32,
            .check = apply(),
            .shadow = field<&V::sendSoftwareTrigger>,
            .write = write(slot(LineTriggerSlot::SoftwarePulse)),
            .displayName = "Software Trigger Pulse",
            .unit = kUnitNone,
            .level = 1,
            .initially = byDefault(1)}),
        bind<G>(fg::kSetsoftwaretrigger, {
            .shadow = field<&V::setSoftwareTrigger>,
            .write = write(slot(LineTriggerSlot::SoftwareInput)),
            .byDefault = byDefault(0)}),
        bind<G>(fg::kCc1Polarity, {
            .shadow = element<&V::ccPolarity, 0>,
            .set = named<&routing::setCcPolarity<G, 0>>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kCc2Polarity, {
            .shadow = element<&V::ccPolarity, 1>,
            .set = named<&routing::setCcPolarity<G, 1>>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kCc3Polarity, {
            .shadow = element<&V::ccPolarity, 2>,
            .set = named<&routing::setCcPolarity<G, 2>>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kCc4Polarity, {
            .shadow = element<&V::ccPolarity, 3>,
            .set = named<&routing::setCcPolarity<G, 3>>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kTriggeroutGpo0Polarity, {
            .shadow = element<&V::outputPolarity, 0>,
            .set = named<&routing::setOutputPolarity<G, 0>>,
            .get = &routing::getOutputPolarity<G, 0>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kTriggeroutGpo1Polarity, {
            .shadow = element<&V::outputPolarity, 1>,
            .set = named<&routing::setOutputPolarity<G, 1>>,
            .get = &routing::getOutputPolarity<G, 1>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kTriggeroutGpo2Polarity, {
            .shadow = element<&V::outputPolarity, 2>,
            .set = named<&routing::setOutputPolarity<G, 2>>,
            .get = &routing::getOutputPolarity<G, 2>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kTriggeroutGpo3Polarity, {
            .shadow = element<&V::outputPolarity, 3>,
            .set = named<&routing::setOutputPolarity<G, 3>>,
            .get = &routing::getOutputPolarity<G, 3>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kTriggeroutGpo4Polarity, {
            .shadow = element<&V::outputPolarity, 4>,
            .set = named<&routing::setOutputPolarity<G, 4>>,
            .get = &routing::getOutputPolarity<G, 4>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kTriggeroutGpo5Polarity, {
            .shadow = element<&V::outputPolarity, 5>,
            .set = named<&routing::setOutputPolarity<G, 5>>,
            .get = &routing::getOutputPolarity<G, 5>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kTriggeroutGpo6Polarity, {
            .shadow = element<&V::outputPolarity, 6>,
            .set = named<&routing::setOutputPolarity<G, 6>>,
            .get = &routing::getOutputPolarity<G, 6>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kTriggeroutGpo7Polarity, {
            .shadow = element<&V::outputPolarity, 7>,
            .set = named<&routing::setOutputPolarity<G, 7>>,
            .get = &routing::getOutputPolarity<G, 7>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kTriggeroutFrontGpo0Polarity, {
            .shadow = element<&V::outputPolarity, 8>,
            .set = named<&routing::setOutputPolarity<G, 8>>,
            .get = &routing::getOutputPolarity<G, 8>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kTriggeroutFrontGpo1Polarity, {
            .shadow = element<&V::outputPolarity, 9>,
            .set = named<&routing::setOutputPolarity<G, 9>>,
            .get = &routing::getOutputPolarity<G, 9>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kDigioOutput, {
            .check = range(calc::kDigitalOutputMin, calc::kDigitalOutputMax, 1),
            .shadow = field<&V::digioOutput>,
            .set = named<&routing::set_FG_DIGIO_OUTPUT<G>>,
            .get = &routing::get_FG_DIGIO_OUTPUT<G>,
            .byDefault = byDefault(3)}),
        bind<G>(fg::kDigioInput, {.check = range(0, 4095, 1), .read = read(slot(RoutingSlot::InputStatus))}),
        bind<G>(fg::kSignalAnalyzer0Polarity, {
            .shadow = element<&V::outputPolarity, 10>,
            .set = named<&routing::setOutputPolarity<G, 10>>,
            .get = &routing::getOutputPolarity<G, 10>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kSignalAnalyzer0PeriodCurrent, {
            .check = realRange(0.008, 34359738.36, 0.008),
            .read = read(slot(RoutingSlot::Analyzer0PeriodCurrent), kDesignDouble)}),
        bind<G>(fg::kSignalAnalyzer0PeriodMax, {
            .check = realRange(0.008, 34359738.36, 0.008),
            .read = read(slot(RoutingSlot::Analyzer0PeriodMax), kDesignDouble)}),
        bind<G>(fg::kSignalAnalyzer0PeriodMin, {
            .check = realRange(0.008, 34359738.36, 0.008),
            .read = read(slot(RoutingSlot::Analyzer0PeriodMin), kDesignDouble)}),
        bind<G>(fg::kSignalAnalyzer0PulseCount, {
            .check = range(0, kMax32, 1),
            .read = read(slot(RoutingSlot::Analyzer0PulseCount))}),
        bind<G>(fg::kSignalAnalyzer1Polarity, {
            .shadow = element<&V::outputPolarity, 11>,
            .set = named<&routing::setOutputPolarity<G, 11>>,
            .get = &routing::getOutputPolarity<G, 11>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kSignalAnalyzer1PeriodCurrent, {
            .check = realRange(0.008, 34359738.36, 0.008),
            .read = read(slot(RoutingSlot::Analyzer1PeriodCurrent), kDesignDouble)}),
        bind<G>(fg::kSignalAnalyzer1PeriodMax, {
            .check = realRange(0.008, 34359738.36, 0.008),
            .read = read(slot(RoutingSlot::Analyzer1PeriodMax), kDesignDouble)}),
        bind<G>(fg::kSignalAnalyzer1PeriodMin, {
            .check = realRange(0.008, 34359738.36, 0.008),
            .read = read(slot(RoutingSlot::Analyzer1PeriodMin), kDesignDouble)}),
        bind<G>(fg::kSignalAnalyzer1PulseCount, {
            .check = range(0, kMax32, 1),
            .read = read(slot(RoutingSlot::Analyzer1PulseCount))}),
        bind<G>(fg::kSignalAnalyzerPulseCountDifference, {
            .check = range(-4294967296, 4294967295, 1),
            .get = &routing::get_FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE<G>}),
        bind<G>(fg::kSignalAnalyzerClear, {
            .shadow = field<&V::signalAnalyzerClear>,
            .set = named<&routing::set_FG_SIGNAL_ANALYZER_CLEAR<G>>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kCcsel0, {
            .shadow = element<&V::ccSel, 0>,
            .set = named<&routing::setLegacyCcSelect<G, 0>>,
            .get = &routing::getLegacyCcSelect<G, 0>,
            .byDefault = byDefault(0)}),
        bind<G>(fg::kCcsel1, {
            .shadow = element<&V::ccSel, 1>,
            .set = named<&routing::setLegacyCcSelect<G, 1>>,
            .get = &routing::getLegacyCcSelect<G, 1>,
            .byDefault = byDefault(5)}),
        bind<G>(fg::kCcsel2, {
            .shadow = element<&V::ccSel, 2>,
            .set = named<&routing::setLegacyCcSelect<G, 2>>,
            .get = &routing::getLegacyCcSelect<G, 2>,
            .byDefault = byDefault(5)}),
        bind<G>(fg::kCcsel3, {
            .shadow = element<&V::ccSel, 3>,
            .set = named<&routing::setLegacyCcSelect<G, 3>>,
            .get = &routing::getLegacyCcSelect<G, 3>,
            .byDefault = byDefault(5)}),
        bind<G>(fg::kCustomSignalEvent0Polarity, {
            .shadow = element<&V::outputPolarity, 12>,
            .set = named<&routing::setOutputPolarity<G, 12>>,
            .get = &routing::getOutputPolarity<G, 12>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kCustomSignalEvent1Polarity, {
            .shadow = element<&V::outputPolarity, 13>,
            .set = named<&routing::setOutputPolarity<G, 13>>,
            .get = &routing::getOutputPolarity<G, 13>,
            .byDefault = byDefault(1)}),
    };
};

// The shared row of an id (a row every group shares, StandardRows.h, or a line row); an id no
// line group shares stops the compilation where it is asked for.
template <class G>
constexpr Row<G> row(std::int32_t id) {
    // The standard rows are searched first, so where both they and this table hold an id, the
    // standard row is the one returned.
    if (standard_rows::shares<G>(id)) return standard_rows::row<G>(id);
    // A linear search over the table, by id; in a constant context such as the initialiser of a
    // group's constexpr row array, it runs at compile time.
    for (const Row<G>& r : SharedRows<G>::rows) {
        // The first row with a matching id is returned by value, so a group's bind of the same id,
        // placed in its own table, replaces the shared row without changing it.
        if (r.id == id) return r;
    }
    // Reaching a throw ends a constant evaluation, which is what stops the compilation. Called
    // outside one, it throws a pointer to this string literal at run time instead.
    throw "not a row the line groups share";
}

}  // namespace orvo::models::line_rows
