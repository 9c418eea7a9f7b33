// Info answers of the six single-area members: texts, per-port answers of the one camera port,
// the plain answers and refusals, the constants by name, and the drawn icons.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/support/GroupTables.h"

namespace orvo::models::single_area {
namespace {

// Checks the info answers of each single-area member through `answerInfo`, always with the same
// image. A parameterised suite checks each member's texts, per-index answers and icon against the
// `kFacts` table. Two further tests cover the answers that are the same for all members, and the
// lookup of constants by name.
const unsigned char kImageBytes[] = {'M', 'O', 'R', 'V', 9, 8, 7};
const AppletImage kImage{kImageBytes, sizeof(kImageBytes)};

// Passes `kImage` on every query. The index, sub and both output pointers default to zero or null.
std::int32_t ask(SingleAreaApplet applet, std::int32_t query, std::uint32_t index = 0, std::uint32_t sub = 0,
                 void* inout = nullptr, void* text = nullptr) {
    return answerInfo(applet, kImage, query, index, sub, inout, text);
}

// Asks for a text through the second output pointer. A null text becomes an empty string, so the
// compare fails instead of crashing.
std::string askText(SingleAreaApplet applet, std::int32_t query) {
    const void* text = nullptr;
    EXPECT_EQ(ask(applet, query, 0, 0, nullptr, &text), 0) << query;
    return text ? static_cast<const char*>(text) : "";
}

struct Facts {
    SingleAreaApplet applet;
    const char* version;
    const char* buildVersion;
    const char* colour;
    const char* processing;   // the start of the description
    // answer848 is 1 only for the two Tri members. answer4704 is 9 for the Luma members and 10 for
    // the others.
    std::int32_t answer848;
    std::int32_t answer4704;
};

constexpr Facts kFacts[] = {
    {SingleAreaApplet::kMidMosaic, "2.1.1.7", "2.1.1.7.20180718.094710", "bayer", "12Bit image processing, high", 0, 10},
    {SingleAreaApplet::kMidTri, "2.1.1.7", "2.1.1.7.20180718.095232", "rgb", "12Bit image processing per", 1, 10},
    {SingleAreaApplet::kMidLuma, "2.1.1.7", "2.1.1.7.20180718.094952", "gray", "12Bit image processing and", 0, 9},
    {SingleAreaApplet::kMaxTri, "2.1.1.7", "2.1.1.7.20180718.093551", "rgb", "8Bit image processing per", 1, 10},
    {SingleAreaApplet::kMaxMosaic, "2.1.1.7", "2.1.1.7.20180718.093040", "bayer", "10Bit image processing, high", 0, 10},
    {SingleAreaApplet::kMaxLuma, "2.1.1.8", "2.1.1.8.20180718.093317", "gray", "10Bit image processing and", 0, 9},
};

class InfoOfMember : public ::testing::TestWithParam<Facts> {};

TEST_P(InfoOfMember, TextsNumbersAndTheOnePort) {
    const Facts& f = GetParam();
    EXPECT_EQ(askText(f.applet, 4176), appletName(f.applet));
    EXPECT_EQ(askText(f.applet, 4192), f.version);
    EXPECT_EQ(askText(f.applet, 4208), f.buildVersion);
    EXPECT_EQ(askText(f.applet, 4112), "Snapforms:Area");
    EXPECT_EQ(askText(f.applet, 4128), std::string("class=standard,family=acquisition,type=single,sensortype=area,color=") +
                                           f.colour + ",interface=cl");
    // Only the start of the description is checked: rfind at position 0 returns 0 only when the
    // text begins with the given prefix.
    EXPECT_EQ(askText(f.applet, 4096).rfind(std::string("Advanced Snapforms with ") + f.processing, 0), 0u);
    EXPECT_EQ(askText(f.applet, 1043), appletInfo(f.applet).gdxId);
    EXPECT_EQ(askText(f.applet, 1044), appletInfo(f.applet).multiDataId);
    EXPECT_EQ(ask(f.applet, 848), f.answer848);
    EXPECT_EQ(ask(f.applet, 4704, 0), f.answer4704);
    // Index 0 is the single camera port, so index 1 is refused with -2070.
    EXPECT_EQ(ask(f.applet, 4704, 1), -2070);
    EXPECT_EQ(ask(f.applet, 4608), 1);
    for (std::int32_t query : {1045, 1792, 1872, 1888, 2816}) EXPECT_EQ(ask(f.applet, query), 1) << query;
    for (std::int32_t query : {4624, 4640, 4688}) {
        EXPECT_EQ(ask(f.applet, query, 0), 1) << query;
        EXPECT_EQ(ask(f.applet, query, 1), -2070) << query;
    }
    for (std::int32_t query : {4656, 4672}) {
        // These queries need both index and sub to be 0. Either one set to 1 gives -2070.
        EXPECT_EQ(ask(f.applet, query, 0, 0), 0) << query;
        EXPECT_EQ(ask(f.applet, query, 0, 1), -2070) << query;
        EXPECT_EQ(ask(f.applet, query, 1, 0), -2070) << query;
    }
    // The icon whatever index and sub, a PNG of the member's own; the image as given.
    for (std::uint32_t index : {0u, 3u}) {
        std::size_t size = 0;
        const void* data = nullptr;
        // The icon answers for any index and for sub 5, and its bytes begin with the PNG
        // signature.
        EXPECT_EQ(ask(f.applet, 1041, index, 5, &size, &data), 0);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(size, appletIcon(f.applet).size());
        EXPECT_EQ(std::memcmp(data, "\x89PNG\r\n\x1a\n", 8), 0);
    }
    std::size_t size = 0;
    const void* data = nullptr;
    EXPECT_EQ(ask(f.applet, 1042, 0, 0, &size, &data), 0);
    EXPECT_EQ(size, sizeof kImageBytes);
    // The image is returned as the same pointer that was passed in, with the size given in
    // `kImage`.
    EXPECT_EQ(data, kImageBytes);
}

INSTANTIATE_TEST_SUITE_P(Members, InfoOfMember, ::testing::ValuesIn(kFacts),
                         [](const ::testing::TestParamInfo<Facts>& info) { return std::string(appletName(info.param.applet)); });

TEST(SingleAreaInfo, PlainAnswersAndRefusals) {
    struct Case {
        std::int32_t query;
        std::int32_t result;
    };
    const Case cases[] = {{1040, 0}, {2048, 0x20001}, {2160, 0}, {2176, 29969}, {2192, 0}, {2560, 0},
                          {3072, 0}, {3328, 0},       {4097, -2130}, {0, -2130}, {4720, -2130}};
    for (SingleAreaApplet applet : kSingleAreaApplets) {
        for (const Case& c : cases) EXPECT_EQ(ask(applet, c.query), c.result) << appletName(applet) << " " << c.query;
        std::int32_t cell = -1;
        // Query 2304 writes 0 into the cell it is given; the cell starts at -1 so that a missing
        // write is seen.
        EXPECT_EQ(ask(applet, 2304, 0, 0, &cell), 0);
        EXPECT_EQ(cell, 0);
        // A null answer cell is skipped: the query still answers.
        EXPECT_EQ(ask(applet, 1041, 0, 0, nullptr, nullptr), 0);
        // A name lookup with a null name is refused with -2070.
        EXPECT_EQ(ask(applet, 4352, 0, 0, nullptr), -2070);
    }
}

// The constants by name: exact and case-sensitive, each member's own list.
TEST(SingleAreaInfo, ConstantsByName) {
    struct Case {
        SingleAreaApplet applet;
        const char* name;
        std::int32_t value;
    };
    // The lookup is case-sensitive, so "fg_col36" fails where "FG_COL36" succeeds. Each member
    // answers only the names in its own list, so a name another member knows, such as FG_COL36 on
    // kMaxTri, gives -2070.
    const Case cases[] = {
        {SingleAreaApplet::kMidMosaic, "FG_COL36", 7},
        {SingleAreaApplet::kMidMosaic, "fg_col36", -2070},
        {SingleAreaApplet::kMidMosaic, "FG_GEOMETRY_1X_1Y", 0x01100110},
        {SingleAreaApplet::kMidMosaic, "FG_CL_MEDIUM_3_TAP_12_BIT", 220},
        {SingleAreaApplet::kMidMosaic, "RedFollowedByGreen", 2},
        {SingleAreaApplet::kMidMosaic, "CAM_A_NOT_PULSEGEN3", 63},
        {SingleAreaApplet::kMidMosaic, "CAM_B_PULSEGEN0", -2070},
        {SingleAreaApplet::kMidMosaic, "ATM_SOFTWARE", 4},
        {SingleAreaApplet::kMidMosaic, "ATM_SYNCHRONIZED", -2070},
        {SingleAreaApplet::kMidMosaic, "NOT_PULSEGEN3", 9},
        {SingleAreaApplet::kMidTri, "FG_CL_MEDIUM_RGB_36", 218},
        {SingleAreaApplet::kMidTri, "FG_CL_MEDIUM_4_TAP_8_BIT", -2070},
        {SingleAreaApplet::kMidTri, "RedFollowedByGreen", -2070},
        {SingleAreaApplet::kMidLuma, "FG_GRAY12", 22},
        {SingleAreaApplet::kMidLuma, "FG_COL24", -2070},
        {SingleAreaApplet::kMaxTri, "FG_CL_FULL_8_TAP_RGB_30", 322},
        {SingleAreaApplet::kMaxTri, "FG_GEOMETRY_2XM", 0x02120000},
        {SingleAreaApplet::kMaxTri, "FG_VANTAGEPOINT_BOTTOM_LEFT", -2070},
        {SingleAreaApplet::kMaxTri, "FG_COL36", -2070},
        {SingleAreaApplet::kMaxMosaic, "FG_CL_FULL_8_TAP_10_BIT", 311},
        {SingleAreaApplet::kMaxMosaic, "FG_GEOMETRY_10X", 0x0A100000},
        {SingleAreaApplet::kMaxMosaic, "GreenFollowedByRed", 3},
        {SingleAreaApplet::kMaxLuma, "FG_GRAY16", 1},
        {SingleAreaApplet::kMaxLuma, "FG_GRAY12", -2070},
        {SingleAreaApplet::kMaxLuma, "FG_GEOMETRY_1X8", 0x01800000},
    };
    for (const Case& c : cases) {
        char name[64];
        // Copies the name into a writable buffer, because the lookup takes it through the
        // non-const in/out pointer.
        std::snprintf(name, sizeof name, "%s", c.name);
        EXPECT_EQ(ask(c.applet, 4352, 0, 0, name), c.value) << appletName(c.applet) << " " << c.name;
    }
}

}  // namespace
}  // namespace orvo::models::single_area
