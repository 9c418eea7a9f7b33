// Lookup tables and processing (forms/LutForm.h) on every member of every group, through the
// exports of the built libraries: the processor's curve at its edges, the table source switch,
// custom LUT files and the save file, the entry and range forms on both the set and the get side,
// the gray table's switch and the access flags that follow the source, each checked against the
// design writes and read back per port.
//
// A member's tables are what its library answers: 2^FG_LUT_IN_BITS entries of 0 .. 2^FG_LUT_OUT_BITS
// - 1, one gray table where it has FG_LUT_VALUE, else red, green and blue. The values themselves are
// pinned per member with the other constants (StandardFormTest.cpp).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "framework/core/ValueRecords.h"
#include "tests/models/support/Board.h"

namespace lut_form_test {

using members::Board;
using members::Write;
using orvo::values::FieldAccessRecord;
using orvo::values::IndexedValue;

// FG ids the tests pass to the board's set and get calls; shape() uses kLutRed, kLutRed + 1 and
// kLutRed + 2 as the red, green and blue tables, so those three must stay consecutive.
constexpr std::int32_t kLutEnable = 12030;
constexpr std::int32_t kLutType = 110017;
constexpr std::int32_t kLutSaveFile = 110021;
constexpr std::int32_t kLutCustomFile = 300000;
constexpr std::int32_t kLutValue = 300001;
constexpr std::int32_t kGain = 300002;
constexpr std::int32_t kGamma = 300003;
constexpr std::int32_t kOffset = 300004;
constexpr std::int32_t kInvert = 300005;
constexpr std::int32_t kLutInBits = 300007;
constexpr std::int32_t kLutOutBits = 300008;
constexpr std::int32_t kLutRed = 300009;

using Table = std::vector<std::uint64_t>;

// Calls entry once per index, in order from 0, and returns the results; zero entries gives an
// empty table.
Table tableOf(std::uint32_t entries, const std::function<std::uint64_t(std::uint32_t)>& entry) {
    Table t(entries);
    for (std::uint32_t i = 0; i < entries; ++i) t[i] = entry(i);
    return t;
}

// What a member's tables look like from outside.
struct LutShape {
    // 1 << FG_LUT_IN_BITS as read from the board; for 12 input bits this is 4096.
    std::uint32_t entries = 0;
    // The largest entry value, all ones below FG_LUT_OUT_BITS; for 16 output bits this is 65535.
    std::uint32_t maxValue = 0;
    // Set when the member has kLutValue; it then has one gray table instead of three colour
    // tables.
    bool gray = false;
    std::vector<std::int32_t> ids;           // FG ids of the tables, in write order
    std::vector<std::string> contents;       // their content parameters, less Device1_Process<n>_
    std::vector<std::string> sections;       // their LUT file sections
};

// Fixture that reads a member's table shape once and builds the expected design writes and range
// readbacks every test below compares against.
class LutForm : public members::EachMemberTest {
public:
    using EachMemberTest::path;
    // Public: the case tables build their expectations from them.
    const LutShape& shape() {
        // The cache is rebuilt when it was never filled (ids are never empty once built) or when
        // forEachMember has moved on to another applet, so one member's shape is never used for
        // the next.
        if (shape_.ids.empty() || shapeOf_ != applet()) {
            shape_ = {};
            shapeOf_ = applet();
            // Both bit counts come from port 0; the shape is assumed the same on every port.
            std::int32_t inBits = 0, outBits = 0;
            EXPECT_EQ(board().get(kLutInBits, &inBits, 0), 0);
            EXPECT_EQ(board().get(kLutOutBits, &outBits, 0), 0);
            shape_.entries = 1u << inBits;
            // The >= 32 branch avoids shifting 1u by 32, which is undefined in C++.
            shape_.maxValue = outBits >= 32 ? 0xFFFFFFFFu : (1u << outBits) - 1u;
            shape_.gray = has(kLutValue);
            if (shape_.gray) {
                shape_.ids = {kLutValue};
                shape_.contents = {"LookupTable_LookupTable_LUTcontent"};
                shape_.sections = {"[gray]"};
            } else {
                // Ids, content names and file sections are kept in the same red, green, blue
                // order, so index t means the same table in all three vectors.
                shape_.ids = {kLutRed, kLutRed + 1, kLutRed + 2};
                shape_.contents = {"LookupTable_R_LUTcontent", "LookupTable_G_LUTcontent", "LookupTable_B_LUTcontent"};
                shape_.sections = {"[red]", "[green]", "[blue]"};
            }
        }
        return shape_;
    }
    std::uint32_t entries() { return shape().entries; }
    std::uint32_t maxValue() { return shape().maxValue; }
    // Tests use the entry count as the largest gain the member accepts: with 4096 entries a gain
    // of 4096 is taken and 4096.5 is refused.
    double maxGain() { return static_cast<double>(entries()); }
    // The port the single-port tests use: the last one (port 1 on the dual groups).
    std::uint32_t lastPort() const { return ports().back(); }

    std::string content(std::uint32_t port, std::size_t table) {
        // For port 1 on a gray member this gives
        // "Device1_Process1_LookupTable_LookupTable_LUTcontent".
        return "Device1_Process" + std::to_string(port) + "_" + shape().contents[table];
    }
    // Every table written whole, in order, each with its own values.
    std::vector<Write> wholeTableWrites(std::uint32_t port, const std::vector<Table>& tables) {
        std::vector<Write> out;
        // Each whole table is expected as one range-form write (type 0x1000) starting at index 0,
        // which is how the library journals a recomputed or loaded table.
        for (std::size_t t = 0; t < tables.size(); ++t) out.push_back(Write::array(content(port, t), port, 0x1000, 0, tables[t]));
        return out;
    }
    std::vector<Write> sameTableWrites(std::uint32_t port, const Table& table) {
        // One copy of the table per table id: one write on gray members, three on colour members.
        return wholeTableWrites(port, std::vector<Table>(shape().ids.size(), table));
    }

