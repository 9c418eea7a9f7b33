#pragma once
// One FG parameter of an applet group, as the engines read it. Every facet of the system reads the
// same row: the registry (name, id, description), the set and get dispatch (form, check, shadow
// field, design write or the named setter and getter), the parameter-info tree (node: category,
// display name, unit, access; its limits are the check's), the .mcf keys (passes) and the
// defaults (value per port). A group makes its rows by binding the house's catalogue entries
// (catalogue/Bind.h): what the parameter is comes from the entry, what the group does with it from
// the binding.
//
// The generic set path serves every row without a named setter: read the value in the row's
// form, check it against the row's check, store it in the shadow field, write the design slot
// (converted when the row says so), put the old value back when the write fails, and then run
// the updaters that depend on the id. A row with a named setter (`set`) hands all of that to the
// setter, which uses the same store/restore form (SetterForm.h). A row is read-only when it has
// neither a shadow field nor a setter. A getter is chosen in this order: the named getter, a
// design read, an applet constant, the shadow field.
//
// Rows are templated on the group (G::Values is the per-port value block, Port<G> the handle a
// setter gets); the pieces that do not depend on the group are plain records.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "models/common/calc/CommonEnumRows.h"
#include "models/common/calc/EnumRow.h"
#include "models/common/engine/DesignSlots.h"

namespace orvo::models {

template <class G>
struct Port;

// ---- The form of a value as the caller passes it ------------------------------------------------
enum class Form : std::uint8_t {
    None,     // no value of its own (a row that only answers through a named getter)
    Int32,    // signed 32-bit, type code 1
    UInt32,   // unsigned 32-bit, type code 2
    UInt64,   // unsigned 64-bit, type code 4
    Int64,    // signed 64-bit, type code 3 (a value answered, never set)
    Double,   // type code 5
    Text,     // NUL-terminated text, type code 6 (22: handed out by pointer)
    Lut,      // a lookup table: one entry {value, index} or a range record
};

// Type code a form is passed with by the defaults and the configuration files.
constexpr std::int32_t typeCodeOf(Form form) {
    switch (form) {
    case Form::Double: return 5;
    case Form::Text: return 6;
    case Form::UInt64: return 4;
    case Form::Int64: return 3;
    case Form::UInt32: return 2;
    default: return 1;
    }
}

// A value in any scalar form: what a default holds and what the configuration files carry.
struct Value {
    std::int64_t integer = 0;
    double real = 0.0;
    std::string text;

    // The value in the form's own memory layout, for a setter.
    const void* pointer(Form form) const {
        switch (form) {
        case Form::Double: return &real;
        case Form::Text: return text.c_str();
        case Form::UInt64: return &integer;
        default: return &integer;   // the low 32 bits come first on both systems built for
        }
    }
};
static_assert(std::endian::native == std::endian::little, "Value hands out 32-bit values as the low half");

// ---- The check of a value, which is also what the info node shows -----------------------------
struct Check {
    enum class Kind : std::uint8_t { None, Range, RealRange, List };
    Kind kind = Kind::None;
    std::int64_t minimum = 0;   // Range: bounds of the value (UInt64 forms: the bit pattern)
    std::int64_t maximum = 0;
    std::int64_t step = 1;      // Range: a value off the step is refused with -7080
    double realMinimum = 0.0;   // RealRange
    double realMaximum = 0.0;
    double realStep = 0.0;      // RealRange: shown by the node only
    std::span<const calc::EnumRow> entries{};        // List
    std::span<const calc::EnumRow> port1Entries{};   // List, port 1 where it differs

