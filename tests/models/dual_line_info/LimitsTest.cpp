// The limits and access flags that the dual-line setters keep in step, shown on the real tree of
// the built libraries: the region maxima, the line exposure and delay maxima, the simulator's
// frame-rate maximum, the custom shift, and the access of the trigger, encoder, lookup-table and
// debug nodes. A setter of one port never touches the nodes of the other.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/models/dual_line_info/LineInfoBoard.h"

namespace dual_line_info {
namespace limits_test {

// Sets values on one port of a dual-line board and checks the maxima and access flags that result,
// once for each applet member. The updater cases are a table: each case opens a new board without
// defaults, applies its steps to one port, compares the listed maxima, and checks that the other
// port's leaves have not changed. The access tests share one board and step through trigger modes
// in a fixed order, so each row starts from the state the row before it left.
constexpr std::int32_t kWidth = 100, kHeight = 200, kXOffset = 300, kYOffset = 400;
constexpr std::int32_t kSensorWidth = 200220, kVantagePoint = 300112;
constexpr std::int32_t kLinePeriod = 96, kLineExposure = 10030, kLineTriggerMode = 8102, kLineDelay = 8900;
constexpr std::int32_t kSimWidth = 30102, kSimHeight = 200322, kSimFrameRate = 200352, kSimSelectMode = 200328;

// One set: an integer (or, with `real`, a double) on a port.
struct Step {
    std::int32_t id;
    std::int64_t value;
    // With real set, the value goes through setDouble as a double. Otherwise it is narrowed to
    // int32 and goes through set.
    bool real = false;
};
// The maximum of a node after the steps: integer nodes as unsigned 32-bit, double nodes as doubles.
struct Expect {
    std::int32_t id;
    // Stored as a double for both node kinds. Integer nodes narrow it to uint32 before the
    // compare, so whole values such as 16777215 survive exactly.
    double maximum;
};
struct UpdaterCase {
    const char* what;
    std::vector<DualLineApplet> members;
    std::vector<Step> steps;
    std::vector<Expect> maxima;
};

const double kLumaClock = 375e6;
// This is the largest double below 125e6. The frame-rate maxima are built from this exact value,
// so the round clock would not compare equal.
const double kTriClock = std::nextafter(125e6, 0.0);
const double kMosaicClock = std::nextafter(500e6, 0.0);
const DualLineApplet kLuma = DualLineApplet::kLuma, kTri = DualLineApplet::kTri, kMosaic = DualLineApplet::kMosaic;

// The numbers are taken from the region limits. Luma's sensor width is 49140, so X offset 100
// leaves a width maximum of 49140 - 100 = 49040. Mosaic width 2048 leaves an X offset maximum of
// 16384 - 2048 = 14336. With a sensor of 4096 read from the right, X offset 96 leaves a width
// maximum of 4000. The simulator rows: Luma with one line of 3 pixels expects 375e6 / 6 = 62.5e6.
const UpdaterCase kUpdaterCases[] = {
    {"X offset 100 bounds the width", {kLuma}, {{kXOffset, 100}}, {{kWidth, 49040}, {kSensorWidth, 49140}}},
    {"X offset 100 bounds the width", {kTri}, {{kXOffset, 100}}, {{kWidth, 32668}, {kSensorWidth, 32768}}},
    {"X offset 100 bounds the width", {kMosaic}, {{kXOffset, 100}}, {{kWidth, 16284}, {kXOffset, 16368}}},
    {"width 2048 bounds the X offset", {kLuma}, {{kWidth, 2048}}, {{kXOffset, 47092}}},
    {"width 2048 bounds the X offset", {kMosaic}, {{kWidth, 2048}}, {{kXOffset, 14336}, {kWidth, 16384}}},
    {"read from the right the sensor bounds the region", {kLuma, kTri},
     {{kSensorWidth, 4096}, {kVantagePoint, 1}, {kXOffset, 96}}, {{kWidth, 4000}}},
    {"read from the right a full-width region leaves no X offset", {kLuma, kTri},
     {{kSensorWidth, 4096}, {kVantagePoint, 1}, {kWidth, 4096}}, {{kXOffset, 0}}},
    {"the height and the Y offset reach 2^24 - 1 once updated", {kLuma, kTri},
     {{kHeight, 100}}, {{kYOffset, 16777215}, {kHeight, 16777215}}},
    {"the Bayer design keeps its height and Y offset ranges", {kMosaic},
     {{kHeight, 100}, {kYOffset, 20}, {kWidth, 1024}}, {{kYOffset, 65531}, {kHeight, 65535}}},
    {"period 500 in mode 1 bounds the exposure", {kLuma, kTri, kMosaic},
     {{kLineTriggerMode, 1}, {kLinePeriod, 500, true}}, {{kLineExposure, 500.0}, {kLineDelay, 500.0}}},
    {"period 2000 in mode 1: the exposure stops at 1048.568", {kLuma, kTri, kMosaic},
     {{kLineTriggerMode, 1}, {kLinePeriod, 2000, true}}, {{kLineExposure, 1048.568}, {kLineDelay, 2000.0}}},
    {"in mode 2 the exposure is free of the period", {kLuma, kTri, kMosaic},
     {{kLinePeriod, 500, true}, {kLineTriggerMode, 2}}, {{kLineExposure, 1048.568}, {kLineDelay, 500.0}}},
    {"simulator one line of 3 pixels", {kLuma},
     {{kSimSelectMode, 0}, {kSimHeight, 1}, {kSimWidth, 3}}, {{kSimFrameRate, kLumaClock / (1 * (3 + 3))}}},
    {"simulator width 4 is taken as 6", {kLuma},
     {{kSimSelectMode, 0}, {kSimHeight, 1}, {kSimWidth, 4}}, {{kSimFrameRate, kLumaClock / (1 * (6 + 3))}}},
    {"simulator one line of 3 pixels", {kTri}, {{kSimSelectMode, 0}, {kSimHeight, 1}, {kSimWidth, 3}}, {{kSimFrameRate, kTriClock / 4}}},
    {"simulator one line of 3 pixels", {kMosaic},
     {{kSimSelectMode, 0}, {kSimHeight, 1}, {kSimWidth, 3}}, {{kSimFrameRate, kMosaicClock / (1 * (4 + 4))}}},
};

// Every node's limits of a port, to see that a port's setters leave the other port alone.
std::map<std::int32_t, std::vector<std::uint64_t>> limitsOf(const LineInfoBoard& b, std::int32_t port) {
    std::map<std::int32_t, std::vector<std::uint64_t>> out;
    for (const ParameterInfoNode* n : b.leaves(port)) {
        // Stores the three raw value words and the access flag, so limits of any kind are compared
        // without reading the node's kind. Comparing the maps also catches nodes that were added
        // or removed.
        out[n->fgId] = {n->value.words[0], n->value.words[1], n->value.words[2], static_cast<std::uint64_t>(n->access)};
    }
    return out;
}

class LineUpdaters : public LineInfoTest {};

TEST_P(LineUpdaters, WorkedValuesOnTheTreeOfTheSetPortOnly) {
    for (const UpdaterCase& c : kUpdaterCases) {
        // Cases that do not name this applet are skipped. A case names several members only when
        // its expected numbers are the same for all of them.
        if (std::find(c.members.begin(), c.members.end(), applet()) == c.members.end()) continue;
        for (std::int32_t port : {0, 1}) {
            SCOPED_TRACE(std::string(c.what) + " on port " + std::to_string(port));
            // A fresh board for each case and port, so one case's steps do not carry into the
            // next. The other port's snapshot is taken before any step.
            auto b = open(applet(), kSkipDefaults);
            ASSERT_NE(b->record(), nullptr);
            const std::int32_t other = 1 - port;
            const auto before = limitsOf(*b, other);
            for (const Step& s : c.steps) {
                const auto dma = static_cast<std::uint32_t>(port);
                ASSERT_EQ(s.real ? b->setDouble(s.id, static_cast<double>(s.value), dma)
                                 : b->set(s.id, static_cast<std::int32_t>(s.value), dma),
                          0)
                    << s.id << " = " << s.value;
            }
            for (const Expect& e : c.maxima) {
                const ParameterInfoNode& n = b->node(port, e.id);
                // The node's own kind decides the compare. Double maxima are compared exactly, so
                // expected values such as 1048.568 must be the exact doubles that the setters
                // produce.
                if (n.kind == orvo::info::kKindDouble) {
                    EXPECT_EQ(n.value.doubleRange.maximum, e.maximum) << e.id;
                } else {
                    EXPECT_EQ(b->maximum(port, e.id), static_cast<std::uint32_t>(e.maximum)) << e.id;
                }
            }
            EXPECT_EQ(limitsOf(*b, other), before) << "the other port's nodes";
        }
    }
}

// ---- Access flags ------------------------------------------------------------------------------------

const std::vector<std::int32_t> kLineInputIds = {8112, 8115, 110063, 24040, 24050, 9110};
const std::vector<std::int32_t> kEncoderIds = {110065, 9100, 9120, 200370, 200371};
const std::vector<std::int32_t> kImageInputIds = {8113, 8116, 8118, 110064};

// Keeps the order of ids, so a mismatch against all() shows which position differs.
std::vector<std::int32_t> accessOf(const LineInfoBoard& b, std::int32_t port, const std::vector<std::int32_t>& ids) {
    std::vector<std::int32_t> out;
    for (std::int32_t id : ids) out.push_back(b.access(port, id));
    return out;
}
std::vector<std::int32_t> all(const std::vector<std::int32_t>& ids, std::int32_t access) {
    return std::vector<std::int32_t>(ids.size(), access);
}

class LineAccess : public LineInfoTest {};

TEST_P(LineAccess, LineTriggerModeSwitchesTheInputsAndTheEncoderFollows) {
    LineInfoBoard& b = board();
    struct Row {
        std::int32_t mode, access;
    };
    for (std::int32_t port : {0, 1}) {
        const auto dma = static_cast<std::uint32_t>(port);
        // Modes 2 and 5 make the line inputs writable (7). Modes 1 and 6 make them read-only (1).
        // The mode node itself stays at 3 in every mode.
        for (const Row& r : {Row{2, 7}, Row{1, 1}, Row{5, 7}, Row{6, 1}}) {
            SCOPED_TRACE("mode " + std::to_string(r.mode) + " port " + std::to_string(port));
            ASSERT_EQ(b.set(kLineTriggerMode, r.mode, dma), 0);
            EXPECT_EQ(accessOf(b, port, kLineInputIds), all(kLineInputIds, r.access));
            EXPECT_EQ(b.access(port, kLineTriggerMode), 3);
        }
        // The encoder's nodes: read-only while it is off; with it on, as the mode gives its switch.
        ASSERT_EQ(b.set(kLineTriggerMode, 2, dma), 0);
        // 9110 is one of the line inputs. It is switched on in mode 2, where it is writable, and
        // this turns the encoder on. After that the encoder nodes follow the mode: 7 in modes 2
        // and 5, 1 in mode 1. Switching it off makes them 1 even in mode 5.
        ASSERT_EQ(b.set(9110, 1, dma), 0);
        EXPECT_EQ(accessOf(b, port, kEncoderIds), all(kEncoderIds, 7));
        ASSERT_EQ(b.set(kLineTriggerMode, 1, dma), 0);
        EXPECT_EQ(accessOf(b, port, kEncoderIds), all(kEncoderIds, 1));
        ASSERT_EQ(b.set(kLineTriggerMode, 5, dma), 0);
        EXPECT_EQ(accessOf(b, port, kEncoderIds), all(kEncoderIds, 7));
        ASSERT_EQ(b.set(9110, 0, dma), 0);
        EXPECT_EQ(accessOf(b, port, kEncoderIds), all(kEncoderIds, 1));
    }
}

TEST_P(LineAccess, ImageTriggerModeSwitchesTheInputsAndTheAsyncHeight) {
    LineInfoBoard& b = board();
    struct Row {
        std::int32_t mode, inputs, asyncHeight;
    };
    // Port 1 goes first on the shared board, so port 0's rows run after port 1 has been changed.
    for (std::int32_t port : {1, 0}) {
        const auto dma = static_cast<std::uint32_t>(port);
        // The inputs are writable in modes 2, 8, 5 and 6, and read-only in modes 9 and 0. The
        // async height (110067) is writable only in mode 8.
        for (const Row& r : {Row{2, 7, 1}, Row{8, 7, 7}, Row{5, 7, 1}, Row{6, 7, 1}, Row{9, 1, 1}, Row{0, 1, 1}}) {
            SCOPED_TRACE("mode " + std::to_string(r.mode) + " port " + std::to_string(port));
            ASSERT_EQ(b.set(8104, r.mode, dma), 0);
            EXPECT_EQ(accessOf(b, port, kImageInputIds), all(kImageInputIds, r.inputs));
            EXPECT_EQ(b.access(port, 110067), r.asyncHeight);
        }
    }
}

// Each suite runs once for every dual-line applet and is named after it.
INSTANTIATE_TEST_SUITE_P(Applets, LineUpdaters, kAllLineApplets, lineAppletTestName);
INSTANTIATE_TEST_SUITE_P(Applets, LineAccess, kAllLineApplets, lineAppletTestName);

}  // namespace limits_test
}  // namespace dual_line_info
