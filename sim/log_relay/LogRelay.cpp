// The stand-in logging dispatcher: serves the entry table the applets bind to and records what
// they send, so that tests and the command-line tool can show it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "framework/core/LogRelayInterface.h"
#include "sim/log_relay/LogRelayControl.h"

namespace logging = orvo::tools::logging;

namespace {

struct Client {
    void* handle;
    logging::LogRelayDetachCallback onDetach;
    logging::LogRelayLevelCallback onLevelChange;
};

struct Line {
    uint64_t id;
    int32_t level;
    std::string text;
};

struct Hook {
    int32_t action = LOG_RELAY_HOOK_NONE;
    uint64_t id = 0;
    int32_t level = 0;
};

int32_t defaultRegistrationLevel() {
    const char* value = std::getenv("ORVO_LOG_RELAY_LEVEL");
    // strtol stops at the first non-digit, so "7" gives 7 and a value with no leading digits gives
    // 0; only an unset or empty variable keeps the default of 4.
    if (value && *value) return static_cast<int32_t>(std::strtol(value, nullptr, 10));
    return 4;  // every line the applets write goes out
}

// All relay state, guarded by mutex. ids and names map in opposite directions and can disagree
// after log_relay_map_name, since several names may share one id while names keeps the first name
// seen for each id.
struct Relay {
    std::mutex mutex;
    std::vector<Client> clients;
    std::map<std::string, uint64_t> ids;
    std::map<uint64_t, std::string> names;
    uint64_t nextId = 1;
    int32_t registrationLevel = defaultRegistrationLevel();
    std::vector<Line> lines;
    Hook onAttach;
    Hook onRegister;
    int32_t attachCount = 0;
    int32_t detachCount = 0;
    std::string filePath;
    std::FILE* file = nullptr;
};

// Function-local static initialization is thread-safe, so an applet attaching and a test calling a
// control entry at the same moment still build only one relay.
Relay& relay() {
    static Relay* instance = new Relay;  // never destroyed: clients may log during exit
    return *instance;
}

std::vector<Client> clientsSnapshot() {
    std::lock_guard<std::mutex> lock(relay().mutex);
    return relay().clients;
}

// Callbacks run on a copy, outside the lock, because std::mutex is not recursive: a client that
// registers a logger from inside onLevelChange would otherwise deadlock. The count returned
// includes clients whose callback is null.
int32_t fireLevel(uint64_t id, int32_t level) {
    const std::vector<Client> clients = clientsSnapshot();
    for (const Client& client : clients) {
        if (client.onLevelChange) client.onLevelChange(id, level);
    }
    return static_cast<int32_t>(clients.size());
}

int32_t fireDetach() {
    std::vector<Client> clients;
    {
        std::lock_guard<std::mutex> lock(relay().mutex);
        // The swap empties the shared list before any onDetach runs, so a relayDetach made from
        // inside the callback finds no entry and returns -1, though detachCount still rises.
        clients.swap(relay().clients);
    }
    for (const Client& client : clients) {
        if (client.onDetach) client.onDetach();
    }
    return static_cast<int32_t>(clients.size());
}

void runHook(const Hook& hook, uint64_t registeredId) {
    if (hook.action == LOG_RELAY_HOOK_LEVEL) {
        // An attach hook passes registeredId 0 on, and a register hook passes the id just
        // registered: log_relay_on_register(LEVEL, 0, 4) followed by registering "x" as id 3 fires
        // onLevelChange(3, 4).
        fireLevel(hook.id != 0 ? hook.id : registeredId, hook.level);
    } else if (hook.action == LOG_RELAY_HOOK_DETACH) {
        fireDetach();
    }
}

// Appends a line to the file named by ORVO_LOG_RELAY_FILE; called with the mutex held.
void writeToFile(Relay& r, uint64_t id, int32_t level, const char* text) {
    // The variable is read on every line, so changing it moves output to the new file from the
    // next line on; a failed open leaves file null and the next line tries again.
    const char* path = std::getenv("ORVO_LOG_RELAY_FILE");
    if (!path || !*path) return;
    if (!r.file || r.filePath != path) {
        if (r.file) std::fclose(r.file);
        r.file = std::fopen(path, "a");
        r.filePath = path;
        if (!r.file) return;
    }
    auto name = r.names.find(id);
    // An id that maps to no name prints "?" as its logger.
    std::fprintf(r.file, "[%d] %s: %s\n", level, name != r.names.end() ? name->second.c_str() : "?", text);
    std::fflush(r.file);
}

// Registering the same name again returns the same id. The hook is copied under the lock and run
// after release, for the reason given at fireLevel.
extern "C" int32_t relayRegisterLogger(const char* name, uint64_t* loggerId, int32_t* level) {
    uint64_t id = 0;
    Hook hook;
    {
        Relay& r = relay();
        std::lock_guard<std::mutex> lock(r.mutex);
        const std::string key = name ? name : "";
        auto found = r.ids.find(key);
        if (found == r.ids.end()) {
            while (r.names.count(r.nextId)) ++r.nextId;
            found = r.ids.emplace(key, r.nextId++).first;
            r.names.emplace(found->second, key);
        }
        id = found->second;
        if (loggerId) *loggerId = id;
        if (level) *level = r.registrationLevel;
        hook = r.onRegister;
    }
    runHook(hook, id);
    return 0;
}

extern "C" void relayLogMessage(uint64_t loggerId, int32_t level, const char* text, int32_t /*number*/,
                                void* /*pointer*/) {
    Relay& r = relay();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Null text is recorded as an empty line; the number and pointer arguments are dropped.
    const char* line = text ? text : "";
    r.lines.push_back(Line{loggerId, level, line});
    writeToFile(r, loggerId, level, line);
}

// The client is listed and its entry pointers filled before the hook runs, so a LEVEL or DETACH
// hook already reaches this client. Attaching one handle twice lists it twice.
extern "C" int32_t relayAttach(void* client, logging::LogRelayDetachCallback onDetach,
                               logging::LogRelayLevelCallback onLevelChange, logging::LogRelayRegisterLogger* registerLogger,
                               logging::LogRelayLogMessage* logMessage) {
    Hook hook;
    {
        Relay& r = relay();
        std::lock_guard<std::mutex> lock(r.mutex);
        r.clients.push_back(Client{client, onDetach, onLevelChange});
        ++r.attachCount;
        hook = r.onAttach;
    }
    if (registerLogger) *registerLogger = &relayRegisterLogger;
    if (logMessage) *logMessage = &relayLogMessage;
    runHook(hook, 0);
    return 0;
}

extern "C" int32_t relayDetach(void* client) {
    Relay& r = relay();
    std::lock_guard<std::mutex> lock(r.mutex);
    ++r.detachCount;
    // Only the first entry with this handle is removed; detachCount counts every call, including
    // those refused with -1.
    auto it = std::find_if(r.clients.begin(), r.clients.end(), [client](const Client& c) { return c.handle == client; });
    if (it == r.clients.end()) return -1;
    r.clients.erase(it);
    return 0;
}

}  // namespace

