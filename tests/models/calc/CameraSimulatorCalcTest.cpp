#include "models/common/calc/CameraSimulatorCalc.h"

#include <bit>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "models/common/calc/CalcErrors.h"

namespace orvo::calc {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A port at start-up: 1024 x 1024, no gaps, 10 Hz in frame-rate mode.
SimulatorState startUp(std::uint32_t g = 4) {
    SimulatorState s{};
    s.granularity = g;
    s.timing = {1024, 0, 1024, 0, simulatorFullClockHz(g), 10.0};
    s.selectMode = kSelectFrameRate;
    s.height = 1024;
    s.activeCount = 1;
    s.sequenceLength = 12207;
    return s;
}

TEST(CameraSimulator, FullClockIsOneUnitBelowTheNominal) {
    EXPECT_EQ(simulatorFullClockHz(4), 499999999.99999994);
    EXPECT_EQ(simulatorFullClockHz(1), 124999999.99999999);
    EXPECT_EQ(simulatorFullClockMHz(4), 499.99999999999994);
    EXPECT_EQ(simulatorFullClockMHz(1), 124.99999999999999);
    EXPECT_LT(simulatorFullClockHz(4), 500e6);
}

TEST(CameraSimulator, LineTimingRoundsToTheGranularity) {
    struct Case {
        std::uint32_t g, width, gap;
        int result;
        SimulatorLineTiming expected;
    };
    const Case cases[] = {
        {4, 1021, 5, kOk, {1024, 8, 258, 256}},
        {4, 65536, 0, kOk, {65536, 0, 16384, 16384}},
        {4, 65527, 8, kOk, {65528, 8, 16384, 16382}},
        {4, 65537, 0, kErrOutOfRange, {}},
        {4, 65529, 8, kErrOutOfRange, {}},  // rounds to 65532 + 8
        {4, 0xFFFFFFFFu, 0, kErrOutOfRange, {}},  // rounding must not wrap to 0
        {1, 1021, 3, kOk, {1021, 3, 1024, 1021}},
    };
    for (const Case& c : cases) {
        SimulatorLineTiming t{};
        ASSERT_EQ(computeLineTiming(c.g, c.width, c.gap, t), c.result) << c.width << "+" << c.gap;
        if (c.result == kOk) {
            EXPECT_EQ(t.width, c.expected.width);
            EXPECT_EQ(t.lineGap, c.expected.lineGap);
            EXPECT_EQ(t.sizeImageWidth, c.expected.sizeImageWidth);
            EXPECT_EQ(t.lineGapNumber, c.expected.lineGapNumber);
        }
    }
    SimulatorFrameTiming f{};
    ASSERT_EQ(computeFrameTiming(1000, 24, f), kOk);
    EXPECT_EQ(f.sizeImageHeight, 1024u);
    EXPECT_EQ(f.frameGapNumber, 1000u);
    EXPECT_EQ(computeFrameTiming(65536, 1, f), kErrOutOfRange);
    EXPECT_EQ(computeFrameTiming(0xFFFFFFFFu, 1, f), kErrOutOfRange);
}

TEST(CameraSimulator, PixelFrequencySettingsAndReadBack) {
    struct Case {
        std::uint32_t g;
        double mhz;
        int result;
        std::uint32_t active, divisor;
        double readBack;
    };
    const Case cases[] = {
        {4, 40.0, kOk, 160, 12, 40.0},
        {4, 12.3, kOk, 49, 40, 12.25},
        {4, 500.0, kOk, 2000, 1, 500.0},
        {4, 4000.0, kOk, 16000, 0, 4000.0},  // beyond the clock: no repeat at all
        {4, 0.125, kOk, 1, 2000, 0.25},      // the slowest that still has an active tick
        {4, 0.1, kErrOutOfRange, 0, 0, 0},   // rounds to no active tick: no divisor
        {4, 0.0, kErrOutOfRange, 0, 0, 0},
        {4, 4000.5, kErrOutOfRange, 0, 0, 0},
        {4, -0.5, kErrOutOfRange, 0, 0, 0},
        {4, kNaN, kErrOutOfRange, 0, 0, 0},
        {1, 40.0, kOk, 640, 3, 40.0},
    };
    for (const Case& c : cases) {
        SimulatorPixelFrequency p{};
        ASSERT_EQ(computePixelFrequency(c.g, c.mhz, p), c.result) << c.mhz;
        if (c.result != kOk) {
            continue;
        }
        EXPECT_EQ(p.activeCount, c.active) << c.mhz;
        EXPECT_EQ(p.repeatDivisor, c.divisor) << c.mhz;
        EXPECT_EQ(p.sequenceLength, 2000u);
        SimulatorState s = startUp(c.g);
        s.activeCount = p.activeCount;
        EXPECT_DOUBLE_EQ(simulatorPixelClockMHz(s, false), c.readBack) << c.mhz;
        EXPECT_EQ(simulatorPixelClockMHz(s, true), simulatorFullClockMHz(c.g));
    }
}

TEST(CameraSimulator, LineAndFramePeriods) {
    const SimulatorState s = startUp();
    std::uint32_t ticks = 0;
    ASSERT_EQ(computeLinePeriod(s, 10240.0, ticks), kOk);
    EXPECT_EQ(ticks, 12207u);
    ASSERT_EQ(computeLinePeriod(s, 0.1, ticks), kOk);
    EXPECT_EQ(ticks, 1250000000u);
    EXPECT_EQ(computeLinePeriod(s, 0.09, ticks), kErrOutOfRange);
    EXPECT_EQ(computeLinePeriod(s, kNaN, ticks), kErrOutOfRange);
    // The fastest line the programmed width allows: clock / 1028 = 486381.32 Hz.
    EXPECT_DOUBLE_EQ(simulatorLineRateMaximum(s), 486381.32295719837);
    EXPECT_EQ(computeLinePeriod(s, 486381.0, ticks), kOk);
    EXPECT_EQ(computeLinePeriod(s, 486382.0, ticks), kErrOutOfRange);

    ASSERT_EQ(computeFramePeriod(s, 10.0, ticks), kOk);
    EXPECT_EQ(ticks, 12207u);
    EXPECT_EQ(computeFramePeriod(s, 0.09, ticks), kErrOutOfRange);
    EXPECT_EQ(computeFramePeriod(s, 500.0, ticks), kErrOutOfRange);  // above clock / (1028 * 1024)
    SimulatorState noHeight = s;
    noHeight.height = 0;
    EXPECT_EQ(computeFramePeriod(noHeight, 10.0, ticks), kErrOutOfRange);
}

TEST(CameraSimulator, RatesPerMode) {
    SimulatorState s = startUp();
    double rate = 0;
    ASSERT_EQ(simulatorFrameRate(s, kSelectFrameRate, rate), kOk);
    EXPECT_DOUBLE_EQ(rate, 10.000025600065536);

    s.sequenceLength = 2000;  // 62500 lines per second
    ASSERT_EQ(simulatorLineRate(s, kSelectLineRate, rate), kOk);
    EXPECT_DOUBLE_EQ(rate, 62500.0);
    s.selectMode = kSelectLineRate;
    s.timing.frameGap = 976;  // the frame gap counts in line-rate mode
    ASSERT_EQ(simulatorFrameRate(s, kSelectLineRate, rate), kOk);
    EXPECT_DOUBLE_EQ(rate, 62500.0 / 2000);

    s.selectMode = kSelectPixelFrequency;
    s.activeCount = 160;  // 40 MHz
    s.timing.lineGap = 0;
    s.timing.frameGap = 0;
    ASSERT_EQ(simulatorLineRate(s, kSelectPixelFrequency, rate), kOk);
    EXPECT_DOUBLE_EQ(rate, 40e6 / 1024);
    ASSERT_EQ(simulatorFrameRate(s, kSelectPixelFrequency, rate), kOk);
    EXPECT_DOUBLE_EQ(rate, 40e6 / (1024.0 * 1024.0));

    ASSERT_EQ(simulatorLineRate(s, kSelectFrameRate, rate), kOk);
    EXPECT_DOUBLE_EQ(rate, 4 / (1024 * 8e-9));

    EXPECT_EQ(simulatorLineRate(s, 3, rate), kErrNotMapped);
    EXPECT_EQ(simulatorFrameRate(s, 3, rate), kErrNotMapped);
    s.sequenceLength = 0;
    EXPECT_EQ(simulatorLineRate(s, kSelectLineRate, rate), kErrOutOfRange);
}

TEST(CameraSimulator, SizeLimitsFollowTheSelectMode) {
    // Pixel-frequency mode: only the 65536 bound, less the programmed gap.
    SimulatorState s = startUp();
    s.selectMode = kSelectPixelFrequency;
    EXPECT_EQ(checkSimulatorWidth(s, 65536), kOk);
    EXPECT_EQ(checkSimulatorWidth(s, 65537), kErrOutOfRange);
    EXPECT_EQ(checkSimulatorWidth(s, 0), kErrOutOfRange);
    s.timing.lineGap = 8;
    EXPECT_EQ(checkSimulatorWidth(s, 65528), kOk);
    EXPECT_EQ(checkSimulatorWidth(s, 65529), kErrOutOfRange);
    EXPECT_EQ(checkSimulatorFrameGap(s, 65536 - 1024), kOk);
    EXPECT_EQ(checkSimulatorFrameGap(s, 65536 - 1023), kErrOutOfRange);

    // Line-rate mode at 62500 Hz: a line of 8000 pixel times, less G.
    s = startUp();
    s.selectMode = kSelectLineRate;
    s.sequenceLength = 2000;
    std::int64_t limit = 0;
    ASSERT_EQ(simulatorWidthLimit(s, limit), kOk);
    EXPECT_EQ(limit, 7996);
    ASSERT_EQ(simulatorLineGapLimit(s, limit), kOk);
    EXPECT_EQ(limit, 8000 - 1024 - 4);
    EXPECT_EQ(checkSimulatorFrameGap(s, 1), kErrOutOfRange);
    EXPECT_EQ(checkSimulatorFrameGap(s, 0), kOk);

    // Frame-rate mode at 10 Hz: no gaps at all; the height is bound by the frame period.
    s = startUp();
    EXPECT_EQ(checkSimulatorLineGap(s, 1), kErrOutOfRange);
    EXPECT_EQ(checkSimulatorLineGap(s, 0), kOk);
    EXPECT_EQ(checkSimulatorFrameGap(s, 1), kErrOutOfRange);
    ASSERT_EQ(simulatorHeightLimit(s, limit), kOk);
    EXPECT_EQ(limit, 48638);
    EXPECT_EQ(checkSimulatorHeight(s, 0), kErrOutOfRange);
    EXPECT_EQ(checkSimulatorHeight(s, 48638), kOk);
    EXPECT_EQ(checkSimulatorHeight(s, 48639), kErrOutOfRange);

    // A limit below 0 refuses everything instead of wrapping into a huge one.
    s = startUp();
    s.selectMode = kSelectLineRate;
    s.sequenceLength = 100;  // a line of 400 pixel times, narrower than the programmed width
    ASSERT_EQ(simulatorLineGapLimit(s, limit), kOk);
    EXPECT_LT(limit, 0);
    EXPECT_EQ(checkSimulatorLineGap(s, 0), kErrOutOfRange);
    // A rate that cannot be computed is the check's result.
    s.sequenceLength = 0;
    EXPECT_EQ(checkSimulatorWidth(s, 8), kErrOutOfRange);
}

TEST(CameraSimulator, FrameRateMaximumDoesNotWrapTheFrameSize) {
    SimulatorState s = startUp();
    s.timing.width = 65536;
    s.height = 65536;
    // (65536 + 4) * 65536 is above 2^32.
    EXPECT_DOUBLE_EQ(simulatorFrameRateMaximum(s), 0.1164082168332316);
    s = startUp();
    EXPECT_DOUBLE_EQ(simulatorFrameRateMaximum(s), simulatorFullClockHz(4) / (1028.0 * 1024.0));
}

// The single-camera line designs: G is 8 on the Full Bayer and gray designs, 4 on the Full RGB and
// Medium gray, 2 on the Medium RGB design.
TEST(CameraSimulator, LineDesignsRoundToTheirGranularity) {
    SimulatorLineTiming t{};
    ASSERT_EQ(computeLineTiming(8, 1001, 0, t), kOk);
    EXPECT_EQ(t.width, 1008u);
    EXPECT_EQ(t.lineGap, 0u);
    EXPECT_EQ(t.sizeImageWidth, 126u);
    EXPECT_EQ(t.lineGapNumber, 126u);
    EXPECT_EQ(computeLineTiming(8, 65536, 8, t), kErrOutOfRange);
    ASSERT_EQ(computeLineTiming(2, 1001, 3, t), kOk);
    EXPECT_EQ(t.width, 1002u);
    EXPECT_EQ(t.lineGap, 4u);
    EXPECT_EQ(t.sizeImageWidth, 503u);
    EXPECT_EQ(t.lineGapNumber, 501u);
}

TEST(CameraSimulator, LineDesignClockLimitsAreOneUnitBelowTheRoundFigure) {
    // Pixel-frequency limit in Hz and the info maximum in MHz, as bit patterns: one unit in the last
    // place below 1e9, 5e8 and 2.5e8 Hz (1000, 500 and 250 MHz).
    const struct {
        std::uint32_t g;
        std::uint64_t hzBits;
        std::uint64_t mhzBits;
    } cases[] = {
        {8, 0x41CDCD64FFFFFFFFull, 0x408F3FFFFFFFFFFFull},
        {4, 0x41BDCD64FFFFFFFFull, 0x407F3FFFFFFFFFFFull},
        {2, 0x41ADCD64FFFFFFFFull, 0x406F3FFFFFFFFFFFull},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(simulatorFullClockHz(c.g)), c.hzBits) << c.g;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(simulatorFullClockMHz(c.g)), c.mhzBits) << c.g;
    }
}

