#pragma once
// The parameter-info tree of a started applet beyond the node of an FG id (which a board answers
// itself: Board.h): its top-level categories in creation order and the children of a category.
//
//   InfoBoard b(member);                         // a MemberRef (Members.h)
//   b.set(300, 100, 0);                         // FG_XOFFSET of port 0
//   EXPECT_EQ(b.maximum(0, 100), 49040u);       // the FG_WIDTH node of port 0
//   for (const std::string& name : topLevelNames(b.root(0))) ...   // first created first

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/info/ParameterInfoNode.h"
#include "models/common/engine/InfoTreeEngine.h"
#include "tests/models/support/Board.h"

namespace members {

using orvo::info::ParameterInfoNode;

// Boards answer the nodes of their ports themselves (Board.h: node, maximum, access, leaves).
using InfoBoard = Board;

// The top-level categories of a port's tree from the first created to the last (the root is the
// last created).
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

// The direct children of a category, by display name (parameters by FG name).
inline std::vector<std::string> childNames(const ParameterInfoNode* category) {
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < category->value.category.childCount; ++i) {
        const ParameterInfoNode* c = category->value.category.children[i];
        names.emplace_back(c->kind == orvo::info::kKindCategory ? c->displayName : c->fgName);
    }
    return names;
}

}  // namespace members