    // A whole table read back through the range getter.
    Table readTable(Board& b, std::size_t table, std::uint32_t port) {
        // Prefilled with 0xDEADBEEF so any entry the getter does not fill makes the comparison
        // fail.
        std::vector<std::uint32_t> data(entries(), 0xDEADBEEF);
        // Asks for all entries from index 0 with element type 2, the element type the range-read
        // cases accept for full reads.
        FieldAccessRecord record{2, 0, entries(), 0, data.data()};
        EXPECT_EQ(b.get(shape().ids[table], &record, port, 0x1000), 0);
        // Widens the 32-bit words into the 64-bit Table so it compares directly with expected
        // tables.
        return Table(data.begin(), data.end());
    }
    std::vector<Table> readTables(Board& b, std::uint32_t port) {
        std::vector<Table> out;
        for (std::size_t t = 0; t < shape().ids.size(); ++t) out.push_back(readTable(b, t, port));
        return out;
    }

    // The identity curve: input i over 0 .. entries - 1 scaled to 0 .. maxValue, rounded.
    Table identity() {
        // n1 and m are 64-bit so the product 2 * i * m cannot overflow on wide outputs.
        const std::uint64_t n1 = entries() - 1, m = maxValue();
        // (2*i*m + n1) / (2*n1) is i*m/n1 rounded half up in integer arithmetic; for 4096 entries
        // and max 65535, entry 1 gives 135165 / 8190 = 16 and entry 4095 gives 65535.
        return tableOf(entries(), [&](std::uint32_t i) { return (2 * i * m + n1) / (2 * n1); });
    }

    std::string setText(Board& b, std::int32_t id, const std::string& text, std::uint32_t port, std::int32_t* code) {
        *code = b.setRaw(id, text.c_str(), port, 6);
        return b.getText(id, port);
    }

    // A LUT data file in the applet's own form: `count` entries per section, nrOfElements as
    // given (the first section's keys are the ones read).
    std::string writeLutFile(const std::string& name, std::uint32_t nrOfElements, std::uint32_t count,
                             const std::function<std::int64_t(std::size_t, std::uint32_t)>& value) {
        // The file goes into the test's own directory via path(), so tests do not share files.
        const std::string file = path(name);
        std::ofstream out(file);
        out << "# Lut data file v1.1\n\n";
        for (std::size_t s = 0; s < shape().sections.size(); ++s) {
            out << shape().sections[s] << "\n\n";
            // A single gray section gets id 3, colour sections get their index 0, 1, 2.
            out << "id=" << (shape().sections.size() == 1 ? 3 : s) << ";\n";
            // nrOfElements is written separately from the lines that follow, so a test can
            // announce a count the file does not contain (huge.lut announces 4000000000 entries
            // but holds 3 lines).
            out << "nrOfElements=" << nrOfElements << ";\nformat=0;\nnumber=0;\n";
            // Values are 64-bit, so out-of-range values such as -1 or maxValue + 1 can be written
            // into a file.
            for (std::uint32_t i = 0; i < count; ++i) out << i << "," << value(s, i) << ";\n";
            out << "\n\n";
        }
        return file;
    }

