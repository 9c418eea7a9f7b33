#pragma once
// FgZtWrapper: the abstract base of every applet object. Each export of the applet library calls
// exactly one of its virtual operations; the order of the operations below is fixed.
//
// Usage (a group's applet class):
//   class FgZtWrapperImpl : public orvo::applet::FgZtWrapper {
//     public:
//       FgZtWrapperImpl() : FgZtWrapper(2) { ... }
//       int32_t setParameterWithType(int32_t id, const void* v, uint32_t dma, int32_t type) override {
//           return routeSetParameter(id, v, dma, type,
//               [&](int32_t id, const void* v, uint32_t dma, int32_t type) { setSdkParameter(...); });
//       }
//       ...
//   };
// The base implements configuration save/load, the GenApi XML text, the shading refusals and
// event naming from the design; the routing of set, get and string release by id range
// (routeSetParameter, routeGetParameter, routeFreeParameterString) is given to the groups as
// protected helpers so every group routes the same way. The base owns the SdkBinding, the
// object's lock (taken only by set, get, the release of handed-out texts, the configuration
// operations and the GenApi XML) and the texts handed out to callers.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "framework/applet/HandedOutStrings.h"
#include "framework/core/CriticalSection.h"
#include "framework/sdk/SdkBinding.h"

namespace orvo::tools::logging {
class Logger;
}
namespace orvo::files {
class Fg_ConfigFileParser;
}
namespace orvo::info {
struct ParameterInfoNode;
}

namespace orvo::applet {

// Error codes used by the framework's operations.
inline constexpr std::int32_t kErrorReadOnly = -12;
inline constexpr std::int32_t kErrorBufferTooSmall = -500;
inline constexpr std::int32_t kErrorNullObject = -2001;
inline constexpr std::int32_t kErrorUnsupported = -2031;
inline constexpr std::int32_t kErrorUnknownParameter = -2070;
inline constexpr std::int32_t kErrorNoParameterInfo = -2075;
inline constexpr std::int32_t kErrorFileMissing = -2076;
inline constexpr std::int32_t kErrorWrongStringType = -2078;
inline constexpr std::int32_t kErrorNotSupported = -2130;
inline constexpr std::int32_t kErrorConfigRejected = -5000;
inline constexpr std::int32_t kErrorConfigNotWritable = -5001;

// Id ranges of the parameters that reach set and get.
inline constexpr std::int32_t kDirectRegisterIdBase = 1000000;  // DRA_ id = register id + this
inline constexpr std::int32_t kDesignParameterIdBase = 2000000; // DZTA_ id = design id + this

// Type code of a text handed out by pointer.
inline constexpr std::int32_t kTypeStringPointer = 22;

class FgZtWrapper {
public:
    using Logger = tools::logging::Logger;
    using Parser = files::Fg_ConfigFileParser;

    explicit FgZtWrapper(std::int32_t processCount);

    // 1
    virtual Logger* getLogger();
    // 2, 3
    virtual bool loadParameters(Parser& parser) = 0;
    // 0, or a failure when a value could not be written: the save then does not count as done.
    virtual std::int32_t saveParameters(Parser& parser) = 0;
    // 4 to 7: no caller fixes their arguments; every group refuses them.
    virtual std::int32_t processChannelToDma(std::uint32_t channel) = 0;
    virtual std::int32_t mapDmaToFormat(std::uint32_t dma) = 0;
    virtual std::int32_t setDmaAlignment(std::uint32_t dma, std::int32_t alignment) = 0;
    virtual std::int32_t getDmaAlignment(std::uint32_t dma) = 0;
    // 8
    virtual ~FgZtWrapper();
    // 9
    virtual std::int32_t buildParameterInfo() = 0;
    // 10 to 12
    virtual std::int32_t setParameterWithType(std::int32_t id, const void* value, std::uint32_t dma,
                                              std::int32_t type) = 0;
    virtual std::int32_t getParameterWithType(std::int32_t id, void* value, std::uint32_t dma,
                                              std::int32_t type) = 0;
    virtual std::int32_t freeParameterString(std::int32_t id, void* text, std::uint32_t dma,
                                             std::int32_t type) = 0;
    // 13 to 16
    virtual std::int32_t getParameterIdByName(const char* name) = 0;
    virtual const char* getParameterName(std::int32_t index) = 0;
    virtual std::int32_t getParameterId(std::int32_t index) = 0;
    virtual std::int32_t getNrOfParameter() = 0;
    // 17 to 19
    virtual std::int32_t saveConfig(void* innerHandle, const char* fileName);
    virtual std::int32_t loadConfig(void* innerHandle, const char* fileName);
    virtual std::int32_t getParameterInfoXML(std::int32_t process, char* buffer, std::size_t* size);
    // 20 to 28: shading is not supported; the arguments are never read.
    virtual void* allocShading(std::int32_t a, std::int32_t b);
    virtual std::int32_t freeShading(void* shading);
    virtual std::int32_t setSubValueLine(void* access, std::int32_t x, std::int32_t channel, float value);
    virtual std::int32_t setMultValueLine(void* access, std::int32_t x, std::int32_t channel, float value);
    virtual std::int32_t setFixedPatternNoiseLine(void* access, std::int32_t x, std::int32_t channel,
                                                  std::int32_t on);
    virtual std::int32_t getMaxLine(void* shading);
    virtual std::int32_t getShadingAccess(void* shading);
    virtual std::int32_t freeShadingAccess(void* shading);
    virtual std::int32_t writeActLine(void* shading, std::int32_t line);
    // 29, 30
    virtual std::uint64_t getEventMask(const char* name);
    virtual const char* getEventName(std::uint64_t mask);
    // 31 to 34
    virtual const char* getVendorName() = 0;
    virtual const char* getAppletName() = 0;
    virtual const char* getWrapperVersion() = 0;
    virtual std::int32_t getLoadAppletId() = 0;

