// Image selector.
#include "models/dual_area/DualAreaValues.h"

namespace orvo::models::dual_area {

void appendImageSelectRows(DualAreaApplet /*applet*/, DualAreaRowList& /*rows*/) {}

}  // namespace orvo::models::dual_area
