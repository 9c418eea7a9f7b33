// Camera type, Camera Link core reset, output format and bit alignment. A change of the custom
// shift or of the alignment reprograms the whole output format through the format setter.

#include "models/dual_area/DualAreaFormatValues.h"

#include <array>
#include <span>

#include "models/common/calc/OutputFormat.h"
#include "models/dual_area/DualAreaValues.h"
#include "models/dual_area/FgZtWrapperImpl.h"

namespace orvo::models::dual_area {
namespace {

constexpr std::array kFormatNames{
    "Device1_Process0_Camera_BaseMode",                          // 0
    "Device1_Process0_Camera_CameraLinkCoreReset",               // 1
    "Device1_Process0_OutputFormat_DynamicShift_Shift_Value",    // 2
    "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource",      // 3
};

std::span<const calc::EnumRow> cameraTypeRows(DualAreaApplet applet) {
    if (applet == DualAreaApplet::kTri) return calc::kRgbCameraTypeRows;
    return calc::kBaseCameraTypeRows;
}

std::span<const calc::EnumRow> formatRows(DualAreaApplet applet) {
    switch (applet) {
        case DualAreaApplet::kLuma: return calc::kGrayOutputFormatRows;
        case DualAreaApplet::kTri: return calc::kRgb24OutputFormatRows;
        case DualAreaApplet::kMosaic: break;
    }
    return calc::kColourOutputFormatRows;
}

// The widest sample the design aligns to the right.
std::uint32_t rightAlignedCap(DualAreaApplet applet) { return applet == DualAreaApplet::kLuma ? 16 : 12; }

void set_FG_CAMERA_LINK_CAMTYPE(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(cameraTypeRows(p.applet), value), throwOnError)) return;
    const bool done = commitShadow(p.values->cameraLinkCamType, value, throwOnError, [&] {
        // The RGB design takes its one format without a mode code.
        if (p.applet == DualAreaApplet::kTri) return;
        bool hasModeCode = false;
        std::uint32_t modeCode = 0;
        if (const int code = calc::cameraTypeModeCode(static_cast<std::uint32_t>(value), hasModeCode, modeCode)) {
            throw static_cast<std::int32_t>(code);
        }
        if (hasModeCode) p.context.write(portSlots<kFormatNames>(p)[0], &modeCode, kDesignUInt32);
    });
    // The bits per pixel bound the sensor size in the frame buffer.
    if (done) updateDependentLimits(p, kFgCameraLinkCamType);
}

void set_FG_CAMERA_LINK_CORE_RESET(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    if (!passes(static_cast<std::uint32_t>(value) > 1 ? calc::kErrOutOfRange : calc::kOk, throwOnError)) return;
    commitShadow(p.values->cameraLinkCoreReset, value, throwOnError, [&] {
        const std::uint32_t design = static_cast<std::uint32_t>(value);
        p.context.write(portSlots<kFormatNames>(p)[1], &design, kDesignUInt32);
    });
}

// The design's shift of a sample: from the alignment, the custom shift and the bits of the
// selected format inside the port's widest output.
void writeDynamicShift(DualAreaPort& p, std::uint32_t customShift, std::uint32_t alignment, std::uint32_t bits) {
    const calc::OutputFormatTable& table = p.object->outputFormatTable(p.port());
    std::int32_t shift = 0;
    if (const int code = calc::computeDynamicShift(alignment, customShift, bits, table.maxBits,
                                                   rightAlignedCap(p.applet), shift)) {
        throw static_cast<std::int32_t>(code);
    }
    const std::uint32_t design = static_cast<std::uint32_t>(shift);  // two's complement when negative
    p.context.write(portSlots<kFormatNames>(p)[2], &design, kDesignUInt32);
}

