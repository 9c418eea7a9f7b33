// The members of the single-area group. A member is its identity (what Info tells of it) and its
// profile (what its design has); the rules below derive from the profile every way in which a
// member differs from the reference, Cap_SoloMidFrameMosaic, whose rows stand as written
// (SingleAreaRows.cpp, SingleAreaDesignRows.cpp): its rows, design rows, orders and constants, and
// the identity's class string, wrapper version and icon. The constants Info answers by name are
// the entries of each member's value lists (Group.h), so they follow as well.

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

#include "models/common/catalogue/Bind.h"
#include "models/common/calc/OutputFormat.h"
#include "models/common/calc/RegionOfInterest.h"
#include "models/common/calc/SingleAreaOutputFormats.h"
#include "models/common/calc/SingleCameraTypes.h"
#include "models/common/calc/TapGeometrySorter.h"
#include "models/common/engine/AppletHandles.h"
#include "models/common/engine/AppletIcon.h"
#include "models/common/engine/MemberEdits.h"
#include "models/common/engine/TwoPortInfoQueries.h"
#include "models/common/forms/AreaProfile.h"
#include "models/common/forms/CameraForm.h"
#include "models/single_area/SingleAreaApplet.h"
#include "models/single_area/SingleAreaGroup.h"
#include "models/single_area/SingleAreaProfile.h"

