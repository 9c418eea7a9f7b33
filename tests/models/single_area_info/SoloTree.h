#pragma once
// The parameter-info tree of a started single-area applet as Fg_getParameterInfo hands it out:
// its top-level categories, its parameter nodes and the node of an FG id.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/info/ParameterInfoNode.h"
#include "sim/grabcore5/grabcore5.h"

namespace single_area_info {

using orvo::info::ParameterInfoNode;

inline const ParameterInfoNode* rootOf(OrvoBoardRecord* record, std::int32_t process = 0) {
    return static_cast<const ParameterInfoNode*>(Fg_getParameterInfo(record, process));
}

// The top-level categories from the first created to the last (the root is the last).
inline std::vector<std::string> topLevelNames(OrvoBoardRecord* record) {
    std::vector<std::string> names;
    for (const ParameterInfoNode* n = rootOf(record); n != nullptr; n = n->next) names.insert(names.begin(), n->displayName);
    return names;
}

inline void collectLeaves(const ParameterInfoNode* n, std::vector<const ParameterInfoNode*>& out) {
    if (n->kind != orvo::info::kKindCategory) {
        out.push_back(n);
        return;
    }
    for (std::int32_t i = 0; i < n->value.category.childCount; ++i) collectLeaves(n->value.category.children[i], out);
}

// Every parameter node below every top-level category, in tree order.
inline std::vector<const ParameterInfoNode*> leavesOf(OrvoBoardRecord* record) {
    std::vector<const ParameterInfoNode*> out;
    for (const ParameterInfoNode* n = rootOf(record); n != nullptr; n = n->next) collectLeaves(n, out);
    return out;
}

// The node of an FG id, or null.
inline const ParameterInfoNode* nodeOf(OrvoBoardRecord* record, std::int32_t fgId) {
    for (const ParameterInfoNode* n : leavesOf(record)) {
        if (n->fgId == fgId) return n;
    }
    return nullptr;
}

// The direct children of a category, by display name (parameters by FG name).
inline std::vector<std::string> childNames(const ParameterInfoNode* category) {
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < category->value.category.childCount; ++i) {
        const ParameterInfoNode* c = category->value.category.children[i];
        names.emplace_back(c->kind == orvo::info::kKindCategory ? c->displayName : c->fgName);
    }
    return names;
}

inline const ParameterInfoNode* topLevel(OrvoBoardRecord* record, const std::string& name) {
    for (const ParameterInfoNode* n = rootOf(record); n != nullptr; n = n->next) {
        if (name == n->displayName) return n;
    }
    return nullptr;
}

}  // namespace single_area_info
