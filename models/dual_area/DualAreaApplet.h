#pragma once
// The three members of the dual Camera Link Base area-scan group by name. Mosaic (Bayer) is the
// group's reference applet: the tables of Luma (gray) and Tri (RGB) are its tables plus their
// edits (DualAreaMembers.cpp).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/applet/AppletDefinition.h"

namespace orvo::models {
template <class G>
class Member;
}

namespace orvo::models::dual_area {

struct DualAreaGroup;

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

// The member's tables (built once per process on first use).
const Member<DualAreaGroup>& memberOf(DualAreaApplet applet);

// The applet's icon: a 32 x 32 RGBA PNG.
std::span<const unsigned char> appletIcon(DualAreaApplet applet);

// The definition of one dual-area applet library, for its generated entry source.
applet::AppletDefinition makeAppletDefinition(DualAreaApplet applet, applet::EmbeddedImage image);

}  // namespace orvo::models::dual_area
