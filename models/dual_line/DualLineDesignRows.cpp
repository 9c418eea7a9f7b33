// The design parameters of Cap_PairLiteStripLuma in the order start-up looks them up, each with
// the logical slot it stands for and the camera port that reaches it (kEveryPort: both ports, each
// passing its own DMA index). The other members are this list with the edits
// their profiles derive (DualLineMembers.cpp).

#include "models/dual_line/DualLineGroup.h"

#include "models/common/forms/AreaRegionForm.h"
#include "models/common/forms/CameraForm.h"
#include "models/common/forms/ColourForm.h"
#include "models/common/forms/LineRegionForm.h"
#include "models/common/forms/LineTriggerSlots.h"
#include "models/common/forms/LutForm.h"
#include "models/common/forms/SimulatorForm.h"
#include "models/common/forms/StandardSlots.h"

namespace orvo::models::dual_line {
namespace {

using enum DesignAccess;
using enum DesignValueForm;

// Slots 0-35: camera port 0 (buffer, tap-geometry sorter, simulator timing, lookup table, image
// gate); 36-71: the same for port 1; 72-87: applet properties and board status, read by either
// port; 88-200: the per-port camera, buffer, simulator, image-selector and line and image trigger
// parameters, mostly as port-0/port-1 pairs (143 is the shared debounce prescaler); 201-255: the
// shared trigger and I/O block (the camera-control lines of each camera, GPO and front GPO,
// inputs, signal analyzers, custom signal events).
const DesignParameterRow kDesignRows[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_RamAddressWidth", kLookUpOnly, kUInt32}, // 0
    {"Device1_Process0_Buffer_0_DRAM_A_0_RamDataWidth", kLookUpOnly, kUInt32}, // 1
    {"Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::SensorWidth), 0}, // 2
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::TranslateVantagePoint), 0}, // 3
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TapWidth", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::TapWidth), 0}, // 4
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TapCount", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::TapCount), 0}, // 5
    {"Device1_Process0_Buffer_0_TapGeometrySorter_DummyTaps", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::DummyTaps), 0}, // 6
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TapOrder", kWrite, kField, lineSorterSlot(calc::LineSorterParam::TapOrder), 0}, // 7
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field", kWrite, kField, lineSorterSlot(calc::LineSorterParam::ReferenceTapMirror), 0}, // 8
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select0_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 0), 0}, // 9
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select1_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 1), 0}, // 10
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 2), 0}, // 11
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 3), 0}, // 12
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 4), 0}, // 13
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 5), 0}, // 14
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 6), 0}, // 15
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 7), 0}, // 16
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 8), 0}, // 17
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 9), 0}, // 18
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 10), 0}, // 19
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 11), 0}, // 20
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 12), 0}, // 21
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 13), 0}, // 22
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 14), 0}, // 23
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 15), 0}, // 24
    {"Device1_Process0_OutputFormat_DynamicShift_Shift_Value", kWrite, kUInt32, slot(FormatSlot::DynamicShift), 0}, // 25
    {"Device1_Process0_CameraSimulator_Size_ImageWidth", kWrite, kUInt32, slot(SimulatorSlot::ImageWidth), 0}, // 26
    {"Device1_Process0_CameraSimulator_LineGap_Number", kWrite, kUInt32, slot(SimulatorSlot::LineGapNumber), 0}, // 27
    {"Device1_Process0_CameraSimulator_Size_ImageHeight", kWrite, kUInt32, slot(SimulatorSlot::ImageHeight), 0}, // 28
    {"Device1_Process0_CameraSimulator_FrameGap_Number", kWrite, kUInt32, slot(SimulatorSlot::FrameGapNumber), 0}, // 29
    {"Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number", kReadWrite, kUInt32, slot(SimulatorSlot::ActiveCount), 0}, // 30
    {"Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kReadWrite, kUInt32, slot(SimulatorSlot::SequenceLength), 0}, // 31
    {"Device1_Process0_LookupTable_LookupTable_LUTcontent", kWrite, kLut, slot(LutSlot::Gray), 0}, // 32
    {"Device1_Process0_Trigger_Trigger_YOffset", kWrite, kUInt32, slot(LineTriggerSlot::GateYOffset), 0}, // 33
    {"Device1_Process0_Trigger_Trigger_YLength", kWrite, kUInt32, slot(LineTriggerSlot::GateYLength), 0}, // 34
    {"Device1_Process0_ImageHeight_ImageHeight", kWrite, kUInt32, slot(LineTriggerSlot::ImageHeight), 0}, // 35
    {"Device1_Process1_Buffer_0_DRAM_A_0_RamAddressWidth", kLookUpOnly, kUInt32}, // 36
    {"Device1_Process1_Buffer_0_DRAM_A_0_RamDataWidth", kLookUpOnly, kUInt32}, // 37
    {"Device1_Process1_Buffer_0_TapGeometrySorter_SensorWidth", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::SensorWidth), 1}, // 38
    {"Device1_Process1_Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::TranslateVantagePoint), 1}, // 39
    {"Device1_Process1_Buffer_0_TapGeometrySorter_TapWidth", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::TapWidth), 1}, // 40
    {"Device1_Process1_Buffer_0_TapGeometrySorter_TapCount", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::TapCount), 1}, // 41
    {"Device1_Process1_Buffer_0_TapGeometrySorter_DummyTaps", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::DummyTaps), 1}, // 42
    {"Device1_Process1_Buffer_0_TapGeometrySorter_TapOrder", kWrite, kField, lineSorterSlot(calc::LineSorterParam::TapOrder), 1}, // 43
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field", kWrite, kField, lineSorterSlot(calc::LineSorterParam::ReferenceTapMirror), 1}, // 44
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select0_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 0), 1}, // 45
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select1_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 1), 1}, // 46
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 2), 1}, // 47
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 3), 1}, // 48
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 4), 1}, // 49
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 5), 1}, // 50
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 6), 1}, // 51
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 7), 1}, // 52
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 8), 1}, // 53
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 9), 1}, // 54
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 10), 1}, // 55
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 11), 1}, // 56
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 12), 1}, // 57
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 13), 1}, // 58
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 14), 1}, // 59
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::ResortSelect0, 15), 1}, // 60
    {"Device1_Process1_OutputFormat_DynamicShift_Shift_Value", kWrite, kUInt32, slot(FormatSlot::DynamicShift), 1}, // 61
    {"Device1_Process1_CameraSimulator_Size_ImageWidth", kWrite, kUInt32, slot(SimulatorSlot::ImageWidth), 1}, // 62
    {"Device1_Process1_CameraSimulator_LineGap_Number", kWrite, kUInt32, slot(SimulatorSlot::LineGapNumber), 1}, // 63
    {"Device1_Process1_CameraSimulator_Size_ImageHeight", kWrite, kUInt32, slot(SimulatorSlot::ImageHeight), 1}, // 64
    {"Device1_Process1_CameraSimulator_FrameGap_Number", kWrite, kUInt32, slot(SimulatorSlot::FrameGapNumber), 1}, // 65
    {"Device1_Process1_CameraSimulator_PixelFrequency_ActivePixel_Number", kReadWrite, kUInt32, slot(SimulatorSlot::ActiveCount), 1}, // 66
    {"Device1_Process1_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kReadWrite, kUInt32, slot(SimulatorSlot::SequenceLength), 1}, // 67
    {"Device1_Process1_LookupTable_LookupTable_LUTcontent", kWrite, kLut, slot(LutSlot::Gray), 1}, // 68
    {"Device1_Process1_Trigger_Trigger_YOffset", kWrite, kUInt32, slot(LineTriggerSlot::GateYOffset), 1}, // 69
    {"Device1_Process1_Trigger_Trigger_YLength", kWrite, kUInt32, slot(LineTriggerSlot::GateYLength), 1}, // 70
    {"Device1_Process1_ImageHeight_ImageHeight", kWrite, kUInt32, slot(LineTriggerSlot::ImageHeight), 1}, // 71
    {"Device1_Process0_AppletProperties_AppletUid", kRead, kText, slot(BoardSlot::AppletUid), kEveryPort}, // 72
    {"Device1_Process0_AppletProperties_BuildTime", kRead, kText, slot(BoardSlot::BuildTime), kEveryPort}, // 73
    {"Device1_Process0_BoardStatus_FpgaTemperature", kRead, kDouble, slot(BoardSlot::FpgaTemperature), kEveryPort}, // 74
    {"Device1_Process0_BoardStatus_FpgaVccInt", kRead, kDouble, slot(BoardSlot::FpgaVccInt), kEveryPort}, // 75
    {"Device1_Process0_BoardStatus_FpgaVccAux", kRead, kDouble, slot(BoardSlot::FpgaVccAux), kEveryPort}, // 76
    {"Device1_Process0_BoardStatus_FpgaVccBram", kRead, kDouble, slot(BoardSlot::FpgaVccBram), kEveryPort}, // 77
    {"Device1_Process0_BoardStatus_PcieCurrentLinkWidth", kRead, kUInt32, slot(BoardSlot::PcieCurrentLinkWidth), kEveryPort}, // 78
    {"Device1_Process0_BoardStatus_PcieCurrentLinkSpeed", kRead, kDouble, slot(BoardSlot::PcieCurrentLinkSpeed), kEveryPort}, // 79
    {"Device1_Process0_BoardStatus_PcieLinkGen2Capable", kRead, kUInt32, slot(BoardSlot::PcieLinkGen2Capable), kEveryPort}, // 80
    {"Device1_Process0_BoardStatus_PcieLinkPartnerGen2Capable", kRead, kUInt32, slot(BoardSlot::PcieLinkPartnerGen2Capable), kEveryPort}, // 81
    {"Device1_Process0_BoardStatus_PcieTrainedPayloadSize", kRead, kUInt32, slot(BoardSlot::PcieTrainedPayloadSize), kEveryPort}, // 82
    {"Device1_Process0_BoardStatus_ExtensionConnectorPresent", kRead, kUInt32, slot(BoardSlot::ExtensionConnectorPresent), kEveryPort}, // 83
    {"Device1_Process0_BoardStatus_AlternativeBoardDetection", kRead, kUInt32, slot(BoardSlot::AlternativeBoardDetection), kEveryPort}, // 84
    {"Device1_Process0_BoardStatus_PoCLStatePortA", kRead, kUInt32, slot(BoardSlot::PoCLStatePortA), kEveryPort}, // 85
    {"Device1_Process0_BoardStatus_PoCLStatePortB", kRead, kUInt32, slot(BoardSlot::PoCLStatePortB), kEveryPort}, // 86
    {"Device1_Process0_BoardStatus_FpgaDNA", kRead, kUInt64, slot(BoardSlot::FpgaDNA), kEveryPort}, // 87
    {"Device1_Process0_Camera_BaseMode", kWrite, kUInt32, slot(CameraSlot::Mode), 0}, // 88
    {"Device1_Process1_Camera_BaseMode", kWrite, kUInt32, slot(CameraSlot::Mode), 1}, // 89
    {"Device1_Process0_Camera_DvalMode", kWrite, kUInt32, slot(CameraSlot::Dval), 0}, // 90
    {"Device1_Process1_Camera_DvalMode", kWrite, kUInt32, slot(CameraSlot::Dval), 1}, // 91
    {"Device1_Process0_Camera_CameraLinkCoreReset", kWrite, kUInt32, slot(CameraSlot::CoreReset), 0}, // 92
    {"Device1_Process1_Camera_CameraLinkCoreReset", kWrite, kUInt32, slot(CameraSlot::CoreReset), 1}, // 93
    {"Device1_Process0_Camera_PixelClock", kRead, kUInt32, slot(CameraSlot::PixelClock), 0}, // 94
    {"Device1_Process1_Camera_PixelClock", kRead, kUInt32, slot(CameraSlot::PixelClock), 1}, // 95
    {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", kWrite, kUInt32, slot(RegionSlot::XLength), 0}, // 96
    {"Device1_Process1_Buffer_0_DRAM_A_0_XLength", kWrite, kUInt32, slot(RegionSlot::XLength), 1}, // 97
    {"Device1_Process0_Buffer_0_DRAM_A_0_YLength", kWrite, kUInt32, slot(RegionSlot::YLength), 0}, // 98
    {"Device1_Process1_Buffer_0_DRAM_A_0_YLength", kWrite, kUInt32, slot(RegionSlot::YLength), 1}, // 99
    {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", kWrite, kUInt32, slot(RegionSlot::XOffset), 0}, // 100
    {"Device1_Process1_Buffer_0_DRAM_A_0_XOffset", kWrite, kUInt32, slot(RegionSlot::XOffset), 1}, // 101
    {"Device1_Process0_Overflow_OverflowOccurred", kRead, kUInt32, slot(StatusSlot::Overflow), 0}, // 102
    {"Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", kRead, kUInt32, slot(StatusSlot::FillLevelA), 0}, // 103
    {"Device1_Process1_Overflow_OverflowOccurred", kRead, kUInt32, slot(StatusSlot::Overflow), 1}, // 104
    {"Device1_Process1_Buffer_0_DRAM_A_0_FillLevel", kRead, kUInt32, slot(StatusSlot::FillLevelA), 1}, // 105
    {"Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", kWrite, kUInt32, slot(FormatSlot::SelectSource), 0}, // 106
    {"Device1_Process1_OutputFormat_FG_FORMAT_SelectSource", kWrite, kUInt32, slot(FormatSlot::SelectSource), 1}, // 107
    {"Device1_Process0_CameraSimulator_Enable_SelectSource", kWrite, kUInt32, slot(SimulatorSlot::Enable), 0}, // 108
    {"Device1_Process1_CameraSimulator_Enable_SelectSource", kWrite, kUInt32, slot(SimulatorSlot::Enable), 1}, // 109
    {"Device1_Process0_CameraSimulator_EnableX_Enable_Value", kWrite, kUInt32, slot(SimulatorSlot::EnableX), 0}, // 110
    {"Device1_Process0_CameraSimulator_Y_Divisor", kWrite, kUInt32, slot(SimulatorSlot::YDivisor), 0}, // 111
    {"Device1_Process1_CameraSimulator_EnableX_Enable_Value", kWrite, kUInt32, slot(SimulatorSlot::EnableX), 1}, // 112
    {"Device1_Process1_CameraSimulator_Y_Divisor", kWrite, kUInt32, slot(SimulatorSlot::YDivisor), 1}, // 113
    {"Device1_Process0_CameraSimulator_Offset_Value", kWrite, kUInt32, slot(SimulatorSlot::Offset), 0}, // 114
    {"Device1_Process1_CameraSimulator_Offset_Value", kWrite, kUInt32, slot(SimulatorSlot::Offset), 1}, // 115
    {"Device1_Process0_CameraSimulator_Frame_Divisor", kWrite, kUInt32, slot(SimulatorSlot::FrameDivisor), 0}, // 116
    {"Device1_Process1_CameraSimulator_Frame_Divisor", kWrite, kUInt32, slot(SimulatorSlot::FrameDivisor), 1}, // 117
    {"Device1_Process0_CameraSimulator_ControlPixelClock_Mode", kWrite, kUInt32, slot(SimulatorSlot::ClockMode), 0}, // 118
    {"Device1_Process1_CameraSimulator_ControlPixelClock_Mode", kWrite, kUInt32, slot(SimulatorSlot::ClockMode), 1}, // 119
    {"Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor", kWrite, kUInt32, slot(SimulatorSlot::RepeatDivisor), 0}, // 120
    {"Device1_Process1_CameraSimulator_PixelFrequency_RepeatPat_Divisor", kWrite, kUInt32, slot(SimulatorSlot::RepeatDivisor), 1}, // 121
    {"Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select", kWrite, kUInt32, slot(SimulatorSlot::FreeRun), 0}, // 122
    {"Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode", kWrite, kUInt32, slot(SimulatorSlot::ValveMode), 0}, // 123
    {"Device1_Process1_CameraSimulator_TriggerValve_FreeRun_Select", kWrite, kUInt32, slot(SimulatorSlot::FreeRun), 1}, // 124
    {"Device1_Process1_CameraSimulator_TriggerValve_TriggerValve_Mode", kWrite, kUInt32, slot(SimulatorSlot::ValveMode), 1}, // 125
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", kWrite, kUInt32, slot(ImageSelectorSlot::Period), 0}, // 126
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", kWrite, kUInt32, slot(ImageSelectorSlot::Period), 1}, // 127
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number", kWrite, kUInt32, slot(ImageSelectorSlot::Phase), 0}, // 128
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number", kWrite, kUInt32, slot(ImageSelectorSlot::Phase), 1}, // 129
    {"Device1_Process0_LookupTable_EnableLUT_Value", kWrite, kUInt32, slot(LutSlot::Enable), 0}, // 130
    {"Device1_Process1_LookupTable_EnableLUT_Value", kWrite, kUInt32, slot(LutSlot::Enable), 1}, // 131
    {"Device1_Process0_Trigger_Trigger_LineTriggerMode", kWrite, kUInt32, slot(LineTriggerSlot::Mode), 0}, // 132
    {"Device1_Process1_Trigger_Trigger_LineTriggerMode", kWrite, kUInt32, slot(LineTriggerSlot::Mode), 1}, // 133
    {"Device1_Process0_Trigger_Trigger_ExsyncEnable", kWrite, kUInt32, slot(LineTriggerSlot::ExsyncEnable), 0}, // 134
    {"Device1_Process1_Trigger_Trigger_ExsyncEnable", kWrite, kUInt32, slot(LineTriggerSlot::ExsyncEnable), 1}, // 135
    {"Device1_Process0_Trigger_Trigger_LineTrgInSourceA", kWrite, kUInt32, slot(LineTriggerSlot::InSourceA), 0}, // 136
    {"Device1_Process0_Trigger_InputSignal_LineTrgInSourceA_Input_Select", kWrite, kUInt32, slot(LineTriggerSlot::InSourceASelect), 0}, // 137
    {"Device1_Process1_Trigger_Trigger_LineTrgInSourceA", kWrite, kUInt32, slot(LineTriggerSlot::InSourceA), 1}, // 138
    {"Device1_Process1_Trigger_InputSignal_LineTrgInSourceA_Input_Select", kWrite, kUInt32, slot(LineTriggerSlot::InSourceASelect), 1}, // 139
    {"Device1_Process0_Trigger_Trigger_LineTrgInPolarity", kWrite, kUInt32, slot(LineTriggerSlot::InPolarity), 0}, // 140
    {"Device1_Process1_Trigger_Trigger_LineTrgInPolarity", kWrite, kUInt32, slot(LineTriggerSlot::InPolarity), 1}, // 141
    {"Device1_Process0_Trigger_Trigger_LineTrgDebouncingTime", kWrite, kDouble, slot(LineTriggerSlot::Debouncing), 0}, // 142
    {"Device1_Process2_Trigger_Inputs_Debounce8_Prescale_Period", kWrite, kUInt32, slot(LineTriggerSlot::DebouncePrescale), kEveryPort}, // 143
    {"Device1_Process1_Trigger_Trigger_LineTrgDebouncingTime", kWrite, kDouble, slot(LineTriggerSlot::Debouncing), 1}, // 144
    {"Device1_Process0_Trigger_Trigger_LineTrgDownscaler", kWrite, kUInt32, slot(LineTriggerSlot::Downscaler), 0}, // 145
    {"Device1_Process1_Trigger_Trigger_LineTrgDownscaler", kWrite, kUInt32, slot(LineTriggerSlot::Downscaler), 1}, // 146
    {"Device1_Process0_Trigger_Trigger_LineTrgPhase", kWrite, kUInt32, slot(LineTriggerSlot::DownscalePhase), 0}, // 147
    {"Device1_Process1_Trigger_Trigger_LineTrgPhase", kWrite, kUInt32, slot(LineTriggerSlot::DownscalePhase), 1}, // 148
    {"Device1_Process0_Trigger_Trigger_EncoderABMode", kWrite, kUInt32, slot(LineTriggerSlot::EncoderABMode), 0}, // 149
    {"Device1_Process1_Trigger_Trigger_EncoderABMode", kWrite, kUInt32, slot(LineTriggerSlot::EncoderABMode), 1}, // 150
    {"Device1_Process0_Trigger_Trigger_LineTrgInSourceB", kWrite, kUInt32, slot(LineTriggerSlot::InSourceB), 0}, // 151
    {"Device1_Process0_Trigger_InputSignal_LineTrgInSourceB_Input_Select", kWrite, kUInt32, slot(LineTriggerSlot::InSourceBSelect), 0}, // 152
    {"Device1_Process1_Trigger_Trigger_LineTrgInSourceB", kWrite, kUInt32, slot(LineTriggerSlot::InSourceB), 1}, // 153
    {"Device1_Process1_Trigger_InputSignal_LineTrgInSourceB_Input_Select", kWrite, kUInt32, slot(LineTriggerSlot::InSourceBSelect), 1}, // 154
    {"Device1_Process0_Trigger_Trigger_EncoderABLead", kWrite, kUInt32, slot(LineTriggerSlot::EncoderABLead), 0}, // 155
    {"Device1_Process1_Trigger_Trigger_EncoderABLead", kWrite, kUInt32, slot(LineTriggerSlot::EncoderABLead), 1}, // 156
    {"Device1_Process0_Trigger_Trigger_EncoderCompensation", kWrite, kUInt32, slot(LineTriggerSlot::EncoderCompensation), 0}, // 157
    {"Device1_Process1_Trigger_Trigger_EncoderCompensation", kWrite, kUInt32, slot(LineTriggerSlot::EncoderCompensation), 1}, // 158
    {"Device1_Process0_Trigger_Trigger_EncoderCompensationCount", kReadWrite, kUInt32, slot(LineTriggerSlot::EncoderCompensationCount), 0}, // 159
    {"Device1_Process1_Trigger_Trigger_EncoderCompensationCount", kReadWrite, kUInt32, slot(LineTriggerSlot::EncoderCompensationCount), 1}, // 160
    {"Device1_Process0_Trigger_Trigger_ExsyncPeriod", kWrite, kDouble, slot(LineTriggerSlot::ExsyncPeriod), 0}, // 161
    {"Device1_Process1_Trigger_Trigger_ExsyncPeriod", kWrite, kDouble, slot(LineTriggerSlot::ExsyncPeriod), 1}, // 162
    {"Device1_Process0_Trigger_Trigger_ExsyncExposure", kWrite, kDouble, slot(LineTriggerSlot::ExsyncExposure), 0}, // 163
    {"Device1_Process1_Trigger_Trigger_ExsyncExposure", kWrite, kDouble, slot(LineTriggerSlot::ExsyncExposure), 1}, // 164
    {"Device1_Process0_Trigger_Trigger_ExsyncPolarity", kWrite, kUInt32, slot(LineTriggerSlot::ExsyncPolarity), 0}, // 165
    {"Device1_Process1_Trigger_Trigger_ExsyncPolarity", kWrite, kUInt32, slot(LineTriggerSlot::ExsyncPolarity), 1}, // 166
    {"Device1_Process0_Trigger_Trigger_Exsync2Delay", kWrite, kDouble, slot(LineTriggerSlot::Exsync2Delay), 0}, // 167
    {"Device1_Process1_Trigger_Trigger_Exsync2Delay", kWrite, kDouble, slot(LineTriggerSlot::Exsync2Delay), 1}, // 168
    {"Device1_Process0_Camera_FvalMode", kWrite, kUInt32, slot(LineTriggerSlot::FvalMode), 0}, // 169
    {"Device1_Process0_Trigger_CameraFVALMode_SelectSource", kWrite, kUInt32, slot(LineTriggerSlot::FvalSelectSource), 0}, // 170
    {"Device1_Process0_Trigger_Trigger_ImgTriggerMode", kWrite, kUInt32, slot(LineTriggerSlot::ImageTriggerMode), 0}, // 171
    {"Device1_Process0_Trigger_Trigger_MaxGatedHeight", kWrite, kUInt32, slot(LineTriggerSlot::MaxGatedHeight), 0}, // 172
    {"Device1_Process1_Camera_FvalMode", kWrite, kUInt32, slot(LineTriggerSlot::FvalMode), 1}, // 173
    {"Device1_Process1_Trigger_CameraFVALMode_SelectSource", kWrite, kUInt32, slot(LineTriggerSlot::FvalSelectSource), 1}, // 174
    {"Device1_Process1_Trigger_Trigger_ImgTriggerMode", kWrite, kUInt32, slot(LineTriggerSlot::ImageTriggerMode), 1}, // 175
    {"Device1_Process1_Trigger_Trigger_MaxGatedHeight", kWrite, kUInt32, slot(LineTriggerSlot::MaxGatedHeight), 1}, // 176
    {"Device1_Process0_Trigger_Trigger_ImgTriggerEnable", kWrite, kUInt32, slot(LineTriggerSlot::ImageTriggerEnable), 0}, // 177
    {"Device1_Process1_Trigger_Trigger_ImgTriggerEnable", kWrite, kUInt32, slot(LineTriggerSlot::ImageTriggerEnable), 1}, // 178
    {"Device1_Process0_Trigger_Trigger_FlashEnable", kWrite, kUInt32, slot(LineTriggerSlot::FlashEnable), 0}, // 179
    {"Device1_Process1_Trigger_Trigger_FlashEnable", kWrite, kUInt32, slot(LineTriggerSlot::FlashEnable), 1}, // 180
    {"Device1_Process0_Trigger_Trigger_ImgTrgIsBusy", kRead, kUInt32, slot(LineTriggerSlot::ImageTriggerIsBusy), 0}, // 181
    {"Device1_Process1_Trigger_Trigger_ImgTrgIsBusy", kRead, kUInt32, slot(LineTriggerSlot::ImageTriggerIsBusy), 1}, // 182
    {"Device1_Process0_Trigger_Trigger_ImgTrgInSource", kWrite, kUInt32, slot(LineTriggerSlot::ImageInSource), 0}, // 183
    {"Device1_Process0_Trigger_InputSignal_ImgTrgInSource_Input_Select", kWrite, kUInt32, slot(LineTriggerSlot::ImageInSourceSelect), 0}, // 184
    {"Device1_Process1_Trigger_Trigger_ImgTrgInSource", kWrite, kUInt32, slot(LineTriggerSlot::ImageInSource), 1}, // 185
    {"Device1_Process1_Trigger_InputSignal_ImgTrgInSource_Input_Select", kWrite, kUInt32, slot(LineTriggerSlot::ImageInSourceSelect), 1}, // 186
    {"Device1_Process0_Trigger_Trigger_ImgTrgInPolarity", kWrite, kUInt32, slot(LineTriggerSlot::ImageInPolarity), 0}, // 187
    {"Device1_Process1_Trigger_Trigger_ImgTrgInPolarity", kWrite, kUInt32, slot(LineTriggerSlot::ImageInPolarity), 1}, // 188
    {"Device1_Process0_Trigger_Trigger_ImgTrgDelay", kWrite, kUInt32, slot(LineTriggerSlot::ImageGateDelay), 0}, // 189
    {"Device1_Process1_Trigger_Trigger_ImgTrgDelay", kWrite, kUInt32, slot(LineTriggerSlot::ImageGateDelay), 1}, // 190
    {"Device1_Process0_Trigger_Trigger_ImgTrgDebouncingTime", kWrite, kDouble, slot(LineTriggerSlot::ImageDebouncing), 0}, // 191
    {"Device1_Process1_Trigger_Trigger_ImgTrgDebouncingTime", kWrite, kDouble, slot(LineTriggerSlot::ImageDebouncing), 1}, // 192
    {"Device1_Process0_Trigger_Trigger_FlashPolarity", kWrite, kUInt32, slot(LineTriggerSlot::FlashPolarity), 0}, // 193
    {"Device1_Process1_Trigger_Trigger_FlashPolarity", kWrite, kUInt32, slot(LineTriggerSlot::FlashPolarity), 1}, // 194
    {"Device1_Process0_Trigger_Trigger_FlashDelay", kWrite, kUInt32, slot(LineTriggerSlot::FlashDelay), 0}, // 195
    {"Device1_Process1_Trigger_Trigger_FlashDelay", kWrite, kUInt32, slot(LineTriggerSlot::FlashDelay), 1}, // 196
    {"Device1_Process0_Trigger_Trigger_SoftwareTrgPulse", kWrite, kUInt32, slot(LineTriggerSlot::SoftwarePulse), 0}, // 197
    {"Device1_Process1_Trigger_Trigger_SoftwareTrgPulse", kWrite, kUInt32, slot(LineTriggerSlot::SoftwarePulse), 1}, // 198
    {"Device1_Process0_Trigger_Trigger_SoftwareTrgInput", kWrite, kUInt32, slot(LineTriggerSlot::SoftwareInput), 0}, // 199
    {"Device1_Process1_Trigger_Trigger_SoftwareTrgInput", kWrite, kUInt32, slot(LineTriggerSlot::SoftwareInput), 1}, // 200
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC1_SelectSignal_Select", kWrite, kUInt32, ccRouteSlot(0, 0), 0}, // 201
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC1_Polarity_Invert", kWrite, kUInt32, ccRouteSlot(0, 1), 0}, // 202
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC1_SelectSignal_Select", kWrite, kUInt32, ccRouteSlot(0, 0), 1}, // 203
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC1_Polarity_Invert", kWrite, kUInt32, ccRouteSlot(0, 1), 1}, // 204
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC2_SelectSignal_Select", kWrite, kUInt32, ccRouteSlot(1, 0), 0}, // 205
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC2_Polarity_Invert", kWrite, kUInt32, ccRouteSlot(1, 1), 0}, // 206
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC2_SelectSignal_Select", kWrite, kUInt32, ccRouteSlot(1, 0), 1}, // 207
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC2_Polarity_Invert", kWrite, kUInt32, ccRouteSlot(1, 1), 1}, // 208
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC3_SelectSignal_Select", kWrite, kUInt32, ccRouteSlot(2, 0), 0}, // 209
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC3_Polarity_Invert", kWrite, kUInt32, ccRouteSlot(2, 1), 0}, // 210
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC3_SelectSignal_Select", kWrite, kUInt32, ccRouteSlot(2, 0), 1}, // 211
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC3_Polarity_Invert", kWrite, kUInt32, ccRouteSlot(2, 1), 1}, // 212
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC4_SelectSignal_Select", kWrite, kUInt32, ccRouteSlot(3, 0), 0}, // 213
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC4_Polarity_Invert", kWrite, kUInt32, ccRouteSlot(3, 1), 0}, // 214
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC4_SelectSignal_Select", kWrite, kUInt32, ccRouteSlot(3, 0), 1}, // 215
    {"Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC4_Polarity_Invert", kWrite, kUInt32, ccRouteSlot(3, 1), 1}, // 216
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select0_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(0, 0), kEveryPort}, // 217
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select0_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(0, 1), kEveryPort}, // 218
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select1_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(1, 0), kEveryPort}, // 219
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select1_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(1, 1), kEveryPort}, // 220
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select2_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(2, 0), kEveryPort}, // 221
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select2_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(2, 1), kEveryPort}, // 222
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select3_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(3, 0), kEveryPort}, // 223
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select3_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(3, 1), kEveryPort}, // 224
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select4_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(4, 0), kEveryPort}, // 225
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select4_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(4, 1), kEveryPort}, // 226
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select5_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(5, 0), kEveryPort}, // 227
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select5_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(5, 1), kEveryPort}, // 228
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select6_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(6, 0), kEveryPort}, // 229
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select6_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(6, 1), kEveryPort}, // 230
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select7_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(7, 0), kEveryPort}, // 231
    {"Device1_Process2_Trigger_OutputMapping_SelectGPO_Select7_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(7, 1), kEveryPort}, // 232
    {"Device1_Process2_Trigger_OutputMapping_SelectFrontGPO_Select0_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(8, 0), kEveryPort}, // 233
    {"Device1_Process2_Trigger_OutputMapping_SelectFrontGPO_Select0_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(8, 1), kEveryPort}, // 234
    {"Device1_Process2_Trigger_OutputMapping_SelectFrontGPO_Select1_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(9, 0), kEveryPort}, // 235
    {"Device1_Process2_Trigger_OutputMapping_SelectFrontGPO_Select1_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(9, 1), kEveryPort}, // 236
    {"Device1_Process2_Trigger_Inputs_InputStatus_Status", kRead, kUInt32, slot(RoutingSlot::InputStatus), kEveryPort}, // 237
    {"Device1_Process2_Trigger_Analyzer_Analyzer0_Select_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(10, 0), kEveryPort}, // 238
    {"Device1_Process2_Trigger_Analyzer_Analyzer0_Select_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(10, 1), kEveryPort}, // 239
    {"Device1_Process2_Trigger_Analyzer_Analyzer0_PeriodCurrent", kRead, kDouble, slot(RoutingSlot::Analyzer0PeriodCurrent), kEveryPort}, // 240
    {"Device1_Process2_Trigger_Analyzer_Analyzer0_PeriodMax", kRead, kDouble, slot(RoutingSlot::Analyzer0PeriodMax), kEveryPort}, // 241
    {"Device1_Process2_Trigger_Analyzer_Analyzer0_PeriodMin", kRead, kDouble, slot(RoutingSlot::Analyzer0PeriodMin), kEveryPort}, // 242
    {"Device1_Process2_Trigger_Analyzer_Analyzer0_PulseCountSignal_Status", kRead, kUInt32, slot(RoutingSlot::Analyzer0PulseCount), kEveryPort}, // 243
    {"Device1_Process2_Trigger_Analyzer_Analyzer1_Select_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(11, 0), kEveryPort}, // 244
    {"Device1_Process2_Trigger_Analyzer_Analyzer1_Select_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(11, 1), kEveryPort}, // 245
    {"Device1_Process2_Trigger_Analyzer_Analyzer1_PeriodCurrent", kRead, kDouble, slot(RoutingSlot::Analyzer1PeriodCurrent), kEveryPort}, // 246
    {"Device1_Process2_Trigger_Analyzer_Analyzer1_PeriodMax", kRead, kDouble, slot(RoutingSlot::Analyzer1PeriodMax), kEveryPort}, // 247
    {"Device1_Process2_Trigger_Analyzer_Analyzer1_PeriodMin", kRead, kDouble, slot(RoutingSlot::Analyzer1PeriodMin), kEveryPort}, // 248
    {"Device1_Process2_Trigger_Analyzer_Analyzer1_PulseCountSignal_Status", kRead, kUInt32, slot(RoutingSlot::Analyzer1PulseCount), kEveryPort}, // 249
    {"Device1_Process2_Trigger_Analyzer_Difference_Status", kRead, kInt64, slot(RoutingSlot::AnalyzerDifference), kEveryPort}, // 250
    {"Device1_Process2_Trigger_Analyzer_Clear_Value", kWrite, kUInt32, slot(RoutingSlot::AnalyzerClear), kEveryPort}, // 251
    {"Device1_Process2_Trigger_Events_SelectCustomSignalEvent0_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(12, 0), kEveryPort}, // 252
    {"Device1_Process2_Trigger_Events_SelectCustomSignalEvent0_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(12, 1), kEveryPort}, // 253
    {"Device1_Process2_Trigger_Events_SelectCustomSignalEvent1_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(13, 0), kEveryPort}, // 254
    {"Device1_Process2_Trigger_Events_SelectCustomSignalEvent1_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(13, 1), kEveryPort}, // 255
};
// Pins the list at 256 rows, the value of kLumaDesignParameterCount. Slot k of a design-id table
// belongs to row k, so adding or dropping a row shifts every later slot. For example, a row
// inserted before the shared debounce prescaler would move it from slot 143 to 144, and every
// port-0/port-1 pair after it would move as well. The assert catches rows that are added or
// removed. It does not catch two rows that swap places, because the count stays the same.
static_assert(std::size(kDesignRows) == 256);

}  // namespace

// Returns a view straight over the static array, so the 256 rows live for the whole process and
// nothing is copied per call. The span is over const rows, so a member list that changes rows
// needs its own storage. Not every Device1_Process2_ row is kEveryPort. The CamTrigger0
// camera-control rows (201, 202, 205 and so on) are bound to port 0 and the CamTrigger1 rows to
// port 1. The GPO, front GPO, input, analyzer and event rows are kEveryPort.
std::span<const DesignParameterRow> referenceDesignRows() { return kDesignRows; }

}  // namespace orvo::models::dual_line
