// The parameter-info tree engine (engine/InfoTreeEngine.h), built into a tree of the test's own
// from the dual-area members' tables: the order of categories and parameters, both ports alike but
// for what differs between them, the node index, the node fields from the rows, the micro sign,
// the entries of the enumerations, the direct register and DZTA_ branches, and the search by FG id.

#include <gtest/gtest.h>
#include "sim/design/DesignImage.h"
#include "tests/models/support/InfoTree.h"
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/info/ParameterInfoTree.h"
#include "tests/support/GroupTables.h"

namespace orvo::models::dual_area {
namespace info_tree_engine_test {

using info::ParameterInfoNode;
using info::ParameterInfoTree;
using members::allNodes;
using members::chainNames;
using members::childNamed;
using members::childNames;
using members::children;
using members::countKinds;
using members::KindCounts;

// The dual-area tree is built for the mosaic member with two ports, and the "Trigger" category is
// looked up by walking the top-level chain through each node's next link. The expected child list
// puts the sub-categories (inputs, generators, outputs) ahead of the category's own parameters.
TEST(InfoTree, SubCategoriesComeBeforeTheParametersOfTheirCategory) {
    ParameterInfoTree tree(2);
    buildDualAreaInfoTree(tree, DualAreaApplet::kMosaic);
    const ParameterInfoNode* root = tree.getRoot(0);
    const ParameterInfoNode* trigger = nullptr;
    // Every top-level category is visited, so if two shared the name "Trigger" the last one
    // reached would win; the assert below only checks that one was found.
    for (const ParameterInfoNode* n = root; n != nullptr; n = n->next) {
        if (std::string(n->displayName) == "Trigger") trigger = n;
    }
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(childNames(trigger),
              (std::vector<std::string>{"Trigger Input", "Sequencer", "Queue", "Pulse Form Generator 0",
                                        "Pulse Form Generator 1", "Pulse Form Generator 2", "Pulse Form Generator 3",
                                        "CC Signal Mapping", "Digital Output", "Output Event", "Area Trigger Mode",
                                        "Trigger State", "Frames/Sec"}));
    const ParameterInfoNode* output = childNamed(trigger, "Digital Output");
    ASSERT_NE(output, nullptr);
    // "Statistics" coming first under "Digital Output" shows that a sub-category is placed before
    // the ten other children, eleven in all.
    EXPECT_EQ(childNames(output).front(), "Statistics");
    EXPECT_EQ(childNames(output).size(), 11u);
    const ParameterInfoNode* input = childNamed(trigger, "Trigger Input");
    // The same rule holds one level down: "External" and "Software Trigger" come before
    // "Statistics", in the order the table lists them.
    EXPECT_EQ(childNames(input), (std::vector<std::string>{"External", "Software Trigger", "Statistics"}));
    // Sub-categories carry their parent's name and depth.
    EXPECT_STREQ(input->parentName, "Trigger");
    EXPECT_EQ(input->depth, 1);
    // The depth counts from the top-level category at 0, so "Trigger Input" is 1 and its
    // "External" is 2.
    EXPECT_EQ(childNamed(input, "External")->depth, 2);

    // The root of port 0 is "Miscellaneous", so the chain read from the root starts with it, and
    // "Trigger" is reached later through next.
    EXPECT_EQ(root->displayName, std::string("Miscellaneous"));
    const auto misc = childNames(root);
    // Twenty-four children, with the "Debug" sub-category first and its five children in table
    // order.
    EXPECT_EQ(misc.size(), 24u);
    EXPECT_EQ(misc.front(), "Debug");
    EXPECT_EQ(childNames(childNamed(root, "Debug")),
              (std::vector<std::string>{"Input", "Output", "Debug Source", "Debug Source Name", "Debug Save Config"}));
}

// Nodes are paired by position in the depth-first list of each port, so the two trees must also
// have the same shape, not just the same contents.
TEST(InfoTree, BothPortsAreEqualButForTheProcessAndTheAreaTriggerModes) {
    ParameterInfoTree tree(2);
    buildDualAreaInfoTree(tree, DualAreaApplet::kMosaic);
    const auto port0 = allNodes(tree.getRoot(0));
    const auto port1 = allNodes(tree.getRoot(1));
    ASSERT_EQ(port0.size(), port1.size());
    for (std::size_t i = 0; i < port0.size(); ++i) {
        const ParameterInfoNode& a = *port0[i];
        const ParameterInfoNode& b = *port1[i];
        SCOPED_TRACE(a.displayName);
        // Port 0 nodes carry process 0 and port 1 nodes process 1, including categories.
        EXPECT_EQ(a.process, 0);
        EXPECT_EQ(b.process, 1);
        EXPECT_STREQ(a.displayName, b.displayName);
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.fgId, b.fgId);
        EXPECT_EQ(a.access, b.access);
        EXPECT_EQ(a.level, b.level);
        // FG id 300200 is left out of the entry-count check because its port 0 and port 1 lists
        // differ (three entries against four, checked below). Numeric kinds compare the whole
        // value union byte for byte. Categories, strings and enumerations are kept out of that
        // byte comparison, and enumerations compare only their entry count.
        if (a.kind == info::kKindEnumeration && a.fgId != 300200) {
            EXPECT_EQ(a.value.enumeration.entryCount, b.value.enumeration.entryCount);
        } else if (a.kind != info::kKindCategory && a.kind != info::kKindEnumeration && a.kind != info::kKindString) {
            EXPECT_EQ(std::memcmp(&a.value, &b.value, sizeof a.value), 0);
        }
    }
    const ParameterInfoNode* mode0 = tree.findNode(0, 300200);
    const ParameterInfoNode* mode1 = tree.findNode(1, 300200);
    ASSERT_NE(mode0, nullptr);
    ASSERT_NE(mode1, nullptr);
    // Port 1 has one more entry than port 0; its fourth entry (index 3) carries the value 3 and
    // the constant name "ATM_SYNCHRONIZED".
    EXPECT_EQ(mode0->value.enumeration.entryCount, 3);
    ASSERT_EQ(mode1->value.enumeration.entryCount, 4);
    EXPECT_STREQ(mode1->value.enumeration.names[3], "Synchronized");
    EXPECT_EQ(mode1->value.enumeration.values[3], 3);
    EXPECT_STREQ(mode1->value.enumeration.constantNames[3], "ATM_SYNCHRONIZED");
}

// findNode looks up a node by port and FG id; the same id gives a different node on each port.
TEST(InfoTree, NodeIndexHoldsEveryParameterOfEachPortAndNoCategory) {
    ParameterInfoTree tree(2);
    buildDualAreaInfoTree(tree, DualAreaApplet::kMosaic);
    ParameterInfoNode* width0 = tree.findNode(0, 100);
    ParameterInfoNode* width1 = tree.findNode(1, 100);
    ASSERT_NE(width0, nullptr);
    ASSERT_NE(width1, nullptr);
    EXPECT_NE(width0, width1);
    EXPECT_STREQ(width0->displayName, "Width");
    EXPECT_STREQ(width0->fgName, "FG_WIDTH");
    EXPECT_EQ(width1->process, 1);
    // Every non-category node reached in a port's tree must be the exact node the index returns
    // for that port and id. A second node with the same id on one port would make this fail for
    // one of them.
    for (std::int32_t port : {0, 1}) {
        for (const ParameterInfoNode* n : allNodes(tree.getRoot(port))) {
            if (n->kind == info::kKindCategory) continue;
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
    double minimum;
    double maximum;
    double step;
    const char* unit;
    std::int32_t access;
    std::int32_t level;
};

// Reads the lower limit from whichever union member the node's kind uses. The default case covers
// the int32 kinds: it converts through uint32, so a stored -1 would read back as 4294967295.0. The
// unsigned maximums in the table depend on this.
double minimumOf(const ParameterInfoNode& n) {
    switch (n.kind) {
    case info::kKindDouble: return n.value.doubleRange.minimum;
    case info::kKindUnsignedInteger64: return static_cast<double>(n.value.uint64Range.minimum);
    case info::kKindIntegerArray: return n.value.integerArray.minimum;
    default: return static_cast<std::uint32_t>(n.value.int32Range.minimum);
    }
}
// Same dispatch as minimumOf for the upper limit; the uint32 conversion in the default case turns
// an all-ones int32 into 4294967295.0.
double maximumOf(const ParameterInfoNode& n) {
    switch (n.kind) {
    case info::kKindDouble: return n.value.doubleRange.maximum;
    case info::kKindUnsignedInteger64: return static_cast<double>(n.value.uint64Range.maximum);
    case info::kKindIntegerArray: return n.value.integerArray.maximum;
    default: return static_cast<std::uint32_t>(n.value.int32Range.maximum);
    }
}
// Same dispatch for the step, except that integer arrays have no step: their element count is
// returned, which is why the LUT rows list 4096 or 256 in the step column.
double stepOf(const ParameterInfoNode& n) {
    switch (n.kind) {
    case info::kKindDouble: return n.value.doubleRange.step;
    case info::kKindUnsignedInteger64: return static_cast<double>(n.value.uint64Range.step);
    case info::kKindIntegerArray: return n.value.integerArray.elementCount;   // the element count here
    default: return static_cast<std::uint32_t>(n.value.int32Range.step);
    }
}

// Short names for the three dual-area members, used in the row table.
constexpr DualAreaApplet kM = DualAreaApplet::kMosaic;
constexpr DualAreaApplet kL = DualAreaApplet::kLuma;
constexpr DualAreaApplet kT = DualAreaApplet::kTri;
// The same value as std::numeric_limits<double>::epsilon(); the rows with a computed double step
// expect exactly this.
const double kEps = 2.220446049250313e-16;

// Each row is looked up on port 1 and compared exactly, field by field, in the order of NodeCase.
// Rows for the same FG id on different members pin down the limits where members differ: for
// example, the Width step is 4 for mosaic and 1 for tri. The Frames/Sec minimum is written as the
// same expression the exact comparison needs: 4294967296 * 8e-9 = 34.359738368, so the minimum is
// about 0.0291 Hz.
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

// A fresh two-port tree is built for every row, so each row sees only its own member's table.
TEST(InfoTree, NodeFieldsFollowTheRowTable) {
    for (const NodeCase& c : kNodeCases) {
        ParameterInfoTree tree(2);
        buildDualAreaInfoTree(tree, c.applet);
        SCOPED_TRACE(std::string(appletName(c.applet)) + " " + c.displayName);
        const ParameterInfoNode* n = tree.findNode(1, c.fgId);
        ASSERT_NE(n, nullptr);
        EXPECT_STREQ(n->displayName, c.displayName);
        EXPECT_STREQ(n->fgName, c.fgName);
        EXPECT_EQ(n->kind, c.kind);
        // The limits are compared with plain equality, so a row must give the double that
        // minimumOf, maximumOf and stepOf return, not an approximation.
        EXPECT_EQ(minimumOf(*n), c.minimum);
        EXPECT_EQ(maximumOf(*n), c.maximum);
        EXPECT_EQ(stepOf(*n), c.step);
        // A null unit fails here rather than crashing in the string comparison; rows with no unit
        // expect an empty string, not null.
        ASSERT_NE(n->unit, nullptr);
        EXPECT_STREQ(n->unit, c.unit);
        EXPECT_EQ(n->access, c.access);
        EXPECT_EQ(n->level, c.level);
        // Every node in the table is expected to be visible; visibility is not a column of
        // NodeCase.
        EXPECT_EQ(n->visibility, 1);
    }
}

// The unit must be exactly two bytes: 0xB5 (the Latin-1 micro sign in one byte, not a multi-byte
// UTF-8 form) followed by 's'.
TEST(InfoTree, MicroSecondsAreTheSingleByteMicroSignAndAnS) {
    ParameterInfoTree tree(2);
    buildDualAreaInfoTree(tree, DualAreaApplet::kMosaic);
    const ParameterInfoNode* delay = tree.findNode(0, 300218);
    ASSERT_NE(delay, nullptr);
    ASSERT_EQ(std::strlen(delay->unit), 2u);
    EXPECT_EQ(static_cast<unsigned char>(delay->unit[0]), 0xB5);
    EXPECT_EQ(delay->unit[1], 's');
}

// Entry names, constant names and values are checked at fixed indexes, so the order of the value
// tables is part of what is tested.
TEST(InfoTree, EnumerationEntriesComeFromTheValueTablesInOrder) {
    ParameterInfoTree tree(2);
    buildDualAreaInfoTree(tree, DualAreaApplet::kMosaic);
    const ParameterInfoNode* geometry = tree.findNode(0, 300111);
    ASSERT_NE(geometry, nullptr);
    ASSERT_EQ(geometry->value.enumeration.entryCount, 20);
    EXPECT_STREQ(geometry->value.enumeration.names[19], "4X-1Y");
    EXPECT_STREQ(geometry->value.enumeration.constantNames[19], "FG_GEOMETRY_4X_1Y");
    const ParameterInfoNode* cc = tree.findNode(0, 300253);
    ASSERT_NE(cc, nullptr);
    ASSERT_EQ(cc->value.enumeration.entryCount, 50);
    EXPECT_STREQ(cc->value.enumeration.names[26], "Bypass GPI 4 (not available on Ferrolink)");
    EXPECT_STREQ(cc->value.enumeration.constantNames[49], "NOT_PULSEGEN3");
    // The value of an entry need not match its index: the last of fifty entries has the value 9,
    // and index 2 of the port 1 list below has the value 6.
    EXPECT_EQ(cc->value.enumeration.values[49], 9);
    const ParameterInfoNode* pocl = tree.findNode(1, 200380);
    ASSERT_NE(pocl, nullptr);
    ASSERT_EQ(pocl->value.enumeration.entryCount, 9);
    EXPECT_STREQ(pocl->value.enumeration.names[2], "PoCL wait for Connection");
    EXPECT_EQ(pocl->value.enumeration.values[2], 6);
    const ParameterInfoNode* source = tree.findNode(0, 8110);
    ASSERT_EQ(source->value.enumeration.entryCount, 12);
    EXPECT_EQ(source->value.enumeration.values[8], 16);
}

// ---- Direct register access -------------------------------------------------------------------

struct FakeRegister {
    std::string name;
    std::int32_t id;
    std::int32_t width;
    std::int32_t flags;
};

// Builds the register queries over a test vector. Each lambda captures the vector by reference, so
// the queries are valid only while that vector lives; every test keeps it in scope until the tree
// is built. nameAt is 1-based: with four registers, number 1 gives regs[0], and 0 or 5 give
// nullptr.
DesignRegisterQueries queriesOf(const std::vector<FakeRegister>& regs) {
    DesignRegisterQueries q;
    q.count = [&regs] { return static_cast<std::int32_t>(regs.size()); };
    q.nameAt = [&regs](std::int32_t number) {
        return number >= 1 && number <= static_cast<std::int32_t>(regs.size()) ? regs[number - 1].name.c_str() : nullptr;
    };
    // Unknown names and ids give -1 from idOf, widthOf and flagsOf.
    q.idOf = [&regs](const char* name) {
        for (const auto& r : regs) if (r.name == name) return r.id;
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

// Four registers cover the width cases: 12 bits, exactly 32, 40, and 64. The flags decide access:
// flags 0 gives access 1 and flags 1 gives access 7, as the checks below expect.
TEST(InfoTreeDirectRegisters, OneNodePerRegisterWithItsWidthAndAccess) {
    const std::vector<FakeRegister> regs = {
        {"Foo", 7, 12, 0}, {"Full", 8, 32, 1}, {"Wide", 9, 40, 1}, {"Huge", 10, 64, 0}};
    ParameterInfoTree tree(2);
    InfoTreeInputs in;
    in.directRegisterAccess = true;
    in.registers = queriesOf(regs);
    // Only the directRegisterAccess switch and the register queries are set, so the tree gets the
    // "Direct Register Access" category ahead of "Miscellaneous".
    buildDualAreaInfoTree(tree, in);
    for (std::int32_t port : {0, 1}) {
        const ParameterInfoNode* root = tree.getRoot(port);
        ASSERT_NE(root, nullptr);
        EXPECT_STREQ(root->displayName, "Direct Register Access");
        EXPECT_STREQ(root->next->displayName, "Miscellaneous");
        ASSERT_EQ(root->value.category.childCount, 4);

        // A register's FG id is its design id plus 1000000, so id 7 becomes 1000007. Its display
        // name appends the width in parentheses, and its FG name prefixes "DRA_".
        const ParameterInfoNode* foo = tree.findNode(port, 1000007);
        ASSERT_NE(foo, nullptr);
        EXPECT_STREQ(foo->displayName, "Foo (12)");
        EXPECT_STREQ(foo->fgName, "DRA_Foo");
        EXPECT_EQ(foo->kind, info::kKindInteger);
        EXPECT_EQ(foo->value.int32Range.minimum, 0);
        // The maximum is 2^width - 1: width 12 gives 4095.
        EXPECT_EQ(foo->value.int32Range.maximum, 4095);
        EXPECT_EQ(foo->value.int32Range.step, 1);
        EXPECT_EQ(foo->access, 1);
        EXPECT_EQ(foo->level, 1);
        EXPECT_EQ(foo->unit, nullptr);

        const ParameterInfoNode* full = tree.findNode(port, 1000008);
        EXPECT_EQ(full->kind, info::kKindInteger);
        // A 32-bit register stays an integer node; its maximum is stored in int32, so it is read
        // back as uint32 to give 4294967295.
        EXPECT_EQ(static_cast<std::uint32_t>(full->value.int32Range.maximum), 4294967295u);
        EXPECT_EQ(full->access, 7);
        const ParameterInfoNode* wide = tree.findNode(port, 1000009);
        // Widths above 32 use the unsigned 64-bit kind: width 40 gives (1 << 40) - 1, and width 64
        // gives all ones, without shifting by 64.
        EXPECT_EQ(wide->kind, info::kKindUnsignedInteger64);
        EXPECT_EQ(wide->value.uint64Range.maximum, (std::uint64_t{1} << 40) - 1);
        const ParameterInfoNode* huge = tree.findNode(port, 1000010);
        EXPECT_EQ(huge->kind, info::kKindUnsignedInteger64);
        EXPECT_EQ(huge->value.uint64Range.maximum, ~std::uint64_t{0});
    }
}

// With the switch on and no registers, the category is still built, with zero children.
TEST(InfoTreeDirectRegisters, NoRegistersGiveAnEmptyCategory) {
    const std::vector<FakeRegister> none;
    ParameterInfoTree tree(2);
    InfoTreeInputs in;
    in.directRegisterAccess = true;
    in.registers = queriesOf(none);
    buildDualAreaInfoTree(tree, in);
    EXPECT_STREQ(tree.getRoot(0)->displayName, "Direct Register Access");
    EXPECT_EQ(tree.getRoot(0)->value.category.childCount, 0);
}

// ---- Exposed design parameters ----------------------------------------------------------------

// The SDK's tree of a design: "Cam" / "Timing" with two leaves, "Other" with an enumeration and
// an array (a kind that is not copied).
struct SdkTree {
    // A one-port tree standing in for the SDK's; the ids 501 to 505 given to its leaves are what
    // the DZTA_ entries refer to.
    ParameterInfoTree tree{1};
    SdkTree() {
        ParameterInfoNode* cam = tree.addCategory(0, nullptr, "Cam");
        ParameterInfoNode* timing = tree.addCategory(0, cam, "Timing");
        tree.addInteger(timing, "Period", "Device1_Process0_Cam_Timing_Period", 1, 1000, 2, 7, 2, 1, "ticks", 501, 0);
        tree.addDouble(timing, "Rate", "Device1_Process0_Cam_Timing_Rate", 0.5, 9.5, 0.25, 1, 1, 0, "Hz", 502, 0);
        ParameterInfoNode* other = tree.addCategory(0, nullptr, "Other");
        // The enumeration gets two entries; the second has no constant name, which the copy must
        // keep as nullptr.
        ParameterInfoNode* e = tree.addEnumeration(other, "Mode", "Device1_Process0_Mode", 2, 7, 1, 1, nullptr, 503, 0);
        tree.setEnumEntry(e, 0, "Slow", 4, "MODE_SLOW");
        tree.setEnumEntry(e, 1, "Fast", 9, nullptr);
        tree.addIntegerArray(other, "Table", "Device1_Process0_Table", 8, 0, 9, 7, 1, 1, nullptr, 504, 0);
        tree.addSignedInteger(other, "Offset", "Device1_Process0_Offset", -5, 5, 1, 3, 1, 1, "", 505, 0);
    }
};

// Builds the DZTA_ name list, adding 2000000 to each SDK id: 501 becomes 2000501, the FG id the
// copy is found under.
std::vector<ParameterRegistry::NamedId> dzta(std::initializer_list<std::pair<const char*, std::int32_t>> list) {
    std::vector<ParameterRegistry::NamedId> out;
    for (const auto& [name, id] : list) out.push_back({name, id + 2000000});
    return out;
}

// Six DZTA_ names are given. Four are copied: Period, Rate, Mode and Offset. "Missing" (599) has
// no SDK node, and "Table" is an integer array, a kind that is not copied.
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
        // "Cam" and "Timing" are each created once and shared by both Timing leaves, rather than
        // built again for each copy.
        const ParameterInfoNode* cam = childNamed(root, "Cam");
        ASSERT_EQ(childNames(cam), std::vector<std::string>{"Timing"});
        const ParameterInfoNode* timing = childNamed(cam, "Timing");
        EXPECT_EQ(childNames(timing), (std::vector<std::string>{"Period", "Rate"}));

        // The copy keeps the SDK node's limits, step, level and unit, but takes the DZTA_ name as
        // its FG name and the offset id.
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
        // Visibility and access are copied as well: Rate keeps visibility 0 and access 1.
        EXPECT_EQ(rate->visibility, 0);
        EXPECT_EQ(rate->access, 1);
        EXPECT_EQ(rate->value.doubleRange.step, 0.25);
        const ParameterInfoNode* mode = tree.findNode(port, 2000503);
        ASSERT_NE(mode, nullptr);
        ASSERT_EQ(mode->value.enumeration.entryCount, 2);
        EXPECT_STREQ(mode->value.enumeration.names[1], "Fast");
        EXPECT_EQ(mode->value.enumeration.values[1], 9);
        EXPECT_EQ(mode->value.enumeration.constantNames[1], nullptr);
        EXPECT_STREQ(mode->value.enumeration.constantNames[0], "MODE_SLOW");
        const ParameterInfoNode* offset = tree.findNode(port, 2000505);
        ASSERT_NE(offset, nullptr);
        EXPECT_EQ(offset->kind, info::kKindSignedInteger);
        EXPECT_EQ(offset->value.int32Range.minimum, -5);
        // No leaf for an id the SDK does not have, none for a kind that is not copied.
        EXPECT_EQ(tree.findNode(port, 2000599), nullptr);
        EXPECT_EQ(tree.findNode(port, 2000504), nullptr);
    }
}

// Even when no leaf can be copied, the "Direct ZT Access" category is added, with zero children.
TEST(InfoTreeDesignParameters, TheCategoryStandsEvenWhenNothingCouldBeCopied) {
    SdkTree sdk;
    const auto exposed = dzta({{"DZTA_Device1_Process0_Missing", 599}});
    ParameterInfoTree tree(2);
    InfoTreeInputs in;
    in.dztaParameters = exposed;
    in.sdkTree = sdk.tree.getRoot(0);
    buildDualAreaInfoTree(tree, in);
    EXPECT_STREQ(tree.getRoot(0)->displayName, "Direct ZT Access");
    EXPECT_EQ(tree.getRoot(0)->value.category.childCount, 0);

    // With no SDK tree at all the category still heads port 1's chain, so a missing tree is not an
    // error.
    ParameterInfoTree withoutSdk(2);
    in.sdkTree = nullptr;
    buildDualAreaInfoTree(withoutSdk, in);
    EXPECT_STREQ(withoutSdk.getRoot(1)->displayName, "Direct ZT Access");
}

// With both optional branches on, the head of the chain is "Direct ZT Access", then "Direct
// Register Access", then the table's "Miscellaneous".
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
    const auto names = chainNames(tree.getRoot(1));
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "Direct ZT Access");
    EXPECT_EQ(names[1], "Direct Register Access");
    EXPECT_EQ(names[2], "Miscellaneous");
}

// ---- Search by FG id ----------------------------------------------------------------------------

TEST(FindParameterInfoNode, FindsLeavesOnlyAlongChildrenAndTheTopLevelChain) {
    ParameterInfoTree tree(1);
    // Adding a category with no parent puts it on the top-level chain. As the assert on the root
    // shows, the later one, "Second", becomes the root, with "First" behind it through next.
    ParameterInfoNode* first = tree.addCategory(0, nullptr, "First");
    tree.addInteger(first, "A", "A", 0, 1, 1, 7, 1, 1, "", 10, 0);
    ParameterInfoNode* second = tree.addCategory(0, nullptr, "Second");   // the root
    ParameterInfoNode* nested = tree.addCategory(0, second, "Nested");
    tree.addInteger(nested, "B", "B", 0, 1, 1, 7, 1, 1, "", 20, 0);
    const ParameterInfoNode* root = tree.getRoot(0);
    ASSERT_EQ(root, second);

    // "A" sits under "First", which the search reaches only by following the root's next link.
    const ParameterInfoNode* a = findParameterInfoNode(root, 10);   // through the next link
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(a->displayName, "A");
    const ParameterInfoNode* b = findParameterInfoNode(root, 20);   // below a sub-category
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b->displayName, "B");
    // An id no leaf has, and a null start node, both give nullptr.
    EXPECT_EQ(findParameterInfoNode(root, 30), nullptr);
    EXPECT_EQ(findParameterInfoNode(nullptr, 10), nullptr);

