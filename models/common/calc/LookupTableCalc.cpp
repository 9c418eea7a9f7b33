/*
 * Validates lookup-table parameters and record forms against a LutGeometry, and computes the
 * processing curve. Each check returns kOk or an error code and changes nothing, so a caller can
 * test a whole request before it writes anything. computeGammaLut rejects non-finite parameters
 * and unsupported bit counts before it touches the span. It then fills the entries either through
 * the identity shortcut or through the gain, offset and gamma formula, clamping every rounded
 * value into 0 .. maxValue.
 */
#include "models/common/calc/LookupTableCalc.h"

#include <cmath>
#include <limits>

#include "models/common/calc/CalcErrors.h"
#include "models/common/calc/NumericGuards.h"

namespace orvo::calc {

int checkProcessingOffset(double offset) {
    return inClosedRange(offset, kProcessingOffsetMin, kProcessingOffsetMax) ? kOk
                                                                             : kErrOutOfRange;
}

int checkProcessingGain(const LutGeometry& lut, double gain) {
    return inClosedRange(gain, 0.0, lut.maxGain) ? kOk : kErrOutOfRange;
}

int checkProcessingGamma(double gamma) {
    return inClosedRange(gamma, kProcessingGammaMin, kProcessingGammaMax) ? kOk : kErrOutOfRange;
}

int checkProcessingInvert(std::int32_t invert) {
    // A negative invert wraps to a large unsigned value before the row lookup.
    return isEnumValue(kOnOffRows, static_cast<std::uint32_t>(invert)) ? kOk : kErrOutOfRange;
}

int checkLutType(std::int32_t lutType) {
    return isEnumValue(kLutTypeRows, static_cast<std::uint32_t>(lutType)) ? kOk : kErrOutOfRange;
}

int computeGammaLut(std::span<std::uint32_t> values, std::uint32_t inBits, std::uint32_t outBits,
                    double gain, double gamma, double offset, std::int32_t invert) {
    if (!isFinite(gain) || !isFinite(gamma) || !isFinite(offset)) {
        return kErrOutOfRange;
    }
    if (inBits < 1 || inBits > 16 || outBits < 1 || outBits > 31) {
        return kErrUnsupported;
    }
    // With inBits at most 16, n is at most 65536 and the shift stays within 32 bits.
    const std::uint32_t n = 1u << inBits;
    if (values.size() < n) {
        return kErrUnsupported;
    }
    // outBits at most 31 keeps the shift defined; maxValue is then at most 2^31 - 1.
    const std::uint32_t maxValue = (1u << outBits) - 1;
    const double m = maxValue;
    // 1/gamma in IEEE arithmetic, without dividing by zero: +0 gives +inf, -0 gives -inf.
    const double exponent =
        gamma == 0.0 ? std::copysign(std::numeric_limits<double>::infinity(), gamma) : 1.0 / gamma;
    // inBits is at least 1, so n is at least 2 and last is at least 1, which keeps the division
    // below well defined.
    const double last = static_cast<double>(n - 1);
    // exponent is exactly 1.0 only for a gamma of 1.0; any other gain, offset, gamma or width
    // takes the general loop.
    if (gain == 1.0 && offset == 0.0 && exponent == 1.0 && maxValue == n - 1) {
        // The identity (the defaults): i / (n - 1) * (n - 1) rounds back to i exactly, so the
        // entries are their own indexes without a division each.
        for (std::uint32_t i = 0; i < n; ++i) values[i] = invert == 1 ? maxValue - i : i;
        return kOk;
    }
    for (std::uint32_t i = 0; i < n; ++i) {
        // Example with inBits 8, offset 0 and gain 1: for i = 128, x = 128 / 255, about 0.502.
        const double x = (static_cast<double>(i) / last + offset) * gain;
        std::uint32_t v = 0;
        // A negative x gives 0 and never reaches pow, where a negative base with a fractional
        // exponent would give NaN.
        if (!(x < 0.0)) {
            // x to the power 1 is x itself: the default gamma costs no power function.
            const double powered = exponent == 1.0 ? x : std::pow(x, exponent);
            // Continuing with outBits 8 (m = 255) and gamma 1: 0.502 * 255 + 0.5 = 128.5, which
            // floors to 128. With gamma 2 the square root, about 0.7085, gives floor(181.17) =
            // 181.
            const double r = std::floor(powered * m + 0.5);
            // Infinite, too large or (not expected) NaN: the top of the range.
            v = (r >= 0.0 && r < m) ? static_cast<std::uint32_t>(r) : (r < 0.0 ? 0 : maxValue);
        }
        // Inverting after clamping keeps the entry in 0 .. maxValue.
        values[i] = invert == 1 ? maxValue - v : v;
    }
    return kOk;
}

int checkLutEntryWrite(const LutGeometry& lut, std::uint32_t index, std::uint32_t value) {
    if (index >= lut.entries || value > lut.maxValue) {
        return kErrOutOfRange;
    }
    return kOk;
}

int checkLutRangeWrite(const LutGeometry& lut, std::uint32_t elementType, std::uint32_t index,
                       std::uint32_t count, const std::uint32_t* values) {
    // Testing count against entries first means entries - count cannot wrap. Example: entries 256,
    // index 250, count 10 gives 250 > 246, which is rejected.
    if (index >= lut.entries || count > lut.entries || index > lut.entries - count) {
        return kErrOutOfRange;
    }
    if (elementType != kLutElementInt32 && elementType != kLutElementUint32 &&
        elementType != kLutElementIndexedValue) {
        return kErrUnknownParameter;
    }
    // A null array is accepted only when there is nothing to read.
    if (count > 0 && values == nullptr) {
        return kErrOutOfRange;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        if (values[i] > lut.maxValue) {
            return kErrOutOfRange;
        }
    }
    return kOk;
}

int checkLutEntryRead(const LutGeometry& lut, std::uint32_t index) {
    // Unlike the write checks, the read checks report kErrUnknownParameter.
    return index < lut.entries ? kOk : kErrUnknownParameter;
}

int checkLutRangeRead(const LutGeometry& lut, std::uint32_t elementType, std::uint32_t index,
                      std::uint32_t count) {
    if (index >= lut.entries || count > lut.entries || index > lut.entries - count) {
        return kErrUnknownParameter;
    }
    if (elementType != kLutElementInt32 && elementType != kLutElementUint32) {
        return kErrUnknownParameter;
    }
    return kOk;
}

int checkCustomLutValues(const LutGeometry& lut, const std::int32_t* values,
                         std::uint32_t nrOfElements) {
    // Values beyond the table size are ignored, so a longer channel is not rejected for them.
    const std::uint32_t count = customLutCopyCount(lut, nrOfElements);
    if (count > 0 && values == nullptr) {
        return kErrFileRejected;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        // For any geometry from lutGeometryOfBits, maxValue is at most 2^31 - 1, so a negative
        // value becomes at least 2^31 and is rejected.
        if (static_cast<std::uint32_t>(values[i]) > lut.maxValue) {
            return kErrFileRejected;
        }
    }
    return kOk;
}

}  // namespace orvo::calc
