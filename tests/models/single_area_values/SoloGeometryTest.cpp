// The Full members' one-line sorters and region limits, and the lookup tables at each member's
// width, through the exports of the built libraries.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "framework/core/ValueRecords.h"
#include "tests/models/single_area_values/SoloValuesFixture.h"

namespace single_area_values {
namespace solo_geometry_test {

using A = SingleAreaApplet;
using orvo::values::FieldAccessRecord;
using orvo::values::IndexedValue;

constexpr std::int32_t kWidth = 100;
constexpr std::int32_t kHeight = 200;
constexpr std::int32_t kXOffset = 300;
constexpr std::int32_t kYOffset = 400;
constexpr std::int32_t kSensorWidth = 200220;
constexpr std::int32_t kTapGeometry = 300111;
constexpr std::int32_t kVantagePoint = 300112;
constexpr std::int32_t kLutType = 110017;
constexpr std::int32_t kInvert = 300005;
constexpr std::int32_t kLutRed = 300009;
constexpr std::int32_t kLutGray = 300001;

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

// The full sorter of the Bayer and gray Full members: ten positions, the dummy-tap switch and the
// 4X2E switch, written after each change of what it depends on.
TEST(SoloFullSorter, WorkedExamples) {
    for (A applet : {A::kMaxMosaic, A::kMaxLuma}) {
        if (!libraryBuilt(applet)) GTEST_SKIP();
        SCOPED_TRACE(appletName(applet));
        {
            auto b = boardWith(applet, {{kSensorWidth, 4096}});
            EXPECT_EQ(b->set(kTapGeometry, 0x08100000, 0), 0);   // 8X
            EXPECT_EQ(b->writes(), (std::vector<Write>{
                                       {sorter("SensorWidth"), 0, 2, 5120},
                                       {sorter("TranslateVantagePoint_Value"), 0, 2, 0},
                                       {sorter("TapWidth"), 0, 2, 512},
                                       {sorter("TapCount"), 0, 2, 10},
                                       {sorter("DummyTaps"), 0, 2, 1},
                                       {sorter("ParallelResort_4X2E_Enable_Value"), 0, 2, 0},
                                       Write::array(sorter("TapOrder"), 0, 0x1000, 0, words({0, 1, 2, 3, 4, 5, 6, 7, 8, 8})),
                                       Write::array(sorter("ReferenceTapMirror_Field"), 0, 0x1000, 0, words({0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
                                   }));
        }
        {
            // One tap across: the line is X offset + width, whatever the sensor says.
            auto b = boardWith(applet, {{kSensorWidth, 4096}, {kTapGeometry, 0x01800000}});
            EXPECT_EQ(b->set(kXOffset, 8, 0), 0);
            const auto widths = b->writesTo("TapGeometrySorter_SensorWidth");
            ASSERT_EQ(widths.size(), 1u);
            EXPECT_EQ(widths[0].word, 1032u);
        }
        {
            // Ten taps of 102 pixels make a design line of 1040: each tap rounded up to eight (not
            // the line of 1020 rounded to 1024); the tap width goes to the design as it is.
            auto b = boardWith(applet, {});
            EXPECT_EQ(b->set(kTapGeometry, 0x0A100000, 0), 0);
            const auto widths = b->writesTo("TapGeometrySorter_SensorWidth");
            ASSERT_EQ(widths.size(), 1u);
            EXPECT_EQ(widths[0].word, 1040u);
            EXPECT_EQ(b->writesTo("TapGeometrySorter_TapWidth")[0].word, 102u);
        }
        {
            auto b = boardWith(applet, {{kTapGeometry, 0x04210000}});   // 4X2E
            EXPECT_EQ(b->set(kVantagePoint, 1, 0), 0);
            const auto order = b->writesTo("TapOrder");
            const auto mirror = b->writesTo("ReferenceTapMirror");
            ASSERT_EQ(order.size(), 1u);
            ASSERT_EQ(mirror.size(), 1u);
            EXPECT_EQ(order[0].elements, words({3, 2, 1, 0, 4, 5, 6, 7, 8, 8}));
            EXPECT_EQ(mirror[0].elements, words({1, 1, 0, 0, 0, 0, 0, 1, 1, 0}));
            EXPECT_EQ(b->writesTo("TranslateVantagePoint")[0].word, 1u);
            EXPECT_EQ(b->writesTo("4X2E_Enable")[0].word, 0u);
        }
        {
            // Geometries of the other sorters and the bottom vantage points are no values here.
            auto b = boardWith(applet, {});
            for (std::int32_t geometry : {0x01100000, 0x02110000, 0x01100110}) {
                EXPECT_EQ(b->set(kTapGeometry, geometry, 0), -6000) << geometry;
            }
            EXPECT_EQ(b->set(kVantagePoint, 2, 0), -6000);
            EXPECT_TRUE(b->writes().empty());
        }
    }
}

// The RGB Full member resorts its one to four taps through sixteen selects.
TEST(SoloParallelResortSorter, TwoTapsFromBothEndsReadFromTheRight) {
    if (!libraryBuilt(A::kMaxTri)) GTEST_SKIP();
    auto b = boardWith(A::kMaxTri, {{kTapGeometry, 0x02110000}});   // 2XE
    EXPECT_EQ(b->set(kVantagePoint, 1, 0), 0);
    std::vector<std::uint64_t> selects;
    for (const Write& w : b->writesTo("ParallelResort_Select")) selects.push_back(w.word);
    EXPECT_EQ(selects, words({6, 4, 2, 0, 1, 3, 5, 7, 14, 12, 10, 8, 9, 11, 13, 15}));
    EXPECT_EQ(b->writesTo("TapOrder")[0].elements, words({1, 0, 2, 3}));
    EXPECT_EQ(b->writesTo("ReferenceTapMirror")[0].elements, words({1, 0, 0, 0}));
    EXPECT_TRUE(b->writesTo("DummyTaps").empty());
    EXPECT_EQ(b->set(kTapGeometry, 0x04110000, 0), -6000) << "4XE is no geometry of this member";
}

// A Full design's sorter and its buffer's window share no design parameter: a change of height
// or Y offset reaches the window's Y value once, and the sorter's own parameters only as the
// sorter's writes.
TEST(SoloFullRegion, HeightAndYOffsetGoToTheBufferWindow) {
    for (A applet : {A::kMaxTri, A::kMaxMosaic, A::kMaxLuma}) {
        if (!libraryBuilt(applet)) GTEST_SKIP();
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
        if (!libraryBuilt(c.applet)) GTEST_SKIP();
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
        if (!libraryBuilt(c.applet)) GTEST_SKIP();
        SCOPED_TRACE(appletName(c.applet));
        auto b = boardWith(c.applet, {{kVantagePoint, 2}, {kSensorHeight, c.sensorHeight}});
        EXPECT_EQ(b->set(kSensorWidth, c.widthRefused, 0), -6000);
        EXPECT_EQ(b->set(kSensorWidth, c.widthAccepted, 0), 0);
        EXPECT_EQ(b->getInt(kSensorWidth, 0), c.widthAccepted);
    }
    // (26, 4, 8 bits, 1024 lines) holds 65344 lines of 1024 pixels.
    if (!libraryBuilt(A::kMidMosaic)) GTEST_SKIP();
    auto b = boardWith(A::kMidMosaic, {{kVantagePoint, 2}});
    EXPECT_EQ(b->set(kSensorHeight, 65345, 0), -6000);
    EXPECT_EQ(b->set(kSensorHeight, 65344, 0), 0);
}

}  // namespace solo_geometry_test
}  // namespace single_area_values
