#pragma once
// The shaft encoder of a line camera's trigger block, for every line group: the block's second
// line-trigger input (B) and the decoding of the encoder's two tracks. The encoder's own nodes
// are writable only while the encoder is on and an external line trigger drives the camera: the
// switch-on takes over the access the line trigger mode gave the switch's node.
//
// Rows that need nothing but check, store and write (leading track, compensation enable and
// count) are plain rows of the group on LineTriggerSlot; the named setters stand here.

#include <array>
#include <cstdint>

#include "framework/info/NodeFields.h"
#include "models/common/catalogue/FgIds.h"
#include "models/common/engine/SetterForm.h"
#include "models/common/calc/LineTrigger.h"
#include "models/common/engine/Port.h"
#include "models/common/engine/ValueEngine.h"
#include "models/common/forms/LineTriggerSlots.h"

namespace orvo::models {

struct ShaftEncoderValues {
    std::int32_t shaftEncoderOn = 0;
    std::int32_t shaftEncoderMode = 0;
    std::int32_t shaftEncoderInSrc = 0;
    std::int32_t shaftEncoderLeading = 0;
    std::int32_t shaftEncoderCompensationEnable = 0;
    std::uint32_t shaftEncoderCompensationCount = 0;
};

namespace shaft_encoder {

// The encoder's own nodes, whose access follows the switch (and the line trigger mode while it is
// on), in the order they are flagged.
inline constexpr std::array<std::int32_t, 5> kFlaggedIds{fg::kShaftencodermode, fg::kShaftencoderinsrc,
                                                         fg::kShaftencoderleading,
                                                         fg::kShaftencoderCompensationEnable,
                                                         fg::kShaftencoderCompensationCount};

template <class G>
void writeU32(const Port<G>& p, LineTriggerSlot s, std::uint32_t value) {
    p.context.write(slot(s), &value, kDesignUInt32);
}

template <class G>
void setEncoderNodesAccess(const Port<G>& p, std::int32_t access) {
    for (std::int32_t id : kFlaggedIds) info::setNodeAccess(p.node(id), access);
}

// The access the line trigger mode gave the switch's node; without the node, what the stored
// mode would give it.
template <class G>
std::int32_t switchAccess(const Port<G>& p) {
    if (const info::ParameterInfoNode* node = p.node(fg::kShaftencoderon)) return node->access;
    return calc::lineTriggerInputAccess(static_cast<std::uint32_t>(p.values->lineTriggerMode));
}

// Off writes 0 to the decoder's mode, on the stored filter mode; the encoder's nodes follow once
// the write went through.
template <class G>
void set_FG_SHAFTENCODERON(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, fg::kShaftencoderon, value), throwOnError)) return;
    const bool on = value == 1;
    const bool done = commitShadow(p.values->shaftEncoderOn, value, throwOnError, [&] {
        writeU32(p, LineTriggerSlot::EncoderABMode,
                 calc::encoderABMode(on, static_cast<std::uint32_t>(p.values->shaftEncoderMode)));
    });
    if (done) setEncoderNodesAccess(p, calc::shaftEncoderNodeAccess(on, switchAccess(p)));
}

// Always stored; it reaches the decoder only while the encoder is on (switching on writes it).
template <class G>
void set_FG_SHAFTENCODERMODE(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, fg::kShaftencodermode, value), throwOnError)) return;
    commitShadow(p.values->shaftEncoderMode, value, throwOnError, [&] {
        if (p.values->shaftEncoderOn != 0) writeU32(p, LineTriggerSlot::EncoderABMode, static_cast<std::uint32_t>(value));
    });
}

// Input B: its source register names the input path before the input is selected.
template <class G>
void set_FG_SHAFTENCODERINSRC(Port<G>& p, std::int32_t value, bool throwOnError) {
    std::uint32_t select = 0;
    int code = checkAgainstRow(p, fg::kShaftencoderinsrc, value);
    if (code == calc::kOk) code = calc::triggerInputSelectCode(static_cast<std::uint32_t>(value), select);
    if (!passes(code, throwOnError)) return;
    commitShadow(p.values->shaftEncoderInSrc, value, throwOnError, [&] {
        writeU32(p, LineTriggerSlot::InSourceB, calc::kLineTriggerInputB);
        writeU32(p, LineTriggerSlot::InSourceBSelect, select);
    });
}

}  // namespace shaft_encoder
}  // namespace orvo::models
