#pragma once
// The Camera Link Medium tap formats that the single-camera Medium applets offer, and the mode
// code a camera-type setter writes for the one chosen.
//
//   std::uint32_t mode = 0;
//   selectCameraMode(kMediumCameraTypeRows, 219, mode);     // kOk, mode 0
//   selectCameraMode(kMediumCameraTypeRows, 214, mode);     // kErrOutOfRange: an RGB format
//   selectCameraMode(kMediumRgbCameraTypeRows, 214, mode);  // kOk, mode 2

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "models/common/calc/EnumRow.h"

namespace orvo::calc {

// The monochrome and Bayer Medium cameras: four or three taps of 8 to 12 bits.
inline constexpr std::array<EnumRow, 5> kMediumCameraTypeRows{{
    {"Medium 4 Tap 8bit", 208, "FG_CL_MEDIUM_4_TAP_8_BIT"},
    {"Medium 4 Tap 10bit", 210, "FG_CL_MEDIUM_4_TAP_10_BIT"},
    {"Medium 4 Tap 12bit", 212, "FG_CL_MEDIUM_4_TAP_12_BIT"},
    {"Medium 3 Tap 10bit", 219, "FG_CL_MEDIUM_3_TAP_10_BIT"},
    {"Medium 3 Tap 12bit", 220, "FG_CL_MEDIUM_3_TAP_12_BIT"},
}};
inline constexpr std::uint32_t kDefaultMediumCameraType = 208;

// The RGB Medium cameras.
inline constexpr std::array<EnumRow, 3> kMediumRgbCameraTypeRows{{
    {"24bit RGB Medium", 214, "FG_CL_MEDIUM_RGB_24"},
    {"30bit RGB Medium", 216, "FG_CL_MEDIUM_RGB_30"},
    {"36bit RGB Medium", 218, "FG_CL_MEDIUM_RGB_36"},
}};
inline constexpr std::uint32_t kDefaultMediumRgbCameraType = 216;

// Where the Medium designs take the mode code (name less `Device1_Process0_`, type code 2).
inline constexpr std::string_view kMediumModeParam = "Camera_MediumMode";

// The validate and map steps of a camera-type setter: kErrOutOfRange for a type the member does
// not offer (`offered` is its value list), kErrNotMapped for an offered type that has no mode
// code (no setter's list holds one); otherwise kOk and the code to write. `modeCode` is written
// on success only.
[[nodiscard]] int selectCameraMode(std::span<const EnumRow> offered, std::uint32_t cameraType,
                                   std::uint32_t& modeCode);

}  // namespace orvo::calc
