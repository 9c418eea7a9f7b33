#pragma once
// The categories of the info trees of every group, one enum for the house: a catalogue entry names
// the category its node stands in, each category's display name stands here once, and each family
// of groups lays out the categories it uses (their parents: kAreaCategories, kLineCategories). A tree holds a category only once a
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

// The display name of a category, the same in every tree that holds it.
constexpr const char* displayNameOf(Category category) {
    switch (category) {
    case Category::CameraLink: return "Camera Link";
    case Category::TapGeometry: return "Tap Geometry";
    case Category::Roi: return "ROI";
    case Category::SoftwareTrigger: return "Software Trigger";
    case Category::CcSignalMapping: return "CC Signal Mapping";
    case Category::Overflow: return "Overflow";
    case Category::ImageSelector: return "Image Selector";
    case Category::WhiteBalance: return "White Balance";
    case Category::LookupTable: return "Lookup Table";
    case Category::AppletProperties: return "Applet Properties";
    case Category::Processing: return "Processing";
    case Category::OutputFormat: return "Output Format";
    case Category::CameraSimulator: return "Camera Simulator";
    case Category::Miscellaneous: return "Miscellaneous";
    case Category::Debug: return "Debug";
    case Category::DebugInput: return "Input";
    case Category::DebugOutput: return "Output";
    case Category::Trigger: return "Trigger";
    case Category::TriggerInput: return "Trigger Input";
    case Category::External: return "External";
    case Category::TriggerInputStatistics: return "Statistics";
    case Category::Sequencer: return "Sequencer";
    case Category::Queue: return "Queue";
    case Category::PulseFormGenerator0: return "Pulse Form Generator 0";
    case Category::PulseFormGenerator1: return "Pulse Form Generator 1";
    case Category::PulseFormGenerator2: return "Pulse Form Generator 2";
    case Category::PulseFormGenerator3: return "Pulse Form Generator 3";
    case Category::DigitalOutput: return "Digital Output";
    case Category::DigitalOutputStatistics: return "Statistics";
    case Category::OutputEvent: return "Output Event";
    case Category::BayerFilter: return "Bayer Filter";
    case Category::DigitalIo: return "Digital I/O";
    case Category::Gpo: return "GPO";
    case Category::Gpi: return "GPI";
    case Category::EventSource: return "Event Source";
    case Category::LineTrigger: return "Line Trigger / ExSync";
    case Category::LineTriggerInput: return "Line Trigger Input";
    case Category::Downscale: return "Downscale";
    case Category::ShaftEncoder: return "Shaft Encoder A/B Filter";
    case Category::ExsyncOutput: return "ExSync Output";
    case Category::ImageTrigger: return "Image Trigger / Flash";
    case Category::ImageTriggerInput: return "Image Trigger Input";
    case Category::Flash: return "Flash";
    case Category::SignalAnalyzer: return "Signal Analyzer";
    case Category::ColorInterpolation: return "Color Interpolation";
    case Category::LegacyParameter: return "Legacy Parameter";
    default: return nullptr;
    }
}

}  // namespace orvo::models
