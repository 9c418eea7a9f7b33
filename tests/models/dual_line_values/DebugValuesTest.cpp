// The debug interface of the line applets: the entry count the design announces, the entry's
// design parameters reached under its path, monitor values only on a monitoring entry, and the
// configuration save through the SDK.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/applet/FgZtWrapper.h"
#include "models/dual_line/FgZtWrapperImpl.h"
#include "tests/models/dual_line_values/LineValuesFixture.h"

namespace dual_line_values {
namespace {

namespace board = orvo::sim::board;
using orvo::models::dual_line::FgZtWrapperImpl;

constexpr std::int32_t kDebugFile = 900000, kDebugSource = 900001, kDebugInEnable = 900002;
constexpr std::int32_t kDebugInsert = 900003, kDebugOutEnable = 900004, kDebugSourceName = 900006;
constexpr std::int32_t kDebugOutXPos = 900007, kDebugOutPixel = 900009, kDebugWritePixel = 900010;
constexpr std::int32_t kDebugWriteFlag = 900011, kDebugReady = 900012, kDebugSaveConfig = 900013;

// Each test starts from a board on which neither port announces a debug entry, and then sets up
// the entries it needs.
class LineDebug : public LineValuesTest {
protected:
    // No entries on either port, in the design and in the object, whatever the design started
    // with: each test announces its own.
    void SetUp() override {
        // The base SetUp may skip this applet or fail to open the board, so return before touching
        // a board that does not exist.
        LineValuesTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        withoutEntries(board());
    }
    // Clears both places the applet could find entries: the design's announced count, set to "0",
    // and the object's own entry table. The two then agree whatever the design started with.
    static void withoutEntries(LineBoard& b) {
        for (std::int32_t port : {0, 1}) {
            b.design()->addText("Device1_Process" + std::to_string(port) + "_Debug_Entries", "0");
            objectOf(b).portValues(port).debugEntries = {};
        }
    }
    // The record's applet object is cast to the wrapper base first and then down to the
    // implementation, so the base-to-derived pointer adjustment is done by the compiler.
    static FgZtWrapperImpl& objectOf(LineBoard& b) {
        return *static_cast<FgZtWrapperImpl*>(static_cast<orvo::applet::FgZtWrapper*>(b.record()->appletObject));
    }

