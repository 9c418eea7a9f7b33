#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "models/common/calc/DramCapacity.h"
#include "models/common/calc/EnumRow.h"

namespace orvo::calc {

// Where a port's image lies on the sensor, as the port stores it.
struct RegionOfInterest {
    std::uint32_t sensorWidth;
    std::uint32_t sensorHeight;
    std::uint32_t vantagePoint;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t xOffset;
    std::uint32_t yOffset;
};

// The applet's geometry constants.
struct GeometryLimits {
    std::uint32_t minSensorWidth;     // 8
    std::uint32_t minSensorHeight;    // 4 on the Bayer designs, 1 otherwise
    std::uint32_t minWidth;           // 8
    std::uint32_t minHeight;          // 4 on the Bayer designs, 1 otherwise
    // Step of width and X offset (4, or 1 for none). The DRAM-bound sensor-width limit is rounded
    // down to it as well, unless dramWidthStep says otherwise.
    std::uint32_t xStep;
    std::uint32_t horizontalLimit;    // 16384: the widest line without a sensor bound
    std::uint32_t verticalLimit;      // 65535: the tallest frame without a sensor bound
    // The frame buffer's own step of the sensor-width bound, where it is not xStep (2 on the
    // Medium RGB design); 0: xStep.
    std::uint32_t dramWidthStep = 0;
};

// The seven parameters of the region, for the change checks.
enum class RegionField : std::uint8_t {
    SensorWidth,
    SensorHeight,
    VantagePoint,
    Width,
    Height,
    XOffset,
    YOffset,
};

// Vantage point: bit 0 set reads the line from the right edge, bit 1 set reads the frame from
// the bottom edge.
inline constexpr std::array<EnumRow, 4> kVantagePointRows{{
    {"Top-Left", 0, "FG_VANTAGEPOINT_TOP_LEFT"},
    {"Top-Right", 1, "FG_VANTAGEPOINT_TOP_RIGHT"},
    {"Bottom-Left", 2, "FG_VANTAGEPOINT_BOTTOM_LEFT"},
    {"Bottom-Right", 3, "FG_VANTAGEPOINT_BOTTOM_RIGHT"},
}};

constexpr bool readsFromRight(std::uint32_t vantagePoint) {
    return vantagePoint == 1 || vantagePoint == 3;
}
constexpr bool readsFromBottom(std::uint32_t vantagePoint) {
    return vantagePoint == 2 || vantagePoint == 3;
}

// The sensor bounds the window only on the side the read-out starts from; elsewhere the design's
// own limits do.
constexpr std::uint32_t horizontalBound(const GeometryLimits& limits, std::uint32_t vantagePoint,
                                        std::uint32_t sensorWidth) {
    return readsFromRight(vantagePoint) ? sensorWidth : limits.horizontalLimit;
}
constexpr std::uint32_t verticalBound(const GeometryLimits& limits, std::uint32_t vantagePoint,
                                      std::uint32_t sensorHeight) {
    return readsFromBottom(vantagePoint) ? sensorHeight : limits.verticalLimit;
}

// kOk when offset + size fits the bound, kErrOutOfRange otherwise. The sum is formed in 64 bits,
// so a huge offset cannot wrap around into the window.
[[nodiscard]] int checkHorizontalWindow(const GeometryLimits& limits, std::uint32_t vantagePoint,
                                        std::uint32_t sensorWidth, std::uint32_t offset,
                                        std::uint32_t size);
[[nodiscard]] int checkVerticalWindow(const GeometryLimits& limits, std::uint32_t vantagePoint,
                                      std::uint32_t sensorHeight, std::uint32_t offset,
                                      std::uint32_t size);

// The largest sensor width and height the frame buffer allows. Only a bottom-up read-out keeps a
// whole frame in the buffer, so the DRAM capacity (computeDramCapacity for the other sensor
// dimension) limits the size only with vantage point 2 or 3; the width limit is rounded down to
// the buffer's width step (dramWidthStep, else the X step). Callers compute the capacity whatever the vantage point, so that a DRAM that
// cannot be read fails the same way in every view.
[[nodiscard]] std::uint32_t sensorWidthLimit(const GeometryLimits& limits,
                                             std::uint32_t vantagePoint,
                                             std::uint32_t dramCapacity);
[[nodiscard]] std::uint32_t sensorHeightLimit(const GeometryLimits& limits,
                                              std::uint32_t vantagePoint,
                                              std::uint32_t dramCapacity);

// Maxima of the region parameters for the info tree: the bound less the other stored value,
// never below 0.
[[nodiscard]] std::uint32_t widthMaximum(const GeometryLimits& limits, const RegionOfInterest& roi);
[[nodiscard]] std::uint32_t heightMaximum(const GeometryLimits& limits,
                                          const RegionOfInterest& roi);
[[nodiscard]] std::uint32_t xOffsetMaximum(const GeometryLimits& limits,
                                           const RegionOfInterest& roi);
[[nodiscard]] std::uint32_t yOffsetMaximum(const GeometryLimits& limits,
                                           const RegionOfInterest& roi);

// A port's frame buffer as the sensor sizes of a bottom view need it: its geometry, the camera's
// bits per pixel and the buffer's words per address step (computeDramCapacity).
struct FrameBufferFit {
    DramGeometry dram;
    std::uint32_t bitsPerPixel;
    std::uint32_t wordsPerStep;
};

// The largest sensor width (height) a view takes beside the stored other sensor size, such that
// both sizes fit the buffer: what it holds per line of that many lines (of lines that long), and
// no more than leaves the other size inside its own limit. The two limits above are each taken
// alone; the buffer's padding of a line makes them differ, so a width at its limit could leave the
// height beyond its own. Only a bottom view is bounded by the buffer. A failure of the capacity
// computation is returned.
[[nodiscard]] int sensorWidthFit(const GeometryLimits& limits, const FrameBufferFit& buffer,
                                 std::uint32_t vantagePoint, std::uint32_t sensorHeight, std::uint32_t& limit);
[[nodiscard]] int sensorHeightFit(const GeometryLimits& limits, const FrameBufferFit& buffer,
                                  std::uint32_t vantagePoint, std::uint32_t sensorWidth, std::uint32_t& limit);

// The minimum test alone. The sensor-size setters run it before they read the DRAM geometry, so
// that a value below the minimum is refused with kErrOutOfRange even when the design cannot be
// read.
[[nodiscard]] int checkRegionMinimum(const GeometryLimits& limits, RegionField field,
                                     std::uint32_t value);

// Every test of a change of one region parameter to `value`, in the order the setter runs them:
//   sensor width   : minimum; > sensorWidthLimit(capacity); horizontal window
//   sensor height  : minimum; > sensorHeightLimit(capacity); vertical window
//   vantage point  : value table; horizontal, then vertical window
//   width          : minimum; > horizontal bound - X offset; not a multiple of xStep; window
//   height         : minimum; > vertical bound - Y offset; vertical window
//   X offset       : > horizontal bound - width; not a multiple of xStep; horizontal window
//   Y offset       : > vertical bound - height; vertical window
// So a width of 10 gives kErrNotMultiple while a width beyond the bound gives kErrOutOfRange even
// when it is not a multiple of the step. `dramCapacity` is only read for the sensor sizes: the
// capacity of computeDramCapacity for the stored other sensor dimension.
[[nodiscard]] int checkRegionChange(
    const GeometryLimits& limits, RegionField field, const RegionOfInterest& stored,
    std::uint32_t value,
    std::uint32_t dramCapacity = std::numeric_limits<std::uint32_t>::max());

// `stored` with `field` replaced by `value`.
[[nodiscard]] RegionOfInterest withRegionValue(const RegionOfInterest& stored, RegionField field,
                                               std::uint32_t value);

// ---- Line-scan ports ---------------------------------------------------------------------------
//
// A line-scan port has no sensor height and no frame to fit: height and Y offset only pick the
// lines of the endless stream that form an image, each within a range of its own, and nothing
// checks their sum. Across the line the rule is the area rule above, with the port's line limit
// as the bound of a line read from the left. The sensor height of a RegionOfInterest is not read.

// The limits of one port. The line forms read them from the member's rows for each check
// (forms/LineRegionForm.h), so a member states its limits once, in the rows its nodes show.
struct LineRegionLimits {
    std::uint32_t minSensorWidth;
    std::uint32_t minWidth;
    std::uint32_t xStep;           // of width and X offset
    std::uint32_t lineLimit;       // the widest line, and the largest sensor width
    std::uint32_t minHeight;
    std::uint32_t maxHeight;
    std::uint32_t maxYOffset;
    std::uint32_t yStep;           // of height and Y offset: 2 where the design works on line pairs
};

// A line is read from the left or from the right; there is no bottom.
inline constexpr std::array<EnumRow, 2> kLineVantagePointRows{{
    kVantagePointRows[0],
    kVantagePointRows[1],
}};

// The minimum test alone. The sensor-width setter runs it before it asks for the camera's bit
// depth, then checkLineRegionChange; a value below the minimum is thus refused with
// kErrOutOfRange even for a camera type without a bit depth.
[[nodiscard]] int checkLineRegionMinimum(const LineRegionLimits& limits, RegionField field,
                                         std::uint32_t value);

// Every test of a change of one region parameter to `value`, in the order the setter runs them:
//   sensor width   : minimum; > line limit; horizontal window
//   vantage point  : kLineVantagePointRows; horizontal window
//   width          : minimum; > bound - X offset; not a multiple of xStep; horizontal window
//   X offset       : > bound - width; not a multiple of xStep; horizontal window
//   height         : minHeight .. maxHeight; not a multiple of yStep
//   Y offset       : > maxYOffset; not a multiple of yStep
// The bound is the sensor width when the line is read from the right, else the line limit. The
// sensor height is no parameter of a line-scan port: kErrUnknownParameter.
[[nodiscard]] int checkLineRegionChange(const LineRegionLimits& limits, RegionField field,
                                        const RegionOfInterest& stored, std::uint32_t value);

// The maxima the info tree shows for the stored region: the largest value each setter accepts as
// things stand, so a client that offers the range offers nothing the setter refuses. Width and
// X offset are the bound less the other, rounded down to xStep (0 when nothing fits); sensor
// width, height and Y offset do not depend on the other values.
struct LineRegionMaxima {
    std::uint32_t sensorWidth;
    std::uint32_t width;
    std::uint32_t xOffset;
    std::uint32_t height;
    std::uint32_t yOffset;
};
[[nodiscard]] LineRegionMaxima lineRegionMaxima(const LineRegionLimits& limits,
                                                const RegionOfInterest& roi);

}  // namespace orvo::calc
