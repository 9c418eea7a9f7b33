#pragma once
// The default values of the dual-area applets: one ordered list of (FG id, value) per member,
// applied at the end of start-up to port 0 and then to port 1, each value through the
// parameter's own setter with throwOnError clear, so the design and every derived value end as a
// user's set of the same values would leave them. The order matters: several setters validate
// against, or recompute from, the values of others.
//
//   for (const DefaultRow& row : defaultRows(DualAreaApplet::kLuma)) ...   // 72 rows, in order
//   object.applyDefaults();                                                 // what start-up does
//
// The rows hold only the id and the value: names and descriptions are the FG rows'
// (DualAreaFgParameters), the setters are the value rows' (DualAreaValues.h). Luma and Tri are
// Mosaic's list with a few rows changed, added or left out.

#include <cstdint>
#include <span>
#include <string_view>

#include "models/dual_area/DualAreaApplet.h"
#include "models/dual_area/DualAreaValues.h"

namespace orvo::models::dual_area {

// The form a setter takes its value in, and the type code that goes with it.
enum class ValueForm : std::uint8_t {
    kInteger,  // signed 32-bit, type code 1
    kDouble,   // type code 5
    kText,     // NUL-terminated, type code 6
};

constexpr std::int32_t typeCodeOf(ValueForm form) {
    return form == ValueForm::kDouble ? kDesignDouble : form == ValueForm::kText ? kDesignText : kDesignInt32;
}

struct DefaultRow {
    std::int32_t fgId;
    ValueForm form;
    std::int32_t integer;
    double real;
    const char* text;

    // The value in the setter's form, for the row's setter.
    const void* value() const {
        return form == ValueForm::kDouble ? static_cast<const void*>(&real)
               : form == ValueForm::kText ? static_cast<const void*>(text)
                                          : static_cast<const void*>(&integer);
    }
    // The FG name, looked up in the group's FG rows (edits of the member tables are written
    // with it).
    std::string_view key() const;
};

// The FG name of an id of the group (any member), from the FG rows; empty when none has it.
std::string_view dualAreaFgName(std::int32_t fgId);

// The member's list in application order; built once, valid for the life of the process.
std::span<const DefaultRow> defaultRows(DualAreaApplet applet);

// Calls `row`'s setter of the port with its value and throwOnError clear. A row whose id has no
// setter in the value tables is passed over (false); a setter's own failure stays inside it.
bool applyDefaultRow(DualAreaPort& port, const DefaultRow& row);

class FgZtWrapperImpl;
// The start-up step: every row for port 0, then every row for port 1. No lock, no result.
void applyDualAreaDefaults(FgZtWrapperImpl& object);

}  // namespace orvo::models::dual_area