    // The access of a node of the port's tree.
    std::int32_t accessOf(Board& b, std::uint32_t port, std::int32_t fgId) {
        // A missing node is reported once and mapped to -1, so a flags vector still compares
        // unequal instead of dereferencing null.
        const auto* node = b.findNode(static_cast<std::int32_t>(port), fgId);
        EXPECT_NE(node, nullptr) << fgId << " on port " << port;
        return node ? node->access : -1;
    }

private:
    // Cached shape, valid only for the applet in shapeOf_.
    LutShape shape_;
    // The member shape_ was built for; compared against applet() on each call.
    members::MemberRef shapeOf_;
};

// ---- Processing ---------------------------------------------------------------------------------

std::vector<members::MemberRef> membersOfLutForm() { return members::memberListWhere([](members::MemberRef m) { return members::hasRow(m, kLutType); }); }

// Each case runs on a fresh board per port. Offset, gamma and invert are set first, then the
// journal is cleared, so only the recomputation triggered by the gain is compared.
TEST_F(LutForm, ProcessingCurveAtItsEdges) {
    forEachMember(membersOfLutForm(), [&] {
        struct Case {
            const char* what;
            double offset, gamma;
            std::int32_t invert;
            // A negative gain stands for maxGain() of the member under test, which is unknown
            // while the table is built.
            double gain;  // < 0: the member's largest gain
            std::function<Table(LutForm&)> expected;
        };
        // Builds a table where every entry is either 0 or maxValue.
        const auto constant = [](bool top) {
            return [top](LutForm& t) { return tableOf(t.entries(), [&](std::uint32_t) { return top ? t.maxValue() : 0u; }); };
        };
        // Entry 0 differs from the rest: with maxFirst entry 0 is at the top and the rest 0,
        // otherwise entry 0 is 0 and the rest at the top, since (i == 0) == maxFirst picks the top
        // value.
        const auto firstAndRest = [](bool maxFirst) {
            return [maxFirst](LutForm& t) {
                const std::uint64_t m = t.maxValue();
                return tableOf(t.entries(), [=](std::uint32_t i) { return (i == 0) == maxFirst ? m : 0; });
            };
        };
        // Each case gives offset, gamma, invert and gain, then how to build the expected table
        // from the member's shape.
        const Case cases[] = {
            {"identity", 0, 1, 0, 1, [](LutForm& t) { return t.identity(); }},
            {"identity inverted: down from the top",
             0, 1, 1, 1,
             [](LutForm& t) {
                 Table id = t.identity();
                 // Inversion mirrors the identity: entry 0 becomes maxValue and the last entry 0.
                 for (auto& v : id) v = t.maxValue() - v;
                 return id;
             }},
            {"gain 0", 0, 1, 0, 0, constant(false)},
            {"gain 0 inverted", 0, 1, 1, 0, constant(true)},
            {"offset -1: nothing above 0", -1, 1, 0, 1, constant(false)},
            {"offset -1 inverted: the top everywhere", -1, 1, 1, 1, constant(true)},
            {"largest gain: all but entry 0 at the top", 0, 1, 0, -1, firstAndRest(false)},
            {"gamma 0.01 overflows to the top", 0, 0.01, 0, -1, firstAndRest(false)},
            {"gamma 0.01 inverted", 0, 0.01, 1, -1, firstAndRest(true)},
            {"gamma 0: only x = 1 reaches the top",
             0, 0, 0, 1,
             [](LutForm& t) {
                 // With gamma 0 only the last input, x = 1, reaches the top; every other entry
                 // stays 0.
                 const std::uint32_t last = t.entries() - 1;
                 const std::uint64_t m = t.maxValue();
                 return tableOf(t.entries(), [=](std::uint32_t i) { return i == last ? m : 0; });
             }},
            {"gamma -1: 1/x is at the top everywhere", 0, -1, 0, 1, constant(true)},
        };
        // Pins the identity's rounding only on members with 12 input bits and 16 output bits, the
        // worked case traced at identity().
        if (entries() == 4096 && maxValue() == 65535) {
            // 12 bits in, 16 bits out: the rounding shows in the first entry.
            EXPECT_EQ(identity()[1], 16u);
            EXPECT_EQ(identity()[4095], 65535u);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            for (std::uint32_t port : ports()) {
                // A new board per case and port, so no earlier setting or table carries over.
                Board fresh(applet());
                ASSERT_NE(fresh.record(), nullptr);
                ASSERT_EQ(fresh.setDouble(kOffset, c.offset, port), 0);
                ASSERT_EQ(fresh.setDouble(kGamma, c.gamma, port), 0);
                ASSERT_EQ(fresh.set(kInvert, c.invert, port), 0);
                // Writes caused by the first three sets are dropped, so only the gain write's
                // recomputation is compared.
                fresh.clearJournal();
                ASSERT_EQ(fresh.setDouble(kGain, c.gain < 0 ? maxGain() : c.gain, port), 0);
                const Table expected = c.expected(*this);
                // Exactly one whole-table write per table, all on this port and all with the same
                // curve.
                EXPECT_EQ(fresh.writes(), sameTableWrites(port, expected)) << "port " << port;
                EXPECT_EQ(readTables(fresh, port), std::vector<Table>(shape().ids.size(), expected));
                if (ports().size() > 1) {
                    // On dual groups 1 - port is the other port; its first table must still read
                    // as the fresh board's zeros.
                    EXPECT_EQ(readTable(fresh, 0, 1 - port), Table(entries(), 0)) << "the other port is untouched";
                }
            }
        }
    });
}

TEST_F(LutForm, ProcessingValuesOutsideTheirRangesChangeNothing) {
    forEachMember(membersOfLutForm(), [&] {
        // Infinity and NaN must be refused like any other out-of-range double.
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        struct Case {
            std::int32_t id;
            double value;  // gain: relative to the member's largest when `ofMax`
            bool ofMax;
            std::int32_t code;
        };
        const Case cases[] = {
            {kGain, 0, true, 0},        {kGain, 0.5, true, -6000}, {kGain, 1e-9, true, -6000}, {kGain, -0.001, false, -6000},
            {kGain, nan, false, -6000}, {kGain, inf, false, -6000},
            {kGamma, -1000, false, 0},  {kGamma, 1000, false, 0},  {kGamma, 1000.5, false, -6000},
            {kGamma, -1000.5, false, -6000}, {kGamma, nan, false, -6000}, {kGamma, -inf, false, -6000},
            {kOffset, -1, false, 0},    {kOffset, 1, false, 0},    {kOffset, 1.0001, false, -6000},
            {kOffset, -1.01, false, -6000}, {kOffset, nan, false, -6000}, {kOffset, inf, false, -6000},
        };
        Board& b = board();
        const std::uint32_t port = lastPort();
        for (const Case& c : cases) {
            // ofMax cases are offsets from the member's largest gain; with 4096 entries they test
            // 4096 (taken), 4096.5 and 4096 + 1e-9 (refused).
            const double value = c.ofMax ? maxGain() + c.value : c.value;
            // Kept so a refused value can be shown to leave the stored one unchanged.
            const double before = b.getDouble(c.id, port);
            b.clearJournal();
            EXPECT_EQ(b.setDouble(c.id, value, port), c.code) << c.id << " = " << value;
            if (c.code == 0) {
                // An accepted value recomputes every table once, so one write per table id, even
                // when the value is a limit such as gamma 1000.
                EXPECT_EQ(b.writes().size(), shape().ids.size()) << "tables recomputed";
                // Accepted doubles must read back bit for bit, not approximately.
                EXPECT_EQ(b.getDouble(c.id, port), value);
            } else {
                EXPECT_TRUE(b.writes().empty());
                EXPECT_EQ(b.getDouble(c.id, port), before);
            }
        }
        // Invert values 2, -1 and 3 are refused on port 0; 0 and 1 are taken.
        for (std::int32_t invert : {2, -1, 3}) EXPECT_EQ(b.set(kInvert, invert, 0), -6000) << invert;
        EXPECT_EQ(b.getInt(kInvert, 0), 0);
        ASSERT_EQ(b.set(kInvert, 1, 0), 0);
        EXPECT_EQ(b.getInt(kInvert, 0), 1);
        if (ports().size() > 1) {
            // Port 1's invert is independent and still at its initial 0.
            EXPECT_EQ(b.getInt(kInvert, 1), 0);
        }
    });
}

TEST_F(LutForm, TableSourceFollowsTheLutType) {
    forEachMember(membersOfLutForm(), [&] {
        Board& b = board();
        // None of these reaches the design, and the type stays at its initial 3.
        for (std::int32_t type : {1, 2, 4, -1}) EXPECT_EQ(b.set(kLutType, type, 0), -6000) << type;
        EXPECT_TRUE(b.writes().empty());
        EXPECT_EQ(b.getInt(kLutType, 0), 3);
        // Gain 1 gives the identity tables that later reads compare against.
        ASSERT_EQ(b.setDouble(kGain, 1, 0), 0);
        const std::vector<Table> before = readTables(b, 0);

        // The user file without a path: nothing to load, nothing written.
        b.clearJournal();
        // Switching to the file source with no path set is accepted and loads nothing.
        ASSERT_EQ(b.set(kLutType, 0, 0), 0);
        EXPECT_EQ(b.getInt(kLutType, 0), 0);
        if (ports().size() > 1) {
            // The switch is per port: port 1 stays at 3.
            EXPECT_EQ(b.getInt(kLutType, 1), 3);
        }
        // Processing values are only kept while the file is the source...
        ASSERT_EQ(b.setDouble(kGain, 0, 0), 0);
        ASSERT_EQ(b.set(kInvert, 1, 0), 0);
        EXPECT_DOUBLE_EQ(b.getDouble(kGain, 0), 0.0);
        // Gain 0 and invert 1 are stored but cause no writes while the file is the source.
        EXPECT_TRUE(b.writes().empty());
        EXPECT_EQ(readTables(b, 0), before);
        // ... and take effect when the processor is the source again.
        ASSERT_EQ(b.set(kLutType, 3, 0), 0);
        // On switching back, the stored gain 0 and invert 1 are applied, giving maxValue
        // everywhere, as in the "gain 0 inverted" processing case.
        EXPECT_EQ(b.writes(), sameTableWrites(0, Table(entries(), maxValue())));
    });
}

// ---- Custom LUT files ---------------------------------------------------------------------------

TEST_F(LutForm, CustomFileFillsItsEntriesAndTheWholeTableIsWritten) {
    forEachMember(membersOfLutForm(), [&] {
        Board& b = board();
        const std::uint32_t port = lastPort();
        // Gain 1 gives identity tables, so entries the file does not cover keep identity values.
        ASSERT_EQ(b.setDouble(kGain, 1, port), 0);  // identity in every table
        // Each table its own values, 100 of them.
        const auto fileValue = [](std::size_t table, std::uint32_t i) { return std::int64_t{i} * 2 + 1 + std::int64_t(table); };
        const std::string file = writeLutFile("hundred.lut", 100, 100, fileValue);

        b.clearJournal();
        std::int32_t code = 1;
        EXPECT_EQ(setText(b, kLutCustomFile, file, port, &code), file);
        EXPECT_EQ(code, 0);
        // While the processor is the source a path is only stored; nothing is loaded or written.
        EXPECT_TRUE(b.writes().empty()) << "stored only while the processor is the source";
        if (ports().size() > 1) {
            // The path is per port: port 0's stays empty.
            EXPECT_EQ(b.getText(kLutCustomFile, 0), "");
        }

        // Switching the source loads the stored path and writes every table whole.
        ASSERT_EQ(b.set(kLutType, 0, port), 0);
        std::vector<Table> expected;
        for (std::size_t t = 0; t < shape().ids.size(); ++t) {
            Table table = identity();
            // Only the first 100 entries come from the file; the rest keep the identity values
            // from before.
            for (std::uint32_t i = 0; i < 100; ++i) table[i] = static_cast<std::uint64_t>(fileValue(t, i));
            expected.push_back(table);
        }
        EXPECT_EQ(b.writes(), wholeTableWrites(port, expected));
        EXPECT_EQ(readTables(b, port), expected);

        // A path set while the file is the source loads at once.
        const std::string other = writeLutFile("other.lut", 3, 3, [](std::size_t, std::uint32_t i) { return 7 + i; });
        b.clearJournal();
        EXPECT_EQ(setText(b, kLutCustomFile, other, port, &code), other);
        EXPECT_EQ(code, 0);
        // Comma operators: sets entries 0, 1 and 2 of each expected table to 7, 8 and 9.
        for (Table& table : expected) table[0] = 7, table[1] = 8, table[2] = 9;
        EXPECT_EQ(b.writes(), wholeTableWrites(port, expected));

        // The largest entry is the member's: one more refuses the file.
        const std::string top = writeLutFile("top.lut", 4, 4, [this](std::size_t, std::uint32_t i) {
            // maxValue itself is an accepted entry; maxValue + 1 is refused in
            // RefusedFilesChangeNoTableAndKeepTheOldPath.
            return i == 3 ? std::int64_t{maxValue()} : std::int64_t{i};
        });
        b.clearJournal();
        EXPECT_EQ(setText(b, kLutCustomFile, top, port, &code), top);
        EXPECT_EQ(code, 0);
        ASSERT_EQ(b.writes().size(), shape().ids.size());
        // Entry 3 of every table written reaches the top.
        for (const Write& w : b.writes()) EXPECT_EQ(w.elements[3], maxValue());
    });
}

TEST_F(LutForm, ChannelsLongerThanTheTableGiveTheirFirstEntries) {
    forEachMember(membersOfLutForm(), [&] {
        Board& b = board();
        // Five more entries than the table holds, both announced and present in the file.
        const std::uint32_t n = entries() + 5;
        const std::string file = writeLutFile("long.lut", n, n, [this](std::size_t, std::uint32_t i) {
            // Values wrap at maxValue + 1 so every value is in range; only the first entries() of
            // them end up in the table.
            return std::int64_t{i % (maxValue() + 1)};
        });
        std::int32_t code = 1;
        // Stored on port 0 while the processor is the source; loaded by the type switch below.
        setText(b, kLutCustomFile, file, 0, &code);
        ASSERT_EQ(code, 0);
        ASSERT_EQ(b.set(kLutType, 0, 0), 0);
        const Table expected = tableOf(entries(), [this](std::uint32_t i) { return std::uint64_t{i % (maxValue() + 1)}; });
        EXPECT_EQ(b.writes(), sameTableWrites(0, expected));
    });
}

TEST_F(LutForm, MissingFileIsKeptUntilTheFileBecomesTheSource) {
    forEachMember(membersOfLutForm(), [&] {
        Board& b = board();
        const std::string missing = path("missing.lut");
        std::int32_t code = 1;
        EXPECT_EQ(setText(b, kLutCustomFile, missing, 0, &code), missing);
        // Storing a path that does not exist is accepted while the processor is the source, since
        // nothing is read yet.
        EXPECT_EQ(code, 0);
        // Only the switch reads the file, so the switch is what fails; the type stays 3 and
        // nothing is written.
        EXPECT_EQ(b.set(kLutType, 0, 0), -2076);
        EXPECT_EQ(b.getInt(kLutType, 0), 3);
        EXPECT_TRUE(b.writes().empty());

        // With the file as the source, a missing file is refused at once and the loaded path stays.
        const std::string present = writeLutFile("present.lut", 4, 4, [](std::size_t, std::uint32_t) { return 9; });
        ASSERT_EQ(setText(b, kLutCustomFile, present, 0, &code), present);
        // The present file loads, so port 0 now has the file as its source.
        ASSERT_EQ(b.set(kLutType, 0, 0), 0);
        // With the file as the source the missing path is read at once and refused, and the loaded
        // path is kept.
        EXPECT_EQ(b.setRaw(kLutCustomFile, missing.c_str(), 0, 6), -2076);
        EXPECT_EQ(b.getText(kLutCustomFile, 0), present);
    });
}

TEST_F(LutForm, RefusedFilesChangeNoTableAndKeepTheOldPath) {
    forEachMember(membersOfLutForm(), [&] {
        struct Case {
            const char* what;
            std::function<std::string(LutForm&)> file;
        };
        const Case cases[] = {
            {"a value above the entry maximum in the last table",
             [](LutForm& t) {
                 // The bad value sits at the last table's last entry, so earlier tables parse fine
                 // first; the case checks that none of them is written anyway.
                 const std::size_t last = t.shape().sections.size() - 1;
                 const std::uint32_t top = t.maxValue();
                 return t.writeLutFile("big.lut", 10, 10, [=](std::size_t s, std::uint32_t i) {
                     // Every other entry is 1; only this one exceeds maxValue.
                     return s == last && i == 9 ? std::int64_t{top} + 1 : std::int64_t{1};
                 });
             }},
            {"a negative value",
             [](LutForm& t) {
                 return t.writeLutFile("negative.lut", 4, 4, [](std::size_t, std::uint32_t i) { return i == 2 ? -1 : 1; });
             }},
            {"no LUT sections",
             [](LutForm& t) {
                 const std::string file = t.path("plain.txt");
                 // A file with text but no LUT section.
                 std::ofstream(file) << "hello\n";
                 return file;
             }},
            {"a count no table could hold",
             [](LutForm& t) { return t.writeLutFile("huge.lut", 4000000000u, 3, [](std::size_t, std::uint32_t) { return 1; }); }},
        };
        Board& b = board();
        ASSERT_EQ(b.setDouble(kGain, 1, 0), 0);
        // The file is the source with no path, so tables stay the identity from gain 1 and each
        // refused file would load at once.
        ASSERT_EQ(b.set(kLutType, 0, 0), 0);
        const std::vector<Table> before = readTables(b, 0);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            b.clearJournal();
            std::int32_t code = 1;
            // The old path was empty, so keeping it reads back as "".
            EXPECT_EQ(setText(b, kLutCustomFile, c.file(*this), 0, &code), "");
            // Every case is refused with -5001, whatever made the file unusable.
            EXPECT_EQ(code, -5001);
            EXPECT_TRUE(b.writes().empty());
            EXPECT_EQ(readTables(b, 0), before);
        }
    });
}

