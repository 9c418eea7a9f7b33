#pragma once
// The camera simulator of a port, for every group: its enable, pattern, roll and trigger mode,
// its geometry (width and line gap rounded up to the member's granularity G, height and frame
// gap) and its speed in one of three modes (pixel frequency, line rate, frame rate). What the
// simulator runs with is kept apart from the values last set (SimulatorValues::cameraSimulatorTiming),
// and the getters of the gaps and rates answer what it runs at.
//
// The member's constants give the granularity and the clock (0: the full clock of G).

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "framework/info/NodeFields.h"
#include "models/common/catalogue/FgIds.h"
#include "models/common/engine/GetterForm.h"
#include "models/common/engine/SetterForm.h"
#include "models/common/calc/CameraSimulatorCalc.h"
#include "models/common/engine/Port.h"
#include "models/common/engine/ValueEngine.h"
#include "models/common/forms/FormValues.h"

namespace orvo::models {

enum class SimulatorSlot : std::uint16_t {
    Enable, EnableX, YDivisor, Offset, FrameDivisor, FreeRun, ValveMode, ClockMode, ImageWidth, LineGapNumber,
    ImageHeight, FrameGapNumber, ActiveCount, SequenceLength, RepeatDivisor,
};
constexpr SlotForm slotFormOf(SimulatorSlot) { return SlotForm::Simulator; }

namespace simulator {

using calc::kSelectFrameRate;
using calc::kSelectLineRate;
using calc::kSelectPixelFrequency;


inline void throwIf(int code) {
    if (code != 0) throw static_cast<std::int32_t>(code);
}

template <class Check>
int guarded(Check&& check) {
    try {
        return check();
    } catch (std::int32_t code) {
        return code;
    }
}

// The member's clock in Hz: its own, or the full clock of its granularity.
inline double clockHzOf(const AppletConstants& c) {
    return c.simulator.clockHz > 0.0 ? c.simulator.clockHz : calc::simulatorFullClockHz(c.simulator.granularity);
}

// The simulator as start-up leaves it: 1024 x 1024 without gaps at 10 frames per second.
inline calc::CameraSimulatorTiming startTiming(const AppletConstants& c) {
    return {1024, 0, 1024, 0, clockHzOf(c), 10.0};
}

template <class G>
void writeU32(const Port<G>& p, SimulatorSlot s, std::uint32_t value) {
    p.context.write(slot(s), &value, kDesignUInt32);
}
template <class G>
std::uint32_t readU32(const Port<G>& p, SimulatorSlot s) {
    std::uint32_t value = 0;
    p.context.read(slot(s), &value, kDesignUInt32);
    return value;
}

template <class G>
calc::CameraSimulatorTiming& timing(Port<G>& p) {
    return p.values->cameraSimulatorTiming;
}
template <class G>
std::uint32_t selectMode(const Port<G>& p) {
    return static_cast<std::uint32_t>(p.values->cameraSimulatorSelectMode);
}
template <class G>
std::uint32_t granularity(const Port<G>& p) {
    return p.constants().simulator.granularity;
}

// The port's simulator as the pure calculations take it; N and S are read from the design only
// when asked for (0 otherwise).
template <class G>
calc::SimulatorState state(Port<G>& p, bool readActiveCount, bool readSequenceLength) {
    calc::SimulatorState s{};
    s.granularity = granularity(p);
    s.timing = timing(p);
    s.selectMode = selectMode(p);
    s.height = static_cast<std::uint32_t>(p.values->cameraSimulatorHeight);
    s.activeCount = readActiveCount ? readU32(p, SimulatorSlot::ActiveCount) : 0;
    s.sequenceLength = readSequenceLength ? readU32(p, SimulatorSlot::SequenceLength) : 0;
    return s;
}

// The simulator as the limits need it: the sequence length only in the rate modes.
template <class G>
calc::SimulatorState stateForLimits(Port<G>& p) {
    const std::uint32_t mode = selectMode(p);
    return state(p, false, mode == kSelectLineRate || mode == kSelectFrameRate);
}

// Width and gap raised to multiples of the granularity, kept as programmed, then written as
// `Size_ImageWidth` = (w + g) / G and `LineGap_Number` = w / G. -6000 when the sum exceeds 65536.
template <class G>
void writeLineTiming(Port<G>& p, std::uint32_t width, std::uint32_t gap) {
    calc::SimulatorLineTiming line{};
    throwIf(calc::computeLineTiming(granularity(p), width, gap, line));
    timing(p).width = line.width;
    timing(p).lineGap = line.lineGap;
    writeU32(p, SimulatorSlot::ImageWidth, line.sizeImageWidth);
    writeU32(p, SimulatorSlot::LineGapNumber, line.lineGapNumber);
}

// Height and gap kept as programmed, then `Size_ImageHeight` = h + g and `FrameGap_Number` = h.
template <class G>
void writeFrameTiming(Port<G>& p, std::uint32_t height, std::uint32_t gap) {
    calc::SimulatorFrameTiming frame{};
    throwIf(calc::computeFrameTiming(height, gap, frame));
    timing(p).height = frame.height;
    timing(p).frameGap = frame.frameGap;
    writeU32(p, SimulatorSlot::ImageHeight, frame.sizeImageHeight);
    writeU32(p, SimulatorSlot::FrameGapNumber, frame.frameGapNumber);
}

// Pixel clock in MHz: the member's clock when flag is not 0, otherwise from the active count N
// read from the design.
template <class G>
double pixelClockMHz(Port<G>& p, std::int32_t flag) {
    if (flag != 0) {
        const AppletConstants& c = p.constants();
        return c.simulator.clockHz > 0.0 ? c.simulator.clockHz / 1e6 : calc::simulatorFullClockMHz(granularity(p));
    }
    return calc::simulatorPixelClockMHz(state(p, true, false), false);
}

// The port's simulator as start-up leaves it: the start timing, and the pixel-frequency node's
// maximum at the member's clock in MHz.
template <class G>
void startPort(Port<G>& p) {
    p.values->cameraSimulatorTiming = startTiming(p.constants());
    info::setDoubleMaximum(p.node(fg::kCamerasimulatorPixelFrequency), pixelClockMHz(p, 1));
}

// Line and frame rate in Hz of rate mode `mode`, with the gaps the stored select mode lets
// count; N or S read from the design where the mode needs them.
template <class G>
double lineRate(Port<G>& p, std::int32_t mode) {
    const auto m = static_cast<std::uint32_t>(mode);
    if (m > kSelectFrameRate) throw static_cast<std::int32_t>(calc::kErrNotMapped);
    double rate = 0;
    throwIf(calc::simulatorLineRate(state(p, m == kSelectPixelFrequency, m == kSelectLineRate), m, rate));
    return rate;
}
template <class G>
double frameRate(Port<G>& p, std::int32_t mode) {
    const auto m = static_cast<std::uint32_t>(mode);
    if (m > kSelectFrameRate) throw static_cast<std::int32_t>(calc::kErrNotMapped);
    double rate = 0;
    throwIf(calc::simulatorFrameRate(state(p, m == kSelectPixelFrequency, m != kSelectPixelFrequency), m, rate));
    return rate;
}

// ---- Setters of the picture ---------------------------------------------------------------------

template <class G>
void set_FG_CAMERASIMULATOR_PATTERN(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(calc::kSimulatorPatternRows, value), throwOnError)) return;
    commitShadow(p.values->cameraSimulatorPattern, value, throwOnError, [&] {
        for (const calc::SimulatorPatternWrite& w : calc::kSimulatorPatternWrites) {
            if (w.pattern != value) continue;
            writeU32(p, SimulatorSlot::EnableX, w.enableX);
            writeU32(p, SimulatorSlot::YDivisor, w.yDivisor);
        }
    });
}

