#pragma once
// An applet library of any group opened by name on the simulated board, seen only from the
// outside: its exports, its parameter-info tree and the .mcf files it writes. The configuration
// properties of every applet are checked through this face (ConfigSequenceTest, ConfigCasesTest,
// ConfigMutationTest), so that they hold for any member without naming its rows.
//
//   config_board::Board b("Cap_PairLiteFrameMosaic");     // started with its defaults
//   for (const Parameter& p : b.writable(0)) ...           // the writable scalar nodes of port 0
//   b.setValue(p, value);  std::string text = b.save();    // the file a save writes
//   config_board::Board fresh(name);  fresh.load(text);    // Fg_loadConfig's answer

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/ValueRecords.h"
#include "framework/info/ParameterInfoNode.h"
#include "framework/platform/Platform.h"
#include "sim/design/SimDesign.h"
#include "sim/grabcore5/SimBoard.h"
#include "sim/grabcore5/grabcore5.h"
#include "sim/log_relay/LogRelayControl.h"
#include "tests/models/support/InfoTree.h"
#include "tests/support/ScratchDir.h"

// Under the sanitizers a board costs some twenty times what it costs in the optimized builds:
// the property tests run fewer cases there.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVO_CONFIG_BOARD_SAMPLED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ORVO_CONFIG_BOARD_SAMPLED 1
#endif

namespace config_board {

using orvo::info::ParameterInfoNode;

// A value of a parameter in any scalar form.
struct Value {
    std::int64_t integer = 0;
    double real = 0.0;
    std::string text;
    std::vector<std::uint32_t> entries;   // a table's
};

// One writable scalar parameter node of a port.
struct Parameter {
    std::int32_t id = 0;
    std::string name;
    std::int32_t kind = 0;
    std::int32_t port = 0;
};

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A folder of the test's own, removed afterwards.
using ScratchFolder = orvo::test::ScratchDir;

class Board {
public:
    explicit Board(std::string applet, std::uint32_t flags = 0) : applet_(std::move(applet)) {
        const std::string lib = std::string(ORVO_BUILD_DIR) + "/lib";
        record_ = Fg_InitBoardEx(applet_.c_str(), lib.c_str(), 0, flags, &error_);
    }
    ~Board() {
        if (record_) Fg_FreeGrabber(record_);
    }
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    OrvoBoardRecord* record() const { return record_; }
    std::int32_t openError() const { return error_; }
    const std::string& applet() const { return applet_; }
    std::int32_t ports() const {
        std::int32_t n = 0;
        while (n < 4 && Fg_getParameterInfo(record_, n) != nullptr) ++n;
        return n;
    }

    // Every leaf node of the port's tree, in tree order.
    std::vector<const ParameterInfoNode*> leaves(std::int32_t port) const {
        return members::leavesOf(static_cast<const ParameterInfoNode*>(Fg_getParameterInfo(record_, port)));
    }
    const ParameterInfoNode* node(std::int32_t port, std::int32_t id) const {
        for (const ParameterInfoNode* n : leaves(port)) {
            if (n->fgId == id) return n;
        }
        return nullptr;
    }

    // The writable nodes of a port that hold one value (numbers, lists and texts).
    std::vector<Parameter> writable(std::int32_t port) const {
        std::vector<Parameter> out;
        for (const ParameterInfoNode* n : leaves(port)) {
            if ((n->access & orvo::info::kAccessWritable) == 0 || n->fgName == nullptr) continue;
            if (!isScalar(n->kind)) continue;
            out.push_back({n->fgId, n->fgName, n->kind, port});
        }
        return out;
    }

    static bool isScalar(std::int32_t kind) {
        using namespace orvo::info;
        return kind == kKindInteger || kind == kKindSignedInteger || kind == kKindEnumeration ||
               kind == kKindDouble || kind == kKindUnsignedInteger64 || kind == kKindInteger64 || kind == kKindString;
    }

