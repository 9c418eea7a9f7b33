// The single-line group's design metadata, and the one instantiation of the common applet object
// for it.

#include "models/common/engine/DesignMetadata.h"
#include "models/common/engine/GroupApplet.inl"
#include "models/single_line/SingleLineApplet.h"
#include "models/single_line/SingleLineGroup.h"

namespace orvo::models {
template class GroupApplet<single_line::SingleLineGroup>;
}

namespace orvo::models::single_line {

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

applet::AppletDefinition makeAppletDefinition(SingleLineApplet applet, applet::EmbeddedImage image) {
    return makeGroupAppletDefinition<SingleLineGroup>(appletName(applet), image);
}

}  // namespace orvo::models::single_line
