#include "framework/core/Logging.h"

#include <atomic>
#include <map>
#include <vector>

#include "framework/core/InstallRoot.h"
#include "framework/core/LogRelayInterface.h"
#include "framework/core/ReadWriteLock.h"
#include "framework/core/SpinLockVariableGuard.h"

namespace orvo::tools::logging {

namespace platform = templates::platform;

namespace {

// Creation of the singleton: the owner passes again, so a dispatcher calling back from inside
// attach on the creating thread sees the stored instance instead of spinning on itself.
std::atomic<int32_t> creationWord{0};
std::atomic<uint64_t> creationOwner{0};
std::atomic<int32_t> registrationWord{0};
std::atomic<uint64_t> registrationOwner{0};
// A process-wide list of singletons to destroy at the end; no applet library creates it.
std::vector<GuardedSingletonBase*>* singletonList = nullptr;

void registerSingleton(GuardedSingletonBase* singleton) {
    platform::SpinLockVariableGuard guard(&registrationWord, &registrationOwner);
    if (singletonList) singletonList->push_back(singleton);
}

}  // namespace

struct LoggingState {
    Logger* defaultLogger = createLogger(0, DefaultThreshold);
    LogRelayRegisterLogger registerLogger = nullptr;
    LogRelayLogMessage logMessage = nullptr;
    // Whether a dispatcher is bound is decided by this pointer alone; the detach callback may
    // clear it from any thread.
    std::atomic<const LogRelayDescriptor*> descriptor{nullptr};
    std::map<uint64_t, Logger*> loggers;
    platform::DynamicLibrary* library = nullptr;
    platform::ReadWriteLock loggersLock;
};

Logging::Logging() : state_(new LoggingState) {}

Logging::~Logging() {
    for (auto& [id, logger] : state_->loggers) deleteLogger(logger);
    state_->loggers.clear();
    if (const LogRelayDescriptor* descriptor = state_->descriptor.exchange(nullptr)) {
        if (descriptor->detach) descriptor->detach(this);
    }
    // The holder leaves the library loaded: the dispatcher may still run code of it.
    delete state_->library;
    deleteLogger(state_->defaultLogger);
    delete state_;
}

Logging* Logging::instance() {
    platform::SpinLockVariableGuard guard(&creationWord, &creationOwner);
    if (instancePointer) return instancePointer;
    instancePointer = new Logging;
    registerSingleton(instancePointer);
    instancePointer->initialize();
    return instancePointer;
}

void Logging::initialize() {
    state_->library = openInstallLibrary(LogRelayLibraryName);
    if (!state_->library) return;
    const auto* descriptor =
        static_cast<const LogRelayDescriptor*>(state_->library->findProcedure(LogRelayDescriptorSymbol));
    if (!descriptor) {
        delete state_->library;
        state_->library = nullptr;
        return;
    }
    state_->descriptor.store(descriptor);
    if (descriptor->attach) {
        descriptor->attach(this, &Logging::onDispatcherDetach, &Logging::onLevelChange, &state_->registerLogger,
                           &state_->logMessage);
    }
}

bool Logging::isBound() const {
    return state_->descriptor.load() != nullptr;
}

Logger* Logging::defaultLogger() const {
    return state_->defaultLogger;
}

Logger* Logging::getNamedLogger(const char* name) {
    const LogRelayRegisterLogger registerLogger = state_->registerLogger;
    if (!isBound() || !registerLogger) return state_->defaultLogger;

    uint64_t id = 0;
    int32_t level = 0;
    // No lock is held here: the dispatcher may call onLevelChange from inside.
    registerLogger(name ? name : "", &id, &level);

    platform::ReadWriteLockGuard guard(&state_->loggersLock, platform::ReadWriteLockGuard::Write);
    auto found = state_->loggers.find(id);
    if (found != state_->loggers.end()) return found->second;
    Logger* logger = createLogger(id, static_cast<uint32_t>(level));
    state_->loggers.emplace(id, logger);
    return logger;
}

void Logging::dispatchLog(uint64_t id, uint32_t level, const char* text, int32_t number, void* pointer) {
    if (!state_->descriptor.load()) return;
    const LogRelayLogMessage logMessage = state_->logMessage;
    if (logMessage) logMessage(id, static_cast<int32_t>(level), text ? text : "", number, pointer);
}

void Logging::onDispatcherDetach() {
    instance()->state_->descriptor.store(nullptr);
}

void Logging::onLevelChange(uint64_t id, int32_t level) {
    LoggingState* state = instance()->state_;
    platform::ReadWriteLockGuard guard(&state->loggersLock, platform::ReadWriteLockGuard::Read);
    auto found = state->loggers.find(id);
    if (found != state->loggers.end()) found->second->setLevel(static_cast<uint32_t>(level));
}

Logger* getNamedLogger(const char* name) {
    return Logging::instance()->getNamedLogger(name);
}

void dispatchLog(uint64_t id, uint32_t level, const char* text, int32_t number, void* pointer) {
    Logging::instance()->dispatchLog(id, level, text, number, pointer);
}

void resetLoggingForTesting() {
    platform::SpinLockVariableGuard guard(&creationWord, &creationOwner);
    delete Logging::instancePointer;
    Logging::instancePointer = nullptr;
}

}  // namespace orvo::tools::logging
