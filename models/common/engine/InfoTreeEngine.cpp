// The group-independent parts of the info tree: the node of one row, the direct register branch
// from the runtime's register list and the DZTA_ branch from the SDK's tree.

#include "models/common/engine/InfoTreeEngine.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/applet/FgZtWrapper.h"
#include "framework/sdk/DesignRuntime.h"

namespace orvo::models {

using info::ParameterInfoNode;
using info::ParameterInfoTree;

namespace {

// Display names of the two top-level categories that each port gets, one for register nodes and
// one for the copied design nodes.
constexpr const char* kDirectRegisterCategory = "Direct Register Access";
constexpr const char* kDirectDesignCategory = "Direct ZT Access";

// Any kind other than a category counts as a leaf, so only categories are walked into and only
// non-categories can match an id.
bool isLeaf(const ParameterInfoNode& node) { return node.kind != info::kKindCategory; }

// A limit as the tree's 32-bit integer node keeps it: the low 32 bits of the number.
std::int32_t bits32(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

// ---- Direct register access -------------------------------------------------------------------

void addDirectRegisterNodesImpl(ParameterInfoTree& tree, std::int32_t port, const DesignRegisterQueries& q) {
    // The category is added before the queries are checked, so a port still gets an empty "Direct
    // Register Access" category when a query is unset.
    ParameterInfoNode* category = tree.addCategory(port, nullptr, kDirectRegisterCategory);
    // An unset std::function throws std::bad_function_call when called, so every query has to be
    // present before any is called.
    if (category == nullptr || !q.count || !q.nameAt || !q.idOf || !q.widthOf || !q.flagsOf) return;
    const std::int32_t count = q.count();
    // Registers are numbered from 1 to count inclusive; a count of zero or less adds no nodes.
    for (std::int32_t number = 1; number <= count; ++number) {
        const char* name = q.nameAt(number);
        if (name == nullptr) continue;   // the runtime has no register of that number
        const std::string registerName(name);
        const std::int32_t id = q.idOf(registerName.c_str());
        // A negative width is clamped to 0, which gives a maximum of (1 << 0) - 1 = 0 below.
        const std::int32_t width = std::max(q.widthOf(id), 0);
        const std::int32_t access = q.flagsOf(id) != 0 ? 7 : 1;
        // Example: register "CTRL" of width 12 becomes display name "CTRL (12)" and FG name
        // "DRA_CTRL".
        const std::string displayName = registerName + " (" + std::to_string(width) + ")";
        const std::string fgName = "DRA_" + registerName;
        // The register id is offset by the base, so these FG ids do not collide with the ids of
        // the member's own rows.
        const std::int32_t fgId = id + applet::kDirectRegisterIdBase;
        if (width <= 32) {
            // Width 32 is special-cased because shifting a 32-bit value by 32 is undefined. Width
            // 12 gives 4095. Width 32 gives 0xFFFFFFFF, which is stored as the int32 bit pattern
            // -1.
            const std::uint32_t maximum = width == 32 ? 0xFFFFFFFFu : (std::uint32_t{1} << width) - 1;
            tree.addInteger(category, displayName.c_str(), fgName.c_str(), 0, static_cast<std::int32_t>(maximum), 1,
                            access, 1, 1, nullptr, fgId, port);
        } else {
            // Widths 33 to 63 give (1 << width) - 1. Width 64 and above gives all ones, because a
            // 64-bit shift by 64 is undefined.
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
    // The path holds the categories from the SDK's top-level category down to the one whose
    // children include the leaf.
    std::vector<const ParameterInfoNode*> path;   // top-level category first
};

// Depth first over the SDK's tree, as the copy rules describe it: the most recently pushed
// category is taken, its children looked at in order (a leaf with the id ends the search, a
// child category is pushed), then the category linked as its next is pushed.
FoundLeaf findSdkLeaf(const ParameterInfoNode* root, std::int32_t designId) {
    // Each record holds a node and the index of the record of its parent category, or -1 for the
    // top level. Records are referred to by index because the vector reallocates as it grows.
    struct Record {
        const ParameterInfoNode* node;
        std::ptrdiff_t parent;
    };
    // A malformed tree (a cycle through the links) must not keep the start-up busy for ever.
    constexpr std::size_t kVisitLimit = 1u << 20;
    std::vector<Record> records{{root, -1}};
    std::vector<std::size_t> stack{0};
    FoundLeaf found;
    while (!stack.empty() && records.size() < kVisitLimit) {
        const std::size_t taken = stack.back();
        stack.pop_back();
        const ParameterInfoNode* node = records[taken].node;
        // A leaf taken from the stack is only the root when the root is not a category; in that
        // case only its next link is followed.
        if (node->kind == info::kKindCategory) {
            const auto& c = node->value.category;
            for (std::int32_t i = 0; c.children != nullptr && i < c.childCount; ++i) {
                const ParameterInfoNode* child = c.children[i];
                if (child == nullptr) continue;
                if (isLeaf(*child)) {
                    // The first child leaf with the id ends the search at once, before its later
                    // siblings and any pushed categories are examined.
                    if (child->fgId != designId) continue;
                    found.leaf = child;
                    // The parent chain is walked from the taken category to the top and then
                    // reversed. Example: root R holds A, A holds B, and B holds the leaf. The
                    // records are R(-1), A(0) and B(1), so the walk gives B, A, R, which is
                    // reversed to R, A, B.
                    for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(taken); at >= 0; at = records[at].parent) {
                        found.path.push_back(records[at].node);
                    }
                    std::reverse(found.path.begin(), found.path.end());
                    return found;
                }
                // Child categories go onto a stack, so the last child pushed is searched first.
                records.push_back({child, static_cast<std::ptrdiff_t>(taken)});
                stack.push_back(records.size() - 1);
            }
        }
        // Only a next node that is a category is followed; a leaf reached through a next link is
        // never compared. Since next is pushed after the children, it is taken before them.
        if (node->next != nullptr && node->next->kind == info::kKindCategory) {
            // A next node is a sibling of the taken node, so it inherits that node's parent index
            // rather than pointing at the taken node.
            records.push_back({node->next, records[taken].parent});
            stack.push_back(records.size() - 1);
        }
    }
    return found;
}

// The tree frees every text of a node with delete[]; a category's FG name, which addCategory does
// not take, is handed over in the same form.
void setCategoryFgName(ParameterInfoNode* category, const char* fgName) {
    // A name already set is kept, and a null source name leaves the category without one.
    if (category == nullptr || fgName == nullptr || category->fgName != nullptr) return;
    // The size includes the terminating NUL, so the copy is a complete C string that the tree can
    // release with delete[].
    const std::size_t size = std::strlen(fgName) + 1;
    char* copy = new char[size];
    std::memcpy(copy, fgName, size);
    category->fgName = copy;
}

void copyLeaf(ParameterInfoTree& tree, ParameterInfoNode* parent, const ParameterInfoNode& leaf,
              std::int32_t dztaId, std::int32_t port) {
    // The SDK's FG name is prefixed with "DZTA_"; a leaf without a name gives just "DZTA_".
    const std::string fgName = std::string("DZTA_") + (leaf.fgName ? leaf.fgName : "");
    const char* name = leaf.displayName ? leaf.displayName : "";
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
        // A negative entry count is treated as zero, giving an enumeration node with no entries.
        const std::int32_t count = std::max(e.entryCount, 0);
        ParameterInfoNode* node = tree.addEnumeration(parent, name, fgName.c_str(), count, leaf.access, leaf.level,
                                                      leaf.visibility, leaf.unit, dztaId, port);
        // The entries are skipped when addEnumeration returns null. A missing name array or name
        // gives "", a missing value array gives 0, and a missing constant-name array gives null.
        for (std::int32_t k = 0; node != nullptr && k < count; ++k) {
            const char* entryName = e.names != nullptr && e.names[k] != nullptr ? e.names[k] : "";
            const std::int32_t value = e.values != nullptr ? e.values[k] : 0;
            const char* constant = e.constantNames != nullptr ? e.constantNames[k] : nullptr;
            tree.setEnumEntry(node, k, entryName, value, constant);
        }
        break;
    }
    // Other kinds add nothing; the caller has already filtered leaves with isDztaLeafKind.
    default:
        break;
    }
}

void addDirectDesignNodesImpl(ParameterInfoTree& tree, std::int32_t port,
                              std::span<const ParameterRegistry::NamedId> dztaParameters,
                              const ParameterInfoNode* sdkTree) {
    ParameterInfoNode* top = tree.addCategory(port, nullptr, kDirectDesignCategory);
    // As with register access, the top category exists even when there is no SDK tree to copy
    // from.
    if (top == nullptr || sdkTree == nullptr) return;
    // The map is local to one call, so each port gets its own category copies. Within a port, a
    // category shared by several leaves is copied only once.
    std::map<const ParameterInfoNode*, ParameterInfoNode*> copies;   // SDK category -> our copy
    for (const ParameterRegistry::NamedId& parameter : dztaParameters) {
        // The registry's DZTA id minus the offset is the design id the SDK leaf carries; the copy
        // is later given the DZTA id itself.
        const FoundLeaf found = findSdkLeaf(sdkTree, parameter.id - kDztaIdOffset);
        // Missing or unsupported leaves are skipped before any category is copied, so they leave
        // no empty categories behind.
        if (found.leaf == nullptr || !isDztaLeafKind(found.leaf->kind)) continue;
        ParameterInfoNode* where = top;
        // The path's first entry is an SDK top-level category, copied directly under "Direct ZT
        // Access". Each later entry is copied under the copy of the entry before it.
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
        copyLeaf(tree, where, *found.leaf, parameter.id, port);
    }
}

}  // namespace

// Each lambda captures the design handle by value, so the design must remain usable for as long as
// the queries are called.
DesignRegisterQueries designRegisterQueries(void* design) {
    DesignRegisterQueries q;
    q.count = [design] { return sdk::registerCount(design); };
    q.nameAt = [design](std::int32_t number) { return sdk::registerName(design, number); };
    q.idOf = [design](const char* name) { return sdk::registerIdByName(design, name); };
    q.widthOf = [design](std::int32_t id) { return sdk::registerWidth(design, id); };
    q.flagsOf = [design](std::int32_t id) { return sdk::registerFlags(design, id); };
    return q;
}

// The public entry point forwards to the implementation in the anonymous namespace.
void addDirectRegisterNodes(ParameterInfoTree& tree, std::int32_t port, const DesignRegisterQueries& q) {
    addDirectRegisterNodesImpl(tree, port, q);
}

void addDirectDesignNodes(ParameterInfoTree& tree, std::int32_t port,
                          std::span<const ParameterRegistry::NamedId> dztaParameters,
                          const ParameterInfoNode* sdkTree) {
    addDirectDesignNodesImpl(tree, port, dztaParameters, sdkTree);
}

// The order of tests decides a node's kind. Lut, Text and Double forms come first, then 64-bit
// signed, 32-bit signed, 64-bit unsigned, a list shown as an enumeration, and finally a 32-bit
// integer.
ParameterInfoNode* addRowNode(ParameterInfoTree& tree, ParameterInfoNode* parent, std::int32_t port,
                              std::int32_t fgId, const char* fgName, Form form, const Check& check,
                              const Node& node, const AppletConstants& constants) {
    const char* unit = node.unit;
    const std::int32_t access = node.access;
    const std::int32_t level = node.level;
    const std::int32_t visibility = node.visibility;
    const bool list = check.kind == Check::Kind::List;
    if (form == Form::Lut) {
        // The table's entries: as many as the member's table holds, each within its output bits.
        const std::int64_t maximum = constants.lut.outBits >= 32 ? 0xFFFFFFFFll : (std::int64_t{1} << constants.lut.outBits) - 1;
        return tree.addIntegerArray(parent, node.displayName, fgName, static_cast<std::int32_t>(constants.lut.entries()), 0,
                                    bits32(maximum), access, level, visibility, unit, fgId, port);
    }
    if (form == Form::Text) {
        return tree.addString(parent, node.displayName, fgName, node.text, access, level, visibility, unit, fgId, port);
    }
    if (form == Form::Double) {
        return tree.addDouble(parent, node.displayName, fgName, check.realMinimum, check.realMaximum, check.realStep,
                              access, level, visibility, unit, fgId, port);
    }
    // An Int64 form wins over a SignedInteger node kind, because this test comes before the 32-bit
    // signed one.
    if (form == Form::Int64 || node.kind == NodeKind::SignedInteger64) {
        return tree.addInteger64(parent, node.displayName, fgName, check.minimum, check.maximum, check.step, access,
                                 level, visibility, unit, fgId, port);
    }
    if (node.kind == NodeKind::SignedInteger) {
        // bits32 keeps only the low 32 bits. For example, a maximum of 0x100000005 becomes 5,
        // while -1 stays -1.
        return tree.addSignedInteger(parent, node.displayName, fgName, bits32(check.minimum), bits32(check.maximum),
                                     bits32(check.step), access, level, visibility, unit, fgId, port);
    }
    if (form == Form::UInt64 || node.kind == NodeKind::UnsignedInteger64) {
        // The signed limits are reinterpreted as unsigned, so a minimum of -1 becomes
        // 0xFFFFFFFFFFFFFFFF.
        return tree.addUnsignedInteger64(parent, node.displayName, fgName, static_cast<std::uint64_t>(check.minimum),
                                         static_cast<std::uint64_t>(check.maximum), static_cast<std::uint64_t>(check.step),
                                         access, level, visibility, unit, fgId, port);
    }
    // A list becomes an enumeration unless the node kind asks for a plain Integer; that case falls
    // through to the range computed below.
    if (list && node.kind != NodeKind::Integer) {
        // The entries are taken for this port, so each port can get a different list.
        const auto entries = check.entriesOf(port);
        ParameterInfoNode* made = tree.addEnumeration(parent, node.displayName, fgName,
                                                      static_cast<std::int32_t>(entries.size()), access, level,
                                                      visibility, unit, fgId, port);
        // An entry that cannot be copied stays empty; the others are still added.
        for (std::size_t k = 0; made != nullptr && k < entries.size(); ++k) {
            tree.setEnumEntry(made, static_cast<std::int32_t>(k), entries[k].displayText, entries[k].value,
                              entries[k].fgName);
        }
        return made;
    }
    std::int64_t minimum = check.minimum;
    std::int64_t maximum = check.maximum;
    std::int64_t step = check.step;
    if (list) {
        // A list shown as an integer: its smallest and largest value.
        minimum = std::numeric_limits<std::int64_t>::max();
        maximum = std::numeric_limits<std::int64_t>::min();
        for (const calc::EnumRow& e : check.entriesOf(port)) {
            minimum = std::min<std::int64_t>(minimum, e.value);
            maximum = std::max<std::int64_t>(maximum, e.value);
        }
        // An empty list would leave the minimum above the maximum, so both are set to 0.
        if (check.entriesOf(port).empty()) minimum = maximum = 0;
        step = 1;
    }
    return tree.addInteger(parent, node.displayName, fgName, bits32(minimum), bits32(maximum), bits32(step), access,
                           level, visibility, unit, fgId, port);
}

const ParameterInfoNode* findParameterInfoNode(const ParameterInfoNode* start, std::int32_t fgId) {
    // The walk follows the next chain from `start`. Each category's children are searched in
    // order, and recursing into a child category also follows that child's own next chain.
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

}  // namespace orvo::models
