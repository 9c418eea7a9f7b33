/*
 * Keeps one tree of parameter-info nodes per process. Each process owns its node storage, a list
 * of top-level categories linked through next/previous with the newest at the head, and an index
 * of leaves sorted by fgId. The add methods check the target, fill a prototype of the node's kind,
 * and hand it to commit, which copies its texts, links it under its parent or into the root list,
 * and indexes it. The tree owns every text and array it allocates: freeNodeContents releases one
 * node, and resetProcess frees a whole process and opens it again. markProcessComplete closes a
 * process to further additions. captureNodeStates and restoreNodeStates copy per-node state across
 * all processes in storage order.
 */
#include "framework/info/ParameterInfoTree.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace orvo::info {

namespace {

// Returns a new[] copy that includes the terminator, so freeNodeContents releases it with
// delete[]. A null text stays null, so an optional text such as unit stays absent. new may throw
// bad_alloc, which commit and setEnumEntry catch.
const char* copyText(const char* text) {
    if (text == nullptr) {
        return nullptr;
    }
    const std::size_t size = std::strlen(text) + 1;
    char* copy = new char[size];
    std::memcpy(copy, text, size);
    return copy;
}

// Starts from a value-initialised node, so every pointer, link and value word is zero. Only the
// fields shared by all leaf kinds are set here; the caller fills the value words of its kind.
ParameterInfoNode leafPrototype(std::int32_t kind, std::int32_t access, std::int32_t level,
                                std::int32_t visibility, std::int32_t fgId, std::int32_t process) {
    ParameterInfoNode node{};
    node.kind = kind;
    node.access = access;
    node.level = level;
    node.visibility = visibility;
    node.fgId = fgId;
    node.process = process;
    return node;
}

}  // namespace

// A negative count gives no processes, so every process-indexed call then returns null or false,
// or does nothing.
ParameterInfoTree::ParameterInfoTree(std::int32_t processCount)
    : processes_(static_cast<std::size_t>(std::max<std::int32_t>(processCount, 0))) {}

// Frees every process through resetProcess, which releases all texts and arrays the tree
// allocated.
ParameterInfoTree::~ParameterInfoTree() {
    for (std::int32_t p = 0; p < processCount(); ++p) {
        resetProcess(p);
    }
}

// Null for an out-of-range process or one without categories yet. Otherwise it is the top-level
// category added last, because commit puts each new one at the head.
ParameterInfoNode* ParameterInfoTree::getRoot(std::int32_t process) const {
    if (process < 0 || process >= processCount()) {
        return nullptr;
    }
    return processes_[static_cast<std::size_t>(process)].root;
}

// A null node starts at the root; otherwise the walk follows next, which points to the category
// added before. Example: adding A then B gives the order B, A, then null. The process is checked
// only for range, so a node of another process is still followed.
ParameterInfoNode* ParameterInfoTree::getNextRoot(const ParameterInfoNode* node, std::int32_t process) const {
    if (process < 0 || process >= processCount()) {
        return nullptr;
    }
    return node == nullptr ? processes_[static_cast<std::size_t>(process)].root : node->next;
}

// Binary search on byFgId, which commit keeps in ascending order. Categories are never indexed, so
// they are never found here.
ParameterInfoNode* ParameterInfoTree::findNode(std::int32_t process, std::int32_t fgId) const {
    if (process < 0 || process >= processCount()) {
        return nullptr;
    }
    const auto& index = processes_[static_cast<std::size_t>(process)].byFgId;
    auto it = std::lower_bound(index.begin(), index.end(), fgId,
                               [](const auto& entry, std::int32_t id) { return entry.first < id; });
    return (it != index.end() && it->first == fgId) ? it->second : nullptr;
}

// A process index that is out of range counts as not complete.
bool ParameterInfoTree::isProcessComplete(std::int32_t process) const {
    return process >= 0 && process < processCount() && processes_[static_cast<std::size_t>(process)].complete;
}

// Gate for every add. It gives null for an out-of-range or completed process, so a completed tree
// cannot grow until resetProcess reopens it.
ParameterInfoTree::ProcessState* ParameterInfoTree::openProcess(std::int32_t process) {
    if (process < 0 || process >= processCount()) {
        return nullptr;
    }
    ProcessState& state = processes_[static_cast<std::size_t>(process)];
    return state.complete ? nullptr : &state;
}

