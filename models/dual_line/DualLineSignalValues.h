#pragma once
// Signal sources of the dual-line applets and their design codes. The outputs of the board (the
// camera-control lines of each camera, the GPOs, the front GPOs, the signal analyzers and the
// custom signal events) each take a design select code and an invert flag; the FG parameters
// name the signal by an FG signal-source code with a separate polarity, and the camera-control
// lines also by one legacy code (FG_CCSEL0 to FG_CCSEL3).
//
//   std::int32_t select = 0, invert = 0;
//   mapSignalSourceToSelect(1001, kPolarityLow, select, invert);        // GPI 0 inverted: 21, 1
//   std::int32_t source = 0, polarity = 0;
//   mapLegacyCcSelToSignalSource(1, 0, source, polarity);               // CC_EXSYNC on port 1
//   std::int32_t legacy = 0;
//   mapSignalSourceToLegacyCcSel(0, 2010, kPolarityHigh, legacy);       // -1: the other camera
//
// The conversions are pure: no state, no applet field. The tables are the same in all three
// members; the setters accept exactly the values of their table, searched in the order listed.

#include <array>
#include <cstdint>

#include "models/common/calc/EnumRow.h"

namespace orvo::models::dual_line {

inline constexpr std::int32_t kSignalGnd = 4;
inline constexpr std::int32_t kPolarityLow = 0;
// kSignalVcc and kPolarityHigh: DualLinePortValues.h.

// Error of a source or legacy code without a design code.
inline constexpr std::int32_t kErrNoSignalCode = -2031;
// The legacy code that names no signal the legacy form can express.
inline constexpr std::int32_t kLegacyOther = -1;

// Every signal source (32 rows): what the signal analyzers and custom signal events accept.
inline constexpr std::array<calc::EnumRow, 32> kExtendedSignalSourceRows{{
    {"Gnd", 4, "GND"},
    {"Vcc", 5, "VCC"},
    {"Cam0 Exsync", 2000, "FG_SIGNAL_CAM0_EXSYNC"},
    {"Cam0 Exsync2", 2001, "FG_SIGNAL_CAM0_EXSYNC2"},
    {"Cam0 Flash", 2002, "FG_SIGNAL_CAM0_FLASH"},
    {"Cam0 LVAL", 2007, "FG_SIGNAL_CAM0_LVAL"},
    {"Cam0 FVAL", 2008, "FG_SIGNAL_CAM0_FVAL"},
    {"Cam0 Line Transfer Start", 2100, "FG_SIGNAL_CAM0_LINE_START"},
    {"Cam0 Line Transfer End", 2101, "FG_SIGNAL_CAM0_LINE_END"},
    {"Cam0 Frame Transfer Start", 2102, "FG_SIGNAL_CAM0_FRAME_START"},
    {"Cam0 Frame Transfer End", 2103, "FG_SIGNAL_CAM0_FRAME_END"},
    {"Cam1 Exsync", 2010, "FG_SIGNAL_CAM1_EXSYNC"},
    {"Cam1 Exsync2", 2011, "FG_SIGNAL_CAM1_EXSYNC2"},
    {"Cam1 Flash", 2012, "FG_SIGNAL_CAM1_FLASH"},
    {"Cam1 LVAL", 2017, "FG_SIGNAL_CAM1_LVAL"},
    {"Cam1 FVAL", 2018, "FG_SIGNAL_CAM1_FVAL"},
    {"Cam1 Line Transfer Start", 2110, "FG_SIGNAL_CAM1_LINE_START"},
    {"Cam1 Line Transfer End", 2111, "FG_SIGNAL_CAM1_LINE_END"},
    {"Cam1 Frame Transfer Start", 2112, "FG_SIGNAL_CAM1_FRAME_START"},
    {"Cam1 Frame Transfer End", 2113, "FG_SIGNAL_CAM1_FRAME_END"},
    {"GPI 0", 1001, "FG_SIGNAL_GPI_0"},
    {"GPI 1", 1011, "FG_SIGNAL_GPI_1"},
    {"GPI 2", 1021, "FG_SIGNAL_GPI_2"},
    {"GPI 3", 1031, "FG_SIGNAL_GPI_3"},
    {"GPI 4", 1041, "FG_SIGNAL_GPI_4"},
    {"GPI 5", 1051, "FG_SIGNAL_GPI_5"},
    {"GPI 6", 1061, "FG_SIGNAL_GPI_6"},
    {"GPI 7", 1071, "FG_SIGNAL_GPI_7"},
    {"Front GPI 0", 1081, "FG_SIGNAL_FRONT_GPI_0"},
    {"Front GPI 1", 1091, "FG_SIGNAL_FRONT_GPI_1"},
    {"Front GPI 2", 1101, "FG_SIGNAL_FRONT_GPI_2"},
    {"Front GPI 3", 1111, "FG_SIGNAL_FRONT_GPI_3"},
}};

// The sources of the camera-control lines and the GPOs (24 rows): the list above without the
// transfer start and end signals, in the same order.
inline constexpr std::array<calc::EnumRow, 24> kOutputSignalSourceRows{{
    {"Gnd", 4, "GND"},
    {"Vcc", 5, "VCC"},
    {"Cam0 Exsync", 2000, "FG_SIGNAL_CAM0_EXSYNC"},
    {"Cam0 Exsync2", 2001, "FG_SIGNAL_CAM0_EXSYNC2"},
    {"Cam0 Flash", 2002, "FG_SIGNAL_CAM0_FLASH"},
    {"Cam0 LVAL", 2007, "FG_SIGNAL_CAM0_LVAL"},
    {"Cam0 FVAL", 2008, "FG_SIGNAL_CAM0_FVAL"},
    {"Cam1 Exsync", 2010, "FG_SIGNAL_CAM1_EXSYNC"},
    {"Cam1 Exsync2", 2011, "FG_SIGNAL_CAM1_EXSYNC2"},
    {"Cam1 Flash", 2012, "FG_SIGNAL_CAM1_FLASH"},
    {"Cam1 LVAL", 2017, "FG_SIGNAL_CAM1_LVAL"},
    {"Cam1 FVAL", 2018, "FG_SIGNAL_CAM1_FVAL"},
    {"GPI 0", 1001, "FG_SIGNAL_GPI_0"},
    {"GPI 1", 1011, "FG_SIGNAL_GPI_1"},
    {"GPI 2", 1021, "FG_SIGNAL_GPI_2"},
    {"GPI 3", 1031, "FG_SIGNAL_GPI_3"},
    {"GPI 4", 1041, "FG_SIGNAL_GPI_4"},
    {"GPI 5", 1051, "FG_SIGNAL_GPI_5"},
    {"GPI 6", 1061, "FG_SIGNAL_GPI_6"},
    {"GPI 7", 1071, "FG_SIGNAL_GPI_7"},
    {"Front GPI 0", 1081, "FG_SIGNAL_FRONT_GPI_0"},
    {"Front GPI 1", 1091, "FG_SIGNAL_FRONT_GPI_1"},
    {"Front GPI 2", 1101, "FG_SIGNAL_FRONT_GPI_2"},
    {"Front GPI 3", 1111, "FG_SIGNAL_FRONT_GPI_3"},
}};

inline constexpr std::array<calc::EnumRow, 2> kPolarityRows{{
    {"Low Active", 0, "FG_LOW"},
    {"High Active", 1, "FG_HIGH"},
}};

// The legacy camera-control codes (33 rows), plain code before its inverted twin. 3 is none.
inline constexpr std::array<calc::EnumRow, 33> kLegacyCcSelectRows{{
    {"Exsync", 0, "CC_EXSYNC"},
    {"!Exsync", 6, "CC_NOT_EXSYNC"},
    {"Prescaler", 1, "CC_PRESCALER"},
    {"!Prescaler", 7, "CC_NOT_PRESCALER"},
    {"Flash", 2, "CC_STROBEPULSE"},
    {"!Flash", 8, "CC_NOT_STROBEPULSE"},
    {"Gnd", 4, "CC_GND"},
    {"Vcc", 5, "CC_VCC"},
    {"Input 0", 1001, "CC_GPI_0"},
    {"Not Input 0", 1000, "CC_NOT_GPI_0"},
    {"Input 1", 1011, "CC_GPI_1"},
    {"Not Input 1", 1010, "CC_NOT_GPI_1"},
    {"Input 2", 1021, "CC_GPI_2"},
    {"Not Input 2", 1020, "CC_NOT_GPI_2"},
    {"Input 3", 1031, "CC_GPI_3"},
    {"Not Input 3", 1030, "CC_NOT_GPI_3"},
    {"Input 4", 1041, "CC_GPI_4"},
    {"Not Input 4", 1040, "CC_NOT_GPI_4"},
    {"Input 5", 1051, "CC_GPI_5"},
    {"Not Input 5", 1050, "CC_NOT_GPI_5"},
    {"Input 6", 1061, "CC_GPI_6"},
    {"Not Input 6", 1060, "CC_NOT_GPI_6"},
    {"Input 7", 1071, "CC_GPI_7"},
    {"Not Input 7", 1070, "CC_NOT_GPI_7"},
    {"Front Input 0", 1081, "CC_FRONT_GPI_0"},
    {"Not Front Input 0", 1080, "CC_NOT_FRONT_GPI_0"},
    {"Front Input 1", 1091, "CC_FRONT_GPI_1"},
    {"Not Front Input 1", 1090, "CC_NOT_FRONT_GPI_1"},
    {"Front Input 2", 1101, "CC_FRONT_GPI_2"},
    {"Not Front Input 2", 1100, "CC_NOT_FRONT_GPI_2"},
    {"Front Input 3", 1111, "CC_FRONT_GPI_3"},
    {"Not Front Input 3", 1110, "CC_NOT_FRONT_GPI_3"},
    {"Other", -1, "FG_OTHER"},
}};

// The one value of FG_SIGNAL_ANALYZER_CLEAR.
inline constexpr std::array<calc::EnumRow, 1> kApplyRows{{
    {"Apply", 1, "FG_APPLY"},
}};

// The design select code of each source (0 for GND and VCC, whose level is the invert flag).
struct SignalSelectCode {
    std::int32_t source;
    std::int32_t select;
};
inline constexpr std::array<SignalSelectCode, 32> kSignalSelectCodes{{
    {4, 0},     {5, 0},     {2000, 1},  {2001, 2},  {2002, 3},  {2007, 4},  {2008, 5},  {2100, 33},
    {2101, 34}, {2102, 35}, {2103, 36}, {2010, 6},  {2011, 7},  {2012, 8},  {2017, 9},  {2018, 10},
    {2110, 37}, {2111, 38}, {2112, 39}, {2113, 40}, {1001, 21}, {1011, 22}, {1021, 23}, {1031, 24},
    {1041, 25}, {1051, 26}, {1061, 27}, {1071, 28}, {1081, 29}, {1091, 30}, {1101, 31}, {1111, 32},
}};

// (source, polarity) → design select code and invert flag. GND gives (0, 0) and VCC (0, 1)
// whatever the polarity; any other source its code, inverted when the polarity is FG_LOW (0).
// Returns 0 with both outputs written; throws -2031 for a source outside the 32 codes.
std::int32_t mapSignalSourceToSelect(std::int32_t source, std::int32_t polarity, std::int32_t& select,
                                     std::int32_t& invert);

// Legacy CC code → (source, polarity) of the port's camera (camera 0 on port 0, camera 1 on
// port 1). Returns 0 with both outputs written, -1 for FG_OTHER with both untouched; throws
// -2031 for a code outside the 33 rows.
std::int32_t mapLegacyCcSelToSignalSource(std::int32_t port, std::int32_t legacy, std::int32_t& source,
                                          std::int32_t& polarity);

// (source, polarity) → legacy CC code of the port: GND 4 and VCC 5 whatever the polarity; the
// port's camera exsync, exsync2 and flash 0, 1, 2 (high) or 6, 7, 8 (otherwise); GPI and front
// GPI their own code (high) or the code less 1; anything else -1. Always writes and returns 0.
std::int32_t mapSignalSourceToLegacyCcSel(std::int32_t port, std::int32_t source, std::int32_t polarity,
                                          std::int32_t& legacy);

}  // namespace orvo::models::dual_line
