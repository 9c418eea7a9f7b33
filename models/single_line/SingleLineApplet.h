#pragma once
// The six members of the single-camera line-scan group by name, in the order the group lists
// them. Cap_SoloMaxStripMosaic_RG_GB is the reference: the other members' tables are its tables
// plus their edits (SingleLineMembers.cpp).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/applet/AppletDefinition.h"

namespace orvo::models {
template <class G>
class Member;
}

namespace orvo::models::single_line {

struct SingleLineGroup;

enum class SingleLineApplet : std::uint8_t {
    kMaxMosaicRgGb = 0,
    kMaxMosaicRbGg = 1,
    kMaxTri = 2,
    kMidTri = 3,
    kMidLuma = 4,
    kMaxLuma = 5,
};

inline constexpr std::array<SingleLineApplet, 6> kSingleLineApplets{
    SingleLineApplet::kMaxMosaicRgGb, SingleLineApplet::kMaxMosaicRbGg, SingleLineApplet::kMaxTri,
    SingleLineApplet::kMidTri,        SingleLineApplet::kMidLuma,       SingleLineApplet::kMaxLuma};

constexpr std::size_t indexOf(SingleLineApplet applet) { return static_cast<std::size_t>(applet); }

constexpr const char* appletName(SingleLineApplet applet) {
    switch (applet) {
    case SingleLineApplet::kMaxMosaicRgGb: return "Cap_SoloMaxStripMosaic_RG_GB";
    case SingleLineApplet::kMaxMosaicRbGg: return "Cap_SoloMaxStripMosaic_RB_GG";
    case SingleLineApplet::kMaxTri: return "Cap_SoloMaxStripTri";
    case SingleLineApplet::kMidTri: return "Cap_SoloMidStripTri";
    case SingleLineApplet::kMidLuma: return "Cap_SoloMidStripLuma";
    case SingleLineApplet::kMaxLuma: return "Cap_SoloMaxStripLuma";
    }
    return "";
}

// The member's tables (built once per process on first use).
const Member<SingleLineGroup>& memberOf(SingleLineApplet applet);

// The applet's icon: a 32 x 32 RGBA PNG drawn at first use.
std::span<const unsigned char> appletIcon(SingleLineApplet applet);

// The definition of one single-line applet library, for its generated entry source.
applet::AppletDefinition makeAppletDefinition(SingleLineApplet applet, applet::EmbeddedImage image);

}  // namespace orvo::models::single_line
