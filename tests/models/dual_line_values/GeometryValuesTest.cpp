// Camera type, region of interest, tap geometry and the tap-geometry sorter of the line applets,
// the output format and the image selector, through the exports against the write journal.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/models/dual_line_values/LineValuesFixture.h"

namespace dual_line_values {
namespace geometry_values_test {

// Parameter ids handed to the board's set and getInt exports; the last argument of each call picks
// port 0 or 1.
constexpr std::int32_t kWidth = 100, kHeight = 200, kXOffset = 300, kYOffset = 400, kFormat = 700;
constexpr std::int32_t kCamType = 11011, kImgSelectPeriod = 25110, kImgSelect = 25111;
constexpr std::int32_t kSensorWidth = 200220, kTapGeometry = 300111, kVantagePoint = 300112;

// Tap-geometry codes for kTapGeometry. k1X is what a port reads back before any geometry is set,
// and after a refused or failed set.
constexpr std::int32_t k1X = 0x01100000, k2X = 0x02100000, k2X2 = 0x02200000, k3X = 0x03100000,
                       k4X = 0x04100000;

// Sits between a port's process prefix and each sorter register name, e.g. port 1 gives
// Device1_Process1_Buffer_0_TapGeometrySorter_TapWidth.
const std::string kSorter = "_Buffer_0_TapGeometrySorter_";

// Register prefix of a port: port 0 gives Device1_Process0, port 1 gives Device1_Process1.
std::string process(std::uint32_t port) { return "Device1_Process" + std::to_string(port); }

// The sixteen-select sorter's writes of one port, in design order.
std::vector<Write> sorterWrites(std::uint32_t port, std::uint64_t sensorWidth, std::uint64_t vantage,
                                std::uint64_t tapWidth, std::uint64_t tapCount, std::uint64_t dummy,
                                std::vector<std::uint64_t> order, std::vector<std::uint64_t> mirror,
                                const std::string& selects) {
    // Every expected write carries the port as its second field, so a port-1 sorter run must show
    // 1 there.
    const std::string p = process(port) + kSorter;
    // The four scalar registers always come first and in this order; the failure test counts on
    // TapCount being the fourth write.
    std::vector<Write> w{
        {p + "SensorWidth", port, 2, sensorWidth},
        {p + "TranslateVantagePoint_Value", port, 2, vantage},
        {p + "TapWidth", port, 2, tapWidth},
        {p + "TapCount", port, 2, tapCount},
    };
    // Only the sixteen-select form has a DummyTaps register. With the four selects of the RGB
    // design, the dummy argument is ignored.
    if (selects.size() == 16) w.push_back({p + "DummyTaps", port, 2, dummy});
    // Tap order and reference mirror go out as two array writes, order first, built by
    // Write::array with the fixed arguments 0x1000 and 0.
    w.push_back(Write::array(p + "TapOrder", port, 0x1000, 0, std::move(order)));
    w.push_back(Write::array(p + "ReferenceTapMirror_Field", port, 0x1000, 0, std::move(mirror)));
    // Each character of selects is one hex digit, the value of select i in order: "c840..." gives
    // Select0 12, Select1 8, Select2 4, Select3 0.
    for (std::size_t i = 0; i < selects.size(); ++i) {
        const std::uint64_t digit = std::stoull(std::string(1, selects[i]), nullptr, 16);
        w.push_back({p + "ParallelResort_Select" + std::to_string(i) + "_Select_Value", port, 2, digit});
    }
    return w;
}

class LineGeometry : public LineValuesTest {
protected:
    // The Bayer design has no sorter, so tests of sensor width and vantage point skip it.
    bool hasSorter() const { return applet() != DualLineApplet::kMosaic; }
    // Largest accepted width and sensor width per design: 49140 gray, 32768 RGB, 16384 Bayer,
    // which leaves the switch to reach the shared return.
    std::uint32_t lineLimit() const {
        switch (applet()) {
        case DualLineApplet::kLuma: return 49140;
        case DualLineApplet::kTri: return 32768;
        case DualLineApplet::kMosaic: break;
        }
        return 16384;
    }
};

TEST_P(LineGeometry, WidthAndXOffsetFollowTheLineLimitAndStep) {
    LineBoard& b = board();
    const std::int32_t limit = static_cast<std::int32_t>(lineLimit());
    // The gray and Bayer designs refuse widths and offsets off their step with -7080; the RGB
    // design takes 1002 and 6.
    const bool stepped = applet() != DualLineApplet::kTri;
    const std::int32_t minWidth = applet() == DualLineApplet::kMosaic ? 16 : 8;
    struct Case {
        std::int32_t id, value, code;
    } cases[] = {
        {kWidth, limit, 0},                     // the whole line from offset 0
        {kWidth, limit + 4, -6000},
        {kWidth, minWidth, 0},
        {kWidth, minWidth - 4, -6000},
        {kWidth, -4, -6000},                    // far above the bound as an unsigned number
        {kWidth, 1002, stepped ? -7080 : 0},
        {kWidth, 1000, 0},
        {kXOffset, 6, stepped ? -7080 : 0},
        {kXOffset, limit - 1000, 0},
        {kXOffset, limit - 996, -6000},          // offset + width beyond the line
        {kXOffset, -8, -6000},
        {kWidth, 1004, -6000},                   // the offset now leaves no room
    };
    // The values a port reports before any set. The loop updates them only on accepted cases, so
    // every step also proves that a refused set left both untouched.
    std::int32_t width = 1024, offset = 0;
    // Trace: width 1000 and then offset limit - 1000 fill the line exactly. Offset limit - 996
    // would end at limit + 4, and so would width 1004 at that offset, so both get -6000.
    for (const Case& c : cases) {
        EXPECT_EQ(b.set(c.id, c.value, 0), c.code) << c.id << " = " << c.value;
        if (c.code == 0) (c.id == kWidth ? width : offset) = c.value;
        EXPECT_EQ(b.getInt(kWidth, 0), width);
        EXPECT_EQ(b.getInt(kXOffset, 0), offset);
    }
    // Port 1 is untouched by all of it.
    EXPECT_EQ(b.getInt(kWidth, 1), 1024);
    // All sets above went to port 0, so port 1 must still report its starting width and offset.
    EXPECT_EQ(b.getInt(kXOffset, 1), 0);
}

TEST_P(LineGeometry, AcceptedWidthWritesTheSorterThenTheBufferWindowOfItsPort) {
    LineBoard& b = board();
    ASSERT_EQ(b.set(kWidth, 2048, 1), 0);
    std::vector<Write> expected;
    // With no sorter on the Bayer design, its expected list holds only the XLength write pushed
    // below. From the left, SensorWidth and TapWidth are the region's end, 0 + 2048.
    if (applet() == DualLineApplet::kLuma) {
        // 1X read from the left: the tap spans the region's end (offset 0 + 2048).
        expected = sorterWrites(1, 2048, 0, 2048, 1, 0, {0, 1, 2, 3}, {0, 0, 0, 0}, "0123456789abcdef");
    } else if (applet() == DualLineApplet::kTri) {
        expected = sorterWrites(1, 2048, 0, 2048, 1, 0, {0, 1, 2, 3}, {0, 0, 0, 0}, "0123");
    }
    // The buffer window's width follows the sorter writes of the same port.
    expected.push_back({"Device1_Process1_Buffer_0_DRAM_A_0_XLength", 1, 2, 2048});
    EXPECT_EQ(b.writes(), expected);
    b.clearJournal();
    // The offset also reruns the sorter, so only the XOffset window write is picked out; no write
    // may name port 0's process.
    ASSERT_EQ(b.set(kXOffset, 64, 1), 0);
    const auto windows = b.writesTo("DRAM_A_0_XOffset");
    EXPECT_EQ(windows, (std::vector<Write>{{"Device1_Process1_Buffer_0_DRAM_A_0_XOffset", 1, 2, 64}}));
    EXPECT_TRUE(b.writesTo("Process0").empty());
}

TEST_P(LineGeometry, TopRightBindsTheRegionToTheSensorWidth) {
    if (!hasSorter()) GTEST_SKIP() << "no sensor width or vantage point";
    LineBoard& b = board();
    // Sensor 1024, region 0 + 1024: read from the right it just fits.
    ASSERT_EQ(b.set(kVantagePoint, 1, 0), 0);
    // Read from the right, the region must stay inside the 1024-wide sensor: 0 + 1028 > 1024.
    EXPECT_EQ(b.set(kWidth, 1028, 0), -6000);
    // A narrower sensor is refused too, and the stored sensor width stays 1024.
    EXPECT_EQ(b.set(kSensorWidth, 1000, 0), -6000) << "the region leaves the sensor";
    EXPECT_EQ(b.getInt(kSensorWidth, 0), 1024);
    // Read from the left the sensor does not bound the region.
    ASSERT_EQ(b.set(kVantagePoint, 0, 0), 0);
    // Read from the left, the sensor may be narrower than the region (1000 < 1024), and the region
    // may then grow past it.
    EXPECT_EQ(b.set(kSensorWidth, 1000, 0), 0);
    EXPECT_EQ(b.set(kWidth, 2048, 0), 0);
    // Switching to the right edge now fails and keeps the old vantage point.
    EXPECT_EQ(b.set(kVantagePoint, 1, 0), -6000);
    EXPECT_EQ(b.getInt(kVantagePoint, 0), 0);
    EXPECT_EQ(b.set(kVantagePoint, 2, 0), -6000) << "a line has two vantage points";
    // The sensor width is accepted only up to lineLimit(); 7 is refused.
    EXPECT_EQ(b.set(kSensorWidth, 7, 0), -6000);
    EXPECT_EQ(b.set(kSensorWidth, static_cast<std::int32_t>(lineLimit()) + 1, 0), -6000);
    EXPECT_EQ(b.set(kSensorWidth, static_cast<std::int32_t>(lineLimit()), 0), 0);
}

TEST_P(LineGeometry, HeightAndYOffsetRangesAndTheGating) {
    LineBoard& b = board();
    const bool pairs = applet() == DualLineApplet::kMosaic;
    // Bayer heights run in line pairs up to 65535, so its largest accepted value is the even
    // 65534. The other designs take up to 0xFFFFFF.
    const std::int32_t maximum = pairs ? 65535 : 0xFFFFFF;
    struct Case {
        std::int32_t id, value, code;
    } cases[] = {
        {kHeight, 0, -6000},
        {kHeight, pairs ? maximum - 1 : maximum, 0},
        {kHeight, maximum + 1, -6000},
        {kHeight, 3, pairs ? -6000 : 0},
        {kHeight, 101, pairs ? -7080 : 0},
        {kYOffset, pairs ? maximum - 1 : maximum, 0},   // their sum is not limited
        {kYOffset, maximum + 1, -6000},
        {kYOffset, 7, pairs ? -7080 : 0},
        {kYOffset, -2, -6000},
    };
    for (const Case& c : cases) {
        const std::int32_t before = b.getInt(c.id, 0);
        EXPECT_EQ(b.set(c.id, c.value, 0), c.code) << c.id << " = " << c.value;
        // An accepted value is stored as given; a refused one leaves the value read before the
        // set.
        EXPECT_EQ(b.getInt(c.id, 0), c.code == 0 ? c.value : before);
    }
    // A height writes the buffer's line count and places the image through the gating: free
    // running, Y offset and then the length (halved in line pairs on the Bayer design).
    ASSERT_EQ(b.set(kYOffset, 10, 1), 0);
    b.clearJournal();
    ASSERT_EQ(b.set(kHeight, 500, 1), 0);
    EXPECT_EQ(b.writesTo("DRAM_A_0_YLength"),
              (std::vector<Write>{{"Device1_Process1_Buffer_0_DRAM_A_0_YLength", 1, 2, 500}}));
    const auto length = b.writesTo("Trigger_Trigger_YLength");
    ASSERT_FALSE(length.empty());
    // Only the last write of each gating register is compared. On the Bayer design both are
    // halved: 500 lines give 250 and offset 10 gives 5.
    EXPECT_EQ(length.back(), (Write{"Device1_Process1_Trigger_Trigger_YLength", 1, 2, pairs ? 250u : 500u}));
    const auto offset = b.writesTo("Trigger_Trigger_YOffset");
    ASSERT_FALSE(offset.empty());
    EXPECT_EQ(offset.back(), (Write{"Device1_Process1_Trigger_Trigger_YOffset", 1, 2, pairs ? 5u : 10u}));
}

TEST_P(LineGeometry, AFailedWindowWriteKeepsTheStoredWidth) {
    LineBoard& b = board();
    // The injected failure's code, -2099, comes back from set unchanged, and the width stays at
    // its starting 1024.
    b.design()->failWritesOf("Device1_Process0_Buffer_0_DRAM_A_0_XLength", -2099);
    EXPECT_EQ(b.set(kWidth, 512, 0), -2099);
    EXPECT_EQ(b.getInt(kWidth, 0), 1024);
    b.design()->clearFaults();
    // Once the faults are cleared, the same value goes through and is stored.
    EXPECT_EQ(b.set(kWidth, 512, 0), 0);
    EXPECT_EQ(b.getInt(kWidth, 0), 512);
}

INSTANTIATE_TEST_SUITE_P(Applets, LineGeometry, kAllLineApplets, lineAppletTestName);

// ---- The sorter ----------------------------------------------------------------------------------

class LineSorter : public LineValuesTest {
protected:
    // The RGB design has the four-select sorter, so its select string is four digits long and it
    // writes no DummyTaps.
    bool rgb() const { return applet() == DualLineApplet::kTri; }
};

TEST_P(LineSorter, TwoZonesFromTheLeftSpreadTheSensorOverTwoTaps) {
    LineBoard& b = board();
    ASSERT_EQ(b.set(kTapGeometry, k2X, 0), 0);
    b.clearJournal();
    ASSERT_EQ(b.set(kSensorWidth, 1002, 0), 0);
    if (rgb()) {
        // Two zones split the 1002-wide sensor into taps of 501. The gray design writes
        // SensorWidth as 1008 and interleaves even and odd selects; the RGB design writes 1002.
        EXPECT_EQ(b.writes(), sorterWrites(0, 1002, 0, 501, 2, 0, {0, 1, 2, 3}, {0, 0, 0, 0}, "0123"));
    } else {
        EXPECT_EQ(b.writes(), sorterWrites(0, 1008, 0, 501, 2, 0, {0, 1, 2, 3}, {0, 0, 0, 0}, "024613578ace9bdf"));
    }
}

TEST_P(LineSorter, ThreeZonesFromTheRightUseADummyTap) {
    LineBoard& b = board();
    ASSERT_EQ(b.set(kSensorWidth, 3000, 1), 0);
    ASSERT_EQ(b.set(kVantagePoint, 1, 1), 0);
    b.clearJournal();
    if (rgb()) {
        // The refusal writes nothing, and the port keeps k1X.
        EXPECT_EQ(b.set(kTapGeometry, k3X, 1), -6000) << "the RGB design has no three-tap geometry";
        EXPECT_TRUE(b.writes().empty());
        EXPECT_EQ(b.getInt(kTapGeometry, 1), k1X);
        return;
    }
    ASSERT_EQ(b.set(kTapGeometry, k3X, 1), 0);
    // Three zones of the 3000-wide sensor give taps of 1000. A fourth, dummy tap makes TapCount 4
    // and SensorWidth 4 × 1000 = 4000. The three real taps run reversed and mirrored, with the
    // dummy last.
    EXPECT_EQ(b.writes(), sorterWrites(1, 4000, 1, 1000, 4, 1, {2, 1, 0, 3}, {1, 1, 1, 0}, "c840d951ea62fb73"));
}

TEST_P(LineSorter, OneZoneFromTheLeftSpansOnlyToTheRegionsEnd) {
    LineBoard& b = board();
    ASSERT_EQ(b.set(kSensorWidth, 4096, 0), 0);
    ASSERT_EQ(b.set(kWidth, 1000, 0), 0);
    b.clearJournal();
    // From the left one zone spans only to the region's end, 100 + 1000 = 1100, not the 4096-wide
    // sensor. The window offset write follows the sorter.
    ASSERT_EQ(b.set(kXOffset, 100, 0), 0);
    std::vector<Write> expected =
        rgb() ? sorterWrites(0, 1100, 0, 1100, 1, 0, {0, 1, 2, 3}, {0, 0, 0, 0}, "0123")
              : sorterWrites(0, 1100, 0, 1100, 1, 0, {0, 1, 2, 3}, {0, 0, 0, 0}, "0123456789abcdef");
    expected.push_back({"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", 0, 2, 100});
    EXPECT_EQ(b.writes(), expected);
    // From the right the one zone spans the whole sensor, and the selects run backwards.
    b.clearJournal();
    ASSERT_EQ(b.set(kVantagePoint, 1, 0), 0);
    // From the right the tap mirror is set, and the gray selects reverse inside each group of
    // four.
    EXPECT_EQ(b.writes(), rgb() ? sorterWrites(0, 4096, 1, 4096, 1, 0, {0, 1, 2, 3}, {1, 0, 0, 0}, "0123")
                                : sorterWrites(0, 4096, 1, 4096, 1, 0, {0, 1, 2, 3}, {1, 0, 0, 0},
                                               "32107654ba98fedc"));
}

TEST_P(LineSorter, FourZonesFromTheRightReverseTheTapsAndMirrorEach) {
    LineBoard& b = board();
    ASSERT_EQ(b.set(kSensorWidth, 4096, 0), 0);
    ASSERT_EQ(b.set(kVantagePoint, 1, 0), 0);
    b.clearJournal();
    ASSERT_EQ(b.set(kTapGeometry, k4X, 0), 0);
    // 4096 / 4 = 1024 per tap; from the right the tap order is reversed and every tap mirrored.
    EXPECT_EQ(b.writes(), rgb() ? sorterWrites(0, 4096, 1, 1024, 4, 0, {3, 2, 1, 0}, {1, 1, 1, 1}, "0123")
                                : sorterWrites(0, 4096, 1, 1024, 4, 0, {3, 2, 1, 0}, {1, 1, 1, 1},
                                               "c840d951ea62fb73"));
}

TEST_P(LineSorter, PairedTapsSwapTheMiddleSelectsOnTheRgbDesign) {
    LineBoard& b = board();
    ASSERT_EQ(b.set(kSensorWidth, 2000, 0), 0);
    b.clearJournal();
    ASSERT_EQ(b.set(kTapGeometry, k2X2, 0), 0);
    // The paired geometry gives two taps of 1000. The RGB selects swap the middle two; the gray
    // selects swap 2-3 with 4-5 and a-b with c-d.
    EXPECT_EQ(b.writes(), rgb() ? sorterWrites(0, 2000, 0, 1000, 2, 0, {0, 1, 2, 3}, {0, 0, 0, 0}, "0213")
                                : sorterWrites(0, 2000, 0, 1000, 2, 0, {0, 1, 2, 3}, {0, 0, 0, 0},
                                               "0145236789cdabef"));
}

TEST_P(LineSorter, UnknownGeometryWritesNothing) {
    LineBoard& b = board();
    // Zero, neighbours of known codes and a negative code are all refused with -6000.
    for (std::int32_t code : {0, 0x01100001, 0x05100000, -1}) {
        EXPECT_EQ(b.set(kTapGeometry, code, 0), -6000) << code;
    }
    EXPECT_TRUE(b.writes().empty());
    EXPECT_EQ(b.getInt(kTapGeometry, 0), k1X);
}

TEST_P(LineSorter, AFailedSorterWriteKeepsTheStoredGeometryAndSkipsTheRest) {
    LineBoard& b = board();
    // The failure hits the fourth sorter write, so the geometry is never stored.
    b.design()->failWritesOf("Device1_Process0_Buffer_0_TapGeometrySorter_TapCount", -2099);
    EXPECT_EQ(b.set(kTapGeometry, k2X, 0), -2099);
    EXPECT_EQ(b.getInt(kTapGeometry, 0), k1X);
    // The writes before the failed one stay; nothing after it is tried.
    const auto writes = b.writes();
    // The journal holds the three writes before the failed one plus the failed TapCount write
    // itself.
    ASSERT_EQ(writes.size(), 4u);
    EXPECT_EQ(writes[2].name, "Device1_Process0_Buffer_0_TapGeometrySorter_TapWidth");
    EXPECT_EQ(writes[3].name, "Device1_Process0_Buffer_0_TapGeometrySorter_TapCount");
}

// The Bayer design has no sorter.
INSTANTIATE_TEST_SUITE_P(Applets, LineSorter, ::testing::Values(DualLineApplet::kLuma, DualLineApplet::kTri),
                         lineAppletTestName);

}  // namespace geometry_values_test
}  // namespace dual_line_values
