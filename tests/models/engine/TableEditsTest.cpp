// Member tables are the reference table plus edits; a wrong edit is a data fault that must show.

#include "models/common/engine/TableEdits.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace orvo::models {
namespace table_edits_test {

// applyTableEdits matches edits to rows through key(), which here is the name.
struct Row {
    const char* name;
    int value;
    std::string_view key() const { return name; }
};

const Row kReference[] = {{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}};

// Joins the names so that a whole table's order can be compared as one string.
std::string keys(const std::vector<Row>& rows) {
    std::string out;
    for (const Row& row : rows) {
        out += row.name;
    }
    return out;
}

TEST(TableEdits, RemovesThenInsertsAfterAnchorsOrAtTheFront) {
    const std::string_view removed[] = {"B", "D"};
    const Row front[] = {{"X", 9}};
    const Row afterC[] = {{"B", 20}, {"Y", 8}};   // B moved behind C with a new value
    const RowInsertion<Row> inserted[] = {{"", front}, {"C", afterC}};
    // Removals come first, so B can be removed and reinserted behind C with a new value, and an
    // empty anchor means the front: ABCD less B and D gives AC, X in front gives XAC, B and Y
    // after C give XACBY.
    const std::vector<Row> rows = applyTableEdits<Row>(kReference, removed, inserted);
    EXPECT_EQ(keys(rows), "XACBY");
    EXPECT_EQ(rows[3].value, 20);
}

TEST(TableEdits, ReplacementsTakeTheirRowsPlaceAfterInsertionsAndBeforePatches) {
    const Row inserted[] = {{"X", 9}};
    const RowInsertion<Row> insertions[] = {{"A", inserted}};
    const Row replaced[] = {{"C", 30}, {"X", 90}};   // a reference row and an inserted one
    const RowPatch<Row> patches[] = {{"C", [](Row& r) { r.value += 1; }}};
    // The braces hold removals, insertions, patches and replacements; X, inserted after A, can
    // itself be replaced, and C's patch sees its replaced 30, giving 31.
    const std::vector<Row> rows = applyTableEdits<Row>(kReference, {{}, insertions, patches, replaced});
    EXPECT_EQ(keys(rows), "AXBCD");
    EXPECT_EQ(rows[1].value, 90);
    EXPECT_EQ(rows[3].value, 31);
    const Row missing[] = {{"Q", 0}};
    // A replacement whose key no row has after the insertions throws.
    EXPECT_THROW(applyTableEdits<Row>(kReference, {{}, {}, {}, missing}), std::logic_error);
}

TEST(TableEdits, EditsNamingMissingRowsAreRefused) {
    const std::string_view typo[] = {"Q"};
    // Removing a key the reference lacks throws.
    EXPECT_THROW(applyTableEdits<Row>(kReference, typo, {}), std::logic_error);
    const Row extra[] = {{"X", 9}};
    const RowInsertion<Row> badAnchor[] = {{"B", extra}};
    const std::string_view removeB[] = {"B"};
    // Anchors are looked up after the removals, so anchoring on the removed B throws.
    EXPECT_THROW(applyTableEdits<Row>(kReference, removeB, badAnchor), std::logic_error);
}

TEST(TableEdits, ReplacementsStandInPlaceOfTheirKeyAfterTheInsertions) {
    const Row afterA[] = {{"X", 9}};
    const RowInsertion<Row> inserted[] = {{"A", afterA}};
    const Row replaced[] = {{"C", 30}, {"X", 90}};
    const std::vector<Row> rows = applyTableEdits<Row>(kReference, {{}, inserted, {}, replaced});
    EXPECT_EQ(keys(rows), "AXBCD");
    EXPECT_EQ(rows[1].value, 90);
    // With no patch, C keeps the replacement's 30.
    EXPECT_EQ(rows[3].value, 30);
    const std::string_view removeC[] = {"C"};
    // Replacing C after it was removed throws, since a replacement needs its key to be present.
    EXPECT_THROW(applyTableEdits<Row>(kReference, {removeC, {}, {}, replaced}), std::logic_error);
}

}  // namespace table_edits_test
}  // namespace orvo::models
