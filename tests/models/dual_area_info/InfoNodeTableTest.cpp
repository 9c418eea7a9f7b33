// The info-node table against the other tables of the same FG parameters: every node names a
// parameter of the applet's registry and of its set/get dispatch, read-only exactly where the
// dispatch has no setter, and the table holds one node per parameter and member.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "models/dual_area/DualAreaFgParameters.h"
#include "models/dual_area/DualAreaInfoNodes.h"
#include "models/dual_area/DualAreaValues.h"

namespace orvo::models::dual_area {
namespace {

class InfoNodeTable : public ::testing::TestWithParam<DualAreaApplet> {};

TEST_P(InfoNodeTable, EveryNodeIsAParameterTheDispatchKnowsWithItsAccess) {
    const DualAreaApplet applet = GetParam();
    std::map<std::int32_t, std::string> registry;
    for (const FgParameterRow& row : fgParameterRows(applet)) registry[row.id] = row.name;
    const DualAreaValueTable& values = dualAreaValueTable(applet);

    std::set<std::int32_t> seen;
    for (const InfoNodeRow& node : infoNodeRows()) {
        if (!node.in(applet)) continue;
        SCOPED_TRACE(std::to_string(node.fgId) + " " + node.displayName);
        EXPECT_TRUE(seen.insert(node.fgId).second) << "two nodes for one parameter";
        ASSERT_EQ(registry.count(node.fgId), 1u) << "not a parameter of the applet";

        const DualAreaValueRow* row = values.find(node.fgId);
        ASSERT_NE(row, nullptr) << "the dispatch does not know " << registry[node.fgId];
        if (row->name != nullptr) {
            EXPECT_EQ(registry[node.fgId], row->name);
        }
        EXPECT_TRUE(row->readable()) << registry[node.fgId] << " cannot be read";
        const bool writable = (node.access & 2) != 0;
        EXPECT_EQ(writable, !row->readOnly()) << registry[node.fgId];
        // Access 3 marks the geometry and format parameters, 7 every other writable one.
        if (writable) {
            EXPECT_TRUE(node.access == 7 || node.access == 3);
        } else {
            EXPECT_EQ(node.access, 1);
        }
    }
    // Every FG parameter has a node but the SDK's own ones.
    const std::set<std::int32_t> sdkOwn = {601, 3050, 3060, 3070, 3080, 3090, 5210};
    for (const auto& [id, name] : registry) {
        if (sdkOwn.count(id) != 0) continue;
        EXPECT_EQ(seen.count(id), 1u) << name << " has no node";
    }
}

INSTANTIATE_TEST_SUITE_P(Members, InfoNodeTable,
                         ::testing::Values(DualAreaApplet::kMosaic, DualAreaApplet::kLuma, DualAreaApplet::kTri),
                         [](const auto& info) { return std::string(appletName(info.param)); });

}  // namespace
}  // namespace orvo::models::dual_area
