#pragma once
// FgZtWrapperImpl: the applet object of the single-camera line-scan group
// (Cap_SoloMaxStripMosaic_RG_GB, Cap_SoloMaxStripMosaic_RB_GG, Cap_SoloMaxStripTri,
// Cap_SoloMidStripTri, Cap_SoloMidStripLuma, Cap_SoloMaxStripLuma): the common applet object over
// the group's tables, built for one camera port.

#include "models/single_line/SingleLineApplet.h"
#include "models/single_line/SingleLineGroup.h"

namespace orvo::models::single_line {

using FgZtWrapperImpl = GroupApplet<SingleLineGroup>;

inline constexpr std::int32_t kSingleLinePortCount = 1;

}  // namespace orvo::models::single_line
