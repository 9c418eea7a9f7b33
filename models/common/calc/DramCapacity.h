#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace orvo::calc {

// The frame buffer's geometry as the design reports it: the widths of its address and data
// buses (`Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth` and `..._RamDataWidth`).
struct DramGeometry {
    std::uint32_t addressWidth;
    std::uint32_t dataWidth;
};

// The two parameters (names less `Device1_Process<n>_`, type code 2), read in this order; a
// failed first read skips the second.
inline constexpr std::array<std::string_view, 2> kDramGeometryParams{{
    "Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth",
    "Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth",
}};
// The same two of the single-word buffers (the RGB designs, and the Full single-camera designs),
// which name them one level higher.
inline constexpr std::array<std::string_view, 2> kSingleWordDramGeometryParams{{
    "Buffer_0_DRAM_A_0_RamAddressWidth",
    "Buffer_0_DRAM_A_0_RamDataWidth",
}};

// How much of an image fits into the frame buffer.
//
// With `otherDimension` the line count, the result is the number of pixels per line that fit;
// with it the line length, the number of lines. `capacityFactor` is the number of words the
// buffer holds per address step (2 on the designs with a double-word buffer, 1 otherwise).
//
//   M        = 2^(addressWidth - 1) * dataWidth * capacityFactor   (bits)
//   capacity = floor(floor(M / bitsPerPixel) / (otherDimension + dataWidth - 1))
//
// The arithmetic never wraps and never shifts by 64 or more: M saturates at 2^64 - 1, the
// divisor is formed in 64 bits, a zero divisor yields the largest capacity (nothing limits the
// image) unless nothing fits at all, and the result saturates at 2^32 - 1 instead of keeping its
// low 32 bits. Returns kErrUnsupported for a bit depth of 0; otherwise kOk.
[[nodiscard]] int computeDramCapacity(DramGeometry dram, std::uint32_t otherDimension,
                                      std::uint32_t bitsPerPixel, std::uint32_t capacityFactor,
                                      std::uint32_t& capacity);

// The largest sensor width the buffer holds with `lines` lines: the capacity of
// computeDramCapacity rounded down to the design's width step (4 pixels, 2 on the Medium RGB
// design; a step of 0 or 1 rounds nothing). The step is the buffer's and need not be the step of
// FG_WIDTH. kErrUnsupported as computeDramCapacity.
[[nodiscard]] int computeDramWidthBound(DramGeometry dram, std::uint32_t lines,
                                        std::uint32_t bitsPerPixel, std::uint32_t capacityFactor,
                                        std::uint32_t widthStep, std::uint32_t& bound);

// ---- Fill level --------------------------------------------------------------------------------

// The fill-level status of the buffer's banks, in bank order (names less `Device1_Process0_`,
// type code 2). The four-bank designs read all four, the others the first alone.
inline constexpr std::array<std::string_view, 4> kFillLevelParams{{
    "Buffer_0_DRAM_A_0_FillLevel",
    "Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel",
    "Buffer_0_DRAM_A_0_DRAM_A_2_FillLevel",
    "Buffer_0_DRAM_A_0_DRAM_A_3_FillLevel",
}};
inline constexpr std::string_view kOverflowParam = "Overflow_OverflowOccurred";
inline constexpr std::uint32_t kFillLevelAfterOverflow = 100;

// FG_FILLLEVEL in percent: 100 once the buffer has overflowed (the banks are then not read),
// otherwise the fullest of the banks read, compared unsigned; 0 when none was read.
constexpr std::uint32_t frameBufferFillLevel(bool overflow, std::span<const std::uint32_t> bankLevels) {
    if (overflow) {
        return kFillLevelAfterOverflow;
    }
    std::uint32_t level = 0;
    for (std::uint32_t bank : bankLevels) {
        level = bank > level ? bank : level;
    }
    return level;
}

}  // namespace orvo::calc
