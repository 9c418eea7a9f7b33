// The configuration files of every member (engine/ConfigEngine.h) through the exports of the built
// libraries: one section per port with every key of the member's configuration order, a file that
// saves, loads and saves again the same (also into another object), the refusal of another
// member's file, of a file that lacks a key a load reads and of a value a setter refuses, each
// leaving the board as it was; then what each group's files hold besides.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/models/support/Board.h"

namespace config_engine_test {

using members::Board;
using members::Group;
using members::MemberRef;

// The key names of the member's configuration order.
inline std::vector<std::string> configKeys(MemberRef m) {
    return members::withMember(m, [](const auto& member) {
        std::vector<std::string> keys;
        for (std::int32_t id : member.configOrder()) keys.emplace_back(member.find(id)->name);
        return keys;
    });
}
// The keys a load reads in neither pass (only the save writes them).
inline std::vector<std::string> keysNeverRead(MemberRef m) {
    return members::withMember(m, [](const auto& member) {
        std::vector<std::string> keys;
        for (std::int32_t id : member.configOrder()) {
            const auto* row = member.find(id);
            if (!row->mcf.pass1() && !row->mcf.pass2()) keys.emplace_back(row->name);
        }
        return keys;
    });
}

class ConfigEngine : public members::StartedEachMemberTest {
protected:
    std::string save(Board& b, const std::string& name) {
        const std::string file = path(name);
        EXPECT_EQ(Fg_saveConfig(b.record(), file.c_str()), 0) << name;
        return members::readFile(file);
    }
    static std::string sectionOf(std::uint32_t port) { return port == 0 ? "[Port A]" : "[Port B]"; }
    // The key names of one section, in file order.
    static std::vector<std::string> sectionKeys(const std::string& text, const std::string& section) {
        std::vector<std::string> keys;
        bool inside = false;
        for (const std::string& line : members::linesOf(text)) {
            if (line.rfind("[Port ", 0) == 0) {
                inside = line == section;
                continue;
            }
            if (inside && !line.empty()) keys.push_back(line.substr(0, line.find('=')));
        }
        return keys;
    }
    static std::string without(const std::string& text, const std::string& key) {
        return std::regex_replace(text, std::regex("\n" + key + "=[^\n]*"), "");
    }
    static std::string replaced(std::string text, const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    }
};

TEST_F(ConfigEngine, SectionsHoldEveryKeyInOrder) {
    using DA = orvo::models::dual_area::DualAreaApplet;
    using DL = orvo::models::dual_line::DualLineApplet;
    using SL = orvo::models::single_line::SingleLineApplet;
    const std::map<MemberRef, std::size_t> keyCounts = {
        {DA::kMosaic, 91}, {DA::kLuma, 88},       {DA::kTri, 88},         {DL::kLuma, 121},     {DL::kTri, 121},
        {DL::kMosaic, 119}, {SL::kMaxMosaicRgGb, 123}, {SL::kMaxMosaicRbGg, 123}, {SL::kMaxTri, 123}, {SL::kMidTri, 123},
        {SL::kMidLuma, 120}, {SL::kMaxLuma, 120}};
    forEachMember(members::allMemberList(), [&] {
        const std::string text = save(board(), "saved.mcf");
        const auto keys = configKeys(applet());
        if (const auto count = keyCounts.find(applet()); count != keyCounts.end()) {
            EXPECT_EQ(keys.size(), count->second);
        }
        for (std::uint32_t port : ports()) EXPECT_EQ(sectionKeys(text, sectionOf(port)), keys) << port;
        if (ports().size() > 1) {
            EXPECT_LT(text.find("\n[Port A]\n"), text.find("\n\n[Port B]\n"));
        } else {
            EXPECT_EQ(text.find("[Port B]"), std::string::npos);
        }
        // Section lines after an empty line; the value forms of the three kinds.
        EXPECT_NE(text.find("\n\n[Port A]\nFG_TIMEOUT=1000000;\n"), std::string::npos);
        EXPECT_NE(text.find("\nFG_DEBUGFILE='';\n"), std::string::npos);
        EXPECT_NE(text.find("\nFG_LUT_CUSTOM_FILE='';\n"), std::string::npos);
        switch (applet().group) {
        case Group::DualArea:
            EXPECT_NE(text.find("AktivePort=0;\n\n[Port A]\n"), std::string::npos);
            EXPECT_NE(text.find("\nFG_TRIGGER_FRAMESPERSECOND=8;\n"), std::string::npos);
            EXPECT_NE(text.find("\nFG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD=2047;\n"), std::string::npos);
            break;
        case Group::DualLine: {
            // Each port's own camera on its first CC line; the simulator runs from its line rate:
            // no active or passive count is known, and both are written as a defined 0.
            const std::string portB = text.substr(text.find("[Port B]"));
            EXPECT_NE(text.find("\nFG_CC1_SOURCE=2000;\n"), std::string::npos);
            EXPECT_NE(portB.find("\nFG_CC1_SOURCE=2010;\n"), std::string::npos);
            EXPECT_NE(text.find("\nFG_CAMERASIMULATOR_ACTIVE=0;\n"), std::string::npos);
            EXPECT_NE(text.find("\nFG_CAMERASIMULATOR_PASSIVE=0;\n"), std::string::npos);
            break;
        }
        case Group::SingleLine:
            // The legacy codes rebuilt from the CC lines.
            EXPECT_NE(text.find("\nFG_CCSEL0=0;\n"), std::string::npos);
            EXPECT_NE(text.find("\nFG_CCSEL1=5;\n"), std::string::npos);
            EXPECT_NE(text.find("\nFG_LINEPERIODE=200;\n"), std::string::npos);
            break;
        case Group::SingleArea:
            break;
        }
    });
}

// A file saved, loaded and saved again is the same file, also after changes on every port (and on
// what the ports share), and another object of the same member takes it over unchanged.
TEST_F(ConfigEngine, SaveLoadSaveGivesTheSameFile) {
    struct Change {
        std::int32_t id;
        double value;
        bool real;
        std::uint32_t port;   // 1: the last port
        std::int32_t readBack;   // the id read back on the other object (0: none)
    };
    const std::map<Group, std::vector<Change>> changes = {
        {Group::DualArea, {{100, 512, false, 1, 100}, {200, 300, false, 0, 200}, {90, 20.0, true, 0, 0},
                           {200326, 1, false, 1, 200326}}},
        {Group::DualLine, {{100, 512, false, 1, 100}, {300, 64, false, 0, 300}, {96, 300.0, true, 0, 96},
                           {14041, 1021, false, 1, 14041}, {200386, 1031, false, 1, 200386}, {200326, 1, false, 1, 0},
                           {200328, 0, false, 0, 0}}},
        {Group::SingleArea, {{100, 512, false, 0, 100}}},
        {Group::SingleLine, {{96, 150.0, true, 0, 96}, {8102, 2, false, 0, 0}, {200384, 1031, false, 0, 200384},
                             {200410, 0, false, 0, 200410}, {8104, 8, false, 0, 0}, {100, 512, false, 0, 100},
                             {200328, 0, false, 0, 0}}},
    };
    forEachMember(members::allMemberList(), [&] {
        Board& b = board();
        const std::uint32_t last = ports().back();
        const auto portOf = [&](const Change& c) { return c.port == 0 ? 0u : last; };
        for (const Change& c : changes.at(applet().group)) {
            ASSERT_EQ(c.real ? b.setDouble(c.id, c.value, portOf(c)) : b.set(c.id, static_cast<std::int32_t>(c.value), portOf(c)), 0)
                << c.id;
        }
        const std::string first = save(b, "first.mcf");
        ASSERT_EQ(Fg_loadConfig(b.record(), path("first.mcf").c_str()), 0);
        EXPECT_EQ(save(b, "second.mcf"), first);

        auto other = open(applet());
        ASSERT_NE(other->record(), nullptr);
        if (members::isDualGroup(applet())) {
            EXPECT_EQ(other->getInt(100, last), 1024) << "the other object starts with its own width";
        }
        ASSERT_EQ(Fg_loadConfig(other->record(), path("first.mcf").c_str()), 0);
        for (const Change& c : changes.at(applet().group)) {
            if (c.readBack == 0) continue;
            if (c.real) {
                EXPECT_EQ(other->getDouble(c.id, portOf(c)), c.value) << c.id;
            } else {
                EXPECT_EQ(other->getInt(c.id, portOf(c)), static_cast<std::int32_t>(c.value)) << c.id;
            }
        }
        if (applet().group == Group::DualLine) {
            EXPECT_EQ(other->getInt(200386, 0), 1031) << "a shared output, read on either port";
        }
        EXPECT_EQ(save(*other, "third.mcf"), first);
    });
}

// A file of another member of the group is refused as a whole: nothing of it is applied.
TEST_F(ConfigEngine, FileOfAnotherMemberIsRefused) {
    forEachMember(members::allMemberList(), [&] {
        save(board(), "mine.mcf");
        for (MemberRef otherMember : members::membersOf(applet().group)) {
            if (otherMember == applet() || !members::expectLibraryBuilt(otherMember)) continue;
            SCOPED_TRACE(appletName(otherMember));
            auto other = open(otherMember);
            ASSERT_NE(other->record(), nullptr);
            ASSERT_EQ(other->set(100, 256, 0), 0);
            EXPECT_EQ(Fg_loadConfig(other->record(), path("mine.mcf").c_str()), -5000);
            EXPECT_EQ(other->getInt(100, 0), 256) << "nothing of the file applied";
        }
    });
}

// A key a load reads, missing from every section, refuses the file before anything changes; a key
// only the save writes may be missing.
TEST_F(ConfigEngine, MissingKeyRefusesTheWholeFile) {
    const std::map<Group, std::vector<std::string>> keys = {
        {Group::DualArea, {"FG_TRIGGERIN_SRC"}},
        {Group::DualLine, {"FG_LINETRIGGERMODE", "FG_CCSEL3", "FG_CAMERASIMULATOR_HEIGHT"}},
        {Group::SingleArea, {"FG_TRIGGER_OUTPUT_EVENT_SELECT", "FG_AREATRIGGERMODE", "FG_WIDTH"}},
        {Group::SingleLine, {"FG_LINETRIGGERMODE", "FG_WIDTH"}},
    };
    forEachMember(members::allMemberList(), [&] {
        Board& b = board();
        const std::uint32_t last = ports().back();
        ASSERT_EQ(b.set(100, 512, 0), 0);
        ASSERT_EQ(b.set(100, 768, last), 0);
        const std::string text = save(b, "full.mcf");
        ASSERT_EQ(b.set(100, 1024, 0), 0);
        ASSERT_EQ(b.set(100, 1024, last), 0);
        for (const std::string& key : keys.at(applet().group)) {
            SCOPED_TRACE(key);
            ASSERT_NE(text.find("\n" + key + "="), std::string::npos);
            members::writeFile(path("cut.mcf"), without(text, key));
            EXPECT_EQ(Fg_loadConfig(b.record(), path("cut.mcf").c_str()), -5000);
            EXPECT_EQ(b.lastError(), -5000);
            EXPECT_EQ(b.getInt(100, 0), 1024);
            EXPECT_EQ(b.getInt(100, last), 1024);
        }
        std::string trimmed = text;
        for (const std::string& key : keysNeverRead(applet())) trimmed = without(trimmed, key);
        members::writeFile(path("trimmed.mcf"), trimmed);
        EXPECT_EQ(Fg_loadConfig(b.record(), path("trimmed.mcf").c_str()), 0);
        EXPECT_EQ(b.getInt(100, 0), last == 0 ? 768 : 512);
        EXPECT_EQ(b.getInt(100, last), 768);
    });
}

// A value a setter refuses refuses the whole file: every port keeps what it had before the load,
// and a save gives the file of before.
TEST_F(ConfigEngine, RefusedValueLeavesThePortsAsTheyWere) {
    forEachMember(members::allMemberList(), [&] {
        Board& b = board();
        const std::uint32_t last = ports().back();
        ASSERT_EQ(b.set(100, 512, last), 0);
        const std::string text = save(b, "good.mcf");
        ASSERT_EQ(b.set(100, 768, 0), 0);
        if (last != 0) {
            ASSERT_EQ(b.set(100, 1024, last), 0);
        }
        const std::string before = save(b, "before.mcf");
        const std::string from = last == 0 ? "FG_WIDTH=512;" : "FG_WIDTH=1024;";
        members::writeFile(path("bad.mcf"), replaced(text, from, "FG_WIDTH=7;"));   // below every minimum
        EXPECT_EQ(Fg_loadConfig(b.record(), path("bad.mcf").c_str()), -5000);
        EXPECT_EQ(b.getInt(100, 0), 768);
        if (last != 0) {
            EXPECT_EQ(b.getInt(100, last), 1024);
        }
        EXPECT_EQ(save(b, "after.mcf"), before);
    });
}

// Present only under port B: the search runs on to the end of the file, so port A finds it.
TEST_F(ConfigEngine, KeyOnlyUnderPortBServesPortA) {
    forEachMember(members::groupMemberList({Group::DualArea, Group::DualLine}), [&] {
        Board& b = board();
        ASSERT_EQ(b.set(100, 512, 0), 0);
        ASSERT_EQ(b.set(100, 768, 1), 0);
        std::string onlyInB = save(b, "full.mcf");
        ASSERT_EQ(b.set(100, 1024, 0), 0);
        const std::string key = applet().group == Group::DualArea ? "FG_TRIGGERIN_SRC=" : "FG_LINETRIGGERMODE=";
        const auto portB = onlyInB.find("[Port B]");
        const auto line = onlyInB.find(key);
        ASSERT_LT(line, portB);
        onlyInB.erase(line, onlyInB.find('\n', line) + 1 - line);
        members::writeFile(path("b-only.mcf"), onlyInB);
        EXPECT_EQ(Fg_loadConfig(b.record(), path("b-only.mcf").c_str()), 0);
        EXPECT_EQ(b.getInt(100, 0), 512);
        EXPECT_EQ(b.getInt(100, 1), 768);
    });
}

}  // namespace config_engine_test

