#pragma once
// The three members of the dual Camera Link Base line-scan group. Luma (gray) is the group's
// reference applet: the tables of Tri (RGB) and Mosaic_RG_GB (Bayer) are its tables plus their
// edits.

#include <array>
#include <cstddef>
#include <cstdint>

namespace orvo::models::dual_line {

enum class DualLineApplet : std::uint8_t {
    kLuma = 0,
    kTri = 1,
    kMosaic = 2,
};

inline constexpr std::array<DualLineApplet, 3> kDualLineApplets{
    DualLineApplet::kLuma, DualLineApplet::kTri, DualLineApplet::kMosaic};

constexpr std::size_t indexOf(DualLineApplet applet) { return static_cast<std::size_t>(applet); }

constexpr const char* appletName(DualLineApplet applet) {
    switch (applet) {
    case DualLineApplet::kLuma: return "Cap_PairLiteStripLuma";
    case DualLineApplet::kTri: return "Cap_PairLiteStripTri";
    case DualLineApplet::kMosaic: return "Cap_PairLiteStripMosaic_RG_GB";
    }
    return "";
}

constexpr const char* gdxFileName(DualLineApplet applet) {
    switch (applet) {
    case DualLineApplet::kLuma: return "Cap_PairLiteStripLuma.gdx";
    case DualLineApplet::kTri: return "Cap_PairLiteStripTri.gdx";
    case DualLineApplet::kMosaic: return "Cap_PairLiteStripMosaic_RG_GB.gdx";
    }
    return "";
}

}  // namespace orvo::models::dual_line
