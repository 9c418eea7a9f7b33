#pragma once
// Trigger inputs, outputs and statistics of the dual-area trigger block: the value tables of
// their FG parameters and the translation of an output source into the design's select and
// invert values. The setters live in DualAreaTriggerIoValues.cpp.
//
// Output sources name either a port's own pulse-form generators (PULSEGEN0..3, NOT_PULSEGEN0..3:
// relative codes 0-3 and 6-9, meaning the generators of the port that sets them) or fixed signals
// (absolute codes: camera A's and camera B's generators, the inputs, the front inputs, VCC, GND).
//
//   std::int32_t absolute = mapTriggerSourceToInternal(1, 6);    // NOT_PULSEGEN0 on port 1: 64
//   std::uint32_t select = mapTriggerSourceToSelect(1, absolute); // camera B generator 0: 4
//   std::uint32_t invert = mapTriggerSourceToInvert(absolute);    // 1

#include <array>
#include <cstdint>

#include "models/common/calc/EnumRow.h"

namespace orvo::models::dual_area {

inline constexpr std::int32_t kFgTriggerInSrc = 8110;
inline constexpr std::int32_t kFgTriggerInPolarity = 8116;
inline constexpr std::int32_t kFgTriggerOutSelectGpo0 = 200384;        // to 200391
inline constexpr std::int32_t kFgTriggerOutSelectFrontGpo0 = 200392;   // and 200393
inline constexpr std::int32_t kFgTriggerInStatsSource = 200398;
inline constexpr std::int32_t kFgTriggerInStatsPolarity = 200399;
inline constexpr std::int32_t kFgTriggerInDebounce = 300204;
inline constexpr std::int32_t kFgTriggerInDownscale = 300205;
inline constexpr std::int32_t kFgTriggerInDownscalePhase = 300206;
inline constexpr std::int32_t kFgTriggerInStatsPulseCountClear = 300208;
inline constexpr std::int32_t kFgTriggerInStatsMinMaxFrequencyClear = 300212;
inline constexpr std::int32_t kFgTriggerMultiplyPulses = 300213;
inline constexpr std::int32_t kFgTriggerOutStatsSource = 300236;
inline constexpr std::int32_t kFgTriggerOutStatsPulseCountClear = 300238;
inline constexpr std::int32_t kFgTriggerOutputEventSelect = 300242;
inline constexpr std::int32_t kFgMissingCameraFrameResponseClear = 300249;
inline constexpr std::int32_t kFgTriggerCcSelect0 = 300250;            // to 300253

// ---- Value tables (stored order is search order and info-tree order) -------------------------

inline constexpr std::array<calc::EnumRow, 12> kTriggerInputSourceRows{{
    {"GPI Trigger Source 0", 0, "TRGINSRC_GPI_0"},
    {"GPI Trigger Source 1", 1, "TRGINSRC_GPI_1"},
    {"GPI Trigger Source 2", 2, "TRGINSRC_GPI_2"},
    {"GPI Trigger Source 3", 3, "TRGINSRC_GPI_3"},
    {"GPI Trigger Source 4 (not available on Ferrolink)", 4, "TRGINSRC_GPI_4"},
    {"GPI Trigger Source 5 (not available on Ferrolink)", 5, "TRGINSRC_GPI_5"},
    {"GPI Trigger Source 6 (not available on Ferrolink)", 6, "TRGINSRC_GPI_6"},
    {"GPI Trigger Source 7 (not available on Ferrolink)", 7, "TRGINSRC_GPI_7"},
    {"Front GPI Trigger Source 0", 16, "TRGINSRC_FRONT_GPI_0"},
    {"Front GPI Trigger Source 1", 17, "TRGINSRC_FRONT_GPI_1"},
    {"Front GPI Trigger Source 2", 18, "TRGINSRC_FRONT_GPI_2"},
    {"Front GPI Trigger Source 3", 19, "TRGINSRC_FRONT_GPI_3"},
}};

inline constexpr std::array<calc::EnumRow, 2> kTriggerPolarityRows{{
    {"Low Active", 1, "LOW_ACTIVE"},
    {"High Active", 0, "HIGH_ACTIVE"},
}};

inline constexpr std::array<calc::EnumRow, 4> kPulseGeneratorRows{{
    {"Pulse Generator 0", 0, "PULSEGEN0"},
    {"Pulse Generator 1", 1, "PULSEGEN1"},
    {"Pulse Generator 2", 2, "PULSEGEN2"},
    {"Pulse Generator 3", 3, "PULSEGEN3"},
}};

inline constexpr std::array<calc::EnumRow, 50> kTriggerOutputSourceRows{{
    {"Vcc", 5, "VCC"},
    {"Gnd", 4, "GND"},
    {"Cam A Pulse Generator 0", 50, "CAM_A_PULSEGEN0"},
    {"Cam A Pulse Generator 1", 51, "CAM_A_PULSEGEN1"},
    {"Cam A Pulse Generator 2", 52, "CAM_A_PULSEGEN2"},
    {"Cam A Pulse Generator 3", 53, "CAM_A_PULSEGEN3"},
    {"Not Cam A Pulse Generator 0", 60, "CAM_A_NOT_PULSEGEN0"},
    {"Not Cam A Pulse Generator 1", 61, "CAM_A_NOT_PULSEGEN1"},
    {"Not Cam A Pulse Generator 2", 62, "CAM_A_NOT_PULSEGEN2"},
    {"Not Cam A Pulse Generator 3", 63, "CAM_A_NOT_PULSEGEN3"},
    {"Cam B Pulse Generator 0", 54, "CAM_B_PULSEGEN0"},
    {"Cam B Pulse Generator 1", 55, "CAM_B_PULSEGEN1"},
    {"Cam B Pulse Generator 2", 56, "CAM_B_PULSEGEN2"},
    {"Cam B Pulse Generator 3", 57, "CAM_B_PULSEGEN3"},
    {"Not Cam B Pulse Generator 0", 64, "CAM_B_NOT_PULSEGEN0"},
    {"Not Cam B Pulse Generator 1", 65, "CAM_B_NOT_PULSEGEN1"},
    {"Not Cam B Pulse Generator 2", 66, "CAM_B_NOT_PULSEGEN2"},
    {"Not Cam B Pulse Generator 3", 67, "CAM_B_NOT_PULSEGEN3"},
    {"Bypass GPI 0", 10, "BYPASS_GPI_0"},
    {"Not Bypass GPI 0", 20, "NOT_BYPASS_GPI_0"},
    {"Bypass GPI 1", 11, "BYPASS_GPI_1"},
    {"Not Bypass GPI 1", 21, "NOT_BYPASS_GPI_1"},
    {"Bypass GPI 2", 12, "BYPASS_GPI_2"},
    {"Not Bypass GPI 2", 22, "NOT_BYPASS_GPI_2"},
    {"Bypass GPI 3", 13, "BYPASS_GPI_3"},
    {"Not Bypass GPI 3", 23, "NOT_BYPASS_GPI_3"},
    {"Bypass GPI 4 (not available on Ferrolink)", 14, "BYPASS_GPI_4"},
    {"Not Bypass GPI 4 (not available on Ferrolink)", 24, "NOT_BYPASS_GPI_4"},
    {"Bypass GPI 5 (not available on Ferrolink)", 15, "BYPASS_GPI_5"},
    {"Not Bypass GPI 5 (not available on Ferrolink)", 25, "NOT_BYPASS_GPI_5"},
    {"Bypass GPI 6 (not available on Ferrolink)", 16, "BYPASS_GPI_6"},
    {"Not Bypass GPI 6 (not available on Ferrolink)", 26, "NOT_BYPASS_GPI_6"},
    {"Bypass GPI 7 (not available on Ferrolink)", 17, "BYPASS_GPI_7"},
    {"Not Bypass GPI 7 (not available on Ferrolink)", 27, "NOT_BYPASS_GPI_7"},
    {"Bypass Front-GPI 0", 30, "BYPASS_FRONT_GPI_0"},
    {"Not Bypass Front-GPI 0", 40, "NOT_BYPASS_FRONT_GPI_0"},
    {"Bypass Front-GPI 1", 31, "BYPASS_FRONT_GPI_1"},
    {"Not Bypass Front-GPI 1", 41, "NOT_BYPASS_FRONT_GPI_1"},
    {"Bypass Front-GPI 2", 32, "BYPASS_FRONT_GPI_2"},
    {"Not Bypass Front-GPI 2", 42, "NOT_BYPASS_FRONT_GPI_2"},
    {"Bypass Front-GPI 3", 33, "BYPASS_FRONT_GPI_3"},
    {"Not Bypass Front-GPI 3", 43, "NOT_BYPASS_FRONT_GPI_3"},
    {"Pulse Generator 0", 0, "PULSEGEN0"},
    {"Pulse Generator 1", 1, "PULSEGEN1"},
    {"Pulse Generator 2", 2, "PULSEGEN2"},
    {"Pulse Generator 3", 3, "PULSEGEN3"},
    {"Not Pulse Generator 0", 6, "NOT_PULSEGEN0"},
    {"Not Pulse Generator 1", 7, "NOT_PULSEGEN1"},
    {"Not Pulse Generator 2", 8, "NOT_PULSEGEN2"},
    {"Not Pulse Generator 3", 9, "NOT_PULSEGEN3"},
}};

// ---- Source codes ------------------------------------------------------------------------------

constexpr bool inCodeRange(std::int32_t code, std::int32_t first, std::int32_t last) {
    return code >= first && code <= last;
}

// The absolute code of an output source: the relative generator codes become camera A's (port 0)
// or camera B's (port 1) generators; every other code is absolute already.
constexpr std::int32_t mapTriggerSourceToInternal(std::int32_t port, std::int32_t code) {
    const std::int32_t cameraB = port == 1 ? 4 : 0;
    if (inCodeRange(code, 0, 3)) return 50 + cameraB + code;
    if (inCodeRange(code, 6, 9)) return 60 + cameraB + code - 6;
    return code;
}

// The design's select value of a source: 0-3 camera A's generators, 4-7 camera B's, 8-15 the
// inputs, 16-19 the front inputs, 20 the constant level. Unknown codes select 0.
constexpr std::uint32_t mapTriggerSourceToSelect(std::int32_t port, std::int32_t code) {
    const std::int32_t cameraB = port == 1 ? 4 : 0;
    if (inCodeRange(code, 50, 53)) return static_cast<std::uint32_t>(code - 50);
    if (inCodeRange(code, 60, 63)) return static_cast<std::uint32_t>(code - 60);
    if (inCodeRange(code, 54, 57)) return static_cast<std::uint32_t>(code - 50);
    if (inCodeRange(code, 64, 67)) return static_cast<std::uint32_t>(code - 60);
    if (inCodeRange(code, 10, 17)) return static_cast<std::uint32_t>(code - 2);
    if (inCodeRange(code, 20, 27)) return static_cast<std::uint32_t>(code - 12);
    if (inCodeRange(code, 30, 33)) return static_cast<std::uint32_t>(code - 14);
    if (inCodeRange(code, 40, 43)) return static_cast<std::uint32_t>(code - 24);
    if (code == 4 || code == 5) return 20;
    if (inCodeRange(code, 0, 3)) return static_cast<std::uint32_t>(code + cameraB);
    if (inCodeRange(code, 6, 9)) return static_cast<std::uint32_t>(code - 6 + cameraB);
    return 0;
}

// The design's invert flag of a source: the "Not" sources and VCC (the constant low level
// inverted).
constexpr std::uint32_t mapTriggerSourceToInvert(std::int32_t code) {
    return inCodeRange(code, 5, 9) || inCodeRange(code, 20, 27) || inCodeRange(code, 40, 43) ||
                   inCodeRange(code, 60, 67)
               ? 1
               : 0;
}

}  // namespace orvo::models::dual_area
