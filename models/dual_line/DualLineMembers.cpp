// The members of the dual-line group: Cap_PairLiteStripLuma is the reference (its rows as they
// stand); Cap_PairLiteStripTri and Cap_PairLiteStripMosaic_RG_GB are its rows plus their edits.
// Each member's identity (Info texts), constants and edits stand here and nowhere else.

#include <array>
#include <span>

#include "models/common/calc/BayerPhase.h"
#include "models/common/calc/OutputFormat.h"
#include "models/common/calc/SignalRouting.h"
#include "models/common/calc/TapGeometrySorter.h"
#include "models/common/engine/Adapters.h"
#include "models/common/engine/TwoPortInfoQueries.h"
#include "models/common/forms/AreaRegionForm.h"
#include "models/common/forms/LineRows.h"
#include "models/common/forms/LutForm.h"
#include "models/common/forms/StandardSlots.h"
#include "models/dual_line/DualLineApplet.h"
#include "models/dual_line/DualLineGroup.h"

namespace orvo::models::dual_line {
namespace {

using G = DualLineGroup;
using R = DualLineRow;
using V = DualLineValues;
using C = InfoCategory;

using enum DesignAccess;
using enum DesignValueForm;

// ---- Rows both colour members add: the white balance (red, blue, green) after the image
// selector, and three 8-bit tables in place of the gray one, without its switch. --------------------

const R kWhiteBalance[] = {
    line_rows::row<G>(13000),   // FG_SCALINGFACTOR_RED
    line_rows::row<G>(13010),   // FG_SCALINGFACTOR_BLUE
    line_rows::row<G>(13030),   // FG_SCALINGFACTOR_GREEN
};
const R kColourTables[] = {
    {.id = 300009, .name = "FG_LUT_VALUE_RED", .description = "Field with red LUT Values.", .form = Form::Lut, .set = lutRecord<&lut::setTableRange<G, lut::kRed>, &lut::setTableEntry<G, lut::kRed>>, .get = &lut::getTable<G, lut::kRed>, .node = node(C::LookupTable, "Red LUT Values", kUnitNone, 7, 1)},
    {.id = 300010, .name = "FG_LUT_VALUE_GREEN", .description = "Field with green LUT Values.", .form = Form::Lut, .set = lutRecord<&lut::setTableRange<G, lut::kGreen>, &lut::setTableEntry<G, lut::kGreen>>, .get = &lut::getTable<G, lut::kGreen>, .node = node(C::LookupTable, "Green LUT Values", kUnitNone, 7, 1)},
    {.id = 300011, .name = "FG_LUT_VALUE_BLUE", .description = "Field with blue LUT Values.", .form = Form::Lut, .set = lutRecord<&lut::setTableRange<G, lut::kBlue>, &lut::setTableEntry<G, lut::kBlue>>, .get = &lut::getTable<G, lut::kBlue>, .node = node(C::LookupTable, "Blue LUT Values", kUnitNone, 7, 1)},
};
const R kBayerInit[] = {
    {.id = 13020, .name = "FG_BAYERINIT", .description = "Select the Bayer pattern starting at the top left corner.", .form = Form::Int32, .check = list(calc::kBayerPatternRows), .shadow = field<&V::bayerInit>, .set = named<&set_FG_BAYERINIT>, .node = node(C::ColorInterpolation, "Bayer Init Value", kUnitNone, 7, 1), .mcf = kBothPasses, .byDefault = byDefault(2)},
};

// ---- Cap_PairLiteStripTri: an RGB camera in one format, 8-bit tables of 256 entries, a line of
// up to 32768 pixels in steps of 1, no 3X geometry, bit alignment or shift. -------------------------

constexpr std::string_view kTriRemoved[] = {"FG_BITALIGNMENT", "FG_CUSTOM_BIT_SHIFT_RIGHT", "FG_LUT_ENABLE", "FG_LUT_VALUE"};
const RowInsertion<R> kTriInserted[] = {
    {"FG_IMG_SELECT", kWhiteBalance},
    {"FG_LUT_OUT_BITS", kColourTables},
};

// What both colour members change of the gray rows: one format, a 256-gain processing.
void colourFormat(R& r) {
    r.check = list(calc::kRgb24OutputFormatRows);
    r.byDefault = byDefault(2);
}
void colourGain(R& r) { r.check.realMaximum = 256.0; }

const RowPatch<R> kTriPatches[] = {
    {"FG_CAMERA_LINK_CAMTYPE", [](R& r) {
         r.check = list(calc::kRgbCameraTypeRows);
         r.byDefault = byDefault(500);
     }},
    {"FG_TAPGEOMETRY", [](R& r) { r.check = list(calc::kDualLineRgbSorter.geometries); }},
    {"FG_SENSORWIDTH", [](R& r) { r.check = range(8, 32768, 1); }},
    {"FG_WIDTH", [](R& r) { r.check = range(8, 32768, 1); }},
    {"FG_XOFFSET", [](R& r) { r.check = range(0, 32760, 1); }},
    {"FG_FORMAT", &colourFormat},
    {"FG_PROCESSING_GAIN", &colourGain},
    {"FG_DEBUGOUTXPOS", [](R& r) { r.check = range(8, 32768, 1); }},
};

// ---- Cap_PairLiteStripMosaic_RG_GB: as Tri, but a Bayer camera of the gray types (no triple
// tap), no tap geometry, sensor width or vantage point, line pairs along the stream, a line of up to
// 16384 pixels in steps of 4, and the Bayer pattern after the white balance. ----------------------

constexpr std::string_view kMosaicRemoved[] = {
    "FG_BITALIGNMENT", "FG_CUSTOM_BIT_SHIFT_RIGHT", "FG_LUT_ENABLE", "FG_LUT_VALUE",
    "FG_TAPGEOMETRY",  "FG_SENSORWIDTH",            "FG_VANTAGEPOINT",
};
const RowInsertion<R> kMosaicInserted[] = {
    {"FG_IMG_SELECT", kWhiteBalance},
    {"FG_SCALINGFACTOR_GREEN", kBayerInit},
    {"FG_LUT_OUT_BITS", kColourTables},
};
const RowPatch<R> kMosaicPatches[] = {
    {"FG_CAMERA_LINK_CAMTYPE", [](R& r) { r.check = list(std::span(calc::kBaseCameraTypeRows).first(8)); }},
    {"FG_WIDTH", [](R& r) { r.check = range(16, 16384, 4); }},
    {"FG_HEIGHT", [](R& r) { r.check = range(4, 65535, 2); }},
    {"FG_XOFFSET", [](R& r) { r.check = range(0, 16368, 4); }},
    {"FG_YOFFSET", [](R& r) { r.check = range(0, 65531, 2); }},
    {"FG_FORMAT", &colourFormat},
    {"FG_PROCESSING_GAIN", &colourGain},
    {"FG_CAMERASIMULATOR_ACTIVE", [](R& r) { r.check.minimum = 4; }},
    {"FG_CAMERASIMULATOR_PASSIVE", [](R& r) { r.check.minimum = 4; }},
    {"FG_DEBUGOUTXPOS", [](R& r) { r.check = range(16, 16384, 1); }},
    {"FG_DEBUGOUTYPOS", [](R& r) { r.check = range(4, 65535, 1); }},
    {"FG_IMGTRIGGER_ASYNC_HEIGHT", [](R& r) { r.check.minimum = 4; }},
};

// ---- Design rows ----------------------------------------------------------------------------------

// RGB: four parallel-resort selects, no dummy taps, dynamic shift, base-mode switch, format source
// or LUT switch; three colour tables in place of the gray one, and the white balance.
constexpr std::string_view kTriDesignRemoved[] = {
    "Device1_Process0_Buffer_0_TapGeometrySorter_DummyTaps",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value",
    "Device1_Process0_OutputFormat_DynamicShift_Shift_Value",
    "Device1_Process0_LookupTable_LookupTable_LUTcontent",
    "Device1_Process1_Buffer_0_TapGeometrySorter_DummyTaps",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value",
    "Device1_Process1_OutputFormat_DynamicShift_Shift_Value",
    "Device1_Process1_LookupTable_LookupTable_LUTcontent",
    "Device1_Process0_Camera_BaseMode",
    "Device1_Process1_Camera_BaseMode",
    "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource",
    "Device1_Process1_OutputFormat_FG_FORMAT_SelectSource",
    "Device1_Process0_LookupTable_EnableLUT_Value",
    "Device1_Process1_LookupTable_EnableLUT_Value",
};

// Bayer: no tap-geometry sorter or RAM widths at all; otherwise as RGB, with the Bayer pattern of
// the converter and of the white balance after the gains.
constexpr std::string_view kMosaicDesignRemoved[] = {
    "Device1_Process0_Buffer_0_DRAM_A_0_RamAddressWidth",
    "Device1_Process0_Buffer_0_DRAM_A_0_RamDataWidth",
    "Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth",
    "Device1_Process0_Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_TapWidth",
    "Device1_Process0_Buffer_0_TapGeometrySorter_TapCount",
    "Device1_Process0_Buffer_0_TapGeometrySorter_DummyTaps",
    "Device1_Process0_Buffer_0_TapGeometrySorter_TapOrder",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select0_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select1_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value",
    "Device1_Process0_OutputFormat_DynamicShift_Shift_Value",
    "Device1_Process0_LookupTable_LookupTable_LUTcontent",
    "Device1_Process1_Buffer_0_DRAM_A_0_RamAddressWidth",
    "Device1_Process1_Buffer_0_DRAM_A_0_RamDataWidth",
    "Device1_Process1_Buffer_0_TapGeometrySorter_SensorWidth",
    "Device1_Process1_Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_TapWidth",
    "Device1_Process1_Buffer_0_TapGeometrySorter_TapCount",
    "Device1_Process1_Buffer_0_TapGeometrySorter_DummyTaps",
    "Device1_Process1_Buffer_0_TapGeometrySorter_TapOrder",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select0_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select1_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value",
    "Device1_Process1_OutputFormat_DynamicShift_Shift_Value",
    "Device1_Process1_LookupTable_LookupTable_LUTcontent",
    "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource",
    "Device1_Process1_OutputFormat_FG_FORMAT_SelectSource",
    "Device1_Process0_LookupTable_EnableLUT_Value",
    "Device1_Process1_LookupTable_EnableLUT_Value",
};

const DesignParameterRow kDesignLut0[] = {
    {"Device1_Process0_LookupTable_R_LUTcontent", kWrite, kLut, slot(LutSlot::Red), 0},
    {"Device1_Process0_LookupTable_G_LUTcontent", kWrite, kLut, slot(LutSlot::Green), 0},
    {"Device1_Process0_LookupTable_B_LUTcontent", kWrite, kLut, slot(LutSlot::Blue), 0},
};
const DesignParameterRow kDesignLut1[] = {
    {"Device1_Process1_LookupTable_R_LUTcontent", kWrite, kLut, slot(LutSlot::Red), 1},
    {"Device1_Process1_LookupTable_G_LUTcontent", kWrite, kLut, slot(LutSlot::Green), 1},
    {"Device1_Process1_LookupTable_B_LUTcontent", kWrite, kLut, slot(LutSlot::Blue), 1},
};
const DesignParameterRow kDesignWhiteBalance[] = {
    {"Device1_Process0_WhiteBalance_White_RedCoefficient", kWrite, kDouble, slot(BayerSlot::RedCoefficient), 0},
    {"Device1_Process1_WhiteBalance_White_RedCoefficient", kWrite, kDouble, slot(BayerSlot::RedCoefficient), 1},
    {"Device1_Process0_WhiteBalance_White_BlueCoefficient", kWrite, kDouble, slot(BayerSlot::BlueCoefficient), 0},
    {"Device1_Process1_WhiteBalance_White_BlueCoefficient", kWrite, kDouble, slot(BayerSlot::BlueCoefficient), 1},
    {"Device1_Process0_WhiteBalance_White_GreenCoefficient", kWrite, kDouble, slot(BayerSlot::GreenCoefficient), 0},
    {"Device1_Process1_WhiteBalance_White_GreenCoefficient", kWrite, kDouble, slot(BayerSlot::GreenCoefficient), 1},
};
const DesignParameterRow kDesignBayerInit[] = {
    {"Device1_Process0_DeBayerRAW_Bayer_BayerInit", kWrite, kUInt32, slot(BayerSlot::ConverterPhase), 0},
    {"Device1_Process0_WhiteBalance_White_BayerInit", kWrite, kUInt32, slot(BayerSlot::WhitePhase), 0},
    {"Device1_Process1_DeBayerRAW_Bayer_BayerInit", kWrite, kUInt32, slot(BayerSlot::ConverterPhase), 1},
    {"Device1_Process1_WhiteBalance_White_BayerInit", kWrite, kUInt32, slot(BayerSlot::WhitePhase), 1},
};
const RowInsertion<DesignParameterRow> kTriDesignInserted[] = {
    {"Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kDesignLut0},
    {"Device1_Process1_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kDesignLut1},
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number", kDesignWhiteBalance},
};
const RowInsertion<DesignParameterRow> kMosaicDesignInserted[] = {
    {"Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kDesignLut0},
    {"Device1_Process1_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kDesignLut1},
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number", kDesignWhiteBalance},
    {"Device1_Process1_WhiteBalance_White_GreenCoefficient", kDesignBayerInit},
};

// ---- Info constants --------------------------------------------------------------------------------

// The FG constants of Cap_PairLiteStripLuma: every name of its enumeration tables, once.
const FgConstantRow kConstants[] = {
    {"FG_YES", 1},
    {"FG_NO", 0},
    {"FG_ON", 1},
    {"FG_OFF", 0},
    {"FG_APPLY", 1},
    {"FG_INITIALIZE", 0},
    {"FG_POCL_CONNECTION_SENSE", 1},
    {"FG_POCL_WAIT_FOR_CONNECTION", 6},
    {"FG_POCL_CAMERA_DETECTED", 2},
    {"FG_POCL_CAMERA_CLOCK_DETECTED", 3},
    {"FG_CL_WAIT_FOR_CONNECTION", 7},
    {"FG_CL_CAMERA_DETECTED", 4},
    {"FG_CL_CAMERA_CLOCK_DETECTED", 5},
    {"FG_POCL_DISABLED", 8},
    {"FG_CL_SINGLETAP_8_BIT", 8},
    {"FG_CL_SINGLETAP_10_BIT", 10},
    {"FG_CL_SINGLETAP_12_BIT", 12},
    {"FG_CL_SINGLETAP_14_BIT", 14},
    {"FG_CL_SINGLETAP_16_BIT", 16},
    {"FG_CL_DUALTAP_8_BIT", 108},
    {"FG_CL_DUALTAP_10_BIT", 110},
    {"FG_CL_DUALTAP_12_BIT", 112},
    {"FG_CL_TRIPLETAP_8_BIT", 120},
    {"FG_ENDOFLINE", 0},
    {"FG_ENDOFFRAME", 1},
    {"FG_GEOMETRY_1X", 0x01100000},
    {"FG_GEOMETRY_1X2", 0x01200000},
    {"FG_GEOMETRY_1X3", 0x01300000},
    {"FG_GEOMETRY_1X4", 0x01400000},
    {"FG_GEOMETRY_2X", 0x02100000},
    {"FG_GEOMETRY_2XE", 0x02110000},
    {"FG_GEOMETRY_2XM", 0x02120000},
    {"FG_GEOMETRY_2X2", 0x02200000},
    {"FG_GEOMETRY_2X2E", 0x02210000},
    {"FG_GEOMETRY_2X2M", 0x02220000},
    {"FG_GEOMETRY_3X", 0x03100000},
    {"FG_GEOMETRY_4X", 0x04100000},
    {"FG_VANTAGEPOINT_TOP_LEFT", 0},
    {"FG_VANTAGEPOINT_TOP_RIGHT", 1},
    {"FG_GRAY", 3},
    {"FG_GRAY10", 21},
    {"FG_GRAY12", 22},
    {"FG_GRAY16", 1},
    {"FG_LEFT_ALIGNED", 1},
    {"FG_RIGHT_ALIGNED", 0},
    {"FG_CUSTOM_BIT_SHIFT_MODE", 2},
    {"FG_CAMPORT", 0},
    {"FG_CAMERASIMULATOR", 1},
    {"FG_HORIZONTAL", 1},
    {"FG_VERTICAL", 2},
    {"FG_DIAGONAL", 3},
    {"FG_PIXEL_FREQUENCY", 0},
    {"FG_LINERATE", 1},
    {"FG_FRAMERATE", 2},
    {"SIMULATION_FREE_RUN", 0},
    {"RISING_EDGE_TRIGGERS_LINE", 8},
    {"RISING_EDGE_TRIGGERS_FRAME", 9},
    {"LUT_TYPE_PROCESSING", 3},
    {"LUT_TYPE_CUSTOM", 0},
    {"LUT_IMPLEMENTATION_FULL_LUT", 0},
    {"LUT_IMPLEMENTATION_KNEELUT", 1},
    {"GRABBER_CONTROLLED", 1},
    {"ASYNC_TRIGGER", 2},
    {"GRABBER_CONTROLLED_GATED", 6},
    {"ASYNC_GATED", 5},
    {"TRGINSRC_GPI_0", 0},
    {"TRGINSRC_GPI_1", 1},
    {"TRGINSRC_GPI_2", 2},
    {"TRGINSRC_GPI_3", 3},
    {"TRGINSRC_GPI_4", 4},
    {"TRGINSRC_GPI_5", 5},
    {"TRGINSRC_GPI_6", 6},
    {"TRGINSRC_GPI_7", 7},
    {"TRGINSRC_FRONT_GPI_0", 16},
    {"TRGINSRC_FRONT_GPI_1", 17},
    {"TRGINSRC_FRONT_GPI_2", 18},
    {"TRGINSRC_FRONT_GPI_3", 19},
    {"HIGH_ON_ZERO_LOW", 1},
    {"HIGH_ON_ZERO_HIGH", 0},
    {"FILTER_X1", 1},
    {"FILTER_X2", 2},
    {"FILTER_X4", 3},
    {"SOURCE_A", 0},
    {"SOURCE_B", 1},
    {"FG_LOW", 0},
    {"FG_HIGH", 1},
    {"FREE_RUN", 0},
    {"ASYNC_TRIGGER_MULTIFRAME", 8},
    {"ASYNC_GATED_MULTIFRAME", 6},
    {"CAMERA_FVAL_MULTIFRAME", 9},
    {"IS_BUSY", 1},
    {"IS_NOT_BUSY", 0},
    {"TRGINSOFTWARE", -1},
    {"GND", 4},
    {"VCC", 5},
    {"FG_SIGNAL_CAM0_EXSYNC", 2000},
    {"FG_SIGNAL_CAM0_EXSYNC2", 2001},
    {"FG_SIGNAL_CAM0_FLASH", 2002},
    {"FG_SIGNAL_CAM0_LVAL", 2007},
    {"FG_SIGNAL_CAM0_FVAL", 2008},
    {"FG_SIGNAL_CAM1_EXSYNC", 2010},
    {"FG_SIGNAL_CAM1_EXSYNC2", 2011},
    {"FG_SIGNAL_CAM1_FLASH", 2012},
    {"FG_SIGNAL_CAM1_LVAL", 2017},
    {"FG_SIGNAL_CAM1_FVAL", 2018},
    {"FG_SIGNAL_GPI_0", 1001},
    {"FG_SIGNAL_GPI_1", 1011},
    {"FG_SIGNAL_GPI_2", 1021},
    {"FG_SIGNAL_GPI_3", 1031},
    {"FG_SIGNAL_GPI_4", 1041},
    {"FG_SIGNAL_GPI_5", 1051},
    {"FG_SIGNAL_GPI_6", 1061},
    {"FG_SIGNAL_GPI_7", 1071},
    {"FG_SIGNAL_FRONT_GPI_0", 1081},
    {"FG_SIGNAL_FRONT_GPI_1", 1091},
    {"FG_SIGNAL_FRONT_GPI_2", 1101},
    {"FG_SIGNAL_FRONT_GPI_3", 1111},
    {"FG_SIGNAL_CAM0_LINE_START", 2100},
    {"FG_SIGNAL_CAM0_LINE_END", 2101},
    {"FG_SIGNAL_CAM0_FRAME_START", 2102},
    {"FG_SIGNAL_CAM0_FRAME_END", 2103},
    {"FG_SIGNAL_CAM1_LINE_START", 2110},
    {"FG_SIGNAL_CAM1_LINE_END", 2111},
    {"FG_SIGNAL_CAM1_FRAME_START", 2112},
    {"FG_SIGNAL_CAM1_FRAME_END", 2113},
    {"CC_EXSYNC", 0},
    {"CC_NOT_EXSYNC", 6},
    {"CC_PRESCALER", 1},
    {"CC_NOT_PRESCALER", 7},
    {"CC_STROBEPULSE", 2},
    {"CC_NOT_STROBEPULSE", 8},
    {"CC_GND", 4},
    {"CC_VCC", 5},
    {"CC_GPI_0", 1001},
    {"CC_GPI_1", 1011},
    {"CC_GPI_2", 1021},
    {"CC_GPI_3", 1031},
    {"CC_GPI_4", 1041},
    {"CC_GPI_5", 1051},
    {"CC_GPI_6", 1061},
    {"CC_GPI_7", 1071},
    {"CC_NOT_GPI_0", 1000},
    {"CC_NOT_GPI_1", 1010},
    {"CC_NOT_GPI_2", 1020},
    {"CC_NOT_GPI_3", 1030},
    {"CC_NOT_GPI_4", 1040},
    {"CC_NOT_GPI_5", 1050},
    {"CC_NOT_GPI_6", 1060},
    {"CC_NOT_GPI_7", 1070},
    {"CC_FRONT_GPI_0", 1081},
    {"CC_FRONT_GPI_1", 1091},
    {"CC_FRONT_GPI_2", 1101},
    {"CC_FRONT_GPI_3", 1111},
    {"CC_NOT_FRONT_GPI_0", 1080},
    {"CC_NOT_FRONT_GPI_1", 1090},
    {"CC_NOT_FRONT_GPI_2", 1100},
    {"CC_NOT_FRONT_GPI_3", 1110},
    {"FG_OTHER", -1},
};
static_assert(std::size(kConstants) == 158);

// RGB: one camera type and one format; no gray camera types, 3X geometry, gray formats or bit
// alignment.
constexpr std::string_view kTriConstantsRemoved[] = {
    "FG_CL_SINGLETAP_8_BIT", "FG_CL_SINGLETAP_10_BIT", "FG_CL_SINGLETAP_12_BIT",
    "FG_CL_SINGLETAP_14_BIT", "FG_CL_SINGLETAP_16_BIT", "FG_CL_DUALTAP_8_BIT",
    "FG_CL_DUALTAP_10_BIT", "FG_CL_DUALTAP_12_BIT", "FG_CL_TRIPLETAP_8_BIT",
    "FG_GEOMETRY_3X",
    "FG_GRAY", "FG_GRAY10", "FG_GRAY12", "FG_GRAY16",
    "FG_LEFT_ALIGNED", "FG_RIGHT_ALIGNED", "FG_CUSTOM_BIT_SHIFT_MODE",
};
const FgConstantRow kRgbCameraType[] = {{"FG_CL_RGB", 500}};
const FgConstantRow kColourFormat[] = {{"FG_COL24", 2}};
const RowInsertion<FgConstantRow> kTriConstantsInserted[] = {
    {"FG_POCL_DISABLED", kRgbCameraType},
    {"FG_VANTAGEPOINT_TOP_RIGHT", kColourFormat},
};

// Bayer: no tap geometry, vantage point, gray formats, bit alignment or triple-tap camera; the
// colour format and the four Bayer patterns instead.
constexpr std::string_view kMosaicConstantsRemoved[] = {
    "FG_CL_TRIPLETAP_8_BIT",
    "FG_GEOMETRY_1X", "FG_GEOMETRY_1X2", "FG_GEOMETRY_1X3", "FG_GEOMETRY_1X4",
    "FG_GEOMETRY_2X", "FG_GEOMETRY_2XE", "FG_GEOMETRY_2XM", "FG_GEOMETRY_2X2",
    "FG_GEOMETRY_2X2E", "FG_GEOMETRY_2X2M", "FG_GEOMETRY_3X", "FG_GEOMETRY_4X",
    "FG_VANTAGEPOINT_TOP_LEFT", "FG_VANTAGEPOINT_TOP_RIGHT",
    "FG_GRAY", "FG_GRAY10", "FG_GRAY12", "FG_GRAY16",
    "FG_LEFT_ALIGNED", "FG_RIGHT_ALIGNED", "FG_CUSTOM_BIT_SHIFT_MODE",
};
const FgConstantRow kBayerPatterns[] = {
    {"GreenFollowedByRed", 3},
    {"GreenFollowedByBlue", 0},
    {"RedFollowedByGreen", 2},
    {"BlueFollowedByGreen", 1},
};
const RowInsertion<FgConstantRow> kMosaicConstantsInserted[] = {
    {"FG_ENDOFFRAME", kColourFormat},
    {"LUT_IMPLEMENTATION_KNEELUT", kBayerPatterns},
};

// ---- Constants -------------------------------------------------------------------------------------

constexpr calc::LineRegionLimits kGrayLine{8, 8, 4, 49140, 1, 0xFFFFFF, 0xFFFFFF, 1};
constexpr calc::LineRegionLimits kRgbLine{8, 8, 1, 32768, 1, 0xFFFFFF, 0xFFFFFF, 1};
// The Bayer design works on line pairs: height and Y offset are even.
constexpr calc::LineRegionLimits kBayerLine{16, 16, 4, 16384, 4, 65535, 65535, 2};

constexpr AppletConstants kLumaConstants{.pixelDepth = 16, .lutSize = 4096, .lutInBits = 12, .lutOutBits = 16,
                                         .grayLut = true, .simulatorGranularity = 3, .simulatorClockHz = 375e6,
                                         .outputFormatInputs = true, .rightAlignedBits = 16, .cameraModeCode = true,
                                         .lineRegion = kGrayLine, .lineSorter = &calc::kDualLineGraySorter, .cameraFval = true,
                                         .longestGate = 0xFFFFFF, .gateLinePairs = false,
                                         .routedSignalSources = calc::kDualCameraEventSourceRows,
                                         .debugEnablesFromStore = true};
constexpr AppletConstants kTriConstants{.pixelDepth = 8, .lutSize = 256, .lutInBits = 8, .lutOutBits = 8,
                                        .grayLut = false, .simulatorGranularity = 1,
                                        .outputFormatInputs = false, .rightAlignedBits = 8, .cameraModeCode = false,
                                        .lineRegion = kRgbLine, .lineSorter = &calc::kDualLineRgbSorter, .cameraFval = true,
                                        .longestGate = 0xFFFFFF, .gateLinePairs = false,
                                        .routedSignalSources = calc::kDualCameraEventSourceRows,
                                        .debugEnablesFromStore = true};
constexpr AppletConstants kMosaicConstants{.pixelDepth = 8, .lutSize = 256, .lutInBits = 8, .lutOutBits = 8,
                                           .grayLut = false, .simulatorGranularity = 4,
                                           .outputFormatInputs = false, .rightAlignedBits = 8, .cameraModeCode = true,
                                           .lineRegion = kBayerLine, .lineSorter = nullptr, .cameraFval = false,
                                           .longestGate = 0xFFFF, .gateLinePairs = true,
                                           .routedSignalSources = calc::kDualCameraEventSourceRows,
                                           .debugEnablesFromStore = true};

// numbers[0]: the answer of query 848; numbers[1]: the per-port answer of query 4704.
MemberIdentity identityOf(MemberIdentity identity, DualLineApplet applet) {
    identity.icon = appletIcon(applet);
    return identity;
}

}  // namespace

// The Bayer pattern is written unchanged to the converter, then to the white balance.
void set_FG_BAYERINIT(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, 13020, value), throwOnError)) return;
    commitShadow(p.values->bayerInit, value, throwOnError, [&] {
        const auto design = static_cast<std::uint32_t>(value);
        p.context.write(slot(BayerSlot::ConverterPhase), &design, kDesignUInt32);
        p.context.write(slot(BayerSlot::WhitePhase), &design, kDesignUInt32);
    });
}

std::span<const MemberDefinition<DualLineGroup>> memberDefinitions() {
    static const MemberDefinition<G> members[] = {
        {.identity = identityOf({"Cap_PairLiteStripLuma", "2.1.2.8", "2.1.2.8.20180718.075505", "2.8",
     "Advanced Snapforms with 16Bit image processing and lookup table for two Camera Link BASE "
     "configuration monochrome line scan cameras.",
     "Snapforms:Line",
     "class=standard,family=acquisition,type=dual,sensortype=line,color=gray,interface=cl",
     "9c3d3bd4-1a8e-454a-bee6-d6d330ee40e1", "53a63665-cf50-4eac-83c6-c142c4b07618",
     5973505, {}, {0, 9}}, DualLineApplet::kLuma),
         .constants = kLumaConstants},
        {.identity = identityOf({"Cap_PairLiteStripTri", "2.1.2.0", "2.1.2.0.20180718.075949", "2.0",
     "Advanced Snapforms with 8Bit image processing per component and lookup table for two Camera "
     "Link BASE configuration RGB line scan cameras.",
     "Snapforms:Line",
     "class=standard,family=acquisition,type=dual,sensortype=line,color=rgb,interface=cl",
     "19df9af9-0e34-4431-8a63-47365b0abb22", "69fca9ba-3176-4df3-9672-a7c09e290fe4",
     5562241, {}, {1, 8}}, DualLineApplet::kTri),
         .constants = kTriConstants,
         .rows = {kTriRemoved, kTriInserted, kTriPatches},
         .designRows = {kTriDesignRemoved, kTriDesignInserted},
         .infoConstants = {kTriConstantsRemoved, kTriConstantsInserted}},
        {.identity = identityOf({"Cap_PairLiteStripMosaic_RG_GB", "2.1.0.2", "2.1.0.2.20180718.075200", "0.2",
     ".",
     "Snapforms:Line",
     "class=standard,family=acquisition,type=dual,sensortype=line,color=bayer,interface=cl-Base",
     "154a674b-1b67-49cc-a811-458b4c5ed4e4", "098af494-6ed6-4127-9a05-5c15edece7f3",
     5290117, {}, {0, 8}}, DualLineApplet::kMosaic),
         .constants = kMosaicConstants,
         .rows = {kMosaicRemoved, kMosaicInserted, kMosaicPatches},
         .designRows = {kMosaicDesignRemoved, kMosaicDesignInserted},
         .infoConstants = {kMosaicConstantsRemoved, kMosaicConstantsInserted}},
    };
    return members;
}

std::span<const FgConstantRow> infoConstantRows() { return kConstants; }

std::span<const InfoQueryRow> DualLineGroup::infoQueries() {
    return kTwoPortInfoQueries<TwoPortInfoAnswers{InfoAnswer::IconFirstOnly, 0, DualLineGroup::kGdxFileKey}>;
}

const Member<DualLineGroup>& memberOf(DualLineApplet applet) {
    return GroupMembers<DualLineGroup>::get()[indexOf(applet)];
}

}  // namespace orvo::models::dual_line
