#pragma once
// The form every FG setter has, written once for all applet groups.
//
//   void set_FG_SOMETHING(Port& p, std::int32_t value, bool throwOnError) {
//       // 1. validate: nothing is stored yet
//       if (!passes(calc::checkSomething(value), throwOnError)) return;
//       // 2. commit: the shadow value changes, then calculations, nested setters and writes
//       const bool done = commitShadow(p.values->something, value, throwOnError, [&] {
//           p.context.write(slot, &value, kDesignUInt32);
//       });
//       // 4. dependent updates only after a commit that went through
//       if (done) updateDependentLimits(p, fg::kSomething);
//   }
//
// 3. rollback: an int thrown inside the commit puts the old shadow value back; the code is
// rethrown only with throwOnError set (the dispatcher sets it; defaults and configuration loads
// clear it). Design parameters written before the failure keep their new values. Exceptions of
// any other type pass through without rollback: they are no parameter failure.

#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "models/common/engine/PortContext.h"
#include "models/common/calc/CalcErrors.h"
#include "models/common/calc/CommonEnumRows.h"
#include "models/common/calc/EnumRow.h"
#include "models/common/calc/NumericGuards.h"

namespace orvo::models {

// Validate phase: true when `code` is 0; otherwise the code is thrown (throwOnError set) or the
// setter is told to return quietly (false).
inline bool passes(int code, bool throwOnError) {
    if (code == 0) return true;
    if (throwOnError) throw static_cast<std::int32_t>(code);
    return false;
}

// Commit phase with an arbitrary undo: runs `commit`; an int it throws runs `restore`, then is
// rethrown or swallowed as throwOnError says. True when the commit went through.
template <class Commit, class Restore>
bool commitOrRestore(bool throwOnError, Commit&& commit, Restore&& restore) {
    try {
        commit();
        return true;
    } catch (std::int32_t) {
        restore();
        if (throwOnError) throw;
        return false;
    }
}

// Commit phase of a setter with one shadow value: stores `value` into `shadow`, runs `commit`,
// and puts the old value back when the commit throws an int.
template <class T, class V, class Commit>
bool commitShadow(T& shadow, V&& value, bool throwOnError, Commit&& commit) {
    T old = shadow;
    shadow = std::forward<V>(value);
    return commitOrRestore(throwOnError, std::forward<Commit>(commit),
                           [&] { shadow = std::move(old); });
}

// The usual range test of a 32-bit value: kErrOutOfRange outside [minimum, maximum].
constexpr int checkRange(std::int64_t value, std::int64_t minimum, std::int64_t maximum) {
    return value < minimum || value > maximum ? calc::kErrOutOfRange : calc::kOk;
}

// Range test of a double: NaN and the infinities are refused whatever the limits.
constexpr int checkDoubleRange(double value, double minimum, double maximum) {
    return calc::isFinite(value) && calc::inClosedRange(value, minimum, maximum) ? calc::kOk
                                                                                  : calc::kErrOutOfRange;
}

// Step test: kErrNotMultiple when value is not a multiple of step (a step of 0 or 1 passes all).
constexpr int checkStep(std::int64_t value, std::int64_t step) {
    return step > 1 && value % step != 0 ? calc::kErrNotMultiple : calc::kOk;
}

// Value test against an enumeration table, searched in its stored order: kErrOutOfRange when the
// value has no row.
inline int checkEnumValue(std::span<const calc::EnumRow> rows, std::int32_t value) {
    return calc::isEnumValue(rows, static_cast<std::uint32_t>(value)) ? calc::kOk : calc::kErrOutOfRange;
}

// Two-value template: 1 or 0 (anything else -6000), stored, then written as it is to the bound
// design parameter of the port (type code 2). No dependent updates; the value already held is
// written again.
inline void setBooleanFgParameter(const PortContext& context, std::int32_t& shadow, std::int32_t slot,
                                  std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(calc::kYesNoRows, value), throwOnError)) return;
    commitShadow(shadow, value, throwOnError, [&] {
        const std::uint32_t design = static_cast<std::uint32_t>(value);
        context.write(slot, &design, kDesignUInt32);
    });
}

}  // namespace orvo::models
