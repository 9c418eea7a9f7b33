#pragma once
// The area trigger system of a camera port, for every area group: trigger inputs and their
// statistics, the port's generator with its four pulse-form generators, the trigger queue and
// software trigger, the area trigger mode and state with the write sequences of their changes,
// the camera-control lines and the outputs the ports share, and the values computed from the
// design's counters. Everything is written into the trigger block's process with the port's own
// DMA index: the port's own part (AreaTriggerSlot tagged with its port) and the shared part,
// where the last set on either port wins.
//
// The group's Values derive from AreaTriggerValues and its Shared record from AreaTriggerShared.
// The sources an output or camera-control select takes are its row's list (the two-camera
// designs offer camera B's generators, the single-camera ones do not).

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <span>

#include "framework/core/PreciseDelay.h"
#include "framework/info/NodeFields.h"
#include "models/common/catalogue/FgIds.h"
#include "models/common/engine/GetterForm.h"
#include "models/common/engine/SetterForm.h"
#include "models/common/calc/CalcErrors.h"
#include "models/common/calc/CommonEnumRows.h"
#include "models/common/calc/EnumRow.h"
#include "models/common/calc/SingleAreaTriggerIo.h"
#include "models/common/calc/TriggerTiming.h"
#include "models/common/engine/Port.h"
#include "models/common/engine/ValueEngine.h"
#include "models/common/forms/AreaTriggerSlots.h"
#include "models/common/forms/FormValues.h"
#include "models/common/forms/StandardSlots.h"

