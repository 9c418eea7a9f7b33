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
    phase = pattern ^ roi.vantagePoint ^ (column & 1u) ^ ((line & 1u) << 1);
    return kOk;
}

int checkScalingFactor(double factor) {
    return inClosedRange(factor, 0.0, kScalingFactorMaximum) ? kOk : kErrOutOfRange;
}

}  // namespace orvo::calc
