#pragma once
// The conformance of a group's rows, over every row of every member and every port: what a row
// says of a parameter is what the built library does with it.
//
//   - the info node the tree builds from a row has the row's limits (range, step, list, table size);
//   - a default lies inside its row's check;
//   - through the exports of the built library: a value below the minimum, above the maximum or off
//     the step is refused with -6000 or -7080, a value outside a list with -6000, a double that is
//     not a number with -6000; a row without a named setter takes its minimum, its maximum and
//     every entry of its list, and answers a set value back;
//   - a value the design reports (board status, measured clocks) lies inside its node's range;
//   - no two design rows that one port reaches under the same tag stand for the same slot (the
//     port's slot map would silently keep the first);
//   - every plain stored row (checked, stored and written, no setter of its own) that a
//     configuration file saves and applies keeps a changed value through a save and a load into a
//     fresh board;
//   - a group's reference member, derived from its profile like the others, has its rows and design
//     rows exactly as the group wrote them.
//
// RowConformanceTest.cpp runs it over every member of every group.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <span>
#include <string>

#include "framework/info/ParameterInfoTree.h"
#include "models/common/engine/Group.h"
#include "models/common/engine/InfoTreeEngine.h"
#include "models/common/engine/ValueEngine.h"
#include "tests/models/support/Board.h"
#include "tests/support/ScratchDir.h"

namespace conformance {

using orvo::models::Check;
using orvo::models::Form;
using orvo::models::Member;
using orvo::models::Row;

inline constexpr std::int32_t kOutOfRange = -6000;
inline constexpr std::int32_t kNotMultiple = -7080;

namespace detail {

inline void expectSameCheck(const Check& a, const Check& b) {
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.minimum, b.minimum);
    EXPECT_EQ(a.maximum, b.maximum);
    EXPECT_EQ(a.step, b.step);
    EXPECT_EQ(a.realMinimum, b.realMinimum);
    EXPECT_EQ(a.realMaximum, b.realMaximum);
    EXPECT_EQ(a.realStep, b.realStep);
    EXPECT_EQ(a.entries.data(), b.entries.data());
    EXPECT_EQ(a.entries.size(), b.entries.size());
    EXPECT_EQ(a.port1Entries.data(), b.port1Entries.data());
    EXPECT_EQ(a.port1Entries.size(), b.port1Entries.size());
}

inline void expectSameDefault(const orvo::models::Default& a, const orvo::models::Default& b) {
    EXPECT_EQ(a.present, b.present);
    EXPECT_EQ(a.perPort, b.perPort);
    EXPECT_EQ(a.integer[0], b.integer[0]);
    EXPECT_EQ(a.integer[1], b.integer[1]);
    EXPECT_EQ(a.real[0], b.real[0]);
    EXPECT_EQ(a.real[1], b.real[1]);
    EXPECT_EQ(a.text, b.text);
}

}  // namespace detail