    constexpr std::span<const calc::EnumRow> entriesOf(std::int32_t port) const {
        return port == 1 && !port1Entries.empty() ? port1Entries : entries;
    }
};

constexpr Check range(std::int64_t minimum, std::int64_t maximum, std::int64_t step = 1) {
    Check c;
    c.kind = Check::Kind::Range;
    c.minimum = minimum;
    c.maximum = maximum;
    c.step = step;
    return c;
}
constexpr Check realRange(double minimum, double maximum, double step) {
    Check c;
    c.kind = Check::Kind::RealRange;
    c.realMinimum = minimum;
    c.realMaximum = maximum;
    c.realStep = step;
    return c;
}
constexpr Check list(std::span<const calc::EnumRow> entries, std::span<const calc::EnumRow> port1 = {}) {
    Check c;
    c.kind = Check::Kind::List;
    c.entries = entries;
    c.port1Entries = port1;
    return c;
}
constexpr Check yesNo() { return list(calc::kYesNoRows); }
constexpr Check onOff() { return list(calc::kOnOffRows); }
constexpr Check apply() { return list(calc::kApplyRows); }

// ---- The shadow field of a row: where the port keeps the value ------------------------------------
template <class V>
struct Shadow {
    Form form = Form::None;
    void* (*at)(V& values) = nullptr;

    explicit constexpr operator bool() const { return at != nullptr; }
};

template <class T>
constexpr Form formOfField() {
    if constexpr (std::is_same_v<T, std::int32_t>) return Form::Int32;
    else if constexpr (std::is_same_v<T, std::uint32_t>) return Form::UInt32;
    else if constexpr (std::is_same_v<T, std::uint64_t>) return Form::UInt64;
    else if constexpr (std::is_same_v<T, double>) return Form::Double;
    else if constexpr (std::is_same_v<T, std::string>) return Form::Text;
    else static_assert(sizeof(T) == 0, "a shadow field is an int32, uint32, uint64, double or text");
}

template <class V, auto Member>
void* fieldAddress(V& values) {
    return &(values.*Member);
}
template <class V, auto Member, std::size_t I>
void* elementAddress(V& values) {
    return &(values.*Member)[I];
}

// The shadow field `values.*Member` (a member of V or of one of its bases).
template <class V, auto Member>
constexpr Shadow<V> fieldOf() {
    using T = std::remove_cvref_t<decltype(std::declval<V&>().*Member)>;
    return {formOfField<T>(), &fieldAddress<V, Member>};
}
// Element I of the array member `values.*Member`.
template <class V, auto Member, std::size_t I>
constexpr Shadow<V> elementOf() {
    using T = std::remove_cvref_t<decltype((std::declval<V&>().*Member)[I])>;
    return {formOfField<T>(), &elementAddress<V, Member, I>};
}

// Reads a shadow field into a Value and back.
template <class V>
void loadShadow(const Shadow<V>& shadow, V& values, Value& out) {
    void* at = shadow.at(values);
    switch (shadow.form) {
    case Form::Int32: out.integer = *static_cast<std::int32_t*>(at); break;
    case Form::UInt32: out.integer = *static_cast<std::uint32_t*>(at); break;
    case Form::UInt64: out.integer = static_cast<std::int64_t>(*static_cast<std::uint64_t*>(at)); break;
    case Form::Double: out.real = *static_cast<double*>(at); break;
    case Form::Text: out.text = *static_cast<std::string*>(at); break;
    default: break;
    }
}
template <class V>
void storeShadow(const Shadow<V>& shadow, V& values, const Value& in) {
    void* at = shadow.at(values);
    switch (shadow.form) {
    case Form::Int32: *static_cast<std::int32_t*>(at) = static_cast<std::int32_t>(in.integer); break;
    case Form::UInt32: *static_cast<std::uint32_t*>(at) = static_cast<std::uint32_t>(in.integer); break;
    case Form::UInt64: *static_cast<std::uint64_t*>(at) = static_cast<std::uint64_t>(in.integer); break;
    case Form::Double: *static_cast<double*>(at) = in.real; break;
    case Form::Text: *static_cast<std::string*>(at) = in.text; break;
    default: break;
    }
}

// ---- The design write of the generic setter -------------------------------------------------------
// The value goes to the slot as the design row's form has it: as it is, or through a conversion
// (a double in microseconds into 8 ns ticks, a list value into the design's code).
struct DesignWrite {
    DesignSlot slot{};
    std::uint32_t (*fromInteger)(std::int64_t value) = nullptr;
    std::uint32_t (*fromReal)(double value) = nullptr;

