// Building the dual-area parameter-info tree: the fixed part from the node table, the direct
// register branch from the runtime's register list and the DZTA_ branch from the SDK's tree.

#include "models/dual_area/DualAreaInfoTree.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/applet/FgZtWrapper.h"
#include "framework/sdk/DesignRuntime.h"
#include "models/dual_area/DualAreaFgParameters.h"
#include "models/dual_area/DualAreaInfoNodes.h"
#include "models/dual_area/FgZtWrapperImpl.h"

namespace orvo::models::dual_area {

using info::ParameterInfoNode;
using info::ParameterInfoTree;

namespace {

// Display names of the two top-level branches. addDirectRegisterNodes and addDirectDesignNodes
// create these headings for each port before checking their inputs, so a heading can stand with no
// leaves under it.
constexpr const char* kDirectRegisterCategory = "Direct Register Access";
constexpr const char* kDirectDesignCategory = "Direct ZT Access";

// Anything that is not a category counts as a leaf, whatever its kind. Both tree searches use this
// test to decide between matching a node and descending into it.
bool isLeaf(const ParameterInfoNode& node) { return node.kind != info::kKindCategory; }

// FG names of the applet by id, for the node rows.
class FgNames {
public:
    // Collects (id, name) pairs from the applet's FG rows and sorts them so that of() can binary
    // search by id.
    explicit FgNames(DualAreaApplet applet) {
        for (const FgParameterRow& row : fgParameterRows(applet)) byId_.emplace_back(row.id, row.name);
        std::sort(byId_.begin(), byId_.end());
    }
    const char* of(std::int32_t id) const {
        // The comparator looks only at the id, so the probe's null name plays no part. With
        // duplicate ids, lower_bound stops at the first pair of that id in sorted order.
        auto it = std::lower_bound(byId_.begin(), byId_.end(), std::pair<std::int32_t, const char*>(id, nullptr),
                                   [](const auto& a, const auto& b) { return a.first < b.first; });
        // Null when no FG row has the id. add() turns that null into an empty FG name, so a node
        // is still created.
        return it != byId_.end() && it->first == id ? it->second : nullptr;
    }

private:
    std::vector<std::pair<std::int32_t, const char*>> byId_;
};

// ---- Fixed part -------------------------------------------------------------------------------

class FixedPartBuilder {
public:
    // One builder per port. Categories are made lazily and remembered in categories_, so each
    // category appears once in that port's tree, however many rows use it.
    FixedPartBuilder(ParameterInfoTree& tree, std::int32_t port, const FgNames& names)
        : tree_(tree), port_(port), names_(names) {}

