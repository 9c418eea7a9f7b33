#pragma once
// The operating-system layer. Everything that needs an OS header lives behind these functions;
// the rest of the code base speaks only standard C++ and this interface.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace orvo::templates::platform {

using ModuleHandle = void*;

// Error of the last failed loadLibrary: the system's code and its message text.
struct LoadError {
    int code = 0;
    std::string text;
};

// Maps a Windows library name to the native file name: "grabcore5.dll" -> "libgrabcore5.so",
// "dir\\name.dll" -> "dir/libname.so". Names without ".dll" are only given '/' separators.
std::string nativeLibraryName(std::string_view windowsName);

// The base name of a library file as the system decorates it: "libname.so" -> "name" here,
// "name.dll" -> "name" on Windows; any other file name loses only its extension.
std::string libraryBaseName(std::string_view fileName);

// Loads a library (the name is mapped with nativeLibraryName). Symbols stay local to the
// library, so two libraries exporting the same names never bind to each other by accident.
// Returns null on failure and fills *error when given.
ModuleHandle loadLibrary(std::string_view name, LoadError* error = nullptr);

// The handle of a library this process has loaded already, or null; takes a reference.
ModuleHandle findLoadedLibrary(std::string_view name);

// Address of an exported symbol, or null.
void* findProcedure(ModuleHandle module, const char* name);

// 0 on success, -1 on failure (also for a null handle).
int freeLibrary(ModuleHandle module);

// Full path of the library (or executable) that contains the address. With addReference the
// library is pinned: it stays loaded until the process ends. False when it cannot be found.
bool modulePathOfAddress(const void* address, bool addReference, std::string* path);

// Id of the calling thread, as the system numbers threads (what logs show). A system call on
// POSIX: keep it off hot paths (currentThreadToken is for owner checks).
uint64_t currentThreadId();

// A token of the calling thread for owner checks: never 0, and unique among the threads alive in
// the process (a token may come back once its thread has ended). No system call and no lookup, so
// the object lock of every parameter set and get can ask for it on each entry and exit.
uintptr_t currentThreadToken();

// High-resolution counter: frequency in ticks per second (false when the system has none),
// and the current count.
bool performanceFrequency(int64_t* ticksPerSecond);
int64_t performanceCounter();

// Milliseconds since some fixed point, wrapping at 2^32.
uint32_t tickCount();

void sleepMilliseconds(uint32_t milliseconds);

// Directory for temporary files, with a trailing separator; false when it cannot be had.
bool tempDirectory(std::string* directory);

// Creates a new file that must not exist (read/write, exclusive); descriptor or -1.
int createExclusiveFile(const char* path);
int closeFile(int descriptor);
int removeFile(const char* path);
// Puts `from` in the place of `to` in one step, replacing a file of that name; false when the
// system refuses (both files are then as they were).
bool replaceFile(const char* from, const char* to);
// The running process's id, for names that must not collide between processes.
uint64_t currentProcessId();

// What a save must keep of the file it replaces.
// The file that a write through `path` reaches: `path` itself, or, where it names a symbolic
// link, the end of its chain of links (a relative link counts from the folder of the link). The
// end may not exist yet: a dangling link names the file a save creates. False when the chain
// cannot be followed (a loop, more links than the system follows, a link that cannot be read).
// On Windows `path` itself, as the system's own calls treat it.
bool linkTarget(const char* path, std::string* target);
// Gives the open file behind `stream`, which is to take the place of the file at `path`, that
// file's permission bits. True when they were given, or when there is no file at `path` (the new
// file keeps the mode files are created with); false when they could not be read or given. On
// Windows true, and nothing changes.
bool takePermissionsOf(const char* path, std::FILE* stream);
// Whether the caller may write the file at `path` (links followed), as a plain write of it would
// be let through: true when it may, and when there is no file there (a save creates it); false
// when the file exists and the caller has no right to write it. A save renames a new file over
// the old one, which asks only for the folder's right: this asks for the file's own. POSIX: the
// effective user's right (access(W_OK) for that user), so root writes what a plain write by root
// would. Windows: the read-only attribute, which refuses every user.
bool mayWrite(const char* path);

// Files read by name come from the user: a path may name a FIFO without a writer, a device that
// never ends (/dev/zero) or a directory. Each is opened without waiting and looked at before
// anything is read, so none of them can hold the caller (and the lock it may hold) for good.

// What a path names, links followed; nothing is opened for reading.
enum class PathKind { Missing, RegularFile, Other };
PathKind pathKind(const char* path);

enum class FileRead {
    Done,        // *content holds the whole file
    Missing,     // no file of that name can be opened for reading
    NotRegular,  // a directory, FIFO, device or the like: nothing was read
    TooLarge,    // longer than the limit: nothing is kept
    Failed,      // a read failed part-way
};

// The bytes of the regular file at `path` as they stand on disk (no line-end conversion), at
// most maxBytes of them. *content changes only with Done.
FileRead readRegularFile(const char* path, std::size_t maxBytes, std::string* content);

// True when `path` is a regular file that can be opened for reading.
bool regularFileReadable(const char* path);

// The regular file at `path` as a text-mode stream, for reading ("r") or for reading and
// writing ("r+"); null when it is missing, cannot be opened or is no regular file.
std::FILE* openRegularFile(const char* path, bool forWriting);

// Length of the folder part of a path, its last separator included: 0 for a bare name.
std::size_t folderLength(std::string_view path);

// The separator the system's paths use.
char pathSeparator();

// The separator between the folders of a search-path list: ':' here, ';' on Windows, whose
// paths hold ':' after the drive letter.
char pathListSeparator();

}  // namespace orvo::templates::platform
