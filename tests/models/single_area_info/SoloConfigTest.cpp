// Configuration files and defaults of the six single-area applets: the one port section, loads
// that refuse what the applet would refuse, values saved for the mode they were set in, and the
// start values with and without the defaults.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <regex>
#include <sstream>
#include <string>

#include "tests/models/single_area_values/SoloValuesFixture.h"

namespace single_area_info {
namespace {

using single_area_values::SingleAreaApplet;
using single_area_values::SoloBoard;
using single_area_values::Write;
using A = SingleAreaApplet;

// A board started with its defaults, as a user's program starts it.
class SoloConfig : public ::testing::TestWithParam<SingleAreaApplet> {
protected:
    void SetUp() override {
        if (!single_area_values::libraryBuilt(applet())) GTEST_SKIP() << "no library built for " << appletName(applet());
        orvo::sim::board::resetSimulation();
        board_ = std::make_unique<SoloBoard>(applet(), 0u);
        ASSERT_NE(board_->record(), nullptr) << board_->openError();
        board_->clearJournal();
    }
    void TearDown() override {
        board_.reset();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }
    SingleAreaApplet applet() const { return GetParam(); }
    SoloBoard& board() { return *board_; }
    std::string path(const std::string& name) {
        if (dir_.empty()) {
            dir_ = std::filesystem::temp_directory_path() /
                   ("solo_config_" + std::to_string(std::random_device{}()) + "_" + appletName(applet()));
            std::filesystem::create_directories(dir_);
        }
        return (dir_ / name).string();
    }
    std::string saved() {
        const std::string file = path("saved.mcf");
        EXPECT_EQ(Fg_saveConfig(board().record(), file.c_str()), 0);
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Loads `text` as a file; the load's result.
    std::int32_t load(const std::string& text) {
        const std::string file = path("load.mcf");
        std::ofstream(file) << text;
        return Fg_loadConfig(board().record(), file.c_str());
    }
    static std::string without(const std::string& text, const std::string& key) {
        return std::regex_replace(text, std::regex("\n" + key + "=[^\n]*"), "");
    }
    static std::string with(const std::string& text, const std::string& key, const std::string& value) {
        return std::regex_replace(text, std::regex("\n" + key + "=[^\n]*"), "\n" + key + "=" + value + ";");
    }

private:
    std::unique_ptr<SoloBoard> board_;
    std::filesystem::path dir_;
};

TEST_P(SoloConfig, KeysThatAreNeverReadMayBeMissing) {
    const std::string text = saved();
    std::string trimmed = text;
    for (const char* key : {"FG_CAMERASIMULATOR_ACTIVE", "FG_CAMERASIMULATOR_PASSIVE"}) {
        ASSERT_NE(trimmed.find(std::string("\n") + key + "="), std::string::npos) << key;
        trimmed = without(trimmed, key);
    }
    EXPECT_EQ(load(trimmed), 0);
    for (const char* key : {"FG_TRIGGER_OUTPUT_EVENT_SELECT", "FG_AREATRIGGERMODE", "FG_WIDTH", "FG_DEBUGSOURCE"}) {
        EXPECT_EQ(load(without(text, key)), -5000) << key;
    }
}

// A value the applet refuses is refused from a file too: the load reports it and the value the
// applet held stays, in the shadow and in the design.
TEST_P(SoloConfig, ARefusedValueFailsTheLoadAndChangesNothing) {
    SoloBoard& b = board();
    ASSERT_EQ(b.set(100, 512, 0), 0);
    const std::string text = saved();
    EXPECT_EQ(load(text), 0);
    EXPECT_EQ(saved(), text) << "a load of a saved file saves the same file";
    b.clearJournal();
    EXPECT_EQ(load(with(text, "FG_WIDTH", "5")), -5000);
    EXPECT_EQ(b.getInt(100, 0), 512);
    for (const Write& w : b.writesTo("DRAM_A_0_XLength")) EXPECT_EQ(w.word, 512u);
    // Values only stored in the first pass are checked before a later setter divides by them:
    // against their ranges when read, and by the setter of the mode that applies them.
    struct Stored {
        const char* mode;
        const char* key;
        const char* value;
    };
    for (const Stored& c : {Stored{"0", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "0"},
                            Stored{"0", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "1e9"},
                            Stored{"1", "FG_CAMERASIMULATOR_LINERATE", "0"},
                            Stored{"2", "FG_CAMERASIMULATOR_FRAMERATE", "0"},
                            Stored{"2", "FG_CAMERASIMULATOR_WIDTH", "0"},
                            Stored{"2", "FG_CAMERASIMULATOR_HEIGHT", "0"}}) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value + " in mode " + c.mode);
        EXPECT_EQ(load(with(with(text, "FG_CAMERASIMULATOR_SELECT_MODE", c.mode), c.key, c.value)), -5000);
        EXPECT_EQ(b.getInt(30102, 0), 1024);
        EXPECT_EQ(b.getInt(200322, 0), 1024);
    }
}

TEST_P(SoloConfig, GapsSavedForTheSelectMode) {
    SoloBoard& b = board();
    ASSERT_EQ(b.set(200328, 0, 0), 0);        // pixel frequency mode: the gaps count
    ASSERT_EQ(b.set(30105, 100, 0), 0);       // line gap
    ASSERT_EQ(b.set(200325, 50, 0), 0);       // frame gap
    ASSERT_EQ(b.set(200328, 1, 0), 0);        // line rate mode
    std::string text = saved();
    EXPECT_NE(text.find("\nFG_CAMERASIMULATOR_LINE_GAP=0;"), std::string::npos);
    EXPECT_NE(text.find("\nFG_CAMERASIMULATOR_FRAME_GAP=50;"), std::string::npos);
    ASSERT_EQ(b.set(200328, 2, 0), 0);        // frame rate mode
    text = saved();
    EXPECT_NE(text.find("\nFG_CAMERASIMULATOR_FRAME_GAP=0;"), std::string::npos);
    EXPECT_EQ(load(text), 0);
    EXPECT_EQ(saved(), text);
}

INSTANTIATE_TEST_SUITE_P(Applets, SoloConfig, single_area_values::kAllSoloApplets, single_area_values::soloTestName);

// The defaults drive each member's own setters with its own start values; skipped, the values are
// the constructor's and the metadata step's.
TEST(SoloDefaults, EachMemberStartsWithItsOwnValues) {
    struct Case {
        A applet;
        std::int32_t camType;
        std::int32_t tapGeometry;
        std::int32_t format;
        const char* modeName;
        std::uint64_t mode;
    };
    const Case cases[] = {
        {A::kMidMosaic, 208, 0x01100110, 2, "Camera_MediumMode", 2}, {A::kMidTri, 216, 0x01100110, 2, "Camera_MediumMode", 0},
        {A::kMidLuma, 208, 0x01100110, 3, "Camera_MediumMode", 2},   {A::kMaxTri, 320, 0x01100000, 2, "Camera_FullMode", 0},
        {A::kMaxMosaic, 308, 0x01800000, 2, "Camera_FullMode", 0},   {A::kMaxLuma, 308, 0x01800000, 3, "Camera_FullMode", 0},
    };
    for (const Case& c : cases) {
        if (!single_area_values::libraryBuilt(c.applet)) GTEST_SKIP();
        SCOPED_TRACE(appletName(c.applet));
        for (const std::uint32_t flags : {0u, single_area_values::kSkipDefaults}) {
            orvo::sim::board::resetSimulation();
            orvo::sim::board::clearJournal();
            SoloBoard b(c.applet, flags);
            ASSERT_NE(b.record(), nullptr) << b.openError();
            EXPECT_EQ(b.getInt(11011, 0), c.camType);
            EXPECT_EQ(b.getInt(300111, 0), c.tapGeometry);
            EXPECT_EQ(b.getInt(700, 0), c.format);
            // The output selects answer the codes of camera A's generators either way.
            EXPECT_EQ(b.getInt(200384, 0), 60);
            EXPECT_EQ(b.getInt(200385, 0), 61);
            EXPECT_EQ(b.getInt(200386, 0), 5);
            EXPECT_EQ(b.getInt(200393, 0), 61);
            const auto modes = b.writesTo(c.modeName);
            if (flags == 0) {
                ASSERT_EQ(modes.size(), 1u);
                EXPECT_EQ(modes[0], Write(single_area_values::camera(c.modeName), 0, 2, c.mode));
                EXPECT_FALSE(b.writesTo("TapGeometrySorter_TapOrder").empty());
            } else {
                EXPECT_TRUE(modes.empty());
                EXPECT_TRUE(b.writesTo("TapGeometrySorter").empty());
            }
        }
    }
}

}  // namespace
}  // namespace single_area_info
