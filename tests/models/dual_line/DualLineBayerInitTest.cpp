// The one named setter only the dual-line group has (DualLineGroup.h, set_FG_BAYERINIT): the Bayer
// pattern of the Bayer member's colour converter, written to the demosaic stage and then to the
// white balance, through the exports of the built library. (The other members do not know the id:
// forms/ColourFormTest.cpp.)

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/models/support/Board.h"

namespace dual_line_bayer_init_test {

using members::Board;
using members::Write;

class DualLineBayerInit : public members::EachMemberTest {};

std::vector<members::MemberRef> membersOfDualLineBayerInit() { return members::memberListWhere([](members::MemberRef m) {
                             return m.group == members::Group::DualLine && members::hasRow(m, 13020);
                         }); }

TEST_F(DualLineBayerInit, PatternGoesToDeBayerThenWhiteBalance) {
    forEachMember(membersOfDualLineBayerInit(), [&] {
        Board& b = board();
        for (std::int32_t pattern : {3, 0, 2, 1}) {
            b.clearJournal();
            ASSERT_EQ(b.set(13020, pattern, 1), 0) << pattern;
            EXPECT_EQ(b.writes(),
                      (std::vector<Write>{Write("Device1_Process1_DeBayerRAW_Bayer_BayerInit", 1, 2, static_cast<std::uint64_t>(pattern)),
                                          Write("Device1_Process1_WhiteBalance_White_BayerInit", 1, 2,
                                                static_cast<std::uint64_t>(pattern))}));
            EXPECT_EQ(b.getInt(13020, 1), pattern);
        }
        EXPECT_EQ(b.set(13020, 4, 1), -6000);
        ASSERT_TRUE(b.design()->failWritesOf("Device1_Process0_WhiteBalance_White_BayerInit", -555));
        const std::int32_t before = b.getInt(13020, 0);
        EXPECT_EQ(b.set(13020, before == 3 ? 0 : 3, 0), -555);
        EXPECT_EQ(b.getInt(13020, 0), before);
    });
}

}  // namespace dual_line_bayer_init_test
