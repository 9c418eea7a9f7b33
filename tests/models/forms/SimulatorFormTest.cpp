// The camera simulator (forms/SimulatorForm.h) through the exports of the built libraries: line and
// frame timing in the design's units at the member's granularity G (the pixels the simulator moves
// per clock), the speed settings (active count, repeat divisor, line period), the size limits of
// each select mode, the re-programming of a mode change, the enumerated settings, the read-backs
// of what the simulator runs, the limits its updaters give the tree, and the rollback of a failed
// write. The granularity and the clock are the member's constants (the full clock of G: one unit
// below G * 125 MHz, unless the member names its own); the calculations themselves are pinned in
// tests/models/calc.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "sim/grabcore5/SimBoard.h"
#include "tests/models/support/Board.h"

namespace simulator_form_test {

namespace board = orvo::sim::board;
using members::Board;
using members::Group;
using members::MemberRef;
using members::Write;

constexpr std::int32_t kEnable = 30099;
constexpr std::int32_t kPassive = 30100;
constexpr std::int32_t kActive = 30101;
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
    return "Device1_Process" + std::to_string(port) + "_CameraSimulator_" + leaf;
}
Write u32(std::uint32_t port, const std::string& leaf, std::uint64_t value) {
    return Write(sim(port, leaf), port, 2, value);
}
// The two line-timing writes for a programmed width and gap (in units of G).
std::vector<Write> lineTiming(std::uint32_t port, std::uint64_t imageWidth, std::uint64_t gapNumber) {
    return {u32(port, "Size_ImageWidth", imageWidth), u32(port, "LineGap_Number", gapNumber)};
}
std::vector<Write> frameTiming(std::uint32_t port, std::uint64_t imageHeight, std::uint64_t gapNumber) {
    return {u32(port, "Size_ImageHeight", imageHeight), u32(port, "FrameGap_Number", gapNumber)};
}
std::vector<Write> operator+(std::vector<Write> a, const std::vector<Write>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class SimulatorForm : public members::EachMemberTest {
protected:
    std::uint32_t g() const { return constants().simulator.granularity; }
    // Rounded up to the granularity.
    std::uint64_t up(std::uint64_t v) const { return (v + g() - 1) / g() * g(); }
    // The clock the simulator runs at outside the pixel-frequency mode, in Hz.
    double clockHz() const {
        return constants().simulator.clockHz > 0.0 ? constants().simulator.clockHz : std::nextafter(125e6 * g(), 0.0);
    }
    // The active ticks of 2000 that a pixel frequency gives: round(f * 16 / G).
    std::int64_t activeTicks(double mhz) const {
        return static_cast<std::int64_t>(std::floor(mhz * 16.0 / g() + 0.5));
    }
    // Puts the port into a select mode; the mode change programs the timing and the speed.
    void selectMode(std::int32_t mode, std::uint32_t port) {
        ASSERT_EQ(board().set(kSelectMode, mode, port), 0) << "mode " << mode;
    }
    std::uint32_t lastPort() const { return ports().back(); }
};

// ---- Speed ------------------------------------------------------------------------------------

std::vector<members::MemberRef> membersOfSimulatorForm() { return members::allMemberList(); }

TEST_F(SimulatorForm, PixelFrequencyWritesActiveCountDivisorAndSequenceLength) {
    forEachMember(membersOfSimulatorForm(), [&] {
        // The active ticks of a sequence of 2000, as pinned per granularity.
        struct Pinned {
            std::uint32_t g;
            double mhz;
            std::uint64_t active, divisor;
        };
        const Pinned pinned[] = {
            {4, 40.0, 160, 12}, {4, 12.3, 49, 40},  {4, 125.0, 500, 4}, {4, 0.5, 2, 1000}, {4, 500.0, 2000, 1},
            {4, 62.5, 250, 8},  {1, 40.0, 640, 3},  {1, 12.3, 197, 10}, {1, 125.0, 2000, 1}, {1, 0.5, 8, 250},
            {2, 40.0, 320, 6},  {8, 40.0, 80, 25},  {8, 100.0, 200, 10}, {3, 375.0, 2000, 1},
        };
        Board& b = board();
        for (std::uint32_t port : ports()) selectMode(0, port);
        std::size_t checked = 0;
        for (const double mhz : {40.0, 12.3, 125.0, 0.5, 100.0, 37.5, 1.0, 62.5, 500.0, 375.0}) {
            const std::int64_t n = activeTicks(mhz);
            if (n < 1 || n > 2000) continue;   // not a speed of this member's simulator
            for (std::uint32_t port : ports()) {
                b.clearJournal();
                ASSERT_EQ(b.setDouble(kPixelFrequency, mhz, port), 0) << mhz;
                const auto active = static_cast<std::uint64_t>(n);
                EXPECT_EQ(b.writes(), (std::vector<Write>{u32(port, "PixelFrequency_ActivePixel_Number", active),
                                                          u32(port, "PixelFrequency_RepeatPat_Divisor", 2000 / active),
                                                          u32(port, "PixelFrequency_SequenceLength_ImageWidth", 2000)}))
                    << mhz << " MHz on port " << port;
                for (const Pinned& p : pinned) {
                    if (p.g != g() || p.mhz != mhz) continue;
                    ++checked;
                    EXPECT_EQ(active, p.active) << mhz;
                    EXPECT_EQ(2000 / active, p.divisor) << mhz;
                }
            }
        }
        EXPECT_GT(checked, 0u) << "a pinned speed for the member's granularity";
    });
}

TEST_F(SimulatorForm, PixelFrequencyWithoutADivisorIsRefused) {
    forEachMember(membersOfSimulatorForm(), [&] {
        // Above the full clock the active count exceeds the 2000-tick sequence and the divisor would
        // be 0; below one active tick there is no divisor at all. Neither reaches the design.
        Board& b = board();
        const std::uint32_t port = lastPort();
        const double clockMHz = 125.0 * g();
        const double before = b.getDouble(kPixelFrequency, port);
        for (double mhz : {4000.0, clockMHz + 0.2, 4000.5, -0.5, -1.0, 0.01, 0.1, 0.0,
                           std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()}) {
            const std::int64_t n = std::isfinite(mhz) ? activeTicks(mhz) : 0;
            if (mhz > 0 && n >= 1 && n <= 2000) continue;   // a speed this member's simulator has
            b.clearJournal();
            EXPECT_EQ(b.setDouble(kPixelFrequency, mhz, port), -6000) << mhz;
            EXPECT_TRUE(b.writes().empty()) << mhz;
            EXPECT_EQ(b.getDouble(kPixelFrequency, port), before) << mhz;
        }
    });
}

// ---- Line timing ------------------------------------------------------------------------------

TEST_F(SimulatorForm, LineTimingRoundsWidthAndGapToTheGranularity) {
    forEachMember(membersOfSimulatorForm(), [&] {
        Board& b = board();
        for (std::uint32_t port : ports()) {
            selectMode(0, port);   // pixel-frequency mode: the gap counts
            ASSERT_EQ(b.set(kLineGap, 0, port), 0);
            b.clearJournal();
            ASSERT_EQ(b.set(kWidth, 1001, port), 0);
            EXPECT_EQ(b.writesTo("CameraSimulator_Size_ImageWidth"), (std::vector<Write>{u32(port, "Size_ImageWidth", up(1001) / g())}));
            EXPECT_EQ(b.writesTo("CameraSimulator_LineGap_Number"), (std::vector<Write>{u32(port, "LineGap_Number", up(1001) / g())}));
            EXPECT_EQ(b.getInt(kWidth, port), static_cast<std::int32_t>(up(1001)));

            ASSERT_EQ(b.set(kWidth, 1021, port), 0);
            b.clearJournal();
            ASSERT_EQ(b.set(kLineGap, 5, port), 0);
            // 1021 and 5 are programmed as whole units of G: 1024 and 8 for G = 4.
            EXPECT_EQ(b.writes(), lineTiming(port, (up(1021) + up(5)) / g(), up(1021) / g()));
            EXPECT_EQ(b.getInt(kWidth, port), static_cast<std::int32_t>(up(1021)));
            EXPECT_EQ(b.getInt(kLineGap, port), static_cast<std::int32_t>(up(5)));
            if (g() == 3) {
                // 1000 and 10 as 1002 and 12: 338 units a line, 334 of them pixels.
                ASSERT_EQ(b.set(kWidth, 1000, port), 0);
                ASSERT_EQ(b.set(kLineGap, 10, port), 0);
                EXPECT_EQ(b.writesTo("Size_ImageWidth").back().word, 338u);
                EXPECT_EQ(b.writes().back().word, 334u);
            }
        }
    });
}

TEST_F(SimulatorForm, WidthLimitOfThePixelFrequencyModeCountsTheProgrammedGap) {
    forEachMember(membersOfSimulatorForm(), [&] {
        Board& b = board();
        selectMode(0, 0);
        ASSERT_EQ(b.set(kLineGap, 0, 0), 0);
        b.clearJournal();
        // Width + gap may reach 65536 but not pass it once rounded.
        const std::int32_t widest = static_cast<std::int32_t>(65536 / g() * g());
        EXPECT_EQ(b.set(kWidth, 65536, 0), widest == 65536 ? 0 : -6000);
        ASSERT_EQ(b.set(kWidth, widest, 0), 0);
        EXPECT_EQ(b.writesTo("CameraSimulator_"), lineTiming(0, 65536 / g(), 65536 / g()) +
                                                      (widest == 65536 ? lineTiming(0, 65536 / g(), 65536 / g())
                                                                       : std::vector<Write>{}));
        EXPECT_EQ(b.set(kWidth, 65537, 0), -6000);
        EXPECT_EQ(b.set(kWidth, 0, 0), -6000);
        EXPECT_EQ(b.set(kWidth, -1, 0), -6000);
        // A gap that, rounded up, takes the sum past 65536.
        EXPECT_EQ(b.set(kLineGap, 65536 - widest + 1, 0), -6000);

        ASSERT_EQ(b.set(kWidth, 1024, 0), 0);
        ASSERT_EQ(b.set(kLineGap, 8, 0), 0);
        b.clearJournal();
        EXPECT_EQ(b.set(kWidth, 65536 - static_cast<std::int32_t>(up(8)) + 1, 0), -6000);
        EXPECT_TRUE(b.writes().empty());
        const std::int32_t fits = 65536 - static_cast<std::int32_t>(up(8)) - 1;
        ASSERT_EQ(b.set(kWidth, fits, 0), 0);
        // Rounded up, width and gap fill the 65536 exactly.
        EXPECT_EQ(b.writes(), lineTiming(0, (up(fits) + up(8)) / g(), up(fits) / g()));
        EXPECT_EQ(b.getInt(kWidth, 0), static_cast<std::int32_t>(up(fits)));
    });
}

// ---- Select modes -----------------------------------------------------------------------------

TEST_F(SimulatorForm, LineRateWritesThePeriodInTicksAndProgramsTheGapAway) {
    forEachMember(membersOfSimulatorForm(), [&] {
        Board& b = board();
        const std::uint32_t port = lastPort();
        selectMode(0, port);
        ASSERT_EQ(b.set(kWidth, 1024, port), 0);
        ASSERT_EQ(b.set(kLineGap, 8, port), 0);
        selectMode(1, port);
        b.clearJournal();
        ASSERT_EQ(b.setDouble(kLineRate, 10240.0, port), 0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{u32(port, "PixelFrequency_SequenceLength_ImageWidth", 12207),
                                                  u32(port, "PixelFrequency_ActivePixel_Number", 1)}) +
                                  lineTiming(port, up(1024) / g(), up(1024) / g()));
        b.clearJournal();
        ASSERT_EQ(b.setDouble(kLineRate, 0.1, port), 0);
        EXPECT_EQ(b.writesTo("SequenceLength")[0].word, 1250000000u);

        // The fastest line of the programmed 1024 pixels: clock / (1024 + G).
        const double fastest = clockHz() / (up(1024) + g());
        EXPECT_EQ(b.setDouble(kLineRate, fastest, port), 0);
        const double refused[] = {0.09, std::nextafter(fastest, 1e9), std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity()};
        for (double rate : refused) {
            b.clearJournal();
            EXPECT_EQ(b.setDouble(kLineRate, rate, port), -6000) << rate;
            EXPECT_TRUE(b.writes().empty());
        }
    });
}

