// A design whose ports do not live in the processes of their numbers: the reference dual-line
// applet with each port's design rows taken by the other port, so port 0's camera is process 1
// and port 1's is process 0. What the design announces at run time (debug points, output
// formats, the debug pixel limit) is then read in the port's own process, still with the port's
// DMA index.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/applet/StdEntry.h"
#include "framework/info/ParameterInfoNode.h"
#include "models/common/catalogue/FgIds.h"
#include "sim/gdxrt/GdxrtSim.h"
#include "sim/grabcore5/SimBoard.h"
#include "models/dual_line/FgZtWrapperImpl.h"
#include "tests/models/support/Board.h"

namespace dual_line_crossed_processes_test {
namespace {

using members::describedDesign;
using members::kSkipDefaults;
using orvo::models::dual_line::DualLineApplet;
using orvo::models::dual_line::FgZtWrapperImpl;

namespace fg = orvo::models::fg;
namespace board = orvo::sim::board;
using orvo::models::DesignParameterRow;
using orvo::models::GroupDefinition;
using orvo::models::kEveryPort;
using orvo::models::Member;
using orvo::models::MemberDefinition;
using orvo::models::dual_line::DualLineGroup;

// The reference member over a group whose design rows have their ports crossed.
const Member<DualLineGroup>& crossedMember() {
    static const std::vector<DesignParameterRow> rows = [] {
        const auto reference = DualLineGroup::definition().designRows;
        std::vector<DesignParameterRow> crossed(reference.begin(), reference.end());
        for (DesignParameterRow& row : crossed) {
            if (row.port != kEveryPort) row.port = static_cast<std::int8_t>(1 - row.port);
        }
        return crossed;
    }();
    static const MemberDefinition<DualLineGroup> definition = DualLineGroup::definition().members[0];
    static const GroupDefinition<DualLineGroup> group = [] {
        GroupDefinition<DualLineGroup> g = DualLineGroup::definition();
        g.designRows = rows;
        g.members = {&definition, 1};
        return g;
    }();
    static const Member<DualLineGroup> member(group, definition);
    return member;
}

orvo::applet::FgZtWrapper* createCrossed() { return new FgZtWrapperImpl(crossedMember()); }

// The gray design with process 1 telling apart from process 0: two debug points (an inject and a
// monitor whose pixel value the SDK's tree of process 1 describes) and two output-format inputs,
// where process 0 keeps its one debug point and four inputs.
std::shared_ptr<orvo::sim::Design> designTellingTheProcessesApart() {
    auto design = describedDesign(DualLineApplet::kLuma);
    design->addText("Device1_Process1_Debug_Entries", "2", true);
    design->addText("Device1_Process1_Debug_Name0", "InjectPoint", true);
    design->addText("Device1_Process1_Debug_Type0", "Inject", true);
    design->addText("Device1_Process1_Debug_Path0", "Debug_Inject", true);
    design->addText("Device1_Process1_Debug_Name1", "MonitorPoint", true);
    design->addText("Device1_Process1_Debug_Type1", "InjectMonitor", true);
    design->addText("Device1_Process1_Debug_Path1", "Debug_Monitor", true);
    for (const char* path : {"Debug_Inject", "Debug_Monitor"}) {
        const std::string p = std::string("Device1_Process1_") + path;
        design->addUInt32(p + "_OperationMode", 0);
        design->addUInt32(p + "_PixelValue", 0, true);
    }
    orvo::sim::InfoLeafSpec leaf;
    leaf.process = 1;
    leaf.categoryPath = "Debug";
    leaf.kind = orvo::sim::kInfoInteger;
    leaf.parameter = "Device1_Process1_Debug_Monitor_PixelValue";
    leaf.minimum = 0;
    leaf.maximum = 4095;
    leaf.step = 1;
    design->addInfoLeaf(leaf);
    design->addText("Device1_Process1_OutputFormat_FG_FORMAT_NoOfInputs", "2", true);
    return design;
}

struct Release {
    void operator()(FgZtWrapperImpl* object) const {
        const orvo::sdk::SdkBinding& binding = object->binding();
        const auto free = binding.getSdkFunctionTable().get<orvo::sdk::FgFreeGrabberFn>(orvo::sdk::SdkEntry::FreeGrabber);
        if (free && binding.getInnerHandle()) free(binding.getInnerHandle());
        delete object;
    }
};
using Started = std::unique_ptr<FgZtWrapperImpl, Release>;

Started startCrossed(std::shared_ptr<orvo::sim::Design> design) {
    static const unsigned char kImage[16] = {'M', 'O', 'R', 'V'};
    orvo::applet::AppletDefinition definition;
    definition.appletName = crossedMember().name();
    definition.gdxFileName = crossedMember().gdxFileName();
    definition.gdxFileKey = DualLineGroup::kGdxFileKey;
    definition.image = {kImage, sizeof kImage};
    definition.create = &createCrossed;
    definition.complete = &FgZtWrapperImpl::completeStartup;
    orvo::sim::gdxrt::substituteNextLoad(std::move(design));
    std::int32_t error = 1;
    auto* object = orvo::applet::startApplet(definition, nullptr, &error, kSkipDefaults);
    EXPECT_EQ(error, 0);
    return Started(static_cast<FgZtWrapperImpl*>(object));
}

TEST(CrossedProcesses, EachPortTakesItsSlotsAndDesignProcessFromItsRows) {
    board::resetSimulation();
    Started object = startCrossed(designTellingTheProcessesApart());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->port(0).context.designProcess(), 1);
    EXPECT_STREQ(object->port(0).context.designPrefix(), "Device1_Process1_");
    EXPECT_EQ(object->port(1).context.designProcess(), 0);

