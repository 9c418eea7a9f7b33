#pragma once
// The fixed part of the parameter-info tree of the dual-area applets, as data: the categories
// and, in creation order, one row per parameter node. A node row names its category; the
// builder (DualAreaInfoTree.h) creates a category, and the categories above it, when the first
// row that lives in it comes along. Rows are created in table order, so a category's
// sub-categories come before its own parameters wherever their rows come first.
//
//   integer(Cat::Roi, 100, "Width", 8, 16384, 4, kUnitPixel, 3, 2)     // one node, all applets
//   integer(Cat::Roi, 100, "Width", 8, 16384, 1, kUnitPixel, 3, 2).only(kTriBit)   // Tri's form
//
// FG names are not repeated here: the builder takes them from the applet's FG parameter rows
// (DualAreaFgParameters.h) by id, and the enumeration entries from the value tables.

#include <cstdint>
#include <span>

#include "models/common/calc/EnumRow.h"
#include "models/dual_area/DualAreaApplet.h"

namespace orvo::models::dual_area {

enum class InfoCategory : std::uint8_t {
    CameraLink,
    TapGeometry,
    Roi,
    Trigger,
    TriggerInput,
    External,
    SoftwareTrigger,
    TriggerInputStatistics,
    Sequencer,
    Queue,
    PulseFormGenerator0,
    PulseFormGenerator1,
    PulseFormGenerator2,
    PulseFormGenerator3,
    CcSignalMapping,
    DigitalOutput,
    DigitalOutputStatistics,
    OutputEvent,
    Overflow,
    ImageSelector,
    WhiteBalance,
    BayerFilter,
    LookupTable,
    AppletProperties,
    Processing,
    OutputFormat,
    CameraSimulator,
    Miscellaneous,
    Debug,
    DebugInput,
    DebugOutput,
    Count,
};
inline constexpr std::size_t kInfoCategoryCount = static_cast<std::size_t>(InfoCategory::Count);

struct InfoCategoryRow {
    const char* displayName;
    InfoCategory parent;   // InfoCategory::Count: top level
};

// The category rows, indexed by InfoCategory.
std::span<const InfoCategoryRow> infoCategoryRows();
const InfoCategoryRow& infoCategoryRow(InfoCategory category);

enum class InfoNodeKind : std::uint8_t {
    Integer,             // tree kind 1: 32-bit limits (given here as unsigned numbers)
    UnsignedInteger64,   // kind 9
    Double,              // kind 6
    IntegerArray,        // kind 7
    String,              // kind 5
    Enumeration,         // kind 3
};

// Which members of the group have a row.
inline constexpr std::uint8_t kMosaicBit = 1;
inline constexpr std::uint8_t kLumaBit = 2;
inline constexpr std::uint8_t kTriBit = 4;
inline constexpr std::uint8_t kEveryAppletBits = kMosaicBit | kLumaBit | kTriBit;
constexpr std::uint8_t appletBit(DualAreaApplet applet) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(applet));
}

// Units. The micro sign is the single byte 0xB5, as the SDK's texts carry it.
inline constexpr const char* kUnitNone = "";
inline constexpr const char* kUnitPixel = "pixel";
inline constexpr const char* kUnitMHz = "MHz";
inline constexpr const char* kUnitMicroseconds = "\xB5s";
inline constexpr const char* kUnitHz = "Hz";
inline constexpr const char* kUnitPulses = "pulses";
inline constexpr const char* kUnitPercent = "%";
inline constexpr const char* kUnitImage = "image";
inline constexpr const char* kUnitBit = "bit";
inline constexpr const char* kUnitPixelValue = "pixel value";
inline constexpr const char* kUnitSeconds = "seconds";
inline constexpr const char* kUnitCelsius = "Celsius";
inline constexpr const char* kUnitVolt = "V";
inline constexpr const char* kUnitLanes = "lanes";
inline constexpr const char* kUnitGigabytesPerSecond = "GB/s";
inline constexpr const char* kUnitByte = "byte";

