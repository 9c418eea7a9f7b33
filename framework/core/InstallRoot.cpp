#include "framework/core/InstallRoot.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "framework/core/SpinLockVariableGuard.h"

namespace orvo::tools::logging {

namespace platform = templates::platform;

namespace {

constexpr std::array<std::string_view, 5> RootMarkers = {"bin", "dll", "Hardware Applets", "lib", "lib64"};

#if defined(_WIN32)
constexpr const char* LibraryExtension = ".dll";
#else
constexpr const char* LibraryExtension = ".so";
#endif

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool isRootMarker(std::string_view component) {
    for (std::string_view marker : RootMarkers) {
        if (equalsIgnoringCase(component, marker)) return true;
    }
    return false;
}

// Index of the last separator in [from, to), or npos.
size_t lastSeparator(std::string_view path, size_t from, size_t to) {
    for (size_t i = to; i > from; --i) {
        if (isSeparator(path[i - 1])) return i - 1;
    }
    return std::string_view::npos;
}

// Drops the separators directly before position end.
size_t trimSeparatorsBefore(std::string_view path, size_t end) {
    while (end > 0 && isSeparator(path[end - 1])) --end;
    return end;
}

}  // namespace

bool installRootFromModulePath(std::string_view modulePath, std::string* root) {
    // The first character never counts as a cut: a path must have a separator after it.
    size_t cut = modulePath.empty() ? std::string_view::npos : lastSeparator(modulePath, 1, modulePath.size());
    while (cut != std::string_view::npos) {
        const size_t end = trimSeparatorsBefore(modulePath, cut);
        if (end == 0) return false;
        const size_t previous = lastSeparator(modulePath, 0, end);
        const size_t start = previous == std::string_view::npos ? 1 : previous + 1;
        if (start < end && isRootMarker(modulePath.substr(start, end - start))) {
            const size_t rootEnd = previous == std::string_view::npos ? start : trimSeparatorsBefore(modulePath, previous);
            root->assign(modulePath.substr(0, rootEnd));
            return true;
        }
        // Walk up from the component's leading separator while characters remain before it.
        if (previous == std::string_view::npos || previous == 0) return false;
        cut = previous;
    }
    return false;
}

bool installRootFromEnvironment(std::string* root) {
    const char* value = std::getenv("ORVODIR5_64");
    if (!value) value = std::getenv("ORVODIR5");
    if (!value) return false;
    std::string_view text(value, strnlen(value, InstallPathBufferSize - 1));
    size_t end = text.size();
    while (end > 1 && isSeparator(text[end - 1])) --end;  // the first character always stays
    root->assign(text.substr(0, end));
    return true;
}

bool resolveInstallRoot(const std::string* modulePath, std::string* root) {
    if (modulePath && !modulePath->empty() && modulePath->size() < InstallPathBufferSize &&
        installRootFromModulePath(*modulePath, root)) {
        return true;
    }
    return installRootFromEnvironment(root);
}

const char* findInstallRoot() {
    static std::atomic<int32_t> searchWord{0};
    static char rootBuffer[InstallPathBufferSize];
    static bool found = false;

    platform::SpinLockVariableGuard guard(&searchWord, nullptr);
    if (found) return rootBuffer;

    std::string modulePath;
    // Pinning this library keeps the callbacks handed to the dispatcher valid for good.
    const bool havePath =
        platform::modulePathOfAddress(reinterpret_cast<const void*>(&findInstallRoot), true, &modulePath);
    std::string root;
    if (!resolveInstallRoot(havePath ? &modulePath : nullptr, &root)) return nullptr;
    // Both sources are shorter than the buffer: the module path is checked, the value is cut.
    std::memcpy(rootBuffer, root.data(), root.size());
    rootBuffer[root.size()] = '\0';
    found = true;
    return rootBuffer;
}

bool installLibraryPath(std::string_view root, const char* name, std::string* path) {
    const char separator = platform::pathSeparator();
    std::string result;
    result.reserve(root.size() + 16);
    result.append(root);
    result += separator;
    result += "bin";
    result += separator;
    result += name ? name : "";
    result += LibraryExtension;
    // A path that would not fit the 1024-character buffer (with its NUL) is not used: loading a
    // cut-off path could pick up some other library.
    if (result.size() >= InstallPathBufferSize) return false;
    *path = std::move(result);
    return true;
}

platform::DynamicLibrary* openInstallLibraryAt(std::string_view root, const char* name) {
    std::string path;
    if (!installLibraryPath(root, name, &path)) return nullptr;
    auto* library = new platform::DynamicLibrary(path, false, true);
    if (!library->isLoaded()) {
        delete library;
        return nullptr;
    }
    return library;
}

platform::DynamicLibrary* openInstallLibrary(const char* name) {
    const char* root = findInstallRoot();
    if (!root) return nullptr;
    return openInstallLibraryAt(root, name);
}

}  // namespace orvo::tools::logging
