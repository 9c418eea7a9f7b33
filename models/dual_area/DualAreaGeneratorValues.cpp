// Trigger generators and pulse-form timing: the rate of the port's trigger generator, the delay,
// width, downscale and phase of its four pulse-form generators, the feasibility test that keeps
// every pulse inside the trigger period, and the control sequences of the trigger block.

#include "models/dual_area/DualAreaGeneratorValues.h"

#include <algorithm>
#include <array>

#include "models/common/calc/CalcErrors.h"
#include "models/common/calc/TriggerTiming.h"
#include "models/dual_area/DualAreaReadbackValues.h"

namespace orvo::models::dual_area {
namespace {

// The port's trigger block (port-0 names; port 1 uses TriggerCam1 and Cam1).
constexpr std::array kBlockNames{
    "Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number",     // 0
    "Device1_Process2_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode",               // 1
    "Device1_Process2_Trigger_TriggerCam0_Generators_EnableQueue_Select",                 // 2
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Enable_Select",             // 3
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode",                // 4
    "Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode",    // 5
    "Device1_Process2_Trigger_TriggerCam0_Downscale_Clear_Mode",                          // 6
    "Device1_Process2_Trigger_TriggerCam0_Generators_ClearDownscale_Mode",                // 7
    "Device1_Process2_Trigger_TriggerCam0_TriggerMode_SelectExternal_Select",             // 8
};
// Positions in kBlockNames, in the same order. writeBlock indexes the looked-up slot list with
// these, so a new name must be added to both lists at the same position, or writes reach the wrong
// register.
enum BlockSlot : std::size_t {
    kMinimumPeriod,
    kQueuePulseClear,
    kQueueEnable,
    kPulseFormEnable,
    kPulseFormClear,
    kMissingFrameReset,
    kInputDownscaleClear,
    kGeneratorDownscaleClear,
    kSelectExternal,
};

// Only port 1's block has a slave mode; it is named as it is.
constexpr std::array kSlaveModeNames{"Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select"};

// Per pulse-form generator: delay, width, downscale, selected pulse.
constexpr std::array kPulseFormNames{
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay_Width",
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width",
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale",
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse",
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Delay_Delay_Width",
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Width_Width",
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale",
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse",
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Delay_Delay_Width",
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Width_Width",
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale",
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse",
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Delay_Delay_Width",
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Width_Width",
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale",
    "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse",
};
// Offsets within each generator's group of four names in kPulseFormNames, which lists delay,
// width, downscale and selected pulse for each generator.
enum PulseFormValue : std::size_t { kDelay, kWidth, kDownscale, kSelectedPulse };

// Slot of one value of one generator, at index 4 × generator + value. For example, generator 2's
// width is 4 × 2 + 1 = 9, the PulseFormGenerator2_Width_Width entry. Callers pass a generator from
// 0 to 3, the four groups in the list.
std::int32_t pulseFormSlot(const DualAreaPort& p, std::int32_t generator, PulseFormValue v) {
    return portSlots<kPulseFormNames>(p.applet, p.port())[4 * static_cast<std::size_t>(generator) + v];
}

// Turns a generator number into an index for the per-generator shadow arrays. Callers keep it in 0
// to kPulseFormGenerators − 1.
std::size_t index(std::int32_t generator) { return static_cast<std::size_t>(generator); }

// Writes one 32-bit value to the port's register for the given block slot.
void writeBlock(const DualAreaPort& p, BlockSlot slot, std::uint32_t value) {
    p.context.write(portSlots<kBlockNames>(p.applet, p.port())[slot], &value, kDesignUInt32);
}

void writePulseForm(const DualAreaPort& p, std::int32_t generator, PulseFormValue v, std::uint32_t value) {
    p.context.write(pulseFormSlot(p, generator, v), &value, kDesignUInt32);
}

// Reads the tick count the design currently holds, not the shadow, and converts it to
// microseconds. The feasibility checks below therefore test a new value against what the registers
// carry for the other fields.
double readPulseFormTicks(const DualAreaPort& p, std::int32_t generator, PulseFormValue v) {
    std::uint32_t ticks = 0;
    p.context.read(pulseFormSlot(p, generator, v), &ticks, kDesignUInt32);
    return calc::ticksToMicroseconds(ticks);
}

// Downscale and phase come from the shadow in p.values, as stored by their setters, not from a
// design read.
std::uint32_t storedDownscale(const DualAreaPort& p, std::int32_t generator) {
    return static_cast<std::uint32_t>(p.values->pulseFormGenDownscale[index(generator)]);
}
std::uint32_t storedPhase(const DualAreaPort& p, std::int32_t generator) {
    return static_cast<std::uint32_t>(p.values->pulseFormGenDownscalePhase[index(generator)]);
}

// ---- Row adapters: one setter per generator ----------------------------------------------------

template <std::int32_t G>
void setDelayOf(DualAreaPort& p, double v, bool throwOnError) {
    // Each adapter fixes the generator number G at compile time, giving every FG row a setter or
    // getter of the shape that setInt32, setDouble and the row list expect.
    setPulseFormGeneratorDelay(p, G, v, throwOnError);
}
template <std::int32_t G>
void setWidthOf(DualAreaPort& p, double v, bool throwOnError) {
    setPulseFormGeneratorWidth(p, G, v, throwOnError);
}
template <std::int32_t G>
void setDownscaleOf(DualAreaPort& p, std::int32_t v, bool throwOnError) {
    // The row's int32 is reinterpreted as unsigned, so a negative value arrives as a large
    // downscale for checkPulseFormDownscale to judge.
    setPulseFormGeneratorDownscale(p, G, static_cast<std::uint32_t>(v), throwOnError);
}
template <std::int32_t G>
void setPhaseOf(DualAreaPort& p, std::int32_t v, bool throwOnError) {
    setPulseFormGeneratorDownscalePhase(p, G, static_cast<std::uint32_t>(v), throwOnError);
}
template <std::int32_t G>
void getDownscaleOf(DualAreaPort& p, void* value, std::int32_t) {
    // Downscale and phase are answered from the shadow, while delay and width go through
    // getPulseFormGeneratorTime. The getters ignore their trailing int32 argument.
    getStoredIntValue(p.values->pulseFormGenDownscale[index(G)], value);
}
template <std::int32_t G>
void getPhaseOf(DualAreaPort& p, void* value, std::int32_t) {
    getStoredIntValue(p.values->pulseFormGenDownscalePhase[index(G)], value);
}
template <std::int32_t G>
void getDelayOf(DualAreaPort& p, void* value, std::int32_t) {
    getPulseFormGeneratorTime(p, G, PulseFormTime::kDelay, value);
}
template <std::int32_t G>
void getWidthOf(DualAreaPort& p, void* value, std::int32_t) {
    getPulseFormGeneratorTime(p, G, PulseFormTime::kWidth, value);
}

// Appends four rows with ids pulseFormGenId(G, 0..3), in the order downscale, phase, delay, width.
// The downscale and phase setters pass sub-ids 0 and 1 to updateDependentLimits, so this id order
// must stay as it is.
template <std::int32_t G>
void appendPulseFormGenerator(DualAreaRowList& rows, const char* downscale, const char* phase,
                              const char* delay, const char* width) {
    rows.push_back({pulseFormGenId(G, 0), downscale, setInt32<&setDownscaleOf<G>>, getDownscaleOf<G>});
    rows.push_back({pulseFormGenId(G, 1), phase, setInt32<&setPhaseOf<G>>, getPhaseOf<G>});
    rows.push_back({pulseFormGenId(G, 2), delay, setDouble<&setDelayOf<G>>, getDelayOf<G>});
    rows.push_back({pulseFormGenId(G, 3), width, setDouble<&setWidthOf<G>>, getWidthOf<G>});
}

}  // namespace

// ---- Design values -----------------------------------------------------------------------------

void writeTriggerMinimumPeriod(DualAreaPort& p, std::uint32_t ticks) { writeBlock(p, kMinimumPeriod, ticks); }

// Delay and width are read from the design registers. The rate, delay, width and downscale setters
// use these reads when they assemble a timing to test.
double readPulseFormGeneratorDelay(const DualAreaPort& p, std::int32_t generator) {
    return readPulseFormTicks(p, generator, kDelay);
}
double readPulseFormGeneratorWidth(const DualAreaPort& p, std::int32_t generator) {
    return readPulseFormTicks(p, generator, kWidth);
}

// Passes the stored rate through calc::reportedTriggerRate and clamps it to [kMinTriggerRate,
// kMaxTriggerRate]. startGenerators feeds the result back into the rate setter with throwOnError
// set.
double reappliedTriggerRate(const DualAreaPort& p) {
    // The round trip through the period can land one step outside the accepted range (the lowest
    // rate comes back just below it); applying the rate again must not refuse a rate that was
    // accepted.
    return std::clamp(calc::reportedTriggerRate(p.values->triggerFramesPerSecond), calc::kMinTriggerRate,
                      calc::kMaxTriggerRate);
}

// ---- Setters -----------------------------------------------------------------------------------

void set_FG_TRIGGER_FRAMESPERSECOND(DualAreaPort& p, double rate, bool throwOnError) {
    std::uint32_t minimumPeriod = 0;
    // The rate is first turned into a minimum period in ticks. A rate that computeMinimumPeriod
    // refuses stops here, before the shadow or any register is touched.
    if (!passes(calc::computeMinimumPeriod(rate, minimumPeriod), throwOnError)) return;
    commitShadow(p.values->triggerFramesPerSecond, rate, throwOnError, [&] {
        // Builds the timing of all four generators from the stored downscale and the delay and
        // width read from the design. A faster rate shortens the period that every generator's
        // pulse must fit into.
        std::array<calc::PulseFormTiming, kPulseFormGenerators> generators{};
        for (std::int32_t g = 0; g < static_cast<std::int32_t>(kPulseFormGenerators); ++g) {
            calc::PulseFormTiming& t = generators[index(g)];
            t.downscale = storedDownscale(p, g);
            t.delayUs = readPulseFormGeneratorDelay(p, g);
            t.widthUs = readPulseFormGeneratorWidth(p, g);
        }
        // The check runs before the write, so a period that a current pulse would overrun never
        // reaches the register. A refusal raises kErrTimingTooFast.
        if (!calc::isTriggerRateFeasible(rate, generators)) throw static_cast<std::int32_t>(calc::kErrTimingTooFast);
        writeTriggerMinimumPeriod(p, minimumPeriod);
    });
}

// Converts the delay in microseconds to ticks first. It then tests a candidate made of the new
// delay, the stored downscale and the current design width against the stored trigger rate. The
// delay register is written only if that candidate is feasible.
void setPulseFormGeneratorDelay(DualAreaPort& p, std::int32_t generator, double delayUs, bool throwOnError) {
    std::uint32_t ticks = 0;
    if (!passes(calc::pulseDelayToTicks(delayUs, ticks), throwOnError)) return;
    commitShadow(p.values->pulseFormGenDelay[index(generator)], delayUs, throwOnError, [&] {
        const calc::PulseFormTiming candidate{storedDownscale(p, generator), delayUs,
                                              readPulseFormGeneratorWidth(p, generator)};
        if (!calc::isPulseFormChangeFeasible(p.values->triggerFramesPerSecond, candidate)) {
            throw static_cast<std::int32_t>(calc::kErrTimingTooFast);
        }
        writePulseForm(p, generator, kDelay, ticks);
    });
}

// Mirrors the delay setter with the roles swapped: the candidate pairs the new width with the
// generator's current design delay.
void setPulseFormGeneratorWidth(DualAreaPort& p, std::int32_t generator, double widthUs, bool throwOnError) {
    // A width whose tick count does not fit the design's 32-bit counter is refused, never cut.
    std::uint32_t ticks = 0;
    if (!passes(calc::pulseWidthToTicks(widthUs, ticks), throwOnError)) return;
    commitShadow(p.values->pulseFormGenWidth[index(generator)], widthUs, throwOnError, [&] {
        const calc::PulseFormTiming candidate{storedDownscale(p, generator),
                                              readPulseFormGeneratorDelay(p, generator), widthUs};
        if (!calc::isPulseFormChangeFeasible(p.values->triggerFramesPerSecond, candidate)) {
            throw static_cast<std::int32_t>(calc::kErrTimingTooFast);
        }
        writePulseForm(p, generator, kWidth, ticks);
    });
}

// The downscale must agree with the stored phase. An infeasible timing reports
// kErrDownscaleTooShort rather than kErrTimingTooFast. The raw downscale is written, with no tick
// conversion.
void setPulseFormGeneratorDownscale(DualAreaPort& p, std::int32_t generator, std::uint32_t downscale,
                                    bool throwOnError) {
    if (!passes(calc::checkPulseFormDownscale(downscale, storedPhase(p, generator)), throwOnError)) return;
    const bool done = commitShadow(
        p.values->pulseFormGenDownscale[index(generator)], static_cast<std::int32_t>(downscale), throwOnError, [&] {
            const calc::PulseFormTiming candidate{downscale, readPulseFormGeneratorDelay(p, generator),
                                                  readPulseFormGeneratorWidth(p, generator)};
            if (!calc::isPulseFormChangeFeasible(p.values->triggerFramesPerSecond, candidate)) {
                throw static_cast<std::int32_t>(calc::kErrDownscaleTooShort);
            }
            writePulseForm(p, generator, kDownscale, downscale);
        });
    // The phase's maximum follows the downscale.
    if (done) updateDependentLimits(p, pulseFormGenId(generator, 0));
}

// The phase is checked against the stored downscale. No timing test runs, because PulseFormTiming
// carries no phase. The register receives calc::selectedPulseOfPhase(phase), not the phase itself.
void setPulseFormGeneratorDownscalePhase(DualAreaPort& p, std::int32_t generator, std::uint32_t phase,
                                         bool throwOnError) {
    if (!passes(calc::checkPulseFormPhase(phase, storedDownscale(p, generator)), throwOnError)) return;
    const bool done = commitShadow(p.values->pulseFormGenDownscalePhase[index(generator)],
                                   static_cast<std::int32_t>(phase), throwOnError, [&] {
                                       writePulseForm(p, generator, kSelectedPulse,
                                                      calc::selectedPulseOfPhase(phase));
                                   });
    // The downscale's minimum follows the phase.
    if (done) updateDependentLimits(p, pulseFormGenId(generator, 1));
}

// ---- Control sequences -------------------------------------------------------------------------

namespace {

// The queue-pulse clear is raised first and dropped last, so the queue enable, the reapplied rate
// and the pulse-form enable are all written while it is held. The rate goes through the full
// setter, feasibility check included. If that setter throws, the later writes do not happen and
// the clear stays at 1.
void startGenerators(DualAreaPort& p, bool queueEnabled) {
    writeBlock(p, kQueuePulseClear, 1);
    writeBlock(p, kQueueEnable, queueEnabled ? 1 : 0);
    set_FG_TRIGGER_FRAMESPERSECOND(p, reappliedTriggerRate(p), true);
    writeBlock(p, kPulseFormEnable, 1);
    writeBlock(p, kQueuePulseClear, 0);
}

}  // namespace

// On starts the generators with the queue disabled. Off only raises the queue-pulse clear; the
// enables and the minimum period stay as last written.
void switchTriggerGenerators(DualAreaPort& p, bool on) {
    if (on) {
        startGenerators(p, false);
    } else {
        writeBlock(p, kQueuePulseClear, 1);
    }
}

// Runs the same sequence as switching on, but with the trigger queue enabled.
void restartTriggerGenerators(DualAreaPort& p) { startGenerators(p, true); }

void resetMissingFrameAndPulseGenerators(DualAreaPort& p) {
    // Writes 2 to both the missing-frame reset and the pulse-form clear of the port's block, the
    // same value the two downscale clear helpers write.
    writeBlock(p, kMissingFrameReset, 2);
    writeBlock(p, kPulseFormClear, 2);
}

void clearTriggerDownscale(DualAreaPort& p) { writeBlock(p, kInputDownscaleClear, 2); }

void clearGeneratorDownscale(DualAreaPort& p) { writeBlock(p, kGeneratorDownscaleClear, 2); }

// The polarity is inverted: run writes 0 to the pulse-form clear, and stop writes 1.
void writePulseFormGeneratorsClear(DualAreaPort& p, bool run) { writeBlock(p, kPulseFormClear, run ? 0 : 1); }

void writeTriggerSelectExternal(DualAreaPort& p, bool on) { writeBlock(p, kSelectExternal, on ? 1 : 0); }

void writePulseFormGeneratorsEnable(DualAreaPort& p, bool on) { writeBlock(p, kPulseFormEnable, on ? 1 : 0); }

void writeSynchronizeSlaveMode(DualAreaPort& p, bool on) {
    const std::uint32_t value = on ? 1 : 0;
    // Only port 1 has a slave-mode register. Port 0 passes slot -1, and what happens with that
    // slot is up to p.context.write.
    const std::int32_t slot = p.port() == 1 ? appletSlots<kSlaveModeNames>(p.applet)[0] : -1;
    p.context.write(slot, &value, kDesignUInt32);
}

// ---- Rows --------------------------------------------------------------------------------------

void appendGeneratorRows(DualAreaApplet /*applet*/, DualAreaRowList& rows) {
    // The applet argument is unused, so every member gets the same 17 rows: the trigger rate plus
    // four rows for each of the four generators.
    rows.push_back({kFgTriggerFramesPerSecond, "FG_TRIGGER_FRAMESPERSECOND",
                    setDouble<&set_FG_TRIGGER_FRAMESPERSECOND>, get_FG_TRIGGER_FRAMESPERSECOND});
    appendPulseFormGenerator<0>(rows, "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE",
                                "FG_TRIGGER_PULSEFORMGEN0_DELAY", "FG_TRIGGER_PULSEFORMGEN0_WIDTH");
    appendPulseFormGenerator<1>(rows, "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE",
                                "FG_TRIGGER_PULSEFORMGEN1_DELAY", "FG_TRIGGER_PULSEFORMGEN1_WIDTH");
    appendPulseFormGenerator<2>(rows, "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE",
                                "FG_TRIGGER_PULSEFORMGEN2_DELAY", "FG_TRIGGER_PULSEFORMGEN2_WIDTH");
    appendPulseFormGenerator<3>(rows, "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE",
                                "FG_TRIGGER_PULSEFORMGEN3_DELAY", "FG_TRIGGER_PULSEFORMGEN3_WIDTH");
}

}  // namespace orvo::models::dual_area
