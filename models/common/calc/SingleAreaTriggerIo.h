#pragma once
// The trigger outputs and the software trigger of the single-camera area applets, as plain
// calculations: which source codes an output takes, what the design's select and invert
// parameters get for one, the code the getters report for it, and when a software trigger may go.
//
// A source is one of 42 codes: the camera's pulse generators, plain (50-53) or inverted (60-63),
// the inputs and front inputs bypassed (10-17, 30-33) or inverted (20-27, 40-43), the constant
// levels (GND 4, VCC 5), and the legacy names of the generators (0-3, 6-9), which the getters and
// configuration files report in their normalised form (50-53, 60-63).
//
//   TriggerOutputSelect s{};
//   selectTriggerOutput(kSingleAreaTriggerSourceRows, 23, s);  // NOT_BYPASS_GPI_3: select 11, invert 1
//   selectTriggerOutput(kSingleAreaTriggerSourceRows, 6, s);   // NOT_PULSEGEN0: select 0, invert 1, reported 60

#include <array>
#include <cstdint>
#include <span>

#include "models/common/calc/EnumRow.h"

namespace orvo::calc {

// Every output source of the area trigger, in the order the value lists show them. The
// single-camera designs offer all but camera B's generators.
inline constexpr std::array<EnumRow, 50> kTwoCameraTriggerSourceRows{{
    {"Vcc", 5, "VCC"},
    {"Gnd", 4, "GND"},
    {"Cam A Pulse Generator 0", 50, "CAM_A_PULSEGEN0"},
    {"Cam A Pulse Generator 1", 51, "CAM_A_PULSEGEN1"},
    {"Cam A Pulse Generator 2", 52, "CAM_A_PULSEGEN2"},
    {"Cam A Pulse Generator 3", 53, "CAM_A_PULSEGEN3"},
    {"Not Cam A Pulse Generator 0", 60, "CAM_A_NOT_PULSEGEN0"},
    {"Not Cam A Pulse Generator 1", 61, "CAM_A_NOT_PULSEGEN1"},
    {"Not Cam A Pulse Generator 2", 62, "CAM_A_NOT_PULSEGEN2"},
    {"Not Cam A Pulse Generator 3", 63, "CAM_A_NOT_PULSEGEN3"},
    {"Cam B Pulse Generator 0", 54, "CAM_B_PULSEGEN0"},
    {"Cam B Pulse Generator 1", 55, "CAM_B_PULSEGEN1"},
    {"Cam B Pulse Generator 2", 56, "CAM_B_PULSEGEN2"},
    {"Cam B Pulse Generator 3", 57, "CAM_B_PULSEGEN3"},
    {"Not Cam B Pulse Generator 0", 64, "CAM_B_NOT_PULSEGEN0"},
    {"Not Cam B Pulse Generator 1", 65, "CAM_B_NOT_PULSEGEN1"},
    {"Not Cam B Pulse Generator 2", 66, "CAM_B_NOT_PULSEGEN2"},
    {"Not Cam B Pulse Generator 3", 67, "CAM_B_NOT_PULSEGEN3"},
    {"Bypass GPI 0", 10, "BYPASS_GPI_0"},
    {"Not Bypass GPI 0", 20, "NOT_BYPASS_GPI_0"},
    {"Bypass GPI 1", 11, "BYPASS_GPI_1"},
    {"Not Bypass GPI 1", 21, "NOT_BYPASS_GPI_1"},
    {"Bypass GPI 2", 12, "BYPASS_GPI_2"},
    {"Not Bypass GPI 2", 22, "NOT_BYPASS_GPI_2"},
    {"Bypass GPI 3", 13, "BYPASS_GPI_3"},
    {"Not Bypass GPI 3", 23, "NOT_BYPASS_GPI_3"},
    {"Bypass GPI 4 (not available on Ferrolink)", 14, "BYPASS_GPI_4"},
    {"Not Bypass GPI 4 (not available on Ferrolink)", 24, "NOT_BYPASS_GPI_4"},
    {"Bypass GPI 5 (not available on Ferrolink)", 15, "BYPASS_GPI_5"},
    {"Not Bypass GPI 5 (not available on Ferrolink)", 25, "NOT_BYPASS_GPI_5"},
    {"Bypass GPI 6 (not available on Ferrolink)", 16, "BYPASS_GPI_6"},
    {"Not Bypass GPI 6 (not available on Ferrolink)", 26, "NOT_BYPASS_GPI_6"},
    {"Bypass GPI 7 (not available on Ferrolink)", 17, "BYPASS_GPI_7"},
    {"Not Bypass GPI 7 (not available on Ferrolink)", 27, "NOT_BYPASS_GPI_7"},
    {"Bypass Front-GPI 0", 30, "BYPASS_FRONT_GPI_0"},
    {"Not Bypass Front-GPI 0", 40, "NOT_BYPASS_FRONT_GPI_0"},
    {"Bypass Front-GPI 1", 31, "BYPASS_FRONT_GPI_1"},
    {"Not Bypass Front-GPI 1", 41, "NOT_BYPASS_FRONT_GPI_1"},
    {"Bypass Front-GPI 2", 32, "BYPASS_FRONT_GPI_2"},
    {"Not Bypass Front-GPI 2", 42, "NOT_BYPASS_FRONT_GPI_2"},
    {"Bypass Front-GPI 3", 33, "BYPASS_FRONT_GPI_3"},
    {"Not Bypass Front-GPI 3", 43, "NOT_BYPASS_FRONT_GPI_3"},
    {"Pulse Generator 0", 0, "PULSEGEN0"},
    {"Pulse Generator 1", 1, "PULSEGEN1"},
    {"Pulse Generator 2", 2, "PULSEGEN2"},
    {"Pulse Generator 3", 3, "PULSEGEN3"},
    {"Not Pulse Generator 0", 6, "NOT_PULSEGEN0"},
    {"Not Pulse Generator 1", 7, "NOT_PULSEGEN1"},
    {"Not Pulse Generator 2", 8, "NOT_PULSEGEN2"},
    {"Not Pulse Generator 3", 9, "NOT_PULSEGEN3"},
}};

constexpr bool isCameraBGenerator(std::int32_t code) {
    return (code >= 54 && code <= 57) || (code >= 64 && code <= 67);
}

inline constexpr std::array<EnumRow, 42> kSingleAreaTriggerSourceRows = [] {
    std::array<EnumRow, 42> rows{};
    std::size_t n = 0;
    for (const EnumRow& row : kTwoCameraTriggerSourceRows) {
        if (!isCameraBGenerator(row.value)) {
            rows[n++] = row;
        }
    }
    return rows;
}();

// The camera's four pulse generators: the output-event select and the output statistics choose
// among them.
inline constexpr std::array<EnumRow, 4> kPulseGeneratorRows{{
    kTwoCameraTriggerSourceRows[42],  // PULSEGEN0
    kTwoCameraTriggerSourceRows[43],
    kTwoCameraTriggerSourceRows[44],
    kTwoCameraTriggerSourceRows[45],  // PULSEGEN3
}};

// ---- Source codes --------------------------------------------------------------------------------
//
// `camera` is the camera whose generators the legacy codes 0-3 and 6-9 name: 0 (A) on a
// single-camera applet; a two-camera design also knows camera B's generators (54-57, 64-67).

// The code as the getters and configuration files report it: the legacy generator codes become
// the camera's own (0-3 -> 50-53, 6-9 -> 60-63 for camera A); every other code stays.
constexpr std::int32_t normaliseTriggerSource(std::int32_t code, std::int32_t camera = 0) {
    const std::int32_t offset = camera == 1 ? 4 : 0;
    if (code >= 0 && code <= 3) return 50 + offset + code;
    if (code >= 6 && code <= 9) return 60 + offset + code - 6;
    return code;
}

// The design's select value: 0-3 camera A's generators, 4-7 camera B's, 8-15 the inputs, 16-19
// the front inputs, 20 the constant level. A code that names nothing selects 0.
constexpr std::uint32_t triggerSourceSelect(std::int32_t code, std::int32_t camera = 0) {
    const std::int32_t c = normaliseTriggerSource(code, camera);
    if (c >= 50 && c <= 57) return static_cast<std::uint32_t>(c - 50);
    if (c >= 60 && c <= 67) return static_cast<std::uint32_t>(c - 60);
    if (c >= 10 && c <= 17) return static_cast<std::uint32_t>(c - 2);
    if (c >= 20 && c <= 27) return static_cast<std::uint32_t>(c - 12);
    if (c >= 30 && c <= 33) return static_cast<std::uint32_t>(c - 14);
    if (c >= 40 && c <= 43) return static_cast<std::uint32_t>(c - 24);
    if (c == 4 || c == 5) return 20;
    return 0;
}

// The design's invert flag: the "Not" sources, and VCC (the constant low level, inverted).
constexpr std::uint32_t triggerSourceInvert(std::int32_t code) {
    const bool inverted = (code >= 5 && code <= 9) || (code >= 20 && code <= 27) ||
                          (code >= 40 && code <= 43) || (code >= 60 && code <= 67);
    return inverted ? 1 : 0;
}

// What an output select writes and reports for one source.
struct TriggerOutputSelect {
    std::uint32_t select;      // to the output's `..._Select_Select_Value`
    std::uint32_t invert;      // to the output's `..._Polarity_Invert`
    std::int32_t normalised;   // what its getter and the configuration file give back
};

// The validate and map steps of a CC select (FG_TRIGGERCC_SELECT0..3) or an output select
// (FG_TRIGGEROUT_SELECT_GPO_0..7, _FRONT_GPO_0..1): kErrOutOfRange for a code not in `offered`
// (out untouched), otherwise kOk and the values to write.
[[nodiscard]] int selectTriggerOutput(std::span<const EnumRow> offered, std::int32_t code,
                                      TriggerOutputSelect& out);

// What start-up leaves in the ten output selects (GPO 0 to 7, front GPO 0 and 1), normalised,
// and in the four CC selects.
inline constexpr std::array<std::int32_t, 10> kStartOutputSelectCodes{60, 61, 5, 5, 5, 5, 5, 5, 60, 61};
inline constexpr std::array<std::int32_t, 4> kStartCcSelectCodes{6, 5, 5, 5};

// ---- Missing-frame clear --------------------------------------------------------------------------

// FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR takes only Apply and writes this to the design's clear,
// whatever the value.
inline constexpr std::uint32_t kMissingFrameClearCommand = 2;

// ---- Software trigger --------------------------------------------------------------------------

inline constexpr std::int32_t kAreaTriggerSoftware = 4;  // ATM_SOFTWARE
inline constexpr std::int32_t kTriggerStateActive = 0;   // TS_ACTIVE
inline constexpr std::int32_t kTriggerQueueOn = 1;
inline constexpr std::uint32_t kSoftwareTriggerQueueSize = 2040;
// What the design's software trigger takes per pulse, and the pause after each.
inline constexpr std::uint32_t kSoftwareTriggerPulse = 2;
inline constexpr std::uint32_t kSoftwareTriggerGapNs = 80;

// Refusals of a software trigger that cannot go now.
inline constexpr int kErrSoftwareTriggerBusy = -60;
inline constexpr int kErrSoftwareTriggerNotSoftwareMode = -2140;
inline constexpr int kErrSoftwareTriggerNotActive = -2141;

// The most pulses one FG_SENDSOFTWARETRIGGER asks for: a queue's worth with the queue on, one
// without. The setter checks against it and the info node shows it as the maximum.
constexpr std::uint32_t softwareTriggerMaximum(std::int32_t triggerQueueMode) {
    return triggerQueueMode == kTriggerQueueOn ? kSoftwareTriggerQueueSize : 1;
}

// The validate step: kErrOutOfRange for no pulse or more than softwareTriggerMaximum.
[[nodiscard]] int checkSoftwareTriggerCount(std::uint32_t count, std::int32_t triggerQueueMode);

// FG_SOFTWARETRIGGER_IS_BUSY from the generator's status: never busy outside the software mode;
// in it, free only when the generator has reached its maximum and the queue is empty.
constexpr std::uint32_t softwareTriggerBusy(std::int32_t areaTriggerMode, std::uint32_t maximumReached,
                                            std::uint32_t queueValue) {
    if (areaTriggerMode != kAreaTriggerSoftware) return 0;
    return maximumReached != 0 && queueValue == 0 ? 0 : 1;
}

// The checks after the count is stored, in order: the software mode (kErrSoftwareTriggerNotSoftwareMode),
// an active trigger (kErrSoftwareTriggerNotActive), and without the queue a generator that took
// the previous pulse (kErrSoftwareTriggerBusy; `busy` is softwareTriggerBusy, only looked at then).
[[nodiscard]] int checkSoftwareTriggerReady(std::int32_t areaTriggerMode, std::int32_t triggerState,
                                            std::int32_t triggerQueueMode, std::uint32_t busy);

}  // namespace orvo::calc
