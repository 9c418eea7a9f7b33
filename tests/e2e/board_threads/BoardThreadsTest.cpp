// Eight threads on one board: two set parameters that move limits and access flags of other
// parameters, two fetch the GenApi XML (size first, then the text), two walk the parameter-info
// tree as a host does, reading the nodes' memory directly, and two save and load configuration
// files, among them a damaged one that the load refuses late (after it has set the other keys
// and moved the nodes with them) and so takes back; all of them read values. One board of each
// group; also run under ThreadSanitizer.
//
// What a caller may rely on:
//   - every set, get, save and load is served as if alone; a refused load changes nothing;
//   - a description (XML) is one state of the parameters, never half of a set: the toggled values
//     below give descriptions of one length in every state, so a fetch with the size its query
//     answered always fits;
//   - a tree walk sees every field that a set changes either as it was or as it becomes, never a
//     value that no state of the parameters gives.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/info/NodeFields.h"
#include "framework/info/ParameterInfoNode.h"
#include "sim/grabcore5/grabcore5.h"
#include "tests/models/support/AppletLibrary.h"

namespace board_threads_test {

using orvo::info::ParameterInfoNode;
namespace info = orvo::info;

const std::string kLibraryDirectory = std::string(ORVO_BUILD_DIR) + "/lib";

// A parameter that the setting threads switch between two values.
struct Toggle {
    std::int32_t id;
    std::uint32_t dma;
    std::int32_t a;
    std::int32_t b;
};

// A double set once before the toggles.
struct Preset {
    std::int32_t id;
    std::uint32_t dma;
    double value;
};

struct GroupCase {
    const char* applet;
    std::int32_t ports;
    std::vector<Toggle> toggles;
    std::vector<Preset> presets;
};

// Width and X offset bound each other's maximum; the area trigger mode switches the access of
// the trigger parameters, the line trigger mode that of the line-trigger input and the shaft
// encoder, and with the line period of the same length as the design's bound, it moves the
// exposure's maximum without changing the length of the description.
const std::vector<Preset> kLinePeriod{{96, 0, 1000.016}};
const GroupCase kCases[] = {
    {"Cap_PairLiteFrameMosaic", 2, {{300, 0, 8, 16}, {100, 1, 1024, 1016}, {300, 1, 8, 16}, {300200, 0, 1, 2}}, {}},
    {"Cap_PairLiteStripLuma", 2, {{300, 0, 8, 16}, {100, 1, 1024, 1016}, {300, 1, 8, 16}, {8102, 0, 1, 2}},
     kLinePeriod},
    {"Cap_SoloMidFrameMosaic", 1, {{300, 0, 8, 16}, {100, 0, 1024, 1016}, {300200, 0, 1, 2}}, {}},
    {"Cap_SoloMaxStripMosaic_RG_GB", 1, {{300, 0, 8, 16}, {100, 0, 1024, 1016}, {8102, 0, 1, 2}, {9110, 0, 0, 1}},
     kLinePeriod},
};

std::string testName(const ::testing::TestParamInfo<GroupCase>& info) { return info.param.applet; }
void PrintTo(const GroupCase& c, std::ostream* out) { *out << c.applet; }

// The fields that a set may change while a host walks the tree, read as a host must read them.
template <class T>
T fieldOf(const T& field) {
    return info::loadNodeField(field);
}

// The fields of a leaf that sets may change: its access, and its limits by kind (doubles by
// their bits).
struct Fields {
    std::int32_t access = 0;
    std::int64_t limits[3] = {};
};

Fields fieldsOf(const ParameterInfoNode& node) {
    Fields f;
    f.access = fieldOf(node.access);
    const auto& v = node.value;
    switch (node.kind) {
    case info::kKindInteger:
    case info::kKindSignedInteger:
        f.limits[0] = fieldOf(v.int32Range.minimum);
        f.limits[1] = fieldOf(v.int32Range.maximum);
        f.limits[2] = fieldOf(v.int32Range.step);
        break;
    case info::kKindDouble: {
        const double limits[3] = {fieldOf(v.doubleRange.minimum), fieldOf(v.doubleRange.maximum),
                                  fieldOf(v.doubleRange.step)};
        std::memcpy(f.limits, limits, sizeof limits);
        break;
    }
    case info::kKindUnsignedInteger64:
        f.limits[0] = static_cast<std::int64_t>(fieldOf(v.uint64Range.minimum));
        f.limits[1] = static_cast<std::int64_t>(fieldOf(v.uint64Range.maximum));
        f.limits[2] = static_cast<std::int64_t>(fieldOf(v.uint64Range.step));
        break;
    case info::kKindInteger64:
        f.limits[0] = fieldOf(v.int64Range.minimum);
        f.limits[1] = fieldOf(v.int64Range.maximum);
        f.limits[2] = fieldOf(v.int64Range.step);
        break;
    default:
        break;
    }
    return f;
}

// Every leaf of a port's tree. The structure (links, texts, kinds) is fixed once the board is
// open; only the fields above change.
std::vector<const ParameterInfoNode*> leavesOf(OrvoBoardRecord* board, std::int32_t port) {
    std::vector<const ParameterInfoNode*> leaves;
    std::vector<const ParameterInfoNode*> stack;
    for (auto* top = static_cast<const ParameterInfoNode*>(Fg_getParameterInfo(board, port)); top != nullptr;
         top = top->next) {
        stack.push_back(top);
    }
    while (!stack.empty()) {
        const ParameterInfoNode* node = stack.back();
        stack.pop_back();
        if (node->kind != info::kKindCategory) {
            leaves.push_back(node);
            continue;
        }
        const auto& category = node->value.category;
        for (std::int32_t i = 0; i < category.childCount; ++i) stack.push_back(category.children[i]);
    }
    return leaves;
}

// What each field of each leaf showed in the states the toggles make.
struct SeenValues {
    std::set<std::int32_t> access;
    std::set<std::int64_t> limits[3];
};
using Seen = std::map<const ParameterInfoNode*, SeenValues>;

void record(const std::vector<const ParameterInfoNode*>& leaves, Seen& seen) {
    for (const ParameterInfoNode* leaf : leaves) {
        const Fields f = fieldsOf(*leaf);
        SeenValues& s = seen[leaf];
        s.access.insert(f.access);
        for (int k = 0; k < 3; ++k) s.limits[k].insert(f.limits[k]);
    }
}

// What a load answers for a file it refuses.
constexpr std::int32_t kConfigRejected = -5000;

// A copy of a saved configuration whose last key holds a value that no set takes. The load reads
// the keys in the order of the file, so it refuses the copy only after it has set every other
// key of every port, and then takes all of that back.
bool writeDamagedCopy(const std::string& saved, const std::string& damaged) {
    std::ifstream in(saved, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    const std::size_t equals = content.rfind('=');
    const std::size_t end = content.find(';', equals);
    if (!in || equals == std::string::npos || end == std::string::npos) return false;
    content.replace(equals + 1, end - equals - 1, "123456789");
    std::ofstream out(damaged, std::ios::binary);
    out << content;
    return static_cast<bool>(out.flush());
}

std::int32_t xmlSize(OrvoBoardRecord* board, std::int32_t port) {
    std::size_t size = 0;
    return Fg_getParameterInfoXML(board, port, nullptr, &size) == 0 ? static_cast<std::int32_t>(size) : -1;
}

// Failures the threads report, kept for the test to print after the join.
class Failures {
public:
    void add(std::string text) {
        std::lock_guard lock(mutex_);
        if (texts_.size() < 20) texts_.push_back(std::move(text));
        ++count_;
    }
    std::size_t count() const { return count_; }
    std::string summary() const {
        std::string out;
        for (const std::string& t : texts_) out += t + "\n";
        return out;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> texts_;
    std::size_t count_ = 0;
};

class BoardThreads : public ::testing::TestWithParam<GroupCase> {
protected:
    void SetUp() override {
        const GroupCase& c = GetParam();
        std::int32_t error = 0;
        board_ = Fg_InitBoardEx(c.applet, kLibraryDirectory.c_str(), 0, 0, &error);
        ASSERT_TRUE(members::libraryBuilt(c.applet));
        ASSERT_NE(board_, nullptr) << error;
        directory_ = std::filesystem::temp_directory_path() /
                     ("orvo-board-threads-" + std::string(c.applet) + "-" +
                      std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override {
        if (board_ != nullptr) Fg_FreeGrabber(board_);
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    std::int32_t set(const Toggle& t, std::int32_t value) {
        return Fg_setParameterWithType(board_, t.id, &value, t.dma, 1);
    }

    OrvoBoardRecord* board_ = nullptr;
    std::filesystem::path directory_;
};

TEST_P(BoardThreads, SetsGetsFilesDescriptionsAndTreeWalksAtOnce) {
    const GroupCase& c = GetParam();
    const std::size_t toggleCount = c.toggles.size();
    for (const Preset& preset : c.presets) {
        ASSERT_EQ(Fg_setParameterWithType(board_, preset.id, &preset.value, preset.dma, 5), 0) << preset.id;
    }
    // A load sets every limit from the values (start-up leaves some at their first values until a
    // set moves them): loaded once before, the loads of the threads change no description.
    const std::string first = (directory_ / "first.mcf").string();
    ASSERT_EQ(Fg_saveConfig(board_, first.c_str()), 0);
    ASSERT_EQ(Fg_loadConfig(board_, first.c_str()), 0);

    // Every state of the toggles, one toggle changed at a time (a Gray code): what the leaves show
    // and how long each port's description is.
    std::vector<std::vector<const ParameterInfoNode*>> leaves(static_cast<std::size_t>(c.ports));
    std::vector<Seen> seen(static_cast<std::size_t>(c.ports));
    std::vector<std::set<std::int32_t>> sizes(static_cast<std::size_t>(c.ports));
    for (std::uint32_t step = 0; step <= (1u << toggleCount); ++step) {
        const std::uint32_t state = (step ^ (step >> 1)) & ((1u << toggleCount) - 1);
        for (std::size_t k = 0; k < toggleCount; ++k) {
            const Toggle& t = c.toggles[k];
            ASSERT_EQ(set(t, (state >> k) & 1 ? t.b : t.a), 0) << t.id << " in state " << state;
        }
        for (std::int32_t port = 0; port < c.ports; ++port) {
            const auto p = static_cast<std::size_t>(port);
            if (leaves[p].empty()) leaves[p] = leavesOf(board_, port);
            record(leaves[p], seen[p]);
            sizes[p].insert(xmlSize(board_, port));
        }
    }
    for (std::int32_t port = 0; port < c.ports; ++port) {
        const auto p = static_cast<std::size_t>(port);
        ASSERT_FALSE(leaves[p].empty()) << "port " << port;
        // The toggles must move limits of other parameters, and keep the description's length.
        std::size_t moving = 0;
        for (const auto& [leaf, values] : seen[p]) moving += values.access.size() > 1 || values.limits[1].size() > 1;
        ASSERT_GE(moving, 2u) << "port " << port;
        ASSERT_EQ(sizes[p].size(), 1u) << "port " << port;
        ASSERT_GT(*sizes[p].begin(), 0) << "port " << port;
    }

    Failures failures;
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    constexpr int kThreads = 8;
    constexpr int kMinimumRounds = 3;
    const auto busyFor = std::chrono::milliseconds(400);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            const std::int32_t port = (t / 4) % c.ports;
            const auto p = static_cast<std::size_t>(port);
            const std::string file = (directory_ / ("thread" + std::to_string(t) + ".mcf")).string();
            const std::string damaged = (directory_ / ("thread" + std::to_string(t) + "-damaged.mcf")).string();
            ++ready;
            while (!go.load()) std::this_thread::yield();
            const auto end = std::chrono::steady_clock::now() + busyFor;
            for (int round = 0; round < kMinimumRounds || std::chrono::steady_clock::now() < end; ++round) {
                switch (t % 4) {
                case 0:   // sets: one toggle after the other, to its other value
                    for (std::size_t k = 0; k < toggleCount; ++k) {
                        const Toggle& toggle = c.toggles[k];
                        const std::int32_t value = (round + t / 4) % 2 ? toggle.b : toggle.a;
                        if (const std::int32_t r = set(toggle, value); r != 0) {
                            failures.add("set " + std::to_string(toggle.id) + " = " + std::to_string(value) +
                                         ": " + std::to_string(r));
                        }
                    }
                    break;
                case 1: {   // the description: its size, then the text in a buffer of that size
                    std::size_t size = 0;
                    std::int32_t r = Fg_getParameterInfoXML(board_, port, nullptr, &size);
                    if (r != 0 || static_cast<std::int32_t>(size) != *sizes[p].begin()) {
                        failures.add("XML size " + std::to_string(size) + ": " + std::to_string(r));
                        break;
                    }
                    std::vector<char> text(size, '\x7f');
                    r = Fg_getParameterInfoXML(board_, port, text.data(), &size);
                    if (r != 0) {
                        failures.add("XML fetch with the size asked: " + std::to_string(r));
                    } else if (std::strlen(text.data()) + 1 != size ||
                               !std::string_view(text.data()).ends_with("</RegisterDescription>\n")) {
                        failures.add("XML fetch: a text of " + std::to_string(std::strlen(text.data())) +
                                     " bytes for the size " + std::to_string(size));
                    }
                    break;
                }
                case 2: {   // a host's walk over the node memory it was handed
                    const std::vector<const ParameterInfoNode*> walked = leavesOf(board_, port);
                    if (walked != leaves[p]) {
                        failures.add("the tree's structure changed");
                        break;
                    }
                    for (const ParameterInfoNode* leaf : walked) {
                        const Fields f = fieldsOf(*leaf);
                        const SeenValues& s = seen[p].at(leaf);
                        bool known = s.access.contains(f.access);
                        for (int k = 0; k < 3; ++k) known = known && s.limits[k].contains(f.limits[k]);
                        if (!known) failures.add(std::string("node ") + leaf->fgName + " shows a value of no state");
                    }
                    break;
                }
                default: {   // a configuration saved and loaded again, then a damaged copy of it
                    if (const std::int32_t r = Fg_saveConfig(board_, file.c_str()); r != 0) {
                        failures.add("save: " + std::to_string(r));
                    } else if (const std::int32_t l = Fg_loadConfig(board_, file.c_str()); l != 0) {
                        failures.add("load: " + std::to_string(l));
                    } else if (!writeDamagedCopy(file, damaged)) {
                        failures.add("the damaged copy could not be written");
                    } else if (const std::int32_t d = Fg_loadConfig(board_, damaged.c_str()); d != kConfigRejected) {
                        failures.add("load of the damaged copy: " + std::to_string(d));
                    }
                    break;
                }
                }
                // Every thread reads values as well.
                for (const Toggle& toggle : c.toggles) {
                    std::int32_t value = 0;
                    const std::int32_t r = Fg_getParameterWithType(board_, toggle.id, &value, toggle.dma, 1);
                    if (r != 0 || (value != toggle.a && value != toggle.b)) {
                        failures.add("get " + std::to_string(toggle.id) + ": " + std::to_string(r) + ", " +
                                     std::to_string(value));
                    }
                }
            }
        });
    }
    while (ready.load() < kThreads) std::this_thread::yield();
    go = true;
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(failures.count(), 0u) << failures.summary();
}

INSTANTIATE_TEST_SUITE_P(Groups, BoardThreads, ::testing::ValuesIn(kCases), testName);

}  // namespace board_threads_test
