#pragma once
// The fixed FG parameter tables of the dual-area applets: 159 rows for Cap_PairLiteFrameMosaic,
// 154 for Cap_PairLiteFrameLuma, 156 for Cap_PairLiteFrameTri, in index order. The registry
// (models/common/ParameterRegistry.h) is filled from them at start-up.
//
//   ParameterRegistry registry;
//   initParameterRegistry(registry, fgParameterRows(DualAreaApplet::kMosaic), inputs);

#include <cstddef>
#include <span>

#include "models/common/FgParameterRow.h"
#include "models/dual_area/DualAreaApplet.h"

namespace orvo::models::dual_area {

// The applet's fixed rows in index order; built once, valid for the life of the process.
std::span<const FgParameterRow> fgParameterRows(DualAreaApplet applet);

inline constexpr std::size_t kMosaicFgParameterCount = 159;
inline constexpr std::size_t kLumaFgParameterCount = 154;
inline constexpr std::size_t kTriFgParameterCount = 156;

}  // namespace orvo::models::dual_area
