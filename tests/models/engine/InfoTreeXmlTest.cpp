// The GenApi description of every port of every member (the port's info tree through the XML
// builder), read back with an independent GenApi parser where the build has one: its features are
// exactly the visible described parameters of the port's tree, with the tree's current limits and
// entries, as the library starts and after setters moved limits and access flags; and a client
// that sets a limit of a writable double as it reads it there is refused only where the node
// refuses its own exact limit. Without the parser the description is still there for each port
// and for no other.

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <map>
#include <string>
#include <vector>

#include "tests/models/support/Board.h"
#include "tests/support/GenApiReader.h"

#if ORVO_HAVE_ARAVIS
#include <arv.h>
#endif

namespace info_tree_xml_test {

using info_board::describe;
using members::Board;
using members::Group;
using members::MemberRef;

class InfoTreeXml : public members::EachMemberTest {};

#if ORVO_HAVE_ARAVIS

using info_board::expectReaderSeesPort;

TEST_F(InfoTreeXml, AGenApiReaderSeesEveryDescribedParameterOfEveryPort) {
    forEachMember(members::allMemberList(), [&] {
        for (std::uint32_t port : ports()) expectReaderSeesPort(board(), static_cast<std::int32_t>(port));
        // With the defaults, and after a change of the region.
        auto started = open(applet());
        ASSERT_NE(started->record(), nullptr);
        ASSERT_EQ(started->set(300, 64, ports().back()), 0);
        for (std::uint32_t port : ports()) expectReaderSeesPort(*started, static_cast<std::int32_t>(port));
    });
}

// The limits and access flags the setters of one port move, as the reader sees them: the width's
// maximum after an X offset, the software trigger's with the trigger queue on (area members), the
// line trigger's inputs in an asynchronous mode (line members).
TEST_F(InfoTreeXml, TheDescriptionFollowsTheSetters) {
    forEachMember(members::allMemberList(), [&] {
        Board& b = board();
        const std::uint32_t port = ports().back();
        const auto p = static_cast<std::int32_t>(port);
        const std::uint32_t before = b.maximum(p, 100);
        ASSERT_EQ(b.set(300, 16, port), 0);   // FG_XOFFSET: the width maximum of the port falls
        const std::uint32_t width = b.maximum(p, 100);
        EXPECT_LT(width, before);
        if (has(300214)) {
            ASSERT_EQ(b.set(300214, 1, port), 0);   // trigger queue on: 2040 software triggers
        }
        if (has(8102)) {
            ASSERT_EQ(b.set(8102, 2, port), 0);     // asynchronous line trigger: its inputs writable
        }
        for (std::uint32_t each : ports()) expectReaderSeesPort(b, static_cast<std::int32_t>(each));
        const std::string xml = describe(b, p);
        ArvGc* gc = arv_gc_new(nullptr, xml.data(), xml.size());
        ASSERT_NE(gc, nullptr);
        GError* error = nullptr;
        EXPECT_EQ(arv_gc_integer_get_max(ARV_GC_INTEGER(arv_gc_get_node(gc, "FG_WIDTH")), &error), width);
        if (applet().group == Group::DualArea) {
            EXPECT_EQ(width, 16368u);
        }
        if (has(300214)) {
            EXPECT_EQ(arv_gc_integer_get_max(ARV_GC_INTEGER(arv_gc_get_node(gc, "FG_SENDSOFTWARETRIGGER")), &error), 2040);
        }
        EXPECT_EQ(error, nullptr);
        // Arrays and 64-bit values are not described.
        EXPECT_EQ(arv_gc_get_node(gc, "FG_DEBUGWRITEPIXEL"), nullptr);
        EXPECT_EQ(arv_gc_get_node(gc, "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE"), nullptr);
        g_object_unref(gc);
    });
}

class InfoTreeXmlStarted : public members::StartedEachMemberTest {};

// The 12 digits of the description round a limit to the nearest text, which can lie outside the
// node's own limit (a frame rate's minimum of 0.0291038304567337 shown as 0.0291038304567). For
// every writable double of every port, on the board as a user finds it: where a set of the
// node's exact minimum (maximum) is taken, a set of the minimum (maximum) a GenApi reader reads
// in the description is taken too. (A set of a node's own limit can be refused where another
// setting holds it below, such as a pulse delay beyond the trigger period: no shown text can help
// there.) Each try puts the previous value back, and the port's description is the same after
// the tries as before them.
TEST_F(InfoTreeXmlStarted, AShownDoubleLimitIsTakenWhereTheNodesOwnLimitIs) {
    forEachMember(members::allMemberList(), [&] {
        Board& b = board();
        std::size_t taken = 0;
        for (std::uint32_t port : ports()) {
            const auto p = static_cast<std::int32_t>(port);
            SCOPED_TRACE("port " + std::to_string(p));
            const std::string xml = describe(b, p);
            ArvGc* gc = arv_gc_new(nullptr, xml.data(), xml.size());
            ASSERT_NE(gc, nullptr);
            std::map<std::string, const orvo::info::ParameterInfoNode*> described;
            for (const auto* top = b.root(p); top != nullptr; top = top->next) {
                info_board::describedLeaves(top, described);
            }

            // Sets the value, then puts the previous one back; the first set's answer.
            const auto trySet = [&](std::int32_t id, double value, double previous) {
                const std::int32_t result = b.setDouble(id, value, port);
                if (result == 0) {
                    EXPECT_EQ(b.setDouble(id, previous, port), 0) << "putting " << previous << " back";
                }
                return result;
            };
            for (const auto& [name, node] : described) {
                const bool writable = (node->access & orvo::info::kAccessWritable) != 0;
                if (node->kind != orvo::info::kKindDouble || !writable) continue;
                SCOPED_TRACE(name);
                GError* error = nullptr;
                ArvGcNode* found = arv_gc_get_node(gc, name.c_str());
                ASSERT_TRUE(found != nullptr && ARV_IS_GC_FLOAT(found));
                ArvGcFloat* feature = ARV_GC_FLOAT(found);
                const double limits[2][2] = {
                    {node->value.doubleRange.minimum, arv_gc_float_get_min(feature, &error)},
                    {node->value.doubleRange.maximum, arv_gc_float_get_max(feature, &error)},
                };
                ASSERT_EQ(error, nullptr);
                double previous = 0;
                ASSERT_EQ(b.get(node->fgId, &previous, port, 5), 0);
                for (const auto& [exact, shown] : limits) {
                    if (trySet(node->fgId, exact, previous) != 0) continue;
                    ++taken;
                    EXPECT_EQ(trySet(node->fgId, shown, previous), 0)
                        << std::setprecision(17) << "shown " << shown << ", the node's own " << exact;
                }
            }
            g_object_unref(gc);
            EXPECT_EQ(describe(b, p), xml) << "the tries left the port as they found it";
        }
        EXPECT_GT(taken, 0u) << "no limit of a writable double was tried";
    });
}

#endif  // ORVO_HAVE_ARAVIS

TEST_F(InfoTreeXml, EachPortIsDescribedAndNoOther) {
    const std::map<Group, std::vector<std::string>> named = {
        {Group::DualArea, {"FG_AREATRIGGERMODE"}},
        {Group::DualLine, {"FG_LINETRIGGERMODE", "FG_CCSEL3"}},
        {Group::SingleArea, {"FG_TRIGGERCC_SELECT3"}},
        {Group::SingleLine, {"FG_LINETRIGGERMODE"}},
    };
    forEachMember(members::allMemberList(), [&] {
        for (std::uint32_t port : ports()) {
            const std::string xml = describe(board(), static_cast<std::int32_t>(port));
            EXPECT_NE(xml.find("FG_WIDTH"), std::string::npos);
            for (const std::string& name : named.at(applet().group)) EXPECT_NE(xml.find(name), std::string::npos) << name;
        }
        std::size_t size = 0;
        EXPECT_NE(Fg_getParameterInfoXML(board().record(), portCountOf(applet()), nullptr, &size), 0) << "no port beyond";
    });
}

}  // namespace info_tree_xml_test