// A category's child array holds only pointers; the children are freed as nodes of the list
// themselves. Enumeration arrays are null when entryCount is 0, because commit allocates them only
// for a positive count, so each entry checks its array first. Entries never set are null, and
// deleting null does nothing.
void ParameterInfoTree::freeNodeContents(ParameterInfoNode& node) noexcept {
    delete[] node.displayName;
    delete[] node.fgName;
    delete[] node.unit;
    delete[] node.parentName;
    switch (node.kind) {
    case kKindCategory:
        delete[] node.value.category.children;
        break;
    case kKindString:
        delete[] node.value.string.value;
        break;
    case kKindEnumeration: {
        auto& e = node.value.enumeration;
        for (std::int32_t i = 0; i < e.entryCount; ++i) {
            if (e.names != nullptr) {
                delete[] e.names[i];
            }
            if (e.constantNames != nullptr) {
                delete[] e.constantNames[i];
            }
        }
        delete[] e.names;
        delete[] e.values;
        delete[] e.constantNames;
        break;
    }
    default:
        break;
    }
    // Zeroing afterwards means a second call frees nothing, and the catch in commit relies on
    // texts not yet copied still being null.
    node = ParameterInfoNode{};
}

// Copies the texts and allocates the arrays of `prototype`, appends it to the process and links
// it. Every allocation happens before the node becomes visible, so an out-of-memory exception
// leaves the tree as it was.
ParameterInfoNode* ParameterInfoTree::commit(ProcessState& state, ParameterInfoNode& prototype,
                                             ParameterInfoNode* parent, const char* displayName,
                                             const char* fgName, const char* unit, const char* stringValue) {
    const bool isCategory = prototype.kind == kKindCategory;
    ParameterInfoNode** children = nullptr;
    // All allocations happen inside this block; a throw from any of them reaches the catch with
    // only the copies made so far.
    try {
        prototype.displayName = copyText(displayName);
        prototype.fgName = copyText(fgName);
        prototype.unit = copyText(unit);
        // Only categories below the top level carry parentName; leaves never get one.
        if (isCategory && parent != nullptr) {
            prototype.parentName = copyText(parent->displayName);
        }
        if (prototype.kind == kKindString) {
            prototype.value.string.value = copyText(stringValue);
        }
        // The arrays are value-initialised, so each name is null and each value 0 until
        // setEnumEntry fills that index.
        if (prototype.kind == kKindEnumeration && prototype.value.enumeration.entryCount > 0) {
            auto& e = prototype.value.enumeration;
            const auto count = static_cast<std::size_t>(e.entryCount);
            e.names = new const char*[count]();
            e.values = new std::int32_t[count]();
            e.constantNames = new const char*[count]();
        }
        // The parent's new child array is one larger and is allocated now. It replaces the old
        // array only after the push has succeeded, so a failure leaves the parent untouched.
        if (parent != nullptr) {
            children = new ParameterInfoNode*[static_cast<std::size_t>(parent->value.category.childCount) + 1];
        }
        // Reserving the slot now means the insert below finds room already there, so nothing after
        // the node is stored needs to allocate.
        if (!isCategory) {
            state.byFgId.reserve(state.byFgId.size() + 1);
        }
        // The prototype is copied into the list. Its text and array pointers are now owned by the
        // stored node, and all linking below works on that stored copy.
        state.nodes.push_back(prototype);
    } catch (...) {
        // Frees the new child array and the prototype's copies, then rethrows. The list, the index
        // contents and the parent are as before.
        delete[] children;
        freeNodeContents(prototype);
        throw;
    }
    ParameterInfoNode* node = &state.nodes.back();

    // Only categories reach this branch, because leafTarget demands a parent. The new category
    // becomes the root, and the old root links back to it. Example: after A then B, B.next is A
    // and A.previous is B.
    if (parent == nullptr) {
        node->next = state.root;
        if (state.root != nullptr) {
            state.root->previous = node;
        }
        state.root = node;
    } else {
        auto& c = parent->value.category;
        // indexInParent comes from indexedChildren, which grows together with childCount. Example:
        // for a parent with 2 children, both pointers are copied, the new node goes to slot 2 with
        // index 2, and the count becomes 3.
        node->indexInParent = c.indexedChildren;
        c.indexedChildren += 1;
        std::copy(c.children, c.children + c.childCount, children);
        children[c.childCount] = node;
        c.childCount += 1;
        delete[] c.children;
        c.children = children;
    }

    if (!isCategory) {
        auto& index = state.byFgId;
        auto it = std::lower_bound(index.begin(), index.end(), node->fgId,
                                   [](const auto& entry, std::int32_t id) { return entry.first < id; });
        // A duplicate fgId replaces the earlier entry, so findNode yields the later node while the
        // earlier one stays in its parent's children.
        if (it != index.end() && it->first == node->fgId) {
            it->second = node;
        } else {
            index.insert(it, {node->fgId, node});
        }
    }
    return node;
}

