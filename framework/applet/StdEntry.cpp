/*
 * Builds an applet object from its definition. start binds the SDK library, loads a design, opens
 * the inner handle and hands both handles to the binding before the definition's completion step.
 * startApplet turns every failure or exception into an error code and a null result.
 */
#include "framework/applet/StdEntry.h"

#include <cstdlib>
#include <memory>
#include <new>

#include "framework/applet/FgZtWrapper.h"
#include "framework/sdk/DesignRuntime.h"

namespace orvo::applet {

namespace {
constexpr std::int32_t kLoadMode = 1;

void* loadDesign(const AppletDefinition& definition) {
    // Only the presence of the variable counts, whatever its value.
    if (std::getenv("__ORVO_FORCE_EXTERNAL_GDX")) {
        return sdk::loadDesignFromFile(definition.gdxFileName, definition.gdxFileKey, kLoadMode);
    }
    return sdk::loadDesignFromMemory(definition.image.data, definition.image.size, kLoadMode);
}

// On each early return the unique_ptr deletes the partly built object. code holds the result of
// the latest step, so a failure reports the code of the step that failed.
FgZtWrapper* start(const AppletDefinition& definition, void* sdkHandle, std::int32_t& code,
                   std::uint32_t flags) {
    std::unique_ptr<FgZtWrapper> object(definition.create());
    sdk::SdkBinding& binding = object->binding();
    code = binding.bindSdkLibrary(kSdkLibraryName, object->getLogger());
    if (code != 0) return nullptr;

    void* design = loadDesign(definition);
    if (!design) {
        code = sdk::kErrorNoDesign;
        return nullptr;
    }
    // Until the binding owns the design, this scope releases it, exactly once and before the
    // object goes (declared after the object, so destroyed before it).
    struct DesignRelease {
        void* design;
        ~DesignRelease() {
            if (design) sdk::releaseDesign(design);
        }
    } release{design};
    code = binding.openInnerHandle(definition.gdxFileName, sdkHandle, design, flags,
                                   object->getLogger());
    if (code != 0) return nullptr;
    // This runs only after openInnerHandle returned 0. Clearing release.design next keeps the
    // scope guard from releasing a design the binding now holds.
    binding.setSdkAndAppletHandles(sdkHandle, design);
    release.design = nullptr;
    definition.complete(*object, flags);
    return object.release();
}
}  // namespace

FgZtWrapper* startApplet(const AppletDefinition& definition, void* sdkHandle, std::int32_t* errorOut,
                         std::uint32_t flags) {
    std::int32_t scratch = 0;
    // A null errorOut sends the code into a local scratch value, so start writes through one
    // reference either way.
    std::int32_t& code = errorOut ? *errorOut : scratch;
    code = 0;
    try {
        return start(definition, sdkHandle, code, flags);
    } catch (const std::bad_alloc&) {
        code = kErrorBufferTooSmall;
    } catch (int thrown) {
        code = thrown;
    } catch (...) {
        code = kErrorNotSupported;
    }
    return nullptr;
}

}  // namespace orvo::applet