namespace orvo::models {

inline constexpr std::size_t kPulseFormGenerators = 4;
inline constexpr std::size_t kTriggerCcSelects = 4;
inline constexpr std::size_t kTriggerOutGpos = 8;
inline constexpr std::size_t kTriggerOutFrontGpos = 2;
// Output-source slots shared by the ports.
inline constexpr std::size_t kSharedOutputSlots = kTriggerOutGpos + kTriggerOutFrontGpos;

// The source of each output the ports share (general-purpose outputs 0 to 7, then front outputs
// 0 and 1), as the absolute code of the last set on any port: what every port's getter answers.
struct AreaTriggerShared {
    std::array<std::int32_t, kSharedOutputSlots> outputSources{};
};

struct AreaTriggerValues {
    std::int32_t areaTriggerMode = 0;
    std::int32_t triggerState = 0;
    double triggerFramesPerSecond = 0.0;
    std::int32_t triggerExceededPeriodLimitsClear = 0;
    double triggerInDebounce = 0.0;
    std::int32_t triggerInSrc = 0;
    std::int32_t triggerInPolarity = 0;
    std::int32_t triggerInDownscale = 0;
    std::int32_t triggerInDownscalePhase = 0;
    std::uint32_t sendSoftwareTrigger = 0;
    std::int32_t triggerInStatsSource = 0;
    std::int32_t triggerInStatsPolarity = 0;
    std::int32_t triggerInStatsPulseCountClear = 0;
    std::int32_t triggerInStatsMinMaxFrequencyClear = 0;
    std::int32_t triggerMultiplyPulses = 0;
    std::int32_t triggerQueueMode = 0;
    std::int32_t triggerQueueFillLevelEventOnThreshold = 0;
    std::int32_t triggerQueueFillLevelEventOffThreshold = 0;
    std::array<std::int32_t, kPulseFormGenerators> pulseFormGenDownscale{};
    std::array<std::int32_t, kPulseFormGenerators> pulseFormGenDownscalePhase{};
    std::array<double, kPulseFormGenerators> pulseFormGenDelay{};
    std::array<double, kPulseFormGenerators> pulseFormGenWidth{};
    std::array<std::int32_t, kTriggerCcSelects> triggerCcSelect{};
    std::array<std::int32_t, kTriggerOutGpos> triggerOutSelectGpo{};
    std::array<std::int32_t, kTriggerOutFrontGpos> triggerOutSelectFrontGpo{};
    std::int32_t triggerOutStatsSource = 0;
    std::int32_t triggerOutStatsPulseCountClear = 0;
    std::int32_t missingCameraFrameResponseClear = 0;
    std::int32_t triggerOutputEventSelect = 0;
};

namespace area_trigger {

constexpr std::int32_t pulseFormGenId(std::int32_t generator, std::int32_t value) {
    return fg::kTriggerPulseformgen0Downscale + 4 * generator + value;
}

// Area trigger modes. Only port 1 has the synchronized mode (its block follows port 0's
// generator).
inline constexpr std::int32_t kAtmGenerator = 1;
inline constexpr std::int32_t kAtmExternal = 2;
inline constexpr std::int32_t kAtmSynchronized = 3;
inline constexpr std::int32_t kAtmSoftware = 4;
// Trigger states.
inline constexpr std::int32_t kTsActive = 0;
inline constexpr std::int32_t kTsAsyncStop = 1;
inline constexpr std::int32_t kTsSyncStop = 2;
// The modes as the setter takes them and the info tree offers them; port 0 has the first three.
inline constexpr std::array<calc::EnumRow, 4> kAreaTriggerModeRows{{
    {"Generator", kAtmGenerator, "ATM_GENERATOR"},
    {"External", kAtmExternal, "ATM_EXTERNAL"},
    {"Software", kAtmSoftware, "ATM_SOFTWARE"},
    {"Synchronized", kAtmSynchronized, "ATM_SYNCHRONIZED"},
}};
inline constexpr std::span<const calc::EnumRow> kPort0AreaTriggerModeRows =
    std::span<const calc::EnumRow>(kAreaTriggerModeRows).first(3);
inline constexpr std::array<calc::EnumRow, 3> kTriggerStateRows{{
    {"Active", kTsActive, "TS_ACTIVE"},
    {"Async Stop", kTsAsyncStop, "TS_ASYNC_STOP"},
    {"Sync Stop", kTsSyncStop, "TS_SYNC_STOP"},
}};
// Software-trigger pulses the design's queue takes in one call.
inline constexpr std::uint32_t kTriggerQueueSize = calc::kSoftwareTriggerQueueSize;
using calc::softwareTriggerMaximum;
// ---- Value tables (stored order is search order and info-tree order) -------------------------

inline constexpr std::array<calc::EnumRow, 12> kTriggerInputSourceRows{{
    {"GPI Trigger Source 0", 0, "TRGINSRC_GPI_0"},
    {"GPI Trigger Source 1", 1, "TRGINSRC_GPI_1"},
    {"GPI Trigger Source 2", 2, "TRGINSRC_GPI_2"},
    {"GPI Trigger Source 3", 3, "TRGINSRC_GPI_3"},
    {"GPI Trigger Source 4 (not available on Ferrolink)", 4, "TRGINSRC_GPI_4"},
    {"GPI Trigger Source 5 (not available on Ferrolink)", 5, "TRGINSRC_GPI_5"},
    {"GPI Trigger Source 6 (not available on Ferrolink)", 6, "TRGINSRC_GPI_6"},
    {"GPI Trigger Source 7 (not available on Ferrolink)", 7, "TRGINSRC_GPI_7"},
    {"Front GPI Trigger Source 0", 16, "TRGINSRC_FRONT_GPI_0"},
    {"Front GPI Trigger Source 1", 17, "TRGINSRC_FRONT_GPI_1"},
    {"Front GPI Trigger Source 2", 18, "TRGINSRC_FRONT_GPI_2"},
    {"Front GPI Trigger Source 3", 19, "TRGINSRC_FRONT_GPI_3"},
}};

inline constexpr std::array<calc::EnumRow, 2> kTriggerPolarityRows{{
    {"Low Active", 1, "LOW_ACTIVE"},
    {"High Active", 0, "HIGH_ACTIVE"},
}};

// The pulse generators of the port, and every source an output may take (relative generator
// codes for the port's own, absolute ones for either camera's, inputs, levels).
inline constexpr auto& kPulseGeneratorRows = calc::kPulseGeneratorRows;
inline constexpr auto& kTriggerOutputSourceRows = calc::kTwoCameraTriggerSourceRows;

// ---- Source codes ------------------------------------------------------------------------------

// The absolute code of an output source (the port's relative generator codes become camera A's
// or camera B's), the design's select value, and its invert flag.
constexpr std::int32_t mapTriggerSourceToInternal(std::int32_t port, std::int32_t code) {
    return calc::normaliseTriggerSource(code, port);
}
constexpr std::uint32_t mapTriggerSourceToSelect(std::int32_t port, std::int32_t code) {
    return calc::triggerSourceSelect(code, port);
}
constexpr std::uint32_t mapTriggerSourceToInvert(std::int32_t code) { return calc::triggerSourceInvert(code); }


// The tap geometries and the PoCL states as the info tree shows them (read-only lists).
inline constexpr std::array<calc::EnumRow, 2> kSoftwareTriggerBusyRows{{
    {"Busy Flag is set", 1, "IS_BUSY"},
    {"Busy Flag is not set", 0, "IS_NOT_BUSY"},
}};

inline constexpr std::int32_t kErrSoftwareTriggerWrongMode = calc::kErrSoftwareTriggerNotSoftwareMode;
inline constexpr std::int32_t kErrSoftwareTriggerNotActive = calc::kErrSoftwareTriggerNotActive;
inline constexpr std::int32_t kErrSoftwareTriggerBusy = calc::kErrSoftwareTriggerBusy;

template <class G>
void write(const Port<G>& p, DesignSlot s, std::uint32_t value) {
    p.context.write(s, &value, kDesignUInt32);
}
template <class G>
void write(const Port<G>& p, AreaTriggerSlot s, std::uint32_t value) {
    write(p, slot(s), value);
}
template <class G>
std::uint32_t readU32(const Port<G>& p, DesignSlot s) {
    std::uint32_t v = 0;
    p.context.read(s, &v, kDesignUInt32);
    return v;
}
template <class G>
std::uint32_t readU32(const Port<G>& p, AreaTriggerSlot s) {
    return readU32(p, slot(s));
}

// ---- Trigger input -----------------------------------------------------------------------------

// FG_TRIGGERIN_SRC and FG_TRIGGERIN_STATS_SOURCE: the inputs 0-7 select themselves, the front
// inputs 16-19 select 8-11.
inline std::uint32_t inputSelectOf(std::int64_t source) {
    return static_cast<std::uint32_t>(source <= 7 ? source : source - 8);
}

// The shared debouncer counts in units of three 8 ns ticks (24 ns), to the nearest unit.
inline std::uint32_t debounceUnitsOf(double microseconds) {
    return static_cast<std::uint32_t>(microseconds * 1000 / 24 + 0.5);
}
inline double debounceOfUnits(std::uint32_t units) { return units * 8.0 * 3.0 / 1000.0; }

// Downscale and phase check each other: phase + 1 <= downscale holds after every accepted set.
template <class G>
void set_FG_TRIGGERIN_DOWNSCALE(Port<G>& p, std::int32_t value, bool throwOnError) {
    const std::uint64_t downscale = static_cast<std::uint32_t>(value);
    const std::uint64_t phase = static_cast<std::uint32_t>(p.values->triggerInDownscalePhase);
    int code = checkAgainstRow(p, fg::kTriggerinDownscale, static_cast<std::int64_t>(downscale));
    if (code == calc::kOk && downscale < phase + 1) code = calc::kErrOutOfRange;
    if (!passes(code, throwOnError)) return;
    const bool done = commitShadow(p.values->triggerInDownscale, value, throwOnError, [&] {
        write(p, AreaTriggerSlot::Downscale, static_cast<std::uint32_t>(downscale));
    });
    if (done) p.afterChange(fg::kTriggerinDownscale);
}

template <class G>
void set_FG_TRIGGERIN_DOWNSCALE_PHASE(Port<G>& p, std::int32_t value, bool throwOnError) {
    const std::int64_t phase = static_cast<std::uint32_t>(value);
    const std::int64_t downscale = static_cast<std::uint32_t>(p.values->triggerInDownscale);
    if (!passes(phase > downscale - 1 ? calc::kErrOutOfRange : calc::kOk, throwOnError)) return;
    const bool done = commitShadow(p.values->triggerInDownscalePhase, value, throwOnError, [&] {
        // The design counts the selected pulse from 1.
        write(p, AreaTriggerSlot::DownscaleSelectedPulse, static_cast<std::uint32_t>(phase + 1));
    });
    if (done) p.afterChange(fg::kTriggerinDownscalePhase);
}

// The sequence's selected pulse must never exceed its downscale, not even between the two
// writes: growing writes the downscale first, shrinking (or the same value) the pulse first.
template <class G>
void set_FG_TRIGGER_MULTIPLY_PULSES(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, fg::kTriggerMultiplyPulses, value), throwOnError)) return;
    const auto old = static_cast<std::uint32_t>(p.values->triggerMultiplyPulses);
    const auto count = static_cast<std::uint32_t>(value);
    commitShadow(p.values->triggerMultiplyPulses, value, throwOnError, [&] {
        if (old < count) {
            write(p, AreaTriggerSlot::SequenceDownscale, count);
            write(p, AreaTriggerSlot::SequenceSelectedPulse, count);
        } else {
            write(p, AreaTriggerSlot::SequenceSelectedPulse, count);
            write(p, AreaTriggerSlot::SequenceDownscale, count);
        }
        write(p, AreaTriggerSlot::GeneratorDownscaleClear, 2);
    });
}

