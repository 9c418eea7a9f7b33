// The default values of the line applets: the ordered lists of the members, and the start-up that
// applies them (or, with bit 0 of the flags, leaves the constructor's values and the design).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/GroupTables.h"
#include "tests/models/support/Board.h"

namespace dual_line_defaults_test {

using members::Write;
using members::describedDesign;
using members::libraryBuilt;
using orvo::models::dual_line::DualLineApplet;
using orvo::models::dual_line::appletName;
using orvo::models::dual_line::memberOf;
using LineBoard = members::BasicValuesBoard<DualLineApplet>;

namespace board = orvo::sim::board;
using orvo::models::dual_line::DefaultRow;
using orvo::models::dual_line::defaultRows;
using orvo::models::dual_line::memberOf;

// Collects only the names of the applet's default rows, in list order, so the checks below can
// compare positions.
std::vector<std::string_view> namesOf(DualLineApplet applet) {
    std::vector<std::string_view> names;
    for (const DefaultRow& row : defaultRows(applet)) names.push_back(row.name);
    return names;
}

// Gives the index of the first match, or -1 when the name is absent; comparing against -1 is how
// the checks assert that a member lacks a default.
std::ptrdiff_t positionOf(const std::vector<std::string_view>& names, std::string_view name) {
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : it - names.begin();
}

// Pins each list's length and a few anchor entries, so adding, removing or moving a default in any
// member shows up here.
TEST(LineDefaultLists, MembersAreTheGrayListWithTheirEdits) {
    EXPECT_EQ(defaultRows(DualLineApplet::kLuma).size(), 94u);
    EXPECT_EQ(defaultRows(DualLineApplet::kTri).size(), 94u);
    EXPECT_EQ(defaultRows(DualLineApplet::kMosaic).size(), 92u);

    const auto luma = namesOf(DualLineApplet::kLuma);
    const auto tri = namesOf(DualLineApplet::kTri);
    const auto mosaic = namesOf(DualLineApplet::kMosaic);
    EXPECT_EQ(luma.front(), "FG_TIMEOUT");
    EXPECT_EQ(luma[1], "FG_CAMERA_LINK_CAMTYPE");
    EXPECT_EQ(luma[22], "FG_LUT_ENABLE");
    EXPECT_EQ(luma.back(), "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY");
    // The colour members: no bit alignment or shift; white balance where the LUT switch was.
    for (const auto& names : {tri, mosaic}) {
        EXPECT_EQ(positionOf(names, "FG_BITALIGNMENT"), -1);
        EXPECT_EQ(positionOf(names, "FG_LUT_ENABLE"), -1);
        EXPECT_EQ(names[1], "FG_CAMERA_LINK_CAMTYPE");
        // In the colour members the red scaling factor comes directly after FG_IMG_SELECT, and
        // FG_FORMAT directly after FG_YOFFSET.
        EXPECT_EQ(positionOf(names, "FG_SCALINGFACTOR_RED"), positionOf(names, "FG_IMG_SELECT") + 1);
        EXPECT_EQ(positionOf(names, "FG_FORMAT"), positionOf(names, "FG_YOFFSET") + 1);
        EXPECT_EQ(names[static_cast<std::size_t>(positionOf(names, "FG_LUT_TYPE"))], "FG_LUT_TYPE");
    }
    EXPECT_EQ(defaultRows(DualLineApplet::kTri)[1].integer, 500);      // FG_CL_RGB
    EXPECT_EQ(defaultRows(DualLineApplet::kMosaic)[1].integer, 108);   // the dual-tap camera
    EXPECT_EQ(positionOf(mosaic, "FG_TAPGEOMETRY"), -1);
    // Only the mosaic list has FG_BAYERINIT, placed directly after the green scaling factor; tri
    // must not have it.
    EXPECT_EQ(positionOf(mosaic, "FG_BAYERINIT"), positionOf(mosaic, "FG_SCALINGFACTOR_GREEN") + 1);
    EXPECT_EQ(positionOf(tri, "FG_BAYERINIT"), -1);
    // Dependencies the order carries.
    for (const auto& names : {luma, tri, mosaic}) {
        EXPECT_LT(positionOf(names, "FG_CAMERA_LINK_CAMTYPE"), positionOf(names, "FG_WIDTH"));
        EXPECT_LT(positionOf(names, "FG_WIDTH"), positionOf(names, "FG_XOFFSET"));
        EXPECT_LT(positionOf(names, "FG_IMG_SELECT_PERIOD"), positionOf(names, "FG_IMG_SELECT"));
        EXPECT_LT(positionOf(names, "FG_LINEPERIODE"), positionOf(names, "FG_LINEEXPOSURE"));
        EXPECT_LT(positionOf(names, "FG_IMGTRIGGERMODE"), positionOf(names, "FG_IMGTRIGGER_ASYNC_HEIGHT"));
    }
}

// Builds each port's list separately and compares them index by index, which relies on both lists
// having the same length and order; FG_CC1_SOURCE is the one row allowed to differ.
TEST(LineDefaultLists, OnlyTheFirstCcSourceDiffersBetweenThePorts) {
    for (DualLineApplet applet : {DualLineApplet::kLuma, DualLineApplet::kTri, DualLineApplet::kMosaic}) {
        const auto port0 = defaultRows(applet, 0);
        const auto port1 = defaultRows(applet, 1);
        // A length mismatch ends the whole test, because indexing port1 by port0's positions would
        // then be out of range.
        ASSERT_EQ(port0.size(), port1.size());
        for (std::size_t i = 0; i < port0.size(); ++i) {
            if (std::string_view(port0[i].name) == "FG_CC1_SOURCE") {
                EXPECT_EQ(port0[i].integer, 2000);
                EXPECT_EQ(port1[i].integer, 2010);
            } else {
                EXPECT_EQ(port0[i].integer, port1[i].integer) << port0[i].name;
            }
        }
    }
}

// Looks up each default's fgId in the member's registry and requires the same name and a writable
// row, so no default can target an unknown or read-only parameter.
TEST(LineDefaultLists, EveryDefaultNamesAParameterTheMemberRoutes) {
    for (DualLineApplet applet : {DualLineApplet::kLuma, DualLineApplet::kTri, DualLineApplet::kMosaic}) {
        for (const DefaultRow& row : defaultRows(applet)) {
            const auto* valueRow = memberOf(applet).find(row.fgId);
            // A row of the member's registry, with a setter.
            EXPECT_NE(valueRow, nullptr) << appletName(applet) << " " << row.name;
            // A missing row has already failed the check above; skipping it avoids dereferencing a
            // null pointer.
            if (!valueRow) continue;
            EXPECT_EQ(std::string_view(valueRow->name), row.name);
            EXPECT_FALSE(valueRow->readOnly()) << row.name;
        }
    }
}

// ---- Start-up ------------------------------------------------------------------------------------

class LineDefaults : public ::testing::TestWithParam<DualLineApplet> {
protected:
    // Each instance needs its applet's built library, and starts from a reset simulation and log
    // relay so that writes and journal entries from earlier tests do not leak in.
    void SetUp() override {
        ASSERT_TRUE(libraryBuilt(GetParam()));
        board::resetSimulation();
        log_relay_reset();
    }
    // Opens a board for the parameter applet with the given start-up flags and an optional design
    // (null keeps the board's own). A failed open is reported with its error text, but the board
    // is still returned so the caller can assert on record().
    std::unique_ptr<LineBoard> open(std::uint32_t flags, std::shared_ptr<orvo::sim::Design> design = nullptr) {
        auto b = std::make_unique<LineBoard>(GetParam(), flags, std::move(design));
        EXPECT_NE(b->record(), nullptr) << b->openError();
        return b;
    }
};

// Flags 0 runs the defaults at start-up; each value is read back on both DMA indices to show that
// both ports received it.
TEST_P(LineDefaults, StartUpAppliesThemToBothPorts) {
    auto b = open(0);
    ASSERT_NE(b->record(), nullptr);
    EXPECT_EQ(b->getInt(14041, 0), 2000);   // FG_CC1_SOURCE: each camera's own exsync
    EXPECT_EQ(b->getInt(14041, 1), 2010);
    for (std::uint32_t dma : {0u, 1u}) {
        EXPECT_EQ(b->getInt(14001, dma), 0) << "FG_CCSEL0 is CC_EXSYNC";
        EXPECT_EQ(b->getInt(14002, dma), 5);
        EXPECT_EQ(b->getInt(14020, dma), 3) << "FG_DIGIO_OUTPUT";
        EXPECT_EQ(b->getInt(600, dma), 1000000);
        EXPECT_EQ(b->getInt(5025, dma), 1);
        EXPECT_EQ(b->getInt(100, dma), 1024);
        EXPECT_EQ(b->getInt(200, dma), 1024);
        EXPECT_EQ(b->getInt(25110, dma), 1);
        // Reads back the same camera type defaults the list test pins: 500 for tri and 108 for the
        // other members.
        EXPECT_EQ(b->getInt(11011, dma), GetParam() == DualLineApplet::kTri ? 500 : 108);
    }
    // Both passes reached the design, port 1's last.
    const auto usedVal = b->writesTo("Camera_DvalMode");
    // Exactly one DvalMode write per port, in order: process 0 with dma 0 first, then process 1
    // with dma 1.
    ASSERT_EQ(usedVal.size(), 2u);
    EXPECT_EQ(usedVal[0], (Write{"Device1_Process0_Camera_DvalMode", 0, 2, 1}));
    EXPECT_EQ(usedVal[1], (Write{"Device1_Process1_Camera_DvalMode", 1, 2, 1}));
    const auto windows = b->writesTo("DRAM_A_0_XLength");
    ASSERT_EQ(windows.size(), 2u);
    // Only the second window write is pinned; it is port 1's because port 0's pass runs first.
    EXPECT_EQ(windows[1], (Write{"Device1_Process1_Buffer_0_DRAM_A_0_XLength", 1, 2, 1024}));
}

// Flags 1 sets bit 0, so the journal must stay empty and the values read back must equal those
// that initialValues builds for the same member.
TEST_P(LineDefaults, FlagBitZeroLeavesTheConstructorsValuesAndTheDesign) {
    auto b = open(1);
    ASSERT_NE(b->record(), nullptr);
    EXPECT_TRUE(b->writes().empty());
    // The constructor's values (no default ran), e.g. the image selector period and the timeout.
    const auto fresh = orvo::models::dual_line::DualLineGroup::initialValues(memberOf(GetParam()), 1);
    EXPECT_EQ(b->getInt(25110, 1), fresh.imgSelectPeriod);
    EXPECT_EQ(b->getInt(600, 1), fresh.timeout);
    EXPECT_EQ(b->getInt(14041, 1), fresh.ccSource[0]);
}

// Removing port 0's DvalMode parameter makes that single default fail on port 0 only. Start-up
// must still succeed and carry on with the remaining defaults on both ports.
TEST_P(LineDefaults, ADefaultTheDesignCannotTakeIsPassedOverAndTheRestApply) {
    auto design = describedDesign(GetParam());
    ASSERT_TRUE(design->removeParameter("Device1_Process0_Camera_DvalMode"));
    auto b = open(0, design);
    ASSERT_NE(b->record(), nullptr);
    EXPECT_EQ(b->getInt(5025, 0), 1) << "the stored value stays as it was";
    // FG_USEDVAL is the third default: everything after it still reaches the design.
    EXPECT_EQ(b->writesTo("Camera_DvalMode"), (std::vector<Write>{{"Device1_Process1_Camera_DvalMode", 1, 2, 1}}));
    const auto windows = b->writesTo("DRAM_A_0_XLength");
    ASSERT_EQ(windows.size(), 2u);
    // Port 0's window write comes after the failed default and still reaches process 0, so the
    // failure did not stop port 0's pass.
    EXPECT_EQ(windows[0], (Write{"Device1_Process0_Buffer_0_DRAM_A_0_XLength", 0, 2, 1024}));
    EXPECT_EQ(b->getInt(14041, 0), 2000);
}

// Runs the start-up suite once for each entry of kDualLineApplets, naming each instance after its
// applet.
INSTANTIATE_TEST_SUITE_P(Applets, LineDefaults, ::testing::ValuesIn(orvo::models::dual_line::kDualLineApplets), members::appletTestName<DualLineApplet>);

}  // namespace dual_line_defaults_test
