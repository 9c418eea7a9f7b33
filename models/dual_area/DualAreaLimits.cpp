// The dependent-limit updaters of the dual-area info tree and the table of which of them follow
// which FG parameter.

#include "models/dual_area/DualAreaLimits.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "framework/info/ParameterInfoNode.h"
#include "framework/sdk/SdkFunctionTable.h"
#include "models/common/calc/CameraSimulatorCalc.h"
#include "models/common/calc/OutputFormat.h"
#include "models/dual_area/DualAreaDebugValues.h"
#include "models/dual_area/DualAreaFormatValues.h"
#include "models/dual_area/DualAreaGeneratorValues.h"
#include "models/dual_area/DualAreaGeometryValues.h"
#include "models/dual_area/DualAreaInfoTree.h"
#include "models/dual_area/DualAreaSimulatorValues.h"
#include "models/dual_area/DualAreaTriggerIoValues.h"
#include "models/dual_area/DualAreaTriggerQueueValues.h"
#include "models/dual_area/FgZtWrapperImpl.h"

namespace orvo::models::dual_area {
namespace {

// The port's integer node of an FG parameter, or null.
info::ParameterInfoNode* integerNode(const DualAreaPort& p, std::int32_t fgId) {
    info::ParameterInfoNode* node = p.context.node(fgId);
    // Null for a missing node or one of another kind, so every setter below silently skips such a
    // parameter.
    return node != nullptr && node->kind == info::kKindInteger ? node : nullptr;
}
info::ParameterInfoNode* doubleNode(const DualAreaPort& p, std::int32_t fgId) {
    info::ParameterInfoNode* node = p.context.node(fgId);
    return node != nullptr && node->kind == info::kKindDouble ? node : nullptr;
}

// The node keeps 32-bit limits; the tables give them as unsigned numbers.
void setMaximum(const DualAreaPort& p, std::int32_t fgId, std::uint32_t maximum) {
    if (info::ParameterInfoNode* node = integerNode(p, fgId)) {
        // The unsigned limit is stored bit for bit, so 0xFFFFFFFF ends up as -1 in the signed
        // field.
        node->value.int32Range.maximum = static_cast<std::int32_t>(maximum);
    }
}
void setMinimum(const DualAreaPort& p, std::int32_t fgId, std::uint32_t minimum) {
    if (info::ParameterInfoNode* node = integerNode(p, fgId)) {
        node->value.int32Range.minimum = static_cast<std::int32_t>(minimum);
    }
}
void setDoubleMaximum(const DualAreaPort& p, std::int32_t fgId, double maximum) {
    if (info::ParameterInfoNode* node = doubleNode(p, fgId)) node->value.doubleRange.maximum = maximum;
}

// A limit computed in full precision, as an info maximum: nothing below 0, nothing above 32 bits.
std::uint32_t clampedLimit(std::int64_t limit) {
    // -5 gives 0 and 5000000000 gives 4294967295. Values already in range pass unchanged.
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(limit, 0, std::numeric_limits<std::uint32_t>::max()));
}

calc::RegionOfInterest storedRegion(const DualAreaPortValues& v) {
    // Casts each stored ROI value to 32 bits in the field order calc::RegionOfInterest expects.
    return {static_cast<std::uint32_t>(v.sensorWidth), static_cast<std::uint32_t>(v.sensorHeight),
            static_cast<std::uint32_t>(v.vantagePoint), static_cast<std::uint32_t>(v.width),
            static_cast<std::uint32_t>(v.height),      static_cast<std::uint32_t>(v.xOffset),
            static_cast<std::uint32_t>(v.yOffset)};
}

// Runs an updater body that may throw the int code of a failed design access; the node then
// keeps its limits.
template <class Body>
void quietly(Body&& body) {
    // Only an int32 exception is swallowed; any other exception propagates to the caller.
    try {
        body();
    } catch (std::int32_t) {
    }
}

std::uint32_t pulseFormGenerator(std::int32_t fgId) {
    // Each generator owns four consecutive ids starting at pulseFormGenId(0, 0), so dividing the
    // offset by 4 gives the generator. An offset of 9 is generator 2.
    return static_cast<std::uint32_t>(fgId - pulseFormGenId(0, 0)) / 4;
}

}  // namespace

// ---- Geometry ---------------------------------------------------------------------------------

void updateSensorWidthMaximum(DualAreaPort& p) {
    // The buffer and the camera type are read whatever the view, so a design whose buffer cannot
    // be read leaves the limit alone in every view alike.
    std::uint32_t capacity = 0;
    // The sensor-width limit uses the capacity computed at the current sensor height. A nonzero
    // result returns early and leaves the old maximum in place.
    if (computeDualAreaDramCapacity(p, static_cast<std::uint32_t>(p.values->sensorHeight), capacity) != 0) return;
    setMaximum(p, kFgSensorWidth,
               calc::sensorWidthLimit(dualAreaGeometryLimits(p.applet),
                                      static_cast<std::uint32_t>(p.values->vantagePoint), capacity));
}

