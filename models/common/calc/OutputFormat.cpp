/*
 * Maps camera types and format codes to mode codes and bit widths by linear scans of the constant
 * tables. It computes the design's right shift for a bit alignment and chooses the output-format
 * multiplexer input. The bit-width helpers chain, so customBitShiftMaximum and checkCustomBitShift
 * pass on formatBits' error unchanged. Failing lookups leave their output arguments unwritten, but
 * selectOutputFormatInput fills its trash writes either way.
 */
#include "models/common/calc/OutputFormat.h"

#include "models/common/calc/CalcErrors.h"

namespace orvo::calc {

const CameraTypeInfo* findCameraType(std::uint32_t cameraType) {
    // The first matching row wins; the pointer refers to a static constexpr table, so it stays
    // valid.
    for (const CameraTypeInfo& info : kCameraTypeInfos) {
        if (info.cameraType == cameraType) {
            return &info;
        }
    }
    return nullptr;
}

int cameraTypeModeCode(std::uint32_t cameraType, bool& hasModeCode, std::uint32_t& modeCode) {
    const CameraTypeInfo* info = findCameraType(cameraType);
    if (info == nullptr) {
        return kErrNotMapped;
    }
    hasModeCode = info->modeCode != kNoModeCode;
    // A type without a mode code reports 0 alongside hasModeCode false.
    modeCode = hasModeCode ? static_cast<std::uint32_t>(info->modeCode) : 0;
    return kOk;
}

int cameraTypeToBitDepth(std::uint32_t cameraType, std::uint32_t& bitsPerTap, bool& colour) {
    const CameraTypeInfo* info = findCameraType(cameraType);
    if (info == nullptr) {
        return kErrUnsupported;
    }
    bitsPerTap = info->bitsPerTap;
    colour = info->colour;
    return kOk;
}

int cameraTypeBitsPerPixel(std::uint32_t cameraType, std::uint32_t& bitsPerPixel) {
    std::uint32_t bits = 0;
    bool colour = false;
    if (int e = cameraTypeToBitDepth(cameraType, bits, colour)) {
        return e;
    }
    // Example: type 214 (RGB_24) has 8 bits per tap, which gives 24 bits per pixel.
    bitsPerPixel = colour ? bits * 3 : bits;
    return kOk;
}

int formatBits(std::uint32_t formatCode, std::uint32_t& bits) {
    for (const FormatBits& row : kFormatBits) {
        if (row.formatCode == formatCode) {
            bits = row.bits;
            return kOk;
        }
    }
    return kErrUnsupported;
}

int customBitShiftMaximum(std::uint32_t formatCode, std::uint32_t& maximum) {
    std::uint32_t bits = 0;
    if (int e = formatBits(formatCode, bits)) {
        return e;
    }
    // Every row has at least 1 bit, so this cannot wrap; code 8 (1 bit) gives a maximum of 0.
    maximum = bits - 1;
    return kOk;
}

int checkCustomBitShift(std::uint32_t storedFormat, std::uint32_t shift) {
    std::uint32_t maximum = 0;
    if (int e = customBitShiftMaximum(storedFormat, maximum)) {
        return e;
    }
    return shift > maximum ? kErrOutOfRange : kOk;
}

int computeDynamicShift(std::uint32_t alignment, std::uint32_t customShift,
                        std::uint32_t formatBits, std::uint32_t maxBits,
                        std::uint32_t rightAlignedCap, std::int32_t& shift) {
    // Signed 64-bit arithmetic lets maxBits - formatBits go negative without unsigned wraparound.
    const std::int64_t m = maxBits;
    const std::int64_t b = formatBits;
    std::int64_t s = 0;
    switch (alignment) {
        case kRightAligned:
            // Example with maxBits 16 and cap 12: formatBits 8 gives 8, and formatBits 16 is
            // capped to 12, giving 4.
            s = m - (b <= rightAlignedCap ? b : std::int64_t{rightAlignedCap});
            break;
        case kLeftAligned:
            s = m - b;
            break;
        case kCustomBitShift:
            // Example: customShift 2, maxBits 16 and formatBits 8 give 10, inside 0 .. 15.
            s = std::int64_t{customShift} + m - b;
            if (s < 0 || s > m - 1) {
                return kErrOutOfRange;
            }
            break;
        default:
            return kErrUnsupported;
    }
    // Right and left shifts can leave the int32 range for extreme bit counts, so they are checked
    // here too.
    if (s < INT32_MIN || s > INT32_MAX) {
        return kErrOutOfRange;
    }
    shift = static_cast<std::int32_t>(s);
    return kOk;
}

int selectOutputFormatInput(const OutputFormatTable& table, std::uint32_t format,
                            OutputFormatSelection& selection) {
    // Clamping keeps the loop inside the fixed inputs array and the trash-write array.
    const std::uint32_t count =
        table.inputCount < kMaxOutputFormatInputs ? table.inputCount : kMaxOutputFormatInputs;
    selection.trashWriteCount = 0;
    bool matched = false;
    for (std::uint32_t i = 0; i < count; ++i) {
        const OutputFormatInput& input = table.inputs[i];
        const bool carries = input.formatCode == format;
        // A later input carrying the format overwrites an earlier one, so the last match is
        // selected.
        if (carries) {
            matched = true;
            selection.selectedInput = i;
            selection.formatBits = input.bits;
        }
        // Only enabled inputs get a trash write; at most 16 are written, which matches the array
        // size.
        if (input.enabled) {
            selection.trashWrites[selection.trashWriteCount++] = {i, input.trashEnableId,
                                                                  carries ? 0u : 1u};
        }
    }
    return matched ? kOk : kErrOutOfRange;
}

}  // namespace orvo::calc
