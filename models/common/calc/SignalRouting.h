#pragma once
// Signal routing of the line-scan designs. Every routed output (the camera-control lines CC1 to
// CC4, the GPOs, the front GPOs, the signal analyzers and the custom signal events) is a pair of
// design values, a select code that picks the signal and an invert flag. The FG parameters name
// the signal by a source code with a separate polarity; the camera-control lines also by one
// legacy code (FG_CCSEL0 to FG_CCSEL3).
//
//   SignalSelect s{};
//   mapSignalSourceToSelect(kSingleCameraEventSourceRows, 1031, kLevelLow, s);   // GPI 3: 24, 1
//   LegacyCcRoute r{};
//   mapLegacyCcSelToSignalSource(1, 0, r);                 // CC_EXSYNC of camera 1: 2010, high
//   mapSignalSourceToLegacyCcSel(0, 2010, kLevelHigh);     // -1: camera 0 cannot name it
//
// The source lists differ by group: the dual-camera designs route the signals of both cameras,
// the single-camera designs those of camera 0. A group passes its own list of every source it
// routes; the select codes are the same in all designs.

#include <array>
#include <cstdint>
#include <span>

#include "models/common/calc/EnumRow.h"
#include "models/common/calc/EnumRowSelect.h"
#include "models/common/calc/LineTrigger.h"

