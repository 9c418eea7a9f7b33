// The area trigger system of a camera port (forms/AreaTriggerForm.h) through the exports of the
// built libraries: the generators and their pulse-form timing in 8 ns ticks, the trigger mode and
// state with the ordered write sequences of their changes, the queue and the software trigger,
// the inputs, outputs and camera-control lines with their sources, the statistics and monitoring
// read back from the design's counters, and the limits and access flags its updaters keep.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "models/common/forms/AreaTriggerForm.h"
#include "tests/models/support/Board.h"
#include "sim/design/DesignImage.h"

namespace area_generator_test {

using members::MemberRef;
using members::Write;
using ValuesBoard = members::Board;
using orvo::models::dual_area::DualAreaApplet;

// Parameter id of the trigger rate in hertz. The setter turns it into the generator's minimum
// period in 8 ns ticks, and the getter turns the stored ticks back into a rate.
constexpr std::int32_t kRate = 90;
// The smallest rate accepted: 0.0291038304567336 is refused further down, and this value produces
// the largest period word, 2^32 - 9 ticks.
constexpr double kLowestRate = 0.0291038304567337;

// Each pulse-form generator g, from 0 to 3, owns four consecutive parameter ids in the order
// downscale, phase, delay, width, so generator 2 uses 300224 to 300227.
std::int32_t downscaleId(int g) { return 300216 + 4 * g; }
std::int32_t phaseId(int g) { return 300217 + 4 * g; }
std::int32_t delayId(int g) { return 300218 + 4 * g; }
std::int32_t widthId(int g) { return 300219 + 4 * g; }

// Names a design register inside the trigger block of one port. Both ports' blocks sit under the
// same process and differ only in the TriggerCam number.
std::string block(std::uint32_t port, const std::string& rest) {
    return "Device1_Process2_Trigger_TriggerCam" + std::to_string(port) + "_" + rest;
}
// The period word the rate setter writes: the period in ticks less the generator's own 9.
std::string minimumPeriod(std::uint32_t port) {
    return block(port, "Generators_Generator_MinimumPeriod_Number");
}
// Names a register of pulse-form generator g on the given port, such as the delay width of
// generator 2 on port 1.
std::string pulseForm(std::uint32_t port, int g, const std::string& rest) {
    return block(port, "PulseFormGenerators_PulseFormGenerator" + std::to_string(g) + "_" + rest);
}
std::string delayName(std::uint32_t port, int g) { return pulseForm(port, g, "Delay_Delay_Width"); }
std::string widthName(std::uint32_t port, int g) { return pulseForm(port, g, "Width_Width"); }

// Each test body runs through forEachMember with the dual-area group's members and works on the
// board that board() returns.
class Generators : public members::EachMemberTest {};

std::vector<MemberRef> membersOfGenerators() { return members::groupMemberList({members::Group::DualArea}); }

// The period is 125000000 / rate ticks, truncated, less 9. At 12500000 Hz that is 10 - 9 = 1. At 8
// Hz the quotient comes out just below 15625000, truncates to 15624999 and gives 15624990. Both
// ports are checked, and each writes only its own block's word.
TEST_F(Generators, RateSetsTheMinimumPeriodInTicks) {
    forEachMember(membersOfGenerators(), [&] {
        struct Case {
            double rate;
            std::uint64_t minimumPeriod;
        };
        const Case cases[] = {
            {12500000.0, 1},                 // 10 ticks less the generator's own 9
            {10000.0, 12490},                // the period computes to just under 12500 ticks
            {8.0, 15624990},
            {kLowestRate, 4294967296u - 9},  // just over 2^32 ticks: still fits 32 bits after the 9
        };
        for (std::uint32_t port : {0u, 1u}) {
            for (const Case& c : cases) {
                // Clearing before each set leaves in writes() only the word this rate produces,
                // with nothing left from the previous case.
                board().clearJournal();
                ASSERT_EQ(board().setDouble(kRate, c.rate, port), 0) << c.rate;
                // A Write holds the register name, the DMA index (here the port), the 2 that every
                // word in this document carries, and the value.
                EXPECT_EQ(board().writes(), (std::vector<Write>{{minimumPeriod(port), port, 2, c.minimumPeriod}}))
                    << c.rate;
            }
        }
    });
}

// A rate above 12500000 Hz (a period under 10 ticks) is refused with -6000 before anything reaches
// the design, and so is a rate below the lowest rate, zero, negative or not finite. The journal
// therefore stays empty, and the 10 Hz set first still reads back.
TEST_F(Generators, RatesOutsideTheRangeAreRefusedAndChangeNothing) {
    forEachMember(membersOfGenerators(), [&] {
        ASSERT_EQ(board().setDouble(kRate, 10.0, 0), 0);
        board().clearJournal();
        const double refused[] = {12500001.0,
                                  0.0291038304567336,
                                  0.0,
                                  -1.0,
                                  std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity()};
        for (double rate : refused) EXPECT_EQ(board().setDouble(kRate, rate, 0), -6000) << rate;
        EXPECT_TRUE(board().writes().empty());
        // 10 Hz reads back exactly because its period word converts back to the same rate.
        EXPECT_EQ(board().getDouble(kRate, 0), 10.0);
    });
}

// Delays convert at 125 ticks per microsecond, rounded half up and raised to at least one tick.
// 0.004 us is 0.5 ticks and becomes 1, 1.5 us is 187.5 and becomes 188, 0 us becomes 1, and
// 34000000 us gives 4250000000. The lowest rate is set first so that the longest delay still
// passes the period check.
TEST_F(Generators, DelayTicksRoundHalfUpAndNeverReachZero) {
    forEachMember(membersOfGenerators(), [&] {
        // The lowest rate leaves room for the longest delays.
        ASSERT_EQ(board().setDouble(kRate, kLowestRate, 1), 0);
        struct Case {
            double us;
            std::uint64_t ticks;
        };
        // 34000000 us is the largest delay accepted; 34000000.1 is refused below.
        const Case cases[] = {{0.0, 1}, {0.004, 1}, {1.5, 188}, {34000000.0, 4250000000u}};
        for (const Case& c : cases) {
            board().clearJournal();
            ASSERT_EQ(board().setDouble(delayId(2), c.us, 1), 0) << c.us;
            EXPECT_EQ(board().writes(), (std::vector<Write>{{delayName(1, 2), 1, 2, c.ticks}})) << c.us;
        }
        board().clearJournal();
        // Negative, above 34 s, NaN and infinite delays are each refused with -6000, and none of
        // them writes.
        for (double us : {-0.001, 34000000.1, std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity()}) {
            EXPECT_EQ(board().setDouble(delayId(2), us, 1), -6000) << us;
        }
        EXPECT_TRUE(board().writes().empty());
    });
}

// Widths use the same 125 ticks per microsecond, but the smallest width accepted is 1 us (125
// ticks). 0.999 us, or 124.875 ticks, is refused where a delay of that size would pass. 4 us gives
// 500 ticks.
TEST_F(Generators, WidthTicksAndTheLimitOfTheThirtyTwoBitCounter) {
    forEachMember(membersOfGenerators(), [&] {
        ASSERT_EQ(board().setDouble(kRate, kLowestRate, 0), 0);
        struct Case {
            double us;
            std::uint64_t ticks;
        };
        const Case cases[] = {{1.0, 125}, {4.0, 500}, {34000000.0, 4250000000u}};
        for (const Case& c : cases) {
            board().clearJournal();
            ASSERT_EQ(board().setDouble(widthId(0), c.us, 0), 0) << c.us;
            EXPECT_EQ(board().writes(), (std::vector<Write>{{widthName(0, 0), 0, 2, c.ticks}})) << c.us;
        }
        board().clearJournal();
        // 34400000 us and up lie inside the accepted range but need more than 2^32 - 1 ticks: they
        // are refused instead of being cut to their low 32 bits.
        for (double us : {0.5, 0.999, 34400000.0, 68000000.0, 68000000.1, std::numeric_limits<double>::quiet_NaN()}) {
            EXPECT_EQ(board().setDouble(widthId(0), us, 0), -6000) << us;
        }
        EXPECT_TRUE(board().writes().empty());
        // Every refusal leaves the width accepted last, 34000000 us, as the stored and read-back
        // value.
        EXPECT_EQ(board().getDouble(widthId(0), 0), 34000000.0);
    });
}

// A generator fits the rate only while its delay and its width each stay below the trigger period
// times its downscale; the two are compared separately, not summed. A refused rate, delay or width
// returns -2079, a refused downscale -2078, and neither writes.
TEST_F(Generators, FeasibilityCountsTheLongerOfDelayAndWidthPerDownscale) {
    forEachMember(membersOfGenerators(), [&] {
        // Generator 0 is 100 us wide from here on, and each later rate on port 0 is checked
        // against it.
        ASSERT_EQ(board().setDouble(widthId(0), 100.0, 0), 0);
        board().clearJournal();
        // A period of exactly 100 us is not enough for a 100 us pulse.
        EXPECT_EQ(board().setDouble(kRate, 10000.0, 0), -2079);
        EXPECT_TRUE(board().writes().empty());
        // 8.000000000000002 is the start-up rate as read back from its stored period; the refused
        // 10000 Hz left it untouched.
        EXPECT_EQ(board().getDouble(kRate, 0), 8.000000000000002) << "the old rate stays";
        // 9999 Hz gives a period of about 100.01 us, just longer than the 100 us pulse, so it
        // passes.
        EXPECT_EQ(board().setDouble(kRate, 9999.0, 0), 0);
        // Port 1 has its own generators: the same rate is fine there.
        EXPECT_EQ(board().setDouble(kRate, 10000.0, 1), 0);

        // A downscale of 2 makes generator 0 use every second trigger, which doubles its time to
        // 200 us, so 10000 Hz now fits. Lowering the downscale back to 1 would shrink that time to
        // 100 us and is refused.
        ASSERT_EQ(board().set(downscaleId(0), 2, 0), 0);
        EXPECT_EQ(board().setDouble(kRate, 10000.0, 0), 0) << "every second trigger only";
        board().clearJournal();
        EXPECT_EQ(board().set(downscaleId(0), 1, 0), -2078);
        EXPECT_TRUE(board().writes().empty());
        // The refused downscale leaves the stored 2 in place.
        EXPECT_EQ(board().getInt(downscaleId(0), 0), 2);

        // A delay counts as well, on its own, not added to the width.
        ASSERT_EQ(board().setDouble(kRate, 5000.0, 0), 0);  // 200 us
        // At 5000 Hz the period is 200 us. A 200 us delay does not fit but 199 us does, and a 199
        // us width then fits beside the 199 us delay, which shows the two are not added.
        EXPECT_EQ(board().setDouble(delayId(1), 200.0, 0), -2079);
        EXPECT_EQ(board().setDouble(delayId(1), 199.0, 0), 0);
        EXPECT_EQ(board().setDouble(widthId(1), 199.0, 0), 0);
        EXPECT_EQ(board().setDouble(widthId(1), 200.0, 0), -2079);
        // The refused 200 us width keeps the stored 199.
        EXPECT_EQ(board().getDouble(widthId(1), 0), 199.0);
    });
}

// The phase picks which of the downscale's pulses is used, so it must stay below the downscale:
// with downscale 1, only phase 0 is allowed. Downscales 0 and 8 and a negative phase are refused,
// all without writes.
TEST_F(Generators, DownscaleAndPhaseBoundEachOther) {
    forEachMember(membersOfGenerators(), [&] {
        board().clearJournal();
        EXPECT_EQ(board().set(phaseId(3), 1, 1), -6000) << "phase equal to the downscale 1";
        EXPECT_EQ(board().set(downscaleId(3), 8, 1), -6000);
        EXPECT_EQ(board().set(downscaleId(3), 0, 1), -6000);
        EXPECT_EQ(board().set(phaseId(3), -1, 1), -6000);
        EXPECT_TRUE(board().writes().empty());

        // After downscale 3, phase 2 is allowed and goes to the design as selected pulse 3, that
        // is, phase + 1.
        ASSERT_EQ(board().set(downscaleId(3), 3, 1), 0);
        board().clearJournal();
        ASSERT_EQ(board().set(phaseId(3), 2, 1), 0);
        EXPECT_EQ(board().writes(), (std::vector<Write>{{pulseForm(1, 3, "Downscale_SelectedPulse"), 1, 2, 3}}));
        // Downscale 2 would leave phase 2 out of range, and phase 3 would reach the downscale, so
        // both are refused. Downscale 7 is then written as given and leaves the phase at 2.
        EXPECT_EQ(board().set(downscaleId(3), 2, 1), -6000) << "below phase + 1";
        EXPECT_EQ(board().set(phaseId(3), 3, 1), -6000);
        board().clearJournal();
        ASSERT_EQ(board().set(downscaleId(3), 7, 1), 0);
        EXPECT_EQ(board().writes(), (std::vector<Write>{{pulseForm(1, 3, "Downscale_Downscale"), 1, 2, 7}}));
        EXPECT_EQ(board().getInt(downscaleId(3), 1), 7);
        EXPECT_EQ(board().getInt(phaseId(3), 1), 2);
        // Generators belong to their port: generator 3 of port 0 still has its start-up downscale
        // of 1.
        EXPECT_EQ(board().getInt(downscaleId(3), 0), 1) << "port 0 keeps its own";
    });
}

// Getters convert the ticks held in the design, not the value that was given. Delay 0 us was
// raised to one tick and reads 0.008 us, 1.5 us became 188 ticks and reads 1.504 us, and 1 us of
// width is exactly 125 ticks. 0.5 Hz reads back with an error in the last digit, while 10 Hz reads
// back exactly.
TEST_F(Generators, TimesReadBackFromTheDesignTicks) {
    forEachMember(membersOfGenerators(), [&] {
        ASSERT_EQ(board().setDouble(delayId(0), 0.0, 0), 0);
        ASSERT_EQ(board().setDouble(widthId(0), 1.0, 0), 0);
        ASSERT_EQ(board().setDouble(delayId(0), 1.5, 1), 0);
        EXPECT_EQ(board().getDouble(delayId(0), 0), 0.008) << "the 1 tick the design holds";
        EXPECT_EQ(board().getDouble(widthId(0), 0), 1.0);
        EXPECT_EQ(board().getDouble(delayId(0), 1), 1.504);
        ASSERT_EQ(board().setDouble(kRate, 0.5, 1), 0);
        EXPECT_EQ(board().getDouble(kRate, 1), 0.5000000000000001);
        ASSERT_EQ(board().setDouble(kRate, 10.0, 1), 0);
        EXPECT_EQ(board().getDouble(kRate, 1), 10.0);
    });
}

// The rate and delay setters read the generators' widths from the design for their fit check. A
// failing read of generator 2's width on port 0 therefore makes both fail with that read's code,
// -3210, before any write, and the rate keeps its old value. Port 1's check reads only port 1's
// block and still succeeds.
TEST_F(Generators, FailedDesignReadOrWriteRestoresTheValue) {
    forEachMember(membersOfGenerators(), [&] {
        auto design = board().design();
        ASSERT_TRUE(design->failReadsOf(widthName(0, 2), -3210));
        board().clearJournal();
        EXPECT_EQ(board().setDouble(kRate, 20.0, 0), -3210);
        EXPECT_TRUE(board().writes().empty());
        EXPECT_EQ(board().getDouble(kRate, 0), 8.000000000000002);
        EXPECT_EQ(board().setDouble(delayId(2), 3.0, 0), -3210);
        EXPECT_EQ(board().setDouble(kRate, 20.0, 1), 0) << "port 1 reads its own block";
        design->clearFaults();

        // A failing downscale write returns the design's -3211 and puts the stored downscale back
        // to 1. The phase bound taken from it goes back as well, so phase 1 is refused again.
        ASSERT_TRUE(design->failWritesOf(pulseForm(0, 1, "Downscale_Downscale"), -3211));
        EXPECT_EQ(board().set(downscaleId(1), 4, 0), -3211);
        EXPECT_EQ(board().getInt(downscaleId(1), 0), 1);
        // The restored value still bounds the phase.
        EXPECT_EQ(board().set(phaseId(1), 1, 0), -6000);
    });
}

}  // namespace area_generator_test

