/*
 * Tests the signal-routing maps. A signal source and polarity map to a select code and invert bit
 * through single- or dual-camera row tables. Legacy per-camera CC codes map to a source and
 * polarity and back, and the legacy digital-output value maps to its two output sources and back.
 * A 33-bit pulse count difference is sign-extended. Refused inputs must return an error and leave
 * the output untouched, which the cases check by pre-filling it with a marker.
 */
#include "models/common/calc/SignalRouting.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <set>

#include <gtest/gtest.h>

#include "models/common/calc/CalcErrors.h"

namespace orvo::calc {
namespace {

TEST(SignalRouting, SelectCodeAndInvertOfEverySource) {
    struct Case {
        std::int32_t source;
        std::uint32_t polarity;
        SignalSelect expected;
    };
    // GND and VCC share select 0 and differ only in the invert bit, whatever polarity is asked.
    // Other sources invert only on kLevelLow. Among the 1001-type sources, the select grows by one
    // per step of 10: 1001 gives 21, 1031 gives 24, 1111 gives 32.
    const Case cases[] = {
        {kSignalGnd, kLevelLow, {0, 0}},
        {kSignalGnd, kLevelHigh, {0, 0}},
        {kSignalVcc, kLevelLow, {0, 1}},
        {kSignalVcc, kLevelHigh, {0, 1}},
        {2000, kLevelHigh, {1, 0}},  {2001, kLevelHigh, {2, 0}}, {2002, kLevelLow, {3, 1}},
        {2007, kLevelHigh, {4, 0}},  {2008, kLevelHigh, {5, 0}},
        {1001, kLevelHigh, {21, 0}}, {1001, kLevelLow, {21, 1}}, {1031, kLevelLow, {24, 1}},
        {1071, kLevelHigh, {28, 0}}, {1081, kLevelHigh, {29, 0}}, {1111, kLevelLow, {32, 1}},
        {2100, kLevelHigh, {33, 0}}, {2101, kLevelHigh, {34, 0}}, {2102, kLevelHigh, {35, 0}},
        {2103, kLevelLow, {36, 1}},
    };
    for (const Case& c : cases) {
        SignalSelect s{99, 99};
        ASSERT_EQ(mapSignalSourceToSelect(kSingleCameraEventSourceRows, c.source, c.polarity, s), kOk)
            << c.source;
        EXPECT_EQ(s.select, c.expected.select) << c.source;
        EXPECT_EQ(s.invert, c.expected.invert) << c.source;
        // The dual-camera designs give camera 0's signals the same codes.
        SignalSelect d{99, 99};
        ASSERT_EQ(mapSignalSourceToSelect(kDualCameraEventSourceRows, c.source, c.polarity, d), kOk);
        EXPECT_EQ(d.select, s.select) << c.source;
    }
    // Camera 1 exists on the dual-camera designs only.
    const std::pair<std::int32_t, std::uint32_t> camera1[] = {
        {2010, 6}, {2011, 7}, {2012, 8}, {2017, 9}, {2018, 10}, {2110, 37}, {2111, 38}, {2112, 39}, {2113, 40},
    };
    // Camera 1 takes codes 6 to 10 and 37 to 40. The single-camera table returns kErrUnsupported
    // for these sources and does not fill in a code.
    for (auto [source, code] : camera1) {
        SignalSelect s{99, 99};
        ASSERT_EQ(mapSignalSourceToSelect(kDualCameraEventSourceRows, source, kLevelHigh, s), kOk) << source;
        EXPECT_EQ(s.select, code) << source;
        EXPECT_EQ(mapSignalSourceToSelect(kSingleCameraEventSourceRows, source, kLevelHigh, s), kErrUnsupported)
            << source;
    }
    // Codes outside every table, negative ones included, are refused even by the larger
    // dual-camera table.
    for (std::int32_t source : {0, 3, 1002, 2009, 2104, 1121, -1}) {
        SignalSelect s{99, 99};
        EXPECT_EQ(mapSignalSourceToSelect(kDualCameraEventSourceRows, source, kLevelHigh, s), kErrUnsupported)
            << source;
        EXPECT_EQ(s.select, 99u) << "nothing written for a refused source";
    }
}

TEST(SignalRouting, SourceListsOfTheOutputs) {
    // Every row's source has a select code, the display order keeps the camera signals together,
    // and the output lists are the event lists without the transfer signals.
    const std::span<const EnumRow> lists[] = {kSingleCameraOutputSourceRows, kSingleCameraEventSourceRows,
                                              kDualCameraOutputSourceRows, kDualCameraEventSourceRows};
    // Every list is mapped through the dual-camera event table, so that table must hold each
    // source any list offers. GND and VCC are left out of the duplicate check because both use
    // select 0.
    for (std::span<const EnumRow> list : lists) {
        std::set<std::uint32_t> codes;
        for (const EnumRow& row : list) {
            SignalSelect s{};
            ASSERT_EQ(mapSignalSourceToSelect(kDualCameraEventSourceRows, row.value, kLevelHigh, s), kOk)
                << row.fgName;
            if (row.value != kSignalGnd && row.value != kSignalVcc) {
                EXPECT_TRUE(codes.insert(s.select).second) << row.fgName << " shares a code";
            }
        }
    }
    // The order the info trees offer them in.
    const std::int32_t singleOutput[] = {4,    5,    2000, 2001, 2002, 2007, 2008, 1001, 1011, 1021,
                                         1031, 1041, 1051, 1061, 1071, 1081, 1091, 1101, 1111};
    // The event list is the output list with 2100 to 2103 inserted after 2008, which puts the
    // first of them at index 7.
    const std::int32_t singleEvent[] = {4,    5,    2000, 2001, 2002, 2007, 2008, 2100, 2101, 2102, 2103, 1001,
                                        1011, 1021, 1031, 1041, 1051, 1061, 1071, 1081, 1091, 1101, 1111};
    ASSERT_EQ(kSingleCameraOutputSourceRows.size(), std::size(singleOutput));
    for (std::size_t i = 0; i < std::size(singleOutput); ++i) {
        EXPECT_EQ(kSingleCameraOutputSourceRows[i].value, singleOutput[i]) << i;
    }
    ASSERT_EQ(kSingleCameraEventSourceRows.size(), std::size(singleEvent));
    for (std::size_t i = 0; i < std::size(singleEvent); ++i) {
        EXPECT_EQ(kSingleCameraEventSourceRows[i].value, singleEvent[i]) << i;
    }
    EXPECT_STREQ(kSingleCameraEventSourceRows[7].displayText, "Cam0 Line Transfer Start");
    EXPECT_EQ(kDualCameraOutputSourceRows[7].value, 2010) << "camera 1 follows camera 0's FVAL";
    for (const EnumRow& row : kSingleCameraOutputSourceRows) {
        EXPECT_TRUE(isEnumValue(kSingleCameraEventSourceRows, static_cast<std::uint32_t>(row.value)));
        EXPECT_TRUE(isEnumValue(kDualCameraOutputSourceRows, static_cast<std::uint32_t>(row.value)));
    }
    EXPECT_FALSE(isEnumValue(kSingleCameraOutputSourceRows, 2100));
    EXPECT_FALSE(isEnumValue(kDualCameraOutputSourceRows, 2110));
}

TEST(SignalRouting, LegacyCcCodesRoundTripPerCamera) {
    struct Case {
        std::int32_t legacy;
        std::uint32_t camera;
        std::int32_t source;
        std::uint32_t polarity;
    };
    const Case cases[] = {
        {0, 0, 2000, kLevelHigh}, {0, 1, 2010, kLevelHigh}, {6, 0, 2000, kLevelLow},
        {1, 0, 2001, kLevelHigh}, {7, 1, 2011, kLevelLow},  {2, 0, 2002, kLevelHigh},
        {8, 0, 2002, kLevelLow},  {4, 0, kSignalGnd, kLevelHigh}, {5, 1, kSignalVcc, kLevelHigh},
        {1001, 0, 1001, kLevelHigh}, {1000, 0, 1001, kLevelLow}, {1070, 1, 1071, kLevelLow},
        {1081, 0, 1081, kLevelHigh}, {1110, 0, 1111, kLevelLow},
    };
    // The low-level forms are 6 above the high forms for 0 to 2 (6, 7, 8) and one below the source
    // for the 1001-type codes (1000, 1070, 1110). Code 0 names 2000 on camera 0 and 2010 on camera
    // 1, while 1070 names 1071 on camera 1 as on camera 0.
    for (const Case& c : cases) {
        LegacyCcRoute r{};
        ASSERT_EQ(mapLegacyCcSelToSignalSource(c.camera, c.legacy, r), kOk) << c.legacy;
        EXPECT_TRUE(r.routes);
        EXPECT_EQ(r.source, c.source) << c.legacy;
        EXPECT_EQ(r.polarity, c.polarity) << c.legacy;
        EXPECT_EQ(mapSignalSourceToLegacyCcSel(c.camera, r.source, r.polarity), c.legacy) << c.legacy;
    }
    // Every code of the list but FG_OTHER comes back through the reverse map, on either camera.
    for (const EnumRow& row : kLegacyCcSelectRows) {
        for (std::uint32_t camera : {0u, 1u}) {
            LegacyCcRoute r{};
            ASSERT_EQ(mapLegacyCcSelToSignalSource(camera, row.value, r), kOk) << row.fgName;
            if (row.value == kLegacyCcOther) {
                EXPECT_FALSE(r.routes);
                continue;
            }
            EXPECT_EQ(mapSignalSourceToLegacyCcSel(camera, r.source, r.polarity), row.value) << row.fgName;
        }
    }
    // Pre-filled with 77 so that the checks below show a refused code writes nothing.
    LegacyCcRoute r{true, 77, 77};
    EXPECT_EQ(mapLegacyCcSelToSignalSource(0, 3, r), kErrUnsupported);
    EXPECT_EQ(mapLegacyCcSelToSignalSource(0, 1002, r), kErrUnsupported);
    EXPECT_EQ(r.source, 77);

    // What the legacy form cannot name.
    EXPECT_EQ(mapSignalSourceToLegacyCcSel(0, 2010, kLevelHigh), kLegacyCcOther);
    // 2010 has no legacy name on camera 0, but on camera 1 it is legacy code 0. VCC maps to 5 even
    // at kLevelLow.
    EXPECT_EQ(mapSignalSourceToLegacyCcSel(1, 2010, kLevelHigh), 0);
    EXPECT_EQ(mapSignalSourceToLegacyCcSel(0, 2007, kLevelHigh), kLegacyCcOther);
    EXPECT_EQ(mapSignalSourceToLegacyCcSel(0, 2100, kLevelHigh), kLegacyCcOther);
    EXPECT_EQ(mapSignalSourceToLegacyCcSel(0, kSignalVcc, kLevelLow), 5);
}

TEST(SignalRouting, LegacyDigitalOutput) {
    struct Case {
        std::int32_t value;
        DigitalOutputSources expected;
    };
    // Values 0 to 3 are two bits. Bit 0 selects VCC for gpo3 and bit 1 selects VCC for gpo7, with
    // GND when a bit is clear. So 2 gives GND on gpo3 and VCC on gpo7, and -1 drives neither.
    const Case cases[] = {
        {-1, {false, 0, 0}},
        {0, {true, kSignalGnd, kSignalGnd}},
        {1, {true, kSignalVcc, kSignalGnd}},
        {2, {true, kSignalGnd, kSignalVcc}},
        {3, {true, kSignalVcc, kSignalVcc}},
    };
    for (const Case& c : cases) {
        DigitalOutputSources d{};
        ASSERT_EQ(digitalOutputSources(c.value, d), kOk) << c.value;
        EXPECT_EQ(d.drives, c.expected.drives) << c.value;
        if (d.drives) {
            EXPECT_EQ(d.gpo3, c.expected.gpo3) << c.value;
            EXPECT_EQ(d.gpo7, c.expected.gpo7) << c.value;
            EXPECT_EQ(digitalOutputOf(d.gpo3, d.gpo7), c.value);
        }
    }
    DigitalOutputSources d{};
    EXPECT_EQ(digitalOutputSources(4, d), kErrOutOfRange);
    EXPECT_EQ(digitalOutputSources(-2, d), kErrOutOfRange);
    // An output that routes a signal has no bit: the whole value is -1, whatever the other carries.
    EXPECT_EQ(digitalOutputOf(2002, kSignalVcc), -1);
    EXPECT_EQ(digitalOutputOf(kSignalGnd, 1031), -1);
}

// Bit 32 is the sign: with it set, 2^33 is subtracted, so 0x1FFFFFFFF becomes -1 and 0x100000000
// becomes -2^32. With it clear, 0xFFFFFFFF stays 4294967295.
TEST(LinePulseCountDifference, ThirtyThreeBitsWidenWithTheirSign) {
    struct Case {
        std::uint64_t raw;
        std::int64_t expected;
    } cases[] = {
        {0x1FFFFFFFFull, -1},
        {0x100000000ull, -(std::int64_t{1} << 32)},
        {5, 5},
        {0xFFFFFFFFull, 0xFFFFFFFFll},
        {0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(orvo::calc::widenPulseCountDifference(c.raw), c.expected) << c.raw;
}

}  // namespace
}  // namespace orvo::calc
