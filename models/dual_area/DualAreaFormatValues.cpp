// Camera type, output format and bit alignment.
#include "models/dual_area/DualAreaValues.h"

namespace orvo::models::dual_area {

void appendFormatRows(DualAreaApplet /*applet*/, DualAreaRowList& /*rows*/) {}

}  // namespace orvo::models::dual_area
