// The lock classes: misuse detection of GenericLock, the guards, writer preference of the
// reader/writer lock and the owner pass of the spin guard.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/CriticalSection.h"
#include "framework/core/GenericLock.h"
#include "framework/core/ReadWriteLock.h"
#include "framework/core/RecursiveMutex.h"
#include "framework/core/SpinLockVariableGuard.h"
#include "framework/platform/Platform.h"

namespace {

using namespace std::chrono_literals;
namespace platform = orvo::templates::platform;
namespace patterns = orvo::templates::patterns;

// Waits until the condition holds, failing the test after a generous limit instead of hanging.
template <class Condition>
bool eventually(Condition condition) {
    // The deadline is fixed once before polling, so the whole wait is bounded at ten seconds
    // however often the condition is checked, and each miss sleeps 1 ms instead of spinning a
    // core.
    const auto limit = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Returns the message of a std::logic_error thrown by the action, or the marker "<no exception>"
// when it returns normally, so a failed expectation prints readable text; other exception types
// leave the helper and fail the test.
std::string logicErrorText(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "<no exception>";
}

TEST(CriticalSectionTest, SecondEnterByOwnerThrowsAndFirstHoldStaysValid) {
    platform::CriticalSection lock;
    lock.enter();
    // The refused second entry must throw with exactly this message and leave the lock still held
    // by this thread.
    EXPECT_EQ(logicErrorText([&] { lock.enter(); }), "GenericLock object got lock but is already marked as locked");
    EXPECT_TRUE(lock.isHeld());

    // The first hold still excludes other threads...
    std::atomic<bool> otherGotIn{false};
    // This thread blocks in enter while the main thread holds the lock; the 50 ms sleep gives it
    // time to get in if exclusion were broken, so otherGotIn staying false is a timing check, not
    // a proof.
    std::thread other([&] {
        lock.enter();
        otherGotIn = true;
        lock.leave();
    });
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(otherGotIn);
    // ...and one leave releases it completely: the refused entry left no nesting behind.
    lock.leave();
    // Joining waits for the helper's enter and leave pair, which can only happen after the single
    // leave above.
    other.join();
    EXPECT_TRUE(otherGotIn);
    EXPECT_FALSE(lock.isHeld());
}

TEST(CriticalSectionTest, LeaveWithoutHoldThrows) {
    platform::CriticalSection lock;
    // A never-entered lock and one just released by a balanced enter and leave must both refuse
    // leave with the same message.
    EXPECT_EQ(logicErrorText([&] { lock.leave(); }), "GenericLock::leave() called with lock not held");
    lock.enter();
    lock.leave();
    EXPECT_EQ(logicErrorText([&] { lock.leave(); }), "GenericLock::leave() called with lock not held");
}

TEST(CriticalSectionTest, TryLockFailsWhileAnotherThreadHolds) {
    platform::CriticalSection lock;
    lock.enter();
    bool gotIt = true;
    // The attempt runs on another thread, because the holder is the main thread; the join comes
    // before gotIt is read, and gotIt starts true so false can only come from tryLock.
    std::thread([&] { gotIt = lock.tryLock(); }).join();
    EXPECT_FALSE(gotIt);
    lock.leave();
    // Once the lock is free another thread gets it, and it unlocks only when tryLock succeeded, so
    // nothing stays held afterwards.
    std::thread([&] {
        gotIt = lock.tryLock();
        if (gotIt) lock.unlock();
    }).join();
    EXPECT_TRUE(gotIt);
}

TEST(CriticalSectionTest, DestroyedWhileHeldIsReportedNotThrown) {
    // The destructor reports the misuse on stderr instead of throwing, so stderr is captured to
    // find the message.
    testing::internal::CaptureStderr();
    {
        auto* lock = new platform::CriticalSection;
        lock->enter();
        delete lock;  // a throwing destructor would terminate the process here
    }
    EXPECT_NE(testing::internal::GetCapturedStderr().find("GenericLock object destroyed with lock still held"),
              std::string::npos);
}

TEST(CriticalSectionTest, GuardSerialisesThreads) {
    platform::CriticalSection lock;
    int counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // Four threads each make 10000 guarded increments of a plain int; any lost update would
        // leave the total below 4 × 10000 = 40000.
        threads.emplace_back([&] {
            for (int i = 0; i < 10000; ++i) {
                platform::CriticalSectionGuard guard(&lock);
                ++counter;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(counter, 40000);
    // Every guard has left its scope, so no hold remains.
    EXPECT_FALSE(lock.isHeld());
}

// A lock that counts its destruction, to see what a guard does with it.
struct CountingLock : platform::CriticalSection {
    // The counter belongs to the test and must outlive the lock.
    explicit CountingLock(int* destroyed) : destroyed(destroyed) {}
    // The override compiles only because the base destructor is virtual, which is what lets a
    // guard delete the lock through a base pointer and still reach this count.
    ~CountingLock() override { ++*destroyed; }
    int* destroyed;
};

TEST(GenericLockGuardTest, DeleteFlagDecidesWhetherTheLockIsDestroyed) {
    int destroyed = 0;
    auto* owned = new CountingLock(&destroyed);
    {
        // With the flag true the guard leaves the heap lock at scope exit and then deletes it,
        // moving destroyed from 0 to 1.
        patterns::GenericLockGuard guard(owned, true);
        EXPECT_TRUE(owned->isHeld());
        EXPECT_TRUE(guard.owns());
        EXPECT_EQ(guard.get(), owned);
    }
    EXPECT_EQ(destroyed, 1);  // left first (no "destroyed while held" report), then deleted

    // A stack lock given to CriticalSectionGuard is only released, not deleted, so the count stays
    // 1 until kept itself goes out of scope after the checks.
    CountingLock kept(&destroyed);
    {
        platform::CriticalSectionGuard guard(&kept);
        EXPECT_TRUE(kept.isHeld());
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(kept.isHeld());
}

TEST(GenericLockGuardTest, NestedGuardOnSameLockThrowsAndOuterGuardStillReleases) {
    platform::CriticalSection lock;
    {
        platform::CriticalSectionGuard outer(&lock);
        // The inner guard's constructor re-enters the held lock and throws, so inner is never
        // fully built and its destructor never runs; it therefore cannot leave the lock the outer
        // guard holds.
        EXPECT_THROW(platform::CriticalSectionGuard inner(&lock), std::logic_error);
        EXPECT_TRUE(lock.isHeld());
    }
    EXPECT_FALSE(lock.isHeld());
    // Entering succeeds at once after the outer guard's release, showing the refused inner entry
    // left no stale hold.
    EXPECT_NO_THROW(lock.enter());
    lock.leave();
}

TEST(RecursiveMutexTest, OwnerMayLockAgainOthersWaitForTheLastUnlock) {
    platform::RecursiveMutex mutex;
    std::atomic<bool> otherGotIn{false};
    std::thread other;
    {
        platform::RecursiveMutexGuard outer(&mutex);
        {
            // The same thread locks the recursive mutex a second time without blocking, giving two
            // levels of ownership.
            platform::RecursiveMutexGuard inner(&mutex);
            EXPECT_TRUE(inner.owns());
        }
        // The thread is started while the outer level is still held, so it must block until the
        // outer guard's destructor runs.
        other = std::thread([&] {
            platform::RecursiveMutexGuard guard(&mutex);
            otherGotIn = true;
        });
        std::this_thread::sleep_for(50ms);
        EXPECT_FALSE(otherGotIn);  // one unlock of two does not release
    }
    // The outer scope has ended, releasing the last level, so the waiting thread can finish.
    other.join();
    EXPECT_TRUE(otherGotIn);
}

TEST(ReadWriteLockTest, ReadersShareWritersExclude) {
    platform::ReadWriteLock lock;
    lock.lockRead();
    lock.lockRead();
    // Two read holds coexist and are counted; unlock is the same call for a reader and a writer.
    EXPECT_EQ(lock.activeReaders(), 2);
    lock.unlock();
    lock.unlock();
    EXPECT_EQ(lock.activeReaders(), 0);

    lock.lockWrite();
    EXPECT_TRUE(lock.writerActive());
    std::atomic<bool> readerIn{false};
    // The reader guard blocks while the writer flag is set.
    std::thread reader([&] {
        platform::ReadWriteLockGuard guard(&lock, platform::ReadWriteLockGuard::Read);
        readerIn = true;
    });
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(readerIn);
    lock.unlock();  // a writer's unlock clears the flag and lets the reader in
    reader.join();
    EXPECT_TRUE(readerIn);
    EXPECT_FALSE(lock.writerActive());
}

TEST(ReadWriteLockTest, NewReaderWaitsBehindWaitingWriter) {
    platform::ReadWriteLock lock;
    std::mutex orderMutex;
    std::vector<std::string> order;
    auto record = [&](const char* what) {
        std::lock_guard<std::mutex> guard(orderMutex);
        order.push_back(what);
    };

    // Two read holds are taken first, so the writer below must wait for both of them.
    lock.lockRead();
    lock.lockRead();
    std::thread writer([&] {
        platform::ReadWriteLockGuard guard(&lock, platform::ReadWriteLockGuard::Write);
        record("writer");
        std::this_thread::sleep_for(20ms);
    });
    // The late reader is started only after the writer is counted as waiting, so the order between
    // them is fixed.
    ASSERT_TRUE(eventually([&] { return lock.waitingWriters() == 1; }));

    // Readers are still active, so a lock that admitted new readers freely would let this one in
    // at once; here it must queue behind the waiting writer.
    std::thread lateReader([&] {
        platform::ReadWriteLockGuard guard(&lock, platform::ReadWriteLockGuard::Read);
        record("late reader");
    });
    std::this_thread::sleep_for(50ms);
    {
        std::lock_guard<std::mutex> guard(orderMutex);
        EXPECT_TRUE(order.empty());  // neither the writer nor the late reader is in yet
    }
    // One of two read holds goes, leaving one active reader, which still keeps the writer out.
    lock.unlock();
    std::this_thread::sleep_for(20ms);
    {
        std::lock_guard<std::mutex> guard(orderMutex);
        EXPECT_TRUE(order.empty());  // the writer waits for the second reader too
    }
    // The last read hold goes: the writer enters, records first and holds the lock for 20 ms
    // before the late reader can record.
    lock.unlock();
    writer.join();
    lateReader.join();
    EXPECT_EQ(order, (std::vector<std::string>{"writer", "late reader"}));
    EXPECT_EQ(lock.activeReaders(), 0);
    EXPECT_FALSE(lock.writerActive());
}

TEST(ReadWriteLockTest, GuardWithUnknownModeTakesNothing) {
    platform::ReadWriteLock lock;
    {
        // Mode 3 is neither Read nor Write, so the guard takes nothing, and its destructor
        // releases nothing.
        platform::ReadWriteLockGuard guard(&lock, 3);
        EXPECT_FALSE(guard.owns());
        EXPECT_EQ(lock.activeReaders(), 0);
        EXPECT_FALSE(lock.writerActive());
    }
    // Nothing was given back either: a writer still gets in at once.
    lock.lockWrite();
    lock.unlock();
}

TEST(SpinLockVariableGuardTest, OwnerPassesThroughAndOuterGuardReleases) {
    // Static atomics start at zero and outlive the guards; word reads 1 while taken and 0 when
    // free, and owner holds the taking thread's id or 0.
    static std::atomic<int32_t> word{0};
    static std::atomic<uint64_t> owner{0};
    {
        // The first guard takes the word and records this thread's id as owner.
        platform::SpinLockVariableGuard outer(&word, &owner);
        EXPECT_TRUE(outer.taken());
        EXPECT_EQ(owner.load(), platform::currentThreadId());
        {
            platform::SpinLockVariableGuard inner(&word, &owner);  // would spin for ever otherwise
            EXPECT_FALSE(inner.taken());
        }
        EXPECT_EQ(word.load(), 1);  // the inner guard released nothing
        EXPECT_EQ(owner.load(), platform::currentThreadId());
    }
    // Only the releasing outer guard resets both word and owner to 0.
    EXPECT_EQ(word.load(), 0);
    EXPECT_EQ(owner.load(), 0u);
}

TEST(SpinLockVariableGuardTest, WaitsForOtherThreadThenRecordsItself) {
    static std::atomic<int32_t> word{0};
    static std::atomic<uint64_t> owner{0};
    std::atomic<bool> otherHolds{false};
    std::atomic<bool> release{false};
    uint64_t otherId = 0;
    // This thread takes the word and keeps it until release is set, so the waiter below has to
    // spin.
    std::thread other([&] {
        platform::SpinLockVariableGuard guard(&word, &owner);
        otherId = platform::currentThreadId();
        otherHolds = true;
        while (!release) std::this_thread::sleep_for(1ms);
    });
    ASSERT_TRUE(eventually([&] { return otherHolds.load(); }));

    std::atomic<bool> mainIn{false};
    uint64_t ownerSeenInside = 0;
    // The waiter spins until the other thread's guard releases, then takes the word and records
    // its own id.
    std::thread waiter([&] {
        platform::SpinLockVariableGuard guard(&word, &owner);
        ownerSeenInside = owner.load();
        mainIn = true;
        EXPECT_TRUE(guard.taken());
    });
    // The 30 ms pause shows the waiter is still spinning while the other thread holds the word.
    std::this_thread::sleep_for(30ms);
    EXPECT_FALSE(mainIn);
    release = true;
    other.join();
    waiter.join();
    EXPECT_TRUE(mainIn);
    // The owner seen inside must be the waiter's id: neither the previous holder's nor the cleared
    // value 0.
    EXPECT_NE(ownerSeenInside, otherId);
    EXPECT_NE(ownerSeenInside, 0u);
    EXPECT_EQ(word.load(), 0);
}

TEST(SpinLockVariableGuardTest, WithoutOwnerWordItExcludesThreads) {
    static std::atomic<int32_t> word{0};
    int counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 5000; ++i) {
                // With no owner word the guard only spins on the word, still excluding threads: 4
                // × 5000 = 20000 increments.
                platform::SpinLockVariableGuard guard(&word, nullptr);
                ++counter;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(counter, 20000);
}

}  // namespace
