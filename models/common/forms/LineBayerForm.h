#pragma once
// The Bayer stage and the line sampling rate of a Bayer design that takes one line at a time.
//
// A design of pattern RG/GB takes the phase of the pattern at the region's first pixel: the
// pattern mirrored when the line is read from the right and shifted by the parities of the
// region's position, given to the enhanced demosaic as a mode of its own and to the raw demosaic
// as it is, while the white balance keeps the pattern as set. A design of line pairs RB/GG
// (BayerPattern::LinePairSwitches) takes its pattern as six switches whatever the region. Either
// way the pattern is kept as the last one given, and every change of the region writes the stage
// again from it (the group's afterRegionWrite).
//
// Single sampling makes one image line of two camera lines: the gate counts line pairs (the image
// trigger form halves offset and height), and the fast path is selected.

#include <cstdint>

#include "models/common/catalogue/FgIds.h"
#include "models/common/engine/SetterForm.h"
#include "models/common/calc/BayerPhase.h"
#include "models/common/calc/ImageTrigger.h"
#include "models/common/engine/DesignSlots.h"
#include "models/common/engine/Group.h"
#include "models/common/engine/Port.h"
#include "models/common/engine/ValueEngine.h"
#include "models/common/forms/AreaRegionForm.h"
#include "models/common/forms/LineRegionForm.h"

namespace orvo::models {

// The stages of the two Bayer line designs (the RG/GB designs' demosaic mode, the RB/GG designs'
// line-pair switches) and the sampling rate's fast-path select (EnableFast_ in RG/GB designs,
// SelectFast_ in RB/GG).
enum class LineBayerSlot : std::uint16_t {
    EnhancedDemosaicMode, LinePairIsRedBlue, WhiteBalanceInvertX, LinePairBlueRedFirst, WhiteBalanceInvertY,
    FastBlueColumnFirstRed, FastGreenLineFirstGreen, SamplingSelect,
};
constexpr SlotForm slotFormOf(LineBayerSlot) { return SlotForm::LineBayer; }

}  // namespace orvo::models

namespace orvo::models::line_bayer {

template <class G>
void writeU32(const Port<G>& p, DesignSlot s, std::uint32_t value) {
    p.context.write(s, &value, kDesignUInt32);
}

inline void throwIf(int code) {
    if (code != calc::kOk) throw static_cast<std::int32_t>(code);
}

template <class G>
void writeBayerStage(Port<G>& p, std::uint32_t pattern) {
    if (p.constants().bayer == BayerPattern::LinePairSwitches) {
        calc::LinePairBayerSwitches s{};
        throwIf(calc::linePairBayerSwitches(pattern, s));
        p.values->bayerStartPattern = pattern;
        writeU32(p, slot(LineBayerSlot::LinePairIsRedBlue), s.redFirst);
        writeU32(p, slot(LineBayerSlot::WhiteBalanceInvertX), s.redFirst);
        writeU32(p, slot(LineBayerSlot::LinePairBlueRedFirst), s.colourLineFirst);
        writeU32(p, slot(LineBayerSlot::WhiteBalanceInvertY), s.greenLineFirst);
        writeU32(p, slot(LineBayerSlot::FastBlueColumnFirstRed), s.redFirst);
        writeU32(p, slot(LineBayerSlot::FastGreenLineFirstGreen), s.greenLineFirst);
        return;
    }
    std::uint32_t phase = 0;
    throwIf(calc::computeBayerPhase(pattern, line_region::storedRegion(p), phase));
    p.values->bayerStartPattern = pattern;
    std::uint32_t mode = 0;
    throwIf(calc::enhancedDemosaicMode(phase, mode));
    writeU32(p, slot(LineBayerSlot::EnhancedDemosaicMode), mode);
    writeU32(p, slot(BayerSlot::ConverterPhase), phase);
    writeU32(p, slot(BayerSlot::WhitePhase), pattern);
}

template <class G>
void set_FG_BAYERINIT(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, fg::kBayerinit, value), throwOnError)) return;
    commitShadow(p.values->bayerInit, value, throwOnError,
                 [&] { writeBayerStage(p, static_cast<std::uint32_t>(value)); });
}

// The stored height and Y offset go through their setters again, so the gate and the frame
// buffer follow the new rate; then the fast path.
template <class G>
void set_FG_SAMPLING_RATE(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, fg::kSamplingRate, value), throwOnError)) return;
    commitShadow(p.values->samplingRate, value, throwOnError, [&] {
        line_region::set_FG_HEIGHT(p, p.values->height, true);
        line_region::set_FG_YOFFSET(p, p.values->yOffset, true);
        writeU32(p, slot(LineBayerSlot::SamplingSelect),
                 calc::samplingFastPathSelect(static_cast<std::uint32_t>(value)));
    });
}

// The stage again from the last pattern, after the region has changed (the group calls it in the
// region setter's commit, so a failed write restores the region). Nothing on a member without one.
template <class G>
void rewriteBayerStage(Port<G>& p) {
    if (p.row(fg::kBayerinit) == nullptr) return;
    writeBayerStage(p, p.values->bayerStartPattern);
}

}  // namespace orvo::models::line_bayer