TEST_F(SimulatorForm, LineRateModeLimitsTheWidthByTheLinePeriod) {
    forEachMember(membersOfSimulatorForm(), [&] {
        Board& b = board();
        selectMode(0, 0);
        ASSERT_EQ(b.set(kWidth, 1024, 0), 0);
        selectMode(1, 0);
        ASSERT_EQ(b.setDouble(kLineRate, 62500.0, 0), 0);  // a period of 2000 ticks
        ASSERT_EQ(b.writesTo("SequenceLength").back().word, 2000u);
        // The node shows what the setter takes: clock / 62500 Hz - G, 7996 pixels with granularity 4
        // at the full clock, 1999 with 1.
        const auto limit = static_cast<std::int32_t>(b.maximum(0, kWidth));
        if (g() == 4 && constants().simulator.clockHz == 0.0) {
            EXPECT_EQ(limit, 7996);
        }
        if (g() == 1) {
            EXPECT_EQ(limit, 1999);
        }
        const std::int32_t widest = limit / static_cast<std::int32_t>(g()) * static_cast<std::int32_t>(g());
        EXPECT_EQ(b.set(kWidth, widest, 0), 0);
        EXPECT_EQ(b.set(kWidth, widest + static_cast<std::int32_t>(g()), 0), -6000);
        EXPECT_EQ(b.set(kLineGap, static_cast<std::int32_t>(g()), 0), -6000) << "no room left beside the widest line";
        // The frame gap counts in this mode, yet nothing but 0 is accepted.
        EXPECT_EQ(b.set(kFrameGap, 1, 0), -6000);
        EXPECT_EQ(b.set(kFrameGap, 0, 0), 0);
    });
}

