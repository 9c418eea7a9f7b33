// Image geometry and region of interest.
#include "models/dual_area/DualAreaValues.h"

namespace orvo::models::dual_area {

void appendGeometryRows(DualAreaApplet /*applet*/, DualAreaRowList& /*rows*/) {}

}  // namespace orvo::models::dual_area
