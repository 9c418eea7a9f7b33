// The rows the dispatch itself owns: FG_TIMEOUT and FG_USEDVAL, the read-only parameters, the
// SDK's own ids, the applet constants, the hardware-applet file name, the DMA status and the
// design parameters read straight back.

#include <array>
#include <cstring>

#include "models/dual_area/DualAreaValues.h"
#include "models/dual_area/FgZtWrapperImpl.h"

namespace orvo::models::dual_area {
namespace {

constexpr std::int32_t kFgTimeout = 600;
constexpr std::int32_t kFgDmaStatus = 24092;

// ---- FG_TIMEOUT, FG_USEDVAL --------------------------------------------------------------------

void set_FG_TIMEOUT(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkRange(value, 2, 2147483646), throwOnError)) return;
    commitShadow(p.values->timeout, value, throwOnError, [&] {
        // The SDK applies the timeout itself: the FG id goes to it, not a design id.
        const std::int32_t result =
            p.object->binding().setDesignParameter(kFgTimeout, &value, p.context.dma(), kDesignUInt32);
        if (result != 0) throw result;
    });
}

constexpr std::array kDvalNames{"Device1_Process0_Camera_DvalMode"};

void set_FG_USEDVAL(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    setBooleanFgParameter(p.context, p.values->usedVal, portSlots<kDvalNames>(p)[0], value, throwOnError);
}

// ---- Read-only parameters: a set gives -12 with its line ---------------------------------------

struct NamedId {
    std::int32_t id;
    const char* name;
};

constexpr NamedId kReadOnly[] = {
    {601, "FG_APC_STOP_TIMEOUT"}, {2000, "FG_CAMSTATUS"}, {2050, "FG_CAMSTATUS_EXTENDED"},
    {3050, "FG_NR_OF_DMAS"}, {3060, "FG_NR_OF_CAMS"}, {3070, "FG_NR_OF_PROCESSES"},
    {3080, "FG_DMA_PORT"}, {3090, "FG_CAM_PORT"}, {4000, "FG_PIXELDEPTH"}, {5210, "FG_TRANSFER_LEN"},
    {8802, "FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL"}, {11013, "FG_CAMERA_LINK_PIXEL_CLOCK"},
    {24010, "FG_APPLET_ID"}, {24011, "FG_APPLET_BUILD_TIME"}, {24020, "FG_APPLET_VERSION"},
    {24030, "FG_APPLET_REVISION"}, {24092, "FG_DMASTATUS"}, {24108, "FG_GDX_FILE"},
    {24114, "FG_PARAM_DESCR"}, {30100, "FG_CAMERASIMULATOR_PASSIVE"},
    {30101, "FG_CAMERASIMULATOR_ACTIVE"}, {110075, "FG_SOFTWARETRIGGER_IS_BUSY"},
    {110086, "FG_FILLLEVEL"}, {110087, "FG_OVERFLOW"}, {140100, "FG_GPI"},
    {200341, "FG_SYSTEMMONITOR_FPGA_TEMPERATURE"}, {200342, "FG_SYSTEMMONITOR_FPGA_VCC_INT"},
    {200343, "FG_SYSTEMMONITOR_FPGA_VCC_AUX"}, {200349, "FG_SYSTEMMONITOR_FPGA_DNA"},
    {200372, "FG_SYSTEMMONITOR_FPGA_VCC_BRAM"}, {200373, "FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH"},
    {200374, "FG_SYSTEMMONITOR_CURRENT_LINK_SPEED"}, {200375, "FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE"},
    {200376, "FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE"},
    {200377, "FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE"},
    {200378, "FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT"}, {200379, "FG_SYSTEMMONITOR_POCL_STATE_PORT_A"},
    {200380, "FG_SYSTEMMONITOR_POCL_STATE_PORT_B"}, {200381, "FG_ALTERNATIVE_BOARD_DETECTION"},
    {200382, "FG_FRONT_GPI"}, {300006, "FG_LUT_IMPLEMENTATION_TYPE"}, {300007, "FG_LUT_IN_BITS"},
    {300008, "FG_LUT_OUT_BITS"}, {300202, "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS"},
    {300207, "FG_TRIGGERIN_STATS_PULSECOUNT"}, {300209, "FG_TRIGGERIN_STATS_FREQUENCY"},
    {300210, "FG_TRIGGERIN_STATS_MINFREQUENCY"}, {300211, "FG_TRIGGERIN_STATS_MAXFREQUENCY"},
    {300215, "FG_TRIGGERQUEUE_FILLLEVEL"}, {300237, "FG_TRIGGEROUT_STATS_PULSECOUNT"},
    {300248, "FG_MISSING_CAMERA_FRAME_RESPONSE"}, {900006, "FG_DEBUGSOURCENAME"},
    {900007, "FG_DEBUGOUTXPOS"}, {900008, "FG_DEBUGOUTYPOS"}, {900009, "FG_DEBUGOUTPIXEL"},
    {900012, "FG_DEBUGREADY"},
};
static_assert(std::size(kReadOnly) == 56);