template <class G>
void set_FG_CAMERASIMULATOR_TRIGGER_MODE(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(calc::kSimulatorTriggerModeRows, value), throwOnError)) return;
    commitShadow(p.values->cameraSimulatorTriggerMode, value, throwOnError, [&] {
        for (const calc::SimulatorTriggerWrite& w : calc::kSimulatorTriggerWrites) {
            if (w.triggerMode != value) continue;
            writeU32(p, SimulatorSlot::FreeRun, w.freeRunSelect);
            writeU32(p, SimulatorSlot::ValveMode, w.valveMode);
        }
    });
}

// The roll's design value is the frame divisor.
inline std::uint32_t frameDivisorOf(std::int64_t roll) { return calc::simulatorFrameDivisor(static_cast<std::int32_t>(roll)); }

// ---- Setters of the speed -------------------------------------------------------------------------

// Each speed belongs to its select mode: the simulator runs at the speed of the mode selected,
// and a set of another mode's speed (its node read-only then) is kept for when that mode is
// selected, which applies it. Programming it at once would move the running mode's rate to where
// its own set refuses it (a line rate above what the width allows), and a save of that state
// could not be loaded. True when the value was only kept.
template <class G>
bool keptForItsMode(const Port<G>& p, std::uint32_t mode, double& stored, double value) {
    if (selectMode(p) == mode) return false;
    stored = value;
    return true;
}

