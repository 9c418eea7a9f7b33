// The debug interface through the exports: selecting a debug entry, the design parameters under
// the entry's path, the two enables sharing one operation mode, the monitor values of an
// InjectMonitor entry, the -2031 of an entry the design lacks, and the configuration save.
//
// The debug entries come from the design's metadata at start-up; these tests put them into the
// started object's table themselves, so each test names exactly the entries it needs.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/platform/Platform.h"
#include "framework/sdk/SdkFunctionTable.h"
#include "framework/info/ParameterInfoNode.h"
#include "models/common/engine/InfoTreeEngine.h"
#include "models/dual_area/FgZtWrapperImpl.h"
#include "tests/models/dual_area_values/ValuesFixture.h"

namespace dual_area_values {
namespace {

namespace board = orvo::sim::board;
namespace dual = orvo::models::dual_area;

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

class Debug : public ValuesTest {
protected:
    // No entries on either port, in the design and in the object, whatever the design started
    // with: each test announces its own.
    void SetUp() override {
        ValuesTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (std::uint32_t port : {0u, 1u}) {
            board().design()->addText("Device1_Process" + std::to_string(port) + "_Debug_Entries", "0");
            object().portValues(static_cast<std::int32_t>(port)).debugEntries = {};
        }
    }

    dual::FgZtWrapperImpl& object() {
        return *static_cast<dual::FgZtWrapperImpl*>(board().record()->appletObject);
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
        orvo::models::DebugEntryTable& table = object().portValues(static_cast<std::int32_t>(port)).debugEntries;
        orvo::models::DebugEntry& e = table.entries[static_cast<std::size_t>(table.count++)];
        e.type = type;
        std::strncpy(e.name, name, sizeof e.name - 1);
        std::strncpy(e.path, path, sizeof e.path - 1);
        d.addText("Device1_Process" + std::to_string(port) + "_Debug_Entries", std::to_string(table.count));
    }

    std::uint32_t getU32(std::int32_t id, std::uint32_t port) {
        std::uint32_t value = 0xDEADBEEF;
        EXPECT_EQ(board().get(id, &value, port, 2), 0) << id;
        return value;
    }

