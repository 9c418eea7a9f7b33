/*
 * Pins the line trigger calculations: which trigger modes exist and the design code each maps to,
 * whether a mode makes the trigger input nodes writable, the ranges of line period, exposure and
 * trigger delay, how a trigger source becomes an input select code, the debounce range and its
 * prescale, and how the shaft encoder switch gates its mode and node access. Every check returns
 * kOk or an error code. Out-parameters are first set to a value such as 99, so the tests also
 * prove that a failing call leaves them alone.
 */
#include "models/common/calc/LineTrigger.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "models/common/calc/CalcErrors.h"

namespace orvo::calc {
namespace line_trigger_test {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Only the two asynchronous modes, trigger and gated, make the input nodes read-write; the
// grabber-controlled ones leave them read-only.
TEST(LineTrigger, ModesAndTheirDesignCodes) {
    struct Case {
        std::uint32_t mode;
        std::uint32_t code;
        std::int32_t inputAccess;
    };
    const Case cases[] = {
        {kGrabberControlled, 0, kNodeReadOnly},
        {kAsyncTrigger, 1, kNodeReadWrite},
        {kGrabberControlledGated, 2, kNodeReadOnly},
        {kAsyncGated, 3, kNodeReadWrite},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(isEnumValue(kLineTriggerModeRows, c.mode)) << c.mode;
        // 99 is no valid code, so a call that skipped the write would fail the comparison below.
        std::uint32_t code = 99;
        ASSERT_EQ(lineTriggerModeCode(c.mode, code), kOk) << c.mode;
        EXPECT_EQ(code, c.code) << c.mode;
        EXPECT_EQ(lineTriggerInputAccess(c.mode), c.inputAccess) << c.mode;
    }
    // Values outside the list: the setter refuses them from the list; the design has no code.
    for (std::uint32_t mode : {0u, 3u, 4u, 7u, 0xFFFFFFFFu}) {
        EXPECT_FALSE(isEnumValue(kLineTriggerModeRows, mode)) << mode;
        std::uint32_t code = 99;
        EXPECT_EQ(lineTriggerModeCode(mode, code), kErrNotMapped) << mode;
        // A refused mode must leave the out-parameter untouched.
        EXPECT_EQ(code, 99u);
    }
}

// Both period limits are inclusive. NaN fails every comparison, and it is refused rather than
// slipping through.
TEST(LineTrigger, PeriodExposureAndDelay) {
    EXPECT_EQ(checkLinePeriod(0.512), kOk);
    EXPECT_EQ(checkLinePeriod(2097.144), kOk);
    EXPECT_EQ(checkLinePeriod(0.511), kErrOutOfRange);
    EXPECT_EQ(checkLinePeriod(2097.145), kErrOutOfRange);
    EXPECT_EQ(checkLinePeriod(kNaN), kErrOutOfRange);

    struct Case {
        const char* what;
        double exposure;
        std::uint32_t mode;
        double period;
        int expected;
    };
    // In the grabber-controlled modes, gated included, the exposure bound is the lesser of the
    // line period and 1048.568. The asynchronous modes have only the 1048.568 bound, so even a
    // 0.512 period still allows the full exposure.
    const Case cases[] = {
        {"grabber controlled: up to the period", 200.0, kGrabberControlled, 200.0, kOk},
        {"grabber controlled: past the period", 200.001, kGrabberControlled, 200.0, kErrOutOfRange},
        {"gated grabber controlled: the period too", 200.001, kGrabberControlledGated, 200.0,
         kErrOutOfRange},
        {"grabber controlled, long period: the design's bound", 1048.568, kGrabberControlled, 2000.0, kOk},
        {"grabber controlled, long period: past the bound", 1048.569, kGrabberControlled, 2000.0,
         kErrOutOfRange},
        {"external trigger: whatever the period", 1048.568, kAsyncTrigger, 200.0, kOk},
        {"external gate: whatever the period", 1048.568, kAsyncGated, 0.512, kOk},
        {"external trigger: past the bound", 1048.569, kAsyncTrigger, 200.0, kErrOutOfRange},
        {"below the shortest exposure", 0.511, kAsyncTrigger, 200.0, kErrOutOfRange},
        {"NaN", kNaN, kAsyncTrigger, 200.0, kErrOutOfRange},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkLineExposure(c.exposure, c.mode, c.period), c.expected) << c.what;
    }
    EXPECT_EQ(lineExposureMaximum(kGrabberControlled, 200.0), 200.0);
    EXPECT_EQ(lineExposureMaximum(kAsyncTrigger, 200.0), 1048.568);
    // With a zero period the maximum is the smallest positive normal double, not 0; the delay
    // maximum below behaves the same way.
    EXPECT_EQ(lineExposureMaximum(kGrabberControlled, 0.0), std::numeric_limits<double>::min());

