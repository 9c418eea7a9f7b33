// Every file a save writes loads back whole, whatever sets and loads led to it. Random sequences
// of steps run on a board of each applet:
//   - sets of every writable parameter of every port (the lookup tables included), with values
//     drawn from its node as it stands: its limits, any place inside them, and some just outside,
//     whose refusal must change nothing; switches of list parameters (the modes); pairs of
//     parameters that bound each other, the limit set, the value, the limit again;
//   - saves, and loads of any file saved earlier: straight away, or after many parameters of a
//     port moved to limits, extremes and values inside, so that a file meets a board far from the
//     state that saved it;
//   - a host's copy of every parameter of a port, read with one type code and written back with
//     the same.
// Each step checks what it claims: a set takes only what its node shows, and a refused one
// changes nothing; a load of a file the board saved is taken, leaves the board saving that file,
// and switches debug injection neither on nor off; a host's copy changes nothing a save writes.
// After each sequence the board's save loads into a fresh board, which saves the same file, and
// into the board itself, which then saves it again.
//
// A failing sequence shrinks to the shortest one that still fails and is printed as a shell
// line that runs it with fgsim and, where the failure is a comparison, shows it. Every draw is
// even whatever the size of the case (the size bounds how long a sequence is), and each applet's
// test prints what its sequences reached: sets and host copies per port and type code, the list
// entries taken, where inside their limits the values fell, which files were loaded.
//
// ORVO_CONFIG_SEQUENCES sets the number of sequences per applet (more for a long run);
// RC_PARAMS="seed=N" repeats a run.

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "framework/files/TextNumbers.h"
#include "sim/fgsim/ReadBack.h"
#include "tests/models/conformance/ConfigBoard.h"
#include "tests/models/support/Members.h"

namespace config_sequence {

using config_board::Board;
using config_board::Parameter;
using config_board::Value;
using orvo::info::ParameterInfoNode;
namespace fs = std::filesystem;

// Sequences per applet: the test legs run a fixed number (fewer under the sanitizers, where a
// board costs some twenty times as much); the environment asks for more.
int sequencesPerApplet() {
    if (const char* text = std::getenv("ORVO_CONFIG_SEQUENCES")) {
        const int n = std::atoi(text);
        if (n > 0) return n;
    }
#if defined(ORVO_CONFIG_BOARD_SAMPLED)
    return 8;
#else
    return 100;
#endif
}

// The longest sequence, in steps.
constexpr int kLongestSequence = 40;

// ---- Draws that do not depend on the size ------------------------------------------------------
// RapidCheck scales the range of a number it draws with the size of the case, and the sizes here
// stay small (they bound how long a sequence is): at size 40 a draw from [0, 2) never gave 1. Drawn
// at the nominal size, a port, a type code, a list entry or a place inside the limits is as likely
// in the first case as in the last.

template <class T>
T uniform(T lo, T hi) {   // both included
    const auto drawn = *rc::gen::resize(
        rc::kNominalSize, rc::gen::inRange<std::uint64_t>(0, static_cast<std::uint64_t>(hi - lo) + 1));
    return static_cast<T>(lo + static_cast<T>(drawn));
}
std::uint32_t anyWord() { return uniform<std::uint32_t>(0, 0xFFFFFFFFu); }

// ---- What a file holds, and which of it two files must agree on --------------------------------

// The keys a load never reads: the debug point's selection and its two switches are saved for the
// record only, so that a configuration made while debugging injects nothing later. A load leaves
// them as the board has them.
const std::set<std::string> kUnreadKeys = {"FG_DEBUGSOURCE", "FG_DEBUGINENABLE", "FG_DEBUGOUTENABLE"};

// The keys left out where two files are compared, each for its reason: no load can set them, and
// nothing a file holds decides them.
struct LeftOut {
    const char* key;
    const char* why;
};
constexpr LeftOut kStatusKeys[] = {
    {"FG_DIGIO_INPUT", "the levels the digital inputs see"},
    {"FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", "a period analyser 0 measured at its input"},
    {"FG_SIGNAL_ANALYZER_0_PERIOD_MAX", "a period analyser 0 measured at its input"},
    {"FG_SIGNAL_ANALYZER_0_PERIOD_MIN", "a period analyser 0 measured at its input"},
    {"FG_SIGNAL_ANALYZER_0_PULSE_COUNT", "the pulses analyser 0 counted"},
    {"FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT", "a period analyser 1 measured at its input"},
    {"FG_SIGNAL_ANALYZER_1_PERIOD_MAX", "a period analyser 1 measured at its input"},
    {"FG_SIGNAL_ANALYZER_1_PERIOD_MIN", "a period analyser 1 measured at its input"},
    {"FG_SIGNAL_ANALYZER_1_PULSE_COUNT", "the pulses analyser 1 counted"},
    {"FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", "the difference of the two counts"},
};

const std::set<std::string>& statusKeys() {
    static const std::set<std::string> keys = [] {
        std::set<std::string> k;
        for (const LeftOut& s : kStatusKeys) k.insert(s.key);
        return k;
    }();
    return keys;
}
// The keys a load's result is compared without: the statuses and the keys it never reads.
const std::set<std::string>& statusAndUnreadKeys() {
    static const std::set<std::string> keys = [] {
        std::set<std::string> k = statusKeys();
        k.insert(kUnreadKeys.begin(), kUnreadKeys.end());
        return k;
    }();
    return keys;
}

// The key of a line "KEY=value;", or "" for a line of another kind.
std::string keyOf(const std::string& line) {
    const auto equals = line.find('=');
    return line.rfind("FG_", 0) == 0 && equals != std::string::npos ? line.substr(0, equals) : std::string();
}

// A file's text without the lines of the given keys.
std::string without(const std::string& text, const std::set<std::string>& keys) {
    std::istringstream in(text);
    std::string line, out;
    while (std::getline(in, line)) {
        if (!keys.contains(keyOf(line))) out += line + "\n";
    }
    return out;
}

// A pattern of grep -E for the lines of the given keys.
std::string keyPattern(const std::set<std::string>& keys) {
    std::string alternatives;
    for (const std::string& k : keys) alternatives += (alternatives.empty() ? "" : "|") + k.substr(3);
    return "'^FG_(" + alternatives + ")='";
}
// The shell command that shows how two files differ, the given keys left out.
std::string diffCommand(const std::string& a, const std::string& b, const std::set<std::string>& leftOut) {
    const std::string drop = "grep -vE " + keyPattern(leftOut);
    return "; diff <(" + drop + " " + a + ") <(" + drop + " " + b + ")";
}

// ---- What a board shows ------------------------------------------------------------------------

// The limits and access of one node.
std::string nodeText(const ParameterInfoNode* n) {
    std::string out = std::to_string(n->access);
    if (n->kind == orvo::info::kKindDouble) {
        out += " " + config_board::numberText(n->value.doubleRange.minimum) + ".." +
               config_board::numberText(n->value.doubleRange.maximum);
    } else if (n->kind == orvo::info::kKindEnumeration) {
        for (std::int32_t i = 0; i < n->value.enumeration.entryCount; ++i) {
            out += " " + std::to_string(n->value.enumeration.values[i]);
        }
    } else if (n->kind != orvo::info::kKindString) {
        for (std::uint64_t w : n->value.words) out += " " + std::to_string(w);
    }
    return out;
}

// Everything a board holds: its state (every value it answers, every parameter of its design) and
// the limits and access of every node. A refused set leaves it as it was.
struct Snapshot {
    struct Node {
        std::int32_t port;
        const ParameterInfoNode* node;
        std::int32_t access;
        std::array<std::uint64_t, 5> words;
        std::vector<std::int32_t> entries;   // an enumeration's values
        bool operator==(const Node& o) const {
            return port == o.port && node == o.node && access == o.access && words == o.words && entries == o.entries;
        }
    };
    config_board::State state;
    std::vector<Node> nodes;

