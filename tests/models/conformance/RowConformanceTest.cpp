// The rows of every member of every group, checked against what the built libraries do with them
// (RowConformance.h); and the build against the groups: a library for every member they list.

#include "tests/models/conformance/RowConformance.h"

#include <cstdint>
#include <filesystem>
#include <set>
#include <span>
#include <string>

#include "tests/models/support/AppletLibrary.h"
#include "tests/models/support/Members.h"

namespace conformance {
namespace row_conformance_test {

using members::MemberRef;

class Rows : public ::testing::TestWithParam<MemberRef> {};

TEST_P(Rows, NodesShowTheRowsLimits) {
    members::withMember(GetParam(), [](const auto& member) { checkNodesAgainstRows(member); });
}

TEST_P(Rows, DesignSlotsAreUniquePerPort) {
    members::withMember(GetParam(), [](const auto& member) { checkDesignSlotsUnique(member); });
}

TEST_P(Rows, DefaultsLieInsideTheirChecks) {
    members::withMember(GetParam(), [](const auto& member) { checkDefaultsInsideChecks(member); });
}

// The Y offset's tree of a line member starts below what its setter takes (the Bayer designs'
// four lines, the others' one); the region updaters widen it (forms/LineRegionFormTest.cpp).
constexpr std::int32_t kLineTighterTree[] = {400};

TEST_P(Rows, ChecksHoldThroughTheExports) {
    ASSERT_TRUE(members::libraryBuilt(GetParam()));
    const std::span<const std::int32_t> tighter =
        members::isLineGroup(GetParam()) ? std::span<const std::int32_t>(kLineTighterTree) : std::span<const std::int32_t>();
    members::withMember(GetParam(), [&](const auto& member) { checkRowsThroughTheExports(GetParam(), member, tighter); });
}

TEST_P(Rows, DesignReadsLieInsideTheirNodes) {
    ASSERT_TRUE(members::libraryBuilt(GetParam()));
    members::withMember(GetParam(), [&](const auto& member) { checkDesignReadsInsideTheirNodes(GetParam(), member); });
}

TEST_P(Rows, StoredRowsSurviveASaveAndLoad) {
    ASSERT_TRUE(members::libraryBuilt(GetParam()));
    members::withMember(GetParam(), [&](const auto& member) { checkRowsSurviveASaveAndLoad(GetParam(), member); });
}

INSTANTIATE_TEST_SUITE_P(Members, Rows, members::allMembers(), members::memberName);

// The build made the library of every member that a group lists, and every applet folder is a
// member of a group: a build with fewer applets than the groups list fails here, naming each one
// it lacks (and the tests that load the missing libraries fail as well).
TEST(BuiltLibraries, EveryMemberOfEveryGroupHasItsLibrary) {
    for (const MemberRef m : members::allMemberList()) EXPECT_TRUE(members::libraryBuilt(m));
}

TEST(BuiltLibraries, EveryAppletFolderIsAMemberOfAGroup) {
    std::set<std::string> listed, folders;
    for (const MemberRef m : members::allMemberList()) listed.insert(appletName(m));
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ORVO_SOURCE_DIR) + "/applets")) {
        if (entry.is_directory()) folders.insert(entry.path().filename().string());
    }
    for (const std::string& name : folders) {
        EXPECT_TRUE(listed.contains(name)) << "applets/" << name << " is the folder of no group's member";
    }
    for (const std::string& name : listed) EXPECT_TRUE(folders.contains(name)) << name << " has no folder in applets/";
}

// Each line group's reference, derived from its profile, stands as its rows are written.
TEST(LineReferences, StandAsWritten) {
    namespace dl = orvo::models::dual_line;
    checkReferenceStandsAsWritten(dl::memberOf(dl::DualLineApplet::kLuma), dl::referenceRows(),
                                  dl::referenceDesignRows());
    namespace sl = orvo::models::single_line;
    checkReferenceStandsAsWritten(sl::memberOf(sl::SingleLineApplet::kMaxMosaicRgGb), sl::referenceRows(),
                                  sl::referenceDesignRows());
}

}  // namespace row_conformance_test
}  // namespace conformance
