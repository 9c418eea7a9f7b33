#pragma once
// The rows every group has alike, written once: the FG parameters that the area and the line
// groups describe, check, set, get, save and default the same way. First the standard rows every
// reference table opens with, in that order (the applet's timeout, identity and version, the DMA
// and camera status, the board's system monitor, the ids the SDK answers itself), then the rest
// (DVAL and core reset, the debug interface, the buffer status, the camera simulator, the image
// selector, the lookup table and its processing). Each row stands in the category of that name of
// the group's own category enum C. A group takes the standard rows whole, ahead of its own rows,
// and the others one by id where its own order puts them:
//
//   static const Row<G> own[] = {..., standard_rows::row<G, C>(5025), ...};
//   static const auto rows = standard_rows::followedBy<G, C>(own);
//
// The values live in the group's value block under the common forms' field names.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "models/common/calc/CameraSimulatorCalc.h"
#include "models/common/calc/CommonEnumRows.h"
#include "models/common/calc/LookupTableCalc.h"
#include "models/common/engine/Adapters.h"
#include "models/common/engine/FgRow.h"
#include "models/common/forms/CameraForm.h"
#include "models/common/forms/ColourForm.h"
#include "models/common/forms/DebugForm.h"
#include "models/common/forms/LutForm.h"
#include "models/common/forms/SimulatorForm.h"
#include "models/common/forms/StandardForm.h"
#include "models/common/forms/StandardSlots.h"

namespace orvo::models::standard_rows {

template <class G, class C>
struct Rows {
    using V = typename G::Values;

    template <auto M>
    static constexpr Shadow<V> field = fieldOf<V, M>();

    static constexpr double kEpsilon = std::numeric_limits<double>::epsilon();   // 2^-52
    static constexpr std::int64_t kMax32 = 4294967295;                           // 32 bits set
    static constexpr std::int64_t kMax57 = (std::int64_t{1} << 57) - 1;          // FPGA DNA, debug pixel

