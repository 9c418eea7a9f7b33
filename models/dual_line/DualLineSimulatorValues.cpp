// Camera simulator: enable, test pattern, size and gaps, and its speed set as a pixel frequency,
// a line rate or a frame rate. The stored values are what the caller set; what the simulator
// runs with (sizes rounded to the granularity, gaps the mode ignores programmed as 0, the clock,
// the frame rate the speed gives) is the port's CameraSimulatorTiming, which the size getters
// answer. The setters follow the dual-area simulator; the line group differs in its granularity
// and clock per member (DualLineSimulatorValues.h).

#include "models/dual_line/DualLineSimulatorValues.h"

#include <array>
#include <cstring>
#include <utility>

#include "models/dual_line/FgZtWrapperImpl.h"

namespace orvo::models::dual_line {

namespace {

using calc::kSelectFrameRate;
using calc::kSelectLineRate;
using calc::kSelectPixelFrequency;

// Design register names of the simulator, one per SimulatorSlot and in the same order. portSlots
// resolves this list for each port, so a name inserted here needs its enumerator at the same
// position below.
constexpr std::array kSimulatorNames{
    "Device1_Process0_CameraSimulator_Enable_SelectSource",                        // 0
    "Device1_Process0_CameraSimulator_EnableX_Enable_Value",                       // 1
    "Device1_Process0_CameraSimulator_Y_Divisor",                                  // 2
    "Device1_Process0_CameraSimulator_Offset_Value",                               // 3
    "Device1_Process0_CameraSimulator_Frame_Divisor",                              // 4
    "Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select",                // 5
    "Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode",             // 6
    "Device1_Process0_CameraSimulator_ControlPixelClock_Mode",                     // 7
    "Device1_Process0_CameraSimulator_Size_ImageWidth",                            // 8
    "Device1_Process0_CameraSimulator_LineGap_Number",                             // 9
    "Device1_Process0_CameraSimulator_Size_ImageHeight",                           // 10
    "Device1_Process0_CameraSimulator_FrameGap_Number",                            // 11
    "Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number",          // 12
    "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth",   // 13
    "Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor",           // 14
};
// Indices into kSimulatorNames. The 15 enumerators follow its 15 names in order, so
// kSlotRepeatDivisor is 14 and names the RepeatPat_Divisor register.
enum SimulatorSlot : std::size_t {
    kSlotEnable, kSlotEnableX, kSlotYDivisor, kSlotOffset, kSlotFrameDivisor, kSlotFreeRun,
    kSlotValveMode, kSlotClockMode, kSlotImageWidth, kSlotLineGapNumber, kSlotImageHeight,
    kSlotFrameGapNumber, kSlotActiveCount, kSlotSequenceLength, kSlotRepeatDivisor,
};

// Turns a slot into the port's design id by indexing the array that portSlots builds from
// kSimulatorNames.
std::int32_t slot(const DualLinePort& p, SimulatorSlot s) { return portSlots<kSimulatorNames>(p)[s]; }

// Writes one unsigned 32-bit design value. Every register this file programs goes through here.
void writeU32(const DualLinePort& p, SimulatorSlot s, std::uint32_t value) {
    p.context.write(slot(p, s), &value, kDesignUInt32);
}

// Reads a register back as unsigned 32 bits. Only cameraSimulatorState calls it, for the active
// count and the sequence length.
std::uint32_t readU32(const DualLinePort& p, SimulatorSlot s) {
    std::uint32_t value = 0;
    p.context.read(slot(p, s), &value, kDesignUInt32);
    return value;
}

// The programmed timing; its clock is the member's (the design metadata may set it first).
calc::CameraSimulatorTiming& timing(DualLinePort& p) {
    // Returns a reference, so writes of width, gaps and frameRate through it stay in the port's
    // values. A clock of zero or below is filled from cameraSimulatorClockHz at each call until it
    // is positive.
    calc::CameraSimulatorTiming& t = p.values->cameraSimulatorTiming;
    if (t.clockHz <= 0.0) t.clockHz = cameraSimulatorClockHz(p.applet);
    return t;
}
// Taken from the stored value, not from the design, so it is the mode the last committed
// select-mode setter left.
std::uint32_t selectMode(const DualLinePort& p) {
    return static_cast<std::uint32_t>(p.values->cameraSimulatorSelectMode);
}
// Depends only on the applet member, never on the port's other state.
std::uint32_t granularity(const DualLinePort& p) { return cameraSimulatorGranularity(p.applet); }

// Turns a nonzero calc result into a thrown std::int32_t, the type guarded catches. A result of 0
// passes through.
void throwIf(int code) {
    if (code != 0) throw static_cast<std::int32_t>(code);
}

// A validation that reads the design: its SDK failure counts as the validation's result, so a
// setter with the throw flag clear still returns quietly.
template <class Check>
int guarded(Check&& check) {
    // Only std::int32_t exceptions become a result; any other exception type still propagates out
    // of the setter.
    try {
        return check();
    } catch (std::int32_t code) {
        return code;
    }
}

// The simulator with S read when the stored select mode derives a limit from the current rate.
calc::SimulatorState stateForLimits(DualLinePort& p) {
    // In line-rate and frame-rate mode the limits depend on the sequence length in the design, so
    // it is read. In pixel-frequency mode nothing is read and the state carries 0 there.
    const std::uint32_t mode = selectMode(p);
    return cameraSimulatorState(p, false, mode == kSelectLineRate || mode == kSelectFrameRate);
}

// ---- Enumerated and plain setters ------------------------------------------------------------

void set_FG_CAMERASIMULATOR_ENABLE(DualLinePort& p, std::int32_t value, bool throwOnError) {
    // A value outside kSimulatorEnableRows is stopped by passes before commitShadow is reached.
    // The lambda is the design write for the new value.
    if (!passes(checkEnumValue(calc::kSimulatorEnableRows, value), throwOnError)) return;
    commitShadow(p.values->cameraSimulatorEnable, value, throwOnError,
                 [&] { writeU32(p, kSlotEnable, static_cast<std::uint32_t>(value)); });
}

void set_FG_CAMERASIMULATOR_PATTERN(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(calc::kSimulatorPatternRows, value), throwOnError)) return;
    commitShadow(p.values->cameraSimulatorPattern, value, throwOnError, [&] {
        // Writes the register pair of every row whose pattern matches. With no matching row
        // nothing reaches the design; with several matching rows the last one's values stay.
        for (const calc::SimulatorPatternWrite& w : calc::kSimulatorPatternWrites) {
            if (w.pattern != value) continue;
            writeU32(p, kSlotEnableX, w.enableX);
            writeU32(p, kSlotYDivisor, w.yDivisor);
        }
    });
}

