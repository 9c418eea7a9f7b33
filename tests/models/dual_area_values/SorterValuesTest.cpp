// The tap-geometry sorter as the design receives it: the writes of FG_TAPGEOMETRY in order, for
// the geometries and vantage points that change them, in the sixteen-select and the RGB form.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/models/dual_area_values/ValuesFixture.h"

namespace dual_area_values {
namespace sorter_values_test {

// Sets a tap geometry through the board's exports and compares the design journal that results,
// entry by entry, with the write sequence the sorter is expected to produce. Each test fixes a
// sensor and window, clears the journal and then sets kTapGeometry. sorterWrites expands an
// Expected record into the ordered writes, and selects() substitutes the four-entry RGB form when
// the applet is the tri applet. ValuesTest supplies board() and applet(), and every test runs once
// per applet. The failure tests check that a refused or failed geometry leaves the stored geometry
// at its previous value.
constexpr std::int32_t kWidth = 100, kHeight = 200, kXOffset = 300, kYOffset = 400;
constexpr std::int32_t kSensorWidth = 200220, kSensorHeight = 200221, kVantagePoint = 300112;
constexpr std::int32_t kTapGeometry = 300111;

// Geometry codes as the tests pass them to kTapGeometry; k1X_1Y is also what a fresh board reads
// back, as the out-of-table test shows.
constexpr std::int32_t k1X_1Y = 0x1100110, k2X_2Y = 0x2100210, k4X_1Y = 0x4100110;

class Sorter : public ValuesTest {
protected:
    // Only the tri applet uses the RGB form, whose select list is four entries instead of sixteen.
    bool rgb() const { return applet() == DualAreaApplet::kTri; }

    // Sensor 2000 x 1500, window 1000 x 900 at (16, 10), on `port`.
    void setWorkedExample(std::uint32_t port) {
        ValuesBoard& b = board();
        // A failed ASSERT here returns only from this helper, not from the calling test, so the
        // test goes on with whatever values were already set.
        ASSERT_EQ(b.set(kSensorWidth, 2000, port), 0);
        ASSERT_EQ(b.set(kSensorHeight, 1500, port), 0);
        ASSERT_EQ(b.set(kWidth, 1000, port), 0);
        ASSERT_EQ(b.set(kXOffset, 16, port), 0);
        ASSERT_EQ(b.set(kHeight, 900, port), 0);
        ASSERT_EQ(b.set(kYOffset, 10, port), 0);
    }

    // Scalar fields follow the order of the scalar writes in sorterWrites. Each vector becomes a
    // single array entry, except selects, which becomes one write per element.
    struct Expected {
        std::uint64_t sensorWidth, translate, tapWidth, tapCount, zones, yLength, yOffset, frameHeight,
            finalMode, lineLength;
        std::vector<std::uint64_t> order, mirror, start, step, selects;
    };

