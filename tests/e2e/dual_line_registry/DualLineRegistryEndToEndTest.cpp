// The dual-line applet libraries through the stand-in host: the design names start-up looks up,
// the FG parameter and event tables as the exports answer them, the dispatch's own answers and
// refusals, and Info.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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
#include "models/dual_line/DualLineProfile.h"
#include "tests/models/support/AppletLibrary.h"
#include "tests/support/GroupTables.h"
#include "sim/design/DesignImage.h"
#include "sim/design/SimDesign.h"
#include "sim/gdxrt/GdxrtSim.h"
#include "sim/grabcore5/SimBoard.h"
#include "sim/grabcore5/grabcore5.h"
#include "sim/log_relay/LogRelayControl.h"

namespace orvo::models::dual_line {
namespace {

namespace fs = std::filesystem;
constexpr std::uint32_t kSkipDefaults = 1;

using members::libraryBuilt;
using members::libraryDirectory;

// Reads the applet's design.txt from the source tree and parses it into a DesignContent. Tests
// edit that content and hand it to substituteNextLoad, so the next board open loads the edited
// design instead of the built one. A missing file gives parseDescription an empty text.
sim::DesignContent descriptionOf(DualLineApplet applet) {
    std::ifstream in(std::string(ORVO_SOURCE_DIR) + "/applets/" + appletName(applet) + "/design.txt");
    std::stringstream text;
    text << in.rdbuf();
    return sim::parseDescription(text.str());
}

// The level-4 lines the relay received.
std::vector<std::string> warnings() {
    // Walks the relay's lines by index and keeps only those that copy successfully (return 0) and
    // carry level 4. Any other line, or one whose copy fails, is silently skipped.
    std::vector<std::string> lines;
    char text[1024];
    for (std::size_t i = 0; i < log_relay_line_count(); ++i) {
        std::uint64_t id = 0;
        std::int32_t level = 0;
        if (log_relay_copy_line(i, &id, &level, text, sizeof(text)) == 0 && level == 4) lines.emplace_back(text);
    }
    return lines;
}

// Opens one board on an applet; the environment switches are set for the open only.
class Board {
public:
    // Each switch is set before Fg_InitBoardEx and unset right after it, so only this open sees
    // it. unsetenv also removes a value that was already in the environment before the board was
    // built; it does not restore it.
    explicit Board(DualLineApplet applet, const std::string& directory = libraryDirectory(),
                   std::map<std::string, std::string> environment = {}) {
        for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
        record_ = Fg_InitBoardEx(appletName(applet), directory.c_str(), 0, kSkipDefaults, &error_);
        for (const auto& [name, value] : environment) ::unsetenv(name.c_str());
    }
    // Frees only a board that opened; a failed open leaves record_ null and needs no release.
    ~Board() {
        if (record_ != nullptr) Fg_FreeGrabber(record_);
    }
    OrvoBoardRecord* record() const { return record_; }
    std::int32_t error() const { return error_; }
    // Reports the error of the board's latest call. The tests read it after each call, because a
    // successful call is expected to leave 0 there.
    std::int32_t lastError() const { return Fg_getLastErrorNumber(record_); }

private:
    OrvoBoardRecord* record_ = nullptr;
    // Starts at 1, so a failed open that never writes the error still reads as nonzero. Every
    // successful open in these tests expects 0.
    std::int32_t error_ = 1;
};

// A directory of its own with a copy of the applet library and an inspect.conf, so the file
// reaches no other test; the runtime libraries beside it are links to the build's, so the
// process keeps one instance of each.
class PrivateDirectory {
public:
    // The path joins the thread id and the applet name. Different applets or threads get different
    // folders; the same thread and applet reuse one, which is why each file is removed before it
    // is written.
    PrivateDirectory(DualLineApplet applet, const std::string& inspectConf)
        : path_(fs::temp_directory_path() / ("orvo_e2e_dual_line_" +
                                             std::to_string(templates::platform::currentThreadId()) + "_" +
                                             appletName(applet))) {
        fs::create_directories(path_);
        const std::string library =
            templates::platform::nativeLibraryName(std::string(appletName(applet)) + ".dll");
        // A copy, not a link: a library the process has loaded already would be found again
        // under its first path, beside no inspect.conf of ours. (Removed first: mingw-w64's C++
        // library does not overwrite on copy.)
        fs::remove(path_ / library);
        fs::copy_file(libraryDirectory() + "/" + library, path_ / library);
#ifndef _WIN32
        // create_symlink throws when the link already exists, so a link left by an earlier run is
        // removed first.
        for (const char* runtime : {"libgdxrt.so", "liborvo_hw.so", "libsimdesign.so"}) {
            fs::remove(path_ / runtime);
            fs::create_symlink(libraryDirectory() + "/" + runtime, path_ / runtime);
        }
#endif  // Windows binds the DLL's imports to the runtime libraries the process holds, by name.
        // The temporary stream closes at the end of this statement, so inspect.conf is complete on
        // disk before any Board opens here.
        std::ofstream(path_ / "inspect.conf") << inspectConf;
    }
    // Errors go into an error_code, so the destructor never throws. A folder that cannot be
    // removed, such as one holding a loaded library on Windows, is left behind.
    ~PrivateDirectory() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    std::string path() const { return path_.string(); }

private:
    fs::path path_;
};

// The names start-up looks up: the applet's design table exactly, in its order, then only the
// names the design-metadata step reads (debug points, output formats and their switches).
void expectTableThenMetadata(const std::vector<std::string>& looked, const std::vector<std::string>& table) {
    // An ASSERT here returns only from this helper, not from the calling test. Example: with a
    // table of 3 names and 5 looked-up names, the first 3 must equal the table exactly. Each of
    // the other 2 must contain _Debug_ or _OutputFormat_.
    ASSERT_GE(looked.size(), table.size());
    EXPECT_EQ(std::vector<std::string>(looked.begin(), looked.begin() + static_cast<std::ptrdiff_t>(table.size())),
              table);
    for (std::size_t i = table.size(); i < looked.size(); ++i) {
        const bool metadata = looked[i].find("_Debug_") != std::string::npos ||
                              looked[i].find("_OutputFormat_") != std::string::npos;
        EXPECT_TRUE(metadata) << looked[i];
    }
}

// SetUp resets the simulation and the relay, so the looked-up names and warnings a test reads come
// only from its own boards.
class EndToEnd : public ::testing::TestWithParam<DualLineApplet> {
protected:
    void SetUp() override {
        ASSERT_TRUE(libraryBuilt(GetParam()));
        sim::board::resetSimulation();
        log_relay_reset();
    }
};

// A clean open must report error 0, and its lookups must be the full design table followed by
// metadata names only.
TEST_P(EndToEnd, StartUpLooksUpExactlyTheAppletNamesInOrder) {
    const DualLineApplet applet = GetParam();
    Board board(applet);
    ASSERT_NE(board.record(), nullptr) << board.error();
    EXPECT_EQ(board.error(), 0);
    std::vector<std::string> expected;
    for (const DesignParameterRow& row : designParameterRows(applet)) expected.emplace_back(row.name);
    expectTableThenMetadata(sim::board::lookedUpNames(), expected);
    EXPECT_TRUE(warnings().empty());   // the design offers every name and every event
}

TEST_P(EndToEnd, ANameTheDesignLacksIsReportedOnceAndStartUpGoesOn) {
    const DualLineApplet applet = GetParam();
    // In the gray and RGB applets the first name is a DRAM width that is never reached again.
    const std::string missing = designParameterRows(applet)[0].name;
    sim::DesignContent content = descriptionOf(applet);
    std::erase_if(content.parameters, [&](const sim::ParameterSpec& p) { return p.name == missing; });
    sim::gdxrt::substituteNextLoad(sim::Design::create(content));
    Board board(applet);
    ASSERT_NE(board.record(), nullptr) << board.error();
    EXPECT_EQ(board.error(), 0);
    const std::vector<std::string> lines = warnings();
    // Exactly one warning is expected. It must begin with the thread-id prefix and end with the
    // exact tail, a stricter check than a search anywhere in the line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("thread-id=", 0), 0u) << lines[0];
    const std::string tail = "|cannot retrieve ZT id for ZT parameter: '" + missing + "'";
    ASSERT_GE(lines[0].size(), tail.size());
    EXPECT_EQ(lines[0].substr(lines[0].size() - tail.size()), tail);
    // Every name after the missing one was still looked up, and the tables stand.
    std::vector<std::string> expected;
    // The expected list still holds the missing name, because start-up looks it up even though the
    // design cannot answer it.
    for (const DesignParameterRow& row : designParameterRows(applet)) expected.emplace_back(row.name);
    expectTableThenMetadata(sim::board::lookedUpNames(), expected);
    // A design name the design lacks removes no FG row; the parameter count stays the table's
    // size.
    EXPECT_EQ(Fg_getNrOfParameter(board.record()), static_cast<std::int32_t>(fgParameterRows(applet).size()));
}

// For each index, the name, the id by name and the id by index must all agree with the table row.
// Each of those calls must leave lastError at 0.
TEST_P(EndToEnd, ParameterIndexesNamesAndIdsAgreeBothWays) {
    const DualLineApplet applet = GetParam();
    Board board(applet);
    ASSERT_NE(board.record(), nullptr) << board.error();
    const auto rows = fgParameterRows(applet);
    const std::int32_t count = Fg_getNrOfParameter(board.record());
    // The kTri applet lists 173 rows and the others 171, and the table must match that count.
    EXPECT_EQ(count, applet == DualLineApplet::kTri ? 173 : 171);
    ASSERT_EQ(static_cast<std::size_t>(count), rows.size());
    for (std::int32_t index = 0; index < count; ++index) {
        const FgParameterRow& row = rows[static_cast<std::size_t>(index)];
        const char* name = Fg_getParameterName(board.record(), index);
        ASSERT_NE(name, nullptr) << index;
        EXPECT_STREQ(name, row.name);
        EXPECT_EQ(board.lastError(), 0);
        EXPECT_EQ(Fg_getParameterIdByName(board.record(), name), row.id);
        EXPECT_EQ(board.lastError(), 0);
        EXPECT_EQ(Fg_getParameterId(board.record(), index), row.id);
        EXPECT_EQ(board.lastError(), 0);
    }
    EXPECT_STREQ(Fg_getParameterName(board.record(), 0), "FG_TIMEOUT");
    EXPECT_STREQ(Fg_getParameterName(board.record(), count - 1), "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY");
    // One past the last index yields a null name and -2070. A negative index returns -2070 as the
    // id itself.
    EXPECT_EQ(Fg_getParameterName(board.record(), count), nullptr);
    EXPECT_EQ(board.lastError(), -2070);
    EXPECT_EQ(Fg_getParameterId(board.record(), -1), -2070);
    EXPECT_EQ(board.lastError(), -2070);
    // Each of these is refused. The empty name is unknown, and lookups are case-sensitive:
    // lowercase fails while FG_LINEPERIODE succeeds below. FG_PARAM_DESCR is not found by name,
    // and a DRA name is unknown while the switch is off.
    for (const char* name : {"", "fg_lineperiode", "FG_PARAM_DESCR", "DRA_Device1_Process0_Register_Control"}) {
        EXPECT_EQ(Fg_getParameterIdByName(board.record(), name), -2070) << name;
        EXPECT_EQ(board.lastError(), -2070);
    }
    // A null name is refused with -2070 like any unknown name.
    EXPECT_EQ(Fg_getParameterIdByName(board.record(), nullptr), -2070);
    EXPECT_EQ(board.lastError(), -2070);
    EXPECT_EQ(Fg_getParameterIdByName(board.record(), "FG_LINEPERIODE"), 96);
    EXPECT_EQ(board.lastError(), 0);
}

TEST_P(EndToEnd, RegistersFollowTheFixedRowsWhenDirectRegisterAccessIsOn) {
    const DualLineApplet applet = GetParam();
    // The value TRUE turns the switch on and appends three register rows after the fixed rows.
    Board board(applet, libraryDirectory(), {{"ORVO_ENABLE_DRA", "TRUE"}});
    ASSERT_NE(board.record(), nullptr) << board.error();
    const std::int32_t fixed = static_cast<std::int32_t>(fgParameterRows(applet).size());
    ASSERT_EQ(Fg_getNrOfParameter(board.record()), fixed + 3);
    EXPECT_STREQ(Fg_getParameterName(board.record(), fixed), "DRA_Device1_Process0_Register_Control");
    EXPECT_STREQ(Fg_getParameterName(board.record(), fixed + 2), "DRA_Device1_Process2_Register_Counter");
    EXPECT_EQ(Fg_getParameterIdByName(board.record(), "DRA_Device1_Process1_Register_Control"), 1000018);
    EXPECT_EQ(Fg_getParameterId(board.record(), fixed + 2), 1000019);
    // The register is reached through its id; with the switch off the same id is an unknown one.
    std::uint32_t value = 0x1234;
    // A value written to register id 1000017 on DMA 0 as type 2 must read back unchanged.
    EXPECT_EQ(Fg_setParameterWithType(board.record(), 1000017, &value, 0, 2), 0);
    value = 0;
    EXPECT_EQ(Fg_getParameterWithType(board.record(), 1000017, &value, 0, 2), 0);
    EXPECT_EQ(value, 0x1234u);

    // The value "yes " with a trailing space leaves the switch off, so no register rows are added.
    Board plain(applet, libraryDirectory(), {{"ORVO_ENABLE_DRA", "yes "}});
    ASSERT_NE(plain.record(), nullptr) << plain.error();
    EXPECT_EQ(Fg_getNrOfParameter(plain.record()), fixed);
    // Clears lines left by the earlier opens, so the one line checked below comes from the refused
    // write alone.
    log_relay_reset();
    // The refused write uses DMA 1, and the warning names it as process 1.
    EXPECT_EQ(Fg_setParameterWithType(plain.record(), 1000017, &value, 1, 2), -2070);
    const std::vector<std::string> lines = warnings();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("|trying to set unknown SDK parameter '1000017' on process 1!"), std::string::npos)
        << lines[0];
}

TEST_P(EndToEnd, DesignParametersOfInspectConfComeInByteOrderAfterTheRegisters) {
    const DualLineApplet applet = GetParam();
    const auto rows = designParameterRows(applet);
    // rows[2] is a Process0 name, and its twin swaps only the prefix. Example: Device1_Process0_X
    // becomes Device1_Process1_X.
    const std::string first = rows[2].name;   // Device1_Process0_...
    const std::string twin = "Device1_Process1" + first.substr(std::strlen("Device1_Process0"));
    const std::string refused = rows[3].name;
    // The expected result shows how inspect.conf is read. Yes and ON are accepted in any case, and
    // text after # is dropped. The name not in the design is ignored, and the names marked no and
    // y are not exposed.
    std::ostringstream conf;
    // The section is the applet's library name as on every system: no "lib", no ".so".
    conf << "[" << appletName(applet) << "]\n"
         << twin << " = Yes\n" << first << " = ON   # exposed\n"
         << "Device1_NotInTheDesign = 1\n" << refused << " = no\n" << rows[4].name << " = y\n";
    PrivateDirectory directory(applet, conf.str());
    {
        // ORVO_ENABLE_DRA=1 also counts as on, so the three register rows come first and the two
        // DZTA rows follow them.
        Board board(applet, directory.path(), {{"ORVO_ENABLE_DRA", "1"}});
        ASSERT_NE(board.record(), nullptr) << board.error();
        const std::int32_t fixed = static_cast<std::int32_t>(fgParameterRows(applet).size());
        // The exposed names are ordered by their bytes, so the Process0 name comes before its
        // Process1 twin, whatever the order in the file.
        ASSERT_EQ(Fg_getNrOfParameter(board.record()), fixed + 3 + 2);
        EXPECT_STREQ(Fg_getParameterName(board.record(), fixed + 2), "DRA_Device1_Process2_Register_Counter");
        EXPECT_EQ(Fg_getParameterName(board.record(), fixed + 3), "DZTA_" + first);
        EXPECT_EQ(Fg_getParameterName(board.record(), fixed + 4), "DZTA_" + twin);
        EXPECT_EQ(board.lastError(), 0);
        // DZTA_ names are enumerated, but are no FG names.
        EXPECT_EQ(Fg_getParameterId(board.record(), fixed + 3), -2070);
        EXPECT_EQ(board.lastError(), -2070);
        EXPECT_EQ(Fg_getParameterIdByName(board.record(), ("DZTA_" + first).c_str()), -2070);
        // The design parameter is reached through its id + 2000000.
        const std::int32_t designId = sim::board::designOfInnerHandle(
            sim::board::innerHandleOfBoard(board.record()))->parameterId(twin);
        ASSERT_GT(designId, 0);
        std::uint32_t value = 77;
        // Written and read on DMA 1 as type 2; the value must come back as 77.
        EXPECT_EQ(Fg_setParameterWithType(board.record(), designId + 2000000, &value, 1, 2), 0);
        value = 0;
        EXPECT_EQ(Fg_getParameterWithType(board.record(), designId + 2000000, &value, 1, 2), 0);
        EXPECT_EQ(value, 77u);
    }
    {
        // With the switch, every plain leaf of the design's own tree counts as switched on: the
        // name inspect.conf refuses is exposed when the tree holds it.
        sim::DesignContent content = descriptionOf(applet);
        sim::InfoLeafSpec leaf;
        leaf.categoryPath = "Buffer";
        leaf.kind = sim::kInfoInteger;
        // The added leaf names the parameter inspect.conf refused. With the switch on, it is
        // exposed anyway because the tree holds it.
        leaf.parameter = refused;
        leaf.maximum = 100;
        leaf.step = 1;
        content.info.push_back(leaf);
        sim::gdxrt::substituteNextLoad(sim::Design::create(content));
        Board board(applet, directory.path(), {{"ORVO_ENABLE_DZTA", "TRUE"}});
        ASSERT_NE(board.record(), nullptr) << board.error();
        const std::int32_t fixed = static_cast<std::int32_t>(fgParameterRows(applet).size());
        std::vector<std::string> expected = {"DZTA_" + first, "DZTA_" + twin, "DZTA_" + refused};
        // The three exposed names are sorted by byte order. The name marked y, which is absent
        // from the tree, is still not exposed, so the count is fixed + 3.
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(Fg_getNrOfParameter(board.record()), fixed + 3);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(Fg_getParameterName(board.record(), fixed + static_cast<std::int32_t>(i)), expected[i]);
        }
    }
}

