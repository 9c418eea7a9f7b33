#pragma once
// Walks over a parameter-info tree as a port hands it out (Board::root, ParameterInfoTree::getRoot):
// the top-level chain from its root (the last created category first), the children of a
// category, and every node or every parameter below the chain, depth first.
//
//   const ParameterInfoNode* root = board.root(0);
//   EXPECT_EQ(chainNames(root).front(), "Miscellaneous");            // newest first
//   EXPECT_EQ(childNames(topLevel(root, "Trigger")), (std::vector<std::string>{...}));
//   for (const ParameterInfoNode* n : allNodes(root)) ...            // categories included
//   const ParameterInfoNode* width = leafOf(root, 100);             // FG_WIDTH, or null

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/info/ParameterInfoNode.h"

namespace members {

using orvo::info::ParameterInfoNode;

// The direct children of a category.
inline std::vector<const ParameterInfoNode*> children(const ParameterInfoNode* category) {
    std::vector<const ParameterInfoNode*> out;
    for (std::int32_t i = 0; i < category->value.category.childCount; ++i) {
        out.push_back(category->value.category.children[i]);
    }
    return out;
}

// The direct child of a category by display name, or null.
inline const ParameterInfoNode* childNamed(const ParameterInfoNode* category, const std::string& name) {
    for (const ParameterInfoNode* child : children(category)) {
        if (name == child->displayName) return child;
    }
    return nullptr;
}

// The display names of a category's direct children.
inline std::vector<std::string> childNames(const ParameterInfoNode* category) {
    std::vector<std::string> names;
    for (const ParameterInfoNode* child : children(category)) names.emplace_back(child->displayName);
    return names;
}

// The direct children of a category: sub-categories by display name, parameters by FG name.
inline std::vector<std::string> childFgNames(const ParameterInfoNode* category) {
    std::vector<std::string> names;
    for (const ParameterInfoNode* c : children(category)) {
        names.emplace_back(c->kind == orvo::info::kKindCategory ? c->displayName : c->fgName);
    }
    return names;
}

// The top-level categories along the chain from the root: the last created first.
inline std::vector<std::string> chainNames(const ParameterInfoNode* root) {
    std::vector<std::string> names;
    for (const ParameterInfoNode* n = root; n != nullptr; n = n->next) names.emplace_back(n->displayName);
    return names;
}

// The top-level categories from the first created to the last (the root is the last created).
inline std::vector<std::string> topLevelNames(const ParameterInfoNode* root) {
    std::vector<std::string> names;
    for (const ParameterInfoNode* n = root; n != nullptr; n = n->next) names.insert(names.begin(), n->displayName);
    return names;
}

// The top-level category of a display name, or null.
inline const ParameterInfoNode* topLevel(const ParameterInfoNode* root, const std::string& name) {
    for (const ParameterInfoNode* n = root; n != nullptr; n = n->next) {
        if (name == n->displayName) return n;
    }
    return nullptr;
}

// A node and every node below it, categories included, depth first.
inline void collectNodes(const ParameterInfoNode* node, std::vector<const ParameterInfoNode*>& out) {
    out.push_back(node);
    if (node->kind == orvo::info::kKindCategory) {
        for (const ParameterInfoNode* child : children(node)) collectNodes(child, out);
    }
}

// Every node of the tree, categories included: each top-level category and what is below it.
inline std::vector<const ParameterInfoNode*> allNodes(const ParameterInfoNode* root) {
    std::vector<const ParameterInfoNode*> out;
    for (const ParameterInfoNode* n = root; n != nullptr; n = n->next) collectNodes(n, out);
    return out;
}

// Every parameter node of the tree (the categories' leaves), in tree order.
inline std::vector<const ParameterInfoNode*> leavesOf(const ParameterInfoNode* root) {
    std::vector<const ParameterInfoNode*> out;
    for (const ParameterInfoNode* n : allNodes(root)) {
        if (n->kind != orvo::info::kKindCategory) out.push_back(n);
    }
    return out;
}

// The parameter node of an FG id, or null.
inline const ParameterInfoNode* leafOf(const ParameterInfoNode* root, std::int32_t fgId) {
    for (const ParameterInfoNode* n : leavesOf(root)) {
        if (n->fgId == fgId) return n;
    }
    return nullptr;
}

// The category of a display name anywhere in the tree; fails the test when there is none.
inline const ParameterInfoNode* categoryNamed(const ParameterInfoNode* root, const std::string& name) {
    for (const ParameterInfoNode* n : allNodes(root)) {
        if (n->kind == orvo::info::kKindCategory && name == n->displayName) return n;
    }
    ADD_FAILURE() << "no category " << name;
    return nullptr;
}

// The categories of a tree and its parameters by kind.
struct KindCounts {
    int categories = 0;
    std::map<std::int32_t, int> leaves;   // kind -> count
    int leafTotal() const {
        int n = 0;
        for (const auto& [kind, count] : leaves) n += count;
        return n;
    }
};

inline KindCounts countKinds(const ParameterInfoNode* root) {
    KindCounts counts;
    for (const ParameterInfoNode* n : allNodes(root)) {
        if (n->kind == orvo::info::kKindCategory) ++counts.categories;
        else ++counts.leaves[n->kind];
    }
    return counts;
}

}  // namespace members