    bool operator==(const Snapshot& o) const { return state == o.state && nodes == o.nodes; }
    std::string text() const {
        std::string out = state.text();
        for (const Node& n : nodes) {
            out += std::to_string(n.port) + ":" + (n.node->fgName ? n.node->fgName : "?") + " " + nodeText(n.node) + "\n";
        }
        return out;
    }
};

Snapshot snapshotOf(Board& board) {
    Snapshot s{config_board::takeState(board), {}};
    for (std::int32_t port = 0; port < board.ports(); ++port) {
        for (const ParameterInfoNode* n : board.leaves(port)) {
            Snapshot::Node& node = s.nodes.emplace_back(Snapshot::Node{port, n, n->access, {}, {}});
            std::copy(std::begin(n->value.words), std::end(n->value.words), node.words.begin());
            if (n->kind == orvo::info::kKindEnumeration && n->value.enumeration.values != nullptr) {
                node.entries.assign(n->value.enumeration.values,
                                    n->value.enumeration.values + n->value.enumeration.entryCount);
            }
        }
    }
    return s;
}

// The values of the keys a load never reads, on every port.
std::string unreadValuesOf(Board& board) {
    std::string out;
    for (std::int32_t port = 0; port < board.ports(); ++port) {
        for (const std::string& key : kUnreadKeys) {
            const std::int32_t id = Fg_getParameterIdByName(board.record(), key.c_str());
            Value v;
            const bool read = board.getValue({id, key, orvo::info::kKindInteger, port}, v);
            out += std::to_string(port) + ":" + key + "=" + (read ? std::to_string(v.integer) : "!") + "\n";
        }
    }
    return out;
}

// ---- What the sequences reached ----------------------------------------------------------------

struct Coverage {
    int sequences = 0;
    int steps = 0;
    std::array<std::array<int, 2>, 2> sets{};            // [port][0 taken, 1 refused]
    std::array<std::array<int, 7>, 2> readBacks{};       // [port][type code]
    std::array<int, 10> insideTenths{};                  // where inside its limits a value fell
    std::map<std::string, std::set<std::int64_t>> listValues;   // "port:name": the entries taken
    std::map<std::string, std::set<std::int64_t>> listDrawn;    // "port:name": the entries drawn
    std::map<std::string, std::int32_t> listEntries;            // "port:name": the entries offered
    std::set<std::string> taken;                         // parameters a set took, on some port
    std::set<std::string> writable;                      // parameters writable at some time
    std::map<int, int> loadsOf;                          // file number: loads of it
    int loadsOfNewest = 0, loadsOfOlder = 0, loadsAfterMoves = 0, moves = 0;