    // A category whose own id equals the one searched for is passed over.
    nested->fgId = 10;
    // After the nested category is given id 10, the search still returns leaf "A": categories are
    // not matched by id.
    EXPECT_EQ(findParameterInfoNode(root, 10), a);
}

}  // namespace info_tree_engine_test
}  // namespace orvo::models::dual_area

// ---- The optional branches of a started applet ------------------------------------------------

namespace info_tree_engine_test_branches {

using orvo::info::ParameterInfoNode;
using members::Board;
using members::childNamed;
using orvo::models::dual_area::DualAreaApplet;

// Sets an environment switch for the life of a test.
class ScopedEnv {
public:
    // Keeps the variable's earlier value, if any, so the destructor can put it back. A variable
    // that was unset before is unset again. Only the pointer to the name is kept, so the name must
    // outlive the object; the tests pass string literals.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(InfoBranches, DirectRegisterAccessDescribesEveryRegisterOfTheDesign) {
    // The switch is set before the board is opened, because the applet reads it when it is
    // constructed.
    ASSERT_TRUE(members::libraryBuilt(DualAreaApplet::kMosaic));
    const ScopedEnv dra("ORVO_ENABLE_DRA", "yes");
    orvo::sim::board::resetSimulation();
    auto design = members::describedDesign(DualAreaApplet::kMosaic);
    // One register is added to the described design: id 40 and width 12. The checks below expect
    // fgId 1000040, the name "Narrow (12)", a maximum of 4095 and access 7.
    design->addRegister({"Narrow", 40, 12, 1, 0});
    Board b(DualAreaApplet::kMosaic, members::kSkipDefaults, design);
    ASSERT_NE(b.record(), nullptr) << b.openError();
    for (std::int32_t port : {0, 1}) {
        const ParameterInfoNode* root = b.root(port);
        ASSERT_NE(root, nullptr);
        ASSERT_STREQ(root->displayName, "Direct Register Access");
        // The child count must equal the design's register count, so the added register is counted
        // along with the design's own.
        EXPECT_EQ(root->value.category.childCount, design->registerCount());

        const ParameterInfoNode* counter = childNamed(root, "Device1_Process2_Register_Counter (64)");
        ASSERT_NE(counter, nullptr);
        EXPECT_STREQ(counter->fgName, "DRA_Device1_Process2_Register_Counter");
        // The design's counter register has id 19, so its node id is 1000019; it is 64 bits wide
        // and gets the unsigned 64-bit kind with an all-ones maximum.
        EXPECT_EQ(counter->fgId, 19 + 1000000);
        EXPECT_EQ(counter->kind, orvo::info::kKindUnsignedInteger64);
        EXPECT_EQ(counter->value.uint64Range.maximum, ~std::uint64_t{0});
        EXPECT_EQ(counter->access, 1);

        const ParameterInfoNode& narrow = b.node(port, 40 + 1000000);
        EXPECT_STREQ(narrow.displayName, "Narrow (12)");
        EXPECT_EQ(narrow.value.int32Range.maximum, 4095);
        EXPECT_EQ(narrow.access, 7);
    }
    // The register nodes stay out of the GenApi description.
    std::size_t size = 0;
    // The XML is read in two calls: a null buffer returns the needed size, then the string of that
    // size is filled.
    ASSERT_EQ(Fg_getParameterInfoXML(b.record(), 0, nullptr, &size), 0);
    std::string xml(size, '\0');
    ASSERT_EQ(Fg_getParameterInfoXML(b.record(), 0, xml.data(), &size), 0);
    // No "DRA_" name anywhere in the XML means no register node reaches the GenApi description.
    EXPECT_EQ(xml.find("DRA_"), std::string::npos);
}

TEST(InfoBranches, ExposedDesignParametersAreCopiedFromTheSdkTree) {
    ASSERT_TRUE(members::libraryBuilt(DualAreaApplet::kMosaic));
    const ScopedEnv dzta("ORVO_ENABLE_DZTA", "on");
    orvo::sim::board::resetSimulation();
    auto design = members::describedDesign(DualAreaApplet::kMosaic);
    orvo::sim::InfoLeafSpec leaf;
    leaf.process = 0;
    // The slash-separated path becomes nested categories, "Camera" then "Timing", under the
    // "Direct ZT Access" branch.
    leaf.categoryPath = "Camera/Timing";
    leaf.kind = orvo::sim::kInfoInteger;
    leaf.parameter = "Device1_Process0_Buffer_0_DRAM_A_0_XLength";
    leaf.displayName = "Line Length";
    leaf.access = 7;
    leaf.minimum = 8;
    leaf.maximum = 16384;
    leaf.step = 4;
    leaf.unit = "pixel";
    leaf.hasUnit = true;
    design->addInfoLeaf(leaf);
    // The id the design gives this parameter; the copy's FG id must be this plus 2000000.
    const std::int32_t designId = design->parameterId("Device1_Process0_Buffer_0_DRAM_A_0_XLength");
    ASSERT_GT(designId, 0);

    Board b(DualAreaApplet::kMosaic, members::kSkipDefaults, design);
    ASSERT_NE(b.record(), nullptr) << b.openError();
    for (std::int32_t port : {0, 1}) {
        const ParameterInfoNode* root = b.root(port);
        ASSERT_NE(root, nullptr);
        ASSERT_STREQ(root->displayName, "Direct ZT Access");
        const ParameterInfoNode* camera = childNamed(root, "Camera");
        ASSERT_NE(camera, nullptr);
        const ParameterInfoNode* timing = childNamed(camera, "Timing");
        ASSERT_NE(timing, nullptr);
        const ParameterInfoNode* copy = childNamed(timing, "Line Length");
        ASSERT_NE(copy, nullptr);
        EXPECT_STREQ(copy->fgName, "DZTA_Device1_Process0_Buffer_0_DRAM_A_0_XLength");
        EXPECT_EQ(copy->fgId, designId + 2000000);
        EXPECT_EQ(copy->value.int32Range.step, 4);
        EXPECT_EQ(copy->process, port);
        // The index entry for the copy on each port must be the same node found by walking the
        // categories, so the copy is indexed per port, with its process set to the port.
        EXPECT_EQ(&b.node(port, designId + 2000000), copy);
    }
}

}  // namespace info_tree_engine_test_branches

