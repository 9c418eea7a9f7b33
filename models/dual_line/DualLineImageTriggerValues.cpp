// Image trigger: mode, switch, input, polarity, gate delay, debouncing and asynchronous height.

#include "models/dual_line/DualLineValues.h"
#include "models/dual_line/FgZtWrapperImpl.h"

namespace orvo::models::dual_line {

void appendImageTriggerRows(DualLineApplet /*applet*/, DualLineRowList& /*rows*/) {}

}  // namespace orvo::models::dual_line
