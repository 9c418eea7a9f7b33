#pragma once
// What a host does that copies a board's settings through the generic entries: read every
// parameter the applet lists, with one type code, and write each value straight back with the
// same code. fgsim offers it as a step of `set` (readback:T), and the tests run the same loop.
//
//   ReadBackCount n = readBackEveryParameter(record, port, 5);   // n.written, n.refused

#include <array>
#include <cstdint>

#include "sim/grabcore5/grabcore5.h"

namespace orvo::fgsim {

struct ReadBackCount {
    std::int32_t read = 0;      // parameters whose get answered 0
    std::int32_t written = 0;   // of those, the ones whose set answered 0
    std::int32_t refused = 0;   // of those, the ones whose set answered an error
};

// The parameters in registry order, by their FG id (names the registry lists without an id are
// the design's own and are left alone). A value travels through one zeroed cell large enough for
// any text an applet answers, whatever the type code asks for.
inline ReadBackCount readBackEveryParameter(OrvoBoardRecord* record, std::uint32_t port, std::int32_t type) {
    ReadBackCount count;
    const std::int32_t parameters = Fg_getNrOfParameter(record);
    for (std::int32_t index = 0; index < parameters; ++index) {
        const std::int32_t id = Fg_getParameterId(record, index);
        if (id < 0) continue;
        std::array<char, 4096> cell{};
        if (Fg_getParameterWithType(record, id, cell.data(), port, type) != 0) continue;
        cell.back() = '\0';
        ++count.read;
        if (Fg_setParameterWithType(record, id, cell.data(), port, type) == 0) {
            ++count.written;
        } else {
            ++count.refused;
        }
    }
    return count;
}

}  // namespace orvo::fgsim