// The reference member against the rows and design rows its group wrote: every field of every row.
template <class G>
void checkReferenceStandsAsWritten(const Member<G>& reference, std::span<const Row<G>> rows,
                                   std::span<const orvo::models::DesignParameterRow> designRows) {
    ASSERT_EQ(reference.rows().size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row<G>& a = reference.rows()[i];
        const Row<G>& b = rows[i];
        SCOPED_TRACE(std::string(reference.name()) + " " + b.name);
        EXPECT_EQ(a.id, b.id);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.description, b.description);
        EXPECT_EQ(a.form, b.form);
        detail::expectSameCheck(a.check, b.check);
        EXPECT_EQ(a.shadow.form, b.shadow.form);
        EXPECT_EQ(a.shadow.at, b.shadow.at);
        EXPECT_EQ(a.write.slot, b.write.slot);
        EXPECT_EQ(a.write.fromInteger, b.write.fromInteger);
        EXPECT_EQ(a.write.fromReal, b.write.fromReal);
        EXPECT_EQ(a.set, b.set);
        EXPECT_EQ(a.get, b.get);
        EXPECT_EQ(a.getText, b.getText);
        EXPECT_EQ(a.read.slot, b.read.slot);
        EXPECT_EQ(a.read.type, b.read.type);
        EXPECT_EQ(a.constant, b.constant);
        EXPECT_EQ(a.node.category, b.node.category);
        EXPECT_EQ(a.node.displayName, b.node.displayName);
        EXPECT_EQ(a.node.unit, b.node.unit);
        EXPECT_EQ(a.node.access, b.node.access);
        EXPECT_EQ(a.node.level, b.node.level);
        EXPECT_EQ(a.node.visibility, b.node.visibility);
        EXPECT_EQ(a.node.kind, b.node.kind);
        EXPECT_EQ(a.node.text, b.node.text);
        EXPECT_EQ(a.mcf.passes, b.mcf.passes);
        EXPECT_EQ(a.mcf.appliedBy, b.mcf.appliedBy);
        detail::expectSameDefault(a.byDefault, b.byDefault);
        detail::expectSameDefault(a.initially, b.initially);
    }
    ASSERT_EQ(reference.designRows().size(), designRows.size());
    for (std::size_t i = 0; i < designRows.size(); ++i) {
        const orvo::models::DesignParameterRow& a = reference.designRows()[i];
        const orvo::models::DesignParameterRow& b = designRows[i];
        SCOPED_TRACE(std::string(reference.name()) + " " + b.name);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.access, b.access);
        EXPECT_EQ(a.form, b.form);
        EXPECT_EQ(a.slot, b.slot);
        EXPECT_EQ(a.port, b.port);
    }
}

// The node of the row in a tree built from the member's rows alone (no start-up, no updater).
template <class G>
void checkNodesAgainstRows(const Member<G>& member) {
    const std::int32_t ports = member.group().portCount;
    orvo::info::ParameterInfoTree tree(ports);
    orvo::models::buildMemberInfoTree(tree, member, ports, {});
    for (std::int32_t port = 0; port < ports; ++port) {
        for (const Row<G>& row : member.rows()) {
            if (!row.node.isSet()) continue;
            SCOPED_TRACE(std::string(member.name()) + " " + row.name + " port " + std::to_string(port));
            const orvo::info::ParameterInfoNode* node = tree.findNode(port, row.id);
            ASSERT_NE(node, nullptr);
            EXPECT_STREQ(node->fgName, row.name);
            EXPECT_EQ(node->access, row.node.access);
            const Check& c = row.check;
            if (row.form == Form::Lut) {
                ASSERT_EQ(node->kind, orvo::info::kKindIntegerArray);
                EXPECT_EQ(static_cast<std::uint32_t>(node->value.integerArray.elementCount), member.constants().lut.entries());
                continue;
            }
            switch (node->kind) {
            case orvo::info::kKindEnumeration: {
                ASSERT_EQ(c.kind, Check::Kind::List);
                const auto entries = c.entriesOf(port);
                ASSERT_EQ(node->value.enumeration.entryCount, static_cast<std::int32_t>(entries.size()));
                for (std::size_t k = 0; k < entries.size(); ++k) {
                    EXPECT_EQ(node->value.enumeration.values[k], entries[k].value);
                    EXPECT_STREQ(node->value.enumeration.names[k], entries[k].displayText);
                }
                break;
            }
            case orvo::info::kKindInteger:
                if (c.kind != Check::Kind::Range) break;   // a list shown by its bounds
                EXPECT_EQ(node->value.int32Range.minimum, static_cast<std::int32_t>(c.minimum));
                EXPECT_EQ(node->value.int32Range.maximum, static_cast<std::int32_t>(c.maximum));
                EXPECT_EQ(node->value.int32Range.step, static_cast<std::int32_t>(c.step));
                break;
            case orvo::info::kKindUnsignedInteger64:
                EXPECT_EQ(node->value.uint64Range.minimum, static_cast<std::uint64_t>(c.minimum));
                EXPECT_EQ(node->value.uint64Range.maximum, static_cast<std::uint64_t>(c.maximum));
                break;
            case orvo::info::kKindDouble:
                ASSERT_EQ(c.kind, Check::Kind::RealRange);
                EXPECT_EQ(node->value.doubleRange.minimum, c.realMinimum);
                EXPECT_EQ(node->value.doubleRange.maximum, c.realMaximum);
                EXPECT_EQ(node->value.doubleRange.step, c.realStep);
                break;
            default:
                break;
            }
        }
    }
}

