/*
 * Exercises the lookup-table calculations: building a processing curve from gain, gamma, offset
 * and an invert flag, and checking those parameters. It also checks single-entry and ranged writes
 * and reads against a table's geometry, bounds the values loaded from a custom file, and chooses
 * which parameter nodes are writable for the active table source. A LutGeometry ties the entry
 * count to the largest output value and the gain limit. Hand-built geometries sit beside kLut8Bit,
 * kLut10Bit, kLut12Bit and kLut12BitIn16BitOut, which lutGeometryOfBits derives from the bit
 * counts. Each check answers with an error code, so the tests pin both the results and the order
 * in which refusals are reported.
 */
#include "models/common/calc/LookupTableCalc.h"

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "models/common/calc/CalcErrors.h"

namespace orvo::calc {
namespace lookup_table_calc_test {

// Hand-built geometries: 4096 entries of 12-bit values, 256 entries of 8-bit values, and 4096
// entries that hold values up to 65535.
constexpr LutGeometry kColour12{4096, 4095, 12, 12, 4096.0};
constexpr LutGeometry kColour8{256, 255, 8, 8, 256.0};
constexpr LutGeometry kGray16{4096, 65535, 12, 16, 4096.0};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Runs computeGammaLut over a table of 2^inBits entries and expects success. The table is
// pre-filled with a value above any table's maximum, so an entry the function skips shows up in
// the comparisons.
std::vector<std::uint32_t> curve(double gain, double gamma, double offset, std::int32_t invert,
                                 std::uint32_t inBits = 12, std::uint32_t outBits = 12) {
    std::vector<std::uint32_t> values(std::size_t{1} << inBits, 0xDEADBEEF);
    EXPECT_EQ(computeGammaLut(values, inBits, outBits, gain, gamma, offset, invert), kOk);
    return values;
}

TEST(GammaLut, IdentityAndItsInverse) {
    const auto identity = curve(1.0, 1.0, 0.0, 0);
    const auto inverted = curve(1.0, 1.0, 0.0, 1);
    for (std::uint32_t i = 0; i < 4096; ++i) {
        ASSERT_EQ(identity[i], i);
        ASSERT_EQ(inverted[i], 4095 - i);
    }
    const auto small = curve(1.0, 1.0, 0.0, 0, 8, 8);
    for (std::uint32_t i = 0; i < 256; ++i) {
        ASSERT_EQ(small[i], i);
    }
    // 12 bits in, 16 out: the edges reach 0 and 65535, the middle rounds half up.
    const auto wide = curve(1.0, 1.0, 0.0, 0, 12, 16);
    EXPECT_EQ(wide[0], 0u);
    EXPECT_EQ(wide[1], 16u);  // 65535 / 4095 = 16.0037
    EXPECT_EQ(wide[4095], 65535u);
}

TEST(GammaLut, EdgesOfTheParameterRanges) {
    struct Case {
        const char* what;
        double gain, gamma, offset;
        std::int32_t invert;
        std::uint32_t first, second, last;
    };
    // Every case must keep each entry within 0 to 4095. With gain 4096, input 1 already maps to
    // 4096/4095, above 1, so it clips to the top, and inverting then turns the clipped values into
    // 0. Gamma 0, negative gamma and offset +1 also end clamped at the top rather than wrapping.
    const Case cases[] = {
        {"gain 0", 0.0, 1.0, 0.0, 0, 0, 0, 0},
        {"gain 0 inverted", 0.0, 1.0, 0.0, 1, 4095, 4095, 4095},
        {"offset -1: nothing above zero", 1.0, 1.0, -1.0, 0, 0, 0, 0},
        {"gain 4096: everything but 0 saturates", 4096.0, 1.0, 0.0, 0, 0, 4095, 4095},
        {"gamma 0.01, gain 4096: powers far beyond any integer", 4096.0, 0.01, 0.0, 0, 0, 4095,
         4095},
        {"the same inverted", 4096.0, 0.01, 0.0, 1, 4095, 0, 0},
        {"gamma 0: below 1 is 0, from 1 on the top", 1.0, 0.0, 0.0, 0, 0, 0, 4095},
        {"negative gamma: small inputs blow up", 1.0, -1.0, 0.0, 0, 4095, 4095, 4095},
        {"offset +1 with gain 1 saturates", 1.0, 1.0, 1.0, 0, 4095, 4095, 4095},
    };
    for (const Case& c : cases) {
        const auto v = curve(c.gain, c.gamma, c.offset, c.invert);
        EXPECT_EQ(v[0], c.first) << c.what;
        EXPECT_EQ(v[1], c.second) << c.what;
        EXPECT_EQ(v[4095], c.last) << c.what;
        for (std::uint32_t e : v) {
            ASSERT_LE(e, 4095u) << c.what;
        }
    }
}

// NaN or infinite gain, gamma or offset is out of range. Zero input bits, 32 output bits or a span
// one entry short of the table is unsupported. Every refusal comes before any write, as the table
// of 7s stays intact.
TEST(GammaLut, RefusesWhatItCannotCompute) {
    std::vector<std::uint32_t> values(4096, 7);
    for (double bad : {kNaN, kInf, -kInf}) {
        EXPECT_EQ(computeGammaLut(values, 12, 12, bad, 1.0, 0.0, 0), kErrOutOfRange);
        EXPECT_EQ(computeGammaLut(values, 12, 12, 1.0, bad, 0.0, 0), kErrOutOfRange);
        EXPECT_EQ(computeGammaLut(values, 12, 12, 1.0, 1.0, bad, 0), kErrOutOfRange);
    }
    EXPECT_EQ(computeGammaLut(values, 0, 12, 1.0, 1.0, 0.0, 0), kErrUnsupported);
    EXPECT_EQ(computeGammaLut(values, 12, 32, 1.0, 1.0, 0.0, 0), kErrUnsupported);
    EXPECT_EQ(computeGammaLut(std::span(values).first(4095), 12, 12, 1.0, 1.0, 0.0, 0),
              kErrUnsupported);
    for (std::uint32_t v : values) {
        ASSERT_EQ(v, 7u);
    }
}

// The gain bound is the geometry's maxGain: 256 fits an 8-bit table and 257 does not, while 12
// bits allow 4096, and negative gain is refused. Gamma -1000 passes and 1000.5 fails. The offset
// bounds of -1 and 1 are inclusive. NaN and the infinities fail each check.
TEST(LutParameters, ProcessingRanges) {
    EXPECT_EQ(checkProcessingGain(kColour12, 4096.0), kOk);
    EXPECT_EQ(checkProcessingGain(kColour12, 4096.5), kErrOutOfRange);
    EXPECT_EQ(checkProcessingGain(kColour8, 256.0), kOk);
    EXPECT_EQ(checkProcessingGain(kColour8, 257.0), kErrOutOfRange);
    EXPECT_EQ(checkProcessingGain(kColour12, -0.5), kErrOutOfRange);
    EXPECT_EQ(checkProcessingGamma(-1000.0), kOk);
    EXPECT_EQ(checkProcessingGamma(1000.5), kErrOutOfRange);
    EXPECT_EQ(checkProcessingOffset(-1.0), kOk);
    EXPECT_EQ(checkProcessingOffset(1.0), kOk);
    EXPECT_EQ(checkProcessingOffset(1.01), kErrOutOfRange);
    for (double bad : {kNaN, kInf, -kInf}) {
        EXPECT_EQ(checkProcessingGain(kColour12, bad), kErrOutOfRange);
        EXPECT_EQ(checkProcessingGamma(bad), kErrOutOfRange);
        EXPECT_EQ(checkProcessingOffset(bad), kErrOutOfRange);
    }
    // Invert accepts 0 and 1 but not 2; checkLutType accepts 0 and 3 but not 1.
    EXPECT_EQ(checkProcessingInvert(1), kOk);
    EXPECT_EQ(checkProcessingInvert(0), kOk);
    EXPECT_EQ(checkProcessingInvert(2), kErrOutOfRange);
    EXPECT_EQ(checkLutType(3), kOk);
    EXPECT_EQ(checkLutType(0), kOk);
    EXPECT_EQ(checkLutType(1), kErrOutOfRange);
}

// An entry write needs the index below the entry count and the value at most maxValue, so the
// 16-bit geometry takes 65535 where the 12-bit one stops at 4095.
TEST(LutWrites, EntryForm) {
    EXPECT_EQ(checkLutEntryWrite(kColour12, 4095, 4095), kOk);
    EXPECT_EQ(checkLutEntryWrite(kColour12, 4096, 0), kErrOutOfRange);
    EXPECT_EQ(checkLutEntryWrite(kColour12, 0, 4096), kErrOutOfRange);
    EXPECT_EQ(checkLutEntryWrite(kGray16, 4095, 65535), kOk);
    EXPECT_EQ(checkLutEntryWrite(kGray16, 0, 65536), kErrOutOfRange);
    EXPECT_EQ(checkLutEntryWrite(kColour8, 255, 255), kOk);
    EXPECT_EQ(checkLutEntryWrite(kColour8, 256, 0), kErrOutOfRange);
}

// The index and count are judged before the element type, so a bad index is reported even when the
// type is also bad. Index 4000 plus 96 ends exactly at 4096 and passes, while 97 does not. Element
// types 1, 2 and 4098 pass and 3 does not. A zero count needs no array, but a positive count with
// a null pointer is refused.
TEST(LutWrites, RangeFormChecksInOrder) {
    std::array<std::uint32_t, 256> values{};
    std::array<std::uint32_t, 256> tooLarge{};
    tooLarge[200] = 4096;
    struct Case {
        const char* what;
        const LutGeometry* lut;
        std::uint32_t elementType, index, count;
        const std::uint32_t* data;
        int expected;
    };
    const Case cases[] = {
        {"4000 + 96 ends at the table", &kColour12, 2, 4000, 96, values.data(), kOk},
        {"4000 + 97 passes the end", &kColour12, 2, 4000, 97, values.data(), kErrOutOfRange},
        {"count 0", &kColour12, 2, 100, 0, nullptr, kOk},
        {"index 4096", &kColour12, 2, 4096, 0, values.data(), kErrOutOfRange},
        {"count above the table", &kColour12, 2, 0, 4097, values.data(), kErrOutOfRange},
        {"element type 3 after the index checks", &kColour12, 3, 0, 4, values.data(),
         kErrUnknownParameter},
        {"bad index wins over bad element type", &kColour12, 3, 4096, 4, values.data(),
         kErrOutOfRange},
        {"indexed-value element type", &kColour12, 4098, 0, 4, values.data(), kOk},
        {"signed element type", &kColour12, 1, 0, 4, values.data(), kOk},
        {"a value of 4096 in the range", &kColour12, 2, 0, 256, tooLarge.data(), kErrOutOfRange},
        {"the same value is fine in a 16-bit table", &kGray16, 2, 0, 256, tooLarge.data(), kOk},
        {"values to read but no array", &kColour12, 2, 0, 4, nullptr, kErrOutOfRange},
        {"256-entry table: 200 + 56", &kColour8, 2, 200, 56, values.data(), kOk},
        {"256-entry table: 200 + 57", &kColour8, 2, 200, 57, values.data(), kErrOutOfRange},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkLutRangeWrite(*c.lut, c.elementType, c.index, c.count, c.data), c.expected)
            << c.what;
    }
    // Element types 1 and 2 change the table; 4098 passes the checks but leaves the table as it
    // is.
    EXPECT_TRUE(lutRangeWriteChangesTable(1));
    EXPECT_TRUE(lutRangeWriteChangesTable(2));
    EXPECT_FALSE(lutRangeWriteChangesTable(4098));
}

// Reads report every refusal as kErrUnknownParameter. Of the element types tried, only 1 and 2
// pass, so 4098 is refused here even though writes accept it.
TEST(LutReads, StayWithinTheTableAndItsElementSize) {
    EXPECT_EQ(checkLutEntryRead(kColour12, 4095), kOk);
    EXPECT_EQ(checkLutEntryRead(kColour12, 4096), kErrUnknownParameter);
    EXPECT_EQ(checkLutEntryRead(kColour8, 255), kOk);
    EXPECT_EQ(checkLutEntryRead(kColour8, 256), kErrUnknownParameter);
    struct Case {
        const LutGeometry* lut;
        std::uint32_t elementType, index, count;
        int expected;
    };
    const Case cases[] = {
        {&kColour12, 2, 4000, 96, kOk},
        {&kColour12, 2, 4000, 97, kErrUnknownParameter},
        {&kColour12, 1, 0, 0, kOk},
        {&kColour12, 2, 4096, 0, kErrUnknownParameter},
        {&kColour12, 2, 0, 4097, kErrUnknownParameter},
        {&kColour8, 2, 200, 56, kOk},
        {&kColour8, 2, 200, 57, kErrUnknownParameter},
        // 8-byte elements and the other record forms would read past the 32-bit table.
        {&kColour12, 3, 0, 4, kErrUnknownParameter},
        {&kColour12, 4, 0, 4, kErrUnknownParameter},
        {&kColour12, 5, 0, 4, kErrUnknownParameter},
        {&kColour12, 4098, 0, 4, kErrUnknownParameter},
        {&kColour12, 0, 0, 4, kErrUnknownParameter},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkLutRangeRead(*c.lut, c.elementType, c.index, c.count), c.expected)
            << "type " << c.elementType << " index " << c.index << " count " << c.count;
    }
}