void set_FG_CAMERASIMULATOR_PATTERN_OFFSET(DualLinePort& p, std::int32_t value, bool throwOnError) {
    // The cast comes before the range check, so -1 becomes 4294967295 and fails the 0..255 range
    // instead of slipping into it.
    const std::uint32_t offset = static_cast<std::uint32_t>(value);
    if (!passes(checkRange(offset, 0, 255), throwOnError)) return;
    commitShadow(p.values->cameraSimulatorPatternOffset, value, throwOnError,
                 [&] { writeU32(p, kSlotOffset, offset); });
}

void set_FG_CAMERASIMULATOR_ROLL(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(calc::kSimulatorRollRows, value), throwOnError)) return;
    // The stored roll stays the enumerated value, while the design gets the divisor that
    // calc::simulatorFrameDivisor derives from it.
    commitShadow(p.values->cameraSimulatorRoll, value, throwOnError,
                 [&] { writeU32(p, kSlotFrameDivisor, calc::simulatorFrameDivisor(value)); });
}

void set_FG_CAMERASIMULATOR_TRIGGER_MODE(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(calc::kSimulatorTriggerModeRows, value), throwOnError)) return;
    commitShadow(p.values->cameraSimulatorTriggerMode, value, throwOnError, [&] {
        // The same per-row scan as the pattern: each matching row supplies the free-run select and
        // the valve mode together.
        for (const calc::SimulatorTriggerWrite& w : calc::kSimulatorTriggerWrites) {
            if (w.triggerMode != value) continue;
            writeU32(p, kSlotFreeRun, w.freeRunSelect);
            writeU32(p, kSlotValveMode, w.valveMode);
        }
    });
}

