#pragma once
// FgZtWrapperImpl: the applet object of the dual Camera Link Base line-scan group
// (Cap_PairLiteStripLuma, Cap_PairLiteStripTri, Cap_PairLiteStripMosaic_RG_GB): the common
// applet object over the group's tables.
//
//   FgZtWrapperImpl object(memberOf(DualLineApplet::kLuma));   // constructor values, empty tables
//   // start-up (Std_entry): bind the SDK, open the inner handle, then
//   FgZtWrapperImpl::completeStartup(object, flags);   // registry, design ids, info, metadata, defaults

#include "models/dual_line/DualLineApplet.h"
#include "models/dual_line/DualLineGroup.h"

namespace orvo::models::dual_line {

using FgZtWrapperImpl = GroupApplet<DualLineGroup>;

inline constexpr std::int32_t kDualLinePortCount = 2;

}  // namespace orvo::models::dual_line
