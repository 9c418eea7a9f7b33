// The maximum of FG_DEBUGOUTPIXEL follows the selected debug entry: for a monitor entry it is the
// maximum the SDK's own tree gives the entry's pixel-value parameter, found under the entry's
// path (where the debug setters reach the entry); an inject-only entry gives 0.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "sim/design/DesignImage.h"
#include "tests/models/dual_area_info/InfoBoard.h"

namespace dual_area_info {
namespace {

constexpr std::int32_t kFgDebugSource = 900001;
constexpr std::int32_t kFgDebugOutPixel = 900009;

orvo::sim::InfoLeafSpec pixelLeaf(const std::string& parameter, std::uint64_t maximum) {
    orvo::sim::InfoLeafSpec leaf;
    leaf.process = 0;
    leaf.categoryPath = "Debug";
    leaf.kind = orvo::sim::kInfoInteger;
    leaf.parameter = parameter;
    leaf.minimum = 0;
    leaf.maximum = maximum;
    leaf.step = 1;
    return leaf;
}

// The Mosaic design with two debug entries on port 0: a monitor whose name and path differ, and
// an inject-only entry. Pixel values exist under both the path and the name of the monitor, with
// different maxima, so the test sees which one the limit reads.
std::shared_ptr<orvo::sim::Design> designWithDebugEntries() {
    std::ifstream in(std::string(ORVO_SOURCE_DIR) + "/applets/Cap_PairLiteFrameMosaic/design.txt");
    std::stringstream text;
    text << in.rdbuf();
    auto design = orvo::sim::Design::create(orvo::sim::parseDescription(text.str()));
    for (const char* name : {"Device1_Process0_Debug_Entries", "Device1_Process0_Debug_Name0",
                             "Device1_Process0_Debug_Type0", "Device1_Process0_Debug_Path0"}) {
        design->removeParameter(name);
    }
    design->addText("Device1_Process0_Debug_Entries", "2", true);
    design->addText("Device1_Process0_Debug_Name0", "MonitorLabel", true);
    design->addText("Device1_Process0_Debug_Type0", "InjectMonitor", true);
    design->addText("Device1_Process0_Debug_Path0", "Buffer_0_MonitorPoint", true);
    design->addText("Device1_Process0_Debug_Name1", "InjectLabel", true);
    design->addText("Device1_Process0_Debug_Type1", "Inject", true);
    design->addText("Device1_Process0_Debug_Path1", "Buffer_0_InjectPoint", true);
    design->addUInt32("Device1_Process0_Buffer_0_MonitorPoint_PixelValue", 0, true);
    design->addUInt32("Device1_Process0_MonitorLabel_PixelValue", 0, true);
    design->addInfoLeaf(pixelLeaf("Device1_Process0_Buffer_0_MonitorPoint_PixelValue", 4095));
    design->addInfoLeaf(pixelLeaf("Device1_Process0_MonitorLabel_PixelValue", 255));
    return design;
}

TEST(DebugPixelLimit, FollowsTheSelectedEntryThroughItsPath) {
    if (!dual_area_values::libraryBuilt(DualAreaApplet::kMosaic)) GTEST_SKIP();
    orvo::sim::board::resetSimulation();
    InfoBoard b(DualAreaApplet::kMosaic, dual_area_values::kSkipDefaults, designWithDebugEntries());
    ASSERT_NE(b.record(), nullptr) << b.openError();
    EXPECT_EQ(b.maximum(0, kFgDebugOutPixel), 4294967295u);   // the tree's start value

    ASSERT_EQ(b.set(kFgDebugSource, 0, 0), 0);
    EXPECT_EQ(b.maximum(0, kFgDebugOutPixel), 4095u);
    EXPECT_EQ(b.maximum(1, kFgDebugOutPixel), 4294967295u);

    ASSERT_EQ(b.set(kFgDebugSource, 1, 0), 0);
    EXPECT_EQ(b.maximum(0, kFgDebugOutPixel), 0u);

    // A refused selection keeps the last limit.
    ASSERT_EQ(b.set(kFgDebugSource, 0, 0), 0);
    EXPECT_NE(b.set(kFgDebugSource, 5, 0), 0);
    EXPECT_EQ(b.maximum(0, kFgDebugOutPixel), 4095u);
}

TEST(DebugPixelLimit, AMonitorWithoutADescribedPixelValueGivesZero) {
    if (!dual_area_values::libraryBuilt(DualAreaApplet::kMosaic)) GTEST_SKIP();
    orvo::sim::board::resetSimulation();
    auto design = designWithDebugEntries();
    design->removeParameter("Device1_Process0_Debug_Path0");
    design->addText("Device1_Process0_Debug_Path0", "Buffer_0_Elsewhere", true);
    InfoBoard b(DualAreaApplet::kMosaic, dual_area_values::kSkipDefaults, design);
    ASSERT_NE(b.record(), nullptr) << b.openError();
    ASSERT_EQ(b.set(kFgDebugSource, 0, 0), 0);
    EXPECT_EQ(b.maximum(0, kFgDebugOutPixel), 0u);
}

}  // namespace
}  // namespace dual_area_info
