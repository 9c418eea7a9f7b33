// Trigger inputs, outputs and statistics.
#include "models/dual_area/DualAreaValues.h"

namespace orvo::models::dual_area {

void appendTriggerIoRows(DualAreaApplet /*applet*/, DualAreaRowList& /*rows*/) {}

}  // namespace orvo::models::dual_area
