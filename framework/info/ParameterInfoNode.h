#pragma once
// The parameter-info node: the record that the applet hands to the host SDK for every described
// parameter, and the record in which the SDK hands out its own tree of the design's parameters.
// Both sides read it by offset, so the layout below (64-bit natural alignment, 128 bytes) is part
// of the binary interface and must not change. Deliberately free of any project include: the SDK
// stand-in builds trees of this layout as well.

#include <cstddef>
#include <cstdint>

namespace orvo::info {

// Node kinds, the SDK's own codes.
enum ParameterInfoKind : std::int32_t {
    kKindCategory = 0,
    kKindInteger = 1,              // int32 min/max/step (the XML writer reads them unsigned)
    kKindEnumeration = 3,
    kKindString = 5,
    kKindDouble = 6,
    kKindIntegerArray = 7,
    kKindDoubleArray = 8,
    kKindUnsignedInteger64 = 9,
    kKindSignedInteger = 11,
    kKindInteger64 = 12,
    kKindIntegerArray2 = 13,       // second code of the integer array, same value block as 7
};

// Access bits.
enum ParameterInfoAccess : std::int32_t {
    kAccessReadable = 1,
    kAccessWritable = 2,
    kAccessExtra = 4,              // carried for the SDK together with both others (value 7)
};

struct ParameterInfoNode;

// 40-byte value block at offset 40; its use depends on the kind. Words a kind does not use are 0.
union ParameterInfoValue {
    std::uint64_t words[5];        // first member, so value-initialisation zeroes all 40 bytes

    struct Category {              // kind 0
        std::int32_t childCount;
        std::int32_t pad0;
        ParameterInfoNode** children;   // exactly childCount entries
        std::int32_t indexedChildren;   // children that received an index (== childCount)
        std::int32_t pad1;
        std::uint64_t pad2[2];
    } category;

    struct Int32Range {            // kinds 1 and 11
        std::int32_t minimum;
        std::int32_t maximum;
        std::int32_t step;
        std::int32_t pad0;
        std::uint64_t pad1[3];
    } int32Range;

    struct Enumeration {           // kind 3
        std::int32_t entryCount;
        std::int32_t pad0;
        const char** names;            // entryCount display names (null until set)
        std::int32_t* values;          // entryCount values
        std::uint64_t pad1;
        const char** constantNames;    // entryCount FG constant names, null where none
    } enumeration;

    struct String {                // kind 5
        std::uint64_t pad0;
        const char* value;             // the value text, or null
        std::uint64_t pad1[3];
    } string;

    struct DoubleRange {           // kind 6
        double minimum;
        double maximum;
        double step;
        std::uint64_t pad0[2];
    } doubleRange;

    struct IntegerArray {          // kinds 7 and 13
        std::int32_t minimum;
        std::int32_t maximum;
        std::int32_t elementCount;
        std::int32_t zero;
        std::int32_t minimumAgain;
        std::int32_t pad0;
        std::uint64_t pad1[2];
    } integerArray;

    struct DoubleArray {           // kind 8
        double minimum;
        double maximum;
        std::int32_t elementCount;
        std::int32_t zero;
        double minimumAgain;
        std::uint64_t pad0;
    } doubleArray;

    struct UInt64Range {           // kind 9
        std::uint64_t minimum;
        std::uint64_t maximum;
        std::uint64_t step;
        std::uint64_t pad0[2];
    } uint64Range;

