// Line trigger and exsync: period, exposure, delay, trigger input, flash, strobe, software trigger.
// Every setter works on its port's own trigger block; only the input debouncer's prescale is
// shared by both ports (the last debouncing set on either port wins).

#include "models/dual_line/DualLineLineTriggerValues.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "models/dual_line/DualLineShaftEncoderValues.h"
#include "models/dual_line/DualLineValues.h"
#include "models/dual_line/FgZtWrapperImpl.h"

namespace orvo::models::dual_line {

namespace {

using V = DualLinePortValues;

constexpr std::array kLineTriggerNames{
    "Device1_Process0_Trigger_Trigger_LineTriggerMode",                    // 0
    "Device1_Process0_Trigger_Trigger_ExsyncPeriod",                       // 1
    "Device1_Process0_Trigger_Trigger_ExsyncExposure",                     // 2
    "Device1_Process0_Trigger_Trigger_Exsync2Delay",                       // 3
    "Device1_Process0_Trigger_Trigger_ExsyncEnable",                       // 4
    "Device1_Process0_Trigger_Trigger_ExsyncPolarity",                     // 5
    "Device1_Process0_Trigger_Trigger_LineTrgInSourceA",                   // 6
    "Device1_Process0_Trigger_InputSignal_LineTrgInSourceA_Input_Select",  // 7
    "Device1_Process0_Trigger_Trigger_LineTrgInPolarity",                  // 8
    "Device1_Process0_Trigger_Trigger_LineTrgDebouncingTime",              // 9
    "Device1_Process0_Trigger_Trigger_LineTrgDownscaler",                  // 10
    "Device1_Process0_Trigger_Trigger_LineTrgPhase",                       // 11
    "Device1_Process0_Trigger_Trigger_FlashEnable",                        // 12
    "Device1_Process0_Trigger_Trigger_FlashPolarity",                      // 13
    "Device1_Process0_Trigger_Trigger_FlashDelay",                         // 14
    "Device1_Process0_Trigger_Trigger_SoftwareTrgInput",                   // 15
    "Device1_Process0_Trigger_Trigger_SoftwareTrgPulse",                   // 16
};
enum Slot : std::size_t {
    kMode, kPeriod, kExposure, kDelay, kExsyncEnable, kExsyncPolarity, kInSourceA, kInSourceASelect,
    kInPolarity, kDebouncing, kDownscaler, kPhase, kFlashEnable, kFlashPolarity, kFlashDelay,
    kSoftwareInput, kSoftwarePulse,
};

constexpr std::array kSharedDebounceNames{"Device1_Process2_Trigger_Inputs_Debounce8_Prescale_Period"};

// The nodes whose access follows the line trigger mode, and the encoder nodes that follow it too
// while the encoder is on.
constexpr std::array<std::int32_t, 6> kModeFlaggedIds{
    kFgLineTriggerInSrc, kFgLineTriggerInPolarity, kFgLineTriggerDebouncing,
    kFgLineDownscale,    kFgLineDownscaleInit,     kFgShaftEncoderOn,
};

void writeU32(const DualLinePort& p, Slot s, std::uint32_t value) {
    p.context.write(portSlots<kLineTriggerNames>(p)[s], &value, kDesignUInt32);
}
void writeDouble(const DualLinePort& p, Slot s, double value) {
    p.context.write(portSlots<kLineTriggerNames>(p)[s], &value, kDesignDouble);
}

// ---- Forms shared by several parameters --------------------------------------------------------

// A value of a list, written to the design as it is.
template <std::int32_t V::*Field, const auto& Rows, Slot S>
void setListedValue(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(Rows, value), throwOnError)) return;
    commitShadow(p.values->*Field, value, throwOnError,
                 [&] { writeU32(p, S, static_cast<std::uint32_t>(value)); });
}

// An output level the design takes inverted: FG_LOW writes 1, FG_HIGH 0.
template <std::int32_t V::*Field, Slot S>
void setInvertedLevel(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(kTriggerLevelRows, value), throwOnError)) return;
    commitShadow(p.values->*Field, value, throwOnError, [&] { writeU32(p, S, value == 0 ? 1u : 0u); });
}

// Downscale and its phase: 1 to 255 each, independent of one another.
template <std::int32_t V::*Field, Slot S>
void setDownscaleValue(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkRange(value, 1, kLineDownscaleMax), throwOnError)) return;
    commitShadow(p.values->*Field, value, throwOnError,
                 [&] { writeU32(p, S, static_cast<std::uint32_t>(value)); });
}

