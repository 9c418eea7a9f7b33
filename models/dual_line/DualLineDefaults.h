#pragma once
// The default values of the dual-line applets: one ordered list of (FG id, value) per member,
// applied at the end of start-up to port 0 and then to port 1, each value through the
// parameter's own setter with throwOnError clear, so the design and every derived value end as a
// user's set of the same values would leave them. The order carries dependencies: the camera
// type before the tap geometry and the region, the width before the X offset, the format before
// the bit alignment and the custom shift, the image-selector period before the selector, the
// line period before exposure and delay, the image trigger mode before the asynchronous height.
//
//   for (const DefaultRow& row : defaultRows(DualLineApplet::kLuma)) ...   // 94 rows, in order
//   applyDualLineDefaults(object);                                          // what start-up does
//
// A row holds the id, the FG name (the key of the member edits) and the value; the setters are
// the value rows' (DualLineValues.h). Tri and Mosaic are Luma's list with their edits. A value
// may differ between the ports (FG_CC1_SOURCE: each port's camera takes its own exsync).

#include <cstdint>
#include <span>
#include <string_view>

#include "models/dual_line/DualLineApplet.h"
#include "models/dual_line/DualLineValues.h"

namespace orvo::models::dual_line {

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
    const char* name;
    ValueForm form;
    std::int32_t integer[2];   // per port
    double real;
    const char* text;

    // The value in the setter's form for a port.
    const void* value(std::int32_t port) const {
        return form == ValueForm::kDouble ? static_cast<const void*>(&real)
               : form == ValueForm::kText ? static_cast<const void*>(text)
                                          : static_cast<const void*>(&integer[port == 1 ? 1 : 0]);
    }
    std::string_view key() const { return name; }
};

// The member's list in application order; built once, valid for the life of the process.
std::span<const DefaultRow> defaultRows(DualLineApplet applet);

// Calls `row`'s setter of the port with its value and throwOnError clear. A row whose id has no
// setter in the value tables is passed over (false); a setter's own failure stays inside it.
bool applyDefaultRow(DualLinePort& port, const DefaultRow& row);

class FgZtWrapperImpl;
// The start-up step: every row for port 0, then every row for port 1. No lock, no result.
void applyDualLineDefaults(FgZtWrapperImpl& object);

}  // namespace orvo::models::dual_line
