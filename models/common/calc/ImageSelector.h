#pragma once

#include <cstdint>

namespace orvo::calc {

// The image selector passes one image out of every `period` images, the one at `phase`
// (counted from 0). The two values are set one at a time, each against the other's stored value,
// so phase < period holds after every accepted change.
inline constexpr std::uint32_t kImageSelectMaxPeriod = 256;

// kErrOutOfRange for a period of 0 or above 256, or one not above the stored phase.
[[nodiscard]] int checkImageSelectPeriod(std::uint32_t period, std::uint32_t storedPhase);

// kErrOutOfRange for a phase above 255, or one not below the stored period.
[[nodiscard]] int checkImageSelectPhase(std::uint32_t phase, std::uint32_t storedPeriod);

}  // namespace orvo::calc