void updateSensorHeightMaximum(DualAreaPort& p) {
    std::uint32_t capacity = 0;
    // This mirrors the width case, with the capacity computed at the current sensor width.
    if (computeDualAreaDramCapacity(p, static_cast<std::uint32_t>(p.values->sensorWidth), capacity) != 0) return;
    setMaximum(p, kFgSensorHeight,
               calc::sensorHeightLimit(dualAreaGeometryLimits(p.applet),
                                       static_cast<std::uint32_t>(p.values->vantagePoint), capacity));
}

void updateWidthMaximum(DualAreaPort& p) {
    // Each ROI maximum is derived from all the stored ROI values together, which is why one change
    // below can move several of these limits.
    setMaximum(p, kFgWidth, calc::widthMaximum(dualAreaGeometryLimits(p.applet), storedRegion(*p.values)));
}
void updateHeightMaximum(DualAreaPort& p) {
    setMaximum(p, kFgHeight, calc::heightMaximum(dualAreaGeometryLimits(p.applet), storedRegion(*p.values)));
}
void updateXOffsetMaximum(DualAreaPort& p) {
    setMaximum(p, kFgXOffset, calc::xOffsetMaximum(dualAreaGeometryLimits(p.applet), storedRegion(*p.values)));
}
void updateYOffsetMaximum(DualAreaPort& p) {
    setMaximum(p, kFgYOffset, calc::yOffsetMaximum(dualAreaGeometryLimits(p.applet), storedRegion(*p.values)));
}

// ---- Output format ------------------------------------------------------------------------------

void updateCustomBitShiftRightMaximum(DualAreaPort& p) {
    // The Tri applet gets no update here, so its node keeps the limit from the table.
    if (p.applet == DualAreaApplet::kTri) return;
    std::uint32_t maximum = 0;
    // A format code the calculator rejects leaves the maximum unchanged.
    if (calc::customBitShiftMaximum(static_cast<std::uint32_t>(p.values->format), maximum) != 0) return;
    setMaximum(p, kFgCustomBitShiftRight, maximum);
}

// ---- Camera simulator ---------------------------------------------------------------------------

namespace {
// The simulator as the limits need it: the sequence length only in the rate modes.
calc::SimulatorState simulatorForLimits(DualAreaPort& p) {
    // Any mode other than pixel frequency counts as a rate mode, and only then does the state
    // carry the sequence length.
    const bool rateMode = static_cast<std::uint32_t>(p.values->cameraSimulatorSelectMode) != calc::kSelectPixelFrequency;
    return cameraSimulatorState(p, false, rateMode);
}
}  // namespace

void updateCameraSimulatorWidthMaximum(DualAreaPort& p) {
    quietly([&] {
        std::int64_t limit = 0;
        // A failed calculation returns from the lambda alone, so the old maximum stays.
        if (calc::simulatorWidthLimit(simulatorForLimits(p), limit) != 0) return;
        setMaximum(p, kFgCameraSimulatorWidth, clampedLimit(limit));
    });
}

void updateCameraSimulatorLineGapMaximum(DualAreaPort& p) {
    quietly([&] {
        std::int64_t limit = 0;
        if (calc::simulatorLineGapLimit(simulatorForLimits(p), limit) != 0) return;
        setMaximum(p, kFgCameraSimulatorLineGap, clampedLimit(limit));
    });
}

void updateCameraSimulatorHeightMaximum(DualAreaPort& p) {
    quietly([&] {
        std::int64_t limit = 0;
        if (calc::simulatorHeightLimit(simulatorForLimits(p), limit) != 0) return;
        setMaximum(p, kFgCameraSimulatorHeight, clampedLimit(limit));
    });
}

void updateCameraSimulatorFrameGapMaximum(DualAreaPort& p) {
    quietly([&] {
        // Frame gap, line rate and frame rate build their state without the rate-mode part,
        // whatever the select mode.
        setMaximum(p, kFgCameraSimulatorFrameGap,
                   clampedLimit(calc::simulatorFrameGapLimit(cameraSimulatorState(p, false, false))));
    });
}

void updateCameraSimulatorLineRateMaximum(DualAreaPort& p) {
    quietly([&] {
        setDoubleMaximum(p, kFgCameraSimulatorLineRate,
                         calc::simulatorLineRateMaximum(cameraSimulatorState(p, false, false)));
    });
}