TEST_F(LutForm, FailedTableWriteRestoresTheLutType) {
    forEachMember(membersOfLutForm(), [&] {
        Board& b = board();
        // Every write of port 0's last table content now fails with -4711.
        ASSERT_TRUE(b.design()->failWritesOf(content(0, shape().ids.size() - 1), -4711));
        // Switching to the file with no path writes nothing, so the failing table is not touched
        // yet.
        ASSERT_EQ(b.set(kLutType, 0, 0), 0);
        // Switching back recomputes and writes each table; the last one fails, the design's code
        // is returned, and the type goes back to 0.
        EXPECT_EQ(b.set(kLutType, 3, 0), -4711);
        EXPECT_EQ(b.getInt(kLutType, 0), 0);
        if (ports().size() > 1) {
            // The failure is set for port 0's content name only, so port 1's recomputation still
            // succeeds.
            EXPECT_EQ(b.setDouble(kGain, 2, 1), 0) << "port 1 writes its own tables";
        }
    });
}

// ---- Save file ----------------------------------------------------------------------------------

TEST_F(LutForm, SaveFileHoldsTheTablesAsTheyAreAndLoadsBackTheSame) {
    forEachMember(membersOfLutForm(), [&] {
        Board& b = board();
        // On single-port members from and into are the same port.
        const std::uint32_t from = lastPort();
        const std::uint32_t into = ports().front();
        ASSERT_EQ(b.setDouble(kGain, 1, from), 0);
        // Inverted identity, so the saved tables are not the default.
        ASSERT_EQ(b.set(kInvert, 1, from), 0);
        IndexedValue entry{maxValue(), 3};
        // Entry 3 of the last table is set to maxValue by the entry form, so the save must hold
        // the tables as they are and not a recomputed curve.
        ASSERT_EQ(b.setRaw(shape().ids.back(), &entry, from, 0x1002), 0);
        const std::vector<Table> tables = readTables(b, from);

        const std::string file = path("saved.lut");
        b.clearJournal();
        std::int32_t code = 1;
        EXPECT_EQ(setText(b, kLutSaveFile, file, from, &code), file);
        EXPECT_EQ(code, 0);
        // Saving reads the tables but writes nothing to the design.
        EXPECT_TRUE(b.writes().empty());

        const std::string saved = members::readFile(file);
        // rfind at position 0 returning 0 means the file starts with the header.
        EXPECT_EQ(saved.rfind("# Lut data file v1.1\n", 0), 0u);
        for (const std::string& section : shape().sections) EXPECT_NE(saved.find(section + "\n"), std::string::npos) << section;
        EXPECT_NE(saved.find("nrOfElements=" + std::to_string(entries()) + ";"), std::string::npos);
        // The line for the hand-set entry 3 must hold maxValue.
        EXPECT_NE(saved.find("\n3," + std::to_string(maxValue()) + ";"), std::string::npos);
        // The last index appearing shows every entry was saved, not only the file's first ones.
        EXPECT_NE(saved.find("\n" + std::to_string(entries() - 1) + ","), std::string::npos);

        // Back in through the custom file: on the other port, or on the one port after its tables
        // changed.
        ASSERT_EQ(b.set(kInvert, 0, into), 0);
        // Un-inverting changes the target's tables, so a match afterwards can only come from the
        // load.
        ASSERT_NE(readTables(b, into), tables);
        EXPECT_EQ(setText(b, kLutCustomFile, file, into, &code), file);
        // Switching to the file source loads the saved file into the target port.
        ASSERT_EQ(b.set(kLutType, 0, into), 0);
        EXPECT_EQ(readTables(b, into), tables);
    });
}

