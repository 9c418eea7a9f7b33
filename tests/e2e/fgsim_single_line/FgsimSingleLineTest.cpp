// fgsim on the six single-line applet libraries of this build, started through the shell as a
// user starts it: `applets` lists them, `info` shows each one's own answers, `params` its whole
// table, `describe` its texts and `events` its 31 event names; a session sets, saves, loads and gets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <utility>

#include "tests/models/support/AppletLibrary.h"
#include "tests/support/GroupTables.h"

namespace {

namespace fs = std::filesystem;
using orvo::models::single_line::SingleLineApplet;
using orvo::models::single_line::appletName;

// Result of one fgsim run; status stays -1 with out and err empty when the shell command itself
// could not be run, so every `ASSERT_EQ(status, 0)` fails on it.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads the whole file as bytes; a file that cannot be opened yields an empty string, which then
// fails the comparisons that use it.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test runs once per applet of kSingleLineApplets and gets its own scratch directory for
// fgsim's output files and saved configurations.
class FgsimSingleLine : public ::testing::TestWithParam<SingleLineApplet> {
protected:
    void SetUp() override {
        ASSERT_TRUE(members::libraryBuilt(GetParam()));
        std::random_device random;
        // Two random numbers in the name keep the directories of runs that happen at the same time
        // apart.
        dir_ = fs::temp_directory_path() / ("fgsim-single-line-" + std::to_string(random()) + std::to_string(random()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload keeps a removal failure from throwing out of TearDown.
        fs::remove_all(dir_, ignored);
    }

    // Runs fgsim through the shell with stdout, stderr and the exit status each redirected to a
    // file in dir_. std::system reports the status of the trailing echo, not fgsim's, so fgsim
    // exiting with 2 still gives 0 here, and the 2 is read back from rc.
    Outcome fgsim(const std::string& args) {
        const fs::path out = dir_ / "out", err = dir_ / "err", rc = dir_ / "rc";
        // args go in unquoted, so the shell splits them into fgsim's arguments at each space.
        const std::string command = std::string(ORVO_BUILD_DIR) + "/bin/fgsim " + args + " >" + out.string() +
                                    " 2>" + err.string() + "; echo $? >" + rc.string();
        Outcome run;
        if (std::system(command.c_str()) != 0) return run;
        run.out = readFile(out);
        run.err = readFile(err);
        // stoi reads the leading digits of "2\n" and ignores the newline echo wrote.
        run.status = std::stoi(readFile(rc));
        return run;
    }

    fs::path dir_;
};

// The listing must hold a line with the applet name, its version and "Snapforms:Line", separated
// by runs of spaces.
TEST_P(FgsimSingleLine, AppletsListsIt) {
    const Outcome run = fgsim("applets");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto& facts = orvo::models::single_line::appletInfo(GetParam());
    // Escapes each dot of the version so that "1.2" matches only "1.2" and not, say, "1x2".
    EXPECT_TRUE(std::regex_search(run.out, std::regex(std::string("(^|\n)") + appletName(GetParam()) + " +" +
                                                      std::regex_replace(facts.version, std::regex("\\."), "\\.") +
                                                      " +Snapforms:Line\n")))
        << run.out;
}

// Each expected entry is a regex searched anywhere in the output, so these checks do not test the
// order of the lines.
TEST_P(FgsimSingleLine, InfoShowsTheAppletsOwnAnswers) {
    const auto& facts = orvo::models::single_line::appletInfo(GetParam());
    const Outcome run = fgsim(std::string("info ") + appletName(GetParam()) + " FG_SIGNAL_CAM0_LINE_START");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> expected = {
        std::string(R"( 1041 +icon \(PNG\) +)") + std::to_string(facts.icon.size()) + R"( bytes, starting ".PNG)",
        std::string(R"( 1042 +hardware applet image +)") + std::to_string(facts.imageSize) + R"( bytes, starting "MORV)",
        std::string(R"( 1043 +image identifier +")") + facts.gdxId + "\"",
        std::string(R"( 4176 +applet name +")") + appletName(GetParam()) + "\"",
        R"( 4608 +number of camera ports +1\n)",
        std::string(R"( 4704 +per-port value +port 0: )") + std::to_string(facts.numbers[2]) + "\n",
        "FG_SIGNAL_CAM0_LINE_START = 2100\n",
    };
    for (const std::string& line : expected) {
        EXPECT_TRUE(std::regex_search(run.out, std::regex(line))) << line << "\n" << run.out;
    }
}

// Only lines that match `row` count as table rows. They must follow fgParameterRows in order, with
// no row missing and none extra; for example, "  0  FG_WIDTH   100  ..." yields name FG_WIDTH and
// id 100.
TEST_P(FgsimSingleLine, ParamsDescribeAndEvents) {
    const char* name = appletName(GetParam());
    const auto table = orvo::models::single_line::fgParameterRows(GetParam());
    const Outcome params = fgsim(std::string("params ") + name);
    ASSERT_EQ(params.status, 0) << params.err;
    const std::regex row(R"(^ *(\d+)  (\S+) +(-?\d+)  (\S+) +(.*)$)");
    std::istringstream lines(params.out);
    std::string line;
    std::smatch match;
    std::size_t index = 0;
    while (std::getline(lines, line)) {
        if (!std::regex_match(line, match, row)) continue;
        // Checked before table[index] is read, so that extra output rows fail the test instead of
        // reading past the table.
        ASSERT_LT(index, table.size()) << line;
        EXPECT_EQ(match[2].str(), table[index].name) << line;
        EXPECT_EQ(std::stol(match[3]), table[index].id) << line;
        ++index;
    }
    EXPECT_EQ(index, table.size()) << params.out;

    const Outcome describe = fgsim(std::string("describe ") + name + " FG_SIGNAL_ANALYZER_CLEAR FG_TRANSFER_LEN");
    ASSERT_EQ(describe.status, 0) << describe.err;
    // The exact text, including the space after the first description and the empty description of
    // FG_TRANSFER_LEN.
    EXPECT_EQ(describe.out, "FG_SIGNAL_ANALYZER_CLEAR: Clear all measurement results. \nFG_TRANSFER_LEN: \n");

    const Outcome events = fgsim(std::string("events ") + name);
    ASSERT_EQ(events.status, 0) << events.err;
    // Each event name is on its own newline-ended line, so 31 newlines mean 31 events.
    EXPECT_EQ(std::count(events.out.begin(), events.out.end(), '\n'), 31) << events.out;
    EXPECT_NE(events.out.find("0x0000000008000000  FG_START_OF_LINE_CAM_PORT_0\n"), std::string::npos) << events.out;
}

// A session as a user runs it: set values by name and entry name, save the configuration, change
// the file, load it into a fresh board and read the values back.
TEST_P(FgsimSingleLine, SetSaveLoadGet) {
    // Each fgsim call is a separate process. The saved file therefore holds the start values (200
    // and 2002), not the values set here, and the test edits them in by hand.
    const std::string name = appletName(GetParam());
    const Outcome set = fgsim("set " + name + " FG_LINEPERIODE=150 FG_TRIGGEROUT_GPO_0_SOURCE=FG_SIGNAL_GPI_3");
    ASSERT_EQ(set.status, 0) << set.err;
    // An enumerated value is printed as its number followed by its entry name in parentheses.
    EXPECT_EQ(set.out, "FG_LINEPERIODE = 150\nFG_TRIGGEROUT_GPO_0_SOURCE = 1031 (FG_SIGNAL_GPI_3)\n");
    const Outcome refused = fgsim("set " + name + " FG_TRIGGEROUT_GPO_0_SOURCE=FG_SIGNAL_CAM0_LINE_START");
    // This source is not one of the entries that parameter accepts, so fgsim must exit with a
    // nonzero status.
    EXPECT_NE(refused.status, 0) << refused.out;

    const fs::path file = dir_ / "session.mcf";
    const Outcome save = fgsim("save " + name + " " + file.string());
    ASSERT_EQ(save.status, 0) << save.err;
    std::string text = readFile(file);
    // Each pattern is anchored by a newline and a semicolon so that it matches a whole entry. Only
    // its first occurrence is replaced, and a missing pattern stops the test.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"\nFG_LINEPERIODE=200;", "\nFG_LINEPERIODE=150;"},
                                   {"\nFG_TRIGGEROUT_GPO_0_SOURCE=2002;", "\nFG_TRIGGEROUT_GPO_0_SOURCE=1031;"}}) {
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
    // The temporary stream truncates, writes and closes the file before the next statement runs
    // fgsim on it.
    std::ofstream(file, std::ios::binary) << text;
    // --load applies the edited file to a fresh board before the values are read, so 150 and 1031
    // can only come from the file.
    const Outcome get = fgsim("get " + name + " --load " + file.string() + " FG_LINEPERIODE FG_TRIGGEROUT_GPO_0_SOURCE");
    ASSERT_EQ(get.status, 0) << get.err;
    EXPECT_EQ(get.out, "FG_LINEPERIODE = 150\nFG_TRIGGEROUT_GPO_0_SOURCE = 1031 (FG_SIGNAL_GPI_3)\n");
}

// Each instance is named after its applet.
INSTANTIATE_TEST_SUITE_P(SingleLine, FgsimSingleLine,
                         ::testing::ValuesIn(orvo::models::single_line::kSingleLineApplets),
                         [](const auto& info) { return std::string(appletName(info.param)); });

}  // namespace
