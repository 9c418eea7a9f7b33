// Signal sources and output routing of the line applets: the conversions between FG sources,
// legacy CC codes and design select codes, and the routing setters through the exports against
// the design journal (shared outputs follow the last writer of either port, CC lines are the
// port's own, the legacy forms act through the routing setters, failures roll back).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "models/common/calc/CalcErrors.h"
#include "models/common/calc/SignalRouting.h"
#include "tests/models/support/Board.h"

namespace signal_routing_form_test {

using members::MemberRef;
using members::Write;
using LineBoard = members::Board;
using orvo::models::dual_line::DualLineApplet;

namespace calc = orvo::calc;

const std::string kMapping = "Device1_Process2_Trigger_OutputMapping_";

// ---- Conversions: the dual-camera designs route the signals of both cameras -----------------------

struct SelectCase {
    std::int32_t source;
    std::uint32_t polarity;
    std::uint32_t select;
    std::uint32_t invert;
};

TEST(SignalConversions, SourceAndPolarityGiveSelectCodeAndInvert) {
    const SelectCase cases[] = {
        {4, 0, 0, 0},  {4, 1, 0, 0},          // GND: low whatever the polarity
        {5, 0, 0, 1},  {5, 1, 0, 1},          // VCC: high whatever the polarity
        {1001, 1, 21, 0}, {1001, 0, 21, 1},   // GPI 0
        {1071, 1, 28, 0}, {1081, 1, 29, 0}, {1111, 0, 32, 1},
        {2000, 1, 1, 0}, {2008, 1, 5, 0}, {2010, 1, 6, 0}, {2018, 0, 10, 1},
        {2100, 1, 33, 0}, {2103, 1, 36, 0}, {2110, 1, 37, 0}, {2113, 1, 40, 0},
        {2000, 7, 1, 0},                      // only FG_LOW inverts
    };
    for (const SelectCase& c : cases) {
        calc::SignalSelect s{99, 99};
        EXPECT_EQ(calc::mapSignalSourceToSelect(calc::kDualCameraEventSourceRows, c.source, c.polarity, s), 0);
        EXPECT_EQ(s.select, c.select) << c.source << "/" << c.polarity;
        EXPECT_EQ(s.invert, c.invert) << c.source << "/" << c.polarity;
    }
}

TEST(SignalConversions, EverySourceOfTheTableHasADesignCodeAndNothingElse) {
    for (const auto& row : calc::kDualCameraEventSourceRows) {
        calc::SignalSelect s{};
        EXPECT_EQ(calc::mapSignalSourceToSelect(calc::kDualCameraEventSourceRows, row.value, 1, s), 0) << row.fgName;
    }
    for (std::int32_t source : {2009, 1002, 0, 3, 6, 1000, 1121, 2104, -1}) {
        calc::SignalSelect s{77, 77};
        EXPECT_EQ(calc::mapSignalSourceToSelect(calc::kDualCameraEventSourceRows, source, 1, s), calc::kErrUnsupported)
            << source;
    }
}

struct LegacyCase {
    std::uint32_t port;
    std::int32_t legacy;
    std::int32_t source;
    std::uint32_t polarity;
};

TEST(SignalConversions, LegacyCodesMapToThePortsCameraAndBack) {
    const LegacyCase cases[] = {
        {0, 0, 2000, 1}, {1, 0, 2010, 1}, {0, 6, 2000, 0}, {1, 6, 2010, 0},
        {0, 1, 2001, 1}, {1, 7, 2011, 0}, {0, 2, 2002, 1}, {1, 8, 2012, 0},
        {0, 4, 4, 1},    {1, 5, 5, 1},
        {0, 1001, 1001, 1}, {1, 1020, 1021, 0}, {0, 1071, 1071, 1}, {0, 1070, 1071, 0},
        {1, 1081, 1081, 1}, {0, 1110, 1111, 0},
    };
    for (const LegacyCase& c : cases) {
        calc::LegacyCcRoute route{false, -9, 9};
        EXPECT_EQ(calc::mapLegacyCcSelToSignalSource(c.port, c.legacy, route), 0);
        EXPECT_TRUE(route.routes);
        EXPECT_EQ(route.source, c.source) << c.port << "/" << c.legacy;
        EXPECT_EQ(route.polarity, c.polarity) << c.port << "/" << c.legacy;
    }
    // Every legacy code but FG_OTHER survives the round trip on both ports.
    for (std::uint32_t port : {0u, 1u}) {
        for (const auto& row : calc::kLegacyCcSelectRows) {
            if (row.value == -1) continue;
            calc::LegacyCcRoute route{};
            ASSERT_EQ(calc::mapLegacyCcSelToSignalSource(port, row.value, route), 0);
            EXPECT_EQ(calc::mapSignalSourceToLegacyCcSel(port, route.source, route.polarity), row.value)
                << row.fgName << " on port " << port;
        }
    }
}

TEST(SignalConversions, LegacyOtherLeavesTheOutputsAndUnknownCodesAreRefused) {
    calc::LegacyCcRoute route{true, 123, 456};
    EXPECT_EQ(calc::mapLegacyCcSelToSignalSource(0, -1, route), 0);
    EXPECT_FALSE(route.routes);
    for (std::int32_t legacy : {3, 9, 999, 1002, 1079, 1120, 1121, -2}) {
        calc::LegacyCcRoute refused{};
        EXPECT_EQ(calc::mapLegacyCcSelToSignalSource(1, legacy, refused), calc::kErrUnsupported) << legacy;
    }
}

TEST(SignalConversions, PairsWithoutALegacyCodeGiveOther) {
    const LegacyCase cases[] = {
        // {port, expected legacy, source, polarity}
        {0, -1, 2010, 1}, {1, 0, 2010, 1}, {0, -1, 2007, 1}, {0, -1, 2100, 1}, {1, -1, 2000, 0},
        {0, 5, 5, 0},     {0, 4, 4, 0},    {0, 1110, 1111, 0}, {1, 1081, 1081, 1}, {0, -1, 1002, 1},
    };
    for (const LegacyCase& c : cases) {
        EXPECT_EQ(calc::mapSignalSourceToLegacyCcSel(c.port, c.source, c.polarity), c.legacy)
            << c.port << ": " << c.source << "/" << c.polarity;
    }
}

// ---- Routing through the exports ----------------------------------------------------------------

class SignalRouting : public members::EachMemberTest {};

Write u32(const std::string& name, std::uint32_t dma, std::uint64_t value) { return Write(name, dma, 2, value); }

std::vector<MemberRef> membersOfSignalRouting() { return members::groupMemberList({members::Group::DualLine}); }

TEST_F(SignalRouting, SharedOutputFollowsTheLastWriterOfEitherPort) {
    forEachMember(membersOfSignalRouting(), [&] {
        LineBoard& b = board();
        const std::string gpo0 = kMapping + "SelectGPO_Select0_";
        ASSERT_EQ(b.set(200384, 1021, 1), 0);   // GPO 0 source GPI 2 on port 1
        EXPECT_EQ(b.writes(), (std::vector<Write>{u32(gpo0 + "SelectSignal_Select", 1, 23),
                                                  u32(gpo0 + "Polarity_Invert", 1, 0)}));
        EXPECT_EQ(b.getInt(200384, 0), 1021);
        EXPECT_EQ(b.getInt(200384, 1), 1021);

        const std::string gpo2 = kMapping + "SelectGPO_Select2_";
        ASSERT_EQ(b.set(200386, 1001, 0), 0);   // GPO 2 source GPI 0 on port 0
        b.clearJournal();
        ASSERT_EQ(b.set(200412, 0, 1), 0);      // GPO 2 polarity low on port 1
        EXPECT_EQ(b.writes(), (std::vector<Write>{u32(gpo2 + "SelectSignal_Select", 1, 21),
                                                  u32(gpo2 + "Polarity_Invert", 1, 1)}));
        for (std::uint32_t dma : {0u, 1u}) {
            EXPECT_EQ(b.getInt(200386, dma), 1001);
            EXPECT_EQ(b.getInt(200412, dma), 0);
        }
    });
}

TEST_F(SignalRouting, SourceTablesDifferBetweenOutputs) {
    forEachMember(membersOfSignalRouting(), [&] {
        LineBoard& b = board();
        EXPECT_EQ(b.set(14041, 2100, 0), -6000);          // CC1: no transfer signals
        EXPECT_EQ(b.set(200384, 2100, 0), -6000);         // GPO 0 neither
        EXPECT_TRUE(b.writes().empty());
        ASSERT_EQ(b.set(200420, 2100, 0), 0);             // signal analyzer 0 takes them
        EXPECT_EQ(b.writesTo("Analyzer0_Select_SelectSignal_Select"),
                  (std::vector<Write>{u32("Device1_Process2_Trigger_Analyzer_Analyzer0_Select_SelectSignal_Select", 0, 33)}));
        ASSERT_EQ(b.set(200442, 2113, 1), 0);             // custom signal event 1
        EXPECT_EQ(b.writesTo("SelectCustomSignalEvent1_SelectSignal")[0].word, 40u);
        for (std::int32_t bad : {3, 2009, 1002, -1}) EXPECT_EQ(b.set(200420, bad, 0), -6000) << bad;
        EXPECT_EQ(b.set(200421, 2, 0), -6000);            // polarity 0 or 1 only
    });
}

TEST_F(SignalRouting, CameraControlLinesBelongToTheirPort) {
    forEachMember(membersOfSignalRouting(), [&] {
        LineBoard& b = board();
        const std::string cc2port0 = kMapping + "CamTrigger0_CC2_";
        ASSERT_EQ(b.set(14042, 1031, 0), 0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{u32(cc2port0 + "SelectSignal_Select", 0, 24),
                                                  u32(cc2port0 + "Polarity_Invert", 0, 0)}));
        EXPECT_EQ(b.getInt(14042, 0), 1031);
        EXPECT_NE(b.getInt(14042, 1), 1031);

        // GND with low polarity is a low line; VCC is high whatever the polarity.
        const std::string cc1port1 = kMapping + "CamTrigger1_CC1_";
        ASSERT_EQ(b.set(14031, 0, 1), 0);
        b.clearJournal();
        ASSERT_EQ(b.set(14041, 4, 1), 0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{u32(cc1port1 + "SelectSignal_Select", 1, 0),
                                                  u32(cc1port1 + "Polarity_Invert", 1, 0)}));
        b.clearJournal();
        ASSERT_EQ(b.set(14041, 5, 1), 0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{u32(cc1port1 + "SelectSignal_Select", 1, 0),
                                                  u32(cc1port1 + "Polarity_Invert", 1, 1)}));
    });
}