// ---- The setters -------------------------------------------------------------------------------

// The mode decides who may change the line trigger input: writable in the two asynchronous
// modes, read-only in the grabber-controlled ones. The flags change before the design write and
// stay changed when it fails.
void set_FG_LINETRIGGERMODE(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(kLineTriggerModeRows, value), throwOnError)) return;
    std::uint32_t design = 3;   // ASYNC_GATED
    if (value == kGrabberControlled) design = 0;
    else if (value == kAsyncTrigger) design = 1;
    else if (value == kGrabberControlledGated) design = 2;
    const bool done = commitShadow(p.values->lineTriggerMode, value, throwOnError, [&] {
        const std::int32_t access = isAsyncLineTriggerMode(value) ? kAccessReadWrite : kAccessReadOnly;
        for (std::int32_t id : kModeFlaggedIds) setTriggerNodeAccess(p, id, access);
        if (p.values->shaftEncoderOn == 1) setShaftEncoderNodesAccess(p, access);
        writeU32(p, kMode, design);
    });
    if (done) updateDependentLimits(p, kFgLineTriggerMode);
}

// Changing the period neither checks nor rewrites the stored exposure and delay; only their
// limits in the info tree follow it.
void set_FG_LINEPERIODE(DualLinePort& p, double value, bool throwOnError) {
    if (!passes(checkDoubleRange(value, kLinePeriodeMin, kLinePeriodeMax), throwOnError)) return;
    const bool done = commitShadow(p.values->linePeriode, value, throwOnError,
                                   [&] { writeDouble(p, kPeriod, value); });
    if (done) updateDependentLimits(p, kFgLinePeriode);
}

// The exposure can never outlast the period the board generates; with an external trigger
// only the design's own bound holds.
void set_FG_LINEEXPOSURE(DualLinePort& p, double value, bool throwOnError) {
    double bound = kLineExposureMax;
    if (!isAsyncLineTriggerMode(p.values->lineTriggerMode) && p.values->linePeriode < bound) {
        bound = p.values->linePeriode;
    }
    if (!passes(checkDoubleRange(value, kLineExposureMin, bound), throwOnError)) return;
    const bool done = commitShadow(p.values->lineExposure, value, throwOnError,
                                   [&] { writeDouble(p, kExposure, value); });
    if (done) updateDependentLimits(p, kFgLineExposure);
}

void set_FG_LINETRIGGERDELAY(DualLinePort& p, double value, bool throwOnError) {
    if (!passes(checkDoubleRange(value, 0.0, p.values->linePeriode), throwOnError)) return;
    commitShadow(p.values->lineTriggerDelay, value, throwOnError, [&] { writeDouble(p, kDelay, value); });
}

// Input A of the block: the source register is cleared to 0 (the input path) before the select.
void set_FG_LINETRIGGERINSRC(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(kLineTriggerInputSourceRows, value), throwOnError)) return;
    commitShadow(p.values->lineTriggerInSrc, value, throwOnError, [&] {
        writeU32(p, kInSourceA, 0);
        writeU32(p, kInSourceASelect, triggerInputSelectCode(value));
    });
}

// The time goes to the port's block; the shared debouncer counts in its own prescale units.
void set_FG_LINETRIGGERDEBOUNCING(DualLinePort& p, double value, bool throwOnError) {
    if (!passes(checkDoubleRange(value, kDebouncingMin, kDebouncingMax), throwOnError)) return;
    commitShadow(p.values->lineTriggerDebouncing, value, throwOnError, [&] {
        writeDouble(p, kDebouncing, value);
        const std::uint32_t prescale = debouncePrescale(value);
        p.context.write(appletSlots<kSharedDebounceNames>(p)[0], &prescale, kDesignUInt32);
    });
}

// 0 to 65535 lines; compared unsigned, so a negative value is out of range.
void set_FG_STROBEPULSEDELAY(DualLinePort& p, std::int32_t value, bool throwOnError) {
    const std::uint32_t lines = static_cast<std::uint32_t>(value);
    if (!passes(lines > kStrobePulseDelayMax ? calc::kErrOutOfRange : calc::kOk, throwOnError)) return;
    commitShadow(p.values->strobePulseDelay, lines, throwOnError, [&] { writeU32(p, kFlashDelay, lines); });
}

