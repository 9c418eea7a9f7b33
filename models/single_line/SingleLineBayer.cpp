// The Bayer stage and the line sampling rate of the two Bayer single-line designs.
//
// The RG/GB design's stages take the phase of the pattern at the region's first pixel: the
// pattern mirrored when the line is read from the right and shifted by the parities of the
// region's position, given to the enhanced demosaic as a mode of its own and to the raw demosaic
// as it is, while the white balance keeps the pattern as set. The RB/GG design takes its line-pair
// pattern as six switches whatever the region. Either way the pattern is kept as the last one
// given, and every change of the region writes the stage again from it.
//
// Single sampling makes one image line of two camera lines: the gate counts line pairs (the image
// trigger form halves offset and height), and the fast path is selected.

#include "models/common/calc/BayerPhase.h"
#include "models/common/calc/ImageTrigger.h"
#include "models/common/forms/AreaRegionForm.h"
#include "models/common/forms/LineRegionForm.h"
#include "models/single_line/SingleLineGroup.h"
#include "models/single_line/SingleLineSlots.h"

namespace orvo::models::single_line {
namespace {

constexpr std::int32_t kFgBayerInit = 13020;
constexpr std::int32_t kFgSamplingRate = 200365;

void writeU32(const SingleLinePort& p, DesignSlot s, std::uint32_t value) {
    p.context.write(s, &value, kDesignUInt32);
}

void throwIf(int code) {
    if (code != calc::kOk) throw static_cast<std::int32_t>(code);
}

}  // namespace

void writeBayerStage(SingleLinePort& p, std::uint32_t pattern) {
    if (p.constants().linePairBayer) {
        calc::LinePairBayerSwitches s{};
        throwIf(calc::linePairBayerSwitches(pattern, s));
        p.values->bayerStartPattern = pattern;
        writeU32(p, slot(LineSlot::LinePairIsRedBlue), s.redFirst);
        writeU32(p, slot(LineSlot::WhiteBalanceInvertX), s.redFirst);
        writeU32(p, slot(LineSlot::LinePairBlueRedFirst), s.colourLineFirst);
        writeU32(p, slot(LineSlot::WhiteBalanceInvertY), s.greenLineFirst);
        writeU32(p, slot(LineSlot::FastBlueColumnFirstRed), s.redFirst);
        writeU32(p, slot(LineSlot::FastGreenLineFirstGreen), s.greenLineFirst);
        return;
    }
    std::uint32_t phase = 0;
    throwIf(calc::computeBayerPhase(pattern, line_region::storedRegion(p), phase));
    p.values->bayerStartPattern = pattern;
    std::uint32_t mode = 0;
    throwIf(calc::enhancedDemosaicMode(phase, mode));
    writeU32(p, slot(LineSlot::EnhancedDemosaicMode), mode);
    writeU32(p, slot(BayerSlot::ConverterPhase), phase);
    writeU32(p, slot(BayerSlot::WhitePhase), pattern);
}

void set_FG_BAYERINIT(SingleLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, kFgBayerInit, value), throwOnError)) return;
    commitShadow(p.values->bayerInit, value, throwOnError,
                 [&] { writeBayerStage(p, static_cast<std::uint32_t>(value)); });
}

// The stored height and Y offset go through their setters again, so the gate and the frame
// buffer follow the new rate; then the fast path.
void set_FG_SAMPLING_RATE(SingleLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, kFgSamplingRate, value), throwOnError)) return;
    commitShadow(p.values->samplingRate, value, throwOnError, [&] {
        line_region::set_FG_HEIGHT(p, p.values->height, true);
        line_region::set_FG_YOFFSET(p, p.values->yOffset, true);
        writeU32(p, slot(LineSlot::SamplingSelect), calc::samplingFastPathSelect(static_cast<std::uint32_t>(value)));
    });
}

void updateBayerStage(SingleLinePort& p) {
    if (p.row(kFgBayerInit) == nullptr) return;
    try {
        writeBayerStage(p, p.values->bayerStartPattern);
    } catch (std::int32_t) {
        // The region's setter has already gone through; the stage keeps what it had.
    }
}

}  // namespace orvo::models::single_line
