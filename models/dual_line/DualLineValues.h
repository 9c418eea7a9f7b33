#pragma once
// The FG parameter values of the dual-line applets: the port handle the setters and getters work
// on, the row type of the set and get dispatch, the table function of each area, and the helpers
// the areas share.
//
// ---- Adding a parameter ----------------------------------------------------------------------
// 1. In the area's file (DualLine<Area>Values.cpp) write the setter as a named function in the
//    setter form (models/common/SetterForm.h), one function serving both ports:
//
//      constexpr std::array kSomethingNames{"Device1_Process0_Something_Value"};
//
//      void set_FG_SOMETHING(DualLinePort& p, std::int32_t value, bool throwOnError) {
//          if (!passes(checkRange(value, 0, 7), throwOnError)) return;           // validate
//          const auto& s = portSlots<kSomethingNames>(p);                         // resolved once
//          const bool done = commitShadow(p.values->something, value, throwOnError, [&] {
//              const std::uint32_t design = static_cast<std::uint32_t>(value);
//              p.context.write(s[0], &design, kDesignUInt32);                    // DMA = port
//          });
//          if (done) updateDependentLimits(p, 123456);                           // only if needed
//      }
//
//    Design parameters are named in their port-0 form (Device1_Process0_...) in a constexpr
//    array; portSlots<> gives the port's slots (port 1: Device1_Process1_...). Names both ports
//    reach unchanged (the shared Device1_Process2_ block, board status, applet properties) take
//    appletSlots<>. Every access passes the port as DMA index, shared names included.
// 2. Add one row per FG parameter to the area's table function, with the adapters below:
//
//      rows.push_back({123456, "FG_SOMETHING", setInt32<&set_FG_SOMETHING>,
//                      getStoredInt<&DualLinePortValues::something>});
//
//    Rows that differ between the applets are pushed only for the applets that have them (the
//    function gets the applet). An id may appear in two areas' tables when one gives the setter
//    and the other the getter (FG_CCSEL0: the routing area sets, the status area computes the
//    answer); two setters or two getters for one id are a conflict (dualLineValueTableConflicts,
//    checked by the tests).
// 3. Test it through the exports against the write journal: the fixture in
//    tests/models/dual_line_values/LineValuesFixture.h starts a line applet library on the
//    simulated board, sets and gets by id, and returns the design writes made since the last
//    clear (writes(), writesTo(name)).
//
// The dispatch (DualLineDispatch.cpp) maps the DMA index to the port, finds the row by binary
// search in a table merged once per applet, refuses read-only and unknown ids with their
// level-4 lines, and calls the row's setter with throwOnError set. An id that no table holds is
// refused exactly as an unknown id (-2070). The set and get path allocates nothing: slots are
// resolved once per applet and port, the table once per applet.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "models/common/GetterForm.h"
#include "models/common/PortContext.h"
#include "models/common/SetterForm.h"
#include "models/common/ValueRow.h"
#include "models/dual_line/DualLineApplet.h"
#include "models/dual_line/DualLinePortValues.h"

namespace orvo::models::dual_line {

class FgZtWrapperImpl;

// One camera port of an applet object: what every setter and getter gets.
struct DualLinePort {
    FgZtWrapperImpl* object;      // the applet object (logger, binding, shared routing record)
    DualLinePortValues* values;   // this port's value block
    PortContext context;          // port, DMA = port, design accessor, constants, info nodes
    DualLineApplet applet;