    void add(const InfoNodeRow& row) {
        // The category chain is resolved before the node is added, so every parent exists first.
        // Nodes then join their category in table order.
        ParameterInfoNode* parent = category(row.category);
        const char* fgName = names_.of(row.fgId);
        if (fgName == nullptr) fgName = "";
        // Keeps only the low 32 bits and reads them as signed. The tables give limits as unsigned
        // numbers, so a maximum of 0xFFFFFFFF reaches the tree as -1. Bits above 32 are dropped.
        const auto i32 = [](std::uint64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); };
        switch (row.kind) {
        case InfoNodeKind::Integer:
            // The visibility argument is 1 for every fixed node. row.fgId becomes the node's FG id
            // for this port.
            tree_.addInteger(parent, row.displayName, fgName, i32(row.minimum), i32(row.maximum), i32(row.step),
                             row.access, row.level, 1, row.unit, row.fgId, port_);
            break;
        case InfoNodeKind::UnsignedInteger64:
            tree_.addUnsignedInteger64(parent, row.displayName, fgName, row.minimum, row.maximum, row.step,
                                       row.access, row.level, 1, row.unit, row.fgId, port_);
            break;
        case InfoNodeKind::Double:
            tree_.addDouble(parent, row.displayName, fgName, row.realMinimum, row.realMaximum, row.realStep,
                            row.access, row.level, 1, row.unit, row.fgId, port_);
            break;
        case InfoNodeKind::IntegerArray:
            tree_.addIntegerArray(parent, row.displayName, fgName, row.elementCount, i32(row.minimum),
                                  i32(row.maximum), row.access, row.level, 1, row.unit, row.fgId, port_);
            break;
        case InfoNodeKind::String:
            tree_.addString(parent, row.displayName, fgName, row.value, row.access, row.level, 1, row.unit,
                            row.fgId, port_);
            break;
        case InfoNodeKind::Enumeration: {
            // Port 1 takes port1Entries when the row has them. Every other port, and port 1
            // without such a list, takes entries.
            const auto entries = row.entriesOf(port_);
            // The entry count is fixed when the node is created, and the entries are then set by
            // index. If the adder refuses the node (null), no entries are set.
            ParameterInfoNode* node =
                tree_.addEnumeration(parent, row.displayName, fgName, static_cast<std::int32_t>(entries.size()),
                                     row.access, row.level, 1, row.unit, row.fgId, port_);
            // An entry that cannot be copied stays empty; the others are still added.
            for (std::size_t k = 0; node != nullptr && k < entries.size(); ++k) {
                tree_.setEnumEntry(node, static_cast<std::int32_t>(k), entries[k].displayText, entries[k].value,
                                   entries[k].fgName);
            }
            break;
        }
        }
    }

private:
    // The category of a row, created with its parents on first use.
    ParameterInfoNode* category(InfoCategory c) {
        const auto index = static_cast<std::size_t>(c);
        // made_ marks that creation was tried, not that it succeeded. A category the tree refused
        // (null) is not asked for again, and the rows under it get the null pointer as their
        // parent.
        if (!made_[index]) {
            const InfoCategoryRow& row = infoCategoryRow(c);
            // Recursing on the parent first builds the chain top-down, so an ancestor always
            // exists before its child category is added. A parent of Count means top level, passed
            // as a null parent.
            ParameterInfoNode* parent = row.parent == InfoCategory::Count ? nullptr : category(row.parent);
            categories_[index] = tree_.addCategory(port_, parent, row.displayName);
            made_[index] = true;
        }
        return categories_[index];
    }

    ParameterInfoTree& tree_;
    std::int32_t port_;
    const FgNames& names_;
    // Indexed by InfoCategory and filled only by category().
    std::array<ParameterInfoNode*, kInfoCategoryCount> categories_{};
    std::array<bool, kInfoCategoryCount> made_{};
};

// ---- Direct register access -------------------------------------------------------------------

void addDirectRegisterNodes(ParameterInfoTree& tree, std::int32_t port, const DesignRegisterQueries& q) {
    ParameterInfoNode* category = tree.addCategory(port, nullptr, kDirectRegisterCategory);
    // The category is created before the queries are checked. If any of the five queries is
    // missing, the branch stays empty.
    if (category == nullptr || !q.count || !q.nameAt || !q.idOf || !q.widthOf || !q.flagsOf) return;
    const std::int32_t count = q.count();
    // Register numbers run from 1 to count inclusive. A count of 0 or less adds nothing.
    for (std::int32_t number = 1; number <= count; ++number) {
        const char* name = q.nameAt(number);
        if (name == nullptr) continue;   // the runtime has no register of that number
        // The name is copied into a string owned here before further runtime calls. Both the
        // display name and the FG name are built from that copy.
        const std::string registerName(name);
        const std::int32_t id = q.idOf(registerName.c_str());
        // A negative width is read as 0, which gives an integer node with maximum 0.
        const std::int32_t width = std::max(q.widthOf(id), 0);
        // Nonzero flags give access 7 and zero flags give access 1. These are the same numbers the
        // fixed rows use for access.
        const std::int32_t access = q.flagsOf(id) != 0 ? 7 : 1;
        // A register named CTRL of width 12 shows as "CTRL (12)", with the FG name DRA_CTRL.
        const std::string displayName = registerName + " (" + std::to_string(width) + ")";
        const std::string fgName = "DRA_" + registerName;
        // The node's FG id is the runtime's register id shifted by applet::kDirectRegisterIdBase.
        const std::int32_t fgId = id + applet::kDirectRegisterIdBase;
        if (width <= 32) {
            // Width 32 is handled separately because shifting a 32-bit value by 32 is undefined.
            // Width 12 gives a maximum of 4095. Width 32 gives 0xFFFFFFFF, which the cast below
            // passes on as -1.
            const std::uint32_t maximum = width == 32 ? 0xFFFFFFFFu : (std::uint32_t{1} << width) - 1;
            tree.addInteger(category, displayName.c_str(), fgName.c_str(), 0, static_cast<std::int32_t>(maximum), 1,
                            access, 1, 1, nullptr, fgId, port);
        } else {
            // Widths 33 to 63 get a maximum of 2^width - 1. Widths of 64 and above get all ones,
            // which avoids a 64-bit shift by 64.
            const std::uint64_t maximum = width >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << width) - 1;
            tree.addUnsignedInteger64(category, displayName.c_str(), fgName.c_str(), 0, maximum, 1, access, 1, 1,
                                      nullptr, fgId, port);
        }
    }
}

