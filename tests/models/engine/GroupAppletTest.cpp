// The applet object of every group before start-up: the tables it leaves empty until start-up
// fills them, the switches it reads, where it finds itself, its identity, the DMA operations it
// does not implement, and the definition a library is built from. What each member starts with
// is the member's own (the group folders).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/applet/AppletDefinition.h"
#include "tests/models/support/Members.h"

namespace group_applet_test {

using members::MemberRef;
using orvo::models::GroupApplet;
using orvo::models::Member;

class GroupAppletOf : public ::testing::TestWithParam<MemberRef> {};

TEST_P(GroupAppletOf, ConstructorLeavesEveryDesignIdZeroAndTheTablesEmpty) {
    members::withMember(GetParam(), [](const auto& member) {
        GroupApplet object(member);
        ASSERT_EQ(object.designIds().size(), member.designRows().size());
        for (std::size_t slot = 0; slot < object.designIds().size(); ++slot) ASSERT_EQ(object.designIds()[slot], 0) << slot;
        EXPECT_EQ(object.getNrOfParameter(), 0);
        EXPECT_EQ(object.getParameterName(0), nullptr);
        EXPECT_EQ(object.getEventMask("FG_OVERFLOW_CAM0"), 0u);
        EXPECT_EQ(&object.constants(), &member.constants());
        EXPECT_THROW(object.portValues(member.group().portCount), std::out_of_range);
    });
}

TEST_P(GroupAppletOf, IdentityIsTheMembersAndTheDmaOperationsAreNotImplemented) {
    members::withMember(GetParam(), [&](const auto& member) {
        GroupApplet object(member);
        EXPECT_STREQ(object.getVendorName(), "Orvane GmbH");
        EXPECT_STREQ(object.getAppletName(), appletName(GetParam()));
        EXPECT_STREQ(object.getWrapperVersion(), member.identity().wrapperVersion);
        EXPECT_EQ(object.getLoadAppletId(), 0);
        EXPECT_EQ(object.gdxFileName(), std::string(appletName(GetParam())) + ".gdx");
        try {
            object.processChannelToDma(0);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "processChannelToDma() is not implemented.");
        }
        EXPECT_THROW(object.mapDmaToFormat(0), std::runtime_error);
        EXPECT_THROW(object.setDmaAlignment(0, 0), std::runtime_error);
        EXPECT_THROW(object.getDmaAlignment(0), std::runtime_error);
    });
}

// Linked into this test program, the object finds the program and takes its name as its section
// of inspect.conf.
TEST_P(GroupAppletOf, LibraryLocationGivesTheProgramsName) {
    members::withMember(GetParam(), [](const auto& member) {
        GroupApplet object(member);
        EXPECT_EQ(object.libraryBaseName(), "engine_tests");
    });
}

// The definition a library of the member is built from. The object it creates is the applet the
// library is (thisApplet()): this program stands for Cap_PairLiteFrameMosaic, which no group but
// its own has.
TEST_P(GroupAppletOf, DefinitionNamesTheMemberAndCreatesTheProgramsApplet) {
    const MemberRef m = GetParam();
    members::withMember(m, [&]<class G>(const Member<G>& member) {
        using Applet = typename members::GroupTraits<G>::Applet;
        const orvo::applet::AppletDefinition d = makeAppletDefinition(m.as<Applet>(), {});
        EXPECT_STREQ(d.appletName, appletName(m));
        EXPECT_STREQ(d.gdxFileName, member.gdxFileName());
        EXPECT_EQ(std::string(d.gdxFileName), std::string(appletName(m)) + ".gdx");
        EXPECT_EQ(d.gdxFileKey, 29969);
        ASSERT_NE(d.create, nullptr);
        if (members::GroupTraits<G>::kGroup == members::Group::DualArea) {
            std::unique_ptr<orvo::applet::FgZtWrapper> created(d.create());
            EXPECT_STREQ(created->getAppletName(), "Cap_PairLiteFrameMosaic");
        } else {
            try {
                delete d.create();
                ADD_FAILURE() << "another group's definition created an object";
            } catch (std::int32_t code) {
                EXPECT_EQ(code, orvo::applet::kErrorNotSupported);
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Members, GroupAppletOf, members::allMembers(), members::memberName);

// The wrapper versions the members' Info texts carry (their last two parts).
TEST(GroupApplet, WrapperVersionsOfTheMembers) {
    struct Case {
        MemberRef member;
        const char* version;
    };
    const Case cases[] = {
        {orvo::models::dual_area::DualAreaApplet::kMosaic, "1.8"},
        {orvo::models::dual_area::DualAreaApplet::kLuma, "1.7"},
        {orvo::models::dual_line::DualLineApplet::kLuma, "2.8"},
        {orvo::models::dual_line::DualLineApplet::kTri, "2.0"},
        {orvo::models::dual_line::DualLineApplet::kMosaic, "0.2"},
    };
    for (const Case& c : cases) {
        members::withMember(c.member, [&](const auto& member) {
            GroupApplet object(member);
            EXPECT_STREQ(object.getWrapperVersion(), c.version) << c.member;
        });
    }
}

// Direct register access is on for a whole true word in ORVO_ENABLE_DRA, in any case, and for
// nothing else; without the variable it is off. Every group's object reads it the same way.
TEST(GroupApplet, DirectRegisterAccessFollowsTheTrueWords) {
    struct Case {
        const char* value;
        bool on;
    };
    const Case cases[] = {{"yes", true},    {"YES", true},    {"True", true},  {"TRUE", true}, {"oN", true},
                          {"On", true},     {"1", true},      {" yes", false}, {"yes ", false}, {"y", false},
                          {"2", false},     {"enabled", false}, {"", false}};
    for (const MemberRef m : members::memberListWhere([](MemberRef r) { return r.index == 0; })) {
        members::withMember(m, [&](const auto& member) {
            for (const Case& c : cases) {
                ::setenv("ORVO_ENABLE_DRA", c.value, 1);
                GroupApplet object(member);
                EXPECT_EQ(object.directRegisterAccess(), c.on) << m << ": '" << c.value << "'";
            }
            ::unsetenv("ORVO_ENABLE_DRA");
            GroupApplet object(member);
            EXPECT_FALSE(object.directRegisterAccess()) << m;
        });
    }
}

}  // namespace group_applet_test