// The minimum and maximum frequency clear toggles its design value.
template <class G>
void set_FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, fg::kTriggerinStatsMinmaxfrequencyClear, value), throwOnError)) return;
    commitShadow(p.values->triggerInStatsMinMaxFrequencyClear, value, throwOnError, [&] {
        const std::uint32_t current = readU32(p, AreaTriggerSlot::InputClearMinMax);
        write(p, AreaTriggerSlot::InputClearMinMax, current == 0 ? 1 : 0);
    });
}

// The clears: 2 written on every apply.
inline std::uint32_t clearPulse(std::int64_t) { return 2; }

// ---- Outputs -----------------------------------------------------------------------------------

template <class G>
std::int32_t& outputShadow(Port<G>& p, std::size_t output) {
    return output < kTriggerOutGpos ? p.values->triggerOutSelectGpo[output]
                                    : p.values->triggerOutSelectFrontGpo[output - kTriggerOutGpos];
}

// The ten shared outputs: the port's shadow keeps the value as set, the shared slot its absolute
// code, which every port reads back. A failed write puts both back, so the slot never names a
// source the design was not given.
template <class G, std::size_t Output>
void setTriggerOutputSource(Port<G>& p, std::int32_t value, bool throwOnError) {
    constexpr std::int32_t id = fg::kTriggeroutSelectGpo0 + static_cast<std::int32_t>(Output);
    if (!passes(checkAgainstRow(p, id, value), throwOnError)) return;
    std::int32_t& shadow = outputShadow(p, Output);
    std::int32_t& shared = p.shared().outputSources[Output];
    const std::int32_t oldShadow = shadow;
    const std::int32_t oldShared = shared;
    shadow = value;
    commitOrRestore(
        throwOnError,
        [&] {
            const std::int32_t absolute = mapTriggerSourceToInternal(p.port(), value);
            shared = absolute;
            write(p, outputSelectSlot(Output), mapTriggerSourceToSelect(p.port(), absolute));
            write(p, outputSelectSlot(Output, 1), mapTriggerSourceToInvert(absolute));
        },
        [&] {
            shadow = oldShadow;
            shared = oldShared;
        });
}

template <class G, std::size_t Output>
void getTriggerOutputSource(Port<G>& p, void* value, std::int32_t) {
    getStoredIntValue(p.shared().outputSources[Output], value);
}

// The port's four camera-control lines take the source as it was given (no absolute code); the
// design values are the same as for an output.
template <class G, std::size_t Line>
void setTriggerCcSelect(Port<G>& p, std::int32_t value, bool throwOnError) {
    constexpr std::int32_t id = fg::kTriggerccSelect0 + static_cast<std::int32_t>(Line);
    if (!passes(checkAgainstRow(p, id, value), throwOnError)) return;
    commitShadow(p.values->triggerCcSelect[Line], value, throwOnError, [&] {
        write(p, ccSelectSlot(Line), mapTriggerSourceToSelect(p.port(), value));
        write(p, ccSelectSlot(Line, 1), mapTriggerSourceToInvert(value));
    });
}

// ---- Generators and pulse-form timing -----------------------------------------------------------

enum PulseFormValue : std::size_t { kDelay, kWidth, kDownscale, kSelectedPulse };

