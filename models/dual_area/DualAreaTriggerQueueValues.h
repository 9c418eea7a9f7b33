#pragma once
// The area trigger of one camera port as a pair (mode, state), the trigger queue, the software
// trigger and the exceeded-period clear.
//
//   set_FG_AREATRIGGERMODE(port, kAtmSoftware, true);   // runs the change's write sequence
//   set_FG_TRIGGERSTATE(port, kTsActive, true);
//   set_FG_SENDSOFTWARETRIGGER(port, 1, true);          // -2140, -2141 or -60 when not ready
//
// Every change of mode or state runs applyTriggerModeChange: the write sequence of that change,
// built from the trigger block's control sequences (DualAreaGeneratorValues.h), then the access
// flags of the port's trigger parameters.

#include <array>
#include <cstdint>
#include <span>

#include "models/common/calc/EnumRow.h"
#include "models/dual_area/DualAreaValues.h"

namespace orvo::models::dual_area {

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
inline constexpr std::uint32_t kTriggerQueueSize = 2040;

// The most pulses one FG_SENDSOFTWARETRIGGER asks for: a queue's worth with the queue on (mode
// 1), one without. The setter checks against it and the info node shows it as the maximum.
constexpr std::uint32_t softwareTriggerMaximum(std::int32_t triggerQueueMode) {
    return triggerQueueMode == 1 ? kTriggerQueueSize : 1;
}

inline constexpr std::int32_t kFgAreaTriggerMode = 300200;
inline constexpr std::int32_t kFgTriggerState = 300201;
inline constexpr std::int32_t kFgSendSoftwareTrigger = 8800;
inline constexpr std::int32_t kFgTriggerQueueMode = 300214;

void set_FG_AREATRIGGERMODE(DualAreaPort& p, std::int32_t mode, bool throwOnError);
void set_FG_TRIGGERSTATE(DualAreaPort& p, std::int32_t state, bool throwOnError);
void set_FG_TRIGGERQUEUE_MODE(DualAreaPort& p, std::int32_t mode, bool throwOnError);
void set_FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD(DualAreaPort& p, std::int32_t level, bool throwOnError);
void set_FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD(DualAreaPort& p, std::int32_t level, bool throwOnError);
void set_FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR(DualAreaPort& p, std::int32_t value, bool throwOnError);
void set_FG_SENDSOFTWARETRIGGER(DualAreaPort& p, std::uint32_t count, bool throwOnError);

// The writes of one change of mode or of state (callers change one of the two, never both), then
// the access flags of the port's trigger parameters in the info tree (all writable; in the
// external mode the software trigger read-only). A change to the value already held writes
// nothing and renews the flags only.
// Throws the int code of a failed step; the flags are then left as they were.
void applyTriggerModeChange(DualAreaPort& p, std::int32_t oldMode, std::int32_t oldState,
                            std::int32_t newMode, std::int32_t newState);

// Access flags of the port's 32 trigger parameters in the info tree, through the object's node
// look-up: all readable and writable (7); in the external mode the software trigger read-only
// (1). Nodes the tree does not hold are skipped; nothing is reported.
void markTriggerParametersWritable(DualAreaPort& p);
void markTriggerParametersExternalMode(DualAreaPort& p);

}  // namespace orvo::models::dual_area
