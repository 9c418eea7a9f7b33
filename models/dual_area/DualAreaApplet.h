#pragma once
// The three members of the dual Camera Link Base area-scan group. Mosaic (Bayer) is the group's
// reference applet: the tables of Luma (gray) and Tri (RGB) are its tables plus their edits.

#include <array>
#include <cstddef>
#include <cstdint>

namespace orvo::models::dual_area {

enum class DualAreaApplet : std::uint8_t {
    kMosaic = 0,
    kLuma = 1,
    kTri = 2,
};

inline constexpr std::array<DualAreaApplet, 3> kDualAreaApplets{
    DualAreaApplet::kMosaic, DualAreaApplet::kLuma, DualAreaApplet::kTri};

constexpr std::size_t indexOf(DualAreaApplet applet) { return static_cast<std::size_t>(applet); }

constexpr const char* appletName(DualAreaApplet applet) {
    switch (applet) {
    case DualAreaApplet::kMosaic: return "Cap_PairLiteFrameMosaic";
    case DualAreaApplet::kLuma: return "Cap_PairLiteFrameLuma";
    case DualAreaApplet::kTri: return "Cap_PairLiteFrameTri";
    }
    return "";
}

}  // namespace orvo::models::dual_area
