// Tap-geometry sorter: FG_TAPGEOMETRY and the sorter, DRAM window and line interleaver that every
// geometry change reprograms.

#include <array>
#include <string>

#include "models/common/calc/TapGeometrySorter.h"
#include "models/dual_area/DualAreaValues.h"

namespace orvo::models::dual_area {
namespace {

constexpr std::int32_t kFgTapGeometry = 300111;

// Slots of the sorter's design parameters for an applet and port, in the order of
// calc::SorterParam; resolved once.
const std::array<std::int32_t, calc::kSorterParamCount>& sorterSlots(DualAreaApplet applet, std::int32_t port) {
    using Slots = std::array<std::int32_t, calc::kSorterParamCount>;
    // Built on the first call by a lambda. For each applet in kDualAreaApplets and both ports,
    // every sorter parameter name gets the Device1_Process0_ prefix and is resolved by
    // portDesignSlot for that applet and port. As a function-local static, it is initialised once
    // even if first calls overlap.
    static const auto table = [] {
        std::array<std::array<Slots, 2>, 3> t{};
        for (DualAreaApplet a : kDualAreaApplets) {
            for (std::int32_t p = 0; p < 2; ++p) {
                for (std::size_t i = 0; i < calc::kSorterParamCount; ++i) {
                    const std::string name = "Device1_Process0_" + std::string(calc::kSorterParamNames[i]);
                    t[indexOf(a)][static_cast<std::size_t>(p)][i] = portDesignSlot(a, p, name);
                }
            }
        }
        return t;
    }();
    // Any port other than 1 uses port 0's row.
    return table[indexOf(applet)][port == 1 ? 1 : 0];
}

// A geometry that calc::findTapGeometry does not know fails with kErrOutOfRange, which passes
// handles as throwOnError says. A known geometry goes to commitShadow, with the sorter
// reprogramming as its action.
void set_FG_TAPGEOMETRY(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    const int code = calc::findTapGeometry(static_cast<std::uint32_t>(value)) ? calc::kOk : calc::kErrOutOfRange;
    if (!passes(code, throwOnError)) return;
    commitShadow(p.values->tapGeometry, value, throwOnError, [&] { configureTapGeometrySorter(p); });
}

}  // namespace

// Copies the stored geometry and region into the calculator's input as unsigned values and asks
// for a plan. A non-zero plan code is thrown before anything is written. The writes then go out in
// plan order through the port's context.
void configureTapGeometrySorter(DualAreaPort& p) {
    const DualAreaPortValues& v = *p.values;
    const calc::TapGeometryInput in{
        static_cast<std::uint32_t>(v.tapGeometry),  static_cast<std::uint32_t>(v.sensorWidth),
        static_cast<std::uint32_t>(v.sensorHeight), static_cast<std::uint32_t>(v.vantagePoint),
        static_cast<std::uint32_t>(v.xOffset),      static_cast<std::uint32_t>(v.width),
        static_cast<std::uint32_t>(v.yOffset),      static_cast<std::uint32_t>(v.height)};
    // The RGB design has the four-select sorter with an unpadded sensor width.
    const calc::SorterForm form =
        p.applet == DualAreaApplet::kTri ? calc::SorterForm::FourSelectsRgb : calc::SorterForm::SixteenSelects;
    calc::TapGeometrySorterPlan plan;
    if (const int code = calc::computeTapGeometrySorter(form, in, plan)) throw static_cast<std::int32_t>(code);

    const auto& slots = sorterSlots(p.applet, p.port());
    // Stops at writeCount or at the size of the writes array, whichever is smaller, so a count
    // larger than the array never indexes past it.
    for (std::uint32_t i = 0; i < plan.writeCount && i < plan.writes.size(); ++i) {
        const calc::SorterWrite& w = plan.writes[i];
        const std::int32_t slot = slots[static_cast<std::size_t>(w.param)];
        if (w.typeCode == calc::kTypeFieldRecord) {
            // The record points at this local copy of the four data words, not at the plan entry,
            // and the copy lives until the write returns.
            std::array<std::uint32_t, 4> data = w.data;
            FieldAccessRecord record{w.elementType, 0, w.count, data.data()};
            p.context.write(slot, &record, kDesignFieldRecord);
        } else {
            p.context.write(slot, &w.value, kDesignUInt32);
        }
    }
}

// The only row here: the tap geometry is set through set_FG_TAPGEOMETRY and read back from the
// stored field.
void appendSorterRows(DualAreaApplet /*applet*/, DualAreaRowList& rows) {
    rows.push_back({kFgTapGeometry, "FG_TAPGEOMETRY", setInt32<&set_FG_TAPGEOMETRY>,
                    getStoredInt<&DualAreaPortValues::tapGeometry>});
}

}  // namespace orvo::models::dual_area
