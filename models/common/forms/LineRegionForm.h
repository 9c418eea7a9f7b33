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
// the other stored values (the window across the line) is computed as before, and the updaters
// below show it in the tree after a change.

#include <cstdint>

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

// The check of a member's row, or none (a range of nothing) when the member lacks the row.
template <class G>
const Check& rowCheck(const Port<G>& p, std::int32_t id) {
    static constexpr Check kNoRow = range(0, 0, 1);
    const Row<G>* row = p.row(id);
    return row != nullptr ? row->check : kNoRow;
}

// The line limits a change of `field` is checked against, as the member's rows carry them; only
// the rows the field needs are looked up (the width's across the line, the height's along it).
template <class G>
calc::LineRegionLimits lineLimits(const Port<G>& p, RegionField field) {
    const auto u32 = [](std::int64_t v) { return static_cast<std::uint32_t>(v); };
    calc::LineRegionLimits limits{};
    if (field == RegionField::Height || field == RegionField::YOffset) {
        const Check& height = rowCheck(p, fg::kHeight);
        limits.minHeight = u32(height.minimum);
        limits.maxHeight = u32(height.maximum);
        limits.maxYOffset = u32(height.maximum);
        limits.yStep = u32(height.step);
    } else {
        const Check& width = rowCheck(p, fg::kWidth);
        limits.minWidth = u32(width.minimum);
        limits.xStep = u32(width.step);
        limits.lineLimit = u32(width.maximum);
        limits.minSensorWidth =
            field == RegionField::SensorWidth ? u32(rowCheck(p, fg::kSensorwidth).minimum) : limits.minWidth;
    }
    return limits;
}

// The setter of one region value: validate against the member's rows, store, reprogram the
// sorter, write the value's own design parameter (none for the sensor width and the vantage
// point), reprogram the gate (height and Y offset), then the updaters of the id.
template <class G, RegionField Field, std::int32_t Id>
void setRegionValue(Port<G>& p, std::int32_t value, bool throwOnError) {
    const auto v = static_cast<std::uint32_t>(value);
    int code = Field == RegionField::VantagePoint ? checkAgainstRow(p, fg::kVantagepoint, value) : calc::kOk;
    if (code == calc::kOk) code = calc::checkLineRegionChange(lineLimits(p, Field), Field, storedRegion(p), v);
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

// Across the line the width's row bounds them, along the stream the height's.
template <class G>
calc::LineRegionMaxima acrossMaxima(const Port<G>& p) {
    return calc::lineRegionMaxima(lineLimits(p, RegionField::Width), storedRegion(p));
}
template <class G>
calc::LineRegionMaxima alongMaxima(const Port<G>& p) {
    return calc::lineRegionMaxima(lineLimits(p, RegionField::Height), storedRegion(p));
}
template <class G>
bool followsSensor(const Port<G>& p) {
    return p.row(fg::kSensorwidth) != nullptr;
}

template <class G>
void updateSensorWidthMaximum(Port<G>& p) {
    if (followsSensor(p)) info::setIntegerMaximum(p.node(fg::kSensorwidth), acrossMaxima(p).sensorWidth);
}
template <class G>
void updateWidthMaximum(Port<G>& p) {
    info::setIntegerMaximum(p.node(fg::kWidth), acrossMaxima(p).width);
}
template <class G>
void updateXOffsetMaximum(Port<G>& p) {
    info::setIntegerMaximum(p.node(fg::kXoffset), acrossMaxima(p).xOffset);
}
template <class G>
void updateHeightMaximum(Port<G>& p) {
    if (followsSensor(p)) info::setIntegerMaximum(p.node(fg::kHeight), alongMaxima(p).height);
}
template <class G>
void updateYOffsetMaximum(Port<G>& p) {
    if (followsSensor(p)) info::setIntegerMaximum(p.node(fg::kYoffset), alongMaxima(p).yOffset);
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