// ---- Exposed design parameters ----------------------------------------------------------------

// Where a leaf of the SDK's tree was found: the leaf and the chain of categories above it.
struct FoundLeaf {
    const ParameterInfoNode* leaf = nullptr;
    std::vector<const ParameterInfoNode*> path;   // top-level category first
};

// Depth first over the SDK's tree, as the copy rules describe it: the most recently pushed
// category is taken, its children looked at in order (a leaf with the id ends the search, a
// child category is pushed), then the category linked as its next is pushed.
FoundLeaf findSdkLeaf(const ParameterInfoNode* root, std::int32_t designId) {
    struct Record {
        // The record index of the category this node was reached from, or -1 for the root. The
        // path to a found leaf is rebuilt by walking back through these indices.
        const ParameterInfoNode* node;
        std::ptrdiff_t parent;
    };
    // A malformed tree (a cycle through the links) must not keep the start-up busy for ever.
    constexpr std::size_t kVisitLimit = 1u << 20;
    std::vector<Record> records{{root, -1}};
    std::vector<std::size_t> stack{0};
    FoundLeaf found;
    // Once 2^20 records exist the search stops and returns an empty result, exactly as when the id
    // is absent.
    while (!stack.empty() && records.size() < kVisitLimit) {
        const std::size_t taken = stack.back();
        stack.pop_back();
        const ParameterInfoNode* node = records[taken].node;
        // A leaf reaches this point only as the root, since children that are leaves are never
        // pushed. A leaf root is not matched; only its next link is followed.
        if (node->kind == info::kKindCategory) {
            const auto& c = node->value.category;
            for (std::int32_t i = 0; c.children != nullptr && i < c.childCount; ++i) {
                const ParameterInfoNode* child = c.children[i];
                if (child == nullptr) continue;
                if (isLeaf(*child)) {
                    if (child->fgId != designId) continue;
                    found.leaf = child;
                    // Walks the parent indices from the category being expanded back to the root,
                    // then reverses them. The path therefore runs top-level first and ends with
                    // the leaf's own category.
                    for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(taken); at >= 0; at = records[at].parent) {
                        found.path.push_back(records[at].node);
                    }
                    std::reverse(found.path.begin(), found.path.end());
                    return found;
                }
                // Child categories are pushed in order, so the last child is popped first.
                records.push_back({child, static_cast<std::ptrdiff_t>(taken)});
                stack.push_back(records.size() - 1);
            }
        }
        if (node->next != nullptr && node->next->kind == info::kKindCategory) {
            // A next sibling inherits the parent of the node it follows, so siblings share a path
            // prefix. It is pushed after the children and is therefore expanded before them.
            records.push_back({node->next, records[taken].parent});
            stack.push_back(records.size() - 1);
        }
    }
    return found;
}

// The tree frees every text of a node with delete[]; a category's FG name, which addCategory does
// not take, is handed over in the same form.
void setCategoryFgName(ParameterInfoNode* category, const char* fgName) {
    // Does nothing when the category already has an FG name, so an existing name is never
    // replaced.
    if (category == nullptr || fgName == nullptr || category->fgName != nullptr) return;
    // Copies the terminator as well, and uses new[], so the tree's delete[] matches the
    // allocation.
    const std::size_t size = std::strlen(fgName) + 1;
    char* copy = new char[size];
    std::memcpy(copy, fgName, size);
    category->fgName = copy;
}

