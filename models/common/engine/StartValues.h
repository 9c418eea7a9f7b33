#pragma once
// The value block a port starts with: every shadow field of the member's rows at its starting
// value (the row's `initially`, else its default, else the field's zero).

#include <cstdint>

#include "models/common/engine/Group.h"

namespace orvo::models {

template <class G>
typename G::Values startValues(const Member<G>& member, std::int32_t port) {
    typename G::Values values{};
    for (const Row<G>& row : member.rows()) {
        if (!row.shadow) continue;
        const Default& start = row.initially.present ? row.initially : row.byDefault;
        if (!start.present) continue;
        storeShadow(row.shadow, values, start.of(port));
    }
    return values;
}

}  // namespace orvo::models
