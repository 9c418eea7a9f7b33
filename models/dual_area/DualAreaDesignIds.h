#pragma once
// The design parameters of the dual-area applets, in the order in which start-up looks them up:
// 297 for Cap_PairLiteFrameMosaic, 285 for Cap_PairLiteFrameLuma, 261 for Cap_PairLiteFrameTri.
// Slot k of an applet's design-id table belongs to row k of its list; a slot number names
// different parameters in different applets, so code that serves several members takes its slots
// from designSlotOf() once at start-up and keeps them in its context.
//
//   std::span<const DesignParameterRow> rows = designParameterRows(DualAreaApplet::kLuma);
//   int slot = designSlotOf(DualAreaApplet::kLuma, "Device1_Process0_LookupTable_EnableLUT_Value");
//
// Ports: names with Process0_, TriggerCam0_, _Cam0_, CameraControl0_ or ClearOverrideCam0 belong
// to camera port 0, their twins to port 1; shared trigger names and the Process0 board-status
// names are reached by both ports, each passing its own DMA index.

#include <cstdint>
#include <span>
#include <string_view>

#include "models/common/DesignParameterRow.h"
#include "models/dual_area/DualAreaApplet.h"

namespace orvo::models::dual_area {

// The applet's rows in slot order; built once, valid for the life of the process.
std::span<const DesignParameterRow> designParameterRows(DualAreaApplet applet);

// Slot of a full design name in the applet's list, or -1. A linear search: start-up only.
std::int32_t designSlotOf(DualAreaApplet applet, std::string_view name);

// Number of slots of each applet.
inline constexpr std::size_t kMosaicDesignParameterCount = 297;
inline constexpr std::size_t kLumaDesignParameterCount = 285;
inline constexpr std::size_t kTriDesignParameterCount = 261;

}  // namespace orvo::models::dual_area
