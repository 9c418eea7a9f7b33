// Area trigger mode and state, trigger queue, software trigger and the exceeded-period clear
// through the exports: every change of mode or state as its ordered design writes, the refusals
// of the software trigger in their order, the queue's writes and limits.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/models/dual_area_values/ValuesFixture.h"

namespace dual_area_values {
namespace trigger_queue_values_test {

// Drives the area trigger's mode, state, queue, software trigger and thresholds through the
// exports and checks the ordered design writes each change produces. stepWrites turns a short step
// script into the expected journal, so each table row spells out its sequence in step names.
// boardIn gives every case a fresh board at 10 Hz in the wanted mode and state, with an empty
// journal, so cases do not affect each other. Failures are planted in the design to show that
// writes made before the fault stay, while the stored mode, state, rate or count is put back.
constexpr std::int32_t kRate = 90;
constexpr std::int32_t kMode = 300200;
constexpr std::int32_t kState = 300201;
constexpr std::int32_t kQueueMode = 300214;
constexpr std::int32_t kSoftwareTrigger = 8800;
constexpr std::int32_t kOnThreshold = 300240;
constexpr std::int32_t kOffThreshold = 300241;
constexpr std::int32_t kExceededClear = 300203;

// Values of kMode: Y, the synchronized mode, is accepted only on port 1.
constexpr std::int32_t G = 1, E = 2, Y = 3, S = 4;  // generator, external, synchronized, software
// Values of kState.
constexpr std::int32_t kActive = 0, kAsyncStop = 1, kSyncStop = 2;

// The tests run the generator at 10 Hz: its period, 12500000 ticks, survives the round trip
// through the reported rate unchanged.
constexpr std::uint64_t kPeriodOf10Hz = 12499991;

// Prefix shared by every trigger register, including the monitoring ones outside a camera block.
std::string trigger(const std::string& rest) { return "Device1_Process2_Trigger_" + rest; }
std::string cam(std::uint32_t port, const std::string& rest) {
    return trigger("TriggerCam" + std::to_string(port) + "_" + rest);
}

// The design writes of the named steps of a change, on one port, in order:
//   C1/C0 pulse-form clear, X1/X0 external select, N1/N0 pulse-form enable, S1/S0 slave mode,
//   R reset of missing frame and pulse forms, ON/OFF generator on/off, RS restart.
std::vector<Write> stepWrites(std::uint32_t port, const std::string& steps) {
    // Each step appends its writes in order, with the third field 2 that every trigger write here
    // carries.
    std::vector<Write> w;
    const auto put = [&](const std::string& name, std::uint64_t v) { w.emplace_back(name, port, 2, v); };
    // R: the missing-frame reset for this port's camera, then the pulse-form clear, both mode 2.
    const auto reset = [&] {
        put(trigger("Monitoring_CheckForMissingFrame_Cam" + std::to_string(port) + "_ResetMissing_Mode"), 2);
        put(cam(port, "PulseFormGenerators_Clear_Mode"), 2);
    };
    // The generator start: the queue pulse clear is held at 1 while the queue select, the 10 Hz
    // period word and the pulse-form enable are written, then released to 0.
    const auto start = [&](std::uint64_t queue) {
        put(cam(port, "Generators_ClearQueuePulse_Mode"), 1);
        put(cam(port, "Generators_EnableQueue_Select"), queue);
        put(cam(port, "Generators_Generator_MinimumPeriod_Number"), kPeriodOf10Hz);
        put(cam(port, "PulseFormGenerators_Enable_Select"), 1);
        put(cam(port, "Generators_ClearQueuePulse_Mode"), 0);
    };
    std::istringstream in(steps);
    for (std::string s; in >> s;) {
        // The comparison result becomes 1 or 0 as the written value.
        if (s == "C1" || s == "C0") put(cam(port, "PulseFormGenerators_Clear_Mode"), s[1] == '1');
        else if (s == "X1" || s == "X0") put(cam(port, "TriggerMode_SelectExternal_Select"), s[1] == '1');
        else if (s == "N1" || s == "N0") put(cam(port, "PulseFormGenerators_Enable_Select"), s[1] == '1');
        else if (s == "S1" || s == "S0") put(cam(1, "Synchronize_SlaveMode_Select"), s[1] == '1');
        else if (s == "R") reset();
        else if (s == "ON") start(0);
        else if (s == "OFF") put(cam(port, "Generators_ClearQueuePulse_Mode"), 1);
        else if (s == "RS") {
            // RS: the downscale clear, a start with the queue select at 1, the generator downscale
            // clear and then R.
            put(cam(port, "Downscale_Clear_Mode"), 2);
            start(1);
            put(cam(port, "Generators_ClearDownscale_Mode"), 2);
            reset();
        } else {
            // A misspelt step fails the test but still returns the other writes, so the mismatch
            // also shows in the comparison.
            ADD_FAILURE() << "unknown step " << s;
        }
    }
    return w;
}

class TriggerQueue : public ValuesTest {
protected:
    // A board of this applet whose port runs at 10 Hz in `mode` and `state`, the journal cleared.
    std::unique_ptr<ValuesBoard> boardIn(std::uint32_t port, std::int32_t mode, std::int32_t state) {
        // A new board per call, separate from the fixture's, so each case starts from the start
        // values.
        auto b = std::make_unique<ValuesBoard>(applet());
        EXPECT_EQ(b->setDouble(kRate, 10.0, port), 0);
        EXPECT_EQ(b->set(kMode, mode, port), 0);
        // kSyncStop is never set: the state check below requires it to be the state a fresh board
        // starts in.
        if (state == kActive || state == kAsyncStop) {
            EXPECT_EQ(b->set(kState, state, port), 0);
        }
        EXPECT_EQ(b->getInt(kMode, port), mode);
        EXPECT_EQ(b->getInt(kState, port), state);
        // Only the change under test is compared, not the setup writes.
        b->clearJournal();
        return b;
    }
};

TEST_P(TriggerQueue, ModeChangesWhileActive) {
    struct Case {
        std::int32_t from, to;
        const char* steps;
    };
    // Leaving external mode drops the external select (X0) first; entering it sets X1 last.
    // Entering Y sets slave mode and enables the pulse forms without a restart, and leaving Y
    // drops slave mode before the rest of the sequence.
    const Case cases[] = {
        {G, E, "C1 RS C0 X1"},       {G, S, "C1 RS C0"},       {G, Y, "C1 S1 R C0 N1"},
        {E, G, "X0 C1 R C0 ON"},     {E, S, "X0 C1 RS C0"},    {E, Y, "X0 C1 S1 R C0 N1"},
        {S, G, "C1 R C0 ON"},        {S, E, "C1 RS C0 X1"},    {S, Y, "C1 S1 R C0 N1"},
        {Y, G, "C1 S0 R C0 ON"},     {Y, E, "C1 S0 RS C0 X1"}, {Y, S, "C1 S0 RS C0"},
    };
    for (const Case& c : cases) {
        for (std::uint32_t port : {0u, 1u}) {
            if (port == 0 && (c.from == Y || c.to == Y)) continue;  // port 0 has no synchronized mode
            auto b = boardIn(port, c.from, kActive);
            EXPECT_EQ(b->set(kMode, c.to, port), 0);
            EXPECT_EQ(b->writes(), stepWrites(port, c.steps)) << c.from << " -> " << c.to << " port " << port;
            EXPECT_EQ(b->getInt(kMode, port), c.to);
        }
    }
}

TEST_P(TriggerQueue, ModeChangesWhileStoppedTakeEffectAtTheNextStart) {
    struct Case {
        std::int32_t from, to;
        const char* asyncSteps;
        const char* syncSteps;
    };
    // While stopped, most changes only store the mode. Entering G writes the queue pulse clear
    // (OFF), and entering Y sets slave mode and disables the pulse forms, with an added pulse-form
    // clear in the synchronous stop.
    const Case cases[] = {
        {G, E, "", ""},           {G, S, "", ""},          {E, S, "", ""},
        {S, E, "", ""},           {E, G, "OFF", "OFF"},    {S, G, "OFF", "OFF"},
        {G, Y, "S1 N0", "C1 S1 N0"}, {E, Y, "S1 N0", "C1 S1 N0"}, {S, Y, "S1 N0", "C1 S1 N0"},
        // Leaving the synchronized mode drops the slave mode at once.
        {Y, G, "S0", "S0"},       {Y, E, "S0", "S0"},      {Y, S, "S0", "S0"},
    };
    for (const Case& c : cases) {
        for (std::int32_t state : {kAsyncStop, kSyncStop}) {
            auto b = boardIn(1, c.from, state);
            EXPECT_EQ(b->set(kMode, c.to, 1), 0);
            EXPECT_EQ(b->writes(), stepWrites(1, state == kAsyncStop ? c.asyncSteps : c.syncSteps))
                << c.from << " -> " << c.to << " in state " << state;
        }
    }
}

TEST_P(TriggerQueue, LeavingSynchronizedWhileStoppedStartsWithoutTheSlaveMode) {
    // After leaving Y while stopped, the start must not turn slave mode on again; the last slave
    // write must be 0.
    auto b = boardIn(1, Y, kSyncStop);
    ASSERT_EQ(b->set(kMode, G, 1), 0);
    ASSERT_EQ(b->set(kState, kActive, 1), 0);
    const auto slave = b->writesTo("Synchronize_SlaveMode_Select");
    ASSERT_FALSE(slave.empty());
    EXPECT_EQ(slave.back().word, 0u);
}

TEST_P(TriggerQueue, StateChangesPerMode) {
    struct Case {
        std::int32_t mode, from, to;
        const char* steps;
    };
    // In the synchronous stop the pulse forms are left alone, so starting from it adds a
    // pulse-form clear (C1) for E, S and Y. Going from the asynchronous stop to the synchronous
    // stop writes nothing.
    const Case cases[] = {
        {G, kActive, kAsyncStop, "C1 OFF"},   {G, kActive, kSyncStop, "OFF"},
        {G, kAsyncStop, kActive, "R C0 ON"},  {G, kSyncStop, kActive, "R ON"},
        {G, kSyncStop, kAsyncStop, "C1"},     {G, kAsyncStop, kSyncStop, ""},
        {E, kActive, kAsyncStop, "C1 X0"},    {E, kActive, kSyncStop, "X0"},
        {E, kAsyncStop, kActive, "RS C0 X1"}, {E, kSyncStop, kActive, "C1 RS C0 X1"},
        {E, kSyncStop, kAsyncStop, "C1"},     {E, kAsyncStop, kSyncStop, ""},
        {S, kActive, kAsyncStop, "C1"},       {S, kActive, kSyncStop, ""},
        {S, kAsyncStop, kActive, "RS C0"},    {S, kSyncStop, kActive, "C1 RS C0"},
        {S, kSyncStop, kAsyncStop, "C1"},     {S, kAsyncStop, kSyncStop, ""},
        {Y, kActive, kAsyncStop, "C1 N0"},    {Y, kActive, kSyncStop, "N0"},
        {Y, kAsyncStop, kActive, "R C0 N1"},  {Y, kSyncStop, kActive, "C1 R C0 N1"},
        {Y, kSyncStop, kAsyncStop, "C1"},     {Y, kAsyncStop, kSyncStop, ""},
    };
    for (const Case& c : cases) {
        for (std::uint32_t port : {0u, 1u}) {
            if (port == 0 && c.mode == Y) continue;
            auto b = boardIn(port, c.mode, c.from);
            EXPECT_EQ(b->set(kState, c.to, port), 0);
            EXPECT_EQ(b->writes(), stepWrites(port, c.steps))
                << "mode " << c.mode << ": " << c.from << " -> " << c.to << " port " << port;
            EXPECT_EQ(b->getInt(kState, port), c.to);
        }
    }
}

TEST_P(TriggerQueue, ValuesAlreadyHeldWriteNothingAndOnlyPort1IsSynchronized) {
    ValuesBoard& b = board();
    // G on port 0 and kSyncStop on port 1 are the start values, so setting them again writes
    // nothing.
    EXPECT_EQ(b.set(kMode, G, 0), 0);
    EXPECT_EQ(b.set(kState, kSyncStop, 1), 0);
    EXPECT_TRUE(b.writes().empty());
    EXPECT_EQ(b.set(kMode, Y, 0), -6000);
    // Modes outside 1 to 4 and states outside 0 to 2 are refused.
    for (std::int32_t refused : {0, 5, -1}) EXPECT_EQ(b.set(kMode, refused, 1), -6000) << refused;
    for (std::int32_t refused : {3, -1}) EXPECT_EQ(b.set(kState, refused, 0), -6000) << refused;
    EXPECT_TRUE(b.writes().empty());
    EXPECT_EQ(b.set(kMode, Y, 1), 0);
    EXPECT_EQ(b.getInt(kMode, 1), Y);
    EXPECT_EQ(b.getInt(kMode, 0), G);
}

TEST_P(TriggerQueue, FailedStepKeepsEarlierWritesAndRestoresTheMode) {
    auto b = boardIn(0, G, kActive);
    ASSERT_TRUE(b->design()->failWritesOf(cam(0, "TriggerMode_SelectExternal_Select"), -3300));
    // The design's -3300 is returned unchanged.
    EXPECT_EQ(b->set(kMode, E, 0), -3300);
    // Everything up to the failed last step went to the design (the journal holds the failed
    // write as well).
    EXPECT_EQ(b->writes(), stepWrites(0, "C1 RS C0 X1"));
    // The mode is restored even though the journal shows every earlier step of the change went
    // through.
    EXPECT_EQ(b->getInt(kMode, 0), G);
    // The next attempt starts from the generator mode again.
    b->design()->clearFaults();
    b->clearJournal();
    EXPECT_EQ(b->set(kMode, E, 0), 0);
    // The retry produces the full sequence again, which shows the board is back in generator mode.
    EXPECT_EQ(b->writes(), stepWrites(0, "C1 RS C0 X1"));
}

TEST_P(TriggerQueue, FailedRateInTheStartLeavesTheQueueHeldAndTheRate) {
    auto b = boardIn(1, G, kSyncStop);
    ASSERT_EQ(b->setDouble(300219, 20.0, 1), 0);  // pulse-form generator 0: 20 us wide
    // The start reads the pulse-form width before it writes the minimum period, so the failed read
    // ends the sequence right after the queue select.
    ASSERT_TRUE(b->design()->failReadsOf(cam(1, "PulseFormGenerators_PulseFormGenerator0_Width_Width"), -3301));
    b->clearJournal();
    EXPECT_EQ(b->set(kState, kActive, 1), -3301);
    EXPECT_EQ(b->writes(), (std::vector<Write>{
                               {trigger("Monitoring_CheckForMissingFrame_Cam1_ResetMissing_Mode"), 1, 2, 2},
                               {cam(1, "PulseFormGenerators_Clear_Mode"), 1, 2, 2},
                               {cam(1, "Generators_ClearQueuePulse_Mode"), 1, 2, 1},
                               {cam(1, "Generators_EnableQueue_Select"), 1, 2, 0},
                           }));
    // State and rate stay as they were before the start was attempted.
    EXPECT_EQ(b->getInt(kState, 1), kSyncStop);
    EXPECT_EQ(b->getDouble(kRate, 1), 10.0);
}

TEST_P(TriggerQueue, QueueModeWritesOnlyOutsideTheGeneratorMode) {
    ValuesBoard& b = board();
    // In generator mode the queue value is stored but not written.
    EXPECT_EQ(b.set(kQueueMode, 1, 0), 0);
    EXPECT_TRUE(b.writes().empty()) << "the generator mode does not use the queue";
    EXPECT_EQ(b.getInt(kQueueMode, 0), 1);
    EXPECT_EQ(b.set(kQueueMode, 2, 0), -6000);
    EXPECT_EQ(b.set(kQueueMode, -1, 0), -6000);

    auto e = boardIn(1, E, kSyncStop);
    ASSERT_EQ(e->set(kQueueMode, 0, 1), 0);
    // With the queue off, the period word is 10 and the queue-full level 1. With the queue on, the
    // word is the 10 Hz period and the level 2040.
    EXPECT_EQ(e->writes(), (std::vector<Write>{
                               {cam(1, "Generators_Generator_MinimumPeriod_Number"), 1, 2, 10},
                               {cam(1, "Generators_Queue_QueueFullValue_Number"), 1, 2, 1},
                               {cam(1, "Generators_Queue_QueueEnabled_Select"), 1, 2, 0},
                           }));
    e->clearJournal();
    ASSERT_EQ(e->set(kQueueMode, 1, 1), 0);
    EXPECT_EQ(e->writes(), (std::vector<Write>{
                               {cam(1, "Generators_Generator_MinimumPeriod_Number"), 1, 2, kPeriodOf10Hz},
                               {cam(1, "Generators_Queue_QueueFullValue_Number"), 1, 2, 2040},
                               {cam(1, "Generators_Queue_QueueEnabled_Select"), 1, 2, 1},
                           }));
    // A later rate writes its own period even with the queue off.
    ASSERT_EQ(e->set(kQueueMode, 0, 1), 0);
    e->clearJournal();
    ASSERT_EQ(e->setDouble(kRate, 10.0, 1), 0);
    EXPECT_EQ(e->writes(), (std::vector<Write>{{cam(1, "Generators_Generator_MinimumPeriod_Number"), 1, 2,
                                                kPeriodOf10Hz}}));
}

TEST_P(TriggerQueue, QueueOnAtTheLowestRateDoesNotRefuseTheRateItHolds) {
    auto b = boardIn(0, S, kSyncStop);
    // 0.0291038304567337 Hz is 125000000 / 2^32. At the 12500000 ticks of 10 Hz this is a period
    // of 2^32 ticks, written as 2^32 - 9 just as 12500000 is written as 12499991.
    ASSERT_EQ(b->setDouble(kRate, 0.0291038304567337, 0), 0);
    b->clearJournal();
    EXPECT_EQ(b->set(kQueueMode, 1, 0), 0);
    const auto period = b->writesTo("MinimumPeriod");
    ASSERT_EQ(period.size(), 1u);
    EXPECT_EQ(period[0].word, 4294967296u - 9);
}

TEST_P(TriggerQueue, SoftwareTriggerRefusalsInTheirOrder) {
    ValuesBoard& b = board();
    EXPECT_EQ(b.set(kSoftwareTrigger, 2, 0), -6000) << "one pulse at a time without the queue";
    EXPECT_EQ(b.set(kSoftwareTrigger, 0, 0), -6000);
    // Without the queue only a count of 1 is accepted.
    EXPECT_EQ(b.set(kSoftwareTrigger, -1, 0), -6000) << "an unsigned count";

    // The mode is tested before the state, the state before the busy signal.
    auto external = boardIn(0, E, kSyncStop);
    // Each board is set up so that only the next check fails: external mode gives -2140, a stopped
    // software mode -2141, and an active one whose generator has not reached its maximum -60.
    EXPECT_EQ(external->set(kSoftwareTrigger, 1, 0), -2140);
    auto stopped = boardIn(0, S, kSyncStop);
    EXPECT_EQ(stopped->set(kSoftwareTrigger, 1, 0), -2141);
    auto busy = boardIn(1, S, kActive);
    // The generator has not reached its maximum: the last pulse is still being sent.
    EXPECT_EQ(busy->set(kSoftwareTrigger, 1, 1), -60);
    EXPECT_TRUE(busy->writes().empty());
    // The refused trigger still reads back a count of 1.
    EXPECT_EQ(busy->getInt(kSoftwareTrigger, 1), 1);

    // Once the maximum-reached status reads 1, the trigger goes through as a single mode-2 write.
    ASSERT_TRUE(busy->design()->setStatus(cam(1, "Generators_Generator_MaximumReached_Status"), {1, 0}));
    EXPECT_EQ(busy->set(kSoftwareTrigger, 1, 1), 0);
    EXPECT_EQ(busy->writes(), (std::vector<Write>{{cam(1, "TriggerMode_SoftwareTrigger_Mode"), 1, 2, 2}}));
}

TEST_P(TriggerQueue, SoftwareTriggerBurstThroughTheQueue) {
    auto b = boardIn(0, S, kActive);
    ASSERT_EQ(b->set(kQueueMode, 1, 0), 0);
    b->clearJournal();
    // With the queue, a burst is limited to 2040, the queue-full level written when the queue is
    // on.
    EXPECT_EQ(b->set(kSoftwareTrigger, 2041, 0), -6000);
    // With the queue the busy signal is not consulted (the generator has not reached its maximum).
    EXPECT_EQ(b->set(kSoftwareTrigger, 2040, 0), 0);
    const auto pulses = b->writes();
    ASSERT_EQ(pulses.size(), 2040u);
    // Each pulse is a separate mode-2 write, so 2040 pulses give 2040 entries.
    for (const Write& w : pulses) ASSERT_EQ(w, Write(cam(0, "TriggerMode_SoftwareTrigger_Mode"), 0, 2, 2));
    EXPECT_EQ(b->getInt(kSoftwareTrigger, 0), 2040);

    // A failed write ends the burst; the pulses sent stay, the count goes back.
    b->design()->failNthWrite(3, -3302);
    b->clearJournal();
    // The third write fails; the journal holds the two pulses sent and the failed write, and the
    // count stays at the last accepted 2040.
    EXPECT_EQ(b->set(kSoftwareTrigger, 10, 0), -3302);
    EXPECT_EQ(b->writes().size(), 3u);
    EXPECT_EQ(b->getInt(kSoftwareTrigger, 0), 2040);
}

TEST_P(TriggerQueue, ThresholdsAndExceededPeriodClear) {
    ValuesBoard& b = board();
    // The thresholds accept 2 to 2047; each set writes its level on port 1 only.
    for (std::int32_t level : {2, 2047}) {
        b.clearJournal();
        ASSERT_EQ(b.set(kOnThreshold, level, 1), 0);
        ASSERT_EQ(b.set(kOffThreshold, level, 1), 0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{{cam(1, "Hysteresis_OnLevel_Number"), 1, 2, std::uint64_t(level)},
                                                 {cam(1, "Hysteresis_OffLevel_Number"), 1, 2, std::uint64_t(level)}}));
    }
    b.clearJournal();
    for (std::int32_t level : {1, 2048, -2}) {
        EXPECT_EQ(b.set(kOnThreshold, level, 1), -6000) << level;
        EXPECT_EQ(b.set(kOffThreshold, level, 1), -6000) << level;
    }
    EXPECT_EQ(b.set(kExceededClear, 0, 0), -6000);
    // The exceeded-period clear accepts only 1.
    EXPECT_EQ(b.set(kExceededClear, 2, 0), -6000);
    EXPECT_TRUE(b.writes().empty());
    // The refusals kept port 1's 2047, and port 0 still holds 2, whatever its start value.
    EXPECT_EQ(b.getInt(kOnThreshold, 1), 2047);
    EXPECT_EQ(b.getInt(kOffThreshold, 0), 2) << "port 0 untouched";

    // Each accepted clear writes mode 2 to the camera-0 override clear, even when the value is
    // already 1.
    for (int i = 0; i < 2; ++i) ASSERT_EQ(b.set(kExceededClear, 1, 0), 0);
    EXPECT_EQ(b.writes(), (std::vector<Write>{{trigger("Monitoring_ClearOverrideCam0_Mode"), 0, 2, 2},
                                             {trigger("Monitoring_ClearOverrideCam0_Mode"), 0, 2, 2}}));
}

// Each test runs once for every applet in kAllApplets.
INSTANTIATE_TEST_SUITE_P(Applets, TriggerQueue, kAllApplets, appletTestName);

}  // namespace trigger_queue_values_test
}  // namespace dual_area_values
