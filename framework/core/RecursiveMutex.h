#pragma once
// RecursiveMutex: a mutex the holding thread may take again, and its scoped guard.
//
// Usage:
//   platform::RecursiveMutex mutex;          // a member of the protected object
//   {
//       platform::RecursiveMutexGuard guard(&mutex);   // waits without a time limit
//       ...                                            // may take the same mutex again
//   }                                                  // released here
//   Each lock() needs its unlock(); tryLock() returns true when it took the mutex.
//   Used by the inspect.conf store and by every Logger around their containers.

#include <mutex>

#include "framework/core/Guard.h"

namespace orvo::templates::platform {

class RecursiveMutex {
public:
    RecursiveMutex() = default;
    virtual ~RecursiveMutex() = default;

    RecursiveMutex(const RecursiveMutex&) = delete;
    RecursiveMutex& operator=(const RecursiveMutex&) = delete;

    void lock() { mutex_.lock(); }
    bool tryLock() { return mutex_.try_lock(); }
    void unlock() { mutex_.unlock(); }

private:
    std::recursive_mutex mutex_;
};

class RecursiveMutexGuard : public patterns::Guard<RecursiveMutex*> {
public:
    explicit RecursiveMutexGuard(RecursiveMutex* mutex) : Guard(mutex) { lock_->lock(); }
    ~RecursiveMutexGuard() override {
        if (owns_) lock_->unlock();
    }
};

}  // namespace orvo::templates::platform
