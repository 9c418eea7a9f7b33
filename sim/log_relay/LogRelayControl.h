#pragma once
// Control entries of the stand-in logging dispatcher (shared-log-relay), for tests and tools.
//
// Usage:
//   The dispatcher records every line it receives, in memory and, when the environment variable
//   ORVO_LOG_RELAY_FILE names a file, appended to that file as "[<level>] <logger>: <text>".
//   It gives each new logger name the next id (from 1) and the registration level: 4 unless
//   ORVO_LOG_RELAY_LEVEL or log_relay_set_registration_level says otherwise.
//     log_relay_reset();                          // forget lines, names, hooks and counters
//     log_relay_set_registration_level(7);
//     uint64_t id = log_relay_logger_id("orvo.wrapper.X");
//     log_relay_set_level(id, 4);                 // fires every client's onLevelChange
//     log_relay_fire_detach();                    // fires every client's onDispatcherDetach
//     log_relay_on_register(LOG_RELAY_HOOK_LEVEL, 0, 4);   // call back from inside registerLogger
//   Hooks act on every later attach or registerLogger call until the next reset; an id of 0 in a
//   register hook means the id just registered. The client list survives a reset, so a bound
//   applet stays bound.

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#define LOG_RELAY_EXPORT __declspec(dllexport)
#else
#define LOG_RELAY_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum { LOG_RELAY_HOOK_NONE = 0, LOG_RELAY_HOOK_LEVEL = 1, LOG_RELAY_HOOK_DETACH = 2 };

LOG_RELAY_EXPORT void log_relay_reset(void);
LOG_RELAY_EXPORT void log_relay_set_registration_level(int32_t level);
// Registers a name under a chosen id (several names may share one id).
LOG_RELAY_EXPORT void log_relay_map_name(const char* name, uint64_t id);
// The id given to a name, or 0 when the name was never registered.
LOG_RELAY_EXPORT uint64_t log_relay_logger_id(const char* name);
// Fire the callbacks of every attached client; the results are the numbers of clients called.
LOG_RELAY_EXPORT int32_t log_relay_set_level(uint64_t id, int32_t level);
LOG_RELAY_EXPORT int32_t log_relay_fire_detach(void);
LOG_RELAY_EXPORT void log_relay_on_attach(int32_t action, uint64_t id, int32_t level);
LOG_RELAY_EXPORT void log_relay_on_register(int32_t action, uint64_t id, int32_t level);
LOG_RELAY_EXPORT int32_t log_relay_client_count(void);
LOG_RELAY_EXPORT int32_t log_relay_attach_count(void);
LOG_RELAY_EXPORT int32_t log_relay_detach_count(void);
LOG_RELAY_EXPORT size_t log_relay_line_count(void);
// Copies line `index` (0 = oldest); the text is cut to fit `size` and always NUL-terminated.
// 0 on success, -1 when there is no such line.
LOG_RELAY_EXPORT int32_t log_relay_copy_line(size_t index, uint64_t* id, int32_t* level, char* text, size_t size);

#ifdef __cplusplus
}
#endif
