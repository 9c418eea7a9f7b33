// The members of the dual-area group. A member is its identity (what Info tells of it) and its
// profile (what its design has); the rules below derive from the profile every way in which a
// member differs from the reference, Cap_PairLiteFrameMosaic, whose rows stand as written
// (DualAreaRows.cpp, DualAreaDesignRows.cpp): its rows, design rows, orders and constants, and the
// identity's class string, wrapper version and icon. Every design block names the rows of both
// camera ports.

#include <span>
#include <stdexcept>

#include "models/common/catalogue/Bind.h"
#include "models/common/calc/OutputFormat.h"
#include "models/common/calc/TapGeometrySorter.h"
#include "models/common/engine/Adapters.h"
#include "models/common/engine/AppletHandles.h"
#include "models/common/engine/MemberEdits.h"
#include "models/common/engine/TwoPortInfoQueries.h"
#include "models/common/forms/AreaProfile.h"
#include "models/common/forms/LutForm.h"
#include "models/dual_area/DualAreaApplet.h"
#include "models/dual_area/DualAreaGroup.h"
#include "models/dual_area/DualAreaProfile.h"

namespace orvo::models::dual_area {
namespace {

using G = DualAreaGroup;
using R = DualAreaRow;
using V = DualAreaValues;
using area::Colour;

template <auto M>
constexpr Shadow<V> field = fieldOf<V, M>();

// The gray table's switch.
constexpr R kTableSwitch[] = {
    bind<G>(fg::kLutEnable, {
        .shadow = field<&V::lutEnable>,
        .set = named<&lut::set_FG_LUT_ENABLE<G>>,
        .byDefault = byDefault(0)}),
};

// ==== Profiles =======================================================================================
// The profile itself stands in DualAreaProfile.h.

using MemberRecord = area::MemberRecord<DualAreaApplet, Profile>;

// ==== Rules ==========================================================================================

// The camera of a colour kind on this group's designs: its types with the type a port starts with,
// and the output formats of its processing (empty: the reference's). An RGB camera comes in one
// type and one format.
struct CameraOfColour {
    std::span<const calc::EnumRow> types{};
    std::int64_t start = 0;
    std::span<const calc::EnumRow> formats{};
};
constexpr CameraOfColour kBayerCamera{};
constexpr CameraOfColour kGrayCamera{.formats = calc::kGrayOutputFormatRows};
constexpr CameraOfColour kRgbCamera{calc::kRgbCameraTypeRows, 500, calc::kRgb24OutputFormatRows};

// The rows, design rows, orders and constants of a member with profile `p`, against the
// reference's profile `ref`.
AppletConstants derive(MemberEdits<G>& m, const Profile& p, const Profile& ref) {
    area::deriveColour(m, p, kDesignBlocks.colour);
    // The gray table has a switch of its own on this group's designs.
    if (p.colour == Colour::Gray) {
        m.insert(fg::kImgSelect, kTableSwitch);
        m.design(kDesignBlocks.tableSwitch);
    }

    const CameraOfColour& camera = p.colour == Colour::Rgb ? kRgbCamera : p.colour == Colour::Gray ? kGrayCamera
                                                                                                  : kBayerCamera;
    if (!camera.types.empty()) m.values(fg::kCameraLinkCamtype, camera.types, camera.start);
    area::offer(m, fg::kFormat, camera.formats);
    // A camera of a single type needs no mode switch, and the design delivers its one format as it
    // comes: nothing to align or shift.
    const bool oneFormat = m.row(fg::kCameraLinkCamtype).check.entries.size() == 1;
    if (oneFormat) {
        m.remove({fg::kBitalignment, fg::kCustomBitShiftRight});
        m.design(kDesignBlocks.oneFormat);
    }

    if (p.sorter != ref.sorter) {
        if (p.sorter != calc::SorterForm::FourSelectsRgb) {
            throw std::logic_error("dual-area rules: no design rows for that sorter");
        }
        m.design(kDesignBlocks.fourSelects);
    }
    area::deriveBuffer(m, p, ref, kDesignBlocks.oneWordBuffer, "dual");

    area::deriveLimits(m, p);
    AppletConstants c = area::constantsOf(m, p);
    c.camera.modeCode = !oneFormat;
    c.camera.outputMultiplexer = !oneFormat;
    c.sorter.form = p.sorter;
    return c;
}

// ==== The members ====================================================================================

// numbers[0]: the answer of query 848; numbers[1]: the per-port answer of query 4704.
constexpr MemberRecord kMembers[] = {
    {.applet = DualAreaApplet::kMosaic,
     .identity = {.version = "2.1.1.8", .buildVersion = "2.1.1.8.20180718.073726",
                  .description = "Advanced Snapforms with 12Bit image processing, high quality extended Bayer (HQe) "
                                 "demosaicing, white balancing and lookup table for two Camera Link BASE configuration "
                                 "grayscale area scan cameras with Bayer CFA and high resolution sensor.",
                  .gdxId = "c2237f68-8e59-4db8-a731-2528828d7559", .multiDataId = "eb748bec-7c94-4501-b368-bdc5c393ae78",
                  .imageSize = 7075123, .numbers = {0, 10}},
     .profile = {.colour = Colour::Bayer, .tables = {12, 12}, .pixelsPerClock = 4, .bufferWords = 2,
                 .sorter = calc::SorterForm::SixteenSelects}},

    {.applet = DualAreaApplet::kLuma,
     .identity = {.version = "2.1.1.7", .buildVersion = "2.1.1.7.20180718.074236",
                  .description = "Advanced Snapforms with 16Bit image processing and lookup table for two Camera Link "
                                 "BASE configuration monochrome area scan cameras and high resolution sensor.",
                  .gdxId = "bc2edad0-dc51-42a2-88b7-3babdb8000dd", .multiDataId = "1b4ac010-0b40-4987-bf1e-e45f80dba7cc",
                  .imageSize = 6603906, .numbers = {0, 9}},
     .profile = {.colour = Colour::Gray, .tables = {12, 16}, .pixelsPerClock = 4, .bufferWords = 2,
                 .sorter = calc::SorterForm::SixteenSelects}},

    {.applet = DualAreaApplet::kTri,
     .identity = {.version = "2.1.1.8", .buildVersion = "2.1.1.8.20180718.074727",
                  .description = "Advanced Snapforms with 8Bit image processing per component and lookup table for two "
                                 "Camera Link BASE configuration RGB area scan cameras and high resolution sensor.",
                  .gdxId = "55efd6f1-64c3-445c-8a0a-b12f30131728", .multiDataId = "e34f8533-f3a8-4bd6-a83b-7b9a1d213659",
                  .imageSize = 6084785, .numbers = {1, 8}},
     .profile = {.colour = Colour::Rgb, .tables = {8, 8}, .pixelsPerClock = 1, .bufferWords = 1,
                 .sorter = calc::SorterForm::FourSelectsRgb, .frame = {.xStep = 1}}},
};

// The records stand in the order of the handles, the reference first; its rows are a Bayer camera's.
static_assert(inHandleOrder(kMembers, kDualAreaApplets), "one member record per handle, in handle order");
static_assert(kMembers[0].profile.colour == Colour::Bayer);

const DerivedMembers<G>& derivedMembers() {
    static const DerivedMembers<G> members = area::deriveMembers<G>(
        referenceRows(), std::span<const MemberRecord>(kMembers), "dual", &derive,
        [](MemberEdits<G>&, const Profile& p, std::span<const MemberRecord>) { return iconOf(p.colour); });
    return members;
}

}  // namespace

std::span<const MemberDefinition<DualAreaGroup>> memberDefinitions() { return derivedMembers().definitions(); }

std::span<const unsigned char> appletIcon(DualAreaApplet applet) { return iconOf(kMembers[indexOf(applet)].profile.colour); }

const Profile& profileOf(DualAreaApplet applet) { return kMembers[indexOf(applet)].profile; }

std::span<const InfoQueryRow> DualAreaGroup::infoQueries() {
    return kTwoPortInfoQueries<TwoPortInfoAnswers{InfoAnswer::Icon, 1, DualAreaGroup::kGdxFileKey}>;
}

const Member<DualAreaGroup>& memberOf(DualAreaApplet applet) {
    return GroupMembers<DualAreaGroup>::get()[indexOf(applet)];
}

}  // namespace orvo::models::dual_area