TEST_F(SignalRouting, LegacyCcSelectActsThroughSourceThenPolarity) {
    forEachMember(membersOfSignalRouting(), [&] {
        LineBoard& b = board();
        const std::string cc1 = kMapping + "CamTrigger1_CC1_";
        ASSERT_EQ(b.set(14031, 1, 1), 0);
        b.clearJournal();
        ASSERT_EQ(b.set(14001, 1020, 1), 0);   // CC_NOT_GPI_2 on port 1
        // The pair is written twice: the new source with the old polarity, then both new.
        EXPECT_EQ(b.writes(), (std::vector<Write>{u32(cc1 + "SelectSignal_Select", 1, 23), u32(cc1 + "Polarity_Invert", 1, 0),
                                                  u32(cc1 + "SelectSignal_Select", 1, 23), u32(cc1 + "Polarity_Invert", 1, 1)}));
        EXPECT_EQ(b.getInt(14041, 1), 1021);
        EXPECT_EQ(b.getInt(14031, 1), 0);

        ASSERT_EQ(b.set(14001, 0, 0), 0);      // CC_EXSYNC takes each port's own camera
        EXPECT_EQ(b.getInt(14041, 0), 2000);
        ASSERT_EQ(b.set(14001, 0, 1), 0);
        EXPECT_EQ(b.getInt(14041, 1), 2010);

        b.clearJournal();
        EXPECT_EQ(b.set(14001, -1, 1), 0);     // FG_OTHER: recorded, nothing routed
        EXPECT_TRUE(b.writes().empty());
        EXPECT_EQ(b.getInt(14041, 1), 2010);
        EXPECT_EQ(b.set(14004, 3, 0), -6000);
    });
}