TEST_F(SimulatorForm, FrameRateModeAcceptsNoGaps) {
    forEachMember(membersOfSimulatorForm(), [&] {
        Board& b = board();
        const std::uint32_t port = lastPort();
        selectMode(2, port);
        EXPECT_EQ(b.set(kLineGap, 1, port), -6000);
        EXPECT_EQ(b.set(kLineGap, 0, port), 0);
        EXPECT_EQ(b.set(kFrameGap, 1, port), -6000);
        EXPECT_EQ(b.set(kFrameGap, 0, port), 0);
    });
}

TEST_F(SimulatorForm, FrameGapOfThePixelFrequencyModeSharesTheFrameWithTheHeight) {
    forEachMember(membersOfSimulatorForm(), [&] {
        Board& b = board();
        const std::uint32_t port = lastPort();
        selectMode(0, port);
        ASSERT_EQ(b.set(kHeight, 1024, port), 0);
        b.clearJournal();
        ASSERT_EQ(b.set(kFrameGap, 65536 - 1024, port), 0);
        EXPECT_EQ(b.writes(), frameTiming(port, 65536, 1024));
        EXPECT_EQ(b.set(kFrameGap, 65536 - 1023, port), -6000);
        // The height may not grow into the gap.
        EXPECT_EQ(b.set(kHeight, 1025, port), -6000);
        EXPECT_EQ(b.set(kHeight, 1000, port), 0);
    });
}

// The frame-rate limit at its edge, with both gaps programmed as 0: the clock over the lines of a
// frame of (width + G) units; the rate reads back as the simulator runs it.
TEST_F(SimulatorForm, FrameRateLimitAndItsZeroGaps) {
    forEachMember(membersOfSimulatorForm(), [&] {
        Board& b = board();
        const std::uint32_t port = lastPort();
        const std::uint32_t width = 996;  // a multiple of 1, 2, 3 and 4
        const std::uint32_t programmed = static_cast<std::uint32_t>(up(width));
        ASSERT_EQ(b.setDouble(kPixelFrequency, clockHz() / 1e6, port), 0);
        selectMode(0, port);
        ASSERT_EQ(b.set(kLineGap, 0, port), 0);
        ASSERT_EQ(b.set(kWidth, static_cast<std::int32_t>(width), port), 0);
        ASSERT_EQ(b.set(kLineGap, static_cast<std::int32_t>(2 * g()), port), 0);
        ASSERT_EQ(b.set(kFrameGap, 0, port), 0);
        ASSERT_EQ(b.set(kHeight, 100, port), 0);
        ASSERT_EQ(b.set(kFrameGap, 7, port), 0);
        selectMode(2, port);
        b.clearJournal();
        const double limit = clockHz() / (100.0 * (programmed + g()));
        EXPECT_EQ(b.setDouble(kFrameRate, std::nextafter(limit, 1e12), port), -6000);
        EXPECT_EQ(b.setDouble(kFrameRate, 0.09, port), -6000);
        EXPECT_TRUE(b.writes().empty());

        ASSERT_EQ(b.setDouble(kFrameRate, limit, port), 0);
        const auto ticks = static_cast<std::uint64_t>(std::floor(1.0 / (limit * 8e-9) / 100.0 + 0.5));
        EXPECT_EQ(b.writes(), (std::vector<Write>{u32(port, "PixelFrequency_SequenceLength_ImageWidth", ticks),
                                                  u32(port, "PixelFrequency_ActivePixel_Number", 1)}) +
                                  lineTiming(port, programmed / g(), programmed / g()) + frameTiming(port, 100, 100));
        EXPECT_EQ(b.getInt(kLineGap, port), 0);
        EXPECT_EQ(b.getInt(kFrameGap, port), 0);
        // In frame-rate mode the rate reads back as the simulator runs it: the rate asked for up
        // to the rounding of the line period to whole ticks.
        const double half = limit / 2;
        ASSERT_EQ(b.setDouble(kFrameRate, half, port), 0);
        const auto halfTicks = static_cast<std::uint64_t>(std::floor(1.0 / (half * 8e-9) / 100.0 + 0.5));
        EXPECT_NEAR(b.getDouble(kFrameRate, port), 1.0 / (100.0 * static_cast<double>(halfTicks) * 8e-9), 1e-9);
        EXPECT_NEAR(b.getDouble(kFrameRate, port) / half, 1.0, 1e-2);
    });
}

