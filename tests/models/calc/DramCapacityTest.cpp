#include "models/common/calc/DramCapacity.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "models/common/calc/CalcErrors.h"

namespace orvo::calc {
namespace {

constexpr std::uint32_t kMax32 = std::numeric_limits<std::uint32_t>::max();

struct CapacityCase {
    DramGeometry dram;
    std::uint32_t other;
    std::uint32_t bits;
    std::uint32_t factor;
    std::uint32_t expected;
};

TEST(DramCapacity, PixelsOrLinesThatFitTheBuffer) {
    // Address width 21: 2^20 steps of 64 bits, two words per step, 2^27 bits.
    const CapacityCase cases[] = {
        {{21, 64}, 1024, 8, 2, 15434},   // 2^27 / 8 / 1087
        {{21, 64}, 1024, 12, 2, 10289},  // more bits per pixel, fewer pixels
        {{21, 64}, 4, 8, 2, 250406},     // few lines: many pixels per line
        {{27, 512}, 1024, 16, 2, 2798024},
        {{27, 512}, 1024, 16, 1, 1399012},  // single-word buffer: half the bits
        {{27, 512}, 1024, 24, 2, 1865349},
        {{0, 64}, 1024, 8, 2, 0},  // no address bits: nothing fits
        {{20, 0}, 1024, 8, 2, 0},  // no data bits: nothing fits
    };
    for (const CapacityCase& c : cases) {
        std::uint32_t capacity = 12345;
        ASSERT_EQ(computeDramCapacity(c.dram, c.other, c.bits, c.factor, capacity), kOk);
        EXPECT_EQ(capacity, c.expected) << "aw " << c.dram.addressWidth << " dw "
                                        << c.dram.dataWidth << " other " << c.other << " bits "
                                        << c.bits << " factor " << c.factor;
    }
}

TEST(DramCapacity, NeverShiftsTooFarNorDividesByZero) {
    std::uint32_t capacity = 0;
    // Address widths of 64 and more would shift a 64-bit one out of range: the buffer counts as
    // larger than anything an image needs.
    for (std::uint32_t aw : {64u, 65u, 200u, kMax32}) {
        ASSERT_EQ(computeDramCapacity({aw, 64}, 1024, 8, 2, capacity), kOk) << aw;
        EXPECT_EQ(capacity, kMax32) << aw;
    }
    // Other dimension 0 and data width 1 make the divisor 0.
    ASSERT_EQ(computeDramCapacity({20, 1}, 0, 8, 2, capacity), kOk);
    EXPECT_EQ(capacity, kMax32);
    // 0 and 0: no bits at all, the divisor must not be touched either.
    ASSERT_EQ(computeDramCapacity({20, 0}, 1, 8, 2, capacity), kOk);
    EXPECT_EQ(capacity, 0u);
}

TEST(DramCapacity, LargeValuesSaturateInsteadOfWrapping) {
    std::uint32_t capacity = 0;
    // 2^36 bits / 16 = 2^32 pixels in one line: one more than 32 bits hold.
    ASSERT_EQ(computeDramCapacity({36, 1}, 1, 16, 2, capacity), kOk);
    EXPECT_EQ(capacity, kMax32);
    // other + dataWidth - 1 would wrap to 0 in 32 bits; in 64 bits it is 2^32.
    ASSERT_EQ(computeDramCapacity({27, 512}, kMax32 - 510, 16, 2, capacity), kOk);
    EXPECT_EQ(capacity, 1u);
}

TEST(DramCapacity, ZeroBitsPerPixelIsRefused) {
    std::uint32_t capacity = 77;
    EXPECT_EQ(computeDramCapacity({20, 64}, 1024, 0, 2, capacity), kErrUnsupported);
    EXPECT_EQ(capacity, 77u);
}

TEST(DramCapacity, SingleCameraBuffers) {
    // The Medium designs: 2^25 steps of 4 bits, four words a step; 8-bit pixels, 1024 lines:
    // (2^25 * 4 * 4 / 8) / 1027.
    std::uint32_t capacity = 0;
    ASSERT_EQ(computeDramCapacity({26, 4}, 1024, 8, 4, capacity), kOk);
    EXPECT_EQ(capacity, 65344u);

    struct BoundCase {
        DramGeometry dram;
        std::uint32_t lines, bits, factor, step, expected;
    };
    const BoundCase cases[] = {
        {{26, 4}, 1024, 8, 4, 4, 65344},    // a multiple of 4 already
        {{26, 4}, 1024, 12, 4, 4, 43560},   // 43562 rounded down to 4
        {{26, 4}, 1024, 24, 1, 2, 5444},    // RGB on a single-word buffer: 5445 rounded down to 2
        {{26, 4}, 1000, 24, 1, 2, 5574},    // 5575: the step of 2 keeps 5574...
        {{26, 4}, 1000, 24, 1, 4, 5572},    // ...where a step of 4 would lose two more pixels
        {{26, 4}, 999, 24, 1, 0, 5581},     // no step
        {{26, 4}, 999, 24, 1, 1, 5581},
    };
    for (const BoundCase& c : cases) {
        std::uint32_t bound = 1;
        ASSERT_EQ(computeDramWidthBound(c.dram, c.lines, c.bits, c.factor, c.step, bound), kOk);
        EXPECT_EQ(bound, c.expected) << c.lines << " lines, " << c.bits << " bits, step " << c.step;
    }
    std::uint32_t bound = 9;
    EXPECT_EQ(computeDramWidthBound({26, 4}, 1024, 0, 4, 4, bound), kErrUnsupported);
    EXPECT_EQ(bound, 9u);
    // The saturated capacity rounds down, never up past 32 bits.
    ASSERT_EQ(computeDramWidthBound({64, 4}, 1024, 8, 4, 4, bound), kOk);
    EXPECT_EQ(bound, kMax32 - 3);
}

TEST(FrameBufferFillLevel, OverflowOrTheFullestBank) {
    const std::uint32_t fourBanks[] = {10, 60, 0xFFFFFFF0u, 5};
    const std::uint32_t rising[] = {12, 30, 40, 75};
    const std::uint32_t first[] = {42};
    EXPECT_EQ(frameBufferFillLevel(true, fourBanks), 100u);
    EXPECT_EQ(frameBufferFillLevel(true, {}), 100u);
    EXPECT_EQ(frameBufferFillLevel(false, fourBanks), 0xFFFFFFF0u);  // compared unsigned
    EXPECT_EQ(frameBufferFillLevel(false, rising), 75u);
    EXPECT_EQ(frameBufferFillLevel(false, first), 42u);
    EXPECT_EQ(frameBufferFillLevel(false, {}), 0u);
}

}  // namespace
}  // namespace orvo::calc
