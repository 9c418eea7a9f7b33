#pragma once
// The six members of the single-camera area-scan group by name, in the order of the
// deliverables. Cap_SoloMidFrameMosaic (Medium camera, Bayer) is the group's reference applet:
// the tables of the others are its tables plus their edits (SingleAreaMembers.cpp).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/applet/AppletDefinition.h"

namespace orvo::models {
template <class G>
class Member;
}

namespace orvo::models::single_area {

struct SingleAreaGroup;

enum class SingleAreaApplet : std::uint8_t {
    kMidMosaic = 0,
    kMidTri = 1,
    kMidLuma = 2,
    kMaxTri = 3,
    kMaxMosaic = 4,
    kMaxLuma = 5,
};

inline constexpr std::array<SingleAreaApplet, 6> kSingleAreaApplets{
    SingleAreaApplet::kMidMosaic, SingleAreaApplet::kMidTri,    SingleAreaApplet::kMidLuma,
    SingleAreaApplet::kMaxTri,    SingleAreaApplet::kMaxMosaic, SingleAreaApplet::kMaxLuma};

constexpr std::size_t indexOf(SingleAreaApplet applet) { return static_cast<std::size_t>(applet); }

constexpr const char* appletName(SingleAreaApplet applet) {
    switch (applet) {
    case SingleAreaApplet::kMidMosaic: return "Cap_SoloMidFrameMosaic";
    case SingleAreaApplet::kMidTri: return "Cap_SoloMidFrameTri";
    case SingleAreaApplet::kMidLuma: return "Cap_SoloMidFrameLuma";
    case SingleAreaApplet::kMaxTri: return "Cap_SoloMaxFrameTri";
    case SingleAreaApplet::kMaxMosaic: return "Cap_SoloMaxFrameMosaic";
    case SingleAreaApplet::kMaxLuma: return "Cap_SoloMaxFrameLuma";
    }
    return "";
}

// The member's tables (built once per process on first use).
const Member<SingleAreaGroup>& memberOf(SingleAreaApplet applet);

// The applet's icon: a 32 x 32 RGBA PNG drawn by the common icon generator.
std::span<const unsigned char> appletIcon(SingleAreaApplet applet);

// The definition of one single-area applet library, for its generated entry source.
applet::AppletDefinition makeAppletDefinition(SingleAreaApplet applet, applet::EmbeddedImage image);

}  // namespace orvo::models::single_area
