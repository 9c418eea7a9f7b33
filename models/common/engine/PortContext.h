#pragma once
// What a setter or getter of one camera port needs besides its own value block, resolved once
// when the applet object starts: the port number, the DMA index its design accesses pass, the
// design-parameter accessor, the applet's constants and the look-up of the port's info nodes.
//
//   PortContext& c = port.context;
//   c.write(slot, &value, kDesignUInt32);        // design write, DMA = c.dma, throws the SDK code
//   c.read(slot, &status, kDesignUInt32);        // design read, the same way
//   if (info::ParameterInfoNode* n = c.node(fg::kWidth)) ...   // null when the tree has none
//
// The forms never build a design name from the port: the group hands them slots it resolved for
// that port at start-up. The dual groups pass port 0 or 1 and DMA = port; a single-camera group
// passes its own slots and DMA. Names a design announces only at run time are found under the
// head of the port's camera process (designPrefix), resolved with the slots.

#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/core/ValueRecords.h"
#include "framework/info/ParameterInfoNode.h"
#include "framework/sdk/SdkBinding.h"
#include "models/common/engine/DesignAccessor.h"
#include "models/common/calc/EnumRow.h"
#include "models/common/calc/RegionOfInterest.h"
#include "models/common/calc/TapGeometrySorter.h"
#include "models/common/engine/DesignSlots.h"

namespace orvo::models {

// Type codes of design accesses.
inline constexpr std::int32_t kDesignInt32 = values::TypeCode::Int32;
inline constexpr std::int32_t kDesignUInt32 = values::TypeCode::Uint32;
inline constexpr std::int32_t kDesignInt64 = values::TypeCode::Int64;
inline constexpr std::int32_t kDesignUInt64 = values::TypeCode::Uint64;
inline constexpr std::int32_t kDesignDouble = values::TypeCode::Double;
inline constexpr std::int32_t kDesignText = values::TypeCode::String;
inline constexpr std::int32_t kDesignFieldRecord = values::TypeCode::FieldAccess;
inline constexpr std::int32_t kDesignIndexedValue = values::TypeCode::IndexedValue;

// Constants of one applet that the shared forms read: what makes one member's form differ from
// another's, as data. Fields a group does not use stay 0.
struct AppletConstants {
    std::int32_t pixelDepth = 0;          // what FG_PIXELDEPTH answers
    std::uint32_t lutSize = 0;            // entries of each lookup table
    std::int32_t lutInBits = 0;
    std::int32_t lutOutBits = 0;
    bool grayLut = false;                 // one gray table (else red, green and blue)
    std::uint32_t simulatorGranularity = 1;   // pixels the simulator moves per clock
    double simulatorClockHz = 0.0;        // the simulator's clock (0: the full clock of its granularity)
    bool bayerPhase = false;              // a colour converter that follows the region's position
    std::uint32_t dramFactor = 1;         // words the frame buffer holds per address step
    std::uint8_t sorterForm = 0;          // calc::SorterForm of the tap-geometry sorter
    bool outputFormatInputs = false;      // the design describes its output multiplexer
    std::uint32_t rightAlignedBits = 0;   // the widest sample the design aligns to the right
    bool cameraModeCode = false;          // the camera type goes to the design as a mode code
    // Line-scan designs.
    calc::LineRegionLimits lineRegion{};  // what the region setters accept across and along the line
    const calc::LineSorterConstants* lineSorter = nullptr;   // the line design's tap sorter, if it has one
    bool cameraFval = false;              // the design passes the camera's FVAL on (image trigger)
    std::uint32_t longestGate = 0;        // the longest image gate of the multi-image modes
    bool gateLinePairs = false;           // the image gate counts line pairs (offset and height halved)
    // The image gate counts line pairs while the line sampling rate is single (the Bayer
    // single-camera line designs; the rate is the port's FG_SAMPLING_RATE).
    bool gateFollowsSamplingRate = false;
    // The frame buffer holds both lines of a pair under double sampling: its Y length is twice
    // the height.
    bool storesLinePairs = false;
    // The Bayer stage takes a line-pair pattern as switches, independent of the region (else the
    // pattern is shifted by the region's position into a phase).
    bool linePairBayer = false;
    std::span<const calc::EnumRow> routedSignalSources{};   // every signal the design routes to an output
    // A debug enable writes the operation mode with the other enable's stored value (else with
    // what the design holds, the output bit of an Inject entry taken as 0).
    bool debugEnablesFromStore = false;
    // The step the frame buffer's sensor-width bound is rounded down to, where it is not the step
    // of the width (0: the width's step).
    std::uint32_t dramWidthStep = 0;
};

class PortContext {
public:
    using NodeFinder = info::ParameterInfoNode* (*)(const void* owner, std::int32_t port,
                                                    std::int32_t fgId);

