/*
 * Finds the applet libraries of a folder and visits each while it is loaded. forEachAppletLibrary
 * first gathers the regular files whose names match the platform's library naming and sorts them.
 * It then loads each one, passes the module to the visitor only when it exports Std_entry, and
 * frees it again. appletNames runs the same walk and keeps only the names.
 */
#include "sim/fgsim/AppletLibraries.h"

#include <algorithm>
#include <system_error>

#include "framework/platform/Platform.h"

namespace orvo::fgsim {

namespace fs = std::filesystem;
namespace platform = templates::platform;

bool forEachAppletLibrary(
    const std::string& directory, const std::function<void(const AppletLibrary&, void*)>& visit,
    const std::function<void(const fs::path&, const std::string&)>& onLoadFailure) {
    std::vector<fs::path> files;
    std::error_code error;
    // The error_code form of the iterator does not throw. An unreadable directory leaves the loop
    // empty and sets error, which is checked below.
    for (const auto& entry : fs::directory_iterator(directory, error)) {
        const std::string name = entry.path().filename().string();
        // A library file as this system names one: lib<Name>.so, or <Name>.dll on Windows.
        const bool library = name == platform::nativeLibraryName(platform::libraryBaseName(name) + ".dll");
        if (entry.is_regular_file() && library) files.push_back(entry.path());
    }
    if (error) return false;
    // Sorting the full paths gives the file-name order the visitor and appletNames promise.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        platform::LoadError loadError;
        // A file that fails to load is reported and skipped, so one broken library does not stop
        // the walk.
        platform::ModuleHandle module = platform::loadLibrary(file.string(), &loadError);
        if (!module) {
            if (onLoadFailure) onLoadFailure(file, loadError.text);
            continue;
        }
        if (platform::findProcedure(module, "Std_entry")) {
            visit(AppletLibrary{file, platform::libraryBaseName(file.filename().string())}, module);
        }
        // The module is freed right after the visit, so a visitor must not keep the handle or
        // anything from it beyond its call.
        platform::freeLibrary(module);
    }
    return true;
}

std::vector<std::string> appletNames(const std::string& directory) {
    std::vector<std::string> names;
    // The walk's result is ignored, so an unreadable directory yields an empty list rather than an
    // error.
    forEachAppletLibrary(directory, [&names](const AppletLibrary& applet, void*) { names.push_back(applet.name); });
    return names;
}

}  // namespace orvo::fgsim
