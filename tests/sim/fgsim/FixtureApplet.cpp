// A small applet library for the tests of fgsim's typed values: six parameters, one of each value
// form fgsim tells apart by the kind of the parameter's info node, and one without a node. Each
// parameter accepts only the type code that belongs to its kind (-2031 otherwise), so a wrong
// type code shows as a failure. Texts are handed out with type code 22 and must be given back.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "framework/core/ValueRecords.h"
#include "framework/info/ParameterInfoNode.h"

#if defined(_WIN32)
// On Windows the export gets C linkage and is placed in the library's export table, so a loader
// finds it under its plain name.
#define FIXTURE_EXPORT extern "C" __declspec(dllexport)
#else
// Elsewhere the symbol gets C linkage and default visibility, so it stays exported even when the
// library is built with hidden visibility.
#define FIXTURE_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

using orvo::info::ParameterInfoNode;
namespace type = orvo::values::TypeCode;

// Returned for an unknown id or index, an unknown name, a null value pointer, a nonzero DMA
// argument, or a text that was never handed out or was already given back.
constexpr std::int32_t kUnknown = -2070;
constexpr std::int32_t kWrongType = -2031;
// Returned for a mode other than 1 or 2, and for an array access whose element type is not Uint32
// or that reaches past the fourth entry.
constexpr std::int32_t kOutOfRange = -6000;

// Per-record state. Std_entry creates it, every export reaches it through valuesOf, and
// Fg_FreeGrabber deletes it. The initial values are what a fresh record reports before any set.
struct Values {
    std::int32_t mode = 1;
    std::uint32_t count = 5;
    double gain = 1.5;
    std::string file = "start.lut";
    std::uint32_t table[4] = {0, 1, 2, 3};
    std::uint64_t big = 7;
    std::int32_t plain = -3;
    // 29 characters plus the terminator, which is more than the 8 bytes of the widest number. A
    // get of FIX_NAME therefore copies 30 bytes, and the caller's buffer must hold the whole text.
    std::string name = "a name longer than any number";
    double rate = 12.5;
    // Owns every FIX_FILE text handed out by a get and not yet freed. The set is keyed by pointer,
    // so a free must pass back the exact pointer it received.
    std::set<char*> handedOut;
};

// One table row. A typeCode of 0 switches off the type check, so the setter and getter accept any
// type code for that row.
struct Parameter {
    const char* name;
    std::int32_t id;
    std::int32_t typeCode;
};

// A row's position is the index that Fg_getParameterName and Fg_getParameterId take. Ids 10 to 18
// are the keys parameterOf and the switch statements use.
constexpr Parameter kParameters[] = {
    {"FIX_MODE", 10, type::Int32},          // enumeration node
    {"FIX_COUNT", 11, type::Uint32},        // integer node
    {"FIX_GAIN", 12, type::Double},         // double node
    {"FIX_FILE", 13, type::String},         // string node (get: 22)
    {"FIX_TABLE", 14, type::FieldAccess},   // integer-array node of 4 entries
    {"FIX_BIG", 15, type::Uint64},          // unsigned 64-bit node
    {"FIX_PLAIN", 16, type::Int32},         // no node
    {"FIX_NAME", 17, 0},                    // no node; its text is written whatever the type code
    {"FIX_RATE", 18, 0},                    // no node; a double is written whatever the type code
};

// Not Fg_getNrOfParameter: inside the library that name binds to the SDK's export.
constexpr std::int32_t kCount = static_cast<std::int32_t>(std::size(kParameters));

// Parallel arrays for the FIX_MODE enumeration node: entry i has a display name, a value and a
// constant name. The values 1 and 2 are the only modes the setter accepts.
const char* kModeNames[] = {"Mode A", "Mode B"};
std::int32_t kModeValues[] = {1, 2};
const char* kModeConstants[] = {"MODE_A", "MODE_B"};

