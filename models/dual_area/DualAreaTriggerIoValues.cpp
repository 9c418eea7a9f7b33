// Trigger inputs, outputs and statistics. Everything here is written into the shared trigger
// process, each port passing its own DMA index: the port's own blocks (TriggerCam<n>,
// CameraControl<n>) and the blocks both ports share (the input debouncer, the eight outputs and
// the two front outputs), where the last set on either port wins.
#include "models/dual_area/DualAreaTriggerIoValues.h"

#include <array>
#include <utility>

#include "models/common/calc/CommonEnumRows.h"
#include "models/dual_area/DualAreaValues.h"
#include "models/dual_area/FgZtWrapperImpl.h"

namespace orvo::models::dual_area {

namespace {

using V = DualAreaPortValues;

// Names of the per-port design slots. writePort indexes this list by a PortSlot value, so its
// order must match the PortSlot enum. The camera-control lines use entries 15 to 22, in
// select/invert pairs.
constexpr std::array kTriggerPortNames{
    "Device1_Process2_Trigger_TriggerCam0_InputSelect_Select_Value",                          // 0
    "Device1_Process2_Trigger_TriggerCam0_InputSelect_Polarity_Invert",                       // 1
    "Device1_Process2_Trigger_TriggerCam0_Downscale_Downscale_Downscale",                     // 2
    "Device1_Process2_Trigger_TriggerCam0_Downscale_Downscale_SelectedPulse",                 // 3
    "Device1_Process2_Trigger_TriggerCam0_StatisticsSelect_Select_Value",                     // 4
    "Device1_Process2_Trigger_TriggerCam0_StatisticsSelect_Polarity_Invert",                  // 5
    "Device1_Process2_Trigger_TriggerCam0_InputStatistics_ClearPulses_Mode",                  // 6
    "Device1_Process2_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value",                 // 7
    "Device1_Process2_Trigger_TriggerCam0_Generators_Sequence_Downscale",                     // 8
    "Device1_Process2_Trigger_TriggerCam0_Generators_Sequence_SelectedPulse",                 // 9
    "Device1_Process2_Trigger_TriggerCam0_Generators_ClearDownscale_Mode",                    // 10
    "Device1_Process2_Trigger_TriggerCam0_OutputStatistics_Select_Select",                    // 11
    "Device1_Process2_Trigger_TriggerCam0_OutputStatistics_ClearPulses_Mode",                 // 12
    "Device1_Process2_Trigger_TriggerCam0_OutputEvent_Select_Select",                         // 13
    "Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode",                        // 14
    "Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select0_Select_Select_Value",      // 15
    "Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select0_Polarity_Invert",          // 16
    "Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select1_Select_Select_Value",      // 17
    "Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select1_Polarity_Invert",          // 18
    "Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select2_Select_Select_Value",      // 19
    "Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select2_Polarity_Invert",          // 20
    "Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select3_Select_Select_Value",      // 21
    "Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select3_Polarity_Invert",          // 22
};
enum PortSlot : std::size_t {
    kInputSelect, kInputInvert, kDownscale, kDownscaleSelectedPulse, kStatsSelect, kStatsInvert,
    kInputClearPulses, kInputClearMinMax, kSequenceDownscale, kSequenceSelectedPulse, kClearDownscale,
    kOutputStatsSelect, kOutputClearPulses, kOutputEventSelect, kClearMissingFrame, kCcSelect0,
};

// Slots shared by both ports: the debounce period first, then a select/invert pair for each of the
// ten outputs. Front output 1 (output 9) therefore ends the list at 19 and 20, 21 entries in all.
constexpr std::array kTriggerSharedNames{
    "Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period",
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select0_Select_Select_Value",
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select0_Polarity_Invert",
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select1_Select_Select_Value",
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select1_Polarity_Invert",
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select2_Select_Select_Value",
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select2_Polarity_Invert",
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select3_Select_Select_Value",
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select3_Polarity_Invert",
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select4_Select_Select_Value",
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select4_Polarity_Invert",
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select5_Select_Select_Value",
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select5_Polarity_Invert",
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select6_Select_Select_Value",
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select6_Polarity_Invert",
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select7_Select_Select_Value",
    "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select7_Polarity_Invert",
    "Device1_Process2_Trigger_TriggerOutput_SelectFrontOutput_Select0_Select_Select_Value",
    "Device1_Process2_Trigger_TriggerOutput_SelectFrontOutput_Select0_Polarity_Invert",
    "Device1_Process2_Trigger_TriggerOutput_SelectFrontOutput_Select1_Select_Select_Value",
    "Device1_Process2_Trigger_TriggerOutput_SelectFrontOutput_Select1_Polarity_Invert",
};
constexpr std::size_t kSharedDebounce = 0;
// Output o (0-7 the outputs, 8-9 the front outputs): select at 1 + 2o, invert at 2 + 2o.
constexpr std::size_t sharedOutputSelect(std::size_t output) { return 1 + 2 * output; }

// Writes one 32-bit value into the port's slot s. It passes the address of the by-value parameter,
// so the caller's variable is never touched.
void writePort(const DualAreaPort& p, std::size_t s, std::uint32_t value) {
    p.context.write(portSlots<kTriggerPortNames>(p)[s], &value, kDesignUInt32);
}
// Resolves the slot through the applet alone, with no port. Both ports therefore write the same
// slot and the later write stays.
void writeShared(const DualAreaPort& p, std::size_t s, std::uint32_t value) {
    p.context.write(appletSlots<kTriggerSharedNames>(p.applet)[s], &value, kDesignUInt32);
}

// ---- Trigger input -----------------------------------------------------------------------------

// FG_TRIGGERIN_SRC and FG_TRIGGERIN_STATS_SOURCE: the inputs 0-7 select themselves, the front
// inputs 16-19 select 8-11.
template <std::int32_t V::*Field, PortSlot Slot>
void setTriggerInputSource(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    // Rejects any code not in kTriggerInputSourceRows, for example 8 to 15, before the shadow or
    // the design is touched.
    if (!passes(checkEnumValue(kTriggerInputSourceRows, value), throwOnError)) return;
    // Codes 0-7 pass unchanged and 16-19 drop by 8. Front input 2 (code 18) is written as 10, and
    // input 5 stays 5.
    commitShadow(p.values->*Field, value, throwOnError,
                 [&] { writePort(p, Slot, static_cast<std::uint32_t>(value <= 7 ? value : value - 8)); });
}

// FG_TRIGGERIN_POLARITY and FG_TRIGGERIN_STATS_POLARITY: the value is the design's invert flag.
template <std::int32_t V::*Field, PortSlot Slot>
void setTriggerPolarity(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    // The table holds only 1 (Low Active) and 0 (High Active), so the written value is always 0 or
    // 1.
    if (!passes(checkEnumValue(kTriggerPolarityRows, value), throwOnError)) return;
    commitShadow(p.values->*Field, value, throwOnError,
                 [&] { writePort(p, Slot, static_cast<std::uint32_t>(value)); });
}

// The shared debouncer counts in units of three 8 ns ticks: 0.048 us is 2 units, 1.512 us 63.
void set_FG_TRIGGERIN_DEBOUNCE(DualAreaPort& p, double value, bool throwOnError) {
    // The range is in microseconds and holds exactly the span from 2 to 63 design units.
    if (!passes(checkDoubleRange(value, 0.048, 1.512), throwOnError)) return;
    commitShadow(p.values->triggerInDebounce, value, throwOnError, [&] {
        // Converts to nanoseconds, divides by 24 and adds 0.5 before truncating, which rounds to
        // the nearest unit. For example, 1.0 us gives 41.67 + 0.5, truncated to 42.
        writeShared(p, kSharedDebounce, static_cast<std::uint32_t>(value * 1000 / 24 + 0.5));
    });
}

// Downscale and phase check each other: phase + 1 <= downscale holds after every accepted set.
void set_FG_TRIGGERIN_DOWNSCALE(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    // Both values are widened to 64 bits, so phase + 1 cannot wrap. A negative input becomes a
    // large unsigned value. For example, -1 becomes 4294967295, which fails the upper limit.
    const std::uint64_t downscale = static_cast<std::uint32_t>(value);
    const std::uint64_t phase = static_cast<std::uint32_t>(p.values->triggerInDownscalePhase);
    // With phase 3, a downscale of 3 fails and 4 passes. A downscale of 0 always fails, because
    // phase + 1 is at least 1.
    const int code = downscale < phase + 1 || downscale > 2147483647u ? calc::kErrOutOfRange : calc::kOk;
    if (!passes(code, throwOnError)) return;
    const bool done = commitShadow(p.values->triggerInDownscale, value, throwOnError,
                                   [&] { writePort(p, kDownscale, static_cast<std::uint32_t>(downscale)); });
    // Runs only when commitShadow reports that the value was taken, so a rejected or failed set
    // leaves the dependent limits alone.
    if (done) updateDependentLimits(p, kFgTriggerInDownscale);
}

void set_FG_TRIGGERIN_DOWNSCALE_PHASE(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    // A negative phase becomes a large value, so it fails the check below. With downscale 4,
    // phases 0-3 pass.
    const std::int64_t phase = static_cast<std::uint32_t>(value);
    const std::int64_t downscale = static_cast<std::uint32_t>(p.values->triggerInDownscale);
    // If the stored downscale is 0, downscale - 1 is -1 in signed 64-bit math, so every phase is
    // rejected.
    if (!passes(phase > downscale - 1 ? calc::kErrOutOfRange : calc::kOk, throwOnError)) return;
    const bool done = commitShadow(p.values->triggerInDownscalePhase, value, throwOnError, [&] {
        // The design counts the selected pulse from 1.
        writePort(p, kDownscaleSelectedPulse, static_cast<std::uint32_t>(phase + 1));
    });
    if (done) updateDependentLimits(p, kFgTriggerInDownscalePhase);
}

// The sequence's selected pulse must never exceed its downscale, not even between the two
// writes: growing writes the downscale first, shrinking (or the same value) the pulse first.
void set_FG_TRIGGER_MULTIPLY_PULSES(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    // Rejects 0 and negatives, so at least one pulse is always requested.
    if (!passes(checkRange(value, 1, 65535), throwOnError)) return;
    // Reads the previous count from the shadow before commitShadow replaces it. The write order
    // below depends on it.
    const std::uint32_t old = static_cast<std::uint32_t>(p.values->triggerMultiplyPulses);
    const std::uint32_t count = static_cast<std::uint32_t>(value);
    commitShadow(p.values->triggerMultiplyPulses, value, throwOnError, [&] {
        // Example: going from 4 to 8 writes downscale 8 before pulse 8. Going from 8 to 4 writes
        // pulse 4 before downscale 4. The pulse never exceeds the downscale between the two
        // writes.
        if (old < count) {
            writePort(p, kSequenceDownscale, count);
            writePort(p, kSequenceSelectedPulse, count);
        } else {
            writePort(p, kSequenceSelectedPulse, count);
            writePort(p, kSequenceDownscale, count);
        }
        // Written after both values, whichever order was used.
        writePort(p, kClearDownscale, 2);
    });
}

// ---- Statistics and clears ---------------------------------------------------------------------

// FG_TRIGGEROUT_STATS_SOURCE and FG_TRIGGER_OUTPUT_EVENT_SELECT: one of the port's generators.
template <std::int32_t V::*Field, PortSlot Slot>
void setPulseGeneratorSelect(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    // Only generators 0-3 of this port are valid. The code goes to the design unchanged.
    if (!passes(checkEnumValue(kPulseGeneratorRows, value), throwOnError)) return;
    commitShadow(p.values->*Field, value, throwOnError,
                 [&] { writePort(p, Slot, static_cast<std::uint32_t>(value)); });
}

// The clears of the pulse counts and of the missing-frame response: 2 written on every apply.
template <std::int32_t V::*Field, PortSlot Slot>
void setClear(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    // Only values in kApplyRows pass. The shadow keeps the given value, but the design always
    // receives 2, whatever value was applied.
    if (!passes(checkEnumValue(calc::kApplyRows, value), throwOnError)) return;
    commitShadow(p.values->*Field, value, throwOnError, [&] { writePort(p, Slot, 2); });
}

// The minimum and maximum frequency clear toggles its design value.
void set_FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(calc::kApplyRows, value), throwOnError)) return;
    commitShadow(p.values->triggerInStatsMinMaxFrequencyClear, value, throwOnError, [&] {
        // Starts at 0, so it is 0 if the read leaves it untouched.
        std::uint32_t current = 0;
        // Reads the slot's current design value so the write below can flip it.
        p.context.read(portSlots<kTriggerPortNames>(p)[kInputClearMinMax], &current, kDesignUInt32);
        // A value of 0 becomes 1 and any other value becomes 0, so each apply produces one change
        // of level.
        writePort(p, kInputClearMinMax, current == 0 ? 1 : 0);
    });
}

