#pragma once
// The generic set and get of a row (FgRow.h): what every FG parameter without a named setter or
// getter does. Failures are thrown as int codes; with throwOnError clear a refused value or a
// failed write leaves the port as it was and returns quietly.
//
//   setByRow(port, row, &value, type, true);    // check -> store -> write -> restore on failure
//   getByRow(port, row, &value, type);          // named getter, design read, constant or shadow
//   checkScalar(row.check, row.form, v, port)    // 0, -6000 or -7080
//
// Nothing here allocates on the set and get path of a scalar value.

#include <cstdint>
#include <cstring>

#include "framework/files/ConfigText.h"
#include "models/common/engine/GetterForm.h"
#include "models/common/engine/SetterForm.h"
#include "models/common/engine/FgRow.h"
#include "models/common/engine/Port.h"

namespace orvo::models {

// A scalar value as the caller passed it, in the row's form.
struct ScalarValue {
    std::int64_t integer = 0;   // Int32 sign-extended, UInt32 zero-extended, UInt64 as bits
    double real = 0.0;
};

inline ScalarValue readScalar(Form form, const void* value) {
    ScalarValue v;
    switch (form) {
    case Form::Int32: {
        std::int32_t x;
        std::memcpy(&x, value, sizeof x);
        v.integer = x;
        break;
    }
    case Form::UInt32: {
        std::uint32_t x;
        std::memcpy(&x, value, sizeof x);
        v.integer = x;
        break;
    }
    case Form::UInt64: {
        std::uint64_t x;
        std::memcpy(&x, value, sizeof x);
        v.integer = static_cast<std::int64_t>(x);
        break;
    }
    case Form::Int64:
        std::memcpy(&v.integer, value, sizeof v.integer);
        break;
    case Form::Double:
        std::memcpy(&v.real, value, sizeof v.real);
        break;
    default:
        break;
    }
    return v;
}

// The check of a scalar: 0 when it passes, -6000 outside the range or list, -7080 off the step.
inline int checkScalar(const Check& check, Form form, const ScalarValue& v, std::int32_t port) {
    switch (check.kind) {
    case Check::Kind::None:
        return calc::kOk;
    case Check::Kind::List:
        return checkEnumValue(check.entriesOf(port), static_cast<std::int32_t>(v.integer));
    case Check::Kind::RealRange:
        return checkDoubleRange(v.real, check.realMinimum, check.realMaximum);
    case Check::Kind::Range:
        if (form == Form::UInt64) {
            const auto x = static_cast<std::uint64_t>(v.integer);
            if (x < static_cast<std::uint64_t>(check.minimum) || x > static_cast<std::uint64_t>(check.maximum)) {
                return calc::kErrOutOfRange;
            }
            return check.step > 1 && x % static_cast<std::uint64_t>(check.step) != 0 ? calc::kErrNotMultiple : calc::kOk;
        }
        if (const int code = checkRange(v.integer, check.minimum, check.maximum)) return code;
        return checkStep(v.integer, check.step);
    }
    return calc::kOk;
}

// The check of a member's row applied to an integer value: 0 when the member has no such row.
// Named setters take their ranges and lists from here, so a limit stands once, in the row.
template <class G>
int checkAgainstRow(const Port<G>& p, std::int32_t id, std::int64_t value) {
    const Row<G>* row = p.row(id);
    if (!row) return calc::kOk;
    ScalarValue v;
    v.integer = value;
    return checkScalar(row->check, row->form, v, p.port());
}
template <class G>
int checkRealAgainstRow(const Port<G>& p, std::int32_t id, double value) {
    const Row<G>* row = p.row(id);
    if (!row) return calc::kOk;
    ScalarValue v;
    v.real = value;
    return checkScalar(row->check, row->form, v, p.port());
}

namespace detail {

// Writes the row's design value from the shadow value just stored.
template <class G>
void writeRowDesign(Port<G>& p, const Row<G>& row, const ScalarValue& v) {
    const DesignWrite& w = row.write;
    if (!w.isSet()) return;
    switch (row.form) {
    case Form::Double:
        if (w.fromReal) {
            const std::uint32_t design = w.fromReal(v.real);
            p.context.write(w.slot, &design, kDesignUInt32);
        } else {
            p.context.write(w.slot, &v.real, kDesignDouble);
        }
        return;
    case Form::UInt64: {
        const auto design = static_cast<std::uint64_t>(v.integer);
        p.context.write(w.slot, &design, kDesignUInt64);
        return;
    }
    default: {
        const std::uint32_t design = w.fromInteger ? w.fromInteger(v.integer) : static_cast<std::uint32_t>(v.integer);
        p.context.write(w.slot, &design, kDesignUInt32);
        return;
    }
    }
}

template <class T>
void storeScalar(void* at, const ScalarValue& v) {
    if constexpr (std::is_same_v<T, double>) {
        *static_cast<double*>(at) = v.real;
    } else {
        *static_cast<T*>(at) = static_cast<T>(v.integer);
    }
}

// check -> store -> write -> restore, for a shadow of type T.
template <class G, class T>
bool setScalar(Port<G>& p, const Row<G>& row, const ScalarValue& v, bool throwOnError) {
    if (!passes(checkScalar(row.check, row.form, v, p.port()), throwOnError)) return false;
    T& shadow = *static_cast<T*>(row.shadow.at(*p.values));
    T value{};
    storeScalar<T>(&value, v);
    return commitShadow(shadow, value, throwOnError, [&] { writeRowDesign(p, row, v); });
}

}  // namespace detail

// The generic setter of a row without a named one. True when the value was taken.
template <class G>
bool setGeneric(Port<G>& p, const Row<G>& row, const void* value, bool throwOnError) {
    if (!row.shadow) {
        if (throwOnError) throw static_cast<std::int32_t>(calc::kErrUnknownParameter);
        return false;
    }
    if (row.shadow.form == Form::Text) {
        const auto* text = static_cast<const char*>(value);
        if (!passes(text == nullptr ? calc::kErrOutOfRange : calc::kOk, throwOnError)) return false;
        auto& shadow = *static_cast<std::string*>(row.shadow.at(*p.values));
        return commitShadow(shadow, std::string(text), throwOnError, [] {});
    }
    const ScalarValue v = readScalar(row.form, value);
    switch (row.shadow.form) {
    case Form::Int32: return detail::setScalar<G, std::int32_t>(p, row, v, throwOnError);
    case Form::UInt32: return detail::setScalar<G, std::uint32_t>(p, row, v, throwOnError);
    case Form::UInt64: return detail::setScalar<G, std::uint64_t>(p, row, v, throwOnError);
    case Form::Double: return detail::setScalar<G, double>(p, row, v, throwOnError);
    default: break;
    }
    if (throwOnError) throw static_cast<std::int32_t>(calc::kErrUnknownParameter);
    return false;
}

// Sets a row: its named setter, or the generic form followed by the row's updaters. A text that a
// configuration file carries is refused when the file could not give it back whole, so that what
// a set takes, a save can write.
template <class G>
void setByRow(Port<G>& p, const Row<G>& row, const void* value, std::int32_t type, bool throwOnError) {
    if (row.form == Form::Text && row.mcf.saved()) {
        const auto* text = static_cast<const char*>(value);
        const int code = text != nullptr && files::configTextReadsBack(row.name, text) ? calc::kOk : calc::kErrOutOfRange;
        if (!passes(code, throwOnError)) return;
    }
    if (row.set) {
        row.set(p, value, type, throwOnError);
        return;
    }
    if (setGeneric(p, row, value, throwOnError)) p.afterChange(row.id);
}

// Sets an id of the port's member; false when the member has no setter for it.
template <class G>
bool setById(Port<G>& p, std::int32_t id, const void* value, std::int32_t type, bool throwOnError) {
    const Row<G>* row = p.row(id);
    if (!row || row->readOnly()) return false;
    setByRow(p, *row, value, type, throwOnError);
    return true;
}

// The scalar get of a row (texts are answered by the dispatch). Throws -2070 for a row that
// answers nothing.
template <class G>
void getByRow(Port<G>& p, const Row<G>& row, void* value, std::int32_t type) {
    requireValue(value);
    if (row.get) {
        row.get(p, value, type);
        return;
    }
    if (row.read.isSet()) {
        p.context.read(row.read.slot, value, row.read.type);
        return;
    }
    if (row.constant) {
        getConstantValue(row.constant(p), value);
        return;
    }
    if (row.shadow) {
        void* at = row.shadow.at(*p.values);
        switch (row.shadow.form) {
        case Form::Int32:
        case Form::UInt32: std::memcpy(value, at, 4); return;
        case Form::UInt64:
        case Form::Int64:
        case Form::Double: std::memcpy(value, at, 8); return;
        default: break;
        }
    }
    throw static_cast<std::int32_t>(calc::kErrUnknownParameter);
}

// True when the row answers a text (a named text getter or a text shadow).
template <class G>
bool answersText(const Row<G>& row) {
    return row.getText != nullptr || (!row.get && row.shadow.form == Form::Text && row.shadow);
}

// The text answer of a row into a buffer of `capacity` characters.
template <class G>
void getTextByRow(Port<G>& p, const Row<G>& row, char* buffer, std::size_t capacity) {
    if (row.getText) {
        row.getText(p, buffer, capacity);
        return;
    }
    getStoredStringValue(*static_cast<std::string*>(row.shadow.at(*p.values)), buffer, capacity);
}

}  // namespace orvo::models
