// The debug interface (forms/DebugForm.h) through the exports of the built libraries, on every
// member: selecting a debug entry of the port's own table, the design parameters under the entry's
// path, the two enables sharing one operation mode, the monitor values of an InjectMonitor entry,
// the -2031 of an entry the design lacks, the limit and access of the output side, and the
// configuration save through the SDK.
//
// The debug entries come from the design's metadata at start-up; most of these tests put them into
// the started object's table themselves (and announce them in the design), so each test names
// exactly the entries it needs. How an enable combines with the other one is the member's constant
// (debugEnablesFromStore): the stored value of the other enable, or what the design holds.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/platform/Platform.h"
#include "framework/sdk/SdkFunctionTable.h"
#include "sim/design/DesignImage.h"
#include "tests/models/support/Board.h"

namespace debug_form_test {

namespace board = orvo::sim::board;
using members::Board;
using members::MemberRef;
using members::Write;

constexpr std::int32_t kDebugFile = 900000;
constexpr std::int32_t kDebugSource = 900001;
constexpr std::int32_t kDebugInEnable = 900002;
constexpr std::int32_t kDebugInsert = 900003;
constexpr std::int32_t kDebugOutEnable = 900004;
constexpr std::int32_t kDebugSourceName = 900006;
constexpr std::int32_t kDebugOutXPos = 900007;
constexpr std::int32_t kDebugOutYPos = 900008;
constexpr std::int32_t kDebugOutPixel = 900009;
constexpr std::int32_t kDebugWritePixel = 900010;
constexpr std::int32_t kDebugWriteFlag = 900011;
constexpr std::int32_t kDebugReady = 900012;
constexpr std::int32_t kDebugSaveConfig = 900013;

constexpr std::uint64_t kPixelMaximum = (std::uint64_t{1} << 57) - 1;

std::string entryName(std::uint32_t port, const std::string& path, const std::string& suffix) {
    return "Device1_Process" + std::to_string(port) + "_" + path + suffix;
}

class DebugForm : public members::EachMemberTest {
protected:
    // No entries on any port, in the design and in the object, whatever the design started with:
    // each test announces its own.
    void withoutEntries() {
        for (std::uint32_t port : ports()) {
            board().design()->addText("Device1_Process" + std::to_string(port) + "_Debug_Entries", "0");
            table(port) = {};
        }
    }
    orvo::models::DebugEntryTable& table(std::uint32_t port) {
        return members::withObject(board(), [port](auto& object) -> orvo::models::DebugEntryTable& {
            return object.portValues(static_cast<std::int32_t>(port)).debugEntries;
        });
    }

    // Announces an entry in the design (its parameters, the entry count) and in the port's table.
    void addEntry(std::uint32_t port, std::int32_t type, const char* name, const char* path,
                  std::uint32_t operationMode) {
        orvo::sim::Design& d = *board().design();
        const auto n = [&](const char* suffix) { return entryName(port, path, suffix); };
        d.addUInt32(n("_OperationMode"), operationMode);
        d.addUInt32(n("_Insert"), 0);
        d.addUInt64(n("_Inject_WritePixel"), 0);
        d.addUInt32(n("_Inject_WriteFlag"), 0);
        d.addText(n("_DebugFile"), std::string(path) + ".dbg");
        d.addUInt32(n("_Inject_ReadyForInjection"), 1, true);
        if (type == orvo::models::kDebugEntryInjectMonitor) {
            d.addUInt32(n("_XPosition"), 17, true);
            d.addUInt32(n("_YPosition"), 23, true);
            d.addUInt32(n("_PixelValue"), 4095, true);
        }
        orvo::models::DebugEntryTable& t = table(port);
        orvo::models::DebugEntry& e = t.entries[static_cast<std::size_t>(t.count++)];
        e.type = type;
        std::strncpy(e.name, name, sizeof e.name - 1);
        std::strncpy(e.path, path, sizeof e.path - 1);
        d.addText("Device1_Process" + std::to_string(port) + "_Debug_Entries", std::to_string(t.count));
    }

    std::uint32_t getU32(std::int32_t id, std::uint32_t port) {
        std::uint32_t value = 0xDEADBEEF;
        EXPECT_EQ(board().get(id, &value, port, 2), 0) << id;
        return value;
    }
    std::uint32_t lastPort() const { return ports().back(); }

