#pragma once
// The FG parameter values of the dual-area applets: the port handle the setters and getters
// work on, the row type of the set and get dispatch, the table function of each area, and the
// helpers the areas share.
//
// ---- Adding a parameter ----------------------------------------------------------------------
// 1. In the area's file (DualArea<Area>Values.cpp) write the setter as a named function in the
//    setter form (models/common/SetterForm.h), one function serving both ports:
//
//      void set_FG_SOMETHING(DualAreaPort& p, std::int32_t value, bool throwOnError) {
//          if (!passes(checkRange(value, 0, 7), throwOnError)) return;          // validate
//          const PortSlots<kSomethingNames>& s = portSlots<kSomethingNames>(p);  // resolved once
//          const bool done = commitShadow(p.values->something, value, throwOnError, [&] {
//              const std::uint32_t design = static_cast<std::uint32_t>(value);
//              p.context.write(s[0], &design, kDesignUInt32);                   // DMA = port
//          });
//          if (done) updateDependentLimits(p, 123456);                          // only if needed
//      }
//
//    Design parameters are named in their port-0 form in a constexpr array; portSlots<> gives
//    the port's slots (port 1: Process1, TriggerCam1, Cam1, CameraControl1), appletSlots<> the
//    ones both ports reach under the same name.
// 2. Add one row per FG parameter to the area's table function, with the adapters below:
//
//      rows.push_back({123456, "FG_SOMETHING", setInt32<&set_FG_SOMETHING>,
//                      getStoredInt<&DualAreaPortValues::something>});
//
//    Rows that differ between the applets are pushed only for the applets that have them (the
//    function gets the applet). An id may appear in two areas' tables when one gives the
//    setter and the other the getter; two setters or two getters for one id are a conflict
//    (dualAreaValueTableConflicts, checked by the tests).
// 3. Test it through the exports against the write journal: the fixture in
//    tests/models/dual_area_values/ValuesFixture.h starts an applet library on the simulated
//    board (ValuesBoard), sets and gets by id (set/get/setDouble/...), and returns the design
//    writes made since the last clear (writes(), writesTo(name)).
//
// The dispatch (DualAreaDispatch.cpp) maps the DMA index to the port, finds the row by binary
// search in a table merged once per applet, refuses read-only and unknown ids with their
// level-4 lines, and calls the row's setter with throwOnError set. An id that no table holds is
// refused exactly as an unknown id (-2070).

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
#include "models/common/calc/TapGeometrySorter.h"
#include "models/dual_area/DualAreaApplet.h"
#include "models/dual_area/DualAreaPortValues.h"

namespace orvo::models::dual_area {

class FgZtWrapperImpl;

// One camera port of an applet object: what every setter and getter gets.
struct DualAreaPort {
    FgZtWrapperImpl* object;      // the applet object (logger, binding, shared output slots)
    DualAreaPortValues* values;   // this port's shadow values
    PortContext context;          // port, DMA = port, design accessor, constants, info nodes
    DualAreaApplet applet;

