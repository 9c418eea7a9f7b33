#pragma once
// A member applet derived from what it has (its profile) by its group's rules. The rules are
// written once per group; for each member they call the edit operations below, and definition()
// hands the group a MemberDefinition whose spans point into this object. The group keeps the
// objects for the life of the process (DerivedMembers), so the tables are built once, at first use.
//
//   void derive(const Profile& p, DerivedMember<G>& m) {
//       if (p.colour == Colour::Gray) {
//           m.removeRows(kWhiteBalanceIds);
//           m.insertRows(fg::kLutOutBits, kGrayTable);
//           m.removeDesignSlots({slot(LutSlot::Red), slot(LutSlot::Green), slot(LutSlot::Blue)});
//       }
//       m.patchRow(fg::kWidth, [&](Row<G>& r) { r.check = range(p.minWidth, p.limit, p.step); });
//   }
//
// A design row is removed by what it is (its slot, or its name where it has none), so "the member
// has no X" is one statement whatever the number of rows and ports X spans. Every edit still names
// rows by their keys; a key the table lacks throws std::logic_error when the member is built.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "models/common/engine/DesignParameterRow.h"
#include "models/common/engine/Group.h"
#include "models/common/engine/TableEdits.h"

namespace orvo::models {

template <class G>
class DerivedMember {
public:
    using RowT = Row<G>;

    DerivedMember(std::span<const RowT> referenceRows, std::span<const DesignParameterRow> referenceDesignRows)
        : referenceRows_(referenceRows), referenceDesignRows_(referenceDesignRows) {}
    DerivedMember(const DerivedMember&) = delete;
    DerivedMember& operator=(const DerivedMember&) = delete;

    // ---- FG rows --------------------------------------------------------------------------------
    void removeRows(std::span<const std::int32_t> ids) { removedRows_.insert(removedRows_.end(), ids.begin(), ids.end()); }
    void removeRows(std::initializer_list<std::int32_t> ids) { removeRows(std::span<const std::int32_t>(ids.begin(), ids.size())); }
    // Rows of static storage after the row of `after` (0: at the front).
    void insertRows(std::int32_t after, std::span<const RowT> rows) { insertedRows_.push_back({after, rows}); }
    // The member's row of `id` changed in place: `change` gets the row as the member has it so far
    // (an earlier change, an inserted row, else the reference's).
    template <class Change>
    void patchRow(std::int32_t id, Change&& change) {
        for (RowT& r : replacedRows_) {
            if (r.id == id) {
                change(r);
                return;
            }
        }
        RowT r = row(id);
        change(r);
        replacedRows_.push_back(r);
    }
    // Whether the member keeps the reference's row of `id` (the removals so far).
    bool keeps(std::int32_t id) const {
        for (std::int32_t removed : removedRows_) {
            if (removed == id) return false;
        }
        return findIn(referenceRows_, id) != nullptr;
    }
    // The member's row of `id` as the edits so far leave it; throws for an id it has no row for.
    const RowT& row(std::int32_t id) const {
        for (const RowT& r : replacedRows_) {
            if (r.id == id) return r;
        }
        for (const RowInsertion<RowT>& insertion : insertedRows_) {
            if (const RowT* r = findIn(insertion.rows, id)) return *r;
        }
        const RowT* r = keeps(id) ? findIn(referenceRows_, id) : nullptr;
        if (r == nullptr) throw std::logic_error("member rule reads a row the member has not: id " + std::to_string(id));
        return *r;
    }

    // ---- Design rows ----------------------------------------------------------------------------
    // Every reference design row `matches` accepts.
    template <class Matches>
    void removeDesignRowsIf(Matches&& matches) {
        for (const DesignParameterRow& d : referenceDesignRows_) {
            if (matches(d)) removedDesignRows_.push_back(d.key());
        }
    }
    // Every reference design row of these slots, on every port.
    void removeDesignSlots(std::initializer_list<DesignSlot> slots) {
        removeDesignRowsIf([&](const DesignParameterRow& d) {
            for (const DesignSlot& s : slots) {
                if (d.slot.isSet() && d.slot == s) return true;
            }
            return false;
        });
    }
    void removeDesignRows(std::span<const std::string_view> names) {
        removedDesignRows_.insert(removedDesignRows_.end(), names.begin(), names.end());
    }
    void insertDesignRows(std::string_view after, std::span<const DesignParameterRow> rows) {
        insertedDesignRows_.push_back({after, rows});
    }

    // ---- Identity -------------------------------------------------------------------------------
    // An icon drawn for this member: kept here, handed out through the identity.
    void keepIcon(std::vector<unsigned char> png) { icon_ = std::move(png); }

    // The member as its group's engines read it. The edits must be complete: the spans point into
    // this object.
    MemberDefinition<G> definition(MemberIdentity identity, const AppletConstants& constants) const {
        if (!icon_.empty()) identity.icon = icon_;
        MemberDefinition<G> d{identity, constants};
        d.rows = {removedRows_, insertedRows_, {}, replacedRows_};
        d.designRows = {removedDesignRows_, insertedDesignRows_};
        return d;
    }

private:
    static const RowT* findIn(std::span<const RowT> rows, std::int32_t id) {
        for (const RowT& r : rows) {
            if (r.id == id) return &r;
        }
        return nullptr;
    }

    std::span<const RowT> referenceRows_;
    std::span<const DesignParameterRow> referenceDesignRows_;
    std::vector<std::int32_t> removedRows_;
    std::vector<RowInsertion<RowT>> insertedRows_;
    std::vector<RowT> replacedRows_;
    std::vector<std::string_view> removedDesignRows_;
    std::vector<RowInsertion<DesignParameterRow>> insertedDesignRows_;
    std::vector<unsigned char> icon_;
};

// A group's members derived from their entries (identity and profile) by the group's rules, built
// once and kept for the life of the process. `derive(entry, member)` applies the rules to the
// member's edits and returns its definition (DerivedMember::definition).
template <class G>
class DerivedMembers {
public:
    template <class Entry, class Derive>
    DerivedMembers(std::span<const Entry> entries, std::span<const Row<G>> referenceRows,
                   std::span<const DesignParameterRow> referenceDesignRows, Derive&& derive) {
        edits_.reserve(entries.size());
        definitions_.reserve(entries.size());
        for (const Entry& entry : entries) {
            edits_.push_back(std::make_unique<DerivedMember<G>>(referenceRows, referenceDesignRows));
            definitions_.push_back(derive(entry, *edits_.back()));
        }
    }

    std::span<const MemberDefinition<G>> definitions() const { return definitions_; }

private:
    std::vector<std::unique_ptr<DerivedMember<G>>> edits_;
    std::vector<MemberDefinition<G>> definitions_;
};

}  // namespace orvo::models