// ---- The node kinds and the widths of their getters -----------------------------------------------

namespace info_tree_engine_test_node_forms {

using orvo::info::ParameterInfoNode;
using members::Board;
using members::MemberRef;


// Fill byte for the probe buffer; any byte the getter writes with a different value shows as
// written.
constexpr unsigned char kMark = 0xA5;

// Bytes the getter wrote: the highest position that lost its mark, plus one.
std::size_t bytesWritten(Board& b, std::int32_t id, std::uint32_t port, std::int32_t type, std::int32_t* result) {
    // Sixteen bytes leave room past the widest width of eight, so a write past a node's width is
    // caught. The count reports the highest changed position plus one. For example, a 32-bit read
    // of 1 writes 01 00 00 00, which gives 4. A written byte equal to 0xA5 looks untouched, so the
    // count can fall short but never goes above the true width.
    std::array<unsigned char, 16> cell;
    cell.fill(kMark);
    *result = b.get(id, cell.data(), port, type);
    std::size_t written = 0;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != kMark) written = i + 1;
    }
    return written;
}

class InfoNodeForms : public members::EachMemberTest {};

std::vector<MemberRef> membersOfInfoNodeForms() { return members::groupMemberList({members::Group::DualArea}); }

TEST_F(InfoNodeForms, EachNumericNodeIsReadInItsOwnWidth) {
    forEachMember(membersOfInfoNodeForms(), [&] {
        int checked = 0;
        for (std::uint32_t port : {0u, 1u}) {
            for (const ParameterInfoNode* leaf : board().leaves(static_cast<std::int32_t>(port))) {
                const ParameterInfoNode& node = *leaf;
                std::int32_t type = 0;
                std::size_t width = 0;
                // Each kind is paired with the type code the getter is asked for and the width
                // that code is expected to write. Integers and enumerations take four bytes,
                // doubles and 64-bit integers eight. Other kinds are skipped.
                switch (node.kind) {
                case orvo::info::kKindInteger:
                case orvo::info::kKindEnumeration: type = 2; width = 4; break;
                case orvo::info::kKindDouble: type = 5; width = 8; break;
                case orvo::info::kKindUnsignedInteger64: type = 4; width = 8; break;
                default: continue;
                }
                std::int32_t result = 0;
                const std::size_t written = bytesWritten(board(), node.fgId, port, type, &result);
                // Read-backs the simulated design cannot answer fail; they are checked where they
                // are built. Whatever answers must answer in the node's width.
                if (result != 0) continue;
                ++checked;
                // A value may leave its top bytes 0 or equal to the mark, never write past its width.
                EXPECT_LE(written, width) << node.displayName << " port " << port;
                // For an eight-byte kind at least one byte past the fourth must change. A value
                // that fits in 32 bits still writes zero top bytes, which differ from the mark, so
                // a getter that writes only four bytes fails here.
                if (width == 8) {
                    EXPECT_GT(written, 4u) << node.displayName << " port " << port << " answers in 32 bits";
                }
            }
        }
        // More than 150 leaves must answer across both ports, so the checks above cannot pass by
        // skipping nearly everything.
        EXPECT_GT(checked, 150);
    });
}

}  // namespace info_tree_engine_test_node_forms