template <class G>
double readPulseFormTicks(const Port<G>& p, std::int32_t generator, PulseFormValue v) {
    return calc::ticksToMicroseconds(readU32(p, pulseFormSlot(static_cast<std::size_t>(generator), v)));
}
template <class G>
double readPulseFormGeneratorDelay(const Port<G>& p, std::int32_t generator) {
    return readPulseFormTicks(p, generator, kDelay);
}
template <class G>
double readPulseFormGeneratorWidth(const Port<G>& p, std::int32_t generator) {
    return readPulseFormTicks(p, generator, kWidth);
}
// The delay or width of a generator as the timing tests count it: what the design runs. While a
// load applies a file, the file's own value (the port stores all of it before the setters run),
// in the whole ticks the design will run it in: a file's rate, delays, widths and downscales are
// checked against each other, not against the pulses the board ran before, which could refuse
// the file's rate, and a generator's delay and width each other, whatever order they come in. A
// value no setter takes (a file changed by hand) counts as it stands; its own setter refuses it.
template <class G>
double timedPulse(const Port<G>& p, std::int32_t generator, PulseFormValue v) {
    if (!p.applyingFile()) return readPulseFormTicks(p, generator, v);
    const auto g = static_cast<std::size_t>(generator);
    const double stored = v == kDelay ? p.values->pulseFormGenDelay[g] : p.values->pulseFormGenWidth[g];
    std::uint32_t ticks = 0;
    const int fits = v == kDelay ? calc::pulseDelayToTicks(stored, ticks) : calc::pulseWidthToTicks(stored, ticks);
    return fits == calc::kOk ? calc::ticksToMicroseconds(ticks) : stored;
}
template <class G>
std::uint32_t storedDownscale(const Port<G>& p, std::int32_t generator) {
    return static_cast<std::uint32_t>(p.values->pulseFormGenDownscale[static_cast<std::size_t>(generator)]);
}
template <class G>
std::uint32_t storedPhase(const Port<G>& p, std::int32_t generator) {
    return static_cast<std::uint32_t>(p.values->pulseFormGenDownscalePhase[static_cast<std::size_t>(generator)]);
}

// The stored rate as the trigger block reports it (converted to a period and back), kept inside
// the range the rate setter accepts: the value the control sequences and the queue apply again.
// The round trip through the period can land one step outside the accepted range (the lowest
// rate comes back just below it); applying the rate again must not refuse a rate that was
// accepted.
template <class G>
double reappliedTriggerRate(const Port<G>& p) {
    return std::clamp(calc::reportedTriggerRate(p.values->triggerFramesPerSecond), calc::kMinTriggerRate,
                      calc::kMaxTriggerRate);
}

template <class G>
void set_FG_TRIGGER_FRAMESPERSECOND(Port<G>& p, double rate, bool throwOnError) {
    std::uint32_t minimumPeriod = 0;
    if (!passes(calc::computeMinimumPeriod(rate, minimumPeriod), throwOnError)) return;
    commitShadow(p.values->triggerFramesPerSecond, rate, throwOnError, [&] {
        std::array<calc::PulseFormTiming, kPulseFormGenerators> generators{};
        for (std::int32_t g = 0; g < static_cast<std::int32_t>(kPulseFormGenerators); ++g) {
            calc::PulseFormTiming& t = generators[static_cast<std::size_t>(g)];
            t.downscale = storedDownscale(p, g);
            t.delayUs = timedPulse(p, g, kDelay);
            t.widthUs = timedPulse(p, g, kWidth);
        }
        // The trigger runs the period in whole ticks (the rate it reports): that is what the pulses
        // must fit, as the generators' own setters check them.
        if (!calc::isTriggerRateFeasible(calc::reportedTriggerRate(rate), generators)) {
            throw static_cast<std::int32_t>(calc::kErrTimingTooFast);
        }
        write(p, AreaTriggerSlot::MinimumPeriod, minimumPeriod);
    });
}

template <class G, std::int32_t Gen>
void set_FG_TRIGGER_PULSEFORMGEN_DELAY(Port<G>& p, double delayUs, bool throwOnError) {
    std::uint32_t ticks = 0;
    if (!passes(calc::pulseDelayToTicks(delayUs, ticks), throwOnError)) return;
    commitShadow(p.values->pulseFormGenDelay[Gen], delayUs, throwOnError, [&] {
        // The generator runs the delay in whole ticks: that is what must fit the trigger period.
        const calc::PulseFormTiming candidate{storedDownscale(p, Gen), calc::ticksToMicroseconds(ticks),
                                              timedPulse(p, Gen, kWidth)};
        if (!calc::isPulseFormChangeFeasible(p.values->triggerFramesPerSecond, candidate)) {
            throw static_cast<std::int32_t>(calc::kErrTimingTooFast);
        }
        write(p, pulseFormSlot(Gen, kDelay), ticks);
    });
}

// A width whose tick count does not fit the design's 32-bit counter is refused, never cut.
template <class G, std::int32_t Gen>
void set_FG_TRIGGER_PULSEFORMGEN_WIDTH(Port<G>& p, double widthUs, bool throwOnError) {
    std::uint32_t ticks = 0;
    if (!passes(calc::pulseWidthToTicks(widthUs, ticks), throwOnError)) return;
    commitShadow(p.values->pulseFormGenWidth[Gen], widthUs, throwOnError, [&] {
        const calc::PulseFormTiming candidate{storedDownscale(p, Gen), timedPulse(p, Gen, kDelay),
                                              calc::ticksToMicroseconds(ticks)};
        if (!calc::isPulseFormChangeFeasible(p.values->triggerFramesPerSecond, candidate)) {
            throw static_cast<std::int32_t>(calc::kErrTimingTooFast);
        }
        write(p, pulseFormSlot(Gen, kWidth), ticks);
    });
}

