// The set and get path of the single-line applets allocates nothing: counted with a replaced global
// operator new (its own binary, so the count sees only this test).
#include <atomic>
#include <cstdlib>
#include <new>

#include "models/single_line/SingleLineApplet.h"
#include "tests/models/dual_area_values/ValuesFixture.h"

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

namespace single_line_values {
namespace {

using A = orvo::models::single_line::SingleLineApplet;

class SingleLineHotPath : public dual_area_values::BasicValuesTest<A> {};

TEST_P(SingleLineHotPath, SetsAndGetsDoNotAllocate) {
    auto& b = board();
    // The stand-in's journal allocates as it records; it is no part of the applet.
    orvo::sim::board::setJournalEnabled(false);
    std::int32_t value = 0;
    double real = 0;
    // Once first, so that what is built once per process (tables, slots) is not counted.
    ASSERT_EQ(b.set(100, 1024, 0), 0);
    ASSERT_EQ(b.get(100, &value, 0), 0);
    ASSERT_EQ(b.get(110086, &value, 0), 0);
    ASSERT_EQ(b.get(14001, &value, 0), 0);
    ASSERT_EQ(b.set(200384, 1001, 0), 0);
    ASSERT_EQ(b.get(200384, &value, 0), 0);
    ASSERT_EQ(b.setDouble(10030, 20.0, 0), 0);
    g_allocations = 0;
    g_counting = true;
    for (std::int32_t i = 0; i < 50; ++i) {
        EXPECT_EQ(b.set(100, 512 + 8 * i, 0), 0);          // FG_WIDTH: sorter, window, stage
        EXPECT_EQ(b.get(100, &value, 0), 0);
        EXPECT_EQ(b.set(100, 1002, 0), -7080);             // a refused value
        EXPECT_EQ(b.set(200384, i % 2 ? 1001 : 1011, 0), 0);   // a routed output
        EXPECT_EQ(b.get(200384, &value, 0), 0);
        EXPECT_EQ(b.setDouble(10030, 10.0 + i, 0), 0);     // FG_LINEEXPOSURE and its maximum
        EXPECT_EQ(b.get(10030, &real, 0, 5), 0);
        EXPECT_EQ(b.get(110086, &value, 0), 0);            // FG_FILLLEVEL: design reads
        EXPECT_EQ(b.get(14001, &value, 0), 0);             // FG_CCSEL0: computed
        EXPECT_EQ(b.set(100, 2048, 1), -2070);             // a DMA index the port does not have
    }
    g_counting = false;
    orvo::sim::board::setJournalEnabled(true);
    EXPECT_EQ(g_allocations.load(), 0);
}

INSTANTIATE_TEST_SUITE_P(Applets, SingleLineHotPath,
                         ::testing::ValuesIn(orvo::models::single_line::kSingleLineApplets),
                         [](const ::testing::TestParamInfo<A>& info) {
                             return std::string(orvo::models::single_line::appletName(info.param));
                         });

}  // namespace
}  // namespace single_line_values