TEST_F(LutForm, SaveFileEmptyOrUnwritable) {
    forEachMember(membersOfLutForm(), [&] {
        Board& b = board();
        std::int32_t code = 1;
        // An empty save path is accepted, writes no file and reads back empty.
        EXPECT_EQ(setText(b, kLutSaveFile, "", 0, &code), "");
        EXPECT_EQ(code, 0);
        const std::string good = path("good.lut");
        EXPECT_EQ(setText(b, kLutSaveFile, good, 0, &code), good);
        ASSERT_EQ(code, 0);
        const std::string bad = path("no/such/folder/x.lut");
        // An unwritable path is refused with -5001 and the previous path stays.
        EXPECT_EQ(setText(b, kLutSaveFile, bad, 0, &code), good);
        EXPECT_EQ(code, -5001);
        // A refused save leaves no file behind.
        EXPECT_FALSE(std::filesystem::exists(bad));
    });
}

// ---- Entry and range forms ----------------------------------------------------------------------

TEST_F(LutForm, EntryFormChecksIndexAndValue) {
    forEachMember(membersOfLutForm(), [&] {
        Board& b = board();
        for (std::size_t t = 0; t < shape().ids.size(); ++t) {
            const std::int32_t id = shape().ids[t];
            for (std::uint32_t port : ports()) {
                b.clearJournal();
                // IndexedValue is {value, index}: the top value at the last index.
                IndexedValue entry{maxValue(), entries() - 1};
                EXPECT_EQ(b.setRaw(id, &entry, port, 0x1002), 0);
                // One entry-form write (type 0x1002) of exactly one element at that index.
                EXPECT_EQ(b.writes(), std::vector<Write>{Write::array(content(port, t), port, 0x1002, entries() - 1, {maxValue()})});
                // Any type code but 4096 is the entry form.
                IndexedValue second{7, 1};
                EXPECT_EQ(b.setRaw(id, &second, port, 2), 0);
                EXPECT_EQ(b.setRaw(id, &second, port, 1), 0);

                // An index one past the end, a value one over the top, and all-ones value and
                // index; all are refused before anything reaches the design.
                IndexedValue bad[] = {{1, entries()}, {maxValue() + 1, 0}, {0xFFFFFFFFu, 0}, {0, 0xFFFFFFFFu}};
                b.clearJournal();
                for (IndexedValue& e : bad) EXPECT_EQ(b.setRaw(id, &e, port, 0x1002), -6000) << e.value << "@" << e.index;
                EXPECT_TRUE(b.writes().empty());

                IndexedValue read{0, entries() - 1};
                // Reads use the entry form with type code 2 as well as with 0x1002.
                EXPECT_EQ(b.get(id, &read, port, 2), 0);
                EXPECT_EQ(read.value, maxValue());
                read.index = 1;
                EXPECT_EQ(b.get(id, &read, port, 0x1002), 0);
                // Entry 1 holds the 7 written by the type-1 and type-2 sets above.
                EXPECT_EQ(read.value, 7u);
                read.index = entries();
                // An index past the end is -2070 on the get side, while the set side refuses it
                // with -6000.
                EXPECT_EQ(b.get(id, &read, port, 2), -2070);
            }
        }
    });
}