// A constant level reads as one legacy code whatever the line's polarity: writing back the code
// the line reads as (a host copying a board's settings) keeps the pair, polarity included.
TEST_F(SignalRouting, LegacyCodeALineReadsAsKeepsItsPair) {
    struct Case {
        std::int32_t source, polarity, legacy;
    };
    constexpr Case kCases[] = {{5, 0, 5}, {5, 1, 5}, {4, 0, 4}, {4, 1, 4}, {2000, 0, 6}, {2000, 1, 0}};
    forEachMember(membersOfSignalRouting(), [&] {
        LineBoard& b = board();
        for (std::int32_t line = 0; line < 4; ++line) {
            for (const Case& c : kCases) {
                SCOPED_TRACE(::testing::Message() << "CC" << line + 1 << " source " << c.source << " polarity " << c.polarity);
                ASSERT_EQ(b.set(14041 + line, c.source, 0), 0);
                ASSERT_EQ(b.set(14031 + line, c.polarity, 0), 0);
                ASSERT_EQ(b.getInt(14001 + line, 0), c.legacy);
                ASSERT_EQ(b.set(14001 + line, c.legacy, 0), 0);
                EXPECT_EQ(b.getInt(14041 + line, 0), c.source);
                EXPECT_EQ(b.getInt(14031 + line, 0), c.polarity);
            }
        }
    });
}