    constexpr bool isSet() const { return slot.isSet(); }
};
constexpr DesignWrite write(DesignSlot slot) { return {slot, nullptr, nullptr}; }
constexpr DesignWrite write(DesignSlot slot, std::uint32_t (*convert)(std::int64_t)) { return {slot, convert, nullptr}; }
constexpr DesignWrite write(DesignSlot slot, std::uint32_t (*convert)(double)) { return {slot, nullptr, convert}; }

// A design value read straight back as the answer of a get.
struct DesignRead {
    DesignSlot slot{};
    std::int32_t type = 2;

    constexpr bool isSet() const { return slot.isSet(); }
};
constexpr DesignRead read(DesignSlot slot, std::int32_t type = 2) { return {slot, type}; }

// ---- The info node ----------------------------------------------------------------------------------
// Units. The micro sign is the single byte 0xB5, as the SDK's texts carry it.
inline constexpr const char* kUnitNone = "";
inline constexpr const char* kUnitPixel = "pixel";
inline constexpr const char* kUnitMHz = "MHz";
inline constexpr const char* kUnitMicroseconds = "\xB5s";
inline constexpr const char* kUnitHz = "Hz";
inline constexpr const char* kUnitPulses = "pulses";
inline constexpr const char* kUnitPercent = "%";
inline constexpr const char* kUnitImage = "image";
inline constexpr const char* kUnitBit = "bit";
inline constexpr const char* kUnitPixelValue = "pixel value";
inline constexpr const char* kUnitSeconds = "seconds";
inline constexpr const char* kUnitCelsius = "Celsius";
inline constexpr const char* kUnitVolt = "V";
inline constexpr const char* kUnitLanes = "lanes";
inline constexpr const char* kUnitGigabytesPerSecond = "GB/s";
inline constexpr const char* kUnitByte = "byte";
inline constexpr const char* kUnitLines = "lines";

inline constexpr std::uint8_t kNoCategory = 0xFF;

// What kind of node a row shows, when the form and check do not decide it alone.
enum class NodeKind : std::uint8_t {
    FromRow,             // Int32/UInt32: enumeration with a list check, else integer; Double: double;
                         // UInt64: unsigned 64-bit; Text: string; Lut: integer array
    Integer,             // an integer node whatever the check (a list shown as its bounds)
    UnsignedInteger64,
    SignedInteger,       // a signed 32-bit integer node (limits below 0)
    SignedInteger64,     // a signed 64-bit integer node (Int64 rows take it without asking)
};

struct Node {
    std::uint8_t category = kNoCategory;   // the house's Category; none: no node
    const char* displayName = nullptr;
    const char* unit = kUnitNone;
    std::int8_t access = 7;
    std::int8_t level = 1;
    std::int8_t visibility = 1;
    NodeKind kind = NodeKind::FromRow;
    const char* text = nullptr;            // string nodes: the value shown

    constexpr bool isSet() const { return category != kNoCategory; }
};

template <class Category>
constexpr Node node(Category category, const char* displayName, const char* unit = kUnitNone,
                    std::int8_t access = 7, std::int8_t level = 1) {
    Node n;
    n.category = static_cast<std::uint8_t>(category);
    n.displayName = displayName;
    n.unit = unit;
    n.access = access;
    n.level = level;
    return n;
}
constexpr Node hidden(Node n) {
    n.visibility = 0;
    return n;
}
constexpr Node shownAs(Node n, NodeKind kind) {
    n.kind = kind;
    return n;
}
constexpr Node showing(Node n, const char* text) {
    n.text = text;
    return n;
}

// ---- The .mcf passes ----------------------------------------------------------------------------------
struct Mcf {
    std::uint8_t passes = 0;       // kSaved | kPass1 | kPass2 | kSummary
    std::int32_t appliedBy = 0;    // a key read in pass 1 only: the id whose setter carries it

