#pragma once
// The dual Camera Link Base area-scan group: Cap_PairLiteFrameMosaic (Bayer, the group's
// reference), Cap_PairLiteFrameLuma (gray) and Cap_PairLiteFrameTri (RGB), two camera ports
// each. The group is data for the common engines (models/common/engine): its reference rows
// (DualAreaRows.cpp), design rows (DualAreaDesignRows.cpp), and its members as identities and
// profiles (DualAreaMembers.cpp); the forms it uses are the common ones.

#include <array>
#include <cstdint>

#include "framework/applet/AppletDefinition.h"
#include "models/common/engine/GroupApplet.h"
#include "models/common/engine/InfoExport.h"
#include "models/common/forms/AreaProfile.h"
#include "models/common/forms/AreaValues.h"
#include "models/common/forms/AreaTriggerForm.h"
#include "models/common/forms/FormValues.h"

namespace orvo::models::dual_area {

// The value block of one camera port: the area block.
struct DualAreaValues : AreaValues {};

// What both ports of an object share: the source of each shared output (general-purpose outputs
// 0 to 7, then front outputs 0 and 1) as the absolute code of the last set on either port.
struct DualAreaShared : AreaTriggerShared {};

struct DualAreaGroup {
    using Values = DualAreaValues;
    using Shared = DualAreaShared;
    // The number passed to the runtime with a design loaded from its file.
    static constexpr std::int32_t kGdxFileKey = 29969;
    // Every source an output takes: either camera's pulse generators, the inputs, the levels.
    static constexpr std::span<const calc::EnumRow> kTriggerSourceRows = calc::kTwoCameraTriggerSourceRows;
    // The output slots as start-up leaves them: general-purpose outputs 0 to 7, front outputs 0, 1.
    static constexpr std::array<std::int32_t, kSharedOutputSlots> kStartOutputSources{60, 61, 5, 5, 6, 7, 5, 5, 60, 64};

    static const GroupDefinition<DualAreaGroup>& definition();
    static Values initialValues(const Member<DualAreaGroup>& member, std::int32_t port);
    static Shared initialShared(const Member<DualAreaGroup>& member);
    static void readDesignMetadata(GroupApplet<DualAreaGroup>& object);
    static std::span<const InfoQueryRow> infoQueries();
};

using DualAreaPort = Port<DualAreaGroup>;
using DualAreaRow = Row<DualAreaGroup>;

// The rows of the reference applet, and the members' definitions as their profiles derive them
// (DualAreaMembers.cpp).
std::span<const DualAreaRow> referenceRows();
std::span<const DesignParameterRow> referenceDesignRows();
std::span<const MemberDefinition<DualAreaGroup>> memberDefinitions();
// Two blocks of 32 rows {design event name, SDK event name}, one per camera port (DualAreaEvents.cpp).
std::span<const std::span<const SdkEventRow>> sdkEventBlocks();
// The design blocks a member has in place of rows of the reference's design table or besides them
// (DualAreaDesignRows.cpp); the member rules pick them by profile (DualAreaMembers.cpp).
struct DualAreaDesignBlocks {
    area::ColourDesign colour;                    // no Bayer stage; one gray table; an RGB white balance
    RowEdits<DesignParameterRow> tableSwitch;     // the gray table's switch
    RowEdits<DesignParameterRow> oneFormat;       // a camera of one format: no mode or format switch, no shift
    RowEdits<DesignParameterRow> fourSelects;     // the sorter of four parallel-resort selects
    RowEdits<DesignParameterRow> oneWordBuffer;   // a frame buffer of one word per step
};
extern const DualAreaDesignBlocks kDesignBlocks;
// The icon of a member of a colour kind: a 32 x 32 RGBA PNG (DualAreaIcons.cpp).
std::span<const unsigned char> iconOf(area::Colour colour);


}  // namespace orvo::models::dual_area
