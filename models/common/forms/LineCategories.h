#pragma once
// The categories of a line-scan applet's info tree, the same in every line group: eighteen at the
// top, fourteen below them. A group's rows name their category; the tree engine creates a
// category with the first node it holds (its parents first), so a member without white balance,
// colour interpolation or a third pixel clock simply leaves the category out.

#include <cstddef>
#include <cstdint>

#include "models/common/catalogue/CategoryLayout.h"

namespace orvo::models {

inline constexpr auto kLineCategories = categoryLayout({
    {Category::CameraLink, "Camera Link", Category::None},
    {Category::TapGeometry, "Tap Geometry", Category::None},
    {Category::Roi, "ROI", Category::None},
    {Category::DigitalIo, "Digital I/O", Category::None},
    {Category::Gpo, "GPO", Category::DigitalIo},
    {Category::Gpi, "GPI", Category::DigitalIo},
    {Category::EventSource, "Event Source", Category::DigitalIo},
    {Category::CcSignalMapping, "CC Signal Mapping", Category::None},
    {Category::LineTrigger, "Line Trigger / ExSync", Category::None},
    {Category::LineTriggerInput, "Line Trigger Input", Category::LineTrigger},
    {Category::Downscale, "Downscale", Category::LineTriggerInput},
    {Category::ShaftEncoder, "Shaft Encoder A/B Filter", Category::LineTrigger},
    {Category::ExsyncOutput, "ExSync Output", Category::LineTrigger},
    {Category::ImageTrigger, "Image Trigger / Flash", Category::None},
    {Category::ImageTriggerInput, "Image Trigger Input", Category::ImageTrigger},
    {Category::Flash, "Flash", Category::ImageTriggerInput},
    {Category::SoftwareTrigger, "Software Trigger", Category::ImageTriggerInput},
    {Category::SignalAnalyzer, "Signal Analyzer", Category::None},
    {Category::Overflow, "Overflow", Category::None},
    {Category::ImageSelector, "Image Selector", Category::None},
    {Category::WhiteBalance, "White Balance", Category::None},
    {Category::ColorInterpolation, "Color Interpolation", Category::None},
    {Category::LookupTable, "Lookup Table", Category::None},
    {Category::AppletProperties, "Applet Properties", Category::LookupTable},
    {Category::Processing, "Processing", Category::None},
    {Category::OutputFormat, "Output Format", Category::None},
    {Category::CameraSimulator, "Camera Simulator", Category::None},
    {Category::Miscellaneous, "Miscellaneous", Category::None},
    {Category::Debug, "Debug", Category::Miscellaneous},
    {Category::DebugInput, "Input", Category::Debug},
    {Category::DebugOutput, "Output", Category::Debug},
    {Category::LegacyParameter, "Legacy Parameter", Category::None},
});

}  // namespace orvo::models