void updateCameraSimulatorFrameRateMaximum(DualAreaPort& p) {
    quietly([&] {
        setDoubleMaximum(p, kFgCameraSimulatorFrameRate,
                         calc::simulatorFrameRateMaximum(cameraSimulatorState(p, false, false)));
    });
}

// ---- Trigger ------------------------------------------------------------------------------------

void updateTriggerInDownscaleMinimum(DualAreaPort& p) {
    // The downscale must exceed its phase: a phase of 3 sets the downscale minimum to 4.
    setMinimum(p, kFgTriggerInDownscale, static_cast<std::uint32_t>(p.values->triggerInDownscalePhase) + 1);
}
void updateTriggerInDownscalePhaseMaximum(DualAreaPort& p) {
    // The phase must stay below the downscale: a downscale of 4 gives a phase maximum of 3.
    setMaximum(p, kFgTriggerInDownscalePhase, static_cast<std::uint32_t>(p.values->triggerInDownscale) - 1);
}
void updateSendSoftwareTriggerMaximum(DualAreaPort& p) {
    setMaximum(p, kFgSendSoftwareTrigger, softwareTriggerMaximum(p.values->triggerQueueMode));
}

void updatePulseFormGenDownscaleMinimum(DualAreaPort& p, std::size_t generator) {
    // Generator indices from kPulseFormGenerators up are ignored.
    if (generator >= kPulseFormGenerators) return;
    // Offset 0 in a generator's block of ids is the downscale and offset 1 is its phase.
    const std::int32_t id = pulseFormGenId(static_cast<std::int32_t>(generator), 0);
    setMinimum(p, id, static_cast<std::uint32_t>(p.values->pulseFormGenDownscalePhase[generator]) + 1);
}
void updatePulseFormGenDownscalePhaseMaximum(DualAreaPort& p, std::size_t generator) {
    if (generator >= kPulseFormGenerators) return;
    const std::int32_t id = pulseFormGenId(static_cast<std::int32_t>(generator), 1);
    setMaximum(p, id, static_cast<std::uint32_t>(p.values->pulseFormGenDownscale[generator]) - 1);
}

// ---- Debug --------------------------------------------------------------------------------------

namespace {
// The maximum of an SDK node as a 32-bit limit.
std::uint32_t maximumOf(const info::ParameterInfoNode& node) {
    // An unsigned 32-bit maximum is taken as it is. Signed and 64-bit maximums are clamped into 0
    // to 0xFFFFFFFF, and any other kind gives 0.
    switch (node.kind) {
    case info::kKindInteger:
        return static_cast<std::uint32_t>(node.value.int32Range.maximum);
    case info::kKindSignedInteger:
        return clampedLimit(node.value.int32Range.maximum);
    case info::kKindInteger64:
        return clampedLimit(node.value.int64Range.maximum);
    case info::kKindUnsignedInteger64:
        return static_cast<std::uint32_t>(
            std::min<std::uint64_t>(node.value.uint64Range.maximum, std::numeric_limits<std::uint32_t>::max()));
    default:
        return 0;
    }
}
}  // namespace

void updateDebugOutPixelMaximum(DualAreaPort& p) {
    std::uint32_t maximum = 0;
    const DebugEntry& entry = selectedDebugEntry(p);
    // Entries of any other type leave the maximum at 0, which is still written below.
    if (entry.type == kDebugEntryInjectMonitor) {
        // The pixel value lives under the entry's path, where the debug setters reach the entry's
        // other parameters; the entry's name is only its label. The path holds at most 127
        // characters, so the name always fits.
        char name[sizeof entry.path + 64];
        // Builds "Device1_Process<port>_<path>_PixelValue". The precision caps the path at sizeof
        // path - 1 characters even if it lacks a terminator.
        std::snprintf(name, sizeof name, "Device1_Process%d_%.*s_PixelValue", p.port(),
                      static_cast<int>(sizeof entry.path - 1), entry.path);
        const sdk::SdkBinding& binding = p.object->binding();
        // The id is looked up by name, then searched for in the SDK's own tree for this port. A
        // missing function, root or node each leaves the maximum at 0.
        const std::int32_t designId = binding.getDesignParameterId(name);
        const auto getInfo = binding.getSdkFunctionTable().get<sdk::FgGetParameterInfoFn>(sdk::SdkEntry::GetParameterInfo);
        const auto* root = getInfo != nullptr
                               ? static_cast<const info::ParameterInfoNode*>(getInfo(binding.getInnerHandle(), p.port()))
                               : nullptr;
        if (const info::ParameterInfoNode* node = findParameterInfoNode(root, designId)) maximum = maximumOf(*node);
    }
    // Always written, so a non-monitor entry or a failed lookup sets the maximum to 0.
    setMaximum(p, kFgDebugOutPixel, maximum);
}