// The design values of a pixel frequency, or -6000 for one the simulator cannot run: more active
// ticks than its sequence holds, none at all, or above the member's own clock, whatever its
// granularity allows.
template <class G>
int checkPixelFrequency(const Port<G>& p, double value, calc::SimulatorPixelFrequency& speed) {
    int code = calc::computePixelFrequency(granularity(p), value, speed);
    if (code == calc::kOk && speed.activeCount > calc::kSimulatorSequenceLength) code = calc::kErrOutOfRange;
    const AppletConstants& c = p.constants();
    const double clockMHz = c.simulator.clockHz > 0.0 ? c.simulator.clockHz / 1e6 : 125.0 * granularity(p);
    if (code == calc::kOk && value > clockMHz) code = calc::kErrOutOfRange;
    return code;
}

template <class G>
void set_FG_CAMERASIMULATOR_PIXEL_FREQUENCY(Port<G>& p, double value, bool throwOnError) {
    calc::SimulatorPixelFrequency speed{};
    if (!passes(checkPixelFrequency(p, value, speed), throwOnError)) return;
    if (keptForItsMode(p, kSelectPixelFrequency, p.values->cameraSimulatorPixelFrequency, value)) return;
    commitShadow(p.values->cameraSimulatorPixelFrequency, value, throwOnError, [&] {
        writeU32(p, SimulatorSlot::ActiveCount, speed.activeCount);
        writeU32(p, SimulatorSlot::RepeatDivisor, speed.repeatDivisor);
        writeU32(p, SimulatorSlot::SequenceLength, speed.sequenceLength);
        timing(p).frameRate = frameRate(p, p.values->cameraSimulatorSelectMode);
    });
}

template <class G>
void set_FG_CAMERASIMULATOR_LINERATE(Port<G>& p, double value, bool throwOnError) {
    std::uint32_t period = 0;
    if (!passes(calc::computeLinePeriod(state(p, false, false), value, period), throwOnError)) return;
    if (keptForItsMode(p, kSelectLineRate, p.values->cameraSimulatorLineRate, value)) return;
    const bool done = commitShadow(p.values->cameraSimulatorLineRate, value, throwOnError, [&] {
        writeU32(p, SimulatorSlot::SequenceLength, period);
        writeU32(p, SimulatorSlot::ActiveCount, 1);
        writeLineTiming(p, timing(p).width, 0);
        timing(p).frameRate = frameRate(p, p.values->cameraSimulatorSelectMode);
    });
    if (done) p.afterChange(fg::kCamerasimulatorLinerate);
}

