#pragma once
// GenericLock: an abstract lock with a held mark that detects misuse, and its scoped guard.
//
// Usage:
//   A concrete lock (CriticalSection) implements lock/tryLock/unlock. Code that serialises a
//   section takes it through enter()/leave() or, better, through a guard:
//     platform::CriticalSection section;            // a member of the protected object
//     {
//         platform::CriticalSectionGuard guard(&section);   // enter()
//         ...                                               // protected work
//     }                                                     // leave()
//   enter() on a lock that is already marked held (the owning thread entering again) undoes its
//   own lock and throws std::logic_error("GenericLock object got lock but is already marked as
//   locked"); the first hold stays valid. leave() on a lock that is not held throws
//   std::logic_error("GenericLock::leave() called with lock not held").
//   Destroying a lock that is still marked held is reported on stderr; it never throws, because
//   an exception out of a destructor would end the host process.
//   GenericLockGuard(lock, true) also deletes the lock at the end of its scope.

#include <stdexcept>

#include "framework/core/Guard.h"

namespace orvo::templates::patterns {

class GenericLock {
public:
    GenericLock() = default;
    virtual ~GenericLock();

    GenericLock(const GenericLock&) = delete;
    GenericLock& operator=(const GenericLock&) = delete;

    virtual void lock() = 0;
    virtual bool tryLock() = 0;
    virtual void unlock() = 0;

    // Takes the lock and marks it held; see the usage note for the misuse it detects. Both are
    // inline: the object lock of every parameter set and get goes through them.
    void enter() {
        lock();
        if (held_) refuseSecondEntry();
        held_ = true;
    }
    // Clears the held mark and releases the lock.
    void leave() {
        if (!held_) refuseLeaveWithoutHold();
        held_ = false;
        unlock();
    }

    // The held mark; meaningful only to the thread that holds the lock.
    bool isHeld() const { return held_; }

protected:
    // For derived destructors that release their own primitive before this base runs its check.
    void reportDestroyedWhileHeld() const;

private:
    // The misuses enter() and leave() detect; each throws its std::logic_error.
    [[noreturn]] void refuseSecondEntry();
    [[noreturn]] static void refuseLeaveWithoutHold();

    bool held_ = false;
};

class GenericLockGuard : public Guard<GenericLock*> {
public:
    // Calls enter() on the lock; with deleteLock the lock is destroyed at the end of the scope.
    GenericLockGuard(GenericLock* lock, bool deleteLock) : Guard(lock), deleteLock_(deleteLock) { lock_->enter(); }
    ~GenericLockGuard() override {
        if (owns_) {
            // Someone may have left the lock behind this guard's back: reported, not thrown, since
            // a destructor must not throw.
            if (lock_->isHeld()) {
                lock_->leave();
            } else {
                reportLeftBehind();
            }
        }
        if (deleteLock_ && lock_) delete lock_;
    }

private:
    static void reportLeftBehind();

    bool deleteLock_;
};

}  // namespace orvo::templates::patterns
