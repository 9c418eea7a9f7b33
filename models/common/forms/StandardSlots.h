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

enum class StatusSlot : std::uint16_t { Overflow, FillLevelA, FillLevelB };
constexpr SlotForm slotFormOf(StatusSlot) { return SlotForm::Status; }

}  // namespace orvo::models
