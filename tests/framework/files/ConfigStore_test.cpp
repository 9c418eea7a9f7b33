/*
 * Tests for a store of text settings that loads files or streams into a map and is queried with
 * "Section::key" strings. The two constructor flags switch on sections and case sensitivity. Each
 * load takes a keep-entries flag (false clears the store once a file opens) and an overwrite flag
 * (false keeps the first value of a repeated key). The shared inspect.conf text covers every line
 * form: comments, blank lines, broken headers, lines without '=' and repeated keys.
 */
#include "framework/files/ConfigStore.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/framework/files/TestFiles.h"

namespace orvo::files {
namespace {

using test::ScratchDir;
using Keys = std::set<std::string>;

// One file with every line form the loader distinguishes.
const char* const kInspectConf =
    "# inspect.conf of the test folder\n"
    "Outside=1\n"                                  // before any section: skipped with sections
    "[Cap_A]   # the first applet\n"
    "   \t  \n"
    "Device1_Gain = yes   # expose it\n"
    "Device1_Path=C:#temp\n"                       // '#' cuts a value too
    "Device1_Expr = a=b \t\r\n"                    // split at the first '='
    "[\n"
    "[]\n"
    "[Broken = 5\n"                                // no closing bracket: a key line
    "NoEquals\n"
    "= lonely\n"                                   // empty key
    "Device1_Gain = on\n"                          // repeated: later wins with overwrite
    "device1_gain = off\n"                         // another key when case-sensitive
    "[  ]\n"                                       // blank name closes the section
    "Hidden = 1\n"
    "[ Cap_B ]\n"
    "Zeta=1\n"
    "Alpha = 2\n"
    "\xB5s = 4\n"
    "beta = 5\n"
    "[x = 6\n"
    "[odd::name]\n"
    "Inner = 3\n";

// One lookup to check: the full key, whether it must be found, and the value getValue must return.
struct Expect {
    const char* key;
    bool found;
    const char* value;
};

// found starts as the opposite of the expectation, so the check only passes if getValue really
// writes the flag.
void expectValues(ConfigStore& store, std::initializer_list<Expect> expected) {
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.key);
        bool found = !e.found;
        EXPECT_EQ(store.getValue(e.key, &found), e.value);
        EXPECT_EQ(found, e.found);
    }
}

// Lines before the first header are skipped. '#' cuts a line, and the split falls at the first
// '='. A header with a blank name closes the section, so Hidden lands nowhere. "[Broken = 5" has
// no closing bracket and is read as a key line.
TEST(ConfigStore, LoadsSectionsCaseSensitively) {
    ScratchDir dir;
    ConfigStore store(true, true);
    ASSERT_TRUE(store.loadFile(dir.write("inspect.conf", kInspectConf), true, true));
    expectValues(store, {
        {"Outside", false, ""},
        {"Cap_A::Device1_Gain", true, "on"},
        {"Cap_A::device1_gain", true, "off"},
        {"Cap_A::Device1_Path", true, "C:"},
        {"Cap_A::Device1_Expr", true, "a=b"},
        {"Cap_A::[Broken", true, "5"},
        {"Cap_A::NoEquals", false, ""},
        {"Cap_A::", true, "lonely"},
        {"Cap_A::Hidden", false, ""},
        {"::Hidden", false, ""},
        {"Cap_B::Alpha", true, "2"},
        {"cap_b::Alpha", false, ""},
        {"odd::name::Inner", true, "3"},
    });
    // sectionKeys returns the keys in byte order, and the empty key from "= lonely" is among them.
    EXPECT_EQ(store.sectionKeys("Cap_A"),
              (Keys{"", "Device1_Expr", "Device1_Gain", "Device1_Path", "[Broken", "device1_gain"}));
    // Byte order: upper case, then '[', then lower case, then bytes above 0x7F.
    const Keys cap_b = store.sectionKeys("Cap_B");
    EXPECT_EQ(std::vector<std::string>(cap_b.begin(), cap_b.end()),
              (std::vector<std::string>{"Alpha", "Zeta", "[x", "beta", "\xB5s"}));
    // Section names are matched case-sensitively here, so "cap_b" has no keys.
    EXPECT_EQ(store.sectionKeys("cap_b"), Keys{});
    // The first "::" splits inside such a section name, so its keys are not listed.
    EXPECT_EQ(store.sectionKeys("odd::name"), Keys{});
    // "odd::name::Inner" splits at the first "::" into section "odd" and key "name::Inner".
    EXPECT_EQ(store.sectionKeys("odd"), Keys{"name::Inner"});
}

