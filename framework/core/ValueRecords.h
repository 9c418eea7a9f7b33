#pragma once
// Type codes of parameter values and the two records of array parameters.
//
// Usage:
//   Every parameter value travels as (void* value, int32 type code):
//     int32_t width = 0;
//     get(FG_WIDTH, &width, values::TypeCode::Int32);
//   Array parameters travel as a FieldAccessRecord (a range of entries) or an IndexedValue (one
//   entry); both cross the boundary to the host SDK unchanged, so their layout is fixed.
//     uint32_t table[4096];
//     values::IndexedValue entry{/*value=*/17, /*index=*/3};
//     values::writeIndexedValue(table, &entry);          // table[3] = 17
//     uint32_t data[4] = {1, 2, 3, 4};
//     values::FieldAccessRecord range{values::TypeCode::Uint32, /*index=*/8, /*count=*/4, 0, data};
//     values::writeFieldArray(table, &range);            // table[8..11] = data
//   Element types 1 and 2 copy 32-bit entries, 3, 4 and 5 copy 64-bit entries, any other copies
//   nothing. The helpers check no bounds (the caller checks index and count against its array
//   size first); a null record does nothing.

#include <cstddef>
#include <cstdint>

namespace orvo::values {

namespace TypeCode {
inline constexpr int32_t Int32 = 1;
inline constexpr int32_t Uint32 = 2;
inline constexpr int32_t Int64 = 3;
inline constexpr int32_t Uint64 = 4;
inline constexpr int32_t Double = 5;
inline constexpr int32_t String = 6;            // NUL-terminated text (set) or the caller's buffer (get)
inline constexpr int32_t StringPointer = 22;    // cell receiving a text handed out by the applet
inline constexpr int32_t FieldAccess = 0x1000;  // FieldAccessRecord
inline constexpr int32_t IndexedValue = 0x1002; // IndexedValue
}  // namespace TypeCode

struct FieldAccessRecord {
    uint32_t elementType;  // type code of each entry
    uint32_t index;        // first array entry
    uint32_t count;        // number of entries
    uint32_t reserved;     // not read
    void* data;            // the caller's array of count entries
};
static_assert(sizeof(void*) == 8, "the value records are laid out for 64-bit pointers");
static_assert(sizeof(FieldAccessRecord) == 24);
static_assert(offsetof(FieldAccessRecord, elementType) == 0);
static_assert(offsetof(FieldAccessRecord, index) == 4);
static_assert(offsetof(FieldAccessRecord, count) == 8);
static_assert(offsetof(FieldAccessRecord, reserved) == 12);
static_assert(offsetof(FieldAccessRecord, data) == 16);

struct IndexedValue {
    uint32_t value;
    uint32_t index;
};
static_assert(sizeof(IndexedValue) == 8);
static_assert(offsetof(IndexedValue, value) == 0);
static_assert(offsetof(IndexedValue, index) == 4);

// The 64-bit form of the indexed value.
struct IndexedValue64 {
    uint64_t value;
    uint32_t index;
};
static_assert(offsetof(IndexedValue64, value) == 0);
static_assert(offsetof(IndexedValue64, index) == 8);

void writeIndexedValue(uint32_t* array, const IndexedValue* record);
void readIndexedValue(const uint32_t* array, IndexedValue* record);
void writeIndexedValue64(uint64_t* array, const IndexedValue64* record);
void readIndexedValue64(const uint64_t* array, IndexedValue64* record);

// Entry width of an element type: 4, 8, or 0 for a type that copies nothing.
size_t fieldEntryWidth(uint32_t elementType);

// array[index + i] = data[i] for i < count.
void writeFieldArray(void* array, const FieldAccessRecord* record);
// data[i] = array[index + i] for i < count.
void readFieldArray(const void* array, FieldAccessRecord* record);

}  // namespace orvo::values