    void print(const std::string& applet, const std::string& file) const {
        std::ostringstream o;
        o << applet << ": " << sequences << " sequences, " << steps << " steps\n";
        for (std::size_t p = 0; p < 2; ++p) {
            if (sets[p][0] + sets[p][1] + readBacks[p][1] == 0) continue;
            o << "  port " << p << ": sets taken " << sets[p][0] << ", refused " << sets[p][1] << "; host copies by type";
            for (int t = 1; t <= 6; ++t) o << " " << t << ":" << readBacks[p][static_cast<std::size_t>(t)];
            o << "\n";
        }
        o << "  lists (entries taken/drawn/offered):";
        for (const auto& [name, drawn] : listDrawn) {
            const auto taken = listValues.find(name);
            o << " " << name << " " << (taken == listValues.end() ? 0 : taken->second.size()) << "/" << drawn.size()
              << "/" << listEntries.at(name);
        }
        o << "\n  values inside their limits, by tenth of the range:";
        for (int n : insideTenths) o << " " << n;
        o << "\n  loads: " << loadsOfNewest << " of the newest file, " << loadsOfOlder << " of an older one, "
          << loadsAfterMoves << " after " << moves << " moves; by file:";
        for (const auto& [n, count] : loadsOf) o << " s" << n << ":" << count;
        // The file's keys that no set took (the ones never writable shown apart).
        std::istringstream in(file);
        std::string line, never, closed;
        std::set<std::string> seen;
        while (std::getline(in, line)) {
            const std::string key = keyOf(line);
            if (key.empty() || !seen.insert(key).second || statusKeys().contains(key) || taken.contains(key)) continue;
            (writable.contains(key) ? never : closed) += " " + key;
        }
        o << "\n  keys of the file no set took:" << (never.empty() ? " none" : never)
          << " (shown read-only all along:" << (closed.empty() ? " none" : closed) << ")\n";
        std::cout << o.str();
    }
};

Coverage& coverage() {
    static Coverage c;
    return c;
}

// ---- Values drawn from a node --------------------------------------------------------------------

enum class Pick : int { Minimum, Maximum, Middle, Inside, BelowMinimum, AboveMaximum, OffStep, FarAbove };

const char* pickName(Pick pick) {
    switch (pick) {
    case Pick::Minimum: return "minimum";
    case Pick::Maximum: return "maximum";
    case Pick::Middle: return "middle";
    case Pick::Inside: return "inside";
    case Pick::BelowMinimum: return "just below";
    case Pick::AboveMaximum: return "just above";
    case Pick::OffStep: return "off the step";
    case Pick::FarAbove: return "far above";
    }
    return "?";
}

bool isTable(std::int32_t kind) {
    return kind == orvo::info::kKindIntegerArray || kind == orvo::info::kKindIntegerArray2;
}

// The texts a text parameter is set to: no file, tables the sequence may save under that name, a
// file that never exists; a configuration is saved under a name of its own (a table file a load
// reads is the user's, and one overwritten by a configuration is rightly refused). Relative
// names: the sequence runs in a folder of its own, and its fgsim line runs in any empty folder.
constexpr const char* kTexts[] = {"", "t1.lut", "t2.lut", "dbg.raw", "missing.lut"};
constexpr const char* kConfigurationTexts[] = {"", "c1.mcf"};

// A table's entries: all at the minimum or the maximum, a ramp from one to the other, entries
// anywhere inside, or a ramp with one entry beyond the maximum.
bool drawTable(const ParameterInfoNode& n, Pick pick, std::uint32_t fraction, Value& v, bool& inside) {
    const auto lo = static_cast<std::uint32_t>(n.value.integerArray.minimum);
    const auto hi = static_cast<std::uint32_t>(n.value.integerArray.maximum);
    const std::int32_t count = n.value.integerArray.elementCount;
    if (count <= 0 || hi < lo) return false;
    v.entries.assign(static_cast<std::size_t>(count), lo);
    std::uint64_t state = fraction | 1u;   // entries anywhere inside, from the fraction alone
    for (std::size_t i = 0; i < v.entries.size(); ++i) {
        const std::uint64_t span = std::uint64_t{hi} - lo;
        const std::uint64_t ramp = count > 1 ? span * i / static_cast<std::uint64_t>(count - 1) : 0;
        switch (pick) {
        case Pick::Minimum: break;
        case Pick::Maximum: v.entries[i] = hi; break;
        case Pick::Inside:
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            v.entries[i] = static_cast<std::uint32_t>(lo + (state >> 33) % (span + 1));
            break;
        default: v.entries[i] = static_cast<std::uint32_t>(lo + ramp); break;
        }
    }
    inside = pick == Pick::Minimum || pick == Pick::Maximum || pick == Pick::Middle || pick == Pick::Inside ||
             hi == 0xFFFFFFFFu;
    if (!inside) v.entries[fraction % v.entries.size()] = hi + 1;
    return true;
}

// A value for a node and whether it lies inside what the node shows; false when the node offers
// nothing to draw from.
bool draw(const ParameterInfoNode& n, Pick pick, std::uint32_t fraction, Value& v, bool& inside) {
    using namespace orvo::info;
    inside = pick == Pick::Minimum || pick == Pick::Maximum || pick == Pick::Middle || pick == Pick::Inside;
    const double share = static_cast<double>(fraction) / 4294967296.0;
    const auto inRange = [&](auto lo, auto hi, auto step) {
        using T = decltype(lo);
        const T count = (hi - lo) / step;   // steps between the limits
        switch (pick) {
        case Pick::Minimum: return lo;
        case Pick::Maximum: return static_cast<T>(lo + count * step);
        case Pick::Middle: return static_cast<T>(lo + count / 2 * step);
        case Pick::Inside:
            return static_cast<T>(lo + static_cast<T>(std::min(share * (static_cast<double>(count) + 1.0),
                                                               static_cast<double>(count))) *
                                           step);
        case Pick::BelowMinimum: return static_cast<T>(lo - step);
        case Pick::AboveMaximum: return static_cast<T>(hi + step);
        case Pick::OffStep: return step > 1 ? static_cast<T>(lo + 1) : static_cast<T>(hi + 1);
        case Pick::FarAbove: return static_cast<T>(hi + (hi - lo) / 2 + step);
        }
        return lo;
    };
    // The integer kinds alike, each in its own width: `fit` keeps a value in what the kind can
    // carry, `store` gives it as the value's integer.
    const auto drawInteger = [&](auto lo, auto hi, auto step, auto fit, auto store) {
        if (hi < lo) return false;
        const auto x = fit(inRange(lo, hi, step));
        v.integer = store(x);
        inside = x >= lo && x <= hi && (x - lo) % step == 0;
        return true;
    };
    const auto same = [](auto x) { return x; };
    switch (n.kind) {
    case kKindInteger:
        // The tables keep an unsigned node's limits as 32-bit patterns.
        return drawInteger(static_cast<std::uint32_t>(n.value.int32Range.minimum),
                           static_cast<std::uint32_t>(n.value.int32Range.maximum),
                           static_cast<std::uint32_t>(std::max<std::int32_t>(1, n.value.int32Range.step)), same,
                           [](std::uint32_t x) { return std::int64_t{x}; });
    case kKindSignedInteger:
        return drawInteger(
            std::int64_t{n.value.int32Range.minimum}, std::int64_t{n.value.int32Range.maximum},
            std::int64_t{std::max<std::int32_t>(1, n.value.int32Range.step)},
            [](std::int64_t x) { return std::clamp<std::int64_t>(x, INT32_MIN, INT32_MAX); }, same);
    case kKindUnsignedInteger64:
        return drawInteger(n.value.uint64Range.minimum, n.value.uint64Range.maximum,
                           std::max<std::uint64_t>(1, n.value.uint64Range.step), same,
                           [](std::uint64_t x) { return static_cast<std::int64_t>(x); });
    case kKindInteger64:
        return drawInteger(n.value.int64Range.minimum, n.value.int64Range.maximum,
                           std::max<std::int64_t>(1, n.value.int64Range.step), same, same);
    case kKindEnumeration: {
        const std::int32_t count = n.value.enumeration.entryCount;
        if (count <= 0) return false;
        const std::int32_t* values = n.value.enumeration.values;
        switch (pick) {
        case Pick::Minimum: v.integer = values[0]; break;
        case Pick::Maximum: v.integer = values[count - 1]; break;
        case Pick::Middle: v.integer = values[count / 2]; break;
        case Pick::Inside: v.integer = values[fraction % static_cast<std::uint32_t>(count)]; break;
        default: v.integer = *std::max_element(values, values + count) + 1; break;
        }
        return true;
    }
    case kKindDouble: {
        const double lo = n.value.doubleRange.minimum;
        const double hi = n.value.doubleRange.maximum;
        if (!(hi >= lo)) return false;
        switch (pick) {
        case Pick::Minimum: v.real = lo; break;
        case Pick::Maximum: v.real = hi; break;
        case Pick::Middle: v.real = lo + (hi - lo) / 2; break;
        // Across many decades (a rate from 0.03 Hz to 12.5 MHz, a delay up to 34 s), every other
        // value inside is drawn evenly over the decades: evenly over the range, nearly all would
        // lie in the top one.
        case Pick::Inside: {
            const double bottom = lo > 0 ? lo : hi * 1e-9;   // from 0: the lowest nine decades
            v.real = lo >= 0 && hi > bottom * 1000 && (fraction & 1u) != 0
                         ? std::clamp(bottom * std::pow(hi / bottom, share), lo, hi)
                         : lo + (hi - lo) * share;
            break;
        }
        // Outside by more than a file's 12 digits can tell, or by the smallest step of all (a
        // value a file writes as the limit itself: it counts as the limit).
        case Pick::BelowMinimum: v.real = lo - std::fabs(lo) * 1e-9 - 1e-9; break;
        case Pick::AboveMaximum: v.real = hi + std::fabs(hi) * 1e-9 + 1e-9; break;
        case Pick::OffStep: v.real = std::nextafter(hi, std::numeric_limits<double>::infinity()); break;
        case Pick::FarAbove: v.real = hi + std::max(1.0, std::fabs(hi) / 2); break;
        }
        const auto asFiled = [](double x) { return std::strtod(orvo::files::formatDouble(x, 12).c_str(), nullptr); };
        inside = asFiled(v.real) >= asFiled(lo) && asFiled(v.real) <= asFiled(hi);
        return true;
    }
    case kKindString:
        if (n.fgName != nullptr && std::string_view(n.fgName) == "FG_DEBUGSAVECONFIG") {
            v.text = kConfigurationTexts[fraction % std::size(kConfigurationTexts)];
        } else {
            v.text = kTexts[fraction % std::size(kTexts)];
        }
        inside = true;
        return true;
    case kKindIntegerArray:
    case kKindIntegerArray2:
        return drawTable(n, pick, fraction, v, inside);
    default:
        return false;
    }
}

// The value as an fgsim command line gives it.
std::string valueText(const ParameterInfoNode& n, const Value& v) {
    using namespace orvo::info;
    switch (n.kind) {
    case kKindInteger: return std::to_string(static_cast<std::uint32_t>(v.integer));
    case kKindUnsignedInteger64: return std::to_string(static_cast<std::uint64_t>(v.integer));
    case kKindDouble: return config_board::numberText(v.real);
    case kKindString: return v.text;
    case kKindIntegerArray:
    case kKindIntegerArray2: {
        std::string text;
        for (std::uint32_t e : v.entries) text += (text.empty() ? "" : ",") + std::to_string(e);
        return text;
    }
    default: return std::to_string(v.integer);
    }
}

// ---- Parameters that bound each other ----------------------------------------------------------

// Which parameters bound which, per port: a pair (limiter, dependent) where a set of the
// limiter changed the dependent's node (its limits or access: a mode, a size that bounds another),
// and the dependent is writable then. Faults hide in such pairs (a value set, then a set that
// narrows its node), so the sequences draw from them often. Found once per applet by setting each
// parameter to the limits its node shows on a board at its defaults (each parameter is set back
// before the next: a size left at its maximum would refuse the view that narrows it).
struct Coupling {
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;   // (limiter, dependent)
    std::vector<std::int32_t> ids;                              // every id of a pair, sorted
};

const std::vector<Coupling>& couplingOf(const std::string& applet) {
    static std::map<std::string, std::vector<Coupling>> known;
    if (auto found = known.find(applet); found != known.end()) return found->second;
    std::vector<Coupling>& coupling = known[applet];
    config_board::ScratchFolder folder;
    const fs::path previous = fs::current_path();
    fs::current_path(folder.path(""));
    Board board(applet);
    for (std::int32_t port = 0; port < board.ports(); ++port) {
        std::set<std::pair<std::int32_t, std::int32_t>> pairs;
        for (const Parameter& p : board.writable(port)) {
            Value original;
            const bool known = board.getValue(p, original);
            for (const Pick pick : {Pick::Maximum, Pick::Minimum, Pick::Middle}) {
                const ParameterInfoNode* node = board.node(port, p.id);
                Value value;
                bool inside = false;
                if (node == nullptr || !draw(*node, pick, 0, value, inside)) break;
                std::vector<std::string> before;
                for (const ParameterInfoNode* n : board.leaves(port)) before.push_back(nodeText(n));
                if (board.setValue(p, value) != 0) continue;
                const std::vector<const ParameterInfoNode*> after = board.leaves(port);
                for (std::size_t i = 0; i < after.size() && i < before.size(); ++i) {
                    const bool writable = (after[i]->access & orvo::info::kAccessWritable) != 0;
                    if (after[i]->fgId != p.id && writable && nodeText(after[i]) != before[i]) {
                        pairs.emplace(p.id, after[i]->fgId);
                    }
                }
            }
            if (known) board.setValue(p, original);
        }
        Coupling c;
        c.pairs.assign(pairs.begin(), pairs.end());
        std::set<std::int32_t> ids;
        for (const auto& [limiter, dependent] : pairs) ids.insert({limiter, dependent});
        c.ids.assign(ids.begin(), ids.end());
        coupling.push_back(std::move(c));
    }
    fs::current_path(previous);
    return coupling;
}

// ---- The model and the system under test ------------------------------------------------------

struct Model {
    std::int32_t ports = 1;
    std::int32_t saved = 0;   // files s1.mcf .. s<saved>.mcf
};

struct Sut {
    explicit Sut(std::string name) : applet(std::move(name)), board(std::make_unique<Board>(applet)) {}

