// Shaft encoder: input, switch, leading edge, mode and compensation.

#include "models/dual_line/DualLineValues.h"
#include "models/dual_line/FgZtWrapperImpl.h"

namespace orvo::models::dual_line {

void appendShaftEncoderRows(DualLineApplet /*applet*/, DualLineRowList& /*rows*/) {}

}  // namespace orvo::models::dual_line
