// Camera type, region of interest and tap geometry of a line port, with the output format, its
// bit alignment and custom shift, and the image selector. Every change of the geometry or the
// region reprograms the port's tap-geometry sorter (DualLineSorterValues.cpp) from the stored
// values as a whole; height and Y offset also reprogram the image-trigger gating.

#include <array>
#include <cstdint>

#include "models/common/calc/OutputFormat.h"
#include "models/dual_line/DualLineValues.h"
#include "models/dual_line/FgZtWrapperImpl.h"

namespace orvo::models::dual_line {
namespace {

using V = DualLinePortValues;

constexpr std::int32_t kFgWidth = 100;
constexpr std::int32_t kFgHeight = 200;
constexpr std::int32_t kFgXOffset = 300;
constexpr std::int32_t kFgYOffset = 400;
constexpr std::int32_t kFgFormat = 700;
constexpr std::int32_t kFgBitAlignment = 4010;
constexpr std::int32_t kFgCameraLinkCamType = 11011;
constexpr std::int32_t kFgImgSelectPeriod = 25110;
constexpr std::int32_t kFgImgSelect = 25111;
constexpr std::int32_t kFgSensorWidth = 200220;
constexpr std::int32_t kFgCustomBitShiftRight = 200396;
constexpr std::int32_t kFgTapGeometry = 300111;
constexpr std::int32_t kFgVantagePoint = 300112;

constexpr std::uint32_t kTopRight = 1;

// The region constants of a member: the widest line (the sensor-width maximum and the bound of
// the region read from the left), the width's minimum and the step of width and X offset, and
// the ranges and step of height and Y offset.
struct RegionLimits {
    std::uint32_t lineLimit;
    std::uint32_t minWidth;
    std::uint32_t xStep;
    std::uint32_t minHeight;
    std::uint32_t maxHeight;
    std::uint32_t maxYOffset;
    std::uint32_t yStep;
};

const RegionLimits& limitsOf(DualLineApplet applet) {
    static constexpr RegionLimits kLuma{49140, 8, 4, 1, 0xFFFFFF, 0xFFFFFF, 1};
    static constexpr RegionLimits kTri{32768, 8, 1, 1, 0xFFFFFF, 0xFFFFFF, 1};
    // The Bayer design works on line pairs: height and Y offset are even.
    static constexpr RegionLimits kMosaic{16384, 16, 4, 4, 65535, 65535, 2};
    switch (applet) {
    case DualLineApplet::kLuma: return kLuma;
    case DualLineApplet::kTri: return kTri;
    case DualLineApplet::kMosaic: break;
    }
    return kMosaic;
}

// ---- Enumeration tables ----------------------------------------------------------------------

// Camera types with the mode code the design's camera takes.
struct CameraTypeRow {
    calc::EnumRow row;
    std::uint32_t modeCode;
};
constexpr std::array<CameraTypeRow, 9> kBaseCameraTypes{{
    {{"Single Tap 8bit", 8, "FG_CL_SINGLETAP_8_BIT"}, 0},
    {{"Single Tap 10bit", 10, "FG_CL_SINGLETAP_10_BIT"}, 1},
    {{"Single Tap 12bit", 12, "FG_CL_SINGLETAP_12_BIT"}, 2},
    {{"Single Tap 14bit", 14, "FG_CL_SINGLETAP_14_BIT"}, 3},
    {{"Single Tap 16bit", 16, "FG_CL_SINGLETAP_16_BIT"}, 4},
    {{"Dual Tap 8bit", 108, "FG_CL_DUALTAP_8_BIT"}, 5},
    {{"Dual Tap 10bit", 110, "FG_CL_DUALTAP_10_BIT"}, 6},
    {{"Dual Tap 12bit", 112, "FG_CL_DUALTAP_12_BIT"}, 7},
    {{"Triple Tap 8bit", 120, "FG_CL_TRIPLETAP_8_BIT"}, 8},
}};
constexpr std::uint32_t kRgbCameraType = 500;   // FG_CL_RGB, the RGB member's only camera

// The camera types of a member: the nine base types (gray), all but the triple tap (Bayer).
std::span<const CameraTypeRow> cameraTypesOf(DualLineApplet applet) {
    if (applet == DualLineApplet::kMosaic) return std::span(kBaseCameraTypes).first(8);
    return kBaseCameraTypes;
}

constexpr std::array<calc::EnumRow, 12> kTapGeometryRows{{
    {"1X", 0x01100000, "FG_GEOMETRY_1X"},
    {"1X2", 0x01200000, "FG_GEOMETRY_1X2"},
    {"1X3", 0x01300000, "FG_GEOMETRY_1X3"},
    {"1X4", 0x01400000, "FG_GEOMETRY_1X4"},
    {"2X", 0x02100000, "FG_GEOMETRY_2X"},
    {"2XE", 0x02110000, "FG_GEOMETRY_2XE"},
    {"2XM", 0x02120000, "FG_GEOMETRY_2XM"},
    {"2X2", 0x02200000, "FG_GEOMETRY_2X2"},
    {"2X2E", 0x02210000, "FG_GEOMETRY_2X2E"},
    {"2X2M", 0x02220000, "FG_GEOMETRY_2X2M"},
    {"3X", 0x03100000, "FG_GEOMETRY_3X"},
    {"4X", 0x04100000, "FG_GEOMETRY_4X"},
}};
// The RGB design has no three-tap geometry.
constexpr std::array<calc::EnumRow, 11> kRgbTapGeometryRows{{
    kTapGeometryRows[0], kTapGeometryRows[1], kTapGeometryRows[2], kTapGeometryRows[3],
    kTapGeometryRows[4], kTapGeometryRows[5], kTapGeometryRows[6], kTapGeometryRows[7],
    kTapGeometryRows[8], kTapGeometryRows[9], kTapGeometryRows[11],
}};

constexpr std::array<calc::EnumRow, 2> kLineVantagePointRows{{
    {"Top-Left", 0, "FG_VANTAGEPOINT_TOP_LEFT"},
    {"Top-Right", 1, "FG_VANTAGEPOINT_TOP_RIGHT"},
}};

// ---- Design parameters -------------------------------------------------------------------------

constexpr std::array kRegionNames{
    "Device1_Process0_Buffer_0_DRAM_A_0_XLength",   // 0: width
    "Device1_Process0_Buffer_0_DRAM_A_0_YLength",   // 1: height
    "Device1_Process0_Buffer_0_DRAM_A_0_XOffset",   // 2: X offset
};
constexpr std::array kCameraNames{
    "Device1_Process0_Camera_BaseMode",
    "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number",
    "Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor",
};
constexpr std::array kFormatNames{
    "Device1_Process0_OutputFormat_DynamicShift_Shift_Value",
    "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource",
};

void writeWord(const DualLinePort& p, std::int32_t slot, std::uint32_t value) {
    p.context.write(slot, &value, kDesignUInt32);
}

// ---- Region ----------------------------------------------------------------------------------------

std::uint32_t u32(std::int32_t value) { return static_cast<std::uint32_t>(value); }

// The right edge the region may reach: the sensor's width when the line is read from the right,
// the widest line otherwise.
std::int64_t horizontalBound(const DualLinePort& p) {
    return u32(p.values->vantagePoint) == kTopRight ? std::int64_t{u32(p.values->sensorWidth)}
                                                    : std::int64_t{limitsOf(p.applet).lineLimit};
}

// The region rule on the stored values: X offset + width within the bound. The sum is formed in
// 64 bits, so no stored value can wrap around into the window.
void requireRegionFits(const DualLinePort& p) {
    const std::int64_t right = std::int64_t{u32(p.values->xOffset)} + u32(p.values->width);
    if (right > horizontalBound(p)) throw calc::kErrOutOfRange;
}

// The port's image-trigger gating from its stored Y offset, height and mode; the Bayer design
// counts in line pairs.
void refreshGating(DualLinePort& p) {
    const V& v = *p.values;
    const bool pairs = p.applet == DualLineApplet::kMosaic;
    const std::uint32_t yOffset = pairs ? u32(v.yOffset) >> 1 : u32(v.yOffset);
    const std::uint32_t height = pairs ? u32(v.height) >> 1 : u32(v.height);
    configureImageTriggerGating(p, yOffset, height, u32(v.imgTriggerMode));
}

void set_FG_SENSORWIDTH(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkRange(u32(value), 8, limitsOf(p.applet).lineLimit), throwOnError)) return;
    const bool done = commitShadow(p.values->sensorWidth, value, throwOnError, [&] {
        requireRegionFits(p);
        configureTapGeometrySorter(p);
    });
    if (done) updateDependentLimits(p, kFgSensorWidth);
}