// Each copied value is checked against 0 to maxValue, so -1 and 65536 fail even for the 16-bit
// table. A null array passes with count 0 but not with count 3.
TEST(LutFiles, CustomValuesMustFitTheOutputBits) {
    std::vector<std::int32_t> values(5000, 0);
    values[4095] = 4095;
    EXPECT_EQ(checkCustomLutValues(kColour12, values.data(), 5000), kOk);
    values[4096] = -1;  // beyond the table: never copied, never checked
    EXPECT_EQ(checkCustomLutValues(kColour12, values.data(), 5000), kOk);
    values[100] = 4096;
    EXPECT_EQ(checkCustomLutValues(kColour12, values.data(), 5000), kErrFileRejected);
    EXPECT_EQ(checkCustomLutValues(kColour12, values.data(), 100), kOk);  // only 0..99 copied
    EXPECT_EQ(checkCustomLutValues(kGray16, values.data(), 5000), kOk);
    values[100] = -1;
    EXPECT_EQ(checkCustomLutValues(kGray16, values.data(), 5000), kErrFileRejected);
    values[100] = 65536;
    EXPECT_EQ(checkCustomLutValues(kGray16, values.data(), 5000), kErrFileRejected);
    EXPECT_EQ(checkCustomLutValues(kColour12, nullptr, 0), kOk);
    EXPECT_EQ(checkCustomLutValues(kColour12, nullptr, 3), kErrFileRejected);

    // The copy count is the file's count capped at the entry count.
    EXPECT_EQ(customLutCopyCount(kColour12, 100), 100u);
    EXPECT_EQ(customLutCopyCount(kColour12, 5000), 4096u);
    EXPECT_EQ(customLutCopyCount(kColour8, 4096), 256u);
    // A negative count in the file is taken as unsigned: the whole table.
    EXPECT_EQ(customLutCopyCount(kColour12, static_cast<std::uint32_t>(-5)), 4096u);
}