    // The design reads since the last clear.
    static std::vector<std::string> readNames() {
        std::vector<std::string> names;
        for (const auto& e : board::journal(board::EntryKind::Read)) names.push_back(e.nameText());
        return names;
    }
};

std::vector<MemberRef> debugMembers() {
    return members::memberListWhere([](MemberRef m) { return members::hasRow(m, kDebugSource); });
}

TEST_F(DebugForm, WithoutEntriesOnlyTheValuesThatNeedNoDesignAnswer) {
    forEachMember(debugMembers(), [&] {
        withoutEntries();
        Board& b = board();
        EXPECT_EQ(b.set(kDebugSource, 0, 0), -6000);
        // Everything that reaches the entry's design parameters fails.
        EXPECT_EQ(b.set(kDebugInEnable, 1, 0), -2031);
        EXPECT_EQ(b.set(kDebugInsert, 1, 0), -2031);
        EXPECT_EQ(b.setUInt64(kDebugWritePixel, 5, 0), -2031);
        EXPECT_EQ(b.set(kDebugWriteFlag, 1, 0), -2031);
        EXPECT_EQ(b.setRaw(kDebugFile, "x.dbg", 0, 6), -2031);
        std::uint32_t value = 0;
        EXPECT_EQ(b.get(kDebugInEnable, &value, 0, 2), -2031);
        EXPECT_EQ(b.get(kDebugReady, &value, 0, 2), -2031);
        char text[256] = "unchanged";
        EXPECT_EQ(b.get(kDebugFile, text, 0, 6), -2031);
        // The output side of an Inject entry needs no design: the empty entry is one.
        EXPECT_EQ(b.set(kDebugOutEnable, 1, 0), 0);
        for (std::int32_t id : {kDebugOutEnable, kDebugOutXPos, kDebugOutYPos, kDebugOutPixel}) {
            EXPECT_EQ(getU32(id, 0), 0u) << id;
        }
        EXPECT_EQ(b.getText(kDebugSourceName, 0), "");
        // A failed set leaves the values as they were.
        EXPECT_EQ(b.getInt(kDebugSource, 0), 0);
        EXPECT_EQ(b.getInt(kDebugWriteFlag, 0), 0);
    });
}

TEST_F(DebugForm, SourceSelectsAnEntryOfThePortsOwnTable) {
    forEachMember(debugMembers(), [&] {
        withoutEntries();
        Board& b = board();
        const std::uint32_t last = lastPort();
        addEntry(0, orvo::models::kDebugEntryInjectMonitor, "Monitor", "Dbg_Mon", 0);
        addEntry(0, orvo::models::kDebugEntryInject, "Injector", "Dbg_Inj", 0);
        EXPECT_EQ(b.set(kDebugSource, 2, 0), -6000);
        EXPECT_EQ(b.set(kDebugSource, -1, 0), -6000);
        b.clearJournal();
        ASSERT_EQ(b.set(kDebugSource, 1, 0), 0);
        EXPECT_TRUE(b.writes().empty()) << "selecting writes nothing";
        EXPECT_EQ(b.getInt(kDebugSource, 0), 1);
        EXPECT_EQ(b.getText(kDebugSourceName, 0), "Injector");
        if (last == 0) return;

        // The other port announces its own entries.
        EXPECT_EQ(b.set(kDebugSource, 0, last), -6000) << "no entry announced on this port yet";
        addEntry(last, orvo::models::kDebugEntryInject, "Second", "Dbg_Two", 0);
        EXPECT_EQ(b.set(kDebugSource, 1, last), -6000);
        ASSERT_EQ(b.set(kDebugSource, 0, last), 0);
        EXPECT_EQ(b.getText(kDebugSourceName, last), "Second");
        b.clearJournal();
        ASSERT_EQ(b.set(kDebugInEnable, 1, last), 0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{{entryName(last, "Dbg_Two", "_OperationMode"), last, 2, 1}}));
    });
}

// The number of entries is the design's count: a count that is no number announces none, whatever
// the table holds.
TEST_F(DebugForm, EntryCountThatIsNoDigitAnnouncesNone) {
    forEachMember(debugMembers(), [&] {
        withoutEntries();
        Board& b = board();
        const std::uint32_t port = lastPort();
        addEntry(port, orvo::models::kDebugEntryInject, "Input", "Dbg_In", 0);
        addEntry(port, orvo::models::kDebugEntryInjectMonitor, "Monitor", "Dbg_Mon", 0);
        ASSERT_EQ(b.set(kDebugSource, 1, port), 0);
        b.design()->addText("Device1_Process" + std::to_string(port) + "_Debug_Entries", "x");
        EXPECT_EQ(b.set(kDebugSource, 0, port), -6000);
    });
}

