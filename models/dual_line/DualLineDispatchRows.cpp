// The rows the dispatch itself owns: the read-only parameters, the SDK's own ids, the applet
// constants, the hardware-applet file name and the design parameters read straight back; and
// the constants of each member.

#include <array>
#include <cstring>

#include "models/dual_line/DualLineValues.h"
#include "models/dual_line/FgZtWrapperImpl.h"

namespace orvo::models::dual_line {

// Returns a reference to function-local constants, so the reference stays valid for the life of
// the program. Only kLuma and kTri have their own cases. Every other value, including one outside
// the enumerators, gets the kMosaic set. In each set lutSize is 2 to the power lutInBits: 2^12 =
// 4096 for kLuma, and 2^8 = 256 for kTri and kMosaic.
const AppletConstants& dualLineConstants(DualLineApplet applet) {
    static constexpr AppletConstants kLuma{.pixelDepth = 16, .lutSize = 4096, .lutInBits = 12, .lutOutBits = 16};
    static constexpr AppletConstants kTri{.pixelDepth = 8, .lutSize = 256, .lutInBits = 8, .lutOutBits = 8};
    // kTri and kMosaic hold the same numbers but are separate objects, so a change to one leaves
    // the other as it is.
    static constexpr AppletConstants kMosaic{.pixelDepth = 8, .lutSize = 256, .lutInBits = 8, .lutOutBits = 8};
    switch (applet) {
    case DualLineApplet::kLuma: return kLuma;
    case DualLineApplet::kTri: return kTri;
    case DualLineApplet::kMosaic: break;
    }
    return kMosaic;
}

namespace {

// Pairs an FG id with its name for the read-only list. appendDispatchRows turns each pair into a
// row that carries only these two fields, with no setter and no getter.
struct NamedId {
    std::int32_t id;
    const char* name;
};

// ---- Read-only parameters: a set gives -12 with its line; the getters come from the rows below
// or from the area that computes them ------------------------------------------------------------

constexpr NamedId kReadOnly[] = {
    {601, "FG_APC_STOP_TIMEOUT"}, {2000, "FG_CAMSTATUS"}, {2050, "FG_CAMSTATUS_EXTENDED"},
    {3050, "FG_NR_OF_DMAS"}, {3060, "FG_NR_OF_CAMS"}, {3070, "FG_NR_OF_PROCESSES"},
    {3080, "FG_DMA_PORT"}, {3090, "FG_CAM_PORT"}, {4000, "FG_PIXELDEPTH"}, {5210, "FG_TRANSFER_LEN"},
    {11013, "FG_CAMERA_LINK_PIXEL_CLOCK"}, {14010, "FG_DIGIO_INPUT"}, {24010, "FG_APPLET_ID"},
    {24011, "FG_APPLET_BUILD_TIME"}, {24020, "FG_APPLET_VERSION"}, {24030, "FG_APPLET_REVISION"},
    {24092, "FG_DMASTATUS"}, {24108, "FG_GDX_FILE"}, {24114, "FG_PARAM_DESCR"},
    {30100, "FG_CAMERASIMULATOR_PASSIVE"}, {30101, "FG_CAMERASIMULATOR_ACTIVE"},
    {110066, "FG_IMGTRIGGER_IS_BUSY"}, {110086, "FG_FILLLEVEL"}, {110087, "FG_OVERFLOW"},
    {200341, "FG_SYSTEMMONITOR_FPGA_TEMPERATURE"}, {200342, "FG_SYSTEMMONITOR_FPGA_VCC_INT"},
    {200343, "FG_SYSTEMMONITOR_FPGA_VCC_AUX"}, {200349, "FG_SYSTEMMONITOR_FPGA_DNA"},
    {200372, "FG_SYSTEMMONITOR_FPGA_VCC_BRAM"}, {200373, "FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH"},
    {200374, "FG_SYSTEMMONITOR_CURRENT_LINK_SPEED"}, {200375, "FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE"},
    {200376, "FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE"},
    {200377, "FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE"},
    {200378, "FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT"}, {200379, "FG_SYSTEMMONITOR_POCL_STATE_PORT_A"},
    {200380, "FG_SYSTEMMONITOR_POCL_STATE_PORT_B"}, {200381, "FG_ALTERNATIVE_BOARD_DETECTION"},
    {200422, "FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT"}, {200423, "FG_SIGNAL_ANALYZER_0_PERIOD_MAX"},
    {200424, "FG_SIGNAL_ANALYZER_0_PERIOD_MIN"}, {200425, "FG_SIGNAL_ANALYZER_0_PULSE_COUNT"},
    {200432, "FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT"}, {200433, "FG_SIGNAL_ANALYZER_1_PERIOD_MAX"},
    {200434, "FG_SIGNAL_ANALYZER_1_PERIOD_MIN"}, {200435, "FG_SIGNAL_ANALYZER_1_PULSE_COUNT"},
    {200439, "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE"}, {300006, "FG_LUT_IMPLEMENTATION_TYPE"},
    {300007, "FG_LUT_IN_BITS"}, {300008, "FG_LUT_OUT_BITS"}, {900006, "FG_DEBUGSOURCENAME"},
    {900007, "FG_DEBUGOUTXPOS"}, {900008, "FG_DEBUGOUTYPOS"}, {900009, "FG_DEBUGOUTPIXEL"},
    {900012, "FG_DEBUGREADY"},
};
// Fails the build when an entry is added to or dropped from the list without the count here being
// changed too.
static_assert(std::size(kReadOnly) == 55);

// ---- The SDK's own ids: passed on with the caller's DMA index and type code ---------------------

template <std::int32_t Id>
void getSdkOwned(DualLinePort& p, void* value, std::int32_t type) {
    // The FG id Id itself goes to the binding, not a design slot, together with this port's DMA
    // index and the caller's type code. The SDK fills the value in the form the caller asked for.
    // A null value is stopped by requireValue before the call.
    requireValue(value);
    const std::int32_t result = p.object->binding().getDesignParameter(Id, value, p.context.dma(), type);
    // A nonzero status from the binding is thrown as the int itself.
    if (result != 0) throw result;
}

// A text getter. getSdkParameter reaches it through answerTextGetter, with capacity kUnboundedText
// for the caller's own buffer, or with the scratch area and kTextScratchSize + 1 for type 22.
// copyText stays within whichever capacity comes.
void get_FG_GDX_FILE(DualLinePort& p, char* buffer, std::size_t capacity) {
    copyText(gdxFileName(p.applet), buffer, capacity);
}

// The value comes from the constants held by the port's context, not from the row, so one row
// serves all three applets. The caller's type code is ignored.
void get_FG_PIXELDEPTH(DualLinePort& p, void* value, std::int32_t) {
    getConstantValue(p.context.constants().pixelDepth, value);
}
void get_FG_LUT_IN_BITS(DualLinePort& p, void* value, std::int32_t) {
    getConstantValue(p.context.constants().lutInBits, value);
}
void get_FG_LUT_OUT_BITS(DualLinePort& p, void* value, std::int32_t) {
    getConstantValue(p.context.constants().lutOutBits, value);
}

// ---- Design reads -------------------------------------------------------------------------------
// Port-own names (port 1 reads its Device1_Process1_ twin) and names both ports read unchanged;
// every read passes the port as DMA index and the type code the design parameter has.

constexpr std::array kPortReadNames{
    "Device1_Process0_Camera_PixelClock",
    "Device1_Process0_Trigger_Trigger_ImgTrgIsBusy",
    "Device1_Process0_Overflow_OverflowOccurred",
    "Device1_Process0_Trigger_Trigger_EncoderCompensationCount",
};
// The position of each name is the index that getSharedRead takes in appendDispatchRows, which the
// trailing numbers mark. For example, FG_SYSTEMMONITOR_FPGA_DNA uses index 4, FpgaDNA. Inserting a
// name shifts every later index. Both ports read these names unchanged, whether they start with
// Device1_Process0_ or Device1_Process2_.
constexpr std::array kSharedReadNames{
    "Device1_Process2_Trigger_Inputs_InputStatus_Status",               // 0
    "Device1_Process0_BoardStatus_FpgaTemperature",                     // 1
    "Device1_Process0_BoardStatus_FpgaVccInt",                          // 2
    "Device1_Process0_BoardStatus_FpgaVccAux",                          // 3
    "Device1_Process0_BoardStatus_FpgaDNA",                             // 4
    "Device1_Process0_BoardStatus_FpgaVccBram",                         // 5
    "Device1_Process0_BoardStatus_PcieCurrentLinkWidth",                // 6
    "Device1_Process0_BoardStatus_PcieCurrentLinkSpeed",                // 7
    "Device1_Process0_BoardStatus_PcieLinkGen2Capable",                 // 8
    "Device1_Process0_BoardStatus_PcieLinkPartnerGen2Capable",          // 9
    "Device1_Process0_BoardStatus_PcieTrainedPayloadSize",              // 10
    "Device1_Process0_BoardStatus_ExtensionConnectorPresent",           // 11
    "Device1_Process0_BoardStatus_PoCLStatePortA",                      // 12
    "Device1_Process0_BoardStatus_PoCLStatePortB",                      // 13
    "Device1_Process2_Trigger_Analyzer_Analyzer0_PeriodCurrent",        // 14
    "Device1_Process2_Trigger_Analyzer_Analyzer0_PeriodMax",            // 15
    "Device1_Process2_Trigger_Analyzer_Analyzer0_PeriodMin",            // 16
    "Device1_Process2_Trigger_Analyzer_Analyzer0_PulseCountSignal_Status",  // 17
    "Device1_Process2_Trigger_Analyzer_Analyzer1_PeriodCurrent",        // 18
    "Device1_Process2_Trigger_Analyzer_Analyzer1_PeriodMax",            // 19
    "Device1_Process2_Trigger_Analyzer_Analyzer1_PeriodMin",            // 20
    "Device1_Process2_Trigger_Analyzer_Analyzer1_PulseCountSignal_Status",  // 21
};
// Index 0 answers FG_APPLET_ID and index 1 answers FG_APPLET_BUILD_TIME.
constexpr std::array kAppletTextNames{
    "Device1_Process0_AppletProperties_AppletUid",
    "Device1_Process0_AppletProperties_BuildTime",
};

// The index and the design type are fixed per row at compile time. The type code the caller passes
// is not consulted, so the value written always has the layout of Type.
template <std::size_t I, std::int32_t Type>
void getPortRead(DualLinePort& p, void* value, std::int32_t) {
    // portSlots resolves the four names for this port, so port 1 reads the Device1_Process1_ slot
    // at the same index.
    getDesignValue(p.context, portSlots<kPortReadNames>(p)[I], Type, value);
}
// The slot comes from the name unchanged, so both ports get the same design value. For example,
// FG_SYSTEMMONITOR_FPGA_TEMPERATURE writes a double whatever type was asked.
template <std::size_t I, std::int32_t Type>
void getSharedRead(DualLinePort& p, void* value, std::int32_t) {
    getDesignValue(p.context, appletSlots<kSharedReadNames>(p)[I], Type, value);
}
// A design text read into the caller's buffer. The design's text has no length limit of its
// own: it is read into the scratch area of the object, then copied within the capacity.
template <std::size_t I>
void getAppletText(DualLinePort& p, char* buffer, std::size_t capacity) {
    requireValue(buffer);
    char* scratch = p.object->textScratch();
    // Emptied first, so a read that writes nothing leaves an empty string rather than an earlier
    // answer.
    scratch[0] = '\0';
    // Returning here avoids copying the scratch area onto itself. On that path answerTextGetter
    // terminates the scratch at kTextScratchSize after the getter returns.
    if (buffer == scratch) {
        // The type-22 path already hands the scratch area: read straight into it.
        p.context.read(appletSlots<kAppletTextNames>(p)[I], scratch, kDesignText);
        return;
    }
    p.context.read(appletSlots<kAppletTextNames>(p)[I], scratch, kDesignText);
    // Forces a terminator at the last scratch byte, so copyText never reads past the area even
    // when the design text fills it.
    scratch[kTextScratchSize] = '\0';
    copyText(scratch, buffer, capacity);
}

// ---- Acquisition and camera setters --------------------------------------------------------------

constexpr std::int32_t kFgTimeout = 600;
using V = DualLinePortValues;

// Values below 2 or above 2147483646, one under the int32 maximum, are refused: 1 fails and 2
// passes. When passes reports a failure, the setter returns before commitShadow, leaving the
// stored timeout as it was.
void set_FG_TIMEOUT(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkRange(value, 2, 2147483646), throwOnError)) return;
    // commitShadow gets the stored field, the new value and the write to perform. The write sends
    // FG id 600 with a uint32 type code through the binding on this port's DMA index.
    commitShadow(p.values->timeout, value, throwOnError, [&] {
        // The SDK applies the timeout itself: the FG id goes to it, not a design id.
        const std::int32_t result =
            p.object->binding().setDesignParameter(kFgTimeout, &value, p.context.dma(), kDesignUInt32);
        // A nonzero status from the SDK is thrown as the int itself.
        if (result != 0) throw result;
    });
}