    struct Int64Range {            // kind 12
        std::int64_t minimum;
        std::int64_t maximum;
        std::int64_t step;
        std::uint64_t pad0[2];
    } int64Range;
};

struct ParameterInfoNode {
    std::int32_t kind;                 // ParameterInfoKind
    std::int32_t indexInParent;        // position in the parent's child array; 0 at top level
    const char* displayName;           // "Width", "Camera Link"
    const char* fgName;                // "FG_WIDTH"; null for categories
    std::int32_t access;               // ParameterInfoAccess bits
    std::int32_t level;                // 1 or 2
    std::int32_t visibility;           // non-zero = visible
    std::int32_t fgId;                 // FG id (DRA_: register id + 1000000, DZTA_: id + 2000000)
    ParameterInfoValue value;          // by kind
    ParameterInfoNode* next;           // top-level category: the one added before it
    ParameterInfoNode* previous;       // top-level category: the one added after it
    std::int32_t depth;                // categories: 0 at top level, parent's depth + 1 below
    std::int32_t reserved0;
    const char* parentName;            // categories below the top level: parent's display name
    const char* unit;                  // "pixel", "MHz", "" or null
    std::int32_t process;              // process the node belongs to
    std::int32_t reserved1;
};

static_assert(sizeof(void*) == 8, "the node record is defined for 64-bit targets");
static_assert(sizeof(ParameterInfoValue) == 40);

static_assert(offsetof(ParameterInfoValue, category) == 0);
static_assert(offsetof(ParameterInfoValue::Category, childCount) == 0);
static_assert(offsetof(ParameterInfoValue::Category, children) == 8);
static_assert(offsetof(ParameterInfoValue::Category, indexedChildren) == 16);
static_assert(offsetof(ParameterInfoValue::Int32Range, minimum) == 0);
static_assert(offsetof(ParameterInfoValue::Int32Range, maximum) == 4);
static_assert(offsetof(ParameterInfoValue::Int32Range, step) == 8);
static_assert(offsetof(ParameterInfoValue::Enumeration, entryCount) == 0);
static_assert(offsetof(ParameterInfoValue::Enumeration, names) == 8);
static_assert(offsetof(ParameterInfoValue::Enumeration, values) == 16);
static_assert(offsetof(ParameterInfoValue::Enumeration, constantNames) == 32);
static_assert(offsetof(ParameterInfoValue::String, value) == 8);
static_assert(offsetof(ParameterInfoValue::DoubleRange, minimum) == 0);
static_assert(offsetof(ParameterInfoValue::DoubleRange, maximum) == 8);
static_assert(offsetof(ParameterInfoValue::DoubleRange, step) == 16);
static_assert(offsetof(ParameterInfoValue::IntegerArray, minimum) == 0);
static_assert(offsetof(ParameterInfoValue::IntegerArray, maximum) == 4);
static_assert(offsetof(ParameterInfoValue::IntegerArray, elementCount) == 8);
static_assert(offsetof(ParameterInfoValue::IntegerArray, zero) == 12);
static_assert(offsetof(ParameterInfoValue::IntegerArray, minimumAgain) == 16);
static_assert(offsetof(ParameterInfoValue::DoubleArray, minimum) == 0);
static_assert(offsetof(ParameterInfoValue::DoubleArray, maximum) == 8);
static_assert(offsetof(ParameterInfoValue::DoubleArray, elementCount) == 16);
static_assert(offsetof(ParameterInfoValue::DoubleArray, zero) == 20);
static_assert(offsetof(ParameterInfoValue::DoubleArray, minimumAgain) == 24);
static_assert(offsetof(ParameterInfoValue::UInt64Range, minimum) == 0);
static_assert(offsetof(ParameterInfoValue::UInt64Range, maximum) == 8);
static_assert(offsetof(ParameterInfoValue::UInt64Range, step) == 16);
static_assert(offsetof(ParameterInfoValue::Int64Range, minimum) == 0);
static_assert(offsetof(ParameterInfoValue::Int64Range, maximum) == 8);
static_assert(offsetof(ParameterInfoValue::Int64Range, step) == 16);
static_assert(sizeof(ParameterInfoValue::Category) == 40 && sizeof(ParameterInfoValue::Int32Range) == 40 &&
              sizeof(ParameterInfoValue::Enumeration) == 40 && sizeof(ParameterInfoValue::String) == 40 &&
              sizeof(ParameterInfoValue::DoubleRange) == 40 && sizeof(ParameterInfoValue::IntegerArray) == 40 &&
              sizeof(ParameterInfoValue::DoubleArray) == 40 && sizeof(ParameterInfoValue::UInt64Range) == 40 &&
              sizeof(ParameterInfoValue::Int64Range) == 40);

static_assert(offsetof(ParameterInfoNode, kind) == 0);
static_assert(offsetof(ParameterInfoNode, indexInParent) == 4);
static_assert(offsetof(ParameterInfoNode, displayName) == 8);
static_assert(offsetof(ParameterInfoNode, fgName) == 16);
static_assert(offsetof(ParameterInfoNode, access) == 24);
static_assert(offsetof(ParameterInfoNode, level) == 28);
static_assert(offsetof(ParameterInfoNode, visibility) == 32);
static_assert(offsetof(ParameterInfoNode, fgId) == 36);
static_assert(offsetof(ParameterInfoNode, value) == 40);
static_assert(offsetof(ParameterInfoNode, next) == 80);
static_assert(offsetof(ParameterInfoNode, previous) == 88);
static_assert(offsetof(ParameterInfoNode, depth) == 96);
static_assert(offsetof(ParameterInfoNode, reserved0) == 100);
static_assert(offsetof(ParameterInfoNode, parentName) == 104);
static_assert(offsetof(ParameterInfoNode, unit) == 112);
static_assert(offsetof(ParameterInfoNode, process) == 120);
static_assert(offsetof(ParameterInfoNode, reserved1) == 124);
static_assert(sizeof(ParameterInfoNode) == 128);
static_assert(alignof(ParameterInfoNode) == 8);

}  // namespace orvo::info
