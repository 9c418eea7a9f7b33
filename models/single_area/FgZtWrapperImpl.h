#pragma once
// FgZtWrapperImpl: the applet object of the single-camera area-scan group: the common applet
// object over the group's tables, built for one camera port.
//
//   FgZtWrapperImpl object(memberOf(SingleAreaApplet::kMidMosaic));   // constructor values
//   FgZtWrapperImpl::completeStartup(object, flags);   // registry, design ids, info, metadata, defaults

#include "models/single_area/SingleAreaApplet.h"
#include "models/single_area/SingleAreaGroup.h"

namespace orvo::models::single_area {

using FgZtWrapperImpl = GroupApplet<SingleAreaGroup>;

}  // namespace orvo::models::single_area
