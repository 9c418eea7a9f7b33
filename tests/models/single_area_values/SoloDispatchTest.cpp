// Set and get dispatch of the single-area applets through their exports: the one camera port,
// the refusals with their log lines, the process count on any DMA index, the description query,
// the texts and constants each member answers, and the fill level and camera status built on the
// frame buffer's banks.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/models/single_area_values/SoloValuesFixture.h"

namespace single_area_values {
namespace {

// FG ids used by these tests; several of them also appear by FG name inside the expected refusal
// lines below.
constexpr std::int32_t kCamStatus = 2000;
constexpr std::int32_t kCamStatusExtended = 2050;
constexpr std::int32_t kNrOfProcesses = 3070;
constexpr std::int32_t kPixelDepth = 4000;
constexpr std::int32_t kWidth = 100;
constexpr std::int32_t kBayerInit = 13020;
constexpr std::int32_t kGdxFile = 24108;
constexpr std::int32_t kAppletId = 24010;
constexpr std::int32_t kParamDescr = 24114;
constexpr std::int32_t kFillLevel = 110086;
constexpr std::int32_t kSensorHeight = 200221;
constexpr std::int32_t kLutInBits = 300007;
constexpr std::int32_t kLutOutBits = 300008;
constexpr std::int32_t kPixelClockZ = 11016;

class SoloDispatch : public SoloValuesTest {};

TEST_P(SoloDispatch, OnlyDmaZeroIsACameraPortAndTheProcessCountAnswersAnywhere) {
    SoloBoard& b = board();
    // This is the same log level at which RefusalsWithTheirLines does get its warning lines, so
    // the empty line list checked below means DMA refusals write nothing, not that lines were
    // filtered out.
    setLogLevel(4);
    // Indices 1, 2 and 7 all refuse the width with -2070, both when set and when read, yet each of
    // them answers the process count as 1.
    for (std::uint32_t dma : {1u, 2u, 7u}) {
        EXPECT_EQ(b.set(kWidth, 512, dma), -2070) << dma;
        std::int32_t value = 0;
        EXPECT_EQ(b.get(kWidth, &value, dma), -2070) << dma;
        std::int32_t processes = 0;
        EXPECT_EQ(b.get(kNrOfProcesses, &processes, dma), 0) << dma;
        EXPECT_EQ(processes, 1);
    }
    EXPECT_TRUE(warningLines().empty()) << "an unknown DMA index is refused without a line";
    EXPECT_TRUE(b.writes().empty());
    // Port 0 still reads its default width of 1024, so none of the refused sets reached it.
    EXPECT_EQ(b.getInt(kWidth, 0), 1024);
}

TEST_P(SoloDispatch, RefusalsWithTheirLines) {
    SoloBoard& b = board();
    setLogLevel(4);
    // Whether the case sets or gets, the id, the code expected both as the return value and as
    // lastError, and the exact text of the one warning line.
    struct Case {
        bool set;
        std::int32_t id;
        std::int32_t code;
        std::string line;
    };
    std::vector<Case> cases{
        {true, kCamStatus, -12, "trying to set read-only SDK parameter 'FG_CAMSTATUS' on process 0!"},
        {true, kLutInBits, -12, "trying to set read-only SDK parameter 'FG_LUT_IN_BITS' on process 0!"},
        {true, 0, -2070, "trying to set unknown SDK parameter '0' on process 0!"},
        {false, 0, -2070, "trying to get unknown SDK parameter '0' on process 0!"},
    };
    // On Full members the pixel clock Z is read-only and the sensor height is unknown in both
    // directions. On the other members the pixel clock Z is unknown, so even reading it is
    // refused.
    if (isFull(applet())) {
        cases.push_back({true, kPixelClockZ, -12,
                         "trying to set read-only SDK parameter 'FG_CAMERA_LINK_PIXEL_CLOCK_Z' on process 0!"});
        cases.push_back({false, kSensorHeight, -2070, "trying to get unknown SDK parameter '200221' on process 0!"});
        cases.push_back({true, kSensorHeight, -2070, "trying to set unknown SDK parameter '200221' on process 0!"});
    } else {
        cases.push_back({false, kPixelClockZ, -2070, "trying to get unknown SDK parameter '11016' on process 0!"});
    }
    // The Bayer init id is unknown to every member except the two mosaic ones.
    if (applet() != SingleAreaApplet::kMidMosaic && applet() != SingleAreaApplet::kMaxMosaic) {
        cases.push_back({true, kBayerInit, -2070, "trying to set unknown SDK parameter '13020' on process 0!"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Lines are cleared for each case, so exactly the one line this refusal produced is
        // counted.
        clearLines();
        // For a set this is the value passed in; for a get it is the output, which is left
        // unchecked.
        std::int32_t value = 1;
        EXPECT_EQ(c.set ? b.set(c.id, value, 0) : b.get(c.id, &value, 0), c.code);
        EXPECT_EQ(b.lastError(), c.code);
        const auto lines = warningLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(messageOf(lines[0]), c.line);
    }
    // None of the refusals wrote anything to the design.
    EXPECT_TRUE(b.writes().empty());
}

TEST_P(SoloDispatch, TextsConstantsAndDescriptions) {
    SoloBoard& b = board();
    EXPECT_EQ(b.getText(kGdxFile, 0), std::string(appletName(applet())) + ".gdx");
    // Full members report 10 bits and the others 12; pixel depth and both LUT widths agree on that
    // value.
    const std::int32_t bits = isFull(applet()) ? 10 : 12;
    EXPECT_EQ(b.getInt(kPixelDepth, 0), bits);
    EXPECT_EQ(b.getInt(kLutInBits, 0), bits);
    EXPECT_EQ(b.getInt(kLutOutBits, 0), bits);

    // The description query reads the name from the caller's buffer and answers in its place.
    char text[1024] = "FG_WIDTH";
    // Type 6 uses the buffer both ways: the FG name goes in and the description comes back. An
    // unknown name gives back "-".
    ASSERT_EQ(b.get(kParamDescr, text, 0, 6), 0);
    EXPECT_NE(std::string(text), "FG_WIDTH");
    EXPECT_NE(std::string(text), "-");
    std::strcpy(text, "FG_NO_SUCH_PARAMETER");
    ASSERT_EQ(b.get(kParamDescr, text, 0, 6), 0);
    EXPECT_EQ(std::string(text), "-");

    // A type-22 read hands out a text of its own, released once.
    char* handed = nullptr;
    // Type 22 writes a pointer to a string it allocates; it is freed with the same record, id, DMA
    // and type.
    ASSERT_EQ(b.get(kAppletId, &handed, 0, 22), 0);
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(std::string(handed), b.getText(kAppletId, 0));
    EXPECT_EQ(Fg_freeParameterStringWithType(b.record(), kAppletId, handed, 0, 22), 0);
}

// The fill level is the largest bank of the four-bank buffers and the first bank elsewhere; an
// overflow reads as full. The extended camera status carries both.
TEST_P(SoloDispatch, FillLevelAndExtendedCameraStatus) {
    SoloBoard& b = board();
    const auto design = b.design();
    const bool fourBanks = applet() == SingleAreaApplet::kMidMosaic || applet() == SingleAreaApplet::kMidLuma;
    // Bank A_0 gets 12; on four-bank members bank A_2 gets 60, so the expected level is the larger
    // one, 60, and otherwise 12.
    ASSERT_TRUE(design->setStatus(camera("Buffer_0_DRAM_A_0_FillLevel"), {12, 0}));
    if (fourBanks) {
        ASSERT_TRUE(design->setStatus(camera("Buffer_0_DRAM_A_0_DRAM_A_2_FillLevel"), {60, 0}));
    }
    const std::int32_t level = fourBanks ? 60 : 12;
    EXPECT_EQ(b.getInt(kFillLevel, 0), level);
    const auto extended = static_cast<std::uint32_t>(b.getInt(kCamStatusExtended, 0));
    // Bit 5 stays clear without overflow. Bits 6–7 read 2 on four-bank members here and 0 on the
    // others.
    EXPECT_EQ((extended >> 5) & 1u, 0u);
    EXPECT_EQ((extended >> 6) & 3u, fourBanks ? 2u : 0u);

    ASSERT_TRUE(design->setStatus(camera("Overflow_OverflowOccurred"), {1, 0}));
    // Once an overflow is flagged, the level reads 100 on every member, whatever the banks hold.
    EXPECT_EQ(b.getInt(kFillLevel, 0), 100);
    const auto overflowed = static_cast<std::uint32_t>(b.getInt(kCamStatusExtended, 0));
    EXPECT_EQ((overflowed >> 5) & 1u, 1u);
    EXPECT_EQ((overflowed >> 6) & 3u, 3u);
    // FG_CAMSTATUS matches bit 0 of the extended status.
    EXPECT_EQ(b.getInt(kCamStatus, 0), static_cast<std::int32_t>(overflowed & 1u));
}

// Runs every test above once per single-area applet.
INSTANTIATE_TEST_SUITE_P(Applets, SoloDispatch, kAllSoloApplets, soloTestName);

}  // namespace
}  // namespace single_area_values
