// fgsim on the six single-area applet libraries of this build, started through the shell as a
// user starts it: each applet is listed, answers Info as itself with one camera port, lists its
// whole parameter table on port 0 and nothing on port 1, describes its parameters, names its 32
// events, and writes a configuration file that loads and saves back byte for byte.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/models/support/AppletLibrary.h"
#include "tests/support/FgsimRun.h"
#include "tests/support/GroupTables.h"

namespace {

namespace fs = std::filesystem;
using orvo::models::single_area::SingleAreaApplet;

using testsupport::readFile;

// One row per single-area applet. `configKeys` counts the lines containing '=' from "[Port A]" to
// the end of a saved configuration; `hasIt` tells whether `describe` gives real text for
// `describedName` rather than "-".
struct Applet {
    SingleAreaApplet applet;
    std::size_t parameters;
    std::size_t configKeys;
    const char* describedName;   // a parameter only some members have
    bool hasIt;
};

void PrintTo(const Applet& a, std::ostream* out) { *out << appletName(a.applet); }

class FgsimSingleArea : public ::testing::TestWithParam<Applet> {
protected:
    // The folder is kept in `dir_` so the configuration test can place its files there.
    void SetUp() override {
        ASSERT_TRUE(members::libraryBuilt(name()));
        run_ = std::make_unique<testsupport::FgsimRun>("fgsim-single-area-");
        dir_ = run_->folder();
    }
    std::string name() const { return appletName(GetParam().applet); }
    testsupport::FgsimOutcome fgsim(const std::string& args) { return (*run_)(args); }

    std::unique_ptr<testsupport::FgsimRun> run_;
    fs::path dir_;
};

TEST_P(FgsimSingleArea, ListedWithItsInfoAnswers) {
    const testsupport::FgsimOutcome list = fgsim("applets");
    ASSERT_EQ(list.status, 0) << list.err;
    // `(^|\n)` makes the name start a line; the escaped dots are literal, and the version may end
    // in 7 or 8.
    EXPECT_TRUE(std::regex_search(list.out, std::regex("(^|\n)" + name() + " +2\\.1\\.1\\.[78] +Snapforms:Area\n")))
        << list.out;

    const testsupport::FgsimOutcome run = fgsim("info " + name());
    ASSERT_EQ(run.status, 0) << run.err;
    const auto& facts = orvo::models::single_area::appletInfo(GetParam().applet);
    // The 4704 line only needs some number for port 0, and exactly one camera port is reported.
    for (const std::string& line : {
             std::string(R"( 1042 +hardware applet image +)") + std::to_string(facts.imageSize) + R"( bytes, starting "MORV)",
             std::string(R"( 1043 +image identifier +")") + facts.gdxId + "\"",
             std::string(R"( 4176 +applet name +")") + name() + "\"",
             std::string(R"( 4608 +number of camera ports +1\n)"),
             std::string(R"( 4704 +per-port value +port 0: \d+\n)"),
         }) {
        EXPECT_TRUE(std::regex_search(run.out, std::regex(line))) << line << "\n" << run.out;
    }
}

TEST_P(FgsimSingleArea, ParamsListTheWholeTableOnTheOnePort) {
    const auto table = orvo::models::single_area::fgParameterRows(GetParam().applet);
    ASSERT_EQ(table.size(), GetParam().parameters);
    const testsupport::FgsimOutcome run = fgsim("params " + name());
    ASSERT_EQ(run.status, 0) << run.err;
    // Same row pattern as the dual-area test, but here group 5, the rest of the line, must not
    // contain "error", so every parameter reads without error on port 0.
    const std::regex row(R"(^ *(\d+)  (\S+) +(-?\d+)  (\S+) +(.*)$)");
    std::istringstream lines(run.out);
    std::string line;
    std::smatch match;
    std::size_t index = 0;
    while (std::getline(lines, line)) {
        if (!std::regex_match(line, match, row)) continue;
        ASSERT_LT(index, table.size()) << line;
        EXPECT_EQ(match[2].str(), table[index].name) << line;
        EXPECT_EQ(std::stol(match[3]), table[index].id) << line;
        EXPECT_EQ(match[5].str().find("error"), std::string::npos) << line;
        ++index;
    }
    EXPECT_EQ(index, GetParam().parameters) << run.out;

    // Port 1 is no camera port: every value is refused.
    const testsupport::FgsimOutcome other = fgsim("get " + name() + " --port 1 FG_WIDTH");
    EXPECT_NE(other.status, 0);
    EXPECT_NE((other.out + other.err).find("-2070"), std::string::npos) << other.out << other.err;
}