// Every default lies inside its row's check, on every port.
template <class G>
void checkDefaultsInsideChecks(const Member<G>& member) {
    for (const Row<G>& row : member.rows()) {
        if (!row.byDefault.present || row.check.kind == Check::Kind::None) continue;
        for (std::int32_t port = 0; port < member.group().portCount; ++port) {
            const orvo::models::Value v = row.byDefault.of(port);
            orvo::models::ScalarValue s;
            s.integer = v.integer;
            s.real = v.real;
            EXPECT_EQ(orvo::models::checkScalar(row.check, row.form, s, port), 0)
                << member.name() << " " << row.name << " port " << port;
        }
    }
}

// The values of a row's check to try through the exports, with the answer each must get.
struct Probe {
    std::int64_t integer = 0;
    double real = 0.0;
    std::int32_t expected = 0;   // 0: accepted (then read back)
    const char* what = "";
};

template <class G>
std::vector<Probe> probesOf(const Row<G>& row, std::int32_t port) {
    std::vector<Probe> probes;
    const Check& c = row.check;
    const bool generic = row.set == nullptr;
    const std::int64_t formMin = row.form == Form::Int32 ? std::numeric_limits<std::int32_t>::min() : 0;
    const std::int64_t formMax = row.form == Form::Int32 ? std::numeric_limits<std::int32_t>::max()
                                                         : std::numeric_limits<std::uint32_t>::max();
    switch (c.kind) {
    case Check::Kind::Range:
        if (c.minimum > formMin) probes.push_back({c.minimum - 1, 0, kOutOfRange, "below the minimum"});
        if (c.maximum < formMax) probes.push_back({c.maximum + 1, 0, kOutOfRange, "above the maximum"});
        if (c.step > 1 && c.minimum + 1 <= c.maximum) probes.push_back({c.minimum + 1, 0, kNotMultiple, "off the step"});
        if (generic) {
            probes.push_back({c.minimum, 0, 0, "the minimum"});
            probes.push_back({c.maximum, 0, 0, "the maximum"});
        }
        break;
    case Check::Kind::RealRange:
        probes.push_back({0, std::nextafter(c.realMinimum, -INFINITY), kOutOfRange, "below the minimum"});
        probes.push_back({0, std::nextafter(c.realMaximum, INFINITY), kOutOfRange, "above the maximum"});
        probes.push_back({0, std::nan(""), kOutOfRange, "not a number"});
        if (generic) {
            probes.push_back({0, c.realMinimum, 0, "the minimum"});
            probes.push_back({0, c.realMaximum, 0, "the maximum"});
        }
        break;
    case Check::Kind::List: {
        std::int64_t largest = std::numeric_limits<std::int32_t>::min();
        for (const auto& e : c.entriesOf(port)) {
            largest = std::max<std::int64_t>(largest, e.value);
            if (generic) probes.push_back({e.value, 0, 0, e.fgName});
        }
        if (largest < formMax) probes.push_back({largest + 1000, 0, kOutOfRange, "a value outside the list"});
        break;
    }
    case Check::Kind::None:
        break;
    }
    return probes;
}

