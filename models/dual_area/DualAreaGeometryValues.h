#pragma once
// Image geometry and region of interest of a dual-area port: the FG ids of the region setters
// (DualAreaGeometryValues.cpp) and what the limit updaters (DualAreaLimits.cpp) share with them.

#include <cstdint>

#include "models/common/calc/RegionOfInterest.h"
#include "models/dual_area/DualAreaValues.h"

namespace orvo::models::dual_area {

inline constexpr std::int32_t kFgWidth = 100;
inline constexpr std::int32_t kFgHeight = 200;
inline constexpr std::int32_t kFgXOffset = 300;
inline constexpr std::int32_t kFgYOffset = 400;
inline constexpr std::int32_t kFgSensorWidth = 200220;
inline constexpr std::int32_t kFgSensorHeight = 200221;
inline constexpr std::int32_t kFgVantagePoint = 300112;

// The member's smallest sizes, horizontal step and largest line and frame.
const calc::GeometryLimits& dualAreaGeometryLimits(DualAreaApplet applet);
// Pixels per line (other = line count) or lines (other = line length) of the port's camera that
// fit into its frame buffer; 0 or the code of the first failure (DRAM read, camera type).
int computeDualAreaDramCapacity(const DualAreaPort& p, std::uint32_t other, std::uint32_t& capacity);

}  // namespace orvo::models::dual_area
