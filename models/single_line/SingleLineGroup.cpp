// The single-line group's definition, start state and design metadata, and the one instantiation
// of the common applet object for it.

#include "models/common/engine/DesignMetadata.h"
#include "models/common/engine/GroupApplet.inl"
#include "models/common/engine/StartValues.h"
#include "models/single_line/SingleLineApplet.h"
#include "models/single_line/SingleLineGroup.h"

namespace orvo::models {
template class GroupApplet<single_line::SingleLineGroup>;
}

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

// The camera process's debug points and, in the members whose design chooses the output format,
// the formats of its output multiplexer. The first failure ends the step silently: what was read
// stays, the rest keeps its zeroed start state, and start-up goes on.
void SingleLineGroup::readDesignMetadata(GroupApplet<SingleLineGroup>& object) {
    try {
        SingleLineValues& values = object.portValues(0);
        DesignTexts texts(object.binding(), object.textScratch(), kTextScratchSize + 1, 0);
        readDebugEntries(texts, values.debugEntries);
        if (object.constants().outputFormatInputs) readOutputFormats(texts, values.outputFormats);
    } catch (...) {
        // The first failure of any kind ends the step; start-up goes on with what was read.
    }
}

void setNotOffered(SingleLinePort&, const void*, std::int32_t, bool throwOnError) {
    passes(applet::kErrorNotSupported, throwOnError);
}

applet::AppletDefinition makeAppletDefinition(SingleLineApplet applet, applet::EmbeddedImage image) {
    return makeGroupAppletDefinition<SingleLineGroup>(appletName(applet), image);
}

}  // namespace orvo::models::single_line