// ---- Speed ------------------------------------------------------------------------------------

void set_FG_CAMERASIMULATOR_PIXEL_FREQUENCY(DualLinePort& p, double value, bool throwOnError) {
    // speed holds the three registers computed for the requested frequency at this member's
    // granularity. They are written only after both checks pass.
    calc::SimulatorPixelFrequency speed{};
    int code = calc::computePixelFrequency(granularity(p), value, speed);
    // More active ticks than the sequence has would run the simulator above its clock and leave
    // no repeat divisor (2000 / N = 0): refused like any frequency outside the range.
    if (code == calc::kOk && speed.activeCount > calc::kSimulatorSequenceLength) code = calc::kErrOutOfRange;
    // A refused frequency leaves the design and the stored frequency as they were.
    if (!passes(code, throwOnError)) return;
    commitShadow(p.values->cameraSimulatorPixelFrequency, value, throwOnError, [&] {
        // All three speed registers are written before the frame rate is recomputed in the stored
        // mode. In pixel-frequency mode that recomputation reads back the active count just
        // written, so the order matters.
        writeU32(p, kSlotActiveCount, speed.activeCount);
        writeU32(p, kSlotRepeatDivisor, speed.repeatDivisor);
        writeU32(p, kSlotSequenceLength, speed.sequenceLength);
        timing(p).frameRate = computeCameraSimulatorFrameRate(p, p.values->cameraSimulatorSelectMode);
    });
}

void set_FG_CAMERASIMULATOR_LINERATE(DualLinePort& p, double value, bool throwOnError) {
    std::uint32_t period = 0;
    // The period comes from the stored timing alone, without design reads. It becomes the sequence
    // length, with a single active tick.
    if (!passes(calc::computeLinePeriod(cameraSimulatorState(p, false, false), value, period), throwOnError)) {
        return;
    }
    const bool done = commitShadow(p.values->cameraSimulatorLineRate, value, throwOnError, [&] {
        writeU32(p, kSlotSequenceLength, period);
        writeU32(p, kSlotActiveCount, 1);
        // The line gap is programmed as 0 while the width is kept. The stored line-gap value
        // itself is not changed here.
        writeCameraSimulatorLineTiming(p, timing(p).width, 0);
        timing(p).frameRate = computeCameraSimulatorFrameRate(p, p.values->cameraSimulatorSelectMode);
    });
    // Dependent limits are refreshed only when commitShadow reports true; a refused or failed
    // commit leaves them as they were.
    if (done) updateDependentLimits(p, kFgCameraSimulatorLineRate);
}

void set_FG_CAMERASIMULATOR_FRAMERATE(DualLinePort& p, double value, bool throwOnError) {
    std::uint32_t period = 0;
    // Works like the line rate, but the frame period also uses the stored height, which the state
    // carries.
    if (!passes(calc::computeFramePeriod(cameraSimulatorState(p, false, false), value, period), throwOnError)) {
        return;
    }
    const bool done = commitShadow(p.values->cameraSimulatorFrameRate, value, throwOnError, [&] {
        writeU32(p, kSlotSequenceLength, period);
        writeU32(p, kSlotActiveCount, 1);
        writeCameraSimulatorLineTiming(p, timing(p).width, 0);
        // Frame timing is reprogrammed from the stored height with gap 0. The frame rate is then
        // computed as in frame-rate mode, whatever mode is stored.
        writeCameraSimulatorFrameTiming(p, static_cast<std::uint32_t>(p.values->cameraSimulatorHeight), 0);
        timing(p).frameRate = computeCameraSimulatorFrameRate(p, kSelectFrameRate);
    });
    if (done) updateDependentLimits(p, kFgCameraSimulatorFrameRate);
}

// ---- Sizes and gaps ---------------------------------------------------------------------------

