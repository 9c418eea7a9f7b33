#pragma once
// The FG values one camera port of a dual-line applet keeps (its value block), and the record of
// the outputs of the shared trigger and I/O block that both ports write (SharedRoutingRecord).
// The applet object holds one value block per port and one routing record; the setters change
// them, the getters read them, configuration files save and load them, and the defaults
// overwrite most of them at start-up.
//
//   DualLinePortValues port0 = initialPortValues(DualLineApplet::kLuma, 0);   // constructor values
//   SharedRoutingRecord routing = initialSharedRouting();
//   routing.outputs[kRoutedGpo0 + 3].source = 2010;
//
// One record serves the three members: the fields a member does not have keep their starting
// value and are never read there (Tri and Mosaic have no bit alignment, custom shift, LUT switch
// or gray table; Luma has no colour tables, white balance or Bayer pattern; Mosaic has no tap
// geometry, sensor width or vantage point).
//
// The routing fields of a value block (GPO, front GPO, signal analyzer and custom signal event
// sources and polarities, FG_DIGIO_OUTPUT, FG_CCSEL0 to 3) are the port's own note of what it
// last set: its setters read them back to undo a failed write. What the shared outputs carry is
// the routing record, which both ports read.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "models/common/calc/CameraSimulatorCalc.h"
#include "models/dual_line/DualLineApplet.h"

namespace orvo::models::dual_line {

inline constexpr std::size_t kGrayLutEntries = 4096;
inline constexpr std::size_t kColourLutEntries = 256;
inline constexpr std::size_t kGpoOutputs = 8;
inline constexpr std::size_t kFrontGpoOutputs = 2;
inline constexpr std::size_t kSignalAnalyzers = 2;
inline constexpr std::size_t kCustomSignalEvents = 2;
inline constexpr std::size_t kCameraControlLines = 4;

// Signal codes of the starting routing.
inline constexpr std::int32_t kSignalVcc = 5;
inline constexpr std::int32_t kSignalCam0Exsync = 2000;
inline constexpr std::int32_t kSignalCam0Exsync2 = 2001;
inline constexpr std::int32_t kSignalCam0Flash = 2002;
inline constexpr std::int32_t kSignalCam1Exsync = 2010;
inline constexpr std::int32_t kSignalCam1Exsync2 = 2011;
inline constexpr std::int32_t kSignalCam1Flash = 2012;
inline constexpr std::int32_t kSignalCam0LineStart = 2100;
inline constexpr std::int32_t kPolarityHigh = 1;

// One output of the shared block: its signal source and polarity.
struct RoutedOutput {
    std::int32_t source = 0;
    std::int32_t polarity = 0;

