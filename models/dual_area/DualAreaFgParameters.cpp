// Fixed FG parameter tables of the dual-area applets. Cap_PairLiteFrameMosaic's table is written
// out in index order; the gray and RGB members are that table with their edits.

#include "models/dual_area/DualAreaFgParameters.h"

#include <vector>

#include "models/common/TableEdits.h"

namespace orvo::models::dual_area {
namespace {

// The base table, one row per FG parameter as {name, id, description}. Its order is the order
// fgParameterRows hands out, and ids are not sorted, so a row's position, not its id, sets its
// place. The Luma and Tri members are built from this table by removing and inserting rows, so
// moving, adding or dropping a row here changes all three tables. The edit lists below refer to
// rows by their name string, so renaming a row here also means changing the matching entry in
// those lists.
const FgParameterRow kMosaicRows[] = {
    {"FG_TIMEOUT", 600, "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
    {"FG_APPLET_VERSION", 24020, "Returns the applet version."},
    {"FG_APPLET_REVISION", 24030, "Returns the applet revision."},
    {"FG_APPLET_ID", 24010, "Returns the applet id."},
    {"FG_APPLET_BUILD_TIME", 24011, "Returns the timestamp, the hardware applet file has been generated."},
    {"FG_GDX_FILE", 24108, "The name of the Hardware-Applet (GDX) file on which this Snapforms is based."},
    {"FG_DMASTATUS", 24092, "Returns the status of the DMA transmission."},
    {"FG_CAMSTATUS", 2000, "Returns the status of a connected CameraLink camera. For CoaXPress this is not of interest."},
    {"FG_CAMSTATUS_EXTENDED", 2050, "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, 2 = CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, 6 = BufferStatus-LSB, 7 = BufferStatus-MSB"},
    {"FG_SYSTEMMONITOR_FPGA_TEMPERATURE", 200341, "Returns the current FPGA die temperature."},
    {"FG_SYSTEMMONITOR_FPGA_VCC_INT", 200342, "Returns the current FPGA internal Vcc."},
    {"FG_SYSTEMMONITOR_FPGA_VCC_AUX", 200343, "Returns the current FPGA auxiliary Vcc."},
    {"FG_SYSTEMMONITOR_FPGA_VCC_BRAM", 200372, "Returns the current FPGA BRAM Vcc."},
    {"FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", 200373, "Returns the current PCIe link width."},
    {"FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", 200374, "Returns the current PCIe link speed in Gibibyte (2^30 byte)."},
    {"FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", 200375, "Information if the PCIe link is generation 2 capable."},
    {"FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", 200376, "Information if the PCIe link partner is generation 2 capable."},
    {"FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", 200377, "Returns the PCIe trained payload size."},
    {"FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", 200378, "Information if the extension connector is present."},
    {"FG_ALTERNATIVE_BOARD_DETECTION", 200381, "Indicates if the grabber is configured for an alternative PCIe board detection algorithm."},
    {"FG_SYSTEMMONITOR_POCL_STATE_PORT_A", 200379, "Power over Camera Link state for port A."},
    {"FG_SYSTEMMONITOR_POCL_STATE_PORT_B", 200380, "Power over Camera Link state for port B."},
    {"FG_SYSTEMMONITOR_FPGA_DNA", 200349, "Returns the FPGA DNA."},
    {"FG_TRANSFER_LEN", 5210, ""},
    {"FG_NR_OF_PROCESSES", 3070, ""},
    {"FG_NR_OF_DMAS", 3050, ""},
    {"FG_NR_OF_CAMS", 3060, ""},
    {"FG_DMA_PORT", 3080, ""},
    {"FG_CAM_PORT", 3090, ""},
    {"FG_APC_STOP_TIMEOUT", 601, ""},
    {"FG_CAMERA_LINK_CAMTYPE", 11011, "Select the Camera Link Mode."},
    {"FG_USEDVAL", 5025, "Use the Camera Link DVAL signal or ignore it."},
    {"FG_CAMERA_LINK_CORE_RESET", 11012, "Reset Camera Core."},
    {"FG_CAMERA_LINK_PIXEL_CLOCK", 11013, "Returns the currently measured pixel clock."},
    {"FG_DEBUGSOURCE", 900001, "Debug-Interface, Internal Use ONLY."},
    {"FG_DEBUGSOURCENAME", 900006, "Debug-Interface, Internal Use ONLY."},
    {"FG_DEBUGINENABLE", 900002, "Debug-Interface, Internal Use ONLY."},
    {"FG_DEBUGFILE", 900000, "Debug-Interface, Internal Use ONLY."},
    {"FG_DEBUGINSERT", 900003, "Debug-Interface, Internal Use ONLY."},
    {"FG_DEBUGWRITEPIXEL", 900010, "Debug-Interface, Internal Use ONLY."},
    {"FG_DEBUGWRITEFLAG", 900011, "Debug-Interface, Internal Use ONLY."},
    {"FG_DEBUGOUTENABLE", 900004, "Debug-Interface, Internal Use ONLY."},
    {"FG_DEBUGOUTXPOS", 900007, "Debug-Interface, Internal Use ONLY."},
    {"FG_DEBUGOUTYPOS", 900008, "Debug-Interface, Internal Use ONLY."},
    {"FG_DEBUGOUTPIXEL", 900009, "Debug-Interface, Internal Use ONLY."},
    {"FG_DEBUGREADY", 900012, "Debug-Interface, Internal Use ONLY."},
    {"FG_DEBUGSAVECONFIG", 900013, "Debug-Interface, Internal Use ONLY."},
    {"FG_TAPGEOMETRY", 300111, "Select the tap geometry according to the GenICam SFNC."},
    {"FG_SENSORWIDTH", 200220, "Sensor width in selected tap geometry. Value is ignored if only one X-zone and vantage pont = Top-Left"},
    {"FG_SENSORHEIGHT", 200221, "Sensor Height in selected tap geometry. Value is ignored if only one Y-zone and vantage pont = Top-Left"},
    {"FG_VANTAGEPOINT", 300112, "Vantage point. Use for mirroring."},
    {"FG_WIDTH", 100, "Image width of the acquisition ROI."},
    {"FG_HEIGHT", 200, "Image height of the acquisition ROI."},
    {"FG_XOFFSET", 300, "X-offset of the acquisition ROI."},
    {"FG_YOFFSET", 400, "Y-offset of the acquisition ROI."},
    {"FG_FILLLEVEL", 110086, "Fill level of the buffers."},
    {"FG_OVERFLOW", 110087, "Signals if the image buffer is in overflow state."},
    {"FG_FORMAT", 700, "Pixel format of the output image."},
    {"FG_BITALIGNMENT", 4010, "Defines if the output data are right aligned or left aligned."},
    {"FG_PIXELDEPTH", 4000, "Internal processing bit depth of the applet."},
    {"FG_CUSTOM_BIT_SHIFT_RIGHT", 200396, "Define a custom right bit shift. Set FG_BITALIGNEMENT to custom."},
    {"FG_CAMERASIMULATOR_ENABLE", 30099, "Use internal frame generator or Camera input."},
    {"FG_CAMERASIMULATOR_WIDTH", 30102, "Image width of camera simulator. Width is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value."},
    {"FG_CAMERASIMULATOR_LINE_GAP", 30105, "Gap between lines of camera simulator. Value is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value."},
    {"FG_CAMERASIMULATOR_HEIGHT", 200322, "Image height of camera simulator."},
    {"FG_CAMERASIMULATOR_FRAME_GAP", 200325, "Line Gap between frames of camera simulator."},
    {"FG_CAMERASIMULATOR_PATTERN", 200326, "Camera simulator pattern selector."},
    {"FG_CAMERASIMULATOR_PATTERN_OFFSET", 200356, "Adds the defined value as an offset to the generated patterns."},
    {"FG_CAMERASIMULATOR_ROLL", 200327, "Select rolling or static pattern."},
    {"FG_CAMERASIMULATOR_SELECT_MODE", 200328, "Select input parameter for speed control."},
    {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 30106, "Defines the pixel frequency of the camera simulator."},
    {"FG_CAMERASIMULATOR_LINERATE", 200329, "Defines the line rate of the camera simulator."},
    {"FG_CAMERASIMULATOR_FRAMERATE", 200352, "Camera simulator framerate."},
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", 200355, "Select the trigger module to trigger the camera simulator."},
    {"FG_CAMERASIMULATOR_ACTIVE", 30101, "Active parts for frequency generation."},
    {"FG_CAMERASIMULATOR_PASSIVE", 30100, "Passive part for frequency generation."},
    {"FG_IMG_SELECT_PERIOD", 25110, "Select the length of an image sequence. Only a single image of the sequence is grabbed."},
    {"FG_IMG_SELECT", 25111, "Defines which image in a sequence is grabbed."},
    {"FG_LUT_TYPE", 110017, "Enables the LUT to be load with custom values or use the applet's processor."},
    {"FG_LUT_IMPLEMENTATION_TYPE", 300006, "Type of LUT implementation."},
    {"FG_LUT_IN_BITS", 300007, "Pixel bit depth at LUT input."},
    {"FG_LUT_OUT_BITS", 300008, "Pixel bit depth at LUT output."},
    {"FG_LUT_VALUE_RED", 300009, "Field with red LUT Values."},
    {"FG_LUT_VALUE_GREEN", 300010, "Field with green LUT Values."},
    {"FG_LUT_VALUE_BLUE", 300011, "Field with blue LUT Values."},
    {"FG_LUT_CUSTOM_FILE", 300000, "Filename with custom lookup table values."},
    {"FG_LUT_SAVE_FILE", 110021, "Save current LUT configuration."},
    {"FG_PROCESSING_OFFSET", 300004, "Offset correction value. Available when LUT functionality is enabled."},
    {"FG_PROCESSING_GAIN", 300002, "Gain correction value. Available when LUT functionality is enabled."},
    {"FG_PROCESSING_GAMMA", 300003, "Gamma correction value. Available when LUT functionality is enabled."},
    {"FG_PROCESSING_INVERT", 300005, "Invert output. Available when LUT functionality is enabled."},
    {"FG_BAYERINIT", 13020, "Select the Bayer pattern starting at the top left corner for the not mirrored Image. The bayer pattern will stick to the mirroring."},
    {"FG_SCALINGFACTOR_GREEN", 13030, "Green gain of the Bayer white balancing."},
    {"FG_SCALINGFACTOR_RED", 13000, "Red gain of the Bayer white balancing."},
    {"FG_SCALINGFACTOR_BLUE", 13010, "Blue gain of the Bayer white balancing."},
    {"FG_AREATRIGGERMODE", 300200, "Trigger mode for the area trigger signal generation."},
    {"FG_TRIGGERSTATE", 300201, "State of the trigger system."},
    {"FG_TRIGGER_FRAMESPERSECOND", 90, "Base frequency (=frame rate) of the trigger output."},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", 300202, "The trigger input signal frequency exceeds the allowed output frequency."},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", 300203, "Clear the exceeded period limits register."},
    {"FG_TRIGGERIN_DEBOUNCE", 300204, "Set the debounce time for trigger input signals."},
    {"FG_GPI", 140100, "Current input signal levels of all GPI inputs (Bitmask)."},
    {"FG_FRONT_GPI", 200382, "Current input signal levels of all Front GPI inputs (Bitmask)."},
    {"FG_TRIGGERIN_SRC", 8110, "Select the trigger input source for external trigger mode."},
    {"FG_TRIGGERIN_POLARITY", 8116, "Polarity of the trigger input signal."},
    {"FG_TRIGGERIN_DOWNSCALE", 300205, "Downscale of the trigger input signals."},
    {"FG_TRIGGERIN_DOWNSCALE_PHASE", 300206, "Select the pulse index for each downscale series."},
    {"FG_SENDSOFTWARETRIGGER", 8800, "Add pulses to trigger queue."},
    {"FG_SOFTWARETRIGGER_IS_BUSY", 110075, "Check if the trigger system is still processing software trigger pulses."},
    {"FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", 8802, "Number of pulses in queue which have to be processed."},
    {"FG_TRIGGERIN_STATS_SOURCE", 200398, "Select the trigger input source for statistics."},
    {"FG_TRIGGERIN_STATS_POLARITY", 200399, "Polarity of the trigger input signal for statistics."},
    {"FG_TRIGGERIN_STATS_PULSECOUNT", 300207, "Pulse count of input."},
    {"FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", 300208, "Clear the input signal pulse counter."},
    {"FG_TRIGGERIN_STATS_FREQUENCY", 300209, "Current Frequency of the input pulses."},
    {"FG_TRIGGERIN_STATS_MINFREQUENCY", 300210, "The detected minimum input frequency."},
    {"FG_TRIGGERIN_STATS_MAXFREQUENCY", 300211, "The detected maximum input frequency."},
    {"FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", 300212, "Clear minimum and maximum frequency measurement."},
    {"FG_TRIGGER_MULTIPLY_PULSES", 300213, "Upscale i.e. duplicate each external or software generated trigger pulse with a period specified by FG_TRIGGER_FRAMESPERSEC."},
    {"FG_TRIGGERQUEUE_MODE", 300214, "Enable or disable the trigger queue and output frequency limitation specified by FG_TRIGGER_FRAMESPERSEC."},
    {"FG_TRIGGERQUEUE_FILLLEVEL", 300215, "Filllevel of trigger queue."},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", 300240, "Set the threshold for generating a queue fill level ON event."},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", 300241, "Set the threshold for generating a queue fill level OFF event."},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", 300216, "Downscale factor of the pulse form generator input."},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", 300217, "Select the pulse index for each downscale series."},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", 300218, "Delay between the input and the output."},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", 300219, "Signal Output Width."},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", 300220, "Downscale factor of the pulse form generator input."},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", 300221, "Select the pulse index for each downscale series."},
    {"FG_TRIGGER_PULSEFORMGEN1_DELAY", 300222, "Delay between the input and the output."},
    {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", 300223, "Signal Output Width."},
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", 300224, "Downscale factor of the pulse form generator input."},
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", 300225, "Select the pulse index for each downscale series."},
    {"FG_TRIGGER_PULSEFORMGEN2_DELAY", 300226, "Delay between the input and the output."},
    {"FG_TRIGGER_PULSEFORMGEN2_WIDTH", 300227, "Signal Output Width."},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", 300228, "Downscale factor of the pulse form generator input."},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", 300229, "Select the pulse index for each downscale series."},
    {"FG_TRIGGER_PULSEFORMGEN3_DELAY", 300230, "Delay between the input and the output."},
    {"FG_TRIGGER_PULSEFORMGEN3_WIDTH", 300231, "Signal Output Width."},
    {"FG_TRIGGERCC_SELECT0", 300250, "Select the output source."},
    {"FG_TRIGGERCC_SELECT1", 300251, "Select the output source."},
    {"FG_TRIGGERCC_SELECT2", 300252, "Select the output source."},
    {"FG_TRIGGERCC_SELECT3", 300253, "Select the output source."},
    {"FG_TRIGGEROUT_SELECT_GPO_0", 200384, "Select the output source for this GPO."},
    {"FG_TRIGGEROUT_SELECT_GPO_1", 200385, "Select the output source for this GPO."},
    {"FG_TRIGGEROUT_SELECT_GPO_2", 200386, "Select the output source for this GPO."},
    {"FG_TRIGGEROUT_SELECT_GPO_3", 200387, "Select the output source for this GPO."},
    {"FG_TRIGGEROUT_SELECT_GPO_4", 200388, "Select the output source for this GPO."},
    {"FG_TRIGGEROUT_SELECT_GPO_5", 200389, "Select the output source for this GPO."},
    {"FG_TRIGGEROUT_SELECT_GPO_6", 200390, "Select the output source for this GPO."},
    {"FG_TRIGGEROUT_SELECT_GPO_7", 200391, "Select the output source for this GPO."},
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_0", 200392, "Select the output source for this Front GPO."},
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_1", 200393, "Select the output source for this Front GPO."},
    {"FG_TRIGGEROUT_STATS_SOURCE", 300236, "Select the pulse form generator which has to be analyzed."},
    {"FG_TRIGGEROUT_STATS_PULSECOUNT", 300237, "Pulse count."},
    {"FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", 300238, "Clear pulse counter."},
    {"FG_MISSING_CAMERA_FRAME_RESPONSE", 300248, "Frame grabber received no frame for trigger pulse."},
    {"FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", 300249, "Clear Missing Camera Frame Response Register."},
    {"FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242, "Select the pulse form generator for event monitoring."},
};
// Ties the literal table to kMosaicFgParameterCount from the header. Adding or removing a row
// fails compilation until the constant follows. The gray and RGB counts in the header are derived
// from this base count through the edit lists, so a change here moves them as well.
static_assert(std::size(kMosaicRows) == kMosaicFgParameterCount);