TEST_F(SignalRouting, DigitalOutputSetsGpo3AndGpo7Levels) {
    forEachMember(membersOfSignalRouting(), [&] {
        LineBoard& b = board();
        ASSERT_EQ(b.set(14020, 2, 0), 0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{u32(kMapping + "SelectGPO_Select3_SelectSignal_Select", 0, 0),
                                                  u32(kMapping + "SelectGPO_Select3_Polarity_Invert", 0, 0),
                                                  u32(kMapping + "SelectGPO_Select7_SelectSignal_Select", 0, 0),
                                                  u32(kMapping + "SelectGPO_Select7_Polarity_Invert", 0, 1)}));
        for (std::uint32_t dma : {0u, 1u}) {
            EXPECT_EQ(b.getInt(200387, dma), 4);
            EXPECT_EQ(b.getInt(200391, dma), 5);
        }
        b.clearJournal();
        EXPECT_EQ(b.set(14020, -1, 1), 0);
        EXPECT_TRUE(b.writes().empty());
        for (std::int32_t bad : {4, -2, 100}) EXPECT_EQ(b.set(14020, bad, 0), -6000) << bad;
        EXPECT_TRUE(b.writes().empty());
    });
}

TEST_F(SignalRouting, AnalyzerClearPulsesEachTime) {
    forEachMember(membersOfSignalRouting(), [&] {
        LineBoard& b = board();
        const Write on = u32("Device1_Process2_Trigger_Analyzer_Clear_Value", 1, 1);
        const Write off = u32("Device1_Process2_Trigger_Analyzer_Clear_Value", 1, 0);
        ASSERT_EQ(b.set(200438, 1, 1), 0);
        ASSERT_EQ(b.set(200438, 1, 1), 0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{on, off, on, off}));
        EXPECT_EQ(b.getInt(200438, 1), 1);
        EXPECT_EQ(b.set(200438, 0, 1), -6000);
    });
}

