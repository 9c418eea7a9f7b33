#pragma once
// What the members of both area-scan groups state alike about themselves, and the rules that turn
// it into the way a member differs from its group's reference, a Bayer camera whose rows stand as
// written (AreaRows.h). A group's member profile carries these fields besides its own:
//
//   struct Profile {
//       area::Colour colour;             // Bayer, gray or RGB
//       area::TableWidths tables;        // bits into and out of the lookup tables
//       std::uint32_t pixelsPerClock;    // what the camera delivers per clock: the simulator's granularity
//       std::uint32_t bufferWords;       // words the frame buffer holds per address step
//       area::FrameLimits frame;         // where its frames differ from the reference's
//       ...
//   };
//   area::deriveColour(edits, profile, kColourDesign);   // rows, design blocks and orders of the colour
//   area::deriveBuffer(edits, profile, ref, kOneWordBuffer, "dual");   // the frame buffer's design rows
//   area::deriveLimits(edits, profile);                  // frame limits and the processing gain
//   AppletConstants c = area::constantsOf(edits, profile);
//   area::deriveMembers<G>(referenceRows(), records, "dual", &derive, icon);   // every member's definition
//
// A group names the design blocks the colour rules take (its design names differ) and derives
// whatever only it has itself (SingleAreaMembers.cpp, DualAreaMembers.cpp).

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "models/common/catalogue/Bind.h"
#include "models/common/catalogue/FgIds.h"
#include "models/common/engine/MemberEdits.h"
#include "models/common/engine/PortContext.h"
#include "models/common/forms/LutForm.h"
#include "models/common/forms/StandardRows.h"