    std::string applet;
    std::unique_ptr<Board> board;
    std::vector<std::string> steps;   // the sequence as fgsim steps
    std::uint32_t port = 0;           // the port the fgsim steps are on

    void onPort(std::uint32_t p) {
        if (p != port) steps.push_back("port:" + std::to_string(p));
        port = p;
    }
    // The sequence so far as an fgsim command line, with more steps and what follows it. fgsim
    // runs every step, also after one it refused, so that what follows a ';' sees the board's files.
    std::string line(const std::string& more = {}, const std::string& then = {}) const {
        std::string text = "fgsim set " + applet;
        for (const std::string& step : steps) text += " " + step;
        return text + more + then;
    }
    // The line with steps put in before the last one.
    std::string lineAroundLast(const std::string& before, const std::string& after, const std::string& then) const {
        std::string text = "fgsim set " + applet;
        for (std::size_t i = 0; i + 1 < steps.size(); ++i) text += " " + steps[i];
        return text + before + (steps.empty() ? "" : " " + steps.back()) + after + then;
    }
};

// Fails the sequence unless `holds`: the failure shows the line that reproduces it, what went
// wrong and, where given, what tells more. The line (a callable, or a text) and the details are
// built only then: a sequence's line grows with every step.
inline std::string textOf(const std::string& text) { return text; }
template <class Build>
std::string textOf(const Build& build) {
    return build();
}
template <class Line, class Details>
void require(bool holds, const Line& line, const std::string& what, Details&& details) {
    if (holds) return;
    RC_FAIL("\n" + textOf(line) + "\n  " + what + details());
}
template <class Line>
void require(bool holds, const Line& line, const std::string& what) {
    require(holds, line, what, [] { return std::string(); });
}

using Step = rc::state::Command<Model, Sut>;

// The keys of an applet's file, less the statuses.
const std::set<std::string>& fileKeysOf(const std::string& applet) {
    static std::map<std::string, std::set<std::string>> known;
    if (auto found = known.find(applet); found != known.end()) return found->second;
    std::set<std::string>& keys = known[applet];
    config_board::ScratchFolder folder;
    Board board(applet);
    if (board.record() == nullptr || board.saveTo(folder.path("keys.mcf")) != 0) return keys;
    std::istringstream in(config_board::readFile(folder.path("keys.mcf")));
    std::string line;
    while (std::getline(in, line)) {
        if (!keyOf(line).empty() && !statusKeys().contains(keyOf(line))) keys.insert(keyOf(line));
    }
    return keys;
}

// The parameters of a port a set may draw: the writable scalars and lookup tables, and every
// parameter a file holds, also while its node shows it read-only (a mode it does not count in):
// a program sets it as a file does, and a file brings it to a board in any mode.
std::vector<Parameter> settable(Board& board, std::uint32_t port) {
    std::vector<Parameter> out;
    const std::set<std::string>& fileKeys = fileKeysOf(board.applet());
    for (const ParameterInfoNode* n : board.leaves(static_cast<std::int32_t>(port))) {
        if (n->fgName == nullptr || !(Board::isScalar(n->kind) || isTable(n->kind))) continue;
        const bool writable = (n->access & orvo::info::kAccessWritable) != 0;
        if (writable) coverage().writable.insert(n->fgName);
        if (writable || fileKeys.contains(n->fgName)) {
            out.push_back({n->fgId, n->fgName, n->kind, static_cast<std::int32_t>(port)});
        }
    }
    return out;
}

// Sets a parameter of a port to a value drawn from its node as it stands, as one step of the
// sequence: a value the set takes must lie inside the node, and a refused set must change nothing,
// in the applet, its nodes or its design. Nothing happens when the node offers no value.
void trySet(Sut& sut, std::uint32_t port, const Parameter& p, Pick pick, std::uint32_t fraction) {
    Board& board = *sut.board;
    const ParameterInfoNode node = *board.node(static_cast<std::int32_t>(port), p.id);
    Value value;
    bool inside = false;
    if (!draw(node, pick, fraction, value, inside)) return;
    const Snapshot before = snapshotOf(board);
    const std::int32_t result = board.setValue(p, value);
    sut.onPort(port);
    sut.steps.push_back(p.name + "=" + valueText(node, value));

    Coverage& c = coverage();
    c.sets[std::min<std::size_t>(port, 1)][result == 0 ? 0 : 1]++;
    const std::string list = std::to_string(port) + ":" + p.name;
    if (node.kind == orvo::info::kKindEnumeration && inside) {
        c.listDrawn[list].insert(value.integer);
        c.listEntries[list] = std::max(c.listEntries[list], node.value.enumeration.entryCount);
    }
    if (result == 0) {
        c.taken.insert(p.name);
        if (pick == Pick::Inside) c.insideTenths[std::min<std::size_t>(9, fraction / 429496730u)]++;
        if (node.kind == orvo::info::kKindEnumeration) c.listValues[list].insert(value.integer);
        require(inside || node.kind == orvo::info::kKindString, [&] { return sut.line(); },
                std::string("takes a value its node does not show (") + pickName(pick) + " its limits)");
        return;
    }
    const Snapshot after = snapshotOf(board);
    require(after == before, [&] { return sut.line(); }, "is refused (" + std::to_string(result) + ") and changes:\n",
            [&] { return config_board::differingLines(before.text(), after.text()); });
}

// The writable parameter of a port with an id, if it is writable now.
std::optional<Parameter> writableParameter(Board& board, std::uint32_t port, std::int32_t id) {
    for (const Parameter& p : board.writable(static_cast<std::int32_t>(port))) {
        if (p.id == id) return p;
    }
    return std::nullopt;
}

Pick anyPick() {
    return *rc::gen::weightedElement<Pick>({{4, Pick::Minimum},
                                            {4, Pick::Maximum},
                                            {3, Pick::Middle},
                                            {10, Pick::Inside},
                                            {1, Pick::BelowMinimum},
                                            {2, Pick::AboveMaximum},
                                            {1, Pick::OffStep},
                                            {1, Pick::FarAbove}});
}
std::uint32_t anyPort(const Model& m) { return uniform<std::uint32_t>(0, static_cast<std::uint32_t>(m.ports - 1)); }

// Loads file s<which>.mcf: the board takes it, then saves what the file holds, and the debug
// injection stays as the board had it.
void loadAndCheck(Sut& sut, std::int32_t which, std::int32_t saved) {
    Board& board = *sut.board;
    const std::string name = "s" + std::to_string(which) + ".mcf";
    const std::string unreadBefore = unreadValuesOf(board);
    sut.steps.push_back("load:" + name);
    Coverage& c = coverage();
    c.loadsOf[which]++;
    (which == saved ? c.loadsOfNewest : c.loadsOfOlder)++;

    const std::size_t lines = log_relay_line_count();
    const std::int32_t result = board.loadFrom(name);
    require(result == 0, [&] { return sut.line(); }, "refuses a file it saved (" + std::to_string(result) + "):\n",
            [&] { return config_board::logLinesSince(lines); });
    const std::string unreadAfter = unreadValuesOf(board);
    require(unreadAfter == unreadBefore,
            [&] { return sut.lineAroundLast(" save:before-load.mcf", " save:check.mcf",
                               "; diff <(grep -E " + keyPattern(kUnreadKeys) + " before-load.mcf) <(grep -E " +
                                   keyPattern(kUnreadKeys) + " check.mcf)"); },
            "the load changes the debug point, which no load reads:\n",
            [&] { return config_board::differingLines(unreadBefore, unreadAfter); });
    RC_ASSERT(board.saveTo("check.mcf") == 0);
    const std::string inFile = without(config_board::readFile(name), statusAndUnreadKeys());
    const std::string now = without(config_board::readFile("check.mcf"), statusAndUnreadKeys());
    require(inFile == now,
            [&] { return sut.line(" save:check.mcf", diffCommand(name, "check.mcf", statusAndUnreadKeys())); },
            "after the load the board saves another file:\n",
            [&] { return config_board::differingLines(inFile, now); });
}

// Which parameters a set draws from.
enum class Among { Any, Lists, Coupled };

// A set of a parameter of a port: of any, of the list parameters alone (the modes; mostly to an
// entry anywhere in the list, so that a long list is not left to its ends), or of the parameters
// that bound each other.
template <Among among>
struct SetStep : Step {
    std::uint32_t port;
    std::uint32_t which;
    Pick pick;
    std::uint32_t fraction;

