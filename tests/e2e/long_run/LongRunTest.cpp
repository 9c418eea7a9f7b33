// A host that drives the simulated board for hours: many opens and closes of a board on every
// applet of the build, with the defaults applied, and many sets and gets in between. The memory
// the process holds must stay where it was after the first round, and the stand-in's journal,
// which no such program reads, must record nothing unless a test switches it on.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sim/fgsim/AppletLibraries.h"
#include "sim/grabcore5/SimBoard.h"
#include "sim/grabcore5/grabcore5.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVO_LONG_RUN_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ORVO_LONG_RUN_ASAN 1
#endif

#if defined(ORVO_LONG_RUN_ASAN)
#include <sanitizer/allocator_interface.h>
#elif defined(_WIN32)
#include <malloc.h>
#else
#include <malloc.h>
#endif

namespace {

namespace board = orvo::sim::board;

const std::string kLibraryDirectory = std::string(ORVO_BUILD_DIR) + "/lib";

// Bytes of heap in use, as the allocator tells them: the sanitizer's allocator, the C runtime's
// heap that every module of the Windows build allocates from (walked block by block), glibc's.
std::int64_t memoryInUse() {
#if defined(ORVO_LONG_RUN_ASAN)
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#elif defined(_WIN32)
    _HEAPINFO block{};
    std::int64_t used = 0;
    while (_heapwalk(&block) == _HEAPOK) {
        if (block._useflag == _USEDENTRY) used += static_cast<std::int64_t>(block._size);
    }
    return used;
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

// Growth allowed after the first round. An open and close with the journal on used to keep about
// 490 KB; a round of every applet with a leak of that kind ends far above this.
constexpr std::int64_t kAllowedGrowth = 2 * 1024 * 1024;

constexpr std::int32_t kFgWidth = 100;
constexpr std::int32_t kFgTimeout = 600;
constexpr std::int32_t kTypeUInt32 = 2;

constexpr std::int32_t kFgNrOfProcesses = 3070;

// Sets and gets on every port of the applet in turn: each value is read, changed, set, read back
// and set back, so that every set is a real change and the board ends as it started.
void setAndGet(OrvoBoardRecord* b, int calls) {
    std::uint32_t ports = 0;
    ASSERT_EQ(Fg_getParameterWithType(b, kFgNrOfProcesses, &ports, 0, kTypeUInt32), 0);
    ASSERT_GT(ports, 0u);
    for (int i = 0; i < calls; ++i) {
        const std::uint32_t port = static_cast<std::uint32_t>(i) % ports;
        for (const std::int32_t id : {kFgWidth, kFgTimeout}) {
            std::uint32_t start = 0;
            ASSERT_EQ(Fg_getParameterWithType(b, id, &start, port, kTypeUInt32), 0) << id;
            // Widths step by 8 or less on every applet; the timeout takes any value from 2 on.
            const std::uint32_t changed = id == kFgWidth ? start - 8 : start + 1;
            std::uint32_t back = 0;
            ASSERT_EQ(Fg_setParameterWithType(b, id, &changed, port, kTypeUInt32), 0) << id;
            ASSERT_EQ(Fg_getParameterWithType(b, id, &back, port, kTypeUInt32), 0) << id;
            ASSERT_EQ(back, changed) << id;
            ASSERT_EQ(Fg_setParameterWithType(b, id, &start, port, kTypeUInt32), 0) << id;
        }
    }
}

// One open and close of a board on each applet, with `calls` rounds of sets and gets between.
void roundOfEveryApplet(const std::vector<std::string>& applets, int calls) {
    for (const std::string& name : applets) {
        std::int32_t error = 1;
        OrvoBoardRecord* b = Fg_InitBoardEx(name.c_str(), kLibraryDirectory.c_str(), 0, 0, &error);
        ASSERT_NE(b, nullptr) << name << ": error " << error;
        setAndGet(b, calls);
        const bool setAndGetPassed = !::testing::Test::HasFatalFailure();
        EXPECT_EQ(Fg_FreeGrabber(b), 0) << name;
        ASSERT_TRUE(setAndGetPassed) << name;
    }
}

class LongRun : public ::testing::Test {
protected:
    void SetUp() override {
        applets = orvo::fgsim::appletNames(kLibraryDirectory);
        ASSERT_FALSE(applets.empty()) << "no applet library in " << kLibraryDirectory;
    }
    std::vector<std::string> applets;
};

// The journal is as a program finds it: this process never switches it on.
TEST_F(LongRun, OpensClosesSetsAndGetsLeaveTheMemoryWhereItWas) {
    // The first round builds what each library builds once per process.
    roundOfEveryApplet(applets, 10);
    ASSERT_FALSE(HasFatalFailure());
    const std::int64_t before = memoryInUse();
    constexpr int kRounds = 10;
    for (int round = 0; round < kRounds; ++round) {
        roundOfEveryApplet(applets, 10);
        ASSERT_FALSE(HasFatalFailure()) << "round " << round;
    }
    // And one board kept open for a long stretch of sets and gets.
    std::int32_t error = 1;
    OrvoBoardRecord* b = Fg_InitBoardEx(applets.front().c_str(), kLibraryDirectory.c_str(), 0, 0, &error);
    ASSERT_NE(b, nullptr) << error;
    setAndGet(b, 5000);
    EXPECT_EQ(Fg_FreeGrabber(b), 0);
    const std::int64_t grown = memoryInUse() - before;

    const std::int64_t opens = static_cast<std::int64_t>(kRounds * applets.size() + 1);
    EXPECT_LT(grown, kAllowedGrowth) << grown / opens << " bytes kept per open and close";
    EXPECT_TRUE(board::journal().empty()) << "the journal is off unless a test asks for it";
    EXPECT_EQ(board::openBoardCount(), 0);
    EXPECT_EQ(board::openInnerHandleCount(), 0);
}

}  // namespace
