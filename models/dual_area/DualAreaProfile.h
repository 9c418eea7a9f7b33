#pragma once
// What a dual-area member has: its profile, as its record in DualAreaMembers.cpp states it and the
// group's rules read it. A test that picks members by what they have reads it here (profileOf),
// not from their names.

#include <cstdint>

#include "models/common/calc/TapGeometrySorter.h"
#include "models/common/forms/AreaProfile.h"
#include "models/dual_area/DualAreaApplet.h"

namespace orvo::models::dual_area {

struct Profile {
    area::Colour colour;
    area::TableWidths tables;
    std::uint32_t pixelsPerClock;   // the simulator's granularity
    std::uint32_t bufferWords;      // frame buffer words per address step
    calc::SorterForm sorter;        // the tap-geometry sorter's resort selects
    area::FrameLimits frame{};
};

// The member's profile, as its record states it.
const Profile& profileOf(DualAreaApplet applet);

}  // namespace orvo::models::dual_area
