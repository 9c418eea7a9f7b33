#pragma once
// The parameter-info node as it crosses the SDK boundary: 128 bytes, natural 64-bit alignment.
// The SDK hands out the design's own tree in this layout; applets read it exactly as they read
// their own nodes.

#include <cstddef>
#include <cstdint>

namespace orvo::sim {

struct InfoNodeRecord {
    int32_t kind;             // 0
    int32_t indexInParent;    // 4
    const char* displayName;  // 8
    const char* fgName;       // 16
    int32_t access;           // 24
    int32_t level;            // 28
    int32_t visibility;       // 32
    int32_t fgId;             // 36
    unsigned char value[40];  // 40: kind-specific block, addressed by record offset below
    InfoNodeRecord* next;     // 80
    InfoNodeRecord* previous; // 88
    int32_t depth;            // 96
    int32_t reserved0;        // 100
    const char* parentName;   // 104
    const char* unit;         // 112
    int32_t process;          // 120
    int32_t reserved1;        // 124
};

static_assert(offsetof(InfoNodeRecord, kind) == 0);
static_assert(offsetof(InfoNodeRecord, indexInParent) == 4);
static_assert(offsetof(InfoNodeRecord, displayName) == 8);
static_assert(offsetof(InfoNodeRecord, fgName) == 16);
static_assert(offsetof(InfoNodeRecord, access) == 24);
static_assert(offsetof(InfoNodeRecord, level) == 28);
static_assert(offsetof(InfoNodeRecord, visibility) == 32);
static_assert(offsetof(InfoNodeRecord, fgId) == 36);
static_assert(offsetof(InfoNodeRecord, value) == 40);
static_assert(offsetof(InfoNodeRecord, next) == 80);
static_assert(offsetof(InfoNodeRecord, previous) == 88);
static_assert(offsetof(InfoNodeRecord, depth) == 96);
static_assert(offsetof(InfoNodeRecord, parentName) == 104);
static_assert(offsetof(InfoNodeRecord, unit) == 112);
static_assert(offsetof(InfoNodeRecord, process) == 120);
static_assert(sizeof(InfoNodeRecord) == 128);

// Offsets of the value-block fields, counted from the record start.
namespace info_offset {
constexpr std::size_t kChildCount = 40;    // category: int32
constexpr std::size_t kChildren = 48;      // category: InfoNodeRecord**
constexpr std::size_t kIndexedCount = 56;  // category: int32
constexpr std::size_t kMinimum = 40;       // integer kinds, doubles
constexpr std::size_t kMaximum32 = 44;     // int32 kinds (1, 11) and integer arrays
constexpr std::size_t kStep32 = 48;        // int32 kinds
constexpr std::size_t kMaximum64 = 48;     // 64-bit kinds and doubles
constexpr std::size_t kStep64 = 56;        // 64-bit kinds and doubles
constexpr std::size_t kArrayCount = 48;    // integer arrays: int32
constexpr std::size_t kArrayMinimum2 = 56; // integer arrays: the minimum again
constexpr std::size_t kEntryCount = 40;    // enumerations: int32
constexpr std::size_t kEntryNames = 48;    // enumerations: const char**
constexpr std::size_t kEntryValues = 56;   // enumerations: int32*
constexpr std::size_t kEntryConstants = 72;// enumerations: const char**
constexpr std::size_t kStringValue = 48;   // strings: const char*
}  // namespace info_offset

}  // namespace orvo::sim
