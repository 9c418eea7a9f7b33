/*
 * Maps the integer result codes of the board and applet to short English meanings. It does this
 * through one fixed table that errorMeaning searches in order. The returned strings are literals,
 * so callers may keep the pointers for the whole program without copying them.
 */
#include "sim/fgsim/ErrorCodes.h"

namespace orvo::fgsim {
namespace {

struct ErrorCode {
    std::int32_t code;
    const char* meaning;
};

// Each code appears once, so the first match errorMeaning finds is the only one. A second entry
// with an existing code would never be reached.
constexpr ErrorCode kErrorCodes[] = {
    {0, "success"},
    {-1, "no shading object"},
    {-12, "parameter is read-only, or an SDK procedure or handle is missing"},
    {-60, "software trigger still busy while the trigger queue is off"},
    {-100, "hardware applet or inner handle not available"},
    {-500, "buffer too small or entry name not copied"},
    {-2001, "invalid board handle, or the applet object is gone"},
    {-2031, "SDK library or procedure missing, or unsupported mode or format"},
    {-2070, "unknown parameter, process or DMA index, or null value pointer"},
    {-2075, "value not mapped for this mode, or no parameter information for the process"},
    {-2076, "file missing or not of the expected kind"},
    {-2078, "wrong type for freeing a string"},
    {-2079, "timing too fast for the configured pulse or exposure"},
    {-2120, "timeout: no such picture"},
    {-2130, "operation or query not supported"},
    {-2140, "software trigger requested while the area trigger mode is not software"},
    {-2141, "software trigger requested while the trigger state is not active"},
    {-5000, "configuration content rejected"},
    {-5001, "file not writable or not parsable"},
    {-6000, "value out of range or not in the value list"},
    {-7080, "value not a multiple of the required step"},
    {-8000, "configuration key not found"},
};

}  // namespace

// Scans the twenty-two entries front to back and stops at the first equal code.
const char* errorMeaning(std::int32_t code) {
    for (const ErrorCode& entry : kErrorCodes) {
        if (entry.code == code) return entry.meaning;
    }
    // Any code not in the table ends up here, including positive values and every code other than
    // 0 that is not listed.
    return "unknown error code";
}

}  // namespace orvo::fgsim
