// The members' icons: within a group each member has its own. The groups that draw their icons
// from the profile (single line, single area) give a member they do not list yet, a copy of a
// listed member with one fact of its profile changed, an icon of its own too: none of the listed
// members' and none of the other copies', the unchanged copy's among them, so that each fact the
// icon must follow is one that tells two copies apart. Among the copies are those the rules once
// could not tell apart: a Medium copy of a Full member, a Bayer member with another pattern or
// sorter.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "models/common/calc/OutputFormat.h"
#include "models/common/calc/SingleCameraTypes.h"
#include "models/common/calc/TapGeometrySorter.h"
#include "models/single_area/SingleAreaProfile.h"
#include "models/single_line/SingleLineProfile.h"
#include "tests/models/support/Members.h"

namespace member_icons_test {

using members::Group;
using members::MemberRef;
namespace calc = orvo::calc;
namespace sa = orvo::models::single_area;
namespace sl = orvo::models::single_line;
namespace lp = orvo::models::line_profile;
using Icon = std::vector<unsigned char>;

Icon iconOf(MemberRef m) {
    return members::withMember(m, [](const auto& member) {
        const std::span<const unsigned char> icon = member.identity().icon;
        return Icon(icon.begin(), icon.end());
    });
}

TEST(MemberIcons, EachMemberOfAGroupHasItsOwn) {
    for (Group group : {Group::DualArea, Group::DualLine, Group::SingleArea, Group::SingleLine}) {
        const std::vector<MemberRef> list = members::membersOf(group);
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_FALSE(iconOf(list[i]).empty()) << list[i];
            for (std::size_t j = i + 1; j < list.size(); ++j) {
                EXPECT_NE(iconOf(list[i]), iconOf(list[j])) << list[i] << " and " << list[j];
            }
        }
    }
}

// One fact of a profile changed, whatever the member has: a copy that differs from it there.
template <class Profile>
struct Change {
    const char* what;
    std::function<void(Profile&)> apply;
};

// The icon of every changed copy of every listed member of the group is its own.
template <class Applet, class Profile>
void expectCopiesHaveIconsOfTheirOwn(std::span<const Applet> applets, const Profile& (*profileOf)(Applet),
                                     const std::vector<Change<Profile>>& changes,
                                     const std::function<Icon(const Profile&, Applet)>& iconOfAdded) {
    std::vector<Icon> listed;
    for (Applet a : applets) listed.push_back(iconOf(MemberRef(a)));
    for (Applet a : applets) {
        std::vector<std::pair<const char*, Icon>> copies;
        for (const Change<Profile>& change : changes) {
            SCOPED_TRACE(std::string(appletName(MemberRef(a))) + " with " + change.what);
            Profile copy = profileOf(a);
            change.apply(copy);
            const Icon icon = iconOfAdded(copy, a);
            for (std::size_t k = 0; k < applets.size(); ++k) {
                EXPECT_NE(icon, listed[k]) << "the icon of " << MemberRef(applets[k]);
            }
            for (const auto& [what, other] : copies) EXPECT_NE(icon, other) << "the copy with " << what;
            copies.emplace_back(change.what, icon);
        }
    }
}

// The sorter `steps` places after `sorter` in `sorters`, round.
const calc::LineSorterConstants* sorterAfter(std::span<const calc::LineSorterConstants* const> sorters,
                                             const calc::LineSorterConstants* sorter, std::size_t steps) {
    std::size_t at = 0;
    while (at < sorters.size() && sorters[at] != sorter) ++at;
    return sorters[(at + steps) % sorters.size()];
}

