#pragma once
// What tests see of the runtime stand-in beyond its C interface: the loads and releases it was
// asked for, and a way to hand the next load a design built in code.

#include "sim/design/SimDesign.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Exported by name: only tests call these.
#if defined(_WIN32)
#if defined(ORVO_GDXRT_BUILD)
#define ORVO_GDXRT_TEST_API __declspec(dllexport)
#else
#define ORVO_GDXRT_TEST_API __declspec(dllimport)
#endif
#else
#define ORVO_GDXRT_TEST_API __attribute__((visibility("default")))
#endif

namespace orvo::sim::gdxrt {

// One load or release, in call order.
struct RuntimeCall {
    int ordinal = 0;            // 37 load from file, 143 load from memory, 38 release
    std::string fileName;       // 37
    const void* image = nullptr;// 143
    uint64_t size = 0;          // 143
    int32_t revision = 0;       // 37: second argument
    int32_t mode = 0;           // 37 and 143: last argument
    const void* design = nullptr; // the handle handed out (37, 143; null on failure) or released
    int32_t result = 0;         // 38
};

ORVO_GDXRT_TEST_API std::vector<RuntimeCall> calls();
ORVO_GDXRT_TEST_API void clearCalls();

// The next load (from file or memory) hands out this design instead of the one it would read;
// the runtime then owns it like a loaded one. A null design makes the next load fail.
ORVO_GDXRT_TEST_API void substituteNextLoad(std::shared_ptr<Design> design);

// Designs the runtime holds (loaded and not yet released).
ORVO_GDXRT_TEST_API int loadedDesignCount();

}  // namespace orvo::sim::gdxrt
