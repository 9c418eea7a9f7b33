#pragma once
// The tap-geometry sorter of a design that takes one line at a time (calc::computeLineTapSorter):
// up to ten taps across the line, in the form the member's constants name (AppletConstants::
// lineSorter: full, parallel resort or four selects, with its geometries). Every group whose
// camera delivers such taps runs it after each change of the geometry, the sensor width, the
// vantage point or the region, so the design always matches the stored values.
//
// The sorter's design parameters are slots of the sorter form: those it shares with the
// two-dimensional sorter under the same slots (sorterSlot), its dummy-tap and 4X2E switches after
// them.

#include <array>
#include <cstdint>

#include "models/common/GetterForm.h"
#include "models/common/PortContext.h"
#include "models/common/calc/TapGeometrySorter.h"
#include "models/common/engine/Port.h"
#include "models/common/forms/FormValues.h"

namespace orvo::models {

// The slot of a sorter parameter of the two-dimensional sorter (calc::SorterParam order).
constexpr DesignSlot sorterSlot(calc::SorterParam param, std::size_t k = 0) {
    return {SlotForm::Sorter, static_cast<std::uint16_t>(static_cast<std::size_t>(param) + k)};
}

// The slot of a parameter of the one-line sorter in a design whose area sorter rows it shares: the
// parameters both sorters have under the area sorter's slots, the dummy-tap and 4X2E switches
// after them. (A line design numbers its sorter's slots after the line sorter alone:
// lineSorterSlot, LineRegionForm.h.)
constexpr DesignSlot areaLineSorterSlot(calc::LineSorterParam param) {
    using P = calc::LineSorterParam;
    switch (param) {
    case P::SensorWidth: return sorterSlot(calc::SorterParam::SensorWidth);
    case P::TranslateVantagePoint: return sorterSlot(calc::SorterParam::TranslateVantagePoint);
    case P::TapWidth: return sorterSlot(calc::SorterParam::TapWidth);
    case P::TapCount: return sorterSlot(calc::SorterParam::TapCount);
    case P::DummyTaps: return {SlotForm::Sorter, static_cast<std::uint16_t>(calc::kSorterParamCount)};
    case P::Enable4X2E: return {SlotForm::Sorter, static_cast<std::uint16_t>(calc::kSorterParamCount + 1)};
    case P::TapOrder: return sorterSlot(calc::SorterParam::TapOrder);
    case P::ReferenceTapMirror: return sorterSlot(calc::SorterParam::ReferenceTapMirror);
    default: break;
    }
    const auto select = static_cast<std::size_t>(param) - static_cast<std::size_t>(P::ResortSelect0);
    return sorterSlot(calc::SorterParam::ResortSelect0, select);
}

namespace line_sorter {

// Programs the port's sorter from its stored geometry, sensor width, vantage point, X offset and
// width. Throws -6000 for a geometry the member does not offer or a vantage point other than 0
// and 1 (before any write), or the SDK's code of the first failed write (the writes before it
// stay in the design).
template <class G>
void configureLineTapSorter(Port<G>& p, const calc::LineSorterConstants& sorter) {
    const RegionValues& v = *p.values;
    const calc::LineSorterInput in{static_cast<std::uint32_t>(v.tapGeometry), static_cast<std::uint32_t>(v.sensorWidth),
                                   static_cast<std::uint32_t>(v.vantagePoint), static_cast<std::uint32_t>(v.xOffset),
                                   static_cast<std::uint32_t>(v.width)};
    calc::LineSorterPlan plan{};
    if (const int code = calc::computeLineTapSorter(sorter, in, plan)) throw static_cast<std::int32_t>(code);
    for (std::uint32_t i = 0; i < plan.writeCount && i < plan.writes.size(); ++i) {
        const calc::LineSorterWrite& w = plan.writes[i];
        const DesignSlot s = areaLineSorterSlot(w.param);
        if (w.typeCode == calc::kTypeFieldRecord) {
            std::array<std::uint32_t, 10> data = w.data;
            FieldAccessRecord record{calc::kElementUint32, 0, w.count, 0, data.data()};
            p.context.write(s, &record, kDesignFieldRecord);
        } else {
            p.context.write(s, &w.value, kDesignUInt32);
        }
    }
}

}  // namespace line_sorter
}  // namespace orvo::models
