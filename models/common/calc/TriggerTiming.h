#pragma once

#include <cstdint>
#include <span>

namespace orvo::calc {

// The trigger block's counters tick at 8 ns (125 MHz). FG values are in hertz (rates) and
// microseconds (delays, widths).
inline constexpr double kTickSeconds = 8e-9;

// Lowest and highest trigger rate. The lowest is one step below the double nearest to
// 1 / (2^32 * 8 ns): its period computes to just over 2^32 ticks, so the minimum period written
// to the design still fits 32 bits.
inline constexpr double kMinTriggerRate = 0.0291038304567337;
inline constexpr double kMaxTriggerRate = 12500000.0;

inline constexpr double kMaxPulseDelayUs = 34000000.0;
inline constexpr double kMinPulseWidthUs = 1.0;
inline constexpr double kMaxPulseWidthUs = 68000000.0;
inline constexpr std::uint32_t kMaxPulseDownscale = 7;

// The generator's minimum period for a rate: the period in ticks, truncated, less the 9 ticks
// the generator adds itself. 12500000 Hz gives 1; the lowest rate 2^32 - 9. kErrOutOfRange for a
// rate outside kMinTriggerRate .. kMaxTriggerRate (NaN included).
[[nodiscard]] int computeMinimumPeriod(double rate, std::uint32_t& minimumPeriod);

// The rate as the trigger block reports it back: converted to a period and back without rounding
// to whole ticks.
[[nodiscard]] double reportedTriggerRate(double rate);

// A pulse delay in ticks, rounded half up; 0 ticks become 1, the shortest delay the counter
// has. kErrOutOfRange outside 0 .. kMaxPulseDelayUs (NaN included).
[[nodiscard]] int pulseDelayToTicks(double delayUs, std::uint32_t& ticks);

// A pulse width in ticks, rounded half up. kErrOutOfRange outside kMinPulseWidthUs ..
// kMaxPulseWidthUs (NaN included), and for widths whose tick count does not fit the design's
// 32-bit counter (above about 34.36 s): such a width would otherwise be cut to its low 32 bits.
[[nodiscard]] int pulseWidthToTicks(double widthUs, std::uint32_t& ticks);

// A design tick count in microseconds.
[[nodiscard]] constexpr double ticksToMicroseconds(std::uint64_t ticks) {
    return static_cast<double>(ticks) * 8 / 1000;
}

// One pulse-form generator as the feasibility test sees it: its downscale and the delay and
// width the design holds (read back, so a stored delay of 0 counts as the 1 tick written).
struct PulseFormTiming {
    std::uint32_t downscale;
    double delayUs;
    double widthUs;
};

// A generator with downscale d needs max(delay / d, width / d) of every trigger period (only the
// larger counts, not the sum). A period is feasible when it is strictly longer than what every
// generator considered needs.
[[nodiscard]] bool isTriggerPeriodFeasible(double periodUs,
                                           std::span<const PulseFormTiming> generators);

// The test of a rate change: the period of the candidate rate against all generators.
[[nodiscard]] bool isTriggerRateFeasible(double rate, std::span<const PulseFormTiming> generators);

// The test of a change of one generator: its candidate timing against the stored rate as the
// block reports it.
[[nodiscard]] bool isPulseFormChangeFeasible(double storedRate, const PulseFormTiming& candidate);

// Downscale and phase of a pulse-form generator constrain each other through the stored value:
// a downscale must lie in phase + 1 .. 7, a phase in 0 .. downscale - 1. kErrOutOfRange otherwise.
[[nodiscard]] int checkPulseFormDownscale(std::uint32_t downscale, std::uint32_t storedPhase);
[[nodiscard]] int checkPulseFormPhase(std::uint32_t phase, std::uint32_t storedDownscale);

// The design counts the selected pulse from 1.
constexpr std::uint32_t selectedPulseOfPhase(std::uint32_t phase) { return phase + 1; }

}  // namespace orvo::calc
