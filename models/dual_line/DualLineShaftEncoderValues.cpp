// Shaft encoder: input B, switch, leading track, filter mode and compensation.

#include "models/dual_line/DualLineShaftEncoderValues.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "framework/info/ParameterInfoNode.h"
#include "models/dual_line/DualLineLineTriggerValues.h"
#include "models/dual_line/DualLineValues.h"
#include "models/dual_line/FgZtWrapperImpl.h"

namespace orvo::models::dual_line {

namespace {

using V = DualLinePortValues;

constexpr std::array kShaftEncoderNames{
    "Device1_Process0_Trigger_Trigger_EncoderABMode",                      // 0
    "Device1_Process0_Trigger_Trigger_LineTrgInSourceB",                   // 1
    "Device1_Process0_Trigger_InputSignal_LineTrgInSourceB_Input_Select",  // 2
    "Device1_Process0_Trigger_Trigger_EncoderABLead",                      // 3
    "Device1_Process0_Trigger_Trigger_EncoderCompensation",                // 4
    "Device1_Process0_Trigger_Trigger_EncoderCompensationCount",           // 5
};
enum Slot : std::size_t { kAbMode, kInSourceB, kInSourceBSelect, kAbLead, kCompensation, kCompensationCount };

void writeU32(const DualLinePort& p, Slot s, std::uint32_t value) {
    p.context.write(portSlots<kShaftEncoderNames>(p)[s], &value, kDesignUInt32);
}

// The access the encoder parameters take when the encoder is switched on: what the line trigger
// mode gave the FG_SHAFTENCODERON node. Without that node, what the stored mode would give it.
std::int32_t encoderOnAccess(const DualLinePort& p) {
    if (const info::ParameterInfoNode* node = p.context.node(kFgShaftEncoderOn)) return node->access;
    return isAsyncLineTriggerMode(p.values->lineTriggerMode) ? kAccessReadWrite : kAccessReadOnly;
}

// Off writes 0 to the decoder's mode; on writes the stored filter mode. The flags of the other
// encoder parameters change only after the write went through.
void set_FG_SHAFTENCODERON(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(kTriggerOnOffRows, value), throwOnError)) return;
    std::int32_t access = kAccessReadOnly;
    const bool done = commitShadow(p.values->shaftEncoderOn, value, throwOnError, [&] {
        std::uint32_t design = 0;
        if (value == 1) {
            design = static_cast<std::uint32_t>(p.values->shaftEncoderMode);
            access = encoderOnAccess(p);
        }
        writeU32(p, kAbMode, design);
    });
    if (done) setShaftEncoderNodesAccess(p, access);
}

// Always stored; reaches the decoder only while the encoder is on (switching it on writes it).
void set_FG_SHAFTENCODERMODE(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(kShaftEncoderModeRows, value), throwOnError)) return;
    commitShadow(p.values->shaftEncoderMode, value, throwOnError, [&] {
        if (p.values->shaftEncoderOn != 0) writeU32(p, kAbMode, static_cast<std::uint32_t>(value));
    });
}

// Input B: its source register is set to 1 (the input path) before the select.
void set_FG_SHAFTENCODERINSRC(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(kLineTriggerInputSourceRows, value), throwOnError)) return;
    commitShadow(p.values->shaftEncoderInSrc, value, throwOnError, [&] {
        writeU32(p, kInSourceB, 1);
        writeU32(p, kInSourceBSelect, triggerInputSelectCode(value));
    });
}

template <std::int32_t V::*Field, const auto& Rows, Slot S>
void setListedValue(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(Rows, value), throwOnError)) return;
    commitShadow(p.values->*Field, value, throwOnError,
                 [&] { writeU32(p, S, static_cast<std::uint32_t>(value)); });
}

// 0 to 0xFFFFF pulses, compared unsigned.
void set_FG_SHAFTENCODER_COMPENSATION_COUNT(DualLinePort& p, std::int32_t value, bool throwOnError) {
    const std::uint32_t count = static_cast<std::uint32_t>(value);
    if (!passes(count > kShaftEncoderCompensationCountMax ? calc::kErrOutOfRange : calc::kOk, throwOnError)) {
        return;
    }
    commitShadow(p.values->shaftEncoderCompensationCount, count, throwOnError,
                 [&] { writeU32(p, kCompensationCount, count); });
}

// The leading track (SOURCE_A 0, SOURCE_B 1) in the two-value form every group shares.
void set_FG_SHAFTENCODERLEADING(DualLinePort& p, std::int32_t value, bool throwOnError) {
    setBooleanFgParameter(p.context, p.values->shaftEncoderLeading,
                          portSlots<kShaftEncoderNames>(p)[kAbLead], value, throwOnError);
}

}  // namespace

void setShaftEncoderNodesAccess(DualLinePort& port, std::int32_t access) {
    for (std::int32_t id : kShaftEncoderFlaggedIds) setTriggerNodeAccess(port, id, access);
}

void appendShaftEncoderRows(DualLineApplet /*applet*/, DualLineRowList& rows) {
    rows.push_back({kFgShaftEncoderInSrc, "FG_SHAFTENCODERINSRC", setInt32<&set_FG_SHAFTENCODERINSRC>,
                    getStoredInt<&V::shaftEncoderInSrc>});
    rows.push_back({kFgShaftEncoderOn, "FG_SHAFTENCODERON", setInt32<&set_FG_SHAFTENCODERON>,
                    getStoredInt<&V::shaftEncoderOn>});
    rows.push_back({kFgShaftEncoderLeading, "FG_SHAFTENCODERLEADING", setInt32<&set_FG_SHAFTENCODERLEADING>,
                    getStoredInt<&V::shaftEncoderLeading>});
    rows.push_back({kFgShaftEncoderMode, "FG_SHAFTENCODERMODE", setInt32<&set_FG_SHAFTENCODERMODE>,
                    getStoredInt<&V::shaftEncoderMode>});
    rows.push_back({kFgShaftEncoderCompensationEnable, "FG_SHAFTENCODER_COMPENSATION_ENABLE",
                    setInt32<&setListedValue<&V::shaftEncoderCompensationEnable, kTriggerOnOffRows, kCompensation>>,
                    getStoredInt<&V::shaftEncoderCompensationEnable>});
    // Read back from the design, not the shadow: its getter is among the design reads.
    rows.push_back({kFgShaftEncoderCompensationCount, "FG_SHAFTENCODER_COMPENSATION_COUNT",
                    setInt32<&set_FG_SHAFTENCODER_COMPENSATION_COUNT>});
}

}  // namespace orvo::models::dual_line
