#include "framework/core/ReadWriteLock.h"

namespace orvo::templates::platform {

void ReadWriteLock::lockRead() {
    std::unique_lock<std::mutex> section(section_);
    // New readers stay out while a writer is inside or waiting: writers go first.
    noWriter_.wait(section, [this] { return !writerActive_ && waitingWriters_ == 0; });
    ++activeReaders_;
}

void ReadWriteLock::lockWrite() {
    std::unique_lock<std::mutex> section(section_);
    ++waitingWriters_;
    noReaders_.wait(section, [this] { return activeReaders_ == 0 && !writerActive_; });
    --waitingWriters_;
    writerActive_ = true;
}

void ReadWriteLock::unlock() {
    std::lock_guard<std::mutex> section(section_);
    if (writerActive_) {
        writerActive_ = false;
        // Both waiting writers (on noReaders_) and held-off readers (on noWriter_) may go now.
        noReaders_.notify_all();
        noWriter_.notify_all();
    } else if (activeReaders_ > 0) {
        if (--activeReaders_ == 0) noReaders_.notify_all();
    }
}

int32_t ReadWriteLock::activeReaders() const {
    std::lock_guard<std::mutex> section(section_);
    return activeReaders_;
}

int32_t ReadWriteLock::waitingWriters() const {
    std::lock_guard<std::mutex> section(section_);
    return waitingWriters_;
}

bool ReadWriteLock::writerActive() const {
    std::lock_guard<std::mutex> section(section_);
    return writerActive_;
}

ReadWriteLockGuard::ReadWriteLockGuard(ReadWriteLock* lock, int32_t mode) : Guard(lock), mode_(mode) {
    if (mode == Read) {
        lock_->lockRead();
    } else if (mode == Write) {
        lock_->lockWrite();
    } else {
        owns_ = false;  // nothing taken, nothing to give back
    }
}

ReadWriteLockGuard::~ReadWriteLockGuard() {
    if (owns_) lock_->unlock();
}

}  // namespace orvo::templates::platform
