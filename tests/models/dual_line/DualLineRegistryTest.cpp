// The fixed FG parameter tables of the dual-line applets and the registry start-up fills from
// them: indexes, ids and descriptions of the three members, and the DRA_ and DZTA_ names that
// follow the fixed rows.

#include "tests/support/GroupTables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "models/common/engine/ParameterRegistry.h"
#include "models/dual_line/DualLineGroup.h"

namespace orvo::models::dual_line {
namespace {

// Fills a registry from the member's fixed rows and the SDK event blocks. With the default inputs
// no DRA_ or DZTA_ names are added, so the count equals the number of fixed rows.
ParameterRegistry registryOf(DualLineApplet applet, RegistryInputs in = {}) {
    ParameterRegistry registry;
    initParameterRegistry(registry, fgParameterRows(applet), sdkEventBlocks(), in);
    return registry;
}

// One spot check: the name expected at a registry index and the FG id that name must resolve to.
struct IndexCase {
    std::int32_t index;
    const char* name;
    std::int32_t id;
};

// Expectations for one member: its fixed row count, spot checks by index, and FG names it must not
// know.
struct TableCase {
    DualLineApplet applet;
    std::int32_t count;
    std::vector<IndexCase> at;
    std::vector<const char*> absent;
};

// Tri carries 173 rows while luma and mosaic carry 171 each, and one name can sit at different
// indexes in different members, for example FG_LINEPERIODE at 102 in luma and mosaic but 104 in
// tri.
const TableCase kTables[] = {
    {DualLineApplet::kLuma, 171,
     {{0, "FG_TIMEOUT", 600}, {24, "FG_NR_OF_PROCESSES", 3070}, {47, "FG_TAPGEOMETRY", 300111},
      {57, "FG_BITALIGNMENT", 4010}, {77, "FG_LUT_ENABLE", 12030}, {82, "FG_LUT_VALUE", 300001},
      {102, "FG_LINEPERIODE", 96}, {110, "FG_IMGTRIGGER_IS_BUSY", 110066}, {148, "FG_DIGIO_INPUT", 14010},
      {161, "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", 200439}, {166, "FG_CCSEL3", 14004},
      {170, "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443}},
     {"FG_SCALINGFACTOR_RED", "FG_BAYERINIT", "FG_LUT_VALUE_RED", "FG_PARAM_DESCR"}},
    {DualLineApplet::kTri, 173,
     {{0, "FG_TIMEOUT", 600}, {47, "FG_TAPGEOMETRY", 300111}, {57, "FG_PIXELDEPTH", 4000},
      {74, "FG_IMG_SELECT", 25111}, {75, "FG_SCALINGFACTOR_RED", 13000}, {76, "FG_SCALINGFACTOR_BLUE", 13010},
      {77, "FG_SCALINGFACTOR_GREEN", 13030}, {78, "FG_LUT_TYPE", 110017}, {81, "FG_LUT_OUT_BITS", 300008},
      {82, "FG_LUT_VALUE_RED", 300009}, {84, "FG_LUT_VALUE_BLUE", 300011}, {85, "FG_LUT_CUSTOM_FILE", 300000},
      {104, "FG_LINEPERIODE", 96}, {172, "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443}},
     {"FG_BITALIGNMENT", "FG_CUSTOM_BIT_SHIFT_RIGHT", "FG_LUT_ENABLE", "FG_LUT_VALUE", "FG_BAYERINIT"}},
    {DualLineApplet::kMosaic, 171,
     {{0, "FG_TIMEOUT", 600}, {46, "FG_DEBUGSAVECONFIG", 900013}, {47, "FG_WIDTH", 100},
      {71, "FG_IMG_SELECT", 25111}, {72, "FG_SCALINGFACTOR_RED", 13000}, {74, "FG_SCALINGFACTOR_GREEN", 13030},
      {75, "FG_BAYERINIT", 13020}, {76, "FG_LUT_TYPE", 110017}, {80, "FG_LUT_VALUE_RED", 300009},
      {82, "FG_LUT_VALUE_BLUE", 300011}, {102, "FG_LINEPERIODE", 96},
      {170, "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443}},
     {"FG_TAPGEOMETRY", "FG_SENSORWIDTH", "FG_VANTAGEPOINT", "FG_LUT_VALUE", "FG_BITALIGNMENT"}},
};
// A member added to the group and not here stops the compilation: its counts are pinned too.
static_assert(std::size(kTables) == kDualLineApplets.size(), "one record of counts per member");

// Parameterised over kTables, with one instance per member.
class FixedTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(FixedTable, IndexesNamesAndIdsOfTheMember) {
    const TableCase& c = GetParam();
    const ParameterRegistry registry = registryOf(c.applet);
    // Comparing with the row count as well confirms that the registry adds nothing to the fixed
    // rows when no inputs are given.
    ASSERT_EQ(registry.parameterCount(), c.count);
    ASSERT_EQ(fgParameterRows(c.applet).size(), static_cast<std::size_t>(c.count));
    for (const IndexCase& at : c.at) {
        ASSERT_NE(registry.nameAt(at.index), nullptr) << at.index;
        EXPECT_STREQ(registry.nameAt(at.index), at.name) << at.index;
        std::int32_t id = 0;
        EXPECT_TRUE(registry.idByName(at.name, &id)) << at.name;
        EXPECT_EQ(id, at.id) << at.name;
    }
    // An index just past the end and an index below zero both answer nullptr.
    EXPECT_EQ(registry.nameAt(c.count), nullptr);
    EXPECT_EQ(registry.nameAt(-1), nullptr);
    for (const char* name : c.absent) {
        // A null out pointer is accepted for a pure existence check.
        EXPECT_FALSE(registry.idByName(name, nullptr)) << name;
        // A name the member lacks has no description and answers the placeholder "-" on port 0.
        EXPECT_STREQ(registry.descriptionOf(0, name), "-") << name;
    }
    // Every row: one name, one id; FG ids never reach the DRA_ or DZTA_ ranges.
    std::set<std::string> names;
    std::set<std::int32_t> ids;
    for (const FgParameterRow& row : fgParameterRows(c.applet)) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_TRUE(ids.insert(row.id).second) << row.name;
        // Ids lie in 1 to 1000000. DRA_Status later resolves to 1000000 + 9 = 1000009, which is
        // above this bound.
        EXPECT_GT(row.id, 0);
        EXPECT_LE(row.id, 1000000);
    }
    // Two DMA channels map to processes 0 and 1; channel 2 has no process and answers -1.
    EXPECT_EQ(registry.processOfDma(0), 0);
    EXPECT_EQ(registry.processOfDma(1), 1);
    EXPECT_EQ(registry.processOfDma(2), -1);
}

INSTANTIATE_TEST_SUITE_P(DualLine, FixedTable, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(appletName(info.param.applet)).substr(17); });

// Port 0 and port 1 answer the same text for every luma row. Texts are compared exactly, trailing
// spaces included.
TEST(Descriptions, SameTextOnBothPortsExactlyAsKept) {
    const ParameterRegistry luma = registryOf(DualLineApplet::kLuma);
    for (const FgParameterRow& row : fgParameterRows(DualLineApplet::kLuma)) {
        EXPECT_STREQ(luma.descriptionOf(0, row.name), row.description) << row.name;
        EXPECT_STREQ(luma.descriptionOf(1, row.name), row.description) << row.name;
    }
    // Port 2 does not exist, so the lookup answers nullptr instead of "-".
    EXPECT_EQ(luma.descriptionOf(2, "FG_TIMEOUT"), nullptr);
    EXPECT_STREQ(luma.descriptionOf(1, "FG_TIMEOUT"),
                 "Internal framegrabber image timeout. This is independend of the runtime timeout value.");
    EXPECT_STREQ(luma.descriptionOf(0, "FG_SIGNAL_ANALYZER_CLEAR"), "Clear all measurement results. ");
    EXPECT_STREQ(luma.descriptionOf(0, "FG_SENSORWIDTH"),
                 "Sensor width in selected tap geometry. Value is ignored if only one X-zone and vantage pont = "
                 "Top-Left");
    EXPECT_STREQ(luma.descriptionOf(0, "FG_SIGNAL_ANALYZER_1_SOURCE"), "Select the signal source analyzer module 0");
    // Seven parameters have a row with no text; a name without a row answers "-".
    int empty = 0;
    // Each comparison gives 0 or 1, so the sum counts the rows whose text is empty.
    for (const FgParameterRow& row : fgParameterRows(DualLineApplet::kLuma)) empty += *row.description == '\0';
    EXPECT_EQ(empty, 7);
    // An empty row answers "" while an unknown name answers "-", which keeps the two cases apart.
    EXPECT_STREQ(luma.descriptionOf(0, "FG_TRANSFER_LEN"), "");
    EXPECT_STREQ(luma.descriptionOf(0, "FG_PARAM_DESCR"), "-");
    // Lookups are case-sensitive, so the lower-case form is unknown.
    EXPECT_STREQ(luma.descriptionOf(0, "fg_timeout"), "-");

    const ParameterRegistry tri = registryOf(DualLineApplet::kTri);
    // Tri lacks the single gray LUT name, so it answers "-" there, while its red LUT field has
    // text.
    EXPECT_STREQ(tri.descriptionOf(0, "FG_LUT_VALUE"), "-");
    EXPECT_STREQ(tri.descriptionOf(1, "FG_LUT_VALUE_RED"), "Field with red LUT Values.");
    EXPECT_STREQ(tri.descriptionOf(0, "FG_SCALINGFACTOR_BLUE"), "Blue gain of the Rgb white balancing.");
    const ParameterRegistry mosaic = registryOf(DualLineApplet::kMosaic);
    EXPECT_STREQ(mosaic.descriptionOf(1, "FG_BAYERINIT"), "Select the Bayer pattern starting at the top left corner.");
    EXPECT_STREQ(mosaic.descriptionOf(0, "FG_TAPGEOMETRY"), "-");
    // Shared names carry the reference text in every member.
    for (DualLineApplet member : {DualLineApplet::kTri, DualLineApplet::kMosaic}) {
        const ParameterRegistry registry = registryOf(member);
        for (const FgParameterRow& row : fgParameterRows(DualLineApplet::kLuma)) {
            const char* text = registry.descriptionOf(0, row.name);
            if (std::strcmp(text, "-") != 0) {
                EXPECT_STREQ(text, row.description) << row.name;
            }
        }
    }
}

// Checks the names added after the fixed rows. DRA_ names for registers come first when direct
// access is on, then DZTA_ names for inspect keys the design gives a positive id. The key with
// value "y" stays out even though its id is 500030.
TEST(RegistryNames, RegistersThenDesignParametersFollowTheFixedRows) {
    std::map<std::string, std::string> conf = {
        {"Device1_Process1_Buffer_0_DRAM_A_0_RamDataWidth", "yes"},
        {"Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth", "ON"},
        {"Device1_Process0_Unknown", "1"},     // the design does not know it
        {"Device1_Process0_ZeroId", "true"},   // the SDK answers 0 for it
        {"Device1_Process0_Camera_BaseMode", "y"},
    };
    // These are the ids the design answers. Unknown is not listed and gets -2070 below, and ZeroId
    // gets 0.
    const std::map<std::string, std::int32_t> designIds = {
        {"Device1_Process1_Buffer_0_DRAM_A_0_RamDataWidth", 500010},
        {"Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth", 500020},
        {"Device1_Process0_ZeroId", 0},
        {"Device1_Process0_Camera_BaseMode", 500030},
    };
    const char* registers[] = {"Ctrl", "Status"};
    RegistryInputs in;
    in.directRegisterAccess = true;
    in.registers.count = [] { return 2; };
    // Registers are read as registers[i - 1], so the registry is expected to ask for indexes 1 to
    // count.
    in.registers.nameAt = [&](std::int32_t i) { return registers[i - 1]; };
    // Ctrl gets register id 7, and every other name gets 9.
    in.registers.idOf = [](const char* name) { return std::strcmp(name, "Ctrl") == 0 ? 7 : 9; };
    in.designParameterId = [&](const char* name) {
        auto it = designIds.find(name);
        return it == designIds.end() ? -2070 : it->second;
    };
    // std::map iterates in key order, so the inspect keys arrive sorted.
    in.inspect.keys = [&] {
        std::vector<std::string> keys;
        for (const auto& [key, value] : conf) keys.push_back(key);
        return keys;
    };
    in.inspect.valueOf = [&](const std::string& key) { return conf[key]; };

    for (DualLineApplet applet : kDualLineApplets) {
        SCOPED_TRACE(appletName(applet));
        const ParameterRegistry registry = registryOf(applet, in);
        const std::int32_t fixed = static_cast<std::int32_t>(fgParameterRows(applet).size());
        // Four names follow the fixed rows: two DRA_ and two DZTA_. Unknown (-2070), ZeroId (0)
        // and Camera_BaseMode (value "y") are left out.
        ASSERT_EQ(registry.parameterCount(), fixed + 4);
        EXPECT_STREQ(registry.nameAt(fixed), "DRA_Ctrl");
        EXPECT_STREQ(registry.nameAt(fixed + 1), "DRA_Status");
        // Design parameters in ascending byte order of their names: Process0 before Process1.
        EXPECT_STREQ(registry.nameAt(fixed + 2), "DZTA_Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth");
        EXPECT_STREQ(registry.nameAt(fixed + 3), "DZTA_Device1_Process1_Buffer_0_DRAM_A_0_RamDataWidth");
        std::int32_t id = 0;
        EXPECT_TRUE(registry.idByName("DRA_Status", &id));
        // A DRA_ id is 1000000 plus the register id: Status has 9, giving 1000009.
        EXPECT_EQ(id, 1000009);
        EXPECT_TRUE(registry.dztaIdByName("DZTA_Device1_Process1_Buffer_0_DRAM_A_0_RamDataWidth", &id));
        // A DZTA_ id is 2000000 plus the design id: 500010 gives 2500010.
        EXPECT_EQ(id, 2500010);
        // DZTA_ names are not FG names; names the SDK answered below 1 are not exposed at all.
        EXPECT_FALSE(registry.idByName("DZTA_Device1_Process1_Buffer_0_DRAM_A_0_RamDataWidth", nullptr));
        EXPECT_FALSE(registry.dztaIdByName("DZTA_Device1_Process0_Unknown", nullptr));
        EXPECT_FALSE(registry.dztaIdByName("DZTA_Device1_Process0_ZeroId", nullptr));
        EXPECT_FALSE(registry.dztaIdByName("DZTA_Device1_Process0_Camera_BaseMode", nullptr));
        // DRA_ names have no description row, so they answer "-".
        EXPECT_STREQ(registry.descriptionOf(0, "DRA_Ctrl"), "-");
    }

    // With direct access off, the DRA_ names disappear and the DZTA_ names start right after the
    // 171 fixed luma rows.
    in.directRegisterAccess = false;
    const ParameterRegistry off = registryOf(DualLineApplet::kLuma, in);
    EXPECT_EQ(off.parameterCount(), 171 + 2);
    EXPECT_FALSE(off.idByName("DRA_Ctrl", nullptr));
    EXPECT_STREQ(off.nameAt(171), "DZTA_Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth");
}

}  // namespace
}  // namespace orvo::models::dual_line