// ---- Outputs -----------------------------------------------------------------------------------

std::int32_t& outputShadow(DualAreaPort& p, std::size_t output) {
    // Outputs below kTriggerOutGpos index the GPO shadow array. Higher ones index the front array,
    // offset by kTriggerOutGpos.
    return output < kTriggerOutGpos ? p.values->triggerOutSelectGpo[output]
                                    : p.values->triggerOutSelectFrontGpo[output - kTriggerOutGpos];
}

// The ten shared outputs: the port's shadow keeps the value as set, the shared slot its absolute
// code, which both ports read back. A failed write puts both back, so the slot never names a
// source the design was not given.
template <std::size_t Output>
void setTriggerOutputSource(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(kTriggerOutputSourceRows, value), throwOnError)) return;
    std::int32_t& shadow = outputShadow(p, Output);
    // Refers to the object-wide array that both ports share, not to this port's values.
    std::int32_t& shared = p.object->sharedOutputSources()[Output];
    // Keeps both old values so the restore lambda can put them back.
    const std::int32_t oldShadow = shadow;
    const std::int32_t oldShared = shared;
    // The port shadow takes the new value before any design write.
    shadow = value;
    commitOrRestore(
        throwOnError,
        [&] {
            // Port 1 with code 21 (Not Bypass GPI 1) stays 21 and is written as select 9, invert
            // 1. Port 0 with code 2 becomes 52 and is written as select 2, invert 0.
            const std::int32_t absolute = mapTriggerSourceToInternal(p.port(), value);
            // Stores the absolute code rather than the given one, so a relative generator code set
            // on port 1 reads back as camera B's code on either port.
            shared = absolute;
            writeShared(p, sharedOutputSelect(Output), mapTriggerSourceToSelect(p.port(), absolute));
            // The invert slot directly follows its select slot, as sharedOutputSelect's layout
            // gives.
            writeShared(p, sharedOutputSelect(Output) + 1, mapTriggerSourceToInvert(absolute));
        },
        [&] {
            shadow = oldShadow;
            shared = oldShared;
        });
}