TEST(CameraSimulator, FrameRateOfALineDesign) {
    // 1024 x 1024 at G = 8: at most clock / (1024 * (1024 + 8)) = 946.2 Hz.
    SimulatorState s = startUp(8);
    std::uint32_t ticks = 0;
    EXPECT_EQ(computeFramePeriod(s, 0.1, ticks), kOk);
    EXPECT_EQ(computeFramePeriod(s, 0.099, ticks), kErrOutOfRange);
    EXPECT_EQ(computeFramePeriod(s, 946.0, ticks), kOk);
    EXPECT_EQ(computeFramePeriod(s, 947.0, ticks), kErrOutOfRange);
    EXPECT_DOUBLE_EQ(simulatorFrameRateMaximum(s), simulatorFullClockHz(8) / (1032.0 * 1024.0));
    // 10 Hz: 12207 ticks per line; the rate then reported is that of the ticks written.
    ASSERT_EQ(computeFramePeriod(s, 10.0, ticks), kOk);
    EXPECT_EQ(ticks, 12207u);
    s.sequenceLength = ticks;
    double rate = 0;
    ASSERT_EQ(simulatorFrameRate(s, kSelectFrameRate, rate), kOk);
    EXPECT_DOUBLE_EQ(rate, 1 / (12207.0 * 1024 * 8e-9));
    // However small the frame, the maximum stays a positive normal double.
    s.timing.clockHz = 0;
    EXPECT_EQ(simulatorFrameRateMaximum(s), std::numeric_limits<double>::min());
}

TEST(CameraSimulator, EnumeratedDesignValues) {
    for (const SimulatorPatternWrite& w : kSimulatorPatternWrites) {
        EXPECT_TRUE(isEnumValue(kSimulatorPatternRows, static_cast<std::uint32_t>(w.pattern)));
    }
    for (const SimulatorTriggerWrite& w : kSimulatorTriggerWrites) {
        EXPECT_TRUE(
            isEnumValue(kSimulatorTriggerModeRows, static_cast<std::uint32_t>(w.triggerMode)));
    }
    EXPECT_FALSE(isEnumValue(kSimulatorTriggerModeRows, 1));
    EXPECT_EQ(simulatorFrameDivisor(1), 256u);
    EXPECT_EQ(simulatorFrameDivisor(0), 1u);
}

}  // namespace
}  // namespace orvo::calc