// ---- The trees the dual-line libraries hand out ---------------------------------------------------

namespace info_tree_engine_test_dual_line {

using orvo::info::ParameterInfoNode;
using members::Board;
using members::MemberRef;
using members::allNodes;
using members::categoryNamed;
using members::chainNames;
using members::childNames;
using members::children;
using orvo::models::dual_line::DualLineApplet;

class LineInfoTree : public members::EachMemberTest {};

std::vector<MemberRef> membersOfLineInfoTree() { return members::groupMemberList({members::Group::DualLine}); }

// Depth first: a category's sub-categories before its own parameters, in the order of its table.
TEST_F(LineInfoTree, SubCategoriesComeFirstInTheirOrder) {
    // For each category the listed names must be its first children; the rest of the category is
    // not checked.
    forEachMember(membersOfLineInfoTree(), [&] {
        const Board& b = board();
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
                const ParameterInfoNode* cat = categoryNamed(b.root(port), c.category);
                ASSERT_NE(cat, nullptr);
                const auto names = childNames(cat);
                ASSERT_GE(names.size(), c.first.size());
                // Only the leading part of the child list is compared, as long as the expected
                // prefix.
                EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(c.first.size())),
                          c.first);
            }
        }
    });
}

// Both ports hold the same tree but for the process.
TEST_F(LineInfoTree, BothPortsAreEqualButForTheProcess) {
    // Nodes are paired by position in each port's depth-first list, which also requires the two
    // trees to have the same shape.
    forEachMember(membersOfLineInfoTree(), [&] {
        const auto port0 = allNodes(board().root(0));
        const auto port1 = allNodes(board().root(1));
        ASSERT_EQ(port0.size(), port1.size());
        for (std::size_t i = 0; i < port0.size(); ++i) {
            SCOPED_TRACE(port0[i]->displayName);
            EXPECT_STREQ(port0[i]->displayName, port1[i]->displayName);
            EXPECT_EQ(port0[i]->kind, port1[i]->kind);
            EXPECT_EQ(port0[i]->access, port1[i]->access);
            EXPECT_EQ(port0[i]->fgId, port1[i]->fgId);
            // Only non-category nodes are checked for the process, unlike the dual-area test,
            // which checks categories as well.
            if (port0[i]->kind != orvo::info::kKindCategory) {
                EXPECT_EQ(port0[i]->process, 0);
                EXPECT_EQ(port1[i]->process, 1);
            }
        }
    });
}

