// Copy helpers between the value records and the arrays the applet keeps.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "framework/core/ValueRecords.h"

namespace {

namespace values = orvo::values;

// The codes are compared with plain numbers, because the field-array tests below pass raw values
// (1, 2, 6, 22, 0x1000, 0x1002) that rely on them.
TEST(ValueRecordsTest, TypeCodesAreTheHostsNumbers) {
    EXPECT_EQ(values::TypeCode::Int32, 1);
    EXPECT_EQ(values::TypeCode::Uint32, 2);
    EXPECT_EQ(values::TypeCode::Int64, 3);
    EXPECT_EQ(values::TypeCode::Uint64, 4);
    EXPECT_EQ(values::TypeCode::Double, 5);
    EXPECT_EQ(values::TypeCode::String, 6);
    EXPECT_EQ(values::TypeCode::StringPointer, 22);
    EXPECT_EQ(values::TypeCode::FieldAccess, 4096);
    EXPECT_EQ(values::TypeCode::IndexedValue, 4098);
}

// writeIndexedValue stores the value at table[index] and readIndexedValue fetches it from there.
// With index 5, only table[5] changes.
TEST(ValueRecordsTest, IndexedValueCopiesOneEntryAndIgnoresNull) {
    std::array<uint32_t, 8> table{};
    values::IndexedValue entry{0xABCD1234u, 5};
    values::writeIndexedValue(table.data(), &entry);
    EXPECT_EQ(table[5], 0xABCD1234u);
    EXPECT_EQ(table[4], 0u);
    EXPECT_EQ(table[6], 0u);

    table[2] = 77;
    values::IndexedValue read{0, 2};
    values::readIndexedValue(table.data(), &read);
    EXPECT_EQ(read.value, 77u);

    // Null records copy nothing, so table[2] still holds 77.
    values::writeIndexedValue(table.data(), nullptr);
    values::readIndexedValue(table.data(), nullptr);
    EXPECT_EQ(table[2], 77u);

    // The 64-bit pair works the same way on a uint64_t table and keeps all 64 bits.
    std::array<uint64_t, 4> wide{};
    values::IndexedValue64 wideEntry{0x1122334455667788ull, 3};
    values::writeIndexedValue64(wide.data(), &wideEntry);
    EXPECT_EQ(wide[3], 0x1122334455667788ull);
    values::IndexedValue64 wideRead{0, 3};
    values::readIndexedValue64(wide.data(), &wideRead);
    EXPECT_EQ(wideRead.value, 0x1122334455667788ull);
}

// Records read {type, first index, count, 0, data}. The type code picks the element width: types 1
// and 2 copy 32-bit words, while Double and Int64 copy 64-bit words.
TEST(ValueRecordsTest, FieldArrayEntryWidthFollowsElementType) {
    // 32-bit element types: a range of a 32-bit table, untouched around it.
    for (uint32_t type : {1u, 2u}) {
        std::array<uint32_t, 8> table{};
        uint32_t data[3] = {10, 20, 0xFFFFFFFFu};
        values::FieldAccessRecord range{type, 4, 3, 0, data};
        values::writeFieldArray(table.data(), &range);
        EXPECT_EQ(table, (std::array<uint32_t, 8>{0, 0, 0, 0, 10, 20, 0xFFFFFFFFu, 0})) << type;
        uint32_t back[3] = {};
        // Starting at index 5, two entries come back (20 and 0xFFFFFFFF), and back[2] stays 0
        // because the count bounds the copy.
        values::FieldAccessRecord readRange{type, 5, 2, 0, back};
        values::readFieldArray(table.data(), &readRange);
        EXPECT_EQ(back[0], 20u);
        EXPECT_EQ(back[1], 0xFFFFFFFFu);
        EXPECT_EQ(back[2], 0u);
    }
    // 64-bit element types, doubles bit for bit: entries 2, 3 and 4.
    std::array<double, 6> doubles{};
    // 1e300 and -2.25 show that the bits are copied unchanged.
    double data[3] = {1.5, -2.25, 1e300};
    values::FieldAccessRecord range{values::TypeCode::Double, 2, 3, 0, data};
    values::writeFieldArray(doubles.data(), &range);
    EXPECT_EQ(doubles, (std::array<double, 6>{0, 0, 1.5, -2.25, 1e300, 0}));
    std::array<int64_t, 4> wide{0, -5, 1LL << 40, 0};
    int64_t back[2] = {};
    values::FieldAccessRecord readRange{values::TypeCode::Int64, 1, 2, 0, back};
    values::readFieldArray(wide.data(), &readRange);
    EXPECT_EQ(back[0], -5);
    EXPECT_EQ(back[1], 1LL << 40);
}

// Type codes without an element width copy in neither direction. So do a count of zero and a null
// record, leaving both the table and data as set up.
TEST(ValueRecordsTest, FieldArrayCopiesNothingForOtherTypesZeroCountOrNull) {
    std::array<uint32_t, 4> table{1, 2, 3, 4};
    uint32_t data[4] = {9, 9, 9, 9};
    for (uint32_t type : {0u, 6u, 22u, 0x1000u, 0x1002u}) {
        values::FieldAccessRecord range{type, 0, 4, 0, data};
        values::writeFieldArray(table.data(), &range);
        values::readFieldArray(table.data(), &range);
    }
    values::FieldAccessRecord empty{values::TypeCode::Uint32, 0, 0, 0, data};
    values::writeFieldArray(table.data(), &empty);
    values::readFieldArray(table.data(), &empty);
    values::writeFieldArray(table.data(), nullptr);
    values::readFieldArray(table.data(), nullptr);
    EXPECT_EQ(table, (std::array<uint32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(data[0], 9u);
    EXPECT_EQ(data[3], 9u);
}

}  // namespace
