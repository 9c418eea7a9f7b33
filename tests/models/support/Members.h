#pragma once
// The members of every group as the model tests see them: each group's own member list (its
// applet enumeration and kXxxApplets, beside memberOf), one value that names a member of any group
// (MemberRef), and the member's tables reached from it. A test of a common engine or form runs
// over a list of these, so one test covers every group that has the behaviour:
//
//   class MyFormTest : public members::MemberTest {};          // tests/models/support/Board.h
//   TEST_P(MyFormTest, Something) {
//       withMember(applet(), [&](const auto& member) { ... member.rows() ... });
//   }
//   INSTANTIATE_TEST_SUITE_P(Members, MyFormTest, members::allMembers(), members::memberName);
//   INSTANTIATE_TEST_SUITE_P(Members, GrayOnly, members::membersWhere(&members::hasGrayLut), members::memberName);
//
// The lists are never written out here: they come from the groups' own lists, so a member added to
// a group is tested by every test that runs over its group. A test over many members in one
// process (Board.h, EachMemberTest) takes the same lists as vectors (allMemberList(), ...).

#include <gtest/gtest.h>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "models/common/engine/Group.h"
#include "models/dual_area/DualAreaApplet.h"
#include "models/dual_area/DualAreaGroup.h"
#include "models/dual_area/DualAreaProfile.h"
#include "models/dual_line/DualLineApplet.h"
#include "models/dual_line/DualLineGroup.h"
#include "models/dual_line/DualLineProfile.h"
#include "models/single_area/SingleAreaApplet.h"
#include "models/single_area/SingleAreaGroup.h"
#include "models/single_area/SingleAreaProfile.h"
#include "models/single_line/SingleLineApplet.h"
#include "models/single_line/SingleLineGroup.h"
#include "models/single_line/SingleLineProfile.h"

namespace members {

namespace dual_area = orvo::models::dual_area;
namespace dual_line = orvo::models::dual_line;
namespace single_area = orvo::models::single_area;
namespace single_line = orvo::models::single_line;

enum class Group : std::uint8_t { DualArea, DualLine, SingleArea, SingleLine };

// What the tests need to know of a group beyond its definition: its applet enumeration and its
// member list, as the group states them.
template <class G>
struct GroupTraits;
template <>
struct GroupTraits<dual_area::DualAreaGroup> {
    using Applet = dual_area::DualAreaApplet;
    static constexpr Group kGroup = Group::DualArea;
    static constexpr const auto& kApplets = dual_area::kDualAreaApplets;
};
template <>
struct GroupTraits<dual_line::DualLineGroup> {
    using Applet = dual_line::DualLineApplet;
    static constexpr Group kGroup = Group::DualLine;
    static constexpr const auto& kApplets = dual_line::kDualLineApplets;
};
template <>
struct GroupTraits<single_area::SingleAreaGroup> {
    using Applet = single_area::SingleAreaApplet;
    static constexpr Group kGroup = Group::SingleArea;
    static constexpr const auto& kApplets = single_area::kSingleAreaApplets;
};
template <>
struct GroupTraits<single_line::SingleLineGroup> {
    using Applet = single_line::SingleLineApplet;
    static constexpr Group kGroup = Group::SingleLine;
    static constexpr const auto& kApplets = single_line::kSingleLineApplets;
};

// The group of an applet enumeration.
template <class Applet>
struct GroupOfApplet;
template <>
struct GroupOfApplet<dual_area::DualAreaApplet> {
    using type = dual_area::DualAreaGroup;
};
template <>
struct GroupOfApplet<dual_line::DualLineApplet> {
    using type = dual_line::DualLineGroup;
};
template <>
struct GroupOfApplet<single_area::SingleAreaApplet> {
    using type = single_area::SingleAreaGroup;
};
template <>
struct GroupOfApplet<single_line::SingleLineApplet> {
    using type = single_line::SingleLineGroup;
};

// A member of any group: its group and its place in the group's enumeration.
struct MemberRef {
    Group group = Group::DualArea;
    std::uint8_t index = 0;

    constexpr MemberRef() = default;
    constexpr MemberRef(dual_area::DualAreaApplet a) : group(Group::DualArea), index(static_cast<std::uint8_t>(a)) {}
    constexpr MemberRef(dual_line::DualLineApplet a) : group(Group::DualLine), index(static_cast<std::uint8_t>(a)) {}
    constexpr MemberRef(single_area::SingleAreaApplet a)
        : group(Group::SingleArea), index(static_cast<std::uint8_t>(a)) {}
    constexpr MemberRef(single_line::SingleLineApplet a)
        : group(Group::SingleLine), index(static_cast<std::uint8_t>(a)) {}

