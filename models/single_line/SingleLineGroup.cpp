// The single-line group's design metadata, and the one instantiation of the common applet object
// for it.

#include "models/common/catalogue/FgIds.h"
#include "models/common/engine/DesignMetadata.h"
#include "models/common/catalogue/FgIds.h"
#include "models/common/engine/GroupApplet.inl"
#include "models/common/forms/SimulatorForm.h"
#include "models/single_line/SingleLineApplet.h"
#include "models/single_line/SingleLineGroup.h"

namespace orvo::models {
template class GroupApplet<single_line::SingleLineGroup>;
}

namespace orvo::models::single_line {
// The camera process's debug points and, in the members whose design chooses the output format,
// the formats of its output multiplexer; then the simulator as it starts. A failure of the debug
// or the format step ends that step only: what it read stays, and the simulator's start timing,
// its clock limit and the pixel-frequency node's maximum are set all the same.
void SingleLineGroup::readDesignMetadata(GroupApplet<SingleLineGroup>& object) {
    SingleLineValues& values = object.portValues(0);
    readPortDescription(object.binding(), object.textScratch(), kTextScratchSize + 1, object.port(0).context,
                        values.debugEntries,
                        object.constants().camera.outputMultiplexer ? &values.outputFormats : nullptr);
    simulator::startPort(object.port(0));
    // The Bayer stage starts from the pattern the object starts with.
    if (object.member().find(fg::kBayerinit) != nullptr) values.bayerStartPattern = static_cast<std::uint32_t>(values.bayerInit);
    // The simulator runs at the width the object starts with (16384 on the RB/GG design).
    values.cameraSimulatorTiming.width = static_cast<std::uint32_t>(values.cameraSimulatorWidth);
}

applet::AppletDefinition makeAppletDefinition(const char* name, applet::EmbeddedImage image) {
    return makeGroupAppletDefinition<SingleLineGroup>(name, image);
}
applet::AppletDefinition makeAppletDefinition(SingleLineApplet applet, applet::EmbeddedImage image) {
    return makeAppletDefinition(appletName(applet), image);
}

}  // namespace orvo::models::single_line