// One pulse on every apply.
void set_FG_SENDSOFTWARETRIGGER(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(kTriggerApplyRows, value), throwOnError)) return;
    commitShadow(p.values->sendSoftwareTrigger, value, throwOnError, [&] { writeU32(p, kSoftwarePulse, 1); });
}

}  // namespace

void appendLineTriggerRows(DualLineApplet /*applet*/, DualLineRowList& rows) {
    rows.push_back({kFgLinePeriode, "FG_LINEPERIODE", setDouble<&set_FG_LINEPERIODE>,
                    getStored64<&V::linePeriode>});
    rows.push_back({kFgLineTriggerMode, "FG_LINETRIGGERMODE", setInt32<&set_FG_LINETRIGGERMODE>,
                    getStoredInt<&V::lineTriggerMode>});
    rows.push_back({kFgLineTriggerInSrc, "FG_LINETRIGGERINSRC", setInt32<&set_FG_LINETRIGGERINSRC>,
                    getStoredInt<&V::lineTriggerInSrc>});
    rows.push_back({kFgLineTriggerInPolarity, "FG_LINETRIGGERINPOLARITY",
                    setInt32<&setListedValue<&V::lineTriggerInPolarity, kTriggerInputPolarityRows, kInPolarity>>,
                    getStoredInt<&V::lineTriggerInPolarity>});
    rows.push_back({kFgExsyncOn, "FG_EXSYNCON",
                    setInt32<&setListedValue<&V::exsyncOn, kTriggerOnOffRows, kExsyncEnable>>,
                    getStoredInt<&V::exsyncOn>});
    rows.push_back({kFgExsyncPolarity, "FG_EXSYNCPOLARITY",
                    setInt32<&setInvertedLevel<&V::exsyncPolarity, kExsyncPolarity>>,
                    getStoredInt<&V::exsyncPolarity>});
    rows.push_back({kFgFlashOn, "FG_FLASHON",
                    setInt32<&setListedValue<&V::flashOn, kTriggerOnOffRows, kFlashEnable>>,
                    getStoredInt<&V::flashOn>});
    rows.push_back({kFgStrobePulseDelay, "FG_STROBEPULSEDELAY", setInt32<&set_FG_STROBEPULSEDELAY>,
                    getStoredInt<&V::strobePulseDelay>});
    rows.push_back({kFgSendSoftwareTrigger, "FG_SENDSOFTWARETRIGGER", setInt32<&set_FG_SENDSOFTWARETRIGGER>,
                    getStoredInt<&V::sendSoftwareTrigger>});
    rows.push_back({kFgSetSoftwareTrigger, "FG_SETSOFTWARETRIGGER",
                    setInt32<&setListedValue<&V::setSoftwareTrigger, kTriggerLevelRows, kSoftwareInput>>,
                    getStoredInt<&V::setSoftwareTrigger>});
    rows.push_back({kFgLineTriggerDelay, "FG_LINETRIGGERDELAY", setDouble<&set_FG_LINETRIGGERDELAY>,
                    getStored64<&V::lineTriggerDelay>});
    rows.push_back({kFgLineExposure, "FG_LINEEXPOSURE", setDouble<&set_FG_LINEEXPOSURE>,
                    getStored64<&V::lineExposure>});
    rows.push_back({kFgLineDownscale, "FG_LINE_DOWNSCALE",
                    setInt32<&setDownscaleValue<&V::lineDownscale, kDownscaler>>, getStoredInt<&V::lineDownscale>});
    rows.push_back({kFgLineDownscaleInit, "FG_LINE_DOWNSCALEINIT",
                    setInt32<&setDownscaleValue<&V::lineDownscaleInit, kPhase>>, getStoredInt<&V::lineDownscaleInit>});
    rows.push_back({kFgFlashPolarity, "FG_FLASH_POLARITY",
                    setInt32<&setInvertedLevel<&V::flashPolarity, kFlashPolarity>>, getStoredInt<&V::flashPolarity>});
    rows.push_back({kFgLineTriggerDebouncing, "FG_LINETRIGGERDEBOUNCING", setDouble<&set_FG_LINETRIGGERDEBOUNCING>,
                    getStored64<&V::lineTriggerDebouncing>});
}

void setTriggerNodeAccess(DualLinePort& port, std::int32_t fgId, std::int32_t access) {
    if (info::ParameterInfoNode* node = port.context.node(fgId)) node->access = access;
}

}  // namespace orvo::models::dual_line
