// Trigger queue, software trigger, area trigger mode and state: the write sequence of every change
// of a port's trigger mode or state, the queue and its fill-level thresholds, software pulses and
// the clear of the exceeded-period indication.

#include "models/dual_area/DualAreaTriggerQueueValues.h"

#include <array>
#include <cstring>
#include <initializer_list>
#include <span>

#include "framework/core/PreciseDelay.h"
#include "models/common/calc/CalcErrors.h"
#include "models/common/calc/CommonEnumRows.h"
#include "models/common/calc/EnumRow.h"
#include "models/common/calc/TriggerTiming.h"
#include "models/dual_area/DualAreaGeneratorValues.h"
#include "models/dual_area/DualAreaReadbackValues.h"

namespace orvo::models::dual_area {
namespace {

// These three codes are thrown as plain integers from inside the commit lambda of
// set_FG_SENDSOFTWARETRIGGER.
constexpr std::int32_t kErrSoftwareTriggerWrongMode = -2140;
constexpr std::int32_t kErrSoftwareTriggerNotActive = -2141;
constexpr std::int32_t kErrSoftwareTriggerBusy = -60;

// The port's queue, fill-level hysteresis, software trigger and exceeded-period clear.
constexpr std::array kQueueNames{
    "Device1_Process2_Trigger_TriggerCam0_Generators_Queue_QueueFullValue_Number",  // 0
    "Device1_Process2_Trigger_TriggerCam0_Generators_Queue_QueueEnabled_Select",    // 1
    "Device1_Process2_Trigger_TriggerCam0_Hysteresis_OnLevel_Number",               // 2
    "Device1_Process2_Trigger_TriggerCam0_Hysteresis_OffLevel_Number",              // 3
    "Device1_Process2_Trigger_TriggerCam0_TriggerMode_SoftwareTrigger_Mode",        // 4
    "Device1_Process2_Trigger_Monitoring_ClearOverrideCam0_Mode",                   // 5
};
// Positions in kQueueNames. writeQueue indexes the resolved list with these, so the order must
// match.
enum QueueSlot : std::size_t {
    kQueueFullValue,
    kQueueEnabled,
    kFillLevelOn,
    kFillLevelOff,
    kSoftwareTrigger,
    kExceededPeriodClear,
};

// Resolves the names for this applet and port, so each port writes its own queue block.
void writeQueue(const DualAreaPort& p, QueueSlot slot, std::uint32_t value) {
    p.context.write(portSlots<kQueueNames>(p.applet, p.port())[slot], &value, kDesignUInt32);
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
    // run performs these four actions in the order listed.
    kRestart,    // input downscale clear, generators restarted with the queue, generator downscale
                 // clear, reset
};

// A sequence of at most six steps.
struct Sequence {
    // Six is enough for the longest table entry: external mode to synchronized while active uses
    // all six steps.
    std::array<Step, 6> steps{};
    std::uint8_t count = 0;

