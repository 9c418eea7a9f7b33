#pragma once
// Shaft encoder of a dual-line camera port: the block's second line-trigger input (input B) and
// the decoding of the two encoder tracks. The encoder parameters are writable in the info tree
// only while the encoder is on and the port's line trigger is external (asynchronous).

#include <array>
#include <cstdint>

#include "models/common/calc/EnumRow.h"
#include "models/dual_line/DualLineValues.h"

namespace orvo::models::dual_line {

inline constexpr std::int32_t kFgShaftEncoderInSrc = 9100;
inline constexpr std::int32_t kFgShaftEncoderOn = 9110;
inline constexpr std::int32_t kFgShaftEncoderLeading = 9120;
inline constexpr std::int32_t kFgShaftEncoderMode = 110065;
inline constexpr std::int32_t kFgShaftEncoderCompensationEnable = 200370;
inline constexpr std::int32_t kFgShaftEncoderCompensationCount = 200371;

inline constexpr std::uint32_t kShaftEncoderCompensationCountMax = 0xFFFFF;

inline constexpr std::array<calc::EnumRow, 3> kShaftEncoderModeRows{{
    {"Filter x1", 1, "FILTER_X1"},
    {"Filter x2", 2, "FILTER_X2"},
    {"Filter x4", 3, "FILTER_X4"},
}};

inline constexpr std::array<calc::EnumRow, 2> kShaftEncoderLeadingRows{{
    {"Source A", 0, "SOURCE_A"},
    {"Source B", 1, "SOURCE_B"},
}};

// The encoder nodes whose access follows FG_SHAFTENCODERON, in the order they are flagged.
inline constexpr std::array<std::int32_t, 5> kShaftEncoderFlaggedIds{
    kFgShaftEncoderMode, kFgShaftEncoderInSrc, kFgShaftEncoderLeading,
    kFgShaftEncoderCompensationEnable, kFgShaftEncoderCompensationCount,
};

// Gives the five encoder nodes of the port the access value (7 writable, 1 read-only).
void setShaftEncoderNodesAccess(DualLinePort& port, std::int32_t access);

}  // namespace orvo::models::dual_line
