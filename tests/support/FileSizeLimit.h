#pragma once
// A disk that fills up part-way through a save, for the tests of what a failed save leaves: while
// a FileSizeLimit lives, no file of the process can grow past `bytes` (a write beyond fails with
// EFBIG instead of raising SIGXFSZ). POSIX only; active() is false where the limit cannot be set.

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace orvo::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes) {
        if (getrlimit(RLIMIT_FSIZE, &previous_) != 0) return;
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        active_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        if (active_) setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active() const { return active_; }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
    bool active_ = false;
};

}  // namespace orvo::test
#endif
