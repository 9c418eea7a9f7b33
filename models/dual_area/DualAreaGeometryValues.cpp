// Image geometry and region of interest: sensor size, vantage point, width, height and offsets.
// Every accepted change reprograms the port's tap-geometry sorter and (Bayer member) its Bayer
// phase from the stored values as a whole.

#include "models/dual_area/DualAreaGeometryValues.h"

#include <array>

#include "models/common/calc/DramCapacity.h"
#include "models/common/calc/OutputFormat.h"
#include "models/common/calc/RegionOfInterest.h"
#include "models/dual_area/DualAreaLimits.h"
#include "models/dual_area/DualAreaValues.h"
#include "models/dual_area/FgZtWrapperImpl.h"

namespace orvo::models::dual_area {
namespace {

using calc::RegionField;

const calc::GeometryLimits& limitsOf(DualAreaApplet applet) {
    // The Bayer design needs two lines at least for its colour phase; the RGB design has no step
    // on the horizontal position.
    static constexpr calc::GeometryLimits kMosaic{8, 4, 8, 4, 4, 16384, 65535};
    static constexpr calc::GeometryLimits kLuma{8, 1, 8, 1, 4, 16384, 65535};
    static constexpr calc::GeometryLimits kTri{8, 1, 8, 1, 1, 16384, 65535};
    switch (applet) {
        case DualAreaApplet::kLuma: return kLuma;
        case DualAreaApplet::kTri: return kTri;
        case DualAreaApplet::kMosaic: break;
    }
    return kMosaic;
}

// Words the frame buffer holds per address step.
std::uint32_t dramCapacityFactor(DualAreaApplet applet) { return applet == DualAreaApplet::kTri ? 1 : 2; }

constexpr std::array kDramNames{
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth",
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth",
};
// The RGB design names its single-word buffer one level higher.
constexpr std::array kTriDramNames{
    "Device1_Process0_Buffer_0_DRAM_A_0_RamAddressWidth",
    "Device1_Process0_Buffer_0_DRAM_A_0_RamDataWidth",
};
constexpr std::array kWindowNames{
    "Device1_Process0_Buffer_0_DRAM_A_0_XLength",  // width
    "Device1_Process0_Buffer_0_DRAM_A_0_YLength",  // height
    "Device1_Process0_Buffer_0_DRAM_A_0_XOffset",  // X offset
    "Device1_Process0_Buffer_0_DRAM_A_0_YOffset",  // Y offset
};

calc::RegionOfInterest storedRegion(const DualAreaPortValues& v) {
    return {static_cast<std::uint32_t>(v.sensorWidth), static_cast<std::uint32_t>(v.sensorHeight),
            static_cast<std::uint32_t>(v.vantagePoint), static_cast<std::uint32_t>(v.width),
            static_cast<std::uint32_t>(v.height),      static_cast<std::uint32_t>(v.xOffset),
            static_cast<std::uint32_t>(v.yOffset)};
}

std::int32_t& fieldOf(DualAreaPortValues& v, RegionField field) {
    switch (field) {
        case RegionField::SensorWidth: return v.sensorWidth;
        case RegionField::SensorHeight: return v.sensorHeight;
        case RegionField::VantagePoint: return v.vantagePoint;
        case RegionField::Width: return v.width;
        case RegionField::Height: return v.height;
        case RegionField::XOffset: return v.xOffset;
        case RegionField::YOffset: break;
    }
    return v.yOffset;
}

// How many pixels per line (other = line count) or lines (other = line length) of the port's
// camera fit into its frame buffer. Reads the two DRAM widths (the second not after a failed
// first) and returns 0 or the code of the first failure.
int computeDramCapacity(const DualAreaPort& p, std::uint32_t other, std::uint32_t& capacity) {
    std::uint32_t bitsPerPixel = 0;
    if (const int code = calc::cameraTypeBitsPerPixel(static_cast<std::uint32_t>(p.values->cameraLinkCamType),
                                                      bitsPerPixel)) {
        return code;
    }
    const auto& slots = p.applet == DualAreaApplet::kTri ? portSlots<kTriDramNames>(p) : portSlots<kDramNames>(p);
    calc::DramGeometry dram{0, 0};
    try {
        p.context.read(slots[0], &dram.addressWidth, kDesignUInt32);
        p.context.read(slots[1], &dram.dataWidth, kDesignUInt32);
    } catch (std::int32_t code) {
        return code;
    }
    return calc::computeDramCapacity(dram, other, bitsPerPixel, dramCapacityFactor(p.applet), capacity);
}

// The validate phase of a change of `field` to `value`: every test that runs before the store.
int checkChange(const DualAreaPort& p, RegionField field, std::uint32_t value) {
    const calc::GeometryLimits& limits = limitsOf(p.applet);
    const calc::RegionOfInterest stored = storedRegion(*p.values);
    std::uint32_t capacity = 0xFFFFFFFFu;
    if (field == RegionField::SensorWidth || field == RegionField::SensorHeight) {
        // The minimum first, so that a value below it is refused even when the buffer cannot be
        // read; the capacity is computed whatever the vantage point.
        if (const int code = calc::checkRegionMinimum(limits, field, value)) return code;
        const std::uint32_t other = field == RegionField::SensorWidth ? stored.sensorHeight : stored.sensorWidth;
        if (const int code = computeDramCapacity(p, other, capacity)) return code;
    }
    return calc::checkRegionChange(limits, field, stored, value, capacity);
}

// The setter of one region parameter: validate, store, reprogram sorter and Bayer phase, write
// the port's own DRAM window parameter (windowIndex into kWindowNames; -1: none), then the
// dependent limits.
void setRegionValue(DualAreaPort& p, RegionField field, std::int32_t fgId, int windowIndex,
                    std::int32_t value, bool throwOnError) {
    if (!passes(checkChange(p, field, static_cast<std::uint32_t>(value)), throwOnError)) return;
    const bool done = commitShadow(fieldOf(*p.values, field), value, throwOnError, [&] {
        configureTapGeometrySorter(p);
        if (p.applet == DualAreaApplet::kMosaic) {
            computeBayerPhase(p, p.object->bayerStartPattern(p.port()),
                              static_cast<std::uint32_t>(p.values->vantagePoint));
        }
        if (windowIndex >= 0) {
            const std::uint32_t design = static_cast<std::uint32_t>(value);
            p.context.write(portSlots<kWindowNames>(p)[static_cast<std::size_t>(windowIndex)], &design,
                            kDesignUInt32);
        }
    });
    if (done) updateDependentLimits(p, fgId);
}

void set_FG_SENSORWIDTH(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    setRegionValue(p, RegionField::SensorWidth, kFgSensorWidth, -1, value, throwOnError);
}
void set_FG_SENSORHEIGHT(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    setRegionValue(p, RegionField::SensorHeight, kFgSensorHeight, -1, value, throwOnError);
}
void set_FG_VANTAGEPOINT(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    setRegionValue(p, RegionField::VantagePoint, kFgVantagePoint, -1, value, throwOnError);
}
void set_FG_WIDTH(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    setRegionValue(p, RegionField::Width, kFgWidth, 0, value, throwOnError);
}
void set_FG_HEIGHT(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    setRegionValue(p, RegionField::Height, kFgHeight, 1, value, throwOnError);
}
void set_FG_XOFFSET(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    setRegionValue(p, RegionField::XOffset, kFgXOffset, 2, value, throwOnError);
}
void set_FG_YOFFSET(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    setRegionValue(p, RegionField::YOffset, kFgYOffset, 3, value, throwOnError);
}

}  // namespace

void appendGeometryRows(DualAreaApplet /*applet*/, DualAreaRowList& rows) {
    rows.push_back({kFgWidth, "FG_WIDTH", setInt32<&set_FG_WIDTH>, getStoredInt<&DualAreaPortValues::width>});
    rows.push_back({kFgHeight, "FG_HEIGHT", setInt32<&set_FG_HEIGHT>, getStoredInt<&DualAreaPortValues::height>});
    rows.push_back({kFgXOffset, "FG_XOFFSET", setInt32<&set_FG_XOFFSET>, getStoredInt<&DualAreaPortValues::xOffset>});
    rows.push_back({kFgYOffset, "FG_YOFFSET", setInt32<&set_FG_YOFFSET>, getStoredInt<&DualAreaPortValues::yOffset>});
    rows.push_back({kFgSensorWidth, "FG_SENSORWIDTH", setInt32<&set_FG_SENSORWIDTH>,
                    getStoredInt<&DualAreaPortValues::sensorWidth>});
    rows.push_back({kFgSensorHeight, "FG_SENSORHEIGHT", setInt32<&set_FG_SENSORHEIGHT>,
                    getStoredInt<&DualAreaPortValues::sensorHeight>});
    rows.push_back({kFgVantagePoint, "FG_VANTAGEPOINT", setInt32<&set_FG_VANTAGEPOINT>,
                    getStoredInt<&DualAreaPortValues::vantagePoint>});
}

// The dependent limits of the info tree (DualAreaLimits.cpp) use the same constants and buffer
// capacity as the setters above.
const calc::GeometryLimits& dualAreaGeometryLimits(DualAreaApplet applet) { return limitsOf(applet); }
int computeDualAreaDramCapacity(const DualAreaPort& p, std::uint32_t other, std::uint32_t& capacity) {
    return computeDramCapacity(p, other, capacity);
}

}  // namespace orvo::models::dual_area
