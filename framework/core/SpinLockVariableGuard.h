#pragma once
// SpinLockVariableGuard: a busy-waiting guard on a 32-bit lock word, for very short sections.
//
// Usage:
//   static std::atomic<int32_t> word{0};    // 0 = free, 1 = taken; a static of the using code
//   static std::atomic<uint64_t> owner{0};  // optional: thread id of the holder, 0 = none
//   {
//       platform::SpinLockVariableGuard guard(&word, &owner);
//       ...   // a nested guard on the same word and owner by this thread passes straight through
//   }
//   With an owner word, the thread recorded in it passes without taking anything (and releases
//   nothing at the end of its scope); the outer guard releases the word. Without an owner word
//   (null) the holder must not take the word again: it would spin on itself for ever.
//   The wait spins with the processor's pause hint: no sleep, no yield, no time limit.
//   taken() tells whether this guard took the word.

#include <atomic>
#include <cstdint>

namespace orvo::templates::platform {

struct SpinLockVariableGuard {
    SpinLockVariableGuard(std::atomic<int32_t>* lockWord, std::atomic<uint64_t>* ownerWord);
    virtual ~SpinLockVariableGuard();

    SpinLockVariableGuard(const SpinLockVariableGuard&) = delete;
    SpinLockVariableGuard& operator=(const SpinLockVariableGuard&) = delete;

    bool taken() const { return taken_; }

private:
    std::atomic<int32_t>* lockWord_;
    std::atomic<uint64_t>* ownerWord_;
    bool taken_ = false;
};

}  // namespace orvo::templates::platform
