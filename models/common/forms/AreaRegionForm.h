#pragma once
// Image geometry and region of interest of an area-scan camera port: tap geometry, sensor size,
// vantage point, width, height and offsets. Every accepted change reprograms the port's
// tap-geometry sorter and (where the member has one) its Bayer phase from the stored values as
// a whole, then writes the port's own DRAM window value.
//
// The limits a region value is checked against are the member's rows' checks (minimum, step and
// the bounds without a sensor), read once per member into calc::GeometryLimits; what depends on
// the other values (the sensor bound, the frame buffer's capacity) is calculated.

#include <array>
#include <vector>
#include <cstdint>

#include "framework/info/NodeFields.h"
#include "models/common/catalogue/FgIds.h"
#include "models/common/engine/SetterForm.h"
#include "models/common/calc/BayerPhase.h"
#include "models/common/calc/DramCapacity.h"
#include "models/common/calc/OutputFormat.h"
#include "models/common/calc/RegionOfInterest.h"
#include "models/common/calc/TapGeometrySorter.h"
#include "models/common/engine/Port.h"
#include "models/common/engine/ValueEngine.h"
#include "models/common/forms/CameraForm.h"
#include "models/common/forms/FormValues.h"
#include "models/common/forms/LineSorterForm.h"

namespace orvo::models {

// The DRAM window of the region and the frame buffer's size. (An area design's window Y length and
// offset are the sorter's DRAM values; a line design, and an area design whose sorter takes one
// line at a time, tag them with the region's own slots, since their sorter slots are the line
// sorter's.)
enum class RegionSlot : std::uint16_t { XLength, XOffset, YLength, YOffset };
constexpr SlotForm slotFormOf(RegionSlot) { return SlotForm::Region; }
enum class DramSlot : std::uint16_t { AddressWidth, DataWidth };
constexpr SlotForm slotFormOf(DramSlot) { return SlotForm::Dram; }
enum class BayerSlot : std::uint16_t { WhitePhase, ConverterPhase, RedCoefficient, BlueCoefficient, GreenCoefficient };
constexpr SlotForm slotFormOf(BayerSlot) { return SlotForm::Bayer; }

// The slot of a parameter of the two-dimensional sorter, in the order of calc::SorterParam.
constexpr DesignSlot sorterSlot(calc::SorterParam param, std::size_t k = 0) {
    return {SlotForm::Sorter, static_cast<std::uint16_t>(static_cast<std::size_t>(param) + k)};
}

namespace region {

using calc::RegionField;

// The member's geometry limits, from its rows: the minima of width, height and the sensor sizes,
// the horizontal step, and the bounds that hold without a sensor (the width's and height's
// maxima); the frame buffer's own width step from its constants.
template <class G>
calc::GeometryLimits geometryLimits(const Member<G>& m) {
    const auto minimum = [&](std::int32_t id) {
        const Row<G>* r = m.find(id);
        return r ? static_cast<std::uint32_t>(r->check.minimum) : 0u;
    };
    const Row<G>* width = m.find(fg::kWidth);
    const Row<G>* height = m.find(fg::kHeight);
    return {minimum(fg::kSensorwidth), minimum(fg::kSensorheight), minimum(fg::kWidth), minimum(fg::kHeight),
            width ? static_cast<std::uint32_t>(width->check.step) : 1u,
            width ? static_cast<std::uint32_t>(width->check.maximum) : 0u,
            height ? static_cast<std::uint32_t>(height->check.maximum) : 0u,
            m.constants().frameBuffer.widthStep};
}

// Built once per member (the members of a group are fixed for the process).
template <class G>
const calc::GeometryLimits& limitsOf(const Port<G>& p) {
    static const std::vector<calc::GeometryLimits> limits = [] {
        std::vector<calc::GeometryLimits> all;
        const GroupMembers<G>& members = GroupMembers<G>::get();
        for (std::size_t i = 0; i < members.size(); ++i) all.push_back(geometryLimits(members[i]));
        return all;
    }();
    return limits[GroupMembers<G>::get().indexOf(*p.member)];
}

template <class G>
calc::RegionOfInterest storedRegion(const Port<G>& p) {
    const RegionValues& v = *p.values;
    return {static_cast<std::uint32_t>(v.sensorWidth), static_cast<std::uint32_t>(v.sensorHeight),
            static_cast<std::uint32_t>(v.vantagePoint), static_cast<std::uint32_t>(v.width),
            static_cast<std::uint32_t>(v.height),      static_cast<std::uint32_t>(v.xOffset),
            static_cast<std::uint32_t>(v.yOffset)};
}

inline std::int32_t& fieldOf(RegionValues& v, RegionField field) {
    switch (field) {
    case RegionField::SensorWidth: return v.sensorWidth;
    case RegionField::SensorHeight: return v.sensorHeight;
    case RegionField::VantagePoint: return v.vantagePoint;
    case RegionField::Width: return v.width;
    case RegionField::Height: return v.height;
    case RegionField::XOffset: return v.xOffset;
    case RegionField::YOffset: break;
    }
    return v.yOffset;
}

// The port's frame buffer for a camera of `bitsPerPixel`: reads the two DRAM widths (the second
// not after a failed first) and returns 0 or the code of the first failure.
template <class G>
int frameBufferOf(const Port<G>& p, std::uint32_t bitsPerPixel, calc::FrameBufferFit& buffer) {
    buffer = {{0, 0}, bitsPerPixel, p.constants().frameBuffer.wordsPerStep};
    try {
        p.context.read(slot(DramSlot::AddressWidth), &buffer.dram.addressWidth, kDesignUInt32);
        p.context.read(slot(DramSlot::DataWidth), &buffer.dram.dataWidth, kDesignUInt32);
    } catch (std::int32_t code) {
        return code;
    }
    return calc::kOk;
}
// The same for the port's stored camera type.
template <class G>
int frameBufferOf(const Port<G>& p, calc::FrameBufferFit& buffer) {
    std::uint32_t bitsPerPixel = 0;
    if (const int code = calc::cameraTypeBitsPerPixel(static_cast<std::uint32_t>(p.values->cameraLinkCamType),
                                                      bitsPerPixel)) {
        return code;
    }
    return frameBufferOf(p, bitsPerPixel, buffer);
}

// Whether the sensor of `roi` fits the frame buffer as its view needs it: read from the bottom,
// the whole sensor is buffered, so each sensor size stays within what the buffer holds beside the
// other (calc::sensorWidthFit). Every change of a sensor size, of the view or of the camera's bits
// keeps it so: a value that would leave a sensor size beyond its limit is refused (-6000), so a
// port never holds a size its own set refuses.
inline int checkSensorFits(const calc::GeometryLimits& limits, const calc::FrameBufferFit& buffer,
                           const calc::RegionOfInterest& roi) {
    if (!calc::readsFromBottom(roi.vantagePoint)) return calc::kOk;
    std::uint32_t widest = 0;
    std::uint32_t tallest = 0;
    if (const int code = calc::sensorWidthFit(limits, buffer, roi.vantagePoint, roi.sensorHeight, widest)) return code;
    if (const int code = calc::sensorHeightFit(limits, buffer, roi.vantagePoint, roi.sensorWidth, tallest)) return code;
    return roi.sensorWidth <= widest && roi.sensorHeight <= tallest ? calc::kOk : calc::kErrOutOfRange;
}

// Reprograms the port's tap-geometry sorter, DRAM window and line interleaver from the port's
// stored geometry, sensor size, vantage point and region; a member whose design takes one line at
// a time runs its one-line sorter instead (LineSorterForm.h). Throws -6000 for a geometry or
// vantage point outside their tables, or the SDK's code of the first failed write.
template <class G>
void configureTapGeometrySorter(Port<G>& p) {
    if (p.constants().sorter.line != nullptr) {
        line_sorter::configureLineTapSorter(p);
        return;
    }
    const RegionValues& v = *p.values;
    const calc::TapGeometryInput in{
        static_cast<std::uint32_t>(v.tapGeometry),  static_cast<std::uint32_t>(v.sensorWidth),
        static_cast<std::uint32_t>(v.sensorHeight), static_cast<std::uint32_t>(v.vantagePoint),
        static_cast<std::uint32_t>(v.xOffset),      static_cast<std::uint32_t>(v.width),
        static_cast<std::uint32_t>(v.yOffset),      static_cast<std::uint32_t>(v.height)};
    calc::TapGeometrySorterPlan plan;
    if (const int code =
            calc::computeTapGeometrySorter(p.constants().sorter.form, in, plan)) {
        throw static_cast<std::int32_t>(code);
    }
    for (std::uint32_t i = 0; i < plan.writeCount && i < plan.writes.size(); ++i) {
        const calc::SorterWrite& w = plan.writes[i];
        const DesignSlot s = sorterSlot(w.param);
        if (w.typeCode == calc::kTypeFieldRecord) {
            std::array<std::uint32_t, 4> data = w.data;
            FieldAccessRecord record{w.elementType, 0, w.count, 0, data.data()};
            p.context.write(s, &record, kDesignFieldRecord);
        } else {
            p.context.write(s, &w.value, kDesignUInt32);
        }
    }
}

// Computes the port's Bayer phase from `pattern`, the vantage point and the stored region, keeps
// `pattern` as the port's Bayer start pattern and writes the phase to both stages of the
// converter, white balance first. Nothing on a member without a converter that follows the
// region. The pattern becomes the start pattern once both writes went through, so a refused
// pattern (-6000) or a failed write leaves the pattern the geometry setters pass back as it was.
template <class G>
void computeBayerPhase(Port<G>& p, std::uint32_t pattern, std::uint32_t vantagePoint) {
    if (p.constants().bayer != BayerPattern::FollowsRegion) return;
    calc::RegionOfInterest roi = storedRegion(p);
    roi.vantagePoint = vantagePoint;
    std::uint32_t phase = 0;
    if (const int code = calc::computeBayerPhase(pattern, roi, phase)) throw static_cast<std::int32_t>(code);
    const auto design = static_cast<std::int32_t>(phase);
    p.context.write(slot(BayerSlot::WhitePhase), &design, kDesignInt32);
    p.context.write(slot(BayerSlot::ConverterPhase), &design, kDesignInt32);
    p.values->bayerStartPattern = pattern;
}

// The validate phase of a change of `field` to `value`: every test that runs before the store.
// The frame buffer is read once: for a sensor size whatever the view, for the view after its own
// tests where it reads from the bottom.
template <class G>
int checkChange(const Port<G>& p, RegionField field, std::uint32_t value) {
    const calc::GeometryLimits& limits = limitsOf(p);
    const calc::RegionOfInterest stored = storedRegion(p);
    const calc::RegionOfInterest next = calc::withRegionValue(stored, field, value);
    const bool sensor = field == RegionField::SensorWidth || field == RegionField::SensorHeight;
    const bool bufferBounds = (sensor || field == RegionField::VantagePoint) && calc::readsFromBottom(next.vantagePoint);
    calc::FrameBufferFit buffer{};
    std::uint32_t capacity = 0xFFFFFFFFu;
    if (sensor) {
        // The minimum first, so that a value below it is refused even when the buffer cannot be
        // read; the capacity is computed whatever the vantage point.
        if (const int code = calc::checkRegionMinimum(limits, field, value)) return code;
        if (const int code = frameBufferOf(p, buffer)) return code;
        const std::uint32_t other = field == RegionField::SensorWidth ? stored.sensorHeight : stored.sensorWidth;
        if (const int code = calc::computeDramCapacity(buffer.dram, other, buffer.bitsPerPixel, buffer.wordsPerStep,
                                                       capacity)) {
            return code;
        }
    }
    if (const int code = calc::checkRegionChange(limits, field, stored, value, capacity)) return code;
    if (!bufferBounds) return calc::kOk;
    if (!sensor) {
        if (const int code = frameBufferOf(p, buffer)) return code;
    }
    return checkSensorFits(limits, buffer, next);
}

// The slot of the DRAM window's Y length or offset: the two-dimensional sorter's DRAM value, or
// the region's own on a design whose sorter takes one line at a time.
template <class G>
DesignSlot windowSlot(const Port<G>& p, RegionSlot y) {
    if (p.constants().sorter.line != nullptr) return slot(y);
    return sorterSlot(y == RegionSlot::YLength ? calc::SorterParam::DramYLength : calc::SorterParam::DramYOffset);
}

// The setter of one region parameter: validate, store, reprogram sorter and Bayer phase, write
// the port's own DRAM window value (none for the sensor sizes and the vantage point), then the
// updaters of the id.
template <class G, RegionField Field, std::int32_t Id>
void setRegionValue(Port<G>& p, std::int32_t value, bool throwOnError) {
    // The vantage points are the member's list (a camera read from one end has two of them).
    if constexpr (Field == RegionField::VantagePoint) {
        if (!passes(checkAgainstRow(p, Id, value), throwOnError)) return;
    }
    if (!passes(checkChange(p, Field, static_cast<std::uint32_t>(value)), throwOnError)) return;
    const bool done = commitShadow(fieldOf(*p.values, Field), value, throwOnError, [&] {
        configureTapGeometrySorter(p);
        computeBayerPhase(p, p.values->bayerStartPattern, static_cast<std::uint32_t>(p.values->vantagePoint));
        const auto design = static_cast<std::uint32_t>(value);
        switch (Field) {
        case RegionField::Width: p.context.write(slot(RegionSlot::XLength), &design, kDesignUInt32); break;
        case RegionField::Height: p.context.write(windowSlot(p, RegionSlot::YLength), &design, kDesignUInt32); break;
        case RegionField::XOffset: p.context.write(slot(RegionSlot::XOffset), &design, kDesignUInt32); break;
        case RegionField::YOffset: p.context.write(windowSlot(p, RegionSlot::YOffset), &design, kDesignUInt32); break;
        default: break;
        }
    });
    if (done) p.afterChange(Id);
}

template <class G>
void set_FG_SENSORWIDTH(Port<G>& p, std::int32_t v, bool t) { setRegionValue<G, RegionField::SensorWidth, fg::kSensorwidth>(p, v, t); }
template <class G>
void set_FG_SENSORHEIGHT(Port<G>& p, std::int32_t v, bool t) { setRegionValue<G, RegionField::SensorHeight, fg::kSensorheight>(p, v, t); }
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

// The camera type of an area port: its bits bound the sensor in the frame buffer, so a type under
// which the stored sensor would no longer fit its view is refused before anything changes.
template <class G>
void set_FG_CAMERA_LINK_CAMTYPE(Port<G>& p, std::int32_t value, bool throwOnError) {
    int code = checkAgainstRow(p, fg::kCameraLinkCamtype, value);
    std::uint32_t bitsPerPixel = 0;
    const calc::RegionOfInterest stored = storedRegion(p);
    if (code == calc::kOk && calc::readsFromBottom(stored.vantagePoint) &&
        calc::cameraTypeBitsPerPixel(static_cast<std::uint32_t>(value), bitsPerPixel) == calc::kOk) {
        calc::FrameBufferFit buffer{};
        code = frameBufferOf(p, bitsPerPixel, buffer);
        if (code == calc::kOk) code = checkSensorFits(limitsOf(p), buffer, stored);
    }
    if (!passes(code, throwOnError)) return;
    camera::set_FG_CAMERA_LINK_CAMTYPE(p, value, throwOnError);
}

// The geometries are the member's list: the two-dimensional ones, or those its one-line sorter
// takes.
template <class G>
void set_FG_TAPGEOMETRY(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, fg::kTapgeometry, value), throwOnError)) return;
    commitShadow(p.values->tapGeometry, value, throwOnError, [&] { configureTapGeometrySorter(p); });
}

