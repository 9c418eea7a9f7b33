#pragma once
// A dual-line applet library started on the simulated board, seen through its parameter-info
// tree (tests/support/InfoBoard.h), with or without its defaults; plus scratch files and the
// applet object behind a board.
//
//   class MyTest : public LineInfoTest {};              // started without the defaults
//   TEST_P(MyTest, X) { board().set(300, 100, 0); EXPECT_EQ(board().maximum(0, 100), 49040u); }

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "models/dual_line/FgZtWrapperImpl.h"
#include "tests/models/dual_line_values/LineValuesFixture.h"
#include "tests/support/DualLineTables.h"
#include "tests/support/InfoBoard.h"

namespace dual_line_info {

using dual_line_values::describedDesign;
using dual_line_values::kAllLineApplets;
using dual_line_values::kSkipDefaults;
using dual_line_values::libraryBuilt;
using dual_line_values::lineAppletTestName;
using orvo::info::ParameterInfoNode;
using orvo::models::dual_line::appletName;
using orvo::models::dual_line::DualLineApplet;
using orvo::models::dual_line::FgZtWrapperImpl;
using orvo::models::dual_line::memberOf;

using LineInfoBoard = info_board::BasicInfoBoard<DualLineApplet>;

// In text mode: a file the applet saved on Windows ends its lines with CR LF, read here as LF.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
inline void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The applet object in the first word of a board record. The test program is built from the
// same sources as the library, so the object's fields read the same here.
inline FgZtWrapperImpl& objectOf(const LineInfoBoard& board) {
    return *static_cast<FgZtWrapperImpl*>(*reinterpret_cast<void* const*>(board.record()));
}

// One board per test on the applet of the test's parameter: without the defaults (the tree as
// the build leaves it) unless the test class says otherwise; and a scratch folder of the test's
// own.
class LineInfoTest : public ::testing::TestWithParam<DualLineApplet> {
protected:
    explicit LineInfoTest(std::uint32_t flags = kSkipDefaults) : flags_(flags) {}
    void SetUp() override {
        if (!libraryBuilt(GetParam())) GTEST_SKIP() << "no library built for " << appletName(GetParam());
        orvo::sim::board::resetSimulation();
        log_relay_reset();
        board_ = std::make_unique<LineInfoBoard>(GetParam(), flags_);
        ASSERT_NE(board_->record(), nullptr) << board_->openError();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        root_ = std::filesystem::temp_directory_path() / ("dual_line_info_" + std::to_string(stamp));
        directory_ = root_ / info->name();
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override {
        board_.reset();
        std::error_code ignored;
        if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    }

    LineInfoBoard& board() { return *board_; }
    DualLineApplet applet() const { return GetParam(); }
    std::string path(const std::string& name) const { return (directory_ / name).string(); }
    // Another board (its defaults applied unless flags say otherwise), on the test's design or
    // one of its own.
    static std::unique_ptr<LineInfoBoard> open(DualLineApplet applet, std::uint32_t flags = 0,
                                               std::shared_ptr<orvo::sim::Design> design = nullptr) {
        return std::make_unique<LineInfoBoard>(applet, flags, std::move(design));
    }

private:
    std::uint32_t flags_;
    std::unique_ptr<LineInfoBoard> board_;
    std::filesystem::path root_;
    std::filesystem::path directory_;
};

// The same with the defaults applied, as a user finds the board.
class StartedLineTest : public LineInfoTest {
protected:
    StartedLineTest() : LineInfoTest(0) {}
};

}  // namespace dual_line_info
