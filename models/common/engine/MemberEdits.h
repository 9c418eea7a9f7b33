#pragma once
// A member's edits as its group's rules derive them from what the member has (its profile): rows
// left out, inserted or changed, the design blocks it has in place of the reference's rows, and
// the edits of the orders. The rules state each fact of a member once; this record collects what
// follows from it, and the member's definition then points into the record, which the group keeps
// for the whole process (DerivedMembers below).
//
//   MemberEdits<G> m(referenceRows());
//   if (gray) {
//       m.remove({fg::kLutValueRed, fg::kLutValueGreen, fg::kLutValueBlue});
//       m.insert(fg::kLutOutBits, kGrayTable);
//       m.design(kGrayTableDesign);                 // RowEdits<DesignParameterRow>
//   }
//   m.limit(fg::kWidth, &Check::step, 8);            // changes the row only where it differs
//   MemberDefinition<G> d = m.definition(identity, constants);
//
// Every edit names its row by id or design name; one that names a row the member lacks is a fault
// of the rules and throws std::logic_error, when it is made or when the tables are built. Only a
// limit is a rule over the rows a member has: of a row it lacks there is nothing to say.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "models/common/engine/DesignParameterRow.h"
#include "models/common/engine/Group.h"

namespace orvo::models {

template <class G>
class MemberEdits {
public:
    using RowT = Row<G>;

    explicit MemberEdits(std::span<const RowT> reference, std::span<const DesignParameterRow> designReference = {})
        : reference_(reference), designReference_(designReference) {}
    MemberEdits(const MemberEdits&) = delete;
    MemberEdits& operator=(const MemberEdits&) = delete;

    // ---- FG rows ----------------------------------------------------------------------------------
    void remove(std::initializer_list<std::int32_t> ids) {
        for (std::int32_t id : ids) {
            if (!has(id)) throw std::logic_error("member rule removes a missing row: id " + std::to_string(id));
            removed_.push_back(id);
            std::erase_if(replaced_, [id](const RowT& r) { return r.id == id; });
        }
    }
    void remove(std::span<const std::int32_t> ids) {
        for (std::int32_t id : ids) remove({id});
    }
    // Rows of static storage, after the row `after` (0: at the front).
    void insert(std::int32_t after, std::span<const RowT> rows) { inserted_.push_back({after, rows}); }
    // Rows built by the rule, kept here.
    void insert(std::int32_t after, std::vector<RowT> rows) { insert(after, std::span<const RowT>(owned_.emplace_back(std::move(rows)))); }

    // Whether the member has a row of the id so far (the reference's not removed, or one inserted).
    bool has(std::int32_t id) const { return find(id) != nullptr; }
    // The member's row of the id as the rules left it so far.
    const RowT& row(std::int32_t id) const {
        const RowT* row = find(id);
        if (!row) throw std::logic_error("member rule reads a missing row: id " + std::to_string(id));
        return *row;
    }
    // The member's own copy of a row, which stands in place of the row in its table.
    RowT& change(std::int32_t id) {
        for (RowT& r : replaced_) {
            if (r.id == id) return r;
        }
        return replaced_.emplace_back(row(id));
    }
    // The member's own copy of a row changed by `edit`.
    template <class Edit>
    void change(std::int32_t id, Edit&& edit) {
        edit(change(id));
    }
    // A field of a row's check set to `value`, where the member has the row and its value differs.
    template <class T, class V>
    void limit(std::int32_t id, T Check::*field, V value) {
        if (has(id) && row(id).check.*field != static_cast<T>(value)) change(id).check.*field = static_cast<T>(value);
    }
    // A row's value list and the value a port starts with, where they differ.
    void values(std::int32_t id, std::span<const calc::EnumRow> entries, std::int64_t start) {
        const RowT& r = row(id);
        const bool sameList = r.check.kind == Check::Kind::List && r.check.entries.data() == entries.data() &&
                              r.check.entries.size() == entries.size() && r.check.port1Entries.empty();
        const Default d = byDefault(start);
        const bool sameStart = r.byDefault.present && !r.byDefault.perPort && r.byDefault.integer[0] == d.integer[0];
        if (sameList && sameStart) return;
        RowT& own = change(id);
        own.check = list(entries);
        own.byDefault = d;
    }

    // ---- Design rows ------------------------------------------------------------------------------
    // A block of the design: the reference's rows it replaces, and the rows it brings, each run
    // after the row named (blocks whose rows follow rows of another block come after it).
    void design(const RowEdits<DesignParameterRow>& block) {
        designRemoved_.insert(designRemoved_.end(), block.removed.begin(), block.removed.end());
        designInserted_.insert(designInserted_.end(), block.inserted.begin(), block.inserted.end());
        designPatched_.insert(designPatched_.end(), block.patched.begin(), block.patched.end());
    }

