#pragma once
// The three members of the dual Camera Link Base line-scan group by name. Luma (gray) is the
// group's reference applet: the tables of Tri (RGB) and Mosaic_RG_GB (Bayer) are its tables plus
// their edits (DualLineMembers.cpp).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/applet/AppletDefinition.h"

namespace orvo::models {
template <class G>
class Member;
}

namespace orvo::models::dual_line {

struct DualLineGroup;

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

// The member's tables (built once per process on first use).
const Member<DualLineGroup>& memberOf(DualLineApplet applet);

// The applet's icon: a 32 x 32 RGBA PNG.
std::span<const unsigned char> appletIcon(DualLineApplet applet);

// The definition of one dual-line applet library, for its generated entry source.
applet::AppletDefinition makeAppletDefinition(DualLineApplet applet, applet::EmbeddedImage image);

}  // namespace orvo::models::dual_line
