// The set and get dispatch of the line applets through the exports: DMA to port, refusals of
// read-only and unknown ids with their lines, the answers of the dispatch's own rows (process
// count, descriptions, constants, design reads, the SDK's ids, texts and their hand-out).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/DualLineTables.h"
#include "tests/models/dual_line_values/LineValuesFixture.h"

namespace dual_line_values {
namespace {

namespace board = orvo::sim::board;
using orvo::models::dual_line::fgParameterRows;
using orvo::models::dual_line::memberOf;

// All behaviour comes from the LineValuesTest fixture; this class exists so the tests below can be
// instantiated over every applet.
class LineDispatch : public LineValuesTest {};

// The 55 ids refused on set: all 54 read-only rows plus FG_PARAM_DESCR. The count matches
// RoutingCoversTheRegistryAndNothingElse.
constexpr std::int32_t kReadOnly[] = {
    601, 2000, 2050, 3050, 3060, 3070, 3080, 3090, 4000, 5210, 11013, 14010, 24010, 24011, 24020,
    24030, 24092, 24108, 24114, 30100, 30101, 110066, 110086, 110087, 200341, 200342, 200343,
    200349, 200372, 200373, 200374, 200375, 200376, 200377, 200378, 200379, 200380, 200381,
    200422, 200423, 200424, 200425, 200432, 200433, 200434, 200435, 200439, 300006, 300007,
    300008, 900006, 900007, 900008, 900009, 900012};

TEST_P(LineDispatch, EveryIdHasOneRow) {
    std::vector<std::int32_t> ids;
    for (const auto& row : memberOf(applet()).rows()) ids.push_back(row.id);
    // After sorting, any duplicate id sits next to its twin, so adjacent_find returning end proves
    // each id appears once.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

// The rows are exactly the registry's names, each with a setter or as read-only, and a getter for
// every one of them but the process count (which the dispatch answers itself); FG_PARAM_DESCR
// (24114) is the dispatch's own, read-only, with no row.
TEST_P(LineDispatch, RoutingCoversTheRegistryAndNothingElse) {
    std::vector<std::int32_t> registry;
    for (const auto& row : fgParameterRows(applet())) registry.push_back(row.id);
    registry.push_back(24114);
    std::sort(registry.begin(), registry.end());
    // 24114 is added by hand because the dispatch answers it without a row. The registry list
    // above gets it too, so both lists stay comparable.
    std::vector<std::int32_t> routed{24114};
    for (const auto& row : memberOf(applet()).rows()) {
        routed.push_back(row.id);
        // 3070, the process count, is answered by the dispatch itself and needs no getter.
        if (row.id != 3070) {
            EXPECT_TRUE(row.readable()) << row.id << " has no getter";
        }
    }
    std::sort(routed.begin(), routed.end());
    EXPECT_EQ(routed, registry);
    std::size_t readOnly = 1;   // FG_PARAM_DESCR
    for (const auto& row : memberOf(applet()).rows()) readOnly += row.readOnly() ? 1 : 0;
    EXPECT_EQ(readOnly, 55u);
}

TEST_P(LineDispatch, MembersRefuseTheParametersTheyLack) {
    LineBoard& b = board();
    struct Case {
        std::int32_t id;
        bool luma, tri, mosaic;   // routed
    } cases[] = {
        {4010, true, false, false},     // FG_BITALIGNMENT
        {12030, true, false, false},    // FG_LUT_ENABLE
        {300001, true, false, false},   // FG_LUT_VALUE
        {200220, true, true, false},    // FG_SENSORWIDTH
        {300111, true, true, false},    // FG_TAPGEOMETRY
        {13000, false, true, true},     // FG_SCALINGFACTOR_RED
        {13020, false, false, true},    // FG_BAYERINIT
    };
    for (const Case& c : cases) {
        // Picks the routed flag of the current applet; any applet other than luma or tri takes the
        // mosaic column.
        const bool routed = applet() == DualLineApplet::kLuma ? c.luma
                            : applet() == DualLineApplet::kTri ? c.tri
                                                                : c.mosaic;
        // Cleared per case, so each refused id is checked against only its own two lines.
        clearLines();
        std::int32_t value[8] = {};
        const std::int32_t got = b.get(c.id, value, 1);
        if (routed) {
            EXPECT_EQ(got, 0) << c.id;
            EXPECT_TRUE(warningLines().empty());
        } else {
            EXPECT_EQ(got, -2070) << c.id;
            EXPECT_EQ(b.set(c.id, 0, 1), -2070) << c.id;
            const auto lines = warningLines();
            // The refused get and the refused set each write one line; the set's line is the
            // second.
            ASSERT_EQ(lines.size(), 2u) << c.id;
            EXPECT_EQ(messageOf(lines[1]), "trying to set unknown SDK parameter '" + std::to_string(c.id) +
                                               "' on process 1!");
        }
    }
}

TEST_P(LineDispatch, ValueFormIsTheParametersNotTheCallersType) {
    LineBoard& b = board();
    // FG_LINEPERIODE: 8 bytes read as a double whatever the type says.
    const double period = 150.0;
    // The type argument says 2, yet the id's own form decides: 8 bytes are read as the double
    // 150.0.
    ASSERT_EQ(b.setRaw(96, &period, 1, 2), 0);
    EXPECT_DOUBLE_EQ(b.getDouble(96, 1), 150.0);
    // 200.0 is port 0's own period, untouched by the set on port 1.
    EXPECT_DOUBLE_EQ(b.getDouble(96, 0), 200.0) << "port 0 keeps its own";
    // FG_DEBUGWRITEPIXEL: 8 bytes as an unsigned 64-bit value (refused above 57 bits).
    const std::uint64_t wide = std::uint64_t{1} << 57;
    // 2^57 has zero low 32 bits. A 4-byte read would see 0 and accept it, so the -6000 refusal
    // proves all 8 bytes were read.
    EXPECT_EQ(b.setRaw(900010, &wide, 0, 2), -6000) << "the upper half was read";
}

TEST_P(LineDispatch, UnknownDmaIsRefusedWithoutALine) {
    LineBoard& b = board();
    std::int32_t value = 1000;
    for (std::uint32_t dma : {2u, 7u, 0xFFFFFFFFu}) {
        EXPECT_EQ(b.set(600, value, dma), -2070) << dma;
        EXPECT_EQ(b.lastError(), -2070);
        EXPECT_EQ(b.get(100, &value, dma), -2070) << dma;
        EXPECT_EQ(b.set(2000, value, dma), -2070) << "read-only ids too";
        EXPECT_EQ(b.set(12345, value, dma), -2070) << "unknown ids too";
        EXPECT_EQ(b.get(24114, &value, dma), -2070) << "descriptions too";
    }
    // Bad DMAs are refused before any id is looked up, so no warning line is written even for
    // unknown or read-only ids.
    EXPECT_TRUE(warningLines().empty());
    EXPECT_TRUE(b.writes().empty());
}

TEST_P(LineDispatch, NumberOfProcessesIsAnsweredOnAnyDma) {
    LineBoard& b = board();
    // Port 0, port 1 and invalid DMAs alike answer 2 and leave the last error at 0.
    for (std::uint32_t dma : {0u, 1u, 7u, 0xFFFFFFFFu}) {
        std::int32_t processes = 0;
        EXPECT_EQ(b.get(3070, &processes, dma, 2), 0) << dma;
        EXPECT_EQ(processes, 2);
    }
    EXPECT_EQ(b.lastError(), 0);
}

TEST_P(LineDispatch, ReadOnlyIdsAreRefusedWithTheirLineAndTheValueUnread) {
    LineBoard& b = board();
    ASSERT_EQ(std::size(kReadOnly), 55u);
    for (std::int32_t id : kReadOnly) {
        for (std::uint32_t dma : {0u, 1u}) {
            // A value pointer that must not be read: one byte, where a read would take 4 or 8.
            char one = 0;
            EXPECT_EQ(b.setRaw(id, &one, dma, 2), -12) << id << " on " << dma;
        }
    }
    EXPECT_EQ(b.lastError(), -12);
    EXPECT_TRUE(b.writes().empty());
    const std::vector<std::string> lines = warningLines();
    // Two lines per id, one per port, in loop order: the line for the id at position p on port d
    // is lines[2*p+d]. So lines[3] is 2000 on port 1, lines[37] is 24114 (position 18), and
    // lines[45] is 110086 (position 22).
    ASSERT_EQ(lines.size(), 110u);
    EXPECT_EQ(lines[0].rfind("thread-id=", 0), 0u);
    EXPECT_EQ(messageOf(lines[0]), "trying to set read-only SDK parameter 'FG_APC_STOP_TIMEOUT' on process 0!");
    EXPECT_EQ(messageOf(lines[3]), "trying to set read-only SDK parameter 'FG_CAMSTATUS' on process 1!");
    EXPECT_EQ(messageOf(lines[37]), "trying to set read-only SDK parameter 'FG_PARAM_DESCR' on process 1!");
    EXPECT_EQ(messageOf(lines[45]), "trying to set read-only SDK parameter 'FG_FILLLEVEL' on process 1!");
}

TEST_P(LineDispatch, UnknownIdsAreRefusedWithTheirLine) {
    LineBoard& b = board();
    struct Case {
        std::int32_t id;
        std::uint32_t dma;
        const char* message;
    } cases[] = {
        {0, 0, "trying to set unknown SDK parameter '0' on process 0!"},
        {-5, 1, "trying to set unknown SDK parameter '-5' on process 1!"},
        {12345, 0, "trying to set unknown SDK parameter '12345' on process 0!"},
        {1000001, 1, "trying to set unknown SDK parameter '1000001' on process 1!"},
        {2000000, 0, "trying to set unknown SDK parameter '2000000' on process 0!"},
        // An id of the area-scan group that the line applets do not know.
        {8802, 0, "trying to set unknown SDK parameter '8802' on process 0!"},
    };
    for (const Case& c : cases) {
        clearLines();
        std::int32_t value = 1;
        // Each unknown id on set gives -2070 and exactly one warning line that names the raw
        // number and the port.
        EXPECT_EQ(b.set(c.id, value, c.dma), -2070) << c.id;
        const auto lines = warningLines();
        ASSERT_EQ(lines.size(), 1u) << c.id;
        EXPECT_EQ(messageOf(lines[0]), c.message);
    }
    clearLines();
    std::int32_t value = 0;
    // Gets write the same kind of line, with "get" in place of "set".
    EXPECT_EQ(b.get(4242, &value, 1), -2070);
    EXPECT_EQ(b.get(-1, &value, 0), -2070);
    const auto lines = warningLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(messageOf(lines[0]), "trying to get unknown SDK parameter '4242' on process 1!");
    EXPECT_EQ(messageOf(lines[1]), "trying to get unknown SDK parameter '-1' on process 0!");
    EXPECT_EQ(b.lastError(), -2070);
    EXPECT_TRUE(b.writes().empty());
}

TEST_P(LineDispatch, WithoutLevelFourTheCodesStayAndNoLineIsWritten) {
    LineBoard& b = board();
    // At log level 5 no warning line is written, yet the return codes stay -2070 and -12.
    setLogLevel(5);
    std::int32_t value = 1;
    EXPECT_EQ(b.set(12345, value, 0), -2070);
    EXPECT_EQ(b.set(2000, value, 1), -12);
    EXPECT_EQ(b.get(12345, &value, 0), -2070);
    EXPECT_TRUE(warningLines().empty());
}

TEST_P(LineDispatch, ConstantsFollowTheMember) {
    LineBoard& b = board();
    // Luma has its own set of constant values (pixel depth 16, LUT widths 12/16); tri and mosaic
    // share 8/8/8.
    const bool gray = applet() == DualLineApplet::kLuma;
    for (std::uint32_t dma : {0u, 1u}) {
        EXPECT_EQ(b.getInt(4000, dma), gray ? 16 : 8);       // FG_PIXELDEPTH
        EXPECT_EQ(b.getInt(24020, dma), 2);                  // FG_APPLET_VERSION
        EXPECT_EQ(b.getInt(24030, dma), 1);                  // FG_APPLET_REVISION
        EXPECT_EQ(b.getInt(300006, dma), 0);                 // FG_LUT_IMPLEMENTATION_TYPE
        EXPECT_EQ(b.getInt(300007, dma), gray ? 12 : 8);     // FG_LUT_IN_BITS
        EXPECT_EQ(b.getInt(300008, dma), gray ? 16 : 8);     // FG_LUT_OUT_BITS
        EXPECT_EQ(b.getText(24108, dma), std::string(appletName(applet())) + ".gdx");
    }
}

TEST_P(LineDispatch, DescriptionsComeFromThePortsMap) {
    LineBoard& b = board();
    // The buffer goes in holding a parameter name and comes back holding its description; a name
    // the port's map lacks comes back as "-".
    char text[1024] = "FG_WIDTH";
    ASSERT_EQ(b.get(24114, text, 1, 6), 0);
    EXPECT_NE(std::string(text), "-");
    EXPECT_NE(std::string(text), "FG_WIDTH");
    std::strcpy(text, "FG_NO_SUCH_NAME");
    ASSERT_EQ(b.get(24114, text, 0, 6), 0);
    EXPECT_EQ(std::string(text), "-");
}

TEST_P(LineDispatch, TextAnswersAreHandedOutWithTypeTwentyTwo) {
    LineBoard& b = board();
    char* handed = nullptr;
    // Type 22 hands out a pointer instead of filling a buffer. Each one is given back through
    // Fg_freeParameterStringWithType.
    ASSERT_EQ(b.get(24108, &handed, 1, 22), 0);
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(std::string(handed), std::string(appletName(applet())) + ".gdx");
    EXPECT_EQ(Fg_freeParameterStringWithType(b.record(), 24108, handed, 1, 22), 0);

    // The uid is set under Process0 only, yet is read on port 1 and port 0 alike.
    b.design()->setStatusText("Device1_Process0_AppletProperties_AppletUid", "uid-1234");
    char* uid = nullptr;
    ASSERT_EQ(b.get(24010, &uid, 1, 22), 0);
    ASSERT_NE(uid, nullptr);
    EXPECT_EQ(std::string(uid), "uid-1234");
    EXPECT_EQ(b.getText(24010, 0), "uid-1234");
    EXPECT_EQ(Fg_freeParameterStringWithType(b.record(), 24010, uid, 1, 22), 0);
}

TEST_P(LineDispatch, DesignReadsPassThePortAsDmaAndReadTheTwinOnPortOne) {
    LineBoard& b = board();
    auto d = b.design();
    // Overflow and pixel clock are per port: each port reads its own Process block.
    d->setStatus("Device1_Process0_Overflow_OverflowOccurred", {0, 0});
    d->setStatus("Device1_Process1_Overflow_OverflowOccurred", {1, 0});
    EXPECT_EQ(b.getInt(110087, 0), 0);
    EXPECT_EQ(b.getInt(110087, 1), 1);
    d->setStatus("Device1_Process0_Camera_PixelClock", {85, 0});
    d->setStatus("Device1_Process1_Camera_PixelClock", {40, 0});
    EXPECT_EQ(b.getInt(11013, 0), 85);
    EXPECT_EQ(b.getInt(11013, 1), 40);
    // Board status and the shared block: both ports read the same parameter.
    d->setStatus("Device1_Process2_Trigger_Inputs_InputStatus_Status", {0x5A, 0});
    EXPECT_EQ(b.getInt(14010, 0), 0x5A);
    EXPECT_EQ(b.getInt(14010, 1), 0x5A);
    d->setStatus("Device1_Process0_BoardStatus_FpgaTemperature", {0, 51.5});
    EXPECT_DOUBLE_EQ(b.getDouble(200341, 1), 51.5);
    // Cleared so that exactly the two link-width reads below are in the journal.
    board::clearJournal();
    const std::int32_t width1 = b.getInt(200373, 1);
    EXPECT_EQ(b.getInt(200373, 0), width1);
    const auto reads = board::journal(board::EntryKind::Read);
    // Both reads name Process0's board status. Each passes the calling port as its DMA: 1 for the
    // first call, 0 for the second.
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0].nameText(), "Device1_Process0_BoardStatus_PcieCurrentLinkWidth");
    EXPECT_EQ(reads[0].dma, 1u);
    EXPECT_EQ(reads[1].dma, 0u);
}

TEST_P(LineDispatch, CompensationCountIsReadFromTheDesign) {
    LineBoard& b = board();
    // The compensation count is read from the design's Process1 trigger block when asked on port
    // 1.
    b.design()->setStatus("Device1_Process1_Trigger_Trigger_EncoderCompensationCount", {77, 0});
    EXPECT_EQ(b.getInt(200371, 1), 77);
}

INSTANTIATE_TEST_SUITE_P(Applets, LineDispatch, kAllLineApplets, lineAppletTestName);

}  // namespace
}  // namespace dual_line_values
