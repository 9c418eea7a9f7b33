// The set and get dispatch through the exports: DMA to port, refusals of read-only and unknown
// ids with their lines, the dispatch's own rows (FG_TIMEOUT, FG_USEDVAL, constants, design reads,
// the SDK's ids, texts and their hand-out).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "models/common/engine/DesignSlots.h"
#include "models/common/forms/AreaTriggerSlots.h"
#include "models/common/forms/CameraForm.h"
#include "tests/support/DualAreaTables.h"
#include "tests/models/dual_area_values/ValuesFixture.h"

namespace dual_area_values {
namespace {

namespace board = orvo::sim::board;
using orvo::models::dual_area::designSlotOf;
using orvo::models::dual_area::designParameterRows;

// Runs the value dispatch of each dual-area applet through the board's set, setRaw, get and
// getText calls, once per applet by the instantiation at the end. Each test takes the fixture's
// board, passes an id, a port as dma and sometimes a type, then checks the return code, lastError,
// the warning lines and the journals of design writes and SDK calls. Journals and warning lines
// are cleared just before the step a test counts, so set-up calls do not show in its counts. A
// last plain test builds per-port slot maps from the design rows without any board.
class Dispatch : public ValuesTest {};

// The SDK calls on the inner handle with a given FG or design id since the last clear.
std::vector<board::JournalEntry> callsWithId(board::EntryKind kind, std::int32_t id) {
    // Filters the whole journal of one kind by id and keeps journal order, so callers can count
    // calls and check their ports and types; an id that was never called gives an empty vector.
    std::vector<board::JournalEntry> out;
    for (const auto& e : board::journal(kind)) {
        if (e.id == id) out.push_back(e);
    }
    return out;
}

// Only ports 0 and 1 exist; 2, 5 and the largest uint32 are refused before the id is looked at,
// since even read-only 2000 and unknown 12345 return -2070 here instead of their own codes.
TEST_P(Dispatch, UnknownDmaIsRefusedWithoutALine) {
    ValuesBoard& b = board();
    std::int32_t value = 1000;
    for (std::uint32_t dma : {2u, 5u, 0xFFFFFFFFu}) {
        EXPECT_EQ(b.set(600, value, dma), -2070) << dma;
        EXPECT_EQ(b.lastError(), -2070);
        EXPECT_EQ(b.get(600, &value, dma), -2070) << dma;
        EXPECT_EQ(b.set(2000, value, dma), -2070) << "read-only ids too";
        EXPECT_EQ(b.set(12345, value, dma), -2070) << "unknown ids too";
    }
    // An out-of-range port writes no warning line, unlike the unknown-id refusals below, and
    // reaches no design write.
    EXPECT_TRUE(warningLines().empty());
    EXPECT_TRUE(b.writes().empty());
}

TEST_P(Dispatch, NumberOfProcessesIsAnsweredOnAnyDma) {
    ValuesBoard& b = board();
    for (std::uint32_t dma : {0u, 1u, 5u, 0xFFFFFFFFu}) {
        std::int32_t processes = 0;
        // Id 3070 is answered for every port value, even those refused above; the trailing 2 is
        // the type passed along, and two processes are reported each time.
        EXPECT_EQ(b.get(3070, &processes, dma, 2), 0) << dma;
        EXPECT_EQ(processes, 2);
    }
    EXPECT_EQ(b.lastError(), 0);
}

TEST_P(Dispatch, ReadOnlyIdsAreRefusedWithTheirLineAndTheValueUnread) {
    ValuesBoard& b = board();
    const std::int32_t readOnly[] = {
        601, 2000, 2050, 3050, 3060, 3070, 3080, 3090, 4000, 5210, 8802, 11013, 24010, 24011,
        24020, 24030, 24092, 24108, 24114, 30100, 30101, 110075, 110086, 110087, 140100, 200341,
        200342, 200343, 200349, 200372, 200373, 200374, 200375, 200376, 200377, 200378, 200379,
        200380, 200381, 200382, 300006, 300007, 300008, 300202, 300207, 300209, 300210, 300211,
        300215, 300237, 300248, 900006, 900007, 900008, 900009, 900012};
    // The counts guard the list: adding or dropping an id must also change the 112 lines expected
    // below, one line per id and port.
    ASSERT_EQ(std::size(readOnly), 56u);
    for (std::int32_t id : readOnly) {
        for (std::uint32_t dma : {0u, 1u}) {
            // A value pointer that must not be read: one byte, where a read would take 4 or 8.
            char one = 0;
            // setRaw passes the pointer on unread, so -12 must be returned before any dereference;
            // reading 4 or 8 bytes from a one-byte char would run past it.
            EXPECT_EQ(b.setRaw(id, &one, dma, 2), -12) << id << " on " << dma;
        }
    }
    EXPECT_EQ(b.lastError(), -12);
    EXPECT_TRUE(b.writes().empty());
    const std::vector<std::string> lines = warningLines();
    ASSERT_EQ(lines.size(), 112u);
    // Only the first line's thread-id prefix is checked; the other lines compare just their
    // message part.
    EXPECT_EQ(lines[0].rfind("thread-id=", 0), 0u);
    EXPECT_EQ(messageOf(lines[0]), "trying to set read-only SDK parameter 'FG_APC_STOP_TIMEOUT' on process 0!");
    EXPECT_EQ(messageOf(lines[3]), "trying to set read-only SDK parameter 'FG_CAMSTATUS' on process 1!");
    EXPECT_EQ(messageOf(lines[37]), "trying to set read-only SDK parameter 'FG_PARAM_DESCR' on process 1!");
}

TEST_P(Dispatch, UnknownIdsAreRefusedWithTheirLine) {
    ValuesBoard& b = board();
    struct Case {
        std::int32_t id;
        std::uint32_t dma;
        const char* message;
    } cases[] = {
        {0, 0, "trying to set unknown SDK parameter '0' on process 0!"},
        {-5, 1, "trying to set unknown SDK parameter '-5' on process 1!"},
        {12345, 1, "trying to set unknown SDK parameter '12345' on process 1!"},
        {1000001, 0, "trying to set unknown SDK parameter '1000001' on process 0!"},
    };
    // Zero, negative and large ids are all unknown; the message prints the id as a signed number
    // and the port as the process.
    for (const Case& c : cases) {
        // Clearing per case shows that each refusal writes exactly one line.
        clearLines();
        std::int32_t value = 1;
        EXPECT_EQ(b.set(c.id, value, c.dma), -2070) << c.id;
        const auto lines = warningLines();
        ASSERT_EQ(lines.size(), 1u) << c.id;
        EXPECT_EQ(messageOf(lines[0]), c.message);
    }
    clearLines();
    std::int32_t value = 0;
    // Gets are refused with the same code, but their line says get instead of set.
    EXPECT_EQ(b.get(12345, &value, 1), -2070);
    EXPECT_EQ(b.get(-1, &value, 0), -2070);
    const auto lines = warningLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(messageOf(lines[0]), "trying to get unknown SDK parameter '12345' on process 1!");
    EXPECT_EQ(messageOf(lines[1]), "trying to get unknown SDK parameter '-1' on process 0!");
    EXPECT_EQ(b.lastError(), -2070);
}

TEST_P(Dispatch, WithoutLevelFourTheCodesStayAndNoLineIsWritten) {
    ValuesBoard& b = board();
    // At level 5 both refusal codes (-2070 unknown, -12 read-only) stay but no line is written;
    // back at level 4 the line returns, so only the logging depends on the level.
    setLogLevel(5);
    std::int32_t value = 1;
    EXPECT_EQ(b.set(12345, value, 0), -2070);
    EXPECT_EQ(b.set(2000, value, 1), -12);
    EXPECT_EQ(b.get(12345, &value, 1), -2070);
    EXPECT_TRUE(warningLines().empty());
    setLogLevel(4);
    EXPECT_EQ(b.set(12345, value, 0), -2070);
    EXPECT_EQ(warningLines().size(), 1u);
}

TEST_P(Dispatch, EveryIdHasOneRow) {
    std::vector<std::int32_t> ids;
    // Sorting puts equal ids next to each other, so adjacent_find returning end() proves no id has
    // two rows.
    for (const auto& row : orvo::models::dual_area::memberOf(applet()).rows()) ids.push_back(row.id);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

TEST_P(Dispatch, TimeoutRange) {
    ValuesBoard& b = board();
    struct Case {
        std::int32_t value;
        std::int32_t code;
    } cases[] = {{2, 0}, {2147483646, 0}, {1000000, 0}, {1, -6000}, {0, -6000}, {-1, -6000},
                 {2147483647, -6000}, {INT32_MIN, -6000}};
    // Accepted timeouts run from 2 to 2147483646, both ends included; 1, 0, negatives and
    // INT32_MAX return -6000 on both ports.
    for (std::uint32_t dma : {0u, 1u}) {
        for (const Case& c : cases) {
            // Each case starts from 777 so a refused value can be seen to leave the old one; the
            // journal is cleared after it so only the case's own call is counted.
            ASSERT_EQ(b.set(600, 777, dma), 0);
            b.clearJournal();
            EXPECT_EQ(b.set(600, c.value, dma), c.code) << c.value;
            EXPECT_EQ(b.getInt(600, dma), c.code == 0 ? c.value : 777);
            const auto sdkCalls = callsWithId(board::EntryKind::Write, 600);
            if (c.code == 0) {
                ASSERT_EQ(sdkCalls.size(), 1u);
                EXPECT_EQ(sdkCalls[0].dma, dma);
                // An accepted timeout reaches the SDK once, with the caller's port as dma, type 2
                // and the value as the word.
                EXPECT_EQ(sdkCalls[0].type, 2);
                EXPECT_EQ(static_cast<std::int32_t>(sdkCalls[0].word), c.value);
            } else {
                EXPECT_TRUE(sdkCalls.empty()) << "a refused value reaches no SDK";
            }
        }
    }
}

// (The stand-in SDK has no fault switch for its own values, so the rollback after a refused
// FG_TIMEOUT call is shown by the form's own tests and by FG_USEDVAL's failing design write.)
TEST_P(Dispatch, TimeoutHeldIsPassedOnAgainAndPortsKeepTheirOwn) {
    ValuesBoard& b = board();
    ASSERT_EQ(b.set(600, 5000, 1), 0);
    ASSERT_EQ(b.set(600, 7000, 0), 0);
    b.clearJournal();
    // Setting port 1 to the 5000 it already holds is not skipped: the SDK is called again, while
    // the two ports keep 5000 and 7000 apart.
    EXPECT_EQ(b.set(600, 5000, 1), 0);
    EXPECT_EQ(callsWithId(board::EntryKind::Write, 600).size(), 1u);
    EXPECT_EQ(b.getInt(600, 1), 5000);
    EXPECT_EQ(b.getInt(600, 0), 7000);
}

TEST_P(Dispatch, ConstantsOfTheApplet) {
    ValuesBoard& b = board();
    struct Row {
        std::int32_t id;
        std::int32_t mosaic, luma, tri;
    } rows[] = {{4000, 12, 16, 8}, {24020, 2, 2, 2}, {24030, 1, 1, 1},
                {300006, 0, 0, 0}, {300007, 12, 12, 8}, {300008, 12, 16, 8}};
    for (const Row& r : rows) {
        // Each constant has one value per applet and reads the same on both ports; for example
        // 300007 reads 12 on the mosaic and luma applets and 8 on the tri applet.
        const std::int32_t expected = applet() == DualAreaApplet::kMosaic ? r.mosaic
                                      : applet() == DualAreaApplet::kLuma ? r.luma
                                                                          : r.tri;
        for (std::uint32_t dma : {0u, 1u}) EXPECT_EQ(b.getInt(r.id, dma), expected) << r.id;
    }
}

TEST_P(Dispatch, DesignReadsUseThePortsNamesAndThePortAsDma) {
    ValuesBoard& b = board();
    const auto design = b.design();
    // Each status pair gives an integer and a double, and the reads below take the part that fits
    // their type: the clock and DNA the integer, the temperature the double.
    ASSERT_TRUE(design->setStatus("Device1_Process1_Camera_PixelClock", {85000000, 0}));
    ASSERT_TRUE(design->setStatus("Device1_Process0_Camera_PixelClock", {40000000, 0}));
    ASSERT_TRUE(design->setStatus("Device1_Process0_BoardStatus_FpgaTemperature", {0, 47.5}));
    ASSERT_TRUE(design->setStatus("Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadPulses_Status", {17, 0}));
    ASSERT_TRUE(design->setStatus("Device1_Process0_BoardStatus_FpgaDNA", {0x0123456789ABCDEFull, 0}));
    // Cleared after set-up so the read journal holds only the gets below.
    board::clearJournal();

    std::uint32_t clock = 0;
    // The same id 11013 reads Process1's name on port 1 and Process0's on port 0, so the port
    // picks the name.
    EXPECT_EQ(b.get(11013, &clock, 1), 0);
    EXPECT_EQ(clock, 85000000u);
    EXPECT_EQ(b.get(11013, &clock, 0), 0);
    EXPECT_EQ(clock, 40000000u);
    double celsius = 0;
    // The temperature and pulse rows name Process0 and Process2 whatever the port, yet the journal
    // below still records dma 1 for them.
    EXPECT_EQ(b.get(200341, &celsius, 1), 0);
    EXPECT_DOUBLE_EQ(celsius, 47.5);
    std::uint32_t pulses = 0;
    EXPECT_EQ(b.get(300207, &pulses, 1), 0);
    EXPECT_EQ(pulses, 17u);
    std::uint64_t dna = 0;
    EXPECT_EQ(b.get(200349, &dna, 0), 0);
    EXPECT_EQ(dna, 0x0123456789ABCDEFull);

    std::vector<std::tuple<std::string, std::uint32_t, std::int32_t>> reads;
    for (const auto& e : board::journal(board::EntryKind::Read)) reads.emplace_back(e.nameText(), e.dma, e.type);
    // Reads appear in get order, each with the caller's port as dma and type 2, 5 or 4 for the
    // uint32, double and uint64 values.
    EXPECT_EQ(reads, (std::vector<std::tuple<std::string, std::uint32_t, std::int32_t>>{
                         {"Device1_Process1_Camera_PixelClock", 1, 2},
                         {"Device1_Process0_Camera_PixelClock", 0, 2},
                         {"Device1_Process0_BoardStatus_FpgaTemperature", 1, 5},
                         {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadPulses_Status", 1, 2},
                         {"Device1_Process0_BoardStatus_FpgaDNA", 0, 4}}));
}

TEST_P(Dispatch, FailedDesignReadPassesTheSdkCode) {
    ValuesBoard& b = board();
    // Only port 1's overflow name fails; its -33 is returned unchanged and kept as lastError,
    // while port 0 reads its own name and succeeds.
    ASSERT_TRUE(b.design()->failReadsOf("Device1_Process1_Overflow_OverflowOccurred", -33));
    std::uint32_t overflow = 0;
    EXPECT_EQ(b.get(110087, &overflow, 1), -33);
    EXPECT_EQ(b.lastError(), -33);
    EXPECT_EQ(b.get(110087, &overflow, 0), 0);
}

TEST_P(Dispatch, SdkOwnedIdsPassTheCallersDmaAndType) {
    ValuesBoard& b = board();
    void* inner = board::innerHandleOfBoard(b.record());
    // setSdkValue seeds the inner SDK handle directly, so the dispatch's answer can be checked
    // against a known value.
    ASSERT_TRUE(board::setSdkValue(inner, 5210, 1, 4096));
    board::clearJournal();
    std::uint64_t length = 0;
    // For 5210 the caller's port 1 and type 4 reach the SDK unchanged.
    EXPECT_EQ(b.get(5210, &length, 1, 4), 0);
    EXPECT_EQ(length, 4096u);
    const auto reads = callsWithId(board::EntryKind::Read, 5210);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].dma, 1u);
    EXPECT_EQ(reads[0].type, 4);

    ASSERT_TRUE(board::setSdkValue(inner, 24092, 0, 0x55));
    std::uint32_t status = 0;
    // 24092 is handled differently: the caller asks for type 1 but the SDK is read with type 2.
    EXPECT_EQ(b.get(24092, &status, 0, 1), 0);
    EXPECT_EQ(status, 0x55u);
    const auto statusReads = callsWithId(board::EntryKind::Read, 24092);
    ASSERT_EQ(statusReads.size(), 1u);
    EXPECT_EQ(statusReads[0].type, 2) << "the status is read as unsigned 32-bit whatever the caller says";
}

TEST_P(Dispatch, ParameterDescriptionsByName) {
    ValuesBoard& b = board();
    char text[512] = "FG_TIMEOUT";
    // The buffer goes in holding a parameter name and comes out holding its description; an
    // unknown name, or one differing only in case, gives "-" and still returns 0.
    EXPECT_EQ(b.get(24114, text, 1, 6), 0);
    EXPECT_STREQ(text, "Internal framegrabber image timeout. This is independend of the runtime timeout value.");
    std::strcpy(text, "FG_NO_SUCH_THING");
    EXPECT_EQ(b.get(24114, text, 0, 6), 0);
    EXPECT_STREQ(text, "-");
    std::strcpy(text, "fg_timeout");
    EXPECT_EQ(b.get(24114, text, 0, 6), 0);
    EXPECT_STREQ(text, "-") << "names are compared exactly";

    union {
        char name[32];
        char* pointer;
    } cell{};
    std::strcpy(cell.name, "FG_TIMEOUT");
    // With type 22 the cell goes in holding the name and comes out holding a pointer to a new
    // string, which is released with the same id, port and type.
    EXPECT_EQ(b.get(24114, &cell, 0, 22), 0);
    EXPECT_STREQ(cell.pointer, "Internal framegrabber image timeout. This is independend of the runtime timeout value.");
    EXPECT_EQ(Fg_freeParameterStringWithType(b.record(), 24114, cell.pointer, 0, 22), 0);
}

TEST_P(Dispatch, TextsAreHandedOutAsNewCopiesOrCopiedIntoTheCallersBuffer) {
    ValuesBoard& b = board();
    // The file name is the applet's name with ".gdx" added.
    const std::string expected = std::string(appletName(applet())) + ".gdx";
    EXPECT_EQ(b.getText(24108, 1), expected);

    char* first = nullptr;
    char* second = nullptr;
    // Two hand-outs give two separate allocations with equal text, so each must be released on its
    // own.
    EXPECT_EQ(b.get(24108, &first, 0, 22), 0);
    EXPECT_EQ(b.get(24108, &second, 0, 22), 0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(std::string(first), expected);
    EXPECT_EQ(std::string(second), expected);
    EXPECT_EQ(Fg_freeParameterStringWithType(b.record(), 24108, first, 0, 22), 0);
    // Releasing the same pointer a second time returns -2070 instead of freeing it again.
    EXPECT_EQ(Fg_freeParameterStringWithType(b.record(), 24108, first, 0, 22), -2070) << "released once";
    EXPECT_EQ(Fg_freeParameterStringWithType(b.record(), 24108, second, 0, 22), 0);

    // A design text through the hand-out.
    ASSERT_TRUE(b.design()->setStatusText("Device1_Process0_AppletProperties_BuildTime", "2024-01-02 03:04"));
    char* built = nullptr;
    // A design text stored under Process0 is handed out on port 1 and read as plain text on port
    // 0.
    EXPECT_EQ(b.get(24011, &built, 1, 22), 0);
    ASSERT_NE(built, nullptr);
    EXPECT_STREQ(built, "2024-01-02 03:04");
    EXPECT_EQ(Fg_freeParameterStringWithType(b.record(), 24011, built, 1, 22), 0);
    EXPECT_EQ(b.getText(24011, 0), "2024-01-02 03:04");
}

// A stored text is handed out whole, as a copy by pointer or into the caller's buffer; the custom
// file path is as long as a configuration file can carry it (its key and the text fill one
// 255-character line piece), and one character more is refused.
TEST_P(Dispatch, StoredTextsAreHandedOutWhole) {
    ValuesBoard& b = board();
    // The key prefix is 20 characters, so the longest path is 235: a slash and 234 p's; one more p
    // is refused with -6000.
    const std::size_t longest = 255 - std::string("FG_LUT_CUSTOM_FILE='").size();
    const std::string path = "/" + std::string(longest - 1, 'p');
    EXPECT_EQ(b.setRaw(300000, (path + "p").c_str(), 1, 6), -6000);   // FG_LUT_CUSTOM_FILE
    // The processor is the table source: the custom file path is only stored.
    ASSERT_EQ(b.setRaw(300000, path.c_str(), 1, 6), 0);
    char* copy = nullptr;
    ASSERT_EQ(b.get(300000, &copy, 1, 22), 0);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::string(copy), path);
    EXPECT_EQ(Fg_freeParameterStringWithType(b.record(), 300000, copy, 1, 22), 0);
    // Type 22 gives a copy that must be freed; type 6 copies into a buffer exactly one byte longer
    // than the path, so the path and its terminator just fit.
    std::vector<char> whole(path.size() + 1, 'x');
    ASSERT_EQ(b.get(300000, whole.data(), 1, 6), 0);
    EXPECT_EQ(std::string(whole.data()), path);
}

// Each port reaches its own design parameter through a logical slot, and both ports the shared
// ones; a slot the design table lacks resolves to nothing.
TEST(DualAreaSlots, EachPortResolvesItsOwnRowOfASlot) {
    using orvo::models::DesignSlot;
    using orvo::models::SlotMap;
    using orvo::models::dual_area::DualAreaApplet;
    using orvo::models::slot;
    struct Case {
        DesignSlot slot;
        const char* port0;
        const char* port1;
    } cases[] = {
        {slot(orvo::models::CameraSlot::Dval), "Device1_Process0_Camera_DvalMode", "Device1_Process1_Camera_DvalMode"},
        {slot(orvo::models::AreaTriggerSlot::PulseFormClear),
         "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode",
         "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Clear_Mode"},
        {slot(orvo::models::AreaTriggerSlot::MissingFrameReset),
         "Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode",
         "Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam1_ResetMissing_Mode"},
        {slot(orvo::models::AreaTriggerSlot::InputStatus), "Device1_Process2_Trigger_TriggerInput_InputStatus_Status",
         "Device1_Process2_Trigger_TriggerInput_InputStatus_Status"},
    };
    // For each applet, maps for port 0 and port 1 are built from the same design rows; each slot
    // must resolve to the design slot of that port's name, and InputStatus to one shared name on
    // both ports.
    for (DualAreaApplet a : orvo::models::dual_area::kDualAreaApplets) {
        const auto rows = designParameterRows(a);
        const SlotMap port0 = SlotMap::build(rows, 0);
        const SlotMap port1 = SlotMap::build(rows, 1);
        for (const Case& c : cases) {
            EXPECT_EQ(port0[c.slot], designSlotOf(a, c.port0)) << c.port0;
            // A negative entry means the slot is unresolved, so port 1 must resolve every case
            // before the names are compared.
            ASSERT_GE(port1[c.slot], 0) << c.port0;
            EXPECT_EQ(port1[c.slot], designSlotOf(a, c.port1)) << c.port1;
        }
        // Only port 1's trigger block follows the other port's generator.
        EXPECT_LT(port0[slot(orvo::models::AreaTriggerSlot::SlaveMode)], 0);
        EXPECT_GE(port1[slot(orvo::models::AreaTriggerSlot::SlaveMode)], 0);
    }
    // The tri applet's port 0 has no camera mode row, so its map marks that slot negative.
    EXPECT_LT(SlotMap::build(designParameterRows(DualAreaApplet::kTri), 0)[slot(orvo::models::CameraSlot::Mode)], 0);
}

// Runs every Dispatch test once per applet in kAllApplets, named by appletTestName.
INSTANTIATE_TEST_SUITE_P(Applets, Dispatch, kAllApplets, appletTestName);

}  // namespace
}  // namespace dual_area_values