// The table holds only attach and detach; the register and log entries reach a client through
// relayAttach's out-parameters.
extern "C" LOG_RELAY_EXPORT const logging::LogRelayDescriptor log_relay_descriptor = {&relayAttach, &relayDetach};

extern "C" {

// Clients and the open log file are kept; ids restart at 1 and the registration level is read from
// the environment again.
void log_relay_reset(void) {
    Relay& r = relay();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.ids.clear();
    r.names.clear();
    r.nextId = 1;
    r.registrationLevel = defaultRegistrationLevel();
    r.lines.clear();
    r.onAttach = Hook{};
    r.onRegister = Hook{};
    r.attachCount = 0;
    r.detachCount = 0;
}

void log_relay_set_registration_level(int32_t level) {
    std::lock_guard<std::mutex> lock(relay().mutex);
    relay().registrationLevel = level;
}

void log_relay_map_name(const char* name, uint64_t id) {
    Relay& r = relay();
    std::lock_guard<std::mutex> lock(r.mutex);
    const std::string key = name ? name : "";
    // A remapped name moves to the new id, but emplace keeps an id's first name, so the file keeps
    // printing that one.
    r.ids[key] = id;
    r.names.emplace(id, key);
}

uint64_t log_relay_logger_id(const char* name) {
    Relay& r = relay();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto found = r.ids.find(name ? name : "");
    return found == r.ids.end() ? 0 : found->second;
}

int32_t log_relay_set_level(uint64_t id, int32_t level) {
    return fireLevel(id, level);
}

int32_t log_relay_fire_detach(void) {
    return fireDetach();
}

void log_relay_on_attach(int32_t action, uint64_t id, int32_t level) {
    std::lock_guard<std::mutex> lock(relay().mutex);
    relay().onAttach = Hook{action, id, level};
}

void log_relay_on_register(int32_t action, uint64_t id, int32_t level) {
    std::lock_guard<std::mutex> lock(relay().mutex);
    relay().onRegister = Hook{action, id, level};
}

int32_t log_relay_client_count(void) {
    std::lock_guard<std::mutex> lock(relay().mutex);
    return static_cast<int32_t>(relay().clients.size());
}

int32_t log_relay_attach_count(void) {
    std::lock_guard<std::mutex> lock(relay().mutex);
    return relay().attachCount;
}

int32_t log_relay_detach_count(void) {
    std::lock_guard<std::mutex> lock(relay().mutex);
    return relay().detachCount;
}

size_t log_relay_line_count(void) {
    std::lock_guard<std::mutex> lock(relay().mutex);
    return relay().lines.size();
}

int32_t log_relay_copy_line(size_t index, uint64_t* id, int32_t* level, char* text, size_t size) {
    Relay& r = relay();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (index >= r.lines.size()) return -1;
    const Line& line = r.lines[index];
    if (id) *id = line.id;
    if (level) *level = line.level;
    if (text && size > 0) {
        // size - 1 leaves room for the terminator: size 4 with "hello" gives n = 3 and "hel". A
        // null buffer or size 0 copies no text but still fills id and level.
        const size_t n = std::min(size - 1, line.text.size());
        std::memcpy(text, line.text.data(), n);
        text[n] = '\0';
    }
    return 0;
}

}  // extern "C"
