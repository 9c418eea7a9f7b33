// The region of interest of a line camera (forms/LineRegionForm.h) through the exports of the built
// libraries: width and X offset across the line against the member's line limit and step, the
// sensor width that binds the region read from the right, height and Y offset along the stream
// with the image gate they program, the window of the port's buffer, and the limits the region's
// updaters give the tree.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/models/support/Board.h"

namespace line_region_form_test {

using members::MemberRef;
using members::Write;
using LineBoard = members::Board;
using orvo::models::dual_line::DualLineApplet;

constexpr std::int32_t kWidth = 100, kHeight = 200, kXOffset = 300, kYOffset = 400, kFormat = 700;
constexpr std::int32_t kSensorWidth = 200220, kTapGeometry = 300111, kVantagePoint = 300112;

constexpr std::int32_t k1X = 0x01100000, k2X = 0x02100000, k2X2 = 0x02200000, k3X = 0x03100000,
                       k4X = 0x04100000;

const std::string kSorter = "_Buffer_0_TapGeometrySorter_";

std::string process(std::uint32_t port) { return "Device1_Process" + std::to_string(port); }

class LineGeometry : public members::EachMemberTest {
protected:
    const orvo::models::dual_line::Profile& profile() const {
        return orvo::models::dual_line::profileOf(applet().as<DualLineApplet>());
    }
    bool hasSorter() const { return profile().sorter != nullptr; }
    std::uint32_t lineLimit() const {
        switch (applet().as<DualLineApplet>()) {
        case DualLineApplet::kLuma: return 49140;
        case DualLineApplet::kTri: return 32768;
        case DualLineApplet::kMosaic: break;
        }
        return 16384;
    }
};

std::vector<MemberRef> membersOfLineGeometry() { return members::groupMemberList({members::Group::DualLine}); }

TEST_F(LineGeometry, WidthAndXOffsetFollowTheLineLimitAndStep) {
    forEachMember(membersOfLineGeometry(), [&] {
        LineBoard& b = board();
        const std::int32_t limit = static_cast<std::int32_t>(lineLimit());
        // A member without a line of its own has the reference's rows, which step.
        const orvo::models::line_profile::Across& across = profile().across;
        const bool stepped = across.lineLimit == 0 || across.step != 1;
        const std::int32_t minWidth = applet() == DualLineApplet::kMosaic ? 16 : 8;
        struct Case {
            std::int32_t id, value, code;
        } cases[] = {
            {kWidth, limit, 0},                     // the whole line from offset 0
            {kWidth, limit + 4, -6000},
            {kWidth, minWidth, 0},
            {kWidth, minWidth - 4, -6000},
            {kWidth, -4, -6000},                    // far above the bound as an unsigned number
            {kWidth, 1002, stepped ? -7080 : 0},
            {kWidth, 1000, 0},
            {kXOffset, 6, stepped ? -7080 : 0},
            {kXOffset, limit - 1000, 0},
            {kXOffset, limit - 996, -6000},          // offset + width beyond the line
            {kXOffset, -8, -6000},
            {kWidth, 1004, -6000},                   // the offset now leaves no room
        };
        std::int32_t width = 1024, offset = 0;
        for (const Case& c : cases) {
            EXPECT_EQ(b.set(c.id, c.value, 0), c.code) << c.id << " = " << c.value;
            if (c.code == 0) (c.id == kWidth ? width : offset) = c.value;
            EXPECT_EQ(b.getInt(kWidth, 0), width);
            EXPECT_EQ(b.getInt(kXOffset, 0), offset);
        }
        // Port 1 is untouched by all of it.
        EXPECT_EQ(b.getInt(kWidth, 1), 1024);
        EXPECT_EQ(b.getInt(kXOffset, 1), 0);
    });
}

TEST_F(LineGeometry, TopRightBindsTheRegionToTheSensorWidth) {
    forEachMember(membersOfLineGeometry(), [&] {
        if (!hasSorter()) return;
        LineBoard& b = board();
        // Sensor 1024, region 0 + 1024: read from the right it just fits.
        ASSERT_EQ(b.set(kVantagePoint, 1, 0), 0);
        EXPECT_EQ(b.set(kWidth, 1028, 0), -6000);
        EXPECT_EQ(b.set(kSensorWidth, 1000, 0), -6000) << "the region leaves the sensor";
        EXPECT_EQ(b.getInt(kSensorWidth, 0), 1024);
        // Read from the left the sensor does not bound the region.
        ASSERT_EQ(b.set(kVantagePoint, 0, 0), 0);
        EXPECT_EQ(b.set(kSensorWidth, 1000, 0), 0);
        EXPECT_EQ(b.set(kWidth, 2048, 0), 0);
        // Switching to the right edge now fails and keeps the old vantage point.
        EXPECT_EQ(b.set(kVantagePoint, 1, 0), -6000);
        EXPECT_EQ(b.getInt(kVantagePoint, 0), 0);
        EXPECT_EQ(b.set(kVantagePoint, 2, 0), -6000) << "a line has two vantage points";
        EXPECT_EQ(b.set(kSensorWidth, 7, 0), -6000);
        EXPECT_EQ(b.set(kSensorWidth, static_cast<std::int32_t>(lineLimit()) + 1, 0), -6000);
        EXPECT_EQ(b.set(kSensorWidth, static_cast<std::int32_t>(lineLimit()), 0), 0);
    });
}

TEST_F(LineGeometry, HeightAndYOffsetRangesAndTheGating) {
    forEachMember(membersOfLineGeometry(), [&] {
        LineBoard& b = board();
        const bool pairs = profile().colour == orvo::models::dual_line::Colour::BayerRgGb;
        const std::int32_t maximum = pairs ? 65535 : 0xFFFFFF;
        struct Case {
            std::int32_t id, value, code;
        } cases[] = {
            {kHeight, 0, -6000},
            {kHeight, pairs ? maximum - 1 : maximum, 0},
            {kHeight, maximum + 1, -6000},
            {kHeight, 3, pairs ? -6000 : 0},
            {kHeight, 101, pairs ? -7080 : 0},
            {kYOffset, pairs ? maximum - 1 : maximum, 0},   // their sum is not limited
            {kYOffset, maximum + 1, -6000},
            {kYOffset, 7, pairs ? -7080 : 0},
            {kYOffset, -2, -6000},
        };
        for (const Case& c : cases) {
            const std::int32_t before = b.getInt(c.id, 0);
            EXPECT_EQ(b.set(c.id, c.value, 0), c.code) << c.id << " = " << c.value;
            EXPECT_EQ(b.getInt(c.id, 0), c.code == 0 ? c.value : before);
        }
        // A height writes the buffer's line count and places the image through the gating: free
        // running, Y offset and then the length (halved in line pairs on the Bayer design).
        ASSERT_EQ(b.set(kYOffset, 10, 1), 0);
        b.clearJournal();
        ASSERT_EQ(b.set(kHeight, 500, 1), 0);
        EXPECT_EQ(b.writesTo("DRAM_A_0_YLength"),
                  (std::vector<Write>{{"Device1_Process1_Buffer_0_DRAM_A_0_YLength", 1, 2, 500}}));
        const auto length = b.writesTo("Trigger_Trigger_YLength");
        ASSERT_FALSE(length.empty());
        EXPECT_EQ(length.back(), (Write{"Device1_Process1_Trigger_Trigger_YLength", 1, 2, pairs ? 250u : 500u}));
        const auto offset = b.writesTo("Trigger_Trigger_YOffset");
        ASSERT_FALSE(offset.empty());
        EXPECT_EQ(offset.back(), (Write{"Device1_Process1_Trigger_Trigger_YOffset", 1, 2, pairs ? 5u : 10u}));
    });
}

TEST_F(LineGeometry, AFailedWindowWriteKeepsTheStoredWidth) {
    forEachMember(membersOfLineGeometry(), [&] {
        LineBoard& b = board();
        b.design()->failWritesOf("Device1_Process0_Buffer_0_DRAM_A_0_XLength", -2099);
        EXPECT_EQ(b.set(kWidth, 512, 0), -2099);
        EXPECT_EQ(b.getInt(kWidth, 0), 1024);
        b.design()->clearFaults();
        EXPECT_EQ(b.set(kWidth, 512, 0), 0);
        EXPECT_EQ(b.getInt(kWidth, 0), 512);
    });
}

// ---- The sorter ----------------------------------------------------------------------------------

}  // namespace line_region_form_test

