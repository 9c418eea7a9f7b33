#pragma once
// One FG parameter of an applet as the set and get dispatch see it: its id and name, the setter
// and getter of a port. `Port` is the group's handle of one camera port (its value block and
// its PortContext); every function gets the handle of the port the DMA index named.
//
//   {100, "FG_WIDTH", setInt32<&set_FG_WIDTH>, getStoredInt<&Values::width>}
//   {2000, "FG_CAMSTATUS"}                          // read-only: a set gives -12
//   {24108, "FG_GDX_FILE", nullptr, nullptr, &get_FG_GDX_FILE}   // a text answer
//
// Setters read the value in their own form from the pointer (the adapters of the group do that);
// `type` is the caller's type code, which only the lookup-table rows look at. A text getter
// writes into a buffer of the given capacity, so the dispatcher can hand out a bounded copy
// (type code 22) or answer into the caller's buffer. A row without setter is read-only; a row
// without getter is not readable. Several area tables may describe one id (one gives the
// setter, another the getter): the table merges them.
//
// The fields after the getters are for the parameter description and configuration: the info
// node, the .mcf key and the default belong in this same row when they are added.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace orvo::models {

template <class Port>
struct ValueRow {
    using Setter = void (*)(Port& port, const void* value, std::int32_t type, bool throwOnError);
    using Getter = void (*)(Port& port, void* value, std::int32_t type);
    using TextGetter = void (*)(Port& port, char* buffer, std::size_t capacity);

    std::int32_t id = 0;
    const char* name = nullptr;     // the FG name, as the registry has it
    Setter set = nullptr;           // null: read-only
    Getter get = nullptr;           // null: not readable (unless getText is set)
    TextGetter getText = nullptr;   // texts: type code 22 hands out a copy

    bool readOnly() const { return set == nullptr; }
    bool readable() const { return get != nullptr || getText != nullptr; }
};

// The rows of one applet merged and sorted by id, for a binary search on the hot path. Built
// once; never changed afterwards, so it is read without a lock.
template <class Port>
class ValueTable {
public:
    using Row = ValueRow<Port>;

    ValueTable() = default;
    explicit ValueTable(std::vector<Row> rows) {
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.id < b.id; });
        for (const Row& row : rows) {
            if (!rows_.empty() && rows_.back().id == row.id) {
                merge(rows_.back(), row);
            } else {
                rows_.push_back(row);
            }
        }
    }

    // The row of an id, or null.
    const Row* find(std::int32_t id) const {
        auto it = std::lower_bound(rows_.begin(), rows_.end(), id,
                                   [](const Row& row, std::int32_t key) { return row.id < key; });
        return it != rows_.end() && it->id == id ? &*it : nullptr;
    }

    std::span<const Row> rows() const { return rows_; }
    // Ids that two tables both gave a setter or both a getter; the first one given is kept.
    std::span<const std::int32_t> conflicts() const { return conflicts_; }

private:
    void merge(Row& into, const Row& from) {
        bool clash = false;
        if (!into.name) into.name = from.name;
        if (from.set) {
            clash |= into.set != nullptr;
            if (!into.set) into.set = from.set;
        }
        if (from.get || from.getText) {
            clash |= into.readable();
            if (!into.readable()) {
                into.get = from.get;
                into.getText = from.getText;
            }
        }
        if (clash) conflicts_.push_back(into.id);
    }

    std::vector<Row> rows_;
    std::vector<std::int32_t> conflicts_;
};

}  // namespace orvo::models
