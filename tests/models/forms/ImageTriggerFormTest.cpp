// Image trigger through the exports of the three line applets: the design values and Y gating of
// each mode (with the Bayer member's halved gating and shorter gate), the asynchronous height that
// reaches the gate only in its mode, the input, delay and debouncing values, and the rollback of
// a failed write.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "tests/models/support/Board.h"

namespace image_trigger_form_test {

using members::MemberRef;
using members::Write;
using LineBoard = members::Board;
using orvo::models::dual_line::DualLineApplet;

constexpr std::int32_t kImgTriggerMode = 8104;
constexpr std::int32_t kImgTriggerOn = 8106;
constexpr std::int32_t kImgTriggerInSrc = 8113;
constexpr std::int32_t kImgTriggerInPolarity = 8116;
constexpr std::int32_t kImgTriggerGateDelay = 8118;
constexpr std::int32_t kImgTriggerDebouncing = 110064;
constexpr std::int32_t kImgTriggerAsyncHeight = 110067;

// Builds the full register name from the port and leaf, so port 1 with "Trigger_Trigger_YLength"
// gives "Device1_Process1_Trigger_Trigger_YLength".
std::string named(std::uint32_t port, const std::string& leaf) {
    return "Device1_Process" + std::to_string(port) + "_" + leaf;
}
// Expected integer write: the register name, the port, the constant 2 that every integer write in
// these tests carries, then the value.
Write u32(std::uint32_t port, const std::string& leaf, std::uint64_t value) {
    return Write(named(port, leaf), port, 2, value);
}

// The gate writes: offset 0, the length, then the offset.
std::vector<Write> gate(std::uint32_t port, std::uint64_t yOffset, std::uint64_t length) {
    // Writes come back in journal order, so a comparison with writes() also checks the order:
    // gate(1, 10, 500) gives YOffset 0, YLength 500, then YOffset 10.
    return {u32(port, "Trigger_Trigger_YOffset", 0), u32(port, "Trigger_Trigger_YLength", length),
            u32(port, "Trigger_Trigger_YOffset", yOffset)};
}

// Adds mosaic() to the base fixture; the tests read board() and applet() inside the lambda they
// pass to forEachMember.
class ImageTrigger : public members::EachMemberTest {
protected:
    // True only for the dual-line member whose profile colour is BayerRgGb; this decides the
    // halved height, the 0xFFFF longest gate and FvalMode 0 in the tests below.
    bool mosaic() const {
        namespace dl = orvo::models::dual_line;
        return dl::profileOf(applet().as<DualLineApplet>()).colour == dl::Colour::BayerRgGb;
    }
};

// All dual-line group members, each run through the same checks.
std::vector<MemberRef> membersOfImageTrigger() { return members::groupMemberList({members::Group::DualLine}); }

// The ports start with height 1024 and Y offset 0, the asynchronous height at 1024.
TEST_F(ImageTrigger, EachModeWritesItsDesignValuesThenTheGate) {
    forEachMember(membersOfImageTrigger(), [&] {
        // One row per accepted mode: the design values it should write, and which gate length it
        // takes (image height, stored asynchronous height, or the longest gate).
        struct Row {
            std::int32_t mode;
            std::uint64_t imgTriggerMode, maxGatedHeight, fvalMode, selectSource;
            enum Length { kHeight, kAsyncHeight, kLongest } length;
        };
        const std::vector<Row> rows = {
            {0, 0, 0, 1, 0, Row::kHeight},        // FREE_RUN
            {2, 1, 0, 1, 0, Row::kHeight},        // ASYNC_TRIGGER
            {8, 1, 0, 1, 0, Row::kAsyncHeight},   // ASYNC_TRIGGER_MULTIFRAME
            {5, 2, 0, 1, 0, Row::kHeight},        // ASYNC_GATED
            {6, 2, 1, 1, 0, Row::kLongest},       // ASYNC_GATED_MULTIFRAME
            {9, 0, 0, 0, 1, Row::kLongest},       // CAMERA_FVAL_MULTIFRAME
        };
        // The Bayer member gives its gate half the height and offset, a shorter longest gate, and
        // keeps the camera's FVAL mode at 0.
        const std::uint64_t height = mosaic() ? 512 : 1024;
        // The longest gate is 16 bits on the Bayer member and 24 bits on the others.
        const std::uint64_t longest = mosaic() ? 0xFFFF : 0xFFFFFF;
        LineBoard& b = board();
        // Each row runs on both ports, so a port's writes must name only that port's process.
        for (std::uint32_t port : {0u, 1u}) {
            for (const Row& r : rows) {
                SCOPED_TRACE("mode " + std::to_string(r.mode) + " port " + std::to_string(port));
                // Clearing first leaves only this set's writes in the journal.
                b.clearJournal();
                ASSERT_EQ(b.set(kImgTriggerMode, r.mode, port), 0);
                // Expected order: FVAL mode, FVAL source, trigger mode and gated height, then the
                // gate, then the image height.
                std::vector<Write> expected = {
                    u32(port, "Camera_FvalMode", mosaic() ? 0 : r.fvalMode),
                    u32(port, "Trigger_CameraFVALMode_SelectSource", r.selectSource),
                    u32(port, "Trigger_Trigger_ImgTriggerMode", r.imgTriggerMode),
                    u32(port, "Trigger_Trigger_MaxGatedHeight", r.maxGatedHeight),
                };
                // Mode 8 uses the stored asynchronous height, 1024 on every member because it is
                // not halved; mode 6 on the Bayer member takes 0xFFFF, and on the others 0xFFFFFF.
                const std::uint64_t length = r.length == Row::kHeight ? height
                                             : r.length == Row::kAsyncHeight ? 1024 : longest;
                // The gate's final offset is 0 because the ports start at Y offset 0.
                for (Write& w : gate(port, 0, length)) expected.push_back(std::move(w));
                // The image height is written last and is halved on the Bayer member like the
                // gate.
                expected.push_back(u32(port, "ImageHeight_ImageHeight", height));
                EXPECT_EQ(b.writes(), expected);
                EXPECT_EQ(b.getInt(kImgTriggerMode, port), r.mode);
            }
        }
        // Mode values missing from the table, and -1, return -6000 and must leave the journal
        // empty.
        for (std::int32_t refused : {1, 3, 4, 7, 10, -1}) {
            b.clearJournal();
            EXPECT_EQ(b.set(kImgTriggerMode, refused, 1), -6000) << refused;
            EXPECT_TRUE(b.writes().empty());
        }
        // Port 1 keeps 9, the last accepted row, so refused modes never overwrite the stored mode.
        EXPECT_EQ(b.getInt(kImgTriggerMode, 1), 9);
    });
}

TEST_F(ImageTrigger, AsyncHeightReachesTheGateOnlyInItsMode) {
    forEachMember(membersOfImageTrigger(), [&] {
        LineBoard& b = board();
        // The Bayer member's asynchronous height starts at 4; the others start at 1.
        const std::int32_t minimum = mosaic() ? 4 : 1;
        for (std::uint32_t port : {0u, 1u}) {
            SCOPED_TRACE(port);
            b.clearJournal();
            // FREE_RUN: stored only.
            ASSERT_EQ(b.set(kImgTriggerAsyncHeight, 16777216, port), 0);
            ASSERT_EQ(b.set(kImgTriggerAsyncHeight, minimum, port), 0);
            EXPECT_TRUE(b.writes().empty());
            EXPECT_EQ(b.getInt(kImgTriggerAsyncHeight, port), minimum);
            // Refused: one below the minimum, 0, 2^24 + 1 and -1. On non-Bayer members minimum - 1
            // is also 0, so that value is checked twice.
            for (std::int32_t refused : {minimum - 1, 0, 16777217, -1}) {
                EXPECT_EQ(b.set(kImgTriggerAsyncHeight, refused, port), -6000) << refused;
            }
            // The refusals leave the stored minimum untouched.
            EXPECT_EQ(b.getInt(kImgTriggerAsyncHeight, port), minimum);

            // The mode takes the stored height as its gate length.
            ASSERT_EQ(b.set(kImgTriggerAsyncHeight, 300, port), 0);
            // Cleared after storing 300, so the journal holds only the writes caused by the mode
            // change.
            b.clearJournal();
            ASSERT_EQ(b.set(kImgTriggerMode, 8, port), 0);
            // writesTo keeps only the writes whose names contain "YLength"; exactly one is
            // expected, carrying the stored 300.
            EXPECT_EQ(b.writesTo("YLength"), std::vector<Write>{u32(port, "Trigger_Trigger_YLength", 300)});

            // In that mode a new height rewrites the gate with the full stored offset, no image height.
            b.clearJournal();
            // In mode 8 the new height reprograms the gate right away: offset 0, length 777, then
            // the stored offset 0, with no image height write.
            ASSERT_EQ(b.set(kImgTriggerAsyncHeight, 777, port), 0);
            EXPECT_EQ(b.writes(), gate(port, 0, 777));
        }
        // Port 0 is still in mode 8 here: the Bayer member refuses 3 because it is below its
        // minimum of 4, and the others accept 1.
        if (mosaic()) {
            EXPECT_EQ(b.set(kImgTriggerAsyncHeight, 3, 0), -6000);
        } else {
            EXPECT_EQ(b.set(kImgTriggerAsyncHeight, 1, 0), 0);
        }
    });
}

// Expected return code and register writes for one set; refused cases expect no writes.
struct Case {
    std::int32_t id;
    std::int32_t value;
    std::int32_t code;
    std::vector<std::pair<std::string, std::uint64_t>> writes;
};

TEST_F(ImageTrigger, InputParametersAcceptTheirListsAndRangesOnEachPort) {
    forEachMember(membersOfImageTrigger(), [&] {
        std::vector<Case> cases = {
            // An input selects source 2 and its code; the software trigger source 4 and code 0.
            {kImgTriggerInSrc, -1, 0, {{"Trigger_Trigger_ImgTrgInSource", 4}, {"Trigger_InputSignal_ImgTrgInSource_Input_Select", 0}}},
            {kImgTriggerInSrc, 18, 0, {{"Trigger_Trigger_ImgTrgInSource", 2}, {"Trigger_InputSignal_ImgTrgInSource_Input_Select", 10}}},
            {kImgTriggerInSrc, 3, 0, {{"Trigger_Trigger_ImgTrgInSource", 2}, {"Trigger_InputSignal_ImgTrgInSource_Input_Select", 3}}},
            {kImgTriggerInSrc, -2, -6000, {}},
            {kImgTriggerInSrc, 20, -6000, {}},
            {kImgTriggerInPolarity, 1, 0, {{"Trigger_Trigger_ImgTrgInPolarity", 1}}},
            {kImgTriggerInPolarity, 0, 0, {{"Trigger_Trigger_ImgTrgInPolarity", 0}}},
            {kImgTriggerInPolarity, 2, -6000, {}},
            {kImgTriggerGateDelay, 65535, 0, {{"Trigger_Trigger_ImgTrgDelay", 65535}}},
            {kImgTriggerGateDelay, 0, 0, {{"Trigger_Trigger_ImgTrgDelay", 0}}},
            {kImgTriggerGateDelay, 65536, -6000, {}},
            {kImgTriggerGateDelay, -1, -6000, {}},
            {kImgTriggerOn, 0, 0, {{"Trigger_Trigger_ImgTriggerEnable", 0}}},
            {kImgTriggerOn, 1, 0, {{"Trigger_Trigger_ImgTriggerEnable", 1}}},
            {kImgTriggerOn, 2, -6000, {}},
        };
        // Input-source values 8 through 15 are refused too, although 3 and 18 are accepted.
        for (std::int32_t gap = 8; gap <= 15; ++gap) cases.push_back({kImgTriggerInSrc, gap, -6000, {}});
        LineBoard& b = board();
        for (std::uint32_t port : {0u, 1u}) {
            for (const Case& c : cases) {
                SCOPED_TRACE("id " + std::to_string(c.id) + " value " + std::to_string(c.value) + " port " +
                             std::to_string(port));
                // Read before the set so a refused case can be shown to keep the previous value.
                const std::int32_t before = b.getInt(c.id, port);
                b.clearJournal();
                EXPECT_EQ(b.set(c.id, c.value, port), c.code);
                std::vector<Write> expected;
                // Leaf pairs are expanded per port, so the same case list serves ports 0 and 1.
                for (const auto& [leaf, value] : c.writes) expected.push_back(u32(port, leaf, value));
                EXPECT_EQ(b.writes(), expected);
                // Cases run in order: polarity 2 is refused and keeps 0, the value the case before
                // it stored.
                EXPECT_EQ(b.getInt(c.id, port), c.code == 0 ? c.value : before);
            }
        }
    });
}

TEST_F(ImageTrigger, DebouncingWritesOnlyThePortsTime) {
    forEachMember(membersOfImageTrigger(), [&] {
        LineBoard& b = board();
        for (std::uint32_t port : {0u, 1u}) {
            // Accepted times are written as one real write; 2.5 is last, so it is the value the
            // refusals below must leave in place.
            for (double time : {0.008, 30.0, 2.5}) {
                b.clearJournal();
                ASSERT_EQ(b.setDouble(kImgTriggerDebouncing, time, port), 0) << time;
                EXPECT_EQ(b.writes(), std::vector<Write>{Write::real5(
                                          named(port, "Trigger_Trigger_ImgTrgDebouncingTime"), port, time)});
                EXPECT_EQ(b.getDouble(kImgTriggerDebouncing, port), time);
            }
            // Refused: just below 0.008, just above 30, and NaN, each with no writes.
            for (double refused : {0.007, 30.001, std::numeric_limits<double>::quiet_NaN()}) {
                b.clearJournal();
                EXPECT_EQ(b.setDouble(kImgTriggerDebouncing, refused, port), -6000) << refused;
                EXPECT_TRUE(b.writes().empty());
            }
            EXPECT_EQ(b.getDouble(kImgTriggerDebouncing, port), 2.5);
        }
    });
}

TEST_F(ImageTrigger, FailedGateWriteRestoresTheModeAndSkipsTheRest) {
    forEachMember(membersOfImageTrigger(), [&] {
        LineBoard& b = board();
        // From now on, writes to port 1's YLength return -31.
        ASSERT_TRUE(b.design()->failWritesOf(named(1, "Trigger_Trigger_YLength"), -31));
        // The set returns the failed write's code, and lastError reports the same code.
        EXPECT_EQ(b.set(kImgTriggerMode, 2, 1), -31);
        EXPECT_EQ(b.lastError(), -31);
        // The mode rolls back to its start value 0 instead of taking 2.
        EXPECT_EQ(b.getInt(kImgTriggerMode, 1), 0);
        // The writes up to the failed length, and nothing after it.
        const std::vector<Write> written = b.writes();
        // Six writes: the four design values, YOffset 0, then the failed YLength; the final
        // YOffset and the image height are never written.
        ASSERT_EQ(written.size(), 6u);
        EXPECT_EQ(written[4], u32(1, "Trigger_Trigger_YOffset", 0));
        EXPECT_EQ(written[5].name, named(1, "Trigger_Trigger_YLength"));

        // The asynchronous height keeps its old value when its gate fails in its mode.
        ASSERT_EQ(b.set(kImgTriggerMode, 8, 0), 0);
        ASSERT_TRUE(b.design()->failWritesOf(named(0, "Trigger_Trigger_YLength"), -32));
        EXPECT_EQ(b.set(kImgTriggerAsyncHeight, 50, 0), -32);
        // The failed gate leaves the stored height at its start value of 1024.
        EXPECT_EQ(b.getInt(kImgTriggerAsyncHeight, 0), 1024);

        // A failed delay write returns -33 and keeps the delay at 0.
        ASSERT_TRUE(b.design()->failWritesOf(named(0, "Trigger_Trigger_ImgTrgDelay"), -33));
        EXPECT_EQ(b.set(kImgTriggerGateDelay, 10, 0), -33);
        EXPECT_EQ(b.getInt(kImgTriggerGateDelay, 0), 0);
    });
}

}  // namespace image_trigger_form_test