namespace orvo::models::single_area {
namespace {

using G = SingleAreaGroup;
using R = SingleAreaRow;
using area::Colour;

// The Full camera's third pixel clock.
constexpr R kPixelClockZ[] = {
    bind<G>(fg::kCameraLinkPixelClockZ, {.check = range(0, 85, 1), .read = read(slot(CameraSlot::PixelClockZ))}),
};
constexpr RowInsertion<R> kPixelClockZAfterY[] = {{fg::kCameraLinkPixelClockY, kPixelClockZ}};

// ==== Profiles =======================================================================================
// The profile itself stands in SingleAreaProfile.h; its camera link names one of the configurations
// below.

// What a Camera Link configuration brings besides the reference's (Medium): its camera types, for
// a monochrome camera (gray or behind a Bayer filter) and an RGB one, each with the type a port
// starts with; the output formats of its processing, in colour and gray; its rows and design
// blocks; and the frame of its icon. An empty list: the reference's.
struct CameraTypes {
    std::span<const calc::EnumRow> rows{};
    std::int64_t start = 0;
};
struct Configuration {
    CameraTypes monochromeTypes;
    CameraTypes rgbTypes;
    std::span<const calc::EnumRow> colourFormats;
    std::span<const calc::EnumRow> grayFormats;
    std::span<const RowInsertion<R>> rows;
    const RowEdits<DesignParameterRow>* design;
    Rgba iconFrame;
};
constexpr Configuration kMedium{
    .monochromeTypes = {},
    .rgbTypes = {calc::kMediumRgbCameraTypeRows, 216},
    .colourFormats = {},
    .grayFormats = calc::kGrayOutputFormatRows,
    .rows = {},
    .design = nullptr,
    .iconFrame = {90, 20, 30}};
constexpr Configuration kFull{
    .monochromeTypes = {calc::kFullCameraTypeRows, 308},
    .rgbTypes = {calc::kFullRgbCameraTypeRows, 320},
    .colourFormats = calc::kFullColourOutputFormatRows,
    .grayFormats = calc::kFullGrayOutputFormatRows,
    .rows = kPixelClockZAfterY,
    .design = &kDesignBlocks.fullCamera,
    .iconFrame = {60, 20, 90}};

const Configuration& configurationOf(CameraLink link) {
    switch (link) {
    case CameraLink::Medium: return kMedium;
    case CameraLink::Full: return kFull;
    }
    throw std::logic_error("single-area rules: no design rows for that camera link");
}

using MemberRecord = area::MemberRecord<SingleAreaApplet, Profile>;

// ==== Rules ==========================================================================================

// The icon: the sensor's colour arrangement inside the frame of the camera's configuration. Two
// members alike in configuration and colour would share that picture: the first shows it alone,
// and a later one also carries the fingerprint of its whole profile as light marks on the frame's
// bottom edge.
constexpr Rgba kRed{210, 40, 40};
constexpr Rgba kGreen{50, 180, 70};
constexpr Rgba kBlue{40, 80, 210};
constexpr Rgba kBayerTile[] = {kRed, kGreen, kGreen, kBlue};
constexpr Rgba kRgbTile[] = {kRed, kGreen, kBlue};
constexpr Rgba kGrayRamp[] = {{20, 20, 20},    {52, 52, 52},    {84, 84, 84},    {116, 116, 116},
                              {148, 148, 148}, {180, 180, 180}, {212, 212, 212}, {244, 244, 244}};
IconPattern iconOf(const Profile& p, std::span<const MemberRecord> before) {
    const Rgba frame = configurationOf(p.link).iconFrame;
    IconPattern icon{frame, 3, kGrayRamp, 8, 2};
    switch (p.colour) {
    case Colour::Bayer: icon = {frame, 3, kBayerTile, 2, 2}; break;
    case Colour::Rgb: icon = {frame, 3, kRgbTile, 3, 2}; break;
    case Colour::Gray: break;
    }
    const auto samePicture = [&](const MemberRecord& r) { return r.profile.link == p.link && r.profile.colour == p.colour; };
    if (std::any_of(before.begin(), before.end(), samePicture)) {
        IconFingerprint fingerprint;
        fingerprint.add(p.link).add(p.colour).add(p.tables.inBits).add(p.tables.outBits).add(p.pixelsPerClock)
            .add(p.bufferWords).add(p.frame.minWidth).add(p.frame.xStep).add(p.lineSorter != nullptr);
        if (p.lineSorter) {
            fingerprint.add(p.lineSorter->form).add(p.lineSorter->geometries).add(p.lineSorter->writesDummyTaps)
                .add(p.lineSorter->doublesLine);
        }
        icon.bottomMarks = fingerprint.value();
    }
    return icon;
}

// A sorter that takes one line at a time comes as the full form or as a parallel resort; another
// form has no design rows here and is refused.
const RowEdits<DesignParameterRow>& lineSorterDesignOf(const calc::LineSorterConstants& sorter) {
    switch (sorter.form) {
    case calc::LineSorterForm::Full: return kDesignBlocks.fullLineSorter;
    case calc::LineSorterForm::ParallelResort: return kDesignBlocks.parallelResortSorter;
    case calc::LineSorterForm::FourSelectsRgb: break;
    }
    throw std::logic_error("single-area rules: no design rows for that sorter");
}

// The rows, design rows, orders and constants of a member with profile `p`, against the
// reference's profile `ref`.
AppletConstants derive(MemberEdits<G>& m, const Profile& p, const Profile& ref) {
    area::deriveColour(m, p, kDesignBlocks.colour);

    // The camera's configuration: its types, formats, pixel clocks and mode switch.
    const Configuration& camera = configurationOf(p.link);
    const CameraTypes& types = p.colour == Colour::Rgb ? camera.rgbTypes : camera.monochromeTypes;
    if (!types.rows.empty()) m.values(fg::kCameraLinkCamtype, types.rows, types.start);
    area::offer(m, fg::kFormat, p.colour == Colour::Gray ? camera.grayFormats : camera.colourFormats);
    for (const RowInsertion<R>& rows : camera.rows) m.insert(rows.after, rows.rows);
    if (camera.design) m.design(*camera.design);

    // A sorter that takes one line at a time: no sensor height and no bottom to read from; its own
    // geometries.
    if (p.lineSorter != ref.lineSorter) {
        m.remove({fg::kSensorheight});
        area::offer(m, fg::kVantagepoint, calc::kLineVantagePointRows);
        area::offer(m, fg::kTapgeometry, p.lineSorter->geometries);
        m.design(kDesignBlocks.lineSorter);
        m.design(lineSorterDesignOf(*p.lineSorter));
    }

    area::deriveBuffer(m, p, ref, kDesignBlocks.oneWordBuffer, "single");

    area::deriveLimits(m, p);
    AppletConstants c = area::constantsOf(m, p);
    c.sorter.line = p.lineSorter;
    return c;
}

// ==== The members ====================================================================================

// numbers[0]: the answer of query 848; numbers[1]: that of query 4704 for port 0.
constexpr MemberRecord kMembers[] = {
    {.applet = SingleAreaApplet::kMidMosaic,
     .identity = {.version = "2.1.1.7", .buildVersion = "2.1.1.7.20180718.094710",
                  .description = "Advanced Snapforms with 12Bit image processing, high quality extended Bayer (HQe) "
                                 "demosaicing, white balancing and lookup table for one Camera Link MEDIUM configuration "
                                 "monochrome area scan camera with Bayer CFA and high resolution sensor.",
                  .gdxId = "5b8e2c1d-3f47-4a96-b0d2-7e19c4a6f803", .multiDataId = "c94f06a2-18b3-4d7e-9a5c-2f60e8b1d437",
                  .imageSize = 6851390, .numbers = {0, 10}},
     .profile = {.link = CameraLink::Medium, .colour = Colour::Bayer, .tables = {12, 12}, .pixelsPerClock = 4, .bufferWords = 4}},

    {.applet = SingleAreaApplet::kMidTri,
     .identity = {.version = "2.1.1.7", .buildVersion = "2.1.1.7.20180718.095232",
                  .description = "Advanced Snapforms with 12Bit image processing per component, white balancing and "
                                 "lookup table for one Camera Link MEDIUM configuration RGB area scan camera with high "
                                 "resolution sensor.",
                  .gdxId = "0e7a93f4-6c21-4b58-8d3e-a41f27c905b6", .multiDataId = "71d2b8e0-94fa-4c63-b217-5ea08c3d6f19",
                  .imageSize = 6013457, .numbers = {1, 10}},
     .profile = {.link = CameraLink::Medium, .colour = Colour::Rgb, .tables = {12, 12}, .pixelsPerClock = 2, .bufferWords = 1}},

    {.applet = SingleAreaApplet::kMidLuma,
     .identity = {.version = "2.1.1.7", .buildVersion = "2.1.1.7.20180718.094952",
                  .description = "Advanced Snapforms with 12Bit image processing and lookup table for one Camera Link "
                                 "MEDIUM configuration monochrome area scan camera with high resolution sensor.",
                  .gdxId = "a3c5e716-2b9d-4f80-9e14-6d7b0f3a58c2", .multiDataId = "3f18d9a7-c506-4e2b-81f4-b97a2e60d5c3",
                  .imageSize = 6275829, .numbers = {0, 9}},
     .profile = {.link = CameraLink::Medium, .colour = Colour::Gray, .tables = {12, 12}, .pixelsPerClock = 4, .bufferWords = 4}},

    {.applet = SingleAreaApplet::kMaxTri,
     .identity = {.version = "2.1.1.7", .buildVersion = "2.1.1.7.20180718.093551",
                  .description = "Advanced Snapforms with 8Bit image processing per component, white balancing and "
                                 "lookup table for one Camera Link FULL configuration RGB area scan camera with high "
                                 "resolution sensor.",
                  .gdxId = "d640b2e9-7f13-48c5-a0b6-19e8c57f2d34", .multiDataId = "8b27f5c0-e3d9-4a16-b58f-0c4d91a7e26b",
                  .imageSize = 6532118, .numbers = {1, 10}},
     .profile = {.link = CameraLink::Full, .colour = Colour::Rgb, .tables = {10, 10}, .pixelsPerClock = 4, .bufferWords = 1,
                 .lineSorter = &calc::kRgbParallelResortSorter}},

    {.applet = SingleAreaApplet::kMaxMosaic,
     .identity = {.version = "2.1.1.7", .buildVersion = "2.1.1.7.20180718.093040",
                  .description = "Advanced Snapforms with 10Bit image processing, high quality extended Bayer (HQe) "
                                 "demosaicing, white balancing and lookup table for one Camera Link FULL configuration "
                                 "monochrome area scan camera with Bayer CFA and high resolution sensor.",
                  .gdxId = "2c9f41d8-b065-4e73-9f2a-e5183d7c60b9", .multiDataId = "e45a0c96-8d27-41bf-a3e0-6f92b1c84d57",
                  .imageSize = 7209344, .numbers = {0, 10}},
     .profile = {.link = CameraLink::Full, .colour = Colour::Bayer, .tables = {10, 10}, .pixelsPerClock = 8, .bufferWords = 1,
                 .lineSorter = &calc::kFullLineSorter, .frame = {.minWidth = 16, .xStep = 8}}},

    {.applet = SingleAreaApplet::kMaxLuma,
     .identity = {.version = "2.1.1.8", .buildVersion = "2.1.1.8.20180718.093317",
                  .description = "Advanced Snapforms with 10Bit image processing and lookup table for one Camera Link "
                                 "FULL configuration monochrome area scan camera with high resolution sensor.",
                  .gdxId = "7f03e8b5-41c6-4d9a-8e27-b3a05f6c19d8", .multiDataId = "19c6a4f2-0b7e-4853-9d61-c8e2f53a07b4",
                  .imageSize = 6691053, .numbers = {0, 9}},
     .profile = {.link = CameraLink::Full, .colour = Colour::Gray, .tables = {10, 10}, .pixelsPerClock = 8, .bufferWords = 1,
                 .lineSorter = &calc::kFullLineSorter, .frame = {.xStep = 8}}},
};

// The records stand in the order of the handles, the reference first; its rows are a Bayer camera's.
static_assert(inHandleOrder(kMembers, kSingleAreaApplets), "one member record per handle, in handle order");
static_assert(kMembers[0].profile.colour == Colour::Bayer);

const DerivedMembers<G>& derivedMembers() {
    static const DerivedMembers<G> members = area::deriveMembers<G>(
        referenceRows(), std::span<const MemberRecord>(kMembers), "single", &derive,
        [](MemberEdits<G>& m, const Profile& p, std::span<const MemberRecord> before) {
            return m.keep(drawAppletIcon(iconOf(p, before)));
        });
    return members;
}

}  // namespace

const Profile& profileOf(SingleAreaApplet applet) { return kMembers[indexOf(applet)].profile; }

std::vector<unsigned char> iconOfAddedMember(const Profile& profile) { return drawAppletIcon(iconOf(profile, kMembers)); }

std::span<const MemberDefinition<SingleAreaGroup>> memberDefinitions() { return derivedMembers().definitions(); }

std::span<const unsigned char> appletIcon(SingleAreaApplet applet) {
    return memberDefinitions()[indexOf(applet)].identity.icon;
}

// The one camera port's answers; the icon and the .gdx number as the dual groups give them.
std::span<const InfoQueryRow> SingleAreaGroup::infoQueries() {
    return kTwoPortInfoQueries<TwoPortInfoAnswers{InfoAnswer::Icon, 1, SingleAreaGroup::kGdxFileKey, 1}>;
}

const Member<SingleAreaGroup>& memberOf(SingleAreaApplet applet) {
    return GroupMembers<SingleAreaGroup>::get()[indexOf(applet)];
}

}  // namespace orvo::models::single_area
