// The region of interest and sensor size of an area camera port (forms/AreaRegionForm.h) through
// the exports of the built libraries: limits and steps, the bounds that the vantage point and the
// frame buffer set, the writes a change makes (the port's tap-geometry sorter, its Bayer phase,
// its DRAM window), the read-back, and the limits the region's updaters give the tree.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/models/support/Board.h"
#include <limits>
#include <memory>
#include "sim/design/DesignImage.h"

namespace area_geometry_test {

using members::MemberRef;
using members::Write;
using DualAreaProfile = orvo::models::dual_area::Profile;
using ValuesBoard = members::Board;
using orvo::models::dual_area::DualAreaApplet;

constexpr std::int32_t kWidth = 100, kHeight = 200, kXOffset = 300, kYOffset = 400;
constexpr std::int32_t kSensorWidth = 200220, kSensorHeight = 200221, kVantagePoint = 300112;
constexpr std::int32_t kTapGeometry = 300111, kCamType = 11011;

// What a dual-area member's record says it has.
const DualAreaProfile& profileOf(MemberRef m) { return orvo::models::dual_area::profileOf(m.as<DualAreaApplet>()); }
bool bayer(MemberRef m) { return profileOf(m).colour == orvo::models::area::Colour::Bayer; }
bool rgb(MemberRef m) { return profileOf(m).colour == orvo::models::area::Colour::Rgb; }

class Geometry : public members::EachMemberTest {
protected:
    // The frame buffer's address or data width of a port, as the applet's design names it (one
    // level higher in a buffer of one word per step).
    std::string dramName(int port, const char* which) const {
        const char* level = profileOf(applet()).bufferWords == 1 ? "" : "DRAM_A_0_";
        return "Device1_Process" + std::to_string(port) + "_Buffer_0_DRAM_A_0_" + level + "Ram" + which + "Width";
    }
    bool hasWidthStep() const { return profileOf(applet()).frame.xStep != 1; }
    std::int32_t minHeight() const { return bayer(applet()) ? 4 : 1; }
    std::size_t sorterWrites() const {
        return profileOf(applet()).sorter == orvo::calc::SorterForm::FourSelectsRgb ? 19 : 31;
    }
    std::size_t bayerWrites() const { return bayer(applet()) ? 2 : 0; }
};

std::vector<MemberRef> membersOfGeometry() { return members::groupMemberList({members::Group::DualArea}); }

TEST_F(Geometry, WidthOnPortOneReprogramsThatPortAndWritesItsWindowLast) {
    forEachMember(membersOfGeometry(), [&] {
        ValuesBoard& b = board();
        ASSERT_EQ(b.set(kWidth, 2048, 1), 0);
        const std::vector<Write> writes = b.writes();
        ASSERT_EQ(writes.size(), sorterWrites() + bayerWrites() + 1);
        for (const Write& w : writes) {
            EXPECT_EQ(w.dma, 1u) << w;
            EXPECT_EQ(w.name.rfind("Device1_Process1_", 0), 0u) << w;
        }
        EXPECT_EQ(writes.front().name, "Device1_Process1_Buffer_0_TapGeometrySorter_SensorWidth");
        EXPECT_EQ(writes.back(), (Write{"Device1_Process1_Buffer_0_DRAM_A_0_XLength", 1, 2, 2048}));
        if (bayer(applet())) {
            EXPECT_EQ(writes[sorterWrites()].name, "Device1_Process1_Bayer_White_BayerInit");
            EXPECT_EQ(writes[sorterWrites() + 1].name, "Device1_Process1_Bayer_Bayer_BayerInit");
        }
        EXPECT_EQ(b.getInt(kWidth, 1), 2048);
        EXPECT_EQ(b.getInt(kWidth, 0), 1024) << "port 0 keeps its own";
    });
}

TEST_F(Geometry, WidthAndOffsetLimitsAndStep) {
    forEachMember(membersOfGeometry(), [&] {
        ValuesBoard& b = board();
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
        for (const Case& c : cases) {
            ASSERT_EQ(b.set(kWidth, 1024, 0), 0);
            ASSERT_EQ(b.set(kXOffset, c.xOffset, 0), 0);
            b.clearJournal();
            EXPECT_EQ(b.set(kWidth, c.width, 0), c.code) << c.xOffset << "+" << c.width;
            EXPECT_EQ(b.getInt(kWidth, 0), c.code == 0 ? c.width : 1024);
            if (c.code != 0) {
                EXPECT_TRUE(b.writes().empty()) << "a refused value writes nothing";
            }
            ASSERT_EQ(b.set(kXOffset, 0, 0), 0);
        }
        // The X offset: its step and the room the width leaves.
        ASSERT_EQ(b.set(kWidth, 1024, 0), 0);
        EXPECT_EQ(b.set(kXOffset, 6, 0), hasWidthStep() ? -7080 : 0);
        ASSERT_EQ(b.set(kXOffset, 0, 0), 0);
        EXPECT_EQ(b.set(kXOffset, 16384 - 1024, 0), 0);
        EXPECT_EQ(b.set(kXOffset, 16384 - 1020, 0), -6000);
        EXPECT_EQ(b.getInt(kXOffset, 0), 16384 - 1024);
    });
}

TEST_F(Geometry, HeightAndYOffsetLimits) {
    forEachMember(membersOfGeometry(), [&] {
        ValuesBoard& b = board();
        EXPECT_EQ(b.set(kHeight, minHeight() - 1, 1), -6000);
        EXPECT_EQ(b.set(kHeight, minHeight(), 1), 0);
        EXPECT_EQ(b.set(kHeight, 65535, 1), 0);
        EXPECT_EQ(b.set(kYOffset, 1, 1), -6000) << "65535 lines leave no room";
        EXPECT_EQ(b.set(kHeight, 1000, 1), 0);
        EXPECT_EQ(b.set(kYOffset, 64535, 1), 0);
        EXPECT_EQ(b.set(kHeight, 1001, 1), -6000);
        EXPECT_EQ(b.getInt(kHeight, 1), 1000);
        EXPECT_EQ(b.getInt(kYOffset, 1), 64535);
    });
}

TEST_F(Geometry, VantagePointDecidesWhetherTheSensorBoundsTheWindow) {
    forEachMember(membersOfGeometry(), [&] {
        ValuesBoard& b = board();
        ASSERT_EQ(b.set(kSensorWidth, 2000, 0), 0);
        ASSERT_EQ(b.set(kWidth, 1000, 0), 0);
        ASSERT_EQ(b.set(kXOffset, 16, 0), 0);
        // Top-left: the sensor width may lie below offset + width.
        EXPECT_EQ(b.set(kSensorWidth, 1000, 0), 0);
        // Right-side read-out does not fit any more: refused, the old view stays.
        b.clearJournal();
        EXPECT_EQ(b.set(kVantagePoint, 1, 0), -6000);
        EXPECT_EQ(b.set(kVantagePoint, 3, 0), -6000);
        EXPECT_TRUE(b.writes().empty()) << "the window test comes before the sorter";
        EXPECT_EQ(b.getInt(kVantagePoint, 0), 0);
        EXPECT_EQ(b.set(kVantagePoint, 2, 0), 0) << "only the vertical half counts for 2";
        EXPECT_EQ(b.set(kVantagePoint, 4, 0), -6000) << "not in the table";
        ASSERT_EQ(b.set(kVantagePoint, 0, 0), 0);
        ASSERT_EQ(b.set(kSensorWidth, 2000, 0), 0);
        ASSERT_EQ(b.set(kVantagePoint, 1, 0), 0);
        // Now the sensor bounds the window: neither it nor the window may cross.
        b.clearJournal();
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
        EXPECT_EQ(b.set(kSensorHeight, 1033, 0), 0);
        EXPECT_EQ(b.set(kSensorHeight, 1034, 0), 0);
        EXPECT_EQ(b.set(kVantagePoint, 3, 0), 0);
        EXPECT_EQ(b.set(kSensorHeight, 1033, 0), -6000);
        EXPECT_EQ(b.getInt(kSensorHeight, 0), 1034);
    });
}

TEST_F(Geometry, SensorSizeMinimaComeBeforeTheBufferIsRead) {
    forEachMember(membersOfGeometry(), [&] {
        ValuesBoard& b = board();
        EXPECT_EQ(b.set(kSensorWidth, 7, 0), -6000);
        EXPECT_EQ(b.set(kSensorHeight, minHeight() - 1, 0), -6000);
        EXPECT_EQ(b.set(kSensorWidth, 8, 0), 0);
        EXPECT_EQ(b.set(kSensorHeight, minHeight(), 0), 0);
    });
}

TEST_F(Geometry, FrameBufferThatCannotBeReadFailsTheSensorSizeInEveryView) {
    forEachMember(membersOfGeometry(), [&] {
        auto design = members::describedDesign(applet());
        ASSERT_TRUE(design->failReadsOf(dramName(1, "Data"), -77));
        ValuesBoard& b = reopen(design);
        EXPECT_EQ(b.set(kSensorWidth, 2048, 1), -77);
        EXPECT_EQ(b.set(kSensorHeight, 2048, 1), -77);
        EXPECT_EQ(b.set(kSensorWidth, 4, 1), -6000) << "the minimum is tested first";
        EXPECT_TRUE(b.writes().empty());
        EXPECT_EQ(b.getInt(kSensorWidth, 1), 1024);
        EXPECT_EQ(b.set(kSensorWidth, 2048, 0), 0) << "port 0 reads its own buffer";
    });
}

TEST_F(Geometry, FrameBufferCapacityBoundsTheSensorOnlyForBottomViews) {
    forEachMember(membersOfGeometry(), [&] {
        auto design = members::describedDesign(applet());
        // 2^15 words of 16 bits: 1048576 bits with the double-word buffer, 524288 without.
        ASSERT_TRUE(design->setStatus(dramName(0, "Address"), {16, 0}));
        ASSERT_TRUE(design->setStatus(dramName(0, "Data"), {16, 0}));
        ValuesBoard& b = reopen(design);
        ASSERT_EQ(b.set(kWidth, 8, 0), 0);
        // Top-left: the buffer does not limit the sensor.
        EXPECT_EQ(b.set(kSensorWidth, 16384, 0), 0);
        ASSERT_EQ(b.set(kSensorWidth, 1024, 0), 0);
        // A bottom view keeps the whole sensor in the buffer: one the stored 1024 x 1024 sensor
        // does not fit is refused, and the view stays.
        b.clearJournal();
        EXPECT_EQ(b.set(kVantagePoint, 2, 0), -6000);
        EXPECT_EQ(b.getInt(kVantagePoint, 0), 0);
        EXPECT_TRUE(b.writes().empty());
        if (rgb(applet())) {
            // 24-bit RGB: 524288 / 24 = 21845 pixels; 8 x 256 fits (21845 / (8 + 15) = 949 lines).
            ASSERT_EQ(b.set(kSensorWidth, 8, 0), 0);
            ASSERT_EQ(b.set(kHeight, 256, 0), 0);
            ASSERT_EQ(b.set(kSensorHeight, 256, 0), 0);
            ASSERT_EQ(b.set(kVantagePoint, 2, 0), 0);
            // Alone the width could reach 21845 / 271 = 80, but 256 lines of 71 pixels and more
            // no longer fit: 21845 / (71 + 15) = 254.
            EXPECT_EQ(b.set(kSensorWidth, 71, 0), -6000);
            EXPECT_EQ(b.set(kSensorWidth, 70, 0), 0);
            return;
        }
        // Mosaic, Luma (8-bit dual tap): 131072 pixels. 8 x 1024 fits.
        ASSERT_EQ(b.set(kSensorWidth, 8, 0), 0);
        ASSERT_EQ(b.set(kVantagePoint, 2, 0), 0);
        // Alone the width could reach 131072 / (1024 + 15) = 126, down to 124; but beside 1024
        // lines a line of 116 pixels leaves room for 131072 / (116 + 15) = 1000 lines only: the
        // widest sensor that keeps both is 113, down to 112.
        EXPECT_EQ(b.set(kSensorWidth, 124, 0), -6000);
        EXPECT_EQ(b.set(kSensorWidth, 116, 0), -6000);
        EXPECT_EQ(b.set(kSensorWidth, 112, 0), 0);
        // More bits per tap lower the limits: a 16-bit camera no longer fits the stored sensor
        // and is refused; a narrower sensor takes it (65536 pixels: 1024 lines of at most 49).
        EXPECT_EQ(b.set(kCamType, 16, 0), -6000);
        EXPECT_EQ(b.getInt(kCamType, 0), 108);
        ASSERT_EQ(b.set(kSensorWidth, 48, 0), 0);
        ASSERT_EQ(b.set(kCamType, 16, 0), 0);
        EXPECT_EQ(b.set(kSensorWidth, 52, 0), -6000);
        EXPECT_EQ(b.set(kSensorHeight, 1041, 0), -6000) << "65536 / (48 + 15) = 1040 lines";
        EXPECT_EQ(b.set(kSensorHeight, 1040, 0), 0);
    });
}

TEST_F(Geometry, DegenerateBufferGeometryNeitherCrashesNorWraps) {
    forEachMember(membersOfGeometry(), [&] {
        struct Case {
            std::uint64_t addressWidth, dataWidth;
            std::int32_t code;  // of a sensor of 1024 x 1024 seen from the bottom
        } cases[] = {{0, 128, -6000}, {25, 0, -6000}, {0, 0, -6000}, {64, 128, 0}, {200, 1, 0}, {0xFFFFFFFF, 0xFFFFFFFF, 0}};
        for (const Case& c : cases) {
            auto design = members::describedDesign(applet());
            ASSERT_TRUE(design->setStatus(dramName(0, "Address"), {c.addressWidth, 0}));
            ASSERT_TRUE(design->setStatus(dramName(0, "Data"), {c.dataWidth, 0}));
            ValuesBoard& b = reopen(design);
            EXPECT_EQ(b.set(kVantagePoint, 2, 0), c.code) << c.addressWidth << " " << c.dataWidth;
            if (c.code != 0) continue;
            EXPECT_EQ(b.set(kSensorWidth, 1024, 0), 0) << c.addressWidth << " " << c.dataWidth;
            EXPECT_EQ(b.set(kSensorHeight, 1024, 0), 0) << c.addressWidth << " " << c.dataWidth;
        }
    });
}

TEST_F(Geometry, HeightWritesItsLengthAfterTheSortersClippedOne) {
    forEachMember(membersOfGeometry(), [&] {
        ValuesBoard& b = board();
        ASSERT_EQ(b.set(kTapGeometry, 0x1100210, 0), 0);  // 1X-2Y
        ASSERT_EQ(b.set(kSensorHeight, 1000, 0), 0);      // the window now reaches below the sensor
        b.clearJournal();
        ASSERT_EQ(b.set(kHeight, 1024, 0), 0);
        std::vector<std::uint64_t> lengths;
        for (const Write& w : b.writesTo("DRAM_A_0_YLength")) lengths.push_back(w.word);
        EXPECT_EQ(lengths, (std::vector<std::uint64_t>{1000, 1024}));
        b.clearJournal();
        ASSERT_EQ(b.set(kWidth, 1024, 0), 0);
        lengths.clear();
        for (const Write& w : b.writesTo("DRAM_A_0_YLength")) lengths.push_back(w.word);
        EXPECT_EQ(lengths, (std::vector<std::uint64_t>{1000})) << "other setters leave the clipped length";
        b.clearJournal();
        ASSERT_EQ(b.set(kYOffset, 2, 0), 0);
        std::vector<std::uint64_t> offsets;
        for (const Write& w : b.writesTo("DRAM_A_0_YOffset")) offsets.push_back(w.word);
        EXPECT_EQ(offsets, (std::vector<std::uint64_t>{2, 2}));
    });
}

TEST_F(Geometry, BayerPhaseFollowsTheRegion) {
    forEachMember(membersOfGeometry(), [&] {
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
            if (!area_geometry_test::bayer(applet())) {
                EXPECT_TRUE(white.empty() && bayer.empty()) << "only the Bayer design has a phase";
                continue;
            }
            ASSERT_EQ(white.size(), 1u);
            ASSERT_EQ(bayer.size(), 1u);
            EXPECT_EQ(white[0], (Write{"Device1_Process1_Bayer_White_BayerInit", 1, 1, c.phase})) << c.id;
            EXPECT_EQ(bayer[0], (Write{"Device1_Process1_Bayer_Bayer_BayerInit", 1, 1, c.phase})) << c.id;
        }
    });
}