TEST_F(LutForm, FailedEntryWritePutsTheOldEntryBack) {
    forEachMember(membersOfLutForm(), [&] {
        Board& b = board();
        const std::uint32_t port = lastPort();
        const std::int32_t id = shape().ids[0];
        // A first entry write that succeeds, giving a known old value of 5 at index 10.
        IndexedValue entry{5, 10};
        ASSERT_EQ(b.setRaw(id, &entry, port, 0x1002), 0);
        // Every later write of this port's first table now fails with -4711.
        ASSERT_TRUE(b.design()->failWritesOf(content(port, 0), -4711));
        entry.value = 6;
        EXPECT_EQ(b.setRaw(id, &entry, port, 0x1002), -4711);
        IndexedValue read{0, 10};
        EXPECT_EQ(b.get(id, &read, port, 2), 0);
        // After the failed write of 6 the entry reads the old 5 again, not the value that was
        // refused.
        EXPECT_EQ(read.value, 5u);
    });
}

TEST_F(LutForm, RangeFormChecksInOrderAndWritesTheRecord) {
    forEachMember(membersOfLutForm(), [&] {
        // Kept as locals so the case table can use them in its index and count fields.
        const std::uint32_t n = entries();
        const std::uint32_t m = maxValue();
        struct Case {
            std::uint32_t elementType, index, count;
            std::uint32_t badAt;  // index within the values that gets m + 1, or none
            std::int32_t code;
        };
        constexpr std::uint32_t kNone = 0xFFFFFFFFu;
        const Case cases[] = {
            {2, n - 96, 96, kNone, 0},      {2, n - 96, 97, kNone, -6000}, {2, n - 6, 6, kNone, 0},
            {2, n - 6, 7, kNone, -6000},    {2, n, 0, kNone, -6000},       {2, 0, n + 1, kNone, -6000},
            {2, 0, n, kNone, 0},            {1, 3, 2, kNone, 0},           {2, 5, 0, kNone, 0},
            {3, 0, 4, kNone, -2070},        {3, 0, 1, kNone, -2070},       {5, 0, 4, kNone, -2070},
            {3, n, 1, kNone, -6000},        // index before element type
            {2, 10, 20, 19, -6000},         {1, 10, 20, 0, -6000},         {2, 0, 6, 4, -6000},
        };
        Board& b = board();
        const std::int32_t id = shape().ids[0];
        for (const Case& c : cases) {
            SCOPED_TRACE("type " + std::to_string(c.elementType) + " " + std::to_string(c.index) + "+" + std::to_string(c.count));
            // One extra slot so data() is never null, even for count 0.
            std::vector<std::uint32_t> values(c.count + 1);
            // Values stay in 0 .. maxValue; index 10 gives 10, 47, 84 and so on.
            for (std::uint32_t i = 0; i < c.count; ++i) values[i] = (i * 37 + c.index) % (m + 1);
            if (c.badAt != kNone) values[c.badAt] = m + 1;
            // Read before each case so each later read can be checked against this snapshot,
            // whatever earlier cases wrote.
            const Table before = readTable(b, 0, 0);
            b.clearJournal();
            FieldAccessRecord record{c.elementType, c.index, c.count, 0, values.data()};
            EXPECT_EQ(b.setRaw(id, &record, 0, 0x1000), c.code);
            Table after = before;
            if (c.code == 0) {
                Table written(values.begin(), values.begin() + c.count);
                // One range write of exactly count values starting at the case's index.
                EXPECT_EQ(b.writes(), std::vector<Write>{Write::array(content(0, 0), 0, 0x1000, c.index, written)});
                // Only the written range changes; everything else must read back as before.
                for (std::uint32_t i = 0; i < c.count; ++i) after[c.index + i] = values[i];
            } else {
                EXPECT_TRUE(b.writes().empty());
            }
            EXPECT_EQ(readTable(b, 0, 0), after);
        }
        // A count without values is refused, not read; no record at all is refused before the setter.
        FieldAccessRecord noData{2, 0, 4, 0, nullptr};
        // A record with a count but null data is refused with -6000 before anything is read from
        // it.
        EXPECT_EQ(b.setRaw(id, &noData, 0, 0x1000), -6000);
        // A null record is refused with -2070.
        EXPECT_EQ(b.setRaw(id, nullptr, 0, 0x1000), -2070);
    });
}

