// The single-line applet libraries through the stand-in host: the design names start-up looks up,
// the one-port registry, the FG parameter, description and event tables as the exports answer
// them, the start values a get reads, Info, and the export table of each library.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/platform/Platform.h"
#include "sim/design/DesignImage.h"
#include "sim/design/SimDesign.h"
#include "sim/gdxrt/GdxrtSim.h"
#include "sim/grabcore5/SimBoard.h"
#include "sim/grabcore5/grabcore5.h"
#include "sim/log_relay/LogRelayControl.h"
#include "tests/models/support/AppletLibrary.h"
#include "tests/models/support/Members.h"
#include "tests/support/GroupTables.h"

namespace orvo::models::single_line {
namespace {

namespace fs = std::filesystem;
using A = SingleLineApplet;
// Flags value Board passes by default. StartsWithTheDefaultsStepToo passes 0 instead, to open a
// board that goes through the defaults step.
constexpr std::uint32_t kSkipDefaults = 1;

using members::libraryBuilt;
using members::libraryDirectory;
using members::libraryPath;

// Parses the applet's design.txt from the source tree. If the file cannot be opened, an empty text
// is parsed.
sim::DesignContent descriptionOf(A applet) {
    std::ifstream in(std::string(ORVO_SOURCE_DIR) + "/applets/" + appletName(applet) + "/design.txt");
    std::stringstream text;
    text << in.rdbuf();
    return sim::parseDescription(text.str());
}

// The level-4 lines the relay received.
std::vector<std::string> warnings() {
    // Copies each relay line into a 1024-byte buffer and keeps those at level 4; a line whose copy
    // does not return 0 is skipped. The fixture resets the relay first, so only the current test's
    // lines are seen.
    std::vector<std::string> lines;
    char text[1024];
    for (std::size_t i = 0; i < log_relay_line_count(); ++i) {
        std::uint64_t id = 0;
        std::int32_t level = 0;
        if (log_relay_copy_line(i, &id, &level, text, sizeof(text)) == 0 && level == 4) lines.emplace_back(text);
    }
    return lines;
}

// Opens a board in the constructor and frees it in the destructor if the open succeeded. error_
// starts at 1 and is overwritten by Fg_InitBoardEx, which the tests then expect to be 0.
class Board {
public:
    explicit Board(A applet, std::uint32_t flags = kSkipDefaults) {
        record_ = Fg_InitBoardEx(appletName(applet), libraryDirectory().c_str(), 0, flags, &error_);
    }
    ~Board() {
        if (record_ != nullptr) Fg_FreeGrabber(record_);
    }
    OrvoBoardRecord* record() const { return record_; }
    std::int32_t error() const { return error_; }
    std::int32_t lastError() const { return Fg_getLastErrorNumber(record_); }