TEST_P(EndToEnd, EventNamesAndMasksBothWays) {
    const DualLineApplet applet = GetParam();
    Board board(applet);
    ASSERT_NE(board.record(), nullptr) << board.error();
    std::map<std::string, unsigned> indexOf;
    // Each event's mask is one bit at its design index. at() throws if a table row names an event
    // the design lacks.
    for (const sim::EventSpec& event : descriptionOf(applet).events) indexOf[event.name] = event.index;
    const auto blocks = sdkEventBlocks();
    std::set<std::string> sdkNames;
    for (std::size_t block = 0; block < blocks.size(); ++block) {
        for (std::size_t r = 0; r < blocks[block].size(); ++r) {
            const SdkEventRow& row = blocks[block][r];
            sdkNames.insert(row.sdkName);
            const std::uint64_t mask = std::uint64_t{1} << indexOf.at(row.designName);
            EXPECT_EQ(Fg_getEventMask(board.record(), row.sdkName), mask) << row.sdkName;
            EXPECT_EQ(board.lastError(), 0);
            EXPECT_EQ(Fg_getEventMask(board.record(), row.designName), mask) << row.designName;
            // The design's events are of kind 1: the second design pass renames the masks of
            // port-0-only events after their design names, the port-1 block names its own last.
            const bool portZeroOnly = std::strcmp(blocks[0][r].designName, blocks[1][r].designName) != 0;
            const char* expected = (block == 0 && portZeroOnly) ? row.designName : row.sdkName;
            EXPECT_STREQ(Fg_getEventName(board.record(), mask), expected) << row.sdkName;
            EXPECT_EQ(board.lastError(), 0);
        }
    }
    // Both blocks together must use 36 distinct SDK names.
    EXPECT_EQ(sdkNames.size(), 36u);
    EXPECT_EQ(Fg_getEventMask(board.record(), "FG_TRIGGER_INPUT7_FALLING"),
              std::uint64_t{1} << indexOf.at("Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin7"));
    // Event names are case-sensitive. An unlisted name or the empty name gives mask 0 and -2070.
    for (const char* name : {"fg_overflow_cam0", "FG_OVERFLOW", ""}) {
        EXPECT_EQ(Fg_getEventMask(board.record(), name), 0u) << name;
        EXPECT_EQ(board.lastError(), -2070);
    }
    // Only a single-bit mask belonging to a listed event has a name. Zero, the two-bit mask 3, bit
    // 36 and all bits set each give a null name and -2070.
    for (std::uint64_t mask : {std::uint64_t{0}, std::uint64_t{3}, std::uint64_t{1} << 36, ~std::uint64_t{0}}) {
        EXPECT_EQ(Fg_getEventName(board.record(), mask), nullptr) << mask;
        EXPECT_EQ(board.lastError(), -2070);
    }
}

