#pragma once
// Logging of the binding: one line through the owning applet object's logger.
#include <string_view>

#include "framework/core/Logger.h"

namespace orvo::sdk {

inline void logLine(tools::logging::Logger* logger, std::uint32_t level, std::string_view text) {
    tools::logging::logLine(logger, level, text);
}

}  // namespace orvo::sdk
