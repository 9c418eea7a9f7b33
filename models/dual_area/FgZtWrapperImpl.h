#pragma once
// FgZtWrapperImpl: the applet object of the dual Camera Link Base area-scan group
// (Cap_PairLiteFrameMosaic, Cap_PairLiteFrameLuma, Cap_PairLiteFrameTri): the common applet
// object over the group's tables.
//
//   FgZtWrapperImpl object(memberOf(DualAreaApplet::kMosaic));   // constructor values, empty tables
//   // start-up (Std_entry): bind the SDK, open the inner handle, then
//   FgZtWrapperImpl::completeStartup(object, flags);   // registry, design ids, info, metadata, defaults

#include "models/dual_area/DualAreaApplet.h"
#include "models/dual_area/DualAreaGroup.h"

namespace orvo::models::dual_area {

using FgZtWrapperImpl = GroupApplet<DualAreaGroup>;

inline constexpr std::int32_t kDualAreaPortCount = 2;

}  // namespace orvo::models::dual_area
