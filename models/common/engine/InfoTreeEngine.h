#pragma once
// The parameter-info tree of every group: per camera port the fixed part from the member's rows
// (in the group's creation order, each category created with its parents when the first node
// that lives in it comes along), then one node per design register when direct register access
// is on, then copies of the SDK's own nodes of the design parameters exposed as DZTA_
// parameters. A node's limits are its row's check; its kind follows the row's form.
//
//   buildGroupInfoTree(object);                                      // start-up, once
//   info::ParameterInfoNode* n = object.parameterInfoNode(port, 100); // "Width" of a port
//
// Every parameter node is found afterwards by (port, FG id) through the tree's own index; the
// updaters (Group.h, Dependent) change node limits and access bits through it.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "framework/info/ParameterInfoNode.h"
#include "framework/info/ParameterInfoTree.h"
#include "models/common/engine/ParameterRegistry.h"
#include "models/common/engine/GroupApplet.h"

namespace orvo::models {

// The design's registers as the runtime reports them (numbered 1 to count).
struct DesignRegisterQueries {
    std::function<std::int32_t()> count;
    std::function<const char*(std::int32_t number)> nameAt;
    std::function<std::int32_t(const char* name)> idOf;
    std::function<std::int32_t(std::int32_t id)> widthOf;
    std::function<std::int32_t(std::int32_t id)> flagsOf;
};

// The register queries of a loaded design.
DesignRegisterQueries designRegisterQueries(void* design);

// "Direct Register Access": one node per register of the design (DRA_ name, id + 1000000).
void addDirectRegisterNodes(info::ParameterInfoTree& tree, std::int32_t port, const DesignRegisterQueries& q);

// "Direct ZT Access": copies of the SDK's nodes of the exposed design parameters, under copies
// of their categories.
void addDirectDesignNodes(info::ParameterInfoTree& tree, std::int32_t port,
                          std::span<const ParameterRegistry::NamedId> dztaParameters,
                          const info::ParameterInfoNode* sdkTree);

// The first leaf carrying `fgId` in the tree reached from `start`: a category's children in
// order (each child category searched before the next child), then the top-level chain through
// the next links. Categories never match. Null when there is none.
const info::ParameterInfoNode* findParameterInfoNode(const info::ParameterInfoNode* start, std::int32_t fgId);

// The limits a row's node starts with, as the tree keeps them.
struct NodeLimits {
    std::int64_t minimum = 0;
    std::int64_t maximum = 0;
    std::int64_t step = 1;
    double realMinimum = 0.0;
    double realMaximum = 0.0;
    double realStep = 0.0;
    std::int32_t elementCount = 0;
};

// Creates the node of one row under `parent`; null when the tree refuses it.
info::ParameterInfoNode* addRowNode(info::ParameterInfoTree& tree, info::ParameterInfoNode* parent,
                                    std::int32_t port, std::int32_t fgId, const char* fgName, Form form,
                                    const Check& check, const Node& node, const AppletConstants& constants);

// Builds the fixed part of one port.
template <class G>
void addFixedNodes(info::ParameterInfoTree& tree, const Member<G>& member, std::int32_t port) {
    const auto categories = member.group().categories;
    std::vector<info::ParameterInfoNode*> made(categories.size(), nullptr);
    std::vector<bool> done(categories.size(), false);
    std::function<info::ParameterInfoNode*(std::uint8_t)> category = [&](std::uint8_t c) -> info::ParameterInfoNode* {
        if (c >= categories.size()) return nullptr;
        if (!done[c]) {
            const CategoryRow& row = categories[c];
            info::ParameterInfoNode* parent = row.parent == kNoCategory ? nullptr : category(row.parent);
            made[c] = tree.addCategory(port, parent, row.displayName);
            done[c] = true;
        }
        return made[c];
    };
    for (std::int32_t id : member.treeOrder()) {
        const Row<G>* row = member.find(id);
        if (!row || !row->node.isSet()) continue;
        addRowNode(tree, category(row->node.category), port, row->id, row->name, row->form, row->check, row->node,
                   member.constants());
    }
}

// What the tree takes from outside the member's tables.
struct InfoTreeSources {
    bool directRegisterAccess = false;
    DesignRegisterQueries registers;
    // DZTA_ name -> DZTA id (design id + 2000000), in name order.
    std::span<const ParameterRegistry::NamedId> dztaParameters;
    // The SDK's own tree of the design (its port-0 root), or null.
    const info::ParameterInfoNode* sdkTree = nullptr;
};

// Fills the tree of every port, port 0 first; a refusal of an adder is not reported (the node is
// left out).
template <class G>
void buildMemberInfoTree(info::ParameterInfoTree& tree, const Member<G>& member, std::int32_t portCount,
                         const InfoTreeSources& in) {
    for (std::int32_t port = 0; port < portCount; ++port) {
        addFixedNodes(tree, member, port);
        if (in.directRegisterAccess) addDirectRegisterNodes(tree, port, in.registers);
        if (!in.dztaParameters.empty()) addDirectDesignNodes(tree, port, in.dztaParameters, in.sdkTree);
    }
}

// The applet object's start-up step: gathers the sources from the object and builds its tree.
template <class G>
void buildGroupInfoTree(GroupApplet<G>& object) {
    sdk::SdkBinding& binding = object.binding();
    info::ParameterInfoTree* tree = binding.getParameterInfoTree();
    if (tree == nullptr) return;
    InfoTreeSources in;
    in.directRegisterAccess = object.directRegisterAccess();
    in.registers = designRegisterQueries(binding.getAppletHandle());
    in.dztaParameters = object.registry().dztaParameters();
    if (!in.dztaParameters.empty()) in.sdkTree = binding.getSdkParameterInfo();
    buildMemberInfoTree(*tree, object.member(), object.processCount(), in);
}

}  // namespace orvo::models
