#pragma once
// The fields of a parameter-info node that change once the tree is handed out: a node's access
// and the limits that a parameter set moves (the updaters of dependent limits and access flags).
//
// A host walks the nodes it was handed by reading their memory, without any lock of the applet,
// while a set on another thread may be moving a limit. Each such field is therefore written as
// one atomic access, and our own walkers read it as one (std::atomic_ref keeps the record's
// layout, which is a binary interface): a reader sees the field as it was or as it becomes, never
// a torn value. Nothing ties two fields together; a walk during a set may see one limit moved
// and another not yet. A description that must be one state as a whole is built under the
// object's lock (the GenApi XML).
//
// Everything else of a node (kind, texts, links, children, enumeration entries, steps) is written
// while the tree is built and never again. Work that is taken back as a whole (a refused load)
// puts back exactly the fields the updaters below write, each with one atomic store as they do,
// and nothing else: a plain copy of the record would race with every host reading the node.

#include <atomic>
#include <cstdint>

#include "framework/info/ParameterInfoNode.h"

namespace orvo::info {

static_assert(std::atomic_ref<std::int32_t>::is_always_lock_free && std::atomic_ref<double>::is_always_lock_free &&
                  std::atomic_ref<std::int64_t>::is_always_lock_free &&
                  std::atomic_ref<std::uint64_t>::is_always_lock_free,
              "a host reads the node fields with plain loads: their stores must be single instructions");
static_assert(alignof(ParameterInfoNode) >= std::atomic_ref<double>::required_alignment &&
                  offsetof(ParameterInfoNode, value) % std::atomic_ref<double>::required_alignment == 0,
              "the value block's 8-byte fields must be aligned for atomic access");

template <class T>
void storeNodeField(T& field, T value) noexcept {
    std::atomic_ref<T>(field).store(value, std::memory_order_relaxed);
}

// The node memory is the tree's own (never const); the reader merely holds it as const.
template <class T>
T loadNodeField(const T& field) noexcept {
    return std::atomic_ref<T>(const_cast<T&>(field)).load(std::memory_order_relaxed);
}

// The updaters' writes. A null node, or a node of another kind, is left alone.
inline void setNodeAccess(ParameterInfoNode* node, std::int32_t access) noexcept {
    if (node != nullptr) storeNodeField(node->access, access);
}
inline void setIntegerMaximum(ParameterInfoNode* node, std::uint32_t maximum) noexcept {
    if (node != nullptr && node->kind == kKindInteger) {
        storeNodeField(node->value.int32Range.maximum, static_cast<std::int32_t>(maximum));
    }
}
inline void setIntegerMinimum(ParameterInfoNode* node, std::uint32_t minimum) noexcept {
    if (node != nullptr && node->kind == kKindInteger) {
        storeNodeField(node->value.int32Range.minimum, static_cast<std::int32_t>(minimum));
    }
}
inline void setDoubleMaximum(ParameterInfoNode* node, double maximum) noexcept {
    if (node != nullptr && node->kind == kKindDouble) storeNodeField(node->value.doubleRange.maximum, maximum);
}

// The fields of one node that the updaters above move. An updater that moves another field
// adds it here, or a refused load leaves it where the load put it.
struct MovingNodeFields {
    std::int32_t access = 0;
    std::int32_t integerMinimum = 0;   // kKindInteger only
    std::int32_t integerMaximum = 0;
    double doubleMaximum = 0.0;        // kKindDouble only
};

inline MovingNodeFields movingFieldsOf(const ParameterInfoNode& node) noexcept {
    MovingNodeFields fields;
    fields.access = loadNodeField(node.access);
    if (node.kind == kKindInteger) {
        fields.integerMinimum = loadNodeField(node.value.int32Range.minimum);
        fields.integerMaximum = loadNodeField(node.value.int32Range.maximum);
    } else if (node.kind == kKindDouble) {
        fields.doubleMaximum = loadNodeField(node.value.doubleRange.maximum);
    }
    return fields;
}

inline void restoreMovingFields(ParameterInfoNode& node, const MovingNodeFields& fields) noexcept {
    storeNodeField(node.access, fields.access);
    if (node.kind == kKindInteger) {
        storeNodeField(node.value.int32Range.minimum, fields.integerMinimum);
        storeNodeField(node.value.int32Range.maximum, fields.integerMaximum);
    } else if (node.kind == kKindDouble) {
        storeNodeField(node.value.doubleRange.maximum, fields.doubleMaximum);
    }
}

}  // namespace orvo::info
