// The values every group answers the same way (forms/StandardForm.h), through the exports of the
// built libraries: the timeout the SDK applies itself, the applet's constants and its design
// file's name, the SDK's own ids passed through, design reads and their failures, the board
// detection, and the buffer's fill level and the camera status word built from the banks of the
// member's frame buffer and the overflow flag.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "sim/grabcore5/SimBoard.h"
#include "tests/models/support/Board.h"

namespace standard_form_test {

namespace board = orvo::sim::board;
using members::Board;
using members::Group;
using members::MemberRef;
using orvo::models::dual_area::DualAreaApplet;
using orvo::models::dual_line::DualLineApplet;
using orvo::models::single_area::SingleAreaApplet;
using orvo::models::single_line::SingleLineApplet;

// Checks the answers every member gives alike, by driving each member's board through
// `forEachMember` and comparing its get/set results with values placed in the design and the SDK's
// record. Tests either write a design status or an SDK value first, or they clear the journal and
// then check which reads and writes reached the SDK. The id constants name the parameters that
// several tests share. The section tests run on one group only, because the groups differ in how
// many banks a buffer has and in which process names a port reads.
constexpr std::int32_t kTimeout = 600;
constexpr std::int32_t kCamStatus = 2000;
constexpr std::int32_t kCamStatusExtended = 2050;
constexpr std::int32_t kSdkBufferLength = 5210;
constexpr std::int32_t kDmaStatus = 24092;
constexpr std::int32_t kSimulatorEnable = 30099;
constexpr std::int32_t kOverflow = 110087;
constexpr std::int32_t kFillLevel = 110086;
constexpr std::int32_t kBoardDetection = 200381;

// Builds a design status name from a port and a suffix, so process(1, "Overflow_OverflowOccurred")
// gives "Device1_Process1_Overflow_OverflowOccurred"; camera() is the same with port 0.
std::string process(std::uint32_t port, const std::string& rest) {
    return "Device1_Process" + std::to_string(port) + "_" + rest;
}
std::string camera(const std::string& rest) { return process(0, rest); }

class StandardForm : public members::EachMemberTest {
protected:
    // Writes an integer design status as the pair {value, 0}. The tests that need a double put it
    // in the second slot instead, as the temperature reads do with {0, 47.5}.
    void status(const std::string& name, std::uint64_t value) {
        ASSERT_TRUE(board().design()->setStatus(name, {value, 0})) << name;
    }
    // Presets 0xDEADBEEF so an answer that never writes the output shows up in the compare. Reads
    // as type 2 and expects a zero result code.
    std::uint32_t getU32(std::int32_t id, std::uint32_t port) {
        std::uint32_t value = 0xDEADBEEF;
        EXPECT_EQ(board().get(id, &value, port, 2), 0) << id << " on port " << port;
        return value;
    }
    void* inner() { return board::innerHandleOfBoard(board().record()); }
    // The SDK calls on the inner handle with a given FG id since the last clear.
    static std::vector<board::JournalEntry> callsWithId(board::EntryKind kind, std::int32_t id) {
        std::vector<board::JournalEntry> out;
        for (const auto& e : board::journal(kind)) {
            if (e.id == id) out.push_back(e);
        }
        return out;
    }
};

// ---- Every member -------------------------------------------------------------------------------

TEST_F(StandardForm, TimeoutRange) {
    forEachMember(members::allMemberList(), [&] {
        Board& b = board();
        struct Case {
            std::int32_t value;
            std::int32_t code;
        } cases[] = {{2, 0}, {2147483646, 0}, {1000000, 0}, {1, -6000}, {0, -6000}, {-1, -6000},
                     {2147483647, -6000}, {INT32_MIN, -6000}};
        for (std::uint32_t dma : ports()) {
            for (const Case& c : cases) {
                // Resets the timeout to 777 before each case, so a refused value can be seen to
                // leave 777 in place. The journal is cleared afterwards so that the reset write is
                // not counted.
                ASSERT_EQ(b.set(kTimeout, 777, dma), 0);
                b.clearJournal();
                EXPECT_EQ(b.set(kTimeout, c.value, dma), c.code) << c.value;
                EXPECT_EQ(b.getInt(kTimeout, dma), c.code == 0 ? c.value : 777);
                const auto sdkCalls = callsWithId(board::EntryKind::Write, kTimeout);
                if (c.code == 0) {
                    ASSERT_EQ(sdkCalls.size(), 1u);
                    EXPECT_EQ(sdkCalls[0].dma, dma);
                    EXPECT_EQ(sdkCalls[0].type, 2);
                    // An accepted value reaches the SDK as exactly one write of type 2 on the same
                    // DMA port, carrying the value unchanged.
                    EXPECT_EQ(static_cast<std::int32_t>(sdkCalls[0].word), c.value);
                } else {
                    EXPECT_TRUE(sdkCalls.empty()) << "a refused value reaches no SDK";
                }
            }
        }
    });
}

// (The stand-in SDK has no fault switch for its own values, so the rollback after a refused
// FG_TIMEOUT call is shown by the form's own tests and by other rows' failing design writes.)
TEST_F(StandardForm, TimeoutHeldIsPassedOnAgainAndPortsKeepTheirOwn) {
    forEachMember(members::allMemberList(), [&] {
        Board& b = board();
        const std::uint32_t last = ports().back();
        // Gives the last port and port 0 different values. If the value were shared, reading the
        // last port would give 7000 instead of 5000.
        ASSERT_EQ(b.set(kTimeout, 5000, last), 0);
        if (ports().size() > 1) {
            ASSERT_EQ(b.set(kTimeout, 7000, 0), 0);
        }
        b.clearJournal();
        // Writes the value that is already held. The journal must still show one SDK write, so an
        // equal value is passed on again rather than skipped.
        EXPECT_EQ(b.set(kTimeout, 5000, last), 0);
        EXPECT_EQ(callsWithId(board::EntryKind::Write, kTimeout).size(), 1u);
        EXPECT_EQ(b.getInt(kTimeout, last), 5000);
        if (ports().size() > 1) {
            EXPECT_EQ(b.getInt(kTimeout, 0), 7000);
        }
    });
}

// The constants each member answers on every port: pixel depth, version and revision, the lookup
// table's implementation, input and output bits; and the name of its design file.
struct Constants {
    // A zero in pixelDepth or lutOutBits makes ConstantsOfEachMember skip that check. The
    // single-line members use zero for both.
    std::int32_t pixelDepth, lutInBits, lutOutBits;   // depth and output bits 0: no such parameter
};
constexpr members::Pinned<DualAreaApplet, Constants> kDualAreaConstants[] = {
    {DualAreaApplet::kMosaic, {12, 12, 12}}, {DualAreaApplet::kLuma, {16, 12, 16}}, {DualAreaApplet::kTri, {8, 8, 8}}};
constexpr members::Pinned<DualLineApplet, Constants> kDualLineConstants[] = {
    {DualLineApplet::kLuma, {16, 12, 16}}, {DualLineApplet::kTri, {8, 8, 8}}, {DualLineApplet::kMosaic, {8, 8, 8}}};
constexpr members::Pinned<SingleAreaApplet, Constants> kSingleAreaConstants[] = {
    {SingleAreaApplet::kMidMosaic, {12, 12, 12}}, {SingleAreaApplet::kMidTri, {12, 12, 12}},
    {SingleAreaApplet::kMidLuma, {12, 12, 12}},   {SingleAreaApplet::kMaxTri, {10, 10, 10}},
    {SingleAreaApplet::kMaxMosaic, {10, 10, 10}}, {SingleAreaApplet::kMaxLuma, {10, 10, 10}}};
constexpr members::Pinned<SingleLineApplet, Constants> kSingleLineConstants[] = {
    {SingleLineApplet::kMaxMosaicRgGb, {0, 8, 0}}, {SingleLineApplet::kMaxMosaicRbGg, {0, 8, 0}},
    {SingleLineApplet::kMaxTri, {0, 10, 0}},       {SingleLineApplet::kMidTri, {0, 12, 0}},
    {SingleLineApplet::kMidLuma, {0, 12, 0}},      {SingleLineApplet::kMaxLuma, {0, 10, 0}}};

TEST_F(StandardForm, ConstantsOfEachMember) {
    forEachMember(members::allMemberList(), [&] {
        Board& b = board();
        // Picks the entry pinned to the current applet from whichever of the four tables holds it.
        const Constants& c = members::pinnedFor(applet(), kDualAreaConstants, kDualLineConstants, kSingleAreaConstants,
                                                kSingleLineConstants);
        for (std::uint32_t dma : ports()) {
            if (c.pixelDepth != 0) {
                EXPECT_EQ(b.getInt(4000, dma), c.pixelDepth);
            }
            EXPECT_EQ(b.getInt(300007, dma), c.lutInBits);
            if (c.lutOutBits != 0) {
                EXPECT_EQ(b.getInt(300008, dma), c.lutOutBits);
            }
            if (isDualGroup(applet())) {
                EXPECT_EQ(b.getInt(24020, dma), 2);   // FG_APPLET_VERSION
                EXPECT_EQ(b.getInt(24030, dma), 1);   // FG_APPLET_REVISION
                EXPECT_EQ(b.getInt(300006, dma), 0);  // FG_LUT_IMPLEMENTATION_TYPE
            }
            // The design file name is the applet's name followed by ".gdx", and it is the same on
            // every port.
            EXPECT_EQ(b.getText(24108, dma), std::string(appletName(applet())) + ".gdx");
        }
    });
}

TEST_F(StandardForm, SdkOwnedIdsPassTheCallersDmaAndType) {
    forEachMember(members::allMemberList(), [&] {
        Board& b = board();
        const std::uint32_t last = ports().back();
        // Places a value in the SDK's own record for the last port. The read must return it
        // through a single SDK read that keeps the caller's DMA and type 4.
        ASSERT_TRUE(board::setSdkValue(inner(), kSdkBufferLength, last, 4096));
        board::clearJournal();
        std::uint64_t length = 0;
        EXPECT_EQ(b.get(kSdkBufferLength, &length, last, 4), 0);
        EXPECT_EQ(length, 4096u);
        const auto reads = callsWithId(board::EntryKind::Read, kSdkBufferLength);
        ASSERT_EQ(reads.size(), 1u);
        EXPECT_EQ(reads[0].dma, last);
        EXPECT_EQ(reads[0].type, 4);

        // The journal is not cleared again here. `callsWithId` filters by id, so the earlier
        // buffer-length read does not count towards this read.
        ASSERT_TRUE(board::setSdkValue(inner(), kDmaStatus, 0, 0x55));
        std::uint32_t status = 0;
        // The caller asks for type 1, but the journal must show type 2 for this read.
        EXPECT_EQ(b.get(kDmaStatus, &status, 0, 1), 0);
        EXPECT_EQ(status, 0x55u);
        const auto statusReads = callsWithId(board::EntryKind::Read, kDmaStatus);
        ASSERT_EQ(statusReads.size(), 1u);
        EXPECT_EQ(statusReads[0].type, 2) << "the status is read as unsigned 32-bit whatever the caller says";
        if (ports().size() > 1) {
            // The DMA status is the SDK's for the port.
            ASSERT_TRUE(board::setSdkValue(inner(), kDmaStatus, 1, 7));
            EXPECT_EQ(b.getInt(kDmaStatus, 1), 7);
            EXPECT_EQ(b.getInt(kDmaStatus, 0), 0x55);
        }
    });
}

TEST_F(StandardForm, FailedDesignReadPassesTheSdkCode) {
    forEachMember(members::allMemberList(), [&] {
        Board& b = board();
        const std::uint32_t last = ports().back();
        // Only the last port's overflow name fails, so port 0 reads a different name and still
        // succeeds. The code -33 must come back both as the result and from lastError().
        ASSERT_TRUE(b.design()->failReadsOf(process(last, "Overflow_OverflowOccurred"), -33));
        std::uint32_t overflow = 0;
        EXPECT_EQ(b.get(kOverflow, &overflow, last), -33);
        EXPECT_EQ(b.lastError(), -33);
        if (ports().size() > 1) {
            EXPECT_EQ(b.get(kOverflow, &overflow, 0), 0);
        }
    });
}

TEST_F(StandardForm, BoardDetectionInvertsTheDesignsFlag) {
    // Runs only on members whose table has a board detection row.
    forEachMember(members::memberListWhere([](MemberRef m) { return members::hasRow(m, kBoardDetection); }), [&] {
        Board& b = board();
        const std::string name = "Device1_Process0_BoardStatus_AlternativeBoardDetection";
        // Design flag 0 reads as 1 and flag 1 reads as 0. Every port reads the same Process0 name,
        // which is why the last port and port 0 are used interchangeably.
        status(name, 0);
        EXPECT_EQ(getU32(kBoardDetection, ports().back()), 1u);
        status(name, 1);
        EXPECT_EQ(getU32(kBoardDetection, 0), 0u);
        // A flag of 2 is neither value. The read returns -2031 and writes 0 into the output,
        // overwriting the 77.
        status(name, 2);
        std::uint32_t value = 77;
        EXPECT_EQ(b.get(kBoardDetection, &value, 0, 2), -2031);
        EXPECT_EQ(value, 0u);
    });
}

// ---- The dual-area group: design reads, two-bank buffers ------------------------------------

TEST_F(StandardForm, DesignReadsUseThePortsNamesAndThePortAsDma) {
    forEachMember(members::groupMemberList({members::Group::DualArea}), [&] {
        Board& b = board();
        const auto design = b.design();
        // The two ports get different pixel clocks, so a read that used the wrong port's name
        // would give the wrong number.
        ASSERT_TRUE(design->setStatus("Device1_Process1_Camera_PixelClock", {85000000, 0}));
        ASSERT_TRUE(design->setStatus("Device1_Process0_Camera_PixelClock", {40000000, 0}));
        ASSERT_TRUE(design->setStatus("Device1_Process0_BoardStatus_FpgaTemperature", {0, 47.5}));
        ASSERT_TRUE(design->setStatus("Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadPulses_Status", {17, 0}));
        ASSERT_TRUE(design->setStatus("Device1_Process0_BoardStatus_FpgaDNA", {0x0123456789ABCDEFull, 0}));
        // Cleared after the setup, so the journal holds only the five reads below, in the order
        // they are made.
        board::clearJournal();

        std::uint32_t clock = 0;
        EXPECT_EQ(b.get(11013, &clock, 1), 0);
        EXPECT_EQ(clock, 85000000u);
        EXPECT_EQ(b.get(11013, &clock, 0), 0);
        EXPECT_EQ(clock, 40000000u);
        double celsius = 0;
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
        // Each port reads its own pixel clock name with its own number as DMA. The temperature
        // reads the Process0 name and the trigger pulses read the Process2 name, but both carry
        // the asking port 1 as DMA. The type follows the value: 2 for 32-bit, 5 for double and 4
        // for the 64-bit DNA.
        EXPECT_EQ(reads, (std::vector<std::tuple<std::string, std::uint32_t, std::int32_t>>{
                             {"Device1_Process1_Camera_PixelClock", 1, 2},
                             {"Device1_Process0_Camera_PixelClock", 0, 2},
                             {"Device1_Process0_BoardStatus_FpgaTemperature", 1, 5},
                             {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadPulses_Status", 1, 2},
                             {"Device1_Process0_BoardStatus_FpgaDNA", 0, 4}}));
    });
}

TEST_F(StandardForm, FillLevelQuartersAndOverflowInTheCameraStatus) {
    forEachMember(members::groupMemberList({members::Group::DualArea}), [&] {
        // Only kTri has a single bank here. The other dual-area members have a second bank,
        // DRAM_A_1.
        const bool twoBanks = applet() != MemberRef(DualAreaApplet::kTri);
        struct Case {
            std::uint64_t bankA, bankB, overflow;
            std::uint32_t fill;
            std::uint32_t quarter;
        };
        // The level cases straddle the quarter boundaries: 24 gives 0, 25 gives 1, 74 gives 2 and
        // 75 gives 3. With two banks, {10, 60} reads the larger bank, so it gives 60 and quarter
        // 2. With one bank it gives 10 and quarter 0.
        const Case cases[] = {
            {24, 0, 0, 24, 0}, {25, 0, 0, 25, 1}, {74, 0, 0, 74, 2}, {75, 0, 0, 75, 3},
            {0, 0, 1, 100, 3},  // an overflow counts as a full buffer
            {10, 60, 0, twoBanks ? 60u : 10u, twoBanks ? 2u : 0u},
        };
        // Bits other than 0, 5, 6 and 7 pass from the SDK's own word.
        const std::uint32_t sdkWord = 0x1234FF00u | 0xE0u;
        for (std::uint32_t port : {0u, 1u}) {
            ASSERT_TRUE(board::setSdkValue(inner(), kCamStatusExtended, port, sdkWord));
            for (const Case& c : cases) {
                // Every status is rewritten for every case, so no bank or flag value carries over
                // from the case before.
                status(process(port, "Buffer_0_DRAM_A_0_FillLevel"), c.bankA);
                if (twoBanks) status(process(port, "Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel"), c.bankB);
                status(process(port, "Overflow_OverflowOccurred"), c.overflow);
                EXPECT_EQ(getU32(kFillLevel, port), c.fill) << c.bankA << "/" << c.bankB;
                // For example, {75, 0, 0} gives 0x1234FF00 | (3 << 6) = 0x1234FFC0. An overflow
                // also sets bit 5 and forces quarter 3.
                const std::uint32_t expected = 0x1234FF00u | (c.quarter << 6) | (std::uint32_t(c.overflow) << 5);
                EXPECT_EQ(getU32(kCamStatusExtended, port), expected) << c.bankA << " on port " << port;
                EXPECT_EQ(getU32(kCamStatus, port), 0u);
            }
        }
    });
}

TEST_F(StandardForm, CameraStatusBitZeroFromTheSdkOrTheSimulator) {
    forEachMember(members::groupMemberList({members::Group::DualArea}), [&] {
        // Bit 0 of the SDK's extended word on port 1 becomes kCamStatus on port 1 only, and port 0
        // keeps 0.
        ASSERT_TRUE(board::setSdkValue(inner(), kCamStatusExtended, 1, 1));
        EXPECT_EQ(getU32(kCamStatus, 1), 1u);
        EXPECT_EQ(getU32(kCamStatus, 0), 0u);
        // An enabled simulator is a camera that is always there.
        ASSERT_EQ(board().set(kSimulatorEnable, 1, 0), 0);
        EXPECT_EQ(getU32(kCamStatus, 0), 1u);
        EXPECT_EQ(getU32(kCamStatusExtended, 0) & 1u, 1u);
    });
}

TEST_F(StandardForm, FailedReadsPassTheirCode) {
    forEachMember(members::groupMemberList({members::Group::DualArea}), [&] {
        // A failing overflow read on port 1 fails both the extended status and the fill level with
        // the same code, and it leaves the output at 7.
        ASSERT_TRUE(board().design()->failReadsOf(process(1, "Overflow_OverflowOccurred"), -3400));
        std::uint32_t value = 7;
        EXPECT_EQ(board().get(kCamStatusExtended, &value, 1, 2), -3400);
        EXPECT_EQ(board().get(kFillLevel, &value, 1, 2), -3400);
        EXPECT_EQ(value, 7u) << "nothing written on a failure";
        EXPECT_EQ(getU32(kFillLevel, 0), 0u) << "port 0 reads its own buffer";
    });
}

// ---- The dual-line group: design reads, one bank per port ------------------------------------

TEST_F(StandardForm, DesignReadsPassThePortAsDmaAndReadTheTwinOnPortOne) {
    forEachMember(members::groupMemberList({members::Group::DualLine}), [&] {
        Board& b = board();
        auto d = b.design();
        // The overflow flag and the pixel clock are read from each port's own process name.
        d->setStatus("Device1_Process0_Overflow_OverflowOccurred", {0, 0});
        d->setStatus("Device1_Process1_Overflow_OverflowOccurred", {1, 0});
        EXPECT_EQ(b.getInt(110087, 0), 0);
        EXPECT_EQ(b.getInt(110087, 1), 1);
        d->setStatus("Device1_Process0_Camera_PixelClock", {85, 0});
        d->setStatus("Device1_Process1_Camera_PixelClock", {40, 0});
        EXPECT_EQ(b.getInt(11013, 0), 85);
        EXPECT_EQ(b.getInt(11013, 1), 40);
        // Board status and the shared block: both ports read the same parameter.
        d->setStatus("Device1_Process2_Trigger_Inputs_InputStatus_Status", {0x5A, 0});
        EXPECT_EQ(b.getInt(14010, 0), 0x5A);
        EXPECT_EQ(b.getInt(14010, 1), 0x5A);
        d->setStatus("Device1_Process0_BoardStatus_FpgaTemperature", {0, 51.5});
        EXPECT_DOUBLE_EQ(b.getDouble(200341, 1), 51.5);
        // Cleared so that only the two link width reads remain. Both read the Process0 name, and
        // each carries the port that asked as its DMA, in call order: port 1 first, then port 0.
        board::clearJournal();
        const std::int32_t width1 = b.getInt(200373, 1);
        EXPECT_EQ(b.getInt(200373, 0), width1);
        const auto reads = board::journal(board::EntryKind::Read);
        ASSERT_EQ(reads.size(), 2u);
        EXPECT_EQ(reads[0].nameText(), "Device1_Process0_BoardStatus_PcieCurrentLinkWidth");
        EXPECT_EQ(reads[0].dma, 1u);
        EXPECT_EQ(reads[1].dma, 0u);
    });
}

TEST_F(StandardForm, FillLevelIsFullExactlyWhenTheOverflowFlagIsOne) {
    forEachMember(members::groupMemberList({members::Group::DualLine}), [&] {
        Board& b = board();
        status("Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", 37);
        status("Device1_Process1_Buffer_0_DRAM_A_0_FillLevel", 12);
        struct Case {
            std::uint64_t overflow;
            std::int32_t port0;
        } cases[] = {{0, 37}, {1, 100}, {2, 37}};
        for (const Case& c : cases) {
            status("Device1_Process0_Overflow_OverflowOccurred", c.overflow);
            board::clearJournal();
            EXPECT_EQ(b.getInt(kFillLevel, 0), c.port0) << c.overflow;
            // An overflow answers without reading the level.
            EXPECT_EQ(board::journal(board::EntryKind::Read).size(), c.overflow == 1 ? 1u : 2u);
            EXPECT_EQ(b.getInt(kFillLevel, 1), 12) << "port 1 has its own buffer";
        }
        // If the overflow read fails on port 1, the fill level returns -2099 and leaves the output
        // at -5.
        b.design()->failReadsOf("Device1_Process1_Overflow_OverflowOccurred", -2099);
        std::int32_t value = -5;
        EXPECT_EQ(b.get(kFillLevel, &value, 1), -2099);
        EXPECT_EQ(value, -5);
    });
}

TEST_F(StandardForm, ExtendedCameraStatusCarriesOverflowAndFillQuarter) {
    forEachMember(members::groupMemberList({members::Group::DualLine}), [&] {
        Board& b = board();
        struct Case {
            std::uint64_t sdk, level, overflow;
            std::int32_t expected;
        } cases[] = {
            {0x00, 10, 0, 0x00},
            {0x01, 30, 0, 0x41},             // quarter 1 in bits 6 and 7
            {0xE2, 60, 0, 0x82},             // the SDK's bits 5 to 7 are replaced
            {0x01, 80, 0, 0xC1},
            {0x00, 10, 1, 0xE0},             // overflow: a full buffer, and bit 5
        };
        for (const Case& c : cases) {
            ASSERT_TRUE(board::setSdkValue(inner(), kCamStatusExtended, 1, c.sdk));
            status("Device1_Process1_Buffer_0_DRAM_A_0_FillLevel", c.level);
            status("Device1_Process1_Overflow_OverflowOccurred", c.overflow);
            EXPECT_EQ(b.getInt(kCamStatusExtended, 1), c.expected) << c.level;
            // kCamStatus is bit 0 of the extended word.
            EXPECT_EQ(b.getInt(kCamStatus, 1), c.expected & 1);
        }
    });
}

// ---- The single-area group: four-bank buffers of the Medium members -------------------------

// The fill level is the largest bank of the four-bank buffers and the first bank elsewhere; an
// overflow reads as full. The extended camera status carries both.
TEST_F(StandardForm, FillLevelAndExtendedCameraStatus) {
    forEachMember(members::groupMemberList({members::Group::SingleArea}), [&] {
        Board& b = board();
        const auto design = b.design();
        // A buffer of four words per address step keeps one in each of four banks.
        const bool fourBanks = orvo::models::single_area::profileOf(applet().as<SingleAreaApplet>()).bufferWords == 4;
        ASSERT_TRUE(design->setStatus(camera("Buffer_0_DRAM_A_0_FillLevel"), {12, 0}));
        if (fourBanks) {
            ASSERT_TRUE(design->setStatus(camera("Buffer_0_DRAM_A_0_DRAM_A_2_FillLevel"), {60, 0}));
        }
        const std::int32_t level = fourBanks ? 60 : 12;
        EXPECT_EQ(b.getInt(kFillLevel, 0), level);
        const auto extended = static_cast<std::uint32_t>(b.getInt(kCamStatusExtended, 0));
        EXPECT_EQ((extended >> 5) & 1u, 0u);
        // A level of 60 falls in quarter 2, and a level of 12 falls in quarter 0.
        EXPECT_EQ((extended >> 6) & 3u, fourBanks ? 2u : 0u);

        // Setting overflow forces a fill level of 100 and quarter 3, with bit 5 set, whatever the
        // banks hold.
        ASSERT_TRUE(design->setStatus(camera("Overflow_OverflowOccurred"), {1, 0}));
        EXPECT_EQ(b.getInt(kFillLevel, 0), 100);
        const auto overflowed = static_cast<std::uint32_t>(b.getInt(kCamStatusExtended, 0));
        EXPECT_EQ((overflowed >> 5) & 1u, 1u);
        EXPECT_EQ((overflowed >> 6) & 3u, 3u);
        EXPECT_EQ(b.getInt(kCamStatus, 0), static_cast<std::int32_t>(overflowed & 1u));
    });
}

}  // namespace standard_form_test
