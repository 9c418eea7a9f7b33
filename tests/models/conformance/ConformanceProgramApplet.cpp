// The test program links the groups' libraries for their tables; the library names the applet
// it is built into, so the program names one. The tests start the built libraries through the
// host.
#include "framework/applet/AppletDefinition.h"
#include "models/dual_area/FgZtWrapperImpl.h"

const orvo::applet::AppletDefinition& orvo::applet::thisApplet() {
    static const orvo::applet::AppletDefinition definition =
        orvo::models::dual_area::makeAppletDefinition(orvo::models::dual_area::DualAreaApplet::kMosaic, {});
    return definition;
}