// ---- The SDK's own ids: passed on with the caller's DMA index and type code ---------------------

constexpr NamedId kSdkOwned[] = {
    {601, "FG_APC_STOP_TIMEOUT"}, {3050, "FG_NR_OF_DMAS"}, {3060, "FG_NR_OF_CAMS"},
    {3080, "FG_DMA_PORT"}, {3090, "FG_CAM_PORT"}, {5210, "FG_TRANSFER_LEN"},
};

template <std::int32_t Id>
void getSdkOwned(DualAreaPort& p, void* value, std::int32_t type) {
    requireValue(value);
    const std::int32_t result = p.object->binding().getDesignParameter(Id, value, p.context.dma(), type);
    if (result != 0) throw result;
}

void get_FG_DMASTATUS(DualAreaPort& p, void* value, std::int32_t) {
    requireValue(value);
    const std::int32_t result =
        p.object->binding().getDesignParameter(kFgDmaStatus, value, p.context.dma(), kDesignUInt32);
    if (result != 0) throw result;
}

void get_FG_GDX_FILE(DualAreaPort& p, char* buffer, std::size_t capacity) {
    // The applet's name and ".gdx", whichever member answers.
    char name[64];
    std::size_t length = copyText(appletName(p.applet), name, sizeof name - 4);
    std::memcpy(name + length, ".gdx", 5);
    copyText(name, buffer, capacity);
}

// ---- Constants ----------------------------------------------------------------------------------

void get_FG_PIXELDEPTH(DualAreaPort& p, void* value, std::int32_t) {
    getConstantValue(p.context.constants().pixelDepth, value);
}
void get_FG_LUT_IN_BITS(DualAreaPort& p, void* value, std::int32_t) {
    getConstantValue(p.context.constants().lutInBits, value);
}
void get_FG_LUT_OUT_BITS(DualAreaPort& p, void* value, std::int32_t) {
    getConstantValue(p.context.constants().lutOutBits, value);
}
template <std::int32_t Constant>
void getConstant(DualAreaPort&, void* value, std::int32_t) {
    getConstantValue(Constant, value);
}

// ---- Design reads -------------------------------------------------------------------------------
// Port-own names (port 1 reads the twins) and names both ports read unchanged; every read passes
// the port as DMA index.

constexpr std::array kPortReadNames{
    "Device1_Process0_Camera_PixelClock",                                      // 0
    "Device1_Process0_Overflow_OverflowOccurred",                              // 1
    "Device1_Process2_Trigger_TriggerInput_InputStatus_Status",                // 2
    "Device1_Process2_Trigger_TriggerInput_InputStatusFrontGPI_Status",        // 3
    "Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadPulses_Status",  // 4
    "Device1_Process2_Trigger_TriggerCam0_OutputStatistics_ReadPulses_Status", // 5
};