    constexpr Sequence() = default;
    // Steps beyond the sixth are dropped silently. An empty list gives count 0.
    constexpr Sequence(std::initializer_list<Step> list) {
        for (Step s : list) {
            if (count < steps.size()) steps[count++] = s;
        }
    }
    // Covers only the filled steps, so a default Sequence runs nothing.
    std::span<const Step> view() const { return {steps.data(), count}; }
};

using enum Step;

// Row and column of a mode in the tables; -1 for a value the port's table does not know (port 0
// has no synchronized mode).
constexpr int modeIndex(std::int32_t mode, std::int32_t port) {
    // The result is both the row of kActiveModeChange and kStateChange and the from/to index that
    // stoppedModeChange receives.
    switch (mode) {
        case kAtmGenerator: return 0;
        case kAtmExternal: return 1;
        case kAtmSoftware: return 2;
        case kAtmSynchronized: return port == 1 ? 3 : -1;
        default: return -1;
    }
}

// Mode change while active: [old][new], in the order generator, external, software, synchronized.
const Sequence kActiveModeChange[4][4] = {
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
Sequence stoppedModeChange(int from, int to, std::int32_t state) {
    constexpr int generator = 0, synchronized = 3;
    // The same mode on both sides means no writes are needed.
    if (from == to) return {};
    if (to == synchronized) {
        // `state` is the current stop state. Coming from a synchronous stop, or any state other
        // than an asynchronous stop, the pulse-form clear is set first.
        return state == kTsAsyncStop ? Sequence{kSlave1, kEnable0} : Sequence{kClear1, kSlave1, kEnable0};
    }
    // Leaving the synchronized mode drops the slave mode at once: no start sequence of the other
    // modes touches it, so the block would otherwise keep following port 0 after the next start.
    if (from == synchronized) return {kSlave0};
    // Switching to generator mode while stopped turns the generators off, so they stay off until
    // the next start. Moves to external or software mode write nothing.
    if (to == generator) return {kGeneratorOff};
    return {};
}

// State change per mode: columns 0→1, 0→2, 1→0, 2→0, 2→1, 1→2.
const Sequence kStateChange[4][6] = {
    {{kClear1, kGeneratorOff}, {kGeneratorOff}, {kReset, kClear0, kGeneratorOn}, {kReset, kGeneratorOn},
     {kClear1}, {}},
    {{kClear1, kExternal0}, {kExternal0}, {kRestart, kClear0, kExternal1},
     {kClear1, kRestart, kClear0, kExternal1}, {kClear1}, {}},
    {{kClear1}, {}, {kRestart, kClear0}, {kClear1, kRestart, kClear0}, {kClear1}, {}},
    {{kClear1, kEnable0}, {kEnable0}, {kReset, kClear0, kEnable1}, {kClear1, kReset, kClear0, kEnable1},
     {kClear1}, {}},
};

// Any pair not listed, including an unchanged state, gives -1, and the caller then runs no
// sequence.
int stateColumn(std::int32_t from, std::int32_t to) {
    if (from == kTsActive && to == kTsAsyncStop) return 0;
    if (from == kTsActive && to == kTsSyncStop) return 1;
    if (from == kTsAsyncStop && to == kTsActive) return 2;
    if (from == kTsSyncStop && to == kTsActive) return 3;
    if (from == kTsSyncStop && to == kTsAsyncStop) return 4;
    if (from == kTsAsyncStop && to == kTsSyncStop) return 5;
    return -1;
}

void run(DualAreaPort& p, Step step) {
    switch (step) {
        case kClear1: writePulseFormGeneratorsClear(p, false); break;
        case kClear0: writePulseFormGeneratorsClear(p, true); break;
        case kExternal1: writeTriggerSelectExternal(p, true); break;
        case kExternal0: writeTriggerSelectExternal(p, false); break;
        case kEnable1: writePulseFormGeneratorsEnable(p, true); break;
        case kEnable0: writePulseFormGeneratorsEnable(p, false); break;
        case kSlave1: writeSynchronizeSlaveMode(p, true); break;
        case kSlave0: writeSynchronizeSlaveMode(p, false); break;
        case kReset: resetMissingFrameAndPulseGenerators(p); break;
        case kGeneratorOn: switchTriggerGenerators(p, true); break;
        case kGeneratorOff: switchTriggerGenerators(p, false); break;
        // The downscale of the input is cleared before the generators restart, and the generator
        // downscale after, before the final reset.
        case kRestart:
            clearTriggerDownscale(p);
            restartTriggerGenerators(p);
            clearGeneratorDownscale(p);
            resetMissingFrameAndPulseGenerators(p);
            break;
    }
}

// ---- Access flags ---------------------------------------------------------------------------------

constexpr std::int32_t kAccessReadWrite = 7;
// Access values written into the parameter tree nodes, 7 for read-write and 1 for read-only, as
// their names give.
constexpr std::int32_t kAccessReadOnly = 1;

// The FG ids whose access applyTriggerModeChange sets after every mode or state change. The
// static_assert below holds the count at 32.
constexpr std::int32_t kTriggerParameterIds[] = {
    300200, 300201, 90,     300203, 300240, 300241, 300242, 300204, 8110,   8116,   8800,
    300205, 300206, 300213, 300214, 300216, 300217, 300218, 300219, 300220, 300221, 300222,
    300223, 300224, 300225, 300226, 300227, 300228, 300229, 300230, 300231, 300249,
};
static_assert(std::size(kTriggerParameterIds) == 32);

void setAccess(const DualAreaPort& p, std::int32_t fgId, std::int32_t access) {
    // A parameter without a node in this context is skipped with no error.
    if (info::ParameterInfoNode* node = p.context.node(fgId)) node->access = access;
}

// ---- Row adapters ---------------------------------------------------------------------------------

void setSoftwareTrigger(DualAreaPort& p, const void* value, std::int32_t, bool throwOnError) {
    // Copies the raw bytes instead of casting the pointer, so the input pointer need not be
    // aligned for a 32-bit integer.
    std::uint32_t count;
    std::memcpy(&count, value, sizeof count);
    // The count goes through unsigned, with its range checked by the setter itself.
    set_FG_SENDSOFTWARETRIGGER(p, count, throwOnError);
}

void getSoftwareTrigger(DualAreaPort& p, void* value, std::int32_t) {
    // The unsigned shadow is reported as a signed 32-bit value.
    getStoredIntValue(static_cast<std::int32_t>(p.values->sendSoftwareTrigger), value);
}

}  // namespace

// ---- Mode and state ---------------------------------------------------------------------------------

void applyTriggerModeChange(DualAreaPort& p, std::int32_t oldMode, std::int32_t oldState, std::int32_t newMode,
                            std::int32_t newState) {
    // Both indices are -1 for codes their port's table does not know.
    const int from = modeIndex(oldMode, p.port());
    const int to = modeIndex(newMode, p.port());
    Sequence sequence;
    // The two setters below each keep one side unchanged, so a single call takes either the mode
    // branch or the state branch.
    if (oldMode != newMode) {
        // Stored values that no table knows (a configuration file's first pass stores them as
        // they are) have no sequence.
        if (from >= 0 && to >= 0) {
            // Example: active, from software to external gives clear 1, restart, clear 0, external
            // 1. Stopped, from external to generator gives only generators off.
            sequence = newState == kTsActive ? kActiveModeChange[from][to] : stoppedModeChange(from, to, newState);
        }
    } else if (oldState != newState) {
        const int column = stateColumn(oldState, newState);
        // Uses the mode's row (from equals to here), with the column chosen by the state pair.
        if (to >= 0 && column >= 0) sequence = kStateChange[to][column];
    }
    // Steps run in table order, and each writes to the design immediately.
    for (Step step : sequence.view()) run(p, step);

    // Access flags are refreshed even when no step ran, so they always match the current mode.
    if (newMode == kAtmExternal) {
        markTriggerParametersExternalMode(p);
    } else {
        markTriggerParametersWritable(p);
    }
}

void markTriggerParametersWritable(DualAreaPort& p) {
    for (std::int32_t id : kTriggerParameterIds) setAccess(p, id, kAccessReadWrite);
}

void markTriggerParametersExternalMode(DualAreaPort& p) {
    // Setting every flag read-write first makes the software trigger the only read-only flag, and
    // leaving external mode restores it.
    markTriggerParametersWritable(p);
    setAccess(p, kFgSendSoftwareTrigger, kAccessReadOnly);
}

void set_FG_AREATRIGGERMODE(DualAreaPort& p, std::int32_t mode, bool throwOnError) {
    // Port 0 is checked against its own table, so a mode missing there, such as synchronized, is
    // rejected before any write.
    const std::span<const calc::EnumRow> rows =
        p.port() == 1 ? std::span<const calc::EnumRow>(kAreaTriggerModeRows) : kPort0AreaTriggerModeRows;
    if (!passes(checkEnumValue(rows, mode), throwOnError)) return;
    // Captured before commitShadow stores the new mode, to pick the sequence.
    const std::int32_t oldMode = p.values->areaTriggerMode;
    commitShadow(p.values->areaTriggerMode, mode, throwOnError, [&] {
        // The state is unchanged, so it is passed as both the old and the new state.
        const std::int32_t state = p.values->triggerState;
        applyTriggerModeChange(p, oldMode, state, mode, state);
    });
}

void set_FG_TRIGGERSTATE(DualAreaPort& p, std::int32_t state, bool throwOnError) {
    if (!passes(checkEnumValue(kTriggerStateRows, state), throwOnError)) return;
    const std::int32_t oldState = p.values->triggerState;
    commitShadow(p.values->triggerState, state, throwOnError, [&] {
        const std::int32_t mode = p.values->areaTriggerMode;
        applyTriggerModeChange(p, mode, oldState, mode, state);
    });
}

// ---- Queue ------------------------------------------------------------------------------------------

void set_FG_TRIGGERQUEUE_MODE(DualAreaPort& p, std::int32_t mode, bool throwOnError) {
    // Accepts only the two on/off values.
    if (!passes(checkEnumValue(calc::kOnOffRows, mode), throwOnError)) return;
    const bool done = commitShadow(p.values->triggerQueueMode, mode, throwOnError, [&] {
        // The generator mode does not use the queue; a later mode change does not apply it either.
        if (p.values->areaTriggerMode == kAtmGenerator) return;
        if (mode == 0) {
            // Without the queue the generator runs at its shortest period.
            writeTriggerMinimumPeriod(p, 10);
            // A full value of 1 with the queue disabled.
            writeQueue(p, kQueueFullValue, 1);
            writeQueue(p, kQueueEnabled, 0);
        } else {
            // Passes true for throwOnError, so a failure here propagates out of the lambda instead
            // of being swallowed.
            set_FG_TRIGGER_FRAMESPERSECOND(p, reappliedTriggerRate(p), true);
            writeQueue(p, kQueueFullValue, kTriggerQueueSize);
            writeQueue(p, kQueueEnabled, 1);
        }
    });
    // The software trigger's maximum follows the queue.
    if (done) updateDependentLimits(p, kFgTriggerQueueMode);
}

void set_FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD(DualAreaPort& p, std::int32_t level, bool throwOnError) {
    // On and off thresholds share the range 2-2047. Neither setter checks one threshold against
    // the other.
    if (!passes(checkRange(level, 2, 2047), throwOnError)) return;
    commitShadow(p.values->triggerQueueFillLevelEventOnThreshold, level, throwOnError,
                 [&] { writeQueue(p, kFillLevelOn, static_cast<std::uint32_t>(level)); });
}

void set_FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD(DualAreaPort& p, std::int32_t level, bool throwOnError) {
    if (!passes(checkRange(level, 2, 2047), throwOnError)) return;
    commitShadow(p.values->triggerQueueFillLevelEventOffThreshold, level, throwOnError,
                 [&] { writeQueue(p, kFillLevelOff, static_cast<std::uint32_t>(level)); });
}

void set_FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(calc::kApplyRows, value), throwOnError)) return;
    // Like the other clears, the design always receives 2, whatever value was applied.
    commitShadow(p.values->triggerExceededPeriodLimitsClear, value, throwOnError,
                 [&] { writeQueue(p, kExceededPeriodClear, 2); });
}

