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

void GenericLock::refuseSecondEntry() {
    // The holder itself came back in (the primitive let it through): undo this entry and leave
    // the first hold as it was.
    unlock();
    throw std::logic_error("GenericLock object got lock but is already marked as locked");
}

void GenericLock::refuseLeaveWithoutHold() {
    throw std::logic_error("GenericLock::leave() called with lock not held");
}

void GenericLockGuard::reportLeftBehind() {
    std::fputs("orvo: GenericLock::leave() called with lock not held\n", stderr);
}

}  // namespace orvo::templates::patterns
