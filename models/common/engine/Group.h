#pragma once
// A group of applets described as data: its reference applet's rows (FG parameters and design
// parameters), the orders the system fixes apart from the rows, its info categories, the
// updaters that follow a change, its event blocks, and its members as edit sets over the
// reference. The engines (value dispatch, info tree, .mcf keys, defaults, Info,
// registry) read a group only through this record.
//
//   struct DualAreaGroup {
//       using Values = DualAreaValues;     // the per-port value block
//       using Shared = DualAreaShared;     // what both ports of an object share
//       static const GroupDefinition<DualAreaGroup>& definition();
//       ... hooks: initialValues, readDesignMetadata (see GroupApplet.h)
//   };
//
// A member's tables are built once per process on first use (race-free) and never change.

#include <algorithm>
#include <memory>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "models/common/engine/DesignParameterRow.h"
#include "models/common/engine/EventRegistry.h"
#include "models/common/engine/PortContext.h"
#include "models/common/engine/TableEdits.h"
#include "models/common/engine/FgRow.h"

namespace orvo::models {

// One category of a group's info tree; parent kNoCategory: top level.
struct CategoryRow {
    const char* displayName;
    std::uint8_t parent;
};

// An updater that follows a change of `changedId` on the same port: a dependent limit, an
// access flag. Never fails towards the setter.
template <class G>
struct Dependent {
    std::int32_t changedId;
    void (*update)(Port<G>& port);
};

// An FG constant of an applet's Info answers (name -> value): the named entries of the value lists
// of the member's rows.
struct FgConstantRow {
    const char* name;
    std::int32_t value;

    std::string_view key() const { return name; }
};

// What Info tells of one applet besides its constants.
struct MemberIdentity {
    const char* name = "";
    const char* version = "";
    const char* buildVersion = "";
    const char* wrapperVersion = "";   // the last two parts of the version
    const char* description = "";
    const char* category = "";
    const char* classString = "";
    const char* gdxId = "";            // identifier 1: the image's __GDX_ID__ field
    const char* multiDataId = "";      // identifier 2: the image's :0GDX_MULTI_DATA_ID__ field
    std::size_t imageSize = 0;         // size of the embedded hardware applet image
    std::span<const unsigned char> icon{};
    // Numbers the group's Info table answers per member (InfoExport.h).
    std::int32_t numbers[4] = {0, 0, 0, 0};
};

template <class G>
struct MemberDefinition {
    MemberIdentity identity;
    AppletConstants constants;
    RowEdits<Row<G>> rows{};
    RowEdits<DesignParameterRow> designRows{};
    OrderEdits treeOrder{};
    OrderEdits configOrder{};
    OrderEdits defaultOrder{};
};

template <class G>
struct GroupDefinition {
    std::int32_t portCount = 2;
    std::span<const Row<G>> rows;                          // reference rows, registry order
    std::span<const DesignParameterRow> designRows;        // reference design rows, lookup order
    std::span<const std::int32_t> treeOrder;               // info-node creation order
    std::span<const std::int32_t> configOrder;             // .mcf key order
    std::span<const std::int32_t> defaultOrder;            // order the defaults are applied in
    std::span<const CategoryRow> categories;               // the layout, indexed by Category
    std::span<const std::span<const Dependent<G>>> dependents;   // lists of updaters, merged
    std::span<const std::span<const SdkEventRow>> eventBlocks;
    std::span<const MemberDefinition<G>> members;          // members[0]: the reference applet
};

// One member's tables, built from the reference and its edits.
template <class G>
class Member {
public:
    using RowT = Row<G>;

    Member(const GroupDefinition<G>& group, const MemberDefinition<G>& definition)
        : group_(&group), definition_(&definition),
          rows_(applyTableEdits<RowT>(group.rows, definition.rows)),
          designRows_(applyTableEdits<DesignParameterRow>(group.designRows, definition.designRows)),
          treeOrder_(present(applyOrderEdits(group.treeOrder, definition.treeOrder))),
          configOrder_(present(applyOrderEdits(group.configOrder, definition.configOrder))),
          defaultOrder_(present(applyOrderEdits(group.defaultOrder, definition.defaultOrder))),
          infoConstants_(constantsOfLists(rows_, group.portCount > 1)),
          gdxFileName_(std::string(definition.identity.name) + ".gdx") {
        byId_.reserve(rows_.size());
        for (const RowT& row : rows_) byId_.push_back(&row);
        std::stable_sort(byId_.begin(), byId_.end(), [](const RowT* a, const RowT* b) { return a->id < b->id; });
        constantsByName_ = infoConstants_;
        std::stable_sort(constantsByName_.begin(), constantsByName_.end(),
                         [](const FgConstantRow& a, const FgConstantRow& b) { return a.key() < b.key(); });
    }
    Member(const Member&) = delete;
    Member& operator=(const Member&) = delete;

    const GroupDefinition<G>& group() const { return *group_; }
    const MemberIdentity& identity() const { return definition_->identity; }
    const AppletConstants& constants() const { return definition_->constants; }
    const char* name() const { return definition_->identity.name; }
    // The design file's name: the applet's name and ".gdx".
    const char* gdxFileName() const { return gdxFileName_.c_str(); }