// The custom-file node is writable with the custom source and read-only with the processing
// source, and the processing node the reverse. Passing false as the second argument makes the
// processing node read-only as well.
TEST(LutAccess, FlagsFollowTheSourceAndTheSwitch) {
    EXPECT_EQ(lutAccessFlags(kLutTypeProcessing).customFile, kAccessReadOnly);
    EXPECT_EQ(lutAccessFlags(kLutTypeProcessing).processing, kAccessReadWrite);
    EXPECT_EQ(lutAccessFlags(kLutTypeCustom).customFile, kAccessReadWrite);
    EXPECT_EQ(lutAccessFlags(kLutTypeCustom).processing, kAccessReadOnly);
    EXPECT_EQ(lutAccessFlags(kLutTypeProcessing, false).processing, kAccessReadOnly);
}

// ---- The same form at every width -------------------------------------------------------------

TEST(LutGeometry, FollowsFromTheBitCounts) {
    EXPECT_EQ(kLut8Bit.entries, 256u);
    EXPECT_EQ(kLut8Bit.maxValue, 255u);
    EXPECT_EQ(kLut8Bit.maxGain, 256.0);
    EXPECT_EQ(kLut10Bit.entries, 1024u);
    EXPECT_EQ(kLut10Bit.maxValue, 1023u);
    EXPECT_EQ(kLut10Bit.maxGain, 1024.0);
    EXPECT_EQ(kLut12Bit.entries, 4096u);
    EXPECT_EQ(kLut12Bit.maxGain, 4096.0);
    EXPECT_EQ(kLut12BitIn16BitOut.entries, 4096u);
    EXPECT_EQ(kLut12BitIn16BitOut.maxValue, 65535u);
    // No table for bit counts the curve refuses: every index and value is then out of range.
    const LutGeometry none = lutGeometryOfBits(0, 8);
    EXPECT_EQ(none.entries, 0u);
    EXPECT_EQ(checkLutEntryWrite(none, 0, 0), kErrOutOfRange);
    // Output bits of 32 or input bits of 17 also yield an empty geometry.
    EXPECT_EQ(lutGeometryOfBits(8, 32).entries, 0u);
    EXPECT_EQ(lutGeometryOfBits(17, 8).entries, 0u);
}

