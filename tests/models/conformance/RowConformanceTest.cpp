// The rows of every member of every group, checked against what the built libraries do with them
// (RowConformance.h).

#include "tests/models/conformance/RowConformance.h"

#include <cstdint>
#include <span>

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
    if (!members::libraryBuilt(GetParam())) GTEST_SKIP();
    const std::span<const std::int32_t> tighter =
        members::isLineGroup(GetParam()) ? std::span<const std::int32_t>(kLineTighterTree) : std::span<const std::int32_t>();
    members::withMember(GetParam(), [&](const auto& member) { checkRowsThroughTheExports(GetParam(), member, tighter); });
}

TEST_P(Rows, DesignReadsLieInsideTheirNodes) {
    if (!members::libraryBuilt(GetParam())) GTEST_SKIP();
    members::withMember(GetParam(), [&](const auto& member) { checkDesignReadsInsideTheirNodes(GetParam(), member); });
}

TEST_P(Rows, StoredRowsSurviveASaveAndLoad) {
    if (!members::libraryBuilt(GetParam())) GTEST_SKIP();
    members::withMember(GetParam(), [&](const auto& member) { checkRowsSurviveASaveAndLoad(GetParam(), member); });
}

INSTANTIATE_TEST_SUITE_P(Members, Rows, members::allMembers(), members::memberName);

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
