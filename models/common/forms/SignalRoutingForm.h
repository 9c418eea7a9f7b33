#pragma once
// Signal routing of the line-scan designs, for every line group: which signal drives each output
// (the camera's four camera-control lines, the GPOs, the front GPOs, the two signal analyzers and
// the two custom signal events), in the FG form of a source and a polarity, the legacy one-code
// form of the camera-control lines, the legacy digital output and the analyzers' clear.
//
// The camera-control lines are a camera's own. The other outputs exist once on the board and
// follow the last writer on any port: the group's Shared record (SignalRoutingShared) holds what
// they carry, which every port reads back; a port's own value block keeps what it last set,
// for its rollback and for the configuration load's first pass. A design write goes out with the
// polarity (or source) in force, so the pair the design holds always matches one row of each.
//
// The member's constants give the signals the design routes (the select codes are the same in
// every design) and how the legacy digital output reads back.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "models/common/catalogue/FgIds.h"
#include "models/common/engine/GetterForm.h"
#include "models/common/engine/SetterForm.h"
#include "models/common/calc/SignalRouting.h"
#include "models/common/engine/Port.h"
#include "models/common/engine/ValueEngine.h"
#include "models/common/forms/LineTriggerSlots.h"

namespace orvo::models {

inline constexpr std::size_t kCameraControlLines = 4;
// The routed outputs in their order: GPO 0 to 7, front GPO 0 and 1, analyzer 0 and 1, custom
// signal event 0 and 1.
inline constexpr std::size_t kRoutedOutputs = 14;
inline constexpr std::size_t kRoutedGpo0 = 0;
inline constexpr std::size_t kRoutedFrontGpo0 = 8;
inline constexpr std::size_t kRoutedSignalAnalyzer0 = 10;
inline constexpr std::size_t kRoutedCustomSignalEvent0 = 12;

struct SignalRoutingValues {
    // The camera's own lines CC1 to CC4: the values in force.
    std::array<std::int32_t, kCameraControlLines> ccSource{};
    std::array<std::int32_t, kCameraControlLines> ccPolarity{};
    // The port's note of what it last set on the shared outputs.
    std::array<std::int32_t, kRoutedOutputs> outputSource{};
    std::array<std::int32_t, kRoutedOutputs> outputPolarity{};
    std::int32_t digioOutput = 0;
    std::int32_t signalAnalyzerClear = 0;
    std::array<std::int32_t, kCameraControlLines> ccSel{};
};

// What the shared outputs carry, one record per applet object.
struct SignalRoutingShared {
    std::array<std::int32_t, kRoutedOutputs> outputSource{};
    std::array<std::int32_t, kRoutedOutputs> outputPolarity{};
};

namespace routing {

inline constexpr std::array<std::int32_t, kCameraControlLines> kCcSourceIds{fg::kCc1Source, fg::kCc2Source,
                                                                          fg::kCc3Source, fg::kCc4Source};
inline constexpr std::array<std::int32_t, kCameraControlLines> kCcPolarityIds{fg::kCc1Polarity, fg::kCc2Polarity,
                                                                            fg::kCc3Polarity, fg::kCc4Polarity};
inline constexpr std::array<std::int32_t, kRoutedOutputs> kOutputSourceIds{
    fg::kTriggeroutGpo0Source,      fg::kTriggeroutGpo1Source,      fg::kTriggeroutGpo2Source,
    fg::kTriggeroutGpo3Source,      fg::kTriggeroutGpo4Source,      fg::kTriggeroutGpo5Source,
    fg::kTriggeroutGpo6Source,      fg::kTriggeroutGpo7Source,      fg::kTriggeroutFrontGpo0Source,
    fg::kTriggeroutFrontGpo1Source, fg::kSignalAnalyzer0Source,     fg::kSignalAnalyzer1Source,
    fg::kCustomSignalEvent0Source,  fg::kCustomSignalEvent1Source};
inline constexpr std::array<std::int32_t, kRoutedOutputs> kOutputPolarityIds{
    fg::kTriggeroutGpo0Polarity,      fg::kTriggeroutGpo1Polarity,  fg::kTriggeroutGpo2Polarity,
    fg::kTriggeroutGpo3Polarity,      fg::kTriggeroutGpo4Polarity,  fg::kTriggeroutGpo5Polarity,
    fg::kTriggeroutGpo6Polarity,      fg::kTriggeroutGpo7Polarity,  fg::kTriggeroutFrontGpo0Polarity,
    fg::kTriggeroutFrontGpo1Polarity, fg::kSignalAnalyzer0Polarity, fg::kSignalAnalyzer1Polarity,
    fg::kCustomSignalEvent0Polarity,  fg::kCustomSignalEvent1Polarity};
inline constexpr std::array<std::int32_t, kCameraControlLines> kLegacyCcIds{fg::kCcsel0, fg::kCcsel1, fg::kCcsel2,
                                                                          fg::kCcsel3};

// The design pair of (source, polarity) to the output's select and invert slots. A source the
// design does not route throws -2031.
template <class G>
void writeRoute(const Port<G>& p, DesignSlot select, DesignSlot invert, std::int32_t source, std::int32_t polarity) {
    calc::SignalSelect s{};
    const int code = calc::mapSignalSourceToSelect(p.constants().routing.signalSources, source,
                                                   static_cast<std::uint32_t>(polarity), s);
    if (code != calc::kOk) throw static_cast<std::int32_t>(code);
    p.context.write(select, &s.select, kDesignUInt32);
    p.context.write(invert, &s.invert, kDesignUInt32);
}

// The shared outputs as a port's start values name them (the rows' defaults of port 0).
inline SignalRoutingShared sharedOf(const SignalRoutingValues& start) {
    return {start.outputSource, start.outputPolarity};
}

// ---- The camera's own lines ---------------------------------------------------------------------

template <class G, std::size_t Line>
void setCcSource(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, kCcSourceIds[Line], value), throwOnError)) return;
    commitShadow(p.values->ccSource[Line], value, throwOnError, [&] {
        writeRoute(p, ccRouteSlot(Line), ccRouteSlot(Line, 1), value, p.values->ccPolarity[Line]);
    });
}
template <class G, std::size_t Line>
void setCcPolarity(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, kCcPolarityIds[Line], value), throwOnError)) return;
    commitShadow(p.values->ccPolarity[Line], value, throwOnError, [&] {
        writeRoute(p, ccRouteSlot(Line), ccRouteSlot(Line, 1), p.values->ccSource[Line], value);
    });
}

