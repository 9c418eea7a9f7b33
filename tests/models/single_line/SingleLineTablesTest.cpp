// The single-line group's member tables: FG rows with their index spot checks, design rows
// against each member's design description, descriptions, start values and Info constants. One
// table of facts over the six members.

#include "tests/support/GroupTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "models/common/engine/StartValues.h"
#include "models/single_line/SingleLineProfile.h"
#include "sim/design/DesignImage.h"

namespace orvo::models::single_line {
namespace {

using A = SingleLineApplet;

// The expected counts for one member. fgRows is checked against fgParameterRows, designRows
// against designParameterRows and constants against fgConstantRows. `at` and `absent` drive the
// name and id spot checks.
struct MemberFacts {
    A applet;
    std::size_t fgRows;
    std::size_t designRows;
    std::size_t constants;
    // Index spot checks: index -> {name, id}.
    std::vector<std::pair<std::size_t, std::pair<const char*, std::int32_t>>> at;
    // Names the member has no row for.
    std::vector<const char*> absent;
};

// gtest finds this overload by argument-dependent lookup and uses it to print a parameter in
// failure messages. Failures then show the applet's name rather than the raw bytes of the record.
void PrintTo(const MemberFacts& f, std::ostream* out) { *out << appletName(f.applet); }

// One record per member, in the order of kSingleLineApplets. Each index in `at` is a position in
// fgParameterRows, so inserting a row shifts every later spot check. For example, kMidTri lists
// FG_CAMERA_LINK_PIXEL_CLOCK_Z as absent and has 176 rows instead of 177, and its
// FG_FORMAT..FG_LUT_TYPE checks sit one below kMaxTri's (57 vs 58, 81 vs 82).
const MemberFacts kFacts[] = {
    {A::kMaxMosaicRgGb, 177, 149, 138,
     {{0, {"FG_TIMEOUT", 600}}, {35, {"FG_CAMERA_LINK_PIXEL_CLOCK_Z", 11016}}, {52, {"FG_WIDTH", 100}},
      {81, {"FG_SAMPLING_RATE", 200365}}, {108, {"FG_LINEPERIODE", 96}}, {133, {"FG_TRIGGEROUT_GPO_0_SOURCE", 200384}},
      {118, {"FG_IMGTRIGGERINPOLARITY", 8116}}, {167, {"FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", 200439}},
      {168, {"FG_SIGNAL_ANALYZER_CLEAR", 200438}}, {176, {"FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443}}},
     {"FG_BITALIGNMENT", "FG_CUSTOM_BIT_SHIFT_RIGHT", "FG_LUT_VALUE"}},
    {A::kMaxMosaicRbGg, 177, 152, 137,
     {{0, {"FG_TIMEOUT", 600}}, {81, {"FG_SAMPLING_RATE", 200365}}, {176, {"FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443}}},
     {"FG_BITALIGNMENT", "FG_LUT_VALUE"}},
    {A::kMaxTri, 177, 161, 141,
     {{58, {"FG_FORMAT", 700}}, {59, {"FG_BITALIGNMENT", 4010}}, {60, {"FG_PIXELDEPTH", 4000}},
      {61, {"FG_CUSTOM_BIT_SHIFT_RIGHT", 200396}}, {62, {"FG_CAMERASIMULATOR_ENABLE", 30099}},
      {81, {"FG_SCALINGFACTOR_GREEN", 13030}}, {82, {"FG_LUT_TYPE", 110017}}, {176, {"FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443}}},
     {"FG_BAYERINIT", "FG_SAMPLING_RATE", "FG_LUT_VALUE"}},
    {A::kMidTri, 176, 160, 142,
     {{35, {"FG_DEBUGSOURCE", 900001}}, {57, {"FG_FORMAT", 700}}, {58, {"FG_BITALIGNMENT", 4010}},
      {59, {"FG_PIXELDEPTH", 4000}}, {60, {"FG_CUSTOM_BIT_SHIFT_RIGHT", 200396}}, {80, {"FG_SCALINGFACTOR_GREEN", 13030}},
      {81, {"FG_LUT_TYPE", 110017}}, {175, {"FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443}}},
     {"FG_CAMERA_LINK_PIXEL_CLOCK_Z", "FG_BAYERINIT", "FG_SAMPLING_RATE", "FG_LUT_VALUE"}},
    {A::kMidLuma, 171, 156, 148,
     {{35, {"FG_DEBUGSOURCE", 900001}}, {58, {"FG_BITALIGNMENT", 4010}}, {60, {"FG_CUSTOM_BIT_SHIFT_RIGHT", 200396}},
      {77, {"FG_IMG_SELECT", 25111}}, {78, {"FG_LUT_TYPE", 110017}}, {81, {"FG_LUT_OUT_BITS", 300008}},
      {82, {"FG_LUT_VALUE", 300001}}, {83, {"FG_LUT_CUSTOM_FILE", 300000}}, {170, {"FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443}}},
     {"FG_CAMERA_LINK_PIXEL_CLOCK_Z", "FG_SCALINGFACTOR_RED", "FG_BAYERINIT", "FG_SAMPLING_RATE", "FG_LUT_VALUE_RED"}},
    {A::kMaxLuma, 172, 142, 137,
     {{35, {"FG_CAMERA_LINK_PIXEL_CLOCK_Z", 11016}}, {59, {"FG_BITALIGNMENT", 4010}}, {60, {"FG_PIXELDEPTH", 4000}},
      {61, {"FG_CUSTOM_BIT_SHIFT_RIGHT", 200396}}, {78, {"FG_IMG_SELECT", 25111}}, {79, {"FG_LUT_TYPE", 110017}},
      {83, {"FG_LUT_VALUE", 300001}}, {84, {"FG_LUT_CUSTOM_FILE", 300000}}, {171, {"FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443}}},
     {"FG_SCALINGFACTOR_BLUE", "FG_BAYERINIT", "FG_SAMPLING_RATE", "FG_LUT_VALUE_GREEN"}},
};
// A member added to the group and not here stops the compilation: its counts are pinned too.
static_assert(std::size(kFacts) == kSingleLineApplets.size(), "one record of counts per member");

// A value-parameterised fixture with no state of its own. Each TEST_P below runs once per kFacts
// record.
class MemberTables : public ::testing::TestWithParam<MemberFacts> {};

TEST_P(MemberTables, FgRowsCountAndIndexes) {
    const MemberFacts& f = GetParam();
    const auto rows = fgParameterRows(f.applet);
    // ASSERT rather than EXPECT: on a count mismatch the test stops, so the rows[index] reads
    // below never run against a shorter table. The largest spot index is always one below its
    // member's fgRows, e.g. 176 for 177.
    ASSERT_EQ(rows.size(), f.fgRows);
    // Each spot check pins both halves of a row. A name in the right place with the wrong id still
    // fails.
    for (const auto& [index, row] : f.at) {
        EXPECT_STREQ(rows[index].name, row.first) << index;
        EXPECT_EQ(rows[index].id, row.second) << index;
    }
    // Names this member must not know, looked up through the member rather than the row list. This
    // exercises findByName's miss path.
    for (const char* name : f.absent) {
        EXPECT_EQ(memberOf(f.applet).findByName(name), nullptr) << name;
    }
    // One row per name and per id: the registry's maps and the dispatch need both.
    std::set<std::string> names;
    std::set<std::int32_t> ids;
    for (const auto& row : rows) {
        // set::insert reports false in .second when the key is already present, so a repeated name
        // or id fails here and names the row.
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_TRUE(ids.insert(row.id).second) << row.name;
        // The id lookup must lead back to the same row the list holds, tying find() to the table
        // order.
        EXPECT_EQ(memberOf(f.applet).find(row.id)->name, std::string(row.name));
    }
    // FG_PARAM_DESCR is answered by the dispatch, never a row.
    EXPECT_EQ(memberOf(f.applet).find(24114), nullptr);
}

// The design description of each member lists the names start-up looks up, in that order, first.
TEST_P(MemberTables, DesignRowsAreTheDesignsLookupListTaggedForTheOnePort) {
    const MemberFacts& f = GetParam();
    const auto rows = designParameterRows(f.applet);
    // The design description may list more parameters than there are rows; the rows must match its
    // leading entries in order.
    ASSERT_EQ(rows.size(), f.designRows);
    // The description is read from the source tree and pulled whole into a string through rdbuf
    // before parsing.
    std::ifstream in(std::string(ORVO_SOURCE_DIR) + "/applets/" + appletName(f.applet) + "/design.txt");
    std::stringstream text;
    text << in.rdbuf();
    const sim::DesignContent design = sim::parseDescription(text.str());
    ASSERT_GE(design.parameters.size(), rows.size());
    // Position k in rows must carry the name at position k in the description, so reordering
    // either side fails at the first shifted index.
    for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(design.parameters[k].name, rows[k].name) << k;
        // A status value the design refuses to take is only ever read.
        if (design.parameters[k].readOnly) {
            EXPECT_FALSE(rows[k].isWritten()) << rows[k].name;
        }
        // Every design row is tagged for port 0, the only port these members have.
        EXPECT_EQ(rows[k].port, 0) << rows[k].name;
        // The trigger and I/O process is the routing's slot family, but for the input debouncer,
        // which the camera's line trigger programs with its debouncing.
        const bool io = std::string_view(rows[k].name).starts_with("Device1_Process1_");
        // The debouncer is recognised by its slot, not by its name, since it shares the
        // Device1_Process1_ prefix.
        const bool debouncer = rows[k].slot == slot(LineTriggerSlot::DebouncePrescale);
        // TriggerShared holds exactly when both conditions meet. A Device1_Process1_ row in the
        // DebouncePrescale slot must not be TriggerShared, and no Device1_Process0_ row may be
        // either.
        EXPECT_EQ(rows[k].slot.form == SlotForm::TriggerShared, io && !debouncer) << rows[k].name;
    }
    // Each row holds a slot of its own, so a form's write reaches exactly that row.
    const SlotMap slots = SlotMap::build(rows, 0);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        ASSERT_TRUE(rows[k].slot.isSet()) << rows[k].name;
        // If two rows shared a slot, the map could point to only one of them and the other's k
        // would not match.
        EXPECT_EQ(slots[rows[k].slot], static_cast<std::int32_t>(k)) << rows[k].name;
    }
}

TEST_P(MemberTables, InfoConstantsHoldEachNameOnce) {
    const MemberFacts& f = GetParam();
    const auto constants = fgConstantRows(f.applet);
    // EXPECT rather than ASSERT, so the duplicate check still runs and reports names when the
    // count is off.
    EXPECT_EQ(constants.size(), f.constants);
    std::set<std::string_view> names;
    for (const FgConstantRow& c : constants) EXPECT_TRUE(names.insert(c.name).second) << c.name;
}

// The name generator turns each record into its applet name, so each instance is labelled by
// member instead of by a number.
INSTANTIATE_TEST_SUITE_P(SingleLine, MemberTables, ::testing::ValuesIn(kFacts),
                         [](const auto& info) { return std::string(appletName(info.param.applet)); });

TEST(SingleLineConstants, MemberTablesDifferAsTheirSensorsDo) {
    struct Case {
        A applet;
        const char* name;
        // The same value seeds the output below, so a case expecting it passes only when the
        // lookup leaves the output untouched.
        std::int32_t value;   // -2070: not in the member's table
    };
    // The lower-case "fg_double" case expects the miss value, which makes the lookup case
    // sensitive. The same name can also differ by member: FG_DOUBLE is 2 on kMaxMosaicRgGb and
    // missing on kMaxTri.
    const Case cases[] = {
        {A::kMaxMosaicRgGb, "FG_DOUBLE", 2},
        {A::kMaxMosaicRgGb, "FG_SIGNAL_CAM0_LINE_START", 2100},
        {A::kMaxMosaicRgGb, "TRGINSOFTWARE", -1},
        {A::kMaxMosaicRgGb, "FG_OTHER", -1},
        {A::kMaxMosaicRgGb, "FG_GEOMETRY_10X", 0x0A100000},
        {A::kMaxMosaicRgGb, "CC_NOT_FRONT_GPI_3", 1110},
        {A::kMaxMosaicRgGb, "fg_double", -2070},
        {A::kMaxMosaicRgGb, "FG_GRAY", -2070},
        {A::kMaxMosaicRbGg, "FG_CL_FULL_8_TAP_10_BIT", -2070},
        {A::kMaxMosaicRbGg, "RedFollowedByGreen", -2070},
        {A::kMaxMosaicRbGg, "BlueRedLineFollowedByGreenLine", 11},
        {A::kMaxMosaicRbGg, "GreenLineFollowedByRedBlueLine", 12},
        {A::kMaxMosaicRbGg, "FG_SINGLE", 1},
        {A::kMaxTri, "FG_CL_FULL_8_TAP_RGB_30", 322},
        {A::kMaxTri, "FG_CL_FULL_8_TAP_8_BIT", -2070},
        {A::kMaxTri, "FG_GEOMETRY_2X2M", 0x02220000},
        {A::kMaxTri, "FG_GEOMETRY_1X8", -2070},
        {A::kMaxTri, "FG_COL48", 6},
        {A::kMaxTri, "FG_COL36", -2070},
        {A::kMaxTri, "FG_CUSTOM_BIT_SHIFT_MODE", 2},
        {A::kMaxTri, "FG_DOUBLE", -2070},
        {A::kMidTri, "FG_CL_MEDIUM_RGB_36", 218},
        {A::kMidTri, "FG_COL36", 7},
        {A::kMidLuma, "FG_CL_MEDIUM_3_TAP_12_BIT", 220},
        {A::kMidLuma, "FG_GEOMETRY_3X", 0x03100000},
        {A::kMidLuma, "FG_GEOMETRY_4X2E", 0x04210000},
        {A::kMidLuma, "FG_GEOMETRY_8X", -2070},
        {A::kMidLuma, "FG_GRAY12", 22},
        {A::kMidLuma, "FG_COL24", -2070},
        {A::kMaxLuma, "FG_GRAY10", 21},
        {A::kMaxLuma, "FG_GRAY12", -2070},
        {A::kMaxLuma, "FG_GEOMETRY_5X2", 0x05200000},
        {A::kMaxLuma, "FG_LEFT_ALIGNED", 1},
    };
    for (const Case& c : cases) {
        // The output starts at the miss value and constantValue's return is ignored; only what it
        // leaves in value is compared.
        std::int32_t value = -2070;
        memberOf(c.applet).constantValue(c.name, &value);
        EXPECT_EQ(value, c.value) << appletName(c.applet) << " " << c.name;
    }
}

// ---- Descriptions ----------------------------------------------------------------------------------

std::string descriptionOf(A applet, std::string_view name) {
    // A missing row yields "(no row)", so a wrong member or name shows up as a readable mismatch
    // instead of a dereference.
    const SingleLineRow* row = memberOf(applet).findByName(name);
    return row ? row->description : "(no row)";
}

TEST(SingleLineDescriptions, TextsAreKeptLetterForLetter) {
    const A ref = A::kMaxMosaicRgGb;
    // The long text is pinned only by its length, 880 characters; the texts below are pinned in
    // full or by a prefix.
    EXPECT_EQ(descriptionOf(ref, "FG_SHAFTENCODER_COMPENSATION_ENABLE").size(), 880u);
    EXPECT_EQ(descriptionOf(ref, "FG_SIGNAL_ANALYZER_CLEAR"), "Clear all measurement results. ");
    EXPECT_EQ(descriptionOf(ref, "FG_SIGNAL_ANALYZER_1_SOURCE"), "Select the signal source analyzer module 0");
    // The two polarity rows must carry identical text, whatever that text is.
    EXPECT_EQ(descriptionOf(ref, "FG_SIGNAL_ANALYZER_1_POLARITY"), descriptionOf(ref, "FG_SIGNAL_ANALYZER_0_POLARITY"));
    // Only the first 70 characters are compared, kept letter for letter as stored, spelling
    // included.
    EXPECT_EQ(descriptionOf(ref, "FG_SHAFTENCODERLEADING").substr(0, 70),
              "Defines the leading signal / direction for the shadt encoder. A forewa");
    EXPECT_EQ(descriptionOf(ref, "FG_TIMEOUT"),
              "Internal framegrabber image timeout. This is independend of the runtime timeout value.");
    EXPECT_EQ(descriptionOf(ref, "FG_CAMERA_LINK_PIXEL_CLOCK_Z"),
              "Returns the currently measured pixel clock for Camera Link chip Z.");
    EXPECT_EQ(descriptionOf(ref, "FG_SENSORWIDTH"),
              "Sensor width in selected tap geometry. Value is ignored if only one X-zone and vantage pont = Top-Left");
    // Both Bayer members speak of the Rgb white balancing.
    for (A applet : {A::kMaxMosaicRgGb, A::kMaxMosaicRbGg, A::kMaxTri}) {
        // The same white-balance text is expected in all three members the loop covers.
        EXPECT_EQ(descriptionOf(applet, "FG_SCALINGFACTOR_BLUE"), "Blue gain of the Rgb white balancing.");
    }
    EXPECT_EQ(descriptionOf(A::kMaxTri, "FG_CUSTOM_BIT_SHIFT_RIGHT"),
              "Define a custom right bit shift. Set FG_BITALIGNEMENT to custom.");
    // The same LUT text in both luma members, which are the two whose spot checks place
    // FG_LUT_VALUE at an index.
    EXPECT_EQ(descriptionOf(A::kMidLuma, "FG_LUT_VALUE"), "Field with LUT Values.");
    EXPECT_EQ(descriptionOf(A::kMaxLuma, "FG_LUT_VALUE"), "Field with LUT Values.");
}

TEST(SingleLineDescriptions, EveryRowHasOneAndOnlyTheSdkOwnedOnesAreEmpty) {
    // The seven names whose description must be empty, identical in every member.
    const std::set<std::string> empty = {"FG_TRANSFER_LEN", "FG_NR_OF_PROCESSES", "FG_NR_OF_DMAS", "FG_NR_OF_CAMS",
                                         "FG_DMA_PORT",     "FG_CAM_PORT",        "FG_APC_STOP_TIMEOUT"};
    for (A applet : kSingleLineApplets) {
        std::set<std::string> seen;
        for (const auto& row : fgParameterRows(applet)) {
            // A null pointer is refused before the first character is read on the next line.
            ASSERT_NE(row.description, nullptr) << row.name;
            if (*row.description == '\0') seen.insert(row.name);
        }
        // Set equality checks both directions. Any other row with an empty text fails, and so does
        // one of these seven carrying text.
        EXPECT_EQ(seen, empty) << appletName(applet);
    }
    // A member's shared rows carry the reference's texts.
    for (A applet : kSingleLineApplets) {
        for (const auto& row : fgParameterRows(applet)) {
            // The reference member is searched by id, not by name.
            const SingleLineRow* ref = memberOf(A::kMaxMosaicRgGb).find(row.id);
            // Rows the reference has no id for are skipped; only shared rows must agree.
            if (ref) {
                // STREQ compares contents, so shared texts may live at different addresses.
                EXPECT_STREQ(row.description, ref->description) << appletName(applet) << " " << row.name;
            }
        }
    }
}

// ---- Start values ----------------------------------------------------------------------------------

std::int32_t startInt(A applet, const char* name) {
    const Member<SingleLineGroup>& member = memberOf(applet);
    // A fresh start-value record for this member, built anew on each call so no earlier case leaks
    // in.
    SingleLineValues values = SingleLineGroup::initialValues(member, 0);
    const SingleLineRow* row = member.findByName(name);
    // -999999 marks a missing row or a row without a shadow. It differs from every expected value
    // in the cases, so either shortfall fails visibly.
    if (!row || !row->shadow) return -999999;
    Value v;
    // The row's shadow is read out of the start values into v, the same way the group reads a
    // stored value.
    loadShadow(row->shadow, values, v);
    // Only the integer field is used; the cast narrows it to the 32-bit width of the expected
    // values.
    return static_cast<std::int32_t>(v.integer);
}

TEST(SingleLineStartValues, EachMemberStartsWithItsOwnValues) {
    struct Case {
        A applet;
        const char* name;
        std::int32_t value;
    };
    // Start values differ per member. FG_CAMERA_LINK_CAMTYPE is 308, 320, 216, 208 and 308 across
    // the five members listed, and FG_BAYERINIT is 2 on kMaxMosaicRgGb but 11 on kMaxMosaicRbGg.
    const Case cases[] = {
        {A::kMaxMosaicRgGb, "FG_CAMERA_LINK_CAMTYPE", 308}, {A::kMaxMosaicRgGb, "FG_TAPGEOMETRY", 0x01800000},
        {A::kMaxMosaicRgGb, "FG_FORMAT", 2},                {A::kMaxMosaicRgGb, "FG_SAMPLING_RATE", 2},
        {A::kMaxMosaicRgGb, "FG_CAMERASIMULATOR_SELECT_MODE", 1},
        {A::kMaxMosaicRgGb, "FG_SHAFTENCODERINSRC", 2},     {A::kMaxMosaicRgGb, "FG_DIGIO_OUTPUT", 3},
        {A::kMaxMosaicRgGb, "FG_CC1_SOURCE", 2000},         {A::kMaxMosaicRgGb, "FG_CC4_SOURCE", 5},
        {A::kMaxMosaicRgGb, "FG_CCSEL0", 0},                {A::kMaxMosaicRgGb, "FG_CCSEL3", 5},
        {A::kMaxMosaicRgGb, "FG_DEBUGINSERT", 1},           {A::kMaxMosaicRgGb, "FG_BAYERINIT", 2},
        {A::kMaxMosaicRbGg, "FG_SENSORWIDTH", 8192},        {A::kMaxMosaicRbGg, "FG_WIDTH", 8192},
        {A::kMaxMosaicRbGg, "FG_CAMERASIMULATOR_WIDTH", 16384}, {A::kMaxMosaicRbGg, "FG_BAYERINIT", 11},
        {A::kMaxTri, "FG_CAMERA_LINK_CAMTYPE", 320},        {A::kMaxTri, "FG_TAPGEOMETRY", 0x01100000},
        {A::kMaxTri, "FG_BITALIGNMENT", 1},                 {A::kMaxTri, "FG_CUSTOM_BIT_SHIFT_RIGHT", 0},
        {A::kMidTri, "FG_CAMERA_LINK_CAMTYPE", 216},        {A::kMidTri, "FG_TAPGEOMETRY", 0x01100000},
        {A::kMidLuma, "FG_CAMERA_LINK_CAMTYPE", 208},       {A::kMidLuma, "FG_FORMAT", 3},
        {A::kMaxLuma, "FG_CAMERA_LINK_CAMTYPE", 308},       {A::kMaxLuma, "FG_FORMAT", 3},
        {A::kMaxLuma, "FG_SENSORWIDTH", 1024},
    };
    for (const Case& c : cases) EXPECT_EQ(startInt(c.applet, c.name), c.value) << appletName(c.applet) << " " << c.name;

    // Floating values are compared exactly with ==, so the start values must be stored as exactly
    // these literals.
    const SingleLineValues v = SingleLineGroup::initialValues(memberOf(A::kMaxMosaicRgGb), 0);
    EXPECT_EQ(v.linePeriode, 200.0);
    EXPECT_EQ(v.lineExposure, 19.0);
    EXPECT_EQ(v.lineTriggerDebouncing, 0.112);
    EXPECT_EQ(v.cameraSimulatorPixelFrequency, 40.0);
    EXPECT_EQ(v.processingGain, 1.0);
    EXPECT_EQ(v.scalingFactorGreen, 1.0);
    // The start-up section starts empty: the metadata step fills it.
    EXPECT_EQ(v.debugEntries.count, 0);
    // The count is zero and the first entry's name is empty, both fields checked.
    EXPECT_EQ(v.debugEntries.entries[0].name[0], '\0');
    EXPECT_EQ(v.bayerStartPattern, 0u);
    // The red LUT starts with every entry zero.
    EXPECT_TRUE(std::all_of(v.lutRed.begin(), v.lutRed.end(), [](std::int32_t e) { return e == 0; }));
}

// The committed output mappings start as the working ones, GPO 0 to custom signal event 1.
TEST(SingleLineStartValues, OutputMappingsStartCommittedAsWorking) {
    const SingleLineValues v = SingleLineGroup::initialValues(memberOf(A::kMaxLuma), 0);
    // The committed mappings come from initialShared for the same member, here kMaxLuma, as the
    // working values above.
    const SingleLineShared m = SingleLineGroup::initialShared(memberOf(A::kMaxLuma));
    EXPECT_EQ(m.outputSource, v.outputSource);
    EXPECT_EQ(m.outputPolarity, v.outputPolarity);
    // All fourteen committed sources are pinned in order. GPO 0 is first, at 2002.
    const std::array<std::int32_t, 14> sources{2002, 2001, 2000, 5, 5, 5, 5, 5, 2002, 2001, 2000, 2100, 2000, 2002};
    EXPECT_EQ(m.outputSource, sources);
    // Every committed polarity starts at 1.
    EXPECT_TRUE(std::all_of(m.outputPolarity.begin(), m.outputPolarity.end(), [](std::int32_t p) { return p == 1; }));
}

// Every single-line design sorts its taps with a full sorter or a parallel resort: a profile
// without a sorter, or with one of another form (the dual-line RGB design's four selects), has no
// design rows here and is refused, naming the group, where the rules once read past it.
TEST(SingleLineProfiles, ASorterWithoutDesignRowsIsRefused) {
    // One reference identity is reused for both applets, so only the profile and its sorter vary
    // between cases.
    const MemberIdentity& identity = memberOf(A::kMaxMosaicRgGb).identity();
    struct Case {
        const char* what;
        const calc::LineSorterConstants* sorter;
        const char* refusal;   // null: derived
    };
    // A null refusal means the profile is expected to derive; any other entry is the exact message
    // the logic_error must carry.
    const Case cases[] = {
        {"no sorter", nullptr, "single-line rules: no design rows without a sorter"},
        {"four selects", &calc::kDualLineRgbSorter, "single-line rules: no design rows for that sorter"},
        {"the full sorter", &calc::kFullLineSorter, nullptr},
        {"a parallel resort", &calc::kGrayParallelResortSorter, nullptr},
    };
    for (const A applet : {A::kMaxMosaicRgGb, A::kMaxTri}) {   // one without an output multiplexer, one with
        for (const Case& c : cases) {
            // Each failure is labelled with the applet and the sorter case.
            SCOPED_TRACE(std::string(appletName(applet)) + " with " + c.what);
            // A local copy of the member's profile; changing its sorter affects only this case.
            Profile profile = profileOf(applet);
            profile.sorter = c.sorter;
            // Edits over the reference rows and design rows, made fresh per case so no derivation
            // sees another's edits.
            MemberEdits<SingleLineGroup> edits(referenceRows(), referenceDesignRows());
            if (c.refusal == nullptr) {
                // A derivable sorter must reach the derived constants as the same pointer.
                EXPECT_EQ(deriveAddedMember(identity, profile, edits).constants.sorter.line, c.sorter);
                continue;
            }
            try {
                deriveAddedMember(identity, profile, edits);
                // This is reached only if derivation returned without throwing, i.e. the refused
                // profile was accepted.
                ADD_FAILURE() << "the profile was taken";
            } catch (const std::logic_error& e) {
                // The message must match the case's text exactly.
                EXPECT_STREQ(e.what(), c.refusal);
            }
        }
    }
}

}  // namespace
}  // namespace orvo::models::single_line
