// The tap-geometry sorter of a port, reprogrammed from its stored geometry and region.

#include "models/dual_line/DualLineValues.h"
#include "models/dual_line/FgZtWrapperImpl.h"

namespace orvo::models::dual_line {

void appendSorterRows(DualLineApplet /*applet*/, DualLineRowList& /*rows*/) {}

}  // namespace orvo::models::dual_line
