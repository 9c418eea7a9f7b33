/*
 * Exercises ParameterInfoTree, which keeps, for each process index, a newest-first chain of
 * top-level categories. Their child arrays hold further categories and typed leaf records, and
 * leaves can be looked up by FG id. A replacement of the global operator new counts allocations
 * down and throws at a chosen one, so a test can show that an adder hit by bad_alloc leaves the
 * parent, its child array and the index as they were. Some tests read records by raw byte offset
 * to pin the layout the SDK expects, while others use the named fields. Further tests cover
 * refusals, completion marking, reset, enum entries, copied texts and capture and restore of node
 * states.
 */
#include "framework/info/ParameterInfoTree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

// Lets a test make the n-th allocation from now on fail, to show that an out-of-memory
// exception in an adder leaves the tree as it was.
namespace {
// Allocations still allowed before the next one throws: 0 makes the very next allocation fail, 2
// lets two pass and fails the third, and -1 turns failing off.
long g_allocationsUntilFailure = -1;   // -1: never fail
}

// Applies to the whole test binary, gtest and std::string included, so a test sets the countdown
// just before the call it probes and sets it back to -1 right after, before any EXPECT allocates.
void* operator new(std::size_t size) {
    if (g_allocationsUntilFailure == 0) {
        // Disarming before the throw makes each failure fire once, so the handler that catches it
        // can allocate again.
        g_allocationsUntilFailure = -1;
        throw std::bad_alloc();
    }
    if (g_allocationsUntilFailure > 0) {
        --g_allocationsUntilFailure;
    }
    // Asking for at least one byte keeps a null from malloc meaning real exhaustion, since
    // malloc(0) may return null.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
// The array form counts through the same countdown; every delete form uses free because each block
// came from malloc, and the sized forms do not need their size argument.
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace orvo::info {
namespace {

// Reads a field the way the SDK does: by byte offset into the 128-byte record.
template <typename T>
T at(const ParameterInfoNode* node, std::size_t offset) {
    T value;
    // memcpy instead of a cast through T* keeps the read free of alignment and aliasing trouble; T
    // must be trivially copyable.
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(node) + offset, sizeof value);
    return value;
}

// Checks the half-open byte range [from, to); an empty range gives true.
bool allZero(const ParameterInfoNode* node, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        if (reinterpret_cast<const unsigned char*>(node)[i] != 0) {
            return false;
        }
    }
    return true;
}

// Pins the record layout field by field. For Width: kind 1 at 0 and zero at 4. The display and FG
// name pointers sit at 8 and 16, and the three arguments after the step (3, 1, 1) at 24, 28 and
// 32. The id 100 is at 36, then minimum, maximum and step (8, 16384, 4) at 40, 44 and 48. The unit
// pointer is at 112 and the trailing argument 1 at 120.
TEST(ParameterInfoTree, LeavesStoreTheirValuesAtTheSharedOffsets) {
    ParameterInfoTree tree(2);
    ParameterInfoNode* cat = tree.addCategory(1, nullptr, "ROI");
    ParameterInfoNode* width = tree.addInteger(cat, "Width", "FG_WIDTH", 8, 16384, 4, 3, 1, 1, "pixel", 100, 1);
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(at<std::int32_t>(width, 0), 1);
    EXPECT_EQ(at<std::int32_t>(width, 4), 0);
    EXPECT_STREQ(at<const char*>(width, 8), "Width");
    EXPECT_STREQ(at<const char*>(width, 16), "FG_WIDTH");
    EXPECT_EQ(at<std::int32_t>(width, 24), 3);
    EXPECT_EQ(at<std::int32_t>(width, 28), 1);
    EXPECT_EQ(at<std::int32_t>(width, 32), 1);
    EXPECT_EQ(at<std::int32_t>(width, 36), 100);
    EXPECT_EQ(at<std::int32_t>(width, 40), 8);
    EXPECT_EQ(at<std::int32_t>(width, 44), 16384);
    EXPECT_EQ(at<std::int32_t>(width, 48), 4);
    EXPECT_TRUE(allZero(width, 52, 112));      // rest of the value block, links, depth, parent name
    EXPECT_STREQ(at<const char*>(width, 112), "pixel");
    EXPECT_EQ(at<std::int32_t>(width, 120), 1);
    EXPECT_EQ(at<std::int32_t>(width, 124), 0);

    // Double ranges take eight bytes per field, so minimum, maximum and step sit at 40, 48 and 56,
    // and the block is zero from 64 to 80.
    ParameterInfoNode* clock = tree.addDouble(cat, "Clock", "FG_CLOCK", 20.0, 85.0, 0.5, 7, 2, 1, "MHz", 7, 1);
    EXPECT_EQ(at<double>(clock, 40), 20.0);
    EXPECT_EQ(at<double>(clock, 48), 85.0);
    EXPECT_EQ(at<double>(clock, 56), 0.5);
    EXPECT_TRUE(allZero(clock, 64, 80));

    // The unsigned 64-bit range keeps its maximum (2^40 - 1) at 48 and its step at 56, and a null
    // unit is stored as null rather than turned into an empty text.
    ParameterInfoNode* reg = tree.addUnsignedInteger64(cat, "R (40)", "DRA_R", 0, (1ull << 40) - 1, 1, 7, 1, 1,
                                                       nullptr, 1000005, 1);
    EXPECT_EQ(at<std::int32_t>(reg, 0), 9);
    EXPECT_EQ(at<std::uint64_t>(reg, 48), (1ull << 40) - 1);
    EXPECT_EQ(at<std::uint64_t>(reg, 56), 1u);
    EXPECT_EQ(at<const char*>(reg, 112), nullptr);

    ParameterInfoNode* s64 = tree.addInteger64(cat, "S", "DZTA_S", -3, 1ll << 40, 2, 1, 1, 1, "", 2000003, 1);
    EXPECT_EQ(at<std::int32_t>(s64, 0), 12);
    EXPECT_EQ(at<std::int64_t>(s64, 40), -3);
    EXPECT_STREQ(at<const char*>(s64, 112), "");    // an empty unit stays an empty text

    // The integer array stores minimum, maximum and count in that order (0, 4095, 4096 at 40, 44,
    // 48), not in argument order, where the count comes first; 52 and 56 stay zero.
    ParameterInfoNode* lut = tree.addIntegerArray(cat, "LUT", "FG_LUT_VALUE", 4096, 0, 4095, 7, 1, 1, "", 8, 1);
    EXPECT_EQ(at<std::int32_t>(lut, 0), 7);
    EXPECT_EQ(at<std::int32_t>(lut, 40), 0);
    EXPECT_EQ(at<std::int32_t>(lut, 44), 4095);
    EXPECT_EQ(at<std::int32_t>(lut, 48), 4096);
    EXPECT_EQ(at<std::int32_t>(lut, 52), 0);
    EXPECT_EQ(at<std::int32_t>(lut, 56), 0);
    // For this kind the minimum (-2) also lands in the field named minimumAgain.
    EXPECT_EQ(tree.addNodeKind13(cat, "L13", "FG_L13", 16, -2, 9, 7, 1, 1, "", 9, 1)->value.integerArray.minimumAgain,
              -2);

    // Here the minimum is a double at 40 and the count 3 an int at 56, and the minimum is written
    // a second time at 64.
    ParameterInfoNode* darr = tree.addNodeKind8(cat, "D8", "FG_D8", 3, -1.5, 2.5, 7, 1, 1, "", 10, 1);
    EXPECT_EQ(at<std::int32_t>(darr, 0), 8);
    EXPECT_EQ(at<double>(darr, 40), -1.5);
    EXPECT_EQ(at<std::int32_t>(darr, 56), 3);
    EXPECT_EQ(at<double>(darr, 64), -1.5);

    // The string kind (5) keeps its value pointer at 48; a null value stays null, as the next
    // check shows.
    ParameterInfoNode* file = tree.addString(cat, "File", "FG_FILE", "*.lut", 7, 1, 1, "", 11, 1);
    EXPECT_EQ(at<std::int32_t>(file, 0), 5);
    EXPECT_STREQ(at<const char*>(file, 48), "*.lut");
    EXPECT_EQ(tree.addString(cat, "NoValue", "FG_NOVALUE", nullptr, 7, 1, 1, "", 12, 1)->value.string.value, nullptr);

    // An enumeration keeps its entry count at 40 and three parallel arrays: names at 48, values at
    // 56 and constant names at 72, with zero at 64. setEnumEntry returns 0 on success, and a null
    // constant name is kept as null.
    ParameterInfoNode* fmt = tree.addEnumeration(cat, "Format", "FG_FORMAT", 2, 3, 1, 1, "", 20, 1);
    ASSERT_EQ(tree.setEnumEntry(fmt, 0, "Gray8", 3, "FG_GRAY"), 0);
    ASSERT_EQ(tree.setEnumEntry(fmt, 1, "Gray16", 4, nullptr), 0);
    EXPECT_EQ(at<std::int32_t>(fmt, 40), 2);
    EXPECT_STREQ(at<const char**>(fmt, 48)[0], "Gray8");
    EXPECT_EQ(at<std::int32_t*>(fmt, 56)[1], 4);
    EXPECT_STREQ(at<const char**>(fmt, 72)[0], "FG_GRAY");
    EXPECT_EQ(at<const char**>(fmt, 72)[1], nullptr);
    EXPECT_EQ(at<std::uint64_t>(fmt, 64), 0u);

    // The category as the SDK sees it: child count, exact child array, indexed count.
    ASSERT_EQ(at<std::int32_t>(cat, 40), 10);
    // The ten leaves added above, Width through Format, fill the children in call order, so Format
    // is at index 9; a category keeps a null FG name at 16.
    EXPECT_EQ(at<ParameterInfoNode**>(cat, 48)[0], width);
    EXPECT_EQ(at<ParameterInfoNode**>(cat, 48)[9], fmt);
    EXPECT_EQ(at<std::int32_t>(cat, 56), 10);
    EXPECT_EQ(at<const char*>(cat, 16), nullptr);
    EXPECT_EQ(fmt->indexInParent, 9);
}

// Each new top-level category becomes the root and links to the one before it through next, while
// previous points back towards the newer one; for A, B, C the chain read from getRoot is C, B, A.
TEST(ParameterInfoTree, TopLevelCategoriesChainNewestFirst) {
    ParameterInfoTree tree(2);
    EXPECT_EQ(tree.getRoot(0), nullptr);
    ParameterInfoNode* a = tree.addCategory(0, nullptr, "A");
    ParameterInfoNode* b = tree.addCategory(0, nullptr, "B");
    ParameterInfoNode* c = tree.addCategory(0, nullptr, "C");
    EXPECT_EQ(tree.getRoot(0), c);
    EXPECT_EQ(c->next, b);
    EXPECT_EQ(b->next, a);
    EXPECT_EQ(a->next, nullptr);
    EXPECT_EQ(a->previous, b);
    EXPECT_EQ(b->previous, c);
    EXPECT_EQ(c->previous, nullptr);
    for (ParameterInfoNode* n : {a, b, c}) {
        EXPECT_EQ(n->depth, 0);
        EXPECT_EQ(n->parentName, nullptr);
        EXPECT_EQ(n->indexInParent, 0);
    }
    // getNextRoot with null starts at the root and then follows next; a process out of range gives
    // null.
    EXPECT_EQ(tree.getNextRoot(nullptr, 0), c);
    EXPECT_EQ(tree.getNextRoot(c, 0), b);
    EXPECT_EQ(tree.getNextRoot(a, 0), nullptr);
    EXPECT_EQ(tree.getNextRoot(nullptr, 2), nullptr);
    EXPECT_EQ(tree.getRoot(1), nullptr);    // processes are independent
}

// A nested category takes a depth one more than its parent and a copy of the parent's display
// name. Its parent's children array holds categories and leaves together in call order, with
// indexInParent as the position.
TEST(ParameterInfoTree, NestedCategoriesGrowTheirParentTogether) {
    ParameterInfoTree tree(1);
    ParameterInfoNode* trigger = tree.addCategory(0, nullptr, "Trigger");
    ParameterInfoNode* input = tree.addCategory(0, trigger, "Trigger Input");
    ParameterInfoNode* external = tree.addCategory(0, input, "External");
    ParameterInfoNode* leaf = tree.addInteger(trigger, "Mode", "FG_TRIGGERMODE", 0, 3, 1, 7, 1, 1, "", 300, 0);
    ASSERT_NE(external, nullptr);
    EXPECT_EQ(input->depth, 1);
    EXPECT_EQ(external->depth, 2);
    EXPECT_STREQ(input->parentName, "Trigger");
    EXPECT_STREQ(external->parentName, "Trigger Input");
    EXPECT_NE(external->parentName, input->displayName);   // a copy, not a shared pointer
    EXPECT_EQ(input->next, nullptr);                        // only top-level categories are chained
    EXPECT_EQ(tree.getRoot(0), trigger);

    const auto& c = trigger->value.category;
    ASSERT_EQ(c.childCount, 2);
    EXPECT_EQ(c.indexedChildren, 2);
    EXPECT_EQ(c.children[0], input);
    EXPECT_EQ(c.children[1], leaf);
    EXPECT_EQ(input->indexInParent, 0);
    EXPECT_EQ(leaf->indexInParent, 1);
    EXPECT_EQ(external->indexInParent, 0);
}

// Each refused call returns null. All eleven calls run while the cases array is built, before any
// check, so the checks after the loop see the combined effect: no new root, no new child, the same
// children array and no index entry for id 2.
TEST(ParameterInfoTree, RefusedAdditionsChangeNothing) {
    ParameterInfoTree tree(2);
    ParameterInfoNode* cat = tree.addCategory(0, nullptr, "Cat");
    ParameterInfoNode* leaf = tree.addInteger(cat, "L", "FG_L", 0, 1, 1, 7, 1, 1, "", 1, 0);
    ParameterInfoNode* other = tree.addCategory(1, nullptr, "Other");
    ParameterInfoNode** childrenBefore = cat->value.category.children;

    struct Case {
        const char* what;
        ParameterInfoNode* result;
    };
    const Case cases[] = {
        {"leaf with null parent", tree.addInteger(nullptr, "X", "FG_X", 0, 1, 1, 7, 1, 1, "", 2, 0)},
        {"category below a leaf", tree.addCategory(0, leaf, "X")},
        {"leaf below a leaf", tree.addDouble(leaf, "X", "FG_X", 0, 1, 1, 7, 1, 1, "", 2, 0)},
        {"parent of another process", tree.addString(other, "X", "FG_X", "", 7, 1, 1, "", 2, 0)},
        {"category below another process", tree.addCategory(0, other, "X")},
        {"null display name", tree.addInteger(cat, nullptr, "FG_X", 0, 1, 1, 7, 1, 1, "", 2, 0)},
        {"null FG name", tree.addInteger(cat, "X", nullptr, 0, 1, 1, 7, 1, 1, "", 2, 0)},
        {"null category name", tree.addCategory(0, nullptr, nullptr)},
        {"negative entry count", tree.addEnumeration(cat, "X", "FG_X", -1, 7, 1, 1, "", 2, 0)},
        {"process -1", tree.addCategory(-1, nullptr, "X")},
        {"process out of range", tree.addCategory(2, nullptr, "X")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, nullptr) << c.what;
    }
    EXPECT_EQ(tree.getRoot(0), cat);
    EXPECT_EQ(cat->previous, nullptr);
    EXPECT_EQ(cat->value.category.childCount, 1);
    EXPECT_EQ(cat->value.category.indexedChildren, 1);
    EXPECT_EQ(cat->value.category.children, childrenBefore);
    EXPECT_EQ(other->value.category.childCount, 0);
    EXPECT_EQ(tree.findNode(0, 2), nullptr);

    // After markProcessComplete(0), both top-level and nested additions in process 0 are refused,
    // while process 1 still accepts them.
    tree.markProcessComplete(0);
    EXPECT_TRUE(tree.isProcessComplete(0));
    EXPECT_EQ(tree.addCategory(0, nullptr, "Late"), nullptr);
    EXPECT_EQ(tree.addInteger(cat, "Late", "FG_LATE", 0, 1, 1, 7, 1, 1, "", 3, 0), nullptr);
    EXPECT_EQ(tree.getRoot(0), cat);
    EXPECT_EQ(cat->value.category.childCount, 1);
    EXPECT_NE(tree.addCategory(1, nullptr, "Open"), nullptr);   // only the marked process closes
}

// resetProcess drops the process's roots and index and clears its completion mark, leaving other
// processes alone. The new category's null next shows the old chain is gone, and id 5 can be filed
// again.
TEST(ParameterInfoTree, ResetEmptiesAndReopensAProcess) {
    ParameterInfoTree tree(2);
    ParameterInfoNode* cat = tree.addCategory(0, nullptr, "Cat");
    tree.addInteger(cat, "L", "FG_L", 0, 1, 1, 7, 1, 1, "", 5, 0);
    ParameterInfoNode* keep = tree.addCategory(1, nullptr, "Keep");
    tree.markProcessComplete(0);

    tree.resetProcess(0);
    EXPECT_EQ(tree.getRoot(0), nullptr);
    EXPECT_EQ(tree.findNode(0, 5), nullptr);
    EXPECT_FALSE(tree.isProcessComplete(0));
    EXPECT_EQ(tree.getRoot(1), keep);

    ParameterInfoNode* again = tree.addCategory(0, nullptr, "Again");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->next, nullptr);
    EXPECT_NE(tree.addInteger(again, "L", "FG_L", 0, 1, 1, 7, 1, 1, "", 5, 0), nullptr);
    // Out-of-range indices are ignored by both resetProcess and markProcessComplete.
    tree.resetProcess(7);   // out of range: nothing happens
    tree.markProcessComplete(-1);
    EXPECT_EQ(tree.getRoot(0), again);
}

