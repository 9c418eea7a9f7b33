#pragma once
// The applet object's connection to the board SDK (grabcore5) and to the loaded hardware applet.
//
// Usage (start-up, on the thread that runs Std_entry):
//   SdkBinding binding(2);                                   // two camera ports
//   binding.bindSdkLibrary("grabcore5.dll", logger);         // 0 or -2031
//   binding.openInnerHandle("X.gdx", sdk, design, flags, logger);  // 0 or the SDK's error
//   binding.setSdkAndAppletHandles(sdk, design);             // the binding now owns the design
// Afterwards (any thread, no lock):
//   binding.setDesignParameter(id, &value, dma, type);       // SDK result, -12 without procedure
//   binding.setLastError(code);                              // the applet's last-error cell
//
// Every procedure is resolved once at start-up; a design-parameter access afterwards is one table
// read and one indirect call. A procedure the SDK does not export stays empty and every forwarder
// answers for it instead of calling through a null pointer: -12 for set, get, free and the SDK's
// last error, 0 ("not resolved") for a design-parameter id and null for the SDK's info tree.
// Destruction unloads grabcore5 first and then releases the design.

#include <atomic>
#include <cstdint>
#include <memory>

#include "framework/platform/Platform.h"
#include "framework/sdk/SdkFunctionTable.h"

namespace orvo::tools::logging {
class Logger;
}
namespace orvo::info {
class ParameterInfoTree;
struct ParameterInfoNode;
}  // namespace orvo::info

namespace orvo::sdk {

class DesignWriteLog;

// Error codes the binding produces itself.
inline constexpr std::int32_t kErrorProcedureMissing = -12;
inline constexpr std::int32_t kErrorNoDesign = -100;
inline constexpr std::int32_t kErrorLibraryMissing = -2031;

class SdkBinding {
public:
    explicit SdkBinding(std::int32_t processCount);
    ~SdkBinding();
    SdkBinding(const SdkBinding&) = delete;
    SdkBinding& operator=(const SdkBinding&) = delete;

    // Start-up. The logger may be null (then nothing is logged).
    std::int32_t bindSdkLibrary(const char* libraryFileName, tools::logging::Logger* logger);
    std::int32_t openInnerHandle(const char* gdxName, void* sdkHandle, void* designHandle,
                                 std::uint32_t flags, tools::logging::Logger* logger);
    void setSdkAndAppletHandles(void* sdkHandle, void* designHandle);

    // Accessors.
    const SdkFunctionTable& getSdkFunctionTable() const { return table_; }
    void* getInnerHandle() const { return innerHandle_; }
    void* getSdkHandle() const { return sdkHandle_; }
    void* getAppletHandle() const { return designHandle_; }
    templates::platform::ModuleHandle getModuleHandle() const { return module_; }
    std::int32_t getProcessCount() const { return processCount_; }
    info::ParameterInfoTree* getParameterInfoTree() const { return tree_.get(); }
    info::ParameterInfoNode* getParameterInfoRoot(std::int32_t process) const;

    std::atomic<std::int32_t>& lastErrorCell() { return lastError_; }
    std::int32_t getLastError() const { return lastError_.load(std::memory_order_relaxed); }
    std::int32_t setLastError(std::int32_t code) {
        lastError_.store(code, std::memory_order_relaxed);
        return code;
    }

    // Forwarders to the SDK on the inner handle.
    std::int32_t getDesignParameterId(const char* name) const;
    std::int32_t setDesignParameter(std::int32_t id, const void* value, std::uint32_t dma,
                                    std::int32_t type) const;
    std::int32_t getDesignParameter(std::int32_t id, void* value, std::uint32_t dma,
                                    std::int32_t type) const;
    std::int32_t freeDesignParameterString(std::int32_t id, void* text, std::uint32_t dma,
                                           std::int32_t type) const;
    const info::ParameterInfoNode* getSdkParameterInfo() const;

    // While a log is set, every design write first keeps what it replaces there (a configuration
    // load, which must be able to take all its writes back). Null: writes go straight through.
    void setWriteLog(DesignWriteLog* log) { writeLog_ = log; }
    std::int32_t getSdkLastError() const;

    // Test access: what start-up resolved for the open.
    bool hasInitHandleSlaveAware() const { return initSlaveAware_ != nullptr; }
    bool hasInitHandle() const { return initHandle_ != nullptr; }

private:
    SdkFunctionTable table_;
    void* innerHandle_ = nullptr;
    void* sdkHandle_ = nullptr;
    void* designHandle_ = nullptr;
    templates::platform::ModuleHandle module_ = nullptr;
    FgInitHandleSlaveAwareFn initSlaveAware_ = nullptr;
    FgInitHandleFn initHandle_ = nullptr;
    FgGetParameterIdByNameFn getParameterIdByName_ = nullptr;
    FgGetLastErrorNumberFn openLastError_ = nullptr;
    std::unique_ptr<info::ParameterInfoTree> tree_;
    DesignWriteLog* writeLog_ = nullptr;
    std::int32_t processCount_;
    std::atomic<std::int32_t> lastError_{0};
};

// The handles of the most recent successful open in this process (the SDK handle given to
// Std_entry and the design handle). A non-null argument replaces the remembered value; the result
// is the remembered value afterwards, so a null argument only reads. Never cleared.
void* currentSdkHandle(void* handle);
void* currentAppletHandle(void* handle);

}  // namespace orvo::sdk