TEST_P(EndToEnd, TheDispatchAnswersProcessCountAndDescriptionsAndRefusesTheRest) {
    const DualLineApplet applet = GetParam();
    Board board(applet);
    ASSERT_NE(board.record(), nullptr) << board.error();
    std::int32_t processes = 0;
    // Reading id 3070 as type 2 with DMA 7 must return 0 and write 2 into the value.
    EXPECT_EQ(Fg_getParameterWithType(board.record(), 3070, &processes, 7, 2), 0);
    EXPECT_EQ(processes, 2);

    // The description of a name, the same on both ports, written over the name.
    for (std::uint32_t dma : {0u, 1u}) {
        // The buffer holds the name on entry and the description on return, identical on DMA 0 and
        // 1. A listed name without a description gives an empty string, and FG_PARAM_DESCR gives
        // "-".
        char text[512] = "FG_TIMEOUT";
        EXPECT_EQ(Fg_getParameterWithType(board.record(), 24114, text, dma, 6), 0);
        EXPECT_STREQ(text, "Internal framegrabber image timeout. This is independend of the runtime timeout value.");
        std::strcpy(text, "FG_TRANSFER_LEN");
        EXPECT_EQ(Fg_getParameterWithType(board.record(), 24114, text, dma, 6), 0);
        EXPECT_STREQ(text, "");
        std::strcpy(text, "FG_PARAM_DESCR");
        EXPECT_EQ(Fg_getParameterWithType(board.record(), 24114, text, dma, 6), 0);
        EXPECT_STREQ(text, "-");
    }
    // Type 22: a copy handed out, valid until given back once.
    char question[64] = "FG_LUT_VALUE_RED";
    // With type 22 the buffer receives a pointer, not text. The pointer is copied out with memcpy,
    // so the buffer must hold at least a pointer's bytes.
    EXPECT_EQ(Fg_getParameterWithType(board.record(), 24114, question, 1, 22), 0);
    char* answer = nullptr;
    std::memcpy(&answer, question, sizeof answer);
    ASSERT_NE(answer, nullptr);
    EXPECT_STREQ(answer, profileOf(applet).colour == Colour::Gray ? "-" : "Field with red LUT Values.");
    EXPECT_EQ(Fg_freeParameterStringWithType(board.record(), 24114, answer, 1, 22), 0);
    // The copy may be given back once; a second free of the same pointer is refused with -2070.
    EXPECT_EQ(Fg_freeParameterStringWithType(board.record(), 24114, answer, 1, 22), -2070);
    // A name without a terminator within any name's length is no name.
    std::vector<char> unterminated(4096, 'F');
    unterminated.back() = '\0';
    EXPECT_EQ(Fg_getParameterWithType(board.record(), 24114, unterminated.data(), 0, 6), 0);
    EXPECT_STREQ(unterminated.data(), "-");

    // Everything else is refused as unknown, with its line; an unknown DMA without one.
    log_relay_reset();
    std::int32_t value = 1024;
    EXPECT_EQ(Fg_setParameterWithType(board.record(), 12345, &value, 0, 2), -2070);
    EXPECT_EQ(board.lastError(), -2070);
    EXPECT_EQ(Fg_getParameterWithType(board.record(), 4242, &value, 1, 2), -2070);
    EXPECT_EQ(Fg_setParameterWithType(board.record(), 100, &value, 2, 2), -2070);
    EXPECT_EQ(Fg_getParameterWithType(board.record(), 24114, question, 2, 6), -2070);
    EXPECT_EQ(Fg_setParameterWithType(board.record(), 100, nullptr, 0, 2), -2070);
    const std::vector<std::string> lines = warnings();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("|trying to set unknown SDK parameter '12345' on process 0!"), std::string::npos);
    EXPECT_NE(lines[1].find("|trying to get unknown SDK parameter '4242' on process 1!"), std::string::npos);
    // Configuration files are written (their contents: the configuration tests).
    const std::string file = (fs::temp_directory_path() / ("orvo_e2e_" + std::string(appletName(applet)) + "_" +
                                                        std::to_string(templates::platform::currentProcessId()) + ".mcf"))
                                 .string();
    // Fg_saveConfig must return 0. The file name carries the process id so runs do not collide,
    // and the file is then removed with errors ignored.
    EXPECT_EQ(Fg_saveConfig(board.record(), file.c_str()), 0);
    std::error_code ignored;
    fs::remove(file, ignored);
}

