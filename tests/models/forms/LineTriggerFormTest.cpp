// Line trigger and exsync through the exports of the three line applets: the accepted values and
// limits of every parameter with the design writes they make on each port, the exposure bound
// that follows mode and period, the shared debounce prescale, and the rollback of a failed write.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <limits>
#include <string>
#include <vector>

#include "framework/info/ParameterInfoTree.h"
#include "models/common/engine/ValueEngine.h"
#include "models/dual_line/FgZtWrapperImpl.h"
#include "tests/models/support/Board.h"

namespace line_trigger_form_test {

using members::MemberRef;
using members::Write;
using LineBoard = members::Board;
using orvo::models::dual_line::DualLineApplet;

// Parameter ids as the board takes them. The period, exposure, delay and debouncing ids go through
// setDouble and getDouble; all the others go through set and getInt.
constexpr std::int32_t kLinePeriode = 96;
constexpr std::int32_t kLineTriggerMode = 8102;
constexpr std::int32_t kLineTriggerInSrc = 8112;
constexpr std::int32_t kLineTriggerInPolarity = 8115;
constexpr std::int32_t kExsyncOn = 8300;
constexpr std::int32_t kExsyncPolarity = 8420;
constexpr std::int32_t kFlashOn = 8600;
constexpr std::int32_t kStrobePulseDelay = 8700;
constexpr std::int32_t kSendSoftwareTrigger = 8800;
constexpr std::int32_t kSetSoftwareTrigger = 8801;
constexpr std::int32_t kLineTriggerDelay = 8900;
constexpr std::int32_t kLineExposure = 10030;
constexpr std::int32_t kLineDownscale = 24040;
constexpr std::int32_t kLineDownscaleInit = 24050;
constexpr std::int32_t kFlashPolarity = 24060;
constexpr std::int32_t kLineTriggerDebouncing = 110063;

// Unlike every other leaf here, this name is not built with named(): ports 0 and 1 both write this
// one design parameter, so the debouncing of whichever port was set last decides it.
const std::string kPrescale = "Device1_Process2_Trigger_Inputs_Debounce8_Prescale_Period";

// The port's name of a design parameter given after "Device1_Process<n>_".
std::string named(std::uint32_t port, const std::string& leaf) {
    // For example, port 1 and "Trigger_Trigger_ExsyncPeriod" give
    // "Device1_Process1_Trigger_Trigger_ExsyncPeriod", so each port's expected writes go to its
    // own process.
    return "Device1_Process" + std::to_string(port) + "_" + leaf;
}
// The journal entry an accepted integer set should leave: the port's full name, the port number,
// the 2 every integer write here carries, and the value as one word.
Write u32(std::uint32_t port, const std::string& leaf, std::uint64_t value) {
    return Write(named(port, leaf), port, 2, value);
}
// The entry of a double write. Comparisons use the exact value passed to setDouble, so an expected
// double must be the same literal the test sets.
Write real(std::uint32_t port, const std::string& leaf, double value) {
    return Write::real5(named(port, leaf), port, value);
}

// Adds nothing to the per-member fixture; the tests use its forEachMember, board() and applet().
class LineTrigger : public members::EachMemberTest {};

// An integer parameter, one value, and the port-independent leaves it writes (empty with -6000).
struct IntCase {
    // The parameter id passed to set.
    std::int32_t id;
    // The value tried, on each port in turn.
    std::int32_t value;
    // What set must return: 0 when the value is taken, -6000 when it is refused.
    std::int32_t code;
    // Leaf names without the port prefix, in the order the design receives them; u32 adds the
    // port. Any non-zero code expects no writes at all.
    std::vector<std::pair<std::string, std::uint64_t>> writes;
};

// The cases run in this order on one board, so each starts from what the one before left. The four
// accepted modes map to design codes out of order (6 gives 2, 5 gives 3). Input sources 0-7 select
// themselves, 16-19 select 8-11 (16 gives 8), and 8-15 are refused. The downscaler and its phase
// take 1-255, and the flash delay takes 0-65535. The send-trigger id accepts only 1.
const std::vector<IntCase> kIntCases = {
    {kLineTriggerMode, 1, 0, {{"Trigger_Trigger_LineTriggerMode", 0}}},
    {kLineTriggerMode, 2, 0, {{"Trigger_Trigger_LineTriggerMode", 1}}},
    {kLineTriggerMode, 6, 0, {{"Trigger_Trigger_LineTriggerMode", 2}}},
    {kLineTriggerMode, 5, 0, {{"Trigger_Trigger_LineTriggerMode", 3}}},
    {kLineTriggerMode, 0, -6000, {}},
    {kLineTriggerMode, 3, -6000, {}},
    {kLineTriggerMode, 4, -6000, {}},
    {kExsyncOn, 0, 0, {{"Trigger_Trigger_ExsyncEnable", 0}}},
    {kExsyncOn, 1, 0, {{"Trigger_Trigger_ExsyncEnable", 1}}},
    {kExsyncOn, 2, -6000, {}},
    // Exsync and flash polarity reach the design inverted.
    {kExsyncPolarity, 1, 0, {{"Trigger_Trigger_ExsyncPolarity", 0}}},
    {kExsyncPolarity, 0, 0, {{"Trigger_Trigger_ExsyncPolarity", 1}}},
    {kExsyncPolarity, 2, -6000, {}},
    {kFlashPolarity, 1, 0, {{"Trigger_Trigger_FlashPolarity", 0}}},
    {kFlashPolarity, 0, 0, {{"Trigger_Trigger_FlashPolarity", 1}}},
    {kFlashPolarity, -1, -6000, {}},
    // Input A: source register 0, then the select code (front inputs 16-19 select 8-11).
    {kLineTriggerInSrc, 0, 0, {{"Trigger_Trigger_LineTrgInSourceA", 0}, {"Trigger_InputSignal_LineTrgInSourceA_Input_Select", 0}}},
    {kLineTriggerInSrc, 7, 0, {{"Trigger_Trigger_LineTrgInSourceA", 0}, {"Trigger_InputSignal_LineTrgInSourceA_Input_Select", 7}}},
    {kLineTriggerInSrc, 16, 0, {{"Trigger_Trigger_LineTrgInSourceA", 0}, {"Trigger_InputSignal_LineTrgInSourceA_Input_Select", 8}}},
    {kLineTriggerInSrc, 19, 0, {{"Trigger_Trigger_LineTrgInSourceA", 0}, {"Trigger_InputSignal_LineTrgInSourceA_Input_Select", 11}}},
    {kLineTriggerInSrc, 8, -6000, {}},
    {kLineTriggerInSrc, 15, -6000, {}},
    {kLineTriggerInSrc, 20, -6000, {}},
    {kLineTriggerInSrc, -1, -6000, {}},
    {kLineTriggerInPolarity, 1, 0, {{"Trigger_Trigger_LineTrgInPolarity", 1}}},
    {kLineTriggerInPolarity, 0, 0, {{"Trigger_Trigger_LineTrgInPolarity", 0}}},
    {kLineTriggerInPolarity, 2, -6000, {}},
    {kLineDownscale, 1, 0, {{"Trigger_Trigger_LineTrgDownscaler", 1}}},
    {kLineDownscale, 255, 0, {{"Trigger_Trigger_LineTrgDownscaler", 255}}},
    {kLineDownscale, 0, -6000, {}},
    {kLineDownscale, 256, -6000, {}},
    {kLineDownscaleInit, 1, 0, {{"Trigger_Trigger_LineTrgPhase", 1}}},
    {kLineDownscaleInit, 255, 0, {{"Trigger_Trigger_LineTrgPhase", 255}}},
    {kLineDownscaleInit, 0, -6000, {}},
    {kLineDownscaleInit, 256, -6000, {}},
    {kFlashOn, 0, 0, {{"Trigger_Trigger_FlashEnable", 0}}},
    {kFlashOn, 1, 0, {{"Trigger_Trigger_FlashEnable", 1}}},
    {kFlashOn, 2, -6000, {}},
    {kStrobePulseDelay, 0, 0, {{"Trigger_Trigger_FlashDelay", 0}}},
    {kStrobePulseDelay, 65535, 0, {{"Trigger_Trigger_FlashDelay", 65535}}},
    {kStrobePulseDelay, 65536, -6000, {}},
    {kStrobePulseDelay, -1, -6000, {}},
    {kSetSoftwareTrigger, 0, 0, {{"Trigger_Trigger_SoftwareTrgInput", 0}}},
    {kSetSoftwareTrigger, 1, 0, {{"Trigger_Trigger_SoftwareTrgInput", 1}}},
    {kSetSoftwareTrigger, 2, -6000, {}},
    {kSendSoftwareTrigger, 1, 0, {{"Trigger_Trigger_SoftwareTrgPulse", 1}}},
    {kSendSoftwareTrigger, 0, -6000, {}},
};

// Every dual-line member shares the trigger block, so no member is filtered out here.
std::vector<MemberRef> membersOfLineTrigger() { return members::groupMemberList({members::Group::DualLine}); }

TEST_F(LineTrigger, IntegerParametersAcceptTheirListsAndRangesOnEachPort) {
    forEachMember(membersOfLineTrigger(), [&] {
        LineBoard& b = board();
        // Both ports run the whole table. The expected names carry the port, so a write to the
        // other port's process fails the comparison.
        for (std::uint32_t port : {0u, 1u}) {
            for (const IntCase& c : kIntCases) {
                SCOPED_TRACE("id " + std::to_string(c.id) + " value " + std::to_string(c.value) + " port " +
                             std::to_string(port));
                // Taken before the set, so a refused value can be shown to leave the stored one
                // exactly as it was.
                const std::int32_t before = b.getInt(c.id, port);
                // Clearing here leaves only this set's writes in the journal for comparison.
                b.clearJournal();
                EXPECT_EQ(b.set(c.id, c.value, port), c.code);
                std::vector<Write> expected;
                for (const auto& [leaf, value] : c.writes) expected.push_back(u32(port, leaf, value));
                EXPECT_EQ(b.writes(), expected);
                // An accepted value is stored as given. A refused one keeps the previous value,
                // which may come from an earlier row: the refused modes 0, 3 and 4 still read 5
                // after the accepted 5.
                EXPECT_EQ(b.getInt(c.id, port), c.code == 0 ? c.value : before);
            }
        }
    });
}

struct DoubleCase {
    std::int32_t id;
    double value;
    // 0 for an accepted time, -6000 for a refused one; a refused row has a null leaf.
    std::int32_t code;
    const char* leaf;   // the port's design double it writes
};

TEST_F(LineTrigger, TimesAcceptTheirRangesAndRefuseNonNumbers) {
    forEachMember(membersOfLineTrigger(), [&] {
        // NaN and the infinities must fail the range checks instead of reaching the design.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // With the starting mode (grabber controlled) and period (200 us).
        const std::vector<DoubleCase> cases = {
            {kLinePeriode, 0.512, 0, "Trigger_Trigger_ExsyncPeriod"},
            {kLinePeriode, 2097.144, 0, "Trigger_Trigger_ExsyncPeriod"},
            {kLinePeriode, 200.0, 0, "Trigger_Trigger_ExsyncPeriod"},
            {kLinePeriode, 0.511, -6000, nullptr},
            {kLinePeriode, 2097.145, -6000, nullptr},
            {kLinePeriode, nan, -6000, nullptr},
            {kLinePeriode, inf, -6000, nullptr},
            {kLineExposure, 0.512, 0, "Trigger_Trigger_ExsyncExposure"},
            {kLineExposure, 200.0, 0, "Trigger_Trigger_ExsyncExposure"},
            {kLineExposure, 200.001, -6000, nullptr},
            {kLineExposure, 0.511, -6000, nullptr},
            {kLineExposure, nan, -6000, nullptr},
            {kLineTriggerDelay, 0.0, 0, "Trigger_Trigger_Exsync2Delay"},
            {kLineTriggerDelay, 200.0, 0, "Trigger_Trigger_Exsync2Delay"},
            {kLineTriggerDelay, -0.001, -6000, nullptr},
            {kLineTriggerDelay, 200.001, -6000, nullptr},
            {kLineTriggerDelay, -inf, -6000, nullptr},
        };
        LineBoard& b = board();
        // The period rows end with 200.0 accepted, so the exposure and delay rows below are
        // checked against a period of 200 again.
        for (std::uint32_t port : {0u, 1u}) {
            // An exposure below every period tried, so that no period pulls it down (which would
            // write it too: ShorterPeriodBringsExposureAndDelayDownToIt).
            ASSERT_EQ(b.setDouble(kLineExposure, 0.512, port), 0);
            for (const DoubleCase& c : cases) {
                SCOPED_TRACE("id " + std::to_string(c.id) + " value " + std::to_string(c.value) + " port " +
                             std::to_string(port));
                // Kept so that a refused row can show the stored value unchanged.
                const double before = b.getDouble(c.id, port);
                b.clearJournal();
                EXPECT_EQ(b.setDouble(c.id, c.value, port), c.code);
                if (c.leaf) {
                    // An accepted time writes exactly one double to its own leaf, with nothing
                    // pulled along, and is stored exactly.
                    EXPECT_EQ(b.writes(), std::vector<Write>{real(port, c.leaf, c.value)});
                    EXPECT_EQ(b.getDouble(c.id, port), c.value);
                } else {
                    EXPECT_TRUE(b.writes().empty());
                    EXPECT_EQ(b.getDouble(c.id, port), before);
                }
            }
        }
    });
}

TEST_F(LineTrigger, ExposureBoundFollowsTheStoredModeAndPeriod) {
    forEachMember(membersOfLineTrigger(), [&] {
        LineBoard& b = board();
        // One mode and period, the largest exposure they allow, and the smallest one refused.
        struct Row {
            std::int32_t mode;
            double period, accepted, refused;
        };
        // Worked example: mode 6 with a period of 2000 still caps the exposure at 1048.568, the
        // smaller of the period and the design's bound. Modes 2 and 5 ignore the period of 200.
        const std::vector<Row> rows = {
            {1, 200.0, 200.0, 200.001},           // grabber controlled: the period
            {6, 100.0, 100.0, 100.001},           // gated, grabber controlled: the period
            {6, 2000.0, 1048.568, 1048.569},      // ... but never above the design's bound
            {2, 200.0, 1048.568, 1048.569},       // external trigger: the design's bound only
            {5, 200.0, 1048.568, 1048.569},
        };
        for (std::uint32_t port : {0u, 1u}) {
            for (const Row& r : rows) {
                SCOPED_TRACE("mode " + std::to_string(r.mode) + " period " + std::to_string(r.period));
                // Mode first, then period. A shorter period can pull a larger stored exposure
                // down, but this test checks only the bound.
                ASSERT_EQ(b.set(kLineTriggerMode, r.mode, port), 0);
                ASSERT_EQ(b.setDouble(kLinePeriode, r.period, port), 0);
                EXPECT_EQ(b.setDouble(kLineExposure, r.accepted, port), 0);
                EXPECT_EQ(b.setDouble(kLineExposure, r.refused, port), -6000);
                // The refused value must not replace the accepted one just stored.
                EXPECT_EQ(b.getDouble(kLineExposure, port), r.accepted);
            }
        }
    });
}

// A period below the stored exposure or delay brings them down to it, in the design as well: the
// port never holds a value its own node refuses (and a configuration it saves loads again).
TEST_F(LineTrigger, ShorterPeriodBringsExposureAndDelayDownToIt) {
    forEachMember(membersOfLineTrigger(), [&] {
        LineBoard& b = board();
        // Both values lie below the starting period of 200, so they are accepted. Both lie above
        // the period of 100 set next.
        ASSERT_EQ(b.setDouble(kLineExposure, 150.0, 1), 0);
        ASSERT_EQ(b.setDouble(kLineTriggerDelay, 180.0, 1), 0);
        b.clearJournal();
        // A period of 100 undercuts both stored values, so one set brings three writes.
        ASSERT_EQ(b.setDouble(kLinePeriode, 100.0, 1), 0);
        // In this order: the period first, then the exposure and the delay, each lowered to 100.
        EXPECT_EQ(b.writes(), (std::vector<Write>{real(1, "Trigger_Trigger_ExsyncPeriod", 100.0),
                                                  real(1, "Trigger_Trigger_ExsyncExposure", 100.0),
                                                  real(1, "Trigger_Trigger_Exsync2Delay", 100.0)}));
        EXPECT_EQ(b.getDouble(kLineExposure, 1), 100.0);
        EXPECT_EQ(b.getDouble(kLineTriggerDelay, 1), 100.0);
        // New values are checked against the new period.
        EXPECT_EQ(b.setDouble(kLineTriggerDelay, 100.001, 1), -6000);
        EXPECT_EQ(b.setDouble(kLineTriggerDelay, 50.0, 1), 0);
        // A longer period leaves them as they are.
        b.clearJournal();
        // A longer period only widens the bound. The exposure of 100 stays, and only the period is
        // written.
        ASSERT_EQ(b.setDouble(kLinePeriode, 300.0, 1), 0);
        EXPECT_EQ(b.writes(), std::vector<Write>{real(1, "Trigger_Trigger_ExsyncPeriod", 300.0)});
        EXPECT_EQ(b.getDouble(kLineExposure, 1), 100.0);
        // Port 0 kept its own period.
        EXPECT_EQ(b.getDouble(kLinePeriode, 0), 200.0);
        // 180 is accepted on port 0 because that port's bound is still its own period of 200.
        EXPECT_EQ(b.setDouble(kLineTriggerDelay, 180.0, 0), 0);
    });
}

// The same for a mode that bounds the exposure by the period: an exposure taken with an external
// trigger comes down to the period when the board generates it again.
TEST_F(LineTrigger, GrabberControlledModeBringsTheExposureDownToThePeriod) {
    forEachMember(membersOfLineTrigger(), [&] {
        LineBoard& b = board();
        // With an external trigger the exposure is bounded by the design only, so 500 passes even
        // though the period is 200.
        ASSERT_EQ(b.set(kLineTriggerMode, 2, 0), 0);   // ASYNC_TRIGGER
        ASSERT_EQ(b.setDouble(kLineExposure, 500.0, 0), 0);
        // Back to grabber control with the period of 200: the stored 500 must come down.
        ASSERT_EQ(b.set(kLineTriggerMode, 1, 0), 0);   // GRABBER_CONTROLLED, period 200
        // Compared with the stored period rather than a literal, so the test holds whatever that
        // period is.
        EXPECT_EQ(b.getDouble(kLineExposure, 0), b.getDouble(kLinePeriode, 0));
    });
}

TEST_F(LineTrigger, DebouncingWritesTheTimeThenTheSharedPrescale) {
    forEachMember(membersOfLineTrigger(), [&] {
        LineBoard& b = board();
        // A debouncing time and the shared prescale it should produce.
        struct Row {
            double time;
            std::uint64_t prescale;
        };
        for (std::uint32_t port : {0u, 1u}) {
            // Worked pairs: 0.112 gives 5, 30.0 gives 1250, 1.0 gives 42, and 0.008, the smallest
            // time accepted, gives 0.
            for (const Row& r : {Row{0.112, 5}, Row{30.0, 1250}, Row{0.008, 0}, Row{1.0, 42}}) {
                SCOPED_TRACE(r.time);
                b.clearJournal();
                ASSERT_EQ(b.setDouble(kLineTriggerDebouncing, r.time, port), 0);
                // Two writes in this order: the time to the port's own double, then the prescale
                // to the shared name, carrying the number of the port that set it.
                EXPECT_EQ(b.writes(), (std::vector<Write>{real(port, "Trigger_Trigger_LineTrgDebouncingTime", r.time),
                                                          Write(kPrescale, port, 2, r.prescale)}));
                EXPECT_EQ(b.getDouble(kLineTriggerDebouncing, port), r.time);
            }
        }
        // 0.007 and 30.001 lie just outside the accepted 0.008 to 30.0. NaN is refused too, and
        // none of them writes anything.
        for (double refused : {0.007, 30.001, std::numeric_limits<double>::quiet_NaN()}) {
            b.clearJournal();
            EXPECT_EQ(b.setDouble(kLineTriggerDebouncing, refused, 0), -6000) << refused;
            EXPECT_TRUE(b.writes().empty());
        }
        // The last port set wins the shared prescale; each port keeps its own time.
        ASSERT_EQ(b.setDouble(kLineTriggerDebouncing, 0.112, 0), 0);
        ASSERT_EQ(b.setDouble(kLineTriggerDebouncing, 30.0, 1), 0);
        // Filled by a direct design read, bypassing the board's stored values.
        std::uint32_t prescale = 0;
        // Reads the shared parameter by the id the design gives its name, to see which port's
        // prescale stayed.
        ASSERT_EQ(b.design()->read(b.design()->parameterId(kPrescale), &prescale, 2), 0);
        // 1250 is the prescale of port 1's 30.0, set after port 0's 0.112 (which gives 5).
        EXPECT_EQ(prescale, 1250u);
        // The shared prescale does not change the time stored for port 0.
        EXPECT_EQ(b.getDouble(kLineTriggerDebouncing, 0), 0.112);
    });
}

TEST_F(LineTrigger, SoftwareTriggerPulsesOnEveryApply) {
    forEachMember(membersOfLineTrigger(), [&] {
        LineBoard& b = board();
        // Each apply writes a pulse, though the value stays 1. An unchanged value is not skipped
        // for this parameter.
        for (int i = 0; i < 3; ++i) ASSERT_EQ(b.set(kSendSoftwareTrigger, 1, 1), 0);
        // Three identical pulse writes on port 1, one for each apply.
        EXPECT_EQ(b.writes(), std::vector<Write>(3, u32(1, "Trigger_Trigger_SoftwareTrgPulse", 1)));
    });
}

TEST_F(LineTrigger, FailedWriteRestoresTheValueAndKeepsEarlierWrites) {
    forEachMember(membersOfLineTrigger(), [&] {
        LineBoard& b = board();
        // Only this one leaf of port 1 fails, with -4711. The source register written before it
        // still succeeds.
        ASSERT_TRUE(b.design()->failWritesOf(named(1, "Trigger_InputSignal_LineTrgInSourceA_Input_Select"), -4711));
        // The failing write's code comes back from set itself.
        EXPECT_EQ(b.set(kLineTriggerInSrc, 5, 1), -4711);
        // The board also records that code as its last error.
        EXPECT_EQ(b.lastError(), -4711);
        // The journal holds the attempt that failed as well.
        EXPECT_EQ(b.writes(), (std::vector<Write>{u32(1, "Trigger_Trigger_LineTrgInSourceA", 0),
                                                  u32(1, "Trigger_InputSignal_LineTrgInSourceA_Input_Select", 5)}));
        // The stored source returns to 1, the value the port started with, not the refused 5.
        EXPECT_EQ(b.getInt(kLineTriggerInSrc, 1), 1);   // TRGINSRC_GPI_1, as the port started
        // Port 0's select leaf has a different name, so the failure on port 1 does not reach it.
        EXPECT_EQ(b.set(kLineTriggerInSrc, 5, 0), 0) << "port 0 writes its own parameters";

        b.clearJournal();
        // Now the shared prescale fails, after the time write has gone out.
        ASSERT_TRUE(b.design()->failWritesOf(kPrescale, -9));
        EXPECT_EQ(b.setDouble(kLineTriggerDebouncing, 1.0, 0), -9);
        // 42 is the prescale for 1.0, as in the debouncing table. The time write before it stays
        // in the journal.
        EXPECT_EQ(b.writes(), (std::vector<Write>{real(0, "Trigger_Trigger_LineTrgDebouncingTime", 1.0),
                                                  Write(kPrescale, 0, 2, 42)}));
        // 0.112 is what port 0 held from the start; nothing earlier in this test set its
        // debouncing.
        EXPECT_EQ(b.getDouble(kLineTriggerDebouncing, 0), 0.112);

        ASSERT_TRUE(b.design()->failWritesOf(named(0, "Trigger_Trigger_ExsyncPeriod"), -3));
        // 50 would undercut nothing stored, but the period write itself fails with -3.
        EXPECT_EQ(b.setDouble(kLinePeriode, 50.0, 0), -3);
        // The period of 200 is restored.
        EXPECT_EQ(b.getDouble(kLinePeriode, 0), 200.0);
        // 150 passes only because the bound is still the restored period of 200, not the refused
        // 50.
        EXPECT_EQ(b.setDouble(kLineExposure, 150.0, 0), 0) << "bounded by the period kept";

        ASSERT_TRUE(b.design()->failWritesOf(named(0, "Trigger_Trigger_LineTriggerMode"), -5));
        // A failing mode write returns its code, here -5.
        EXPECT_EQ(b.set(kLineTriggerMode, 2, 0), -5);
        // Port 0 keeps mode 1, its starting mode.
        EXPECT_EQ(b.getInt(kLineTriggerMode, 0), 1);
    });
}

}  // namespace line_trigger_form_test

