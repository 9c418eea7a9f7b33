// Every entry an enumeration node offers on a port is a value its setter takes: set through the
// exports of the built applet library, no entry is refused as unknown or out of range. Each node
// gets a fresh board, so that one parameter's entries do not meet another's earlier values (a
// custom bit shift is refused for some formats, for instance).

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/models/support/Board.h"

namespace info_entries_test {

using members::Board;
using orvo::info::ParameterInfoNode;


constexpr std::int32_t kOutOfRange = -6000;
constexpr std::int32_t kUnknown = -2070;

class InfoEntries : public members::MemberTest {};

TEST_P(InfoEntries, EveryOfferedEntryIsTakenByTheSetter) {
    for (std::int32_t port : {0, 1}) {
        for (const ParameterInfoNode* node : board().leaves(port)) {
            if (node->kind != orvo::info::kKindEnumeration || (node->access & 2) == 0) continue;
            const auto& e = node->value.enumeration;
            for (std::int32_t k = 0; k < e.entryCount; ++k) {
                orvo::sim::board::resetSimulation();
                Board fresh(applet());
                ASSERT_NE(fresh.record(), nullptr);
                const std::int32_t result = fresh.set(node->fgId, e.values[k], static_cast<std::uint32_t>(port));
                EXPECT_NE(result, kOutOfRange) << node->displayName << " " << e.names[k] << " port " << port;
                EXPECT_NE(result, kUnknown) << node->displayName << " " << e.names[k] << " port " << port;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Members, InfoEntries, members::groupMembers({members::Group::DualArea}), members::memberName);

}  // namespace info_entries_test
