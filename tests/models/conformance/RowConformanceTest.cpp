// The rows of every group, checked against what the built libraries do with them.

#include "tests/models/conformance/RowConformance.h"
#include "tests/support/DualAreaTables.h"

namespace conformance {
namespace {

using orvo::models::dual_area::DualAreaApplet;
using orvo::models::dual_area::memberOf;

class DualAreaRows : public ::testing::TestWithParam<DualAreaApplet> {};

TEST_P(DualAreaRows, NodesShowTheRowsLimits) { checkNodesAgainstRows(memberOf(GetParam())); }

TEST_P(DualAreaRows, DefaultsLieInsideTheirChecks) { checkDefaultsInsideChecks(memberOf(GetParam())); }

TEST_P(DualAreaRows, ChecksHoldThroughTheExports) {
    if (!dual_area_values::libraryBuilt(GetParam())) GTEST_SKIP();
    checkRowsThroughTheExports(GetParam(), memberOf(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Members, DualAreaRows, dual_area_values::kAllApplets, dual_area_values::appletTestName);

}  // namespace
}  // namespace conformance
