// The FG parameter registry of the dual-area applets: fixed tables, DRA_ registers, DZTA_ design
// parameters from inspect.conf and the SDK's tree, indexes and descriptions.

#include "models/common/engine/ParameterRegistry.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/info/ParameterInfoNode.h"
#include "models/dual_area/DualAreaEvents.h"
#include "tests/support/GroupTables.h"

namespace orvo::models::dual_area {
namespace {

// inspect.conf's section for the applet, as the store presents it: keys in ascending byte order.
struct FakeSection {
    // std::map keeps its keys sorted by byte comparison, which gives the ascending key order the
    // view's key list hands out.
    std::map<std::string, std::string> values;
    // Returns three callables: list the keys, read a key (an empty string when it is absent) and
    // write a key. They capture this, so the section must outlive the view, and writes land in
    // values, where a test can read them back.
    InspectSection view() {
        return {[this] {
                    std::vector<std::string> keys;
                    for (const auto& [key, value] : values) keys.push_back(key);
                    return keys;
                },
                [this](const std::string& key) {
                    auto it = values.find(key);
                    return it == values.end() ? std::string() : it->second;
                },
                [this](const std::string& key, const char* value) { values[key] = value; }};
    }
};

struct Fixture {
    FakeSection section;
    std::map<std::string, std::int32_t> designIds;   // names the design resolves
    std::vector<std::pair<std::string, std::int32_t>> registers;
    RegistryInputs inputs;

    Fixture() {
        // Unresolved names answer -1, as does an absent register in idOf below.
        inputs.designParameterId = [this](const char* name) {
            auto it = designIds.find(name);
            return it == designIds.end() ? -1 : it->second;
        };
        inputs.registers.count = [this] { return static_cast<std::int32_t>(registers.size()); };
        // Register indexes are 1-based: index i reads registers[i - 1], and at() throws on an
        // index outside the list.
        inputs.registers.nameAt = [this](std::int32_t i) { return registers.at(static_cast<std::size_t>(i - 1)).first.c_str(); };
        // Scans every entry and keeps the last match, so for {"CtrlA", 7}, ..., {"CtrlA", 9} the
        // id is 9.
        inputs.registers.idOf = [this](const char* name) {
            std::int32_t id = -1;
            for (const auto& [n, v] : registers) {
                if (n == name) id = v;
            }
            return id;
        };
    }

