#pragma once
// One camera port of an applet object, as every setter and getter of a group gets it: the
// object, the port's value block, its context (port, DMA index, design slots, constants, info
// nodes) and the member's tables.
//
//   void set_FG_SOMETHING(Port<G>& p, std::int32_t value, bool throwOnError) {
//       if (!passes(checkRange(value, 0, 7), throwOnError)) return;             // validate
//       const bool done = commitShadow(p.values->something, value, throwOnError, [&] {
//           const std::uint32_t design = static_cast<std::uint32_t>(value);
//           p.context.write(slot(GroupSlot::Something), &design, kDesignUInt32);  // DMA = port's
//       });
//       if (done) p.afterChange(fg::kSomething);                                // its updaters
//   }

#include <cstdint>

#include "models/common/engine/PortContext.h"
#include "models/common/engine/Group.h"

namespace orvo::models {

template <class G>
class GroupApplet;

template <class G>
struct Port {
    GroupApplet<G>* object = nullptr;
    typename G::Values* values = nullptr;
    PortContext context;
    const Member<G>* member = nullptr;

    std::int32_t port() const { return context.port(); }
    const AppletConstants& constants() const { return context.constants(); }
    // The record both ports of the object share (outputs of the shared trigger block...).
    typename G::Shared& shared() const;
    // True while a configuration load applies a file (GroupApplet::applyingFile).
    bool applyingFile() const;
    // The member's row of an id (null when it has none).
    const Row<G>* row(std::int32_t id) const { return member->find(id); }
    // Runs the updaters that follow a change of `changedId` on this port (limits, access flags).
    void afterChange(std::int32_t changedId) {
        for (const Dependent<G>& d : GroupMembers<G>::get().dependentsOf(changedId)) d.update(*this);
    }
    // Runs every updater of the group once: the limits and access flags then describe the port's
    // values whichever setters ran (after a configuration load).
    void refreshDependents() {
        for (const Dependent<G>& d : GroupMembers<G>::get().distinctDependents()) d.update(*this);
    }
    // The port's info node of an id, or null.
    info::ParameterInfoNode* node(std::int32_t fgId) const { return context.node(fgId); }
};

}  // namespace orvo::models
