#pragma once
// Camera type, Camera Link core reset, output format and bit alignment, for every group. A
// change of the custom shift or of the alignment reprograms the whole output format through the
// format setter. The lists a value is checked against are the member's rows' (FgRow.h), so a
// member that offers other camera types or formats says so in its edit set only.

#include <cstdint>

#include "framework/info/NodeFields.h"
#include "models/common/catalogue/FgIds.h"
#include "models/common/engine/SetterForm.h"
#include "models/common/calc/OutputFormat.h"
#include "models/common/engine/Port.h"
#include "models/common/engine/ValueEngine.h"
#include "models/common/forms/FormValues.h"

namespace orvo::models {

// The camera's measured pixel clock: one for a Base camera, one per Camera Link chip (X, Y and on
// a Full camera Z) for the wider ones, PixelClock being the first.
enum class CameraSlot : std::uint16_t { Mode, CoreReset, Dval, PixelClock, PixelClockY, PixelClockZ };
constexpr SlotForm slotFormOf(CameraSlot) { return SlotForm::Camera; }
enum class FormatSlot : std::uint16_t { DynamicShift, SelectSource };
constexpr SlotForm slotFormOf(FormatSlot) { return SlotForm::OutputFormat; }

namespace camera {

template <class G>
void set_FG_CAMERA_LINK_CAMTYPE(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, fg::kCameraLinkCamtype, value), throwOnError)) return;
    const bool done = commitShadow(p.values->cameraLinkCamType, value, throwOnError, [&] {
        // A design without a mode selection (the RGB ones) takes its one format as it is.
        if (!p.constants().camera.modeCode) return;
        bool hasModeCode = false;
        std::uint32_t modeCode = 0;
        if (const int code = calc::cameraTypeModeCode(static_cast<std::uint32_t>(value), hasModeCode, modeCode)) {
            throw static_cast<std::int32_t>(code);
        }
        if (hasModeCode) p.context.write(slot(CameraSlot::Mode), &modeCode, kDesignUInt32);
    });
    // The bits per pixel bound the sensor size in the frame buffer.
    if (done) p.afterChange(fg::kCameraLinkCamtype);
}

// Bits per pixel of the port's stored camera type; throws -2031 for one without a bit depth.
template <class G>
std::uint32_t bitsPerPixelOf(const Port<G>& p) {
    std::uint32_t bits = 0;
    if (const int code = calc::cameraTypeBitsPerPixel(static_cast<std::uint32_t>(p.values->cameraLinkCamType), bits)) {
        throw static_cast<std::int32_t>(code);
    }
    return bits;
}

// The design's shift of a sample: from the alignment, the custom shift and the bits of the
// selected format inside the port's widest output. Throws -6000 for a custom shift the format
// cannot take.
template <class G>
std::uint32_t dynamicShiftOf(const Port<G>& p, std::uint32_t customShift, std::uint32_t alignment, std::uint32_t bits) {
    std::int32_t shift = 0;
    if (const int code = calc::computeDynamicShift(alignment, customShift, bits, p.values->outputFormats.maxBits,
                                                   p.constants().camera.rightAlignedBits, shift)) {
        throw static_cast<std::int32_t>(code);
    }
    return static_cast<std::uint32_t>(shift);   // two's complement when negative
}

// A custom shift stays inside what the format takes. With the custom alignment a format whose
// bits the shift exceeds is refused (the design would run a shift the format cannot take); with
// another alignment the shift is not in use, and one the new format cannot take comes down to its
// largest, so that the port never holds a shift its set refuses (a saved file could not load).
template <class G>
void keepCustomShiftInside(Port<G>& p) {
    if (static_cast<std::uint32_t>(p.values->bitAlignment) == calc::kCustomBitShift) return;
    std::uint32_t maximum = 0;
    if (calc::customBitShiftMaximum(static_cast<std::uint32_t>(p.values->format), maximum) != 0) return;
    if (static_cast<std::uint32_t>(p.values->customBitShiftRight) > maximum) {
        p.values->customBitShiftRight = static_cast<std::int32_t>(maximum);
    }
}

template <class G>
void set_FG_FORMAT(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, fg::kFormat, value), throwOnError)) return;
    // A design without an output multiplexer delivers its one format: nothing to switch.
    if (!p.constants().camera.outputMultiplexer) {
        p.values->format = value;
        return;
    }
    // The format and the custom shift it may bring down are put back together on a failure.
    const std::int32_t oldFormat = p.values->format;
    const std::int32_t oldShift = p.values->customBitShiftRight;
    p.values->format = value;
    const auto restore = [&] {
        p.values->format = oldFormat;
        p.values->customBitShiftRight = oldShift;
    };
    const bool done = commitOrRestore(throwOnError, [&] {
        keepCustomShiftInside(p);
        const calc::OutputFormatTable& table = p.values->outputFormats;
        calc::OutputFormatSelection selection{};
        // A format no input carries is refused before any switch is written: writing them would
        // discard every input while the port keeps its old format.
        if (const int code = calc::selectOutputFormatInput(table, static_cast<std::uint32_t>(value), selection)) {
            throw static_cast<std::int32_t>(code);
        }
        // The shift is computed before any switch is written: a custom shift the format cannot
        // take refuses the format with the design as it was.
        const std::uint32_t alignment = static_cast<std::uint32_t>(p.values->bitAlignment);
        const std::uint32_t custom =
            alignment == calc::kCustomBitShift ? static_cast<std::uint32_t>(p.values->customBitShiftRight) : 0;
        const std::uint32_t shift = dynamicShiftOf(p, custom, alignment, selection.formatBits);
        sdk::SdkBinding& binding = p.object->binding();
        for (std::uint32_t i = 0; i < selection.trashWriteCount && i < selection.trashWrites.size(); ++i) {
            const auto& w = selection.trashWrites[i];
            if (binding.setDesignParameter(static_cast<std::int32_t>(w.trashEnableId), &w.value, p.context.dma(),
                                           kDesignUInt32) != 0) {
                throw static_cast<std::int32_t>(calc::kErrUnsupported);
            }
        }
        p.context.write(slot(FormatSlot::DynamicShift), &shift, kDesignUInt32);
        p.context.write(slot(FormatSlot::SelectSource), &selection.selectedInput, kDesignUInt32);
    }, restore);
    if (done) p.afterChange(fg::kFormat);
}

template <class G>
void set_FG_BITALIGNMENT(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, fg::kBitalignment, value), throwOnError)) return;
    commitShadow(p.values->bitAlignment, value, throwOnError, [&] { set_FG_FORMAT(p, p.values->format, true); });
}

template <class G>
void set_FG_CUSTOM_BIT_SHIFT_RIGHT(Port<G>& p, std::int32_t value, bool throwOnError) {
    const int code = calc::checkCustomBitShift(static_cast<std::uint32_t>(p.values->format),
                                               static_cast<std::uint32_t>(value));
    if (!passes(code, throwOnError)) return;
    commitShadow(p.values->customBitShiftRight, value, throwOnError,
                 [&] { set_FG_BITALIGNMENT(p, p.values->bitAlignment, true); });
}

// The maximum of the custom shift follows the format.
template <class G>
void updateCustomBitShiftRightMaximum(Port<G>& p) {
    std::uint32_t maximum = 0;
    if (calc::customBitShiftMaximum(static_cast<std::uint32_t>(p.values->format), maximum) != 0) return;
    info::setIntegerMaximum(p.node(fg::kCustomBitShiftRight), maximum);
}

}  // namespace camera
}  // namespace orvo::models