template <class G, std::int32_t Gen>
void set_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE(Port<G>& p, std::int32_t value, bool throwOnError) {
    const auto downscale = static_cast<std::uint32_t>(value);
    if (!passes(calc::checkPulseFormDownscale(downscale, storedPhase(p, Gen)), throwOnError)) return;
    const bool done = commitShadow(p.values->pulseFormGenDownscale[Gen], value, throwOnError, [&] {
        const calc::PulseFormTiming candidate{downscale, timedPulse(p, Gen, kDelay), timedPulse(p, Gen, kWidth)};
        if (!calc::isPulseFormChangeFeasible(p.values->triggerFramesPerSecond, candidate)) {
            throw static_cast<std::int32_t>(calc::kErrDownscaleTooShort);
        }
        write(p, pulseFormSlot(Gen, kDownscale), downscale);
    });
    // The phase's maximum follows the downscale.
    if (done) p.afterChange(pulseFormGenId(Gen, 0));
}

template <class G, std::int32_t Gen>
void set_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE(Port<G>& p, std::int32_t value, bool throwOnError) {
    const auto phase = static_cast<std::uint32_t>(value);
    if (!passes(calc::checkPulseFormPhase(phase, storedDownscale(p, Gen)), throwOnError)) return;
    const bool done = commitShadow(p.values->pulseFormGenDownscalePhase[Gen], value, throwOnError, [&] {
        write(p, pulseFormSlot(Gen, kSelectedPulse), calc::selectedPulseOfPhase(phase));
    });
    // The downscale's minimum follows the phase.
    if (done) p.afterChange(pulseFormGenId(Gen, 1));
}

// ---- Control sequences of the port's trigger block -----------------------------------------------

// queue-pulse clear 1, queue enable, the rate applied again, pulse-form enable 1, queue-pulse
// clear 0.
template <class G>
void startGenerators(Port<G>& p, bool queueEnabled) {
    write(p, AreaTriggerSlot::QueuePulseClear, 1);
    write(p, AreaTriggerSlot::QueueEnable, queueEnabled ? 1 : 0);
    set_FG_TRIGGER_FRAMESPERSECOND(p, reappliedTriggerRate(p), true);
    write(p, AreaTriggerSlot::PulseFormEnable, 1);
    write(p, AreaTriggerSlot::QueuePulseClear, 0);
}
// on: started without the queue. off: queue-pulse clear 1 only.
template <class G>
void switchTriggerGenerators(Port<G>& p, bool on) {
    if (on) {
        startGenerators(p, false);
    } else {
        write(p, AreaTriggerSlot::QueuePulseClear, 1);
    }
}
// Missing-frame reset 2, then pulse-form clear 2.
template <class G>
void resetMissingFrameAndPulseGenerators(Port<G>& p) {
    write(p, AreaTriggerSlot::MissingFrameReset, 2);
    write(p, AreaTriggerSlot::PulseFormClear, 2);
}
// Pulse-form clear: 0 while running, 1 otherwise.
template <class G>
void writePulseFormGeneratorsClear(Port<G>& p, bool run) {
    write(p, AreaTriggerSlot::PulseFormClear, run ? 0 : 1);
}
// The port's block follows port 0's generator; a port without the slave mode refuses (-2070).
template <class G>
void writeSynchronizeSlaveMode(Port<G>& p, bool on) {
    write(p, AreaTriggerSlot::SlaveMode, on ? 1 : 0);
}

// The pulse-form generators as start-up leaves them: cleared around switching the generators off.
template <class G>
void clearPulseFormGenerators(Port<G>& p) {
    writePulseFormGeneratorsClear(p, false);   // clear = 1
    switchTriggerGenerators(p, false);
    writePulseFormGeneratorsClear(p, true);    // clear = 0
}

