#pragma once
// What a single-area member has: its profile, as its record in SingleAreaMembers.cpp states it and
// the group's rules read it. A test that picks members by what they have reads it here
// (profileOf), not from their names.

#include <cstdint>
#include <span>
#include <vector>

#include "models/common/calc/TapGeometrySorter.h"
#include "models/common/forms/AreaProfile.h"
#include "models/single_area/SingleAreaApplet.h"

namespace orvo::models::single_area {

// The camera's Camera Link configuration: the reference's Medium, or Full.
enum class CameraLink : std::uint8_t { Medium, Full };

struct Profile {
    CameraLink link;
    area::Colour colour;
    area::TableWidths tables;
    std::uint32_t pixelsPerClock;   // the simulator's granularity
    std::uint32_t bufferWords;      // frame buffer words per address step
    // The tap-geometry sorter: null for the reference's two-dimensional one, else the sorter that
    // takes one line at a time.
    const calc::LineSorterConstants* lineSorter = nullptr;
    area::FrameLimits frame{};
};

// The member's profile, as its record states it.
const Profile& profileOf(SingleAreaApplet applet);

// The icon a member of this profile would have, its record standing after the others'.
std::vector<unsigned char> iconOfAddedMember(const Profile& profile);

}  // namespace orvo::models::single_area