// Gray: one lookup table with its own enable switch; no colour tables, Bayer pattern or white
// balance.
constexpr std::string_view kLumaRemoved[] = {
    "FG_LUT_VALUE_RED",
    "FG_LUT_VALUE_GREEN",
    "FG_LUT_VALUE_BLUE",
    "FG_BAYERINIT",
    "FG_SCALINGFACTOR_GREEN",
    "FG_SCALINGFACTOR_RED",
    "FG_SCALINGFACTOR_BLUE",
};
// The gray member's own switch for the lookup table and processing, id 12030. The base table has
// no such row.
const FgParameterRow kLumaLutEnable[] = {
    {"FG_LUT_ENABLE", 12030, "Switch the LUT and processing functionality on or off."},
};
// A single LUT value field, id 300001. It takes the place of the three per-colour value fields
// (300009 to 300011) that kLumaRemoved drops.
const FgParameterRow kLumaLutValue[] = {
    {"FG_LUT_VALUE", 300001, "Field with LUT Values."},
};
// Each insertion pairs an anchor row name with the rows to insert there; the exact side of the
// anchor is set by applyTableEdits. Both anchors, FG_IMG_SELECT and FG_LUT_OUT_BITS, are rows that
// kLumaRemoved keeps. This puts the enable switch among the image-select and LUT rows, and the
// single value field beside the LUT bit depths.
const RowInsertion<FgParameterRow> kLumaInserted[] = {
    {"FG_IMG_SELECT", kLumaLutEnable},
    {"FG_LUT_OUT_BITS", kLumaLutValue},
};

