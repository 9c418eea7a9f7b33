// The tap-geometry sorter of a design that takes one line at a time (forms/LineSorterForm.h)
// through the exports of the built libraries: the sixteen-select and the RGB form of the dual-line
// designs for the geometries and vantage points that change them, the width that writes the sorter
// before the buffer's window, and the full and parallel-resort sorters of the single-camera area
// members that take one line at a time.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/ValueRecords.h"
#include "tests/models/support/Board.h"

namespace line_sorter_form_test {

using members::MemberRef;
using members::Write;
using LineBoard = members::Board;
using orvo::models::dual_line::DualLineApplet;

constexpr std::int32_t kWidth = 100, kHeight = 200, kXOffset = 300, kYOffset = 400, kFormat = 700;
constexpr std::int32_t kSensorWidth = 200220, kTapGeometry = 300111, kVantagePoint = 300112;

constexpr std::int32_t k1X = 0x01100000, k2X = 0x02100000, k2X2 = 0x02200000, k3X = 0x03100000,
                       k4X = 0x04100000;

const std::string kSorter = "_Buffer_0_TapGeometrySorter_";

std::string process(std::uint32_t port) { return "Device1_Process" + std::to_string(port); }

// The sixteen-select sorter's writes of one port, in design order.
std::vector<Write> sorterWrites(std::uint32_t port, std::uint64_t sensorWidth, std::uint64_t vantage,
                                std::uint64_t tapWidth, std::uint64_t tapCount, std::uint64_t dummy,
                                std::vector<std::uint64_t> order, std::vector<std::uint64_t> mirror,
                                const std::string& selects) {
    const std::string p = process(port) + kSorter;
    std::vector<Write> w{
        {p + "SensorWidth", port, 2, sensorWidth},
        {p + "TranslateVantagePoint_Value", port, 2, vantage},
        {p + "TapWidth", port, 2, tapWidth},
        {p + "TapCount", port, 2, tapCount},
    };
    if (selects.size() == 16) w.push_back({p + "DummyTaps", port, 2, dummy});
    w.push_back(Write::array(p + "TapOrder", port, 0x1000, 0, std::move(order)));
    w.push_back(Write::array(p + "ReferenceTapMirror_Field", port, 0x1000, 0, std::move(mirror)));
    for (std::size_t i = 0; i < selects.size(); ++i) {
        const std::uint64_t digit = std::stoull(std::string(1, selects[i]), nullptr, 16);
        w.push_back({p + "ParallelResort_Select" + std::to_string(i) + "_Select_Value", port, 2, digit});
    }
    return w;
}

class LineSorter : public members::EachMemberTest {
protected:
    bool rgb() const {
        namespace dl = orvo::models::dual_line;
        return dl::profileOf(applet().as<DualLineApplet>()).colour == dl::Colour::Rgb;
    }
};

// The dual-line members whose design has a sorter.
std::vector<MemberRef> membersOfLineSorter() {
    return members::memberListWhere([](MemberRef m) {
        return m.group == members::Group::DualLine &&
               orvo::models::dual_line::profileOf(m.as<DualLineApplet>()).sorter != nullptr;
    });
}

TEST_F(LineSorter, TwoZonesFromTheLeftSpreadTheSensorOverTwoTaps) {
    forEachMember(membersOfLineSorter(), [&] {
        LineBoard& b = board();
        ASSERT_EQ(b.set(kTapGeometry, k2X, 0), 0);
        b.clearJournal();
        ASSERT_EQ(b.set(kSensorWidth, 1002, 0), 0);
        if (rgb()) {
            EXPECT_EQ(b.writes(), sorterWrites(0, 1002, 0, 501, 2, 0, {0, 1, 2, 3}, {0, 0, 0, 0}, "0123"));
        } else {
            EXPECT_EQ(b.writes(), sorterWrites(0, 1008, 0, 501, 2, 0, {0, 1, 2, 3}, {0, 0, 0, 0}, "024613578ace9bdf"));
        }
    });
}

TEST_F(LineSorter, ThreeZonesFromTheRightUseADummyTap) {
    forEachMember(membersOfLineSorter(), [&] {
        LineBoard& b = board();
        ASSERT_EQ(b.set(kSensorWidth, 3000, 1), 0);
        ASSERT_EQ(b.set(kVantagePoint, 1, 1), 0);
        b.clearJournal();
        if (rgb()) {
            EXPECT_EQ(b.set(kTapGeometry, k3X, 1), -6000) << "the RGB design has no three-tap geometry";
            EXPECT_TRUE(b.writes().empty());
            EXPECT_EQ(b.getInt(kTapGeometry, 1), k1X);
            return;
        }
        ASSERT_EQ(b.set(kTapGeometry, k3X, 1), 0);
        EXPECT_EQ(b.writes(), sorterWrites(1, 4000, 1, 1000, 4, 1, {2, 1, 0, 3}, {1, 1, 1, 0}, "c840d951ea62fb73"));
    });
}

TEST_F(LineSorter, OneZoneFromTheLeftSpansOnlyToTheRegionsEnd) {
    forEachMember(membersOfLineSorter(), [&] {
        LineBoard& b = board();
        ASSERT_EQ(b.set(kSensorWidth, 4096, 0), 0);
        ASSERT_EQ(b.set(kWidth, 1000, 0), 0);
        b.clearJournal();
        ASSERT_EQ(b.set(kXOffset, 100, 0), 0);
        std::vector<Write> expected =
            rgb() ? sorterWrites(0, 1100, 0, 1100, 1, 0, {0, 1, 2, 3}, {0, 0, 0, 0}, "0123")
                  : sorterWrites(0, 1100, 0, 1100, 1, 0, {0, 1, 2, 3}, {0, 0, 0, 0}, "0123456789abcdef");
        expected.push_back({"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", 0, 2, 100});
        EXPECT_EQ(b.writes(), expected);
        // From the right the one zone spans the whole sensor, and the selects run backwards.
        b.clearJournal();
        ASSERT_EQ(b.set(kVantagePoint, 1, 0), 0);
        EXPECT_EQ(b.writes(), rgb() ? sorterWrites(0, 4096, 1, 4096, 1, 0, {0, 1, 2, 3}, {1, 0, 0, 0}, "0123")
                                    : sorterWrites(0, 4096, 1, 4096, 1, 0, {0, 1, 2, 3}, {1, 0, 0, 0},
                                                   "32107654ba98fedc"));
    });
}

TEST_F(LineSorter, FourZonesFromTheRightReverseTheTapsAndMirrorEach) {
    forEachMember(membersOfLineSorter(), [&] {
        LineBoard& b = board();
        ASSERT_EQ(b.set(kSensorWidth, 4096, 0), 0);
        ASSERT_EQ(b.set(kVantagePoint, 1, 0), 0);
        b.clearJournal();
        ASSERT_EQ(b.set(kTapGeometry, k4X, 0), 0);
        EXPECT_EQ(b.writes(), rgb() ? sorterWrites(0, 4096, 1, 1024, 4, 0, {3, 2, 1, 0}, {1, 1, 1, 1}, "0123")
                                    : sorterWrites(0, 4096, 1, 1024, 4, 0, {3, 2, 1, 0}, {1, 1, 1, 1},
                                                   "c840d951ea62fb73"));
    });
}

TEST_F(LineSorter, PairedTapsSwapTheMiddleSelectsOnTheRgbDesign) {
    forEachMember(membersOfLineSorter(), [&] {
        LineBoard& b = board();
        ASSERT_EQ(b.set(kSensorWidth, 2000, 0), 0);
        b.clearJournal();
        ASSERT_EQ(b.set(kTapGeometry, k2X2, 0), 0);
        EXPECT_EQ(b.writes(), rgb() ? sorterWrites(0, 2000, 0, 1000, 2, 0, {0, 1, 2, 3}, {0, 0, 0, 0}, "0213")
                                    : sorterWrites(0, 2000, 0, 1000, 2, 0, {0, 1, 2, 3}, {0, 0, 0, 0},
                                                   "0145236789cdabef"));
    });
}

TEST_F(LineSorter, UnknownGeometryWritesNothing) {
    forEachMember(membersOfLineSorter(), [&] {
        LineBoard& b = board();
        for (std::int32_t code : {0, 0x01100001, 0x05100000, -1}) {
            EXPECT_EQ(b.set(kTapGeometry, code, 0), -6000) << code;
        }
        EXPECT_TRUE(b.writes().empty());
        EXPECT_EQ(b.getInt(kTapGeometry, 0), k1X);
    });
}

TEST_F(LineSorter, AFailedSorterWriteKeepsTheStoredGeometryAndSkipsTheRest) {
    forEachMember(membersOfLineSorter(), [&] {
        LineBoard& b = board();
        b.design()->failWritesOf("Device1_Process0_Buffer_0_TapGeometrySorter_TapCount", -2099);
        EXPECT_EQ(b.set(kTapGeometry, k2X, 0), -2099);
        EXPECT_EQ(b.getInt(kTapGeometry, 0), k1X);
        // The writes before the failed one stay; nothing after it is tried.
        const auto writes = b.writes();
        ASSERT_EQ(writes.size(), 4u);
        EXPECT_EQ(writes[2].name, "Device1_Process0_Buffer_0_TapGeometrySorter_TapWidth");
        EXPECT_EQ(writes[3].name, "Device1_Process0_Buffer_0_TapGeometrySorter_TapCount");
    });
}

// The Bayer design has no sorter.

TEST_F(LineSorter, AcceptedWidthWritesTheSorterThenTheBufferWindowOfItsPort) {
    forEachMember(members::groupMemberList({members::Group::DualLine}), [&] {
        LineBoard& b = board();
        ASSERT_EQ(b.set(kWidth, 2048, 1), 0);
        std::vector<Write> expected;
        if (applet() == DualLineApplet::kLuma) {
            // 1X read from the left: the tap spans the region's end (offset 0 + 2048).
            expected = sorterWrites(1, 2048, 0, 2048, 1, 0, {0, 1, 2, 3}, {0, 0, 0, 0}, "0123456789abcdef");
        } else if (applet() == DualLineApplet::kTri) {
            expected = sorterWrites(1, 2048, 0, 2048, 1, 0, {0, 1, 2, 3}, {0, 0, 0, 0}, "0123");
        }
        expected.push_back({"Device1_Process1_Buffer_0_DRAM_A_0_XLength", 1, 2, 2048});
        EXPECT_EQ(b.writes(), expected);
        b.clearJournal();
        ASSERT_EQ(b.set(kXOffset, 64, 1), 0);
        const auto windows = b.writesTo("DRAM_A_0_XOffset");
        EXPECT_EQ(windows, (std::vector<Write>{{"Device1_Process1_Buffer_0_DRAM_A_0_XOffset", 1, 2, 64}}));
        EXPECT_TRUE(b.writesTo("Process0").empty());
    });
}

}  // namespace line_sorter_form_test

