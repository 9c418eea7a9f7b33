#pragma once
// Where the start-up steps of a model report a problem: a level test and a message. The applet
// object passes its logger (LoggerDiagnosticLog); tests pass a recorder. Messages are the bare
// texts; the logger adapter turns each into the line form "thread-id=<id>|<text>".
//
//   LoggerDiagnosticLog log(logger);           // logger may be null: nothing is reported
//   if (log.isEnabled(4)) log.write(4, "cannot retrieve ...");

#include <cstdint>
#include <string_view>

namespace orvo::tools::logging {
class Logger;
}

namespace orvo::models {

inline constexpr std::uint32_t kLevelParameterWarning = 4;

class DiagnosticLog {
public:
    virtual ~DiagnosticLog() = default;
    virtual bool isEnabled(std::uint32_t level) const = 0;
    // Called only after isEnabled(level) answered true.
    virtual void write(std::uint32_t level, std::string_view message) const = 0;
};

class LoggerDiagnosticLog final : public DiagnosticLog {
public:
    explicit LoggerDiagnosticLog(const tools::logging::Logger* logger) : logger_(logger) {}
    bool isEnabled(std::uint32_t level) const override;
    void write(std::uint32_t level, std::string_view message) const override;

private:
    const tools::logging::Logger* logger_;
};

// Tests the level and writes the message; a null log reports nothing.
void report(const DiagnosticLog* log, std::uint32_t level, std::string_view message);

}  // namespace orvo::models
