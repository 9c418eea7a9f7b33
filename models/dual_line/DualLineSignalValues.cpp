// Signal sources and their design codes, camera-control and output routing. Every output is a
// pair of design parameters (select code, invert flag). The camera-control lines CC1 to CC4 are
// the port's own (its camera's CamTrigger block); the GPOs, front GPOs, signal analyzers and
// custom signal events exist once on the board and follow the last writer on either port: the
// SharedRoutingRecord holds what they carry, the port's own note only what it last set.

#include "models/dual_line/DualLineSignalValues.h"

#include <array>
#include <cstddef>
#include <utility>

#include "models/dual_line/DualLineValues.h"
#include "models/dual_line/FgZtWrapperImpl.h"

namespace orvo::models::dual_line {

// ---- Conversions -------------------------------------------------------------------------------

std::int32_t mapSignalSourceToSelect(std::int32_t source, std::int32_t polarity, std::int32_t& select,
                                     std::int32_t& invert) {
    if (source == kSignalGnd || source == kSignalVcc) {
        select = 0;
        invert = source == kSignalVcc ? 1 : 0;
        return 0;
    }
    for (const SignalSelectCode& code : kSignalSelectCodes) {
        if (code.source != source) continue;
        select = code.select;
        invert = polarity == kPolarityLow ? 1 : 0;
        return 0;
    }
    throw kErrNoSignalCode;
}

namespace {

// The port's camera signals: exsync, exsync2, flash.
struct CameraSignals {
    std::int32_t exsync;
    std::int32_t exsync2;
    std::int32_t flash;
};
constexpr CameraSignals cameraSignalsOf(std::int32_t port) {
    return port == 1 ? CameraSignals{2010, 2011, 2012} : CameraSignals{2000, 2001, 2002};
}

// GPI n (1001 + 10 n, n = 0..7) and front GPI m (1081 + 10 m, m = 0..3): plain legacy input codes
// equal the source codes; the inverted ones are one less.
constexpr bool isInputSource(std::int32_t source) {
    return source >= 1001 && source <= 1111 && (source - 1001) % 10 == 0;
}

}  // namespace

std::int32_t mapLegacyCcSelToSignalSource(std::int32_t port, std::int32_t legacy, std::int32_t& source,
                                          std::int32_t& polarity) {
    const CameraSignals camera = cameraSignalsOf(port);
    switch (legacy) {
        case kLegacyOther: return kLegacyOther;
        case 0: source = camera.exsync; polarity = kPolarityHigh; return 0;
        case 6: source = camera.exsync; polarity = kPolarityLow; return 0;
        case 1: source = camera.exsync2; polarity = kPolarityHigh; return 0;
        case 7: source = camera.exsync2; polarity = kPolarityLow; return 0;
        case 2: source = camera.flash; polarity = kPolarityHigh; return 0;
        case 8: source = camera.flash; polarity = kPolarityLow; return 0;
        case 4: source = kSignalGnd; polarity = kPolarityHigh; return 0;
        case 5: source = kSignalVcc; polarity = kPolarityHigh; return 0;
        default: break;
    }
    if (isInputSource(legacy)) {
        source = legacy;
        polarity = kPolarityHigh;
        return 0;
    }
    if (isInputSource(legacy + 1)) {
        source = legacy + 1;
        polarity = kPolarityLow;
        return 0;
    }
    throw kErrNoSignalCode;
}

std::int32_t mapSignalSourceToLegacyCcSel(std::int32_t port, std::int32_t source, std::int32_t polarity,
                                          std::int32_t& legacy) {
    const CameraSignals camera = cameraSignalsOf(port);
    const bool high = polarity == kPolarityHigh;
    if (source == kSignalGnd) legacy = 4;
    else if (source == kSignalVcc) legacy = 5;
    else if (isInputSource(source)) legacy = high ? source : source - 1;
    else if (source == camera.exsync) legacy = high ? 0 : 6;
    else if (source == camera.exsync2) legacy = high ? 1 : 7;
    else if (source == camera.flash) legacy = high ? 2 : 8;
    else legacy = kLegacyOther;
    return 0;
}

namespace {

// ---- The outputs -------------------------------------------------------------------------------

// Index of an output: 0..3 the port's CC1 to CC4, then the 14 shared outputs in the order of the
// routing record (GPO 0..7, front GPO 0 and 1, signal analyzer 0 and 1, custom signal event 0
// and 1).
constexpr std::size_t kSharedBase = kCameraControlLines;
constexpr std::size_t kOutputCount = kSharedBase + kRoutedOutputs;
constexpr std::size_t kGpo3 = kSharedBase + kRoutedGpo0 + 3;
constexpr std::size_t kGpo7 = kSharedBase + kRoutedGpo0 + 7;

constexpr bool isCameraControl(std::size_t out) { return out < kSharedBase; }
// The signal analyzers and custom signal events take the transfer signals too.
constexpr bool takesExtendedSources(std::size_t out) {
    return out >= kSharedBase + kRoutedSignalAnalyzer0;
}

// Select and invert parameter of each CC line, port 0 (CamTrigger0) then port 1 (CamTrigger1).
constexpr std::array kCameraControlNames{
    "Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC1_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC1_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC2_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC2_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC3_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC3_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC4_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC4_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC1_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC1_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC2_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC2_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC3_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC3_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC4_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC4_Polarity_Invert",
};

// Select and invert parameter of each shared output, in the order of the routing record.
constexpr std::array kSharedOutputNames{
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select0_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select0_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select1_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select1_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select2_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select2_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select3_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select3_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select4_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select4_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select5_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select5_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select6_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select6_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select7_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select7_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_SelectFrontGPO_Select0_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_SelectFrontGPO_Select0_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_SelectFrontGPO_Select1_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_SelectFrontGPO_Select1_Polarity_Invert",
    "Device1_Process2_Trigger_Analyzer_Analyzer0_Select_SelectSignal_Select",
    "Device1_Process2_Trigger_Analyzer_Analyzer0_Select_Polarity_Invert",
    "Device1_Process2_Trigger_Analyzer_Analyzer1_Select_SelectSignal_Select",
    "Device1_Process2_Trigger_Analyzer_Analyzer1_Select_Polarity_Invert",
    "Device1_Process2_Trigger_Events_SelectCustomSignalEvent0_SelectSignal_Select",
    "Device1_Process2_Trigger_Events_SelectCustomSignalEvent0_Polarity_Invert",
    "Device1_Process2_Trigger_Events_SelectCustomSignalEvent1_SelectSignal_Select",
    "Device1_Process2_Trigger_Events_SelectCustomSignalEvent1_Polarity_Invert",
};
static_assert(kSharedOutputNames.size() == 2 * kRoutedOutputs);

constexpr std::array kAnalyzerClearNames{"Device1_Process2_Trigger_Analyzer_Clear_Value"};

// FG ids and names of each output's source and polarity parameter.
struct OutputParameters {
    std::int32_t sourceId;
    const char* sourceName;
    std::int32_t polarityId;
    const char* polarityName;
};
constexpr std::array<OutputParameters, kOutputCount> kOutputParameters{{
    {14041, "FG_CC1_SOURCE", 14031, "FG_CC1_POLARITY"},
    {14042, "FG_CC2_SOURCE", 14032, "FG_CC2_POLARITY"},
    {14043, "FG_CC3_SOURCE", 14033, "FG_CC3_POLARITY"},
    {14044, "FG_CC4_SOURCE", 14034, "FG_CC4_POLARITY"},
    {200384, "FG_TRIGGEROUT_GPO_0_SOURCE", 200410, "FG_TRIGGEROUT_GPO_0_POLARITY"},
    {200385, "FG_TRIGGEROUT_GPO_1_SOURCE", 200411, "FG_TRIGGEROUT_GPO_1_POLARITY"},
    {200386, "FG_TRIGGEROUT_GPO_2_SOURCE", 200412, "FG_TRIGGEROUT_GPO_2_POLARITY"},
    {200387, "FG_TRIGGEROUT_GPO_3_SOURCE", 200413, "FG_TRIGGEROUT_GPO_3_POLARITY"},
    {200388, "FG_TRIGGEROUT_GPO_4_SOURCE", 200414, "FG_TRIGGEROUT_GPO_4_POLARITY"},
    {200389, "FG_TRIGGEROUT_GPO_5_SOURCE", 200415, "FG_TRIGGEROUT_GPO_5_POLARITY"},
    {200390, "FG_TRIGGEROUT_GPO_6_SOURCE", 200416, "FG_TRIGGEROUT_GPO_6_POLARITY"},
    {200391, "FG_TRIGGEROUT_GPO_7_SOURCE", 200417, "FG_TRIGGEROUT_GPO_7_POLARITY"},
    {200392, "FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", 200418, "FG_TRIGGEROUT_FRONT_GPO_0_POLARITY"},
    {200393, "FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", 200419, "FG_TRIGGEROUT_FRONT_GPO_1_POLARITY"},
    {200420, "FG_SIGNAL_ANALYZER_0_SOURCE", 200421, "FG_SIGNAL_ANALYZER_0_POLARITY"},
    {200430, "FG_SIGNAL_ANALYZER_1_SOURCE", 200431, "FG_SIGNAL_ANALYZER_1_POLARITY"},
    {200440, "FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", 200441, "FG_CUSTOM_SIGNAL_EVENT_0_POLARITY"},
    {200442, "FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", 200443, "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY"},
}};

// The port's own note of an output: its CC line, or what it last set on a shared output.
RoutedOutput& ownNote(DualLinePort& p, std::size_t out) {
    return isCameraControl(out) ? p.values->cc[out] : p.values->routing[out - kSharedBase];
}

// What the output carries: the port's CC line, or the shared record.
RoutedOutput& inForce(DualLinePort& p, std::size_t out) {
    return isCameraControl(out) ? p.values->cc[out] : p.object->sharedRouting().outputs[out - kSharedBase];
}

// Maps (source, polarity) and writes the output's select code, then its invert flag (type code
// 2, DMA = the port, shared block included).
void writeOutput(DualLinePort& p, std::size_t out, std::int32_t source, std::int32_t polarity) {
    std::int32_t select = 0;
    std::int32_t invert = 0;
    mapSignalSourceToSelect(source, polarity, select, invert);
    std::int32_t selectSlot;
    std::int32_t invertSlot;
    if (isCameraControl(out)) {
        const auto& slots = appletSlots<kCameraControlNames>(p);
        const std::size_t base = (static_cast<std::size_t>(p.port() == 1 ? 1 : 0) * kCameraControlLines + out) * 2;
        selectSlot = slots[base];
        invertSlot = slots[base + 1];
    } else {
        const auto& slots = appletSlots<kSharedOutputNames>(p);
        const std::size_t base = (out - kSharedBase) * 2;
        selectSlot = slots[base];
        invertSlot = slots[base + 1];
    }
    const std::uint32_t selectValue = static_cast<std::uint32_t>(select);
    const std::uint32_t invertValue = static_cast<std::uint32_t>(invert);
    p.context.write(selectSlot, &selectValue, kDesignUInt32);
    p.context.write(invertSlot, &invertValue, kDesignUInt32);
}

// ---- Setters -----------------------------------------------------------------------------------

// A source of output `Out`: checked against the output's table, kept in the port's note, the
// pair written with the polarity in force, and on a shared output recorded as in force once
// both writes went through. A failure puts the note back and leaves the shared record alone.
template <std::size_t Out>
void setOutputSource(DualLinePort& p, std::int32_t value, bool throwOnError) {
    const int check = takesExtendedSources(Out) ? checkEnumValue(kExtendedSignalSourceRows, value)
                                                : checkEnumValue(kOutputSignalSourceRows, value);
    if (!passes(check, throwOnError)) return;
    commitShadow(ownNote(p, Out).source, value, throwOnError, [&] {
        writeOutput(p, Out, value, inForce(p, Out).polarity);
        if constexpr (!isCameraControl(Out)) inForce(p, Out).source = value;
    });
}

// A polarity of output `Out`: the same with the roles exchanged.
template <std::size_t Out>
void setOutputPolarity(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(kPolarityRows, value), throwOnError)) return;
    commitShadow(ownNote(p, Out).polarity, value, throwOnError, [&] {
        writeOutput(p, Out, inForce(p, Out).source, value);
        if constexpr (!isCameraControl(Out)) inForce(p, Out).polarity = value;
    });
}