template <class G>
void set_FG_CAMERASIMULATOR_FRAMERATE(Port<G>& p, double value, bool throwOnError) {
    std::uint32_t period = 0;
    if (!passes(calc::computeFramePeriod(state(p, false, false), value, period), throwOnError)) return;
    if (keptForItsMode(p, kSelectFrameRate, p.values->cameraSimulatorFrameRate, value)) return;
    const bool done = commitShadow(p.values->cameraSimulatorFrameRate, value, throwOnError, [&] {
        writeU32(p, SimulatorSlot::SequenceLength, period);
        writeU32(p, SimulatorSlot::ActiveCount, 1);
        writeLineTiming(p, timing(p).width, 0);
        writeFrameTiming(p, static_cast<std::uint32_t>(p.values->cameraSimulatorHeight), 0);
        timing(p).frameRate = frameRate(p, kSelectFrameRate);
    });
    if (done) p.afterChange(fg::kCamerasimulatorFramerate);
}

// ---- Setters of the geometry --------------------------------------------------------------------

template <class G>
void set_FG_CAMERASIMULATOR_WIDTH(Port<G>& p, std::int32_t value, bool throwOnError) {
    const auto width = static_cast<std::uint32_t>(value);
    const int code = width == 0 ? calc::kErrOutOfRange
                                : guarded([&] { return calc::checkSimulatorWidth(stateForLimits(p), width); });
    if (!passes(code, throwOnError)) return;
    const std::uint32_t gap = selectMode(p) == kSelectPixelFrequency ? timing(p).lineGap : 0;
    const bool done =
        commitShadow(p.values->cameraSimulatorWidth, value, throwOnError, [&] { writeLineTiming(p, width, gap); });
    if (done) p.afterChange(fg::kCamerasimulatorWidth);
}

template <class G>
void set_FG_CAMERASIMULATOR_LINE_GAP(Port<G>& p, std::int32_t value, bool throwOnError) {
    const auto gap = static_cast<std::uint32_t>(value);
    if (!passes(guarded([&] { return calc::checkSimulatorLineGap(stateForLimits(p), gap); }), throwOnError)) return;
    const bool done = commitShadow(p.values->cameraSimulatorLineGap, value, throwOnError,
                                   [&] { writeLineTiming(p, timing(p).width, gap); });
    if (done) p.afterChange(fg::kCamerasimulatorLineGap);
}

template <class G>
void set_FG_CAMERASIMULATOR_FRAME_GAP(Port<G>& p, std::int32_t value, bool throwOnError) {
    const auto gap = static_cast<std::uint32_t>(value);
    if (!passes(calc::checkSimulatorFrameGap(state(p, false, false), gap), throwOnError)) return;
    const bool done = commitShadow(p.values->cameraSimulatorFrameGap, value, throwOnError, [&] {
        writeFrameTiming(p, static_cast<std::uint32_t>(p.values->cameraSimulatorHeight), gap);
    });
    if (done) p.afterChange(fg::kCamerasimulatorFrameGap);
}

template <class G>
void set_FG_CAMERASIMULATOR_HEIGHT(Port<G>& p, std::int32_t value, bool throwOnError) {
    const auto height = static_cast<std::uint32_t>(value);
    int code = height == 0 ? calc::kErrOutOfRange
                           : guarded([&] { return calc::checkSimulatorHeight(stateForLimits(p), height); });
    const bool frameRateMode = selectMode(p) == kSelectFrameRate;
    // In frame-rate mode the frame rate set last follows the new height: a height it does not fit
    // is refused before anything is written, rather than after the frame timing changed.
    if (code == calc::kOk && frameRateMode) {
        calc::SimulatorState next = state(p, false, false);
        next.height = height;
        std::uint32_t period = 0;
        code = calc::computeFramePeriod(next, p.values->cameraSimulatorFrameRate, period);
    }
    if (!passes(code, throwOnError)) return;
    const std::uint32_t gap = frameRateMode ? 0 : timing(p).frameGap;
    const bool done = commitShadow(p.values->cameraSimulatorHeight, value, throwOnError, [&] {
        writeFrameTiming(p, height, gap);
        if (frameRateMode) set_FG_CAMERASIMULATOR_FRAMERATE(p, p.values->cameraSimulatorFrameRate, true);
    });
    if (done) p.afterChange(fg::kCamerasimulatorHeight);
}