// Every writable scalar row through the exports of the built library, a fresh board per row.
// `tighterTree` names the rows whose tree shows a maximum below what the setter takes until an
// updater widens it (a fact of the group, tested on its own): their "above the maximum" probe is
// left out.
template <class G, class Applet>
void checkRowsThroughTheExports(Applet applet, const Member<G>& member,
                                std::span<const std::int32_t> tighterTree = {}) {
    using Board = members::BasicValuesBoard<Applet>;
    for (const Row<G>& row : member.rows()) {
        if (row.readOnly() || row.form == Form::Lut || row.form == Form::Text || row.form == Form::None) continue;
        const bool tighter = std::find(tighterTree.begin(), tighterTree.end(), row.id) != tighterTree.end();
        for (std::int32_t port = 0; port < member.group().portCount; ++port) {
            auto probes = probesOf(row, port);
            if (tighter) {
                std::erase_if(probes, [](const Probe& p) { return std::string(p.what) == "above the maximum"; });
            }
            if (probes.empty()) continue;
            orvo::sim::board::resetSimulation();
            Board board(applet, 0);   // started with its defaults, as a user finds it
            ASSERT_NE(board.record(), nullptr) << board.openError();
            const auto dma = static_cast<std::uint32_t>(port);
            for (const Probe& probe : probes) {
                SCOPED_TRACE(std::string(member.name()) + " " + row.name + " port " + std::to_string(port) + ": " +
                             probe.what);
                std::int32_t result = 0;
                switch (row.form) {
                case Form::Double: result = board.setDouble(row.id, probe.real, dma); break;
                case Form::UInt64: result = board.setUInt64(row.id, static_cast<std::uint64_t>(probe.integer), dma); break;
                default: result = board.set(row.id, static_cast<std::int32_t>(probe.integer), dma); break;
                }
                EXPECT_EQ(result, probe.expected);
                if (result != 0 || probe.expected != 0) continue;
                if (row.get != nullptr || row.read.isSet()) continue;   // answered by the design, not the shadow
                if (row.form == Form::Double) {
                    EXPECT_EQ(board.getDouble(row.id, dma), probe.real);
                } else if (row.form == Form::Int32 || row.form == Form::UInt32) {
                    EXPECT_EQ(board.getInt(row.id, dma), static_cast<std::int32_t>(probe.integer));
                }
            }
        }
    }
}

// Every read-only row the design answers (a status read, not a constant of the applet), read
// through the exports of a board with its defaults: the value lies inside the range its node shows.
template <class G, class Applet>
void checkDesignReadsInsideTheirNodes(Applet applet, const Member<G>& member) {
    using Board = members::BasicValuesBoard<Applet>;
    orvo::sim::board::resetSimulation();
    Board board(applet, 0);
    ASSERT_NE(board.record(), nullptr) << board.openError();
    for (const Row<G>& row : member.rows()) {
        if (!row.read.isSet() || row.get != nullptr) continue;
        const Check& c = row.check;
        for (std::int32_t port = 0; port < member.group().portCount; ++port) {
            SCOPED_TRACE(std::string(member.name()) + " " + row.name + " port " + std::to_string(port));
            const auto dma = static_cast<std::uint32_t>(port);
            if (c.kind == Check::Kind::Range && c.maximum > c.minimum &&
                (row.form == Form::Int32 || row.form == Form::UInt32)) {
                const std::int64_t value = row.form == Form::Int32
                                               ? std::int64_t{board.getInt(row.id, dma)}
                                               : std::int64_t{static_cast<std::uint32_t>(board.getInt(row.id, dma))};
                EXPECT_GE(value, c.minimum);
                EXPECT_LE(value, c.maximum);
            } else if (c.kind == Check::Kind::RealRange && c.realMaximum > c.realMinimum && row.form == Form::Double) {
                const double value = board.getDouble(row.id, dma);
                EXPECT_GE(value, c.realMinimum);
                EXPECT_LE(value, c.realMaximum);
            }
        }
    }
}

