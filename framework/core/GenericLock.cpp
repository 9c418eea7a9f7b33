#include "framework/core/GenericLock.h"

#include <cstdio>

namespace orvo::templates::patterns {

GenericLock::~GenericLock() {
    // A lock destroyed while held is a usage error of its owner. Throwing here would end the
    // host process, so it is reported and destruction goes on.
    if (held_) reportDestroyedWhileHeld();
}

void GenericLock::reportDestroyedWhileHeld() const {
    std::fputs("orvo: GenericLock object destroyed with lock still held\n", stderr);
}

void GenericLock::enter() {
    lock();
    if (held_) {
        // The holder itself came back in (the primitive let it through): undo this entry and
        // leave the first hold as it was.
        unlock();
        throw std::logic_error("GenericLock object got lock but is already marked as locked");
    }
    held_ = true;
}

void GenericLock::leave() {
    if (!held_) throw std::logic_error("GenericLock::leave() called with lock not held");
    held_ = false;
    unlock();
}

GenericLockGuard::GenericLockGuard(GenericLock* lock, bool deleteLock) : Guard(lock), deleteLock_(deleteLock) {
    lock_->enter();
}

GenericLockGuard::~GenericLockGuard() {
    if (owns_) {
        try {
            lock_->leave();
        } catch (const std::logic_error& error) {
            // Someone left the lock behind this guard's back; a destructor must not throw.
            std::fprintf(stderr, "orvo: %s\n", error.what());
        }
    }
    if (deleteLock_ && lock_) delete lock_;
}

}  // namespace orvo::templates::patterns
