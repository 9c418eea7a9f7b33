// Design parameters of the dual-line applets. The list of Cap_PairLiteStripLuma is written out
// row by row in slot order; the RGB and Bayer members are that list with their edits.

#include "models/dual_line/DualLineDesignIds.h"

#include <vector>

#include "models/common/TableEdits.h"

namespace orvo::models::dual_line {
namespace {

// These aliases sit in the unnamed namespace, so only this file's tables see them; they let each
// row state its access with a short name. kLookUpOnly marks just four Luma rows: the DRAM address
// and data widths of each port (slots 0, 1, 36, 37). Tri keeps all four. Mosaic removes them, so
// no Mosaic row carries this access.
constexpr DesignAccess kLookUpOnly = DesignAccess::kLookUpOnly;
// kRead marks the applet properties and board status (72-87), each port's pixel clock, overflow
// flag, fill level and busy flag, the input status, and the analyzer measurements. None of the
// rows that the Tri or Mosaic insertions add use it.
constexpr DesignAccess kRead = DesignAccess::kRead;
// kWrite is the access of most Luma rows and of every row that the Tri and Mosaic insertions add.
constexpr DesignAccess kWrite = DesignAccess::kWrite;
// kReadWrite appears on six Luma rows only: each port's simulator active-pixel number and sequence
// length (30, 31, 66, 67) and each port's encoder compensation count (159, 160). No edit removes
// any of them.
constexpr DesignAccess kReadWrite = DesignAccess::kReadWrite;
// kUInt32 is the form of most rows, including every sorter select, mode, polarity and enable row,
// and the four Bayer-pattern rows that Mosaic adds.
constexpr DesignValueForm kUInt32 = DesignValueForm::kUInt32;
// kInt64 is used by a single row, the analyzer difference status at slot 250. No removal list
// names it, so it is present in all three lists.
constexpr DesignValueForm kInt64 = DesignValueForm::kInt64;
// kUInt64 is used by a single row, the FPGA DNA at slot 87.
constexpr DesignValueForm kUInt64 = DesignValueForm::kUInt64;
// kDouble carries the board temperature and voltages, the PCIe link speed, the line and image
// debouncing times, the exsync period, exposure and delay, the analyzer periods, and the six
// white-balance coefficients.
constexpr DesignValueForm kDouble = DesignValueForm::kDouble;
// kText is used only by the two applet-property rows, 72 and 73.
constexpr DesignValueForm kText = DesignValueForm::kText;
// kField marks each port's tap order and reference-tap mirror (7, 8, 43, 44). Tri keeps these
// rows, while Mosaic removes all four along with the rest of the sorter.
constexpr DesignValueForm kField = DesignValueForm::kField;
// kLut marks each port's gray table (32, 68) in Luma. Tri and Mosaic remove both and add three
// kLut rows per port through kLut0 and kLut1, so in those lists the form appears on six rows.
constexpr DesignValueForm kLut = DesignValueForm::kLut;

// Slots 0-35: camera port 0 (buffer, tap-geometry sorter, simulator timing, lookup table, gating);
// 36-71: the same for port 1; 72-87: applet properties and board status, read by either port;
// 88-200: the per-port camera, buffer, simulator, image-selector and line/image trigger
// parameters, mostly as port-0/port-1 pairs (143 is the shared debounce prescaler); 201-255: the
// shared trigger and I/O block (CC outputs per camera, GPO and front GPO, inputs, signal
// analyzers, custom signal events).
const DesignParameterRow kLumaRows[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_RamAddressWidth", kLookUpOnly, kUInt32},  // 0
    {"Device1_Process0_Buffer_0_DRAM_A_0_RamDataWidth", kLookUpOnly, kUInt32},  // 1
    {"Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth", kWrite, kUInt32},  // 2
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value", kWrite, kUInt32},  // 3
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TapWidth", kWrite, kUInt32},  // 4
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TapCount", kWrite, kUInt32},  // 5
    {"Device1_Process0_Buffer_0_TapGeometrySorter_DummyTaps", kWrite, kUInt32},  // 6
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TapOrder", kWrite, kField},  // 7
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field", kWrite, kField},  // 8
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select0_Select_Value", kWrite, kUInt32},  // 9
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select1_Select_Value", kWrite, kUInt32},  // 10
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value", kWrite, kUInt32},  // 11
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value", kWrite, kUInt32},  // 12
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value", kWrite, kUInt32},  // 13
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value", kWrite, kUInt32},  // 14
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value", kWrite, kUInt32},  // 15
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value", kWrite, kUInt32},  // 16
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value", kWrite, kUInt32},  // 17
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value", kWrite, kUInt32},  // 18
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value", kWrite, kUInt32},  // 19
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value", kWrite, kUInt32},  // 20
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value", kWrite, kUInt32},  // 21
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value", kWrite, kUInt32},  // 22
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value", kWrite, kUInt32},  // 23
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value", kWrite, kUInt32},  // 24
    {"Device1_Process0_OutputFormat_DynamicShift_Shift_Value", kWrite, kUInt32},  // 25
    {"Device1_Process0_CameraSimulator_Size_ImageWidth", kWrite, kUInt32},  // 26
    {"Device1_Process0_CameraSimulator_LineGap_Number", kWrite, kUInt32},  // 27
    {"Device1_Process0_CameraSimulator_Size_ImageHeight", kWrite, kUInt32},  // 28
    {"Device1_Process0_CameraSimulator_FrameGap_Number", kWrite, kUInt32},  // 29
    {"Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number", kReadWrite, kUInt32},  // 30
    {"Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kReadWrite, kUInt32},  // 31
    {"Device1_Process0_LookupTable_LookupTable_LUTcontent", kWrite, kLut},  // 32
    {"Device1_Process0_Trigger_Trigger_YOffset", kWrite, kUInt32},  // 33
    {"Device1_Process0_Trigger_Trigger_YLength", kWrite, kUInt32},  // 34
    {"Device1_Process0_ImageHeight_ImageHeight", kWrite, kUInt32},  // 35
    {"Device1_Process1_Buffer_0_DRAM_A_0_RamAddressWidth", kLookUpOnly, kUInt32},  // 36
    {"Device1_Process1_Buffer_0_DRAM_A_0_RamDataWidth", kLookUpOnly, kUInt32},  // 37
    {"Device1_Process1_Buffer_0_TapGeometrySorter_SensorWidth", kWrite, kUInt32},  // 38
    {"Device1_Process1_Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value", kWrite, kUInt32},  // 39
    {"Device1_Process1_Buffer_0_TapGeometrySorter_TapWidth", kWrite, kUInt32},  // 40
    {"Device1_Process1_Buffer_0_TapGeometrySorter_TapCount", kWrite, kUInt32},  // 41
    {"Device1_Process1_Buffer_0_TapGeometrySorter_DummyTaps", kWrite, kUInt32},  // 42
    {"Device1_Process1_Buffer_0_TapGeometrySorter_TapOrder", kWrite, kField},  // 43
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field", kWrite, kField},  // 44
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select0_Select_Value", kWrite, kUInt32},  // 45
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select1_Select_Value", kWrite, kUInt32},  // 46
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value", kWrite, kUInt32},  // 47
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value", kWrite, kUInt32},  // 48
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value", kWrite, kUInt32},  // 49
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value", kWrite, kUInt32},  // 50
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value", kWrite, kUInt32},  // 51
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value", kWrite, kUInt32},  // 52
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value", kWrite, kUInt32},  // 53
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value", kWrite, kUInt32},  // 54
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value", kWrite, kUInt32},  // 55
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value", kWrite, kUInt32},  // 56
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value", kWrite, kUInt32},  // 57
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value", kWrite, kUInt32},  // 58
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value", kWrite, kUInt32},  // 59
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value", kWrite, kUInt32},  // 60
    {"Device1_Process1_OutputFormat_DynamicShift_Shift_Value", kWrite, kUInt32},  // 61
    {"Device1_Process1_CameraSimulator_Size_ImageWidth", kWrite, kUInt32},  // 62
    {"Device1_Process1_CameraSimulator_LineGap_Number", kWrite, kUInt32},  // 63
    {"Device1_Process1_CameraSimulator_Size_ImageHeight", kWrite, kUInt32},  // 64
    {"Device1_Process1_CameraSimulator_FrameGap_Number", kWrite, kUInt32},  // 65
    {"Device1_Process1_CameraSimulator_PixelFrequency_ActivePixel_Number", kReadWrite, kUInt32},  // 66
    {"Device1_Process1_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kReadWrite, kUInt32},  // 67
    {"Device1_Process1_LookupTable_LookupTable_LUTcontent", kWrite, kLut},  // 68
    {"Device1_Process1_Trigger_Trigger_YOffset", kWrite, kUInt32},  // 69
    {"Device1_Process1_Trigger_Trigger_YLength", kWrite, kUInt32},  // 70
    {"Device1_Process1_ImageHeight_ImageHeight", kWrite, kUInt32},  // 71
    {"Device1_Process0_AppletProperties_AppletUid", kRead, kText},  // 72
    {"Device1_Process0_AppletProperties_BuildTime", kRead, kText},  // 73
    {"Device1_Process0_BoardStatus_FpgaTemperature", kRead, kDouble},  // 74
    {"Device1_Process0_BoardStatus_FpgaVccInt", kRead, kDouble},  // 75
    {"Device1_Process0_BoardStatus_FpgaVccAux", kRead, kDouble},  // 76
    {"Device1_Process0_BoardStatus_FpgaVccBram", kRead, kDouble},  // 77
    {"Device1_Process0_BoardStatus_PcieCurrentLinkWidth", kRead, kUInt32},  // 78
    {"Device1_Process0_BoardStatus_PcieCurrentLinkSpeed", kRead, kDouble},  // 79
    {"Device1_Process0_BoardStatus_PcieLinkGen2Capable", kRead, kUInt32},  // 80
    {"Device1_Process0_BoardStatus_PcieLinkPartnerGen2Capable", kRead, kUInt32},  // 81
    {"Device1_Process0_BoardStatus_PcieTrainedPayloadSize", kRead, kUInt32},  // 82
    {"Device1_Process0_BoardStatus_ExtensionConnectorPresent", kRead, kUInt32},  // 83
    {"Device1_Process0_BoardStatus_AlternativeBoardDetection", kRead, kUInt32},  // 84
    {"Device1_Process0_BoardStatus_PoCLStatePortA", kRead, kUInt32},  // 85
    {"Device1_Process0_BoardStatus_PoCLStatePortB", kRead, kUInt32},  // 86
    {"Device1_Process0_BoardStatus_FpgaDNA", kRead, kUInt64},  // 87
    {"Device1_Process0_Camera_BaseMode", kWrite, kUInt32},  // 88
    {"Device1_Process1_Camera_BaseMode", kWrite, kUInt32},  // 89
    {"Device1_Process0_Camera_DvalMode", kWrite, kUInt32},  // 90
    {"Device1_Process1_Camera_DvalMode", kWrite, kUInt32},  // 91
    {"Device1_Process0_Camera_CameraLinkCoreReset", kWrite, kUInt32},  // 92
    {"Device1_Process1_Camera_CameraLinkCoreReset", kWrite, kUInt32},  // 93
    {"Device1_Process0_Camera_PixelClock", kRead, kUInt32},  // 94
    {"Device1_Process1_Camera_PixelClock", kRead, kUInt32},  // 95
    {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", kWrite, kUInt32},  // 96
    {"Device1_Process1_Buffer_0_DRAM_A_0_XLength", kWrite, kUInt32},  // 97
    {"Device1_Process0_Buffer_0_DRAM_A_0_YLength", kWrite, kUInt32},  // 98
    {"Device1_Process1_Buffer_0_DRAM_A_0_YLength", kWrite, kUInt32},  // 99
    {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", kWrite, kUInt32},  // 100
    {"Device1_Process1_Buffer_0_DRAM_A_0_XOffset", kWrite, kUInt32},  // 101
    {"Device1_Process0_Overflow_OverflowOccurred", kRead, kUInt32},  // 102
    {"Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", kRead, kUInt32},  // 103
    {"Device1_Process1_Overflow_OverflowOccurred", kRead, kUInt32},  // 104
    {"Device1_Process1_Buffer_0_DRAM_A_0_FillLevel", kRead, kUInt32},  // 105
    {"Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", kWrite, kUInt32},  // 106
    {"Device1_Process1_OutputFormat_FG_FORMAT_SelectSource", kWrite, kUInt32},  // 107
    {"Device1_Process0_CameraSimulator_Enable_SelectSource", kWrite, kUInt32},  // 108
    {"Device1_Process1_CameraSimulator_Enable_SelectSource", kWrite, kUInt32},  // 109
    {"Device1_Process0_CameraSimulator_EnableX_Enable_Value", kWrite, kUInt32},  // 110
    {"Device1_Process0_CameraSimulator_Y_Divisor", kWrite, kUInt32},  // 111
    {"Device1_Process1_CameraSimulator_EnableX_Enable_Value", kWrite, kUInt32},  // 112
    {"Device1_Process1_CameraSimulator_Y_Divisor", kWrite, kUInt32},  // 113
    {"Device1_Process0_CameraSimulator_Offset_Value", kWrite, kUInt32},  // 114
    {"Device1_Process1_CameraSimulator_Offset_Value", kWrite, kUInt32},  // 115
    {"Device1_Process0_CameraSimulator_Frame_Divisor", kWrite, kUInt32},  // 116
    {"Device1_Process1_CameraSimulator_Frame_Divisor", kWrite, kUInt32},  // 117
    {"Device1_Process0_CameraSimulator_ControlPixelClock_Mode", kWrite, kUInt32},  // 118
    {"Device1_Process1_CameraSimulator_ControlPixelClock_Mode", kWrite, kUInt32},  // 119
    {"Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor", kWrite, kUInt32},  // 120
    {"Device1_Process1_CameraSimulator_PixelFrequency_RepeatPat_Divisor", kWrite, kUInt32},  // 121
    {"Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select", kWrite, kUInt32},  // 122
    {"Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode", kWrite, kUInt32},  // 123
    {"Device1_Process1_CameraSimulator_TriggerValve_FreeRun_Select", kWrite, kUInt32},  // 124
    {"Device1_Process1_CameraSimulator_TriggerValve_TriggerValve_Mode", kWrite, kUInt32},  // 125
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", kWrite, kUInt32},  // 126
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", kWrite, kUInt32},  // 127
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number", kWrite, kUInt32},  // 128
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number", kWrite, kUInt32},  // 129
    {"Device1_Process0_LookupTable_EnableLUT_Value", kWrite, kUInt32},  // 130
    {"Device1_Process1_LookupTable_EnableLUT_Value", kWrite, kUInt32},  // 131
    {"Device1_Process0_Trigger_Trigger_LineTriggerMode", kWrite, kUInt32},  // 132
    {"Device1_Process1_Trigger_Trigger_LineTriggerMode", kWrite, kUInt32},  // 133
    {"Device1_Process0_Trigger_Trigger_ExsyncEnable", kWrite, kUInt32},  // 134
    {"Device1_Process1_Trigger_Trigger_ExsyncEnable", kWrite, kUInt32},  // 135
    {"Device1_Process0_Trigger_Trigger_LineTrgInSourceA", kWrite, kUInt32},  // 136
    {"Device1_Process0_Trigger_InputSignal_LineTrgInSourceA_Input_Select", kWrite, kUInt32},  // 137
    {"Device1_Process1_Trigger_Trigger_LineTrgInSourceA", kWrite, kUInt32},  // 138
    {"Device1_Process1_Trigger_InputSignal_LineTrgInSourceA_Input_Select", kWrite, kUInt32},  // 139
    {"Device1_Process0_Trigger_Trigger_LineTrgInPolarity", kWrite, kUInt32},  // 140
    {"Device1_Process1_Trigger_Trigger_LineTrgInPolarity", kWrite, kUInt32},  // 141
    {"Device1_Process0_Trigger_Trigger_LineTrgDebouncingTime", kWrite, kDouble},  // 142
    {"Device1_Process2_Trigger_Inputs_Debounce8_Prescale_Period", kWrite, kUInt32},  // 143
    {"Device1_Process1_Trigger_Trigger_LineTrgDebouncingTime", kWrite, kDouble},  // 144
    {"Device1_Process0_Trigger_Trigger_LineTrgDownscaler", kWrite, kUInt32},  // 145
    {"Device1_Process1_Trigger_Trigger_LineTrgDownscaler", kWrite, kUInt32},  // 146
    {"Device1_Process0_Trigger_Trigger_LineTrgPhase", kWrite, kUInt32},  // 147
    {"Device1_Process1_Trigger_Trigger_LineTrgPhase", kWrite, kUInt32},  // 148
    {"Device1_Process0_Trigger_Trigger_EncoderABMode", kWrite, kUInt32},  // 149
    {"Device1_Process1_Trigger_Trigger_EncoderABMode", kWrite, kUInt32},  // 150
    {"Device1_Process0_Trigger_Trigger_LineTrgInSourceB", kWrite, kUInt32},  // 151
    {"Device1_Process0_Trigger_InputSignal_LineTrgInSourceB_Input_Select", kWrite, kUInt32},  // 152
    {"Device1_Process1_Trigger_Trigger_LineTrgInSourceB", kWrite, kUInt32},  // 153
    {"Device1_Process1_Trigger_InputSignal_LineTrgInSourceB_Input_Select", kWrite, kUInt32},  // 154
    {"Device1_Process0_Trigger_Trigger_EncoderABLead", kWrite, kUInt32},  // 155
    {"Device1_Process1_Trigger_Trigger_EncoderABLead", kWrite, kUInt32},  // 156
    {"Device1_Process0_Trigger_Trigger_EncoderCompensation", kWrite, kUInt32},  // 157
    {"Device1_Process1_Trigger_Trigger_EncoderCompensation", kWrite, kUInt32},  // 158
    {"Device1_Process0_Trigger_Trigger_EncoderCompensationCount", kReadWrite, kUInt32},  // 159
    {"Device1_Process1_Trigger_Trigger_EncoderCompensationCount", kReadWrite, kUInt32},  // 160
    {"Device1_Process0_Trigger_Trigger_ExsyncPeriod", kWrite, kDouble},  // 161
    {"Device1_Process1_Trigger_Trigger_ExsyncPeriod", kWrite, kDouble},  // 162
    {"Device1_Process0_Trigger_Trigger_ExsyncExposure", kWrite, kDouble},  // 163
    {"Device1_Process1_Trigger_Trigger_ExsyncExposure", kWrite, kDouble},  // 164
    {"Device1_Process0_Trigger_Trigger_ExsyncPolarity", kWrite, kUInt32},  // 165
    {"Device1_Process1_Trigger_Trigger_ExsyncPolarity", kWrite, kUInt32},  // 166
    {"Device1_Process0_Trigger_Trigger_Exsync2Delay", kWrite, kDouble},  // 167
    {"Device1_Process1_Trigger_Trigger_Exsync2Delay", kWrite, kDouble},  // 168
    {"Device1_Process0_Camera_FvalMode", kWrite, kUInt32},  // 169
    {"Device1_Process0_Trigger_CameraFVALMode_SelectSource", kWrite, kUInt32},  // 170
    {"Device1_Process0_Trigger_Trigger_ImgTriggerMode", kWrite, kUInt32},  // 171
    {"Device1_Process0_Trigger_Trigger_MaxGatedHeight", kWrite, kUInt32},  // 172
    {"Device1_Process1_Camera_FvalMode", kWrite, kUInt32},  // 173
    {"Device1_Process1_Trigger_CameraFVALMode_SelectSource", kWrite, kUInt32},  // 174
    {"Device1_Process1_Trigger_Trigger_ImgTriggerMode", kWrite, kUInt32},  // 175
    {"Device1_Process1_Trigger_Trigger_MaxGatedHeight", kWrite, kUInt32},  // 176
    {"Device1_Process0_Trigger_Trigger_ImgTriggerEnable", kWrite, kUInt32},  // 177
    {"Device1_Process1_Trigger_Trigger_ImgTriggerEnable", kWrite, kUInt32},  // 178
    {"Device1_Process0_Trigger_Trigger_FlashEnable", kWrite, kUInt32},  // 179
    {"Device1_Process1_Trigger_Trigger_FlashEnable", kWrite, kUInt32},  // 180
    {"Device1_Process0_Trigger_Trigger_ImgTrgIsBusy", kRead, kUInt32},  // 181
    {"Device1_Process1_Trigger_Trigger_ImgTrgIsBusy", kRead, kUInt32},  // 182
    {"Device1_Process0_Trigger_Trigger_ImgTrgInSource", kWrite, kUInt32},  // 183
    {"Device1_Process0_Trigger_InputSignal_ImgTrgInSource_Input_Select", kWrite, kUInt32},  // 184
    {"Device1_Process1_Trigger_Trigger_ImgTrgInSource", kWrite, kUInt32},  // 185
    {"Device1_Process1_Trigger_InputSignal_ImgTrgInSource_Input_Select", kWrite, kUInt32},  // 186
    {"Device1_Process0_Trigger_Trigger_ImgTrgInPolarity", kWrite, kUInt32},  // 187
    {"Device1_Process1_Trigger_Trigger_ImgTrgInPolarity", kWrite, kUInt32},  // 188
    {"Device1_Process0_Trigger_Trigger_ImgTrgDelay", kWrite, kUInt32},  // 189
    {"Device1_Process1_Trigger_Trigger_ImgTrgDelay", kWrite, kUInt32},  // 190
    {"Device1_Process0_Trigger_Trigger_ImgTrgDebouncingTime", kWrite, kDouble},  // 191
    {"Device1_Process1_Trigger_Trigger_ImgTrgDebouncingTime", kWrite, kDouble},  // 192
    {"Device1_Process0_Trigger_Trigger_FlashPolarity", kWrite, kUInt32},  // 193
    {"Device1_Process1_Trigger_Trigger_FlashPolarity", kWrite, kUInt32},  // 194
    {"Device1_Process0_Trigger_Trigger_FlashDelay", kWrite, kUInt32},  // 195
    {"Device1_Process1_Trigger_Trigger_FlashDelay", kWrite, kUInt32},  // 196
    {"Device1_Process0_Trigger_Trigger_SoftwareTrgPulse", kWrite, kUInt32},  // 197
    {"Device1_Process1_Trigger_Trigger_SoftwareTrgPulse", kWrite, kUInt32},  // 198
    {"Device1_Process0_Trigger_Trigger_SoftwareTrgInput", kWrite, kUInt32},  // 199
    {"Device1_Process1_Trigger_Trigger_SoftwareTrgInput", kWrite, kUInt32},  // 200
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC1_SelectSignal_Select", kWrite, kUInt32},  // 201
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC1_Polarity_Invert", kWrite, kUInt32},  // 202
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC1_SelectSignal_Select", kWrite, kUInt32},  // 203
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC1_Polarity_Invert", kWrite, kUInt32},  // 204
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC2_SelectSignal_Select", kWrite, kUInt32},  // 205
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC2_Polarity_Invert", kWrite, kUInt32},  // 206
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC2_SelectSignal_Select", kWrite, kUInt32},  // 207
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC2_Polarity_Invert", kWrite, kUInt32},  // 208
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC3_SelectSignal_Select", kWrite, kUInt32},  // 209
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC3_Polarity_Invert", kWrite, kUInt32},  // 210
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC3_SelectSignal_Select", kWrite, kUInt32},  // 211
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC3_Polarity_Invert", kWrite, kUInt32},  // 212
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC4_SelectSignal_Select", kWrite, kUInt32},  // 213
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC4_Polarity_Invert", kWrite, kUInt32},  // 214
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC4_SelectSignal_Select", kWrite, kUInt32},  // 215
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC4_Polarity_Invert", kWrite, kUInt32},  // 216
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select0_SelectSignal_Select", kWrite, kUInt32},  // 217
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select0_Polarity_Invert", kWrite, kUInt32},  // 218
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select1_SelectSignal_Select", kWrite, kUInt32},  // 219
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select1_Polarity_Invert", kWrite, kUInt32},  // 220
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select2_SelectSignal_Select", kWrite, kUInt32},  // 221
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select2_Polarity_Invert", kWrite, kUInt32},  // 222
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select3_SelectSignal_Select", kWrite, kUInt32},  // 223
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select3_Polarity_Invert", kWrite, kUInt32},  // 224
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select4_SelectSignal_Select", kWrite, kUInt32},  // 225
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select4_Polarity_Invert", kWrite, kUInt32},  // 226
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select5_SelectSignal_Select", kWrite, kUInt32},  // 227
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select5_Polarity_Invert", kWrite, kUInt32},  // 228
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select6_SelectSignal_Select", kWrite, kUInt32},  // 229
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select6_Polarity_Invert", kWrite, kUInt32},  // 230
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select7_SelectSignal_Select", kWrite, kUInt32},  // 231
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select7_Polarity_Invert", kWrite, kUInt32},  // 232
    {"Device1_Process2_Trigger_OutputMapping_SelectFrontGPO_Select0_SelectSignal_Select", kWrite, kUInt32},  // 233
    {"Device1_Process2_Trigger_OutputMapping_SelectFrontGPO_Select0_Polarity_Invert", kWrite, kUInt32},  // 234
    {"Device1_Process2_Trigger_OutputMapping_SelectFrontGPO_Select1_SelectSignal_Select", kWrite, kUInt32},  // 235
    {"Device1_Process2_Trigger_OutputMapping_SelectFrontGPO_Select1_Polarity_Invert", kWrite, kUInt32},  // 236
    {"Device1_Process2_Trigger_Inputs_InputStatus_Status", kRead, kUInt32},  // 237
    {"Device1_Process2_Trigger_Analyzer_Analyzer0_Select_SelectSignal_Select", kWrite, kUInt32},  // 238
    {"Device1_Process2_Trigger_Analyzer_Analyzer0_Select_Polarity_Invert", kWrite, kUInt32},  // 239
    {"Device1_Process2_Trigger_Analyzer_Analyzer0_PeriodCurrent", kRead, kDouble},  // 240
    {"Device1_Process2_Trigger_Analyzer_Analyzer0_PeriodMax", kRead, kDouble},  // 241
    {"Device1_Process2_Trigger_Analyzer_Analyzer0_PeriodMin", kRead, kDouble},  // 242
    {"Device1_Process2_Trigger_Analyzer_Analyzer0_PulseCountSignal_Status", kRead, kUInt32},  // 243
    {"Device1_Process2_Trigger_Analyzer_Analyzer1_Select_SelectSignal_Select", kWrite, kUInt32},  // 244
    {"Device1_Process2_Trigger_Analyzer_Analyzer1_Select_Polarity_Invert", kWrite, kUInt32},  // 245
    {"Device1_Process2_Trigger_Analyzer_Analyzer1_PeriodCurrent", kRead, kDouble},  // 246
    {"Device1_Process2_Trigger_Analyzer_Analyzer1_PeriodMax", kRead, kDouble},  // 247
    {"Device1_Process2_Trigger_Analyzer_Analyzer1_PeriodMin", kRead, kDouble},  // 248
    {"Device1_Process2_Trigger_Analyzer_Analyzer1_PulseCountSignal_Status", kRead, kUInt32},  // 249
    {"Device1_Process2_Trigger_Analyzer_Difference_Status", kRead, kInt64},  // 250
    {"Device1_Process2_Trigger_Analyzer_Clear_Value", kWrite, kUInt32},  // 251
    {"Device1_Process2_Trigger_Events_SelectCustomSignalEvent0_SelectSignal_Select", kWrite, kUInt32},  // 252
    {"Device1_Process2_Trigger_Events_SelectCustomSignalEvent0_Polarity_Invert", kWrite, kUInt32},  // 253
    {"Device1_Process2_Trigger_Events_SelectCustomSignalEvent1_SelectSignal_Select", kWrite, kUInt32},  // 254
    {"Device1_Process2_Trigger_Events_SelectCustomSignalEvent1_Polarity_Invert", kWrite, kUInt32},  // 255
};
// The check ties the written-out list to kLumaDesignParameterCount: adding or dropping a row
// without changing that constant stops the build. A row's slot is its index in the list, so such a
// change also moves the slot of every later row. That shifts what designSlotOf returns and makes
// the slot comments above wrong. The Tri and Mosaic lists are derived from this array, so their
// slots shift too.
static_assert(std::size(kLumaRows) == kLumaDesignParameterCount);

// RGB: no dummy taps, sorter selects 4 to 15, dynamic shift, gray lookup table, camera base mode,
// output-format select or LUT switch; three colour tables per port and the white balance instead.
constexpr std::string_view kTriRemoved[] = {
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
// These are port 0's red, green and blue tables, added by both the Tri and the Mosaic edits at the
// anchor of port 0's simulator sequence length (Luma slot 31). In Luma the row after that anchor
// is port 0's gray table (32). Both edits remove that table, so the colour tables stand at its
// anchor in its stead.
const DesignParameterRow kLut0[] = {
    {"Device1_Process0_LookupTable_R_LUTcontent", kWrite, kLut},
    {"Device1_Process0_LookupTable_G_LUTcontent", kWrite, kLut},
    {"Device1_Process0_LookupTable_B_LUTcontent", kWrite, kLut},
};
// The same three tables for port 1, anchored at port 1's simulator sequence length (Luma slot 67),
// which in Luma comes just before port 1's gray table (68). kTriInserted and kMosaicInserted share
// this array and kLut0, so a change here changes both members.
const DesignParameterRow kLut1[] = {
    {"Device1_Process1_LookupTable_R_LUTcontent", kWrite, kLut},
    {"Device1_Process1_LookupTable_G_LUTcontent", kWrite, kLut},
    {"Device1_Process1_LookupTable_B_LUTcontent", kWrite, kLut},
};
// Six coefficients, ordered as port-0/port-1 pairs per colour (red, blue, then green), in the same
// pairing as the per-port block. Both edits anchor them at port 1's image-selector phase (Luma
// slot 129). In Luma the next two rows are the LUT enable switches (130, 131), which both edits
// remove. The last row, port 1's green coefficient, is also Mosaic's anchor for kBayerInit, so
// renaming or moving it changes where the Bayer rows land.
const DesignParameterRow kWhiteBalance[] = {
    {"Device1_Process0_WhiteBalance_White_RedCoefficient", kWrite, kDouble},
    {"Device1_Process1_WhiteBalance_White_RedCoefficient", kWrite, kDouble},
    {"Device1_Process0_WhiteBalance_White_BlueCoefficient", kWrite, kDouble},
    {"Device1_Process1_WhiteBalance_White_BlueCoefficient", kWrite, kDouble},
    {"Device1_Process0_WhiteBalance_White_GreenCoefficient", kWrite, kDouble},
    {"Device1_Process1_WhiteBalance_White_GreenCoefficient", kWrite, kDouble},
};
// Each entry names an anchor row and the rows to add there; applyTableEdits receives this list
// together with kTriRemoved. Tri removes 36 names: 15 per port (the dummy taps, sorter selects 4
// to 15, the dynamic shift and the gray table) plus both ports' base mode, output-format select
// and LUT enable. It adds 3 + 3 + 6 = 12 rows. None of the three anchors is among the removed
// names.
const RowInsertion<DesignParameterRow> kTriInserted[] = {
    {"Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kLut0},
    {"Device1_Process1_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kLut1},
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number", kWhiteBalance},
};

// Bayer: no DRAM widths and no tap-geometry sorter at all, no dynamic shift, gray lookup table,
// output-format select or LUT switch; the colour tables, the white balance and the Bayer pattern
// of both ports instead.
constexpr std::string_view kMosaicRemoved[] = {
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
// These are the Bayer pattern rows, used only by Mosaic. Each port, port 0 first, gets one row for
// the de-Bayer stage and one for the white balance, all kWrite and kUInt32.
const DesignParameterRow kBayerInit[] = {
    {"Device1_Process0_DeBayerRAW_Bayer_BayerInit", kWrite, kUInt32},
    {"Device1_Process0_WhiteBalance_White_BayerInit", kWrite, kUInt32},
    {"Device1_Process1_DeBayerRAW_Bayer_BayerInit", kWrite, kUInt32},
    {"Device1_Process1_WhiteBalance_White_BayerInit", kWrite, kUInt32},
};
// Mosaic repeats Tri's three insertions and adds a fourth. Its anchor, port 1's green coefficient,
// is not a row of kLumaRows; only the kWhiteBalance rows of the third entry supply it.
// kMosaicRemoved drops 58 names: 27 per port (both DRAM widths, the seven sorter rows besides the
// selects, all 16 selects, the dynamic shift and the gray table) plus both ports' output-format
// select and LUT enable. It adds 16 rows. Unlike Tri, Mosaic keeps both base-mode rows.
const RowInsertion<DesignParameterRow> kMosaicInserted[] = {
    {"Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kLut0},
    {"Device1_Process1_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kLut1},
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number", kWhiteBalance},
    {"Device1_Process1_WhiteBalance_White_GreenCoefficient", kBayerInit},
};

// Returns a new vector on each call. designParameterRows calls it once per member and keeps the
// result, so the edits run once per process. Luma is a plain copy of kLumaRows, while Tri and
// Mosaic each run applyTableEdits over that same array with their own removal and insertion lists.
// A change to kLumaRows therefore reaches all three members unless a removal list drops that row.
std::vector<DesignParameterRow> buildRows(DualLineApplet applet) {
    // The switch has no default. An applet value outside the three enumerators leaves it and falls
    // through to the Luma copy below, just as kLuma does through its break.
    switch (applet) {
    case DualLineApplet::kTri:
        // Worked slot: Luma's port-0 DVAL mode is at 90. Below it, Tri removes 15 rows per port in
        // 0-71 plus both base-mode rows (88, 89), 32 in all. The six colour-table rows are
        // anchored below it. With the edits as listed, it sits at 90 − 32 + 6 = 64 in Tri.
        return applyTableEdits<DesignParameterRow>(kLumaRows, kTriRemoved, kTriInserted);
    case DualLineApplet::kMosaic:
        // For Mosaic the same row loses 54 rows below it (27 per port in 0-71) and gains the six
        // colour-table rows, giving 90 − 54 + 6 = 42. The white-balance and Bayer rows are
        // anchored above it (129 and later), so they do not move it.
        return applyTableEdits<DesignParameterRow>(kLumaRows, kMosaicRemoved, kMosaicInserted);
    case DualLineApplet::kLuma:
        break;
    }
    // Copies the whole array unchanged. Luma slots therefore equal the index comments on
    // kLumaRows, and only this member's list matches those comments.
    return {std::begin(kLumaRows), std::end(kLumaRows)};
}

}  // namespace

// Returns a view into one of three vectors owned by this function's statics. The span stays valid
// until static destruction at process end. All three lists are built on the first call, whatever
// applet is asked for, because every static declaration comes before the switch. If a build
// throws, that static stays uninitialised, the exception leaves this call, and the next call tries
// again.
std::span<const DesignParameterRow> designParameterRows(DualLineApplet applet) {
    // Built once per process on first use; function-local statics make the first use race-free.
    static const std::vector<DesignParameterRow> luma = buildRows(DualLineApplet::kLuma);
    // Tri and Mosaic are each built from kLumaRows, not from the luma vector above, so their
    // construction does not depend on it.
    static const std::vector<DesignParameterRow> tri = buildRows(DualLineApplet::kTri);
    static const std::vector<DesignParameterRow> mosaic = buildRows(DualLineApplet::kMosaic);
    // As in buildRows, an out-of-range applet value falls past the switch and gets the Luma list.
    switch (applet) {
    case DualLineApplet::kTri: return tri;
    case DualLineApplet::kMosaic: return mosaic;
    case DualLineApplet::kLuma: break;
    }
    return luma;
}

// Finds a name's slot, its index in the applet's list, by exact, case-sensitive match on the full
// name, scanning from slot 0 upward. The first match wins, so a name listed twice yields its lower
// slot. The same name can have different slots per member, and a removed name has none. For
// example, Luma's port-0 base mode is 88 in Luma, 88 − 54 + 6 = 40 in Mosaic, and -1 in Tri, which
// removes it.
std::int32_t designSlotOf(DualLineApplet applet, std::string_view name) {
    const auto rows = designParameterRows(applet);
    // Each lookup compares against every row up to the match, so the cost grows with the list
    // length. The lists never change once built, so the result for a given applet and name is
    // fixed for the life of the process.
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        // The row's const char* name is converted to a string_view and compared by characters, not
        // by pointer. A name assembled at run time therefore matches just as a literal does.
        if (name == rows[slot].name) return static_cast<std::int32_t>(slot);
    }
    // -1 means the name is not in this applet's list. This includes names that only another member
    // carries, such as a white-balance coefficient asked of Luma or a sorter select above 3 asked
    // of Tri.
    return -1;
}

}  // namespace orvo::models::dual_line
