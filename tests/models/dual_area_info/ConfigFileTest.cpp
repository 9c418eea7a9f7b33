// .mcf configuration files of the dual-area applets through the exports: the port sections as
// saved, save → load → save, missing keys, files of other applets, refused values, and a save
// whose getter fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/DualAreaTables.h"
#include "tests/models/dual_area_info/StartedApplet.h"

namespace dual_area_info {
namespace {

using namespace orvo::models::dual_area;

constexpr std::int32_t kFgWidth = 100;
constexpr std::int32_t kFgHeight = 200;
constexpr std::int32_t kFgAreaTriggerMode = 300200;
constexpr std::int32_t kFgTriggerFramesPerSecond = 90;
constexpr std::int32_t kFgCameraSimulatorPattern = 200326;

class ConfigFile : public StartedAppletTest {
protected:
    std::string save(ValuesBoard& b, const std::string& name) {
        const std::string file = path(name);
        EXPECT_EQ(Fg_saveConfig(b.record(), file.c_str()), 0) << name;
        return readFile(file);
    }
    // The key names of one section, in file order.
    static std::vector<std::string> sectionKeys(const std::string& text, const std::string& section) {
        std::vector<std::string> keys;
        bool inside = false;
        for (const std::string& line : linesOf(text)) {
            if (line.rfind("[Port ", 0) == 0) {
                inside = line == section;
                continue;
            }
            if (inside && !line.empty()) keys.push_back(line.substr(0, line.find('=')));
        }
        return keys;
    }
    static std::string withoutLine(const std::string& text, const std::string& prefix) {
        std::string out;
        for (const std::string& line : linesOf(text)) {
            if (line.rfind(prefix, 0) != 0) out += line + "\n";
        }
        return out;
    }
    static std::string replaced(std::string text, const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    }
    // "\nKEY=value;" as a file holds it.
    static std::string keyLine(const std::string& key, const std::string& value) {
        std::string line(1, '\n');
        line.append(key).append(1, '=').append(value).append(1, ';');
        return line;
    }
    // The value text of a key in the first section that holds it.
    static std::string valueIn(const std::string& text, const std::string& key) {
        std::string head(1, '\n');
        head.append(key).append(1, '=');
        const auto at = text.find(head);
        if (at == std::string::npos) return "";
        const auto start = at + head.size();
        return text.substr(start, text.find(';', start) - start);
    }
    std::vector<std::string> tableKeys() const {
        std::vector<std::string> keys;
        for (const ConfigKeyRow& key : configKeyRows(applet())) keys.emplace_back(key.key());
        return keys;
    }
};

TEST_P(ConfigFile, SectionsHoldEveryKeyInOrder) {
    const std::string text = save(board(), "saved.mcf");
    const auto keys = tableKeys();
    ASSERT_EQ(keys.size(), applet() == DualAreaApplet::kMosaic ? 91u : 88u);
    EXPECT_EQ(sectionKeys(text, "[Port A]"), keys);
    EXPECT_EQ(sectionKeys(text, "[Port B]"), keys);
    // Section lines after an empty line, A before B; the value forms of the three kinds.
    EXPECT_NE(text.find("AktivePort=0;\n\n[Port A]\nFG_TIMEOUT=1000000;\n"), std::string::npos);
    EXPECT_LT(text.find("[Port A]"), text.find("\n\n[Port B]\n"));
    EXPECT_NE(text.find("\nFG_DEBUGFILE='';\n"), std::string::npos);
    EXPECT_NE(text.find("\nFG_TRIGGER_FRAMESPERSECOND=8;\n"), std::string::npos);
    EXPECT_NE(text.find("\nFG_LUT_CUSTOM_FILE='';\n"), std::string::npos);
    EXPECT_NE(text.find("\nFG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD=2047;\n"), std::string::npos);
}

// A file saved, loaded and saved again is the same file, also after changes on both ports, and
// another applet object of the same kind takes it over unchanged.
TEST_P(ConfigFile, SaveLoadSaveGivesTheSameFile) {
    ASSERT_EQ(board().set(kFgWidth, 512, 1), 0);
    ASSERT_EQ(board().set(kFgHeight, 300, 0), 0);
    ASSERT_EQ(board().setDouble(kFgTriggerFramesPerSecond, 20.0, 0), 0);
    ASSERT_EQ(board().set(kFgCameraSimulatorPattern, 1, 1), 0);
    const std::string first = save(board(), "first.mcf");
    ASSERT_EQ(Fg_loadConfig(board().record(), path("first.mcf").c_str()), 0);
    EXPECT_EQ(save(board(), "second.mcf"), first);
    EXPECT_EQ(board().getInt(kFgWidth, 1), 512);
    EXPECT_EQ(board().getInt(kFgHeight, 0), 300);

    auto other = open(applet());
    ASSERT_NE(other->record(), nullptr);
    EXPECT_EQ(other->getInt(kFgWidth, 1), 1024);
    ASSERT_EQ(Fg_loadConfig(other->record(), path("first.mcf").c_str()), 0);
    EXPECT_EQ(other->getInt(kFgWidth, 1), 512);
    EXPECT_EQ(other->getInt(kFgCameraSimulatorPattern, 1), 1);
    EXPECT_EQ(save(*other, "third.mcf"), first);
}

TEST_P(ConfigFile, FileOfAnotherAppletIsRejected) {
    save(board(), "mine.mcf");
    const DualAreaApplet otherApplet = applet() == DualAreaApplet::kMosaic ? DualAreaApplet::kLuma
                                                                            : DualAreaApplet::kMosaic;
    if (!dual_area_values::libraryBuilt(otherApplet)) GTEST_SKIP();
    auto other = open(otherApplet);
    ASSERT_NE(other->record(), nullptr);
    ASSERT_EQ(other->set(kFgWidth, 256, 0), 0);
    EXPECT_EQ(Fg_loadConfig(other->record(), path("mine.mcf").c_str()), -5000);
    EXPECT_EQ(other->getInt(kFgWidth, 0), 256) << "nothing of the file applied";
}

// A key missing from both sections refuses the file before anything changes: neither port takes a
// value of it.
TEST_P(ConfigFile, MissingKeyRefusesTheWholeFile) {
    ASSERT_EQ(board().set(kFgWidth, 512, 0), 0);
    ASSERT_EQ(board().set(kFgWidth, 768, 1), 0);
    const std::string text = save(board(), "full.mcf");
    ASSERT_EQ(board().set(kFgWidth, 1024, 0), 0);
    ASSERT_EQ(board().set(kFgWidth, 1024, 1), 0);
    ASSERT_EQ(board().setDouble(kFgTriggerFramesPerSecond, 20.0, 0), 0);
    writeFile(path("cut.mcf"), withoutLine(text, "FG_TRIGGERIN_SRC="));
    EXPECT_EQ(Fg_loadConfig(board().record(), path("cut.mcf").c_str()), -5000);
    EXPECT_EQ(board().lastError(), -5000);
    EXPECT_EQ(board().getInt(kFgWidth, 0), 1024);
    EXPECT_EQ(board().getInt(kFgWidth, 1), 1024);
    EXPECT_EQ(board().getDouble(kFgTriggerFramesPerSecond, 0), 20.0);

    // Present only under port B: the search runs on to the end of the file, so port 0 finds it.
    std::string onlyInB = text;
    const auto b = onlyInB.find("[Port B]");
    const auto line = onlyInB.find("FG_TRIGGERIN_SRC=");
    ASSERT_LT(line, b);
    onlyInB.erase(line, onlyInB.find('\n', line) + 1 - line);
    writeFile(path("b-only.mcf"), onlyInB);
    EXPECT_EQ(Fg_loadConfig(board().record(), path("b-only.mcf").c_str()), 0);
    EXPECT_EQ(board().getInt(kFgWidth, 0), 512);
    EXPECT_EQ(board().getInt(kFgWidth, 1), 768);
}

// A value a setter refuses refuses the whole file, and the board is as it was before the load: the
// values of both ports, and the design, where the values the load had written are written back.
// Here port A is applied whole before port B's width is refused.
TEST_P(ConfigFile, RefusedValueLeavesTheBoardAsItWas) {
    ASSERT_EQ(board().set(kFgWidth, 512, 0), 0);
    ASSERT_EQ(board().set(kFgWidth, 512, 1), 0);
    const std::string text = save(board(), "good.mcf");
    orvo::sim::board::clearJournal();
    ASSERT_EQ(board().set(kFgWidth, 768, 0), 0);
    const auto widthOf768 = board().writesTo("Device1_Process0_Buffer_0_DRAM_A_0_XLength");
    ASSERT_FALSE(widthOf768.empty());
    ASSERT_EQ(board().set(kFgWidth, 1024, 1), 0);
    const std::string before = save(board(), "before.mcf");
    std::string bad = text;
    const auto width = bad.find("FG_WIDTH=512;", bad.find("[Port B]"));
    ASSERT_NE(width, std::string::npos);
    bad.replace(width, std::string("FG_WIDTH=512;").size(), "FG_WIDTH=99999;");
    writeFile(path("bad.mcf"), bad);
    orvo::sim::board::clearJournal();
    EXPECT_EQ(Fg_loadConfig(board().record(), path("bad.mcf").c_str()), -5000);
    EXPECT_EQ(board().getInt(kFgWidth, 0), 768);
    EXPECT_EQ(board().getInt(kFgWidth, 1), 1024);
    EXPECT_EQ(save(board(), "after.mcf"), before);
    // The design holds what the getters say: port A's width went in and was written back.
    const auto widths = board().writesTo("Device1_Process0_Buffer_0_DRAM_A_0_XLength");
    ASSERT_GE(widths.size(), 2u);
    EXPECT_EQ(widths.back().word, widthOf768.back().word);
    EXPECT_NE(widths.front().word, widthOf768.back().word) << "port A's width of the file was applied first";
}

// A trigger mode only port 1 offers, in port A's section: port 0's setter refuses it, and nothing
// of the file stays.
TEST_P(ConfigFile, ModeThePortLacksRefusesTheFile) {
    const std::string text = save(board(), "good.mcf");
    ASSERT_EQ(board().set(kFgWidth, 768, 1), 0);
    writeFile(path("bad.mcf"), replaced(text, "FG_AREATRIGGERMODE=1;", "FG_AREATRIGGERMODE=3;"));
    EXPECT_EQ(Fg_loadConfig(board().record(), path("bad.mcf").c_str()), -5000);
    EXPECT_EQ(board().getInt(kFgAreaTriggerMode, 0), 1);
    EXPECT_EQ(board().getInt(kFgWidth, 1), 768);
}

// The processing values and the custom file reach the design through the table type's setter:
// when it refuses, they too get back what they held before the load.
TEST_P(ConfigFile, RefusedTableTypeTakesItsCarriedValuesBack) {
    const std::string text = save(board(), "good.mcf");
    std::string bad = replaced(text, "FG_LUT_TYPE=3;", "FG_LUT_TYPE=0;");   // LUT_TYPE_CUSTOM
    bad = replaced(bad, "FG_LUT_CUSTOM_FILE='';", "FG_LUT_CUSTOM_FILE='" + path("no-such-table.txt") + "';");
    bad = replaced(bad, "FG_PROCESSING_GAIN=1;", "FG_PROCESSING_GAIN=2;");
    writeFile(path("bad.mcf"), bad);
    EXPECT_EQ(Fg_loadConfig(board().record(), path("bad.mcf").c_str()), -5000);
    EXPECT_EQ(board().getInt(110017, 0), 3);                       // FG_LUT_TYPE
    EXPECT_EQ(board().getText(300000, 0), "");                     // FG_LUT_CUSTOM_FILE
    EXPECT_EQ(board().getDouble(300002, 0), 1.0);                  // FG_PROCESSING_GAIN
    EXPECT_EQ(save(board(), "after.mcf"), text) << "port 1 as saved, port 0 as before";
}

// A key whose getter fails is written from its stored value; the file still loads.
TEST_P(ConfigFile, FailingDesignReadWritesTheStoredValue) {
    board().design()->failReadsOf("Device1_Process0_Debug_CameraInput_OperationMode", -2070);
    const std::string text = save(board(), "stored.mcf");
    EXPECT_EQ(sectionKeys(text, "[Port A]"), tableKeys());
    EXPECT_NE(text.find("[Port A]\nFG_TIMEOUT"), std::string::npos);
    EXPECT_NE(text.find("\nFG_DEBUGINENABLE=0;\n"), std::string::npos);
    board().design()->failReadsOf("Device1_Process0_Debug_CameraInput_OperationMode", 0);
    EXPECT_EQ(Fg_loadConfig(board().record(), path("stored.mcf").c_str()), 0);
}

// A status that only the save writes (the simulator's active and passive parts) is left out when it
// cannot be read: every other key is written and the file loads.
TEST_P(ConfigFile, UnreadableStatusIsLeftOutOfTheSave) {
    ASSERT_EQ(board().set(200328, 0, 0), 0);   // FG_CAMERASIMULATOR_SELECT_MODE = FG_PIXEL_FREQUENCY
    board().design()->failReadsOf("Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number", -2070);
    const std::string file = path("partial.mcf");
    ASSERT_EQ(Fg_saveConfig(board().record(), file.c_str()), 0);
    std::vector<std::string> expected = tableKeys();
    std::erase_if(expected, [](const std::string& key) {
        return key == "FG_CAMERASIMULATOR_ACTIVE" || key == "FG_CAMERASIMULATOR_PASSIVE";
    });
    EXPECT_EQ(sectionKeys(readFile(file), "[Port A]"), expected);
    EXPECT_EQ(sectionKeys(readFile(file), "[Port B]"), tableKeys());
    board().design()->failReadsOf("Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number", 0);
    EXPECT_EQ(Fg_loadConfig(board().record(), file.c_str()), 0);
}

// What a set takes, a save writes and a load gives back: a text the file could not carry (a ';'
// inside, a quote, or more than a line piece holds after the key) is refused by the set.
TEST_P(ConfigFile, TextsTheFileCannotCarryAreRefusedBySet) {
    // "FG_DEBUGFILE='" and the text fill one 255-character piece at most.
    const std::size_t longest = 255 - std::string("FG_DEBUGFILE='").size();
    for (const std::string& text : {std::string("debug;file"), std::string("it's"), std::string(longest + 1, 'd')}) {
        SCOPED_TRACE(text.size());
        EXPECT_EQ(board().setRaw(900000, text.c_str(), 1, 6), -6000);   // FG_DEBUGFILE of port 1
    }
    ASSERT_EQ(board().setRaw(900000, std::string(longest, 'd').c_str(), 1, 6), 0);
    EXPECT_EQ(Fg_saveConfig(board().record(), path("fits.mcf").c_str()), 0);
    auto other = open(applet());
    ASSERT_NE(other->record(), nullptr);
    EXPECT_EQ(Fg_loadConfig(other->record(), path("fits.mcf").c_str()), 0);
    EXPECT_EQ(other->getText(900000, 1), std::string(longest, 'd'));
}

// A value the file only stores (pass 1) is checked like one it applies: a value no setter would
// take refuses the file, and the parameter keeps what it had on both ports.
TEST_P(ConfigFile, StoredValuesAreCheckedLikeAppliedOnes) {
    struct Case {
        const char* key;
        const char* value;
        std::int32_t id;
    };
    const Case cases[] = {
        {"FG_PROCESSING_GAIN", "5000", 300002},
        {"FG_PROCESSING_GAMMA", "2000", 300003},
        {"FG_CAMERASIMULATOR_FRAMERATE", "-1", 200352},
    };
    const std::string good = save(board(), "good.mcf");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string file = path(std::string(c.key) + ".mcf");
        writeFile(file, replaced(good, keyLine(c.key, valueIn(good, c.key)), keyLine(c.key, c.value)));
        const double held = board().getDouble(c.id, 0);
        EXPECT_EQ(Fg_loadConfig(board().record(), file.c_str()), -5000);
        EXPECT_EQ(board().getDouble(c.id, 0), held);
        EXPECT_EQ(board().getDouble(c.id, 1), held);
    }
}

// What a file holds takes effect, the camera simulator's geometry in its speed modes included:
// a width saved in the frame-rate mode comes back as that width.
TEST_P(ConfigFile, SimulatorGeometryOfTheFileTakesEffect) {
    constexpr std::int32_t kSimulatorWidth = 30102;
    constexpr std::int32_t kSimulatorSelectMode = 200328;
    ASSERT_EQ(board().set(kSimulatorSelectMode, 2, 0), 0);   // FG_FRAMERATE
    ASSERT_EQ(board().set(kSimulatorWidth, 2000, 0), 0);
    const std::string first = save(board(), "first.mcf");
    auto other = open(applet());
    ASSERT_NE(other->record(), nullptr);
    ASSERT_EQ(Fg_loadConfig(other->record(), path("first.mcf").c_str()), 0);
    EXPECT_EQ(other->getInt(kSimulatorWidth, 0), 2000);
    EXPECT_EQ(save(*other, "second.mcf"), first);
}

// A design whose port has no debug entry: the debug file of that port can be neither read nor set.
// Its key is written from the stored value and skipped by the load, with one log line, instead of
// refusing every file of the applet.
TEST_P(ConfigFile, KeyOfAFeatureTheDesignLacksIsSkipped) {
    std::string description = readFile(std::string(ORVO_SOURCE_DIR) + "/applets/" +
                                       orvo::models::dual_area::appletName(applet()) + "/design.txt");
    std::string withoutDebug;
    for (const std::string& line : linesOf(description)) {
        if (line.find("Device1_Process1_Debug_") != std::string::npos) continue;
        withoutDebug += line + "\n";
    }
    auto design = orvo::sim::Design::create(orvo::sim::parseDescription(withoutDebug));
    auto bare = open(applet(), 0, design);
    ASSERT_NE(bare->record(), nullptr) << bare->openError();
    EXPECT_EQ(bare->setRaw(900000, "x.raw", 1, 6), -2031) << "port 1 has no debug file";
    ASSERT_EQ(bare->set(kFgWidth, 512, 1), 0);
    ASSERT_EQ(Fg_saveConfig(bare->record(), path("bare.mcf").c_str()), 0);
    ASSERT_EQ(bare->set(kFgWidth, 1024, 1), 0);
    const std::size_t lines = log_relay_line_count();
    const std::int32_t loaded = Fg_loadConfig(bare->record(), path("bare.mcf").c_str());
    std::string log;
    for (const std::string& line : dual_area_values::warningLinesSince(lines)) log += line + "\n";
    EXPECT_EQ(loaded, 0) << log;
    EXPECT_EQ(bare->getInt(kFgWidth, 1), 512);
    std::vector<std::string> skipped;
    for (const std::string& line : dual_area_values::warningLinesSince(lines)) {
        if (line.find("FG_DEBUGFILE") != std::string::npos) skipped.push_back(dual_area_values::messageOf(line));
    }
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(skipped.front(), "configuration key 'FG_DEBUGFILE' of port 1 is skipped: the design has no such feature");
}

INSTANTIATE_TEST_SUITE_P(Applets, ConfigFile, dual_area_values::kAllApplets, dual_area_values::appletTestName);

}  // namespace
}  // namespace dual_area_info
