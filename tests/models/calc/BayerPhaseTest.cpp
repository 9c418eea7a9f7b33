#include "models/common/calc/BayerPhase.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "models/common/calc/CalcErrors.h"

namespace orvo::calc {
namespace {

std::uint32_t phaseOf(std::uint32_t pattern, const RegionOfInterest& roi) {
    std::uint32_t phase = 99;
    EXPECT_EQ(computeBayerPhase(pattern, roi, phase), kOk);
    return phase;
}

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

TEST(BayerPhase, RefusedInputsLeaveThePhaseAlone) {
    std::uint32_t phase = 42;
    EXPECT_EQ(computeBayerPhase(4, {1024, 1024, 0, 1024, 1024, 0, 0}, phase), kErrOutOfRange);
    EXPECT_EQ(computeBayerPhase(2, {1024, 1024, 4, 1024, 1024, 0, 0}, phase), kErrOutOfRange);
    EXPECT_EQ(phase, 42u);
}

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
