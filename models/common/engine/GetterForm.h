#pragma once
// The getter forms, written once for all applet groups. A getter writes its value into the
// caller's value location and reports failure by throwing the int code; it changes no stored
// value, so a failed get leaves the applet as it was.
//
//   getStoredIntValue(port.values->width, value);            // the port's shadow value
//   getConstantValue(12, value);                             // a constant of the applet
//   getDesignValue(port.context, slot, kDesignUInt32, value); // one design parameter, DMA = port
//   getLutEntry(table, value);  getLutRange(table, value);   // lookup-table records
//   copyText(text, buffer, capacity);                        // text answers, cut at capacity
//
// Every form first refuses a null value pointer with -2070 (other code calls getters directly,
// not only the dispatcher that already checked).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string>

#include "framework/core/ValueRecords.h"
#include "models/common/engine/PortContext.h"

namespace orvo::models {

inline constexpr std::int32_t kErrorNullValue = -2070;

// Room of a caller's own buffer: the get interface carries no size, so a caller that passes its
// own buffer must make room for the whole text.
inline constexpr std::size_t kUnboundedText = std::numeric_limits<std::size_t>::max();

// The value records of the lookup-table parameters, as they cross the library boundary.
using FieldAccessRecord = values::FieldAccessRecord;
using IndexedValue = values::IndexedValue;

inline void requireValue(const void* value) {
    if (value == nullptr) throw kErrorNullValue;
}

inline void getStoredIntValue(std::int32_t stored, void* value) {
    requireValue(value);
    std::memcpy(value, &stored, sizeof stored);
}

// 8 bytes: a double, or an unsigned 64-bit integer.
template <class T>
    requires(sizeof(T) == 8)
inline void getStored64BitValue(T stored, void* value) {
    requireValue(value);
    std::memcpy(value, &stored, sizeof stored);
}

inline void getConstantValue(std::int32_t constant, void* value) { getStoredIntValue(constant, value); }

// Copies `text` and its terminator into `buffer`, at most capacity - 1 characters and always a
// terminator (capacity 0 writes nothing). The result is the number of characters copied.
inline std::size_t copyText(const char* text, char* buffer, std::size_t capacity) {
    requireValue(buffer);
    if (capacity == 0) return 0;
    const std::size_t length = text ? std::strlen(text) : 0;
    const std::size_t copied = length < capacity - 1 ? length : capacity - 1;
    // memmove: a text may be answered over the question in the same buffer.
    if (copied) std::memmove(buffer, text, copied);
    buffer[copied] = '\0';
    return copied;
}

inline void getStoredStringValue(const std::string& stored, char* buffer, std::size_t capacity) {
    copyText(stored.c_str(), buffer, capacity);
}

// One design parameter read straight into the value location with its fixed type code; the
// SDK's failure code is thrown unchanged.
inline void getDesignValue(const PortContext& context, std::int32_t slot, std::int32_t type, void* value) {
    requireValue(value);
    context.read(slot, value, type);
}

// One entry of a lookup table into an indexed value; an index outside the table: -2070.
template <class Entry>
void getLutEntry(std::span<const Entry> table, void* value) {
    requireValue(value);
    auto* record = static_cast<IndexedValue*>(value);
    if (record->index >= table.size()) throw kErrorNullValue;
    record->value = static_cast<std::uint32_t>(table[record->index]);
}

// A range of a lookup table into a field-access record. Index and count must lie within the
// table (-2070 otherwise); a count of 0 copies nothing. 32-bit element types get the entries as
// they are; the 64-bit and double element types get each entry widened into its 8-byte element,
// so the copy never reads or writes beyond the range asked for. Other element types copy nothing.
template <class Entry>
void getLutRange(std::span<const Entry> table, void* value) {
    requireValue(value);
    const auto* record = static_cast<const FieldAccessRecord*>(value);
    const std::size_t size = table.size();
    if (record->index >= size || record->count > size || record->index > size - record->count) {
        throw kErrorNullValue;
    }
    if (record->count == 0) return;
    if (record->data == nullptr) throw kErrorNullValue;
    const Entry* from = table.data() + record->index;
    for (std::uint32_t i = 0; i < record->count; ++i) {
        const std::uint32_t entry = static_cast<std::uint32_t>(from[i]);
        switch (record->elementType) {
            case 1:
            case 2: std::memcpy(static_cast<char*>(record->data) + 4 * std::size_t{i}, &entry, 4); break;
            case 3:
            case 4: {
                const std::uint64_t wide = entry;
                std::memcpy(static_cast<char*>(record->data) + 8 * std::size_t{i}, &wide, 8);
                break;
            }
            case 5: {
                const double real = entry;
                std::memcpy(static_cast<char*>(record->data) + 8 * std::size_t{i}, &real, 8);
                break;
            }
            default: return;
        }
    }
}

}  // namespace orvo::models