void set_FG_CAMERASIMULATOR_WIDTH(DualLinePort& p, std::int32_t value, bool throwOnError) {
    const std::uint32_t width = static_cast<std::uint32_t>(value);
    // Width 0 is refused without reading the design. Any other value is checked against the
    // current limits, and a failing design read becomes the result through guarded.
    const int code = width == 0 ? calc::kErrOutOfRange
                                : guarded([&] { return calc::checkSimulatorWidth(stateForLimits(p), width); });
    if (!passes(code, throwOnError)) return;
    // The programmed line gap is kept only in pixel-frequency mode. In either rate mode the new
    // width is programmed with gap 0.
    const std::uint32_t gap = selectMode(p) == kSelectPixelFrequency ? timing(p).lineGap : 0;
    const bool done = commitShadow(p.values->cameraSimulatorWidth, value, throwOnError,
                                   [&] { writeCameraSimulatorLineTiming(p, width, gap); });
    if (done) updateDependentLimits(p, kFgCameraSimulatorWidth);
}

void set_FG_CAMERASIMULATOR_LINE_GAP(DualLinePort& p, std::int32_t value, bool throwOnError) {
    const std::uint32_t gap = static_cast<std::uint32_t>(value);
    // The gap is checked against the limits of the stored mode. In the rate modes that check reads
    // the sequence length from the design.
    if (!passes(guarded([&] { return calc::checkSimulatorLineGap(stateForLimits(p), gap); }), throwOnError)) {
        return;
    }
    const bool done = commitShadow(p.values->cameraSimulatorLineGap, value, throwOnError,
                                   [&] { writeCameraSimulatorLineTiming(p, timing(p).width, gap); });
    if (done) updateDependentLimits(p, kFgCameraSimulatorLineGap);
}

void set_FG_CAMERASIMULATOR_FRAME_GAP(DualLinePort& p, std::int32_t value, bool throwOnError) {
    const std::uint32_t gap = static_cast<std::uint32_t>(value);
    // Unlike the width, height and line-gap checks, the frame-gap check never reads the design.
    if (!passes(calc::checkSimulatorFrameGap(cameraSimulatorState(p, false, false), gap), throwOnError)) return;
    const bool done = commitShadow(p.values->cameraSimulatorFrameGap, value, throwOnError, [&] {
        // Uses the stored height, the value last set, which the frame timing rounds again.
        writeCameraSimulatorFrameTiming(p, static_cast<std::uint32_t>(p.values->cameraSimulatorHeight), gap);
    });
    if (done) updateDependentLimits(p, kFgCameraSimulatorFrameGap);
}

void set_FG_CAMERASIMULATOR_HEIGHT(DualLinePort& p, std::int32_t value, bool throwOnError) {
    const std::uint32_t height = static_cast<std::uint32_t>(value);
    // The limit of the frame-rate mode uses the rate of the height still stored.
    const int code = height == 0 ? calc::kErrOutOfRange
                                 : guarded([&] { return calc::checkSimulatorHeight(stateForLimits(p), height); });
    if (!passes(code, throwOnError)) return;
    const bool frameRateMode = selectMode(p) == kSelectFrameRate;
    // In frame-rate mode the new height is programmed with frame gap 0; otherwise the programmed
    // frame gap is kept.
    const std::uint32_t gap = frameRateMode ? 0 : timing(p).frameGap;
    const bool done = commitShadow(p.values->cameraSimulatorHeight, value, throwOnError, [&] {
        writeCameraSimulatorFrameTiming(p, height, gap);
        // The line period follows the new height so that the frame rate stays.
        if (frameRateMode) set_FG_CAMERASIMULATOR_FRAMERATE(p, p.values->cameraSimulatorFrameRate, true);
    });
    if (done) updateDependentLimits(p, kFgCameraSimulatorHeight);
}

// ---- Select mode ------------------------------------------------------------------------------

// Only the speed parameter of the mode, and the gaps that count in it, are writable.
void setSimulatorAccessFlags(const DualLinePort& p, std::uint32_t mode) {
    // mode is a value its only caller has already accepted against kSimulatorSelectModeRows, and
    // it indexes the flag table directly.
    const calc::SimulatorAccessFlags& flags = calc::kSimulatorAccessFlags[mode];
    const std::pair<std::int32_t, std::int32_t> nodes[] = {
        {kFgCameraSimulatorPixelFrequency, flags.pixelFrequency},
        {kFgCameraSimulatorLineRate, flags.lineRate},
        {kFgCameraSimulatorFrameRate, flags.frameRate},
        {kFgCameraSimulatorLineGap, flags.lineGap},
        {kFgCameraSimulatorFrameGap, flags.frameGap},
    };
    // A parameter with no node in this context is skipped. Each of the others gets the access
    // value from the mode's row.
    for (const auto& [id, access] : nodes) {
        if (info::ParameterInfoNode* node = p.context.node(id)) node->access = access;
    }
}