// Reaches the applet's Info through the Fg_appletInfo export, with the arguments passed unchanged.
std::int32_t info(OrvoBoardRecord* board, std::int32_t query, std::uint32_t index, std::uint32_t sub, void* inout,
                  const void** text) {
    return Fg_appletInfo(board, query, index, sub, inout, text);
}

TEST_P(EndToEnd, InfoDescribesTheLibraryAndTheLatestStartUp) {
    const DualLineApplet applet = GetParam();
    Board board(applet);
    ASSERT_NE(board.record(), nullptr) << board.error();
    std::size_t size = 0;
    const void* data = nullptr;
    // Query 1042 returns the embedded image and its size. The image must decode into a design with
    // the applet's name and the identifiers compared below.
    ASSERT_EQ(info(board.record(), 1042, 0, 0, &size, &data), 0);
    EXPECT_EQ(size, appletInfo(applet).imageSize);
    ASSERT_NE(data, nullptr);
    sim::DesignContent embedded;
    std::string why;
    ASSERT_TRUE(sim::decodeImage(data, size, &embedded, &why)) << why;
    EXPECT_EQ(embedded.appletName, appletName(applet));
    std::map<std::string, std::string> ids(embedded.identifiers.begin(), embedded.identifiers.end());
    const void* text = nullptr;
    ASSERT_EQ(info(board.record(), 1043, 0, 0, nullptr, &text), 0);
    EXPECT_EQ(ids["__GDX_ID__"], static_cast<const char*>(text));
    ASSERT_EQ(info(board.record(), 1044, 0, 0, nullptr, &text), 0);
    EXPECT_EQ(ids[":0GDX_MULTI_DATA_ID__"], static_cast<const char*>(text));
    ASSERT_EQ(info(board.record(), 1041, 0, 0, &size, &data), 0);
    EXPECT_EQ(size, appletIcon(applet).size());
    ASSERT_EQ(info(board.record(), 4176, 0, 0, nullptr, &text), 0);
    EXPECT_STREQ(static_cast<const char*>(text), appletName(applet));
    ASSERT_EQ(info(board.record(), 4112, 0, 0, nullptr, &text), 0);
    EXPECT_STREQ(static_cast<const char*>(text), "Snapforms:Line");

    void* handle = nullptr;
    ASSERT_EQ(info(board.record(), 4144, 0, 0, &handle, nullptr), 0);
    EXPECT_EQ(handle, board.record());
    ASSERT_EQ(info(board.record(), 4160, 0, 0, &handle, nullptr), 0);
    EXPECT_EQ(handle, sim::board::designOfInnerHandle(sim::board::innerHandleOfBoard(board.record()))->handle());
    // Query 4608 must return 2, and 4704 must return 9 for kLuma and 8 for the others at index 1.
    // At index 2 it is refused with -2070.
    EXPECT_EQ(info(board.record(), 4608, 0, 0, nullptr, nullptr), 2);
    EXPECT_EQ(info(board.record(), 4704, 1, 0, nullptr, nullptr), applet == DualLineApplet::kLuma ? 9 : 8);
    EXPECT_EQ(info(board.record(), 4704, 2, 0, nullptr, nullptr), -2070);
    EXPECT_EQ(info(board.record(), 4097, 0, 0, nullptr, nullptr), -2130);
    // For 4352 the constant's name goes in the inout argument. TRGINSOFTWARE gives -1, and
    // FG_GRAY16 gives 1 only for kLuma and -2070 for the others.
    EXPECT_EQ(info(board.record(), 4352, 0, 0, const_cast<char*>("TRGINSOFTWARE"), nullptr), -1);
    EXPECT_EQ(info(board.record(), 4352, 0, 0, const_cast<char*>("FG_GRAY16"), nullptr),
              applet == DualLineApplet::kLuma ? 1 : -2070);
    EXPECT_EQ(info(board.record(), 4352, 0, 0, const_cast<char*>("NO_SUCH_CONSTANT"), nullptr), -2070);
}

// Runs every EndToEnd test once for each applet in kDualLineApplets, naming each instance after
// its applet.
INSTANTIATE_TEST_SUITE_P(DualLine, EndToEnd, ::testing::ValuesIn(kDualLineApplets),
                         [](const auto& info) { return std::string(appletName(info.param)); });

}  // namespace
}  // namespace orvo::models::dual_line
