#pragma once
// Saving a file so that a save that fails keeps the file it was to replace.
//
//   if (!tools::saveReplacing(path, text)) return kFileAccessError;
//
// The text goes to a new file in the target's folder under a short name of its own
// (".orvo-<process>-<n>.tmp", so a target name as long as a folder entry may be still leaves
// room for it), and that file takes the target's place in one step once all of the text has
// reached it. A save that fails removes what it wrote and leaves the target as it was. A target
// that exists but is no regular file (a device, a FIFO, a folder) is refused rather than
// replaced, and so is one the caller may not write (read-only for that user, or on Windows
// marked read-only), though the folder would let the new file take its place; root writes what
// a plain write by root would.
//
// What the user made of the target stays: a symbolic link stays a link, and the file at the end
// of its chain is the one replaced (written beside that file, in its folder); a dangling link
// gets the file it names, and a loop of links is refused. The new file has the permission bits
// of the one it replaces; a file that did not exist gets the mode new files are created with.
// (Windows: the path is used as given, and no mode is carried.) The file is written through a
// text-mode stream: on Windows its lines end in "\r\n".

#include <cstdio>
#include <string_view>

namespace orvo::tools {

bool saveReplacing(const char* path, std::string_view text);

// Writes `text` at the stream's position and flushes it; true when all of it got through (and
// no earlier write on the stream had failed).
bool writeAll(std::FILE* stream, std::string_view text);

}  // namespace orvo::tools
