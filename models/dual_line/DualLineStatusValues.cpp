// Status and computed getters of a line port: the buffer fill level with its overflow rule, the
// state of the two digital outputs FG_DIGIO_OUTPUT drives, the signed difference of the signal
// analyzers' pulse counters, the legacy CC selections rebuilt from the CC sources and
// polarities, the camera and DMA status, the simulator's active and passive pixels and the
// alternative board detection. None of them changes a stored value.

#include <array>
#include <cstdint>
#include <cstring>

#include "models/dual_line/DualLineSignalValues.h"
#include "models/dual_line/DualLineStatusValues.h"
#include "models/dual_line/DualLineValues.h"
#include "models/dual_line/FgZtWrapperImpl.h"

namespace orvo::models::dual_line {
namespace {

constexpr std::int32_t kDesignInt64 = 3;
constexpr std::int32_t kFgCamStatusExtended = 2050;
constexpr std::int32_t kFgDmaStatus = 24092;
// The board's own answers (fill level, detection) that fit no rule.
constexpr std::int32_t kErrUnexpectedStatus = -2031;

constexpr std::array kStatusNames{
    "Device1_Process0_Overflow_OverflowOccurred",                          // 0
    "Device1_Process0_Buffer_0_DRAM_A_0_FillLevel",                        // 1
    "Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number",  // 2
};
constexpr std::array kSharedStatusNames{
    "Device1_Process2_Trigger_Analyzer_Difference_Status",      // 0
    "Device1_Process0_BoardStatus_AlternativeBoardDetection",   // 1
};

std::uint32_t readPortWord(const DualLinePort& p, std::size_t index) {
    std::uint32_t value = 0;
    p.context.read(portSlots<kStatusNames>(p)[index], &value, kDesignUInt32);
    return value;
}

void writeAnswer(void* value, std::int32_t answer) {
    std::memcpy(value, &answer, sizeof answer);
}

// ---- Getters ------------------------------------------------------------------------------------

void get_FG_DIGIO_OUTPUT(DualLinePort& p, void* value, std::int32_t) {
    requireValue(value);
    writeAnswer(value, digitalOutputState(p.object->sharedRouting()));
}

void get_FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE(DualLinePort& p, void* value, std::int32_t) {
    requireValue(value);
    std::uint64_t raw = 0;
    p.context.read(appletSlots<kSharedStatusNames>(p)[0], &raw, kDesignInt64);
    const std::int64_t difference = widenPulseCountDifference(raw);
    std::memcpy(value, &difference, sizeof difference);
}

template <std::size_t Line>
void get_FG_CCSEL(DualLinePort& p, void* value, std::int32_t) {
    requireValue(value);
    const RoutedOutput& cc = p.values->cc[Line];
    std::int32_t legacy = kLegacyOther;
    mapSignalSourceToLegacyCcSel(p.port(), cc.source, cc.polarity, legacy);
    writeAnswer(value, legacy);
}

void get_FG_CAMSTATUS_EXTENDED(DualLinePort& p, void* value, std::int32_t) {
    requireValue(value);
    writeAnswer(value, static_cast<std::int32_t>(cameraStatusExtended(p)));
}

void get_FG_CAMSTATUS(DualLinePort& p, void* value, std::int32_t) {
    requireValue(value);
    writeAnswer(value, static_cast<std::int32_t>(cameraStatusExtended(p) & 1u));
}

void get_FG_DMASTATUS(DualLinePort& p, void* value, std::int32_t) {
    requireValue(value);
    const std::int32_t result =
        p.object->binding().getDesignParameter(kFgDmaStatus, value, p.context.dma(), kDesignUInt32);
    if (result != 0) throw result;
}

// The simulator's active pixels per line are known only while it runs from its pixel frequency
// (select mode 0); in another mode the caller's value stays as it was.
void get_FG_CAMERASIMULATOR_ACTIVE(DualLinePort& p, void* value, std::int32_t) {
    requireValue(value);
    if (p.values->cameraSimulatorSelectMode != 0) return;
    p.context.read(portSlots<kStatusNames>(p)[2], value, kDesignUInt32);
}

void get_FG_CAMERASIMULATOR_PASSIVE(DualLinePort& p, void* value, std::int32_t) {
    requireValue(value);
    if (p.values->cameraSimulatorSelectMode != 0) return;
    const std::uint32_t passive = 2000u - readPortWord(p, 2);
    std::memcpy(value, &passive, sizeof passive);
}

void get_FG_ALTERNATIVE_BOARD_DETECTION(DualLinePort& p, void* value, std::int32_t) {
    requireValue(value);
    std::uint32_t detected = 0;
    p.context.read(appletSlots<kSharedStatusNames>(p)[1], &detected, kDesignUInt32);
    // The design reports 0 for the alternative board, 1 for the standard one.
    if (detected > 1) {
        writeAnswer(value, 0);
        throw kErrUnexpectedStatus;
    }
    writeAnswer(value, detected == 0 ? 1 : 0);
}

void get_FG_FILLLEVEL(DualLinePort& p, void* value, std::int32_t) {
    requireValue(value);
    const std::uint32_t level = fillLevel(p);
    std::memcpy(value, &level, sizeof level);
}

}  // namespace

std::uint32_t fillLevel(const DualLinePort& p) {
    // An overflow counts as a full buffer; the fill level is then not read.
    if (readPortWord(p, 0) == 1) return 100;
    return readPortWord(p, 1);
}

std::int32_t digitalOutputState(const SharedRoutingRecord& routing) {
    // Output 3 in bit 0, output 7 in bit 1, each known only while it carries a constant level.
    const auto levelOf = [](std::int32_t source) { return source == kSignalVcc ? 1 : source == kSignalGnd ? 0 : -1; };
    const std::int32_t gpo3 = levelOf(routing.outputs[kRoutedGpo0 + 3].source);
    const std::int32_t gpo7 = levelOf(routing.outputs[kRoutedGpo0 + 7].source);
    if (gpo3 < 0 || gpo7 < 0) return -1;
    return gpo3 | (gpo7 << 1);
}

std::int64_t widenPulseCountDifference(std::uint64_t raw) {
    // The design counts the difference in 33 bits, two's complement: bit 32 is the sign.
    if (raw & (std::uint64_t{1} << 32)) raw |= ~std::uint64_t{0} << 32;
    return static_cast<std::int64_t>(raw);
}

std::uint32_t cameraStatusExtended(DualLinePort& p) {
    const std::uint32_t level = fillLevel(p);
    const std::uint32_t overflow = readPortWord(p, 0);
    std::uint32_t status = 0;
    const std::int32_t result =
        p.object->binding().getDesignParameter(kFgCamStatusExtended, &status, p.context.dma(), kDesignUInt32);
    if (result != 0) throw result;
    // A port fed by its simulator always has a camera.
    if (p.values->cameraSimulatorEnable == 1) status |= 1u;
    const std::uint32_t quarter = level < 25 ? 0 : level < 50 ? 1 : level < 75 ? 2 : 3;
    return (status & ~0xE0u) | (quarter << 6) | (overflow << 5);
}

void appendStatusRows(DualLineApplet /*applet*/, DualLineRowList& rows) {
    rows.push_back({110086, "FG_FILLLEVEL", nullptr, get_FG_FILLLEVEL});
    rows.push_back({14020, "FG_DIGIO_OUTPUT", nullptr, get_FG_DIGIO_OUTPUT});
    rows.push_back({200439, "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", nullptr,
                    get_FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE});
    rows.push_back({14001, "FG_CCSEL0", nullptr, get_FG_CCSEL<0>});
    rows.push_back({14002, "FG_CCSEL1", nullptr, get_FG_CCSEL<1>});
    rows.push_back({14003, "FG_CCSEL2", nullptr, get_FG_CCSEL<2>});
    rows.push_back({14004, "FG_CCSEL3", nullptr, get_FG_CCSEL<3>});
    rows.push_back({2000, "FG_CAMSTATUS", nullptr, get_FG_CAMSTATUS});
    rows.push_back({2050, "FG_CAMSTATUS_EXTENDED", nullptr, get_FG_CAMSTATUS_EXTENDED});
    rows.push_back({24092, "FG_DMASTATUS", nullptr, get_FG_DMASTATUS});
    rows.push_back({30100, "FG_CAMERASIMULATOR_PASSIVE", nullptr, get_FG_CAMERASIMULATOR_PASSIVE});
    rows.push_back({30101, "FG_CAMERASIMULATOR_ACTIVE", nullptr, get_FG_CAMERASIMULATOR_ACTIVE});
    rows.push_back({200381, "FG_ALTERNATIVE_BOARD_DETECTION", nullptr, get_FG_ALTERNATIVE_BOARD_DETECTION});
}

}  // namespace orvo::models::dual_line
