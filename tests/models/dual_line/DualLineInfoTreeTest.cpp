// The parameter-info trees of the three dual-line members as their libraries hand them out, before
// any default ran: the categories and nodes of each port with the top-level walk, the initial limits
// of note, and where the members differ.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/models/support/Board.h"

namespace dual_line_info_tree_test {

using members::MemberRef;
using members::Board;
using members::allNodes;
using members::chainNames;
using orvo::info::ParameterInfoNode;
using orvo::models::dual_line::DualLineApplet;
namespace dl = orvo::models::dual_line;

// What the member's record says it has.
const dl::Profile& profileOf(MemberRef m) { return dl::profileOf(m.as<DualLineApplet>()); }

// ---- Shape per member -----------------------------------------------------------------------------

// The walk from the root: each new top-level category went to the head of the chain, so the
// last one created comes first.
const std::vector<std::string> kLumaWalk = {
    "Legacy Parameter", "Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
    "Image Selector", "Overflow", "Signal Analyzer", "Image Trigger / Flash", "Line Trigger / ExSync",
    "CC Signal Mapping", "Digital I/O", "ROI", "Tap Geometry", "Camera Link"};
// Tri's walk is luma's with "White Balance" added between "Lookup Table" and "Image Selector", 17
// entries against luma's 16.
const std::vector<std::string> kTriWalk = {
    "Legacy Parameter", "Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
    "White Balance", "Image Selector", "Overflow", "Signal Analyzer", "Image Trigger / Flash",
    "Line Trigger / ExSync", "CC Signal Mapping", "Digital I/O", "ROI", "Tap Geometry", "Camera Link"};
// Mosaic adds "Color Interpolation" before "White Balance" and has no "Tap Geometry", which also
// makes 17 entries.
const std::vector<std::string> kMosaicWalk = {
    "Legacy Parameter", "Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
    "Color Interpolation", "White Balance", "Image Selector", "Overflow", "Signal Analyzer",
    "Image Trigger / Flash", "Line Trigger / ExSync", "CC Signal Mapping", "Digital I/O", "ROI", "Camera Link"};

// The expected shape of one port's tree: the count of category nodes, the count of all other
// nodes, and the top-level walk.
struct Shape {
    DualLineApplet applet;
    std::size_t categories;
    std::size_t nodes;
    const std::vector<std::string>* walk;
};
// Luma has one category fewer than the others, matching its one-shorter walk. Tri has two more
// non-category nodes than luma and mosaic.
const Shape kShapes[] = {
    {DualLineApplet::kLuma, 30, 164, &kLumaWalk},
    {DualLineApplet::kTri, 31, 166, &kTriWalk},
    {DualLineApplet::kMosaic, 31, 164, &kMosaicWalk},
};

class LineInfoTree : public members::EachMemberTest {
protected:
    // Looks up the current applet's shape. If none matches, it records a failure and falls back to
    // kShapes[0], so the test goes on with luma's numbers.
    const Shape& shape() const {
        for (const Shape& s : kShapes) {
            if (s.applet == applet()) return s;
        }
        ADD_FAILURE() << appletName(applet()) << ": no tree shape pinned for the member";
        return kShapes[0];
    }
};

// The members of the DualLine group, whose trees these tests walk.
std::vector<MemberRef> membersOfLineInfoTree() { return members::groupMemberList({members::Group::DualLine}); }

TEST_F(LineInfoTree, CategoriesNodesAndWalkOfEachPort) {
    // The lambda runs once per member in the list, and both ports are checked.
    forEachMember(membersOfLineInfoTree(), [&] {
        const Board& b = board();
        for (std::int32_t port : {0, 1}) {
            SCOPED_TRACE(port);
            std::size_t categories = 0;
            std::size_t nodes = 0;
            // allNodes visits categories and parameter nodes alike, and they are counted apart by
            // kind.
            for (const ParameterInfoNode* n : allNodes(b.root(port))) {
                if (n->kind == orvo::info::kKindCategory) ++categories;
                else ++nodes;
            }
            EXPECT_EQ(categories, shape().categories);
            EXPECT_EQ(nodes, shape().nodes);
            // chainNames follows the next links from the root, so it lists the top-level
            // categories in walk order.
            EXPECT_EQ(chainNames(b.root(port)), *shape().walk);
            EXPECT_EQ(chainNames(b.root(port)).front(), "Legacy Parameter");
            EXPECT_EQ(chainNames(b.root(port)).back(), "Camera Link");
            // The chain runs both ways.
            ASSERT_NE(b.root(port), nullptr);
            // The root has no previous node, and each next node's previous points back to the node
            // it came from, so the chain can be walked backwards.
            EXPECT_EQ(b.root(port)->previous, nullptr);
            for (const ParameterInfoNode* n = b.root(port); n->next != nullptr; n = n->next) EXPECT_EQ(n->next->previous, n);
            // Every row with a node has exactly one, under its own id and in its own process.
            std::set<std::int32_t> ids;
            for (const ParameterInfoNode* n : allNodes(b.root(port))) {
                if (n->kind == orvo::info::kKindCategory) continue;
                // Within one port's tree each fgId occurs once, and the node's process equals the
                // port.
                EXPECT_TRUE(ids.insert(n->fgId).second) << n->fgName;
                EXPECT_EQ(n->process, port) << n->fgName;
                // The node's id must find a row in the member's own table, and the node's name
                // must equal that row's name.
                const auto* row = orvo::models::dual_line::memberOf(applet().as<DualLineApplet>()).find(n->fgId);
                ASSERT_NE(row, nullptr) << n->fgName;
                EXPECT_STREQ(n->fgName, row->name);
            }
        }
    });
}

// ---- Access, polarity tables and initial limits ----------------------------------------------------

TEST_F(LineInfoTree, InitialLimitsOfNote) {
    // Initial limits, before any default ran, that the three members share or that differ only
    // between Bayer and non-Bayer.
    forEachMember(membersOfLineInfoTree(), [&] {
        const Board& b = board();
        // Bayer members get different limits for ids 400 and 110067; the other limits checked here
        // are the same for every member.
        const bool bayer = profileOf(applet()).colour == dl::Colour::BayerRgGb;
        for (std::int32_t port : {0, 1}) {
            SCOPED_TRACE(port);
            // The exposure starts at 1048.0 (its updater gives 1048.568), the delay at 1048.568.
            EXPECT_EQ(b.doubleMaximum(port, 10030), 1048.0);
            EXPECT_EQ(b.doubleMaximum(port, 8900), 1048.568);
            EXPECT_EQ(b.maximum(port, 900009), 0xFFFFFFFFu);   // FG_DEBUGOUTPIXEL: all bits
            EXPECT_EQ(b.maximum(port, 400), bayer ? 65531u : 16777214u);
            EXPECT_EQ(b.minimum(port, 110067), bayer ? 4u : 1u);
            EXPECT_EQ(b.maximum(port, 110067), 16777216u);
            // Node 14020 is a signed integer ranging from -1 to 3.
            const ParameterInfoNode& digio = b.node(port, 14020);
            EXPECT_EQ(digio.kind, orvo::info::kKindSignedInteger);
            EXPECT_EQ(digio.value.int32Range.minimum, -1);
            EXPECT_EQ(digio.value.int32Range.maximum, 3);
            // The 64-bit range of 200439 spans -2^32 to 2^32 - 1, that is -4294967296 to
            // 4294967295.
            const ParameterInfoNode& difference = b.node(port, 200439);
            EXPECT_EQ(difference.kind, orvo::info::kKindInteger64);
            EXPECT_EQ(difference.value.int64Range.minimum, -(std::int64_t{1} << 32));
            EXPECT_EQ(difference.value.int64Range.maximum, (std::int64_t{1} << 32) - 1);
            EXPECT_EQ(b.node(port, 200349).kind, orvo::info::kKindUnsignedInteger64);   // the FPGA DNA
            EXPECT_EQ(b.node(port, 900010).kind, orvo::info::kKindUnsignedInteger64);   // the debug write pixel
            // Sources: 24 on the outputs and CC lines, 32 on the analyzers and events; 12 trigger
            // inputs, 13 with the software trigger on the image trigger.
            EXPECT_EQ(b.node(port, 200384).value.enumeration.entryCount, 24);
            EXPECT_EQ(b.node(port, 14041).value.enumeration.entryCount, 24);
            EXPECT_EQ(b.node(port, 200420).value.enumeration.entryCount, 32);
            EXPECT_EQ(b.node(port, 200440).value.enumeration.entryCount, 32);
            EXPECT_EQ(b.node(port, 8112).value.enumeration.entryCount, 12);
            EXPECT_EQ(b.node(port, 9100).value.enumeration.entryCount, 12);
            const auto& images = b.node(port, 8113).value.enumeration;
            // ASSERT, so values[12] is read only when there really are 13 entries. The last entry
            // is -1.
            ASSERT_EQ(images.entryCount, 13);
            EXPECT_EQ(images.values[12], -1);
            EXPECT_EQ(b.node(port, 14001).value.enumeration.entryCount, 33);
        }
    });
}

// The members' own nodes.
TEST_F(LineInfoTree, MembersDifferWhereTheirParametersDo) {
    // Member-specific nodes, checked on port 0 only.
    forEachMember(membersOfLineInfoTree(), [&] {
        const Board& b = board();
        // Reads the entry count of an enumeration node of port 0.
        const auto entries = [&](std::int32_t id) { return b.node(0, id).value.enumeration.entryCount; };
        switch (applet().as<DualLineApplet>()) {
        case DualLineApplet::kLuma:
            EXPECT_EQ(entries(11011), 9);
            EXPECT_EQ(entries(300111), 12);
            EXPECT_EQ(b.maximum(0, 200220), 49140u);
            // Luma's node 300001 is an integer array of 4096 elements, each at most 65535.
            EXPECT_EQ(b.node(0, 300001).value.integerArray.elementCount, 4096);
            EXPECT_EQ(b.node(0, 300001).value.integerArray.maximum, 65535);
            EXPECT_EQ(entries(700), 4);
            break;
        case DualLineApplet::kTri:
            EXPECT_EQ(entries(11011), 1);
            EXPECT_EQ(entries(300111), 11);
            EXPECT_EQ(b.maximum(0, 200220), 32768u);
            EXPECT_EQ(b.maximum(0, 300), 32760u);
            EXPECT_EQ(b.node(0, 100).value.int32Range.step, 1);
            // Tri's node 300009 is a 256-element array, and the elements of node 300011 are at
            // most 255.
            EXPECT_EQ(b.node(0, 300009).value.integerArray.elementCount, 256);
            EXPECT_EQ(b.node(0, 300011).value.integerArray.maximum, 255);
            EXPECT_EQ(entries(700), 1);
            EXPECT_EQ(b.doubleMaximum(0, 300002), 256.0);
            // 4.0 - 1.0/1024 is 3.9990234375, which a double holds exactly, so an exact comparison
            // is sound.
            EXPECT_EQ(b.doubleMaximum(0, 13030), 4.0 - 1.0 / 1024);
            EXPECT_EQ(b.maximum(0, 900007), 32768u);
            break;
        case DualLineApplet::kMosaic:
            EXPECT_EQ(entries(11011), 8);
            EXPECT_EQ(b.maximum(0, 100), 16384u);
            EXPECT_EQ(b.minimum(0, 100), 16u);
            // Mosaic's node 200 steps by 2, and node 100 runs from 16 to 16384.
            EXPECT_EQ(b.node(0, 200).value.int32Range.step, 2);
            EXPECT_EQ(b.maximum(0, 300), 16368u);
            EXPECT_EQ(entries(13020), 4);
            EXPECT_EQ(b.minimum(0, 30101), 4u);
            EXPECT_EQ(b.minimum(0, 30100), 4u);
            EXPECT_EQ(b.maximum(0, 900008), 65535u);
            EXPECT_EQ(b.minimum(0, 900008), 4u);
            break;
        }
        // Which nodes exist follows the profile: 300001 only in the gray member, 13000 in all
        // others, and 300111 only when the profile has a sorter.
        const dl::Profile& profile = profileOf(applet());
        const bool gray = profile.colour == dl::Colour::Gray;
        EXPECT_EQ(orvo::models::findParameterInfoNode(b.root(0), 300001) != nullptr, gray);
        EXPECT_EQ(orvo::models::findParameterInfoNode(b.root(0), 13000) != nullptr, !gray);
        EXPECT_EQ(orvo::models::findParameterInfoNode(b.root(0), 300111) != nullptr, profile.sorter != nullptr);
    });
}

}  // namespace dual_line_info_tree_test