namespace area_trigger_queue_test {

using members::MemberRef;
using members::Write;
using ValuesBoard = members::Board;
using orvo::models::dual_area::DualAreaApplet;

// The same rate id as in the generator tests; here it sets 10 Hz so that the period word inside a
// start is known in advance.
constexpr std::int32_t kRate = 90;
// Area trigger mode, which takes the codes G, E, Y and S defined below.
constexpr std::int32_t kMode = 300200;
// Trigger state, which takes kActive, kAsyncStop or kSyncStop.
constexpr std::int32_t kState = 300201;
// Queue mode: 0 off, 1 on, any other value refused.
constexpr std::int32_t kQueueMode = 300214;
// Number of software trigger pulses to send in one set.
constexpr std::int32_t kSoftwareTrigger = 8800;
// The two hysteresis levels each accept 2 to 2047.
constexpr std::int32_t kOnThreshold = 300240;
constexpr std::int32_t kOffThreshold = 300241;
// Clears the exceeded-period flag and accepts only 1.
constexpr std::int32_t kExceededClear = 300203;

// Mode codes as the mode parameter takes them; Y is accepted only on port 1.
constexpr std::int32_t G = 1, E = 2, Y = 3, S = 4;  // generator, external, synchronized, software
// State codes; a board starts in kSyncStop, which boardIn relies on.
constexpr std::int32_t kActive = 0, kAsyncStop = 1, kSyncStop = 2;

// The tests run the generator at 10 Hz: its period, 12500000 ticks, survives the round trip
// through the reported rate unchanged.
constexpr std::uint64_t kPeriodOf10Hz = 12499991;

// Names a register of the trigger block that both ports share, such as the monitoring registers.
std::string trigger(const std::string& rest) { return "Device1_Process2_Trigger_" + rest; }
// Names a register in the block of one port.
std::string cam(std::uint32_t port, const std::string& rest) {
    return trigger("TriggerCam" + std::to_string(port) + "_" + rest);
}

// The design writes of the named steps of a change, on one port, in order:
//   C1/C0 pulse-form clear, X1/X0 external select, N1/N0 pulse-form enable, S1/S0 slave mode,
//   R reset of missing frame and pulse forms, ON/OFF generator on/off, RS restart.
std::vector<Write> stepWrites(std::uint32_t port, const std::string& steps) {
    // w collects the expected writes in the order the steps are listed, and the caller compares it
    // with the whole journal.
    std::vector<Write> w;
    // Every write carries the port as its DMA index, even the slave-mode write, whose name is
    // always in port 1's block.
    const auto put = [&](const std::string& name, std::uint64_t v) { w.emplace_back(name, port, 2, v); };
    // Reset: clear the port's missing-frame check, then the pulse forms, each with the value 2.
    const auto reset = [&] {
        put(trigger("Monitoring_CheckForMissingFrame_Cam" + std::to_string(port) + "_ResetMissing_Mode"), 2);
        put(cam(port, "PulseFormGenerators_Clear_Mode"), 2);
    };
    // Start: hold the queue with ClearQueuePulse 1, select whether the queue is used, write the 10
    // Hz period, enable the pulse forms, and release the queue last. If the period write fails,
    // the queue stays held, as FailedRateInTheStartLeavesTheQueueHeldAndTheRate checks.
    const auto start = [&](std::uint64_t queue) {
        put(cam(port, "Generators_ClearQueuePulse_Mode"), 1);
        put(cam(port, "Generators_EnableQueue_Select"), queue);
        put(cam(port, "Generators_Generator_MinimumPeriod_Number"), kPeriodOf10Hz);
        put(cam(port, "PulseFormGenerators_Enable_Select"), 1);
        put(cam(port, "Generators_ClearQueuePulse_Mode"), 0);
    };
    // Steps are whitespace-separated tokens. An empty string gives no writes, which is the
    // expectation for changes that touch nothing.
    std::istringstream in(steps);
    for (std::string s; in >> s;) {
        // The digit of a two-letter step becomes the written value: C1 writes 1 and C0 writes 0.
        if (s == "C1" || s == "C0") put(cam(port, "PulseFormGenerators_Clear_Mode"), s[1] == '1');
        else if (s == "X1" || s == "X0") put(cam(port, "TriggerMode_SelectExternal_Select"), s[1] == '1');
        else if (s == "N1" || s == "N0") put(cam(port, "PulseFormGenerators_Enable_Select"), s[1] == '1');
        else if (s == "S1" || s == "S0") put(cam(1, "Synchronize_SlaveMode_Select"), s[1] == '1');
        else if (s == "R") reset();
        else if (s == "ON") start(0);
        else if (s == "OFF") put(cam(port, "Generators_ClearQueuePulse_Mode"), 1);
        else if (s == "RS") {
            // Restart: clear the downscale, start with the queue selected (1), clear the
            // generators' downscale, then reset the missing-frame check and the pulse forms.
            put(cam(port, "Downscale_Clear_Mode"), 2);
            start(1);
            put(cam(port, "Generators_ClearDownscale_Mode"), 2);
            reset();
        } else {
            // A mistyped step fails the test instead of silently dropping a write from the
            // expectation.
            ADD_FAILURE() << "unknown step " << s;
        }
    }
    return w;
}

// Each boardIn call opens a new board instead of reusing board(), so every case in a table starts
// from the same mode and state.
class TriggerQueue : public members::EachMemberTest {
protected:
    // A board of this applet whose port runs at 10 Hz in `mode` and `state`, the journal cleared.
    std::unique_ptr<ValuesBoard> boardIn(std::uint32_t port, std::int32_t mode, std::int32_t state) {
        // The caller owns the board, which lives for one case only.
        auto b = std::make_unique<ValuesBoard>(applet());
        // 10 Hz is set first so that any start in the steps writes kPeriodOf10Hz.
        EXPECT_EQ(b->setDouble(kRate, 10.0, port), 0);
        EXPECT_EQ(b->set(kMode, mode, port), 0);
        // kSyncStop is never set because the board starts in it, as the getInt check below
        // confirms.
        if (state == kActive || state == kAsyncStop) {
            EXPECT_EQ(b->set(kState, state, port), 0);
        }
        EXPECT_EQ(b->getInt(kMode, port), mode);
        EXPECT_EQ(b->getInt(kState, port), state);
        // Clearing the journal leaves only the writes of the change under test.
        b->clearJournal();
        return b;
    }
};

std::vector<MemberRef> membersOfTriggerQueue() { return members::groupMemberList({members::Group::DualArea}); }

// From the active state, a mode change rewrites the pulse forms around the switch. G to E, for
// example, is "C1 RS C0 X1": clear the pulse forms, restart the generator with the queue, release
// the clear, and select the external input last. Leaving E begins with X0. Leaving Y drops the
// slave mode right after the first clear, and entering Y enables the pulse forms instead of
// starting the generator.
TEST_F(TriggerQueue, ModeChangesWhileActive) {
    forEachMember(membersOfTriggerQueue(), [&] {
        struct Case {
            std::int32_t from, to;
            const char* steps;
        };
        const Case cases[] = {
            {G, E, "C1 RS C0 X1"},       {G, S, "C1 RS C0"},       {G, Y, "C1 S1 R C0 N1"},
            {E, G, "X0 C1 R C0 ON"},     {E, S, "X0 C1 RS C0"},    {E, Y, "X0 C1 S1 R C0 N1"},
            {S, G, "C1 R C0 ON"},        {S, E, "C1 RS C0 X1"},    {S, Y, "C1 S1 R C0 N1"},
            {Y, G, "C1 S0 R C0 ON"},     {Y, E, "C1 S0 RS C0 X1"}, {Y, S, "C1 S0 RS C0"},
        };
        for (const Case& c : cases) {
            for (std::uint32_t port : {0u, 1u}) {
                // Cases involving Y run on port 1 only; all others run on both ports.
                if (port == 0 && (c.from == Y || c.to == Y)) continue;  // port 0 has no synchronized mode
                auto b = boardIn(port, c.from, kActive);
                EXPECT_EQ(b->set(kMode, c.to, port), 0);
                EXPECT_EQ(b->writes(), stepWrites(port, c.steps)) << c.from << " -> " << c.to << " port " << port;
                EXPECT_EQ(b->getInt(kMode, port), c.to);
            }
        }
    });
}

// While stopped, most mode changes only store the mode, which takes effect at the next start.
// Switching to G writes OFF to hold the generator queue. Entering Y sets the slave mode and
// disables the pulse forms, and from a synchronous stop it clears the pulse forms first. All cases
// use port 1, the only port with Y.
TEST_F(TriggerQueue, ModeChangesWhileStoppedTakeEffectAtTheNextStart) {
    forEachMember(membersOfTriggerQueue(), [&] {
        struct Case {
            std::int32_t from, to;
            const char* asyncSteps;
            const char* syncSteps;
        };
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
    });
}

// A board stopped synchronously in Y switches to G and is then started. The last slave-mode write
// in its journal must be 0, so the start does not restore the slave mode.
TEST_F(TriggerQueue, LeavingSynchronizedWhileStoppedStartsWithoutTheSlaveMode) {
    forEachMember(membersOfTriggerQueue(), [&] {
        auto b = boardIn(1, Y, kSyncStop);
        ASSERT_EQ(b->set(kMode, G, 1), 0);
        ASSERT_EQ(b->set(kState, kActive, 1), 0);
        const auto slave = b->writesTo("Synchronize_SlaveMode_Select");
        ASSERT_FALSE(slave.empty());
        EXPECT_EQ(slave.back().word, 0u);
    });
}

// An asynchronous stop clears the pulse forms (C1) and a synchronous stop does not. Both then stop
// the mode's source: OFF for G, X0 for E, N0 for Y, nothing for S. Starting again uses RS for E
// and S, R and ON for G, and R and N1 for Y, and from a synchronous stop E, S and Y clear the
// pulse forms first. Going from a synchronous to an asynchronous stop only clears the pulse forms;
// the reverse writes nothing.
TEST_F(TriggerQueue, StateChangesPerMode) {
    forEachMember(membersOfTriggerQueue(), [&] {
        struct Case {
            std::int32_t mode, from, to;
            const char* steps;
        };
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
    });
}

// Setting values the board already holds (mode G on port 0, state kSyncStop on port 1) writes
// nothing, which also shows those are the start-up values. Y on port 0, the modes 0, 5 and -1, and
// the states 3 and -1 are refused with -6000 and no write.
TEST_F(TriggerQueue, ValuesAlreadyHeldWriteNothingAndOnlyPort1IsSynchronized) {
    forEachMember(membersOfTriggerQueue(), [&] {
        ValuesBoard& b = board();
        EXPECT_EQ(b.set(kMode, G, 0), 0);
        EXPECT_EQ(b.set(kState, kSyncStop, 1), 0);
        EXPECT_TRUE(b.writes().empty());
        EXPECT_EQ(b.set(kMode, Y, 0), -6000);
        for (std::int32_t refused : {0, 5, -1}) EXPECT_EQ(b.set(kMode, refused, 1), -6000) << refused;
        for (std::int32_t refused : {3, -1}) EXPECT_EQ(b.set(kState, refused, 0), -6000) << refused;
        EXPECT_TRUE(b.writes().empty());
        EXPECT_EQ(b.set(kMode, Y, 1), 0);
        EXPECT_EQ(b.getInt(kMode, 1), Y);
        EXPECT_EQ(b.getInt(kMode, 0), G);
    });
}

// A mode change stops at its first failing write, here the final external select with -3300. The
// writes before it stay in the design, and the stored mode goes back to G. Once the fault is
// cleared, a retry replays the full sequence from G.
TEST_F(TriggerQueue, FailedStepKeepsEarlierWritesAndRestoresTheMode) {
    forEachMember(membersOfTriggerQueue(), [&] {
        auto b = boardIn(0, G, kActive);
        ASSERT_TRUE(b->design()->failWritesOf(cam(0, "TriggerMode_SelectExternal_Select"), -3300));
        EXPECT_EQ(b->set(kMode, E, 0), -3300);
        // Everything up to the failed last step went to the design (the journal holds the failed
        // write as well).
        EXPECT_EQ(b->writes(), stepWrites(0, "C1 RS C0 X1"));
        EXPECT_EQ(b->getInt(kMode, 0), G);
        // The next attempt starts from the generator mode again.
        b->design()->clearFaults();
        b->clearJournal();
        EXPECT_EQ(b->set(kMode, E, 0), 0);
        EXPECT_EQ(b->writes(), stepWrites(0, "C1 RS C0 X1"));
    });
}

// Starting from a synchronous stop writes the reset and begins the start. The period write needs
// the widths read back for the fit check, so a failing read of generator 0's width ends the change
// with -3301 after the queue select. The queue stays held (ClearQueuePulse 1), the state stays
// kSyncStop, and the rate stays 10 Hz.
TEST_F(TriggerQueue, FailedRateInTheStartLeavesTheQueueHeldAndTheRate) {
    forEachMember(membersOfTriggerQueue(), [&] {
        auto b = boardIn(1, G, kSyncStop);
        // 300219 is widthId(0) from the generator tests.
        ASSERT_EQ(b->setDouble(300219, 20.0, 1), 0);  // pulse-form generator 0: 20 us wide
        ASSERT_TRUE(b->design()->failReadsOf(cam(1, "PulseFormGenerators_PulseFormGenerator0_Width_Width"), -3301));
        b->clearJournal();
        EXPECT_EQ(b->set(kState, kActive, 1), -3301);
        EXPECT_EQ(b->writes(), (std::vector<Write>{
                                   {trigger("Monitoring_CheckForMissingFrame_Cam1_ResetMissing_Mode"), 1, 2, 2},
                                   {cam(1, "PulseFormGenerators_Clear_Mode"), 1, 2, 2},
                                   {cam(1, "Generators_ClearQueuePulse_Mode"), 1, 2, 1},
                                   {cam(1, "Generators_EnableQueue_Select"), 1, 2, 0},
                               }));
        EXPECT_EQ(b->getInt(kState, 1), kSyncStop);
        EXPECT_EQ(b->getDouble(kRate, 1), 10.0);
    });
}

// In G mode the queue mode is only stored. In E mode, turning the queue off writes a period word
// of 10, a full value of 1 and disables the queue; turning it on writes the rate's period and a
// full value of 2040 and enables the queue.
TEST_F(TriggerQueue, QueueModeWritesOnlyOutsideTheGeneratorMode) {
    forEachMember(membersOfTriggerQueue(), [&] {
        ValuesBoard& b = board();
        EXPECT_EQ(b.set(kQueueMode, 1, 0), 0);
        EXPECT_TRUE(b.writes().empty()) << "the generator mode does not use the queue";
        EXPECT_EQ(b.getInt(kQueueMode, 0), 1);
        EXPECT_EQ(b.set(kQueueMode, 2, 0), -6000);
        EXPECT_EQ(b.set(kQueueMode, -1, 0), -6000);

        auto e = boardIn(1, E, kSyncStop);
        ASSERT_EQ(e->set(kQueueMode, 0, 1), 0);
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
        // With the queue off, setting the rate again still writes the 10 Hz period rather than the
        // queue-off word of 10.
        e->clearJournal();
        ASSERT_EQ(e->setDouble(kRate, 10.0, 1), 0);
        EXPECT_EQ(e->writes(), (std::vector<Write>{{cam(1, "Generators_Generator_MinimumPeriod_Number"), 1, 2,
                                                    kPeriodOf10Hz}}));
    });
}

// Turning the queue on writes the rate's period again. At the lowest rate that is the largest
// word, 2^32 - 9, which must be written and not refused as too long.
TEST_F(TriggerQueue, QueueOnAtTheLowestRateDoesNotRefuseTheRateItHolds) {
    forEachMember(membersOfTriggerQueue(), [&] {
        auto b = boardIn(0, S, kSyncStop);
        ASSERT_EQ(b->setDouble(kRate, 0.0291038304567337, 0), 0);
        b->clearJournal();
        EXPECT_EQ(b->set(kQueueMode, 1, 0), 0);
        // writesTo filters the journal by a part of the register name.
        const auto period = b->writesTo("MinimumPeriod");
        ASSERT_EQ(period.size(), 1u);
        EXPECT_EQ(period[0].word, 4294967296u - 9);
    });
}

// Without the queue the count must be 1, so 0, 2 and -1 are refused with -6000. After that, the
// mode must be S (-2140), the state active (-2141), and MaximumReached must read 1 (-60), checked
// in that order. Every refusal leaves the design unwritten.
TEST_F(TriggerQueue, SoftwareTriggerRefusalsInTheirOrder) {
    forEachMember(membersOfTriggerQueue(), [&] {
        ValuesBoard& b = board();
        EXPECT_EQ(b.set(kSoftwareTrigger, 2, 0), -6000) << "one pulse at a time without the queue";
        EXPECT_EQ(b.set(kSoftwareTrigger, 0, 0), -6000);
        EXPECT_EQ(b.set(kSoftwareTrigger, -1, 0), -6000) << "an unsigned count";

        // The mode is tested before the state, the state before the busy signal.
        auto external = boardIn(0, E, kSyncStop);
        EXPECT_EQ(external->set(kSoftwareTrigger, 1, 0), -2140);
        auto stopped = boardIn(0, S, kSyncStop);
        EXPECT_EQ(stopped->set(kSoftwareTrigger, 1, 0), -2141);
        auto busy = boardIn(1, S, kActive);
        // The generator has not reached its maximum: the last pulse is still being sent.
        EXPECT_EQ(busy->set(kSoftwareTrigger, 1, 1), -60);
        EXPECT_TRUE(busy->writes().empty());
        // After the -60 refusal the stored count still reads 1.
        EXPECT_EQ(busy->getInt(kSoftwareTrigger, 1), 1);

        // Once MaximumReached reads 1, the pulse goes out as a single write of 2 to the
        // software-trigger register.
        ASSERT_TRUE(busy->design()->setStatus(cam(1, "Generators_Generator_MaximumReached_Status"), {1, 0}));
        EXPECT_EQ(busy->set(kSoftwareTrigger, 1, 1), 0);
        EXPECT_EQ(busy->writes(), (std::vector<Write>{{cam(1, "TriggerMode_SoftwareTrigger_Mode"), 1, 2, 2}}));
    });
}

// With the queue on, a count of up to 2040 goes out as that many writes of 2 without consulting
// MaximumReached, and 2041 is refused. If the third write fails, the burst stops there with that
// code. The three writes are in the journal, the failed one included, and the stored count goes
// back to 2040.
TEST_F(TriggerQueue, SoftwareTriggerBurstThroughTheQueue) {
    forEachMember(membersOfTriggerQueue(), [&] {
        auto b = boardIn(0, S, kActive);
        ASSERT_EQ(b->set(kQueueMode, 1, 0), 0);
        b->clearJournal();
        EXPECT_EQ(b->set(kSoftwareTrigger, 2041, 0), -6000);
        // With the queue the busy signal is not consulted (the generator has not reached its maximum).
        EXPECT_EQ(b->set(kSoftwareTrigger, 2040, 0), 0);
        const auto pulses = b->writes();
        ASSERT_EQ(pulses.size(), 2040u);
        for (const Write& w : pulses) ASSERT_EQ(w, Write(cam(0, "TriggerMode_SoftwareTrigger_Mode"), 0, 2, 2));
        EXPECT_EQ(b->getInt(kSoftwareTrigger, 0), 2040);

        // A failed write ends the burst; the pulses sent stay, the count goes back.
        b->design()->failNthWrite(3, -3302);
        b->clearJournal();
        EXPECT_EQ(b->set(kSoftwareTrigger, 10, 0), -3302);
        EXPECT_EQ(b->writes().size(), 3u);
        EXPECT_EQ(b->getInt(kSoftwareTrigger, 0), 2040);
    });
}

// Both hysteresis levels accept 2 to 2047 and write the value unchanged to port 1's block, while
// 1, 2048 and -2 are refused. The exceeded clear accepts only 1, and every set writes 2 to the
// port's shared monitoring register, even when repeated.
TEST_F(TriggerQueue, ThresholdsAndExceededPeriodClear) {
    forEachMember(membersOfTriggerQueue(), [&] {
        ValuesBoard& b = board();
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
        EXPECT_EQ(b.set(kExceededClear, 2, 0), -6000);
        EXPECT_TRUE(b.writes().empty());
        // Port 1 keeps 2047 from the last accepted pair, and port 0 still reads its start-up 2.
        EXPECT_EQ(b.getInt(kOnThreshold, 1), 2047);
        EXPECT_EQ(b.getInt(kOffThreshold, 0), 2) << "port 0 untouched";

        for (int i = 0; i < 2; ++i) ASSERT_EQ(b.set(kExceededClear, 1, 0), 0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{{trigger("Monitoring_ClearOverrideCam0_Mode"), 0, 2, 2},
                                                 {trigger("Monitoring_ClearOverrideCam0_Mode"), 0, 2, 2}}));
    });
}

}  // namespace area_trigger_queue_test

