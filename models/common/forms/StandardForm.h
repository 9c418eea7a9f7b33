#pragma once
// The values every group answers the same way: the timeout the SDK applies itself, the SDK's own
// ids passed through, the applet constants, the design file's name, the applet properties and
// board status read from the design, the buffer's fill level and the camera status word.

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>

#include "models/common/catalogue/FgIds.h"
#include "models/common/engine/GetterForm.h"
#include "models/common/engine/SetterForm.h"
#include "models/common/calc/CalcErrors.h"
#include "models/common/calc/DramCapacity.h"
#include "models/common/engine/Port.h"
#include "models/common/engine/ValueEngine.h"
#include "models/common/forms/StandardSlots.h"

namespace orvo::models::standard {

// The SDK applies the timeout itself: the FG id goes to it, not a design id.
template <class G>
void set_FG_TIMEOUT(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, fg::kTimeout, value), throwOnError)) return;
    commitShadow(p.values->timeout, value, throwOnError, [&] {
        const std::int32_t result = p.object->binding().setDesignParameter(fg::kTimeout, &value, p.context.dma(), kDesignUInt32);
        if (result != 0) throw result;
    });
}

template <class G, std::int32_t Id>
void getSdkOwned(Port<G>& p, void* value, std::int32_t type) {
    requireValue(value);
    const std::int32_t result = p.object->binding().getDesignParameter(Id, value, p.context.dma(), type);
    if (result != 0) throw result;
}

template <class G>
void get_FG_DMASTATUS(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    const std::int32_t result = p.object->binding().getDesignParameter(fg::kDmastatus, value, p.context.dma(), kDesignUInt32);
    if (result != 0) throw result;
}

// The applet's name and ".gdx".
template <class G>
void get_FG_GDX_FILE(Port<G>& p, char* buffer, std::size_t capacity) {
    copyText(p.member->gdxFileName(), buffer, capacity);
}

// A design text (applet id, build time) as the SDK gives it; the scratch area of the type-22
// path is far larger than any design text.
template <class G, BoardSlot S>
void getBoardText(Port<G>& p, char* buffer, std::size_t) {
    getDesignValue(p.context, p.context.slotIndex(slot(S)), kDesignText, buffer);
}

// Applet constants.
template <class G>
std::int32_t pixelDepth(const Port<G>& p) { return p.constants().camera.pixelDepth; }
template <class G>
std::int32_t lutInBits(const Port<G>& p) { return p.constants().lut.inBits; }
template <class G>
std::int32_t lutOutBits(const Port<G>& p) { return p.constants().lut.outBits; }
template <class G, std::int32_t N>
std::int32_t number(const Port<G>&) { return N; }
// The object's camera ports, whichever port is asked.
template <class G>
std::int32_t processCount(const Port<G>& p) { return p.object->processCount(); }

inline void answerU32(std::uint32_t v, void* value) { std::memcpy(value, &v, sizeof v); }

template <class G>
std::uint32_t readStatus(const Port<G>& p, StatusSlot s) {
    std::uint32_t v = 0;
    p.context.read(slot(s), &v, kDesignUInt32);
    return v;
}

// The buffer's fill level in percent: 100 after an overflow, else the fullest of the banks the
// design has (one, two or four), read in bank order.
template <class G>
std::uint32_t fillLevel(const Port<G>& p) {
    if (readStatus(p, StatusSlot::Overflow) == 1) return calc::kFillLevelAfterOverflow;
    constexpr StatusSlot kBanks[] = {StatusSlot::FillLevelA, StatusSlot::FillLevelB, StatusSlot::FillLevelC,
                                     StatusSlot::FillLevelD};
    std::array<std::uint32_t, std::size(kBanks)> levels{};
    std::size_t count = 0;
    for (StatusSlot bank : kBanks) {
        if (count > 0 && p.context.slotIndex(slot(bank)) < 0) break;
        levels[count++] = readStatus(p, bank);
    }
    return calc::frameBufferFillLevel(false, std::span<const std::uint32_t>(levels.data(), count));
}

template <class G>
std::uint32_t camStatusExtended(const Port<G>& p) {
    const std::uint32_t fill = fillLevel(p);
    const std::uint32_t overflow = readStatus(p, StatusSlot::Overflow);
    std::uint32_t s = 0;
    const std::int32_t result =
        p.object->binding().getDesignParameter(fg::kCamstatusExtended, &s, p.context.dma(), kDesignUInt32);
    if (result != 0) throw result;
    if (p.values->cameraSimulatorEnable == 1) s |= 1u;
    const std::uint32_t quarter = fill < 25 ? 0 : fill < 50 ? 1 : fill < 75 ? 2 : 3;
    s = (s & ~0xC0u) | (quarter << 6);
    s = (s & ~0x20u) | (overflow << 5);
    return s;
}

template <class G>
void get_FG_FILLLEVEL(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    answerU32(fillLevel(p), value);
}
template <class G>
void get_FG_CAMSTATUS_EXTENDED(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    answerU32(camStatusExtended(p), value);
}
template <class G>
void get_FG_CAMSTATUS(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    answerU32(camStatusExtended(p) & 1u, value);
}

template <class G>
void get_FG_ALTERNATIVE_BOARD_DETECTION(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    std::uint32_t detected = 0;
    p.context.read(slot(BoardSlot::AlternativeBoardDetection), &detected, kDesignUInt32);
    answerU32(0, value);
    if (detected == 0) {
        answerU32(1, value);
    } else if (detected != 1) {
        throw static_cast<std::int32_t>(calc::kErrUnsupported);
    }
}

}  // namespace orvo::models::standard
