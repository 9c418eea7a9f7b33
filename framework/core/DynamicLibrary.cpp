/*
 * Wraps one library handle. load fills the handle or records the loader's error code and text, and
 * unload releases it. The destructor unloads only when asked to at construction.
 */
#include "framework/core/DynamicLibrary.h"

#include <utility>

namespace orvo::templates::platform {

DynamicLibrary::DynamicLibrary(std::string path, bool unloadAtDestruction, bool loadNow)
    : unloadAtDestruction_(unloadAtDestruction), path_(std::move(path)) {
    if (loadNow) load();
}

DynamicLibrary::~DynamicLibrary() {
    if (unloadAtDestruction_) unload();
}

void DynamicLibrary::load() {
    if (handle_) return;
    LoadError error;
    handle_ = loadLibrary(path_, &error);
    if (handle_) {
        errorCode_ = 0;
        errorText_.clear();
    } else {
        errorCode_ = static_cast<uint32_t>(error.code);
        errorText_ = error.text;
    }
}

int DynamicLibrary::unload() {
    if (!handle_) return 0;
    // On a failed release the handle is kept, so isLoaded stays true and a later unload can try
    // again.
    if (freeLibrary(handle_) != 0) return -1;
    handle_ = nullptr;
    return 0;
}

void* DynamicLibrary::findProcedure(const char* name) const {
    return platform::findProcedure(handle_, name);
}

}  // namespace orvo::templates::platform
