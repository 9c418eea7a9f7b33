// The single-area group's start state and design metadata, and the one instantiation of the
// common applet object for it.

#include "models/common/engine/DesignMetadata.h"
#include "models/common/engine/GroupApplet.inl"
#include "models/common/engine/StartValues.h"
#include "models/common/forms/AreaTriggerForm.h"
#include "models/common/forms/SimulatorForm.h"
#include "models/single_area/SingleAreaApplet.h"
#include "models/single_area/SingleAreaGroup.h"

namespace orvo::models {
template class GroupApplet<single_area::SingleAreaGroup>;
}

namespace orvo::models::single_area {
namespace {

// The Bayer pattern the converter of a Bayer member starts with: RedFollowedByGreen.
constexpr std::uint32_t kStartBayerPattern = 2;

}  // namespace

// Every shadow field at its start value. The start-up section (debug entries, output formats,
// the simulator's applied timing, the Bayer start pattern) stays zeroed: the metadata step fills
// it.
SingleAreaValues SingleAreaGroup::initialValues(const Member<SingleAreaGroup>& member, std::int32_t port) {
    return startValues(member, port);
}

// The normalised output codes belong to the start-up section as well.
SingleAreaShared SingleAreaGroup::initialShared(const Member<SingleAreaGroup>&) {
    return SingleAreaShared{};
}

// The debug points and the output formats the design describes, then the pulse-form generators'
// clear sequence. The first failure of these ends them silently: what was read stays (the counts
// are those of the entries read completely). Whatever happened, the simulator's start timing and
// clock limit, the Bayer start pattern and the normalised output codes are set afterwards, so the
// start-up section is never left as the constructor made it.
void SingleAreaGroup::readDesignMetadata(GroupApplet<SingleAreaGroup>& object) {
    SingleAreaValues& values = object.portValues(0);
    Port<SingleAreaGroup>& port = object.port(0);
    try {
        DesignTexts texts(object.binding(), object.textScratch(), kTextScratchSize + 1, port.context);
        readDebugEntries(texts, values.debugEntries);
        readOutputFormats(texts, values.outputFormats);
        area_trigger::clearPulseFormGenerators(port);
    } catch (...) {
        // Start-up goes on with what was read.
    }
    simulator::startPort(port);
    if (object.constants().bayer == BayerPattern::FollowsRegion) values.bayerStartPattern = kStartBayerPattern;
    object.shared() = SingleAreaShared{{kStartOutputSources}};
}

applet::AppletDefinition makeAppletDefinition(const char* name, applet::EmbeddedImage image) {
    return makeGroupAppletDefinition<SingleAreaGroup>(name, image);
}
applet::AppletDefinition makeAppletDefinition(SingleAreaApplet applet, applet::EmbeddedImage image) {
    return makeAppletDefinition(appletName(applet), image);
}

}  // namespace orvo::models::single_area
