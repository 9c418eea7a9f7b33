/*
 * Tests the region-of-interest checks for area and line-scan ports. Each case hands a limits
 * table, a stored region and one new field value to checkRegionChange or checkLineRegionChange,
 * then compares the returned code. The cases fix the order of the checks: the range is checked
 * before the step. They also fix how the vantage point decides whether the sensor or the fixed
 * bound caps width, height and offsets, and that wrapped 32-bit sums are still refused. The maxima
 * functions are checked against the same numbers, and for line ports each offered maximum is fed
 * back through the change check.
 */
#include "models/common/calc/RegionOfInterest.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "models/common/calc/CalcErrors.h"

namespace orvo::calc {
namespace {

// kGray differs from kBayer only in the second and fourth values. This matches the cases where
// Bayer refuses a height or sensor height of 3 and gray accepts 1. The last two values match the
// bounds 16384 and 65535 that the cases reach with X and Y at 0.
constexpr GeometryLimits kBayer{8, 4, 8, 4, 4, 16384, 65535};
constexpr GeometryLimits kGray{8, 1, 8, 1, 4, 16384, 65535};
// kRgb differs from kGray only in the fifth value, 1 instead of 4. Under it a width of 10 and an X
// offset of 3 pass, where Bayer refuses width 10 and X offset 2 as off the step.
constexpr GeometryLimits kRgb{8, 1, 8, 1, 1, 16384, 65535};

// A 1024 by 1024 sensor on vantage point 0 with a full window at the origin, so the fixed bounds,
// not the sensor, limit width and height.
constexpr RegionOfInterest kDefaults{1024, 1024, 0, 1024, 1024, 0, 0};

// Arguments follow the aggregate order: sensor width, sensor height, vantage point, width, height,
// X, Y.
RegionOfInterest roi(std::uint32_t sw, std::uint32_t sh, std::uint32_t vp, std::uint32_t w,
                     std::uint32_t h, std::uint32_t x, std::uint32_t y) {
    return {sw, sh, vp, w, h, x, y};
}

// One row of the change table: a label printed on failure, the limits, the region as stored before
// the change, the field being changed, its new value and the expected return code.
struct ChangeCase {
    const char* what;
    const GeometryLimits* limits;
    RegionOfInterest stored;
    RegionField field;
    std::uint32_t value;
    int expected;
};

// Two rows pin the check order. Width 16390 is both above 16384 and off the step. X offset 16362
// with stored width 1024 both overruns 16384 (16362 + 1024 = 17386) and is off the step. Both give
// kErrOutOfRange, not kErrNotMultiple.
TEST(RegionOfInterest, ChangeChecksInTheirOrder) {
    // Worked sums. At X 4, width 16380 ends exactly at 16384, while 16384 overruns by 4. On the
    // right view with sensor 2000 and X 16, width 1984 ends at 2000 and 1988 at 2004. On the
    // bottom view with sensor height 1000 and Y 10, height 991 ends at 1001. On the top view the
    // sensor width may drop to 500, but on the right view it must still cover X plus width, 16 +
    // 1000 = 1016.
    const ChangeCase cases[] = {
        {"width 10 is in range but off the step", &kBayer, kDefaults, RegionField::Width, 10,
         kErrNotMultiple},
        {"width beyond the bound fails the range before the step", &kBayer, kDefaults,
         RegionField::Width, 16390, kErrOutOfRange},
        {"width 16388 at X 0", &kBayer, kDefaults, RegionField::Width, 16388, kErrOutOfRange},
        {"width 16384 at X 0", &kBayer, kDefaults, RegionField::Width, 16384, kOk},
        {"width 16380 at X 4", &kBayer, roi(1024, 1024, 0, 8, 8, 4, 0), RegionField::Width, 16380,
         kOk},
        {"width 16384 at X 4", &kBayer, roi(1024, 1024, 0, 8, 8, 4, 0), RegionField::Width, 16384,
         kErrOutOfRange},
        {"width below 8", &kBayer, kDefaults, RegionField::Width, 4, kErrOutOfRange},
        {"RGB has no width step", &kRgb, kDefaults, RegionField::Width, 10, kOk},
        {"right view: sensor bounds the width", &kBayer, roi(2000, 1024, 1, 8, 8, 16, 0),
         RegionField::Width, 1988, kErrOutOfRange},
        {"right view: width up to the sensor", &kBayer, roi(2000, 1024, 1, 8, 8, 16, 0),
         RegionField::Width, 1984, kOk},
        {"X offset off the step", &kBayer, kDefaults, RegionField::XOffset, 2, kErrNotMultiple},
        {"X offset past the bound fails the range first", &kBayer, kDefaults,
         RegionField::XOffset, 16362, kErrOutOfRange},
        {"RGB X offset without a step", &kRgb, roi(1024, 1024, 0, 8, 8, 0, 0),
         RegionField::XOffset, 3, kOk},
        {"height below the Bayer minimum", &kBayer, kDefaults, RegionField::Height, 3,
         kErrOutOfRange},
        {"gray height of 1", &kGray, kDefaults, RegionField::Height, 1, kOk},
        {"height to 65535 at Y 0", &kBayer, kDefaults, RegionField::Height, 65535, kOk},
        {"height past 65535 less Y", &kBayer, roi(1024, 1024, 0, 8, 8, 0, 1), RegionField::Height,
         65535, kErrOutOfRange},
        {"bottom view: sensor bounds the height", &kBayer, roi(1024, 1000, 2, 8, 8, 0, 10),
         RegionField::Height, 991, kErrOutOfRange},
        {"Y offset on a bottom view", &kBayer, roi(1024, 1000, 2, 8, 100, 0, 0),
         RegionField::YOffset, 900, kOk},
        {"Y offset past a bottom view", &kBayer, roi(1024, 1000, 2, 8, 100, 0, 0),
         RegionField::YOffset, 901, kErrOutOfRange},
        {"top view: sensor width may shrink below the window", &kBayer,
         roi(2000, 1024, 0, 1000, 8, 16, 0), RegionField::SensorWidth, 500, kOk},
        {"right view: sensor width may not shrink below the window", &kBayer,
         roi(2000, 1024, 1, 1000, 8, 16, 0), RegionField::SensorWidth, 1012, kErrOutOfRange},
        {"right view: sensor width exactly the window", &kBayer,
         roi(2000, 1024, 1, 1000, 8, 16, 0), RegionField::SensorWidth, 1016, kOk},
        {"sensor width below 8", &kBayer, kDefaults, RegionField::SensorWidth, 7, kErrOutOfRange},
        {"sensor height below 4", &kBayer, kDefaults, RegionField::SensorHeight, 3,
         kErrOutOfRange},
        {"bottom view: sensor height may not shrink below the window", &kBayer,
         roi(1024, 1024, 2, 8, 1000, 0, 24), RegionField::SensorHeight, 1023, kErrOutOfRange},
        {"vantage point outside the table", &kBayer, kDefaults, RegionField::VantagePoint, 4,
         kErrOutOfRange},
        {"vantage point under which the window no longer fits", &kBayer,
         roi(500, 1024, 0, 1000, 8, 16, 0), RegionField::VantagePoint, 1, kErrOutOfRange},
        {"vantage point checks the vertical half too", &kBayer,
         roi(2000, 500, 0, 1000, 1000, 0, 0), RegionField::VantagePoint, 2, kErrOutOfRange},
        {"vantage point under which the window fits", &kBayer, roi(2000, 1500, 0, 1000, 900, 16, 10),
         RegionField::VantagePoint, 3, kOk},
    };
    for (const ChangeCase& c : cases) {
        EXPECT_EQ(checkRegionChange(*c.limits, c.field, c.stored, c.value), c.expected) << c.what;
    }
}

// With sensor width 100 and X 200 on the right view, sensor minus X would underflow an unsigned
// subtraction. Even the minimum width 8 must therefore be refused, and the maximum reported as 0.
TEST(RegionOfInterest, StoredValuesBeyondTheBoundLeaveNoRoom) {
    // A stored X offset above the bound must not turn "bound - X" into a huge allowance.
    const RegionOfInterest stored = roi(100, 1024, 1, 8, 8, 200, 0);
    EXPECT_EQ(checkRegionChange(kBayer, RegionField::Width, stored, 8), kErrOutOfRange);
    EXPECT_EQ(widthMaximum(kBayer, stored), 0u);
    // A huge offset cannot wrap the window sum back into range.
    EXPECT_EQ(checkHorizontalWindow(kBayer, 0, 0, 0xFFFFFFFCu, 8), kErrOutOfRange);
    // In 32 bits, 0xFFFFFFFC + 8 wraps to 4 and 0xFFFFFFFF + 1 wraps to 0, which would pass a
    // plain sum comparison.
    EXPECT_EQ(checkVerticalWindow(kBayer, 0, 0, 0xFFFFFFFFu, 1), kErrOutOfRange);
}

TEST(RegionOfInterest, SensorSizeIsBoundByTheFrameBufferOnlyWhenReadFromTheBottom) {
    // Capacity 15434 pixels per line: the width limit rounds down to the X step.
    EXPECT_EQ(sensorWidthLimit(kBayer, 0, 15434), 16384u);
    EXPECT_EQ(sensorWidthLimit(kBayer, 1, 15434), 16384u);
    // On views 2 and 3 the limit is the capacity rounded down to the step, 15434 to 15432. It is
    // capped at 16384, so 20000 gives 16384, and a capacity of 3 rounds to 0. Sensor height splits
    // the same way: capacity 100 on view 2, 65535 on view 1, and 70000 capped to 65535 on view 3.
    EXPECT_EQ(sensorWidthLimit(kBayer, 2, 15434), 15432u);
    EXPECT_EQ(sensorWidthLimit(kBayer, 3, 15434), 15432u);
    EXPECT_EQ(sensorWidthLimit(kRgb, 2, 15434), 15434u);  // no step, no rounding
    EXPECT_EQ(sensorWidthLimit(kBayer, 2, 3), 0u);        // below one step
    EXPECT_EQ(sensorWidthLimit(kBayer, 2, 20000), 16384u);
    EXPECT_EQ(sensorHeightLimit(kBayer, 1, 100), 65535u);
    EXPECT_EQ(sensorHeightLimit(kBayer, 2, 100), 100u);
    EXPECT_EQ(sensorHeightLimit(kBayer, 3, 70000), 65535u);

    const RegionOfInterest bottom = roi(1024, 1024, 2, 8, 8, 0, 0);
    // The trailing argument is the capacity. With 15434 the limit is 15432, so 15433 is refused as
    // out of range rather than as off the step.
    EXPECT_EQ(checkRegionChange(kBayer, RegionField::SensorWidth, bottom, 15432, 15434), kOk);
    EXPECT_EQ(checkRegionChange(kBayer, RegionField::SensorWidth, bottom, 15433, 15434),
              kErrOutOfRange);
    EXPECT_EQ(checkRegionChange(kBayer, RegionField::SensorHeight, bottom, 101, 100),
              kErrOutOfRange);
    // The same capacity does not limit a top-down read-out.
    EXPECT_EQ(checkRegionChange(kBayer, RegionField::SensorWidth, kDefaults, 16384, 15434), kOk);
}

// Under the top-left view each maximum is the fixed bound less the other value on that axis: 16384
// - 16 = 16368, 16384 - 1000 = 15384, 65535 - 10 = 65525, 65535 - 900 = 64635. With vantage point
// 3 the sensor bounds instead: 2000 - 16 = 1984, 2000 - 1000 = 1000, 1500 - 10 = 1490, 1500 - 900
// = 600.
TEST(RegionOfInterest, MaximaFollowTheViewAndTheOtherValue) {
    const RegionOfInterest topLeft = roi(2000, 1500, 0, 1000, 900, 16, 10);
    EXPECT_EQ(widthMaximum(kBayer, topLeft), 16368u);
    EXPECT_EQ(xOffsetMaximum(kBayer, topLeft), 15384u);
    EXPECT_EQ(heightMaximum(kBayer, topLeft), 65525u);
    EXPECT_EQ(yOffsetMaximum(kBayer, topLeft), 64635u);
    RegionOfInterest bottomRight = topLeft;
    bottomRight.vantagePoint = 3;
    EXPECT_EQ(widthMaximum(kBayer, bottomRight), 1984u);
    EXPECT_EQ(xOffsetMaximum(kBayer, bottomRight), 1000u);
    EXPECT_EQ(heightMaximum(kBayer, bottomRight), 1490u);
    EXPECT_EQ(yOffsetMaximum(kBayer, bottomRight), 600u);
}

// checkRegionMinimum takes no stored region and applies only the lower limit of the field.
TEST(RegionOfInterest, MinimumAloneForTheSensorSizes) {
    EXPECT_EQ(checkRegionMinimum(kBayer, RegionField::SensorWidth, 7), kErrOutOfRange);
    EXPECT_EQ(checkRegionMinimum(kBayer, RegionField::SensorWidth, 8), kOk);
    EXPECT_EQ(checkRegionMinimum(kBayer, RegionField::SensorHeight, 3), kErrOutOfRange);
    EXPECT_EQ(checkRegionMinimum(kGray, RegionField::SensorHeight, 1), kOk);
    EXPECT_EQ(checkRegionMinimum(kGray, RegionField::SensorHeight, 0), kErrOutOfRange);
    EXPECT_EQ(checkRegionMinimum(kBayer, RegionField::XOffset, 0), kOk);
}

// ---- Line-scan ports ------------------------------------------------------------------------

// Line limit, minima and steps of the line-scan members: the two Bayer designs work on line pairs,
// the RGB designs step the width by 4, the gray ones read the widest lines.
constexpr LineRegionLimits kLineBayer{8, 8, 8, 16384, 4, 16777214, 16777214, 2};
// This table differs from kLineBayer only in its first two values, 32 instead of 8. The cases show
// these as the width and sensor width minima, since 24 and 31 are refused. The last value is the
// yStep read below.
constexpr LineRegionLimits kLineLinePairBayer{32, 32, 8, 16384, 4, 16777214, 16777214, 2};
// The third value is the xStep read below: 4 for RGB, 8 elsewhere. The fourth is the line limit.
// The sixth and seventh match the height and Y offset maxima.
constexpr LineRegionLimits kLineRgb{8, 8, 4, 32768, 1, 16777215, 16777215, 1};
constexpr LineRegionLimits kLineGray{8, 8, 8, 52416, 1, 16777215, 16777215, 1};

// A line port: no sensor height.
RegionOfInterest line(std::uint32_t sw, std::uint32_t vp, std::uint32_t w, std::uint32_t h,
                      std::uint32_t x, std::uint32_t y) {
    // Sensor height is 0 here; the line-port checks refuse any change to it with
    // kErrUnknownParameter.
    return {sw, 0, vp, w, h, x, y};
}

TEST(LineRegion, ChangeChecksInTheirOrder) {
    struct Case {
        const char* what;
        const LineRegionLimits* limits;
        RegionOfInterest stored;
        RegionField field;
        std::uint32_t value;
        int expected;
    };
    // A 2048-wide sensor on view 0 with a 1024 window at the origin. On this left view, widths up
    // to the 16384 line limit pass.
    const RegionOfInterest narrowSensor = line(2048, 0, 1024, 1024, 0, 0);
    // Worked bounds. X 15361 plus width 1024 is 16385, past the line limit, so it is refused
    // before its step check, while 15360 ends at 16384. Height and Y offset are not summed, so Y
    // 16777214 passes beside a stored height of 16777214. On the right view with X 16 and width
    // 1024 the sensor must stay at least 1040, so 1032 fails.
    const Case cases[] = {
        {"left view: the line limit bounds the width, not the sensor", &kLineBayer, narrowSensor,
         RegionField::Width, 16384, kOk},
        {"right view: the sensor bounds the width", &kLineBayer, line(2048, 1, 1024, 1024, 0, 0),
         RegionField::Width, 16384, kErrOutOfRange},
        {"width off the step of 8", &kLineBayer, narrowSensor, RegionField::Width, 1028, kErrNotMultiple},
        {"width on the step", &kLineBayer, narrowSensor, RegionField::Width, 1032, kOk},
        {"RGB width steps by 4", &kLineRgb, narrowSensor, RegionField::Width, 1028, kOk},
        {"RGB line limit", &kLineRgb, narrowSensor, RegionField::Width, 32768, kOk},
        {"past the RGB line limit", &kLineRgb, narrowSensor, RegionField::Width, 32772, kErrOutOfRange},
        {"width below the line-pair design's minimum", &kLineLinePairBayer, narrowSensor,
         RegionField::Width, 24, kErrOutOfRange},
        {"X offset past the bound fails the range before the step", &kLineBayer, narrowSensor,
         RegionField::XOffset, 15361, kErrOutOfRange},
        {"X offset off the step", &kLineBayer, narrowSensor, RegionField::XOffset, 4, kErrNotMultiple},
        {"X offset up to the bound less the width", &kLineBayer, narrowSensor, RegionField::XOffset,
         15360, kOk},
        {"height 3 below the line-pair minimum", &kLineBayer, narrowSensor, RegionField::Height, 3,
         kErrOutOfRange},
        {"odd height on line pairs", &kLineBayer, narrowSensor, RegionField::Height, 5, kErrNotMultiple},
        {"largest line-pair height", &kLineBayer, narrowSensor, RegionField::Height, 16777214, kOk},
        {"past the largest line-pair height", &kLineBayer, narrowSensor, RegionField::Height, 16777215,
         kErrOutOfRange},
        {"gray height of one line", &kLineGray, narrowSensor, RegionField::Height, 1, kOk},
        {"gray height 0", &kLineGray, narrowSensor, RegionField::Height, 0, kErrOutOfRange},
        {"largest gray height", &kLineGray, narrowSensor, RegionField::Height, 16777215, kOk},
        {"past the largest gray height", &kLineGray, narrowSensor, RegionField::Height, 16777216,
         kErrOutOfRange},
        {"odd Y offset on line pairs", &kLineBayer, narrowSensor, RegionField::YOffset, 9, kErrNotMultiple},
        {"Y offset 0", &kLineBayer, narrowSensor, RegionField::YOffset, 0, kOk},
        {"Y offset and height are not summed", &kLineBayer, line(2048, 0, 1024, 16777214, 0, 0),
         RegionField::YOffset, 16777214, kOk},
        {"past the largest Y offset", &kLineBayer, narrowSensor, RegionField::YOffset, 16777216,
         kErrOutOfRange},
        {"sensor width below the minimum", &kLineBayer, narrowSensor, RegionField::SensorWidth, 7,
         kErrOutOfRange},
        {"sensor width below the line-pair design's minimum", &kLineLinePairBayer, narrowSensor,
         RegionField::SensorWidth, 31, kErrOutOfRange},
        {"sensor width at the line limit", &kLineBayer, narrowSensor, RegionField::SensorWidth, 16384, kOk},
        {"sensor width past the line limit", &kLineBayer, narrowSensor, RegionField::SensorWidth, 16385,
         kErrOutOfRange},
        {"gray sensor width at its line limit", &kLineGray, narrowSensor, RegionField::SensorWidth, 52416,
         kOk},
        {"left view: the sensor may shrink below the window", &kLineBayer, narrowSensor,
         RegionField::SensorWidth, 512, kOk},
        {"right view: the sensor may not shrink below the window", &kLineBayer,
         line(2048, 1, 1024, 1024, 16, 0), RegionField::SensorWidth, 1032, kErrOutOfRange},
        {"a line has no bottom view", &kLineBayer, narrowSensor, RegionField::VantagePoint, 2,
         kErrOutOfRange},
        {"right view where the window no longer fits", &kLineBayer, line(1000, 0, 1024, 8, 0, 0),
         RegionField::VantagePoint, 1, kErrOutOfRange},
        {"right view where the window fits", &kLineBayer, narrowSensor, RegionField::VantagePoint, 1, kOk},
        {"no sensor height on a line port", &kLineBayer, narrowSensor, RegionField::SensorHeight, 100,
         kErrUnknownParameter},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkLineRegionChange(*c.limits, c.field, c.stored, c.value), c.expected) << c.what;
    }
    // A huge stored offset cannot wrap the window sum back into range.
    EXPECT_EQ(checkLineRegionChange(kLineBayer, RegionField::Width, line(2048, 0, 8, 8, 0xFFFFFFF8u, 0), 8),
              kErrOutOfRange);
}

// The minimum-only check also covers width and height: 31 is below the line-pair minimum 32, and 3
// is below 4.
TEST(LineRegion, MinimumAloneForTheSensorWidth) {
    EXPECT_EQ(checkLineRegionMinimum(kLineBayer, RegionField::SensorWidth, 7), kErrOutOfRange);
    // Above the line limit is still no minimum failure: that test comes after the camera type.
    EXPECT_EQ(checkLineRegionMinimum(kLineBayer, RegionField::SensorWidth, 99999), kOk);
    EXPECT_EQ(checkLineRegionMinimum(kLineLinePairBayer, RegionField::Width, 31), kErrOutOfRange);
    EXPECT_EQ(checkLineRegionMinimum(kLineBayer, RegionField::Height, 3), kErrOutOfRange);
    EXPECT_EQ(checkLineRegionMinimum(kLineBayer, RegionField::SensorHeight, 4), kErrUnknownParameter);
}

TEST(LineRegion, MaximaAreWhatTheSettersAccept) {
    // On the left view the maxima are the table's limits, except X offset, which is 16384 - 1024 =
    // 15360. On the right view a 1001-wide sensor gives width 1000 (rounded down to the step 8)
    // and X offset 992 = 1000 - 8.
    const LineRegionMaxima left = lineRegionMaxima(kLineBayer, line(1024, 0, 1024, 1024, 0, 0));
    EXPECT_EQ(left.sensorWidth, 16384u);
    EXPECT_EQ(left.width, 16384u);
    EXPECT_EQ(left.xOffset, 15360u);
    EXPECT_EQ(left.height, 16777214u);
    EXPECT_EQ(left.yOffset, 16777214u);
    // Read from the right of a sensor whose width is off the step: rounded down to it.
    const LineRegionMaxima right = lineRegionMaxima(kLineBayer, line(1001, 1, 8, 1024, 0, 0));
    EXPECT_EQ(right.width, 1000u);
    EXPECT_EQ(right.xOffset, 992u);
    // The members' own limits, not those of the Bayer designs.
    const LineRegionMaxima gray = lineRegionMaxima(kLineGray, line(1024, 0, 1024, 1024, 0, 0));
    EXPECT_EQ(gray.sensorWidth, 52416u);
    EXPECT_EQ(gray.width, 52416u);
    EXPECT_EQ(gray.height, 16777215u);
    EXPECT_EQ(gray.yOffset, 16777215u);
    // Nothing fits: 0, never a wrapped allowance.
    EXPECT_EQ(lineRegionMaxima(kLineBayer, line(100, 1, 8, 8, 200, 0)).width, 0u);

    // Every maximum offered is accepted, and one step more is refused.
    const struct {
        const LineRegionLimits* limits;
        RegionOfInterest roi;
    } states[] = {
        {&kLineBayer, line(1024, 0, 1024, 1024, 0, 0)},
        {&kLineBayer, line(1001, 1, 8, 1024, 0, 0)},
        {&kLineBayer, line(4096, 1, 1000, 8, 24, 6)},
        {&kLineRgb, line(5003, 1, 12, 1, 4, 0)},
        {&kLineGray, line(1024, 0, 8, 1, 8, 0)},
    };
    // Each maximum must pass, and the next value on the field's step must fail; sensor width is
    // tested one past its maximum. The RGB state puts a window at X 4 on a 5003-wide sensor, which
    // is off its step of 4.
    for (const auto& s : states) {
        const LineRegionMaxima m = lineRegionMaxima(*s.limits, s.roi);
        const std::uint32_t xStep = s.limits->xStep;
        const std::uint32_t yStep = s.limits->yStep;
        EXPECT_EQ(checkLineRegionChange(*s.limits, RegionField::Width, s.roi, m.width), kOk) << m.width;
        EXPECT_NE(checkLineRegionChange(*s.limits, RegionField::Width, s.roi, m.width + xStep), kOk);
        EXPECT_EQ(checkLineRegionChange(*s.limits, RegionField::XOffset, s.roi, m.xOffset), kOk) << m.xOffset;
        EXPECT_NE(checkLineRegionChange(*s.limits, RegionField::XOffset, s.roi, m.xOffset + xStep), kOk);
        EXPECT_EQ(checkLineRegionChange(*s.limits, RegionField::Height, s.roi, m.height), kOk);
        EXPECT_NE(checkLineRegionChange(*s.limits, RegionField::Height, s.roi, m.height + yStep), kOk);
        EXPECT_EQ(checkLineRegionChange(*s.limits, RegionField::YOffset, s.roi, m.yOffset), kOk);
        EXPECT_NE(checkLineRegionChange(*s.limits, RegionField::YOffset, s.roi, m.yOffset + yStep), kOk);
        EXPECT_NE(checkLineRegionChange(*s.limits, RegionField::SensorWidth, s.roi, m.sensorWidth + 1), kOk);
    }
}

}  // namespace
}  // namespace orvo::calc
