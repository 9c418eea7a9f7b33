#include "framework/core/SafeSave.h"

#include <atomic>
#include <cstdint>
#include <string>

#include "framework/platform/Platform.h"

namespace orvo::tools {

namespace platform = templates::platform;

namespace {

// Numbers the saves of this process: two saves, on whatever threads, never share a file.
std::atomic<std::uint64_t> saveCounter{0};

std::string partialPathFor(std::string_view target) {
    std::string path(target.substr(0, platform::folderLength(target)));
    path += ".orvo-";
    path += std::to_string(platform::currentProcessId());
    path += '-';
    path += std::to_string(saveCounter.fetch_add(1, std::memory_order_relaxed));
    path += ".tmp";
    return path;
}

}  // namespace

bool writeAll(std::FILE* stream, std::string_view text) {
    if (stream == nullptr) return false;
    bool ok = text.empty() || std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    ok = std::fflush(stream) == 0 && ok;
    return std::ferror(stream) == 0 && ok;
}

bool saveReplacing(const char* path, std::string_view text) {
    if (path == nullptr || *path == '\0') return false;
    // A link stays: the file at the end of its chain is the one replaced, from its own folder (a
    // rename is only one step within a file system, and it would replace the link itself).
    std::string target;
    if (!platform::linkTarget(path, &target)) return false;
    if (platform::pathKind(target.c_str()) == platform::PathKind::Other) return false;
    // The rename that puts the new file in place asks only for the folder's right: a file that
    // its user may not write (marked read-only to keep it) is refused as a plain write of it
    // would be, before anything is written beside it.
    if (!platform::mayWrite(target.c_str())) return false;
    const std::string partial = partialPathFor(target);
    std::FILE* stream = std::fopen(partial.c_str(), "w");
    if (stream == nullptr) return false;
    // The mode is set before any of the text is written: a file that only its owner may read
    // never stands in a folder with its text readable by others.
    bool ok = platform::takePermissionsOf(target.c_str(), stream) && writeAll(stream, text);
    ok = std::fclose(stream) == 0 && ok;
    if (!ok || !platform::replaceFile(partial.c_str(), target.c_str())) {
        platform::removeFile(partial.c_str());
        return false;
    }
    return true;
}

}  // namespace orvo::tools
