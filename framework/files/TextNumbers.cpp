/*
 * Reads and writes numbers without the locale. The atoi and scanf-style readers collect digits by
 * hand into a 64-bit magnitude that saturates, then clamp it to the target type and apply the
 * sign. The atof reader and the strict readers use from_chars, which never consults the locale,
 * and the writers use to_chars into fixed buffers.
 */
#include "framework/files/TextNumbers.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace orvo::files {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Used for every base: accumulate refuses a value not below its base, so '8' ends an octal number
// and 'a' a decimal one.
int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

const char* skipSpace(const char* p) {
    while (isCSpace(*p)) ++p;
    return p;
}

// Reads an optional sign; returns true for '-'.
bool readSign(const char*& p) {
    if (*p == '+' || *p == '-') return *p++ == '-';
    return false;
}

// Accumulates digits of `base` into an unsigned magnitude that saturates at UINT64_MAX.
// Returns the number of digits consumed.
std::size_t accumulate(const char*& p, unsigned base, uint64_t* magnitude, bool* overflow) {
    std::size_t count = 0;
    uint64_t value = 0;
    for (;; ++p, ++count) {
        int digit = hexDigitValue(*p);
        if (digit < 0 || static_cast<unsigned>(digit) >= base) break;
        // Tests whether value * base + digit would pass UINT64_MAX without computing it; once it
        // would, value stays at the maximum but the remaining digits are still consumed and
        // counted.
        if (value > (std::numeric_limits<uint64_t>::max() - static_cast<unsigned>(digit)) / base) {
            *overflow = true;
            value = std::numeric_limits<uint64_t>::max();
        } else if (!*overflow) {
            value = value * base + static_cast<unsigned>(digit);
        }
    }
    *magnitude = value;
    return count;
}

// For a text that from_chars found out of range: true when it overflows (its magnitude is at
// least 1 before the exponent is applied and the exponent does not pull it below), false for
// an underflow. Hexadecimal mantissa digits count four binary places each.
bool isOverflow(const char* first, const char* last, bool hex) {
    const char* p = first;
    bool seenNonZero = false;
    long intDigits = 0;
    long leadingFractionZeros = 0;
    // Counts integer digits from the first non-zero one: "00123.4e308" gives 3, and 3 + 308 > 0 is
    // an overflow; "0.001e-400" has two leading fraction zeros, so -2 - 400 is an underflow.
    for (; p != last && (hex ? hexDigitValue(*p) >= 0 : isDigit(*p)); ++p) {
        if (*p != '0') seenNonZero = true;
        if (seenNonZero) ++intDigits;
    }
    if (p != last && *p == '.') {
        ++p;
        for (; p != last && (hex ? hexDigitValue(*p) >= 0 : isDigit(*p)); ++p) {
            if (seenNonZero) continue;
            if (*p != '0') seenNonZero = true;
            else ++leadingFractionZeros;
        }
    }
    // Position of the leading non-zero digit relative to the point.
    long scale = intDigits > 0 ? intDigits : -leadingFractionZeros;
    long exponent = 0;
    if (p != last && (*p == 'e' || *p == 'E' || *p == 'p' || *p == 'P')) {
        ++p;
        bool negative = readSign(p);
        for (; p != last && isDigit(*p); ++p) {
            // Stops growing the exponent at nine digits so a long exponent cannot overflow the
            // long; that bound is far beyond any double's range.
            if (exponent < 100000000) exponent = exponent * 10 + (*p - '0');
        }
        if (negative) exponent = -exponent;
    }
    if (hex) scale *= 4;
    return scale + exponent > 0;
}

NumberText fromResult(char* begin, std::to_chars_result result, NumberText& out) {
    if (result.ec != std::errc()) {
        out.text[0] = '\0';
        out.size = 0;
    } else {
        *result.ptr = '\0';
        out.size = static_cast<std::size_t>(result.ptr - begin);
    }
    return out;
}

}  // namespace

bool isCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int32_t parseCInt(const char* text) {
    const char* p = skipSpace(text);
    bool negative = readSign(p);
    uint64_t magnitude = 0;
    bool overflow = false;
    accumulate(p, 10, &magnitude, &overflow);
    if (negative) {
        constexpr uint64_t limit = uint64_t{1} << 31;
        // Magnitudes of 2^31 and above give INT32_MIN, so "-2147483648" reads exactly and
        // "-9999999999" saturates; below that the negation fits.
        return magnitude >= limit ? std::numeric_limits<int32_t>::min()
                                  : -static_cast<int32_t>(magnitude);
    }
    constexpr uint64_t limit = std::numeric_limits<int32_t>::max();
    return magnitude >= limit ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(magnitude);
}

