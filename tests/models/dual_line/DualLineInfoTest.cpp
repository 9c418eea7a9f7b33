// Info of the dual-line applets: every query code of each member, the constant names and the
// refusals.

#include "tests/support/GroupTables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace orvo::models::dual_line {
namespace {

// A 64-byte block whose first four bytes are set and the rest zero. Query 1042 must hand back this
// block's own address and size.
const unsigned char kImage[64] = {'M', 'O', 'R', 'V'};
const AppletImage kImageBlock{kImage, sizeof kImage};

// Wraps answerInfo with the fixed image block. inout and text are out cells that default to null,
// and index and sub default to 0.
std::int32_t ask(DualLineApplet applet, std::int32_t query, std::uint32_t index = 0, std::uint32_t sub = 0,
                 void* inout = nullptr, void* text = nullptr) {
    return answerInfo(applet, kImageBlock, query, index, sub, inout, text);
}

// Passes the address of a char pointer as the text cell and expects result 0. A null result
// becomes "<null>", because building a std::string from a null pointer is undefined.
std::string textOf(DualLineApplet applet, std::int32_t query) {
    const char* text = nullptr;
    EXPECT_EQ(ask(applet, query, 0, 0, nullptr, &text), 0) << query;
    return text ? text : "<null>";
}

// The answers that differ between members. answer4704 is the per-port answer to query 4704, and
// constants is the expected number of constant rows.
struct Expected {
    DualLineApplet applet;
    std::int32_t answer848;
    const char* description;
    const char* classString;
    const char* name;
    const char* version;
    const char* buildVersion;
    std::int32_t answer4704;
    std::size_t constants;
};

const Expected kExpected[] = {
    {DualLineApplet::kLuma, 0,
     "Advanced Snapforms with 16Bit image processing and lookup table for two Camera Link BASE configuration "
     "monochrome line scan cameras.",
     "class=standard,family=acquisition,type=dual,sensortype=line,color=gray,interface=cl", "Cap_PairLiteStripLuma",
     "2.1.2.8", "2.1.2.8.20180718.075505", 9, 158},
    {DualLineApplet::kTri, 1,
     "Advanced Snapforms with 8Bit image processing per component and lookup table for two Camera Link BASE "
     "configuration RGB line scan cameras.",
     "class=standard,family=acquisition,type=dual,sensortype=line,color=rgb,interface=cl", "Cap_PairLiteStripTri",
     "2.1.2.0", "2.1.2.0.20180718.075949", 8, 143},
    {DualLineApplet::kMosaic, 0, ".",
     "class=standard,family=acquisition,type=dual,sensortype=line,color=bayer,interface=cl-Base",
     "Cap_PairLiteStripMosaic_RG_GB", "2.1.0.2", "2.1.0.2.20180718.075200", 8, 141},
};

class InfoAnswers : public ::testing::TestWithParam<Expected> {};

// Runs every query code against one member. Query codes and answers are pinned as plain numbers.
TEST_P(InfoAnswers, EveryQueryCode) {
    const Expected& e = GetParam();
    const DualLineApplet a = e.applet;
    struct Count {
        std::int32_t query;
        std::int32_t answer;
    };
    // Each code paired with its expected return value. Only 848 varies by member, 1 for tri and 0
    // for the others.
    for (const Count& c : {Count{848, e.answer848}, Count{1040, 0}, Count{1045, 1}, Count{1792, 2}, Count{1872, 2},
                           Count{1888, 2}, Count{2048, 0x20001}, Count{2160, 0}, Count{2176, 29969}, Count{2192, 0},
                           Count{2560, 0}, Count{2816, 0}, Count{3072, 0}, Count{3328, 0}, Count{4608, 2}}) {
        EXPECT_EQ(ask(a, c.query), c.answer) << c.query;
    }
    EXPECT_EQ(textOf(a, 4096), e.description);
    EXPECT_EQ(textOf(a, 4112), "Snapforms:Line");
    EXPECT_EQ(textOf(a, 4128), e.classString);
    EXPECT_EQ(textOf(a, 4176), e.name);
    EXPECT_EQ(textOf(a, 4192), e.version);
    EXPECT_EQ(textOf(a, 4208), e.buildVersion);
    // Identifiers: 36 characters in the 8-4-4-4-12 form, lower-case hexadecimal.
    for (std::int32_t query : {1043, 1044}) {
        const std::string id = textOf(a, query);
        ASSERT_EQ(id.size(), 36u) << query;
        for (std::size_t i = 0; i < id.size(); ++i) {
            if (i == 8 || i == 13 || i == 18 || i == 23) {
                EXPECT_EQ(id[i], '-');
            } else {
                EXPECT_TRUE(std::strchr("0123456789abcdef", id[i])) << id;
            }
        }
    }
    // The two identifiers must differ from each other.
    EXPECT_NE(textOf(a, 1043), textOf(a, 1044));

    // Query 1042 writes the block's size into the inout cell and its pointer into the text cell.
    // The pointer must equal kImage itself, not point to a copy.
    std::size_t size = 0;
    const void* data = nullptr;
    EXPECT_EQ(ask(a, 1042, 0, 0, &size, &data), 0);
    EXPECT_EQ(size, sizeof kImage);
    EXPECT_EQ(data, kImage);
    // Query 1041 hands out the member's own icon bytes, the same pointer and size that appletIcon
    // gives.
    EXPECT_EQ(ask(a, 1041, 0, 0, &size, &data), 0);
    EXPECT_EQ(size, appletIcon(a).size());
    EXPECT_EQ(data, appletIcon(a).data());
    // A 32 x 32 PNG.
    ASSERT_GE(size, 24u);
    // The standard 8-byte PNG signature. Bytes 19 and 23 are the low bytes of the big-endian IHDR
    // width and height, and only those low bytes are checked.
    EXPECT_EQ(std::memcmp(data, "\x89PNG\r\n\x1a\n", 8), 0);
    EXPECT_EQ(static_cast<const unsigned char*>(data)[19], 32);
    EXPECT_EQ(static_cast<const unsigned char*>(data)[23], 32);
    // Any nonzero index or sub still returns 0, but writes an empty icon: size 0 and a null
    // pointer.
    for (const auto& [index, sub] : {std::pair{1u, 0u}, std::pair{0u, 1u}}) {
        EXPECT_EQ(ask(a, 1041, index, sub, &size, &data), 0);
        EXPECT_EQ(size, 0u);
        EXPECT_EQ(data, nullptr);
    }
    // The cell starts at 77, so query 2304 visibly writes 0 into it.
    std::int32_t cell = 77;
    EXPECT_EQ(ask(a, 2304, 0, 0, &cell), 0);
    EXPECT_EQ(cell, 0);

    // Per-port answers: ports 0 and 1 only.
    for (std::uint32_t port : {0u, 1u}) {
        EXPECT_EQ(ask(a, 4624, port), 1);
        EXPECT_EQ(ask(a, 4640, port), 1);
        EXPECT_EQ(ask(a, 4688, port), 1);
        EXPECT_EQ(ask(a, 4656, port), static_cast<std::int32_t>(port));
        EXPECT_EQ(ask(a, 4672, port), static_cast<std::int32_t>(port));
        EXPECT_EQ(ask(a, 4704, port), e.answer4704);
    }
    // Port 2 is refused with -2070 for every per-port query.
    for (std::int32_t query : {4624, 4640, 4688, 4656, 4672, 4704}) EXPECT_EQ(ask(a, query, 2), -2070) << query;
    // A sub of 1 is refused for 4656 and 4672 on either port.
    EXPECT_EQ(ask(a, 4656, 1, 1), -2070);
    EXPECT_EQ(ask(a, 4672, 0, 1), -2070);

    // Unknown codes touch neither cell.
    for (std::int32_t query : {0, 847, 1046, 4097, 4353, 4720, -1}) {
        std::size_t untouched = 99;
        const void* textCell = &untouched;
        EXPECT_EQ(ask(a, query, 0, 0, &untouched, &textCell), -2130) << query;
        EXPECT_EQ(untouched, 99u);
        EXPECT_EQ(textCell, &untouched);
    }
    // Null cells are skipped.
    EXPECT_EQ(ask(a, 1041), 0);
    EXPECT_EQ(ask(a, 4176), 0);
    // The number of constant rows differs per member: 158, 143 and 141.
    EXPECT_EQ(fgConstantRows(a).size(), e.constants);
}

// Test names keep the applet name from its 18th character on, dropping the first 17.
INSTANTIATE_TEST_SUITE_P(DualLine, InfoAnswers, ::testing::ValuesIn(kExpected),
                         [](const auto& info) { return std::string(appletName(info.param.applet)).substr(17); });

// Query 4352 takes the constant's name in the inout cell, which is a non-const void pointer, hence
// the const_cast. The value, or -2070, comes back as the return value.
std::int32_t constant(DualLineApplet applet, const char* name) {
    return ask(applet, 4352, 0, 0, const_cast<char*>(name));
}

// Names match exactly. Case and trailing spaces matter, and the empty name is refused. Some names
// answer -1 in all three members, others exist in only some members.
TEST(InfoConstants, ExactNamesWithTheirValues) {
    struct Case {
        const char* name;
        std::int32_t luma, tri, mosaic;   // -2070: not a constant of that member
    };
    const Case cases[] = {
        {"FG_GRAY16", 1, -2070, -2070},
        {"fg_gray16", -2070, -2070, -2070},
        {"TRGINSOFTWARE", -1, -1, -1},
        {"FG_OTHER", -1, -1, -1},
        {"FG_GEOMETRY_3X", 0x03100000, -2070, -2070},
        {"FG_GEOMETRY_2X2M", 0x02220000, 0x02220000, -2070},
        {"FG_VANTAGEPOINT_TOP_RIGHT", 1, 1, -2070},
        {"FG_CL_TRIPLETAP_8_BIT", 120, -2070, -2070},
        {"FG_CL_DUALTAP_8_BIT", 108, -2070, 108},
        {"FG_CL_RGB", -2070, 500, -2070},
        {"FG_COL24", -2070, 2, 2},
        {"FG_CUSTOM_BIT_SHIFT_MODE", 2, -2070, -2070},
        {"RedFollowedByGreen", -2070, -2070, 2},
        {"GreenFollowedByRed", -2070, -2070, 3},
        {"FG_SIGNAL_GPI_7", 1071, 1071, 1071},
        {"FG_SIGNAL_FRONT_GPI_3", 1111, 1111, 1111},
        {"CC_NOT_GPI_0", 1000, 1000, 1000},
        {"CC_NOT_FRONT_GPI_3", 1110, 1110, 1110},
        {"TRGINSRC_FRONT_GPI_2", 18, 18, 18},
        {"FG_SIGNAL_CAM1_FRAME_END", 2113, 2113, 2113},
        {"ASYNC_GATED_MULTIFRAME", 6, 6, 6},
        {"FG_POCL_DISABLED", 8, 8, 8},
        {"", -2070, -2070, -2070},
        {"FG_GRAY16 ", -2070, -2070, -2070},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(constant(DualLineApplet::kLuma, c.name), c.luma) << c.name;
        EXPECT_EQ(constant(DualLineApplet::kTri, c.name), c.tri) << c.name;
        EXPECT_EQ(constant(DualLineApplet::kMosaic, c.name), c.mosaic) << c.name;
    }
    // A null name cell gets the same refusal as an unknown name.
    EXPECT_EQ(ask(DualLineApplet::kLuma, 4352, 0, 0, nullptr), -2070);
}

// For each member, each constant name appears once, fgConstantValue returns the row's own value,
// and no name is longer than kMaxConstantNameLength.
TEST(InfoConstants, EveryNameOnceAndANameThatStandsTwiceHasOneValue) {
    for (DualLineApplet applet : kDualLineApplets) {
        std::set<std::string> names;
        for (const FgConstantRow& row : fgConstantRows(applet)) {
            EXPECT_TRUE(names.insert(row.name).second) << row.name;
            // Preset to 12345, so a call that wrote nothing would show as a mismatch.
            std::int32_t value = 12345;
            EXPECT_TRUE(fgConstantValue(applet, row.name, &value));
            EXPECT_EQ(value, row.value) << row.name;
            EXPECT_LE(std::strlen(row.name), kMaxConstantNameLength);
        }
    }
}

TEST(InfoConstants, ALongOrUnterminatedNameIsReadOnlyAsFarAsANameCanReach) {
    // A buffer of exactly the bound plus one, without a terminator: refused, and ASan shows that
    // nothing beyond it is read.
    std::vector<char> unterminated(kMaxConstantNameLength + 1, 'A');
    // No real name is longer than the bound, as the test above checks. A bound-plus-one run of 'A'
    // without a terminator must be refused after reading at most those characters.
    EXPECT_EQ(ask(DualLineApplet::kLuma, 4352, 0, 0, unterminated.data()), -2070);
    // The longest real name still fits with room to spare.
    std::string padded = "FG_SIGNAL_CAM0_FRAME_START";
    // A real name, given in a std::string buffer, resolves to 2102 in the luma member.
    EXPECT_EQ(constant(DualLineApplet::kLuma, padded.c_str()), 2102);
}

}  // namespace
}  // namespace orvo::models::dual_line