// Zero-initialises the node, so any union field the caller leaves unset stays zero. The parameter
// name serves as both the display name and the fg name, and the id links the node to the table row
// with the same id.
ParameterInfoNode leaf(std::int32_t kind, const char* name, std::int32_t id) {
    ParameterInfoNode node{};
    node.kind = kind;
    node.displayName = name;
    node.fgName = name;
    node.access = 7;
    node.visibility = 1;
    node.fgId = id;
    return node;
}

// Six leaves under one category root. children points into leaves, and root points at children. A
// copied or moved Tree would therefore still point into the original, so the tree is only ever
// held in the static inside tree().
struct Tree {
    ParameterInfoNode leaves[6];
    ParameterInfoNode* children[6];
    ParameterInfoNode root{};

    Tree() {
        leaves[0] = leaf(orvo::info::kKindEnumeration, "FIX_MODE", 10);
        leaves[0].value.enumeration.entryCount = 2;
        leaves[0].value.enumeration.names = kModeNames;
        leaves[0].value.enumeration.values = kModeValues;
        leaves[0].value.enumeration.constantNames = kModeConstants;
        leaves[1] = leaf(orvo::info::kKindInteger, "FIX_COUNT", 11);
        leaves[2] = leaf(orvo::info::kKindDouble, "FIX_GAIN", 12);
        leaves[3] = leaf(orvo::info::kKindString, "FIX_FILE", 13);
        leaves[4] = leaf(orvo::info::kKindIntegerArray, "FIX_TABLE", 14);
        leaves[4].value.integerArray.elementCount = 4;
        leaves[5] = leaf(orvo::info::kKindUnsignedInteger64, "FIX_BIG", 15);
        // FIX_BIG is the only leaf whose access differs from the 7 that leaf() sets. This matches
        // the setter, which refuses every write to id 15.
        leaves[5].access = 1;
        for (int i = 0; i < 6; ++i) children[i] = &leaves[i];
        root.kind = orvo::info::kKindCategory;
        root.displayName = "Fixture";
        root.value.category.childCount = 6;
        root.value.category.children = children;
        root.value.category.indexedChildren = 6;
    }
};

// Built on first use, with C++ thread-safe static initialisation, and kept until the program
// exits. Every record shares it, and the root pointer from Fg_getParameterInfo stays valid after
// Fg_FreeGrabber.
Tree& tree() {
    static Tree t;
    return t;
}

// The record is a pointer to a cell whose first word holds the Values*. A null record gives null.
// After Fg_FreeGrabber has cleared that word, the result is also null, so later calls fail with
// their null-record code.
Values* valuesOf(void* record) { return record ? *static_cast<Values**>(record) : nullptr; }

// Linear search over the nine rows. Returns null for an id not in the table, which both accessors
// turn into kUnknown.
const Parameter* parameterOf(std::int32_t id) {
    for (const Parameter& p : kParameters) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

}  // namespace

// Ignores the board and the flags and always succeeds. The other exports expect the returned
// pointer in the first word of the record they receive.
FIXTURE_EXPORT void* Std_entry(void* /*board*/, std::int32_t* error, std::uint32_t /*flags*/) {
    if (error) *error = 0;
    return new Values;
}

// Texts never given back are reported with their count on stderr and then deleted. Clearing the
// record's first word makes a second call return -2001 instead of deleting again.
FIXTURE_EXPORT std::int32_t Fg_FreeGrabber(void* record) {
    Values* v = valuesOf(record);
    if (!v) return -2001;
    if (!v->handedOut.empty()) std::fprintf(stderr, "fixture: %zu texts not given back\n", v->handedOut.size());
    for (char* text : v->handedOut) delete[] text;
    delete v;
    *static_cast<Values**>(record) = nullptr;
    return 0;
}

// Always 9, the number of table rows, including the three rows without an info node.
FIXTURE_EXPORT std::int32_t Fg_getNrOfParameter(void*) { return kCount; }

