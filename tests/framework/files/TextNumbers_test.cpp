/*
 * Tests the text-number helpers against the C library's own rules: the lenient readers parseCInt,
 * scanInt64, scanUInt64 and parseCDouble, the strict readers parseWholeDecimal and
 * parseFiniteDecimal, and the formatters formatDouble, formatFixed, formatInt and formatUInt. Each
 * test walks a table of cases under SCOPED_TRACE, so a failing check names its input text. The
 * formatter checks compare against a literal and also against a live snprintf, and a final test
 * repeats some checks under a locale with a decimal comma.
 */
#include "framework/files/TextNumbers.h"

#include "tests/framework/files/TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace orvo::files {
namespace {

TEST(TextNumbers, IntegerTextsFollowTheCLibraryRules) {
    // Columns: what parseCInt gives (atoi rules, saturating at the int32 limits); whether the
    // 64-bit readers find any number; and what they store under %i rules (base taken from a 0x or
    // 0 prefix) and %u rules (decimal only, negatives wrapped).
    struct Case {
        const char* text;
        int32_t atoi;
        bool hasNumber;    // for the 64-bit readers
        int64_t percentI;  // "%i": base from the prefix
        uint64_t percentU;
    };
    // Worked rows: "0x10" stops at the x for atoi and %u, giving 0, while %i reads hex 16; "010"
    // is octal 8 under %i; "-17" under %u wraps to 2^64 - 17; a text too long for 64 bits
    // saturates at INT64_MAX or UINT64_MAX.
    const Case cases[] = {
        {"42", 42, true, 42, 42},
        {"  \t-17;\n", -17, true, -17, static_cast<uint64_t>(-17)},
        {"+8abc", 8, true, 8, 8},
        {"0x10", 0, true, 16, 0},
        {"010", 10, true, 8, 10},
        {"0x", 0, true, 0, 0},
        {"abc", 0, false, 0, 0},
        {"", 0, false, 0, 0},
        {"-", 0, false, 0, 0},
        {"2147483648", INT32_MAX, true, 2147483648LL, 2147483648ULL},
        {"-2147483649", INT32_MIN, true, -2147483649LL, static_cast<uint64_t>(-2147483649LL)},
        {"99999999999999999999", INT32_MAX, true, INT64_MAX, UINT64_MAX},
        {"18446744073709551615", INT32_MAX, true, INT64_MAX, UINT64_MAX},
        {"-9223372036854775808", INT32_MIN, true, INT64_MIN, 9223372036854775808ULL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseCInt(c.text), c.atoi);
        // 777 is a marker: when the reader reports no number, the output must keep it, as checked
        // below.
        int64_t i = 777;
        uint64_t u = 777;
        EXPECT_EQ(scanInt64(c.text, &i), c.hasNumber);
        EXPECT_EQ(scanUInt64(c.text, &u), c.hasNumber);
        EXPECT_EQ(i, c.hasNumber ? c.percentI : 777);
        EXPECT_EQ(u, c.hasNumber ? c.percentU : 777u);
    }
}

// parseCDouble reads the longest C-locale prefix, as atof does: hex floats are taken, "1,5" stops
// at the comma, overflow gives plus or minus HUGE_VAL, underflow gives 0, and no number gives 0.
TEST(TextNumbers, DoubleTextsFollowAtofInTheCLocale) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"0.25;\n", 0.25},
        {"  -1.5e3x", -1500.0},
        {"+.5", 0.5},
        {"40", 40.0},
        {"0x10", 16.0},
        {"0x1p-2", 0.25},
        {"1,5", 1.0},  // the decimal point is always '.'
        {"abc", 0.0},
        {"", 0.0},
        {"1e400", HUGE_VAL},
        {"-1e400", -HUGE_VAL},
        {"1e-400", 0.0},
        {"0.0000000000000000000000000000000001e-300", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseCDouble(c.text), c.value);
    }
    // inf and nan are checked apart from the table because EXPECT_EQ can never match a NaN with
    // itself.
    EXPECT_TRUE(std::isinf(parseCDouble("inf")));
    EXPECT_TRUE(std::isnan(parseCDouble("nan")));
}

