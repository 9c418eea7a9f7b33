#pragma once
// Geometry of a camera read one line at a time: the sensor width and vantage point the tap sorter
// needs, the region across the line (width, X offset) and down the endless stream (height,
// Y offset), the Bayer pattern with its phase, and the sampling rate of a Bayer line camera that
// makes one image line of one camera line or of two. Every accepted change reprograms the sorter
// and the Bayer phase from the stored values, writes the port's own buffer value, and (down the
// stream) the image trigger's gating; then the id's dependents move the limits that follow it.
//
// The limits are the member's rows' checks (calc::LineRegionLimits: the minima, the horizontal
// step, the line limit as the width's maximum, the height's and Y offset's maxima and step), read
// once per member. What differs from member to member besides is data: the sorter the constants
// name (AppletConstants::lineSorter), the form of the Bayer phase (AppletConstants::bayerPhase for
// a converter that follows the region like the area one, lineBayer for the line designs' enhanced
// and line-pair converters) and whether the buffer holds two camera lines per image line
// (doubleBufferLines). The group supplies the gating of its image trigger:
//
//   static void configureImageTriggerGating(Port<G>&, std::uint32_t yOffset, std::uint32_t height);
//
// and a value block with LineScanValues, for the setters that go down the stream.

#include <cstdint>
#include <vector>

#include "models/common/SetterForm.h"
#include "models/common/calc/BayerPhase.h"
#include "models/common/calc/OutputFormat.h"
#include "models/common/calc/RegionOfInterest.h"
#include "models/common/engine/Port.h"
#include "models/common/engine/ValueEngine.h"
#include "models/common/forms/AreaRegionForm.h"
#include "models/common/forms/FormValues.h"