// ---- The single-camera line group ---------------------------------------------------------------
// Its camera's trigger block sits in process 0 under Trigger_Trigger_, the routing in process 1.

namespace line_trigger_form_test_single_line {

using members::MemberRef;
using members::Write;
using Board = members::Board;
using A = orvo::models::single_line::SingleLineApplet;

// Every set in this group goes through port 0.
constexpr std::uint32_t kDma = 0;
// The prefix of every trigger leaf these tests expect.
const std::string kTrigger = "Device1_Process0_Trigger_Trigger_";
// Only Bayer members run the colour format checks below.
bool isBayer(MemberRef a) {
    namespace sl = orvo::models::single_line;
    return sl::bayer(sl::profileOf(a.as<A>()).colour);
}

// Adds nothing to the per-member fixture.
class SingleLineTrigger : public members::EachMemberTest {};

TEST_F(SingleLineTrigger, FlashAndExsyncAreTwoSwitches) {
    forEachMember(members::membersOf(members::Group::SingleLine), [&] {
        Board& b = board();
        // 8600 and 8300 are separate switches. Each writes only its own enable, in the order set.
        ASSERT_EQ(b.set(8600, 0, kDma), 0);   // FG_FLASHON
        ASSERT_EQ(b.set(8300, 0, kDma), 0);   // FG_EXSYNCON
        EXPECT_EQ(b.writes(), (std::vector<Write>{{kTrigger + "FlashEnable", 0, 2, 0}, {kTrigger + "ExsyncEnable", 0, 2, 0}}));
        // Both zeros are stored after their writes.
        EXPECT_EQ(b.getInt(8600, kDma), 0);
        EXPECT_EQ(b.getInt(8300, kDma), 0);
    });
}

TEST_F(SingleLineTrigger, ExposureIsBoundByThePeriodOnlyWhileTheGrabberMakesIt) {
    forEachMember(members::membersOf(members::Group::SingleLine), [&] {
        Board& b = board();
        // Grabber controlled (1) with a period of 200 µs.
        ASSERT_EQ(b.set(8102, 1, kDma), 0);
        ASSERT_EQ(b.setDouble(96, 200.0, kDma), 0);
        // The journal below then holds only the exposure sets.
        b.clearJournal();
        EXPECT_EQ(b.setDouble(10030, 200.0, kDma), 0);
        // 200.001 is refused with no write, so only the accepted 200.0 appears below.
        EXPECT_EQ(b.setDouble(10030, 200.001, kDma), -6000);
        EXPECT_EQ(b.getDouble(10030, kDma), 200.0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{Write::real5(kTrigger + "ExsyncExposure", 0, 200.0)}));
        // An external trigger: only the design's bound.
        ASSERT_EQ(b.set(8102, 2, kDma), 0);
        // With mode 2 the period no longer bounds the exposure: 1048.568 passes, 1048.569 does
        // not.
        EXPECT_EQ(b.setDouble(10030, 1048.568, kDma), 0);
        EXPECT_EQ(b.setDouble(10030, 1048.569, kDma), -6000);
        // The lower bound, 0.512, is the same as on the dual-line members.
        EXPECT_EQ(b.setDouble(10030, 0.511, kDma), -6000);
        // The delay up to the period itself, never below 0.
        b.clearJournal();
        EXPECT_EQ(b.setDouble(8900, 200.0, kDma), 0);
        // Values just outside 0 and the period of 200 are refused; only 200.0 is written.
        EXPECT_EQ(b.setDouble(8900, -0.008, kDma), -6000);
        EXPECT_EQ(b.setDouble(8900, 200.008, kDma), -6000);
        EXPECT_EQ(b.writes(), (std::vector<Write>{Write::real5(kTrigger + "Exsync2Delay", 0, 200.0)}));
    });
}