TEST_F(SimulatorForm, FrameRateDividesThePeriodByTheHeight) {
    forEachMember(membersOfSimulatorForm(), [&] {
        Board& b = board();
        // The member's start width (1024, or a Full line camera's whole line) and 1024 lines.
        const auto width = static_cast<std::uint64_t>(b.getInt(kWidth, 0));
        ASSERT_EQ(b.getInt(kHeight, 0), 1024);
        selectMode(2, 0);
        b.clearJournal();
        ASSERT_EQ(b.setDouble(kFrameRate, 10.0, 0), 0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{u32(0, "PixelFrequency_SequenceLength_ImageWidth", 12207),
                                                  u32(0, "PixelFrequency_ActivePixel_Number", 1)}) +
                                  lineTiming(0, up(width) / g(), up(width) / g()) + frameTiming(0, 1024, 1024));
        const double refused[] = {0.0999, 1e9, std::numeric_limits<double>::quiet_NaN(),
                                  -std::numeric_limits<double>::infinity()};
        for (double rate : refused) EXPECT_EQ(b.setDouble(kFrameRate, rate, 0), -6000) << rate;
    });
}

TEST_F(SimulatorForm, HeightInFrameRateModeKeepsTheFrameRate) {
    forEachMember(membersOfSimulatorForm(), [&] {
        Board& b = board();
        const auto width = static_cast<std::uint64_t>(b.getInt(kWidth, 0));
        selectMode(2, 0);
        b.clearJournal();
        ASSERT_EQ(b.set(kHeight, 512, 0), 0);
        // The frame rate of 10 Hz again, now with a line period of 1 / 10 Hz / 512 lines.
        EXPECT_EQ(b.writes(), (frameTiming(0, 512, 512) +
                               std::vector<Write>{u32(0, "PixelFrequency_SequenceLength_ImageWidth", 24414),
                                                  u32(0, "PixelFrequency_ActivePixel_Number", 1)} +
                               lineTiming(0, up(width) / g(), up(width) / g()) + frameTiming(0, 512, 512)));
        EXPECT_EQ(b.getInt(kHeight, 0), 512);
        EXPECT_EQ(b.set(kHeight, 0, 0), -6000);
        EXPECT_EQ(b.set(kHeight, 65537, 0), -6000);
    });
}

TEST_F(SimulatorForm, SelectModeProgramsTimingAndTheSpeedOfTheNewMode) {
    forEachMember(membersOfSimulatorForm(), [&] {
        Board& b = board();
        // The pixel-frequency mode at 40 MHz with a programmed line gap and frame gap.
        ASSERT_EQ(b.setDouble(kPixelFrequency, 40.0, 0), 0);
        selectMode(0, 0);
        ASSERT_EQ(b.set(kHeight, 1024, 0), 0);
        ASSERT_EQ(b.set(kWidth, 1024, 0), 0);
        ASSERT_EQ(b.set(kLineGap, 8, 0), 0);
        ASSERT_EQ(b.set(kFrameGap, 16, 0), 0);
        // A line rate the 1024-pixel line allows but a 2048-pixel line does not.
        ASSERT_EQ(b.setDouble(kLineRate, clockHz() / 1250.0, 0), 0);
        ASSERT_EQ(b.set(kWidth, 2048, 0), 0);
        const std::uint64_t w = up(2048), gap = up(8);
        b.clearJournal();
        // Line-rate mode: the stored rate is faster than a 2048-pixel line allows, so the fastest
        // rate is programmed: a period of (2048 + G) / G ticks.
        selectMode(1, 0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{u32(0, "ControlPixelClock_Mode", 1)} +
                               lineTiming(0, (w + gap) / g(), w / g()) + frameTiming(0, 1040, 1024) +
                               std::vector<Write>{u32(0, "PixelFrequency_SequenceLength_ImageWidth", (w + g()) / g()),
                                                  u32(0, "PixelFrequency_ActivePixel_Number", 1)} +
                               lineTiming(0, w / g(), w / g())));
        EXPECT_EQ(b.getInt(kSelectMode, 0), 1);

        b.clearJournal();
        selectMode(0, 0);
        const auto active = static_cast<std::uint64_t>(activeTicks(40.0));
        EXPECT_EQ(b.writes(), (std::vector<Write>{u32(0, "ControlPixelClock_Mode", 0)} +
                               lineTiming(0, (w + gap) / g(), w / g()) + frameTiming(0, 1040, 1024) +
                               std::vector<Write>{u32(0, "PixelFrequency_ActivePixel_Number", active),
                                                  u32(0, "PixelFrequency_RepeatPat_Divisor", 2000 / active),
                                                  u32(0, "PixelFrequency_SequenceLength_ImageWidth", 2000)}));

        b.clearJournal();
        EXPECT_EQ(b.set(kSelectMode, 3, 0), -6000);
        EXPECT_EQ(b.set(kSelectMode, -1, 0), -6000);
        EXPECT_TRUE(b.writes().empty());
        EXPECT_EQ(b.getInt(kSelectMode, 0), 0);
    });
}