TEST(ParameterInfoTree, WithoutProcessesEverythingIsRefused) {
    // A count of zero or below gives no processes, so process 0 is out of range: queries return
    // null and the mutators do nothing.
    for (std::int32_t count : {0, -3}) {
        ParameterInfoTree tree(count);
        EXPECT_EQ(tree.processCount(), 0);
        EXPECT_EQ(tree.getRoot(0), nullptr);
        EXPECT_EQ(tree.getNextRoot(nullptr, 0), nullptr);
        EXPECT_EQ(tree.findNode(0, 100), nullptr);
        EXPECT_EQ(tree.addCategory(0, nullptr, "A"), nullptr);
        tree.resetProcess(0);
        tree.markProcessComplete(0);
    }
}

// Entries of a new enumeration start with null names, zero values and null constant names. Each
// setEnumEntry overwrites its slot, and a null constant name clears the one stored before.
TEST(ParameterInfoTree, SetEnumEntryReplacesAndValidates) {
    ParameterInfoTree tree(1);
    ParameterInfoNode* cat = tree.addCategory(0, nullptr, "Cat");
    ParameterInfoNode* e = tree.addEnumeration(cat, "E", "FG_E", 2, 7, 1, 1, "", 30, 0);
    ASSERT_NE(e, nullptr);
    const auto& v = e->value.enumeration;
    EXPECT_EQ(v.names[0], nullptr);
    EXPECT_EQ(v.values[1], 0);
    EXPECT_EQ(v.constantNames[1], nullptr);

    EXPECT_EQ(tree.setEnumEntry(e, 0, "First", 1, "FG_FIRST"), 0);
    EXPECT_EQ(tree.setEnumEntry(e, 0, "Second", 2, "FG_SECOND"), 0);
    EXPECT_STREQ(v.names[0], "Second");
    EXPECT_EQ(v.values[0], 2);
    EXPECT_STREQ(v.constantNames[0], "FG_SECOND");
    EXPECT_EQ(tree.setEnumEntry(e, 0, "Third", 3, nullptr), 0);
    EXPECT_STREQ(v.names[0], "Third");
    EXPECT_EQ(v.constantNames[0], nullptr);

    ParameterInfoNode* notEnum = tree.addInteger(cat, "I", "FG_I", 0, 1, 1, 7, 1, 1, "", 31, 0);
    // Index 2 is one past the last of two entries. Out-of-range indices, a node of another kind
    // and a null node all give kInvalidEntry, and the integer node's range is left untouched.
    EXPECT_EQ(tree.setEnumEntry(e, 2, "X", 1, "FG_X"), ParameterInfoTree::kInvalidEntry);
    EXPECT_EQ(tree.setEnumEntry(e, -1, "X", 1, "FG_X"), ParameterInfoTree::kInvalidEntry);
    EXPECT_EQ(tree.setEnumEntry(notEnum, 0, "X", 1, "FG_X"), ParameterInfoTree::kInvalidEntry);
    EXPECT_EQ(tree.setEnumEntry(nullptr, 0, "X", 1, "FG_X"), ParameterInfoTree::kInvalidEntry);
    EXPECT_EQ(notEnum->value.int32Range.maximum, 1);

    // With zero entries, every index is out of range.
    ParameterInfoNode* none = tree.addEnumeration(cat, "None", "FG_NONE", 0, 7, 1, 1, "", 32, 0);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(tree.setEnumEntry(none, 0, "X", 1, "FG_X"), ParameterInfoTree::kInvalidEntry);
}