void set_FG_CAMERASIMULATOR_SELECT_MODE(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(calc::kSimulatorSelectModeRows, value), throwOnError)) return;
    const std::uint32_t mode = static_cast<std::uint32_t>(value);
    const bool done = commitShadow(p.values->cameraSimulatorSelectMode, value, throwOnError, [&] {
        setSimulatorAccessFlags(p, mode);
        // The clock-mode register is 0 in pixel-frequency mode and 1 in both rate modes.
        writeU32(p, kSlotClockMode, mode == kSelectPixelFrequency ? 0 : 1);
        // Width, height and the stored gaps are reprogrammed before the speed is set, because the
        // rate setters compute their periods from this timing.
        writeCameraSimulatorLineTiming(p, timing(p).width,
                                       static_cast<std::uint32_t>(p.values->cameraSimulatorLineGap));
        writeCameraSimulatorFrameTiming(p, static_cast<std::uint32_t>(p.values->cameraSimulatorHeight),
                                        static_cast<std::uint32_t>(p.values->cameraSimulatorFrameGap));
        // The speed of the new mode again; this programs the gaps the mode ignores as 0.
        switch (mode) {
            case kSelectPixelFrequency:
                set_FG_CAMERASIMULATOR_PIXEL_FREQUENCY(p, p.values->cameraSimulatorPixelFrequency, true);
                break;
            case kSelectLineRate: {
                // The line rate is capped at clock / (width + granularity). With a 375 MHz clock,
                // a width of 1024 and a granularity of 8, the cap is 375e6 / 1032 ≈ 363,372 Hz, so
                // a stored rate of 400,000 Hz is replaced by it. The sum is widened to 64 bits
                // before the division.
                const double fastest =
                    timing(p).clockHz / static_cast<double>(std::uint64_t{timing(p).width} + granularity(p));
                const double stored = p.values->cameraSimulatorLineRate;
                set_FG_CAMERASIMULATOR_LINERATE(p, stored < fastest ? stored : fastest, true);
                break;
            }
            default:
                // Frame-rate mode reuses the frame rate last programmed into the timing, not the
                // stored frame-rate value.
                set_FG_CAMERASIMULATOR_FRAMERATE(p, timing(p).frameRate, true);
                break;
        }
    });
    if (done) updateDependentLimits(p, kFgCameraSimulatorSelectMode);
}

// ---- Getters of the stored values ---------------------------------------------------------------

// Width and gaps as programmed (multiples of the granularity, 0 for a gap the mode ignores),
// not the values last set.
void get_FG_CAMERASIMULATOR_WIDTH(DualLinePort& p, void* value, std::int32_t) {
    getStoredIntValue(static_cast<std::int32_t>(timing(p).width), value);
}
void get_FG_CAMERASIMULATOR_LINE_GAP(DualLinePort& p, void* value, std::int32_t) {
    getStoredIntValue(static_cast<std::int32_t>(timing(p).lineGap), value);
}
void get_FG_CAMERASIMULATOR_FRAME_GAP(DualLinePort& p, void* value, std::int32_t) {
    getStoredIntValue(static_cast<std::int32_t>(timing(p).frameGap), value);
}

// The speed as the simulator runs it, in the stored select mode.
void get_FG_CAMERASIMULATOR_PIXEL_FREQUENCY(DualLinePort& p, void* value, std::int32_t) {
    // The result is copied as the raw bytes of a double, so the caller's buffer must hold one.
    requireValue(value);
    // Outside pixel-frequency mode the simulator runs at its full clock.
    const double mhz = computeCameraSimulatorPixelClock(p, p.values->cameraSimulatorSelectMode);
    std::memcpy(value, &mhz, sizeof mhz);
}
void get_FG_CAMERASIMULATOR_LINERATE(DualLinePort& p, void* value, std::int32_t) {
    requireValue(value);
    // The stored mode decides which design registers the rate is derived from. A stored mode above
    // frame rate throws kErrNotMapped.
    const double hz = computeCameraSimulatorLineRate(p, p.values->cameraSimulatorSelectMode);
    std::memcpy(value, &hz, sizeof hz);
}
void get_FG_CAMERASIMULATOR_FRAMERATE(DualLinePort& p, void* value, std::int32_t) {
    requireValue(value);
    const double hz = computeCameraSimulatorFrameRate(p, p.values->cameraSimulatorSelectMode);
    std::memcpy(value, &hz, sizeof hz);
}

}  // namespace