    // The delay may run from 0 up to the period itself, with both ends included.
    EXPECT_EQ(checkLineTriggerDelay(200.0, 200.0), kOk);
    EXPECT_EQ(checkLineTriggerDelay(0.0, 200.0), kOk);
    EXPECT_EQ(checkLineTriggerDelay(-0.001, 200.0), kErrOutOfRange);
    EXPECT_EQ(checkLineTriggerDelay(200.001, 200.0), kErrOutOfRange);
    EXPECT_EQ(checkLineTriggerDelay(kNaN, 200.0), kErrOutOfRange);
    EXPECT_EQ(lineTriggerDelayMaximum(200.0), 200.0);
    EXPECT_EQ(lineTriggerDelayMaximum(0.0), std::numeric_limits<double>::min());
}

TEST(LineTrigger, InputsSelectCodesAndDebouncing) {
    // Sources 0 to 7 pass through unchanged, and 16 to 19 map to 8 to 11, so 18 gives 10. Sources
    // 8 to 15 and any from 20 up are refused.
    const std::pair<std::uint32_t, std::uint32_t> selects[] = {
        {0, 0}, {3, 3}, {7, 7}, {16, 8}, {18, 10}, {19, 11},
    };
    for (auto [source, expected] : selects) {
        std::uint32_t select = 99;
        ASSERT_EQ(triggerInputSelectCode(source, select), kOk) << source;
        EXPECT_EQ(select, expected) << source;
    }
    for (std::uint32_t source : {8u, 12u, 15u, 20u, 0xFFFFFFFFu}) {
        std::uint32_t select = 99;
        EXPECT_EQ(triggerInputSelectCode(source, select), kErrOutOfRange) << source;
        EXPECT_EQ(select, 99u);
    }

    EXPECT_EQ(checkDebouncing(0.008), kOk);
    EXPECT_EQ(checkDebouncing(30.0), kOk);
    EXPECT_EQ(checkDebouncing(0.007), kErrOutOfRange);
    EXPECT_EQ(checkDebouncing(30.001), kErrOutOfRange);
    EXPECT_EQ(checkDebouncing(kNaN), kErrOutOfRange);
    // The prescale is 0 at the shortest debounce and for NaN. A value too large for 32 bits
    // saturates at the maximum rather than wrapping.
    EXPECT_EQ(debouncePrescale(0.112), 5u);
    EXPECT_EQ(debouncePrescale(30.0), 1250u);
    EXPECT_EQ(debouncePrescale(0.008), 0u);
    EXPECT_EQ(debouncePrescale(kNaN), 0u);
    EXPECT_EQ(debouncePrescale(1e300), std::numeric_limits<std::uint32_t>::max());

    EXPECT_EQ(invertedLevel(kLevelLow), 1u);
    EXPECT_EQ(invertedLevel(kLevelHigh), 0u);
}

// encoderABMode gives 0 whenever the encoder is off and passes the requested mode through when it
// is on.
TEST(ShaftEncoder, ModeAndAccessFollowTheSwitch) {
    EXPECT_EQ(encoderABMode(false, 3), 0u);
    EXPECT_EQ(encoderABMode(true, 3), 3u);
    // Off: read-only whatever the line trigger mode; on: as the line trigger left the switch.
    EXPECT_EQ(shaftEncoderNodeAccess(false, lineTriggerInputAccess(kAsyncTrigger)), kNodeReadOnly);
    EXPECT_EQ(shaftEncoderNodeAccess(true, lineTriggerInputAccess(kAsyncTrigger)), kNodeReadWrite);
    EXPECT_EQ(shaftEncoderNodeAccess(true, lineTriggerInputAccess(kGrabberControlled)), kNodeReadOnly);
    // 0 and 4 lie outside the shaft encoder mode list, and 2 lies outside
    // kShaftEncoderLeadingRows.
    EXPECT_FALSE(isEnumValue(kShaftEncoderModeRows, 0));
    EXPECT_FALSE(isEnumValue(kShaftEncoderModeRows, 4));
    EXPECT_FALSE(isEnumValue(kShaftEncoderLeadingRows, 2));
}

}  // namespace line_trigger_test
}  // namespace orvo::calc
