// fgsim as a user runs it: the program is started through the shell with its output in files,
// on the applet libraries of this build.
#include <gtest/gtest.h>
#if ORVO_FGSIM_HAVE_LIBXML2
#include <libxml/parser.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/FgsimRun.h"

namespace fs = std::filesystem;

namespace fgsim_test {

const std::string kApplet = "Cap_PairLiteFrameMosaic";

using Outcome = testsupport::FgsimOutcome;
using testsupport::readFile;

class Fgsim : public ::testing::Test {
protected:
    Outcome fgsim(const std::string& args) { return run_(args); }

    testsupport::FgsimRun run_{"fgsim-test-"};
    const fs::path& dir_ = run_.folder();
};

// The identifiers the applet's design description gives its image.
std::vector<std::string> designIdentifiers() {
    std::ifstream in(std::string(ORVO_SOURCE_DIR) + "/applets/" + kApplet + "/design.txt");
    std::vector<std::string> ids;
    std::string line;
    const std::regex identifier(R"(^identifier\s+\S+\s+([0-9a-f-]{36})\s*$)");
    std::smatch match;
    while (std::getline(in, line)) {
        if (std::regex_match(line, match, identifier)) ids.push_back(match[1]);
    }
    return ids;
}

TEST_F(Fgsim, HelpNamesEveryVerbAndOption) {
    const Outcome run = fgsim("--help");
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* word : {"applets", "info", "params", "get", "set", "load", "save", "xml", "describe", "events",
                             "--port", "--load", "--save", "--log", "--dir"}) {
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
    }
}

TEST_F(Fgsim, AppletsListsOnlyLibrariesWithAnEntryPoint) {
    const Outcome run = fgsim("applets");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::regex_search(run.out, std::regex("(^|\n)" + kApplet + R"( +2\.1\.1\.8 +Snapforms:Area)")))
        << run.out;
    // The SDK, the runtime and the register library sit in the same folder but are no applets.
    for (const char* other : {"grabcore5", "gdxrt", "orvo_hw", "simdesign"}) {
        EXPECT_EQ(run.out.find(other), std::string::npos) << other;
    }
}

TEST_F(Fgsim, InfoShowsIdentityAndLooksUpConstants) {
    const Outcome run = fgsim("info " + kApplet + " FG_GEOMETRY_2X_1Y FG_NO");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> ids = designIdentifiers();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_TRUE(std::regex_search(run.out, std::regex(" 1043 +image identifier +\"" + ids[0] + "\""))) << run.out;
    EXPECT_TRUE(std::regex_search(run.out, std::regex(" 1044 +image multi-data identifier +\"" + ids[1] + "\"")));
    const std::vector<std::string> expected = {
        R"( 4176 +applet name +"Cap_PairLiteFrameMosaic")",
        R"( 4192 +version +"2\.1\.1\.8")",
        R"( 1042 +hardware applet image +7075123 bytes, starting "MORV)",
        R"( 1041 +icon \(PNG\) +3205 bytes, starting ".PNG)",
        R"( 4608 +number of camera ports +2\n)",
        R"( 4656 +per-port index +port 0: 0, port 1: 1\n)",
        R"( 4704 +per-port value +port 0: 10, port 1: 10\n)",
        R"( 2048 +fixed answer +131073 \(0x20001\))",
        // A start-up has run, so the handle cells are filled.
        R"( 4144 +SDK handle of the latest start-up +0x[0-9a-f]+\n)",
        R"(\nFG_GEOMETRY_2X_1Y = 34603280\n)",
        R"(\nFG_NO = 0\n)",
    };
    for (const std::string& line : expected) {
        EXPECT_TRUE(std::regex_search(run.out, std::regex(line))) << line << "\n" << run.out;
    }
}

