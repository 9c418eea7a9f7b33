#pragma once
// The parameter-info tree of an applet: per process a chain of top-level categories (newest
// first, linked through next/previous), categories nested below them, and leaves that describe
// one FG parameter each. The tree owns every node, text and array hanging from a node; nodes keep
// their addresses until their process is reset or the tree is destroyed, so the pointers handed
// to the SDK stay valid for the life of the applet object.
//
// Besides the links of the record, the tree keeps per process an index FG id -> leaf node, filled
// by the leaf adders, so the dependent-limit updaters on the set path find a node by
// (process, FG id) with a binary search and no allocation (findNode). When a process holds two
// leaves with the same FG id, the one added last is indexed.
//
// No lock: the tree is filled at start-up on one thread; afterwards only the access and limits of
// nodes change, written by the updaters of a parameter set and by the restore of a capture as
// single atomic stores (NodeFields.h).

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "framework/info/NodeFields.h"
#include "framework/info/ParameterInfoNode.h"

namespace orvo::info {

class ParameterInfoTree {
public:
    // setEnumEntry results.
    static constexpr std::int32_t kOk = 0;
    static constexpr std::int32_t kOutOfMemory = -500;
    static constexpr std::int32_t kInvalidEntry = -2070;   // null/non-enumeration node, bad index

    explicit ParameterInfoTree(std::int32_t processCount);
    ~ParameterInfoTree();
    ParameterInfoTree(const ParameterInfoTree&) = delete;
    ParameterInfoTree& operator=(const ParameterInfoTree&) = delete;

    std::int32_t processCount() const { return static_cast<std::int32_t>(processes_.size()); }

    // Newest top-level category of the process, or null (also for a process out of range).
    ParameterInfoNode* getRoot(std::int32_t process) const;
    // Null node: the root; otherwise the node's next link. Null for a process out of range.
    ParameterInfoNode* getNextRoot(const ParameterInfoNode* node, std::int32_t process) const;
    // The leaf with this FG id in the process (the last one added when there are several), or null.
    ParameterInfoNode* findNode(std::int32_t process, std::int32_t fgId) const;
    bool isProcessComplete(std::int32_t process) const;

    // Adders. Each returns the new node, or null when the process is out of range or complete,
    // when a leaf gets no parent, when the parent is not a category or belongs to another
    // process, or when a required text (display name, FG name) is null. Texts are copied.
    ParameterInfoNode* addCategory(std::int32_t process, ParameterInfoNode* parent, const char* displayName);