    std::int32_t port() const { return context.port(); }
};

using DualAreaValueRow = ValueRow<DualAreaPort>;
using DualAreaRowList = std::vector<DualAreaValueRow>;
using DualAreaValueTable = ValueTable<DualAreaPort>;

// The constants of each member (pixel depth, lookup-table size and bits, ...).
const AppletConstants& dualAreaConstants(DualAreaApplet applet);

// ---- The area tables: each appends the rows of its area for the applet ----------------------
void appendDispatchRows(DualAreaApplet applet, DualAreaRowList& rows);       // timeout, DVAL, read-only list, constants, design reads
void appendGeometryRows(DualAreaApplet applet, DualAreaRowList& rows);       // region of interest
void appendFormatRows(DualAreaApplet applet, DualAreaRowList& rows);         // camera type, output format, bit alignment
void appendSorterRows(DualAreaApplet applet, DualAreaRowList& rows);         // tap geometry
void appendBayerRows(DualAreaApplet applet, DualAreaRowList& rows);          // Bayer phase, white balance
void appendLutRows(DualAreaApplet applet, DualAreaRowList& rows);            // lookup tables, processing
void appendImageSelectRows(DualAreaApplet applet, DualAreaRowList& rows);    // image selector
void appendSimulatorRows(DualAreaApplet applet, DualAreaRowList& rows);      // camera simulator
void appendTriggerIoRows(DualAreaApplet applet, DualAreaRowList& rows);      // trigger inputs, outputs, statistics
void appendDebugRows(DualAreaApplet applet, DualAreaRowList& rows);          // debug interface
void appendGeneratorRows(DualAreaApplet applet, DualAreaRowList& rows);      // trigger generators
void appendTriggerQueueRows(DualAreaApplet applet, DualAreaRowList& rows);   // trigger queue, software trigger, modes
void appendReadbackRows(DualAreaApplet applet, DualAreaRowList& rows);       // computed read-back values

// The merged table of an applet, built on first use (race-free) and kept for the process.
const DualAreaValueTable& dualAreaValueTable(DualAreaApplet applet);
// Ids given a setter or a getter twice across the area tables (empty when the tables agree).
std::vector<std::int32_t> dualAreaValueTableConflicts(DualAreaApplet applet);

// ---- Dependent updates ------------------------------------------------------------------------
// Called by a setter after a successful commit, with the FG id it changed: recomputes the limits
// and access flags of the port's info nodes that depend on it. Never fails towards the setter.
void updateDependentLimits(DualAreaPort& port, std::int32_t changedFgId);

// ---- Calculations one area runs for another --------------------------------------------------
// Reprograms the port's tap-geometry sorter, DRAM window and line interleaver from the port's
// stored geometry, sensor size, vantage point and region (DualAreaSorterValues.cpp). Throws
// -6000 for a geometry or vantage point outside their tables, or the SDK's code of the first
// failed write.
void configureTapGeometrySorter(DualAreaPort& port);
// Computes the port's Bayer phase from `pattern`, the vantage point and the stored region, keeps
// `pattern` as the port's Bayer start pattern and writes the phase (DualAreaBayerValues.cpp).
// Throws the SDK's code of a failed write.
void computeBayerPhase(DualAreaPort& port, std::uint32_t pattern, std::uint32_t vantagePoint);
// Bits per pixel of the port's stored camera type (DualAreaFormatValues.cpp); throws -2031 for a
// camera type without a bit depth.
std::uint32_t bitsPerPixelOf(const DualAreaPort& port);

// ---- Design slots -----------------------------------------------------------------------------
// The design-table slot of a design parameter for a port, the name given in its port-0 form:
// port 1 takes the twin (Process1, Cam1 in TriggerCam1/_Cam1_/ClearOverrideCam1, CameraControl1).
// -1 when the applet has no such parameter (an access then fails with -2070). Start-up only.
std::int32_t portDesignSlot(DualAreaApplet applet, std::int32_t port, std::string_view port0Name);
// The slot of a name both ports reach unchanged (board status, applet properties), or -1.
std::int32_t appletDesignSlot(DualAreaApplet applet, std::string_view name);

template <std::size_t N>
using PortSlots = std::array<std::int32_t, N>;

// Slots of a constexpr list of port-0 names for this port; resolved once per applet and port.
template <const auto& Names>
const PortSlots<std::size(Names)>& portSlots(DualAreaApplet applet, std::int32_t port) {
    constexpr std::size_t n = std::size(Names);
    static const auto table = [] {
        std::array<std::array<PortSlots<n>, 2>, 3> t{};
        for (DualAreaApplet a : kDualAreaApplets) {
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
const PortSlots<std::size(Names)>& portSlots(const DualAreaPort& p) {
    return portSlots<Names>(p.applet, p.port());
}

// Slots of names that both ports reach unchanged; resolved once per applet.
template <const auto& Names>
const PortSlots<std::size(Names)>& appletSlots(DualAreaApplet applet) {
    constexpr std::size_t n = std::size(Names);
    static const auto table = [] {
        std::array<PortSlots<n>, 3> t{};
        for (DualAreaApplet a : kDualAreaApplets) {
            for (std::size_t i = 0; i < n; ++i) t[indexOf(a)][i] = appletDesignSlot(a, Names[i]);
        }
        return t;
    }();
    return table[indexOf(applet)];
}

// ---- Row adapters: read the value in the row's form and call the typed function --------------
template <void (*Fn)(DualAreaPort&, std::int32_t, bool)>
void setInt32(DualAreaPort& p, const void* value, std::int32_t, bool throwOnError) {
    std::int32_t v;
    std::memcpy(&v, value, sizeof v);
    Fn(p, v, throwOnError);
}
template <void (*Fn)(DualAreaPort&, double, bool)>
void setDouble(DualAreaPort& p, const void* value, std::int32_t, bool throwOnError) {
    double v;
    std::memcpy(&v, value, sizeof v);
    Fn(p, v, throwOnError);
}
template <void (*Fn)(DualAreaPort&, std::uint64_t, bool)>
void setUInt64(DualAreaPort& p, const void* value, std::int32_t, bool throwOnError) {
    std::uint64_t v;
    std::memcpy(&v, value, sizeof v);
    Fn(p, v, throwOnError);
}
template <void (*Fn)(DualAreaPort&, const char*, bool)>
void setText(DualAreaPort& p, const void* value, std::int32_t, bool throwOnError) {
    Fn(p, static_cast<const char*>(value), throwOnError);
}
// Lookup-table rows: type code 4096 is a range (field-access record), any other one entry
// (indexed value).
template <void (*Range)(DualAreaPort&, const FieldAccessRecord*, bool),
          void (*Entry)(DualAreaPort&, const IndexedValue*, bool)>
void setLutRecord(DualAreaPort& p, const void* value, std::int32_t type, bool throwOnError) {
    if (type == kDesignFieldRecord) {
        Range(p, static_cast<const FieldAccessRecord*>(value), throwOnError);
    } else {
        Entry(p, static_cast<const IndexedValue*>(value), throwOnError);
    }
}

template <std::int32_t DualAreaPortValues::*Field>
void getStoredInt(DualAreaPort& p, void* value, std::int32_t) {
    getStoredIntValue(p.values->*Field, value);
}
template <double DualAreaPortValues::*Field>
void getStoredDouble(DualAreaPort& p, void* value, std::int32_t) {
    getStored64BitValue(p.values->*Field, value);
}
template <std::string DualAreaPortValues::*Field>
void getStoredText(DualAreaPort& p, char* buffer, std::size_t capacity) {
    getStoredStringValue(p.values->*Field, buffer, capacity);
}

}  // namespace orvo::models::dual_area
