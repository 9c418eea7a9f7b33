// The parameter-info tree of the dual-line applets as the built libraries hand it out, before any
// default ran: categories and nodes per member and port, the top-level walk, the order inside the
// categories, the initial access flags and limits, the polarity tables and the direct-access
// branches.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/models/dual_line_info/LineInfoBoard.h"

namespace dual_line_info {
namespace {

std::vector<const ParameterInfoNode*> children(const ParameterInfoNode* category) {
    std::vector<const ParameterInfoNode*> out;
    for (std::int32_t i = 0; i < category->value.category.childCount; ++i) out.push_back(category->value.category.children[i]);
    return out;
}
std::vector<std::string> childNames(const ParameterInfoNode* category) {
    std::vector<std::string> names;
    for (const ParameterInfoNode* child : children(category)) names.emplace_back(child->displayName);
    return names;
}
std::vector<std::string> walk(const LineInfoBoard& b, std::int32_t port) {
    std::vector<std::string> names;
    for (const ParameterInfoNode* n = b.root(port); n != nullptr; n = n->next) names.emplace_back(n->displayName);
    return names;
}
void collect(const ParameterInfoNode* node, std::vector<const ParameterInfoNode*>& out) {
    out.push_back(node);
    if (node->kind == orvo::info::kKindCategory) {
        for (const ParameterInfoNode* child : children(node)) collect(child, out);
    }
}
std::vector<const ParameterInfoNode*> allNodes(const LineInfoBoard& b, std::int32_t port) {
    std::vector<const ParameterInfoNode*> out;
    for (const ParameterInfoNode* n = b.root(port); n != nullptr; n = n->next) collect(n, out);
    return out;
}
// The category of that name anywhere below the top-level chain.
const ParameterInfoNode* category(const LineInfoBoard& b, std::int32_t port, const std::string& name) {
    for (const ParameterInfoNode* n : allNodes(b, port)) {
        if (n->kind == orvo::info::kKindCategory && name == n->displayName) return n;
    }
    ADD_FAILURE() << "no category " << name;
    return nullptr;
}

// ---- Shape per member -----------------------------------------------------------------------------

// The walk from the root: each new top-level category went to the head of the chain, so the
// last one created comes first.
const std::vector<std::string> kLumaWalk = {
    "Legacy Parameter", "Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
    "Image Selector", "Overflow", "Signal Analyzer", "Image Trigger / Flash", "Line Trigger / ExSync",
    "CC Signal Mapping", "Digital I/O", "ROI", "Tap Geometry", "Camera Link"};
const std::vector<std::string> kTriWalk = {
    "Legacy Parameter", "Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
    "White Balance", "Image Selector", "Overflow", "Signal Analyzer", "Image Trigger / Flash",
    "Line Trigger / ExSync", "CC Signal Mapping", "Digital I/O", "ROI", "Tap Geometry", "Camera Link"};
const std::vector<std::string> kMosaicWalk = {
    "Legacy Parameter", "Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
    "Color Interpolation", "White Balance", "Image Selector", "Overflow", "Signal Analyzer",
    "Image Trigger / Flash", "Line Trigger / ExSync", "CC Signal Mapping", "Digital I/O", "ROI", "Camera Link"};

struct Shape {
    DualLineApplet applet;
    std::size_t categories;
    std::size_t nodes;
    const std::vector<std::string>* walk;
};
const Shape kShapes[] = {
    {DualLineApplet::kLuma, 30, 164, &kLumaWalk},
    {DualLineApplet::kTri, 31, 166, &kTriWalk},
    {DualLineApplet::kMosaic, 31, 164, &kMosaicWalk},
};

class LineInfoTree : public LineInfoTest {
protected:
    const Shape& shape() const {
        for (const Shape& s : kShapes) {
            if (s.applet == applet()) return s;
        }
        return kShapes[0];
    }
};

TEST_P(LineInfoTree, CategoriesNodesAndWalkOfEachPort) {
    const LineInfoBoard& b = board();
    for (std::int32_t port : {0, 1}) {
        SCOPED_TRACE(port);
        std::size_t categories = 0;
        std::size_t nodes = 0;
        for (const ParameterInfoNode* n : allNodes(b, port)) {
            if (n->kind == orvo::info::kKindCategory) ++categories;
            else ++nodes;
        }
        EXPECT_EQ(categories, shape().categories);
        EXPECT_EQ(nodes, shape().nodes);
        EXPECT_EQ(walk(b, port), *shape().walk);
        EXPECT_EQ(walk(b, port).front(), "Legacy Parameter");
        EXPECT_EQ(walk(b, port).back(), "Camera Link");
        // The chain runs both ways.
        ASSERT_NE(b.root(port), nullptr);
        EXPECT_EQ(b.root(port)->previous, nullptr);
        for (const ParameterInfoNode* n = b.root(port); n->next != nullptr; n = n->next) EXPECT_EQ(n->next->previous, n);
        // Every row with a node has exactly one, under its own id and in its own process.
        std::set<std::int32_t> ids;
        for (const ParameterInfoNode* n : allNodes(b, port)) {
            if (n->kind == orvo::info::kKindCategory) continue;
            EXPECT_TRUE(ids.insert(n->fgId).second) << n->fgName;
            EXPECT_EQ(n->process, port) << n->fgName;
            const auto* row = memberOf(applet()).find(n->fgId);
            ASSERT_NE(row, nullptr) << n->fgName;
            EXPECT_STREQ(n->fgName, row->name);
        }
    }
}

// Depth first: a category's sub-categories before its own parameters, in the order of its table.
TEST_P(LineInfoTree, SubCategoriesComeFirstInTheirOrder) {
    const LineInfoBoard& b = board();
    struct Case {
        const char* category;
        std::vector<std::string> first;
    };
    const Case cases[] = {
        {"Digital I/O", {"GPO", "GPI", "Event Source"}},
        {"Line Trigger / ExSync",
         {"Line Trigger Input", "Shaft Encoder A/B Filter", "ExSync Output", "Line Trigger Mode", "Exsync Enable"}},
        {"Line Trigger Input", {"Downscale", "Source A", "Input Polarity", "Debouncing Time"}},
        {"Downscale", {"Downscale", "Phase"}},
        {"Image Trigger / Flash",
         {"Image Trigger Input", "Mode", "Image Trigger Enable", "Flash Enable", "Async Image Trigger Height",
          "Image Trigger is Busy"}},
        {"Image Trigger Input",
         {"Flash", "Software Trigger", "Source", "Polarity", "Gate Delay", "Debouncing Time",
          "Flash Delay->Image Trigger"}},
        {"Software Trigger", {"Software Trigger Pulse", "Software Trigger State"}},
        {"Lookup Table", {"Applet Properties"}},
        {"Miscellaneous", {"Debug"}},
        {"Debug", {"Input", "Output"}},
    };
    for (std::int32_t port : {0, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.category) + " port " + std::to_string(port));
            const ParameterInfoNode* cat = category(b, port, c.category);
            ASSERT_NE(cat, nullptr);
            const auto names = childNames(cat);
            ASSERT_GE(names.size(), c.first.size());
            EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(c.first.size())),
                      c.first);
        }
    }
}