void copyLeaf(ParameterInfoTree& tree, ParameterInfoNode* parent, const ParameterInfoNode& leaf,
              std::int32_t dztaId, std::int32_t port) {
    // Copied leaves get the SDK's FG name with the prefix DZTA_: Foo becomes DZTA_Foo, and a leaf
    // with no name becomes plain DZTA_.
    const std::string fgName = std::string("DZTA_") + (leaf.fgName ? leaf.fgName : "");
    const char* name = leaf.displayName ? leaf.displayName : "";
    // Used only by the two 32-bit integer kinds below.
    const auto& i32 = leaf.value.int32Range;
    switch (leaf.kind) {
    case info::kKindInteger:
        tree.addInteger(parent, name, fgName.c_str(), i32.minimum, i32.maximum, i32.step, leaf.access, leaf.level,
                        leaf.visibility, leaf.unit, dztaId, port);
        break;
    case info::kKindSignedInteger:
        tree.addSignedInteger(parent, name, fgName.c_str(), i32.minimum, i32.maximum, i32.step, leaf.access,
                              leaf.level, leaf.visibility, leaf.unit, dztaId, port);
        break;
    case info::kKindInteger64: {
        const auto& r = leaf.value.int64Range;
        tree.addInteger64(parent, name, fgName.c_str(), r.minimum, r.maximum, r.step, leaf.access, leaf.level,
                          leaf.visibility, leaf.unit, dztaId, port);
        break;
    }
    case info::kKindUnsignedInteger64: {
        const auto& r = leaf.value.uint64Range;
        tree.addUnsignedInteger64(parent, name, fgName.c_str(), r.minimum, r.maximum, r.step, leaf.access,
                                  leaf.level, leaf.visibility, leaf.unit, dztaId, port);
        break;
    }
    case info::kKindDouble: {
        const auto& r = leaf.value.doubleRange;
        tree.addDouble(parent, name, fgName.c_str(), r.minimum, r.maximum, r.step, leaf.access, leaf.level,
                       leaf.visibility, leaf.unit, dztaId, port);
        break;
    }
    case info::kKindString:
        tree.addString(parent, name, fgName.c_str(), leaf.value.string.value, leaf.access, leaf.level,
                       leaf.visibility, leaf.unit, dztaId, port);
        break;
    case info::kKindEnumeration: {
        const auto& e = leaf.value.enumeration;
        // A negative entry count is treated as 0, so no entries are copied.
        const std::int32_t count = std::max(e.entryCount, 0);
        ParameterInfoNode* node = tree.addEnumeration(parent, name, fgName.c_str(), count, leaf.access, leaf.level,
                                                      leaf.visibility, leaf.unit, dztaId, port);
        for (std::int32_t k = 0; node != nullptr && k < count; ++k) {
            // Missing name arrays or entries give empty names. Missing values give 0 and missing
            // constant names give null.
            const char* entryName = e.names != nullptr && e.names[k] != nullptr ? e.names[k] : "";
            const std::int32_t value = e.values != nullptr ? e.values[k] : 0;
            const char* constant = e.constantNames != nullptr ? e.constantNames[k] : nullptr;
            tree.setEnumEntry(node, k, entryName, value, constant);
        }
        break;
    }
    // Other kinds, categories included, are not copied. The caller filters leaves with
    // isDztaLeafKind before calling.
    default:
        break;
    }
}

