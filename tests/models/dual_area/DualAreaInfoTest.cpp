// Info answers of the three dual-area applets, the FG constant tables and the icons.

#include "tests/support/GroupTables.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "framework/sdk/SdkBinding.h"

namespace orvo::models::dual_area {
namespace {

// Checks answerInfo, the Info query handler of the three dual-area applets, together with
// fgConstantRows and appletIcon. ask forwards a query number, an index, a sub-index and two output
// pointers, always passing kImage, whose bytes are checked only by address and size. askText reads
// a text answer through the second pointer. The parameterized test compares texts, sizes and
// per-port answers with each applet's facts. The other tests cover shared answers, error codes for
// bad indices or unknown queries, null outputs, handles recorded at start-up and constant lookup
// by name. The last test walks each icon as PNG chunks.
const unsigned char kImageBytes[] = {'M', 'O', 'R', 'V', 1, 2, 3};
const AppletImage kImage{kImageBytes, sizeof(kImageBytes)};

// Every argument after query defaults to zero or null, so most calls pass only the query and, for
// per-port queries, the port as index.
std::int32_t ask(DualAreaApplet applet, std::int32_t query, std::uint32_t index = 0, std::uint32_t sub = 0,
                 void* inout = nullptr, void* text = nullptr) {
    return answerInfo(applet, kImage, query, index, sub, inout, text);
}

// Returns the pointer that the query wrote through text. If nothing was written it stays null, and
// a later EXPECT_STREQ against a real string fails.
const char* askText(DualAreaApplet applet, std::int32_t query) {
    const void* text = nullptr;
    EXPECT_EQ(ask(applet, query, 0, 0, nullptr, &text), 0) << query;
    return static_cast<const char*>(text);
}

// Expected answers for one applet. answer848 and answer4704 are the results of those query
// numbers, iconSize is the size query 1041 reports, and constants is the row count of
// fgConstantRows.
struct AppletFacts {
    DualAreaApplet applet;
    const char* name;
    const char* version;
    const char* buildVersion;
    const char* color;
    std::size_t iconSize;
    std::size_t imageSize;
    std::int32_t answer848;
    std::int32_t answer4704;
    std::size_t constants;
};

class InfoOfApplet : public ::testing::TestWithParam<AppletFacts> {};

TEST_P(InfoOfApplet, TextsSizesAndPerPortAnswers) {
    const AppletFacts& f = GetParam();
    EXPECT_STREQ(askText(f.applet, 4176), f.name);
    EXPECT_STREQ(askText(f.applet, 4192), f.version);
    EXPECT_STREQ(askText(f.applet, 4208), f.buildVersion);
    EXPECT_STREQ(askText(f.applet, 4112), "Snapforms:Area");
    EXPECT_EQ(std::string(askText(f.applet, 4128)),
              std::string("class=standard,family=acquisition,type=dual,sensortype=area,color=") + f.color +
                  ",interface=cl");
    EXPECT_EQ(std::string(askText(f.applet, 4096)).rfind("Advanced Snapforms with ", 0), 0u);
    // With its first four characters dropped, the applet's version text must equal its
    // wrapperVersion.
    EXPECT_EQ(std::string(appletInfo(f.applet).version).substr(4), appletInfo(f.applet).wrapperVersion);
    EXPECT_EQ(appletInfo(f.applet).imageSize, f.imageSize);

    // Identifiers: 36 characters in the lowercase GUID form, a distinct pair per applet.
    const std::regex guid("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
    const std::string first = askText(f.applet, 1043);
    const std::string second = askText(f.applet, 1044);
    EXPECT_TRUE(std::regex_match(first, guid)) << first;
    EXPECT_TRUE(std::regex_match(second, guid)) << second;
    EXPECT_NE(first, second);

    // Query 1041 writes a byte count through inout and a data pointer through text, and the data
    // must start with the PNG signature.
    std::size_t size = 0;
    const void* data = nullptr;
    EXPECT_EQ(ask(f.applet, 1041, 0, 0, &size, &data), 0);
    EXPECT_EQ(size, f.iconSize);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::memcmp(data, "\x89PNG\r\n\x1a\n", 8), 0);
    EXPECT_EQ(ask(f.applet, 1042, 0, 0, &size, &data), 0);
    EXPECT_EQ(size, sizeof(kImageBytes));
    // Query 1042 must answer with the very address and size of the image passed in through ask.
    EXPECT_EQ(data, kImageBytes);

    EXPECT_EQ(ask(f.applet, 848), f.answer848);
    for (std::uint32_t port : {0u, 1u}) {
        EXPECT_EQ(ask(f.applet, 4704, port), f.answer4704);
        // With sub 0, queries 4656 and 4672 answer the port number itself: 0 for port 0 and 1 for
        // port 1.
        EXPECT_EQ(ask(f.applet, 4656, port, 0), static_cast<std::int32_t>(port));
        EXPECT_EQ(ask(f.applet, 4672, port, 0), static_cast<std::int32_t>(port));
        for (std::int32_t query : {4624, 4640, 4688}) EXPECT_EQ(ask(f.applet, query, port), 1);
    }
    EXPECT_EQ(fgConstantRows(f.applet).size(), f.constants);
}

INSTANTIATE_TEST_SUITE_P(
    DualArea, InfoOfApplet,
    ::testing::Values(
        AppletFacts{DualAreaApplet::kMosaic, "Cap_PairLiteFrameMosaic", "2.1.1.8", "2.1.1.8.20180718.073726",
                    "bayer", 3205, 7075123, 0, 10, 148},
        AppletFacts{DualAreaApplet::kLuma, "Cap_PairLiteFrameLuma", "2.1.1.7", "2.1.1.7.20180718.074236", "gray",
                    3096, 6603906, 0, 9, 144},
        AppletFacts{DualAreaApplet::kTri, "Cap_PairLiteFrameTri", "2.1.1.8", "2.1.1.8.20180718.074727", "rgb",
                    3138, 6084785, 1, 8, 130}));

TEST(Info, PlainAnswersAndRefusals) {
    struct Case {
        std::int32_t query;
        std::uint32_t index;
        std::uint32_t sub;
        std::int32_t result;
    };
    // The port-indexed queries answer −2070 for index 2 and above, including 0xFFFFFFFF, and 4656
    // and 4672 also answer it for a nonzero sub. Unknown query numbers such as 0, −1, 1046 and
    // 4720 answer −2130.
    const Case cases[] = {
        {848, 0, 0, 0},       {1040, 0, 0, 0},     {1045, 0, 0, 1},       {1792, 0, 0, 2},
        {1872, 0, 0, 2},      {1888, 0, 0, 2},     {2048, 0, 0, 0x20001}, {2160, 0, 0, 0},
        {2176, 0, 0, 29969},  {2192, 0, 0, 0},     {2560, 0, 0, 0},       {2816, 0, 0, 1},
        {3072, 0, 0, 0},      {3328, 0, 0, 0},     {4608, 0, 0, 2},       {4656, 1, 0, 1},
        {4656, 1, 1, -2070},  {4656, 2, 0, -2070}, {4672, 0, 3, -2070},   {4624, 2, 0, -2070},
        {4640, 0xFFFFFFFF, 0, -2070}, {4688, 7, 0, -2070}, {4704, 2, 0, -2070},
        {4720, 0, 0, -2130},  {0, 0, 0, -2130},    {-1, 0, 0, -2130},     {1046, 0, 0, -2130},
    };
    // The members answer every one of these alike; only 848 differs (Tri answers 1).
    for (DualAreaApplet applet : kDualAreaApplets) {
        for (const Case& c : cases) {
            const std::int32_t expected = c.query == 848 && applet == DualAreaApplet::kTri ? 1 : c.result;
            EXPECT_EQ(ask(applet, c.query, c.index, c.sub), expected)
                << appletName(applet) << " " << c.query << " index " << c.index << " sub " << c.sub;
        }
    }
}

TEST(Info, NullOutputsAreSkippedAndOtherwiseWritten) {
    // These queries write outputs when given pointers, yet with both pointers null they still
    // answer 0.
    for (std::int32_t query : {1041, 1042, 1043, 1044, 2304, 4096, 4112, 4128, 4144, 4160, 4176, 4192, 4208}) {
        EXPECT_EQ(ask(DualAreaApplet::kTri, query), 0) << query;
    }
    std::int32_t n = 77;
    EXPECT_EQ(ask(DualAreaApplet::kLuma, 2304, 0, 0, &n), 0);
    // Query 2304 overwrites the 77 with 0, which shows the output is written whenever a pointer is
    // supplied.
    EXPECT_EQ(n, 0);
}

TEST(Info, HandlesOfTheLatestStartUp) {
    // cell starts out pointing at itself, so a write of null is distinguishable from no write.
    void* cell = &cell;
    EXPECT_EQ(ask(DualAreaApplet::kMosaic, 4144, 0, 0, &cell), 0);
    EXPECT_EQ(cell, nullptr);   // no start-up in this process yet
    int sdk = 0;
    int design = 0;
    // The handles recorded here are the addresses of two locals, and queries 4144 and 4160 then
    // return them. Asked of Luma, 4160 gives the same handle, so the answers do not depend on
    // which applet is asked.
    sdk::currentSdkHandle(&sdk);
    sdk::currentAppletHandle(&design);
    EXPECT_EQ(ask(DualAreaApplet::kMosaic, 4144, 0, 0, &cell), 0);
    EXPECT_EQ(cell, &sdk);
    EXPECT_EQ(ask(DualAreaApplet::kLuma, 4160, 0, 0, &cell), 0);
    EXPECT_EQ(cell, &design);
}

TEST(InfoConstants, LookupIsExactAndPerApplet) {
    struct Case {
        DualAreaApplet applet;
        const char* name;
        std::int32_t result;
    };
    const DualAreaApplet M = DualAreaApplet::kMosaic, L = DualAreaApplet::kLuma, T = DualAreaApplet::kTri;
    // Matching is exact, so fg_yes and the empty string answer −2070. A name from another applet's
    // table also answers −2070: FG_GRAY gives 3 for Luma but −2070 for Mosaic.
    const Case cases[] = {
        {M, "FG_GEOMETRY_2X_1Y", 34603280}, {M, "FG_NO", 0},          {M, "FG_COL30", 5},
        {M, "ATM_SYNCHRONIZED", 3},         {M, "fg_yes", -2070},      {M, "FG_YES", 1},
        {M, "CAM_B_NOT_PULSEGEN3", 67},     {M, "NOT_BYPASS_FRONT_GPI_0", 40}, {M, "TRGINSRC_FRONT_GPI_3", 19},
        {M, "FG_GRAY", -2070},              {M, "FG_CL_RGB", -2070},   {M, "", -2070},
        {L, "FG_GRAY", 3},                  {L, "FG_GRAY10", 21},      {L, "FG_GRAY12", 22},
        {L, "FG_GRAY16", 1},                {L, "FG_COL24", -2070},    {L, "RedFollowedByGreen", -2070},
        {L, "FG_CL_DUALTAP_8_BIT", 108},    {T, "FG_CL_RGB", 500},     {T, "FG_COL24", 2},
        {T, "FG_COL48", -2070},             {T, "FG_CL_DUALTAP_8_BIT", -2070}, {T, "FG_LEFT_ALIGNED", -2070},
        {T, "GreenFollowedByBlue", -2070},  {T, "PULSEGEN3", 3},
    };
    for (const Case& c : cases) {
        // The name is passed through the inout pointer. The const_cast is needed only because that
        // parameter is not const.
        EXPECT_EQ(ask(c.applet, 4352, 0, 0, const_cast<char*>(c.name)), c.result)
            << appletName(c.applet) << " " << c.name;
    }
    // A null name also answers −2070 rather than being dereferenced.
    EXPECT_EQ(ask(M, 4352, 0, 0, nullptr), -2070);
}

TEST(InfoConstants, MemberTablesReplaceTheirFamiliesInPlace) {
    auto names = [](DualAreaApplet applet) {
        std::vector<std::string> out;
        for (const FgConstantRow& row : fgConstantRows(applet)) out.emplace_back(row.name);
        return out;
    };
    const std::vector<std::string> luma = names(DualAreaApplet::kLuma);
    // Luma's gray names sit between FG_VANTAGEPOINT_BOTTOM_RIGHT and FG_LEFT_ALIGNED, with
    // FG_GRAY16 three rows after FG_GRAY.
    const auto gray = std::find(luma.begin(), luma.end(), "FG_GRAY");
    ASSERT_NE(gray, luma.end());
    EXPECT_EQ(*(gray - 1), "FG_VANTAGEPOINT_BOTTOM_RIGHT");
    EXPECT_EQ(*(gray + 3), "FG_GRAY16");
    EXPECT_EQ(*(gray + 4), "FG_LEFT_ALIGNED");
    const std::vector<std::string> tri = names(DualAreaApplet::kTri);
    const auto rgb = std::find(tri.begin(), tri.end(), "FG_CL_RGB");
    ASSERT_NE(rgb, tri.end());
    EXPECT_EQ(*(rgb - 1), "FG_POCL_DISABLED");
    EXPECT_EQ(*(rgb + 1), "FG_APPLY");
    // No applet's constant table may contain the same name twice, so a lookup by name has one
    // answer.
    for (const auto& list : {names(DualAreaApplet::kMosaic), luma, tri}) {
        EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size());
    }
}

TEST(InfoConstants, FirstLookupsFromManyThreadsAgree) {
    // Each test runs in a process of its own, so this is the first constant lookup here.
    constexpr int kThreads = 8;
    // go holds every thread back until all have started, so their first lookups overlap as closely
    // as possible.
    std::atomic<bool> go{false};
    std::vector<std::int32_t> results(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            while (!go.load()) {
            }
            results[static_cast<std::size_t>(t)] =
                ask(DualAreaApplet::kTri, 4352, 0, 0, const_cast<char*>("FG_GEOMETRY_4X_1Y"));
        });
    }
    go = true;
    for (std::thread& thread : threads) thread.join();
    // Every thread must receive the value expected for FG_GEOMETRY_4X_1Y, whatever order the
    // lookups actually ran in.
    for (std::int32_t result : results) EXPECT_EQ(result, 0x4100110);
}

