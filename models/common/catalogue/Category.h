#pragma once
// The categories of the info trees of every group, one enum for the house: a catalogue entry names
// the category its node stands in, and each family of groups lays out the categories it uses (their
// display names and parents: kAreaCategories, kLineCategories). A tree holds a category only once a
// node of its member stands in it.

#include <cstdint>

namespace orvo::models {

enum class Category : std::uint8_t {
    // Both families.
    CameraLink, TapGeometry, Roi, SoftwareTrigger, CcSignalMapping, Overflow, ImageSelector, WhiteBalance,
    LookupTable, AppletProperties, Processing, OutputFormat, CameraSimulator, Miscellaneous, Debug, DebugInput,
    DebugOutput,
    // The area trigger.
    Trigger, TriggerInput, External, TriggerInputStatistics, Sequencer, Queue, PulseFormGenerator0,
    PulseFormGenerator1, PulseFormGenerator2, PulseFormGenerator3, DigitalOutput, DigitalOutputStatistics,
    OutputEvent, BayerFilter,
    // The line trigger and its I/O.
    DigitalIo, Gpo, Gpi, EventSource, LineTrigger, LineTriggerInput, Downscale, ShaftEncoder, ExsyncOutput,
    ImageTrigger, ImageTriggerInput, Flash, SignalAnalyzer, ColorInterpolation, LegacyParameter,
    Count,
    // No category: a parameter without a node in a group's tree.
    None = 0xFF,
};

}  // namespace orvo::models
