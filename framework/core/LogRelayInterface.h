#pragma once
// The entry table of the outside logging dispatcher, shared by the logging binding
// (Logging.cpp) and the stand-in dispatcher (sim/log_relay).
//
// Usage:
//   The dispatcher library exports the data symbol LogRelayDescriptorSymbol: a table of entry
//   pointers of which the applet uses the first two.
//     attach(client, onDetach, onLevelChange, &registerLogger, &logMessage)
//         called once; the dispatcher fills in both entries before it returns and keeps the two
//         callbacks. It may call them at any time, from any thread, even from inside attach or
//         registerLogger.
//     detach(client)   called when the client's binding is destroyed.
//   registerLogger(name, &id, &level) gives the dispatcher's id for a logger name and its level
//   (both are 0 before the call). logMessage(id, level, text, number, pointer) takes one line;
//   number and pointer are always 0 and null from the applet.
//   onLevelChange(id, level) sets the threshold of that id's logger; onDetach unbinds the client.
//   Every function here has C calling convention and plain C types, so dispatchers written in
//   any language can serve.

#include <cstdint>

namespace orvo::tools::logging {

extern "C" {
typedef void (*LogRelayDetachCallback)(void);
typedef void (*LogRelayLevelCallback)(uint64_t loggerId, int32_t level);
typedef int32_t (*LogRelayRegisterLogger)(const char* name, uint64_t* loggerId, int32_t* level);
typedef void (*LogRelayLogMessage)(uint64_t loggerId, int32_t level, const char* text, int32_t number,
                                   void* pointer);
typedef int32_t (*LogRelayAttach)(void* client, LogRelayDetachCallback onDetach,
                                  LogRelayLevelCallback onLevelChange, LogRelayRegisterLogger* registerLogger,
                                  LogRelayLogMessage* logMessage);
typedef int32_t (*LogRelayDetach)(void* client);
}

// Layout of the exported table: an array of entry pointers.
struct LogRelayDescriptor {
    LogRelayAttach attach;  // entry 0
    LogRelayDetach detach;  // entry 1
};

inline constexpr const char* LogRelayDescriptorSymbol = "log_relay_descriptor";
inline constexpr const char* LogRelayLibraryName = "shared-log-relay";

}  // namespace orvo::tools::logging
