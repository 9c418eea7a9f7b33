// Time of one parameter set and get through a board on Cap_PairLiteFrameMosaic, port 0, against
// the bare call on the design that every path stands on:
//   Bare         Fg_setParameterWithType / Fg_getParameterWithType on the applet's inner handle
//                with the design id of the port's DRAM X length: the floor, and the reference of
//                every ratio.
//   FG_TIMEOUT   a plain stored value through the board handle: the get answers from the applet's
//                store; the set checks, stores and passes the value on to the SDK.
//   FG_WIDTH     the port's ROI width: the get answers from the store; the set also reprograms the
//                port's sorter, Bayer phase and DRAM window, and updates the dependent limits.
//   DZTA_        the same design parameter by its DZTA_ id (design id + 2000000): SDK -> applet
//                export -> object lock -> straight to the inner handle. Ids above 2000000 are
//                routed to the design whether or not ORVO_ENABLE_DZTA or inspect.conf lists them.
// Every call path is SDK board face -> applet export -> object lock -> routing -> (dispatcher,
// setter or getter) -> inner handle; "inner calls" counts what one call asks of the inner handle
// (design parameters, or the SDK's own value of FG_TIMEOUT).
//
// Each benchmark runs in repetitions, interleaved in random order with the others so that a busy
// machine slows all of them alike; the ratios use the processor time per call of the fastest
// repetition of each, the one least disturbed (time spent waiting for the processor while other
// programs run does not count). The defaults (5 repetitions of 0.2 s) give way to flags given on
// the command line.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchBoard.h"

namespace {

using Setup = bench::ReferenceBoard;
constexpr const char* kApplet = Setup::kApplet;
constexpr const char* kDesignParameter = Setup::kDesignParameter;
constexpr std::uint32_t kPort = Setup::kPort;
constexpr std::int32_t kTypeUInt32 = Setup::kTypeUInt32;
constexpr std::int32_t kFgWidth = 100;
constexpr std::int32_t kFgTimeout = 600;
constexpr std::int32_t kDztaBase = 2000000;

Setup& setup() {
    static Setup s;
    return s;
}

// One way to reach a value: the handle and id a call is made with.
struct Path {
    const char* label;
    void* (*handle)(const Setup&);
    std::int32_t (*id)(const Setup&);
};

void* boardHandle(const Setup& s) { return s.board; }
void* innerHandle(const Setup& s) { return s.inner; }
std::int32_t designId(const Setup& s) { return s.designId; }
std::int32_t dztaId(const Setup& s) { return kDztaBase + s.designId; }
std::int32_t widthId(const Setup&) { return kFgWidth; }
std::int32_t timeoutId(const Setup&) { return kFgTimeout; }

const Path kPaths[] = {
    {"Bare", innerHandle, designId},
    {"FG_TIMEOUT", boardHandle, timeoutId},
    {"FG_WIDTH", boardHandle, widthId},
    {"DZTA_", boardHandle, dztaId},
};

// Two values in turn, both valid for every path (widths and timeouts alike), so that no layer can
// skip an unchanged write.
std::uint32_t valueFor(std::uint32_t turn) { return 1024 + (turn & 1u) * 8; }

void timeGet(benchmark::State& state, const Path& path) {
    const Setup& s = setup();
    if (!s.ready()) return state.SkipWithError(s.problem.c_str());
    void* handle = path.handle(s);
    const std::int32_t id = path.id(s);
    std::uint32_t value = 0;
    for (auto _ : state) {
        if (Fg_getParameterWithType(handle, id, &value, kPort, kTypeUInt32) != 0) {
            state.SkipWithError("the get failed");
            break;
        }
        benchmark::DoNotOptimize(value);
    }
}

void timeSet(benchmark::State& state, const Path& path) {
    const Setup& s = setup();
    if (!s.ready()) return state.SkipWithError(s.problem.c_str());
    void* handle = path.handle(s);
    const std::int32_t id = path.id(s);
    std::uint32_t turn = 0;
    for (auto _ : state) {
        const std::uint32_t value = valueFor(turn++);
        if (Fg_setParameterWithType(handle, id, &value, kPort, kTypeUInt32) != 0) {
            state.SkipWithError("the set failed");
            break;
        }
        benchmark::ClobberMemory();
    }
}

// How many requests one call makes of the inner handle, from the stand-in's journal (switched on
// for that call only).
std::size_t innerCalls(const Path& path, bool set) {
    const Setup& s = setup();
    if (!s.ready()) return 0;
    namespace board = orvo::sim::board;
    board::setJournalEnabled(true);
    board::clearJournal();
    std::uint32_t value = valueFor(1);
    if (set) {
        Fg_setParameterWithType(path.handle(s), path.id(s), &value, kPort, kTypeUInt32);
    } else {
        Fg_getParameterWithType(path.handle(s), path.id(s), &value, kPort, kTypeUInt32);
    }
    const std::size_t calls = board::journal().size();
    board::setJournalEnabled(false);
    board::clearJournal();
    // Back to the value the set benchmark starts from.
    value = valueFor(0);
    if (set) Fg_setParameterWithType(path.handle(s), path.id(s), &value, kPort, kTypeUInt32);
    return calls;
}

double fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

// The console report of the aggregates, keeping the time per call of every repetition.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        for (const Run& run : runs) {
            if (run.error_occurred) {
                shown.push_back(run);
            } else if (run.run_type == Run::RT_Iteration) {
                nanoseconds_[run.benchmark_name()].push_back(run.GetAdjustedCPUTime());
                if (run.repetitions <= 1) shown.push_back(run);
            } else {
                shown.push_back(run);
            }
        }
        if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
    }

    bool has(const std::string& name) const { return nanoseconds_.count(name) != 0; }
    double best(const std::string& name) const { return fastest(nanoseconds_.at(name)); }
    std::size_t repetitions(const std::string& name) const { return nanoseconds_.at(name).size(); }