// A monitoring entry switches both directions in its one operation mode: bit 0 the input, bit 1
// the output; its monitor values are the design's.
TEST_F(DebugForm, EnablesShareTheOperationModeOfAMonitorEntry) {
    forEachMember(debugMembers(), [&] {
        withoutEntries();
        Board& b = board();
        const std::uint32_t port = lastPort();
        addEntry(port, orvo::models::kDebugEntryInject, "Input", "Dbg_In", 0);
        addEntry(port, orvo::models::kDebugEntryInjectMonitor, "Monitor", "Dbg_Mon", 0);
        const std::string mode = entryName(port, "Dbg_Mon", "_OperationMode");
        ASSERT_EQ(b.set(kDebugSource, 1, port), 0);
        b.clearJournal();
        ASSERT_EQ(b.set(kDebugInEnable, 1, port), 0);
        ASSERT_EQ(b.set(kDebugOutEnable, 1, port), 0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{{mode, port, 2, 1}, {mode, port, 2, 3}}));
        EXPECT_EQ(getU32(kDebugInEnable, port), 1u);
        EXPECT_EQ(getU32(kDebugOutEnable, port), 1u);
        EXPECT_EQ(getU32(kDebugOutXPos, port), 17u);
        EXPECT_EQ(getU32(kDebugOutYPos, port), 23u);
        EXPECT_EQ(getU32(kDebugOutPixel, port), 4095u);
        EXPECT_EQ(getU32(kDebugReady, port), 1u);
        b.clearJournal();
        ASSERT_EQ(b.set(kDebugInEnable, 0, port), 0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{{mode, port, 2, 2}}));
        EXPECT_EQ(b.set(kDebugInEnable, 2, port), -6000);
        EXPECT_EQ(b.set(kDebugOutEnable, -1, port), -6000);
    });
}

// Where an enable combines with what the design holds, a design that starts with the output on
// keeps it when the input is switched.
TEST_F(DebugForm, EnableOfAMonitorEntryKeepsWhatTheDesignHolds) {
    forEachMember(members::memberListWhere([](MemberRef m) {
                      return members::hasRow(m, kDebugSource) && !members::constantsOf(m).routing.debugEnablesFromStore;
                  }),
                  [&] {
                      withoutEntries();
                      Board& b = board();
                      addEntry(0, orvo::models::kDebugEntryInjectMonitor, "Monitor", "Dbg_Mon", 2);
                      const std::string mode = entryName(0, "Dbg_Mon", "_OperationMode");
                      ASSERT_EQ(b.set(kDebugSource, 0, 0), 0);
                      b.clearJournal();
                      ASSERT_EQ(b.set(kDebugInEnable, 1, 0), 0);
                      ASSERT_EQ(b.set(kDebugOutEnable, 0, 0), 0);
                      EXPECT_EQ(b.writes(), (std::vector<Write>{{mode, 0, 2, 3}, {mode, 0, 2, 1}}));
                      EXPECT_EQ(getU32(kDebugInEnable, 0), 1u);
                      EXPECT_EQ(getU32(kDebugOutEnable, 0), 0u);
                  });
}

// An Inject entry has no output side: its output enable switches nothing and reads 0, its monitor
// values read 0 without asking the design. The input enable writes bit 0 with the other enable as
// the member combines them: the stored output bit, or nothing of what the design holds.
TEST_F(DebugForm, InjectEntryHasNoOutputSide) {
    forEachMember(debugMembers(), [&] {
        withoutEntries();
        Board& b = board();
        addEntry(0, orvo::models::kDebugEntryInjectMonitor, "Monitor", "Dbg_Mon", 0);
        addEntry(0, orvo::models::kDebugEntryInject, "Injector", "Dbg_Inj", 2);
        ASSERT_EQ(b.set(kDebugSource, 1, 0), 0);
        b.clearJournal();
        ASSERT_EQ(b.set(kDebugOutEnable, 1, 0), 0) << "stored, nothing to switch";
        EXPECT_TRUE(b.writes().empty());
        ASSERT_EQ(b.set(kDebugInEnable, 1, 0), 0);
        const std::uint64_t written = constants().routing.debugEnablesFromStore ? 3 : 1;
        EXPECT_EQ(b.writes(), (std::vector<Write>{{entryName(0, "Dbg_Inj", "_OperationMode"), 0, 2, written}}));
        b.clearJournal();
        for (std::int32_t id : {kDebugOutEnable, kDebugOutXPos, kDebugOutYPos, kDebugOutPixel}) {
            EXPECT_EQ(getU32(id, 0), 0u) << id;
        }
        EXPECT_TRUE(readNames().empty()) << "an Inject entry reads nothing for its output side";
        EXPECT_EQ(getU32(kDebugReady, 0), 1u);

        ASSERT_EQ(b.set(kDebugSource, 0, 0), 0);
        EXPECT_EQ(getU32(kDebugOutXPos, 0), 17u);
        EXPECT_EQ(getU32(kDebugOutYPos, 0), 23u);
        EXPECT_EQ(getU32(kDebugOutPixel, 0), 4095u);
    });
}

