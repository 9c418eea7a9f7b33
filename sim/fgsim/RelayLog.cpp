/*
 * Loads the log dispatcher library at run time, looks up three procedures by name, and later uses
 * two of them to copy out the lines recorded since attach. print does nothing until attach has
 * succeeded. The destructor frees the module that attach kept, and the line count taken in attach
 * marks where print starts.
 */
#include "sim/fgsim/RelayLog.h"

#include <vector>

#include "framework/platform/Platform.h"

namespace orvo::fgsim {

namespace platform = templates::platform;

namespace {
// The lowest level: the applet's loggers then pass every line.
constexpr std::int32_t kShowEveryLevel = 0;
// Size of the buffer given to the copy procedure for each line's text.
constexpr std::size_t kLineCapacity = 4096;
}  // namespace

RelayLog::~RelayLog() {
    if (module_) platform::freeLibrary(module_);
}

// If a procedure is missing, the library is released and both pointers are cleared. module_ is
// never set in that case, so the object stays unattached.
bool RelayLog::attach(const std::string& path) {
    void* module = platform::loadLibrary(path);
    if (!module) return false;
    auto setLevel = reinterpret_cast<void (*)(std::int32_t)>(platform::findProcedure(module, "log_relay_set_registration_level"));
    lineCount_ = reinterpret_cast<LineCount>(platform::findProcedure(module, "log_relay_line_count"));
    copyLine_ = reinterpret_cast<CopyLine>(platform::findProcedure(module, "log_relay_copy_line"));
    if (!setLevel || !lineCount_ || !copyLine_) {
        platform::freeLibrary(module);
        lineCount_ = nullptr;
        copyLine_ = nullptr;
        return false;
    }
    module_ = module;
    setLevel(kShowEveryLevel);
    // The count is taken after the level is lowered, so print skips every line recorded before
    // attach.
    first_ = lineCount_();
    return true;
}

void RelayLog::print(std::FILE* out) const {
    if (!module_) return;
    std::vector<char> text(kLineCapacity);
    const std::size_t count = lineCount_();
    // The count is read once, so lines that arrive while printing are not shown.
    for (std::size_t i = first_; i < count; ++i) {
        std::int32_t level = 0;
        std::uint64_t id = 0;
        // A nonzero answer stops the whole listing, not just that one line.
        if (copyLine_(i, &id, &level, text.data(), text.size()) != 0) break;
        std::fprintf(out, "log [%d] %s\n", level, text.data());
    }
}

}  // namespace orvo::fgsim