    // The view is taken again on each build so the current section values are seen, and every call
    // makes a new registry from the member's fixed rows, the SDK event blocks and the inputs.
    ParameterRegistry build(DualAreaApplet applet = DualAreaApplet::kMosaic) {
        inputs.inspect = section.view();
        ParameterRegistry registry;
        initParameterRegistry(registry, fgParameterRows(applet), sdkEventBlocks(), inputs);
        return registry;
    }
};

// Fixed-row count of one member's registry when no registers or design parameters are added.
struct TableFacts {
    DualAreaApplet applet;
    std::int32_t count;
};

class FixedTable : public ::testing::TestWithParam<TableFacts> {};

// Checks index to name and name to id against the member's row table, that ids are unique and
// below 1000001 (the DRA_ ids below start at 1000000 plus the register id), and that both ports
// share each description.
TEST_P(FixedTable, IndexNameAndIdAgreeBothWays) {
    Fixture f;
    const ParameterRegistry registry = f.build(GetParam().applet);
    ASSERT_EQ(registry.parameterCount(), GetParam().count);
    EXPECT_STREQ(registry.nameAt(0), "FG_TIMEOUT");
    EXPECT_STREQ(registry.nameAt(GetParam().count - 1), "FG_TRIGGER_OUTPUT_EVENT_SELECT");
    // An index outside 0..count-1 gives null on either side.
    EXPECT_EQ(registry.nameAt(-1), nullptr);
    EXPECT_EQ(registry.nameAt(GetParam().count), nullptr);
    std::set<std::int32_t> ids;
    const auto rows = fgParameterRows(GetParam().applet);
    for (std::int32_t index = 0; index < registry.parameterCount(); ++index) {
        const FgParameterRow& row = rows[static_cast<std::size_t>(index)];
        EXPECT_STREQ(registry.nameAt(index), row.name);
        std::int32_t id = 0;
        ASSERT_TRUE(registry.idByName(row.name, &id)) << row.name;
        EXPECT_EQ(id, row.id);
        EXPECT_LT(id, 1000001);
        EXPECT_TRUE(ids.insert(id).second) << row.name;
        EXPECT_STREQ(registry.descriptionOf(0, row.name), row.description);
        EXPECT_STREQ(registry.descriptionOf(1, row.name), row.description);
    }
    // With no register access, no true section keys and no SDK tree, no design parameter is
    // exposed.
    EXPECT_TRUE(registry.dztaParameters().empty());
}

// Fixed counts 159, 154 and 156; the static_assert checks that the records follow the group's
// handle order.
constexpr TableFacts kTableFacts[] = {{DualAreaApplet::kMosaic, 159}, {DualAreaApplet::kLuma, 154}, {DualAreaApplet::kTri, 156}};
// A member added to the group and not here stops the compilation: its count is pinned too.
static_assert(inHandleOrder(kTableFacts, kDualAreaApplets), "one record per member, in handle order");

INSTANTIATE_TEST_SUITE_P(DualArea, FixedTable, ::testing::ValuesIn(kTableFacts));

// Name lookup is exact: the lower-case spelling and the empty name fail. DMA 0 and 1 map to
// processes 0 and 1 and DMA 2 to -1. Descriptions may be empty, unknown names give "-", and port 2
// gives null.
TEST(FixedTable, LookupsAreExactAndDmaTwoHasNoProcess) {
    Fixture f;
    const ParameterRegistry registry = f.build();
    std::int32_t id = 0;
    EXPECT_TRUE(registry.idByName("FG_WIDTH", &id));
    EXPECT_EQ(id, 100);
    EXPECT_TRUE(registry.idByName("FG_GDX_FILE", &id));
    EXPECT_EQ(id, 24108);
    EXPECT_FALSE(registry.idByName("fg_width", &id));
    EXPECT_FALSE(registry.idByName("", &id));
    EXPECT_FALSE(registry.idByName("FG_PARAM_DESCR", &id));
    EXPECT_EQ(registry.processOfDma(0), 0);
    EXPECT_EQ(registry.processOfDma(1), 1);
    EXPECT_EQ(registry.processOfDma(2), -1);
    EXPECT_STREQ(registry.descriptionOf(0, "FG_TRANSFER_LEN"), "");
    EXPECT_STREQ(registry.descriptionOf(1, "FG_WIDTH"), "Image width of the acquisition ROI.");
    EXPECT_STREQ(registry.descriptionOf(0, "FG_UNKNOWN"), "-");
    EXPECT_EQ(registry.descriptionOf(2, "FG_WIDTH"), nullptr);
}

TEST(FixedTable, MembersCarryTheirOwnRowsInPlace) {
    Fixture f;
    const ParameterRegistry luma = f.build(DualAreaApplet::kLuma);
    const ParameterRegistry tri = f.build(DualAreaApplet::kTri);
    // Linear scan returning -1 when absent; nameAt is only called for indexes inside the count, so
    // it never yields null here.
    auto indexOfName = [](const ParameterRegistry& r, const char* name) {
        for (std::int32_t i = 0; i < r.parameterCount(); ++i) {
            if (std::string(r.nameAt(i)) == name) return i;
        }
        return -1;
    };
    std::int32_t id = 0;
    // Luma's extra rows sit in place inside the table, directly after their neighbours, not
    // appended at its end.
    EXPECT_EQ(indexOfName(luma, "FG_LUT_ENABLE"), indexOfName(luma, "FG_IMG_SELECT") + 1);
    EXPECT_EQ(indexOfName(luma, "FG_LUT_VALUE"), indexOfName(luma, "FG_LUT_OUT_BITS") + 1);
    EXPECT_TRUE(luma.idByName("FG_LUT_ENABLE", &id));
    EXPECT_EQ(id, 12030);
    EXPECT_FALSE(luma.idByName("FG_BAYERINIT", &id));
    EXPECT_FALSE(luma.idByName("FG_SCALINGFACTOR_RED", &id));

    // Tri's three white-balance rows follow FG_PROCESSING_INVERT in order red, blue, green.
    const std::int32_t invert = indexOfName(tri, "FG_PROCESSING_INVERT");
    EXPECT_STREQ(tri.nameAt(invert + 1), "FG_SCALINGFACTOR_RED");
    EXPECT_STREQ(tri.nameAt(invert + 2), "FG_SCALINGFACTOR_BLUE");
    EXPECT_STREQ(tri.nameAt(invert + 3), "FG_SCALINGFACTOR_GREEN");
    EXPECT_STREQ(tri.descriptionOf(0, "FG_SCALINGFACTOR_BLUE"), "Blue gain of the Rgb white balancing.");
    EXPECT_TRUE(tri.idByName("FG_SCALINGFACTOR_GREEN", &id));
    EXPECT_EQ(id, 13030);
    EXPECT_FALSE(tri.idByName("FG_BITALIGNMENT", &id));
    EXPECT_TRUE(tri.idByName("FG_LUT_VALUE_RED", &id));
}

// The reference's profile describes its rows as written: its rules find nothing to change.
TEST(FixedTable, TheReferencesProfileDerivesNoEdit) {
    // The first definition is the reference member; its edit lists must all be empty.
    const MemberDefinition<DualAreaGroup>& reference = memberDefinitions()[0];
    EXPECT_STREQ(reference.identity.name, "Cap_PairLiteFrameMosaic");
    EXPECT_TRUE(reference.rows.removed.empty() && reference.rows.inserted.empty() && reference.rows.patched.empty() &&
                reference.rows.replaced.empty());
    EXPECT_TRUE(reference.designRows.removed.empty() && reference.designRows.inserted.empty() &&
                reference.designRows.patched.empty());
    EXPECT_TRUE(reference.treeOrder.removed.empty() && reference.treeOrder.inserted.empty());
}

// Off, only the 159 fixed rows exist. On, the three registers follow in register order at
// 159..161, a duplicate name included, and the one true section key adds DZTA_Device1_X at 162:
// 159 + 3 + 1 = 163.
TEST(Registers, DraNamesFollowTheFixedRowsOnlyWhenSwitchedOn) {
    Fixture f;
    f.registers = {{"CtrlA", 7}, {"Stat_B", 12}, {"CtrlA", 9}};
    ParameterRegistry off = f.build();
    EXPECT_EQ(off.parameterCount(), 159);
    // idByName is called with a null out pointer, so a failed lookup must not write through it.
    EXPECT_FALSE(off.idByName("DRA_CtrlA", nullptr));

    f.inputs.directRegisterAccess = true;
    f.section.values = {{"Device1_X", "yes"}};
    f.designIds = {{"Device1_X", 44}};
    const ParameterRegistry on = f.build();
    ASSERT_EQ(on.parameterCount(), 163);
    EXPECT_STREQ(on.nameAt(159), "DRA_CtrlA");
    EXPECT_STREQ(on.nameAt(160), "DRA_Stat_B");
    EXPECT_STREQ(on.nameAt(161), "DRA_CtrlA");
    EXPECT_STREQ(on.nameAt(162), "DZTA_Device1_X");
    std::int32_t id = 0;
    ASSERT_TRUE(on.idByName("DRA_Stat_B", &id));
    EXPECT_EQ(id, 1000012);
    ASSERT_TRUE(on.idByName("DRA_CtrlA", &id));
    EXPECT_EQ(id, 1000009);   // the later index wins
}

// Luma has 154 fixed rows and no registers here, so the first design parameter takes index 154,
// the fixed count.
TEST(Registers, NoRegistersLetDesignParametersStartAtN) {
    Fixture f;
    f.inputs.directRegisterAccess = true;
    f.section.values = {{"Device1_X", "1"}};
    f.designIds = {{"Device1_X", 3}};
    const ParameterRegistry registry = f.build(DualAreaApplet::kLuma);
    EXPECT_STREQ(registry.nameAt(154), "DZTA_Device1_X");
}

// Keys sort as Alpha, Beta, Eps, Eta, Gamma, Unknown, Zeta, delta; upper case comes before lower.
// Alpha, Gamma and delta hold true words, Unknown is not resolved, so 159 + 3 = 162 with delta
// last.
TEST(DesignParameters, TrueWordsOfTheSectionInByteOrder) {
    Fixture f;
    f.section.values = {{"Alpha", "Yes"}, {"Beta", "no"}, {"Gamma", "1"}, {"delta", "TRUE"},
                        {"Eps", ""}, {"Zeta", "enabled"}, {"Eta", " on"}, {"Unknown", "on"}};
    f.designIds = {{"Alpha", 5}, {"Beta", 6}, {"Gamma", 7}, {"delta", 8}, {"Eps", 9}, {"Zeta", 10}, {"Eta", 11}};
    const ParameterRegistry registry = f.build();
    ASSERT_EQ(registry.parameterCount(), 162);
    EXPECT_STREQ(registry.nameAt(159), "DZTA_Alpha");
    EXPECT_STREQ(registry.nameAt(160), "DZTA_Gamma");
    EXPECT_STREQ(registry.nameAt(161), "DZTA_delta");
    std::int32_t id = 0;
    ASSERT_TRUE(registry.dztaIdByName("DZTA_Gamma", &id));
    // Design parameter ids are 2000000 plus the design's id: 7 gives 2000007.
    EXPECT_EQ(id, 2000007);
    // DZTA_ names are no FG names: only the index finds them.
    EXPECT_FALSE(registry.idByName("DZTA_Gamma", &id));
    ASSERT_EQ(registry.dztaParameters().size(), 3u);
    EXPECT_EQ(registry.dztaParameters()[0].name, "DZTA_Alpha");
    EXPECT_STREQ(registry.descriptionOf(0, "DZTA_Alpha"), "-");
}

// Ids 0 and -5 are not exposed, id 1 is, and a sum past the 32-bit range drops D.
TEST(DesignParameters, NamesTheDesignDoesNotResolveAreNotExposed) {
    Fixture f;
    f.section.values = {{"A", "on"}, {"B", "on"}, {"C", "on"}, {"D", "on"}};
    f.designIds = {{"A", 0}, {"B", -5}, {"C", 1}, {"D", 2147483000}};   // D's sum leaves 32 bits
    const ParameterRegistry registry = f.build();
    // Only C is added to the 159 fixed rows.
    ASSERT_EQ(registry.parameterCount(), 160);
    EXPECT_STREQ(registry.nameAt(159), "DZTA_C");
    EXPECT_FALSE(registry.dztaIdByName("DZTA_A", nullptr));
    EXPECT_FALSE(registry.dztaIdByName("DZTA_D", nullptr));
}

// The SDK's tree of the design: two top-level categories linked newest first.
struct SdkTree {
    // A vector of eight nodes whose size never changes, so pointers into it stay valid; the child
    // lists are members so their storage outlives build.
    std::vector<info::ParameterInfoNode> nodes = std::vector<info::ParameterInfoNode>(8);
    std::vector<info::ParameterInfoNode*> rootChildren, subChildren, olderChildren;

