#pragma once
// The state of the fake board SDK libraries that the binding and applet tests load in place of
// grabcore5. A test reaches it through the library's exported fakesdk_state().

#include <cstdint>

// The full fake under the SDK's own library name, relative to the build folder. Windows knows a
// loaded library by its file name, so there it is grabcore5.dll in a folder of its own.
#if defined(_WIN32)
#define FAKESDK_AS_GRABCORE5 "/lib/fake-sdk/grabcore5.dll"
#else
#define FAKESDK_AS_GRABCORE5 "/lib/libfakegrabcore5.so"
#endif

struct FakeSdkState {
    // Opening the inner handle.
    int openCalls = 0;
    int openArgumentCount = 0;       // 4 for the slave-aware form, 3 for the plain one
    const char* gdxName = nullptr;
    void* sdkHandle = nullptr;
    void* designHandle = nullptr;
    std::uint32_t flags = 0;
    bool failOpen = false;           // return a null handle
    int lastErrorAfterFailedOpen = -77;
    void* lastErrorHandle = reinterpret_cast<void*>(1);  // handle passed to Fg_getLastErrorNumber
    int lastErrorCalls = 0;
    // Inner face: parameters by id (ids 1 to 1023), 64-bit cells.
    std::uint64_t cells[1024] = {};
    int setCalls = 0;
    int getCalls = 0;
    int lastId = 0;
    std::uint32_t lastDma = 0;
    int lastType = 0;
    int failCode = 0;                // non-zero: set and get answer it
    int freeCalls = 0;
    void* freedText = nullptr;
    int forwardedCalls = 0;
    std::int64_t forwardResult = 0;  // what the forwarded acquisition procedures answer
    std::int64_t forwardArgs[4] = {};
    int sdkLastError = -4711;        // Fg_getLastErrorNumber on an open handle
    int freeGrabberCalls = 0;
    // Called from the library's destructor, so a test sees when the binding unloads it.
    void (*onUnload)(void* context) = nullptr;
    void* unloadContext = nullptr;
};

// The inner handle the fake hands out.
inline void* fakeInnerHandle() { return reinterpret_cast<void*>(0x1234); }
