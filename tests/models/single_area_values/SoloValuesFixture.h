#pragma once
// A single-area applet library started on the simulated board through the stand-in host, for the
// tests of its FG parameter values. The board and the test base are the dual-area ones
// (tests/models/dual_area_values/ValuesFixture.h) on the single-area applets; every access goes
// to DMA 0, the one camera port.
//
//   class MyTest : public single_area_values::SoloValuesTest {};     // parameterised by applet
//   TEST_P(MyTest, Something) {
//       SoloBoard& b = board();                  // started with the defaults skipped
//       EXPECT_EQ(b.set(11011, 219, 0), 0);
//       EXPECT_EQ(b.writes(), (std::vector<Write>{{"Device1_Process0_Camera_MediumMode", 0, 2, 0}}));
//   }

#include <gtest/gtest.h>

#include <string>

#include "models/single_area/SingleAreaApplet.h"
#include "tests/models/dual_area_values/ValuesFixture.h"

namespace single_area_values {

using dual_area_values::BasicValuesBoard;
using dual_area_values::BasicValuesTest;
using dual_area_values::describedDesign;
using dual_area_values::kSkipDefaults;
using dual_area_values::libraryBuilt;
using dual_area_values::messageOf;
using dual_area_values::warningLinesSince;
using dual_area_values::Write;
using orvo::models::single_area::appletName;
using orvo::models::single_area::SingleAreaApplet;

using SoloBoard = BasicValuesBoard<SingleAreaApplet>;
using SoloValuesTest = BasicValuesTest<SingleAreaApplet>;

inline const auto kAllSoloApplets =
    ::testing::Values(SingleAreaApplet::kMidMosaic, SingleAreaApplet::kMidTri, SingleAreaApplet::kMidLuma,
                      SingleAreaApplet::kMaxTri, SingleAreaApplet::kMaxMosaic, SingleAreaApplet::kMaxLuma);

inline std::string soloTestName(const ::testing::TestParamInfo<SingleAreaApplet>& info) {
    return appletName(info.param);
}

inline bool isFull(SingleAreaApplet a) {
    return a == SingleAreaApplet::kMaxTri || a == SingleAreaApplet::kMaxMosaic || a == SingleAreaApplet::kMaxLuma;
}

// The full names of the camera pipeline and of the trigger block.
inline std::string camera(const std::string& tail) { return "Device1_Process0_" + tail; }
inline std::string trigger(const std::string& tail) { return "Device1_Process1_Trigger_" + tail; }

}  // namespace single_area_values
