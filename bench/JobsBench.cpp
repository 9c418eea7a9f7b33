// Time of the jobs a host does now and then, on every applet library of the build (found in
// <build>/lib as a host finds them, so an applet added to the build is measured without a list to
// keep up):
//   open+close   Fg_InitBoardEx with the defaults applied, then Fg_FreeGrabber;
//   xml          the GenApi XML of port 0: the size query, then the fetch into a buffer of that size;
//   mcf          Fg_saveConfig, then Fg_loadConfig, of the board's whole configuration (both ports);
//   walk         every node of port 0's parameter-info tree visited as a host shows them (kind,
//                names, id, access, limits).
// Each job is sampled in turn with the reference of bench_setget, the bare get on the inner handle
// (bench/BenchBoard.h), so that both see the same machine. Each figure is the median over the
// samples, in processor time of the program (time spent waiting for the processor while other
// programs run does not count), with the wall-clock median beside it; the ratio is job median /
// bare get median, the job's cost in bare design reads, which stays put from one machine to the
// next while the code does. A job an applet does not offer (no parameter-info tree yet, no
// configuration files) shows the error it answered.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchBoard.h"
#include "framework/info/ParameterInfoNode.h"
#include "framework/platform/Platform.h"
#include "sim/fgsim/AppletLibraries.h"
#include "sim/grabcore5/SimBoard.h"
#include "sim/grabcore5/grabcore5.h"

