/*
 * Computes how many pixels or lines of an image fit into the frame buffer, using its address and
 * data bus widths, then rounds that capacity down to the buffer's width step to give a width
 * bound.
 */
#include "models/common/calc/DramCapacity.h"

#include <limits>

#include "models/common/calc/CalcErrors.h"
#include "models/common/calc/NumericGuards.h"

namespace orvo::calc {

int computeDramCapacity(DramGeometry dram, std::uint32_t otherDimension, std::uint32_t bitsPerPixel,
                        std::uint32_t capacityFactor, std::uint32_t& capacity) {
    if (bitsPerPixel == 0) {
        return kErrUnsupported;
    }
    constexpr std::uint64_t kMax64 = std::numeric_limits<std::uint64_t>::max();
    // (1 << aw) >> 1, without the undefined shift for widths of 64 and more.
    std::uint64_t words = 0;
    // A width of 64 still shifts by 63, which is defined; only widths of 65 and above saturate.
    if (dram.addressWidth >= 65) {
        words = kMax64;
    } else if (dram.addressWidth >= 1) {
        words = std::uint64_t{1} << (dram.addressWidth - 1);
    }
    // Example: address width 3, data width 64 and factor 2 give 4 words and 512 bits; at 8 bits
    // per pixel that is 64 pixels.
    const std::uint64_t bits = saturatingMul(saturatingMul(words, dram.dataWidth), capacityFactor);
    const std::uint64_t pixels = bits / bitsPerPixel;
    const std::uint64_t divisor = std::uint64_t{otherDimension} + dram.dataWidth - 1;
    std::uint64_t result;
    // Pixels is tested before the divisor; a data width of 0 already makes pixels 0, so the
    // divisor is never used then.
    if (pixels == 0) {
        result = 0;
    } else if (divisor == 0) {
        result = kMax64;
    } else {
        result = pixels / divisor;
    }
    constexpr std::uint64_t kMax32 = std::numeric_limits<std::uint32_t>::max();
    capacity = static_cast<std::uint32_t>(result > kMax32 ? kMax32 : result);
    return kOk;
}

int computeDramWidthBound(DramGeometry dram, std::uint32_t lines, std::uint32_t bitsPerPixel,
                          std::uint32_t capacityFactor, std::uint32_t widthStep,
                          std::uint32_t& bound) {
    std::uint32_t capacity = 0;
    if (const int code = computeDramCapacity(dram, lines, bitsPerPixel, capacityFactor, capacity)) {
        return code;
    }
    // Example: capacity 1023 with step 4 gives 1020; steps of 0 and 1 skip the modulo entirely.
    bound = widthStep > 1 ? capacity - capacity % widthStep : capacity;
    return kOk;
}

}  // namespace orvo::calc