TEST_F(Fgsim, ParamsListsTheRegistryInIndexOrder) {
    const Outcome run = fgsim("params " + kApplet + " --port 1");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> rows;
    const std::regex row(R"(^ *(\d+)  (\S+) +(-?\d+)  (\S+) +(.*)$)");
    std::istringstream lines(run.out);
    std::string line;
    std::smatch match;
    int expectedIndex = 0;
    while (std::getline(lines, line)) {
        if (!std::regex_match(line, match, row)) continue;
        EXPECT_EQ(std::stoi(match[1]), expectedIndex++) << line;
        rows.push_back(line);
    }
    ASSERT_EQ(rows.size(), 159u) << run.out;
    struct Spot {
        std::size_t index;
        const char* pattern;
    };
    for (const Spot& spot : {Spot{0, R"(FG_TIMEOUT +600 )"}, Spot{24, R"(FG_NR_OF_PROCESSES +3070  \S+ +2$)"},
                             Spot{51, R"(FG_WIDTH +100 )"}, Spot{158, R"(FG_TRIGGER_OUTPUT_EVENT_SELECT +300242 )"}}) {
        EXPECT_TRUE(std::regex_search(rows[spot.index], std::regex(spot.pattern))) << rows[spot.index];
    }
}

TEST_F(Fgsim, GetAcceptsNamesAndIds) {
    const Outcome run = fgsim("get " + kApplet + " FG_NR_OF_PROCESSES 3070");
    ASSERT_EQ(run.status, 0) << run.err;
    // An id shows under the name its info node gives, else as the number.
    EXPECT_TRUE(std::regex_match(run.out, std::regex("FG_NR_OF_PROCESSES = 2\n(3070|FG_NR_OF_PROCESSES) = 2\n")))
        << run.out;
}

TEST_F(Fgsim, DescribeAnswersFromTheDescriptionTable) {
    const Outcome run = fgsim("describe " + kApplet + " FG_WIDTH FG_TRANSFER_LEN NO_SUCH_NAME");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "FG_WIDTH: Image width of the acquisition ROI.\n"
              "FG_TRANSFER_LEN: \n"
              "NO_SUCH_NAME: -\n");
}

// Every failure names its code and what the code means, and exits with 1; a wrong command line
// exits with 2 before anything is opened.
TEST_F(Fgsim, FailuresPrintCodeAndMeaning) {
    struct Case {
        std::string args;
        int status;
        std::string message;
    };
    const std::string missing = (dir_ / "missing.mcf").string();
    const std::vector<Case> cases = {
        {"info NoSuchApplet", 1, "cannot open a board on NoSuchApplet: error -2031: SDK library or procedure missing"},
        {"get " + kApplet + " NO_SUCH_PARAMETER", 1, "get NO_SUCH_PARAMETER on port 0: error -2070: unknown parameter"},
        {"set " + kApplet + " NO_SUCH_PARAMETER=1", 1, "error -2070: unknown parameter"},
        {"describe " + kApplet + " --port 7 FG_WIDTH", 1, "describe FG_WIDTH: error -2070: unknown parameter"},
        {"info " + kApplet + " fg_no", 1, "constant fg_no: error -2070"},
        {"load " + kApplet + " " + missing, 1, "error -2076: file missing or not of the expected kind"},
        {"get " + kApplet + " 3070 --load " + missing, 1, "error -2076"},
        {"save " + kApplet + " " + (dir_ / "config.txt").string(), 1, "error -5001: file not writable or not parsable"},
        {"xml " + kApplet + " --port 5", 1, "error -2075: "},
        {"frobnicate", 2, "unknown verb 'frobnicate'"},
        {"get", 2, "get needs an applet name"},
        {"set " + kApplet + " FG_WIDTH", 2, "'FG_WIDTH' is not NAME=VALUE"},
        {"get " + kApplet + " 3070 --port", 2, "--port needs a value"},
        {"get " + kApplet + " 3070 --port -1", 2, "--port needs a port number"},
        {"get " + kApplet + " 3070 --bogus", 2, "unknown option --bogus"},
    };
    for (const Case& c : cases) {
        const Outcome run = fgsim(c.args);
        EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << "\n" << run.err;
    }
}

