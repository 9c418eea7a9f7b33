#pragma once
// Enumeration entry lists that the parameter-info tree of the dual-area applets shows and that no
// calculation or value header publishes: the Yes/No list, the lists only the tree uses
// (software-trigger busy flag, PoCL states), and the area-trigger, trigger-state and debug
// write-flag lists, whose setters keep their tables to themselves. The trigger input and output
// lists come from DualAreaTriggerIoValues.h. Rows are {display text, value, FG constant}, in the
// order the tree shows them.

#include <array>

#include "models/common/calc/EnumRow.h"
#include "models/common/calc/TapGeometrySorter.h"
#include "models/dual_area/DualAreaTriggerIoValues.h"

namespace orvo::models::dual_area {

using calc::EnumRow;

inline constexpr std::array<EnumRow, 2> kYesNoRows{{
    {"Yes", 1, "FG_YES"},
    {"No", 0, "FG_NO"},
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