// ---- The single-camera line group ---------------------------------------------------------------
// Its camera's trigger block sits in process 0 under Trigger_Trigger_, the routing in process 1.

namespace image_trigger_form_test_single_line {

using members::MemberRef;
using members::Write;
using Board = members::Board;
using A = orvo::models::single_line::SingleLineApplet;

// Port index passed to every set and get; this group is driven through port 0 only.
constexpr std::uint32_t kDma = 0;
const std::string kTrigger = "Device1_Process0_Trigger_Trigger_";
// A Bayer design works on line pairs: its member has the Bayer pattern's row.
bool isBayer(MemberRef a) { return members::hasRow(a, 13020); }

class SingleLineImageTrigger : public members::EachMemberTest {};

TEST_F(SingleLineImageTrigger, ImageTriggerModesWriteTheirSwitchesAndTheGate) {
    forEachMember(members::membersOf(members::Group::SingleLine), [&] {
        Board& b = board();
        // Height 1000 and Y offset 10 set the expected image height and the final gate offset for
        // every mode below.
        ASSERT_EQ(b.set(200, 1000, kDma), 0);   // FG_HEIGHT
        ASSERT_EQ(b.set(400, 10, kDma), 0);     // FG_YOFFSET
        // Stored asynchronous height, which becomes the gate length in mode 8.
        ASSERT_EQ(b.set(110067, 2048, kDma), 0);
        struct Case {
            std::int32_t mode;
            std::uint64_t fvalSelect, designMode, maxGated, length;
        };
        // The camera's FVAL is never passed on (FvalMode 0); the multi-image and FVAL-framed gates
        // stop one line short of 24 bits.
        const Case cases[] = {
            {0, 0, 0, 0, 1000}, {2, 0, 1, 0, 1000}, {8, 0, 1, 0, 2048},
            {5, 0, 2, 0, 1000}, {6, 0, 2, 1, 0xFFFFFE}, {9, 1, 0, 0, 0xFFFFFE},
        };
        // Every mode writes FvalMode 0; only mode 9 selects FVAL source 1.
        for (const Case& c : cases) {
            b.clearJournal();
            ASSERT_EQ(b.set(8104, c.mode, kDma), 0) << c.mode;
            EXPECT_EQ(b.writes(), (std::vector<Write>{
                                      {"Device1_Process0_Camera_FvalMode", 0, 2, 0},
                                      {"Device1_Process0_Trigger_CameraFVALMode_SelectSource", 0, 2, c.fvalSelect},
                                      {kTrigger + "ImgTriggerMode", 0, 2, c.designMode},
                                      {kTrigger + "MaxGatedHeight", 0, 2, c.maxGated},
                                      {kTrigger + "YOffset", 0, 2, 0},
                                      {kTrigger + "YLength", 0, 2, c.length},
                                      {kTrigger + "YOffset", 0, 2, 10},
                                      {"Device1_Process0_ImageHeight_ImageHeight", 0, 2, 1000},
                                  }))
                << c.mode;
        }
        // Mode 1 is refused, and the stored mode stays at 9 from the last case.
        EXPECT_EQ(b.set(8104, 1, kDma), -6000);
        EXPECT_EQ(b.getInt(8104, kDma), 9);
    });
}

TEST_F(SingleLineImageTrigger, AsynchronousHeightShapesTheGateOnlyInItsMode) {
    forEachMember(members::membersOf(members::Group::SingleLine), [&] {
        Board& b = board();
        // Bayer members refuse asynchronous heights below 4; the others refuse heights below 1.
        const std::int32_t minimum = isBayer(applet()) ? 4 : 1;
        EXPECT_EQ(b.set(110067, minimum - 1, kDma), -6000);
        EXPECT_EQ(b.set(110067, 16777217, kDma), -6000);
        // Free run: stored only.
        ASSERT_EQ(b.set(8104, 0, kDma), 0);
        b.clearJournal();
        EXPECT_EQ(b.set(110067, 16777216, kDma), 0);
        EXPECT_TRUE(b.writes().empty());
        EXPECT_EQ(b.getInt(110067, kDma), 16777216);
        // The multi-image mode: the gate with the Y offset as stored.
        ASSERT_EQ(b.set(400, 6, kDma), 0);
        ASSERT_EQ(b.set(8104, 8, kDma), 0);
        b.clearJournal();
        // Setting the minimum in mode 8 writes the gate with that minimum as its length.
        EXPECT_EQ(b.set(110067, minimum, kDma), 0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{{kTrigger + "YOffset", 0, 2, 0},
                                                  {kTrigger + "YLength", 0, 2, static_cast<std::uint64_t>(minimum)},
                                                  {kTrigger + "YOffset", 0, 2, 6}}));
    });
}

}  // namespace image_trigger_form_test_single_line

