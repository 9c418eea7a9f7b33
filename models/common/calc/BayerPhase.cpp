/*
 * Turns the camera's Bayer pattern and the region's read-out geometry into the values the colour
 * stages take: an XOR-combined phase, its remapped code for the enhanced demosaic, and the three
 * switches of a line-pair pattern. It also range-checks white-balance factors. Each function
 * checks its input first and writes its output only when it returns kOk.
 */
#include "models/common/calc/BayerPhase.h"

#include "models/common/calc/CalcErrors.h"
#include "models/common/calc/NumericGuards.h"

namespace orvo::calc {

int computeBayerPhase(std::uint32_t pattern, const RegionOfInterest& roi, std::uint32_t& phase) {
    if (!isEnumValue(kBayerPatternRows, pattern) || roi.vantagePoint > 3) {
        return kErrOutOfRange;
    }
    // Only the lowest bit of each position counts, so wrapping differences do no harm.
    const std::uint32_t column = readsFromRight(roi.vantagePoint)
                                     ? roi.sensorWidth - roi.width - roi.xOffset
                                     : roi.xOffset;
    const std::uint32_t line = readsFromBottom(roi.vantagePoint)
                                   ? roi.sensorHeight - roi.height - roi.yOffset
                                   : roi.yOffset;
    // The vantage point's bits flip the pattern's bits directly, and the two parities flip bit 0
    // and bit 1. Example: pattern 2, vantage point 0, xOffset 3, yOffset 0 gives 2 ^ 0 ^ 1 ^ 0 =
    // 3.
    phase = pattern ^ roi.vantagePoint ^ (column & 1u) ^ ((line & 1u) << 1);
    return kOk;
}

int enhancedDemosaicMode(std::uint32_t phase, std::uint32_t& mode) {
    // The stage numbers "green then blue" (0) and "red then green" (2) the other way round.
    static constexpr std::array<std::uint32_t, 4> kModes{2, 1, 0, 3};
    if (phase >= kModes.size()) {
        return kErrOutOfRange;
    }
    mode = kModes[phase];
    return kOk;
}

int linePairBayerSwitches(std::uint32_t pattern, LinePairBayerSwitches& out) {
    if (!isEnumValue(kLinePairBayerPatternRows, pattern)) {
        return kErrOutOfRange;
    }
    // Patterns 12 and 13 start with the green line, and 10 and 12 put red before blue. Example: 11
    // gives redFirst 0, colourLineFirst 1, greenLineFirst 0.
    const bool greenFirst = pattern == 12 || pattern == 13;
    out.redFirst = pattern == 10 || pattern == 12 ? 1u : 0u;
    out.colourLineFirst = greenFirst ? 0u : 1u;
    out.greenLineFirst = greenFirst ? 1u : 0u;
    return kOk;
}

int checkScalingFactor(double factor) {
    return inClosedRange(factor, 0.0, kScalingFactorMaximum) ? kOk : kErrOutOfRange;
}

}  // namespace orvo::calc
