// fgsim on the three dual-area applet libraries of this build, started through the shell as a
// user starts it: `fgsim info NAME` shows each applet's own answers and `fgsim params NAME` its
// whole parameter table, on both ports; and the files a user saves and loads with it.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/models/support/AppletLibrary.h"
#include "tests/support/GroupTables.h"
#include "tests/support/FgsimRun.h"

namespace {

namespace fs = std::filesystem;
using orvo::models::dual_area::DualAreaApplet;

// One row per dual-area applet library, holding the facts fgsim's output is checked against; the
// instantiation at the bottom fills the fields in declaration order.
struct Applet {
    DualAreaApplet applet;
    const char* name;
    // Expected number of rows in `fgsim params`; it must also equal the size of the model's
    // parameter table, or the params test stops before running fgsim.
    std::size_t parameters;
    const char* version;
    std::size_t imageSize;
    std::size_t iconSize;
    int answer848;
    // One value expected on both ports, so the per-port line repeats it for port 0 and port 1.
    int portValue;
};

// Lets gtest print a parameter as its applet name instead of as raw struct bytes.
void PrintTo(const Applet& a, std::ostream* out) { *out << a.name; }

class FgsimDualArea : public ::testing::TestWithParam<Applet> {
protected:
    // ASSERT in SetUp ends the test when the library was not built, so `run_` is only created for
    // applets that exist; each test gets its own FgsimRun and so its own folder.
    void SetUp() override {
        ASSERT_TRUE(members::libraryBuilt(GetParam().name));
        run_ = std::make_unique<testsupport::FgsimRun>("fgsim-dual-area-");
    }
    // Valid only after SetUp has created `run_`.
    testsupport::FgsimOutcome fgsim(const std::string& args) { return (*run_)(args); }

    std::unique_ptr<testsupport::FgsimRun> run_;
};

TEST_P(FgsimDualArea, InfoShowsTheAppletsOwnAnswers) {
    const Applet& a = GetParam();
    const testsupport::FgsimOutcome run = fgsim(std::string("info ") + a.name);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto& facts = orvo::models::dual_area::appletInfo(a.applet);
    const std::vector<std::string> expected = {
        std::string(R"((^|\n) +848 +fixed answer +)") + std::to_string(a.answer848) + "\n",
        std::string(R"( 1041 +icon \(PNG\) +)") + std::to_string(a.iconSize) + R"( bytes, starting ".PNG)",
        std::string(R"( 1042 +hardware applet image +)") + std::to_string(a.imageSize) + R"( bytes, starting "MORV)",
        std::string(R"( 1043 +image identifier +")") + facts.gdxId + "\"",
        std::string(R"( 1044 +image multi-data identifier +")") + facts.multiDataId + "\"",
        std::string(R"( 4176 +applet name +")") + a.name + "\"",
        std::string(R"( 4192 +version +")") + a.version + "\"",
        std::string(R"( 4704 +per-port value +port 0: )") + std::to_string(a.portValue) + ", port 1: " +
            std::to_string(a.portValue) + "\n",
        R"( 4608 +number of camera ports +2\n)",
    };
    // EXPECT rather than ASSERT, so every missing line is reported in one run.
    for (const std::string& line : expected) {
        EXPECT_TRUE(std::regex_search(run.out, std::regex(line))) << line << "\n" << run.out;
    }
}

