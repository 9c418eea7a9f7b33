// Bayer phase and white balance: the phase the colour converter gets from the camera's pattern,
// the vantage point and the region's position; the start pattern the geometry setters pass back;
// the white-balance factors of the Bayer and RGB members.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "tests/models/dual_area_values/ValuesFixture.h"

namespace dual_area_values {
namespace bayer_values_test {

// Parameter ids given to the board's set and get: the pattern itself, and the geometry values that
// shift the phase the converter receives.
constexpr std::int32_t kBayerInit = 13020;
constexpr std::int32_t kWidth = 100;
constexpr std::int32_t kHeight = 200;
constexpr std::int32_t kXOffset = 300;
constexpr std::int32_t kYOffset = 400;
constexpr std::int32_t kSensorWidth = 200220;
constexpr std::int32_t kSensorHeight = 200221;
constexpr std::int32_t kVantagePoint = 300112;

// Builds a design parameter name on the given port, e.g. port 1 and "X" give "Device1_Process1_X".
std::string processName(std::uint32_t port, const std::string& rest) {
    return "Device1_Process" + std::to_string(port) + "_" + rest;
}

// The two phase writes, white balance stage first.
std::vector<Write> phaseWrites(std::uint32_t port, std::int32_t phase) {
    // The journal is compared as a vector, so a phase sent in the other order, or only once, fails
    // the comparison.
    return {Write(processName(port, "Bayer_White_BayerInit"), port, 1, static_cast<std::uint64_t>(phase)),
            Write(processName(port, "Bayer_Bayer_BayerInit"), port, 1, static_cast<std::uint64_t>(phase))};
}

class BayerPhase : public ValuesTest {};

// Each case sets its geometry, then the pattern, and expects both stages to get the phase; e.g. Y
// offset 1 turns pattern 2 into phase 0, vantage point 2 turns pattern 0 into 2, and vantage point
// 3 turns pattern 3 into 0.
TEST_P(BayerPhase, PatternVantagePointAndPositionGiveThePhase) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::int32_t, std::int32_t>> geometry;  // set in this order first
        std::int32_t pattern;
        std::int32_t phase;
    };
    const Case cases[] = {
        {"top-left, even position", {}, 2, 2},
        {"every pattern top-left: phase = pattern", {}, 3, 3},
        {"GreenFollowedByBlue", {}, 0, 0},
        {"BlueFollowedByGreen", {}, 1, 1},
        {"one line lower", {{kYOffset, 1}}, 2, 0},
        {"X offsets are multiples of 4: even column", {{kXOffset, 4}}, 3, 3},
        {"right-hand view, odd sensor width", {{kWidth, 1020}, {kSensorWidth, 1023}, {kVantagePoint, 1}}, 2, 2},
        {"right-hand view, even sensor width", {{kWidth, 1020}, {kVantagePoint, 1}}, 2, 3},
        {"bottom-right, whole sensor", {{kVantagePoint, 3}}, 2, 1},
        {"bottom-right, odd line count below", {{kSensorHeight, 1025}, {kVantagePoint, 3}}, 2, 3},
        {"bottom-left mirrors bit 1", {{kVantagePoint, 2}}, 0, 2},
        {"top-right mirrors bit 0", {{kVantagePoint, 1}}, 1, 0},
        {"bottom-right mirrors both", {{kVantagePoint, 3}}, 3, 0},
        {"bottom-left, odd line count below", {{kHeight, 1023}, {kVantagePoint, 2}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new board for each case and port, so neither geometry nor a pattern from an earlier
        // case carries over, and the other port still holds its default pattern 2.
        for (std::uint32_t port : {0u, 1u}) {
            ValuesBoard fresh(applet());
            ASSERT_NE(fresh.record(), nullptr);
            for (const auto& [id, value] : c.geometry) ASSERT_EQ(fresh.set(id, value, port), 0) << id << "=" << value;
            // Cleared after the geometry, so only the writes made by the pattern set are compared.
            fresh.clearJournal();
            EXPECT_EQ(fresh.set(kBayerInit, c.pattern, port), 0);
            EXPECT_EQ(fresh.writes(), phaseWrites(port, c.phase)) << "port " << port;
            EXPECT_EQ(fresh.getInt(kBayerInit, port), c.pattern);
            EXPECT_EQ(fresh.getInt(kBayerInit, 1 - port), 2) << "the other port keeps its pattern";
        }
    }
}

// Only the four patterns 0 to 3 are accepted; any other value, large or negative, is refused with
// -6000, writes nothing and leaves port 1 at its default 2.
TEST_P(BayerPhase, PatternsOutsideTheTableChangeNothing) {
    ValuesBoard& b = board();
    for (std::int32_t value : {4, 5, -1, 255, 0x7FFFFFFF}) {
        EXPECT_EQ(b.set(kBayerInit, value, 1), -6000) << value;
    }
    EXPECT_TRUE(b.writes().empty());
    EXPECT_EQ(b.getInt(kBayerInit, 1), 2);
}

// A geometry set resends the phase from that port's own pattern: port 0 now holds 0, and one line
// lower gives 2; port 1 still holds 2, and one line lower gives 0.
TEST_P(BayerPhase, GeometryChangesReuseTheLastPatternThatReachedTheConverter) {
    ValuesBoard& b = board();
    ASSERT_EQ(b.set(kBayerInit, 0, 0), 0);
    b.clearJournal();
    ASSERT_EQ(b.set(kYOffset, 1, 0), 0);
    EXPECT_EQ(b.writesTo("BayerInit"), phaseWrites(0, 2));  // pattern 0, one line lower
    b.clearJournal();
    ASSERT_EQ(b.set(kYOffset, 1, 1), 0);
    EXPECT_EQ(b.writesTo("BayerInit"), phaseWrites(1, 0)) << "port 1 still has pattern 2";
}

// The white-balance stage is written first, so when its write fails the Bayer stage is never tried
// (one attempt); a failing Bayer write comes after a successful white one (two).
TEST_P(BayerPhase, FailedPhaseWriteRestoresThePatternAndTheStartPattern) {
    struct Case {
        const char* failing;           // design parameter whose write fails
        std::size_t writesAttempted;   // the second write is not made after a failed first
    };
    for (const Case& c : {Case{"Bayer_Bayer_BayerInit", 2}, Case{"Bayer_White_BayerInit", 1}}) {
        SCOPED_TRACE(c.failing);
        ValuesBoard fresh(applet());
        ASSERT_NE(fresh.record(), nullptr);
        ASSERT_TRUE(fresh.design()->failWritesOf(processName(0, c.failing), -4711));
        fresh.clearJournal();
        EXPECT_EQ(fresh.set(kBayerInit, 0, 0), -4711);
        EXPECT_EQ(fresh.writes().size(), c.writesAttempted);
        // The refused pattern is undone, and the failing write's own code (-4711) is what the set
        // returned.
        EXPECT_EQ(fresh.getInt(kBayerInit, 0), 2);
        // The geometry setters pass the start pattern back: still 2, not the refused 0.
        fresh.design()->clearFaults();
        fresh.clearJournal();
        ASSERT_EQ(fresh.set(kYOffset, 0, 0), 0);
        EXPECT_EQ(fresh.writesTo("BayerInit"), phaseWrites(0, 2));
    }
}

// ---- White balance ------------------------------------------------------------------------------

struct Factor {
    std::int32_t id;
    const char* colour;
};
// The same three ids serve the Bayer and the RGB members; only the design names differ between
// them.
constexpr Factor kFactors[] = {{13000, "Red"}, {13010, "Blue"}, {13030, "Green"}};

class WhiteBalance : public ValuesTest {
protected:
    std::string coefficient(std::uint32_t port, const char* colour) const {
        // On Tri the factors sit in the WhiteBalance stage; the Bayer member keeps them in its
        // Bayer stage.
        const std::string stage = applet() == DualAreaApplet::kTri ? "WhiteBalance_White_" : "Bayer_White_";
        return processName(port, stage + colour + "Coefficient");
    }
};

// Accepted factors run from 0 up to just under 4 (3.9990234375 passes, 4.0 fails); negatives, NaN
// and both infinities give -6000 and write nothing.
TEST_P(WhiteBalance, FactorsAreCheckedWrittenAsDoublesAndReadBackPerPort) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        std::int32_t code;
    };
    const Case cases[] = {{3.9990234375, 0}, {0.0, 0}, {1.25, 0}, {4.0, -6000}, {-0.001, -6000},
                          {std::numeric_limits<double>::quiet_NaN(), -6000}, {inf, -6000}, {-inf, -6000},
                          {2.5, 0}};
    ValuesBoard& b = board();
    for (const Factor& f : kFactors) {
        for (std::uint32_t port : {0u, 1u}) {
            // Starts at 1.0, the default factor, and follows the last accepted value, since a
            // refused set must leave the previous one readable.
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
}

// The failed write returns the design's own code and restores port 1's earlier 2.0, while port 0
// keeps its default 1.0.
TEST_P(WhiteBalance, FailedWriteRestoresTheFactor) {
    ValuesBoard& b = board();
    ASSERT_EQ(b.setDouble(13010, 2.0, 1), 0);
    ASSERT_TRUE(b.design()->failWritesOf(coefficient(1, "Blue"), -4711));
    EXPECT_EQ(b.setDouble(13010, 3.0, 1), -4711);
    EXPECT_EQ(b.getDouble(13010, 1), 2.0);
    EXPECT_EQ(b.getDouble(13010, 0), 1.0);
}

// The Bayer phase exists only on Mosaic; the white balance exists on Mosaic and Tri.
INSTANTIATE_TEST_SUITE_P(Applets, BayerPhase, ::testing::Values(DualAreaApplet::kMosaic), appletTestName);
INSTANTIATE_TEST_SUITE_P(Applets, WhiteBalance,
                         ::testing::Values(DualAreaApplet::kMosaic, DualAreaApplet::kTri), appletTestName);

// The members without a colour converter, or without a Bayer stage, do not know these ids.
class WithoutConverter : public ValuesTest {};

// Luma has neither the Bayer pattern nor white balance, so all four ids are refused there; Tri
// refuses only the pattern. Sets and gets both give -2070 and write nothing.
TEST_P(WithoutConverter, UnknownIdsAreRefused) {
    ValuesBoard& b = board();
    std::vector<std::int32_t> ids{kBayerInit};
    if (applet() == DualAreaApplet::kLuma) ids.insert(ids.end(), {13000, 13010, 13030});
    for (std::int32_t id : ids) {
        double value = 1.0;
        EXPECT_EQ(b.setDouble(id, value, 0), -2070) << id;
        EXPECT_EQ(b.get(id, &value, 0, 5), -2070) << id;
    }
    EXPECT_TRUE(b.writes().empty());
}

INSTANTIATE_TEST_SUITE_P(Applets, WithoutConverter,
                         ::testing::Values(DualAreaApplet::kLuma, DualAreaApplet::kTri), appletTestName);

}  // namespace bayer_values_test
}  // namespace dual_area_values
