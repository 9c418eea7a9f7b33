/*
 * Checks that the image selector's period and phase are validated against each other. A period
 * must lie in 1..256 and be above the stored phase. A phase must be below the stored period and,
 * even with a larger period stored, not above 255; an unsigned -1 is refused.
 */
#include "models/common/calc/ImageSelector.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "models/common/calc/CalcErrors.h"

namespace orvo::calc {
namespace {

TEST(ImageSelector, PeriodAndPhaseCheckEachOther) {
    struct Case {
        const char* what;
        bool period;  // true: set the period, false: set the phase
        std::uint32_t value;
        std::uint32_t other;  // the stored phase or period
        int expected;
    };
    const Case cases[] = {
        {"period 256", true, 256, 0, kOk},
        {"period 257", true, 257, 0, kErrOutOfRange},
        {"period 0", true, 0, 0, kErrOutOfRange},
        {"period not above the phase", true, 9, 9, kErrOutOfRange},
        {"period above a lowered phase", true, 9, 3, kOk},
        {"phase 255 with period 256", false, 255, 256, kOk},
        {"phase 255 with period 255", false, 255, 255, kErrOutOfRange},
        {"phase 1 with period 1", false, 1, 1, kErrOutOfRange},
        {"phase 0 with period 1", false, 0, 1, kOk},
        {"phase 256 with a larger stored period", false, 256, 300, kErrOutOfRange},
        {"phase -1 as unsigned", false, 0xFFFFFFFFu, 256, kErrOutOfRange},
    };
    for (const Case& c : cases) {
        // The same table feeds both checks, and `other` holds whichever of the two values is
        // already stored.
        const int got = c.period ? checkImageSelectPeriod(c.value, c.other)
                                 : checkImageSelectPhase(c.value, c.other);
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

}  // namespace
}  // namespace orvo::calc