TEST_F(SignalRouting, FailedInvertWriteKeepsTheOldValuesButNotTheDesignSelect) {
    forEachMember(membersOfSignalRouting(), [&] {
        LineBoard& b = board();
        const std::int32_t before = b.getInt(200385, 0);
        ASSERT_TRUE(b.design()->failWritesOf(kMapping + "SelectGPO_Select1_Polarity_Invert", -555));
        EXPECT_EQ(b.set(200385, 1041, 1), -555);
        // The select code went out before the failure and stays; the values and the record do not.
        EXPECT_EQ(b.writesTo("SelectGPO_Select1_SelectSignal_Select").size(), 1u);
        EXPECT_EQ(b.getInt(200385, 0), before);
        EXPECT_EQ(b.getInt(200385, 1), before);

        // The legacy form: the first inner call's change stays when the second fails.
        ASSERT_TRUE(b.design()->failWritesOf(kMapping + "CamTrigger0_CC3_Polarity_Invert", -556));
        const std::int32_t polarity = b.getInt(14033, 0);
        EXPECT_EQ(b.set(14003, 1000, 0), -556);
        EXPECT_EQ(b.getInt(14033, 0), polarity);
    });
}

}  // namespace signal_routing_form_test

// ---- The single-camera line group ---------------------------------------------------------------
// Its camera's trigger block sits in process 0 under Trigger_Trigger_, the routing in process 1.

namespace signal_routing_form_test_single_line {

using members::MemberRef;
using members::Write;
using Board = members::Board;
using A = orvo::models::single_line::SingleLineApplet;

constexpr std::uint32_t kDma = 0;
const std::string kRouting = "Device1_Process1_Trigger_";

class SingleLineRouting : public members::EachMemberTest {};

std::vector<Write> gpo0(std::uint64_t select, std::uint64_t invert) {
    const std::string out = "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select0_";
    return {{out + "SelectSignal_Select", 0, 2, select}, {out + "Polarity_Invert", 0, 2, invert}};
}


TEST_F(SingleLineRouting, RoutedSourcesMapToTheDesignsSelectAndInvert) {
    forEachMember(members::membersOf(members::Group::SingleLine), [&] {
        Board& b = board();
        // GPO 0 carries the flash (select 3) at the start; low active inverts it.
        ASSERT_EQ(b.set(200410, 0, kDma), 0);
        EXPECT_EQ(b.writes(), gpo0(3, 1));
        // GPI 3 low active: select 24, inverted.
        b.clearJournal();
        ASSERT_EQ(b.set(200384, 1031, kDma), 0);
        EXPECT_EQ(b.writes(), gpo0(24, 1));
        // A constant level ignores the polarity: VCC is select 0 inverted, GND select 0 as it is.
        for (std::int32_t polarity : {0, 1}) {
            ASSERT_EQ(b.set(200410, polarity, kDma), 0);
            b.clearJournal();
            ASSERT_EQ(b.set(200384, 5, kDma), 0);
            EXPECT_EQ(b.writes(), gpo0(0, 1)) << polarity;
            b.clearJournal();
            ASSERT_EQ(b.set(200384, 4, kDma), 0);
            EXPECT_EQ(b.writes(), gpo0(0, 0)) << polarity;
        }
        // A GPO takes no transfer signal (19 sources); an analyzer does (23).
        EXPECT_EQ(b.set(200384, 2100, kDma), -6000);
        EXPECT_EQ(b.set(200420, 2103, kDma), 0);
        EXPECT_EQ(b.getInt(200420, kDma), 2103);
        // Camera 1's signals are no source of a single-camera design.
        EXPECT_EQ(b.set(200384, 2010, kDma), -6000);
    });
}

TEST_F(SingleLineRouting, AFailedRoutingWriteKeepsWhatTheDesignWasLastGiven) {
    forEachMember(members::membersOf(members::Group::SingleLine), [&] {
        Board& b = board();
        const std::string select = "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select0_SelectSignal_Select";
        ASSERT_TRUE(b.design()->failWritesOf(select, -4711));
        EXPECT_EQ(b.set(200384, 1001, kDma), -4711);
        EXPECT_EQ(b.getInt(200384, kDma), 2002);
        ASSERT_TRUE(b.design()->failWritesOf(select, 0));
        // The partner half is written with the source the design still has: the flash (3).
        b.clearJournal();
        ASSERT_EQ(b.set(200410, 0, kDma), 0);
        EXPECT_EQ(b.writes(), gpo0(3, 1));
        EXPECT_EQ(b.getInt(200410, kDma), 0);
        // A successful write changes what both halves answer.
        ASSERT_EQ(b.set(200384, 1001, kDma), 0);
        EXPECT_EQ(b.getInt(200384, kDma), 1001);
    });
}

TEST_F(SingleLineRouting, SecondCustomEventPolarityMapsItsCommittedSource) {
    forEachMember(members::membersOf(members::Group::SingleLine), [&] {
        Board& b = board();
        const std::string event = kRouting + "Events_SelectCustomSignalEvent1_";
        ASSERT_EQ(b.set(200443, 0, kDma), 0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{{event + "SelectSignal_Select", 0, 2, 3},
                                                  {event + "Polarity_Invert", 0, 2, 1}}));
        EXPECT_EQ(b.set(200443, 2, kDma), -6000);
        EXPECT_EQ(b.getInt(200443, kDma), 0);
    });
}

