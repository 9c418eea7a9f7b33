#pragma once
// The six members of the single-camera area-scan group by handle, in the order of their records
// (SingleAreaMembers.cpp, where each member's identity and profile stand). Cap_SoloMidFrameMosaic
// (Medium camera, Bayer) is the group's reference applet: the tables of the others are its tables
// plus the edits their profiles bring.

#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/applet/AppletDefinition.h"
#include "models/common/engine/AppletHandles.h"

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

// Each member's handle and name (the name of its library and of its folder applets/<name>), in
// handle order; its identity and profile stand in its record (SingleAreaMembers.cpp).
inline constexpr NamedHandle<SingleAreaApplet> kSingleAreaAppletNames[] = {
    {SingleAreaApplet::kMidMosaic, "Cap_SoloMidFrameMosaic"},
    {SingleAreaApplet::kMidTri, "Cap_SoloMidFrameTri"},
    {SingleAreaApplet::kMidLuma, "Cap_SoloMidFrameLuma"},
    {SingleAreaApplet::kMaxTri, "Cap_SoloMaxFrameTri"},
    {SingleAreaApplet::kMaxMosaic, "Cap_SoloMaxFrameMosaic"},
    {SingleAreaApplet::kMaxLuma, "Cap_SoloMaxFrameLuma"},
};

constexpr std::size_t indexOf(SingleAreaApplet applet) { return static_cast<std::size_t>(applet); }

inline constexpr auto kSingleAreaApplets = handlesOf(kSingleAreaAppletNames);
static_assert(inHandleOrder(kSingleAreaAppletNames, kSingleAreaApplets), "the names stand in handle order");

constexpr const char* appletName(SingleAreaApplet applet) { return kSingleAreaAppletNames[indexOf(applet)].name; }

// The member's tables (built once per process on first use).
const Member<SingleAreaGroup>& memberOf(SingleAreaApplet applet);

// The applet's icon: a 32 x 32 RGBA PNG drawn by the common icon generator from its profile.
std::span<const unsigned char> appletIcon(SingleAreaApplet applet);

// The definition of one single-area applet library, for its generated entry source: by the
// member's name, or by its handle.
applet::AppletDefinition makeAppletDefinition(const char* name, applet::EmbeddedImage image);
applet::AppletDefinition makeAppletDefinition(SingleAreaApplet applet, applet::EmbeddedImage image);

}  // namespace orvo::models::single_area