namespace orvo::models {

// The line designs' own parameters: the fast path's switch of the sampling rate, and the
// converters' phase inputs.
enum class LineScanSlot : std::uint16_t {
    EnableFast,
    // The enhanced converter of the line designs.
    EnhancedMode, ConverterPhase, WhiteBalancePattern,
    // The line-pair converter: red first (three places), colour line first, green line first (two).
    IsRedBlue, WhiteBalanceInvX, FastFirstRed, SwapColourLineFirst, WhiteBalanceInvY, FastGreenLineFirst,
};
constexpr SlotForm slotFormOf(LineScanSlot) { return SlotForm::LineScan; }

// The Bayer converter of a line design (AppletConstants::lineBayer).
enum class LineBayer : std::uint8_t {
    None = 0,
    Enhanced,    // phase from pattern, vantage point and offsets, in the enhanced converter's code
    LinePairs,   // one red/blue and one green line per pair: switches, whatever the region
};

struct LineScanValues {
    std::int32_t samplingRate = 0;   // 1 one camera line per image line, 2 two
};

namespace line_region {

inline constexpr std::int32_t kFgSamplingRate = 200365;
inline constexpr std::int32_t kFgBayerInit = 13020;
inline constexpr std::int32_t kSamplingSingle = 1;
inline constexpr std::int32_t kSamplingDouble = 2;

using calc::RegionField;

// The member's limits, from its rows.
template <class G>
calc::LineRegionLimits lineLimits(const Member<G>& m) {
    const auto check = [&](std::int32_t id) -> const Check* {
        const Row<G>* r = m.find(id);
        return r ? &r->check : nullptr;
    };
    const auto u = [](std::int64_t v) { return static_cast<std::uint32_t>(v); };
    const Check* sensor = check(region::kFgSensorWidth);
    const Check* width = check(region::kFgWidth);
    const Check* height = check(region::kFgHeight);
    const Check* yOffset = check(region::kFgYOffset);
    return {sensor ? u(sensor->minimum) : 0u,
            width ? u(width->minimum) : 0u,
            width ? u(width->step) : 1u,
            width ? u(width->maximum) : 0u,
            height ? u(height->minimum) : 0u,
            height ? u(height->maximum) : 0u,
            yOffset ? u(yOffset->maximum) : 0u,
            height ? u(height->step) : 1u};
}

// Built once per member (the members of a group are fixed for the process).
template <class G>
const calc::LineRegionLimits& limitsOf(const Port<G>& p) {
    static const std::vector<calc::LineRegionLimits> limits = [] {
        std::vector<calc::LineRegionLimits> all;
        const GroupMembers<G>& members = GroupMembers<G>::get();
        for (std::size_t i = 0; i < members.size(); ++i) all.push_back(lineLimits(members[i]));
        return all;
    }();
    return limits[GroupMembers<G>::get().indexOf(*p.member)];
}

// Writes the line designs' converter inputs for `pattern` and the stored region, and keeps the
// pattern as the start pattern once they are written. Nothing on a member without one.
template <class G>
void applyLineBayer(Port<G>& p, std::uint32_t pattern) {
    const auto form = static_cast<LineBayer>(p.constants().lineBayer);
    if (form == LineBayer::Enhanced) {
        std::uint32_t phase = 0;
        std::uint32_t mode = 0;
        if (const int code = calc::computeBayerPhase(pattern, region::storedRegion(p), phase)) {
            throw static_cast<std::int32_t>(code);
        }
        if (const int code = calc::enhancedDemosaicMode(phase, mode)) throw static_cast<std::int32_t>(code);
        p.context.write(slot(LineScanSlot::EnhancedMode), &mode, kDesignUInt32);
        p.context.write(slot(LineScanSlot::ConverterPhase), &phase, kDesignUInt32);
        p.context.write(slot(LineScanSlot::WhiteBalancePattern), &pattern, kDesignUInt32);
        p.values->bayerStartPattern = pattern;
    } else if (form == LineBayer::LinePairs) {
        calc::LinePairBayerSwitches s{};
        if (const int code = calc::linePairBayerSwitches(pattern, s)) throw static_cast<std::int32_t>(code);
        p.context.write(slot(LineScanSlot::IsRedBlue), &s.redFirst, kDesignUInt32);
        p.context.write(slot(LineScanSlot::WhiteBalanceInvX), &s.redFirst, kDesignUInt32);
        p.context.write(slot(LineScanSlot::SwapColourLineFirst), &s.colourLineFirst, kDesignUInt32);
        p.context.write(slot(LineScanSlot::WhiteBalanceInvY), &s.greenLineFirst, kDesignUInt32);
        p.context.write(slot(LineScanSlot::FastFirstRed), &s.redFirst, kDesignUInt32);
        p.context.write(slot(LineScanSlot::FastGreenLineFirst), &s.greenLineFirst, kDesignUInt32);
        p.values->bayerStartPattern = pattern;
    }
}

// The sorter from the stored values, then the phase of the last pattern: the area form's where
// the converter follows the region like an area one, the line form's otherwise.
template <class G>
void sorterAndPhase(Port<G>& p) {
    region::configureTapGeometrySorter(p);
    const std::uint32_t pattern = p.values->bayerStartPattern;
    if (p.constants().bayerPhase) {
        region::computeBayerPhase(p, pattern, static_cast<std::uint32_t>(p.values->vantagePoint));
    } else {
        applyLineBayer(p, pattern);
    }
}

// The image trigger's gating of the stored Y offset and height: a camera that makes one image line
// of each camera line counts half the lines of one that makes it of two.
template <class G>
void gating(Port<G>& p) {
    auto yOffset = static_cast<std::uint32_t>(p.values->yOffset);
    auto height = static_cast<std::uint32_t>(p.values->height);
    if (p.values->samplingRate == kSamplingSingle) {
        yOffset >>= 1;
        height >>= 1;
    }
    G::configureImageTriggerGating(p, yOffset, height);
}

// The checks before the store, in the setters' order: the minimum; for the sensor width, a camera
// type whose bit depth is known (-2031 otherwise); then the bounds and steps.
template <class G>
int checkChange(const Port<G>& p, RegionField field, std::uint32_t value) {
    const calc::LineRegionLimits& limits = limitsOf(p);
    if (const int code = calc::checkLineRegionMinimum(limits, field, value)) return code;
    if (field == RegionField::SensorWidth) {
        std::uint32_t bits = 0;
        bool colour = false;
        if (const int code = calc::cameraTypeToBitDepth(static_cast<std::uint32_t>(p.values->cameraLinkCamType),
                                                        bits, colour)) {
            return code;
        }
    }
    return calc::checkLineRegionChange(limits, field, region::storedRegion(p), value);
}

// The setter of one region value: validate, store, sorter and phase, the port's buffer value and
// (down the stream) the gating, then the dependents of the id.
template <class G, RegionField Field, std::int32_t Id>
void setLineRegionValue(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkChange(p, Field, static_cast<std::uint32_t>(value)), throwOnError)) return;
    const bool done = commitShadow(region::fieldOf(*p.values, Field), value, throwOnError, [&] {
        sorterAndPhase(p);
        auto design = static_cast<std::uint32_t>(value);
        if constexpr (Field == RegionField::Width) {
            p.context.write(slot(RegionSlot::XLength), &design, kDesignUInt32);
        } else if constexpr (Field == RegionField::XOffset) {
            p.context.write(slot(RegionSlot::XOffset), &design, kDesignUInt32);
        } else if constexpr (Field == RegionField::Height) {
            // A buffer that keeps both camera lines of an image line holds twice the lines.
            if (p.constants().doubleBufferLines && p.values->samplingRate == kSamplingDouble) design *= 2;
            p.context.write(sorterSlot(calc::SorterParam::DramYLength), &design, kDesignUInt32);
            gating(p);
        } else if constexpr (Field == RegionField::YOffset) {
            gating(p);
        }
    });
    if (done) p.afterChange(Id);
}