TEST_F(Geometry, FailedWindowWriteRollsBackOnlyTheValue) {
    forEachMember(membersOfGeometry(), [&] {
        auto design = members::describedDesign(applet());
        ASSERT_TRUE(design->failWritesOf("Device1_Process0_Buffer_0_DRAM_A_0_XOffset", -41));
        ValuesBoard& b = reopen(design);
        EXPECT_EQ(b.set(kXOffset, 8, 0), -41);
        EXPECT_EQ(b.getInt(kXOffset, 0), 0);
        const std::vector<Write> writes = b.writes();
        ASSERT_EQ(writes.size(), sorterWrites() + bayerWrites() + 1) << "what was written before stays written";
        EXPECT_EQ(writes.back().name, "Device1_Process0_Buffer_0_DRAM_A_0_XOffset") << "the refused write last";
    });
}

TEST_F(Geometry, EveryValueReadsBackPerPort) {
    forEachMember(membersOfGeometry(), [&] {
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
        for (const Case& c : cases) {
            EXPECT_EQ(b.getInt(c.id, 0), c.port0) << c.id;
            EXPECT_EQ(b.getInt(c.id, 1), c.port1) << c.id;
        }
    });
}

}  // namespace area_geometry_test

namespace area_sorter_test {

using members::MemberRef;
using members::Write;
using ValuesBoard = members::Board;
using orvo::models::dual_area::DualAreaApplet;

constexpr std::int32_t kWidth = 100, kHeight = 200, kXOffset = 300, kYOffset = 400;
constexpr std::int32_t kSensorWidth = 200220, kSensorHeight = 200221, kVantagePoint = 300112;
constexpr std::int32_t kTapGeometry = 300111;

constexpr std::int32_t k1X_1Y = 0x1100110, k2X_2Y = 0x2100210, k4X_1Y = 0x4100110;

class Sorter : public members::EachMemberTest {
protected:
    bool rgb() const {
        return orvo::models::dual_area::profileOf(applet().as<DualAreaApplet>()).colour == orvo::models::area::Colour::Rgb;
    }

