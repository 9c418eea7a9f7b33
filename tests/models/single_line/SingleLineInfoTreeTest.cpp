// The single-line members' tables as the engines read them (their configuration keys, defaults and
// writable rows), and the parameter-info trees their libraries hand out.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/info/ParameterInfoNode.h"
#include "models/single_line/SingleLineApplet.h"
#include "models/single_line/SingleLineGroup.h"
#include "models/single_line/SingleLineProfile.h"
#include "tests/models/support/Board.h"

namespace single_line_info_tree_test {

using members::BasicValuesBoard;
using members::BasicValuesTest;
using members::Write;
using members::leafOf;
using orvo::info::ParameterInfoNode;
using orvo::models::single_line::appletName;
using orvo::models::single_line::kSingleLineApplets;
using orvo::models::single_line::memberOf;
using orvo::models::single_line::profileOf;
using orvo::models::single_line::SingleLineApplet;
using A = SingleLineApplet;
using Board = BasicValuesBoard<A>;

// Names each parameterised instance after the applet.
std::string testName(const ::testing::TestParamInfo<A>& info) { return appletName(info.param); }

// ---- The members' tables --------------------------------------------------------------------------

TEST(SingleLineTables, KeysDefaultsAndWritableRowsPerMember) {
    // Expected counts per member: the saved, pass1 and pass2 flags summed over configOrder, the
    // size of defaultOrder, and the read-only and writable rows.
    struct Facts {
        A applet;
        std::size_t saved, pass1, pass2, defaults, readOnly, writable;
    };
    // The set dispatch refuses 57 ids of the reference as read-only, one of them the description
    // query that stands in no table: 56 read-only rows and 121 writable ones.
    const Facts facts[] = {
        // The debug source and the two debug enables are saved and never read back.
        {A::kMaxMosaicRgGb, 123, 108, 96, 96, 56, 121}, {A::kMaxMosaicRbGg, 123, 108, 96, 96, 56, 121},
        {A::kMaxTri, 123, 108, 96, 96, 56, 121},        {A::kMidTri, 123, 108, 96, 96, 55, 121},
        {A::kMidLuma, 120, 105, 93, 93, 55, 116},       {A::kMaxLuma, 120, 105, 93, 93, 56, 116},
    };
    // Ties the table's length to the member list, so adding a member without adding its counts
    // does not compile.
    static_assert(std::extent_v<decltype(facts)> == kSingleLineApplets.size(), "one record of counts per member");
    for (const Facts& f : facts) {
        const auto& member = memberOf(f.applet);
        std::size_t saved = 0, pass1 = 0, pass2 = 0;
        // Each id in configOrder must have a row. Each flag adds 0 or 1, so a sum counts the rows
        // that carry that flag.
        for (std::int32_t id : member.configOrder()) {
            const auto* row = member.find(id);
            ASSERT_NE(row, nullptr) << id;
            saved += row->mcf.saved();
            pass1 += row->mcf.pass1();
            pass2 += row->mcf.pass2();
        }
        EXPECT_EQ(saved, f.saved) << appletName(f.applet);
        EXPECT_EQ(pass1, f.pass1) << appletName(f.applet);
        EXPECT_EQ(pass2, f.pass2) << appletName(f.applet);
        EXPECT_EQ(member.defaultOrder().size(), f.defaults) << appletName(f.applet);
        std::size_t readOnly = 0;
        // readOnly() adds 0 or 1 per row. For example, kMidTri has 55 read-only rows and 121
        // writable ones, giving 176 rows.
        for (const auto& row : member.rows()) readOnly += row.readOnly();
        EXPECT_EQ(readOnly, f.readOnly) << appletName(f.applet);
        // Writable rows are the rest of the table; for kMaxTri that is 177 rows minus 56
        // read-only, giving 121.
        EXPECT_EQ(member.rows().size() - readOnly, f.writable) << appletName(f.applet);
        // Every row the defaults or a load's second pass reach has a setter.
        for (std::int32_t id : member.defaultOrder()) EXPECT_FALSE(member.find(id)->readOnly()) << id;
    }
}

// Pins, per member, the integer default of one row read at index 0, where the members' defaults
// are not alike.
TEST(SingleLineTables, DefaultsOfTheMembersDiffer) {
    struct Case {
        A applet;
        std::int32_t id;
        std::int64_t value;
    };
    // For example, the default of id 11011 is 308, 320, 216 or 208 depending on the member.
    const Case cases[] = {
        {A::kMaxMosaicRgGb, 11011, 308}, {A::kMaxMosaicRgGb, 300111, 0x01800000}, {A::kMaxMosaicRgGb, 13020, 2},
        {A::kMaxMosaicRgGb, 200365, 2},  {A::kMaxMosaicRbGg, 200220, 8192},       {A::kMaxMosaicRbGg, 100, 8192},
        {A::kMaxMosaicRbGg, 13020, 11},  {A::kMaxTri, 11011, 320},                {A::kMaxTri, 300111, 0x01100000},
        {A::kMaxTri, 4010, 1},           {A::kMidTri, 11011, 216},                {A::kMidLuma, 11011, 208},
        {A::kMidLuma, 700, 3},           {A::kMaxLuma, 700, 3},                   {A::kMaxLuma, 200396, 0},
    };
    for (const Case& c : cases) {
        const auto* row = memberOf(c.applet).find(c.id);
        ASSERT_NE(row, nullptr) << appletName(c.applet) << " " << c.id;
        EXPECT_EQ(row->byDefault.of(0).integer, c.value) << appletName(c.applet) << " " << c.id;
    }
}

// ---- The info tree ---------------------------------------------------------------------------------

struct TreeCount {
    // topLevel counts entries in the next chain, below counts categories nested under them, and
    // nodes counts non-category children at any depth.
    std::size_t topLevel = 0, below = 0, nodes = 0;
};

// Recursive depth-first walk. A category child is counted in below and walked in turn; any other
// child is counted as a node. The category passed in is not counted here.
void countBelow(const ParameterInfoNode* category, TreeCount& count) {
    for (std::int32_t i = 0; i < category->value.category.childCount; ++i) {
        const ParameterInfoNode* child = category->value.category.children[i];
        if (child->kind == orvo::info::kKindCategory) {
            ++count.below;
            countBelow(child, count);
        } else {
            ++count.nodes;
        }
    }
}

class SingleLineTree : public BasicValuesTest<A> {};
INSTANTIATE_TEST_SUITE_P(Applets, SingleLineTree, ::testing::ValuesIn(kSingleLineApplets), testName);

TEST_P(SingleLineTree, CategoriesAndNodesOfEachMember) {
    const std::map<A, TreeCount> expected = {
        {A::kMaxMosaicRgGb, {18, 14, 170}}, {A::kMaxMosaicRbGg, {18, 14, 170}}, {A::kMaxTri, {17, 14, 170}},
        {A::kMidTri, {17, 14, 169}},        {A::kMidLuma, {16, 14, 164}},       {A::kMaxLuma, {16, 14, 165}},
    };
    // Index 0 gives the head of the chain of top-level categories, which are linked by next; index
    // 1 gives null.
    const auto* root = static_cast<const ParameterInfoNode*>(Fg_getParameterInfo(board().record(), 0));
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->displayName, "Legacy Parameter");
    EXPECT_EQ(Fg_getParameterInfo(board().record(), 1), nullptr);
    TreeCount count;
    const ParameterInfoNode* last = root;
    // Walks the chain, counting each top category and everything beneath it. last ends on the
    // final entry, which must be "Camera Link".
    for (const ParameterInfoNode* top = root; top; top = top->next) {
        ++count.topLevel;
        countBelow(top, count);
        last = top;
    }
    EXPECT_STREQ(last->displayName, "Camera Link");
    // The applet's expected counts; the map has one entry per member.
    const TreeCount& want = members::pinnedIn(expected, applet());
    EXPECT_EQ(count.topLevel, want.topLevel);
    EXPECT_EQ(count.below, want.below);
    EXPECT_EQ(count.nodes, want.nodes);
}