    explicit SetStep(const Model& m)
        : port(anyPort(m)), which(anyWord()),
          pick(among == Among::Lists && uniform<std::uint32_t>(0, 3) != 0 ? Pick::Inside : anyPick()),
          fraction(anyWord()) {}

    void run(const Model&, Sut& sut) const override {
        std::vector<Parameter> candidates = settable(*sut.board, port);
        if (among == Among::Lists) {
            std::erase_if(candidates, [](const Parameter& p) { return p.kind != orvo::info::kKindEnumeration; });
        } else if (among == Among::Coupled) {
            const std::vector<std::int32_t>& coupled = couplingOf(sut.applet)[port].ids;
            std::erase_if(candidates, [&](const Parameter& p) {
                return !std::binary_search(coupled.begin(), coupled.end(), p.id);
            });
        }
        if (candidates.empty()) return;
        trySet(sut, port, candidates[which % candidates.size()], pick, fraction);
    }
    void show(std::ostream& os) const override {
        const char* from = among == Among::Lists ? " of the lists" : among == Among::Coupled ? " of the coupled" : "";
        os << "set port " << port << " parameter #" << which << from << " " << pickName(pick);
    }
};

// A limiter and its dependent: the limiter set (a mode or size that lets the dependent reach
// far), the dependent set (mostly to a limit as it then stands), the limiter set again (which may
// narrow the dependent's node around the value it holds).
struct NarrowStep : Step {
    std::uint32_t port;
    std::uint32_t which;
    Pick opening, value, closing;
    std::uint32_t fractions[3];