TEST_F(SimulatorForm, FailedSpeedOfTheNewModeRestoresTheSelectMode) {
    forEachMember(membersOfSimulatorForm(), [&] {
        Board& b = board();
        const std::uint32_t port = lastPort();
        selectMode(0, port);
        const std::int32_t other = ports().size() > 1 ? b.getInt(kSelectMode, 0) : -1;
        ASSERT_TRUE(b.design()->failWritesOf(sim(port, "PixelFrequency_SequenceLength_ImageWidth"), -321));
        EXPECT_EQ(b.set(kSelectMode, 2, port), -321);
        EXPECT_EQ(b.getInt(kSelectMode, port), 0);
        if (ports().size() > 1) {
            EXPECT_EQ(b.getInt(kSelectMode, 0), other) << "the other port keeps its own mode";
        }
    });
}

// The simulator runs at the speed of the selected mode; a speed of another mode (its node read-only)
// is kept and programmed when its mode is selected. Programming it at once moved the running rate
// past what its own set takes (a line rate above what the width allows), and such a state saved a
// file that could not be loaded.
TEST_F(SimulatorForm, SpeedOfAnotherModeIsKeptForItsMode) {
    forEachMember(membersOfSimulatorForm(), [&] {
        Board& b = board();
        const std::uint32_t port = lastPort();
        ASSERT_EQ(b.setDouble(kPixelFrequency, 40.0, port), 0);
        selectMode(1, port);
        const double lineRate = b.getDouble(kLineRate, port);
        const double frameRate = b.getDouble(kFrameRate, port);
        struct Case {
            std::int32_t id;
            double value;
        };
        for (const Case& c : {Case{kPixelFrequency, 20.0}, Case{kFrameRate, 1.0}}) {
            b.clearJournal();
            EXPECT_EQ(b.setDouble(c.id, c.value, port), 0) << c.id;
            EXPECT_TRUE(b.writes().empty()) << c.id << ": nothing reaches the design in line-rate mode";
            EXPECT_EQ(b.getDouble(kLineRate, port), lineRate) << c.id;
            EXPECT_EQ(b.getDouble(kFrameRate, port), frameRate) << c.id;
        }
        // Outside pixel-frequency mode the simulator reports its full clock, whatever is kept.
        EXPECT_EQ(b.getDouble(kPixelFrequency, port), clockHz() / 1e6);
        // A kept value is checked as its own mode checks it.
        EXPECT_EQ(b.setDouble(kPixelFrequency, -1.0, port), -6000);
        EXPECT_EQ(b.setDouble(kFrameRate, 0.05, port), -6000);
        // Selected, the mode runs the value kept for it.
        b.clearJournal();
        selectMode(0, port);
        const auto active = static_cast<std::uint64_t>(activeTicks(20.0));
        EXPECT_EQ(b.writesTo("PixelFrequency_ActivePixel_Number").back().word, active);
        EXPECT_EQ(b.getDouble(kPixelFrequency, port), active * g() / 2000.0 / 8e-9 / 1e6);
        selectMode(2, port);
        EXPECT_NEAR(b.getDouble(kFrameRate, port), 1.0, 1e-4);   // up to the rounding of the line period
        // And a line rate set in frame-rate mode waits for the line-rate mode.
        b.clearJournal();
        ASSERT_EQ(b.setDouble(kLineRate, 1000.0, port), 0);
        EXPECT_TRUE(b.writes().empty());
        selectMode(1, port);
        EXPECT_NEAR(b.getDouble(kLineRate, port), 1000.0, 1e-6);
    });
}

// A refused set changes nothing: a mode whose stored geometry the simulator cannot run (a width
// taken in frame-rate mode beside a line gap kept for pixel-frequency mode), and a height the frame
// rate does not fit, are refused before any access flag or design value moves.
TEST_F(SimulatorForm, RefusedModeOrHeightChangesNothing) {
    forEachMember(membersOfSimulatorForm(), [&] {
        Board& b = board();
        const std::uint32_t port = lastPort();
        selectMode(0, port);
        ASSERT_EQ(b.set(kWidth, 1, port), 0);
        const std::int32_t gap = static_cast<std::int32_t>(65536 - 2 * g());
        ASSERT_EQ(b.set(kLineGap, gap, port), 0);
        selectMode(2, port);
        ASSERT_EQ(b.set(kWidth, 4 * static_cast<std::int32_t>(g()), port), 0);
        const std::int32_t lineGapAccess = b.access(static_cast<std::int32_t>(port), kLineGap);
        b.clearJournal();
        EXPECT_EQ(b.set(kSelectMode, 0, port), -6000);
        EXPECT_TRUE(b.writes().empty());
        EXPECT_EQ(b.getInt(kSelectMode, port), 2);
        EXPECT_EQ(b.access(static_cast<std::int32_t>(port), kLineGap), lineGapAccess);

        // At 10 frames per second the tallest frame is what a line of the programmed width
        // leaves: clock / ((width + G) x 10), some 6100 lines for 2048 x G pixels.
        ASSERT_EQ(b.set(kWidth, 2048 * static_cast<std::int32_t>(g()), port), 0);
        ASSERT_EQ(b.setDouble(kFrameRate, 10.0, port), 0);
        const auto tallest = static_cast<std::int32_t>(clockHz() / ((2049.0 * g()) * 10.0));
        ASSERT_LT(tallest, 65536);
        b.clearJournal();
        EXPECT_EQ(b.set(kHeight, tallest + 1, port), -6000);
        EXPECT_TRUE(b.writes().empty());
        EXPECT_EQ(b.set(kHeight, tallest - 1, port), 0);
    });
}

