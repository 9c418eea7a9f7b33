// The reference rows of the single-line group (Cap_SoloMaxStripMosaic_RG_GB): one row per FG
// parameter in index order, each with everything the system knows of the parameter (FgRow.h),
// the orders the system fixes apart from the rows, and the updaters that follow a change. The
// forms are the common ones of every line group; the tree's categories are the line groups'
// (LineCategories.h).
//
// The Bayer stage and the sampling rate are the common line Bayer form's (LineBayerForm.h).

#include <limits>

#include "models/common/calc/BayerPhase.h"
#include "models/common/calc/CameraSimulatorCalc.h"
#include "models/common/calc/CommonEnumRows.h"
#include "models/common/calc/ImageTrigger.h"
#include "models/common/calc/LineTrigger.h"
#include "models/common/calc/LookupTableCalc.h"
#include "models/common/calc/OutputFormat.h"
#include "models/common/calc/RegionOfInterest.h"
#include "models/common/calc/SignalRouting.h"
#include "models/common/calc/SingleCameraTypes.h"
#include "models/common/calc/TapGeometrySorter.h"
#include "models/common/engine/Adapters.h"
#include "models/common/forms/CameraForm.h"
#include "models/common/forms/ColourForm.h"
#include "models/common/forms/DebugForm.h"
#include "models/common/forms/ImageTriggerForm.h"
#include "models/common/forms/LineCategories.h"
#include "models/common/forms/LineBayerForm.h"
#include "models/common/forms/LineRegionForm.h"
#include "models/common/forms/LineRows.h"
#include "models/common/forms/LineTriggerForm.h"
#include "models/common/forms/LutForm.h"
#include "models/common/forms/ShaftEncoderForm.h"
#include "models/common/forms/SignalRoutingForm.h"
#include "models/common/forms/SimulatorForm.h"
#include "models/common/forms/StandardForm.h"
#include "models/common/forms/StandardSlots.h"
#include "models/single_line/SingleLineGroup.h"
#include "models/single_line/SingleLineSlots.h"