// ---- The limits the updaters of a dual-line port give its tree, and of the line trigger ---------
// The region maxima, the line exposure and delay maxima and the simulator's frame-rate maximum on
// the tree of the set port, worked out per member; a setter of one port never touches the nodes of
// the other.

namespace line_region_form_test_updaters {

using orvo::info::ParameterInfoNode;
using orvo::models::dual_line::DualLineApplet;

constexpr std::int32_t kWidth = 100, kHeight = 200, kXOffset = 300, kYOffset = 400;
constexpr std::int32_t kSensorWidth = 200220, kVantagePoint = 300112;
constexpr std::int32_t kLinePeriod = 96, kLineExposure = 10030, kLineTriggerMode = 8102, kLineDelay = 8900;
constexpr std::int32_t kSimWidth = 30102, kSimHeight = 200322, kSimFrameRate = 200352, kSimSelectMode = 200328;

// One set: an integer (or, with `real`, a double) on a port.
struct Step {
    std::int32_t id;
    std::int64_t value;
    bool real = false;
};
// The maximum of a node after the steps: integer nodes as unsigned 32-bit, double nodes as doubles.
struct Expect {
    std::int32_t id;
    double maximum;
};
struct UpdaterCase {
    const char* what;
    std::vector<DualLineApplet> members;
    std::vector<Step> steps;
    std::vector<Expect> maxima;
};

const double kLumaClock = 375e6;
const double kTriClock = std::nextafter(125e6, 0.0);
const double kMosaicClock = std::nextafter(500e6, 0.0);
const DualLineApplet kLuma = DualLineApplet::kLuma, kTri = DualLineApplet::kTri, kMosaic = DualLineApplet::kMosaic;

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
std::map<std::int32_t, std::vector<std::uint64_t>> limitsOf(const members::Board& b, std::int32_t port) {
    std::map<std::int32_t, std::vector<std::uint64_t>> out;
    for (const ParameterInfoNode* n : b.leaves(port)) {
        out[n->fgId] = {n->value.words[0], n->value.words[1], n->value.words[2], static_cast<std::uint64_t>(n->access)};
    }
    return out;
}

class LineUpdaters : public members::EachMemberTest {};

TEST_F(LineUpdaters, WorkedValuesOnTheTreeOfTheSetPortOnly) {
    forEachMember(members::groupMemberList({members::Group::DualLine}), [&] {
    for (const UpdaterCase& c : kUpdaterCases) {
        if (std::find(c.members.begin(), c.members.end(), applet().as<DualLineApplet>()) == c.members.end()) continue;
        for (std::int32_t port : {0, 1}) {
            SCOPED_TRACE(std::string(c.what) + " on port " + std::to_string(port));
            auto b = open(applet(), members::kSkipDefaults);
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
                if (n.kind == orvo::info::kKindDouble) {
                    EXPECT_EQ(n.value.doubleRange.maximum, e.maximum) << e.id;
                } else {
                    EXPECT_EQ(b->maximum(port, e.id), static_cast<std::uint32_t>(e.maximum)) << e.id;
                }
            }
            EXPECT_EQ(limitsOf(*b, other), before) << "the other port's nodes";
        }
    }
    });
}

