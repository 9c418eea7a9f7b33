#pragma once
// The region of interest of a line camera, for every line group: sensor width, vantage point,
// width and X offset across the line, height and Y offset along the stream, and the tap geometry.
// Every accepted change reprograms the one-line sorter (LineSorterForm.h; where the member's design
// has one) from the stored values as a whole, then writes the value's own design parameter; height and
// Y offset also reprogram the image gate (ImageTriggerForm.h).
//
// A limit stands once, in the member's rows, and a setter checks what the node shows: across the
// line the width's row is the line (its minimum, step and maximum, the widest line), with the
// sensor width's own minimum; along the stream the height's row (its range and step, which the Y
// offset shares, up to the longest image). The vantage point takes its row's list. What depends on
// the other stored values (the window across the line) is computed from them, and the updaters
// below show it in the tree after a change.

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/info/NodeFields.h"
#include "models/common/catalogue/FgIds.h"
#include "models/common/engine/SetterForm.h"
#include "models/common/calc/RegionOfInterest.h"
#include "models/common/calc/TapGeometrySorter.h"
#include "models/common/engine/Group.h"
#include "models/common/engine/Port.h"
#include "models/common/engine/ValueEngine.h"
#include "models/common/forms/AreaRegionForm.h"
#include "models/common/forms/FormValues.h"
#include "models/common/forms/ImageTriggerForm.h"
#include "models/common/forms/LineSorterForm.h"

namespace orvo::models::line_region {

using calc::RegionField;

template <class G>
calc::RegionOfInterest storedRegion(const Port<G>& p) {
    const RegionValues& v = *p.values;
    return {static_cast<std::uint32_t>(v.sensorWidth), 0, static_cast<std::uint32_t>(v.vantagePoint),
            static_cast<std::uint32_t>(v.width),       static_cast<std::uint32_t>(v.height),
            static_cast<std::uint32_t>(v.xOffset),     static_cast<std::uint32_t>(v.yOffset)};
}

// The line limits of a member as its rows carry them: the width's row across the line (its
// minimum, step and maximum, the widest line) with the sensor width's minimum (the width's where
// the member has no sensor width), the height's row along the stream (its range and step, the
// longest image also bounding the Y offset). A member's rows never change once built, so each
// member's limits are read from them once, at first use, and a set only picks its member's.
template <class G>
calc::LineRegionLimits readLineLimits(const Member<G>& member) {
    const auto checkOf = [&member](std::int32_t id) {
        const Row<G>* row = member.find(id);
        return row != nullptr ? row->check : range(0, 0, 1);   // no row: a range of nothing
    };
    const auto u32 = [](std::int64_t v) { return static_cast<std::uint32_t>(v); };
    const Check width = checkOf(fg::kWidth);
    const Check height = checkOf(fg::kHeight);
    const Row<G>* sensor = member.find(fg::kSensorwidth);
    return {u32(sensor != nullptr ? sensor->check.minimum : width.minimum),
            u32(width.minimum),
            u32(width.step),
            u32(width.maximum),
            u32(height.minimum),
            u32(height.maximum),
            u32(height.maximum),
            u32(height.step)};
}

template <class G>
calc::LineRegionLimits lineLimits(const Port<G>& p) {
    using Entry = std::pair<const Member<G>*, calc::LineRegionLimits>;
    static const std::vector<Entry> perMember = [] {
        const GroupMembers<G>& members = GroupMembers<G>::get();
        std::vector<Entry> entries;
        for (std::size_t i = 0; i < members.size(); ++i) entries.emplace_back(&members[i], readLineLimits(members[i]));
        return entries;
    }();
    for (const Entry& e : perMember) {
        if (e.first == p.member) return e.second;
    }
    return readLineLimits(*p.member);   // a member built outside its group's list
}

// The setter of one region value: validate against the member's rows, store, reprogram the
// sorter, write the value's own design parameter (none for the sensor width and the vantage
// point), reprogram the gate (height and Y offset), then the updaters of the id.
template <class G, RegionField Field, std::int32_t Id>
void setRegionValue(Port<G>& p, std::int32_t value, bool throwOnError) {
    const auto v = static_cast<std::uint32_t>(value);
    int code = Field == RegionField::VantagePoint ? checkAgainstRow(p, fg::kVantagepoint, value) : calc::kOk;
    if (code == calc::kOk) code = calc::checkLineRegionChange(lineLimits(p), Field, storedRegion(p), v);
    if (!passes(code, throwOnError)) return;
    const bool done = commitShadow(region::fieldOf(*p.values, Field), value, throwOnError, [&] {
        line_sorter::configureLineTapSorter(p);
        switch (Field) {
        case RegionField::Width: p.context.write(slot(RegionSlot::XLength), &v, kDesignUInt32); break;
        case RegionField::Height: {
            const std::uint32_t yLength =
                calc::bufferYLength(v, image_trigger::samplingRateOf(p), p.constants().frameBuffer.storesLinePairs);
            p.context.write(slot(RegionSlot::YLength), &yLength, kDesignUInt32);
            image_trigger::configureImageTriggerGating(p);
            break;
        }
        case RegionField::XOffset: p.context.write(slot(RegionSlot::XOffset), &v, kDesignUInt32); break;
        case RegionField::YOffset: image_trigger::configureImageTriggerGating(p); break;
        default: break;
        }
        // A stage of the group that follows the region (a Bayer converter's phase) is written in
        // the same commit, so a failed write leaves the region as it was.
        if constexpr (requires { G::afterRegionWrite(p); }) G::afterRegionWrite(p);
    });
    if (done) p.afterChange(Id);
}

template <class G>
void set_FG_SENSORWIDTH(Port<G>& p, std::int32_t v, bool t) { setRegionValue<G, RegionField::SensorWidth, fg::kSensorwidth>(p, v, t); }
template <class G>
void set_FG_VANTAGEPOINT(Port<G>& p, std::int32_t v, bool t) { setRegionValue<G, RegionField::VantagePoint, fg::kVantagepoint>(p, v, t); }
template <class G>
void set_FG_WIDTH(Port<G>& p, std::int32_t v, bool t) { setRegionValue<G, RegionField::Width, fg::kWidth>(p, v, t); }
template <class G>
void set_FG_HEIGHT(Port<G>& p, std::int32_t v, bool t) { setRegionValue<G, RegionField::Height, fg::kHeight>(p, v, t); }
template <class G>
void set_FG_XOFFSET(Port<G>& p, std::int32_t v, bool t) { setRegionValue<G, RegionField::XOffset, fg::kXoffset>(p, v, t); }
template <class G>
void set_FG_YOFFSET(Port<G>& p, std::int32_t v, bool t) { setRegionValue<G, RegionField::YOffset, fg::kYoffset>(p, v, t); }

template <class G>
void set_FG_TAPGEOMETRY(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, fg::kTapgeometry, value), throwOnError)) return;
    commitShadow(p.values->tapGeometry, value, throwOnError, [&] { line_sorter::configureLineTapSorter(p); });
}

