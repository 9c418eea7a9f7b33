#include "framework/core/CriticalSection.h"

#include "framework/platform/Platform.h"

namespace orvo::templates::platform {

// The section is recursive for its holder, as a system critical section is; GenericLock::enter
// turns a second entry by the holder into its logic_error instead of letting it nest. The holder
// is known by its thread token, which costs no system call on any entry or exit.

CriticalSection::~CriticalSection() {
    // Release a hold of the destroying thread so the mutex is not destroyed locked; the base
    // then reports the misuse.
    if (owner_.load(std::memory_order_relaxed) == currentThreadToken()) {
        depth_ = 0;
        owner_.store(0, std::memory_order_relaxed);
        mutex_.unlock();
    }
}

void CriticalSection::lock() {
    const uintptr_t self = currentThreadToken();
    if (owner_.load(std::memory_order_relaxed) == self) {
        ++depth_;
        return;
    }
    mutex_.lock();
    owner_.store(self, std::memory_order_relaxed);
    depth_ = 1;
}

bool CriticalSection::tryLock() {
    const uintptr_t self = currentThreadToken();
    if (owner_.load(std::memory_order_relaxed) == self) {
        ++depth_;
        return true;
    }
    if (!mutex_.try_lock()) return false;
    owner_.store(self, std::memory_order_relaxed);
    depth_ = 1;
    return true;
}

void CriticalSection::unlock() {
    // Like its system counterpart, unlocking a section the caller does not hold is undefined;
    // here it is ignored rather than corrupting the mutex.
    if (owner_.load(std::memory_order_relaxed) != currentThreadToken() || depth_ == 0) return;
    if (--depth_ == 0) {
        owner_.store(0, std::memory_order_relaxed);
        mutex_.unlock();
    }
}

}  // namespace orvo::templates::platform