    std::int32_t setValue(const Parameter& p, const Value& v) {
        const auto dma = static_cast<std::uint32_t>(p.port);
        using namespace orvo::info;
        switch (p.kind) {
        case kKindDouble: return Fg_setParameterWithType(record_, p.id, &v.real, dma, 5);
        case kKindUnsignedInteger64: {
            const auto x = static_cast<std::uint64_t>(v.integer);
            return Fg_setParameterWithType(record_, p.id, &x, dma, 4);
        }
        case kKindInteger64: return Fg_setParameterWithType(record_, p.id, &v.integer, dma, 3);
        case kKindString: return Fg_setParameterWithType(record_, p.id, v.text.c_str(), dma, 6);
        case kKindIntegerArray:
        case kKindIntegerArray2: {
            // The whole table, as fgsim sends it.
            std::vector<std::uint32_t> entries = v.entries;
            orvo::values::FieldAccessRecord record{2, 0, static_cast<std::uint32_t>(entries.size()), 0, entries.data()};
            return Fg_setParameterWithType(record_, p.id, &record, dma, orvo::values::TypeCode::FieldAccess);
        }
        // An unsigned node's value travels as an unsigned number, as fgsim sends it.
        case kKindInteger: {
            const auto x = static_cast<std::uint32_t>(v.integer);
            return Fg_setParameterWithType(record_, p.id, &x, dma, 2);
        }
        default: {
            const auto x = static_cast<std::int32_t>(v.integer);
            return Fg_setParameterWithType(record_, p.id, &x, dma, 1);
        }
        }
    }
    // The value read back; false when the get fails.
    bool getValue(const Parameter& p, Value& v) {
        const auto dma = static_cast<std::uint32_t>(p.port);
        using namespace orvo::info;
        switch (p.kind) {
        case kKindDouble: return Fg_getParameterWithType(record_, p.id, &v.real, dma, 5) == 0;
        case kKindUnsignedInteger64:
        case kKindInteger64: return Fg_getParameterWithType(record_, p.id, &v.integer, dma, 4) == 0;
        case kKindString: {
            std::vector<char> text(4096, '\0');
            const bool ok = Fg_getParameterWithType(record_, p.id, text.data(), dma, 6) == 0;
            v.text = text.data();
            return ok;
        }
        case kKindInteger: {
            std::uint32_t x = 0;
            const bool ok = Fg_getParameterWithType(record_, p.id, &x, dma, 2) == 0;
            v.integer = static_cast<std::int32_t>(x);
            return ok;
        }
        default: {
            std::int32_t x = 0;
            const bool ok = Fg_getParameterWithType(record_, p.id, &x, dma, 1) == 0;
            v.integer = x;
            return ok;
        }
        }
    }

    // Saves to `path`; Fg_saveConfig's answer.
    std::int32_t saveTo(const std::filesystem::path& path) { return Fg_saveConfig(record_, path.string().c_str()); }
    std::int32_t loadFrom(const std::filesystem::path& path) { return Fg_loadConfig(record_, path.string().c_str()); }

private:
    std::string applet_;
    OrvoBoardRecord* record_ = nullptr;
    std::int32_t error_ = 1;
};

// The log lines the applets wrote from line `from` on, each behind two blanks.
inline std::string logLinesSince(std::size_t from) {
    std::string out;
    char text[1024];
    for (std::size_t i = from; i < log_relay_line_count(); ++i) {
        std::uint64_t id = 0;
        std::int32_t level = 0;
        if (log_relay_copy_line(i, &id, &level, text, sizeof text) == 0) out += std::string("    ") + text + "\n";
    }
    return out;
}

// A number as a label shows it: the shortest text that reads back as the same double.
inline std::string numberText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Every value a board answers, per port, and every parameter of its design: cheap to take and to
// compare (a property takes one before every set), shown as text only where two differ.
struct State {
    struct Answer {
        std::int32_t port;
        const char* name;   // the node's, which lives as long as the board
        bool read;
        Value value;
        bool operator==(const Answer& o) const {
            return port == o.port && std::string_view(name) == o.name && read == o.read &&
                   value.integer == o.value.integer && value.real == o.value.real && value.text == o.value.text;
        }
    };
    std::vector<Answer> answers;
    std::vector<orvo::sim::ParameterSpec> design;