// ---- The write sequences of mode and state changes ----------------------------------------------
enum class Step : std::uint8_t {
    kClear1,     // pulse-form clear 1
    kClear0,     // pulse-form clear 0
    kExternal1,  // external select 1
    kExternal0,
    kEnable1,    // pulse-form enable 1
    kEnable0,
    kSlave1,     // slave mode 1 (port 1)
    kSlave0,
    kReset,      // missing-frame and pulse-form reset
    kGeneratorOn,
    kGeneratorOff,
    kRestart,    // input downscale clear, generators restarted with the queue, generator downscale
                 // clear, reset
};
// A sequence of at most six steps.
struct Sequence {
    std::array<Step, 6> steps{};
    std::uint8_t count = 0;
    constexpr Sequence() = default;
    constexpr Sequence(std::initializer_list<Step> list) {
        for (Step s : list) {
            if (count < steps.size()) steps[count++] = s;
        }
    }
    std::span<const Step> view() const { return {steps.data(), count}; }
};
using enum Step;
// Row and column of a mode in the tables; -1 for a value the port's table does not know (port 0
// has no synchronized mode).
constexpr int modeIndex(std::int32_t mode, std::int32_t port) {
    switch (mode) {
        case kAtmGenerator: return 0;
        case kAtmExternal: return 1;
        case kAtmSoftware: return 2;
        case kAtmSynchronized: return port == 1 ? 3 : -1;
        default: return -1;
    }
}
// Mode change while active: [old][new], in the order generator, external, software, synchronized.
inline const Sequence kActiveModeChange[4][4] = {
    {{}, {kClear1, kRestart, kClear0, kExternal1}, {kClear1, kRestart, kClear0},
     {kClear1, kSlave1, kReset, kClear0, kEnable1}},
    {{kExternal0, kClear1, kReset, kClear0, kGeneratorOn}, {}, {kExternal0, kClear1, kRestart, kClear0},
     {kExternal0, kClear1, kSlave1, kReset, kClear0, kEnable1}},
    {{kClear1, kReset, kClear0, kGeneratorOn}, {kClear1, kRestart, kClear0, kExternal1}, {},
     {kClear1, kSlave1, kReset, kClear0, kEnable1}},
    {{kClear1, kSlave0, kReset, kClear0, kGeneratorOn}, {kClear1, kSlave0, kRestart, kClear0, kExternal1},
     {kClear1, kSlave0, kRestart, kClear0}, {}},
};
// Mode change while stopped: the new mode takes effect at the next start.
inline Sequence stoppedModeChange(int from, int to, std::int32_t state) {
    constexpr int generator = 0, synchronized = 3;
    if (from == to) return {};
    if (to == synchronized) {
        return state == kTsAsyncStop ? Sequence{kSlave1, kEnable0} : Sequence{kClear1, kSlave1, kEnable0};
    }
    // Leaving the synchronized mode drops the slave mode at once: no start sequence of the other
    // modes touches it, so the block would otherwise keep following port 0 after the next start.
    if (from == synchronized) return {kSlave0};
    if (to == generator) return {kGeneratorOff};
    return {};
}
// State change per mode: columns 0→1, 0→2, 1→0, 2→0, 2→1, 1→2.
inline const Sequence kStateChange[4][6] = {
    {{kClear1, kGeneratorOff}, {kGeneratorOff}, {kReset, kClear0, kGeneratorOn}, {kReset, kGeneratorOn},
     {kClear1}, {}},
    {{kClear1, kExternal0}, {kExternal0}, {kRestart, kClear0, kExternal1},
     {kClear1, kRestart, kClear0, kExternal1}, {kClear1}, {}},
    {{kClear1}, {}, {kRestart, kClear0}, {kClear1, kRestart, kClear0}, {kClear1}, {}},
    {{kClear1, kEnable0}, {kEnable0}, {kReset, kClear0, kEnable1}, {kClear1, kReset, kClear0, kEnable1},
     {kClear1}, {}},
};
inline int stateColumn(std::int32_t from, std::int32_t to) {
    if (from == kTsActive && to == kTsAsyncStop) return 0;
    if (from == kTsActive && to == kTsSyncStop) return 1;
    if (from == kTsAsyncStop && to == kTsActive) return 2;
    if (from == kTsSyncStop && to == kTsActive) return 3;
    if (from == kTsSyncStop && to == kTsAsyncStop) return 4;
    if (from == kTsAsyncStop && to == kTsSyncStop) return 5;
    return -1;
}
template <class G>
void run(Port<G>& p, Step step) {
    switch (step) {
    case kClear1: writePulseFormGeneratorsClear(p, false); break;
    case kClear0: writePulseFormGeneratorsClear(p, true); break;
    case kExternal1: write(p, AreaTriggerSlot::SelectExternal, 1); break;
    case kExternal0: write(p, AreaTriggerSlot::SelectExternal, 0); break;
    case kEnable1: write(p, AreaTriggerSlot::PulseFormEnable, 1); break;
    case kEnable0: write(p, AreaTriggerSlot::PulseFormEnable, 0); break;
    case kSlave1: writeSynchronizeSlaveMode(p, true); break;
    case kSlave0: writeSynchronizeSlaveMode(p, false); break;
    case kReset: resetMissingFrameAndPulseGenerators(p); break;
    case kGeneratorOn: switchTriggerGenerators(p, true); break;
    case kGeneratorOff: switchTriggerGenerators(p, false); break;
    case kRestart:
        write(p, AreaTriggerSlot::InputDownscaleClear, 2);
        startGenerators(p, true);
        write(p, AreaTriggerSlot::GeneratorDownscaleClear, 2);
        resetMissingFrameAndPulseGenerators(p);
        break;
    }
}

// ---- Access flags ---------------------------------------------------------------------------------
inline constexpr std::int32_t kAccessReadWrite = 7;
inline constexpr std::int32_t kAccessReadOnly = 1;
inline constexpr std::int32_t kTriggerParameterIds[] = {
    fg::kAreatriggermode, fg::kTriggerstate, fg::kTriggerFramespersecond,
    fg::kTriggerExceededPeriodLimitsClear, fg::kTriggerQueueFilllevelEventOnThreshold,
    fg::kTriggerQueueFilllevelEventOffThreshold, fg::kTriggerOutputEventSelect, fg::kTriggerinDebounce,
    fg::kTriggerinSrc, fg::kTriggerinPolarity, fg::kSendsoftwaretrigger, fg::kTriggerinDownscale,
    fg::kTriggerinDownscalePhase, fg::kTriggerMultiplyPulses, fg::kTriggerqueueMode,
    fg::kTriggerPulseformgen0Downscale, fg::kTriggerPulseformgen0DownscalePhase,
    fg::kTriggerPulseformgen0Delay, fg::kTriggerPulseformgen0Width, fg::kTriggerPulseformgen1Downscale,
    fg::kTriggerPulseformgen1DownscalePhase, fg::kTriggerPulseformgen1Delay, fg::kTriggerPulseformgen1Width,
    fg::kTriggerPulseformgen2Downscale, fg::kTriggerPulseformgen2DownscalePhase,
    fg::kTriggerPulseformgen2Delay, fg::kTriggerPulseformgen2Width, fg::kTriggerPulseformgen3Downscale,
    fg::kTriggerPulseformgen3DownscalePhase, fg::kTriggerPulseformgen3Delay, fg::kTriggerPulseformgen3Width,
    fg::kMissingCameraFrameResponseClear,
};

template <class G>
void markTriggerParametersWritable(Port<G>& p) {
    for (std::int32_t id : kTriggerParameterIds) info::setNodeAccess(p.node(id), kAccessReadWrite);
}
template <class G>
void markTriggerParametersExternalMode(Port<G>& p) {
    markTriggerParametersWritable(p);
    info::setNodeAccess(p.node(fg::kSendsoftwaretrigger), kAccessReadOnly);
}

