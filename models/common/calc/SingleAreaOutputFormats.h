#pragma once
// The output formats of the single-camera Full area applets: the Medium lists without the 12-bit
// format, which the Full designs cannot produce. Same rows, same order as the lists they come from.

#include <array>

#include "models/common/calc/EnumRow.h"
#include "models/common/calc/OutputFormat.h"

namespace orvo::calc {

inline constexpr std::array<EnumRow, 3> kFullColourOutputFormatRows{{
    kColourOutputFormatRows[0],  // FG_COL24
    kColourOutputFormatRows[1],  // FG_COL30
    kColourOutputFormatRows[3],  // FG_COL48
}};

inline constexpr std::array<EnumRow, 3> kFullGrayOutputFormatRows{{
    kGrayOutputFormatRows[0],  // FG_GRAY
    kGrayOutputFormatRows[1],  // FG_GRAY10
    kGrayOutputFormatRows[3],  // FG_GRAY16
}};

}  // namespace orvo::calc
