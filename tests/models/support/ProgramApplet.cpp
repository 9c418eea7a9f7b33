// A model test program links the groups' libraries for their tables (slots, merged value tables,
// the applet object of each group); a group library names the applet it is built into, so the
// program names one. It never starts it: the tests start the built applet libraries through the
// host, or build objects of their own from a member's tables.
#include "framework/applet/AppletDefinition.h"
#include "models/dual_area/FgZtWrapperImpl.h"

const orvo::applet::AppletDefinition& orvo::applet::thisApplet() {
    static const orvo::applet::AppletDefinition definition =
        orvo::models::dual_area::makeAppletDefinition(orvo::models::dual_area::DualAreaApplet::kMosaic, {});
    return definition;
}