TEST_F(Fgsim, SavedConfigurationLoadsBack) {
    const fs::path file = dir_ / "port.mcf";
    const Outcome save = fgsim("get " + kApplet + " 3070 --save " + file.string());
    ASSERT_EQ(save.status, 0) << save.err;
    EXPECT_NE(save.out.find("saved " + file.string()), std::string::npos);
    const std::string text = readFile(file);
    EXPECT_EQ(text.rfind("[Kamerasektion]", 0), 0u) << text;
    EXPECT_NE(text.find("Typ='Cap_PairLiteFrameMosaic';"), std::string::npos) << text;
    EXPECT_NE(text.find("[Port A]"), std::string::npos);
    EXPECT_NE(text.find("[Port B]"), std::string::npos);

    const Outcome load = fgsim("load " + kApplet + " " + file.string());
    EXPECT_EQ(load.status, 0) << load.err;
    EXPECT_EQ(load.out, "loaded " + file.string() + "\n");
}

// A whole sequence on one command line: ports, saves and loads in between, and a host's copy of
// every parameter, each at its place among the settings.
TEST_F(Fgsim, SetTakesPortsFilesAndReadBacksInPlace) {
    const std::string first = (dir_ / "first.mcf").string();
    const Outcome run = fgsim("set " + kApplet + " FG_WIDTH=512 save:" + first + " port:1 FG_WIDTH=256 FG_WIDTH=768 load:" +
                              first + " readback:5 port:0 FG_HEIGHT=100");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = {"FG_WIDTH = 512", "saved " + first, "FG_WIDTH = 256", "FG_WIDTH = 768",
                                            "loaded " + first, "read back ", "FG_HEIGHT = 100"};
    std::size_t at = 0;
    for (const std::string& line : lines) {
        at = run.out.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << " in order in\n" << run.out;
    }
    EXPECT_TRUE(std::regex_search(run.out, std::regex(R"(read back \d+ parameters of port 1 with type 5: \d+ written, \d+ refused)")))
        << run.out;
    // The load put port 1 back as the file had it.
    const Outcome get = fgsim("get " + kApplet + " --port 1 --load " + first + " FG_WIDTH");
    EXPECT_NE(get.out.find("FG_WIDTH = 1024"), std::string::npos) << get.out << get.err;

    const Outcome refused = fgsim("set " + kApplet + " load:" + (dir_ / "none.mcf").string() + " FG_WIDTH=512");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.out.find("FG_WIDTH = 512"), std::string::npos) << "the steps after a failed one still run";
    for (const char* wrong : {"port:x", "readback:7", "readback:0", "save:"}) {
        EXPECT_EQ(fgsim("set " + kApplet + " " + wrong).status, 2) << wrong;
    }
}

TEST_F(Fgsim, LogShowsTheAppletsLinesOnlyWhenAsked) {
    const std::string line = "trying to get unknown SDK parameter '123456' on process 1!";
    const Outcome quiet = fgsim("get " + kApplet + " 123456 --port 1");
    EXPECT_EQ(quiet.status, 1);
    EXPECT_EQ(quiet.err.find(line), std::string::npos) << quiet.err;

    const Outcome logged = fgsim("get " + kApplet + " 123456 --port 1 --log");
    EXPECT_EQ(logged.status, 1);
    EXPECT_TRUE(std::regex_search(logged.err, std::regex(R"(log \[4\] thread-id=\d+\|)" + std::regex_replace(
        line, std::regex(R"([.*+?^${}()|\[\]\\])"), R"(\$&)")))) << logged.err;
}

// The root element of a document, or "" when libxml2 finds it not well-formed. Without libxml2
// (the Windows build) the name of the first element after the declaration and comments.
std::string rootElementOf(const std::string& text) {
#if !ORVO_FGSIM_HAVE_LIBXML2
    std::smatch match;
    static const std::regex root(R"(^\s*(?:<\?[^>]*\?>\s*)?(?:<!--[\s\S]*?-->\s*)*<([A-Za-z_][\w.-]*)[\s/>])");
    return std::regex_search(text, match, root) ? match[1].str() : "";
#else
    xmlDocPtr doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), "port.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) return "";
    const xmlNode* root = xmlDocGetRootElement(doc);
    std::string name = root ? reinterpret_cast<const char*>(root->name) : "";
    xmlFreeDoc(doc);
    return name;
