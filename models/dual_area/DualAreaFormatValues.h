#pragma once
// Camera type, Camera Link core reset, output format and bit alignment of a dual-area port: the
// FG ids of their setters (DualAreaFormatValues.cpp), which the limit updaters follow as well.

#include <cstdint>

namespace orvo::models::dual_area {

inline constexpr std::int32_t kFgFormat = 700;
inline constexpr std::int32_t kFgBitAlignment = 4010;
inline constexpr std::int32_t kFgCameraLinkCamType = 11011;
inline constexpr std::int32_t kFgCameraLinkCoreReset = 11012;
inline constexpr std::int32_t kFgCustomBitShiftRight = 200396;

}  // namespace orvo::models::dual_area