TEST_P(FgsimDualArea, ParamsListTheWholeTableOnBothPorts) {
    const Applet& a = GetParam();
    const auto table = orvo::models::dual_area::fgParameterRows(a.applet);
    ASSERT_EQ(table.size(), a.parameters);
    // Groups: row index, parameter name, id (which may be negative), another token, then the rest
    // of the line. Two spaces must follow the index and the id, so lines that are not table rows,
    // such as headings, do not match and are skipped.
    const std::regex row(R"(^ *(\d+)  (\S+) +(-?\d+)  (\S+) +(.*)$)");
    // Both ports must list the same whole table in the same order.
    for (const char* port : {"0", "1"}) {
        SCOPED_TRACE(std::string("port ") + port);
        const testsupport::FgsimOutcome run = fgsim(std::string("params ") + a.name + " --port " + port);
        ASSERT_EQ(run.status, 0) << run.err;
        std::istringstream lines(run.out);
        std::string line;
        std::smatch match;
        std::size_t index = 0;
        while (std::getline(lines, line)) {
            if (!std::regex_match(line, match, row)) continue;
            // Keeps `table[index]` in range when fgsim prints more rows than the model has.
            ASSERT_LT(index, table.size()) << line;
            EXPECT_EQ(std::stoul(match[1]), index) << line;
            EXPECT_EQ(match[2].str(), table[index].name) << line;
            EXPECT_EQ(std::stol(match[3]), table[index].id) << line;
            ++index;
        }
        // Catches rows that are missing at the end, which the loop alone cannot see.
        EXPECT_EQ(index, a.parameters) << run.out;
    }
}

// A LUT file saved by the applet, with one line of the red table deleted (the text "869," still
// stands in the lines of 1869, 2869 and 3869), is refused and changes no table: the tables saved
// after it are those the board had. The file as saved loads and saves back to the same bytes.
TEST(FgsimDualAreaFiles, ALutFileWithALineDeletedIsRefused) {
    const std::string applet = "Cap_PairLiteFrameMosaic";
    ASSERT_TRUE(members::libraryBuilt(applet));
    testsupport::FgsimRun fgsim("fgsim-dual-area-lut-");
    // Every file path lies in this run's own folder.
    auto file = [&](const char* name) { return (fgsim.folder() / name).string(); };
    const testsupport::FgsimOutcome inverted =
        fgsim("set " + applet + " FG_PROCESSING_INVERT=1 FG_LUT_SAVE_FILE=" + file("inv.lut"));
    ASSERT_EQ(inverted.status, 0) << inverted.err;
    // The plain tables saved here are the baseline that the refused load must leave in place.
    const testsupport::FgsimOutcome plain = fgsim("set " + applet + " FG_LUT_TYPE=0 FG_LUT_SAVE_FILE=" + file("plain.lut"));
    ASSERT_EQ(plain.status, 0) << plain.err;
    std::string text = testsupport::readFile(file("inv.lut"));
    // The leading newline matches only a line that starts with 869, not the lines of 1869, 2869 or
    // 3869. The search starts at "[red]", and +1 moves from the newline to the first character of
    // that line.
    const std::size_t line = text.find("\n869,", text.find("[red]")) + 1;
    // The deleted line must lie inside the red section, before "[green]".
    ASSERT_LT(line, text.find("[green]"));
    // Removes the line together with its newline: the count is the newline's offset + 1 − the line
    // start.
    text.erase(line, text.find('\n', line) + 1 - line);
    // Binary mode writes the edited text byte for byte.
    std::ofstream(file("drop.lut"), std::ios::binary) << text;

    // fgsim goes on with the sets after a refused one and then answers 1.
    const testsupport::FgsimOutcome refused = fgsim("set " + applet + " FG_LUT_TYPE=0 FG_LUT_CUSTOM_FILE=" +
                                                    file("drop.lut") + " FG_LUT_SAVE_FILE=" + file("back.lut"));
    // A later set in the same command still runs (the save to back.lut), yet the whole command
    // exits with 1.
    EXPECT_EQ(refused.status, 1) << refused.out;
    EXPECT_NE(refused.err.find("FG_LUT_CUSTOM_FILE=" + file("drop.lut") + " on port 0: error -5001"), std::string::npos)
        << refused.err;
    // Equal to plain.lut: the tables were saved after the refusal, with FG_LUT_TYPE=0 set, so the
    // refused file changed nothing.
    EXPECT_TRUE(testsupport::readFile(file("back.lut")) == testsupport::readFile(file("plain.lut")))
        << "a table changed";

    // The unedited file must load, and saving it again into back.lut must give the same bytes.
    const testsupport::FgsimOutcome loaded = fgsim("set " + applet + " FG_LUT_TYPE=0 FG_LUT_CUSTOM_FILE=" +
                                                   file("inv.lut") + " FG_LUT_SAVE_FILE=" + file("back.lut"));
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    EXPECT_TRUE(testsupport::readFile(file("back.lut")) == testsupport::readFile(file("inv.lut")))
        << "the tables saved differ from those loaded";
}

