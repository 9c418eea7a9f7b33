// The design parameters of Cap_PairLiteFrameMosaic in the order start-up looks them up, each with
// the logical slot it stands for and the camera port that reaches it (kEveryPort: both ports, each
// passing its own DMA index). The other members are this list with the blocks below that their
// profiles bring (DualAreaMembers.cpp); every block names the rows of both camera ports.

#include <string_view>

#include "models/dual_area/DualAreaGroup.h"

#include "models/common/forms/AreaRegionForm.h"
#include "models/common/forms/AreaTriggerSlots.h"
#include "models/common/forms/CameraForm.h"
#include "models/common/forms/ColourForm.h"
#include "models/common/forms/LutForm.h"
#include "models/common/forms/SimulatorForm.h"
#include "models/common/forms/StandardSlots.h"

namespace orvo::models::dual_area {
namespace {

using enum DesignAccess;
using enum DesignValueForm;

// Slots 0-51: port 0 and its trigger controls; 52-104: their port-1 twins plus the slave-mode
// select (97); 105-120: applet properties and board status; 121-168: per-port camera, buffer,
// simulator, image selector and white balance; 169-296: the trigger block.
const DesignParameterRow kRows[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth", kRead, kUInt32, slot(DramSlot::AddressWidth), 0}, // 0
    {"Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth", kRead, kUInt32, slot(DramSlot::DataWidth), 0}, // 1
    {"Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth", kWrite, kUInt32, sorterSlot(calc::SorterParam::SensorWidth), 0}, // 2
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::TranslateVantagePoint), 0}, // 3
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TapWidth", kWrite, kUInt32, sorterSlot(calc::SorterParam::TapWidth), 0}, // 4
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TapCount", kWrite, kUInt32, sorterSlot(calc::SorterParam::TapCount), 0}, // 5
    {"Device1_Process0_Buffer_0_LineAddrGen_Taps", kWrite, kUInt32, sorterSlot(calc::SorterParam::LineAddrGenTaps), 0}, // 6
    {"Device1_Process0_Buffer_0_DRAM_A_0_OperationMode", kWrite, kUInt32, sorterSlot(calc::SorterParam::DramOperationMode), 0}, // 7
    {"Device1_Process0_Buffer_0_DRAM_A_0_YLength", kWrite, kUInt32, sorterSlot(calc::SorterParam::DramYLength), 0}, // 8
    {"Device1_Process0_Buffer_0_DRAM_A_0_YOffset", kWrite, kUInt32, sorterSlot(calc::SorterParam::DramYOffset), 0}, // 9
    {"Device1_Process0_Buffer_0_DRAM_A_0_InputFrameHeight", kWrite, kUInt32, sorterSlot(calc::SorterParam::DramInputFrameHeight), 0}, // 10
    {"Device1_Process0_Buffer_0_InterleaveLines_LineLength", kWrite, kUInt32, sorterSlot(calc::SorterParam::InterleaveLineLength), 0}, // 11
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TapOrder", kWrite, kField, sorterSlot(calc::SorterParam::TapOrder), 0}, // 12
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field", kWrite, kField, sorterSlot(calc::SorterParam::ReferenceTapMirror), 0}, // 13
    {"Device1_Process0_Buffer_0_LineAddrGen_StartLine", kWrite, kField, sorterSlot(calc::SorterParam::LineAddrGenStartLine), 0}, // 14
    {"Device1_Process0_Buffer_0_LineAddrGen_StepLine", kWrite, kField, sorterSlot(calc::SorterParam::LineAddrGenStepLine), 0}, // 15
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select0_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 0), 0}, // 16
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select1_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 1), 0}, // 17
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 2), 0}, // 18
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 3), 0}, // 19
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 4), 0}, // 20
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 5), 0}, // 21
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 6), 0}, // 22
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 7), 0}, // 23
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 8), 0}, // 24
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 9), 0}, // 25
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 10), 0}, // 26
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 11), 0}, // 27
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 12), 0}, // 28
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 13), 0}, // 29
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 14), 0}, // 30
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 15), 0}, // 31
    {"Device1_Process0_OutputFormat_DynamicShift_Shift_Value", kWrite, kUInt32, slot(FormatSlot::DynamicShift), 0}, // 32
    {"Device1_Process0_CameraSimulator_Size_ImageWidth", kWrite, kUInt32, slot(SimulatorSlot::ImageWidth), 0}, // 33
    {"Device1_Process0_CameraSimulator_LineGap_Number", kWrite, kUInt32, slot(SimulatorSlot::LineGapNumber), 0}, // 34
    {"Device1_Process0_CameraSimulator_Size_ImageHeight", kWrite, kUInt32, slot(SimulatorSlot::ImageHeight), 0}, // 35
    {"Device1_Process0_CameraSimulator_FrameGap_Number", kWrite, kUInt32, slot(SimulatorSlot::FrameGapNumber), 0}, // 36
    {"Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number", kReadWrite, kUInt32, slot(SimulatorSlot::ActiveCount), 0}, // 37
    {"Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kReadWrite, kUInt32, slot(SimulatorSlot::SequenceLength), 0}, // 38
    {"Device1_Process0_LookupTable_R_LUTcontent", kWrite, kLut, slot(LutSlot::Red), 0}, // 39
    {"Device1_Process0_LookupTable_G_LUTcontent", kWrite, kLut, slot(LutSlot::Green), 0}, // 40
    {"Device1_Process0_LookupTable_B_LUTcontent", kWrite, kLut, slot(LutSlot::Blue), 0}, // 41
    {"Device1_Process0_Bayer_White_BayerInit", kWrite, kInt32, slot(BayerSlot::WhitePhase), 0}, // 42
    {"Device1_Process0_Bayer_Bayer_BayerInit", kWrite, kInt32, slot(BayerSlot::ConverterPhase), 0}, // 43
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::PulseFormClear), 0}, // 44
    {"Device1_Process2_Trigger_TriggerCam0_TriggerMode_SelectExternal_Select", kWrite, kUInt32, slot(AreaTriggerSlot::SelectExternal), 0}, // 45
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Enable_Select", kWrite, kUInt32, slot(AreaTriggerSlot::PulseFormEnable), 0}, // 46
    {"Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::MissingFrameReset), 0}, // 47
    {"Device1_Process2_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::QueuePulseClear), 0}, // 48
    {"Device1_Process2_Trigger_TriggerCam0_Generators_EnableQueue_Select", kWrite, kUInt32, slot(AreaTriggerSlot::QueueEnable), 0}, // 49
    {"Device1_Process2_Trigger_TriggerCam0_Downscale_Clear_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::InputDownscaleClear), 0}, // 50
    {"Device1_Process2_Trigger_TriggerCam0_Generators_ClearDownscale_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::GeneratorDownscaleClear), 0}, // 51
    {"Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth", kRead, kUInt32, slot(DramSlot::AddressWidth), 1}, // 52
    {"Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth", kRead, kUInt32, slot(DramSlot::DataWidth), 1}, // 53
    {"Device1_Process1_Buffer_0_TapGeometrySorter_SensorWidth", kWrite, kUInt32, sorterSlot(calc::SorterParam::SensorWidth), 1}, // 54
    {"Device1_Process1_Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::TranslateVantagePoint), 1}, // 55
    {"Device1_Process1_Buffer_0_TapGeometrySorter_TapWidth", kWrite, kUInt32, sorterSlot(calc::SorterParam::TapWidth), 1}, // 56
    {"Device1_Process1_Buffer_0_TapGeometrySorter_TapCount", kWrite, kUInt32, sorterSlot(calc::SorterParam::TapCount), 1}, // 57
    {"Device1_Process1_Buffer_0_LineAddrGen_Taps", kWrite, kUInt32, sorterSlot(calc::SorterParam::LineAddrGenTaps), 1}, // 58
    {"Device1_Process1_Buffer_0_DRAM_A_0_OperationMode", kWrite, kUInt32, sorterSlot(calc::SorterParam::DramOperationMode), 1}, // 59
    {"Device1_Process1_Buffer_0_DRAM_A_0_YLength", kWrite, kUInt32, sorterSlot(calc::SorterParam::DramYLength), 1}, // 60
    {"Device1_Process1_Buffer_0_DRAM_A_0_YOffset", kWrite, kUInt32, sorterSlot(calc::SorterParam::DramYOffset), 1}, // 61
    {"Device1_Process1_Buffer_0_DRAM_A_0_InputFrameHeight", kWrite, kUInt32, sorterSlot(calc::SorterParam::DramInputFrameHeight), 1}, // 62
    {"Device1_Process1_Buffer_0_InterleaveLines_LineLength", kWrite, kUInt32, sorterSlot(calc::SorterParam::InterleaveLineLength), 1}, // 63
    {"Device1_Process1_Buffer_0_TapGeometrySorter_TapOrder", kWrite, kField, sorterSlot(calc::SorterParam::TapOrder), 1}, // 64
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field", kWrite, kField, sorterSlot(calc::SorterParam::ReferenceTapMirror), 1}, // 65
    {"Device1_Process1_Buffer_0_LineAddrGen_StartLine", kWrite, kField, sorterSlot(calc::SorterParam::LineAddrGenStartLine), 1}, // 66
    {"Device1_Process1_Buffer_0_LineAddrGen_StepLine", kWrite, kField, sorterSlot(calc::SorterParam::LineAddrGenStepLine), 1}, // 67
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select0_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 0), 1}, // 68
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select1_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 1), 1}, // 69
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 2), 1}, // 70
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 3), 1}, // 71
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 4), 1}, // 72
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 5), 1}, // 73
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 6), 1}, // 74
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 7), 1}, // 75
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 8), 1}, // 76
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 9), 1}, // 77
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 10), 1}, // 78
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 11), 1}, // 79
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 12), 1}, // 80
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 13), 1}, // 81
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 14), 1}, // 82
    {"Device1_Process1_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value", kWrite, kUInt32, sorterSlot(calc::SorterParam::ResortSelect0, 15), 1}, // 83
    {"Device1_Process1_OutputFormat_DynamicShift_Shift_Value", kWrite, kUInt32, slot(FormatSlot::DynamicShift), 1}, // 84
    {"Device1_Process1_CameraSimulator_Size_ImageWidth", kWrite, kUInt32, slot(SimulatorSlot::ImageWidth), 1}, // 85
    {"Device1_Process1_CameraSimulator_LineGap_Number", kWrite, kUInt32, slot(SimulatorSlot::LineGapNumber), 1}, // 86
    {"Device1_Process1_CameraSimulator_Size_ImageHeight", kWrite, kUInt32, slot(SimulatorSlot::ImageHeight), 1}, // 87
    {"Device1_Process1_CameraSimulator_FrameGap_Number", kWrite, kUInt32, slot(SimulatorSlot::FrameGapNumber), 1}, // 88
    {"Device1_Process1_CameraSimulator_PixelFrequency_ActivePixel_Number", kReadWrite, kUInt32, slot(SimulatorSlot::ActiveCount), 1}, // 89
    {"Device1_Process1_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kReadWrite, kUInt32, slot(SimulatorSlot::SequenceLength), 1}, // 90
    {"Device1_Process1_LookupTable_R_LUTcontent", kWrite, kLut, slot(LutSlot::Red), 1}, // 91
    {"Device1_Process1_LookupTable_G_LUTcontent", kWrite, kLut, slot(LutSlot::Green), 1}, // 92
    {"Device1_Process1_LookupTable_B_LUTcontent", kWrite, kLut, slot(LutSlot::Blue), 1}, // 93
    {"Device1_Process1_Bayer_White_BayerInit", kWrite, kInt32, slot(BayerSlot::WhitePhase), 1}, // 94
    {"Device1_Process1_Bayer_Bayer_BayerInit", kWrite, kInt32, slot(BayerSlot::ConverterPhase), 1}, // 95
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Clear_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::PulseFormClear), 1}, // 96
    {"Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select", kWrite, kUInt32, slot(AreaTriggerSlot::SlaveMode), 1}, // 97
    {"Device1_Process2_Trigger_TriggerCam1_TriggerMode_SelectExternal_Select", kWrite, kUInt32, slot(AreaTriggerSlot::SelectExternal), 1}, // 98
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Enable_Select", kWrite, kUInt32, slot(AreaTriggerSlot::PulseFormEnable), 1}, // 99
    {"Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam1_ResetMissing_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::MissingFrameReset), 1}, // 100
    {"Device1_Process2_Trigger_TriggerCam1_Generators_ClearQueuePulse_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::QueuePulseClear), 1}, // 101
    {"Device1_Process2_Trigger_TriggerCam1_Generators_EnableQueue_Select", kWrite, kUInt32, slot(AreaTriggerSlot::QueueEnable), 1}, // 102
    {"Device1_Process2_Trigger_TriggerCam1_Downscale_Clear_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::InputDownscaleClear), 1}, // 103
    {"Device1_Process2_Trigger_TriggerCam1_Generators_ClearDownscale_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::GeneratorDownscaleClear), 1}, // 104
    {"Device1_Process0_AppletProperties_AppletUid", kRead, kText, slot(BoardSlot::AppletUid), kEveryPort}, // 105
    {"Device1_Process0_AppletProperties_BuildTime", kRead, kText, slot(BoardSlot::BuildTime), kEveryPort}, // 106
    {"Device1_Process0_BoardStatus_FpgaTemperature", kRead, kDouble, slot(BoardSlot::FpgaTemperature), kEveryPort}, // 107
    {"Device1_Process0_BoardStatus_FpgaVccInt", kRead, kDouble, slot(BoardSlot::FpgaVccInt), kEveryPort}, // 108
    {"Device1_Process0_BoardStatus_FpgaVccAux", kRead, kDouble, slot(BoardSlot::FpgaVccAux), kEveryPort}, // 109
    {"Device1_Process0_BoardStatus_FpgaVccBram", kRead, kDouble, slot(BoardSlot::FpgaVccBram), kEveryPort}, // 110
    {"Device1_Process0_BoardStatus_PcieCurrentLinkWidth", kRead, kUInt32, slot(BoardSlot::PcieCurrentLinkWidth), kEveryPort}, // 111
    {"Device1_Process0_BoardStatus_PcieCurrentLinkSpeed", kRead, kDouble, slot(BoardSlot::PcieCurrentLinkSpeed), kEveryPort}, // 112
    {"Device1_Process0_BoardStatus_PcieLinkGen2Capable", kRead, kUInt32, slot(BoardSlot::PcieLinkGen2Capable), kEveryPort}, // 113
    {"Device1_Process0_BoardStatus_PcieLinkPartnerGen2Capable", kRead, kUInt32, slot(BoardSlot::PcieLinkPartnerGen2Capable), kEveryPort}, // 114
    {"Device1_Process0_BoardStatus_PcieTrainedPayloadSize", kRead, kUInt32, slot(BoardSlot::PcieTrainedPayloadSize), kEveryPort}, // 115
    {"Device1_Process0_BoardStatus_ExtensionConnectorPresent", kRead, kUInt32, slot(BoardSlot::ExtensionConnectorPresent), kEveryPort}, // 116
    {"Device1_Process0_BoardStatus_AlternativeBoardDetection", kRead, kUInt32, slot(BoardSlot::AlternativeBoardDetection), kEveryPort}, // 117
    {"Device1_Process0_BoardStatus_PoCLStatePortA", kRead, kUInt32, slot(BoardSlot::PoCLStatePortA), kEveryPort}, // 118
    {"Device1_Process0_BoardStatus_PoCLStatePortB", kRead, kUInt32, slot(BoardSlot::PoCLStatePortB), kEveryPort}, // 119
    {"Device1_Process0_BoardStatus_FpgaDNA", kRead, kUInt64, slot(BoardSlot::FpgaDNA), kEveryPort}, // 120
    {"Device1_Process0_Camera_BaseMode", kWrite, kUInt32, slot(CameraSlot::Mode), 0}, // 121
    {"Device1_Process1_Camera_BaseMode", kWrite, kUInt32, slot(CameraSlot::Mode), 1}, // 122
    {"Device1_Process0_Camera_DvalMode", kWrite, kUInt32, slot(CameraSlot::Dval), 0}, // 123
    {"Device1_Process1_Camera_DvalMode", kWrite, kUInt32, slot(CameraSlot::Dval), 1}, // 124
    {"Device1_Process0_Camera_CameraLinkCoreReset", kWrite, kUInt32, slot(CameraSlot::CoreReset), 0}, // 125
    {"Device1_Process1_Camera_CameraLinkCoreReset", kWrite, kUInt32, slot(CameraSlot::CoreReset), 1}, // 126
    {"Device1_Process0_Camera_PixelClock", kRead, kUInt32, slot(CameraSlot::PixelClock), 0}, // 127
    {"Device1_Process1_Camera_PixelClock", kRead, kUInt32, slot(CameraSlot::PixelClock), 1}, // 128
    {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", kWrite, kUInt32, slot(RegionSlot::XLength), 0}, // 129
    {"Device1_Process1_Buffer_0_DRAM_A_0_XLength", kWrite, kUInt32, slot(RegionSlot::XLength), 1}, // 130
    {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", kWrite, kUInt32, slot(RegionSlot::XOffset), 0}, // 131
    {"Device1_Process1_Buffer_0_DRAM_A_0_XOffset", kWrite, kUInt32, slot(RegionSlot::XOffset), 1}, // 132
    {"Device1_Process0_Overflow_OverflowOccurred", kRead, kUInt32, slot(StatusSlot::Overflow), 0}, // 133
    {"Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", kRead, kUInt32, slot(StatusSlot::FillLevelA), 0}, // 134
    {"Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel", kRead, kUInt32, slot(StatusSlot::FillLevelB), 0}, // 135
    {"Device1_Process1_Overflow_OverflowOccurred", kRead, kUInt32, slot(StatusSlot::Overflow), 1}, // 136
    {"Device1_Process1_Buffer_0_DRAM_A_0_FillLevel", kRead, kUInt32, slot(StatusSlot::FillLevelA), 1}, // 137
    {"Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel", kRead, kUInt32, slot(StatusSlot::FillLevelB), 1}, // 138
    {"Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", kWrite, kUInt32, slot(FormatSlot::SelectSource), 0}, // 139
    {"Device1_Process1_OutputFormat_FG_FORMAT_SelectSource", kWrite, kUInt32, slot(FormatSlot::SelectSource), 1}, // 140
    {"Device1_Process0_CameraSimulator_Enable_SelectSource", kWrite, kUInt32, slot(SimulatorSlot::Enable), 0}, // 141
    {"Device1_Process1_CameraSimulator_Enable_SelectSource", kWrite, kUInt32, slot(SimulatorSlot::Enable), 1}, // 142
    {"Device1_Process0_CameraSimulator_EnableX_Enable_Value", kWrite, kUInt32, slot(SimulatorSlot::EnableX), 0}, // 143
    {"Device1_Process0_CameraSimulator_Y_Divisor", kWrite, kUInt32, slot(SimulatorSlot::YDivisor), 0}, // 144
    {"Device1_Process1_CameraSimulator_EnableX_Enable_Value", kWrite, kUInt32, slot(SimulatorSlot::EnableX), 1}, // 145
    {"Device1_Process1_CameraSimulator_Y_Divisor", kWrite, kUInt32, slot(SimulatorSlot::YDivisor), 1}, // 146
    {"Device1_Process0_CameraSimulator_Offset_Value", kWrite, kUInt32, slot(SimulatorSlot::Offset), 0}, // 147
    {"Device1_Process1_CameraSimulator_Offset_Value", kWrite, kUInt32, slot(SimulatorSlot::Offset), 1}, // 148
    {"Device1_Process0_CameraSimulator_Frame_Divisor", kWrite, kUInt32, slot(SimulatorSlot::FrameDivisor), 0}, // 149
    {"Device1_Process1_CameraSimulator_Frame_Divisor", kWrite, kUInt32, slot(SimulatorSlot::FrameDivisor), 1}, // 150
    {"Device1_Process0_CameraSimulator_ControlPixelClock_Mode", kWrite, kUInt32, slot(SimulatorSlot::ClockMode), 0}, // 151
    {"Device1_Process1_CameraSimulator_ControlPixelClock_Mode", kWrite, kUInt32, slot(SimulatorSlot::ClockMode), 1}, // 152
    {"Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor", kWrite, kUInt32, slot(SimulatorSlot::RepeatDivisor), 0}, // 153
    {"Device1_Process1_CameraSimulator_PixelFrequency_RepeatPat_Divisor", kWrite, kUInt32, slot(SimulatorSlot::RepeatDivisor), 1}, // 154
    {"Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select", kWrite, kUInt32, slot(SimulatorSlot::FreeRun), 0}, // 155
    {"Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode", kWrite, kUInt32, slot(SimulatorSlot::ValveMode), 0}, // 156
    {"Device1_Process1_CameraSimulator_TriggerValve_FreeRun_Select", kWrite, kUInt32, slot(SimulatorSlot::FreeRun), 1}, // 157
    {"Device1_Process1_CameraSimulator_TriggerValve_TriggerValve_Mode", kWrite, kUInt32, slot(SimulatorSlot::ValveMode), 1}, // 158
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", kWrite, kUInt32, slot(ImageSelectorSlot::Period), 0}, // 159
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", kWrite, kUInt32, slot(ImageSelectorSlot::Period), 1}, // 160
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number", kWrite, kUInt32, slot(ImageSelectorSlot::Phase), 0}, // 161
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number", kWrite, kUInt32, slot(ImageSelectorSlot::Phase), 1}, // 162
    {"Device1_Process0_Bayer_White_GreenCoefficient", kWrite, kDouble, slot(BayerSlot::GreenCoefficient), 0}, // 163
    {"Device1_Process1_Bayer_White_GreenCoefficient", kWrite, kDouble, slot(BayerSlot::GreenCoefficient), 1}, // 164
    {"Device1_Process0_Bayer_White_RedCoefficient", kWrite, kDouble, slot(BayerSlot::RedCoefficient), 0}, // 165
    {"Device1_Process1_Bayer_White_RedCoefficient", kWrite, kDouble, slot(BayerSlot::RedCoefficient), 1}, // 166
    {"Device1_Process0_Bayer_White_BlueCoefficient", kWrite, kDouble, slot(BayerSlot::BlueCoefficient), 0}, // 167
    {"Device1_Process1_Bayer_White_BlueCoefficient", kWrite, kDouble, slot(BayerSlot::BlueCoefficient), 1}, // 168
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", kWrite, kUInt32, slot(AreaTriggerSlot::MinimumPeriod), 0}, // 169
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Generator_MinimumPeriod_Number", kWrite, kUInt32, slot(AreaTriggerSlot::MinimumPeriod), 1}, // 170
    {"Device1_Process2_Trigger_Monitoring_ReadQueueStatus_Status", kRead, kUInt32, slot(AreaTriggerSlot::QueueStatus), kEveryPort}, // 171
    {"Device1_Process2_Trigger_Monitoring_ClearOverrideCam0_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::ExceededPeriodClear), 0}, // 172
    {"Device1_Process2_Trigger_Monitoring_ClearOverrideCam1_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::ExceededPeriodClear), 1}, // 173
    {"Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period", kReadWrite, kUInt32, slot(AreaTriggerSlot::Debounce), kEveryPort}, // 174
    {"Device1_Process2_Trigger_TriggerInput_InputStatus_Status", kRead, kUInt32, slot(AreaTriggerSlot::InputStatus), kEveryPort}, // 175
    {"Device1_Process2_Trigger_TriggerInput_InputStatusFrontGPI_Status", kRead, kUInt32, slot(AreaTriggerSlot::FrontInputStatus), kEveryPort}, // 176
    {"Device1_Process2_Trigger_TriggerCam0_InputSelect_Select_Value", kWrite, kUInt32, slot(AreaTriggerSlot::InputSelect), 0}, // 177
    {"Device1_Process2_Trigger_TriggerCam1_InputSelect_Select_Value", kWrite, kUInt32, slot(AreaTriggerSlot::InputSelect), 1}, // 178
    {"Device1_Process2_Trigger_TriggerCam0_InputSelect_Polarity_Invert", kWrite, kUInt32, slot(AreaTriggerSlot::InputInvert), 0}, // 179
    {"Device1_Process2_Trigger_TriggerCam1_InputSelect_Polarity_Invert", kWrite, kUInt32, slot(AreaTriggerSlot::InputInvert), 1}, // 180
    {"Device1_Process2_Trigger_TriggerCam0_Downscale_Downscale_Downscale", kWrite, kUInt32, slot(AreaTriggerSlot::Downscale), 0}, // 181
    {"Device1_Process2_Trigger_TriggerCam1_Downscale_Downscale_Downscale", kWrite, kUInt32, slot(AreaTriggerSlot::Downscale), 1}, // 182
    {"Device1_Process2_Trigger_TriggerCam0_Downscale_Downscale_SelectedPulse", kWrite, kUInt32, slot(AreaTriggerSlot::DownscaleSelectedPulse), 0}, // 183
    {"Device1_Process2_Trigger_TriggerCam1_Downscale_Downscale_SelectedPulse", kWrite, kUInt32, slot(AreaTriggerSlot::DownscaleSelectedPulse), 1}, // 184
    {"Device1_Process2_Trigger_TriggerCam0_TriggerMode_SoftwareTrigger_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::SoftwareTrigger), 0}, // 185
    {"Device1_Process2_Trigger_TriggerCam1_TriggerMode_SoftwareTrigger_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::SoftwareTrigger), 1}, // 186
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MaximumReached_Status", kRead, kUInt32, slot(AreaTriggerSlot::MaximumReached), 0}, // 187
    {"Device1_Process2_Trigger_TriggerCam0_Generators_QueueValue_Status", kRead, kUInt32, slot(AreaTriggerSlot::QueueValue), 0}, // 188
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Generator_MaximumReached_Status", kRead, kUInt32, slot(AreaTriggerSlot::MaximumReached), 1}, // 189
    {"Device1_Process2_Trigger_TriggerCam1_Generators_QueueValue_Status", kRead, kUInt32, slot(AreaTriggerSlot::QueueValue), 1}, // 190
    {"Device1_Process2_Trigger_TriggerCam0_StatisticsSelect_Select_Value", kWrite, kUInt32, slot(AreaTriggerSlot::StatsSelect), 0}, // 191
    {"Device1_Process2_Trigger_TriggerCam1_StatisticsSelect_Select_Value", kWrite, kUInt32, slot(AreaTriggerSlot::StatsSelect), 1}, // 192
    {"Device1_Process2_Trigger_TriggerCam0_StatisticsSelect_Polarity_Invert", kWrite, kUInt32, slot(AreaTriggerSlot::StatsInvert), 0}, // 193
    {"Device1_Process2_Trigger_TriggerCam1_StatisticsSelect_Polarity_Invert", kWrite, kUInt32, slot(AreaTriggerSlot::StatsInvert), 1}, // 194
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadPulses_Status", kRead, kUInt32, slot(AreaTriggerSlot::InputPulses), 0}, // 195
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadPulses_Status", kRead, kUInt32, slot(AreaTriggerSlot::InputPulses), 1}, // 196
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ClearPulses_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::InputClearPulses), 0}, // 197
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ClearPulses_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::InputClearPulses), 1}, // 198
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadPeriod_Status", kRead, kUInt32, slot(AreaTriggerSlot::InputPeriod), 0}, // 199
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadPeriod_Status", kRead, kUInt32, slot(AreaTriggerSlot::InputPeriod), 1}, // 200
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadMax_Status", kRead, kUInt32, slot(AreaTriggerSlot::InputLongestPeriod), 0}, // 201
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadMax_Status", kRead, kUInt32, slot(AreaTriggerSlot::InputLongestPeriod), 1}, // 202
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadMin_Status", kRead, kUInt32, slot(AreaTriggerSlot::InputShortestPeriod), 0}, // 203
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadMin_Status", kRead, kUInt32, slot(AreaTriggerSlot::InputShortestPeriod), 1}, // 204
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value", kReadWrite, kUInt32, slot(AreaTriggerSlot::InputClearMinMax), 0}, // 205
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ClearMinMax_Value", kReadWrite, kUInt32, slot(AreaTriggerSlot::InputClearMinMax), 1}, // 206
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Sequence_Downscale", kWrite, kUInt32, slot(AreaTriggerSlot::SequenceDownscale), 0}, // 207
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Sequence_SelectedPulse", kWrite, kUInt32, slot(AreaTriggerSlot::SequenceSelectedPulse), 0}, // 208
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Sequence_Downscale", kWrite, kUInt32, slot(AreaTriggerSlot::SequenceDownscale), 1}, // 209
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Sequence_SelectedPulse", kWrite, kUInt32, slot(AreaTriggerSlot::SequenceSelectedPulse), 1}, // 210
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Queue_QueueFullValue_Number", kWrite, kUInt32, slot(AreaTriggerSlot::QueueFullValue), 0}, // 211
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Queue_QueueEnabled_Select", kWrite, kUInt32, slot(AreaTriggerSlot::QueueEnabled), 0}, // 212
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Queue_QueueFullValue_Number", kWrite, kUInt32, slot(AreaTriggerSlot::QueueFullValue), 1}, // 213
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Queue_QueueEnabled_Select", kWrite, kUInt32, slot(AreaTriggerSlot::QueueEnabled), 1}, // 214
    {"Device1_Process2_Trigger_TriggerCam0_Hysteresis_OnLevel_Number", kWrite, kUInt32, slot(AreaTriggerSlot::FillLevelOn), 0}, // 215
    {"Device1_Process2_Trigger_TriggerCam1_Hysteresis_OnLevel_Number", kWrite, kUInt32, slot(AreaTriggerSlot::FillLevelOn), 1}, // 216
    {"Device1_Process2_Trigger_TriggerCam0_Hysteresis_OffLevel_Number", kWrite, kUInt32, slot(AreaTriggerSlot::FillLevelOff), 0}, // 217
    {"Device1_Process2_Trigger_TriggerCam1_Hysteresis_OffLevel_Number", kWrite, kUInt32, slot(AreaTriggerSlot::FillLevelOff), 1}, // 218
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale", kWrite, kUInt32, pulseFormSlot(0, 2), 0}, // 219
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale", kWrite, kUInt32, pulseFormSlot(0, 2), 1}, // 220
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse", kWrite, kUInt32, pulseFormSlot(0, 3), 0}, // 221
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse", kWrite, kUInt32, pulseFormSlot(0, 3), 1}, // 222
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay_Width", kReadWrite, kUInt32, pulseFormSlot(0, 0), 0}, // 223
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Delay_Delay_Width", kReadWrite, kUInt32, pulseFormSlot(0, 0), 1}, // 224
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width", kReadWrite, kUInt32, pulseFormSlot(0, 1), 0}, // 225
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Width_Width", kReadWrite, kUInt32, pulseFormSlot(0, 1), 1}, // 226
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale", kWrite, kUInt32, pulseFormSlot(1, 2), 0}, // 227
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale", kWrite, kUInt32, pulseFormSlot(1, 2), 1}, // 228
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse", kWrite, kUInt32, pulseFormSlot(1, 3), 0}, // 229
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse", kWrite, kUInt32, pulseFormSlot(1, 3), 1}, // 230
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Delay_Delay_Width", kReadWrite, kUInt32, pulseFormSlot(1, 0), 0}, // 231
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Delay_Delay_Width", kReadWrite, kUInt32, pulseFormSlot(1, 0), 1}, // 232
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Width_Width", kReadWrite, kUInt32, pulseFormSlot(1, 1), 0}, // 233
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Width_Width", kReadWrite, kUInt32, pulseFormSlot(1, 1), 1}, // 234
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale", kWrite, kUInt32, pulseFormSlot(2, 2), 0}, // 235
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale", kWrite, kUInt32, pulseFormSlot(2, 2), 1}, // 236
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse", kWrite, kUInt32, pulseFormSlot(2, 3), 0}, // 237
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse", kWrite, kUInt32, pulseFormSlot(2, 3), 1}, // 238
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Delay_Delay_Width", kReadWrite, kUInt32, pulseFormSlot(2, 0), 0}, // 239
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Delay_Delay_Width", kReadWrite, kUInt32, pulseFormSlot(2, 0), 1}, // 240
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Width_Width", kReadWrite, kUInt32, pulseFormSlot(2, 1), 0}, // 241
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Width_Width", kReadWrite, kUInt32, pulseFormSlot(2, 1), 1}, // 242
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale", kWrite, kUInt32, pulseFormSlot(3, 2), 0}, // 243
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale", kWrite, kUInt32, pulseFormSlot(3, 2), 1}, // 244
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse", kWrite, kUInt32, pulseFormSlot(3, 3), 0}, // 245
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse", kWrite, kUInt32, pulseFormSlot(3, 3), 1}, // 246
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Delay_Delay_Width", kReadWrite, kUInt32, pulseFormSlot(3, 0), 0}, // 247
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Delay_Delay_Width", kReadWrite, kUInt32, pulseFormSlot(3, 0), 1}, // 248
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Width_Width", kReadWrite, kUInt32, pulseFormSlot(3, 1), 0}, // 249
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Width_Width", kReadWrite, kUInt32, pulseFormSlot(3, 1), 1}, // 250
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select0_Select_Select_Value", kWrite, kUInt32, ccSelectSlot(0, 0), 0}, // 251
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select0_Polarity_Invert", kWrite, kUInt32, ccSelectSlot(0, 1), 0}, // 252
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select0_Select_Select_Value", kWrite, kUInt32, ccSelectSlot(0, 0), 1}, // 253
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select0_Polarity_Invert", kWrite, kUInt32, ccSelectSlot(0, 1), 1}, // 254
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select1_Select_Select_Value", kWrite, kUInt32, ccSelectSlot(1, 0), 0}, // 255
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select1_Polarity_Invert", kWrite, kUInt32, ccSelectSlot(1, 1), 0}, // 256
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select1_Select_Select_Value", kWrite, kUInt32, ccSelectSlot(1, 0), 1}, // 257
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select1_Polarity_Invert", kWrite, kUInt32, ccSelectSlot(1, 1), 1}, // 258
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select2_Select_Select_Value", kWrite, kUInt32, ccSelectSlot(2, 0), 0}, // 259
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select2_Polarity_Invert", kWrite, kUInt32, ccSelectSlot(2, 1), 0}, // 260
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select2_Select_Select_Value", kWrite, kUInt32, ccSelectSlot(2, 0), 1}, // 261
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select2_Polarity_Invert", kWrite, kUInt32, ccSelectSlot(2, 1), 1}, // 262
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select3_Select_Select_Value", kWrite, kUInt32, ccSelectSlot(3, 0), 0}, // 263
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select3_Polarity_Invert", kWrite, kUInt32, ccSelectSlot(3, 1), 0}, // 264
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select3_Select_Select_Value", kWrite, kUInt32, ccSelectSlot(3, 0), 1}, // 265
    {"Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select3_Polarity_Invert", kWrite, kUInt32, ccSelectSlot(3, 1), 1}, // 266
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select0_Select_Select_Value", kWrite, kUInt32, outputSelectSlot(0, 0), kEveryPort}, // 267
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select0_Polarity_Invert", kWrite, kUInt32, outputSelectSlot(0, 1), kEveryPort}, // 268
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select1_Select_Select_Value", kWrite, kUInt32, outputSelectSlot(1, 0), kEveryPort}, // 269
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select1_Polarity_Invert", kWrite, kUInt32, outputSelectSlot(1, 1), kEveryPort}, // 270
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select2_Select_Select_Value", kWrite, kUInt32, outputSelectSlot(2, 0), kEveryPort}, // 271
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select2_Polarity_Invert", kWrite, kUInt32, outputSelectSlot(2, 1), kEveryPort}, // 272
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select3_Select_Select_Value", kWrite, kUInt32, outputSelectSlot(3, 0), kEveryPort}, // 273
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select3_Polarity_Invert", kWrite, kUInt32, outputSelectSlot(3, 1), kEveryPort}, // 274
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select4_Select_Select_Value", kWrite, kUInt32, outputSelectSlot(4, 0), kEveryPort}, // 275
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select4_Polarity_Invert", kWrite, kUInt32, outputSelectSlot(4, 1), kEveryPort}, // 276
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select5_Select_Select_Value", kWrite, kUInt32, outputSelectSlot(5, 0), kEveryPort}, // 277
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select5_Polarity_Invert", kWrite, kUInt32, outputSelectSlot(5, 1), kEveryPort}, // 278
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select6_Select_Select_Value", kWrite, kUInt32, outputSelectSlot(6, 0), kEveryPort}, // 279
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select6_Polarity_Invert", kWrite, kUInt32, outputSelectSlot(6, 1), kEveryPort}, // 280
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select7_Select_Select_Value", kWrite, kUInt32, outputSelectSlot(7, 0), kEveryPort}, // 281
    {"Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select7_Polarity_Invert", kWrite, kUInt32, outputSelectSlot(7, 1), kEveryPort}, // 282
    {"Device1_Process2_Trigger_TriggerOutput_SelectFrontOutput_Select0_Select_Select_Value", kWrite, kUInt32, outputSelectSlot(8, 0), kEveryPort}, // 283
    {"Device1_Process2_Trigger_TriggerOutput_SelectFrontOutput_Select0_Polarity_Invert", kWrite, kUInt32, outputSelectSlot(8, 1), kEveryPort}, // 284
    {"Device1_Process2_Trigger_TriggerOutput_SelectFrontOutput_Select1_Select_Select_Value", kWrite, kUInt32, outputSelectSlot(9, 0), kEveryPort}, // 285
    {"Device1_Process2_Trigger_TriggerOutput_SelectFrontOutput_Select1_Polarity_Invert", kWrite, kUInt32, outputSelectSlot(9, 1), kEveryPort}, // 286
    {"Device1_Process2_Trigger_TriggerCam0_OutputStatistics_Select_Select", kWrite, kUInt32, slot(AreaTriggerSlot::OutputStatsSelect), 0}, // 287
    {"Device1_Process2_Trigger_TriggerCam1_OutputStatistics_Select_Select", kWrite, kUInt32, slot(AreaTriggerSlot::OutputStatsSelect), 1}, // 288
    {"Device1_Process2_Trigger_TriggerCam0_OutputStatistics_ReadPulses_Status", kRead, kUInt32, slot(AreaTriggerSlot::OutputPulses), 0}, // 289
    {"Device1_Process2_Trigger_TriggerCam1_OutputStatistics_ReadPulses_Status", kRead, kUInt32, slot(AreaTriggerSlot::OutputPulses), 1}, // 290
    {"Device1_Process2_Trigger_TriggerCam0_OutputStatistics_ClearPulses_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::OutputClearPulses), 0}, // 291
    {"Device1_Process2_Trigger_TriggerCam1_OutputStatistics_ClearPulses_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::OutputClearPulses), 1}, // 292
    {"Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::ClearMissingFrame), 0}, // 293
    {"Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam1_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::ClearMissingFrame), 1}, // 294
    {"Device1_Process2_Trigger_TriggerCam0_OutputEvent_Select_Select", kWrite, kUInt32, slot(AreaTriggerSlot::OutputEventSelect), 0}, // 295
    {"Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select", kWrite, kUInt32, slot(AreaTriggerSlot::OutputEventSelect), 1}, // 296
};
// Ties the reference list to the 297 slots that kMosaicDesignParameterCount announces, so adding
// or dropping a row fails the build instead of shifting every later slot. The trailing numbers on
// the rows are their slot numbers in this reference list only. The blocks below name rows by their
// full design names, never by slot number, so they stay right when rows move. Once blocks are
// applied, a member's slots follow from the rows left and added. For example, removing the 24
// resort selects alone would leave 297 - 24 = 273 rows.
static_assert(std::size(kRows) == 297);

// ---- The blocks members have in place of the reference's rows ------------------------------------

// Without a Bayer filter: no Bayer stage (its two phases and its white balance).
constexpr std::string_view kBayerStage[] = {
    "Device1_Process0_Bayer_White_BayerInit",        "Device1_Process1_Bayer_White_BayerInit",
    "Device1_Process0_Bayer_Bayer_BayerInit",        "Device1_Process1_Bayer_Bayer_BayerInit",
    "Device1_Process0_Bayer_White_GreenCoefficient", "Device1_Process1_Bayer_White_GreenCoefficient",
    "Device1_Process0_Bayer_White_RedCoefficient",   "Device1_Process1_Bayer_White_RedCoefficient",
    "Device1_Process0_Bayer_White_BlueCoefficient",  "Device1_Process1_Bayer_White_BlueCoefficient",
};
// Gray: one table per port in place of the three colour tables.
constexpr std::string_view kColourTables[] = {
    "Device1_Process0_LookupTable_R_LUTcontent", "Device1_Process1_LookupTable_R_LUTcontent",
    "Device1_Process0_LookupTable_G_LUTcontent", "Device1_Process1_LookupTable_G_LUTcontent",
    "Device1_Process0_LookupTable_B_LUTcontent", "Device1_Process1_LookupTable_B_LUTcontent",
};
// Holds the port-0 gray lookup table as a one-row block, typed kLut like the colour tables it
// replaces, with the logical slot LutSlot::Gray and port field 0. Each port's row sits in an array
// of its own because each insertion entry pairs one anchor name with one span of rows. Putting
// both ports' rows into one block would place them together at a single anchor instead of inside
// each port's own rows.
constexpr DesignParameterRow kGrayTable0[] = {
    {"Device1_Process0_LookupTable_LookupTable_LUTcontent", kWrite, kLut, slot(LutSlot::Gray), 0},
};
// Holds the port-1 twin of kGrayTable0: the same LutSlot::Gray logical slot and the same kLut
// form, under the Process1 name and with port field 1. Code that asks for slot(LutSlot::Gray)
// therefore finds one row per camera port, and the port field tells which one. It is kept separate
// from kGrayTable0 so that it can be anchored inside port 1's simulator rows rather than next to
// port 0's.
constexpr DesignParameterRow kGrayTable1[] = {
    {"Device1_Process1_LookupTable_LookupTable_LUTcontent", kWrite, kLut, slot(LutSlot::Gray), 1},
};
// Anchors each port's gray table on the last simulator row of its port: SequenceLength, slot 38
// for port 0 and slot 90 for port 1. In the reference list these rows sit just before the R, G and
// B tables (39-41 and 91-93), which kColourTables removes. The gray table therefore takes the
// place of the colour tables it replaces. Both anchor names are rows that no block in this file
// removes, so they are still present whatever other edits a member combines with the gray design.
constexpr RowInsertion<DesignParameterRow> kGrayTablesAfterSimulators[] = {
    {"Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kGrayTable0},
    {"Device1_Process1_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kGrayTable1},
};
// RGB: a white balance of its own, red, blue, green.
constexpr DesignParameterRow kRgbWhiteBalanceRows[] = {
    {"Device1_Process0_WhiteBalance_White_RedCoefficient", kWrite, kDouble, slot(BayerSlot::RedCoefficient), 0},
    {"Device1_Process1_WhiteBalance_White_RedCoefficient", kWrite, kDouble, slot(BayerSlot::RedCoefficient), 1},
    {"Device1_Process0_WhiteBalance_White_BlueCoefficient", kWrite, kDouble, slot(BayerSlot::BlueCoefficient), 0},
    {"Device1_Process1_WhiteBalance_White_BlueCoefficient", kWrite, kDouble, slot(BayerSlot::BlueCoefficient), 1},
    {"Device1_Process0_WhiteBalance_White_GreenCoefficient", kWrite, kDouble, slot(BayerSlot::GreenCoefficient), 0},
    {"Device1_Process1_WhiteBalance_White_GreenCoefficient", kWrite, kDouble, slot(BayerSlot::GreenCoefficient), 1},
};
// Names slot 162, the port-1 image-selector phase and the last image-selector row of the reference
// list. Two insertion lists share this one constant as their anchor: the RGB white balance and the
// table switch. It must stay the exact full design name of a row that the member still has.
// Renaming it or removing that row leaves both blocks without an anchor. The relative order of the
// two blocks, for a member that takes both, is not set in this file.
constexpr std::string_view kLastImageSelector = "Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number";
// Anchors the six RGB white-balance rows on the port-1 image-selector phase. In the reference list
// that row is followed by the Bayer white-balance coefficients, slots 163-168. The RGB rows reuse
// the logical slots BayerSlot::RedCoefficient, BlueCoefficient and GreenCoefficient. A member that
// drops kBayerStage and takes this block therefore still has one row for each coefficient slot on
// each port, but under WhiteBalance names instead of Bayer names. The rows come in red, blue,
// green order, unlike the reference's green, red, blue.
constexpr RowInsertion<DesignParameterRow> kRgbWhiteBalanceAfterImageSelectors[] = {
    {kLastImageSelector, kRgbWhiteBalanceRows}};
// Gathers the three colour variants. noBayerStage removes kBayerStage's ten names (slots 42, 43,
// 94, 95 and 163-168) and inserts nothing, for a net change of -10. grayTable removes the six
// R/G/B tables and inserts two gray tables, for a net change of -4. rgbWhiteBalance removes
// nothing (the empty first list) and inserts six coefficient rows, for a net change of +6. For
// example, a member that took noBayerStage and grayTable together would have 297 - 10 - 4 = 283
// rows before any other block.
constexpr area::ColourDesign kColourDesign{
    .noBayerStage = {kBayerStage},
    .grayTable = {kColourTables, kGrayTablesAfterSimulators},
    .rgbWhiteBalance = {{}, kRgbWhiteBalanceAfterImageSelectors},
};

// The gray table's switch of each port.
constexpr DesignParameterRow kTableSwitchRows[] = {
    {"Device1_Process0_LookupTable_EnableLUT_Value", kWrite, kUInt32, slot(LutSlot::Enable), 0},
    {"Device1_Process1_LookupTable_EnableLUT_Value", kWrite, kUInt32, slot(LutSlot::Enable), 1},
};
// Puts each port's gray-table switch after the same anchor that the RGB white balance uses, the
// port-1 image-selector phase. Both ports' switches share one block at one anchor, unlike the gray
// tables, which are placed per port. The two rows carry slot(LutSlot::Enable) with port fields 0
// and 1. Code that looks the switch up by logical slot and port therefore finds the right one
// wherever the block lands.
constexpr RowInsertion<DesignParameterRow> kTableSwitchesAfterImageSelectors[] = {
    {kLastImageSelector, kTableSwitchRows}};
// Adds the two table switches without removing any row: the removal list is empty, and the only
// insertion is kTableSwitchesAfterImageSelectors. The net change is +2. A member with this block
// has, for example, 297 + 2 = 299 rows if no other block applies. designSlotOf() for
// "Device1_Process0_LookupTable_EnableLUT_Value" finds a slot only in members that take this
// block. In every other member it returns -1.
constexpr RowEdits<DesignParameterRow> kTableSwitchDesign{{}, kTableSwitchesAfterImageSelectors};

// A camera that delivers one format: no mode switch, no output multiplexer and no shift of its
// samples.
constexpr std::string_view kFormatSwitch[] = {
    "Device1_Process0_OutputFormat_DynamicShift_Shift_Value", "Device1_Process1_OutputFormat_DynamicShift_Shift_Value",
    "Device1_Process0_Camera_BaseMode",                       "Device1_Process1_Camera_BaseMode",
    "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource",   "Device1_Process1_OutputFormat_FG_FORMAT_SelectSource",
};
// Only removes rows, for a net change of -6: the dynamic shifts (slots 32 and 84), the camera base
// modes (121 and 122) and the format source selects (139 and 140). A member with this design has
// no row for FormatSlot::DynamicShift, CameraSlot::Mode or FormatSlot::SelectSource on either
// port. Code serving several members must therefore be ready for designSlotOf() to return -1 for
// these names.
constexpr RowEdits<DesignParameterRow> kOneFormatDesign{kFormatSwitch};

// The sorter of four parallel-resort selects has none of the reference's selects 4 to 15.
constexpr std::string_view kSelectsBeyondFour[] = {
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
};
// Removes the 24 rows for ResortSelect0 indices 4 to 15 of both ports: slots 20-31 and 68-83 minus
// 68-71, that is 20-31 and 72-83. Indices 0 to 3 stay (slots 16-19 and 68-71). A member with this
// design keeps sorterSlot(ResortSelect0, k) only for k from 0 to 3. The net change is -24, so 297
// - 24 = 273 rows if nothing else applies.
constexpr RowEdits<DesignParameterRow> kFourSelectsDesign{kSelectsBeyondFour};

// A frame buffer of one word per step names its widths one level higher and has no second bank
// (the reference's has two words per step).
constexpr std::string_view kTwoWordBuffer[] = {
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth",
    "Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth",
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth",
    "Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth",
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel",
    "Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel",
};
// Holds port 0's RAM widths under the shorter name that lacks the repeated DRAM_A_0 level. The
// rows keep the logical slots DramSlot::AddressWidth and DataWidth of reference slots 0 and 1, as
// read-only kUInt32 values. Code that reads the widths by logical slot and port therefore needs no
// change between the two buffer kinds. Only the design names that designSlotOf() would match
// differ.
constexpr DesignParameterRow kOneWordRam0[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_RamAddressWidth", kRead, kUInt32, slot(DramSlot::AddressWidth), 0},
    {"Device1_Process0_Buffer_0_DRAM_A_0_RamDataWidth", kRead, kUInt32, slot(DramSlot::DataWidth), 0},
};
// Holds port 1's RAM widths under the same shorter naming, with the logical slots of reference
// slots 52 and 53 and port field 1. The rows form a separate array from port 0's so that each can
// be anchored at its own place in the list. They then stay grouped with their own port's rows
// rather than following port 0's widths.
constexpr DesignParameterRow kOneWordRam1[] = {
    {"Device1_Process1_Buffer_0_DRAM_A_0_RamAddressWidth", kRead, kUInt32, slot(DramSlot::AddressWidth), 1},
    {"Device1_Process1_Buffer_0_DRAM_A_0_RamDataWidth", kRead, kUInt32, slot(DramSlot::DataWidth), 1},
};
// Each port's widths open its block of the design table.
constexpr RowInsertion<DesignParameterRow> kOneWordRamFirst[] = {
    {"", kOneWordRam0},
    {"Device1_Process2_Trigger_TriggerCam0_Generators_ClearDownscale_Mode", kOneWordRam1},
};
// Removes six rows (slots 0, 1, 52, 53, 135 and 138) and inserts four, for a net change of -2.
// StatusSlot::FillLevelB gets no replacement, so a member with this buffer has no second fill
// level on either port. Port 1's widths are anchored on slot 51, the last port-0 trigger row,
// which in the reference list sits just before the removed port-1 widths at 52. For example, a
// member that combined this buffer with the four-select design would have 297 - 2 - 24 = 271 rows.
constexpr RowEdits<DesignParameterRow> kOneWordBuffer{kTwoWordBuffer, kOneWordRamFirst};

}  // namespace

// Returns the reference list as a span over kRows: all 297 rows in slot order, including the
// kEveryPort rows. kRows has static storage, so the span stays valid for the life of the process
// and is never rebuilt. A row's slot in this span is its index, for example 97 for the slave-mode
// select. That is the reference's numbering only. A member's own numbering comes after its blocks
// are applied.
std::span<const DesignParameterRow> referenceDesignRows() { return kRows; }

// Collects the block sets that a member can take: the three colour variants, the table switch, the
// single format, the four resort selects and the one-word buffer. Each entry pairs names to remove
// with rows to insert at named anchors, and nothing here says which members take which entries.
// Combining entries adds up their net changes. For example, oneFormat and fourSelects together
// give 297 - 6 - 24 = 267 rows. Every anchor that an entry uses must survive the removals of the
// entries it is combined with.
constexpr DualAreaDesignBlocks kDesignBlocks{
    .colour = kColourDesign,
    .tableSwitch = kTableSwitchDesign,
    .oneFormat = kOneFormatDesign,
    .fourSelects = kFourSelectsDesign,
    .oneWordBuffer = kOneWordBuffer,
};

}  // namespace orvo::models::dual_area
