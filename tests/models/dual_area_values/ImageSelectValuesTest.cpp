// The image selector of each port: period and phase checked against each other, written to the
// port's selector, read back per port; the same in the three applets.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/models/dual_area_values/ValuesFixture.h"

namespace dual_area_values {
namespace {

constexpr std::int32_t kPeriod = 25110;
constexpr std::int32_t kPhase = 25111;

std::string periodName(std::uint32_t port) {
    return "Device1_Process" + std::to_string(port) + "_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor";
}
std::string phaseName(std::uint32_t port) {
    return "Device1_Process" + std::to_string(port) + "_ImageSelector_FG_IMG_SELECT_PHASE_Number";
}

class ImageSelect : public ValuesTest {};

// A run of sets on one port, each with its result, the write it makes (none when refused) and
// the period and phase stored afterwards.
TEST_P(ImageSelect, PeriodAndPhaseStayConsistent) {
    struct Step {
        std::int32_t id;
        std::int32_t value;
        std::int32_t code;
        std::int32_t period, phase;  // stored after the step
    };
    const Step steps[] = {
        {kPeriod, 256, 0, 256, 0},
        {kPeriod, 257, -6000, 256, 0},
        {kPeriod, 0, -6000, 256, 0},
        {kPhase, 255, 0, 256, 255},
        {kPhase, 256, -6000, 256, 255},
        {kPeriod, 255, -6000, 256, 255},   // not above the stored phase
        {kPhase, -1, -6000, 256, 255},     // 4294967295 as the unsigned value
        {kPhase, 9, 0, 256, 9},
        {kPeriod, 10, 0, 10, 9},
        {kPeriod, 9, -6000, 10, 9},        // a shorter sequence needs the phase lowered first
        {kPhase, 3, 0, 10, 3},
        {kPeriod, 9, 0, 9, 3},
        {kPhase, 9, -6000, 9, 3},          // not below the stored period
        {kPeriod, 1, -6000, 9, 3},
        {kPhase, 0, 0, 9, 0},
        {kPeriod, 1, 0, 1, 0},
        {kPhase, 1, -6000, 1, 0},          // with period 1 only phase 0
        {kPeriod, -1, -6000, 1, 0},
        {kPeriod, 1, 0, 1, 0},             // the value held is written again
    };
    ValuesBoard& b = board();
    for (std::uint32_t port : {0u, 1u}) {
        for (const Step& s : steps) {
            b.clearJournal();
            SCOPED_TRACE(std::to_string(s.id) + "=" + std::to_string(s.value) + " on port " + std::to_string(port));
            EXPECT_EQ(b.set(s.id, s.value, port, 2), s.code);
            std::vector<Write> expected;
            if (s.code == 0) {
                expected.emplace_back(s.id == kPeriod ? periodName(port) : phaseName(port), port, 2,
                                      static_cast<std::uint32_t>(s.value));
            }
            EXPECT_EQ(b.writes(), expected);
            EXPECT_EQ(b.getInt(kPeriod, port), s.period);
            EXPECT_EQ(b.getInt(kPhase, port), s.phase);
        }
    }
}

TEST_P(ImageSelect, PortsKeepTheirOwnValues) {
    ValuesBoard& b = board();
    ASSERT_EQ(b.set(kPeriod, 20, 1), 0);
    ASSERT_EQ(b.set(kPhase, 7, 1), 0);
    EXPECT_EQ(b.getInt(kPeriod, 0), 1);
    EXPECT_EQ(b.getInt(kPhase, 0), 0);
    EXPECT_EQ(b.getInt(kPeriod, 1), 20);
    EXPECT_EQ(b.getInt(kPhase, 1), 7);
    // Port 0 still checks against its own period 1.
    EXPECT_EQ(b.set(kPhase, 7, 0), -6000);
}

TEST_P(ImageSelect, FailedWriteRestoresTheValueAndPassesTheCodeOn) {
    ValuesBoard& b = board();
    ASSERT_EQ(b.set(kPeriod, 8, 0), 0);
    ASSERT_EQ(b.set(kPhase, 5, 0), 0);
    ASSERT_TRUE(b.design()->failWritesOf(periodName(0), -4711));
    ASSERT_TRUE(b.design()->failWritesOf(phaseName(0), -4712));
    EXPECT_EQ(b.set(kPeriod, 16, 0), -4711);
    EXPECT_EQ(b.lastError(), -4711);
    EXPECT_EQ(b.set(kPhase, 2, 0), -4712);
    EXPECT_EQ(b.getInt(kPeriod, 0), 8);
    EXPECT_EQ(b.getInt(kPhase, 0), 5);
    // The restored period still bounds the phase.
    b.design()->clearFaults();
    EXPECT_EQ(b.set(kPhase, 8, 0), -6000);
    EXPECT_EQ(b.set(kPhase, 7, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Applets, ImageSelect, kAllApplets, appletTestName);

}  // namespace
}  // namespace dual_area_values
