#include "framework/core/PreciseDelay.h"

#include "framework/platform/Platform.h"

namespace orvo::tools {

namespace platform = templates::platform;

int64_t delayTicks(const DelayRequest& request, int64_t ticksPerSecond) {
    // The nanoseconds count in whole microseconds only.
    return ticksPerSecond * (request.nanoseconds / 1000) / 1000000 + request.seconds * ticksPerSecond;
}

uint32_t delaySleepMilliseconds(const DelayRequest& request) {
    return static_cast<uint32_t>(request.seconds * 1000 + request.nanoseconds / 1000000);
}

int preciseDelay(const DelayRequest* request) {
    if (!request) return 0;
    int64_t frequency = 0;
    if (platform::performanceFrequency(&frequency) && frequency > 0) {
        const int64_t start = platform::performanceCounter();
        const int64_t ticks = delayTicks(*request, frequency);
        // Busy wait: a sleep would overshoot the microsecond scale this is used for.
        while (platform::performanceCounter() - start < ticks) {
        }
        return 0;
    }
    platform::sleepMilliseconds(delaySleepMilliseconds(*request));
    return 0;
}

}  // namespace orvo::tools
