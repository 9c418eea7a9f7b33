// Every applet gives back what it saved, whole: for every writable parameter of every port, set
// to the minimum, a middle value and the maximum its node shows (one at a time, from the
// defaults, and again in every mode that changes what is writable), a save loads into a fresh
// board with answer 0, and that board saves the same file byte for byte.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/models/conformance/ConfigBoard.h"

namespace config_round_trip {

using config_board::Board;
using config_board::Parameter;
using config_board::Value;

// A mode: a list parameter set to one of its entries, with the parameters whose access it
// changes on the port.
struct Mode {
    Parameter parameter;
    Value value;
    // Ids whose access on the port differs from the defaults once the entry is set; under the
    // mode, the round trip probes only these.
    std::set<std::int32_t> changed;
    std::string label;
};

// Names of the FG_ lines with an '=' in a saved file, each once however many ports save it;
// parameters a save never writes are skipped.
std::set<std::string> savedKeys(const std::string& file) {
    std::set<std::string> keys;
    std::istringstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const auto equals = line.find('=');
        if (line.rfind("FG_", 0) == 0 && equals != std::string::npos) keys.insert(line.substr(0, equals));
    }
    return keys;
}

// The list entries of a port that change the access of other parameters of that port.
std::vector<Mode> modesOf(const std::string& applet, std::int32_t port) {
    std::vector<Mode> modes;
    // One board serves every entry and is replaced only when it cannot go back to the defaults;
    // access maps are compared position by position.
    auto board = std::make_unique<Board>(applet);
    const auto baseline = board->accessMap(port);
    for (const Parameter& p : board->writable(port)) {
        if (p.kind != orvo::info::kKindEnumeration) continue;
        Value original;
        if (!board->getValue(p, original)) continue;
        const orvo::info::ParameterInfoNode* node = board->node(port, p.id);
        std::vector<std::int32_t> entries(node->value.enumeration.values,
                                          node->value.enumeration.values + node->value.enumeration.entryCount);
        for (const std::int32_t entry : entries) {
            // The current value is the default itself, not a mode.
            if (entry == original.integer) continue;
            Value v;
            v.integer = entry;
            // An entry the set refuses makes no mode.
            if (board->setValue(p, v) != 0) continue;
            const auto access = board->accessMap(port);
            Mode mode{p, v, {}, p.name + "=" + std::to_string(entry)};
            for (std::size_t i = 0; i < access.size() && i < baseline.size(); ++i) {
                if (access[i].second != baseline[i].second) mode.changed.insert(access[i].first);
            }
            // An entry that changes no other access is no mode.
            if (!mode.changed.empty()) modes.push_back(mode);
            // Back to the defaults: a fresh board when setting the old value back does not do it.
            if (board->setValue(p, original) != 0 || board->accessMap(port) != baseline) {
                board = std::make_unique<Board>(applet);
            }
        }
    }
    return modes;
}

