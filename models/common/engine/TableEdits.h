#pragma once
// Member applets of a group are their reference applet's tables plus a few edits: rows left out,
// rows inserted after a given row (or at the front), rows replaced or patched in place. The edits are data
// beside the reference table; applyTableEdits turns them into the member's table once, at first
// use.
//
//   const Row kInserted[] = {...};
//   const RowInsertion<Row> kInsertions[] = {{fg::kImgSelect, kInserted}};
//   const RowPatch<Row> kPatches[] = {{fg::kWidth, [](Row& r) { r.check.step = 1; }}};
//   std::vector<Row> rows = applyTableEdits<Row>(kReference, {kRemoved, kInsertions, kPatches});
//
// Rows are matched by their key(): an FG parameter row by its id, a design-parameter row by its
// design name. An edit that names a row the table does not hold is a fault in the data and throws
// std::logic_error, so a wrong key never silently yields a wrong table. Removals apply first, then
// the insertions in their order, then the replacements (a row that stands in place of the table's
// row of its key), then the patches; a row may be removed and inserted again to move it.
//
// Orders the system fixes apart from the rows (info-tree creation, .mcf keys, defaults) are id
// lists; a member edits them the same way (OrderEdits), by id.

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvo::models {

// The key rows of a table are matched by.
template <class Row>
using RowKey = std::remove_cvref_t<decltype(std::declval<const Row&>().key())>;

template <class Row>
struct RowInsertion {
    RowKey<Row> after{};        // the key's empty value (no text, id 0): at the front of the table
    std::span<const Row> rows;
};

template <class Row>
struct RowPatch {
    RowKey<Row> key{};
    void (*apply)(Row& row);
};

template <class Row>
struct RowEdits {
    std::span<const RowKey<Row>> removed{};
    std::span<const RowInsertion<Row>> inserted{};
    std::span<const RowPatch<Row>> patched{};
    std::span<const Row> replaced{};
};

namespace table_edits_detail {
inline std::string keyText(std::string_view key) { return std::string(key); }
inline std::string keyText(std::int32_t key) { return "id " + std::to_string(key); }
}  // namespace table_edits_detail

template <class Row>
std::vector<Row> applyTableEdits(std::span<const Row> reference, const RowEdits<Row>& edits) {
    std::vector<Row> rows;
    rows.reserve(reference.size());
    for (const Row& row : reference) {
        if (std::find(edits.removed.begin(), edits.removed.end(), row.key()) == edits.removed.end()) {
            rows.push_back(row);
        }
    }
    if (rows.size() + edits.removed.size() != reference.size()) {
        throw std::logic_error("table edit removes a row the table does not hold exactly once");
    }
    const auto find = [&rows](const RowKey<Row>& key, const char* what) {
        auto at = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.key() == key; });
        if (at == rows.end()) {
            throw std::logic_error(std::string("table edit ") + what + " a missing row: " + table_edits_detail::keyText(key));
        }
        return at;
    };
    for (const RowInsertion<Row>& insertion : edits.inserted) {
        auto at = insertion.after == RowKey<Row>{} ? rows.begin() : find(insertion.after, "inserts after") + 1;
        rows.insert(at, insertion.rows.begin(), insertion.rows.end());
    }
    for (const Row& row : edits.replaced) *find(row.key(), "replaces") = row;
    for (const RowPatch<Row>& patch : edits.patched) patch.apply(*find(patch.key, "patches"));
    return rows;
}

// The older form: removals and insertions only.
template <class Row>
std::vector<Row> applyTableEdits(std::span<const Row> reference, std::span<const RowKey<Row>> removed,
                                 std::span<const RowInsertion<Row>> insertions) {
    return applyTableEdits<Row>(reference, RowEdits<Row>{removed, insertions, {}});
}

// ---- Id lists ---------------------------------------------------------------------------------------
struct IdInsertion {
    std::int32_t after;                 // 0: at the front
    std::span<const std::int32_t> ids;
};

struct OrderEdits {
    std::span<const std::int32_t> removed{};
    std::span<const IdInsertion> inserted{};
};

inline std::vector<std::int32_t> applyOrderEdits(std::span<const std::int32_t> reference, const OrderEdits& edits) {
    std::vector<std::int32_t> ids;
    ids.reserve(reference.size());
    for (std::int32_t id : reference) {
        if (std::find(edits.removed.begin(), edits.removed.end(), id) == edits.removed.end()) ids.push_back(id);
    }
    if (ids.size() + edits.removed.size() != reference.size()) {
        throw std::logic_error("order edit removes an id the list does not hold exactly once");
    }
    for (const IdInsertion& insertion : edits.inserted) {
        auto at = ids.begin();
        if (insertion.after != 0) {
            at = std::find(ids.begin(), ids.end(), insertion.after);
            if (at == ids.end()) {
                throw std::logic_error("order edit inserts after a missing id: " + std::to_string(insertion.after));
            }
            ++at;
        }
        ids.insert(at, insertion.ids.begin(), insertion.ids.end());
    }
    return ids;
}

}  // namespace orvo::models
