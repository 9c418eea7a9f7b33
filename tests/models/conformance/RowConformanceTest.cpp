// The rows of every group, checked against what the built libraries do with them.

#include "tests/models/conformance/RowConformance.h"
#include "tests/models/dual_line_values/LineValuesFixture.h"
#include "tests/support/DualAreaTables.h"
#include "tests/support/DualLineTables.h"
#include "tests/support/SingleAreaTables.h"
#include "tests/support/SingleLineTables.h"

namespace conformance {
namespace {

using orvo::models::dual_area::DualAreaApplet;
using orvo::models::dual_area::memberOf;

class DualAreaRows : public ::testing::TestWithParam<DualAreaApplet> {};

TEST_P(DualAreaRows, NodesShowTheRowsLimits) { checkNodesAgainstRows(memberOf(GetParam())); }

TEST_P(DualAreaRows, DesignSlotsAreUniquePerPort) { checkDesignSlotsUnique(orvo::models::dual_area::memberOf(GetParam())); }

TEST_P(DualAreaRows, DefaultsLieInsideTheirChecks) { checkDefaultsInsideChecks(memberOf(GetParam())); }

TEST_P(DualAreaRows, ChecksHoldThroughTheExports) {
    if (!dual_area_values::libraryBuilt(GetParam())) GTEST_SKIP();
    checkRowsThroughTheExports(GetParam(), memberOf(GetParam()));
}

TEST_P(DualAreaRows, DesignReadsLieInsideTheirNodes) {
    if (!dual_area_values::libraryBuilt(GetParam())) GTEST_SKIP();
    checkDesignReadsInsideTheirNodes(GetParam(), memberOf(GetParam()));
}

TEST_P(DualAreaRows, StoredRowsSurviveASaveAndLoad) {
    if (!dual_area_values::libraryBuilt(GetParam())) GTEST_SKIP();
    checkRowsSurviveASaveAndLoad(GetParam(), memberOf(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Members, DualAreaRows, dual_area_values::kAllApplets, dual_area_values::appletTestName);

using orvo::models::dual_line::DualLineApplet;

class DualLineRows : public ::testing::TestWithParam<DualLineApplet> {};

TEST_P(DualLineRows, NodesShowTheRowsLimits) { checkNodesAgainstRows(orvo::models::dual_line::memberOf(GetParam())); }

TEST_P(DualLineRows, DesignSlotsAreUniquePerPort) { checkDesignSlotsUnique(orvo::models::dual_line::memberOf(GetParam())); }

TEST_P(DualLineRows, DefaultsLieInsideTheirChecks) {
    checkDefaultsInsideChecks(orvo::models::dual_line::memberOf(GetParam()));
}

// The Y offset's tree starts below what its setter takes (the Bayer designs' four lines, the
// others' one); the region updaters widen it (DualLineInfoTreeTest).
constexpr std::int32_t kLineTighterTree[] = {400};

TEST_P(DualLineRows, ChecksHoldThroughTheExports) {
    if (!dual_line_values::libraryBuilt(GetParam())) GTEST_SKIP();
    checkRowsThroughTheExports(GetParam(), orvo::models::dual_line::memberOf(GetParam()), kLineTighterTree);
}

TEST_P(DualLineRows, DesignReadsLieInsideTheirNodes) {
    if (!dual_line_values::libraryBuilt(GetParam())) GTEST_SKIP();
    checkDesignReadsInsideTheirNodes(GetParam(), orvo::models::dual_line::memberOf(GetParam()));
}

TEST_P(DualLineRows, StoredRowsSurviveASaveAndLoad) {
    if (!dual_line_values::libraryBuilt(GetParam())) GTEST_SKIP();
    checkRowsSurviveASaveAndLoad(GetParam(), orvo::models::dual_line::memberOf(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Members, DualLineRows, dual_line_values::kAllLineApplets,
                         dual_line_values::lineAppletTestName);

TEST(DualLineReference, StandsAsWritten) {
    namespace g = orvo::models::dual_line;
    checkReferenceStandsAsWritten(g::memberOf(DualLineApplet::kLuma), g::referenceRows(), g::referenceDesignRows());
}

using orvo::models::single_area::SingleAreaApplet;

class SingleAreaRows : public ::testing::TestWithParam<SingleAreaApplet> {};

TEST_P(SingleAreaRows, NodesShowTheRowsLimits) { checkNodesAgainstRows(orvo::models::single_area::memberOf(GetParam())); }

TEST_P(SingleAreaRows, DesignSlotsAreUniquePerPort) { checkDesignSlotsUnique(orvo::models::single_area::memberOf(GetParam())); }

TEST_P(SingleAreaRows, DefaultsLieInsideTheirChecks) {
    checkDefaultsInsideChecks(orvo::models::single_area::memberOf(GetParam()));
}

TEST_P(SingleAreaRows, ChecksHoldThroughTheExports) {
    if (!dual_area_values::libraryBuilt(GetParam())) GTEST_SKIP();
    checkRowsThroughTheExports(GetParam(), orvo::models::single_area::memberOf(GetParam()));
}

TEST_P(SingleAreaRows, DesignReadsLieInsideTheirNodes) {
    if (!dual_area_values::libraryBuilt(GetParam())) GTEST_SKIP();
    checkDesignReadsInsideTheirNodes(GetParam(), orvo::models::single_area::memberOf(GetParam()));
}

TEST_P(SingleAreaRows, StoredRowsSurviveASaveAndLoad) {
    if (!dual_area_values::libraryBuilt(GetParam())) GTEST_SKIP();
    checkRowsSurviveASaveAndLoad(GetParam(), orvo::models::single_area::memberOf(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Members, SingleAreaRows, orvo::models::single_area::kAllSingleAreaApplets,
                         orvo::models::single_area::appletTestName);

using orvo::models::single_line::SingleLineApplet;

class SingleLineRows : public ::testing::TestWithParam<SingleLineApplet> {};

TEST_P(SingleLineRows, NodesShowTheRowsLimits) { checkNodesAgainstRows(orvo::models::single_line::memberOf(GetParam())); }

TEST_P(SingleLineRows, DesignSlotsAreUniquePerPort) { checkDesignSlotsUnique(orvo::models::single_line::memberOf(GetParam())); }

TEST_P(SingleLineRows, DefaultsLieInsideTheirChecks) {
    checkDefaultsInsideChecks(orvo::models::single_line::memberOf(GetParam()));
}

TEST_P(SingleLineRows, ChecksHoldThroughTheExports) {
    if (!dual_area_values::libraryBuilt(GetParam())) GTEST_SKIP();
    checkRowsThroughTheExports(GetParam(), orvo::models::single_line::memberOf(GetParam()), kLineTighterTree);
}

TEST_P(SingleLineRows, DesignReadsLieInsideTheirNodes) {
    if (!dual_area_values::libraryBuilt(GetParam())) GTEST_SKIP();
    checkDesignReadsInsideTheirNodes(GetParam(), orvo::models::single_line::memberOf(GetParam()));
}

TEST_P(SingleLineRows, StoredRowsSurviveASaveAndLoad) {
    if (!dual_area_values::libraryBuilt(GetParam())) GTEST_SKIP();
    checkRowsSurviveASaveAndLoad(GetParam(), orvo::models::single_line::memberOf(GetParam()));
}

TEST(SingleLineReference, StandsAsWritten) {
    namespace g = orvo::models::single_line;
    checkReferenceStandsAsWritten(g::memberOf(SingleLineApplet::kMaxMosaicRgGb), g::referenceRows(),
                                  g::referenceDesignRows());
}

INSTANTIATE_TEST_SUITE_P(Members, SingleLineRows, ::testing::ValuesIn(orvo::models::single_line::kSingleLineApplets),
                         [](const ::testing::TestParamInfo<SingleLineApplet>& info) {
                             return std::string(orvo::models::single_line::appletName(info.param));
                         });

}  // namespace
}  // namespace conformance