// ---- What only the dual-area group's files carry ---------------------------------------------------

namespace config_engine_test_dual_area {

using members::MemberRef;
using ValuesBoard = members::Board;
using members::readFile;
using members::writeFile;
using members::linesOf;

constexpr std::int32_t kFgWidth = 100;
constexpr std::int32_t kFgAreaTriggerMode = 300200;

class DualAreaConfigFile : public members::StartedEachMemberTest {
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
    std::vector<std::string> tableKeys() const { return config_engine_test::configKeys(applet()); }
};

std::vector<MemberRef> membersOfDualAreaConfigFile() { return members::groupMemberList({members::Group::DualArea}); }

// A value a setter refuses refuses the whole file, and the board is as it was before the load: the
// values of both ports, and the design, where the values the load had written are written back.
// Here port A is applied whole before port B's width is refused.
TEST_F(DualAreaConfigFile, RefusedValueLeavesTheBoardAsItWas) {
    forEachMember(membersOfDualAreaConfigFile(), [&] {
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
    });
}

// A trigger mode only port 1 offers, in port A's section: port 0's setter refuses it, and nothing
// of the file stays.
TEST_F(DualAreaConfigFile, ModeThePortLacksRefusesTheFile) {
    forEachMember(membersOfDualAreaConfigFile(), [&] {
        const std::string text = save(board(), "good.mcf");
        ASSERT_EQ(board().set(kFgWidth, 768, 1), 0);
        writeFile(path("bad.mcf"), replaced(text, "FG_AREATRIGGERMODE=1;", "FG_AREATRIGGERMODE=3;"));
        EXPECT_EQ(Fg_loadConfig(board().record(), path("bad.mcf").c_str()), -5000);
        EXPECT_EQ(board().getInt(kFgAreaTriggerMode, 0), 1);
        EXPECT_EQ(board().getInt(kFgWidth, 1), 768);
    });
}

// The processing values and the custom file reach the design through the table type's setter:
// when it refuses, they too get back what they held before the load.
TEST_F(DualAreaConfigFile, RefusedTableTypeTakesItsCarriedValuesBack) {
    forEachMember(membersOfDualAreaConfigFile(), [&] {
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
    });
}

// A key whose getter fails: one the load reads is written from its stored value, one only the save
// writes (the debug switches, read from the design) is left out; the file still loads.
TEST_F(DualAreaConfigFile, FailingDesignReadWritesTheStoredValue) {
    forEachMember(membersOfDualAreaConfigFile(), [&] {
        ASSERT_EQ(board().setDouble(300204, 0.072, 0), 0);   // FG_TRIGGERIN_DEBOUNCE
        board().design()->failReadsOf("Device1_Process0_Debug_CameraInput_OperationMode", -2070);
        board().design()->failReadsOf("Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period", -2070);
        const std::string text = save(board(), "stored.mcf");
        std::vector<std::string> expected = tableKeys();
        std::erase(expected, "FG_DEBUGINENABLE");
        std::erase(expected, "FG_DEBUGOUTENABLE");
        EXPECT_EQ(sectionKeys(text, "[Port A]"), expected);
        EXPECT_NE(text.find("[Port A]\nFG_TIMEOUT"), std::string::npos);
        EXPECT_NE(text.find("\nFG_TRIGGERIN_DEBOUNCE=0.072;\n"), std::string::npos);
        board().design()->failReadsOf("Device1_Process0_Debug_CameraInput_OperationMode", 0);
        board().design()->failReadsOf("Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period", 0);
        EXPECT_EQ(Fg_loadConfig(board().record(), path("stored.mcf").c_str()), 0);
    });
}

// A status that only the save writes (the simulator's active and passive parts) is left out when it
// cannot be read: every other key is written and the file loads.
TEST_F(DualAreaConfigFile, UnreadableStatusIsLeftOutOfTheSave) {
    forEachMember(membersOfDualAreaConfigFile(), [&] {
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
    });
}

// What a set takes, a save writes and a load gives back: a text the file could not carry (a ';'
// inside, a quote, or more than a line piece holds after the key) is refused by the set.
TEST_F(DualAreaConfigFile, TextsTheFileCannotCarryAreRefusedBySet) {
    forEachMember(membersOfDualAreaConfigFile(), [&] {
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
    });
}

// A value the file only stores (pass 1) is checked like one it applies: a value no setter would
// take refuses the file, and the parameter keeps what it had on both ports.
TEST_F(DualAreaConfigFile, StoredValuesAreCheckedLikeAppliedOnes) {
    forEachMember(membersOfDualAreaConfigFile(), [&] {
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
    });
}

// What a file holds takes effect, the camera simulator's geometry in its speed modes included:
// a width saved in the frame-rate mode comes back as that width.
TEST_F(DualAreaConfigFile, SimulatorGeometryOfTheFileTakesEffect) {
    forEachMember(membersOfDualAreaConfigFile(), [&] {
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
    });
}

// A design whose port has no debug entry: the debug file of that port can be neither read nor set.
// Its key is written from the stored value and skipped by the load, with one log line, instead of
// refusing every file of the applet.
TEST_F(DualAreaConfigFile, KeyOfAFeatureTheDesignLacksIsSkipped) {
    forEachMember(membersOfDualAreaConfigFile(), [&] {
        std::string description = readFile(std::string(ORVO_SOURCE_DIR) + "/applets/" +
                                           appletName(applet()) + "/design.txt");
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
        for (const std::string& line : members::warningLinesSince(lines)) log += line + "\n";
        EXPECT_EQ(loaded, 0) << log;
        EXPECT_EQ(bare->getInt(kFgWidth, 1), 512);
        std::vector<std::string> skipped;
        for (const std::string& line : members::warningLinesSince(lines)) {
            if (line.find("FG_DEBUGFILE") != std::string::npos) skipped.push_back(members::messageOf(line));
        }
        ASSERT_EQ(skipped.size(), 1u);
        EXPECT_EQ(skipped.front(), "configuration key 'FG_DEBUGFILE' of port 1 is skipped: the design has no such feature");
    });
}

}  // namespace config_engine_test_dual_area