    PortContext(std::int32_t port, std::uint32_t dma, DesignAccessor<sdk::SdkBinding> accessor,
                const AppletConstants& constants, const void* nodeOwner, NodeFinder findNode,
                const SlotMap* slots = nullptr)
        : port_(port), dma_(dma), accessor_(accessor), constants_(&constants),
          nodeOwner_(nodeOwner), findNode_(findNode), slots_(slots) {}

    std::int32_t port() const { return port_; }
    std::uint32_t dma() const { return dma_; }
    const AppletConstants& constants() const { return *constants_; }
    const DesignAccessor<sdk::SdkBinding>& accessor() const { return accessor_; }

    // Design accesses of this port, always with the throw flag set: a failed SDK call arrives in
    // the setter as its int code, so the setter form's rollback runs.
    void write(std::int32_t slot, const void* value, std::int32_t type) const {
        accessor_.write(toSlot(slot), value, dma_, type, true);
    }
    void read(std::int32_t slot, void* value, std::int32_t type) const {
        accessor_.read(toSlot(slot), value, dma_, type, true);
    }
    // The same with another DMA index, for the few accesses whose DMA is not the port's.
    void writeWithDma(std::int32_t slot, const void* value, std::uint32_t dma, std::int32_t type) const {
        accessor_.write(toSlot(slot), value, dma, type, true);
    }

    // The same by logical slot (engine/DesignSlots.h): the port's own row of the slot. A slot
    // the design table lacks is refused by the accessor with -2070.
    std::int32_t slotIndex(DesignSlot slot) const { return slots_ ? (*slots_)[slot] : -1; }
    void write(DesignSlot slot, const void* value, std::int32_t type) const {
        accessor_.write(toSlot(slotIndex(slot)), value, dma_, type, true);
    }
    void read(DesignSlot slot, void* value, std::int32_t type) const {
        accessor_.read(toSlot(slotIndex(slot)), value, dma_, type, true);
    }
    void writeWithDma(DesignSlot slot, const void* value, std::uint32_t dma, std::int32_t type) const {
        accessor_.write(toSlot(slotIndex(slot)), value, dma, type, true);
    }
    // The design id a slot resolved to (0 when the table lacks it), for the few forms that pass
    // an id on themselves.
    std::int32_t designId(DesignSlot slot) const {
        const std::int32_t index = slotIndex(slot);
        return index < 0 ? 0 : accessor_.idAt(static_cast<std::size_t>(index));
    }

    // The design process of the port's camera (-1: none) and the head of the design names in it
    // ("Device1_Process0_"), for the names the design announces at run time.
    std::int32_t designProcess() const { return slots_ ? slots_->cameraProcess() : -1; }
    const char* designPrefix() const { return slots_ ? slots_->cameraPrefix() : ""; }

    // The port's info node of an FG parameter, or null (no tree built, or no node for the id).
    info::ParameterInfoNode* node(std::int32_t fgId) const {
        return findNode_ ? findNode_(nodeOwner_, port_, fgId) : nullptr;
    }

private:
    // A slot that did not resolve (negative) maps past the table: the accessor refuses it with
    // -2070 instead of reading outside the id table.
    static std::size_t toSlot(std::int32_t slot) {
        return slot < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(slot);
    }

    std::int32_t port_;
    std::uint32_t dma_;
    DesignAccessor<sdk::SdkBinding> accessor_;
    const AppletConstants* constants_;
    const void* nodeOwner_;
    NodeFinder findNode_;
    const SlotMap* slots_;
};

}  // namespace orvo::models