template <std::size_t Output>
void getTriggerOutputSource(DualAreaPort& p, void* value, std::int32_t) {
    // Reads the shared absolute code, not this port's shadow, so it shows the last value set from
    // either port.
    getStoredIntValue(p.object->sharedOutputSources()[Output], value);
}

// The port's four camera-control lines take the source as it was given (no absolute code); the
// design values are the same as for an output.
template <std::size_t Line>
void setTriggerCcSelect(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    // Same value table as the shared outputs.
    if (!passes(checkEnumValue(kTriggerOutputSourceRows, value), throwOnError)) return;
    commitShadow(p.values->triggerCcSelect[Line], value, throwOnError, [&] {
        writePort(p, kCcSelect0 + 2 * Line, mapTriggerSourceToSelect(p.port(), value));
        writePort(p, kCcSelect0 + 2 * Line + 1, mapTriggerSourceToInvert(value));
    });
}

template <std::size_t Line>
void getTriggerCcSelect(DualAreaPort& p, void* value, std::int32_t) {
    // Reads this port's own shadow, which holds the code as it was given.
    getStoredIntValue(p.values->triggerCcSelect[Line], value);
}

// Pushes one row per index, in index order. The ids run from kFgTriggerOutSelectGpo0 upward,
// 200384 to 200393 for ten outputs, and the names are taken from kNames at the same index.
template <std::size_t... Outputs>
void appendOutputRows(DualAreaRowList& rows, std::index_sequence<Outputs...>) {
    // Ordered to match outputShadow's split: eight GPO names, then the two front ones.
    static constexpr const char* kNames[] = {
        "FG_TRIGGEROUT_SELECT_GPO_0", "FG_TRIGGEROUT_SELECT_GPO_1", "FG_TRIGGEROUT_SELECT_GPO_2",
        "FG_TRIGGEROUT_SELECT_GPO_3", "FG_TRIGGEROUT_SELECT_GPO_4", "FG_TRIGGEROUT_SELECT_GPO_5",
        "FG_TRIGGEROUT_SELECT_GPO_6", "FG_TRIGGEROUT_SELECT_GPO_7", "FG_TRIGGEROUT_SELECT_FRONT_GPO_0",
        "FG_TRIGGEROUT_SELECT_FRONT_GPO_1",
    };
    (rows.push_back({kFgTriggerOutSelectGpo0 + static_cast<std::int32_t>(Outputs), kNames[Outputs],
                     setInt32<&setTriggerOutputSource<Outputs>>, getTriggerOutputSource<Outputs>}),
     ...);
}

