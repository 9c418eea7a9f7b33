// Bayer phase and white balance.
#include "models/dual_area/DualAreaValues.h"

namespace orvo::models::dual_area {

void appendBayerRows(DualAreaApplet /*applet*/, DualAreaRowList& /*rows*/) {}

}  // namespace orvo::models::dual_area
