#pragma once
// The parameter-info tree of the dual-area applets: per camera port the fixed categories and
// nodes of DualAreaInfoNodes.h, then one node per design register when direct register access is
// on, then copies of the SDK's own nodes of the design parameters exposed as DZTA_ parameters.
//
//   buildDualAreaParameterInfo(object);        // start-up, once: both ports, port 0 first
//   info::ParameterInfoNode* n = object.parameterInfoNode(port, 100);   // "Width" of a port
//
// Every parameter node is found afterwards by (port, FG id) through the tree's own index (the
// node map of the applet object); categories are not indexed. The dependent-limit and
// access-flag updaters (DualAreaLimits.h) change node limits and access bits through it.

#include <cstdint>
#include <functional>
#include <span>

#include "framework/info/ParameterInfoNode.h"
#include "framework/info/ParameterInfoTree.h"
#include "models/common/ParameterRegistry.h"
#include "models/dual_area/DualAreaApplet.h"

namespace orvo::models::dual_area {

class FgZtWrapperImpl;

// The design's registers as the runtime reports them (numbered 1 to count).
struct DesignRegisterQueries {
    std::function<std::int32_t()> count;
    std::function<const char*(std::int32_t number)> nameAt;
    std::function<std::int32_t(const char* name)> idOf;
    std::function<std::int32_t(std::int32_t id)> widthOf;
    std::function<std::int32_t(std::int32_t id)> flagsOf;
};

struct InfoTreeInputs {
    DualAreaApplet applet = DualAreaApplet::kMosaic;
    std::int32_t portCount = 2;
    bool directRegisterAccess = false;
    DesignRegisterQueries registers;
    // DZTA_ name -> DZTA id (design id + 2000000), in name order.
    std::span<const ParameterRegistry::NamedId> dztaParameters;
    // The SDK's own tree of the design (its port-0 root), or null.
    const info::ParameterInfoNode* sdkTree = nullptr;
};

// Fills the tree of every port; a refusal of an adder is not reported (the node is left out).
void buildDualAreaInfoTree(info::ParameterInfoTree& tree, const InfoTreeInputs& inputs);

// The applet object's start-up step: gathers the inputs from the object and builds its tree.
void buildDualAreaParameterInfo(FgZtWrapperImpl& object);

// The first leaf carrying `fgId` in the tree reached from `start`: a category's children in
// order (each child category searched before the next child), then the top-level chain through
// the next links. Categories never match. Null when there is none.
const info::ParameterInfoNode* findParameterInfoNode(const info::ParameterInfoNode* start, std::int32_t fgId);

}  // namespace orvo::models::dual_area
