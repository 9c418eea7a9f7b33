// The computed status values of the line applets: fill level and overflow, the digital outputs,
// the analyzers' pulse-count difference, the legacy CC selections, the camera and DMA status, the
// simulator's pixel counts and the board detection.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "models/common/calc/SignalRouting.h"
#include "tests/models/dual_line_values/LineValuesFixture.h"

namespace dual_line_values {
namespace {

namespace board = orvo::sim::board;
using orvo::calc::widenPulseCountDifference;

// Checks the computed status values of each line applet. It plants raw design status registers by
// name, or SDK values through the board's inner handle, then reads the computed value through
// board().getInt or get. Several tests also count the design reads in the board journal or make
// one read fail, to check how the computation orders its reads and what it leaves in the output on
// an error. One unparameterised test calls widenPulseCountDifference directly.
constexpr std::int32_t kFillLevel = 110086, kDigioOutput = 14020, kDifference = 200439;
constexpr std::int32_t kCcSel0 = 14001, kCc1Source = 14041, kCc1Polarity = 14031;
constexpr std::int32_t kCamStatus = 2000, kCamStatusExtended = 2050, kDmaStatus = 24092;
constexpr std::int32_t kSimPassive = 30100, kSimActive = 30101, kBoardDetection = 200381;
constexpr std::int32_t kGpo3Source = 200387, kGpo7Source = 200391;

class LineStatus : public LineValuesTest {
protected:
    // Sets a named design status register. The assertion fails, naming the register, if setStatus
    // returns false.
    void status(const char* name, std::uint64_t value) {
        ASSERT_TRUE(board().design()->setStatus(name, {value, 0})) << name;
    }
    // The board record's inner handle, which setSdkValue needs in order to plant SDK values.
    const void* inner() { return board::innerHandleOfBoard(board().record()); }
};

TEST_P(LineStatus, FillLevelIsFullExactlyWhenTheOverflowFlagIsOne) {
    LineBoard& b = board();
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
    // A failing read of port 1's overflow flag passes its code -2099 through and leaves the
    // caller's value at -5.
    b.design()->failReadsOf("Device1_Process1_Overflow_OverflowOccurred", -2099);
    std::int32_t value = -5;
    EXPECT_EQ(b.get(kFillLevel, &value, 1), -2099);
    EXPECT_EQ(value, -5);
}

TEST_P(LineStatus, DigitalOutputsAreKnownOnlyWhileBothCarryALevel) {
    LineBoard& b = board();
    // The constructor routes VCC to both.
    EXPECT_EQ(b.getInt(kDigioOutput, 0), 3);
    EXPECT_EQ(b.getInt(kDigioOutput, 1), 3);
    struct Case {
        std::int32_t gpo3, gpo7, expected;
    } cases[] = {
        {5, 4, 1}, {5, 5, 3}, {4, 4, 0}, {4, 5, 2}, {4, 2001, -1}, {2002, 5, -1}, {2002, 4, -1},
    };
    for (const Case& c : cases) {
        // Set on port 1: both ports read the shared outputs.
        ASSERT_EQ(b.set(kGpo3Source, c.gpo3, 1), 0);
        ASSERT_EQ(b.set(kGpo7Source, c.gpo7, 1), 0);
        EXPECT_EQ(b.getInt(kDigioOutput, 0), c.expected) << c.gpo3 << "/" << c.gpo7;
        EXPECT_EQ(b.getInt(kDigioOutput, 1), c.expected);
    }
}

TEST(LinePulseCountDifference, ThirtyThreeBitsWidenWithTheirSign) {
    struct Case {
        std::uint64_t raw;
        std::int64_t expected;
    } cases[] = {
        {0x1FFFFFFFFull, -1},
        {0x100000000ull, -(std::int64_t{1} << 32)},
        {5, 5},
        {0xFFFFFFFFull, 0xFFFFFFFFll},
        {0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(widenPulseCountDifference(c.raw), c.expected) << c.raw;
}

TEST_P(LineStatus, PulseCountDifferenceIsReadAsSixtyFourBitsOnEitherPort) {
    LineBoard& b = board();
    // This 33-bit value, 0x1FFFFFFFE, widens to -2.
    status("Device1_Process2_Trigger_Analyzer_Difference_Status", 0x1FFFFFFFEull);
    for (std::uint32_t dma : {0u, 1u}) {
        std::int64_t value = 0;
        ASSERT_EQ(b.get(kDifference, &value, dma, 3), 0);
        EXPECT_EQ(value, -2);
    }
    const auto reads = board::journal(board::EntryKind::Read);
    ASSERT_EQ(reads.size(), 2u);
    // The get is made with type 3 into an int64; the journal shows that type on the first read and
    // port 1 on the second.
    EXPECT_EQ(reads[0].type, 3);
    EXPECT_EQ(reads[1].dma, 1u);
}

TEST_P(LineStatus, LegacyCcSelectionFollowsTheCcSourceAndPolarityOfThePort) {
    LineBoard& b = board();
    struct Case {
        std::uint32_t port;
        std::int32_t source, polarity, expected;
    } cases[] = {
        {0, 2000, 1, 0},  {0, 2000, 0, 6},  {0, 5, 0, 5},  {0, 5, 1, 5},  {0, 2010, 1, -1},
        {1, 2010, 1, 0},  {1, 2010, 0, 6},  {1, 2000, 1, -1}, {0, 2002, 1, 2},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(b.set(kCc1Source, c.source, c.port), 0) << c.source;
        ASSERT_EQ(b.set(kCc1Polarity, c.polarity, c.port), 0);
        EXPECT_EQ(b.getInt(kCcSel0, c.port), c.expected) << c.port << ": " << c.source << "/" << c.polarity;
    }
}

TEST_P(LineStatus, ExtendedCameraStatusCarriesOverflowAndFillQuarter) {
    LineBoard& b = board();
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
        // The plain camera status is bit 0 of the extended one.
        EXPECT_EQ(b.getInt(kCamStatus, 1), c.expected & 1);
    }
}

TEST_P(LineStatus, DmaStatusIsTheSdksForThePort) {
    LineBoard& b = board();
    ASSERT_TRUE(board::setSdkValue(inner(), kDmaStatus, 1, 7));
    EXPECT_EQ(b.getInt(kDmaStatus, 1), 7);
    // The SDK value was planted for port 1 only, so port 0 reads 0.
    EXPECT_EQ(b.getInt(kDmaStatus, 0), 0);
}

TEST_P(LineStatus, BoardDetectionInvertsTheDesignsFlag) {
    LineBoard& b = board();
    status("Device1_Process0_BoardStatus_AlternativeBoardDetection", 0);
    EXPECT_EQ(b.getInt(kBoardDetection, 1), 1);
    status("Device1_Process0_BoardStatus_AlternativeBoardDetection", 1);
    EXPECT_EQ(b.getInt(kBoardDetection, 0), 0);
    status("Device1_Process0_BoardStatus_AlternativeBoardDetection", 2);
    std::int32_t value = 9;
    // A flag other than 0 or 1 fails with -2031 and zeroes the output, unlike the fill-level read
    // error that leaves it untouched.
    EXPECT_EQ(b.get(kBoardDetection, &value, 0), -2031);
    EXPECT_EQ(value, 0);
}

INSTANTIATE_TEST_SUITE_P(Applets, LineStatus, kAllLineApplets, lineAppletTestName);

}  // namespace
}  // namespace dual_line_values
