#include "models/common/calc/TriggerTiming.h"

#include <array>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "models/common/calc/CalcErrors.h"

namespace orvo::calc {
namespace trigger_timing_test {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(TriggerTiming, MinimumPeriodOfARate) {
    struct Case {
        double rate;
        int result;
        std::uint32_t value;
    };
    const Case cases[] = {
        {12500000.0, kOk, 1},
        {10000.0, kOk, 12490},  // 12499.999... ticks, truncated
        {kMinTriggerRate, kOk, 4294967296u - 9},
        {12500001.0, kErrOutOfRange, 0},
        {0.029, kErrOutOfRange, 0},
        {kNaN, kErrOutOfRange, 0},
        {kInf, kErrOutOfRange, 0},
    };
    for (const Case& c : cases) {
        std::uint32_t value = 0;
        ASSERT_EQ(computeMinimumPeriod(c.rate, value), c.result) << c.rate;
        if (c.result == kOk) {
            EXPECT_EQ(value, c.value) << c.rate;
        }
    }
    EXPECT_NEAR(reportedTriggerRate(10000.0), 10000.0, 1e-8);
}

TEST(TriggerTiming, DelayAndWidthTicks) {
    struct Case {
        bool width;
        double us;
        int result;
        std::uint32_t ticks;
    };
    const Case cases[] = {
        {false, 0.0, kOk, 1},      // a zero delay is the counter's one tick
        {false, 0.004, kOk, 1},    // half a tick rounds up
        {false, 1.5, kOk, 188},
        {false, 34000000.0, kOk, 4250000000u},
        {false, -0.001, kErrOutOfRange, 0},
        {false, 34000000.5, kErrOutOfRange, 0},
        {false, kNaN, kErrOutOfRange, 0},
        {true, 1.0, kOk, 125},
        {true, 0.5, kErrOutOfRange, 0},
        {true, 34359738.0, kOk, 4294967250u},
        {true, 34359739.0, kErrOutOfRange, 0},  // would not fit the 32-bit counter
        {true, 68000000.0, kErrOutOfRange, 0},
        {true, kNaN, kErrOutOfRange, 0},
    };
    for (const Case& c : cases) {
        std::uint32_t ticks = 0;
        const int got = c.width ? pulseWidthToTicks(c.us, ticks) : pulseDelayToTicks(c.us, ticks);
        ASSERT_EQ(got, c.result) << (c.width ? "width " : "delay ") << c.us;
        if (c.result == kOk) {
            EXPECT_EQ(ticks, c.ticks) << c.us;
        }
    }
    EXPECT_DOUBLE_EQ(ticksToMicroseconds(1), 0.008);
    EXPECT_DOUBLE_EQ(ticksToMicroseconds(125), 1.0);
}

TEST(TriggerTiming, OnlyTheLongerOfDelayAndWidthCountsPerDownscaledPeriod) {
    std::array<PulseFormTiming, 4> gens{{
        {1, 0.008, 100.0},  // generator 0: 100 us wide
        {1, 0.008, 1.0},
        {1, 0.008, 1.0},
        {1, 0.008, 1.0},
    }};
    EXPECT_FALSE(isTriggerRateFeasible(10000.0, gens));  // a period of exactly 100 us
    EXPECT_TRUE(isTriggerRateFeasible(9999.0, gens));
    gens[0].downscale = 2;  // every other trigger: 50 us per period
    EXPECT_TRUE(isTriggerRateFeasible(10000.0, gens));
    // Lowering the downscale back at 10000 Hz does not fit.
    EXPECT_FALSE(isPulseFormChangeFeasible(10000.0, {1, 0.008, 100.0}));
    EXPECT_TRUE(isPulseFormChangeFeasible(10000.0, {2, 0.008, 100.0}));
    // Delay and width are not added up.
    EXPECT_TRUE(isPulseFormChangeFeasible(10000.0, {1, 60.0, 60.0}));
    EXPECT_FALSE(isPulseFormChangeFeasible(10000.0, {1, 150.0, 1.0}));
    // A later generator's need counts as much as an earlier one's.
    gens = {{{1, 0.008, 1.0}, {1, 0.008, 1.0}, {1, 0.008, 1.0}, {1, 120.0, 1.0}}};
    EXPECT_FALSE(isTriggerRateFeasible(10000.0, gens));
}

TEST(TriggerTiming, DownscaleAndPhaseBoundEachOther) {
    EXPECT_EQ(checkPulseFormDownscale(7, 0), kOk);
    EXPECT_EQ(checkPulseFormDownscale(8, 0), kErrOutOfRange);
    EXPECT_EQ(checkPulseFormDownscale(2, 2), kErrOutOfRange);
    EXPECT_EQ(checkPulseFormDownscale(3, 2), kOk);
    EXPECT_EQ(checkPulseFormDownscale(7, 0xFFFFFFFFu), kErrOutOfRange);  // phase + 1 must not wrap
    EXPECT_EQ(checkPulseFormPhase(3, 3), kErrOutOfRange);
    EXPECT_EQ(checkPulseFormPhase(2, 3), kOk);
    EXPECT_EQ(checkPulseFormPhase(0, 0), kErrOutOfRange);  // downscale - 1 must not wrap
    EXPECT_EQ(selectedPulseOfPhase(2), 3u);
}

}  // namespace trigger_timing_test
}  // namespace orvo::calc
