// The exported entry points of an applet library (compiled into every applet).
#include "framework/applet/Exports.h"

#include <cstring>
#include <new>
#include <type_traits>

#include "framework/applet/AppletDefinition.h"
#include "framework/applet/FgZtWrapper.h"
#include "framework/applet/StdEntry.h"

using orvo::applet::FgZtWrapper;
using orvo::sdk::SdkEntry;

namespace {

// The answer of every export with an integer result when the record holds no object; the exports
// returning pointers answer nullptr instead, and Fg_getEventMask answers 0.
constexpr std::int32_t kNull = orvo::applet::kErrorNullObject;

// A record is the address of a slot that holds the object pointer. Reading through it gives the
// object, or null when the record itself is null or when Fg_FreeGrabber has already cleared the
// slot.
FgZtWrapper* objectOf(void* record) {
    return record ? *static_cast<FgZtWrapper**>(record) : nullptr;
}

// The code of the exception being handled; call only inside a catch block.
std::int32_t currentFailureCode() noexcept {
    // Rethrowing the active exception lets one set of catch clauses sort it. A thrown int is taken
    // as the error code itself, bad_alloc becomes buffer-too-small, and anything else becomes
    // not-supported. Used outside a catch block, the bare throw would end the program.
    try {
        throw;
    } catch (int code) {
        return code;
    } catch (const std::bad_alloc&) {
        return orvo::applet::kErrorBufferTooSmall;
    } catch (...) {
        return orvo::applet::kErrorNotSupported;
    }
}

// Runs fn on the object; an exception becomes the last error and `onFailure` (or, with
// useCode, the failure code itself as the result).
template <class R, class Fn>
R guarded(FgZtWrapper* object, R onFailure, bool useCode, Fn&& fn) noexcept {
    // Every exception from fn stops here, so nothing crosses the exported C boundary. The sorted
    // code is stored as the object's last error, which means the object must be non-null; every
    // caller checks that first.
    try {
        return fn();
    } catch (...) {
        const std::int32_t code = currentFailureCode();
        object->binding().setLastError(code);
        // if constexpr keeps the cast of the int code from being compiled for pointer results
        // (void*, const char*). Those results cannot carry a code, so they always fall back to
        // onFailure.
        if constexpr (std::is_arithmetic_v<R>) {
            if (useCode) return static_cast<R>(code);
        }
        return onFailure;
    }
}

template <class Fn>
std::int32_t guardedCode(FgZtWrapper* object, Fn&& fn) noexcept {
    // Integer exports ask for the code itself. For example, an applet method that throws 7 leaves
    // 7 as the last error and also returns 7 to the host; the 0 passed as onFailure is never
    // returned.
    return guarded<std::int32_t>(object, 0, true, fn);
}

// Calls the same-named SDK procedure on the inner handle: -12 without procedure or handle; a
// negative result leaves the SDK's own last error.
template <class Fn, class R, class... Args>
R forwardToSdk(FgZtWrapper* object, SdkEntry entry, Args... args) {
    orvo::sdk::SdkBinding& binding = object->binding();
    const Fn procedure = binding.getSdkFunctionTable().get<Fn>(entry);
    void* inner = binding.getInnerHandle();
    // Without a procedure or an open inner handle, nothing is called. The missing-procedure code
    // is both stored and returned.
    if (!procedure || !inner) {
        binding.setLastError(orvo::sdk::kErrorProcedureMissing);
        return orvo::sdk::kErrorProcedureMissing;
    }
    const R result = procedure(inner, args...);
    // A result of zero or more clears the last error to 0. A negative result copies the SDK's own
    // last error, so Fg_getLastErrorNumber reports the inner cause rather than the returned
    // number.
    binding.setLastError(result < 0 ? binding.getSdkLastError() : 0);
    return result;
}

}  // namespace

std::int32_t Fg_AcquireEx(void* record, std::int32_t dma, std::int64_t count, std::int32_t flag,
                          std::int64_t memory) {
    FgZtWrapper* object = objectOf(record);
    if (!object) return kNull;
    return guardedCode(object, [&] {
        return forwardToSdk<orvo::sdk::FgAcquireExFn, std::int32_t>(object, SdkEntry::AcquireEx, dma,
                                                                   count, flag, memory);
    });
}