private:
    std::map<std::string, std::vector<double>> nanoseconds_;
};

void printRatios(const RatioReporter& r) {
    std::printf("\nprocessor time per call, fastest repetition, against the bare inner-handle call of the same kind\n");
    std::printf("(%s, port %u; design parameter %s):\n", kApplet, kPort, kDesignParameter);
    std::printf("  %-4s %-12s %10s %8s %12s\n", "", "path", "ns", "ratio", "inner calls");
    for (const char* op : {"get", "set"}) {
        const std::string bare = std::string(op) + "/Bare";
        if (!r.has(bare)) continue;
        for (const Path& path : kPaths) {
            const std::string name = std::string(op) + "/" + path.label;
            if (!r.has(name)) continue;
            std::printf("  %-4s %-12s %10.1f %8.2f %12zu\n", op, path.label, r.best(name), r.best(name) / r.best(bare),
                        innerCalls(path, std::strcmp(op, "set") == 0));
        }
    }
    if (r.has("get/FG_WIDTH") && r.has("get/DZTA_")) {
        std::printf("  FG_WIDTH get against the DZTA_ get of its design parameter: %.2f\n",
                    r.best("get/FG_WIDTH") / r.best("get/DZTA_"));
    }
}

// Flags a run takes unless the command line gives them.
std::vector<std::string> withDefaults(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    const auto given = [&args](const char* flag) {
        return std::any_of(args.begin(), args.end(), [flag](const std::string& a) { return a.rfind(flag, 0) == 0; });
    };
    if (!given("--benchmark_repetitions")) args.push_back("--benchmark_repetitions=5");
    if (!given("--benchmark_min_time")) args.push_back("--benchmark_min_time=0.2");
    if (!given("--benchmark_enable_random_interleaving")) args.push_back("--benchmark_enable_random_interleaving=true");
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args = withDefaults(argc, argv);
    std::vector<char*> pointers;
    for (std::string& a : args) pointers.push_back(a.data());
    int count = static_cast<int>(pointers.size());
    benchmark::Initialize(&count, pointers.data());
    if (benchmark::ReportUnrecognizedArguments(count, pointers.data())) return 1;

    Setup& s = setup();
    bench::quietLogRelay();
    if (!s.open()) std::fprintf(stderr, "bench_setget: %s\n", s.problem.c_str());
    for (const Path& path : kPaths) {
        benchmark::RegisterBenchmark((std::string("get/") + path.label).c_str(), timeGet, path);
        benchmark::RegisterBenchmark((std::string("set/") + path.label).c_str(), timeSet, path);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    s.close();
    benchmark::Shutdown();
    return s.problem.empty() ? 0 : 1;
}