// ---- Dependent limits ---------------------------------------------------------------------------

// The node of a sensor size shows the largest the view takes beside the other size (the frame
// buffer's fit, calc::sensorWidthFit). The buffer and the camera type are read whatever the view,
// so a design whose buffer cannot be read leaves the limit alone in every view alike.
template <class G>
void updateSensorSizeMaximum(Port<G>& p, std::int32_t id,
                             int (*fit)(const calc::GeometryLimits&, const calc::FrameBufferFit&, std::uint32_t,
                                        std::uint32_t, std::uint32_t&),
                             std::int32_t other) {
    calc::FrameBufferFit buffer{};
    std::uint32_t limit = 0;
    if (frameBufferOf(p, buffer) != 0 ||
        fit(limitsOf(p), buffer, static_cast<std::uint32_t>(p.values->vantagePoint), static_cast<std::uint32_t>(other),
            limit) != 0) {
        return;
    }
    info::setIntegerMaximum(p.node(id), limit);
}
template <class G>
void updateSensorWidthMaximum(Port<G>& p) {
    updateSensorSizeMaximum(p, fg::kSensorwidth, &calc::sensorWidthFit, p.values->sensorHeight);
}
template <class G>
void updateSensorHeightMaximum(Port<G>& p) {
    updateSensorSizeMaximum(p, fg::kSensorheight, &calc::sensorHeightFit, p.values->sensorWidth);
}
template <class G>
void updateWidthMaximum(Port<G>& p) {
    info::setIntegerMaximum(p.node(fg::kWidth), calc::widthMaximum(limitsOf(p), storedRegion(p)));
}
template <class G>
void updateHeightMaximum(Port<G>& p) {
    info::setIntegerMaximum(p.node(fg::kHeight), calc::heightMaximum(limitsOf(p), storedRegion(p)));
}
template <class G>
void updateXOffsetMaximum(Port<G>& p) {
    info::setIntegerMaximum(p.node(fg::kXoffset), calc::xOffsetMaximum(limitsOf(p), storedRegion(p)));
}
template <class G>
void updateYOffsetMaximum(Port<G>& p) {
    info::setIntegerMaximum(p.node(fg::kYoffset), calc::yOffsetMaximum(limitsOf(p), storedRegion(p)));
}