    explicit NarrowStep(const Model& m)
        : port(anyPort(m)), which(anyWord()), opening(anyPick()),
          value(*rc::gen::element(Pick::Maximum, Pick::Maximum, Pick::Inside, Pick::Minimum)), closing(anyPick()),
          fractions{anyWord(), anyWord(), anyWord()} {}

    void run(const Model&, Sut& sut) const override {
        const auto& pairs = couplingOf(sut.applet)[port].pairs;
        if (pairs.empty()) return;
        const auto [limiter, dependent] = pairs[which % pairs.size()];
        const std::pair<std::int32_t, Pick> sets[] = {{limiter, opening}, {dependent, value}, {limiter, closing}};
        for (std::size_t i = 0; i < std::size(sets); ++i) {
            if (const auto p = writableParameter(*sut.board, port, sets[i].first)) {
                trySet(sut, port, *p, sets[i].second, fractions[i]);
            }
        }
    }
    void show(std::ostream& os) const override {
        os << "narrow pair #" << which << " of port " << port << ": " << pickName(opening) << ", " << pickName(value)
           << ", " << pickName(closing);
    }
};

// A file the board saved loads into a fresh board, which then saves the same file and still has
// its debug point as it started. `line` builds the line that runs the sequence up to the save.
template <class Line>
void loadsIntoAFreshBoard(const std::string& applet, const std::string& name, const Line& line) {
    const std::set<std::string>& leftOut = statusAndUnreadKeys();
    const std::string saved = without(config_board::readFile(name), leftOut);
    Board fresh(applet);
    const std::string unreadBefore = unreadValuesOf(fresh);
    const auto reproduce = [&] { return textOf(line) + "; fgsim load " + applet + " " + name + " --save again.mcf"; };
    const std::size_t lines = log_relay_line_count();
    const std::int32_t result = fresh.loadFrom(name);
    require(result == 0, reproduce, "a fresh board refuses the file (" + std::to_string(result) + "):\n",
            [&] { return config_board::logLinesSince(lines); });
    RC_ASSERT(fresh.saveTo("again.mcf") == 0);
    const std::string unreadAfter = unreadValuesOf(fresh);
    require(unreadAfter == unreadBefore,
            [&] {
                return reproduce() + "; fgsim save " + applet + " fresh.mcf; diff <(grep -E " + keyPattern(kUnreadKeys) +
                       " fresh.mcf) <(grep -E " + keyPattern(kUnreadKeys) + " again.mcf)";
            },
            "the load changes the debug point of a fresh board, which no load reads:\n",
            [&] { return config_board::differingLines(unreadBefore, unreadAfter); });
    const std::string again = without(config_board::readFile("again.mcf"), leftOut);
    require(saved == again, [&] { return reproduce() + diffCommand(name, "again.mcf", leftOut); },
            "the fresh board saves another file:\n", [&] { return config_board::differingLines(saved, again); });
}

// A save, which a fresh board loads at once: a state no file can bring back is found where the
// sequence reaches it, not only if it lasts to the end.
struct SaveStep : Step {
    void apply(Model& m) const override { ++m.saved; }
    void run(const Model& m, Sut& sut) const override {
        const std::string name = "s" + std::to_string(m.saved + 1) + ".mcf";
        sut.steps.push_back("save:" + name);
        const std::int32_t result = sut.board->saveTo(name);
        require(result == 0, [&] { return sut.line(); }, "cannot save (" + std::to_string(result) + ")");
        loadsIntoAFreshBoard(sut.applet, name, [&] { return sut.line(); });
    }
    void show(std::ostream& os) const override { os << "save"; }
};

// A load of any file saved earlier in the sequence.
struct LoadStep : Step {
    std::int32_t which;
    explicit LoadStep(const Model& m) : which(m.saved > 0 ? uniform<std::int32_t>(1, m.saved) : 0) {
        RC_PRE(m.saved > 0);
    }
    void checkPreconditions(const Model& m) const override { RC_PRE(which >= 1 && which <= m.saved); }
    void run(const Model& m, Sut& sut) const override { loadAndCheck(sut, which, m.saved); }
    void show(std::ostream& os) const override { os << "load s" << which << ".mcf"; }
};

// Many parameters of a port moved (to limits, extremes and values inside), then a load of any file
// saved earlier: the file meets a board far from the state that saved it.
struct MoveThenLoadStep : Step {
    struct Move {
        std::uint32_t which;
        Pick pick;
        std::uint32_t fraction;
    };
    std::uint32_t port;
    std::int32_t which;
    std::vector<Move> moves;

