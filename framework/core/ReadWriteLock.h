#pragma once
// ReadWriteLock: many readers or one writer, writers first; and its scoped guard.
//
// Usage:
//   platform::ReadWriteLock lock;
//   { platform::ReadWriteLockGuard g(&lock, platform::ReadWriteLockGuard::Read);  ... }
//   { platform::ReadWriteLockGuard g(&lock, platform::ReadWriteLockGuard::Write); ... }
//   or lockRead()/lockWrite() with one unlock() for either kind of holder.
//   Writer preference: once a writer waits, new readers are held off until it has been in and
//   out; the writer itself waits for the readers already inside to leave. A thread that holds the
//   lock in either mode must not ask for it again (it would wait for itself).
//   A guard given a mode other than Read or Write takes nothing and owns nothing.
//   activeReaders()/waitingWriters()/writerActive() are snapshots for diagnostics and tests.

#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "framework/core/Guard.h"

namespace orvo::templates::platform {

class ReadWriteLock {
public:
    ReadWriteLock() = default;
    virtual ~ReadWriteLock() = default;

    ReadWriteLock(const ReadWriteLock&) = delete;
    ReadWriteLock& operator=(const ReadWriteLock&) = delete;

    void lockRead();
    void lockWrite();
    void unlock();

    int32_t activeReaders() const;
    int32_t waitingWriters() const;
    bool writerActive() const;

private:
    mutable std::mutex section_;        // guards the counters and the flag
    std::condition_variable noReaders_;  // signalled when the last reader leaves
    std::condition_variable noWriter_;   // signalled when the writer leaves
    int32_t activeReaders_ = 0;
    int32_t waitingWriters_ = 0;
    bool writerActive_ = false;
};

class ReadWriteLockGuard : public patterns::Guard<ReadWriteLock*> {
public:
    static constexpr int32_t Read = 1;
    static constexpr int32_t Write = 2;

    ReadWriteLockGuard(ReadWriteLock* lock, int32_t mode);
    ~ReadWriteLockGuard() override;

    int32_t mode() const { return mode_; }

private:
    int32_t mode_;
};

}  // namespace orvo::templates::platform