template <class G>
void set_FG_SENSORWIDTH(Port<G>& p, std::int32_t v, bool t) {
    setLineRegionValue<G, RegionField::SensorWidth, region::kFgSensorWidth>(p, v, t);
}
template <class G>
void set_FG_VANTAGEPOINT(Port<G>& p, std::int32_t v, bool t) {
    setLineRegionValue<G, RegionField::VantagePoint, region::kFgVantagePoint>(p, v, t);
}
template <class G>
void set_FG_WIDTH(Port<G>& p, std::int32_t v, bool t) { setLineRegionValue<G, RegionField::Width, region::kFgWidth>(p, v, t); }
template <class G>
void set_FG_XOFFSET(Port<G>& p, std::int32_t v, bool t) {
    setLineRegionValue<G, RegionField::XOffset, region::kFgXOffset>(p, v, t);
}
template <class G>
void set_FG_HEIGHT(Port<G>& p, std::int32_t v, bool t) { setLineRegionValue<G, RegionField::Height, region::kFgHeight>(p, v, t); }
template <class G>
void set_FG_YOFFSET(Port<G>& p, std::int32_t v, bool t) {
    setLineRegionValue<G, RegionField::YOffset, region::kFgYOffset>(p, v, t);
}

// One or two camera lines per image line: height and Y offset are set again (the gating counts
// them at the new rate), then the fast path's switch. Any failure puts the rate back.
template <class G>
void set_FG_SAMPLING_RATE(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, kFgSamplingRate, value), throwOnError)) return;
    commitShadow(p.values->samplingRate, value, throwOnError, [&] {
        set_FG_HEIGHT(p, p.values->height, true);
        set_FG_YOFFSET(p, p.values->yOffset, true);
        const std::uint32_t fast = value == kSamplingSingle ? 1u : 0u;
        p.context.write(slot(LineScanSlot::EnableFast), &fast, kDesignUInt32);
    });
}

// The camera's pattern, from the member's list; the converter takes it at once.
template <class G>
void set_FG_BAYERINIT(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, kFgBayerInit, value), throwOnError)) return;
    commitShadow(p.values->bayerInit, value, throwOnError,
                 [&] { applyLineBayer(p, static_cast<std::uint32_t>(value)); });
}

// ---- Dependent limits ---------------------------------------------------------------------------

template <class G>
calc::LineRegionMaxima maxima(const Port<G>& p) {
    return calc::lineRegionMaxima(limitsOf(p), region::storedRegion(p));
}
template <class G>
void updateSensorWidthMaximum(Port<G>& p) { region::setMaximum(p.node(region::kFgSensorWidth), maxima(p).sensorWidth); }
template <class G>
void updateWidthMaximum(Port<G>& p) { region::setMaximum(p.node(region::kFgWidth), maxima(p).width); }
template <class G>
void updateXOffsetMaximum(Port<G>& p) { region::setMaximum(p.node(region::kFgXOffset), maxima(p).xOffset); }
template <class G>
void updateHeightMaximum(Port<G>& p) { region::setMaximum(p.node(region::kFgHeight), maxima(p).height); }
template <class G>
void updateYOffsetMaximum(Port<G>& p) { region::setMaximum(p.node(region::kFgYOffset), maxima(p).yOffset); }

// Which limits follow which value, for a line group's dependents table.
template <class G>
constexpr Dependent<G> kLineRegionDependents[] = {
    {11011, &updateSensorWidthMaximum<G>},
    {region::kFgSensorWidth, &updateWidthMaximum<G>},
    {region::kFgSensorWidth, &updateHeightMaximum<G>},
    {region::kFgSensorWidth, &updateXOffsetMaximum<G>},
    {region::kFgSensorWidth, &updateYOffsetMaximum<G>},
    {region::kFgVantagePoint, &updateSensorWidthMaximum<G>},
    {region::kFgVantagePoint, &updateWidthMaximum<G>},
    {region::kFgVantagePoint, &updateHeightMaximum<G>},
    {region::kFgVantagePoint, &updateXOffsetMaximum<G>},
    {region::kFgVantagePoint, &updateYOffsetMaximum<G>},
    {region::kFgWidth, &updateSensorWidthMaximum<G>},
    {region::kFgWidth, &updateHeightMaximum<G>},
    {region::kFgWidth, &updateXOffsetMaximum<G>},
    {region::kFgWidth, &updateYOffsetMaximum<G>},
    {region::kFgXOffset, &updateSensorWidthMaximum<G>},
    {region::kFgXOffset, &updateWidthMaximum<G>},
    {region::kFgHeight, &updateYOffsetMaximum<G>},
    {region::kFgYOffset, &updateHeightMaximum<G>},
};

}  // namespace line_region
}  // namespace orvo::models
