#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "models/common/calc/EnumRow.h"
#include "models/common/calc/RegionOfInterest.h"

namespace orvo::calc {

// The camera's Bayer pattern: the colours of the first two pixels of the first line. Bit 0 of a
// pattern flips when the image starts one column later, bit 1 when it starts one line lower.
inline constexpr std::array<EnumRow, 4> kBayerPatternRows{{
    {"Green Followed By Red", 3, "GreenFollowedByRed"},
    {"Green Followed By Blue", 0, "GreenFollowedByBlue"},
    {"Red Followed By Green", 2, "RedFollowedByGreen"},
    {"Blue Followed By Green", 1, "BlueFollowedByGreen"},
}};

inline constexpr std::uint32_t kDefaultBayerPattern = 2;  // RedFollowedByGreen

// The phase is written to these two design parameters (names less `Device1_Process<n>_`), in
// this order, as signed 32-bit values (type code 1).
inline constexpr std::array<std::string_view, 2> kBayerPhaseParams{{
    "Bayer_White_BayerInit",
    "Bayer_Bayer_BayerInit",
}};
inline constexpr std::uint32_t kBayerPhaseTypeCode = 1;

// The pattern of the first pixels as the colour converter sees them, from the camera's pattern,
// the vantage point of `roi` and the parity of the region's position counted from the side the
// read-out starts: a horizontally mirrored read-out flips bit 0, a vertically mirrored one bit 1,
// and an odd start column or line flips the bit once more.
//
// Pure: it neither stores the pattern nor touches `roi`. A caller that keeps the pattern as the
// port's start pattern stores it only once the phase has been written, so a failed computation or
// write leaves the start pattern as it was. kErrOutOfRange for a pattern outside
// kBayerPatternRows or a vantage point outside 0 to 3.
[[nodiscard]] int computeBayerPhase(std::uint32_t pattern, const RegionOfInterest& roi,
                                    std::uint32_t& phase);

// The enhanced demosaic stage of the single-camera line designs takes the phase in a code of its
// own: phase 0 → 2, 1 → 1, 2 → 0, 3 → 3. kErrOutOfRange for any other phase.
[[nodiscard]] int enhancedDemosaicMode(std::uint32_t phase, std::uint32_t& mode);

// ---- Line-pair Bayer cameras -----------------------------------------------------------------
//
// A line-scan Bayer camera with one red/blue line and one green line per pair names its pattern by
// the order of those lines and of red and blue within theirs. The design takes it as three
// switches, independent of the vantage point and the offsets.
inline constexpr std::array<EnumRow, 4> kLinePairBayerPatternRows{{
    {"Green Line Followed by Red Blue Line", 12, "GreenLineFollowedByRedBlueLine"},
    {"Green Line Followed by Blue Red Line", 13, "GreenLineFollowedByBlueRedLine"},
    {"Red Blue Line Followed by Green Line", 10, "RedBlueLineFollowedByGreenLine"},
    {"Blue Red Line Followed by Green Line", 11, "BlueRedLineFollowedByGreenLine"},
}};

inline constexpr std::uint32_t kDefaultLinePairBayerPattern = 11;  // BlueRedLineFollowedByGreenLine

// The switches of a line-pair pattern. `redFirst` goes to the interpolation's IsRB, the white
// balance's InvX and the fast path's IsBCol_FirstR; `colourLineFirst` to the swap IsBRthenGG;
// `greenLineFirst` to the white balance's InvY and the fast path's G_Line_FirstG.
struct LinePairBayerSwitches {
    std::uint32_t redFirst;
    std::uint32_t colourLineFirst;
    std::uint32_t greenLineFirst;
};

// kErrOutOfRange for a pattern outside kLinePairBayerPatternRows.
[[nodiscard]] int linePairBayerSwitches(std::uint32_t pattern, LinePairBayerSwitches& out);

// White-balance factors range over 0 .. 4095/1024 (the converter's 12-bit coefficient with ten
// fraction bits).
inline constexpr double kScalingFactorMaximum = 4095.0 / 1024.0;

// kErrOutOfRange for a factor outside 0 .. kScalingFactorMaximum, NaN included.
[[nodiscard]] int checkScalingFactor(double factor);

}  // namespace orvo::calc