TEST_F(SingleLineRouting, AnalyzerClearPulses) {
    forEachMember(members::membersOf(members::Group::SingleLine), [&] {
        Board& b = board();
        EXPECT_EQ(b.set(200438, 0, kDma), -6000);
        EXPECT_EQ(b.set(200438, 1, kDma), 0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{{kRouting + "Analyzer_Clear_Value", 0, 2, 1},
                                                  {kRouting + "Analyzer_Clear_Value", 0, 2, 0}}));
    });
}

TEST_F(SingleLineRouting, LegacyDigitalOutputDrivesGpoThreeAndSeven) {
    forEachMember(members::membersOf(members::Group::SingleLine), [&] {
        Board& b = board();
        ASSERT_EQ(b.set(14020, 1, kDma), 0);   // GPO 3 to VCC, GPO 7 to GND
        EXPECT_EQ(b.getInt(200387, kDma), 5);
        EXPECT_EQ(b.getInt(200391, kDma), 4);
        EXPECT_EQ(b.getInt(14020, kDma), 1);
        EXPECT_EQ(b.set(14020, 4, kDma), -6000);
        // Read back from what GPO 3 and GPO 7 carry: bits only while both carry a level, -1 as soon as
        // one routes a signal (the camera's exsync, a GPI), whichever the other carries.
        struct Case {
            std::int32_t gpo3, gpo7, reads;
        };
        const Case cases[] = {{5, 4, 1}, {4, 5, 2}, {4, 4, 0}, {2000, 5, -1}, {4, 1031, -1}, {2000, 1031, -1}};
        for (const Case& c : cases) {
            ASSERT_EQ(b.set(200387, c.gpo3, kDma), 0);
            ASSERT_EQ(b.set(200391, c.gpo7, kDma), 0);
            EXPECT_EQ(b.getInt(14020, kDma), c.reads) << c.gpo3 << ", " << c.gpo7;
        }
        // -1 only reads: the outputs keep their signals.
        b.clearJournal();
        ASSERT_EQ(b.set(14020, -1, kDma), 0);
        EXPECT_TRUE(b.writes().empty());
        EXPECT_EQ(b.getInt(200387, kDma), 2000);
        EXPECT_EQ(b.getInt(200391, kDma), 1031);
    });
}

}  // namespace signal_routing_form_test_single_line