// Both ports hold the same tree but for the process.
TEST_P(LineInfoTree, BothPortsAreEqualButForTheProcess) {
    const auto port0 = allNodes(board(), 0);
    const auto port1 = allNodes(board(), 1);
    ASSERT_EQ(port0.size(), port1.size());
    for (std::size_t i = 0; i < port0.size(); ++i) {
        SCOPED_TRACE(port0[i]->displayName);
        EXPECT_STREQ(port0[i]->displayName, port1[i]->displayName);
        EXPECT_EQ(port0[i]->kind, port1[i]->kind);
        EXPECT_EQ(port0[i]->access, port1[i]->access);
        EXPECT_EQ(port0[i]->fgId, port1[i]->fgId);
        if (port0[i]->kind != orvo::info::kKindCategory) {
            EXPECT_EQ(port0[i]->process, 0);
            EXPECT_EQ(port1[i]->process, 1);
        }
    }
}

// ---- Access, polarity tables and initial limits ----------------------------------------------------

// The nodes a user may set but that the tree does not mark as a setting of the camera (access 3):
// the region and its geometry, the output format, and the trigger modes with the values they
// govern. Every other settable node has 7, every read-only one 1.
TEST_P(LineInfoTree, AccessThreeExactlyWhereTheTreeSaysSo) {
    const std::set<std::int32_t> three = {300111, 200220, 300112, 100, 200, 300, 400, 700,
                                          8102, 24040, 24050, 8104, 110067, 8118, 8700};
    for (std::int32_t port : {0, 1}) {
        std::set<std::int32_t> seen;
        for (const ParameterInfoNode* n : board().leaves(port)) {
            if (n->access == 3) seen.insert(n->fgId);
            else EXPECT_TRUE(n->access == 7 || n->access == 1) << n->fgName << " " << n->access;
        }
        std::set<std::int32_t> expected;
        for (std::int32_t id : three) {
            if (memberOf(applet()).find(id) != nullptr) expected.insert(id);
        }
        EXPECT_EQ(seen, expected) << "port " << port;
    }
}

