// Trigger generators and pulse-form timing.
#include "models/dual_area/DualAreaValues.h"

namespace orvo::models::dual_area {

void appendGeneratorRows(DualAreaApplet /*applet*/, DualAreaRowList& /*rows*/) {}

}  // namespace orvo::models::dual_area