    // Sensor 2000 x 1500, window 1000 x 900 at (16, 10), on `port`.
    void setWorkedExample(std::uint32_t port) {
        ValuesBoard& b = board();
        ASSERT_EQ(b.set(kSensorWidth, 2000, port), 0);
        ASSERT_EQ(b.set(kSensorHeight, 1500, port), 0);
        ASSERT_EQ(b.set(kWidth, 1000, port), 0);
        ASSERT_EQ(b.set(kXOffset, 16, port), 0);
        ASSERT_EQ(b.set(kHeight, 900, port), 0);
        ASSERT_EQ(b.set(kYOffset, 10, port), 0);
    }

    struct Expected {
        std::uint64_t sensorWidth, translate, tapWidth, tapCount, zones, yLength, yOffset, frameHeight,
            finalMode, lineLength;
        std::vector<std::uint64_t> order, mirror, start, step, selects;
    };

    // The writes of one sorter run on `port` in design order.
    std::vector<Write> sorterWrites(std::uint32_t port, const Expected& e) const {
        const std::string p = "Device1_Process" + std::to_string(port) + "_Buffer_0_";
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
        for (std::size_t i = 0; i < e.selects.size(); ++i) {
            w.push_back({p + "TapGeometrySorter_ParallelResort_Select" + std::to_string(i) + "_Select_Value", port,
                         2, e.selects[i]});
        }
        return w;
    }

