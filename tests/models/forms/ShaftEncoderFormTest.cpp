// Shaft encoder through the exports of the three line applets: the values each parameter accepts
// and writes on each port, the decoder mode that waits for the encoder to be switched on, the
// compensation count read back from the design, and the rollback of a failed write.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/models/support/Board.h"

namespace shaft_encoder_form_test {

using members::MemberRef;
using members::Write;
using LineBoard = members::Board;
using orvo::models::dual_line::DualLineApplet;

// Parameter ids handed to Board::set and getInt; each one is kept separately per port, 0 or 1.
constexpr std::int32_t kShaftEncoderInSrc = 9100;
constexpr std::int32_t kShaftEncoderOn = 9110;
constexpr std::int32_t kShaftEncoderLeading = 9120;
constexpr std::int32_t kShaftEncoderMode = 110065;
constexpr std::int32_t kCompensationEnable = 200370;
constexpr std::int32_t kCompensationCount = 200371;

// Builds the design parameter name of a trigger leaf on a port, e.g. trigger(1,
// "Trigger_EncoderABMode") gives "Device1_Process1_Trigger_Trigger_EncoderABMode".
std::string trigger(std::uint32_t port, const std::string& leaf) {
    return "Device1_Process" + std::to_string(port) + "_Trigger_" + leaf;
}
// Expected journal entry for a write to a trigger leaf, with the port as its DMA index and type 2
// as in every write these tests expect.
Write u32(std::uint32_t port, const std::string& leaf, std::uint64_t value) {
    return Write(trigger(port, leaf), port, 2, value);
}

class ShaftEncoder : public members::EachMemberTest {};

// One set call and its expectations: the return code, and the leaf writes in the order they must
// appear; an empty list means the set reaches no design parameter.
struct Case {
    std::int32_t id;
    std::int32_t value;
    std::int32_t code;
    std::vector<std::pair<std::string, std::uint64_t>> writes;
};

std::vector<MemberRef> membersOfShaftEncoder() { return members::groupMemberList({members::Group::DualLine}); }

TEST_F(ShaftEncoder, ParametersAcceptTheirListsAndRangesOnEachPort) {
    forEachMember(membersOfShaftEncoder(), [&] {
        // Input B values map to select codes (19 gives 11) while 8 and -1 are refused; every mode
        // set in this list is refused, since accepted modes write nothing while the encoder is
        // off.
        const std::vector<Case> cases = {
            // Input B: source register 1, then the select code.
            {kShaftEncoderInSrc, 0, 0, {{"Trigger_LineTrgInSourceB", 1}, {"InputSignal_LineTrgInSourceB_Input_Select", 0}}},
            {kShaftEncoderInSrc, 5, 0, {{"Trigger_LineTrgInSourceB", 1}, {"InputSignal_LineTrgInSourceB_Input_Select", 5}}},
            {kShaftEncoderInSrc, 19, 0, {{"Trigger_LineTrgInSourceB", 1}, {"InputSignal_LineTrgInSourceB_Input_Select", 11}}},
            {kShaftEncoderInSrc, 8, -6000, {}},
            {kShaftEncoderInSrc, -1, -6000, {}},
            {kShaftEncoderLeading, 1, 0, {{"Trigger_EncoderABLead", 1}}},
            {kShaftEncoderLeading, 0, 0, {{"Trigger_EncoderABLead", 0}}},
            {kShaftEncoderLeading, 2, -6000, {}},
            {kCompensationEnable, 0, 0, {{"Trigger_EncoderCompensation", 0}}},
            {kCompensationEnable, 1, 0, {{"Trigger_EncoderCompensation", 1}}},
            {kCompensationEnable, 2, -6000, {}},
            {kShaftEncoderOn, 2, -6000, {}},
            {kShaftEncoderOn, -1, -6000, {}},
            {kShaftEncoderMode, 0, -6000, {}},
            {kShaftEncoderMode, 4, -6000, {}},
        };
        LineBoard& b = board();
        // The cases run one after another on the same board, so each starts from the state the
        // previous case left.
        for (std::uint32_t port : {0u, 1u}) {
            for (const Case& c : cases) {
                SCOPED_TRACE("id " + std::to_string(c.id) + " value " + std::to_string(c.value) + " port " +
                             std::to_string(port));
                // Read before the set so that a refused case can be checked against the value it
                // must leave.
                const std::int32_t before = b.getInt(c.id, port);
                // Clearing first makes writes() show only the journal entries of the next set.
                b.clearJournal();
                EXPECT_EQ(b.set(c.id, c.value, port), c.code);
                std::vector<Write> expected;
                for (const auto& [leaf, value] : c.writes) expected.push_back(u32(port, leaf, value));
                EXPECT_EQ(b.writes(), expected);
                // A refused set keeps the earlier value; an accepted one answers the new value.
                EXPECT_EQ(b.getInt(c.id, port), c.code == 0 ? c.value : before);
            }
        }
    });
}

// The count is answered from the design, so a read-back shows what reached it.
TEST_F(ShaftEncoder, CompensationCountIsBoundedUnsignedAndReadFromTheDesign) {
    forEachMember(membersOfShaftEncoder(), [&] {
        LineBoard& b = board();
        for (std::uint32_t port : {0u, 1u}) {
            b.clearJournal();
            // 0xFFFFF is the largest count accepted; 0x100000 and -1 are refused below without any
            // write.
            ASSERT_EQ(b.set(kCompensationCount, 0xFFFFF, port), 0);
            EXPECT_EQ(b.writes(), std::vector<Write>{u32(port, "Trigger_EncoderCompensationCount", 0xFFFFF)});
            EXPECT_EQ(b.getInt(kCompensationCount, port), 0xFFFFF);
            for (std::int32_t refused : {0x100000, -1}) {
                b.clearJournal();
                EXPECT_EQ(b.set(kCompensationCount, refused, port), -6000) << refused;
                EXPECT_TRUE(b.writes().empty());
            }
            EXPECT_EQ(b.getInt(kCompensationCount, port), 0xFFFFF);
        }
        // Port 1's count changes while port 0 still answers 0xFFFFF.
        EXPECT_EQ(b.set(kCompensationCount, 0, 1), 0);
        EXPECT_EQ(b.getInt(kCompensationCount, 0), 0xFFFFF) << "each port has its own counter";
        // What the get answers is the design's count, not a stored value.
        b.design()->setStatus("Device1_Process1_Trigger_Trigger_EncoderCompensationCount", {77, 0});
        EXPECT_EQ(b.getInt(kCompensationCount, 1), 77);
    });
}

TEST_F(ShaftEncoder, FilterModeReachesTheDecoderOnlyWhileTheEncoderIsOn) {
    forEachMember(membersOfShaftEncoder(), [&] {
        LineBoard& b = board();
        const std::string abMode = "Trigger_EncoderABMode";
        for (std::uint32_t port : {0u, 1u}) {
            SCOPED_TRACE(port);
            b.clearJournal();
            // Mode 3 while the encoder is off is stored only; switching on then writes the stored
            // mode to the decoder.
            ASSERT_EQ(b.set(kShaftEncoderMode, 3, port), 0);   // FILTER_X4 while off: stored only
            EXPECT_TRUE(b.writes().empty());
            EXPECT_EQ(b.getInt(kShaftEncoderMode, port), 3);

            ASSERT_EQ(b.set(kShaftEncoderOn, 1, port), 0);
            EXPECT_EQ(b.writes(), std::vector<Write>{u32(port, abMode, 3)});

            b.clearJournal();
            ASSERT_EQ(b.set(kShaftEncoderMode, 2, port), 0);   // on: written at once
            EXPECT_EQ(b.writes(), std::vector<Write>{u32(port, abMode, 2)});

            b.clearJournal();
            // Switching off writes 0 to the decoder, yet the stored mode still reads 2.
            ASSERT_EQ(b.set(kShaftEncoderOn, 0, port), 0);     // off: the decoder gets 0
            EXPECT_EQ(b.writes(), std::vector<Write>{u32(port, abMode, 0)});
            EXPECT_EQ(b.getInt(kShaftEncoderMode, port), 2);
            EXPECT_EQ(b.getInt(kShaftEncoderOn, port), 0);
        }
    });
}

TEST_F(ShaftEncoder, FailedWriteRestoresTheValue) {
    forEachMember(membersOfShaftEncoder(), [&] {
        LineBoard& b = board();
        // Every write to port 1's AB mode parameter now returns -77, so switching port 1 on fails
        // and the on flag reads 0 again.
        ASSERT_TRUE(b.design()->failWritesOf(trigger(1, "Trigger_EncoderABMode"), -77));
        EXPECT_EQ(b.set(kShaftEncoderOn, 1, 1), -77);
        EXPECT_EQ(b.getInt(kShaftEncoderOn, 1), 0);
        // Still off: a mode change does not try the decoder.
        b.clearJournal();
        // The mode is stored but, with the encoder still off, nothing is written.
        EXPECT_EQ(b.set(kShaftEncoderMode, 2, 1), 0);
        EXPECT_TRUE(b.writes().empty());
        // The failure is tied to port 1's parameter name only, so port 0 switches on normally.
        EXPECT_EQ(b.set(kShaftEncoderOn, 1, 0), 0) << "port 0 writes its own decoder";

        ASSERT_TRUE(b.design()->failWritesOf(trigger(0, "InputSignal_LineTrgInSourceB_Input_Select"), -78));
        b.clearJournal();
        // Source 16 writes the source register, then select code 8; the select write fails with
        // -78, so the stored source goes back to the port's starting 2 while the first write stays
        // in the journal.
        EXPECT_EQ(b.set(kShaftEncoderInSrc, 16, 0), -78);
        EXPECT_EQ(b.writes(), (std::vector<Write>{u32(0, "Trigger_LineTrgInSourceB", 1),
                                                  u32(0, "InputSignal_LineTrgInSourceB_Input_Select", 8)}));
        EXPECT_EQ(b.getInt(kShaftEncoderInSrc, 0), 2);   // TRGINSRC_GPI_2, as the port started
    });
}

}  // namespace shaft_encoder_form_test