// ---- The single-camera area members that take one line at a time ----------------------------

namespace line_sorter_form_test_single_area {

using members::Write;
using orvo::models::single_area::SingleAreaApplet;
using SoloBoard = members::BasicValuesBoard<SingleAreaApplet>;
using members::libraryBuilt;
using orvo::models::single_area::appletName;

std::string camera(const std::string& tail) { return "Device1_Process0_" + tail; }
using A = SingleAreaApplet;
using orvo::values::FieldAccessRecord;
using orvo::values::IndexedValue;

constexpr std::int32_t kXOffset = 300;
constexpr std::int32_t kSensorWidth = 200220;
constexpr std::int32_t kTapGeometry = 300111;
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

// The full sorter of the Bayer and gray Full members: ten positions, the dummy-tap switch and the
// 4X2E switch, written after each change of what it depends on.
TEST(SoloFullSorter, WorkedExamples) {
    for (A applet : orvo::models::single_area::kSingleAreaApplets) {
        const orvo::calc::LineSorterConstants* line = orvo::models::single_area::profileOf(applet).lineSorter;
        if (line == nullptr || line->form != orvo::calc::LineSorterForm::Full) continue;
        if (!members::expectLibraryBuilt(applet)) continue;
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
    ASSERT_TRUE(libraryBuilt(A::kMaxTri));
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

}  // namespace line_sorter_form_test_single_area