    std::vector<std::uint64_t> selects(std::vector<std::uint64_t> sixteen) const {
        if (rgb()) return {0, 1, 2, 3};
        return sixteen;
    }
};

// A step of -1 as the journal holds the entry of a signed record.
const std::uint64_t kMinusOne = static_cast<std::uint64_t>(std::int64_t{-1});

std::vector<MemberRef> membersOfSorter() { return members::groupMemberList({members::Group::DualArea}); }

TEST_F(Sorter, WorkedExampleTopLeftAllWritesInOrder) {
    forEachMember(membersOfSorter(), [&] {
        setWorkedExample(0);
        ValuesBoard& b = board();
        b.clearJournal();
        ASSERT_EQ(b.set(kTapGeometry, k1X_1Y, 0), 0);
        const Expected e{1016, 0, 1016, 1, 1, 900, 10, 910, 1, 1016,
                         {0, 1, 2, 3}, {0, 0, 0, 0}, {0, 0}, {1, 1},
                         selects({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})};
        const std::vector<Write> writes = b.writes();
        EXPECT_EQ(writes.size(), rgb() ? 19u : 31u);
        EXPECT_EQ(writes, sorterWrites(0, e));
    });
}

TEST_F(Sorter, VantagePointsChangeWidthMirrorStartsAndSelects) {
    forEachMember(membersOfSorter(), [&] {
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
            ASSERT_EQ(b.set(kVantagePoint, c.vantagePoint, 1), 0);
            b.clearJournal();
            ASSERT_EQ(b.set(kTapGeometry, k1X_1Y, 1), 0);
            EXPECT_EQ(b.writes(), sorterWrites(1, c.e)) << "vantage point " << c.vantagePoint;
        }
    });
}

