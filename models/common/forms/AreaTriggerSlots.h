#pragma once
// The design parameters of the area trigger block, as logical slots. A port's own part
// (TriggerCam<n>, CameraControl<n>, the monitoring of its camera) is tagged with its port; the
// inputs, their debouncer, the outputs and the queue monitor are reached by every port.

#include <cstddef>
#include <cstdint>

#include "models/common/engine/DesignSlots.h"

namespace orvo::models {

enum class AreaTriggerSlot : std::uint16_t {
    // Inputs of the port's trigger.
    InputSelect, InputInvert, Downscale, DownscaleSelectedPulse, StatsSelect, StatsInvert, InputClearPulses,
    InputClearMinMax, InputPeriod, InputLongestPeriod, InputShortestPeriod, InputPulses, InputDownscaleClear,
    // Generators and queue.
    SequenceDownscale, SequenceSelectedPulse, GeneratorDownscaleClear, MinimumPeriod, QueuePulseClear, QueueEnable,
    QueueValue, MaximumReached, QueueFullValue, QueueEnabled, FillLevelOn, FillLevelOff, SoftwareTrigger,
    SelectExternal, SlaveMode,
    // Pulse-form generators: enable and clear, then delay, width, downscale, selected pulse of each.
    PulseFormEnable, PulseFormClear, PulseForm0Delay, PulseForm0Width, PulseForm0Downscale, PulseForm0SelectedPulse,
    PulseForm1Delay, PulseForm1Width, PulseForm1Downscale, PulseForm1SelectedPulse, PulseForm2Delay, PulseForm2Width,
    PulseForm2Downscale, PulseForm2SelectedPulse, PulseForm3Delay, PulseForm3Width, PulseForm3Downscale,
    PulseForm3SelectedPulse,
    // Statistics, events and monitoring of the port.
    OutputStatsSelect, OutputClearPulses, OutputPulses, OutputEventSelect, ClearMissingFrame, MissingFrameReset,
    ExceededPeriodClear,
    // The port's four camera-control lines: select and invert of each.
    CcSelect0, CcInvert0, CcSelect1, CcInvert1, CcSelect2, CcInvert2, CcSelect3, CcInvert3,
    // Shared by every port: input debouncer and status, queue monitor, and the outputs (eight
    // outputs, then two front outputs: select and invert of each).
    Debounce, InputStatus, FrontInputStatus, QueueStatus,
    OutputSelect0, OutputInvert0,
};
constexpr SlotForm slotFormOf(AreaTriggerSlot) { return SlotForm::Trigger; }

// Pulse-form generator g's value (0 delay, 1 width, 2 downscale, 3 selected pulse).
constexpr DesignSlot pulseFormSlot(std::size_t generator, std::size_t value) {
    return slot(AreaTriggerSlot::PulseForm0Delay, 4 * generator + value);
}
// Camera-control line k's select (invert: + 1).
constexpr DesignSlot ccSelectSlot(std::size_t line, std::size_t invert = 0) {
    return slot(AreaTriggerSlot::CcSelect0, 2 * line + invert);
}
// Output o's select (0-7 the outputs, 8-9 the front outputs; invert: + 1).
constexpr DesignSlot outputSelectSlot(std::size_t output, std::size_t invert = 0) {
    return slot(AreaTriggerSlot::OutputSelect0, 2 * output + invert);
}

}  // namespace orvo::models
