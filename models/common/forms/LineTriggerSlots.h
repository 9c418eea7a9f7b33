#pragma once
// The design parameters of a line camera's trigger block and of the signal routing, as logical
// slots. The trigger block (line trigger, exsync, flash, shaft encoder, image trigger and the image
// gate) is a camera's own: a dual design tags port 0's and port 1's rows, a single-camera design
// its one camera's, wherever the block sits. The routing holds the camera-control lines of each
// camera (tagged with the camera's port) and the outputs, inputs, analyzers and events every port
// reaches under one name.

#include <cstddef>
#include <cstdint>

#include "models/common/engine/DesignSlots.h"

namespace orvo::models {

enum class LineTriggerSlot : std::uint16_t {
    // Line trigger and exsync.
    Mode, ExsyncPeriod, ExsyncExposure, Exsync2Delay, ExsyncEnable, ExsyncPolarity, InSourceA, InSourceASelect,
    InPolarity, Debouncing, Downscaler, DownscalePhase, FlashEnable, FlashPolarity, FlashDelay, SoftwareInput,
    SoftwarePulse,
    // The input debouncer every camera of the design shares.
    DebouncePrescale,
    // Shaft encoder: input B and the decoding of the two tracks.
    EncoderABMode, InSourceB, InSourceBSelect, EncoderABLead, EncoderCompensation, EncoderCompensationCount,
    // Image trigger and the image gate.
    FvalMode, FvalSelectSource, ImageTriggerMode, MaxGatedHeight, GateYOffset, GateYLength, ImageHeight,
    ImageInSource, ImageInSourceSelect, ImageInPolarity, ImageGateDelay, ImageDebouncing, ImageTriggerEnable,
    ImageTriggerIsBusy,
};
constexpr SlotForm slotFormOf(LineTriggerSlot) { return SlotForm::Trigger; }

enum class RoutingSlot : std::uint16_t {
    // The camera's four camera-control lines: select and invert of each.
    CcSelect0, CcInvert0, CcSelect1, CcInvert1, CcSelect2, CcInvert2, CcSelect3, CcInvert3,
    // The inputs, the analyzers' readings and their clear.
    InputStatus, Analyzer0PeriodCurrent, Analyzer0PeriodMax, Analyzer0PeriodMin, Analyzer0PulseCount,
    Analyzer1PeriodCurrent, Analyzer1PeriodMax, Analyzer1PeriodMin, Analyzer1PulseCount, AnalyzerDifference,
    AnalyzerClear,
    // The routed outputs (GPO 0 to 7, front GPO 0 and 1, analyzer 0 and 1, custom signal event 0
    // and 1): select and invert of each.
    OutputSelect0, OutputInvert0,
};
constexpr SlotForm slotFormOf(RoutingSlot) { return SlotForm::TriggerShared; }

// Camera-control line k's select (invert: + 1).
constexpr DesignSlot ccRouteSlot(std::size_t line, std::size_t invert = 0) {
    return slot(RoutingSlot::CcSelect0, 2 * line + invert);
}
// Routed output o's select (invert: + 1).
constexpr DesignSlot outputRouteSlot(std::size_t output, std::size_t invert = 0) {
    return slot(RoutingSlot::OutputSelect0, 2 * output + invert);
}

}  // namespace orvo::models