    constexpr bool saved() const { return (passes & 1u) != 0; }
    constexpr bool pass1() const { return (passes & 2u) != 0; }
    constexpr bool pass2() const { return (passes & 4u) != 0; }
    // The key sums up keys before it in a coarser form (a legacy code of a source and polarity):
    // pass 2 sets it only where it says something they do not, so it never undoes their detail.
    constexpr bool summary() const { return (passes & 8u) != 0; }
};
inline constexpr Mcf kNotSaved{0, 0};
inline constexpr Mcf kSavedOnly{1, 0};                // written, never read back
inline constexpr Mcf kBothPasses{1 | 2 | 4, 0};       // stored in pass 1, set in pass 2
inline constexpr Mcf kPass2Only{1 | 4, 0};            // set in pass 2 only
inline constexpr Mcf kSummaryBothPasses{1 | 2 | 4 | 8, 0};   // both passes, set only where it differs
constexpr Mcf pass1Only(std::int32_t appliedBy) { return {1 | 2, appliedBy}; }

// ---- The default ----------------------------------------------------------------------------------------
struct Default {
    bool present = false;
    bool perPort = false;
    std::int64_t integer[2] = {0, 0};
    double real[2] = {0.0, 0.0};
    const char* text = nullptr;

    // The default of a port as a Value in the row's form.
    Value of(std::int32_t port) const {
        Value v;
        const std::size_t p = perPort && port == 1 ? 1 : 0;
        v.integer = integer[p];
        v.real = real[p];
        if (text) v.text = text;
        return v;
    }
};
// A number serves a row of either form: integer rows read `integer`, double rows `real`.
constexpr Default byDefault(std::int64_t value) {
    return {true, false, {value, value}, {static_cast<double>(value), static_cast<double>(value)}, nullptr};
}
constexpr Default byDefault(std::int64_t port0, std::int64_t port1) {
    return {true, true, {port0, port1}, {static_cast<double>(port0), static_cast<double>(port1)}, nullptr};
}
constexpr Default byDefault(int value) { return byDefault(static_cast<std::int64_t>(value)); }
constexpr Default byDefault(double value) {
    return {true, false, {static_cast<std::int64_t>(value), static_cast<std::int64_t>(value)}, {value, value}, nullptr};
}
constexpr Default byDefault(const char* text) { return {true, false, {0, 0}, {0.0, 0.0}, text}; }

// ---- The row ------------------------------------------------------------------------------------------
template <class G>
struct Row {
    using V = typename G::Values;
    // A named setter: reads the value from `value` itself (type is the caller's type code) and
    // follows the setter form. Runs the updaters of the ids it changes itself.
    using Setter = void (*)(Port<G>& port, const void* value, std::int32_t type, bool throwOnError);
    using Getter = void (*)(Port<G>& port, void* value, std::int32_t type);
    using TextGetter = void (*)(Port<G>& port, char* buffer, std::size_t capacity);
    // An applet constant, answered by a get.
    using Constant = std::int32_t (*)(const Port<G>& port);

    std::int32_t id = 0;
    const char* name = nullptr;
    const char* description = "";
    Form form = Form::None;
    Check check{};
    Shadow<V> shadow{};
    DesignWrite write{};
    Setter set = nullptr;
    Getter get = nullptr;
    TextGetter getText = nullptr;
    DesignRead read{};
    Constant constant = nullptr;
    // The object's value rather than a port's (the process count): the get dispatch answers it
    // through port 0 whatever DMA index the caller passes, even one of no port.
    bool objectWide = false;
    Node node{};
    Mcf mcf = kNotSaved;
    Default byDefault{};
    // The value the object starts with where it is not the default (none: the default, else 0).
    Default initially{};

    bool readOnly() const { return set == nullptr && !shadow; }
    bool readable() const {
        return get != nullptr || getText != nullptr || read.isSet() || constant != nullptr || static_cast<bool>(shadow);
    }
    // Member edits name a row by its id.
    std::int32_t key() const { return id; }
};

}  // namespace orvo::models
