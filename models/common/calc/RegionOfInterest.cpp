/*
 * Validates region-of-interest edits for area and line designs and reports the largest values each
 * field may take. checkRegionChange applies the proposed value to a copy of the stored region. It
 * then checks the field's minimum, its own bound and its step, and finally that the resulting
 * window still lies within the horizontal and vertical bounds. When readsFromBottom holds for the
 * vantage point, the sensor limits also depend on a DRAM capacity. sensorFit searches for the
 * largest sensor size along one axis that still lets the other axis fit. The line forms reuse the
 * area checks across the line through acrossTheLine and test height and y offset against fixed
 * limits.
 */
#include "models/common/calc/RegionOfInterest.h"

#include "models/common/calc/CalcErrors.h"

namespace orvo::calc {

namespace {

// Saturating subtraction: 5 minus 8 gives 0 rather than wrapping.
std::uint32_t minus(std::uint32_t a, std::uint32_t b) { return a > b ? a - b : 0; }

// The pre-test bound less the other stored value. A stored value above the bound leaves no room.
bool exceeds(std::uint32_t value, std::uint32_t bound, std::uint32_t other) {
    // Testing other > bound first keeps bound - other from wrapping. Example: bound 100 and other
    // 30 reject a value of 71.
    return other > bound || value > bound - other;
}

// A step of 0 or 1 imposes no constraint and avoids a modulo by zero.
bool isMultiple(std::uint32_t value, std::uint32_t step) { return step <= 1 || value % step == 0; }

int checkWindow(const GeometryLimits& limits, const RegionOfInterest& roi, bool horizontal,
                bool vertical) {
    // The horizontal window is checked first, so its error is the one reported when both fail.
    if (horizontal) {
        if (int e = checkHorizontalWindow(limits, roi.vantagePoint, roi.sensorWidth, roi.xOffset,
                                          roi.width)) {
            return e;
        }
    }
    if (vertical) {
        return checkVerticalWindow(limits, roi.vantagePoint, roi.sensorHeight, roi.yOffset,
                                   roi.height);
    }
    return kOk;
}

}  // namespace

int checkHorizontalWindow(const GeometryLimits& limits, std::uint32_t vantagePoint,
                          std::uint32_t sensorWidth, std::uint32_t offset, std::uint32_t size) {
    // The sum is widened to 64 bits so that offset + size cannot wrap past the bound.
    const std::uint64_t end = std::uint64_t{offset} + size;
    return end > horizontalBound(limits, vantagePoint, sensorWidth) ? kErrOutOfRange : kOk;
}

int checkVerticalWindow(const GeometryLimits& limits, std::uint32_t vantagePoint,
                        std::uint32_t sensorHeight, std::uint32_t offset, std::uint32_t size) {
    const std::uint64_t end = std::uint64_t{offset} + size;
    return end > verticalBound(limits, vantagePoint, sensorHeight) ? kErrOutOfRange : kOk;
}

std::uint32_t sensorWidthLimit(const GeometryLimits& limits, std::uint32_t vantagePoint,
                               std::uint32_t dramCapacity) {
    // For other vantage points the capacity plays no part, and the horizontal limit alone applies.
    if (!readsFromBottom(vantagePoint)) {
        return limits.horizontalLimit;
    }
    // A dramWidthStep of 0 falls back to xStep.
    const std::uint32_t widthStep = limits.dramWidthStep != 0 ? limits.dramWidthStep : limits.xStep;
    const std::uint32_t step = widthStep > 1 ? widthStep : 1;
    // The capacity is rounded down to the step. Example: capacity 1000 with step 64 gives 960.
    const std::uint32_t rounded = dramCapacity - dramCapacity % step;
    return rounded < limits.horizontalLimit ? rounded : limits.horizontalLimit;
}

std::uint32_t sensorHeightLimit(const GeometryLimits& limits, std::uint32_t vantagePoint,
                                std::uint32_t dramCapacity) {
    if (!readsFromBottom(vantagePoint)) {
        return limits.verticalLimit;
    }
    // The height is not rounded to any step.
    return dramCapacity < limits.verticalLimit ? dramCapacity : limits.verticalLimit;
}

namespace {

// The largest value in [0, top] for which `holds` is true, for a test that holds below any value
// for which it holds; false when it holds for none.
template <class Holds>
bool largestHolding(std::uint32_t top, Holds&& holds, std::uint32_t& out) {
    // The top is tested first, so no search is needed when the whole range holds.
    if (holds(top)) {
        out = top;
        return true;
    }
    // Search invariant: good always holds and bad never does. Example: top 10 where sizes up to 6
    // hold tests 5 (good), 7 (bad) and 6 (good), then stops with 6.
    if (!holds(0)) return false;
    std::uint32_t good = 0;
    std::uint32_t bad = top;
    while (bad - good > 1) {
        const std::uint32_t middle = good + (bad - good) / 2;
        (holds(middle) ? good : bad) = middle;
    }
    out = good;
    return true;
}

// The largest sensor size along one axis (the width when `width`, else the height) beside the
// other size `other`, such that both fit the buffer as sensorWidthFit says.
int sensorFit(const GeometryLimits& limits, const FrameBufferFit& buffer, std::uint32_t vantagePoint, bool width,
              std::uint32_t other, std::uint32_t& limit) {
    // The limit of one size alone, from what the buffer holds beside the other.
    const auto alone = [&](bool alongWidth, std::uint32_t beside, std::uint32_t& out) {
        std::uint32_t capacity = 0;
        // The lambda writes a limit even when the capacity computation fails; it returns that
        // computation's code.
        const int code = computeDramCapacity(buffer.dram, beside, buffer.bitsPerPixel, buffer.wordsPerStep, capacity);
        out = alongWidth ? sensorWidthLimit(limits, vantagePoint, capacity)
                         : sensorHeightLimit(limits, vantagePoint, capacity);
        return code;
    };
    std::uint32_t largest = 0;
    // A capacity error aborts the fit and is returned unchanged.
    if (const int code = alone(width, other, largest)) return code;
    // Without bottom reading, the capacity does not restrict either axis, so no cross-check is
    // needed.
    if (!readsFromBottom(vantagePoint)) {
        limit = largest;
        return kOk;
    }
    // Holds when, with this axis at `size`, the other axis's limit still admits the given `other`
    // size.
    const auto otherFits = [&](std::uint32_t size) {
        std::uint32_t otherLimit = 0;
        return alone(!width, size, otherLimit) == kOk && other <= otherLimit;
    };
    std::uint32_t fitting = 0;
    // When even size 0 leaves no room for the other axis, the limit is 0 and the result is still
    // kOk.
    if (!largestHolding(largest, otherFits, fitting)) {
        limit = 0;
        return kOk;
    }
    const std::uint32_t widthStep = limits.dramWidthStep != 0 ? limits.dramWidthStep : limits.xStep;
    const std::uint32_t step = width && widthStep > 1 ? widthStep : 1;
    // Only the width is rounded down to its step; the height keeps the searched value.
    limit = fitting - fitting % step;
    return kOk;
}

}  // namespace

int sensorWidthFit(const GeometryLimits& limits, const FrameBufferFit& buffer, std::uint32_t vantagePoint,
                   std::uint32_t sensorHeight, std::uint32_t& limit) {
    return sensorFit(limits, buffer, vantagePoint, true, sensorHeight, limit);
}

int sensorHeightFit(const GeometryLimits& limits, const FrameBufferFit& buffer, std::uint32_t vantagePoint,
                    std::uint32_t sensorWidth, std::uint32_t& limit) {
    return sensorFit(limits, buffer, vantagePoint, false, sensorWidth, limit);
}

std::uint32_t widthMaximum(const GeometryLimits& limits, const RegionOfInterest& roi) {
    // Each maximum subtracts with saturation, so a stored value past the bound yields 0, not a
    // wrapped value.
    return minus(horizontalBound(limits, roi.vantagePoint, roi.sensorWidth), roi.xOffset);
}
std::uint32_t heightMaximum(const GeometryLimits& limits, const RegionOfInterest& roi) {
    return minus(verticalBound(limits, roi.vantagePoint, roi.sensorHeight), roi.yOffset);
}
std::uint32_t xOffsetMaximum(const GeometryLimits& limits, const RegionOfInterest& roi) {
    return minus(horizontalBound(limits, roi.vantagePoint, roi.sensorWidth), roi.width);
}
std::uint32_t yOffsetMaximum(const GeometryLimits& limits, const RegionOfInterest& roi) {
    return minus(verticalBound(limits, roi.vantagePoint, roi.sensorHeight), roi.height);
}

// Fields without a minimum keep 0, so they always pass this test.
int checkRegionMinimum(const GeometryLimits& limits, RegionField field, std::uint32_t value) {
    std::uint32_t minimum = 0;
    switch (field) {
        case RegionField::SensorWidth: minimum = limits.minSensorWidth; break;
        case RegionField::SensorHeight: minimum = limits.minSensorHeight; break;
        case RegionField::Width: minimum = limits.minWidth; break;
        case RegionField::Height: minimum = limits.minHeight; break;
        case RegionField::VantagePoint:
        case RegionField::XOffset:
        case RegionField::YOffset: break;
    }
    return value < minimum ? kErrOutOfRange : kOk;
}

RegionOfInterest withRegionValue(const RegionOfInterest& stored, RegionField field,
                                 std::uint32_t value) {
    // The stored region is copied, so a rejected change leaves it untouched.
    RegionOfInterest r = stored;
    switch (field) {
        case RegionField::SensorWidth: r.sensorWidth = value; break;
        case RegionField::SensorHeight: r.sensorHeight = value; break;
        case RegionField::VantagePoint: r.vantagePoint = value; break;
        case RegionField::Width: r.width = value; break;
        case RegionField::Height: r.height = value; break;
        case RegionField::XOffset: r.xOffset = value; break;
        case RegionField::YOffset: r.yOffset = value; break;
    }
    return r;
}

int checkRegionChange(const GeometryLimits& limits, RegionField field,
                      const RegionOfInterest& stored, std::uint32_t value,
                      std::uint32_t dramCapacity) {
    // The minimum is checked before any upper bound, so a too-small value reports that first.
    if (int e = checkRegionMinimum(limits, field, value)) {
        return e;
    }
    const RegionOfInterest next = withRegionValue(stored, field, value);
    // The bounds come from the changed region, so a new vantage point or sensor size takes effect
    // in the checks below.
    const std::uint32_t hBound = horizontalBound(limits, next.vantagePoint, next.sensorWidth);
    const std::uint32_t vBound = verticalBound(limits, next.vantagePoint, next.sensorHeight);
    switch (field) {
        case RegionField::SensorWidth:
            if (value > sensorWidthLimit(limits, stored.vantagePoint, dramCapacity)) {
                return kErrOutOfRange;
            }
            return checkWindow(limits, next, true, false);
        case RegionField::SensorHeight:
            if (value > sensorHeightLimit(limits, stored.vantagePoint, dramCapacity)) {
                return kErrOutOfRange;
            }
            return checkWindow(limits, next, false, true);
        case RegionField::VantagePoint:
            // The vantage point must be one of the row values; both windows are rechecked because
            // it feeds both bounds.
            if (!isEnumValue(kVantagePointRows, value)) {
                return kErrOutOfRange;
            }
            return checkWindow(limits, next, true, true);
        case RegionField::Width:
            // The range is tested before the step, so an oversized value that is also misaligned
            // reports kErrOutOfRange. Width and x offset have a step; height and y offset do not.
            if (exceeds(value, hBound, next.xOffset)) {
                return kErrOutOfRange;
            }
            if (!isMultiple(value, limits.xStep)) {
                return kErrNotMultiple;
            }
            return checkWindow(limits, next, true, false);
        case RegionField::Height:
            if (exceeds(value, vBound, next.yOffset)) {
                return kErrOutOfRange;
            }
            return checkWindow(limits, next, false, true);
        case RegionField::XOffset:
            if (exceeds(value, hBound, next.width)) {
                return kErrOutOfRange;
            }
            if (!isMultiple(value, limits.xStep)) {
                return kErrNotMultiple;
            }
            return checkWindow(limits, next, true, false);
        case RegionField::YOffset:
            if (exceeds(value, vBound, next.height)) {
                return kErrOutOfRange;
            }
            return checkWindow(limits, next, false, true);
    }
    // Reached only for a field value outside the listed enumerators.
    return kErrOutOfRange;
}

namespace {

// The area form of the same constants, for the tests across the line that both forms share.
GeometryLimits acrossTheLine(const LineRegionLimits& l) {
    // Builds area limits from the line limits, with zeros and the uint32 maximum filling the
    // members the line form lacks.
    return GeometryLimits{l.minSensorWidth, 0, l.minWidth, 0, l.xStep, l.lineLimit,
                          std::numeric_limits<std::uint32_t>::max(), 0};
}

std::uint32_t roundDown(std::uint32_t value, std::uint32_t step) {
    // A step of 0 or 1 leaves the value as it is.
    return step <= 1 ? value : value - value % step;
}

}  // namespace

int checkLineRegionMinimum(const LineRegionLimits& limits, RegionField field, std::uint32_t value) {
    switch (field) {
        case RegionField::SensorWidth: return value < limits.minSensorWidth ? kErrOutOfRange : kOk;
        case RegionField::Width: return value < limits.minWidth ? kErrOutOfRange : kOk;
        case RegionField::Height: return value < limits.minHeight ? kErrOutOfRange : kOk;
        // Line designs take no sensor height.
        case RegionField::SensorHeight: return kErrUnknownParameter;
        case RegionField::VantagePoint:
        case RegionField::XOffset:
        case RegionField::YOffset: break;
    }
    return kOk;
}

int checkLineRegionChange(const LineRegionLimits& limits, RegionField field,
                          const RegionOfInterest& stored, std::uint32_t value) {
    switch (field) {
        case RegionField::SensorWidth:
        case RegionField::Width:
        case RegionField::XOffset:
            // Read from the top, the area form bounds the sensor width by the line limit alone.
            return checkRegionChange(acrossTheLine(limits), field, stored, value);
        case RegionField::VantagePoint: {
            // Line vantage points come from their own rows; only the horizontal window depends on
            // them.
            if (!isEnumValue(kLineVantagePointRows, value)) {
                return kErrOutOfRange;
            }
            const RegionOfInterest next = withRegionValue(stored, field, value);
            return checkHorizontalWindow(acrossTheLine(limits), next.vantagePoint,
                                         next.sensorWidth, next.xOffset, next.width);
        }
        case RegionField::Height:
            // Height is judged against fixed limits alone, independent of the stored region.
            if (value < limits.minHeight || value > limits.maxHeight) {
                return kErrOutOfRange;
            }
            return isMultiple(value, limits.yStep) ? kOk : kErrNotMultiple;
        case RegionField::YOffset:
            // The y offset has only an upper limit and a step.
            if (value > limits.maxYOffset) {
                return kErrOutOfRange;
            }
            return isMultiple(value, limits.yStep) ? kOk : kErrNotMultiple;
        case RegionField::SensorHeight: return kErrUnknownParameter;
    }
    return kErrOutOfRange;
}

LineRegionMaxima lineRegionMaxima(const LineRegionLimits& limits, const RegionOfInterest& roi) {
    // One horizontal bound serves both the width and x-offset maxima.
    const std::uint32_t bound = horizontalBound(acrossTheLine(limits), roi.vantagePoint, roi.sensorWidth);
    // The maxima are rounded down to their steps, so each reported maximum is itself an accepted
    // multiple.
    return LineRegionMaxima{
        limits.lineLimit,
        roundDown(minus(bound, roi.xOffset), limits.xStep),
        roundDown(minus(bound, roi.width), limits.xStep),
        roundDown(limits.maxHeight, limits.yStep),
        roundDown(limits.maxYOffset, limits.yStep),
    };
}

}  // namespace orvo::calc
