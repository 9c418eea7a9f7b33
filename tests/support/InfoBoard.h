#pragma once
// An applet library of any two-port group started on the simulated board, seen through its
// parameter-info tree: the node of (port, FG id) as Fg_getParameterInfo hands the port's tree out.
//
//   BasicInfoBoard<DualLineApplet> b(DualLineApplet::kLuma);
//   b.set(300, 100, 0);                         // FG_XOFFSET of port 0
//   EXPECT_EQ(b.maximum(0, 100), 49040u);       // the FG_WIDTH node of port 0

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/info/ParameterInfoNode.h"
#include "models/common/engine/InfoTreeEngine.h"
#include "tests/models/dual_area_values/ValuesFixture.h"

namespace info_board {

using orvo::info::ParameterInfoNode;

template <class Applet>
class BasicInfoBoard : public dual_area_values::BasicValuesBoard<Applet> {
public:
    using dual_area_values::BasicValuesBoard<Applet>::BasicValuesBoard;
    using dual_area_values::BasicValuesBoard<Applet>::record;

    const ParameterInfoNode* root(std::int32_t port) const {
        return static_cast<const ParameterInfoNode*>(Fg_getParameterInfo(record(), port));
    }
    // The node of an FG parameter in the port's tree; fails the test when there is none.
    const ParameterInfoNode& node(std::int32_t port, std::int32_t fgId) const {
        const ParameterInfoNode* n = orvo::models::findParameterInfoNode(root(port), fgId);
        if (n == nullptr) {
            ADD_FAILURE() << "no node " << fgId << " on port " << port;
            static const ParameterInfoNode kNone{};
            return kNone;
        }
        return *n;
    }
    // Integer limits as the tables give them: unsigned 32-bit.
    std::uint32_t maximum(std::int32_t port, std::int32_t fgId) const {
        return static_cast<std::uint32_t>(node(port, fgId).value.int32Range.maximum);
    }
    std::uint32_t minimum(std::int32_t port, std::int32_t fgId) const {
        return static_cast<std::uint32_t>(node(port, fgId).value.int32Range.minimum);
    }
    double doubleMaximum(std::int32_t port, std::int32_t fgId) const {
        return node(port, fgId).value.doubleRange.maximum;
    }
    std::int32_t access(std::int32_t port, std::int32_t fgId) const { return node(port, fgId).access; }
    // Every parameter node of the port's fixed part (the categories' leaves), in tree order.
    std::vector<const ParameterInfoNode*> leaves(std::int32_t port) const {
        std::vector<const ParameterInfoNode*> out;
        for (const ParameterInfoNode* n = root(port); n != nullptr; n = n->next) collectLeaves(n, out);
        return out;
    }

private:
    static void collectLeaves(const ParameterInfoNode* n, std::vector<const ParameterInfoNode*>& out) {
        if (n->kind != orvo::info::kKindCategory) {
            out.push_back(n);
            return;
        }
        for (std::int32_t i = 0; i < n->value.category.childCount; ++i) collectLeaves(n->value.category.children[i], out);
    }
};

}  // namespace info_board
