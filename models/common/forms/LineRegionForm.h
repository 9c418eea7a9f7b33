#pragma once
// The region of interest of a line camera, for every line group: sensor width, vantage point,
// width and X offset across the line, height and Y offset along the stream, and the tap geometry.
// Every accepted change reprograms the one-line sorter (LineSorterForm.h; where the member's design
// has one) from the stored values as a whole, then writes the value's own design parameter; height and
// Y offset also reprogram the image gate (ImageTriggerForm.h).
//
// What a setter accepts is the member's line limits (AppletConstants::lineRegion); what the info
// tree shows is the row's check at start and the maxima of the updaters below after a change.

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

// The setter of one region value: validate against the member's limits, store, reprogram the
// sorter, write the value's own design parameter (none for the sensor width and the vantage
// point), reprogram the gate (height and Y offset), then the updaters of the id.
template <class G, RegionField Field, std::int32_t Id>
void setRegionValue(Port<G>& p, std::int32_t value, bool throwOnError) {
    const auto v = static_cast<std::uint32_t>(value);
    const int code = calc::checkLineRegionChange(p.constants().lineRegion, Field, storedRegion(p), v);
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
    return calc::lineRegionMaxima(p.constants().lineRegion, storedRegion(p));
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
