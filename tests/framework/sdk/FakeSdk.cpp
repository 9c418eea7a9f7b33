// A fake board SDK library, compiled in several variants (macros choose which procedures it
// exports). It answers the calls an applet makes on its inner handle and records them.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "tests/framework/sdk/FakeSdkState.h"

#if defined(_WIN32)
// Procedures are exported with C linkage so the binding can find each one by its plain name
// through the platform's symbol lookup; elsewhere, default visibility keeps them exported even in
// a build that hides symbols by default.
#define FAKE_EXPORT extern "C" __declspec(dllexport)
#else
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {
// Each loaded copy of this library has its own state, every variant and every file copy alike, so
// a test reads it through fakesdk_state() of the exact module the binding holds.
FakeSdkState g_state;

// The destructor runs when this library's static objects are destroyed, at unload or at process
// exit, and calls the test's hook if one is set; g_state is defined earlier in this unit, so it is
// destroyed later and is still intact here.
struct UnloadReporter {
    ~UnloadReporter() {
        if (g_state.onUnload) g_state.onUnload(g_state.unloadContext);
    }
} g_unloadReporter;

// This is the shared body of both open procedures; count records which form was called. It keeps
// the caller's name pointer, not a copy, and with failOpen set it still records every argument but
// answers null.
[[maybe_unused]] void* open(const char* gdxName, void* sdk, void* design, std::uint32_t flags, int count) {
    ++g_state.openCalls;
    g_state.openArgumentCount = count;
    g_state.gdxName = gdxName;
    g_state.sdkHandle = sdk;
    g_state.designHandle = design;
    g_state.flags = flags;
    return g_state.failOpen ? nullptr : fakeInnerHandle();
}
}  // namespace

// Every variant exports this procedure, whichever procedures the macros add.
FAKE_EXPORT FakeSdkState* fakesdk_state() { return &g_state; }

#ifdef FAKESDK_WITH_SLAVE_AWARE
FAKE_EXPORT void* Fg_InitHandleSlaveAware(const char* gdxName, void* sdk, void* design,
                                          std::uint32_t flags) {
    return open(gdxName, sdk, design, flags, 4);
}
#endif

#ifdef FAKESDK_WITH_INIT
FAKE_EXPORT void* Fg_InitHandle(const char* gdxName, void* sdk, void* design) {
    return open(gdxName, sdk, design, 0, 3);
}
#endif

#ifdef FAKESDK_WITH_LAST_ERROR
// A null handle answers lastErrorAfterFailedOpen and an open one sdkLastError; the handle is kept
// so a test can see which one the binding asked with.
FAKE_EXPORT int32_t Fg_getLastErrorNumber(void* handle) {
    ++g_state.lastErrorCalls;
    g_state.lastErrorHandle = handle;
    return handle ? g_state.sdkLastError : g_state.lastErrorAfterFailedOpen;
}
#endif

#ifdef FAKESDK_WITH_TABLE
namespace {
// The range 1 to 1023 fits the 1024 cells, so cell 0 is never touched.
bool validId(int32_t id) { return id >= 1 && id < 1024; }
}  // namespace

// For example, "P17" gives 17 and "unknown" gives -1; "Pabc" gives 0, which validId then refuses.
FAKE_EXPORT int32_t Fg_getParameterIdByName(void*, const char* name) {
    // "P<n>" names parameter n; anything else does not resolve.
    if (!name || name[0] != 'P') return -1;
    return static_cast<int32_t>(std::strtol(name + 1, nullptr, 10));
}

// failCode is checked before the id, so a forced failure answers even for a bad id and writes
// nothing. Types 3 to 5 copy eight bytes and all others four, into the first bytes of the cell,
// leaving the rest as they were.
FAKE_EXPORT int32_t Fg_setParameterWithType(void*, int32_t id, const void* value, uint32_t dma,
                                            int32_t type) {
    ++g_state.setCalls;
    g_state.lastId = id;
    g_state.lastDma = dma;
    g_state.lastType = type;
    if (g_state.failCode) return g_state.failCode;
    if (!validId(id)) return -2070;
    std::memcpy(&g_state.cells[id], value, (type == 3 || type == 4 || type == 5) ? 8 : 4);
    return 0;
}

// This mirrors the set procedure: after a type-4 set of cell 18, a type-4 get returns all eight
// bytes unchanged.
FAKE_EXPORT int32_t Fg_getParameterWithType(void*, int32_t id, void* value, uint32_t dma,
                                            int32_t type) {
    ++g_state.getCalls;
    g_state.lastId = id;
    g_state.lastDma = dma;
    g_state.lastType = type;
    if (g_state.failCode) return g_state.failCode;
    if (!validId(id)) return -2070;
    std::memcpy(value, &g_state.cells[id], (type == 3 || type == 4 || type == 5) ? 8 : 4);
    return 0;
}

// This only records the pointer it is given; nothing is freed.
FAKE_EXPORT int32_t Fg_freeParameterStringWithType(void*, int32_t id, void* text, uint32_t dma,
                                                   int32_t type) {
    ++g_state.freeCalls;
    g_state.lastId = id;
    g_state.lastDma = dma;
    g_state.lastType = type;
    g_state.freedText = text;
    return g_state.failCode;
}

// The result is forwardResult cut to 32 bits; the 64-bit arguments are kept whole.
FAKE_EXPORT int32_t Fg_AcquireEx(void*, int32_t a, int64_t b, int32_t c, int64_t d) {
    ++g_state.forwardedCalls;
    g_state.forwardArgs[0] = a;
    g_state.forwardArgs[1] = b;
    g_state.forwardArgs[2] = c;
    g_state.forwardArgs[3] = d;
    return static_cast<int32_t>(g_state.forwardResult);
}

FAKE_EXPORT int64_t Fg_getStatusEx(void*, int32_t a, int64_t b, int32_t c, int64_t d) {
    ++g_state.forwardedCalls;
    g_state.forwardArgs[0] = a;
    g_state.forwardArgs[1] = b;
    g_state.forwardArgs[2] = c;
    g_state.forwardArgs[3] = d;
    return g_state.forwardResult;
}

// This counts as a forwarded call, but its arguments are not recorded.
FAKE_EXPORT int32_t Fg_getAppletId(void*, int64_t) {
    ++g_state.forwardedCalls;
    return static_cast<int32_t>(g_state.forwardResult);
}

FAKE_EXPORT int32_t Fg_FreeGrabber(void*) {
    ++g_state.freeGrabberCalls;
    return 0;
}

// The procedure exists only so that the table's entry resolves; its answer is always null.
FAKE_EXPORT void* Fg_getParameterInfo(void*, int32_t) { return nullptr; }
#endif
