#pragma once
// Member applets of a group are their reference applet's tables plus a few edits: rows left out,
// rows inserted after a named row (or at the front). The edits are data beside the reference
// table; applyTableEdits turns them into the member's table once, at first use.
//
//   const Row kInserted[] = {{"NEW_ROW", ...}};
//   const RowInsertion<Row> kInsertions[] = {{"AFTER_THIS", kInserted}};
//   std::vector<Row> rows = applyTableEdits<Row>(kReference, kRemovedNames, kInsertions);
//
// Rows are matched by their key() text. An edit that names a row the table does not hold is a
// fault in the data and throws std::logic_error, so a typo never silently yields a wrong table.
// Removals apply first, then the insertions in their order; a row may be removed and inserted
// again to move it or change its fields.

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvo::models {

template <class Row>
struct RowInsertion {
    std::string_view after;     // empty: at the front of the table
    std::span<const Row> rows;
};

template <class Row>
std::vector<Row> applyTableEdits(std::span<const Row> reference,
                                 std::span<const std::string_view> removed,
                                 std::span<const RowInsertion<Row>> insertions) {
    std::vector<Row> rows;
    rows.reserve(reference.size());
    for (const Row& row : reference) {
        if (std::find(removed.begin(), removed.end(), row.key()) == removed.end()) {
            rows.push_back(row);
        }
    }
    if (rows.size() + removed.size() != reference.size()) {
        throw std::logic_error("table edit removes a row the table does not hold exactly once");
    }
    for (const RowInsertion<Row>& insertion : insertions) {
        auto at = rows.begin();
        if (!insertion.after.empty()) {
            at = std::find_if(rows.begin(), rows.end(),
                              [&](const Row& row) { return row.key() == insertion.after; });
            if (at == rows.end()) {
                throw std::logic_error("table edit inserts after a missing row: " +
                                       std::string(insertion.after));
            }
            ++at;
        }
        rows.insert(at, insertion.rows.begin(), insertion.rows.end());
    }
    return rows;
}

}  // namespace orvo::models
