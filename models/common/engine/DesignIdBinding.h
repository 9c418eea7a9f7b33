#pragma once
// Start-up lookup of an applet's design-parameter ids: one SDK name lookup per row, in row order,
// each result stored in its slot as returned. A result below 1 means the design does not know
// the name: the slot keeps that value, one level-4 message names the parameter, and the walk goes
// on; start-up never fails here.
//
//   std::vector<int32_t> ids(rows.size(), 0);
//   bindDesignParameterIds(rows, ids,
//                          [&](const char* name) { return binding.getDesignParameterId(name); },
//                          &log);

#include <cstdint>
#include <functional>
#include <span>

#include "models/common/engine/DesignParameterRow.h"
#include "models/common/engine/DiagnosticLog.h"

namespace orvo::models {

using DesignIdResolver = std::function<std::int32_t(const char* designName)>;

// ids must have exactly one slot per row; a shorter span is filled as far as it reaches.
void bindDesignParameterIds(std::span<const DesignParameterRow> rows, std::span<std::int32_t> ids,
                            const DesignIdResolver& resolve, const DiagnosticLog* log);

}  // namespace orvo::models
