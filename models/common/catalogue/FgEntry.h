#pragma once
// One FG parameter as the house describes it, whichever groups have it: its id and name, the
// description the SDK hands out, the form of its value, its value list where it has one, its info
// node (category, display name, unit, access, level) and what a configuration file does with it.
// Each entry stands once, in the catalogue file of its subject (CameraEntries.h, ...); a group
// binds an entry to its own value block, setter and design slots and states only where it
// differs: limits, a narrower list, its default (Bind.h). The entry of the image width in
// CameraEntries.h shows the fields an entry fills.

#include <cstdint>

#include "models/common/calc/CommonEnumRows.h"
#include "models/common/catalogue/Category.h"
#include "models/common/catalogue/FgIds.h"
#include "models/common/engine/FgRow.h"

namespace orvo::models {

struct FgEntry {
    std::int32_t id = 0;
    const char* name = nullptr;
    const char* description = "";
    Form form = Form::None;
    Check check{};    // a value list, where the house has one (limits are the groups')
    Node node{};      // no category: the parameter has no node
    Mcf mcf = kNotSaved;
};

}  // namespace orvo::models