// ---- The speed mode -----------------------------------------------------------------------------

template <class G>
void setAccessFlags(const Port<G>& p, std::uint32_t mode) {
    const calc::SimulatorAccessFlags& flags = calc::kSimulatorAccessFlags[mode];
    const std::pair<std::int32_t, std::int32_t> nodes[] = {
        {fg::kCamerasimulatorPixelFrequency, flags.pixelFrequency}, {fg::kCamerasimulatorLinerate, flags.lineRate}, {fg::kCamerasimulatorFramerate, flags.frameRate},
        {fg::kCamerasimulatorLineGap, flags.lineGap},               {fg::kCamerasimulatorFrameGap, flags.frameGap},
    };
    for (const auto& [id, access] : nodes) info::setNodeAccess(p.node(id), access);
}

// The rate a mode switch applies: the one last set (a configuration file's, after a load), inside
// what a set of the rate takes. A file holds the rate the simulator ran at, which the rounding of
// the line period puts a hair beside the rate asked for, so the one the file gives can lie just
// beyond the slowest or the fastest rate; applied at that limit it programs the same period.
inline double withinRates(double stored, double fastest) {
    if (stored > fastest) return fastest;
    if (stored < calc::kSimulatorMinRate) return calc::kSimulatorMinRate;
    return stored;
}

// The fastest line and frame rate of a programmed width (and the stored height).
template <class G>
double fastestLineRate(Port<G>& p, std::uint32_t width) {
    return timing(p).clockHz / static_cast<double>(std::uint64_t{width} + granularity(p));
}
template <class G>
double fastestFrameRate(Port<G>& p, std::uint32_t width) {
    const std::uint64_t pixels =
        (std::uint64_t{width} + granularity(p)) * static_cast<std::uint64_t>(p.values->cameraSimulatorHeight);
    return pixels > 0 ? timing(p).clockHz / static_cast<double>(pixels) : 0.0;
}

// Whether the simulator can run what a switch to `mode` programs: the stored geometry (width and
// line gap, height and frame gap) and the speed the mode then applies. Checked before anything
// changes, so that a mode it cannot run is refused with the port, its nodes and the design as
// they were.
template <class G>
int checkModeChange(Port<G>& p, std::uint32_t mode) {
    if (const int code = checkEnumValue(calc::kSimulatorSelectModeRows, static_cast<std::int32_t>(mode))) {
        return code;
    }
    const SimulatorValues& v = *p.values;
    calc::SimulatorLineTiming line{};
    calc::SimulatorFrameTiming frame{};
    if (const int code = calc::computeLineTiming(granularity(p), static_cast<std::uint32_t>(v.cameraSimulatorWidth),
                                                 static_cast<std::uint32_t>(v.cameraSimulatorLineGap), line)) {
        return code;
    }
    if (const int code = calc::computeFrameTiming(static_cast<std::uint32_t>(v.cameraSimulatorHeight),
                                                  static_cast<std::uint32_t>(v.cameraSimulatorFrameGap), frame)) {
        return code;
    }
    calc::SimulatorState next = state(p, false, false);
    next.timing.width = line.width;
    std::uint32_t period = 0;
    switch (mode) {
    case kSelectPixelFrequency: {
        calc::SimulatorPixelFrequency speed{};
        return checkPixelFrequency(p, v.cameraSimulatorPixelFrequency, speed);
    }
    case kSelectLineRate: {
        const double rate = withinRates(v.cameraSimulatorLineRate, fastestLineRate(p, line.width));
        return calc::computeLinePeriod(next, rate, period);
    }
    default: {
        const double rate = withinRates(v.cameraSimulatorFrameRate, fastestFrameRate(p, line.width));
        return calc::computeFramePeriod(next, rate, period);
    }
    }
}

