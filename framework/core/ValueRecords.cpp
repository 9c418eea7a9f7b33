/*
 * Copies parameter values between a caller's array and the fixed-layout records: one entry through
 * the indexed records, or a run of entries through a field access record whose element type sets
 * the byte width.
 */
#include "framework/core/ValueRecords.h"

#include <cstring>

namespace orvo::values {

void writeIndexedValue(uint32_t* array, const IndexedValue* record) {
    if (record) array[record->index] = record->value;
}

void readIndexedValue(const uint32_t* array, IndexedValue* record) {
    if (record) record->value = array[record->index];
}

void writeIndexedValue64(uint64_t* array, const IndexedValue64* record) {
    if (record) array[record->index] = record->value;
}

void readIndexedValue64(const uint64_t* array, IndexedValue64* record) {
    if (record) record->value = array[record->index];
}

size_t fieldEntryWidth(uint32_t elementType) {
    switch (elementType) {
        case TypeCode::Int32:
        case TypeCode::Uint32:
            return 4;
        case TypeCode::Int64:
        case TypeCode::Uint64:
        case TypeCode::Double:
            return 8;
        default:
            // Type codes such as String, FieldAccess or IndexedValue give width 0, so the array
            // helpers copy nothing for them.
            return 0;
    }
}

// Entries are copied as raw words of the element's width: a double travels bit for bit.
void writeFieldArray(void* array, const FieldAccessRecord* record) {
    if (!record) return;
    const size_t width = fieldEntryWidth(record->elementType);
    if (width == 0 || record->count == 0) return;
    // Worked: a Uint32 record with index 8 and count 4 moves 16 bytes starting at byte offset 32
    // of the array; memmove stays correct even if data overlaps that range.
    std::memmove(static_cast<char*>(array) + static_cast<size_t>(record->index) * width, record->data,
                 static_cast<size_t>(record->count) * width);
}

void readFieldArray(const void* array, FieldAccessRecord* record) {
    if (!record) return;
    const size_t width = fieldEntryWidth(record->elementType);
    if (width == 0 || record->count == 0) return;
    std::memmove(record->data, static_cast<const char*>(array) + static_cast<size_t>(record->index) * width,
                 static_cast<size_t>(record->count) * width);
}

}  // namespace orvo::values