    // The standard rows, in the order every reference table opens with.
    static constexpr Row<G> leading[] = {
        {.id = 600, .name = "FG_TIMEOUT", .description = "Internal framegrabber image timeout. This is independend of the runtime timeout value.", .form = Form::Int32, .check = range(2, 2147483646, 1), .shadow = field<&V::timeout>, .set = named<&standard::set_FG_TIMEOUT<G>>, .node = node(C::Miscellaneous, "Timeout", kUnitSeconds, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(1000000)},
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
        {.id = 200375, .name = "FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", .description = "Information if the PCIe link is generation 2 capable.", .form = Form::Int32, .check = yesNo(), .read = read(slot(BoardSlot::PcieLinkGen2Capable), kDesignUInt32), .node = node(C::Miscellaneous, "PCIe Link Gen 2 Capable", kUnitNone, 1, 1)},
        {.id = 200376, .name = "FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", .description = "Information if the PCIe link partner is generation 2 capable.", .form = Form::Int32, .check = yesNo(), .read = read(slot(BoardSlot::PcieLinkPartnerGen2Capable), kDesignUInt32), .node = node(C::Miscellaneous, "PCIe Link Partner Gen 2 Capable", kUnitNone, 1, 1)},
        {.id = 200377, .name = "FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", .description = "Returns the PCIe trained payload size.", .form = Form::Int32, .check = range(0, 15, 0), .read = read(slot(BoardSlot::PcieTrainedPayloadSize), kDesignUInt32), .node = node(C::Miscellaneous, "PCIe Trained Payload Size", kUnitByte, 1, 1)},
        {.id = 200378, .name = "FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", .description = "Information if the extension connector is present.", .form = Form::Int32, .check = yesNo(), .read = read(slot(BoardSlot::ExtensionConnectorPresent), kDesignUInt32), .node = node(C::Miscellaneous, "Extension Connector Present", kUnitNone, 1, 1)},
        {.id = 200381, .name = "FG_ALTERNATIVE_BOARD_DETECTION", .description = "Indicates if the grabber is configured for an alternative PCIe board detection algorithm.", .form = Form::Int32, .check = onOff(), .get = &standard::get_FG_ALTERNATIVE_BOARD_DETECTION<G>, .node = node(C::Miscellaneous, "Alternative Board Detection", kUnitNone, 1, 1)},
        {.id = 200379, .name = "FG_SYSTEMMONITOR_POCL_STATE_PORT_A", .description = "Power over Camera Link state for port A.", .form = Form::Int32, .check = list(calc::kPoclStateRows), .read = read(slot(BoardSlot::PoCLStatePortA), kDesignUInt32), .node = node(C::Miscellaneous, "PoCL State Port A", kUnitNone, 1, 1)},
        {.id = 200380, .name = "FG_SYSTEMMONITOR_POCL_STATE_PORT_B", .description = "Power over Camera Link state for port B.", .form = Form::Int32, .check = list(calc::kPoclStateRows), .read = read(slot(BoardSlot::PoCLStatePortB), kDesignUInt32), .node = node(C::Miscellaneous, "PoCL State Port B", kUnitNone, 1, 1)},
        {.id = 200349, .name = "FG_SYSTEMMONITOR_FPGA_DNA", .description = "Returns the FPGA DNA.", .form = Form::UInt64, .check = range(0, kMax57, 0), .read = read(slot(BoardSlot::FpgaDNA), kDesignUInt64), .node = node(C::Miscellaneous, "FPGA DNA", kUnitNone, 1, 1)},
        {.id = 5210, .name = "FG_TRANSFER_LEN", .description = "", .form = Form::Int32, .get = &standard::getSdkOwned<G, 5210>},
        {.id = 3070, .name = "FG_NR_OF_PROCESSES", .description = "", .form = Form::Int32},
        {.id = 3050, .name = "FG_NR_OF_DMAS", .description = "", .form = Form::Int32, .get = &standard::getSdkOwned<G, 3050>},
        {.id = 3060, .name = "FG_NR_OF_CAMS", .description = "", .form = Form::Int32, .get = &standard::getSdkOwned<G, 3060>},
        {.id = 3080, .name = "FG_DMA_PORT", .description = "", .form = Form::Int32, .get = &standard::getSdkOwned<G, 3080>},
        {.id = 3090, .name = "FG_CAM_PORT", .description = "", .form = Form::Int32, .get = &standard::getSdkOwned<G, 3090>},
        {.id = 601, .name = "FG_APC_STOP_TIMEOUT", .description = "", .form = Form::Int32, .get = &standard::getSdkOwned<G, 601>},
    };
    static constexpr Row<G> others[] = {
        {.id = 5025, .name = "FG_USEDVAL", .description = "Use the Camera Link DVAL signal or ignore it.", .form = Form::Int32, .check = yesNo(), .shadow = field<&V::usedVal>, .write = write(slot(CameraSlot::Dval)), .node = node(C::CameraLink, "Use DVAL", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(1)},
        {.id = 11012, .name = "FG_CAMERA_LINK_CORE_RESET", .description = "Reset Camera Core.", .form = Form::Int32, .check = range(0, 1, 1), .shadow = field<&V::cameraLinkCoreReset>, .write = write(slot(CameraSlot::CoreReset)), .node = node(C::CameraLink, "Camera Link Core Reset", kUnitNone, 7, 1)},
        {.id = 900001, .name = "FG_DEBUGSOURCE", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::Int32, .check = range(0, 10, 1), .shadow = field<&V::debugSource>, .set = named<&debug::set_FG_DEBUGSOURCE<G>>, .node = node(C::Debug, "Debug Source", kUnitNone, 7, 2), .mcf = kBothPasses},
        {.id = 900006, .name = "FG_DEBUGSOURCENAME", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::Text, .getText = &debug::get_FG_DEBUGSOURCENAME<G>, .node = showing(node(C::Debug, "Debug Source Name", kUnitNone, 1, 1), "")},
        {.id = 900002, .name = "FG_DEBUGINENABLE", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::Int32, .check = onOff(), .shadow = field<&V::debugInEnable>, .set = named<&debug::set_FG_DEBUGINENABLE<G>>, .get = &debug::get_FG_DEBUGINENABLE<G>, .node = node(C::DebugInput, "Debug Input Mode", kUnitNone, 7, 1), .mcf = kBothPasses},
        {.id = 900000, .name = "FG_DEBUGFILE", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::Text, .shadow = field<&V::debugFile>, .set = named<&debug::set_FG_DEBUGFILE<G>>, .getText = &debug::get_FG_DEBUGFILE<G>, .node = showing(node(C::DebugInput, "Debug File", kUnitNone, 7, 1), ""), .mcf = kBothPasses, .byDefault = byDefault("")},
        {.id = 900003, .name = "FG_DEBUGINSERT", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::Int32, .check = apply(), .shadow = field<&V::debugInsert>, .set = named<&debug::set_FG_DEBUGINSERT<G>>, .node = node(C::DebugInput, "Debug Insert Image", kUnitNone, 7, 1), .initially = byDefault(1)},
        {.id = 900010, .name = "FG_DEBUGWRITEPIXEL", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::UInt64, .check = range(0, kMax57, 1), .shadow = field<&V::debugWritePixel>, .set = named<&debug::set_FG_DEBUGWRITEPIXEL<G>>, .node = node(C::DebugInput, "Debug Write Pixel", kUnitNone, 7, 2)},
        {.id = 900011, .name = "FG_DEBUGWRITEFLAG", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::Int32, .check = list(debug::kWriteFlagRows), .shadow = field<&V::debugWriteFlag>, .set = named<&debug::set_FG_DEBUGWRITEFLAG<G>>, .node = node(C::DebugInput, "Debug Write Flag", kUnitNone, 7, 1)},
        {.id = 900004, .name = "FG_DEBUGOUTENABLE", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::Int32, .check = onOff(), .shadow = field<&V::debugOutEnable>, .set = named<&debug::set_FG_DEBUGOUTENABLE<G>>, .get = &debug::get_FG_DEBUGOUTENABLE<G>, .node = node(C::DebugOutput, "Debug Output Mode", kUnitNone, 7, 1), .mcf = kBothPasses},
        {.id = 900009, .name = "FG_DEBUGOUTPIXEL", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::Int32, .check = range(0, kMax32, 1), .get = &debug::getOutputValue<G, debug::kPixelValue>, .node = node(C::DebugOutput, "Debug Output Pixel", kUnitPixel, 1, 2)},
        {.id = 900012, .name = "FG_DEBUGREADY", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::Int32, .check = yesNo(), .get = &debug::get_FG_DEBUGREADY<G>, .node = node(C::DebugInput, "Debug Write Ready", kUnitNone, 1, 1)},
        {.id = 900013, .name = "FG_DEBUGSAVECONFIG", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::Text, .shadow = field<&V::debugSaveConfig>, .set = named<&debug::set_FG_DEBUGSAVECONFIG<G>>, .node = showing(node(C::Debug, "Debug Save Config", kUnitNone, 7, 1), "*.mcf")},
        {.id = 110086, .name = "FG_FILLLEVEL", .description = "Fill level of the buffers.", .form = Form::Int32, .check = range(0, 100, 1), .get = &standard::get_FG_FILLLEVEL<G>, .node = node(C::Overflow, "Buffer fill level", kUnitPercent, 1, 1)},
        {.id = 110087, .name = "FG_OVERFLOW", .description = "Signals if the image buffer is in overflow state.", .form = Form::Int32, .check = range(0, 1, 1), .read = read(slot(StatusSlot::Overflow)), .node = node(C::Overflow, "Buffer overflow", kUnitNone, 1, 1)},
        {.id = 4000, .name = "FG_PIXELDEPTH", .description = "Internal processing bit depth of the applet.", .form = Form::Int32, .check = range(0, 128, 1), .constant = &standard::pixelDepth<G>, .node = node(C::OutputFormat, "Pixel Depth", kUnitBit, 1, 1)},
        {.id = 30099, .name = "FG_CAMERASIMULATOR_ENABLE", .description = "Use internal frame generator or Camera input.", .form = Form::Int32, .check = list(calc::kSimulatorEnableRows), .shadow = field<&V::cameraSimulatorEnable>, .write = write(slot(SimulatorSlot::Enable)), .node = node(C::CameraSimulator, "Image Source", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 30102, .name = "FG_CAMERASIMULATOR_WIDTH", .description = "Image width of camera simulator. Width is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value.", .form = Form::Int32, .check = range(1, 65536, 1), .shadow = field<&V::cameraSimulatorWidth>, .set = named<&simulator::set_FG_CAMERASIMULATOR_WIDTH<G>>, .get = &simulator::get_FG_CAMERASIMULATOR_WIDTH<G>, .node = node(C::CameraSimulator, "Width", kUnitPixel, 7, 2), .mcf = pass1Only(200328), .initially = byDefault(1024)},
        {.id = 30105, .name = "FG_CAMERASIMULATOR_LINE_GAP", .description = "Gap between lines of camera simulator. Value is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value.", .form = Form::Int32, .check = range(0, 65536, 1), .shadow = field<&V::cameraSimulatorLineGap>, .set = named<&simulator::set_FG_CAMERASIMULATOR_LINE_GAP<G>>, .get = &simulator::get_FG_CAMERASIMULATOR_LINE_GAP<G>, .node = node(C::CameraSimulator, "Line Gap", kUnitPixel, 7, 2), .mcf = pass1Only(200328)},
        {.id = 200322, .name = "FG_CAMERASIMULATOR_HEIGHT", .description = "Image height of camera simulator.", .form = Form::Int32, .check = range(1, 65536, 1), .shadow = field<&V::cameraSimulatorHeight>, .set = named<&simulator::set_FG_CAMERASIMULATOR_HEIGHT<G>>, .node = node(C::CameraSimulator, "Height", kUnitPixel, 7, 2), .mcf = pass1Only(200328), .initially = byDefault(1024)},
        {.id = 200325, .name = "FG_CAMERASIMULATOR_FRAME_GAP", .description = "Line Gap between frames of camera simulator.", .form = Form::Int32, .check = range(0, 65536, 1), .shadow = field<&V::cameraSimulatorFrameGap>, .set = named<&simulator::set_FG_CAMERASIMULATOR_FRAME_GAP<G>>, .get = &simulator::get_FG_CAMERASIMULATOR_FRAME_GAP<G>, .node = node(C::CameraSimulator, "Frame Gap", kUnitPixel, 7, 2), .mcf = pass1Only(200328)},
        {.id = 200326, .name = "FG_CAMERASIMULATOR_PATTERN", .description = "Camera simulator pattern selector.", .form = Form::Int32, .check = list(calc::kSimulatorPatternRows), .shadow = field<&V::cameraSimulatorPattern>, .set = named<&simulator::set_FG_CAMERASIMULATOR_PATTERN<G>>, .node = node(C::CameraSimulator, "Pattern", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(3)},
        {.id = 200356, .name = "FG_CAMERASIMULATOR_PATTERN_OFFSET", .description = "Adds the defined value as an offset to the generated patterns.", .form = Form::Int32, .check = range(0, 255, 1), .shadow = field<&V::cameraSimulatorPatternOffset>, .write = write(slot(SimulatorSlot::Offset)), .node = node(C::CameraSimulator, "Pattern Offset", kUnitPixelValue, 7, 2), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 200327, .name = "FG_CAMERASIMULATOR_ROLL", .description = "Select rolling or static pattern.", .form = Form::Int32, .check = list(calc::kSimulatorRollRows), .shadow = field<&V::cameraSimulatorRoll>, .write = write(slot(SimulatorSlot::FrameDivisor), &simulator::frameDivisorOf), .node = node(C::CameraSimulator, "Roll", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(1)},
        {.id = 30106, .name = "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", .description = "Defines the pixel frequency of the camera simulator.", .form = Form::Double, .check = realRange(0.0, calc::kSimulatorMaxPixelFrequencyMHz, kEpsilon), .shadow = field<&V::cameraSimulatorPixelFrequency>, .set = named<&simulator::set_FG_CAMERASIMULATOR_PIXEL_FREQUENCY<G>>, .get = &simulator::get_FG_CAMERASIMULATOR_PIXEL_FREQUENCY<G>, .node = node(C::CameraSimulator, "Pixel Frequency", kUnitMHz, 7, 2), .mcf = pass1Only(200328), .initially = byDefault(40.0)},
        {.id = 200329, .name = "FG_CAMERASIMULATOR_LINERATE", .description = "Defines the line rate of the camera simulator.", .form = Form::Double, .check = realRange(calc::kSimulatorMinRate, 10000000.0, kEpsilon), .shadow = field<&V::cameraSimulatorLineRate>, .set = named<&simulator::set_FG_CAMERASIMULATOR_LINERATE<G>>, .get = &simulator::get_FG_CAMERASIMULATOR_LINERATE<G>, .node = node(C::CameraSimulator, "Line Rate", kUnitHz, 7, 2), .mcf = pass1Only(200328), .initially = byDefault(10240.0)},
        {.id = 200352, .name = "FG_CAMERASIMULATOR_FRAMERATE", .description = "Camera simulator framerate.", .form = Form::Double, .check = realRange(calc::kSimulatorMinRate, 10000000.0, kEpsilon), .shadow = field<&V::cameraSimulatorFrameRate>, .set = named<&simulator::set_FG_CAMERASIMULATOR_FRAMERATE<G>>, .get = &simulator::get_FG_CAMERASIMULATOR_FRAMERATE<G>, .node = node(C::CameraSimulator, "Framerate", kUnitHz, 7, 2), .mcf = pass1Only(200328), .initially = byDefault(10.0)},
        {.id = 200355, .name = "FG_CAMERASIMULATOR_TRIGGER_MODE", .description = "Select the trigger module to trigger the camera simulator.", .form = Form::Int32, .check = list(calc::kSimulatorTriggerModeRows), .shadow = field<&V::cameraSimulatorTriggerMode>, .set = named<&simulator::set_FG_CAMERASIMULATOR_TRIGGER_MODE<G>>, .node = node(C::CameraSimulator, "Trigger Mode", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 25110, .name = "FG_IMG_SELECT_PERIOD", .description = "Select the length of an image sequence. Only a single image of the sequence is grabbed.", .form = Form::Int32, .check = range(1, 256, 1), .shadow = field<&V::imgSelectPeriod>, .set = named<&colour::set_FG_IMG_SELECT_PERIOD<G>>, .node = node(C::ImageSelector, "Image select period", kUnitImage, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(1)},
        {.id = 25111, .name = "FG_IMG_SELECT", .description = "Defines which image in a sequence is grabbed.", .form = Form::Int32, .check = range(0, 255, 1), .shadow = field<&V::imgSelect>, .set = named<&colour::set_FG_IMG_SELECT<G>>, .node = node(C::ImageSelector, "Image select", kUnitImage, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(0)},
        {.id = 110017, .name = "FG_LUT_TYPE", .description = "Enables the LUT to be load with custom values or use the applet's processor.", .form = Form::Int32, .check = list(calc::kLutTypeRows), .shadow = field<&V::lutType>, .set = named<&lut::set_FG_LUT_TYPE<G>>, .node = node(C::LookupTable, "Type", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(3)},
        {.id = 300006, .name = "FG_LUT_IMPLEMENTATION_TYPE", .description = "Type of LUT implementation.", .form = Form::Int32, .check = list(calc::kLutImplementationRows), .constant = &standard::number<G, 0>, .node = node(C::AppletProperties, "LUT Implementation Type", kUnitNone, 1, 1)},
        {.id = 300007, .name = "FG_LUT_IN_BITS", .description = "Pixel bit depth at LUT input.", .form = Form::Int32, .check = range(0, 0, 0), .constant = &standard::lutInBits<G>, .node = node(C::AppletProperties, "LUT In Bits", kUnitBit, 1, 1)},
        {.id = 300008, .name = "FG_LUT_OUT_BITS", .description = "Pixel bit depth at LUT output.", .form = Form::Int32, .check = range(0, 0, 0), .constant = &standard::lutOutBits<G>, .node = node(C::AppletProperties, "LUT Out Bits", kUnitBit, 1, 1)},
        {.id = 300000, .name = "FG_LUT_CUSTOM_FILE", .description = "Filename with custom lookup table values.", .form = Form::Text, .shadow = field<&V::lutCustomFile>, .set = named<&lut::set_FG_LUT_CUSTOM_FILE<G>>, .node = showing(node(C::LookupTable, "Load File", kUnitNone, 7, 1), "*.lut"), .mcf = pass1Only(110017)},
        {.id = 110021, .name = "FG_LUT_SAVE_FILE", .description = "Save current LUT configuration.", .form = Form::Text, .shadow = field<&V::lutSaveFile>, .set = named<&lut::set_FG_LUT_SAVE_FILE<G>>, .node = showing(node(C::LookupTable, "Save File", kUnitNone, 7, 1), "*.lut")},
        {.id = 300004, .name = "FG_PROCESSING_OFFSET", .description = "Offset correction value. Available when LUT functionality is enabled.", .form = Form::Double, .check = realRange(-1.0, 1.0, kEpsilon), .shadow = field<&V::processingOffset>, .set = named<&lut::set_FG_PROCESSING_OFFSET<G>>, .node = node(C::Processing, "Offset", kUnitNone, 7, 1), .mcf = pass1Only(110017)},
        {.id = 300003, .name = "FG_PROCESSING_GAMMA", .description = "Gamma correction value. Available when LUT functionality is enabled.", .form = Form::Double, .check = realRange(-1000.0, 1000.0, kEpsilon), .shadow = field<&V::processingGamma>, .set = named<&lut::set_FG_PROCESSING_GAMMA<G>>, .node = node(C::Processing, "Gamma", kUnitNone, 7, 1), .mcf = pass1Only(110017), .initially = byDefault(1.0)},
        {.id = 300005, .name = "FG_PROCESSING_INVERT", .description = "Invert output. Available when LUT functionality is enabled.", .form = Form::Int32, .check = onOff(), .shadow = field<&V::processingInvert>, .set = named<&lut::set_FG_PROCESSING_INVERT<G>>, .node = node(C::Processing, "Invert", kUnitNone, 7, 1), .mcf = pass1Only(110017)},
    };
};

// The shared row of an id; an id no group shares stops the compilation where it is asked for in a
// constant table, and throws std::logic_error where a table is built at start-up.
template <class G, class C>
constexpr Row<G> row(std::int32_t id) {
    for (const Row<G>& r : Rows<G, C>::leading) {
        if (r.id == id) return r;
    }
    for (const Row<G>& r : Rows<G, C>::others) {
        if (r.id == id) return r;
    }
    throw std::logic_error("not a row every group shares");
}

// Whether every group shares the row of an id.
template <class G, class C>
constexpr bool shares(std::int32_t id) {
    for (const Row<G>& r : Rows<G, C>::leading) {
        if (r.id == id) return true;
    }
    for (const Row<G>& r : Rows<G, C>::others) {
        if (r.id == id) return true;
    }
    return false;
}

// The standard rows, then a group's own, in one table.
template <class G, class C, std::size_t N>
std::array<Row<G>, std::size(Rows<G, C>::leading) + N> followedBy(const Row<G> (&own)[N]) {
    std::array<Row<G>, std::size(Rows<G, C>::leading) + N> all{};
    std::size_t at = 0;
    for (const Row<G>& r : Rows<G, C>::leading) all[at++] = r;
    for (const Row<G>& r : own) all[at++] = r;
    return all;
}

}  // namespace orvo::models::standard_rows
