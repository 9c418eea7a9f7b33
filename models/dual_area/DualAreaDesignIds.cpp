// Design parameters of the dual-area applets. The list of Cap_PairLiteFrameMosaic is written out
// row by row in slot order; the gray and RGB members are that list with their edits.

#include "models/dual_area/DualAreaDesignIds.h"

#include <vector>

#include "models/dual_area/DualAreaMemberTables.h"


namespace orvo::models::dual_area {
namespace {

// Local aliases of the DesignAccess enumerators, visible only in this file through the unnamed
// namespace, so each row reads as name, access, form. In Mosaic's list kRead marks the values the
// rows only report: the RAM address and data widths, applet properties, board status, pixel
// clocks, overflow flags, fill levels and the trigger status, queue and statistics reads.
constexpr DesignAccess kRead = DesignAccess::kRead;
// The access of most rows in every member: buffer geometry, tap sorting, simulator, lookup tables,
// Bayer and white-balance settings, and the trigger selects and clear modes. Every row that Luma
// and Tri insert is kWrite, apart from Tri's four RAM width rows, which are kRead.
constexpr DesignAccess kWrite = DesignAccess::kWrite;
// Marks rows that are both read and written. In Mosaic's list these are the simulator
// pixel-frequency pair of each port (slots 37, 38, 89, 90), the debounce prescale (174), the two
// ClearMinMax values (205, 206) and the delay and width rows of the four pulse-form generators of
// both cameras (223-226, 231-234, 239-242, 247-250).
constexpr DesignAccess kReadWrite = DesignAccess::kReadWrite;
// The value form of most rows, including every select, polarity, mode, divisor and status row in
// the trigger block (169-296).
constexpr DesignValueForm kUInt32 = DesignValueForm::kUInt32;
// In Mosaic's list only the four BayerInit rows (slots 42, 43, 94, 95) take this form. Luma and
// Tri both remove all four, so neither member has a kInt32 row.
constexpr DesignValueForm kInt32 = DesignValueForm::kInt32;
// Used by one row only, the FPGA DNA in the board-status group (slot 120).
constexpr DesignValueForm kUInt64 = DesignValueForm::kUInt64;
// In Mosaic's list: FPGA temperature and the three supply voltages (107-110), the PCIe link speed
// (112) and the six Bayer white-balance coefficients (163-168). Tri replaces those six with six
// WhiteBalance coefficients of the same form.
constexpr DesignValueForm kDouble = DesignValueForm::kDouble;
// Used only by the applet UID and build time (slots 105, 106), both kRead.
constexpr DesignValueForm kText = DesignValueForm::kText;
// Four rows per port take this form: tap order, reference tap mirror, start line and step line
// (slots 12-15 and 64-67). They are kept unchanged in both Luma and Tri.
constexpr DesignValueForm kField = DesignValueForm::kField;
// In Mosaic's list each port has three lookup-table contents, R, G and B (39-41 and 91-93). Luma
// removes all six and inserts one table per port in their place.
constexpr DesignValueForm kLut = DesignValueForm::kLut;

// Slots 0-51: port 0 and its trigger controls; 52-104: their port-1 twins plus the slave-mode
// select (97); 105-120: applet properties and board status; 121-168: per-port camera, buffer,
// simulator, image selector and white balance; 169-296: the trigger block.
const DesignParameterRow kMosaicRows[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth", kRead, kUInt32}, // 0
    {"Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth", kRead, kUInt32}, // 1
    {"Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth", kWrite, kUInt32}, // 2
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value", kWrite, kUInt32}, // 3
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TapWidth", kWrite, kUInt32}, // 4
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TapCount", kWrite, kUInt32}, // 5
    {"Device1_Process0_Buffer_0_LineAddrGen_Taps", kWrite, kUInt32}, // 6
    {"Device1_Process0_Buffer_0_DRAM_A_0_OperationMode", kWrite, kUInt32}, // 7
    {"Device1_Process0_Buffer_0_DRAM_A_0_YLength", kWrite, kUInt32}, // 8
    {"Device1_Process0_Buffer_0_DRAM_A_0_YOffset", kWrite, kUInt32}, // 9
    {"Device1_Process0_Buffer_0_DRAM_A_0_InputFrameHeight", kWrite, kUInt32}, // 10
    {"Device1_Process0_Buffer_0_InterleaveLines_LineLength", kWrite, kUInt32}, // 11
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TapOrder", kWrite, kField}, // 12
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field", kWrite, kField}, // 13
    {"Device1_Process0_Buffer_0_LineAddrGen_StartLine", kWrite, kField}, // 14
    {"Device1_Process0_Buffer_0_LineAddrGen_StepLine", kWrite, kField}, // 15
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select0_Select_Value", kWrite, kUInt32}, // 16
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select1_Select_Value", kWrite, kUInt32}, // 17
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value", kWrite, kUInt32}, // 18
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value", kWrite, kUInt32}, // 19
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value", kWrite, kUInt32}, // 20
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value", kWrite, kUInt32}, // 21
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value", kWrite, kUInt32}, // 22
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value", kWrite, kUInt32}, // 23
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value", kWrite, kUInt32}, // 24
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value", kWrite, kUInt32}, // 25
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value", kWrite, kUInt32}, // 26
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value", kWrite, kUInt32}, // 27
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value", kWrite, kUInt32}, // 28
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value", kWrite, kUInt32}, // 29
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value", kWrite, kUInt32}, // 30
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value", kWrite, kUInt32}, // 31
    {"Device1_Process0_OutputFormat_DynamicShift_Shift_Value", kWrite, kUInt32}, // 32
    {"Device1_Process0_CameraSimulator_Size_ImageWidth", kWrite, kUInt32}, // 33
    {"Device1_Process0_CameraSimulator_LineGap_Number", kWrite, kUInt32}, // 34
    {"Device1_Process0_CameraSimulator_Size_ImageHeight", kWrite, kUInt32}, // 35
    {"Device1_Process0_CameraSimulator_FrameGap_Number", kWrite, kUInt32}, // 36
    {"Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number", kReadWrite, kUInt32}, // 37
    {"Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kReadWrite, kUInt32}, // 38
    {"Device1_Process0_LookupTable_R_LUTcontent", kWrite, kLut}, // 39
    {"Device1_Process0_LookupTable_G_LUTcontent", kWrite, kLut}, // 40
    {"Device1_Process0_LookupTable_B_LUTcontent", kWrite, kLut}, // 41
    {"Device1_Process0_Bayer_White_BayerInit", kWrite, kInt32}, // 42
    {"Device1_Process0_Bayer_Bayer_BayerInit", kWrite, kInt32}, // 43
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode", kWrite, kUInt32}, // 44
    {"Device1_Process2_Trigger_TriggerCam0_TriggerMode_SelectExternal_Select", kWrite, kUInt32}, // 45
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Enable_Select", kWrite, kUInt32}, // 46
    {"Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode", kWrite, kUInt32}, // 47
    {"Device1_Process2_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode", kWrite, kUInt32}, // 48
    {"Device1_Process2_Trigger_TriggerCam0_Generators_EnableQueue_Select", kWrite, kUInt32}, // 49
    {"Device1_Process2_Trigger_TriggerCam0_Downscale_Clear_Mode", kWrite, kUInt32}, // 50
    {"Device1_Process2_Trigger_TriggerCam0_Generators_ClearDownscale_Mode", kWrite, kUInt32}, // 51
    {"Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth", kRead, kUInt32}, // 52
    {"Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth", kRead, kUInt32}, // 53
    {"Device1_Process1_Buffer_0_TapGeometrySorter_SensorWidth", kWrite, kUInt32}, // 54
    {"Device1_Process1_Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value", kWrite, kUInt32}, // 55
    {"Device1_Process1_Buffer_0_TapGeometrySorter_TapWidth", kWrite, kUInt32}, // 56
    {"Device1_Process1_Buffer_0_TapGeometrySorter_TapCount", kWrite, kUInt32}, // 57
    {"Device1_Process1_Buffer_0_LineAddrGen_Taps", kWrite, kUInt32}, // 58
    {"Device1_Process1_Buffer_0_DRAM_A_0_OperationMode", kWrite, kUInt32}, // 59
    {"Device1_Process1_Buffer_0_DRAM_A_0_YLength", kWrite, kUInt32}, // 60
    {"Device1_Process1_Buffer_0_DRAM_A_0_YOffset", kWrite, kUInt32}, // 61
    {"Device1_Process1_Buffer_0_DRAM_A_0_InputFrameHeight", kWrite, kUInt32}, // 62
    {"Device1_Process1_Buffer_0_InterleaveLines_LineLength", kWrite, kUInt32}, // 63
    {"Device1_Process1_Buffer_0_TapGeometrySorter_TapOrder", kWrite, kField}, // 64
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field", kWrite, kField}, // 65
    {"Device1_Process1_Buffer_0_LineAddrGen_StartLine", kWrite, kField}, // 66
    {"Device1_Process1_Buffer_0_LineAddrGen_StepLine", kWrite, kField}, // 67
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select0_Select_Value", kWrite, kUInt32}, // 68
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select1_Select_Value", kWrite, kUInt32}, // 69
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value", kWrite, kUInt32}, // 70
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value", kWrite, kUInt32}, // 71
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value", kWrite, kUInt32}, // 72
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value", kWrite, kUInt32}, // 73
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value", kWrite, kUInt32}, // 74
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value", kWrite, kUInt32}, // 75
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value", kWrite, kUInt32}, // 76
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value", kWrite, kUInt32}, // 77
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value", kWrite, kUInt32}, // 78
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value", kWrite, kUInt32}, // 79
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value", kWrite, kUInt32}, // 80
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value", kWrite, kUInt32}, // 81
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value", kWrite, kUInt32}, // 82
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value", kWrite, kUInt32}, // 83
    {"Device1_Process1_OutputFormat_DynamicShift_Shift_Value", kWrite, kUInt32}, // 84
    {"Device1_Process1_CameraSimulator_Size_ImageWidth", kWrite, kUInt32}, // 85
    {"Device1_Process1_CameraSimulator_LineGap_Number", kWrite, kUInt32}, // 86
    {"Device1_Process1_CameraSimulator_Size_ImageHeight", kWrite, kUInt32}, // 87
    {"Device1_Process1_CameraSimulator_FrameGap_Number", kWrite, kUInt32}, // 88
    {"Device1_Process1_CameraSimulator_PixelFrequency_ActivePixel_Number", kReadWrite, kUInt32}, // 89
    {"Device1_Process1_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kReadWrite, kUInt32}, // 90
    {"Device1_Process1_LookupTable_R_LUTcontent", kWrite, kLut}, // 91
    {"Device1_Process1_LookupTable_G_LUTcontent", kWrite, kLut}, // 92
    {"Device1_Process1_LookupTable_B_LUTcontent", kWrite, kLut}, // 93
    {"Device1_Process1_Bayer_White_BayerInit", kWrite, kInt32}, // 94
    {"Device1_Process1_Bayer_Bayer_BayerInit", kWrite, kInt32}, // 95
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Clear_Mode", kWrite, kUInt32}, // 96
    {"Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select", kWrite, kUInt32}, // 97
    {"Device1_Process2_Trigger_TriggerCam1_TriggerMode_SelectExternal_Select", kWrite, kUInt32}, // 98
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Enable_Select", kWrite, kUInt32}, // 99
    {"Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam1_ResetMissing_Mode", kWrite, kUInt32}, // 100
    {"Device1_Process2_Trigger_TriggerCam1_Generators_ClearQueuePulse_Mode", kWrite, kUInt32}, // 101
    {"Device1_Process2_Trigger_TriggerCam1_Generators_EnableQueue_Select", kWrite, kUInt32}, // 102
    {"Device1_Process2_Trigger_TriggerCam1_Downscale_Clear_Mode", kWrite, kUInt32}, // 103
    {"Device1_Process2_Trigger_TriggerCam1_Generators_ClearDownscale_Mode", kWrite, kUInt32}, // 104
    {"Device1_Process0_AppletProperties_AppletUid", kRead, kText}, // 105
    {"Device1_Process0_AppletProperties_BuildTime", kRead, kText}, // 106
    {"Device1_Process0_BoardStatus_FpgaTemperature", kRead, kDouble}, // 107
    {"Device1_Process0_BoardStatus_FpgaVccInt", kRead, kDouble}, // 108
    {"Device1_Process0_BoardStatus_FpgaVccAux", kRead, kDouble}, // 109
    {"Device1_Process0_BoardStatus_FpgaVccBram", kRead, kDouble}, // 110
    {"Device1_Process0_BoardStatus_PcieCurrentLinkWidth", kRead, kUInt32}, // 111
    {"Device1_Process0_BoardStatus_PcieCurrentLinkSpeed", kRead, kDouble}, // 112
    {"Device1_Process0_BoardStatus_PcieLinkGen2Capable", kRead, kUInt32}, // 113
    {"Device1_Process0_BoardStatus_PcieLinkPartnerGen2Capable", kRead, kUInt32}, // 114
    {"Device1_Process0_BoardStatus_PcieTrainedPayloadSize", kRead, kUInt32}, // 115
    {"Device1_Process0_BoardStatus_ExtensionConnectorPresent", kRead, kUInt32}, // 116
    {"Device1_Process0_BoardStatus_AlternativeBoardDetection", kRead, kUInt32}, // 117
    {"Device1_Process0_BoardStatus_PoCLStatePortA", kRead, kUInt32}, // 118
    {"Device1_Process0_BoardStatus_PoCLStatePortB", kRead, kUInt32}, // 119
    {"Device1_Process0_BoardStatus_FpgaDNA", kRead, kUInt64}, // 120
    {"Device1_Process0_Camera_BaseMode", kWrite, kUInt32}, // 121
    {"Device1_Process1_Camera_BaseMode", kWrite, kUInt32}, // 122
    {"Device1_Process0_Camera_DvalMode", kWrite, kUInt32}, // 123
    {"Device1_Process1_Camera_DvalMode", kWrite, kUInt32}, // 124
    {"Device1_Process0_Camera_CameraLinkCoreReset", kWrite, kUInt32}, // 125
    {"Device1_Process1_Camera_CameraLinkCoreReset", kWrite, kUInt32}, // 126
    {"Device1_Process0_Camera_PixelClock", kRead, kUInt32}, // 127
    {"Device1_Process1_Camera_PixelClock", kRead, kUInt32}, // 128
    {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", kWrite, kUInt32}, // 129
    {"Device1_Process1_Buffer_0_DRAM_A_0_XLength", kWrite, kUInt32}, // 130
    {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", kWrite, kUInt32}, // 131
    {"Device1_Process1_Buffer_0_DRAM_A_0_XOffset", kWrite, kUInt32}, // 132
    {"Device1_Process0_Overflow_OverflowOccurred", kRead, kUInt32}, // 133
    {"Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", kRead, kUInt32}, // 134
    {"Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel", kRead, kUInt32}, // 135
    {"Device1_Process1_Overflow_OverflowOccurred", kRead, kUInt32}, // 136
    {"Device1_Process1_Buffer_0_DRAM_A_0_FillLevel", kRead, kUInt32}, // 137
    {"Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel", kRead, kUInt32}, // 138
    {"Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", kWrite, kUInt32}, // 139
    {"Device1_Process1_OutputFormat_FG_FORMAT_SelectSource", kWrite, kUInt32}, // 140
    {"Device1_Process0_CameraSimulator_Enable_SelectSource", kWrite, kUInt32}, // 141
    {"Device1_Process1_CameraSimulator_Enable_SelectSource", kWrite, kUInt32}, // 142
    {"Device1_Process0_CameraSimulator_EnableX_Enable_Value", kWrite, kUInt32}, // 143
    {"Device1_Process0_CameraSimulator_Y_Divisor", kWrite, kUInt32}, // 144
    {"Device1_Process1_CameraSimulator_EnableX_Enable_Value", kWrite, kUInt32}, // 145
    {"Device1_Process1_CameraSimulator_Y_Divisor", kWrite, kUInt32}, // 146
    {"Device1_Process0_CameraSimulator_Offset_Value", kWrite, kUInt32}, // 147
    {"Device1_Process1_CameraSimulator_Offset_Value", kWrite, kUInt32}, // 148
    {"Device1_Process0_CameraSimulator_Frame_Divisor", kWrite, kUInt32}, // 149
    {"Device1_Process1_CameraSimulator_Frame_Divisor", kWrite, kUInt32}, // 150
    {"Device1_Process0_CameraSimulator_ControlPixelClock_Mode", kWrite, kUInt32}, // 151
    {"Device1_Process1_CameraSimulator_ControlPixelClock_Mode", kWrite, kUInt32}, // 152
    {"Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor", kWrite, kUInt32}, // 153
    {"Device1_Process1_CameraSimulator_PixelFrequency_RepeatPat_Divisor", kWrite, kUInt32}, // 154
    {"Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select", kWrite, kUInt32}, // 155
    {"Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode", kWrite, kUInt32}, // 156
    {"Device1_Process1_CameraSimulator_TriggerValve_FreeRun_Select", kWrite, kUInt32}, // 157
    {"Device1_Process1_CameraSimulator_TriggerValve_TriggerValve_Mode", kWrite, kUInt32}, // 158
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", kWrite, kUInt32}, // 159
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", kWrite, kUInt32}, // 160
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number", kWrite, kUInt32}, // 161
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number", kWrite, kUInt32}, // 162
    {"Device1_Process0_Bayer_White_GreenCoefficient", kWrite, kDouble}, // 163
    {"Device1_Process1_Bayer_White_GreenCoefficient", kWrite, kDouble}, // 164
    {"Device1_Process0_Bayer_White_RedCoefficient", kWrite, kDouble}, // 165
    {"Device1_Process1_Bayer_White_RedCoefficient", kWrite, kDouble}, // 166
    {"Device1_Process0_Bayer_White_BlueCoefficient", kWrite, kDouble}, // 167
    {"Device1_Process1_Bayer_White_BlueCoefficient", kWrite, kDouble}, // 168
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", kWrite, kUInt32}, // 169
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Generator_MinimumPeriod_Number", kWrite, kUInt32}, // 170
    {"Device1_Process2_Trigger_Monitoring_ReadQueueStatus_Status", kRead, kUInt32}, // 171
    {"Device1_Process2_Trigger_Monitoring_ClearOverrideCam0_Mode", kWrite, kUInt32}, // 172
    {"Device1_Process2_Trigger_Monitoring_ClearOverrideCam1_Mode", kWrite, kUInt32}, // 173
    {"Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period", kReadWrite, kUInt32}, // 174
    {"Device1_Process2_Trigger_TriggerInput_InputStatus_Status", kRead, kUInt32}, // 175
    {"Device1_Process2_Trigger_TriggerInput_InputStatusFrontGPI_Status", kRead, kUInt32}, // 176
    {"Device1_Process2_Trigger_TriggerCam0_InputSelect_Select_Value", kWrite, kUInt32}, // 177
    {"Device1_Process2_Trigger_TriggerCam1_InputSelect_Select_Value", kWrite, kUInt32}, // 178
    {"Device1_Process2_Trigger_TriggerCam0_InputSelect_Polarity_Invert", kWrite, kUInt32}, // 179
    {"Device1_Process2_Trigger_TriggerCam1_InputSelect_Polarity_Invert", kWrite, kUInt32}, // 180
    {"Device1_Process2_Trigger_TriggerCam0_Downscale_Downscale_Downscale", kWrite, kUInt32}, // 181
    {"Device1_Process2_Trigger_TriggerCam1_Downscale_Downscale_Downscale", kWrite, kUInt32}, // 182
    {"Device1_Process2_Trigger_TriggerCam0_Downscale_Downscale_SelectedPulse", kWrite, kUInt32}, // 183
    {"Device1_Process2_Trigger_TriggerCam1_Downscale_Downscale_SelectedPulse", kWrite, kUInt32}, // 184
    {"Device1_Process2_Trigger_TriggerCam0_TriggerMode_SoftwareTrigger_Mode", kWrite, kUInt32}, // 185
    {"Device1_Process2_Trigger_TriggerCam1_TriggerMode_SoftwareTrigger_Mode", kWrite, kUInt32}, // 186
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MaximumReached_Status", kRead, kUInt32}, // 187
    {"Device1_Process2_Trigger_TriggerCam0_Generators_QueueValue_Status", kRead, kUInt32}, // 188
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Generator_MaximumReached_Status", kRead, kUInt32}, // 189
    {"Device1_Process2_Trigger_TriggerCam1_Generators_QueueValue_Status", kRead, kUInt32}, // 190
    {"Device1_Process2_Trigger_TriggerCam0_StatisticsSelect_Select_Value", kWrite, kUInt32}, // 191
    {"Device1_Process2_Trigger_TriggerCam1_StatisticsSelect_Select_Value", kWrite, kUInt32}, // 192
    {"Device1_Process2_Trigger_TriggerCam0_StatisticsSelect_Polarity_Invert", kWrite, kUInt32}, // 193
    {"Device1_Process2_Trigger_TriggerCam1_StatisticsSelect_Polarity_Invert", kWrite, kUInt32}, // 194
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadPulses_Status", kRead, kUInt32}, // 195
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadPulses_Status", kRead, kUInt32}, // 196
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ClearPulses_Mode", kWrite, kUInt32}, // 197
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ClearPulses_Mode", kWrite, kUInt32}, // 198
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadPeriod_Status", kRead, kUInt32}, // 199
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadPeriod_Status", kRead, kUInt32}, // 200
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadMax_Status", kRead, kUInt32}, // 201
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadMax_Status", kRead, kUInt32}, // 202
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadMin_Status", kRead, kUInt32}, // 203
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadMin_Status", kRead, kUInt32}, // 204
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value", kReadWrite, kUInt32}, // 205
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ClearMinMax_Value", kReadWrite, kUInt32}, // 206
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Sequence_Downscale", kWrite, kUInt32}, // 207
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Sequence_SelectedPulse", kWrite, kUInt32}, // 208
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Sequence_Downscale", kWrite, kUInt32}, // 209
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Sequence_SelectedPulse", kWrite, kUInt32}, // 210
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Queue_QueueFullValue_Number", kWrite, kUInt32}, // 211
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Queue_QueueEnabled_Select", kWrite, kUInt32}, // 212
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Queue_QueueFullValue_Number", kWrite, kUInt32}, // 213
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Queue_QueueEnabled_Select", kWrite, kUInt32}, // 214
    {"Device1_Process2_Trigger_TriggerCam0_Hysteresis_OnLevel_Number", kWrite, kUInt32}, // 215
    {"Device1_Process2_Trigger_TriggerCam1_Hysteresis_OnLevel_Number", kWrite, kUInt32}, // 216
    {"Device1_Process2_Trigger_TriggerCam0_Hysteresis_OffLevel_Number", kWrite, kUInt32}, // 217
    {"Device1_Process2_Trigger_TriggerCam1_Hysteresis_OffLevel_Number", kWrite, kUInt32}, // 218
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale", kWrite, kUInt32}, // 219
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale", kWrite, kUInt32}, // 220
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse", kWrite, kUInt32}, // 221
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse", kWrite, kUInt32}, // 222
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay_Width", kReadWrite, kUInt32}, // 223
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Delay_Delay_Width", kReadWrite, kUInt32}, // 224
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width", kReadWrite, kUInt32}, // 225
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Width_Width", kReadWrite, kUInt32}, // 226
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale", kWrite, kUInt32}, // 227
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale", kWrite, kUInt32}, // 228
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse", kWrite, kUInt32}, // 229
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse", kWrite, kUInt32}, // 230
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Delay_Delay_Width", kReadWrite, kUInt32}, // 231
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Delay_Delay_Width", kReadWrite, kUInt32}, // 232
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Width_Width", kReadWrite, kUInt32}, // 233
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Width_Width", kReadWrite, kUInt32}, // 234
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale", kWrite, kUInt32}, // 235
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale", kWrite, kUInt32}, // 236
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse", kWrite, kUInt32}, // 237
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse", kWrite, kUInt32}, // 238
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Delay_Delay_Width", kReadWrite, kUInt32}, // 239
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Delay_Delay_Width", kReadWrite, kUInt32}, // 240
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Width_Width", kReadWrite, kUInt32}, // 241
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Width_Width", kReadWrite, kUInt32}, // 242
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale", kWrite, kUInt32}, // 243
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale", kWrite, kUInt32}, // 244
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse", kWrite, kUInt32}, // 245
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse", kWrite, kUInt32}, // 246
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Delay_Delay_Width", kReadWrite, kUInt32}, // 247
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Delay_Delay_Width", kReadWrite, kUInt32}, // 248
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Width_Width", kReadWrite, kUInt32}, // 249
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Width_Width", kReadWrite, kUInt32}, // 250
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select0_Select_Select_Value", kWrite, kUInt32}, // 251
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select0_Polarity_Invert", kWrite, kUInt32}, // 252
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select0_Select_Select_Value", kWrite, kUInt32}, // 253
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select0_Polarity_Invert", kWrite, kUInt32}, // 254
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select1_Select_Select_Value", kWrite, kUInt32}, // 255
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select1_Polarity_Invert", kWrite, kUInt32}, // 256
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select1_Select_Select_Value", kWrite, kUInt32}, // 257
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select1_Polarity_Invert", kWrite, kUInt32}, // 258
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select2_Select_Select_Value", kWrite, kUInt32}, // 259
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select2_Polarity_Invert", kWrite, kUInt32}, // 260
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select2_Select_Select_Value", kWrite, kUInt32}, // 261
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select2_Polarity_Invert", kWrite, kUInt32}, // 262
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select3_Select_Select_Value", kWrite, kUInt32}, // 263
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select3_Polarity_Invert", kWrite, kUInt32}, // 264
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select3_Select_Select_Value", kWrite, kUInt32}, // 265
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select3_Polarity_Invert", kWrite, kUInt32}, // 266
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select0_Select_Select_Value", kWrite, kUInt32}, // 267
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select0_Polarity_Invert", kWrite, kUInt32}, // 268
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select1_Select_Select_Value", kWrite, kUInt32}, // 269
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select1_Polarity_Invert", kWrite, kUInt32}, // 270
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select2_Select_Select_Value", kWrite, kUInt32}, // 271
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select2_Polarity_Invert", kWrite, kUInt32}, // 272
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select3_Select_Select_Value", kWrite, kUInt32}, // 273
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select3_Polarity_Invert", kWrite, kUInt32}, // 274
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select4_Select_Select_Value", kWrite, kUInt32}, // 275
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select4_Polarity_Invert", kWrite, kUInt32}, // 276
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select5_Select_Select_Value", kWrite, kUInt32}, // 277
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select5_Polarity_Invert", kWrite, kUInt32}, // 278
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select6_Select_Select_Value", kWrite, kUInt32}, // 279
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select6_Polarity_Invert", kWrite, kUInt32}, // 280
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select7_Select_Select_Value", kWrite, kUInt32}, // 281
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select7_Polarity_Invert", kWrite, kUInt32}, // 282
    {"Device1_Process2_Trigger_TriggerOutput_SelectFrontOutput_Select0_Select_Select_Value", kWrite, kUInt32}, // 283
    {"Device1_Process2_Trigger_TriggerOutput_SelectFrontOutput_Select0_Polarity_Invert", kWrite, kUInt32}, // 284
    {"Device1_Process2_Trigger_TriggerOutput_SelectFrontOutput_Select1_Select_Select_Value", kWrite, kUInt32}, // 285
    {"Device1_Process2_Trigger_TriggerOutput_SelectFrontOutput_Select1_Polarity_Invert", kWrite, kUInt32}, // 286
    {"Device1_Process2_Trigger_TriggerCam0_OutputStatistics_Select_Select", kWrite, kUInt32}, // 287
    {"Device1_Process2_Trigger_TriggerCam1_OutputStatistics_Select_Select", kWrite, kUInt32}, // 288
    {"Device1_Process2_Trigger_TriggerCam0_OutputStatistics_ReadPulses_Status", kRead, kUInt32}, // 289
    {"Device1_Process2_Trigger_TriggerCam1_OutputStatistics_ReadPulses_Status", kRead, kUInt32}, // 290
    {"Device1_Process2_Trigger_TriggerCam0_OutputStatistics_ClearPulses_Mode", kWrite, kUInt32}, // 291
    {"Device1_Process2_Trigger_TriggerCam1_OutputStatistics_ClearPulses_Mode", kWrite, kUInt32}, // 292
    {"Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode", kWrite, kUInt32}, // 293
    {"Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam1_Mode", kWrite, kUInt32}, // 294
    {"Device1_Process2_Trigger_TriggerCam0_OutputEvent_Select_Select", kWrite, kUInt32}, // 295
    {"Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select", kWrite, kUInt32}, // 296
};
// Ties the length of the written-out list to kMosaicDesignParameterCount. The build fails if a row
// is added or dropped without updating the count. The slot comments run 0 to 296, so the list
// holds 297 rows.
static_assert(std::size(kMosaicRows) == kMosaicDesignParameterCount);

// Gray: one lookup table and its enable switch in place of the colour tables, no Bayer stage and
// no white balance.
constexpr std::string_view kLumaRemoved[] = {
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
// Luma's single lookup table of port 0. It is anchored below at the port-0 SequenceLength row
// (slot 38), the row just before the removed R, G and B tables of port 0 (39-41).
const DesignParameterRow kLumaLut0[] = {
    {"Device1_Process0_LookupTable_LookupTable_LUTcontent", kWrite, kLut},
};
// The port-1 twin of kLumaLut0. It is anchored at the port-1 SequenceLength row (slot 90), which
// comes just before the removed port-1 colour tables (91-93).
const DesignParameterRow kLumaLut1[] = {
    {"Device1_Process1_LookupTable_LookupTable_LUTcontent", kWrite, kLut},
};
// Both ports' lookup-table enable switches as one insertion, port 0 first. Their anchor, the
// port-1 image-selector phase (slot 162), comes just before the six white-balance coefficients
// (163-168) that Luma removes. Luma thus removes 16 names and adds 4 rows.
const DesignParameterRow kLumaEnable[] = {
    {"Device1_Process0_LookupTable_EnableLUT_Value", kWrite, kUInt32},
    {"Device1_Process1_LookupTable_EnableLUT_Value", kWrite, kUInt32},
};
// Each entry pairs a row name from Mosaic's list with the rows to add at that point. Every anchor
// here is a name that kLumaRemoved leaves in place. Renaming or removing an anchor row in
// kMosaicRows or kLumaRemoved changes where these rows land.
const RowInsertion<DesignParameterRow> kLumaInserted[] = {
    {"Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kLumaLut0},
    {"Device1_Process1_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kLumaLut1},
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number", kLumaEnable},
};

// RGB: the RAM widths sit one level higher in the design, four parallel-resort selects instead of
// sixteen, no dynamic shift, Bayer stage, base-mode switch, second fill level or format source,
// and a white balance of its own (red, blue, green).
constexpr std::string_view kTriRemoved[] = {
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
// Tri's port-0 RAM widths. The name has a single DRAM_A_0 segment where Mosaic's has
// DRAM_A_0_DRAM_A_0; the access and form are unchanged. The removed Mosaic rows were slots 0 and
// 1.
const DesignParameterRow kTriRam0[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_RamAddressWidth", kRead, kUInt32},
    {"Device1_Process0_Buffer_0_DRAM_A_0_RamDataWidth", kRead, kUInt32},
};
// The port-1 twin of kTriRam0. It is anchored below at the Cam0 ClearDownscale row (slot 51),
// which in Mosaic comes just before the removed port-1 RAM widths (52, 53).
const DesignParameterRow kTriRam1[] = {
    {"Device1_Process1_Buffer_0_DRAM_A_0_RamAddressWidth", kRead, kUInt32},
    {"Device1_Process1_Buffer_0_DRAM_A_0_RamDataWidth", kRead, kUInt32},
};
// The white-balance coefficients go colour by colour, red, blue, green, with port 0 before port 1
// in each colour. Mosaic's removed Bayer coefficients went green, red, blue. The group is anchored
// at the port-1 image-selector phase (slot 162), where Mosaic's coefficients began. Tri removes 46
// names and adds 10 rows in all.
const DesignParameterRow kTriWhiteBalance[] = {
    {"Device1_Process0_WhiteBalance_White_RedCoefficient", kWrite, kDouble},
    {"Device1_Process1_WhiteBalance_White_RedCoefficient", kWrite, kDouble},
    {"Device1_Process0_WhiteBalance_White_BlueCoefficient", kWrite, kDouble},
    {"Device1_Process1_WhiteBalance_White_BlueCoefficient", kWrite, kDouble},
    {"Device1_Process0_WhiteBalance_White_GreenCoefficient", kWrite, kDouble},
    {"Device1_Process1_WhiteBalance_White_GreenCoefficient", kWrite, kDouble},
};
// Insertions for Tri, in the same pairing of anchor name and rows as kLumaInserted. The two named
// anchors are rows that kTriRemoved keeps.
const RowInsertion<DesignParameterRow> kTriInserted[] = {
    {"", kTriRam0},
    {"Device1_Process2_Trigger_TriggerCam0_Generators_ClearDownscale_Mode", kTriRam1},
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number", kTriWhiteBalance},
};

}  // namespace

// Returns the member's list of design parameters, so a slot number is an index into the span it
// returns. The member tables are built from Mosaic's full list plus a pair of removed names and
// insertions for Luma and another for Tri. Each later call reuses the same object.
std::span<const DesignParameterRow> designParameterRows(DualAreaApplet applet) {
    // Built once per process on first use; the statics make the first use race-free.
    static const DualAreaMemberTables<DesignParameterRow> tables(kMosaicRows, {kLumaRemoved, kLumaInserted},
                                                                 {kTriRemoved, kTriInserted});
    // The choice among Mosaic, Luma and Tri is made inside the member tables by the applet value
    // alone. This function adds no check of its own.
    return tables.of(applet);
}

// Maps a design parameter name to its slot in the given member's list, by an exact, case-sensitive
// comparison of the whole name. A name can sit at different slots in different members, because
// rows before it may be removed or inserted. A name removed from a member gives -1 there. For
// example, Device1_Process0_Camera_BaseMode is slot 121 in Mosaic and -1 in Tri.
std::int32_t designSlotOf(DualAreaApplet applet, std::string_view name) {
    // Fetches the span on every call. Only the first call anywhere pays for building the tables.
    const auto rows = designParameterRows(applet);
    // A linear scan from slot 0, up to 297 comparisons for Mosaic. If a name appeared twice, the
    // lower slot would win.
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        // Compares a string_view with each row's name, so the name need not be NUL-terminated. A
        // prefix of a row name, such as a name without its _Value suffix, does not match.
        if (name == rows[slot].name) {
            // The narrowing cast is lossless here, since the lists hold a few hundred rows.
            return static_cast<std::int32_t>(slot);
        }
    }
    // -1 is returned for a name that is not in this member's list. Callers must test for it before
    // using the result as an index into designParameterRows(applet).
    return -1;
}

}  // namespace orvo::models::dual_area