// The values to try for a parameter: the minimum, middle and maximum its node shows; where the set
// refuses a limit the node shows (a limit that depends on other values), the value nearest to it
// that the set takes, found by bisection between it and an accepted one.
std::vector<Value> acceptedProbes(Board& board, const Parameter& p) {
    const orvo::info::ParameterInfoNode* node = board.node(p.port, p.id);
    std::vector<Value> probes = config_board::probeValues(*node);
    if (probes.empty()) return probes;
    std::vector<bool> taken(probes.size());
    // Every probe is set in turn on this one board, so whether one is taken may depend on those
    // set before it.
    for (std::size_t i = 0; i < probes.size(); ++i) taken[i] = board.setValue(p, probes[i]) == 0;
    const auto accepted = std::find(taken.begin(), taken.end(), true);
    // With no taken probe there is nothing to bisect from.
    if (accepted == taken.end()) return {};
    // The first taken probe is the end every bisection starts from.
    const Value anchor = probes[static_cast<std::size_t>(accepted - taken.begin())];
    const bool real = p.kind == orvo::info::kKindDouble;
    std::int64_t step = 1;
    if (p.kind == orvo::info::kKindInteger || p.kind == orvo::info::kKindSignedInteger) {
        // Integer middles move in whole steps of the node, at least 1.
        step = std::max<std::int32_t>(1, node->value.int32Range.step);
    }
    std::vector<Value> out;
    for (std::size_t i = 0; i < probes.size(); ++i) {
        if (taken[i]) {
            out.push_back(probes[i]);
            continue;
        }
        // Lists and strings have no values between two probes.
        if (p.kind == orvo::info::kKindEnumeration || p.kind == orvo::info::kKindString) continue;
        Value good = anchor;
        Value bad = probes[i];
        // good is always a taken value and bad a refused one; the middle replaces whichever the
        // set answers. Reals stop when no double lies between them, integers when they are a step
        // apart, and 80 rounds bound it. Example: with good 100, bad 200 and step 1, 150 is tried,
        // then 125 or 175, until good and bad are one apart.
        for (int round = 0; round < 80; ++round) {
            Value middle;
            if (real) {
                middle.real = good.real + (bad.real - good.real) / 2;
                if (middle.real == good.real || middle.real == bad.real) break;
            } else {
                if (std::abs(bad.integer - good.integer) <= step) break;
                middle.integer = good.integer + (bad.integer - good.integer) / 2 / step * step;
            }
            (board.setValue(p, middle) == 0 ? good : bad) = middle;
        }
        // The value found is added once only, so two limits that bisect to the same value give one
        // case.
        if (std::none_of(out.begin(), out.end(), [&](const Value& v) {
                return real ? v.real == good.real : v.integer == good.integer;
            })) {
            out.push_back(good);
        }
    }
    return out;
}

class ConfigRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(ConfigRoundTrip, EverySavedValueComesBackWhole) {
    const std::string applet = GetParam();
    config_board::ScratchFolder folder;
    const auto first = folder.path("first.mcf");
    const auto second = folder.path("second.mcf");

    orvo::sim::board::resetSimulation();
    orvo::sim::board::setJournalEnabled(false);   // thousands of boards: nothing to journal
    std::set<std::string> keys;
    std::int32_t ports = 0;
    {
        Board fresh(applet);
        ASSERT_NE(fresh.record(), nullptr) << fresh.openError();
        ASSERT_EQ(fresh.saveTo(first), 0);
        keys = savedKeys(config_board::readFile(first));
        ports = fresh.ports();
    }
    ASSERT_FALSE(keys.empty());

    std::size_t cases = 0;
    std::vector<std::string> refusedProbes;
    std::vector<std::string> problems;
    // The count of offered cases starts at a hash of the applet name, so with kTryEvery above 1
    // applets start at different points of their cases.
    std::size_t offered = std::hash<std::string>{}(applet);
    const auto roundTrip = [&](const Mode* mode, const Parameter& p, const Value& value, const std::string& label) {
        // Only every kTryEvery-th offered case runs; at 1 all do.
        if (offered++ % config_board::kTryEvery != 0) return;
        const std::string where = "port " + std::to_string(p.port) + (mode ? " in " + mode->label : "") + ": " + label;
        // Each case starts a fresh board at its defaults, so no earlier case's values reach the
        // file.
        Board board(applet);
        if (mode && board.setValue(mode->parameter, mode->value) != 0) {
            problems.push_back(where + ": the mode is refused");
            return;
        }
        // A value the set refuses is listed, not counted as a failure; only cases past here count.
        if (board.setValue(p, value) != 0) {
            refusedProbes.push_back(where);
            return;
        }
        ++cases;
        // The one 'first' file is overwritten by every case.
        if (const std::int32_t rc = board.saveTo(first); rc != 0) {
            problems.push_back(where + ": a value the set took cannot be saved (" + std::to_string(rc) + ")");
            return;
        }
        Board fresh(applet);
        // The log count taken before the load lets a refusal show only the lines this load wrote.
        const std::size_t lines = log_relay_line_count();
        if (const std::int32_t rc = fresh.loadFrom(first); rc != 0) {
            problems.push_back(where + ": the saved file is refused (" + std::to_string(rc) + ")\n" +
                               config_board::logLinesSince(lines));
            return;
        }
        if (const std::int32_t rc = fresh.saveTo(second); rc != 0) {
            problems.push_back(where + ": the loaded board cannot save (" + std::to_string(rc) + ")");
            return;
        }
        const std::string a = config_board::readFile(first);
        const std::string b = config_board::readFile(second);
        if (a != b) problems.push_back(where + ": the loaded board saves another file:\n" + config_board::differingLines(a, b));
    };

