#pragma once
// The categories of a line-scan applet's info tree, the same in every line group: eighteen at the
// top, fourteen below them. A group's rows name their category; the tree engine creates a
// category with the first node it holds (its parents first), so a member without white balance,
// colour interpolation or a third pixel clock simply leaves the category out.

#include <cstddef>
#include <cstdint>

#include "models/common/engine/Group.h"

namespace orvo::models {

enum class LineCategory : std::uint8_t {
    CameraLink, TapGeometry, Roi, DigitalIo, Gpo, Gpi, EventSource, CcSignalMapping, LineTrigger,
    LineTriggerInput, Downscale, ShaftEncoder, ExsyncOutput, ImageTrigger, ImageTriggerInput, Flash,
    SoftwareTrigger, SignalAnalyzer, Overflow, ImageSelector, WhiteBalance, ColorInterpolation, LookupTable,
    AppletProperties, Processing, OutputFormat, CameraSimulator, Miscellaneous, Debug, DebugInput, DebugOutput,
    LegacyParameter, Count,
};

namespace line_categories_detail {
constexpr std::uint8_t in(LineCategory parent) { return static_cast<std::uint8_t>(parent); }
}  // namespace line_categories_detail

// Indexed by LineCategory.
inline constexpr CategoryRow kLineCategories[] = {
    {"Camera Link", kNoCategory},
    {"Tap Geometry", kNoCategory},
    {"ROI", kNoCategory},
    {"Digital I/O", kNoCategory},
    {"GPO", line_categories_detail::in(LineCategory::DigitalIo)},
    {"GPI", line_categories_detail::in(LineCategory::DigitalIo)},
    {"Event Source", line_categories_detail::in(LineCategory::DigitalIo)},
    {"CC Signal Mapping", kNoCategory},
    {"Line Trigger / ExSync", kNoCategory},
    {"Line Trigger Input", line_categories_detail::in(LineCategory::LineTrigger)},
    {"Downscale", line_categories_detail::in(LineCategory::LineTriggerInput)},
    {"Shaft Encoder A/B Filter", line_categories_detail::in(LineCategory::LineTrigger)},
    {"ExSync Output", line_categories_detail::in(LineCategory::LineTrigger)},
    {"Image Trigger / Flash", kNoCategory},
    {"Image Trigger Input", line_categories_detail::in(LineCategory::ImageTrigger)},
    {"Flash", line_categories_detail::in(LineCategory::ImageTriggerInput)},
    {"Software Trigger", line_categories_detail::in(LineCategory::ImageTriggerInput)},
    {"Signal Analyzer", kNoCategory},
    {"Overflow", kNoCategory},
    {"Image Selector", kNoCategory},
    {"White Balance", kNoCategory},
    {"Color Interpolation", kNoCategory},
    {"Lookup Table", kNoCategory},
    {"Applet Properties", line_categories_detail::in(LineCategory::LookupTable)},
    {"Processing", kNoCategory},
    {"Output Format", kNoCategory},
    {"Camera Simulator", kNoCategory},
    {"Miscellaneous", kNoCategory},
    {"Debug", line_categories_detail::in(LineCategory::Miscellaneous)},
    {"Input", line_categories_detail::in(LineCategory::Debug)},
    {"Output", line_categories_detail::in(LineCategory::Debug)},
    {"Legacy Parameter", kNoCategory},
};
static_assert(std::size(kLineCategories) == static_cast<std::size_t>(LineCategory::Count));

}  // namespace orvo::models
