// The GenApi description of both ports of the three dual-line applets, read back with an
// independent GenApi parser: its features are exactly the visible described parameters of the
// port's tree, with the tree's current limits and entries (tests/support/GenApiReader.h).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/models/dual_line_info/LineInfoBoard.h"
#include "tests/support/GenApiReader.h"

namespace dual_line_info {
namespace {

using info_board::describe;

#if ORVO_HAVE_ARAVIS

using info_board::expectReaderSeesPort;

class LineInfoXml : public LineInfoTest {};

TEST_P(LineInfoXml, AGenApiReaderSeesEveryDescribedParameterOfBothPorts) {
    expectReaderSeesPort(board(), 0);
    expectReaderSeesPort(board(), 1);
}

// After the defaults, and after setters that move maxima and access flags on one port.
TEST_P(LineInfoXml, TheDescriptionFollowsTheSetters) {
    auto b = open(applet());
    ASSERT_NE(b->record(), nullptr);
    ASSERT_EQ(b->set(300, 100, 1), 0);      // FG_XOFFSET: the width maximum of port 1 falls
    ASSERT_EQ(b->set(8102, 2, 1), 0);       // asynchronous line trigger: its inputs writable
    expectReaderSeesPort(*b, 0);
    expectReaderSeesPort(*b, 1);
    const std::string xml = describe(*b, 1);
    ArvGc* gc = arv_gc_new(nullptr, xml.data(), xml.size());
    ASSERT_NE(gc, nullptr);
    GError* error = nullptr;
    const gint64 lineLimit = applet() == DualLineApplet::kLuma ? 49140 : applet() == DualLineApplet::kTri ? 32768 : 16384;
    EXPECT_EQ(arv_gc_integer_get_max(ARV_GC_INTEGER(arv_gc_get_node(gc, "FG_WIDTH")), &error), lineLimit - 100);
    EXPECT_EQ(error, nullptr);
    // Arrays and 64-bit values are not described.
    EXPECT_EQ(arv_gc_get_node(gc, "FG_DEBUGWRITEPIXEL"), nullptr);
    EXPECT_EQ(arv_gc_get_node(gc, "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE"), nullptr);
    g_object_unref(gc);
}

INSTANTIATE_TEST_SUITE_P(Applets, LineInfoXml, kAllLineApplets, lineAppletTestName);

#endif  // ORVO_HAVE_ARAVIS

// Without the parser the description is still there for each port.
class LineInfoXmlText : public LineInfoTest {};

TEST_P(LineInfoXmlText, EachPortIsDescribed) {
    for (std::int32_t port : {0, 1}) {
        const std::string xml = describe(board(), port);
        EXPECT_NE(xml.find("FG_WIDTH"), std::string::npos);
        EXPECT_NE(xml.find("FG_LINETRIGGERMODE"), std::string::npos);
        EXPECT_NE(xml.find("FG_CCSEL3"), std::string::npos);
    }
    std::size_t size = 0;
    EXPECT_NE(Fg_getParameterInfoXML(board().record(), 2, nullptr, &size), 0);   // no third port
}

INSTANTIATE_TEST_SUITE_P(Applets, LineInfoXmlText, kAllLineApplets, lineAppletTestName);

}  // namespace
}  // namespace dual_line_info