TEST_F(Sorter, TwoZonesAndFourTaps) {
    forEachMember(membersOfSorter(), [&] {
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
        const Expected fourTaps{rgb() ? 1028u : 1040u, 0, 257, 4, 1, 900, 10, 910, 1, 1028,
                                {0, 1, 2, 3}, {0, 0, 0, 0}, {0, 0}, {1, 1},
                                selects({0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15})};
        EXPECT_EQ(b.writes(), sorterWrites(0, fourTaps));
    });
}

TEST_F(Sorter, GeometryOutsideTheTableWritesNothing) {
    forEachMember(membersOfSorter(), [&] {
        ValuesBoard& b = board();
        for (std::int32_t bad : {0, 0x1100111, 0x3100110, -1}) {
            EXPECT_EQ(b.set(kTapGeometry, bad, 0), -6000) << bad;
        }
        EXPECT_TRUE(b.writes().empty());
        EXPECT_EQ(b.getInt(kTapGeometry, 0), k1X_1Y);
    });
}

TEST_F(Sorter, FailedWriteStopsTheSorterAndRollsTheGeometryBack) {
    forEachMember(membersOfSorter(), [&] {
        auto design = members::describedDesign(applet());
        ASSERT_TRUE(design->failWritesOf("Device1_Process1_Buffer_0_DRAM_A_0_InputFrameHeight", -55));
        ValuesBoard& b = reopen(design);
        EXPECT_EQ(b.set(kTapGeometry, k2X_2Y, 1), -55);
        EXPECT_EQ(b.getInt(kTapGeometry, 1), k1X_1Y);
        const std::vector<Write> writes = b.writes();
        ASSERT_EQ(writes.size(), 9u) << "the writes up to the failing one, none after";
        EXPECT_EQ(writes.back().name, "Device1_Process1_Buffer_0_DRAM_A_0_InputFrameHeight");
    });
}

TEST_F(Sorter, GeometryReadsBackPerPort) {
    forEachMember(membersOfSorter(), [&] {
        ValuesBoard& b = board();
        ASSERT_EQ(b.set(kTapGeometry, k2X_2Y, 0), 0);
        ASSERT_EQ(b.set(kTapGeometry, k4X_1Y, 1), 0);
        EXPECT_EQ(b.getInt(kTapGeometry, 0), k2X_2Y);
        EXPECT_EQ(b.getInt(kTapGeometry, 1), k4X_1Y);
    });
}

}  // namespace area_sorter_test

// ---- The single-camera area members: the Full members' region and every member's frame buffer --

