// The parameter-info trees of the six single-area members as their libraries hand them out: one
// process, the categories and nodes each member has, the limits and entries in which the members
// differ, the simulator's clock limit from the design metadata, and the register branch.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "framework/info/ParameterInfoNode.h"
#include "tests/models/support/Board.h"
#include "tests/models/support/InfoTree.h"

namespace single_area_info_tree_test {

using orvo::info::ParameterInfoNode;
using orvo::models::single_area::SingleAreaApplet;
using orvo::models::single_area::appletName;
using SoloBoard = members::BasicValuesBoard<SingleAreaApplet>;
using members::leafOf;
using members::topLevel;
using members::topLevelNames;

using A = SingleAreaApplet;

// One row per member: the member, whether its tree carries White Balance and Bayer Filter, and how
// many leaves process 0 must have. For example, kMidTri (true, false) adds only White Balance and
// expects 152 leaves, against 153 for kMidMosaic.
struct Shape {
    A applet;
    bool whiteBalance;
    bool bayerFilter;
    std::size_t leaves;
};

class SoloTreeShape : public ::testing::TestWithParam<Shape> {};

// Each member gets a freshly reset board, and its tree is checked top-down. There is a single
// process rooted at Miscellaneous, the fixed category sequence with the optional ones spliced in,
// and every leaf in process 0 and visible. Then come the exact children of Trigger and the
// member-specific order of the white-balance gains.
TEST_P(SoloTreeShape, OneProcessItsCategoriesAndNodes) {
    const Shape& s = GetParam();
    // This is an ASSERT, not a skip, so a member whose library is not built fails here.
    ASSERT_TRUE(members::libraryBuilt(s.applet));
    // The simulation is reset before the board is constructed, so state an earlier test left in
    // the simulated board cannot change what this tree reports.
    orvo::sim::board::resetSimulation();
    SoloBoard b(s.applet);
    ASSERT_NE(b.record(), nullptr);
    ASSERT_NE(b.root(0), nullptr);
    EXPECT_STREQ(b.root(0)->displayName, "Miscellaneous");
    EXPECT_EQ(b.root(1), nullptr) << "the trigger block is no process of the tree";

    // The six leading categories come first, then White Balance and Bayer Filter as the flags say,
    // then the five trailing ones. That is eleven names when both flags are false and thirteen
    // when both are true.
    std::vector<std::string> expected{"Camera Link", "Tap Geometry", "ROI", "Trigger", "Overflow", "Image Selector"};
    if (s.whiteBalance) expected.push_back("White Balance");
    if (s.bayerFilter) expected.push_back("Bayer Filter");
    for (const char* name : {"Lookup Table", "Processing", "Output Format", "Camera Simulator", "Miscellaneous"}) {
        expected.push_back(name);
    }
    EXPECT_EQ(topLevelNames(b.root(0)), expected);

    // Every leaf must belong to process 0 and have a nonzero visibility. The fgName streamed on
    // failure identifies the offending node.
    const auto leaves = b.leaves(0);
    EXPECT_EQ(leaves.size(), s.leaves);
    for (const ParameterInfoNode* n : leaves) {
        EXPECT_EQ(n->process, 0) << n->fgName;
        EXPECT_NE(n->visibility, 0) << n->fgName;
    }
    const ParameterInfoNode* trigger = topLevel(b.root(0), "Trigger");
    ASSERT_NE(trigger, nullptr);
    // The Trigger children are compared as an ordered list: ten sub-categories first, then three
    // direct parameters named by their FG names.
    EXPECT_EQ(members::childFgNames(trigger),
              (std::vector<std::string>{"Trigger Input", "Sequencer", "Queue", "Pulse Form Generator 0",
                                        "Pulse Form Generator 1", "Pulse Form Generator 2", "Pulse Form Generator 3",
                                        "CC Signal Mapping", "Digital Output", "Output Event", "FG_AREATRIGGERMODE",
                                        "FG_TRIGGERSTATE", "FG_TRIGGER_FRAMESPERSECOND"}));
    // The gain order depends on the Bayer filter. With it, green leads (green, red, blue); without
    // it, green trails (red, blue, green). The tables test finds the same order for kMidTri in its
    // saved keys and FG indices.
    if (s.whiteBalance) {
        const bool bayer = s.bayerFilter;
        EXPECT_EQ(members::childFgNames(topLevel(b.root(0), "White Balance")),
                  bayer ? (std::vector<std::string>{"FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE"})
                        : (std::vector<std::string>{"FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE", "FG_SCALINGFACTOR_GREEN"}));
    }
}

// Test names come from appletName, so a failure names the member. The expected leaf counts are 153
// with both optional categories, 152 with White Balance only, and 147 with neither.
INSTANTIATE_TEST_SUITE_P(Members, SoloTreeShape,
                         ::testing::Values(Shape{A::kMidMosaic, true, true, 153}, Shape{A::kMidTri, true, false, 152},
                                           Shape{A::kMidLuma, false, false, 147}, Shape{A::kMaxTri, true, false, 152},
                                           Shape{A::kMaxMosaic, true, true, 153}, Shape{A::kMaxLuma, false, false, 147}),
                         [](const auto& info) { return std::string(appletName(info.param.applet)); });

// The nodes in which the members differ, as the tree is built.
TEST(SoloTreeNodes, LimitsAndEntriesOfEachMember) {
    // The meaning of minimum and maximum is decided by the kind of the node found at run time,
    // through the switch below. Only the fields that kind uses are compared.
    struct Case {
        A applet;
        std::int32_t id;
        std::int64_t minimum;    // integer nodes; entries of an enumeration; elements of an array
        std::int64_t maximum;
        std::int32_t step;       // integer nodes only (-1: not checked)
    };
    constexpr std::int32_t kCamType = 11011, kTapGeometry = 300111, kVantage = 300112, kSensorWidth = 200220,
                           kSensorHeight = 200221, kWidth = 100, kHeight = 200, kXOffset = 300, kYOffset = 400,
                           kFormat = 700, kActive = 30101, kXPos = 900007, kYPos = 900008, kLutRed = 300009,
                           kLutGray = 300001;
    // {kMidMosaic, kWidth, 8, 16384, 4} requires an integer node from 8 to 16384 in steps of 4.
    // {kMidMosaic, kLutRed, 4096, 4095, -1} requires an array of 4096 elements, each at most 4095.
    // For an enumeration only minimum is read, as the entry count.
    const Case cases[] = {
        {A::kMidMosaic, kCamType, 5, 5, -1},        {A::kMidTri, kCamType, 3, 3, -1},
        {A::kMaxTri, kCamType, 3, 3, -1},           {A::kMaxLuma, kCamType, 3, 3, -1},
        {A::kMidMosaic, kTapGeometry, 20, 20, -1},  {A::kMaxTri, kTapGeometry, 11, 11, -1},
        {A::kMaxMosaic, kTapGeometry, 7, 7, -1},    {A::kMidLuma, kVantage, 4, 4, -1},
        {A::kMaxLuma, kVantage, 2, 2, -1},          {A::kMidLuma, kFormat, 4, 4, -1},
        {A::kMaxTri, kFormat, 3, 3, -1},            {A::kMaxLuma, kFormat, 3, 3, -1},
        {A::kMidMosaic, kSensorWidth, 8, 16384, 1}, {A::kMaxMosaic, kSensorWidth, 16, 16384, 1},
        {A::kMidMosaic, kSensorHeight, 4, 65535, 1}, {A::kMidTri, kSensorHeight, 1, 65535, 1},
        {A::kMidMosaic, kWidth, 8, 16384, 4},       {A::kMaxMosaic, kWidth, 16, 16384, 8},
        {A::kMaxLuma, kWidth, 8, 16384, 8},         {A::kMaxTri, kWidth, 8, 16384, 4},
        {A::kMidMosaic, kHeight, 4, 65535, 1},      {A::kMaxLuma, kHeight, 1, 65535, 1},
        {A::kMaxMosaic, kHeight, 4, 65535, 1},      {A::kMidMosaic, kXOffset, 0, 16376, 4},
        {A::kMaxMosaic, kXOffset, 0, 16368, 8},     {A::kMaxLuma, kXOffset, 0, 16376, 8},
        {A::kMidMosaic, kYOffset, 0, 65531, 1},     {A::kMidTri, kYOffset, 0, 65534, 1},
        {A::kMaxMosaic, kYOffset, 0, 65531, 1},     {A::kMaxTri, kYOffset, 0, 65534, 1},
        {A::kMidMosaic, kActive, 4, 2000, -1},      {A::kMaxLuma, kActive, 1, 2000, -1},
        {A::kMaxMosaic, kXPos, 16, 16384, -1},      {A::kMidTri, kYPos, 1, 65535, -1},
        {A::kMidMosaic, kLutRed, 4096, 4095, -1},   {A::kMaxTri, kLutRed, 1024, 1023, -1},
        {A::kMidLuma, kLutGray, 4096, 4095, -1},    {A::kMaxLuma, kLutGray, 1024, 1023, -1},
    };
    for (const Case& c : cases) {
        // Cases of a member for which expectLibraryBuilt returns false are skipped, so the other
        // members' cases still run.
        if (!members::expectLibraryBuilt(c.applet)) continue;
        SCOPED_TRACE(std::string(appletName(c.applet)) + " id " + std::to_string(c.id));
        // Each case gets a fresh simulation and board, so one case's tree cannot leak into the
        // next.
        orvo::sim::board::resetSimulation();
        SoloBoard b(c.applet);
        ASSERT_NE(b.record(), nullptr);
        // leafOf searches the whole tree under root 0 by id. A case whose id the member lacks
        // stops at the ASSERT_NE below.
        const ParameterInfoNode* n = leafOf(b.root(0), c.id);
        ASSERT_NE(n, nullptr);
        switch (n->kind) {
        case orvo::info::kKindEnumeration:
            EXPECT_EQ(n->value.enumeration.entryCount, c.minimum);
            break;
        case orvo::info::kKindIntegerArray:
            EXPECT_EQ(n->value.integerArray.elementCount, c.minimum);
            EXPECT_EQ(n->value.integerArray.maximum, c.maximum);
            break;
        // Anything that is neither an enumeration nor an integer array must be a plain integer.
        // Otherwise the ASSERT ends the test and the remaining cases are not run.
        default:
            ASSERT_EQ(n->kind, orvo::info::kKindInteger);
            EXPECT_EQ(n->value.int32Range.minimum, c.minimum);
            EXPECT_EQ(n->value.int32Range.maximum, c.maximum);
            // A step of -1 marks cases whose step is not compared, such as the camera-type and
            // active-count rows.
            if (c.step >= 0) {
                EXPECT_EQ(n->value.int32Range.step, c.step);
            }
            break;
        }
    }
    // Nodes a member does not have.
    for (const auto& [applet, id] : {std::pair{A::kMaxTri, kSensorHeight}, std::pair{A::kMidTri, 13020},
                                     std::pair{A::kMidLuma, kLutRed}, std::pair{A::kMidMosaic, 11016}}) {
        // Each absence check builds its own board. leafOf must return nullptr for an id that
        // member's tree lacks, for example kMidLuma has no red LUT node.
        orvo::sim::board::resetSimulation();
        SoloBoard b(applet);
        EXPECT_EQ(leafOf(b.root(0), id), nullptr) << appletName(applet) << " " << id;
    }
}

// The simulator runs at most at 125 MHz per pixel of its granularity: the node shows the largest
// double below that clock, and the setter refuses a frequency above it.
TEST(SoloTreeNodes, SimulatorClockLimitOfEachMember) {
    // Each member is paired with its simulator clock limit in MHz: 250 for kMidTri, 500 for three
    // members, and 1000 for the max mosaic and luma members.
    constexpr std::int32_t kPixelFrequency = 30106;
    const std::pair<A, double> clocks[] = {{A::kMidMosaic, 500}, {A::kMidTri, 250},    {A::kMidLuma, 500},
                                           {A::kMaxTri, 500},    {A::kMaxMosaic, 1000}, {A::kMaxLuma, 1000}};
    for (const auto& [applet, mhz] : clocks) {
        if (!members::expectLibraryBuilt(applet)) continue;
        SCOPED_TRACE(appletName(applet));
        orvo::sim::board::resetSimulation();
        SoloBoard b(applet);
        ASSERT_NE(b.record(), nullptr);
        const ParameterInfoNode* n = leafOf(b.root(0), kPixelFrequency);
        ASSERT_NE(n, nullptr);
        // The advertised maximum is std::nextafter(mhz, 0.0), the nearest double below the limit.
        // For kMidMosaic the limit 500 itself therefore lies outside the range.
        EXPECT_EQ(n->value.doubleRange.maximum, std::nextafter(mhz, 0.0));
        // Half a MHz above the limit (500.5 for kMidMosaic) must be refused with -6000. A quarter
        // of the limit (125) must be accepted with 0.
        EXPECT_EQ(b.setDouble(kPixelFrequency, mhz + 0.5, 0), -6000);
        EXPECT_EQ(b.setDouble(kPixelFrequency, mhz / 4, 0), 0);
    }
}

// With direct register access on, one node per design register: an integer up to 32 bits, an
// unsigned 64-bit integer beyond, whose maximum saturates at 64 bits.
TEST(SoloTreeNodes, RegisterBranchWidths) {
    ASSERT_TRUE(members::libraryBuilt(A::kMidMosaic));
    // The variable's previous value is saved here and restored right after the board is built.
    // Direct register access is thus on only for this one construction, and later tests see the
    // caller's environment.
    std::optional<std::string> old;
    if (const char* v = std::getenv("ORVO_ENABLE_DRA")) old = v;
    ::setenv("ORVO_ENABLE_DRA", "On", 1);
    orvo::sim::board::resetSimulation();
    // Three registers are added to the described design before the board opens. They are 32, 33
    // and 64 bits wide, covering the int32 case and both sides of the switch to unsigned 64-bit
    // nodes.
    auto design = members::describedDesign(A::kMidMosaic);
    design->addRegister({"Word", 501, 32, 1, 0});
    design->addRegister({"Wider", 502, 33, 0, 0});
    design->addRegister({"Whole", 503, 64, 0, 0});
    // The tree checks below run after the environment is restored. They therefore rely on the
    // register branch being fixed when the board is constructed.
    SoloBoard b(A::kMidMosaic, members::kSkipDefaults, design);
    if (old) {
        ::setenv("ORVO_ENABLE_DRA", old->c_str(), 1);
    } else {
        ::unsetenv("ORVO_ENABLE_DRA");
    }
    ASSERT_NE(b.record(), nullptr);
    // With direct register access on, root 0 is the register branch rather than Miscellaneous.
    ASSERT_STREQ(b.root(0)->displayName, "Direct Register Access");
    // A register's node id is 1000000 plus its register number, so 501 becomes 1000501.
    const ParameterInfoNode* word = leafOf(b.root(0), 1000501);
    const ParameterInfoNode* wider = leafOf(b.root(0), 1000502);
    const ParameterInfoNode* whole = leafOf(b.root(0), 1000503);
    ASSERT_NE(word, nullptr);
    ASSERT_NE(wider, nullptr);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(word->kind, orvo::info::kKindInteger);
    // A full 32-bit maximum does not fit a signed int32, so it is compared after a cast to uint32
    // against 0xFFFFFFFF.
    EXPECT_EQ(static_cast<std::uint32_t>(word->value.int32Range.maximum), 0xFFFFFFFFu);
    EXPECT_EQ(word->access, 7);
    EXPECT_STREQ(word->displayName, "Word (32)");
    EXPECT_EQ(wider->kind, orvo::info::kKindUnsignedInteger64);
    // For 33 bits the maximum is (1 << 33) - 1 = 8589934591.
    EXPECT_EQ(wider->value.uint64Range.maximum, (std::uint64_t{1} << 33) - 1);
    EXPECT_EQ(wider->access, 1);
    // At 64 bits a shift by the width would overflow, so the maximum is all ones.
    EXPECT_EQ(whole->value.uint64Range.maximum, ~std::uint64_t{0});
    EXPECT_STREQ(whole->fgName, "DRA_Whole");
    // Their names follow the FG table in the index.
    EXPECT_EQ(Fg_getNrOfParameter(b.record()), 160 + static_cast<std::int32_t>(design->registerCount()));
    const char* first = Fg_getParameterName(b.record(), 160);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::string(first).rfind("DRA_", 0), 0u);
}

}  // namespace single_area_info_tree_test
