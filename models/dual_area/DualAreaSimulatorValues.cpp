// Camera simulator.
#include "models/dual_area/DualAreaValues.h"

namespace orvo::models::dual_area {

void appendSimulatorRows(DualAreaApplet /*applet*/, DualAreaRowList& /*rows*/) {}

}  // namespace orvo::models::dual_area