// RGB: fixed bit alignment, no Bayer pattern; the white balance is the RGB one (red, blue, green).
constexpr std::string_view kTriRemoved[] = {
    "FG_BITALIGNMENT",
    "FG_CUSTOM_BIT_SHIFT_RIGHT",
    "FG_BAYERINIT",
    "FG_SCALINGFACTOR_GREEN",
    "FG_SCALINGFACTOR_RED",
    "FG_SCALINGFACTOR_BLUE",
};
// The white-balance rows keep the ids the base table gives them (13000, 13010, 13030). They come
// back in red, blue, green order with RGB descriptions. kTriRemoved names the base rows of the
// same names, which these replace.
const FgParameterRow kTriWhiteBalance[] = {
    {"FG_SCALINGFACTOR_RED", 13000, "Red gain of the Rgb white balancing."},
    {"FG_SCALINGFACTOR_BLUE", 13010, "Blue gain of the Rgb white balancing."},
    {"FG_SCALINGFACTOR_GREEN", 13030, "Green gain of the Rgb white balancing."},
};
// FG_PROCESSING_INVERT is the row right before FG_BAYERINIT in the base table. The re-ordered
// gains therefore land next to the place where the removed Bayer and white-balance rows stood.
const RowInsertion<FgParameterRow> kTriInserted[] = {
    {"FG_PROCESSING_INVERT", kTriWhiteBalance},
};

