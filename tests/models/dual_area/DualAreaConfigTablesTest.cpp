// The ordered tables of the configuration keys and the defaults against the FG rows and the
// value rows of the dispatch, so the lists cannot drift apart: every id is one the applet has
// and the dispatch serves with the form the table claims.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "tests/support/GroupTables.h"
#include "tests/models/support/Board.h"

namespace dual_area_config_tables_test {

using orvo::models::dual_area::DualAreaApplet;
using orvo::models::dual_area::memberOf;
using ValuesBoard = members::BasicValuesBoard<DualAreaApplet>;

using namespace orvo::models::dual_area;

bool appletHas(DualAreaApplet applet, std::int32_t id) {
    for (const auto& row : fgParameterRows(applet)) {
        if (row.id == id) return true;
    }
    return false;
}

class ConfigTables : public ::testing::TestWithParam<DualAreaApplet> {};

TEST_P(ConfigTables, KeysAndPassesPerSection) {
    struct Expected {
        std::size_t keys, integers, doubles, texts, pass1, pass2;
    };
    // The debug source and the two debug enables are saved and never read back.
    const Expected expected = GetParam() == DualAreaApplet::kMosaic ? Expected{91, 70, 19, 2, 84, 74}
                              : GetParam() == DualAreaApplet::kLuma ? Expected{88, 70, 16, 2, 81, 71}
                                                                    : Expected{88, 67, 19, 2, 81, 71};
    const auto keys = configKeyRows(GetParam());
    EXPECT_EQ(keys.size(), expected.keys);
    const auto count = [&](auto predicate) { return std::count_if(keys.begin(), keys.end(), predicate); };
    EXPECT_EQ(count([](const ConfigKeyRow& k) { return k.form == ValueForm::kInteger; }), expected.integers);
    EXPECT_EQ(count([](const ConfigKeyRow& k) { return k.form == ValueForm::kDouble; }), expected.doubles);
    EXPECT_EQ(count([](const ConfigKeyRow& k) { return k.form == ValueForm::kText; }), expected.texts);
    EXPECT_EQ(count([](const ConfigKeyRow& k) { return k.readInPass1(); }), expected.pass1);
    EXPECT_EQ(count([](const ConfigKeyRow& k) { return k.readInPass2(); }), expected.pass2);
}

TEST_P(ConfigTables, EveryKeyIsAParameterTheDispatchServes) {
    const DualAreaApplet applet = GetParam();
    const auto& member = memberOf(applet);
    const auto keys = configKeyRows(applet);
    std::set<std::int32_t> seen;
    for (const ConfigKeyRow& key : keys) {
        SCOPED_TRACE(std::string(key.key()));
        EXPECT_TRUE(seen.insert(key.fgId).second) << "key written twice";
        EXPECT_TRUE(appletHas(applet, key.fgId));
        EXPECT_FALSE(key.key().empty());
        const DualAreaRow* row = member.find(key.fgId);
        ASSERT_NE(row, nullptr) << "no value row";
        // Saved from the getter: texts through the bounded text getter.
        EXPECT_TRUE(row->readable());
        EXPECT_EQ(answersText(*row), key.form == ValueForm::kText);
        if (key.readInPass2()) {
            EXPECT_FALSE(row->readOnly()) << "pass 2 needs a setter";
        }
        // Pass 1 stores into the value block; a writable key needs somewhere to come back from.
        if (key.readInPass1() || !row->readOnly()) {
            EXPECT_TRUE(static_cast<bool>(row->shadow));
        }
        if (key.appliedBy != 0) {
            EXPECT_TRUE(key.readInPass1() && !key.readInPass2());
            const auto carrier = std::find_if(keys.begin(), keys.end(),
                                              [&](const ConfigKeyRow& k) { return k.fgId == key.appliedBy; });
            ASSERT_NE(carrier, keys.end());
            EXPECT_TRUE(carrier->readInPass2());
        }
    }
}

TEST_P(ConfigTables, EveryDefaultGoesToASetterOfTheApplet) {
    const DualAreaApplet applet = GetParam();
    const auto& member = memberOf(applet);
    std::set<std::int32_t> seen;
    for (const DefaultRow& row : defaultRows(applet)) {
        SCOPED_TRACE(std::string(row.key()));
        EXPECT_TRUE(seen.insert(row.fgId).second);
        EXPECT_TRUE(appletHas(applet, row.fgId));
        const DualAreaRow* value = member.find(row.fgId);
        ASSERT_NE(value, nullptr);
        EXPECT_FALSE(value->readOnly());
    }
}

// The load's second pass applies a port's keys through the setters in the order of the defaults;
// only the statistics clear has a default and no key, and the debug source and enables, which
// have no default, a key and no default.
TEST_P(ConfigTables, SecondPassFollowsTheDefaults) {
    std::vector<std::int32_t> fromDefaults;
    for (const DefaultRow& row : defaultRows(GetParam())) {
        if (row.fgId != 300208) fromDefaults.push_back(row.fgId);  // FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR
    }
    const std::set<std::int32_t> debugKeys{900001, 900002, 900004};
    std::vector<std::int32_t> fromKeys;
    for (const ConfigKeyRow& key : configKeyRows(GetParam())) {
        if (key.readInPass2() && !debugKeys.contains(key.fgId)) fromKeys.push_back(key.fgId);
    }
    EXPECT_EQ(fromKeys, fromDefaults);
    // Keys and defaults agree on the form of each value.
    for (const DefaultRow& row : defaultRows(GetParam())) {
        for (const ConfigKeyRow& key : configKeyRows(GetParam())) {
            if (key.fgId == row.fgId) {
                EXPECT_EQ(key.form, row.form) << std::string(key.key());
            }
        }
    }
}

TEST(ConfigTables, MemberEditsLandWhereTheyBelong) {
    const auto names = [](DualAreaApplet applet) {
        std::vector<std::string> out;
        for (const ConfigKeyRow& key : configKeyRows(applet)) out.emplace_back(key.key());
        return out;
    };
    const auto luma = names(DualAreaApplet::kLuma);
    const auto at = [](const std::vector<std::string>& list, const char* name) {
        return std::find(list.begin(), list.end(), name) - list.begin();
    };
    EXPECT_EQ(at(luma, "FG_LUT_ENABLE"), at(luma, "FG_IMG_SELECT") + 1);
    EXPECT_EQ(at(luma, "FG_LUT_TYPE"), at(luma, "FG_LUT_ENABLE") + 1);
    const auto tri = names(DualAreaApplet::kTri);
    const auto invert = at(tri, "FG_PROCESSING_INVERT");
    EXPECT_EQ(tri[invert + 1], "FG_SCALINGFACTOR_RED");
    EXPECT_EQ(tri[invert + 2], "FG_SCALINGFACTOR_BLUE");
    EXPECT_EQ(tri[invert + 3], "FG_SCALINGFACTOR_GREEN");
    EXPECT_EQ(tri.back(), "FG_TRIGGER_OUTPUT_EVENT_SELECT");

    const auto defaults = [](DualAreaApplet applet) {
        std::vector<std::pair<std::string, double>> out;
        for (const DefaultRow& row : defaultRows(applet)) {
            out.emplace_back(row.key(), row.form == ValueForm::kDouble ? row.real : row.integer);
        }
        return out;
    };
    const auto mosaic = defaults(DualAreaApplet::kMosaic);
    const auto lumaDefaults = defaults(DualAreaApplet::kLuma);
    const auto triDefaults = defaults(DualAreaApplet::kTri);
    ASSERT_EQ(mosaic.size(), 75u);
    ASSERT_EQ(lumaDefaults.size(), 72u);
    ASSERT_EQ(triDefaults.size(), 72u);
    EXPECT_EQ(mosaic[12], (std::pair<std::string, double>{"FG_FORMAT", 2}));
    EXPECT_EQ(lumaDefaults[12], (std::pair<std::string, double>{"FG_FORMAT", 3}));
    EXPECT_EQ(lumaDefaults[23], (std::pair<std::string, double>{"FG_LUT_ENABLE", 0}));
    EXPECT_EQ(lumaDefaults[24].first, "FG_LUT_TYPE");
    EXPECT_EQ(lumaDefaults[25].first, "FG_AREATRIGGERMODE");
    EXPECT_EQ(triDefaults[1], (std::pair<std::string, double>{"FG_CAMERA_LINK_CAMTYPE", 500}));
    EXPECT_EQ(triDefaults[12].first, "FG_FORMAT");
    EXPECT_EQ(triDefaults[13].first, "FG_CAMERASIMULATOR_ENABLE");
    EXPECT_EQ(triDefaults[21].first, "FG_LUT_TYPE");
    EXPECT_EQ(triDefaults[22].first, "FG_SCALINGFACTOR_RED");
    EXPECT_EQ(triDefaults[23].first, "FG_SCALINGFACTOR_BLUE");
    EXPECT_EQ(triDefaults[24].first, "FG_SCALINGFACTOR_GREEN");
    EXPECT_EQ(triDefaults[25].first, "FG_AREATRIGGERMODE");
    EXPECT_EQ(mosaic.back(), lumaDefaults.back());
    EXPECT_EQ(mosaic.back(), triDefaults.back());
}

INSTANTIATE_TEST_SUITE_P(Applets, ConfigTables, ::testing::ValuesIn(orvo::models::dual_area::kDualAreaApplets), members::appletTestName<DualAreaApplet>);

// ---- the forms, through a started applet --------------------------------------------------------

class ValueForms : public members::StartedValuesTest<DualAreaApplet> {};

// How many bytes a get writes into the caller's cell (two fills, so no value hides).
std::size_t bytesWritten(ValuesBoard& board, std::int32_t id, std::uint32_t dma, std::int32_t type) {
    std::size_t extent = 0;
    for (unsigned char fill : {0xA5, 0x5A}) {
        unsigned char cell[16];
        std::memset(cell, fill, sizeof cell);
        EXPECT_EQ(board.get(id, cell, dma, type), 0) << id;
        for (std::size_t i = 0; i < sizeof cell; ++i) {
            if (cell[i] != fill) extent = std::max(extent, i + 1);
        }
    }
    return extent;
}

TEST_P(ValueForms, NumericKeysAreAnsweredInTheirWidth) {
    for (const ConfigKeyRow& key : configKeyRows(applet())) {
        if (key.form == ValueForm::kText) continue;
        for (std::uint32_t dma : {0u, 1u}) {
            EXPECT_EQ(bytesWritten(board(), key.fgId, dma, typeCodeOf(key.form)),
                      key.form == ValueForm::kDouble ? 8u : 4u)
                << std::string(key.key()) << " on DMA " << dma;
        }
    }
}

// Every default, set through the exports in its form and in the order of the list, is accepted
// by its setter (the read-back of values that pass through 8 ns ticks or port mappings differs).
TEST_P(ValueForms, EveryDefaultIsAcceptedInItsForm) {
    for (std::uint32_t dma : {0u, 1u}) {
        for (const DefaultRow& row : defaultRows(applet())) {
            EXPECT_EQ(board().setRaw(row.fgId, row.value(), dma, typeCodeOf(row.form)), 0)
                << std::string(row.key()) << " on DMA " << dma;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Applets, ValueForms, ::testing::ValuesIn(orvo::models::dual_area::kDualAreaApplets), members::appletTestName<DualAreaApplet>);

}  // namespace dual_area_config_tables_test
