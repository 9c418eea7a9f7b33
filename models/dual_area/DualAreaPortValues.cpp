/*
 * Builds the values the applet object's constructor gives one port, before start-up defaults
 * overwrite most of them. Only a few fields depend on the member: the Camera Link type, the output
 * format, the simulator clock argument and the table size. Everything else is the same for all
 * members.
 */
#include "models/dual_area/DualAreaPortValues.h"

namespace orvo::models::dual_area {

// Each member choice tests one member only: kTri or kLuma. Any other member gets the remaining
// branch of every choice: the dual-tap 8-bit Camera Link type, the 24-bit colour format, a clock
// argument of 4 and 4096-entry tables.
DualAreaPortValues initialPortValues(DualAreaApplet applet) {
    DualAreaPortValues v;
    v.timeout = 1000000;
    v.cameraLinkCamType = applet == DualAreaApplet::kTri ? 500 /* FG_CL_RGB */
                                                         : 108 /* FG_CL_DUALTAP_8_BIT */;
    v.usedVal = 1;
    v.cameraLinkCoreReset = 0;
    v.debugSource = 0;
    v.debugInEnable = 0;
    v.debugInsert = 1;
    v.debugWritePixel = 0;
    v.debugWriteFlag = 0;
    v.debugOutEnable = 0;
    v.tapGeometry = 17826064;  // FG_GEOMETRY_1X_1Y
    v.sensorWidth = 1024;
    v.sensorHeight = 1024;
    v.vantagePoint = 0;  // FG_VANTAGEPOINT_TOP_LEFT
    v.width = 1024;
    v.height = 1024;
    v.xOffset = 0;
    v.yOffset = 0;
    // Luma starts in grey, while Tri and any other member start in 24-bit colour; bitAlignment
    // below is set for every member even though Tri never reads it.
    v.format = applet == DualAreaApplet::kLuma ? 3 /* FG_GRAY */ : 2 /* FG_COL24 */;
    v.bitAlignment = 1;  // FG_LEFT_ALIGNED
    v.customBitShiftRight = 0;
    v.cameraSimulatorEnable = 0;
    v.cameraSimulatorWidth = 1024;
    v.cameraSimulatorLineGap = 0;
    v.cameraSimulatorHeight = 1024;
    v.cameraSimulatorFrameGap = 0;
    v.cameraSimulatorPattern = 3;
    v.cameraSimulatorPatternOffset = 0;
    v.cameraSimulatorRoll = 1;
    v.cameraSimulatorSelectMode = 2;
    v.cameraSimulatorPixelFrequency = 40.0;
    v.cameraSimulatorLineRate = 10240.0;
    v.cameraSimulatorFrameRate = 10.0;
    v.cameraSimulatorTriggerMode = 0;
    {
        // The simulator as start-up programs it: 1024 x 1024 without gaps at 10 Hz, full clock.
        const std::uint32_t g = applet == DualAreaApplet::kTri ? 1 : 4;
        // g, which is 1 for Tri and 4 otherwise, is all that changes the stored clock between
        // members. This record, not the cameraSimulator* fields above, is what the line-gap and
        // frame-gap getters report later.
        v.cameraSimulatorTiming = {1024, 0, 1024, 0, calc::simulatorFullClockHz(g), 10.0};
    }
    v.imgSelectPeriod = 1;
    v.imgSelect = 0;
    v.lutType = 3;  // LUT_TYPE_PROCESSING
    v.lutEnable = 0;
    // lutSize limits how many entries of each kMaxLutEntries-long table the member uses. Tri uses
    // 256; the others use all 4096.
    v.lutSize = applet == DualAreaApplet::kTri ? 256 : 4096;
    v.processingOffset = 0.0;
    v.processingGain = 1.0;
    v.processingGamma = 1.0;
    v.processingInvert = 0;
    v.bayerInit = 2;  // RedFollowedByGreen
    v.scalingFactorGreen = 1.0;
    v.scalingFactorRed = 1.0;
    v.scalingFactorBlue = 1.0;
    v.areaTriggerMode = 1;  // ATM_GENERATOR
    v.triggerState = 2;     // TS_SYNC_STOP
    v.triggerFramesPerSecond = 8.0;
    v.triggerExceededPeriodLimitsClear = 1;
    v.triggerInDebounce = 1.0;
    v.triggerInSrc = 0;
    v.triggerInPolarity = 0;
    v.triggerInDownscale = 1;
    v.triggerInDownscalePhase = 0;
    v.sendSoftwareTrigger = 1;
    v.triggerInStatsSource = 0;
    v.triggerInStatsPolarity = 0;
    v.triggerInStatsPulseCountClear = 1;
    v.triggerInStatsMinMaxFrequencyClear = 1;
    v.triggerMultiplyPulses = 1;
    v.triggerQueueMode = 0;
    v.triggerQueueFillLevelEventOnThreshold = 2047;
    v.triggerQueueFillLevelEventOffThreshold = 2;
    // A braced list assigns the whole std::array and would zero any element it leaves out, so each
    // list names every pulse-form generator. Delay starts at 0.0 and width at 4.0 for all four.
    v.pulseFormGenDownscale = {1, 1, 1, 1};
    v.pulseFormGenDownscalePhase = {0, 0, 0, 0};
    v.pulseFormGenDelay = {0.0, 0.0, 0.0, 0.0};
    v.pulseFormGenWidth = {4.0, 4.0, 4.0, 4.0};
    v.triggerCcSelect = {6, 5, 5, 5};
    v.triggerOutSelectGpo = {60, 61, 5, 5, 6, 7, 5, 5};
    v.triggerOutSelectFrontGpo = {60, 64};
    v.triggerOutStatsSource = 0;
    v.triggerOutStatsPulseCountClear = 1;
    v.missingCameraFrameResponseClear = 1;
    v.triggerOutputEventSelect = 0;
    return v;
}

}  // namespace orvo::models::dual_area