TEST_F(SimulatorForm, SelectModeMakesOnlyItsSpeedAndItsGapsWritable) {
    forEachMember(membersOfSimulatorForm(), [&] {
        struct Row {
            std::int32_t mode;
            std::int32_t pixelFrequency, lineRate, frameRate, lineGap, frameGap;
        };
        const Row rows[] = {{0, 7, 1, 1, 7, 7}, {1, 1, 7, 1, 1, 7}, {2, 1, 1, 7, 1, 1}};
        Board& b = board();
        const std::uint32_t port = lastPort();
        const auto access = [&](std::uint32_t p, std::int32_t id) { return b.access(static_cast<std::int32_t>(p), id); };
        for (const Row& r : rows) {
            selectMode(r.mode, port);
            EXPECT_EQ(access(port, kPixelFrequency), r.pixelFrequency) << r.mode;
            EXPECT_EQ(access(port, kLineRate), r.lineRate) << r.mode;
            EXPECT_EQ(access(port, kFrameRate), r.frameRate) << r.mode;
            EXPECT_EQ(access(port, kLineGap), r.lineGap) << r.mode;
            EXPECT_EQ(access(port, kFrameGap), r.frameGap) << r.mode;
        }
        if (ports().size() > 1) {
            // Port 0's tree follows port 0 only.
            selectMode(0, 0);
            EXPECT_EQ(access(0, kPixelFrequency), 7);
            EXPECT_EQ(access(1, kPixelFrequency), 1);
        }
        // A mode change that fails keeps the old mode, while the flags already show the new one.
        selectMode(0, 0);
        ASSERT_TRUE(b.design()->failWritesOf(sim(0, "ControlPixelClock_Mode"), -5));
        EXPECT_EQ(b.set(kSelectMode, 1, 0), -5);
        EXPECT_EQ(b.getInt(kSelectMode, 0), 0);
        EXPECT_EQ(access(0, kLineRate), 7);
    });
}

// ---- Enumerated settings and rollback ---------------------------------------------------------

TEST_F(SimulatorForm, EnumeratedSettingsWriteTheirDesignValues) {
    forEachMember(membersOfSimulatorForm(), [&] {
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
            {kTriggerMode, 5, {}},
        };
        Board& b = board();
        for (const Case& c : cases) {
            for (std::uint32_t port : ports()) {
                const std::int32_t before = b.getInt(c.id, port);
                b.clearJournal();
                const std::int32_t result = b.set(c.id, c.value, port);
                std::vector<Write> expected;
                for (const auto& [leaf, value] : c.writes) expected.push_back(u32(port, leaf, value));
                EXPECT_EQ(result, c.writes.empty() ? -6000 : 0) << c.id << " = " << c.value;
                EXPECT_EQ(b.writes(), expected) << c.id << " = " << c.value << " on port " << port;
                EXPECT_EQ(b.getInt(c.id, port), c.writes.empty() ? before : c.value);
            }
        }
    });
}

TEST_F(SimulatorForm, FailedWriteRestoresTheStoredValue) {
    forEachMember(membersOfSimulatorForm(), [&] {
        Board& b = board();
        ASSERT_EQ(b.set(kPattern, 2, 0), 0);
        ASSERT_TRUE(b.design()->failWritesOf(sim(0, "Y_Divisor"), -77));
        b.clearJournal();
        EXPECT_EQ(b.set(kPattern, 1, 0), -77);
        EXPECT_EQ(b.lastError(), -77);
        // The first write went through; only the stored value goes back.
        EXPECT_EQ(b.writesTo("EnableX_Enable_Value"), (std::vector<Write>{u32(0, "EnableX_Enable_Value", 1)}));
        EXPECT_EQ(b.getInt(kPattern, 0), 2);
    });
}

// ---- Read-backs -------------------------------------------------------------------------------

TEST_F(SimulatorForm, RatesReadBackWhatTheSimulatorRuns) {
    forEachMember(membersOfSimulatorForm(), [&] {
        Board& b = board();
        selectMode(0, 0);
        ASSERT_EQ(b.setDouble(kPixelFrequency, 40.0, 0), 0);
        EXPECT_EQ(b.getDouble(kPixelFrequency, 0), static_cast<double>(activeTicks(40.0)) * 125.0 * g() / 2000.0);
        if (g() == 4 || g() == 1) {
            EXPECT_EQ(b.getDouble(kPixelFrequency, 0), 40.0);
            // 12.3 MHz is as close as whole active ticks come: 49 of 2000 (197 with granularity 1).
            ASSERT_EQ(b.setDouble(kPixelFrequency, 12.3, 0), 0);
            EXPECT_EQ(b.getDouble(kPixelFrequency, 0), g() == 4 ? 12.25 : 12.3125);
        }
        ASSERT_EQ(b.set(kWidth, 1021, 0), 0);
        ASSERT_EQ(b.set(kLineGap, 5, 0), 0);
        EXPECT_EQ(b.getInt(kLineGap, 0), static_cast<std::int32_t>(up(5)));

        // The rate modes run at the full clock and ignore the line gap.
        selectMode(2, 0);
        EXPECT_EQ(b.getDouble(kPixelFrequency, 0), clockHz() / 1e6);
        EXPECT_EQ(b.getInt(kLineGap, 0), 0);
        ASSERT_EQ(b.set(kWidth, 1024, 0), 0);
        ASSERT_EQ(b.set(kHeight, 1024, 0), 0);
        ASSERT_EQ(b.setDouble(kFrameRate, 10.0, 0), 0);
        // 12207 ticks per line of the 1024 lines.
        EXPECT_EQ(b.getDouble(kFrameRate, 0), 10.000025600065536);
        // Back in mode 0 the realised frequency is N * G pixels per 2000 ticks of 8 ns.
        ASSERT_EQ(b.setDouble(kPixelFrequency, clockHz() / 1e6, 0), 0);
        selectMode(0, 0);
        EXPECT_NEAR(b.getDouble(kPixelFrequency, 0), clockHz() / 1e6, 1e-6);
    });
}

