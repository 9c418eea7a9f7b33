#pragma once
// A dual-area applet library started on the simulated board, seen through its parameter-info
// tree: the node of (port, FG id) as Fg_getParameterInfo hands the port's tree out.
//
//   InfoBoard b(DualAreaApplet::kMosaic);
//   b.set(300, 16, 0);                          // FG_XOFFSET of port 0
//   EXPECT_EQ(b.maximum(0, 100), 16368u);       // the FG_WIDTH node of port 0

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/info/ParameterInfoNode.h"
#include "tests/support/DualAreaTables.h"
#include "tests/models/dual_area_values/ValuesFixture.h"
#include "tests/support/InfoBoard.h"

namespace dual_area_info {

using orvo::info::ParameterInfoNode;
using orvo::models::dual_area::DualAreaApplet;

using InfoBoard = info_board::BasicInfoBoard<DualAreaApplet>;

// One board per test on the applet of the test's parameter, started without the defaults.
class InfoBoardTest : public ::testing::TestWithParam<DualAreaApplet> {
protected:
    void SetUp() override {
        if (!dual_area_values::libraryBuilt(GetParam())) {
            GTEST_SKIP() << "no library built for " << orvo::models::dual_area::appletName(GetParam());
        }
        orvo::sim::board::resetSimulation();
        board_ = std::make_unique<InfoBoard>(GetParam());
        ASSERT_NE(board_->record(), nullptr) << board_->openError();
    }
    void TearDown() override { board_.reset(); }
    InfoBoard& board() { return *board_; }
    DualAreaApplet applet() const { return GetParam(); }

private:
    std::unique_ptr<InfoBoard> board_;
};

}  // namespace dual_area_info
