#pragma once
// The FG parameters of the area-scan groups, described once: the rows of the area reference
// applet in index order (FgRow.h), the info categories, the orders the system fixes apart from
// the rows (tree creation, .mcf keys, defaults) and the updaters that follow a change. The dual
// Camera Link Base area group takes them as they stand; the single-camera area group takes them
// with its edits (its camera's pixel clocks, its camera types). Whatever else a group does
// differently comes from the group itself:
//
//   struct G {
//       using Values = ...;   // derives from AreaValues
//       // every source an output or camera-control select takes, and what each of the ten
//       // shared outputs (GPO 0-7, front GPO 0-1) starts with
//       static constexpr std::span<const calc::EnumRow> kTriggerSourceRows = ...;
//       static constexpr std::array<std::int32_t, kSharedOutputSlots> kStartOutputSources = ...;
//   };
//   std::span<const Row<G>> rows = area::referenceRows<G>();
//
// The order lists hold the ids of every area group (a member skips ids it has no row for), so one
// list serves the dual and the single-camera groups.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

#include "models/common/calc/BayerPhase.h"
#include "models/common/calc/CameraSimulatorCalc.h"
#include "models/common/calc/LookupTableCalc.h"
#include "models/common/calc/OutputFormat.h"
#include "models/common/calc/RegionOfInterest.h"
#include "models/common/calc/TapGeometrySorter.h"
#include "models/common/calc/TriggerTiming.h"
#include "models/common/engine/Adapters.h"
#include "models/common/engine/Group.h"
#include "models/common/forms/AreaRegionForm.h"
#include "models/common/forms/AreaTriggerForm.h"
#include "models/common/forms/AreaValues.h"
#include "models/common/forms/CameraForm.h"
#include "models/common/forms/ColourForm.h"
#include "models/common/forms/DebugForm.h"
#include "models/common/forms/FormValues.h"
#include "models/common/forms/LutForm.h"
#include "models/common/forms/SimulatorForm.h"
#include "models/common/forms/StandardForm.h"
#include "models/common/forms/StandardSlots.h"

