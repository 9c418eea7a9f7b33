#pragma once
// The design slots every group's standard rows read: applet properties and board status (reached
// by every port under one name, each passing its own DMA index) and the camera process's status.

#include <cstdint>

#include "models/common/engine/DesignSlots.h"

namespace orvo::models {

enum class BoardSlot : std::uint16_t {
    AppletUid, BuildTime, FpgaTemperature, FpgaVccInt, FpgaVccAux, FpgaDNA, FpgaVccBram, PcieCurrentLinkWidth,
    PcieCurrentLinkSpeed, PcieLinkGen2Capable, PcieLinkPartnerGen2Capable, PcieTrainedPayloadSize,
    ExtensionConnectorPresent, PoCLStatePortA, PoCLStatePortB, AlternativeBoardDetection,
};
constexpr SlotForm slotFormOf(BoardSlot) { return SlotForm::Board; }

// The buffer's overflow flag and the fill levels of its banks (a design binds as many as it has).
enum class StatusSlot : std::uint16_t { Overflow, FillLevelA, FillLevelB, FillLevelC, FillLevelD };
constexpr SlotForm slotFormOf(StatusSlot) { return SlotForm::Status; }

}  // namespace orvo::models
