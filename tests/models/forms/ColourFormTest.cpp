// Bayer pattern, white balance and image selector (forms/ColourForm.h) through the exports of the
// built libraries, on every member that has them: the phase an area converter gets from the
// camera's pattern, the vantage point and the region's position; the start pattern the geometry
// setters pass back; the white-balance factors written as doubles to the member's coefficients;
// the ids a member without a converter does not know; the image selector's period and phase
// checked against each other per port.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "models/common/engine/ValueEngine.h"
#include "tests/models/support/Board.h"

namespace colour_form_test {

using members::Board;
using members::MemberRef;
using members::Write;

constexpr std::int32_t kBayerInit = 13020;
constexpr std::int32_t kWidth = 100;
constexpr std::int32_t kHeight = 200;
constexpr std::int32_t kXOffset = 300;
constexpr std::int32_t kYOffset = 400;
constexpr std::int32_t kSensorWidth = 200220;
constexpr std::int32_t kSensorHeight = 200221;
constexpr std::int32_t kVantagePoint = 300112;

std::string processName(std::uint32_t port, const std::string& rest) {
    return "Device1_Process" + std::to_string(port) + "_" + rest;
}

// ---- Bayer phase of an area converter -----------------------------------------------------------

// The two phase writes, white balance stage first.
std::vector<Write> phaseWrites(std::uint32_t port, std::int32_t phase) {
    return {Write(processName(port, "Bayer_White_BayerInit"), port, 1, static_cast<std::uint64_t>(phase)),
            Write(processName(port, "Bayer_Bayer_BayerInit"), port, 1, static_cast<std::uint64_t>(phase))};
}

class BayerPhase : public members::EachMemberTest {
protected:
    // Whether the member's row of an id takes the value at all (its list or its bounds).
    bool offers(std::int32_t id, std::int32_t value) const {
        return members::withMember(applet(), [&](const auto& member) {
            const auto* row = member.find(id);
            orvo::models::ScalarValue v;
            v.integer = value;
            return row != nullptr && orvo::models::checkScalar(row->check, row->form, v, 0) != -6000;
        });
    }
};

std::vector<members::MemberRef> membersOfBayerPhase() { return members::memberListWhere([](MemberRef m) { return members::constantsOf(m).bayer == orvo::models::BayerPattern::FollowsRegion; }); }

TEST_F(BayerPhase, PatternVantagePointAndPositionGiveThePhase) {
    forEachMember(membersOfBayerPhase(), [&] {
        struct Case {
            const char* what;
            std::vector<std::pair<std::int32_t, std::int32_t>> geometry;  // set in this order first
            std::int32_t pattern;
            std::int32_t phase;
        };
        // The smallest X offset the member takes (a multiple of 4, an even column), and a width one
        // step short of the sensor's 1024 pixels (an even number of columns to its right).
        const auto stepOf = [this](std::int32_t id) {
            return members::withMember(applet(), [id](const auto& member) {
                return static_cast<std::int32_t>(member.find(id)->check.step);
            });
        };
        const std::int32_t xStep = stepOf(kXOffset);
        const std::int32_t shortWidth = 1024 - stepOf(kWidth) * ((4 + stepOf(kWidth) - 1) / stepOf(kWidth));
        ASSERT_EQ(xStep % 4, 0);
        ASSERT_EQ(shortWidth % 4, 0);
        const Case cases[] = {
            {"top-left, even position", {}, 2, 2},
            {"every pattern top-left: phase = pattern", {}, 3, 3},
            {"GreenFollowedByBlue", {}, 0, 0},
            {"BlueFollowedByGreen", {}, 1, 1},
            {"one line lower", {{kYOffset, 1}}, 2, 0},
            {"X offsets are multiples of 4: even column", {{kXOffset, xStep}}, 3, 3},
            {"right-hand view, odd sensor width", {{kWidth, shortWidth}, {kSensorWidth, 1023}, {kVantagePoint, 1}}, 2, 2},
            {"right-hand view, even sensor width", {{kWidth, shortWidth}, {kVantagePoint, 1}}, 2, 3},
            {"bottom-right, whole sensor", {{kVantagePoint, 3}}, 2, 1},
            {"bottom-right, odd line count below", {{kSensorHeight, 1025}, {kVantagePoint, 3}}, 2, 3},
            {"bottom-left mirrors bit 1", {{kVantagePoint, 2}}, 0, 2},
            {"top-right mirrors bit 0", {{kVantagePoint, 1}}, 1, 0},
            {"bottom-right mirrors both", {{kVantagePoint, 3}}, 3, 0},
            {"bottom-left, odd line count below", {{kHeight, 1023}, {kVantagePoint, 2}}, 0, 0},
        };
        std::size_t applied = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // A case that sets what the member does not have (a Full member's sensor height, a view
            // from the bottom) does not apply to it.
            bool applies = true;
            for (const auto& [id, value] : c.geometry) applies = applies && offers(id, value);
            if (!applies) continue;
            ++applied;
            for (std::uint32_t port : ports()) {
                Board fresh(applet());
                ASSERT_NE(fresh.record(), nullptr);
                for (const auto& [id, value] : c.geometry) ASSERT_EQ(fresh.set(id, value, port), 0) << id << "=" << value;
                fresh.clearJournal();
                EXPECT_EQ(fresh.set(kBayerInit, c.pattern, port), 0);
                EXPECT_EQ(fresh.writes(), phaseWrites(port, c.phase)) << "port " << port;
                EXPECT_EQ(fresh.getInt(kBayerInit, port), c.pattern);
                if (ports().size() > 1) {
                    EXPECT_EQ(fresh.getInt(kBayerInit, 1 - port), 2) << "the other port keeps its pattern";
                }
            }
        }
        EXPECT_GE(applied, 9u) << "the top and the left-right cases apply to every Bayer area member";
    });
}

