// Lookup tables, processing, white balance and Bayer pattern of the line applets through the
// exports: the processing curve of each member's table, the range and entry forms with their
// bounds and rollback, custom and saved LUT files, the gray table's switch, and the colour
// members' white balance and Bayer writes.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/models/dual_line_values/LineValuesFixture.h"

namespace dual_line_values {
namespace {

constexpr std::int32_t kLutEnable = 12030;
constexpr std::int32_t kLutType = 110017;
constexpr std::int32_t kLutSaveFile = 110021;
constexpr std::int32_t kLutCustomFile = 300000;
constexpr std::int32_t kGain = 300002;
constexpr std::int32_t kGamma = 300003;
constexpr std::int32_t kOffset = 300004;
constexpr std::int32_t kInvert = 300005;

struct IndexedValue {
    std::uint32_t value;
    std::uint32_t index;
};
struct FieldAccessRecord {
    std::uint32_t elementType;
    std::uint32_t index;
    std::uint32_t count;
    void* data;
};

// ---- Colour members: white balance and Bayer pattern ------------------------------------------------

class LineWhiteBalance : public LineValuesTest {};

TEST_P(LineWhiteBalance, FactorsAreWrittenAsDoublesWithinTheirRange) {
    LineBoard& b = board();
    // The gray design has no white balance; its refusal code is -2070, not the range code -6000.
    if (applet() == DualLineApplet::kLuma) {
        EXPECT_EQ(b.setDouble(13000, 1.0, 0), -2070);
        return;
    }
    struct Case {
        std::int32_t id;
        const char* coefficient;
    };
    // Ids 13000, 13010 and 13030 map to the red, blue and green coefficient registers of the port
    // given to setDouble.
    for (const Case c : {Case{13000, "Red"}, Case{13010, "Blue"}, Case{13030, "Green"}}) {
        b.clearJournal();
        // 3.9990234375 is 4 - 1/1024, which is accepted here, while 4.0 itself is refused below.
        ASSERT_EQ(b.setDouble(c.id, 3.9990234375, 1), 0) << c.id;
        EXPECT_EQ(b.writes(), (std::vector<Write>{Write::real5(
                                  std::string("Device1_Process1_WhiteBalance_White_") + c.coefficient + "Coefficient", 1,
                                  3.9990234375)}));
        EXPECT_DOUBLE_EQ(b.getDouble(c.id, 1), 3.9990234375);
        // The upper bound 4.0, a negative factor and NaN are each refused with -6000.
        for (double bad : {4.0, -0.5, std::numeric_limits<double>::quiet_NaN()}) {
            EXPECT_EQ(b.setDouble(c.id, bad, 1), -6000) << c.id << " " << bad;
        }
        // After the refusals the last accepted factor is still stored.
        EXPECT_DOUBLE_EQ(b.getDouble(c.id, 1), 3.9990234375);
    }
}

TEST_P(LineWhiteBalance, BayerPatternGoesToDeBayerThenWhiteBalance) {
    LineBoard& b = board();
    // Only the Bayer design takes a Bayer pattern; the others return -2070.
    if (applet() != DualLineApplet::kMosaic) {
        EXPECT_EQ(b.set(13020, 2, 0), -2070);
        return;
    }
    for (std::int32_t pattern : {3, 0, 2, 1}) {
        b.clearJournal();
        ASSERT_EQ(b.set(13020, pattern, 1), 0) << pattern;
        // Each pattern is written unchanged to the DeBayer register first and then to the white
        // balance register of the same port.
        EXPECT_EQ(b.writes(),
                  (std::vector<Write>{Write("Device1_Process1_DeBayerRAW_Bayer_BayerInit", 1, 2, static_cast<std::uint64_t>(pattern)),
                                      Write("Device1_Process1_WhiteBalance_White_BayerInit", 1, 2,
                                            static_cast<std::uint64_t>(pattern))}));
        EXPECT_EQ(b.getInt(13020, 1), pattern);
    }
    EXPECT_EQ(b.set(13020, 4, 1), -6000);
    // The failure is placed on port 0's second write, the white balance register.
    ASSERT_TRUE(b.design()->failWritesOf("Device1_Process0_WhiteBalance_White_BayerInit", -555));
    const std::int32_t before = b.getInt(13020, 0);
    // The new pattern is chosen to differ from the stored one. The failing write's -555 is
    // returned, and the stored pattern stays as before.
    EXPECT_EQ(b.set(13020, before == 3 ? 0 : 3, 0), -555);
    EXPECT_EQ(b.getInt(13020, 0), before);
}

INSTANTIATE_TEST_SUITE_P(Applets, LineWhiteBalance, kAllLineApplets, lineAppletTestName);

}  // namespace
}  // namespace dual_line_values