    // The design with two debug points on port 1: an Inject entry "Dbg_In" and an InjectMonitor
    // entry "Dbg_Mon"; the port's entry table as the design metadata would fill it.
    LineBoard& withDebugPoints(const char* count = "2") {
        auto design = describedDesign(applet());
        design->addText("Device1_Process1_Debug_Entries", count);
        for (const char* path : {"Dbg_In", "Dbg_Mon"}) {
            const std::string p = std::string("Device1_Process1_") + path;
            design->addUInt32(p + "_OperationMode", 0);
            design->addText(p + "_DebugFile", "");
            design->addUInt32(p + "_Insert", 0);
            design->addUInt32(p + "_Inject_WriteFlag", 0);
            design->addUInt64(p + "_Inject_WritePixel", 0);
            // Read-back values for the monitor side: ready 1, X 17, Y 18, pixel 19. The monitoring
            // test expects exactly these numbers.
            design->addUInt32(p + "_Inject_ReadyForInjection", 1, true);
            design->addUInt32(p + "_XPosition", 17, true);
            design->addUInt32(p + "_YPosition", 18, true);
            design->addUInt32(p + "_PixelValue", 19, true);
        }
        // The reopened board would otherwise keep whatever entries its object was built with.
        // After the wipe, port 1 gets its count again and port 0 stays at "0".
        LineBoard& b = reopen(design);
        withoutEntries(b);
        b.design()->addText("Device1_Process1_Debug_Entries", count);
        orvo::models::DebugEntryTable& table = objectOf(b).portValues(1).debugEntries;
        // The table always holds two entries. Only the announced count text decides how many are
        // reachable, which is why "x" ends up with none.
        table.count = 2;
        table.entries[0] = {orvo::models::kDebugEntryInject, "Input", "Dbg_In"};
        table.entries[1] = {orvo::models::kDebugEntryInjectMonitor, "Monitor", "Dbg_Mon"};
        return b;
    }
};

// A source must lie in [0, count). With count 2, the values -1 and 2 are refused and 1 is
// accepted. Source 1 then names entries[1], "Monitor".
TEST_P(LineDebug, SourceMustBeBelowTheDesignsEntryCount) {
    LineBoard& plain = board();
    EXPECT_EQ(plain.set(kDebugSource, 0, 1), -6000) << "a design without debug points";

    LineBoard& b = withDebugPoints();
    EXPECT_EQ(b.set(kDebugSource, 2, 1), -6000);
    EXPECT_EQ(b.set(kDebugSource, -1, 1), -6000);
    EXPECT_EQ(b.set(kDebugSource, 1, 1), 0);
    EXPECT_EQ(b.getInt(kDebugSource, 1), 1);
    EXPECT_EQ(b.getText(kDebugSourceName, 1), "Monitor");
    EXPECT_EQ(b.set(kDebugSource, 0, 0), -6000) << "port 0 announces none";
}

TEST_P(LineDebug, EntryCountThatIsNoDigitAnnouncesNone) {
    // The announced count is not a number, so no source is accepted even though the object's table
    // holds two entries.
    LineBoard& b = withDebugPoints("x");
    EXPECT_EQ(b.set(kDebugSource, 0, 1), -6000);
}

TEST_P(LineDebug, MonitoringEntrySwitchesBothDirections) {
    LineBoard& b = withDebugPoints();
    ASSERT_EQ(b.set(kDebugSource, 1, 1), 0);
    // Clears earlier traffic so that only the two switch writes are compared.
    b.clearJournal();
    ASSERT_EQ(b.set(kDebugInEnable, 1, 1), 0);
    ASSERT_EQ(b.set(kDebugOutEnable, 1, 1), 0);
    // The last field is the written value. It is 1 after the input switch and 3 once the output
    // switch adds its bit to the same OperationMode.
    EXPECT_EQ(b.writes(), (std::vector<Write>{{"Device1_Process1_Dbg_Mon_OperationMode", 1, 2, 1},
                                              {"Device1_Process1_Dbg_Mon_OperationMode", 1, 2, 3}}));
    EXPECT_EQ(b.getInt(kDebugInEnable, 1), 1);
    EXPECT_EQ(b.getInt(kDebugOutEnable, 1), 1);
    EXPECT_EQ(b.getInt(kDebugOutXPos, 1), 17);
    EXPECT_EQ(b.getInt(kDebugOutPixel, 1), 19);
    EXPECT_EQ(b.getInt(kDebugReady, 1), 1);
    // An enable switch takes only 0 or 1.
    EXPECT_EQ(b.set(kDebugInEnable, 2, 1), -6000);
}

TEST_P(LineDebug, InjectEntryHasNoOutput) {
    LineBoard& b = withDebugPoints();
    ASSERT_EQ(b.set(kDebugSource, 0, 1), 0);
    b.clearJournal();
    ASSERT_EQ(b.set(kDebugOutEnable, 1, 1), 0) << "stored, nothing to switch";
    EXPECT_TRUE(b.writes().empty());
    EXPECT_EQ(b.getInt(kDebugOutEnable, 1), 0);
    EXPECT_EQ(b.getInt(kDebugOutXPos, 1), 0);
    EXPECT_EQ(b.getInt(kDebugOutPixel, 1), 0);
    EXPECT_TRUE(board::journal(board::EntryKind::Read).empty()) << "no monitor value is read";
    // The input switch keeps the stored output bit.
    ASSERT_EQ(b.set(kDebugInEnable, 1, 1), 0);
    // The inject entry still gets 3: its input bit plus the output bit stored just before without
    // a write.
    EXPECT_EQ(b.writes(), (std::vector<Write>{{"Device1_Process1_Dbg_In_OperationMode", 1, 2, 3}}));
}

TEST_P(LineDebug, InjectionValuesAndTheirRanges) {
    LineBoard& b = withDebugPoints();
    ASSERT_EQ(b.set(kDebugSource, 1, 1), 0);
    b.clearJournal();
    // The 57-bit limit: 2^57-1 is the largest value accepted, and 2^57 is refused.
    const std::uint64_t widest = (std::uint64_t{1} << 57) - 1;
    EXPECT_EQ(b.setUInt64(kDebugWritePixel, widest + 1, 1), -6000);
    EXPECT_EQ(b.setUInt64(kDebugWritePixel, widest, 1), 0);
    EXPECT_EQ(b.set(kDebugWriteFlag, 1, 1), 0);
    EXPECT_EQ(b.set(kDebugWriteFlag, 2, 1), -6000);
    EXPECT_EQ(b.set(kDebugInsert, 0, 1), -6000);
    EXPECT_EQ(b.set(kDebugInsert, 1, 1), 0);
    // Only the three accepted sets reach the design, in call order. Each refused value writes
    // nothing.
    EXPECT_EQ(b.writes(), (std::vector<Write>{{"Device1_Process1_Dbg_Mon_Inject_WritePixel", 1, 4, widest},
                                              {"Device1_Process1_Dbg_Mon_Inject_WriteFlag", 1, 2, 1},
                                              {"Device1_Process1_Dbg_Mon_Insert", 1, 2, 1}}));
    std::uint64_t pixel = 0;
    ASSERT_EQ(b.get(kDebugWritePixel, &pixel, 1, 4), 0);
    EXPECT_EQ(pixel, widest);
}

TEST_P(LineDebug, DebugFileGoesToTheEntryAndFailsWhereTheEntryHasNone) {
    LineBoard& b = withDebugPoints();
    ASSERT_EQ(b.set(kDebugSource, 1, 1), 0);
    const char path[] = "/tmp/pixels.txt";
    ASSERT_EQ(b.setRaw(kDebugFile, path, 1, 6), 0);
    EXPECT_EQ(b.getText(kDebugFile, 1), path);
    // A null text pointer is refused with -2070 before any entry is looked up.
    EXPECT_EQ(b.setRaw(kDebugFile, nullptr, 1, 6), -2070) << "refused before the dispatch";
    // Port 0 has no entry: its parameters cannot be reached.
    EXPECT_EQ(b.setRaw(kDebugFile, path, 0, 6), -2031);
    char text[64] = "unchanged";
    // Reading on port 0 fails with the same code as the set, -2031.
    EXPECT_EQ(b.get(kDebugFile, text, 0, 6), -2031);
}

TEST_P(LineDebug, ConfigurationSaveGoesToTheSdkAndItsFailureIsReported) {
    LineBoard& b = board();
    // The file name carries the applet name, so each parameter instance saves to its own file.
    const std::string file = std::string(ORVO_BUILD_DIR) + "/line_debug_save_" + appletName(applet()) + ".mcf";
    ASSERT_EQ(b.setRaw(kDebugSaveConfig, file.c_str(), 0, 6), 0);
    bool called = false;
    // The last Fg_saveConfig call in the journal decides whether the SDK got exactly this file
    // name.
    for (const auto& e : board::journal(board::EntryKind::Call)) {
        if (std::string(e.procedure) == "Fg_saveConfig") called = e.text == file;
    }
    EXPECT_TRUE(called);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(b.getText(kDebugSaveConfig, 0), file);
    // A file the SDK cannot write: reported, and the stored name stays the saved one.
    const std::string nowhere = std::string(ORVO_BUILD_DIR) + "/no-such-directory/x.mcf";
    // -5001 reports the SDK's failure. The getter then still answers the earlier, successful name.
    EXPECT_EQ(b.setRaw(kDebugSaveConfig, nowhere.c_str(), 0, 6), -5001);
    EXPECT_EQ(b.getText(kDebugSaveConfig, 0), file);
    std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Applets, LineDebug, kAllLineApplets, lineAppletTestName);

}  // namespace
}  // namespace dual_line_values
