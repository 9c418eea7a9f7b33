#pragma once
// The table of SDK event names of the dual-area applets: two blocks of 32 rows {design event
// name, SDK event name}, one per camera port, 40 distinct SDK names in all. All three members use
// the same table; registerDesignEvents (models/common/engine/EventRegistry.h) fills the event tables
// from it, block by block.

#include <span>

#include "models/common/engine/EventRegistry.h"

namespace orvo::models::dual_area {

std::span<const std::span<const SdkEventRow>> sdkEventBlocks();

}  // namespace orvo::models::dual_area
