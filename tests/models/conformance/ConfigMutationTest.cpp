// A damaged configuration file never leaves a board half-changed: cut, flipped, duplicated and
// out-of-range variants of a file an applet saved either load with answer 0, every writable value
// then inside the limits its node shows, or are refused, and every value of the applet and of its
// design is as it was before the load. One applet of each group; the variants are drawn from a
// fixed seed, so a failure names a variant that can be made again.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "sim/design/SimDesign.h"
#include "tests/models/conformance/ConfigBoard.h"
#include "tests/models/support/Members.h"

namespace config_mutation {

using config_board::Board;
using config_board::Parameter;
using config_board::Value;
using orvo::info::ParameterInfoNode;

// A damaged text with a label saying how it was made, so a failure names a variant the fixed seed
// makes again.
struct Variant {
    std::string label;
    std::string text;
};

// Lines keep their own newline and a last line without one stays as it is, so joined(linesOf(t))
// gives t back.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start + 1));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line;
    return text;
}

// The value a node does not take: just below or above its range, off its list, or no number.
std::vector<std::string> outOfRangeTexts(const ParameterInfoNode& n) {
    using namespace orvo::info;
    // Unsigned limits are read as uint32 and widened before the step: a maximum of 4294967295
    // gives 4294967296, and a minimum of 0 gives -1.
    switch (n.kind) {
    case kKindInteger:
        return {std::to_string(static_cast<std::int64_t>(static_cast<std::uint32_t>(n.value.int32Range.maximum)) + 1),
                std::to_string(static_cast<std::int64_t>(static_cast<std::uint32_t>(n.value.int32Range.minimum)) - 1),
                "99999999999", "12abc", ""};
    // Widened before the step, so a maximum of 2147483647 gives 2147483648, past int32.
    case kKindSignedInteger:
        return {std::to_string(std::int64_t{n.value.int32Range.maximum} + 1),
                std::to_string(std::int64_t{n.value.int32Range.minimum} - 1), "x"};
    // Every entry is at most largest, so largest + 1000 is off the list.
    case kKindEnumeration: {
        std::int64_t largest = 0;
        for (std::int32_t i = 0; i < n.value.enumeration.entryCount; ++i) {
            largest = std::max<std::int64_t>(largest, n.value.enumeration.values[i]);
        }
        return {std::to_string(largest + 1000), "-77", "1.5"};
    }
    // Beside numbers past the limits come texts that are no finite double: infinity, nan, an
    // exponent past its range and a bare hex prefix.
    case kKindDouble:
        return {config_board::numberText(n.value.doubleRange.maximum * 2 + 1),
                config_board::numberText(n.value.doubleRange.minimum - 1), "infinity", "nan", "1e400", "0x"};
    default:
        return {};
    }
}

// At most 88 variants: 12 cuts, 24 changed bytes, 12 duplicated key lines and up to 40
// out-of-range values, all drawn from one engine with a constant seed, so the same base gives the
// same list again; cuts and byte changes fall at or after "[Port A]", leaving the header whole.
std::vector<Variant> variantsOf(const std::string& base, Board& board) {
    std::mt19937 random(20261217);
    const auto pick = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    const std::vector<std::string> lines = linesOf(base);
    // The key lines of the port sections (after the first section line).
    std::vector<std::size_t> keyLines;
    bool inPorts = false;
    // inPorts stays on from the first "[Port " line, so the FG_ lines of every later section
    // count.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("[Port ", 0) == 0) inPorts = true;
        if (inPorts && lines[i].rfind("FG_", 0) == 0) keyLines.push_back(i);
    }
    const std::size_t firstPort = base.find("[Port A]");
    std::vector<Variant> variants;
    for (int i = 0; i < 12; ++i) {
        // Keeps bytes 0 to at-1: the smallest offset drops the whole port part, the largest only
        // the last byte.
        const std::size_t at = firstPort + pick(base.size() - firstPort);
        variants.push_back({"cut at byte " + std::to_string(at), base.substr(0, at)});
    }
    for (int i = 0; i < 24; ++i) {
        std::string text = base;
        const std::size_t at = firstPort + pick(base.size() - firstPort);
        const char was = text[at];
        // Even rounds flip one of the seven low bits; odd rounds write one of the 17 listed
        // characters.
        text[at] = i % 2 == 0 ? static_cast<char>(was ^ (1 << pick(7))) : "0123456789=;'-.x\n"[pick(17)];
        variants.push_back({"byte " + std::to_string(at) + " '" + std::string(1, was) + "' -> '" + std::string(1, text[at]) + "'",
                            text});
    }
    for (int i = 0; i < 12; ++i) {
        std::vector<std::string> changed = lines;
        // A key line is copied before another key line, possibly itself, so the key appears twice.
        const std::size_t line = keyLines[pick(keyLines.size())];
        const std::size_t target = keyLines[pick(keyLines.size())];
        changed.insert(changed.begin() + static_cast<std::ptrdiff_t>(target), lines[line]);
        variants.push_back({"line " + std::to_string(line + 1) + " also before line " + std::to_string(target + 1),
                            joined(changed)});
    }
    for (int i = 0; i < 40; ++i) {
        const std::size_t line = keyLines[pick(keyLines.size())];
        const std::string& key = lines[line];
        const std::string name = key.substr(0, key.find('='));
        // The port is judged by position: a line past the middle key line counts as port 1 on a
        // board of two or more ports.
        const std::int32_t port = line > keyLines[keyLines.size() / 2] && board.ports() > 1 ? 1 : 0;
        const ParameterInfoNode* node = nullptr;
        // The last leaf of that name wins; with no leaf, or a kind without texts, the round makes
        // no variant.
        for (const ParameterInfoNode* n : board.leaves(port)) {
            if (n->fgName != nullptr && name == n->fgName) node = n;
        }
        if (node == nullptr) continue;
        const std::vector<std::string> values = outOfRangeTexts(*node);
        if (values.empty()) continue;
        std::vector<std::string> changed = lines;
        const std::string value = values[pick(values.size())];
        changed[line] = name + "=" + value + ";\n";
        variants.push_back({name + "=" + value + " at line " + std::to_string(line + 1), joined(changed)});
    }
    return variants;
}

