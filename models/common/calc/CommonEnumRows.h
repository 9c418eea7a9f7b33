#pragma once
// The small value lists that parameters of every group offer: Yes/No, On/Off, the single Apply
// of the clear, insert and trigger commands, and the board's PoCL states. Setters check against
// these rows and the info trees show them, so a parameter's offer and what its setter takes are
// the same list.
// Rows are {display text, value, FG constant}, in the order the info tree shows them.

#include <array>

#include "models/common/calc/EnumRow.h"

namespace orvo::calc {

inline constexpr std::array<EnumRow, 2> kYesNoRows{{
    {"Yes", 1, "FG_YES"},
    {"No", 0, "FG_NO"},
}};

inline constexpr std::array<EnumRow, 2> kOnOffRows{{
    {"On", 1, "FG_ON"},
    {"Off", 0, "FG_OFF"},
}};

inline constexpr std::array<EnumRow, 1> kApplyRows{{
    {"Apply", 1, "FG_APPLY"},
}};

// Power over Camera Link states of a camera port, as the board reports them.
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

}  // namespace orvo::calc