// ---- Dependent limits ---------------------------------------------------------------------------
// The maxima of the stored region as each setter would accept its next value: width and X offset
// each bound by the other, rounded down to the step and never below 0. A member without a sensor
// width keeps its fixed ranges of sensor width, height and Y offset as the tree gave them.

template <class G>
calc::LineRegionMaxima maximaOf(const Port<G>& p) {
    return calc::lineRegionMaxima(lineLimits(p), storedRegion(p));
}
template <class G>
bool followsSensor(const Port<G>& p) {
    return p.row(fg::kSensorwidth) != nullptr;
}

template <class G>
void updateSensorWidthMaximum(Port<G>& p) {
    if (followsSensor(p)) info::setIntegerMaximum(p.node(fg::kSensorwidth), maximaOf(p).sensorWidth);
}
template <class G>
void updateWidthMaximum(Port<G>& p) {
    info::setIntegerMaximum(p.node(fg::kWidth), maximaOf(p).width);
}
template <class G>
void updateXOffsetMaximum(Port<G>& p) {
    info::setIntegerMaximum(p.node(fg::kXoffset), maximaOf(p).xOffset);
}
template <class G>
void updateHeightMaximum(Port<G>& p) {
    if (followsSensor(p)) info::setIntegerMaximum(p.node(fg::kHeight), maximaOf(p).height);
}
template <class G>
void updateYOffsetMaximum(Port<G>& p) {
    if (followsSensor(p)) info::setIntegerMaximum(p.node(fg::kYoffset), maximaOf(p).yOffset);
}

template <class G>
constexpr Dependent<G> kDependents[] = {
    {fg::kCameraLinkCamtype, &updateSensorWidthMaximum<G>},
    {fg::kSensorwidth, &updateWidthMaximum<G>},
    {fg::kSensorwidth, &updateHeightMaximum<G>},
    {fg::kSensorwidth, &updateXOffsetMaximum<G>},
    {fg::kSensorwidth, &updateYOffsetMaximum<G>},
    {fg::kVantagepoint, &updateSensorWidthMaximum<G>},
    {fg::kVantagepoint, &updateWidthMaximum<G>},
    {fg::kVantagepoint, &updateHeightMaximum<G>},
    {fg::kVantagepoint, &updateXOffsetMaximum<G>},
    {fg::kVantagepoint, &updateYOffsetMaximum<G>},
    {fg::kWidth, &updateSensorWidthMaximum<G>},
    {fg::kWidth, &updateHeightMaximum<G>},
    {fg::kWidth, &updateXOffsetMaximum<G>},
    {fg::kWidth, &updateYOffsetMaximum<G>},
    {fg::kHeight, &updateYOffsetMaximum<G>},
    {fg::kXoffset, &updateSensorWidthMaximum<G>},
    {fg::kXoffset, &updateWidthMaximum<G>},
    {fg::kYoffset, &updateHeightMaximum<G>},
};

}  // namespace orvo::models::line_region
