#pragma once
// A dual-area applet library started on the simulated board with its defaults applied (start-up
// flags 0), for the tests of configuration files, defaults and design metadata; plus scratch
// files and a look at the applet object behind a board.
//
//   class MyTest : public StartedAppletTest {};
//   TEST_P(MyTest, X) { board().set(100, 512, 1); saveTo("a.mcf"); ... }

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "models/dual_area/FgZtWrapperImpl.h"
#include "sim/design/DesignImage.h"
#include "tests/models/dual_area_values/ValuesFixture.h"

namespace dual_area_info {

using dual_area_values::ValuesBoard;
using orvo::models::dual_area::DualAreaApplet;
using orvo::models::dual_area::FgZtWrapperImpl;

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
inline FgZtWrapperImpl& objectOf(const ValuesBoard& board) {
    return *static_cast<FgZtWrapperImpl*>(*reinterpret_cast<void* const*>(board.record()));
}

// The applet's own design, from its description, for changes before a start.
inline std::shared_ptr<orvo::sim::Design> describedDesign(DualAreaApplet applet) {
    const std::string path =
        std::string(ORVO_SOURCE_DIR) + "/applets/" + orvo::models::dual_area::appletName(applet) + "/design.txt";
    return orvo::sim::Design::create(orvo::sim::parseDescription(readFile(path)));
}

class StartedAppletTest : public ::testing::TestWithParam<DualAreaApplet> {
protected:
    void SetUp() override {
        if (!dual_area_values::libraryBuilt(GetParam())) {
            GTEST_SKIP() << "no library built for " << orvo::models::dual_area::appletName(GetParam());
        }
        orvo::sim::board::resetSimulation();
        log_relay_reset();
        board_ = std::make_unique<ValuesBoard>(GetParam(), 0u);
        ASSERT_NE(board_->record(), nullptr) << board_->openError();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        root_ = std::filesystem::temp_directory_path() / ("dual_area_info_" + std::to_string(stamp));
        directory_ = root_ / info->name();
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override {
        board_.reset();
        std::error_code ignored;
        if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    }

    ValuesBoard& board() { return *board_; }
    DualAreaApplet applet() const { return GetParam(); }
    // A path in the test's own scratch folder.
    std::string path(const std::string& name) const { return (directory_ / name).string(); }
    // Another board on an applet (defaults applied unless flags say otherwise).
    static std::unique_ptr<ValuesBoard> open(DualAreaApplet applet, std::uint32_t flags = 0,
                                             std::shared_ptr<orvo::sim::Design> design = nullptr) {
        return std::make_unique<ValuesBoard>(applet, flags, std::move(design));
    }

private:
    std::unique_ptr<ValuesBoard> board_;
    std::filesystem::path root_;       // this test's own folder under the temporary one
    std::filesystem::path directory_;
};

}  // namespace dual_area_info
