#pragma once
// Line trigger and exsync of a dual-line camera port: the value lists its setters accept (in the
// order the parameter description lists them), the FG ids, and the trigger-input select codes
// that the line trigger, the shaft encoder and the image trigger share.
//
// Each port drives its own trigger block (Device1_Process0_Trigger_Trigger_... for port 0,
// Device1_Process1_... for port 1). Times stay in microseconds: the design takes them as doubles.

#include <array>
#include <cstdint>

#include "models/common/calc/EnumRow.h"
#include "models/dual_line/DualLineValues.h"

namespace orvo::models::dual_line {

// FG ids of the line trigger block.
inline constexpr std::int32_t kFgLinePeriode = 96;
inline constexpr std::int32_t kFgLineTriggerMode = 8102;
inline constexpr std::int32_t kFgLineTriggerInSrc = 8112;
inline constexpr std::int32_t kFgLineTriggerInPolarity = 8115;
inline constexpr std::int32_t kFgExsyncOn = 8300;
inline constexpr std::int32_t kFgExsyncPolarity = 8420;
inline constexpr std::int32_t kFgFlashOn = 8600;
inline constexpr std::int32_t kFgStrobePulseDelay = 8700;
inline constexpr std::int32_t kFgSendSoftwareTrigger = 8800;
inline constexpr std::int32_t kFgSetSoftwareTrigger = 8801;
inline constexpr std::int32_t kFgLineTriggerDelay = 8900;
inline constexpr std::int32_t kFgLineExposure = 10030;
inline constexpr std::int32_t kFgLineDownscale = 24040;
inline constexpr std::int32_t kFgLineDownscaleInit = 24050;
inline constexpr std::int32_t kFgFlashPolarity = 24060;
inline constexpr std::int32_t kFgLineTriggerDebouncing = 110063;

// Line trigger modes.
inline constexpr std::int32_t kGrabberControlled = 1;
inline constexpr std::int32_t kAsyncTrigger = 2;
inline constexpr std::int32_t kAsyncGated = 5;
inline constexpr std::int32_t kGrabberControlledGated = 6;

// Access values of an info node.
inline constexpr std::int32_t kAccessReadOnly = 1;
inline constexpr std::int32_t kAccessReadWrite = 7;

// Ranges (microseconds, lines, pulses).
inline constexpr double kLinePeriodeMin = 0.512;
inline constexpr double kLinePeriodeMax = 2097.144;
inline constexpr double kLineExposureMin = 0.512;
inline constexpr double kLineExposureMax = 1048.568;
inline constexpr double kDebouncingMin = 0.008;
inline constexpr double kDebouncingMax = 30.0;
inline constexpr std::int32_t kLineDownscaleMax = 255;
inline constexpr std::uint32_t kStrobePulseDelayMax = 65535;

inline constexpr std::array<calc::EnumRow, 4> kLineTriggerModeRows{{
    {"Grabber controlled", kGrabberControlled, "GRABBER_CONTROLLED"},
    {"Async External Trigger", kAsyncTrigger, "ASYNC_TRIGGER"},
    {"Gated, Grabber controlled", kGrabberControlledGated, "GRABBER_CONTROLLED_GATED"},
    {"Gated, External Triggered", kAsyncGated, "ASYNC_GATED"},
}};

inline constexpr std::array<calc::EnumRow, 2> kTriggerOnOffRows{{
    {"On", 1, "FG_ON"},
    {"Off", 0, "FG_OFF"},
}};

// The design's input polarity: 1 inverts the input ("Low Active").
inline constexpr std::array<calc::EnumRow, 2> kTriggerInputPolarityRows{{
    {"Low Active", 1, "HIGH_ON_ZERO_LOW"},
    {"High Active", 0, "HIGH_ON_ZERO_HIGH"},
}};

// Output levels (exsync and flash polarity, software trigger state).
inline constexpr std::array<calc::EnumRow, 2> kTriggerLevelRows{{
    {"Low Active", 0, "FG_LOW"},
    {"High Active", 1, "FG_HIGH"},
}};

inline constexpr std::array<calc::EnumRow, 1> kTriggerApplyRows{{
    {"Apply", 1, "FG_APPLY"},
}};

// The twelve trigger inputs: GPI 0 to 7 and the front GPIs 0 to 3 (values 16 to 19).
inline constexpr std::array<calc::EnumRow, 12> kLineTriggerInputSourceRows{{
    {"GPI Trigger Source 0", 0, "TRGINSRC_GPI_0"},
    {"GPI Trigger Source 1", 1, "TRGINSRC_GPI_1"},
    {"GPI Trigger Source 2", 2, "TRGINSRC_GPI_2"},
    {"GPI Trigger Source 3", 3, "TRGINSRC_GPI_3"},
    {"GPI Trigger Source 4 (not available on Ferrolink)", 4, "TRGINSRC_GPI_4"},
    {"GPI Trigger Source 5 (not available on Ferrolink)", 5, "TRGINSRC_GPI_5"},
    {"GPI Trigger Source 6 (not available on Ferrolink)", 6, "TRGINSRC_GPI_6"},
    {"GPI Trigger Source 7 (not available on Ferrolink)", 7, "TRGINSRC_GPI_7"},
    {"Front GPI Trigger Source 0", 16, "TRGINSRC_FRONT_GPI_0"},
    {"Front GPI Trigger Source 1", 17, "TRGINSRC_FRONT_GPI_1"},
    {"Front GPI Trigger Source 2", 18, "TRGINSRC_FRONT_GPI_2"},
    {"Front GPI Trigger Source 3", 19, "TRGINSRC_FRONT_GPI_3"},
}};

// The design's input select code of a trigger input of the list above: GPI n selects n, front
// GPI m (16 + m) selects 8 + m.
constexpr std::uint32_t triggerInputSelectCode(std::int32_t source) {
    return static_cast<std::uint32_t>(source <= 7 ? source : source - 8);
}

// True in the two modes where an external line trigger input drives the exsync.
constexpr bool isAsyncLineTriggerMode(std::int32_t mode) {
    return mode == kAsyncTrigger || mode == kAsyncGated;
}

// The shared debouncer's prescale of a debouncing time in microseconds (0.008 to 30 us give
// 0 to 1250).
constexpr std::uint32_t debouncePrescale(double microseconds) {
    return static_cast<std::uint32_t>(microseconds * 125.0 / 3.0 + 0.5);
}

// Sets the access field of the port's info node of an FG parameter. A tree without that node
// (none is built yet, or the parameter is not described) is left as it is.
void setTriggerNodeAccess(DualLinePort& port, std::int32_t fgId, std::int32_t access);

}  // namespace orvo::models::dual_line
