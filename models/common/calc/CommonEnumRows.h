#pragma once
// The small value lists that parameters of every group offer: Yes/No, On/Off and the single
// Apply of the clear, insert and trigger commands. Setters check against these rows and the
// info trees show them, so a parameter's offer and what its setter takes are the same list.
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

}  // namespace orvo::calc
