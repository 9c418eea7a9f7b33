// The setter and getter forms on their own: rollback and the throw flag, the order of dependent
// updates, the range tests of doubles, and the bounds of lookup-table records and texts.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "models/common/engine/GetterForm.h"
#include "models/common/engine/SetterForm.h"

namespace {

using namespace orvo::models;

// A setter in the form: validate, commit (with a failure injected at `failWith`), dependent
// update after success.
struct FormProbe {
    // Starts at 10 so that a rollback shows up as 10 again after a failed commit.
    std::int32_t shadow = 10;
    // Stays -1 until the commit lambda runs, so -1 means no design write took place.
    std::int32_t written = -1;
    int dependentUpdates = 0;

    void set(std::int32_t value, bool throwOnError, std::int32_t failWith = 0) {
        // A refused value returns here before the shadow, the design or the dependent update is
        // touched; with the flag set, passes throws the range code (-6000 in the test below), and
        // without it the refusal is silent.
        if (!passes(checkRange(value, 0, 100), throwOnError)) return;
        // commitShadow stores the value into the shadow, runs the lambda, and puts the old shadow
        // back if the lambda throws an int32 code. It rethrows that code only with the flag and
        // reports success through its return value.
        const bool done = commitShadow(shadow, value, throwOnError, [&] {
            written = value;  // the design write happens before the failure
            // Throws a bare int32 error code, the only exception kind commitShadow rolls back; a
            // nonzero failWith simulates a design write that fails after the store.
            if (failWith != 0) throw failWith;
        });
        // Runs only when the commit reports success, so a failed write never triggers dependent
        // work.
        if (done) ++dependentUpdates;
    }
};

TEST(SetterForm, RefusedValueChangesNothingAndThrowsOnlyWithTheFlag) {
    FormProbe p;
    // The inner catch checks the code and rethrows it, so EXPECT_THROW still sees the int32
    // exception.
    EXPECT_THROW(
        try { p.set(101, true); } catch (std::int32_t code) {
            EXPECT_EQ(code, -6000);
            throw;
        },
        std::int32_t);
    // Without the flag the same kind of refusal returns quietly; the checks below cover both
    // calls, since neither may leave a trace.
    p.set(-1, false);  // quiet
    EXPECT_EQ(p.shadow, 10);
    EXPECT_EQ(p.written, -1);
    EXPECT_EQ(p.dependentUpdates, 0);
}

TEST(SetterForm, FailureAfterTheStoreRestoresTheShadowValue) {
    for (const bool throwOnError : {true, false}) {
        FormProbe p;
        std::int32_t thrown = 0;
        try {
            // With the flag the injected -2031 escapes set; without it set returns normally and
            // thrown stays 0.
            p.set(42, throwOnError, -2031);
        } catch (std::int32_t code) {
            thrown = code;
        }
        EXPECT_EQ(thrown, throwOnError ? -2031 : 0) << throwOnError;
        EXPECT_EQ(p.shadow, 10) << "the old value is back";
        EXPECT_EQ(p.written, 42) << "what was written before the failure stays written";
        EXPECT_EQ(p.dependentUpdates, 0) << "no dependent update after a failure";
    }
}

TEST(SetterForm, SuccessStoresAndRunsTheDependentUpdateOnce) {
    FormProbe p;
    p.set(55, true);
    EXPECT_EQ(p.shadow, 55);
    EXPECT_EQ(p.written, 55);
    EXPECT_EQ(p.dependentUpdates, 1);
}

TEST(SetterForm, OtherExceptionsPassWithoutRollback) {
    std::int32_t shadow = 1;
    // A non-code exception passes straight through, and the shadow keeps the new value 2 because
    // nothing restores it.
    EXPECT_THROW(commitShadow(shadow, 2, false, [] { throw std::runtime_error("not a code"); }),
                 std::runtime_error);
    EXPECT_EQ(shadow, 2);
}

TEST(SetterForm, TextShadowIsRestoredWholly) {
    std::string shadow = "old.txt";
    // Without the flag a caught int32 code becomes a false return, and the whole string is put
    // back.
    EXPECT_FALSE(commitShadow(shadow, std::string("new.txt"), false, [] { throw std::int32_t{-5001}; }));
    EXPECT_EQ(shadow, "old.txt");
}

TEST(SetterForm, DoubleRangeRefusesNanAndInfinities) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value;
        int code;
    } cases[] = {{0.0, 0}, {1.5, 0}, {10.0, 0}, {-0.1, -6000}, {10.0001, -6000},
                 {nan, -6000}, {inf, -6000}, {-inf, -6000}};
    // Limits are inclusive, so 0.0 and 10.0 pass. NaN fails every comparison and is refused, as
    // are values just outside the limits.
    for (const Case& c : cases) EXPECT_EQ(checkDoubleRange(c.value, 0.0, 10.0), c.code) << c.value;
    // Even with limits that are infinite themselves.
    EXPECT_EQ(checkDoubleRange(inf, -inf, inf), -6000);
    EXPECT_EQ(checkDoubleRange(nan, -inf, inf), -6000);
}