    // The design reads since the last clear.
    static std::vector<std::string> readNames() {
        std::vector<std::string> names;
        for (const auto& e : board::journal(board::EntryKind::Read)) names.push_back(e.nameText());
        return names;
    }
};

TEST_P(Debug, WithoutEntriesOnlyTheValuesThatNeedNoDesignAnswer) {
    ValuesBoard& b = board();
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
    char text[256];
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
}

TEST_P(Debug, SourceSelectsAnEntryOfThePortsOwnTable) {
    ValuesBoard& b = board();
    addEntry(0, orvo::models::kDebugEntryInjectMonitor, "Monitor", "Dbg_Mon", 0);
    addEntry(0, orvo::models::kDebugEntryInject, "Injector", "Dbg_Inj", 0);
    addEntry(1, orvo::models::kDebugEntryInject, "Second", "Dbg_Two", 0);
    EXPECT_EQ(b.set(kDebugSource, 2, 0), -6000);
    EXPECT_EQ(b.set(kDebugSource, -1, 0), -6000);
    b.clearJournal();
    ASSERT_EQ(b.set(kDebugSource, 1, 0), 0);
    EXPECT_TRUE(b.writes().empty()) << "selecting writes nothing";
    EXPECT_EQ(b.getInt(kDebugSource, 0), 1);
    EXPECT_EQ(b.getText(kDebugSourceName, 0), "Injector");

    EXPECT_EQ(b.set(kDebugSource, 1, 1), -6000);
    ASSERT_EQ(b.set(kDebugSource, 0, 1), 0);
    EXPECT_EQ(b.getText(kDebugSourceName, 1), "Second");
    b.clearJournal();
    ASSERT_EQ(b.set(kDebugInEnable, 1, 1), 0);
    EXPECT_EQ(b.writes(), (std::vector<Write>{{entryName(1, "Dbg_Two", "_OperationMode"), 1, 2, 1}}));
}

TEST_P(Debug, EnablesShareTheOperationModeOfAMonitorEntry) {
    ValuesBoard& b = board();
    addEntry(0, orvo::models::kDebugEntryInjectMonitor, "Monitor", "Dbg_Mon", 2);
    const std::string mode = entryName(0, "Dbg_Mon", "_OperationMode");
    ASSERT_EQ(b.set(kDebugSource, 0, 0), 0);
    b.clearJournal();
    ASSERT_EQ(b.set(kDebugInEnable, 1, 0), 0);
    ASSERT_EQ(b.set(kDebugOutEnable, 0, 0), 0);
    EXPECT_EQ(b.writes(), (std::vector<Write>{{mode, 0, 2, 3}, {mode, 0, 2, 1}}));
    EXPECT_EQ(getU32(kDebugInEnable, 0), 1u);
    EXPECT_EQ(getU32(kDebugOutEnable, 0), 0u);
    EXPECT_EQ(b.set(kDebugInEnable, 2, 0), -6000);
    EXPECT_EQ(b.set(kDebugOutEnable, -1, 0), -6000);
}

TEST_P(Debug, InjectEntryHasNoOutputSide) {
    ValuesBoard& b = board();
    addEntry(0, orvo::models::kDebugEntryInjectMonitor, "Monitor", "Dbg_Mon", 0);
    addEntry(0, orvo::models::kDebugEntryInject, "Injector", "Dbg_Inj", 2);
    ASSERT_EQ(b.set(kDebugSource, 1, 0), 0);
    b.clearJournal();
    // Bit 1 of the design value is not the entry's: the input enable writes 1 alone.
    ASSERT_EQ(b.set(kDebugInEnable, 1, 0), 0);
    ASSERT_EQ(b.set(kDebugOutEnable, 1, 0), 0);
    EXPECT_EQ(b.writes(), (std::vector<Write>{{entryName(0, "Dbg_Inj", "_OperationMode"), 0, 2, 1}}));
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
}

TEST_P(Debug, InjectionValuesAreCheckedAndWritten) {
    ValuesBoard& b = board();
    addEntry(0, orvo::models::kDebugEntryInjectMonitor, "Monitor", "Dbg_Mon", 0);
    b.clearJournal();
    EXPECT_EQ(b.setUInt64(kDebugWritePixel, kPixelMaximum + 1, 0), -6000);
    EXPECT_EQ(b.set(kDebugWriteFlag, 2, 0), -6000);
    EXPECT_EQ(b.set(kDebugInsert, 0, 0), -6000);
    EXPECT_TRUE(b.writes().empty());
    ASSERT_EQ(b.setUInt64(kDebugWritePixel, kPixelMaximum, 0), 0);
    ASSERT_EQ(b.set(kDebugWriteFlag, 1, 0), 0);
    ASSERT_EQ(b.set(kDebugInsert, 1, 0), 0);
    EXPECT_EQ(b.writes(), (std::vector<Write>{{entryName(0, "Dbg_Mon", "_Inject_WritePixel"), 0, 4, kPixelMaximum},
                                              {entryName(0, "Dbg_Mon", "_Inject_WriteFlag"), 0, 2, 1},
                                              {entryName(0, "Dbg_Mon", "_Insert"), 0, 2, 1}}));
    std::uint64_t pixel = 0;
    ASSERT_EQ(b.get(kDebugWritePixel, &pixel, 0, 4), 0);
    EXPECT_EQ(pixel, kPixelMaximum);
    EXPECT_EQ(b.getInt(kDebugWriteFlag, 0), 1);

    // An insert asks the entry first: a failing read writes nothing.
    ASSERT_TRUE(b.design()->failReadsOf(entryName(0, "Dbg_Mon", "_OperationMode"), -3));
    b.clearJournal();
    EXPECT_EQ(b.set(kDebugInsert, 1, 0), -2031);
    EXPECT_TRUE(b.writes().empty());
}

TEST_P(Debug, DebugFileIsTheSelectedEntrysFile) {
    ValuesBoard& b = board();
    addEntry(1, orvo::models::kDebugEntryInjectMonitor, "Monitor", "Dbg_Mon", 0);
    addEntry(1, orvo::models::kDebugEntryInject, "Injector", "Dbg_Inj", 0);
    ASSERT_EQ(b.set(kDebugSource, 0, 1), 0);
    b.clearJournal();
    ASSERT_EQ(b.setRaw(kDebugFile, "frames.raw", 1, 6), 0);
    const auto writes = board::journal(board::EntryKind::Write);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].nameText(), entryName(1, "Dbg_Mon", "_DebugFile"));
    EXPECT_EQ(writes[0].type, 6);
    EXPECT_EQ(writes[0].text, "frames.raw");
    EXPECT_EQ(b.getText(kDebugFile, 1), "frames.raw");
    // Another entry: its own file, not the text last set on the port.
    ASSERT_EQ(b.set(kDebugSource, 1, 1), 0);
    EXPECT_EQ(b.getText(kDebugFile, 1), "Dbg_Inj.dbg");

