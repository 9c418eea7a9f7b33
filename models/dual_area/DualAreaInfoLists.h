#pragma once
// Enumeration entry lists that the parameter-info tree of the dual-area applets shows and that no
// calculation header holds: the short Yes/No and Apply lists, the lists only the tree uses
// (software-trigger busy flag, PoCL states) and the trigger lists whose values the trigger
// setters test. Rows are {display text, value, FG constant}, in the order the tree shows them.

#include <array>

#include "models/common/calc/EnumRow.h"
#include "models/common/calc/TapGeometrySorter.h"

namespace orvo::models::dual_area {

using calc::EnumRow;

inline constexpr std::array<EnumRow, 2> kYesNoRows{{
    {"Yes", 1, "FG_YES"},
    {"No", 0, "FG_NO"},
}};

inline constexpr std::array<EnumRow, 1> kApplyRows{{
    {"Apply", 1, "FG_APPLY"},
}};

inline constexpr std::array<EnumRow, 2> kSoftwareTriggerBusyRows{{
    {"Busy Flag is set", 1, "IS_BUSY"},
    {"Busy Flag is not set", 0, "IS_NOT_BUSY"},
}};

inline constexpr std::array<EnumRow, 9> kPoclStateRows{{
    {"Initialize", 0, "FG_INITIALIZE"},
    {"PoCL Connection Sense", 1, "FG_POCL_CONNECTION_SENSE"},
    {"PoCL wait for Connection", 6, "FG_POCL_WAIT_FOR_CONNECTION"},
    {"PoCL Camera and Cable Detected", 2, "FG_POCL_CAMERA_DETECTED"},
    {"PoCL Camera Clock Detected", 3, "FG_POCL_CAMERA_CLOCK_DETECTED"},
    {"CL wait for Connection", 7, "FG_CL_WAIT_FOR_CONNECTION"},
    {"CL Camera Detected", 4, "FG_CL_CAMERA_DETECTED"},
    {"CL Camera Clock Detected", 5, "FG_CL_CAMERA_CLOCK_DETECTED"},
    {"PoCL Disabled", 8, "FG_POCL_DISABLED"},
}};

inline constexpr std::array<EnumRow, 12> kTriggerInSourceRows{{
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

inline constexpr std::array<EnumRow, 2> kPolarityRows{{
    {"Low Active", 1, "LOW_ACTIVE"},
    {"High Active", 0, "HIGH_ACTIVE"},
}};

inline constexpr std::array<EnumRow, 4> kPulseGeneratorRows{{
    {"Pulse Generator 0", 0, "PULSEGEN0"},
    {"Pulse Generator 1", 1, "PULSEGEN1"},
    {"Pulse Generator 2", 2, "PULSEGEN2"},
    {"Pulse Generator 3", 3, "PULSEGEN3"},
}};

inline constexpr std::array<EnumRow, 50> kTriggerOutputSourceRows{{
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

// Port 0 offers the first three modes; port 1 also the synchronized one, in which its trigger
// block follows port 0's.
inline constexpr std::array<EnumRow, 4> kAreaTriggerModeRows{{
    {"Generator", 1, "ATM_GENERATOR"},
    {"External", 2, "ATM_EXTERNAL"},
    {"Software", 4, "ATM_SOFTWARE"},
    {"Synchronized", 3, "ATM_SYNCHRONIZED"},
}};
inline constexpr std::size_t kPort0AreaTriggerModes = 3;

inline constexpr std::array<EnumRow, 3> kTriggerStateRows{{
    {"Active", 0, "TS_ACTIVE"},
    {"Async Stop", 1, "TS_ASYNC_STOP"},
    {"Sync Stop", 2, "TS_SYNC_STOP"},
}};

inline constexpr std::array<EnumRow, 2> kDebugWriteFlagRows{{
    {"EndOfLine", 0, "FG_ENDOFLINE"},
    {"EndOfFrame", 1, "FG_ENDOFFRAME"},
}};

// The tap geometries as plain entries, in the sorter table's order.
inline constexpr std::array<EnumRow, calc::kTapGeometryRows.size()> kTapGeometryEntryRows = [] {
    std::array<EnumRow, calc::kTapGeometryRows.size()> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = calc::kTapGeometryRows[i].row;
    return rows;
}();

}  // namespace orvo::models::dual_area