// Null for a closed process, a null name, or a parent that is not a category of the same process.
// A null parent makes a top-level category with depth 0; otherwise depth is the parent's depth +
// 1. fgName and unit stay null.
ParameterInfoNode* ParameterInfoTree::addCategory(std::int32_t process, ParameterInfoNode* parent,
                                                  const char* displayName) {
    ProcessState* state = openProcess(process);
    if (state == nullptr || displayName == nullptr) {
        return nullptr;
    }
    if (parent != nullptr && (parent->kind != kKindCategory || parent->process != process)) {
        return nullptr;
    }
    ParameterInfoNode node{};
    node.kind = kKindCategory;
    node.process = process;
    node.depth = parent == nullptr ? 0 : parent->depth + 1;
    return commit(*state, node, parent, displayName, nullptr, nullptr, nullptr);
}

// Checks shared by every leaf add: a leaf must hang under a category of the same process and needs
// both names. unit may be null.
ParameterInfoTree::ProcessState* ParameterInfoTree::leafTarget(const ParameterInfoNode* parent,
                                                               const char* displayName, const char* fgName,
                                                               std::int32_t process) {
    ProcessState* state = openProcess(process);
    if (state == nullptr || parent == nullptr || parent->kind != kKindCategory || parent->process != process ||
        displayName == nullptr || fgName == nullptr) {
        return nullptr;
    }
    return state;
}

// Kind 1 keeps its range in the int32 words; each leaf add returns null when leafTarget refuses.
ParameterInfoNode* ParameterInfoTree::addInteger(ParameterInfoNode* parent, const char* displayName,
                                                 const char* fgName, std::int32_t min, std::int32_t max,
                                                 std::int32_t step, std::int32_t access, std::int32_t level,
                                                 std::int32_t visibility, const char* unit, std::int32_t fgId,
                                                 std::int32_t process) {
    ProcessState* state = leafTarget(parent, displayName, fgName, process);
    if (state == nullptr) {
        return nullptr;
    }
    ParameterInfoNode node = leafPrototype(kKindInteger, access, level, visibility, fgId, process);
    node.value.int32Range.minimum = min;
    node.value.int32Range.maximum = max;
    node.value.int32Range.step = step;
    return commit(*state, node, parent, displayName, fgName, unit, nullptr);
}

// Same int32 layout as addInteger, stored under kind 11.
ParameterInfoNode* ParameterInfoTree::addSignedInteger(ParameterInfoNode* parent, const char* displayName,
                                                       const char* fgName, std::int32_t min, std::int32_t max,
                                                       std::int32_t step, std::int32_t access, std::int32_t level,
                                                       std::int32_t visibility, const char* unit,
                                                       std::int32_t fgId, std::int32_t process) {
    ProcessState* state = leafTarget(parent, displayName, fgName, process);
    if (state == nullptr) {
        return nullptr;
    }
    ParameterInfoNode node = leafPrototype(kKindSignedInteger, access, level, visibility, fgId, process);
    node.value.int32Range.minimum = min;
    node.value.int32Range.maximum = max;
    node.value.int32Range.step = step;
    return commit(*state, node, parent, displayName, fgName, unit, nullptr);
}

// The range is kept as 64-bit unsigned words.
ParameterInfoNode* ParameterInfoTree::addUnsignedInteger64(ParameterInfoNode* parent, const char* displayName,
                                                           const char* fgName, std::uint64_t min,
                                                           std::uint64_t max, std::uint64_t step,
                                                           std::int32_t access, std::int32_t level,
                                                           std::int32_t visibility, const char* unit,
                                                           std::int32_t fgId, std::int32_t process) {
    ProcessState* state = leafTarget(parent, displayName, fgName, process);
    if (state == nullptr) {
        return nullptr;
    }
    ParameterInfoNode node = leafPrototype(kKindUnsignedInteger64, access, level, visibility, fgId, process);
    node.value.uint64Range.minimum = min;
    node.value.uint64Range.maximum = max;
    node.value.uint64Range.step = step;
    return commit(*state, node, parent, displayName, fgName, unit, nullptr);
}

// The range is kept as 64-bit signed words.
ParameterInfoNode* ParameterInfoTree::addInteger64(ParameterInfoNode* parent, const char* displayName,
                                                   const char* fgName, std::int64_t min, std::int64_t max,
                                                   std::int64_t step, std::int32_t access, std::int32_t level,
                                                   std::int32_t visibility, const char* unit, std::int32_t fgId,
                                                   std::int32_t process) {
    ProcessState* state = leafTarget(parent, displayName, fgName, process);
    if (state == nullptr) {
        return nullptr;
    }
    ParameterInfoNode node = leafPrototype(kKindInteger64, access, level, visibility, fgId, process);
    node.value.int64Range.minimum = min;
    node.value.int64Range.maximum = max;
    node.value.int64Range.step = step;
    return commit(*state, node, parent, displayName, fgName, unit, nullptr);
}