    // Non-virtual services.
    sdk::SdkBinding& binding() { return *binding_; }
    const sdk::SdkBinding& binding() const { return *binding_; }
    bool directRegisterAccess() const { return directRegisterAccess_; }
    // The described node of an FG parameter, or null (kept by the binding's tree).
    info::ParameterInfoNode* parameterInfoNode(std::int32_t process, std::int32_t fgId) const;
    templates::platform::CriticalSection& objectLock() { return lock_; }
    HandedOutStrings& handedOutStrings() { return handedOutStrings_; }

    FgZtWrapper(const FgZtWrapper&) = delete;
    FgZtWrapper& operator=(const FgZtWrapper&) = delete;

protected:
    // Set, get and release as every group routes them. GroupSet/GroupGet are called under the
    // object's lock as fn(id, value, dma, type) and report failure by throwing an int code.
    // processOfDma maps a DMA index to a process (throws an int for an unknown one);
    // isCameraProcess tells whether a process is a camera process.
    template <class GroupSet>
    std::int32_t routeSetParameter(std::int32_t id, const void* value, std::uint32_t dma,
                                   std::int32_t type, GroupSet&& groupSet);
    template <class GroupGet>
    std::int32_t routeGetParameter(std::int32_t id, void* value, std::uint32_t dma, std::int32_t type,
                                   GroupGet&& groupGet);
    template <class ProcessOfDma, class IsCameraProcess>
    std::int32_t routeFreeParameterString(std::int32_t id, void* text, std::uint32_t dma,
                                          std::int32_t type, ProcessOfDma&& processOfDma,
                                          IsCameraProcess&& isCameraProcess);

    void setDirectRegisterAccess(bool on) { directRegisterAccess_ = on; }

    // Direct register access, under the lock (the width rule is in the .cpp).
    std::int32_t setDirectRegister(std::int32_t registerId, const void* value, std::int32_t type);
    std::int32_t getDirectRegister(std::int32_t registerId, void* value, std::int32_t type);

    // The SDK's own parameters whose texts the SDK hands out and takes back itself.
    static bool isSdkOwnedParameter(std::int32_t id);

private:
    Logger* logger_ = nullptr;
    std::unique_ptr<sdk::SdkBinding> binding_;
    bool directRegisterAccess_ = false;
    templates::platform::CriticalSection lock_;
    HandedOutStrings handedOutStrings_;
};

template <class GroupSet>
std::int32_t FgZtWrapper::routeSetParameter(std::int32_t id, const void* value, std::uint32_t dma,
                                            std::int32_t type, GroupSet&& groupSet) {
    if (!value) return binding_->setLastError(kErrorUnknownParameter);
    templates::platform::CriticalSectionGuard guard(&lock_);
    std::int32_t result = 0;
    if (id > kDesignParameterIdBase) {
        result = binding_->setDesignParameter(id - kDesignParameterIdBase, value, dma, type);
    } else if (directRegisterAccess_ && id > kDirectRegisterIdBase) {
        result = setDirectRegister(id - kDirectRegisterIdBase, value, type);
    } else {
        try {
            groupSet(id, value, dma, type);
        } catch (int code) {
            result = code;
        }
    }
    return binding_->setLastError(result);
}

template <class GroupGet>
std::int32_t FgZtWrapper::routeGetParameter(std::int32_t id, void* value, std::uint32_t dma,
                                            std::int32_t type, GroupGet&& groupGet) {
    if (!value) return binding_->setLastError(kErrorUnknownParameter);
    templates::platform::CriticalSectionGuard guard(&lock_);
    std::int32_t result = 0;
    if (id > kDesignParameterIdBase) {
        result = binding_->getDesignParameter(id - kDesignParameterIdBase, value, dma, type);
    } else if (directRegisterAccess_ && id > kDirectRegisterIdBase) {
        result = getDirectRegister(id - kDirectRegisterIdBase, value, type);
    } else {
        try {
            groupGet(id, value, dma, type);
        } catch (int code) {
            result = code;
        }
    }
    return binding_->setLastError(result);
}

template <class ProcessOfDma, class IsCameraProcess>
std::int32_t FgZtWrapper::routeFreeParameterString(std::int32_t id, void* text, std::uint32_t dma,
                                                   std::int32_t type, ProcessOfDma&& processOfDma,
                                                   IsCameraProcess&& isCameraProcess) {
    if (id > kDesignParameterIdBase) {
        return binding_->setLastError(
            binding_->freeDesignParameterString(id - kDesignParameterIdBase, text, dma, type));
    }
    std::int32_t process = 0;
    try {
        process = processOfDma(dma);
    } catch (int code) {
        return binding_->setLastError(code);
    }
    if (isCameraProcess(process) && isSdkOwnedParameter(id)) {
        return binding_->freeDesignParameterString(id, text, dma, type);
    }
    // Texts are handed out under the lock; they are taken back under it as well, so a release
    // never races a get on another thread.
    templates::platform::CriticalSectionGuard guard(&lock_);
    if (handedOutStrings_.release(text)) return 0;
    return binding_->setLastError(kErrorUnknownParameter);
}

}  // namespace orvo::applet