TEST_F(DebugForm, InjectionValuesAreCheckedAndWritten) {
    forEachMember(debugMembers(), [&] {
        withoutEntries();
        Board& b = board();
        const std::uint32_t port = lastPort();
        addEntry(port, orvo::models::kDebugEntryInjectMonitor, "Monitor", "Dbg_Mon", 0);
        b.clearJournal();
        EXPECT_EQ(b.setUInt64(kDebugWritePixel, kPixelMaximum + 1, port), -6000);
        EXPECT_EQ(b.set(kDebugWriteFlag, 2, port), -6000);
        EXPECT_EQ(b.set(kDebugInsert, 0, port), -6000);
        EXPECT_TRUE(b.writes().empty());
        ASSERT_EQ(b.setUInt64(kDebugWritePixel, kPixelMaximum, port), 0);
        ASSERT_EQ(b.set(kDebugWriteFlag, 1, port), 0);
        ASSERT_EQ(b.set(kDebugInsert, 1, port), 0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{{entryName(port, "Dbg_Mon", "_Inject_WritePixel"), port, 4, kPixelMaximum},
                                                  {entryName(port, "Dbg_Mon", "_Inject_WriteFlag"), port, 2, 1},
                                                  {entryName(port, "Dbg_Mon", "_Insert"), port, 2, 1}}));
        std::uint64_t pixel = 0;
        ASSERT_EQ(b.get(kDebugWritePixel, &pixel, port, 4), 0);
        EXPECT_EQ(pixel, kPixelMaximum);
        EXPECT_EQ(b.getInt(kDebugWriteFlag, port), 1);
        // An eight-byte value is read as one, whatever the type code says.
        const std::uint64_t wide = std::uint64_t{1} << 57;
        EXPECT_EQ(b.setRaw(kDebugWritePixel, &wide, port, 2), -6000) << "the upper half was read";

        // An insert asks the entry first: a failing read writes nothing.
        ASSERT_TRUE(b.design()->failReadsOf(entryName(port, "Dbg_Mon", "_OperationMode"), -3));
        b.clearJournal();
        EXPECT_EQ(b.set(kDebugInsert, 1, port), -2031);
        EXPECT_TRUE(b.writes().empty());
    });
}

TEST_F(DebugForm, DebugFileIsTheSelectedEntrysFile) {
    forEachMember(debugMembers(), [&] {
        withoutEntries();
        Board& b = board();
        const std::uint32_t port = lastPort();
        addEntry(port, orvo::models::kDebugEntryInjectMonitor, "Monitor", "Dbg_Mon", 0);
        addEntry(port, orvo::models::kDebugEntryInject, "Injector", "Dbg_Inj", 0);
        ASSERT_EQ(b.set(kDebugSource, 0, port), 0);
        b.clearJournal();
        ASSERT_EQ(b.setRaw(kDebugFile, "frames.raw", port, 6), 0);
        const auto writes = board::journal(board::EntryKind::Write);
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].nameText(), entryName(port, "Dbg_Mon", "_DebugFile"));
        EXPECT_EQ(writes[0].type, 6);
        EXPECT_EQ(writes[0].text, "frames.raw");
        EXPECT_EQ(b.getText(kDebugFile, port), "frames.raw");
        EXPECT_EQ(b.setRaw(kDebugFile, nullptr, port, 6), -2070) << "refused before the dispatch";
        // Another entry: its own file, not the text last set on the port.
        ASSERT_EQ(b.set(kDebugSource, 1, port), 0);
        EXPECT_EQ(b.getText(kDebugFile, port), "Dbg_Inj.dbg");

        char* handed = nullptr;
        ASSERT_EQ(b.get(kDebugFile, &handed, port, 22), 0);
        ASSERT_NE(handed, nullptr);
        EXPECT_STREQ(handed, "Dbg_Inj.dbg");
        EXPECT_EQ(Fg_freeParameterStringWithType(b.record(), kDebugFile, handed, port, 22), 0);

        ASSERT_TRUE(b.design()->failWritesOf(entryName(port, "Dbg_Inj", "_DebugFile"), -9));
        EXPECT_EQ(b.setRaw(kDebugFile, "other.raw", port, 6), -2031);
        if (port == 0) return;
        // A port without an entry: its parameters cannot be reached.
        EXPECT_EQ(b.setRaw(kDebugFile, "frames.raw", 0, 6), -2031);
        char text[64] = "unchanged";
        EXPECT_EQ(b.get(kDebugFile, text, 0, 6), -2031);
    });
}