    friend bool operator==(const RoutedOutput&, const RoutedOutput&) = default;
};

// Positions of the 14 outputs in a routing list.
inline constexpr std::size_t kRoutedGpo0 = 0;                                           // 0 to 7
inline constexpr std::size_t kRoutedFrontGpo0 = kRoutedGpo0 + kGpoOutputs;              // 8, 9
inline constexpr std::size_t kRoutedSignalAnalyzer0 = kRoutedFrontGpo0 + kFrontGpoOutputs;  // 10, 11
inline constexpr std::size_t kRoutedCustomSignalEvent0 = kRoutedSignalAnalyzer0 + kSignalAnalyzers;  // 12, 13
inline constexpr std::size_t kRoutedOutputs = kRoutedCustomSignalEvent0 + kCustomSignalEvents;

using RoutingList = std::array<RoutedOutput, kRoutedOutputs>;

// The outputs of the shared trigger and I/O block, one record per applet object: GPO 0 to 7,
// front GPO 0 and 1, signal analyzer 0 and 1, custom signal event 0 and 1. Written by the
// routing setters of both ports after a successful design write (the last writer wins), read by
// the getters of both ports.
struct SharedRoutingRecord {
    RoutingList outputs{};
};

struct DualLinePortValues {
    // Acquisition and camera.
    std::int32_t timeout = 0;
    std::int32_t cameraLinkCamType = 0;
    std::int32_t usedVal = 0;
    std::int32_t cameraLinkCoreReset = 0;
    // Debug interface: the index of the selected debug entry of the design, and its settings.
    std::int32_t debugSource = 0;
    std::int32_t debugInEnable = 0;
    std::string debugFile;
    std::int32_t debugInsert = 0;
    std::uint64_t debugWritePixel = 0;
    std::int32_t debugWriteFlag = 0;
    std::int32_t debugOutEnable = 0;
    std::string debugSaveConfig;
    // Region of interest (Mosaic has no tap geometry, sensor width or vantage point).
    std::int32_t tapGeometry = 0;
    std::int32_t sensorWidth = 0;
    std::int32_t vantagePoint = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t xOffset = 0;
    std::int32_t yOffset = 0;
    // Output format (bit alignment and custom shift: Luma only).
    std::int32_t format = 0;
    std::int32_t bitAlignment = 0;
    std::int32_t customBitShiftRight = 0;
    // Camera simulator: width, line gap and frame gap as requested; what the simulator runs with
    // is kept apart.
    std::int32_t cameraSimulatorEnable = 0;
    std::int32_t cameraSimulatorWidth = 0;
    std::int32_t cameraSimulatorLineGap = 0;
    std::int32_t cameraSimulatorHeight = 0;
    std::int32_t cameraSimulatorFrameGap = 0;
    std::int32_t cameraSimulatorPattern = 0;
    std::int32_t cameraSimulatorPatternOffset = 0;
    std::int32_t cameraSimulatorRoll = 0;
    std::int32_t cameraSimulatorSelectMode = 0;
    double cameraSimulatorPixelFrequency = 0.0;   // MHz
    double cameraSimulatorLineRate = 0.0;         // Hz
    double cameraSimulatorFrameRate = 0.0;        // Hz
    std::int32_t cameraSimulatorTriggerMode = 0;
    // What the simulator runs with: the sizes and gaps as last programmed (rounded to the
    // granularity, ignored gaps as 0), the clock (0: the member's own, filled on first use) and
    // the frame rate the speed gives. Starts as the design metadata step sets it: 1024 x 1024
    // without gaps at 10 frames per second.
    calc::CameraSimulatorTiming cameraSimulatorTiming{1024, 0, 1024, 0, 0.0, 10.0};
    // Image selector.
    std::int32_t imgSelectPeriod = 0;
    std::int32_t imgSelect = 0;
    // White balance and Bayer pattern (colour members).
    double scalingFactorRed = 0.0;
    double scalingFactorBlue = 0.0;
    double scalingFactorGreen = 0.0;
    std::int32_t bayerInit = 0;                   // Mosaic only
    // Lookup table and processing: Luma's one 4096-entry table, or the colour members' three
    // 256-entry tables.
    std::int32_t lutEnable = 0;
    std::int32_t lutType = 0;
    std::array<std::int32_t, kGrayLutEntries> lutGray{};
    std::array<std::int32_t, kColourLutEntries> lutRed{};
    std::array<std::int32_t, kColourLutEntries> lutGreen{};
    std::array<std::int32_t, kColourLutEntries> lutBlue{};
    std::string lutCustomFile;
    std::string lutSaveFile;
    double processingOffset = 0.0;
    double processingGain = 0.0;
    double processingGamma = 0.0;
    std::int32_t processingInvert = 0;
    // Line trigger, exsync, flash and strobe (times in microseconds).
    std::int32_t lineTriggerMode = 0;
    std::int32_t exsyncOn = 0;
    std::int32_t lineTriggerInSrc = 0;
    std::int32_t lineTriggerInPolarity = 0;
    double lineTriggerDebouncing = 0.0;
    std::int32_t lineDownscale = 0;
    std::int32_t lineDownscaleInit = 0;
    // Shaft encoder.
    std::int32_t shaftEncoderOn = 0;
    std::int32_t shaftEncoderMode = 0;
    std::int32_t shaftEncoderInSrc = 0;
    std::int32_t shaftEncoderLeading = 0;
    std::int32_t shaftEncoderCompensationEnable = 0;
    std::uint32_t shaftEncoderCompensationCount = 0;
    double linePeriode = 0.0;
    double lineExposure = 0.0;
    std::int32_t exsyncPolarity = 0;
    double lineTriggerDelay = 0.0;
    // Image trigger.
    std::int32_t imgTriggerMode = 0;
    std::int32_t imgTriggerOn = 0;
    std::int32_t flashOn = 0;
    std::int32_t imgTriggerAsyncHeight = 0;
    std::int32_t imgTriggerInSrc = 0;
    std::int32_t imgTriggerInPolarity = 0;
    std::uint32_t imgTriggerGateDelay = 0;
    double imgTriggerDebouncing = 0.0;
    std::int32_t flashPolarity = 0;
    std::uint32_t strobePulseDelay = 0;
    std::int32_t sendSoftwareTrigger = 0;
    std::int32_t setSoftwareTrigger = 0;
    // Camera control lines CC1 to CC4 of this port's camera.
    std::array<RoutedOutput, kCameraControlLines> cc{};
    // The port's note of the shared outputs, in the order of the routing record.
    RoutingList routing{};
    std::int32_t digioOutput = 0;
    std::int32_t signalAnalyzerClear = 0;
    std::array<std::int32_t, kCameraControlLines> ccSel{};
};

// The values the applet object's constructor gives a port of that member. The ports differ only
// in the source of CC1: each port's camera takes its own exsync.
DualLinePortValues initialPortValues(DualLineApplet applet, std::int32_t port);

// The routing record as the constructor leaves it (the same in all three members).
SharedRoutingRecord initialSharedRouting();

}  // namespace orvo::models::dual_line