void addDirectDesignNodes(ParameterInfoTree& tree, std::int32_t port, const InfoTreeInputs& in) {
    ParameterInfoNode* top = tree.addCategory(port, nullptr, kDirectDesignCategory);
    // The top category exists for the port even when the SDK tree is absent.
    if (top == nullptr || in.sdkTree == nullptr) return;
    // Shared by all parameters of one port, so leaves under the same SDK category land under a
    // single copy of it. Each port's call starts with a fresh map.
    std::map<const ParameterInfoNode*, ParameterInfoNode*> copies;   // SDK category -> our copy
    for (const ParameterRegistry::NamedId& parameter : in.dztaParameters) {
        // The DZTA id minus kDztaIdOffset is the design id that the SDK tree carries as fgId.
        const FoundLeaf found = findSdkLeaf(in.sdkTree, parameter.id - kDztaIdOffset);
        // Parameters that are not found, or whose kind isDztaLeafKind rejects, are skipped without
        // notice.
        if (found.leaf == nullptr || !isDztaLeafKind(found.leaf->kind)) continue;
        ParameterInfoNode* where = top;
        // Walks the path top-level first. Copies made for earlier parameters are reused, and the
        // missing levels are created under the last level reached. A refused addCategory stores
        // null, which is reused as the parent from then on.
        for (const ParameterInfoNode* sdkCategory : found.path) {
            auto it = copies.find(sdkCategory);
            if (it != copies.end()) {
                where = it->second;
                continue;
            }
            where = tree.addCategory(port, where, sdkCategory->displayName ? sdkCategory->displayName : "");
            setCategoryFgName(where, sdkCategory->fgName);
            copies.emplace(sdkCategory, where);
        }
        // The copy keeps the DZTA id as its FG id, not the SDK's design id.
        copyLeaf(tree, where, *found.leaf, parameter.id, port);
    }
}

}  // namespace

void buildDualAreaInfoTree(ParameterInfoTree& tree, const InfoTreeInputs& in) {
    // FG names are gathered once and shared by every port's builder.
    const FgNames names(in.applet);
    // For each port, in order, the fixed rows come first, then the register branch, then the DZTA
    // branch. Each branch's top category therefore follows that port's fixed categories.
    for (std::int32_t port = 0; port < in.portCount; ++port) {
        FixedPartBuilder fixed(tree, port, names);
        for (const InfoNodeRow& row : infoNodeRows()) {
            if (row.in(in.applet)) fixed.add(row);
        }
        if (in.directRegisterAccess) addDirectRegisterNodes(tree, port, in.registers);
        if (!in.dztaParameters.empty()) addDirectDesignNodes(tree, port, in);
    }
}

void buildDualAreaParameterInfo(FgZtWrapperImpl& object) {
    sdk::SdkBinding& binding = object.binding();
    ParameterInfoTree* tree = binding.getParameterInfoTree();
    // Without a tree nothing is built.
    if (tree == nullptr) return;
    void* design = binding.getAppletHandle();
    InfoTreeInputs in;
    in.applet = object.applet();
    in.portCount = object.processCount();
    in.directRegisterAccess = object.directRegisterAccess();
    // Each query captures the design handle by value and calls the runtime only when the builder
    // asks.
    in.registers.count = [design] { return sdk::registerCount(design); };
    in.registers.nameAt = [design](std::int32_t number) { return sdk::registerName(design, number); };
    in.registers.idOf = [design](const char* name) { return sdk::registerIdByName(design, name); };
    in.registers.widthOf = [design](std::int32_t id) { return sdk::registerWidth(design, id); };
    in.registers.flagsOf = [design](std::int32_t id) { return sdk::registerFlags(design, id); };
    in.dztaParameters = object.registry().dztaParameters();
    // The SDK's tree is fetched only when there are DZTA parameters to copy. Otherwise sdkTree
    // stays null.
    if (!in.dztaParameters.empty()) in.sdkTree = binding.getSdkParameterInfo();
    buildDualAreaInfoTree(*tree, in);
}

const ParameterInfoNode* findParameterInfoNode(const ParameterInfoNode* start, std::int32_t fgId) {
    // Follows the next chain from start. Each category's children are scanned in order, and the
    // recursion into a child category also walks that child's own next chain.
    for (const ParameterInfoNode* node = start; node != nullptr; node = node->next) {
        if (isLeaf(*node)) {
            if (node->fgId == fgId) return node;
        } else {
            const auto& c = node->value.category;
            for (std::int32_t i = 0; c.children != nullptr && i < c.childCount; ++i) {
                const ParameterInfoNode* child = c.children[i];
                if (child == nullptr) continue;
                if (isLeaf(*child)) {
                    if (child->fgId == fgId) return child;
                } else if (const ParameterInfoNode* hit = findParameterInfoNode(child, fgId)) {
                    return hit;
                }
            }
        }
    }
    return nullptr;
}

}  // namespace orvo::models::dual_area