    // The writes of one sorter run on `port` in design order.
    std::vector<Write> sorterWrites(std::uint32_t port, const Expected& e) const {
        // Every sorter register of a port shares this prefix, so port 1 writes to Process1
        // registers.
        const std::string p = "Device1_Process" + std::to_string(port) + "_Buffer_0_";
        // Fifteen fixed entries: eleven scalars and four arrays, with each array counted as one
        // journal entry. OperationMode appears twice: 1 before the Y window writes, then finalMode
        // after the frame height.
        std::vector<Write> w{
            {p + "TapGeometrySorter_SensorWidth", port, 2, e.sensorWidth},
            {p + "TapGeometrySorter_TranslateVantagePoint_Value", port, 2, e.translate},
            {p + "TapGeometrySorter_TapWidth", port, 2, e.tapWidth},
            {p + "TapGeometrySorter_TapCount", port, 2, e.tapCount},
            {p + "LineAddrGen_Taps", port, 2, e.zones},
            {p + "DRAM_A_0_OperationMode", port, 2, 1},
            {p + "DRAM_A_0_YLength", port, 2, e.yLength},
            {p + "DRAM_A_0_YOffset", port, 2, e.yOffset},
            {p + "DRAM_A_0_InputFrameHeight", port, 2, e.frameHeight},
            {p + "DRAM_A_0_OperationMode", port, 2, e.finalMode},
            {p + "InterleaveLines_LineLength", port, 2, e.lineLength},
            Write::array(p + "TapGeometrySorter_TapOrder", port, 0x1000, 0, e.order),
            Write::array(p + "TapGeometrySorter_ReferenceTapMirror_Field", port, 0x1000, 0, e.mirror),
            Write::array(p + "LineAddrGen_StartLine", port, 0x1000, 0, e.start),
            Write::array(p + "LineAddrGen_StepLine", port, 0x1000, 0, e.step),
        };
        // One select write per element, so the sixteen-select form totals 15 + 16 = 31 entries and
        // the RGB form 15 + 4 = 19.
        for (std::size_t i = 0; i < e.selects.size(); ++i) {
            w.push_back({p + "TapGeometrySorter_ParallelResort_Select" + std::to_string(i) + "_Select_Value", port,
                         2, e.selects[i]});
        }
        return w;
    }

