#pragma once
// The single-camera area-scan group: Cap_SoloMidFrameMosaic (Medium, Bayer, the group's
// reference), Cap_SoloMidFrameTri, Cap_SoloMidFrameLuma, Cap_SoloMaxFrameTri,
// Cap_SoloMaxFrameMosaic and Cap_SoloMaxFrameLuma. One camera port: DMA 0 is process 0, and every
// FG parameter lives in that process, while the design keeps the camera under Device1_Process0_
// and the trigger and I/O block under Device1_Process1_; both are reached with DMA 0, so every
// design row is tagged with port 0.
//
// The group is data for the common engines: the area rows with its edits (SingleAreaRows.cpp),
// its design rows (SingleAreaDesignRows.cpp), its events (SingleAreaEvents.cpp) and its members
// as identities and profiles (SingleAreaMembers.cpp). Every setter is a common form; the Full members' sorter
// is the one-line sorter their constants name.

#include <array>
#include <cstdint>
#include <span>

#include "models/common/calc/SingleAreaTriggerIo.h"
#include "models/common/engine/GroupApplet.h"
#include "models/common/engine/InfoExport.h"
#include "models/common/forms/AreaProfile.h"
#include "models/common/forms/AreaTriggerForm.h"
#include "models/common/forms/AreaValues.h"

namespace orvo::models::single_area {

// The value block of the camera port: the camera section and the trigger section of the area
// block. The start-up section (debug entries, output-format inputs, the simulator's applied
// timing, the Bayer start pattern) is part of it and starts zeroed; the design-metadata step
// fills it.
struct SingleAreaValues : AreaValues {};

// The normalised codes of the ten outputs (GPO 0 to 7, front GPO 0 and 1), as their getters and
// the configuration files report them.
struct SingleAreaShared : AreaTriggerShared {};

struct SingleAreaGroup {
    using Values = SingleAreaValues;
    using Shared = SingleAreaShared;
    // The number passed to the runtime with a design loaded from its file.
    static constexpr std::int32_t kGdxFileKey = 29969;
    // The 42 sources of the one camera: its pulse generators, the inputs, the levels.
    static constexpr std::span<const calc::EnumRow> kTriggerSourceRows = calc::kSingleAreaTriggerSourceRows;
    static constexpr std::array<std::int32_t, kSharedOutputSlots> kStartOutputSources = calc::kStartOutputSelectCodes;

    static const GroupDefinition<SingleAreaGroup>& definition();
    static Values initialValues(const Member<SingleAreaGroup>& member, std::int32_t port);
    static Shared initialShared(const Member<SingleAreaGroup>& member);
    static void readDesignMetadata(GroupApplet<SingleAreaGroup>& object);
    static std::span<const InfoQueryRow> infoQueries();
};

using SingleAreaPort = Port<SingleAreaGroup>;
using SingleAreaRow = Row<SingleAreaGroup>;

// The rows of the reference applet, and the members' definitions as their profiles derive them.
std::span<const SingleAreaRow> referenceRows();
std::span<const DesignParameterRow> referenceDesignRows();
std::span<const MemberDefinition<SingleAreaGroup>> memberDefinitions();
// The design blocks a member has in place of rows of the reference's design table or besides them
// (SingleAreaDesignRows.cpp); the member rules pick them by profile (SingleAreaMembers.cpp).
struct SingleAreaDesignBlocks {
    area::ColourDesign colour;                           // no Bayer stage; one gray table; an RGB white balance
    RowEdits<DesignParameterRow> oneWordBuffer;          // a frame buffer of one word per step
    RowEdits<DesignParameterRow> fullCamera;             // the Full camera's mode switch and third pixel clock
    RowEdits<DesignParameterRow> lineSorter;             // a sorter that takes one line at a time ...
    RowEdits<DesignParameterRow> fullLineSorter;         // ... the Full line sorter's own switches
    RowEdits<DesignParameterRow> parallelResortSorter;   // ... or the parallel-resort selects as its own
};
extern const SingleAreaDesignBlocks kDesignBlocks;
// One block of 32 rows {design event name, SDK event name} (SingleAreaEvents.cpp).
std::span<const std::span<const SdkEventRow>> sdkEventBlocks();

}  // namespace orvo::models::single_area
