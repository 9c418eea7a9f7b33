#pragma once
// A replaced global operator new that counts the allocations made while counting is on, for the
// tests that hold a path to allocating nothing, and that fails every allocation while failing is
// on. Include it in exactly one source of a test program of its own, so that the count sees only
// that program.
//
//   testsupport::allocations = 0;
//   testsupport::counting = true;
//   ... the path under test ...
//   testsupport::counting = false;
//   EXPECT_EQ(testsupport::allocations.load(), 0);

#include <atomic>
#include <cstdlib>
#include <new>

namespace testsupport {
inline std::atomic<bool> counting{false};
inline std::atomic<long> allocations{0};
inline std::atomic<bool> failing{false};
}  // namespace testsupport

void* operator new(std::size_t size) {
    if (testsupport::counting.load(std::memory_order_relaxed)) {
        testsupport::allocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (testsupport::failing.load(std::memory_order_relaxed)) throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (testsupport::counting.load(std::memory_order_relaxed)) {
        testsupport::allocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (testsupport::failing.load(std::memory_order_relaxed)) return nullptr;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
