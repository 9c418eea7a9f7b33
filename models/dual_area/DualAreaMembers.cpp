// The members of the dual-area group: Cap_PairLiteFrameMosaic is the reference (its rows as they
// stand); Cap_PairLiteFrameLuma and Cap_PairLiteFrameTri are its rows plus their edits. Each
// member's identity (Info texts), constants and edits stand here and nowhere else.

#include <array>

#include "models/common/calc/OutputFormat.h"
#include "models/common/calc/TapGeometrySorter.h"
#include "models/common/engine/Adapters.h"
#include "models/common/engine/TwoPortInfoQueries.h"
#include "models/common/forms/AreaRegionForm.h"
#include "models/common/forms/AreaTriggerSlots.h"
#include "models/common/forms/CameraForm.h"
#include "models/common/forms/ColourForm.h"
#include "models/common/forms/LutForm.h"
#include "models/common/forms/SimulatorForm.h"
#include "models/common/forms/StandardSlots.h"
#include "models/dual_area/DualAreaApplet.h"
#include "models/dual_area/DualAreaGroup.h"

namespace orvo::models::dual_area {
namespace {

using G = DualAreaGroup;
using R = DualAreaRow;
using V = DualAreaValues;

using enum DesignAccess;
using enum DesignValueForm;

template <auto M>
constexpr Shadow<V> field = fieldOf<V, M>();

// A reference row as a member takes it over: found by id (the reference table is fixed).
R referenceRow(std::int32_t id) {
    for (const R& row : referenceRows()) {
        if (row.id == id) return row;
    }
    return {};
}

// ---- Cap_PairLiteFrameLuma: one 4096-entry gray table of 16 bits with its own switch; no colour
// tables, Bayer pattern or white balance; gray output formats. -------------------------------------

constexpr std::string_view kLumaRemoved[] = {
    "FG_LUT_VALUE_RED", "FG_LUT_VALUE_GREEN", "FG_LUT_VALUE_BLUE", "FG_BAYERINIT",
    "FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE",
};
const R kLumaLutEnable[] = {
    {.id = lut::kFgLutEnable, .name = "FG_LUT_ENABLE", .description = "Switch the LUT and processing functionality on or off.",
     .form = Form::Int32, .check = onOff(), .shadow = field<&V::lutEnable>, .set = named<&lut::set_FG_LUT_ENABLE<G>>,
     .node = node(InfoCategory::LookupTable, "Enabled"), .mcf = kBothPasses, .byDefault = byDefault(0)},
};
const R kLumaLutValue[] = {
    {.id = 300001, .name = "FG_LUT_VALUE", .description = "Field with LUT Values.", .form = Form::Lut,
     .set = lutRecord<&lut::setTableRange<G, lut::kGray>, &lut::setTableEntry<G, lut::kGray>>,
     .get = &lut::getTable<G, lut::kGray>, .node = node(InfoCategory::LookupTable, "LUT Values")},
};
const RowInsertion<R> kLumaInserted[] = {
    {"FG_IMG_SELECT", kLumaLutEnable},
    {"FG_LUT_OUT_BITS", kLumaLutValue},
};
// A monochrome camera's frames may be one line high; the gray output formats.
const RowPatch<R> kLumaPatches[] = {
    {"FG_SENSORHEIGHT", [](R& r) { r.check.minimum = 1; }},
    {"FG_HEIGHT", [](R& r) { r.check.minimum = 1; }},
    {"FG_YOFFSET", [](R& r) { r.check.maximum = 65534; }},
    {"FG_FORMAT", [](R& r) {
         r.check = list(calc::kGrayOutputFormatRows);
         r.byDefault = byDefault(3);
     }},
    {"FG_CAMERASIMULATOR_ACTIVE", [](R& r) { r.check.minimum = 1; }},
    {"FG_CAMERASIMULATOR_PASSIVE", [](R& r) { r.check.minimum = 1; }},
    {"FG_DEBUGOUTYPOS", [](R& r) { r.check.minimum = 1; }},
};

// ---- Cap_PairLiteFrameTri: an RGB camera in one format, 8-bit tables of 256 entries, no step on
// the horizontal position, no bit alignment or Bayer pattern; its own white balance (red, blue,
// green). ---------------------------------------------------------------------------------------

constexpr std::string_view kTriRemoved[] = {
    "FG_BITALIGNMENT", "FG_CUSTOM_BIT_SHIFT_RIGHT", "FG_BAYERINIT",
    "FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE",
};
R withDescription(std::int32_t id, const char* description) {
    R row = referenceRow(id);
    row.description = description;
    return row;
}
const R kTriWhiteBalance[] = {
    withDescription(13000, "Red gain of the Rgb white balancing."),
    withDescription(13010, "Blue gain of the Rgb white balancing."),
    withDescription(13030, "Green gain of the Rgb white balancing."),
};
const RowInsertion<R> kTriInserted[] = {
    {"FG_PROCESSING_INVERT", kTriWhiteBalance},
};
const RowPatch<R> kTriPatches[] = {
    {"FG_CAMERA_LINK_CAMTYPE", [](R& r) {
         r.check = list(calc::kRgbCameraTypeRows);
         r.byDefault = byDefault(500);
     }},
    {"FG_SENSORHEIGHT", [](R& r) { r.check.minimum = 1; }},
    {"FG_WIDTH", [](R& r) { r.check.step = 1; }},
    {"FG_HEIGHT", [](R& r) { r.check.minimum = 1; }},
    {"FG_XOFFSET", [](R& r) { r.check.step = 1; }},
    {"FG_YOFFSET", [](R& r) { r.check.maximum = 65534; }},
    {"FG_FORMAT", [](R& r) { r.check = list(calc::kRgb24OutputFormatRows); }},
    {"FG_PROCESSING_GAIN", [](R& r) { r.check.realMaximum = 256.0; }},
    {"FG_CAMERASIMULATOR_ACTIVE", [](R& r) { r.check.minimum = 1; }},
    {"FG_CAMERASIMULATOR_PASSIVE", [](R& r) { r.check.minimum = 1; }},
    {"FG_DEBUGOUTYPOS", [](R& r) { r.check.minimum = 1; }},
};
// Green comes last in the RGB white balance: in the tree, the .mcf keys and the defaults.
constexpr std::int32_t kGreenFactor[] = {13030};
constexpr IdInsertion kGreenFactorAfterBlue[] = {{13010, kGreenFactor}};
constexpr OrderEdits kTriWhiteBalanceOrder{kGreenFactor, kGreenFactorAfterBlue};

// ---- Design rows --------------------------------------------------------------------------------

// Gray: one lookup table and its enable switch in place of the colour tables, no Bayer stage and
// no white balance.
constexpr std::string_view kLumaDesignRemoved[] = {
    "Device1_Process0_LookupTable_R_LUTcontent",
    "Device1_Process1_LookupTable_R_LUTcontent",
    "Device1_Process0_LookupTable_G_LUTcontent",
    "Device1_Process1_LookupTable_G_LUTcontent",
    "Device1_Process0_LookupTable_B_LUTcontent",
    "Device1_Process1_LookupTable_B_LUTcontent",
    "Device1_Process0_Bayer_White_BayerInit",
    "Device1_Process1_Bayer_White_BayerInit",
    "Device1_Process0_Bayer_Bayer_BayerInit",
    "Device1_Process1_Bayer_Bayer_BayerInit",
    "Device1_Process0_Bayer_White_GreenCoefficient",
    "Device1_Process1_Bayer_White_GreenCoefficient",
    "Device1_Process0_Bayer_White_RedCoefficient",
    "Device1_Process1_Bayer_White_RedCoefficient",
    "Device1_Process0_Bayer_White_BlueCoefficient",
    "Device1_Process1_Bayer_White_BlueCoefficient",
};
const DesignParameterRow kLumaLut0[] = {
    {"Device1_Process0_LookupTable_LookupTable_LUTcontent", kWrite, kLut, slot(LutSlot::Gray), 0},
};
const DesignParameterRow kLumaLut1[] = {
    {"Device1_Process1_LookupTable_LookupTable_LUTcontent", kWrite, kLut, slot(LutSlot::Gray), 1},
};
const DesignParameterRow kLumaEnable[] = {
    {"Device1_Process0_LookupTable_EnableLUT_Value", kWrite, kUInt32, slot(LutSlot::Enable), 0},
    {"Device1_Process1_LookupTable_EnableLUT_Value", kWrite, kUInt32, slot(LutSlot::Enable), 1},
};
const RowInsertion<DesignParameterRow> kLumaDesignInserted[] = {
    {"Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kLumaLut0},
    {"Device1_Process1_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kLumaLut1},
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number", kLumaEnable},
};

// RGB: the RAM widths sit one level higher in the design, four parallel-resort selects instead of
// sixteen, no dynamic shift, Bayer stage, base-mode switch, second fill level or format source,
// and a white balance of its own (red, blue, green).
constexpr std::string_view kTriDesignRemoved[] = {
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth",
    "Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth",
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth",
    "Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value",
    "Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value",
    "Device1_Process0_OutputFormat_DynamicShift_Shift_Value",
    "Device1_Process1_OutputFormat_DynamicShift_Shift_Value",
    "Device1_Process0_Bayer_White_BayerInit",
    "Device1_Process1_Bayer_White_BayerInit",
    "Device1_Process0_Bayer_Bayer_BayerInit",
    "Device1_Process1_Bayer_Bayer_BayerInit",
    "Device1_Process0_Camera_BaseMode",
    "Device1_Process1_Camera_BaseMode",
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel",
    "Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel",
    "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource",
    "Device1_Process1_OutputFormat_FG_FORMAT_SelectSource",
    "Device1_Process0_Bayer_White_GreenCoefficient",
    "Device1_Process1_Bayer_White_GreenCoefficient",
    "Device1_Process0_Bayer_White_RedCoefficient",
    "Device1_Process1_Bayer_White_RedCoefficient",
    "Device1_Process0_Bayer_White_BlueCoefficient",
    "Device1_Process1_Bayer_White_BlueCoefficient",
};
const DesignParameterRow kTriDesignRam0[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_RamAddressWidth", kRead, kUInt32, slot(DramSlot::AddressWidth), 0},
    {"Device1_Process0_Buffer_0_DRAM_A_0_RamDataWidth", kRead, kUInt32, slot(DramSlot::DataWidth), 0},
};
const DesignParameterRow kTriDesignRam1[] = {
    {"Device1_Process1_Buffer_0_DRAM_A_0_RamAddressWidth", kRead, kUInt32, slot(DramSlot::AddressWidth), 1},
    {"Device1_Process1_Buffer_0_DRAM_A_0_RamDataWidth", kRead, kUInt32, slot(DramSlot::DataWidth), 1},
};
const DesignParameterRow kTriDesignWhiteBalance[] = {
    {"Device1_Process0_WhiteBalance_White_RedCoefficient", kWrite, kDouble, slot(BayerSlot::RedCoefficient), 0},
    {"Device1_Process1_WhiteBalance_White_RedCoefficient", kWrite, kDouble, slot(BayerSlot::RedCoefficient), 1},
    {"Device1_Process0_WhiteBalance_White_BlueCoefficient", kWrite, kDouble, slot(BayerSlot::BlueCoefficient), 0},
    {"Device1_Process1_WhiteBalance_White_BlueCoefficient", kWrite, kDouble, slot(BayerSlot::BlueCoefficient), 1},
    {"Device1_Process0_WhiteBalance_White_GreenCoefficient", kWrite, kDouble, slot(BayerSlot::GreenCoefficient), 0},
    {"Device1_Process1_WhiteBalance_White_GreenCoefficient", kWrite, kDouble, slot(BayerSlot::GreenCoefficient), 1},
};
const RowInsertion<DesignParameterRow> kTriDesignInserted[] = {
    {"", kTriDesignRam0},
    {"Device1_Process2_Trigger_TriggerCam0_Generators_ClearDownscale_Mode", kTriDesignRam1},
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number", kTriDesignWhiteBalance},
};


// ---- Info constants --------------------------------------------------------------------------------

// The FG constants of Cap_PairLiteFrameMosaic, by family. The trigger-output and pulse-generator
// names serve both camera ports with the same values, so each is held once.
const FgConstantRow kConstants[] = {
    {"FG_YES", 1},
    {"FG_NO", 0},
    {"FG_ON", 1},
    {"FG_OFF", 0},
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
    {"FG_APPLY", 1},
    {"FG_ENDOFLINE", 0},
    {"FG_ENDOFFRAME", 1},
    {"FG_GEOMETRY_1X_1Y", 0x1100110},
    {"FG_GEOMETRY_1X_2Y", 0x1100210},
    {"FG_GEOMETRY_1X_2YE", 0x1100211},
    {"FG_GEOMETRY_1X2_1Y", 0x1200110},
    {"FG_GEOMETRY_1X2_2YE", 0x1200211},
    {"FG_GEOMETRY_1X3_1Y", 0x1300110},
    {"FG_GEOMETRY_1X4_1Y", 0x1400110},
    {"FG_GEOMETRY_2X_1Y", 0x2100110},
    {"FG_GEOMETRY_2XE_1Y", 0x2110110},
    {"FG_GEOMETRY_2XM_1Y", 0x2120110},
    {"FG_GEOMETRY_2X_2Y", 0x2100210},
    {"FG_GEOMETRY_2X_2YE", 0x2100211},
    {"FG_GEOMETRY_2XE_2Y", 0x2110210},
    {"FG_GEOMETRY_2XE_2YE", 0x2110211},
    {"FG_GEOMETRY_2XM_2Y", 0x2120210},
    {"FG_GEOMETRY_2XM_2YE", 0x2120211},
    {"FG_GEOMETRY_2X2_1Y", 0x2200110},
    {"FG_GEOMETRY_2X2E_1Y", 0x2210110},
    {"FG_GEOMETRY_2X2M_1Y", 0x2220110},
    {"FG_GEOMETRY_4X_1Y", 0x4100110},
    {"FG_VANTAGEPOINT_TOP_LEFT", 0},
    {"FG_VANTAGEPOINT_TOP_RIGHT", 1},
    {"FG_VANTAGEPOINT_BOTTOM_LEFT", 2},
    {"FG_VANTAGEPOINT_BOTTOM_RIGHT", 3},
    {"FG_COL24", 2},
    {"FG_COL30", 5},
    {"FG_COL36", 7},
    {"FG_COL48", 6},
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
    {"GreenFollowedByRed", 3},
    {"GreenFollowedByBlue", 0},
    {"RedFollowedByGreen", 2},
    {"BlueFollowedByGreen", 1},
    {"ATM_GENERATOR", 1},
    {"ATM_EXTERNAL", 2},
    {"ATM_SOFTWARE", 4},
    {"ATM_SYNCHRONIZED", 3},
    {"TS_ACTIVE", 0},
    {"TS_ASYNC_STOP", 1},
    {"TS_SYNC_STOP", 2},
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
    {"LOW_ACTIVE", 1},
    {"HIGH_ACTIVE", 0},
    {"IS_BUSY", 1},
    {"IS_NOT_BUSY", 0},
    {"VCC", 5},
    {"GND", 4},
    {"CAM_A_PULSEGEN0", 50},
    {"CAM_A_PULSEGEN1", 51},
    {"CAM_A_PULSEGEN2", 52},
    {"CAM_A_PULSEGEN3", 53},
    {"CAM_A_NOT_PULSEGEN0", 60},
    {"CAM_A_NOT_PULSEGEN1", 61},
    {"CAM_A_NOT_PULSEGEN2", 62},
    {"CAM_A_NOT_PULSEGEN3", 63},
    {"CAM_B_PULSEGEN0", 54},
    {"CAM_B_PULSEGEN1", 55},
    {"CAM_B_PULSEGEN2", 56},
    {"CAM_B_PULSEGEN3", 57},
    {"CAM_B_NOT_PULSEGEN0", 64},
    {"CAM_B_NOT_PULSEGEN1", 65},
    {"CAM_B_NOT_PULSEGEN2", 66},
    {"CAM_B_NOT_PULSEGEN3", 67},
    {"BYPASS_GPI_0", 10},
    {"BYPASS_GPI_1", 11},
    {"BYPASS_GPI_2", 12},
    {"BYPASS_GPI_3", 13},
    {"BYPASS_GPI_4", 14},
    {"BYPASS_GPI_5", 15},
    {"BYPASS_GPI_6", 16},
    {"BYPASS_GPI_7", 17},
    {"NOT_BYPASS_GPI_0", 20},
    {"NOT_BYPASS_GPI_1", 21},
    {"NOT_BYPASS_GPI_2", 22},
    {"NOT_BYPASS_GPI_3", 23},
    {"NOT_BYPASS_GPI_4", 24},
    {"NOT_BYPASS_GPI_5", 25},
    {"NOT_BYPASS_GPI_6", 26},
    {"NOT_BYPASS_GPI_7", 27},
    {"BYPASS_FRONT_GPI_0", 30},
    {"BYPASS_FRONT_GPI_1", 31},
    {"BYPASS_FRONT_GPI_2", 32},
    {"BYPASS_FRONT_GPI_3", 33},
    {"NOT_BYPASS_FRONT_GPI_0", 40},
    {"NOT_BYPASS_FRONT_GPI_1", 41},
    {"NOT_BYPASS_FRONT_GPI_2", 42},
    {"NOT_BYPASS_FRONT_GPI_3", 43},
    {"PULSEGEN0", 0},
    {"PULSEGEN1", 1},
    {"PULSEGEN2", 2},
    {"PULSEGEN3", 3},
    {"NOT_PULSEGEN0", 6},
    {"NOT_PULSEGEN1", 7},
    {"NOT_PULSEGEN2", 8},
    {"NOT_PULSEGEN3", 9},
};
static_assert(std::size(kConstants) == 148);

// Gray: gray formats in place of the colour formats, no Bayer pattern.
constexpr std::string_view kLumaConstantsRemoved[] = {
    "FG_COL24", "FG_COL30", "FG_COL36", "FG_COL48",
    "GreenFollowedByRed", "GreenFollowedByBlue", "RedFollowedByGreen", "BlueFollowedByGreen",
};
const FgConstantRow kLumaConstantFormats[] = {
    {"FG_GRAY", 3},
    {"FG_GRAY10", 21},
    {"FG_GRAY12", 22},
    {"FG_GRAY16", 1},
};
const RowInsertion<FgConstantRow> kLumaConstantsInserted[] = {
    {"FG_VANTAGEPOINT_BOTTOM_RIGHT", kLumaConstantFormats},
};

// RGB: one camera type and one format, no bit alignment and no Bayer pattern.
constexpr std::string_view kTriConstantsRemoved[] = {
    "FG_CL_SINGLETAP_8_BIT", "FG_CL_SINGLETAP_10_BIT", "FG_CL_SINGLETAP_12_BIT",
    "FG_CL_SINGLETAP_14_BIT", "FG_CL_SINGLETAP_16_BIT", "FG_CL_DUALTAP_8_BIT",
    "FG_CL_DUALTAP_10_BIT", "FG_CL_DUALTAP_12_BIT", "FG_CL_TRIPLETAP_8_BIT",
    "FG_COL30", "FG_COL36", "FG_COL48",
    "FG_LEFT_ALIGNED", "FG_RIGHT_ALIGNED", "FG_CUSTOM_BIT_SHIFT_MODE",
    "GreenFollowedByRed", "GreenFollowedByBlue", "RedFollowedByGreen", "BlueFollowedByGreen",
};
const FgConstantRow kTriConstantCameraTypes[] = {
    {"FG_CL_RGB", 500},
};
const RowInsertion<FgConstantRow> kTriConstantsInserted[] = {
    {"FG_POCL_DISABLED", kTriConstantCameraTypes},
};


constexpr AppletConstants kMosaicConstants{.pixelDepth = 12, .lutSize = 4096, .lutInBits = 12, .lutOutBits = 12,
                                           .grayLut = false, .simulatorGranularity = 4, .bayerPhase = true,
                                           .dramFactor = 2,
                                           .sorterForm = static_cast<std::uint8_t>(calc::SorterForm::SixteenSelects),
                                           .outputFormatInputs = true, .rightAlignedBits = 12, .cameraModeCode = true};
constexpr AppletConstants kLumaConstants{.pixelDepth = 16, .lutSize = 4096, .lutInBits = 12, .lutOutBits = 16,
                                         .grayLut = true, .simulatorGranularity = 4, .bayerPhase = false,
                                         .dramFactor = 2,
                                         .sorterForm = static_cast<std::uint8_t>(calc::SorterForm::SixteenSelects),
                                         .outputFormatInputs = true, .rightAlignedBits = 16, .cameraModeCode = true};
constexpr AppletConstants kTriConstants{.pixelDepth = 8, .lutSize = 256, .lutInBits = 8, .lutOutBits = 8,
                                        .grayLut = false, .simulatorGranularity = 1, .bayerPhase = false,
                                        .dramFactor = 1,
                                        .sorterForm = static_cast<std::uint8_t>(calc::SorterForm::FourSelectsRgb),
                                        .outputFormatInputs = false, .rightAlignedBits = 12, .cameraModeCode = false};

// numbers[0]: the answer of query 848; numbers[1]: the per-port answer of query 4704.
MemberIdentity identityOf(MemberIdentity identity, DualAreaApplet applet) {
    identity.icon = appletIcon(applet);
    return identity;
}


}  // namespace

std::span<const MemberDefinition<DualAreaGroup>> memberDefinitions() {
    static const MemberDefinition<G> members[] = {
        {.identity = identityOf({"Cap_PairLiteFrameMosaic", "2.1.1.8", "2.1.1.8.20180718.073726", "1.8",
     "Advanced Snapforms with 12Bit image processing, high quality extended Bayer (HQe) demosaicing, "
     "white balancing and lookup table for two Camera Link BASE configuration grayscale area scan "
     "cameras with Bayer CFA and high resolution sensor.",
     "Snapforms:Area",
     "class=standard,family=acquisition,type=dual,sensortype=area,color=bayer,interface=cl",
     "c2237f68-8e59-4db8-a731-2528828d7559", "eb748bec-7c94-4501-b368-bdc5c393ae78",
     7075123, {}, {0, 10}}, DualAreaApplet::kMosaic),
         .constants = kMosaicConstants},
        {.identity = identityOf({"Cap_PairLiteFrameLuma", "2.1.1.7", "2.1.1.7.20180718.074236", "1.7",
     "Advanced Snapforms with 16Bit image processing and lookup table for two Camera Link BASE "
     "configuration monochrome area scan cameras and high resolution sensor.",
     "Snapforms:Area",
     "class=standard,family=acquisition,type=dual,sensortype=area,color=gray,interface=cl",
     "bc2edad0-dc51-42a2-88b7-3babdb8000dd", "1b4ac010-0b40-4987-bf1e-e45f80dba7cc",
     6603906, {}, {0, 9}}, DualAreaApplet::kLuma),
         .constants = kLumaConstants,
         .rows = {kLumaRemoved, kLumaInserted, kLumaPatches},
         .designRows = {kLumaDesignRemoved, kLumaDesignInserted},
         .infoConstants = {kLumaConstantsRemoved, kLumaConstantsInserted}},
        {.identity = identityOf({"Cap_PairLiteFrameTri", "2.1.1.8", "2.1.1.8.20180718.074727", "1.8",
     "Advanced Snapforms with 8Bit image processing per component and lookup table for two Camera "
     "Link BASE configuration RGB area scan cameras and high resolution sensor.",
     "Snapforms:Area",
     "class=standard,family=acquisition,type=dual,sensortype=area,color=rgb,interface=cl",
     "55efd6f1-64c3-445c-8a0a-b12f30131728", "e34f8533-f3a8-4bd6-a83b-7b9a1d213659",
     6084785, {}, {1, 8}}, DualAreaApplet::kTri),
         .constants = kTriConstants,
         .rows = {kTriRemoved, kTriInserted, kTriPatches},
         .designRows = {kTriDesignRemoved, kTriDesignInserted},
         .treeOrder = kTriWhiteBalanceOrder,
         .configOrder = kTriWhiteBalanceOrder,
         .defaultOrder = kTriWhiteBalanceOrder,
         .infoConstants = {kTriConstantsRemoved, kTriConstantsInserted}},
    };
    return members;
}

std::span<const FgConstantRow> infoConstantRows() { return kConstants; }

std::span<const InfoQueryRow> DualAreaGroup::infoQueries() {
    return kTwoPortInfoQueries<TwoPortInfoAnswers{InfoAnswer::Icon, 1, DualAreaGroup::kGdxFileKey}>;
}

const Member<DualAreaGroup>& memberOf(DualAreaApplet applet) {
    return GroupMembers<DualAreaGroup>::get()[indexOf(applet)];
}

}  // namespace orvo::models::dual_area