    char* handed = nullptr;
    ASSERT_EQ(b.get(kDebugFile, &handed, 1, 22), 0);
    ASSERT_NE(handed, nullptr);
    EXPECT_STREQ(handed, "Dbg_Inj.dbg");
    EXPECT_EQ(Fg_freeParameterStringWithType(b.record(), kDebugFile, handed, 1, 22), 0);

    ASSERT_TRUE(b.design()->failWritesOf(entryName(1, "Dbg_Inj", "_DebugFile"), -9));
    EXPECT_EQ(b.setRaw(kDebugFile, "other.raw", 1, 6), -2031);
}

TEST_P(Debug, SaveConfigHandsTheFileToTheSdkAndPassesItsFailureOn) {
    ValuesBoard& b = board();
    // A name of this process's own: the test runs side by side with its variants and other builds.
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("orvo_debug_save_config_" +
                               std::to_string(orvo::templates::platform::currentThreadId()) + ".mcf"))
                                 .string();
    b.clearJournal();
    ASSERT_EQ(b.setRaw(kDebugSaveConfig, file.c_str(), 0, 6), 0);
    std::vector<std::string> saved;
    for (const auto& e : board::journal(board::EntryKind::Call)) {
        if (std::string(e.procedure) == "Fg_saveConfig") saved.push_back(e.text);
    }
    EXPECT_EQ(saved, std::vector<std::string>{file});
    EXPECT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove(file);
    EXPECT_EQ(b.getText(kDebugSaveConfig, 0), file);
    EXPECT_EQ(b.getText(kDebugSaveConfig, 1), "");

    // A file the SDK cannot write: its failure, and the name last saved stays.
    EXPECT_EQ(b.setRaw(kDebugSaveConfig, "/nonexistent-orvo-directory/second.mcf", 0, 6), -5001);
    EXPECT_EQ(b.getText(kDebugSaveConfig, 0), file);

    // An SDK without the procedure: the save cannot have happened.
    auto& table = const_cast<orvo::sdk::SdkFunctionTable&>(object().binding().getSdkFunctionTable());
    table.setSlot(orvo::sdk::SdkEntry::SaveConfig, nullptr);
    EXPECT_EQ(b.setRaw(kDebugSaveConfig, "third.mcf", 0, 6), -12);
    EXPECT_EQ(b.getText(kDebugSaveConfig, 0), file);
}

TEST_P(Debug, OutputEnableIsWritableOnlyForAMonitorEntry) {
    ValuesBoard& b = board();
    addEntry(0, orvo::models::kDebugEntryInjectMonitor, "Monitor", "Dbg_Mon", 0);
    addEntry(0, orvo::models::kDebugEntryInject, "Injector", "Dbg_Inj", 0);
    const auto access = [&] {
        const auto* root = static_cast<const orvo::info::ParameterInfoNode*>(Fg_getParameterInfo(b.record(), 0));
        const orvo::info::ParameterInfoNode* node = orvo::models::findParameterInfoNode(root, kDebugOutEnable);
        EXPECT_NE(node, nullptr);
        return node ? node->access : -1;
    };
    ASSERT_EQ(b.set(kDebugSource, 1, 0), 0);
    EXPECT_EQ(access(), 1);
    ASSERT_EQ(b.set(kDebugSource, 0, 0), 0);
    EXPECT_EQ(access(), 7);
    // A refused selection changes nothing.
    ASSERT_EQ(b.set(kDebugSource, 5, 0), -6000);
    EXPECT_EQ(access(), 7);
}

INSTANTIATE_TEST_SUITE_P(Applets, Debug, kAllApplets, appletTestName);

}  // namespace
}  // namespace dual_area_values
