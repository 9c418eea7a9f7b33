// Image selector: each port passes one image out of every FG_IMG_SELECT_PERIOD images, the one
// at FG_IMG_SELECT. Each value is checked against the other's stored value, so phase < period
// holds after every accepted set.

#include <array>

#include "models/common/calc/ImageSelector.h"
#include "models/dual_area/DualAreaValues.h"

namespace orvo::models::dual_area {
namespace {

constexpr std::int32_t kFgImgSelectPeriod = 25110;
constexpr std::int32_t kFgImgSelect = 25111;

constexpr std::array kImageSelectorNames{
    "Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor",
    "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number",
};

// The values arrive as unsigned 32-bit numbers: -1 is 4294967295, far out of range.
void set_FG_IMG_SELECT_PERIOD(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    const std::uint32_t period = static_cast<std::uint32_t>(value);
    const std::uint32_t phase = static_cast<std::uint32_t>(p.values->imgSelect);
    if (!passes(calc::checkImageSelectPeriod(period, phase), throwOnError)) return;
    commitShadow(p.values->imgSelectPeriod, value, throwOnError, [&] {
        p.context.write(portSlots<kImageSelectorNames>(p)[0], &period, kDesignUInt32);
    });
}

void set_FG_IMG_SELECT(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    const std::uint32_t phase = static_cast<std::uint32_t>(value);
    const std::uint32_t period = static_cast<std::uint32_t>(p.values->imgSelectPeriod);
    if (!passes(calc::checkImageSelectPhase(phase, period), throwOnError)) return;
    commitShadow(p.values->imgSelect, value, throwOnError, [&] {
        p.context.write(portSlots<kImageSelectorNames>(p)[1], &phase, kDesignUInt32);
    });
}

}  // namespace

void appendImageSelectRows(DualAreaApplet /*applet*/, DualAreaRowList& rows) {
    rows.push_back({kFgImgSelectPeriod, "FG_IMG_SELECT_PERIOD", setInt32<&set_FG_IMG_SELECT_PERIOD>,
                    getStoredInt<&DualAreaPortValues::imgSelectPeriod>});
    rows.push_back({kFgImgSelect, "FG_IMG_SELECT", setInt32<&set_FG_IMG_SELECT>,
                    getStoredInt<&DualAreaPortValues::imgSelect>});
}

}  // namespace orvo::models::dual_area
