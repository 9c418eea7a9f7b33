// Tap-geometry sorter.
#include "models/dual_area/DualAreaValues.h"

namespace orvo::models::dual_area {

void appendSorterRows(DualAreaApplet /*applet*/, DualAreaRowList& /*rows*/) {}

}  // namespace orvo::models::dual_area