constexpr std::array kSharedReadNames{
    "Device1_Process0_AppletProperties_AppletUid",                   // 0
    "Device1_Process0_AppletProperties_BuildTime",                   // 1
    "Device1_Process0_BoardStatus_FpgaTemperature",                  // 2
    "Device1_Process0_BoardStatus_FpgaVccInt",                       // 3
    "Device1_Process0_BoardStatus_FpgaVccAux",                       // 4
    "Device1_Process0_BoardStatus_FpgaDNA",                          // 5
    "Device1_Process0_BoardStatus_FpgaVccBram",                      // 6
    "Device1_Process0_BoardStatus_PcieCurrentLinkWidth",             // 7
    "Device1_Process0_BoardStatus_PcieCurrentLinkSpeed",             // 8
    "Device1_Process0_BoardStatus_PcieLinkGen2Capable",              // 9
    "Device1_Process0_BoardStatus_PcieLinkPartnerGen2Capable",       // 10
    "Device1_Process0_BoardStatus_PcieTrainedPayloadSize",           // 11
    "Device1_Process0_BoardStatus_ExtensionConnectorPresent",        // 12
    "Device1_Process0_BoardStatus_PoCLStatePortA",                   // 13
    "Device1_Process0_BoardStatus_PoCLStatePortB",                   // 14
};

template <std::size_t I, std::int32_t Type>
void getPortDesign(DualAreaPort& p, void* value, std::int32_t) {
    getDesignValue(p.context, portSlots<kPortReadNames>(p)[I], Type, value);
}
template <std::size_t I, std::int32_t Type>
void getSharedDesign(DualAreaPort& p, void* value, std::int32_t) {
    getDesignValue(p.context, appletSlots<kSharedReadNames>(p.applet)[I], Type, value);
}
template <std::size_t I>
void getSharedDesignText(DualAreaPort& p, char* buffer, std::size_t) {
    // The design's text comes as the SDK gives it; the scratch area of the type-22 path is far
    // larger than any design text.
    getDesignValue(p.context, appletSlots<kSharedReadNames>(p.applet)[I], kDesignText, buffer);
}

}  // namespace

const AppletConstants& dualAreaConstants(DualAreaApplet applet) {
    static const AppletConstants mosaic{"Cap_PairLiteFrameMosaic", 2, 4096, 12, 12, 12, 4};
    static const AppletConstants luma{"Cap_PairLiteFrameLuma", 2, 4096, 12, 16, 16, 4};
    static const AppletConstants tri{"Cap_PairLiteFrameTri", 2, 256, 8, 8, 8, 4};
    switch (applet) {
        case DualAreaApplet::kLuma: return luma;
        case DualAreaApplet::kTri: return tri;
        case DualAreaApplet::kMosaic: break;
    }
    return mosaic;
}

