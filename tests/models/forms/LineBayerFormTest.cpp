// The Bayer stage and the line sampling rate (forms/LineBayerForm.h) of the single-camera line
// Bayer members, through the exports of the built libraries: the pattern as the two Bayer designs
// take it (a phase of the region's position, or line-pair switches), the sorter that takes the line
// at the design's pixel count, and the sampling rate that reprograms the gate and the buffer.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/models/support/Board.h"

namespace line_bayer_form_test {

using members::MemberRef;
using members::Write;
using Board = members::Board;
using A = orvo::models::single_line::SingleLineApplet;

constexpr std::uint32_t kDma = 0;
const std::string kTrigger = "Device1_Process0_Trigger_Trigger_";
namespace sl = orvo::models::single_line;
const sl::Profile& profileOf(MemberRef m) { return sl::profileOf(m.as<A>()); }
std::vector<MemberRef> singleLineBayerMembers() {
    return members::memberListWhere(
        [](MemberRef m) { return m.group == members::Group::SingleLine && sl::bayer(profileOf(m).colour); });
}

class LineBayerForm : public members::EachMemberTest {};

std::vector<Write> mosaicStage(std::uint64_t mode, std::uint64_t phase, std::uint64_t pattern) {
    return {{"Device1_Process0_DeBayerEnhancedRAW_Mode_Mode_Value", 0, 2, mode},
            {"Device1_Process0_DeBayerRAW_Bayer_BayerInit", 0, 2, phase},
            {"Device1_Process0_WhiteBalance_White_BayerInit", 0, 2, pattern}};
}


TEST_F(LineBayerForm, PatternReachesTheStages) {
    forEachMember(singleLineBayerMembers(), [&] {
        Board& b = board();
        if (profileOf(applet()).colour == sl::Colour::BayerRgGb) {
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
    });
}

// The RB/GG design carries two pixels per sensor pixel: its sorter takes the sensor width and the
// region at twice their stored values (both the sensor-wide and the region-wide geometries), the
// RG/GB design takes them as they are.
TEST_F(LineBayerForm, SorterTakesTheLineAtTheDesignsPixelCount) {
    forEachMember(singleLineBayerMembers(), [&] {
        Board& b = board();
        const std::uint64_t scale = profileOf(applet()).sorter->doublesLine ? 2 : 1;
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
    });
}

// Single sampling pairs the lines: the gate gets half the height and offset, the fast path is
// selected; double sampling restores both. The RB/GG frame buffer keeps both lines of a pair.
TEST_F(LineBayerForm, SamplingRateReprogramsTheGateAndTheBuffer) {
    forEachMember(singleLineBayerMembers(), [&] {
        Board& b = board();
        ASSERT_EQ(b.set(200, 1000, kDma), 0);
        ASSERT_EQ(b.set(400, 10, kDma), 0);
        const std::string select =
            profileOf(applet()).colour == sl::Colour::BayerRgGb ? "Device1_Process0_EnableFast_SelectSource"
                                                               : "Device1_Process0_SelectFast_SelectSource";
        const std::string buffer = "Device1_Process0_Buffer_0_DRAM_A_0_YLength";
        const std::uint64_t doubled = profileOf(applet()).colour == sl::Colour::BayerRbGg ? 2 : 1;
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
    });
}

}  // namespace line_bayer_form_test
