// The tables of the six single-area members: their counts and spot checks, the design-parameter
// lists against the design descriptions, and what the rows say of dispatch, tree, .mcf keys and
// defaults. One table of expectations over the members.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "models/common/engine/Group.h"
#include "sim/design/DesignImage.h"
#include "tests/support/GroupTables.h"

namespace orvo::models::single_area {
namespace {

// Pinned sizes of every table one member produces, each compared in CountsOfEveryTable.
struct Counts {
    SingleAreaApplet applet;
    std::size_t designRows;
    std::size_t fgRows;
    std::size_t readOnly;     // FG_PARAM_DESCR included
    std::size_t settable;
    std::size_t gettable;     // FG_PARAM_DESCR included
    // keysWritten counts the keys a save writes; the two pass counts are the keys each load pass
    // reads. A key can be written yet read in neither pass, as the saved-only keys below show.
    std::size_t keysWritten;
    std::size_t keysFirstPass;
    std::size_t keysSecondPass;
    // defaults is the length of the member's default order. constants counts FG constant rows,
    // whose names must also be distinct.
    std::size_t defaults;
    std::size_t constants;
};

// The debug source and the two debug enables are saved and never read back.
constexpr Counts kCounts[] = {
    {SingleAreaApplet::kMidMosaic, 171, 160, 57, 104, 161, 91, 84, 74, 75, 135},
    {SingleAreaApplet::kMidTri, 166, 159, 57, 103, 160, 90, 83, 73, 74, 129},
    {SingleAreaApplet::kMidLuma, 164, 154, 57, 98, 155, 87, 80, 70, 71, 131},
    {SingleAreaApplet::kMaxTri, 161, 159, 58, 102, 160, 89, 82, 72, 73, 117},
    {SingleAreaApplet::kMaxMosaic, 149, 160, 58, 103, 161, 90, 83, 73, 74, 117},
    {SingleAreaApplet::kMaxLuma, 142, 154, 58, 97, 155, 86, 79, 69, 70, 113},
};
// A member added to the group and not here stops the compilation: its counts are pinned too.
static_assert(inHandleOrder(kCounts, kSingleAreaApplets), "one record of counts per member, in handle order");

class Tables : public ::testing::TestWithParam<Counts> {};

// For kMidMosaic, 56 read-only rows plus 104 settable ones make up the 160 rows. The pinned 57 is
// 56 plus one. All 160 rows pass the gettable predicate, and 160 plus one gives the pinned 161.
TEST_P(Tables, CountsOfEveryTable) {
    const Counts& c = GetParam();
    const Member<SingleAreaGroup>& m = memberOf(c.applet);
    EXPECT_EQ(m.designRows().size(), c.designRows);
    EXPECT_EQ(m.rows().size(), c.fgRows);
    const auto rows = m.rows();
    // The get dispatch answers FG_NR_OF_PROCESSES before the rows; the description query stands
    // in no row, a question never set.
    const auto readOnly = std::count_if(rows.begin(), rows.end(), [](const SingleAreaRow& r) { return r.readOnly(); });
    const auto settable = std::count_if(rows.begin(), rows.end(), [](const SingleAreaRow& r) { return !r.readOnly(); });
    const auto gettable = std::count_if(rows.begin(), rows.end(),
                                        [](const SingleAreaRow& r) { return r.readable() || r.id == 3070; });
    EXPECT_EQ(static_cast<std::size_t>(readOnly) + 1, c.readOnly);
    EXPECT_EQ(static_cast<std::size_t>(settable), c.settable);
    EXPECT_EQ(static_cast<std::size_t>(gettable) + 1, c.gettable);
    const ConfigKeys keys = configKeys(c.applet);
    EXPECT_EQ(keys.written.size(), c.keysWritten);
    EXPECT_EQ(keys.firstPass.size(), c.keysFirstPass);
    EXPECT_EQ(keys.secondPass.size(), c.keysSecondPass);
    EXPECT_EQ(m.defaultOrder().size(), c.defaults);
    // The names are compared as a set and the rows as a list. Both must equal the same count, so
    // the constants table holds no duplicate names.
    std::set<std::string> names;
    for (const FgConstantRow& row : fgConstantRows(c.applet)) names.insert(row.name);
    EXPECT_EQ(names.size(), c.constants);
    EXPECT_EQ(fgConstantRows(c.applet).size(), c.constants);
}

// Every design row is reached with DMA 0; the trigger and I/O block is the same in every member.
TEST_P(Tables, OnePortAndTheSameTriggerBlock) {
    // Every design row must use port 0. The Device1_Process1_ names, in table order, must equal
    // those of the reference member and number exactly 84.
    const Counts& c = GetParam();
    std::vector<std::string> trigger;
    for (const DesignParameterRow& row : designParameterRows(c.applet)) {
        EXPECT_EQ(row.port, 0) << row.name;
        if (std::string_view(row.name).starts_with("Device1_Process1_")) trigger.emplace_back(row.name);
    }
    std::vector<std::string> reference;
    for (const DesignParameterRow& row : designParameterRows(SingleAreaApplet::kMidMosaic)) {
        if (std::string_view(row.name).starts_with("Device1_Process1_")) reference.emplace_back(row.name);
    }
    EXPECT_EQ(trigger, reference);
    EXPECT_EQ(trigger.size(), 84u);
}

// Reads the member's design.txt from the source tree into one string and parses it. The stream
// state is not checked, so an unreadable file reaches the parser as empty text.
sim::DesignContent descriptionOf(SingleAreaApplet applet) {
    std::ifstream in(std::string(ORVO_SOURCE_DIR) + "/applets/" + appletName(applet) + "/design.txt");
    std::stringstream text;
    text << in.rdbuf();
    return sim::parseDescription(text.str());
}

// The design description lists the bound names first, in the binding's order, with the type of
// their accessors; what is not written may be a status value. Size and identifiers are Info's.
TEST_P(Tables, DesignDescriptionOffersTheBindingInItsOrder) {
    const Counts& c = GetParam();
    const sim::DesignContent content = descriptionOf(c.applet);
    const auto rows = designParameterRows(c.applet);
    // The description may list more parameters than the binding has rows. Only the first
    // rows.size() slots are compared, one by one in binding order.
    ASSERT_GE(content.parameters.size(), rows.size());
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        const sim::ParameterSpec& spec = content.parameters[slot];
        SCOPED_TRACE(rows[slot].name);
        EXPECT_EQ(spec.name, rows[slot].name) << "slot " << slot;
        // Field and LUT forms are the array accessors; every other form must be a scalar in the
        // description.
        const bool array = rows[slot].form == DesignValueForm::kField || rows[slot].form == DesignValueForm::kLut;
        EXPECT_EQ(spec.isArray, array);
        // A parameter read-only in the description must not be a written row. The converse is not
        // required, since unwritten names may be status values.
        if (spec.readOnly) {
            EXPECT_FALSE(rows[slot].isWritten());
        }
    }
    EXPECT_EQ(content.imageSize, appletInfo(c.applet).imageSize);
    // The identifiers are loaded into a map. operator[] yields an empty string for a missing key,
    // so an absent identifier fails the comparison instead of throwing.
    std::map<std::string, std::string> ids(content.identifiers.begin(), content.identifiers.end());
    EXPECT_EQ(ids["__GDX_ID__"], appletInfo(c.applet).gdxId);
    EXPECT_EQ(ids[":0GDX_MULTI_DATA_ID__"], appletInfo(c.applet).multiDataId);
    // Every event of the table is in the design.
    std::set<std::string> events;
    for (const sim::EventSpec& e : content.events) events.insert(e.name);
    // Only the first block of sdkEventBlocks is checked against the design's event names.
    for (const SdkEventRow& row : sdkEventBlocks()[0]) EXPECT_TRUE(events.contains(row.designName)) << row.designName;
}

INSTANTIATE_TEST_SUITE_P(Members, Tables, ::testing::ValuesIn(kCounts),
                         [](const ::testing::TestParamInfo<Counts>& info) { return std::string(appletName(info.param.applet)); });

// ---- Spot checks ------------------------------------------------------------------------------------

struct IndexCheck {
    SingleAreaApplet applet;
    std::int32_t index;
    const char* name;
    std::int32_t id;
};
// Each entry gives an index into a member's FG table with the expected name and id. For example,
// kMidTri holds the three gains at 92 to 94 in red, blue, green order, where kMidMosaic has
// FG_BAYERINIT at 92.
constexpr IndexCheck kIndexChecks[] = {
    {SingleAreaApplet::kMidMosaic, 0, "FG_TIMEOUT", 600},
    {SingleAreaApplet::kMidMosaic, 33, "FG_CAMERA_LINK_PIXEL_CLOCK_X", 11014},
    {SingleAreaApplet::kMidMosaic, 52, "FG_WIDTH", 100},
    {SingleAreaApplet::kMidMosaic, 92, "FG_BAYERINIT", 13020},
    {SingleAreaApplet::kMidMosaic, 159, "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242},
    {SingleAreaApplet::kMidTri, 92, "FG_SCALINGFACTOR_RED", 13000},
    {SingleAreaApplet::kMidTri, 93, "FG_SCALINGFACTOR_BLUE", 13010},
    {SingleAreaApplet::kMidTri, 94, "FG_SCALINGFACTOR_GREEN", 13030},
    {SingleAreaApplet::kMidTri, 95, "FG_AREATRIGGERMODE", 300200},
    {SingleAreaApplet::kMidLuma, 83, "FG_LUT_VALUE", 300001},
    {SingleAreaApplet::kMidLuma, 84, "FG_LUT_CUSTOM_FILE", 300000},
    {SingleAreaApplet::kMidLuma, 90, "FG_AREATRIGGERMODE", 300200},
    {SingleAreaApplet::kMaxTri, 35, "FG_CAMERA_LINK_PIXEL_CLOCK_Z", 11016},
    {SingleAreaApplet::kMaxTri, 50, "FG_SENSORWIDTH", 200220},
    {SingleAreaApplet::kMaxTri, 51, "FG_VANTAGEPOINT", 300112},
    {SingleAreaApplet::kMaxTri, 94, "FG_SCALINGFACTOR_GREEN", 13030},
    {SingleAreaApplet::kMaxMosaic, 35, "FG_CAMERA_LINK_PIXEL_CLOCK_Z", 11016},
    {SingleAreaApplet::kMaxMosaic, 92, "FG_BAYERINIT", 13020},
    {SingleAreaApplet::kMaxLuma, 35, "FG_CAMERA_LINK_PIXEL_CLOCK_Z", 11016},
    {SingleAreaApplet::kMaxLuma, 83, "FG_LUT_VALUE", 300001},
    {SingleAreaApplet::kMaxLuma, 153, "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242},
};

// The reference's profile describes its rows as written: its rules find nothing to change.
TEST(SingleAreaProfiles, TheReferenceDerivesNoEdit) {
    // Entry 0 of memberDefinitions is the reference. Its row, design-row and tree-order edit lists
    // must all be empty, so its tables are exactly its profile.
    const MemberDefinition<SingleAreaGroup>& reference = memberDefinitions()[0];
    EXPECT_STREQ(reference.identity.name, "Cap_SoloMidFrameMosaic");
    EXPECT_TRUE(reference.rows.removed.empty() && reference.rows.inserted.empty() && reference.rows.patched.empty() &&
                reference.rows.replaced.empty());
    EXPECT_TRUE(reference.designRows.removed.empty() && reference.designRows.inserted.empty() &&
                reference.designRows.patched.empty());
    EXPECT_TRUE(reference.treeOrder.removed.empty() && reference.treeOrder.inserted.empty());
}

TEST(SingleAreaRegistry, IndexSpotChecks) {
    for (const IndexCheck& check : kIndexChecks) {
        const auto rows = fgParameterRows(check.applet);
        SCOPED_TRACE(std::string(appletName(check.applet)) + " index " + std::to_string(check.index));
        // The bound is asserted before indexing, so a short table fails this check rather than
        // reading past its end.
        ASSERT_LT(static_cast<std::size_t>(check.index), rows.size());
        EXPECT_STREQ(rows[static_cast<std::size_t>(check.index)].name, check.name);
        EXPECT_EQ(rows[static_cast<std::size_t>(check.index)].id, check.id);
    }
    // Slot 44 of the reference is the pulse-form generators' clear, which start-up writes.
    EXPECT_EQ(designSlotOf(SingleAreaApplet::kMidMosaic, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode"), 44);
    EXPECT_EQ(fgIndexOf(SingleAreaApplet::kMidTri, "FG_BAYERINIT"), -1);
    EXPECT_EQ(fgIndexOf(SingleAreaApplet::kMaxMosaic, "FG_SENSORHEIGHT"), -1);
}

// One text per row; seven rows have an empty one; the Bayer white balance is named as such only
// in the Bayer members.
TEST(SingleAreaRegistry, Descriptions) {
    // These counts cover the reference member only: seven empty texts, thirteen FG_DEBUG rows that
    // all share one fixed text, and a longest text of 225 characters.
    const auto rows = fgParameterRows(SingleAreaApplet::kMidMosaic);
    std::size_t empty = 0, debug = 0;
    std::size_t longest = 0;
    for (const FgParameterRow& row : rows) {
        ASSERT_NE(row.description, nullptr) << row.name;
        const std::string text = row.description;
        if (text.empty()) ++empty;
        if (std::string_view(row.name).starts_with("FG_DEBUG")) {
            ++debug;
            EXPECT_EQ(text, "Debug-Interface, Internal Use ONLY.") << row.name;
        }
        longest = std::max(longest, text.size());
    }
    EXPECT_EQ(empty, 7u);
    EXPECT_EQ(debug, 13u);
    EXPECT_EQ(longest, 225u);
    // Returns the text of the first row with that name, or "(none)" when the member has no such
    // row. kMidLuma, for example, lacks FG_CAMERA_LINK_PIXEL_CLOCK_Z.
    const auto textOf = [](SingleAreaApplet applet, std::string_view name) -> std::string {
        for (const FgParameterRow& row : fgParameterRows(applet)) {
            if (name == row.name) return row.description;
        }
        return "(none)";
    };
    EXPECT_EQ(textOf(SingleAreaApplet::kMidMosaic, "FG_SCALINGFACTOR_RED"), "Red gain of the Bayer white balancing.");
    EXPECT_EQ(textOf(SingleAreaApplet::kMaxMosaic, "FG_SCALINGFACTOR_RED"), "Red gain of the Bayer white balancing.");
    EXPECT_EQ(textOf(SingleAreaApplet::kMidTri, "FG_SCALINGFACTOR_GREEN"), "Green gain of the Rgb white balancing.");
    EXPECT_EQ(textOf(SingleAreaApplet::kMaxTri, "FG_SCALINGFACTOR_BLUE"), "Blue gain of the Rgb white balancing.");
    EXPECT_EQ(textOf(SingleAreaApplet::kMidLuma, "FG_LUT_VALUE"), "Field with LUT Values.");
    EXPECT_EQ(textOf(SingleAreaApplet::kMaxLuma, "FG_CAMERA_LINK_PIXEL_CLOCK_Z"),
              "Returns the currently measured pixel clock for Camera Link chip Z.");
    EXPECT_EQ(textOf(SingleAreaApplet::kMidLuma, "FG_CAMERA_LINK_PIXEL_CLOCK_Z"), "(none)");
}

// The .mcf keys of the reference in file order, with the keys read in one pass only.
TEST(SingleAreaConfigKeys, ReferenceKeyOrderAndPasses) {
    const ConfigKeys keys = configKeys(SingleAreaApplet::kMidMosaic);
    const std::vector<std::string> head{"FG_TIMEOUT", "FG_CAMERA_LINK_CAMTYPE", "FG_USEDVAL", "FG_DEBUGSOURCE",
                                        "FG_DEBUGINENABLE", "FG_DEBUGFILE", "FG_DEBUGOUTENABLE", "FG_TAPGEOMETRY"};
    // The first eight written keys of the reference must appear in exactly this order, and
    // FG_TRIGGER_OUTPUT_EVENT_SELECT must be the last written key.
    EXPECT_EQ(std::vector<std::string>(keys.written.begin(), keys.written.begin() + 8), head);
    EXPECT_EQ(keys.written.back(), "FG_TRIGGER_OUTPUT_EVENT_SELECT");
    const auto in = [](const std::vector<std::string>& list, const char* name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    // These keys are written to the file but read in neither pass: the two simulator flags and the
    // three debug keys.
    for (const char* savedOnly : {"FG_CAMERASIMULATOR_ACTIVE", "FG_CAMERASIMULATOR_PASSIVE", "FG_DEBUGSOURCE",
                                  "FG_DEBUGINENABLE", "FG_DEBUGOUTENABLE"}) {
        EXPECT_FALSE(in(keys.firstPass, savedOnly) || in(keys.secondPass, savedOnly)) << savedOnly;
    }
    // These keys are read in the first pass only; the trigger keys below are read in the second
    // pass only.
    for (const char* firstOnly : {"FG_CAMERASIMULATOR_WIDTH", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "FG_LUT_CUSTOM_FILE",
                                  "FG_PROCESSING_GAMMA", "FG_PROCESSING_INVERT"}) {
        EXPECT_TRUE(in(keys.firstPass, firstOnly) && !in(keys.secondPass, firstOnly)) << firstOnly;
    }
    for (const char* secondOnly : {"FG_AREATRIGGERMODE", "FG_TRIGGERSTATE"}) {
        EXPECT_TRUE(!in(keys.firstPass, secondOnly) && in(keys.secondPass, secondOnly)) << secondOnly;
    }
    // The white balance's order follows the member's tree.
    const ConfigKeys tri = configKeys(SingleAreaApplet::kMidTri);
    // In kMidTri the two keys after FG_SCALINGFACTOR_RED are blue, then green, which is that
    // member's tree order without the Bayer filter.
    const auto red = std::find(tri.written.begin(), tri.written.end(), "FG_SCALINGFACTOR_RED");
    ASSERT_NE(red, tri.written.end());
    EXPECT_EQ(*(red + 1), "FG_SCALINGFACTOR_BLUE");
    EXPECT_EQ(*(red + 2), "FG_SCALINGFACTOR_GREEN");
}

// The defaults that differ between the members, and where the white balance stands.
struct DefaultCheck {
    SingleAreaApplet applet;
    const char* name;
    std::int64_t value;
};
// For each entry, the first default call with this name must carry this integer, for example
// kMaxTri's camera type 320 and tap geometry 0x01100000.
constexpr DefaultCheck kDefaultChecks[] = {
    {SingleAreaApplet::kMidMosaic, "FG_CAMERA_LINK_CAMTYPE", 208},
    {SingleAreaApplet::kMidTri, "FG_CAMERA_LINK_CAMTYPE", 216},
    {SingleAreaApplet::kMidLuma, "FG_FORMAT", 3},
    {SingleAreaApplet::kMaxTri, "FG_CAMERA_LINK_CAMTYPE", 320},
    {SingleAreaApplet::kMaxTri, "FG_TAPGEOMETRY", 0x01100000},
    {SingleAreaApplet::kMaxMosaic, "FG_CAMERA_LINK_CAMTYPE", 308},
    {SingleAreaApplet::kMaxMosaic, "FG_TAPGEOMETRY", 0x01800000},
    {SingleAreaApplet::kMaxLuma, "FG_FORMAT", 3},
    {SingleAreaApplet::kMidMosaic, "FG_TRIGGEROUT_SELECT_FRONT_GPO_1", 61},
    {SingleAreaApplet::kMidMosaic, "FG_TRIGGEROUT_SELECT_GPO_4", 5},
};

TEST(SingleAreaDefaults, ValuesAndOrder) {
    for (const DefaultCheck& check : kDefaultChecks) {
        const auto calls = defaultCalls(check.applet);
        // Only the first call with a matching name is checked; a missing name stops the test at
        // the ASSERT.
        const auto it = std::find_if(calls.begin(), calls.end(), [&](const DefaultCall& c) { return c.name == check.name; });
        ASSERT_NE(it, calls.end()) << appletName(check.applet) << " " << check.name;
        EXPECT_EQ(it->integer, check.value) << appletName(check.applet) << " " << check.name;
    }
    // In kMidMosaic's default sequence, FG_BAYERINIT sits at 24 with green following at 25, and
    // FG_AREATRIGGERMODE at 28. In kMaxTri, red sits at 23 and green at 25.
    const auto mosaic = defaultCalls(SingleAreaApplet::kMidMosaic);
    EXPECT_EQ(mosaic.front().name, "FG_TIMEOUT");
    EXPECT_EQ(mosaic[24].name, "FG_BAYERINIT");
    EXPECT_EQ(mosaic[25].name, "FG_SCALINGFACTOR_GREEN");
    EXPECT_EQ(mosaic[28].name, "FG_AREATRIGGERMODE");
    EXPECT_EQ(mosaic.back().name, "FG_TRIGGER_OUTPUT_EVENT_SELECT");
    const auto tri = defaultCalls(SingleAreaApplet::kMaxTri);
    EXPECT_EQ(tri[23].name, "FG_SCALINGFACTOR_RED");
    EXPECT_EQ(tri[25].name, "FG_SCALINGFACTOR_GREEN");
}

}  // namespace
}  // namespace orvo::models::single_area
