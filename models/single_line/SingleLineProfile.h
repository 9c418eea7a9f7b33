#pragma once
// What a single-line member has: its profile, as its record in SingleLineMembers.cpp states it
// and the group's rules read it. A test that picks members by what they have reads it here
// (profileOf), not from their names.

#include <cstdint>
#include <span>

#include "models/common/calc/EnumRow.h"
#include "models/common/calc/TapGeometrySorter.h"
#include "models/common/engine/MemberEdits.h"
#include "models/common/forms/LineProfile.h"
#include "models/single_line/SingleLineApplet.h"
#include "models/single_line/SingleLineGroup.h"

namespace orvo::models::single_line {

enum class CameraLink : std::uint8_t { Full, Medium };
enum class Colour : std::uint8_t { BayerRgGb, BayerRbGg, Rgb, Gray };

constexpr bool bayer(Colour c) { return c == Colour::BayerRgGb || c == Colour::BayerRbGg; }

// Formats the design chooses through its output multiplexer, and the one it starts with.
struct OutputFormats {
    std::span<const calc::EnumRow> offered{};
    std::int32_t byDefault = 0;
};

// What the object starts with where it differs from the reference (0: the reference's start).
struct StartWidths {
    std::int64_t line = 0;        // sensor width and width
    std::int64_t simulator = 0;   // the simulator's line
};

struct Profile {
    CameraLink link = CameraLink::Full;
    Colour colour;
    std::int32_t bits;                            // of a sample: pixel depth, the tables' in and out
    line_profile::CameraTypes cameraTypes{};      // none: the reference's
    const calc::LineSorterConstants* sorter;      // a Full or parallel-resort sorter: every design has one
    line_profile::Across across{};                // none (no line limit): the reference's rows
    OutputFormats multiplexedFormats{};           // none: the reference's one format, not multiplexed
    std::uint32_t simulatorGranularity;
    StartWidths start{};
};

// The member's profile, as its record states it.
const Profile& profileOf(SingleLineApplet applet);

// The rules at work on a member the group does not list yet, as if its record stood after the
// others: its definition, whose tables point into `edits` (made over the reference's rows and
// design rows). A profile the rules have no rows for is refused with std::logic_error.
MemberDefinition<SingleLineGroup> deriveAddedMember(const MemberIdentity& identity, const Profile& profile,
                                                    MemberEdits<SingleLineGroup>& edits);

}  // namespace orvo::models::single_line