// "Low Active" is 1 in the two input-polarity tables and 0 in every other polarity table.
TEST_P(LineInfoTree, LowActiveIsOneOnlyForTheInputPolarities) {
    std::set<std::string> lowIsOne;
    std::size_t tables = 0;
    for (const ParameterInfoNode* n : board().leaves(0)) {
        if (n->kind != orvo::info::kKindEnumeration) continue;
        const auto& e = n->value.enumeration;
        for (std::int32_t k = 0; k < e.entryCount; ++k) {
            if (std::string(e.names[k]) != "Low Active") continue;
            ++tables;
            if (e.values[k] == 1) lowIsOne.insert(n->fgName);
            else EXPECT_EQ(e.values[k], 0) << n->fgName;
        }
    }
    EXPECT_EQ(lowIsOne, (std::set<std::string>{"FG_LINETRIGGERINPOLARITY", "FG_IMGTRIGGERINPOLARITY"}));
    // 10 GPO and front GPO, 4 CC, 2 custom events, 2 analyzers, exsync, flash, software state, and
    // the two input polarities.
    EXPECT_EQ(tables, 23u);
}

TEST_P(LineInfoTree, InitialLimitsOfNote) {
    const LineInfoBoard& b = board();
    const bool bayer = applet() == DualLineApplet::kMosaic;
    for (std::int32_t port : {0, 1}) {
        SCOPED_TRACE(port);
        // The exposure starts at 1048.0 (its updater gives 1048.568), the delay at 1048.568.
        EXPECT_EQ(b.doubleMaximum(port, 10030), 1048.0);
        EXPECT_EQ(b.doubleMaximum(port, 8900), 1048.568);
        EXPECT_EQ(b.maximum(port, 900009), 0xFFFFFFFFu);   // FG_DEBUGOUTPIXEL: all bits
        EXPECT_EQ(b.maximum(port, 400), bayer ? 65531u : 16777214u);
        EXPECT_EQ(b.minimum(port, 110067), bayer ? 4u : 1u);
        EXPECT_EQ(b.maximum(port, 110067), 16777216u);
        const ParameterInfoNode& digio = b.node(port, 14020);
        EXPECT_EQ(digio.kind, orvo::info::kKindSignedInteger);
        EXPECT_EQ(digio.value.int32Range.minimum, -1);
        EXPECT_EQ(digio.value.int32Range.maximum, 3);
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
        ASSERT_EQ(images.entryCount, 13);
        EXPECT_EQ(images.values[12], -1);
        EXPECT_EQ(b.node(port, 14001).value.enumeration.entryCount, 33);
    }
}

