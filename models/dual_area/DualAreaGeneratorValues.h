#pragma once
// The area trigger block of one camera port: its trigger generator (rate → minimum period) and
// its four pulse-form generators, and the control sequences from which the changes of trigger
// mode and state are built (DualAreaTriggerQueueValues.cpp).
//
//   set_FG_TRIGGER_FRAMESPERSECOND(port, 100.0, true);   // -6000, -2079 or the SDK's code
//   switchTriggerGenerators(port, true);                  // five writes, the rate applied again
//
// Every design access goes to the port's own block of the shared trigger process with
// DMA = port and type code 2; a failed SDK call is thrown as its int code. The control sequences
// stop at the first failed write and undo nothing.

#include <cstdint>

#include "models/dual_area/DualAreaValues.h"

namespace orvo::models::dual_area {

inline constexpr std::int32_t kFgTriggerFramesPerSecond = 90;
// Value v (0 downscale, 1 phase, 2 delay, 3 width) of pulse-form generator g has id
// kFgPulseFormGenFirst + 4g + v.
inline constexpr std::int32_t kFgPulseFormGenFirst = 300216;
constexpr std::int32_t pulseFormGenId(std::int32_t generator, std::int32_t value) {
    return kFgPulseFormGenFirst + 4 * generator + value;
}

// ---- Setters -----------------------------------------------------------------------------------
void set_FG_TRIGGER_FRAMESPERSECOND(DualAreaPort& p, double rate, bool throwOnError);
void setPulseFormGeneratorDelay(DualAreaPort& p, std::int32_t generator, double delayUs, bool throwOnError);
void setPulseFormGeneratorWidth(DualAreaPort& p, std::int32_t generator, double widthUs, bool throwOnError);
void setPulseFormGeneratorDownscale(DualAreaPort& p, std::int32_t generator, std::uint32_t downscale,
                                    bool throwOnError);
void setPulseFormGeneratorDownscalePhase(DualAreaPort& p, std::int32_t generator, std::uint32_t phase,
                                         bool throwOnError);

// The stored rate as the trigger block reports it (converted to a period and back), kept inside
// the range the rate setter accepts: the value the control sequences and the queue apply again.
double reappliedTriggerRate(const DualAreaPort& p);

// ---- Control sequences of the port's trigger block ---------------------------------------------
// on: queue-pulse clear 1, queue enable 0, the rate applied again, pulse-form enable 1,
// queue-pulse clear 0. off: queue-pulse clear 1 only.
void switchTriggerGenerators(DualAreaPort& p, bool on);
// As switching on, with the queue enabled.
void restartTriggerGenerators(DualAreaPort& p);
// Missing-frame reset 2, then pulse-form clear 2.
void resetMissingFrameAndPulseGenerators(DualAreaPort& p);
// Downscaler of the trigger input: clear 2.
void clearTriggerDownscale(DualAreaPort& p);
// Downscaler of the generator: clear 2.
void clearGeneratorDownscale(DualAreaPort& p);
// Pulse-form clear: 0 while running, 1 otherwise.
void writePulseFormGeneratorsClear(DualAreaPort& p, bool run);
void writeTriggerSelectExternal(DualAreaPort& p, bool on);
void writePulseFormGeneratorsEnable(DualAreaPort& p, bool on);
// Port 1 only: its block follows port 0's generator. Port 0 has no slave mode (-2070).
void writeSynchronizeSlaveMode(DualAreaPort& p, bool on);

// ---- Design values the setters and the read-back share -----------------------------------------
// Minimum period of the generator (ticks).
void writeTriggerMinimumPeriod(DualAreaPort& p, std::uint32_t ticks);
// Delay or width of a pulse-form generator as the design holds it, in microseconds.
double readPulseFormGeneratorDelay(const DualAreaPort& p, std::int32_t generator);
double readPulseFormGeneratorWidth(const DualAreaPort& p, std::int32_t generator);

}  // namespace orvo::models::dual_area
