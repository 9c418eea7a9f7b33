// The defaults in the order start-up applies them, row for row: several setters check against or
// recompute from values that earlier rows set, so a swapped row leaves the design in another
// state. The gray and RGB members are derived here from the colour member's list by their own
// differences, independently of how the applet builds its tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/GroupTables.h"
#include "tests/models/support/Board.h"

namespace dual_area_defaults_test {

using orvo::models::dual_area::DualAreaApplet;
using orvo::models::dual_area::appletName;
using ValuesBoard = members::BasicValuesBoard<DualAreaApplet>;

using namespace orvo::models::dual_area;

// id, form (i integer, d double, t text), value.
struct Expected {
    std::int32_t id;
    char form;
    double value;
    bool operator==(const Expected&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Expected& e) {
    return out << "{" << e.id << " " << e.form << " " << e.value << "}";
}

const std::vector<Expected> kColourList = {
    {600, 'i', 1000000}, {11011, 'i', 108}, {5025, 'i', 1},     {900000, 't', 0},  {300111, 'i', 17826064},
    {200220, 'i', 1024}, {200221, 'i', 1024}, {300112, 'i', 0}, {100, 'i', 1024},   {200, 'i', 1024},
    {300, 'i', 0},       {400, 'i', 0},       {700, 'i', 2},    {4010, 'i', 1},     {200396, 'i', 0},
    {30099, 'i', 0},     {200326, 'i', 3},    {200356, 'i', 0}, {200327, 'i', 1},   {200328, 'i', 2},
    {200355, 'i', 0},    {25110, 'i', 1},     {25111, 'i', 0},  {110017, 'i', 3},   {13020, 'i', 2},
    {13030, 'd', 1.0},   {13000, 'd', 1.0},   {13010, 'd', 1.0}, {300200, 'i', 1},  {300201, 'i', 2},
    {90, 'd', 8.0},      {300204, 'd', 1.0},  {8110, 'i', 0},   {8116, 'i', 0},     {300205, 'i', 1},
    {300206, 'i', 0},    {200398, 'i', 0},    {200399, 'i', 0}, {300208, 'i', 1},   {300213, 'i', 1},
    {300214, 'i', 0},    {300240, 'i', 2047}, {300241, 'i', 2}, {300216, 'i', 1},   {300217, 'i', 0},
    {300218, 'd', 0.0},  {300219, 'd', 4.0},  {300220, 'i', 1}, {300221, 'i', 0},   {300222, 'd', 0.0},
    {300223, 'd', 4.0},  {300224, 'i', 1},    {300225, 'i', 0}, {300226, 'd', 0.0}, {300227, 'd', 4.0},
    {300228, 'i', 1},    {300229, 'i', 0},    {300230, 'd', 0.0}, {300231, 'd', 4.0}, {300250, 'i', 6},
    {300251, 'i', 5},    {300252, 'i', 5},    {300253, 'i', 5}, {200384, 'i', 60},  {200385, 'i', 61},
    {200386, 'i', 5},    {200387, 'i', 5},    {200388, 'i', 6}, {200389, 'i', 7},   {200390, 'i', 5},
    {200391, 'i', 5},    {200392, 'i', 60},   {200393, 'i', 64}, {300236, 'i', 0},  {300242, 'i', 0},
};

std::vector<Expected>::iterator find(std::vector<Expected>& list, std::int32_t id) {
    return std::find_if(list.begin(), list.end(), [id](const Expected& e) { return e.id == id; });
}

void erase(std::vector<Expected>& list, std::int32_t id) {
    const auto at = find(list, id);
    ASSERT_NE(at, list.end()) << id;
    list.erase(at);
}

std::vector<Expected> expectedList(DualAreaApplet applet) {
    std::vector<Expected> list = kColourList;
    if (applet == DualAreaApplet::kLuma) {
        find(list, 700)->value = 3;                                    // gray output
        list.insert(find(list, 25111) + 1, Expected{12030, 'i', 0});   // table switch after the selector
        for (std::int32_t id : {13020, 13030, 13000, 13010}) erase(list, id);
    } else if (applet == DualAreaApplet::kTri) {
        find(list, 11011)->value = 500;                                // the RGB camera
        for (std::int32_t id : {4010, 200396, 13020}) erase(list, id);
        // White balance red, blue, green, where the colour member has green, red, blue.
        const auto green = find(list, 13030);
        *green = {13000, 'd', 1.0};
        *(green + 1) = {13010, 'd', 1.0};
        *(green + 2) = {13030, 'd', 1.0};
    }
    return list;
}

std::vector<Expected> actualList(DualAreaApplet applet) {
    std::vector<Expected> out;
    for (const DefaultRow& row : defaultRows(applet)) {
        switch (row.form) {
        case ValueForm::kInteger: out.push_back({row.fgId, 'i', static_cast<double>(row.integer)}); break;
        case ValueForm::kDouble: out.push_back({row.fgId, 'd', row.real}); break;
        case ValueForm::kText:
            EXPECT_STREQ(row.text, "") << row.fgId << ": the only text default is empty";
            out.push_back({row.fgId, 't', 0});
            break;
        }
    }
    return out;
}

TEST(DefaultsOrder, EveryRowInApplicationOrderWithItsValue) {
    const struct {
        DualAreaApplet applet;
        std::size_t rows;
    } members[] = {{DualAreaApplet::kMosaic, 75}, {DualAreaApplet::kLuma, 72}, {DualAreaApplet::kTri, 72}};
    for (const auto& m : members) {
        SCOPED_TRACE(appletName(m.applet));
        const std::vector<Expected> expected = expectedList(m.applet);
        ASSERT_EQ(expected.size(), m.rows);
        EXPECT_EQ(actualList(m.applet), expected);
    }
}

// Start-up applies the rows with the throw flag clear: a row whose design write fails ends
// quietly with its value as the constructor left it, and every later row, and then port 1, is
// still applied; the start-up itself succeeds.
TEST(DefaultsOrder, AFailingRowEndsQuietlyAndTheRestStillRun) {
    for (DualAreaApplet applet : kDualAreaApplets) {
        SCOPED_TRACE(appletName(applet));
        if (!members::expectLibraryBuilt(applet)) continue;
        orvo::sim::board::resetSimulation();
        auto design = members::describedDesign(applet);
        const std::string xLength = "Device1_Process0_Buffer_0_DRAM_A_0_XLength";
        ASSERT_TRUE(design->failWritesOf(xLength, -42));
        ValuesBoard board(applet, 0, design);
        ASSERT_NE(board.record(), nullptr) << board.openError();
        EXPECT_EQ(board.getInt(100, 0), 1024) << "FG_WIDTH keeps the constructor's value";
        // The refused write was tried once, for FG_WIDTH's row only.
        EXPECT_EQ(board.writesTo(xLength).size(), 1u);
        // The last row of port 0 and the width of port 1 came after it.
        const auto event0 = board.writesTo("Device1_Process2_Trigger_TriggerCam0_OutputEvent_Select_Select");
        ASSERT_FALSE(event0.empty());
        EXPECT_EQ(event0.back().dma, 0u);
        const auto width1 = board.writesTo("Device1_Process1_Buffer_0_DRAM_A_0_XLength");
        ASSERT_EQ(width1.size(), 1u);
        EXPECT_EQ(width1[0].word, 1024u);
        EXPECT_EQ(board.getInt(100, 1), 1024);
    }
}

}  // namespace dual_area_defaults_test