// Configuration and LUT saves share one way of writing: a save through a link replaces the file
// the link names and keeps the link, and the file keeps its permission bits.
TEST(FgsimDualAreaFiles, SavesThroughALinkKeepTheLinkAndTheFilesMode) {
    const std::string applet = "Cap_PairLiteFrameMosaic";
    ASSERT_TRUE(members::libraryBuilt(applet));
    testsupport::FgsimRun fgsim("fgsim-dual-area-link-");
    auto file = [&](const char* name) { return (fgsim.folder() / name).string(); };
    // Both targets start as "old\n" with mode 0600; the checks below expect that mode after the
    // save.
    for (const char* name : {"real.mcf", "real.lut"}) {
        std::ofstream(file(name)) << "old\n";
        fs::permissions(file(name), fs::perms(0600));
    }
    // A relative link target resolves against the link's own folder, so the links work from any
    // working directory.
    fs::create_symlink("real.mcf", file("link.mcf"));
    fs::create_symlink("real.lut", file("link.lut"));

    // One command saves both the LUT and the configuration, each through its link.
    const testsupport::FgsimOutcome saved = fgsim("set " + applet + " FG_WIDTH=1016 FG_LUT_SAVE_FILE=" + file("link.lut") +
                                                  " --save " + file("link.mcf"));
    ASSERT_EQ(saved.status, 0) << saved.err;
    for (const char* name : {"link.mcf", "link.lut"}) {
        SCOPED_TRACE(name);
        // The link must still be a symlink, not a regular file put in its place.
        EXPECT_TRUE(fs::is_symlink(file(name)));
    }
    for (const char* name : {"real.mcf", "real.lut"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fs::status(file(name)).permissions(), fs::perms(0600));
    }
    EXPECT_NE(testsupport::readFile(file("real.mcf")).find("FG_WIDTH=1016;"), std::string::npos);
    // `rfind(prefix, 0) == 0` tests that the LUT file now begins with "# Lut data file", so "old"
    // was overwritten through the link.
    EXPECT_EQ(testsupport::readFile(file("real.lut")).rfind("# Lut data file", 0), 0u);
    // Reading the configuration back through the link must give the width that was saved.
    const testsupport::FgsimOutcome loaded = fgsim("get " + applet + " --load " + file("link.mcf") + " FG_WIDTH");
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    EXPECT_NE(loaded.out.find("FG_WIDTH = 1016"), std::string::npos) << loaded.out;
}

// The generator names each case after its applet, for example
// DualArea/FgsimDualArea.InfoShowsTheAppletsOwnAnswers/Cap_PairLiteFrameTri; the names contain
// only letters and underscores, which gtest accepts.
INSTANTIATE_TEST_SUITE_P(
    DualArea, FgsimDualArea,
    ::testing::Values(Applet{DualAreaApplet::kMosaic, "Cap_PairLiteFrameMosaic", 159, "2.1.1.8", 7075123, 3205, 0, 10},
                      Applet{DualAreaApplet::kLuma, "Cap_PairLiteFrameLuma", 154, "2.1.1.7", 6603906, 3096, 0, 9},
                      Applet{DualAreaApplet::kTri, "Cap_PairLiteFrameTri", 156, "2.1.1.8", 6084785, 3138, 1, 8}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