TEST_F(SingleLineTrigger, LineTriggerModesAndTheirDesignCodes) {
    forEachMember(members::membersOf(members::Group::SingleLine), [&] {
        Board& b = board();
        // Each mode and its design code. std::map runs the modes in key order 1, 2, 5, 6, so 6 is
        // the last one accepted.
        const std::map<std::int32_t, std::uint64_t> codes = {{1, 0}, {2, 1}, {6, 2}, {5, 3}};
        for (const auto& [mode, code] : codes) {
            b.clearJournal();
            ASSERT_EQ(b.set(8102, mode, kDma), 0) << mode;
            // writesTo keeps only the mode leaf, so any other write the mode change makes does not
            // count here.
            EXPECT_EQ(b.writesTo("LineTriggerMode"), (std::vector<Write>{{kTrigger + "LineTriggerMode", 0, 2, code}}));
        }
        // Mode 3 is refused, and the stored mode stays the 6 from the last loop pass.
        EXPECT_EQ(b.set(8102, 3, kDma), -6000);
        EXPECT_EQ(b.getInt(8102, kDma), 6);   // the last accepted
    });
}

TEST_F(SingleLineTrigger, SoftwareTriggerDvalAndFormatTakeTheirOwnValues) {
    forEachMember(members::membersOf(members::Group::SingleLine), [&] {
        Board& b = board();
        // 8800 takes only 1, which writes one pulse; 0 is refused.
        EXPECT_EQ(b.set(8800, 1, kDma), 0);    // FG_SENDSOFTWARETRIGGER: FG_APPLY only
        EXPECT_EQ(b.set(8800, 0, kDma), -6000);
        // 5025 takes 0 and refuses 2. The accepted 0 goes to the camera block's DvalMode, outside
        // the trigger prefix.
        EXPECT_EQ(b.set(5025, 0, kDma), 0);    // FG_USEDVAL
        EXPECT_EQ(b.set(5025, 2, kDma), -6000);
        // Only the two accepted sets appear, in order; the refused ones wrote nothing.
        EXPECT_EQ(b.writes(), (std::vector<Write>{{kTrigger + "SoftwareTrgPulse", 0, 2, 1},
                                                  {"Device1_Process0_Camera_DvalMode", 0, 2, 0}}));
        if (isBayer(applet())) {
            // One colour format, kept without a design write.
            b.clearJournal();
            // 5 is refused and 2 is accepted. The accepted value is stored without any design
            // write.
            EXPECT_EQ(b.set(700, 5, kDma), -6000);   // FG_COL30
            EXPECT_EQ(b.set(700, 2, kDma), 0);
            EXPECT_TRUE(b.writes().empty());
            EXPECT_EQ(b.getInt(700, kDma), 2);
        }
    });
}

}  // namespace line_trigger_form_test_single_line

