#pragma once
// Guard<T*>: the common base of the scoped lock guards.
//
// Usage:
//   A guard is created on the stack at the start of a scope and releases its lock at the end
//   of it, on a normal return as well as on an exception. The concrete guards are:
//     - RecursiveMutexGuard   (RecursiveMutex.h)
//     - GenericLockGuard      (GenericLock.h), CriticalSectionGuard (CriticalSection.h)
//     - ReadWriteLockGuard    (ReadWriteLock.h)
//   This base only keeps the lock pointer and the owning flag:
//     patterns::Guard<RecursiveMutex*>& g = guard;
//     g.get();   // the guarded lock
//     g.owns();  // true when the guard has to release the lock at the end of its scope
//   Guards are neither copied nor moved and never allocate.

namespace orvo::templates::patterns {

template <class T>
class Guard;

template <class T>
class Guard<T*> {
public:
    explicit Guard(T* lock) : lock_(lock), owns_(true) {}
    virtual ~Guard() = default;

    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

    T* get() const { return lock_; }
    bool owns() const { return owns_; }

protected:
    T* lock_;
    bool owns_;
};

}  // namespace orvo::templates::patterns