// With overwrite off, the second "k" line is ignored. A later load that keeps entries also leaves
// "first" in place, but it still adds new keys.
TEST(ConfigStore, RepeatedKeysKeepTheFirstValueWithoutOverwrite) {
    ConfigStore store(true, true);
    std::istringstream in("[S]\nk=first\nk=second\n");
    store.loadStream(in, true, false);
    EXPECT_EQ(store.getValue("S::k"), "first");

    std::istringstream again("[S]\nk=third\nnew=1\n");
    store.loadStream(again, true, false);
    EXPECT_EQ(store.getValue("S::k"), "first");
    EXPECT_EQ(store.getValue("S::new"), "1");
}

// When not case-sensitive, keys are stored upper-cased and both parts of a lookup are folded. The
// later "gain" line replaces the "Gain" value, and the value keeps its own case.
TEST(ConfigStore, FoldsKeysAndSectionNamesWhenNotCaseSensitive) {
    ConfigStore store(true, false);
    std::istringstream in("[Cap_a]\nGain=Yes\ngain=On Off\n");
    store.loadStream(in, true, true);
    EXPECT_EQ(store.sectionKeys("cap_A"), Keys{"GAIN"});
    EXPECT_EQ(store.getValue("cap_a::gAiN"), "On Off");  // values keep case and inner blanks
    EXPECT_TRUE(store.setValue("cap_a::other", "x"));
    EXPECT_EQ(store.sectionKeys("CAP_A"), (Keys{"GAIN", "OTHER"}));
}

// Without sections, a header does not prefix later keys, so "inner" is a bare key and "S::inner"
// is not found. An empty key is still refused.
TEST(ConfigStore, WithoutSectionsEveryKeyLineIsABareKey) {
    ConfigStore store(false, true);
    std::istringstream in("top=1\n[S]\ninner = 2\n");
    store.loadStream(in, true, true);
    EXPECT_EQ(store.getValue("top"), "1");
    EXPECT_EQ(store.getValue("inner"), "2");
    EXPECT_EQ(store.getValue("S::inner"), "");
    EXPECT_EQ(store.sectionKeys("S"), Keys{});
    EXPECT_TRUE(store.setValue("plain", "v"));
    EXPECT_FALSE(store.setValue("", "v"));
}

// With sections, a key needs text before and after its first "::". A single ':' does not split,
// and anything after the first "::" belongs to the key.
TEST(ConfigStore, SetValueNeedsASectionAndAKey) {
    ConfigStore store(true, true);
    const struct {
        const char* key;
        bool accepted;
    } cases[] = {
        {"S::k", true}, {"S::k::deeper", true}, {"", false},   {"k", false},
        {"::k", false}, {"S::", false},         {"::", false}, {"S:k", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.setValue(c.key, "v"), c.accepted);
        bool found = false;
        store.getValue(c.key, &found);
        EXPECT_EQ(found, c.accepted);
    }
    EXPECT_EQ(store.sectionKeys("S"), (Keys{"k", "k::deeper"}));
}

// A file that fails to open returns false and leaves the entries alone.
TEST(ConfigStore, MissingFileLeavesTheEntries) {
    ScratchDir dir;
    ConfigStore store(true, true);
    ASSERT_TRUE(store.setValue("S::k", "kept"));
    EXPECT_FALSE(store.loadFile(dir.path("missing.conf"), false, true));
    EXPECT_EQ(store.getValue("S::k"), "kept");

    // A file that opens replaces everything when the entries are not kept.
    EXPECT_TRUE(store.loadFile(dir.write("other.conf", "[T]\nx=1\n"), false, true));
    EXPECT_EQ(store.getValue("S::k"), "");
    EXPECT_EQ(store.getValue("T::x"), "1");
}

}  // namespace
}  // namespace orvo::files