// The writes of one change of mode or of state (callers change one of the two, never both), then
// the access flags of the trigger parameters for the new mode.
template <class G>
void applyTriggerModeChange(Port<G>& p, std::int32_t oldMode, std::int32_t oldState, std::int32_t newMode,
                            std::int32_t newState) {
    const int from = modeIndex(oldMode, p.port());
    const int to = modeIndex(newMode, p.port());
    Sequence sequence;
    if (oldMode != newMode) {
        // Stored values that no table knows (a configuration file's first pass stores them as
        // they are) have no sequence.
        if (from >= 0 && to >= 0) {
            sequence = newState == kTsActive ? kActiveModeChange[from][to] : stoppedModeChange(from, to, newState);
        }
    } else if (oldState != newState) {
        const int column = stateColumn(oldState, newState);
        if (to >= 0 && column >= 0) sequence = kStateChange[to][column];
    }
    for (Step step : sequence.view()) run(p, step);
    if (newMode == kAtmExternal) {
        markTriggerParametersExternalMode(p);
    } else {
        markTriggerParametersWritable(p);
    }
}

template <class G>
void set_FG_AREATRIGGERMODE(Port<G>& p, std::int32_t mode, bool throwOnError) {
    if (!passes(checkAgainstRow(p, fg::kAreatriggermode, mode), throwOnError)) return;
    const std::int32_t oldMode = p.values->areaTriggerMode;
    commitShadow(p.values->areaTriggerMode, mode, throwOnError, [&] {
        const std::int32_t state = p.values->triggerState;
        applyTriggerModeChange(p, oldMode, state, mode, state);
    });
}

template <class G>
void set_FG_TRIGGERSTATE(Port<G>& p, std::int32_t state, bool throwOnError) {
    if (!passes(checkAgainstRow(p, fg::kTriggerstate, state), throwOnError)) return;
    const std::int32_t oldState = p.values->triggerState;
    commitShadow(p.values->triggerState, state, throwOnError, [&] {
        const std::int32_t mode = p.values->areaTriggerMode;
        applyTriggerModeChange(p, mode, oldState, mode, state);
    });
}

// ---- Queue --------------------------------------------------------------------------------------

template <class G>
void set_FG_TRIGGERQUEUE_MODE(Port<G>& p, std::int32_t mode, bool throwOnError) {
    if (!passes(checkAgainstRow(p, fg::kTriggerqueueMode, mode), throwOnError)) return;
    const bool done = commitShadow(p.values->triggerQueueMode, mode, throwOnError, [&] {
        // The generator mode does not use the queue; a later mode change does not apply it either.
        if (p.values->areaTriggerMode == kAtmGenerator) return;
        if (mode == 0) {
            // Without the queue the generator runs at its shortest period.
            write(p, AreaTriggerSlot::MinimumPeriod, 10);
            write(p, AreaTriggerSlot::QueueFullValue, 1);
            write(p, AreaTriggerSlot::QueueEnabled, 0);
        } else {
            set_FG_TRIGGER_FRAMESPERSECOND(p, reappliedTriggerRate(p), true);
            write(p, AreaTriggerSlot::QueueFullValue, kTriggerQueueSize);
            write(p, AreaTriggerSlot::QueueEnabled, 1);
        }
    });
    // The software trigger's maximum follows the queue.
    if (done) p.afterChange(fg::kTriggerqueueMode);
}

// ---- Values computed from the design ----------------------------------------------------------------

inline void answerU32(std::uint32_t v, void* value) { std::memcpy(value, &v, sizeof v); }
inline void answerDouble(double v, void* value) { std::memcpy(value, &v, sizeof v); }

// Bits of the trigger monitoring word: port 0 uses bits 0 to 2, port 1 bits 3 to 5.
enum QueueStatusBit : std::uint32_t { kPeriodExceeded = 0, kQueueFull = 1, kFrameMissing = 2 };
template <class G>
bool queueStatusBit(const Port<G>& p, QueueStatusBit bit) {
    const std::uint32_t status = readU32(p, AreaTriggerSlot::QueueStatus);
    const std::uint32_t shift = static_cast<std::uint32_t>(bit) + 3u * static_cast<std::uint32_t>(p.port());
    return ((status >> shift) & 1u) != 0;
}
inline bool generatorDrivesTrigger(std::int32_t mode) { return mode == kAtmGenerator || mode == kAtmSynchronized; }

template <class G>
std::uint32_t triggerQueueFillLevel(const Port<G>& p) {
    if (generatorDrivesTrigger(p.values->areaTriggerMode) || p.values->triggerState == kTsAsyncStop) return 0;
    if (queueStatusBit(p, kQueueFull)) return kTriggerQueueSize;
    const std::uint32_t queued = readU32(p, AreaTriggerSlot::QueueValue);
    if (queued != 0) return queued;
    // An empty queue with the generator still short of its maximum holds the pulse in progress.
    return readU32(p, AreaTriggerSlot::MaximumReached) == 0 ? 1 : 0;
}

template <class G>
void get_FG_SOFTWARETRIGGER_IS_BUSY(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    if (p.values->areaTriggerMode != kAtmSoftware) {
        answerU32(0, value);
        return;
    }
    const std::uint32_t maximumReached = readU32(p, AreaTriggerSlot::MaximumReached);
    const std::uint32_t queued = readU32(p, AreaTriggerSlot::QueueValue);
    answerU32(maximumReached != 0 && queued == 0 ? 0 : 1, value);
}