namespace area_trigger_io_test {

using members::MemberRef;
using members::Write;
using ValuesBoard = members::Board;
using orvo::models::dual_area::DualAreaApplet;

namespace dual = orvo::models::dual_area;

// Parameter ids of the trigger input, the shared outputs, the statistics and the camera-control
// lines. kGpo0 and kFrontGpo0 are the first output and the first front output, and kCcSelect0 is
// the first camera-control line of a port.
constexpr std::int32_t kTriggerInSrc = 8110;
constexpr std::int32_t kTriggerInPolarity = 8116;
constexpr std::int32_t kGpo0 = 200384;
constexpr std::int32_t kFrontGpo0 = 200392;
constexpr std::int32_t kStatsSource = 200398;
constexpr std::int32_t kStatsPolarity = 200399;
constexpr std::int32_t kDebounce = 300204;
constexpr std::int32_t kDownscale = 300205;
constexpr std::int32_t kDownscalePhase = 300206;
constexpr std::int32_t kInPulseCountClear = 300208;
constexpr std::int32_t kMinMaxClear = 300212;
constexpr std::int32_t kMultiplyPulses = 300213;
constexpr std::int32_t kOutStatsSource = 300236;
constexpr std::int32_t kOutPulseCountClear = 300238;
constexpr std::int32_t kOutputEventSelect = 300242;
constexpr std::int32_t kMissingFrameClear = 300249;
constexpr std::int32_t kCcSelect0 = 300250;

// Prefix of the trigger block that both ports share; the outputs and the debouncer sit directly
// under it.
const std::string kTrigger = "Device1_Process2_Trigger_";

// A name of the port's own trigger block.
std::string cam(std::uint32_t port, const std::string& leaf) {
    // Names a register in one port's own block.
    return kTrigger + "TriggerCam" + std::to_string(port) + "_" + leaf;
}
// Shorthand for a Write with the given name, DMA index and value.
Write u32(const std::string& name, std::uint32_t dma, std::uint64_t value) { return Write(name, dma, 2, value); }

// Select and invert writes of output o (0-7 outputs, 8-9 front outputs).
std::vector<Write> outputWrites(std::uint32_t dma, int output, std::uint64_t select, std::uint64_t invert) {
    // Outputs 0-7 use SelectOutput_SelectN, and outputs 8 and 9 use the front outputs'
    // SelectFrontOutput_Select0 and _Select1. Each set writes the select before the invert.
    const std::string block = output < 8 ? "SelectOutput_Select" + std::to_string(output)
                                         : "SelectFrontOutput_Select" + std::to_string(output - 8);
    const std::string base = kTrigger + "TriggerOutput_" + block;
    return {u32(base + "_Select_Select_Value", dma, select), u32(base + "_Polarity_Invert", dma, invert)};
}
// Camera-control lines belong to a port: the port number is part of the name and is also the DMA
// index.
std::vector<Write> ccWrites(std::uint32_t port, int line, std::uint64_t select, std::uint64_t invert) {
    const std::string base =
        kTrigger + "TriggerOutput_CameraControl" + std::to_string(port) + "_Select" + std::to_string(line);
    return {u32(base + "_Select_Select_Value", port, select), u32(base + "_Polarity_Invert", port, invert)};
}

class TriggerIo : public members::EachMemberTest {};

// Every output source with its absolute code and design values on both ports.
TEST(TriggerSourceCodes, EverySourceMapsToItsSignalOnBothPorts) {
    // A row holds the code as set, the absolute code it maps to on each port, the select each port
    // writes, and the invert bit.
    struct Row {
        std::int32_t code, absolute0, absolute1;
        std::uint32_t select0, select1, invert;
    };
    // VCC (5) and GND (4) share select 20 and differ only in the invert bit.
    std::vector<Row> rows = {{5, 5, 5, 20, 20, 1}, {4, 4, 4, 20, 20, 0}};
    for (std::int32_t i = 0; i < 4; ++i) {
        // Each i adds camera A's and camera B's generator i, front input i, and the relative code
        // of the own generator i, each plain and inverted; every inverted code sits 10 above its
        // plain one.
        rows.push_back({50 + i, 50 + i, 50 + i, std::uint32_t(i), std::uint32_t(i), 0});        // camera A
        rows.push_back({60 + i, 60 + i, 60 + i, std::uint32_t(i), std::uint32_t(i), 1});
        rows.push_back({54 + i, 54 + i, 54 + i, std::uint32_t(4 + i), std::uint32_t(4 + i), 0});  // camera B
        rows.push_back({64 + i, 64 + i, 64 + i, std::uint32_t(4 + i), std::uint32_t(4 + i), 1});
        rows.push_back({30 + i, 30 + i, 30 + i, std::uint32_t(16 + i), std::uint32_t(16 + i), 0});  // front
        rows.push_back({40 + i, 40 + i, 40 + i, std::uint32_t(16 + i), std::uint32_t(16 + i), 1});
        // Relative code i stands for the port's own generator i: camera A's 50 + i on port 0 and
        // camera B's 54 + i on port 1, with the matching select.
        rows.push_back({i, 50 + i, 54 + i, std::uint32_t(i), std::uint32_t(4 + i), 0});  // own generators
        rows.push_back({6 + i, 60 + i, 64 + i, std::uint32_t(i), std::uint32_t(4 + i), 1});
    }
    // Inputs 0-7 use codes 10-17 and selects 8-15, and their inverted forms use codes 20-27.
    for (std::int32_t i = 0; i < 8; ++i) {
        rows.push_back({10 + i, 10 + i, 10 + i, std::uint32_t(8 + i), std::uint32_t(8 + i), 0});  // inputs
        rows.push_back({20 + i, 20 + i, 20 + i, std::uint32_t(8 + i), std::uint32_t(8 + i), 1});
    }
    // 2 + 4 × 8 + 8 × 2 = 50 rows, so the source table holds exactly the codes listed here.
    ASSERT_EQ(rows.size(), orvo::models::area_trigger::kTriggerOutputSourceRows.size());
    for (const Row& r : rows) {
        EXPECT_TRUE(orvo::calc::isEnumValue(orvo::models::area_trigger::kTriggerOutputSourceRows, static_cast<std::uint32_t>(r.code)))
            << r.code;
        EXPECT_EQ(orvo::models::area_trigger::mapTriggerSourceToInternal(0, r.code), r.absolute0) << r.code;
        EXPECT_EQ(orvo::models::area_trigger::mapTriggerSourceToInternal(1, r.code), r.absolute1) << r.code;
        // Relative codes and their absolute codes select the same signal.
        EXPECT_EQ(orvo::models::area_trigger::mapTriggerSourceToSelect(0, r.code), r.select0) << r.code;
        EXPECT_EQ(orvo::models::area_trigger::mapTriggerSourceToSelect(1, r.code), r.select1) << r.code;
        // An absolute code looked up on its own port gives the same select as the relative code it
        // came from.
        EXPECT_EQ(orvo::models::area_trigger::mapTriggerSourceToSelect(0, r.absolute0), r.select0) << r.code;
        EXPECT_EQ(orvo::models::area_trigger::mapTriggerSourceToSelect(1, r.absolute1), r.select1) << r.code;
        EXPECT_EQ(orvo::models::area_trigger::mapTriggerSourceToInvert(r.code), r.invert) << r.code;
        EXPECT_EQ(orvo::models::area_trigger::mapTriggerSourceToInvert(r.absolute1), r.invert) << r.code;
    }
}

std::vector<MemberRef> membersOfTriggerIo() { return members::groupMemberList({members::Group::DualArea}); }

// Both ports share the outputs: setting one from either port writes the same registers, with the
// port as DMA index, and both ports read back the absolute code. A relative generator code becomes
// the absolute code of the setting port's camera, so 0 from port 1 reads back as 54.
TEST_F(TriggerIo, SharedOutputsReadBackTheAbsoluteSourceOnBothPorts) {
    forEachMember(membersOfTriggerIo(), [&] {
        struct Case {
            std::uint32_t port;
            int output;  // 0-7 outputs, 8-9 front outputs
            std::int32_t value;
            std::uint64_t select, invert;
            std::int32_t readBack;
        };
        const Case cases[] = {
            {0, 0, 0, 0, 0, 50},    // PULSEGEN0 of port 0: camera A's generator 0
            {1, 0, 0, 4, 0, 54},    // the same set on port 1: camera B's
            {1, 3, 9, 7, 1, 67},    // NOT_PULSEGEN3 of port 1
            {0, 5, 5, 20, 1, 5},    // VCC
            {1, 7, 4, 20, 0, 4},    // GND
            {0, 2, 27, 15, 1, 27},  // NOT_BYPASS_GPI_7
            {1, 8, 43, 19, 1, 43},  // NOT_BYPASS_FRONT_GPI_3 on a front output
            {0, 9, 62, 2, 1, 62},   // CAM_A_NOT_PULSEGEN2, set from port 0
            {1, 9, 51, 1, 0, 51},   // CAM_A_PULSEGEN1, set from port 1
        };
        ValuesBoard& b = board();
        for (const Case& c : cases) {
            const std::int32_t id = c.output < 8 ? kGpo0 + c.output : kFrontGpo0 + (c.output - 8);
            b.clearJournal();
            ASSERT_EQ(b.set(id, c.value, c.port), 0) << id << " = " << c.value;
            EXPECT_EQ(b.writes(), outputWrites(c.port, c.output, c.select, c.invert)) << id << " = " << c.value;
            EXPECT_EQ(b.getInt(id, 0), c.readBack);
            EXPECT_EQ(b.getInt(id, 1), c.readBack);
        }
    });
}

// Camera-control lines belong to their port and store the code as given. Relative 8 on port 1
// writes select 6 (camera B's generator 2) inverted, yet reads back as 8. Line n of a port is
// kCcSelect0 + n.
TEST_F(TriggerIo, CameraControlLinesKeepTheSourceAsGiven) {
    forEachMember(membersOfTriggerIo(), [&] {
        ValuesBoard& b = board();
        b.clearJournal();
        ASSERT_EQ(b.set(kCcSelect0, 8, 1), 0);  // NOT_PULSEGEN2 on port 1
        EXPECT_EQ(b.writes(), ccWrites(1, 0, 6, 1));
        EXPECT_EQ(b.getInt(kCcSelect0, 1), 8);
        EXPECT_EQ(b.getInt(kCcSelect0, 0), 6) << "port 0 keeps its own line";

        b.clearJournal();
        ASSERT_EQ(b.set(kCcSelect0 + 3, 5, 0), 0);  // VCC
        EXPECT_EQ(b.writes(), ccWrites(0, 3, 20, 1));
        ASSERT_EQ(b.set(kCcSelect0 + 2, 1, 0), 0);  // PULSEGEN1 on port 0
        EXPECT_EQ(b.writesTo("CameraControl0_Select2"), ccWrites(0, 2, 1, 0));
        EXPECT_EQ(b.getInt(kCcSelect0 + 2, 0), 1);
    });
}

// Codes the table lacks are refused on outputs, front outputs and camera-control lines alike,
// without writes: 18 and 19 after the inputs, 28 after the inverted inputs, 34 and 44 after the
// front inputs, 58 and 68 after camera B's generators, and -1.
TEST_F(TriggerIo, SourcesOutsideTheTableAreRefused) {
    forEachMember(membersOfTriggerIo(), [&] {
        ValuesBoard& b = board();
        for (std::int32_t value : {28, 44, 68, -1, 18, 19, 34, 58}) {
            for (std::int32_t id : {kGpo0, kGpo0 + 6, kFrontGpo0 + 1, kCcSelect0, kCcSelect0 + 3}) {
                b.clearJournal();
                EXPECT_EQ(b.set(id, value, 1), -6000) << id << " = " << value;
                EXPECT_TRUE(b.writes().empty());
            }
        }
        // 60 is camera A's inverted generator 0 in the table above.
        EXPECT_EQ(b.getInt(kGpo0, 1), 60) << "the start value of output 0";
    });
}

// Output 3 holds 51, set from port 0. Setting relative 6 from port 1 fails on the invert write, so
// the shared slot goes back to 51 for both ports.
TEST_F(TriggerIo, FailedOutputWriteRestoresTheSharedSlotAndTheValue) {
    forEachMember(membersOfTriggerIo(), [&] {
        ValuesBoard& b = board();
        ASSERT_EQ(b.set(kGpo0 + 3, 51, 0), 0);
        ASSERT_TRUE(b.design()->failWritesOf(kTrigger + "TriggerOutput_SelectOutput_Select3_Polarity_Invert", -555));
        EXPECT_EQ(b.set(kGpo0 + 3, 6, 1), -555);
        // Neither port reads a source the design was not given.
        EXPECT_EQ(b.getInt(kGpo0 + 3, 0), 51);
        EXPECT_EQ(b.getInt(kGpo0 + 3, 1), 51);
    });
}

// Input and statistics sources accept inputs 0-7, written as selects 0-7, and front inputs 16-19,
// written as 8-11. The values 8-15, 20 and -1 are refused and keep the value read before. Each
// port writes its own block.
TEST_F(TriggerIo, InputSourcesSelectInputsAndFrontInputs) {
    forEachMember(membersOfTriggerIo(), [&] {
        struct Case {
            std::int32_t value;
            std::int64_t select;  // -1: refused
        };
        const Case cases[] = {{0, 0}, {7, 7}, {16, 8}, {19, 11}, {8, -1}, {15, -1}, {20, -1}, {-1, -1}};
        ValuesBoard& b = board();
        for (const Case& c : cases) {
            for (std::uint32_t port : {0u, 1u}) {
                // Pairs the input source with the statistics source so both go through the same
                // checks with their own register names.
                for (auto [id, leaf] : {std::pair{kTriggerInSrc, "InputSelect_Select_Value"},
                                        std::pair{kStatsSource, "StatisticsSelect_Select_Value"}}) {
                    const std::int32_t before = b.getInt(id, port);
                    b.clearJournal();
                    const std::int32_t result = b.set(id, c.value, port);
                    if (c.select < 0) {
                        EXPECT_EQ(result, -6000) << c.value;
                        EXPECT_TRUE(b.writes().empty());
                        EXPECT_EQ(b.getInt(id, port), before);
                    } else {
                        EXPECT_EQ(result, 0) << c.value;
                        EXPECT_EQ(b.writes(), (std::vector<Write>{u32(cam(port, leaf), port, std::uint64_t(c.select))}));
                        EXPECT_EQ(b.getInt(id, port), c.value);
                    }
                }
            }
        }
    });
}

// These four parameters write the value unchanged to the port's block. The polarities accept 0 and
// 1, the output statistics source 0, 2 and 3, and the output event select 1 and 3, while the
// listed refusals write nothing.
TEST_F(TriggerIo, PolarityAndGeneratorSelectsWriteTheValue) {
    forEachMember(membersOfTriggerIo(), [&] {
        struct Case {
            std::int32_t id;
            const char* leaf;
            std::vector<std::int32_t> accepted, refused;
        };
        const Case cases[] = {
            {kTriggerInPolarity, "InputSelect_Polarity_Invert", {1, 0}, {2, -1}},
            {kStatsPolarity, "StatisticsSelect_Polarity_Invert", {1, 0}, {2}},
            {kOutStatsSource, "OutputStatistics_Select_Select", {3, 0, 2}, {4, -1}},
            {kOutputEventSelect, "OutputEvent_Select_Select", {1, 3}, {4}},
        };
        ValuesBoard& b = board();
        for (const Case& c : cases) {
            for (std::uint32_t port : {0u, 1u}) {
                for (std::int32_t v : c.accepted) {
                    b.clearJournal();
                    EXPECT_EQ(b.set(c.id, v, port), 0) << c.id << " = " << v;
                    EXPECT_EQ(b.writes(), (std::vector<Write>{u32(cam(port, c.leaf), port, std::uint64_t(v))}));
                    EXPECT_EQ(b.getInt(c.id, port), v);
                }
                for (std::int32_t v : c.refused) {
                    b.clearJournal();
                    EXPECT_EQ(b.set(c.id, v, port), -6000) << c.id << " = " << v;
                    EXPECT_TRUE(b.writes().empty());
                }
            }
        }
    });
}

TEST_F(TriggerIo, DebounceIsWrittenInUnitsOfThreeTicksToTheSharedDebouncer) {
    forEachMember(membersOfTriggerIo(), [&] {
        struct Case {
            double us;
            std::int64_t units;  // -1: refused
        };
        const Case cases[] = {{0.048, 2},
                              {1.512, 63},
                              {1.0, 42},
                              {0.06, 3},
                              {0.047, -1},
                              {1.513, -1},
                              {std::numeric_limits<double>::quiet_NaN(), -1},
                              {std::numeric_limits<double>::infinity(), -1},
                              {-std::numeric_limits<double>::infinity(), -1}};
        ValuesBoard& b = board();
        for (const Case& c : cases) {
            for (std::uint32_t port : {0u, 1u}) {
                b.clearJournal();
                const std::int32_t result = b.setDouble(kDebounce, c.us, port);
                if (c.units < 0) {
                    EXPECT_EQ(result, -6000) << c.us;
                    EXPECT_TRUE(b.writes().empty());
                } else {
                    EXPECT_EQ(result, 0) << c.us;
                    EXPECT_EQ(b.writes(), (std::vector<Write>{u32(kTrigger + "TriggerInput_Debounce8_Prescale_Period", port,
                                                                   std::uint64_t(c.units))}));
                }
            }
        }
    });
}

// The trigger input's downscale and phase bound each other as the generators' do, and the phase is
// written as selected pulse phase + 1, so phase 3 writes 4. Downscale 3 would fall below phase + 1
// and is refused. The downscale accepts up to 2147483647, and each port keeps its own pair.
TEST_F(TriggerIo, DownscaleAndPhaseCheckEachOther) {
    forEachMember(membersOfTriggerIo(), [&] {
        ValuesBoard& b = board();
        const std::string downscale = cam(1, "Downscale_Downscale_Downscale");
        const std::string pulse = cam(1, "Downscale_Downscale_SelectedPulse");
        EXPECT_EQ(b.set(kDownscalePhase, 1, 1), -6000) << "phase 1 needs a downscale of 2";
        EXPECT_EQ(b.set(kDownscalePhase, -1, 1), -6000);
        EXPECT_EQ(b.set(kDownscale, 0, 1), -6000);
        b.clearJournal();
        ASSERT_EQ(b.set(kDownscale, 4, 1), 0);
        ASSERT_EQ(b.set(kDownscalePhase, 3, 1), 0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{u32(downscale, 1, 4), u32(pulse, 1, 4)}));
        EXPECT_EQ(b.set(kDownscale, 3, 1), -6000);
        EXPECT_EQ(b.getInt(kDownscale, 1), 4);
        EXPECT_EQ(b.getInt(kDownscalePhase, 1), 3);
        EXPECT_EQ(b.set(kDownscale, 2147483647, 1), 0);
        EXPECT_EQ(b.set(kDownscale, INT32_MIN, 1), -6000);
        // Port 0 keeps its own pair.
        EXPECT_EQ(b.set(kDownscalePhase, 1, 0), -6000);
        b.clearJournal();
        EXPECT_EQ(b.set(kDownscalePhase, 0, 0), 0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{u32(cam(0, "Downscale_Downscale_SelectedPulse"), 0, 1)}));
    });
}

