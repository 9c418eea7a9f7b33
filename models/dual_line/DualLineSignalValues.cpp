// Signal sources and their design codes, camera-control and output routing.

#include "models/dual_line/DualLineValues.h"
#include "models/dual_line/FgZtWrapperImpl.h"

namespace orvo::models::dual_line {

void appendSignalRows(DualLineApplet /*applet*/, DualLineRowList& /*rows*/) {}

}  // namespace orvo::models::dual_line
