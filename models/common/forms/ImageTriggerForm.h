#pragma once
// The image trigger of a line camera, for every line group: which lines of the endless stream form
// an image (free run, per pulse, gated, the multi-image variants, framed by the camera's FVAL),
// its input, and the image gate (Y offset, length, image height) that the region's height and
// Y offset program too. The member's constants say whether the design passes the camera's FVAL
// on, how long the longest gate is and whether the gate counts line pairs.
//
// Plain rows (enable, polarity, gate delay, debouncing) check, store and write through the generic
// set path; the named setters stand here.

#include <array>
#include <cstdint>

#include "framework/info/NodeFields.h"
#include "models/common/catalogue/FgIds.h"
#include "models/common/engine/SetterForm.h"
#include "models/common/calc/ImageTrigger.h"
#include "models/common/engine/Port.h"
#include "models/common/engine/ValueEngine.h"
#include "models/common/forms/LineTriggerSlots.h"

namespace orvo::models {

struct ImageTriggerValues {
    std::int32_t imgTriggerMode = 0;
    std::int32_t imgTriggerOn = 0;
    std::int32_t imgTriggerAsyncHeight = 0;
    std::int32_t imgTriggerInSrc = 0;
    std::int32_t imgTriggerInPolarity = 0;
    std::uint32_t imgTriggerGateDelay = 0;
    double imgTriggerDebouncing = 0.0;
};

namespace image_trigger {

// The input nodes whose access follows the mode.
inline constexpr std::array<std::int32_t, 4> kInputIds{fg::kImgtriggerinsrc, fg::kImgtriggerinpolarity,
                                                       fg::kImgtriggergatedelay, fg::kImgtriggerdebouncing};

template <class G>
void writeU32(const Port<G>& p, LineTriggerSlot s, std::uint32_t value) {
    p.context.write(slot(s), &value, kDesignUInt32);
}


// The gate as the design takes it: the Y offset cleared first, the length, the Y offset. Between
// the two offset writes no gate lies beyond the one being set.
template <class G>
void writeGate(const Port<G>& p, std::uint32_t yOffset, std::uint32_t length) {
    writeU32(p, LineTriggerSlot::GateYOffset, 0);
    writeU32(p, LineTriggerSlot::GateYLength, length);
    writeU32(p, LineTriggerSlot::GateYOffset, yOffset);
}

// The port's line sampling rate, on a value block that keeps one (0 otherwise).
template <class G>
std::uint32_t samplingRateOf(const Port<G>& p) {
    if constexpr (requires { p.values->samplingRate; }) {
        return static_cast<std::uint32_t>(p.values->samplingRate);
    } else {
        return 0;
    }
}

// Whether the port's gate counts line pairs: always on a design that works on pairs, or while
// single sampling pairs the lines of one that follows its sampling rate.
template <class G>
bool gatesLinePairs(const Port<G>& p) {
    const AppletConstants& c = p.constants();
    return c.gate.counts == GateCount::LinePairs ||
           (c.gate.counts == GateCount::LinePairsWhileSingleRate && calc::gatesLinePairs(samplingRateOf(p)));
}

// The port's image gate from its stored Y offset, height, mode and asynchronous height, then the
// image height. Throws -6000 for a stored mode no table knows, or the SDK's code of a failed write.
template <class G>
void configureImageTriggerGating(Port<G>& p) {
    const AppletConstants& c = p.constants();
    const calc::ImageTriggerGateInput in{static_cast<std::uint32_t>(p.values->imgTriggerMode),
                                         static_cast<std::uint32_t>(p.values->yOffset),
                                         static_cast<std::uint32_t>(p.values->height),
                                         static_cast<std::uint32_t>(p.values->imgTriggerAsyncHeight),
                                         c.gate.longest,
                                         gatesLinePairs(p)};
    calc::ImageTriggerGate gate{};
    if (const int code = calc::computeImageTriggerGate(in, gate)) throw static_cast<std::int32_t>(code);
    writeGate(p, gate.yOffset, gate.yLength);
    writeU32(p, LineTriggerSlot::ImageHeight, gate.imageHeight);
}

// The mode switches the access of the input nodes and of the asynchronous height first (kept
// when a write fails), then writes the mode's values and the gate.
template <class G>
void set_FG_IMGTRIGGERMODE(Port<G>& p, std::int32_t value, bool throwOnError) {
    calc::ImageTriggerModeWrites w{};
    int code = checkAgainstRow(p, fg::kImgtriggermode, value);
    if (code == calc::kOk) {
        code = calc::imageTriggerModeWrites(static_cast<std::uint32_t>(value), p.constants().gate.cameraFval, w);
    }
    if (!passes(code, throwOnError)) return;
    commitShadow(p.values->imgTriggerMode, value, throwOnError, [&] {
        for (std::int32_t id : kInputIds) info::setNodeAccess(p.node(id), w.inputAccess);
        info::setNodeAccess(p.node(fg::kImgtriggerAsyncHeight), w.asyncHeightAccess);
        writeU32(p, LineTriggerSlot::FvalMode, w.fvalMode);
        writeU32(p, LineTriggerSlot::FvalSelectSource, w.fvalSelectSource);
        writeU32(p, LineTriggerSlot::ImageTriggerMode, w.imageTriggerMode);
        writeU32(p, LineTriggerSlot::MaxGatedHeight, w.maxGatedHeight);
        configureImageTriggerGating(p);
    });
}

// An input: source register 2 and its select code; the software trigger: 4 and 0.
template <class G>
void set_FG_IMGTRIGGERINSRC(Port<G>& p, std::int32_t value, bool throwOnError) {
    calc::ImageTriggerInputWrites w{};
    int code = checkAgainstRow(p, fg::kImgtriggerinsrc, value);
    if (code == calc::kOk) code = calc::imageTriggerInputWrites(value, w);
    if (!passes(code, throwOnError)) return;
    commitShadow(p.values->imgTriggerInSrc, value, throwOnError, [&] {
        writeU32(p, LineTriggerSlot::ImageInSource, w.source);
        writeU32(p, LineTriggerSlot::ImageInSourceSelect, w.select);
    });
}

// Always stored; it shapes the gate only while the port runs the asynchronous multi-image mode,
// otherwise at the next change to that mode. The image height stays as the region gave it, and
// the Y offset written is the stored one as it is.
template <class G>
void set_FG_IMGTRIGGER_ASYNC_HEIGHT(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, fg::kImgtriggerAsyncHeight, value), throwOnError)) return;
    commitShadow(p.values->imgTriggerAsyncHeight, value, throwOnError, [&] {
        if (static_cast<std::uint32_t>(p.values->imgTriggerMode) == calc::kImageAsyncTriggerMultiframe) {
            writeGate(p, static_cast<std::uint32_t>(p.values->yOffset), static_cast<std::uint32_t>(value));
        }
    });
}

}  // namespace image_trigger
}  // namespace orvo::models
