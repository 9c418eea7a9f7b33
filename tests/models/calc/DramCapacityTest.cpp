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

}  // namespace
}  // namespace orvo::calc
