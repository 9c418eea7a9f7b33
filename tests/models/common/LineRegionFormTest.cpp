// The region form of the designs read one line at a time, on a small group of its own: the limits
// it takes from a member's rows, and every setter of the form instantiated for a group with the
// value blocks and the gating hook the form asks of it.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "models/common/engine/FgRow.h"
#include "models/common/engine/Group.h"
#include "models/common/forms/LineRegionForm.h"

namespace orvo::models {

// A line group as the form expects one: the region, camera, colour and line-scan values, and the
// image trigger's gating, which here records what it is given.
struct TestLineGroup {
    struct Values : CameraValues, RegionValues, ColourValues, LineScanValues {};
    struct Shared {};
    static const GroupDefinition<TestLineGroup>& definition();
    static inline std::vector<std::uint32_t> gated;
    static void configureImageTriggerGating(Port<TestLineGroup>&, std::uint32_t yOffset, std::uint32_t height) {
        gated = {yOffset, height};
    }
};

namespace {

using G = TestLineGroup;
using R = Row<G>;

// A Bayer line camera on line pairs: sensor and line at least 16 pixels, steps of 8 across,
// heights even from 4.
const R kRows[] = {
    {.id = 200220, .name = "FG_SENSORWIDTH", .form = Form::Int32, .check = range(16, 16384, 1)},
    {.id = 100, .name = "FG_WIDTH", .form = Form::Int32, .check = range(16, 16384, 8)},
    {.id = 200, .name = "FG_HEIGHT", .form = Form::Int32, .check = range(4, 16777214, 2)},
    {.id = 400, .name = "FG_YOFFSET", .form = Form::Int32, .check = range(0, 16777214, 2)},
};
const MemberDefinition<G> kMembers[] = {
    {.identity = {.name = "LineTest"}, .constants = {.lineBayer = static_cast<std::uint8_t>(LineBayer::Enhanced)}},
};

}  // namespace

const GroupDefinition<TestLineGroup>& TestLineGroup::definition() {
    static const GroupDefinition<TestLineGroup> group{
        .portCount = 1, .rows = kRows, .designRows = {}, .treeOrder = {}, .configOrder = {}, .defaultOrder = {},
        .categories = {}, .dependents = {}, .eventBlocks = {}, .infoConstants = {}, .members = kMembers};
    return group;
}

// Every setter of the form, for a group that has what it asks for.
template void line_region::set_FG_SENSORWIDTH<G>(Port<G>&, std::int32_t, bool);
template void line_region::set_FG_VANTAGEPOINT<G>(Port<G>&, std::int32_t, bool);
template void line_region::set_FG_WIDTH<G>(Port<G>&, std::int32_t, bool);
template void line_region::set_FG_XOFFSET<G>(Port<G>&, std::int32_t, bool);
template void line_region::set_FG_HEIGHT<G>(Port<G>&, std::int32_t, bool);
template void line_region::set_FG_YOFFSET<G>(Port<G>&, std::int32_t, bool);
template void line_region::set_FG_SAMPLING_RATE<G>(Port<G>&, std::int32_t, bool);
template void line_region::set_FG_BAYERINIT<G>(Port<G>&, std::int32_t, bool);
template void line_region::updateSensorWidthMaximum<G>(Port<G>&);
template void line_region::updateWidthMaximum<G>(Port<G>&);
template void line_region::updateXOffsetMaximum<G>(Port<G>&);
template void line_region::updateHeightMaximum<G>(Port<G>&);
template void line_region::updateYOffsetMaximum<G>(Port<G>&);

namespace {

TEST(LineRegionForm, LimitsFromTheMembersRows) {
    const calc::LineRegionLimits limits = line_region::lineLimits(GroupMembers<G>::get()[0]);
    EXPECT_EQ(limits.minSensorWidth, 16u);
    EXPECT_EQ(limits.minWidth, 16u);
    EXPECT_EQ(limits.xStep, 8u);
    EXPECT_EQ(limits.lineLimit, 16384u);
    EXPECT_EQ(limits.minHeight, 4u);
    EXPECT_EQ(limits.maxHeight, 16777214u);
    EXPECT_EQ(limits.maxYOffset, 16777214u);
    EXPECT_EQ(limits.yStep, 2u);
    // What the limits make of a region, as the setters check it.
    calc::RegionOfInterest roi{2048, 0, 0, 1024, 1000, 0, 10};
    EXPECT_EQ(calc::checkLineRegionChange(limits, calc::RegionField::Width, roi, 16384), 0);
    roi.vantagePoint = 1;
    EXPECT_EQ(calc::checkLineRegionChange(limits, calc::RegionField::Width, roi, 16384), -6000);
    EXPECT_EQ(calc::checkLineRegionChange(limits, calc::RegionField::Width, roi, 1028), -7080);
    EXPECT_EQ(calc::checkLineRegionChange(limits, calc::RegionField::Height, roi, 3), -6000);
    EXPECT_EQ(calc::checkLineRegionChange(limits, calc::RegionField::Height, roi, 5), -7080);
    EXPECT_EQ(calc::checkLineRegionChange(limits, calc::RegionField::Height, roi, 16777214), 0);
    EXPECT_EQ(calc::checkLineRegionChange(limits, calc::RegionField::Height, roi, 16777215), -6000);
}

}  // namespace
}  // namespace orvo::models