// Multiplied pulses set the generators' sequence downscale and selected pulse to the same value,
// then clear the downscale with 2. Growing the value writes the downscale first; shrinking it, or
// setting the same value again, writes the selected pulse first. The selected pulse thus never
// stands above the downscale between the two writes. The range is 1 to 65535.
TEST_F(TriggerIo, MultipliedPulsesNeverSelectBeyondTheDownscale) {
    forEachMember(membersOfTriggerIo(), [&] {
        ValuesBoard& b = board();
        const auto seq = [](const char* leaf, std::uint64_t v) { return u32(cam(0, leaf), 0, v); };
        const Write clear = u32(cam(0, "Generators_ClearDownscale_Mode"), 0, 2);
        struct Step {
            std::int32_t value;
            std::vector<Write> writes;
        };
        const Step steps[] = {
            {4, {seq("Generators_Sequence_Downscale", 4), seq("Generators_Sequence_SelectedPulse", 4), clear}},
            {2, {seq("Generators_Sequence_SelectedPulse", 2), seq("Generators_Sequence_Downscale", 2), clear}},
            {2, {seq("Generators_Sequence_SelectedPulse", 2), seq("Generators_Sequence_Downscale", 2), clear}},
            {65535, {seq("Generators_Sequence_Downscale", 65535), seq("Generators_Sequence_SelectedPulse", 65535), clear}},
        };
        for (const Step& s : steps) {
            b.clearJournal();
            ASSERT_EQ(b.set(kMultiplyPulses, s.value, 0), 0) << s.value;
            EXPECT_EQ(b.writes(), s.writes) << s.value;
        }
        for (std::int32_t refused : {0, 65536, -1}) {
            b.clearJournal();
            EXPECT_EQ(b.set(kMultiplyPulses, refused, 0), -6000);
            EXPECT_TRUE(b.writes().empty());
        }
        EXPECT_EQ(b.getInt(kMultiplyPulses, 0), 65535);
        // Port 1 was never set and keeps its start-up 1.
        EXPECT_EQ(b.getInt(kMultiplyPulses, 1), 1);
    });
}