// Same pattern as appendOutputRows, with ids starting at kFgTriggerCcSelect0 for the four
// camera-control lines.
template <std::size_t... Lines>
void appendCcRows(DualAreaRowList& rows, std::index_sequence<Lines...>) {
    static constexpr const char* kNames[] = {"FG_TRIGGERCC_SELECT0", "FG_TRIGGERCC_SELECT1",
                                             "FG_TRIGGERCC_SELECT2", "FG_TRIGGERCC_SELECT3"};
    (rows.push_back({kFgTriggerCcSelect0 + static_cast<std::int32_t>(Lines), kNames[Lines],
                     setInt32<&setTriggerCcSelect<Lines>>, getTriggerCcSelect<Lines>}),
     ...);
}

}  // namespace

// Each row pairs an FG id and name with a setter adapter and a getter. The applet argument is
// ignored, so every applet gets the same rows, in push order.
void appendTriggerIoRows(DualAreaApplet /*applet*/, DualAreaRowList& rows) {
    rows.push_back({kFgTriggerInSrc, "FG_TRIGGERIN_SRC",
                    setInt32<&setTriggerInputSource<&V::triggerInSrc, kInputSelect>>,
                    getStoredInt<&V::triggerInSrc>});
    rows.push_back({kFgTriggerInPolarity, "FG_TRIGGERIN_POLARITY",
                    setInt32<&setTriggerPolarity<&V::triggerInPolarity, kInputInvert>>,
                    getStoredInt<&V::triggerInPolarity>});
    rows.push_back({kFgTriggerInStatsSource, "FG_TRIGGERIN_STATS_SOURCE",
                    setInt32<&setTriggerInputSource<&V::triggerInStatsSource, kStatsSelect>>,
                    getStoredInt<&V::triggerInStatsSource>});
    rows.push_back({kFgTriggerInStatsPolarity, "FG_TRIGGERIN_STATS_POLARITY",
                    setInt32<&setTriggerPolarity<&V::triggerInStatsPolarity, kStatsInvert>>,
                    getStoredInt<&V::triggerInStatsPolarity>});
    // The debounce time reads back from the design (computed read-back values).
    rows.push_back({kFgTriggerInDebounce, "FG_TRIGGERIN_DEBOUNCE", setDouble<&set_FG_TRIGGERIN_DEBOUNCE>});
    rows.push_back({kFgTriggerInDownscale, "FG_TRIGGERIN_DOWNSCALE", setInt32<&set_FG_TRIGGERIN_DOWNSCALE>,
                    getStoredInt<&V::triggerInDownscale>});
    rows.push_back({kFgTriggerInDownscalePhase, "FG_TRIGGERIN_DOWNSCALE_PHASE",
                    setInt32<&set_FG_TRIGGERIN_DOWNSCALE_PHASE>, getStoredInt<&V::triggerInDownscalePhase>});
    rows.push_back({kFgTriggerInStatsPulseCountClear, "FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR",
                    setInt32<&setClear<&V::triggerInStatsPulseCountClear, kInputClearPulses>>,
                    getStoredInt<&V::triggerInStatsPulseCountClear>});
    rows.push_back({kFgTriggerInStatsMinMaxFrequencyClear, "FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR",
                    setInt32<&set_FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR>,
                    getStoredInt<&V::triggerInStatsMinMaxFrequencyClear>});
    rows.push_back({kFgTriggerMultiplyPulses, "FG_TRIGGER_MULTIPLY_PULSES", setInt32<&set_FG_TRIGGER_MULTIPLY_PULSES>,
                    getStoredInt<&V::triggerMultiplyPulses>});
    rows.push_back({kFgTriggerOutStatsSource, "FG_TRIGGEROUT_STATS_SOURCE",
                    setInt32<&setPulseGeneratorSelect<&V::triggerOutStatsSource, kOutputStatsSelect>>,
                    getStoredInt<&V::triggerOutStatsSource>});
    rows.push_back({kFgTriggerOutStatsPulseCountClear, "FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR",
                    setInt32<&setClear<&V::triggerOutStatsPulseCountClear, kOutputClearPulses>>,
                    getStoredInt<&V::triggerOutStatsPulseCountClear>});
    rows.push_back({kFgTriggerOutputEventSelect, "FG_TRIGGER_OUTPUT_EVENT_SELECT",
                    setInt32<&setPulseGeneratorSelect<&V::triggerOutputEventSelect, kOutputEventSelect>>,
                    getStoredInt<&V::triggerOutputEventSelect>});
    rows.push_back({kFgMissingCameraFrameResponseClear, "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR",
                    setInt32<&setClear<&V::missingCameraFrameResponseClear, kClearMissingFrame>>,
                    getStoredInt<&V::missingCameraFrameResponseClear>});
    // One row per shared output slot, each bound to its own template instance.
    appendOutputRows(rows, std::make_index_sequence<kSharedOutputSlots>{});
    // One row per camera-control line of the port.
    appendCcRows(rows, std::make_index_sequence<kTriggerCcSelects>{});
}

}  // namespace orvo::models::dual_area
