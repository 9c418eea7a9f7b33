// This test program links the group's library for its tables; the library names the applet it is
// built into, so the program names one. It never starts it: the tests start the built applet
// libraries through the host.
#include "framework/applet/AppletDefinition.h"
#include "models/dual_line/FgZtWrapperImpl.h"

const orvo::applet::AppletDefinition& orvo::applet::thisApplet() {
    static const orvo::applet::AppletDefinition definition =
        orvo::models::dual_line::makeAppletDefinition(orvo::models::dual_line::DualLineApplet::kLuma, {});
    return definition;
}