TEST_F(DebugForm, SaveConfigHandsTheFileToTheSdkAndPassesItsFailureOn) {
    forEachMember(debugMembers(), [&] {
        Board& b = board();
        // A name in the session's own scratch folder, removed with it.
        const std::string file = path("saved.mcf");
        b.clearJournal();
        ASSERT_EQ(b.setRaw(kDebugSaveConfig, file.c_str(), 0, 6), 0);
        std::vector<std::string> saved;
        for (const auto& e : board::journal(board::EntryKind::Call)) {
            if (std::string(e.procedure) == "Fg_saveConfig") saved.push_back(e.text);
        }
        EXPECT_EQ(saved, std::vector<std::string>{file});
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_EQ(b.getText(kDebugSaveConfig, 0), file);
        if (ports().size() > 1) {
            EXPECT_EQ(b.getText(kDebugSaveConfig, 1), "");
        }

        // A file the SDK cannot write: its failure, and the name last saved stays.
        EXPECT_EQ(b.setRaw(kDebugSaveConfig, "/nonexistent-orvo-directory/second.mcf", 0, 6), -5001);
        EXPECT_EQ(b.getText(kDebugSaveConfig, 0), file);

        // An SDK without the procedure: the save cannot have happened.
        members::withObject(b, [](auto& object) {
            auto& table = const_cast<orvo::sdk::SdkFunctionTable&>(object.binding().getSdkFunctionTable());
            table.setSlot(orvo::sdk::SdkEntry::SaveConfig, nullptr);
        });
        EXPECT_EQ(b.setRaw(kDebugSaveConfig, "third.mcf", 0, 6), -12);
        EXPECT_EQ(b.getText(kDebugSaveConfig, 0), file);
    });
}

TEST_F(DebugForm, OutputEnableIsWritableOnlyForAMonitorEntry) {
    forEachMember(debugMembers(), [&] {
        withoutEntries();
        Board& b = board();
        addEntry(0, orvo::models::kDebugEntryInjectMonitor, "Monitor", "Dbg_Mon", 0);
        addEntry(0, orvo::models::kDebugEntryInject, "Injector", "Dbg_Inj", 0);
        ASSERT_EQ(b.set(kDebugSource, 1, 0), 0);
        EXPECT_EQ(b.access(0, kDebugOutEnable), 1);
        ASSERT_EQ(b.set(kDebugSource, 0, 0), 0);
        EXPECT_EQ(b.access(0, kDebugOutEnable), 7);
        // A refused selection changes nothing.
        ASSERT_EQ(b.set(kDebugSource, 5, 0), -6000);
        EXPECT_EQ(b.access(0, kDebugOutEnable), 7);
    });
}

// The entries the member's own design announces are selectable as the library starts: the first
// one by its name, its output side writable exactly when it monitors.
TEST_F(DebugForm, TheDesignsOwnEntriesAreSelectable) {
    std::size_t described = 0;
    forEachMember(debugMembers(), [&] {
        Board& b = board();
        for (std::uint32_t port : ports()) {
            const orvo::models::DebugEntryTable entries = table(port);
            if (entries.count == 0) continue;
            ++described;
            ASSERT_EQ(b.set(kDebugSource, 0, port), 0);
            EXPECT_EQ(b.getText(kDebugSourceName, port), entries.entries[0].name);
            EXPECT_EQ(b.access(static_cast<std::int32_t>(port), kDebugOutEnable),
                      entries.entries[0].type == orvo::models::kDebugEntryInjectMonitor ? 7 : 1);
            EXPECT_EQ(b.set(kDebugSource, entries.count, port), -6000);
        }
    });
    EXPECT_GT(described, 0u) << "a design that describes its debug points";
}

