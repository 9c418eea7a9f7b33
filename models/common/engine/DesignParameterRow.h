#pragma once
// One design parameter that an applet uses: its full design name, the directions in which the
// applet's code reaches it, the form of value it carries, and the logical slot it stands for
// with the camera port that reaches it (engine/DesignSlots.h). An applet's ordered list of rows
// is its design-id table: row k of the list is looked up by name once at start-up
// (DesignIdBinding.h) and reached afterwards only by slot.
//
// The form is what the setters and getters pass as type code, and what a simulated design must
// offer for the name. Lookup-table contents take a range record (0x1000) for a block of entries
// and an indexed value (0x1002) for one entry; every other form has exactly one type code.

#include <cstdint>
#include <string_view>

#include "models/common/engine/DesignSlots.h"

namespace orvo::models {

enum class DesignAccess : std::uint8_t {
    kLookUpOnly = 0,   // looked up at start-up like every row, never written or read afterwards
    kRead = 1,
    kWrite = 2,
    kReadWrite = 3,
};

enum class DesignValueForm : std::uint8_t {
    kUInt32,   // type code 2
    kInt32,    // type code 1
    kInt64,    // type code 3
    kUInt64,   // type code 4
    kDouble,   // type code 5
    kText,     // type code 6
    kField,    // type code 0x1000: a range of array entries
    kLut,      // type code 0x1000 for a range, 0x1002 for one entry
};

struct DesignParameterRow {
    const char* name;
    DesignAccess access;
    DesignValueForm form;
    DesignSlot slot{};               // none: looked up, reached by no setter
    std::int8_t port = kEveryPort;   // the camera port whose setters reach it

    bool isRead() const { return (static_cast<unsigned>(access) & 1u) != 0; }
    bool isWritten() const { return (static_cast<unsigned>(access) & 2u) != 0; }
    std::string_view key() const { return name; }
};

// The type code that accesses of this form pass (the range form for lookup tables).
constexpr std::int32_t typeCodeOf(DesignValueForm form) {
    switch (form) {
    case DesignValueForm::kUInt32: return 2;
    case DesignValueForm::kInt32: return 1;
    case DesignValueForm::kInt64: return 3;
    case DesignValueForm::kUInt64: return 4;
    case DesignValueForm::kDouble: return 5;
    case DesignValueForm::kText: return 6;
    case DesignValueForm::kField: return 0x1000;
    case DesignValueForm::kLut: return 0x1000;
    }
    return 0;
}

}  // namespace orvo::models
