#pragma once
// The computed status values of a line port, for the getters and for the other users of the
// same values (the extended camera status, the configuration save).
//
//   std::uint32_t percent = fillLevel(port);                 // 100 after an overflow
//   std::int32_t outputs = digitalOutputState(object.sharedRouting());   // 0..3, or -1
//   std::int64_t d = widenPulseCountDifference(raw);          // 33-bit difference, signed
//
// Design reads throw the SDK's code (the port context's rule).

#include <cstdint>

#include "models/dual_line/DualLinePortValues.h"
#include "models/dual_line/DualLineValues.h"

namespace orvo::models::dual_line {

// The port's buffer fill level: 100 when the overflow flag reads exactly 1 (the level is then
// not read), else the design's level.
std::uint32_t fillLevel(const DualLinePort& port);

// The levels of GPO 3 (bit 0) and GPO 7 (bit 1) while both carry a constant (VCC 1, GND 0);
// -1 as soon as one routes a signal.
std::int32_t digitalOutputState(const SharedRoutingRecord& routing);

// The analyzers' pulse-count difference as the design delivers it (33-bit two's complement)
// widened to a signed 64-bit value.
std::int64_t widenPulseCountDifference(std::uint64_t raw);

// The extended camera status: the SDK's status word with bits 5 to 7 replaced by the overflow
// flag (bit 5) and the fill level's quarter (bits 6, 7); bit 0 also while the simulator feeds
// the port. Reads the fill level, the overflow flag, then the SDK's status.
std::uint32_t cameraStatusExtended(DualLinePort& port);

}  // namespace orvo::models::dual_line
