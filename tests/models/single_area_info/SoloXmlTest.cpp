// The GenApi description of the six single-area applets, read back with an independent GenApi
// parser: exactly the visible described parameters of the one port, with their current limits.

#include <gtest/gtest.h>

#include <string>

#include "tests/models/single_area_info/SoloTree.h"
#include "tests/models/single_area_values/SoloValuesFixture.h"
#include "tests/support/GenApiReader.h"

namespace single_area_info {
namespace {

using single_area_values::SoloBoard;

// The board as the GenApi read-back asks for it: its record and the port's tree.
struct TreeView {
    OrvoBoardRecord* board;
    OrvoBoardRecord* record() const { return board; }
    const ParameterInfoNode* root(std::int32_t port) const { return rootOf(board, port); }
};

class SoloXml : public single_area_values::SoloValuesTest {};

TEST_P(SoloXml, AGenApiReaderSeesEveryDescribedParameter) {
    SoloBoard& b = board();
    TreeView view{b.record()};
    const std::string xml = info_board::describe(view, 0);
    EXPECT_NE(xml.find("FG_WIDTH"), std::string::npos);
    EXPECT_NE(xml.find("FG_TRIGGERCC_SELECT3"), std::string::npos);
    std::size_t size = 0;
    EXPECT_NE(Fg_getParameterInfoXML(b.record(), 1, nullptr, &size), 0) << "no second port";
#if ORVO_HAVE_ARAVIS
    info_board::expectReaderSeesPort(view, 0);
    // After a change of the region the description follows the limits.
    ASSERT_EQ(b.set(300, 64, 0), 0);
    info_board::expectReaderSeesPort(view, 0);
#endif
}

// In the pixel-frequency mode a gap is bounded by what is left of the simulator's 65536 beside the
// width or height, and the node shows the bound the setter holds.
TEST_P(SoloXml, SimulatorGapLimitsMatchTheirNodes) {
    SoloBoard& b = board();
    constexpr std::int32_t kLineGap = 30105, kFrameGap = 200325, kSelectMode = 200328;
    ASSERT_EQ(b.set(kSelectMode, 0, 0), 0);
    for (const std::int32_t id : {kLineGap, kFrameGap}) {
        SCOPED_TRACE(id);
        const ParameterInfoNode* n = nodeOf(b.record(), id);
        ASSERT_NE(n, nullptr);
        const std::int32_t maximum = n->value.int32Range.maximum;
        EXPECT_EQ(maximum, 65536 - 1024);
        EXPECT_EQ(b.set(id, maximum + 1, 0), -6000);
        EXPECT_EQ(b.set(id, maximum, 0), 0);
        EXPECT_EQ(b.getInt(id, 0), maximum);
    }
}

INSTANTIATE_TEST_SUITE_P(Applets, SoloXml, single_area_values::kAllSoloApplets, single_area_values::soloTestName);

}  // namespace
}  // namespace single_area_info
