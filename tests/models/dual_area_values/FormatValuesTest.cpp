// Camera type, core reset, output format and bit alignment of the dual-area ports: the mode
// codes, the format's input switches, the dynamic shift and the rollback along the chain
// custom shift -> alignment -> format.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/models/dual_area_values/ValuesFixture.h"

namespace dual_area_values {
namespace format_values_test {

// Drives the dual-area ports' camera type, core reset, output format, bit alignment and custom
// shift through the board's set and get calls, once per applet. Format tests reopen the board on a
// design from designOffering, whose per-port metadata lists the offered formats, a widest output
// and an enable switch per input. A format set can then be traced as switch writes per input, a
// DynamicShift value and a SelectSource index. Alignment and custom shift are checked against the
// current format, and a refused later step returns -6000 and keeps the earlier value. The tri
// applet has one fixed format and no alignment or custom shift.
constexpr std::int32_t kFormat = 700, kBitAlignment = 4010, kCamType = 11011, kCoreReset = 11012;
constexpr std::int32_t kCustomShift = 200396;
constexpr std::int32_t kCol24 = 2, kCol30 = 5, kCol36 = 7, kCol48 = 6;
constexpr std::int32_t kGray8 = 3, kGray16 = 1;

// Adds a design builder and name helpers used to spell the expected write journal.
class Format : public ValuesTest {
protected:
    // A design whose metadata offers these formats on both ports (all switchable), with a widest
    // output of `maxBits`.
    std::shared_ptr<orvo::sim::Design> designOffering(const std::vector<std::string>& formats, int maxBits) {
        // Adds text metadata per port to the applet's described design: the input count, the
        // widest bits, each input's format name with flag 1, and an input switch that starts at 0.
        auto design = describedDesign(applet());
        for (int port = 0; port < 2; ++port) {
            const std::string p = "Device1_Process" + std::to_string(port) + "_OutputFormat_";
            design->addText(p + "FG_FORMAT_NoOfInputs", std::to_string(formats.size()));
            design->addText(p + "FG_FORMAT_MaxBits", std::to_string(maxBits));
            for (std::size_t i = 0; i < formats.size(); ++i) {
                const std::string d = std::to_string(i);
                design->addText(p + "FG_FORMAT_Input" + d, formats[i]);
                design->addText(p + "FG_FORMAT_InputFlag" + d, "1");
                design->addUInt32(p + "Convert" + d + "_VirtualTrash_EnableTrash_Value", 0);
            }
        }
        return design;
    }
    // The switch of one input on one port; a format set writes 1 to every input except the one
    // carrying the chosen format, which gets 0.
    static std::string trash(int port, int input) {
        return "Device1_Process" + std::to_string(port) + "_OutputFormat_Convert" + std::to_string(input) +
               "_VirtualTrash_EnableTrash_Value";
    }
    static std::string named(int port, const char* rest) {
        return "Device1_Process" + std::to_string(port) + "_" + rest;
    }
};

TEST_P(Format, CameraTypesAndTheirModeCodes) {
    ValuesBoard& b = board();
    // The tri applet takes only type 500, writes nothing for it, refuses 108 and keeps 500.
    if (applet() == DualAreaApplet::kTri) {
        EXPECT_EQ(b.set(kCamType, 500, 1), 0);
        EXPECT_TRUE(b.writes().empty()) << "the RGB camera has no mode code";
        EXPECT_EQ(b.set(kCamType, 108, 1), -6000);
        EXPECT_EQ(b.getInt(kCamType, 1), 500);
        return;
    }
    struct Case {
        std::int32_t type, code;
        std::uint64_t mode;
    } cases[] = {{8, 0, 0}, {16, 0, 4}, {108, 0, 5}, {112, 0, 7}, {120, 0, 8},
                 {208, -6000, 0}, {500, -6000, 0}, {0, -6000, 0}, {-1, -6000, 0}};
    // Accepted types write their mode to port 1's Camera_BaseMode (8→0, 16→4, 108→5, 112→7,
    // 120→8); 208, 500, 0 and -1 are refused with no write.
    for (const Case& c : cases) {
        b.clearJournal();
        EXPECT_EQ(b.set(kCamType, c.type, 1), c.code) << c.type;
        if (c.code == 0) {
            EXPECT_EQ(b.writes(), (std::vector<Write>{{named(1, "Camera_BaseMode"), 1, 2, c.mode}})) << c.type;
            EXPECT_EQ(b.getInt(kCamType, 1), c.type);
        } else {
            EXPECT_TRUE(b.writes().empty()) << c.type;
        }
    }
    // Port 0 still reads 108 without any set, since every set above went to port 1.
    EXPECT_EQ(b.getInt(kCamType, 0), 108) << "port 0 keeps its own";
}

TEST_P(Format, CoreResetIsZeroOrOne) {
    ValuesBoard& b = board();
    // Only 0 and 1 are taken, each written straight to the port's CameraLinkCoreReset; 2 and -1
    // are refused with nothing written.
    for (std::int32_t v : {1, 0}) {
        b.clearJournal();
        EXPECT_EQ(b.set(kCoreReset, v, 0), 0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{{named(0, "Camera_CameraLinkCoreReset"), 0, 2,
                                                   static_cast<std::uint64_t>(v)}}));
    }
    b.clearJournal();
    EXPECT_EQ(b.set(kCoreReset, 2, 0), -6000);
    EXPECT_EQ(b.set(kCoreReset, -1, 0), -6000);
    EXPECT_TRUE(b.writes().empty());
}

TEST_P(Format, FormatSwitchesTheInputsWritesTheShiftAndSelectsTheInput) {
    if (applet() == DualAreaApplet::kTri) {
        ValuesBoard& b = board();
        EXPECT_EQ(b.set(kFormat, kCol24, 0), 0);
        EXPECT_TRUE(b.writes().empty()) << "one fixed format: nothing to switch";
        EXPECT_EQ(b.set(kFormat, kCol48, 0), -6000);
        EXPECT_EQ(b.set(kBitAlignment, 1, 0), -2070) << "no alignment on the RGB design";
        EXPECT_EQ(b.set(kCustomShift, 0, 0), -2070);
        return;
    }
    const bool gray = applet() == DualAreaApplet::kLuma;
    // Four inputs are offered with a widest output of 12 bits, so the wide format sits at input 3.
    ValuesBoard& b = gray ? reopen(designOffering({"FG_GRAY", "FG_GRAY10", "FG_GRAY12", "FG_GRAY16"}, 12))
                          : reopen(designOffering({"FG_COL24", "FG_COL30", "FG_COL36", "FG_COL48"}, 12));
    const std::int32_t wide = gray ? kGray16 : kCol48;
    // Left aligned (the start value): 12 - 16 = -4, written as its two's complement.
    ASSERT_EQ(b.set(kFormat, wide, 1), 0);
    // Order is fixed: the four input switches, then the shift, then SelectSource 3.
    EXPECT_EQ(b.writes(), (std::vector<Write>{
                              {trash(1, 0), 1, 2, 1},
                              {trash(1, 1), 1, 2, 1},
                              {trash(1, 2), 1, 2, 1},
                              {trash(1, 3), 1, 2, 0},
                              {named(1, "OutputFormat_DynamicShift_Shift_Value"), 1, 2, 0xFFFFFFFCu},
                              {named(1, "OutputFormat_FG_FORMAT_SelectSource"), 1, 2, 3},
                          }));
    // Right aligned: the Bayer and RGB pipelines align up to 12 bits, the gray one up to 16.
    b.clearJournal();
    ASSERT_EQ(b.set(kBitAlignment, 0, 1), 0);
    const auto shifts = b.writesTo("DynamicShift");
    ASSERT_EQ(shifts.size(), 1u);
    EXPECT_EQ(shifts[0].word, gray ? 0xFFFFFFFCu : 0u);
    EXPECT_EQ(b.writes().size(), 6u) << "the alignment rewrites the whole format";
    // An eight-bit format, left aligned: 12 - 8.
    ASSERT_EQ(b.set(kBitAlignment, 1, 1), 0);
    b.clearJournal();
    ASSERT_EQ(b.set(kFormat, gray ? kGray8 : kCol24, 1), 0);
    EXPECT_EQ(b.writesTo("DynamicShift")[0].word, 4u);
    EXPECT_EQ(b.writesTo("SelectSource")[0].word, 0u);
    EXPECT_EQ(b.getInt(kFormat, 1), gray ? kGray8 : kCol24);
    EXPECT_EQ(b.getInt(kFormat, 0), gray ? kGray8 : kCol24) << "port 0 still has its start value";
    // Not in the applet's table.
    b.clearJournal();
    // The other applet's format code is not in this applet's table, so it is refused before any
    // write.
    EXPECT_EQ(b.set(kFormat, gray ? kCol24 : kGray8, 1), -6000);
    EXPECT_TRUE(b.writes().empty());
}

TEST_P(Format, FormatTheDesignDoesNotOfferKeepsEveryInput) {
    if (applet() != DualAreaApplet::kMosaic) GTEST_SKIP() << "the colour table";
    ValuesBoard& b = reopen(designOffering({"FG_COL24", "FG_COL36"}, 12));
    // Only COL24 and COL36 are offered; COL30 is in the applet's table but on no input, so it
    // returns -6000 before any switch is written and COL36 stays.
    ASSERT_EQ(b.set(kFormat, kCol36, 0), 0);
    b.clearJournal();
    EXPECT_EQ(b.set(kFormat, kCol30, 0), -6000);
    EXPECT_TRUE(b.writes().empty()) << "no input is discarded for a format no input carries";
    EXPECT_EQ(b.getInt(kFormat, 0), kCol36);
}

TEST_P(Format, FailedSwitchWriteIsReportedAsUnsupported) {
    if (applet() != DualAreaApplet::kMosaic) GTEST_SKIP() << "the colour table";
    auto design = designOffering({"FG_COL24", "FG_COL30"}, 12);
    // The switch of port 0's input 1 fails with -99, yet the set returns -2031 rather than -99 and
    // the format stays at COL24.
    ASSERT_TRUE(design->failWritesOf(trash(0, 1), -99));
    ValuesBoard& b = reopen(design);
    EXPECT_EQ(b.set(kFormat, kCol30, 0), -2031);
    EXPECT_EQ(b.getInt(kFormat, 0), kCol24);
}

TEST_P(Format, CustomShiftAcrossTheChain) {
    if (applet() == DualAreaApplet::kTri) GTEST_SKIP() << "no custom shift on the RGB design";
    const bool gray = applet() == DualAreaApplet::kLuma;
    ValuesBoard& b = gray ? reopen(designOffering({"FG_GRAY", "FG_GRAY16"}, 12))
                          : reopen(designOffering({"FG_COL24", "FG_COL48"}, 12));
    const std::int32_t wide = gray ? kGray16 : kCol48;
    const std::int32_t narrow = gray ? kGray8 : kCol24;
    ASSERT_EQ(b.set(kFormat, wide, 0), 0);
    ASSERT_EQ(b.set(kCustomShift, 4, 0), 0);
    // Wide format, shift 4, then alignment 2, under which the custom shift is written.
    ASSERT_EQ(b.set(kBitAlignment, 2, 0), 0);
    // 16-bit samples in a 12-bit pipeline: the shift c + 12 - 16 must lie in 0 .. 11.
    struct Case {
        std::int32_t shift, code;
    } cases[] = {{4, 0}, {15, 0}, {9, 0}, {3, -6000}, {0, -6000}, {16, -6000}, {-1, -6000}};
    for (const Case& c : cases) {
        b.clearJournal();
        EXPECT_EQ(b.set(kCustomShift, c.shift, 0), c.code) << c.shift;
        if (c.code == 0) {
            // The written shift is c - 4: 4 gives 0 and 15 gives 11, the ends of 0 .. 11; 3 would
            // give -1 and 16 would give 12.
            EXPECT_EQ(b.writesTo("DynamicShift")[0].word, static_cast<std::uint64_t>(c.shift - 4)) << c.shift;
        }
    }
    // Neither the refused shifts nor the alignment changed, so the last accepted 9 and alignment 2
    // remain.
    EXPECT_EQ(b.getInt(kCustomShift, 0), 9) << "refused shifts leave the last accepted one";
    EXPECT_EQ(b.getInt(kBitAlignment, 0), 2);
    // An eight-bit format allows shifts 0 to 7 only, checked before anything is stored.
    ASSERT_EQ(b.set(kBitAlignment, 1, 0), 0);
    ASSERT_EQ(b.set(kCustomShift, 0, 0), 0);
    ASSERT_EQ(b.set(kFormat, narrow, 0), 0);
    EXPECT_EQ(b.set(kCustomShift, 7, 0), 0);
    b.clearJournal();
    // With 8-bit samples the shift is c + 12 - 8, so 8 gives 12, past 11, and nothing is written.
    EXPECT_EQ(b.set(kCustomShift, 8, 0), -6000);
    EXPECT_TRUE(b.writes().empty());
    // Left aligned, a custom shift is only kept; switching to it is refused when it does not fit
    // and the alignment goes back.
    ASSERT_EQ(b.set(kFormat, wide, 0), 0);
    ASSERT_EQ(b.set(kCustomShift, 2, 0), 0);
    // Shift 2 on 16-bit samples gives 2 - 4 = -2, out of range, so switching to alignment 2 is
    // refused and alignment 1 stays while the shift 2 remains stored.
    EXPECT_EQ(b.set(kBitAlignment, 2, 0), -6000);
    EXPECT_EQ(b.getInt(kBitAlignment, 0), 1);
    EXPECT_EQ(b.getInt(kCustomShift, 0), 2);
}

TEST_P(Format, EveryValueReadsBackPerPort) {
    ValuesBoard& b = board();
    const std::int32_t camType = applet() == DualAreaApplet::kTri ? 500 : 120;
    EXPECT_EQ(b.set(kCamType, camType, 1), 0);
    EXPECT_EQ(b.set(kCoreReset, 1, 1), 0);
    EXPECT_EQ(b.getInt(kCamType, 1), camType);
    EXPECT_EQ(b.getInt(kCoreReset, 1), 1);
    // Port 0's core reset stays 0 after port 1 is set to 1.
    EXPECT_EQ(b.getInt(kCoreReset, 0), 0);
    if (applet() != DualAreaApplet::kTri) {
        // Alignment 1 and custom shift 0 read back on port 1 without being set, as the start
        // values of the non-tri applets.
        EXPECT_EQ(b.getInt(kBitAlignment, 1), 1);
        EXPECT_EQ(b.getInt(kCustomShift, 1), 0);
    }
}

// Runs every Format test once per applet in kAllApplets, named by appletTestName.
INSTANTIATE_TEST_SUITE_P(Applets, Format, kAllApplets, appletTestName);

}  // namespace format_values_test
}  // namespace dual_area_values