void set_FG_VANTAGEPOINT(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(kLineVantagePointRows, value), throwOnError)) return;
    const bool done = commitShadow(p.values->vantagePoint, value, throwOnError, [&] {
        requireRegionFits(p);
        configureTapGeometrySorter(p);
    });
    if (done) updateDependentLimits(p, kFgVantagePoint);
}

void set_FG_WIDTH(DualLinePort& p, std::int32_t value, bool throwOnError) {
    const RegionLimits& limits = limitsOf(p.applet);
    const std::int64_t width = u32(value);
    int code = width < limits.minWidth ? calc::kErrOutOfRange : calc::kOk;
    if (code == calc::kOk && width > horizontalBound(p) - u32(p.values->xOffset)) code = calc::kErrOutOfRange;
    if (code == calc::kOk) code = checkStep(width, limits.xStep);
    if (!passes(code, throwOnError)) return;
    const bool done = commitShadow(p.values->width, value, throwOnError, [&] {
        requireRegionFits(p);
        configureTapGeometrySorter(p);
        writeWord(p, portSlots<kRegionNames>(p)[0], u32(value));
    });
    if (done) updateDependentLimits(p, kFgWidth);
}

void set_FG_XOFFSET(DualLinePort& p, std::int32_t value, bool throwOnError) {
    const std::int64_t offset = u32(value);
    int code = offset > horizontalBound(p) - u32(p.values->width) ? calc::kErrOutOfRange : calc::kOk;
    if (code == calc::kOk) code = checkStep(offset, limitsOf(p.applet).xStep);
    if (!passes(code, throwOnError)) return;
    const bool done = commitShadow(p.values->xOffset, value, throwOnError, [&] {
        requireRegionFits(p);
        configureTapGeometrySorter(p);
        writeWord(p, portSlots<kRegionNames>(p)[2], u32(value));
    });
    if (done) updateDependentLimits(p, kFgXOffset);
}

