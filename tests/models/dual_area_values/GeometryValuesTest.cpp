// Region of interest and sensor size of the dual-area ports: limits and steps, the bounds that
// the vantage point and the frame buffer set, the writes a change makes, and the read-back.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/models/dual_area_values/ValuesFixture.h"

namespace dual_area_values {
namespace {

// Ids of the region of interest, set and read as integers per port.
constexpr std::int32_t kWidth = 100, kHeight = 200, kXOffset = 300, kYOffset = 400;
// Vantage point 0 lets the window pass the sensor, 1 bounds it horizontally, 2 vertically, 3 both,
// and 4 is refused, as the tests below show.
constexpr std::int32_t kSensorWidth = 200220, kSensorHeight = 200221, kVantagePoint = 300112;
// Camera type 16 raises the bits per tap used in the frame buffer limit.
constexpr std::int32_t kTapGeometry = 300111, kCamType = 11011;

class Geometry : public ValuesTest {
protected:
    // The frame buffer's address or data width of a port, as the applet's design names it.
    std::string dramName(int port, const char* which) const {
        // Tri names its frame buffer one level shallower, without the second DRAM_A_0_.
        const char* level = applet() == DualAreaApplet::kTri ? "" : "DRAM_A_0_";
        return "Device1_Process" + std::to_string(port) + "_Buffer_0_DRAM_A_0_" + level + "Ram" + which + "Width";
    }
    // All applets but Tri refuse widths and X offsets off a multiple of 4 with -7080.
    bool hasWidthStep() const { return applet() != DualAreaApplet::kTri; }
    std::int32_t minHeight() const { return applet() == DualAreaApplet::kMosaic ? 4 : 1; }
    // Writes one region change makes: the tap sorter's, 19 in Tri and 31 otherwise, then in Mosaic
    // alone two Bayer init writes.
    std::size_t sorterWrites() const { return applet() == DualAreaApplet::kTri ? 19 : 31; }
    std::size_t bayerWrites() const { return applet() == DualAreaApplet::kMosaic ? 2 : 0; }
};

TEST_P(Geometry, WidthOnPortOneReprogramsThatPortAndWritesItsWindowLast) {
    ValuesBoard& b = board();
    // Expected order: the sorter writes, Mosaic's two Bayer writes, and last the window's own
    // XLength.
    ASSERT_EQ(b.set(kWidth, 2048, 1), 0);
    const std::vector<Write> writes = b.writes();
    ASSERT_EQ(writes.size(), sorterWrites() + bayerWrites() + 1);
    // Every write goes to DMA 1 and a process 1 name, so port 0's design is untouched.
    for (const Write& w : writes) {
        EXPECT_EQ(w.dma, 1u) << w;
        EXPECT_EQ(w.name.rfind("Device1_Process1_", 0), 0u) << w;
    }
    EXPECT_EQ(writes.front().name, "Device1_Process1_Buffer_0_TapGeometrySorter_SensorWidth");
    EXPECT_EQ(writes.back(), (Write{"Device1_Process1_Buffer_0_DRAM_A_0_XLength", 1, 2, 2048}));
    if (applet() == DualAreaApplet::kMosaic) {
        EXPECT_EQ(writes[sorterWrites()].name, "Device1_Process1_Bayer_White_BayerInit");
        EXPECT_EQ(writes[sorterWrites() + 1].name, "Device1_Process1_Bayer_Bayer_BayerInit");
    }
    EXPECT_EQ(b.getInt(kWidth, 1), 2048);
    EXPECT_EQ(b.getInt(kWidth, 0), 1024) << "port 0 keeps its own";
}

TEST_P(Geometry, WidthAndOffsetLimitsAndStep) {
    ValuesBoard& b = board();
    // Tri has no step, so width 10 is accepted there.
    const std::int32_t stepCode = hasWidthStep() ? -7080 : 0;
    struct Case {
        std::int32_t xOffset, width, code;
    } cases[] = {
        {0, 10, stepCode},   // not a multiple of 4
        {0, 7, -6000},       // below the minimum
        {0, 8, 0},
        {0, 16384, 0},       // top-left: the design's bound, not the sensor
        {0, 16388, -6000},   // the range test comes before the step
        {0, 16385, -6000},
        {4, 16380, 0},
        {4, 16384, -6000},
        {0, -4, -6000},      // compared unsigned
    };
    // Each case starts from width 1024 at its X offset; the offset goes back to 0 afterwards so
    // that the next width 1024 fits again.
    for (const Case& c : cases) {
        ASSERT_EQ(b.set(kWidth, 1024, 0), 0);
        ASSERT_EQ(b.set(kXOffset, c.xOffset, 0), 0);
        b.clearJournal();
        EXPECT_EQ(b.set(kWidth, c.width, 0), c.code) << c.xOffset << "+" << c.width;
        // A refused width leaves 1024 in place.
        EXPECT_EQ(b.getInt(kWidth, 0), c.code == 0 ? c.width : 1024);
        if (c.code != 0) {
            EXPECT_TRUE(b.writes().empty()) << "a refused value writes nothing";
        }
        ASSERT_EQ(b.set(kXOffset, 0, 0), 0);
    }
    // The X offset: its step and the room the width leaves.
    ASSERT_EQ(b.set(kWidth, 1024, 0), 0);
    // Offset 6 breaks the step of 4 where there is one.
    EXPECT_EQ(b.set(kXOffset, 6, 0), hasWidthStep() ? -7080 : 0);
    ASSERT_EQ(b.set(kXOffset, 0, 0), 0);
    // Offset plus width may reach 16384 but not pass it: 15360 + 1024 fits, 15364 + 1024 does not.
    EXPECT_EQ(b.set(kXOffset, 16384 - 1024, 0), 0);
    EXPECT_EQ(b.set(kXOffset, 16384 - 1020, 0), -6000);
    EXPECT_EQ(b.getInt(kXOffset, 0), 16384 - 1024);
}

TEST_P(Geometry, HeightAndYOffsetLimits) {
    ValuesBoard& b = board();
    // Heights run from minHeight() to 65535, and Y offset plus height may not pass 65535.
    EXPECT_EQ(b.set(kHeight, minHeight() - 1, 1), -6000);
    EXPECT_EQ(b.set(kHeight, minHeight(), 1), 0);
    EXPECT_EQ(b.set(kHeight, 65535, 1), 0);
    EXPECT_EQ(b.set(kYOffset, 1, 1), -6000) << "65535 lines leave no room";
    EXPECT_EQ(b.set(kHeight, 1000, 1), 0);
    // 64535 + 1000 reaches 65535 exactly; one more line of height is refused and both values stay.
    EXPECT_EQ(b.set(kYOffset, 64535, 1), 0);
    EXPECT_EQ(b.set(kHeight, 1001, 1), -6000);
    EXPECT_EQ(b.getInt(kHeight, 1), 1000);
    EXPECT_EQ(b.getInt(kYOffset, 1), 64535);
}

TEST_P(Geometry, VantagePointDecidesWhetherTheSensorBoundsTheWindow) {
    ValuesBoard& b = board();
    // The window ends at 16 + 1000 = 1016 on a 2000 wide sensor.
    ASSERT_EQ(b.set(kSensorWidth, 2000, 0), 0);
    ASSERT_EQ(b.set(kWidth, 1000, 0), 0);
    ASSERT_EQ(b.set(kXOffset, 16, 0), 0);
    // Top-left: the sensor width may lie below offset + width.
    EXPECT_EQ(b.set(kSensorWidth, 1000, 0), 0);
    // Right-side read-out does not fit any more: refused, the old view stays.
    b.clearJournal();
    // Views 1 and 3 test offset plus width against the sensor width, and 1016 exceeds the 1000 now
    // stored.
    EXPECT_EQ(b.set(kVantagePoint, 1, 0), -6000);
    EXPECT_EQ(b.set(kVantagePoint, 3, 0), -6000);
    EXPECT_TRUE(b.writes().empty()) << "the window test comes before the sorter";
    EXPECT_EQ(b.getInt(kVantagePoint, 0), 0);
    EXPECT_EQ(b.set(kVantagePoint, 2, 0), 0) << "only the vertical half counts for 2";
    EXPECT_EQ(b.set(kVantagePoint, 4, 0), -6000) << "not in the table";
    // Back to top-left, the sensor widened to 2000, and then view 1 is accepted with room to
    // spare.
    ASSERT_EQ(b.set(kVantagePoint, 0, 0), 0);
    ASSERT_EQ(b.set(kSensorWidth, 2000, 0), 0);
    ASSERT_EQ(b.set(kVantagePoint, 1, 0), 0);
    // Now the sensor bounds the window: neither it nor the window may cross.
    b.clearJournal();
    // 1012 lies below the window's end of 1016, and 1016 fits exactly; width 1004 or offset 20
    // would end at 1020, past the sensor.
    EXPECT_EQ(b.set(kSensorWidth, 1012, 0), -6000);
    EXPECT_TRUE(b.writes().empty());
    EXPECT_EQ(b.getInt(kSensorWidth, 0), 2000);
    EXPECT_EQ(b.set(kSensorWidth, 1016, 0), 0);
    EXPECT_EQ(b.set(kWidth, 1004, 0), -6000);
    EXPECT_EQ(b.set(kXOffset, 20, 0), hasWidthStep() ? -6000 : -6000);
    // The vertical half for the bottom views.
    ASSERT_EQ(b.set(kSensorHeight, 1024, 0), 0);
    ASSERT_EQ(b.set(kYOffset, 10, 0), 0);
    EXPECT_EQ(b.set(kVantagePoint, 3, 0), -6000) << "10 + 1024 lines below a 1024-line sensor";
    // View 1 does not test the vertical half, so 1033 passes although 10 + 1024 needs 1034; under
    // view 3 it does, and 1033 is refused again.
    EXPECT_EQ(b.set(kSensorHeight, 1033, 0), 0);
    EXPECT_EQ(b.set(kSensorHeight, 1034, 0), 0);
    EXPECT_EQ(b.set(kVantagePoint, 3, 0), 0);
    EXPECT_EQ(b.set(kSensorHeight, 1033, 0), -6000);
    EXPECT_EQ(b.getInt(kSensorHeight, 0), 1034);
}

TEST_P(Geometry, SensorSizeMinimaComeBeforeTheBufferIsRead) {
    ValuesBoard& b = board();
    // Sensor width starts at 8, sensor height at minHeight(), in every view.
    EXPECT_EQ(b.set(kSensorWidth, 7, 0), -6000);
    EXPECT_EQ(b.set(kSensorHeight, minHeight() - 1, 0), -6000);
    EXPECT_EQ(b.set(kSensorWidth, 8, 0), 0);
    EXPECT_EQ(b.set(kSensorHeight, minHeight(), 0), 0);
}

TEST_P(Geometry, FrameBufferThatCannotBeReadFailsTheSensorSizeInEveryView) {
    // The fault is set on a fresh design before reopen builds the board on it.
    auto design = describedDesign(applet());
    ASSERT_TRUE(design->failReadsOf(dramName(1, "Data"), -77));
    ValuesBoard& b = reopen(design);
    // Port 1's data width cannot be read, so both sensor sizes fail with that code even in the
    // top-left view the board starts in, where the buffer bounds nothing.
    EXPECT_EQ(b.set(kSensorWidth, 2048, 1), -77);
    EXPECT_EQ(b.set(kSensorHeight, 2048, 1), -77);
    EXPECT_EQ(b.set(kSensorWidth, 4, 1), -6000) << "the minimum is tested first";
    EXPECT_TRUE(b.writes().empty());
    // Port 1 keeps its starting 1024.
    EXPECT_EQ(b.getInt(kSensorWidth, 1), 1024);
    EXPECT_EQ(b.set(kSensorWidth, 2048, 0), 0) << "port 0 reads its own buffer";
}

TEST_P(Geometry, FrameBufferCapacityBoundsTheSensorOnlyForBottomViews) {
    auto design = describedDesign(applet());
    // 2^15 words of 16 bits: 1048576 bits with the double-word buffer, 524288 without.
    ASSERT_TRUE(design->setStatus(dramName(0, "Address"), {16, 0}));
    ASSERT_TRUE(design->setStatus(dramName(0, "Data"), {16, 0}));
    ValuesBoard& b = reopen(design);
    // Width 8 keeps the window small, so only the buffer can bound the sensor width from here.
    ASSERT_EQ(b.set(kWidth, 8, 0), 0);
    // Top-left: the buffer does not limit the sensor.
    EXPECT_EQ(b.set(kSensorWidth, 16384, 0), 0);
    ASSERT_EQ(b.set(kSensorWidth, 1024, 0), 0);
    // Switching to a bottom view does not test the stored sensor size against the buffer.
    ASSERT_EQ(b.set(kVantagePoint, 2, 0), 0);
    // Mosaic, Luma (8-bit dual tap): 1048576 / 8 / (1024 + 15) = 126, down to 124.
    // Tri (24-bit RGB): 524288 / 24 / 1039 = 21, no rounding.
    const std::int32_t limit = applet() == DualAreaApplet::kTri ? 21 : 124;
    // One above the limit is refused and the limit itself accepted.
    EXPECT_EQ(b.set(kSensorWidth, limit + 1, 0), -6000);
    EXPECT_EQ(b.set(kSensorWidth, limit, 0), 0);
    if (applet() != DualAreaApplet::kTri) {
        // More bits per tap lower the limit: 16 bits give 1048576 / 16 / 1039 = 63, down to 60.
        ASSERT_EQ(b.set(kSensorWidth, 8, 0), 0);
        // The sensor width went down to 8 first, so the stored 124 does not stand above the new
        // limit of 60 when camera type 16 is set.
        ASSERT_EQ(b.set(kCamType, 16, 0), 0);
        // 64 is one step of 4 above 60.
        EXPECT_EQ(b.set(kSensorWidth, 64, 0), -6000);
        EXPECT_EQ(b.set(kSensorWidth, 60, 0), 0);
    }
}

TEST_P(Geometry, DegenerateBufferGeometryNeitherCrashesNorWraps) {
    struct Case {
        std::uint64_t addressWidth, dataWidth;
        std::int32_t code;  // of a sensor width of 1024 seen from the bottom
    } cases[] = {{0, 128, -6000}, {25, 0, -6000}, {0, 0, -6000}, {64, 128, 0}, {200, 1, 0}, {0xFFFFFFFF, 0xFFFFFFFF, 0}};
    // A zero address or data width leaves no capacity and is refused; wide ones, up to 0xFFFFFFFF
    // each, are accepted with no wrap to a small bound.
    for (const Case& c : cases) {
        auto design = describedDesign(applet());
        ASSERT_TRUE(design->setStatus(dramName(0, "Address"), {c.addressWidth, 0}));
        ASSERT_TRUE(design->setStatus(dramName(0, "Data"), {c.dataWidth, 0}));
        ValuesBoard& b = reopen(design);
        // View 2 makes the buffer bound the sensor, so both sizes are tested against it.
        ASSERT_EQ(b.set(kVantagePoint, 2, 0), 0);
        EXPECT_EQ(b.set(kSensorWidth, 1024, 0), c.code) << c.addressWidth << " " << c.dataWidth;
        EXPECT_EQ(b.set(kSensorHeight, 1024, 0), c.code) << c.addressWidth << " " << c.dataWidth;
    }
}

TEST_P(Geometry, HeightWritesItsLengthAfterTheSortersClippedOne) {
    ValuesBoard& b = board();
    ASSERT_EQ(b.set(kTapGeometry, 0x1100210, 0), 0);  // 1X-2Y
    ASSERT_EQ(b.set(kSensorHeight, 1000, 0), 0);      // the window now reaches below the sensor
    b.clearJournal();
    // A height set writes YLength twice: first the sorter's, clipped to the 1000-line sensor, then
    // the window's own 1024 last.
    ASSERT_EQ(b.set(kHeight, 1024, 0), 0);
    std::vector<std::uint64_t> lengths;
    for (const Write& w : b.writesTo("DRAM_A_0_YLength")) lengths.push_back(w.word);
    EXPECT_EQ(lengths, (std::vector<std::uint64_t>{1000, 1024}));
    b.clearJournal();
    // A width set reprograms the sorter, which writes only its clipped 1000.
    ASSERT_EQ(b.set(kWidth, 1024, 0), 0);
    lengths.clear();
    for (const Write& w : b.writesTo("DRAM_A_0_YLength")) lengths.push_back(w.word);
    EXPECT_EQ(lengths, (std::vector<std::uint64_t>{1000})) << "other setters leave the clipped length";
    b.clearJournal();
    // The Y offset is written twice as well, 2 both times, with nothing clipped.
    ASSERT_EQ(b.set(kYOffset, 2, 0), 0);
    std::vector<std::uint64_t> offsets;
    for (const Write& w : b.writesTo("DRAM_A_0_YOffset")) offsets.push_back(w.word);
    EXPECT_EQ(offsets, (std::vector<std::uint64_t>{2, 2}));
}

TEST_P(Geometry, BayerPhaseFollowsTheRegion) {
    ValuesBoard& b = board();
    struct Case {
        std::int32_t id, value;
        std::uint64_t phase;  // start pattern 2 (red first)
    } cases[] = {{kXOffset, 4, 2}, {kYOffset, 1, 0}, {kXOffset, 0, 0}, {kYOffset, 0, 2}, {kVantagePoint, 1, 3}};
    for (const Case& c : cases) {
        b.clearJournal();
        ASSERT_EQ(b.set(c.id, c.value, 1), 0);
        const auto white = b.writesTo("Bayer_White_BayerInit");
        const auto bayer = b.writesTo("Bayer_Bayer_BayerInit");
        // In the other applets none of these region changes writes a Bayer init.
        if (applet() != DualAreaApplet::kMosaic) {
            EXPECT_TRUE(white.empty() && bayer.empty()) << "only the Bayer design has a phase";
            continue;
        }
        ASSERT_EQ(white.size(), 1u);
        ASSERT_EQ(bayer.size(), 1u);
        EXPECT_EQ(white[0], (Write{"Device1_Process1_Bayer_White_BayerInit", 1, 1, c.phase})) << c.id;
        EXPECT_EQ(bayer[0], (Write{"Device1_Process1_Bayer_Bayer_BayerInit", 1, 1, c.phase})) << c.id;
    }
}

TEST_P(Geometry, FailedWindowWriteRollsBackOnlyTheValue) {
    auto design = describedDesign(applet());
    // The last write of an X offset change fails; the sorter and Bayer writes before it are not
    // undone.
    ASSERT_TRUE(design->failWritesOf("Device1_Process0_Buffer_0_DRAM_A_0_XOffset", -41));
    ValuesBoard& b = reopen(design);
    EXPECT_EQ(b.set(kXOffset, 8, 0), -41);
    // Only the stored offset goes back to 0.
    EXPECT_EQ(b.getInt(kXOffset, 0), 0);
    const std::vector<Write> writes = b.writes();
    ASSERT_EQ(writes.size(), sorterWrites() + bayerWrites() + 1) << "what was written before stays written";
    EXPECT_EQ(writes.back().name, "Device1_Process0_Buffer_0_DRAM_A_0_XOffset") << "the refused write last";
}

TEST_P(Geometry, EveryValueReadsBackPerPort) {
    ValuesBoard& b = board();
    struct Case {
        std::int32_t id, port0, port1;
    } cases[] = {{kSensorWidth, 4000, 3000}, {kSensorHeight, 3000, 2000}, {kVantagePoint, 3, 1},
                 {kWidth, 2000, 1200},       {kHeight, 1500, 1000},      {kXOffset, 100, 400},
                 {kYOffset, 7, 9}};
    for (const Case& c : cases) {
        EXPECT_EQ(b.set(c.id, c.port0, 0), 0) << c.id;
        EXPECT_EQ(b.set(c.id, c.port1, 1), 0) << c.id;
    }
    // Reading after all sets shows that no later set on either port changed an earlier value.
    for (const Case& c : cases) {
        EXPECT_EQ(b.getInt(c.id, 0), c.port0) << c.id;
        EXPECT_EQ(b.getInt(c.id, 1), c.port1) << c.id;
    }
}

// Each test runs once per applet in kAllApplets, named by appletTestName.
INSTANTIATE_TEST_SUITE_P(Applets, Geometry, kAllApplets, appletTestName);

}  // namespace
}  // namespace dual_area_values
