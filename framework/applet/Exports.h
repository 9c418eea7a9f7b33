#pragma once
// The 32 C entry points of every applet library. grabcore5 calls Std_entry once per board handle
// and keeps the returned applet object in the first word of its board record; every other export
// (but Info) takes that record.
//
// Exports.cpp is linked into each applet library (it reaches the library's own definition
// through thisApplet()); the library exports exactly these names and nothing else.
// Every export answers a null record, or a record whose first word is null, with -2001 (null or 0
// for those returning a name, pointer or mask) and stores nothing. No exception leaves an export:
// an int code becomes the result, an allocation failure -500, anything else -2130, stored as the
// last error.

#include <cstddef>
#include <cstdint>

#if defined(_WIN32)
#define ORVO_APPLET_EXPORT extern "C" __declspec(dllexport)
#else
#define ORVO_APPLET_EXPORT extern "C" __attribute__((visibility("default")))
#endif

ORVO_APPLET_EXPORT std::int32_t Fg_AcquireEx(void* record, std::int32_t dma, std::int64_t count,
                                             std::int32_t flag, std::int64_t memory);
ORVO_APPLET_EXPORT void* Fg_AllocShading(void* record, std::int32_t a, std::int32_t b);
ORVO_APPLET_EXPORT std::int32_t Fg_FreeGrabber(void* record);
ORVO_APPLET_EXPORT std::int32_t Fg_FreeShading(void* record, void* shading);
ORVO_APPLET_EXPORT std::int32_t Fg_freeParameterStringWithType(void* record, std::int32_t id,
                                                               void* text, std::uint32_t dma,
                                                               std::int32_t type);
ORVO_APPLET_EXPORT std::int32_t Fg_getAppletId(void* record, std::int64_t ignored);
ORVO_APPLET_EXPORT std::uint64_t Fg_getEventMask(void* record, const char* name);
ORVO_APPLET_EXPORT const char* Fg_getEventName(void* record, std::uint64_t mask);
ORVO_APPLET_EXPORT std::int32_t Fg_getLastErrorNumber(void* record);
ORVO_APPLET_EXPORT std::int64_t Fg_getLastPicNumberBlockingEx(void* record, std::int64_t picture,
                                                              std::int32_t dma, std::int32_t timeout,
                                                              std::int64_t memory);
ORVO_APPLET_EXPORT std::int64_t Fg_getLastPicNumberEx(void* record, std::int32_t dma,
                                                      std::int64_t memory);
ORVO_APPLET_EXPORT std::int32_t Fg_getNrOfParameter(void* record);
ORVO_APPLET_EXPORT std::int32_t Fg_getParameterId(void* record, std::int32_t index);
ORVO_APPLET_EXPORT std::int32_t Fg_getParameterIdByName(void* record, const char* name);
ORVO_APPLET_EXPORT void* Fg_getParameterInfo(void* record, std::int32_t process);
ORVO_APPLET_EXPORT std::int32_t Fg_getParameterInfoXML(void* record, std::int32_t process,
                                                       char* buffer, std::size_t* size);
ORVO_APPLET_EXPORT const char* Fg_getParameterName(void* record, std::int32_t index);
ORVO_APPLET_EXPORT std::int32_t Fg_getParameterWithType(void* record, std::int32_t id, void* value,
                                                        std::uint32_t dma, std::int32_t type);
ORVO_APPLET_EXPORT std::int64_t Fg_getStatusEx(void* record, std::int32_t param, std::int64_t data,
                                               std::int32_t dma, std::int64_t memory);
ORVO_APPLET_EXPORT std::int32_t Fg_loadConfig(void* record, const char* fileName);
ORVO_APPLET_EXPORT std::int32_t Fg_saveConfig(void* record, const char* fileName);
ORVO_APPLET_EXPORT std::int32_t Fg_setParameterWithType(void* record, std::int32_t id,
                                                        const void* value, std::uint32_t dma,
                                                        std::int32_t type);
ORVO_APPLET_EXPORT std::int32_t Fg_stopAcquireEx(void* record, std::int32_t dma, std::int64_t memory,
                                                 std::int32_t flag);
ORVO_APPLET_EXPORT std::int32_t Info(std::int32_t query, std::uint32_t index, std::uint32_t sub,
                                     void* inout, const void** text);
ORVO_APPLET_EXPORT std::int32_t Shad_FreeAccess(void* record, void* shading);
ORVO_APPLET_EXPORT std::int32_t Shad_GetAccess(void* record, void* shading);
ORVO_APPLET_EXPORT std::int32_t Shad_GetMaxLine(void* record, void* shading);
ORVO_APPLET_EXPORT std::int32_t Shad_SetFixedPatternNoiseLine(void* record, void* access,
                                                              std::int32_t x, std::int32_t channel,
                                                              std::int32_t on);
ORVO_APPLET_EXPORT std::int32_t Shad_SetMultValueLine(void* record, void* access, std::int32_t x,
                                                      std::int32_t channel, float value);
ORVO_APPLET_EXPORT std::int32_t Shad_SetSubValueLine(void* record, void* access, std::int32_t x,
                                                     std::int32_t channel, float value);
ORVO_APPLET_EXPORT std::int32_t Shad_WriteActLine(void* record, void* shading, std::int32_t line);
ORVO_APPLET_EXPORT void* Std_entry(void* sdkHandle, std::int32_t* errorOut, std::uint32_t flags);
