// Line trigger and exsync through the exports of the three line applets: the accepted values and
// limits of every parameter with the design writes they make on each port, the exposure bound
// that follows mode and period, the shared debounce prescale, and the rollback of a failed write.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/models/support/Board.h"

namespace line_trigger_form_test {

using members::MemberRef;
using members::Write;
using LineBoard = members::Board;
using orvo::models::dual_line::DualLineApplet;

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

const std::string kPrescale = "Device1_Process2_Trigger_Inputs_Debounce8_Prescale_Period";

// The port's name of a design parameter given after "Device1_Process<n>_".
std::string named(std::uint32_t port, const std::string& leaf) {
    return "Device1_Process" + std::to_string(port) + "_" + leaf;
}
Write u32(std::uint32_t port, const std::string& leaf, std::uint64_t value) {
    return Write(named(port, leaf), port, 2, value);
}
Write real(std::uint32_t port, const std::string& leaf, double value) {
    return Write::real5(named(port, leaf), port, value);
}

class LineTrigger : public members::EachMemberTest {};

// An integer parameter, one value, and the port-independent leaves it writes (empty with -6000).
struct IntCase {
    std::int32_t id;
    std::int32_t value;
    std::int32_t code;
    std::vector<std::pair<std::string, std::uint64_t>> writes;
};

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

std::vector<MemberRef> membersOfLineTrigger() { return members::groupMemberList({members::Group::DualLine}); }

TEST_F(LineTrigger, IntegerParametersAcceptTheirListsAndRangesOnEachPort) {
    forEachMember(membersOfLineTrigger(), [&] {
        LineBoard& b = board();
        for (std::uint32_t port : {0u, 1u}) {
            for (const IntCase& c : kIntCases) {
                SCOPED_TRACE("id " + std::to_string(c.id) + " value " + std::to_string(c.value) + " port " +
                             std::to_string(port));
                const std::int32_t before = b.getInt(c.id, port);
                b.clearJournal();
                EXPECT_EQ(b.set(c.id, c.value, port), c.code);
                std::vector<Write> expected;
                for (const auto& [leaf, value] : c.writes) expected.push_back(u32(port, leaf, value));
                EXPECT_EQ(b.writes(), expected);
                EXPECT_EQ(b.getInt(c.id, port), c.code == 0 ? c.value : before);
            }
        }
    });
}

struct DoubleCase {
    std::int32_t id;
    double value;
    std::int32_t code;
    const char* leaf;   // the port's design double it writes
};

TEST_F(LineTrigger, TimesAcceptTheirRangesAndRefuseNonNumbers) {
    forEachMember(membersOfLineTrigger(), [&] {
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
        for (std::uint32_t port : {0u, 1u}) {
            // An exposure below every period tried, so that no period pulls it down (which would
            // write it too: ShorterPeriodBringsExposureAndDelayDownToIt).
            ASSERT_EQ(b.setDouble(kLineExposure, 0.512, port), 0);
            for (const DoubleCase& c : cases) {
                SCOPED_TRACE("id " + std::to_string(c.id) + " value " + std::to_string(c.value) + " port " +
                             std::to_string(port));
                const double before = b.getDouble(c.id, port);
                b.clearJournal();
                EXPECT_EQ(b.setDouble(c.id, c.value, port), c.code);
                if (c.leaf) {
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
        struct Row {
            std::int32_t mode;
            double period, accepted, refused;
        };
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
                ASSERT_EQ(b.set(kLineTriggerMode, r.mode, port), 0);
                ASSERT_EQ(b.setDouble(kLinePeriode, r.period, port), 0);
                EXPECT_EQ(b.setDouble(kLineExposure, r.accepted, port), 0);
                EXPECT_EQ(b.setDouble(kLineExposure, r.refused, port), -6000);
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
        ASSERT_EQ(b.setDouble(kLineExposure, 150.0, 1), 0);
        ASSERT_EQ(b.setDouble(kLineTriggerDelay, 180.0, 1), 0);
        b.clearJournal();
        ASSERT_EQ(b.setDouble(kLinePeriode, 100.0, 1), 0);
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
        ASSERT_EQ(b.setDouble(kLinePeriode, 300.0, 1), 0);
        EXPECT_EQ(b.writes(), std::vector<Write>{real(1, "Trigger_Trigger_ExsyncPeriod", 300.0)});
        EXPECT_EQ(b.getDouble(kLineExposure, 1), 100.0);
        // Port 0 kept its own period.
        EXPECT_EQ(b.getDouble(kLinePeriode, 0), 200.0);
        EXPECT_EQ(b.setDouble(kLineTriggerDelay, 180.0, 0), 0);
    });
}

// The same for a mode that bounds the exposure by the period: an exposure taken with an external
// trigger comes down to the period when the board generates it again.
TEST_F(LineTrigger, GrabberControlledModeBringsTheExposureDownToThePeriod) {
    forEachMember(membersOfLineTrigger(), [&] {
        LineBoard& b = board();
        ASSERT_EQ(b.set(kLineTriggerMode, 2, 0), 0);   // ASYNC_TRIGGER
        ASSERT_EQ(b.setDouble(kLineExposure, 500.0, 0), 0);
        ASSERT_EQ(b.set(kLineTriggerMode, 1, 0), 0);   // GRABBER_CONTROLLED, period 200
        EXPECT_EQ(b.getDouble(kLineExposure, 0), b.getDouble(kLinePeriode, 0));
    });
}

TEST_F(LineTrigger, DebouncingWritesTheTimeThenTheSharedPrescale) {
    forEachMember(membersOfLineTrigger(), [&] {
        LineBoard& b = board();
        struct Row {
            double time;
            std::uint64_t prescale;
        };
        for (std::uint32_t port : {0u, 1u}) {
            for (const Row& r : {Row{0.112, 5}, Row{30.0, 1250}, Row{0.008, 0}, Row{1.0, 42}}) {
                SCOPED_TRACE(r.time);
                b.clearJournal();
                ASSERT_EQ(b.setDouble(kLineTriggerDebouncing, r.time, port), 0);
                EXPECT_EQ(b.writes(), (std::vector<Write>{real(port, "Trigger_Trigger_LineTrgDebouncingTime", r.time),
                                                          Write(kPrescale, port, 2, r.prescale)}));
                EXPECT_EQ(b.getDouble(kLineTriggerDebouncing, port), r.time);
            }
        }
        for (double refused : {0.007, 30.001, std::numeric_limits<double>::quiet_NaN()}) {
            b.clearJournal();
            EXPECT_EQ(b.setDouble(kLineTriggerDebouncing, refused, 0), -6000) << refused;
            EXPECT_TRUE(b.writes().empty());
        }
        // The last port set wins the shared prescale; each port keeps its own time.
        ASSERT_EQ(b.setDouble(kLineTriggerDebouncing, 0.112, 0), 0);
        ASSERT_EQ(b.setDouble(kLineTriggerDebouncing, 30.0, 1), 0);
        std::uint32_t prescale = 0;
        ASSERT_EQ(b.design()->read(b.design()->parameterId(kPrescale), &prescale, 2), 0);
        EXPECT_EQ(prescale, 1250u);
        EXPECT_EQ(b.getDouble(kLineTriggerDebouncing, 0), 0.112);
    });
}

TEST_F(LineTrigger, SoftwareTriggerPulsesOnEveryApply) {
    forEachMember(membersOfLineTrigger(), [&] {
        LineBoard& b = board();
        for (int i = 0; i < 3; ++i) ASSERT_EQ(b.set(kSendSoftwareTrigger, 1, 1), 0);
        EXPECT_EQ(b.writes(), std::vector<Write>(3, u32(1, "Trigger_Trigger_SoftwareTrgPulse", 1)));
    });
}

TEST_F(LineTrigger, FailedWriteRestoresTheValueAndKeepsEarlierWrites) {
    forEachMember(membersOfLineTrigger(), [&] {
        LineBoard& b = board();
        ASSERT_TRUE(b.design()->failWritesOf(named(1, "Trigger_InputSignal_LineTrgInSourceA_Input_Select"), -4711));
        EXPECT_EQ(b.set(kLineTriggerInSrc, 5, 1), -4711);
        EXPECT_EQ(b.lastError(), -4711);
        // The journal holds the attempt that failed as well.
        EXPECT_EQ(b.writes(), (std::vector<Write>{u32(1, "Trigger_Trigger_LineTrgInSourceA", 0),
                                                  u32(1, "Trigger_InputSignal_LineTrgInSourceA_Input_Select", 5)}));
        EXPECT_EQ(b.getInt(kLineTriggerInSrc, 1), 1);   // TRGINSRC_GPI_1, as the port started
        EXPECT_EQ(b.set(kLineTriggerInSrc, 5, 0), 0) << "port 0 writes its own parameters";

        b.clearJournal();
        ASSERT_TRUE(b.design()->failWritesOf(kPrescale, -9));
        EXPECT_EQ(b.setDouble(kLineTriggerDebouncing, 1.0, 0), -9);
        EXPECT_EQ(b.writes(), (std::vector<Write>{real(0, "Trigger_Trigger_LineTrgDebouncingTime", 1.0),
                                                  Write(kPrescale, 0, 2, 42)}));
        EXPECT_EQ(b.getDouble(kLineTriggerDebouncing, 0), 0.112);

        ASSERT_TRUE(b.design()->failWritesOf(named(0, "Trigger_Trigger_ExsyncPeriod"), -3));
        EXPECT_EQ(b.setDouble(kLinePeriode, 50.0, 0), -3);
        EXPECT_EQ(b.getDouble(kLinePeriode, 0), 200.0);
        EXPECT_EQ(b.setDouble(kLineExposure, 150.0, 0), 0) << "bounded by the period kept";

        ASSERT_TRUE(b.design()->failWritesOf(named(0, "Trigger_Trigger_LineTriggerMode"), -5));
        EXPECT_EQ(b.set(kLineTriggerMode, 2, 0), -5);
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

constexpr std::uint32_t kDma = 0;
[[maybe_unused]] const std::string kTrigger = "Device1_Process0_Trigger_Trigger_";
[[maybe_unused]] const std::string kRouting = "Device1_Process1_Trigger_";
[[maybe_unused]] bool isBayer(MemberRef a) { return a == A::kMaxMosaicRgGb || a == A::kMaxMosaicRbGg; }
[[maybe_unused]] bool isGray(MemberRef a) { return a == A::kMidLuma || a == A::kMaxLuma; }
[[maybe_unused]] std::vector<MemberRef> singleLineMembers() { return members::groupMemberList({members::Group::SingleLine}); }
[[maybe_unused]] std::vector<MemberRef> singleLineBayerMembers() { return {A::kMaxMosaicRgGb, A::kMaxMosaicRbGg}; }

class SingleLineTrigger : public members::EachMemberTest {};

TEST_F(SingleLineTrigger, FlashAndExsyncAreTwoSwitches) {
    forEachMember(singleLineMembers(), [&] {
        Board& b = board();
        ASSERT_EQ(b.set(8600, 0, kDma), 0);   // FG_FLASHON
        ASSERT_EQ(b.set(8300, 0, kDma), 0);   // FG_EXSYNCON
        EXPECT_EQ(b.writes(), (std::vector<Write>{{kTrigger + "FlashEnable", 0, 2, 0}, {kTrigger + "ExsyncEnable", 0, 2, 0}}));
        EXPECT_EQ(b.getInt(8600, kDma), 0);
        EXPECT_EQ(b.getInt(8300, kDma), 0);
    });
}

TEST_F(SingleLineTrigger, ExposureIsBoundByThePeriodOnlyWhileTheGrabberMakesIt) {
    forEachMember(singleLineMembers(), [&] {
        Board& b = board();
        // Grabber controlled (1) with a period of 200 µs.
        ASSERT_EQ(b.set(8102, 1, kDma), 0);
        ASSERT_EQ(b.setDouble(96, 200.0, kDma), 0);
        b.clearJournal();
        EXPECT_EQ(b.setDouble(10030, 200.0, kDma), 0);
        EXPECT_EQ(b.setDouble(10030, 200.001, kDma), -6000);
        EXPECT_EQ(b.getDouble(10030, kDma), 200.0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{Write::real5(kTrigger + "ExsyncExposure", 0, 200.0)}));
        // An external trigger: only the design's bound.
        ASSERT_EQ(b.set(8102, 2, kDma), 0);
        EXPECT_EQ(b.setDouble(10030, 1048.568, kDma), 0);
        EXPECT_EQ(b.setDouble(10030, 1048.569, kDma), -6000);
        EXPECT_EQ(b.setDouble(10030, 0.511, kDma), -6000);
        // The delay up to the period itself, never below 0.
        b.clearJournal();
        EXPECT_EQ(b.setDouble(8900, 200.0, kDma), 0);
        EXPECT_EQ(b.setDouble(8900, -0.008, kDma), -6000);
        EXPECT_EQ(b.setDouble(8900, 200.008, kDma), -6000);
        EXPECT_EQ(b.writes(), (std::vector<Write>{Write::real5(kTrigger + "Exsync2Delay", 0, 200.0)}));
    });
}

TEST_F(SingleLineTrigger, LineTriggerModesAndTheirDesignCodes) {
    forEachMember(singleLineMembers(), [&] {
        Board& b = board();
        const std::map<std::int32_t, std::uint64_t> codes = {{1, 0}, {2, 1}, {6, 2}, {5, 3}};
        for (const auto& [mode, code] : codes) {
            b.clearJournal();
            ASSERT_EQ(b.set(8102, mode, kDma), 0) << mode;
            EXPECT_EQ(b.writesTo("LineTriggerMode"), (std::vector<Write>{{kTrigger + "LineTriggerMode", 0, 2, code}}));
        }
        EXPECT_EQ(b.set(8102, 3, kDma), -6000);
        EXPECT_EQ(b.getInt(8102, kDma), 6);   // the last accepted
    });
}

TEST_F(SingleLineTrigger, SoftwareTriggerDvalAndFormatTakeTheirOwnValues) {
    forEachMember(singleLineMembers(), [&] {
        Board& b = board();
        EXPECT_EQ(b.set(8800, 1, kDma), 0);    // FG_SENDSOFTWARETRIGGER: FG_APPLY only
        EXPECT_EQ(b.set(8800, 0, kDma), -6000);
        EXPECT_EQ(b.set(5025, 0, kDma), 0);    // FG_USEDVAL
        EXPECT_EQ(b.set(5025, 2, kDma), -6000);
        EXPECT_EQ(b.writes(), (std::vector<Write>{{kTrigger + "SoftwareTrgPulse", 0, 2, 1},
                                                  {"Device1_Process0_Camera_DvalMode", 0, 2, 0}}));
        if (isBayer(applet())) {
            // One colour format, kept without a design write.
            b.clearJournal();
            EXPECT_EQ(b.set(700, 5, kDma), -6000);   // FG_COL30
            EXPECT_EQ(b.set(700, 2, kDma), 0);
            EXPECT_TRUE(b.writes().empty());
            EXPECT_EQ(b.getInt(700, kDma), 2);
        }
    });
}

}  // namespace line_trigger_form_test_single_line