// The count and missing-frame clears accept only 1, write 2 on every set whether repeated or not,
// and read back 1. The min/max clear instead alternates its written value, starting with 1, then
// 0, then 1.
TEST_F(TriggerIo, ClearsApplyOnEverySetAndTheMinMaxClearToggles) {
    forEachMember(membersOfTriggerIo(), [&] {
        ValuesBoard& b = board();
        struct Case {
            std::int32_t id;
            std::string name;
        };
        const Case modeClears[] = {
            {kInPulseCountClear, cam(1, "InputStatistics_ClearPulses_Mode")},
            {kOutPulseCountClear, cam(1, "OutputStatistics_ClearPulses_Mode")},
            {kMissingFrameClear, kTrigger + "Monitoring_ClearMissingFrame_Cam1_Mode"},
        };
        for (const Case& c : modeClears) {
            b.clearJournal();
            EXPECT_EQ(b.set(c.id, 0, 1), -6000);
            EXPECT_EQ(b.set(c.id, 2, 1), -6000);
            EXPECT_TRUE(b.writes().empty());
            ASSERT_EQ(b.set(c.id, 1, 1), 0);
            ASSERT_EQ(b.set(c.id, 1, 1), 0);
            EXPECT_EQ(b.writes(), (std::vector<Write>{u32(c.name, 1, 2), u32(c.name, 1, 2)}));
            EXPECT_EQ(b.getInt(c.id, 1), 1);
        }
        const std::string minMax = cam(1, "InputStatistics_ClearMinMax_Value");
        b.clearJournal();
        EXPECT_EQ(b.set(kMinMaxClear, 0, 1), -6000);
        ASSERT_EQ(b.set(kMinMaxClear, 1, 1), 0);
        ASSERT_EQ(b.set(kMinMaxClear, 1, 1), 0);
        ASSERT_EQ(b.set(kMinMaxClear, 1, 1), 0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{u32(minMax, 1, 1), u32(minMax, 1, 0), u32(minMax, 1, 1)}));
    });
}

