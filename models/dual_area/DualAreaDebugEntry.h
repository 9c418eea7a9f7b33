#pragma once
// The debug points a design offers in one camera process, as the design's metadata announces
// them at start-up: each entry names a place in the image pipeline where pixel data can be
// injected (Inject) and, for InjectMonitor entries, also observed. The debug parameters of a port
// pick one entry of its table and reach the design parameters under the entry's path.

#include <array>
#include <cstddef>
#include <cstdint>

namespace orvo::models::dual_area {

inline constexpr std::int32_t kDebugEntryInject = 0;
inline constexpr std::int32_t kDebugEntryInjectMonitor = 1;
inline constexpr std::size_t kMaxDebugEntries = 16;
inline constexpr std::size_t kDebugTextSize = 128;  // 127 characters and the terminator

struct DebugEntry {
    std::int32_t type = kDebugEntryInject;
    char name[kDebugTextSize] = {};
    char path[kDebugTextSize] = {};
};

// Entries 0 to count - 1 are filled; the others stay empty (type Inject, empty texts).
struct DebugEntryTable {
    std::int32_t count = 0;
    std::array<DebugEntry, kMaxDebugEntries> entries{};
};

}  // namespace orvo::models::dual_area
