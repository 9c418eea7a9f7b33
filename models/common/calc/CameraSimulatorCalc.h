#pragma once

#include <array>
#include <cstdint>

#include "models/common/calc/CommonEnumRows.h"
#include "models/common/calc/EnumRow.h"

namespace orvo::calc {

// The camera simulator produces `granularity` (G) pixels per 8 ns tick; its speed is set by a
// sequence of S ticks of which N are active, repeated. In pixel-frequency mode S is 2000; in
// line- and frame-rate modes N is 1 and S is the line period.

inline constexpr std::uint32_t kSimulatorMaxLineOrFrame = 65536;  // width + gap, height + gap
inline constexpr std::uint32_t kSimulatorSequenceLength = 2000;
inline constexpr double kSimulatorMaxPixelFrequencyMHz = 4000.0;
inline constexpr double kSimulatorMinRate = 0.1;

inline constexpr std::uint32_t kSelectPixelFrequency = 0;
inline constexpr std::uint32_t kSelectLineRate = 1;
inline constexpr std::uint32_t kSelectFrameRate = 2;

// The full pixel clock G * 125 MHz, one unit in the last place below: what the simulator reports
// as its clock and the maximum of its pixel frequency.
[[nodiscard]] double simulatorFullClockHz(std::uint32_t granularity);
[[nodiscard]] double simulatorFullClockMHz(std::uint32_t granularity);

// What was last programmed into a port's simulator.
struct CameraSimulatorTiming {
    std::uint32_t width;     // a multiple of G
    std::uint32_t lineGap;   // a multiple of G
    std::uint32_t height;
    std::uint32_t frameGap;
    double clockHz;          // simulatorFullClockHz(G)
    double frameRate;        // the frame rate after the last change of the speed
};

// The port's simulator as the rate and limit calculations need it: its constants, the programmed
// timing, the stored select mode and height, and N and S as the design holds them. Only the
// calculations that use N or S look at them (pixel clock of mode 0: N; rates of modes 1 and 2: S).
struct SimulatorState {
    std::uint32_t granularity;
    CameraSimulatorTiming timing;
    std::uint32_t selectMode;
    std::uint32_t height;  // the stored FG_CAMERASIMULATOR_HEIGHT
    std::uint32_t activeCount;     // N
    std::uint32_t sequenceLength;  // S
};

// ---- Design values ----------------------------------------------------------------------------

// Width and line gap, each raised to a multiple of G, and the design values they give.
struct SimulatorLineTiming {
    std::uint32_t width;
    std::uint32_t lineGap;
    std::uint32_t sizeImageWidth;  // (width + gap) / G
    std::uint32_t lineGapNumber;   // width / G
};
// kErrOutOfRange for a width of 0 and when the rounded width and gap exceed 65536 together.
[[nodiscard]] int computeLineTiming(std::uint32_t granularity, std::uint32_t width,
                                    std::uint32_t gap, SimulatorLineTiming& out);

struct SimulatorFrameTiming {
    std::uint32_t height;
    std::uint32_t frameGap;
    std::uint32_t sizeImageHeight;  // height + gap
    std::uint32_t frameGapNumber;   // height
};
// kErrOutOfRange for a height of 0 and when height and gap exceed 65536 together.
[[nodiscard]] int computeFrameTiming(std::uint32_t height, std::uint32_t gap,
                                     SimulatorFrameTiming& out);

// Pixel-frequency mode: N = round(f * 1e6 * 2000 * 8 ns / G) active ticks out of 2000, and the
// repeat divisor 2000 / N. kErrOutOfRange outside 0 .. 4000 MHz (NaN included) and for a
// frequency that rounds to no active tick at all (there is no divisor for it).
struct SimulatorPixelFrequency {
    std::uint32_t activeCount;
    std::uint32_t repeatDivisor;
    std::uint32_t sequenceLength;
};
[[nodiscard]] int computePixelFrequency(std::uint32_t granularity, double frequencyMHz,
                                        SimulatorPixelFrequency& out);

// Line-rate mode: the line period round(1 / (r * 8 ns)) in ticks. kErrOutOfRange below 0.1 Hz or
// above clock / (programmed width + G).
[[nodiscard]] int computeLinePeriod(const SimulatorState& s, double lineRate,
                                    std::uint32_t& periodTicks);

// Frame-rate mode: the line period round(1 / (r * 8 ns) / H) in ticks. kErrOutOfRange below
// 0.1 Hz, above clock / ((programmed width + G) * H), or for a height of 0.
[[nodiscard]] int computeFramePeriod(const SimulatorState& s, double frameRate,
                                     std::uint32_t& periodTicks);

// ---- Rates ------------------------------------------------------------------------------------

// Pixel clock in MHz: the full clock when `full`, else N * G / 2000 / 8 ns.
[[nodiscard]] double simulatorPixelClockMHz(const SimulatorState& s, bool full);

// Line and frame rate in Hz of rate mode `mode` (0 pixel frequency, 1 line rate, 2 frame rate),
// with the gaps the stored select mode lets count. kErrNotMapped for another mode,
// kErrOutOfRange when a period or size is 0 and no rate follows from it.
[[nodiscard]] int simulatorLineRate(const SimulatorState& s, std::uint32_t mode, double& rate);
[[nodiscard]] int simulatorFrameRate(const SimulatorState& s, std::uint32_t mode, double& rate);

// ---- Limits -----------------------------------------------------------------------------------

// The largest value each size setter accepts in the stored select mode, in full precision (may
// be negative: then nothing is accepted). Modes 1 and 2 derive them from the current rates
// (simulatorLineRate(1), simulatorFrameRate(2)), whose failures are returned.
[[nodiscard]] int simulatorWidthLimit(const SimulatorState& s, std::int64_t& limit);
[[nodiscard]] int simulatorLineGapLimit(const SimulatorState& s, std::int64_t& limit);
[[nodiscard]] int simulatorHeightLimit(const SimulatorState& s, std::int64_t& limit);
[[nodiscard]] std::int64_t simulatorFrameGapLimit(const SimulatorState& s);

// The value checks of the size setters: 0 is refused for width and height, then the limit.
[[nodiscard]] int checkSimulatorWidth(const SimulatorState& s, std::uint32_t width);
[[nodiscard]] int checkSimulatorLineGap(const SimulatorState& s, std::uint32_t gap);
[[nodiscard]] int checkSimulatorHeight(const SimulatorState& s, std::uint32_t height);
[[nodiscard]] int checkSimulatorFrameGap(const SimulatorState& s, std::uint32_t gap);

// Largest line and frame rate of the programmed width (and stored height), never below the
// smallest normal double.
[[nodiscard]] double simulatorLineRateMaximum(const SimulatorState& s);
[[nodiscard]] double simulatorFrameRateMaximum(const SimulatorState& s);

// ---- Enumerations and their design values ----------------------------------------------------

inline constexpr std::array<EnumRow, 2> kSimulatorEnableRows{{
    {"Camera", 0, "FG_CAMPORT"},
    {"Simulator", 1, "FG_CAMERASIMULATOR"},
}};
inline constexpr std::array<EnumRow, 3> kSimulatorPatternRows{{
    {"Horizontal", 1, "FG_HORIZONTAL"},
    {"Vertical", 2, "FG_VERTICAL"},
    {"Diagonal", 3, "FG_DIAGONAL"},
}};
// The roll switch offers the shared On/Off list.
inline constexpr const std::array<EnumRow, 2>& kSimulatorRollRows = kOnOffRows;
inline constexpr std::array<EnumRow, 3> kSimulatorSelectModeRows{{
    {"Pixel Frequency", 0, "FG_PIXEL_FREQUENCY"},
    {"Line Rate", 1, "FG_LINERATE"},
    {"Frame Rate", 2, "FG_FRAMERATE"},
}};
inline constexpr std::array<EnumRow, 3> kSimulatorTriggerModeRows{{
    {"Free Run", 0, "SIMULATION_FREE_RUN"},
    {"Rising Edge Triggers Line", 8, "RISING_EDGE_TRIGGERS_LINE"},
    {"Rising Edge Triggers Frame", 9, "RISING_EDGE_TRIGGERS_FRAME"},
}};

// Pattern → `CameraSimulator_EnableX_Enable_Value`, `CameraSimulator_Y_Divisor`.
struct SimulatorPatternWrite {
    std::int32_t pattern;
    std::uint32_t enableX;
    std::uint32_t yDivisor;
};
inline constexpr std::array<SimulatorPatternWrite, 3> kSimulatorPatternWrites{{
    {1, 1, 1},    // horizontal
    {2, 0, 256},  // vertical
    {3, 1, 256},  // diagonal
}};

// Roll → `CameraSimulator_Frame_Divisor`.
constexpr std::uint32_t simulatorFrameDivisor(std::int32_t roll) { return roll == 1 ? 256 : 1; }

// Trigger mode → `CameraSimulator_TriggerValve_FreeRun_Select`, `..._TriggerValve_Mode`.
struct SimulatorTriggerWrite {
    std::int32_t triggerMode;
    std::uint32_t freeRunSelect;
    std::uint32_t valveMode;
};
inline constexpr std::array<SimulatorTriggerWrite, 3> kSimulatorTriggerWrites{{
    {0, 1, 2},  // free run
    {8, 0, 1},  // a line per rising edge
    {9, 0, 2},  // a frame per rising edge
}};

// Access flags (7 read and write, 1 read only) of the speed and gap parameters per select mode:
// only the speed of the mode and the gaps that count in it are writable.
struct SimulatorAccessFlags {
    std::int32_t pixelFrequency;
    std::int32_t lineRate;
    std::int32_t frameRate;
    std::int32_t lineGap;
    std::int32_t frameGap;
};
inline constexpr std::array<SimulatorAccessFlags, 3> kSimulatorAccessFlags{{
    {7, 1, 1, 7, 7},
    {1, 7, 1, 1, 7},
    {1, 1, 7, 1, 1},
}};

}  // namespace orvo::calc