// ---- The setters on an applet object of the dual-line group ---------------------------------------
// The line trigger, shaft encoder and image trigger setters on an applet object made here with a
// tree of just their nodes: the access flags they give the port's info nodes, and the quiet form
// (throw flag clear) that the defaults and configuration loads use. The object has no SDK bound,
// so every design write fails with -12: the flags that change before the write show, those that
// wait for a successful write must stay as they were, and every shadow value is put back.

namespace line_trigger_form_test_object {

namespace dl = orvo::models::dual_line;
using orvo::info::ParameterInfoNode;
using orvo::models::dual_line::DualLineApplet;

// Every node starts with this access, so a node that still reads 3 shows that the setter left it
// alone.
constexpr std::int32_t kStart = 3;   // an access value no setter writes

// The ids whose access the line trigger mode sets, as the tests below expect it.
const std::vector<std::int32_t> kLineInputIds = {8112, 8115, 110063, 24040, 24050, 9110};
// Encoder nodes. Their access follows the line trigger mode only while the encoder is on.
const std::vector<std::int32_t> kEncoderIds = {110065, 9100, 9120, 200370, 200371};
// Image trigger inputs, flagged by the image trigger mode 8104.
const std::vector<std::int32_t> kImageInputIds = {8113, 8116, 8118, 110064};
// Flagged separately: its access depends on the image trigger mode alone (7 only with mode 8).
constexpr std::int32_t kAsyncHeight = 110067;

// One test instance per dual-line applet. Each test builds a fresh object, so shadow values and
// access flags start over every time.
class TriggerObject : public ::testing::TestWithParam<DualLineApplet> {
protected:
    void SetUp() override {
        // Built for the parameter's member, with no SDK bound, so every design write fails with
        // -12.
        object_ = std::make_unique<dl::FgZtWrapperImpl>(dl::memberOf(GetParam()));
        orvo::info::ParameterInfoTree* tree = object_->binding().getParameterInfoTree();
        ASSERT_NE(tree, nullptr);
        // All the ids whose nodes the setters may flag, gathered into one list.
        std::vector<std::int32_t> ids = kLineInputIds;
        ids.insert(ids.end(), kEncoderIds.begin(), kEncoderIds.end());
        ids.insert(ids.end(), kImageInputIds.begin(), kImageInputIds.end());
        ids.push_back(kAsyncHeight);
        // Processes 0 and 1 each get their own Trigger category and nodes, so flags set on one
        // port never show on the other.
        for (std::int32_t process : {0, 1}) {
            ParameterInfoNode* root = tree->addCategory(process, nullptr, "Trigger");
            ASSERT_NE(root, nullptr);
            for (std::int32_t id : ids) {
                const std::string name = "FG_" + std::to_string(id);
                // Adds one integer node per id, named after it and starting at access kStart. A
                // null result stops SetUp.
                ASSERT_NE(tree->addInteger(root, name.c_str(), name.c_str(), 0, 1, 1, kStart, 1, 1, "", id, process),
                          nullptr);
            }
        }
    }

