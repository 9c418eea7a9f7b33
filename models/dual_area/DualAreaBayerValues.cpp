// Bayer phase and white balance: the colour converter of each port learns the colour of the
// first pixels it receives (FG_BAYERINIT and the region's position) and the gain of each colour
// (FG_SCALINGFACTOR_RED, _GREEN, _BLUE).

#include <array>

#include "models/common/calc/BayerPhase.h"
#include "models/dual_area/DualAreaValues.h"
#include "models/dual_area/FgZtWrapperImpl.h"

namespace orvo::models::dual_area {
namespace {

constexpr std::int32_t kFgScalingFactorRed = 13000;
constexpr std::int32_t kFgScalingFactorBlue = 13010;
constexpr std::int32_t kFgBayerInit = 13020;
constexpr std::int32_t kFgScalingFactorGreen = 13030;

// The phase goes to both stages of the converter, white balance first.
constexpr std::array kBayerPhaseNames{
    "Device1_Process0_Bayer_White_BayerInit",
    "Device1_Process0_Bayer_Bayer_BayerInit",
};

// The white-balance coefficients: the Bayer member has them in its converter, the RGB member in
// a white-balance stage of its own. Index = colour below.
enum Colour : std::size_t { kRed = 0, kBlue = 1, kGreen = 2 };
constexpr std::array kBayerCoefficientNames{
    "Device1_Process0_Bayer_White_RedCoefficient",
    "Device1_Process0_Bayer_White_BlueCoefficient",
    "Device1_Process0_Bayer_White_GreenCoefficient",
};
constexpr std::array kRgbCoefficientNames{
    "Device1_Process0_WhiteBalance_White_RedCoefficient",
    "Device1_Process0_WhiteBalance_White_BlueCoefficient",
    "Device1_Process0_WhiteBalance_White_GreenCoefficient",
};

std::int32_t coefficientSlot(const DualAreaPort& p, Colour colour) {
    return p.applet == DualAreaApplet::kTri ? portSlots<kRgbCoefficientNames>(p)[colour]
                                            : portSlots<kBayerCoefficientNames>(p)[colour];
}

void set_FG_BAYERINIT(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(calc::kBayerPatternRows, value), throwOnError)) return;
    commitShadow(p.values->bayerInit, value, throwOnError, [&] {
        computeBayerPhase(p, static_cast<std::uint32_t>(value),
                          static_cast<std::uint32_t>(p.values->vantagePoint));
    });
}

// One setter for the three factors; NaN and the infinities are out of range like any value
// outside 0 .. 4095/1024, and the double goes to the design as it is.
template <double DualAreaPortValues::*Factor, Colour C>
void setScalingFactor(DualAreaPort& p, double value, bool throwOnError) {
    if (!passes(checkDoubleRange(value, 0.0, calc::kScalingFactorMaximum), throwOnError)) return;
    commitShadow(p.values->*Factor, value, throwOnError,
                 [&] { p.context.write(coefficientSlot(p, C), &value, kDesignDouble); });
}

}  // namespace

// Only the Bayer member has a converter that needs the phase; elsewhere this does nothing. The
// pattern becomes the port's start pattern once both writes went through, so a refused pattern
// (-6000) or a failed write leaves the pattern the geometry setters pass back as it was.
void computeBayerPhase(DualAreaPort& p, std::uint32_t pattern, std::uint32_t vantagePoint) {
    if (p.applet != DualAreaApplet::kMosaic) return;
    const DualAreaPortValues& v = *p.values;
    const calc::RegionOfInterest roi{
        static_cast<std::uint32_t>(v.sensorWidth), static_cast<std::uint32_t>(v.sensorHeight),
        vantagePoint,
        static_cast<std::uint32_t>(v.width), static_cast<std::uint32_t>(v.height),
        static_cast<std::uint32_t>(v.xOffset), static_cast<std::uint32_t>(v.yOffset)};
    std::uint32_t phase = 0;
    if (const int code = calc::computeBayerPhase(pattern, roi, phase)) throw static_cast<std::int32_t>(code);
    const std::int32_t design = static_cast<std::int32_t>(phase);
    const auto& slots = portSlots<kBayerPhaseNames>(p);
    p.context.write(slots[0], &design, kDesignInt32);
    p.context.write(slots[1], &design, kDesignInt32);
    p.object->bayerStartPattern(p.port()) = pattern;
}

void appendBayerRows(DualAreaApplet applet, DualAreaRowList& rows) {
    if (applet == DualAreaApplet::kLuma) return;  // no colour converter
    rows.push_back({kFgScalingFactorRed, "FG_SCALINGFACTOR_RED",
                    setDouble<&setScalingFactor<&DualAreaPortValues::scalingFactorRed, kRed>>,
                    getStoredDouble<&DualAreaPortValues::scalingFactorRed>});
    rows.push_back({kFgScalingFactorBlue, "FG_SCALINGFACTOR_BLUE",
                    setDouble<&setScalingFactor<&DualAreaPortValues::scalingFactorBlue, kBlue>>,
                    getStoredDouble<&DualAreaPortValues::scalingFactorBlue>});
    rows.push_back({kFgScalingFactorGreen, "FG_SCALINGFACTOR_GREEN",
                    setDouble<&setScalingFactor<&DualAreaPortValues::scalingFactorGreen, kGreen>>,
                    getStoredDouble<&DualAreaPortValues::scalingFactorGreen>});
    if (applet == DualAreaApplet::kMosaic) {
        rows.push_back({kFgBayerInit, "FG_BAYERINIT", setInt32<&set_FG_BAYERINIT>,
                        getStoredInt<&DualAreaPortValues::bayerInit>});
    }
}

}  // namespace orvo::models::dual_area
