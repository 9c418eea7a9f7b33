// The applet library that the object tests are: Cap_PairLiteFrameMosaic with a stand-in image
// (the runtime stand-in hands out a design built by the test instead of decoding it).
#include "tests/framework/applet/ObjectFixture.h"

#include "framework/applet/AppletDefinition.h"
#include "models/dual_area/FgZtWrapperImpl.h"

namespace {
const unsigned char kImage[16] = {'M', 'O', 'R', 'V'};
}

const orvo::applet::AppletDefinition& orvo::applet::thisApplet() {
    static const orvo::applet::AppletDefinition definition =
        orvo::models::dual_area::makeAppletDefinition(orvo::models::dual_area::DualAreaApplet::kMosaic,
                                                      {kImage, sizeof kImage});
    return definition;
}
