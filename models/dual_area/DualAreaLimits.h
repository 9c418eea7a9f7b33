#pragma once
// Dependent limits of the dual-area info tree: after a setter has committed a change it calls
// updateDependentLimits(port, its FG id) (DualAreaValues.h), which runs the updaters of the
// limits that depend on that parameter. Each updater recomputes one limit of the port from the
// port's stored values and writes it into the port's info node; it never fails towards the
// setter (a failed design read, a value without a bit count or a missing node leave the node as
// it was) and never changes a stored value.
//
//   set FG_XOFFSET = 16 on port 0  ->  updateWidthMaximum(p): node FG_WIDTH max = 16384 - 16
//
// The updaters read only stored values, so the order a setter runs them in does not matter.
// The access flags that follow the area trigger mode are renewed by the mode and state setters
// themselves (markTriggerParametersWritable / ...ExternalMode, DualAreaTriggerQueueValues.h).

#include <cstddef>
#include <cstdint>

#include "models/dual_area/DualAreaValues.h"

namespace orvo::models::dual_area {

// ---- Geometry ---------------------------------------------------------------------------------
void updateSensorWidthMaximum(DualAreaPort& p);
void updateSensorHeightMaximum(DualAreaPort& p);
void updateWidthMaximum(DualAreaPort& p);
void updateHeightMaximum(DualAreaPort& p);
void updateXOffsetMaximum(DualAreaPort& p);
void updateYOffsetMaximum(DualAreaPort& p);
// ---- Output format (not in the RGB member, which has no custom shift) ---------------------------
void updateCustomBitShiftRightMaximum(DualAreaPort& p);
// ---- Camera simulator ---------------------------------------------------------------------------
void updateCameraSimulatorWidthMaximum(DualAreaPort& p);
void updateCameraSimulatorLineGapMaximum(DualAreaPort& p);
void updateCameraSimulatorHeightMaximum(DualAreaPort& p);
void updateCameraSimulatorFrameGapMaximum(DualAreaPort& p);
void updateCameraSimulatorLineRateMaximum(DualAreaPort& p);
void updateCameraSimulatorFrameRateMaximum(DualAreaPort& p);
// ---- Trigger ------------------------------------------------------------------------------------
void updateTriggerInDownscaleMinimum(DualAreaPort& p);
void updateTriggerInDownscalePhaseMaximum(DualAreaPort& p);
void updateSendSoftwareTriggerMaximum(DualAreaPort& p);
void updatePulseFormGenDownscaleMinimum(DualAreaPort& p, std::size_t generator);
void updatePulseFormGenDownscalePhaseMaximum(DualAreaPort& p, std::size_t generator);
// ---- Debug --------------------------------------------------------------------------------------
// The maximum of FG_DEBUGOUTPIXEL: for a monitor entry, the maximum the SDK's own tree gives the
// entry's pixel-value parameter; 0 otherwise.
void updateDebugOutPixelMaximum(DualAreaPort& p);

}  // namespace orvo::models::dual_area
