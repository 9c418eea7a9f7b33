// The icons of the single-area applets, drawn by the common icon generator: the sensor's colour
// arrangement inside a frame, dark red for the Medium members and dark violet for the Full ones.
//   Bayer: a 2 x 2 mosaic of red, green / green, blue;  RGB: red, green and blue stripes;
//   gray: a ramp of eight gray stripes.

#include <vector>

#include "models/common/engine/AppletIcon.h"
#include "models/single_area/SingleAreaApplet.h"

namespace orvo::models::single_area {
namespace {

constexpr Rgba kRed{210, 40, 40};
constexpr Rgba kGreen{50, 180, 70};
constexpr Rgba kBlue{40, 80, 210};
constexpr Rgba kMediumFrame{90, 20, 30};
constexpr Rgba kFullFrame{60, 20, 90};

constexpr Rgba kBayer[] = {kRed, kGreen, kGreen, kBlue};
constexpr Rgba kRgb[] = {kRed, kGreen, kBlue};
constexpr Rgba kGrayRamp[] = {{20, 20, 20},    {52, 52, 52},    {84, 84, 84},    {116, 116, 116},
                              {148, 148, 148}, {180, 180, 180}, {212, 212, 212}, {244, 244, 244}};

IconPattern patternOf(SingleAreaApplet applet) {
    switch (applet) {
    case SingleAreaApplet::kMidMosaic: return {kMediumFrame, 3, kBayer, 2, 2};
    case SingleAreaApplet::kMidTri: return {kMediumFrame, 3, kRgb, 3, 2};
    case SingleAreaApplet::kMidLuma: return {kMediumFrame, 3, kGrayRamp, 8, 2};
    case SingleAreaApplet::kMaxTri: return {kFullFrame, 3, kRgb, 3, 2};
    case SingleAreaApplet::kMaxMosaic: return {kFullFrame, 3, kBayer, 2, 2};
    case SingleAreaApplet::kMaxLuma: return {kFullFrame, 3, kGrayRamp, 8, 2};
    }
    return {};
}

}  // namespace

std::span<const unsigned char> appletIcon(SingleAreaApplet applet) {
    static const std::vector<unsigned char> icons[] = {
        drawAppletIcon(patternOf(SingleAreaApplet::kMidMosaic)), drawAppletIcon(patternOf(SingleAreaApplet::kMidTri)),
        drawAppletIcon(patternOf(SingleAreaApplet::kMidLuma)),   drawAppletIcon(patternOf(SingleAreaApplet::kMaxTri)),
        drawAppletIcon(patternOf(SingleAreaApplet::kMaxMosaic)), drawAppletIcon(patternOf(SingleAreaApplet::kMaxLuma)),
    };
    return icons[indexOf(applet)];
}

}  // namespace orvo::models::single_area
