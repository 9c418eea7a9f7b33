#ifndef ORVO_INTERFACES_ORVO_HW_H
#define ORVO_INTERFACES_ORVO_HW_H
/* The board's register library: reads and writes the registers of the design opened on a board.
 * `board` is the SDK's board handle (the one the SDK passed to the applet's Std_entry). On Windows
 * the applets import these by ordinal; the ordinal stands beside each. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
/* orvo_hw.dll exports these by ordinal only (orvo_hw.def); its import library binds callers to
 * the ordinals. Inside the library the declarations are plain. */
#if defined(ORVO_HW_BUILD)
#define ORVO_HW_API
#else
#define ORVO_HW_API __declspec(dllimport)
#endif
#else
#define ORVO_HW_API __attribute__((visibility("default")))
#endif

/* Results besides 0. */
#define ORVO_HW_ERR_INVALID_BOARD (-2001)   /* no design is open on that board handle */
#define ORVO_HW_ERR_UNKNOWN_REGISTER (-2070) /* no such register, or a null value pointer */

/* 12: writes the register; bits above its width are dropped. */
ORVO_HW_API int32_t orvo_hw_writeRegister(void* board, int32_t registerId, uint64_t value);

/* 13: reads the register into *value (zero-extended); *value is untouched on failure. */
ORVO_HW_API int32_t orvo_hw_readRegister(void* board, int32_t registerId, uint64_t* value);

#ifdef __cplusplus
}
#endif

#endif /* ORVO_INTERFACES_ORVO_HW_H */