// The members' own nodes.
TEST_P(LineInfoTree, MembersDifferWhereTheirParametersDo) {
    const LineInfoBoard& b = board();
    const auto entries = [&](std::int32_t id) { return b.node(0, id).value.enumeration.entryCount; };
    switch (applet()) {
    case DualLineApplet::kLuma:
        EXPECT_EQ(entries(11011), 9);
        EXPECT_EQ(entries(300111), 12);
        EXPECT_EQ(b.maximum(0, 200220), 49140u);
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
        EXPECT_EQ(b.node(0, 300009).value.integerArray.elementCount, 256);
        EXPECT_EQ(b.node(0, 300011).value.integerArray.maximum, 255);
        EXPECT_EQ(entries(700), 1);
        EXPECT_EQ(b.doubleMaximum(0, 300002), 256.0);
        EXPECT_EQ(b.doubleMaximum(0, 13030), 4.0 - 1.0 / 1024);
        EXPECT_EQ(b.maximum(0, 900007), 32768u);
        break;
    case DualLineApplet::kMosaic:
        EXPECT_EQ(entries(11011), 8);
        EXPECT_EQ(b.maximum(0, 100), 16384u);
        EXPECT_EQ(b.minimum(0, 100), 16u);
        EXPECT_EQ(b.node(0, 200).value.int32Range.step, 2);
        EXPECT_EQ(b.maximum(0, 300), 16368u);
        EXPECT_EQ(entries(13020), 4);
        EXPECT_EQ(b.minimum(0, 30101), 4u);
        EXPECT_EQ(b.minimum(0, 30100), 4u);
        EXPECT_EQ(b.maximum(0, 900008), 65535u);
        EXPECT_EQ(b.minimum(0, 900008), 4u);
        break;
    }
    EXPECT_EQ(orvo::models::findParameterInfoNode(b.root(0), 300001) != nullptr, applet() == DualLineApplet::kLuma);
    EXPECT_EQ(orvo::models::findParameterInfoNode(b.root(0), 13000) != nullptr, applet() != DualLineApplet::kLuma);
    EXPECT_EQ(orvo::models::findParameterInfoNode(b.root(0), 300111) != nullptr, applet() != DualLineApplet::kMosaic);
}

INSTANTIATE_TEST_SUITE_P(Applets, LineInfoTree, kAllLineApplets, lineAppletTestName);

// ---- The direct-access branches (the engine's; here on the built libraries) -----------------------

class LineInfoBranches : public ::testing::TestWithParam<DualLineApplet> {};

TEST_P(LineInfoBranches, RegisterAndDesignBranchesGoAtTheHeadOfTheChain) {
    if (!libraryBuilt(GetParam())) GTEST_SKIP();
    orvo::sim::board::resetSimulation();
    ::setenv("ORVO_ENABLE_DRA", "1", 1);
    LineInfoBoard b(GetParam(), kSkipDefaults);
    ::unsetenv("ORVO_ENABLE_DRA");
    ASSERT_NE(b.record(), nullptr) << b.openError();
    for (std::int32_t port : {0, 1}) {
        const auto names = walk(b, port);
        ASSERT_GE(names.size(), 2u);
        EXPECT_EQ(names[0], "Direct Register Access");
        EXPECT_EQ(names[1], "Legacy Parameter");
        const ParameterInfoNode* registers = b.root(port);
        // The design's three registers: two of 32 bits, one of 64.
        ASSERT_EQ(registers->value.category.childCount, 3);
        const ParameterInfoNode* counter = children(registers)[2];
        EXPECT_EQ(counter->kind, orvo::info::kKindUnsignedInteger64);
        EXPECT_EQ(counter->value.uint64Range.maximum, std::numeric_limits<std::uint64_t>::max());
    }
}

INSTANTIATE_TEST_SUITE_P(Applets, LineInfoBranches, kAllLineApplets, lineAppletTestName);

}  // namespace
}  // namespace dual_line_info
