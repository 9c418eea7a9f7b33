#pragma once
// The value blocks of the forms several groups share. A group's per-port value block derives
// from the blocks of the forms it uses, so a shared form reaches its fields whatever the group
// and a row's shadow field may name a field of any of them.
//
//   struct DualAreaValues : CameraValues, RegionValues, FormatValues, SimulatorValues, LutValues, ... {
//       double triggerFramesPerSecond = 0.0;     // what only this group has
//   };

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "models/common/calc/CameraSimulatorCalc.h"
#include "models/common/calc/OutputFormat.h"
#include "models/common/engine/DesignMetadata.h"

namespace orvo::models {

struct CameraValues {
    std::int32_t timeout = 0;
    std::int32_t cameraLinkCamType = 0;
    std::int32_t usedVal = 0;
    std::int32_t cameraLinkCoreReset = 0;
};

struct RegionValues {
    std::int32_t tapGeometry = 0;
    std::int32_t sensorWidth = 0;
    std::int32_t sensorHeight = 0;
    std::int32_t vantagePoint = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t xOffset = 0;
    std::int32_t yOffset = 0;
};

struct FormatValues {
    std::int32_t format = 0;
    std::int32_t bitAlignment = 0;
    std::int32_t customBitShiftRight = 0;
    // The design's output formats, read from its metadata at start-up.
    calc::OutputFormatTable outputFormats{};
};

struct SimulatorValues {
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
    // What was last programmed into the simulator (rounded sizes, clock, frame rate).
    calc::CameraSimulatorTiming cameraSimulatorTiming{};
};

struct ImageSelectValues {
    std::int32_t imgSelectPeriod = 0;
    std::int32_t imgSelect = 0;
};

inline constexpr std::size_t kMaxLutEntries = 4096;

struct LutValues {
    std::int32_t lutType = 0;
    std::int32_t lutEnable = 0;          // the gray table's switch
    std::array<std::int32_t, kMaxLutEntries> lutRed{};
    std::array<std::int32_t, kMaxLutEntries> lutGreen{};
    std::array<std::int32_t, kMaxLutEntries> lutBlue{};
    std::array<std::int32_t, kMaxLutEntries> lutGray{};
    std::string lutCustomFile;
    std::string lutSaveFile;
    double processingOffset = 0.0;
    double processingGain = 0.0;
    double processingGamma = 0.0;
    std::int32_t processingInvert = 0;
};

struct ColourValues {
    std::int32_t bayerInit = 0;
    double scalingFactorGreen = 0.0;
    double scalingFactorRed = 0.0;
    double scalingFactorBlue = 0.0;
    // The pattern last handed to the Bayer phase (not the FG_BAYERINIT shadow value).
    std::uint32_t bayerStartPattern = 0;
};

struct DebugValues {
    std::int32_t debugSource = 0;
    std::int32_t debugInEnable = 0;
    std::string debugFile;
    std::int32_t debugInsert = 0;
    std::uint64_t debugWritePixel = 0;
    std::int32_t debugWriteFlag = 0;
    std::int32_t debugOutEnable = 0;
    std::string debugSaveConfig;
    // The debug points of this port's process, filled from the design's metadata at start-up.
    DebugEntryTable debugEntries{};
};

}  // namespace orvo::models
