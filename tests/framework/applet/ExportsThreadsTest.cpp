// The exports on one board from several threads (also run under ThreadSanitizer): every set and
// get is served, one after the other, and the configuration operations, the description and the
// release of handed-out texts wait for the holder of the object's lock.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "framework/applet/FgZtWrapper.h"
#include "tests/framework/applet/ObjectFixture.h"

namespace {

using object_test::Board;
using object_test::ObjectFixture;

class ThreadsTest : public ObjectFixture {};

TEST_F(ThreadsTest, EightThreadsOfTenThousandSetsAndGetsAllSucceed) {
    Board board;
    ASSERT_NE(board.open(), nullptr);
    // Start-up reads and writes the design too; count only what the threads do.
    const int setsBefore = sdk_->setCalls;
    const int getsBefore = sdk_->getCalls;
    constexpr int kThreads = 8;
    constexpr int kCalls = 10000;
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            const int32_t id = 2000001 + t;  // a design parameter of its own per thread
            for (int i = 0; i < kCalls; ++i) {
                const uint32_t value = static_cast<uint32_t>(t * kCalls + i);
                if (Fg_setParameterWithType(board.record, id, &value, t % 2, 2) != 0) ++failures;
                uint32_t back = 0;
                if (Fg_getParameterWithType(board.record, id, &back, t % 2, 2) != 0 || back != value) ++failures;
                int32_t processes = 0;
                if (Fg_getParameterWithType(board.record, 3070, &processes, 0, 1) != 0 || processes != 2) {
                    ++failures;
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(sdk_->setCalls - setsBefore, kThreads * kCalls);
    EXPECT_EQ(sdk_->getCalls - getsBefore, kThreads * kCalls);
}

}  // namespace

// The configuration operations, the description and the release of handed-out texts take the
// object's lock, so they wait for a set or get that holds it on another thread instead of running
// beside it. A load reads its file before it takes the lock: a file it refuses is refused without
// waiting.
namespace {

using namespace std::chrono_literals;
using object_test::Board;
using object_test::ObjectFixture;

class ObjectLockTest : public ObjectFixture {
protected:
    void SetUp() override {
        ObjectFixture::SetUp();
        ASSERT_NE(board_.open(1), nullptr);
        directory_ = std::filesystem::path(ORVO_BUILD_DIR) / "applet_exports_lock";
        std::filesystem::create_directories(directory_);
    }
    orvo::applet::FgZtWrapper& object() { return *static_cast<orvo::applet::FgZtWrapper*>(board_.record[0]); }
    std::string path(const char* name) const { return (directory_ / name).string(); }

    // Runs the call on another thread while this thread holds the object's lock: the call must
    // not finish until the lock is given back. Returns the call's result.
    int32_t runWhileLockIsHeld(const std::function<int32_t()>& call) {
        object().objectLock().enter();
        std::atomic<bool> done{false};
        int32_t result = 12345;
        std::thread other([&] {
            result = call();
            done = true;
        });
        std::this_thread::sleep_for(100ms);
        EXPECT_FALSE(done.load()) << "the call ran while another thread held the object's lock";
        object().objectLock().leave();
        other.join();
        EXPECT_TRUE(done.load());
        return result;
    }

    // Runs the call on another thread while this thread holds the object's lock: the call must
    // finish without it. Returns the call's result.
    int32_t runBesideTheLockHolder(const std::function<int32_t()>& call) {
        object().objectLock().enter();
        std::future<int32_t> result = std::async(std::launch::async, call);
        EXPECT_EQ(result.wait_for(10s), std::future_status::ready) << "the call waited for the object's lock";
        object().objectLock().leave();
        return result.get();
    }

    Board board_;
    std::filesystem::path directory_;
};

TEST_F(ObjectLockTest, ConfigurationOperationsWaitForTheLockHolder) {
    const std::string file = path("held.mcf");
    std::filesystem::remove(file);
    EXPECT_EQ(runWhileLockIsHeld([&] { return Fg_saveConfig(board_.record, file.c_str()); }), 0);
    EXPECT_TRUE(std::filesystem::exists(file));
    // This fixture's SDK holds no design values, so some setters refuse the file's values; the
    // load answers the same whether or not it had to wait.
    const int32_t loadAlone = Fg_loadConfig(board_.record, file.c_str());
    EXPECT_EQ(runWhileLockIsHeld([&] { return Fg_loadConfig(board_.record, file.c_str()); }), loadAlone);
}

// Paths that name no regular file are refused while reading, before the lock: a FIFO without a
// writer or a device without an end can hold up neither the caller nor the object.
TEST_F(ObjectLockTest, RefusedFilesAreRefusedWithoutTheLock) {
    std::vector<std::string> refused = {path("missing.mcf"), path("folder.mcf")};
    std::filesystem::remove_all(path("folder.mcf"));
    std::filesystem::create_directories(path("folder.mcf"));
#ifndef _WIN32
    std::filesystem::remove(path("pipe.mcf"));
    ASSERT_EQ(mkfifo(path("pipe.mcf").c_str(), 0600), 0);
    std::filesystem::remove(path("zero.mcf"));
    std::filesystem::create_symlink("/dev/zero", path("zero.mcf"));
    refused.push_back(path("pipe.mcf"));
    refused.push_back(path("zero.mcf"));
#endif
    for (const std::string& file : refused) {
        SCOPED_TRACE(file);
        EXPECT_EQ(runBesideTheLockHolder([&] { return Fg_loadConfig(board_.record, file.c_str()); }), -2076);
    }
}

// The description is read under the lock that a set holds while it moves limits: a size query
// and a fetch each wait for the holder, and both see the same state.
TEST_F(ObjectLockTest, DescriptionWaitsForTheLockHolder) {
    std::size_t size = 0;
    const int32_t alone = Fg_getParameterInfoXML(board_.record, 0, nullptr, &size);
    std::size_t heldSize = 0;
    EXPECT_EQ(runWhileLockIsHeld([&] { return Fg_getParameterInfoXML(board_.record, 0, nullptr, &heldSize); }), alone);
    EXPECT_EQ(heldSize, size);
    if (alone == 0) {
        std::string text(size, '\0');
        EXPECT_EQ(runWhileLockIsHeld([&] { return Fg_getParameterInfoXML(board_.record, 0, text.data(), &heldSize); }),
                  0);
    }
}

TEST_F(ObjectLockTest, HandedOutTextIsTakenBackUnderTheLock) {
    union {
        char name[64];
        char* pointer;
    } cell{};
    std::strcpy(cell.name, "FG_WIDTH");
    ASSERT_EQ(Fg_getParameterWithType(board_.record, 24114, &cell, 0, 22), 0);  // FG_PARAMETER_DESCRIPTION
    char* text = cell.pointer;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(runWhileLockIsHeld([&] { return Fg_freeParameterStringWithType(board_.record, 24114, text, 0, 22); }),
              0);
    EXPECT_EQ(object().handedOutStrings().count(), 0u);
}

}  // namespace
