#pragma once

// Error codes of the pure calculations.
//
// Every calculation in this folder reports a failure by RETURNING one of these int codes (0 means
// success) and writes its outputs only on success. The codes are exactly those that the setters
// throw, so a setter can write `if (int e = calc::f(...)) throw e;` and let its rollback run.
// Nothing here throws, allocates or builds text.

namespace orvo::calc {

inline constexpr int kOk = 0;
// Unsupported mode or format: a camera type or output format without a bit depth, an alignment
// outside the known ones, a calculation asked for a geometry it cannot describe.
inline constexpr int kErrUnsupported = -2031;
// Unknown parameter form: a lookup-table record with an element type the tables do not hold.
inline constexpr int kErrUnknownParameter = -2070;
// A value that has no mapping in the current mode (a camera type without a mode code, a rate of
// an unknown simulator mode).
inline constexpr int kErrNotMapped = -2075;
// A pulse-form generator downscale that leaves its delay or width too long for the trigger period.
inline constexpr int kErrDownscaleTooShort = -2078;
// A trigger rate, delay or width that the configured pulses cannot follow.
inline constexpr int kErrTimingTooFast = -2079;
// File content that cannot be used (lookup-table values outside the table's range).
inline constexpr int kErrFileRejected = -5001;
// A value out of range or not in the value list, NaN and the infinities included.
inline constexpr int kErrOutOfRange = -6000;
// A value that is not a multiple of the required step.
inline constexpr int kErrNotMultiple = -7080;

}  // namespace orvo::calc
