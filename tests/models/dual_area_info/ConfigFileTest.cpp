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

// A key missing from both sections stops the load there: what came before it is applied, the
// rest and the whole of port 1 are not.
TEST_P(ConfigFile, MissingKeyStopsTheLoadAtThatKey) {
    ASSERT_EQ(board().set(kFgWidth, 512, 0), 0);
    ASSERT_EQ(board().set(kFgWidth, 768, 1), 0);
    const std::string text = save(board(), "full.mcf");
    ASSERT_EQ(board().set(kFgWidth, 1024, 0), 0);
    ASSERT_EQ(board().set(kFgWidth, 1024, 1), 0);
    ASSERT_EQ(board().setDouble(kFgTriggerFramesPerSecond, 20.0, 0), 0);
    writeFile(path("cut.mcf"), withoutLine(text, "FG_TRIGGERIN_SRC="));
    EXPECT_EQ(Fg_loadConfig(board().record(), path("cut.mcf").c_str()), -5000);
    EXPECT_EQ(board().lastError(), -5000);
    EXPECT_EQ(board().getInt(kFgWidth, 0), 512) << "pass 1 of port 0 stored the width";
    EXPECT_EQ(board().getInt(kFgWidth, 1), 1024) << "port 1 untouched";

    // Present only under port B: the search runs on to the end of the file, so port 0 finds it.
    std::string onlyInB = text;
    const auto b = onlyInB.find("[Port B]");
    const auto line = onlyInB.find("FG_TRIGGERIN_SRC=");
    ASSERT_LT(line, b);
    onlyInB.erase(line, onlyInB.find('\n', line) + 1 - line);
    writeFile(path("b-only.mcf"), onlyInB);
    EXPECT_EQ(Fg_loadConfig(board().record(), path("b-only.mcf").c_str()), 0);
    EXPECT_EQ(board().getInt(kFgWidth, 1), 768);
}

// A value a setter refuses does not stay behind as the stored value: the parameter keeps what it
// had before the load, everything else of the file is applied, and the load reports -5000.
TEST_P(ConfigFile, RefusedValueKeepsThePreviousValue) {
    ASSERT_EQ(board().set(kFgWidth, 512, 1), 0);
    const std::string text = save(board(), "good.mcf");
    orvo::sim::board::clearJournal();
    ASSERT_EQ(board().set(kFgWidth, 768, 0), 0);
    const auto widthOf768 = board().writesTo("Device1_Process0_Buffer_0_DRAM_A_0_XLength");
    ASSERT_FALSE(widthOf768.empty());
    ASSERT_EQ(board().set(kFgWidth, 1024, 1), 0);
    // Port A: a width beyond the sensor, and a trigger mode only port 1 has; port B as saved.
    std::string bad = replaced(text, "FG_WIDTH=1024;", "FG_WIDTH=99999;");
    bad = replaced(bad, "FG_AREATRIGGERMODE=1;", "FG_AREATRIGGERMODE=3;");
    writeFile(path("bad.mcf"), bad);
    orvo::sim::board::clearJournal();
    EXPECT_EQ(Fg_loadConfig(board().record(), path("bad.mcf").c_str()), -5000);
    EXPECT_EQ(board().getInt(kFgWidth, 0), 768);
    EXPECT_EQ(board().getInt(kFgAreaTriggerMode, 0), 1);
    EXPECT_EQ(board().getInt(kFgWidth, 1), 512) << "port 1 applied";
    // The design holds what the getter says: the last width written for port 0 is 768's.
    const auto widths = board().writesTo("Device1_Process0_Buffer_0_DRAM_A_0_XLength");
    ASSERT_FALSE(widths.empty());
    EXPECT_EQ(widths.back(), widthOf768.back());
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

// A read-only value has no stored value to fall back on: its line is missing, so the save is
// not reported as done, and every other key is still written.
TEST_P(ConfigFile, ReadOnlyValueThatCannotBeReadFailsTheSave) {
    ASSERT_EQ(board().set(200328, 0, 0), 0);   // FG_CAMERASIMULATOR_SELECT_MODE = FG_PIXEL_FREQUENCY
    board().design()->failReadsOf("Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number", -2070);
    const std::string file = path("partial.mcf");
    // Both counts come from the one design value that fails; a file without them could not be
    // loaded back, so none is written.
    EXPECT_EQ(Fg_saveConfig(board().record(), file.c_str()), -5001);
    EXPECT_FALSE(std::ifstream(file).good());
    board().design()->failReadsOf("Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number", 0);
    EXPECT_EQ(Fg_saveConfig(board().record(), file.c_str()), 0);
    EXPECT_EQ(sectionKeys(readFile(file), "[Port A]"), tableKeys());
    EXPECT_EQ(sectionKeys(readFile(file), "[Port B]"), tableKeys());
}

// A text the reader would give back cut (a ';' inside, or a line longer than its pieces) fails
// the save. A save that fails writes nothing: no partial file, and a file it was to replace stays whole.
TEST_P(ConfigFile, TextThatCannotBeReadBackFailsTheSave) {
    const std::string longText(240, 'd');
    const std::string earlier = path("earlier.mcf");
    ASSERT_EQ(Fg_saveConfig(board().record(), earlier.c_str()), 0);
    const std::string before = readFile(earlier);
    for (const std::string& text : {std::string("debug;file"), longText}) {
        SCOPED_TRACE(text.size());
        ASSERT_EQ(board().setRaw(900000, text.c_str(), 1, 6), 0);   // FG_DEBUGFILE of port 1
        const std::string file = path("text.mcf");
        EXPECT_EQ(Fg_saveConfig(board().record(), file.c_str()), -5001);
        EXPECT_FALSE(std::ifstream(file).good()) << "a failed save left a file";
        EXPECT_EQ(Fg_saveConfig(board().record(), earlier.c_str()), -5001);
        EXPECT_EQ(readFile(earlier), before);
    }
    ASSERT_EQ(board().setRaw(900000, std::string(200, 'd').c_str(), 1, 6), 0);
    EXPECT_EQ(Fg_saveConfig(board().record(), path("fits.mcf").c_str()), 0);
    EXPECT_EQ(Fg_loadConfig(board().record(), path("fits.mcf").c_str()), 0);
    EXPECT_EQ(board().getText(900000, 1), std::string(200, 'd'));
}

// A value the file only stores (pass 1) is checked like one it applies: a value no setter would
// take is refused, the parameter keeps what it had, and the load reports the refusal.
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
        // The rest of the file is still applied; the other port was not touched by the refusal.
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

INSTANTIATE_TEST_SUITE_P(Applets, ConfigFile, dual_area_values::kAllApplets, dual_area_values::appletTestName);

}  // namespace
}  // namespace dual_area_info
