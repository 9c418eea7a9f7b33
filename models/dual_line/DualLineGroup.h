#pragma once
// The dual Camera Link Base line-scan group: two camera ports per applet, gray, RGB or Bayer line
// cameras. The group is data for the common engines (models/common/engine): its reference rows
// (DualLineRows.cpp), design rows (DualLineDesignRows.cpp), events (DualLineEvents.cpp) and its
// members, each an identity and a profile from which the group's rules derive its tables
// (DualLineMembers.cpp); the forms it uses are the common ones.

#include <array>
#include <cstdint>
#include <span>

#include "framework/applet/AppletDefinition.h"
#include "models/common/engine/GroupApplet.h"
#include "models/common/engine/InfoExport.h"
#include "models/common/forms/FormValues.h"
#include "models/common/forms/ImageTriggerForm.h"
#include "models/common/forms/LineCategories.h"
#include "models/common/forms/LineTriggerForm.h"
#include "models/common/forms/ShaftEncoderForm.h"
#include "models/common/forms/SignalRoutingForm.h"

namespace orvo::models::dual_line {

// The value block of one camera port.
struct DualLineValues : CameraValues,
                        RegionValues,
                        FormatValues,
                        SimulatorValues,
                        ImageSelectValues,
                        LutValues,
                        ColourValues,
                        DebugValues,
                        LineTriggerValues,
                        ShaftEncoderValues,
                        ImageTriggerValues,
                        SignalRoutingValues {};

// What both ports of an object share: the signals on the outputs of the shared trigger and I/O
// block, as the last set on either port left them.
struct DualLineShared : SignalRoutingShared {};

struct DualLineGroup {
    using Values = DualLineValues;
    using Shared = DualLineShared;
    // The number passed to the runtime with a design loaded from its file.
    static constexpr std::int32_t kGdxFileKey = 29969;

    static const GroupDefinition<DualLineGroup>& definition();
    static Values initialValues(const Member<DualLineGroup>& member, std::int32_t port);
    static Shared initialShared(const Member<DualLineGroup>& member);
    static void readDesignMetadata(GroupApplet<DualLineGroup>& object);
    static std::span<const InfoQueryRow> infoQueries();
};

using DualLinePort = Port<DualLineGroup>;
using DualLineRow = Row<DualLineGroup>;

// The rows of the reference applet (DualLineRows.cpp, DualLineDesignRows.cpp), and the members
// derived from their profiles (DualLineMembers.cpp).
std::span<const DualLineRow> referenceRows();
std::span<const DesignParameterRow> referenceDesignRows();
std::span<const MemberDefinition<DualLineGroup>> memberDefinitions();
// Two blocks of 31 rows {design event name, SDK event name}, one per camera port (DualLineEvents.cpp).
std::span<const std::span<const SdkEventRow>> sdkEventBlocks();

// The icons of the group's designs by the colour their camera delivers (DualLineIcons.cpp).
std::span<const unsigned char> grayIcon();
std::span<const unsigned char> rgbIcon();
std::span<const unsigned char> bayerIcon();

// The one named setter only this group has: the Bayer pattern of the colour converter.
void set_FG_BAYERINIT(DualLinePort& p, std::int32_t value, bool throwOnError);

// The shadow of a row whose value the group keeps in member M of its values (the reference rows
// and the members' own rows both name their values this way).
template <auto M>
inline constexpr Shadow<DualLineValues> field = fieldOf<DualLineValues, M>();

}  // namespace orvo::models::dual_line
