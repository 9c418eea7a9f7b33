// Image trigger: mode, switch, input, polarity, gate delay, debouncing and asynchronous height,
// and the port's Y gating.

#include "models/dual_line/DualLineImageTriggerValues.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "models/dual_line/DualLineLineTriggerValues.h"
#include "models/dual_line/DualLineValues.h"
#include "models/dual_line/FgZtWrapperImpl.h"

namespace orvo::models::dual_line {

namespace {

using V = DualLinePortValues;

// Design parameter names of the port's image-trigger block; portSlots maps them to this port's
// slots, and the Slot enum below indexes the result, so both must keep the same order.
constexpr std::array kImageTriggerNames{
    "Device1_Process0_Camera_FvalMode",                                    // 0
    "Device1_Process0_Trigger_CameraFVALMode_SelectSource",                // 1
    "Device1_Process0_Trigger_Trigger_ImgTriggerMode",                     // 2
    "Device1_Process0_Trigger_Trigger_MaxGatedHeight",                     // 3
    "Device1_Process0_Trigger_Trigger_YOffset",                            // 4
    "Device1_Process0_Trigger_Trigger_YLength",                            // 5
    "Device1_Process0_ImageHeight_ImageHeight",                            // 6
    "Device1_Process0_Trigger_Trigger_ImgTrgInSource",                     // 7
    "Device1_Process0_Trigger_InputSignal_ImgTrgInSource_Input_Select",    // 8
    "Device1_Process0_Trigger_Trigger_ImgTrgInPolarity",                   // 9
    "Device1_Process0_Trigger_Trigger_ImgTrgDelay",                        // 10
    "Device1_Process0_Trigger_Trigger_ImgTrgDebouncingTime",               // 11
    "Device1_Process0_Trigger_Trigger_ImgTriggerEnable",                   // 12
};
// Each enumerator is the index of its name in kImageTriggerNames; inserting a name without an
// enumerator at the same position makes every later write go to the wrong parameter.
enum Slot : std::size_t {
    kFvalMode, kFvalSelectSource, kImgTriggerMode, kMaxGatedHeight, kYOffset, kYLength, kImageHeight,
    kInSource, kInSourceSelect, kInPolarity, kGateDelay, kDebouncing, kEnable,
};

// The input nodes whose access follows the mode.
constexpr std::array<std::int32_t, 4> kModeFlaggedIds{
    kFgImgTriggerInSrc, kFgImgTriggerInPolarity, kFgImgTriggerGateDelay, kFgImgTriggerDebouncing,
};

// Gate lengths that the multiframe gated and camera-FVAL multiframe modes write; the Bayer design
// takes the smaller 0xFFFF.
constexpr std::uint32_t kLongestGate = 0xFFFFFF;
constexpr std::uint32_t kLongestGateMosaic = 0xFFFF;

// Resolves the slot through portSlots on each call and writes the value as a 32-bit unsigned
// design parameter.
void writeU32(const DualLinePort& p, Slot s, std::uint32_t value) {
    p.context.write(portSlots<kImageTriggerNames>(p)[s], &value, kDesignUInt32);
}

// The Y gate in the design's order: the offset to 0, the length, then the offset.
void writeYGate(const DualLinePort& p, std::uint32_t yOffset, std::uint32_t length) {
    // Both configureImageTriggerGating and the async-height setter go through here, so every gate
    // change makes these three writes in this order.
    writeU32(p, kYOffset, 0);
    writeU32(p, kYLength, length);
    writeU32(p, kYOffset, yOffset);
}

// What a mode writes besides the gating.
struct ModeDesign {
    // Value written to the trigger-mode slot: 0 for free run and camera FVAL, 1 for the async
    // trigger modes, 2 for the gated modes.
    std::uint32_t imgTriggerMode;
    std::uint32_t maxGatedHeight;
    std::uint32_t fvalMode;
    std::uint32_t fvalSelectSource;
};
// Only ASYNC_GATED_MULTIFRAME sets the max gated height to 1, and only CAMERA_FVAL_MULTIFRAME
// selects FVAL source 1 with FVAL mode 0. Unknown modes fall to the free-run values, but the mode
// setter checks the enum first.
constexpr ModeDesign modeDesign(std::int32_t mode) {
    switch (mode) {
        case kImgAsyncTrigger:
        case kImgAsyncTriggerMultiframe: return {1, 0, 1, 0};
        case kImgAsyncGated: return {2, 0, 1, 0};
        case kImgAsyncGatedMultiframe: return {2, 1, 1, 0};
        case kImgCameraFvalMultiframe: return {0, 0, 0, 1};
        default: return {0, 0, 1, 0};   // FREE_RUN
    }
}

// Inside the commit, access flags come first, then the four design words, then the gating. The
// gate length depends on the mode: switching to a multiframe gated mode moves the gate from the
// height to the longest gate.
void set_FG_IMGTRIGGERMODE(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(kImageTriggerModeRows, value), throwOnError)) return;
    commitShadow(p.values->imgTriggerMode, value, throwOnError, [&] {
        // Only modes driven by an external trigger make the input source, polarity, delay and
        // debouncing writable; free run and camera-FVAL multiframe leave them read-only.
        const bool externalInput = value != kImgFreeRun && value != kImgCameraFvalMultiframe;
        for (std::int32_t id : kModeFlaggedIds) {
            setTriggerNodeAccess(p, id, externalInput ? kAccessReadWrite : kAccessReadOnly);
        }
        setTriggerNodeAccess(p, kFgImgTriggerAsyncHeight,
                             value == kImgAsyncTriggerMultiframe ? kAccessReadWrite : kAccessReadOnly);
        const ModeDesign d = modeDesign(value);
        // The Bayer design always gets FVAL mode 0, whatever the mode asks for.
        writeU32(p, kFvalMode, p.applet == DualLineApplet::kMosaic ? 0u : d.fvalMode);
        writeU32(p, kFvalSelectSource, d.fvalSelectSource);
        writeU32(p, kImgTriggerMode, d.imgTriggerMode);
        writeU32(p, kMaxGatedHeight, d.maxGatedHeight);
        // Recomputes the Y gate and image height from the port's stored Y offset and height,
        // halved on the Bayer design.
        reprogramImageTriggerGating(p);
    });
}

