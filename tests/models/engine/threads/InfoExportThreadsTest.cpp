// The constant table of Info (engine/InfoExport.h) is built on the first constant query of a member
// (here the dual-line members); several threads asking their
// first constant at the same moment all get the right answers (run under ThreadSanitizer too).

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "tests/support/GroupTables.h"

namespace orvo::models::dual_line {
namespace info_export_threads_test {

using tables::answerInfo;

TEST(DualLineInfoThreads, FirstConstantQueriesAtOnce) {
    constexpr int kThreads = 8;
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::vector<std::int32_t> answers(kThreads * 3, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            ++ready;
            while (!go.load()) std::this_thread::yield();
            const DualLineApplet applet = kDualLineApplets[static_cast<std::size_t>(t % 3)];
            answers[static_cast<std::size_t>(3 * t)] =
                answerInfo(applet, {}, 4352, 0, 0, const_cast<char*>("FG_SIGNAL_CAM1_EXSYNC"), nullptr);
            answers[static_cast<std::size_t>(3 * t + 1)] =
                answerInfo(applet, {}, 4352, 0, 0, const_cast<char*>("TRGINSOFTWARE"), nullptr);
            answers[static_cast<std::size_t>(3 * t + 2)] =
                answerInfo(applet, {}, 4352, 0, 0, const_cast<char*>("FG_COL24"), nullptr);
        });
    }
    while (ready.load() < kThreads) std::this_thread::yield();
    go = true;
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(answers[static_cast<std::size_t>(3 * t)], 2010);
        EXPECT_EQ(answers[static_cast<std::size_t>(3 * t + 1)], -1);
        EXPECT_EQ(answers[static_cast<std::size_t>(3 * t + 2)], t % 3 == 0 ? -2070 : 2);
    }
}

}  // namespace info_export_threads_test
}  // namespace orvo::models::dual_line
