// The dual-area applet libraries through the stand-in host: the design names start-up looks up,
// the FG parameter and event tables as the exports answer them, and Info.

#include <gtest/gtest.h>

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

#include "tests/models/support/AppletLibrary.h"
#include "tests/support/GroupTables.h"
#include "framework/platform/Platform.h"
#include "sim/design/DesignImage.h"
#include "sim/design/SimDesign.h"
#include "sim/gdxrt/GdxrtSim.h"
#include "sim/grabcore5/SimBoard.h"
#include "sim/grabcore5/grabcore5.h"
#include "sim/log_relay/LogRelayControl.h"

namespace orvo::models::dual_area {
namespace {

namespace fs = std::filesystem;
constexpr std::uint32_t kSkipDefaults = 1;

using members::libraryBuilt;
using members::libraryDirectory;

sim::DesignContent descriptionOf(DualAreaApplet applet) {
    std::ifstream in(std::string(ORVO_SOURCE_DIR) + "/applets/" + appletName(applet) + "/design.txt");
    std::stringstream text;
    text << in.rdbuf();
    return sim::parseDescription(text.str());
}

std::vector<std::string> relayLines() {
    std::vector<std::string> lines;
    char text[1024];
    for (std::size_t i = 0; i < log_relay_line_count(); ++i) {
        std::uint64_t id = 0;
        std::int32_t level = 0;
        if (log_relay_copy_line(i, &id, &level, text, sizeof(text)) == 0 && level == 4) {
            lines.emplace_back(text);
        }
    }
    return lines;
}

// The library's Info export, called as the library declares it.
std::int32_t info(const OrvoBoardRecord* board, std::int32_t query, std::uint32_t index, std::uint32_t sub,
                  void* inout, const void** text) {
    using InfoFn = std::int32_t (*)(std::int32_t, std::uint32_t, std::uint32_t, void*, const void**);
    void* procedure = templates::platform::findProcedure(board->appletModule, "Info");
    EXPECT_NE(procedure, nullptr);
    return procedure ? reinterpret_cast<InfoFn>(procedure)(query, index, sub, inout, text) : -1;
}

// Opens one board on an applet; the environment switches are set for the open only.
class Board {
public:
    explicit Board(DualAreaApplet applet, const std::string& directory = libraryDirectory(),
                   std::map<std::string, std::string> environment = {}) {
        for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
        record_ = Fg_InitBoardEx(appletName(applet), directory.c_str(), 0, kSkipDefaults, &error_);
        for (const auto& [name, value] : environment) ::unsetenv(name.c_str());
    }
    ~Board() {
        if (record_ != nullptr) Fg_FreeGrabber(record_);
    }
    OrvoBoardRecord* record() const { return record_; }
    std::int32_t error() const { return error_; }
    std::int32_t lastError() const { return Fg_getLastErrorNumber(record_); }

private:
    OrvoBoardRecord* record_ = nullptr;
    std::int32_t error_ = 1;
};

class EndToEnd : public ::testing::TestWithParam<DualAreaApplet> {
protected:
    void SetUp() override {
        ASSERT_TRUE(libraryBuilt(GetParam()));
        sim::board::resetSimulation();
        log_relay_reset();
    }
};

TEST_P(EndToEnd, StartUpLooksUpEveryDesignNameOnceInListOrder) {
    const DualAreaApplet applet = GetParam();
    Board board(applet);
    ASSERT_NE(board.record(), nullptr) << board.error();
    std::vector<std::string> expected;
    for (const DesignParameterRow& row : designParameterRows(applet)) expected.emplace_back(row.name);
    const std::vector<std::string> looked = sim::board::lookedUpNames();
    // Start-up may look up further names of its own; the table's names come as one run.
    auto first = std::find(looked.begin(), looked.end(), expected.front());
    ASSERT_NE(first, looked.end());
    ASSERT_GE(static_cast<std::size_t>(looked.end() - first), expected.size());
    EXPECT_EQ(std::vector<std::string>(first, first + static_cast<std::ptrdiff_t>(expected.size())), expected);
    std::multiset<std::string> counts(looked.begin(), looked.end());
    for (const std::string& name : expected) EXPECT_EQ(counts.count(name), 1u) << name;
    EXPECT_TRUE(relayLines().empty());   // the design offers every name
}

TEST_P(EndToEnd, ANameTheDesignLacksIsReportedOnceAndStartUpGoesOn) {
    const DualAreaApplet applet = GetParam();
    sim::DesignContent content = descriptionOf(applet);
    const std::string missing = designParameterRows(applet)[5].name;
    std::erase_if(content.parameters, [&](const sim::ParameterSpec& p) { return p.name == missing; });
    sim::gdxrt::substituteNextLoad(sim::Design::create(content));
    Board board(applet);
    ASSERT_NE(board.record(), nullptr) << board.error();
    EXPECT_EQ(board.error(), 0);
    const std::vector<std::string> lines = relayLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("|cannot retrieve ZT id for ZT parameter: '" + missing + "'"), std::string::npos)
        << lines[0];
    EXPECT_EQ(lines[0].rfind("thread-id=", 0), 0u);
    // The names after the missing one were still looked up.
    const std::vector<std::string> looked = sim::board::lookedUpNames();
    EXPECT_NE(std::find(looked.begin(), looked.end(), designParameterRows(applet).back().name), looked.end());
    EXPECT_EQ(Fg_getNrOfParameter(board.record()), static_cast<std::int32_t>(fgParameterRows(applet).size()));
}

TEST_P(EndToEnd, ParameterIndexesNamesAndIdsAgreeBothWays) {
    const DualAreaApplet applet = GetParam();
    Board board(applet);
    ASSERT_NE(board.record(), nullptr) << board.error();
    const auto rows = fgParameterRows(applet);
    const std::int32_t count = Fg_getNrOfParameter(board.record());
    EXPECT_EQ(count, applet == DualAreaApplet::kMosaic ? 159 : applet == DualAreaApplet::kLuma ? 154 : 156);
    ASSERT_EQ(static_cast<std::size_t>(count), rows.size());
    for (std::int32_t index = 0; index < count; ++index) {
        const char* name = Fg_getParameterName(board.record(), index);
        ASSERT_NE(name, nullptr) << index;
        EXPECT_STREQ(name, rows[static_cast<std::size_t>(index)].name);
        EXPECT_EQ(board.lastError(), 0);
        EXPECT_EQ(Fg_getParameterIdByName(board.record(), name), rows[static_cast<std::size_t>(index)].id);
        EXPECT_EQ(board.lastError(), 0);
        EXPECT_EQ(Fg_getParameterId(board.record(), index), rows[static_cast<std::size_t>(index)].id);
        EXPECT_EQ(board.lastError(), 0);
    }
    EXPECT_EQ(Fg_getParameterName(board.record(), count), nullptr);
    EXPECT_EQ(board.lastError(), -2070);
    EXPECT_EQ(Fg_getParameterId(board.record(), -1), -2070);
    EXPECT_EQ(board.lastError(), -2070);
    EXPECT_EQ(Fg_getParameterIdByName(board.record(), "fg_width"), -2070);
    EXPECT_EQ(board.lastError(), -2070);
    EXPECT_EQ(Fg_getParameterIdByName(board.record(), "FG_WIDTH"), 100);
    EXPECT_EQ(board.lastError(), 0);
}

TEST_P(EndToEnd, RegistersFollowTheFixedRowsWhenDirectRegisterAccessIsOn) {
    const DualAreaApplet applet = GetParam();
    Board board(applet, libraryDirectory(), {{"ORVO_ENABLE_DRA", "Yes"}});
    ASSERT_NE(board.record(), nullptr) << board.error();
    const std::int32_t fixed = static_cast<std::int32_t>(fgParameterRows(applet).size());
    ASSERT_EQ(Fg_getNrOfParameter(board.record()), fixed + 3);
    EXPECT_STREQ(Fg_getParameterName(board.record(), fixed), "DRA_Device1_Process0_Register_Control");
    EXPECT_STREQ(Fg_getParameterName(board.record(), fixed + 2), "DRA_Device1_Process2_Register_Counter");
    EXPECT_EQ(Fg_getParameterIdByName(board.record(), "DRA_Device1_Process1_Register_Control"), 1000018);
    EXPECT_EQ(Fg_getParameterId(board.record(), fixed + 2), 1000019);
}

TEST_P(EndToEnd, DesignParametersOfInspectConfComeInByteOrder) {
    const DualAreaApplet applet = GetParam();
    // A directory of the applet's own, so its inspect.conf reaches no other test; the runtime
    // libraries beside it are links to the build's, so the process keeps one instance of each.
    const fs::path directory = fs::temp_directory_path() /
                               ("orvo_e2e_registry_" + std::to_string(templates::platform::currentThreadId()) + "_" +
                                appletName(applet));
    fs::create_directories(directory);
    const std::string library = templates::platform::nativeLibraryName(std::string(appletName(applet)) + ".dll");
    // A copy, not a link: a library the process has loaded already would be found again under
    // its first path, beside no inspect.conf of ours. (Removed first: mingw-w64's C++ library
    // does not overwrite on copy.)
    fs::remove(directory / library);
    fs::copy_file(libraryDirectory() + "/" + library, directory / library);
#ifndef _WIN32
    for (const char* runtime : {"libgdxrt.so", "liborvo_hw.so", "libsimdesign.so"}) {
        fs::remove(directory / runtime);
        fs::create_symlink(libraryDirectory() + "/" + runtime, directory / runtime);
    }
#endif  // Windows binds the DLL's imports to the runtime libraries the process holds, by name.
    const auto rows = designParameterRows(applet);
    const std::string upper = rows[2].name;   // Device1_Process0_...
    const std::string lower = "Device1_Process1" + upper.substr(std::strlen("Device1_Process0"));
    {
        std::ofstream conf(directory / "inspect.conf");
        // The section is the applet's library name as on every system: no "lib", no ".so".
        conf << "[" << appletName(applet) << "]\n"
             << lower << " = yes\n" << upper << " = On   # exposed\n"
             << "Device1_NotInTheDesign = 1\n" << rows[3].name << " = no\n";
    }
    Board board(applet, directory.string());
    ASSERT_NE(board.record(), nullptr) << board.error();
    const std::int32_t fixed = static_cast<std::int32_t>(fgParameterRows(applet).size());
    ASSERT_EQ(Fg_getNrOfParameter(board.record()), fixed + 2);
    EXPECT_EQ(Fg_getParameterName(board.record(), fixed), "DZTA_" + upper);
    EXPECT_EQ(Fg_getParameterName(board.record(), fixed + 1), "DZTA_" + lower);
    EXPECT_EQ(Fg_getParameterId(board.record(), fixed), -2070);   // DZTA_ names are no FG names
    EXPECT_EQ(Fg_getParameterIdByName(board.record(), ("DZTA_" + upper).c_str()), -2070);
    // The applet pins its library until the process ends; Windows keeps such a file from being
    // removed, so there the folder stays behind.
    std::error_code ignored;
    fs::remove_all(directory, ignored);
}

TEST_P(EndToEnd, EventNamesAndMasksBothWays) {
    const DualAreaApplet applet = GetParam();
    Board board(applet);
    ASSERT_NE(board.record(), nullptr) << board.error();
    // The design lists its events in the order of the table (port 0 rows, then port 1's own).
    std::map<std::string, unsigned> indexOf;
    for (const sim::EventSpec& event : descriptionOf(applet).events) indexOf[event.name] = event.index;
    const auto blocks = sdkEventBlocks();
    for (std::size_t block = 0; block < blocks.size(); ++block) {
        for (std::size_t r = 0; r < blocks[block].size(); ++r) {
            const SdkEventRow& row = blocks[block][r];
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
    EXPECT_EQ(Fg_getEventMask(board.record(), "fg_overflow_cam0"), 0u);
    EXPECT_EQ(board.lastError(), -2070);
    EXPECT_EQ(Fg_getEventName(board.record(), 3), nullptr);
    EXPECT_EQ(board.lastError(), -2070);
    EXPECT_EQ(Fg_getEventName(board.record(), std::uint64_t{1} << 50), nullptr);
    EXPECT_EQ(board.lastError(), -2070);
}

TEST_P(EndToEnd, InfoDescribesTheLibraryAndTheLatestStartUp) {
    const DualAreaApplet applet = GetParam();
    Board board(applet);
    ASSERT_NE(board.record(), nullptr) << board.error();
    std::size_t size = 0;
    const void* data = nullptr;
    ASSERT_EQ(info(board.record(), 1042, 0, 0, &size, &data), 0);
    EXPECT_EQ(size, appletInfo(applet).imageSize);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::memcmp(data, "MORV", 4), 0);
    sim::DesignContent embedded;
    std::string why;
    ASSERT_TRUE(sim::decodeImage(data, size, &embedded, &why)) << why;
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

    void* handle = nullptr;
    ASSERT_EQ(info(board.record(), 4144, 0, 0, &handle, nullptr), 0);
    EXPECT_EQ(handle, board.record());
    ASSERT_EQ(info(board.record(), 4160, 0, 0, &handle, nullptr), 0);
    EXPECT_EQ(handle, sim::board::designOfInnerHandle(sim::board::innerHandleOfBoard(board.record()))->handle());
    EXPECT_EQ(info(board.record(), 4720, 0, 0, nullptr, nullptr), -2130);
    EXPECT_EQ(info(board.record(), 4352, 0, 0, const_cast<char*>("NO_SUCH_CONSTANT"), nullptr), -2070);
    EXPECT_EQ(info(board.record(), 4352, 0, 0, const_cast<char*>("FG_GEOMETRY_2X_1Y"), nullptr), 0x2100110);
}

INSTANTIATE_TEST_SUITE_P(DualArea, EndToEnd,
                         ::testing::Values(DualAreaApplet::kMosaic, DualAreaApplet::kLuma, DualAreaApplet::kTri),
                         [](const auto& info) { return std::string(appletName(info.param)); });

}  // namespace
}  // namespace orvo::models::dual_area