    std::span<const RowT> rows() const { return rows_; }
    std::span<const DesignParameterRow> designRows() const { return designRows_; }
    std::span<const std::int32_t> treeOrder() const { return treeOrder_; }
    std::span<const std::int32_t> configOrder() const { return configOrder_; }
    std::span<const std::int32_t> defaultOrder() const { return defaultOrder_; }
    std::span<const FgConstantRow> infoConstants() const { return infoConstants_; }

    // The row of an id, or null: a binary search, no allocation.
    const RowT* find(std::int32_t id) const {
        auto it = std::lower_bound(byId_.begin(), byId_.end(), id,
                                   [](const RowT* row, std::int32_t key) { return row->id < key; });
        return it != byId_.end() && (*it)->id == id ? *it : nullptr;
    }
    // The row of an FG name, or null (start-up and tests only: a linear search).
    const RowT* findByName(std::string_view name) const {
        for (const RowT& row : rows_) {
            if (name == row.name) return &row;
        }
        return nullptr;
    }
    // The value of an Info constant by exact name.
    bool constantValue(std::string_view name, std::int32_t* value) const {
        auto it = std::lower_bound(constantsByName_.begin(), constantsByName_.end(), name,
                                   [](const FgConstantRow& row, std::string_view k) { return row.key() < k; });
        if (it == constantsByName_.end() || it->key() != name) return false;
        if (value) *value = it->value;
        return true;
    }

private:
    // The named entries of every value list of the rows, in row order, each name once; the second
    // port's lists only where the group has a second port (a one-port applet knows no constant
    // that only port 1 offers).
    static std::vector<FgConstantRow> constantsOfLists(const std::vector<RowT>& rows, bool secondPort) {
        std::vector<FgConstantRow> constants;
        const auto add = [&constants](std::span<const calc::EnumRow> entries) {
            for (const calc::EnumRow& e : entries) {
                if (e.fgName == nullptr) continue;
                const bool known = std::any_of(constants.begin(), constants.end(),
                                               [&](const FgConstantRow& c) { return c.key() == e.fgName; });
                if (!known) constants.push_back({e.fgName, e.value});
            }
        };
        for (const RowT& row : rows) {
            if (row.check.kind != Check::Kind::List) continue;
            add(row.check.entries);
            if (secondPort) add(row.check.port1Entries);
        }
        return constants;
    }

    // An order list keeps only the ids this member has rows for.
    std::vector<std::int32_t> present(std::vector<std::int32_t> ids) const {
        std::erase_if(ids, [this](std::int32_t id) {
            return std::none_of(rows_.begin(), rows_.end(), [id](const RowT& row) { return row.id == id; });
        });
        return ids;
    }

    const GroupDefinition<G>* group_;
    const MemberDefinition<G>* definition_;
    std::vector<RowT> rows_;
    std::vector<const RowT*> byId_;
    std::vector<DesignParameterRow> designRows_;
    std::vector<std::int32_t> treeOrder_;
    std::vector<std::int32_t> configOrder_;
    std::vector<std::int32_t> defaultOrder_;
    std::vector<FgConstantRow> infoConstants_;
    std::vector<FgConstantRow> constantsByName_;
    std::string gdxFileName_;
};

// The members of a group, built together on first use; afterwards only read.
template <class G>
class GroupMembers {
public:
    static const GroupMembers& get() {
        static const GroupMembers members(G::definition());
        return members;
    }

    std::size_t size() const { return members_.size(); }
    const Member<G>& operator[](std::size_t i) const { return *members_[i]; }
    // The member of a name, or null.
    const Member<G>* byName(std::string_view name) const {
        for (const auto& m : members_) {
            if (name == m->name()) return m.get();
        }
        return nullptr;
    }
    std::size_t indexOf(const Member<G>& member) const {
        for (std::size_t i = 0; i < members_.size(); ++i) {
            if (members_[i].get() == &member) return i;
        }
        return 0;
    }

    // Every updater of the group, each once, in table order of its first appearance.
    std::span<const Dependent<G>> distinctDependents() const { return distinct_; }

    // Dependents sorted by changed id (stable: the updaters of one id run in table order).
    std::span<const Dependent<G>> dependentsOf(std::int32_t changedId) const {
        auto lo = std::lower_bound(dependents_.begin(), dependents_.end(), changedId,
                                   [](const Dependent<G>& d, std::int32_t id) { return d.changedId < id; });
        auto hi = lo;
        while (hi != dependents_.end() && hi->changedId == changedId) ++hi;
        return {lo, hi};
    }

private:
    explicit GroupMembers(const GroupDefinition<G>& group) {
        for (const auto& list : group.dependents) dependents_.insert(dependents_.end(), list.begin(), list.end());
        for (const MemberDefinition<G>& m : group.members) members_.push_back(std::make_unique<Member<G>>(group, m));
        for (const Dependent<G>& d : dependents_) {
            const bool known = std::any_of(distinct_.begin(), distinct_.end(),
                                           [&d](const Dependent<G>& other) { return other.update == d.update; });
            if (!known) distinct_.push_back(d);
        }
        std::stable_sort(dependents_.begin(), dependents_.end(),
                         [](const Dependent<G>& a, const Dependent<G>& b) { return a.changedId < b.changedId; });
    }

    std::vector<std::unique_ptr<Member<G>>> members_;
    std::vector<Dependent<G>> dependents_;
    std::vector<Dependent<G>> distinct_;
};

}  // namespace orvo::models
