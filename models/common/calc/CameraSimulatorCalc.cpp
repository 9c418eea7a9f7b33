/*
 * Computes the camera simulator's design values, rates and size limits from a port's
 * SimulatorState, and keeps no state of its own. The compute functions turn a requested size,
 * pixel frequency or rate into rounded sizes and tick counts. The rate functions work back from
 * the stored N, S and sizes to Hz. The limit functions derive the largest accepted size from the
 * current rate of the stored select mode, and the check functions compare a value against those
 * limits. An error from a rate calculation is passed up through the limits and checks unchanged.
 */
#include "models/common/calc/CameraSimulatorCalc.h"

#include <cmath>
#include <limits>

#include "models/common/calc/CalcErrors.h"
#include "models/common/calc/NumericGuards.h"

namespace orvo::calc {

namespace {

// One tick of the simulator clock, 8 ns, so 125 MHz per pixel lane.
constexpr double kTick = 8e-9;

// A granularity of 0 is treated as 1. Example: 1001 with G 4 gives (1001 + 3) / 4 * 4 = 1004.
std::uint64_t roundUp(std::uint64_t value, std::uint32_t granularity) {
    const std::uint64_t g = granularity > 1 ? granularity : 1;
    return (value + g - 1) / g * g;
}

// The gaps that count in the stored select mode: the line gap only with the pixel frequency,
// the frame gap in every mode but the frame rate.
std::uint64_t countedLineGap(const SimulatorState& s) {
    return s.selectMode == kSelectPixelFrequency ? s.timing.lineGap : 0;
}
std::uint64_t countedFrameGap(const SimulatorState& s) {
    return s.selectMode == kSelectFrameRate ? 0 : s.timing.frameGap;
}

std::int64_t smaller(std::int64_t a, std::int64_t b) { return a < b ? a : b; }

}  // namespace

double simulatorFullClockHz(std::uint32_t granularity) {
    return std::nextafter(granularity * 125e6, 0.0);
}

double simulatorFullClockMHz(std::uint32_t granularity) {
    return std::nextafter(granularity * 125.0, 0.0);
}

int computeLineTiming(std::uint32_t granularity, std::uint32_t width, std::uint32_t gap,
                      SimulatorLineTiming& out) {
    // Rounding is done in 64 bits, so a width near the 32-bit maximum cannot wrap below the 65536
    // check. Example: G 4, width 1001, gap 10 gives w 1004 and g 12, so sizeImageWidth is 1016 / 4
    // = 254 and lineGapNumber is 1004 / 4 = 251.
    const std::uint64_t w = roundUp(width, granularity);
    const std::uint64_t g = roundUp(gap, granularity);
    // A line of no pixels is no timing: the setters refuse such a width, and a mode change that
    // programs a stored one (a file's) must not run it either.
    if (width == 0 || w + g > kSimulatorMaxLineOrFrame) {
        return kErrOutOfRange;
    }
    const std::uint32_t gr = granularity > 1 ? granularity : 1;
    out.width = static_cast<std::uint32_t>(w);
    out.lineGap = static_cast<std::uint32_t>(g);
    out.sizeImageWidth = static_cast<std::uint32_t>((w + g) / gr);
    out.lineGapNumber = static_cast<std::uint32_t>(w / gr);
    return kOk;
}

int computeFrameTiming(std::uint32_t height, std::uint32_t gap, SimulatorFrameTiming& out) {
    // The sum is formed in 64 bits so that a large gap cannot wrap past the 65536 check.
    const std::uint64_t sum = std::uint64_t{height} + gap;
    if (height == 0 || sum > kSimulatorMaxLineOrFrame) {
        return kErrOutOfRange;
    }
    out.height = height;
    out.frameGap = gap;
    out.sizeImageHeight = static_cast<std::uint32_t>(sum);
    out.frameGapNumber = height;
    return kOk;
}

int computePixelFrequency(std::uint32_t granularity, double frequencyMHz,
                          SimulatorPixelFrequency& out) {
    if (!inClosedRange(frequencyMHz, 0.0, kSimulatorMaxPixelFrequencyMHz)) {
        return kErrOutOfRange;
    }
    const double g = granularity > 1 ? granularity : 1;
    // The product reduces to round(16 * f / G) with f in MHz, rounded half up. Example: 100 MHz
    // with G 1 gives N 1600 and repeat divisor 2000 / 1600 = 1 (integer division). Any f below G /
    // 32 MHz rounds to 0 and is refused.
    const std::uint64_t n = truncateToUint64Saturating(
        std::floor(frequencyMHz * 1e6 * kSimulatorSequenceLength * kTick / g + 0.5));
    if (n == 0) {
        return kErrOutOfRange;
    }
    out.activeCount = static_cast<std::uint32_t>(n);  // at most 16000
    out.repeatDivisor = kSimulatorSequenceLength / out.activeCount;
    out.sequenceLength = kSimulatorSequenceLength;
    return kOk;
}

int computeLinePeriod(const SimulatorState& s, double lineRate, std::uint32_t& periodTicks) {
    // A line must hold the programmed width plus one more G. Example: G 4 and width 1004 give
    // about 5e8 / 1008 ≈ 496 kHz.
    const double maximum = s.timing.clockHz / (std::uint64_t{s.timing.width} + s.granularity);
    if (!inClosedRange(lineRate, kSimulatorMinRate, maximum)) {
        return kErrOutOfRange;
    }
    // At least 0.1 Hz: at most 1.25e9 ticks.
    periodTicks = static_cast<std::uint32_t>(
        truncateToUint64Saturating(std::floor(1 / (lineRate * kTick) + 0.5)));
    return kOk;
}

int computeFramePeriod(const SimulatorState& s, double frameRate, std::uint32_t& periodTicks) {
    // A height of 0 would make the pixel count 0 and the maximum infinite, so it is refused first.
    if (s.height == 0) {
        return kErrOutOfRange;
    }
    const std::uint64_t pixels = (std::uint64_t{s.timing.width} + s.granularity) * s.height;
    const double maximum = s.timing.clockHz / static_cast<double>(pixels);
    if (!inClosedRange(frameRate, kSimulatorMinRate, maximum)) {
        return kErrOutOfRange;
    }
    periodTicks = static_cast<std::uint32_t>(
        truncateToUint64Saturating(std::floor(1 / (frameRate * kTick) / s.height + 0.5)));
    return kOk;
}

double simulatorPixelClockMHz(const SimulatorState& s, bool full) {
    if (full) {
        return simulatorFullClockMHz(s.granularity);
    }
    // Example: N 2000 with G 4 gives 2000 * 4 / 2000 / 8 ns = 500 MHz.
    return static_cast<double>(s.activeCount) * s.granularity / kSimulatorSequenceLength / kTick /
           1e6;
}

int simulatorLineRate(const SimulatorState& s, std::uint32_t mode, double& rate) {
    switch (mode) {
        case kSelectPixelFrequency: {
            const std::uint64_t line = std::uint64_t{s.timing.width} + countedLineGap(s);
            if (line == 0) {
                return kErrOutOfRange;
            }
            rate = simulatorPixelClockMHz(s, false) * 1e6 / static_cast<double>(line);
            return kOk;
        }
        case kSelectLineRate:
            if (s.sequenceLength == 0) {
                return kErrOutOfRange;
            }
            // In line-rate mode S is the line period itself. Example: S 12500 gives 10 kHz.
            rate = 1 / (s.sequenceLength * kTick);
            return kOk;
        case kSelectFrameRate:
            if (s.timing.width == 0) {
                return kErrOutOfRange;
            }
            // In frame-rate mode the line rate comes from the width alone, at G pixels per tick.
            // Example: G 4 with width 1004 gives 4 / (1004 * 8 ns) ≈ 498 kHz.
            rate = s.granularity / (s.timing.width * kTick);
            return kOk;
        default:
            return kErrNotMapped;
    }
}

int simulatorFrameRate(const SimulatorState& s, std::uint32_t mode, double& rate) {
    const std::uint64_t lines = std::uint64_t{s.height} + countedFrameGap(s);
    switch (mode) {
        case kSelectPixelFrequency: {
            const std::uint64_t pixels =
                (std::uint64_t{s.timing.width} + countedLineGap(s)) * lines;
            if (pixels == 0) {
                return kErrOutOfRange;
            }
            rate = simulatorPixelClockMHz(s, false) * 1e6 / static_cast<double>(pixels);
            return kOk;
        }
        case kSelectLineRate: {
            double lineRate = 0;
            // The line-rate case reuses the line rate and divides it by the lines per frame, with
            // the frame gap counted.
            if (int e = simulatorLineRate(s, kSelectLineRate, lineRate)) {
                return e;
            }
            if (lines == 0) {
                return kErrOutOfRange;
            }
            rate = lineRate / static_cast<double>(lines);
            return kOk;
        }
        case kSelectFrameRate:
            if (s.sequenceLength == 0 || s.height == 0) {
                return kErrOutOfRange;
            }
            // In frame-rate mode S is the line period, so a frame lasts S * H ticks. Example: S
            // 1250 with H 1000 gives 100 Hz.
            rate = 1 / (static_cast<double>(s.sequenceLength) * s.height * kTick);
            return kOk;
        default:
            return kErrNotMapped;
    }
}

namespace {

// A width or line gap is programmed raised to a multiple of G: the largest one a limit allows is
// the multiple of G at or below it (a value between would be programmed above the limit).
std::int64_t multipleOfGranularityBelow(std::int64_t limit, std::uint32_t granularity) {
    // A limit of 0 or below is returned unchanged, because integer division would raise a negative
    // limit toward zero. Example: 1031 with G 4 gives 1028.
    if (granularity <= 1 || limit <= 0) return limit;
    return limit / granularity * granularity;
}

// A size limit derived from a rate: the rate comes from a whole number of ticks, and the clock is
// kept one unit in the last place below its value, so a limit that is a whole number of pixels
// (the clock times the period) comes out a hair below it (1031.9999999999998 for 1032). Such a
// hair is not a pixel less: truncation takes the whole number the value stands for.
std::int64_t truncatedSizeLimit(double limit) {
    return truncateToInt64Saturating(limit + 1e-6);
}

}  // namespace

int simulatorWidthLimit(const SimulatorState& s, std::int64_t& limit) {
    const std::int64_t gap = static_cast<std::int64_t>(countedLineGap(s));
    // The limit starts from the hardware maximum less the counted line gap, which is non-zero only
    // in pixel-frequency mode. Modes 1 and 2 then also cap it by their rate.
    std::int64_t result = std::int64_t{kSimulatorMaxLineOrFrame} - gap;
    if (s.selectMode == kSelectLineRate) {
        double lineRate = 0;
        if (int e = simulatorLineRate(s, kSelectLineRate, lineRate)) {
            return e;
        }
        // A line lasts clock / lineRate pixels, less one G. Example: G 4 with S 1260 gives 5e8 *
        // 1260 * 8 ns = 5040 (a hair below), then 5040 - 0 - 4 = 5036.
        result = smaller(result, truncatedSizeLimit(s.timing.clockHz / lineRate -
                                                           static_cast<double>(gap) - s.granularity));
    } else if (s.selectMode == kSelectFrameRate) {
        double frameRate = 0;
        if (int e = simulatorFrameRate(s, kSelectFrameRate, frameRate)) {
            return e;
        }
        // clock / (height * frameRate) is the number of pixels one line may take at the current
        // frame rate.
        result = smaller(result, truncatedSizeLimit(
                                     s.timing.clockHz / (s.height * frameRate) -
                                     static_cast<double>(gap) - s.granularity));
    }
    limit = multipleOfGranularityBelow(result, s.granularity);
    return kOk;
}

int simulatorLineGapLimit(const SimulatorState& s, std::int64_t& limit) {
    // The line gap limit is measured against the programmed width, not against a requested one.
    std::int64_t result = std::int64_t{kSimulatorMaxLineOrFrame} - s.timing.width;
    if (s.selectMode == kSelectLineRate) {
        double lineRate = 0;
        if (int e = simulatorLineRate(s, kSelectLineRate, lineRate)) {
            return e;
        }
        result = smaller(result, truncatedSizeLimit(s.timing.clockHz / lineRate -
                                                           s.timing.width - s.granularity));
    } else if (s.selectMode == kSelectFrameRate) {
        // A line gap does not count in frame-rate mode, so only a gap of 0 passes.
        result = 0;
    }
    limit = multipleOfGranularityBelow(result, s.granularity);
    return kOk;
}

int simulatorHeightLimit(const SimulatorState& s, std::int64_t& limit) {
    std::int64_t result =
        std::int64_t{kSimulatorMaxLineOrFrame} - static_cast<std::int64_t>(countedFrameGap(s));
    if (s.selectMode == kSelectFrameRate) {
        double frameRate = 0;
        if (int e = simulatorFrameRate(s, kSelectFrameRate, frameRate)) {
            return e;
        }
        const double line = static_cast<double>(std::uint64_t{s.timing.width} + s.granularity);
        // Height is not rounded to G, so this limit is used as it is. Lines per frame = clock /
        // (pixels per line * frame rate).
        result = smaller(result, truncatedSizeLimit(s.timing.clockHz / (line * frameRate)));
    }
    limit = result;
    return kOk;
}

std::int64_t simulatorFrameGapLimit(const SimulatorState& s) {
    // A frame gap above 0 passes only in pixel-frequency mode, where the limit is 65536 minus the
    // stored height.
    return s.selectMode == kSelectPixelFrequency
               ? std::int64_t{kSimulatorMaxLineOrFrame} - s.height
               : 0;
}

namespace {

// An error from the limit calculation is returned in place of the value check.
int checkAgainst(std::uint32_t value, int limitResult, std::int64_t limit) {
    if (limitResult != kOk) {
        return limitResult;
    }
    // The comparison is done in 64 bits, so a negative limit refuses every value, 0 included.
    return std::int64_t{value} > limit ? kErrOutOfRange : kOk;
}

}  // namespace

int checkSimulatorWidth(const SimulatorState& s, std::uint32_t width) {
    if (width == 0) {
        return kErrOutOfRange;
    }
    std::int64_t limit = 0;
    const int e = simulatorWidthLimit(s, limit);
    return checkAgainst(width, e, limit);
}

int checkSimulatorLineGap(const SimulatorState& s, std::uint32_t gap) {
    std::int64_t limit = 0;
    const int e = simulatorLineGapLimit(s, limit);
    return checkAgainst(gap, e, limit);
}

int checkSimulatorHeight(const SimulatorState& s, std::uint32_t height) {
    if (height == 0) {
        return kErrOutOfRange;
    }
    std::int64_t limit = 0;
    const int e = simulatorHeightLimit(s, limit);
    return checkAgainst(height, e, limit);
}

int checkSimulatorFrameGap(const SimulatorState& s, std::uint32_t gap) {
    return std::int64_t{gap} > simulatorFrameGapLimit(s) ? kErrOutOfRange : kOk;
}

double simulatorLineRateMaximum(const SimulatorState& s) {
    const double r = s.timing.clockHz / static_cast<double>(std::uint64_t{s.timing.width} + s.granularity);
    // The result is kept at or above the smallest normal double; this also catches a clock of 0
    // and the NaN of 0 / 0.
    return r > std::numeric_limits<double>::min() ? r : std::numeric_limits<double>::min();
}

double simulatorFrameRateMaximum(const SimulatorState& s) {
    const std::uint64_t pixels = (std::uint64_t{s.timing.width} + s.granularity) * s.height;
    if (pixels == 0) {
        // Zero pixels, for example from a stored height of 0, give the largest double rather than
        // a division by zero.
        return std::numeric_limits<double>::max();
    }
    const double r = s.timing.clockHz / static_cast<double>(pixels);
    return r > std::numeric_limits<double>::min() ? r : std::numeric_limits<double>::min();
}

}  // namespace orvo::calc