// ---- The access the image trigger mode gives the image inputs of every line member ---------------------

namespace image_trigger_form_test_access {

const std::vector<std::int32_t> kLineInputIds = {8112, 8115, 110063, 24040, 24050, 9110};
const std::vector<std::int32_t> kEncoderIds = {110065, 9100, 9120, 200370, 200371};
const std::vector<std::int32_t> kImageInputIds = {8113, 8116, 8118, 110064};

// Access of each id on the port, in list order, so it can be compared with all().
std::vector<std::int32_t> accessOf(const members::Board& b, std::int32_t port, const std::vector<std::int32_t>& ids) {
    std::vector<std::int32_t> out;
    for (std::int32_t id : ids) out.push_back(b.access(port, id));
    return out;
}
// A vector of one access value, the same size as ids.
std::vector<std::int32_t> all(const std::vector<std::int32_t>& ids, std::int32_t access) {
    return std::vector<std::int32_t>(ids.size(), access);
}

class ImageTriggerAccess : public members::EachMemberTest {};

TEST_F(ImageTriggerAccess, ImageTriggerModeSwitchesTheInputsAndTheAsyncHeight) {
    forEachMember(members::groupMemberList({members::Group::DualLine, members::Group::SingleLine}), [&] {
        members::Board& b = board();
        struct Row {
            std::int32_t mode, inputs, asyncHeight;
        };
        // Every port the member exposes; the casts match the int port of access() and the unsigned
        // port of set().
        for (std::uint32_t dmaPort : ports()) {
            const auto port = static_cast<std::int32_t>(dmaPort);
            const auto dma = static_cast<std::uint32_t>(port);
            // Each row gives a mode, the access expected for every image input, and the access
            // expected for the asynchronous height; only mode 8 changes the height's access, and
            // modes 9 and 0 give the inputs 1.
            for (const Row& r : {Row{2, 7, 1}, Row{8, 7, 7}, Row{5, 7, 1}, Row{6, 7, 1}, Row{9, 1, 1}, Row{0, 1, 1}}) {
                SCOPED_TRACE("mode " + std::to_string(r.mode) + " port " + std::to_string(port));
                // The mode is set first; the access checks then read the tree as that mode left
                // it.
                ASSERT_EQ(b.set(8104, r.mode, dma), 0);
                EXPECT_EQ(accessOf(b, port, kImageInputIds), all(kImageInputIds, r.inputs));
                EXPECT_EQ(b.access(port, 110067), r.asyncHeight);
            }
        }
    });
}

}  // namespace image_trigger_form_test_access
