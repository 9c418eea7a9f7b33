// The parameter-info tree of the dual-area applets, built into a tree of its own: categories and
// nodes per port and member, the top-level chain, the node index, the direct register and DZTA_
// branches and the search by FG id.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/info/ParameterInfoTree.h"
#include "tests/support/DualAreaTables.h"

namespace orvo::models::dual_area {
namespace {

using info::ParameterInfoNode;
using info::ParameterInfoTree;

// Reads value.category, so it may only be called on category nodes; a category with no children
// gives an empty vector.
std::vector<const ParameterInfoNode*> children(const ParameterInfoNode* category) {
    std::vector<const ParameterInfoNode*> out;
    for (std::int32_t i = 0; i < category->value.category.childCount; ++i) {
        out.push_back(category->value.category.children[i]);
    }
    return out;
}

// Follows the next links from the port's root; the root is the most recently added top-level
// category, so the names come newest first.
std::vector<std::string> topLevelNames(const ParameterInfoTree& tree, std::int32_t port) {
    std::vector<std::string> names;
    for (const ParameterInfoNode* n = tree.getRoot(port); n != nullptr; n = n->next) names.push_back(n->displayName);
    return names;
}

// Every node below the top-level chain of a port, categories included, depth first.
void collect(const ParameterInfoNode* node, std::vector<const ParameterInfoNode*>& out) {
    // Pre-order: each node is added before its children, so a category always precedes its
    // contents.
    out.push_back(node);
    if (node->kind == info::kKindCategory) {
        for (const ParameterInfoNode* child : children(node)) collect(child, out);
    }
}
// Each top-level category in chain order is expanded depth first; the port comparison below pairs
// the two ports' nodes by their position in this order.
std::vector<const ParameterInfoNode*> allNodes(const ParameterInfoTree& tree, std::int32_t port) {
    std::vector<const ParameterInfoNode*> out;
    for (const ParameterInfoNode* n = tree.getRoot(port); n != nullptr; n = n->next) collect(n, out);
    return out;
}

// First direct child with the given display name, or nullptr; sub-categories are not searched.
const ParameterInfoNode* childNamed(const ParameterInfoNode* category, const std::string& name) {
    for (const ParameterInfoNode* child : children(category)) {
        if (name == child->displayName) return child;
    }
    return nullptr;
}

std::vector<std::string> childNames(const ParameterInfoNode* category) {
    std::vector<std::string> names;
    for (const ParameterInfoNode* child : children(category)) names.emplace_back(child->displayName);
    return names;
}

// Categories are counted on their own; every other node is counted under its numeric kind.
struct KindCounts {
    int categories = 0;
    std::map<std::int32_t, int> leaves;   // kind -> count
    // Sum over all leaf kinds, e.g. 57 + 55 + 27 + 8 + 3 + 2 = 152 for Mosaic.
    int leafTotal() const {
        int n = 0;
        for (const auto& [kind, count] : leaves) n += count;
        return n;
    }
};

KindCounts countKinds(const ParameterInfoTree& tree, std::int32_t port) {
    KindCounts counts;
    for (const ParameterInfoNode* n : allNodes(tree, port)) {
        if (n->kind == info::kKindCategory) ++counts.categories;
        else ++counts.leaves[n->kind];
    }
    return counts;
}

// Only the applet is set; the shape test's top-level list starts with "Miscellaneous", so neither
// optional branch is built with these inputs.
void build(ParameterInfoTree& tree, DualAreaApplet applet) {
    InfoTreeInputs in;
    in.applet = applet;
    buildDualAreaInfoTree(tree, in);
}

// Listed in chain order, newest first: "Miscellaneous" is the last top-level category added and
// "Camera Link" the first.
const std::vector<std::string> kMosaicTopLevel = {
    "Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table", "Bayer Filter",
    "White Balance", "Image Selector", "Overflow", "Trigger", "ROI", "Tap Geometry", "Camera Link"};

// Expected per-port totals for one member; leaves is keyed by numeric kind, as in KindCounts.
struct MemberShape {
    DualAreaApplet applet;
    int categories;
    std::map<std::int32_t, int> leaves;
    std::vector<std::string> topLevel;
};

class InfoTreeShape : public ::testing::TestWithParam<MemberShape> {};

TEST_P(InfoTreeShape, EachPortHasItsCategoriesAndNodesNewestTopLevelFirst) {
    const MemberShape& shape = GetParam();
    // A tree with two ports; both are built from the one applet.
    ParameterInfoTree tree(2);
    build(tree, shape.applet);
    for (std::int32_t port : {0, 1}) {
        SCOPED_TRACE(port);
        const KindCounts counts = countKinds(tree, port);
        EXPECT_EQ(counts.categories, shape.categories);
        EXPECT_EQ(counts.leaves, shape.leaves);
        EXPECT_EQ(topLevelNames(tree, port), shape.topLevel);
        // The chain runs both ways.
        const ParameterInfoNode* root = tree.getRoot(port);
        ASSERT_NE(root, nullptr);
        // The root is the head of the chain, so it has no previous node.
        EXPECT_EQ(root->previous, nullptr);
        // Each forward link is matched by a backward link to the node it came from.
        for (const ParameterInfoNode* n = root; n->next != nullptr; n = n->next) EXPECT_EQ(n->next->previous, n);
    }
}

// Takes the list by value and keeps the order of the remaining names; names in drop that are not
// in the list are simply ignored.
std::vector<std::string> without(std::vector<std::string> names, const std::set<std::string>& drop) {
    std::erase_if(names, [&](const std::string& n) { return drop.count(n) != 0; });
    return names;
}

// Kind keys are 1 integer, 3 enumeration, 5 string, 6 double, 7 array and 9 unsigned 64-bit; Luma
// has 31 - 2 = 29 categories, losing two top-level ones, and Tri 31 - 1 = 30.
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

// Same totals as the shape rows: Luma 152 - 3 doubles - 2 arrays = 147, Tri 152 - 2 enumerations -
// 1 integer = 149; both ports must match.
TEST(InfoTree, NodeTotalsPerMember) {
    const std::pair<DualAreaApplet, int> totals[] = {
        {DualAreaApplet::kMosaic, 152}, {DualAreaApplet::kLuma, 147}, {DualAreaApplet::kTri, 149}};
    for (const auto& [applet, total] : totals) {
        ParameterInfoTree tree(2);
        build(tree, applet);
        EXPECT_EQ(countKinds(tree, 0).leafTotal(), total) << appletName(applet);
        EXPECT_EQ(countKinds(tree, 1).leafTotal(), total) << appletName(applet);
    }
}

TEST(InfoTree, SubCategoriesComeBeforeTheParametersOfTheirCategory) {
    ParameterInfoTree tree(2);
    build(tree, DualAreaApplet::kMosaic);
    const ParameterInfoNode* root = tree.getRoot(0);
    const ParameterInfoNode* trigger = nullptr;
    for (const ParameterInfoNode* n = root; n != nullptr; n = n->next) {
        // Keeps the last match in the chain, so a repeated name would pick the oldest category.
        if (std::string(n->displayName) == "Trigger") trigger = n;
    }
    ASSERT_NE(trigger, nullptr);
    // The first ten names are the sub-categories; "Area Trigger Mode", "Trigger State" and
    // "Frames/Sec" are the parameters that follow them.
    EXPECT_EQ(childNames(trigger),
              (std::vector<std::string>{"Trigger Input", "Sequencer", "Queue", "Pulse Form Generator 0",
                                        "Pulse Form Generator 1", "Pulse Form Generator 2", "Pulse Form Generator 3",
                                        "CC Signal Mapping", "Digital Output", "Output Event", "Area Trigger Mode",
                                        "Trigger State", "Frames/Sec"}));
    const ParameterInfoNode* output = childNamed(trigger, "Digital Output");
    ASSERT_NE(output, nullptr);
    // Digital Output also begins with its sub-category: "Statistics" comes first among its 11
    // children.
    EXPECT_EQ(childNames(output).front(), "Statistics");
    EXPECT_EQ(childNames(output).size(), 11u);
    const ParameterInfoNode* input = childNamed(trigger, "Trigger Input");
    EXPECT_EQ(childNames(input), (std::vector<std::string>{"External", "Software Trigger", "Statistics"}));
    // Sub-categories carry their parent's name and depth.
    EXPECT_STREQ(input->parentName, "Trigger");
    // Depth grows by one per level: Trigger Input under a top-level category is 1, External under
    // it is 2.
    EXPECT_EQ(input->depth, 1);
    EXPECT_EQ(childNamed(input, "External")->depth, 2);

    // The root is the last top-level category added, which for Mosaic is "Miscellaneous".
    EXPECT_EQ(root->displayName, std::string("Miscellaneous"));
    const auto misc = childNames(root);
    EXPECT_EQ(misc.size(), 24u);
    EXPECT_EQ(misc.front(), "Debug");
    EXPECT_EQ(childNames(childNamed(root, "Debug")),
              (std::vector<std::string>{"Input", "Output", "Debug Source", "Debug Source Name", "Debug Save Config"}));
}

TEST(InfoTree, BothPortsAreEqualButForTheProcessAndTheAreaTriggerModes) {
    ParameterInfoTree tree(2);
    build(tree, DualAreaApplet::kMosaic);
    const auto port0 = allNodes(tree, 0);
    const auto port1 = allNodes(tree, 1);
    ASSERT_EQ(port0.size(), port1.size());
    // Nodes are paired by position; this only works because both ports are built with the same
    // order of nodes.
    for (std::size_t i = 0; i < port0.size(); ++i) {
        const ParameterInfoNode& a = *port0[i];
        const ParameterInfoNode& b = *port1[i];
        SCOPED_TRACE(a.displayName);
        EXPECT_EQ(a.process, 0);
        EXPECT_EQ(b.process, 1);
        EXPECT_STREQ(a.displayName, b.displayName);
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.fgId, b.fgId);
        EXPECT_EQ(a.access, b.access);
        EXPECT_EQ(a.level, b.level);
        // Area Trigger Mode (300200) is the one enumeration whose entry count differs by port, so
        // it is left to the checks at the end.
        if (a.kind == info::kKindEnumeration && a.fgId != 300200) {
            EXPECT_EQ(a.value.enumeration.entryCount, b.value.enumeration.entryCount);
        } else if (a.kind != info::kKindCategory && a.kind != info::kKindEnumeration && a.kind != info::kKindString) {
            // Compares the whole value union, so every byte of the ranges must be the same in both
            // ports.
            EXPECT_EQ(std::memcmp(&a.value, &b.value, sizeof a.value), 0);
        }
    }
    const ParameterInfoNode* mode0 = tree.findNode(0, 300200);
    const ParameterInfoNode* mode1 = tree.findNode(1, 300200);
    ASSERT_NE(mode0, nullptr);
    ASSERT_NE(mode1, nullptr);
    EXPECT_EQ(mode0->value.enumeration.entryCount, 3);
    // Port 1 has one more entry than port 0: index 3, "Synchronized", value 3.
    ASSERT_EQ(mode1->value.enumeration.entryCount, 4);
    EXPECT_STREQ(mode1->value.enumeration.names[3], "Synchronized");
    EXPECT_EQ(mode1->value.enumeration.values[3], 3);
    EXPECT_STREQ(mode1->value.enumeration.constantNames[3], "ATM_SYNCHRONIZED");
}

TEST(InfoTree, NodeIndexHoldsEveryParameterOfEachPortAndNoCategory) {
    ParameterInfoTree tree(2);
    build(tree, DualAreaApplet::kMosaic);
    ParameterInfoNode* width0 = tree.findNode(0, 100);
    ParameterInfoNode* width1 = tree.findNode(1, 100);
    ASSERT_NE(width0, nullptr);
    ASSERT_NE(width1, nullptr);
    // Each port has its own node for the same FG id.
    EXPECT_NE(width0, width1);
    EXPECT_STREQ(width0->displayName, "Width");
    EXPECT_STREQ(width0->fgName, "FG_WIDTH");
    EXPECT_EQ(width1->process, 1);
    for (std::int32_t port : {0, 1}) {
        for (const ParameterInfoNode* n : allNodes(tree, port)) {
            if (n->kind == info::kKindCategory) continue;
            // Holds for every leaf only if each FG id appears once per port; a second leaf with
            // the same id would make the lookup return the other one.
            EXPECT_EQ(tree.findNode(port, n->fgId), n) << n->displayName;
        }
    }
    // Categories carry FG id 0, which no parameter has.
    EXPECT_EQ(tree.findNode(0, 0), nullptr);
}

// Node fields that the row table must get right: a cross-section of kinds, limits, units and
// access over the three members.
struct NodeCase {
    DualAreaApplet applet;
    std::int32_t fgId;
    const char* displayName;
    const char* fgName;
    std::int32_t kind;
    // Minimum, maximum and step are kept as doubles so one row can express every kind; for arrays
    // the step column holds the element count.
    double minimum;
    double maximum;
    double step;
    const char* unit;
    std::int32_t access;
    std::int32_t level;
};

double minimumOf(const ParameterInfoNode& n) {
    switch (n.kind) {
    case info::kKindDouble: return n.value.doubleRange.minimum;
    case info::kKindUnsignedInteger64: return static_cast<double>(n.value.uint64Range.minimum);
    case info::kKindIntegerArray: return n.value.integerArray.minimum;
    // Integer-like kinds are read as unsigned 32-bit: an int32 maximum with all bits set reads as
    // 4294967295 here, as the Debug Output Pixel row expects, not as -1.
    default: return static_cast<std::uint32_t>(n.value.int32Range.minimum);
    }
}
double maximumOf(const ParameterInfoNode& n) {
    switch (n.kind) {
    case info::kKindDouble: return n.value.doubleRange.maximum;
    case info::kKindUnsignedInteger64: return static_cast<double>(n.value.uint64Range.maximum);
    case info::kKindIntegerArray: return n.value.integerArray.maximum;
    // Same unsigned reading as minimumOf, so the Downscale Phase row's maximum 4294967294 comes
    // from an int32 field.
    default: return static_cast<std::uint32_t>(n.value.int32Range.maximum);
    }
}
double stepOf(const ParameterInfoNode& n) {
    switch (n.kind) {
    case info::kKindDouble: return n.value.doubleRange.step;
    case info::kKindUnsignedInteger64: return static_cast<double>(n.value.uint64Range.step);
    // For an array node this column is the element count, e.g. 4096 for Red LUT Values whose
    // maximum is 4095.
    case info::kKindIntegerArray: return n.value.integerArray.elementCount;   // the element count here
    default: return static_cast<std::uint32_t>(n.value.int32Range.step);
    }
}

// Short aliases keep each row of the table on one line.
constexpr DualAreaApplet kM = DualAreaApplet::kMosaic;
constexpr DualAreaApplet kL = DualAreaApplet::kLuma;
constexpr DualAreaApplet kT = DualAreaApplet::kTri;
// Used as the expected step of several double nodes; the comparison is exact, so the tree must
// give this value bit for bit.
const double kEps = 2.220446049250313e-16;

// Columns: applet, FG id, display name, FG name, kind, minimum, maximum, step, unit, access,
// level; Mosaic and Tri differ on the Width step, 4 against 1.
const NodeCase kNodeCases[] = {
    {kM, 11013, "Pixel Clock", "FG_CAMERA_LINK_PIXEL_CLOCK", 1, 0, 85, 1, "MHz", 1, 1},
    {kM, 200221, "Sensor Height", "FG_SENSORHEIGHT", 1, 4, 65535, 1, "pixel", 3, 2},
    {kL, 200221, "Sensor Height", "FG_SENSORHEIGHT", 1, 1, 65535, 1, "pixel", 3, 2},
    {kM, 100, "Width", "FG_WIDTH", 1, 8, 16384, 4, "pixel", 3, 2},
    {kT, 100, "Width", "FG_WIDTH", 1, 8, 16384, 1, "pixel", 3, 2},
    {kT, 300, "XOffset", "FG_XOFFSET", 1, 0, 16376, 1, "pixel", 3, 2},
    {kM, 400, "YOffset", "FG_YOFFSET", 1, 0, 65531, 1, "pixel", 3, 2},
    {kL, 400, "YOffset", "FG_YOFFSET", 1, 0, 65534, 1, "pixel", 3, 2},
    {kM, 300204, "Input Debounce", "FG_TRIGGERIN_DEBOUNCE", 6, 0.048, 1.512, 0.024, "\xB5s", 7, 1},
    {kM, 300206, "Downscale Phase", "FG_TRIGGERIN_DOWNSCALE_PHASE", 1, 0, 4294967294.0, 1, "", 7, 2},
    {kM, 8800, "Send Pulses", "FG_SENDSOFTWARETRIGGER", 1, 1, 1, 1, "pulses", 7, 2},
    {kM, 300209, "Current Frequency", "FG_TRIGGERIN_STATS_FREQUENCY", 6, 0, 125000000.0, kEps, "Hz", 1, 1},
    {kM, 300227, "Signal Width", "FG_TRIGGER_PULSEFORMGEN2_WIDTH", 6, 1.0, 68000000.0, 0.008, "\xB5s", 7, 1},
    {kM, 300229, "Phase", "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", 1, 0, 6, 1, "", 7, 2},
    {kM, 90, "Frames/Sec", "FG_TRIGGER_FRAMESPERSECOND", 6, 1.0 / (4294967296.0 * 8 * 1e-9), 12500000.0, kEps, "Hz", 7, 2},
    {kM, 13030, "Green Gain", "FG_SCALINGFACTOR_GREEN", 6, 0.0, 3.9990234375, 0.0009765625, "", 7, 1},
    {kM, 300007, "LUT In Bits", "FG_LUT_IN_BITS", 1, 0, 0, 0, "bit", 1, 1},
    {kM, 300009, "Red LUT Values", "FG_LUT_VALUE_RED", 7, 0, 4095, 4096, "", 7, 1},
    {kT, 300011, "Blue LUT Values", "FG_LUT_VALUE_BLUE", 7, 0, 255, 256, "", 7, 1},
    {kL, 300001, "LUT Values", "FG_LUT_VALUE", 7, 0, 65535, 4096, "", 7, 1},
    {kM, 300002, "Gain", "FG_PROCESSING_GAIN", 6, 0.0, 4096.0, kEps, "", 7, 1},
    {kT, 300002, "Gain", "FG_PROCESSING_GAIN", 6, 0.0, 256.0, kEps, "", 7, 1},
    {kM, 200396, "Bit Shift Right", "FG_CUSTOM_BIT_SHIFT_RIGHT", 1, 0, 15, 1, "bit", 7, 2},
    {kM, 30106, "Pixel Frequency", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 6, 0.0, 4000.0, kEps, "MHz", 7, 2},
    {kM, 200356, "Pattern Offset", "FG_CAMERASIMULATOR_PATTERN_OFFSET", 1, 0, 255, 1, "pixel value", 7, 2},
    {kL, 30100, "Passive Parts", "FG_CAMERASIMULATOR_PASSIVE", 1, 1, 2000, 1, "pixel", 1, 1},
    {kM, 900010, "Debug Write Pixel", "FG_DEBUGWRITEPIXEL", 9, 0, 144115188075855871.0, 1, "", 7, 2},
    {kT, 900008, "Debug Output YPosition", "FG_DEBUGOUTYPOS", 1, 1, 65535, 1, "pixel", 1, 1},
    {kM, 900009, "Debug Output Pixel", "FG_DEBUGOUTPIXEL", 1, 0, 4294967295.0, 1, "pixel", 1, 2},
    {kM, 600, "Timeout", "FG_TIMEOUT", 1, 2, 2147483646, 1, "seconds", 7, 1},
    {kM, 200342, "FGPA Vcc Int", "FG_SYSTEMMONITOR_FPGA_VCC_INT", 6, -1000.0, 1000.0, 0.0, "V", 1, 1},
    {kM, 200373, "Current Link Width", "FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", 1, 0, 15, 0, "lanes", 1, 1},
    {kM, 200349, "FPGA DNA", "FG_SYSTEMMONITOR_FPGA_DNA", 9, 0, 144115188075855871.0, 0, "", 1, 1},
};

TEST(InfoTree, NodeFieldsFollowTheRowTable) {
    for (const NodeCase& c : kNodeCases) {
        // A fresh tree per row, built for the row's applet, so rows of different members do not
        // share state.
        ParameterInfoTree tree(2);
        build(tree, c.applet);
        SCOPED_TRACE(std::string(appletName(c.applet)) + " " + c.displayName);
        // Every row is checked on port 1.
        const ParameterInfoNode* n = tree.findNode(1, c.fgId);
        ASSERT_NE(n, nullptr);
        EXPECT_STREQ(n->displayName, c.displayName);
        EXPECT_STREQ(n->fgName, c.fgName);
        EXPECT_EQ(n->kind, c.kind);
        EXPECT_EQ(minimumOf(*n), c.minimum);
        EXPECT_EQ(maximumOf(*n), c.maximum);
        EXPECT_EQ(stepOf(*n), c.step);
        // An empty unit is expected as an empty string, never a null pointer; asserting first
        // keeps the string comparison off a null.
        ASSERT_NE(n->unit, nullptr);
        EXPECT_STREQ(n->unit, c.unit);
        EXPECT_EQ(n->access, c.access);
        EXPECT_EQ(n->level, c.level);
        // Every node in the table is expected with visibility 1.
        EXPECT_EQ(n->visibility, 1);
    }
}

TEST(InfoTree, MicroSecondsAreTheSingleByteMicroSignAndAnS) {
    ParameterInfoTree tree(2);
    build(tree, DualAreaApplet::kMosaic);
    const ParameterInfoNode* delay = tree.findNode(0, 300218);
    ASSERT_NE(delay, nullptr);
    // The unit must be exactly two bytes, so a multi-byte encoding of the sign would fail here.
    ASSERT_EQ(std::strlen(delay->unit), 2u);
    EXPECT_EQ(static_cast<unsigned char>(delay->unit[0]), 0xB5);
    EXPECT_EQ(delay->unit[1], 's');
}

TEST(InfoTree, MembersDifferWhereTheirParametersDo) {
    ParameterInfoTree luma(2);
    build(luma, DualAreaApplet::kLuma);
    const ParameterInfoNode* lut = nullptr;
    for (const ParameterInfoNode* n = luma.getRoot(0); n != nullptr; n = n->next) {
        if (std::string(n->displayName) == "Lookup Table") lut = n;
    }
    ASSERT_NE(lut, nullptr);
    EXPECT_EQ(childNames(lut), (std::vector<std::string>{"Applet Properties", "Enabled", "Type", "LUT Values",
                                                         "Load File", "Save File"}));
    const ParameterInfoNode* format = luma.findNode(0, 700);
    ASSERT_NE(format, nullptr);
    // Luma's output format has four entries; entry 1 is FG_GRAY10 with value 21.
    ASSERT_EQ(format->value.enumeration.entryCount, 4);
    EXPECT_STREQ(format->value.enumeration.constantNames[1], "FG_GRAY10");
    EXPECT_EQ(format->value.enumeration.values[1], 21);

    ParameterInfoTree tri(2);
    build(tri, DualAreaApplet::kTri);
    const ParameterInfoNode* balance = tri.findNode(0, 13000);
    ASSERT_NE(balance, nullptr);
    const ParameterInfoNode* balanceCategory = nullptr;
    for (const ParameterInfoNode* n = tri.getRoot(0); n != nullptr; n = n->next) {
        if (std::string(n->displayName) == "White Balance") balanceCategory = n;
    }
    ASSERT_NE(balanceCategory, nullptr);
    // Tri's white balance order is Red, Blue, Green, not the order of the colour channels.
    EXPECT_EQ(childNames(balanceCategory), (std::vector<std::string>{"Red Gain", "Blue Gain", "Green Gain"}));
    const ParameterInfoNode* camType = tri.findNode(1, 11011);
    ASSERT_NE(camType, nullptr);
    // Tri's camera type offers a single entry, value 500.
    ASSERT_EQ(camType->value.enumeration.entryCount, 1);
    EXPECT_STREQ(camType->value.enumeration.names[0], "1x24bit RGB (Parallel 8bit)");
    EXPECT_EQ(camType->value.enumeration.values[0], 500);
    EXPECT_EQ(tri.findNode(0, 4010), nullptr);     // no alignment
    EXPECT_EQ(tri.findNode(0, 200396), nullptr);   // no bit shift
    EXPECT_EQ(tri.findNode(0, 13020), nullptr);    // no Bayer pattern
}

TEST(InfoTree, EnumerationEntriesComeFromTheValueTablesInOrder) {
    ParameterInfoTree tree(2);
    build(tree, DualAreaApplet::kMosaic);
    const ParameterInfoNode* geometry = tree.findNode(0, 300111);
    ASSERT_NE(geometry, nullptr);
    // Entry index 19 is the last of the 20 geometries.
    ASSERT_EQ(geometry->value.enumeration.entryCount, 20);
    EXPECT_STREQ(geometry->value.enumeration.names[19], "4X-1Y");
    EXPECT_STREQ(geometry->value.enumeration.constantNames[19], "FG_GEOMETRY_4X_1Y");
    const ParameterInfoNode* cc = tree.findNode(0, 300253);
    ASSERT_NE(cc, nullptr);
    ASSERT_EQ(cc->value.enumeration.entryCount, 50);
    EXPECT_STREQ(cc->value.enumeration.names[26], "Bypass GPI 4 (not available on Ferrolink)");
    EXPECT_STREQ(cc->value.enumeration.constantNames[49], "NOT_PULSEGEN3");
    // The value of an entry is not its index: entry 49 has value 9.
    EXPECT_EQ(cc->value.enumeration.values[49], 9);
    const ParameterInfoNode* pocl = tree.findNode(1, 200380);
    ASSERT_NE(pocl, nullptr);
    ASSERT_EQ(pocl->value.enumeration.entryCount, 9);
    EXPECT_STREQ(pocl->value.enumeration.names[2], "PoCL wait for Connection");
    // Entry 2 has value 6, so values are taken from the table rather than numbered.
    EXPECT_EQ(pocl->value.enumeration.values[2], 6);
    const ParameterInfoNode* source = tree.findNode(0, 8110);
    ASSERT_EQ(source->value.enumeration.entryCount, 12);
    EXPECT_EQ(source->value.enumeration.values[8], 16);
}

// ---- Direct register access -------------------------------------------------------------------

struct FakeRegister {
    // The register name, its design id, its width in bits and its flags, as the queries below
    // answer them.
    std::string name;
    std::int32_t id;
    std::int32_t width;
    std::int32_t flags;
};

// The lambdas capture regs by reference, so the vector must outlive every use of the queries; in
// the tests both live until the test returns.
DesignRegisterQueries queriesOf(const std::vector<FakeRegister>& regs) {
    DesignRegisterQueries q;
    q.count = [&regs] { return static_cast<std::int32_t>(regs.size()); };
    q.nameAt = [&regs](std::int32_t number) {
        // Register numbers are 1-based: 1 to size give a name, 0 or anything larger gives nullptr.
        return number >= 1 && number <= static_cast<std::int32_t>(regs.size()) ? regs[number - 1].name.c_str() : nullptr;
    };
    q.idOf = [&regs](const char* name) {
        for (const auto& r : regs) if (r.name == name) return r.id;
        // An unknown name gives -1; widthOf and flagsOf do the same for an unknown id.
        return -1;
    };
    q.widthOf = [&regs](std::int32_t id) {
        for (const auto& r : regs) if (r.id == id) return r.width;
        return -1;
    };
    q.flagsOf = [&regs](std::int32_t id) {
        for (const auto& r : regs) if (r.id == id) return r.flags;
        return -1;
    };
    return q;
}

// Widths up to 32 give integer nodes (12 bits: max 4095; 32 bits: all ones), wider ones unsigned
// 64-bit (40 bits: 2^40 - 1); flags 0 give access 1, flags 1 access 7.
TEST(InfoTreeDirectRegisters, OneNodePerRegisterWithItsWidthAndAccess) {
    const std::vector<FakeRegister> regs = {
        {"Foo", 7, 12, 0}, {"Full", 8, 32, 1}, {"Wide", 9, 40, 1}, {"Huge", 10, 64, 0}};
    ParameterInfoTree tree(2);
    InfoTreeInputs in;
    in.directRegisterAccess = true;
    in.registers = queriesOf(regs);
    buildDualAreaInfoTree(tree, in);
    for (std::int32_t port : {0, 1}) {
        const ParameterInfoNode* root = tree.getRoot(port);
        ASSERT_NE(root, nullptr);
        EXPECT_STREQ(root->displayName, "Direct Register Access");
        // The register branch is placed before the applet's categories, right ahead of
        // "Miscellaneous".
        EXPECT_STREQ(root->next->displayName, "Miscellaneous");
        ASSERT_EQ(root->value.category.childCount, 4);

        // Register id 7 becomes FG id 7 + 1000000 = 1000007.
        const ParameterInfoNode* foo = tree.findNode(port, 1000007);
        ASSERT_NE(foo, nullptr);
        EXPECT_STREQ(foo->displayName, "Foo (12)");
        EXPECT_STREQ(foo->fgName, "DRA_Foo");
        EXPECT_EQ(foo->kind, info::kKindInteger);
        EXPECT_EQ(foo->value.int32Range.minimum, 0);
        EXPECT_EQ(foo->value.int32Range.maximum, 4095);
        EXPECT_EQ(foo->value.int32Range.step, 1);
        EXPECT_EQ(foo->access, 1);
        EXPECT_EQ(foo->level, 1);
        // Register nodes carry no unit at all, a null pointer rather than an empty string.
        EXPECT_EQ(foo->unit, nullptr);

        const ParameterInfoNode* full = tree.findNode(port, 1000008);
        EXPECT_EQ(full->kind, info::kKindInteger);
        EXPECT_EQ(static_cast<std::uint32_t>(full->value.int32Range.maximum), 4294967295u);
        EXPECT_EQ(full->access, 7);
        const ParameterInfoNode* wide = tree.findNode(port, 1000009);
        EXPECT_EQ(wide->kind, info::kKindUnsignedInteger64);
        EXPECT_EQ(wide->value.uint64Range.maximum, (std::uint64_t{1} << 40) - 1);
        const ParameterInfoNode* huge = tree.findNode(port, 1000010);
        EXPECT_EQ(huge->kind, info::kKindUnsignedInteger64);
        EXPECT_EQ(huge->value.uint64Range.maximum, ~std::uint64_t{0});
    }
}

TEST(InfoTreeDirectRegisters, NoRegistersGiveAnEmptyCategory) {
    const std::vector<FakeRegister> none;
    ParameterInfoTree tree(2);
    InfoTreeInputs in;
    in.directRegisterAccess = true;
    in.registers = queriesOf(none);
    buildDualAreaInfoTree(tree, in);
    EXPECT_STREQ(tree.getRoot(0)->displayName, "Direct Register Access");
    // With no registers the branch is still built, as an empty category.
    EXPECT_EQ(tree.getRoot(0)->value.category.childCount, 0);
}

// ---- Exposed design parameters ----------------------------------------------------------------

// The SDK's tree of a design: "Cam" / "Timing" with two leaves, "Other" with an enumeration and
// an array (a kind that is not copied).
struct SdkTree {
    // One port is enough for the SDK tree; only port 0 is read from it.
    ParameterInfoTree tree{1};
    SdkTree() {
        ParameterInfoNode* cam = tree.addCategory(0, nullptr, "Cam");
        ParameterInfoNode* timing = tree.addCategory(0, cam, "Timing");
        // After the range come access, level and visibility: Period has access 7, level 2,
        // visibility 1; Rate below has access 1, visibility 0.
        tree.addInteger(timing, "Period", "Device1_Process0_Cam_Timing_Period", 1, 1000, 2, 7, 2, 1, "ticks", 501, 0);
        tree.addDouble(timing, "Rate", "Device1_Process0_Cam_Timing_Rate", 0.5, 9.5, 0.25, 1, 1, 0, "Hz", 502, 0);
        ParameterInfoNode* other = tree.addCategory(0, nullptr, "Other");
        ParameterInfoNode* e = tree.addEnumeration(other, "Mode", "Device1_Process0_Mode", 2, 7, 1, 1, nullptr, 503, 0);
        // An entry is set by index with its name, value and constant name; entry 1 is given no
        // constant name.
        tree.setEnumEntry(e, 0, "Slow", 4, "MODE_SLOW");
        tree.setEnumEntry(e, 1, "Fast", 9, nullptr);
        // Arrays are a kind that is not copied, so id 504 gets no copy.
        tree.addIntegerArray(other, "Table", "Device1_Process0_Table", 8, 0, 9, 7, 1, 1, nullptr, 504, 0);
        tree.addSignedInteger(other, "Offset", "Device1_Process0_Offset", -5, 5, 1, 3, 1, 1, "", 505, 0);
    }
};

// Pairs each name with its id plus 2000000, the FG id range of the copies.
std::vector<ParameterRegistry::NamedId> dzta(std::initializer_list<std::pair<const char*, std::int32_t>> list) {
    std::vector<ParameterRegistry::NamedId> out;
    for (const auto& [name, id] : list) out.push_back({name, id + 2000000});
    return out;
}

TEST(InfoTreeDesignParameters, CopiesShareTheirCategoriesAndNestAsTheSdkDoes) {
    SdkTree sdk;
    const auto exposed = dzta({{"DZTA_Device1_Process0_Cam_Timing_Period", 501},
                               {"DZTA_Device1_Process0_Cam_Timing_Rate", 502},
                               {"DZTA_Device1_Process0_Missing", 599},
                               {"DZTA_Device1_Process0_Mode", 503},
                               {"DZTA_Device1_Process0_Offset", 505},
                               {"DZTA_Device1_Process0_Table", 504}});
    ParameterInfoTree tree(2);
    InfoTreeInputs in;
    in.dztaParameters = exposed;
    // The SDK root is "Other", the last category added; the copies are still found in "Cam"
    // through the next link.
    in.sdkTree = sdk.tree.getRoot(0);
    buildDualAreaInfoTree(tree, in);
    for (std::int32_t port : {0, 1}) {
        SCOPED_TRACE(port);
        const ParameterInfoNode* root = tree.getRoot(port);
        ASSERT_NE(root, nullptr);
        EXPECT_STREQ(root->displayName, "Direct ZT Access");
        EXPECT_STREQ(root->next->displayName, "Miscellaneous");
        // Copies are made in the order of the DZTA_ names, which reaches "Cam" first.
        EXPECT_EQ(childNames(root), (std::vector<std::string>{"Cam", "Other"}));
        const ParameterInfoNode* cam = childNamed(root, "Cam");
        // Period and Rate share one "Timing" under one "Cam"; categories are created once and
        // reused by later copies.
        ASSERT_EQ(childNames(cam), std::vector<std::string>{"Timing"});
        const ParameterInfoNode* timing = childNamed(cam, "Timing");
        EXPECT_EQ(childNames(timing), (std::vector<std::string>{"Period", "Rate"}));

        const ParameterInfoNode* period = tree.findNode(port, 2000501);
        ASSERT_NE(period, nullptr);
        EXPECT_STREQ(period->fgName, "DZTA_Device1_Process0_Cam_Timing_Period");
        EXPECT_EQ(period->kind, info::kKindInteger);
        EXPECT_EQ(period->value.int32Range.minimum, 1);
        EXPECT_EQ(period->value.int32Range.maximum, 1000);
        EXPECT_EQ(period->value.int32Range.step, 2);
        EXPECT_EQ(period->level, 2);
        EXPECT_STREQ(period->unit, "ticks");
        const ParameterInfoNode* rate = tree.findNode(port, 2000502);
        ASSERT_NE(rate, nullptr);
        // Visibility and access are taken over from the SDK node unchanged.
        EXPECT_EQ(rate->visibility, 0);
        EXPECT_EQ(rate->access, 1);
        EXPECT_EQ(rate->value.doubleRange.step, 0.25);
        const ParameterInfoNode* mode = tree.findNode(port, 2000503);
        ASSERT_NE(mode, nullptr);
        ASSERT_EQ(mode->value.enumeration.entryCount, 2);
        EXPECT_STREQ(mode->value.enumeration.names[1], "Fast");
        EXPECT_EQ(mode->value.enumeration.values[1], 9);
        // A missing constant name stays a null pointer in the copy.
        EXPECT_EQ(mode->value.enumeration.constantNames[1], nullptr);
        EXPECT_STREQ(mode->value.enumeration.constantNames[0], "MODE_SLOW");
        const ParameterInfoNode* offset = tree.findNode(port, 2000505);
        ASSERT_NE(offset, nullptr);
        // A signed integer keeps its own kind and its negative minimum.
        EXPECT_EQ(offset->kind, info::kKindSignedInteger);
        EXPECT_EQ(offset->value.int32Range.minimum, -5);
        // No leaf for an id the SDK does not have, none for a kind that is not copied.
        EXPECT_EQ(tree.findNode(port, 2000599), nullptr);
        EXPECT_EQ(tree.findNode(port, 2000504), nullptr);
    }
}

TEST(InfoTreeDesignParameters, TheCategoryStandsEvenWhenNothingCouldBeCopied) {
    SdkTree sdk;
    const auto exposed = dzta({{"DZTA_Device1_Process0_Missing", 599}});
    ParameterInfoTree tree(2);
    InfoTreeInputs in;
    in.dztaParameters = exposed;
    in.sdkTree = sdk.tree.getRoot(0);
    buildDualAreaInfoTree(tree, in);
    EXPECT_STREQ(tree.getRoot(0)->displayName, "Direct ZT Access");
    // The branch is built even when no name matched, as an empty category.
    EXPECT_EQ(tree.getRoot(0)->value.category.childCount, 0);

    ParameterInfoTree withoutSdk(2);
    in.sdkTree = nullptr;
    // Without any SDK tree the branch is still created, here checked on port 1.
    buildDualAreaInfoTree(withoutSdk, in);
    EXPECT_STREQ(withoutSdk.getRoot(1)->displayName, "Direct ZT Access");
}

TEST(InfoTreeDesignParameters, BothOptionalBranchesKeepTheirOrder) {
    SdkTree sdk;
    const std::vector<FakeRegister> regs = {{"Foo", 7, 12, 0}};
    const auto exposed = dzta({{"DZTA_Device1_Process0_Mode", 503}});
    ParameterInfoTree tree(2);
    InfoTreeInputs in;
    in.directRegisterAccess = true;
    in.registers = queriesOf(regs);
    in.dztaParameters = exposed;
    in.sdkTree = sdk.tree.getRoot(0);
    buildDualAreaInfoTree(tree, in);
    const auto names = topLevelNames(tree, 1);
    ASSERT_GE(names.size(), 3u);
    // The copied-parameter branch is added last, so it heads the chain; the register branch
    // follows it, then the applet's categories.
    EXPECT_EQ(names[0], "Direct ZT Access");
    EXPECT_EQ(names[1], "Direct Register Access");
    EXPECT_EQ(names[2], "Miscellaneous");
}

// ---- Search by FG id ----------------------------------------------------------------------------

TEST(FindParameterInfoNode, FindsLeavesOnlyAlongChildrenAndTheTopLevelChain) {
    ParameterInfoTree tree(1);
    ParameterInfoNode* first = tree.addCategory(0, nullptr, "First");
    tree.addInteger(first, "A", "A", 0, 1, 1, 7, 1, 1, "", 10, 0);
    // Added after "First", so it becomes the root and "First" is reached only through the next
    // link.
    ParameterInfoNode* second = tree.addCategory(0, nullptr, "Second");   // the root
    ParameterInfoNode* nested = tree.addCategory(0, second, "Nested");
    tree.addInteger(nested, "B", "B", 0, 1, 1, 7, 1, 1, "", 20, 0);
    const ParameterInfoNode* root = tree.getRoot(0);
    ASSERT_EQ(root, second);

    const ParameterInfoNode* a = findParameterInfoNode(root, 10);   // through the next link
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(a->displayName, "A");
    const ParameterInfoNode* b = findParameterInfoNode(root, 20);   // below a sub-category
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b->displayName, "B");
    EXPECT_EQ(findParameterInfoNode(root, 30), nullptr);
    // A null start node gives nullptr instead of a search.
    EXPECT_EQ(findParameterInfoNode(nullptr, 10), nullptr);

    // A category whose own id equals the one searched for is passed over.
    nested->fgId = 10;
    EXPECT_EQ(findParameterInfoNode(root, 10), a);
}

}  // namespace
}  // namespace orvo::models::dual_area
