// What a design says of itself, read once at start-up (engine/DesignMetadata.h), and the start
// state start-up leaves: the debug entries and output formats as the dual-area designs describe
// them, their failures and untrusted texts; the start values of simulator, generators and shared
// outputs and the defaults that follow; the dual-line designs' debug points, gray output formats
// and simulator start values per port, and what stays set when a description cannot be read.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/GroupTables.h"
#include "models/common/engine/DesignMetadata.h"
#include "models/dual_area/FgZtWrapperImpl.h"
#include "tests/models/support/Board.h"
#include "models/dual_line/FgZtWrapperImpl.h"

namespace design_metadata_test {

using members::Write;
using members::describedDesign;
using members::kSkipDefaults;
using members::objectOf;
using orvo::models::dual_area::DualAreaApplet;
using orvo::models::dual_area::FgZtWrapperImpl;
using ValuesBoard = members::BasicValuesBoard<DualAreaApplet>;

using namespace orvo::models;
using namespace orvo::models::dual_area;

std::unique_ptr<ValuesBoard> startWith(DualAreaApplet applet, std::shared_ptr<orvo::sim::Design> design,
                                       std::uint32_t flags = kSkipDefaults) {
    orvo::sim::board::resetSimulation();
    auto board = std::make_unique<ValuesBoard>(applet, flags, std::move(design));
    EXPECT_NE(board->record(), nullptr) << board->openError();
    return board;
}

class DesignMetadata : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(members::libraryBuilt(DualAreaApplet::kMosaic));
        design_ = describedDesign(DualAreaApplet::kMosaic);
    }
    void text(const std::string& name, const std::string& value) { design_->addText(name, value, true); }
    std::unique_ptr<ValuesBoard> start() { return startWith(DualAreaApplet::kMosaic, design_); }
    std::shared_ptr<orvo::sim::Design> design_;
};

TEST_F(DesignMetadata, DescribedDesignFillsBothPorts) {
    auto board = start();
    FgZtWrapperImpl& object = objectOf(*board);
    for (std::int32_t port : {0, 1}) {
        const DebugEntryTable& debug = object.portValues(port).debugEntries;
        EXPECT_EQ(debug.count, 1);
        EXPECT_STREQ(debug.entries[0].name, "CameraInput");
        EXPECT_EQ(debug.entries[0].type, kDebugEntryInjectMonitor);
        EXPECT_STREQ(debug.entries[0].path, "Debug_CameraInput");
        const auto& formats = object.portValues(port).outputFormats;
        ASSERT_EQ(formats.inputCount, 4u);
        EXPECT_EQ(formats.maxBits, 12u);
        const std::uint32_t codes[] = {2, 5, 7, 6};
        const std::uint32_t bits[] = {8, 10, 12, 16};
        for (std::uint32_t i = 0; i < 4; ++i) {
            EXPECT_EQ(formats.inputs[i].formatCode, codes[i]);
            EXPECT_EQ(formats.inputs[i].bits, bits[i]);
            EXPECT_TRUE(formats.inputs[i].enabled);
            const std::string trash = "Device1_Process" + std::to_string(port) + "_OutputFormat_Convert" +
                                      std::to_string(i) + "_VirtualTrash_EnableTrash_Value";
            EXPECT_EQ(formats.inputs[i].trashEnableId, static_cast<std::uint32_t>(design_->parameterId(trash)));
        }
    }
}

TEST_F(DesignMetadata, EntriesKindsAndFormatTexts) {
    text("Device1_Process0_Debug_Entries", "2");
    text("Device1_Process0_Debug_Name1", "Second");
    text("Device1_Process0_Debug_Type1", "Inject");
    text("Device1_Process0_Debug_Path1", "Debug_Second");
    text("Device1_Process0_OutputFormat_FG_FORMAT_MaxBits", "16");
    text("Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs", "2");
    text("Device1_Process0_OutputFormat_FG_FORMAT_Input0", "FG_RGBX64");
    text("Device1_Process0_OutputFormat_FG_FORMAT_InputFlag0", "");
    text("Device1_Process0_OutputFormat_FG_FORMAT_Input1", "FG_COL36");
    text("Device1_Process0_OutputFormat_FG_FORMAT_InputFlag1", "01");
    auto board = start();
    FgZtWrapperImpl& object = objectOf(*board);
    const DebugEntryTable& debug = object.portValues(0).debugEntries;
    EXPECT_EQ(debug.count, 2);
    EXPECT_EQ(debug.entries[0].type, kDebugEntryInjectMonitor);
    EXPECT_EQ(debug.entries[1].type, kDebugEntryInject);
    EXPECT_STREQ(debug.entries[1].path, "Debug_Second");
    const auto& formats = object.portValues(0).outputFormats;
    EXPECT_EQ(formats.maxBits, 16u);
    ASSERT_EQ(formats.inputCount, 2u);
    EXPECT_EQ(formats.inputs[0].formatCode, 416u);
    EXPECT_EQ(formats.inputs[0].bits, 16u);
    EXPECT_EQ(formats.inputs[1].formatCode, 7u);
    EXPECT_EQ(formats.inputs[1].bits, 12u);
    // Only a first character '1' enables an input; a disabled one has no switch id.
    EXPECT_FALSE(formats.inputs[0].enabled);
    EXPECT_FALSE(formats.inputs[1].enabled);
    EXPECT_EQ(formats.inputs[0].trashEnableId, 0u);
    // Port 1 kept the design's own description.
    EXPECT_EQ(object.portValues(1).outputFormats.inputCount, 4u);
}