    ParameterInfoNode* addInteger(ParameterInfoNode* parent, const char* displayName, const char* fgName,
                                  std::int32_t min, std::int32_t max, std::int32_t step, std::int32_t access,
                                  std::int32_t level, std::int32_t visibility, const char* unit,
                                  std::int32_t fgId, std::int32_t process);
    ParameterInfoNode* addSignedInteger(ParameterInfoNode* parent, const char* displayName, const char* fgName,
                                        std::int32_t min, std::int32_t max, std::int32_t step,
                                        std::int32_t access, std::int32_t level, std::int32_t visibility,
                                        const char* unit, std::int32_t fgId, std::int32_t process);
    ParameterInfoNode* addUnsignedInteger64(ParameterInfoNode* parent, const char* displayName,
                                            const char* fgName, std::uint64_t min, std::uint64_t max,
                                            std::uint64_t step, std::int32_t access, std::int32_t level,
                                            std::int32_t visibility, const char* unit, std::int32_t fgId,
                                            std::int32_t process);
    ParameterInfoNode* addInteger64(ParameterInfoNode* parent, const char* displayName, const char* fgName,
                                    std::int64_t min, std::int64_t max, std::int64_t step, std::int32_t access,
                                    std::int32_t level, std::int32_t visibility, const char* unit,
                                    std::int32_t fgId, std::int32_t process);
    ParameterInfoNode* addDouble(ParameterInfoNode* parent, const char* displayName, const char* fgName,
                                 double min, double max, double step, std::int32_t access, std::int32_t level,
                                 std::int32_t visibility, const char* unit, std::int32_t fgId,
                                 std::int32_t process);
    // Entries start empty (null names, value 0); fill them with setEnumEntry. A negative count
    // is refused.
    ParameterInfoNode* addEnumeration(ParameterInfoNode* parent, const char* displayName, const char* fgName,
                                      std::int32_t entryCount, std::int32_t access, std::int32_t level,
                                      std::int32_t visibility, const char* unit, std::int32_t fgId,
                                      std::int32_t process);
    // value: the text shown as the parameter's content ("*.lut"), copied when not null.
    ParameterInfoNode* addString(ParameterInfoNode* parent, const char* displayName, const char* fgName,
                                 const char* value, std::int32_t access, std::int32_t level,
                                 std::int32_t visibility, const char* unit, std::int32_t fgId,
                                 std::int32_t process);
    ParameterInfoNode* addIntegerArray(ParameterInfoNode* parent, const char* displayName, const char* fgName,
                                       std::int32_t elementCount, std::int32_t min, std::int32_t max,
                                       std::int32_t access, std::int32_t level, std::int32_t visibility,
                                       const char* unit, std::int32_t fgId, std::int32_t process);
    ParameterInfoNode* addNodeKind13(ParameterInfoNode* parent, const char* displayName, const char* fgName,
                                     std::int32_t elementCount, std::int32_t min, std::int32_t max,
                                     std::int32_t access, std::int32_t level, std::int32_t visibility,
                                     const char* unit, std::int32_t fgId, std::int32_t process);
    ParameterInfoNode* addNodeKind8(ParameterInfoNode* parent, const char* displayName, const char* fgName,
                                    std::int32_t elementCount, double min, double max, std::int32_t access,
                                    std::int32_t level, std::int32_t visibility, const char* unit,
                                    std::int32_t fgId, std::int32_t process);

    // Fills entry `index` of an enumeration node: replaces its name and constant name by copies
    // (a null constant name leaves the entry without one) and stores the value. Returns kOk,
    // kOutOfMemory when a copy cannot be made (the entry is then unchanged), or kInvalidEntry
    // for a null or non-enumeration node or an index outside the entries.
    std::int32_t setEnumEntry(ParameterInfoNode* node, std::int32_t index, const char* name, std::int32_t value,
                              const char* constantName);

    // From now on every adder for the process returns null.
    void markProcessComplete(std::int32_t process);
    // Frees every node of the process and reopens it.
    void resetProcess(std::int32_t process);

    // What the setters change of the nodes after start-up (access and the limits the updaters
    // move, NodeFields.h), of every node of every process, to be put back after work that is taken
    // back as a whole. A host may be reading the nodes meanwhile: each field is read and written
    // back as one atomic access, and the fields that never move are not touched.
    using NodeState = MovingNodeFields;
    std::vector<NodeState> captureNodeStates() const;
    // Puts back a capture of this tree; a capture of another shape (nodes added since) is ignored.
    void restoreNodeStates(const std::vector<NodeState>& states);

private:
    struct ProcessState {
        ParameterInfoNode* root = nullptr;
        std::deque<ParameterInfoNode> nodes;   // creation order; a deque keeps addresses fixed
        std::vector<std::pair<std::int32_t, ParameterInfoNode*>> byFgId;   // sorted by FG id
        bool complete = false;
    };

    ProcessState* openProcess(std::int32_t process);
    ProcessState* leafTarget(const ParameterInfoNode* parent, const char* displayName, const char* fgName,
                             std::int32_t process);
    ParameterInfoNode* commit(ProcessState& state, ParameterInfoNode& prototype, ParameterInfoNode* parent,
                              const char* displayName, const char* fgName, const char* unit,
                              const char* stringValue);
    static void freeNodeContents(ParameterInfoNode& node) noexcept;

    std::vector<ProcessState> processes_;
};

}  // namespace orvo::info
