#pragma once
// What both benchmark programs need of the build they belong to: its folders, a log relay that
// records nothing (a benchmark times the applet, not the relay's line store), and the reference
// every ratio is taken against.

#include <cstdint>
#include <filesystem>
#include <string>

#include "framework/platform/Platform.h"
#include "sim/grabcore5/SimBoard.h"
#include "sim/grabcore5/grabcore5.h"

namespace bench {

// <build>: the program sits in <build>/bin, the applets in <build>/lib.
inline std::filesystem::path buildRoot() {
    static const int anchor = 0;
    std::string path;
    if (!orvo::templates::platform::modulePathOfAddress(&anchor, false, &path)) return ".";
    return std::filesystem::path(path).parent_path().parent_path();
}

inline std::string libraryDirectory() { return (buildRoot() / "lib").string(); }

// Above every level the applets log at: their loggers are registered at it, so nothing they say
// (a refused set, a start-up line) is recorded while the benchmarks run.
inline void quietLogRelay() {
    constexpr std::int32_t kQuietLevel = 7;
    namespace platform = orvo::templates::platform;
    if (void* relay = platform::loadLibrary((buildRoot() / "bin" / "shared-log-relay.so").string())) {
        using SetLevel = void (*)(std::int32_t);
        if (auto set = reinterpret_cast<SetLevel>(platform::findProcedure(relay, "log_relay_set_registration_level"))) {
            set(kQuietLevel);
        }
    }
}

// The reference of every ratio: the bare get of one design parameter on the inner handle that the
// applet of a board on Cap_PairLiteFrameMosaic opened, port 0's DRAM X length. It is the call every
// set and get of the applet stands on, and its time follows the machine, so a ratio to it stays
// put from one machine to the next while the code does.
struct ReferenceBoard {
    static constexpr const char* kApplet = "Cap_PairLiteFrameMosaic";
    static constexpr const char* kDesignParameter = "Device1_Process0_Buffer_0_DRAM_A_0_XLength";
    static constexpr std::uint32_t kPort = 0;
    static constexpr std::int32_t kTypeUInt32 = 2;

    OrvoBoardRecord* board = nullptr;
    void* inner = nullptr;
    std::int32_t designId = 0;
    std::string problem;  // why there is no reference, when there is none

    // Opens the board (defaults applied); false with `problem` set when it cannot.
    bool open() {
        std::int32_t error = 0;
        board = Fg_InitBoardEx(kApplet, libraryDirectory().c_str(), 0, 0, &error);
        if (!board) {
            problem = "cannot open a board on " + std::string(kApplet) + ": error " + std::to_string(error);
            return false;
        }
        inner = orvo::sim::board::innerHandleOfBoard(board);
        designId = inner ? Fg_getParameterIdByName(inner, kDesignParameter) : -1;
        if (designId < 1) {
            problem = std::string("the design has no ") + kDesignParameter;
            return false;
        }
        return true;
    }
    void close() {
        if (board) Fg_FreeGrabber(board);
        board = nullptr;
        inner = nullptr;
    }
    bool ready() const { return board && problem.empty(); }
    // The reference call itself; 0 when it worked.
    std::int32_t bareGet(std::uint32_t* value) const {
        return Fg_getParameterWithType(inner, designId, value, kPort, kTypeUInt32);
    }
};

}  // namespace bench