TEST(ParameterInfoTree, KeepsItsOwnCopiesOfEveryText) {
    ParameterInfoTree tree(1);
    std::string name = "Camera Link";
    std::string fg = "FG_CAMERA_LINK_CAMTYP";
    std::string unit = "\xB5s";
    std::string value = "*.mcf";
    ParameterInfoNode* cat = tree.addCategory(0, nullptr, name.c_str());
    ParameterInfoNode* s = tree.addString(cat, name.c_str(), fg.c_str(), value.c_str(), 7, 1, 1, unit.c_str(), 40, 0);
    ParameterInfoNode* e = tree.addEnumeration(cat, name.c_str(), fg.c_str(), 1, 7, 1, 1, nullptr, 41, 0);
    tree.setEnumEntry(e, 0, name.c_str(), 1, fg.c_str());
    // Overwriting at the same length leaves each string's buffer in place, so a node that had kept
    // the caller's pointer would now read x's; the checks below show each text was copied.
    name.assign(name.size(), 'x');
    fg.assign(fg.size(), 'x');
    unit.assign(unit.size(), 'x');
    value.assign(value.size(), 'x');
    EXPECT_STREQ(cat->displayName, "Camera Link");
    EXPECT_STREQ(s->fgName, "FG_CAMERA_LINK_CAMTYP");
    EXPECT_STREQ(s->unit, "\xB5s");
    EXPECT_STREQ(s->value.string.value, "*.mcf");
    EXPECT_STREQ(e->value.enumeration.names[0], "Camera Link");
    EXPECT_STREQ(e->value.enumeration.constantNames[0], "FG_CAMERA_LINK_CAMTYP");
}