    bool operator==(const State& o) const {
        const auto same = [](const orvo::sim::ParameterSpec& a, const orvo::sim::ParameterSpec& b) {
            return a.name == b.name && a.word == b.word && a.real == b.real && a.text == b.text && a.elements == b.elements;
        };
        return answers == o.answers && std::equal(design.begin(), design.end(), o.design.begin(), o.design.end(), same);
    }
    // One line per value and per design parameter.
    std::string text() const {
        std::string out;
        for (const Answer& a : answers) {
            out += std::to_string(a.port) + ":" + a.name + "=";
            out += a.read ? a.value.text + "/" + std::to_string(a.value.integer) + "/" + numberText(a.value.real)
                          : std::string("!");
            out += "\n";
        }
        for (const orvo::sim::ParameterSpec& p : design) {
            out += p.name + "=" + std::to_string(p.word) + "/" + numberText(p.real) + "/" + p.text;
            for (std::uint64_t e : p.elements) out += "," + std::to_string(e);
            out += "\n";
        }
        return out;
    }
};

inline State takeState(Board& board) {
    State s;
    for (std::int32_t port = 0; port < board.ports(); ++port) {
        for (const ParameterInfoNode* n : board.leaves(port)) {
            if ((n->access & orvo::info::kAccessReadable) == 0 || n->fgName == nullptr || !Board::isScalar(n->kind)) continue;
            State::Answer a{port, n->fgName, false, {}};
            a.read = board.getValue({n->fgId, n->fgName, n->kind, port}, a.value);
            s.answers.push_back(std::move(a));
        }
    }
    s.design = orvo::sim::board::designOfInnerHandle(orvo::sim::board::innerHandleOfBoard(board.record()))->content().parameters;
    return s;
}

// The same as one text.
inline std::string stateOf(Board& board) { return takeState(board).text(); }

// The writable values of a board that lie outside what their nodes show.
inline std::vector<std::string> valuesOutsideTheirNodes(Board& board) {
    using namespace orvo::info;
    std::vector<std::string> outside;
    for (std::int32_t port = 0; port < board.ports(); ++port) {
        for (const ParameterInfoNode* n : board.leaves(port)) {
            if ((n->access & kAccessWritable) == 0 || n->fgName == nullptr) continue;
            const Parameter p{n->fgId, n->fgName, n->kind, port};
            Value v;
            bool inside = true;
            switch (n->kind) {
            case kKindInteger:
                if (!board.getValue(p, v)) continue;
                inside = static_cast<std::uint32_t>(v.integer) >= static_cast<std::uint32_t>(n->value.int32Range.minimum) &&
                         static_cast<std::uint32_t>(v.integer) <= static_cast<std::uint32_t>(n->value.int32Range.maximum);
                break;
            case kKindSignedInteger:
                if (!board.getValue(p, v)) continue;
                inside = v.integer >= n->value.int32Range.minimum && v.integer <= n->value.int32Range.maximum;
                break;
            case kKindEnumeration:
                if (!board.getValue(p, v)) continue;
                inside = false;
                for (std::int32_t i = 0; i < n->value.enumeration.entryCount; ++i) {
                    inside = inside || n->value.enumeration.values[i] == static_cast<std::int32_t>(v.integer);
                }
                break;
            case kKindDouble: {
                if (!board.getValue(p, v)) continue;
                // A computed rate may lie a rounding step beyond the limit it was set at.
                const double slack = 1e-9 * std::max(1.0, std::fabs(n->value.doubleRange.maximum));
                inside = v.real >= n->value.doubleRange.minimum - slack && v.real <= n->value.doubleRange.maximum + slack;
                break;
            }
            default:
                continue;
            }
            if (!inside) {
                outside.push_back("port " + std::to_string(port) + " " + p.name + " = " +
                                  (n->kind == kKindDouble ? numberText(v.real) : std::to_string(v.integer)));
            }
        }
    }
    return outside;
}

// The lines in which two texts differ, for a failure message.
inline std::string differingLines(const std::string& a, const std::string& b) {
    std::istringstream ia(a), ib(b);
    std::string la, lb, out;
    int line = 0;
    while (true) {
        const bool ha = static_cast<bool>(std::getline(ia, la));
        const bool hb = static_cast<bool>(std::getline(ib, lb));
        ++line;
        if (!ha && !hb) break;
        if (la != lb || ha != hb) {
            out += "  line " + std::to_string(line) + ": '" + (ha ? la : "<none>") + "' then '" + (hb ? lb : "<none>") + "'\n";
        }
        la.clear();
        lb.clear();
    }
    return out;
}

}  // namespace config_board
