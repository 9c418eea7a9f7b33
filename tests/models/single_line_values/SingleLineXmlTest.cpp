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
