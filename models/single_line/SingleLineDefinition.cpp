// The values a single-line object starts with.

#include "models/common/engine/StartValues.h"
#include "models/common/forms/SimulatorForm.h"
#include "models/single_line/SingleLineGroup.h"

namespace orvo::models::single_line {

SingleLineValues SingleLineGroup::initialValues(const Member<SingleLineGroup>& member, std::int32_t port) {
    SingleLineValues v = startValues(member, port);
    v.cameraSimulatorTiming = simulator::startTiming(member.constants());
    return v;
}

// The committed output mappings start as the working ones: what the rows' start values name.
SingleLineShared SingleLineGroup::initialShared(const Member<SingleLineGroup>& member) {
    return SingleLineShared{routing::sharedOf(startValues(member, 0))};
}

}  // namespace orvo::models::single_line
