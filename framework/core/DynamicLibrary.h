#pragma once
// DynamicLibrary: holder of one dynamically loaded library.
//
// Usage:
//   platform::DynamicLibrary library("/opt/x/bin/shared-log-relay.so",
//                                    /*unloadAtDestruction=*/false, /*loadNow=*/true);
//   if (library.isLoaded()) void* entry = library.findProcedure("name");
//   else report(library.errorCode(), library.errorText());
//   load() does nothing while a handle is held; unload() releases it (0, or -1 when the release
//   fails). With unloadAtDestruction false the library stays in the process after the holder is
//   gone, so entry points handed out from it stay valid.

#include <cstdint>
#include <string>

#include "framework/platform/Platform.h"

namespace orvo::templates::platform {

class DynamicLibrary {
public:
    DynamicLibrary(std::string path, bool unloadAtDestruction, bool loadNow);
    virtual ~DynamicLibrary();

    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    void load();
    bool isLoaded() const { return handle_ != nullptr; }
    int unload();
    void* findProcedure(const char* name) const;

    const std::string& path() const { return path_; }
    uint32_t errorCode() const { return errorCode_; }
    const std::string& errorText() const { return errorText_; }

private:
    ModuleHandle handle_ = nullptr;
    bool unloadAtDestruction_;
    std::string path_;
    uint32_t errorCode_ = 0;
    std::string errorText_;
};

}  // namespace orvo::templates::platform
