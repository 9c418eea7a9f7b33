// The defaults of the single-line members as a start-up applies them: the line trigger's period,
// exposure and mode, the routed outputs, and the Bayer members' pattern, in the stored values and
// in the design.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/models/support/Board.h"

namespace single_line_defaults_test {

using members::MemberRef;
using members::Write;
using Board = members::Board;
using A = orvo::models::single_line::SingleLineApplet;

// Every read in this file goes to DMA 0.
constexpr std::uint32_t kDma = 0;
// Prefix of the line trigger's register names in the design; each checked write appends the
// register's own name.
const std::string kTrigger = "Device1_Process0_Trigger_Trigger_";
// True for members whose profile colour counts as Bayer; only those get the pattern check.
bool isBayer(MemberRef a) {
    namespace sl = orvo::models::single_line;
    return sl::bayer(sl::profileOf(a.as<A>()).colour);
}
std::vector<MemberRef> singleLineMembers() { return members::groupMemberList({members::Group::SingleLine}); }

class SingleLineDefaults : public members::EachMemberTest {};

TEST_F(SingleLineDefaults, ReachTheDesign) {
    // The journal is cleared for each member, so writes() lists only that member's start-up.
    forEachMember(singleLineMembers(), [&] {
        orvo::sim::board::clearJournal();
        Board started(applet(), 0);
        ASSERT_NE(started.record(), nullptr) << started.openError();
        EXPECT_EQ(started.getDouble(96, kDma), 200.0);
        EXPECT_EQ(started.getDouble(10030, kDma), 19.0);
        EXPECT_EQ(started.getInt(200384, kDma), 2002);
        // Linear search for an exact match. Only the presence of a write is checked, not its
        // position or how often it occurs.
        const auto has = [&](const Write& w) {
            for (const Write& x : started.writes()) {
                if (x == w) return true;
            }
            return false;
        };
        // The stored values 200.0 and 19.0 read above must also have been written to the design as
        // real values.
        EXPECT_TRUE(has(Write::real5(kTrigger + "ExsyncPeriod", 0, 200.0)));
        EXPECT_TRUE(has(Write::real5(kTrigger + "ExsyncExposure", 0, 19.0)));
        EXPECT_TRUE(has({kTrigger + "LineTriggerMode", 0, 2, 0}));
        EXPECT_TRUE(has({"Device1_Process1_Trigger_OutputMapping_SelectGPO_Select0_SelectSignal_Select", 0, 2, 3}));
        EXPECT_TRUE(has({"Device1_Process1_Trigger_OutputMapping_CamTrigger0_CC1_SelectSignal_Select", 0, 2, 1}));
        // Only Bayer members carry the pattern parameter 200365, so the others skip this read.
        if (isBayer(applet())) {
            EXPECT_EQ(started.getInt(200365, kDma), 2);
        }
    });
}

}  // namespace single_line_defaults_test
