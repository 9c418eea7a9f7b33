/*
 * Turns an image trigger mode, a trigger source and a stored region into the register values and
 * node access the setters write. Mode writes start from free-run defaults and change only what a
 * mode needs. Hardware sources get their select code from triggerInputSelectCode. The Y gate
 * length is chosen by mode. Each function writes its out parameter only when it returns kOk.
 */
#include "models/common/calc/ImageTrigger.h"

#include "models/common/calc/CalcErrors.h"
#include "models/common/calc/LineTrigger.h"

namespace orvo::calc {

int imageTriggerModeWrites(std::uint32_t mode, bool cameraFval, ImageTriggerModeWrites& out) {
    // Defaults: FVAL mode from cameraFval, the other three registers 0, inputs writable,
    // asynchronous height read-only. Example: async multi-image gives trigger mode 1 and a
    // writable height node.
    ImageTriggerModeWrites w{cameraFval ? 1u : 0u, 0, 0, 0, kNodeReadWrite, kNodeReadOnly};
    switch (mode) {
        case kImageFreeRun: w.inputAccess = kNodeReadOnly; break;
        case kImageAsyncTrigger: w.imageTriggerMode = 1; break;
        case kImageAsyncTriggerMultiframe:
            w.imageTriggerMode = 1;
            w.asyncHeightAccess = kNodeReadWrite;
            break;
        case kImageAsyncGated: w.imageTriggerMode = 2; break;
        case kImageAsyncGatedMultiframe:
            w.imageTriggerMode = 2;
            w.maxGatedHeight = 1;
            break;
        case kImageCameraFvalMultiframe:
            // Sets FVAL mode to 0 even where cameraFval gave 1.
            w.fvalMode = 0;
            w.fvalSelectSource = 1;
            w.inputAccess = kNodeReadOnly;
            break;
        default: return kErrOutOfRange;
    }
    out = w;
    return kOk;
}

int imageTriggerInputWrites(std::int32_t source, ImageTriggerInputWrites& out) {
    if (source == kImageTriggerSoftware) {
        out = {4, 0};
        return kOk;
    }
    std::uint32_t select = 0;
    // Hardware inputs take source register 2; an unoffered source returns that call's
    // kErrOutOfRange.
    if (int e = triggerInputSelectCode(static_cast<std::uint32_t>(source), select)) {
        return e;
    }
    out = {2, select};
    return kOk;
}

int checkImageTriggerAsyncHeight(std::uint32_t height, std::uint32_t minimum) {
    // Both ends are inclusive, so 2^24 itself is accepted.
    return height < minimum || height > kImageTriggerAsyncHeightMax ? kErrOutOfRange : kOk;
}

int computeImageTriggerGate(const ImageTriggerGateInput& in, ImageTriggerGate& out) {
    // Example: with line pairs, Y offset 10 and height 100 become 5 and 50.
    const std::uint32_t yOffset = in.linePairs ? in.yOffset >> 1 : in.yOffset;
    const std::uint32_t height = in.linePairs ? in.height >> 1 : in.height;
    std::uint32_t length = 0;
    switch (in.mode) {
        case kImageFreeRun:
        case kImageAsyncTrigger:
        case kImageAsyncGated: length = height; break;
        case kImageAsyncTriggerMultiframe: length = in.asyncHeight; break;
        case kImageAsyncGatedMultiframe:
        case kImageCameraFvalMultiframe: length = in.longestGate; break;
        default: return kErrOutOfRange;
    }
    out = {yOffset, length, height};
    return kOk;
}

}  // namespace orvo::calc