// Index 0 drives FG_USEDVAL and index 1 drives FG_CAMERA_LINK_CORE_RESET. Both resolve per port
// through portSlots.
constexpr std::array kCameraSwitchNames{
    "Device1_Process0_Camera_DvalMode",
    "Device1_Process0_Camera_CameraLinkCoreReset",
};

void set_FG_USEDVAL(DualLinePort& p, std::int32_t value, bool throwOnError) {
    // The stored usedVal field and this port's DvalMode slot go to setBooleanFgParameter, which
    // does the checking and the writing.
    setBooleanFgParameter(p.context, p.values->usedVal, portSlots<kCameraSwitchNames>(p)[0], value, throwOnError);
}

// A pulse on the camera link's receiver: written as given, each time.
void set_FG_CAMERA_LINK_CORE_RESET(DualLinePort& p, std::int32_t value, bool throwOnError) {
    // The cast comes before the range check, so a negative value becomes a large unsigned one and
    // is refused: -1 becomes 4294967295, outside 0 to 1.
    if (!passes(checkRange(static_cast<std::uint32_t>(value), 0, 1), throwOnError)) return;
    commitShadow(p.values->cameraLinkCoreReset, value, throwOnError, [&] {
        // The design slot takes a uint32, so the int is converted into a local before its address
        // is passed.
        const std::uint32_t design = static_cast<std::uint32_t>(value);
        p.context.write(portSlots<kCameraSwitchNames>(p)[1], &design, kDesignUInt32);
    });
}

}  // namespace

