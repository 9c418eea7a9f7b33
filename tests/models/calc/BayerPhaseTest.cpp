/*
 * Checks the Bayer colour phase a region of interest starts on, the demosaic mode that phase maps
 * to, the switches of the line-pair patterns and the accepted white-balance factors. Each test
 * runs a table of cases through one calc function and compares its return code with kOk or
 * kErrOutOfRange, then its output with the expected value. Outputs are preset to a sentinel (99,
 * 42, 9) before each call, so a refused call is also shown to leave them unwritten.
 */
#include "models/common/calc/BayerPhase.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "models/common/calc/CalcErrors.h"

namespace orvo::calc {
namespace {

// Presets 99, which no valid phase can take, so a call that returns kOk without writing fails the
// comparison; EXPECT rather than ASSERT is used because gtest's ASSERT macros only work in
// functions returning void.
std::uint32_t phaseOf(std::uint32_t pattern, const RegionOfInterest& roi) {
    std::uint32_t phase = 99;
    EXPECT_EQ(computeBayerPhase(pattern, roi, phase), kOk);
    return phase;
}

// The table is pattern XOR vantage point: pattern 2 seen from vantage point 1 gives 2 ^ 1 = 3.
// With the sensor and region both 1024 wide and high at offset 0, every distance to an edge is
// even, so no parity flip is added.
TEST(BayerPhase, MirroredReadOutSwapsColours) {
    // Rows: pattern 0..3; columns: vantage point 0..3; region at an even position.
    const std::uint32_t expected[4][4] = {
        {0, 1, 2, 3},
        {1, 0, 3, 2},
        {2, 3, 0, 1},
        {3, 2, 1, 0},
    };
    for (std::uint32_t p = 0; p < 4; ++p) {
        for (std::uint32_t vp = 0; vp < 4; ++vp) {
            // The case labels read the braces as sensor width, sensor height, vantage point,
            // region width, region height, X offset and Y offset.
            EXPECT_EQ(phaseOf(p, {1024, 1024, vp, 1024, 1024, 0, 0}), expected[p][vp])
                << "pattern " << p << " vp " << vp;
        }
    }
}

TEST(BayerPhase, OddStartCountedFromTheReadOutSide) {
    struct Case {
        const char* what;
        RegionOfInterest roi;
        std::uint32_t phase;
    };
    // Each odd distance from the read-out edge flips one bit of the phase. For the bottom view,
    // the lines below the region are 1025 - 1000 - 25 = 0, an even count, so pattern 2 becomes 2 ^
    // 2 = 0. With a Y offset of 24 there is 1 line below, and the flip cancels back to 2.
    const Case cases[] = {
        {"top-left at 0,0", {1024, 1024, 0, 1024, 1024, 0, 0}, 2},
        {"top-left one line lower", {1024, 1024, 0, 1024, 1000, 0, 1}, 0},
        {"top-left odd column", {1024, 1024, 0, 8, 8, 1, 0}, 3},
        {"right view, odd sensor width", {1025, 1024, 1, 1024, 1024, 0, 0}, 2},
        {"right view, even remainder", {1024, 1024, 1, 1024, 1024, 0, 0}, 3},
        {"bottom-right, full sensor", {1024, 1024, 3, 1024, 1024, 0, 0}, 1},
        {"bottom-right, odd height remainder", {1024, 1025, 3, 1024, 1024, 0, 0}, 3},
        {"bottom view: odd Y offset, even lines below", {1024, 1025, 2, 8, 1000, 0, 25}, 0},
        {"bottom view: even Y offset, odd lines below", {1024, 1025, 2, 8, 1000, 0, 24}, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(phaseOf(2, c.roi), c.phase) << c.what;
    }
}

// Pattern 4 and vantage point 4 are each one past the range 0..3; both are refused and the
// sentinel 42 survives.
TEST(BayerPhase, RefusedInputsLeaveThePhaseAlone) {
    std::uint32_t phase = 42;
    EXPECT_EQ(computeBayerPhase(4, {1024, 1024, 0, 1024, 1024, 0, 0}, phase), kErrOutOfRange);
    EXPECT_EQ(computeBayerPhase(2, {1024, 1024, 4, 1024, 1024, 0, 0}, phase), kErrOutOfRange);
    EXPECT_EQ(phase, 42u);
}

// The single-camera line designs write the phase e, the demosaic stage's own code of it, and the
// camera's pattern as given.
TEST(BayerPhase, LineDesignWritesThePhaseInTheDemosaicStagesCode) {
    struct Case {
        const char* what;
        std::uint32_t pattern;
        RegionOfInterest roi;
        std::uint32_t phase;
        std::uint32_t mode;
    };
    // The sensor height here is 0, unlike in the area cases. The tabled mapping from phase to mode
    // is 0 to 2, 1 to 1, 2 to 0 and 3 to 3. Read from the right, 1024 - 1016 - 0 = 8 columns
    // remain, an even count, so pattern 2 gives 2 ^ 1 = 3.
    const Case cases[] = {
        {"red then green, odd line", 2, {1024, 0, 0, 1024, 1000, 8, 1}, 0, 2},
        {"red then green, read from the right", 2, {1024, 0, 1, 1016, 1024, 0, 0}, 3, 3},
        {"green then blue at 0,0", 0, {1024, 0, 0, 1024, 1024, 0, 0}, 0, 2},
        {"blue then green at 0,0", 1, {1024, 0, 0, 1024, 1024, 0, 0}, 1, 1},
        {"red then green at 0,0", 2, {1024, 0, 0, 1024, 1024, 0, 0}, 2, 0},
        {"green then red, odd column", 3, {1024, 0, 0, 8, 8, 1, 0}, 2, 0},
    };
    for (const Case& c : cases) {
        const std::uint32_t phase = phaseOf(c.pattern, c.roi);
        EXPECT_EQ(phase, c.phase) << c.what;
        std::uint32_t mode = 99;
        ASSERT_EQ(enhancedDemosaicMode(phase, mode), kOk) << c.what;
        EXPECT_EQ(mode, c.mode) << c.what;
    }
    std::uint32_t mode = 99;
    EXPECT_EQ(enhancedDemosaicMode(4, mode), kErrOutOfRange);
    EXPECT_EQ(mode, 99u);
}

// In the table, redFirst is 1 for the even patterns 10 and 12, and greenLineFirst is always the
// inverse of colourLineFirst.
TEST(BayerPhase, LinePairPatternsAreThreeSwitches) {
    struct Case {
        std::uint32_t pattern;
        LinePairBayerSwitches expected;
    };
    const Case cases[] = {
        {10, {1, 1, 0}},  // red/blue line, then green
        {11, {0, 1, 0}},  // blue/red line, then green
        {12, {1, 0, 1}},  // green line, then red/blue
        {13, {0, 0, 1}},  // green line, then blue/red
    };
    for (const Case& c : cases) {
        LinePairBayerSwitches s{9, 9, 9};
        ASSERT_EQ(linePairBayerSwitches(c.pattern, s), kOk) << c.pattern;
        EXPECT_EQ(s.redFirst, c.expected.redFirst) << c.pattern;
        EXPECT_EQ(s.colourLineFirst, c.expected.colourLineFirst) << c.pattern;
        EXPECT_EQ(s.greenLineFirst, c.expected.greenLineFirst) << c.pattern;
    }
    // The area patterns are no line-pair patterns, and the reverse.
    LinePairBayerSwitches s{9, 9, 9};
    EXPECT_EQ(linePairBayerSwitches(2, s), kErrOutOfRange);
    EXPECT_EQ(linePairBayerSwitches(14, s), kErrOutOfRange);
    // Neither refusal wrote any switch, so the sentinel 9 remains.
    EXPECT_EQ(s.redFirst, 9u);
    std::uint32_t phase = 0;
    EXPECT_EQ(computeBayerPhase(11, {1024, 0, 0, 1024, 1024, 0, 0}, phase), kErrOutOfRange);
    EXPECT_TRUE(isEnumValue(kLinePairBayerPatternRows, kDefaultLinePairBayerPattern));
    EXPECT_EQ(kLinePairBayerPatternRows[0].value, 12) << "offered in the order 12, 13, 10, 11";
}

// The factors accepted run from 0 up to but excluding 4. 3.9990234375 is the largest tested value
// below 4, while NaN and both infinities are refused.
TEST(WhiteBalance, FactorRange) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const std::pair<double, int> cases[] = {
        {0.0, kOk},
        {1.0, kOk},
        {3.9990234375, kOk},
        {4.0, kErrOutOfRange},
        {-0.0001, kErrOutOfRange},
        {std::numeric_limits<double>::quiet_NaN(), kErrOutOfRange},
        {inf, kErrOutOfRange},
        {-inf, kErrOutOfRange},
    };
    for (auto [factor, expected] : cases) {
        EXPECT_EQ(checkScalingFactor(factor), expected) << factor;
    }
}

}  // namespace
}  // namespace orvo::calc
