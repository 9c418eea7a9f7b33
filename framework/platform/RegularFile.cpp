// The parts of the regular-file services that both sides of the platform layer share.
#include <cstdio>

#include "framework/platform/Platform.h"

namespace orvo::templates::platform {

bool regularFileReadable(const char* path) {
    std::FILE* stream = openRegularFile(path, false);
    if (stream == nullptr) return false;
    std::fclose(stream);
    return true;
}

}  // namespace orvo::templates::platform