    // The group's own enumerator (the group must be G's).
    template <class A>
    constexpr A as() const {
        return static_cast<A>(index);
    }
    constexpr auto operator<=>(const MemberRef&) const = default;
};

// The applet's name, as its library and its tables know it.
constexpr const char* appletName(MemberRef m) {
    switch (m.group) {
    case Group::DualArea: return dual_area::appletName(m.as<dual_area::DualAreaApplet>());
    case Group::DualLine: return dual_line::appletName(m.as<dual_line::DualLineApplet>());
    case Group::SingleArea: return single_area::appletName(m.as<single_area::SingleAreaApplet>());
    case Group::SingleLine: return single_line::appletName(m.as<single_line::SingleLineApplet>());
    }
    return "";
}

inline std::ostream& operator<<(std::ostream& out, MemberRef m) { return out << appletName(m); }
inline void PrintTo(MemberRef m, std::ostream* out) { *out << appletName(m); }

// Calls f with the member's built tables (const orvo::models::Member<G>&) and returns its answer.
template <class F>
decltype(auto) withMember(MemberRef m, F&& f) {
    switch (m.group) {
    case Group::DualLine: return std::invoke(f, dual_line::memberOf(m.as<dual_line::DualLineApplet>()));
    case Group::SingleArea: return std::invoke(f, single_area::memberOf(m.as<single_area::SingleAreaApplet>()));
    case Group::SingleLine: return std::invoke(f, single_line::memberOf(m.as<single_line::SingleLineApplet>()));
    case Group::DualArea: break;
    }
    return std::invoke(f, dual_area::memberOf(m.as<dual_area::DualAreaApplet>()));
}

// ---- the member lists -----------------------------------------------------------------------

template <class G>
std::vector<MemberRef> membersOf() {
    std::vector<MemberRef> out;
    for (auto a : GroupTraits<G>::kApplets) out.emplace_back(a);
    return out;
}

inline std::vector<MemberRef> membersOf(Group group) {
    switch (group) {
    case Group::DualLine: return membersOf<dual_line::DualLineGroup>();
    case Group::SingleArea: return membersOf<single_area::SingleAreaGroup>();
    case Group::SingleLine: return membersOf<single_line::SingleLineGroup>();
    case Group::DualArea: break;
    }
    return membersOf<dual_area::DualAreaGroup>();
}

inline std::vector<MemberRef> allMemberList() {
    std::vector<MemberRef> out;
    for (Group g : {Group::DualArea, Group::DualLine, Group::SingleArea, Group::SingleLine}) {
        for (MemberRef m : membersOf(g)) out.push_back(m);
    }
    return out;
}

// The members of every group for which `keep` holds.
inline std::vector<MemberRef> memberListWhere(const std::function<bool(MemberRef)>& keep) {
    std::vector<MemberRef> out;
    for (MemberRef m : allMemberList()) {
        if (keep(m)) out.push_back(m);
    }
    return out;
}

// The members of the groups named, each group in its own order.
inline std::vector<MemberRef> groupMemberList(std::initializer_list<Group> groups) {
    std::vector<MemberRef> out;
    for (Group g : groups) {
        for (MemberRef m : membersOf(g)) out.push_back(m);
    }
    return out;
}
// The first member of each of the groups named: the group's reference applet.
inline std::vector<MemberRef> referenceMemberList(std::initializer_list<Group> groups = {
                                                      Group::DualArea, Group::DualLine, Group::SingleArea,
                                                      Group::SingleLine}) {
    std::vector<MemberRef> out;
    for (Group g : groups) out.push_back(membersOf(g).front());
    return out;
}

// The same as test parameters.
inline auto allMembers() { return ::testing::ValuesIn(allMemberList()); }
inline auto membersWhere(const std::function<bool(MemberRef)>& keep) {
    return ::testing::ValuesIn(memberListWhere(keep));
}
inline auto groupMembers(std::initializer_list<Group> groups) { return ::testing::ValuesIn(groupMemberList(groups)); }

inline std::string memberName(const ::testing::TestParamInfo<MemberRef>& info) { return appletName(info.param); }
// The same for a test over one group's own enumeration (appletTestName<DualLineApplet>).
template <class Applet>
std::string appletTestName(const ::testing::TestParamInfo<Applet>& info) {
    return appletName(info.param);
}

// ---- what a member is -----------------------------------------------------------------------

inline const orvo::models::AppletConstants& constantsOf(MemberRef m) {
    return withMember(m, [](const auto& member) -> const orvo::models::AppletConstants& { return member.constants(); });
}
inline std::int32_t portCountOf(MemberRef m) {
    return withMember(m, [](const auto& member) { return member.group().portCount; });
}
// The camera ports as DMA indexes: 0 and 1 on the dual groups, 0 on the single-camera ones.
inline std::vector<std::uint32_t> portsOf(MemberRef m) {
    std::vector<std::uint32_t> out;
    for (std::int32_t p = 0; p < portCountOf(m); ++p) out.push_back(static_cast<std::uint32_t>(p));
    return out;
}
inline bool hasRow(MemberRef m, std::int32_t fgId) {
    return withMember(m, [fgId](const auto& member) { return member.find(fgId) != nullptr; });
}
inline bool isAreaGroup(MemberRef m) { return m.group == Group::DualArea || m.group == Group::SingleArea; }
inline bool isLineGroup(MemberRef m) { return !isAreaGroup(m); }
inline bool isDualGroup(MemberRef m) { return m.group == Group::DualArea || m.group == Group::DualLine; }
inline bool hasGrayLut(MemberRef m) { return constantsOf(m).lut.gray(); }

// What a member's record says it has (its group's profileOf): a test that picks members by a
// trait reads it here, never from their names or a list of handles.
// A single-camera member whose camera is a Camera Link Medium one (the dual groups' cameras are
// Base ones).
inline bool hasMediumCamera(MemberRef m) {
    switch (m.group) {
    case Group::SingleArea:
        return single_area::profileOf(m.as<single_area::SingleAreaApplet>()).link == single_area::CameraLink::Medium;
    case Group::SingleLine:
        return single_line::profileOf(m.as<single_line::SingleLineApplet>()).link == single_line::CameraLink::Medium;
    case Group::DualArea:
    case Group::DualLine: break;
    }
    return false;
}

// ---- a test's own table of the members --------------------------------------------------------

// What a test pins for one member, beside its handle. A group's table of these holds one record
// per handle, in handle order, as the group's own tables stand (models/common/engine/AppletHandles.h);
// pinnedFor reads it by the handle's index, and a table that its group has outgrown (a member
// added to the group, not to the test) does not compile, where it would otherwise be read past its
// end:
//
//   constexpr members::Pinned<SingleAreaApplet, Facts> kFacts[] = {{SingleAreaApplet::kMidMosaic, {...}}, ...};
//   const Facts& f = members::pinnedFor(kFacts, GetParam());
template <class Applet, class Value>
struct Pinned {
    Applet applet;
    Value value;
};

template <class Applet, class Value, std::size_t N>
const Value& pinnedFor(const Pinned<Applet, Value> (&table)[N], Applet applet) {
    static_assert(N == GroupTraits<typename GroupOfApplet<Applet>::type>::kApplets.size(),
                  "a test's table holds one record per member of its group: pin the new member's");
    const Pinned<Applet, Value>& record = table[indexOf(applet)];
    EXPECT_TRUE(record.applet == applet) << appletName(applet) << ": the test's table is out of handle order";
    return record.value;
}

// The fact a test pins for a member in a map keyed by the member (or by its group's handle); a
// member without one fails the test, naming it, where the map's own at() would throw a bare
// exception out of a test over many members.
template <class Map>
const typename Map::mapped_type& pinnedIn(const Map& facts, const typename Map::key_type& applet) {
    if (const auto it = facts.find(applet); it != facts.end()) return it->second;
    ADD_FAILURE() << appletName(applet) << ": the test pins no fact for this member";
    static const typename Map::mapped_type kNone{};
    return kNone;
}

// The same for a member of any group, from the four groups' tables.
template <class Value, std::size_t A, std::size_t B, std::size_t C, std::size_t D>
const Value& pinnedFor(MemberRef m, const Pinned<dual_area::DualAreaApplet, Value> (&dualArea)[A],
                       const Pinned<dual_line::DualLineApplet, Value> (&dualLine)[B],
                       const Pinned<single_area::SingleAreaApplet, Value> (&singleArea)[C],
                       const Pinned<single_line::SingleLineApplet, Value> (&singleLine)[D]) {
    switch (m.group) {
    case Group::DualLine: return pinnedFor(dualLine, m.as<dual_line::DualLineApplet>());
    case Group::SingleArea: return pinnedFor(singleArea, m.as<single_area::SingleAreaApplet>());
    case Group::SingleLine: return pinnedFor(singleLine, m.as<single_line::SingleLineApplet>());
    case Group::DualArea: break;
    }
    return pinnedFor(dualArea, m.as<dual_area::DualAreaApplet>());
}

}  // namespace members