// Start-up writes outputs 4 and 5 once per port, four writes each: port 0's select and invert
// first, then port 1's. Port 1 writes camera B's generators 0 and 1 (selects 4 and 5) inverted,
// and since its pair comes last, both ports read 64 and 65.
TEST_F(TriggerIo, DefaultsLeaveOutputsFourAndFiveOnCameraB) {
    forEachMember(membersOfTriggerIo(), [&] {
        // Both ports set outputs 4 and 5 to their own first two generators, inverted; port 1 comes
        // last, so both ports read camera B's generators back.
        orvo::sim::board::resetSimulation();
        ValuesBoard started(applet(), 0);
        ASSERT_NE(started.record(), nullptr);
        for (std::uint32_t port : {0u, 1u}) {
            EXPECT_EQ(started.getInt(kGpo0 + 4, port), 64);
            EXPECT_EQ(started.getInt(kGpo0 + 5, port), 65);
            EXPECT_EQ(started.getInt(kGpo0, port), 60);
            // Front output 1 also starts at 64, and the input count clear at 1.
            EXPECT_EQ(started.getInt(kFrontGpo0 + 1, port), 64);
            EXPECT_EQ(started.getInt(kInPulseCountClear, port), 1);
        }
        const std::vector<Write> four = started.writesTo("SelectOutput_Select4_");
        ASSERT_EQ(four.size(), 4u);
        EXPECT_EQ((std::vector<Write>{four[2], four[3]}), outputWrites(1, 4, 4, 1));
        const std::vector<Write> five = started.writesTo("SelectOutput_Select5_");
        ASSERT_EQ(five.size(), 4u);
        EXPECT_EQ((std::vector<Write>{five[2], five[3]}), outputWrites(1, 5, 5, 1));
    });
}

}  // namespace area_trigger_io_test

namespace area_readback_test {

using members::MemberRef;
using members::Write;
using ValuesBoard = members::Board;
using orvo::models::dual_area::DualAreaApplet;

namespace board = orvo::sim::board;

// Parameter ids of values read back from the design's counters and status registers.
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

// Mode codes as in the trigger queue tests.
constexpr std::int32_t G = 1, E = 2, Y = 3, S = 4;

// Names a register in one port's trigger block.
std::string cam(std::uint32_t port, const std::string& rest) {
    return "Device1_Process2_Trigger_TriggerCam" + std::to_string(port) + "_" + rest;
}
std::string process(std::uint32_t port, const std::string& rest) {
    return "Device1_Process" + std::to_string(port) + "_" + rest;
}
// One status word shared by both ports. Port 0 uses bit 0 for exceeded period, bit 1 for queue
// full and bit 2 for missing frame; port 1 uses bits 3, 4 and 5.
const std::string kQueueStatus = "Device1_Process2_Trigger_Monitoring_ReadQueueStatus_Status";

class Readback : public members::EachMemberTest {
protected:
    // Sets what a read of the named status register returns; a name the design does not know fails
    // the assertion.
    void status(const std::string& name, std::uint64_t value) {
        ASSERT_TRUE(board().design()->setStatus(name, {value, 0})) << name;
    }
    // Reads an id as a 32-bit unsigned value; the odd start value shows through if the getter
    // leaves it unwritten.
    std::uint32_t getU32(std::int32_t id, std::uint32_t port) {
        std::uint32_t value = 0xDEADBEEF;
        EXPECT_EQ(board().get(id, &value, port, 2), 0) << id << " on port " << port;
        return value;
    }
    void* inner() { return board::innerHandleOfBoard(board().record()); }
};

std::vector<MemberRef> membersOfReadback() { return members::groupMemberList({members::Group::DualArea}); }

// Input statistics hold periods in 8 ns ticks and read back as frequencies, so 125000 ticks is 1
// ms, or 1000 Hz. The longest period gives the lowest frequency: ReadMax 250000 becomes the
// minimum of 500 Hz, and ReadMin 62500 becomes the maximum of 2000 Hz.
TEST_F(Readback, InputStatisticsAndDebounceFromTicks) {
    forEachMember(membersOfReadback(), [&] {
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

        // The shared debouncer reads back in 24 ns units, so 1000 units is 24 us on both ports.
        status("Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period", 1000);
        EXPECT_EQ(board().getDouble(kDebounce, 0), 24.0);
        EXPECT_EQ(board().getDouble(kDebounce, 1), 24.0);
    });
}

// Both ports are put in E mode so that the exceeded bit is read from the design. 0x3F sets all six
// bits, while 0x12 sets only bits 1 and 4, the queue-full bits.
TEST_F(Readback, MonitoringBitsOfEachPort) {
    forEachMember(membersOfReadback(), [&] {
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
    });
}

// A set queue-full bit of the port reads as 2040. G mode and an asynchronous stop read 0.
// Otherwise the queued count is read, plus one while MaximumReached is 0 for the pulse being sent.
// Port 0's full bit is 0x02 and port 1's is 0x10.
TEST_F(Readback, TriggerQueueFillLevel) {
    forEachMember(membersOfReadback(), [&] {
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
        // If any case failed, the board may be in an unexpected mode, so the last check is
        // skipped.
        if (::testing::Test::HasFailure()) return;
        // Synchronized (port 1 only) counts as generator.
        ASSERT_EQ(b.set(kMode, Y, 1), 0);
        ASSERT_EQ(b.set(kState, 0, 1), 0);
        status(kQueueStatus, 0x10);
        EXPECT_EQ(getU32(kQueueFillLevel, 1), 0u);
    });
}

// Busy is 1 only in S mode, and there only when MaximumReached is 0 or pulses are queued;
// MaximumReached 1 with nothing queued reads 0.
TEST_F(Readback, SoftwareTriggerBusyAndQueueFillLevel) {
    forEachMember(membersOfReadback(), [&] {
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

        // The software queue fill level is the queued triggers times the multiplied pulses, so 5
        // queued with 3 pulses each reads 15. In E mode it reads 0.
        ASSERT_EQ(b.set(kMode, S, 0), 0);
        ASSERT_EQ(b.set(kState, 0, 0), 0);
        ASSERT_EQ(b.set(kMultiplyPulses, 3, 0), 0);
        status(kQueueStatus, 0);
        status(cam(0, "Generators_QueueValue_Status"), 5);
        EXPECT_EQ(getU32(kSoftwareQueueFillLevel, 0), 15u);
        ASSERT_EQ(b.set(kMode, E, 0), 0);
        EXPECT_EQ(getU32(kSoftwareQueueFillLevel, 0), 0u);
    });
}

}  // namespace area_readback_test

