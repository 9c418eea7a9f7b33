// A small applet for the SDK stand-in's tests: it starts the way the real applets do (loads the
// SDK by name, hands its embedded design image to the runtime, opens an inner handle) and
// forwards a few calls, so that tests see both faces of the SDK at work.
#include "framework/platform/Platform.h"
#include "probe_design.h"
#include "interfaces/gdxrt.h"

#include <cstdint>
#include <cstring>

#if defined(_WIN32)
#define PROBE_EXPORT extern "C" __declspec(dllexport)
#else
#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace platform = orvo::templates::platform;

namespace {

using OpenSlaveAware = void* (*)(const char*, void*, void*, uint32_t);
using Open = void* (*)(const char*, void*, void*);
using Set = int32_t (*)(void*, int32_t, const void*, uint32_t, int32_t);
using Get = int32_t (*)(void*, int32_t, void*, uint32_t, int32_t);
using Free = int32_t (*)(void*);

// Flags bit 4 asks the probe to fail its start-up after the open, as an applet may.
constexpr uint32_t kFailStartUp = 0x10;
constexpr int32_t kStartUpFailure = -4242;

struct Probe {
    platform::ModuleHandle sdk = nullptr;
    void* design = nullptr;
    void* inner = nullptr;
    Set set = nullptr;
    Get get = nullptr;
    Free freeGrabber = nullptr;
    int32_t ownValue = 0;
    int32_t lastError = 0;
};

Probe* probeOf(void* board) { return board ? *static_cast<Probe**>(board) : nullptr; }

void release(Probe* p) {
    if (p->sdk) platform::freeLibrary(p->sdk);
    if (p->design) gdxrt_release(p->design);
    delete p;
}

}  // namespace

PROBE_EXPORT void* Std_entry(void* board, int32_t* error, uint32_t flags) {
    int32_t scratch;
    int32_t* code = error ? error : &scratch;
    auto* p = new Probe;
    p->sdk = platform::loadLibrary("grabcore5.dll");
    if (!p->sdk) {
        release(p);
        *code = -2031;
        return nullptr;
    }
    p->set = reinterpret_cast<Set>(platform::findProcedure(p->sdk, "Fg_setParameterWithType"));
    p->get = reinterpret_cast<Get>(platform::findProcedure(p->sdk, "Fg_getParameterWithType"));
    p->freeGrabber = reinterpret_cast<Free>(platform::findProcedure(p->sdk, "Fg_FreeGrabber"));
    auto slaveAware = reinterpret_cast<OpenSlaveAware>(platform::findProcedure(p->sdk, "Fg_InitHandleSlaveAware"));
    auto plain = reinterpret_cast<Open>(platform::findProcedure(p->sdk, "Fg_InitHandle"));
    p->design = gdxrt_loadFromMemory(orvo::generated::probeImageData, orvo::generated::probeImageSize, 1);
    if (!p->design) {
        release(p);
        *code = -100;
        return nullptr;
    }
    p->inner = slaveAware ? slaveAware("SimProbeApplet.gdx", board, p->design, flags)
                          : plain ? plain("SimProbeApplet.gdx", board, p->design) : nullptr;
    if (!p->inner || (flags & kFailStartUp)) {
        // A failed open reports the SDK's last error, read with a null handle.
        auto lastError = reinterpret_cast<int32_t (*)(void*)>(platform::findProcedure(p->sdk, "Fg_getLastErrorNumber"));
        const int32_t failure = p->inner ? kStartUpFailure : (lastError ? lastError(nullptr) : -100);
        if (p->inner && p->freeGrabber) p->freeGrabber(p->inner);
        release(p);
        *code = failure;
        return nullptr;
    }
    *code = 0;
    return p;
}

// Ids above 2000000 reach the design through the SDK's inner face; id 1 is the probe's own.
PROBE_EXPORT int32_t Fg_setParameterWithType(void* board, int32_t id, const void* value, uint32_t dma, int32_t type) {
    Probe* p = probeOf(board);
    if (!p) return -2001;
    if (id > 2000000) return p->lastError = p->set(p->inner, id - 2000000, value, dma, type);
    if (id == 1 && value) {
        std::memcpy(&p->ownValue, value, 4);
        return p->lastError = 0;
    }
    return p->lastError = -2070;
}

PROBE_EXPORT int32_t Fg_getParameterWithType(void* board, int32_t id, void* value, uint32_t dma, int32_t type) {
    Probe* p = probeOf(board);
    if (!p) return -2001;
    if (id > 2000000) return p->lastError = p->get(p->inner, id - 2000000, value, dma, type);
    if (id == 1 && value) {
        std::memcpy(value, &p->ownValue, 4);
        return p->lastError = 0;
    }
    return p->lastError = -2070;
}

PROBE_EXPORT int32_t Fg_getNrOfParameter(void* board) { return probeOf(board) ? 1 : -2001; }

PROBE_EXPORT int32_t Fg_getLastErrorNumber(void* board) {
    Probe* p = probeOf(board);
    return p ? p->lastError : -2001;
}

// Answers ten times the float it gets, to show that a float argument survives the forwarding.
PROBE_EXPORT int32_t Shad_SetSubValueLine(void* board, void*, int32_t, int32_t, float sub) {
    return probeOf(board) ? static_cast<int32_t>(sub * 10.0f) : -2001;
}

PROBE_EXPORT int32_t Fg_FreeGrabber(void* board) {
    Probe* p = probeOf(board);
    if (!p) return -2001;
    const int32_t result = p->freeGrabber ? p->freeGrabber(p->inner) : 0;
    release(p);
    *static_cast<void**>(board) = nullptr;
    return result;
}

PROBE_EXPORT int32_t Info(int32_t query, uint32_t, uint32_t, void* inout, const void** text) {
    if (query != 1042) return -2130;
    if (inout) *static_cast<uint64_t*>(inout) = orvo::generated::probeImageSize;
    if (text) *text = orvo::generated::probeImageData;
    return 0;
}
