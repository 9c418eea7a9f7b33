#pragma once
// The debug interface of a line port: FG_DEBUGSOURCE picks one of the port's debug entries (the
// debug points the design's metadata announces), and the other debug parameters read and write
// the design parameters of that entry, "Device1_Process<port>_" + the entry's path + a suffix,
// whose ids are looked up by name at each access (they are not in the design-id table).
//
//   DualLineDebugEntryTable& t = object.debugEntries(0);   // filled from the design metadata
//   t.entries[0] = {kDebugEntryInjectMonitor, "Output", "Debug_Out"};  t.count = 1;
//
// A design parameter of the entry that cannot be read or written fails with -2031.

#include <array>
#include <cstddef>
#include <cstdint>

namespace orvo::models::dual_line {

inline constexpr std::int32_t kDebugEntryInject = 0;
inline constexpr std::int32_t kDebugEntryInjectMonitor = 1;
inline constexpr std::size_t kMaxDebugEntries = 16;
inline constexpr std::size_t kDebugTextSize = 128;   // 127 characters and the terminator

struct DualLineDebugEntry {
    std::int32_t type = kDebugEntryInject;
    char name[kDebugTextSize] = {};
    char path[kDebugTextSize] = {};
};

// Entries 0 to count - 1 are filled; the others stay empty (type Inject, empty texts).
struct DualLineDebugEntryTable {
    std::int32_t count = 0;
    std::array<DualLineDebugEntry, kMaxDebugEntries> entries{};
};

}  // namespace orvo::models::dual_line
