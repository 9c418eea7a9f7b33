// The GenApi description of every port of the three dual-area applets, read back with an
// independent GenApi parser: its features are exactly the visible described parameters of the
// port's tree, with the tree's current limits and entries.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/models/dual_area_info/InfoBoard.h"
#include "tests/support/GenApiReader.h"

#if ORVO_HAVE_ARAVIS
#include <arv.h>
#endif

namespace dual_area_info {
namespace {

using info_board::describe;

#if ORVO_HAVE_ARAVIS

using info_board::expectReaderSeesPort;

class InfoXml : public InfoBoardTest {};

TEST_P(InfoXml, AGenApiReaderSeesEveryDescribedParameterOfBothPorts) {
    expectReaderSeesPort(board(), 0);
    expectReaderSeesPort(board(), 1);
}

TEST_P(InfoXml, TheDescriptionCarriesTheCurrentLimits) {
    InfoBoard& b = board();
    ASSERT_EQ(b.set(300, 16, 1), 0);   // FG_XOFFSET: the width maximum of port 1 falls
    ASSERT_EQ(b.set(300214, 1, 1), 0);   // trigger queue on: 2040 software triggers
    expectReaderSeesPort(b, 1);
    const std::string xml = describe(b, 1);
    ArvGc* gc = arv_gc_new(nullptr, xml.data(), xml.size());
    ASSERT_NE(gc, nullptr);
    GError* error = nullptr;
    EXPECT_EQ(arv_gc_integer_get_max(ARV_GC_INTEGER(arv_gc_get_node(gc, "FG_WIDTH")), &error), 16368);
    EXPECT_EQ(arv_gc_integer_get_max(ARV_GC_INTEGER(arv_gc_get_node(gc, "FG_SENDSOFTWARETRIGGER")), &error), 2040);
    EXPECT_EQ(error, nullptr);
    // Arrays and 64-bit values are not described.
    EXPECT_EQ(arv_gc_get_node(gc, "FG_DEBUGWRITEPIXEL"), nullptr);
    g_object_unref(gc);
}

INSTANTIATE_TEST_SUITE_P(Applets, InfoXml, dual_area_values::kAllApplets, dual_area_values::appletTestName);

#endif  // ORVO_HAVE_ARAVIS

// Without the parser the description is still there for each port, naming the root category.
class InfoXmlText : public InfoBoardTest {};

TEST_P(InfoXmlText, EachPortIsDescribed) {
    for (std::int32_t port : {0, 1}) {
        const std::string xml = describe(board(), port);
        EXPECT_NE(xml.find("FG_WIDTH"), std::string::npos);
        EXPECT_NE(xml.find("FG_AREATRIGGERMODE"), std::string::npos);
    }
    std::size_t size = 0;
    EXPECT_NE(Fg_getParameterInfoXML(board().record(), 2, nullptr, &size), 0);   // no third port
}

INSTANTIATE_TEST_SUITE_P(Applets, InfoXmlText, dual_area_values::kAllApplets, dual_area_values::appletTestName);

}  // namespace
}  // namespace dual_area_info
