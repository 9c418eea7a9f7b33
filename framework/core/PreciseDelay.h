#pragma once
// preciseDelay: a short, precise busy wait (used between software trigger pulses).
//
// Usage:
//   tools::DelayRequest request{0, 80};   // seconds, nanoseconds
//   tools::preciseDelay(&request);         // always 0
//   With a high-resolution counter of f ticks per second it spins until
//   f * (nanoseconds / 1000) / 1000000 + seconds * f ticks have passed (both divisions truncate,
//   so anything below one microsecond waits zero ticks and returns after one further reading).
//   Without a counter it sleeps seconds * 1000 + nanoseconds / 1000000 milliseconds.
//   delayTicks and delaySleepMilliseconds give those two amounts; a null request waits nothing.
//   It holds no lock, touches no shared state and allocates nothing.

#include <cstdint>

namespace orvo::tools {

struct DelayRequest {
    int64_t seconds;
    int32_t nanoseconds;
};

int64_t delayTicks(const DelayRequest& request, int64_t ticksPerSecond);
uint32_t delaySleepMilliseconds(const DelayRequest& request);

int preciseDelay(const DelayRequest* request);

}  // namespace orvo::tools