template <class G>
void set_FG_SENDSOFTWARETRIGGER(Port<G>& p, std::uint32_t count, bool throwOnError) {
    const std::uint32_t maximum = softwareTriggerMaximum(p.values->triggerQueueMode);
    if (!passes(count == 0 || count > maximum ? calc::kErrOutOfRange : calc::kOk, throwOnError)) return;
    commitShadow(p.values->sendSoftwareTrigger, count, throwOnError, [&] {
        if (p.values->areaTriggerMode != kAtmSoftware) throw kErrSoftwareTriggerWrongMode;
        if (p.values->triggerState != kTsActive) throw kErrSoftwareTriggerNotActive;
        if (p.values->triggerQueueMode == 0) {
            // Without the queue one pulse at a time: the previous one must have been taken.
            std::uint32_t busy = 0;
            get_FG_SOFTWARETRIGGER_IS_BUSY(p, &busy, kDesignUInt32);
            if (busy == 1) throw kErrSoftwareTriggerBusy;
        }
        const tools::DelayRequest gap{0, 80};
        for (std::uint32_t i = 0; i < count; ++i) {
            write(p, AreaTriggerSlot::SoftwareTrigger, 2);
            tools::preciseDelay(&gap);
        }
    });
}

template <class G>
void get_FG_TRIGGER_FRAMESPERSECOND(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    answerDouble(calc::reportedTriggerRate(p.values->triggerFramesPerSecond), value);
}
template <class G, std::int32_t Gen>
void get_FG_TRIGGER_PULSEFORMGEN_DELAY(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    answerDouble(readPulseFormGeneratorDelay(p, Gen), value);
}
template <class G, std::int32_t Gen>
void get_FG_TRIGGER_PULSEFORMGEN_WIDTH(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    answerDouble(readPulseFormGeneratorWidth(p, Gen), value);
}
template <class G>
void get_FG_TRIGGERIN_DEBOUNCE(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    answerDouble(debounceOfUnits(readU32(p, AreaTriggerSlot::Debounce)), value);
}
// A period of 0 (no pulse seen yet) gives positive infinity.
template <class G, AreaTriggerSlot Period>
void getTriggerInputFrequency(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    const std::uint32_t ticks = readU32(p, Period);
    answerDouble(1.0 / ((ticks * 8.0) * 1e-9), value);
}
template <class G>
void get_FG_TRIGGER_EXCEEDED_PERIOD_LIMITS(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    answerU32(!generatorDrivesTrigger(p.values->areaTriggerMode) && queueStatusBit(p, kPeriodExceeded) ? 1 : 0, value);
}
template <class G>
void get_FG_MISSING_CAMERA_FRAME_RESPONSE(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    answerU32(queueStatusBit(p, kFrameMissing) ? 1 : 0, value);
}
template <class G>
void get_FG_TRIGGERQUEUE_FILLLEVEL(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    answerU32(triggerQueueFillLevel(p), value);
}
template <class G>
void get_FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    if (p.values->areaTriggerMode != kAtmSoftware) {
        answerU32(0, value);
        return;
    }
    answerU32(triggerQueueFillLevel(p) * static_cast<std::uint32_t>(p.values->triggerMultiplyPulses), value);
}

// ---- Dependent limits ---------------------------------------------------------------------------

template <class G>
void updateTriggerInDownscaleMinimum(Port<G>& p) {
    info::setIntegerMinimum(p.node(fg::kTriggerinDownscale),
                            static_cast<std::uint32_t>(p.values->triggerInDownscalePhase) + 1);
}
template <class G>
void updateTriggerInDownscalePhaseMaximum(Port<G>& p) {
    info::setIntegerMaximum(p.node(fg::kTriggerinDownscalePhase),
                            static_cast<std::uint32_t>(p.values->triggerInDownscale) - 1);
}
template <class G>
void updateSendSoftwareTriggerMaximum(Port<G>& p) {
    info::setIntegerMaximum(p.node(fg::kSendsoftwaretrigger), softwareTriggerMaximum(p.values->triggerQueueMode));
}
template <class G, std::int32_t Gen>
void updatePulseFormGenDownscaleMinimum(Port<G>& p) {
    info::setIntegerMinimum(p.node(pulseFormGenId(Gen, 0)), storedPhase(p, Gen) + 1);
}
template <class G, std::int32_t Gen>
void updatePulseFormGenDownscalePhaseMaximum(Port<G>& p) {
    info::setIntegerMaximum(p.node(pulseFormGenId(Gen, 1)), storedDownscale(p, Gen) - 1);
}

template <class G>
constexpr Dependent<G> kDependents[] = {
    {fg::kTriggerinDownscale, &updateTriggerInDownscalePhaseMaximum<G>},
    {fg::kTriggerinDownscalePhase, &updateTriggerInDownscaleMinimum<G>},
    {fg::kTriggerqueueMode, &updateSendSoftwareTriggerMaximum<G>},
    {pulseFormGenId(0, 0), &updatePulseFormGenDownscalePhaseMaximum<G, 0>},
    {pulseFormGenId(0, 1), &updatePulseFormGenDownscaleMinimum<G, 0>},
    {pulseFormGenId(1, 0), &updatePulseFormGenDownscalePhaseMaximum<G, 1>},
    {pulseFormGenId(1, 1), &updatePulseFormGenDownscaleMinimum<G, 1>},
    {pulseFormGenId(2, 0), &updatePulseFormGenDownscalePhaseMaximum<G, 2>},
    {pulseFormGenId(2, 1), &updatePulseFormGenDownscaleMinimum<G, 2>},
    {pulseFormGenId(3, 0), &updatePulseFormGenDownscalePhaseMaximum<G, 3>},
    {pulseFormGenId(3, 1), &updatePulseFormGenDownscaleMinimum<G, 3>},
};

}  // namespace area_trigger
}  // namespace orvo::models