TEST_P(FgsimSingleArea, DescribesAndNamesItsEvents) {
    const testsupport::FgsimOutcome run = fgsim("describe " + name() + " FG_WIDTH " + GetParam().describedName);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("FG_WIDTH: Image width of the acquisition ROI.\n"), std::string::npos) << run.out;
    // The text fgsim prints for a parameter it cannot describe. For kMidTri, whose `hasIt` is
    // false, the output must contain "FG_BAYERINIT: -\n".
    const std::string unknown = std::string(GetParam().describedName) + ": -\n";
    EXPECT_EQ(run.out.find(unknown) == std::string::npos, GetParam().hasIt) << run.out;

    const testsupport::FgsimOutcome events = fgsim("events " + name());
    ASSERT_EQ(events.status, 0) << events.err;
    std::istringstream lines(events.out);
    std::string line;
    std::size_t count = 0;
    while (std::getline(lines, line)) ++count;
    EXPECT_EQ(count, 32u) << events.out;
    // Masks are printed as 16 hex digits; the checks cover the mask 0x1 and the mask 0x80000000.
    EXPECT_NE(events.out.find("0x0000000000000001  FG_OVERFLOW_CAM0\n"), std::string::npos) << events.out;
    EXPECT_NE(events.out.find("0x0000000080000000  FG_TRIGGER_OUTPUT_CAM0\n"), std::string::npos) << events.out;
}

TEST_P(FgsimSingleArea, ConfigurationSavesLoadsAndSavesTheSame) {
    const fs::path first = dir_ / "first.mcf", second = dir_ / "second.mcf";
    const testsupport::FgsimOutcome save = fgsim("set " + name() + " FG_WIDTH=512 FG_XOFFSET=16 FG_PROCESSING_GAMMA=1.5 --save " +
                               first.string());
    ASSERT_EQ(save.status, 0) << save.out << save.err;
    // The load and the second save run in a separate fgsim call, and the two files must match byte
    // for byte.
    const testsupport::FgsimOutcome again = fgsim("load " + name() + " " + first.string() + " --save " + second.string());
    ASSERT_EQ(again.status, 0) << again.out << again.err;
    const std::string text = readFile(first);
    EXPECT_EQ(text, readFile(second));
    // With a newline on each side, the section header must stand on its own line and cannot be the
    // file's first line.
    EXPECT_NE(text.find("\n[Port A]\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("[Port B]"), std::string::npos) << text;
    EXPECT_NE(text.find("FG_WIDTH=512;"), std::string::npos) << text;
    const std::size_t port = text.find("[Port A]");
    std::size_t keys = 0;
    std::istringstream lines(text.substr(port));
    std::string line;
    while (std::getline(lines, line)) keys += line.find('=') != std::string::npos ? 1 : 0;
    EXPECT_EQ(keys, GetParam().configKeys);
}

// Fields are, in order: applet, parameters, configKeys, describedName, hasIt.
INSTANTIATE_TEST_SUITE_P(
    SingleArea, FgsimSingleArea,
    ::testing::Values(Applet{SingleAreaApplet::kMidMosaic, 160, 91, "FG_BAYERINIT", true},
                      Applet{SingleAreaApplet::kMidTri, 159, 90, "FG_BAYERINIT", false},
                      Applet{SingleAreaApplet::kMidLuma, 154, 87, "FG_LUT_VALUE", true},
                      Applet{SingleAreaApplet::kMaxTri, 159, 89, "FG_CAMERA_LINK_PIXEL_CLOCK_Z", true},
                      Applet{SingleAreaApplet::kMaxMosaic, 160, 90, "FG_SENSORHEIGHT", false},
                      Applet{SingleAreaApplet::kMaxLuma, 154, 86, "FG_LUT_VALUE_RED", false}),
    [](const auto& info) { return std::string(appletName(info.param.applet)); });

}  // namespace
