// The GenApi description of the one port of the single-line applets, read back with an
// independent GenApi parser: its features are exactly the visible described parameters of the
// tree, with the tree's current limits and entries (tests/support/GenApiReader.h); and the access
// flags and limits the setters move.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "models/single_line/SingleLineApplet.h"
#include "tests/support/GenApiReader.h"
#include "tests/support/InfoBoard.h"

namespace single_line_values {
namespace {

using orvo::models::single_line::appletName;
using orvo::models::single_line::kSingleLineApplets;
using orvo::models::single_line::SingleLineApplet;
using A = SingleLineApplet;
using InfoBoard = info_board::BasicInfoBoard<A>;

class SingleLineDescription : public ::testing::TestWithParam<A> {
protected:
    void SetUp() override {
        if (!dual_area_values::libraryBuilt(GetParam())) GTEST_SKIP() << "no library built";
        orvo::sim::board::resetSimulation();
    }
};
INSTANTIATE_TEST_SUITE_P(Applets, SingleLineDescription, ::testing::ValuesIn(kSingleLineApplets),
                         [](const ::testing::TestParamInfo<A>& info) { return std::string(appletName(info.param)); });

// The line trigger mode gives the inputs to the asynchronous modes; the image trigger mode gives
// the image inputs to the triggered modes and the asynchronous height to its own.
TEST_P(SingleLineDescription, ModesMoveTheAccessOfTheirInputs) {
    InfoBoard b(GetParam(), 0);
    ASSERT_NE(b.record(), nullptr);
    ASSERT_EQ(b.set(8102, 2, 0), 0);
    EXPECT_EQ(b.access(0, 8112), 7);
    ASSERT_EQ(b.set(8102, 1, 0), 0);
    EXPECT_EQ(b.access(0, 8112), 1);
    ASSERT_EQ(b.set(8104, 8, 0), 0);
    EXPECT_EQ(b.access(0, 8113), 7);
    EXPECT_EQ(b.access(0, 110067), 7);
    ASSERT_EQ(b.set(8104, 0, 0), 0);
    EXPECT_EQ(b.access(0, 8113), 1);
    EXPECT_EQ(b.access(0, 110067), 1);
    // The exposure follows the period the board makes.
    ASSERT_EQ(b.setDouble(96, 100.0, 0), 0);
    EXPECT_EQ(b.doubleMaximum(0, 10030), 100.0);
    EXPECT_EQ(b.doubleMaximum(0, 8900), 100.0);
}

// What the width node offers is what the width setter takes: the member's line limit less the
// X offset, not a fixed 16384.
TEST_P(SingleLineDescription, WidthMaximumIsTheMembersLineLessTheOffset) {
    InfoBoard b(GetParam(), 0);
    ASSERT_NE(b.record(), nullptr);
    ASSERT_EQ(b.set(300, 64, 0), 0);
    const std::map<A, std::uint32_t> line = {{A::kMaxMosaicRgGb, 16384}, {A::kMaxMosaicRbGg, 16384},
                                             {A::kMaxTri, 32768},        {A::kMidTri, 32768},
                                             {A::kMidLuma, 49136},       {A::kMaxLuma, 52416}};
    const std::uint32_t maximum = b.maximum(0, 100);
    EXPECT_EQ(maximum, line.at(GetParam()) - 64);
    EXPECT_EQ(b.set(100, static_cast<std::int32_t>(maximum), 0), 0);
    EXPECT_NE(b.set(100, static_cast<std::int32_t>(maximum) + 8, 0), 0);
}

#if ORVO_HAVE_ARAVIS
TEST_P(SingleLineDescription, AGenApiReaderSeesEveryDescribedParameter) {
    InfoBoard fresh(GetParam());
    ASSERT_NE(fresh.record(), nullptr);
    info_board::expectReaderSeesPort(fresh, 0);
    InfoBoard started(GetParam(), 0);
    ASSERT_NE(started.record(), nullptr);
    ASSERT_EQ(started.set(300, 64, 0), 0);
    info_board::expectReaderSeesPort(started, 0);
}
#endif

}  // namespace
}  // namespace single_line_values
