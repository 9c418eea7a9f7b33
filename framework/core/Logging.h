#pragma once
// Logging: the process-wide binding to the outside logging dispatcher.
//
// Usage:
//   logging::Logger* logger = logging::getNamedLogger("orvo.wrapper.MyApplet");  // keep it
//   if (logger->isEnabled(logging::LevelError)) logger->log(logging::LevelError, line);
//   The first use creates the singleton and binds the dispatcher once: the library
//   "<install root>/bin/shared-log-relay" (InstallRoot.h) and its table log_relay_descriptor
//   (LogRelayInterface.h). Without a dispatcher (no root, no library, no table) nothing is
//   reported anywhere, getNamedLogger gives one default logger (threshold 7) for every name and
//   every line is dropped; the binding is not retried.
//   With a dispatcher, each name is registered with it; names that get the same id share one
//   Logger, whose threshold the dispatcher sets at registration and changes later through
//   onLevelChange. After onDispatcherDetach loggers stay valid, their lines are dropped and new
//   names get the default logger.
//   The dispatcher is never called under a lock of this binding, so it may call back from inside
//   attach, registerLogger or logMessage. The singleton lives until the process ends.

#include <cstdint>

#include "framework/core/Logger.h"

// Base of the singletons that guard their own creation.
struct GuardedSingletonBase {
    virtual void hook() {}
    // Stores the address of the static cell that holds the instance pointer.
    virtual void instanceCell(void** cell) = 0;
    virtual ~GuardedSingletonBase() = default;
};

template <class T>
struct GuardedSingleton : GuardedSingletonBase {
    void hook() override {}
    void instanceCell(void** cell) override { *cell = static_cast<void*>(&instancePointer); }
    ~GuardedSingleton() override = default;
    virtual void initialize() {}

    static inline T* instancePointer = nullptr;
};

namespace orvo::tools::logging {

struct LoggingState;

class Logging : public GuardedSingleton<Logging> {
public:
    // The singleton; created and bound on first use.
    static Logging* instance();

    Logger* getNamedLogger(const char* name);
    void dispatchLog(uint64_t id, uint32_t level, const char* text, int32_t number, void* pointer);

    bool isBound() const;
    Logger* defaultLogger() const;

    // The callbacks handed to the dispatcher.
    static void onDispatcherDetach();
    static void onLevelChange(uint64_t id, int32_t level);

    ~Logging() override;
    void initialize() override;

private:
    Logging();
    friend void resetLoggingForTesting();

    LoggingState* state_;
};

Logger* getNamedLogger(const char* name);
void dispatchLog(uint64_t id, uint32_t level, const char* text, int32_t number, void* pointer);

// Tests only: destroys the singleton (detaching from the dispatcher, deleting every logger it
// handed out) so the next use binds afresh. Loggers obtained before are gone afterwards.
void resetLoggingForTesting();

}  // namespace orvo::tools::logging
