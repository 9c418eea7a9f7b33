// What the dual-line designs say of themselves, read once at start-up: the debug points of each
// process, the gray applet's output formats, the simulator's start values and the pixel-frequency
// limit of each port; and what stays set when a description cannot be read.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/models/dual_line_info/LineInfoBoard.h"

namespace dual_line_info {
namespace {

constexpr std::int32_t kPixelFrequency = 30106;

// The member's simulator clock in Hz and the pixel-frequency limit its tree shows in MHz.
struct Clock {
    double hz;
    double mhz;
};
Clock clockOf(DualLineApplet applet) {
    switch (applet) {
    case DualLineApplet::kLuma: return {375000000.0, 375.0};
    case DualLineApplet::kTri: return {std::nextafter(125e6, 0.0), std::nextafter(125.0, 0.0)};
    case DualLineApplet::kMosaic: break;
    }
    return {std::nextafter(500e6, 0.0), std::nextafter(500.0, 0.0)};
}

class LineMetadata : public LineInfoTest {
protected:
    // The simulator of a port as start-up leaves it, and the limit of its pixel frequency.
    void expectSimulatorStarted(const LineInfoBoard& b, std::int32_t port) {
        SCOPED_TRACE("port " + std::to_string(port));
        const auto& t = objectOf(b).portValues(port).cameraSimulatorTiming;
        EXPECT_EQ(t.width, 1024u);
        EXPECT_EQ(t.lineGap, 0u);
        EXPECT_EQ(t.height, 1024u);
        EXPECT_EQ(t.frameGap, 0u);
        EXPECT_EQ(t.frameRate, 10.0);
        EXPECT_EQ(t.clockHz, clockOf(applet()).hz);
        EXPECT_EQ(b.doubleMaximum(port, kPixelFrequency), clockOf(applet()).mhz);
    }
};

TEST_P(LineMetadata, SimulatorStartValuesAndPixelFrequencyLimitOfEachPort) {
    expectSimulatorStarted(board(), 0);
    expectSimulatorStarted(board(), 1);
}

TEST(LineMetadataLimits, PixelFrequencyLimitsAreTheDoublesBelowTheFullClocks) {
    EXPECT_EQ(clockOf(DualLineApplet::kTri).mhz, 124.99999999999999);
    EXPECT_EQ(clockOf(DualLineApplet::kMosaic).mhz, 499.99999999999994);
}

TEST_P(LineMetadata, DebugPointsOfBothProcesses) {
    for (std::int32_t port : {0, 1}) {
        const auto& table = objectOf(board()).portValues(port).debugEntries;
        ASSERT_EQ(table.count, 1) << port;
        EXPECT_EQ(table.entries[0].type, orvo::models::kDebugEntryInjectMonitor);
        EXPECT_STREQ(table.entries[0].name, "CameraInput");
        EXPECT_STREQ(table.entries[0].path, "Debug_CameraInput");
    }
}

// The gray applet reads its output multiplexer; the colour applets have one format and none.
TEST_P(LineMetadata, OutputFormatsOfTheGrayApplet) {
    for (std::int32_t port : {0, 1}) {
        const auto& table = objectOf(board()).portValues(port).outputFormats;
        if (applet() != DualLineApplet::kLuma) {
            EXPECT_EQ(table.inputCount, 0u);
            continue;
        }
        ASSERT_EQ(table.inputCount, 4u) << port;
        EXPECT_EQ(table.maxBits, 16u);
        const std::uint32_t formats[] = {3, 21, 22, 1};
        const std::uint32_t bits[] = {8, 10, 12, 16};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(table.inputs[i].formatCode, formats[i]) << i;
            EXPECT_EQ(table.inputs[i].bits, bits[i]) << i;
            EXPECT_TRUE(table.inputs[i].enabled);
            EXPECT_GT(table.inputs[i].trashEnableId, 0u);
        }
    }
    // With them the gray formats reach the design.
    if (applet() == DualLineApplet::kLuma) {
        EXPECT_EQ(board().set(700, 22, 1), 0);
        EXPECT_EQ(board().set(4010, 0, 1), 0);   // FG_BITALIGNMENT right aligned
    }
}

// A failure of one step of a port ends that step only: its other step and the next port are read,
// and the simulator of both ports starts all the same.
struct Fault {
    const char* what;
    const char* name;     // the design text made unreadable
    const char* text;
    bool grayOnly;
    std::int32_t debugEntries0;
    std::uint32_t formatInputs0;
};
const Fault kFaults[] = {
    {"an entry type of another spelling", "Device1_Process0_Debug_Type0", "injectmonitor", false, 0, 4},
    {"an entry count above the entries", "Device1_Process0_Debug_Entries", "9", false, 1, 4},
    {"an entry count that is no digit", "Device1_Process0_Debug_Entries", "x", false, 0, 4},
    {"a format of no table", "Device1_Process0_OutputFormat_FG_FORMAT_Input2", "FG_GRAY11", true, 1, 2},
    {"an input count above the inputs", "Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs", "7", true, 1, 4},
};

TEST_P(LineMetadata, AFailedStepLeavesTheSimulatorsOfBothPortsSet) {
    for (const Fault& f : kFaults) {
        if (f.grayOnly && applet() != DualLineApplet::kLuma) continue;
        SCOPED_TRACE(f.what);
        auto design = describedDesign(applet());
        design->addText(f.name, f.text);
        orvo::sim::board::resetSimulation();
        auto b = open(applet(), kSkipDefaults, design);
        ASSERT_NE(b->record(), nullptr) << b->openError();
        const auto& port0 = objectOf(*b).portValues(0);
        const auto& port1 = objectOf(*b).portValues(1);
        EXPECT_EQ(port0.debugEntries.count, f.debugEntries0);
        EXPECT_EQ(port1.debugEntries.count, 1) << "the next port is read";
        if (applet() == DualLineApplet::kLuma) {
            EXPECT_EQ(port0.outputFormats.inputCount, f.formatInputs0);
            EXPECT_EQ(port1.outputFormats.inputCount, 4u);
        }
        expectSimulatorStarted(*b, 0);
        expectSimulatorStarted(*b, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Applets, LineMetadata, kAllLineApplets, lineAppletTestName);

}  // namespace
}  // namespace dual_line_info
