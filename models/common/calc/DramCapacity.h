#pragma once

#include <array>
#include <cstdint>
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

}  // namespace orvo::calc
