#pragma once
// The line trigger and exsync of a line camera, for every line group: the mode (the board's own
// period or an external input), period, exposure and delay, the input with its debouncing and
// downscale, the flash and the software trigger. Times stay in microseconds: the design takes
// them as doubles. The input debouncer is shared by the cameras of a design; the last debouncing
// set on any port wins.
//
// Plain rows (period, enables, polarities, downscale, flash delay, software trigger) check, store
// and write through the generic set path; the named setters stand here, with the updaters of the
// exposure and delay maxima the group lists in its dependents.

#include <array>
#include <cstdint>

#include "framework/info/NodeFields.h"
#include "models/common/catalogue/FgIds.h"
#include "models/common/engine/SetterForm.h"
#include "models/common/calc/LineTrigger.h"
#include "models/common/engine/Group.h"
#include "models/common/engine/Port.h"
#include "models/common/engine/ValueEngine.h"
#include "models/common/forms/LineTriggerSlots.h"
#include "models/common/forms/ShaftEncoderForm.h"

namespace orvo::models {

struct LineTriggerValues {
    std::int32_t lineTriggerMode = 0;
    std::int32_t exsyncOn = 0;
    std::int32_t lineTriggerInSrc = 0;
    std::int32_t lineTriggerInPolarity = 0;
    double lineTriggerDebouncing = 0.0;
    std::int32_t lineDownscale = 0;
    std::int32_t lineDownscaleInit = 0;
    double linePeriode = 0.0;
    double lineExposure = 0.0;
    std::int32_t exsyncPolarity = 0;
    double lineTriggerDelay = 0.0;
    std::int32_t flashOn = 0;
    std::int32_t flashPolarity = 0;
    std::uint32_t strobePulseDelay = 0;
    std::int32_t sendSoftwareTrigger = 0;
    std::int32_t setSoftwareTrigger = 0;
};

namespace line_trigger {

// The nodes whose access follows the mode: the line-trigger input and the encoder's switch.
inline constexpr std::array<std::int32_t, 6> kModeFlaggedIds{fg::kLinetriggerinsrc, fg::kLinetriggerinpolarity,
                                                             fg::kLinetriggerdebouncing, fg::kLineDownscale,
                                                             fg::kLineDownscaleinit, fg::kShaftencoderon};

// Exsync and flash take their level inverted: FG_LOW writes 1, FG_HIGH 0.
inline std::uint32_t invertedLevelOf(std::int64_t level) {
    return calc::invertedLevel(static_cast<std::uint32_t>(level));
}

template <class G>
void writeU32(const Port<G>& p, LineTriggerSlot s, std::uint32_t value) {
    p.context.write(slot(s), &value, kDesignUInt32);
}
template <class G>
void writeDouble(const Port<G>& p, LineTriggerSlot s, double value) {
    p.context.write(slot(s), &value, kDesignDouble);
}


template <class G>
void set_FG_LINEEXPOSURE(Port<G>& p, double value, bool throwOnError);
template <class G>
void set_FG_LINETRIGGERDELAY(Port<G>& p, double value, bool throwOnError);

// A period or mode that lowers the limit of the exposure or of the delay below the stored value
// brings the value down to its new limit, in the design as well: the port never holds a value
// its own node refuses, so a configuration it saves loads again. A failure puts the stored values
// back and is passed on (the commit that called this restores its own value).
template <class G>
void keepExposureAndDelayInside(Port<G>& p) {
    const double exposure = p.values->lineExposure;
    const double delay = p.values->lineTriggerDelay;
    try {
        const double exposureLimit =
            calc::lineExposureMaximum(static_cast<std::uint32_t>(p.values->lineTriggerMode), p.values->linePeriode);
        if (exposure > exposureLimit) set_FG_LINEEXPOSURE(p, exposureLimit, true);
        const double delayLimit = calc::lineTriggerDelayMaximum(p.values->linePeriode);
        if (delay > delayLimit) set_FG_LINETRIGGERDELAY(p, delayLimit, true);
    } catch (std::int32_t) {
        p.values->lineExposure = exposure;
        p.values->lineTriggerDelay = delay;
        throw;
    }
}

template <class G>
void set_FG_LINEPERIODE(Port<G>& p, double value, bool throwOnError) {
    if (!passes(checkRealAgainstRow(p, fg::kLineperiode, value), throwOnError)) return;
    const bool done = commitShadow(p.values->linePeriode, value, throwOnError, [&] {
        writeDouble(p, LineTriggerSlot::ExsyncPeriod, value);
        keepExposureAndDelayInside(p);
    });
    if (done) p.afterChange(fg::kLineperiode);
}

// The mode decides who may change the line-trigger input: its nodes (and, while the encoder is
// on, the encoder's) turn writable in the asynchronous modes. The flags change before the design
// write and stay changed when it fails.
template <class G>
void set_FG_LINETRIGGERMODE(Port<G>& p, std::int32_t value, bool throwOnError) {
    std::uint32_t code = 0;
    int check = checkAgainstRow(p, fg::kLinetriggermode, value);
    if (check == calc::kOk) check = calc::lineTriggerModeCode(static_cast<std::uint32_t>(value), code);
    if (!passes(check, throwOnError)) return;
    const bool done = commitShadow(p.values->lineTriggerMode, value, throwOnError, [&] {
        const std::int32_t access = calc::lineTriggerInputAccess(static_cast<std::uint32_t>(value));
        for (std::int32_t id : kModeFlaggedIds) info::setNodeAccess(p.node(id), access);
        if (p.values->shaftEncoderOn == 1) shaft_encoder::setEncoderNodesAccess(p, access);
        writeU32(p, LineTriggerSlot::Mode, code);
        keepExposureAndDelayInside(p);
    });
    if (done) p.afterChange(fg::kLinetriggermode);
}

// The exposure never outlasts the period the board generates; with an external trigger only the
// design's bound holds. A change of mode or period that lowers the bound brings a longer stored
// exposure down to it (keepExposureAndDelayInside).
template <class G>
void set_FG_LINEEXPOSURE(Port<G>& p, double value, bool throwOnError) {
    const int code = calc::checkLineExposure(value, static_cast<std::uint32_t>(p.values->lineTriggerMode),
                                             p.values->linePeriode);
    if (!passes(code, throwOnError)) return;
    const bool done = commitShadow(p.values->lineExposure, value, throwOnError,
                                   [&] { writeDouble(p, LineTriggerSlot::ExsyncExposure, value); });
    if (done) p.afterChange(fg::kLineexposure);
}

template <class G>
void set_FG_LINETRIGGERDELAY(Port<G>& p, double value, bool throwOnError) {
    if (!passes(calc::checkLineTriggerDelay(value, p.values->linePeriode), throwOnError)) return;
    commitShadow(p.values->lineTriggerDelay, value, throwOnError,
                 [&] { writeDouble(p, LineTriggerSlot::Exsync2Delay, value); });
}

// Input A: its source register names the input path before the input is selected.
template <class G>
void set_FG_LINETRIGGERINSRC(Port<G>& p, std::int32_t value, bool throwOnError) {
    std::uint32_t select = 0;
    int code = checkAgainstRow(p, fg::kLinetriggerinsrc, value);
    if (code == calc::kOk) code = calc::triggerInputSelectCode(static_cast<std::uint32_t>(value), select);
    if (!passes(code, throwOnError)) return;
    commitShadow(p.values->lineTriggerInSrc, value, throwOnError, [&] {
        writeU32(p, LineTriggerSlot::InSourceA, calc::kLineTriggerInputA);
        writeU32(p, LineTriggerSlot::InSourceASelect, select);
    });
}

// The time goes to the camera's block; the shared debouncer counts in its own units.
template <class G>
void set_FG_LINETRIGGERDEBOUNCING(Port<G>& p, double value, bool throwOnError) {
    if (!passes(calc::checkDebouncing(value), throwOnError)) return;
    commitShadow(p.values->lineTriggerDebouncing, value, throwOnError, [&] {
        writeDouble(p, LineTriggerSlot::Debouncing, value);
        writeU32(p, LineTriggerSlot::DebouncePrescale, calc::debouncePrescale(value));
    });
}

// ---- Dependent limits ---------------------------------------------------------------------------

template <class G>
void updateLineExposureMaximum(Port<G>& p) {
    info::setDoubleMaximum(p.node(fg::kLineexposure),
                           calc::lineExposureMaximum(static_cast<std::uint32_t>(p.values->lineTriggerMode),
                                                     p.values->linePeriode));
}
template <class G>
void updateLineTriggerDelayMaximum(Port<G>& p) {
    info::setDoubleMaximum(p.node(fg::kLinetriggerdelay), calc::lineTriggerDelayMaximum(p.values->linePeriode));
}

template <class G>
constexpr Dependent<G> kDependents[] = {
    {fg::kLineperiode, &updateLineExposureMaximum<G>},
    {fg::kLineperiode, &updateLineTriggerDelayMaximum<G>},
    {fg::kLinetriggermode, &updateLineExposureMaximum<G>},
    {fg::kLineexposure, &updateLineExposureMaximum<G>},
};

}  // namespace line_trigger
}  // namespace orvo::models
