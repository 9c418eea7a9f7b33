// Win32 side of the operating-system layer: the services the applets use on their real target.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "framework/platform/BoundedRead.h"
#include "framework/platform/Platform.h"

namespace orvo::templates::platform {

namespace {

// The system's text for an error code (user default language, inserts ignored), without the
// line end that the system appends.
std::string systemMessage(DWORD code) {
    char* buffer = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
        MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<LPSTR>(&buffer), 0, nullptr);
    std::string text;
    if (length != 0 && buffer) text.assign(buffer, length);
    if (buffer) LocalFree(buffer);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    if (text.empty()) text = "system error " + std::to_string(code);
    return text;
}

}  // namespace

// Windows takes the names as they are; only '/' is turned into '\', since the loader does not
// promise to accept forward slashes in a path.
std::string nativeLibraryName(std::string_view windowsName) {
    std::string name(windowsName);
    for (char& c : name) {
        if (c == '/') c = '\\';
    }
    return name;
}

// Windows decorates a library with nothing but its extension: "name.dll" -> "name".
std::string libraryBaseName(std::string_view fileName) {
    std::string name(fileName);
    const auto dot = name.rfind('.');
    if (dot != std::string::npos) name.resize(dot);
    return name;
}

ModuleHandle loadLibrary(std::string_view name, LoadError* error) {
    const std::string file = nativeLibraryName(name);
    HMODULE module = LoadLibraryA(file.c_str());
    if (error) {
        if (module) {
            error->code = 0;
            error->text.clear();
        } else {
            const DWORD code = GetLastError();
            error->code = static_cast<int>(code);
            error->text = systemMessage(code);
        }
    }
    return reinterpret_cast<ModuleHandle>(module);
}

ModuleHandle findLoadedLibrary(std::string_view name) {
    const std::string file = nativeLibraryName(name);
    HMODULE module = nullptr;
    // Flags 0: the handle comes with a reference, as from LoadLibraryA.
    if (!GetModuleHandleExA(0, file.c_str(), &module)) return nullptr;
    return reinterpret_cast<ModuleHandle>(module);
}

void* findProcedure(ModuleHandle module, const char* name) {
    if (!module || !name) return nullptr;
    FARPROC procedure = GetProcAddress(reinterpret_cast<HMODULE>(module), name);
    return reinterpret_cast<void*>(procedure);
}

int freeLibrary(ModuleHandle module) {
    if (!module) return -1;
    return FreeLibrary(reinterpret_cast<HMODULE>(module)) ? 0 : -1;
}

bool modulePathOfAddress(const void* address, bool addReference, std::string* path) {
    if (!address || !path) return false;
    // Without UNCHANGED_REFCOUNT the call adds a reference that is never given back: the module
    // stays loaded until the process ends.
    DWORD flags = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS;
    if (!addReference) flags |= GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    HMODULE module = nullptr;
    if (!GetModuleHandleExA(flags, static_cast<LPCSTR>(address), &module) || !module) return false;

    // A result that fills the buffer may be cut short: grow until the whole path fits.
    std::vector<char> buffer(MAX_PATH + 1);
    for (;;) {
        const DWORD size = static_cast<DWORD>(buffer.size());
        const DWORD length = GetModuleFileNameA(module, buffer.data(), size);
        if (length == 0) return false;
        if (length < size) {
            path->assign(buffer.data(), length);
            return true;
        }
        if (buffer.size() >= 32768) return false;
        buffer.resize(buffer.size() * 2);
    }
}

// No system call: the id is read from the thread's own environment block in user mode, which is
// cheaper than a thread_local of our own would be in a DLL (emulated TLS with this toolchain).
uint64_t currentThreadId() {
    return static_cast<uint64_t>(GetCurrentThreadId());
}

// The system's thread id serves as the token: never 0, unique while the thread lives, and read
// in user mode (see above).
uintptr_t currentThreadToken() {
    return static_cast<uintptr_t>(GetCurrentThreadId());
}

bool performanceFrequency(int64_t* ticksPerSecond) {
    LARGE_INTEGER frequency;
    if (!QueryPerformanceFrequency(&frequency) || frequency.QuadPart <= 0) return false;
    *ticksPerSecond = static_cast<int64_t>(frequency.QuadPart);
    return true;
}

int64_t performanceCounter() {
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return static_cast<int64_t>(counter.QuadPart);
}

uint32_t tickCount() {
    return static_cast<uint32_t>(GetTickCount());
}

void sleepMilliseconds(uint32_t milliseconds) {
    Sleep(static_cast<DWORD>(milliseconds));
}