void set_FG_HEIGHT(DualLinePort& p, std::int32_t value, bool throwOnError) {
    const RegionLimits& limits = limitsOf(p.applet);
    int code = checkRange(u32(value), limits.minHeight, limits.maxHeight);
    if (code == calc::kOk) code = checkStep(u32(value), limits.yStep);
    if (!passes(code, throwOnError)) return;
    const bool done = commitShadow(p.values->height, value, throwOnError, [&] {
        configureTapGeometrySorter(p);
        writeWord(p, portSlots<kRegionNames>(p)[1], u32(value));
        refreshGating(p);
    });
    if (done) updateDependentLimits(p, kFgHeight);
}

void set_FG_YOFFSET(DualLinePort& p, std::int32_t value, bool throwOnError) {
    const RegionLimits& limits = limitsOf(p.applet);
    int code = checkRange(u32(value), 0, limits.maxYOffset);
    if (code == calc::kOk) code = checkStep(u32(value), limits.yStep);
    if (!passes(code, throwOnError)) return;
    // No design parameter holds the Y offset itself: the gating places the image.
    const bool done = commitShadow(p.values->yOffset, value, throwOnError, [&] {
        configureTapGeometrySorter(p);
        refreshGating(p);
    });
    if (done) updateDependentLimits(p, kFgYOffset);
}

void set_FG_TAPGEOMETRY(DualLinePort& p, std::int32_t value, bool throwOnError) {
    const int code = p.applet == DualLineApplet::kTri ? checkEnumValue(kRgbTapGeometryRows, value)
                                                       : checkEnumValue(kTapGeometryRows, value);
    if (!passes(code, throwOnError)) return;
    commitShadow(p.values->tapGeometry, value, throwOnError, [&] { configureTapGeometrySorter(p); });
}

// ---- Camera type -----------------------------------------------------------------------------------

