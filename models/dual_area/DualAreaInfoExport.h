#pragma once
// The Info function of a dual-area applet library, in the form the applet definition carries:
// answerInfo (DualAreaInfo.h) for that applet, with the library's own embedded image.
//
//   definition.info = dualAreaInfoFunction(DualAreaApplet::kMosaic);

#include "framework/applet/AppletDefinition.h"
#include "models/dual_area/DualAreaApplet.h"

namespace orvo::models::dual_area {

applet::AppletInfoFunction dualAreaInfoFunction(DualAreaApplet applet);

}  // namespace orvo::models::dual_area
