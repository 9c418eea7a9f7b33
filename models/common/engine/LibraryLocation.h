#pragma once
// Where the applet library that runs this code lies: its directory (where inspect.conf is looked
// for) and its base name (the section of inspect.conf that belongs to it). Every applet object
// asks once, in its constructor.
//
//   std::string section = "none";
//   if (auto where = locateLibraryOf(reinterpret_cast<const void*>(&someFunctionOfTheLibrary))) {
//       section = where->baseName;
//       store.loadFile(where->directory + platform::pathSeparator() + "inspect.conf", true, true);
//   }
//
// The base name is the library's name as on every system: without "lib" and ".so" here, without
// ".dll" on Windows, so one inspect.conf section serves the same applet on both.

#include <optional>
#include <string>

namespace orvo::models {

struct LibraryLocation {
    std::string directory;
    std::string baseName;
};

// Splits a library path at its last '/' or '\\' into the directory and the file's base name.
// False when the path has no separator.
bool splitLibraryPath(const std::string& path, std::string* directory, std::string* baseName);

// The library (or program) that contains `address`, without pinning it; nothing when the system
// does not tell, or when the directory or the base name would be empty.
std::optional<LibraryLocation> locateLibraryOf(const void* address);

}  // namespace orvo::models