// Valid indexes are 0 to 8. Any other index gives null.
FIXTURE_EXPORT const char* Fg_getParameterName(void*, std::int32_t index) {
    return index >= 0 && index < kCount ? kParameters[index].name : nullptr;
}

FIXTURE_EXPORT std::int32_t Fg_getParameterId(void*, std::int32_t index) {
    return index >= 0 && index < kCount ? kParameters[index].id : kUnknown;
}

// Exact, case-sensitive match. A null name matches nothing and gives kUnknown.
FIXTURE_EXPORT std::int32_t Fg_getParameterIdByName(void*, const char* name) {
    for (const Parameter& p : kParameters) {
        if (name && std::strcmp(name, p.name) == 0) return p.id;
    }
    return kUnknown;
}

// Only process 0 has a tree, and it is the same static root for every record.
FIXTURE_EXPORT void* Fg_getParameterInfo(void*, std::int32_t process) {
    return process == 0 ? &tree().root : nullptr;
}

// Checks run in a fixed order. A null record, an unknown id, a null value or a nonzero DMA gives
// kUnknown first, then a type mismatch gives kWrongType, and only then are per-id rules applied.
// For example, FIX_COUNT set with the Int32 code returns -2031 and count stays 5.
FIXTURE_EXPORT std::int32_t Fg_setParameterWithType(void* record, std::int32_t id, const void* value, std::uint32_t dma,
                                                    std::int32_t typeCode) {
    Values* v = valuesOf(record);
    const Parameter* p = parameterOf(id);
    if (!v || !p || !value || dma != 0) return kUnknown;
    if (p->typeCode != 0 && typeCode != p->typeCode) return kWrongType;
    switch (id) {
        // FIX_NAME takes the value as a NUL-terminated text, whatever type code is passed.
        case 17: v->name = static_cast<const char*>(value); return 0;
        // FIX_RATE reads 8 bytes as a double, whatever type code is passed.
        case 18: v->rate = *static_cast<const double*>(value); return 0;
        case 10: {
            const auto mode = *static_cast<const std::int32_t*>(value);
            // Accepts only the two enumeration values. For example, 3 returns -6000 and mode keeps
            // its previous value.
            if (mode != 1 && mode != 2) return kOutOfRange;
            v->mode = mode;
            return 0;
        }
        case 11: v->count = *static_cast<const std::uint32_t*>(value); return 0;
        case 12: v->gain = *static_cast<const double*>(value); return 0;
        case 13: v->file = static_cast<const char*>(value); return 0;
        case 14: {
            const auto* r = static_cast<const orvo::values::FieldAccessRecord*>(value);
            // For example, index 2 with count 2 writes table[2] and table[3]. Index 3 with count 2
            // gives 5 > 4, so it returns -6000 and writes nothing.
            if (r->elementType != type::Uint32 || r->index + r->count > 4) return kOutOfRange;
            for (std::uint32_t i = 0; i < r->count; ++i) v->table[r->index + i] = static_cast<const std::uint32_t*>(r->data)[i];
            return 0;
        }
        // Reached only after the type check, so id 15 with a wrong type code still answers -2031
        // and not -12.
        case 15: return -12;  // read-only
        // Only id 16 reaches the default, because parameterOf has already refused unknown ids and
        // every other id has its own case.
        default: v->plain = *static_cast<const std::int32_t*>(value); return 0;
    }
}

