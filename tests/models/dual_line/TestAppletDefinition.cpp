// The applet library these test programs stand for: Cap_PairLiteStripLuma with a stand-in image.
#include "framework/applet/AppletDefinition.h"
#include "models/dual_line/FgZtWrapperImpl.h"

namespace {
const unsigned char kImage[16] = {'M', 'O', 'R', 'V'};
}

const orvo::applet::AppletDefinition& orvo::applet::thisApplet() {
    static const orvo::applet::AppletDefinition definition = orvo::models::dual_line::makeAppletDefinition(
        orvo::models::dual_line::DualLineApplet::kLuma, {kImage, sizeof kImage});
    return definition;
}
