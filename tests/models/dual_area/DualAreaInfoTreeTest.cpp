// The parameter-info trees of the three dual-area members as the tree engine builds them: the
// categories and nodes of each port, newest top level first, the node totals of each member, and
// where the members differ.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/info/ParameterInfoTree.h"
#include "tests/models/support/InfoTree.h"
#include "tests/support/GroupTables.h"

namespace orvo::models::dual_area {
namespace dual_area_info_tree_test {

using info::ParameterInfoNode;
using info::ParameterInfoTree;
using members::allNodes;
using members::chainNames;
using members::childNamed;
using members::childNames;
using members::children;
using members::countKinds;
using members::KindCounts;

// Top-level category names of the mosaic member in chain order, the newest first; the other two
// members' expectations are cut from this list, so their remaining names keep this relative order.
const std::vector<std::string> kMosaicTopLevel = {
    "Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table", "Bayer Filter",
    "White Balance", "Image Selector", "Overflow", "Trigger", "ROI", "Tap Geometry", "Camera Link"};

// Expected shape of one member's tree on each port: the number of category nodes, the leaf count
// per node kind code as countKinds reports it, and the top-level names along the chain.
struct MemberShape {
    DualAreaApplet applet;
    int categories;
    std::map<std::int32_t, int> leaves;
    std::vector<std::string> topLevel;
};

class InfoTreeShape : public ::testing::TestWithParam<MemberShape> {};

// Each port gets its own root and chain, so every expectation is checked for port 0 and port 1
// separately, with SCOPED_TRACE tagging a failure with its port.
TEST_P(InfoTreeShape, EachPortHasItsCategoriesAndNodesNewestTopLevelFirst) {
    const MemberShape& shape = GetParam();
    // The tree is made for two ports, which getRoot and findNode then address as 0 and 1.
    ParameterInfoTree tree(2);
    buildDualAreaInfoTree(tree, shape.applet);
    for (std::int32_t port : {0, 1}) {
        SCOPED_TRACE(port);
        const KindCounts counts = countKinds(tree.getRoot(port));
        EXPECT_EQ(counts.categories, shape.categories);
        EXPECT_EQ(counts.leaves, shape.leaves);
        EXPECT_EQ(chainNames(tree.getRoot(port)), shape.topLevel);
        // The chain runs both ways.
        const ParameterInfoNode* root = tree.getRoot(port);
        // Asserting here ends the test on a null root instead of dereferencing it in the loop
        // below.
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->previous, nullptr);
        // Walks forward until the last node; every next link must be mirrored by a previous link,
        // which together with the root's null previous makes the top level a well-formed doubly
        // linked chain.
        for (const ParameterInfoNode* n = root; n->next != nullptr; n = n->next) EXPECT_EQ(n->next->previous, n);
    }
}

// Takes the names by value and removes each one found in drop, keeping the order of the rest:
// dropping "White Balance" and "Bayer Filter" from the 13 mosaic names leaves 11 in the same
// order.
std::vector<std::string> without(std::vector<std::string> names, const std::set<std::string>& drop) {
    std::erase_if(names, [&](const std::string& n) { return drop.count(n) != 0; });
    return names;
}

// Each instance is named after its applet through the last lambda, so a failure shows which member
// it belongs to.
INSTANTIATE_TEST_SUITE_P(
    Members, InfoTreeShape,
    ::testing::Values(
        // 57 enumerations, 55 integers, 27 doubles, 8 strings, 3 arrays, 2 unsigned 64-bit: 152.
        MemberShape{DualAreaApplet::kMosaic, 31, {{3, 57}, {1, 55}, {6, 27}, {5, 8}, {7, 3}, {9, 2}}, kMosaicTopLevel},
        // No white balance (3 doubles) and no Bayer filter (1 enumeration); "Enabled" added, one
        // gray table in place of three: 147.
        MemberShape{DualAreaApplet::kLuma, 29, {{3, 57}, {1, 55}, {6, 24}, {5, 8}, {7, 1}, {9, 2}},
                    without(kMosaicTopLevel, {"White Balance", "Bayer Filter"})},
        // No Bayer filter, no alignment (enumeration) and no bit shift (integer): 149.
        MemberShape{DualAreaApplet::kTri, 30, {{3, 55}, {1, 54}, {6, 27}, {5, 8}, {7, 3}, {9, 2}},
                    without(kMosaicTopLevel, {"Bayer Filter"})}),
    [](const auto& info) { return std::string(appletName(info.param.applet)); });

// Cross-checks the parameterized leaf maps by their sums, on both ports: 57+55+27+8+3+2 = 152,
// 57+55+24+8+1+2 = 147, 55+54+27+8+3+2 = 149.
TEST(InfoTree, NodeTotalsPerMember) {
    const std::pair<DualAreaApplet, int> totals[] = {
        {DualAreaApplet::kMosaic, 152}, {DualAreaApplet::kLuma, 147}, {DualAreaApplet::kTri, 149}};
    for (const auto& [applet, total] : totals) {
        ParameterInfoTree tree(2);
        buildDualAreaInfoTree(tree, applet);
        EXPECT_EQ(countKinds(tree.getRoot(0)).leafTotal(), total) << appletName(applet);
        EXPECT_EQ(countKinds(tree.getRoot(1)).leafTotal(), total) << appletName(applet);
    }
}

// Spot checks inside the luma and tri trees, where each member's parameters depart from the mosaic
// reference.
TEST(InfoTree, MembersDifferWhereTheirParametersDo) {
    ParameterInfoTree luma(2);
    buildDualAreaInfoTree(luma, DualAreaApplet::kLuma);
    const ParameterInfoNode* lut = nullptr;
    // Linear walk over port 0's top-level chain; if a name occurred twice, the last match would be
    // kept.
    for (const ParameterInfoNode* n = luma.getRoot(0); n != nullptr; n = n->next) {
        if (std::string(n->displayName) == "Lookup Table") lut = n;
    }
    ASSERT_NE(lut, nullptr);
    EXPECT_EQ(childNames(lut), (std::vector<std::string>{"Applet Properties", "Enabled", "Type", "LUT Values",
                                                         "Load File", "Save File"}));
    const ParameterInfoNode* format = luma.findNode(0, 700);
    ASSERT_NE(format, nullptr);
    // The count is asserted before entry 1 is read, so the index stays inside the arrays.
    ASSERT_EQ(format->value.enumeration.entryCount, 4);
    EXPECT_STREQ(format->value.enumeration.constantNames[1], "FG_GRAY10");
    EXPECT_EQ(format->value.enumeration.values[1], 21);

    ParameterInfoTree tri(2);
    buildDualAreaInfoTree(tri, DualAreaApplet::kTri);
    const ParameterInfoNode* balance = tri.findNode(0, 13000);
    ASSERT_NE(balance, nullptr);
    const ParameterInfoNode* balanceCategory = nullptr;
    for (const ParameterInfoNode* n = tri.getRoot(0); n != nullptr; n = n->next) {
        if (std::string(n->displayName) == "White Balance") balanceCategory = n;
    }
    ASSERT_NE(balanceCategory, nullptr);
    EXPECT_EQ(childNames(balanceCategory), (std::vector<std::string>{"Red Gain", "Blue Gain", "Green Gain"}));
    // This lookup runs on port 1, so the member's own camera type is seen on the second port's
    // tree as well.
    const ParameterInfoNode* camType = tri.findNode(1, 11011);
    ASSERT_NE(camType, nullptr);
    ASSERT_EQ(camType->value.enumeration.entryCount, 1);
    EXPECT_STREQ(camType->value.enumeration.names[0], "1x24bit RGB (Parallel 8bit)");
    EXPECT_EQ(camType->value.enumeration.values[0], 500);
    // findNode gives null for an id the member does not carry; these three show what tri lacks.
    EXPECT_EQ(tri.findNode(0, 4010), nullptr);     // no alignment
    EXPECT_EQ(tri.findNode(0, 200396), nullptr);   // no bit shift
    EXPECT_EQ(tri.findNode(0, 13020), nullptr);    // no Bayer pattern
}

}  // namespace dual_area_info_tree_test
}  // namespace orvo::models::dual_area
