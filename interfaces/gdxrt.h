#ifndef ORVO_INTERFACES_GDXRT_H
#define ORVO_INTERFACES_GDXRT_H
/* The hardware-applet runtime: loads a design image, releases it, and answers the design's
 * registers and events. On Windows the applets import these functions by ordinal; the ordinal of
 * each stands beside it. A design handle is opaque; a handle the runtime does not know is refused
 * (null, -1 or the error code given below), never followed. */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
/* gdxrt.dll exports these by ordinal only (gdxrt.def); its import library binds callers to the
 * ordinals. Inside the library the declarations are plain. */
#if defined(ORVO_GDXRT_BUILD)
#define GDXRT_API
#else
#define GDXRT_API __declspec(dllimport)
#endif
#else
#define GDXRT_API __attribute__((visibility("default")))
#endif

/* One event of a design, as ordinal 150 hands it out. The record belongs to the runtime and stays
 * valid while the design is loaded. Readers rely on `name` (offset 8) and `kind` (offset 20). */
typedef struct DesignEventRecord {
    uint64_t design;   /* 0: the design handle the record belongs to */
    const char* name;  /* 8: the event's design name, NUL-terminated */
    uint32_t index;    /* 16: the event index */
    uint32_t kind;     /* 20: 1 for the events the applets register under their design names */
} DesignEventRecord;

#ifdef __cplusplus
static_assert(offsetof(DesignEventRecord, design) == 0, "DesignEventRecord layout");
static_assert(offsetof(DesignEventRecord, name) == 8, "DesignEventRecord layout");
static_assert(offsetof(DesignEventRecord, index) == 16, "DesignEventRecord layout");
static_assert(offsetof(DesignEventRecord, kind) == 20, "DesignEventRecord layout");
static_assert(sizeof(DesignEventRecord) == 24, "DesignEventRecord layout");
#endif

/* 37: loads the design image file `fileName` (as given, else a bare name is searched in the
 * directories of ORVO_GDX_PATH, separated by ':' (';' on Windows), then beside this library).
 * `revision` and `mode` are recorded, not interpreted. Returns the design handle, or null. */
GDXRT_API void* gdxrt_loadFromFile(const char* fileName, int32_t revision, int32_t mode);

/* 143: loads a design from an image in memory (`size` bytes at `image`). Null on a bad image. */
GDXRT_API void* gdxrt_loadFromMemory(const void* image, uint64_t size, int32_t mode);

/* 38: releases a design. 0, or -1 for a handle the runtime did not hand out or released before.
 * SDK handles opened on the design keep it alive until they are freed. */
GDXRT_API int32_t gdxrt_release(void* design);

/* 150: the event with that index, or null when the design has none there. */
GDXRT_API const DesignEventRecord* gdxrt_eventByIndex(void* design, uint32_t index);

/* 42: number of registers (0 for an unknown handle). */
GDXRT_API int32_t gdxrt_registerCount(void* design);

/* 43: name of register number 1 .. count, or null. */
GDXRT_API const char* gdxrt_registerName(void* design, int32_t number);

/* 45: id of the named register, or -1. */
GDXRT_API int32_t gdxrt_registerIdByName(void* design, const char* name);

/* 46: width of the register in bits, or -1 for an unknown register. */
GDXRT_API int32_t gdxrt_registerWidth(void* design, int32_t registerId);

/* 49: flags of the register, or -1 for an unknown register. */
GDXRT_API int32_t gdxrt_registerFlags(void* design, int32_t registerId);

#ifdef __cplusplus
}
#endif

#endif /* ORVO_INTERFACES_GDXRT_H */