    explicit MoveThenLoadStep(const Model& m)
        : port(anyPort(m)), which(m.saved > 0 ? uniform<std::int32_t>(1, m.saved) : 0),
          moves(*rc::gen::resize(64, rc::gen::container<std::vector<Move>>(
                                         rc::gen::exec([] { return Move{anyWord(), anyPick(), anyWord()}; })))) {
        RC_PRE(m.saved > 0);
    }
    void checkPreconditions(const Model& m) const override { RC_PRE(which >= 1 && which <= m.saved); }
    void run(const Model& m, Sut& sut) const override {
        for (const Move& move : moves) {
            const std::vector<Parameter> candidates = settable(*sut.board, port);
            if (candidates.empty()) break;
            trySet(sut, port, candidates[move.which % candidates.size()], move.pick, move.fraction);
        }
        coverage().moves += static_cast<int>(moves.size());
        coverage().loadsAfterMoves++;
        loadAndCheck(sut, which, m.saved);
    }
    void show(std::ostream& os) const override {
        os << moves.size() << " moves on port " << port << ", then load s" << which << ".mcf";
    }
};

// Every parameter read with one type code and written back with it, as a host that copies a
// board's settings does: whatever the applet refuses, nothing a save writes changes.
struct ReadBackStep : Step {
    std::uint32_t port;
    std::int32_t type;
    explicit ReadBackStep(const Model& m) : port(anyPort(m)), type(uniform<std::int32_t>(1, 6)) {}
    void run(const Model&, Sut& sut) const override {
        Board& board = *sut.board;
        sut.onPort(port);
        sut.steps.push_back("readback:" + std::to_string(type));
        coverage().readBacks[std::min<std::size_t>(port, 1)][static_cast<std::size_t>(type)]++;
        RC_ASSERT(board.saveTo("before-copy.mcf") == 0);
        orvo::fgsim::readBackEveryParameter(board.record(), port, type);
        RC_ASSERT(board.saveTo("after-copy.mcf") == 0);
        const std::string before = without(config_board::readFile("before-copy.mcf"), statusKeys());
        const std::string after = without(config_board::readFile("after-copy.mcf"), statusKeys());
        require(before == after,
                [&] { return sut.lineAroundLast(" save:before-copy.mcf", " save:after-copy.mcf",
                                   diffCommand("before-copy.mcf", "after-copy.mcf", statusKeys())); },
                "a host's copy of the port's parameters changes what a save writes:\n",
                [&] { return config_board::differingLines(before, after); });
    }
    void show(std::ostream& os) const override { os << "read back port " << port << " with type " << type; }
};

// ---- The property ------------------------------------------------------------------------------

// One sequence on a fresh board, then its save into a fresh board and into itself.
void oneSequence(const std::string& applet) {
    Sut sut(applet);
    RC_ASSERT(sut.board->record() != nullptr);
    Model model;
    model.ports = sut.board->ports();
    rc::state::check(model, sut,
                     rc::state::gen::execOneOfWithArgs<SetStep<Among::Any>, SetStep<Among::Any>, SetStep<Among::Lists>,
                                                       SetStep<Among::Coupled>, SetStep<Among::Coupled>, NarrowStep,
                                                       NarrowStep, NarrowStep, NarrowStep, SaveStep, SaveStep, LoadStep,
                                                       MoveThenLoadStep, ReadBackStep>());
    coverage().sequences++;
    coverage().steps += static_cast<int>(sut.steps.size());

    const std::set<std::string>& leftOut = statusAndUnreadKeys();
    require(sut.board->saveTo("final.mcf") == 0, [&] { return sut.line(" save:final.mcf"); }, "cannot save");
    const std::string saved = without(config_board::readFile("final.mcf"), leftOut);
    loadsIntoAFreshBoard(applet, "final.mcf", [&] { return sut.line(" save:final.mcf"); });
    const std::string reproduce = sut.line(" save:final.mcf load:final.mcf save:self.mcf");
    const std::size_t lines = log_relay_line_count();
    const std::int32_t result = sut.board->loadFrom("final.mcf");
    require(result == 0, reproduce, "the board refuses its own file (" + std::to_string(result) + "):\n",
            [&] { return config_board::logLinesSince(lines); });
    RC_ASSERT(sut.board->saveTo("self.mcf") == 0);
    const std::string self = without(config_board::readFile("self.mcf"), leftOut);
    require(saved == self, reproduce + diffCommand("final.mcf", "self.mcf", leftOut),
            "after loading its own file the board saves another:\n",
            [&] { return config_board::differingLines(saved, self); });
}

// The sequences run in a folder of their own, which is the working folder meanwhile, so that the
// names in the steps are the names in the printed command line.
class InFolder {
public:
    InFolder() : previous_(fs::current_path()) { fs::current_path(folder_.path("")); }
    ~InFolder() { fs::current_path(previous_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    config_board::ScratchFolder folder_;
    fs::path previous_;
};

class ConfigSequences : public ::testing::TestWithParam<members::MemberRef> {};

TEST_P(ConfigSequences, EverySavedFileLoadsBackWhole) {
    const std::string applet = members::appletName(GetParam());
    orvo::sim::board::resetSimulation();
    orvo::sim::board::setJournalEnabled(false);
    std::string defaults;
    {
        config_board::ScratchFolder folder;
        Board probe(applet);
        ASSERT_NE(probe.record(), nullptr) << applet << " does not open (" << probe.openError() << ")";
        ASSERT_EQ(probe.saveTo(folder.path("defaults.mcf")), 0);
        defaults = config_board::readFile(folder.path("defaults.mcf"));
    }
    coverage() = Coverage{};
    InFolder folder;
    rc::detail::TestParams params = rc::detail::configuration().testParams;
    params.maxSuccess = sequencesPerApplet();
    // Each applet draws its own sequences (one seed would give every applet the same draws).
    params.seed += std::hash<std::string>{}(applet);
    params.maxSize = kLongestSequence;
    rc::detail::TestMetadata metadata;
    metadata.id = "ConfigSequences/" + applet;
    metadata.description = applet;
    const rc::detail::TestResult result =
        rc::detail::checkTestable([&applet] { oneSequence(applet); }, metadata, params);
    std::ostringstream report;
    rc::detail::printResultMessage(result, report);
    coverage().print(applet, defaults);
    EXPECT_TRUE(result.is<rc::detail::SuccessResult>()) << report.str();
}

INSTANTIATE_TEST_SUITE_P(Applets, ConfigSequences, ::testing::ValuesIn(members::allMemberList()), members::memberName);

}  // namespace config_sequence
