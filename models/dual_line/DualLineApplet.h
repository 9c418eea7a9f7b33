#pragma once
// The members of the dual Camera Link Base line-scan group as tests and tools name them: one
// handle per member, in the order the group lists them (DualLineMembers.cpp, where each member's
// identity and profile stand). Cap_PairLiteStripLuma is the reference.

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

// The applet's name, from its identity.
const char* appletName(DualLineApplet applet);

// The member's tables (built once per process on first use).
const Member<DualLineGroup>& memberOf(DualLineApplet applet);

// The applet's icon: a 32 x 32 RGBA PNG.
std::span<const unsigned char> appletIcon(DualLineApplet applet);

// The definition of one dual-line applet library, by its member's name (its generated entry
// source) or handle.
applet::AppletDefinition makeAppletDefinition(const char* name, applet::EmbeddedImage image);
applet::AppletDefinition makeAppletDefinition(DualLineApplet applet, applet::EmbeddedImage image);

}  // namespace orvo::models::dual_line