TEST(SetterForm, StepAndEnumTests) {
    EXPECT_EQ(checkStep(12, 4), 0);
    // 10 is not a multiple of 4, which gives the step code -7080 instead of the range code.
    EXPECT_EQ(checkStep(10, 4), -7080);
    EXPECT_EQ(checkStep(7, 1), 0);
    EXPECT_EQ(checkEnumValue(orvo::calc::kYesNoRows, 1), 0);
    EXPECT_EQ(checkEnumValue(orvo::calc::kYesNoRows, 0), 0);
    // Only the rows of the yes/no table are accepted, here 0 and 1.
    EXPECT_EQ(checkEnumValue(orvo::calc::kYesNoRows, 2), -6000);
    EXPECT_EQ(checkEnumValue(orvo::calc::kYesNoRows, -1), -6000);
}

template <class F>
std::int32_t codeOf(F&& f) {
    try {
        f();
    } catch (std::int32_t code) {
        return code;
    }
    return 0;
}

TEST(GetterForm, LookupTableEntryAndRangeStayInsideTheTable) {
    std::array<std::int32_t, 256> table{};
    // table[i] is 3 * i, so the last entry, table[255], is 765.
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<std::int32_t>(i * 3);
    const std::span<const std::int32_t> t(table);

    IndexedValue entry{0, 255};
    EXPECT_EQ(codeOf([&] { getLutEntry(t, &entry); }), 0);
    EXPECT_EQ(entry.value, 765u);
    entry.index = 256;
    // Index 256 is one past the end of the 256-entry table, so the getter throws -2070 instead of
    // reading out of bounds.
    EXPECT_EQ(codeOf([&] { getLutEntry(t, &entry); }), -2070);

    std::array<std::uint32_t, 260> out{};
    // Guard pattern: any element the copy was not allowed to touch still reads 0xDEADBEEF
    // afterwards.
    out.fill(0xDEADBEEF);
    struct Case {
        std::uint32_t index, count;
        std::int32_t code;
    } cases[] = {{200, 56, 0}, {200, 57, -2070}, {0, 256, 0}, {0, 257, -2070},
                 {256, 0, -2070}, {10, 0, 0}, {0xFFFFFFFFu, 2, -2070}, {2, 0xFFFFFFFFu, -2070}};
    for (const Case& c : cases) {
        // Element type 2 is paired here with the 32-bit output buffer.
        FieldAccessRecord record{2, c.index, c.count, 0, out.data()};
        EXPECT_EQ(codeOf([&] { getLutRange(t, &record); }), c.code) << c.index << "+" << c.count;
    }
    // The last successful copy was {10, 0}: nothing; before it {0, 256}: the whole table, and
    // never the guard entries behind it.
    EXPECT_EQ(out[255], 765u);
    // Element 256 lies beyond the table, so the earlier full copy of 256 entries left its guard
    // value in place.
    EXPECT_EQ(out[256], 0xDEADBEEFu);

    // 8-byte element types get each entry widened into its own element.
    std::array<std::uint64_t, 3> wide{};
    // Element type 4 with index 1 and count 2 copies table[1] = 3 and table[2] = 6 into 64-bit
    // elements and leaves wide[2] at 0.
    FieldAccessRecord record{4, 1, 2, 0, wide.data()};
    EXPECT_EQ(codeOf([&] { getLutRange(t, &record); }), 0);
    EXPECT_EQ(wide[0], 3u);
    EXPECT_EQ(wide[1], 6u);
    EXPECT_EQ(wide[2], 0u);
    // Unknown element type: nothing copied.
    out.fill(7);
    FieldAccessRecord odd{9, 0, 4, 0, out.data()};
    // An unknown element type is not an error: the getter returns without a code and copies
    // nothing.
    EXPECT_EQ(codeOf([&] { getLutRange(t, &odd); }), 0);
    EXPECT_EQ(out[0], 7u);
}

TEST(GetterForm, NullValueIsRefused) {
    // Each getter refuses a null destination with -2070 rather than writing through it.
    EXPECT_EQ(codeOf([] { getStoredIntValue(1, nullptr); }), -2070);
    EXPECT_EQ(codeOf([] { getStored64BitValue(1.0, nullptr); }), -2070);
    EXPECT_EQ(codeOf([] { copyText("x", nullptr, 10); }), -2070);
}

TEST(GetterForm, TextsAreCutToTheirBufferAndTerminated) {
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    // With size 5 at most 4 characters fit beside the terminator, so "0123" is copied and 4 is
    // returned; buffer[4] holds the terminator and buffer[5] stays untouched.
    EXPECT_EQ(copyText("0123456789", buffer, 5), 4u);
    EXPECT_STREQ(buffer, "0123");
    EXPECT_EQ(buffer[5], 'x');
    EXPECT_EQ(copyText("ab", buffer, sizeof buffer), 2u);
    EXPECT_STREQ(buffer, "ab");
    // A size of 0 leaves no room even for a terminator, so nothing is written and 0 is returned.
    EXPECT_EQ(copyText("ab", buffer, 0), 0u);
    // A null source yields an empty terminated string and a count of 0.
    EXPECT_EQ(copyText(nullptr, buffer, sizeof buffer), 0u);
    EXPECT_STREQ(buffer, "");
}

}  // namespace