// The mode switches the access of the speed values and re-applies the programmed geometry and the
// speed of the new mode. The geometry and the speed applied are the ones last set in that mode's
// terms: the stored width, gaps and height (not the rounded ones the simulator ran with before)
// and the stored line or frame rate (inside what the geometry allows), so the values that a
// configuration file gives take effect with its mode.
template <class G>
void set_FG_CAMERASIMULATOR_SELECT_MODE(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkModeChange(p, static_cast<std::uint32_t>(value)), throwOnError)) return;
    const auto mode = static_cast<std::uint32_t>(value);
    const bool done = commitShadow(p.values->cameraSimulatorSelectMode, value, throwOnError, [&] {
        setAccessFlags(p, mode);
        writeU32(p, SimulatorSlot::ClockMode, mode == kSelectPixelFrequency ? 0 : 1);
        writeLineTiming(p, static_cast<std::uint32_t>(p.values->cameraSimulatorWidth),
                        static_cast<std::uint32_t>(p.values->cameraSimulatorLineGap));
        writeFrameTiming(p, static_cast<std::uint32_t>(p.values->cameraSimulatorHeight),
                         static_cast<std::uint32_t>(p.values->cameraSimulatorFrameGap));
        switch (mode) {
        case kSelectPixelFrequency:
            set_FG_CAMERASIMULATOR_PIXEL_FREQUENCY(p, p.values->cameraSimulatorPixelFrequency, true);
            break;
        case kSelectLineRate:
            set_FG_CAMERASIMULATOR_LINERATE(
                p, withinRates(p.values->cameraSimulatorLineRate, fastestLineRate(p, timing(p).width)), true);
            break;
        default:
            set_FG_CAMERASIMULATOR_FRAMERATE(
                p, withinRates(p.values->cameraSimulatorFrameRate, fastestFrameRate(p, timing(p).width)), true);
            break;
        }
    });
    if (done) p.afterChange(fg::kCamerasimulatorSelectMode);
}

// ---- Getters of what the simulator runs at --------------------------------------------------------

inline void answerU32(std::uint32_t v, void* value) { std::memcpy(value, &v, sizeof v); }
inline void answerDouble(double v, void* value) { std::memcpy(value, &v, sizeof v); }

// The width as programmed (a multiple of the granularity), not the value last set.
template <class G>
void get_FG_CAMERASIMULATOR_WIDTH(Port<G>& p, void* value, std::int32_t) {
    getStoredIntValue(static_cast<std::int32_t>(timing(p).width), value);
}
template <class G>
void get_FG_CAMERASIMULATOR_LINE_GAP(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    answerU32(selectMode(p) == kSelectPixelFrequency ? timing(p).lineGap : 0, value);
}
template <class G>
void get_FG_CAMERASIMULATOR_FRAME_GAP(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    answerU32(selectMode(p) != kSelectFrameRate ? timing(p).frameGap : 0, value);
}
// Outside pixel-frequency mode the simulator runs at its full clock.
template <class G>
void get_FG_CAMERASIMULATOR_PIXEL_FREQUENCY(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    answerDouble(pixelClockMHz(p, p.values->cameraSimulatorSelectMode), value);
}
template <class G>
void get_FG_CAMERASIMULATOR_LINERATE(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    answerDouble(lineRate(p, p.values->cameraSimulatorSelectMode), value);
}
template <class G>
void get_FG_CAMERASIMULATOR_FRAMERATE(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    answerDouble(frameRate(p, p.values->cameraSimulatorSelectMode), value);
}
// The pixel split exists only in pixel-frequency mode: N active ticks of every 2000. In the rate
// modes both read 0 rather than leaving the caller's value as it was, so a configuration save
// or a client always gets a defined number.
template <class G>
void get_FG_CAMERASIMULATOR_ACTIVE(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    answerU32(selectMode(p) == kSelectPixelFrequency ? readU32(p, SimulatorSlot::ActiveCount) : 0, value);
}
// A frequency above the full clock programs more active ticks than the sequence holds; the
// passive part is then 0, not a wrapped-around count.
template <class G>
void get_FG_CAMERASIMULATOR_PASSIVE(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    if (selectMode(p) != kSelectPixelFrequency) {
        answerU32(0, value);
        return;
    }
    const std::uint32_t active = readU32(p, SimulatorSlot::ActiveCount);
    answerU32(active < calc::kSimulatorSequenceLength ? calc::kSimulatorSequenceLength - active : 0, value);
}