    // Every reference design row `matches` accepts: a design part the member lacks is one rule,
    // whatever the number of rows and ports it spans.
    template <class Matches>
    void removeDesignRowsIf(Matches&& matches) {
        for (const DesignParameterRow& d : designReference_) {
            if (matches(d)) designRemoved_.push_back(d.key());
        }
    }
    // Every reference design row of these slots, on every port.
    void removeDesignSlots(std::initializer_list<DesignSlot> slots) {
        removeDesignRowsIf([&](const DesignParameterRow& d) {
            return d.slot.isSet() && std::find(slots.begin(), slots.end(), d.slot) != slots.end();
        });
    }
    void removeDesignRows(std::span<const std::string_view> names) {
        designRemoved_.insert(designRemoved_.end(), names.begin(), names.end());
    }
    // Rows of static storage after the design row named `after`.
    void insertDesignRows(std::string_view after, std::span<const DesignParameterRow> rows) {
        designInserted_.push_back({after, rows});
    }

    // ---- Orders -----------------------------------------------------------------------------------
    // The same edit of the tree, .mcf key and default orders.
    void reorder(const OrderEdits& edit) {
        orderRemoved_.insert(orderRemoved_.end(), edit.removed.begin(), edit.removed.end());
        orderInserted_.insert(orderInserted_.end(), edit.inserted.begin(), edit.inserted.end());
    }

    // Whether the rules found nothing in which the member differs from the reference.
    bool empty() const {
        return removed_.empty() && inserted_.empty() && replaced_.empty() && designRemoved_.empty() &&
               designInserted_.empty() && designPatched_.empty() && orderRemoved_.empty() && orderInserted_.empty();
    }

    // A text or an icon the rules made for the member's identity, kept here.
    const char* keep(std::string text) { return texts_.emplace_back(std::move(text)).c_str(); }
    std::span<const unsigned char> keep(std::vector<unsigned char> png) {
        icon_ = std::move(png);
        return icon_;
    }

    // The definition, pointing into this record: made once the rules are done.
    MemberDefinition<G> definition(MemberIdentity identity, const AppletConstants& constants) const {
        if (!icon_.empty()) identity.icon = icon_;
        const OrderEdits order{orderRemoved_, orderInserted_};
        return {identity, constants, {removed_, inserted_, {}, replaced_}, {designRemoved_, designInserted_, designPatched_},
                order, order, order};
    }

private:
    const RowT* find(std::int32_t id) const {
        for (const RowT& r : replaced_) {
            if (r.id == id) return &r;
        }
        for (auto it = inserted_.rbegin(); it != inserted_.rend(); ++it) {
            for (const RowT& r : it->rows) {
                if (r.id == id) return &r;
            }
        }
        if (std::find(removed_.begin(), removed_.end(), id) != removed_.end()) return nullptr;
        for (const RowT& r : reference_) {
            if (r.id == id) return &r;
        }
        return nullptr;
    }

    std::span<const RowT> reference_;
    std::span<const DesignParameterRow> designReference_;
    std::vector<std::int32_t> removed_;
    std::vector<RowInsertion<RowT>> inserted_;
    std::deque<std::vector<RowT>> owned_;
    std::vector<RowT> replaced_;
    std::vector<std::string_view> designRemoved_;
    std::vector<RowInsertion<DesignParameterRow>> designInserted_;
    std::vector<RowPatch<DesignParameterRow>> designPatched_;
    std::vector<std::int32_t> orderRemoved_;
    std::vector<IdInsertion> orderInserted_;
    std::deque<std::string> texts_;
    std::vector<unsigned char> icon_;
};

// The last two parts of a version, as the wrapper states its own ("2.1.1.7" -> "1.7"): a piece of
// the same text.
constexpr const char* lastTwoParts(const char* version) {
    const char* last = nullptr;
    const char* secondLast = nullptr;
    for (const char* c = version; *c != '\0'; ++c) {
        if (*c == '.') {
            secondLast = last;
            last = c;
        }
    }
    return secondLast ? secondLast + 1 : version;
}

// The definitions of a group's members, derived once from their records:
// derive(record, edits) applies the group's rules to the edits and returns the definition.
template <class G>
class DerivedMembers {
public:
    template <class Record, class Derive>
    DerivedMembers(std::span<const Row<G>> reference, std::span<const Record> records, Derive derive,
                   std::span<const DesignParameterRow> designReference = {}) {
        for (const Record& record : records) {
            MemberEdits<G>& edits =
                *edits_.emplace_back(std::make_unique<MemberEdits<G>>(reference, designReference));
            definitions_.push_back(derive(record, edits));
        }
    }
    std::span<const MemberDefinition<G>> definitions() const { return definitions_; }

private:
    std::vector<std::unique_ptr<MemberEdits<G>>> edits_;
    std::vector<MemberDefinition<G>> definitions_;
};

}  // namespace orvo::models