// For each derived width, identity maps i to i and inverted maps i to maxValue - i across the
// whole table, whose size must equal the geometry's entry count.
TEST(LutAtEveryWidth, ProcessingCurveEdges) {
    for (const LutGeometry* g : {&kLut8Bit, &kLut10Bit}) {
        const std::uint32_t m = g->maxValue;
        const auto identity = curve(1.0, 1.0, 0.0, 0, g->inBits, g->outBits);
        const auto inverted = curve(1.0, 1.0, 0.0, 1, g->inBits, g->outBits);
        ASSERT_EQ(identity.size(), g->entries);
        for (std::uint32_t i = 0; i < g->entries; ++i) {
            ASSERT_EQ(identity[i], i) << g->entries;
            ASSERT_EQ(inverted[i], m - i) << g->entries;
        }
        // Offset -1: every base up to the last is negative (0), the last is 0 itself.
        const auto dark = curve(1.0, 1.0, -1.0, 0, g->inBits, g->outBits);
        EXPECT_EQ(dark.front(), 0u);
        EXPECT_EQ(dark.back(), 0u);
        // Gain at its limit: everything above input 0 saturates, and inverted falls to 0.
        const auto bright = curve(g->maxGain, 1.0, 0.0, 1, g->inBits, g->outBits);
        EXPECT_EQ(bright[0], m);
        EXPECT_EQ(bright[1], 0u);
    }
    // Gamma 2.2 on 8 bits: entry 128 is trunc((128/255)^(1/2.2) * 255 + 0.5) = 186.
    EXPECT_EQ(curve(1.0, 2.2, 0.0, 0, 8, 8)[128], 186u);
}