// Lookup is by process and FG id together, so the same id 100 in process 1 finds width1, and
// process 1 does not see id 200.
TEST(ParameterInfoTree, FindsLeavesByProcessAndFgId) {
    ParameterInfoTree tree(2);
    ParameterInfoNode* cat0 = tree.addCategory(0, nullptr, "ROI");
    ParameterInfoNode* cat1 = tree.addCategory(1, nullptr, "ROI");
    ParameterInfoNode* ids[] = {
        tree.addInteger(cat0, "Height", "FG_HEIGHT", 1, 8192, 1, 3, 1, 1, "pixel", 200, 0),
        tree.addInteger(cat0, "Width", "FG_WIDTH", 8, 16384, 4, 3, 1, 1, "pixel", 100, 0),
        tree.addUnsignedInteger64(cat0, "Reg", "DRA_REG", 0, 255, 1, 7, 1, 1, nullptr, 1000003, 0),
        tree.addDouble(cat0, "Rate", "FG_RATE", 0, 1, 0.1, 7, 1, 1, "", 2000001, 0),
    };
    ParameterInfoNode* width1 = tree.addInteger(cat1, "Width", "FG_WIDTH", 8, 16384, 4, 3, 1, 1, "pixel", 100, 1);
    EXPECT_EQ(tree.findNode(0, 200), ids[0]);
    EXPECT_EQ(tree.findNode(0, 100), ids[1]);
    EXPECT_EQ(tree.findNode(0, 1000003), ids[2]);
    EXPECT_EQ(tree.findNode(0, 2000001), ids[3]);
    EXPECT_EQ(tree.findNode(1, 100), width1);
    EXPECT_EQ(tree.findNode(1, 200), nullptr);
    EXPECT_EQ(tree.findNode(0, 0), nullptr);     // categories are not indexed
    EXPECT_EQ(tree.findNode(2, 100), nullptr);

    // A second leaf with the same FG id takes over the index entry; the first stays in the tree.
    ParameterInfoNode* again = tree.addInteger(cat0, "Width", "FG_WIDTH", 8, 8192, 8, 3, 1, 1, "pixel", 100, 0);
    // The index entry moves to the newer leaf, while the earlier Width keeps its slot in the
    // children array.
    EXPECT_EQ(tree.findNode(0, 100), again);
    EXPECT_EQ(cat0->value.category.children[1], ids[1]);

    // Nodes keep their address while more are added: the pointers handed out stay valid.
    for (int i = 0; i < 1000; ++i) {
        // Each call grows the children array, but the nodes themselves do not move, so ids[0]
        // stays readable afterwards.
        tree.addInteger(cat0, "N", "FG_N", 0, i, 1, 7, 1, 1, "", 5000 + i, 0);
    }
    EXPECT_EQ(tree.findNode(0, 200), ids[0]);
    EXPECT_STREQ(ids[0]->fgName, "FG_HEIGHT");
    // The last loop id is 5000 + 999 with maximum 999; 4 leaves, the second Width and 1000 more
    // make 1005 children.
    EXPECT_EQ(tree.findNode(0, 5999)->value.int32Range.maximum, 999);
    EXPECT_EQ(cat0->value.category.childCount, 1005);
}