// Mirrors the setter's checks. The one difference is FIX_FILE: it is set with type::String, but a
// get must pass type::StringPointer, because it hands out a pointer rather than filling a buffer.
FIXTURE_EXPORT std::int32_t Fg_getParameterWithType(void* record, std::int32_t id, void* value, std::uint32_t dma,
                                                    std::int32_t typeCode) {
    Values* v = valuesOf(record);
    const Parameter* p = parameterOf(id);
    if (!v || !p || !value || dma != 0) return kUnknown;
    if (p->typeCode != 0 && typeCode != (p->typeCode == type::String ? type::StringPointer : p->typeCode)) {
        return kWrongType;
    }
    switch (id) {
        // Copies the text with its terminator into the caller's buffer, 30 bytes for the initial
        // name.
        case 17: std::memcpy(value, v->name.c_str(), v->name.size() + 1); return 0;
        // Copies the 8 bytes of the double, whatever type code is passed.
        case 18: std::memcpy(value, &v->rate, sizeof v->rate); return 0;
        case 10: *static_cast<std::int32_t*>(value) = v->mode; return 0;
        case 11: *static_cast<std::uint32_t*>(value) = v->count; return 0;
        case 12: *static_cast<double*>(value) = v->gain; return 0;
        // Each get makes a new heap copy, records it in handedOut and stores its address in the
        // caller's char* cell. The caller must give it back through
        // Fg_freeParameterStringWithType. Otherwise Fg_FreeGrabber deletes it and reports it.
        case 13: {
            char* text = new char[v->file.size() + 1];
            std::memcpy(text, v->file.c_str(), v->file.size() + 1);
            v->handedOut.insert(text);
            *static_cast<char**>(value) = text;
            return 0;
        }
        case 14: {
            auto* r = static_cast<orvo::values::FieldAccessRecord*>(value);
            // Uses the same bounds as the setter, but copies from table into the caller's data
            // buffer.
            if (r->elementType != type::Uint32 || r->index + r->count > 4) return kOutOfRange;
            for (std::uint32_t i = 0; i < r->count; ++i) static_cast<std::uint32_t*>(r->data)[i] = v->table[r->index + i];
            return 0;
        }
        // FIX_BIG can be read even though every set of it is refused.
        case 15: *static_cast<std::uint64_t*>(value) = v->big; return 0;
        default: *static_cast<std::int32_t*>(value) = v->plain; return 0;
    }
}

// Ignores the id and the DMA argument. The text only has to be a pointer this record handed out
// and has not yet taken back, so a second free of the same pointer gives kUnknown.
FIXTURE_EXPORT std::int32_t Fg_freeParameterStringWithType(void* record, std::int32_t, void* text, std::uint32_t,
                                                           std::int32_t typeCode) {
    Values* v = valuesOf(record);
    if (!v) return -2001;
    // Any type code other than StringPointer is refused before the pointer is looked up, and the
    // text stays in handedOut.
    if (typeCode != type::StringPointer) return -2078;
    auto found = v->handedOut.find(static_cast<char*>(text));
    if (found == v->handedOut.end()) return kUnknown;
    // Deletes the text before erasing its entry, because erase invalidates the iterator that holds
    // the pointer.
    delete[] *found;
    v->handedOut.erase(found);
    return 0;
}

// The size protocol of the XML description: a null buffer asks for the size (text + 1); a buffer
// smaller than that is refused with -500 and left alone.
FIXTURE_EXPORT std::int32_t Fg_getParameterInfoXML(void* record, std::int32_t process, char* buffer, std::size_t* size) {
    // sizeof counts the terminator, so the size reported is the text length plus 1.
    static const char kXml[] =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<RegisterDescription ModelName=\"FgsimFixture\" VendorName=\"Orvane\">\n"
        "  <Category Name=\"Root\"><pFeature>FIX_COUNT</pFeature></Category>\n"
        "  <Integer Name=\"FIX_COUNT\"><Value>5</Value></Integer>\n"
        "</RegisterDescription>";
    // The record is checked before the size pointer, and both before the process number.
    if (!valuesOf(record) || !size) return -2001;
    if (process != 0) return -2075;
    if (buffer) {
        // Returning here skips the size update below, so *size keeps the caller's value.
        if (*size < sizeof kXml) return -500;
        std::memcpy(buffer, kXml, sizeof kXml);
    }
    *size = sizeof kXml;
    return 0;
}