// A legacy code of CC<Line + 1>: the line's source, then its polarity, each through its setter
// (the pair reaches the design twice). FG_OTHER is only recorded. A constant level reads as one
// code whatever the line's polarity: the code the line reads as now keeps its pair, so that a
// host that writes back what it read changes nothing.
template <class G, std::size_t Line>
void setLegacyCcSelect(Port<G>& p, std::int32_t value, bool throwOnError) {
    calc::LegacyCcRoute route{};
    int code = checkAgainstRow(p, kLegacyCcIds[Line], value);
    if (code == calc::kOk) code = calc::mapLegacyCcSelToSignalSource(static_cast<std::uint32_t>(p.port()), value, route);
    if (!passes(code, throwOnError)) return;
    const std::int32_t source = p.values->ccSource[Line];
    const std::int32_t polarity = p.values->ccPolarity[Line];
    if (route.routes && calc::mapSignalSourceToLegacyCcSel(static_cast<std::uint32_t>(p.port()), source,
                                                            static_cast<std::uint32_t>(polarity)) == value) {
        route.source = source;
        route.polarity = static_cast<std::uint32_t>(polarity);
    }
    commitShadow(p.values->ccSel[Line], value, throwOnError, [&] {
        if (!route.routes) return;
        setCcSource<G, Line>(p, route.source, true);
        setCcPolarity<G, Line>(p, static_cast<std::int32_t>(route.polarity), true);
    });
}