// An input writes source 2 and its select code; the software trigger source 4 and select 0.
void set_FG_IMGTRIGGERINSRC(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(kImageTriggerInputSourceRows, value), throwOnError)) return;
    commitShadow(p.values->imgTriggerInSrc, value, throwOnError, [&] {
        const bool software = value == kImgTriggerSoftware;
        writeU32(p, kInSource, software ? 4u : 2u);
        writeU32(p, kInSourceSelect, software ? 0u : triggerInputSelectCode(value));
    });
}

void set_FG_IMGTRIGGERINPOLARITY(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(kTriggerInputPolarityRows, value), throwOnError)) return;
    commitShadow(p.values->imgTriggerInPolarity, value, throwOnError,
                 [&] { writeU32(p, kInPolarity, static_cast<std::uint32_t>(value)); });
}

// 0 to 65535 lines, compared unsigned.
void set_FG_IMGTRIGGERGATEDELAY(DualLinePort& p, std::int32_t value, bool throwOnError) {
    // The cast makes a negative value huge, so it fails the limit; -1 becomes 0xFFFFFFFF, which is
    // greater than kImgTriggerGateDelayMax.
    const std::uint32_t lines = static_cast<std::uint32_t>(value);
    if (!passes(lines > kImgTriggerGateDelayMax ? calc::kErrOutOfRange : calc::kOk, throwOnError)) return;
    commitShadow(p.values->imgTriggerGateDelay, lines, throwOnError, [&] { writeU32(p, kGateDelay, lines); });
}

// No prescale here: the image trigger input debounces in the port's own block.
void set_FG_IMGTRIGGERDEBOUNCING(DualLinePort& p, double value, bool throwOnError) {
    // The value in seconds is written unchanged as a design double; nothing converts it to clock
    // ticks here.
    if (!passes(checkDoubleRange(value, kDebouncingMin, kDebouncingMax), throwOnError)) return;
    commitShadow(p.values->imgTriggerDebouncing, value, throwOnError, [&] {
        p.context.write(portSlots<kImageTriggerNames>(p)[kDebouncing], &value, kDesignDouble);
    });
}

// Always stored; programmed only while the port runs ASYNC_TRIGGER_MULTIFRAME, otherwise at the
// next change to that mode. The image height stays as the region gave it.
void set_FG_IMGTRIGGER_ASYNC_HEIGHT(DualLinePort& p, std::int32_t value, bool throwOnError) {
    // The lower bound depends on the applet, the upper bound does not.
    if (!passes(checkRange(value, imgTriggerAsyncHeightMin(p.applet), kImgTriggerAsyncHeightMax), throwOnError)) {
        return;
    }
    commitShadow(p.values->imgTriggerAsyncHeight, value, throwOnError, [&] {
        // Only the Y gate is rewritten, from the stored offset and the new length.
        if (p.values->imgTriggerMode == kImgAsyncTriggerMultiframe) {
            writeYGate(p, static_cast<std::uint32_t>(p.values->yOffset), static_cast<std::uint32_t>(value));
        }
    });
}