double cameraSimulatorClockHz(DualLineApplet applet) {
    // The gray member uses a fixed clock. Every other member derives its full clock from its
    // granularity.
    return applet == DualLineApplet::kLuma ? 375'000'000.0 : calc::simulatorFullClockHz(cameraSimulatorGranularity(applet));
}

// computeLineTiming rounds the width and gap to the granularity. Its failure throws before either
// the timing or the design changes. The timing then holds the rounded values that the width and
// line-gap getters report.
void writeCameraSimulatorLineTiming(DualLinePort& p, std::uint32_t width, std::uint32_t gap) {
    calc::SimulatorLineTiming line{};
    throwIf(calc::computeLineTiming(granularity(p), width, gap, line));
    timing(p).width = line.width;
    timing(p).lineGap = line.lineGap;
    writeU32(p, kSlotImageWidth, line.sizeImageWidth);
    writeU32(p, kSlotLineGapNumber, line.lineGapNumber);
}

// Height and frame gap follow the same pattern, without a granularity. The frame-gap getter
// reports the frameGap stored here.
void writeCameraSimulatorFrameTiming(DualLinePort& p, std::uint32_t height, std::uint32_t gap) {
    calc::SimulatorFrameTiming frame{};
    throwIf(calc::computeFrameTiming(height, gap, frame));
    timing(p).height = frame.height;
    timing(p).frameGap = frame.frameGap;
    writeU32(p, kSlotImageHeight, frame.sizeImageHeight);
    writeU32(p, kSlotFrameGapNumber, frame.frameGapNumber);
}

// Builds the calc input from the stored timing, mode and height. The design registers are read
// only when their flags ask for them, and are 0 otherwise.
calc::SimulatorState cameraSimulatorState(DualLinePort& p, bool readActiveCount, bool readSequenceLength) {
    calc::SimulatorState s{};
    s.granularity = granularity(p);
    s.timing = timing(p);
    s.selectMode = selectMode(p);
    s.height = static_cast<std::uint32_t>(p.values->cameraSimulatorHeight);
    s.activeCount = readActiveCount ? readU32(p, kSlotActiveCount) : 0;
    s.sequenceLength = readSequenceLength ? readU32(p, kSlotSequenceLength) : 0;
    return s;
}

// Any nonzero flag returns the full clock in MHz without design reads. Flag 0 derives the clock
// from the active count read from the design.
double computeCameraSimulatorPixelClock(DualLinePort& p, std::int32_t flag) {
    // The full clock is the member's own constant (375 MHz exactly in the gray member).
    if (flag != 0) return p.applet == DualLineApplet::kLuma ? 375.0 : calc::simulatorFullClockMHz(granularity(p));
    return calc::simulatorPixelClockMHz(cameraSimulatorState(p, true, false), false);
}

double computeCameraSimulatorLineRate(DualLinePort& p, std::int32_t mode) {
    const std::uint32_t m = static_cast<std::uint32_t>(mode);
    // Pixel-frequency mode reads the active count, and line-rate mode reads the sequence length;
    // frame-rate mode reads neither.
    if (m > kSelectFrameRate) throw static_cast<std::int32_t>(calc::kErrNotMapped);
    double rate = 0;
    throwIf(calc::simulatorLineRate(cameraSimulatorState(p, m == kSelectPixelFrequency, m == kSelectLineRate), m,
                                    rate));
    return rate;
}

double computeCameraSimulatorFrameRate(DualLinePort& p, std::int32_t mode) {
    const std::uint32_t m = static_cast<std::uint32_t>(mode);
    if (m > kSelectFrameRate) throw static_cast<std::int32_t>(calc::kErrNotMapped);
    double rate = 0;
    // The frame rate reads the sequence length in both rate modes, and the active count only in
    // pixel-frequency mode.
    throwIf(calc::simulatorFrameRate(cameraSimulatorState(p, m == kSelectPixelFrequency, m != kSelectPixelFrequency),
                                     m, rate));
    return rate;
}

