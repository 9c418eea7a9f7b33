// Info answers of the six single-line applets, query by query, and their icons (that each is
// its own: tests/models/engine/MemberIconsTest.cpp).

#include "models/single_line/SingleLineProfile.h"
#include "tests/support/GroupTables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace orvo::models::single_line {
namespace single_line_info_test {

using A = SingleLineApplet;

// A small buffer passed as the applet image. The test only checks that query 1042 hands back its
// address and size.
const unsigned char kImageBytes[] = {'M', 'O', 'R', 'V', 1, 2, 3};
const AppletImage kImage{kImageBytes, sizeof(kImageBytes)};

// Forwards to answerInfo with the fixed image. index and sub default to 0 and both cells to null,
// as most queries use them.
std::int32_t ask(A applet, std::int32_t query, std::uint32_t index = 0, std::uint32_t sub = 0, void* inout = nullptr,
                 void* text = nullptr) {
    return answerInfo(applet, kImage, query, index, sub, inout, text);
}

// Passes the address of a const char* as the text cell and expects result 0. A null answer becomes
// "(null)" so that a failed comparison still prints readably instead of building a string from
// null.
std::string askText(A applet, std::int32_t query) {
    const char* text = nullptr;
    EXPECT_EQ(ask(applet, query, 0, 0, nullptr, &text), 0) << query;
    return text ? text : "(null)";
}

// One row of expected answers per applet. The three integers are the answers to the queries of
// those numbers.
struct InfoFacts {
    A applet;
    const char* version;
    const char* buildVersion;
    const char* classString;
    const char* descriptionStart;
    std::int32_t answer848;
    std::int32_t answer3328;
    std::int32_t answer4704;
};

// Lets gtest print a failing parameter by its applet name.
void PrintTo(const InfoFacts& f, std::ostream* out) { *out << appletName(f.applet); }

// Common head of the class string; each row's classString supplies the colour and interface tail.
constexpr const char* kClass = "class=standard,family=acquisition,type=single,sensortype=line,color=";

// Descriptions are compared by prefix only, so descriptionStart may be just the leading part. "."
// requires that member's description to begin with a period.
const InfoFacts kFacts[] = {
    {A::kMaxMosaicRgGb, "2.1.0.3", "2.1.0.3.20180718.094015", "bayer,interface=cl-full", ".", 0, 1, 8},
    {A::kMaxMosaicRbGg, "2.1.2.1", "2.1.2.1.20180718.093830", "Bayer,interface=cl-full",
     "Snapform with 8 bit image processing (per color component), white balance, and lookup table for one Camera "
     "Link FULL configuration Bayer line scan camera (red/blue and green lines).",
     0, 1, 8},
    {A::kMaxTri, "2.1.1.9", "2.1.1.9.20180718.094429", "rgb,interface=cl",
     "Advanced Snapforms with 10Bit image processing per component, white balancing", 1, 0, 10},
    {A::kMidTri, "2.1.2.1", "2.1.2.1.20180718.095744", "rgb,interface=cl",
     "Advanced Snapforms with 8Bit image processing per component, white balancing and lookup table for one Camera "
     "Link FULL configuration RGB line scan camera.",
     1, 0, 10},
    {A::kMidLuma, "2.1.3.0", "2.1.3.0.20180718.095510", "gray,interface=cl",
     "Advanced Snapforms with up to 12Bit image processing and lookup table for one Camera Link Medium grayscale", 0,
     0, 9},
    {A::kMaxLuma, "2.1.3.0", "2.1.3.0.20180718.094156", "gray,interface=cl",
     "Advanced Snapforms with up to 10Bit image processing and lookup table for one Camera Link FULL grayscale", 0, 0,
     9},
};

class InfoOfApplet : public ::testing::TestWithParam<InfoFacts> {};

TEST_P(InfoOfApplet, EveryQueryOfTheTable) {
    const InfoFacts& f = GetParam();
    EXPECT_EQ(askText(f.applet, 4176), appletName(f.applet));
    EXPECT_EQ(askText(f.applet, 4192), f.version);
    EXPECT_EQ(askText(f.applet, 4208), f.buildVersion);
    EXPECT_EQ(askText(f.applet, 4112), "Snapforms:Line");
    EXPECT_EQ(askText(f.applet, 4128), std::string(kClass) + f.classString);
    // rfind(x, 0) == 0 is a starts-with test on the description.
    EXPECT_EQ(askText(f.applet, 4096).rfind(f.descriptionStart, 0), 0u);
    EXPECT_EQ(askText(f.applet, 1043), appletInfo(f.applet).gdxId);
    EXPECT_EQ(askText(f.applet, 1044), appletInfo(f.applet).multiDataId);
    // The id text returned by query 1043 must be 36 characters long.
    EXPECT_EQ(askText(f.applet, 1043).size(), 36u);

    // The queries in this list answer 0 for each applet, and those on the next line answer 1.
    for (std::int32_t q : {1040, 2160, 2192, 2560, 2816, 3072}) EXPECT_EQ(ask(f.applet, q), 0) << q;
    for (std::int32_t q : {1045, 1792, 1872, 1888, 4608}) EXPECT_EQ(ask(f.applet, q), 1) << q;
    EXPECT_EQ(ask(f.applet, 848), f.answer848);
    EXPECT_EQ(ask(f.applet, 3328), f.answer3328);
    EXPECT_EQ(ask(f.applet, 2048), 0x20001);
    EXPECT_EQ(ask(f.applet, 2176), 29969);

    // The per-port answers: one port, index 0 only.
    for (std::int32_t q : {4624, 4640, 4688}) {
        // Index 1 lies past the single port and is refused with -2070.
        EXPECT_EQ(ask(f.applet, q, 0), 1) << q;
        EXPECT_EQ(ask(f.applet, q, 1), -2070) << q;
    }
    for (std::int32_t q : {4656, 4672}) {
        // For these two queries both index and sub must be 0; a non-zero value in either is
        // refused.
        EXPECT_EQ(ask(f.applet, q, 0, 0), 0) << q;
        EXPECT_EQ(ask(f.applet, q, 0, 1), -2070) << q;
        EXPECT_EQ(ask(f.applet, q, 1, 0), -2070) << q;
    }
    EXPECT_EQ(ask(f.applet, 4704, 0), f.answer4704);
    EXPECT_EQ(ask(f.applet, 4704, 1), -2070);

    // The cell starts at 77, so the check shows that the query wrote 0 into it.
    std::int32_t cell = 77;
    EXPECT_EQ(ask(f.applet, 2304, 0, 0, &cell), 0);
    EXPECT_EQ(cell, 0);
    EXPECT_EQ(ask(f.applet, 2304), 0);   // a null cell is skipped

    std::size_t size = 0;
    const void* data = nullptr;
    // For 1042 the inout cell receives the size and the text cell the data pointer. The pointer
    // must equal kImageBytes itself.
    EXPECT_EQ(ask(f.applet, 1042, 0, 0, &size, &data), 0);
    EXPECT_EQ(size, sizeof(kImageBytes));
    EXPECT_EQ(data, kImageBytes);

    // Unknown queries, including 0 and negative numbers, answer -2130.
    for (std::int32_t q : {4097, 0, 1046, 4720, -1}) EXPECT_EQ(ask(f.applet, q), -2130) << q;
}

// The icon is answered whatever index and sub ask for.
TEST_P(InfoOfApplet, TheIconForAnyIndex) {
    const InfoFacts& f = GetParam();
    // Every index is given the same icon. Sub 3 is tried with index 7 to show that sub is not
    // checked either.
    const auto icon = appletIcon(f.applet);
    for (std::uint32_t index : {0u, 1u, 7u}) {
        // size starts at 1, so the later comparison proves the query wrote it.
        std::size_t size = 1;
        const void* data = nullptr;
        EXPECT_EQ(ask(f.applet, 1041, index, index == 7 ? 3 : 0, &size, &data), 0);
        EXPECT_EQ(size, icon.size());
        EXPECT_EQ(data, icon.data());
    }
    ASSERT_GT(icon.size(), 8u);
    // The icon must begin with the 8-byte PNG signature.
    EXPECT_EQ(std::memcmp(icon.data(), "\x89PNG\r\n\x1a\n", 8), 0);
    EXPECT_EQ(ask(f.applet, 1041), 0);   // both cells null
}

TEST_P(InfoOfApplet, ConstantsByExactName) {
    const InfoFacts& f = GetParam();
    // Names are matched exactly: the lowercase spelling and a null name are both refused with
    // -2070.
    EXPECT_EQ(ask(f.applet, 4352, 0, 0, const_cast<char*>("TRGINSOFTWARE")), -1);
    EXPECT_EQ(ask(f.applet, 4352, 0, 0, const_cast<char*>("FG_SIGNAL_CAM0_LINE_START")), 2100);
    EXPECT_EQ(ask(f.applet, 4352, 0, 0, const_cast<char*>("trginsoftware")), -2070);
    EXPECT_EQ(ask(f.applet, 4352, 0, 0, nullptr), -2070);
    const bool bayer = single_line::bayer(profileOf(f.applet).colour);
    // FG_DOUBLE is known only to the Bayer members, where it answers 2.
    EXPECT_EQ(ask(f.applet, 4352, 0, 0, const_cast<char*>("FG_DOUBLE")), bayer ? 2 : -2070);
}

INSTANTIATE_TEST_SUITE_P(SingleLine, InfoOfApplet, ::testing::ValuesIn(kFacts),
                         [](const auto& info) { return std::string(appletName(info.param.applet)); });

}  // namespace single_line_info_test
}  // namespace orvo::models::single_line
