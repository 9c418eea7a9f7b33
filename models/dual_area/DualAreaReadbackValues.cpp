// Computed read-back values: times and frequencies from the design's 8 ns counters, the camera
// simulator's pixel split, board and buffer status, the camera status word and the state of the
// trigger queue.

#include "models/dual_area/DualAreaReadbackValues.h"

#include <array>
#include <cstring>

#include "models/common/calc/CameraSimulatorCalc.h"
#include "models/common/calc/CalcErrors.h"
#include "models/common/calc/TriggerTiming.h"
#include "models/dual_area/DualAreaGeneratorValues.h"
#include "models/dual_area/DualAreaSimulatorValues.h"
#include "models/dual_area/DualAreaTriggerQueueValues.h"
#include "models/dual_area/FgZtWrapperImpl.h"

namespace orvo::models::dual_area {
namespace {

// Serves two roles: it is the SDK parameter id for the base status word in camStatusExtended, and
// it is the row id of FG_CAMSTATUS_EXTENDED.
constexpr std::int32_t kFgCamStatusExtended = 2050;

// Port-0 names; port 1 reads Process1 and TriggerCam1.
constexpr std::array kPortNames{
    "Device1_Process2_Trigger_TriggerCam0_Generators_QueueValue_Status",               // 0
    "Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MaximumReached_Status", // 1
    "Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadPeriod_Status",          // 2
    "Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadMax_Status",             // 3
    "Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadMin_Status",             // 4
    "Device1_Process0_Overflow_OverflowOccurred",                                      // 5
    "Device1_Process0_Buffer_0_DRAM_A_0_FillLevel",                                    // 6
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel",                           // 7 (not in Tri)
    "Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number",              // 8
};
// Positions into kPortNames. The enumerators must stay in the table's order, because readPort
// picks the name by this index after portSlots resolves the table for the member and port.
enum PortSlot : std::size_t {
    kQueueValue,
    kMaximumReached,
    kInputPeriod,
    kInputLongestPeriod,
    kInputShortestPeriod,
    kOverflow,
    kFillLevelA,
    kFillLevelB,
    kActivePixels,
};

// One word or value for both ports, each read with its own port as DMA.
constexpr std::array kSharedNames{
    "Device1_Process2_Trigger_Monitoring_ReadQueueStatus_Status",       // 0
    "Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period",  // 1
    "Device1_Process0_BoardStatus_AlternativeBoardDetection",           // 2
};
// Positions into kSharedNames, which must stay in the same order. The slot depends on the member
// alone, not on the port.
enum SharedSlot : std::size_t { kQueueStatus, kDebounce, kAlternativeBoard };

// Resolves the slot for this member and port, then reads it through the port's context as an
// unsigned 32-bit value.
std::uint32_t readPort(const DualAreaPort& p, PortSlot slot) {
    std::uint32_t v = 0;
    p.context.read(portSlots<kPortNames>(p.applet, p.port())[slot], &v, kDesignUInt32);
    return v;
}

std::uint32_t readShared(const DualAreaPort& p, SharedSlot slot) {
    std::uint32_t v = 0;
    p.context.read(appletSlots<kSharedNames>(p.applet)[slot], &v, kDesignUInt32);
    return v;
}

// memcpy places no alignment requirement on the caller's location. However, the caller must
// provide 4 bytes for answerU32 and 8 for answerDouble.
void answerU32(std::uint32_t v, void* value) { std::memcpy(value, &v, sizeof v); }
void answerDouble(double v, void* value) { std::memcpy(value, &v, sizeof v); }

// Bits of the trigger monitoring word: port 0 uses bits 0 to 2, port 1 bits 3 to 5.
enum QueueStatusBit : std::uint32_t { kPeriodExceeded = 0, kQueueFull = 1, kFrameMissing = 2 };
// Example: port 1 asking for kQueueFull shifts by 1 + 3 = 4. A status of 0x10 is then true for
// port 1 and false for port 0.
bool queueStatusBit(std::uint32_t status, const DualAreaPort& p, QueueStatusBit bit) {
    const std::uint32_t shift = static_cast<std::uint32_t>(bit) + (p.port() == 1 ? 3u : 0u);
    return ((status >> shift) & 1u) != 0;
}

// In these two modes the trigger is not taken from the input queue. Both the queue fill level and
// the period-limit flag therefore answer 0 without touching the design.
bool generatorDrivesTrigger(std::int32_t mode) { return mode == kAtmGenerator || mode == kAtmSynchronized; }

// An overflow flag of 1 reports 100 without reading the fill registers. Otherwise the larger of
// the two bank levels wins: A = 30 and B = 45 gives 45. Tri reads bank A only.
std::uint32_t fillLevel(const DualAreaPort& p) {
    if (readPort(p, kOverflow) == 1) return 100;
    const std::uint32_t a = readPort(p, kFillLevelA);
    // The RGB member buffers in one DRAM bank.
    if (p.applet == DualAreaApplet::kTri) return a;
    const std::uint32_t b = readPort(p, kFillLevelB);
    return b > a ? b : a;
}

// The checks run in this order. A generator-driven trigger or an async stop gives 0. The full bit
// gives kTriggerQueueSize without reading the counter. Otherwise a non-zero counter is returned as
// it is.
std::uint32_t triggerQueueFillLevel(const DualAreaPort& p) {
    if (generatorDrivesTrigger(p.values->areaTriggerMode) || p.values->triggerState == kTsAsyncStop) return 0;
    if (queueStatusBit(readShared(p, kQueueStatus), p, kQueueFull)) return kTriggerQueueSize;
    const std::uint32_t queued = readPort(p, kQueueValue);
    if (queued != 0) return queued;
    // An empty queue with the generator still short of its maximum holds the pulse in progress.
    return readPort(p, kMaximumReached) == 0 ? 1 : 0;
}

// Reads the fill level and overflow flag first, then asks the SDK for the base word and throws its
// non-zero result unchanged. It overlays three fields on that word. Bit 0 is forced on while the
// simulator is enabled, but it is never cleared. Bits 6 and 7 hold the fill quarter, and bit 5
// holds the overflow flag.
std::uint32_t camStatusExtended(const DualAreaPort& p) {
    const std::uint32_t fill = fillLevel(p);
    const std::uint32_t overflow = readPort(p, kOverflow);
    std::uint32_t s = 0;
    const std::int32_t result =
        p.object->binding().getDesignParameter(kFgCamStatusExtended, &s, p.context.dma(), kDesignUInt32);
    if (result != 0) throw result;
    if (p.values->cameraSimulatorEnable == 1) s |= 1u;
    // Example: a fill of 60 falls below 75, giving quarter 2, so bits 7 and 6 read 10. A fill of
    // 100 from an overflow gives quarter 3.
    const std::uint32_t quarter = fill < 25 ? 0 : fill < 50 ? 1 : fill < 75 ? 2 : 3;
    s = (s & ~0xC0u) | (quarter << 6);
    s = (s & ~0x20u) | (overflow << 5);
    return s;
}

// Period names a slot counted in 8 ns ticks. For example, 125000 ticks is 1 ms and answers 1000.0.
// The rows below pair the longest period with the minimum frequency and the shortest with the
// maximum.
template <PortSlot Period>
void getTriggerInputFrequency(DualAreaPort& p, void* value, std::int32_t) {
    requireValue(value);
    const std::uint32_t ticks = readPort(p, Period);
    // A period of 0 (no pulse seen yet) gives positive infinity.
    answerDouble(1.0 / ((ticks * 8.0) * 1e-9), value);
}

}  // namespace

// Answers what calc::reportedTriggerRate derives from the stored rate; it makes no design read.
void get_FG_TRIGGER_FRAMESPERSECOND(DualAreaPort& p, void* value, std::int32_t) {
    requireValue(value);
    answerDouble(calc::reportedTriggerRate(p.values->triggerFramesPerSecond), value);
}

// Has no row of its own in this file. Any which other than kDelay reads the width; generator is
// passed through to the reader unchanged.
void getPulseFormGeneratorTime(DualAreaPort& p, std::int32_t generator, PulseFormTime which, void* value) {
    requireValue(value);
    answerDouble(which == PulseFormTime::kDelay ? readPulseFormGeneratorDelay(p, generator)
                                                : readPulseFormGeneratorWidth(p, generator),
                 value);
}

// The shared prescale counts 8 ns steps, tripled, and the result is divided by 1000. A prescale of
// 125 gives 125 * 8 * 3 / 1000 = 3.0.
void get_FG_TRIGGERIN_DEBOUNCE(DualAreaPort& p, void* value, std::int32_t) {
    requireValue(value);
    const std::uint32_t prescale = readShared(p, kDebounce);
    answerDouble(prescale * 8.0 * 3.0 / 1000.0, value);
}

// Serves the FG_CAMERASIMULATOR_LINERATE row. computeCameraSimulatorLineRate receives the stored
// select mode, so the answer follows the mode, not the last value set.
void getCameraSimulatorRate(DualAreaPort& p, void* value, std::int32_t) {
    requireValue(value);
    answerDouble(computeCameraSimulatorLineRate(p, p.values->cameraSimulatorSelectMode), value);
}

void get_FG_CAMERASIMULATOR_FRAMERATE(DualAreaPort& p, void* value, std::int32_t) {
    requireValue(value);
    answerDouble(computeCameraSimulatorFrameRate(p, p.values->cameraSimulatorSelectMode), value);
}

void get_FG_CAMERASIMULATOR_PIXEL_FREQUENCY(DualAreaPort& p, void* value, std::int32_t) {
    requireValue(value);
    // Outside pixel-frequency mode the simulator runs at its full clock.
    answerDouble(computeCameraSimulatorPixelClock(p, p.values->cameraSimulatorSelectMode), value);
}

// The line gap counts only in pixel-frequency mode, while the frame gap below counts in every mode
// except frame-rate mode. In any third mode, only the frame gap is reported.
void get_FG_CAMERASIMULATOR_LINE_GAP(DualAreaPort& p, void* value, std::int32_t) {
    requireValue(value);
    const bool counts = static_cast<std::uint32_t>(p.values->cameraSimulatorSelectMode) == calc::kSelectPixelFrequency;
    answerU32(counts ? p.values->cameraSimulatorTiming.lineGap : 0, value);
}

void get_FG_CAMERASIMULATOR_FRAME_GAP(DualAreaPort& p, void* value, std::int32_t) {
    requireValue(value);
    const bool counts = static_cast<std::uint32_t>(p.values->cameraSimulatorSelectMode) != calc::kSelectFrameRate;
    answerU32(counts ? p.values->cameraSimulatorTiming.frameGap : 0, value);
}

// The pixel split exists only in pixel-frequency mode: N active ticks of every 2000. In the rate
// modes both read 0 rather than leaving the caller's value as it was, so a configuration save
// or a client always gets a defined number.
void get_FG_CAMERASIMULATOR_ACTIVE(DualAreaPort& p, void* value, std::int32_t) {
    requireValue(value);
    if (static_cast<std::uint32_t>(p.values->cameraSimulatorSelectMode) != calc::kSelectPixelFrequency) {
        answerU32(0, value);
        return;
    }
    answerU32(readPort(p, kActivePixels), value);
}

void get_FG_CAMERASIMULATOR_PASSIVE(DualAreaPort& p, void* value, std::int32_t) {
    requireValue(value);
    if (static_cast<std::uint32_t>(p.values->cameraSimulatorSelectMode) != calc::kSelectPixelFrequency) {
        answerU32(0, value);
        return;
    }
    // A frequency above the full clock programs more active ticks than the sequence holds; the
    // passive part is then 0, not a wrapped-around count.
    const std::uint32_t active = readPort(p, kActivePixels);
    answerU32(active < calc::kSimulatorSequenceLength ? calc::kSimulatorSequenceLength - active : 0, value);
}

// A flag of 0 answers 1, and a flag of 1 answers 0. Any other flag throws kErrUnsupported after 0
// has already been written to the caller's location.
void get_FG_ALTERNATIVE_BOARD_DETECTION(DualAreaPort& p, void* value, std::int32_t) {
    requireValue(value);
    const std::uint32_t detected = readShared(p, kAlternativeBoard);
    answerU32(0, value);
    if (detected == 0) {
        answerU32(1, value);
    } else if (detected != 1) {
        throw static_cast<std::int32_t>(calc::kErrUnsupported);
    }
}

// Same value that camStatusExtended turns into quarters, reported whole.
void get_FG_FILLLEVEL(DualAreaPort& p, void* value, std::int32_t) {
    requireValue(value);
    answerU32(fillLevel(p), value);
}

void get_FG_CAMSTATUS_EXTENDED(DualAreaPort& p, void* value, std::int32_t) {
    requireValue(value);
    answerU32(camStatusExtended(p), value);
}

// Keeps only bit 0 of the extended word, so an enabled simulator alone reports 1. It still costs
// every read and the SDK call that the full word needs.
void get_FG_CAMSTATUS(DualAreaPort& p, void* value, std::int32_t) {
    requireValue(value);
    answerU32(camStatusExtended(p) & 1u, value);
}

void get_FG_TRIGGER_EXCEEDED_PERIOD_LIMITS(DualAreaPort& p, void* value, std::int32_t) {
    requireValue(value);
    if (generatorDrivesTrigger(p.values->areaTriggerMode)) {
        answerU32(0, value);
        return;
    }
    answerU32(queueStatusBit(readShared(p, kQueueStatus), p, kPeriodExceeded) ? 1 : 0, value);
}

// Unlike the period-limit flag, this reads its bit in every trigger mode.
void get_FG_MISSING_CAMERA_FRAME_RESPONSE(DualAreaPort& p, void* value, std::int32_t) {
    requireValue(value);
    answerU32(queueStatusBit(readShared(p, kQueueStatus), p, kFrameMissing) ? 1 : 0, value);
}

void get_FG_TRIGGERQUEUE_FILLLEVEL(DualAreaPort& p, void* value, std::int32_t) {
    requireValue(value);
    answerU32(triggerQueueFillLevel(p), value);
}

// Outside software mode, the answer is 0. In software mode, the trigger is idle (0) only when the
// generator has reached its maximum and the queue counter reads 0; every other combination reports
// busy (1).
void get_FG_SOFTWARETRIGGER_IS_BUSY(DualAreaPort& p, void* value, std::int32_t) {
    requireValue(value);
    if (p.values->areaTriggerMode != kAtmSoftware) {
        answerU32(0, value);
        return;
    }
    const std::uint32_t maximumReached = readPort(p, kMaximumReached);
    const std::uint32_t queued = readPort(p, kQueueValue);
    answerU32(maximumReached != 0 && queued == 0 ? 0 : 1, value);
}

// Multiplies the queue entries by the pulses each trigger becomes. For example, 3 queued with
// triggerMultiplyPulses 2 gives 6, and a full queue gives kTriggerQueueSize times the factor.
void get_FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL(DualAreaPort& p, void* value, std::int32_t) {
    requireValue(value);
    if (p.values->areaTriggerMode != kAtmSoftware) {
        answerU32(0, value);
        return;
    }
    answerU32(triggerQueueFillLevel(p) * static_cast<std::uint32_t>(p.values->triggerMultiplyPulses), value);
}

// Adds one read-only row per computed value, each with a null setter and a getter from this file.
// The applet argument is ignored, so every member gets the same rows; fillLevel alone tells Tri
// apart.
void appendReadbackRows(DualAreaApplet /*applet*/, DualAreaRowList& rows) {
    // FG_TRIGGER_FRAMESPERSECOND and the pulse-form times are answered with their setters'
    // rows (DualAreaGeneratorValues.cpp).
    rows.push_back({2000, "FG_CAMSTATUS", nullptr, get_FG_CAMSTATUS});
    rows.push_back({kFgCamStatusExtended, "FG_CAMSTATUS_EXTENDED", nullptr, get_FG_CAMSTATUS_EXTENDED});
    rows.push_back({8802, "FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", nullptr, get_FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL});
    rows.push_back({kFgCameraSimulatorPassive, "FG_CAMERASIMULATOR_PASSIVE", nullptr, get_FG_CAMERASIMULATOR_PASSIVE});
    rows.push_back({kFgCameraSimulatorActive, "FG_CAMERASIMULATOR_ACTIVE", nullptr, get_FG_CAMERASIMULATOR_ACTIVE});
    // The simulator's setters are in DualAreaSimulatorValues.cpp; these read what it runs at.
    rows.push_back({kFgCameraSimulatorLineGap, "FG_CAMERASIMULATOR_LINE_GAP", nullptr, get_FG_CAMERASIMULATOR_LINE_GAP});
    rows.push_back({kFgCameraSimulatorPixelFrequency, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", nullptr,
                    get_FG_CAMERASIMULATOR_PIXEL_FREQUENCY});
    rows.push_back({kFgCameraSimulatorFrameGap, "FG_CAMERASIMULATOR_FRAME_GAP", nullptr, get_FG_CAMERASIMULATOR_FRAME_GAP});
    rows.push_back({kFgCameraSimulatorLineRate, "FG_CAMERASIMULATOR_LINERATE", nullptr, getCameraSimulatorRate});
    rows.push_back({kFgCameraSimulatorFrameRate, "FG_CAMERASIMULATOR_FRAMERATE", nullptr,
                    get_FG_CAMERASIMULATOR_FRAMERATE});
    rows.push_back({110075, "FG_SOFTWARETRIGGER_IS_BUSY", nullptr, get_FG_SOFTWARETRIGGER_IS_BUSY});
    rows.push_back({110086, "FG_FILLLEVEL", nullptr, get_FG_FILLLEVEL});
    rows.push_back({200381, "FG_ALTERNATIVE_BOARD_DETECTION", nullptr, get_FG_ALTERNATIVE_BOARD_DETECTION});
    rows.push_back({300202, "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", nullptr, get_FG_TRIGGER_EXCEEDED_PERIOD_LIMITS});
    rows.push_back({300204, "FG_TRIGGERIN_DEBOUNCE", nullptr, get_FG_TRIGGERIN_DEBOUNCE});
    // One template is instantiated three times, once per period slot, so all three rows share the
    // same tick conversion.
    rows.push_back({300209, "FG_TRIGGERIN_STATS_FREQUENCY", nullptr, getTriggerInputFrequency<kInputPeriod>});
    rows.push_back({300210, "FG_TRIGGERIN_STATS_MINFREQUENCY", nullptr, getTriggerInputFrequency<kInputLongestPeriod>});
    rows.push_back({300211, "FG_TRIGGERIN_STATS_MAXFREQUENCY", nullptr, getTriggerInputFrequency<kInputShortestPeriod>});
    rows.push_back({300215, "FG_TRIGGERQUEUE_FILLLEVEL", nullptr, get_FG_TRIGGERQUEUE_FILLLEVEL});
    rows.push_back({300248, "FG_MISSING_CAMERA_FRAME_RESPONSE", nullptr, get_FG_MISSING_CAMERA_FRAME_RESPONSE});
}

}  // namespace orvo::models::dual_area
