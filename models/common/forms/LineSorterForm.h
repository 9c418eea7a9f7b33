#pragma once
// The tap-geometry sorter of a design that takes one line at a time (calc::computeLineTapSorter):
// up to ten taps across the line, in the form the member's constants name (AppletConstants::
// lineSorter: full, parallel resort or four selects, with its geometries). Every group whose
// camera delivers such taps (the line groups, and the area members that take one line at a time)
// runs it after each change of the geometry, the sensor width, the vantage point or the region, so
// the design always matches the stored values.

#include <array>
#include <cstdint>

#include "models/common/engine/GetterForm.h"
#include "models/common/engine/PortContext.h"
#include "models/common/calc/TapGeometrySorter.h"
#include "models/common/engine/DesignSlots.h"
#include "models/common/engine/Port.h"
#include "models/common/forms/FormValues.h"

namespace orvo::models {

// The slots of a one-line sorter, in the order of calc::LineSorterParam. A member has one sorter,
// of areas or of lines: both take the sorter's slots.
constexpr DesignSlot lineSorterSlot(calc::LineSorterParam param, std::size_t k = 0) {
    return {SlotForm::Sorter, static_cast<std::uint16_t>(static_cast<std::size_t>(param) + k)};
}

namespace line_sorter {

// Reprograms the port's one-line sorter from its stored geometry, sensor width, vantage point,
// X offset and width; nothing on a design without one. Throws -6000 for a geometry the member
// does not offer or a vantage point other than 0 and 1 (before any write), or the SDK's code of
// the first failed write (the writes before it stay in the design).
template <class G>
void configureLineTapSorter(Port<G>& p) {
    const calc::LineSorterConstants* sorter = p.constants().sorter.line;
    if (sorter == nullptr) return;
    const RegionValues& v = *p.values;
    const calc::LineSorterInput in{static_cast<std::uint32_t>(v.tapGeometry), static_cast<std::uint32_t>(v.sensorWidth),
                                   static_cast<std::uint32_t>(v.vantagePoint), static_cast<std::uint32_t>(v.xOffset),
                                   static_cast<std::uint32_t>(v.width)};
    calc::LineSorterPlan plan{};
    if (const int code = calc::computeLineTapSorter(*sorter, in, plan)) throw static_cast<std::int32_t>(code);
    for (std::uint32_t i = 0; i < plan.writeCount && i < plan.writes.size(); ++i) {
        const calc::LineSorterWrite& w = plan.writes[i];
        if (w.typeCode == calc::kTypeFieldRecord) {
            std::array<std::uint32_t, 10> data = w.data;
            FieldAccessRecord record{calc::kElementUint32, 0, w.count, 0, data.data()};
            p.context.write(lineSorterSlot(w.param), &record, kDesignFieldRecord);
        } else {
            p.context.write(lineSorterSlot(w.param), &w.value, kDesignUInt32);
        }
    }
}

}  // namespace line_sorter
}  // namespace orvo::models