// The range is kept as doubles.
ParameterInfoNode* ParameterInfoTree::addDouble(ParameterInfoNode* parent, const char* displayName,
                                                const char* fgName, double min, double max, double step,
                                                std::int32_t access, std::int32_t level, std::int32_t visibility,
                                                const char* unit, std::int32_t fgId, std::int32_t process) {
    ProcessState* state = leafTarget(parent, displayName, fgName, process);
    if (state == nullptr) {
        return nullptr;
    }
    ParameterInfoNode node = leafPrototype(kKindDouble, access, level, visibility, fgId, process);
    node.value.doubleRange.minimum = min;
    node.value.doubleRange.maximum = max;
    node.value.doubleRange.step = step;
    return commit(*state, node, parent, displayName, fgName, unit, nullptr);
}

// A negative count is refused. A count of 0 is accepted and gets no entry arrays. Entries are
// filled afterwards through setEnumEntry.
ParameterInfoNode* ParameterInfoTree::addEnumeration(ParameterInfoNode* parent, const char* displayName,
                                                     const char* fgName, std::int32_t entryCount,
                                                     std::int32_t access, std::int32_t level,
                                                     std::int32_t visibility, const char* unit, std::int32_t fgId,
                                                     std::int32_t process) {
    ProcessState* state = leafTarget(parent, displayName, fgName, process);
    if (state == nullptr || entryCount < 0) {
        return nullptr;
    }
    ParameterInfoNode node = leafPrototype(kKindEnumeration, access, level, visibility, fgId, process);
    node.value.enumeration.entryCount = entryCount;
    return commit(*state, node, parent, displayName, fgName, unit, nullptr);
}

// commit copies the value; a null value stays null.
ParameterInfoNode* ParameterInfoTree::addString(ParameterInfoNode* parent, const char* displayName,
                                                const char* fgName, const char* value, std::int32_t access,
                                                std::int32_t level, std::int32_t visibility, const char* unit,
                                                std::int32_t fgId, std::int32_t process) {
    ProcessState* state = leafTarget(parent, displayName, fgName, process);
    if (state == nullptr) {
        return nullptr;
    }
    ParameterInfoNode node = leafPrototype(kKindString, access, level, visibility, fgId, process);
    return commit(*state, node, parent, displayName, fgName, unit, value);
}

namespace {

// Shared by kinds 7 and 13. The minimum is stored a second time in minimumAgain, and the zero word
// is set explicitly even though the prototype is already zeroed.
void fillIntegerArray(ParameterInfoNode& node, std::int32_t elementCount, std::int32_t min, std::int32_t max) {
    node.value.integerArray.minimum = min;
    node.value.integerArray.maximum = max;
    node.value.integerArray.elementCount = elementCount;
    node.value.integerArray.zero = 0;
    node.value.integerArray.minimumAgain = min;
}

}  // namespace

ParameterInfoNode* ParameterInfoTree::addIntegerArray(ParameterInfoNode* parent, const char* displayName,
                                                      const char* fgName, std::int32_t elementCount,
                                                      std::int32_t min, std::int32_t max, std::int32_t access,
                                                      std::int32_t level, std::int32_t visibility,
                                                      const char* unit, std::int32_t fgId, std::int32_t process) {
    ProcessState* state = leafTarget(parent, displayName, fgName, process);
    if (state == nullptr) {
        return nullptr;
    }
    ParameterInfoNode node = leafPrototype(kKindIntegerArray, access, level, visibility, fgId, process);
    fillIntegerArray(node, elementCount, min, max);
    return commit(*state, node, parent, displayName, fgName, unit, nullptr);
}

// Same value block as addIntegerArray, stored under kind 13.
ParameterInfoNode* ParameterInfoTree::addNodeKind13(ParameterInfoNode* parent, const char* displayName,
                                                    const char* fgName, std::int32_t elementCount,
                                                    std::int32_t min, std::int32_t max, std::int32_t access,
                                                    std::int32_t level, std::int32_t visibility, const char* unit,
                                                    std::int32_t fgId, std::int32_t process) {
    ProcessState* state = leafTarget(parent, displayName, fgName, process);
    if (state == nullptr) {
        return nullptr;
    }
    ParameterInfoNode node = leafPrototype(kKindIntegerArray2, access, level, visibility, fgId, process);
    fillIntegerArray(node, elementCount, min, max);
    return commit(*state, node, parent, displayName, fgName, unit, nullptr);
}

