#pragma once
// Logger: one named channel of the applet's diagnostic output.
//
// Usage:
//   Loggers are owned by the logging binding (Logging.h); ask it once for yours and keep it:
//     logging::Logger* logger = logging::getNamedLogger("orvo.wrapper.MyApplet");
//   Report a problem by testing the level first, so no text is built for a dropped line:
//     if (logger->isEnabled(logging::LevelWarning))
//         logger->log(logging::LevelWarning, logging::formatLogLine("parameter not found"));
//   or in one call (null logger allowed, nothing built when disabled):
//     logging::logLine(logger, logging::LevelWarning, "parameter not found");
//   formatLogLine gives the one line format every caller uses: "thread-id=<id>|<message>".
//   A line passes when its level is at least the threshold (unsigned comparison) and the calling
//   thread is not suppressed. A new logger has threshold 7, above every level the applet writes
//   (4, 5, 6), so it passes nothing until the dispatcher lowers the threshold (setLevel).
//   isEnabled costs one comparison while the level is below the threshold; log() does not test
//   the level again. createLogger/deleteLogger are for the binding; callers never delete a logger.

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvo::tools::logging {

// The levels the applet writes; a larger number is a more serious line.
inline constexpr uint32_t LevelWarning = 4;    // name not resolved, read-only set, unknown id
inline constexpr uint32_t LevelError = 5;      // the inner SDK handle failed to open
inline constexpr uint32_t LevelCritical = 6;   // the SDK library failed to load
inline constexpr uint32_t DefaultThreshold = 7;

struct LoggerState;

class Logger {
public:
    // Id 0, threshold 7, no suppressed thread.
    Logger();
    virtual ~Logger();

    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    bool isEnabled(uint32_t level) const;
    void setLevel(uint32_t level);
    // Suppresses (false) or enables (true) the calling thread; true when it was not suppressed.
    bool setThreadEnabled(bool enabled);

    // Hands the line to the dispatcher as it stands; number and pointer travel unchanged.
    void log(uint32_t level, const char* text, int32_t number = 0, void* pointer = nullptr) const;
    void log(uint32_t level, const std::string& line) const { log(level, line.c_str()); }

    uint64_t id() const;
    uint32_t level() const;

private:
    friend Logger* createLogger(uint64_t id, uint32_t level);
    LoggerState* state_;
};

Logger* createLogger(uint64_t id, uint32_t level);
void deleteLogger(Logger* logger);  // null is ignored

// "thread-id=<calling thread id>|<message>".
std::string formatLogLine(std::string_view message);

// Tests the level and, when the line passes, formats and logs it. A null logger logs nothing.
void logLine(const Logger* logger, uint32_t level, std::string_view message);

}  // namespace orvo::tools::logging