void set_FG_CAMERA_LINK_CAMTYPE(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (p.applet == DualLineApplet::kTri) {
        // The RGB design takes its one camera type without a mode.
        if (!passes(u32(value) == kRgbCameraType ? calc::kOk : calc::kErrOutOfRange, throwOnError)) return;
        p.values->cameraLinkCamType = value;
        updateDependentLimits(p, kFgCameraLinkCamType);
        return;
    }
    const CameraTypeRow* found = nullptr;
    for (const CameraTypeRow& row : cameraTypesOf(p.applet)) {
        if (row.row.value == value) {
            found = &row;
            break;
        }
    }
    if (!passes(found ? calc::kOk : calc::kErrOutOfRange, throwOnError)) return;
    const bool done = commitShadow(p.values->cameraLinkCamType, value, throwOnError, [&] {
        writeWord(p, portSlots<kCameraNames>(p)[0], found->modeCode);
    });
    if (done && p.applet == DualLineApplet::kLuma) updateDependentLimits(p, kFgCameraLinkCamType);
}

// ---- Image selector ------------------------------------------------------------------------------

void set_FG_IMG_SELECT(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkRange(u32(value), 0, 255), throwOnError)) return;
    commitShadow(p.values->imgSelect, value, throwOnError, [&] {
        if (u32(value) >= u32(p.values->imgSelectPeriod)) throw calc::kErrOutOfRange;
        writeWord(p, portSlots<kCameraNames>(p)[1], u32(value));
    });
}

void set_FG_IMG_SELECT_PERIOD(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkRange(u32(value), 1, 256), throwOnError)) return;
    commitShadow(p.values->imgSelectPeriod, value, throwOnError, [&] {
        if (u32(p.values->imgSelect) >= u32(value)) throw calc::kErrOutOfRange;
        writeWord(p, portSlots<kCameraNames>(p)[2], u32(value));
    });
}

// ---- Output format, bit alignment, custom shift ------------------------------------------------

constexpr std::array<calc::EnumRow, 4> kGrayFormatRows = calc::kGrayOutputFormatRows;
constexpr std::uint32_t kColour24 = 2;   // FG_COL24, the colour members' only format

// The design's right shift of the selected input's samples into its widest output.
void writeDynamicShift(const DualLinePort& p, std::uint32_t shift, std::uint32_t alignment,
                       std::uint32_t formatBits) {
    const std::int64_t maxBits = p.object->outputFormatTable(p.port()).maxBits;
    std::int64_t value = 0;
    switch (alignment) {
    case calc::kRightAligned: value = maxBits - (formatBits > 16 ? 16 : formatBits); break;
    case calc::kLeftAligned: value = maxBits - formatBits; break;
    case calc::kCustomBitShift:
        value = std::int64_t{shift} + maxBits - formatBits;
        if (value < 0 || value > maxBits - 1) throw calc::kErrOutOfRange;
        break;
    default: throw calc::kErrUnsupported;
    }
    // A format wider than the output gives a negative shift: the design takes its 32-bit pattern.
    writeWord(p, portSlots<kFormatNames>(p)[0], static_cast<std::uint32_t>(value));
}

void set_FG_FORMAT(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (p.applet != DualLineApplet::kLuma) {
        // The colour designs have one output format and nothing to switch.
        if (!passes(u32(value) == kColour24 ? calc::kOk : calc::kErrOutOfRange, throwOnError)) return;
        p.values->format = value;
        return;
    }
    // The input is chosen before anything is written: a format no input carries is refused with
    // every trash switch as it was, so the port keeps passing its old format on.
    const calc::OutputFormatTable& table = p.object->outputFormatTable(p.port());
    calc::OutputFormatSelection selection{};
    int code = checkEnumValue(kGrayFormatRows, value);
    if (code == calc::kOk) code = calc::selectOutputFormatInput(table, u32(value), selection);
    if (!passes(code, throwOnError)) return;
    const bool done = commitShadow(p.values->format, value, throwOnError, [&] {
        // Every input with a trash switch discards (1) its data but the selected one (0), also
        // when an earlier input carries the same format.
        for (std::uint32_t i = 0; i < selection.trashWriteCount; ++i) {
            const auto& w = selection.trashWrites[i];
            const std::uint32_t trash = w.input == selection.selectedInput ? 0u : 1u;
            const std::int32_t id = static_cast<std::int32_t>(w.trashEnableId);
            if (p.object->binding().setDesignParameter(id, &trash, p.context.dma(), kDesignUInt32) != 0) {
                throw calc::kErrUnsupported;
            }
        }
        const V& v = *p.values;
        const std::uint32_t alignment = u32(v.bitAlignment);
        const std::uint32_t shift = alignment == calc::kCustomBitShift ? u32(v.customBitShiftRight) : 0u;
        writeDynamicShift(p, shift, alignment, selection.formatBits);
        writeWord(p, portSlots<kFormatNames>(p)[1], selection.selectedInput);
    });
    if (done) updateDependentLimits(p, kFgFormat);
}