void appendDispatchRows(DualAreaApplet /*applet*/, DualAreaRowList& rows) {
    rows.push_back({kFgTimeout, "FG_TIMEOUT", setInt32<&set_FG_TIMEOUT>,
                    getStoredInt<&DualAreaPortValues::timeout>});
    rows.push_back({5025, "FG_USEDVAL", setInt32<&set_FG_USEDVAL>, getStoredInt<&DualAreaPortValues::usedVal>});

    for (const NamedId& r : kReadOnly) rows.push_back({r.id, r.name});

    rows.push_back({601, "FG_APC_STOP_TIMEOUT", nullptr, getSdkOwned<601>});
    rows.push_back({3050, "FG_NR_OF_DMAS", nullptr, getSdkOwned<3050>});
    rows.push_back({3060, "FG_NR_OF_CAMS", nullptr, getSdkOwned<3060>});
    rows.push_back({3080, "FG_DMA_PORT", nullptr, getSdkOwned<3080>});
    rows.push_back({3090, "FG_CAM_PORT", nullptr, getSdkOwned<3090>});
    rows.push_back({5210, "FG_TRANSFER_LEN", nullptr, getSdkOwned<5210>});
    static_assert(std::size(kSdkOwned) == 6);

    rows.push_back({4000, "FG_PIXELDEPTH", nullptr, get_FG_PIXELDEPTH});
    rows.push_back({24020, "FG_APPLET_VERSION", nullptr, getConstant<2>});
    rows.push_back({24030, "FG_APPLET_REVISION", nullptr, getConstant<1>});
    rows.push_back({300006, "FG_LUT_IMPLEMENTATION_TYPE", nullptr, getConstant<0>});
    rows.push_back({300007, "FG_LUT_IN_BITS", nullptr, get_FG_LUT_IN_BITS});
    rows.push_back({300008, "FG_LUT_OUT_BITS", nullptr, get_FG_LUT_OUT_BITS});

    rows.push_back({24108, "FG_GDX_FILE", nullptr, nullptr, get_FG_GDX_FILE});
    rows.push_back({kFgDmaStatus, "FG_DMASTATUS", nullptr, get_FG_DMASTATUS});

    rows.push_back({11013, "FG_CAMERA_LINK_PIXEL_CLOCK", nullptr, getPortDesign<0, kDesignUInt32>});
    rows.push_back({24010, "FG_APPLET_ID", nullptr, nullptr, getSharedDesignText<0>});
    rows.push_back({24011, "FG_APPLET_BUILD_TIME", nullptr, nullptr, getSharedDesignText<1>});
    rows.push_back({110087, "FG_OVERFLOW", nullptr, getPortDesign<1, kDesignUInt32>});
    rows.push_back({140100, "FG_GPI", nullptr, getPortDesign<2, kDesignUInt32>});
    rows.push_back({200341, "FG_SYSTEMMONITOR_FPGA_TEMPERATURE", nullptr, getSharedDesign<2, kDesignDouble>});
    rows.push_back({200342, "FG_SYSTEMMONITOR_FPGA_VCC_INT", nullptr, getSharedDesign<3, kDesignDouble>});
    rows.push_back({200343, "FG_SYSTEMMONITOR_FPGA_VCC_AUX", nullptr, getSharedDesign<4, kDesignDouble>});
    rows.push_back({200349, "FG_SYSTEMMONITOR_FPGA_DNA", nullptr, getSharedDesign<5, kDesignUInt64>});
    rows.push_back({200372, "FG_SYSTEMMONITOR_FPGA_VCC_BRAM", nullptr, getSharedDesign<6, kDesignDouble>});
    rows.push_back({200373, "FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", nullptr, getSharedDesign<7, kDesignUInt32>});
    rows.push_back({200374, "FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", nullptr, getSharedDesign<8, kDesignDouble>});
    rows.push_back({200375, "FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", nullptr, getSharedDesign<9, kDesignUInt32>});
    rows.push_back({200376, "FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", nullptr,
                    getSharedDesign<10, kDesignUInt32>});
    rows.push_back({200377, "FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", nullptr, getSharedDesign<11, kDesignUInt32>});
    rows.push_back({200378, "FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", nullptr,
                    getSharedDesign<12, kDesignUInt32>});
    rows.push_back({200379, "FG_SYSTEMMONITOR_POCL_STATE_PORT_A", nullptr, getSharedDesign<13, kDesignUInt32>});
    rows.push_back({200380, "FG_SYSTEMMONITOR_POCL_STATE_PORT_B", nullptr, getSharedDesign<14, kDesignUInt32>});
    rows.push_back({200382, "FG_FRONT_GPI", nullptr, getPortDesign<3, kDesignUInt32>});
    rows.push_back({300207, "FG_TRIGGERIN_STATS_PULSECOUNT", nullptr, getPortDesign<4, kDesignUInt32>});
    rows.push_back({300237, "FG_TRIGGEROUT_STATS_PULSECOUNT", nullptr, getPortDesign<5, kDesignUInt32>});
}

}  // namespace orvo::models::dual_area
