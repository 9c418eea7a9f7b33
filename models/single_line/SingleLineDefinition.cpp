// The single-line group's definition: its reference tables and members, the values an object
// starts with, and the refusal of values the group does not take yet.

#include "framework/applet/FgZtWrapper.h"
#include "models/common/engine/StartValues.h"
#include "models/single_line/SingleLineGroup.h"

namespace orvo::models::single_line {

const GroupDefinition<SingleLineGroup>& SingleLineGroup::definition() {
    // One camera port: DMA 0 is process 0, and the registry maps no other DMA index. The info
    // tree, .mcf keys and defaults come with the group's value forms: their orders, categories
    // and updaters are empty until then.
    static const GroupDefinition<SingleLineGroup> group{
        .portCount = 1,
        .rows = referenceRows(),
        .designRows = referenceDesignRows(),
        .treeOrder = {},
        .configOrder = {},
        .defaultOrder = {},
        .categories = {},
        .dependents = {},
        .eventBlocks = sdkEventBlocks(),
        .infoConstants = infoConstantRows(),
        .members = memberDefinitions(),
    };
    return group;
}

SingleLineValues SingleLineGroup::initialValues(const Member<SingleLineGroup>& member, std::int32_t port) {
    return startValues(member, port);
}

OutputMappings SingleLineGroup::initialShared(const Member<SingleLineGroup>&) { return startOutputMappings(); }

void setNotOffered(SingleLinePort&, const void*, std::int32_t, bool throwOnError) {
    passes(applet::kErrorNotSupported, throwOnError);
}

}  // namespace orvo::models::single_line
