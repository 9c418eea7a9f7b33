// Lookup tables and processing.
#include "models/dual_area/DualAreaValues.h"

namespace orvo::models::dual_area {

void appendLutRows(DualAreaApplet /*applet*/, DualAreaRowList& /*rows*/) {}

}  // namespace orvo::models::dual_area
