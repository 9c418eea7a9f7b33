#pragma once
// The image trigger of a line-scan camera: which lines of the endless stream form an image (free
// run, one image per trigger pulse, gated, the multi-image variants, or framed by the camera's
// FVAL), and the Y gate that places the image in the stream (offset, length, image height). On the
// Bayer line designs the line sampling rate decides whether the gate counts camera lines or line
// pairs.

#include <array>
#include <cstdint>

#include "models/common/calc/EnumRow.h"
#include "models/common/calc/EnumRowSelect.h"
#include "models/common/calc/LineTrigger.h"

namespace orvo::calc {

// Image trigger modes.
inline constexpr std::uint32_t kImageFreeRun = 0;
inline constexpr std::uint32_t kImageAsyncTrigger = 2;
inline constexpr std::uint32_t kImageAsyncGated = 5;
inline constexpr std::uint32_t kImageAsyncGatedMultiframe = 6;
inline constexpr std::uint32_t kImageAsyncTriggerMultiframe = 8;
inline constexpr std::uint32_t kImageCameraFvalMultiframe = 9;

inline constexpr std::array<EnumRow, 6> kImageTriggerModeRows{{
    {"Free Run", 0, "FREE_RUN"},
    {"Async External Trigger", 2, "ASYNC_TRIGGER"},
    {"Async Multi Buffer External Trigger", 8, "ASYNC_TRIGGER_MULTIFRAME"},
    {"Gated, External Triggered", 5, "ASYNC_GATED"},
    {"Gated Multi Buffer, External Triggered", 6, "ASYNC_GATED_MULTIFRAME"},
    {"Camera FVAL Multiframe", 9, "CAMERA_FVAL_MULTIFRAME"},
}};

// The twelve trigger inputs of kTriggerInputSourceRows, then the software trigger.
inline constexpr std::int32_t kImageTriggerSoftware = -1;
inline constexpr std::array<EnumRow, 13> kImageTriggerSourceRows =
    appendEnumRow(kTriggerInputSourceRows, {"Software Trigger", kImageTriggerSoftware, "TRGINSOFTWARE"});

inline constexpr std::array<EnumRow, 2> kImageTriggerBusyRows{{
    {"Busy Flag is set", 1, "IS_BUSY"},
    {"Busy Flag is not set", 0, "IS_NOT_BUSY"},
}};

// What a mode writes besides the gate, and the access it gives the dependent info nodes.
struct ImageTriggerModeWrites {
    std::uint32_t fvalMode;            // Camera_FvalMode
    std::uint32_t fvalSelectSource;    // Trigger_CameraFVALMode_SelectSource: 1 frames by FVAL
    std::uint32_t imageTriggerMode;    // Trigger_Trigger_ImgTriggerMode: 0 free, 1 pulse, 2 gate
    std::uint32_t maxGatedHeight;      // Trigger_Trigger_MaxGatedHeight: 1 cuts gated images
    std::int32_t inputAccess;          // source, polarity, gate delay and debouncing nodes
    std::int32_t asyncHeightAccess;    // the asynchronous height node
};

// The writes of a mode. The camera's FVAL mode is 1 in every mode but the FVAL-framed one on the
// designs that pass the camera's FVAL on; the designs that take none (`cameraFval` false: the
// Bayer line designs and every single-camera line design) get 0 in every mode. kErrOutOfRange for
// a value outside kImageTriggerModeRows.
[[nodiscard]] int imageTriggerModeWrites(std::uint32_t mode, bool cameraFval,
                                         ImageTriggerModeWrites& out);

// An input of the image trigger: source register 2 and the input's select code; the software
// trigger: source 4 and select 0. kErrOutOfRange for a value outside kImageTriggerSourceRows.
struct ImageTriggerInputWrites {
    std::uint32_t source;
    std::uint32_t select;
};
[[nodiscard]] int imageTriggerInputWrites(std::int32_t source, ImageTriggerInputWrites& out);

// ---- The Y gate ---------------------------------------------------------------------------------

// The longest gate of the modes that end an image on a signal (gated multi-image, FVAL-framed):
// the dual-camera designs count 24 bits, their Bayer member 16, the single-camera line designs
// stop one line short of 24 bits.
inline constexpr std::uint32_t kLongestGateDualCamera = 0xFFFFFF;
inline constexpr std::uint32_t kLongestGateDualCameraBayer = 0xFFFF;
inline constexpr std::uint32_t kLongestGateSingleCamera = 0xFFFFFE;

// The asynchronous multi-image height: from the design's smallest image (4 lines on line-pair
// designs, 1 otherwise) up to 2^24.
inline constexpr std::uint32_t kImageTriggerAsyncHeightMax = 0x1000000;
[[nodiscard]] int checkImageTriggerAsyncHeight(std::uint32_t height, std::uint32_t minimum);

// What decides the gate: the port's stored region and mode, the stored asynchronous height, the
// design's longest gate, and whether the gate counts line pairs (then the Y offset and the height
// are halved; the asynchronous height is taken as it is).
struct ImageTriggerGateInput {
    std::uint32_t mode;
    std::uint32_t yOffset;
    std::uint32_t height;
    std::uint32_t asyncHeight;
    std::uint32_t longestGate;
    bool linePairs;
};

// The gate as the design takes it, written in this order: Y offset 0, the length, the Y offset,
// then the image height (the asynchronous-height setter writes the first three only).
struct ImageTriggerGate {
    std::uint32_t yOffset;
    std::uint32_t yLength;
    std::uint32_t imageHeight;
};

// Length by mode: the height in free run, single-pulse and gated mode; the asynchronous height in
// ASYNC_TRIGGER_MULTIFRAME; the longest gate in the gated multi-image and FVAL-framed modes.
// kErrOutOfRange for any other mode.
[[nodiscard]] int computeImageTriggerGate(const ImageTriggerGateInput& in, ImageTriggerGate& out);

// ---- Line sampling rate (Bayer line designs) ----------------------------------------------------

inline constexpr std::uint32_t kSamplingSingle = 1;
inline constexpr std::uint32_t kSamplingDouble = 2;

inline constexpr std::array<EnumRow, 2> kSamplingRateRows{{
    {"Single", 1, "FG_SINGLE"},
    {"Double", 2, "FG_DOUBLE"},
}};

// With single sampling the gate counts line pairs; the region itself stays in camera lines.
constexpr bool gatesLinePairs(std::uint32_t samplingRate) { return samplingRate == kSamplingSingle; }

// The design's fast-path select: 1 for single sampling, 0 for double.
constexpr std::uint32_t samplingFastPathSelect(std::uint32_t samplingRate) {
    return samplingRate == kSamplingSingle ? 1u : 0u;
}

// The frame buffer's Y length: the height, or twice the height on a design that stores both lines
// of a pair (`storesLinePairs`) under double sampling. The height is at most 16777215, so twice it
// still fits 32 bits.
constexpr std::uint32_t bufferYLength(std::uint32_t height, std::uint32_t samplingRate,
                                      bool storesLinePairs) {
    return storesLinePairs && samplingRate == kSamplingDouble ? height * 2u : height;
}

}  // namespace orvo::calc