// FG_CCSEL0 to FG_CCSEL3: a legacy code for CC1 to CC4 of the port, applied through the line's
// source setter, then its polarity setter. FG_OTHER is only recorded.
template <std::size_t Line>
void setLegacyCcSelect(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(kLegacyCcSelectRows, value), throwOnError)) return;
    commitShadow(p.values->ccSel[Line], value, throwOnError, [&] {
        std::int32_t source = 0;
        std::int32_t polarity = 0;
        if (mapLegacyCcSelToSignalSource(p.port(), value, source, polarity) == kLegacyOther) return;
        setOutputSource<Line>(p, source, true);
        setOutputPolarity<Line>(p, polarity, true);
    });
}

// Static levels on GPO 3 (bit 0) and GPO 7 (bit 1): VCC for a set bit, GND otherwise; -1 changes
// no output.
void set_FG_DIGIO_OUTPUT(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkRange(value, -1, 3), throwOnError)) return;
    commitShadow(p.values->digioOutput, value, throwOnError, [&] {
        if (value == -1) return;
        setOutputSource<kGpo3>(p, (value & 1) != 0 ? kSignalVcc : kSignalGnd, true);
        setOutputSource<kGpo7>(p, (value & 2) != 0 ? kSignalVcc : kSignalGnd, true);
    });
}

