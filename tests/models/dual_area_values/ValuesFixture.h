/*
 * Binds the shared values board and test fixture to the dual-area applet type, and supplies the
 * list of three applets that parameterized suites run over.
 */
#pragma once
// Transitional: the board fixture now lives in tests/models/support/Board.h.
#include "models/dual_area/DualAreaApplet.h"
#include "tests/models/support/Board.h"

namespace dual_area_values {
using namespace members;
using orvo::models::dual_area::appletName;
using orvo::models::dual_area::DualAreaApplet;
using ValuesBoard = BasicValuesBoard<DualAreaApplet>;
using ValuesTest = BasicValuesTest<DualAreaApplet>;
inline const auto kAllApplets = ::testing::Values(DualAreaApplet::kMosaic, DualAreaApplet::kLuma, DualAreaApplet::kTri);
// Names each parameterized instance after its applet, so a failing case shows which member failed.
inline std::string appletTestName(const ::testing::TestParamInfo<DualAreaApplet>& info) { return appletName(info.param); }
}  // namespace dual_area_values
