/*
 * Binds the applet to the SDK library at run time and routes design-parameter access through the
 * entry points it resolves. bindSdkLibrary must come first: it finds or loads the library into
 * module_ and fills table_ with one procedure per named entry. openInnerHandle then resolves the
 * init calls from that module and opens innerHandle_, which every later get, set and info call
 * passes on. setDesignParameter lets an attached DesignWriteLog read the old value before each
 * write. Two process-wide atomic cells keep the last non-null outer SDK and applet handles.
 */
#include "framework/sdk/SdkBinding.h"

#include <string>

#include "framework/info/ParameterInfoTree.h"
#include "framework/sdk/DesignRuntime.h"
#include "framework/sdk/DesignWriteLog.h"
#include "framework/sdk/SdkLog.h"

namespace orvo::sdk {

namespace platform = templates::platform;

namespace {
// Relaxed order means a reader sees the stored pointer, but no ordering with other memory is
// promised.
std::atomic<void*> g_currentSdkHandle{nullptr};
std::atomic<void*> g_currentAppletHandle{nullptr};

// A null handle only reads: currentSdkHandle(h) stores h and returns it, and a later
// currentSdkHandle(nullptr) returns h.
void* rememberHandle(std::atomic<void*>& cell, void* handle) {
    if (handle) cell.store(handle, std::memory_order_relaxed);
    return cell.load(std::memory_order_relaxed);
}
}  // namespace

void* currentSdkHandle(void* handle) { return rememberHandle(g_currentSdkHandle, handle); }
void* currentAppletHandle(void* handle) { return rememberHandle(g_currentAppletHandle, handle); }

// The tree is built at once with one root per process, which is the range getParameterInfoRoot
// checks against.
SdkBinding::SdkBinding(std::int32_t processCount)
    : tree_(std::make_unique<info::ParameterInfoTree>(processCount)), processCount_(processCount) {}

SdkBinding::~SdkBinding() {
    // The SDK goes first: its inner handle may still refer to the design while it is loaded.
    if (module_) {
        platform::freeLibrary(module_);
        module_ = nullptr;
    }
    if (designHandle_) {
        releaseDesign(designHandle_);
        designHandle_ = nullptr;
    }
    // Emptying the table leaves no slot pointing into the freed module.
    table_ = SdkFunctionTable{};
    tree_.reset();
}

std::int32_t SdkBinding::bindSdkLibrary(const char* libraryFileName,
                                        tools::logging::Logger* logger) {
    // A null name becomes "", so the lookups and the error message get a valid string.
    const char* name = libraryFileName ? libraryFileName : "";
    // A host that has the SDK loaded already is the SDK we belong to: take that instance, so that
    // a library of the same name elsewhere on the search path cannot stand in for it.
    module_ = platform::findLoadedLibrary(name);
    if (!module_) module_ = platform::loadLibrary(name);
    if (!module_) {
        logLine(logger, 6, std::string("error opening dll '") + name + "'");
        return setLastError(kErrorLibraryMissing);
    }
    // Entries the library lacks are stored as null. Each call checks its slot and reports
    // kErrorProcedureMissing, null or 0, so binding succeeds even when some entries are absent.
    for (const SdkEntryName& e : kSdkEntryNames) {
        table_.setSlot(e.entry, platform::findProcedure(module_, e.name));
    }
    getParameterIdByName_ = reinterpret_cast<FgGetParameterIdByNameFn>(
        platform::findProcedure(module_, "Fg_getParameterIdByName"));
    return 0;
}

std::int32_t SdkBinding::openInnerHandle(const char* gdxName, void* sdkHandle, void* designHandle,
                                         std::uint32_t flags, tools::logging::Logger* logger) {
    // These lookups use module_, so bindSdkLibrary must have succeeded first.
    initSlaveAware_ = reinterpret_cast<FgInitHandleSlaveAwareFn>(
        platform::findProcedure(module_, "Fg_InitHandleSlaveAware"));
    initHandle_ = reinterpret_cast<FgInitHandleFn>(platform::findProcedure(module_, "Fg_InitHandle"));
    openLastError_ = reinterpret_cast<FgGetLastErrorNumberFn>(
        platform::findProcedure(module_, "Fg_getLastErrorNumber"));
    if (!initSlaveAware_ && !initHandle_) {
        logLine(logger, 6, "cannot resolve function 'Fg_InitHandle' and/or 'Fg_InitHandleSlaveAware'");
        return setLastError(kErrorLibraryMissing);
    }
    // The slave-aware call is preferred when both exist; only it receives flags.
    const bool slaveAware = initSlaveAware_ != nullptr;
    innerHandle_ = slaveAware ? initSlaveAware_(gdxName, sdkHandle, designHandle, flags)
                              : initHandle_(gdxName, sdkHandle, designHandle);
    if (innerHandle_) {
        // The global handle cells are updated only when the inner handle opens.
        currentSdkHandle(sdkHandle);
        currentAppletHandle(designHandle);
        return 0;
    }
    logLine(logger, 5,
            std::string(slaveAware ? "error calling 'Fg_InitHandleSlaveAware' (gdxName = '"
                                   : "error calling 'Fg_InitHandle' (gdxName = '") +
                (gdxName ? gdxName : "") + "')");
    // There is no inner handle to ask, so the SDK's error number is read with null.
    std::int32_t code = openLastError_ ? openLastError_(nullptr) : kErrorNoDesign;
    // An open without a handle is a failure even when the SDK has no error to tell: going on
    // would leave an applet object whose every design access goes nowhere.
    if (code == 0) code = kErrorNoDesign;
    return setLastError(code);
}

void SdkBinding::setSdkAndAppletHandles(void* sdkHandle, void* designHandle) {
    // The design handle stored here is released by the destructor through releaseDesign.
    sdkHandle_ = sdkHandle;
    designHandle_ = designHandle;
}

info::ParameterInfoNode* SdkBinding::getParameterInfoRoot(std::int32_t process) const {
    // With processCount 2, processes 0 and 1 give a root; -1 and 2 give null.
    if (!tree_ || process < 0 || process >= processCount_) return nullptr;
    return tree_->getRoot(process);
}

std::int32_t SdkBinding::getDesignParameterId(const char* name) const {
    // Returns 0 when the library has no name lookup.
    if (!getParameterIdByName_) return 0;
    return getParameterIdByName_(innerHandle_, name);
}

std::int32_t SdkBinding::setDesignParameter(std::int32_t id, const void* value, std::uint32_t dma,
                                            std::int32_t type) const {
    const auto fn = table_.get<FgSetParameterWithTypeFn>(SdkEntry::SetParameterWithType);
    if (!fn) return kErrorProcedureMissing;
    // The old value is read through getDesignParameter on this binding before the write, and is
    // kept even if the write then fails; nothing is logged when the setter is missing.
    if (writeLog_ != nullptr) writeLog_->rememberBefore(*this, id, value, dma, type);
    return fn(innerHandle_, id, value, dma, type);
}

std::int32_t SdkBinding::getDesignParameter(std::int32_t id, void* value, std::uint32_t dma,
                                            std::int32_t type) const {
    const auto fn = table_.get<FgGetParameterWithTypeFn>(SdkEntry::GetParameterWithType);
    if (!fn) return kErrorProcedureMissing;
    return fn(innerHandle_, id, value, dma, type);
}

std::int32_t SdkBinding::freeDesignParameterString(std::int32_t id, void* text, std::uint32_t dma,
                                                   std::int32_t type) const {
    const auto fn =
        table_.get<FgFreeParameterStringWithTypeFn>(SdkEntry::FreeParameterStringWithType);
    if (!fn) return kErrorProcedureMissing;
    return fn(innerHandle_, id, text, dma, type);
}

const info::ParameterInfoNode* SdkBinding::getSdkParameterInfo() const {
    const auto fn = table_.get<FgGetParameterInfoFn>(SdkEntry::GetParameterInfo);
    if (!fn) return nullptr;
    // Returns null when the entry is missing; the second argument is passed as 0.
    return static_cast<const info::ParameterInfoNode*>(fn(innerHandle_, 0));
}

std::int32_t SdkBinding::getSdkLastError() const {
    const auto fn = table_.get<FgGetLastErrorNumberFn>(SdkEntry::GetLastErrorNumber);
    // Before an inner handle exists, this reports kErrorProcedureMissing without calling the SDK.
    if (!fn || !innerHandle_) return kErrorProcedureMissing;
    return fn(innerHandle_);
}

}  // namespace orvo::sdk
