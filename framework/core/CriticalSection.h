#pragma once
// CriticalSection: the GenericLock the applet object uses around parameter set and get.
//
// Usage:
//   platform::CriticalSection lock;
//   {
//       platform::CriticalSectionGuard guard(&lock);   // lock.enter()
//       ...
//   }                                                  // lock.leave()
//   or explicitly: lock.enter(); ... lock.leave();
//   Like a system critical section, the raw lock()/unlock() pair may be taken again by the thread
//   that holds it (each lock() needs its unlock()). Through enter() a second entry by the owning
//   thread is refused with std::logic_error("GenericLock object got lock but is already marked as
//   locked") instead of deadlocking or silently nesting; the first hold stays valid.
//   tryLock() returns true when it took the lock (or the caller already holds it).
//   A CriticalSectionGuard never deletes its lock.

#include <atomic>
#include <cstdint>
#include <mutex>

#include "framework/core/GenericLock.h"

namespace orvo::templates::platform {

class CriticalSection : public patterns::GenericLock {
public:
    CriticalSection() = default;
    ~CriticalSection() override;

    void lock() override;
    bool tryLock() override;
    void unlock() override;

private:
    std::mutex mutex_;
    std::atomic<uintptr_t> owner_{0};  // thread token of the holder, 0 when free
    uint32_t depth_ = 0;              // nested raw lock() calls of the holder
};

class CriticalSectionGuard : public patterns::GenericLockGuard {
public:
    explicit CriticalSectionGuard(CriticalSection* lock) : GenericLockGuard(lock, false) {}
    ~CriticalSectionGuard() override = default;
};

}  // namespace orvo::templates::platform
