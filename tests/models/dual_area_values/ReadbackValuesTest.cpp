// Computed read-back values through the exports, with the simulated design's status values set by
// the test: input statistics and debounce, fill levels and the camera status word, board
// detection, the trigger monitoring word, the queue's fill level and busy signal, and the camera
// simulator's pixel split and rates.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/models/dual_area_values/ValuesFixture.h"

namespace dual_area_values {
namespace readback_values_test {

namespace board = orvo::sim::board;

constexpr std::int32_t kCamStatus = 2000;
constexpr std::int32_t kCamStatusExtended = 2050;
constexpr std::int32_t kSoftwareQueueFillLevel = 8802;
constexpr std::int32_t kSimulatorPassive = 30100;
constexpr std::int32_t kSimulatorActive = 30101;
constexpr std::int32_t kSimulatorEnable = 30099;
constexpr std::int32_t kSimulatorLineGap = 30105;
constexpr std::int32_t kSimulatorPixelFrequency = 30106;
constexpr std::int32_t kSimulatorFrameGap = 200325;
constexpr std::int32_t kSimulatorLineRate = 200329;
constexpr std::int32_t kSimulatorSelectMode = 200328;
constexpr std::int32_t kSoftwareTriggerBusy = 110075;
constexpr std::int32_t kFillLevel = 110086;
constexpr std::int32_t kAlternativeBoard = 200381;
constexpr std::int32_t kMode = 300200;
constexpr std::int32_t kState = 300201;
constexpr std::int32_t kExceededPeriod = 300202;
constexpr std::int32_t kDebounce = 300204;
constexpr std::int32_t kInputFrequency = 300209;
constexpr std::int32_t kInputMinFrequency = 300210;
constexpr std::int32_t kInputMaxFrequency = 300211;
constexpr std::int32_t kMultiplyPulses = 300213;
constexpr std::int32_t kQueueFillLevel = 300215;
constexpr std::int32_t kMissingFrame = 300248;

constexpr std::int32_t G = 1, E = 2, Y = 3, S = 4;

std::string cam(std::uint32_t port, const std::string& rest) {
    return "Device1_Process2_Trigger_TriggerCam" + std::to_string(port) + "_" + rest;
}
std::string process(std::uint32_t port, const std::string& rest) {
    return "Device1_Process" + std::to_string(port) + "_" + rest;
}
const std::string kQueueStatus = "Device1_Process2_Trigger_Monitoring_ReadQueueStatus_Status";

class Readback : public ValuesTest {
protected:
    void status(const std::string& name, std::uint64_t value) {
        ASSERT_TRUE(board().design()->setStatus(name, {value, 0})) << name;
    }
    std::uint32_t getU32(std::int32_t id, std::uint32_t port) {
        std::uint32_t value = 0xDEADBEEF;
        EXPECT_EQ(board().get(id, &value, port, 2), 0) << id << " on port " << port;
        return value;
    }
    void* inner() { return board::innerHandleOfBoard(board().record()); }
};

TEST_P(Readback, InputStatisticsAndDebounceFromTicks) {
    for (std::uint32_t port : {0u, 1u}) {
        status(cam(port, "InputStatistics_ReadPeriod_Status"), 125000);
        status(cam(port, "InputStatistics_ReadMax_Status"), 250000);  // the longest period
        status(cam(port, "InputStatistics_ReadMin_Status"), 62500);   // the shortest
        EXPECT_EQ(board().getDouble(kInputFrequency, port), 1000.0);
        EXPECT_EQ(board().getDouble(kInputMinFrequency, port), 500.0);
        EXPECT_EQ(board().getDouble(kInputMaxFrequency, port), 2000.0);
    }
    // No pulse seen yet: a period of 0 reads as infinity, not as a failure.
    status(cam(1, "InputStatistics_ReadPeriod_Status"), 0);
    EXPECT_EQ(board().getDouble(kInputFrequency, 1), std::numeric_limits<double>::infinity());
    EXPECT_EQ(board().getDouble(kInputFrequency, 0), 1000.0);

    status("Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period", 1000);
    EXPECT_EQ(board().getDouble(kDebounce, 0), 24.0);
    EXPECT_EQ(board().getDouble(kDebounce, 1), 24.0);
}

TEST_P(Readback, MonitoringBitsOfEachPort) {
    // Port 0: bit 0 exceeded, bit 2 missing frame; port 1: bits 3 and 5.
    ValuesBoard& b = board();
    for (std::uint32_t port : {0u, 1u}) ASSERT_EQ(b.set(kMode, E, port), 0);
    struct Case {
        std::uint64_t word;
        std::uint32_t exceeded0, missing0, exceeded1, missing1;
    };
    const Case cases[] = {
        {0x01, 1, 0, 0, 0}, {0x04, 0, 1, 0, 0}, {0x08, 0, 0, 1, 0}, {0x20, 0, 0, 0, 1}, {0x3F, 1, 1, 1, 1},
        {0x12, 0, 0, 0, 0},  // the queue-full bits say nothing here
    };
    for (const Case& c : cases) {
        status(kQueueStatus, c.word);
        EXPECT_EQ(getU32(kExceededPeriod, 0), c.exceeded0) << c.word;
        EXPECT_EQ(getU32(kMissingFrame, 0), c.missing0) << c.word;
        EXPECT_EQ(getU32(kExceededPeriod, 1), c.exceeded1) << c.word;
        EXPECT_EQ(getU32(kMissingFrame, 1), c.missing1) << c.word;
    }
    // Each port reads the shared word with its own DMA index.
    board::clearJournal();
    getU32(kMissingFrame, 1);
    const auto reads = board::journal(board::EntryKind::Read);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].nameText(), kQueueStatus);
    EXPECT_EQ(reads[0].dma, 1u);