// Adds one row per parameter: its id, its name, a typed setter adapter and a getter. Width, gaps
// and the three speeds use the computed getters above, and the others return the stored value. So
// the height getter reports the value set, while the width getter reports the rounded one. The
// applet argument is not used.
void appendSimulatorRows(DualLineApplet /*applet*/, DualLineRowList& rows) {
    using V = DualLinePortValues;
    rows.push_back({kFgCameraSimulatorEnable, "FG_CAMERASIMULATOR_ENABLE", setInt32<&set_FG_CAMERASIMULATOR_ENABLE>,
                    getStoredInt<&V::cameraSimulatorEnable>});
    rows.push_back({kFgCameraSimulatorWidth, "FG_CAMERASIMULATOR_WIDTH", setInt32<&set_FG_CAMERASIMULATOR_WIDTH>,
                    get_FG_CAMERASIMULATOR_WIDTH});
    rows.push_back({kFgCameraSimulatorLineGap, "FG_CAMERASIMULATOR_LINE_GAP", setInt32<&set_FG_CAMERASIMULATOR_LINE_GAP>,
                    get_FG_CAMERASIMULATOR_LINE_GAP});
    rows.push_back({kFgCameraSimulatorPixelFrequency, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY",
                    setDouble<&set_FG_CAMERASIMULATOR_PIXEL_FREQUENCY>, get_FG_CAMERASIMULATOR_PIXEL_FREQUENCY});
    rows.push_back({kFgCameraSimulatorHeight, "FG_CAMERASIMULATOR_HEIGHT", setInt32<&set_FG_CAMERASIMULATOR_HEIGHT>,
                    getStoredInt<&V::cameraSimulatorHeight>});
    rows.push_back({kFgCameraSimulatorFrameGap, "FG_CAMERASIMULATOR_FRAME_GAP",
                    setInt32<&set_FG_CAMERASIMULATOR_FRAME_GAP>, get_FG_CAMERASIMULATOR_FRAME_GAP});
    rows.push_back({kFgCameraSimulatorPattern, "FG_CAMERASIMULATOR_PATTERN", setInt32<&set_FG_CAMERASIMULATOR_PATTERN>,
                    getStoredInt<&V::cameraSimulatorPattern>});
    rows.push_back({kFgCameraSimulatorRoll, "FG_CAMERASIMULATOR_ROLL", setInt32<&set_FG_CAMERASIMULATOR_ROLL>,
                    getStoredInt<&V::cameraSimulatorRoll>});
    rows.push_back({kFgCameraSimulatorSelectMode, "FG_CAMERASIMULATOR_SELECT_MODE",
                    setInt32<&set_FG_CAMERASIMULATOR_SELECT_MODE>, getStoredInt<&V::cameraSimulatorSelectMode>});
    rows.push_back({kFgCameraSimulatorLineRate, "FG_CAMERASIMULATOR_LINERATE",
                    setDouble<&set_FG_CAMERASIMULATOR_LINERATE>, get_FG_CAMERASIMULATOR_LINERATE});
    rows.push_back({kFgCameraSimulatorFrameRate, "FG_CAMERASIMULATOR_FRAMERATE",
                    setDouble<&set_FG_CAMERASIMULATOR_FRAMERATE>, get_FG_CAMERASIMULATOR_FRAMERATE});
    rows.push_back({kFgCameraSimulatorTriggerMode, "FG_CAMERASIMULATOR_TRIGGER_MODE",
                    setInt32<&set_FG_CAMERASIMULATOR_TRIGGER_MODE>, getStoredInt<&V::cameraSimulatorTriggerMode>});
    rows.push_back({kFgCameraSimulatorPatternOffset, "FG_CAMERASIMULATOR_PATTERN_OFFSET",
                    setInt32<&set_FG_CAMERASIMULATOR_PATTERN_OFFSET>,
                    getStoredInt<&V::cameraSimulatorPatternOffset>});
}

}  // namespace orvo::models::dual_line