void* Fg_AllocShading(void* record, std::int32_t a, std::int32_t b) {
    FgZtWrapper* object = objectOf(record);
    if (!object) return nullptr;
    return guarded<void*>(object, nullptr, false, [&]() -> void* {
        void* shading = object->allocShading(a, b);
        // The object reports a failed allocation only by returning null, so -1 is recorded as the
        // last error for the host to read.
        object->binding().setLastError(shading ? 0 : -1);
        return shading;
    });
}

// Not guarded: the SDK's free runs first on the inner handle, while the object that owns the
// binding, procedure and handle still exists. The result is that call's answer, or 0 when there
// was no procedure or handle.
std::int32_t Fg_FreeGrabber(void* record) {
    FgZtWrapper* object = objectOf(record);
    if (!object) return kNull;
    std::int32_t result = 0;
    {
        orvo::sdk::SdkBinding& binding = object->binding();
        const auto procedure =
            binding.getSdkFunctionTable().get<orvo::sdk::FgFreeGrabberFn>(SdkEntry::FreeGrabber);
        if (procedure && binding.getInnerHandle()) result = procedure(binding.getInnerHandle());
    }
    // Clearing the slot after the delete makes any later call through the same record find no
    // object and answer kNull instead of reaching freed memory.
    delete object;
    *static_cast<FgZtWrapper**>(record) = nullptr;
    return result;
}

std::int32_t Fg_FreeShading(void* record, void* shading) {
    FgZtWrapper* object = objectOf(record);
    if (!object) return kNull;
    // The code freeShading returns is recorded as the last error, and what setLastError hands back
    // becomes the export's result.
    return guardedCode(object, [&] { return object->binding().setLastError(object->freeShading(shading)); });
}

std::int32_t Fg_freeParameterStringWithType(void* record, std::int32_t id, void* text,
                                            std::uint32_t dma, std::int32_t type) {
    FgZtWrapper* object = objectOf(record);
    if (!object) return kNull;
    // Only the string-pointer type is freed. Any other type is refused before the object is
    // reached and leaves the last error unchanged.
    if (type != orvo::applet::kTypeStringPointer) return orvo::applet::kErrorWrongStringType;
    return guardedCode(object, [&] {
        return object->freeParameterString(id, text, dma, orvo::applet::kTypeStringPointer);
    });
}

std::int32_t Fg_getAppletId(void* record, std::int64_t ignored) {
    FgZtWrapper* object = objectOf(record);
    if (!object) return kNull;
    return guardedCode(object, [&] {
        return forwardToSdk<orvo::sdk::FgGetAppletIdFn, std::int32_t>(object, SdkEntry::GetAppletId,
                                                                     ignored);
    });
}

std::uint64_t Fg_getEventMask(void* record, const char* name) {
    FgZtWrapper* object = objectOf(record);
    if (!object) return 0;
    return guarded<std::uint64_t>(object, 0, false, [&] { return object->getEventMask(name); });
}

const char* Fg_getEventName(void* record, std::uint64_t mask) {
    FgZtWrapper* object = objectOf(record);
    if (!object) return nullptr;
    return guarded<const char*>(object, nullptr, false, [&] { return object->getEventName(mask); });
}

std::int32_t Fg_getLastErrorNumber(void* record) {
    FgZtWrapper* object = objectOf(record);
    if (!object) return kNull;
    // Unguarded, so reading the last error does not itself change it.
    return object->binding().getLastError();
}

std::int64_t Fg_getLastPicNumberBlockingEx(void* record, std::int64_t picture, std::int32_t dma,
                                           std::int32_t timeout, std::int64_t memory) {
    FgZtWrapper* object = objectOf(record);
    if (!object) return kNull;
    // 64-bit results use the failure code too: a thrown code comes back as the picture number,
    // widened to int64.
    return guarded<std::int64_t>(object, 0, true, [&] {
        return forwardToSdk<orvo::sdk::FgGetLastPicNumberBlockingExFn, std::int64_t>(
            object, SdkEntry::GetLastPicNumberBlockingEx, picture, dma, timeout, memory);
    });
}