// ---- What the width node offers is what the width setter takes ---------------------------------

class LineRegion : public members::EachMemberTest {
protected:
    LineRegion() : members::EachMemberTest(0) {}
};

// The member's line limit less the X offset, not a fixed 16384.
TEST_F(LineRegion, WidthMaximumIsTheMembersLineLessTheOffset) {
    using SL = orvo::models::single_line::SingleLineApplet;
    const std::map<members::MemberRef, std::uint32_t> line = {
        {SL::kMaxMosaicRgGb, 16384}, {SL::kMaxMosaicRbGg, 16384}, {SL::kMaxTri, 32768}, {SL::kMidTri, 32768},
        {SL::kMidLuma, 49136},       {SL::kMaxLuma, 52416},       {DualLineApplet::kLuma, 49140},
        {DualLineApplet::kTri, 32768}, {DualLineApplet::kMosaic, 16384}};
    forEachMember(members::groupMemberList({members::Group::DualLine, members::Group::SingleLine}), [&] {
        members::Board& b = board();
        for (std::uint32_t port : ports()) {
            const auto p = static_cast<std::int32_t>(port);
            ASSERT_EQ(b.set(300, 64, port), 0);
            const std::uint32_t maximum = b.maximum(p, 100);
            EXPECT_EQ(maximum, members::pinnedIn(line, applet()) - 64);
            EXPECT_EQ(b.set(100, static_cast<std::int32_t>(maximum), port), 0);
            EXPECT_NE(b.set(100, static_cast<std::int32_t>(maximum) + 8, port), 0);
        }
    });
}

}  // namespace line_region_form_test_updaters
