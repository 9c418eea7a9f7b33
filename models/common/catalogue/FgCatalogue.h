#pragma once
// The catalogue of the house's FG parameters: every parameter any applet has, once (FgEntry.h),
// in the file of its subject. fgEntry(id) finds an entry when a group's table is compiled.

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "models/common/catalogue/CameraEntries.h"
#include "models/common/catalogue/AreaTriggerEntries.h"
#include "models/common/catalogue/LineTriggerEntries.h"
#include "models/common/catalogue/RoutingEntries.h"
#include "models/common/catalogue/ImageEntries.h"
#include "models/common/catalogue/SimulatorEntries.h"
#include "models/common/catalogue/DebugEntries.h"
#include "models/common/catalogue/StatusEntries.h"

namespace orvo::models {

inline constexpr std::array<std::span<const FgEntry>, 8> kFgCatalogue{{
    catalogue::kCameraEntries,
    catalogue::kAreaTriggerEntries,
    catalogue::kLineTriggerEntries,
    catalogue::kRoutingEntries,
    catalogue::kImageEntries,
    catalogue::kSimulatorEntries,
    catalogue::kDebugEntries,
    catalogue::kStatusEntries,
}};

// The entry of a name; a name the catalogue lacks stops the compilation of a constant table (and
// throws std::logic_error where a table is built at run time).
constexpr const FgEntry& fgEntry(FgName name) {
    std::int32_t alias = 0;
    for (std::span<const FgEntry> part : kFgCatalogue) {
        for (const FgEntry& e : part) {
            if (e.id == name.id && alias++ == name.alias) return e;
        }
    }
    throw std::logic_error("an FG parameter the catalogue lacks");
}

}  // namespace orvo::models
