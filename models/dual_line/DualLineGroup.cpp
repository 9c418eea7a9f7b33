// The dual-line group's start state and design metadata, and the one instantiation of the common
// applet object for it.

#include "models/common/engine/DesignMetadata.h"
#include "models/common/engine/GroupApplet.inl"
#include "models/common/engine/StartValues.h"
#include "models/common/forms/SimulatorForm.h"
#include "models/dual_line/DualLineApplet.h"
#include "models/dual_line/DualLineGroup.h"

namespace orvo::models {
template class GroupApplet<dual_line::DualLineGroup>;
}

namespace orvo::models::dual_line {

DualLineValues DualLineGroup::initialValues(const Member<DualLineGroup>& member, std::int32_t port) {
    DualLineValues v = startValues(member, port);
    v.cameraSimulatorTiming = simulator::startTiming(member.constants());
    return v;
}

DualLineShared DualLineGroup::initialShared(const Member<DualLineGroup>& member) {
    return DualLineShared{routing::sharedOf(startValues(member, 0))};
}

// Per port, port 0 first: the debug points, then (where the design has an output multiplexer)
// its formats, then the simulator's start timing and clock limit. A failure of the debug or the
// format step ends that step only: what it read stays, and the simulator of this port and of the
// next is set all the same.
void DualLineGroup::readDesignMetadata(GroupApplet<DualLineGroup>& object) {
    for (std::int32_t p = 0; p < object.processCount(); ++p) {
        DualLineValues& values = object.portValues(p);
        readPortDescription(object.binding(), object.textScratch(), kTextScratchSize + 1, object.port(p).context,
                            values.debugEntries,
                            object.constants().camera.outputMultiplexer ? &values.outputFormats : nullptr);
        simulator::startPort(object.port(p));
    }
}

applet::AppletDefinition makeAppletDefinition(const char* name, applet::EmbeddedImage image) {
    return makeGroupAppletDefinition<DualLineGroup>(name, image);
}
applet::AppletDefinition makeAppletDefinition(DualLineApplet applet, applet::EmbeddedImage image) {
    return makeAppletDefinition(appletName(applet), image);
}

}  // namespace orvo::models::dual_line
