#ifndef ORVO_SIM_GRABCORE5_H
#define ORVO_SIM_GRABCORE5_H
/* The frame-grabber SDK stand-in: two kinds of handle behind one C interface.
 *
 * Board handle: a user program opens a board on a named applet (Fg_InitBoard). The SDK loads
 * <Applet>.dll (lib<Applet>.so on Linux), calls its Std_entry with the board record, keeps the applet object in the
 * record's first word and forwards every Fg_* and Shad_* call made with the record to the applet's
 * export of the same name. Fg_FreeGrabber on a board frees it through the applet.
 *
 * Inner handle: the applet opens one on its loaded design (Fg_InitHandleSlaveAware or
 * Fg_InitHandle) and reads and writes the design's parameters through it.
 *
 * Each exported function tells the two kinds apart by the handle it gets; a pointer that is
 * neither a live board record nor a live inner handle is refused with ORVO_SDK_ERR_INVALID_HANDLE
 * (or null / 0 where the function returns a pointer or mask), never followed. */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#if defined(ORVO_GRABCORE5_BUILD)
#define GRABCORE5_API __declspec(dllexport)
#else
#define GRABCORE5_API __declspec(dllimport)
#endif
#else
#define GRABCORE5_API __attribute__((visibility("default")))
#endif

/* Result codes of the SDK itself. */
#define ORVO_SDK_ERR_INVALID_HANDLE (-2001)
#define ORVO_SDK_ERR_NOT_SUPPORTED (-2130)   /* the call means nothing for this kind of handle */
#define ORVO_SDK_ERR_LIBRARY (-2031)         /* applet library or one of its exports missing */
#define ORVO_SDK_ERR_NOT_AVAILABLE (-100)    /* the applet gave no object and no code */
#define ORVO_SDK_ERR_WRONG_STRING_TYPE (-2078)
#define ORVO_SDK_ERR_UNKNOWN (-2070)         /* unknown parameter, DMA, name or string */
#define ORVO_SDK_ERR_READ_ONLY (-12)
#define ORVO_SDK_ERR_TIMEOUT (-2120)         /* a blocking wait found no such picture */

/* The SDK's per-board record. The applet reads and writes only its first word. */
typedef struct OrvoBoardRecord {
    void* appletObject;   /* 0: what Std_entry returned; null once the applet freed it */
    uint32_t magic;       /* 8: ORVO_BOARD_MAGIC while the record is live */
    int32_t boardIndex;   /* 12 */
    uint32_t flags;       /* 16: the flags passed to Std_entry */
    int32_t reserved;     /* 20 */
    void* appletModule;   /* 24: the loaded applet library */
    void* internal;       /* 32: the SDK's own state of the board */
} OrvoBoardRecord;

#define ORVO_BOARD_MAGIC 0x35445242u /* "BRD5" */
#define ORVO_INNER_MAGIC 0x35524E49u /* "INR5" */

#ifdef __cplusplus
static_assert(offsetof(OrvoBoardRecord, appletObject) == 0, "board record layout");
static_assert(offsetof(OrvoBoardRecord, magic) == 8, "board record layout");
static_assert(offsetof(OrvoBoardRecord, boardIndex) == 12, "board record layout");
static_assert(offsetof(OrvoBoardRecord, flags) == 16, "board record layout");
static_assert(offsetof(OrvoBoardRecord, appletModule) == 24, "board record layout");
static_assert(offsetof(OrvoBoardRecord, internal) == 32, "board record layout");
static_assert(sizeof(OrvoBoardRecord) == 40, "board record layout");
#endif

/* ---- board face: for user programs ---- */

/* Opens a board on the applet <appletName>.dll (lib<appletName>.so on Linux), found in
 * `directory` when given, else on the library search path and then beside this library. `flags` go to Std_entry unchanged (bit 0:
 * skip the applet's defaults). Returns the record, or null with the code in *error (may be null):
 * ORVO_SDK_ERR_UNKNOWN for a name that is empty or holds a path, ORVO_SDK_ERR_LIBRARY when the
 * library or its Std_entry is missing, else the code Std_entry reported. */
GRABCORE5_API OrvoBoardRecord* Fg_InitBoard(const char* appletName, int32_t boardIndex, uint32_t flags,
                                            int32_t* error);
GRABCORE5_API OrvoBoardRecord* Fg_InitBoardEx(const char* appletName, const char* directory,
                                              int32_t boardIndex, uint32_t flags, int32_t* error);

