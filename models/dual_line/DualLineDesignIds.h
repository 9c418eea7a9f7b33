#pragma once
// The design parameters of the dual-line applets, in the order in which start-up looks them up:
// 256 for Cap_PairLiteStripLuma, 232 for Cap_PairLiteStripTri, 214 for
// Cap_PairLiteStripMosaic_RG_GB. Slot k of an applet's design-id table belongs to row k of its
// list; a slot number names different parameters in different members, so code that serves
// several members takes its slots from designSlotOf() once and keeps them.
//
//   std::span<const DesignParameterRow> rows = designParameterRows(DualLineApplet::kTri);
//   int slot = designSlotOf(DualLineApplet::kTri, "Device1_Process1_LookupTable_R_LUTcontent");
//
// Names with Device1_Process0_ belong to camera port 0, Device1_Process1_ to port 1, and
// Device1_Process2_ to the shared trigger and I/O block; the AppletProperties and BoardStatus
// names (under Device1_Process0_) describe the board and are read by either port. Every access
// passes the DMA index of the port that makes it, also for the shared names.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "models/common/DesignParameterRow.h"
#include "models/dual_line/DualLineApplet.h"

namespace orvo::models::dual_line {

// The applet's rows in slot order; built once, valid for the life of the process.
std::span<const DesignParameterRow> designParameterRows(DualLineApplet applet);

// Slot of a full design name in the applet's list, or -1. A linear search: start-up only.
std::int32_t designSlotOf(DualLineApplet applet, std::string_view name);

inline constexpr std::size_t kLumaDesignParameterCount = 256;
inline constexpr std::size_t kTriDesignParameterCount = 232;
inline constexpr std::size_t kMosaicDesignParameterCount = 214;

}  // namespace orvo::models::dual_line