// The maximum of FG_DEBUGOUTPIXEL follows the selected debug entry: for a monitor entry it is the
// maximum the SDK's own tree gives the entry's pixel-value parameter, found under the entry's
// path (where the debug setters reach the entry); an inject-only entry gives 0.
orvo::sim::InfoLeafSpec pixelLeaf(const std::string& parameter, std::uint64_t maximum) {
    orvo::sim::InfoLeafSpec leaf;
    leaf.process = 0;
    leaf.categoryPath = "Debug";
    leaf.kind = orvo::sim::kInfoInteger;
    leaf.parameter = parameter;
    leaf.minimum = 0;
    leaf.maximum = maximum;
    leaf.step = 1;
    return leaf;
}

// The member's design with two debug entries on port 0: a monitor whose name and path differ, and
// an inject-only entry. Pixel values exist under both the path and the name of the monitor, with
// different maxima, so the test sees which one the limit reads.
std::shared_ptr<orvo::sim::Design> designWithDebugEntries(MemberRef m, const char* monitorPath) {
    auto design = members::describedDesign(m);
    for (const char* name : {"Device1_Process0_Debug_Entries", "Device1_Process0_Debug_Name0",
                             "Device1_Process0_Debug_Type0", "Device1_Process0_Debug_Path0",
                             "Device1_Process0_Debug_Name1", "Device1_Process0_Debug_Type1",
                             "Device1_Process0_Debug_Path1"}) {
        design->removeParameter(name);
    }
    design->addText("Device1_Process0_Debug_Entries", "2", true);
    design->addText("Device1_Process0_Debug_Name0", "MonitorLabel", true);
    design->addText("Device1_Process0_Debug_Type0", "InjectMonitor", true);
    design->addText("Device1_Process0_Debug_Path0", monitorPath, true);
    design->addText("Device1_Process0_Debug_Name1", "InjectLabel", true);
    design->addText("Device1_Process0_Debug_Type1", "Inject", true);
    design->addText("Device1_Process0_Debug_Path1", "Buffer_0_InjectPoint", true);
    design->addUInt32("Device1_Process0_Buffer_0_MonitorPoint_PixelValue", 0, true);
    design->addUInt32("Device1_Process0_MonitorLabel_PixelValue", 0, true);
    design->addInfoLeaf(pixelLeaf("Device1_Process0_Buffer_0_MonitorPoint_PixelValue", 4095));
    design->addInfoLeaf(pixelLeaf("Device1_Process0_MonitorLabel_PixelValue", 255));
    return design;
}

TEST_F(DebugForm, PixelLimitFollowsTheSelectedEntryThroughItsPath) {
    forEachMember(debugMembers(), [&] {
        Board& b = reopen(designWithDebugEntries(applet(), "Buffer_0_MonitorPoint"));
        ASSERT_NE(b.record(), nullptr);
        EXPECT_EQ(b.maximum(0, kDebugOutPixel), 4294967295u);   // the tree's start value

        ASSERT_EQ(b.set(kDebugSource, 0, 0), 0);
        EXPECT_EQ(b.maximum(0, kDebugOutPixel), 4095u);
        if (ports().size() > 1) {
            EXPECT_EQ(b.maximum(1, kDebugOutPixel), 4294967295u);
        }

        ASSERT_EQ(b.set(kDebugSource, 1, 0), 0);
        EXPECT_EQ(b.maximum(0, kDebugOutPixel), 0u);

        // A refused selection keeps the last limit.
        ASSERT_EQ(b.set(kDebugSource, 0, 0), 0);
        EXPECT_NE(b.set(kDebugSource, 5, 0), 0);
        EXPECT_EQ(b.maximum(0, kDebugOutPixel), 4095u);
    });
}

TEST_F(DebugForm, PixelLimitOfAMonitorWithoutADescribedPixelValueIsZero) {
    forEachMember(debugMembers(), [&] {
        Board& b = reopen(designWithDebugEntries(applet(), "Buffer_0_Elsewhere"));
        ASSERT_NE(b.record(), nullptr);
        ASSERT_EQ(b.set(kDebugSource, 0, 0), 0);
        EXPECT_EQ(b.maximum(0, kDebugOutPixel), 0u);
    });
}

}  // namespace debug_form_test
