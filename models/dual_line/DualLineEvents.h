#pragma once
// The table of SDK event names of the dual-line applets: two blocks of 31 rows {design event
// name, SDK event name}, one per camera port, 36 distinct SDK names in all (the trigger-input and
// custom-signal rows stand in both blocks). All three members use the same table;
// registerDesignEvents (models/common/EventRegistry.h) fills the event tables from it, block by
// block.

#include <span>

#include "models/common/EventRegistry.h"

namespace orvo::models::dual_line {

std::span<const std::span<const SdkEventRow>> sdkEventBlocks();

}  // namespace orvo::models::dual_line