    // Sets through the member's row, as the dispatch does (or, with throwOnError clear, as the
    // defaults do); gives the code thrown (0: none).
    template <class T>
    std::int32_t set(std::int32_t id, T value, std::int32_t port, bool throwOnError = true) {
        // The member's row for the id, the same row the dispatch would use.
        const dl::DualLineRow* row = dl::memberOf(GetParam()).find(id);
        EXPECT_NE(row, nullptr) << id;
        // A missing or read-only row returns 1, a value distinct from 0 and from every code the
        // setters use.
        if (!row || row->readOnly()) return 1;
        try {
            // A double (8 bytes) is passed with 5 and an int32 with 1, so the same helper drives
            // both integer and time setters.
            orvo::models::setByRow(object_->port(port), *row, &value, sizeof(T) == 8 ? 5 : 1, throwOnError);
        } catch (std::int32_t code) {
            return code;
        }
        return 0;
    }
    // Reads the current access of each id's node on that port, in the order of ids.
    std::vector<std::int32_t> access(const std::vector<std::int32_t>& ids, std::int32_t port) const {
        std::vector<std::int32_t> out;
        for (std::int32_t id : ids) out.push_back(object_->parameterInfoNode(port, id)->access);
        return out;
    }
    // Puts the nodes back to a chosen access, so a later step can show it changed nothing.
    void setAccess(const std::vector<std::int32_t>& ids, std::int32_t port, std::int32_t value) {
        for (std::int32_t id : ids) object_->parameterInfoNode(port, id)->access = value;
    }
    // The port's shadow values. They are changed directly in some tests to set up a state.
    dl::DualLineValues& values(std::int32_t port) { return object_->portValues(port); }

