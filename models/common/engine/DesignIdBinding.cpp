/*
 * Resolves each row's design name to its SDK id by slot, keeping ids below 1 as returned and
 * logging a warning for each of them instead of failing.
 */
#include "models/common/engine/DesignIdBinding.h"

#include <string>

namespace orvo::models {

void bindDesignParameterIds(std::span<const DesignParameterRow> rows, std::span<std::int32_t> ids,
                            const DesignIdResolver& resolve, const DiagnosticLog* log) {
    // Walks only the slots both spans have, so a shorter ids span is never written past.
    const std::size_t count = rows.size() < ids.size() ? rows.size() : ids.size();
    for (std::size_t slot = 0; slot < count; ++slot) {
        const std::int32_t id = resolve(rows[slot].name);
        ids[slot] = id;
        if (id < 1 && log != nullptr && log->isEnabled(kLevelParameterWarning)) {
            log->write(kLevelParameterWarning,
                       std::string("cannot retrieve ZT id for ZT parameter: '") + rows[slot].name + "'");
        }
    }
}

}  // namespace orvo::models
