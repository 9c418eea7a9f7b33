// Trigger generators and pulse-form timing through the exports: the rate, delays and widths in
// 8 ns ticks at their edges, downscale and phase, the feasibility rule and its failures.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/models/dual_area_values/ValuesFixture.h"

namespace dual_area_values {
namespace {

// Id of the trigger rate in triggers per second, set and read as a double per port; values outside
// its range are refused with -6000.
constexpr std::int32_t kRate = 90;
// Lowest accepted rate: its period comes to just over 2^32 ticks of 8 ns, and 0.0291038304567336
// just below it is refused.
constexpr double kLowestRate = 0.0291038304567337;

// Each generator g owns four consecutive ids, downscale, phase, delay and width in that order, so
// generator 1's downscale is 300220.
std::int32_t downscaleId(int g) { return 300216 + 4 * g; }
std::int32_t phaseId(int g) { return 300217 + 4 * g; }
std::int32_t delayId(int g) { return 300218 + 4 * g; }
std::int32_t widthId(int g) { return 300219 + 4 * g; }

// Design parameter names of one port's trigger block; the port picks TriggerCam0 or TriggerCam1.
std::string block(std::uint32_t port, const std::string& rest) {
    return "Device1_Process2_Trigger_TriggerCam" + std::to_string(port) + "_" + rest;
}
std::string minimumPeriod(std::uint32_t port) {
    return block(port, "Generators_Generator_MinimumPeriod_Number");
}
std::string pulseForm(std::uint32_t port, int g, const std::string& rest) {
    return block(port, "PulseFormGenerators_PulseFormGenerator" + std::to_string(g) + "_" + rest);
}
std::string delayName(std::uint32_t port, int g) { return pulseForm(port, g, "Delay_Delay_Width"); }
std::string widthName(std::uint32_t port, int g) { return pulseForm(port, g, "Width_Width"); }

class Generators : public ValuesTest {};

TEST_P(Generators, RateSetsTheMinimumPeriodInTicks) {
    struct Case {
        double rate;
        std::uint64_t minimumPeriod;
    };
    // The expected word is the period 1/rate in 8 ns ticks, taken down to a whole tick, less 9: at
    // 10000 the period computes a hair under 12500, so 12499 - 9 = 12490, and at 8 it is 15624999
    // - 9.
    const Case cases[] = {
        {12500000.0, 1},                 // 10 ticks less the generator's own 9
        {10000.0, 12490},                // the period computes to just under 12500 ticks
        {8.0, 15624990},
        {kLowestRate, 4294967296u - 9},  // just over 2^32 ticks: still fits 32 bits after the 9
    };
    // Each rate must make exactly one write, the minimum period in the port's own block, on either
    // port.
    for (std::uint32_t port : {0u, 1u}) {
        for (const Case& c : cases) {
            // Cleared per case so the comparison sees only the write of this one set.
            board().clearJournal();
            ASSERT_EQ(board().setDouble(kRate, c.rate, port), 0) << c.rate;
            EXPECT_EQ(board().writes(), (std::vector<Write>{{minimumPeriod(port), port, 2, c.minimumPeriod}}))
                << c.rate;
        }
    }
}

TEST_P(Generators, RatesOutsideTheRangeAreRefusedAndChangeNothing) {
    // A known rate first, so the final read can show that no refused value replaced it.
    ASSERT_EQ(board().setDouble(kRate, 10.0, 0), 0);
    board().clearJournal();
    // Just above 12500000, just below the lowest rate, zero, negative and the non-finite values
    // are each refused with -6000.
    const double refused[] = {12500001.0,
                              0.0291038304567336,
                              0.0,
                              -1.0,
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
    for (double rate : refused) EXPECT_EQ(board().setDouble(kRate, rate, 0), -6000) << rate;
    EXPECT_TRUE(board().writes().empty());
    EXPECT_EQ(board().getDouble(kRate, 0), 10.0);
}

TEST_P(Generators, DelayTicksRoundHalfUpAndNeverReachZero) {
    // The lowest rate leaves room for the longest delays.
    ASSERT_EQ(board().setDouble(kRate, kLowestRate, 1), 0);
    struct Case {
        double us;
        std::uint64_t ticks;
    };
    // Ticks are us * 125 rounded half up with a floor of one: 0.004 us is 0.5 ticks and becomes 1,
    // 1.5 us is 187.5 and becomes 188.
    const Case cases[] = {{0.0, 1}, {0.004, 1}, {1.5, 188}, {34000000.0, 4250000000u}};
    for (const Case& c : cases) {
        board().clearJournal();
        ASSERT_EQ(board().setDouble(delayId(2), c.us, 1), 0) << c.us;
        EXPECT_EQ(board().writes(), (std::vector<Write>{{delayName(1, 2), 1, 2, c.ticks}})) << c.us;
    }
    board().clearJournal();
    // Negative, just past 34000000 us, NaN and infinity are refused before anything reaches the
    // design.
    for (double us : {-0.001, 34000000.1, std::numeric_limits<double>::quiet_NaN(),
                      std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(board().setDouble(delayId(2), us, 1), -6000) << us;
    }
    EXPECT_TRUE(board().writes().empty());
}

TEST_P(Generators, WidthTicksAndTheLimitOfTheThirtyTwoBitCounter) {
    // As with the delays, the lowest rate comes first so that the longest width fits its period.
    ASSERT_EQ(board().setDouble(kRate, kLowestRate, 0), 0);
    struct Case {
        double us;
        std::uint64_t ticks;
    };
    // Widths under 1 us are refused here, while a delay of 0 is raised to one tick.
    const Case cases[] = {{1.0, 125}, {4.0, 500}, {34000000.0, 4250000000u}};
    for (const Case& c : cases) {
        board().clearJournal();
        ASSERT_EQ(board().setDouble(widthId(0), c.us, 0), 0) << c.us;
        EXPECT_EQ(board().writes(), (std::vector<Write>{{widthName(0, 0), 0, 2, c.ticks}})) << c.us;
    }
    board().clearJournal();
    // 34400000 us and up lie inside the accepted range but need more than 2^32 - 1 ticks: they
    // are refused instead of being cut to their low 32 bits.
    for (double us : {0.5, 0.999, 34400000.0, 68000000.0, 68000000.1, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(board().setDouble(widthId(0), us, 0), -6000) << us;
    }
    EXPECT_TRUE(board().writes().empty());
    // The last accepted width stays after the refused ones.
    EXPECT_EQ(board().getDouble(widthId(0), 0), 34000000.0);
}

TEST_P(Generators, FeasibilityCountsTheLongerOfDelayAndWidthPerDownscale) {
    // Generator 0 on port 0 gets a 100 us pulse; the rate sets that follow are checked against it.
    ASSERT_EQ(board().setDouble(widthId(0), 100.0, 0), 0);
    board().clearJournal();
    // A period of exactly 100 us is not enough for a 100 us pulse.
    EXPECT_EQ(board().setDouble(kRate, 10000.0, 0), -2079);
    EXPECT_TRUE(board().writes().empty());
    // The starting rate reads back through its tick count as 8.000000000000002, and the refusal
    // with -2079 leaves it in place.
    EXPECT_EQ(board().getDouble(kRate, 0), 8.000000000000002) << "the old rate stays";
    // 9999 gives a period of about 100.01 us, enough for the 100 us pulse.
    EXPECT_EQ(board().setDouble(kRate, 9999.0, 0), 0);
    // Port 1 has its own generators: the same rate is fine there.
    EXPECT_EQ(board().setDouble(kRate, 10000.0, 1), 0);

    // With downscale 2 generator 0 spans two trigger periods, 200 us at rate 10000, so the rate
    // that failed above now fits.
    ASSERT_EQ(board().set(downscaleId(0), 2, 0), 0);
    EXPECT_EQ(board().setDouble(kRate, 10000.0, 0), 0) << "every second trigger only";
    board().clearJournal();
    // Going back to downscale 1 would leave the 100 us pulse a single 100 us period, so the
    // downscale is refused with its own code, -2078, and stays 2.
    EXPECT_EQ(board().set(downscaleId(0), 1, 0), -2078);
    EXPECT_TRUE(board().writes().empty());
    EXPECT_EQ(board().getInt(downscaleId(0), 0), 2);

    // A delay counts as well, on its own, not added to the width.
    ASSERT_EQ(board().setDouble(kRate, 5000.0, 0), 0);  // 200 us
    // Generator 1 keeps downscale 1, so its delay must stay below the 200 us period: 200 fails,
    // 199 passes.
    EXPECT_EQ(board().setDouble(delayId(1), 200.0, 0), -2079);
    EXPECT_EQ(board().setDouble(delayId(1), 199.0, 0), 0);
    EXPECT_EQ(board().setDouble(widthId(1), 199.0, 0), 0);
    EXPECT_EQ(board().setDouble(widthId(1), 200.0, 0), -2079);
    // The refused width leaves the 199 us one in place.
    EXPECT_EQ(board().getDouble(widthId(1), 0), 199.0);
}

TEST_P(Generators, DownscaleAndPhaseBoundEachOther) {
    board().clearJournal();
    // Every generator starts with downscale 1, which admits phase 0 alone, since the phase must
    // stay below the downscale.
    EXPECT_EQ(board().set(phaseId(3), 1, 1), -6000) << "phase equal to the downscale 1";
    // Downscale 8 and 0 lie outside its range; together with the negative phase, none of these
    // four sets writes anything.
    EXPECT_EQ(board().set(downscaleId(3), 8, 1), -6000);
    EXPECT_EQ(board().set(downscaleId(3), 0, 1), -6000);
    EXPECT_EQ(board().set(phaseId(3), -1, 1), -6000);
    EXPECT_TRUE(board().writes().empty());

    ASSERT_EQ(board().set(downscaleId(3), 3, 1), 0);
    board().clearJournal();
    // A phase set writes the port's Downscale_SelectedPulse; for phase 2 under downscale 3 the
    // expected word is 3.
    ASSERT_EQ(board().set(phaseId(3), 2, 1), 0);
    EXPECT_EQ(board().writes(), (std::vector<Write>{{pulseForm(1, 3, "Downscale_SelectedPulse"), 1, 2, 3}}));
    EXPECT_EQ(board().set(downscaleId(3), 2, 1), -6000) << "below phase + 1";
    EXPECT_EQ(board().set(phaseId(3), 3, 1), -6000);
    board().clearJournal();
    // Raising the downscale to 7 keeps phase 2 valid and writes only Downscale_Downscale.
    ASSERT_EQ(board().set(downscaleId(3), 7, 1), 0);
    EXPECT_EQ(board().writes(), (std::vector<Write>{{pulseForm(1, 3, "Downscale_Downscale"), 1, 2, 7}}));
    EXPECT_EQ(board().getInt(downscaleId(3), 1), 7);
    EXPECT_EQ(board().getInt(phaseId(3), 1), 2);
    EXPECT_EQ(board().getInt(downscaleId(3), 0), 1) << "port 0 keeps its own";
}

TEST_P(Generators, TimesReadBackFromTheDesignTicks) {
    // Reads go through the stored ticks times 0.008 us: 125 width ticks give 1.0, the 188 delay
    // ticks of 1.5 us give 1.504.
    ASSERT_EQ(board().setDouble(delayId(0), 0.0, 0), 0);
    ASSERT_EQ(board().setDouble(widthId(0), 1.0, 0), 0);
    ASSERT_EQ(board().setDouble(delayId(0), 1.5, 1), 0);
    EXPECT_EQ(board().getDouble(delayId(0), 0), 0.008) << "the 1 tick the design holds";
    EXPECT_EQ(board().getDouble(widthId(0), 0), 1.0);
    EXPECT_EQ(board().getDouble(delayId(0), 1), 1.504);
    // The rate is likewise rebuilt from its tick count, so 0.5 returns with an error in the last
    // digit while 10 returns exactly.
    ASSERT_EQ(board().setDouble(kRate, 0.5, 1), 0);
    EXPECT_EQ(board().getDouble(kRate, 1), 0.5000000000000001);
    ASSERT_EQ(board().setDouble(kRate, 10.0, 1), 0);
    EXPECT_EQ(board().getDouble(kRate, 1), 10.0);
}

TEST_P(Generators, FailedDesignReadOrWriteRestoresTheValue) {
    auto design = board().design();
    // Reading generator 2's width on port 0 now fails; a rate set on port 0 and a delay set on
    // that generator both read it for their feasibility check and pass -3210 on.
    ASSERT_TRUE(design->failReadsOf(widthName(0, 2), -3210));
    board().clearJournal();
    EXPECT_EQ(board().setDouble(kRate, 20.0, 0), -3210);
    EXPECT_TRUE(board().writes().empty());
    // The failed set leaves the starting rate.
    EXPECT_EQ(board().getDouble(kRate, 0), 8.000000000000002);
    EXPECT_EQ(board().setDouble(delayId(2), 3.0, 0), -3210);
    EXPECT_EQ(board().setDouble(kRate, 20.0, 1), 0) << "port 1 reads its own block";
    design->clearFaults();

    // The downscale write of generator 1 fails, so the stored downscale goes back to 1.
    ASSERT_TRUE(design->failWritesOf(pulseForm(0, 1, "Downscale_Downscale"), -3211));
    EXPECT_EQ(board().set(downscaleId(1), 4, 0), -3211);
    EXPECT_EQ(board().getInt(downscaleId(1), 0), 1);
    // The restored value still bounds the phase.
    EXPECT_EQ(board().set(phaseId(1), 1, 0), -6000);
}

// Each test runs once per applet in kAllApplets, named by appletTestName.
INSTANTIATE_TEST_SUITE_P(Applets, Generators, kAllApplets, appletTestName);

}  // namespace
}  // namespace dual_area_values