// The first failure ends the step: what came before stays, nothing after it is read or set,
// port 1 included (its tables stay empty and its generators are not cleared).
TEST_F(DesignMetadata, FailureEndsTheStepSilently) {
    struct Case {
        const char* what;
        const char* name;
        const char* value;   // null: the parameter is removed
        std::int32_t debugCount;
        std::uint32_t inputCount;
    };
    const Case cases[] = {
        {"kind in another case", "Device1_Process0_Debug_Type0", "injectmonitor", 0, 0},
        {"missing path", "Device1_Process0_Debug_Path0", nullptr, 0, 0},
        {"unknown format", "Device1_Process0_OutputFormat_FG_FORMAT_Input2", "FG_GRAY1", 1, 2},
        {"missing flag", "Device1_Process0_OutputFormat_FG_FORMAT_InputFlag0", nullptr, 1, 0},
        {"prefix of a format", "Device1_Process0_OutputFormat_FG_FORMAT_Input0", "FG_COL3", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        design_ = describedDesign(DualAreaApplet::kMosaic);
        if (c.value) text(c.name, c.value);
        else ASSERT_TRUE(design_->removeParameter(c.name));
        auto board = start();
        FgZtWrapperImpl& object = objectOf(*board);
        EXPECT_EQ(object.portValues(0).debugEntries.count, c.debugCount);
        EXPECT_EQ(object.portValues(0).outputFormats.inputCount, c.inputCount);
        EXPECT_EQ(object.portValues(1).debugEntries.count, 0);
        EXPECT_EQ(object.portValues(1).outputFormats.inputCount, 0u);
        for (const Write& w : board->writes()) {
            EXPECT_EQ(w.name.find("Process1"), std::string::npos) << w.name;
            EXPECT_EQ(w.name.find("TriggerCam1"), std::string::npos) << w.name;
        }
    }
}

// Counts take digits only and never outgrow the tables; texts are copied with a bound.
TEST_F(DesignMetadata, UntrustedTextsStayInsideTheTables) {
    const std::string longName(200, 'N');
    text("Device1_Process0_Debug_Entries", "x9");
    text("Device1_Process1_Debug_Name0", longName);
    text("Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs", "-4");
    text("Device1_Process0_OutputFormat_FG_FORMAT_MaxBits", "8");
    text("Device1_Process1_OutputFormat_FG_FORMAT_MaxBits", "1x");
    text("Device1_Process1_OutputFormat_FG_FORMAT_NoOfInputs", "9");   // only 4 inputs described
    auto board = start();
    FgZtWrapperImpl& object = objectOf(*board);
    EXPECT_EQ(object.portValues(0).debugEntries.count, 0);
    EXPECT_EQ(object.portValues(0).outputFormats.inputCount, 0u);
    EXPECT_EQ(object.portValues(0).outputFormats.maxBits, 8u);
    const DebugEntry& entry = object.portValues(1).debugEntries.entries[0];
    EXPECT_EQ(std::strlen(entry.name), sizeof entry.name - 1);
    EXPECT_EQ(std::string(entry.name), longName.substr(0, sizeof entry.name - 1));
    EXPECT_EQ(object.portValues(1).outputFormats.maxBits, 1u);
    EXPECT_EQ(object.portValues(1).outputFormats.inputCount, 4u) << "only the inputs read completely";

    EXPECT_EQ(designDigitCount("7abc"), 7u);
    EXPECT_EQ(designDigitCount(""), 0u);
    EXPECT_EQ(designTwoDigitNumber("12"), 12u);
    EXPECT_EQ(designTwoDigitNumber("16bit"), 16u);
    EXPECT_EQ(designTwoDigitNumber(" 9"), 0u);
    ASSERT_NE(findFormatText("FG_GRAY"), nullptr);
    EXPECT_EQ(findFormatText("FG_GRAY")->formatCode, 3u);
    EXPECT_EQ(findFormatText("FG_GRAY10")->formatCode, 21u);
    EXPECT_EQ(findFormatText("FG_GRAY "), nullptr);
}

// Without the defaults, start-up leaves the start state: shared outputs, simulator timing and
// the pixel-clock maximum of the info tree; the only design writes are the generator clears.
class StartState : public ::testing::TestWithParam<DualAreaApplet> {};

TEST_P(StartState, SkippedDefaultsLeaveTheStartValues) {
    ASSERT_TRUE(members::libraryBuilt(GetParam()));
    auto board = startWith(GetParam(), nullptr);
    FgZtWrapperImpl& object = objectOf(*board);
    const std::array<std::int32_t, 10> slots{60, 61, 5, 5, 6, 7, 5, 5, 60, 64};
    EXPECT_EQ(object.shared().outputSources, slots);
    const double clockMHz = GetParam() == DualAreaApplet::kTri ? 125.0 : 500.0;
    for (std::int32_t port : {0, 1}) {
        const auto& timing = object.portValues(port).cameraSimulatorTiming;
        EXPECT_EQ(timing.width, 1024u);
        EXPECT_EQ(timing.height, 1024u);
        EXPECT_EQ(timing.lineGap, 0u);
        EXPECT_EQ(timing.frameGap, 0u);
        EXPECT_EQ(timing.frameRate, 10.0);
        EXPECT_EQ(timing.clockHz, std::nextafter(clockMHz * 1e6, 0.0));
        const auto* node = object.parameterInfoNode(port, 30106);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->value.doubleRange.maximum, std::nextafter(clockMHz, 0.0));
    }
    // Clear 1, generators off, clear 0 for port 0, then the same for port 1; nothing else.
    const auto writes = board->writes();
    ASSERT_FALSE(writes.empty());
    std::vector<std::uint32_t> dmas;
    for (const Write& w : writes) {
        EXPECT_NE(w.name.find("Device1_Process2_Trigger_TriggerCam" + std::to_string(w.dma)), std::string::npos)
            << w.name;
        dmas.push_back(w.dma);
    }
    EXPECT_TRUE(std::is_sorted(dmas.begin(), dmas.end()));
    EXPECT_EQ(writes.front().name, "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode");
    EXPECT_EQ(writes.front().word, 1u);
    EXPECT_EQ(writes.back().name, "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Clear_Mode");
    EXPECT_EQ(writes.back().word, 0u);
}