    for (std::int32_t port = 0; port < ports; ++port) {
        Board defaults(applet);
        for (const Parameter& p : defaults.writable(port)) {
            // Only parameters a default save writes are offered.
            if (!keys.contains(p.name)) continue;
            if (p.kind == orvo::info::kKindString) {
                // Strings try the empty text, a plain name and a path with folders and a space.
                for (const char* text : {"", "a.lut", "folder/sub folder/file.lut"}) {
                    Value v;
                    v.text = text;
                    roundTrip(nullptr, p, v, p.name + "='" + text + "'");
                }
                continue;
            }
            // Probing sets values: a board of its own, where every case is tried.
            std::unique_ptr<Board> probing;
            // With kTryEvery 1, a board of its own bisects to values the set takes; otherwise the
            // node's probes go as they are, and any refused end in refusedProbes.
            if (config_board::kTryEvery == 1) probing = std::make_unique<Board>(applet);
            for (const Value& v : probing ? acceptedProbes(*probing, p) : config_board::probeValues(*defaults.node(port, p.id))) {
                roundTrip(nullptr, p, v, p.name + "=" + (p.kind == orvo::info::kKindDouble ? config_board::numberText(v.real)
                                                                                          : std::to_string(v.integer)));
            }
        }
        // For each mode, the mode's own value is a case; then each saved writable parameter whose
        // access it changes is probed with the mode set.
        for (const Mode& mode : modesOf(applet, port)) {
            std::printf("  mode %s of port %d\n", mode.label.c_str(), port);
            Board moded(applet);
            ASSERT_EQ(moded.setValue(mode.parameter, mode.value), 0);
            roundTrip(&mode, mode.parameter, mode.value, mode.label);
            for (const Parameter& p : moded.writable(port)) {
                if (!keys.contains(p.name) || !mode.changed.contains(p.id) || p.id == mode.parameter.id) continue;
                if (p.kind == orvo::info::kKindString) continue;
                std::unique_ptr<Board> probing;
                if (config_board::kTryEvery == 1) {
                    probing = std::make_unique<Board>(applet);
                    // The probing board is in the mode too, so the limits found match the ones the
                    // case meets.
                    ASSERT_EQ(probing->setValue(mode.parameter, mode.value), 0);
                }
                for (const Value& v : probing ? acceptedProbes(*probing, p) : config_board::probeValues(*moded.node(port, p.id))) {
                    roundTrip(&mode, p, v,
                              p.name + "=" + (p.kind == orvo::info::kKindDouble ? config_board::numberText(v.real)
                                                                               : std::to_string(v.integer)));
                }
            }
        }
    }
    // At least one round trip must run; refused probes are only printed, and all problems are
    // reported in one expectation so a run lists every failing case.
    EXPECT_GT(cases, 0u);
    for (const std::string& probe : refusedProbes) std::printf("  refused by its set: %s\n", probe.c_str());
    std::string report;
    for (const std::string& problem : problems) report += "  " + problem + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " of " << cases << " round trips fail:\n" << report;
}

// Each instance is named by its applet.
INSTANTIATE_TEST_SUITE_P(Applets, ConfigRoundTrip, ::testing::ValuesIn(config_board::builtApplets()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace config_round_trip