TEST_F(BayerPhase, PatternsOutsideTheTableChangeNothing) {
    forEachMember(membersOfBayerPhase(), [&] {
        Board& b = board();
        const std::uint32_t port = ports().back();
        for (std::int32_t value : {4, 5, -1, 255, 0x7FFFFFFF}) {
            EXPECT_EQ(b.set(kBayerInit, value, port), -6000) << value;
        }
        EXPECT_TRUE(b.writes().empty());
        EXPECT_EQ(b.getInt(kBayerInit, port), 2);
    });
}

TEST_F(BayerPhase, GeometryChangesReuseTheLastPatternThatReachedTheConverter) {
    forEachMember(membersOfBayerPhase(), [&] {
        Board& b = board();
        ASSERT_EQ(b.set(kBayerInit, 0, 0), 0);
        b.clearJournal();
        ASSERT_EQ(b.set(kYOffset, 1, 0), 0);
        EXPECT_EQ(b.writesTo("BayerInit"), phaseWrites(0, 2));  // pattern 0, one line lower
        if (ports().size() > 1) {
            b.clearJournal();
            ASSERT_EQ(b.set(kYOffset, 1, 1), 0);
            EXPECT_EQ(b.writesTo("BayerInit"), phaseWrites(1, 0)) << "port 1 still has pattern 2";
        }
    });
}

TEST_F(BayerPhase, FailedPhaseWriteRestoresThePatternAndTheStartPattern) {
    forEachMember(membersOfBayerPhase(), [&] {
        struct Case {
            const char* failing;           // design parameter whose write fails
            std::size_t writesAttempted;   // the second write is not made after a failed first
        };
        for (const Case& c : {Case{"Bayer_Bayer_BayerInit", 2}, Case{"Bayer_White_BayerInit", 1}}) {
            SCOPED_TRACE(c.failing);
            Board fresh(applet());
            ASSERT_NE(fresh.record(), nullptr);
            ASSERT_TRUE(fresh.design()->failWritesOf(processName(0, c.failing), -4711));
            fresh.clearJournal();
            EXPECT_EQ(fresh.set(kBayerInit, 0, 0), -4711);
            EXPECT_EQ(fresh.writes().size(), c.writesAttempted);
            EXPECT_EQ(fresh.getInt(kBayerInit, 0), 2);
            // The geometry setters pass the start pattern back: still 2, not the refused 0.
            fresh.design()->clearFaults();
            fresh.clearJournal();
            ASSERT_EQ(fresh.set(kYOffset, 0, 0), 0);
            EXPECT_EQ(fresh.writesTo("BayerInit"), phaseWrites(0, 2));
        }
    });
}

// ---- White balance ------------------------------------------------------------------------------

struct Factor {
    std::int32_t id;
    const char* colour;
};
constexpr Factor kFactors[] = {{13000, "Red"}, {13010, "Blue"}, {13030, "Green"}};