    std::vector<std::uint64_t> selects(std::vector<std::uint64_t> sixteen) const {
        // In the RGB form the sixteen-entry argument is ignored and the selects are always the
        // identity of four.
        if (rgb()) return {0, 1, 2, 3};
        return sixteen;
    }
};

// A step of -1 as the journal holds the entry of a signed record.
const std::uint64_t kMinusOne = static_cast<std::uint64_t>(std::int64_t{-1});

TEST_P(Sorter, WorkedExampleTopLeftAllWritesInOrder) {
    setWorkedExample(0);
    ValuesBoard& b = board();
    b.clearJournal();
    ASSERT_EQ(b.set(kTapGeometry, k1X_1Y, 0), 0);
    // Top-left vantage on the worked example: sensorWidth, tapWidth and lineLength are 16 + 1000 =
    // 1016, the window's right edge. frameHeight is 10 + 900 = 910, and finalMode stays 1.
    const Expected e{1016, 0, 1016, 1, 1, 900, 10, 910, 1, 1016,
                     {0, 1, 2, 3}, {0, 0, 0, 0}, {0, 0}, {1, 1},
                     selects({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})};
    const std::vector<Write> writes = b.writes();
    // These are the 31 and 19 entries that sorterWrites builds.
    EXPECT_EQ(writes.size(), rgb() ? 19u : 31u);
    EXPECT_EQ(writes, sorterWrites(0, e));
}

TEST_P(Sorter, VantagePointsChangeWidthMirrorStartsAndSelects) {
    setWorkedExample(1);
    ValuesBoard& b = board();
    struct Case {
        std::int32_t vantagePoint;
        Expected e;
    } cases[] = {
        {1, {2000, 1, 2000, 1, 1, 900, 10, 910, 1, 2000, {0, 1, 2, 3}, {1, 0, 0, 0}, {0, 0}, {1, 1},
             selects({3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12})}},
        {2, {1016, 0, 1016, 1, 1, 900, 10, 1500, 0, 1016, {0, 1, 2, 3}, {0, 0, 0, 0}, {1499, 0},
             {kMinusOne, 1}, selects({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})}},
        {3, {2000, 1, 2000, 1, 1, 900, 10, 1500, 0, 2000, {0, 1, 2, 3}, {1, 0, 0, 0}, {1499, 0},
             {kMinusOne, 1}, selects({3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12})}},
    };
    for (const Case& c : cases) {
        // The vantage point is set before the journal is cleared, so only the writes caused by the
        // geometry set are compared.
        ASSERT_EQ(b.set(kVantagePoint, c.vantagePoint, 1), 0);
        b.clearJournal();
        ASSERT_EQ(b.set(kTapGeometry, k1X_1Y, 1), 0);
        EXPECT_EQ(b.writes(), sorterWrites(1, c.e)) << "vantage point " << c.vantagePoint;
    }
}

TEST_P(Sorter, TwoZonesAndFourTaps) {
    setWorkedExample(0);
    ValuesBoard& b = board();
    b.clearJournal();
    ASSERT_EQ(b.set(kTapGeometry, k2X_2Y, 0), 0);
    const Expected twoByTwo{4000, 0, 1000, 4, 2, 900, 10, 1500, 0, 2000,
                            {0, 1, 2, 3}, {0, 0, 0, 0}, {0, 750}, {1, 1},
                            selects({0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15})};
    EXPECT_EQ(b.writes(), sorterWrites(0, twoByTwo));

    // 4X-1Y on a sensor of 1030: taps of 257 pixels, padded to 260 in the sixteen-select form.
    ASSERT_EQ(b.set(kSensorWidth, 1030, 0), 0);
    b.clearJournal();
    ASSERT_EQ(b.set(kTapGeometry, k4X_1Y, 0), 0);
    // 1030 / 4 leaves 257 pixels per tap, so the line is 4 x 257 = 1028. Only the sixteen-select
    // form pads the sensor width to 4 x 260 = 1040.
    const Expected fourTaps{rgb() ? 1028u : 1040u, 0, 257, 4, 1, 900, 10, 910, 1, 1028,
                            {0, 1, 2, 3}, {0, 0, 0, 0}, {0, 0}, {1, 1},
                            selects({0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15})};
    EXPECT_EQ(b.writes(), sorterWrites(0, fourTaps));
}

TEST_P(Sorter, GeometryOutsideTheTableWritesNothing) {
    ValuesBoard& b = board();
    // Each refused geometry returns -6000 before any write reaches the design.
    for (std::int32_t bad : {0, 0x1100111, 0x3100110, -1}) {
        EXPECT_EQ(b.set(kTapGeometry, bad, 0), -6000) << bad;
    }
    EXPECT_TRUE(b.writes().empty());
    // The stored geometry is unchanged from the start value after every refusal.
    EXPECT_EQ(b.getInt(kTapGeometry, 0), k1X_1Y);
}

TEST_P(Sorter, FailedWriteStopsTheSorterAndRollsTheGeometryBack) {
    // The fault must be planted in the design before reopen, so the board opened on it sees the
    // failing register.
    auto design = describedDesign(applet());
    ASSERT_TRUE(design->failWritesOf("Device1_Process1_Buffer_0_DRAM_A_0_InputFrameHeight", -55));
    ValuesBoard& b = reopen(design);
    // The design's error code is passed through unchanged, and the geometry on port 1 is restored.
    EXPECT_EQ(b.set(kTapGeometry, k2X_2Y, 1), -55);
    EXPECT_EQ(b.getInt(kTapGeometry, 1), k1X_1Y);
    const std::vector<Write> writes = b.writes();
    // InputFrameHeight is the ninth entry of sorterWrites, and the journal keeps the failed write
    // itself.
    ASSERT_EQ(writes.size(), 9u) << "the writes up to the failing one, none after";
    EXPECT_EQ(writes.back().name, "Device1_Process1_Buffer_0_DRAM_A_0_InputFrameHeight");
}

TEST_P(Sorter, GeometryReadsBackPerPort) {
    ValuesBoard& b = board();
    ASSERT_EQ(b.set(kTapGeometry, k2X_2Y, 0), 0);
    // Each port stores its own geometry, so a set on port 1 leaves port 0's value alone.
    ASSERT_EQ(b.set(kTapGeometry, k4X_1Y, 1), 0);
    EXPECT_EQ(b.getInt(kTapGeometry, 0), k2X_2Y);
    EXPECT_EQ(b.getInt(kTapGeometry, 1), k4X_1Y);
}

// Each test runs once for every applet in kAllApplets.
INSTANTIATE_TEST_SUITE_P(Applets, Sorter, kAllApplets, appletTestName);

}  // namespace sorter_values_test
}  // namespace dual_area_values
