#pragma once

#include <cstdint>
#include <span>

namespace orvo::calc {

// One row of an enumeration value table: what the info tree shows, the value the FG parameter
// takes, and the name of the SDK constant. Setters search the rows in their stored order; the
// info-tree builders add them as enumeration entries in that order.
struct EnumRow {
    const char* displayText;
    std::int32_t value;
    const char* fgName;
};

// First row whose value equals `value` (compared as an unsigned 32-bit number, the way the setters
// receive it), or null.
constexpr const EnumRow* findEnumRow(std::span<const EnumRow> rows, std::uint32_t value) {
    for (const EnumRow& row : rows) {
        if (static_cast<std::uint32_t>(row.value) == value) {
            return &row;
        }
    }
    return nullptr;
}

constexpr bool isEnumValue(std::span<const EnumRow> rows, std::uint32_t value) {
    return findEnumRow(rows, value) != nullptr;
}

}  // namespace orvo::calc
