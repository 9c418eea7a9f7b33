// The dual-area group's start state and design metadata, and the one instantiation of the common
// applet object for it.

#include "models/common/engine/DesignMetadata.h"
#include "models/common/engine/GroupApplet.inl"
#include "models/common/engine/StartValues.h"
#include "models/common/forms/AreaTriggerForm.h"
#include "models/common/forms/SimulatorForm.h"
#include "models/dual_area/DualAreaApplet.h"
#include "models/dual_area/DualAreaGroup.h"

namespace orvo::models {
template class GroupApplet<dual_area::DualAreaGroup>;
}

namespace orvo::models::dual_area {
namespace {

// The Bayer pattern the converter starts with: RedFollowedByGreen.
constexpr std::uint32_t kStartBayerPattern = 2;

}  // namespace

DualAreaValues DualAreaGroup::initialValues(const Member<DualAreaGroup>& member, std::int32_t port) {
    DualAreaValues v = startValues(member, port);
    v.cameraSimulatorTiming = simulator::startTiming(member.constants());
    v.bayerStartPattern = kStartBayerPattern;
    return v;
}

DualAreaShared DualAreaGroup::initialShared(const Member<DualAreaGroup>&) {
    return DualAreaShared{{DualAreaGroup::kStartOutputSources}};
}

// Per port, port 0 first: the debug points and (where the design has an output multiplexer) its
// formats, then the simulator's start timing and clock limit, the Bayer start pattern and the
// pulse-form generators' clear sequence; with port 0 the shared output slots. The first failure
// ends the step silently: what was read stays, the rest keeps its constructor state (which
// already holds the simulator's start timing), and start-up goes on.
void DualAreaGroup::readDesignMetadata(GroupApplet<DualAreaGroup>& object) {
    try {
        for (std::int32_t p = 0; p < object.processCount(); ++p) {
            DualAreaValues& values = object.portValues(p);
            DesignTexts texts(object.binding(), object.textScratch(), kTextScratchSize + 1, object.port(p).context);
            readDebugEntries(texts, values.debugEntries);
            if (object.constants().camera.outputMultiplexer) readOutputFormats(texts, values.outputFormats);
            simulator::startPort(object.port(p));
            values.bayerStartPattern = kStartBayerPattern;
            area_trigger::clearPulseFormGenerators(object.port(p));
            if (p == 0) object.shared() = initialShared(object.member());
        }
    } catch (...) {
        // The first failure of any kind ends the step; start-up goes on with what was read.
    }
}

applet::AppletDefinition makeAppletDefinition(const char* name, applet::EmbeddedImage image) {
    return makeGroupAppletDefinition<DualAreaGroup>(name, image);
}
applet::AppletDefinition makeAppletDefinition(DualAreaApplet applet, applet::EmbeddedImage image) {
    return makeAppletDefinition(appletName(applet), image);
}

}  // namespace orvo::models::dual_area
