#pragma once
// The Info function of a dual-line applet library, in the form the applet definition carries:
// answerInfo (DualLineInfo.h) for that applet, with the library's own embedded image.
//
//   definition.info = dualLineInfoFunction(DualLineApplet::kLuma);

#include "framework/applet/AppletDefinition.h"
#include "models/dual_line/DualLineApplet.h"

namespace orvo::models::dual_line {

applet::AppletInfoFunction dualLineInfoFunction(DualLineApplet applet);

}  // namespace orvo::models::dual_line
