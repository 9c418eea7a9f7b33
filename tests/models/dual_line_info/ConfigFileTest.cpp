// .mcf configuration files of the dual-line applets through the exports: the key tables per
// member, the port sections as saved, save -> load -> save, a missing key, another applet's file,
// a refused value, and the values a save writes for the computed simulator counts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/models/dual_line_info/LineInfoBoard.h"

namespace dual_line_info {
namespace {

using orvo::models::dual_line::ConfigKeyRow;
using orvo::models::dual_line::configKeyRows;

constexpr std::int32_t kWidth = 100, kXOffset = 300, kLinePeriod = 96, kCc1Source = 14041;
constexpr std::int32_t kGpo2Source = 200386, kSimPattern = 200326, kSimSelectMode = 200328;

// ---- The key tables ----------------------------------------------------------------------------------

struct KeyCounts {
    DualLineApplet applet;
    std::size_t saved, stored, applied, savedOnly, storedOnly;
};

TEST(LineConfigKeys, SavedStoredAndAppliedPerMember) {
    const KeyCounts cases[] = {
        // The debug source and the two debug enables are read in both passes as well.
        {DualLineApplet::kLuma, 121, 109, 97, 12, 12},
        {DualLineApplet::kTri, 121, 109, 97, 12, 12},
        {DualLineApplet::kMosaic, 119, 107, 95, 12, 12},
    };
    for (const KeyCounts& c : cases) {
        SCOPED_TRACE(appletName(c.applet));
        const auto keys = configKeyRows(c.applet);
        const auto count = [&](auto predicate) {
            return static_cast<std::size_t>(std::count_if(keys.begin(), keys.end(), predicate));
        };
        EXPECT_EQ(keys.size(), c.saved);
        EXPECT_EQ(count([](const ConfigKeyRow& k) { return k.readInPass1(); }), c.stored);
        EXPECT_EQ(count([](const ConfigKeyRow& k) { return k.readInPass2(); }), c.applied);
        EXPECT_EQ(count([](const ConfigKeyRow& k) { return !k.readInPass1() && !k.readInPass2(); }), c.savedOnly);
        EXPECT_EQ(count([](const ConfigKeyRow& k) { return k.readInPass1() && !k.readInPass2(); }), c.storedOnly);
        // Every key once, every applied key also stored; the keys only stored are applied by another.
        std::vector<std::int32_t> ids;
        for (const ConfigKeyRow& k : keys) {
            ids.push_back(k.fgId);
            if (k.readInPass2()) {
                EXPECT_TRUE(k.readInPass1()) << k.key();
            }
        }
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    }
}

// ---- Files ---------------------------------------------------------------------------------------------

class LineConfigFile : public StartedLineTest {
protected:
    std::string save(LineInfoBoard& b, const std::string& name) {
        const std::string file = path(name);
        EXPECT_EQ(Fg_saveConfig(b.record(), file.c_str()), 0) << name;
        return readFile(file);
    }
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
    std::vector<std::string> tableKeys() const {
        std::vector<std::string> keys;
        for (const ConfigKeyRow& key : configKeyRows(applet())) keys.emplace_back(key.key());
        return keys;
    }
};

TEST_P(LineConfigFile, PortASectionThenPortBEachWithEveryKeyInOrder) {
    const std::string text = save(board(), "saved.mcf");
    EXPECT_EQ(sectionKeys(text, "[Port A]"), tableKeys());
    EXPECT_EQ(sectionKeys(text, "[Port B]"), tableKeys());
    EXPECT_LT(text.find("\n[Port A]\n"), text.find("\n[Port B]\n"));
    EXPECT_NE(text.find("[Port A]\nFG_TIMEOUT=1000000;\n"), std::string::npos);
    EXPECT_NE(text.find("\nFG_DEBUGFILE='';\n"), std::string::npos);
    // Each port's own camera on its first CC line.
    const std::string portB = text.substr(text.find("[Port B]"));
    EXPECT_NE(text.find("\nFG_CC1_SOURCE=2000;\n"), std::string::npos);
    EXPECT_NE(portB.find("\nFG_CC1_SOURCE=2010;\n"), std::string::npos);
    // The simulator runs from its line rate: no active or passive count is known, and both are
    // written as a defined 0.
    EXPECT_NE(text.find("\nFG_CAMERASIMULATOR_ACTIVE=0;\n"), std::string::npos);
    EXPECT_NE(text.find("\nFG_CAMERASIMULATOR_PASSIVE=0;\n"), std::string::npos);
}

// A file saved, loaded and saved again is the same file, also after changes on both ports and on
// the shared outputs, and another applet object of the same kind takes it over unchanged.
TEST_P(LineConfigFile, SaveLoadSaveGivesTheSameFile) {
    ASSERT_EQ(board().set(kWidth, 512, 1), 0);
    ASSERT_EQ(board().set(kXOffset, 64, 0), 0);
    ASSERT_EQ(board().setDouble(kLinePeriod, 300.0, 0), 0);
    ASSERT_EQ(board().set(kCc1Source, 1021, 1), 0);
    ASSERT_EQ(board().set(kGpo2Source, 1031, 1), 0);
    ASSERT_EQ(board().set(kSimPattern, 1, 1), 0);
    ASSERT_EQ(board().set(kSimSelectMode, 0, 0), 0);   // by pixel frequency: the counts are known
    const std::string first = save(board(), "first.mcf");
    ASSERT_EQ(Fg_loadConfig(board().record(), path("first.mcf").c_str()), 0);
    EXPECT_EQ(save(board(), "second.mcf"), first);

    auto other = open(applet());
    ASSERT_NE(other->record(), nullptr);
    EXPECT_EQ(other->getInt(kWidth, 1), 1024);
    ASSERT_EQ(Fg_loadConfig(other->record(), path("first.mcf").c_str()), 0);
    EXPECT_EQ(other->getInt(kWidth, 1), 512);
    EXPECT_EQ(other->getInt(kXOffset, 0), 64);
    EXPECT_EQ(other->getDouble(kLinePeriod, 0), 300.0);
    EXPECT_EQ(other->getInt(kCc1Source, 1), 1021);
    EXPECT_EQ(other->getInt(kGpo2Source, 0), 1031) << "a shared output, read on either port";
    EXPECT_EQ(save(*other, "third.mcf"), first);
}

// A key missing from both sections fails the load with -5000.
TEST_P(LineConfigFile, MissingKeyFailsTheLoad) {
    const std::string text = save(board(), "full.mcf");
    for (const char* key : {"FG_LINETRIGGERMODE=", "FG_CCSEL3=", "FG_CAMERASIMULATOR_HEIGHT="}) {
        SCOPED_TRACE(key);
        writeFile(path("cut.mcf"), withoutLine(text, key));
        EXPECT_EQ(Fg_loadConfig(board().record(), path("cut.mcf").c_str()), -5000);
        EXPECT_EQ(board().lastError(), -5000);
    }
}

// A file of another member is refused as a whole: nothing of it is applied.
TEST_P(LineConfigFile, FileOfAnotherMemberIsRefused) {
    save(board(), "mine.mcf");
    for (DualLineApplet otherApplet : {DualLineApplet::kLuma, DualLineApplet::kTri, DualLineApplet::kMosaic}) {
        if (otherApplet == applet() || !libraryBuilt(otherApplet)) continue;
        SCOPED_TRACE(appletName(otherApplet));
        auto other = open(otherApplet);
        ASSERT_NE(other->record(), nullptr);
        ASSERT_EQ(other->set(kWidth, 256, 0), 0);
        EXPECT_EQ(Fg_loadConfig(other->record(), path("mine.mcf").c_str()), -5000);
        EXPECT_EQ(other->getInt(kWidth, 0), 256) << "nothing of the file applied";
    }
}

// A value a setter refuses refuses the whole file: both ports keep what they had before the load,
// and the load reports -5000.
TEST_P(LineConfigFile, RefusedValueLeavesBothPortsAsTheyWere) {
    ASSERT_EQ(board().set(kWidth, 512, 1), 0);
    const std::string text = save(board(), "good.mcf");
    ASSERT_EQ(board().set(kWidth, 768, 0), 0);
    ASSERT_EQ(board().set(kWidth, 1024, 1), 0);
    const std::string before = save(board(), "before.mcf");
    writeFile(path("bad.mcf"), replaced(text, "FG_WIDTH=1024;", "FG_WIDTH=7;"));   // below every minimum
    EXPECT_EQ(Fg_loadConfig(board().record(), path("bad.mcf").c_str()), -5000);
    EXPECT_EQ(board().getInt(kWidth, 0), 768);
    EXPECT_EQ(board().getInt(kWidth, 1), 1024);
    EXPECT_EQ(save(board(), "after.mcf"), before);
}

INSTANTIATE_TEST_SUITE_P(Applets, LineConfigFile, kAllLineApplets, lineAppletTestName);

}  // namespace
}  // namespace dual_line_info