class ConfigMutation : public ::testing::TestWithParam<std::string> {};

TEST_P(ConfigMutation, DamagedFilesLoadWholeOrNotAtAll) {
    const std::string applet = GetParam();
    config_board::ScratchFolder folder;
    const auto file = folder.path("variant.mcf");
    orvo::sim::board::resetSimulation();
    orvo::sim::board::setJournalEnabled(false);

    // The base comes from a board of its own, closed with its block before the board under test
    // opens.
    std::string base;
    {
        // Away from the defaults on every port, so that a refused load has something to keep.
        Board source(applet);
        ASSERT_NE(source.record(), nullptr) << source.openError();
        for (std::int32_t port = 0; port < source.ports(); ++port) {
            for (const Parameter& p : source.writable(port)) {
                // Only FG_WIDTH (512) and the simulator pattern (1) move; the answers are not
                // checked, so a port refusing either saves its default.
                if (p.name == "FG_WIDTH" || p.name == "FG_CAMERASIMULATOR_PATTERN") {
                    Value v;
                    v.integer = p.name == "FG_WIDTH" ? 512 : 1;
                    source.setValue(p, v);
                }
            }
        }
        ASSERT_EQ(source.saveTo(file), 0);
        base = config_board::readFile(file);
    }

    // One board takes every variant in turn, so each variant is judged against what the ones
    // before it left.
    Board board(applet);
    std::size_t loaded = 0, refused = 0;
    for (const Variant& variant : variantsOf(base, board)) {
        SCOPED_TRACE(applet + ": " + variant.label);
        config_board::writeFile(file, variant.text);
        const std::string before = config_board::stateOf(board);
        const std::int32_t result = board.loadFrom(file);
        // Taken: any values may result, each inside its node's limits as shown now. Refused:
        // stateOf must be exactly as before.
        if (result == 0) {
            ++loaded;
            const auto outside = config_board::valuesOutsideTheirNodes(board);
            EXPECT_TRUE(outside.empty()) << "loaded with values outside their nodes: " << outside.front();
        } else {
            ++refused;
            EXPECT_EQ(result, -5000);
            const std::string after = config_board::stateOf(board);
            EXPECT_TRUE(after == before) << "a refused load changed the board:\n"
                                         << config_board::differingLines(before, after);
        }
    }
    // Both counts above zero show both branches ran, so neither check passed by never running.
    EXPECT_GT(refused, 0u);
    EXPECT_GT(loaded, 0u);
    std::printf("  %zu variants loaded, %zu refused\n", loaded, refused);
}

// The reference applet of each group, from the groups' own member lists.
std::vector<std::string> referenceApplets() {
    std::vector<std::string> names;
    for (const members::MemberRef m : members::referenceMemberList()) names.emplace_back(appletName(m));
    return names;
}

INSTANTIATE_TEST_SUITE_P(OneAppletPerGroup, ConfigMutation, ::testing::ValuesIn(referenceApplets()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace config_mutation
