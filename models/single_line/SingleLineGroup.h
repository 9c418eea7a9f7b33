#pragma once
// The single-camera line-scan group: Full or Medium Camera Link line cameras, Bayer, RGB or gray.
// One camera port: DMA 0 is process 0, and every FG parameter lives in that process, while the
// design keeps the camera (with its own line and image trigger) under Device1_Process0_ and the
// trigger and I/O block under Device1_Process1_. The group is data for the common engines: its
// reference rows (SingleLineRows.cpp), design rows (SingleLineDesignRows.cpp), events
// (SingleLineEvents.cpp) and its members, each an identity and a profile from which the group's
// rules derive its tables (SingleLineMembers.cpp).

#include <cstdint>
#include <span>

#include "models/common/engine/GroupApplet.h"
#include "models/common/engine/InfoExport.h"
#include "models/common/forms/FormValues.h"
#include "models/common/forms/ImageTriggerForm.h"
#include "models/common/forms/LineTriggerForm.h"
#include "models/common/forms/ShaftEncoderForm.h"
#include "models/common/forms/SignalRoutingForm.h"

namespace orvo::models::single_line {

// The value block of the one camera port. The routing block's output sources and polarities are
// the working values of the trigger and I/O block's fourteen mappings (what the last setter was
// given, and what a configuration load stores first); the committed values, which the design was
// last programmed with, are the group's shared record. The start-up section (debug entries,
// output-format inputs, the simulator's applied timing) is part of the value blocks and is filled
// by the design-metadata step.
struct SingleLineValues : CameraValues,
                          DebugValues,
                          RegionValues,
                          FormatValues,
                          SimulatorValues,
                          ImageSelectValues,
                          ColourValues,
                          LutValues,
                          LineTriggerValues,
                          ShaftEncoderValues,
                          ImageTriggerValues,
                          SignalRoutingValues {
    std::int32_t samplingRate = 0;
};

// The committed output mappings: what getters, the configuration save and the partner half of
// every later write read.
struct SingleLineShared : SignalRoutingShared {};

struct SingleLineGroup {
    using Values = SingleLineValues;
    using Shared = SingleLineShared;
    // The number passed to the runtime with a design loaded from its file.
    static constexpr std::int32_t kGdxFileKey = 29969;

    static const GroupDefinition<SingleLineGroup>& definition();
    static Values initialValues(const Member<SingleLineGroup>& member, std::int32_t port);
    static Shared initialShared(const Member<SingleLineGroup>& member);
    static void readDesignMetadata(GroupApplet<SingleLineGroup>& object);
    static std::span<const InfoQueryRow> infoQueries();
    // The Bayer stage written again in the commit of every region change (LineRegionForm.h).
    static void afterRegionWrite(Port<SingleLineGroup>& p);
};

using SingleLinePort = Port<SingleLineGroup>;
using SingleLineRow = Row<SingleLineGroup>;

// The rows of the reference applet, and the members derived from their profiles.
std::span<const SingleLineRow> referenceRows();
std::span<const DesignParameterRow> referenceDesignRows();
std::span<const MemberDefinition<SingleLineGroup>> memberDefinitions();
// One block of 31 rows {design event name, SDK event name} (SingleLineEvents.cpp).
std::span<const std::span<const SdkEventRow>> sdkEventBlocks();

// The shadow of a row whose value the group keeps in member M of its values (the reference rows
// and the members' own rows both name their values this way).
template <auto M>
inline constexpr Shadow<SingleLineValues> field = fieldOf<SingleLineValues, M>();

}  // namespace orvo::models::single_line
