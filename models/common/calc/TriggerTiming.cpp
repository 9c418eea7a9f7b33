/*
 * Converts trigger rates, pulse delays and pulse widths between FG units and the design's 8 ns
 * ticks, and checks that a trigger period leaves room for the pulse-form generators. The rate test
 * and the pulse-form test both end in isTriggerPeriodFeasible; the pulse-form test uses the rate
 * as the block reports it back. Downscale and phase are each checked against the other's stored
 * value.
 */
#include "models/common/calc/TriggerTiming.h"

#include <limits>

#include "models/common/calc/CalcErrors.h"
#include "models/common/calc/NumericGuards.h"

namespace orvo::calc {

namespace {

std::uint64_t roundedTicks(double us) { return truncateToUint64Saturating(us * 1000 * 0.125 + 0.5); }

}  // namespace

int computeMinimumPeriod(double rate, std::uint32_t& minimumPeriod) {
    if (!inClosedRange(rate, kMinTriggerRate, kMaxTriggerRate)) {
        return kErrOutOfRange;
    }
    // For example, 1 MHz gives 125 ticks, so a minimum period of 116.
    const std::uint64_t ticks = truncateToUint64Saturating(1 / (rate * 8 * 1e-9));
    // 10 .. 2^32 ticks within the accepted range.
    minimumPeriod = static_cast<std::uint32_t>(ticks - 9);
    return kOk;
}

double reportedTriggerRate(double rate) { return 1 / ((1 / (rate * 8 * 1e-9)) * 8 * 1e-9); }

int pulseDelayToTicks(double delayUs, std::uint32_t& ticks) {
    if (!inClosedRange(delayUs, 0.0, kMaxPulseDelayUs)) {
        return kErrOutOfRange;
    }
    const std::uint64_t t = roundedTicks(delayUs);  // at most 4.25e9: fits 32 bits
    // 0.003 µs rounds to 0 ticks and is written as 1.
    ticks = t == 0 ? 1 : static_cast<std::uint32_t>(t);
    return kOk;
}

int pulseWidthToTicks(double widthUs, std::uint32_t& ticks) {
    if (!inClosedRange(widthUs, kMinPulseWidthUs, kMaxPulseWidthUs)) {
        return kErrOutOfRange;
    }
    const std::uint64_t t = roundedTicks(widthUs);
    // The accepted maximum of 68000000 µs would be 8.5e9 ticks, beyond 32 bits.
    if (t > std::numeric_limits<std::uint32_t>::max()) {
        return kErrOutOfRange;
    }
    ticks = static_cast<std::uint32_t>(t);
    return kOk;
}

bool isTriggerPeriodFeasible(double periodUs, std::span<const PulseFormTiming> generators) {
    double needed = 0.0;
    for (const PulseFormTiming& g : generators) {
        const double d = static_cast<double>(g.downscale);
        // A generator with downscale 2, width 10 µs and delay 4 µs needs 5 µs.
        const double width = g.widthUs / d;
        const double delay = g.delayUs / d;
        if (width > needed) {
            needed = width;
        }
        if (delay > needed) {
            needed = delay;
        }
    }
    return periodUs > needed;
}

bool isTriggerRateFeasible(double rate, std::span<const PulseFormTiming> generators) {
    // Hertz to a period in microseconds.
    return isTriggerPeriodFeasible(1000000 / rate, generators);
}

bool isPulseFormChangeFeasible(double storedRate, const PulseFormTiming& candidate) {
    return isTriggerPeriodFeasible(1000000 / reportedTriggerRate(storedRate),
                                   std::span<const PulseFormTiming>(&candidate, 1));
}

int checkPulseFormDownscale(std::uint32_t downscale, std::uint32_t storedPhase) {
    // Widened so that a stored phase of UINT32_MAX plus 1 cannot wrap to 0.
    if (std::uint64_t{downscale} < std::uint64_t{storedPhase} + 1 || downscale > kMaxPulseDownscale) {
        return kErrOutOfRange;
    }
    return kOk;
}

int checkPulseFormPhase(std::uint32_t phase, std::uint32_t storedDownscale) {
    // Signed, so that a stored downscale of 0 gives -1 and refuses every phase.
    if (std::int64_t{phase} > std::int64_t{storedDownscale} - 1) {
        return kErrOutOfRange;
    }
    return kOk;
}

}  // namespace orvo::calc