    std::unique_ptr<dl::FgZtWrapperImpl> object_;
};

// The expected access list when every node of a group has the same flag.
std::vector<std::int32_t> all(const std::vector<std::int32_t>& ids, std::int32_t value) {
    return std::vector<std::int32_t>(ids.size(), value);
}

TEST_P(TriggerObject, LineTriggerModeFlagsTheInputsBeforeItsWrite) {
    struct Row {
        std::int32_t mode, access;
    };
    for (std::int32_t port : {0, 1}) {
        // Modes 2 and 5 give the line inputs access 7; modes 1 and 6 give them 1.
        for (const Row& r : {Row{2, 7}, Row{1, 1}, Row{5, 7}, Row{6, 1}}) {
            SCOPED_TRACE("mode " + std::to_string(r.mode) + " port " + std::to_string(port));
            // The design write fails with -12, yet the flags asserted next are already set: they
            // change before the write.
            EXPECT_EQ(set(8102, r.mode, port), -12);
            EXPECT_EQ(access(kLineInputIds, port), all(kLineInputIds, r.access));
            // The encoder starts off, so its nodes keep kStart whatever the mode.
            EXPECT_EQ(access(kEncoderIds, port), all(kEncoderIds, kStart)) << "the encoder is off";
            // Each failed write puts the shadow mode back to 1, the mode before the attempt.
            EXPECT_EQ(values(port).lineTriggerMode, 1) << "the failed write restores the mode";
        }
    }
    // The last row on port 0 was mode 6, whose access of 1 stays although its write failed.
    EXPECT_EQ(access(kLineInputIds, 0), all(kLineInputIds, 1));
    // A refused mode touches nothing.
    setAccess(kLineInputIds, 0, kStart);
    // Mode 3 is refused before any flag is set.
    EXPECT_EQ(set(8102, 3, 0), -6000);
    EXPECT_EQ(access(kLineInputIds, 0), all(kLineInputIds, kStart));
}

TEST_P(TriggerObject, LineTriggerModeCarriesTheEncoderNodesWhileTheEncoderIsOn) {
    // The encoder is switched on in the shadow directly, since a set of 9110 would fail before
    // changing it.
    values(1).shaftEncoderOn = 1;
    // With the encoder on, mode 5 carries its 7 to the encoder nodes too, before the write fails.
    EXPECT_EQ(set(8102, 5, 1), -12);
    EXPECT_EQ(access(kEncoderIds, 1), all(kEncoderIds, 7));
    // Mode 6 then gives the encoder nodes 1, as it does the line inputs.
    EXPECT_EQ(set(8102, 6, 1), -12);
    EXPECT_EQ(access(kEncoderIds, 1), all(kEncoderIds, 1));
    EXPECT_EQ(access(kEncoderIds, 0), all(kEncoderIds, kStart)) << "port 0 has its own nodes";
}

TEST_P(TriggerObject, EncoderSwitchLeavesTheFlagsWhenItsWriteFails) {
    // Both switch directions fail with -12. This setter changes flags only after a successful
    // write, so they stay at kStart.
    for (std::int32_t value : {1, 0}) {
        EXPECT_EQ(set(9110, value, 0), -12);
        EXPECT_EQ(access(kEncoderIds, 0), all(kEncoderIds, kStart));
        // The shadow switch is put back to 0 after each failure.
        EXPECT_EQ(values(0).shaftEncoderOn, 0);
    }
}

TEST_P(TriggerObject, ImageTriggerModeFlagsTheInputsAndTheAsyncHeight) {
    struct Row {
        std::int32_t mode, inputs, asyncHeight;
    };
    // Image modes 2, 8, 5 and 6 give the inputs 7, and 9 and 0 give 1. Only mode 8 gives the
    // asynchronous height 7.
    const std::vector<Row> rows = {{2, 7, 1}, {8, 7, 7}, {5, 7, 1}, {6, 7, 1}, {9, 1, 1}, {0, 1, 1}};
    for (std::int32_t port : {0, 1}) {
        for (const Row& r : rows) {
            SCOPED_TRACE("mode " + std::to_string(r.mode) + " port " + std::to_string(port));
            // Every write fails with -12, yet the flags set before it remain for the checks below.
            EXPECT_EQ(set(8104, r.mode, port), -12);
            EXPECT_EQ(access(kImageInputIds, port), all(kImageInputIds, r.inputs));
            EXPECT_EQ(object_->parameterInfoNode(port, kAsyncHeight)->access, r.asyncHeight);
            // The failed write restores the shadow image mode to 0.
            EXPECT_EQ(values(port).imgTriggerMode, 0);
        }
    }
}

// With the throw flag clear nothing is reported: a refused value changes nothing, and a failed
// write puts the shadow back.
TEST_P(TriggerObject, QuietSettersReportNothingAndKeepTheirValues) {
    struct Row {
        std::int32_t id, refused, accepted;
    };
    // For each id, a value refused and then one accepted. With the throw flag clear neither
    // reports anything, and the accepted one's write fails with -12.
    const std::vector<Row> rows = {
        {8102, 3, 2}, {8300, 2, 0}, {8420, 2, 0}, {8112, 8, 16}, {8115, 2, 1}, {24040, 0, 255},
        {24050, 256, 3}, {8600, 2, 0}, {24060, 2, 0}, {8700, -1, 100}, {8801, 2, 1}, {8800, 0, 1},
        {9100, 15, 19}, {9110, 2, 1}, {9120, 2, 1}, {110065, 4, 3}, {200370, 2, 0}, {200371, -1, 5},
        {8104, 7, 9}, {8106, 2, 0}, {8113, 8, -1}, {8116, 2, 1}, {8118, 65536, 9}, {110067, 0, 77},
    };
    for (std::int32_t port : {0, 1}) {
        // A copy, compared field by field after all the sets.
        const dl::DualLineValues before = values(port);
        const std::vector<std::int32_t> flagsBefore = access(kLineInputIds, port);
        for (const Row& r : rows) {
            SCOPED_TRACE("id " + std::to_string(r.id) + " port " + std::to_string(port));
            // A refused value returns 0 here, since nothing is thrown.
            EXPECT_EQ(set(r.id, r.refused, port, false), 0);
            EXPECT_EQ(set(r.id, r.accepted, port, false), 0);
        }
        // The time setters take the double path: 1.0 is accepted and then fails its write, and
        // -1.0 is refused.
        for (std::int32_t id : {96, 10030, 8900, 110063, 110064}) {
            EXPECT_EQ(set(id, 1.0, port, false), 0) << id;
            EXPECT_EQ(set(id, -1.0, port, false), 0) << id;
        }
        const dl::DualLineValues& after = values(port);
        // Each compared field must equal its starting value: refused values never stored, and
        // failed writes put back.
        EXPECT_EQ(after.lineTriggerMode, before.lineTriggerMode);
        EXPECT_EQ(after.lineTriggerInSrc, before.lineTriggerInSrc);
        EXPECT_EQ(after.lineDownscale, before.lineDownscale);
        EXPECT_EQ(after.strobePulseDelay, before.strobePulseDelay);
        EXPECT_EQ(after.shaftEncoderOn, before.shaftEncoderOn);
        EXPECT_EQ(after.shaftEncoderCompensationCount, before.shaftEncoderCompensationCount);
        EXPECT_EQ(after.imgTriggerMode, before.imgTriggerMode);
        EXPECT_EQ(after.imgTriggerGateDelay, before.imgTriggerGateDelay);
        // (The filter mode and the asynchronous height write nothing here, so they are stored:
        // the next test.)
        EXPECT_EQ(after.linePeriode, before.linePeriode);
        EXPECT_EQ(after.lineExposure, before.lineExposure);
        EXPECT_EQ(after.lineTriggerDebouncing, before.lineTriggerDebouncing);
        EXPECT_EQ(after.imgTriggerDebouncing, before.imgTriggerDebouncing);
        // Only the accepted mode (ASYNC_TRIGGER) moved the flags, before its write failed.
        EXPECT_EQ(access(kLineInputIds, port), all(kLineInputIds, 7));
        // The flags started at kStart, so the change is visible.
        EXPECT_NE(flagsBefore, access(kLineInputIds, port));
    }
}

// The filter mode is stored whatever the encoder does: with the encoder off there is no write to
// fail.
TEST_P(TriggerObject, FilterModeIsStoredWhileTheEncoderIsOff) {
    // With the encoder off, the filter mode writes nothing that could fail, so the 3 returns 0 and
    // is stored.
    EXPECT_EQ(set(110065, 3, 1), 0);
    EXPECT_EQ(values(1).shaftEncoderMode, 3);
    // 300 is stored too; no write is made for it with the image trigger mode as it stands.
    EXPECT_EQ(set(110067, 300, 1), 0) << "the asynchronous height waits for its mode";
    EXPECT_EQ(values(1).imgTriggerAsyncHeight, 300);
}

// One instance per dual-line applet, each named after the applet so failures show which one.
INSTANTIATE_TEST_SUITE_P(Applets, TriggerObject, ::testing::ValuesIn(dl::kDualLineApplets),
                         [](const ::testing::TestParamInfo<DualLineApplet>& info) {
                             return std::string(dl::appletName(info.param));
                         });

}  // namespace line_trigger_form_test_object