// ---- What the dual-line routing answers: the digital outputs, the analyzers' difference, the
// legacy CC selections ---------------------------------------------------------------------------

namespace signal_routing_form_test_status {

namespace board = orvo::sim::board;
using members::MemberRef;
using LineBoard = members::Board;

constexpr std::int32_t kDigioOutput = 14020, kDifference = 200439;
constexpr std::int32_t kCcSel0 = 14001, kCc1Source = 14041, kCc1Polarity = 14031;
constexpr std::int32_t kGpo3Source = 200387, kGpo7Source = 200391;

class LineStatus : public members::EachMemberTest {
protected:
    void status(const char* name, std::uint64_t value) {
        ASSERT_TRUE(board().design()->setStatus(name, {value, 0})) << name;
    }
};

TEST_F(LineStatus, DigitalOutputsAreKnownOnlyWhileBothCarryALevel) {
    forEachMember(members::groupMemberList({members::Group::DualLine}), [&] {
        LineBoard& b = board();
        // The constructor routes VCC to both.
        EXPECT_EQ(b.getInt(kDigioOutput, 0), 3);
        EXPECT_EQ(b.getInt(kDigioOutput, 1), 3);
        struct Case {
            std::int32_t gpo3, gpo7, expected;
        } cases[] = {
            {5, 4, 1}, {5, 5, 3}, {4, 4, 0}, {4, 5, 2}, {4, 2001, -1}, {2002, 5, -1}, {2002, 4, -1},
        };
        for (const Case& c : cases) {
            // Set on port 1: both ports read the shared outputs.
            ASSERT_EQ(b.set(kGpo3Source, c.gpo3, 1), 0);
            ASSERT_EQ(b.set(kGpo7Source, c.gpo7, 1), 0);
            EXPECT_EQ(b.getInt(kDigioOutput, 0), c.expected) << c.gpo3 << "/" << c.gpo7;
            EXPECT_EQ(b.getInt(kDigioOutput, 1), c.expected);
        }
    });
}

TEST_F(LineStatus, PulseCountDifferenceIsReadAsSixtyFourBitsOnEitherPort) {
    forEachMember(members::groupMemberList({members::Group::DualLine}), [&] {
        LineBoard& b = board();
        status("Device1_Process2_Trigger_Analyzer_Difference_Status", 0x1FFFFFFFEull);
        for (std::uint32_t dma : {0u, 1u}) {
            std::int64_t value = 0;
            ASSERT_EQ(b.get(kDifference, &value, dma, 3), 0);
            EXPECT_EQ(value, -2);
        }
        const auto reads = board::journal(board::EntryKind::Read);
        ASSERT_EQ(reads.size(), 2u);
        EXPECT_EQ(reads[0].type, 3);
        EXPECT_EQ(reads[1].dma, 1u);
    });
}

TEST_F(LineStatus, LegacyCcSelectionFollowsTheCcSourceAndPolarityOfThePort) {
    forEachMember(members::groupMemberList({members::Group::DualLine}), [&] {
        LineBoard& b = board();
        struct Case {
            std::uint32_t port;
            std::int32_t source, polarity, expected;
        } cases[] = {
            {0, 2000, 1, 0},  {0, 2000, 0, 6},  {0, 5, 0, 5},  {0, 5, 1, 5},  {0, 2010, 1, -1},
            {1, 2010, 1, 0},  {1, 2010, 0, 6},  {1, 2000, 1, -1}, {0, 2002, 1, 2},
        };
        for (const Case& c : cases) {
            ASSERT_EQ(b.set(kCc1Source, c.source, c.port), 0) << c.source;
            ASSERT_EQ(b.set(kCc1Polarity, c.polarity, c.port), 0);
            EXPECT_EQ(b.getInt(kCcSel0, c.port), c.expected) << c.port << ": " << c.source << "/" << c.polarity;
        }
    });
}

}  // namespace signal_routing_form_test_status
