/*
 * A Logger keeps its id, threshold and suppressed threads in a separately allocated LoggerState.
 * isEnabled checks the threshold, then the calling thread, and log forwards to dispatchLog with
 * the stored id. createLogger sets the id and threshold after construction, and logLine formats a
 * line only when it passes.
 */
#include "framework/core/Logger.h"

#include <set>
#include <sstream>

#include "framework/core/Logging.h"
#include "framework/core/RecursiveMutex.h"
#include "framework/platform/Platform.h"

namespace orvo::tools::logging {

namespace platform = templates::platform;

struct LoggerState {
    uint64_t id = 0;
    platform::RecursiveMutex mutex;        // guards the suppressed set
    std::set<uint64_t> suppressedThreads;
    // Written by the dispatcher's level callback on any thread, read without a lock.
    std::atomic<uint32_t> threshold{DefaultThreshold};
};

Logger::Logger() : state_(new LoggerState) {}

Logger::~Logger() {
    delete state_;
}

bool Logger::isEnabled(uint32_t level) const {
    // The atomic threshold check runs first and takes no lock, so a dropped level never touches
    // the mutex. For example, threshold 7 drops level 6 here.
    if (level < state_->threshold.load(std::memory_order_relaxed)) return false;
    platform::RecursiveMutexGuard guard(&state_->mutex);
    return state_->suppressedThreads.count(platform::currentThreadId()) == 0;
}

void Logger::setLevel(uint32_t level) {
    state_->threshold.store(level, std::memory_order_relaxed);
}

bool Logger::setThreadEnabled(bool enabled) {
    const uint64_t self = platform::currentThreadId();
    platform::RecursiveMutexGuard guard(&state_->mutex);
    // erase returning 0 means the thread was not in the set, so it was already enabled. A true
    // second from insert means the thread was newly added, so it was also enabled before.
    bool wasEnabled;
    if (enabled) {
        wasEnabled = state_->suppressedThreads.erase(self) == 0;
    } else {
        wasEnabled = state_->suppressedThreads.insert(self).second;
    }
    return wasEnabled;
}

void Logger::log(uint32_t level, const char* text, int32_t number, void* pointer) const {
    dispatchLog(state_->id, level, text, number, pointer);
}

uint64_t Logger::id() const {
    return state_->id;
}

uint32_t Logger::level() const {
    return state_->threshold.load(std::memory_order_relaxed);
}

Logger* createLogger(uint64_t id, uint32_t level) {
    Logger* logger = new Logger;
    logger->state_->id = id;
    logger->state_->threshold.store(level, std::memory_order_relaxed);
    return logger;
}

void deleteLogger(Logger* logger) {
    delete logger;
}

std::string formatLogLine(std::string_view message) {
    std::ostringstream line;
    line << "thread-id=" << platform::currentThreadId() << '|' << message;
    return line.str();
}

void logLine(const Logger* logger, uint32_t level, std::string_view message) {
    if (!logger || !logger->isEnabled(level)) return;
    logger->log(level, formatLogLine(message));
}

}  // namespace orvo::tools::logging