TEST(MemberIcons, ASingleLineMemberAddedWithOneFactChangedHasAnIconOfItsOwn) {
    using P = sl::Profile;
    const auto colour = [](std::size_t steps) {
        return [steps](P& p) { p.colour = static_cast<sl::Colour>((static_cast<std::size_t>(p.colour) + steps) % 4); };
    };
    // Every single-line design has a sorter, of the full form or a parallel resort.
    static constexpr const calc::LineSorterConstants* kSorters[] = {&calc::kFullLineSorter, &calc::kFullLineSorterDoubled,
                                                                     &calc::kRgbParallelResortSorter,
                                                                     &calc::kGrayParallelResortSorter};
    const auto sorter = [](std::size_t steps) { return [steps](P& p) { p.sorter = sorterAfter(kSorters, p.sorter, steps); }; };
    const std::vector<Change<P>> changes = {
        {"nothing changed", [](P&) {}},
        {"the other camera link",
         [](P& p) { p.link = p.link == sl::CameraLink::Full ? sl::CameraLink::Medium : sl::CameraLink::Full; }},
        {"the next colour", colour(1)},
        {"the colour after next", colour(2)},
        {"the colour before", colour(3)},
        {"two bits more", [](P& p) { p.bits += 2; }},
        {"the next sorter", sorter(1)},
        {"the sorter after next", sorter(2)},
        {"the sorter before", sorter(3)},
        {"other camera types",
         [](P& p) {
             p.cameraTypes = p.cameraTypes.offered.empty() ? lp::CameraTypes{calc::kMediumCameraTypeRows, 208}
                                                           : lp::CameraTypes{};
         }},
        {"another line limit",
         [](P& p) { p.across = p.across.lineLimit == 0 ? lp::Across{8, 8192, 8} : lp::Across{}; }},
        {"the output multiplexer switched",
         [](P& p) {
             p.multiplexedFormats =
                 p.multiplexedFormats.offered.empty() ? sl::OutputFormats{calc::kGrayOutputFormatRows, 3} : sl::OutputFormats{};
         }},
        {"a coarser simulator", [](P& p) { p.simulatorGranularity *= 2; }},
        {"a wider start", [](P& p) { p.start.line += 8; }},
    };
    // The icon the rules give the copy as a member of the group's own, its record after the others.
    const auto iconOfAdded = [](const P& p, sl::SingleLineApplet like) {
        orvo::models::MemberEdits<sl::SingleLineGroup> edits(sl::referenceRows(), sl::referenceDesignRows());
        const auto definition = sl::deriveAddedMember(sl::memberOf(like).identity(), p, edits);
        return Icon(definition.identity.icon.begin(), definition.identity.icon.end());
    };
    expectCopiesHaveIconsOfTheirOwn<sl::SingleLineApplet, P>(sl::kSingleLineApplets, &sl::profileOf, changes, iconOfAdded);
}

TEST(MemberIcons, ASingleAreaMemberAddedWithOneFactChangedHasAnIconOfItsOwn) {
    using P = sa::Profile;
    using orvo::models::area::Colour;
    const auto colour = [](std::size_t steps) {
        return [steps](P& p) { p.colour = static_cast<Colour>((static_cast<std::size_t>(p.colour) + steps) % 3); };
    };
    // The reference's two-dimensional sorter (no line sorter), or a line sorter.
    static constexpr const calc::LineSorterConstants* kSorters[] = {nullptr, &calc::kFullLineSorter,
                                                                     &calc::kRgbParallelResortSorter,
                                                                     &calc::kGrayParallelResortSorter};
    const auto sorter = [](std::size_t steps) {
        return [steps](P& p) { p.lineSorter = sorterAfter(kSorters, p.lineSorter, steps); };
    };
    const std::vector<Change<P>> changes = {
        {"nothing changed", [](P&) {}},
        {"the other camera link",
         [](P& p) { p.link = p.link == sa::CameraLink::Full ? sa::CameraLink::Medium : sa::CameraLink::Full; }},
        {"the next colour", colour(1)},
        {"the colour after next", colour(2)},
        {"wider tables in", [](P& p) { p.tables.inBits += 2; }},
        {"wider tables out", [](P& p) { p.tables.outBits += 2; }},
        {"twice the pixels per clock", [](P& p) { p.pixelsPerClock *= 2; }},
        {"the other frame buffer", [](P& p) { p.bufferWords = p.bufferWords == 1 ? 4 : 1; }},
        {"the next sorter", sorter(1)},
        {"the sorter after next", sorter(2)},
        {"the sorter before", sorter(3)},
        {"a wider narrowest line", [](P& p) { p.frame.minWidth += 8; }},
        {"another width step", [](P& p) { p.frame.xStep = p.frame.xStep == 8 ? 1 : 8; }},
    };
    const auto iconOfAdded = [](const P& p, sa::SingleAreaApplet) { return sa::iconOfAddedMember(p); };
    expectCopiesHaveIconsOfTheirOwn<sa::SingleAreaApplet, P>(sa::kSingleAreaApplets, &sa::profileOf, changes, iconOfAdded);
}

}  // namespace member_icons_test
