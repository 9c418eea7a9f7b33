#include "models/dual_line/DualLinePortValues.h"

namespace orvo::models::dual_line {
namespace {

// Sources of the 14 shared outputs before anything is set: GPO 0 to 7 carry flash, exsync2 and
// exsync of camera 0, VCC, the same three of camera 1 and VCC; the front GPOs flash and exsync2
// of camera 0; the analyzers watch camera 0's exsync and line start; the custom signal events
// its exsync and flash.
constexpr std::int32_t kStartSources[kRoutedOutputs] = {
    kSignalCam0Flash, kSignalCam0Exsync2, kSignalCam0Exsync, kSignalVcc,
    kSignalCam1Flash, kSignalCam1Exsync2, kSignalCam1Exsync, kSignalVcc,
    kSignalCam0Flash, kSignalCam0Exsync2,
    kSignalCam0Exsync, kSignalCam0LineStart,
    kSignalCam0Exsync, kSignalCam0Flash,
};

RoutingList startRouting() {
    RoutingList list{};
    for (std::size_t i = 0; i < kRoutedOutputs; ++i) list[i] = {kStartSources[i], kPolarityHigh};
    return list;
}

}  // namespace

SharedRoutingRecord initialSharedRouting() { return SharedRoutingRecord{startRouting()}; }

DualLinePortValues initialPortValues(DualLineApplet applet, std::int32_t port) {
    const bool colour = applet != DualLineApplet::kLuma;
    DualLinePortValues v;
    v.timeout = 1000000;
    v.cameraLinkCamType = applet == DualLineApplet::kTri ? 500 : 108;   // FG_CL_RGB, FG_CL_DUALTAP_8_BIT
    v.usedVal = 1;
    v.cameraLinkCoreReset = 0;

    v.debugSource = 0;
    v.debugInEnable = 0;
    v.debugInsert = 1;
    v.debugWritePixel = 0;
    v.debugWriteFlag = 0;
    v.debugOutEnable = 0;

    v.tapGeometry = 0x01100000;   // FG_GEOMETRY_1X
    v.sensorWidth = 1024;
    v.vantagePoint = 0;           // FG_VANTAGEPOINT_TOP_LEFT
    v.width = 1024;
    v.height = 1024;
    v.xOffset = 0;
    v.yOffset = 0;

    v.format = colour ? 2 : 3;    // FG_COL24, FG_GRAY
    v.bitAlignment = 1;           // FG_LEFT_ALIGNED
    v.customBitShiftRight = 0;

    v.cameraSimulatorEnable = 0;  // FG_CAMPORT
    v.cameraSimulatorWidth = 1024;
    v.cameraSimulatorLineGap = 0;
    v.cameraSimulatorHeight = 1024;
    v.cameraSimulatorFrameGap = 0;
    v.cameraSimulatorPattern = 3; // FG_DIAGONAL
    v.cameraSimulatorPatternOffset = 0;
    v.cameraSimulatorRoll = 1;
    v.cameraSimulatorSelectMode = 1;   // FG_LINERATE
    v.cameraSimulatorPixelFrequency = 40.0;
    v.cameraSimulatorLineRate = 10240.0;
    v.cameraSimulatorFrameRate = 10.0;
    v.cameraSimulatorTriggerMode = 0;  // SIMULATION_FREE_RUN

    v.imgSelectPeriod = 1;
    v.imgSelect = 0;

    v.scalingFactorRed = 1.0;
    v.scalingFactorBlue = 1.0;
    v.scalingFactorGreen = 1.0;
    v.bayerInit = 2;              // RedFollowedByGreen

    v.lutEnable = 0;
    v.lutType = 3;                // LUT_TYPE_PROCESSING
    v.processingOffset = 0.0;
    v.processingGain = 1.0;
    v.processingGamma = 1.0;
    v.processingInvert = 0;

    v.lineTriggerMode = 1;        // GRABBER_CONTROLLED
    v.exsyncOn = 1;
    v.lineTriggerInSrc = 1;       // TRGINSRC_GPI_1
    v.lineTriggerInPolarity = 0;  // HIGH_ON_ZERO_HIGH
    v.lineTriggerDebouncing = 0.112;
    v.lineDownscale = 1;
    v.lineDownscaleInit = 1;

    v.shaftEncoderOn = 0;
    v.shaftEncoderMode = 1;       // FILTER_X1
    v.shaftEncoderInSrc = 2;      // TRGINSRC_GPI_2
    v.shaftEncoderLeading = 0;    // SOURCE_A
    v.shaftEncoderCompensationEnable = 1;
    v.shaftEncoderCompensationCount = 0;
    v.linePeriode = 200.0;
    v.lineExposure = 19.0;
    v.exsyncPolarity = 1;         // FG_HIGH
    v.lineTriggerDelay = 0.0;

    v.imgTriggerMode = 0;         // FREE_RUN
    v.imgTriggerOn = 1;
    v.flashOn = 1;
    v.imgTriggerAsyncHeight = 1024;
    v.imgTriggerInSrc = 0;        // TRGINSRC_GPI_0
    v.imgTriggerInPolarity = 0;
    v.imgTriggerGateDelay = 0;
    v.imgTriggerDebouncing = 0.112;
    v.flashPolarity = 1;
    v.strobePulseDelay = 0;
    v.sendSoftwareTrigger = 1;    // FG_APPLY
    v.setSoftwareTrigger = 0;

    v.cc[0] = {port == 1 ? kSignalCam1Exsync : kSignalCam0Exsync, kPolarityHigh};
    for (std::size_t line = 1; line < kCameraControlLines; ++line) v.cc[line] = {kSignalVcc, kPolarityHigh};
    v.routing = startRouting();
    v.digioOutput = 3;
    v.signalAnalyzerClear = 1;    // FG_APPLY
    v.ccSel = {0, 5, 5, 5};       // CC_EXSYNC, CC_VCC, CC_VCC, CC_VCC
    return v;
}

}  // namespace orvo::models::dual_line
