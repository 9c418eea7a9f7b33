// Time of one parameter set and get, three ways, on camera port 0 of Cap_PairLiteFrameMosaic:
//   FG    through the board handle with an FG id: SDK -> applet export -> lock -> routing ->
//         the group's dispatcher and setter or getter -> design-parameter write on the inner handle;
//   DZTA  through the board handle with the DZTA_ id of the design parameter (design id + 2000000):
//         SDK -> applet export -> lock -> straight to the inner handle;
//   bare  Fg_setParameterWithType / Fg_getParameterWithType of the SDK on the applet's inner handle
//         with the design id: the floor both other paths stand on.
// The ratios FG/bare and DZTA/bare are printed at the end.
//
// FG id: FG_WIDTH (100), the port's ROI width, whose design parameter is the DRAM X length. Until
// the applet answers FG_WIDTH, the get is timed on FG_NR_OF_PROCESSES (3070, answered by every
// applet without a design access) and the set still on FG_WIDTH, whose refusal (-2070) is then what
// is timed; the labels say which. The DZTA_ path needs no switch: ids above 2000000 are routed to
// the design whether or not ORVO_ENABLE_DZTA or inspect.conf exposes the name (that only lists it).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "framework/platform/Platform.h"
#include "sim/grabcore5/SimBoard.h"
#include "sim/grabcore5/grabcore5.h"

namespace platform = orvo::templates::platform;

