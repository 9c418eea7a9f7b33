#pragma once
// A dual-line applet library started on the simulated board through the stand-in host, for the
// tests of the FG parameter values. The board and the test base are the dual-area ones
// (tests/models/dual_area_values/ValuesFixture.h) on the line applets:
//
//   class MyAreaTest : public dual_line_values::LineValuesTest {};   // parameterised by applet
//   TEST_P(MyAreaTest, Something) {
//       LineBoard& b = board();                  // started with the defaults skipped
//       EXPECT_EQ(b.set(100, 2048, 1), 0);      // FG_WIDTH on port 1
//       EXPECT_EQ(b.writesTo("Process1_"), (std::vector<Write>{...}));
//       EXPECT_EQ(b.getInt(100, 1), 2048);
//   }
//   INSTANTIATE_TEST_SUITE_P(Applets, MyAreaTest, dual_line_values::kAllLineApplets,
//                            dual_line_values::lineAppletTestName);
//
// Write, warningLinesSince, messageOf, kSkipDefaults come from the dual-area fixture unchanged.

#include <gtest/gtest.h>

#include <string>

#include "models/dual_line/DualLineApplet.h"
#include "tests/models/dual_area_values/ValuesFixture.h"

namespace dual_line_values {

using dual_area_values::BasicValuesBoard;
using dual_area_values::BasicValuesTest;
using dual_area_values::describedDesign;
using dual_area_values::kSkipDefaults;
using dual_area_values::libraryBuilt;
using dual_area_values::messageOf;
using dual_area_values::warningLinesSince;
using dual_area_values::Write;
using orvo::models::dual_line::appletName;
using orvo::models::dual_line::DualLineApplet;

using LineBoard = BasicValuesBoard<DualLineApplet>;
using LineValuesTest = BasicValuesTest<DualLineApplet>;

inline const auto kAllLineApplets =
    ::testing::Values(DualLineApplet::kLuma, DualLineApplet::kTri, DualLineApplet::kMosaic);

inline std::string lineAppletTestName(const ::testing::TestParamInfo<DualLineApplet>& info) {
    return appletName(info.param);
}

}  // namespace dual_line_values