// ---- The single-camera area group: its own sources and outputs ------------------------------------
// The software trigger, the camera-control and output selects with the group's 42 sources, the
// output-event select, the missing-frame clear and the phase of generator 3.

namespace area_trigger_form_test_single_area {

using members::MemberRef;
using members::Write;
using SoloBoard = members::Board;
using orvo::models::single_area::SingleAreaApplet;

// The full names of the camera pipeline and of the trigger block.
std::string camera(const std::string& tail) { return "Device1_Process0_" + tail; }
// The single-camera group's trigger block sits under Process1 rather than Process2 as in the dual
// group.
std::string trigger(const std::string& tail) { return "Device1_Process1_Trigger_" + tail; }

using A = SingleAreaApplet;

// Same parameter ids as in the dual group. kFrontGpo1 is the second front output, and
// kGen3Downscale and kGen3Phase are generator 3's pair, 300216 + 4 × 3 and the next id.
constexpr std::int32_t kSoftwareTrigger = 8800;
constexpr std::int32_t kAreaTriggerMode = 300200;
constexpr std::int32_t kTriggerState = 300201;
constexpr std::int32_t kQueueMode = 300214;
constexpr std::int32_t kCcSelect0 = 300250;
constexpr std::int32_t kGpo0 = 200384;
constexpr std::int32_t kFrontGpo1 = 200393;
constexpr std::int32_t kOutputEventSelect = 300242;
constexpr std::int32_t kMissingFrameClear = 300249;
constexpr std::int32_t kGen3Downscale = 300228;
constexpr std::int32_t kGen3Phase = 300229;

// Each test runs through forEachMember with the single-area group's members.
class SoloSetters : public members::EachMemberTest {};

struct CamTypeCase {
    A applet;
    std::int32_t value;
    std::int32_t result;
    std::int32_t mode;   // written mode code when accepted
};

// The refusals come in the dual group's order on port 0. First the count (-6000), then the
// start-up G mode (-2140), then the stopped state (-2141), then MaximumReached 0 (-60). With the
// queue on, 2040 pulses go out as 2040 writes of 2, and 2041 is refused.
TEST_F(SoloSetters, SoftwareTriggerRefusalsAndBurst) {
    forEachMember(members::groupMemberList({members::Group::SingleArea}), [&] {
        SoloBoard& b = board();
        const std::string pulse = trigger("TriggerCam0_TriggerMode_SoftwareTrigger_Mode");
        EXPECT_EQ(b.set(kSoftwareTrigger, 2, 0), -6000) << "one pulse at a time without the queue";
        EXPECT_EQ(b.set(kSoftwareTrigger, 0, 0), -6000);
        EXPECT_EQ(b.set(kSoftwareTrigger, 1, 0), -2140) << "the generator mode is not software";
        ASSERT_EQ(b.set(kAreaTriggerMode, 4, 0), 0);
        EXPECT_EQ(b.set(kSoftwareTrigger, 1, 0), -2141) << "the trigger is stopped";
        ASSERT_EQ(b.set(kTriggerState, 0, 0), 0);
        ASSERT_TRUE(b.design()->setStatus(trigger("TriggerCam0_Generators_Generator_MaximumReached_Status"), {0, 0}));
        b.clearJournal();
        EXPECT_EQ(b.set(kSoftwareTrigger, 1, 0), -60) << "the last pulse is still on its way";
        // The -60 refusal sends no pulse, and the stored count stays 1.
        EXPECT_TRUE(b.writesTo("SoftwareTrigger").empty());
        EXPECT_EQ(b.getInt(kSoftwareTrigger, 0), 1);

        ASSERT_EQ(b.set(kQueueMode, 1, 0), 0);
        b.clearJournal();
        EXPECT_EQ(b.set(kSoftwareTrigger, 2041, 0), -6000);
        EXPECT_EQ(b.set(kSoftwareTrigger, 2040, 0), 0);
        const auto pulses = b.writes();
        ASSERT_EQ(pulses.size(), 2040u);
        for (const Write& w : pulses) ASSERT_EQ(w, Write(pulse, 0, 2, 2));
        EXPECT_EQ(b.getInt(kSoftwareTrigger, 0), 2040);
    });
}

// The selects take the 42 sources of the one camera: camera B's generators are no source here.
TEST_F(SoloSetters, CameraControlAndOutputSelects) {
    // Codes map as on the dual group's port 0: relative 8 is select 2 inverted, and 23, inverted
    // input 3, is select 11 inverted. Camera B's 54 is refused here, as are 70 and 44, which are
    // sources in neither group.
    forEachMember(members::groupMemberList({members::Group::SingleArea}), [&] {
        SoloBoard& b = board();
        struct Case {
            std::int32_t code;
            std::int32_t result;
            std::uint64_t select;
            std::uint64_t invert;
        };
        const Case cases[] = {{23, 0, 11, 1}, {5, 0, 20, 1}, {4, 0, 20, 0}, {52, 0, 2, 0}, {63, 0, 3, 1},
                              {41, 0, 17, 1}, {8, 0, 2, 1},  {54, -6000, 0, 0}, {70, -6000, 0, 0}, {44, -6000, 0, 0}};
        for (std::int32_t n = 0; n < 4; ++n) {
            for (const Case& c : cases) {
                SCOPED_TRACE("select " + std::to_string(n) + " code " + std::to_string(c.code));
                // A refused code keeps the value held before, which on later passes is the last
                // accepted code.
                const std::int32_t before = b.getInt(kCcSelect0 + n, 0);
                b.clearJournal();
                EXPECT_EQ(b.set(kCcSelect0 + n, c.code, 0), c.result);
                const std::string out = "TriggerOutput_CameraControl0_Select" + std::to_string(n);
                if (c.result == 0) {
                    EXPECT_EQ(b.writes(), (std::vector<Write>{{trigger(out + "_Select_Select_Value"), 0, 2, c.select},
                                                              {trigger(out + "_Polarity_Invert"), 0, 2, c.invert}}));
                    EXPECT_EQ(b.getInt(kCcSelect0 + n, 0), c.code);
                } else {
                    EXPECT_TRUE(b.writes().empty());
                    EXPECT_EQ(b.getInt(kCcSelect0 + n, 0), before);
                }
            }
        }
        // The outputs keep the legacy generator codes as set and answer them as camera A's.
        struct Legacy {
            std::int32_t set;
            std::int32_t answered;
        };
        // Relative codes 0-3 and 6-9 read back as camera A's absolute 50-53 and 60-63, while 12
        // and 61 are already absolute and read back unchanged. Output 0, output 5 and front output
        // 1 behave alike.
        for (const Legacy& l : {Legacy{0, 50}, Legacy{3, 53}, Legacy{6, 60}, Legacy{9, 63}, Legacy{12, 12}, Legacy{61, 61}}) {
            for (std::int32_t id : {kGpo0, kGpo0 + 5, kFrontGpo1}) {
                ASSERT_EQ(b.set(id, l.set, 0), 0) << id << " " << l.set;
                EXPECT_EQ(b.getInt(id, 0), l.answered) << id << " " << l.set;
            }
        }
        // 55 is camera B's generator 1, which this group does not have.
        EXPECT_EQ(b.set(kGpo0, 55, 0), -6000);
    });
}

// The output event accepts 3 but not 4. The missing-frame clear accepts only 1 and writes 2.
// Generator 3's phase is bounded by its downscale: at downscale 1, phase 0 writes selected pulse
// 1, and once the downscale is 4, phase 3 is accepted.
TEST_F(SoloSetters, OutputEventMissingFrameClearAndGeneratorThreePhase) {
    forEachMember(members::groupMemberList({members::Group::SingleArea}), [&] {
        SoloBoard& b = board();
        EXPECT_EQ(b.set(kOutputEventSelect, 4, 0), -6000);
        EXPECT_EQ(b.set(kOutputEventSelect, 3, 0), 0);
        EXPECT_EQ(b.set(kMissingFrameClear, 0, 0), -6000);
        EXPECT_EQ(b.set(kMissingFrameClear, 1, 0), 0);
        EXPECT_EQ(b.set(kGen3Phase, 1, 0), -6000) << "downscale 1 has phase 0 only";
        EXPECT_EQ(b.set(kGen3Phase, 0, 0), 0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{
                                  {trigger("TriggerCam0_OutputEvent_Select_Select"), 0, 2, 3},
                                  {trigger("Monitoring_ClearMissingFrame_Cam0_Mode"), 0, 2, 2},
                                  {trigger("TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse"), 0, 2, 1},
                              }));
        ASSERT_EQ(b.set(kGen3Downscale, 4, 0), 0);
        EXPECT_EQ(b.set(kGen3Phase, 3, 0), 0);
        EXPECT_EQ(b.getInt(kGen3Phase, 0), 3);
    });
}

}  // namespace area_trigger_form_test_single_area

// ---- The limits and access flags the trigger's updaters keep, and the limits after the defaults ----

