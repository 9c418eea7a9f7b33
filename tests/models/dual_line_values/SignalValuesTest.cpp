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
#include "tests/models/dual_line_values/LineValuesFixture.h"

namespace dual_line_values {
namespace {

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

class SignalRouting : public LineValuesTest {};

Write u32(const std::string& name, std::uint32_t dma, std::uint64_t value) { return Write(name, dma, 2, value); }

TEST_P(SignalRouting, SharedOutputFollowsTheLastWriterOfEitherPort) {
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
}

TEST_P(SignalRouting, SourceTablesDifferBetweenOutputs) {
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
}

TEST_P(SignalRouting, CameraControlLinesBelongToTheirPort) {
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
}

TEST_P(SignalRouting, LegacyCcSelectActsThroughSourceThenPolarity) {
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
}

TEST_P(SignalRouting, DigitalOutputSetsGpo3AndGpo7Levels) {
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
}

TEST_P(SignalRouting, AnalyzerClearPulsesEachTime) {
    LineBoard& b = board();
    const Write on = u32("Device1_Process2_Trigger_Analyzer_Clear_Value", 1, 1);
    const Write off = u32("Device1_Process2_Trigger_Analyzer_Clear_Value", 1, 0);
    ASSERT_EQ(b.set(200438, 1, 1), 0);
    ASSERT_EQ(b.set(200438, 1, 1), 0);
    EXPECT_EQ(b.writes(), (std::vector<Write>{on, off, on, off}));
    EXPECT_EQ(b.getInt(200438, 1), 1);
    EXPECT_EQ(b.set(200438, 0, 1), -6000);
}

TEST_P(SignalRouting, FailedInvertWriteKeepsTheOldValuesButNotTheDesignSelect) {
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
}

INSTANTIATE_TEST_SUITE_P(Applets, SignalRouting, kAllLineApplets, lineAppletTestName);

}  // namespace
}  // namespace dual_line_values
