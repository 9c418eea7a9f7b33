// The camera simulator through the exports: line and frame timing in the design's units for the
// granularity of each applet, the speed settings (active count, repeat divisor, line period),
// the size limits of each select mode, the re-programming of a mode change, the enumerated
// settings and the rollback of a failed write.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "framework/info/ParameterInfoNode.h"
#include "models/common/engine/InfoTreeEngine.h"
#include "tests/models/dual_area_values/ValuesFixture.h"

namespace dual_area_values {
namespace simulator_values_test {

namespace board = orvo::sim::board;

// Parameter ids given to the board's set and get calls; every call also names the port it acts on.
constexpr std::int32_t kEnable = 30099;
constexpr std::int32_t kWidth = 30102;
constexpr std::int32_t kLineGap = 30105;
constexpr std::int32_t kPixelFrequency = 30106;
constexpr std::int32_t kHeight = 200322;
constexpr std::int32_t kFrameGap = 200325;
constexpr std::int32_t kPattern = 200326;
constexpr std::int32_t kRoll = 200327;
constexpr std::int32_t kSelectMode = 200328;
constexpr std::int32_t kLineRate = 200329;
constexpr std::int32_t kFrameRate = 200352;
constexpr std::int32_t kTriggerMode = 200355;
constexpr std::int32_t kPatternOffset = 200356;

std::string sim(std::uint32_t port, const std::string& leaf) {
    // Builds the design parameter name of a leaf under the given port's camera simulator.
    return "Device1_Process" + std::to_string(port) + "_CameraSimulator_" + leaf;
}
Write u32(std::uint32_t port, const std::string& leaf, std::uint64_t value) {
    // An expected journal entry of the simulator leaf on the port, compared field by field against
    // the writes the board records.
    return Write(sim(port, leaf), port, 2, value);
}
// The two line-timing writes for a programmed width and gap.
std::vector<Write> lineTiming(std::uint32_t port, std::uint64_t imageWidth, std::uint64_t gapNumber) {
    // The width word comes before the gap word, the order in which the journal records them.
    return {u32(port, "Size_ImageWidth", imageWidth), u32(port, "LineGap_Number", gapNumber)};
}
std::vector<Write> frameTiming(std::uint32_t port, std::uint64_t imageHeight, std::uint64_t gapNumber) {
    return {u32(port, "Size_ImageHeight", imageHeight), u32(port, "FrameGap_Number", gapNumber)};
}
// Joins expected sequences in order, so a whole chain of writes can be spelled out as one vector.
std::vector<Write> operator+(std::vector<Write> a, const std::vector<Write>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class Simulator : public ValuesTest {
protected:
    // The pixel granularity G is 1 for the kTri applet and 4 for the others. Widths and gaps are
    // programmed in units of G pixels, and the clock is 125 MHz times G.
    std::uint32_t g() const { return applet() == DualAreaApplet::kTri ? 1 : 4; }
    // Puts the port into a select mode; the mode change programs the timing and the speed.
    void selectMode(std::int32_t mode, std::uint32_t port) {
        ASSERT_EQ(board().set(kSelectMode, mode, port), 0) << "mode " << mode;
    }
};

TEST_P(Simulator, LineTimingRoundsWidthAndGapToTheGranularity) {
    ValuesBoard& b = board();
    for (std::uint32_t port : {0u, 1u}) {
        selectMode(0, port);
        ASSERT_EQ(b.set(kWidth, 1021, port), 0);
        // Clearing here leaves only the writes caused by the gap setting in the journal.
        b.clearJournal();
        ASSERT_EQ(b.set(kLineGap, 5, port), 0);
        // The first word is (width + gap) / G and the second is width / G. With G = 4, 1021 and 5
        // round up to 1024 and 8, giving 1032 / 4 = 258 and 1024 / 4 = 256; with G = 1 they stay
        // 1026 and 1021.
        if (g() == 4) {
            // 1021 and 5 are programmed as 1024 and 8.
            EXPECT_EQ(b.writes(), lineTiming(port, 258, 256));
            EXPECT_EQ(b.getInt(kWidth, port), 1024);
        } else {
            EXPECT_EQ(b.writes(), lineTiming(port, 1026, 1021));
            EXPECT_EQ(b.getInt(kWidth, port), 1021);
        }
    }
}

TEST_P(Simulator, WidthLimitOfThePixelFrequencyModeCountsTheProgrammedGap) {
    ValuesBoard& b = board();
    selectMode(0, 0);
    ASSERT_EQ(b.set(kLineGap, 0, 0), 0);
    b.clearJournal();
    EXPECT_EQ(b.set(kWidth, 65536, 0), 0);
    // With no gap, the largest width fills the 65536-pixel line: both words are 65536 / G.
    EXPECT_EQ(b.writes(), lineTiming(0, 65536 / g(), 65536 / g()));
    EXPECT_EQ(b.set(kWidth, 65537, 0), -6000);
    EXPECT_EQ(b.set(kWidth, 0, 0), -6000);
    EXPECT_EQ(b.set(kWidth, -1, 0), -6000);

    ASSERT_EQ(b.set(kWidth, 1024, 0), 0);
    ASSERT_EQ(b.set(kLineGap, 8, 0), 0);
    b.clearJournal();
    // Width plus the gap of 8 may not exceed 65536: 65529 + 8 is too much and is refused before
    // any write.
    EXPECT_EQ(b.set(kWidth, 65529, 0), -6000);
    EXPECT_TRUE(b.writes().empty());
    ASSERT_EQ(b.set(kWidth, 65527, 0), 0);
    // With granularity 4 the width is programmed as 65528: width and gap fill the 65536 exactly.
    const std::uint64_t programmed = g() == 4 ? 65528 : 65527;
    EXPECT_EQ(b.writes(), lineTiming(0, (programmed + 8) / g(), programmed / g()));
    EXPECT_EQ(b.getInt(kWidth, 0), static_cast<std::int32_t>(programmed));
}

TEST_P(Simulator, PixelFrequencyWritesActiveCountDivisorAndSequenceLength) {
    struct Case {
        double mhz;
        std::uint64_t active;   // granularity 4
        std::uint64_t divisor;
        std::uint64_t activeG1; // granularity 1
        std::uint64_t divisorG1;
    };
    const Case cases[] = {
        {40.0, 160, 12, 640, 3},
        {12.3, 49, 40, 197, 10},
        {125.0, 500, 4, 2000, 1},
        {0.5, 2, 1000, 8, 250},
    };
    ValuesBoard& b = board();
    for (const Case& c : cases) {
        for (std::uint32_t port : {0u, 1u}) {
            b.clearJournal();
            ASSERT_EQ(b.setDouble(kPixelFrequency, c.mhz, port), 0) << c.mhz;
            // active is round(MHz * 2000 / (125 * G)) and the divisor is floor(2000 / active). For
            // 12.3 MHz with G = 4, 12.3 * 2000 / 500 = 49.2 gives 49, and 2000 / 49 = 40.8 gives
            // 40.
            const std::uint64_t n = g() == 4 ? c.active : c.activeG1;
            const std::uint64_t d = g() == 4 ? c.divisor : c.divisorG1;
            // The active count, the divisor and the fixed 2000-tick sequence length are written in
            // this order for both ports.
            EXPECT_EQ(b.writes(), (std::vector<Write>{u32(port, "PixelFrequency_ActivePixel_Number", n),
                                                      u32(port, "PixelFrequency_RepeatPat_Divisor", d),
                                                      u32(port, "PixelFrequency_SequenceLength_ImageWidth", 2000)}))
                << c.mhz << " MHz on port " << port;
        }
    }
    if (g() == 4) {
        b.clearJournal();
        // 500 MHz is the full clock with G = 4: every one of the 2000 ticks is active and the
        // divisor is 1.
        ASSERT_EQ(b.setDouble(kPixelFrequency, 500.0, 0), 0);
        EXPECT_EQ(b.writesTo("ActivePixel")[0].word, 2000u);
        EXPECT_EQ(b.writesTo("RepeatPat")[0].word, 1u);
    }
}

TEST_P(Simulator, PixelFrequencyWithoutADivisorIsRefused) {
    // Above the full clock the active count exceeds the 2000-tick sequence and the divisor would
    // be 0; below one active tick there is no divisor at all. Neither reaches the design.
    ValuesBoard& b = board();
    const double clockMHz = 125.0 * g();
    // Just above the clock the active count rounds past 2000 (for example 2000.8 with G = 4). At
    // 0.01 MHz it rounds to 0 and leaves nothing to divide 2000 by. Negative values, NaN and
    // infinities are refused too.
    const double refused[] = {4000.0, clockMHz + 0.2, 4000.5, -0.5, 0.01,
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
    for (double mhz : refused) {
        b.clearJournal();
        EXPECT_EQ(b.setDouble(kPixelFrequency, mhz, 1), -6000) << mhz;
        EXPECT_TRUE(b.writes().empty()) << mhz;
    }
}

TEST_P(Simulator, LineRateWritesThePeriodInTicksAndProgramsTheGapAway) {
    ValuesBoard& b = board();
    selectMode(0, 1);
    ASSERT_EQ(b.set(kLineGap, 8, 1), 0);
    b.clearJournal();
    ASSERT_EQ(b.setDouble(kLineRate, 10240.0, 1), 0);
    // The period is 125e6 / 10240 = 12207.03 ticks, written as 12207 with an active count of 1.
    // The line timing is then rewritten with the width 1024 and no gap, dropping the gap of 8.
    EXPECT_EQ(b.writes(), (std::vector<Write>{u32(1, "PixelFrequency_SequenceLength_ImageWidth", 12207),
                                              u32(1, "PixelFrequency_ActivePixel_Number", 1)}) +
                              lineTiming(1, 1024 / g(), 1024 / g()));
    b.clearJournal();
    ASSERT_EQ(b.setDouble(kLineRate, 0.1, 1), 0);
    // 0.1 Hz is still accepted: 125e6 / 0.1 gives 1.25e9 ticks.
    EXPECT_EQ(b.writesTo("SequenceLength")[0].word, 1250000000u);

    // The fastest line of the programmed 1024 pixels: clock / (1024 + G).
    const double fastest = std::nextafter(125e6 * g(), 0.0) / (1024 + g());
    EXPECT_EQ(b.setDouble(kLineRate, fastest, 1), 0);
    const double refused[] = {0.09, std::nextafter(fastest, 1e9), std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()};
    for (double rate : refused) {
        b.clearJournal();
        EXPECT_EQ(b.setDouble(kLineRate, rate, 1), -6000) << rate;
        EXPECT_TRUE(b.writes().empty());
    }
}

TEST_P(Simulator, FrameRateDividesThePeriodByTheHeight) {
    ValuesBoard& b = board();
    b.clearJournal();
    ASSERT_EQ(b.setDouble(kFrameRate, 10.0, 0), 0);
    // 10 Hz over the height of 1024 lines gives 125e6 / 10240 = 12207 ticks per line. The line
    // timing drops the gap, and the frame timing writes height + gap = 1024 and height = 1024.
    EXPECT_EQ(b.writes(), (std::vector<Write>{u32(0, "PixelFrequency_SequenceLength_ImageWidth", 12207),
                                              u32(0, "PixelFrequency_ActivePixel_Number", 1)}) +
                              lineTiming(0, 1024 / g(), 1024 / g()) + frameTiming(0, 1024, 1024));
    const double refused[] = {0.0999, 1e9, std::numeric_limits<double>::quiet_NaN(),
                              -std::numeric_limits<double>::infinity()};
    for (double rate : refused) EXPECT_EQ(b.setDouble(kFrameRate, rate, 0), -6000) << rate;
}

TEST_P(Simulator, LineRateModeLimitsTheWidthByTheLinePeriod) {
    ValuesBoard& b = board();
    selectMode(1, 0);
    ASSERT_EQ(b.setDouble(kLineRate, 62500.0, 0), 0);  // a period of 2000 ticks
    // The journal holds 125e6 / 62500 = 2000 ticks as the line period.
    ASSERT_EQ(b.writesTo("SequenceLength").back().word, 2000u);
    // clock / 62500 Hz - G: 7996 pixels with granularity 4, 1999 with 1.
    const std::int32_t limit = g() == 4 ? 7996 : 1999;
    EXPECT_EQ(b.set(kWidth, limit, 0), 0);
    EXPECT_EQ(b.set(kWidth, limit + 1, 0), -6000);
    EXPECT_EQ(b.set(kLineGap, 1, 0), -6000) << "no room left beside the widest line";
    // The frame gap counts in this mode, yet nothing but 0 is accepted.
    EXPECT_EQ(b.set(kFrameGap, 1, 0), -6000);
    EXPECT_EQ(b.set(kFrameGap, 0, 0), 0);
}

TEST_P(Simulator, FrameRateModeAcceptsNoGaps) {
    ValuesBoard& b = board();
    // Mode 2 is the frame-rate mode; there both gaps accept only 0.
    selectMode(2, 1);
    EXPECT_EQ(b.set(kLineGap, 1, 1), -6000);
    EXPECT_EQ(b.set(kLineGap, 0, 1), 0);
    EXPECT_EQ(b.set(kFrameGap, 1, 1), -6000);
    EXPECT_EQ(b.set(kFrameGap, 0, 1), 0);
}

TEST_P(Simulator, HeightInFrameRateModeKeepsTheFrameRate) {
    ValuesBoard& b = board();
    selectMode(2, 0);
    b.clearJournal();
    ASSERT_EQ(b.set(kHeight, 512, 0), 0);
    // The frame rate of 10 Hz again, now with a line period of 1 / 10 Hz / 512 lines.
    EXPECT_EQ(b.writes(), (frameTiming(0, 512, 512) +
                           std::vector<Write>{u32(0, "PixelFrequency_SequenceLength_ImageWidth", 24414),
                                              u32(0, "PixelFrequency_ActivePixel_Number", 1)} +
                           lineTiming(0, 1024 / g(), 1024 / g()) + frameTiming(0, 512, 512)));
    EXPECT_EQ(b.getInt(kHeight, 0), 512);
    // Heights must lie from 1 to 65536, so 0 and 65537 are refused.
    EXPECT_EQ(b.set(kHeight, 0, 0), -6000);
    EXPECT_EQ(b.set(kHeight, 65537, 0), -6000);
}

TEST_P(Simulator, FrameGapOfThePixelFrequencyModeSharesTheFrameWithTheHeight) {
    ValuesBoard& b = board();
    selectMode(0, 1);
    b.clearJournal();
    ASSERT_EQ(b.set(kFrameGap, 65536 - 1024, 1), 0);
    // The frame words are height + gap = 65536 and height = 1024, so the gap fills the rest of the
    // frame exactly.
    EXPECT_EQ(b.writes(), frameTiming(1, 65536, 1024));
    EXPECT_EQ(b.set(kFrameGap, 65536 - 1023, 1), -6000);
    // The height may not grow into the gap.
    EXPECT_EQ(b.set(kHeight, 1025, 1), -6000);
    EXPECT_EQ(b.set(kHeight, 1000, 1), 0);
}

TEST_P(Simulator, SelectModeProgramsTimingAndTheSpeedOfTheNewMode) {
    ValuesBoard& b = board();
    // The pixel-frequency mode with a programmed line gap and frame gap.
    selectMode(0, 0);
    ASSERT_EQ(b.set(kLineGap, 8, 0), 0);
    ASSERT_EQ(b.set(kFrameGap, 16, 0), 0);
    // A line rate the 1024-pixel line allows but a 2048-pixel line does not.
    ASSERT_EQ(b.setDouble(kLineRate, g() == 4 ? 400000.0 : 100000.0, 0), 0);
    ASSERT_EQ(b.set(kWidth, 2048, 0), 0);
    b.clearJournal();
    // Line-rate mode: the stored rate is faster than a 2048-pixel line allows, so the fastest
    // rate is programmed: a period of (2048 + G) / G ticks.
    selectMode(1, 0);
    // The mode change writes the clock mode, then the stored line and frame timing with gaps 8 and
    // 16 (1040 = 1024 + 16), then the fastest period for 2048 pixels, and finally the line timing
    // again without the gap.
    EXPECT_EQ(b.writes(), (std::vector<Write>{u32(0, "ControlPixelClock_Mode", 1)} +
                           lineTiming(0, (2048 + 8) / g(), 2048 / g()) + frameTiming(0, 1040, 1024) +
                           std::vector<Write>{u32(0, "PixelFrequency_SequenceLength_ImageWidth", (2048 + g()) / g()),
                                              u32(0, "PixelFrequency_ActivePixel_Number", 1)} +
                           lineTiming(0, 2048 / g(), 2048 / g())));
    EXPECT_EQ(b.getInt(kSelectMode, 0), 1);

    b.clearJournal();
    selectMode(0, 0);
    // Back in mode 0 the stored gaps return. The speed writes use the active count and divisor
    // that the 40 MHz case above produces.
    EXPECT_EQ(b.writes(), (std::vector<Write>{u32(0, "ControlPixelClock_Mode", 0)} +
                           lineTiming(0, (2048 + 8) / g(), 2048 / g()) + frameTiming(0, 1040, 1024) +
                           std::vector<Write>{u32(0, "PixelFrequency_ActivePixel_Number", g() == 4 ? 160 : 640),
                                              u32(0, "PixelFrequency_RepeatPat_Divisor", g() == 4 ? 12 : 3),
                                              u32(0, "PixelFrequency_SequenceLength_ImageWidth", 2000)}));

    b.clearJournal();
    EXPECT_EQ(b.set(kSelectMode, 3, 0), -6000);
    EXPECT_EQ(b.set(kSelectMode, -1, 0), -6000);
    // Refused modes 3 and -1 reach no design write and leave the stored mode at 0.
    EXPECT_TRUE(b.writes().empty());
    EXPECT_EQ(b.getInt(kSelectMode, 0), 0);
}

TEST_P(Simulator, FailedSpeedOfTheNewModeRestoresTheSelectMode) {
    ValuesBoard& b = board();
    selectMode(0, 1);
    ASSERT_TRUE(b.design()->failWritesOf(sim(1, "PixelFrequency_SequenceLength_ImageWidth"), -321));
    // The failing sequence-length write makes the mode change return the injected -321, and port 1
    // keeps mode 0.
    EXPECT_EQ(b.set(kSelectMode, 2, 1), -321);
    EXPECT_EQ(b.getInt(kSelectMode, 1), 0);
    // Port 0 still has mode 2, the frame-rate mode the defaults select.
    EXPECT_EQ(b.getInt(kSelectMode, 0), 2) << "the other port keeps its own mode";
}

TEST_P(Simulator, EnumeratedSettingsWriteTheirDesignValues) {
    struct Case {
        std::int32_t id;
        std::int32_t value;
        std::vector<std::pair<const char*, std::uint64_t>> writes;  // empty: refused
    };
    const Case cases[] = {
        {kEnable, 1, {{"Enable_SelectSource", 1}}},
        {kEnable, 0, {{"Enable_SelectSource", 0}}},
        {kEnable, 2, {}},
        {kPattern, 1, {{"EnableX_Enable_Value", 1}, {"Y_Divisor", 1}}},
        {kPattern, 2, {{"EnableX_Enable_Value", 0}, {"Y_Divisor", 256}}},
        {kPattern, 3, {{"EnableX_Enable_Value", 1}, {"Y_Divisor", 256}}},
        {kPattern, 0, {}},
        {kPatternOffset, 255, {{"Offset_Value", 255}}},
        {kPatternOffset, 0, {{"Offset_Value", 0}}},
        {kPatternOffset, 256, {}},
        {kPatternOffset, -1, {}},
        {kRoll, 1, {{"Frame_Divisor", 256}}},
        {kRoll, 0, {{"Frame_Divisor", 1}}},
        {kRoll, 2, {}},
        {kTriggerMode, 0, {{"TriggerValve_FreeRun_Select", 1}, {"TriggerValve_TriggerValve_Mode", 2}}},
        {kTriggerMode, 8, {{"TriggerValve_FreeRun_Select", 0}, {"TriggerValve_TriggerValve_Mode", 1}}},
        {kTriggerMode, 9, {{"TriggerValve_FreeRun_Select", 0}, {"TriggerValve_TriggerValve_Mode", 2}}},
        {kTriggerMode, 1, {}},
    };
    ValuesBoard& b = board();
    for (const Case& c : cases) {
        for (std::uint32_t port : {0u, 1u}) {
            // The stored value is read first, so a refused set can be shown to leave it unchanged.
            const std::int32_t before = b.getInt(c.id, port);
            b.clearJournal();
            const std::int32_t result = b.set(c.id, c.value, port);
            std::vector<Write> expected;
            for (const auto& [leaf, value] : c.writes) expected.push_back(u32(port, leaf, value));
            // An empty write list marks a refused value: it must return -6000, write nothing and
            // keep the previous value.
            EXPECT_EQ(result, c.writes.empty() ? -6000 : 0) << c.id << " = " << c.value;
            EXPECT_EQ(b.writes(), expected) << c.id << " = " << c.value << " on port " << port;
            EXPECT_EQ(b.getInt(c.id, port), c.writes.empty() ? before : c.value);
        }
    }
}

TEST_P(Simulator, FailedWriteRestoresTheStoredValue) {
    ValuesBoard& b = board();
    ASSERT_EQ(b.set(kPattern, 2, 0), 0);
    ASSERT_TRUE(b.design()->failWritesOf(sim(0, "Y_Divisor"), -77));
    b.clearJournal();
    // Pattern 1 writes EnableX first and Y_Divisor second, so the injected -77 comes after one
    // write has already gone through.
    EXPECT_EQ(b.set(kPattern, 1, 0), -77);
    EXPECT_EQ(b.lastError(), -77);
    // The first write went through; only the stored value goes back.
    EXPECT_EQ(b.writesTo("EnableX_Enable_Value"), (std::vector<Write>{u32(0, "EnableX_Enable_Value", 1)}));
    EXPECT_EQ(b.getInt(kPattern, 0), 2);
}

// The access of a port's info node, as the host sees the port's tree.
std::int32_t nodeAccess(ValuesBoard& b, std::uint32_t port, std::int32_t fgId) {
    // Fetches the root of the port's parameter info tree and searches it for the node of fgId; -1
    // is returned when no node is found.
    const auto* root = static_cast<const orvo::info::ParameterInfoNode*>(
        Fg_getParameterInfo(b.record(), static_cast<std::int32_t>(port)));
    const orvo::info::ParameterInfoNode* node = orvo::models::findParameterInfoNode(root, fgId);
    EXPECT_NE(node, nullptr) << "no node " << fgId << " on port " << port;
    return node ? node->access : -1;
}

TEST_P(Simulator, SelectModeMakesOnlyItsSpeedAndItsGapsWritable) {
    struct Row {
        std::int32_t mode;
        std::int32_t pixelFrequency, lineRate, frameRate, lineGap, frameGap;
    };
    // In each row the mode's own speed and the gaps it accepts carry access 7, and every other
    // entry carries 1.
    const Row rows[] = {{0, 7, 1, 1, 7, 7}, {1, 1, 7, 1, 1, 7}, {2, 1, 1, 7, 1, 1}};
    ValuesBoard& b = board();
    for (const Row& r : rows) {
        selectMode(r.mode, 1);
        EXPECT_EQ(nodeAccess(b, 1, kPixelFrequency), r.pixelFrequency) << r.mode;
        EXPECT_EQ(nodeAccess(b, 1, kLineRate), r.lineRate) << r.mode;
        EXPECT_EQ(nodeAccess(b, 1, kFrameRate), r.frameRate) << r.mode;
        EXPECT_EQ(nodeAccess(b, 1, kLineGap), r.lineGap) << r.mode;
        EXPECT_EQ(nodeAccess(b, 1, kFrameGap), r.frameGap) << r.mode;
    }
    // Port 0's tree follows port 0 only.
    selectMode(0, 0);
    EXPECT_EQ(nodeAccess(b, 0, kPixelFrequency), 7);
    EXPECT_EQ(nodeAccess(b, 1, kPixelFrequency), 1);
    // A mode change that fails keeps the old mode, while the flags already show the new one.
    ASSERT_TRUE(b.design()->failWritesOf(sim(0, "ControlPixelClock_Mode"), -5));
    // The failing clock-mode write keeps the stored mode at 0, yet the access of the line rate has
    // already switched to 7.
    EXPECT_EQ(b.set(kSelectMode, 1, 0), -5);
    EXPECT_EQ(b.getInt(kSelectMode, 0), 0);
    EXPECT_EQ(nodeAccess(b, 0, kLineRate), 7);
}

TEST_P(Simulator, DefaultsProgramTheFrameRateModeAtTenHertz) {
    // A fresh board after a reset shows the values the start-up programs, free of the earlier
    // tests' settings.
    board::resetSimulation();
    ValuesBoard started(applet(), 0);
    ASSERT_NE(started.record(), nullptr);
    for (std::uint32_t port : {0u, 1u}) {
        EXPECT_EQ(started.getInt(kSelectMode, port), 2);
        EXPECT_EQ(started.getInt(kWidth, port), 1024);
        // The last value each of these design parameters received.
        for (const Write& last : {u32(port, "PixelFrequency_SequenceLength_ImageWidth", 12207),
                                  u32(port, "Size_ImageHeight", 1024), u32(port, "Y_Divisor", 256)}) {
            const std::vector<Write> written = started.writesTo(last.name);
            ASSERT_FALSE(written.empty()) << last.name;
            EXPECT_EQ(written.back(), last);
        }
    }
}

TEST_P(Simulator, RatesReadBackWhatTheSimulatorRuns) {
    ValuesBoard& b = board();
    selectMode(0, 0);
    ASSERT_EQ(b.setDouble(kPixelFrequency, 40.0, 0), 0);
    EXPECT_EQ(b.getDouble(kPixelFrequency, 0), 40.0);
    // 12.3 MHz is as close as whole active ticks come: 49 of 2000 (197 with granularity 1).
    ASSERT_EQ(b.setDouble(kPixelFrequency, 12.3, 0), 0);
    // The readback follows the whole active ticks: 49 / 2000 * 500 MHz = 12.25, and 197 / 2000 *
    // 125 MHz = 12.3125.
    EXPECT_EQ(b.getDouble(kPixelFrequency, 0), g() == 4 ? 12.25 : 12.3125);
    ASSERT_EQ(b.set(kWidth, 1021, 0), 0);
    ASSERT_EQ(b.set(kLineGap, 5, 0), 0);
    // The gap reads back as programmed after rounding to G: 8 with G = 4.
    EXPECT_EQ(b.getInt(kLineGap, 0), g() == 4 ? 8 : 5);

    // The rate modes run at the full clock and ignore the line gap.
    selectMode(2, 0);
    // The rate modes report the clock just below 125 MHz times G as the pixel frequency, and a
    // line gap of 0.
    EXPECT_EQ(b.getDouble(kPixelFrequency, 0), std::nextafter(125.0 * g(), 0.0));
    EXPECT_EQ(b.getInt(kLineGap, 0), 0);
    ASSERT_EQ(b.set(kWidth, 1024, 0), 0);
    ASSERT_EQ(b.setDouble(kFrameRate, 10.0, 0), 0);
    // 12207 ticks per line of the 1024 lines.
    EXPECT_EQ(b.getDouble(kFrameRate, 0), 10.000025600065536);
}

INSTANTIATE_TEST_SUITE_P(Applets, Simulator, kAllApplets, appletTestName);

}  // namespace simulator_values_test
}  // namespace dual_area_values