// ---- Access, polarity tables and initial limits ----------------------------------------------------

// The nodes a user may set but that the tree does not mark as a setting of the camera (access 3):
// the region and its geometry, the output format, and the trigger modes with the values they
// govern. Every other settable node has 7, every read-only one 1.
TEST_F(LineInfoTree, AccessThreeExactlyWhereTheTreeSaysSo) {
    forEachMember(membersOfLineInfoTree(), [&] {
        // The FG ids that must carry access 3. Only those the current member has are expected, so
        // a member without some of them still passes.
        const std::set<std::int32_t> three = {300111, 200220, 300112, 100, 200, 300, 400, 700,
                                              8102, 24040, 24050, 8104, 110067, 8118, 8700};
        for (std::int32_t port : {0, 1}) {
            std::set<std::int32_t> seen;
            // Any other leaf must have 7 or 1; a leaf with any other access fails on its own.
            for (const ParameterInfoNode* n : board().leaves(port)) {
                if (n->access == 3) seen.insert(n->fgId);
                else EXPECT_TRUE(n->access == 7 || n->access == 1) << n->fgName << " " << n->access;
            }
            std::set<std::int32_t> expected;
            for (std::int32_t id : three) {
                if (has(id)) expected.insert(id);
            }
            EXPECT_EQ(seen, expected) << "port " << port;
        }
    });
}