namespace orvo::models {

namespace area {

template <class G, auto M>
inline constexpr Shadow<typename G::Values> field = fieldOf<typename G::Values, M>();
template <class G, auto M, std::size_t I>
inline constexpr Shadow<typename G::Values> element = elementOf<typename G::Values, M, I>();

inline constexpr double kEpsilon = std::numeric_limits<double>::epsilon();   // 2^-52
inline constexpr std::int64_t kMax32 = 4294967295;
inline constexpr std::int64_t kMax57 = (std::int64_t{1} << 57) - 1;          // the FPGA DNA, the debug pixel
inline constexpr double kWhiteBalanceStep = 1.0 / 1024;                      // 2^-10
inline constexpr double kWhiteBalanceMaximum = 4.0 - kWhiteBalanceStep;

// The two-dimensional tap geometries as plain entries, in the sorter table's order.
inline constexpr std::array<calc::EnumRow, calc::kTapGeometryRows.size()> kTapGeometryEntryRows = [] {
    std::array<calc::EnumRow, calc::kTapGeometryRows.size()> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = calc::kTapGeometryRows[i].row;
    return rows;
}();

inline constexpr std::array<calc::EnumRow, 9> kPoclStateRows{{
    {"Initialize", 0, "FG_INITIALIZE"},
    {"PoCL Connection Sense", 1, "FG_POCL_CONNECTION_SENSE"},
    {"PoCL wait for Connection", 6, "FG_POCL_WAIT_FOR_CONNECTION"},
    {"PoCL Camera and Cable Detected", 2, "FG_POCL_CAMERA_DETECTED"},
    {"PoCL Camera Clock Detected", 3, "FG_POCL_CAMERA_CLOCK_DETECTED"},
    {"CL wait for Connection", 7, "FG_CL_WAIT_FOR_CONNECTION"},
    {"CL Camera Detected", 4, "FG_CL_CAMERA_DETECTED"},
    {"CL Camera Clock Detected", 5, "FG_CL_CAMERA_CLOCK_DETECTED"},
    {"PoCL Disabled", 8, "FG_POCL_DISABLED"},
}};

// The rows of the area reference applet, in index order.
template <class G>
std::span<const Row<G>> referenceRows() {
    using V = typename G::Values;
    using C = AreaCategory;
    using namespace area_trigger;
    static const Row<G> rows[] = {
        {.id = 600, .name = "FG_TIMEOUT", .description = "Internal framegrabber image timeout. This is independend of the runtime timeout value.", .form = Form::Int32, .check = range(2, 2147483646, 1), .shadow = field<G, &V::timeout>, .set = named<&standard::set_FG_TIMEOUT<G>>, .node = node(C::Miscellaneous, "Timeout", kUnitSeconds, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(1000000)},
        {.id = 24020, .name = "FG_APPLET_VERSION", .description = "Returns the applet version.", .form = Form::Int32, .check = range(0, 0, 0), .constant = &standard::number<G, 2>, .node = node(C::Miscellaneous, "Applet version", kUnitNone, 1, 1)},
        {.id = 24030, .name = "FG_APPLET_REVISION", .description = "Returns the applet revision.", .form = Form::Int32, .check = range(0, 0, 0), .constant = &standard::number<G, 1>, .node = node(C::Miscellaneous, "Applet revision", kUnitNone, 1, 1)},
        {.id = 24010, .name = "FG_APPLET_ID", .description = "Returns the applet id.", .form = Form::Text, .getText = &standard::getBoardText<G, BoardSlot::AppletUid>, .node = showing(node(C::Miscellaneous, "Applet Id", kUnitNone, 1, 1), "")},
        {.id = 24011, .name = "FG_APPLET_BUILD_TIME", .description = "Returns the timestamp, the hardware applet file has been generated.", .form = Form::Text, .getText = &standard::getBoardText<G, BoardSlot::BuildTime>, .node = showing(node(C::Miscellaneous, "Build Time", kUnitNone, 1, 1), "")},
        {.id = 24108, .name = "FG_GDX_FILE", .description = "The name of the Hardware-Applet (GDX) file on which this Snapforms is based.", .form = Form::Text, .getText = &standard::get_FG_GDX_FILE<G>, .node = showing(node(C::Miscellaneous, "GDX file", kUnitNone, 1, 1), "*.gdx")},
        {.id = 24092, .name = "FG_DMASTATUS", .description = "Returns the status of the DMA transmission.", .form = Form::Int32, .check = range(0, 0, 0), .get = &standard::get_FG_DMASTATUS<G>, .node = node(C::Miscellaneous, "DMA Status", kUnitNone, 1, 1)},
        {.id = 2000, .name = "FG_CAMSTATUS", .description = "Returns the status of a connected CameraLink camera. For CoaXPress this is not of interest.", .form = Form::Int32, .check = range(0, 1, 1), .get = &standard::get_FG_CAMSTATUS<G>, .node = node(C::Miscellaneous, "Camera Status", kUnitNone, 1, 1)},
        {.id = 2050, .name = "FG_CAMSTATUS_EXTENDED", .description = "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, 2 = CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, 6 = BufferStatus-LSB, 7 = BufferStatus-MSB", .form = Form::Int32, .check = range(0, 255, 1), .get = &standard::get_FG_CAMSTATUS_EXTENDED<G>, .node = node(C::Miscellaneous, "Camera Status Extended", kUnitNone, 1, 1)},
        {.id = 200341, .name = "FG_SYSTEMMONITOR_FPGA_TEMPERATURE", .description = "Returns the current FPGA die temperature.", .form = Form::Double, .check = realRange(0.0, 1000.0, 0.0), .read = read(slot(BoardSlot::FpgaTemperature), kDesignDouble), .node = node(C::Miscellaneous, "FGPA Temperature", kUnitCelsius, 1, 1)},
        {.id = 200342, .name = "FG_SYSTEMMONITOR_FPGA_VCC_INT", .description = "Returns the current FPGA internal Vcc.", .form = Form::Double, .check = realRange(-1000.0, 1000.0, 0.0), .read = read(slot(BoardSlot::FpgaVccInt), kDesignDouble), .node = node(C::Miscellaneous, "FGPA Vcc Int", kUnitVolt, 1, 1)},
        {.id = 200343, .name = "FG_SYSTEMMONITOR_FPGA_VCC_AUX", .description = "Returns the current FPGA auxiliary Vcc.", .form = Form::Double, .check = realRange(-1000.0, 1000.0, 0.0), .read = read(slot(BoardSlot::FpgaVccAux), kDesignDouble), .node = node(C::Miscellaneous, "FGPA Vcc Aux", kUnitVolt, 1, 1)},
        {.id = 200372, .name = "FG_SYSTEMMONITOR_FPGA_VCC_BRAM", .description = "Returns the current FPGA BRAM Vcc.", .form = Form::Double, .check = realRange(-1000.0, 1000.0, 0.0), .read = read(slot(BoardSlot::FpgaVccBram), kDesignDouble), .node = node(C::Miscellaneous, "FGPA Vcc BRAM", kUnitVolt, 1, 1)},
        {.id = 200373, .name = "FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", .description = "Returns the current PCIe link width.", .form = Form::Int32, .check = range(0, 15, 0), .read = read(slot(BoardSlot::PcieCurrentLinkWidth), kDesignUInt32), .node = node(C::Miscellaneous, "Current Link Width", kUnitLanes, 1, 1)},
        {.id = 200374, .name = "FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", .description = "Returns the current PCIe link speed in Gibibyte (2^30 byte).", .form = Form::Double, .check = realRange(0.0, 1000.0, 0.0), .read = read(slot(BoardSlot::PcieCurrentLinkSpeed), kDesignDouble), .node = node(C::Miscellaneous, "Current Link Speed", kUnitGigabytesPerSecond, 1, 1)},
        {.id = 200375, .name = "FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", .description = "Information if the PCIe link is generation 2 capable.", .form = Form::Int32, .check = list(calc::kYesNoRows), .read = read(slot(BoardSlot::PcieLinkGen2Capable), kDesignUInt32), .node = node(C::Miscellaneous, "PCIe Link Gen 2 Capable", kUnitNone, 1, 1)},
        {.id = 200376, .name = "FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", .description = "Information if the PCIe link partner is generation 2 capable.", .form = Form::Int32, .check = list(calc::kYesNoRows), .read = read(slot(BoardSlot::PcieLinkPartnerGen2Capable), kDesignUInt32), .node = node(C::Miscellaneous, "PCIe Link Partner Gen 2 Capable", kUnitNone, 1, 1)},
        {.id = 200377, .name = "FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", .description = "Returns the PCIe trained payload size.", .form = Form::Int32, .check = range(0, 15, 0), .read = read(slot(BoardSlot::PcieTrainedPayloadSize), kDesignUInt32), .node = node(C::Miscellaneous, "PCIe Trained Payload Size", kUnitByte, 1, 1)},
        {.id = 200378, .name = "FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", .description = "Information if the extension connector is present.", .form = Form::Int32, .check = list(calc::kYesNoRows), .read = read(slot(BoardSlot::ExtensionConnectorPresent), kDesignUInt32), .node = node(C::Miscellaneous, "Extension Connector Present", kUnitNone, 1, 1)},
        {.id = 200381, .name = "FG_ALTERNATIVE_BOARD_DETECTION", .description = "Indicates if the grabber is configured for an alternative PCIe board detection algorithm.", .form = Form::Int32, .check = list(calc::kOnOffRows), .get = &standard::get_FG_ALTERNATIVE_BOARD_DETECTION<G>, .node = node(C::Miscellaneous, "Alternative Board Detection", kUnitNone, 1, 1)},
        {.id = 200379, .name = "FG_SYSTEMMONITOR_POCL_STATE_PORT_A", .description = "Power over Camera Link state for port A.", .form = Form::Int32, .check = list(kPoclStateRows), .read = read(slot(BoardSlot::PoCLStatePortA), kDesignUInt32), .node = node(C::Miscellaneous, "PoCL State Port A", kUnitNone, 1, 1)},
        {.id = 200380, .name = "FG_SYSTEMMONITOR_POCL_STATE_PORT_B", .description = "Power over Camera Link state for port B.", .form = Form::Int32, .check = list(kPoclStateRows), .read = read(slot(BoardSlot::PoCLStatePortB), kDesignUInt32), .node = node(C::Miscellaneous, "PoCL State Port B", kUnitNone, 1, 1)},
        {.id = 200349, .name = "FG_SYSTEMMONITOR_FPGA_DNA", .description = "Returns the FPGA DNA.", .form = Form::UInt64, .check = range(0, kMax57, 0), .read = read(slot(BoardSlot::FpgaDNA), kDesignUInt64), .node = node(C::Miscellaneous, "FPGA DNA", kUnitNone, 1, 1)},
        {.id = 5210, .name = "FG_TRANSFER_LEN", .form = Form::Int32, .get = &standard::getSdkOwned<G, 5210>},
        {.id = 3070, .name = "FG_NR_OF_PROCESSES", .form = Form::Int32},
        {.id = 3050, .name = "FG_NR_OF_DMAS", .form = Form::Int32, .get = &standard::getSdkOwned<G, 3050>},
        {.id = 3060, .name = "FG_NR_OF_CAMS", .form = Form::Int32, .get = &standard::getSdkOwned<G, 3060>},
        {.id = 3080, .name = "FG_DMA_PORT", .form = Form::Int32, .get = &standard::getSdkOwned<G, 3080>},
        {.id = 3090, .name = "FG_CAM_PORT", .form = Form::Int32, .get = &standard::getSdkOwned<G, 3090>},
        {.id = 601, .name = "FG_APC_STOP_TIMEOUT", .form = Form::Int32, .get = &standard::getSdkOwned<G, 601>},
        {.id = 11011, .name = "FG_CAMERA_LINK_CAMTYPE", .description = "Select the Camera Link Mode.", .form = Form::Int32, .check = list(calc::kBaseCameraTypeRows), .shadow = field<G, &V::cameraLinkCamType>, .set = named<&camera::set_FG_CAMERA_LINK_CAMTYPE<G>>, .node = node(C::CameraLink, "Input Format", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(108)},
        {.id = 5025, .name = "FG_USEDVAL", .description = "Use the Camera Link DVAL signal or ignore it.", .form = Form::Int32, .check = list(calc::kYesNoRows), .shadow = field<G, &V::usedVal>, .write = write(slot(CameraSlot::Dval)), .node = node(C::CameraLink, "Use DVAL", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(1)},
        {.id = 11012, .name = "FG_CAMERA_LINK_CORE_RESET", .description = "Reset Camera Core.", .form = Form::Int32, .check = range(0, 1, 1), .shadow = field<G, &V::cameraLinkCoreReset>, .write = write(slot(CameraSlot::CoreReset)), .node = node(C::CameraLink, "Camera Link Core Reset", kUnitNone, 7, 1)},
        {.id = 11013, .name = "FG_CAMERA_LINK_PIXEL_CLOCK", .description = "Returns the currently measured pixel clock.", .form = Form::Int32, .check = range(0, 85, 1), .read = read(slot(CameraSlot::PixelClock)), .node = node(C::CameraLink, "Pixel Clock", kUnitMHz, 1, 1)},
        {.id = 900001, .name = "FG_DEBUGSOURCE", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::Int32, .check = range(0, 10, 1), .shadow = field<G, &V::debugSource>, .set = named<&debug::set_FG_DEBUGSOURCE<G>>, .node = node(C::Debug, "Debug Source", kUnitNone, 7, 2), .mcf = kSavedOnly},
        {.id = 900006, .name = "FG_DEBUGSOURCENAME", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::Text, .getText = &debug::get_FG_DEBUGSOURCENAME<G>, .node = showing(node(C::Debug, "Debug Source Name", kUnitNone, 1, 1), "")},
        {.id = 900002, .name = "FG_DEBUGINENABLE", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::Int32, .check = list(calc::kOnOffRows), .shadow = field<G, &V::debugInEnable>, .set = named<&debug::set_FG_DEBUGINENABLE<G>>, .get = &debug::get_FG_DEBUGINENABLE<G>, .node = node(C::DebugInput, "Debug Input Mode", kUnitNone, 7, 1), .mcf = kSavedOnly},
        {.id = 900000, .name = "FG_DEBUGFILE", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::Text, .shadow = field<G, &V::debugFile>, .set = named<&debug::set_FG_DEBUGFILE<G>>, .getText = &debug::get_FG_DEBUGFILE<G>, .node = showing(node(C::DebugInput, "Debug File", kUnitNone, 7, 1), ""), .mcf = kBothPasses, .byDefault = byDefault("")},
        {.id = 900003, .name = "FG_DEBUGINSERT", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::Int32, .check = list(calc::kApplyRows), .shadow = field<G, &V::debugInsert>, .set = named<&debug::set_FG_DEBUGINSERT<G>>, .node = node(C::DebugInput, "Debug Insert Image", kUnitNone, 7, 1), .initially = byDefault(1)},
        {.id = 900010, .name = "FG_DEBUGWRITEPIXEL", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::UInt64, .check = range(0, kMax57, 1), .shadow = field<G, &V::debugWritePixel>, .set = named<&debug::set_FG_DEBUGWRITEPIXEL<G>>, .node = node(C::DebugInput, "Debug Write Pixel", kUnitNone, 7, 2)},
        {.id = 900011, .name = "FG_DEBUGWRITEFLAG", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::Int32, .check = list(debug::kWriteFlagRows), .shadow = field<G, &V::debugWriteFlag>, .set = named<&debug::set_FG_DEBUGWRITEFLAG<G>>, .node = node(C::DebugInput, "Debug Write Flag", kUnitNone, 7, 1)},
        {.id = 900004, .name = "FG_DEBUGOUTENABLE", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::Int32, .check = list(calc::kOnOffRows), .shadow = field<G, &V::debugOutEnable>, .set = named<&debug::set_FG_DEBUGOUTENABLE<G>>, .get = &debug::get_FG_DEBUGOUTENABLE<G>, .node = node(C::DebugOutput, "Debug Output Mode", kUnitNone, 7, 1), .mcf = kSavedOnly},
        {.id = 900007, .name = "FG_DEBUGOUTXPOS", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::Int32, .check = range(8, 16384, 1), .get = &debug::getOutputValue<G, debug::kXPosition>, .node = node(C::DebugOutput, "Debug Output XPosition", kUnitPixel, 1, 1)},
        {.id = 900008, .name = "FG_DEBUGOUTYPOS", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::Int32, .check = range(4, 65535, 1), .get = &debug::getOutputValue<G, debug::kYPosition>, .node = node(C::DebugOutput, "Debug Output YPosition", kUnitPixel, 1, 1)},
        {.id = 900009, .name = "FG_DEBUGOUTPIXEL", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::Int32, .check = range(0, kMax32, 1), .get = &debug::getOutputValue<G, debug::kPixelValue>, .node = node(C::DebugOutput, "Debug Output Pixel", kUnitPixel, 1, 2)},
        {.id = 900012, .name = "FG_DEBUGREADY", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::Int32, .check = list(calc::kYesNoRows), .get = &debug::get_FG_DEBUGREADY<G>, .node = node(C::DebugInput, "Debug Write Ready", kUnitNone, 1, 1)},
        {.id = 900013, .name = "FG_DEBUGSAVECONFIG", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::Text, .shadow = field<G, &V::debugSaveConfig>, .set = named<&debug::set_FG_DEBUGSAVECONFIG<G>>, .node = showing(node(C::Debug, "Debug Save Config", kUnitNone, 7, 1), "*.mcf")},
        {.id = 300111, .name = "FG_TAPGEOMETRY", .description = "Select the tap geometry according to the GenICam SFNC.", .form = Form::Int32, .check = list(kTapGeometryEntryRows), .shadow = field<G, &V::tapGeometry>, .set = named<&region::set_FG_TAPGEOMETRY<G>>, .node = node(C::TapGeometry, "Tap Geometry", kUnitNone, 3, 1), .mcf = kBothPasses, .byDefault = byDefault(17826064)},
        {.id = 200220, .name = "FG_SENSORWIDTH", .description = "Sensor width in selected tap geometry. Value is ignored if only one X-zone and vantage pont = Top-Left", .form = Form::Int32, .check = range(8, 16384, 1), .shadow = field<G, &V::sensorWidth>, .set = named<&region::set_FG_SENSORWIDTH<G>>, .node = node(C::TapGeometry, "Sensor Width", kUnitPixel, 3, 2), .mcf = kBothPasses, .byDefault = byDefault(1024)},
        {.id = 200221, .name = "FG_SENSORHEIGHT", .description = "Sensor Height in selected tap geometry. Value is ignored if only one Y-zone and vantage pont = Top-Left", .form = Form::Int32, .check = range(4, 65535, 1), .shadow = field<G, &V::sensorHeight>, .set = named<&region::set_FG_SENSORHEIGHT<G>>, .node = node(C::TapGeometry, "Sensor Height", kUnitPixel, 3, 2), .mcf = kBothPasses, .byDefault = byDefault(1024)},
        {.id = 300112, .name = "FG_VANTAGEPOINT", .description = "Vantage point. Use for mirroring.", .form = Form::Int32, .check = list(calc::kVantagePointRows), .shadow = field<G, &V::vantagePoint>, .set = named<&region::set_FG_VANTAGEPOINT<G>>, .node = node(C::TapGeometry, "Vantage Point", kUnitNone, 3, 1), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 100, .name = "FG_WIDTH", .description = "Image width of the acquisition ROI.", .form = Form::Int32, .check = range(8, 16384, 4), .shadow = field<G, &V::width>, .set = named<&region::set_FG_WIDTH<G>>, .node = node(C::Roi, "Width", kUnitPixel, 3, 2), .mcf = kBothPasses, .byDefault = byDefault(1024)},
        {.id = 200, .name = "FG_HEIGHT", .description = "Image height of the acquisition ROI.", .form = Form::Int32, .check = range(4, 65535, 1), .shadow = field<G, &V::height>, .set = named<&region::set_FG_HEIGHT<G>>, .node = node(C::Roi, "Height", kUnitPixel, 3, 2), .mcf = kBothPasses, .byDefault = byDefault(1024)},
        {.id = 300, .name = "FG_XOFFSET", .description = "X-offset of the acquisition ROI.", .form = Form::Int32, .check = range(0, 16376, 4), .shadow = field<G, &V::xOffset>, .set = named<&region::set_FG_XOFFSET<G>>, .node = node(C::Roi, "XOffset", kUnitPixel, 3, 2), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 400, .name = "FG_YOFFSET", .description = "Y-offset of the acquisition ROI.", .form = Form::Int32, .check = range(0, 65531, 1), .shadow = field<G, &V::yOffset>, .set = named<&region::set_FG_YOFFSET<G>>, .node = node(C::Roi, "YOffset", kUnitPixel, 3, 2), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 110086, .name = "FG_FILLLEVEL", .description = "Fill level of the buffers.", .form = Form::Int32, .check = range(0, 100, 1), .get = &standard::get_FG_FILLLEVEL<G>, .node = node(C::Overflow, "Buffer fill level", kUnitPercent, 1, 1)},
        {.id = 110087, .name = "FG_OVERFLOW", .description = "Signals if the image buffer is in overflow state.", .form = Form::Int32, .check = range(0, 1, 1), .read = read(slot(StatusSlot::Overflow)), .node = node(C::Overflow, "Buffer overflow", kUnitNone, 1, 1)},
        {.id = 700, .name = "FG_FORMAT", .description = "Pixel format of the output image.", .form = Form::Int32, .check = list(calc::kColourOutputFormatRows), .shadow = field<G, &V::format>, .set = named<&camera::set_FG_FORMAT<G>>, .node = node(C::OutputFormat, "Output Format", kUnitNone, 3, 1), .mcf = kBothPasses, .byDefault = byDefault(2)},
        {.id = 4010, .name = "FG_BITALIGNMENT", .description = "Defines if the output data are right aligned or left aligned.", .form = Form::Int32, .check = list(calc::kBitAlignmentRows), .shadow = field<G, &V::bitAlignment>, .set = named<&camera::set_FG_BITALIGNMENT<G>>, .node = node(C::OutputFormat, "Alignment", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(1)},
        {.id = 4000, .name = "FG_PIXELDEPTH", .description = "Internal processing bit depth of the applet.", .form = Form::Int32, .check = range(0, 128, 1), .constant = &standard::pixelDepth<G>, .node = node(C::OutputFormat, "Pixel Depth", kUnitBit, 1, 1)},
        {.id = 200396, .name = "FG_CUSTOM_BIT_SHIFT_RIGHT", .description = "Define a custom right bit shift. Set FG_BITALIGNEMENT to custom.", .form = Form::Int32, .check = range(0, 15, 1), .shadow = field<G, &V::customBitShiftRight>, .set = named<&camera::set_FG_CUSTOM_BIT_SHIFT_RIGHT<G>>, .node = node(C::OutputFormat, "Bit Shift Right", kUnitBit, 7, 2), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 30099, .name = "FG_CAMERASIMULATOR_ENABLE", .description = "Use internal frame generator or Camera input.", .form = Form::Int32, .check = list(calc::kSimulatorEnableRows), .shadow = field<G, &V::cameraSimulatorEnable>, .write = write(slot(SimulatorSlot::Enable)), .node = node(C::CameraSimulator, "Image Source", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 30102, .name = "FG_CAMERASIMULATOR_WIDTH", .description = "Image width of camera simulator. Width is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value.", .form = Form::Int32, .check = range(1, 65536, 1), .shadow = field<G, &V::cameraSimulatorWidth>, .set = named<&simulator::set_FG_CAMERASIMULATOR_WIDTH<G>>, .get = &simulator::get_FG_CAMERASIMULATOR_WIDTH<G>, .node = node(C::CameraSimulator, "Width", kUnitPixel, 7, 2), .mcf = pass1Only(200328), .initially = byDefault(1024)},
        {.id = 30105, .name = "FG_CAMERASIMULATOR_LINE_GAP", .description = "Gap between lines of camera simulator. Value is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value.", .form = Form::Int32, .check = range(0, 65536, 1), .shadow = field<G, &V::cameraSimulatorLineGap>, .set = named<&simulator::set_FG_CAMERASIMULATOR_LINE_GAP<G>>, .get = &simulator::get_FG_CAMERASIMULATOR_LINE_GAP<G>, .node = node(C::CameraSimulator, "Line Gap", kUnitPixel, 7, 2), .mcf = pass1Only(200328)},
        {.id = 200322, .name = "FG_CAMERASIMULATOR_HEIGHT", .description = "Image height of camera simulator.", .form = Form::Int32, .check = range(1, 65536, 1), .shadow = field<G, &V::cameraSimulatorHeight>, .set = named<&simulator::set_FG_CAMERASIMULATOR_HEIGHT<G>>, .node = node(C::CameraSimulator, "Height", kUnitPixel, 7, 2), .mcf = pass1Only(200328), .initially = byDefault(1024)},
        {.id = 200325, .name = "FG_CAMERASIMULATOR_FRAME_GAP", .description = "Line Gap between frames of camera simulator.", .form = Form::Int32, .check = range(0, 65536, 1), .shadow = field<G, &V::cameraSimulatorFrameGap>, .set = named<&simulator::set_FG_CAMERASIMULATOR_FRAME_GAP<G>>, .get = &simulator::get_FG_CAMERASIMULATOR_FRAME_GAP<G>, .node = node(C::CameraSimulator, "Frame Gap", kUnitPixel, 7, 2), .mcf = pass1Only(200328)},
        {.id = 200326, .name = "FG_CAMERASIMULATOR_PATTERN", .description = "Camera simulator pattern selector.", .form = Form::Int32, .check = list(calc::kSimulatorPatternRows), .shadow = field<G, &V::cameraSimulatorPattern>, .set = named<&simulator::set_FG_CAMERASIMULATOR_PATTERN<G>>, .node = node(C::CameraSimulator, "Pattern", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(3)},
        {.id = 200356, .name = "FG_CAMERASIMULATOR_PATTERN_OFFSET", .description = "Adds the defined value as an offset to the generated patterns.", .form = Form::Int32, .check = range(0, 255, 1), .shadow = field<G, &V::cameraSimulatorPatternOffset>, .write = write(slot(SimulatorSlot::Offset)), .node = node(C::CameraSimulator, "Pattern Offset", kUnitPixelValue, 7, 2), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 200327, .name = "FG_CAMERASIMULATOR_ROLL", .description = "Select rolling or static pattern.", .form = Form::Int32, .check = list(calc::kSimulatorRollRows), .shadow = field<G, &V::cameraSimulatorRoll>, .write = write(slot(SimulatorSlot::FrameDivisor), &simulator::frameDivisorOf), .node = node(C::CameraSimulator, "Roll", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(1)},
        {.id = 200328, .name = "FG_CAMERASIMULATOR_SELECT_MODE", .description = "Select input parameter for speed control.", .form = Form::Int32, .check = list(calc::kSimulatorSelectModeRows), .shadow = field<G, &V::cameraSimulatorSelectMode>, .set = named<&simulator::set_FG_CAMERASIMULATOR_SELECT_MODE<G>>, .node = node(C::CameraSimulator, "Speed Mode", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(2)},
        {.id = 30106, .name = "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", .description = "Defines the pixel frequency of the camera simulator.", .form = Form::Double, .check = realRange(0.0, calc::kSimulatorMaxPixelFrequencyMHz, kEpsilon), .shadow = field<G, &V::cameraSimulatorPixelFrequency>, .set = named<&simulator::set_FG_CAMERASIMULATOR_PIXEL_FREQUENCY<G>>, .get = &simulator::get_FG_CAMERASIMULATOR_PIXEL_FREQUENCY<G>, .node = node(C::CameraSimulator, "Pixel Frequency", kUnitMHz, 7, 2), .mcf = pass1Only(200328), .initially = byDefault(40.0)},
        {.id = 200329, .name = "FG_CAMERASIMULATOR_LINERATE", .description = "Defines the line rate of the camera simulator.", .form = Form::Double, .check = realRange(calc::kSimulatorMinRate, 10000000.0, kEpsilon), .shadow = field<G, &V::cameraSimulatorLineRate>, .set = named<&simulator::set_FG_CAMERASIMULATOR_LINERATE<G>>, .get = &simulator::get_FG_CAMERASIMULATOR_LINERATE<G>, .node = node(C::CameraSimulator, "Line Rate", kUnitHz, 7, 2), .mcf = pass1Only(200328), .initially = byDefault(10240.0)},
        {.id = 200352, .name = "FG_CAMERASIMULATOR_FRAMERATE", .description = "Camera simulator framerate.", .form = Form::Double, .check = realRange(calc::kSimulatorMinRate, 10000000.0, kEpsilon), .shadow = field<G, &V::cameraSimulatorFrameRate>, .set = named<&simulator::set_FG_CAMERASIMULATOR_FRAMERATE<G>>, .get = &simulator::get_FG_CAMERASIMULATOR_FRAMERATE<G>, .node = node(C::CameraSimulator, "Framerate", kUnitHz, 7, 2), .mcf = pass1Only(200328), .initially = byDefault(10.0)},
        {.id = 200355, .name = "FG_CAMERASIMULATOR_TRIGGER_MODE", .description = "Select the trigger module to trigger the camera simulator.", .form = Form::Int32, .check = list(calc::kSimulatorTriggerModeRows), .shadow = field<G, &V::cameraSimulatorTriggerMode>, .set = named<&simulator::set_FG_CAMERASIMULATOR_TRIGGER_MODE<G>>, .node = node(C::CameraSimulator, "Trigger Mode", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 30101, .name = "FG_CAMERASIMULATOR_ACTIVE", .description = "Active parts for frequency generation.", .form = Form::Int32, .check = range(4, 2000, 1), .get = &simulator::get_FG_CAMERASIMULATOR_ACTIVE<G>, .node = node(C::CameraSimulator, "Active Parts", kUnitPixel, 1, 1)},
        {.id = 30100, .name = "FG_CAMERASIMULATOR_PASSIVE", .description = "Passive part for frequency generation.", .form = Form::Int32, .check = range(4, 2000, 1), .get = &simulator::get_FG_CAMERASIMULATOR_PASSIVE<G>, .node = node(C::CameraSimulator, "Passive Parts", kUnitPixel, 1, 1)},
        {.id = 25110, .name = "FG_IMG_SELECT_PERIOD", .description = "Select the length of an image sequence. Only a single image of the sequence is grabbed.", .form = Form::Int32, .check = range(1, 256, 1), .shadow = field<G, &V::imgSelectPeriod>, .set = named<&colour::set_FG_IMG_SELECT_PERIOD<G>>, .node = node(C::ImageSelector, "Image select period", kUnitImage, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(1)},
        {.id = 25111, .name = "FG_IMG_SELECT", .description = "Defines which image in a sequence is grabbed.", .form = Form::Int32, .check = range(0, 255, 1), .shadow = field<G, &V::imgSelect>, .set = named<&colour::set_FG_IMG_SELECT<G>>, .node = node(C::ImageSelector, "Image select", kUnitImage, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 110017, .name = "FG_LUT_TYPE", .description = "Enables the LUT to be load with custom values or use the applet's processor.", .form = Form::Int32, .check = list(calc::kLutTypeRows), .shadow = field<G, &V::lutType>, .set = named<&lut::set_FG_LUT_TYPE<G>>, .node = node(C::LookupTable, "Type", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(3)},
        {.id = 300006, .name = "FG_LUT_IMPLEMENTATION_TYPE", .description = "Type of LUT implementation.", .form = Form::Int32, .check = list(calc::kLutImplementationRows), .constant = &standard::number<G, 0>, .node = node(C::AppletProperties, "LUT Implementation Type", kUnitNone, 1, 1)},
        {.id = 300007, .name = "FG_LUT_IN_BITS", .description = "Pixel bit depth at LUT input.", .form = Form::Int32, .check = range(0, 0, 0), .constant = &standard::lutInBits<G>, .node = node(C::AppletProperties, "LUT In Bits", kUnitBit, 1, 1)},
        {.id = 300008, .name = "FG_LUT_OUT_BITS", .description = "Pixel bit depth at LUT output.", .form = Form::Int32, .check = range(0, 0, 0), .constant = &standard::lutOutBits<G>, .node = node(C::AppletProperties, "LUT Out Bits", kUnitBit, 1, 1)},
        {.id = 300009, .name = "FG_LUT_VALUE_RED", .description = "Field with red LUT Values.", .form = Form::Lut, .set = lutRecord<&lut::setTableRange<G, lut::kRed>, &lut::setTableEntry<G, lut::kRed>>, .get = &lut::getTable<G, lut::kRed>, .node = node(C::LookupTable, "Red LUT Values", kUnitNone, 7, 1)},
        {.id = 300010, .name = "FG_LUT_VALUE_GREEN", .description = "Field with green LUT Values.", .form = Form::Lut, .set = lutRecord<&lut::setTableRange<G, lut::kGreen>, &lut::setTableEntry<G, lut::kGreen>>, .get = &lut::getTable<G, lut::kGreen>, .node = node(C::LookupTable, "Green LUT Values", kUnitNone, 7, 1)},
        {.id = 300011, .name = "FG_LUT_VALUE_BLUE", .description = "Field with blue LUT Values.", .form = Form::Lut, .set = lutRecord<&lut::setTableRange<G, lut::kBlue>, &lut::setTableEntry<G, lut::kBlue>>, .get = &lut::getTable<G, lut::kBlue>, .node = node(C::LookupTable, "Blue LUT Values", kUnitNone, 7, 1)},
        {.id = 300000, .name = "FG_LUT_CUSTOM_FILE", .description = "Filename with custom lookup table values.", .form = Form::Text, .shadow = field<G, &V::lutCustomFile>, .set = named<&lut::set_FG_LUT_CUSTOM_FILE<G>>, .node = showing(node(C::LookupTable, "Load File", kUnitNone, 7, 1), "*.lut"), .mcf = pass1Only(110017)},
        {.id = 110021, .name = "FG_LUT_SAVE_FILE", .description = "Save current LUT configuration.", .form = Form::Text, .shadow = field<G, &V::lutSaveFile>, .set = named<&lut::set_FG_LUT_SAVE_FILE<G>>, .node = showing(node(C::LookupTable, "Save File", kUnitNone, 7, 1), "*.lut")},
        {.id = 300004, .name = "FG_PROCESSING_OFFSET", .description = "Offset correction value. Available when LUT functionality is enabled.", .form = Form::Double, .check = realRange(-1.0, 1.0, kEpsilon), .shadow = field<G, &V::processingOffset>, .set = named<&lut::set_FG_PROCESSING_OFFSET<G>>, .node = node(C::Processing, "Offset", kUnitNone, 7, 1), .mcf = pass1Only(110017)},
        {.id = 300002, .name = "FG_PROCESSING_GAIN", .description = "Gain correction value. Available when LUT functionality is enabled.", .form = Form::Double, .check = realRange(0.0, 4096.0, kEpsilon), .shadow = field<G, &V::processingGain>, .set = named<&lut::set_FG_PROCESSING_GAIN<G>>, .node = node(C::Processing, "Gain", kUnitNone, 7, 1), .mcf = pass1Only(110017), .initially = byDefault(1.0)},
        {.id = 300003, .name = "FG_PROCESSING_GAMMA", .description = "Gamma correction value. Available when LUT functionality is enabled.", .form = Form::Double, .check = realRange(-1000.0, 1000.0, kEpsilon), .shadow = field<G, &V::processingGamma>, .set = named<&lut::set_FG_PROCESSING_GAMMA<G>>, .node = node(C::Processing, "Gamma", kUnitNone, 7, 1), .mcf = pass1Only(110017), .initially = byDefault(1.0)},
        {.id = 300005, .name = "FG_PROCESSING_INVERT", .description = "Invert output. Available when LUT functionality is enabled.", .form = Form::Int32, .check = list(calc::kOnOffRows), .shadow = field<G, &V::processingInvert>, .set = named<&lut::set_FG_PROCESSING_INVERT<G>>, .node = node(C::Processing, "Invert", kUnitNone, 7, 1), .mcf = pass1Only(110017)},
        {.id = 13020, .name = "FG_BAYERINIT", .description = "Select the Bayer pattern starting at the top left corner for the not mirrored Image. The bayer pattern will stick to the mirroring.", .form = Form::Int32, .check = list(calc::kBayerPatternRows), .shadow = field<G, &V::bayerInit>, .set = named<&colour::set_FG_BAYERINIT<G>>, .node = node(C::BayerFilter, "Bayer Init Value", kUnitNone, 3, 1), .mcf = kBothPasses, .byDefault = byDefault(2)},
        {.id = 13030, .name = "FG_SCALINGFACTOR_GREEN", .description = "Green gain of the Bayer white balancing.", .form = Form::Double, .check = realRange(0.0, kWhiteBalanceMaximum, kWhiteBalanceStep), .shadow = field<G, &V::scalingFactorGreen>, .write = write(slot(BayerSlot::GreenCoefficient)), .node = node(C::WhiteBalance, "Green Gain", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(1.0)},
        {.id = 13000, .name = "FG_SCALINGFACTOR_RED", .description = "Red gain of the Bayer white balancing.", .form = Form::Double, .check = realRange(0.0, kWhiteBalanceMaximum, kWhiteBalanceStep), .shadow = field<G, &V::scalingFactorRed>, .write = write(slot(BayerSlot::RedCoefficient)), .node = node(C::WhiteBalance, "Red Gain", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(1.0)},
        {.id = 13010, .name = "FG_SCALINGFACTOR_BLUE", .description = "Blue gain of the Bayer white balancing.", .form = Form::Double, .check = realRange(0.0, kWhiteBalanceMaximum, kWhiteBalanceStep), .shadow = field<G, &V::scalingFactorBlue>, .write = write(slot(BayerSlot::BlueCoefficient)), .node = node(C::WhiteBalance, "Blue Gain", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(1.0)},
        {.id = 300200, .name = "FG_AREATRIGGERMODE", .description = "Trigger mode for the area trigger signal generation.", .form = Form::Int32, .check = list(kPort0AreaTriggerModeRows, kAreaTriggerModeRows), .shadow = field<G, &V::areaTriggerMode>, .set = named<&area_trigger::set_FG_AREATRIGGERMODE<G>>, .node = node(C::Trigger, "Area Trigger Mode", kUnitNone, 7, 1), .mcf = kPass2Only, .byDefault = byDefault(1)},
        {.id = 300201, .name = "FG_TRIGGERSTATE", .description = "State of the trigger system.", .form = Form::Int32, .check = list(kTriggerStateRows), .shadow = field<G, &V::triggerState>, .set = named<&area_trigger::set_FG_TRIGGERSTATE<G>>, .node = node(C::Trigger, "Trigger State", kUnitNone, 7, 1), .mcf = kPass2Only, .byDefault = byDefault(2)},
        {.id = 90, .name = "FG_TRIGGER_FRAMESPERSECOND", .description = "Base frequency (=frame rate) of the trigger output.", .form = Form::Double, .check = realRange(calc::kMinTriggerRate, calc::kMaxTriggerRate, kEpsilon), .shadow = field<G, &V::triggerFramesPerSecond>, .set = named<&area_trigger::set_FG_TRIGGER_FRAMESPERSECOND<G>>, .get = &area_trigger::get_FG_TRIGGER_FRAMESPERSECOND<G>, .node = node(C::Trigger, "Frames/Sec", kUnitHz, 7, 2), .mcf = kBothPasses, .byDefault = byDefault(8.0)},
        {.id = 300202, .name = "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", .description = "The trigger input signal frequency exceeds the allowed output frequency.", .form = Form::Int32, .check = list(calc::kYesNoRows), .get = &area_trigger::get_FG_TRIGGER_EXCEEDED_PERIOD_LIMITS<G>, .node = node(C::DigitalOutputStatistics, "Trigger Exceeded Period Limits", kUnitNone, 1, 1)},
        {.id = 300203, .name = "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", .description = "Clear the exceeded period limits register.", .form = Form::Int32, .check = list(calc::kApplyRows), .shadow = field<G, &V::triggerExceededPeriodLimitsClear>, .write = write(slot(AreaTriggerSlot::ExceededPeriodClear), &area_trigger::clearPulse), .node = node(C::DigitalOutputStatistics, "Clear Exceeded Period Limits Register", kUnitNone, 7, 1), .initially = byDefault(1)},
        {.id = 300204, .name = "FG_TRIGGERIN_DEBOUNCE", .description = "Set the debounce time for trigger input signals.", .form = Form::Double, .check = realRange(0.048, 1.512, 0.024), .shadow = field<G, &V::triggerInDebounce>, .write = write(slot(AreaTriggerSlot::Debounce), &area_trigger::debounceUnitsOf), .get = &area_trigger::get_FG_TRIGGERIN_DEBOUNCE<G>, .node = node(C::External, "Input Debounce", kUnitMicroseconds, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(1.0)},
        {.id = 140100, .name = "FG_GPI", .description = "Current input signal levels of all GPI inputs (Bitmask).", .form = Form::Int32, .check = range(0, 255, 1), .read = read(slot(AreaTriggerSlot::InputStatus)), .node = node(C::External, "Digital Input at GPI", kUnitNone, 1, 1)},
        {.id = 200382, .name = "FG_FRONT_GPI", .description = "Current input signal levels of all Front GPI inputs (Bitmask).", .form = Form::Int32, .check = range(0, 15, 1), .read = read(slot(AreaTriggerSlot::FrontInputStatus)), .node = node(C::External, "Digital Input at Front GPI", kUnitNone, 1, 1)},
        {.id = 8110, .name = "FG_TRIGGERIN_SRC", .description = "Select the trigger input source for external trigger mode.", .form = Form::Int32, .check = list(kTriggerInputSourceRows), .shadow = field<G, &V::triggerInSrc>, .write = write(slot(AreaTriggerSlot::InputSelect), &area_trigger::inputSelectOf), .node = node(C::External, "Source", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 8116, .name = "FG_TRIGGERIN_POLARITY", .description = "Polarity of the trigger input signal.", .form = Form::Int32, .check = list(kTriggerPolarityRows), .shadow = field<G, &V::triggerInPolarity>, .write = write(slot(AreaTriggerSlot::InputInvert)), .node = node(C::External, "Polarity", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 300205, .name = "FG_TRIGGERIN_DOWNSCALE", .description = "Downscale of the trigger input signals.", .form = Form::Int32, .check = range(1, 2147483647, 1), .shadow = field<G, &V::triggerInDownscale>, .set = named<&area_trigger::set_FG_TRIGGERIN_DOWNSCALE<G>>, .node = node(C::External, "Input Downscale", kUnitNone, 7, 2), .mcf = kBothPasses, .byDefault = byDefault(1)},
        {.id = 300206, .name = "FG_TRIGGERIN_DOWNSCALE_PHASE", .description = "Select the pulse index for each downscale series.", .form = Form::Int32, .check = range(0, kMax32 - 1, 1), .shadow = field<G, &V::triggerInDownscalePhase>, .set = named<&area_trigger::set_FG_TRIGGERIN_DOWNSCALE_PHASE<G>>, .node = node(C::External, "Downscale Phase", kUnitNone, 7, 2), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 8800, .name = "FG_SENDSOFTWARETRIGGER", .description = "Add pulses to trigger queue.", .form = Form::UInt32, .check = range(1, 1, 1), .shadow = field<G, &V::sendSoftwareTrigger>, .set = named<&area_trigger::set_FG_SENDSOFTWARETRIGGER<G>>, .node = node(C::SoftwareTrigger, "Send Pulses", kUnitPulses, 7, 2), .initially = byDefault(1)},
        {.id = 110075, .name = "FG_SOFTWARETRIGGER_IS_BUSY", .description = "Check if the trigger system is still processing software trigger pulses.", .form = Form::Int32, .check = list(kSoftwareTriggerBusyRows), .get = &area_trigger::get_FG_SOFTWARETRIGGER_IS_BUSY<G>, .node = node(C::SoftwareTrigger, "Software Trigger Busy", kUnitNone, 1, 1)},
        {.id = 8802, .name = "FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", .description = "Number of pulses in queue which have to be processed.", .form = Form::Int32, .check = range(0, 2040, 1), .get = &area_trigger::get_FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL<G>, .node = node(C::SoftwareTrigger, "Software Trigger Queue Filllevel", kUnitPulses, 1, 2)},
        {.id = 200398, .name = "FG_TRIGGERIN_STATS_SOURCE", .description = "Select the trigger input source for statistics.", .form = Form::Int32, .check = list(kTriggerInputSourceRows), .shadow = field<G, &V::triggerInStatsSource>, .write = write(slot(AreaTriggerSlot::StatsSelect), &area_trigger::inputSelectOf), .node = node(C::TriggerInputStatistics, "Statistics Source", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 200399, .name = "FG_TRIGGERIN_STATS_POLARITY", .description = "Polarity of the trigger input signal for statistics.", .form = Form::Int32, .check = list(kTriggerPolarityRows), .shadow = field<G, &V::triggerInStatsPolarity>, .write = write(slot(AreaTriggerSlot::StatsInvert)), .node = node(C::TriggerInputStatistics, "Statistics Polarity", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 300207, .name = "FG_TRIGGERIN_STATS_PULSECOUNT", .description = "Pulse count of input.", .form = Form::Int32, .check = range(0, 65535, 1), .read = read(slot(AreaTriggerSlot::InputPulses)), .node = node(C::TriggerInputStatistics, "Input Pulses", kUnitPulses, 1, 1)},
        {.id = 300208, .name = "FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", .description = "Clear the input signal pulse counter.", .form = Form::Int32, .check = list(calc::kApplyRows), .shadow = field<G, &V::triggerInStatsPulseCountClear>, .write = write(slot(AreaTriggerSlot::InputClearPulses), &area_trigger::clearPulse), .node = node(C::TriggerInputStatistics, "Clear Pulse Count", kUnitNone, 7, 1), .byDefault = byDefault(1)},
        {.id = 300209, .name = "FG_TRIGGERIN_STATS_FREQUENCY", .description = "Current Frequency of the input pulses.", .form = Form::Double, .check = realRange(0.0, 125000000.0, kEpsilon), .get = &area_trigger::getTriggerInputFrequency<G, AreaTriggerSlot::InputPeriod>, .node = node(C::TriggerInputStatistics, "Current Frequency", kUnitHz, 1, 1)},
        {.id = 300210, .name = "FG_TRIGGERIN_STATS_MINFREQUENCY", .description = "The detected minimum input frequency.", .form = Form::Double, .check = realRange(0.0, 125000000.0, kEpsilon), .get = &area_trigger::getTriggerInputFrequency<G, AreaTriggerSlot::InputLongestPeriod>, .node = node(C::TriggerInputStatistics, "Minimum Frequency", kUnitHz, 1, 1)},
        {.id = 300211, .name = "FG_TRIGGERIN_STATS_MAXFREQUENCY", .description = "The detected maximum input frequency.", .form = Form::Double, .check = realRange(0.0, 125000000.0, kEpsilon), .get = &area_trigger::getTriggerInputFrequency<G, AreaTriggerSlot::InputShortestPeriod>, .node = node(C::TriggerInputStatistics, "Maximum Frequency", kUnitHz, 1, 1)},
        {.id = 300212, .name = "FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", .description = "Clear minimum and maximum frequency measurement.", .form = Form::Int32, .check = list(calc::kApplyRows), .shadow = field<G, &V::triggerInStatsMinMaxFrequencyClear>, .set = named<&area_trigger::set_FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR<G>>, .node = node(C::TriggerInputStatistics, "Clear MinMax Frequency", kUnitNone, 7, 1), .initially = byDefault(1)},
        {.id = 300213, .name = "FG_TRIGGER_MULTIPLY_PULSES", .description = "Upscale i.e. duplicate each external or software generated trigger pulse with a period specified by FG_TRIGGER_FRAMESPERSEC.", .form = Form::Int32, .check = range(1, 65535, 1), .shadow = field<G, &V::triggerMultiplyPulses>, .set = named<&area_trigger::set_FG_TRIGGER_MULTIPLY_PULSES<G>>, .node = node(C::Sequencer, "Upscale Trigger Pulses", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(1)},
        {.id = 300214, .name = "FG_TRIGGERQUEUE_MODE", .description = "Enable or disable the trigger queue and output frequency limitation specified by FG_TRIGGER_FRAMESPERSEC.", .form = Form::Int32, .check = list(calc::kOnOffRows), .shadow = field<G, &V::triggerQueueMode>, .set = named<&area_trigger::set_FG_TRIGGERQUEUE_MODE<G>>, .node = node(C::Queue, "Queue Mode", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 300215, .name = "FG_TRIGGERQUEUE_FILLLEVEL", .description = "Filllevel of trigger queue.", .form = Form::Int32, .check = range(0, 2040, 1), .get = &area_trigger::get_FG_TRIGGERQUEUE_FILLLEVEL<G>, .node = node(C::Queue, "Filllevel", kUnitPulses, 1, 1)},
        {.id = 300240, .name = "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", .description = "Set the threshold for generating a queue fill level ON event.", .form = Form::Int32, .check = range(2, 2047, 1), .shadow = field<G, &V::triggerQueueFillLevelEventOnThreshold>, .write = write(slot(AreaTriggerSlot::FillLevelOn)), .node = node(C::Queue, "Queue Fill Level Event On Threshold", kUnitPulses, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(2047)},
        {.id = 300241, .name = "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", .description = "Set the threshold for generating a queue fill level OFF event.", .form = Form::Int32, .check = range(2, 2047, 1), .shadow = field<G, &V::triggerQueueFillLevelEventOffThreshold>, .write = write(slot(AreaTriggerSlot::FillLevelOff)), .node = node(C::Queue, "Queue Fill Level Event Off Threshold", kUnitPulses, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(2)},
        {.id = 300216, .name = "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", .description = "Downscale factor of the pulse form generator input.", .form = Form::Int32, .check = range(1, 7, 1), .shadow = element<G, &V::pulseFormGenDownscale, 0>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE<G, 0>>, .node = node(C::PulseFormGenerator0, "Downscale", kUnitNone, 7, 2), .mcf = kBothPasses, .byDefault = byDefault(1)},
        {.id = 300217, .name = "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", .description = "Select the pulse index for each downscale series.", .form = Form::Int32, .check = range(0, 6, 1), .shadow = element<G, &V::pulseFormGenDownscalePhase, 0>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE<G, 0>>, .node = node(C::PulseFormGenerator0, "Phase", kUnitNone, 7, 2), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 300218, .name = "FG_TRIGGER_PULSEFORMGEN0_DELAY", .description = "Delay between the input and the output.", .form = Form::Double, .check = realRange(0.0, calc::kMaxPulseDelayUs, 0.008), .shadow = element<G, &V::pulseFormGenDelay, 0>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DELAY<G, 0>>, .get = &area_trigger::get_FG_TRIGGER_PULSEFORMGEN_DELAY<G, 0>, .node = node(C::PulseFormGenerator0, "Delay", kUnitMicroseconds, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0.0)},
        {.id = 300219, .name = "FG_TRIGGER_PULSEFORMGEN0_WIDTH", .description = "Signal Output Width.", .form = Form::Double, .check = realRange(calc::kMinPulseWidthUs, calc::kMaxPulseWidthUs, 0.008), .shadow = element<G, &V::pulseFormGenWidth, 0>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_WIDTH<G, 0>>, .get = &area_trigger::get_FG_TRIGGER_PULSEFORMGEN_WIDTH<G, 0>, .node = node(C::PulseFormGenerator0, "Signal Width", kUnitMicroseconds, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(4.0)},
        {.id = 300220, .name = "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", .description = "Downscale factor of the pulse form generator input.", .form = Form::Int32, .check = range(1, 7, 1), .shadow = element<G, &V::pulseFormGenDownscale, 1>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE<G, 1>>, .node = node(C::PulseFormGenerator1, "Downscale", kUnitNone, 7, 2), .mcf = kBothPasses, .byDefault = byDefault(1)},
        {.id = 300221, .name = "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", .description = "Select the pulse index for each downscale series.", .form = Form::Int32, .check = range(0, 6, 1), .shadow = element<G, &V::pulseFormGenDownscalePhase, 1>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE<G, 1>>, .node = node(C::PulseFormGenerator1, "Phase", kUnitNone, 7, 2), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 300222, .name = "FG_TRIGGER_PULSEFORMGEN1_DELAY", .description = "Delay between the input and the output.", .form = Form::Double, .check = realRange(0.0, calc::kMaxPulseDelayUs, 0.008), .shadow = element<G, &V::pulseFormGenDelay, 1>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DELAY<G, 1>>, .get = &area_trigger::get_FG_TRIGGER_PULSEFORMGEN_DELAY<G, 1>, .node = node(C::PulseFormGenerator1, "Delay", kUnitMicroseconds, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0.0)},
        {.id = 300223, .name = "FG_TRIGGER_PULSEFORMGEN1_WIDTH", .description = "Signal Output Width.", .form = Form::Double, .check = realRange(calc::kMinPulseWidthUs, calc::kMaxPulseWidthUs, 0.008), .shadow = element<G, &V::pulseFormGenWidth, 1>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_WIDTH<G, 1>>, .get = &area_trigger::get_FG_TRIGGER_PULSEFORMGEN_WIDTH<G, 1>, .node = node(C::PulseFormGenerator1, "Signal Width", kUnitMicroseconds, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(4.0)},
        {.id = 300224, .name = "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", .description = "Downscale factor of the pulse form generator input.", .form = Form::Int32, .check = range(1, 7, 1), .shadow = element<G, &V::pulseFormGenDownscale, 2>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE<G, 2>>, .node = node(C::PulseFormGenerator2, "Downscale", kUnitNone, 7, 2), .mcf = kBothPasses, .byDefault = byDefault(1)},
        {.id = 300225, .name = "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", .description = "Select the pulse index for each downscale series.", .form = Form::Int32, .check = range(0, 6, 1), .shadow = element<G, &V::pulseFormGenDownscalePhase, 2>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE<G, 2>>, .node = node(C::PulseFormGenerator2, "Phase", kUnitNone, 7, 2), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 300226, .name = "FG_TRIGGER_PULSEFORMGEN2_DELAY", .description = "Delay between the input and the output.", .form = Form::Double, .check = realRange(0.0, calc::kMaxPulseDelayUs, 0.008), .shadow = element<G, &V::pulseFormGenDelay, 2>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DELAY<G, 2>>, .get = &area_trigger::get_FG_TRIGGER_PULSEFORMGEN_DELAY<G, 2>, .node = node(C::PulseFormGenerator2, "Delay", kUnitMicroseconds, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0.0)},
        {.id = 300227, .name = "FG_TRIGGER_PULSEFORMGEN2_WIDTH", .description = "Signal Output Width.", .form = Form::Double, .check = realRange(calc::kMinPulseWidthUs, calc::kMaxPulseWidthUs, 0.008), .shadow = element<G, &V::pulseFormGenWidth, 2>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_WIDTH<G, 2>>, .get = &area_trigger::get_FG_TRIGGER_PULSEFORMGEN_WIDTH<G, 2>, .node = node(C::PulseFormGenerator2, "Signal Width", kUnitMicroseconds, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(4.0)},
        {.id = 300228, .name = "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", .description = "Downscale factor of the pulse form generator input.", .form = Form::Int32, .check = range(1, 7, 1), .shadow = element<G, &V::pulseFormGenDownscale, 3>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE<G, 3>>, .node = node(C::PulseFormGenerator3, "Downscale", kUnitNone, 7, 2), .mcf = kBothPasses, .byDefault = byDefault(1)},
        {.id = 300229, .name = "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", .description = "Select the pulse index for each downscale series.", .form = Form::Int32, .check = range(0, 6, 1), .shadow = element<G, &V::pulseFormGenDownscalePhase, 3>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE<G, 3>>, .node = node(C::PulseFormGenerator3, "Phase", kUnitNone, 7, 2), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 300230, .name = "FG_TRIGGER_PULSEFORMGEN3_DELAY", .description = "Delay between the input and the output.", .form = Form::Double, .check = realRange(0.0, calc::kMaxPulseDelayUs, 0.008), .shadow = element<G, &V::pulseFormGenDelay, 3>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_DELAY<G, 3>>, .get = &area_trigger::get_FG_TRIGGER_PULSEFORMGEN_DELAY<G, 3>, .node = node(C::PulseFormGenerator3, "Delay", kUnitMicroseconds, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0.0)},
        {.id = 300231, .name = "FG_TRIGGER_PULSEFORMGEN3_WIDTH", .description = "Signal Output Width.", .form = Form::Double, .check = realRange(calc::kMinPulseWidthUs, calc::kMaxPulseWidthUs, 0.008), .shadow = element<G, &V::pulseFormGenWidth, 3>, .set = named<&area_trigger::set_FG_TRIGGER_PULSEFORMGEN_WIDTH<G, 3>>, .get = &area_trigger::get_FG_TRIGGER_PULSEFORMGEN_WIDTH<G, 3>, .node = node(C::PulseFormGenerator3, "Signal Width", kUnitMicroseconds, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(4.0)},
        {.id = 300250, .name = "FG_TRIGGERCC_SELECT0", .description = "Select the output source.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerCcSelect, 0>, .set = named<&area_trigger::setTriggerCcSelect<G, 0>>, .node = node(C::CcSignalMapping, "CC0", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(6)},
        {.id = 300251, .name = "FG_TRIGGERCC_SELECT1", .description = "Select the output source.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerCcSelect, 1>, .set = named<&area_trigger::setTriggerCcSelect<G, 1>>, .node = node(C::CcSignalMapping, "CC1", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(5)},
        {.id = 300252, .name = "FG_TRIGGERCC_SELECT2", .description = "Select the output source.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerCcSelect, 2>, .set = named<&area_trigger::setTriggerCcSelect<G, 2>>, .node = node(C::CcSignalMapping, "CC2", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(5)},
        {.id = 300253, .name = "FG_TRIGGERCC_SELECT3", .description = "Select the output source.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerCcSelect, 3>, .set = named<&area_trigger::setTriggerCcSelect<G, 3>>, .node = node(C::CcSignalMapping, "CC3", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(5)},
        {.id = 200384, .name = "FG_TRIGGEROUT_SELECT_GPO_0", .description = "Select the output source for this GPO.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerOutSelectGpo, 0>, .set = named<&area_trigger::setTriggerOutputSource<G, 0>>, .get = &area_trigger::getTriggerOutputSource<G, 0>, .node = node(C::DigitalOutput, "Output GPO 0", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(G::kStartOutputSources[0])},
        {.id = 200385, .name = "FG_TRIGGEROUT_SELECT_GPO_1", .description = "Select the output source for this GPO.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerOutSelectGpo, 1>, .set = named<&area_trigger::setTriggerOutputSource<G, 1>>, .get = &area_trigger::getTriggerOutputSource<G, 1>, .node = node(C::DigitalOutput, "Output GPO 1", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(G::kStartOutputSources[1])},
        {.id = 200386, .name = "FG_TRIGGEROUT_SELECT_GPO_2", .description = "Select the output source for this GPO.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerOutSelectGpo, 2>, .set = named<&area_trigger::setTriggerOutputSource<G, 2>>, .get = &area_trigger::getTriggerOutputSource<G, 2>, .node = node(C::DigitalOutput, "Output GPO 2", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(G::kStartOutputSources[2])},
        {.id = 200387, .name = "FG_TRIGGEROUT_SELECT_GPO_3", .description = "Select the output source for this GPO.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerOutSelectGpo, 3>, .set = named<&area_trigger::setTriggerOutputSource<G, 3>>, .get = &area_trigger::getTriggerOutputSource<G, 3>, .node = node(C::DigitalOutput, "Output GPO 3", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(G::kStartOutputSources[3])},
        {.id = 200388, .name = "FG_TRIGGEROUT_SELECT_GPO_4", .description = "Select the output source for this GPO.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerOutSelectGpo, 4>, .set = named<&area_trigger::setTriggerOutputSource<G, 4>>, .get = &area_trigger::getTriggerOutputSource<G, 4>, .node = node(C::DigitalOutput, "Output GPO 4 (not available on Ferrolink)", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(G::kStartOutputSources[4])},
        {.id = 200389, .name = "FG_TRIGGEROUT_SELECT_GPO_5", .description = "Select the output source for this GPO.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerOutSelectGpo, 5>, .set = named<&area_trigger::setTriggerOutputSource<G, 5>>, .get = &area_trigger::getTriggerOutputSource<G, 5>, .node = node(C::DigitalOutput, "Output GPO 5 (not available on Ferrolink)", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(G::kStartOutputSources[5])},
        {.id = 200390, .name = "FG_TRIGGEROUT_SELECT_GPO_6", .description = "Select the output source for this GPO.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerOutSelectGpo, 6>, .set = named<&area_trigger::setTriggerOutputSource<G, 6>>, .get = &area_trigger::getTriggerOutputSource<G, 6>, .node = node(C::DigitalOutput, "Output GPO 6 (not available on Ferrolink)", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(G::kStartOutputSources[6])},
        {.id = 200391, .name = "FG_TRIGGEROUT_SELECT_GPO_7", .description = "Select the output source for this GPO.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerOutSelectGpo, 7>, .set = named<&area_trigger::setTriggerOutputSource<G, 7>>, .get = &area_trigger::getTriggerOutputSource<G, 7>, .node = node(C::DigitalOutput, "Output GPO 7 (not available on Ferrolink)", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(G::kStartOutputSources[7])},
        {.id = 200392, .name = "FG_TRIGGEROUT_SELECT_FRONT_GPO_0", .description = "Select the output source for this Front GPO.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerOutSelectFrontGpo, 0>, .set = named<&area_trigger::setTriggerOutputSource<G, 8>>, .get = &area_trigger::getTriggerOutputSource<G, 8>, .node = node(C::DigitalOutput, "Output Front GPO 0", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(G::kStartOutputSources[8])},
        {.id = 200393, .name = "FG_TRIGGEROUT_SELECT_FRONT_GPO_1", .description = "Select the output source for this Front GPO.", .form = Form::Int32, .check = list(G::kTriggerSourceRows), .shadow = element<G, &V::triggerOutSelectFrontGpo, 1>, .set = named<&area_trigger::setTriggerOutputSource<G, 9>>, .get = &area_trigger::getTriggerOutputSource<G, 9>, .node = node(C::DigitalOutput, "Output Front GPO 1", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(G::kStartOutputSources[9])},
        {.id = 300236, .name = "FG_TRIGGEROUT_STATS_SOURCE", .description = "Select the pulse form generator which has to be analyzed.", .form = Form::Int32, .check = list(kPulseGeneratorRows), .shadow = field<G, &V::triggerOutStatsSource>, .write = write(slot(AreaTriggerSlot::OutputStatsSelect)), .node = node(C::DigitalOutputStatistics, "Source", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 300237, .name = "FG_TRIGGEROUT_STATS_PULSECOUNT", .description = "Pulse count.", .form = Form::Int32, .check = range(0, 65535, 1), .read = read(slot(AreaTriggerSlot::OutputPulses)), .node = node(C::DigitalOutputStatistics, "Pulse Count", kUnitPulses, 1, 1)},
        {.id = 300238, .name = "FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", .description = "Clear pulse counter.", .form = Form::Int32, .check = list(calc::kApplyRows), .shadow = field<G, &V::triggerOutStatsPulseCountClear>, .write = write(slot(AreaTriggerSlot::OutputClearPulses), &area_trigger::clearPulse), .node = node(C::DigitalOutputStatistics, "Clear pulse counter", kUnitNone, 7, 1), .initially = byDefault(1)},
        {.id = 300248, .name = "FG_MISSING_CAMERA_FRAME_RESPONSE", .description = "Frame grabber received no frame for trigger pulse.", .form = Form::Int32, .check = list(calc::kYesNoRows), .get = &area_trigger::get_FG_MISSING_CAMERA_FRAME_RESPONSE<G>, .node = node(C::DigitalOutputStatistics, "Missing Camera Frame Response", kUnitNone, 1, 1)},
        {.id = 300249, .name = "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", .description = "Clear Missing Camera Frame Response Register.", .form = Form::Int32, .check = list(calc::kApplyRows), .shadow = field<G, &V::missingCameraFrameResponseClear>, .write = write(slot(AreaTriggerSlot::ClearMissingFrame), &area_trigger::clearPulse), .node = node(C::DigitalOutputStatistics, "Clear Frame Response Register", kUnitNone, 7, 1), .initially = byDefault(1)},
        {.id = 300242, .name = "FG_TRIGGER_OUTPUT_EVENT_SELECT", .description = "Select the pulse form generator for event monitoring.", .form = Form::Int32, .check = list(kPulseGeneratorRows), .shadow = field<G, &V::triggerOutputEventSelect>, .write = write(slot(AreaTriggerSlot::OutputEventSelect)), .node = node(C::OutputEvent, "Output Event Select", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0)},
    };
    return rows;
}

inline constexpr CategoryRow kAreaCategories[] = {
    {"Camera Link", kNoCategory},
    {"Tap Geometry", kNoCategory},
    {"ROI", kNoCategory},
    {"Trigger", kNoCategory},
    {"Trigger Input", static_cast<std::uint8_t>(AreaCategory::Trigger)},
    {"External", static_cast<std::uint8_t>(AreaCategory::TriggerInput)},
    {"Software Trigger", static_cast<std::uint8_t>(AreaCategory::TriggerInput)},
    {"Statistics", static_cast<std::uint8_t>(AreaCategory::TriggerInput)},
    {"Sequencer", static_cast<std::uint8_t>(AreaCategory::Trigger)},
    {"Queue", static_cast<std::uint8_t>(AreaCategory::Trigger)},
    {"Pulse Form Generator 0", static_cast<std::uint8_t>(AreaCategory::Trigger)},
    {"Pulse Form Generator 1", static_cast<std::uint8_t>(AreaCategory::Trigger)},
    {"Pulse Form Generator 2", static_cast<std::uint8_t>(AreaCategory::Trigger)},
    {"Pulse Form Generator 3", static_cast<std::uint8_t>(AreaCategory::Trigger)},
    {"CC Signal Mapping", static_cast<std::uint8_t>(AreaCategory::Trigger)},
    {"Digital Output", static_cast<std::uint8_t>(AreaCategory::Trigger)},
    {"Statistics", static_cast<std::uint8_t>(AreaCategory::DigitalOutput)},
    {"Output Event", static_cast<std::uint8_t>(AreaCategory::Trigger)},
    {"Overflow", kNoCategory},
    {"Image Selector", kNoCategory},
    {"White Balance", kNoCategory},
    {"Bayer Filter", kNoCategory},
    {"Lookup Table", kNoCategory},
    {"Applet Properties", static_cast<std::uint8_t>(AreaCategory::LookupTable)},
    {"Processing", kNoCategory},
    {"Output Format", kNoCategory},
    {"Camera Simulator", kNoCategory},
    {"Miscellaneous", kNoCategory},
    {"Debug", static_cast<std::uint8_t>(AreaCategory::Miscellaneous)},
    {"Input", static_cast<std::uint8_t>(AreaCategory::Debug)},
    {"Output", static_cast<std::uint8_t>(AreaCategory::Debug)},
};
static_assert(std::size(kAreaCategories) == static_cast<std::size_t>(AreaCategory::Count));

// The order in which the info tree creates its nodes (each category with its first node). The
// Base camera has one pixel clock (11013), the Medium camera two and the Full camera three
// (11014 to 11016).
inline constexpr std::int32_t kTreeOrder[] = {
    11011, 5025, 11012, 11013, 11014, 11015, 11016, 300111, 200220, 200221, 300112, 100, 200, 300, 400, 300204,
    140100, 200382, 8110, 8116, 300205, 300206, 8800, 110075, 8802, 200398, 200399, 300207, 300208, 300209,
    300210, 300211, 300212, 300213, 300214, 300215, 300240, 300241, 300216, 300217, 300218, 300219, 300220,
    300221, 300222, 300223, 300224, 300225, 300226, 300227, 300228, 300229, 300230, 300231, 300250, 300251,
    300252, 300253, 300202, 300203, 300236, 300237, 300238, 300248, 300249, 200384, 200385, 200386, 200387,
    200388, 200389, 200390, 200391, 200392, 200393, 300242, 300200, 300201, 90, 110086, 110087, 25110, 25111,
    13030, 13000, 13010, 13020, 300006, 300007, 300008, 12030, 110017, 300009, 300010, 300011, 300001, 300000,
    110021, 300004, 300002, 300003, 300005, 700, 4010, 4000, 200396, 30099, 30102, 30105, 200322, 200325,
    200326, 200356, 200327, 200328, 30106, 200329, 200352, 200355, 30101, 30100, 900002, 900000, 900003, 900010,
    900011, 900012, 900004, 900007, 900008, 900009, 900001, 900006, 900013, 600, 24020, 24030, 24010, 24011,
    24108, 24092, 2000, 2050, 200341, 200342, 200343, 200372, 200373, 200374, 200375, 200376, 200377, 200378,
    200381, 200379, 200380, 200349,
};

// The order of the keys of a port's .mcf section.
inline constexpr std::int32_t kConfigOrder[] = {
    600, 11011, 5025, 900001, 900002, 900000, 900004, 300111, 200220, 200221, 300112, 100, 200, 300, 400, 700,
    4010, 200396, 30099, 30102, 30105, 200322, 200325, 200326, 200356, 200327, 200328, 30106, 200329, 200352,
    200355, 30101, 30100, 25110, 25111, 12030, 110017, 300000, 300004, 300002, 300003, 300005, 13020, 13030, 13000,
    13010, 300200, 300201, 90, 300204, 8110, 8116, 300205, 300206, 200398, 200399, 300213, 300214, 300240,
    300241, 300216, 300217, 300218, 300219, 300220, 300221, 300222, 300223, 300224, 300225, 300226, 300227,
    300228, 300229, 300230, 300231, 300250, 300251, 300252, 300253, 200384, 200385, 200386, 200387, 200388,
    200389, 200390, 200391, 200392, 200393, 300236, 300242,
};

// The order the defaults are applied in: several setters validate against, or recompute from,
// the values of others.
inline constexpr std::int32_t kDefaultOrder[] = {
    600, 11011, 5025, 900000, 300111, 200220, 200221, 300112, 100, 200, 300, 400, 700, 4010, 200396, 30099,
    200326, 200356, 200327, 200328, 200355, 25110, 25111, 12030, 110017, 13020, 13030, 13000, 13010, 300200, 300201,
    90, 300204, 8110, 8116, 300205, 300206, 200398, 200399, 300208, 300213, 300214, 300240, 300241, 300216,
    300217, 300218, 300219, 300220, 300221, 300222, 300223, 300224, 300225, 300226, 300227, 300228, 300229,
    300230, 300231, 300250, 300251, 300252, 300253, 200384, 200385, 200386, 200387, 200388, 200389, 200390,
    200391, 200392, 200393, 300236, 300242,
};

template <class G>
inline constexpr Dependent<G> kFormatDependents[] = {
    {camera::kFgFormat, &camera::updateCustomBitShiftRightMaximum<G>}};

// The updaters of every form the area rows use.
template <class G>
inline constexpr std::span<const Dependent<G>> kDependents[] = {
    region::kAreaRegionDependents<G>,
    simulator::kDependents<G>,
    area_trigger::kDependents<G>,
    debug::kDependents<G>,
    kFormatDependents<G>,
};

}  // namespace area
}  // namespace orvo::models
