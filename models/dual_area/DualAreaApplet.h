#pragma once
// The three members of the dual Camera Link Base area-scan group by handle, in the order of their
// records (DualAreaMembers.cpp, where each member's identity and profile stand). Mosaic (Bayer) is
// the group's reference applet: the tables of Luma (gray) and Tri (RGB) are its tables plus the
// edits their profiles bring.

#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/applet/AppletDefinition.h"
#include "models/common/engine/AppletHandles.h"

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

// Each member's handle and name (the name of its library and of its folder applets/<name>), in
// handle order; its identity and profile stand in its record (DualAreaMembers.cpp).
inline constexpr NamedHandle<DualAreaApplet> kDualAreaAppletNames[] = {
    {DualAreaApplet::kMosaic, "Cap_PairLiteFrameMosaic"},
    {DualAreaApplet::kLuma, "Cap_PairLiteFrameLuma"},
    {DualAreaApplet::kTri, "Cap_PairLiteFrameTri"},
};

constexpr std::size_t indexOf(DualAreaApplet applet) { return static_cast<std::size_t>(applet); }

inline constexpr auto kDualAreaApplets = handlesOf(kDualAreaAppletNames);
static_assert(inHandleOrder(kDualAreaAppletNames, kDualAreaApplets), "the names stand in handle order");

constexpr const char* appletName(DualAreaApplet applet) { return kDualAreaAppletNames[indexOf(applet)].name; }

// The member's tables (built once per process on first use).
const Member<DualAreaGroup>& memberOf(DualAreaApplet applet);

// The applet's icon: a 32 x 32 RGBA PNG.
std::span<const unsigned char> appletIcon(DualAreaApplet applet);

// The definition of one dual-area applet library, for its generated entry source: by the member's
// name, or by its handle.
applet::AppletDefinition makeAppletDefinition(const char* name, applet::EmbeddedImage image);
applet::AppletDefinition makeAppletDefinition(DualAreaApplet applet, applet::EmbeddedImage image);

}  // namespace orvo::models::dual_area
