// The setter form on its own: rollback and the throw flag, the order of dependent updates, and
// the range, step and list tests of the values.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "models/common/engine/SetterForm.h"

namespace setter_form_test {

using namespace orvo::models;

// A setter in the form: validate, commit (with a failure injected at `failWith`), dependent
// update after success.
struct FormProbe {
    // The stored value the setter commits to; starting at 10 lets each test see whether a refused
    // or failed set left it unchanged.
    std::int32_t shadow = 10;
    // Records what the design write received, -1 until one happens; unlike shadow, it is not
    // rolled back when the commit fails.
    std::int32_t written = -1;
    // Counts runs of the dependent update, which may follow only a commit that returned true.
    int dependentUpdates = 0;

    // A nonzero failWith makes the commit action throw that int32 code after its write, standing
    // for a design write that fails.
    void set(std::int32_t value, bool throwOnError, std::int32_t failWith = 0) {
        // The range test runs first, so a refused value returns before the shadow or the design is
        // touched; passes throws the code only when throwOnError is set.
        if (!passes(checkRange(value, 0, 100), throwOnError)) return;
        // commitShadow stores value into shadow, then runs the action; on an int32 throw it puts
        // the old shadow back and returns false, rethrowing the code only with the flag.
        const bool done = commitShadow(shadow, value, throwOnError, [&] {
            written = value;  // the design write happens before the failure
            if (failWith != 0) throw failWith;
        });
        if (done) ++dependentUpdates;
    }
};

TEST(SetterForm, RefusedValueChangesNothingAndThrowsOnlyWithTheFlag) {
    FormProbe p;
    // The inner catch checks that the code is the range refusal, then rethrows it so EXPECT_THROW
    // still sees an int32.
    EXPECT_THROW(
        try { p.set(101, true); } catch (std::int32_t code) {
            EXPECT_EQ(code, -6000);
            throw;
        },
        std::int32_t);
    // Without the flag the same refusal returns quietly; the checks below cover both refused sets
    // at once.
    p.set(-1, false);  // quiet
    EXPECT_EQ(p.shadow, 10);
    EXPECT_EQ(p.written, -1);
    EXPECT_EQ(p.dependentUpdates, 0);
}

TEST(SetterForm, FailureAfterTheStoreRestoresTheShadowValue) {
    // Both flag settings must roll back alike; only whether the code leaves set differs.
    for (const bool throwOnError : {true, false}) {
        FormProbe p;
        std::int32_t thrown = 0;
        try {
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
    // A non-int32 exception is not a refusal code: it passes through, and the shadow keeps the new
    // value 2.
    EXPECT_THROW(commitShadow(shadow, 2, false, [] { throw std::runtime_error("not a code"); }),
                 std::runtime_error);
    EXPECT_EQ(shadow, 2);
}

TEST(SetterForm, TextShadowIsRestoredWholly) {
    std::string shadow = "old.txt";
    // The false return shows the int32 failure was swallowed without the flag, and the string
    // comes back whole.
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
    // A value inside [0, 10], ends included, gives 0; anything outside gives -6000, and NaN and
    // both infinities are refused too.
    for (const Case& c : cases) EXPECT_EQ(checkDoubleRange(c.value, 0.0, 10.0), c.code) << c.value;
    // Even with limits that are infinite themselves.
    EXPECT_EQ(checkDoubleRange(inf, -inf, inf), -6000);
    EXPECT_EQ(checkDoubleRange(nan, -inf, inf), -6000);
}

TEST(SetterForm, StepAndEnumTests) {
    // 12 is three steps of 4 and passes; 10 leaves a remainder of 2 and gets -7080; with a step of
    // 1, 7 passes.
    EXPECT_EQ(checkStep(12, 4), 0);
    EXPECT_EQ(checkStep(10, 4), -7080);
    EXPECT_EQ(checkStep(7, 1), 0);
    // Of the values tried, 0 and 1 are in the table and pass, while 2 and -1 are refused with
    // -6000.
    EXPECT_EQ(checkEnumValue(orvo::calc::kYesNoRows, 1), 0);
    EXPECT_EQ(checkEnumValue(orvo::calc::kYesNoRows, 0), 0);
    EXPECT_EQ(checkEnumValue(orvo::calc::kYesNoRows, 2), -6000);
    EXPECT_EQ(checkEnumValue(orvo::calc::kYesNoRows, -1), -6000);
}

}  // namespace setter_form_test