// ---- The single-area group: values stored in the first pass, gaps saved for the select mode -------

namespace config_engine_test_single_area {

using members::Board;
using members::Write;

class SingleAreaConfigFile : public members::StartedEachMemberTest {
protected:
    std::string saved() {
        const std::string file = path("saved.mcf");
        EXPECT_EQ(Fg_saveConfig(board().record(), file.c_str()), 0);
        return members::readFile(file);
    }
    // Loads `text` as a file; the load's result.
    std::int32_t load(const std::string& text) {
        const std::string file = path("load.mcf");
        members::writeFile(file, text);
        return Fg_loadConfig(board().record(), file.c_str());
    }
    static std::string with(const std::string& text, const std::string& key, const std::string& value) {
        return std::regex_replace(text, std::regex("\n" + key + "=[^\n]*"), "\n" + key + "=" + value + ";");
    }
};

// A value the applet refuses is refused from a file too: the load reports it and the value the
// applet held stays, in the shadow and in the design.
TEST_F(SingleAreaConfigFile, ARefusedValueFailsTheLoadAndChangesNothing) {
    forEachMember(members::groupMemberList({members::Group::SingleArea}), [&] {
        Board& b = board();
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
    });
}

TEST_F(SingleAreaConfigFile, GapsSavedForTheSelectMode) {
    forEachMember(members::groupMemberList({members::Group::SingleArea}), [&] {
        Board& b = board();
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
    });
}

}  // namespace config_engine_test_single_area