#endif
}

// The fixture applet answers the size protocol strictly: asking with a too small buffer fails.
TEST_F(Fgsim, XmlFollowsTheSizeProtocol) {
    const std::string fixture = "FgsimFixture --dir " + std::string(ORVO_BUILD_DIR) + "/lib/fgsim-fixture";
    const Outcome run = fgsim("xml " + fixture);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(rootElementOf(run.out), "RegisterDescription") << run.out;
    EXPECT_EQ(run.out.back(), '\n');

    const Outcome other = fgsim("xml " + fixture + " --port 1");
    EXPECT_EQ(other.status, 1);
    EXPECT_EQ(other.out, "");
    EXPECT_NE(other.err.find("XML description of port 1: error -2075"), std::string::npos) << other.err;
}

TEST_F(Fgsim, XmlOfTheAppletIsAWellFormedDocument) {
    const Outcome run = fgsim("xml " + kApplet + " --port 0");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(rootElementOf(run.out), "RegisterDescription") << run.out.substr(0, 400);
}

TEST_F(Fgsim, EventsListNamesWithTheirMasks) {
    const Outcome run = fgsim("events " + kApplet);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::regex_search(run.out, std::regex(R"((^|\n)0x0000000000000001  \S+\n)"))) << run.out;
}


// The fixture applet accepts each value only with the type code of its parameter's node kind and
// reads back what it keeps: every line below passes through fgsim's typing both ways.
TEST_F(Fgsim, ValuesTravelWithTheTypeOfTheirNode) {
    const std::string fixture = "FgsimFixture --dir " + std::string(ORVO_BUILD_DIR) + "/lib/fgsim-fixture";
    const Outcome run = fgsim("set " + fixture +
                              " FIX_MODE=MODE_B FIX_COUNT=4000000000 FIX_GAIN=2.25 'FIX_FILE=my gains.lut'"
                              " FIX_TABLE=9,8,7,6 FIX_PLAIN=-42");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "FIX_MODE = 2 (MODE_B)\n"
              "FIX_COUNT = 4000000000\n"
              "FIX_GAIN = 2.25\n"
              "FIX_FILE = my gains.lut\n"
              "FIX_TABLE = 9,8,7,6\n"
              "FIX_PLAIN = -42\n");
    // Every handed-out text was given back.
    EXPECT_EQ(run.err, "");

    // Without a node the type is unknown; the value shows as what the applet wrote, and a text
    // written into the cell of an integer stays inside it.
    const Outcome untyped = fgsim("set " + fixture + " 'FIX_NAME=set without a node' FIX_RATE=0.125");
    ASSERT_EQ(untyped.status, 0) << untyped.err;
    EXPECT_EQ(untyped.out, "FIX_NAME = set without a node\nFIX_RATE = 0.125\n");
    // Four bytes are an integer, also when they end in a zero behind printable bytes (FE FF FF 00).
    const Outcome fourBytes = fgsim("set " + fixture + " FIX_PLAIN=16777214 FIX_PLAIN=6382179");
    ASSERT_EQ(fourBytes.status, 0) << fourBytes.err;
    EXPECT_EQ(fourBytes.out, "FIX_PLAIN = 16777214\nFIX_PLAIN = 6382179\n");

    const Outcome list = fgsim("params " + fixture);
    ASSERT_EQ(list.status, 0) << list.err;
    for (const char* row : {R"(FIX_MODE +10  rw +1 \(MODE_A\)\n)", R"(FIX_FILE +13  rw +start\.lut\n)",
                            R"(FIX_BIG +15  r +7\n)", R"(FIX_PLAIN +16  \? +-3\n)",
                            R"(FIX_NAME +17  \? +a name longer than any number\n)", R"(FIX_RATE +18  \? +12\.5\n)"}) {
        EXPECT_TRUE(std::regex_search(list.out, std::regex(row))) << row << "\n" << list.out;
    }
}

