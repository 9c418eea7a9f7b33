/*
 * Spins with compare-and-swap until the lock word goes from 0 to 1, recording the holder in the
 * optional owner word; the destructor releases only what its own constructor took.
 */
#include "framework/core/SpinLockVariableGuard.h"

#include "framework/platform/Platform.h"

namespace orvo::templates::platform {

namespace {

inline void pauseHint() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__) || defined(__arm__)
    __asm__ __volatile__("yield");
#endif
}

}  // namespace

SpinLockVariableGuard::SpinLockVariableGuard(std::atomic<int32_t>* lockWord, std::atomic<uint64_t>* ownerWord)
    : lockWord_(lockWord), ownerWord_(ownerWord) {
    const uint64_t self = currentThreadId();
    // The recorded owner passes through: the word is its own already.
    if (ownerWord_ && ownerWord_->load(std::memory_order_relaxed) == self) return;
    for (;;) {
        int32_t expected = 0;
        if (lockWord_->compare_exchange_strong(expected, 1, std::memory_order_seq_cst)) break;
        pauseHint();
    }
    if (ownerWord_) ownerWord_->store(self, std::memory_order_relaxed);
    taken_ = true;
}

SpinLockVariableGuard::~SpinLockVariableGuard() {
    if (!taken_) return;
    // The owner is cleared before the word is freed: cleared after, it could wipe the id that the
    // next holder has just stored.
    if (ownerWord_) ownerWord_->store(0, std::memory_order_relaxed);
    lockWord_->exchange(0, std::memory_order_seq_cst);
}

}  // namespace orvo::templates::platform
