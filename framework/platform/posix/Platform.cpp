// POSIX side of the operating-system layer.
#include "framework/platform/Platform.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/platform/BoundedRead.h"

namespace orvo::templates::platform {

std::string nativeLibraryName(std::string_view windowsName) {
    std::string name(windowsName);
    for (char& c : name) {
        if (c == '\\') c = '/';
    }
    constexpr std::string_view dll = ".dll";
    if (name.size() >= dll.size()) {
        std::string tail = name.substr(name.size() - dll.size());
        for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (tail == dll) {
            name.resize(name.size() - dll.size());
            const auto slash = name.rfind('/');
            const auto base = slash == std::string::npos ? 0 : slash + 1;
            name.insert(base, "lib");
            name += ".so";
        }
    }
    return name;
}

std::string libraryBaseName(std::string_view fileName) {
    std::string name(fileName);
    const auto dot = name.rfind('.');
    const bool sharedObject = dot != std::string::npos && name.compare(dot, std::string::npos, ".so") == 0;
    if (dot != std::string::npos) name.resize(dot);
    if (sharedObject && name.size() > 3 && name.compare(0, 3, "lib") == 0 && name[3] != '.') name.erase(0, 3);
    return name;
}

ModuleHandle loadLibrary(std::string_view name, LoadError* error) {
    const std::string file = nativeLibraryName(name);
    dlerror();
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (error) {
        if (handle) {
            error->code = 0;
            error->text.clear();
        } else {
            const char* text = dlerror();
            error->code = ENOENT;
            error->text = text ? text : "unknown error";
        }
    }
    return handle;
}

ModuleHandle findLoadedLibrary(std::string_view name) {
    const std::string file = nativeLibraryName(name);
    return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
}

void* findProcedure(ModuleHandle module, const char* name) {
    if (!module || !name) return nullptr;
    return dlsym(module, name);
}

int freeLibrary(ModuleHandle module) {
    if (!module) return -1;
    return dlclose(module) == 0 ? 0 : -1;
}

bool modulePathOfAddress(const void* address, bool addReference, std::string* path) {
    Dl_info info{};
    if (!address || dladdr(address, &info) == 0 || !info.dli_fname || !*info.dli_fname) return false;
    std::string file = info.dli_fname;
    if (file.find('/') == std::string::npos) {
        // The main program reports its name as given; ask the system for the full path.
        char buffer[4096];
        const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
        if (n <= 0) return false;
        file.assign(buffer, static_cast<size_t>(n));
    } else if (file[0] != '/') {
        char* resolved = realpath(file.c_str(), nullptr);
        if (resolved) {
            file = resolved;
            std::free(resolved);
        }
    }
    if (addReference) {
        // Pins the library: the handle is never closed.
        (void)dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
    *path = file;
    return true;
}

// A system call each time: only logs and tests ask for it. A cache of it in a thread_local of
// the applet library (loaded at run time) would cost a call into the dynamic loader per access
// and trips LeakSanitizer's bookkeeping of such TLS blocks; the set/get path uses
// currentThreadToken instead.
uint64_t currentThreadId() {
    return static_cast<uint64_t>(syscall(SYS_gettid));
}

// The thread's own control block, which the thread pointer register holds: one load, where a
// thread_local of a library loaded at run time would cost a call into the dynamic loader.
uintptr_t currentThreadToken() {
    return (uintptr_t)pthread_self();
}

bool performanceFrequency(int64_t* ticksPerSecond) {
    timespec res{};
    if (clock_getres(CLOCK_MONOTONIC, &res) != 0) return false;
    *ticksPerSecond = 1000000000;
    return true;
}

int64_t performanceCounter() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

uint32_t tickCount() {
    return static_cast<uint32_t>(performanceCounter() / 1000000);
}

void sleepMilliseconds(uint32_t milliseconds) {
    timespec request{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000};
    while (nanosleep(&request, &request) != 0 && errno == EINTR) {
    }
}

bool tempDirectory(std::string* directory) {
    const char* dir = std::getenv("TMPDIR");
    std::string result = dir && *dir ? dir : "/tmp";
    if (result.back() != '/') result += '/';
    *directory = result;
    return true;
}

int createExclusiveFile(const char* path) {
    return open(path, O_RDWR | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
}

int closeFile(int descriptor) {
    return close(descriptor);
}

int removeFile(const char* path) {
    return unlink(path);
}

bool replaceFile(const char* from, const char* to) {
    return from != nullptr && to != nullptr && std::rename(from, to) == 0;
}

uint64_t currentProcessId() {
    return static_cast<uint64_t>(getpid());
}

bool linkTarget(const char* path, std::string* target) {
    if (path == nullptr || target == nullptr) return false;
    // The number of links the system itself follows in one path before it gives up (ELOOP).
    constexpr int kMaxLinks = 40;
    std::string current(path);
    std::string link;
    for (int followed = 0; followed <= kMaxLinks; ++followed) {
        struct stat info {};
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            // No link (or nothing at all: a new file, or the end of a dangling link).
            *target = std::move(current);
            return true;
        }
        link.resize(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
        ssize_t length;
        while ((length = readlink(current.c_str(), link.data(), link.size())) >= 0 &&
               static_cast<std::size_t>(length) == link.size()) {
            link.resize(link.size() * 2);   // the link changed since lstat, or st_size was 0
        }
        if (length <= 0) return false;
        link.resize(static_cast<std::size_t>(length));
        if (link.front() == '/') {
            current = link;
        } else {
            current.resize(folderLength(current));
            current += link;
        }
    }
    return false;
}

bool takePermissionsOf(const char* path, std::FILE* stream) {
    if (path == nullptr || stream == nullptr) return false;
    struct stat info {};
    if (stat(path, &info) != 0) return errno == ENOENT;
    return fchmod(fileno(stream), info.st_mode & 07777) == 0;
}

bool mayWrite(const char* path) {
    if (path == nullptr) return false;
    // The effective ids, as open() checks them: access() alone would answer for the real user.
    if (faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) == 0) return true;
    return errno == ENOENT;
}

PathKind pathKind(const char* path) {
    struct stat info {};
    if (path == nullptr || stat(path, &info) != 0) return PathKind::Missing;
    return S_ISREG(info.st_mode) ? PathKind::RegularFile : PathKind::Other;
}

namespace {

// A descriptor of the regular file at `path`, or -1 with *refusal telling why. O_NONBLOCK makes
// the open of a FIFO without a writer return at once; it is cleared again for a regular file,
// on which it would change nothing anyway.
int openRegular(const char* path, int access, FileRead* refusal, std::uint64_t* size) {
    *refusal = FileRead::Missing;
    if (path == nullptr) return -1;
    int descriptor;
    do {
        descriptor = open(path, access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        if (errno == EISDIR) *refusal = FileRead::NotRegular;
        return -1;
    }
    struct stat info {};
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(descriptor);
        *refusal = FileRead::NotRegular;
        return -1;
    }
    const int flags = fcntl(descriptor, F_GETFL);
    if (flags >= 0) fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
    *size = static_cast<std::uint64_t>(info.st_size);
    return descriptor;
}

}  // namespace

FileRead readRegularFile(const char* path, std::size_t maxBytes, std::string* content) {
    FileRead refusal;
    std::uint64_t size = 0;
    const int descriptor = openRegular(path, O_RDONLY, &refusal, &size);
    if (descriptor < 0) return refusal;
    const FileRead result = detail::readBounded(size, maxBytes, content, [&](char* buffer, std::size_t room) {
        ssize_t got;
        do {
            got = read(descriptor, buffer, room);
        } while (got < 0 && errno == EINTR);
        return static_cast<long long>(got);
    });
    close(descriptor);
    return result;
}

std::FILE* openRegularFile(const char* path, bool forWriting) {
    FileRead refusal;
    std::uint64_t size = 0;
    const int descriptor = openRegular(path, forWriting ? O_RDWR : O_RDONLY, &refusal, &size);
    if (descriptor < 0) return nullptr;
    std::FILE* stream = fdopen(descriptor, forWriting ? "r+" : "r");
    if (stream == nullptr) close(descriptor);
    return stream;
}

std::size_t folderLength(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

char pathListSeparator() {
    return ':';
}

char pathSeparator() {
    return '/';
}

}  // namespace orvo::templates::platform
