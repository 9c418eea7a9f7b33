#pragma once
// The fixed FG parameter tables of the dual-line applets, in index order, each row with its id
// and description: 171 rows for Cap_PairLiteStripLuma, 173 for Cap_PairLiteStripTri, 171 for
// Cap_PairLiteStripMosaic_RG_GB. The registry (models/common/ParameterRegistry.h) is filled from
// them at start-up; FG_PARAM_DESCR, the query that answers the descriptions, is no row of them.
//
//   initParameterRegistry(registry, fgParameterRows(DualLineApplet::kLuma), sdkEventBlocks(), in);

#include <cstddef>
#include <span>

#include "models/common/FgParameterRow.h"
#include "models/dual_line/DualLineApplet.h"

namespace orvo::models::dual_line {

// The applet's fixed rows in index order; built once, valid for the life of the process.
std::span<const FgParameterRow> fgParameterRows(DualLineApplet applet);

inline constexpr std::size_t kLumaFgParameterCount = 171;
inline constexpr std::size_t kTriFgParameterCount = 173;
inline constexpr std::size_t kMosaicFgParameterCount = 171;

}  // namespace orvo::models::dual_line