TEST_P(SingleLineTree, NodeFormsOfTheLineParameters) {
    const auto* root = static_cast<const ParameterInfoNode*>(Fg_getParameterInfo(board().record(), 0));
    ASSERT_NE(root, nullptr);
    // leafOf reaches a parameter's node by id under root and gives null for an id not in the tree,
    // as checked further down.
    const ParameterInfoNode* digio = leafOf(root, 14020);
    ASSERT_NE(digio, nullptr);
    EXPECT_EQ(digio->kind, orvo::info::kKindSignedInteger);
    EXPECT_EQ(digio->value.int32Range.minimum, -1);
    EXPECT_EQ(digio->value.int32Range.maximum, 3);
    const ParameterInfoNode* difference = leafOf(root, 200439);
    ASSERT_NE(difference, nullptr);
    // A signed 64-bit node whose range is -2^32 (-4294967296) to 2^32-1 (4294967295).
    EXPECT_EQ(difference->kind, orvo::info::kKindInteger64);
    EXPECT_EQ(difference->value.int64Range.minimum, -4294967296);
    EXPECT_EQ(difference->value.int64Range.maximum, 4294967295);
    for (std::int32_t id : {900010, 200349}) {
        const ParameterInfoNode* n = leafOf(root, id);
        ASSERT_NE(n, nullptr) << id;
        EXPECT_EQ(n->kind, orvo::info::kKindUnsignedInteger64) << id;
        // The maximum is 2^57-1, built by shifting 1 left by 57 and subtracting 1.
        EXPECT_EQ(n->value.uint64Range.maximum, (std::uint64_t{1} << 57) - 1) << id;
    }
    // These parameters are single-entry enumerations whose only entry is "Apply" with value 1.
    for (std::int32_t id : {8800, 200438, 900003}) {
        const ParameterInfoNode* n = leafOf(root, id);
        ASSERT_NE(n, nullptr) << id;
        ASSERT_EQ(n->kind, orvo::info::kKindEnumeration) << id;
        ASSERT_EQ(n->value.enumeration.entryCount, 1) << id;
        EXPECT_STREQ(n->value.enumeration.names[0], "Apply");
        EXPECT_EQ(n->value.enumeration.values[0], 1);
    }
    // The routed outputs offer 19 sources, the analyzers and events 23, the legacy codes 33.
    const std::map<std::int32_t, std::int32_t> entries = {{200384, 19}, {14041, 19}, {200420, 23},
                                                          {200440, 23}, {14001, 33}, {8113, 13}};
    // Only the number of entries is checked for these, not their values.
    for (const auto& [id, n] : entries) {
        const ParameterInfoNode* node = leafOf(root, id);
        ASSERT_NE(node, nullptr) << id;
        EXPECT_EQ(node->value.enumeration.entryCount, n) << id;
    }
    // The member's own lists, in the order each offers them.
    const std::map<A, std::vector<std::int32_t>> formats = {
        {A::kMaxMosaicRgGb, {2}}, {A::kMaxMosaicRbGg, {2}}, {A::kMaxTri, {2, 5, 6}},
        {A::kMidTri, {2, 5, 7, 6}}, {A::kMidLuma, {3, 21, 22, 1}}, {A::kMaxLuma, {3, 1, 21}},
    };
    // Camera type codes in the order each member offers them; the order is compared as well as the
    // values.
    const std::map<A, std::vector<std::int32_t>> cameraTypes = {
        {A::kMaxMosaicRgGb, {308, 310, 311}}, {A::kMaxMosaicRbGg, {308, 310}}, {A::kMaxTri, {320, 321, 322}},
        {A::kMidTri, {214, 216, 218}},        {A::kMidLuma, {208, 210, 212, 219, 220}}, {A::kMaxLuma, {308, 310, 311}},
    };
    // Returns an enumeration's values in the order offered. It returns an empty list when the id
    // is absent or its node is not an enumeration, which is what the non-Bayer members must give
    // for 13020.
    const auto entriesOf = [&](std::int32_t id) {
        const ParameterInfoNode* n = leafOf(root, id);
        std::vector<std::int32_t> values;
        if (n == nullptr || n->kind != orvo::info::kKindEnumeration) return values;
        for (std::int32_t i = 0; i < n->value.enumeration.entryCount; ++i) values.push_back(n->value.enumeration.values[i]);
        return values;
    };
    EXPECT_EQ(entriesOf(700), members::pinnedIn(formats, applet()));
    EXPECT_EQ(entriesOf(11011), members::pinnedIn(cameraTypes, applet()));
    const std::map<A, std::vector<std::int32_t>> bayerPatterns = {{A::kMaxMosaicRgGb, {3, 0, 2, 1}},
                                                                  {A::kMaxMosaicRbGg, {12, 13, 10, 11}}};
    const auto patterns = bayerPatterns.find(applet());
    EXPECT_EQ(entriesOf(13020), patterns == bayerPatterns.end() ? std::vector<std::int32_t>{} : patterns->second);
    // The lookup tables as large as the member's processing is wide.
    const std::map<A, std::int32_t> lutEntries = {{A::kMaxMosaicRgGb, 256}, {A::kMaxMosaicRbGg, 256}, {A::kMaxTri, 1024},
                                                  {A::kMidTri, 4096},       {A::kMidLuma, 4096},      {A::kMaxLuma, 1024}};
    // Gray members have the one table 300001, the others the three tables 300009 to 300011. A
    // table of N entries has maximum N-1, for example 1024 entries with maximum 1023.
    const bool gray = profileOf(applet()).colour == orvo::models::single_line::Colour::Gray;
    for (std::int32_t id : gray ? std::vector<std::int32_t>{300001} : std::vector<std::int32_t>{300009, 300010, 300011}) {
        const ParameterInfoNode* lut = leafOf(root, id);
        ASSERT_NE(lut, nullptr) << id;
        EXPECT_EQ(lut->kind, orvo::info::kKindIntegerArray) << id;
        EXPECT_EQ(lut->value.integerArray.elementCount, members::pinnedIn(lutEntries, applet())) << id;
        EXPECT_EQ(lut->value.integerArray.maximum, members::pinnedIn(lutEntries, applet()) - 1) << id;
    }
    // The table form that does not fit the member's colour must be missing from the tree.
    EXPECT_EQ(leafOf(root, gray ? 300009 : 300001), nullptr);
    const ParameterInfoNode* pulses = leafOf(root, 200425);
    ASSERT_NE(pulses, nullptr);
    // The maximum is held in a signed 32-bit field; read as unsigned, it must be 0xFFFFFFFF.
    EXPECT_EQ(static_cast<std::uint32_t>(pulses->value.int32Range.maximum), 0xFFFFFFFFu);
    EXPECT_STREQ(leafOf(root, 8118)->unit, "lines");
    EXPECT_STREQ(leafOf(root, 96)->unit, "\xB5s");
}