// The plain stored rows of a member, each set away from its start value on every port, saved, and
// loaded into a fresh board: every value comes back.
template <class G, class Applet>
void checkRowsSurviveASaveAndLoad(Applet applet, const Member<G>& member) {
    using Board = members::BasicValuesBoard<Applet>;
    struct Changed {
        const Row<G>* row;
        std::uint32_t dma;
        std::int64_t integer;
        double real;
    };
    std::vector<Changed> changed;
    orvo::sim::board::resetSimulation();
    const orvo::test::ScratchDir scratch;   // a folder of this test's own, removed at its end
    const std::string file = scratch.path(std::string(member.name()) + ".mcf");
    {
        Board board(applet, 0);
        ASSERT_NE(board.record(), nullptr) << board.openError();
        for (const Row<G>& row : member.rows()) {
            if (row.readOnly() || row.set != nullptr || !row.mcf.saved() || !row.mcf.pass2()) continue;
            const Check& c = row.check;
            for (std::int32_t port = 0; port < member.group().portCount; ++port) {
                SCOPED_TRACE(std::string(member.name()) + " " + row.name + " port " + std::to_string(port));
                const auto dma = static_cast<std::uint32_t>(port);
                if (row.form == Form::Double && c.kind == Check::Kind::RealRange) {
                    const double before = board.getDouble(row.id, dma);
                    const double value = before == c.realMaximum ? c.realMinimum : c.realMaximum;
                    ASSERT_EQ(board.setDouble(row.id, value, dma), 0);
                    changed.push_back({&row, dma, 0, value});
                } else if (row.form == Form::Int32 || row.form == Form::UInt32) {
                    const std::int64_t before = board.getInt(row.id, dma);
                    std::int64_t value = before;
                    if (c.kind == Check::Kind::Range) {
                        value = before == c.maximum ? c.minimum : c.maximum;
                    } else if (c.kind == Check::Kind::List) {
                        for (const auto& e : c.entriesOf(port)) {
                            if (e.value != before) value = e.value;
                        }
                    }
                    if (value == before) continue;
                    ASSERT_EQ(board.set(row.id, static_cast<std::int32_t>(value), dma), 0);
                    changed.push_back({&row, dma, value, 0.0});
                }
            }
        }
        ASSERT_FALSE(changed.empty());
        // What the board holds now is what must come back (a value shared by the ports holds the
        // last port's).
        for (Changed& c : changed) {
            if (c.row->form == Form::Double) {
                c.real = board.getDouble(c.row->id, c.dma);
            } else {
                c.integer = board.getInt(c.row->id, c.dma);
            }
        }
        ASSERT_EQ(Fg_saveConfig(board.record(), file.c_str()), 0);
    }
    Board fresh(applet, 0);
    ASSERT_NE(fresh.record(), nullptr) << fresh.openError();
    EXPECT_EQ(Fg_loadConfig(fresh.record(), file.c_str()), 0);
    for (const Changed& c : changed) {
        SCOPED_TRACE(std::string(member.name()) + " " + c.row->name + " port " + std::to_string(c.dma));
        if (c.row->form == Form::Double) {
            EXPECT_EQ(fresh.getDouble(c.row->id, c.dma), c.real);
        } else {
            EXPECT_EQ(fresh.getInt(c.row->id, c.dma), static_cast<std::int32_t>(c.integer));
        }
    }
}

// The design rows of a member, per port: two rows tagged for the same port (or both for every
// port) never stand for the same slot. A port's own row ahead of an every-port row of the same
// slot is how a port overrides a shared name, and is allowed.
template <class G>
void checkDesignSlotsUnique(const Member<G>& member) {
    const auto rows = member.designRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].slot.isSet()) continue;
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            if (rows[j].slot == rows[i].slot && rows[j].port == rows[i].port) {
                ADD_FAILURE() << member.name() << ": " << rows[i].name << " and " << rows[j].name
                              << " stand for one slot of port tag " << int{rows[i].port};
            }
        }
    }
}

}  // namespace conformance
