// The set and get of a region parameter, a stored value and a design parameter allocate nothing:
// counted with a replaced global operator new (its own binary, so the count sees only this test).
#include <atomic>
#include <cstdlib>
#include <new>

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

namespace dual_area_values {
namespace {

class HotPath : public ValuesTest {};

TEST_P(HotPath, WidthSetAndGetDoNotAllocate) {
    ValuesBoard& b = board();
    // The stand-in's journal allocates as it records; it is no part of the applet.
    orvo::sim::board::setJournalEnabled(false);
    std::int32_t value = 0;
    // Once first, so that what is built once per process is not counted.
    ASSERT_EQ(b.set(100, 1024, 1), 0);
    ASSERT_EQ(b.get(100, &value, 1), 0);
    g_allocations = 0;
    g_counting = true;
    for (std::int32_t i = 0; i < 50; ++i) {
        EXPECT_EQ(b.set(100, 512 + 4 * i, i % 2), 0);
        EXPECT_EQ(b.get(100, &value, i % 2), 0);
        EXPECT_EQ(b.set(100, 10, 0), applet() == DualAreaApplet::kTri ? 0 : -7080);
    }
    g_counting = false;
    orvo::sim::board::setJournalEnabled(true);
    EXPECT_EQ(g_allocations.load(), 0);
}

// The other calls a host makes in its loops: a plain stored value (FG_TIMEOUT, which the setter
// passes on to the SDK) and a design parameter by its DZTA_ id, which goes straight to the design.
TEST_P(HotPath, StoredValueAndDesignParameterSetAndGetDoNotAllocate) {
    ValuesBoard& b = board();
    orvo::sim::board::setJournalEnabled(false);
    void* inner = orvo::sim::board::innerHandleOfBoard(b.record());
    ASSERT_NE(inner, nullptr);
    const std::int32_t designId = Fg_getParameterIdByName(inner, "Device1_Process0_Buffer_0_DRAM_A_0_XLength");
    ASSERT_GT(designId, 0);
    const std::int32_t dzta = 2000000 + designId;
    std::int32_t value = 0;
    // The SDK keeps the timeout of each DMA index from its first set on.
    ASSERT_EQ(b.set(600, 5000, 0), 0);
    ASSERT_EQ(b.set(600, 5000, 1), 0);
    ASSERT_EQ(b.get(600, &value, 0), 0);
    ASSERT_EQ(b.set(dzta, 1024, 0, 2), 0);
    ASSERT_EQ(b.get(dzta, &value, 0, 2), 0);
    g_allocations = 0;
    g_counting = true;
    for (std::int32_t i = 0; i < 50; ++i) {
        const std::uint32_t dma = static_cast<std::uint32_t>(i % 2);
        EXPECT_EQ(b.set(600, 5000 + i, dma), 0);  // FG_TIMEOUT
        EXPECT_EQ(b.get(600, &value, dma), 0);
        EXPECT_EQ(b.set(dzta, 1024 + 8 * i, 0, 2), 0);
        EXPECT_EQ(b.get(dzta, &value, 0, 2), 0);
    }
    g_counting = false;
    orvo::sim::board::setJournalEnabled(true);
    EXPECT_EQ(g_allocations.load(), 0);
}

INSTANTIATE_TEST_SUITE_P(Applets, HotPath, kAllApplets, appletTestName);

}  // namespace
}  // namespace dual_area_values