// With direct register access the design's registers follow the table: in the registry from the
// index after the last row, in the tree under a category at the head of the chain.
TEST_P(SingleLineTree, DesignRegistersFollowTheTable) {
    // The simulation is reset first. The variable is set only around this board's construction, so
    // no other board opens with direct register access.
    orvo::sim::board::resetSimulation();
    ::setenv("ORVO_ENABLE_DRA", "1", 1);
    Board b(applet());
    ::unsetenv("ORVO_ENABLE_DRA");
    ASSERT_NE(b.record(), nullptr) << b.openError();
    const auto rows = static_cast<std::int32_t>(memberOf(applet()).rows().size());
    // Three design registers follow the table rows; the first takes index rows, the first index
    // after the last row.
    EXPECT_EQ(Fg_getNrOfParameter(b.record()), rows + 3);
    const char* first = Fg_getParameterName(b.record(), rows);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first, "DRA_Device1_Process0_Register_Control");
    // Its id is 17 plus 1000000, not its index in the registry.
    EXPECT_EQ(Fg_getParameterIdByName(b.record(), first), 17 + 1000000);
    const auto* root = static_cast<const ParameterInfoNode*>(Fg_getParameterInfo(b.record(), 0));
    ASSERT_NE(root, nullptr);
    // With direct register access, its category heads the chain ahead of "Legacy Parameter". It
    // holds the three registers, and the third is an unsigned 64-bit node.
    EXPECT_STREQ(root->displayName, "Direct Register Access");
    ASSERT_NE(root->next, nullptr);
    EXPECT_STREQ(root->next->displayName, "Legacy Parameter");
    ASSERT_EQ(root->value.category.childCount, 3);
    EXPECT_EQ(root->value.category.children[2]->kind, orvo::info::kKindUnsignedInteger64);
}

}  // namespace single_line_info_tree_test