namespace area_region_form_test_single_area {

using members::Write;
using orvo::models::single_area::SingleAreaApplet;
using SoloBoard = members::BasicValuesBoard<SingleAreaApplet>;
using members::libraryBuilt;
using orvo::models::single_area::appletName;

std::string camera(const std::string& tail) { return "Device1_Process0_" + tail; }
using A = SingleAreaApplet;
using orvo::values::FieldAccessRecord;
using orvo::values::IndexedValue;

constexpr std::int32_t kWidth = 100;
constexpr std::int32_t kHeight = 200;
constexpr std::int32_t kXOffset = 300;
constexpr std::int32_t kYOffset = 400;
constexpr std::int32_t kSensorWidth = 200220;
constexpr std::int32_t kVantagePoint = 300112;

std::string sorter(const std::string& tail) { return camera("Buffer_0_TapGeometrySorter_" + tail); }

std::vector<std::uint64_t> words(std::initializer_list<std::uint64_t> list) { return list; }

// Starts `applet` with the defaults skipped and sets the values in order; every set must pass.
std::unique_ptr<SoloBoard> boardWith(A applet, std::initializer_list<std::pair<std::int32_t, std::int32_t>> sets) {
    orvo::sim::board::resetSimulation();
    auto b = std::make_unique<SoloBoard>(applet);
    EXPECT_NE(b->record(), nullptr);
    for (const auto& [id, value] : sets) EXPECT_EQ(b->set(id, value, 0), 0) << id << " = " << value;
    b->clearJournal();
    return b;
}

// A Full design's sorter and its buffer's window share no design parameter: a change of height
// or Y offset reaches the window's Y value once, and the sorter's own parameters only as the
// sorter's writes.
TEST(SoloFullRegion, HeightAndYOffsetGoToTheBufferWindow) {
    for (A applet : {A::kMaxTri, A::kMaxMosaic, A::kMaxLuma}) {
        if (!members::expectLibraryBuilt(applet)) continue;
        SCOPED_TRACE(appletName(applet));
        auto b = boardWith(applet, {});
        EXPECT_EQ(b->set(kHeight, 300, 0), 0);
        EXPECT_EQ(b->set(kYOffset, 7, 0), 0);
        const auto lengths = b->writesTo("DRAM_A_0_YLength");
        const auto offsets = b->writesTo("DRAM_A_0_YOffset");
        ASSERT_EQ(lengths.size(), 1u);
        ASSERT_EQ(offsets.size(), 1u);
        EXPECT_EQ(lengths[0].word, 300u);
        EXPECT_EQ(offsets[0].word, 7u);
        const auto orders = b->writesTo("TapOrder");
        const auto mirrors = b->writesTo("ReferenceTapMirror");
        ASSERT_EQ(orders.size(), 2u);
        ASSERT_EQ(mirrors.size(), 2u);
        for (const Write& w : orders) EXPECT_FALSE(w.elements.empty());
        for (const Write& w : mirrors) EXPECT_FALSE(w.elements.empty());
    }
}

// The Full members' region: the line bound is the sensor width read from the right and 16384
// from the left; frames are bounded by 65535 lines.
TEST(SoloFullRegion, BoundsStepsAndMinima) {
    struct Case {
        A applet;
        std::int32_t vantagePoint;
        std::int32_t id;
        std::int32_t value;
        std::int32_t result;
    };
    const Case cases[] = {
        {A::kMaxMosaic, 0, kWidth, 16384, 0},      {A::kMaxMosaic, 1, kWidth, 16384, -6000},
        {A::kMaxMosaic, 0, kWidth, 8, -6000},      {A::kMaxMosaic, 0, kWidth, 1028, -7080},
        {A::kMaxMosaic, 0, kWidth, 1032, 0},       {A::kMaxMosaic, 0, kXOffset, 4, -7080},
        {A::kMaxMosaic, 0, kSensorWidth, 8, -6000}, {A::kMaxMosaic, 0, kSensorWidth, 16, 0},
        {A::kMaxMosaic, 0, kSensorWidth, 16392, -6000},
        {A::kMaxMosaic, 0, kHeight, 65535, 0},     {A::kMaxMosaic, 0, kHeight, 65536, -6000},
        {A::kMaxMosaic, 0, kHeight, 3, -6000},
        {A::kMaxLuma, 0, kWidth, 8, 0},            {A::kMaxLuma, 0, kWidth, 12, -7080},
        {A::kMaxLuma, 0, kXOffset, 4, -7080},      {A::kMaxLuma, 0, kHeight, 1, 0},
        {A::kMaxLuma, 0, kYOffset, 64511, 0},      {A::kMaxLuma, 0, kYOffset, 64512, -6000},
        {A::kMaxTri, 0, kWidth, 12, 0},            {A::kMaxTri, 0, kWidth, 10, -7080},
        {A::kMaxTri, 1, kWidth, 1028, -6000},      {A::kMaxTri, 0, kHeight, 1, 0},
    };
    for (const Case& c : cases) {
        if (!members::expectLibraryBuilt(c.applet)) continue;
        SCOPED_TRACE(std::string(appletName(c.applet)) + " vantage point " + std::to_string(c.vantagePoint) + " id " +
                     std::to_string(c.id) + " = " + std::to_string(c.value));
        auto b = boardWith(c.applet, {{kVantagePoint, c.vantagePoint}});
        EXPECT_EQ(b->set(c.id, c.value, 0), c.result);
        if (c.result != 0) {
            EXPECT_TRUE(b->writes().empty());
        }
    }
}

// Read from the bottom, a Medium design keeps whole frames in its buffer: the sensor size is
// bounded by what the buffer holds for the other dimension, the width bound rounded down to the
// member's buffer step (4, 2 in the RGB member whose buffer takes one word per pixel).
TEST(SoloFrameBuffer, SensorBoundsFromTheBufferCapacity) {
    constexpr std::int32_t kSensorHeight = 200221;
    struct Case {
        A applet;
        std::int32_t sensorHeight;
        std::int32_t widthAccepted;   // the rounded bound
        std::int32_t widthRefused;    // within the bound before rounding
    };
    // 2^25 words of 4 bytes: 8-bit pixels four to a word, 30-bit pixels one to a word.
    const Case cases[] = {
        {A::kMidMosaic, 4126, 16252, 16253},   // 67108864 / 4129 = 16253
        {A::kMidLuma, 4126, 16252, 16253},
        {A::kMidTri, 1027, 4342, 4343},        // 4473924 / 1030 = 4343, even: 4342 (4340 at a step of 4)
    };
    for (const Case& c : cases) {
        if (!members::expectLibraryBuilt(c.applet)) continue;
        SCOPED_TRACE(appletName(c.applet));
        auto b = boardWith(c.applet, {{kVantagePoint, 2}, {kSensorHeight, c.sensorHeight}});
        EXPECT_EQ(b->set(kSensorWidth, c.widthRefused, 0), -6000);
        EXPECT_EQ(b->set(kSensorWidth, c.widthAccepted, 0), 0);
        EXPECT_EQ(b->getInt(kSensorWidth, 0), c.widthAccepted);
    }
    // (26, 4, 8 bits, 1024 lines) holds 65344 lines of 1024 pixels.
    ASSERT_TRUE(libraryBuilt(A::kMidMosaic));
    auto b = boardWith(A::kMidMosaic, {{kVantagePoint, 2}});
    EXPECT_EQ(b->set(kSensorHeight, 65345, 0), -6000);
    EXPECT_EQ(b->set(kSensorHeight, 65344, 0), 0);
}

}  // namespace area_region_form_test_single_area