    std::int32_t port() const { return context.port(); }
};

using DualLineValueRow = ValueRow<DualLinePort>;
using DualLineRowList = std::vector<DualLineValueRow>;
using DualLineValueTable = ValueTable<DualLinePort>;

// The constants of each member (pixel depth, lookup-table size and bits, width step, ...).
const AppletConstants& dualLineConstants(DualLineApplet applet);

// ---- The area tables: each appends the rows of its area for the applet ----------------------
void appendDispatchRows(DualLineApplet applet, DualLineRowList& rows);       // read-only list, constants, design reads, SDK ids, timeout, DVAL
void appendStatusRows(DualLineApplet applet, DualLineRowList& rows);         // fill level, digital outputs, analyzer difference, CC selections, camera status
void appendGeometryRows(DualLineApplet applet, DualLineRowList& rows);       // camera type, region of interest, tap geometry, format, image selector, debug source
void appendSorterRows(DualLineApplet applet, DualLineRowList& rows);         // tap-geometry sorter
void appendLineTriggerRows(DualLineApplet applet, DualLineRowList& rows);    // line trigger, exsync, flash, strobe, software trigger
void appendShaftEncoderRows(DualLineApplet applet, DualLineRowList& rows);   // shaft encoder
void appendImageTriggerRows(DualLineApplet applet, DualLineRowList& rows);   // image trigger
void appendSignalRows(DualLineApplet applet, DualLineRowList& rows);         // signal sources, camera-control and output routing
void appendLutRows(DualLineApplet applet, DualLineRowList& rows);            // lookup table, processing, white balance, Bayer
void appendSimulatorRows(DualLineApplet applet, DualLineRowList& rows);      // camera simulator
void appendDebugRows(DualLineApplet applet, DualLineRowList& rows);          // debug source, injection and monitoring

// The merged table of an applet, built on first use (race-free) and kept for the process.
const DualLineValueTable& dualLineValueTable(DualLineApplet applet);
// Ids given a setter or a getter twice across the area tables (empty when the tables agree).
std::vector<std::int32_t> dualLineValueTableConflicts(DualLineApplet applet);

// ---- Dependent updates ------------------------------------------------------------------------
// Called by a setter after a successful commit, with the FG id it changed: the place where the
// limit updaters of the port's info nodes run. Never fails towards the setter.
void updateDependentLimits(DualLinePort& port, std::int32_t changedFgId);

// ---- Calculations one area runs for another --------------------------------------------------
// Reprograms the port's tap-geometry sorter from its stored tap geometry, sensor width, vantage
// point and region (DualLineSorterValues.cpp). Throws -6000 for a geometry or vantage point
// outside their tables, or the SDK's code of the first failed write.
void configureTapGeometrySorter(DualLinePort& port);
// Programs the port's Y gating (offset, length, image height) for the image trigger mode
// (DualLineImageTriggerValues.cpp). The region setters of FG_HEIGHT and FG_YOFFSET call it with
// the port's stored Y offset, height and image trigger mode (Mosaic: offset and height halved).
// Throws -6000 for an unknown mode, or the SDK's code of a failed write.
void configureImageTriggerGating(DualLinePort& port, std::uint32_t yOffset, std::uint32_t height,
                                 std::uint32_t mode);

// ---- Design slots -----------------------------------------------------------------------------
// The design-table slot of a design parameter for a port, the name given in its port-0 form:
// port 1 takes the Device1_Process1_ twin. -1 when the applet has no such parameter (an access
// then fails with -2070). Start-up only (it builds a name).
std::int32_t portDesignSlot(DualLineApplet applet, std::int32_t port, std::string_view port0Name);
// The slot of a name both ports reach unchanged (Device1_Process2_, board status, applet
// properties), or -1.
std::int32_t appletDesignSlot(DualLineApplet applet, std::string_view name);

template <std::size_t N>
using PortSlots = std::array<std::int32_t, N>;

// Slots of a constexpr list of port-0 names for this port; resolved once per applet and port.
template <const auto& Names>
const PortSlots<std::size(Names)>& portSlots(DualLineApplet applet, std::int32_t port) {
    constexpr std::size_t n = std::size(Names);
    static const auto table = [] {
        std::array<std::array<PortSlots<n>, 2>, 3> t{};
        for (DualLineApplet a : kDualLineApplets) {
            for (std::int32_t p = 0; p < 2; ++p) {
                for (std::size_t i = 0; i < n; ++i) {
                    t[indexOf(a)][static_cast<std::size_t>(p)][i] = portDesignSlot(a, p, Names[i]);
                }
            }
        }
        return t;
    }();
    return table[indexOf(applet)][port == 1 ? 1 : 0];
}
template <const auto& Names>
const PortSlots<std::size(Names)>& portSlots(const DualLinePort& p) {
    return portSlots<Names>(p.applet, p.port());
}

// Slots of names that both ports reach unchanged; resolved once per applet.
template <const auto& Names>
const PortSlots<std::size(Names)>& appletSlots(DualLineApplet applet) {
    constexpr std::size_t n = std::size(Names);
    static const auto table = [] {
        std::array<PortSlots<n>, 3> t{};
        for (DualLineApplet a : kDualLineApplets) {
            for (std::size_t i = 0; i < n; ++i) t[indexOf(a)][i] = appletDesignSlot(a, Names[i]);
        }
        return t;
    }();
    return table[indexOf(applet)];
}
template <const auto& Names>
const PortSlots<std::size(Names)>& appletSlots(const DualLinePort& p) {
    return appletSlots<Names>(p.applet);
}

// ---- Row adapters: read the value in the row's form and call the typed function --------------
template <void (*Fn)(DualLinePort&, std::int32_t, bool)>
void setInt32(DualLinePort& p, const void* value, std::int32_t, bool throwOnError) {
    std::int32_t v;
    std::memcpy(&v, value, sizeof v);
    Fn(p, v, throwOnError);
}
template <void (*Fn)(DualLinePort&, double, bool)>
void setDouble(DualLinePort& p, const void* value, std::int32_t, bool throwOnError) {
    double v;
    std::memcpy(&v, value, sizeof v);
    Fn(p, v, throwOnError);
}
template <void (*Fn)(DualLinePort&, std::uint64_t, bool)>
void setUInt64(DualLinePort& p, const void* value, std::int32_t, bool throwOnError) {
    std::uint64_t v;
    std::memcpy(&v, value, sizeof v);
    Fn(p, v, throwOnError);
}
template <void (*Fn)(DualLinePort&, const char*, bool)>
void setText(DualLinePort& p, const void* value, std::int32_t, bool throwOnError) {
    Fn(p, static_cast<const char*>(value), throwOnError);
}
// Lookup-table rows: type code 4096 is a range (field-access record), any other one entry
// (indexed value).
template <void (*Range)(DualLinePort&, const FieldAccessRecord*, bool),
          void (*Entry)(DualLinePort&, const IndexedValue*, bool)>
void setLutRecord(DualLinePort& p, const void* value, std::int32_t type, bool throwOnError) {
    if (type == kDesignFieldRecord) {
        Range(p, static_cast<const FieldAccessRecord*>(value), throwOnError);
    } else {
        Entry(p, static_cast<const IndexedValue*>(value), throwOnError);
    }
}

// A 32-bit field of the value block (signed or unsigned), written as the 32 bits it holds.
template <auto Field>
void getStoredInt(DualLinePort& p, void* value, std::int32_t) {
    static_assert(sizeof(p.values->*Field) == 4, "a 32-bit field");
    std::int32_t bits;
    std::memcpy(&bits, &(p.values->*Field), sizeof bits);
    getStoredIntValue(bits, value);
}
// An 8-byte field of the value block (double or unsigned 64-bit).
template <auto Field>
void getStored64(DualLinePort& p, void* value, std::int32_t) {
    getStored64BitValue(p.values->*Field, value);
}
template <std::string DualLinePortValues::*Field>
void getStoredText(DualLinePort& p, char* buffer, std::size_t capacity) {
    getStoredStringValue(p.values->*Field, buffer, capacity);
}
template <std::int32_t Constant>
void getConstant(DualLinePort&, void* value, std::int32_t) {
    getConstantValue(Constant, value);
}

}  // namespace orvo::models::dual_line
