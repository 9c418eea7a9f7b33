// Debug interface.
#include "models/dual_area/DualAreaValues.h"

namespace orvo::models::dual_area {

void appendDebugRows(DualAreaApplet /*applet*/, DualAreaRowList& /*rows*/) {}

}  // namespace orvo::models::dual_area
