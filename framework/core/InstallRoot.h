#pragma once
// The install root of the applet library, and the libraries found below it.
//
// Usage:
//   const char* root = logging::findInstallRoot();   // null when none can be found
//   platform::DynamicLibrary* relay = logging::openInstallLibrary("shared-log-relay");
//   The root is the directory above the nearest "bin", "dll", "Hardware Applets", "lib" or
//   "lib64" directory (case ignored) on this library's own path, counted from the library's own
//   directory upward; otherwise the value of ORVODIR5_64 or, when that is not set, ORVODIR5
//   (trailing separators removed, the first character kept). Both '/' and '\' separate path
//   components. A found root is kept for the life of the process; the search pins this library
//   in memory for good. Without a root, the next call searches again.
//   openInstallLibrary loads "<root>/bin/<name>" with the platform's library extension; a path
//   that would not fit its 1024-character buffer is not loaded at all (null), never cut short.
//   The pieces are exposed for tests: installRootFromModulePath, installRootFromEnvironment,
//   installLibraryPath, openInstallLibraryAt.

#include <string>
#include <string_view>

#include "framework/core/DynamicLibrary.h"

namespace orvo::tools::logging {

inline constexpr size_t InstallPathBufferSize = 1024;

// The root from a library path, or false when no matching directory lies on it.
bool installRootFromModulePath(std::string_view modulePath, std::string* root);
// The root from ORVODIR5_64, else ORVODIR5 (at most 1023 characters), or false when neither is set.
bool installRootFromEnvironment(std::string* root);
// Both searches in order, as findInstallRoot does them; a null or overlong module path skips the first.
bool resolveInstallRoot(const std::string* modulePath, std::string* root);

const char* findInstallRoot();

// "<root>/bin/<name><extension>"; false when it would not fit the path buffer.
bool installLibraryPath(std::string_view root, const char* name, std::string* path);
templates::platform::DynamicLibrary* openInstallLibraryAt(std::string_view root, const char* name);
templates::platform::DynamicLibrary* openInstallLibrary(const char* name);

}  // namespace orvo::tools::logging
