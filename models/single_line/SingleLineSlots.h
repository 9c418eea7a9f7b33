#pragma once
// The design slots of the single-line designs that the shared area forms do not name: the line
// camera's further pixel clocks and frame-valid mode, the Full line sorter's switches, the line
// Bayer stages and fast-path select, the camera's own line and image trigger (under
// Device1_Process0_Trigger_...), and the trigger and I/O block of the second design process
// (Device1_Process1_...). Every row of either process is reached with DMA index 0, so every row
// of the group is tagged port 0.

#include <cstdint>

#include "models/common/engine/DesignSlots.h"

namespace orvo::models::single_line {

// Camera process, outside its trigger block.
enum class LineSlot : std::uint16_t {
    PixelClockY, PixelClockZ, CameraFvalMode, DummyTaps, ParallelResort4X2E, ImageHeight,
    // The Bayer stages: the RG/GB designs' demosaic mode, the RB/GG designs' line-pair switches.
    EnhancedDemosaicMode, LinePairIsRedBlue, WhiteBalanceInvertX, LinePairBlueRedFirst, WhiteBalanceInvertY,
    FastBlueColumnFirstRed, FastGreenLineFirstGreen,
    // The sampling rate's fast-path select (EnableFast_ in RG/GB designs, SelectFast_ in RB/GG).
    SamplingSelect,
};
constexpr SlotForm slotFormOf(LineSlot) { return SlotForm::Group; }

// The camera's own line trigger, exsync, image trigger, flash and software trigger.
enum class LineTriggerSlot : std::uint16_t {
    GateYOffset, GateYLength, LineTriggerMode, ExsyncEnable, LineInSourceA, LineInSourceASelect, LineInPolarity,
    LineDebouncingTime, LineDownscaler, LinePhase, EncoderABMode, LineInSourceB, LineInSourceBSelect,
    EncoderABLead, EncoderCompensation, EncoderCompensationCount, ExsyncPeriod, ExsyncExposure,
    ExsyncPolarity, Exsync2Delay, CameraFvalSelect, ImageTriggerMode, MaxGatedHeight, ImageTriggerEnable,
    FlashEnable, ImageTriggerIsBusy, ImageInSource, ImageInSourceSelect, ImageInPolarity, ImageDelay,
    ImageDebouncingTime, FlashPolarity, FlashDelay, SoftwareTriggerPulse, SoftwareTriggerInput,
};
constexpr SlotForm slotFormOf(LineTriggerSlot) { return SlotForm::Trigger; }

// The trigger and I/O block: input debounce and status, the CC outputs, the fourteen output
// mappings (eight GPO, two front GPO, two signal analyzers, two custom signal events: the order
// of OutputMapping), the analyzers' measurements.
enum class TriggerIoSlot : std::uint16_t {
    DebouncePrescale, InputStatus,
    CcSelect0, CcSelect3 = CcSelect0 + 3,
    CcInvert0, CcInvert3 = CcInvert0 + 3,
    MappingSelect0, MappingSelect13 = MappingSelect0 + 13,
    MappingInvert0, MappingInvert13 = MappingInvert0 + 13,
    Analyzer0PeriodCurrent, Analyzer0PeriodMax, Analyzer0PeriodMin, Analyzer0PulseCount,
    Analyzer1PeriodCurrent, Analyzer1PeriodMax, Analyzer1PeriodMin, Analyzer1PulseCount,
    AnalyzerDifference, AnalyzerClear,
};
constexpr SlotForm slotFormOf(TriggerIoSlot) { return SlotForm::TriggerShared; }

}  // namespace orvo::models::single_line