// Fails each allocation of addEnumeration in turn: the run with failAt n lets n allocations pass
// and fails the next. The loop stops at the first run where the adder needs no more than n
// allocations and succeeds. The bound 64 must exceed that number, as the ASSERT_TRUE after the
// loop requires.
TEST(ParameterInfoTree, OutOfMemoryInAnAdderLeavesTheTreeAsItWas) {
    ParameterInfoTree tree(1);
    ParameterInfoNode* cat = tree.addCategory(0, nullptr, "Cat");
    ParameterInfoNode* first = tree.addInteger(cat, "First", "FG_FIRST", 0, 1, 1, 7, 1, 1, "", 1, 0);
    ParameterInfoNode** children = cat->value.category.children;

    // Fail each allocation of the adder in turn until one run gets through.
    bool added = false;
    for (long failAt = 0; failAt < 64 && !added; ++failAt) {
        g_allocationsUntilFailure = failAt;
        try {
            ParameterInfoNode* e = tree.addEnumeration(cat, "Enum", "FG_ENUM", 3, 7, 1, 1, "unit", 2, 0);
            // Disarm at once on success, before an EXPECT can allocate while the countdown is
            // still live.
            g_allocationsUntilFailure = -1;
            added = true;
            EXPECT_EQ(e->value.enumeration.entryCount, 3);
        } catch (const std::bad_alloc&) {
            g_allocationsUntilFailure = -1;
            // After each failure the parent must be untouched: one child, the same array and no
            // index entry for id 2.
            EXPECT_EQ(cat->value.category.childCount, 1) << failAt;
            EXPECT_EQ(cat->value.category.indexedChildren, 1) << failAt;
            EXPECT_EQ(cat->value.category.children, children) << failAt;
            EXPECT_EQ(tree.findNode(0, 2), nullptr) << failAt;
        }
    }
    ASSERT_TRUE(added);
    EXPECT_EQ(cat->value.category.childCount, 2);
    EXPECT_EQ(cat->value.category.children[0], first);
    ParameterInfoNode* e = tree.findNode(0, 2);
    ASSERT_NE(e, nullptr);

    // setEnumEntry reports a copy it cannot make and keeps the entry as it was.
    ASSERT_EQ(tree.setEnumEntry(e, 0, "Old", 5, "FG_OLD"), 0);
    for (long failAt : {0L, 1L}) {
        g_allocationsUntilFailure = failAt;
        // Failing the first or the second allocation makes setEnumEntry return kOutOfMemory
        // instead of throwing. The entry keeps its old name, its value 5 and its constant name, so
        // the value is not updated on its own.
        EXPECT_EQ(tree.setEnumEntry(e, 0, "New", 6, "FG_NEW"), ParameterInfoTree::kOutOfMemory);
        g_allocationsUntilFailure = -1;
        EXPECT_STREQ(e->value.enumeration.names[0], "Old");
        EXPECT_EQ(e->value.enumeration.values[0], 5);
        EXPECT_STREQ(e->value.enumeration.constantNames[0], "FG_OLD");
    }
}

}  // namespace
}  // namespace orvo::info

