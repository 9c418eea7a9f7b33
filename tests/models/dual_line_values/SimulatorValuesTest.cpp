// Camera simulator of the line applets through the exports: trigger mode writes, the pixel
// frequency split per member granularity, the line timing rounded to the granularity and read
// back as programmed, the frame-rate limit at its edge with both gaps programmed as 0, and the
// member's clock in the rate read-backs.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/models/dual_line_values/LineValuesFixture.h"

namespace dual_line_values {
namespace simulator_values_test {

// Drives each line applet's camera simulator settings through board().set and setDouble, then
// checks the register writes in the board's journal and the values read back. LineSimulator knows
// each applet's pixel granularity and clock. Its pixelFrequencyMode puts the simulator in mode 0
// at the full clock with a chosen width, height and gaps, then clears the journal. writes()
// returns everything journaled since the last clear, so each test clears the journal before every
// step whose writes it compares.
constexpr std::int32_t kWidth = 30102;
constexpr std::int32_t kLineGap = 30105;
constexpr std::int32_t kPixelFrequency = 30106;
constexpr std::int32_t kHeight = 200322;
constexpr std::int32_t kFrameGap = 200325;
constexpr std::int32_t kSelectMode = 200328;
constexpr std::int32_t kFrameRate = 200352;
constexpr std::int32_t kTriggerMode = 200355;

const std::string kSim = "Device1_Process1_CameraSimulator_";

// Builds the expected journal entry for a simulator register: the name gets the kSim prefix and
// the other two fields are fixed at 1 and 2, so every expected write here shares them.
Write u32(const std::string& name, std::uint64_t value) { return Write(kSim + name, 1, 2, value); }

class LineSimulator : public LineValuesTest {
protected:
    // Pixels per step: 3 for Luma, 1 for Tri, 4 for every other applet. Widths and gaps are
    // expected rounded up to a multiple of it, and register counts divided by it.
    std::uint32_t granularity() const {
        return applet() == DualLineApplet::kLuma ? 3 : applet() == DualLineApplet::kTri ? 1 : 4;
    }
    // Luma runs at exactly 375 MHz. Tri and the fall-through Mosaic case use the largest double
    // just below 125 and 500 MHz.
    double clockHz() const {
        switch (applet()) {
            case DualLineApplet::kLuma: return 375e6;
            case DualLineApplet::kTri: return std::nextafter(125e6, 0.0);
            case DualLineApplet::kMosaic: break;
        }
        return std::nextafter(500e6, 0.0);
    }
    // Pixel-frequency mode at the full clock, with the given width and gaps.
    void pixelFrequencyMode(std::int32_t width, std::int32_t lineGap, std::int32_t height, std::int32_t frameGap) {
        LineBoard& b = board();
        ASSERT_EQ(b.setDouble(kPixelFrequency, clockHz() / 1e6, 1), 0);
        ASSERT_EQ(b.set(kSelectMode, 0, 1), 0);
        // Each gap is zeroed before its width or height is set, and only then given its value, so
        // a gap left by an earlier step never counts against the new width or height.
        ASSERT_EQ(b.set(kLineGap, 0, 1), 0);
        ASSERT_EQ(b.set(kWidth, width, 1), 0);
        ASSERT_EQ(b.set(kLineGap, lineGap, 1), 0);
        ASSERT_EQ(b.set(kFrameGap, 0, 1), 0);
        ASSERT_EQ(b.set(kHeight, height, 1), 0);
        ASSERT_EQ(b.set(kFrameGap, frameGap, 1), 0);
        b.clearJournal();
    }
};

TEST_P(LineSimulator, TriggerModeWritesFreeRunSelectThenValveMode) {
    LineBoard& b = board();
    struct Case {
        std::int32_t mode;
        std::uint64_t freeRun, valve;
    };
    // Each case lists the mode and the two words it must write, free-run select first and valve
    // mode second.
    for (const Case c : {Case{0, 1, 2}, Case{8, 0, 1}, Case{9, 0, 2}}) {
        b.clearJournal();
        ASSERT_EQ(b.set(kTriggerMode, c.mode, 1), 0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{u32("TriggerValve_FreeRun_Select", c.freeRun),
                                                  u32("TriggerValve_TriggerValve_Mode", c.valve)}));
        EXPECT_EQ(b.getInt(kTriggerMode, 1), c.mode);
    }
    // Mode 5 is refused with -6000, and the last accepted mode, 9, stays.
    EXPECT_EQ(b.set(kTriggerMode, 5, 1), -6000);
    EXPECT_EQ(b.getInt(kTriggerMode, 1), 9);
}

TEST_P(LineSimulator, PixelFrequencySplitFollowsTheGranularity) {
    LineBoard& b = board();
    // n = round(f * 16 / G), divisor 2000 / n.
    for (double mhz : {100.0, 37.5, 1.0}) {
        // floor(x + 0.5) rounds half up. At 100 MHz, Luma gives 533.33 and so 533 with divisor
        // 2000 / 533 = 3, Tri gives 1600 with divisor 1, and Mosaic gives 400 with divisor 5.
        const auto n = static_cast<std::uint64_t>(std::floor(mhz * 16.0 / granularity() + 0.5));
        b.clearJournal();
        ASSERT_EQ(b.setDouble(kPixelFrequency, mhz, 1), 0) << mhz;
        EXPECT_EQ(b.writesTo("PixelFrequency_"),
                  (std::vector<Write>{u32("PixelFrequency_ActivePixel_Number", n),
                                      u32("PixelFrequency_RepeatPat_Divisor", 2000 / n),
                                      u32("PixelFrequency_SequenceLength_ImageWidth", 2000)}))
            << mhz;
    }
    if (applet() == DualLineApplet::kLuma) {
        b.clearJournal();
        // 375 * 16 / 3 is exactly 2000, so the whole sequence length is active and the divisor is
        // 1.
        ASSERT_EQ(b.setDouble(kPixelFrequency, 375.0, 1), 0);
        EXPECT_EQ(b.writesTo("ActivePixel_Number")[0].word, 2000u);
        EXPECT_EQ(b.writesTo("RepeatPat_Divisor")[0].word, 1u);
    }
    b.clearJournal();
    // Negative, too high, NaN and zero are all refused, and none of them leaves a write in the
    // journal.
    for (double bad : {-0.5, 4000.5, std::numeric_limits<double>::quiet_NaN(), 0.0}) {
        EXPECT_EQ(b.setDouble(kPixelFrequency, bad, 1), -6000) << bad;
    }
    EXPECT_TRUE(b.writes().empty());
}

TEST_P(LineSimulator, LineTimingIsRoundedToTheGranularityAndReadBackAsProgrammed) {
    LineBoard& b = board();
    pixelFrequencyMode(990, 0, 100, 0);
    const std::uint32_t g = granularity();
    const auto up = [g](std::uint64_t v) { return (v + g - 1) / g * g; };
    ASSERT_EQ(b.set(kWidth, 1000, 1), 0);
    ASSERT_EQ(b.set(kLineGap, 10, 1), 0);
    // For Luma, 1000 and 10 round up to 1002 and 12, so Size_ImageWidth is 1014 / 3 = 338 and the
    // last write, LineGap_Number, carries 1002 / 3 = 334.
    const std::uint64_t w = up(1000), gap = up(10);
    EXPECT_EQ(b.writes().back(), u32("LineGap_Number", w / g));
    EXPECT_EQ(b.writesTo("Size_ImageWidth").back(), u32("Size_ImageWidth", (w + gap) / g));
    if (applet() == DualLineApplet::kLuma) {
        EXPECT_EQ(b.writesTo("Size_ImageWidth").back().word, 338u);
        EXPECT_EQ(b.writes().back().word, 334u);
    }
    // The read-back gives the rounded values, not the 1000 and 10 that were asked for.
    EXPECT_EQ(b.getInt(kWidth, 1), static_cast<std::int32_t>(w));
    EXPECT_EQ(b.getInt(kLineGap, 1), static_cast<std::int32_t>(gap));

    // Width + gap may reach 65536 but not pass it once rounded.
    ASSERT_EQ(b.set(kLineGap, 0, 1), 0);
    // With gap 0, Luma rounds 65536 up to 65538 and is refused, while Tri and Mosaic keep 65536
    // and accept it.
    EXPECT_EQ(b.set(kWidth, 65536, 1), applet() == DualLineApplet::kLuma ? -6000 : 0);
    // This is the largest multiple of g not above 65535: 65535 for Luma and Tri, 65532 for Mosaic.
    ASSERT_EQ(b.set(kWidth, 65535 - 65535 % g, 1), 0);
    EXPECT_EQ(b.getInt(kWidth, 1), static_cast<std::int32_t>(65535 - 65535 % g));
    // A gap that, rounded up, takes the sum past 65536.
    EXPECT_EQ(b.set(kLineGap, static_cast<std::int32_t>(65536 - (65535 - 65535 % g) + 1), 1), -6000);
    EXPECT_EQ(b.set(kWidth, 0, 1), -6000);
}

TEST_P(LineSimulator, FrameRateLimitAndItsZeroGaps) {
    LineBoard& b = board();
    const std::uint32_t g = granularity();
    const std::uint32_t width = 996;  // a multiple of 1, 3 and 4
    pixelFrequencyMode(static_cast<std::int32_t>(width), static_cast<std::int32_t>(2 * g), 100, 7);
    // This is the highest rate: 100 lines of width + g pixels at the member's clock. For Luma,
    // 375e6 / 99900 is about 3753.75 Hz.
    const double limit = clockHz() / (100.0 * (width + g));
    EXPECT_EQ(b.setDouble(kFrameRate, std::nextafter(limit, 1e12), 1), -6000);
    EXPECT_EQ(b.setDouble(kFrameRate, 0.09, 1), -6000);
    EXPECT_TRUE(b.writes().empty());

    ASSERT_EQ(b.setDouble(kFrameRate, limit, 1), 0);
    // The line period in 8 ns ticks, rounded. At the Luma limit that is 33300 ticks per frame over
    // 100 lines, which gives 333.
    const auto ticks = static_cast<std::uint64_t>(std::floor(1.0 / (limit * 8e-9) / 100.0 + 0.5));
    EXPECT_EQ(b.writes(), (std::vector<Write>{u32("PixelFrequency_SequenceLength_ImageWidth", ticks),
                                              u32("PixelFrequency_ActivePixel_Number", 1),
                                              u32("Size_ImageWidth", width / g), u32("LineGap_Number", width / g),
                                              u32("Size_ImageHeight", 100), u32("FrameGap_Number", 100)}));
    // In frame-rate mode the gaps read back as 0, even though 2g and 7 were programmed beforehand.
    EXPECT_EQ(b.getInt(kLineGap, 1), 0);
    EXPECT_EQ(b.getInt(kFrameGap, 1), 0);
    // In frame-rate mode the rate reads back as the simulator runs it: the rate asked for up
    // to the rounding of the line period to whole ticks.
    const double half = limit / 2;
    ASSERT_EQ(b.setDouble(kFrameRate, half, 1), 0);
    ASSERT_EQ(b.set(kSelectMode, 2, 1), 0);
    // For Luma, half the limit gives 666 ticks per line.
    const auto halfTicks = static_cast<std::uint64_t>(std::floor(1.0 / (half * 8e-9) / 100.0 + 0.5));
    EXPECT_NEAR(b.getDouble(kFrameRate, 1), 1.0 / (100.0 * static_cast<double>(halfTicks) * 8e-9), 1e-9);
    EXPECT_NEAR(b.getDouble(kFrameRate, 1) / half, 1.0, 1e-2);
}

TEST_P(LineSimulator, FullClockIsTheMembersOwn) {
    LineBoard& b = board();
    pixelFrequencyMode(996, 0, 100, 0);
    ASSERT_EQ(b.set(kSelectMode, 1, 1), 0);
    // In mode 1 the frequency reads exactly the member's clock, so Tri and Mosaic read just under
    // 125 and 500.
    EXPECT_EQ(b.getDouble(kPixelFrequency, 1), clockHz() / 1e6);
    ASSERT_EQ(b.set(kSelectMode, 0, 1), 0);
    // Back in mode 0 the realised frequency is N * G pixels per 2000 ticks of 8 ns.
    const double realised = b.getDouble(kPixelFrequency, 1);
    // For Luma, N = 2000 gives 6000 pixels in 16 µs, which is 375 MHz. The tolerance also covers
    // Tri and Mosaic, whose N of 2000 realises 125 and 500 against clocks just below those.
    EXPECT_NEAR(realised, clockHz() / 1e6, 1e-6);
    EXPECT_EQ(b.set(kSelectMode, 3, 1), -6000);
}

// Runs every test once per applet in kAllLineApplets, named by lineAppletTestName.
INSTANTIATE_TEST_SUITE_P(Applets, LineSimulator, kAllLineApplets, lineAppletTestName);

}  // namespace simulator_values_test
}  // namespace dual_line_values