// Builds one member's rows as a fresh vector. The gray and RGB members run the base table through
// applyTableEdits with their own removal and insertion lists; the Mosaic member is a plain copy.
// The vector is returned by value so fgParameterRows can keep each result in a static.
std::vector<FgParameterRow> buildRows(DualAreaApplet applet) {
    switch (applet) {
    case DualAreaApplet::kLuma:
        // Gray: 7 rows dropped (three colour LUT value fields, the Bayer start pattern, three
        // white-balance gains) and 2 inserted, giving 159 − 7 + 2 = 154, the value of
        // kLumaFgParameterCount.
        return applyTableEdits<FgParameterRow>(kMosaicRows, kLumaRemoved, kLumaInserted);
    case DualAreaApplet::kTri:
        // RGB: 6 rows dropped (bit alignment, custom right shift, Bayer start pattern, three
        // gains) and the 3 gains put back, giving 159 − 6 + 3 = 156. This matches
        // appendFormatRows, which registers no FG_BITALIGNMENT or FG_CUSTOM_BIT_SHIFT_RIGHT rows
        // for kTri.
        return applyTableEdits<FgParameterRow>(kMosaicRows, kTriRemoved, kTriInserted);
    case DualAreaApplet::kMosaic:
        break;
    }
    // Reached by kMosaic through the break, and also by any value outside the three enumerators;
    // both get the full 159-row base table.
    return {std::begin(kMosaicRows), std::end(kMosaicRows)};
}

}  // namespace

// Hands out a span over one of three vectors built on first use. The spans stay valid until the
// program ends because the vectors are function-local statics that are never rebuilt or changed
// after construction.
std::span<const FgParameterRow> fgParameterRows(DualAreaApplet applet) {
    // Each static is initialised the first time control passes it, and all three declarations come
    // before the switch. The first call therefore builds all three tables, whatever applet it asks
    // for. The language guarantees this initialisation runs once, even when first calls come from
    // several threads at once.
    static const std::vector<FgParameterRow> mosaic = buildRows(DualAreaApplet::kMosaic);
    static const std::vector<FgParameterRow> luma = buildRows(DualAreaApplet::kLuma);
    static const std::vector<FgParameterRow> tri = buildRows(DualAreaApplet::kTri);
    // Each case converts the matching static vector to a span. The span views the vector's rows
    // and holds no copy of its own.
    switch (applet) {
    case DualAreaApplet::kLuma: return luma;
    case DualAreaApplet::kTri: return tri;
    case DualAreaApplet::kMosaic: break;
    }
    // kMosaic and any value outside the enumeration end up here, matching the fallback in
    // buildRows.
    return mosaic;
}

}  // namespace orvo::models::dual_area