// ---- Software trigger -------------------------------------------------------------------------------

void set_FG_SENDSOFTWARETRIGGER(DualAreaPort& p, std::uint32_t count, bool throwOnError) {
    // The upper limit depends on the queue mode at the time of the call.
    const std::uint32_t maximum = softwareTriggerMaximum(p.values->triggerQueueMode);
    // Zero pulses is rejected the same way as too many.
    if (!passes(count == 0 || count > maximum ? calc::kErrOutOfRange : calc::kOk, throwOnError)) return;
    commitShadow(p.values->sendSoftwareTrigger, count, throwOnError, [&] {
        // Mode, state and busy checks run inside the commit lambda, after the range check. A wrong
        // mode or an inactive trigger throws before any pulse is written.
        if (p.values->areaTriggerMode != kAtmSoftware) throw kErrSoftwareTriggerWrongMode;
        if (p.values->triggerState != kTsActive) throw kErrSoftwareTriggerNotActive;
        // The busy check applies only without the queue.
        if (p.values->triggerQueueMode == 0) {
            // Without the queue one pulse at a time: the previous one must have been taken.
            std::uint32_t busy = 0;
            get_FG_SOFTWARETRIGGER_IS_BUSY(p, &busy, kDesignUInt32);
            if (busy == 1) throw kErrSoftwareTriggerBusy;
        }
        // A fixed pause follows each pulse written below.
        const tools::DelayRequest gap{0, 80};
        // Writes 2 once per requested pulse. A count of 5 means five writes with five pauses.
        for (std::uint32_t i = 0; i < count; ++i) {
            writeQueue(p, kSoftwareTrigger, 2);
            tools::preciseDelay(&gap);
        }
    });
}