// ---- The single-line group: legacy outputs and the sampling rate ---------------------------------

namespace config_engine_test_single_line {

using members::Board;
using members::MemberRef;
using members::Write;
using orvo::models::single_line::SingleLineApplet;

class SingleLineConfigFile : public members::EachMemberTest {
protected:
    std::string save(Board& b, const std::string& name) {
        EXPECT_EQ(Fg_saveConfig(b.record(), path(name).c_str()), 0) << name;
        return members::readFile(path(name));
    }
};

// Outputs 3 and 7 routing signals have no bit form: the file says -1, and loading it keeps the
// signals (a 0 would have switched both outputs to GND).
TEST_F(SingleLineConfigFile, RoutedLegacyOutputsSurviveASaveAndLoad) {
    forEachMember(members::groupMemberList({members::Group::SingleLine}), [&] {
        Board b(applet(), 0);
        ASSERT_NE(b.record(), nullptr);
        ASSERT_EQ(b.set(200387, 2000, 0), 0);   // GPO 3: the camera's exsync
        ASSERT_EQ(b.set(200391, 1031, 0), 0);   // GPO 7: GPI 3
        const std::string text = save(b, "routed.mcf");
        EXPECT_NE(text.find("\nFG_DIGIO_OUTPUT=-1;\n"), std::string::npos);
        Board other(applet(), 0);
        ASSERT_NE(other.record(), nullptr);
        ASSERT_EQ(Fg_loadConfig(other.record(), path("routed.mcf").c_str()), 0);
        EXPECT_EQ(other.getInt(200387, 0), 2000);
        EXPECT_EQ(other.getInt(200391, 0), 1031);
        EXPECT_EQ(other.getInt(14020, 0), -1);
        EXPECT_EQ(save(other, "again.mcf"), text);
    });
}

// A file that asks for single sampling: the first pass stores the rate, and the image trigger's
// gate of the second pass counts line pairs (offset and height halved).
TEST_F(SingleLineConfigFile, LoadedSingleSamplingHalvesTheGate) {
    namespace sl = orvo::models::single_line;
    const auto bayer = [](MemberRef m) {
        return m.group == members::Group::SingleLine && sl::bayer(sl::profileOf(m.as<SingleLineApplet>()).colour);
    };
    forEachMember(members::memberListWhere(bayer), [&] {
                Board& b = board();
        ASSERT_EQ(b.set(200, 1000, 0), 0);
        ASSERT_EQ(b.set(400, 10, 0), 0);
        std::string text = save(b, "double.mcf");
        const std::string from = "\nFG_SAMPLING_RATE=2;";
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, from.size(), "\nFG_SAMPLING_RATE=1;");
        members::writeFile(path("single.mcf"), text);
        b.clearJournal();
        ASSERT_EQ(Fg_loadConfig(b.record(), path("single.mcf").c_str()), 0);
        EXPECT_EQ(b.getInt(200365, 0), 1);
        const std::string trigger = "Device1_Process0_Trigger_Trigger_";
        const std::vector<Write> gate = b.writesTo("Trigger_Trigger_Y");
        ASSERT_GE(gate.size(), 3u);
        const std::vector<Write> last(gate.end() - 3, gate.end());
        EXPECT_EQ(last, (std::vector<Write>{{trigger + "YOffset", 0, 2, 0},
                                            {trigger + "YLength", 0, 2, 500},
                                            {trigger + "YOffset", 0, 2, 5}}));
    });
}

}  // namespace config_engine_test_single_line
