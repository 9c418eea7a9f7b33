#pragma once
// The debug interface of a dual-area port: FG_DEBUGSOURCE picks one of the port's debug entries
// (DualAreaDebugEntry.h), and the other debug parameters read and write the design parameters of
// that entry, whose names are built from the entry's path at every access. The setters live in
// DualAreaDebugValues.cpp; the getters declared here are those configuration saving reads.
//
//   get_FG_DEBUGINENABLE(object.port(0), &on, 2);   // bit 0 of the entry's operation mode
//
// A design parameter of the entry that cannot be read or written (the design lacks it, or the
// SDK refuses) fails with -2031.

#include <array>
#include <cstddef>
#include <cstdint>

#include "models/common/calc/EnumRow.h"
#include "models/dual_area/DualAreaValues.h"

namespace orvo::models::dual_area {

inline constexpr std::int32_t kFgDebugFile = 900000;
inline constexpr std::int32_t kFgDebugSource = 900001;
inline constexpr std::int32_t kFgDebugInEnable = 900002;
inline constexpr std::int32_t kFgDebugInsert = 900003;
inline constexpr std::int32_t kFgDebugOutEnable = 900004;
inline constexpr std::int32_t kFgDebugSourceName = 900006;
inline constexpr std::int32_t kFgDebugOutXPos = 900007;
inline constexpr std::int32_t kFgDebugOutYPos = 900008;
inline constexpr std::int32_t kFgDebugOutPixel = 900009;
inline constexpr std::int32_t kFgDebugWritePixel = 900010;
inline constexpr std::int32_t kFgDebugWriteFlag = 900011;
inline constexpr std::int32_t kFgDebugReady = 900012;
inline constexpr std::int32_t kFgDebugSaveConfig = 900013;

// Where an injected pixel ends its write: at the end of a line or of the frame.
inline constexpr std::array<calc::EnumRow, 2> kDebugWriteFlagRows{{
    {"EndOfLine", 0, "FG_ENDOFLINE"},
    {"EndOfFrame", 1, "FG_ENDOFFRAME"},
}};

// The largest pixel value an injection takes: 57 bits.
inline constexpr std::uint64_t kDebugWritePixelMaximum = (std::uint64_t{1} << 57) - 1;

// The entry FG_DEBUGSOURCE selects on the port (an empty entry when the index lies outside the
// table).
const DebugEntry& selectedDebugEntry(const DualAreaPort& p);

// Unsigned 32-bit results: bit 0 (input) and bit 1 (output) of the entry's operation mode; the
// output bit is 0 without a design access for an Inject entry.
void get_FG_DEBUGINENABLE(DualAreaPort& p, void* value, std::int32_t type);
void get_FG_DEBUGOUTENABLE(DualAreaPort& p, void* value, std::int32_t type);
// The entry's debug file as the design holds it, copied with a bound.
void get_FG_DEBUGFILE(DualAreaPort& p, char* buffer, std::size_t capacity);

}  // namespace orvo::models::dual_area
