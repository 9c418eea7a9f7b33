// The session `./run demo` runs for a new user (sim/fgsim/demo.sh on this build): it opens a
// board on Cap_PairLiteFrameMosaic with fgsim, lists the parameters, changes values on both
// ports, saves a configuration and reads it back, and writes the XML of port 0 to a file. The
// same session on a one-port applet (Cap_SoloMidFrameMosaic) keeps to its one port. The test runs
// the script as it stands and checks each of these results, not only that it ended.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "tests/models/support/AppletLibrary.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text of one section of a configuration file, from its header to the next header.
std::string section(const std::string& config, const std::string& header) {
    const auto start = config.find(header + "\n");
    if (start == std::string::npos) return {};
    const auto end = config.find("\n[", start + header.size());
    return config.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

class DemoSession : public ::testing::Test {
protected:
    void SetUp() override { run(applet()); }
    virtual std::string applet() const { return "Cap_PairLiteFrameMosaic"; }
    // Runs the session on `applet`; fails the test when fgsim or the applet is not built.
    void run(const std::string& applet) {
        const fs::path build(ORVO_BUILD_DIR);
        ASSERT_TRUE(fs::exists(build / "bin" / "fgsim")) << "fgsim is not built";
        ASSERT_TRUE(members::libraryBuilt(applet));
        work_ = fs::temp_directory_path() / ("demo_session_" + std::to_string(std::random_device{}()));
        fs::create_directories(work_);
        // The session's folder is kept for the checks, in a temporary folder of the test's own.
        const std::string command = "FGSIM_DEMO_KEEP=1 TMPDIR='" + work_.string() + "' bash '" + ORVO_SOURCE_DIR +
                                    "/sim/fgsim/demo.sh' '" + build.string() + "' '" + applet + "' >'" +
                                    (work_ / "out.txt").string() + "' 2>&1 </dev/null";
        status_ = std::system(command.c_str());
        output_ = readFile(work_ / "out.txt");
        for (const auto& entry : fs::directory_iterator(work_)) {
            if (entry.is_directory() && entry.path().filename().string().rfind("fgsim-demo.", 0) == 0) {
                session_ = entry.path();
            }
        }
    }
    void TearDown() override {
        if (!work_.empty()) fs::remove_all(work_);
    }


    // The output after the step line that starts with `title`.
    std::string after(const std::string& title) const {
        const auto at = output_.find("== " + title);
        return at == std::string::npos ? std::string() : output_.substr(at);
    }

    fs::path work_;
    fs::path session_;
    int status_ = -1;
    std::string output_;
};

TEST_F(DemoSession, RunsTheMainJobOfTheMosaicApplet) {
    ASSERT_EQ(status_, 0) << output_;
    ASSERT_FALSE(session_.empty()) << "no session folder\n" << output_;

    // The applet's parameters on port 0.
    const std::string params = after("Its parameters on camera port 0");
    ASSERT_FALSE(params.empty()) << output_;
    for (const char* name : {"FG_WIDTH", "FG_HEIGHT", "FG_AREATRIGGERMODE", "FG_TAPGEOMETRY"}) {
        EXPECT_NE(params.find(name), std::string::npos) << name;
    }

    // Both ports' changes went into one file, each under its own section.
    const std::string config = readFile(session_ / "session.mcf");
    ASSERT_FALSE(config.empty()) << output_;
    const std::string portA = section(config, "[Port A]");
    const std::string portB = section(config, "[Port B]");
    EXPECT_NE(portA.find("\nFG_HEIGHT=768;"), std::string::npos) << config;
    EXPECT_NE(portA.find("\nFG_TRIGGER_FRAMESPERSECOND=20;"), std::string::npos) << config;
    EXPECT_NE(portA.find("\nFG_WIDTH=1024;"), std::string::npos) << config;
    EXPECT_NE(portB.find("\nFG_WIDTH=512;"), std::string::npos) << config;
    EXPECT_NE(portB.find("\nFG_HEIGHT=1024;"), std::string::npos) << config;

    // Read back from the file by a fresh board.
    const std::string loaded = after("Loading it back");
    EXPECT_NE(loaded.find("FG_HEIGHT = 768"), std::string::npos) << loaded;
    EXPECT_NE(loaded.find("FG_TRIGGER_FRAMESPERSECOND = 20"), std::string::npos) << loaded;
    EXPECT_NE(loaded.find("FG_WIDTH = 512"), std::string::npos) << loaded;

    // The XML of port 0, written to a file.
    const std::string xml = readFile(session_ / "Cap_PairLiteFrameMosaic-port0.xml");
    EXPECT_EQ(xml.rfind("<?xml", 0), 0u) << xml.substr(0, 80);
    EXPECT_NE(xml.find("FG_WIDTH"), std::string::npos);
    EXPECT_NE(after("The XML description of port 0").find("written to"), std::string::npos) << output_;
}

class SingleCameraDemoSession : public DemoSession {
protected:
    std::string applet() const override { return "Cap_SoloMidFrameMosaic"; }
};

TEST_F(SingleCameraDemoSession, KeepsToTheOnePortOfASingleCameraApplet) {
    ASSERT_EQ(status_, 0) << output_;
    ASSERT_FALSE(session_.empty()) << "no session folder\n" << output_;
    EXPECT_NE(after("A few values of its camera port").find("FG_NR_OF_PROCESSES = 1"), std::string::npos) << output_;
    EXPECT_EQ(output_.find("--port 1"), std::string::npos) << output_;

    const std::string config = readFile(session_ / "session.mcf");
    const std::string portA = section(config, "[Port A]");
    EXPECT_EQ(config.find("[Port B]"), std::string::npos) << config;
    EXPECT_NE(portA.find("\nFG_HEIGHT=768;"), std::string::npos) << config;
    EXPECT_NE(portA.find("\nFG_TRIGGER_FRAMESPERSECOND=20;"), std::string::npos) << config;
    EXPECT_NE(portA.find("\nFG_WIDTH=512;"), std::string::npos) << config;

    const std::string loaded = after("Loading it back");
    EXPECT_NE(loaded.find("FG_HEIGHT = 768"), std::string::npos) << loaded;
    EXPECT_NE(loaded.find("FG_WIDTH = 512"), std::string::npos) << loaded;
    const std::string xml = readFile(session_ / "Cap_SoloMidFrameMosaic-port0.xml");
    EXPECT_EQ(xml.rfind("<?xml", 0), 0u) << xml.substr(0, 80);
}

// Without the switch that keeps it, a session leaves nothing in the temporary folder: neither
// after it ran through, nor when fgsim could not even be started.
TEST(DemoSessionFiles, GoWithTheSession) {
    const fs::path build(ORVO_BUILD_DIR);
    ASSERT_TRUE(fs::exists(build / "bin" / "fgsim")) << "fgsim is not built";
    const fs::path own = fs::temp_directory_path() / ("demo_files_" + std::to_string(std::random_device{}()));
    fs::create_directories(own);
    struct Case {
        fs::path build;
        bool succeeds;
    };
    for (const Case& c : {Case{build, true}, Case{own / "no-build", false}}) {
        const std::string command = "env -u FGSIM_DEMO_KEEP TMPDIR='" + own.string() + "' bash '" + ORVO_SOURCE_DIR +
                                    "/sim/fgsim/demo.sh' '" + c.build.string() + "' >/dev/null 2>&1 </dev/null";
        EXPECT_EQ(std::system(command.c_str()) == 0, c.succeeds) << c.build;
        EXPECT_TRUE(fs::is_empty(own)) << c.build;
    }
    fs::remove_all(own);
}

}  // namespace
