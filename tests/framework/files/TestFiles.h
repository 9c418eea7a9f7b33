#pragma once
// Scratch files, golden files and locales for the file-format tests.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "tests/support/ScratchDir.h"
#include <sstream>
#include <string>

namespace orvo::files::test {

using orvo::test::ScratchDir;

// The file's text as the writers' text-mode streams mean it: on Windows their "\r\n" line ends
// read back as "\n", so one golden file serves both systems.
inline std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline std::string goldenPath(const std::string& name) {
    return std::string(ORVO_SOURCE_DIR) + "/tests/framework/files/golden/" + name;
}

// True when this system lets a test write into a file that is always full.
inline bool haveFullDevice() { return std::filesystem::exists("/dev/full"); }

// Switches the process to a locale whose decimal point is a comma, as a host program in many
// countries runs, and back at the end of the scope. When the system has no such locale
// installed, one is compiled once into the build folder (the C library finds it through
// LOCPATH). active() is false when neither works.
class CommaLocale {
public:
    CommaLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "German_Germany.1252"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) {
                activate();
                return;
            }
        }
#ifndef _WIN32
        const std::string dir = std::string(ORVO_BUILD_DIR) + "/test-locales";
        const std::string locale = dir + "/de_DE.UTF-8";
        if (!std::filesystem::exists(locale)) {
            // Tests run in parallel: each compiles into a folder of its own and the first
            // rename wins, so no test ever sees a half-written locale.
            std::filesystem::create_directories(dir);
            const std::string mine = locale + "." + std::to_string(std::random_device{}());
            std::string command = "localedef -i de_DE -f UTF-8 '" + mine + "' >/dev/null 2>&1";
            if (std::system(command.c_str()) != 0) return;
            std::error_code lost;
            std::filesystem::rename(mine, locale, lost);
            std::filesystem::remove_all(mine, lost);
        }
        ::setenv("LOCPATH", dir.c_str(), 1);
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr) activate();
#endif
    }
    ~CommaLocale() { std::setlocale(LC_ALL, previous_.c_str()); }

    bool active() const { return active_; }

private:
    void activate() {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", 0.5);
        active_ = std::string(text) == "0,5";
    }

    std::string previous_;
    bool active_ = false;
};

}  // namespace orvo::files::test