namespace orvo::models::area {

enum class Colour : std::uint8_t { Bayer, Gray, Rgb };

struct TableWidths {
    std::int32_t inBits = 0;
    std::int32_t outBits = 0;
};

// Where a member's frames differ from the reference's rows (0: as there).
struct FrameLimits {
    std::int64_t minWidth = 0;   // the narrowest line: of the window, the sensor and the debug point
    std::int64_t xStep = 0;      // the step of the window's width and X offset
};

// The camera's samples are at most this wide; wider values come out of the tables only.
inline constexpr std::uint32_t kCameraSampleBits = 12;

// The design blocks a group's colour rules take.
struct ColourDesign {
    RowEdits<DesignParameterRow> noBayerStage;      // a camera without a Bayer filter
    RowEdits<DesignParameterRow> grayTable;         // one gray table in place of the colour tables
    RowEdits<DesignParameterRow> rgbWhiteBalance;   // the RGB camera's own white balance
};

// The gray members' one table in place of the three colour tables.
template <class G>
inline constexpr Row<G> kGrayTable[] = {
    standard_rows::row<G>(fg::kLutValue),
};

// Green comes last in the RGB white balance: in the tree, the .mcf keys and the defaults.
inline constexpr std::int32_t kGreenFactor[] = {fg::kScalingfactorGreen};
inline constexpr IdInsertion kGreenAfterBlue[] = {{fg::kScalingfactorBlue, kGreenFactor}};
inline constexpr OrderEdits kGreenLast{kGreenFactor, kGreenAfterBlue};

// The colour kind decides the tables, the Bayer stage and the white balance:
//   Bayer: as the reference.
//   gray:  one gray table, no Bayer pattern or white balance.
//   RGB:   the colour tables and a white balance of its own (red, blue, green), no Bayer pattern.
// A camera without a Bayer filter takes frames of a single line.
template <class G, class P>
void deriveColour(MemberEdits<G>& m, const P& p, const ColourDesign& design) {
    if (p.colour == Colour::Bayer) return;
    const Row<G> red = m.row(fg::kScalingfactorRed);
    const Row<G> blue = m.row(fg::kScalingfactorBlue);
    const Row<G> green = m.row(fg::kScalingfactorGreen);
    m.remove({fg::kBayerinit, fg::kScalingfactorGreen, fg::kScalingfactorRed, fg::kScalingfactorBlue});
    m.design(design.noBayerStage);
    for (std::int32_t id : {fg::kSensorheight, fg::kHeight, fg::kCamerasimulatorActive, fg::kCamerasimulatorPassive,
                            fg::kDebugoutypos}) {
        m.limit(id, &Check::minimum, 1);
    }
    if (p.colour == Colour::Gray) {
        m.remove({fg::kLutValueRed, fg::kLutValueGreen, fg::kLutValueBlue});
        m.insert(fg::kLutOutBits, kGrayTable<G>);
        m.design(design.grayTable);
        return;
    }
    std::vector<Row<G>> balance{red, blue, green};
    balance[0].description = "Red gain of the Rgb white balancing.";
    balance[1].description = "Blue gain of the Rgb white balancing.";
    balance[2].description = "Green gain of the Rgb white balancing.";
    m.insert(fg::kProcessingInvert, std::move(balance));
    m.design(design.rgbWhiteBalance);
    m.reorder(kGreenLast);
}

// The limits that follow from the profile and from the other rows: the frame's narrowest line and
// horizontal step, the offsets' maxima (the widest and tallest window less the smallest one), and
// the processing gain, which reaches the size of the tables.
template <class G, class P>
void deriveLimits(MemberEdits<G>& m, const P& p) {
    if (p.frame.minWidth != 0) {
        for (std::int32_t id : {fg::kSensorwidth, fg::kWidth, fg::kDebugoutxpos}) {
            m.limit(id, &Check::minimum, p.frame.minWidth);
        }
    }
    if (p.frame.xStep != 0) {
        m.limit(fg::kWidth, &Check::step, p.frame.xStep);
        m.limit(fg::kXoffset, &Check::step, p.frame.xStep);
    }
    const Check width = m.row(fg::kWidth).check;
    const Check height = m.row(fg::kHeight).check;
    m.limit(fg::kXoffset, &Check::maximum, width.maximum - width.minimum);
    m.limit(fg::kYoffset, &Check::maximum, height.maximum - height.minimum);
    const LookupTables tables{p.tables.inBits, p.tables.outBits};
    m.limit(fg::kProcessingGain, &Check::realMaximum, static_cast<double>(tables.entries()));
}

// The frame buffer: one of fewer words per address step than the reference's holds one word and
// takes the group's design block for it; no other buffer has design rows. `kind` names the group
// (single or dual) in the fault of a profile the rules do not know.
template <class G, class P>
void deriveBuffer(MemberEdits<G>& m, const P& p, const P& ref, const RowEdits<DesignParameterRow>& oneWordBuffer,
                  const char* kind) {
    if (p.bufferWords == ref.bufferWords) return;
    if (p.bufferWords != 1) throw std::logic_error(std::string(kind) + "-area rules: no design rows for that buffer");
    m.design(oneWordBuffer);
}

// The value list of a row where the member's differs, starting with its first entry.
template <class G>
void offer(MemberEdits<G>& m, std::int32_t id, std::span<const calc::EnumRow> entries) {
    if (!entries.empty()) m.values(id, entries, entries.front().value);
}

// The constants the forms read, as the profile and the member's rows give them: the pixel depth is
// the tables' output, which the design aligns to the right where it is wider than the camera's
// samples; a gray member has one gray table and a Bayer member's converter follows the region; the
// frame buffer stores whole clocks of pixels, so its sensor-width bound steps by them (stated only
// where that is not the window's own step).
template <class G, class P>
AppletConstants constantsOf(const MemberEdits<G>& m, const P& p) {
    AppletConstants c;
    const auto outBits = static_cast<std::uint32_t>(p.tables.outBits);
    c.camera = {.pixelDepth = p.tables.outBits,
                .rightAlignedBits = std::max(kCameraSampleBits, outBits),
                .modeCode = true,
                .outputMultiplexer = true};
    c.lut = {.inBits = p.tables.inBits,
             .outBits = p.tables.outBits,
             .set = p.colour == Colour::Gray ? LookupTables::Set::Gray : LookupTables::Set::Colour};
    c.simulator.granularity = p.pixelsPerClock;
    c.bayer = p.colour == Colour::Bayer ? BayerPattern::FollowsRegion : BayerPattern::None;
    const auto xStep = static_cast<std::uint32_t>(m.row(fg::kWidth).check.step);
    c.frameBuffer = {.wordsPerStep = p.bufferWords, .widthStep = p.pixelsPerClock == xStep ? 0 : p.pixelsPerClock};
    return c;
}

// Info's class string of an area member: the group's kind (single or dual) and the colour kind.
template <class G>
const char* classStringOf(MemberEdits<G>& m, const char* type, Colour colour) {
    const char* word = colour == Colour::Bayer ? "bayer" : colour == Colour::Gray ? "gray" : "rgb";
    return m.keep(std::string("class=standard,family=acquisition,type=") + type + ",sensortype=area,color=" + word +
                  ",interface=cl");
}

// Info's category of an area member.
inline constexpr const char* kCategory = "Snapforms:Area";

// A member's record: its handle, its identity (versions, description, design identifiers and size,
// Info numbers) and its profile.
template <class Handle, class Profile>
struct MemberRecord {
    Handle applet;
    MemberIdentity identity;
    Profile profile;
};

// One member's definition: `derive(edits, profile, reference's profile)` gives its constants and
// `icon(edits, profile, before)` its icon, `before` holding the records its group lists before it.
// The identity is the one given, with the wrapper's version, the category and the class string
// of the group's kind (single or dual).
template <class G, class Record, class Profile, class Derive, class Icon>
MemberDefinition<G> defineMember(MemberEdits<G>& m, MemberIdentity identity, const Profile& profile,
                                 const Profile& reference, std::span<const Record> before, const char* kind,
                                 Derive derive, Icon icon) {
    const AppletConstants constants = derive(m, profile, reference);
    identity.wrapperVersion = lastTwoParts(identity.version);
    identity.category = kCategory;
    identity.classString = classStringOf(m, kind, profile.colour);
    identity.icon = icon(m, profile, before);
    return m.definition(identity, constants);
}

// The definitions of an area group's members, derived once from their records, the reference
// first (defineMember), each named as its handle.
template <class G, class Handle, class Profile, class Derive, class Icon>
DerivedMembers<G> deriveMembers(std::span<const Row<G>> reference,
                                std::span<const MemberRecord<Handle, Profile>> records, const char* kind, Derive derive,
                                Icon icon) {
    return DerivedMembers<G>(reference, records, [&](const MemberRecord<Handle, Profile>& r, MemberEdits<G>& m) {
        MemberIdentity identity = r.identity;
        identity.name = appletName(r.applet);
        const auto before = records.first(static_cast<std::size_t>(&r - records.data()));
        return defineMember(m, identity, r.profile, records.front().profile, before, kind, derive, icon);
    });
}

}  // namespace orvo::models::area
