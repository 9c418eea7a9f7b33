// What the objects of the three dual-line members start with, before start-up: the values of both
// ports, the parameters each member has, and the shared outputs.

#include "models/dual_line/FgZtWrapperImpl.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "models/dual_line/DualLineProfile.h"

namespace orvo::models::dual_line {
namespace dual_line_start_values_test {

// Checks the same start values as the object test, but derives which parameters each member has
// from its profile. A sorter means tap geometry, gray means bit alignment, colour means white
// balance, and the RG/GB Bayer colour means Bayer init.
TEST(DualLineStartValues, BothPortsAndTheSharedOutputsOfEveryMember) {
    for (DualLineApplet applet : kDualLineApplets) {
        SCOPED_TRACE(appletName(applet));
        FgZtWrapperImpl object(memberOf(applet));
        // The profile supplies the expectations, so a member whose profile and parameter set
        // disagree fails below.
        const Profile& profile = profileOf(applet);
        // Any colour other than Gray, Bayer included, counts as colour and gives format 2.
        const bool colour = profile.colour != Colour::Gray;
        const auto has = [&](std::int32_t id) { return memberOf(applet).find(id) != nullptr; };
        for (std::int32_t port : {0, 1}) {
            const DualLineValues& v = object.portValues(port);
            EXPECT_EQ(v.timeout, 1000000);
            EXPECT_EQ(v.cameraLinkCamType, applet == DualLineApplet::kTri ? 500 : 108);
            EXPECT_EQ(v.format, colour ? 2 : 3);
            EXPECT_EQ(v.usedVal, 1);
            EXPECT_EQ(v.debugInsert, 1);
            EXPECT_EQ(v.width, 1024);
            // The values of parameters the member has: tap geometry and sensor width (not Bayer),
            // the alignment (gray), the white balance (colour), the Bayer pattern (Bayer).
            if (has(300111)) {
                EXPECT_EQ(v.tapGeometry, 0x01100000);
            }
            if (has(200220)) {
                EXPECT_EQ(v.sensorWidth, 1024);
            }
            if (has(4010)) {
                EXPECT_EQ(v.bitAlignment, 1);
            }
            if (has(13030)) {
                EXPECT_DOUBLE_EQ(v.scalingFactorGreen, 1.0);
            }
            if (has(13020)) {
                EXPECT_EQ(v.bayerInit, 2);
            }
            // These lines tie the member's parameter set to its profile, so the guarded checks
            // above cannot be skipped for every member at once.
            EXPECT_EQ(has(300111), profile.sorter != nullptr);
            EXPECT_EQ(has(4010), !colour);
            EXPECT_EQ(has(13030), colour);
            EXPECT_EQ(has(13020), profile.colour == Colour::BayerRgGb);
            EXPECT_EQ(v.height, 1024);
            EXPECT_EQ(v.cameraSimulatorPattern, 3);
            EXPECT_EQ(v.cameraSimulatorRoll, 1);
            EXPECT_EQ(v.cameraSimulatorSelectMode, 1);
            EXPECT_DOUBLE_EQ(v.cameraSimulatorPixelFrequency, 40.0);
            EXPECT_DOUBLE_EQ(v.cameraSimulatorLineRate, 10240.0);
            EXPECT_DOUBLE_EQ(v.cameraSimulatorFrameRate, 10.0);
            EXPECT_EQ(v.imgSelectPeriod, 1);
            EXPECT_EQ(v.lutType, 3);
            EXPECT_DOUBLE_EQ(v.processingGain, 1.0);
            EXPECT_DOUBLE_EQ(v.processingGamma, 1.0);
            EXPECT_EQ(v.lineTriggerMode, 1);
            EXPECT_EQ(v.lineTriggerInSrc, 1);
            EXPECT_DOUBLE_EQ(v.lineTriggerDebouncing, 0.112);
            EXPECT_EQ(v.shaftEncoderMode, 1);
            EXPECT_EQ(v.shaftEncoderInSrc, 2);
            EXPECT_EQ(v.shaftEncoderCompensationEnable, 1);
            EXPECT_DOUBLE_EQ(v.linePeriode, 200.0);
            EXPECT_DOUBLE_EQ(v.lineExposure, 19.0);
            EXPECT_DOUBLE_EQ(v.lineTriggerDelay, 0.0);
            EXPECT_EQ(v.imgTriggerOn, 1);
            EXPECT_EQ(v.flashOn, 1);
            EXPECT_EQ(v.imgTriggerAsyncHeight, 1024);
            EXPECT_DOUBLE_EQ(v.imgTriggerDebouncing, 0.112);
            EXPECT_EQ(v.sendSoftwareTrigger, 1);
            // CC1 takes the port's own exsync; CC2 to CC4 are held at VCC.
            EXPECT_EQ(v.ccSource[0], port == 0 ? 2000 : 2010);
            EXPECT_EQ(v.ccPolarity[0], 1);
            EXPECT_EQ(v.ccSource[3], 5);
            EXPECT_EQ(v.ccPolarity[3], 1);
            // Each port's routing arrays must equal the shared ones, so both ports report the same
            // outputs.
            EXPECT_EQ(v.outputSource, object.shared().outputSource);
            EXPECT_EQ(v.outputPolarity, object.shared().outputPolarity);
            EXPECT_EQ(v.digioOutput, 3);
            EXPECT_EQ(v.signalAnalyzerClear, 1);
            EXPECT_EQ(v.ccSel, (std::array<std::int32_t, 4>{0, 5, 5, 5}));
            // Every lookup-table entry starts at 0.
            for (std::int32_t entry : v.lutGray) ASSERT_EQ(entry, 0);
            for (std::int32_t entry : v.lutRed) ASSERT_EQ(entry, 0);
            for (std::int32_t entry : v.lutBlue) ASSERT_EQ(entry, 0);
            EXPECT_TRUE(v.lutCustomFile.empty());
            EXPECT_TRUE(v.debugFile.empty());
        }
        // The shared outputs: GPO 0 to 7, front GPO 0 and 1, analyzers, custom signal events.
        const std::int32_t sources[] = {2002, 2001, 2000, 5, 2012, 2011, 2010, 5, 2002, 2001, 2000, 2100, 2000, 2002};
        for (std::size_t i = 0; i < kRoutedOutputs; ++i) {
            EXPECT_EQ(object.shared().outputSource[i], sources[i]) << i;
            EXPECT_EQ(object.shared().outputPolarity[i], 1) << i;
        }
        // Asking for a third port throws std::out_of_range.
        EXPECT_THROW(object.portValues(2), std::out_of_range);
    }
}

}  // namespace dual_line_start_values_test
}  // namespace orvo::models::dual_line