// Which limits follow which region value, as the group's dependents table lists them.
template <class G>
constexpr Dependent<G> kAreaRegionDependents[] = {
    {fg::kCameraLinkCamtype, &updateSensorWidthMaximum<G>},
    {fg::kCameraLinkCamtype, &updateSensorHeightMaximum<G>},
    {fg::kSensorwidth, &updateSensorHeightMaximum<G>},
    {fg::kSensorwidth, &updateWidthMaximum<G>},
    {fg::kSensorwidth, &updateHeightMaximum<G>},
    {fg::kSensorwidth, &updateXOffsetMaximum<G>},
    {fg::kSensorwidth, &updateYOffsetMaximum<G>},
    {fg::kSensorheight, &updateSensorWidthMaximum<G>},
    {fg::kSensorheight, &updateWidthMaximum<G>},
    {fg::kSensorheight, &updateHeightMaximum<G>},
    {fg::kSensorheight, &updateXOffsetMaximum<G>},
    {fg::kSensorheight, &updateYOffsetMaximum<G>},
    {fg::kVantagepoint, &updateSensorWidthMaximum<G>},
    {fg::kVantagepoint, &updateSensorHeightMaximum<G>},
    {fg::kVantagepoint, &updateWidthMaximum<G>},
    {fg::kVantagepoint, &updateHeightMaximum<G>},
    {fg::kVantagepoint, &updateXOffsetMaximum<G>},
    {fg::kVantagepoint, &updateYOffsetMaximum<G>},
    {fg::kWidth, &updateSensorWidthMaximum<G>},
    {fg::kWidth, &updateSensorHeightMaximum<G>},
    {fg::kWidth, &updateHeightMaximum<G>},
    {fg::kWidth, &updateXOffsetMaximum<G>},
    {fg::kWidth, &updateYOffsetMaximum<G>},
    {fg::kHeight, &updateWidthMaximum<G>},
    {fg::kHeight, &updateXOffsetMaximum<G>},
    {fg::kHeight, &updateYOffsetMaximum<G>},
    {fg::kXoffset, &updateSensorWidthMaximum<G>},
    {fg::kXoffset, &updateSensorHeightMaximum<G>},
    {fg::kXoffset, &updateWidthMaximum<G>},
    {fg::kXoffset, &updateHeightMaximum<G>},
    {fg::kYoffset, &updateSensorHeightMaximum<G>},
    {fg::kYoffset, &updateHeightMaximum<G>},
};

}  // namespace region
}  // namespace orvo::models