TEST_F(LutForm, FailedOrPassedOnRangeWritesLeaveTheTable) {
    forEachMember(membersOfLutForm(), [&] {
        Board& b = board();
        const std::uint32_t port = lastPort();
        const std::int32_t id = shape().ids.back();
        const std::size_t t = shape().ids.size() - 1;
        const Table before = readTable(b, t, port);
        std::vector<std::uint32_t> values{1, 2, 3, 4};
        // Every write of this port's last table now fails with -4711.
        ASSERT_TRUE(b.design()->failWritesOf(content(port, t), -4711));
        FieldAccessRecord record{2, 8, 4, 0, values.data()};
        // Element type 2 returns the design's code.
        EXPECT_EQ(b.setRaw(id, &record, port, 0x1000), -4711);
        FieldAccessRecord byteRecord{1, 10, 4, 0, values.data()};
        // Element type 1 returns the same code, so both element types share the write path.
        EXPECT_EQ(b.setRaw(id, &byteRecord, port, 0x1000), -4711);
        // Neither failed write changes what the table reads back.
        EXPECT_EQ(readTable(b, t, port), before);
        b.design()->clearFaults();
        // An indexed-value record goes to the design as it is; the table does not change, whatever
        // the design makes of it.
        b.clearJournal();
        IndexedValue pairs[2] = {{9, 0}, {9, 1}};
        // Element type 4098 carries IndexedValue pairs instead of plain values.
        FieldAccessRecord passOn{4098, 0, 2, 0, pairs};
        // The result code is not checked; only the journal and the table are.
        b.setRaw(id, &passOn, port, 0x1000);
        ASSERT_EQ(b.writes().size(), 1u);
        // The record reaches the design as one write of type 0x1000.
        EXPECT_EQ(b.writes().back().type, 0x1000);
        // The pairs are not applied to the table the getter reads.
        EXPECT_EQ(readTable(b, t, port), before);
    });
}

TEST_F(LutForm, RangeReadsStayInsideTheTableAndTheCallersElements) {
    forEachMember(membersOfLutForm(), [&] {
        Board& b = board();
        const std::uint32_t n = entries();
        const std::int32_t id = shape().ids[0];
        // Puts 42 in the last entry, so every accepted range that ends there must deliver 42 as
        // its last value.
        IndexedValue entry{42, n - 1};
        ASSERT_EQ(b.setRaw(id, &entry, 0, 0x1002), 0);
        struct Case {
            std::uint32_t elementType, index, count;
            std::int32_t code;
        };
        // Every case taken ends at n - 1; one more element past the end is -2070 here, where the
        // set side gives -6000.
        const Case cases[] = {{2, n - 96, 96, 0},    {2, n - 56, 56, 0},     {1, n - 1, 1, 0},     {2, n - 96, 97, -2070},
                              {2, n - 56, 57, -2070}, {2, n - 10, 11, -2070}, {2, n, 0, -2070},     {2, 0, n + 1, -2070},
                              {2, 7, 0, 0},           {3, 0, 2, -2070},       {4, 0, 2, -2070},     {5, 0, 2, -2070},
                              {0, 0, 2, -2070},       {2, 0xFFFFFFFFu, 2, -2070}, {2, 0xFFFFFFF0u, 32, -2070}};
        for (const Case& c : cases) {
            SCOPED_TRACE("type " + std::to_string(c.elementType) + " " + std::to_string(c.index) + "+" + std::to_string(c.count));
            // The buffer is capped at n + 1 so huge counts do not allocate; the extra last slot
            // keeps its 0xDEADBEEF unless a read runs past the range.
            std::vector<std::uint32_t> out(std::min<std::uint32_t>(c.count, n) + 1, 0xDEADBEEF);
            FieldAccessRecord record{c.elementType, c.index, c.count, 0, out.data()};
            EXPECT_EQ(b.get(id, &record, 0, 0x1000), c.code);
            if (c.code == 0 && c.count > 0) {
                // out[count - 1] is the last copied value, the 42 from the last entry.
                EXPECT_EQ(out[c.count - 1], 42u);
            }
            if (c.code != 0) {
                // A refused read copies nothing, not even the first element.
                EXPECT_EQ(out[0], 0xDEADBEEFu) << "nothing copied";
            }
            EXPECT_EQ(out.back(), 0xDEADBEEFu) << "nothing past the range";
        }
        FieldAccessRecord noData{2, 0, 4, 0, nullptr};
        // A count with null data is refused on the get side as well.
        EXPECT_EQ(b.get(id, &noData, 0, 0x1000), -2070);
    });
}

// ---- The member's tables and switch -------------------------------------------------------------

