#pragma once
// One row of an applet's fixed FG parameter table: the SDK name, the SDK id and the one-line
// description that the description query answers. The table's order is the order of the
// parameter indexes (0 to N-1) that the host enumerates.

#include <cstdint>
#include <string_view>

namespace orvo::models {

struct FgParameterRow {
    const char* name;
    std::int32_t id;
    const char* description;   // "" where the parameter has no text

    std::string_view key() const { return name; }
};

}  // namespace orvo::models
