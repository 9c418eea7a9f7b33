/*
 * Validates and converts line trigger settings: the mode code, the line period, exposure and
 * trigger-delay limits that depend on the period, the trigger input select code, and the debounce
 * time with its prescaler count. The reported maximums are clamped up to the smallest normal
 * double, so they are always positive.
 */
#include "models/common/calc/LineTrigger.h"

#include <limits>

#include "models/common/calc/CalcErrors.h"
#include "models/common/calc/NumericGuards.h"

namespace orvo::calc {

namespace {

// NaN, zero and negative inputs all fail the comparison and yield the smallest normal double.
double atLeastSmallestNormal(double v) {
    return v > std::numeric_limits<double>::min() ? v : std::numeric_limits<double>::min();
}

}  // namespace

int lineTriggerModeCode(std::uint32_t mode, std::uint32_t& code) {
    switch (mode) {
        case kGrabberControlled: code = 0; return kOk;
        case kAsyncTrigger: code = 1; return kOk;
        case kGrabberControlledGated: code = 2; return kOk;
        case kAsyncGated: code = 3; return kOk;
        default: return kErrNotMapped;
    }
}

int checkLinePeriod(double periodUs) {
    return inClosedRange(periodUs, kLinePeriodMinUs, kLinePeriodMaxUs) ? kOk : kErrOutOfRange;
}

double lineExposureMaximum(std::uint32_t mode, double periodUs) {
    double maximum = kLineExposureMaxUs;
    // Asynchronous modes keep kLineExposureMaxUs; the other modes cap the exposure at the period
    // when it is shorter.
    if (!isAsyncLineTriggerMode(mode) && periodUs < maximum) {
        maximum = periodUs;
    }
    return atLeastSmallestNormal(maximum);
}

int checkLineExposure(double exposureUs, std::uint32_t mode, double periodUs) {
    return inClosedRange(exposureUs, kLineExposureMinUs, lineExposureMaximum(mode, periodUs))
               ? kOk
               : kErrOutOfRange;
}

double lineTriggerDelayMaximum(double periodUs) { return atLeastSmallestNormal(periodUs); }

int checkLineTriggerDelay(double delayUs, double periodUs) {
    // The delay check uses periodUs directly, without the clamp that lineTriggerDelayMaximum
    // applies.
    return inClosedRange(delayUs, 0.0, periodUs) ? kOk : kErrOutOfRange;
}

int triggerInputSelectCode(std::uint32_t source, std::uint32_t& select) {
    if (!isEnumValue(kTriggerInputSourceRows, source)) {
        return kErrOutOfRange;
    }
    // Sources up to 7 keep their value, and larger offered sources are reduced by 8.
    select = source <= 7 ? source : source - 8;
    return kOk;
}

int checkDebouncing(double debouncingUs) {
    return inClosedRange(debouncingUs, kDebouncingMinUs, kDebouncingMaxUs) ? kOk : kErrOutOfRange;
}

std::uint32_t debouncePrescale(double debouncingUs) {
    // At most 1250 for an accepted time; the saturation keeps any other input defined.
    const std::uint64_t prescale = truncateToUint64Saturating(debouncingUs * 125.0 / 3.0 + 0.5);
    // Values above 2^32 - 1 clamp to that maximum instead of wrapping.
    return prescale > std::numeric_limits<std::uint32_t>::max()
               ? std::numeric_limits<std::uint32_t>::max()
               : static_cast<std::uint32_t>(prescale);
}

}  // namespace orvo::calc
