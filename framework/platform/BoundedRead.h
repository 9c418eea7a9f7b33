#pragma once
// The read loop of readRegularFile, the same on both sides of the platform layer; only the call
// that reads a piece differs.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "framework/platform/Platform.h"

namespace orvo::templates::platform::detail {

// Reads until the end of the file with readSome(buffer, room), which gives the bytes read, 0 at
// the end of the file, or a negative number for a failed read. `sizeHint` is the size the system
// reported: the file may grow or shrink while it is read, so one byte past the limit is asked for
// and its arrival, not the hint, decides TooLarge.
template <class ReadSome>
FileRead readBounded(std::uint64_t sizeHint, std::size_t maxBytes, std::string* content, ReadSome readSome) {
    if (sizeHint > maxBytes) return FileRead::TooLarge;
    const std::size_t room = maxBytes == SIZE_MAX ? maxBytes : maxBytes + 1;
    std::string bytes(static_cast<std::size_t>(sizeHint) + 1, '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (used >= room) break;
            bytes.resize(bytes.size() > room / 2 ? room : bytes.size() * 2);
        }
        const long long got = readSome(bytes.data() + used, bytes.size() - used);
        if (got < 0) return FileRead::Failed;
        if (got == 0) break;
        used += static_cast<std::size_t>(got);
    }
    if (used > maxBytes) return FileRead::TooLarge;
    bytes.resize(used);
    *content = std::move(bytes);
    return FileRead::Done;
}

}  // namespace orvo::templates::platform::detail