double parseCDouble(const char* text) {
    const char* p = skipSpace(text);
    bool negative = readSign(p);
    const char* last = p + std::strlen(p);
    double value = 0.0;
    // Hexadecimal only when a hex digit, or a point and one, follows "0x"; "0x" alone reads as
    // decimal 0, stopping at the x. from_chars takes no 0x prefix, hence first skips it.
    bool hex = p[0] == '0' && (p[1] == 'x' || p[1] == 'X') &&
               (hexDigitValue(p[2]) >= 0 || (p[2] == '.' && hexDigitValue(p[3]) >= 0));
    const char* first = hex ? p + 2 : p;
    auto result = std::from_chars(first, last, value,
                                  hex ? std::chars_format::hex : std::chars_format::general);
    // On out of range from_chars leaves value as it was, so isOverflow decides from the matched
    // text between HUGE_VAL and 0; any other error means no number was found.
    if (result.ec == std::errc::result_out_of_range) {
        value = isOverflow(first, result.ptr, hex) ? HUGE_VAL : 0.0;
    } else if (result.ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

bool scanUInt64(const char* text, uint64_t* out) {
    const char* p = skipSpace(text);
    bool negative = readSign(p);
    uint64_t magnitude = 0;
    bool overflow = false;
    if (accumulate(p, 10, &magnitude, &overflow) == 0) return false;
    // An overflowing text saturates at the maximum whatever its sign; otherwise a '-' wraps, so
    // "-1" gives UINT64_MAX.
    if (overflow) {
        *out = std::numeric_limits<uint64_t>::max();
    } else {
        *out = negative ? uint64_t{0} - magnitude : magnitude;
    }
    return true;
}

bool scanInt64(const char* text, int64_t* out) {
    const char* p = skipSpace(text);
    bool negative = readSign(p);
    unsigned base = 10;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && hexDigitValue(p[2]) >= 0) {
        base = 16;
        p += 2;
    } else if (p[0] == '0') {
        // A leading 0 reads octal: "010" gives 8, and "09" stops at the 9 and gives 0.
        base = 8;
    }
    uint64_t magnitude = 0;
    bool overflow = false;
    if (accumulate(p, base, &magnitude, &overflow) == 0) return false;
    constexpr uint64_t maxPositive = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // A negative magnitude above INT64_MAX gives INT64_MIN: exact for 2^63, saturated beyond it.
    if (negative) {
        *out = magnitude > maxPositive ? std::numeric_limits<int64_t>::min()
                                       : -static_cast<int64_t>(magnitude);
    } else {
        *out = magnitude > maxPositive ? std::numeric_limits<int64_t>::max()
                                       : static_cast<int64_t>(magnitude);
    }
    return true;
}

namespace {

std::string_view withoutSpace(std::string_view text) {
    while (!text.empty() && isCSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isCSpace(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars over the whole text, a leading '+' allowed as the writers of other programs put it.
template <class T, class... Format>
bool parseWhole(std::string_view text, T* out, Format... format) {
    text = withoutSpace(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars refuses a '+' but accepts a '-', so "+-5" must be refused here or it would
        // read as -5.
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    T value{};
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, value, format...);
    // next != end catches a trailing remainder such as "12abc"; the error code catches a value out
    // of range, such as 2147483648 for int32_t.
    if (error != std::errc{} || next != end) return false;
    *out = value;
    return true;
}

}  // namespace

bool parseWholeDecimal(std::string_view text, int32_t* out) {
    return out != nullptr && parseWhole(text, out, 10);
}

bool parseFiniteDecimal(std::string_view text, double* out) {
    double value = 0.0;
    // from_chars in general form accepts "inf" and "nan"; isfinite turns them away after parsing.
    if (out == nullptr || !parseWhole(text, &value, std::chars_format::general) || !std::isfinite(value)) return false;
    *out = value;
    return true;
}

NumberText formatInt(int64_t value) {
    NumberText out;
    auto result = std::to_chars(out.text, out.text + sizeof out.text - 1, value);
    return fromResult(out.text, result, out);
}

NumberText formatUInt(uint64_t value) {
    NumberText out;
    auto result = std::to_chars(out.text, out.text + sizeof out.text - 1, value);
    return fromResult(out.text, result, out);
}

NumberText formatDouble(double value, int precision) {
    NumberText out;
    auto result = std::to_chars(out.text, out.text + sizeof out.text - 1, value,
                                std::chars_format::general, precision);
    return fromResult(out.text, result, out);
}

std::string formatFixed(double value, int precision) {
    // The longest fixed form of a double has 309 integer digits.
    char text[400];
    auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, precision);
    // For -DBL_MAX the sign, 309 digits and the point leave room for a precision of at most 89; a
    // text that does not fit gives an empty result.
    if (result.ec != std::errc()) return {};
    return std::string(text, result.ptr);
}

}  // namespace orvo::files