namespace {

constexpr const char* kApplet = "Cap_PairLiteFrameMosaic";
constexpr const char* kDesignParameter = "Device1_Process0_Buffer_0_DRAM_A_0_XLength";
constexpr std::int32_t kFgWidth = 100;
constexpr std::int32_t kFgNrOfProcesses = 3070;
constexpr std::int32_t kDztaBase = 2000000;
constexpr std::int32_t kTypeInt32 = 1;
constexpr std::int32_t kTypeUint32 = 2;
constexpr std::uint32_t kPort = 0;
// Above every level the applet logs at: a refused set then costs no log line.
constexpr std::int32_t kQuietLevel = 7;

struct Setup {
    OrvoBoardRecord* board = nullptr;
    void* inner = nullptr;
    std::int32_t designId = 0;
    std::int32_t fgGetId = kFgNrOfProcesses;
    std::int32_t fgGetType = kTypeInt32;
    std::int32_t fgSetResult = 0;  // what the FG set answers (0 once FG_WIDTH works)
    std::string fgGetLabel;
    std::string fgSetLabel;
    std::string problem;
};

Setup& setup() {
    static Setup s;
    return s;
}

std::filesystem::path buildRoot() {
    static const int anchor = 0;
    std::string path;
    if (!platform::modulePathOfAddress(&anchor, false, &path)) return ".";
    return std::filesystem::path(path).parent_path().parent_path();
}

bool open(Setup& s) {
    const std::filesystem::path root = buildRoot();
    // The applet's loggers are registered at the quiet level, so refusals are not recorded.
    if (void* relay = platform::loadLibrary((root / "bin" / "shared-log-relay.so").string())) {
        if (auto set = reinterpret_cast<void (*)(std::int32_t)>(platform::findProcedure(relay, "log_relay_set_registration_level"))) {
            set(kQuietLevel);
        }
    }
    orvo::sim::board::setJournalEnabled(false);
    std::int32_t error = 0;
    s.board = Fg_InitBoardEx(kApplet, (root / "lib").string().c_str(), 0, 0, &error);
    if (!s.board) {
        s.problem = "cannot open a board on " + std::string(kApplet) + ": error " + std::to_string(error);
        return false;
    }
    s.inner = orvo::sim::board::innerHandleOfBoard(s.board);
    s.designId = s.inner ? Fg_getParameterIdByName(s.inner, kDesignParameter) : -1;
    if (s.designId < 1) {
        s.problem = std::string("the design has no ") + kDesignParameter;
        return false;
    }
    std::uint32_t width = 1024;
    s.fgSetResult = Fg_setParameterWithType(s.board, kFgWidth, &width, kPort, kTypeUint32);
    s.fgSetLabel = s.fgSetResult == 0 ? "FG_WIDTH"
                                      : "FG_WIDTH refused with " + std::to_string(s.fgSetResult);
    std::uint32_t readBack = 0;
    if (Fg_getParameterWithType(s.board, kFgWidth, &readBack, kPort, kTypeUint32) == 0) {
        s.fgGetId = kFgWidth;
        s.fgGetType = kTypeUint32;
        s.fgGetLabel = "FG_WIDTH";
    } else {
        s.fgGetLabel = "FG_NR_OF_PROCESSES (FG_WIDTH not answered yet)";
    }
    return true;
}

void close(Setup& s) {
    if (s.board) Fg_FreeGrabber(s.board);
    s.board = nullptr;
}

// Runs `call` each iteration; stops with an error at the first answer other than `expected`.
template <typename Call>
void timeCalls(benchmark::State& state, std::int32_t expected, const std::string& label, Call call) {
    const Setup& s = setup();
    if (!s.board) {
        state.SkipWithError(s.problem.c_str());
        return;
    }
    std::uint32_t turn = 0;
    for (auto _ : state) {
        const std::int32_t result = call(turn++);
        if (result != expected) {
            state.SkipWithError(("unexpected result " + std::to_string(result)).c_str());
            break;
        }
        benchmark::ClobberMemory();
    }
    state.SetLabel(label);
}

// Two values in turn, both valid widths, so no layer can skip an unchanged write.
std::uint32_t widthFor(std::uint32_t turn) { return 1024 + (turn & 1u) * 8; }

void FgGet(benchmark::State& state) {
    const Setup& s = setup();
    std::uint32_t value = 0;
    timeCalls(state, 0, s.fgGetLabel, [&](std::uint32_t) {
        return Fg_getParameterWithType(s.board, s.fgGetId, &value, kPort, s.fgGetType);
    });
}

void FgSet(benchmark::State& state) {
    const Setup& s = setup();
    timeCalls(state, s.fgSetResult, s.fgSetLabel, [&](std::uint32_t turn) {
        const std::uint32_t value = widthFor(turn);
        return Fg_setParameterWithType(s.board, kFgWidth, &value, kPort, kTypeUint32);
    });
}

void DztaGet(benchmark::State& state) {
    const Setup& s = setup();
    std::uint32_t value = 0;
    timeCalls(state, 0, std::string("DZTA_") + kDesignParameter, [&](std::uint32_t) {
        return Fg_getParameterWithType(s.board, kDztaBase + s.designId, &value, kPort, kTypeUint32);
    });
}

void DztaSet(benchmark::State& state) {
    const Setup& s = setup();
    timeCalls(state, 0, std::string("DZTA_") + kDesignParameter, [&](std::uint32_t turn) {
        const std::uint32_t value = widthFor(turn);
        return Fg_setParameterWithType(s.board, kDztaBase + s.designId, &value, kPort, kTypeUint32);
    });
}

void BareGet(benchmark::State& state) {
    const Setup& s = setup();
    std::uint32_t value = 0;
    timeCalls(state, 0, kDesignParameter, [&](std::uint32_t) {
        return Fg_getParameterWithType(s.inner, s.designId, &value, kPort, kTypeUint32);
    });
}

void BareSet(benchmark::State& state) {
    const Setup& s = setup();
    timeCalls(state, 0, kDesignParameter, [&](std::uint32_t turn) {
        const std::uint32_t value = widthFor(turn);
        return Fg_setParameterWithType(s.inner, s.designId, &value, kPort, kTypeUint32);
    });
}

BENCHMARK(FgGet);
BENCHMARK(DztaGet);
BENCHMARK(BareGet);
BENCHMARK(FgSet);
BENCHMARK(DztaSet);
BENCHMARK(BareSet);

// The console report, keeping the time per call of every benchmark for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (!run.error_occurred && run.run_type == Run::RT_Iteration) {
                nanoseconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
                labels_[run.benchmark_name()] = run.report_label;
            }
        }
    }

    void printRatios() const {
        std::printf("\nper call, against the bare inner-handle call:\n");
        for (const char* op : {"Get", "Set"}) {
            for (const char* path : {"Fg", "Dzta"}) {
                const auto mine = nanoseconds_.find(std::string(path) + op);
                const auto bare = nanoseconds_.find(std::string("Bare") + op);
                if (mine == nanoseconds_.end() || bare == nanoseconds_.end() || bare->second <= 0) {
                    std::printf("  %s%s/Bare%s: not measured\n", path, op, op);
                    continue;
                }
                const std::string ratio = std::string(path) + op + "/Bare" + op + ":";
                std::printf("  %-16s %6.2f   %s\n", ratio.c_str(), mine->second / bare->second,
                            labels_.at(mine->first).c_str());
            }
        }
    }

private:
    std::map<std::string, double> nanoseconds_;
    std::map<std::string, std::string> labels_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Setup& s = setup();
    if (!open(s)) std::fprintf(stderr, "bench_setget: %s\n", s.problem.c_str());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    close(s);
    benchmark::Shutdown();
    return s.problem.empty() ? 0 : 1;
}
