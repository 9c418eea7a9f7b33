// Many threads setting and getting on one board: every call is served, one after the other.
#include <atomic>
#include <thread>
#include <vector>

#include "tests/models/dual_area_object/ObjectFixture.h"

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