// Double counterpart of the integer array: minimum again at offset 24, element count in an int32
// word.
ParameterInfoNode* ParameterInfoTree::addNodeKind8(ParameterInfoNode* parent, const char* displayName,
                                                   const char* fgName, std::int32_t elementCount, double min,
                                                   double max, std::int32_t access, std::int32_t level,
                                                   std::int32_t visibility, const char* unit, std::int32_t fgId,
                                                   std::int32_t process) {
    ProcessState* state = leafTarget(parent, displayName, fgName, process);
    if (state == nullptr) {
        return nullptr;
    }
    ParameterInfoNode node = leafPrototype(kKindDoubleArray, access, level, visibility, fgId, process);
    node.value.doubleArray.minimum = min;
    node.value.doubleArray.maximum = max;
    node.value.doubleArray.elementCount = elementCount;
    node.value.doubleArray.zero = 0;
    node.value.doubleArray.minimumAgain = min;
    return commit(*state, node, parent, displayName, fgName, unit, nullptr);
}

// Returns kInvalidEntry for a null node, a non-enumeration node, or an index outside [0,
// entryCount). A passing index implies entryCount > 0, so the arrays exist. The process's
// completion is not checked, so entries can still change after markProcessComplete.
std::int32_t ParameterInfoTree::setEnumEntry(ParameterInfoNode* node, std::int32_t index, const char* name,
                                             std::int32_t value, const char* constantName) {
    if (node == nullptr || node->kind != kKindEnumeration || index < 0 ||
        index >= node->value.enumeration.entryCount) {
        return kInvalidEntry;
    }
    const char* nameCopy = nullptr;
    const char* constantCopy = nullptr;
    // Both copies are made before the entry is touched, so on bad_alloc the old entry stays as it
    // was.
    try {
        nameCopy = copyText(name);
        constantCopy = copyText(constantName);
    } catch (const std::bad_alloc&) {
        // If the constant-name copy failed, the name copy must not leak. If the name copy failed,
        // nameCopy is still null.
        delete[] nameCopy;
        return kOutOfMemory;
    }
    auto& e = node->value.enumeration;
    const auto i = static_cast<std::size_t>(index);
    // The previous texts are freed, so setting the same index again replaces the entry without
    // leaking.
    delete[] e.names[i];
    delete[] e.constantNames[i];
    e.names[i] = nameCopy;
    e.values[i] = value;
    e.constantNames[i] = constantCopy;
    return kOk;
}

void ParameterInfoTree::markProcessComplete(std::int32_t process) {
    if (process >= 0 && process < processCount()) {
        processes_[static_cast<std::size_t>(process)].complete = true;
    }
}

// Frees the contents of every node and empties the list and the index, then reopens the process
// for additions. Pointers handed out to nodes of this process must not be used afterwards.
void ParameterInfoTree::resetProcess(std::int32_t process) {
    if (process < 0 || process >= processCount()) {
        return;
    }
    ProcessState& state = processes_[static_cast<std::size_t>(process)];
    // Children are freed as members of the node list, never through the child arrays.
    for (ParameterInfoNode& node : state.nodes) {
        freeNodeContents(node);
    }
    state.nodes.clear();
    state.byFgId.clear();
    state.root = nullptr;
    state.complete = false;
}

// Produces one NodeState per node from movingFieldsOf, with processes in order and each process's
// nodes in insertion order.
std::vector<ParameterInfoTree::NodeState> ParameterInfoTree::captureNodeStates() const {
    std::vector<NodeState> states;
    std::size_t count = 0;
    for (const ProcessState& p : processes_) count += p.nodes.size();
    states.reserve(count);
    for (const ProcessState& p : processes_) {
        for (const ParameterInfoNode& n : p.nodes) states.push_back(movingFieldsOf(n));
    }
    return states;
}

// Does nothing when the total node count differs from the capture, as after an add or a reset.
// Otherwise it pairs states with nodes by position, so the node order must be the same as when the
// states were captured.
void ParameterInfoTree::restoreNodeStates(const std::vector<NodeState>& states) {
    std::size_t count = 0;
    for (const ProcessState& p : processes_) count += p.nodes.size();
    if (count != states.size()) return;
    auto state = states.begin();
    for (ProcessState& p : processes_) {
        for (ParameterInfoNode& n : p.nodes) restoreMovingFields(n, *state++);
    }
}

}  // namespace orvo::info