namespace orvo::calc {

inline constexpr std::int32_t kSignalGnd = 4;
inline constexpr std::int32_t kSignalVcc = 5;

// ---- Source lists ---------------------------------------------------------------------------------

// Every source of the dual-camera designs, in the order the info trees offer them: the levels, the
// signals of camera 0 and of camera 1 (each with its transfer signals after its own five), then
// the inputs. What the dual-camera signal analyzers and custom signal events take (32 sources).
inline constexpr std::array<EnumRow, 32> kDualCameraEventSourceRows{{
    {"Gnd", 4, "GND"},
    {"Vcc", 5, "VCC"},
    {"Cam0 Exsync", 2000, "FG_SIGNAL_CAM0_EXSYNC"},
    {"Cam0 Exsync2", 2001, "FG_SIGNAL_CAM0_EXSYNC2"},
    {"Cam0 Flash", 2002, "FG_SIGNAL_CAM0_FLASH"},
    {"Cam0 LVAL", 2007, "FG_SIGNAL_CAM0_LVAL"},
    {"Cam0 FVAL", 2008, "FG_SIGNAL_CAM0_FVAL"},
    {"Cam0 Line Transfer Start", 2100, "FG_SIGNAL_CAM0_LINE_START"},
    {"Cam0 Line Transfer End", 2101, "FG_SIGNAL_CAM0_LINE_END"},
    {"Cam0 Frame Transfer Start", 2102, "FG_SIGNAL_CAM0_FRAME_START"},
    {"Cam0 Frame Transfer End", 2103, "FG_SIGNAL_CAM0_FRAME_END"},
    {"Cam1 Exsync", 2010, "FG_SIGNAL_CAM1_EXSYNC"},
    {"Cam1 Exsync2", 2011, "FG_SIGNAL_CAM1_EXSYNC2"},
    {"Cam1 Flash", 2012, "FG_SIGNAL_CAM1_FLASH"},
    {"Cam1 LVAL", 2017, "FG_SIGNAL_CAM1_LVAL"},
    {"Cam1 FVAL", 2018, "FG_SIGNAL_CAM1_FVAL"},
    {"Cam1 Line Transfer Start", 2110, "FG_SIGNAL_CAM1_LINE_START"},
    {"Cam1 Line Transfer End", 2111, "FG_SIGNAL_CAM1_LINE_END"},
    {"Cam1 Frame Transfer Start", 2112, "FG_SIGNAL_CAM1_FRAME_START"},
    {"Cam1 Frame Transfer End", 2113, "FG_SIGNAL_CAM1_FRAME_END"},
    {"GPI 0", 1001, "FG_SIGNAL_GPI_0"},
    {"GPI 1", 1011, "FG_SIGNAL_GPI_1"},
    {"GPI 2", 1021, "FG_SIGNAL_GPI_2"},
    {"GPI 3", 1031, "FG_SIGNAL_GPI_3"},
    {"GPI 4", 1041, "FG_SIGNAL_GPI_4"},
    {"GPI 5", 1051, "FG_SIGNAL_GPI_5"},
    {"GPI 6", 1061, "FG_SIGNAL_GPI_6"},
    {"GPI 7", 1071, "FG_SIGNAL_GPI_7"},
    {"Front GPI 0", 1081, "FG_SIGNAL_FRONT_GPI_0"},
    {"Front GPI 1", 1091, "FG_SIGNAL_FRONT_GPI_1"},
    {"Front GPI 2", 1101, "FG_SIGNAL_FRONT_GPI_2"},
    {"Front GPI 3", 1111, "FG_SIGNAL_FRONT_GPI_3"},
}};

// Camera 1's signals are 10 above camera 0's; the transfer signals lie from 2100 on.
constexpr bool isCamera0OrShared(std::int32_t source) {
    return !((source >= 2010 && source <= 2019) || (source >= 2110 && source <= 2119));
}
constexpr bool isNoTransferSignal(std::int32_t source) { return source < 2100 || source > 2119; }
constexpr bool isCamera0OutputSource(std::int32_t source) {
    return isCamera0OrShared(source) && isNoTransferSignal(source);
}

// The CC lines and GPOs of the dual-camera designs carry no transfer signals (24 sources).
inline constexpr auto kDualCameraOutputSourceRows =
    selectEnumRows<kDualCameraEventSourceRows, isNoTransferSignal>();
// The single-camera designs route camera 0 only: its analyzers and custom signal events take 23
// sources, which are also every source these designs route ...
inline constexpr auto kSingleCameraEventSourceRows =
    selectEnumRows<kDualCameraEventSourceRows, isCamera0OrShared>();
// ... and its CC lines, GPOs and front GPOs 19.
inline constexpr auto kSingleCameraOutputSourceRows =
    selectEnumRows<kDualCameraEventSourceRows, isCamera0OutputSource>();
static_assert(kDualCameraOutputSourceRows.size() == 24 && kSingleCameraEventSourceRows.size() == 23 &&
              kSingleCameraOutputSourceRows.size() == 19);

// The legacy camera-control codes (33 rows), each plain code before its inverted twin; 3 is none.
inline constexpr std::int32_t kLegacyCcOther = -1;
inline constexpr std::array<EnumRow, 33> kLegacyCcSelectRows{{
    {"Exsync", 0, "CC_EXSYNC"},
    {"!Exsync", 6, "CC_NOT_EXSYNC"},
    {"Prescaler", 1, "CC_PRESCALER"},
    {"!Prescaler", 7, "CC_NOT_PRESCALER"},
    {"Flash", 2, "CC_STROBEPULSE"},
    {"!Flash", 8, "CC_NOT_STROBEPULSE"},
    {"Gnd", 4, "CC_GND"},
    {"Vcc", 5, "CC_VCC"},
    {"Input 0", 1001, "CC_GPI_0"},
    {"Not Input 0", 1000, "CC_NOT_GPI_0"},
    {"Input 1", 1011, "CC_GPI_1"},
    {"Not Input 1", 1010, "CC_NOT_GPI_1"},
    {"Input 2", 1021, "CC_GPI_2"},
    {"Not Input 2", 1020, "CC_NOT_GPI_2"},
    {"Input 3", 1031, "CC_GPI_3"},
    {"Not Input 3", 1030, "CC_NOT_GPI_3"},
    {"Input 4", 1041, "CC_GPI_4"},
    {"Not Input 4", 1040, "CC_NOT_GPI_4"},
    {"Input 5", 1051, "CC_GPI_5"},
    {"Not Input 5", 1050, "CC_NOT_GPI_5"},
    {"Input 6", 1061, "CC_GPI_6"},
    {"Not Input 6", 1060, "CC_NOT_GPI_6"},
    {"Input 7", 1071, "CC_GPI_7"},
    {"Not Input 7", 1070, "CC_NOT_GPI_7"},
    {"Front Input 0", 1081, "CC_FRONT_GPI_0"},
    {"Not Front Input 0", 1080, "CC_NOT_FRONT_GPI_0"},
    {"Front Input 1", 1091, "CC_FRONT_GPI_1"},
    {"Not Front Input 1", 1090, "CC_NOT_FRONT_GPI_1"},
    {"Front Input 2", 1101, "CC_FRONT_GPI_2"},
    {"Not Front Input 2", 1100, "CC_NOT_FRONT_GPI_2"},
    {"Front Input 3", 1111, "CC_FRONT_GPI_3"},
    {"Not Front Input 3", 1110, "CC_NOT_FRONT_GPI_3"},
    {"Other", -1, "FG_OTHER"},
}};

// ---- Conversions ----------------------------------------------------------------------------------

struct SignalSelect {
    std::uint32_t select;
    std::uint32_t invert;
};

// (source, polarity) → the output's select code and invert flag. GND gives (0, 0) and VCC (0, 1)
// whatever the polarity: select 0 is the constant level. Any other source its design code (camera
// c's exsync, exsync2, flash, LVAL, FVAL 1 + 5c .. 5 + 5c; GPI n 21 + n; front GPI m 29 + m;
// camera c's line start, line end, frame start, frame end 33 + 4c .. 36 + 4c), inverted when the
// polarity is FG_LOW. kErrUnsupported for a source outside `routed`, the group's list of every
// source it routes (kSingleCameraEventSourceRows or kDualCameraEventSourceRows).
[[nodiscard]] int mapSignalSourceToSelect(std::span<const EnumRow> routed, std::int32_t source,
                                          std::uint32_t polarity, SignalSelect& out);

// What a legacy CC code routes to the line: a source and polarity of `camera` (0 or 1), or
// nothing for FG_OTHER (`routes` false).
struct LegacyCcRoute {
    bool routes;
    std::int32_t source;
    std::uint32_t polarity;
};

// Exsync 0/6, prescaler 1/7 and flash 2/8 name the camera's exsync, exsync2 and flash, high/low;
// GND 4 and VCC 5 the levels (high); the input codes the GPI or front GPI of the same number (the
// code one less: low). kErrUnsupported for a value outside kLegacyCcSelectRows.
[[nodiscard]] int mapLegacyCcSelToSignalSource(std::uint32_t camera, std::int32_t legacy,
                                               LegacyCcRoute& out);

// (source, polarity) of a line of `camera` → its legacy code: GND 4 and VCC 5 whatever the
// polarity; the camera's exsync, exsync2 and flash 0, 1, 2 (high) or 6, 7, 8; a GPI or front GPI
// its own code (high) or one less; anything else (the other camera, LVAL, FVAL, the transfer
// signals) FG_OTHER. Has no failure.
[[nodiscard]] std::int32_t mapSignalSourceToLegacyCcSel(std::uint32_t camera, std::int32_t source,
                                                        std::uint32_t polarity);

// ---- The legacy digital output ---------------------------------------------------------------------
//
// FG_DIGIO_OUTPUT drives GPO 3 (bit 0) and GPO 7 (bit 1) to VCC for a set bit and GND otherwise;
// -1 changes nothing (`drives` false).
inline constexpr std::int32_t kDigitalOutputMin = -1;
inline constexpr std::int32_t kDigitalOutputMax = 3;

struct DigitalOutputSources {
    bool drives;
    std::int32_t gpo3;
    std::int32_t gpo7;
};

// kErrOutOfRange outside -1 .. 3.
[[nodiscard]] int digitalOutputSources(std::int32_t value, DigitalOutputSources& out);

// What FG_DIGIO_OUTPUT reads back: the levels as bits (bit 0 GPO 3, bit 1 GPO 7, set for VCC)
// while both carry a constant level, -1 as soon as one routes a signal. A bit form of a routed
// output would be saved and loaded back as a level, switching the signal off.
constexpr std::int32_t digitalOutputOf(std::int32_t gpo3Source, std::int32_t gpo7Source) {
    const auto level = [](std::int32_t source) { return source == kSignalVcc ? 1 : source == kSignalGnd ? 0 : -1; };
    const std::int32_t gpo3 = level(gpo3Source);
    const std::int32_t gpo7 = level(gpo7Source);
    return gpo3 < 0 || gpo7 < 0 ? -1 : gpo3 | (gpo7 << 1);
}

// ---- The signal analyzers -----------------------------------------------------------------------

// The difference of the two analyzers' pulse counters as the design delivers it: 33 bits, two's
// complement, bit 32 the sign. Widened to a signed 64-bit value.
constexpr std::int64_t widenPulseCountDifference(std::uint64_t raw) {
    if ((raw & (std::uint64_t{1} << 32)) != 0) raw |= ~std::uint64_t{0} << 32;
    return static_cast<std::int64_t>(raw);
}
static_assert(widenPulseCountDifference(0x1FFFFFFFFull) == -1 && widenPulseCountDifference(5) == 5);

}  // namespace orvo::calc