// The legacy code rebuilt from the line's source and polarity; FG_OTHER for a pair the legacy
// form cannot name.
template <class G, std::size_t Line>
void getLegacyCcSelect(Port<G>& p, void* value, std::int32_t) {
    getStoredIntValue(calc::mapSignalSourceToLegacyCcSel(static_cast<std::uint32_t>(p.port()), p.values->ccSource[Line],
                                                         static_cast<std::uint32_t>(p.values->ccPolarity[Line])),
                      value);
}

// ---- The shared outputs ---------------------------------------------------------------------------

// The port's note takes the value first; the shared record only once both design writes went
// through, so it never names a pair the design was not given.
template <class G, std::size_t Out>
void setOutputSource(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, kOutputSourceIds[Out], value), throwOnError)) return;
    auto& shared = p.shared();
    commitShadow(p.values->outputSource[Out], value, throwOnError, [&] {
        writeRoute(p, outputRouteSlot(Out), outputRouteSlot(Out, 1), value, shared.outputPolarity[Out]);
        shared.outputSource[Out] = value;
    });
}
template <class G, std::size_t Out>
void setOutputPolarity(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, kOutputPolarityIds[Out], value), throwOnError)) return;
    auto& shared = p.shared();
    commitShadow(p.values->outputPolarity[Out], value, throwOnError, [&] {
        writeRoute(p, outputRouteSlot(Out), outputRouteSlot(Out, 1), shared.outputSource[Out], value);
        shared.outputPolarity[Out] = value;
    });
}
template <class G, std::size_t Out>
void getOutputSource(Port<G>& p, void* value, std::int32_t) {
    getStoredIntValue(p.shared().outputSource[Out], value);
}
template <class G, std::size_t Out>
void getOutputPolarity(Port<G>& p, void* value, std::int32_t) {
    getStoredIntValue(p.shared().outputPolarity[Out], value);
}

// ---- Legacy digital output and the analyzers -----------------------------------------------------

inline constexpr std::size_t kGpo3 = kRoutedGpo0 + 3;
inline constexpr std::size_t kGpo7 = kRoutedGpo0 + 7;

// Static levels on GPO 3 (bit 0) and GPO 7 (bit 1) through their source setters; -1 changes none.
template <class G>
void set_FG_DIGIO_OUTPUT(Port<G>& p, std::int32_t value, bool throwOnError) {
    calc::DigitalOutputSources out{};
    int code = checkAgainstRow(p, fg::kDigioOutput, value);
    if (code == calc::kOk) code = calc::digitalOutputSources(value, out);
    if (!passes(code, throwOnError)) return;
    commitShadow(p.values->digioOutput, value, throwOnError, [&] {
        if (!out.drives) return;
        setOutputSource<G, kGpo3>(p, out.gpo3, true);
        setOutputSource<G, kGpo7>(p, out.gpo7, true);
    });
}

template <class G>
void get_FG_DIGIO_OUTPUT(Port<G>& p, void* value, std::int32_t) {
    const auto& shared = p.shared();
    getStoredIntValue(calc::digitalOutputOf(shared.outputSource[kGpo3], shared.outputSource[kGpo7]), value);
}

// One clear pulse for both analyzers on every apply.
template <class G>
void set_FG_SIGNAL_ANALYZER_CLEAR(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, fg::kSignalAnalyzerClear, value), throwOnError)) return;
    commitShadow(p.values->signalAnalyzerClear, value, throwOnError, [&] {
        const std::uint32_t on = 1;
        const std::uint32_t off = 0;
        p.context.write(slot(RoutingSlot::AnalyzerClear), &on, kDesignUInt32);
        p.context.write(slot(RoutingSlot::AnalyzerClear), &off, kDesignUInt32);
    });
}

// The analyzers' pulse-count difference, widened from the design's 33 bits to a signed 64-bit value.
template <class G>
void get_FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    std::uint64_t raw = 0;
    p.context.read(slot(RoutingSlot::AnalyzerDifference), &raw, kDesignInt64);
    const std::int64_t difference = calc::widenPulseCountDifference(raw);
    std::memcpy(value, &difference, sizeof difference);
}

}  // namespace routing
}  // namespace orvo::models