// ---- The access the line trigger mode gives the inputs of every line member ---------------------

namespace line_trigger_form_test_access {

// The same id groups as in the object tests, read here through a full board.
const std::vector<std::int32_t> kLineInputIds = {8112, 8115, 110063, 24040, 24050, 9110};
const std::vector<std::int32_t> kEncoderIds = {110065, 9100, 9120, 200370, 200371};
const std::vector<std::int32_t> kImageInputIds = {8113, 8116, 8118, 110064};
constexpr std::int32_t kLineTriggerMode = 8102;

// Reads each id's access on that port from the board, in the order of ids.
std::vector<std::int32_t> accessOf(const members::Board& b, std::int32_t port, const std::vector<std::int32_t>& ids) {
    std::vector<std::int32_t> out;
    for (std::int32_t id : ids) out.push_back(b.access(port, id));
    return out;
}
std::vector<std::int32_t> all(const std::vector<std::int32_t>& ids, std::int32_t access) {
    return std::vector<std::int32_t>(ids.size(), access);
}

// Adds nothing to the per-member fixture.
class LineTriggerAccess : public members::EachMemberTest {};

TEST_F(LineTriggerAccess, LineTriggerModeSwitchesTheInputsAndTheEncoderFollows) {
    // Runs over the dual-line and single-line members alike: both groups flag their inputs the
    // same way.
    forEachMember(members::groupMemberList({members::Group::DualLine, members::Group::SingleLine}), [&] {
        members::Board& b = board();
        struct Row {
            std::int32_t mode, access;
        };
        // Each port the member has. The board reads access by a signed port and sets values by an
        // unsigned one, hence the two casts.
        for (std::uint32_t dmaPort : ports()) {
            const auto port = static_cast<std::int32_t>(dmaPort);
            const auto dma = static_cast<std::uint32_t>(port);
            for (const Row& r : {Row{2, 7}, Row{1, 1}, Row{5, 7}, Row{6, 1}}) {
                SCOPED_TRACE("mode " + std::to_string(r.mode) + " port " + std::to_string(port));
                // Modes 2 and 5 give the line inputs 7, and 1 and 6 give 1, as on the object, but
                // here every write succeeds.
                ASSERT_EQ(b.set(kLineTriggerMode, r.mode, dma), 0);
                EXPECT_EQ(accessOf(b, port, kLineInputIds), all(kLineInputIds, r.access));
                // The mode's own node stays at 3 whatever mode is set.
                EXPECT_EQ(b.access(port, kLineTriggerMode), 3);
            }
            // The encoder's nodes: read-only while it is off; with it on, as the mode gives its switch.
            ASSERT_EQ(b.set(kLineTriggerMode, 2, dma), 0);
            ASSERT_EQ(b.set(9110, 1, dma), 0);
            EXPECT_EQ(accessOf(b, port, kEncoderIds), all(kEncoderIds, 7));
            // Changing the mode while the encoder is on carries the new access to the encoder
            // nodes: 1 for mode 1, 7 for mode 5.
            ASSERT_EQ(b.set(kLineTriggerMode, 1, dma), 0);
            EXPECT_EQ(accessOf(b, port, kEncoderIds), all(kEncoderIds, 1));
            ASSERT_EQ(b.set(kLineTriggerMode, 5, dma), 0);
            EXPECT_EQ(accessOf(b, port, kEncoderIds), all(kEncoderIds, 7));
            // Switching the encoder off gives its nodes 1, whatever the mode.
            ASSERT_EQ(b.set(9110, 0, dma), 0);
            EXPECT_EQ(accessOf(b, port, kEncoderIds), all(kEncoderIds, 1));
        }
    });
}

// The exposure and the delay are bound by the period the board makes.
TEST_F(LineTriggerAccess, ExposureAndDelayMaximaFollowThePeriod) {
    forEachMember(members::groupMemberList({members::Group::DualLine, members::Group::SingleLine}), [&] {
        members::Board& b = board();
        for (std::uint32_t port : ports()) {
            // Grabber control with a period of 100 makes the period the bound.
            ASSERT_EQ(b.set(kLineTriggerMode, 1, port), 0);
            ASSERT_EQ(b.setDouble(96, 100.0, port), 0);
            // Both maxima read exactly 100.0, the period just set on this port.
            EXPECT_EQ(b.doubleMaximum(static_cast<std::int32_t>(port), 10030), 100.0);
            EXPECT_EQ(b.doubleMaximum(static_cast<std::int32_t>(port), 8900), 100.0);
        }
    });
}

}  // namespace line_trigger_form_test_access