void set_FG_FORMAT(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(formatRows(p.applet), value), throwOnError)) return;
    // The RGB design delivers its one format: nothing to switch.
    if (p.applet == DualAreaApplet::kTri) {
        p.values->format = value;
        return;
    }
    const bool done = commitShadow(p.values->format, value, throwOnError, [&] {
        const calc::OutputFormatTable& table = p.object->outputFormatTable(p.port());
        calc::OutputFormatSelection selection{};
        // A format no input carries is refused before any switch is written: writing them would
        // discard every input while the port keeps its old format.
        if (const int code = calc::selectOutputFormatInput(table, static_cast<std::uint32_t>(value), selection)) {
            throw static_cast<std::int32_t>(code);
        }
        sdk::SdkBinding& binding = p.object->binding();
        for (std::uint32_t i = 0; i < selection.trashWriteCount && i < selection.trashWrites.size(); ++i) {
            const auto& w = selection.trashWrites[i];
            if (binding.setDesignParameter(static_cast<std::int32_t>(w.trashEnableId), &w.value, p.context.dma(),
                                           kDesignUInt32) != 0) {
                throw static_cast<std::int32_t>(calc::kErrUnsupported);
            }
        }
        const DualAreaPortValues& v = *p.values;
        const std::uint32_t alignment = static_cast<std::uint32_t>(v.bitAlignment);
        const std::uint32_t custom =
            alignment == calc::kCustomBitShift ? static_cast<std::uint32_t>(v.customBitShiftRight) : 0;
        writeDynamicShift(p, custom, alignment, selection.formatBits);
        p.context.write(portSlots<kFormatNames>(p)[3], &selection.selectedInput, kDesignUInt32);
    });
    if (done) updateDependentLimits(p, kFgFormat);
}

void set_FG_BITALIGNMENT(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(calc::kBitAlignmentRows, value), throwOnError)) return;
    commitShadow(p.values->bitAlignment, value, throwOnError,
                 [&] { set_FG_FORMAT(p, p.values->format, true); });
}

void set_FG_CUSTOM_BIT_SHIFT_RIGHT(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    const int code = calc::checkCustomBitShift(static_cast<std::uint32_t>(p.values->format),
                                               static_cast<std::uint32_t>(value));
    if (!passes(code, throwOnError)) return;
    commitShadow(p.values->customBitShiftRight, value, throwOnError,
                 [&] { set_FG_BITALIGNMENT(p, p.values->bitAlignment, true); });
}

}  // namespace

std::uint32_t bitsPerPixelOf(const DualAreaPort& p) {
    std::uint32_t bits = 0;
    if (const int code = calc::cameraTypeBitsPerPixel(static_cast<std::uint32_t>(p.values->cameraLinkCamType), bits)) {
        throw static_cast<std::int32_t>(code);
    }
    return bits;
}

void appendFormatRows(DualAreaApplet applet, DualAreaRowList& rows) {
    rows.push_back({kFgFormat, "FG_FORMAT", setInt32<&set_FG_FORMAT>, getStoredInt<&DualAreaPortValues::format>});
    rows.push_back({kFgCameraLinkCamType, "FG_CAMERA_LINK_CAMTYPE", setInt32<&set_FG_CAMERA_LINK_CAMTYPE>,
                    getStoredInt<&DualAreaPortValues::cameraLinkCamType>});
    rows.push_back({kFgCameraLinkCoreReset, "FG_CAMERA_LINK_CORE_RESET", setInt32<&set_FG_CAMERA_LINK_CORE_RESET>,
                    getStoredInt<&DualAreaPortValues::cameraLinkCoreReset>});
    if (applet == DualAreaApplet::kTri) return;   // one format, no alignment to choose
    rows.push_back({kFgBitAlignment, "FG_BITALIGNMENT", setInt32<&set_FG_BITALIGNMENT>,
                    getStoredInt<&DualAreaPortValues::bitAlignment>});
    rows.push_back({kFgCustomBitShiftRight, "FG_CUSTOM_BIT_SHIFT_RIGHT", setInt32<&set_FG_CUSTOM_BIT_SHIFT_RIGHT>,
                    getStoredInt<&DualAreaPortValues::customBitShiftRight>});
}

}  // namespace orvo::models::dual_area
