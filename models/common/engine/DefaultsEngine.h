#pragma once
// The defaults of every group: at the end of start-up each port, port 0 first, gets the default
// of every row in the group's default order, through the row's own setter with throwOnError
// clear, so the design and every derived value end as a user's set of the same values would
// leave them. The order matters: several setters validate against, or recompute from, the
// values of others. A row whose setter refuses its default keeps its constructor value; the
// later rows still run.

#include <cstdint>

#include "models/common/engine/GroupApplet.h"
#include "models/common/engine/ValueEngine.h"

namespace orvo::models {

// One row's default on one port; false when the row has no default or no setter.
template <class G>
bool applyDefault(Port<G>& port, const Row<G>& row) {
    if (!row.byDefault.present || row.readOnly()) return false;
    const Value value = row.byDefault.of(port.port());
    setByRow(port, row, value.pointer(row.form), typeCodeOf(row.form), false);
    return true;
}

template <class G>
void applyGroupDefaults(GroupApplet<G>& object) {
    const Member<G>& member = object.member();
    for (std::int32_t p = 0; p < object.processCount(); ++p) {
        Port<G>& port = object.port(p);
        for (std::int32_t id : member.defaultOrder()) applyDefault(port, *member.find(id));
    }
}

}  // namespace orvo::models