    // Resets the node, then sets only the kind and the name the registry matches against the
    // design.
    info::ParameterInfoNode* leaf(std::size_t i, std::int32_t kind, const char* name) {
        nodes[i] = {};
        nodes[i].kind = kind;
        nodes[i].fgName = name;
        return &nodes[i];
    }
    // Stores the vector's data pointer and size, so the vector must not grow afterwards; the cycle
    // test re-sets the pointer after a push_back for this reason.
    info::ParameterInfoNode* category(std::size_t i, std::vector<info::ParameterInfoNode*>& children) {
        nodes[i] = {};
        nodes[i].kind = info::kKindCategory;
        nodes[i].value.category.childCount = static_cast<std::int32_t>(children.size());
        nodes[i].value.category.children = children.data();
        return &nodes[i];
    }
    // Root (node 0) holds Leaf_Int, Leaf_Array, a null slot, Leaf_Enum and a subcategory (node 6)
    // with Leaf_Double; root->next is an older category (node 7) with Leaf_Older. The null slot
    // lies before later leaves that must still be reached.
    const info::ParameterInfoNode* build() {
        subChildren = {leaf(3, info::kKindDouble, "Leaf_Double")};
        olderChildren = {leaf(5, info::kKindInteger64, "Leaf_Older")};
        rootChildren = {leaf(1, info::kKindInteger, "Leaf_Int"), leaf(2, info::kKindIntegerArray, "Leaf_Array"),
                        nullptr, leaf(4, info::kKindEnumeration, "Leaf_Enum")};
        rootChildren.push_back(category(6, subChildren));
        info::ParameterInfoNode* older = category(7, olderChildren);
        info::ParameterInfoNode* root = category(0, rootChildren);
        root->next = older;
        return root;
    }
};

// With the switch on, every resolved leaf of both top-level categories and the subcategory is
// exposed, sorted by name, except the array; the walk rewrites Leaf_Int's "no" to "On" in the
// section.
TEST(DesignParameters, SwitchExposesEveryPlainLeafOfTheSdkTree) {
    Fixture f;
    SdkTree tree;
    f.inputs.sdkTreeRoot = tree.build();
    f.inputs.enableDzta = "ON";
    f.section.values = {{"Leaf_Int", "no"}, {"Leaf_Array", "false"}};
    f.designIds = {{"Leaf_Int", 1}, {"Leaf_Array", 2}, {"Leaf_Double", 3}, {"Leaf_Enum", 4}, {"Leaf_Older", 5}};
    const ParameterRegistry registry = f.build();
    std::vector<std::string> exposed;
    for (const auto& entry : registry.dztaParameters()) exposed.push_back(entry.name);
    // A leaf set to "no" is exposed all the same; the array only through a true key of its own.
    EXPECT_EQ(exposed, (std::vector<std::string>{"DZTA_Leaf_Double", "DZTA_Leaf_Enum", "DZTA_Leaf_Int", "DZTA_Leaf_Older"}));
    EXPECT_EQ(f.section.values["Leaf_Int"], "On");

    // A fresh fixture and tree, since the first section was rewritten; here the array's own true
    // key exposes it.
    Fixture g;
    SdkTree second;
    g.inputs.sdkTreeRoot = second.build();
    g.inputs.enableDzta = "on";
    g.section.values = {{"Leaf_Array", "yes"}};
    g.designIds = f.designIds;
    EXPECT_TRUE(g.build().dztaIdByName("DZTA_Leaf_Array", nullptr));
}

// Each value leaves the section empty and exposes nothing: leading spaces, other words, the empty
// string, "0" and "no" do not switch the walk on.
TEST(DesignParameters, OnlyAWholeTrueWordStartsTheLeafMarking) {
    for (const char* value : {" yes", "enabled", "", "0", "no"}) {
        Fixture f;
        SdkTree tree;
        f.inputs.sdkTreeRoot = tree.build();
        f.inputs.enableDzta = value;
        f.designIds = {{"Leaf_Int", 1}};
        EXPECT_TRUE(f.build().dztaParameters().empty()) << "'" << value << "'";
    }
}

// Node 7's next points back to the root and the subcategory lists the root as a child; two exposed
// parameters mean each resolved leaf is taken once and the walk ends.
TEST(DesignParameters, ACycleInTheSdkTreeEndsTheWalk) {
    Fixture f;
    SdkTree tree;
    info::ParameterInfoNode* root = const_cast<info::ParameterInfoNode*>(tree.build());
    tree.nodes[7].next = root;   // the older category links back to the newest
    tree.subChildren.push_back(root);
    tree.nodes[6].value.category.childCount = 2;
    // The push_back may have moved the list, so the child pointer is taken again.
    tree.nodes[6].value.category.children = tree.subChildren.data();
    f.inputs.sdkTreeRoot = root;
    f.inputs.enableDzta = "1";
    f.designIds = {{"Leaf_Int", 1}, {"Leaf_Older", 5}};
    const ParameterRegistry registry = f.build();
    EXPECT_EQ(registry.dztaParameters().size(), 2u);
}

// Matching ignores case but not spaces or extra characters: "yes " and " on" fail, as do "11", "2"
// and "truee".
TEST(TrueWords, WholeWordIgnoringCase) {
    for (const char* yes : {"yes", "YES", "True", "oN", "1"}) EXPECT_TRUE(isTrueWord(yes)) << yes;
    for (const char* no : {"", "y", "2", "yes ", " on", "enabled", "truee", "11"}) EXPECT_FALSE(isTrueWord(no)) << no;
}

}  // namespace
}  // namespace orvo::models::dual_area
