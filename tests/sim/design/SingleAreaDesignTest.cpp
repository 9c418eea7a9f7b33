// The simulated hardware applets of the six single-camera area-scan applets
// (applets/Cap_SoloM*Frame*/design.txt): each offers its bound design parameters in lookup order,
// the same trigger and I/O block and the same 32 design events, the tables and formats of its
// member, status values inside the ranges the applet shows, and identifiers of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "sim/design/DesignImage.h"

namespace orvo::sim {
namespace single_area_design_test {

// Prefix of the camera pipeline's parameters and prefix of the trigger block in the second
// process. The tests form full names by prepending one of these to a short tail.
const std::string kCamera = "Device1_Process0_";
const std::string kTrigger = "Device1_Process1_Trigger_";

// Selects which colour stage and which lookup tables a member must carry.
enum class Colour { Bayer, Rgb, Gray };

// Expected facts for one applet. Each field is compared with what parseDescription returns for
// that applet's design.txt.
struct Member {
    const char* name;
    std::size_t boundCount;      // design parameters the applet binds at start-up
    std::size_t firstTriggerSlot;  // where the trigger block starts in the lookup order
    bool full;                   // Full camera (else Medium)
    Colour colour;
    // Element count of each lookup table, 4096 for the Medium members and 1024 for the Full ones.
    std::uint32_t lutEntries;
    // Output-format texts in input order; entry i is expected as the text of
    // OutputFormat_FG_FORMAT_Input<i>.
    std::vector<std::string> formats;
    const char* firstName;       // slot 0, less the camera prefix
};

// gtest prints a parameter through PrintTo, so failure messages show only the applet name.
void PrintTo(const Member& m, std::ostream* os) { *os << m.name; }

// The list is built once on the first call and returned by reference. ValuesIn and the shared test
// at the end read the same six entries.
const std::vector<Member>& members() {
    static const std::vector<Member> list{
        {"Cap_SoloMidFrameMosaic", 171, 44, false, Colour::Bayer, 4096,
         {"FG_COL24", "FG_COL30", "FG_COL36", "FG_COL48"}, "Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth"},
        {"Cap_SoloMidFrameTri", 166, 42, false, Colour::Rgb, 4096,
         {"FG_COL24", "FG_COL30", "FG_COL36", "FG_COL48"}, "Buffer_0_DRAM_A_0_RamAddressWidth"},
        {"Cap_SoloMidFrameLuma", 164, 40, false, Colour::Gray, 4096,
         {"FG_GRAY", "FG_GRAY10", "FG_GRAY12", "FG_GRAY16"}, "Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth"},
        {"Cap_SoloMaxFrameTri", 161, 34, true, Colour::Rgb, 1024, {"FG_COL24", "FG_COL30", "FG_COL48"},
         "Buffer_0_DRAM_A_0_RamAddressWidth"},
        {"Cap_SoloMaxFrameMosaic", 149, 22, true, Colour::Bayer, 1024, {"FG_COL24", "FG_COL30", "FG_COL48"},
         "Buffer_0_DRAM_A_0_RamAddressWidth"},
        {"Cap_SoloMaxFrameLuma", 142, 18, true, Colour::Gray, 1024, {"FG_GRAY", "FG_GRAY10", "FG_GRAY16"},
         "Buffer_0_DRAM_A_0_RamAddressWidth"},
    };
    return list;
}

// Reads applets/<applet>/design.txt under ORVO_SOURCE_DIR. A missing file fails the test through
// EXPECT_TRUE, and parsing still runs on the empty text.
DesignContent descriptionOf(const std::string& applet) {
    const std::string path = std::string(ORVO_SOURCE_DIR) + "/applets/" + applet + "/design.txt";
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    return parseDescription(text.str());
}

// rfind from position 0 can only match at the start of s.
bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }
// The size check comes first so that s.size() - suffix.size() cannot underflow.
bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// What the design metadata names rather than the applet's bindings: the debug point's
// parameters, the output-format texts and the inputs' discard switches.
bool isMetadataParameter(const std::string& name) {
    // SelectSource shares the OutputFormat_FG_FORMAT_ prefix but is a bound parameter, so it is
    // kept out before the prefix test.
    if (name == kCamera + "OutputFormat_FG_FORMAT_SelectSource") return false;
    return startsWith(name, kCamera + "Debug_") || startsWith(name, kCamera + "OutputFormat_FG_FORMAT_") ||
           endsWith(name, "_VirtualTrash_EnableTrash_Value");
}

// Keeps the design file's order, which the tests take as the applet's lookup order. The pointers
// stay valid only while content lives.
std::vector<const ParameterSpec*> boundParameters(const DesignContent& content) {
    std::vector<const ParameterSpec*> bound;
    for (const ParameterSpec& p : content.parameters) {
        if (!isMetadataParameter(p.name)) bound.push_back(&p);
    }
    return bound;
}

// If a name appears twice, the later entry wins.
std::map<std::string, const ParameterSpec*> byName(const DesignContent& content) {
    std::map<std::string, const ParameterSpec*> map;
    for (const ParameterSpec& p : content.parameters) map[p.name] = &p;
    return map;
}

// Trigger names among the bound parameters, in lookup order.
std::vector<std::string> triggerBlock(const DesignContent& content) {
    std::vector<std::string> names;
    for (const ParameterSpec* p : boundParameters(content)) {
        if (startsWith(p->name, kTrigger)) names.push_back(p->name);
    }
    return names;
}

// Each TEST_P below runs once for every entry of members().
class SingleAreaDesign : public ::testing::TestWithParam<Member> {};

TEST_P(SingleAreaDesign, BindsItsParametersInLookupOrder) {
    const Member& m = GetParam();
    const DesignContent content = descriptionOf(m.name);
    EXPECT_EQ(content.appletName, m.name);
    // The records encodeImageChain produces must not exceed the imageSize the description
    // declares.
    EXPECT_LE(encodeImageChain(content).size(), content.imageSize) << "the records fit the image size";

    const auto bound = boundParameters(content);
    // ASSERT stops the test before a short list is indexed at firstTriggerSlot or back().
    ASSERT_EQ(bound.size(), m.boundCount);
    EXPECT_EQ(bound.front()->name, kCamera + m.firstName);
    // Slot m.firstTriggerSlot must hold the first trigger name, for example slot 18 of
    // Cap_SoloMaxFrameLuma's 142 names, and the last slot the last trigger name.
    EXPECT_EQ(bound[m.firstTriggerSlot]->name, kTrigger + "TriggerCam0_PulseFormGenerators_Clear_Mode");
    EXPECT_EQ(bound.back()->name, kTrigger + "TriggerCam0_OutputEvent_Select_Select");

    // The camera pipeline and the trigger block are the design's two processes; nothing else.
    const std::vector<std::string> trigger = triggerBlock(content);
    // Every member has 84 trigger names; the shared test at the end also requires the same names
    // in the same order.
    EXPECT_EQ(trigger.size(), 84u);
    for (const ParameterSpec* p : bound) {
        EXPECT_TRUE(startsWith(p->name, kCamera) || startsWith(p->name, kTrigger)) << p->name;
    }
}

TEST_P(SingleAreaDesign, CarriesTheTablesOfItsMember) {
    const Member& m = GetParam();
    const DesignContent content = descriptionOf(m.name);
    const auto names = byName(content);
    // True only when the camera-prefixed name occurs, which makes presence and absence equally
    // checkable.
    const auto has = [&](const std::string& tail) { return names.count(kCamera + tail) == 1; };

    EXPECT_EQ(has("Camera_FullMode"), m.full);
    EXPECT_EQ(has("Camera_MediumMode"), !m.full);
    EXPECT_EQ(has("Camera_PixelClockZ"), m.full);
    // The Medium frame buffer reorders two-dimensional geometries; the Full one does not.
    EXPECT_EQ(has("Buffer_0_LineAddrGen_StartLine"), !m.full);
    EXPECT_EQ(has("Buffer_0_DRAM_A_0_InputFrameHeight"), !m.full);
    EXPECT_TRUE(has("Buffer_0_DRAM_A_0_YLength"));

    // Cap_SoloMaxFrameMosaic and Cap_SoloMaxFrameLuma are Full and not Rgb, so they have DummyTaps
    // and the 4X2E switch and lack Select15. Cap_SoloMaxFrameTri and all Medium members are the
    // other way round.
    const bool fullSorter = m.full && m.colour != Colour::Rgb;
    EXPECT_EQ(has("Buffer_0_TapGeometrySorter_DummyTaps"), fullSorter);
    EXPECT_EQ(has("Buffer_0_TapGeometrySorter_ParallelResort_4X2E_Enable_Value"), fullSorter);
    EXPECT_EQ(has("Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value"), !fullSorter);

    EXPECT_EQ(has("Bayer_Bayer_BayerInit"), m.colour == Colour::Bayer);
    EXPECT_EQ(has("Bayer_White_RedCoefficient"), m.colour == Colour::Bayer);
    EXPECT_EQ(has("WhiteBalance_White_RedCoefficient"), m.colour == Colour::Rgb);
    // Only the Medium Bayer and gray designs buffer in four banks.
    EXPECT_EQ(has("Buffer_0_DRAM_A_0_DRAM_A_3_FillLevel"), !m.full && m.colour != Colour::Rgb);

    // Gray members carry one table and colour members three. Each must be an array of lutEntries
    // elements, for example 4096 for Cap_SoloMidFrameTri.
    const std::vector<std::string> tables =
        m.colour == Colour::Gray
            ? std::vector<std::string>{"LookupTable_LookupTable_LUTcontent"}
            : std::vector<std::string>{"LookupTable_R_LUTcontent", "LookupTable_G_LUTcontent", "LookupTable_B_LUTcontent"};
    for (const std::string& table : tables) {
        auto it = names.find(kCamera + table);
        ASSERT_NE(it, names.end()) << table;
        EXPECT_TRUE(it->second->isArray);
        EXPECT_EQ(it->second->elements.size(), m.lutEntries) << table;
    }
    // This also covers the gray case, where the R table must be absent.
    EXPECT_EQ(has("LookupTable_R_LUTcontent"), m.colour != Colour::Gray);
}

TEST_P(SingleAreaDesign, DescribesItsOutputFormatsAndDebugPoint) {
    const Member& m = GetParam();
    const DesignContent content = descriptionOf(m.name);
    const auto names = byName(content);
    // An absent name yields "<missing>", so the comparison fails with a readable value instead of
    // dereferencing end().
    const auto text = [&](const std::string& tail) {
        auto it = names.find(kCamera + tail);
        return it == names.end() ? std::string("<missing>") : it->second->text;
    };
    EXPECT_EQ(text("OutputFormat_FG_FORMAT_NoOfInputs"), std::to_string(m.formats.size()));
    // Full members describe 10 bits and Medium members 12.
    EXPECT_EQ(text("OutputFormat_FG_FORMAT_MaxBits"), m.full ? "10" : "12");
    for (std::size_t i = 0; i < m.formats.size(); ++i) {
        const std::string n = std::to_string(i);
        EXPECT_EQ(text("OutputFormat_FG_FORMAT_Input" + n), m.formats[i]);
        EXPECT_EQ(text("OutputFormat_FG_FORMAT_InputFlag" + n), "1");
        // Every described input needs its discard switch,
        // Convert<i>_VirtualTrash_EnableTrash_Value.
        EXPECT_EQ(names.count(kCamera + "OutputFormat_Convert" + n + "_VirtualTrash_EnableTrash_Value"), 1u) << i;
    }
    // Exactly one debug point is described. Its Path0 text is the middle part of its parameters'
    // names, placed between kCamera and each suffix below.
    EXPECT_EQ(text("Debug_Entries"), "1");
    const std::string path = text("Debug_Path0");
    EXPECT_EQ(text("Debug_Type0"), "InjectMonitor");
    for (const char* suffix : {"_OperationMode", "_Insert", "_Inject_WritePixel", "_Inject_WriteFlag", "_DebugFile",
                               "_Inject_ReadyForInjection", "_XPosition", "_YPosition", "_PixelValue"}) {
        EXPECT_EQ(names.count(kCamera + path + suffix), 1u) << suffix;
    }
}

TEST_P(SingleAreaDesign, StatusValuesLieInsideTheRangesShown) {
    const DesignContent content = descriptionOf(GetParam().name);
    const auto names = byName(content);
    struct Range {
        const char* tail;
        // Inclusive upper bound; all lower bounds are 0 because word is unsigned.
        std::uint64_t maximum;
    };
    // Pixel clocks in MHz (0..85), link width and payload size (0..15), PoCL state (0..8),
    // the Yes/No and On/Off answers (0..1), the FPGA's 57-bit identity.
    const Range ranges[] = {
        {"Camera_PixelClockX", 85}, {"Camera_PixelClockY", 85},
        {"BoardStatus_PcieCurrentLinkWidth", 15}, {"BoardStatus_PcieTrainedPayloadSize", 15},
        {"BoardStatus_PoCLStatePortA", 8}, {"BoardStatus_PoCLStatePortB", 8},
        {"BoardStatus_PcieLinkGen2Capable", 1}, {"BoardStatus_ExtensionConnectorPresent", 1},
        {"BoardStatus_AlternativeBoardDetection", 1}, {"BoardStatus_FpgaDNA", (std::uint64_t{1} << 57) - 1},
    };
    for (const Range& r : ranges) {
        auto it = names.find(kCamera + r.tail);
        ASSERT_NE(it, names.end()) << r.tail;
        // Every checked status is read-only, and its starting word must not exceed the maximum.
        EXPECT_TRUE(it->second->readOnly) << r.tail;
        EXPECT_LE(it->second->word, r.maximum) << r.tail;
    }
    auto temperature = names.find(kCamera + "BoardStatus_FpgaTemperature");
    ASSERT_NE(temperature, names.end());
    // The temperature is typed as a double, so it is checked through real rather than word.
    EXPECT_EQ(temperature->second->type, kTypeDouble);
    EXPECT_GE(temperature->second->real, 0.0);
    EXPECT_LE(temperature->second->real, 1000.0);
}

// The fourth argument names each instance after its applet, for example
// SingleArea/SingleAreaDesign.BindsItsParametersInLookupOrder/Cap_SoloMaxFrameLuma.
INSTANTIATE_TEST_SUITE_P(SingleArea, SingleAreaDesign, ::testing::ValuesIn(members()),
                         [](const ::testing::TestParamInfo<Member>& info) { return std::string(info.param.name); });

// What the six share, and what each must have of its own.
TEST(SingleAreaDesigns, ShareTriggerBlockAndEventsWithIdentifiersOfTheirOwn) {
    // The first member sets the reference trigger block and event list, and each later member must
    // match them exactly.
    std::vector<std::string> referenceTrigger;
    std::vector<std::string> referenceEvents;
    std::set<std::string> identifiers;
    for (const Member& m : members()) {
        const DesignContent content = descriptionOf(m.name);
        const std::vector<std::string> trigger = triggerBlock(content);
        std::vector<std::string> events;
        for (const EventSpec& e : content.events) {
            // Events must come in file order with indexes 0, 1, 2 and so on, so the k-th event
            // must carry index k.
            EXPECT_EQ(e.index, events.size()) << m.name << " " << e.name;
            EXPECT_EQ(e.kind, 1u) << e.name;
            events.push_back(e.name);
        }
        EXPECT_EQ(events.size(), 32u) << m.name;
        if (referenceTrigger.empty()) {
            referenceTrigger = trigger;
            referenceEvents = events;
        } else {
            EXPECT_EQ(trigger, referenceTrigger) << m.name;
            EXPECT_EQ(events, referenceEvents) << m.name;
        }
        EXPECT_FALSE(content.registers.empty()) << m.name;
        // Each identifier is 36 characters and must be new across all six members; insert reports
        // false for a value already seen.
        for (const auto& [key, value] : content.identifiers) {
            EXPECT_EQ(value.size(), 36u) << m.name << " " << key;
            EXPECT_TRUE(identifiers.insert(value).second) << m.name << " repeats " << value;
        }
    }
    // Twelve distinct identifiers over the six members.
    EXPECT_EQ(identifiers.size(), 12u);
    // The event table's rows: the camera's overflow first, the output event last.
    ASSERT_EQ(referenceEvents.size(), 32u);
    EXPECT_EQ(referenceEvents.front(), "Device1_Process0_Overflow_Overflow");
    EXPECT_EQ(referenceEvents[19], kTrigger + "TriggerInput_InputEvents_InputFrontEvents_FrontPin0");
    EXPECT_EQ(referenceEvents.back(), kTrigger + "Monitoring_MonitoringEvents_Cam0OutputEvent");
}

}  // namespace single_area_design_test
}  // namespace orvo::sim
