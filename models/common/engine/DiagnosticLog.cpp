/*
 * Adapts a possibly null Logger to DiagnosticLog: a null logger is never enabled and writes
 * nothing, and report writes only after the level test passes.
 */
#include "models/common/engine/DiagnosticLog.h"

#include "framework/core/Logger.h"

namespace orvo::models {

bool LoggerDiagnosticLog::isEnabled(std::uint32_t level) const {
    return logger_ != nullptr && logger_->isEnabled(level);
}

void LoggerDiagnosticLog::write(std::uint32_t level, std::string_view message) const {
    if (logger_ != nullptr) {
        logger_->log(level, tools::logging::formatLogLine(message));
    }
}

void report(const DiagnosticLog* log, std::uint32_t level, std::string_view message) {
    if (log != nullptr && log->isEnabled(level)) {
        log->write(level, message);
    }
}

}  // namespace orvo::models