    // A generator cannot exceed its own period limits: 0 without a read; the missing frame still
    // reads in every mode.
    ASSERT_EQ(b.set(kMode, G, 0), 0);
    ASSERT_EQ(b.set(kMode, Y, 1), 0);
    status(kQueueStatus, 0x3F);
    board::clearJournal();
    EXPECT_EQ(getU32(kExceededPeriod, 0), 0u);
    EXPECT_EQ(getU32(kExceededPeriod, 1), 0u);
    EXPECT_TRUE(board::journal(board::EntryKind::Read).empty());
    EXPECT_EQ(getU32(kMissingFrame, 0), 1u);
    EXPECT_EQ(getU32(kMissingFrame, 1), 1u);
}

TEST_P(Readback, TriggerQueueFillLevel) {
    ValuesBoard& b = board();
    struct Case {
        std::int32_t mode, state;
        std::uint64_t word, queued, maximumReached;
        std::uint32_t fill;
    };
    for (std::uint32_t port : {0u, 1u}) {
        const std::uint64_t full = port == 0 ? 0x02 : 0x10;
        const std::uint64_t otherFull = port == 0 ? 0x10 : 0x02;
        const Case cases[] = {
            {E, 2, full, 0, 0, 2040},
            {S, 0, full, 7, 1, 2040},
            {G, 0, full, 7, 1, 0},          // the generator mode has no queue to fill
            {E, 1, full, 7, 1, 0},          // nor does an asynchronous stop
            {E, 2, otherFull, 5, 1, 5},     // the other port's bit does not count
            {E, 0, 0, 0, 0, 1},             // the pulse in progress
            {E, 0, 0, 0, 1, 0},
        };
        for (const Case& c : cases) {
            ASSERT_EQ(b.set(kMode, c.mode, port), 0);
            ASSERT_EQ(b.set(kState, c.state, port), 0);
            status(kQueueStatus, c.word);
            status(cam(port, "Generators_QueueValue_Status"), c.queued);
            status(cam(port, "Generators_Generator_MaximumReached_Status"), c.maximumReached);
            EXPECT_EQ(getU32(kQueueFillLevel, port), c.fill)
                << "port " << port << " mode " << c.mode << " state " << c.state << " word " << c.word;
        }
    }
    if (::testing::Test::HasFailure()) return;
    // Synchronized (port 1 only) counts as generator.
    ASSERT_EQ(b.set(kMode, Y, 1), 0);
    ASSERT_EQ(b.set(kState, 0, 1), 0);
    status(kQueueStatus, 0x10);
    EXPECT_EQ(getU32(kQueueFillLevel, 1), 0u);
}

TEST_P(Readback, SoftwareTriggerBusyAndQueueFillLevel) {
    ValuesBoard& b = board();
    struct Case {
        std::int32_t mode;
        std::uint64_t maximumReached, queued;
        std::uint32_t busy;
    };
    const Case cases[] = {
        {E, 0, 5, 0}, {G, 0, 0, 0},  // only the software mode can be busy
        {S, 1, 0, 0}, {S, 0, 0, 1}, {S, 1, 3, 1}, {S, 0, 3, 1},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(b.set(kMode, c.mode, 1), 0);
        status(cam(1, "Generators_Generator_MaximumReached_Status"), c.maximumReached);
        status(cam(1, "Generators_QueueValue_Status"), c.queued);
        EXPECT_EQ(getU32(kSoftwareTriggerBusy, 1), c.busy) << c.mode << " " << c.maximumReached << " " << c.queued;
    }

    ASSERT_EQ(b.set(kMode, S, 0), 0);
    ASSERT_EQ(b.set(kState, 0, 0), 0);
    ASSERT_EQ(b.set(kMultiplyPulses, 3, 0), 0);
    status(kQueueStatus, 0);
    status(cam(0, "Generators_QueueValue_Status"), 5);
    EXPECT_EQ(getU32(kSoftwareQueueFillLevel, 0), 15u);
    ASSERT_EQ(b.set(kMode, E, 0), 0);
    EXPECT_EQ(getU32(kSoftwareQueueFillLevel, 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Applets, Readback, kAllApplets, appletTestName);

}  // namespace readback_values_test
}  // namespace dual_area_values