// ---- Rows -------------------------------------------------------------------------------------------

void appendTriggerQueueRows(DualAreaApplet /*applet*/, DualAreaRowList& rows) {
    // Uses raw adapters rather than setInt32, because the count is read as unsigned.
    rows.push_back({kFgSendSoftwareTrigger, "FG_SENDSOFTWARETRIGGER", setSoftwareTrigger, getSoftwareTrigger});
    rows.push_back({kFgAreaTriggerMode, "FG_AREATRIGGERMODE", setInt32<&set_FG_AREATRIGGERMODE>,
                    getStoredInt<&DualAreaPortValues::areaTriggerMode>});
    rows.push_back({kFgTriggerState, "FG_TRIGGERSTATE", setInt32<&set_FG_TRIGGERSTATE>,
                    getStoredInt<&DualAreaPortValues::triggerState>});
    // This id and the two threshold ids below are written as literals. All three also appear in
    // kTriggerParameterIds.
    rows.push_back({300203, "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR",
                    setInt32<&set_FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR>,
                    getStoredInt<&DualAreaPortValues::triggerExceededPeriodLimitsClear>});
    rows.push_back({kFgTriggerQueueMode, "FG_TRIGGERQUEUE_MODE", setInt32<&set_FG_TRIGGERQUEUE_MODE>,
                    getStoredInt<&DualAreaPortValues::triggerQueueMode>});
    rows.push_back({300240, "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD",
                    setInt32<&set_FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD>,
                    getStoredInt<&DualAreaPortValues::triggerQueueFillLevelEventOnThreshold>});
    rows.push_back({300241, "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD",
                    setInt32<&set_FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD>,
                    getStoredInt<&DualAreaPortValues::triggerQueueFillLevelEventOffThreshold>});
}

}  // namespace orvo::models::dual_area