// A gray member has no colour tables and a colour member no gray table and no gray switch; the
// entries fit the output bits the member announces.
TEST_F(LutForm, TableIdsOfTheMember) {
    forEachMember(membersOfLutForm(), [&] {
        Board& b = board();
        // The ids a member must not answer: the colour tables on a gray member, the gray table and
        // its switch on a colour member.
        std::vector<std::int32_t> others = shape().gray ? std::vector<std::int32_t>{kLutRed, kLutRed + 1, kLutRed + 2}
                                                        : std::vector<std::int32_t>{kLutValue, kLutEnable};
        for (std::int32_t id : others) {
            IndexedValue entry{1, 1};
            // The entry setter, the getter and a plain set all refuse these ids with -2070.
            EXPECT_EQ(b.setRaw(id, &entry, 0, 0x1002), -2070) << id;
            EXPECT_EQ(b.get(id, &entry, 0, 0x1002), -2070) << id;
            EXPECT_EQ(b.set(id, 0, 0), -2070) << id;
        }
        std::int32_t bits = 0;
        ASSERT_EQ(b.get(kLutOutBits, &bits, 0), 0);
        // Repeats the shift from shape() on this port's reading of FG_LUT_OUT_BITS, so the maximum
        // and the announced bits must agree.
        EXPECT_EQ(bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1, maxValue()) << "FG_LUT_OUT_BITS fits the entry maximum";
    });
}

// Which of the lookup-table parameters a client may change follows the table source: the file
// path with the user file, the processing values with the processor (where the member has a gray
// switch, only while its table is switched on). A failed switch leaves the flags as they were.
TEST_F(LutForm, AccessFlagsFollowTheTableSource) {
    forEachMember(membersOfLutForm(), [&] {
        Board& b = board();
        const bool withSwitch = has(kLutEnable);
        if (withSwitch) {
            // With the switch on, the processing values are open whenever the processor is the
            // source.
            ASSERT_EQ(b.set(kLutEnable, 1, 0), 0);
        }
        const auto flags = [&](std::uint32_t port) {
            // The flags vector is the custom file path, then gain, gamma, offset and invert, in
            // that order.
            std::vector<std::int32_t> out{accessOf(b, port, kLutCustomFile)};
            for (std::int32_t id : {kGain, kGamma, kOffset, kInvert}) out.push_back(accessOf(b, port, id));
            return out;
        };
        const std::vector<std::int32_t> fileSource{7, 1, 1, 1, 1};
        // As these expectations pair them, 7 is the access of whichever side the source lets a
        // client change, and 1 the other side's.
        const std::vector<std::int32_t> processorSource{1, 7, 7, 7, 7};
        // Taken before any change, so on dual members port 1 can be shown to keep its flags.
        const std::vector<std::int32_t> lastBefore = flags(lastPort());

        ASSERT_EQ(b.set(kLutType, 0, 0), 0);
        EXPECT_EQ(flags(0), fileSource);
        ASSERT_EQ(b.set(kLutType, 3, 0), 0);
        EXPECT_EQ(flags(0), processorSource);
        if (ports().size() > 1) {
            EXPECT_EQ(flags(1), lastBefore) << "port 1 keeps its flags";
        }

        // A file that cannot be loaded: the type stays, and so do the flags.
        std::int32_t code = 0;
        // The missing path is only stored here, since the processor is the source.
        setText(b, kLutCustomFile, path("missing.lut"), 0, &code);
        ASSERT_EQ(code, 0);
        EXPECT_EQ(b.set(kLutType, 0, 0), -2076);
        // The failed switch leaves the processor source and its flags.
        EXPECT_EQ(flags(0), processorSource);

        // Members without a gray switch stop here.
        if (!withSwitch) return;
        // The gray table switched off freezes the processing values whatever the source.
        ASSERT_EQ(b.set(kLutEnable, 0, 0), 0);
        // Switch off: every flag is 1, including the file path while the processor is the source.
        EXPECT_EQ(flags(0), (std::vector<std::int32_t>{1, 1, 1, 1, 1}));
        ASSERT_EQ(b.set(kLutType, 3, 0), 0);
        // Switching the source while the switch is off still leaves every flag at 1.
        EXPECT_EQ(flags(0), (std::vector<std::int32_t>{1, 1, 1, 1, 1}));
        // A switch the design did not take changes no flag.
        ASSERT_TRUE(b.design()->failWritesOf("Device1_Process0_LookupTable_EnableLUT_Value", -4711));
        // The switch write fails with the design's code.
        EXPECT_EQ(b.set(kLutEnable, 1, 0), -4711);
        // Since the switch write failed, the flags stay all 1.
        EXPECT_EQ(flags(0), (std::vector<std::int32_t>{1, 1, 1, 1, 1}));
        b.design()->clearFaults();
        ASSERT_EQ(b.set(kLutEnable, 1, 0), 0);
        // Once the switch write succeeds, the processor-source flags come back.
        EXPECT_EQ(flags(0), processorSource);
    });
}

// The gray table's switch, on the members that have one.
class LutSwitch : public members::EachMemberTest {};

// Only members whose rows include kLutEnable have the switch.
std::vector<members::MemberRef> membersOfLutSwitch() { return members::memberListWhere([](members::MemberRef m) { return members::hasRow(m, kLutEnable); }); }

TEST_F(LutSwitch, EnableSwitchIsWrittenAndReadBackPerPort) {
    forEachMember(membersOfLutSwitch(), [&] {
        Board& b = board();
        for (std::uint32_t port : ports()) {
            // Each port's switch has its own design parameter, named after its port.
            const std::string name = "Device1_Process" + std::to_string(port) + "_LookupTable_EnableLUT_Value";
            for (std::int32_t value : {1, 0, 1}) {
                b.clearJournal();
                EXPECT_EQ(b.set(kLutEnable, value, port), 0);
                // Each accepted value is one write of type 2 carrying the value; repeating 1 after
                // 0 still writes.
                EXPECT_EQ(b.writes(), std::vector<Write>{Write(name, port, 2, static_cast<std::uint64_t>(value))});
            }
            b.clearJournal();
            // Values other than 0 and 1 are refused before reaching the design.
            for (std::int32_t value : {2, -1}) EXPECT_EQ(b.set(kLutEnable, value, port), -6000);
            EXPECT_TRUE(b.writes().empty());
            // The last accepted value, 1, is still what reads back.
            EXPECT_EQ(b.getInt(kLutEnable, port), 1);
        }
        // From here every write of port 0's switch fails with -4711.
        ASSERT_TRUE(b.design()->failWritesOf("Device1_Process0_LookupTable_EnableLUT_Value", -4711));
        EXPECT_EQ(b.set(kLutEnable, 0, 0), -4711);
        // A failed switch write keeps the previous value, 1.
        EXPECT_EQ(b.getInt(kLutEnable, 0), 1);
    });
}

}  // namespace lut_form_test