TEST_F(SimulatorForm, GapsAndRatesFollowTheSelectMode) {
    forEachMember(membersOfSimulatorForm(), [&] {
        Board& b = board();
        const std::uint32_t port = lastPort();
        ASSERT_EQ(b.set(kSelectMode, 0, port), 0);
        ASSERT_EQ(b.set(kLineGap, 64, port), 0);
        ASSERT_EQ(b.set(kFrameGap, 10, port), 0);
        EXPECT_EQ(b.getInt(kLineGap, port), static_cast<std::int32_t>(up(64)));
        EXPECT_EQ(b.getInt(kFrameGap, port), 10);
        if (ports().size() > 1) {
            EXPECT_EQ(b.getInt(kLineGap, 0), 0) << "port 0 keeps its own";
        }
        // In line-rate mode the line gap does not count; in frame-rate mode neither gap does.
        ASSERT_EQ(b.set(kSelectMode, 1, port), 0);
        EXPECT_EQ(b.getInt(kLineGap, port), 0);
        ASSERT_EQ(b.setDouble(kLineRate, 10000.0, port), 0);
        EXPECT_EQ(b.getDouble(kLineRate, port), 10000.0);
        ASSERT_EQ(b.set(kSelectMode, 2, port), 0);
        EXPECT_EQ(b.getInt(kFrameGap, port), 0);
        // Outside pixel-frequency mode the simulator runs at its full clock.
        EXPECT_EQ(b.getDouble(kPixelFrequency, port), clockHz() / 1e6);
        if (g() == 1) {
            EXPECT_EQ(b.getDouble(kPixelFrequency, port), 124.99999999999999);
        }
        if (g() == 4 && constants().simulator.clockHz == 0.0) {
            EXPECT_EQ(b.getDouble(kPixelFrequency, port), 499.99999999999994);
        }
    });
}

// The active and passive ticks of the pixel split are counts only the pixel-frequency mode has:
// in the rate modes both answer a defined 0 without asking the design, as signed and as unsigned
// 32-bit values; in the pixel-frequency mode they are the design's, the passive part never a
// wrapped-around count.
TEST_F(SimulatorForm, PixelSplitIsAlwaysANumber) {
    forEachMember(membersOfSimulatorForm(), [&] {
        Board& b = board();
        const std::string active = sim(0, "PixelFrequency_ActivePixel_Number");
        selectMode(1, 0);
        ASSERT_TRUE(b.design()->setStatus(active, {1500, 0}));
        board::clearJournal();
        for (std::int32_t mode : {1, 2}) {
            selectMode(mode, 0);
            board::clearJournal();
            for (std::int32_t id : {kActive, kPassive}) {
                for (std::int32_t type : {1, 2}) {
                    std::int32_t value = 4711;
                    EXPECT_EQ(b.get(id, &value, 0, type), 0) << mode << " " << id << " " << type;
                    EXPECT_EQ(value, 0) << mode << " " << id << " " << type;
                }
            }
            EXPECT_TRUE(board::journal(board::EntryKind::Read).empty()) << "no design read in mode " << mode;
        }

        selectMode(0, 0);
        ASSERT_EQ(b.setDouble(kPixelFrequency, 40.0, 0), 0);
        const auto n = static_cast<std::uint32_t>(b.getInt(kActive, 0));
        EXPECT_EQ(n, static_cast<std::uint32_t>(activeTicks(40.0)));
        EXPECT_EQ(n + static_cast<std::uint32_t>(b.getInt(kPassive, 0)), 2000u);
        EXPECT_EQ(b.getDouble(kPixelFrequency, 0), static_cast<double>(n) * 125.0 * g() / 2000.0);
        // More active ticks than the sequence holds: the passive part is 0.
        ASSERT_TRUE(b.design()->setStatus(active, {2500, 0}));
        EXPECT_EQ(b.getInt(kActive, 0), 2500);
        EXPECT_EQ(b.getInt(kPassive, 0), 0);
        // A value pointer is still required.
        EXPECT_EQ(b.get(kActive, nullptr, 0), -2070);
    });
}

// ---- Limits of the tree -----------------------------------------------------------------------

// The node of the pixel frequency ends just below the simulator's clock.
TEST_F(SimulatorForm, PixelFrequencyMaximumIsJustBelowTheClock) {
    forEachMember(membersOfSimulatorForm(), [&] {
        Board& b = board();
        struct Pinned {
            std::uint32_t g;
            std::uint64_t bits;
        };
        const Pinned pinned[] = {{8, 0x408F3FFFFFFFFFFF}, {4, 0x407F3FFFFFFFFFFF}, {2, 0x406F3FFFFFFFFFFF}};
        for (std::uint32_t port : ports()) {
            const double maximum = b.doubleMaximum(static_cast<std::int32_t>(port), kPixelFrequency);
            // A clock of the member's own is the maximum itself (375 MHz of the three-pixel simulator).
            EXPECT_EQ(maximum, constants().simulator.clockHz > 0.0 ? constants().simulator.clockHz / 1e6
                                                                   : std::nextafter(125.0 * g(), 0.0))
                << "port " << port;
            for (const Pinned& p : pinned) {
                if (p.g == g() && constants().simulator.clockHz == 0.0) {
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(maximum), p.bits);
                }
            }
        }
    });
}

