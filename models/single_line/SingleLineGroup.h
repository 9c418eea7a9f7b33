#pragma once
// The single-camera line-scan group: Cap_SoloMaxStripMosaic_RG_GB (Full, Bayer red/green lines,
// the group's reference), Cap_SoloMaxStripMosaic_RB_GG (Full, Bayer red-blue/green lines),
// Cap_SoloMaxStripTri and Cap_SoloMidStripTri (RGB), Cap_SoloMidStripLuma and
// Cap_SoloMaxStripLuma (gray). One camera port: DMA 0 is process 0, and every FG parameter lives
// in that process, while the design keeps the camera (with its own line and image trigger) under
// Device1_Process0_ and the trigger and I/O block under Device1_Process1_. The group is data for
// the common engines: its reference rows (SingleLineRows.cpp), design rows
// (SingleLineDesignRows.cpp), events (SingleLineEvents.cpp) and members as edit sets
// (SingleLineMembers.cpp).

#include <array>
#include <cstdint>
#include <cstring>
#include <span>

#include "models/common/GetterForm.h"
#include "models/common/engine/GroupApplet.h"
#include "models/common/engine/InfoExport.h"
#include "models/common/forms/FormValues.h"
#include "models/single_line/OutputMappings.h"

namespace orvo::models::single_line {

// The camera's line trigger, shaft encoder, exsync, image trigger, flash and strobe, as their
// setters last accepted them.
struct LineTriggerValues {
    std::int32_t lineTriggerMode = 0;
    std::int32_t exsyncOn = 0;
    std::int32_t lineTriggerInSource = 0;
    std::int32_t lineTriggerInPolarity = 0;
    double lineTriggerDebouncing = 0.0;   // µs
    std::int32_t lineDownscale = 0;
    std::int32_t lineDownscaleInit = 0;
    std::int32_t shaftEncoderOn = 0;
    std::int32_t shaftEncoderMode = 0;
    std::int32_t shaftEncoderInSource = 0;
    std::int32_t shaftEncoderLeading = 0;
    std::int32_t shaftEncoderCompensationEnable = 0;
    std::int32_t shaftEncoderCompensationCount = 0;
    double linePeriod = 0.0;              // µs
    double lineExposure = 0.0;            // µs
    std::int32_t exsyncPolarity = 0;
    double lineTriggerDelay = 0.0;        // µs
    std::int32_t imageTriggerMode = 0;
    std::int32_t imageTriggerOn = 0;
    std::int32_t flashOn = 0;
    std::int32_t imageTriggerAsyncHeight = 0;
    std::int32_t imageTriggerInSource = 0;
    std::int32_t imageTriggerInPolarity = 0;
    std::int32_t imageTriggerGateDelay = 0;
    double imageTriggerDebouncing = 0.0;  // µs
    std::int32_t flashPolarity = 0;
    std::int32_t strobePulseDelay = 0;
    std::int32_t sendSoftwareTrigger = 0;
    std::int32_t setSoftwareTrigger = 0;
};

// The camera-control outputs and the legacy selectors; these have no committed copy.
struct CameraControlValues {
    std::array<std::int32_t, 4> ccSource{};
    std::array<std::int32_t, 4> ccPolarity{};
    std::int32_t digitalOutput = 0;
    std::int32_t signalAnalyzerClear = 0;
    std::array<std::int32_t, 4> ccSel{};
};

// The value block of the one camera port. The start-up section (debug entries, output-format
// inputs, the simulator's applied timing, the Bayer start pattern) is part of the shared blocks
// and starts zeroed; the design-metadata step fills it.
struct SingleLineValues : CameraValues,
                          DebugValues,
                          RegionValues,
                          FormatValues,
                          SimulatorValues,
                          ImageSelectValues,
                          ColourValues,
                          LutValues,
                          LineTriggerValues,
                          CameraControlValues {
    std::int32_t samplingRate = 0;
};

struct SingleLineGroup {
    using Values = SingleLineValues;
    using Shared = OutputMappings;
    // The number passed to the runtime with a design loaded from its file.
    static constexpr std::int32_t kGdxFileKey = 29969;

    static const GroupDefinition<SingleLineGroup>& definition();
    static Values initialValues(const Member<SingleLineGroup>& member, std::int32_t port);
    static Shared initialShared(const Member<SingleLineGroup>& member);
    static void readDesignMetadata(GroupApplet<SingleLineGroup>& object);
    static std::span<const InfoQueryRow> infoQueries();
};

using SingleLinePort = Port<SingleLineGroup>;
using SingleLineRow = Row<SingleLineGroup>;

// The setter of a row whose value the group does not take yet: a set is refused as an operation
// the applet does not offer (-2130) and nothing changes; configuration loads and defaults, which
// pass throwOnError clear, pass over it.
void setNotOffered(SingleLinePort& port, const void* value, std::int32_t type, bool throwOnError);

// The committed half of an output mapping, as its getter answers it.
template <OutputMapping M, MappingHalf H>
void committedMapping(SingleLinePort& port, void* value, std::int32_t) {
    requireValue(value);
    SignalMapping pair = port.shared().committedOf(M);
    const std::int32_t answer = halfOf(pair, H);
    std::memcpy(value, &answer, sizeof answer);
}

// The rows of the reference applet and the members' edits.
std::span<const SingleLineRow> referenceRows();
std::span<const DesignParameterRow> referenceDesignRows();
std::span<const MemberDefinition<SingleLineGroup>> memberDefinitions();
std::span<const FgConstantRow> infoConstantRows();
// One block of 31 rows {design event name, SDK event name} (SingleLineEvents.cpp).
std::span<const std::span<const SdkEventRow>> sdkEventBlocks();

}  // namespace orvo::models::single_line