/* The applet's Info export, for an open board. ORVO_SDK_ERR_LIBRARY when it has none. */
GRABCORE5_API int32_t Fg_appletInfo(OrvoBoardRecord* board, int32_t query, uint32_t index, uint32_t sub,
                                    void* inout, const void** text);

/* ---- inner face: for applets ---- */

/* Opens an inner handle on a loaded design (a runtime design handle). Null on failure; then
 * Fg_getLastErrorNumber(NULL) tells why. The board handle is the one the applet got in Std_entry. */
GRABCORE5_API void* Fg_InitHandleSlaveAware(const char* gdxName, void* board, void* design, uint32_t flags);
GRABCORE5_API void* Fg_InitHandle(const char* gdxName, void* board, void* design);

/* ---- both faces ---- */
/* With a board record: forwarded to the applet. With an inner handle: served by the SDK.
 * Applets declare their exports with exactly these types: the board face calls them through
 * pointers of these types, which the sanitizer build checks. */

GRABCORE5_API int32_t Fg_getLastErrorNumber(void* handle); /* null handle: error of the last failed open */
GRABCORE5_API int32_t Fg_getParameterIdByName(void* handle, const char* name);
GRABCORE5_API int32_t Fg_setParameterWithType(void* handle, int32_t id, const void* value, uint32_t dma, int32_t type);
GRABCORE5_API int32_t Fg_getParameterWithType(void* handle, int32_t id, void* value, uint32_t dma, int32_t type);
GRABCORE5_API int32_t Fg_freeParameterStringWithType(void* handle, int32_t id, void* string, uint32_t dma, int32_t type);
GRABCORE5_API void* Fg_getParameterInfo(void* handle, int32_t process);
GRABCORE5_API int32_t Fg_saveConfig(void* handle, const char* fileName);
GRABCORE5_API int32_t Fg_FreeGrabber(void* handle);
GRABCORE5_API int32_t Fg_getAppletId(void* handle, int64_t ignored);
GRABCORE5_API int32_t Fg_AcquireEx(void* handle, int32_t dma, int64_t pictureCount, int32_t flags, int64_t memory);
GRABCORE5_API int32_t Fg_stopAcquireEx(void* handle, int32_t dma, int64_t memory, int32_t flags);
GRABCORE5_API int64_t Fg_getLastPicNumberEx(void* handle, int32_t dma, int64_t memory);
GRABCORE5_API int64_t Fg_getLastPicNumberBlockingEx(void* handle, int64_t pictureNumber, int32_t dma,
                                                    int32_t timeoutSeconds, int64_t memory);
GRABCORE5_API int64_t Fg_getStatusEx(void* handle, int32_t parameter, int64_t data, int32_t dma, int64_t memory);

/* ---- board face only (an inner handle answers ORVO_SDK_ERR_NOT_SUPPORTED, null or 0) ---- */

GRABCORE5_API int32_t Fg_getNrOfParameter(void* board);
GRABCORE5_API const char* Fg_getParameterName(void* board, int32_t index);
GRABCORE5_API int32_t Fg_getParameterId(void* board, int32_t index);
GRABCORE5_API int32_t Fg_getParameterInfoXML(void* board, int32_t process, char* buffer, size_t* size);
GRABCORE5_API int32_t Fg_loadConfig(void* board, const char* fileName);
GRABCORE5_API uint64_t Fg_getEventMask(void* board, const char* name);
GRABCORE5_API const char* Fg_getEventName(void* board, uint64_t mask);
GRABCORE5_API void* Fg_AllocShading(void* board, int32_t set, int32_t dma);
GRABCORE5_API int32_t Fg_FreeShading(void* board, void* shading);
GRABCORE5_API int32_t Shad_GetAccess(void* board, void* shading);
GRABCORE5_API int32_t Shad_FreeAccess(void* board, void* shading);
GRABCORE5_API int32_t Shad_GetMaxLine(void* board, void* shading);
GRABCORE5_API int32_t Shad_SetSubValueLine(void* board, void* shading, int32_t x, int32_t channel, float sub);
GRABCORE5_API int32_t Shad_SetMultValueLine(void* board, void* shading, int32_t x, int32_t channel, float mult);
GRABCORE5_API int32_t Shad_SetFixedPatternNoiseLine(void* board, void* shading, int32_t x, int32_t channel, int32_t on);
GRABCORE5_API int32_t Shad_WriteActLine(void* board, void* shading, int32_t line);

#ifdef __cplusplus
}
#endif

#endif /* ORVO_SIM_GRABCORE5_H */