// With the defaults, every row's setter runs for port 0, then for port 1: after start-up's own
// writes no port-0 write follows the first port-1 write, and the stored values are the defaults.
TEST_P(StartState, DefaultsRunPortZeroFirst) {
    ASSERT_TRUE(members::libraryBuilt(GetParam()));
    auto board = startWith(GetParam(), nullptr, 0);
    const auto writes = board->writes();
    std::size_t start = 0;
    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (writes[i].name == "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Clear_Mode" &&
            writes[i].word == 0) {
            start = i + 1;
            break;
        }
    }
    ASSERT_GT(start, 0u);
    std::size_t lastPort0 = 0, firstPort1 = writes.size();
    for (std::size_t i = start; i < writes.size(); ++i) {
        if (writes[i].dma == 0) lastPort0 = i;
        if (writes[i].dma == 1 && firstPort1 == writes.size()) firstPort1 = i;
    }
    EXPECT_GT(lastPort0, start);
    EXPECT_LT(firstPort1, writes.size());
    EXPECT_LT(lastPort0, firstPort1);
    for (std::uint32_t dma : {0u, 1u}) {
        for (const DefaultRow& row : defaultRows(GetParam())) {
            if (row.form != ValueForm::kInteger || row.fgId == 300208) continue;
            if (row.fgId >= 200384 && row.fgId <= 200393) continue;   // outputs answer the port's code
            EXPECT_EQ(board->getInt(row.fgId, dma), row.integer) << std::string(row.key());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Applets, StartState, ::testing::ValuesIn(orvo::models::dual_area::kDualAreaApplets), members::appletTestName<DualAreaApplet>);

}  // namespace design_metadata_test

// ---- The dual-line designs ------------------------------------------------------------------------

namespace design_metadata_test_dual_line {

using members::describedDesign;
using members::kSkipDefaults;
using members::objectOf;
using orvo::models::dual_line::DualLineApplet;
using LineInfoBoard = members::BasicValuesBoard<DualLineApplet>;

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

class LineMetadata : public members::BasicValuesTest<DualLineApplet> {
protected:
    bool gray() const {
        namespace dl = orvo::models::dual_line;
        return dl::profileOf(applet()).colour == dl::Colour::Gray;
    }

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
        if (!gray()) {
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
    if (gray()) {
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
        if (f.grayOnly && !gray()) continue;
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
        if (gray()) {
            EXPECT_EQ(port0.outputFormats.inputCount, f.formatInputs0);
            EXPECT_EQ(port1.outputFormats.inputCount, 4u);
        }
        expectSimulatorStarted(*b, 0);
        expectSimulatorStarted(*b, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Applets, LineMetadata, ::testing::ValuesIn(orvo::models::dual_line::kDualLineApplets), members::appletTestName<DualLineApplet>);

}  // namespace design_metadata_test_dual_line
