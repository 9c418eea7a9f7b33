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
// another's, as data, in the parts of the design they describe. Parts a design lacks stay at their
// defaults (a table of no entries, no line sorter, no Bayer stage).

// The camera's path into the design.
struct CameraPath {
    std::int32_t pixelDepth = 0;          // what FG_PIXELDEPTH answers
    std::uint32_t rightAlignedBits = 0;   // the widest sample the design aligns to the right
    bool modeCode = false;                // the camera type goes to the design as a mode code
    bool outputMultiplexer = false;       // the design describes its output multiplexer's inputs
};

// The lookup tables: their widths, and one gray table or one per colour.
struct LookupTables {
    enum class Set : std::uint8_t { Colour, Gray };
    std::int32_t inBits = 0;
    std::int32_t outBits = 0;
    Set set = Set::Colour;

    constexpr std::uint32_t entries() const { return inBits > 0 ? std::uint32_t{1} << inBits : 0; }
    constexpr bool gray() const { return set == Set::Gray; }
};

// The camera simulator: pixels it moves per clock and its clock (0: the full clock of its
// granularity).
struct SimulatorClock {
    std::uint32_t granularity = 1;
    double clockHz = 0.0;
};

// How the Bayer stage learns its pattern: shifted by the region's position into a phase, or as
// line-pair switches independent of the region.
enum class BayerPattern : std::uint8_t { None, FollowsRegion, LinePairSwitches };

// The frame buffer.
struct FrameBuffer {
    std::uint32_t wordsPerStep = 1;   // words the buffer holds per address step
    // The step the buffer's sensor-width bound is rounded down to, where it is not the step of
    // the width (0: the width's step).
    std::uint32_t widthStep = 0;
    // It holds both lines of a pair under double sampling: its Y length is twice the height.
    bool storesLinePairs = false;
};

// The tap-geometry sorter: the two-dimensional sorter's form, or the line sorter of a design that
// takes one line at a time.
struct Sorter {
    calc::SorterForm form = calc::SorterForm::SixteenSelects;
    const calc::LineSorterConstants* line = nullptr;
};

// What the image gate of the multi-image modes counts.
enum class GateCount : std::uint8_t {
    Lines,
    LinePairs,
    // Line pairs while the line sampling rate (the port's FG_SAMPLING_RATE) is single.
    LinePairsWhileSingleRate,
};

// The image trigger of the line designs.
struct ImageGate {
    std::uint32_t longest = 0;   // the longest image gate
    GateCount counts = GateCount::Lines;
    bool cameraFval = false;     // the design passes the camera's FVAL on
};

// The signal routing: every signal the design routes to an output; a debug enable writes the
// operation mode with the other enable's stored value (else with what the design holds, the
// output bit of an Inject entry taken as 0).
struct Routing {
    std::span<const calc::EnumRow> signalSources{};
    bool debugEnablesFromStore = false;
};

struct AppletConstants {
    CameraPath camera{};
    LookupTables lut{};
    SimulatorClock simulator{};
    BayerPattern bayer = BayerPattern::None;
    FrameBuffer frameBuffer{};
    Sorter sorter{};
    ImageGate gate{};
    Routing routing{};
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