// A chunk walk over the icon: signature, IHDR of a 32 x 32 RGBA image at 8 bits, valid CRCs, IEND
// last, nothing after it.
std::uint32_t crc32(const unsigned char* data, std::size_t size) {
    // This is the CRC-32 used by PNG: reflected polynomial 0xEDB88320, initial value of all ones,
    // and the result inverted.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // 0u − (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is XORed in only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::uint32_t be32(const unsigned char* p) {
    // PNG stores chunk lengths, CRCs and IHDR dimensions as big-endian 32-bit values.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

TEST(InfoIcon, EachIconIsAWellFormed32By32RgbaPng) {
    for (DualAreaApplet applet : kDualAreaApplets) {
        const auto icon = appletIcon(applet);
        // The minimum is 8 signature bytes, plus a 25-byte IHDR chunk (13 data bytes and 12
        // framing bytes), plus a 12-byte IEND chunk.
        ASSERT_GT(icon.size(), 8u + 25u + 12u);
        ASSERT_EQ(std::memcmp(icon.data(), "\x89PNG\r\n\x1a\n", 8), 0);
        std::size_t at = 8;
        std::vector<std::string> chunks;
        // Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, hence 12 +
        // length bytes per chunk.
        while (at + 12 <= icon.size()) {
            const std::uint32_t length = be32(&icon[at]);
            ASSERT_LE(at + 12 + length, icon.size());
            const std::string type(reinterpret_cast<const char*>(&icon[at + 4]), 4);
            // The CRC covers the type and the data, so it is computed over length + 4 bytes
            // starting at at + 4.
            EXPECT_EQ(be32(&icon[at + 8 + length]), crc32(&icon[at + 4], length + 4)) << type;
            if (type == "IHDR") {
                // IHDR data starts at at + 8: width, then height, then the bit depth at +16 and
                // the colour type at +17.
                EXPECT_EQ(be32(&icon[at + 8]), 32u);
                EXPECT_EQ(be32(&icon[at + 12]), 32u);
                EXPECT_EQ(icon[at + 16], 8);   // bits per channel
                EXPECT_EQ(icon[at + 17], 6);   // RGBA
            }
            chunks.push_back(type);
            at += 12 + length;
        }
        // at must land exactly on the end of the icon, so no bytes may follow the last chunk.
        EXPECT_EQ(at, icon.size());
        ASSERT_FALSE(chunks.empty());
        EXPECT_EQ(chunks.front(), "IHDR");
        EXPECT_EQ(chunks.back(), "IEND");
        EXPECT_NE(std::find(chunks.begin(), chunks.end(), "IDAT"), chunks.end());
    }
}

}  // namespace
}  // namespace orvo::models::dual_area
