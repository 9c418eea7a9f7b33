// fgsim on the three dual-area applet libraries of this build, started through the shell as a
// user starts it: `fgsim info NAME` shows each applet's own answers and `fgsim params NAME` its
// whole parameter table, on both ports.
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
#include "tests/support/GroupTables.h"
#include "tests/support/FgsimRun.h"

namespace {

namespace fs = std::filesystem;
using orvo::models::dual_area::DualAreaApplet;

struct Applet {
    DualAreaApplet applet;
    const char* name;
    std::size_t parameters;
    const char* version;
    std::size_t imageSize;
    std::size_t iconSize;
    int answer848;
    int portValue;
};

void PrintTo(const Applet& a, std::ostream* out) { *out << a.name; }

class FgsimDualArea : public ::testing::TestWithParam<Applet> {
protected:
    void SetUp() override {
        ASSERT_TRUE(members::libraryBuilt(GetParam().name));
        run_ = std::make_unique<testsupport::FgsimRun>("fgsim-dual-area-");
    }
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
    for (const std::string& line : expected) {
        EXPECT_TRUE(std::regex_search(run.out, std::regex(line))) << line << "\n" << run.out;
    }
}

TEST_P(FgsimDualArea, ParamsListTheWholeTableOnBothPorts) {
    const Applet& a = GetParam();
    const auto table = orvo::models::dual_area::fgParameterRows(a.applet);
    ASSERT_EQ(table.size(), a.parameters);
    const std::regex row(R"(^ *(\d+)  (\S+) +(-?\d+)  (\S+) +(.*)$)");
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
            ASSERT_LT(index, table.size()) << line;
            EXPECT_EQ(std::stoul(match[1]), index) << line;
            EXPECT_EQ(match[2].str(), table[index].name) << line;
            EXPECT_EQ(std::stol(match[3]), table[index].id) << line;
            ++index;
        }
        EXPECT_EQ(index, a.parameters) << run.out;
    }
}

INSTANTIATE_TEST_SUITE_P(
    DualArea, FgsimDualArea,
    ::testing::Values(Applet{DualAreaApplet::kMosaic, "Cap_PairLiteFrameMosaic", 159, "2.1.1.8", 7075123, 3205, 0, 10},
                      Applet{DualAreaApplet::kLuma, "Cap_PairLiteFrameLuma", 154, "2.1.1.7", 6603906, 3096, 0, 9},
                      Applet{DualAreaApplet::kTri, "Cap_PairLiteFrameTri", 156, "2.1.1.8", 6084785, 3138, 1, 8}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
