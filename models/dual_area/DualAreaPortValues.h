#pragma once
// The shadow values of one camera port of a dual-area applet: every FG parameter of that port in
// the width the parameter has, its texts and its lookup tables. The applet object keeps one block
// per port; the setters change them, the getters read them, configuration files save and load
// them, and the defaults overwrite most of them at start-up.
//
//   DualAreaPortValues port = initialPortValues(DualAreaApplet::kLuma);   // constructor values
//   port.width = 2048;
//
// One record serves the three members of the group: fields a member does not have keep their
// starting value and are never read there (Luma has no colour tables and no Bayer pattern, Tri
// no bit alignment); lutSize says how many entries of the tables the member uses.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "models/common/calc/CameraSimulatorCalc.h"
#include "models/dual_area/DualAreaApplet.h"
#include "models/dual_area/DualAreaDebugEntry.h"

namespace orvo::models::dual_area {

inline constexpr std::size_t kMaxLutEntries = 4096;
inline constexpr std::size_t kPulseFormGenerators = 4;
inline constexpr std::size_t kTriggerCcSelects = 4;
inline constexpr std::size_t kTriggerOutGpos = 8;
inline constexpr std::size_t kTriggerOutFrontGpos = 2;

struct DualAreaPortValues {
    // Camera Link and debug interface.
    std::int32_t timeout = 0;
    std::int32_t cameraLinkCamType = 0;
    std::int32_t usedVal = 0;
    std::int32_t cameraLinkCoreReset = 0;
    std::int32_t debugSource = 0;
    std::int32_t debugInEnable = 0;
    std::string debugFile;
    std::int32_t debugInsert = 0;
    std::int64_t debugWritePixel = 0;
    std::int32_t debugWriteFlag = 0;
    std::int32_t debugOutEnable = 0;
    std::string debugSaveConfig;
    // The debug points of this port's process, filled from the design's metadata at start-up.
    DebugEntryTable debugEntries{};
    // Tap geometry and region of interest.
    std::int32_t tapGeometry = 0;
    std::int32_t sensorWidth = 0;
    std::int32_t sensorHeight = 0;
    std::int32_t vantagePoint = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t xOffset = 0;
    std::int32_t yOffset = 0;
    // Output format.
    std::int32_t format = 0;
    std::int32_t bitAlignment = 0;
    std::int32_t customBitShiftRight = 0;
    // Camera simulator.
    std::int32_t cameraSimulatorEnable = 0;
    std::int32_t cameraSimulatorWidth = 0;
    std::int32_t cameraSimulatorLineGap = 0;
    std::int32_t cameraSimulatorHeight = 0;
    std::int32_t cameraSimulatorFrameGap = 0;
    std::int32_t cameraSimulatorPattern = 0;
    std::int32_t cameraSimulatorPatternOffset = 0;
    std::int32_t cameraSimulatorRoll = 0;
    std::int32_t cameraSimulatorSelectMode = 0;
    double cameraSimulatorPixelFrequency = 0.0;
    double cameraSimulatorLineRate = 0.0;
    double cameraSimulatorFrameRate = 0.0;
    std::int32_t cameraSimulatorTriggerMode = 0;
    // What was last programmed into the simulator (rounded sizes, clock, frame rate).
    calc::CameraSimulatorTiming cameraSimulatorTiming{};
    // Image selector.
    std::int32_t imgSelectPeriod = 0;
    std::int32_t imgSelect = 0;
    // Lookup table and processing.
    std::int32_t lutType = 0;
    std::int32_t lutEnable = 0;          // Luma only
    std::size_t lutSize = 0;             // entries of each table this member uses
    std::array<std::int32_t, kMaxLutEntries> lutRed{};
    std::array<std::int32_t, kMaxLutEntries> lutGreen{};
    std::array<std::int32_t, kMaxLutEntries> lutBlue{};
    std::array<std::int32_t, kMaxLutEntries> lutGray{};  // Luma's single table
    std::string lutCustomFile;
    std::string lutSaveFile;
    double processingOffset = 0.0;
    double processingGain = 0.0;
    double processingGamma = 0.0;
    std::int32_t processingInvert = 0;
    // Bayer pattern and white balance.
    std::int32_t bayerInit = 0;
    double scalingFactorGreen = 0.0;
    double scalingFactorRed = 0.0;
    double scalingFactorBlue = 0.0;
    // Area trigger.
    std::int32_t areaTriggerMode = 0;
    std::int32_t triggerState = 0;
    double triggerFramesPerSecond = 0.0;
    std::int32_t triggerExceededPeriodLimitsClear = 0;
    double triggerInDebounce = 0.0;
    std::int32_t triggerInSrc = 0;
    std::int32_t triggerInPolarity = 0;
    std::int32_t triggerInDownscale = 0;
    std::int32_t triggerInDownscalePhase = 0;
    std::uint32_t sendSoftwareTrigger = 0;
    std::int32_t triggerInStatsSource = 0;
    std::int32_t triggerInStatsPolarity = 0;
    std::int32_t triggerInStatsPulseCountClear = 0;
    std::int32_t triggerInStatsMinMaxFrequencyClear = 0;
    std::int32_t triggerMultiplyPulses = 0;
    std::int32_t triggerQueueMode = 0;
    std::int32_t triggerQueueFillLevelEventOnThreshold = 0;
    std::int32_t triggerQueueFillLevelEventOffThreshold = 0;
    std::array<std::int32_t, kPulseFormGenerators> pulseFormGenDownscale{};
    std::array<std::int32_t, kPulseFormGenerators> pulseFormGenDownscalePhase{};
    std::array<double, kPulseFormGenerators> pulseFormGenDelay{};
    std::array<double, kPulseFormGenerators> pulseFormGenWidth{};
    std::array<std::int32_t, kTriggerCcSelects> triggerCcSelect{};
    std::array<std::int32_t, kTriggerOutGpos> triggerOutSelectGpo{};
    std::array<std::int32_t, kTriggerOutFrontGpos> triggerOutSelectFrontGpo{};
    std::int32_t triggerOutStatsSource = 0;
    std::int32_t triggerOutStatsPulseCountClear = 0;
    std::int32_t missingCameraFrameResponseClear = 0;
    std::int32_t triggerOutputEventSelect = 0;
};

// The values the applet object's constructor gives each port of that member.
DualAreaPortValues initialPortValues(DualAreaApplet applet);

}  // namespace orvo::models::dual_area
