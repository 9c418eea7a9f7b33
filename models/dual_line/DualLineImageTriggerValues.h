#pragma once
// Image trigger of a dual-line camera port: which lines of the endless line stream form an
// image (free run, per trigger pulse, gated, multi-image, or framed by the camera's FVAL), the
// image-trigger input, and the Y gating of the port (offset, length, image height), which the
// region-of-interest setters reprogram too.

#include <array>
#include <cstdint>

#include "models/common/calc/EnumRow.h"
#include "models/dual_line/DualLineValues.h"

namespace orvo::models::dual_line {

inline constexpr std::int32_t kFgImgTriggerMode = 8104;
inline constexpr std::int32_t kFgImgTriggerOn = 8106;
inline constexpr std::int32_t kFgImgTriggerInSrc = 8113;
inline constexpr std::int32_t kFgImgTriggerInPolarity = 8116;
inline constexpr std::int32_t kFgImgTriggerGateDelay = 8118;
inline constexpr std::int32_t kFgImgTriggerDebouncing = 110064;
inline constexpr std::int32_t kFgImgTriggerAsyncHeight = 110067;

// Image trigger modes.
inline constexpr std::int32_t kImgFreeRun = 0;
inline constexpr std::int32_t kImgAsyncTrigger = 2;
inline constexpr std::int32_t kImgAsyncGated = 5;
inline constexpr std::int32_t kImgAsyncGatedMultiframe = 6;
inline constexpr std::int32_t kImgAsyncTriggerMultiframe = 8;
inline constexpr std::int32_t kImgCameraFvalMultiframe = 9;
inline constexpr std::int32_t kImgTriggerSoftware = -1;

inline constexpr std::uint32_t kImgTriggerGateDelayMax = 65535;
inline constexpr std::int32_t kImgTriggerAsyncHeightMax = 0x1000000;

inline constexpr std::array<calc::EnumRow, 6> kImageTriggerModeRows{{
    {"Free Run", kImgFreeRun, "FREE_RUN"},
    {"Async External Trigger", kImgAsyncTrigger, "ASYNC_TRIGGER"},
    {"Async Multi Buffer External Trigger", kImgAsyncTriggerMultiframe, "ASYNC_TRIGGER_MULTIFRAME"},
    {"Gated, External Triggered", kImgAsyncGated, "ASYNC_GATED"},
    {"Gated Multi Buffer, External Triggered", kImgAsyncGatedMultiframe, "ASYNC_GATED_MULTIFRAME"},
    {"Camera FVAL Multiframe", kImgCameraFvalMultiframe, "CAMERA_FVAL_MULTIFRAME"},
}};

// The twelve trigger inputs, then the software trigger.
inline constexpr std::array<calc::EnumRow, 13> kImageTriggerInputSourceRows{{
    {"GPI Trigger Source 0", 0, "TRGINSRC_GPI_0"},
    {"GPI Trigger Source 1", 1, "TRGINSRC_GPI_1"},
    {"GPI Trigger Source 2", 2, "TRGINSRC_GPI_2"},
    {"GPI Trigger Source 3", 3, "TRGINSRC_GPI_3"},
    {"GPI Trigger Source 4 (not available on Ferrolink)", 4, "TRGINSRC_GPI_4"},
    {"GPI Trigger Source 5 (not available on Ferrolink)", 5, "TRGINSRC_GPI_5"},
    {"GPI Trigger Source 6 (not available on Ferrolink)", 6, "TRGINSRC_GPI_6"},
    {"GPI Trigger Source 7 (not available on Ferrolink)", 7, "TRGINSRC_GPI_7"},
    {"Front GPI Trigger Source 0", 16, "TRGINSRC_FRONT_GPI_0"},
    {"Front GPI Trigger Source 1", 17, "TRGINSRC_FRONT_GPI_1"},
    {"Front GPI Trigger Source 2", 18, "TRGINSRC_FRONT_GPI_2"},
    {"Front GPI Trigger Source 3", 19, "TRGINSRC_FRONT_GPI_3"},
    {"Software Trigger", kImgTriggerSoftware, "TRGINSOFTWARE"},
}};

// The smallest asynchronous image height of the member (the Bayer member needs 4 lines).
constexpr std::int32_t imgTriggerAsyncHeightMin(DualLineApplet applet) {
    return applet == DualLineApplet::kMosaic ? 4 : 1;
}

// The port's Y gating for a mode is programmed by configureImageTriggerGating (DualLineValues.h):
// Y offset 0, the mode's length (the height; the stored asynchronous height in
// ASYNC_TRIGGER_MULTIFRAME; the longest gate, 0xFFFFFF or 0xFFFF in the Bayer member, in the two
// multi-image modes that end on a signal), the Y offset, then the image height.
//
// reprogramImageTriggerGating runs it with the port's stored Y offset, height and image trigger
// mode, as the image trigger mode setter calls it; the Bayer member gives its gating half the
// stored offset and height.
void reprogramImageTriggerGating(DualLinePort& port);

}  // namespace orvo::models::dual_line
