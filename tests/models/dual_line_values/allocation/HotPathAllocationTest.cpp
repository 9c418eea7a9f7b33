// The set and get path of the line applets allocates nothing: counted with a replaced global
// operator new (its own binary, so the count sees only this test).
#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/models/dual_line_values/LineValuesFixture.h"

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace dual_line_values {
namespace {

class LineHotPath : public LineValuesTest {};

TEST_P(LineHotPath, SetsAndGetsDoNotAllocate) {
    LineBoard& b = board();
    // The stand-in's journal allocates as it records; it is no part of the applet.
    orvo::sim::board::setJournalEnabled(false);
    std::int32_t value = 0;
    const bool stepped = applet() != DualLineApplet::kTri;
    // Once first, so that what is built once per process (tables, slots) is not counted.
    ASSERT_EQ(b.set(100, 1024, 1), 0);
    ASSERT_EQ(b.get(100, &value, 1), 0);
    ASSERT_EQ(b.get(110086, &value, 0), 0);
    ASSERT_EQ(b.get(14001, &value, 0), 0);
    g_allocations = 0;
    g_counting = true;
    for (std::int32_t i = 0; i < 50; ++i) {
        const std::uint32_t dma = static_cast<std::uint32_t>(i % 2);
        EXPECT_EQ(b.set(100, 512 + 4 * i, dma), 0);            // FG_WIDTH: sorter and window
        EXPECT_EQ(b.get(100, &value, dma), 0);
        EXPECT_EQ(b.set(100, 1002, dma), stepped ? -7080 : 0); // a refused value
        EXPECT_EQ(b.get(110086, &value, dma), 0);              // FG_FILLLEVEL: design reads
        EXPECT_EQ(b.get(14001, &value, dma), 0);               // FG_CCSEL0: computed
    }
    g_counting = false;
    orvo::sim::board::setJournalEnabled(true);
    EXPECT_EQ(g_allocations.load(), 0);
}

INSTANTIATE_TEST_SUITE_P(Applets, LineHotPath, kAllLineApplets, lineAppletTestName);

}  // namespace
}  // namespace dual_line_values