// ---- Dependent limits ---------------------------------------------------------------------------

inline std::uint32_t clampedLimit(std::int64_t limit) {
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(limit, 0, 0xFFFFFFFFll));
}
// Runs an updater body that may throw the int code of a failed design access; the node then
// keeps its limits.
template <class Body>
void quietly(Body&& body) {
    try {
        body();
    } catch (std::int32_t) {
    }
}

template <class G>
void updateWidthMaximum(Port<G>& p) {
    quietly([&] {
        std::int64_t limit = 0;
        if (calc::simulatorWidthLimit(stateForLimits(p), limit) == 0) {
            info::setIntegerMaximum(p.node(fg::kCamerasimulatorWidth), clampedLimit(limit));
        }
    });
}
template <class G>
void updateLineGapMaximum(Port<G>& p) {
    quietly([&] {
        std::int64_t limit = 0;
        if (calc::simulatorLineGapLimit(stateForLimits(p), limit) == 0) {
            info::setIntegerMaximum(p.node(fg::kCamerasimulatorLineGap), clampedLimit(limit));
        }
    });
}
template <class G>
void updateHeightMaximum(Port<G>& p) {
    quietly([&] {
        std::int64_t limit = 0;
        if (calc::simulatorHeightLimit(stateForLimits(p), limit) == 0) {
            info::setIntegerMaximum(p.node(fg::kCamerasimulatorHeight), clampedLimit(limit));
        }
    });
}
template <class G>
void updateFrameGapMaximum(Port<G>& p) {
    quietly([&] {
        const std::int64_t limit = calc::simulatorFrameGapLimit(state(p, false, false));
        info::setIntegerMaximum(p.node(fg::kCamerasimulatorFrameGap), clampedLimit(limit));
    });
}
template <class G>
void updateLineRateMaximum(Port<G>& p) {
    quietly([&] {
        info::setDoubleMaximum(p.node(fg::kCamerasimulatorLinerate), calc::simulatorLineRateMaximum(state(p, false, false)));
    });
}
template <class G>
void updateFrameRateMaximum(Port<G>& p) {
    quietly([&] {
        info::setDoubleMaximum(p.node(fg::kCamerasimulatorFramerate), calc::simulatorFrameRateMaximum(state(p, false, false)));
    });
}

template <class G>
constexpr Dependent<G> kDependents[] = {
    {fg::kCamerasimulatorWidth, &updateLineGapMaximum<G>},       {fg::kCamerasimulatorWidth, &updateHeightMaximum<G>},
    {fg::kCamerasimulatorWidth, &updateLineRateMaximum<G>},      {fg::kCamerasimulatorWidth, &updateFrameRateMaximum<G>},
    {fg::kCamerasimulatorLineGap, &updateWidthMaximum<G>},       {fg::kCamerasimulatorHeight, &updateWidthMaximum<G>},
    {fg::kCamerasimulatorHeight, &updateFrameGapMaximum<G>},     {fg::kCamerasimulatorHeight, &updateFrameRateMaximum<G>},
    {fg::kCamerasimulatorFrameGap, &updateHeightMaximum<G>},     {fg::kCamerasimulatorLinerate, &updateWidthMaximum<G>},
    {fg::kCamerasimulatorLinerate, &updateLineGapMaximum<G>},    {fg::kCamerasimulatorFramerate, &updateWidthMaximum<G>},
    {fg::kCamerasimulatorFramerate, &updateHeightMaximum<G>},    {fg::kCamerasimulatorSelectMode, &updateWidthMaximum<G>},
    {fg::kCamerasimulatorSelectMode, &updateLineGapMaximum<G>},  {fg::kCamerasimulatorSelectMode, &updateHeightMaximum<G>},
    {fg::kCamerasimulatorSelectMode, &updateFrameGapMaximum<G>},
};

}  // namespace simulator
}  // namespace orvo::models