// Range writes here use the 32-bit unsigned element type. 250 + 6 = 256 ends exactly at the 8-bit
// table's end. A count of 0xFFFFFFF0 is refused rather than wrapping index + count back below the
// table size.
TEST(LutAtEveryWidth, EntryAndRangeWritesStopAtTheTableEnd) {
    std::array<std::uint32_t, 1024> values{};
    std::array<std::uint32_t, 8> fifthTooLarge{1, 2, 3, 4, 300, 6, 7, 8};
    struct Case {
        const char* what;
        const LutGeometry* lut;
        std::uint32_t index, count;
        const std::uint32_t* data;
        int expected;
    };
    const Case cases[] = {
        {"250 + 6 ends at entry 255", &kLut8Bit, 250, 6, values.data(), kOk},
        {"250 + 7 passes it", &kLut8Bit, 250, 7, values.data(), kErrOutOfRange},
        {"the fifth value above 255", &kLut8Bit, 0, 8, fifthTooLarge.data(), kErrOutOfRange},
        {"300 fits ten bits", &kLut10Bit, 0, 8, fifthTooLarge.data(), kOk},
        {"1000 + 24 ends at entry 1023", &kLut10Bit, 1000, 24, values.data(), kOk},
        {"1000 + 25 passes it", &kLut10Bit, 1000, 25, values.data(), kErrOutOfRange},
        {"a count that would wrap index + count", &kLut10Bit, 1000, 0xFFFFFFF0u, values.data(), kErrOutOfRange},
        {"index 1024", &kLut10Bit, 1024, 0, values.data(), kErrOutOfRange},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkLutRangeWrite(*c.lut, kLutElementUint32, c.index, c.count, c.data), c.expected) << c.what;
    }
    EXPECT_EQ(checkLutEntryWrite(kLut8Bit, 255, 255), kOk);
    EXPECT_EQ(checkLutEntryWrite(kLut8Bit, 0, 256), kErrOutOfRange);
    EXPECT_EQ(checkLutEntryWrite(kLut10Bit, 1023, 1023), kOk);
    EXPECT_EQ(checkLutEntryWrite(kLut10Bit, 1024, 0), kErrOutOfRange);
    EXPECT_EQ(checkLutEntryWrite(kLut10Bit, 0, 1024), kErrOutOfRange);

    // Range reads stop at the same table end, with kErrUnknownParameter as their refusal.
    EXPECT_EQ(checkLutRangeRead(kLut8Bit, kLutElementUint32, 200, 56), kOk);
    EXPECT_EQ(checkLutRangeRead(kLut8Bit, kLutElementUint32, 200, 57), kErrUnknownParameter);
    EXPECT_EQ(checkLutRangeRead(kLut10Bit, kLutElementInt32, 0, 1024), kOk);
    EXPECT_EQ(checkLutEntryRead(kLut10Bit, 1024), kErrUnknownParameter);

    // A file channel gives at most a table's worth.
    EXPECT_EQ(customLutCopyCount(kLut8Bit, 100), 100u);
    EXPECT_EQ(customLutCopyCount(kLut10Bit, 4096), 1024u);
}

}  // namespace lookup_table_calc_test
}  // namespace orvo::calc
