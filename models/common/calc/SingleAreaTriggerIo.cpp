/*
 * Validates trigger-output source codes and software-trigger requests, returning kOk or an error
 * code; the select, invert and normalised values come from the header's constexpr mappings.
 */
#include "models/common/calc/SingleAreaTriggerIo.h"

#include "models/common/calc/CalcErrors.h"

namespace orvo::calc {

int selectTriggerOutput(std::span<const EnumRow> offered, std::int32_t code, TriggerOutputSelect& out) {
    if (!isEnumValue(offered, static_cast<std::uint32_t>(code))) {
        return kErrOutOfRange;
    }
    // Code 23 gives select 11, invert 1 and normalised 23; out is written only after the code
    // passes the list check.
    out = {triggerSourceSelect(code), triggerSourceInvert(code), normaliseTriggerSource(code)};
    return kOk;
}

int checkSoftwareTriggerCount(std::uint32_t count, std::int32_t triggerQueueMode) {
    // With the queue on, 1 to 2040 pulses pass; without it, only a count of exactly 1 passes.
    return count < 1 || count > softwareTriggerMaximum(triggerQueueMode) ? kErrOutOfRange : kOk;
}

int checkSoftwareTriggerReady(std::int32_t areaTriggerMode, std::int32_t triggerState,
                              std::int32_t triggerQueueMode, std::uint32_t busy) {
    // The mode is checked before the state, so a request outside software mode reports that error
    // even when the trigger is inactive.
    if (areaTriggerMode != kAreaTriggerSoftware) {
        return kErrSoftwareTriggerNotSoftwareMode;
    }
    if (triggerState != kTriggerStateActive) {
        return kErrSoftwareTriggerNotActive;
    }
    // Without the queue one pulse at a time: the previous one must have been taken.
    if (triggerQueueMode == 0 && busy == 1) {
        return kErrSoftwareTriggerBusy;
    }
    return kOk;
}

}  // namespace orvo::calc