namespace orvo::models::single_line {
namespace {

using G = SingleLineGroup;
using V = SingleLineValues;
using C = LineCategory;

template <auto M, std::size_t I>
constexpr Shadow<V> element = elementOf<V, M, I>();

// Used only as the step of FG_PROCESSING_GAIN's real range, from 0.0 to 256.0. The gain's check
// therefore declares the finest step a double offers near 1.0, not a coarse grid. Its start value,
// 1.0, lies inside that range.
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();   // 2^-52

// Most rows are the common line row for their id (line_rows::row<G>). A full initialiser is used
// where this group's row differs from the common one, for example in its check list, range,
// shadow, setter, tree node or default. The members' rules find rows by id (fg::kFormat,
// fg::kPixeldepth, fg::kBayerinit and so on), so these ids are the anchors for every edit. Example
// of the region ranges: FG_WIDTH runs from 8 to 16384 in steps of 8, so FG_XOFFSET stops at 16384
// − 8 = 16376. FG_HEIGHT runs from 4 to 16777214 in steps of 2, so FG_YOFFSET stops at 16777214 −
// 4 = 16777210.
constexpr SingleLineRow kRows[] = {
    line_rows::row<G>(600),   // FG_TIMEOUT
    line_rows::row<G>(24020),   // FG_APPLET_VERSION
    line_rows::row<G>(24030),   // FG_APPLET_REVISION
    line_rows::row<G>(24010),   // FG_APPLET_ID
    line_rows::row<G>(24011),   // FG_APPLET_BUILD_TIME
    line_rows::row<G>(24108),   // FG_GDX_FILE
    line_rows::row<G>(24092),   // FG_DMASTATUS
    line_rows::row<G>(2000),   // FG_CAMSTATUS
    line_rows::row<G>(2050),   // FG_CAMSTATUS_EXTENDED
    line_rows::row<G>(200341),   // FG_SYSTEMMONITOR_FPGA_TEMPERATURE
    line_rows::row<G>(200342),   // FG_SYSTEMMONITOR_FPGA_VCC_INT
    line_rows::row<G>(200343),   // FG_SYSTEMMONITOR_FPGA_VCC_AUX
    line_rows::row<G>(200372),   // FG_SYSTEMMONITOR_FPGA_VCC_BRAM
    line_rows::row<G>(200373),   // FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH
    line_rows::row<G>(200374),   // FG_SYSTEMMONITOR_CURRENT_LINK_SPEED
    line_rows::row<G>(200375),   // FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE
    line_rows::row<G>(200376),   // FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE
    line_rows::row<G>(200377),   // FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE
    line_rows::row<G>(200378),   // FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT
    line_rows::row<G>(200381),   // FG_ALTERNATIVE_BOARD_DETECTION
    line_rows::row<G>(200379),   // FG_SYSTEMMONITOR_POCL_STATE_PORT_A
    line_rows::row<G>(200380),   // FG_SYSTEMMONITOR_POCL_STATE_PORT_B
    line_rows::row<G>(200349),   // FG_SYSTEMMONITOR_FPGA_DNA
    line_rows::row<G>(5210),   // FG_TRANSFER_LEN
    line_rows::row<G>(3070),   // FG_NR_OF_PROCESSES
    line_rows::row<G>(3050),   // FG_NR_OF_DMAS
    line_rows::row<G>(3060),   // FG_NR_OF_CAMS
    line_rows::row<G>(3080),   // FG_DMA_PORT
    line_rows::row<G>(3090),   // FG_CAM_PORT
    line_rows::row<G>(601),   // FG_APC_STOP_TIMEOUT
    {.id = 11011, .name = "FG_CAMERA_LINK_CAMTYPE", .description = "Select the Camera Link Mode.", .form = Form::Int32, .check = list(calc::kFullCameraTypeRows), .shadow = field<&V::cameraLinkCamType>, .set = named<&camera::set_FG_CAMERA_LINK_CAMTYPE<G>>, .node = node(C::CameraLink, "Input Format", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(308)},
    line_rows::row<G>(5025),   // FG_USEDVAL
    line_rows::row<G>(11012),   // FG_CAMERA_LINK_CORE_RESET
    {.id = 11014, .name = "FG_CAMERA_LINK_PIXEL_CLOCK_X", .description = "Returns the currently measured pixel clock for Camera Link chip X.", .form = Form::Int32, .check = range(0, 85, 1), .read = read(slot(CameraSlot::PixelClock)), .node = node(C::CameraLink, "Pixel Clock X", kUnitMHz, 1, 1)},
    {.id = 11015, .name = "FG_CAMERA_LINK_PIXEL_CLOCK_Y", .description = "Returns the currently measured pixel clock for Camera Link chip Y.", .form = Form::Int32, .check = range(0, 85, 1), .read = read(slot(LineSlot::PixelClockY)), .node = node(C::CameraLink, "Pixel Clock Y", kUnitMHz, 1, 1)},
    {.id = 11016, .name = "FG_CAMERA_LINK_PIXEL_CLOCK_Z", .description = "Returns the currently measured pixel clock for Camera Link chip Z.", .form = Form::Int32, .check = range(0, 85, 1), .read = read(slot(LineSlot::PixelClockZ)), .node = node(C::CameraLink, "Pixel Clock Z", kUnitMHz, 1, 1)},
    line_rows::row<G>(900001),   // FG_DEBUGSOURCE
    line_rows::row<G>(900006),   // FG_DEBUGSOURCENAME
    line_rows::row<G>(900002),   // FG_DEBUGINENABLE
    line_rows::row<G>(900000),   // FG_DEBUGFILE
    line_rows::row<G>(900003),   // FG_DEBUGINSERT
    line_rows::row<G>(900010),   // FG_DEBUGWRITEPIXEL
    line_rows::row<G>(900011),   // FG_DEBUGWRITEFLAG
    line_rows::row<G>(900004),   // FG_DEBUGOUTENABLE
    {.id = 900007, .name = "FG_DEBUGOUTXPOS", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::Int32, .check = range(8, 16384, 1), .get = &debug::getOutputValue<G, debug::kXPosition>, .node = node(C::DebugOutput, "Debug Output XPosition", kUnitPixel, 1, 1)},
    {.id = 900008, .name = "FG_DEBUGOUTYPOS", .description = "Debug-Interface, Internal Use ONLY.", .form = Form::Int32, .check = range(4, 16777214, 1), .get = &debug::getOutputValue<G, debug::kYPosition>, .node = node(C::DebugOutput, "Debug Output YPosition", kUnitPixel, 1, 1)},
    line_rows::row<G>(900009),   // FG_DEBUGOUTPIXEL
    line_rows::row<G>(900012),   // FG_DEBUGREADY
    line_rows::row<G>(900013),   // FG_DEBUGSAVECONFIG
    {.id = 300111, .name = "FG_TAPGEOMETRY", .description = "Select the tap geometry according to the GenICam SFNC.", .form = Form::Int32, .check = list(calc::kFullTapGeometryRows), .shadow = field<&V::tapGeometry>, .set = named<&line_region::set_FG_TAPGEOMETRY<G>>, .node = node(C::TapGeometry, "Tap Geometry", kUnitNone, 3, 1), .mcf = kBothPasses, .byDefault = byDefault(0x01800000)},
    {.id = 200220, .name = "FG_SENSORWIDTH", .description = "Sensor width in selected tap geometry. Value is ignored if only one X-zone and vantage pont = Top-Left", .form = Form::Int32, .check = range(8, 16384, 1), .shadow = field<&V::sensorWidth>, .set = named<&line_region::set_FG_SENSORWIDTH<G>>, .node = node(C::TapGeometry, "Sensor Width", kUnitPixel, 3, 2), .mcf = kBothPasses, .byDefault = byDefault(1024)},
    line_rows::row<G>(300112),   // FG_VANTAGEPOINT
    {.id = 100, .name = "FG_WIDTH", .description = "Image width of the acquisition ROI.", .form = Form::Int32, .check = range(8, 16384, 8), .shadow = field<&V::width>, .set = named<&line_region::set_FG_WIDTH<G>>, .node = node(C::Roi, "Width", kUnitPixel, 3, 2), .mcf = kBothPasses, .byDefault = byDefault(1024)},
    {.id = 200, .name = "FG_HEIGHT", .description = "Image height of the acquisition ROI.", .form = Form::Int32, .check = range(4, 16777214, 2), .shadow = field<&V::height>, .set = named<&line_region::set_FG_HEIGHT<G>>, .node = node(C::Roi, "Height", kUnitPixel, 3, 2), .mcf = kBothPasses, .byDefault = byDefault(1024)},
    {.id = 300, .name = "FG_XOFFSET", .description = "X-offset of the acquisition ROI.", .form = Form::Int32, .check = range(0, 16376, 8), .shadow = field<&V::xOffset>, .set = named<&line_region::set_FG_XOFFSET<G>>, .node = node(C::Roi, "XOffset", kUnitPixel, 3, 2), .mcf = kBothPasses, .byDefault = byDefault(0)},
    {.id = 400, .name = "FG_YOFFSET", .description = "Y-offset of the acquisition ROI.", .form = Form::Int32, .check = range(0, 16777210, 2), .shadow = field<&V::yOffset>, .set = named<&line_region::set_FG_YOFFSET<G>>, .node = node(C::Roi, "YOffset", kUnitPixel, 3, 2), .mcf = kBothPasses, .byDefault = byDefault(0)},
    line_rows::row<G>(110086),   // FG_FILLLEVEL
    line_rows::row<G>(110087),   // FG_OVERFLOW
    {.id = 700, .name = "FG_FORMAT", .description = "Pixel format of the output image.", .form = Form::Int32, .check = list(calc::kRgb24OutputFormatRows), .shadow = field<&V::format>, .set = named<&camera::set_FG_FORMAT<G>>, .node = node(C::OutputFormat, "Output Format", kUnitNone, 3, 1), .mcf = kBothPasses, .byDefault = byDefault(2)},
    line_rows::row<G>(4000),   // FG_PIXELDEPTH
    line_rows::row<G>(30099),   // FG_CAMERASIMULATOR_ENABLE
    line_rows::row<G>(30102),   // FG_CAMERASIMULATOR_WIDTH
    line_rows::row<G>(30105),   // FG_CAMERASIMULATOR_LINE_GAP
    line_rows::row<G>(200322),   // FG_CAMERASIMULATOR_HEIGHT
    line_rows::row<G>(200325),   // FG_CAMERASIMULATOR_FRAME_GAP
    line_rows::row<G>(200326),   // FG_CAMERASIMULATOR_PATTERN
    line_rows::row<G>(200356),   // FG_CAMERASIMULATOR_PATTERN_OFFSET
    line_rows::row<G>(200327),   // FG_CAMERASIMULATOR_ROLL
    line_rows::row<G>(200328),   // FG_CAMERASIMULATOR_SELECT_MODE
    line_rows::row<G>(30106),   // FG_CAMERASIMULATOR_PIXEL_FREQUENCY
    line_rows::row<G>(200329),   // FG_CAMERASIMULATOR_LINERATE
    line_rows::row<G>(200352),   // FG_CAMERASIMULATOR_FRAMERATE
    line_rows::row<G>(200355),   // FG_CAMERASIMULATOR_TRIGGER_MODE
    {.id = 30101, .name = "FG_CAMERASIMULATOR_ACTIVE", .description = "Active parts for frequency generation.", .form = Form::Int32, .check = range(4, 2000, 1), .get = &simulator::get_FG_CAMERASIMULATOR_ACTIVE<G>, .node = node(C::CameraSimulator, "Active Parts", kUnitPixel, 1, 1), .mcf = kSavedOnly},
    {.id = 30100, .name = "FG_CAMERASIMULATOR_PASSIVE", .description = "Passive part for frequency generation.", .form = Form::Int32, .check = range(4, 2000, 1), .get = &simulator::get_FG_CAMERASIMULATOR_PASSIVE<G>, .node = node(C::CameraSimulator, "Passive Parts", kUnitPixel, 1, 1), .mcf = kSavedOnly},
    line_rows::row<G>(25110),   // FG_IMG_SELECT_PERIOD
    line_rows::row<G>(25111),   // FG_IMG_SELECT
    line_rows::row<G>(13000),   // FG_SCALINGFACTOR_RED
    line_rows::row<G>(13010),   // FG_SCALINGFACTOR_BLUE
    line_rows::row<G>(13030),   // FG_SCALINGFACTOR_GREEN
    {.id = 13020, .name = "FG_BAYERINIT", .description = "Select the Bayer pattern starting at the top left corner.", .form = Form::Int32, .check = list(calc::kBayerPatternRows), .shadow = field<&V::bayerInit>, .set = named<&line_bayer::set_FG_BAYERINIT<G>>, .node = node(C::ColorInterpolation, "Bayer Init Value", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(2)},
    {.id = 200365, .name = "FG_SAMPLING_RATE", .description = "Define the sampling rate of the object. Select 'Single' if the object is sampled once by the camera or 'Double' if the object is sampled twice. In 'Single' mode, the line feed speed is twice than in 'Double' mode. Note that this parameter influences the range of parameter FG_HEIGHT.", .form = Form::Int32, .check = list(calc::kSamplingRateRows), .shadow = field<&V::samplingRate>, .set = named<&line_bayer::set_FG_SAMPLING_RATE<G>>, .node = node(C::ColorInterpolation, "Line Sampling Rate", kUnitNone, 3, 1), .mcf = kBothPasses, .byDefault = byDefault(2)},
    line_rows::row<G>(110017),   // FG_LUT_TYPE
    line_rows::row<G>(300006),   // FG_LUT_IMPLEMENTATION_TYPE
    line_rows::row<G>(300007),   // FG_LUT_IN_BITS
    line_rows::row<G>(300008),   // FG_LUT_OUT_BITS
    {.id = 300009, .name = "FG_LUT_VALUE_RED", .description = "Field with red LUT Values.", .form = Form::Lut, .set = lutRecord<&lut::setTableRange<G, lut::kRed>, &lut::setTableEntry<G, lut::kRed>>, .get = &lut::getTable<G, lut::kRed>, .node = node(C::LookupTable, "Red LUT Values", kUnitNone, 7, 1)},
    {.id = 300010, .name = "FG_LUT_VALUE_GREEN", .description = "Field with green LUT Values.", .form = Form::Lut, .set = lutRecord<&lut::setTableRange<G, lut::kGreen>, &lut::setTableEntry<G, lut::kGreen>>, .get = &lut::getTable<G, lut::kGreen>, .node = node(C::LookupTable, "Green LUT Values", kUnitNone, 7, 1)},
    {.id = 300011, .name = "FG_LUT_VALUE_BLUE", .description = "Field with blue LUT Values.", .form = Form::Lut, .set = lutRecord<&lut::setTableRange<G, lut::kBlue>, &lut::setTableEntry<G, lut::kBlue>>, .get = &lut::getTable<G, lut::kBlue>, .node = node(C::LookupTable, "Blue LUT Values", kUnitNone, 7, 1)},
    line_rows::row<G>(300000),   // FG_LUT_CUSTOM_FILE
    line_rows::row<G>(110021),   // FG_LUT_SAVE_FILE
    line_rows::row<G>(300004),   // FG_PROCESSING_OFFSET
    {.id = 300002, .name = "FG_PROCESSING_GAIN", .description = "Gain correction value. Available when LUT functionality is enabled.", .form = Form::Double, .check = realRange(0.0, 256.0, kEpsilon), .shadow = field<&V::processingGain>, .set = named<&lut::set_FG_PROCESSING_GAIN<G>>, .node = node(C::Processing, "Gain", kUnitNone, 7, 1), .mcf = pass1Only(110017), .initially = byDefault(1.0)},
    line_rows::row<G>(300003),   // FG_PROCESSING_GAMMA
    line_rows::row<G>(300005),   // FG_PROCESSING_INVERT
    line_rows::row<G>(8102),   // FG_LINETRIGGERMODE
    line_rows::row<G>(8300),   // FG_EXSYNCON
    line_rows::row<G>(8112),   // FG_LINETRIGGERINSRC
    line_rows::row<G>(8115),   // FG_LINETRIGGERINPOLARITY
    line_rows::row<G>(110063),   // FG_LINETRIGGERDEBOUNCING
    line_rows::row<G>(24040),   // FG_LINE_DOWNSCALE
    line_rows::row<G>(24050),   // FG_LINE_DOWNSCALEINIT
    line_rows::row<G>(9110),   // FG_SHAFTENCODERON
    line_rows::row<G>(110065),   // FG_SHAFTENCODERMODE
    line_rows::row<G>(9100),   // FG_SHAFTENCODERINSRC
    line_rows::row<G>(9120),   // FG_SHAFTENCODERLEADING
    line_rows::row<G>(200370),   // FG_SHAFTENCODER_COMPENSATION_ENABLE
    line_rows::row<G>(200371),   // FG_SHAFTENCODER_COMPENSATION_COUNT
    line_rows::row<G>(96),   // FG_LINEPERIODE
    line_rows::row<G>(10030),   // FG_LINEEXPOSURE
    line_rows::row<G>(8420),   // FG_EXSYNCPOLARITY
    line_rows::row<G>(8900),   // FG_LINETRIGGERDELAY
    line_rows::row<G>(8104),   // FG_IMGTRIGGERMODE
    line_rows::row<G>(8106),   // FG_IMGTRIGGERON
    line_rows::row<G>(8600),   // FG_FLASHON
    {.id = 110067, .name = "FG_IMGTRIGGER_ASYNC_HEIGHT", .description = "Total image height in lines in case of multi buffer mode. Only relevant if a Multibuffer image trigger mode is used.", .form = Form::Int32, .check = range(4, calc::kImageTriggerAsyncHeightMax, 1), .shadow = field<&V::imgTriggerAsyncHeight>, .set = named<&image_trigger::set_FG_IMGTRIGGER_ASYNC_HEIGHT<G>>, .node = node(C::ImageTrigger, "Async Image Trigger Height", kUnitLines, 3, 1), .mcf = kBothPasses, .byDefault = byDefault(1024)},
    line_rows::row<G>(110066),   // FG_IMGTRIGGER_IS_BUSY
    line_rows::row<G>(8113),   // FG_IMGTRIGGERINSRC
    line_rows::row<G>(8116),   // FG_IMGTRIGGERINPOLARITY
    line_rows::row<G>(8118),   // FG_IMGTRIGGERGATEDELAY
    line_rows::row<G>(110064),   // FG_IMGTRIGGERDEBOUNCING
    line_rows::row<G>(24060),   // FG_FLASH_POLARITY
    line_rows::row<G>(8700),   // FG_STROBEPULSEDELAY
    line_rows::row<G>(8800),   // FG_SENDSOFTWARETRIGGER
    line_rows::row<G>(8801),   // FG_SETSOFTWARETRIGGER
    {.id = 14041, .name = "FG_CC1_SOURCE", .description = "CC 1 signal mapping, in most cameras used for exposure control.", .form = Form::Int32, .check = list(calc::kSingleCameraOutputSourceRows), .shadow = element<&V::ccSource, 0>, .set = named<&routing::setCcSource<G, 0>>, .node = node(C::CcSignalMapping, "CC 1", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(2000)},
    line_rows::row<G>(14031),   // FG_CC1_POLARITY
    {.id = 14042, .name = "FG_CC2_SOURCE", .description = "CC 2 signal mapping", .form = Form::Int32, .check = list(calc::kSingleCameraOutputSourceRows), .shadow = element<&V::ccSource, 1>, .set = named<&routing::setCcSource<G, 1>>, .node = node(C::CcSignalMapping, "CC 2", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(5)},
    line_rows::row<G>(14032),   // FG_CC2_POLARITY
    {.id = 14043, .name = "FG_CC3_SOURCE", .description = "CC 3 signal mapping, in most cameras used as direction related input.", .form = Form::Int32, .check = list(calc::kSingleCameraOutputSourceRows), .shadow = element<&V::ccSource, 2>, .set = named<&routing::setCcSource<G, 2>>, .node = node(C::CcSignalMapping, "CC 3", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(5)},
    line_rows::row<G>(14033),   // FG_CC3_POLARITY
    {.id = 14044, .name = "FG_CC4_SOURCE", .description = "CC 4 signal mapping", .form = Form::Int32, .check = list(calc::kSingleCameraOutputSourceRows), .shadow = element<&V::ccSource, 3>, .set = named<&routing::setCcSource<G, 3>>, .node = node(C::CcSignalMapping, "CC 4", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(5)},
    line_rows::row<G>(14034),   // FG_CC4_POLARITY
    {.id = 200384, .name = "FG_TRIGGEROUT_GPO_0_SOURCE", .description = "Select the signal source for GPO 0 output", .form = Form::Int32, .check = list(calc::kSingleCameraOutputSourceRows), .shadow = element<&V::outputSource, 0>, .set = named<&routing::setOutputSource<G, 0>>, .get = &routing::getOutputSource<G, 0>, .node = node(C::Gpo, "GPO 0 Source", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(2002)},
    line_rows::row<G>(200410),   // FG_TRIGGEROUT_GPO_0_POLARITY
    {.id = 200385, .name = "FG_TRIGGEROUT_GPO_1_SOURCE", .description = "Select the signal source for GPO 1 output", .form = Form::Int32, .check = list(calc::kSingleCameraOutputSourceRows), .shadow = element<&V::outputSource, 1>, .set = named<&routing::setOutputSource<G, 1>>, .get = &routing::getOutputSource<G, 1>, .node = node(C::Gpo, "GPO 1 Source", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(2001)},
    line_rows::row<G>(200411),   // FG_TRIGGEROUT_GPO_1_POLARITY
    {.id = 200386, .name = "FG_TRIGGEROUT_GPO_2_SOURCE", .description = "Select the signal source for GPO 2 output", .form = Form::Int32, .check = list(calc::kSingleCameraOutputSourceRows), .shadow = element<&V::outputSource, 2>, .set = named<&routing::setOutputSource<G, 2>>, .get = &routing::getOutputSource<G, 2>, .node = node(C::Gpo, "GPO 2 Source", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(2000)},
    line_rows::row<G>(200412),   // FG_TRIGGEROUT_GPO_2_POLARITY
    {.id = 200387, .name = "FG_TRIGGEROUT_GPO_3_SOURCE", .description = "Select the signal source for GPO 3 output", .form = Form::Int32, .check = list(calc::kSingleCameraOutputSourceRows), .shadow = element<&V::outputSource, 3>, .set = named<&routing::setOutputSource<G, 3>>, .get = &routing::getOutputSource<G, 3>, .node = node(C::Gpo, "GPO 3 Source", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(5)},
    line_rows::row<G>(200413),   // FG_TRIGGEROUT_GPO_3_POLARITY
    {.id = 200388, .name = "FG_TRIGGEROUT_GPO_4_SOURCE", .description = "Select the signal source for GPO 4 output", .form = Form::Int32, .check = list(calc::kSingleCameraOutputSourceRows), .shadow = element<&V::outputSource, 4>, .set = named<&routing::setOutputSource<G, 4>>, .get = &routing::getOutputSource<G, 4>, .node = node(C::Gpo, "GPO 4 Source", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(5)},
    line_rows::row<G>(200414),   // FG_TRIGGEROUT_GPO_4_POLARITY
    {.id = 200389, .name = "FG_TRIGGEROUT_GPO_5_SOURCE", .description = "Select the signal source for GPO 5 output", .form = Form::Int32, .check = list(calc::kSingleCameraOutputSourceRows), .shadow = element<&V::outputSource, 5>, .set = named<&routing::setOutputSource<G, 5>>, .get = &routing::getOutputSource<G, 5>, .node = node(C::Gpo, "GPO 5 Source", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(5)},
    line_rows::row<G>(200415),   // FG_TRIGGEROUT_GPO_5_POLARITY
    {.id = 200390, .name = "FG_TRIGGEROUT_GPO_6_SOURCE", .description = "Select the signal source for GPO 6 output", .form = Form::Int32, .check = list(calc::kSingleCameraOutputSourceRows), .shadow = element<&V::outputSource, 6>, .set = named<&routing::setOutputSource<G, 6>>, .get = &routing::getOutputSource<G, 6>, .node = node(C::Gpo, "GPO 6 Source", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(5)},
    line_rows::row<G>(200416),   // FG_TRIGGEROUT_GPO_6_POLARITY
    {.id = 200391, .name = "FG_TRIGGEROUT_GPO_7_SOURCE", .description = "Select the signal source for GPO 7 output", .form = Form::Int32, .check = list(calc::kSingleCameraOutputSourceRows), .shadow = element<&V::outputSource, 7>, .set = named<&routing::setOutputSource<G, 7>>, .get = &routing::getOutputSource<G, 7>, .node = node(C::Gpo, "GPO 7 Source", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(5)},
    line_rows::row<G>(200417),   // FG_TRIGGEROUT_GPO_7_POLARITY
    {.id = 200392, .name = "FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", .description = "Select the signal source for front GPO 0 output", .form = Form::Int32, .check = list(calc::kSingleCameraOutputSourceRows), .shadow = element<&V::outputSource, 8>, .set = named<&routing::setOutputSource<G, 8>>, .get = &routing::getOutputSource<G, 8>, .node = node(C::Gpo, "Front GPO 0 Source", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(2002)},
    line_rows::row<G>(200418),   // FG_TRIGGEROUT_FRONT_GPO_0_POLARITY
    {.id = 200393, .name = "FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", .description = "Select the signal source for front GPO 1 output", .form = Form::Int32, .check = list(calc::kSingleCameraOutputSourceRows), .shadow = element<&V::outputSource, 9>, .set = named<&routing::setOutputSource<G, 9>>, .get = &routing::getOutputSource<G, 9>, .node = node(C::Gpo, "Front GPO 1 Source", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(2001)},
    line_rows::row<G>(200419),   // FG_TRIGGEROUT_FRONT_GPO_1_POLARITY
    line_rows::row<G>(14020),   // FG_DIGIO_OUTPUT
    line_rows::row<G>(14010),   // FG_DIGIO_INPUT
    {.id = 200420, .name = "FG_SIGNAL_ANALYZER_0_SOURCE", .description = "Select the signal source analyzer module 0", .form = Form::Int32, .check = list(calc::kSingleCameraEventSourceRows), .shadow = element<&V::outputSource, 10>, .set = named<&routing::setOutputSource<G, 10>>, .get = &routing::getOutputSource<G, 10>, .node = node(C::SignalAnalyzer, "Signal Analyzer 0 Source", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(2000)},
    line_rows::row<G>(200421),   // FG_SIGNAL_ANALYZER_0_POLARITY
    line_rows::row<G>(200422),   // FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT
    line_rows::row<G>(200423),   // FG_SIGNAL_ANALYZER_0_PERIOD_MAX
    line_rows::row<G>(200424),   // FG_SIGNAL_ANALYZER_0_PERIOD_MIN
    line_rows::row<G>(200425),   // FG_SIGNAL_ANALYZER_0_PULSE_COUNT
    {.id = 200430, .name = "FG_SIGNAL_ANALYZER_1_SOURCE", .description = "Select the signal source analyzer module 0", .form = Form::Int32, .check = list(calc::kSingleCameraEventSourceRows), .shadow = element<&V::outputSource, 11>, .set = named<&routing::setOutputSource<G, 11>>, .get = &routing::getOutputSource<G, 11>, .node = node(C::SignalAnalyzer, "Signal Analyzer 1 Source", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(2100)},
    line_rows::row<G>(200431),   // FG_SIGNAL_ANALYZER_1_POLARITY
    line_rows::row<G>(200432),   // FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT
    line_rows::row<G>(200433),   // FG_SIGNAL_ANALYZER_1_PERIOD_MAX
    line_rows::row<G>(200434),   // FG_SIGNAL_ANALYZER_1_PERIOD_MIN
    line_rows::row<G>(200435),   // FG_SIGNAL_ANALYZER_1_PULSE_COUNT
    line_rows::row<G>(200439),   // FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE
    line_rows::row<G>(200438),   // FG_SIGNAL_ANALYZER_CLEAR
    line_rows::row<G>(14001),   // FG_CCSEL0
    line_rows::row<G>(14002),   // FG_CCSEL1
    line_rows::row<G>(14003),   // FG_CCSEL2
    line_rows::row<G>(14004),   // FG_CCSEL3
    {.id = 200440, .name = "FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", .description = "Select the signal source for the custom signal event 0", .form = Form::Int32, .check = list(calc::kSingleCameraEventSourceRows), .shadow = element<&V::outputSource, 12>, .set = named<&routing::setOutputSource<G, 12>>, .get = &routing::getOutputSource<G, 12>, .node = node(C::EventSource, "Custom Signal Event 0 Source", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(2000)},
    line_rows::row<G>(200441),   // FG_CUSTOM_SIGNAL_EVENT_0_POLARITY
    {.id = 200442, .name = "FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", .description = "Select the signal source for the custom signal event 1", .form = Form::Int32, .check = list(calc::kSingleCameraEventSourceRows), .shadow = element<&V::outputSource, 13>, .set = named<&routing::setOutputSource<G, 13>>, .get = &routing::getOutputSource<G, 13>, .node = node(C::EventSource, "Custom Signal Event 1 Source", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(2002)},
    line_rows::row<G>(200443),   // FG_CUSTOM_SIGNAL_EVENT_1_POLARITY
};
// Pins the reference to 177 rows. Adding or removing a row here fails to compile until this count
// changes. The ids in kTreeOrder, kConfigOrder and kDefaultOrder also need the same change,
// because those orders list ids, not rows.
static_assert(std::size(kRows) == 177);

// The order in which the info tree creates its nodes (each category with its first node, a
// sub-category before the nodes of its parent). The members' own ids stand where they go; a member
// skips the ids it has no row for.
constexpr std::int32_t kTreeOrder[] = {
    // Camera Link, Tap Geometry, ROI
    11011, 5025, 11012, 11014, 11015, 11016, 300111, 200220, 300112, 100, 200, 300, 400,
    // Digital I/O: GPO, GPI, Event Source
    200384, 200410, 200385, 200411, 200386, 200412, 200387, 200413, 200388, 200414, 200389, 200415, 200390, 200416,
    200391, 200417, 200392, 200418, 200393, 200419, 14020, 14010, 200440, 200441, 200442, 200443,
    // CC Signal Mapping
    14041, 14031, 14042, 14032, 14043, 14033, 14044, 14034,
    // Line Trigger / ExSync: Line Trigger Input (Downscale first), Shaft Encoder, ExSync Output
    24040, 24050, 8112, 8115, 110063, 9110, 110065, 9100, 9120, 200370, 200371, 96, 10030, 8420, 8900, 8102, 8300,
    // Image Trigger / Flash: Image Trigger Input (Flash and Software Trigger first)
    24060, 8800, 8801, 8113, 8116, 8118, 110064, 8700, 8104, 8106, 8600, 110067, 110066,
    // Signal Analyzer
    200420, 200421, 200422, 200423, 200424, 200425, 200430, 200431, 200432, 200433, 200434, 200435, 200439, 200438,
    // Overflow, Image Selector, White Balance, Color Interpolation
    110086, 110087, 25110, 25111, 13000, 13010, 13030, 13020, 200365,
    // Lookup Table (Applet Properties first), Processing, Output Format
    300006, 300007, 300008, 110017, 300001, 300009, 300010, 300011, 300000, 110021, 300004, 300002, 300003, 300005,
    700, 4010, 4000, 200396,
    // Camera Simulator
    30099, 30102, 30105, 200322, 200325, 200326, 200356, 200327, 200328, 30106, 200329, 200352, 200355, 30101,
    30100,
    // Miscellaneous: Debug (Input and Output first)
    900002, 900000, 900003, 900010, 900011, 900012, 900004, 900007, 900008, 900009, 900001, 900006, 900013, 600,
    24020, 24030, 24010, 24011, 24108, 24092, 2000, 2050, 200341, 200342, 200343, 200372, 200373, 200374, 200375,
    200376, 200377, 200378, 200381, 200379, 200380, 200349,
    // Legacy Parameter
    14001, 14002, 14003, 14004,
};

// The order of the keys of the port's .mcf section. The legacy camera-control codes come after
// the CC lines and the routed outputs, so a legacy value in a file is applied last.
constexpr std::int32_t kConfigOrder[] = {
    600, 11011, 5025, 900001, 900002, 900000, 900004, 300111, 200220, 300112, 100, 200, 300, 400, 700, 4010, 200396,
    30099, 30102, 30105, 200322, 200325, 200326, 200356, 200327, 200328, 30106, 200329, 200352, 200355, 30101, 30100,
    25110, 25111, 13000, 13010, 13030, 13020, 200365, 110017, 300000, 300004, 300002, 300003, 300005, 8102, 8300,
    8112, 8115, 110063, 24040, 24050, 9110, 110065, 9100, 9120, 200370, 200371, 96, 10030, 8420, 8900, 8104, 8106,
    8600, 110067, 8113, 8116, 8118, 110064, 24060, 8700, 8801, 14041, 14031, 14042, 14032, 14043, 14033, 14044,
    14034, 200384, 200410, 200385, 200411, 200386, 200412, 200387, 200413, 200388, 200414, 200389, 200415, 200390,
    200416, 200391, 200417, 200392, 200418, 200393, 200419, 14020, 14010, 200420, 200421, 200422, 200423, 200424,
    200425, 200430, 200431, 200432, 200433, 200434, 200435, 200439, 200438, 14001, 14002, 14003, 14004, 200440,
    200441, 200442, 200443,
};

// The order the defaults are applied in: the camera type before the geometry and the region, the
// format before its alignment and shift, the image-selector period before the selector, the
// sampling rate after the region, the encoder switched off before its mode is stored, the line
// period before exposure and delay, the image trigger mode before its asynchronous height.
constexpr std::int32_t kDefaultOrder[] = {
    600, 11011, 5025, 900000, 300111, 200220, 300112, 100, 200, 300, 400, 700, 4010, 200396, 30099, 200326, 200356,
    200327, 200328, 200355, 25110, 25111, 13000, 13010, 13030, 13020, 200365, 110017, 8102, 8300, 8112, 8115, 110063,
    24040, 24050, 9110, 110065, 9100, 9120, 200370, 200371, 96, 10030, 8420, 8900, 8104, 8106, 8600, 110067, 8113,
    8116, 8118, 110064, 24060, 8700, 8801, 14041, 14031, 14042, 14032, 14043, 14033, 14044, 14034, 200384, 200410,
    200385, 200411, 200386, 200412, 200387, 200413, 200388, 200414, 200389, 200415, 200390, 200416, 200391, 200417,
    200392, 200418, 200393, 200419, 14020, 200420, 200421, 200430, 200431, 200438, 14001, 14002, 14003, 14004, 200440,
    200441, 200442, 200443,
};


// Pairs FG_FORMAT (camera::kFgFormat) with the camera form's updater, which follows a change of
// the format. The custom-shift row it concerns is not among the reference rows. It is inserted
// after FG_PIXELDEPTH only for members that offer multiplexed formats (takeOutputFormats), and
// there its check is the range 0 to 15.
constexpr Dependent<G> kFormatDependents[] = {{camera::kFgFormat, &camera::updateCustomBitShiftRightMaximum<G>}};

// All of the group's updaters, gathered from the line region, line trigger, simulator and debug
// forms, plus the format pair above. GroupDefinition receives them as one list. The Bayer stage is
// not among them: a region write reaches it through afterRegionWrite instead.
constexpr std::span<const Dependent<G>> kDependents[] = {
    line_region::kDependents<G>,
    line_trigger::kDependents<G>,
    simulator::kDependents<G>,
    debug::kDependents<G>,
    kFormatDependents,
};

}  // namespace

// The rows every member's edits are made over. memberDefinitions hands them to DerivedMembers
// together with referenceDesignRows(). kRows is a namespace-scope constexpr array, so the returned
// span stays valid for the whole program.
std::span<const SingleLineRow> referenceRows() { return kRows; }

// After a region write, the port is handed to the line Bayer form to rewrite the Bayer stage. This
// is how the reference RG/GB design keeps its converter and white-balance phase in step with the
// region. Members that are not RG/GB remove the phase design slots (BayerSlot::ConverterPhase and
// WhitePhase) in takeColour.
void SingleLineGroup::afterRegionWrite(Port<SingleLineGroup>& p) { line_bayer::rewriteBayerStage(p); }

// Built on the first call as a function-local static; C++ makes that initialisation run once, even
// under concurrent calls. Building it calls memberDefinitions(), which derives every member from
// kRows and the design rows. So the first call here is also where a profile without a usable
// sorter throws std::logic_error from sorterOf. When initialisation throws, the static stays
// unbuilt, and the next call tries again. The three order tables and the categories are passed by
// reference to these arrays, not rebuilt per member.
const GroupDefinition<SingleLineGroup>& SingleLineGroup::definition() {
    // One camera port: DMA 0 is process 0, and the registry maps no other DMA index.
    static const GroupDefinition<SingleLineGroup> group{
        1, kRows, referenceDesignRows(), kTreeOrder, kConfigOrder, kDefaultOrder, kLineCategories, kDependents,
        sdkEventBlocks(), memberDefinitions()};
    // Returns a reference to the static, which lives until the program ends, so callers may keep
    // it.
    return group;
}

}  // namespace orvo::models::single_line
