#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "models/common/calc/EnumRow.h"

namespace orvo::calc {

// ---- Camera types ---------------------------------------------------------------------------

// What the design needs to know of one Camera Link tap format: the mode code written to the
// camera's `Camera_BaseMode` (-1: the format has none and nothing is written), and the bits per
// tap with the colour flag (three samples per pixel).
struct CameraTypeInfo {
    std::uint32_t cameraType;
    const char* fgName;
    std::int32_t modeCode;
    std::uint32_t bitsPerTap;
    bool colour;
};

inline constexpr std::int32_t kNoModeCode = -1;

inline constexpr std::array<CameraTypeInfo, 24> kCameraTypeInfos{{
    {8, "FG_CL_SINGLETAP_8_BIT", 0, 8, false},
    {10, "FG_CL_SINGLETAP_10_BIT", 1, 10, false},
    {12, "FG_CL_SINGLETAP_12_BIT", 2, 12, false},
    {14, "FG_CL_SINGLETAP_14_BIT", 3, 14, false},
    {16, "FG_CL_SINGLETAP_16_BIT", 4, 16, false},
    {108, "FG_CL_DUALTAP_8_BIT", 5, 8, false},
    {110, "FG_CL_DUALTAP_10_BIT", 6, 10, false},
    {112, "FG_CL_DUALTAP_12_BIT", 7, 12, false},
    {120, "FG_CL_TRIPLETAP_8_BIT", 8, 8, false},
    {208, "FG_CL_MEDIUM_4_TAP_8_BIT", 2, 8, false},
    {210, "FG_CL_MEDIUM_4_TAP_10_BIT", 3, 10, false},
    {212, "FG_CL_MEDIUM_4_TAP_12_BIT", 4, 12, false},
    {214, "FG_CL_MEDIUM_RGB_24", 2, 8, true},
    {216, "FG_CL_MEDIUM_RGB_30", 0, 10, true},
    {218, "FG_CL_MEDIUM_RGB_36", 1, 10, true},  // 10 bits per tap, as the design takes it
    {219, "FG_CL_MEDIUM_3_TAP_10_BIT", 0, 10, false},
    {220, "FG_CL_MEDIUM_3_TAP_12_BIT", 1, 12, false},
    {308, "FG_CL_FULL_8_TAP_8_BIT", 0, 8, false},
    {310, "FG_CL_FULL_10_TAP_8_BIT", 1, 8, false},
    {311, "FG_CL_FULL_8_TAP_10_BIT", 3, 10, false},
    {320, "FG_CL_FULL_8_TAP_RGB_24", 0, 8, true},
    {321, "FG_CL_FULL_10_TAP_RGB_24", 1, 8, true},
    {322, "FG_CL_FULL_8_TAP_RGB_30", 3, 10, true},
    {500, "FG_CL_RGB", kNoModeCode, 8, true},
}};

// Value table of the Camera Link Base cameras; the mode code is the row's position.
inline constexpr std::array<EnumRow, 9> kBaseCameraTypeRows{{
    {"Single Tap 8bit", 8, "FG_CL_SINGLETAP_8_BIT"},
    {"Single Tap 10bit", 10, "FG_CL_SINGLETAP_10_BIT"},
    {"Single Tap 12bit", 12, "FG_CL_SINGLETAP_12_BIT"},
    {"Single Tap 14bit", 14, "FG_CL_SINGLETAP_14_BIT"},
    {"Single Tap 16bit", 16, "FG_CL_SINGLETAP_16_BIT"},
    {"Dual Tap 8bit", 108, "FG_CL_DUALTAP_8_BIT"},
    {"Dual Tap 10bit", 110, "FG_CL_DUALTAP_10_BIT"},
    {"Dual Tap 12bit", 112, "FG_CL_DUALTAP_12_BIT"},
    {"Triple Tap 8bit", 120, "FG_CL_TRIPLETAP_8_BIT"},
}};

// Value table of the parallel 24-bit RGB camera.
inline constexpr std::array<EnumRow, 1> kRgbCameraTypeRows{{
    {"1x24bit RGB (Parallel 8bit)", 500, "FG_CL_RGB"},
}};

// The row of a camera type, or null.
[[nodiscard]] const CameraTypeInfo* findCameraType(std::uint32_t cameraType);

// Mode code of a camera type. kOk with `hasModeCode` false for a format the design takes without
// one (nothing is written); kErrNotMapped for an unknown type.
[[nodiscard]] int cameraTypeModeCode(std::uint32_t cameraType, bool& hasModeCode,
                                     std::uint32_t& modeCode);

// Bits per tap and colour flag; kErrUnsupported for a type without a bit depth.
[[nodiscard]] int cameraTypeToBitDepth(std::uint32_t cameraType, std::uint32_t& bitsPerTap,
                                       bool& colour);

// Bits per pixel: bits per tap, three times for a colour camera; kErrUnsupported as above.
[[nodiscard]] int cameraTypeBitsPerPixel(std::uint32_t cameraType, std::uint32_t& bitsPerPixel);

// ---- Output formats and bit alignment -------------------------------------------------------

inline constexpr std::array<EnumRow, 4> kColourOutputFormatRows{{
    {"Color 24bit", 2, "FG_COL24"},
    {"Color 30bit", 5, "FG_COL30"},
    {"Color 36bit", 7, "FG_COL36"},
    {"Color 48bit", 6, "FG_COL48"},
}};

inline constexpr std::array<EnumRow, 4> kGrayOutputFormatRows{{
    {"Gray 8bit", 3, "FG_GRAY"},
    {"Gray 10bit", 21, "FG_GRAY10"},
    {"Gray 12bit", 22, "FG_GRAY12"},
    {"Gray 16bit", 1, "FG_GRAY16"},
}};

// The Full gray line design offers its three formats with the 16-bit one second.
inline constexpr std::array<EnumRow, 3> kFullLineGrayOutputFormatRows{{
    kGrayOutputFormatRows[0],  // FG_GRAY
    kGrayOutputFormatRows[3],  // FG_GRAY16
    kGrayOutputFormatRows[1],  // FG_GRAY10
}};

inline constexpr std::array<EnumRow, 1> kRgb24OutputFormatRows{{
    {"Color 24bit", 2, "FG_COL24"},
}};

inline constexpr std::uint32_t kRightAligned = 0;
inline constexpr std::uint32_t kLeftAligned = 1;
inline constexpr std::uint32_t kCustomBitShift = 2;

inline constexpr std::array<EnumRow, 3> kBitAlignmentRows{{
    {"Left Aligned", 1, "FG_LEFT_ALIGNED"},
    {"Right Aligned", 0, "FG_RIGHT_ALIGNED"},
    {"Custom Bit Shift", 2, "FG_CUSTOM_BIT_SHIFT_MODE"},
}};

// Bits per sample of an FG format code (the SDK's whole list of formats, not only the ones an
// applet offers).
struct FormatBits {
    std::uint32_t formatCode;
    std::uint32_t bits;
};

inline constexpr std::array<FormatBits, 14> kFormatBits{{
    {1, 16}, {6, 16},
    {2, 8}, {3, 8}, {50, 8},
    {4, 32}, {20, 32},
    {5, 10}, {21, 10},
    {7, 12}, {22, 12},
    {8, 1},
    {9, 14}, {23, 14},
}};

// kErrUnsupported for a code without a bit count.
[[nodiscard]] int formatBits(std::uint32_t formatCode, std::uint32_t& bits);

// The largest custom right shift for a format: its bits - 1. kErrUnsupported as formatBits.
[[nodiscard]] int customBitShiftMaximum(std::uint32_t formatCode, std::uint32_t& maximum);

// The validate step of the custom shift: kErrUnsupported when the stored format has no bit count,
// kErrOutOfRange when the shift is above its bits - 1.
[[nodiscard]] int checkCustomBitShift(std::uint32_t storedFormat, std::uint32_t shift);

// The design's right shift of a sample with `formatBits` significant bits inside the
// `maxBits`-wide pipeline:
//   right aligned : maxBits - min(formatBits, rightAlignedCap)
//   left aligned  : maxBits - formatBits (negative when the format is wider than the pipeline;
//                   the design takes it as a 32-bit two's-complement value)
//   custom        : customShift + maxBits - formatBits, which must lie in 0 .. maxBits - 1
// `rightAlignedCap` is the widest sample the design aligns to the right (12 or 16 bits).
// kErrOutOfRange for a custom shift outside its range, kErrUnsupported for an unknown alignment.
[[nodiscard]] int computeDynamicShift(std::uint32_t alignment, std::uint32_t customShift,
                                      std::uint32_t formatBits, std::uint32_t maxBits,
                                      std::uint32_t rightAlignedCap, std::int32_t& shift);

// One input of the design's output-format multiplexer, as the design's metadata describes it.
struct OutputFormatInput {
    std::uint32_t formatCode;
    std::uint32_t bits;
    bool enabled;
    std::uint32_t trashEnableId;  // design id of the switch that discards this input
};

inline constexpr std::uint32_t kMaxOutputFormatInputs = 16;

struct OutputFormatTable {
    std::uint32_t inputCount;
    std::uint32_t maxBits;
    std::array<OutputFormatInput, kMaxOutputFormatInputs> inputs;
};

// What a change of the output format writes: for each enabled input, in input order, its trash
// switch (0 keeps the input, 1 discards it); then the selected input.
struct OutputFormatSelection {
    struct TrashWrite {
        std::uint32_t input;
        std::uint32_t trashEnableId;
        std::uint32_t value;
    };
    std::uint32_t trashWriteCount;
    std::array<TrashWrite, kMaxOutputFormatInputs> trashWrites;
    std::uint32_t selectedInput;  // the last input carrying the format
    std::uint32_t formatBits;     // that input's bits
};

// Chooses the input of `format`. Returns kErrOutOfRange when no input carries the format; the
// trash writes are filled even then, but a caller should make none of them, since writing them
// would discard every input while the port keeps its old format. Only the first
// kMaxOutputFormatInputs inputs are looked at, whatever inputCount says.
[[nodiscard]] int selectOutputFormatInput(const OutputFormatTable& table, std::uint32_t format,
                                          OutputFormatSelection& selection);

}  // namespace orvo::calc