class WhiteBalance : public members::EachMemberTest {
protected:
    // The coefficient of a colour on a port: the member's design row of that name (the Bayer stage
    // of the area Bayer designs, a white-balance stage of its own elsewhere).
    std::string coefficient(std::uint32_t port, const char* colour) const {
        const std::string head = processName(port, "");
        const std::string tail = std::string("_White_") + colour + "Coefficient";
        std::string found;
        members::withMember(applet(), [&](const auto& member) {
            for (const auto& row : member.designRows()) {
                const std::string name = row.name;
                if (name.rfind(head, 0) == 0 && name.size() > tail.size() &&
                    name.compare(name.size() - tail.size(), tail.size(), tail) == 0) {
                    EXPECT_TRUE(found.empty()) << "two coefficients " << found << " and " << name;
                    found = name;
                }
            }
        });
        EXPECT_FALSE(found.empty()) << "no coefficient " << colour << " on port " << port;
        return found;
    }
};

std::vector<members::MemberRef> membersOfWhiteBalance() { return members::memberListWhere([](MemberRef m) { return members::hasRow(m, 13000); }); }

TEST_F(WhiteBalance, FactorsAreCheckedWrittenAsDoublesAndReadBackPerPort) {
    forEachMember(membersOfWhiteBalance(), [&] {
        const double inf = std::numeric_limits<double>::infinity();
        struct Case {
            double value;
            std::int32_t code;
        };
        const Case cases[] = {{3.9990234375, 0}, {0.0, 0}, {1.25, 0}, {4.0, -6000}, {-0.001, -6000}, {-0.5, -6000},
                              {std::numeric_limits<double>::quiet_NaN(), -6000}, {inf, -6000}, {-inf, -6000},
                              {2.5, 0}};
        Board& b = board();
        for (const Factor& f : kFactors) {
            for (std::uint32_t port : ports()) {
                double held = 1.0;
                for (const Case& c : cases) {
                    SCOPED_TRACE(std::string(f.colour) + " = " + std::to_string(c.value) + " on port " + std::to_string(port));
                    b.clearJournal();
                    EXPECT_EQ(b.setDouble(f.id, c.value, port), c.code);
                    if (c.code == 0) {
                        held = c.value;
                        EXPECT_EQ(b.writes(), std::vector<Write>{Write::real5(coefficient(port, f.colour), port, held)});
                    } else {
                        EXPECT_TRUE(b.writes().empty());
                    }
                    EXPECT_EQ(b.getDouble(f.id, port), held);
                }
            }
            // Port 0's last value is its own.
            EXPECT_EQ(b.getDouble(f.id, 0), 2.5);
        }
    });
}

TEST_F(WhiteBalance, FailedWriteRestoresTheFactor) {
    forEachMember(membersOfWhiteBalance(), [&] {
        Board& b = board();
        const std::uint32_t port = ports().back();
        ASSERT_EQ(b.setDouble(13010, 2.0, port), 0);
        ASSERT_TRUE(b.design()->failWritesOf(coefficient(port, "Blue"), -4711));
        EXPECT_EQ(b.setDouble(13010, 3.0, port), -4711);
        EXPECT_EQ(b.getDouble(13010, port), 2.0);
        if (ports().size() > 1) {
            EXPECT_EQ(b.getDouble(13010, 0), 1.0);
        }
    });
}

// The members without a colour converter, or without a Bayer stage, do not know these ids.
class WithoutConverter : public members::EachMemberTest {};

std::vector<members::MemberRef> membersOfWithoutConverter() { return members::memberListWhere([](MemberRef m) { return !members::hasRow(m, kBayerInit); }); }

TEST_F(WithoutConverter, UnknownIdsAreRefused) {
    forEachMember(membersOfWithoutConverter(), [&] {
        Board& b = board();
        std::size_t lacking = 0;
        for (std::int32_t id : {kBayerInit, 13000, 13010, 13030}) {
            if (has(id)) continue;
            ++lacking;
            double value = 1.0;
            EXPECT_EQ(b.setDouble(id, value, 0), -2070) << id;
            EXPECT_EQ(b.set(id, 2, 0), -2070) << id;
            EXPECT_EQ(b.get(id, &value, 0, 5), -2070) << id;
        }
        EXPECT_GT(lacking, 0u);
        EXPECT_TRUE(b.writes().empty());
    });
}

// ---- Image selector -----------------------------------------------------------------------------

constexpr std::int32_t kPeriod = 25110;
constexpr std::int32_t kPhase = 25111;

std::string periodName(std::uint32_t port) { return processName(port, "ImageSelector_FG_IMG_SELECT_PERIOD_Divisor"); }
std::string phaseName(std::uint32_t port) { return processName(port, "ImageSelector_FG_IMG_SELECT_PHASE_Number"); }

class ImageSelect : public members::EachMemberTest {};

std::vector<members::MemberRef> membersOfImageSelect() { return members::memberListWhere([](MemberRef m) { return members::hasRow(m, kPeriod); }); }