    // Start-up read each port's description in its own process.
    const auto& entries0 = object->portValues(0).debugEntries;
    ASSERT_EQ(entries0.count, 2);
    EXPECT_STREQ(entries0.entries[1].name, "MonitorPoint");
    EXPECT_STREQ(entries0.entries[1].path, "Debug_Monitor");
    EXPECT_EQ(object->portValues(1).debugEntries.count, 1);
    EXPECT_STREQ(object->portValues(1).debugEntries.entries[0].name, "CameraInput");
    EXPECT_EQ(object->portValues(0).outputFormats.inputCount, 2u);
    EXPECT_EQ(object->portValues(1).outputFormats.inputCount, 4u);
    std::vector<std::string> texts;
    for (const board::JournalEntry& e : board::journal(board::EntryKind::Read)) {
        if (e.nameText().find("_Debug_Entries") != std::string::npos) {
            texts.push_back(e.nameText() + " dma " + std::to_string(e.dma));
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Device1_Process1_Debug_Entries dma 0",
                                               "Device1_Process0_Debug_Entries dma 1"}));
}

TEST(CrossedProcesses, DebugAccessesOfPortZeroGoToProcessOneWithDmaZero) {
    board::resetSimulation();
    Started object = startCrossed(designTellingTheProcessesApart());
    ASSERT_NE(object, nullptr);
    const auto set = [&](std::int32_t id, std::int32_t value, std::uint32_t dma) {
        return object->setParameterWithType(id, &value, dma, 1);
    };
    // Process 1 announces two points; process 0, where port 1 lives, one.
    EXPECT_EQ(set(fg::kDebugsource, 1, 0), 0);
    EXPECT_NE(set(fg::kDebugsource, 1, 1), 0);

    const auto* pixel = object->port(0).node(fg::kDebugoutpixel);
    ASSERT_NE(pixel, nullptr);
    EXPECT_EQ(static_cast<std::uint32_t>(pixel->value.int32Range.maximum), 4095u)
        << "the monitor's pixel limit from the tree of process 1";

    board::clearJournal();
    ASSERT_EQ(set(fg::kDebuginenable, 1, 0), 0);
    std::vector<std::string> writes;
    for (const board::JournalEntry& e : board::journal(board::EntryKind::Write)) {
        writes.push_back(e.nameText() + " dma " + std::to_string(e.dma) + " = " + std::to_string(e.word));
    }
    EXPECT_EQ(writes, (std::vector<std::string>{"Device1_Process1_Debug_Monitor_OperationMode dma 0 = 1"}));
}

}  // namespace
}  // namespace dual_line_crossed_processes_test