// ---- Which limits follow which parameter ----------------------------------------------------------

void updateDependentLimits(DualAreaPort& p, std::int32_t changedFgId) {
    // Each case recomputes the limits that depend on the changed parameter. The changed
    // parameter's own limit is never recomputed in its own case.
    switch (changedFgId) {
    case kFgCameraLinkCamType:
        updateSensorWidthMaximum(p);
        updateSensorHeightMaximum(p);
        break;
    case kFgSensorWidth:
        updateSensorHeightMaximum(p);
        updateWidthMaximum(p);
        updateHeightMaximum(p);
        updateXOffsetMaximum(p);
        updateYOffsetMaximum(p);
        break;
    case kFgSensorHeight:
        updateSensorWidthMaximum(p);
        updateWidthMaximum(p);
        updateHeightMaximum(p);
        updateXOffsetMaximum(p);
        updateYOffsetMaximum(p);
        break;
    case kFgVantagePoint:
        updateSensorWidthMaximum(p);
        updateSensorHeightMaximum(p);
        updateWidthMaximum(p);
        updateHeightMaximum(p);
        updateXOffsetMaximum(p);
        updateYOffsetMaximum(p);
        break;
    case kFgWidth:
        updateSensorWidthMaximum(p);
        updateSensorHeightMaximum(p);
        updateHeightMaximum(p);
        updateXOffsetMaximum(p);
        updateYOffsetMaximum(p);
        break;
    case kFgHeight:
        updateWidthMaximum(p);
        updateXOffsetMaximum(p);
        updateYOffsetMaximum(p);
        break;
    case kFgXOffset:
        updateSensorWidthMaximum(p);
        updateSensorHeightMaximum(p);
        updateWidthMaximum(p);
        updateHeightMaximum(p);
        break;
    case kFgYOffset:
        updateSensorHeightMaximum(p);
        updateHeightMaximum(p);
        break;
    case kFgFormat:
        updateCustomBitShiftRightMaximum(p);
        break;
    case kFgCameraSimulatorWidth:
        updateCameraSimulatorLineGapMaximum(p);
        updateCameraSimulatorHeightMaximum(p);
        updateCameraSimulatorLineRateMaximum(p);
        updateCameraSimulatorFrameRateMaximum(p);
        break;
    case kFgCameraSimulatorLineGap:
        updateCameraSimulatorWidthMaximum(p);
        break;
    case kFgCameraSimulatorHeight:
        updateCameraSimulatorWidthMaximum(p);
        updateCameraSimulatorFrameGapMaximum(p);
        updateCameraSimulatorFrameRateMaximum(p);
        break;
    case kFgCameraSimulatorFrameGap:
        updateCameraSimulatorHeightMaximum(p);
        break;
    case kFgCameraSimulatorLineRate:
        updateCameraSimulatorWidthMaximum(p);
        updateCameraSimulatorLineGapMaximum(p);
        break;
    case kFgCameraSimulatorFrameRate:
        updateCameraSimulatorWidthMaximum(p);
        updateCameraSimulatorHeightMaximum(p);
        break;
    case kFgCameraSimulatorSelectMode:
        updateCameraSimulatorWidthMaximum(p);
        updateCameraSimulatorLineGapMaximum(p);
        updateCameraSimulatorHeightMaximum(p);
        updateCameraSimulatorFrameGapMaximum(p);
        break;
    case kFgTriggerInDownscale:
        updateTriggerInDownscalePhaseMaximum(p);
        break;
    case kFgTriggerInDownscalePhase:
        updateTriggerInDownscaleMinimum(p);
        break;
    case kFgTriggerQueueMode:
        updateSendSoftwareTriggerMaximum(p);
        break;
    case kFgDebugSource:
        updateDebugOutPixelMaximum(p);
        break;
    default:
        // The four pulse-form generators: downscale at 300216 + 4g, its phase right after.
        if (changedFgId >= pulseFormGenId(0, 0) &&
            changedFgId < pulseFormGenId(static_cast<std::int32_t>(kPulseFormGenerators), 0)) {
            // Offset 0 (downscale) moves its phase maximum and offset 1 (phase) moves its
            // downscale minimum; offsets 2 and 3 change nothing. Id 300221 is offset 5, which is
            // generator 1 with offset 1.
            const std::int32_t offset = (changedFgId - pulseFormGenId(0, 0)) % 4;
            if (offset == 0) updatePulseFormGenDownscalePhaseMaximum(p, pulseFormGenerator(changedFgId));
            if (offset == 1) updatePulseFormGenDownscaleMinimum(p, pulseFormGenerator(changedFgId));
        }
        break;
    }
}

}  // namespace orvo::models::dual_area