// A run of sets on one port, each with its result, the write it makes (none when refused) and
// the period and phase stored afterwards.
TEST_F(ImageSelect, PeriodAndPhaseStayConsistent) {
    forEachMember(membersOfImageSelect(), [&] {
        struct Step {
            std::int32_t id;
            std::int32_t value;
            std::int32_t code;
            std::int32_t period, phase;  // stored after the step
        };
        const Step steps[] = {
            {kPeriod, 256, 0, 256, 0},
            {kPeriod, 257, -6000, 256, 0},
            {kPeriod, 0, -6000, 256, 0},
            {kPhase, 255, 0, 256, 255},
            {kPhase, 256, -6000, 256, 255},
            {kPeriod, 255, -6000, 256, 255},   // not above the stored phase
            {kPhase, -1, -6000, 256, 255},     // 4294967295 as the unsigned value
            {kPhase, 9, 0, 256, 9},
            {kPeriod, 10, 0, 10, 9},
            {kPeriod, 9, -6000, 10, 9},        // a shorter sequence needs the phase lowered first
            {kPhase, 3, 0, 10, 3},
            {kPeriod, 9, 0, 9, 3},
            {kPhase, 9, -6000, 9, 3},          // not below the stored period
            {kPeriod, 1, -6000, 9, 3},
            {kPhase, 0, 0, 9, 0},
            {kPeriod, 1, 0, 1, 0},
            {kPhase, 1, -6000, 1, 0},          // with period 1 only phase 0
            {kPeriod, -1, -6000, 1, 0},
            {kPeriod, 1, 0, 1, 0},             // the value held is written again
        };
        Board& b = board();
        for (std::uint32_t port : ports()) {
            for (const Step& s : steps) {
                b.clearJournal();
                SCOPED_TRACE(std::to_string(s.id) + "=" + std::to_string(s.value) + " on port " + std::to_string(port));
                EXPECT_EQ(b.set(s.id, s.value, port, 2), s.code);
                std::vector<Write> expected;
                if (s.code == 0) {
                    expected.emplace_back(s.id == kPeriod ? periodName(port) : phaseName(port), port, 2,
                                          static_cast<std::uint32_t>(s.value));
                }
                EXPECT_EQ(b.writes(), expected);
                EXPECT_EQ(b.getInt(kPeriod, port), s.period);
                EXPECT_EQ(b.getInt(kPhase, port), s.phase);
            }
        }
    });
}

TEST_F(ImageSelect, FailedWriteRestoresTheValueAndPassesTheCodeOn) {
    forEachMember(membersOfImageSelect(), [&] {
        Board& b = board();
        ASSERT_EQ(b.set(kPeriod, 8, 0), 0);
        ASSERT_EQ(b.set(kPhase, 5, 0), 0);
        ASSERT_TRUE(b.design()->failWritesOf(periodName(0), -4711));
        ASSERT_TRUE(b.design()->failWritesOf(phaseName(0), -4712));
        EXPECT_EQ(b.set(kPeriod, 16, 0), -4711);
        EXPECT_EQ(b.lastError(), -4711);
        EXPECT_EQ(b.set(kPhase, 2, 0), -4712);
        EXPECT_EQ(b.getInt(kPeriod, 0), 8);
        EXPECT_EQ(b.getInt(kPhase, 0), 5);
        // The restored period still bounds the phase.
        b.design()->clearFaults();
        EXPECT_EQ(b.set(kPhase, 8, 0), -6000);
        EXPECT_EQ(b.set(kPhase, 7, 0), 0);
    });
}

class ImageSelectPorts : public members::EachMemberTest {};

std::vector<members::MemberRef> membersOfImageSelectPorts() { return members::memberListWhere([](MemberRef m) {
                             return members::isDualGroup(m) && members::hasRow(m, kPeriod);
                         }); }

TEST_F(ImageSelectPorts, PortsKeepTheirOwnValues) {
    forEachMember(membersOfImageSelectPorts(), [&] {
        Board& b = board();
        ASSERT_EQ(b.set(kPeriod, 20, 1), 0);
        ASSERT_EQ(b.set(kPhase, 7, 1), 0);
        EXPECT_EQ(b.getInt(kPeriod, 0), 1);
        EXPECT_EQ(b.getInt(kPhase, 0), 0);
        EXPECT_EQ(b.getInt(kPeriod, 1), 20);
        EXPECT_EQ(b.getInt(kPhase, 1), 7);
        // Port 0 still checks against its own period 1.
        EXPECT_EQ(b.set(kPhase, 7, 0), -6000);
    });
}

}  // namespace colour_form_test
