#pragma once
// Scratch files for the file-format tests: a fresh folder per test, removed afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace orvo::files::test {

class ScratchDir {
public:
    ScratchDir() {
        std::random_device random;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("orvo-files-") + (info ? info->name() : "x") + "-" +
                           std::to_string(random());
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        dir_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(dir_);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    std::string write(const std::string& name, const std::string& content) const {
        std::string p = path(name);
        std::ofstream(p, std::ios::binary) << content;
        return p;
    }

private:
    std::filesystem::path dir_;
};

inline std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline std::string goldenPath(const std::string& name) {
    return std::string(ORVO_SOURCE_DIR) + "/tests/framework/files/golden/" + name;
}

// True when this system lets a test write into a file that is always full.
inline bool haveFullDevice() { return std::filesystem::exists("/dev/full"); }

}  // namespace orvo::files::test