// "Low Active" is 1 in the two input-polarity tables and 0 in every other polarity table.
TEST_F(LineInfoTree, LowActiveIsOneOnlyForTheInputPolarities) {
    // Only port 0 is scanned. Every enumeration entry named "Low Active" counts one table, and its
    // value must be 1 for the two input polarities and 0 elsewhere.
    forEachMember(membersOfLineInfoTree(), [&] {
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
    });
}

// ---- The direct-access branches (the engine's; here on the built libraries) -----------------------

class LineInfoBranches : public members::EachMemberTest {};

std::vector<MemberRef> membersOfLineInfoBranches() { return members::groupMemberList({members::Group::DualLine}); }

TEST_F(LineInfoBranches, RegisterAndDesignBranchesGoAtTheHeadOfTheChain) {
    forEachMember(membersOfLineInfoBranches(), [&] {
        // The variable is set only around the board's construction, when the applet reads it.
        // Unsetting it right after keeps it from reaching the next member's board.
        orvo::sim::board::resetSimulation();
        ::setenv("ORVO_ENABLE_DRA", "1", 1);
        Board b(applet(), members::kSkipDefaults);
        ::unsetenv("ORVO_ENABLE_DRA");
        ASSERT_NE(b.record(), nullptr) << b.openError();
        for (std::int32_t port : {0, 1}) {
            const auto names = chainNames(b.root(port));
            ASSERT_GE(names.size(), 2u);
            EXPECT_EQ(names[0], "Direct Register Access");
            // The register branch heads the chain, ahead of the table's first top-level category,
            // "Legacy Parameter".
            EXPECT_EQ(names[1], "Legacy Parameter");
            const ParameterInfoNode* registers = b.root(port);
            // The design's three registers: two of 32 bits, one of 64.
            ASSERT_EQ(registers->value.category.childCount, 3);
            const ParameterInfoNode* counter = children(registers)[2];
            EXPECT_EQ(counter->kind, orvo::info::kKindUnsignedInteger64);
            EXPECT_EQ(counter->value.uint64Range.maximum, std::numeric_limits<std::uint64_t>::max());
        }
    });
}

}  // namespace info_tree_engine_test_dual_line