// What setters change after start-up (access, the limits the updaters move) can be captured and
// put back as a whole, and nothing else is written back; a capture of a tree of another shape is
// not applied.
TEST(ParameterInfoTree, NodeStatesComeBackAsCaptured) {
    orvo::info::ParameterInfoTree tree(2);
    auto* category = tree.addCategory(1, nullptr, "Geometry");
    auto* width = tree.addInteger(category, "Width", "FG_WIDTH", 8, 4096, 8, 7, 1, 1, "pixel", 100, 1);
    auto* rate = tree.addDouble(category, "Rate", "FG_RATE", 0.1, 10.0, 0.0, 7, 1, 1, "Hz", 90, 1);
    ASSERT_NE(width, nullptr);
    ASSERT_NE(rate, nullptr);
    // The capture is taken right after building. The restore below therefore brings back access 7,
    // minimum 8, maximum 4096 and maximum 10.0, the values given to the adders, while the steps
    // set afterwards stay as set.
    const auto states = tree.captureNodeStates();
    width->access = 1;
    width->value.int32Range.minimum = 16;
    width->value.int32Range.maximum = 1024;
    rate->value.doubleRange.maximum = 2.5;
    // No updater moves a step: a restore that wrote it would write a field hosts read unguarded.
    width->value.int32Range.step = 16;
    rate->value.doubleRange.step = 0.5;
    tree.restoreNodeStates(states);
    EXPECT_EQ(width->access, 7);
    EXPECT_EQ(width->value.int32Range.minimum, 8);
    EXPECT_EQ(width->value.int32Range.maximum, 4096);
    EXPECT_EQ(rate->value.doubleRange.maximum, 10.0);
    EXPECT_EQ(width->value.int32Range.step, 16);
    EXPECT_EQ(rate->value.doubleRange.step, 0.5);
    EXPECT_STREQ(width->fgName, "FG_WIDTH");

    width->value.int32Range.maximum = 2048;
    // Adding Height changes the tree's shape after the capture, so the second restore is not
    // applied and the new maximum 2048 stays.
    ASSERT_NE(tree.addInteger(category, "Height", "FG_HEIGHT", 1, 4096, 1, 7, 1, 1, "pixel", 200, 1), nullptr);
    tree.restoreNodeStates(states);
    EXPECT_EQ(width->value.int32Range.maximum, 2048) << "the capture no longer fits the tree";
}
