#pragma once
// Bayer pattern and image selector, for every group that has them. The white-balance gains are
// plain rows (check, store, write the double to the member's coefficient slot).

#include <cstdint>

#include "models/common/catalogue/FgIds.h"
#include "models/common/engine/SetterForm.h"
#include "models/common/calc/BayerPhase.h"
#include "models/common/calc/ImageSelector.h"
#include "models/common/engine/Port.h"
#include "models/common/engine/ValueEngine.h"
#include "models/common/forms/AreaRegionForm.h"
#include "models/common/forms/FormValues.h"

namespace orvo::models {

enum class ImageSelectorSlot : std::uint16_t { Period, Phase };
constexpr SlotForm slotFormOf(ImageSelectorSlot) { return SlotForm::ImageSelector; }

// The white balance gains of every colour design: 0 up to just below 4, in steps of 2^-10.
inline constexpr double kWhiteBalanceStep = 1.0 / 1024;
inline constexpr double kWhiteBalanceMaximum = 4.0 - kWhiteBalanceStep;

namespace colour {

// The pattern of the top-left pixel: the phase the converter starts with follows the region.
template <class G>
void set_FG_BAYERINIT(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, fg::kBayerinit, value), throwOnError)) return;
    commitShadow(p.values->bayerInit, value, throwOnError, [&] {
        region::computeBayerPhase(p, static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(p.values->vantagePoint));
    });
}

// Each port passes one image out of every FG_IMG_SELECT_PERIOD images, the one at FG_IMG_SELECT.
// Each value is checked against the other's stored value, so phase < period holds after every
// accepted set. The values arrive as unsigned 32-bit numbers: -1 is 4294967295, far out of range.
template <class G>
void set_FG_IMG_SELECT_PERIOD(Port<G>& p, std::int32_t value, bool throwOnError) {
    const auto period = static_cast<std::uint32_t>(value);
    const auto phase = static_cast<std::uint32_t>(p.values->imgSelect);
    if (!passes(calc::checkImageSelectPeriod(period, phase), throwOnError)) return;
    commitShadow(p.values->imgSelectPeriod, value, throwOnError,
                 [&] { p.context.write(slot(ImageSelectorSlot::Period), &period, kDesignUInt32); });
}
template <class G>
void set_FG_IMG_SELECT(Port<G>& p, std::int32_t value, bool throwOnError) {
    const auto phase = static_cast<std::uint32_t>(value);
    const auto period = static_cast<std::uint32_t>(p.values->imgSelectPeriod);
    if (!passes(calc::checkImageSelectPhase(phase, period), throwOnError)) return;
    commitShadow(p.values->imgSelect, value, throwOnError,
                 [&] { p.context.write(slot(ImageSelectorSlot::Phase), &phase, kDesignUInt32); });
}

}  // namespace colour
}  // namespace orvo::models
