// Trigger queue, software trigger, area trigger mode and state.
#include "models/dual_area/DualAreaValues.h"

namespace orvo::models::dual_area {

void appendTriggerQueueRows(DualAreaApplet /*applet*/, DualAreaRowList& /*rows*/) {}

}  // namespace orvo::models::dual_area