void set_FG_BITALIGNMENT(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(calc::kBitAlignmentRows, value), throwOnError)) return;
    commitShadow(p.values->bitAlignment, value, throwOnError,
                 [&] { set_FG_FORMAT(p, p.values->format, true); });
}

void set_FG_CUSTOM_BIT_SHIFT_RIGHT(DualLinePort& p, std::int32_t value, bool throwOnError) {
    std::uint32_t maximum = 0;
    int code = calc::customBitShiftMaximum(u32(p.values->format), maximum);
    if (code == calc::kOk && u32(value) > maximum) code = calc::kErrOutOfRange;
    if (!passes(code, throwOnError)) return;
    commitShadow(p.values->customBitShiftRight, value, throwOnError,
                 [&] { set_FG_BITALIGNMENT(p, p.values->bitAlignment, true); });
}

}  // namespace

void appendGeometryRows(DualLineApplet applet, DualLineRowList& rows) {
    rows.push_back({kFgWidth, "FG_WIDTH", setInt32<&set_FG_WIDTH>, getStoredInt<&V::width>});
    rows.push_back({kFgHeight, "FG_HEIGHT", setInt32<&set_FG_HEIGHT>, getStoredInt<&V::height>});
    rows.push_back({kFgXOffset, "FG_XOFFSET", setInt32<&set_FG_XOFFSET>, getStoredInt<&V::xOffset>});
    rows.push_back({kFgYOffset, "FG_YOFFSET", setInt32<&set_FG_YOFFSET>, getStoredInt<&V::yOffset>});
    rows.push_back({kFgFormat, "FG_FORMAT", setInt32<&set_FG_FORMAT>, getStoredInt<&V::format>});
    rows.push_back({kFgCameraLinkCamType, "FG_CAMERA_LINK_CAMTYPE", setInt32<&set_FG_CAMERA_LINK_CAMTYPE>,
                    getStoredInt<&V::cameraLinkCamType>});
    rows.push_back({kFgImgSelectPeriod, "FG_IMG_SELECT_PERIOD", setInt32<&set_FG_IMG_SELECT_PERIOD>,
                    getStoredInt<&V::imgSelectPeriod>});
    rows.push_back({kFgImgSelect, "FG_IMG_SELECT", setInt32<&set_FG_IMG_SELECT>, getStoredInt<&V::imgSelect>});
    if (applet != DualLineApplet::kMosaic) {
        rows.push_back({kFgSensorWidth, "FG_SENSORWIDTH", setInt32<&set_FG_SENSORWIDTH>,
                        getStoredInt<&V::sensorWidth>});
        rows.push_back({kFgTapGeometry, "FG_TAPGEOMETRY", setInt32<&set_FG_TAPGEOMETRY>,
                        getStoredInt<&V::tapGeometry>});
        rows.push_back({kFgVantagePoint, "FG_VANTAGEPOINT", setInt32<&set_FG_VANTAGEPOINT>,
                        getStoredInt<&V::vantagePoint>});
    }
    if (applet == DualLineApplet::kLuma) {
        rows.push_back({kFgBitAlignment, "FG_BITALIGNMENT", setInt32<&set_FG_BITALIGNMENT>,
                        getStoredInt<&V::bitAlignment>});
        rows.push_back({kFgCustomBitShiftRight, "FG_CUSTOM_BIT_SHIFT_RIGHT", setInt32<&set_FG_CUSTOM_BIT_SHIFT_RIGHT>,
                        getStoredInt<&V::customBitShiftRight>});
    }
}

}  // namespace orvo::models::dual_line
