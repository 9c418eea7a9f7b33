// Camera type, region of interest, tap geometry, output format, image selector and debug source.

#include "models/dual_line/DualLineValues.h"
#include "models/dual_line/FgZtWrapperImpl.h"

namespace orvo::models::dual_line {

void appendGeometryRows(DualLineApplet /*applet*/, DualLineRowList& /*rows*/) {}

}  // namespace orvo::models::dual_line
