// Computed read-back values.
#include "models/dual_area/DualAreaValues.h"

namespace orvo::models::dual_area {

void appendReadbackRows(DualAreaApplet /*applet*/, DualAreaRowList& /*rows*/) {}

}  // namespace orvo::models::dual_area
