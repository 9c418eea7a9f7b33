/*
 * Finds the file that holds a code address through the platform layer and splits its path into a
 * directory and a platform-neutral base name. Empty results are rejected.
 */
#include "models/common/engine/LibraryLocation.h"

#include "framework/platform/Platform.h"

namespace orvo::models {

namespace platform = templates::platform;

bool splitLibraryPath(const std::string& path, std::string* directory, std::string* baseName) {
    const auto separator = path.find_last_of("/\\");
    if (separator == std::string::npos) return false;
    *directory = path.substr(0, separator);
    *baseName = platform::libraryBaseName(path.substr(separator + 1));
    return true;
}

std::optional<LibraryLocation> locateLibraryOf(const void* address) {
    std::string path;
    if (!platform::modulePathOfAddress(address, false, &path) || path.empty()) return std::nullopt;
    LibraryLocation where;
    if (!splitLibraryPath(path, &where.directory, &where.baseName)) return std::nullopt;
    // A path such as "/libfoo.so" splits into an empty directory, so nothing is returned.
    if (where.directory.empty() || where.baseName.empty()) return std::nullopt;
    return where;
}

}  // namespace orvo::models