    // Reads into an int32 preset to -424242. On failure the call's code is returned in place of
    // the value, so an expected -2070 here means the get itself was refused.
    std::int32_t getInt(std::int32_t id, std::uint32_t dma = 0) const {
        std::int32_t value = -424242;
        const std::int32_t result = Fg_getParameterWithType(record_, id, &value, dma, 1);
        return result == 0 ? value : result;
    }
    double getDouble(std::int32_t id) const {
        double value = -1.0;
        EXPECT_EQ(Fg_getParameterWithType(record_, id, &value, 0, 5), 0) << id;
        return value;
    }
    // The same buffer carries the name in and the description out. strncpy copies at most 1023
    // bytes into a zeroed buffer, so the text is always terminated. A failure is shown as "(error
    // N)".
    std::string describe(const char* name) const {
        char text[1024] = {};
        std::strncpy(text, name, sizeof(text) - 1);
        const std::int32_t result = Fg_getParameterWithType(record_, 24114, text, 0, 6);
        return result == 0 ? std::string(text) : "(error " + std::to_string(result) + ")";
    }

private:
    OrvoBoardRecord* record_ = nullptr;
    std::int32_t error_ = 1;
};

class EndToEnd : public ::testing::TestWithParam<A> {
protected:
    // Clears the simulation's lookups, boards and relay lines so that nothing from an earlier test
    // is counted.
    void SetUp() override {
        ASSERT_TRUE(libraryBuilt(GetParam()));
        sim::board::resetSimulation();
        log_relay_reset();
    }
};

// Start-up must look up the design names as one contiguous run in table order, with each name
// looked up only once in total. For expected {A,B,C} and looked-up {X,A,B,C,Y}, the run starting
// at A matches.
TEST_P(EndToEnd, StartUpLooksUpEveryDesignNameOnceInListOrder) {
    const A applet = GetParam();
    Board board(applet);
    ASSERT_NE(board.record(), nullptr) << board.error();
    EXPECT_EQ(board.error(), 0);
    std::vector<std::string> expected;
    for (const DesignParameterRow& row : designParameterRows(applet)) expected.emplace_back(row.name);
    const std::vector<std::string> looked = sim::board::lookedUpNames();
    auto first = std::find(looked.begin(), looked.end(), expected.front());
    ASSERT_NE(first, looked.end());
    // Ensures the slice below stays inside `looked`.
    ASSERT_GE(static_cast<std::size_t>(looked.end() - first), expected.size());
    EXPECT_EQ(std::vector<std::string>(first, first + static_cast<std::ptrdiff_t>(expected.size())), expected);
    std::multiset<std::string> counts(looked.begin(), looked.end());
    for (const std::string& name : expected) EXPECT_EQ(counts.count(name), 1u) << name;
    EXPECT_TRUE(warnings().empty());   // the design offers every name and every event
}

// One parameter is removed from the parsed design before the board loads it. Start-up must still
// succeed, report the name in exactly one warning, and go on to look up the last row.
TEST_P(EndToEnd, ANameTheDesignLacksIsReportedOnceAndStartUpGoesOn) {
    const A applet = GetParam();
    sim::DesignContent content = descriptionOf(applet);
    const std::string missing = "Device1_Process1_Trigger_Analyzer_Clear_Value";
    std::erase_if(content.parameters, [&](const sim::ParameterSpec& p) { return p.name == missing; });
    sim::gdxrt::substituteNextLoad(sim::Design::create(content));
    Board board(applet);
    ASSERT_NE(board.record(), nullptr) << board.error();
    EXPECT_EQ(board.error(), 0);
    const std::vector<std::string> lines = warnings();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("thread-id=", 0), 0u);
    EXPECT_NE(lines[0].find("|cannot retrieve ZT id for ZT parameter: '" + missing + "'"), std::string::npos);
    const std::vector<std::string> looked = sim::board::lookedUpNames();
    EXPECT_NE(std::find(looked.begin(), looked.end(), designParameterRows(applet).back().name), looked.end());
}

// The registry is checked index by index against fgParameterRows: name, id, id by name and
// description. An index one past the end yields nullptr and sets the last error to -2070.
TEST_P(EndToEnd, OnePortRegistryByIndexNameAndId) {
    const A applet = GetParam();
    Board board(applet);
    ASSERT_NE(board.record(), nullptr) << board.error();
    const auto rows = fgParameterRows(applet);
    const std::int32_t count = Fg_getNrOfParameter(board.record());
    ASSERT_EQ(static_cast<std::size_t>(count), rows.size());
    for (std::int32_t index = 0; index < count; ++index) {
        const auto& row = rows[static_cast<std::size_t>(index)];
        EXPECT_STREQ(Fg_getParameterName(board.record(), index), row.name);
        EXPECT_EQ(Fg_getParameterId(board.record(), index), row.id);
        EXPECT_EQ(Fg_getParameterIdByName(board.record(), row.name), row.id);
        EXPECT_EQ(board.describe(row.name), row.description) << row.name;
    }
    EXPECT_EQ(Fg_getParameterName(board.record(), count), nullptr);
    EXPECT_EQ(board.lastError(), -2070);
    const Profile& profile = profileOf(applet);
    const bool bayer = single_line::bayer(profile.colour);
    const bool gray = profile.colour == Colour::Gray;
    const bool medium = profile.link == CameraLink::Medium;
    // Which names exist depends on the applet's profile: the sampling rate only on Bayer colour,
    // the LUT value only on gray, and pixel clock Z on every link but Medium.
    EXPECT_EQ(Fg_getParameterIdByName(board.record(), "FG_SAMPLING_RATE"), bayer ? 200365 : -2070);
    EXPECT_EQ(Fg_getParameterIdByName(board.record(), "FG_LUT_VALUE"), gray ? 300001 : -2070);
    EXPECT_EQ(Fg_getParameterIdByName(board.record(), "FG_CAMERA_LINK_PIXEL_CLOCK_Z"), medium ? -2070 : 11016);
    // Names without a row have no description; FG_PARAM_DESCR is asked, never described.
    EXPECT_EQ(board.describe("FG_PARAM_DESCR"), "-");
    // FG_BITALIGNMENT is described only on the applets that are not Bayer; elsewhere it answers
    // "-", like a name without a row.
    EXPECT_EQ(board.describe("FG_BITALIGNMENT"), bayer ? "-" : "Defines if the output data are right aligned or left aligned.");
    EXPECT_EQ(board.describe("FG_SHAFTENCODER_COMPENSATION_ENABLE").size(), 880u);

    // One process: DMA 0 only, but the process count answers on any DMA index.
    EXPECT_EQ(board.getInt(3070, 0), 1);
    // The process count answers on DMA 5, while the timeout below is refused on DMA 1.
    EXPECT_EQ(board.getInt(3070, 5), 1);
    EXPECT_EQ(board.getInt(600, 1), -2070);
    EXPECT_EQ(board.getInt(600, 0), 1000000);
    // A describe on DMA 1 is refused with the same code as a get or set on DMA 1.
    char text[64] = "FG_TIMEOUT";
    EXPECT_EQ(Fg_getParameterWithType(board.record(), 24114, text, 1, 6), -2070);
    std::int32_t value = 5;
    EXPECT_EQ(Fg_setParameterWithType(board.record(), 600, &value, 1, 1), -2070);
}

// Each SDK event row maps to bit (design index) of the mask. This holds looking up by either name
// and back from the mask, e.g. index 27 gives 0x0000000008000000.
TEST_P(EndToEnd, EventNamesAndMasksBothWays) {
    const A applet = GetParam();
    Board board(applet);
    ASSERT_NE(board.record(), nullptr) << board.error();
    std::map<std::string, unsigned> indexOf;
    for (const sim::EventSpec& event : descriptionOf(applet).events) indexOf[event.name] = event.index;
    const auto blocks = sdkEventBlocks();
    ASSERT_EQ(blocks.size(), 1u);
    ASSERT_EQ(blocks[0].size(), 31u);
    for (const SdkEventRow& row : blocks[0]) {
        // at() throws if the design lacks the row's event, which fails the test.
        const std::uint64_t mask = std::uint64_t{1} << indexOf.at(row.designName);
        EXPECT_EQ(Fg_getEventMask(board.record(), row.sdkName), mask) << row.sdkName;
        EXPECT_EQ(Fg_getEventMask(board.record(), row.designName), mask) << row.designName;
        EXPECT_STREQ(Fg_getEventName(board.record(), mask), row.sdkName);
    }
    EXPECT_EQ(Fg_getEventMask(board.record(), "FG_START_OF_LINE_CAM_PORT_0"), std::uint64_t{1} << 27);
    // A name for a second camera port yields mask 0 and sets the last error to -2070.
    EXPECT_EQ(Fg_getEventMask(board.record(), "FG_OVERFLOW_CAM1"), 0u);
    EXPECT_EQ(board.lastError(), -2070);
}

// With every event removed, start-up warns once for each of the 31 rows, beginning with the first
// row of the table, and the masks of the missing events become 0.
TEST_P(EndToEnd, ADesignWithoutEventsWarnsOncePerRowInTableOrder) {
    const A applet = GetParam();
    sim::DesignContent content = descriptionOf(applet);
    content.events.clear();
    sim::gdxrt::substituteNextLoad(sim::Design::create(content));
    Board board(applet);
    ASSERT_NE(board.record(), nullptr) << board.error();
    const std::vector<std::string> lines = warnings();
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_NE(lines.front().find("|cannot retrieve event id for internal event: 'Device1_Process0_Overflow_Overflow'"),
              std::string::npos);
    EXPECT_EQ(Fg_getEventMask(board.record(), "FG_CUSTOM_SIGNAL_EVENT_1"), 0u);
}

// With the defaults skipped, a get answers the object's start values: the value block, the
// committed output mappings, the constants, the design's status; a set changes what a get answers.
TEST_P(EndToEnd, GetsAnswerTheStartValuesThenWhatWasSet) {
    const A applet = GetParam();
    Board board(applet);
    ASSERT_NE(board.record(), nullptr) << board.error();
    // Expected camera type and pixel depth for each applet.
    const std::map<A, std::int32_t> camType = {{A::kMaxMosaicRgGb, 308}, {A::kMaxMosaicRbGg, 308}, {A::kMaxTri, 320},
                                               {A::kMidTri, 216},        {A::kMidLuma, 208},       {A::kMaxLuma, 308}};
    const std::map<A, std::int32_t> pixelDepth = {{A::kMaxMosaicRgGb, 8}, {A::kMaxMosaicRbGg, 8}, {A::kMaxTri, 10},
                                                  {A::kMidTri, 12},       {A::kMidLuma, 12},      {A::kMaxLuma, 10}};
    EXPECT_EQ(board.getInt(11011), members::pinnedIn(camType, applet));
    EXPECT_EQ(board.getInt(4000), members::pinnedIn(pixelDepth, applet));
    EXPECT_EQ(board.getInt(300007), members::pinnedIn(pixelDepth, applet));
    EXPECT_EQ(board.getInt(24020), 2);
    EXPECT_EQ(board.getInt(24030), 1);
    // Only kMaxMosaicRbGg starts with 8192 at id 100.
    EXPECT_EQ(board.getInt(100), applet == A::kMaxMosaicRbGg ? 8192 : 1024);
    EXPECT_EQ(board.getDouble(96), 200.0);
    EXPECT_EQ(board.getInt(200384), 2002);   // FG_TRIGGEROUT_GPO_0_SOURCE
    EXPECT_EQ(board.getInt(200387), 5);      // FG_TRIGGEROUT_GPO_3_SOURCE
    EXPECT_EQ(board.getInt(200431), 1);      // FG_SIGNAL_ANALYZER_1_POLARITY
    EXPECT_EQ(board.getInt(14041), 2000);    // FG_CC1_SOURCE
    EXPECT_EQ(board.getInt(11014), 80);      // the design's pixel clock X
    std::int32_t width = 2048;
    // A set of 2048 succeeds, leaves the last error at 0, and is what the next get returns.
    EXPECT_EQ(Fg_setParameterWithType(board.record(), 100, &width, 0, 1), 0);
    EXPECT_EQ(board.lastError(), 0);
    EXPECT_EQ(board.getInt(100), 2048);
    std::int32_t source = 1001;
    EXPECT_EQ(Fg_setParameterWithType(board.record(), 200384, &source, 0, 1), 0);
    EXPECT_EQ(board.getInt(200384), 1001);
    // Read-only rows are refused as such.
    EXPECT_EQ(Fg_setParameterWithType(board.record(), 4000, &width, 0, 1), -12);
}

// With flags 0 the defaults step runs as well; start-up must still succeed, and the timeout reads
// 1000000.
TEST_P(EndToEnd, StartsWithTheDefaultsStepToo) {
    Board board(GetParam(), 0);
    ASSERT_NE(board.record(), nullptr) << board.error();
    EXPECT_EQ(board.error(), 0);
    EXPECT_EQ(board.getInt(600), 1000000);
}

TEST_P(EndToEnd, InfoDescribesTheLibraryAndTheLatestStartUp) {
    const A applet = GetParam();
    Board board(applet);
    ASSERT_NE(board.record(), nullptr) << board.error();
    std::size_t size = 0;
    const void* data = nullptr;
    // The hardware applet image must have the library's size and decode to a design naming this
    // applet.
    ASSERT_EQ(Fg_appletInfo(board.record(), 1042, 0, 0, &size, &data), 0);
    EXPECT_EQ(size, appletInfo(applet).imageSize);
    sim::DesignContent embedded;
    std::string why;
    ASSERT_TRUE(sim::decodeImage(data, size, &embedded, &why)) << why;
    EXPECT_EQ(embedded.appletName, appletName(applet));
    // operator[] yields an empty string for a missing identifier, so a missing key fails the
    // comparison instead of throwing.
    std::map<std::string, std::string> ids(embedded.identifiers.begin(), embedded.identifiers.end());
    const void* text = nullptr;
    ASSERT_EQ(Fg_appletInfo(board.record(), 1043, 0, 0, nullptr, &text), 0);
    EXPECT_EQ(ids["__GDX_ID__"], static_cast<const char*>(text));
    ASSERT_EQ(Fg_appletInfo(board.record(), 1044, 0, 0, nullptr, &text), 0);
    EXPECT_EQ(ids[":0GDX_MULTI_DATA_ID__"], static_cast<const char*>(text));
    ASSERT_EQ(Fg_appletInfo(board.record(), 1041, 1, 0, &size, &data), 0);
    EXPECT_EQ(size, appletIcon(applet).size());
    void* handle = nullptr;
    // 4144 hands back the board record itself, and 4160 the handle of the design behind the
    // board's inner handle.
    ASSERT_EQ(Fg_appletInfo(board.record(), 4144, 0, 0, &handle, nullptr), 0);
    EXPECT_EQ(handle, board.record());
    ASSERT_EQ(Fg_appletInfo(board.record(), 4160, 0, 0, &handle, nullptr), 0);
    EXPECT_EQ(handle, sim::board::designOfInnerHandle(sim::board::innerHandleOfBoard(board.record()))->handle());
    // The camera port count is returned as the call's result; per-port value for port 1 is refused
    // on this one-port applet.
    EXPECT_EQ(Fg_appletInfo(board.record(), 4608, 0, 0, nullptr, nullptr), 1);
    EXPECT_EQ(Fg_appletInfo(board.record(), 4704, 1, 0, nullptr, nullptr), -2070);
}

INSTANTIATE_TEST_SUITE_P(SingleLine, EndToEnd, ::testing::ValuesIn(kSingleLineApplets),
                         [](const auto& info) { return std::string(appletName(info.param)); });

#ifndef _WIN32
// Each library exports exactly the 32 entry points of an applet. (The Windows build checks the
// DLLs' export tables with objdump on the host: cmake/check-applet-dll.sh.)
TEST(SingleLineLibraries, ExportExactlyTheThirtyTwoEntryPoints) {
    // The exact set of 32 dynamic symbols each library must define, no more and no fewer.
    const std::set<std::string> exports = {
        "Fg_AcquireEx", "Fg_AllocShading", "Fg_FreeGrabber", "Fg_FreeShading",
        "Fg_freeParameterStringWithType", "Fg_getAppletId", "Fg_getEventMask", "Fg_getEventName",
        "Fg_getLastErrorNumber", "Fg_getLastPicNumberBlockingEx", "Fg_getLastPicNumberEx",
        "Fg_getNrOfParameter", "Fg_getParameterId", "Fg_getParameterIdByName", "Fg_getParameterInfo",
        "Fg_getParameterInfoXML", "Fg_getParameterName", "Fg_getParameterWithType", "Fg_getStatusEx",
        "Fg_loadConfig", "Fg_saveConfig", "Fg_setParameterWithType", "Fg_stopAcquireEx", "Info",
        "Shad_FreeAccess", "Shad_GetAccess", "Shad_GetMaxLine", "Shad_SetFixedPatternNoiseLine",
        "Shad_SetMultValueLine", "Shad_SetSubValueLine", "Shad_WriteActLine", "Std_entry"};
    for (A applet : kSingleLineApplets) {
        // Libraries that were not built are skipped here.
        if (!members::expectLibraryBuilt(applet)) continue;
        // Each line of nm's output is read as address, type and name; lines with fewer fields are
        // skipped.
        const std::string command = std::string(ORVO_NM) + " -D --defined-only " + libraryPath(applet);
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::set<std::string> names;
        char line[1024];
        while (std::fgets(line, sizeof line, pipe)) {
            std::istringstream fields(line);
            std::string address, type, name;
            if (fields >> address >> type >> name) names.insert(name);
        }
        // nm must also exit with status 0.
        ASSERT_EQ(pclose(pipe), 0);
        EXPECT_EQ(names, exports) << appletName(applet);
    }
}
#endif

}  // namespace
}  // namespace orvo::models::single_line