// One clear pulse for both signal analyzers.
void set_FG_SIGNAL_ANALYZER_CLEAR(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(kApplyRows, value), throwOnError)) return;
    commitShadow(p.values->signalAnalyzerClear, value, throwOnError, [&] {
        const std::int32_t slot = appletSlots<kAnalyzerClearNames>(p)[0];
        const std::uint32_t on = 1;
        const std::uint32_t off = 0;
        p.context.write(slot, &on, kDesignUInt32);
        p.context.write(slot, &off, kDesignUInt32);
    });
}

// ---- Getters -----------------------------------------------------------------------------------

template <std::size_t Out>
void getOutputSource(DualLinePort& p, void* value, std::int32_t) {
    getStoredIntValue(inForce(p, Out).source, value);
}
template <std::size_t Out>
void getOutputPolarity(DualLinePort& p, void* value, std::int32_t) {
    getStoredIntValue(inForce(p, Out).polarity, value);
}

template <std::size_t... Out>
void appendOutputRows(DualLineRowList& rows, std::index_sequence<Out...>) {
    (rows.push_back({kOutputParameters[Out].sourceId, kOutputParameters[Out].sourceName,
                     setInt32<&setOutputSource<Out>>, getOutputSource<Out>}),
     ...);
    (rows.push_back({kOutputParameters[Out].polarityId, kOutputParameters[Out].polarityName,
                     setInt32<&setOutputPolarity<Out>>, getOutputPolarity<Out>}),
     ...);
}

}  // namespace

void appendSignalRows(DualLineApplet /*applet*/, DualLineRowList& rows) {
    appendOutputRows(rows, std::make_index_sequence<kOutputCount>{});
    // The legacy CC selections and the digital outputs answer from the routing (status area).
    rows.push_back({14001, "FG_CCSEL0", setInt32<&setLegacyCcSelect<0>>});
    rows.push_back({14002, "FG_CCSEL1", setInt32<&setLegacyCcSelect<1>>});
    rows.push_back({14003, "FG_CCSEL2", setInt32<&setLegacyCcSelect<2>>});
    rows.push_back({14004, "FG_CCSEL3", setInt32<&setLegacyCcSelect<3>>});
    rows.push_back({14020, "FG_DIGIO_OUTPUT", setInt32<&set_FG_DIGIO_OUTPUT>});
    rows.push_back({200438, "FG_SIGNAL_ANALYZER_CLEAR", setInt32<&set_FG_SIGNAL_ANALYZER_CLEAR>,
                    getStoredInt<&DualLinePortValues::signalAnalyzerClear>});
}

}  // namespace orvo::models::dual_line
