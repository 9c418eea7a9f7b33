#pragma once
// The applet libraries of a folder, as a host finds them: the files named as this system names a
// library (lib<Name>.so, <Name>.dll on Windows) that export Std_entry. fgsim lists them, and the
// benchmarks and long-run tests measure every one, so an applet added to the build is included
// without a list to keep up.
//
//   forEachAppletLibrary(dir, [](const AppletLibrary& applet, void* module) {
//       ... applet.name ("Cap_PairLiteFrameMosaic"), applet.file, the loaded module ...
//   });
//   for (const std::string& name : appletNames(dir)) Fg_InitBoardEx(name.c_str(), dir.c_str(), ...);

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orvo::fgsim {

struct AppletLibrary {
    std::filesystem::path file;
    std::string name;  // the name a board is opened on
};

// Visits each applet library of `directory` in file-name order, while it is loaded (the module
// handle is the platform layer's). A library file that does not load is passed to onLoadFailure
// with the system's text, when given. False when the directory cannot be read.
bool forEachAppletLibrary(
    const std::string& directory,
    const std::function<void(const AppletLibrary& applet, void* module)>& visit,
    const std::function<void(const std::filesystem::path& file, const std::string& reason)>& onLoadFailure = {});

// The names of the applet libraries of `directory`, in file-name order (empty when none or when
// the directory cannot be read).
std::vector<std::string> appletNames(const std::string& directory);

}  // namespace orvo::fgsim