TEST_F(SimulatorForm, FrameGapMaximumFollowsHeightAndSelectMode) {
    forEachMember(membersOfSimulatorForm(), [&] {
        Board& b = board();
        ASSERT_EQ(b.set(kSelectMode, 0, 0), 0);
        ASSERT_EQ(b.set(kHeight, 1000, 0), 0);
        EXPECT_EQ(b.maximum(0, kFrameGap), 65536u - 1000u);
        ASSERT_EQ(b.set(kSelectMode, 2, 0), 0);
        EXPECT_EQ(b.maximum(0, kFrameGap), 0u);
    });
}

// In line-rate mode the line period bounds the line: the clock over the rate the design runs at,
// less the simulator's granularity G, truncated. 100 kHz is a period of 1250 ticks, which runs at
// 1 / (1250 * 8 ns) = 99999.99999999999 Hz; at the full clock (one unit below G * 125 MHz) that
// leaves a hair over 5000 - 4 pixels for G = 4 and 1250 - 1 for G = 1.
TEST_F(SimulatorForm, LineRateBoundsWidthAndLineGap) {
    forEachMember(membersOfSimulatorForm(), [&] {
        Board& b = board();
        selectMode(0, 0);
        ASSERT_EQ(b.set(kWidth, 1024, 0), 0);
        ASSERT_EQ(b.set(kSelectMode, 1, 0), 0);
        ASSERT_EQ(b.setDouble(kLineRate, 100000.0, 0), 0);
        const auto widest = static_cast<std::uint32_t>(std::floor(clockHz() / (1.0 / (1250 * 8e-9)))) - g();
        EXPECT_EQ(b.maximum(0, kWidth), widest);
        if (g() == 4 && constants().simulator.clockHz == 0.0) {
            EXPECT_EQ(b.maximum(0, kWidth), 4996u);
            // The line gap: the same period less the programmed width (1024).
            EXPECT_EQ(b.maximum(0, kLineGap), 3972u);
        }
        if (g() == 1) {
            EXPECT_EQ(b.maximum(0, kWidth), 1249u);
            EXPECT_EQ(b.maximum(0, kLineGap), 225u);
        }
        if (ports().size() > 1) {
            EXPECT_EQ(b.maximum(1, kWidth), 65536u) << "port 1 untouched";
        }
    });
}

TEST_F(SimulatorForm, WidthBoundsTheLineRate) {
    forEachMember(membersOfSimulatorForm(), [&] {
        Board& b = board();
        const std::uint32_t port = lastPort();
        ASSERT_EQ(b.set(kSelectMode, 0, port), 0);
        const std::uint64_t width = up(2044);
        ASSERT_EQ(b.set(kWidth, static_cast<std::int32_t>(width), port), 0);
        EXPECT_EQ(b.doubleMaximum(static_cast<std::int32_t>(port), kLineRate), clockHz() / static_cast<double>(width + g()));
    });
}

TEST_F(SimulatorForm, FrameRateMaximumOfTheLargestSimulatorIsFinite) {
    forEachMember(membersOfSimulatorForm(), [&] {
        Board& b = board();
        ASSERT_EQ(b.set(kSelectMode, 0, 0), 0);   // by pixel frequency: any size runs
        ASSERT_EQ(b.set(kHeight, 65536, 0), 0);
        ASSERT_EQ(b.set(kWidth, static_cast<std::int32_t>(65535 / g() * g()), 0), 0);
        const double maximum = b.doubleMaximum(0, kFrameRate);
        EXPECT_GT(maximum, 0.0);
        EXPECT_TRUE(std::isfinite(maximum));
        EXPECT_LT(maximum, 1000.0);
    });
}

// In the pixel-frequency mode a gap is bounded by what is left of the simulator's 65536 beside the
// width or height, and the node shows the bound the setter holds.
TEST_F(SimulatorForm, GapLimitsOfThePixelFrequencyModeMatchTheirNodes) {
    forEachMember(members::groupMemberList({Group::SingleArea}), [&] {
        Board& b = board();
        constexpr std::int32_t kLineGap = 30105, kFrameGap = 200325, kSelectMode = 200328;
        ASSERT_EQ(b.set(kSelectMode, 0, 0), 0);
        for (const std::int32_t id : {kLineGap, kFrameGap}) {
            SCOPED_TRACE(id);
            const orvo::info::ParameterInfoNode* n = b.findNode(0, id);
            ASSERT_NE(n, nullptr);
            const std::int32_t maximum = n->value.int32Range.maximum;
            EXPECT_EQ(maximum, 65536 - 1024);
            EXPECT_EQ(b.set(id, maximum + 1, 0), -6000);
            EXPECT_EQ(b.set(id, maximum, 0), 0);
            EXPECT_EQ(b.getInt(id, 0), maximum);
        }
    });
}

// What start-up programs with the defaults of every port: the frame-rate mode at 10 Hz.
class StartedSimulator : public members::EachMemberTest {};

std::vector<members::MemberRef> membersOfStartedSimulator() { return members::groupMemberList({Group::DualArea}); }

TEST_F(StartedSimulator, DefaultsProgramTheFrameRateModeAtTenHertz) {
    forEachMember(membersOfStartedSimulator(), [&] {
        board::resetSimulation();
        Board started(applet(), 0);
        ASSERT_NE(started.record(), nullptr);
        for (std::uint32_t port : ports()) {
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
    });
}

}  // namespace simulator_form_test
