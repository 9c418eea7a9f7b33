#pragma once
// The Camera Link Medium and Full camera types the single-camera designs take, and the check of
// their camera-type setter: one setter form for every single-camera line applet and the Full area
// applets, each with its own list. The mode code of a type is the same in every design
// (cameraTypeModeCode); the design parameter it goes to (the camera's Full or Medium mode) is
// the applet's.

#include <array>
#include <cstdint>
#include <span>

#include "models/common/calc/EnumRow.h"

namespace orvo::calc {

inline constexpr std::array<EnumRow, 3> kFullCameraTypeRows{{
    {"8 Tap 8bit", 308, "FG_CL_FULL_8_TAP_8_BIT"},
    {"10 Tap 8bit", 310, "FG_CL_FULL_10_TAP_8_BIT"},
    {"8 Tap 10bit", 311, "FG_CL_FULL_8_TAP_10_BIT"},
}};

// The line-pair Bayer design takes the eight-bit Full cameras only.
inline constexpr std::span<const EnumRow> kFullEightBitCameraTypeRows{kFullCameraTypeRows.data(), 2};

inline constexpr std::array<EnumRow, 3> kFullRgbCameraTypeRows{{
    {"8 Tap RGB 24Bit", 320, "FG_CL_FULL_8_TAP_RGB_24"},
    {"10 Tap RGB 24Bit", 321, "FG_CL_FULL_10_TAP_RGB_24"},
    {"8 Tap RGB 30Bit", 322, "FG_CL_FULL_8_TAP_RGB_30"},
}};

inline constexpr std::array<EnumRow, 3> kMediumRgbCameraTypeRows{{
    {"24bit RGB Medium", 214, "FG_CL_MEDIUM_RGB_24"},
    {"30bit RGB Medium", 216, "FG_CL_MEDIUM_RGB_30"},
    {"36bit RGB Medium", 218, "FG_CL_MEDIUM_RGB_36"},
}};

inline constexpr std::array<EnumRow, 5> kMediumCameraTypeRows{{
    {"Medium 4 Tap 8bit", 208, "FG_CL_MEDIUM_4_TAP_8_BIT"},
    {"Medium 4 Tap 10bit", 210, "FG_CL_MEDIUM_4_TAP_10_BIT"},
    {"Medium 4 Tap 12bit", 212, "FG_CL_MEDIUM_4_TAP_12_BIT"},
    {"Medium 3 Tap 10bit", 219, "FG_CL_MEDIUM_3_TAP_10_BIT"},
    {"Medium 3 Tap 12bit", 220, "FG_CL_MEDIUM_3_TAP_12_BIT"},
}};

// The mode code a camera-type setter writes: kErrOutOfRange for a type outside the applet's
// `accepted` list, kErrNotMapped for one without a mode code (no list holds such a type).
[[nodiscard]] int cameraTypeChangeModeCode(std::span<const EnumRow> accepted, std::uint32_t cameraType,
                                           std::uint32_t& modeCode);

}  // namespace orvo::calc