namespace area_trigger_form_test_limits {

using orvo::models::dual_area::DualAreaApplet;
using orvo::info::ParameterInfoNode;
using InfoBoard = members::BasicValuesBoard<DualAreaApplet>;

// Parameter ids whose limits or access flags are checked. The width, height and offsets are
// bounded by the sensor and vantage point in the last test.
constexpr std::int32_t kFgWidth = 100;
constexpr std::int32_t kFgHeight = 200;
constexpr std::int32_t kFgXOffset = 300;
constexpr std::int32_t kFgYOffset = 400;
constexpr std::int32_t kFgSensorWidth = 200220;
constexpr std::int32_t kFgSensorHeight = 200221;
constexpr std::int32_t kFgVantagePoint = 300112;
constexpr std::int32_t kFgSendSoftwareTrigger = 8800;
constexpr std::int32_t kFgTriggerQueueMode = 300214;
constexpr std::int32_t kFgTriggerInDownscale = 300205;
constexpr std::int32_t kFgTriggerInDownscalePhase = 300206;
constexpr std::int32_t kFgGen2Downscale = 300224;
constexpr std::int32_t kFgGen2Phase = 300225;
constexpr std::int32_t kFgAreaTriggerMode = 300200;
constexpr std::int32_t kFgTriggerState = 300201;

// Mode codes of the area trigger, as in the other tests.
constexpr std::int32_t kAtmGenerator = 1;
constexpr std::int32_t kAtmExternal = 2;
constexpr std::int32_t kAtmSoftware = 4;
// State code of an active trigger.
constexpr std::int32_t kTsActive = 0;

// Runs once per dual-area applet; board() exposes each port's limits and access flags through
// maximum, minimum and access.
class TriggerLimits : public members::BasicValuesTest<DualAreaApplet> {};

// Queue mode raises the software trigger's maximum from 1 to 2040 on its own port only, and
// turning the queue off lowers it back.
TEST_P(TriggerLimits, QueueModeSetsTheSoftwareTriggerMaximum) {
    InfoBoard& b = board();
    ASSERT_EQ(b.set(kFgTriggerQueueMode, 1, 1), 0);
    EXPECT_EQ(b.maximum(1, kFgSendSoftwareTrigger), 2040u);
    EXPECT_EQ(b.maximum(0, kFgSendSoftwareTrigger), 1u);
    ASSERT_EQ(b.set(kFgTriggerQueueMode, 0, 1), 0);
    EXPECT_EQ(b.maximum(1, kFgSendSoftwareTrigger), 1u);
}

TEST_P(TriggerLimits, DownscaleAndPhaseBoundEachOther) {
    InfoBoard& b = board();
    // Before any downscale is set, the phase maximum is 4294967294. Downscale 5 lowers it to 4,
    // and phase 3 then raises the downscale's minimum to 4.
    EXPECT_EQ(b.maximum(0, kFgTriggerInDownscalePhase), 4294967294u);   // until a downscale is set
    ASSERT_EQ(b.set(kFgTriggerInDownscale, 5, 0), 0);
    EXPECT_EQ(b.maximum(0, kFgTriggerInDownscalePhase), 4u);
    ASSERT_EQ(b.set(kFgTriggerInDownscalePhase, 3, 0), 0);
    EXPECT_EQ(b.minimum(0, kFgTriggerInDownscale), 4u);

    // On port 1, generator 2's downscale of 6 limits its phase to 5, and phase 2 then sets the
    // downscale minimum to 3. Generator 1's phase (id - 4) keeps 6, and port 0's generator 2 keeps
    // minimum 1.
    ASSERT_EQ(b.set(kFgGen2Downscale, 6, 1), 0);
    EXPECT_EQ(b.maximum(1, kFgGen2Phase), 5u);
    EXPECT_EQ(b.maximum(1, kFgGen2Phase - 4), 6u);   // generator 1 untouched
    ASSERT_EQ(b.set(kFgGen2Phase, 2, 1), 0);
    EXPECT_EQ(b.minimum(1, kFgGen2Downscale), 3u);
    EXPECT_EQ(b.minimum(0, kFgGen2Downscale), 1u);
}

// A refused phase of 9, above downscale 5 - 1, leaves the downscale's minimum at 1.
TEST_P(TriggerLimits, ARefusedSetLeavesTheLimits) {
    InfoBoard& b = board();
    ASSERT_EQ(b.set(kFgTriggerInDownscale, 5, 0), 0);
    EXPECT_NE(b.set(kFgTriggerInDownscalePhase, 9, 0), 0);   // above downscale - 1
    EXPECT_EQ(b.minimum(0, kFgTriggerInDownscale), 1u);
}

// Instantiates the suite for each applet in kDualAreaApplets, with names from appletTestName.
INSTANTIATE_TEST_SUITE_P(Applets, TriggerLimits, ::testing::ValuesIn(orvo::models::dual_area::kDualAreaApplets), members::appletTestName<DualAreaApplet>);

// ---- Access flags of the trigger parameters ----------------------------------------------------

constexpr std::int32_t kTriggerParameterIds[] = {
    300200, 300201, 90,     300203, 300240, 300241, 300242, 300204, 8110,   8116,   8800,
    300205, 300206, 300213, 300214, 300216, 300217, 300218, 300219, 300220, 300221, 300222,
    300223, 300224, 300225, 300226, 300227, 300228, 300229, 300230, 300231, 300249,
};

// Access flags as the tests read them: 7 for a writable parameter, 1 for a read-only one.
class TriggerAccess : public members::BasicValuesTest<DualAreaApplet> {};

// In E mode the software trigger's access is 1 on that port, while the other port keeps 7;
// switching that port to S or G brings its flag back to 7.
TEST_P(TriggerAccess, ExternalModeMakesTheSoftwareTriggerReadOnlyOnThatPortOnly) {
    InfoBoard& b = board();
    ASSERT_EQ(b.set(kFgAreaTriggerMode, kAtmExternal, 0), 0);
    EXPECT_EQ(b.access(0, kFgSendSoftwareTrigger), 1);
    EXPECT_EQ(b.access(1, kFgSendSoftwareTrigger), 7);
    ASSERT_EQ(b.set(kFgAreaTriggerMode, kAtmSoftware, 0), 0);
    EXPECT_EQ(b.access(0, kFgSendSoftwareTrigger), 7);
    ASSERT_EQ(b.set(kFgAreaTriggerMode, kAtmExternal, 1), 0);
    EXPECT_EQ(b.access(1, kFgSendSoftwareTrigger), 1);
    ASSERT_EQ(b.set(kFgAreaTriggerMode, kAtmGenerator, 1), 0);
    EXPECT_EQ(b.access(1, kFgSendSoftwareTrigger), 7);
}

// Setting the state rewrites the flags of all 32 trigger ids of the port: 7 for each, except 1 for
// the software trigger in E mode. 300250, the first camera-control line, is not in the list and
// keeps the flag set by hand.
TEST_P(TriggerAccess, AStateChangeRenewsAllThirtyTwoFlags) {
    InfoBoard& b = board();
    ASSERT_EQ(b.set(kFgAreaTriggerMode, kAtmExternal, 1), 0);
    // Nothing else writes these flags; mark them read-only by hand to see them renewed.
    for (std::int32_t id : kTriggerParameterIds) const_cast<ParameterInfoNode&>(b.node(1, id)).access = 1;
    // The state change renews every flag marked 1 by hand above.
    ASSERT_EQ(b.set(kFgTriggerState, kTsActive, 1), 0);
    for (std::int32_t id : kTriggerParameterIds) {
        EXPECT_EQ(b.access(1, id), id == kFgSendSoftwareTrigger ? 1 : 7) << id;
    }
    // Outside the external mode the software trigger becomes writable again.
    ASSERT_EQ(b.set(kFgAreaTriggerMode, kAtmSoftware, 1), 0);
    EXPECT_EQ(b.access(1, kFgSendSoftwareTrigger), 7);
    // The output selections and statistics are not among the trigger parameters.
    const_cast<ParameterInfoNode&>(b.node(1, 300250)).access = 1;
    ASSERT_EQ(b.set(kFgTriggerState, 1, 1), 0);
    EXPECT_EQ(b.access(1, 300250), 1);
}

// The mode change's first design write fails with -99, so the set returns nonzero and the software
// trigger's flag stays 7, as though the mode never changed.
TEST_P(TriggerAccess, AFailedModeChangeLeavesTheFlags) {
    InfoBoard& b = board();
    ASSERT_EQ(b.set(kFgTriggerState, kTsActive, 0), 0);
    // failNthWrite(1) makes the first design write after the call fail with -99.
    b.design()->failNthWrite(1, -99);
    EXPECT_NE(b.set(kFgAreaTriggerMode, kAtmExternal, 0), 0);
    EXPECT_EQ(b.access(0, kFgSendSoftwareTrigger), 7);
}

INSTANTIATE_TEST_SUITE_P(Applets, TriggerAccess, ::testing::ValuesIn(orvo::models::dual_area::kDualAreaApplets), members::appletTestName<DualAreaApplet>);

// After the defaults of a normal start-up every dependent limit agrees with the stored values it
// depends on, on both ports: the default setters ran the updaters.
class LimitsAfterDefaults : public ::testing::TestWithParam<DualAreaApplet> {};

// On a fresh simulation after start-up, every dependent limit matches the stored values on both
// ports.
TEST_P(LimitsAfterDefaults, LimitsAgreeWithTheStoredValues) {
    ASSERT_TRUE(members::libraryBuilt(GetParam()));
    orvo::sim::board::resetSimulation();
    InfoBoard b(GetParam(), 0);
    ASSERT_NE(b.record(), nullptr) << b.openError();
    for (std::uint32_t port : {0u, 1u}) {
        SCOPED_TRACE(port);
        const auto v = [&](std::int32_t id) { return static_cast<std::uint32_t>(b.getInt(id, port)); };
        const std::uint32_t vantage = v(kFgVantagePoint);
        // Vantage points 1 and 3 bound the horizontal extent by the sensor width, and other values
        // by 16384. Points 2 and 3 bound the vertical extent by the sensor height, and other
        // values by 65535. A width of 1024 at offset 0 on a 16384 extent thus leaves an offset
        // maximum of 15360.
        const std::uint32_t horizontal = vantage == 1 || vantage == 3 ? v(kFgSensorWidth) : 16384u;
        const std::uint32_t vertical = vantage == 2 || vantage == 3 ? v(kFgSensorHeight) : 65535u;
        const auto p = static_cast<std::int32_t>(port);
        EXPECT_EQ(b.maximum(p, kFgWidth), horizontal - v(kFgXOffset));
        EXPECT_EQ(b.maximum(p, kFgXOffset), horizontal - v(kFgWidth));
        EXPECT_EQ(b.maximum(p, kFgHeight), vertical - v(kFgYOffset));
        EXPECT_EQ(b.maximum(p, kFgYOffset), vertical - v(kFgHeight));
        EXPECT_EQ(b.maximum(p, kFgSendSoftwareTrigger), v(kFgTriggerQueueMode) == 1 ? 2040u : 1u);
        // The downscale minimum is phase + 1 and the phase maximum is downscale - 1, for the
        // trigger input and for each of the four generators.
        EXPECT_EQ(b.minimum(p, kFgTriggerInDownscale), v(kFgTriggerInDownscalePhase) + 1);
        EXPECT_EQ(b.maximum(p, kFgTriggerInDownscalePhase), v(kFgTriggerInDownscale) - 1);
        for (std::int32_t g = 0; g < 4; ++g) {
            EXPECT_EQ(b.minimum(p, 300216 + 4 * g), v(300217 + 4 * g) + 1) << g;
            EXPECT_EQ(b.maximum(p, 300217 + 4 * g), v(300216 + 4 * g) - 1) << g;
        }
        // Every flag is 7, except the software trigger's, which is 1 on a port in E mode.
        const bool external = b.getInt(kFgAreaTriggerMode, port) == kAtmExternal;
        for (std::int32_t id : kTriggerParameterIds) {
            EXPECT_EQ(b.access(p, id), id == kFgSendSoftwareTrigger && external ? 1 : 7) << id;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Applets, LimitsAfterDefaults, ::testing::ValuesIn(orvo::models::dual_area::kDualAreaApplets),
                         members::appletTestName<DualAreaApplet>);

}  // namespace area_trigger_form_test_limits