namespace {

namespace platform = orvo::templates::platform;
using orvo::info::ParameterInfoNode;

constexpr std::int32_t kPort = 0;

// ---- timing ----

// The program runs one thread: the process's processor time is the measuring thread's.
double processorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Spent {
    double cpu = 0;
    double wall = 0;
};

// Runs fn `batch` times; the time of one run.
Spent timeOf(const std::function<void()>& fn, int batch) {
    const double wall = wallSeconds();
    const double cpu = processorSeconds();
    for (int i = 0; i < batch; ++i) fn();
    return {(processorSeconds() - cpu) / batch, (wallSeconds() - wall) / batch};
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Job and reference, sampled in turn.
struct Figures {
    double cpu = 0;        // median seconds of the job
    double wall = 0;
    double reference = 0;  // median seconds of the reference (processor time)
    double ratio() const { return reference > 0 ? cpu / reference : 0; }
};

bench::ReferenceBoard g_reference;

// `samples` times: the job (`batch` runs of it, for a job too short for the clock), then a batch of
// bare gets long enough for the clock's microseconds.
Figures sample(int samples, const std::function<void()>& job, int batch) {
    constexpr int kReferenceBatch = 10000;
    std::uint32_t value = 0;
    const auto reference = [&value] { benchmark::DoNotOptimize(g_reference.bareGet(&value)); };
    std::vector<double> cpu, wall, ref;
    for (int i = 0; i < samples; ++i) {
        const Spent j = timeOf(job, batch);
        cpu.push_back(j.cpu);
        wall.push_back(j.wall);
        ref.push_back(timeOf(reference, kReferenceBatch).cpu);
    }
    return {median(cpu), median(wall), median(ref)};
}

// ---- what a host does ----

struct Walk {
    std::size_t nodes = 0;
    std::uint64_t checksum = 0;  // what was read, so that nothing can be left out

    void visit(const ParameterInfoNode* node, int depth) {
        if (!node || depth > 32) return;
        ++nodes;
        checksum += static_cast<std::uint64_t>(node->kind) + static_cast<std::uint64_t>(node->fgId) +
                    static_cast<std::uint64_t>(node->access) + static_cast<std::uint64_t>(node->visibility);
        if (node->displayName) checksum += std::strlen(node->displayName);
        if (node->fgName) checksum += std::strlen(node->fgName);
        if (node->unit) checksum += std::strlen(node->unit);
        if (node->kind == orvo::info::kKindCategory) {
            const auto& c = node->value.category;
            for (std::int32_t i = 0; c.children && i < c.childCount; ++i) visit(c.children[i], depth + 1);
        } else {
            checksum += node->value.words[0] + node->value.words[1] + node->value.words[2];
        }
    }
};

Walk walkTree(OrvoBoardRecord* board) {
    Walk walk;
    const auto* root = static_cast<const ParameterInfoNode*>(Fg_getParameterInfo(board, kPort));
    int topLevel = 0;
    for (const ParameterInfoNode* category = root; category && topLevel < 4096; category = category->next, ++topLevel) {
        walk.visit(category, 0);
    }
    return walk;
}

OrvoBoardRecord* openBoard(const std::string& applet, std::int32_t* error) {
    return Fg_InitBoardEx(applet.c_str(), bench::libraryDirectory().c_str(), 0, 0, error);
}

std::string tempFile(const std::string& tag) {
    std::string dir;
    if (!platform::tempDirectory(&dir)) dir = "/tmp/";
    return dir + "orvo-bench-" + std::to_string(platform::currentThreadId()) + "-" + tag;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// ---- the jobs ----

// One row of the summary: a figure, its reference's name, and what it was measured on.
struct Row {
    Figures figures;
    std::string detail;   // "1234 nodes", "56789 bytes"
    std::string problem;  // set when the job could not be measured
};

std::map<std::string, std::map<std::string, Row>> g_rows;  // applet -> job -> row

void report(benchmark::State& state, const std::string& applet, const std::string& job, Row row) {
    if (!row.problem.empty()) {
        state.SkipWithError(row.problem.c_str());
    } else {
        state.SetIterationTime(row.figures.wall);
        state.counters["cpu_ms"] = row.figures.cpu * 1e3;
        state.counters["ref_ms"] = row.figures.reference * 1e3;
        state.counters["ratio"] = row.figures.ratio();
        state.SetLabel(row.detail);
    }
    g_rows[applet][job] = std::move(row);
}

void openClose(benchmark::State& state, const std::string& applet) {
    for (auto _ : state) {
        Row row;
        std::int32_t error = 0;
        OrvoBoardRecord* first = openBoard(applet, &error);
        if (!first) {
            row.problem = "the board does not open: error " + std::to_string(error);
        } else {
            Fg_FreeGrabber(first);
            row.figures = sample(
                31,
                [&] {
                    std::int32_t e = 0;
                    if (OrvoBoardRecord* b = openBoard(applet, &e)) Fg_FreeGrabber(b);
                },
                1);
        }
        report(state, applet, "open+close", std::move(row));
    }
}

void xml(benchmark::State& state, const std::string& applet) {
    for (auto _ : state) {
        Row row;
        std::int32_t error = 0;
        OrvoBoardRecord* b = openBoard(applet, &error);
        std::size_t size = 0;
        std::int32_t code = b ? Fg_getParameterInfoXML(b, kPort, nullptr, &size) : error;
        if (code != 0) {
            row.problem = "no XML: error " + std::to_string(code);
        } else {
            std::vector<char> buffer;
            row.figures = sample(
                21,
                [&] {
                    std::size_t asked = 0;
                    Fg_getParameterInfoXML(b, kPort, nullptr, &asked);
                    buffer.resize(asked);
                    Fg_getParameterInfoXML(b, kPort, buffer.data(), &asked);
                },
                1);
            row.detail = std::to_string(size) + " bytes";
        }
        if (b) Fg_FreeGrabber(b);
        report(state, applet, "xml", std::move(row));
    }
}

void mcf(benchmark::State& state, const std::string& applet) {
    for (auto _ : state) {
        Row row;
        std::int32_t error = 0;
        OrvoBoardRecord* b = openBoard(applet, &error);
        const std::string saved = tempFile(applet + ".mcf");
        std::int32_t code = b ? Fg_saveConfig(b, saved.c_str()) : error;
        if (code == 0) code = Fg_loadConfig(b, saved.c_str());
        if (code != 0) {
            row.problem = "no configuration file: error " + std::to_string(code);
        } else {
            row.figures = sample(
                21,
                [&] {
                    Fg_saveConfig(b, saved.c_str());
                    Fg_loadConfig(b, saved.c_str());
                },
                1);
            row.detail = std::to_string(readFile(saved).size()) + " bytes";
        }
        if (b) Fg_FreeGrabber(b);
        platform::removeFile(saved.c_str());
        report(state, applet, "mcf", std::move(row));
    }
}

void walk(benchmark::State& state, const std::string& applet) {
    for (auto _ : state) {
        Row row;
        std::int32_t error = 0;
        OrvoBoardRecord* b = openBoard(applet, &error);
        const Walk once = b ? walkTree(b) : Walk{};
        if (!b) {
            row.problem = "the board does not open: error " + std::to_string(error);
        } else if (once.nodes == 0) {
            row.problem = "no parameter-info tree";
        } else {
            row.figures = sample(21, [&] { benchmark::DoNotOptimize(walkTree(b).checksum); }, 100);
            row.detail = std::to_string(once.nodes) + " nodes";
        }
        if (b) Fg_FreeGrabber(b);
        report(state, applet, "walk", std::move(row));
    }
}

// ---- summary ----

struct JobColumn {
    const char* job;
    const char* title;
    double scale;      // seconds -> the unit shown
    const char* unit;
};

const JobColumn kJobs[] = {
    {"open+close", "open+close of a board, defaults applied", 1e3, "ms"},
    {"xml", "GenApi XML of port 0, size query + fetch", 1e3, "ms"},
    {"mcf", ".mcf save + load of the whole configuration", 1e3, "ms"},
    {"walk", "parameter-info tree walk of port 0, every node", 1e6, "us"},
};

void printSummary() {
    std::printf("\nmedians; ratio = job / bare inner get (%s, %s), measured in turn with the job\n",
                bench::ReferenceBoard::kApplet, bench::ReferenceBoard::kDesignParameter);
    for (const JobColumn& column : kJobs) {
        std::printf("\n%s, %s:\n", column.title, column.unit);
        std::printf("  %-32s %10s %10s %10s   %s\n", "applet", "cpu", "wall", "ratio", "");
        std::string slowest;
        double slowestCpu = -1;
        for (const auto& [applet, jobs] : g_rows) {
            const auto found = jobs.find(column.job);
            if (found == jobs.end()) continue;
            const Row& row = found->second;
            if (!row.problem.empty()) {
                std::printf("  %-32s %s\n", applet.c_str(), row.problem.c_str());
                continue;
            }
            std::printf("  %-32s %10.3f %10.3f %10.0f   %s\n", applet.c_str(), row.figures.cpu * column.scale,
                        row.figures.wall * column.scale, row.figures.ratio(), row.detail.c_str());
            if (row.figures.cpu > slowestCpu) {
                slowestCpu = row.figures.cpu;
                slowest = applet;
            }
        }
        if (!slowest.empty()) std::printf("  slowest: %s\n", slowest.c_str());
    }
}

// The machine's description, then nothing per benchmark: the summary says it all, per job.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>&) override {}
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::quietLogRelay();
    if (!g_reference.open()) {
        std::fprintf(stderr, "bench_jobs: no reference: %s\n", g_reference.problem.c_str());
        return 1;
    }
    const std::string directory = bench::libraryDirectory();
    std::vector<orvo::fgsim::AppletLibrary> applets;
    orvo::fgsim::forEachAppletLibrary(directory,
                                      [&applets](const orvo::fgsim::AppletLibrary& a, void*) { applets.push_back(a); });
    if (applets.empty()) {
        std::fprintf(stderr, "bench_jobs: no applet library in %s\n", directory.c_str());
        return 1;
    }
    for (const auto& a : applets) {
        const auto add = [](const std::string& name, auto fn) {
            benchmark::RegisterBenchmark(name.c_str(), fn)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
        };
        add("open+close/" + a.name, [a](benchmark::State& s) { openClose(s, a.name); });
        add("xml/" + a.name, [a](benchmark::State& s) { xml(s, a.name); });
        add("mcf/" + a.name, [a](benchmark::State& s) { mcf(s, a.name); });
        add("walk/" + a.name, [a](benchmark::State& s) { walk(s, a.name); });
    }
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printSummary();
    g_reference.close();
    benchmark::Shutdown();
    return 0;
}
