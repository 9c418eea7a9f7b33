#pragma once
// The design slots of the single-line designs that the common forms do not name: the line
// camera's further pixel clocks. (The line Bayer stages and the sampling rate's fast-path select
// are the common LineBayerSlot, LineBayerForm.h.) The line and image trigger of the camera (under
// Device1_Process0_Trigger_...) and the trigger and I/O block of the second design process
// (Device1_Process1_...) are the common LineTriggerSlot and RoutingSlot; every row of either
// process is reached with DMA index 0, so every row of the group is tagged port 0.

#include <cstdint>

#include "models/common/engine/DesignSlots.h"

namespace orvo::models::single_line {

enum class LineSlot : std::uint16_t { PixelClockY, PixelClockZ };
constexpr SlotForm slotFormOf(LineSlot) { return SlotForm::Group; }

}  // namespace orvo::models::single_line
