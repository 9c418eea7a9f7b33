// What the objects of the three dual-area members start with, before start-up: the same values
// on both ports, the member's own format, camera type and table size.

#include <gtest/gtest.h>

#include "models/dual_area/FgZtWrapperImpl.h"

namespace dual_area_start_values_test {

using orvo::models::dual_area::DualAreaApplet;
using orvo::models::dual_area::FgZtWrapperImpl;
using orvo::models::dual_area::kDualAreaApplets;
using orvo::models::dual_area::memberOf;

TEST(DualAreaStartValues, BothPortsOfEveryMember) {
    for (DualAreaApplet applet : kDualAreaApplets) {
        SCOPED_TRACE(appletName(applet));
        FgZtWrapperImpl object(memberOf(applet));
        for (int port : {0, 1}) {
            const auto& v = object.portValues(port);
            EXPECT_EQ(v.width, 1024);
            EXPECT_EQ(v.timeout, 1000000);
            EXPECT_EQ(v.triggerState, 2);
            EXPECT_EQ(v.format, applet == DualAreaApplet::kLuma ? 3 : 2);
            EXPECT_EQ(v.cameraLinkCamType, applet == DualAreaApplet::kTri ? 500 : 108);
            EXPECT_EQ(object.constants().lut.entries(), applet == DualAreaApplet::kTri ? 256u : 4096u);
            EXPECT_EQ(v.triggerOutSelectGpo[1], 61);
            EXPECT_DOUBLE_EQ(v.pulseFormGenWidth[3], 4.0);
        }
    }
}

}  // namespace dual_area_start_values_test