// The applet is not used: all three applets get the same rows here, and what differs reaches the
// getters through the port at call time. Rows take four forms: id and name only; with a setter and
// a getter; with a getter and a null setter; or with a text getter in fifth place, which
// getSdkParameter routes through answerTextGetter.
void appendDispatchRows(DualLineApplet /*applet*/, DualLineRowList& rows) {
    // Every read-only id enters first as a bare row, and several come again below with their
    // getter, such as 601 and 4000. Ids 3070 and 24114 get no getter row here, because
    // getSdkParameter answers both before it looks in the table.
    for (const NamedId& r : kReadOnly) rows.push_back({r.id, r.name});

    // The getter reads the timeout field of the port's value block, not the SDK, so it gives back
    // the last committed value.
    rows.push_back({kFgTimeout, "FG_TIMEOUT", setInt32<&set_FG_TIMEOUT>, getStoredInt<&V::timeout>});
    rows.push_back({5025, "FG_USEDVAL", setInt32<&set_FG_USEDVAL>, getStoredInt<&V::usedVal>});
    rows.push_back({11012, "FG_CAMERA_LINK_CORE_RESET", setInt32<&set_FG_CAMERA_LINK_CORE_RESET>,
                    getStoredInt<&V::cameraLinkCoreReset>});

    // The SDK answers these ids itself through getSdkOwned, each with its own id as the template
    // argument.
    rows.push_back({601, "FG_APC_STOP_TIMEOUT", nullptr, getSdkOwned<601>});
    rows.push_back({3050, "FG_NR_OF_DMAS", nullptr, getSdkOwned<3050>});
    rows.push_back({3060, "FG_NR_OF_CAMS", nullptr, getSdkOwned<3060>});
    rows.push_back({3080, "FG_DMA_PORT", nullptr, getSdkOwned<3080>});
    rows.push_back({3090, "FG_CAM_PORT", nullptr, getSdkOwned<3090>});
    rows.push_back({5210, "FG_TRANSFER_LEN", nullptr, getSdkOwned<5210>});

    rows.push_back({4000, "FG_PIXELDEPTH", nullptr, get_FG_PIXELDEPTH});
    // These are fixed numbers, the same for all three applets. Pixel depth and LUT bits are
    // different: they come from the port's constants.
    rows.push_back({24020, "FG_APPLET_VERSION", nullptr, getConstant<2>});
    rows.push_back({24030, "FG_APPLET_REVISION", nullptr, getConstant<1>});
    rows.push_back({300006, "FG_LUT_IMPLEMENTATION_TYPE", nullptr, getConstant<0>});
    rows.push_back({300007, "FG_LUT_IN_BITS", nullptr, get_FG_LUT_IN_BITS});
    rows.push_back({300008, "FG_LUT_OUT_BITS", nullptr, get_FG_LUT_OUT_BITS});
    // Text rows: the text getter sits in fifth place, so the setter and the numeric getter stay
    // null.
    rows.push_back({24108, "FG_GDX_FILE", nullptr, nullptr, get_FG_GDX_FILE});
    rows.push_back({24010, "FG_APPLET_ID", nullptr, nullptr, getAppletText<0>});
    rows.push_back({24011, "FG_APPLET_BUILD_TIME", nullptr, nullptr, getAppletText<1>});

    // Port reads: the first template argument picks the name from kPortReadNames, and port 1 reads
    // its Process1 twin. All four are read as uint32.
    rows.push_back({11013, "FG_CAMERA_LINK_PIXEL_CLOCK", nullptr, getPortRead<0, kDesignUInt32>});
    rows.push_back({110066, "FG_IMGTRIGGER_IS_BUSY", nullptr, getPortRead<1, kDesignUInt32>});
    rows.push_back({110087, "FG_OVERFLOW", nullptr, getPortRead<2, kDesignUInt32>});
    // The compensation count is read back from the design, not from the value block.
    rows.push_back({200371, "FG_SHAFTENCODER_COMPENSATION_COUNT", nullptr, getPortRead<3, kDesignUInt32>});

    // Shared reads: the first argument is the position in kSharedReadNames and the second is the
    // design type. For example, index 4 (FpgaDNA) is read as a 64-bit unsigned value and index 1
    // (FpgaTemperature) as a double.
    rows.push_back({14010, "FG_DIGIO_INPUT", nullptr, getSharedRead<0, kDesignUInt32>});
    rows.push_back({200341, "FG_SYSTEMMONITOR_FPGA_TEMPERATURE", nullptr, getSharedRead<1, kDesignDouble>});
    rows.push_back({200342, "FG_SYSTEMMONITOR_FPGA_VCC_INT", nullptr, getSharedRead<2, kDesignDouble>});
    rows.push_back({200343, "FG_SYSTEMMONITOR_FPGA_VCC_AUX", nullptr, getSharedRead<3, kDesignDouble>});
    rows.push_back({200349, "FG_SYSTEMMONITOR_FPGA_DNA", nullptr, getSharedRead<4, kDesignUInt64>});
    rows.push_back({200372, "FG_SYSTEMMONITOR_FPGA_VCC_BRAM", nullptr, getSharedRead<5, kDesignDouble>});
    rows.push_back({200373, "FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", nullptr, getSharedRead<6, kDesignUInt32>});
    rows.push_back({200374, "FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", nullptr, getSharedRead<7, kDesignDouble>});
    rows.push_back({200375, "FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", nullptr, getSharedRead<8, kDesignUInt32>});
    rows.push_back({200376, "FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", nullptr,
                    getSharedRead<9, kDesignUInt32>});
    rows.push_back({200377, "FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", nullptr, getSharedRead<10, kDesignUInt32>});
    rows.push_back({200378, "FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", nullptr,
                    getSharedRead<11, kDesignUInt32>});
    rows.push_back({200379, "FG_SYSTEMMONITOR_POCL_STATE_PORT_A", nullptr, getSharedRead<12, kDesignUInt32>});
    rows.push_back({200380, "FG_SYSTEMMONITOR_POCL_STATE_PORT_B", nullptr, getSharedRead<13, kDesignUInt32>});
    rows.push_back({200422, "FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", nullptr, getSharedRead<14, kDesignDouble>});
    rows.push_back({200423, "FG_SIGNAL_ANALYZER_0_PERIOD_MAX", nullptr, getSharedRead<15, kDesignDouble>});
    rows.push_back({200424, "FG_SIGNAL_ANALYZER_0_PERIOD_MIN", nullptr, getSharedRead<16, kDesignDouble>});
    rows.push_back({200425, "FG_SIGNAL_ANALYZER_0_PULSE_COUNT", nullptr, getSharedRead<17, kDesignUInt32>});
    rows.push_back({200432, "FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT", nullptr, getSharedRead<18, kDesignDouble>});
    rows.push_back({200433, "FG_SIGNAL_ANALYZER_1_PERIOD_MAX", nullptr, getSharedRead<19, kDesignDouble>});
    rows.push_back({200434, "FG_SIGNAL_ANALYZER_1_PERIOD_MIN", nullptr, getSharedRead<20, kDesignDouble>});
    rows.push_back({200435, "FG_SIGNAL_ANALYZER_1_PULSE_COUNT", nullptr, getSharedRead<21, kDesignUInt32>});
}

}  // namespace orvo::models::dual_line