// Design parameters exposed through inspect.conf (DZTA_) have no node here: they travel with the
// type the design gives them, so a number whose bytes look like a short text stays a number and a
// double takes an integer written without a point.
TEST_F(Fgsim, DesignParametersTravelWithTheirDesignsType) {
#if defined(_WIN32)
    const std::string library = kApplet + ".dll";
#else
    const std::string library = "lib" + kApplet + ".so";
#endif
    const fs::path lib = dir_ / "lib";
    fs::create_directories(lib);
    fs::copy_file(fs::path(ORVO_BUILD_DIR) / "lib" / library, lib / library);
#if !defined(_WIN32)
    // The runtime the applet links comes from the build, as for every other applet of the process.
    for (const char* runtime : {"libgdxrt.so", "liborvo_hw.so", "libsimdesign.so"}) {
        fs::create_symlink(fs::path(ORVO_BUILD_DIR) / "lib" / runtime, lib / runtime);
    }
#endif
    const std::string sorter = "Device1_Process0_Buffer_0_TapGeometrySorter_";
    std::ofstream(lib / "inspect.conf") << "[" << kApplet << "]\n"
                                        << sorter << "SensorWidth = yes\n"
                                        << sorter << "TapOrder = yes\n"
                                        << "Device1_Process0_Bayer_White_GreenCoefficient = yes\n"
                                        << "Device1_Process0_BoardStatus_FpgaDNA = yes\n"
                                        << "Device1_Process0_AppletProperties_BuildTime = yes\n";
    const Outcome run = fgsim("set " + kApplet + " --dir " + lib.string() + " DZTA_" + sorter +
                              "SensorWidth=16777214 DZTA_Device1_Process0_Bayer_White_GreenCoefficient=2 DZTA_" + sorter +
                              "TapOrder=3,2,1,0,4,5,6,7,8,9,10,11,12,13,14,15");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "DZTA_" + sorter + "SensorWidth = 16777214\n" +
                           "DZTA_Device1_Process0_Bayer_White_GreenCoefficient = 2\n" + "DZTA_" + sorter +
                           "TapOrder = 3,2,1,0,4,5,6,7,8,9,10,11,12,13,14,15\n");
    const Outcome status = fgsim("get " + kApplet + " --dir " + lib.string() +
                                 " DZTA_Device1_Process0_BoardStatus_FpgaDNA DZTA_Device1_Process0_AppletProperties_BuildTime");
    ASSERT_EQ(status.status, 0) << status.err;
    EXPECT_EQ(status.out, "DZTA_Device1_Process0_BoardStatus_FpgaDNA = 81985529216486895\n"
                          "DZTA_Device1_Process0_AppletProperties_BuildTime = 2018-07-18 07:37:26\n");
}

TEST_F(Fgsim, TextsThatAreNoValueOfTheTypeAreRefusedBeforeTheCall) {
    const std::string fixture = "FgsimFixture --dir " + std::string(ORVO_BUILD_DIR) + "/lib/fgsim-fixture";
    struct Case {
        const char* assignment;
        const char* message;
    };
    for (const Case& c : {Case{"FIX_COUNT=-1", "is not an unsigned 32-bit integer"},
                          Case{"FIX_COUNT=4294967296", "is not an unsigned 32-bit integer"},
                          Case{"FIX_MODE=MODE_C", "is not an entry of the list or a signed 32-bit integer"},
                          Case{"FIX_GAIN=fast", "is not a number"},
                          Case{"FIX_TABLE=1,,2", "is not a comma-separated list"},
                          Case{"FIX_BIG=-5", "is not an unsigned integer"}}) {
        const Outcome run = fgsim("set " + fixture + " " + c.assignment);
        EXPECT_EQ(run.status, 2) << c.assignment;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.assignment << "\n" << run.err;
    }
    // A value of the right type that the applet refuses comes back with the applet's code.
    const Outcome refused = fgsim("set " + fixture + " FIX_MODE=3 FIX_BIG=5");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("set FIX_MODE=3 on port 0: error -6000: value out of range"), std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find("set FIX_BIG=5 on port 0: error -12: parameter is read-only"), std::string::npos);
}

}  // namespace fgsim_test
