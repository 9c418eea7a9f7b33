// The gray applet's output format: the design input carrying the format is selected by its
// trash switches, the dynamic shift follows the bit alignment and the custom shift, and the
// alignment and the shift re-run the format. The port's format inputs come from the design's
// metadata; the test gives port 0 three inputs as the metadata would.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/applet/FgZtWrapper.h"
#include "models/dual_line/FgZtWrapperImpl.h"
#include "tests/models/dual_line_values/LineValuesFixture.h"

namespace dual_line_values {
namespace {

using orvo::models::dual_line::FgZtWrapperImpl;

constexpr std::int32_t kFormat = 700, kBitAlignment = 4010, kCustomShift = 200396;
constexpr std::int32_t kGray = 3, kGray10 = 21, kGray12 = 22, kGray16 = 1;

const std::string kShift = "Device1_Process0_OutputFormat_DynamicShift_Shift_Value";
const std::string kSelect = "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource";

class LineGrayFormat : public LineValuesTest {
protected:
    void SetUp() override {
        LineValuesTest::SetUp();
        if (IsSkipped()) return;
        auto design = describedDesign(applet());
        std::uint32_t ids[3];
        for (int i = 0; i < 3; ++i) {
            ids[i] = static_cast<std::uint32_t>(design->addUInt32(trash(i), 0));
        }
        // Port 1's design describes no output multiplexer.
        design->addText("Device1_Process1_OutputFormat_FG_FORMAT_NoOfInputs", "0");
        LineBoard& b = reopen(design);
        auto* object = static_cast<FgZtWrapperImpl*>(static_cast<orvo::applet::FgZtWrapper*>(b.record()->appletObject));
        auto& table = object->portValues(0).outputFormats;
        table.maxBits = 16;
        table.inputCount = 3;
        table.inputs[0] = {kGray, 8, true, ids[0]};
        table.inputs[1] = {kGray10, 10, true, ids[1]};
        table.inputs[2] = {kGray16, 16, true, ids[2]};
    }
    static std::string trash(int input) { return "Device1_Process0_OutputFormat_Trash" + std::to_string(input); }
    std::vector<Write> selection(std::uint64_t selected, std::uint64_t shift) const {
        std::vector<Write> w;
        for (std::uint64_t i = 0; i < 3; ++i) w.push_back({trash(static_cast<int>(i)), 0, 2, i == selected ? 0u : 1u});
        w.push_back({kShift, 0, 2, shift});
        w.push_back({kSelect, 0, 2, selected});
        return w;
    }
};

TEST_P(LineGrayFormat, TheInputOfTheFormatIsKeptAndTheOthersDiscarded) {
    LineBoard& b = board();
    ASSERT_EQ(b.set(kFormat, kGray10, 0), 0);
    // Left aligned (the constructor's): a 10-bit sample moves up by 6 in the 16-bit output.
    EXPECT_EQ(b.writes(), selection(1, 6));
    EXPECT_EQ(b.getInt(kFormat, 0), kGray10);
    b.clearJournal();
    ASSERT_EQ(b.set(kFormat, kGray16, 0), 0);
    EXPECT_EQ(b.writes(), selection(2, 0));
}

TEST_P(LineGrayFormat, AFormatNoInputCarriesIsRefusedWithEverySwitchAsItWas) {
    LineBoard& b = board();
    EXPECT_EQ(b.set(kFormat, kGray12, 0), -6000);
    EXPECT_EQ(b.set(kFormat, 2, 0), -6000) << "not a gray format";
    EXPECT_TRUE(b.writes().empty());
    EXPECT_EQ(b.getInt(kFormat, 0), kGray);
    EXPECT_EQ(b.set(kFormat, kGray10, 1), -6000) << "port 1's design offers no input here";
}

TEST_P(LineGrayFormat, AlignmentAndCustomShiftReRunTheFormat) {
    LineBoard& b = board();
    ASSERT_EQ(b.set(kFormat, kGray, 0), 0);
    b.clearJournal();
    ASSERT_EQ(b.set(kBitAlignment, 0, 0), 0);   // right aligned: 16 - 8
    EXPECT_EQ(b.writes(), selection(0, 8));
    b.clearJournal();
    ASSERT_EQ(b.set(kBitAlignment, 2, 0), 0);   // custom, shift 0: 0 + 16 - 8
    EXPECT_EQ(b.writes(), selection(0, 8));
    b.clearJournal();
    ASSERT_EQ(b.set(kCustomShift, 3, 0), 0);    // 3 + 16 - 8
    EXPECT_EQ(b.writes(), selection(0, 11));
    EXPECT_EQ(b.set(kCustomShift, 8, 0), -6000) << "8 bits shift by 7 at most";
    EXPECT_EQ(b.getInt(kCustomShift, 0), 3);
    EXPECT_EQ(b.set(kBitAlignment, 3, 0), -6000);
    EXPECT_EQ(b.getInt(kBitAlignment, 0), 2);
}

TEST_P(LineGrayFormat, AFailedSwitchWriteKeepsTheStoredFormat) {
    LineBoard& b = board();
    b.design()->failWritesOf(trash(1), -2099);
    EXPECT_EQ(b.set(kFormat, kGray10, 0), -2031);
    EXPECT_EQ(b.getInt(kFormat, 0), kGray);
    // The alignment that re-runs the format fails the same way and keeps its old value.
    EXPECT_EQ(b.set(kBitAlignment, 0, 0), -2031);
    EXPECT_EQ(b.getInt(kBitAlignment, 0), 1);
    b.design()->clearFaults();
    EXPECT_EQ(b.set(kBitAlignment, 0, 0), 0);
    EXPECT_EQ(b.getInt(kBitAlignment, 0), 0);
}

// Only the gray design selects a format input (the colour formats: GeometryValuesTest.cpp).
INSTANTIATE_TEST_SUITE_P(Applets, LineGrayFormat, ::testing::Values(DualLineApplet::kLuma), lineAppletTestName);

}  // namespace
}  // namespace dual_line_values
