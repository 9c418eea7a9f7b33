#pragma once
// Enumeration entry lists that only the parameter-info tree of the dual-area applets shows (the
// software-trigger busy flag and the PoCL states, both read-only) and the tap geometries as plain
// entries. Every list a setter checks against is published once beside its setter or in calc/
// and included from there: Yes/No, On/Off and Apply (calc/CommonEnumRows.h), the area-trigger
// modes and trigger states (DualAreaTriggerQueueValues.h), the debug write flag
// (DualAreaDebugValues.h), the trigger inputs and outputs (DualAreaTriggerIoValues.h). Rows are
// {display text, value, FG constant}, in the order the tree shows them.

#include <array>

#include "models/common/calc/CommonEnumRows.h"
#include "models/common/calc/EnumRow.h"
#include "models/common/calc/TapGeometrySorter.h"
#include "models/dual_area/DualAreaDebugValues.h"
#include "models/dual_area/DualAreaTriggerIoValues.h"
#include "models/dual_area/DualAreaTriggerQueueValues.h"

namespace orvo::models::dual_area {

using calc::EnumRow;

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

// The tap geometries as plain entries, in the sorter table's order.
inline constexpr std::array<EnumRow, calc::kTapGeometryRows.size()> kTapGeometryEntryRows = [] {
    std::array<EnumRow, calc::kTapGeometryRows.size()> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = calc::kTapGeometryRows[i].row;
    return rows;
}();

}  // namespace orvo::models::dual_area