struct InfoNodeRow {
    InfoCategory category;
    std::int32_t fgId;
    const char* displayName;
    InfoNodeKind kind;
    // Integer kinds and arrays: minimum, maximum, step (an array keeps no step).
    std::uint64_t minimum = 0;
    std::uint64_t maximum = 0;
    std::uint64_t step = 0;
    double realMinimum = 0.0;
    double realMaximum = 0.0;
    double realStep = 0.0;
    std::int32_t elementCount = 0;
    const char* value = nullptr;                     // strings: the value text
    std::span<const calc::EnumRow> entries{};        // enumerations
    std::span<const calc::EnumRow> port1Entries{};   // empty: port 1 shows `entries` as well
    const char* unit = kUnitNone;
    std::int32_t access = 7;
    std::int32_t level = 1;
    std::uint8_t applets = kEveryAppletBits;

    constexpr InfoNodeRow only(std::uint8_t appletBits) const {
        InfoNodeRow row = *this;
        row.applets = appletBits;
        return row;
    }
    constexpr bool in(DualAreaApplet applet) const { return (applets & appletBit(applet)) != 0; }
    constexpr std::span<const calc::EnumRow> entriesOf(std::int32_t port) const {
        return port == 1 && !port1Entries.empty() ? port1Entries : entries;
    }
};

// ---- Row makers, one per kind ---------------------------------------------------------------
constexpr InfoNodeRow integer(InfoCategory c, std::int32_t id, const char* name, std::uint64_t min,
                              std::uint64_t max, std::uint64_t step, const char* unit,
                              std::int32_t access, std::int32_t level) {
    InfoNodeRow r{c, id, name, InfoNodeKind::Integer};
    r.minimum = min;
    r.maximum = max;
    r.step = step;
    r.unit = unit;
    r.access = access;
    r.level = level;
    return r;
}
constexpr InfoNodeRow uint64(InfoCategory c, std::int32_t id, const char* name, std::uint64_t min,
                             std::uint64_t max, std::uint64_t step, const char* unit,
                             std::int32_t access, std::int32_t level) {
    InfoNodeRow r = integer(c, id, name, min, max, step, unit, access, level);
    r.kind = InfoNodeKind::UnsignedInteger64;
    return r;
}
constexpr InfoNodeRow real(InfoCategory c, std::int32_t id, const char* name, double min, double max,
                           double step, const char* unit, std::int32_t access, std::int32_t level) {
    InfoNodeRow r{c, id, name, InfoNodeKind::Double};
    r.realMinimum = min;
    r.realMaximum = max;
    r.realStep = step;
    r.unit = unit;
    r.access = access;
    r.level = level;
    return r;
}
constexpr InfoNodeRow array(InfoCategory c, std::int32_t id, const char* name, std::int32_t elements,
                            std::uint64_t min, std::uint64_t max, std::int32_t access, std::int32_t level) {
    InfoNodeRow r{c, id, name, InfoNodeKind::IntegerArray};
    r.elementCount = elements;
    r.minimum = min;
    r.maximum = max;
    r.step = 1;
    r.access = access;
    r.level = level;
    return r;
}
constexpr InfoNodeRow text(InfoCategory c, std::int32_t id, const char* name, const char* value,
                           std::int32_t access, std::int32_t level) {
    InfoNodeRow r{c, id, name, InfoNodeKind::String};
    r.value = value;
    r.access = access;
    r.level = level;
    return r;
}
constexpr InfoNodeRow choice(InfoCategory c, std::int32_t id, const char* name,
                             std::span<const calc::EnumRow> entries, std::int32_t access,
                             std::int32_t level) {
    InfoNodeRow r{c, id, name, InfoNodeKind::Enumeration};
    r.entries = entries;
    r.access = access;
    r.level = level;
    return r;
}

// Every node row of the group in creation order; a member builds the rows that are `in` it.
std::span<const InfoNodeRow> infoNodeRows();

}  // namespace orvo::models::dual_area