// ---- The limits the region's updaters give the tree of a dual-area port ---------------------------

namespace area_region_form_test_limits {

using orvo::models::dual_area::DualAreaApplet;
using InfoBoard = members::BasicValuesBoard<DualAreaApplet>;

constexpr std::int32_t kFgWidth = 100;
constexpr std::int32_t kFgHeight = 200;
constexpr std::int32_t kFgXOffset = 300;
constexpr std::int32_t kFgYOffset = 400;
constexpr std::int32_t kFgSensorWidth = 200220;
constexpr std::int32_t kFgSensorHeight = 200221;
constexpr std::int32_t kFgVantagePoint = 300112;
constexpr std::int32_t kFgCamType = 11011;

class GeometryLimits : public members::BasicValuesTest<DualAreaApplet> {};

TEST_P(GeometryLimits, WidthMaximumFollowsTheOffsetAndTheVantagePoint) {
    InfoBoard& b = board();
    ASSERT_EQ(b.set(kFgXOffset, 16, 0), 0);
    EXPECT_EQ(b.maximum(0, kFgWidth), 16368u);
    EXPECT_EQ(b.maximum(1, kFgWidth), 16384u);   // the other port keeps its limit

    ASSERT_EQ(b.set(kFgSensorWidth, 2000, 0), 0);
    ASSERT_EQ(b.set(kFgVantagePoint, 1, 0), 0);
    EXPECT_EQ(b.maximum(0, kFgWidth), 1984u);
    EXPECT_EQ(b.maximum(0, kFgXOffset), 2000u - 1024u);   // the bound less the stored width
    EXPECT_EQ(b.maximum(1, kFgWidth), 16384u);
}

TEST_P(GeometryLimits, OffsetAndHeightMaximaFollowTheWindow) {
    InfoBoard& b = board();
    ASSERT_EQ(b.set(kFgWidth, 1000, 1), 0);
    EXPECT_EQ(b.maximum(1, kFgXOffset), 16384u - 1000u);
    ASSERT_EQ(b.set(kFgHeight, 500, 1), 0);
    EXPECT_EQ(b.maximum(1, kFgYOffset), 65535u - 500u);
    ASSERT_EQ(b.set(kFgYOffset, 35, 1), 0);
    EXPECT_EQ(b.maximum(1, kFgHeight), 65535u - 35u);
    const bool bayer = orvo::models::dual_area::profileOf(b.applet()).colour == orvo::models::area::Colour::Bayer;
    EXPECT_EQ(b.maximum(0, kFgYOffset), bayer ? 65531u : 65534u);
}

INSTANTIATE_TEST_SUITE_P(Applets, GeometryLimits, ::testing::ValuesIn(orvo::models::dual_area::kDualAreaApplets), members::appletTestName<DualAreaApplet>);

class MosaicLimits : public members::BasicValuesTest<DualAreaApplet> {};

// The frame buffer: 2^24 words of 128 bits, two per address step, 2^32 bits. A bottom-up view keeps
// whole frames in it: 60000 lines of 8-bit pixels leave floor(2^29 / 60127) = 8928 pixels per line,
// but a line that long leaves room for fewer than 60000 lines (2^29 / (8928 + 127) = 59288): the
// widest line that keeps 60000 lines is 8820 pixels (2^29 / 8947 = 60006). Of 12-bit pixels
// (357913941): 5952 alone, 5836 beside 60000 lines.
TEST_P(MosaicLimits, SensorWidthMaximumFollowsTheFrameBufferInABottomUpView) {
    InfoBoard& b = board();
    ASSERT_EQ(b.set(kFgSensorHeight, 60000, 0), 0);
    EXPECT_EQ(b.maximum(0, kFgSensorWidth), 16384u);   // top-down: no buffer bound
    ASSERT_EQ(b.set(kFgVantagePoint, 2, 0), 0);
    EXPECT_EQ(b.maximum(0, kFgSensorWidth), 8820u);
    EXPECT_EQ(b.set(kFgSensorWidth, 8824, 0), -6000);
    EXPECT_EQ(b.set(kFgSensorWidth, 8820, 0), 0);
    ASSERT_EQ(b.set(kFgSensorWidth, 1024, 0), 0);
    ASSERT_EQ(b.set(kFgCamType, 112, 0), 0);   // dual tap 12 bit
    EXPECT_EQ(b.maximum(0, kFgSensorWidth), 5836u);
    ASSERT_EQ(b.set(kFgVantagePoint, 0, 0), 0);
    EXPECT_EQ(b.maximum(0, kFgSensorWidth), 16384u);
    EXPECT_EQ(b.maximum(1, kFgSensorWidth), 16384u);
}

// A view under which the stored sensor does not fit the buffer is refused: the port never holds a
// sensor size beyond the limit its own node shows (a saved file of it could not be loaded).
TEST_P(MosaicLimits, AViewTheStoredSensorDoesNotFitIsRefused) {
    InfoBoard& b = board();
    ASSERT_EQ(b.set(kFgSensorHeight, 60000, 0), 0);
    ASSERT_EQ(b.set(kFgSensorWidth, 10000, 0), 0);
    EXPECT_EQ(b.set(kFgVantagePoint, 3, 0), -6000);
    EXPECT_EQ(b.getInt(kFgVantagePoint, 0), 0);
    EXPECT_EQ(b.getInt(kFgSensorWidth, 0), 10000);
    EXPECT_EQ(b.maximum(0, kFgSensorWidth), 16384u);
    ASSERT_EQ(b.set(kFgSensorWidth, 8820, 0), 0);
    EXPECT_EQ(b.set(kFgVantagePoint, 3, 0), 0);
    EXPECT_EQ(b.maximum(0, kFgSensorWidth), 8820u);
}

// A buffer whose geometry cannot be read leaves the sensor limits as they were.
TEST(MosaicLimitsWithoutBuffer, AFailedBufferReadKeepsTheNodeLimit) {
    ASSERT_TRUE(members::libraryBuilt(DualAreaApplet::kMosaic));
    orvo::sim::board::resetSimulation();
    InfoBoard b(DualAreaApplet::kMosaic);
    ASSERT_NE(b.record(), nullptr);
    ASSERT_EQ(b.set(kFgSensorHeight, 60000, 0), 0);
    ASSERT_EQ(b.set(kFgVantagePoint, 2, 0), 0);
    ASSERT_EQ(b.maximum(0, kFgSensorWidth), 8820u);
    b.design()->failReadsOf("Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth", -7);
    EXPECT_EQ(b.set(kFgVantagePoint, 0, 0), 0);
    EXPECT_EQ(b.maximum(0, kFgSensorWidth), 8820u);
    EXPECT_EQ(b.maximum(0, kFgWidth), 16384u);   // the others still follow
}

INSTANTIATE_TEST_SUITE_P(Applets, MosaicLimits, ::testing::Values(DualAreaApplet::kMosaic),
                         members::appletTestName<DualAreaApplet>);

// ---- Access flags of the trigger parameters ----------------------------------------------------

}  // namespace area_region_form_test_limits
