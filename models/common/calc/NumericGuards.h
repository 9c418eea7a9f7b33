#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Conversions from double that never leave the target type's range: a cast of an out-of-range
// double to an integer is undefined behaviour, and these values come from user input.

namespace orvo::calc {

constexpr bool isFinite(double v) {
    return v == v && v != std::numeric_limits<double>::infinity() &&
           v != -std::numeric_limits<double>::infinity();
}

// True when v lies in [lo, hi]; false for NaN.
constexpr bool inClosedRange(double v, double lo, double hi) { return v >= lo && v <= hi; }

// Truncates toward zero into [0, 2^64 - 1]; NaN and negative values give 0, values at or above
// 2^64 give the maximum.
inline std::uint64_t truncateToUint64Saturating(double v) {
    if (!(v > 0.0)) {
        return 0;
    }
    if (v >= 18446744073709551616.0) {  // 2^64
        return std::numeric_limits<std::uint64_t>::max();
    }
    return static_cast<std::uint64_t>(v);
}

// Truncates toward zero into the int64 range; NaN gives 0.
inline std::int64_t truncateToInt64Saturating(double v) {
    if (v != v) {
        return 0;
    }
    if (v >= 9223372036854775808.0) {  // 2^63
        return std::numeric_limits<std::int64_t>::max();
    }
    if (v < -9223372036854775808.0) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(v);
}

// a * b, or the maximum when the product does not fit.
constexpr std::uint64_t saturatingMul(std::uint64_t a, std::uint64_t b) {
    if (a != 0 && b > std::numeric_limits<std::uint64_t>::max() / a) {
        return std::numeric_limits<std::uint64_t>::max();
    }
    return a * b;
}

}  // namespace orvo::calc
