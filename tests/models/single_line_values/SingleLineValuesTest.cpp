// The values of the single-line applets through the built libraries on the simulated board: the
// set dispatch and its refusals, the trigger and acquisition setters as (inputs -> design writes),
// the routing's working and committed values, gets, the defaults and the design metadata.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "framework/core/ValueRecords.h"
#include "models/single_line/SingleLineApplet.h"
#include "tests/models/dual_area_values/ValuesFixture.h"

namespace single_line_values {
namespace {

using dual_area_values::BasicValuesBoard;
using dual_area_values::BasicValuesTest;
using dual_area_values::kSkipDefaults;
using dual_area_values::messageOf;
using dual_area_values::Write;
using orvo::models::single_line::appletName;
using orvo::models::single_line::SingleLineApplet;
using A = SingleLineApplet;
using Board = BasicValuesBoard<A>;

constexpr std::uint32_t kDma = 0;
const std::string kTrigger = "Device1_Process0_Trigger_Trigger_";
const std::string kRouting = "Device1_Process1_Trigger_";

std::string testName(const ::testing::TestParamInfo<A>& info) { return appletName(info.param); }

bool isBayer(A a) { return a == A::kMaxMosaicRgGb || a == A::kMaxMosaicRbGg; }
[[maybe_unused]] bool isGray(A a) { return a == A::kMidLuma || a == A::kMaxLuma; }

class SingleLine : public BasicValuesTest<A> {};
INSTANTIATE_TEST_SUITE_P(Applets, SingleLine,
                         ::testing::Values(A::kMaxMosaicRgGb, A::kMaxMosaicRbGg, A::kMaxTri, A::kMidTri, A::kMidLuma,
                                           A::kMaxLuma),
                         testName);

// ---- Set dispatch -------------------------------------------------------------------------------

TEST_P(SingleLine, RefusalsNameTheParameterAndChangeNothing) {
    setLogLevel(4);
    Board& b = board();
    std::int32_t any = 7;
    // A read-only id: -12 and a line naming it; the value it answers stays.
    EXPECT_EQ(b.setRaw(3070, &any, kDma, 1), -12);
    EXPECT_EQ(b.lastError(), -12);
    EXPECT_EQ(b.getInt(3070, kDma), 1);
    // The description query is a question, never a value to set.
    EXPECT_EQ(b.setRaw(24114, &any, kDma, 1), -12);
    // An id of no row: -2070 and a line with the number.
    EXPECT_EQ(b.setRaw(0, &any, kDma, 1), -2070);
    // A DMA index the one port does not have: -2070 before any id is looked at.
    EXPECT_EQ(b.set(100, 2048, 1), -2070);
    std::vector<std::string> messages;
    for (const std::string& line : warningLines()) messages.push_back(messageOf(line));
    EXPECT_EQ(messages, (std::vector<std::string>{
                           "trying to set read-only SDK parameter 'FG_NR_OF_PROCESSES' on process 0!",
                           "trying to set read-only SDK parameter 'FG_PARAM_DESCR' on process 0!",
                           "trying to set unknown SDK parameter '0' on process 0!",
                       }));
    EXPECT_TRUE(b.writes().empty());
    // The one read that any DMA index answers.
    std::int32_t processes = 0;
    EXPECT_EQ(b.get(3070, &processes, 7), 0);
    EXPECT_EQ(processes, 1);
}

TEST_P(SingleLine, FlashAndExsyncAreTwoSwitches) {
    Board& b = board();
    ASSERT_EQ(b.set(8600, 0, kDma), 0);   // FG_FLASHON
    ASSERT_EQ(b.set(8300, 0, kDma), 0);   // FG_EXSYNCON
    EXPECT_EQ(b.writes(), (std::vector<Write>{{kTrigger + "FlashEnable", 0, 2, 0}, {kTrigger + "ExsyncEnable", 0, 2, 0}}));
    EXPECT_EQ(b.getInt(8600, kDma), 0);
    EXPECT_EQ(b.getInt(8300, kDma), 0);
}

// ---- Line trigger and exsync ----------------------------------------------------------------------

TEST_P(SingleLine, ExposureIsBoundByThePeriodOnlyWhileTheGrabberMakesIt) {
    Board& b = board();
    // Grabber controlled (1) with a period of 200 µs.
    ASSERT_EQ(b.set(8102, 1, kDma), 0);
    ASSERT_EQ(b.setDouble(96, 200.0, kDma), 0);
    b.clearJournal();
    EXPECT_EQ(b.setDouble(10030, 200.0, kDma), 0);
    EXPECT_EQ(b.setDouble(10030, 200.001, kDma), -6000);
    EXPECT_EQ(b.getDouble(10030, kDma), 200.0);
    EXPECT_EQ(b.writes(), (std::vector<Write>{Write::real5(kTrigger + "ExsyncExposure", 0, 200.0)}));
    // An external trigger: only the design's bound.
    ASSERT_EQ(b.set(8102, 2, kDma), 0);
    EXPECT_EQ(b.setDouble(10030, 1048.568, kDma), 0);
    EXPECT_EQ(b.setDouble(10030, 1048.569, kDma), -6000);
    EXPECT_EQ(b.setDouble(10030, 0.511, kDma), -6000);
    // The delay up to the period itself, never below 0.
    b.clearJournal();
    EXPECT_EQ(b.setDouble(8900, 200.0, kDma), 0);
    EXPECT_EQ(b.setDouble(8900, -0.008, kDma), -6000);
    EXPECT_EQ(b.setDouble(8900, 200.008, kDma), -6000);
    EXPECT_EQ(b.writes(), (std::vector<Write>{Write::real5(kTrigger + "Exsync2Delay", 0, 200.0)}));
}

TEST_P(SingleLine, LineTriggerModesAndTheirDesignCodes) {
    Board& b = board();
    const std::map<std::int32_t, std::uint64_t> codes = {{1, 0}, {2, 1}, {6, 2}, {5, 3}};
    for (const auto& [mode, code] : codes) {
        b.clearJournal();
        ASSERT_EQ(b.set(8102, mode, kDma), 0) << mode;
        EXPECT_EQ(b.writesTo("LineTriggerMode"), (std::vector<Write>{{kTrigger + "LineTriggerMode", 0, 2, code}}));
    }
    EXPECT_EQ(b.set(8102, 3, kDma), -6000);
    EXPECT_EQ(b.getInt(8102, kDma), 6);   // the last accepted
}

TEST_P(SingleLine, SoftwareTriggerDvalAndFormatTakeTheirOwnValues) {
    Board& b = board();
    EXPECT_EQ(b.set(8800, 1, kDma), 0);    // FG_SENDSOFTWARETRIGGER: FG_APPLY only
    EXPECT_EQ(b.set(8800, 0, kDma), -6000);
    EXPECT_EQ(b.set(5025, 0, kDma), 0);    // FG_USEDVAL
    EXPECT_EQ(b.set(5025, 2, kDma), -6000);
    EXPECT_EQ(b.writes(), (std::vector<Write>{{kTrigger + "SoftwareTrgPulse", 0, 2, 1},
                                              {"Device1_Process0_Camera_DvalMode", 0, 2, 0}}));
    if (isBayer(applet())) {
        // One colour format, kept without a design write.
        b.clearJournal();
        EXPECT_EQ(b.set(700, 5, kDma), -6000);   // FG_COL30
        EXPECT_EQ(b.set(700, 2, kDma), 0);
        EXPECT_TRUE(b.writes().empty());
        EXPECT_EQ(b.getInt(700, kDma), 2);
    }
}

// ---- Image trigger -----------------------------------------------------------------------------

TEST_P(SingleLine, ImageTriggerModesWriteTheirSwitchesAndTheGate) {
    Board& b = board();
    ASSERT_EQ(b.set(200, 1000, kDma), 0);   // FG_HEIGHT
    ASSERT_EQ(b.set(400, 10, kDma), 0);     // FG_YOFFSET
    ASSERT_EQ(b.set(110067, 2048, kDma), 0);
    struct Case {
        std::int32_t mode;
        std::uint64_t fvalSelect, designMode, maxGated, length;
    };
    // The camera's FVAL is never passed on (FvalMode 0); the multi-image and FVAL-framed gates
    // stop one line short of 24 bits.
    const Case cases[] = {
        {0, 0, 0, 0, 1000}, {2, 0, 1, 0, 1000}, {8, 0, 1, 0, 2048},
        {5, 0, 2, 0, 1000}, {6, 0, 2, 1, 0xFFFFFE}, {9, 1, 0, 0, 0xFFFFFE},
    };
    for (const Case& c : cases) {
        b.clearJournal();
        ASSERT_EQ(b.set(8104, c.mode, kDma), 0) << c.mode;
        EXPECT_EQ(b.writes(), (std::vector<Write>{
                                  {"Device1_Process0_Camera_FvalMode", 0, 2, 0},
                                  {"Device1_Process0_Trigger_CameraFVALMode_SelectSource", 0, 2, c.fvalSelect},
                                  {kTrigger + "ImgTriggerMode", 0, 2, c.designMode},
                                  {kTrigger + "MaxGatedHeight", 0, 2, c.maxGated},
                                  {kTrigger + "YOffset", 0, 2, 0},
                                  {kTrigger + "YLength", 0, 2, c.length},
                                  {kTrigger + "YOffset", 0, 2, 10},
                                  {"Device1_Process0_ImageHeight_ImageHeight", 0, 2, 1000},
                              }))
            << c.mode;
    }
    EXPECT_EQ(b.set(8104, 1, kDma), -6000);
    EXPECT_EQ(b.getInt(8104, kDma), 9);
}

TEST_P(SingleLine, AsynchronousHeightShapesTheGateOnlyInItsMode) {
    Board& b = board();
    const std::int32_t minimum = isBayer(applet()) ? 4 : 1;
    EXPECT_EQ(b.set(110067, minimum - 1, kDma), -6000);
    EXPECT_EQ(b.set(110067, 16777217, kDma), -6000);
    // Free run: stored only.
    ASSERT_EQ(b.set(8104, 0, kDma), 0);
    b.clearJournal();
    EXPECT_EQ(b.set(110067, 16777216, kDma), 0);
    EXPECT_TRUE(b.writes().empty());
    EXPECT_EQ(b.getInt(110067, kDma), 16777216);
    // The multi-image mode: the gate with the Y offset as stored.
    ASSERT_EQ(b.set(400, 6, kDma), 0);
    ASSERT_EQ(b.set(8104, 8, kDma), 0);
    b.clearJournal();
    EXPECT_EQ(b.set(110067, minimum, kDma), 0);
    EXPECT_EQ(b.writes(), (std::vector<Write>{{kTrigger + "YOffset", 0, 2, 0},
                                              {kTrigger + "YLength", 0, 2, static_cast<std::uint64_t>(minimum)},
                                              {kTrigger + "YOffset", 0, 2, 6}}));
}

// ---- Bayer stage and sampling rate ---------------------------------------------------------------

class SingleLineBayer : public BasicValuesTest<A> {};
INSTANTIATE_TEST_SUITE_P(Applets, SingleLineBayer, ::testing::Values(A::kMaxMosaicRgGb, A::kMaxMosaicRbGg), testName);

std::vector<Write> mosaicStage(std::uint64_t mode, std::uint64_t phase, std::uint64_t pattern) {
    return {{"Device1_Process0_DeBayerEnhancedRAW_Mode_Mode_Value", 0, 2, mode},
            {"Device1_Process0_DeBayerRAW_Bayer_BayerInit", 0, 2, phase},
            {"Device1_Process0_WhiteBalance_White_BayerInit", 0, 2, pattern}};
}

TEST_P(SingleLineBayer, PatternReachesTheStages) {
    Board& b = board();
    if (applet() == A::kMaxMosaicRgGb) {
        // Red then green at X offset 8, Y offset 2, read from the left: phase 2, mode 0 (the Y offset
        // is even on these designs: an odd one, which would shift the phase, is refused).
        ASSERT_EQ(b.set(300, 8, kDma), 0);
        ASSERT_EQ(b.set(400, 2, kDma), 0);
        b.clearJournal();
        ASSERT_EQ(b.set(13020, 2, kDma), 0);
        EXPECT_EQ(b.writes(), mosaicStage(0, 2, 2));
        EXPECT_EQ(b.set(400, 1, kDma), -7080);
        EXPECT_EQ(b.set(13020, 11, kDma), -6000);   // a line-pair pattern
        // Read from the right, sensor 1024, width 1016, no offsets: mirrored to 3, mode 3.
        ASSERT_EQ(b.set(300, 0, kDma), 0);
        ASSERT_EQ(b.set(400, 0, kDma), 0);
        ASSERT_EQ(b.set(100, 1016, kDma), 0);
        ASSERT_EQ(b.set(300112, 1, kDma), 0);
        b.clearJournal();
        ASSERT_EQ(b.set(13020, 2, kDma), 0);
        EXPECT_EQ(b.writes(), mosaicStage(3, 3, 2));
        // A change of the region writes the stage again from the pattern.
        b.clearJournal();
        ASSERT_EQ(b.set(300, 8, kDma), 0);
        const std::vector<Write> stage = b.writesTo("BayerInit");
        ASSERT_EQ(stage.size(), 2u);
        EXPECT_EQ(stage.back(), (Write{"Device1_Process0_WhiteBalance_White_BayerInit", 0, 2, 2}));
        // A stage write that fails refuses the region change: the X offset stays where it was.
        ASSERT_TRUE(b.design()->failWritesOf("Device1_Process0_DeBayerRAW_Bayer_BayerInit", -4711));
        EXPECT_EQ(b.set(300, 0, kDma), -4711);
        EXPECT_EQ(b.getInt(300, kDma), 8);
        ASSERT_TRUE(b.design()->failWritesOf("Device1_Process0_DeBayerRAW_Bayer_BayerInit", 0));
        EXPECT_EQ(b.set(300, 0, kDma), 0);
    } else {
        const std::string p = "Device1_Process0_";
        ASSERT_EQ(b.set(13020, 12, kDma), 0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{
                                  {p + "DeBayerEnhanced_Interpolation_IsRB_Number", 0, 2, 1},
                                  {p + "WhiteBalance_White_WhereAmI_Colour_InvX_Number", 0, 2, 1},
                                  {p + "DeBayerEnhanced_Swap_IsBRthenGG_Value", 0, 2, 0},
                                  {p + "WhiteBalance_White_WhereAmI_Colour_InvY_Number", 0, 2, 1},
                                  {p + "DeBayerFast_Interpolation5x5_IsBCol_FirstR_Number", 0, 2, 1},
                                  {p + "DeBayerFast_Interpolation5x5_G_Line_FirstG_Number", 0, 2, 1},
                              }));
        EXPECT_EQ(b.set(13020, 2, kDma), -6000);   // a mosaic pattern
        EXPECT_EQ(b.getInt(13020, kDma), 12);
    }
}

// The RB/GG design carries two pixels per sensor pixel: its sorter takes the sensor width and the
// region at twice their stored values (both the sensor-wide and the region-wide geometries), the
// RG/GB design takes them as they are.
TEST_P(SingleLineBayer, SorterTakesTheLineAtTheDesignsPixelCount) {
    Board& b = board();
    const std::uint64_t scale = applet() == A::kMaxMosaicRbGg ? 2 : 1;
    const std::string sorter = "Device1_Process0_Buffer_0_TapGeometrySorter_";
    struct Case {
        std::int32_t geometry;
        std::uint64_t tapWidth;       // at the stored values
        std::uint64_t sensorWidth;    // design sensor width at the stored values
        std::uint64_t scaledTap;      // at twice the stored values
        std::uint64_t scaledSensor;
    };
    // Sensor 4096, X offset 8, width 1024: 8X over the sensor (10 taps of 512, or of 1024); 1X8
    // over the region (1032 or 2064 pixels in one tap).
    const Case cases[] = {{0x08100000, 512, 5120, 1024, 10240}, {0x01800000, 1032, 1032, 2064, 2064}};
    ASSERT_EQ(b.set(200220, 4096, kDma), 0);   // FG_SENSORWIDTH
    ASSERT_EQ(b.set(100, 1024, kDma), 0);
    ASSERT_EQ(b.set(300, 8, kDma), 0);
    for (const Case& c : cases) {
        b.clearJournal();
        ASSERT_EQ(b.set(300111, c.geometry, kDma), 0) << c.geometry;   // FG_TAPGEOMETRY
        EXPECT_EQ(b.writesTo(sorter + "SensorWidth"),
                  (std::vector<Write>{{sorter + "SensorWidth", 0, 2, scale == 2 ? c.scaledSensor : c.sensorWidth}}))
            << c.geometry;
        EXPECT_EQ(b.writesTo(sorter + "TapWidth"),
                  (std::vector<Write>{{sorter + "TapWidth", 0, 2, scale == 2 ? c.scaledTap : c.tapWidth}}))
            << c.geometry;
    }
}

// Single sampling pairs the lines: the gate gets half the height and offset, the fast path is
// selected; double sampling restores both. The RB/GG frame buffer keeps both lines of a pair.
TEST_P(SingleLineBayer, SamplingRateReprogramsTheGateAndTheBuffer) {
    Board& b = board();
    ASSERT_EQ(b.set(200, 1000, kDma), 0);
    ASSERT_EQ(b.set(400, 10, kDma), 0);
    const std::string select =
        applet() == A::kMaxMosaicRgGb ? "Device1_Process0_EnableFast_SelectSource" : "Device1_Process0_SelectFast_SelectSource";
    const std::string buffer = "Device1_Process0_Buffer_0_DRAM_A_0_YLength";
    const std::uint64_t doubled = applet() == A::kMaxMosaicRbGg ? 2 : 1;
    for (const auto& [rate, height, offset, fast, yLength] :
         std::vector<std::tuple<std::int32_t, std::uint64_t, std::uint64_t, std::uint64_t, std::uint64_t>>{
             {1, 500, 5, 1, 1000}, {2, 1000, 10, 0, 1000 * doubled}}) {
        b.clearJournal();
        ASSERT_EQ(b.set(200365, rate, kDma), 0) << rate;
        EXPECT_EQ(b.writesTo(buffer), (std::vector<Write>{{buffer, 0, 2, yLength}})) << rate;
        const std::vector<Write> gate = b.writesTo("Trigger_Trigger_Y");
        ASSERT_GE(gate.size(), 3u);
        EXPECT_EQ(std::vector<Write>(gate.end() - 3, gate.end()),
                  (std::vector<Write>{{kTrigger + "YOffset", 0, 2, 0},
                                      {kTrigger + "YLength", 0, 2, height},
                                      {kTrigger + "YOffset", 0, 2, offset}}))
            << rate;
        EXPECT_EQ(b.writesTo("Fast_SelectSource"), (std::vector<Write>{{select, 0, 2, fast}})) << rate;
        EXPECT_EQ(b.getInt(200365, kDma), rate);
    }
    EXPECT_EQ(b.set(200365, 0, kDma), -6000);
    // A failed write of the fast path keeps the rate.
    ASSERT_TRUE(b.design()->failWritesOf(select, -4711));
    EXPECT_EQ(b.set(200365, 1, kDma), -4711);
    EXPECT_EQ(b.getInt(200365, kDma), 2);
}

// ---- Signal routing -------------------------------------------------------------------------------

std::vector<Write> gpo0(std::uint64_t select, std::uint64_t invert) {
    const std::string out = "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select0_";
    return {{out + "SelectSignal_Select", 0, 2, select}, {out + "Polarity_Invert", 0, 2, invert}};
}

TEST_P(SingleLine, RoutedSourcesMapToTheDesignsSelectAndInvert) {
    Board& b = board();
    // GPO 0 carries the flash (select 3) at the start; low active inverts it.
    ASSERT_EQ(b.set(200410, 0, kDma), 0);
    EXPECT_EQ(b.writes(), gpo0(3, 1));
    // GPI 3 low active: select 24, inverted.
    b.clearJournal();
    ASSERT_EQ(b.set(200384, 1031, kDma), 0);
    EXPECT_EQ(b.writes(), gpo0(24, 1));
    // A constant level ignores the polarity: VCC is select 0 inverted, GND select 0 as it is.
    for (std::int32_t polarity : {0, 1}) {
        ASSERT_EQ(b.set(200410, polarity, kDma), 0);
        b.clearJournal();
        ASSERT_EQ(b.set(200384, 5, kDma), 0);
        EXPECT_EQ(b.writes(), gpo0(0, 1)) << polarity;
        b.clearJournal();
        ASSERT_EQ(b.set(200384, 4, kDma), 0);
        EXPECT_EQ(b.writes(), gpo0(0, 0)) << polarity;
    }
    // A GPO takes no transfer signal (19 sources); an analyzer does (23).
    EXPECT_EQ(b.set(200384, 2100, kDma), -6000);
    EXPECT_EQ(b.set(200420, 2103, kDma), 0);
    EXPECT_EQ(b.getInt(200420, kDma), 2103);
    // Camera 1's signals are no source of a single-camera design.
    EXPECT_EQ(b.set(200384, 2010, kDma), -6000);
}

TEST_P(SingleLine, AFailedRoutingWriteKeepsWhatTheDesignWasLastGiven) {
    Board& b = board();
    const std::string select = "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select0_SelectSignal_Select";
    ASSERT_TRUE(b.design()->failWritesOf(select, -4711));
    EXPECT_EQ(b.set(200384, 1001, kDma), -4711);
    EXPECT_EQ(b.getInt(200384, kDma), 2002);
    ASSERT_TRUE(b.design()->failWritesOf(select, 0));
    // The partner half is written with the source the design still has: the flash (3).
    b.clearJournal();
    ASSERT_EQ(b.set(200410, 0, kDma), 0);
    EXPECT_EQ(b.writes(), gpo0(3, 1));
    EXPECT_EQ(b.getInt(200410, kDma), 0);
    // A successful write changes what both halves answer.
    ASSERT_EQ(b.set(200384, 1001, kDma), 0);
    EXPECT_EQ(b.getInt(200384, kDma), 1001);
}

TEST_P(SingleLine, SecondCustomEventPolarityMapsItsCommittedSource) {
    Board& b = board();
    const std::string event = kRouting + "Events_SelectCustomSignalEvent1_";
    ASSERT_EQ(b.set(200443, 0, kDma), 0);
    EXPECT_EQ(b.writes(), (std::vector<Write>{{event + "SelectSignal_Select", 0, 2, 3},
                                              {event + "Polarity_Invert", 0, 2, 1}}));
    EXPECT_EQ(b.set(200443, 2, kDma), -6000);
    EXPECT_EQ(b.getInt(200443, kDma), 0);
}

TEST_P(SingleLine, AnalyzerClearPulses) {
    Board& b = board();
    EXPECT_EQ(b.set(200438, 0, kDma), -6000);
    EXPECT_EQ(b.set(200438, 1, kDma), 0);
    EXPECT_EQ(b.writes(), (std::vector<Write>{{kRouting + "Analyzer_Clear_Value", 0, 2, 1},
                                              {kRouting + "Analyzer_Clear_Value", 0, 2, 0}}));
}

TEST_P(SingleLine, LegacyDigitalOutputDrivesGpoThreeAndSeven) {
    Board& b = board();
    ASSERT_EQ(b.set(14020, 1, kDma), 0);   // GPO 3 to VCC, GPO 7 to GND
    EXPECT_EQ(b.getInt(200387, kDma), 5);
    EXPECT_EQ(b.getInt(200391, kDma), 4);
    EXPECT_EQ(b.getInt(14020, kDma), 1);
    EXPECT_EQ(b.set(14020, 4, kDma), -6000);
    // Read back from what GPO 3 and GPO 7 carry: bits only while both carry a level, -1 as soon as
    // one routes a signal (the camera's exsync, a GPI), whichever the other carries.
    struct Case {
        std::int32_t gpo3, gpo7, reads;
    };
    const Case cases[] = {{5, 4, 1}, {4, 5, 2}, {4, 4, 0}, {2000, 5, -1}, {4, 1031, -1}, {2000, 1031, -1}};
    for (const Case& c : cases) {
        ASSERT_EQ(b.set(200387, c.gpo3, kDma), 0);
        ASSERT_EQ(b.set(200391, c.gpo7, kDma), 0);
        EXPECT_EQ(b.getInt(14020, kDma), c.reads) << c.gpo3 << ", " << c.gpo7;
    }
    // -1 only reads: the outputs keep their signals.
    b.clearJournal();
    ASSERT_EQ(b.set(14020, -1, kDma), 0);
    EXPECT_TRUE(b.writes().empty());
    EXPECT_EQ(b.getInt(200387, kDma), 2000);
    EXPECT_EQ(b.getInt(200391, kDma), 1031);
}

// ---- Camera simulator -----------------------------------------------------------------------------

// ---- Gets ----------------------------------------------------------------------------------------

TEST_P(SingleLine, HandedOutTextsAreDistinct) {
    Board& b = board();
    char* first = nullptr;
    char* second = nullptr;
    ASSERT_EQ(b.get(24010, &first, kDma, 22), 0);
    ASSERT_EQ(b.get(24010, &second, kDma, 22), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_STREQ(first, second);
    // A name without a description answers "-".
    char question[64] = "FG_NO_SUCH_PARAMETER";
    ASSERT_EQ(b.get(24114, question, kDma, 6), 0);
    EXPECT_STREQ(question, "-");
}

// ---- Start-up: defaults and design metadata ------------------------------------------------------

TEST_P(SingleLine, DefaultsReachTheDesign) {
    orvo::sim::board::clearJournal();
    Board started(applet(), 0);
    ASSERT_NE(started.record(), nullptr) << started.openError();
    EXPECT_EQ(started.getDouble(96, kDma), 200.0);
    EXPECT_EQ(started.getDouble(10030, kDma), 19.0);
    EXPECT_EQ(started.getInt(200384, kDma), 2002);
    const auto has = [&](const Write& w) {
        for (const Write& x : started.writes()) {
            if (x == w) return true;
        }
        return false;
    };
    EXPECT_TRUE(has(Write::real5(kTrigger + "ExsyncPeriod", 0, 200.0)));
    EXPECT_TRUE(has(Write::real5(kTrigger + "ExsyncExposure", 0, 19.0)));
    EXPECT_TRUE(has({kTrigger + "LineTriggerMode", 0, 2, 0}));
    EXPECT_TRUE(has({"Device1_Process1_Trigger_OutputMapping_SelectGPO_Select0_SelectSignal_Select", 0, 2, 3}));
    EXPECT_TRUE(has({"Device1_Process1_Trigger_OutputMapping_CamTrigger0_CC1_SelectSignal_Select", 0, 2, 1}));
    if (isBayer(applet())) {
        EXPECT_EQ(started.getInt(200365, kDma), 2);
    }
}

}  // namespace
}  // namespace single_line_values
