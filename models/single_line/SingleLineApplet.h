#pragma once
// The members of the single-camera line-scan group as tests and tools name them: one handle per
// member, in the order the group lists them (SingleLineMembers.cpp, where each member's identity
// and profile stand). Cap_SoloMaxStripMosaic_RG_GB is the reference.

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

// The applet's name, from its identity.
const char* appletName(SingleLineApplet applet);

// The member's tables (built once per process on first use).
const Member<SingleLineGroup>& memberOf(SingleLineApplet applet);

// The applet's icon: a 32 x 32 RGBA PNG drawn from its profile at first use.
std::span<const unsigned char> appletIcon(SingleLineApplet applet);

// The definition of one single-line applet library, by its member's name (its generated entry
// source) or handle.
applet::AppletDefinition makeAppletDefinition(const char* name, applet::EmbeddedImage image);
applet::AppletDefinition makeAppletDefinition(SingleLineApplet applet, applet::EmbeddedImage image);

}  // namespace orvo::models::single_line