std::int64_t Fg_getLastPicNumberEx(void* record, std::int32_t dma, std::int64_t memory) {
    FgZtWrapper* object = objectOf(record);
    if (!object) return kNull;
    return guarded<std::int64_t>(object, 0, true, [&] {
        return forwardToSdk<orvo::sdk::FgGetLastPicNumberExFn, std::int64_t>(
            object, SdkEntry::GetLastPicNumberEx, dma, memory);
    });
}

std::int32_t Fg_getNrOfParameter(void* record) {
    FgZtWrapper* object = objectOf(record);
    if (!object) return kNull;
    return guardedCode(object, [&] { return object->getNrOfParameter(); });
}

std::int32_t Fg_getParameterId(void* record, std::int32_t index) {
    FgZtWrapper* object = objectOf(record);
    if (!object) return kNull;
    return guardedCode(object, [&] { return object->getParameterId(index); });
}

std::int32_t Fg_getParameterIdByName(void* record, const char* name) {
    FgZtWrapper* object = objectOf(record);
    if (!object) return kNull;
    return guardedCode(object, [&] { return object->getParameterIdByName(name); });
}

void* Fg_getParameterInfo(void* record, std::int32_t process) {
    FgZtWrapper* object = objectOf(record);
    if (!object) return nullptr;
    const orvo::sdk::SdkBinding& binding = object->binding();
    // Without the SDK's GetParameterInfo or an open inner handle, the answer is null and no last
    // error is set. A host walking the tree, such as the jobs benchmark, then sees zero nodes.
    if (!binding.getSdkFunctionTable().has(SdkEntry::GetParameterInfo) || !binding.getInnerHandle()) {
        return nullptr;
    }
    return binding.getParameterInfoRoot(process);
}

std::int32_t Fg_getParameterInfoXML(void* record, std::int32_t process, char* buffer,
                                    std::size_t* size) {
    FgZtWrapper* object = objectOf(record);
    if (!object) return kNull;
    // A host first passes a null buffer to learn the size, then calls again with a buffer of that
    // size. The object fills in size in both cases.
    return guardedCode(object, [&] { return object->getParameterInfoXML(process, buffer, size); });
}

const char* Fg_getParameterName(void* record, std::int32_t index) {
    FgZtWrapper* object = objectOf(record);
    if (!object) return nullptr;
    return guarded<const char*>(object, nullptr, false, [&] { return object->getParameterName(index); });
}

std::int32_t Fg_getParameterWithType(void* record, std::int32_t id, void* value, std::uint32_t dma,
                                     std::int32_t type) {
    FgZtWrapper* object = objectOf(record);
    if (!object) return kNull;
    // A getter that writes 32 bits into a 64-bit request must not leave stale upper bits.
    if ((type == 3 || type == 4) && value) std::memset(value, 0, 8);
    // Types 3 and 4 reach the object with their eight bytes already zeroed, so a getter that
    // writes only 32 bits still yields a clean 64-bit value.
    return guardedCode(object, [&] { return object->getParameterWithType(id, value, dma, type); });
}

std::int64_t Fg_getStatusEx(void* record, std::int32_t param, std::int64_t data, std::int32_t dma,
                            std::int64_t memory) {
    FgZtWrapper* object = objectOf(record);
    if (!object) return kNull;
    return guarded<std::int64_t>(object, 0, true, [&] {
        return forwardToSdk<orvo::sdk::FgGetStatusExFn, std::int64_t>(object, SdkEntry::GetStatusEx,
                                                                     param, data, dma, memory);
    });
}

std::int32_t Fg_loadConfig(void* record, const char* fileName) {
    FgZtWrapper* object = objectOf(record);
    if (!object) return kNull;
    return guardedCode(object, [&] {
        // The inner handle is read at call time and passed along. Saving and loading therefore act
        // on the handle currently open, not one cached when the board was created.
        return object->loadConfig(object->binding().getInnerHandle(), fileName);
    });
}

