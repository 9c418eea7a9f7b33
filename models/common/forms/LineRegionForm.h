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

inline constexpr std::int32_t kFgWidth = 100;
inline constexpr std::int32_t kFgHeight = 200;
inline constexpr std::int32_t kFgXOffset = 300;
inline constexpr std::int32_t kFgYOffset = 400;
inline constexpr std::int32_t kFgCameraLinkCamType = 11011;
inline constexpr std::int32_t kFgSensorWidth = 200220;
inline constexpr std::int32_t kFgTapGeometry = 300111;
inline constexpr std::int32_t kFgVantagePoint = 300112;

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
                calc::bufferYLength(v, image_trigger::samplingRateOf(p), p.constants().storesLinePairs);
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
void set_FG_SENSORWIDTH(Port<G>& p, std::int32_t v, bool t) { setRegionValue<G, RegionField::SensorWidth, kFgSensorWidth>(p, v, t); }
template <class G>
void set_FG_VANTAGEPOINT(Port<G>& p, std::int32_t v, bool t) { setRegionValue<G, RegionField::VantagePoint, kFgVantagePoint>(p, v, t); }
template <class G>
void set_FG_WIDTH(Port<G>& p, std::int32_t v, bool t) { setRegionValue<G, RegionField::Width, kFgWidth>(p, v, t); }
template <class G>
void set_FG_HEIGHT(Port<G>& p, std::int32_t v, bool t) { setRegionValue<G, RegionField::Height, kFgHeight>(p, v, t); }
template <class G>
void set_FG_XOFFSET(Port<G>& p, std::int32_t v, bool t) { setRegionValue<G, RegionField::XOffset, kFgXOffset>(p, v, t); }
template <class G>
void set_FG_YOFFSET(Port<G>& p, std::int32_t v, bool t) { setRegionValue<G, RegionField::YOffset, kFgYOffset>(p, v, t); }

template <class G>
void set_FG_TAPGEOMETRY(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, kFgTapGeometry, value), throwOnError)) return;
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
    return p.row(kFgSensorWidth) != nullptr;
}

template <class G>
void updateSensorWidthMaximum(Port<G>& p) {
    if (followsSensor(p)) info::setIntegerMaximum(p.node(kFgSensorWidth), maximaOf(p).sensorWidth);
}
template <class G>
void updateWidthMaximum(Port<G>& p) {
    info::setIntegerMaximum(p.node(kFgWidth), maximaOf(p).width);
}
template <class G>
void updateXOffsetMaximum(Port<G>& p) {
    info::setIntegerMaximum(p.node(kFgXOffset), maximaOf(p).xOffset);
}
template <class G>
void updateHeightMaximum(Port<G>& p) {
    if (followsSensor(p)) info::setIntegerMaximum(p.node(kFgHeight), maximaOf(p).height);
}
template <class G>
void updateYOffsetMaximum(Port<G>& p) {
    if (followsSensor(p)) info::setIntegerMaximum(p.node(kFgYOffset), maximaOf(p).yOffset);
}

template <class G>
constexpr Dependent<G> kDependents[] = {
    {kFgCameraLinkCamType, &updateSensorWidthMaximum<G>},
    {kFgSensorWidth, &updateWidthMaximum<G>},
    {kFgSensorWidth, &updateHeightMaximum<G>},
    {kFgSensorWidth, &updateXOffsetMaximum<G>},
    {kFgSensorWidth, &updateYOffsetMaximum<G>},
    {kFgVantagePoint, &updateSensorWidthMaximum<G>},
    {kFgVantagePoint, &updateWidthMaximum<G>},
    {kFgVantagePoint, &updateHeightMaximum<G>},
    {kFgVantagePoint, &updateXOffsetMaximum<G>},
    {kFgVantagePoint, &updateYOffsetMaximum<G>},
    {kFgWidth, &updateSensorWidthMaximum<G>},
    {kFgWidth, &updateHeightMaximum<G>},
    {kFgWidth, &updateXOffsetMaximum<G>},
    {kFgWidth, &updateYOffsetMaximum<G>},
    {kFgHeight, &updateYOffsetMaximum<G>},
    {kFgXOffset, &updateSensorWidthMaximum<G>},
    {kFgXOffset, &updateWidthMaximum<G>},
    {kFgYOffset, &updateHeightMaximum<G>},
};

}  // namespace orvo::models::line_region
