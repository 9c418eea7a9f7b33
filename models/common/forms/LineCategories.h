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
    {Category::CameraLink, Category::None},
    {Category::TapGeometry, Category::None},
    {Category::Roi, Category::None},
    {Category::DigitalIo, Category::None},
    {Category::Gpo, Category::DigitalIo},
    {Category::Gpi, Category::DigitalIo},
    {Category::EventSource, Category::DigitalIo},
    {Category::CcSignalMapping, Category::None},
    {Category::LineTrigger, Category::None},
    {Category::LineTriggerInput, Category::LineTrigger},
    {Category::Downscale, Category::LineTriggerInput},
    {Category::ShaftEncoder, Category::LineTrigger},
    {Category::ExsyncOutput, Category::LineTrigger},
    {Category::ImageTrigger, Category::None},
    {Category::ImageTriggerInput, Category::ImageTrigger},
    {Category::Flash, Category::ImageTriggerInput},
    {Category::SoftwareTrigger, Category::ImageTriggerInput},
    {Category::SignalAnalyzer, Category::None},
    {Category::Overflow, Category::None},
    {Category::ImageSelector, Category::None},
    {Category::WhiteBalance, Category::None},
    {Category::ColorInterpolation, Category::None},
    {Category::LookupTable, Category::None},
    {Category::AppletProperties, Category::LookupTable},
    {Category::Processing, Category::None},
    {Category::OutputFormat, Category::None},
    {Category::CameraSimulator, Category::None},
    {Category::Miscellaneous, Category::None},
    {Category::Debug, Category::Miscellaneous},
    {Category::DebugInput, Category::Debug},
    {Category::DebugOutput, Category::Debug},
    {Category::LegacyParameter, Category::None},
});

}  // namespace orvo::models