std::int32_t Fg_saveConfig(void* record, const char* fileName) {
    FgZtWrapper* object = objectOf(record);
    if (!object) return kNull;
    return guardedCode(object, [&] {
        return object->saveConfig(object->binding().getInnerHandle(), fileName);
    });
}

std::int32_t Fg_setParameterWithType(void* record, std::int32_t id, const void* value,
                                     std::uint32_t dma, std::int32_t type) {
    FgZtWrapper* object = objectOf(record);
    if (!object) return kNull;
    // Sets go straight to the object's own setter. Only an exception from it is turned into a last
    // error here.
    return guardedCode(object, [&] { return object->setParameterWithType(id, value, dma, type); });
}

std::int32_t Fg_stopAcquireEx(void* record, std::int32_t dma, std::int64_t memory, std::int32_t flag) {
    FgZtWrapper* object = objectOf(record);
    if (!object) return kNull;
    return guardedCode(object, [&] {
        return forwardToSdk<orvo::sdk::FgStopAcquireExFn, std::int32_t>(
            object, SdkEntry::StopAcquireEx, dma, memory, flag);
    });
}

// Info needs no board, so there is no object to record an error on. A failure code is returned
// directly, and an applet whose definition lacks an Info function answers not-supported.
std::int32_t Info(std::int32_t query, std::uint32_t index, std::uint32_t sub, void* inout,
                  const void** text) {
    const orvo::applet::AppletDefinition& definition = orvo::applet::thisApplet();
    if (!definition.info) return orvo::applet::kErrorNotSupported;
    try {
        return definition.info(query, index, sub, inout, text);
    } catch (...) {
        return currentFailureCode();
    }
}

// The macro expands to a whole function body, with the null check and the return, and it needs a
// parameter named record. Each shading export records the object's answer as the last error and
// returns what setLastError hands back.
#define ORVO_SHADING_EXPORT(call)                                                      \
    FgZtWrapper* object = objectOf(record);                                            \
    if (!object) return kNull;                                                         \
    return guardedCode(object, [&] { return object->binding().setLastError(call); });

std::int32_t Shad_FreeAccess(void* record, void* shading) {
    ORVO_SHADING_EXPORT(object->freeShadingAccess(shading))
}
std::int32_t Shad_GetAccess(void* record, void* shading) {
    ORVO_SHADING_EXPORT(object->getShadingAccess(shading))
}
std::int32_t Shad_GetMaxLine(void* record, void* shading) {
    ORVO_SHADING_EXPORT(object->getMaxLine(shading))
}
std::int32_t Shad_SetFixedPatternNoiseLine(void* record, void* access, std::int32_t x,
                                           std::int32_t channel, std::int32_t on) {
    ORVO_SHADING_EXPORT(object->setFixedPatternNoiseLine(access, x, channel, on))
}
std::int32_t Shad_SetMultValueLine(void* record, void* access, std::int32_t x, std::int32_t channel,
                                   float value) {
    ORVO_SHADING_EXPORT(object->setMultValueLine(access, x, channel, value))
}
std::int32_t Shad_SetSubValueLine(void* record, void* access, std::int32_t x, std::int32_t channel,
                                  float value) {
    ORVO_SHADING_EXPORT(object->setSubValueLine(access, x, channel, value))
}
std::int32_t Shad_WriteActLine(void* record, void* shading, std::int32_t line) {
    ORVO_SHADING_EXPORT(object->writeActLine(shading, line))
}

#undef ORVO_SHADING_EXPORT

void* Std_entry(void* sdkHandle, std::int32_t* errorOut, std::uint32_t flags) {
    // The entry the SDK calls to start this applet on its own handle. The library's single
    // definition and the caller's flags go to startApplet, which reports its error through
    // errorOut.
    return orvo::applet::startApplet(orvo::applet::thisApplet(), sdkHandle, errorOut, flags);
}
