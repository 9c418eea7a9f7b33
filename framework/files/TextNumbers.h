#pragma once
// Number reading and writing for the framework's text files, independent of the process
// locale: numbers are always written and read with '.' as the decimal point, whatever locale
// the host program has set.
//
//   int32_t v = parseCInt(" -12abc");          // -12: the atoi rules
//   double d = parseCDouble("0.25;\n");        // 0.25: the atof rules of the "C" locale
//   int64_t h; scanInt64("0x10", &h);          // 16: the "%i" base rules
//   NumberText t = formatDouble(1.0 / 3, 12);  // "0.333333333333": "%.12g"
//   std::string f = formatFixed(0.5, 12);      // "0.500000000000": "%.12f"
//
// Out-of-range texts saturate (to the type's limits, or to +-HUGE_VAL and 0 for doubles)
// instead of wrapping or invoking undefined behaviour.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvo::files {

// White space as the "C" locale classifies it: blank, \t, \n, \v, \f, \r.
bool isCSpace(char c);

// atoi: leading white space, optional sign, decimal digits up to the first other character.
// No digits give 0.
int32_t parseCInt(const char* text);

// atof in the "C" locale: leading white space, optional sign, decimal or "0x" hexadecimal
// floating text, "inf", "infinity", "nan". No number gives 0.
double parseCDouble(const char* text);

// Decimal unsigned 64-bit as "%llu" reads it: white space, optional sign (a '-' negates
// modulo 2^64), digits. False, and *out untouched, when the text holds no number.
bool scanUInt64(const char* text, uint64_t* out);

// Signed 64-bit as "%lli"/"%i" reads it: optional sign, then "0x" hexadecimal, a leading 0
// octal, otherwise decimal. False, and *out untouched, when the text holds no number.
bool scanInt64(const char* text, int64_t* out);

// The strict readers of a value that must be a number and nothing else (a LUT entry): white
// space around the number is allowed, anything else before or after it refuses the text, and so
// does a number its type cannot hold. False, and *out untouched, when the text is refused.
//   parseWholeDecimal: an optional sign and decimal digits ("-12", " 7 "); refuses "", "abc",
//                      "1.5", "1e3", "nan", "0x10", "12abc" and 2147483648.
//   parseFiniteDecimal: a decimal number with an optional fraction and exponent ("0.25", "-3",
//                      "1e-12"); refuses hexadecimal, "nan", the infinities and overflows.
bool parseWholeDecimal(std::string_view text, int32_t* out);
bool parseFiniteDecimal(std::string_view text, double* out);

// A formatted number; always NUL-terminated, at most 31 characters.
struct NumberText {
    char text[32];
    std::size_t size;
    const char* c_str() const { return text; }
};

NumberText formatInt(int64_t value);
NumberText formatUInt(uint64_t value);
// "%.*g": the shorter of fixed and exponent form with at most `precision` significant digits.
NumberText formatDouble(double value, int precision);
// "%.*f": fixed form with `precision` digits after the point (any length: a huge value
// gives all its integer digits, as printf does).
std::string formatFixed(double value, int precision);

}  // namespace orvo::files
