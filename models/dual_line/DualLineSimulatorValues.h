#pragma once
// The camera simulator of a dual-line port: its timing as programmed, the writes of line and
// frame timing, and the rates it runs at. The setters live in DualLineSimulatorValues.cpp; what
// is declared here is for the other readers of the simulator (status getters, dependent limits,
// design metadata, configuration save).
//
//   DualLinePort& p = object.port(1);
//   double hz = computeCameraSimulatorLineRate(p, p.values->cameraSimulatorSelectMode);
//   double mhz = computeCameraSimulatorPixelClock(p, 0);   // from N as the design holds it
//
// Every function throws the int error code: an SDK failure of a design access unchanged, -2075
// for a rate of a mode other than 0, 1 and 2, -6000 for a timing or rate that has no value
// (a sum above 65536, a size or period of 0).

#include <cstdint>

#include "models/common/calc/CameraSimulatorCalc.h"
#include "models/dual_line/DualLineValues.h"

namespace orvo::models::dual_line {

inline constexpr std::int32_t kFgCameraSimulatorEnable = 30099;
inline constexpr std::int32_t kFgCameraSimulatorPassive = 30100;
inline constexpr std::int32_t kFgCameraSimulatorActive = 30101;
inline constexpr std::int32_t kFgCameraSimulatorWidth = 30102;
inline constexpr std::int32_t kFgCameraSimulatorLineGap = 30105;
inline constexpr std::int32_t kFgCameraSimulatorPixelFrequency = 30106;
inline constexpr std::int32_t kFgCameraSimulatorHeight = 200322;
inline constexpr std::int32_t kFgCameraSimulatorFrameGap = 200325;
inline constexpr std::int32_t kFgCameraSimulatorPattern = 200326;
inline constexpr std::int32_t kFgCameraSimulatorRoll = 200327;
inline constexpr std::int32_t kFgCameraSimulatorSelectMode = 200328;
inline constexpr std::int32_t kFgCameraSimulatorLineRate = 200329;
inline constexpr std::int32_t kFgCameraSimulatorFrameRate = 200352;
inline constexpr std::int32_t kFgCameraSimulatorTriggerMode = 200355;
inline constexpr std::int32_t kFgCameraSimulatorPatternOffset = 200356;

// Pixels the simulator produces per 8 ns tick: 3 in the gray member, 1 in the RGB one, 4 in the
// Bayer one.
constexpr std::uint32_t cameraSimulatorGranularity(DualLineApplet applet) {
    return applet == DualLineApplet::kLuma ? 3 : applet == DualLineApplet::kTri ? 1 : 4;
}
// The simulator clock in Hz: 375 MHz in the gray member; in the colour members G x 125 MHz one
// unit in the last place below (calc::simulatorFullClockHz).
double cameraSimulatorClockHz(DualLineApplet applet);

// Width and gap raised to multiples of the granularity, kept as programmed, then written as
// `Size_ImageWidth` = (w + g) / G and `LineGap_Number` = w / G. -6000 when the sum exceeds 65536.
void writeCameraSimulatorLineTiming(DualLinePort& p, std::uint32_t width, std::uint32_t gap);
// Height and gap kept as programmed, then `Size_ImageHeight` = h + g and `FrameGap_Number` = h.
void writeCameraSimulatorFrameTiming(DualLinePort& p, std::uint32_t height, std::uint32_t gap);

// Pixel clock in MHz: the full clock when flag is not 0, otherwise from the active count N read
// from the design.
double computeCameraSimulatorPixelClock(DualLinePort& p, std::int32_t flag);
// Line and frame rate in Hz of rate mode `mode`, with the gaps the stored select mode lets
// count; N or S read from the design where the mode needs them.
double computeCameraSimulatorLineRate(DualLinePort& p, std::int32_t mode);
double computeCameraSimulatorFrameRate(DualLinePort& p, std::int32_t mode);

// The port's simulator as the pure calculations take it; N and S are read from the design only
// when asked for (0 otherwise).
calc::SimulatorState cameraSimulatorState(DualLinePort& p, bool readActiveCount, bool readSequenceLength);

}  // namespace orvo::models::dual_line
