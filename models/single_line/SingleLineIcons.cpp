// The icons of the single-line applets, drawn by the common icon generator: a dark frame around
// the sensor's colour arrangement, Full members framed in blue, Medium ones in green.
//   RG/GB Bayer: a 2 x 2 mosaic of red, green / green, blue;
//   RB/GG Bayer: red and blue alternating on one line, green on the next;
//   RGB: red, green and blue columns;  gray: a ramp of eight gray columns.

#include <vector>

#include "models/common/engine/AppletIcon.h"
#include "models/single_line/SingleLineApplet.h"

namespace orvo::models::single_line {
namespace {

constexpr Rgba kRed{200, 30, 30};
constexpr Rgba kGreen{40, 170, 60};
constexpr Rgba kBlue{40, 70, 200};
constexpr Rgba kFullFrame{20, 40, 90};
constexpr Rgba kMediumFrame{20, 80, 40};

constexpr Rgba kRgGb[] = {kRed, kGreen, kGreen, kBlue};
constexpr Rgba kRbGg[] = {kRed, kBlue, kGreen, kGreen};
constexpr Rgba kRgb[] = {kRed, kGreen, kBlue};
constexpr Rgba kGrayRamp[] = {{16, 16, 16},    {48, 48, 48},    {80, 80, 80},    {112, 112, 112},
                              {144, 144, 144}, {176, 176, 176}, {208, 208, 208}, {240, 240, 240}};

IconPattern patternOf(SingleLineApplet applet) {
    switch (applet) {
    case SingleLineApplet::kMaxMosaicRgGb: return {kFullFrame, 2, kRgGb, 2, 4};
    case SingleLineApplet::kMaxMosaicRbGg: return {kFullFrame, 2, kRbGg, 2, 4};
    case SingleLineApplet::kMaxTri: return {kFullFrame, 2, kRgb, 3, 10};
    case SingleLineApplet::kMidTri: return {kMediumFrame, 2, kRgb, 3, 10};
    case SingleLineApplet::kMidLuma: return {kMediumFrame, 2, kGrayRamp, 8, 4};
    case SingleLineApplet::kMaxLuma: return {kFullFrame, 2, kGrayRamp, 8, 4};
    }
    return {};
}

}  // namespace

std::span<const unsigned char> appletIcon(SingleLineApplet applet) {
    static const std::vector<unsigned char> icons[] = {
        drawAppletIcon(patternOf(SingleLineApplet::kMaxMosaicRgGb)),
        drawAppletIcon(patternOf(SingleLineApplet::kMaxMosaicRbGg)),
        drawAppletIcon(patternOf(SingleLineApplet::kMaxTri)),
        drawAppletIcon(patternOf(SingleLineApplet::kMidTri)),
        drawAppletIcon(patternOf(SingleLineApplet::kMidLuma)),
        drawAppletIcon(patternOf(SingleLineApplet::kMaxLuma)),
    };
    return icons[indexOf(applet)];
}

}  // namespace orvo::models::single_line