// setBooleanFgParameter both checks the value and writes it to the enable slot, keeping
// imgTriggerOn as the stored value.
void set_FG_IMGTRIGGERON(DualLinePort& p, std::int32_t value, bool throwOnError) {
    setBooleanFgParameter(p.context, p.values->imgTriggerOn, portSlots<kImageTriggerNames>(p)[kEnable], value,
                          throwOnError);
}

}  // namespace

// Chooses the gate length by mode. Free run, async trigger and async gated gate exactly the
// height; the two open-ended multiframe modes take the longest gate; async-trigger multiframe
// takes the stored async height. Example: Bayer, gated multiframe, height 500 gives length 0xFFFF
// and image height 500.
void configureImageTriggerGating(DualLinePort& port, std::uint32_t yOffset, std::uint32_t height,
                                 std::uint32_t mode) {
    std::uint32_t length = height;
    switch (static_cast<std::int32_t>(mode)) {
        case kImgFreeRun:
        case kImgAsyncTrigger:
        case kImgAsyncGated: break;
        case kImgAsyncGatedMultiframe:
        case kImgCameraFvalMultiframe:
            length = port.applet == DualLineApplet::kMosaic ? kLongestGateMosaic : kLongestGate;
            break;
        case kImgAsyncTriggerMultiframe:
            length = static_cast<std::uint32_t>(port.values->imgTriggerAsyncHeight);
            break;
        // The throw comes before any write, so an unknown mode leaves the design as it was.
        default: throw static_cast<std::int32_t>(calc::kErrOutOfRange);
    }
    writeYGate(port, yOffset, length);
    // The image height is always the height passed in, even when the gate is longer or shorter.
    writeU32(port, kImageHeight, height);
}

// Same conversion as refreshGating in the geometry setters. Example on the Bayer design: Y offset
// 10 and height 1000 become 5 and 500 line pairs.
void reprogramImageTriggerGating(DualLinePort& port) {
    std::uint32_t yOffset = static_cast<std::uint32_t>(port.values->yOffset);
    std::uint32_t height = static_cast<std::uint32_t>(port.values->height);
    if (port.applet == DualLineApplet::kMosaic) {
        yOffset >>= 1;
        height >>= 1;
    }
    configureImageTriggerGating(port, yOffset, height, static_cast<std::uint32_t>(port.values->imgTriggerMode));
}

// The applet is unused: every member gets the same seven image-trigger rows. Debouncing is the
// only row with a double setter and a 64-bit getter.
void appendImageTriggerRows(DualLineApplet /*applet*/, DualLineRowList& rows) {
    rows.push_back({kFgImgTriggerMode, "FG_IMGTRIGGERMODE", setInt32<&set_FG_IMGTRIGGERMODE>,
                    getStoredInt<&V::imgTriggerMode>});
    rows.push_back({kFgImgTriggerOn, "FG_IMGTRIGGERON", setInt32<&set_FG_IMGTRIGGERON>,
                    getStoredInt<&V::imgTriggerOn>});
    rows.push_back({kFgImgTriggerInSrc, "FG_IMGTRIGGERINSRC", setInt32<&set_FG_IMGTRIGGERINSRC>,
                    getStoredInt<&V::imgTriggerInSrc>});
    rows.push_back({kFgImgTriggerInPolarity, "FG_IMGTRIGGERINPOLARITY", setInt32<&set_FG_IMGTRIGGERINPOLARITY>,
                    getStoredInt<&V::imgTriggerInPolarity>});
    rows.push_back({kFgImgTriggerGateDelay, "FG_IMGTRIGGERGATEDELAY", setInt32<&set_FG_IMGTRIGGERGATEDELAY>,
                    getStoredInt<&V::imgTriggerGateDelay>});
    rows.push_back({kFgImgTriggerDebouncing, "FG_IMGTRIGGERDEBOUNCING", setDouble<&set_FG_IMGTRIGGERDEBOUNCING>,
                    getStored64<&V::imgTriggerDebouncing>});
    rows.push_back({kFgImgTriggerAsyncHeight, "FG_IMGTRIGGER_ASYNC_HEIGHT", setInt32<&set_FG_IMGTRIGGER_ASYNC_HEIGHT>,
                    getStoredInt<&V::imgTriggerAsyncHeight>});
}

}  // namespace orvo::models::dual_line
