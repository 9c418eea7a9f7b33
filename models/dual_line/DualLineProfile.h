#pragma once
// What a dual-line member has: its profile, as its record in DualLineMembers.cpp states it and the
// group's rules read it. A test that picks members by what they have reads it here (profileOf),
// not from their names.

#include <cstdint>

#include "models/common/calc/TapGeometrySorter.h"
#include "models/common/engine/PortContext.h"
#include "models/common/forms/LineProfile.h"
#include "models/dual_line/DualLineApplet.h"

namespace orvo::models::dual_line {

enum class Colour : std::uint8_t { Gray, Rgb, BayerRgGb };

// The lookup tables' input and output bits; the output is also the pixel depth.
struct Tables {
    std::int32_t inBits;
    std::int32_t outBits;
};

struct Profile {
    Colour colour;
    line_profile::CameraTypes cameraTypes{};    // none: the reference's
    const calc::LineSorterConstants* sorter;    // null: the design has no tap-geometry sorter
    line_profile::Across across{};              // none (no line limit): the reference's rows
    Tables tables;
    SimulatorClock simulator;
};

// The member's profile, as its record states it.
const Profile& profileOf(DualLineApplet applet);

}  // namespace orvo::models::dual_line