bool tempDirectory(std::string* directory) {
    // The first call tells the size (with the NUL); the path may change between the calls, so
    // a second mismatch counts as a failure rather than a loop.
    const DWORD needed = GetTempPathA(0, nullptr);
    if (needed == 0) return false;
    std::vector<char> buffer(static_cast<size_t>(needed) + 1);
    const DWORD length = GetTempPathA(static_cast<DWORD>(buffer.size()), buffer.data());
    if (length == 0 || length >= buffer.size()) return false;
    std::string result(buffer.data(), length);
    if (result.back() != '\\' && result.back() != '/') result += '\\';
    *directory = std::move(result);
    return true;
}

int createExclusiveFile(const char* path) {
    if (!path) return -1;
    return _open(path, _O_RDWR | _O_CREAT | _O_EXCL, _S_IREAD | _S_IWRITE);
}

int closeFile(int descriptor) {
    return _close(descriptor);
}

int removeFile(const char* path) {
    if (!path) return -1;
    return _unlink(path);
}

bool replaceFile(const char* from, const char* to) {
    return from != nullptr && to != nullptr && MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING) != 0;
}

uint64_t currentProcessId() {
    return static_cast<uint64_t>(GetCurrentProcessId());
}

// Links on Windows (and under Wine) are left to the system's own calls, as they always were.
bool linkTarget(const char* path, std::string* target) {
    if (path == nullptr || target == nullptr) return false;
    *target = path;
    return true;
}

// Files here carry no mode bits to hand on (a read-only file is not replaced at all: mayWrite
// refuses it).
bool takePermissionsOf(const char* path, std::FILE* stream) {
    return path != nullptr && stream != nullptr;
}

// The read-only attribute refuses a plain write whoever asks, an administrator too.
bool mayWrite(const char* path) {
    if (path == nullptr) return false;
    const DWORD attributes = GetFileAttributesA(path);
    // No attributes to be had (no file, or a path longer than this call takes): nothing here
    // refuses, and the save's own steps meet whatever else stands in the way.
    return attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY) == 0;
}

namespace {

// A handle of the regular file at `path`, or INVALID_HANDLE_VALUE with *refusal telling why.
// Opening a pipe or a device does not wait; only a disk file that is no directory is kept.
HANDLE openRegular(const char* path, DWORD access, FileRead* refusal, std::uint64_t* size) {
    *refusal = FileRead::Missing;
    if (path == nullptr) return INVALID_HANDLE_VALUE;
    HANDLE file = CreateFileA(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD attributes = GetFileAttributesA(path);
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            *refusal = FileRead::NotRegular;
        }
        return INVALID_HANDLE_VALUE;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(file);
        *refusal = FileRead::NotRegular;
        return INVALID_HANDLE_VALUE;
    }
    *size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    return file;
}

}  // namespace

PathKind pathKind(const char* path) {
    if (path == nullptr) return PathKind::Missing;
    // No access asked for: the handle only describes the file; the backup flag lets it open a folder.
    HANDLE file = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD attributes = GetFileAttributesA(path);
        if (attributes == INVALID_FILE_ATTRIBUTES) return PathKind::Missing;
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::Other : PathKind::RegularFile;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool regular = GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info) &&
                         !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    CloseHandle(file);
    return regular ? PathKind::RegularFile : PathKind::Other;
}

FileRead readRegularFile(const char* path, std::size_t maxBytes, std::string* content) {
    FileRead refusal;
    std::uint64_t size = 0;
    HANDLE file = openRegular(path, GENERIC_READ, &refusal, &size);
    if (file == INVALID_HANDLE_VALUE) return refusal;
    const FileRead result = detail::readBounded(size, maxBytes, content, [&](char* buffer, std::size_t room) {
        DWORD got = 0;
        const DWORD ask = room > 0x40000000u ? 0x40000000u : static_cast<DWORD>(room);
        if (!ReadFile(file, buffer, ask, &got, nullptr)) return -1LL;
        return static_cast<long long>(got);
    });
    CloseHandle(file);
    return result;
}

std::FILE* openRegularFile(const char* path, bool forWriting) {
    FileRead refusal;
    std::uint64_t size = 0;
    HANDLE file = openRegular(path, forWriting ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ, &refusal, &size);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    // Text mode, as fopen opens a stream without 'b'.
    const int descriptor =
        _open_osfhandle(reinterpret_cast<intptr_t>(file), (forWriting ? _O_RDWR : _O_RDONLY) | _O_TEXT);
    if (descriptor < 0) {
        CloseHandle(file);
        return nullptr;
    }
    std::FILE* stream = _fdopen(descriptor, forWriting ? "r+t" : "rt");
    if (stream == nullptr) _close(descriptor);
    return stream;
}

// Both separators are taken, and the colon of a drive ("C:name" is a name in drive C's current folder).
std::size_t folderLength(std::string_view path) {
    const auto separator = path.find_last_of("\\/:");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

char pathListSeparator() {
    return ';';
}

char pathSeparator() {
    return '\\';
}

}  // namespace orvo::templates::platform