// What a LUT entry may hold: one number of its type and white space, nothing that the C
// library's readers would quietly turn into some other number.
TEST(TextNumbers, StrictReadersTakeOneWholeNumberAndNothingElse) {
    // parseWholeDecimal takes only a decimal integer that fits int32; parseFiniteDecimal takes any
    // finite decimal. So "2147483648" and "1.5" pass only the second. Both reject trailing text,
    // hex, a comma, a doubled sign and inf or nan.
    struct Case {
        const char* text;
        bool whole;      // parseWholeDecimal takes it ...
        int32_t integer; // ... as this
        bool finite;     // parseFiniteDecimal takes it ...
        double real;     // ... as this
    };
    const Case cases[] = {
        {"42", true, 42, true, 42.0},
        {" \t-17\n", true, -17, true, -17.0},
        {"+8", true, 8, true, 8.0},
        {"2147483647", true, INT32_MAX, true, 2147483647.0},
        {"-2147483648", true, INT32_MIN, true, -2147483648.0},
        {"2147483648", false, 0, true, 2147483648.0},
        {"-2147483649", false, 0, true, -2147483649.0},
        {"1.5", false, 0, true, 1.5},
        {"1e3", false, 0, true, 1000.0},
        {"0.000000000001", false, 0, true, 1e-12},
        {"", false, 0, false, 0},
        {"  ", false, 0, false, 0},
        {"abc", false, 0, false, 0},
        {"12abc", false, 0, false, 0},
        {"1 2", false, 0, false, 0},
        {"nan", false, 0, false, 0},
        {"inf", false, 0, false, 0},
        {"-infinity", false, 0, false, 0},
        {"1e400", false, 0, false, 0},
        {"0x10", false, 0, false, 0},
        {"1,5", false, 0, false, 0},
        {"+-3", false, 0, false, 0},
        {"--3", false, 0, false, 0},
        {"-", false, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Markers again: on rejection each out-parameter must keep 777.
        int32_t integer = 777;
        double real = 777.0;
        EXPECT_EQ(parseWholeDecimal(c.text, &integer), c.whole);
        EXPECT_EQ(integer, c.whole ? c.integer : 777);
        EXPECT_EQ(parseFiniteDecimal(c.text, &real), c.finite);
        EXPECT_EQ(real, c.finite ? c.real : 777.0);
    }
}

// formatDouble(v, 12) must match "%.12g" and formatFixed(v, 12) must match "%0.12lf". Each is
// checked against a literal and against the snprintf result in the same run.
TEST(TextNumbers, FormatsMatchPrintf) {
    struct Case {
        double value;
        const char* g12;
        const char* f12;
    };
    const Case cases[] = {
        {40.0, "40", "40.000000000000"},
        {1.0 / 3.0, "0.333333333333", "0.333333333333"},
        {-2.5, "-2.5", "-2.500000000000"},
        {1e20, "1e+20", "100000000000000000000.000000000000"},
        {1.5e-7, "1.5e-07", "0.000000150000"},
        {0.0, "0", "0.000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.g12);
        char expected[512];
        std::snprintf(expected, sizeof expected, "%.*g", 12, c.value);
        EXPECT_STREQ(formatDouble(c.value, 12).c_str(), c.g12);
        EXPECT_STREQ(formatDouble(c.value, 12).c_str(), expected);
        std::snprintf(expected, sizeof expected, "%0.12lf", c.value);
        EXPECT_EQ(formatFixed(c.value, 12), c.f12);
        EXPECT_EQ(formatFixed(c.value, 12), expected);
    }
    EXPECT_STREQ(formatInt(INT64_MIN).c_str(), "-9223372036854775808");
    EXPECT_STREQ(formatUInt(UINT64_MAX).c_str(), "18446744073709551615");
    // The largest double has 309 integer digits, and the point plus 12 decimals add 13, so this
    // checks that long fixed texts come out whole.
    EXPECT_EQ(formatFixed(std::numeric_limits<double>::max(), 12).size(), 309u + 13u);
}

// A host program that switched to a locale with a decimal comma must not change the numbers.
TEST(TextNumbers, HostLocaleDoesNotChangeNumbers) {
    test::CommaLocale comma;
    // The test is skipped when no comma locale can be made active here, rather than passing on the
    // default locale.
    if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma can be had here";
    EXPECT_STREQ(formatDouble(0.5, 12).c_str(), "0.5");
    EXPECT_EQ(formatFixed(0.5, 12), "0.500000000000");
    EXPECT_EQ(parseCDouble("0.5"), 0.5);
    // Under the comma locale "0,5" still reads as 0, because the comma ends the number just as it
    // does in the C locale.
    EXPECT_EQ(parseCDouble("0,5"), 0.0);
}

}  // namespace
}  // namespace orvo::files
