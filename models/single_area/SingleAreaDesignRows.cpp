// The design parameters of Cap_SoloMidFrameMosaic in the order start-up looks them up, each with
// the logical slot it stands for. The camera's parameters lie under Device1_Process0_, the
// trigger and I/O block's under Device1_Process1_; both are reached with DMA 0, so every row is
// tagged with port 0. The other members are this list with the blocks below that their profiles
// bring (SingleAreaMembers.cpp).

#include <array>
#include <string_view>
#include <utility>

#include "models/common/forms/AreaRegionForm.h"
#include "models/common/forms/AreaTriggerSlots.h"
#include "models/common/forms/CameraForm.h"
#include "models/common/forms/ColourForm.h"
#include "models/common/forms/LineSorterForm.h"
#include "models/common/forms/LutForm.h"
#include "models/common/forms/SimulatorForm.h"
#include "models/common/forms/StandardSlots.h"
#include "models/single_area/SingleAreaGroup.h"

namespace orvo::models::single_area {
namespace {

using enum DesignAccess;
using enum DesignValueForm;

// Slots 0-43: frame buffer, sorter, output shift, simulator timing, lookup tables and Bayer
// stage; 44-51: the trigger block's controls; 52-67: applet properties and board status; 68-94:
// camera, region window, fill levels, output format, simulator, image selector, white balance;
// 95-170: the trigger block.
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
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::PulseFormClear), 0}, // 44
    {"Device1_Process1_Trigger_TriggerCam0_TriggerMode_SelectExternal_Select", kWrite, kUInt32, slot(AreaTriggerSlot::SelectExternal), 0}, // 45
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Enable_Select", kWrite, kUInt32, slot(AreaTriggerSlot::PulseFormEnable), 0}, // 46
    {"Device1_Process1_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::MissingFrameReset), 0}, // 47
    {"Device1_Process1_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::QueuePulseClear), 0}, // 48
    {"Device1_Process1_Trigger_TriggerCam0_Generators_EnableQueue_Select", kWrite, kUInt32, slot(AreaTriggerSlot::QueueEnable), 0}, // 49
    {"Device1_Process1_Trigger_TriggerCam0_Downscale_Clear_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::InputDownscaleClear), 0}, // 50
    {"Device1_Process1_Trigger_TriggerCam0_Generators_ClearDownscale_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::GeneratorDownscaleClear), 0}, // 51
    {"Device1_Process0_AppletProperties_AppletUid", kRead, kText, slot(BoardSlot::AppletUid), 0}, // 52
    {"Device1_Process0_AppletProperties_BuildTime", kRead, kText, slot(BoardSlot::BuildTime), 0}, // 53
    {"Device1_Process0_BoardStatus_FpgaTemperature", kRead, kDouble, slot(BoardSlot::FpgaTemperature), 0}, // 54
    {"Device1_Process0_BoardStatus_FpgaVccInt", kRead, kDouble, slot(BoardSlot::FpgaVccInt), 0}, // 55
    {"Device1_Process0_BoardStatus_FpgaVccAux", kRead, kDouble, slot(BoardSlot::FpgaVccAux), 0}, // 56
    {"Device1_Process0_BoardStatus_FpgaVccBram", kRead, kDouble, slot(BoardSlot::FpgaVccBram), 0}, // 57
    {"Device1_Process0_BoardStatus_PcieCurrentLinkWidth", kRead, kUInt32, slot(BoardSlot::PcieCurrentLinkWidth), 0}, // 58
    {"Device1_Process0_BoardStatus_PcieCurrentLinkSpeed", kRead, kDouble, slot(BoardSlot::PcieCurrentLinkSpeed), 0}, // 59
    {"Device1_Process0_BoardStatus_PcieLinkGen2Capable", kRead, kUInt32, slot(BoardSlot::PcieLinkGen2Capable), 0}, // 60
    {"Device1_Process0_BoardStatus_PcieLinkPartnerGen2Capable", kRead, kUInt32, slot(BoardSlot::PcieLinkPartnerGen2Capable), 0}, // 61
    {"Device1_Process0_BoardStatus_PcieTrainedPayloadSize", kRead, kUInt32, slot(BoardSlot::PcieTrainedPayloadSize), 0}, // 62
    {"Device1_Process0_BoardStatus_ExtensionConnectorPresent", kRead, kUInt32, slot(BoardSlot::ExtensionConnectorPresent), 0}, // 63
    {"Device1_Process0_BoardStatus_AlternativeBoardDetection", kRead, kUInt32, slot(BoardSlot::AlternativeBoardDetection), 0}, // 64
    {"Device1_Process0_BoardStatus_PoCLStatePortA", kRead, kUInt32, slot(BoardSlot::PoCLStatePortA), 0}, // 65
    {"Device1_Process0_BoardStatus_PoCLStatePortB", kRead, kUInt32, slot(BoardSlot::PoCLStatePortB), 0}, // 66
    {"Device1_Process0_BoardStatus_FpgaDNA", kRead, kUInt64, slot(BoardSlot::FpgaDNA), 0}, // 67
    {"Device1_Process0_Camera_MediumMode", kWrite, kUInt32, slot(CameraSlot::Mode), 0}, // 68
    {"Device1_Process0_Camera_DvalMode", kWrite, kUInt32, slot(CameraSlot::Dval), 0}, // 69
    {"Device1_Process0_Camera_CameraLinkCoreReset", kWrite, kUInt32, slot(CameraSlot::CoreReset), 0}, // 70
    {"Device1_Process0_Camera_PixelClockX", kRead, kUInt32, slot(CameraSlot::PixelClock), 0}, // 71
    {"Device1_Process0_Camera_PixelClockY", kRead, kUInt32, slot(CameraSlot::PixelClockY), 0}, // 72
    {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", kWrite, kUInt32, slot(RegionSlot::XLength), 0}, // 73
    {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", kWrite, kUInt32, slot(RegionSlot::XOffset), 0}, // 74
    {"Device1_Process0_Overflow_OverflowOccurred", kRead, kUInt32, slot(StatusSlot::Overflow), 0}, // 75
    {"Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", kRead, kUInt32, slot(StatusSlot::FillLevelA), 0}, // 76
    {"Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel", kRead, kUInt32, slot(StatusSlot::FillLevelB), 0}, // 77
    {"Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_2_FillLevel", kRead, kUInt32, slot(StatusSlot::FillLevelC), 0}, // 78
    {"Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_3_FillLevel", kRead, kUInt32, slot(StatusSlot::FillLevelD), 0}, // 79
    {"Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", kWrite, kUInt32, slot(FormatSlot::SelectSource), 0}, // 80
    {"Device1_Process0_CameraSimulator_Enable_SelectSource", kWrite, kUInt32, slot(SimulatorSlot::Enable), 0}, // 81
    {"Device1_Process0_CameraSimulator_EnableX_Enable_Value", kWrite, kUInt32, slot(SimulatorSlot::EnableX), 0}, // 82
    {"Device1_Process0_CameraSimulator_Y_Divisor", kWrite, kUInt32, slot(SimulatorSlot::YDivisor), 0}, // 83
    {"Device1_Process0_CameraSimulator_Offset_Value", kWrite, kUInt32, slot(SimulatorSlot::Offset), 0}, // 84
    {"Device1_Process0_CameraSimulator_Frame_Divisor", kWrite, kUInt32, slot(SimulatorSlot::FrameDivisor), 0}, // 85
    {"Device1_Process0_CameraSimulator_ControlPixelClock_Mode", kWrite, kUInt32, slot(SimulatorSlot::ClockMode), 0}, // 86
    {"Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor", kWrite, kUInt32, slot(SimulatorSlot::RepeatDivisor), 0}, // 87
    {"Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select", kWrite, kUInt32, slot(SimulatorSlot::FreeRun), 0}, // 88
    {"Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode", kWrite, kUInt32, slot(SimulatorSlot::ValveMode), 0}, // 89
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", kWrite, kUInt32, slot(ImageSelectorSlot::Period), 0}, // 90
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number", kWrite, kUInt32, slot(ImageSelectorSlot::Phase), 0}, // 91
    {"Device1_Process0_Bayer_White_GreenCoefficient", kWrite, kDouble, slot(BayerSlot::GreenCoefficient), 0}, // 92
    {"Device1_Process0_Bayer_White_RedCoefficient", kWrite, kDouble, slot(BayerSlot::RedCoefficient), 0}, // 93
    {"Device1_Process0_Bayer_White_BlueCoefficient", kWrite, kDouble, slot(BayerSlot::BlueCoefficient), 0}, // 94
    {"Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", kWrite, kUInt32, slot(AreaTriggerSlot::MinimumPeriod), 0}, // 95
    {"Device1_Process1_Trigger_Monitoring_ReadQueueStatus_Status", kRead, kUInt32, slot(AreaTriggerSlot::QueueStatus), 0}, // 96
    {"Device1_Process1_Trigger_Monitoring_ClearOverrideCam0_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::ExceededPeriodClear), 0}, // 97
    {"Device1_Process1_Trigger_TriggerInput_Debounce8_Prescale_Period", kReadWrite, kUInt32, slot(AreaTriggerSlot::Debounce), 0}, // 98
    {"Device1_Process1_Trigger_TriggerInput_InputStatus_Status", kRead, kUInt32, slot(AreaTriggerSlot::InputStatus), 0}, // 99
    {"Device1_Process1_Trigger_TriggerInput_InputStatusFrontGPI_Status", kRead, kUInt32, slot(AreaTriggerSlot::FrontInputStatus), 0}, // 100
    {"Device1_Process1_Trigger_TriggerCam0_InputSelect_Select_Value", kWrite, kUInt32, slot(AreaTriggerSlot::InputSelect), 0}, // 101
    {"Device1_Process1_Trigger_TriggerCam0_InputSelect_Polarity_Invert", kWrite, kUInt32, slot(AreaTriggerSlot::InputInvert), 0}, // 102
    {"Device1_Process1_Trigger_TriggerCam0_Downscale_Downscale_Downscale", kWrite, kUInt32, slot(AreaTriggerSlot::Downscale), 0}, // 103
    {"Device1_Process1_Trigger_TriggerCam0_Downscale_Downscale_SelectedPulse", kWrite, kUInt32, slot(AreaTriggerSlot::DownscaleSelectedPulse), 0}, // 104
    {"Device1_Process1_Trigger_TriggerCam0_TriggerMode_SoftwareTrigger_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::SoftwareTrigger), 0}, // 105
    {"Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MaximumReached_Status", kRead, kUInt32, slot(AreaTriggerSlot::MaximumReached), 0}, // 106
    {"Device1_Process1_Trigger_TriggerCam0_Generators_QueueValue_Status", kRead, kUInt32, slot(AreaTriggerSlot::QueueValue), 0}, // 107
    {"Device1_Process1_Trigger_TriggerCam0_StatisticsSelect_Select_Value", kWrite, kUInt32, slot(AreaTriggerSlot::StatsSelect), 0}, // 108
    {"Device1_Process1_Trigger_TriggerCam0_StatisticsSelect_Polarity_Invert", kWrite, kUInt32, slot(AreaTriggerSlot::StatsInvert), 0}, // 109
    {"Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadPulses_Status", kRead, kUInt32, slot(AreaTriggerSlot::InputPulses), 0}, // 110
    {"Device1_Process1_Trigger_TriggerCam0_InputStatistics_ClearPulses_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::InputClearPulses), 0}, // 111
    {"Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadPeriod_Status", kRead, kUInt32, slot(AreaTriggerSlot::InputPeriod), 0}, // 112
    {"Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadMax_Status", kRead, kUInt32, slot(AreaTriggerSlot::InputLongestPeriod), 0}, // 113
    {"Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadMin_Status", kRead, kUInt32, slot(AreaTriggerSlot::InputShortestPeriod), 0}, // 114
    {"Device1_Process1_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value", kReadWrite, kUInt32, slot(AreaTriggerSlot::InputClearMinMax), 0}, // 115
    {"Device1_Process1_Trigger_TriggerCam0_Generators_Sequence_Downscale", kWrite, kUInt32, slot(AreaTriggerSlot::SequenceDownscale), 0}, // 116
    {"Device1_Process1_Trigger_TriggerCam0_Generators_Sequence_SelectedPulse", kWrite, kUInt32, slot(AreaTriggerSlot::SequenceSelectedPulse), 0}, // 117
    {"Device1_Process1_Trigger_TriggerCam0_Generators_Queue_QueueFullValue_Number", kWrite, kUInt32, slot(AreaTriggerSlot::QueueFullValue), 0}, // 118
    {"Device1_Process1_Trigger_TriggerCam0_Generators_Queue_QueueEnabled_Select", kWrite, kUInt32, slot(AreaTriggerSlot::QueueEnabled), 0}, // 119
    {"Device1_Process1_Trigger_TriggerCam0_Hysteresis_OnLevel_Number", kWrite, kUInt32, slot(AreaTriggerSlot::FillLevelOn), 0}, // 120
    {"Device1_Process1_Trigger_TriggerCam0_Hysteresis_OffLevel_Number", kWrite, kUInt32, slot(AreaTriggerSlot::FillLevelOff), 0}, // 121
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale", kWrite, kUInt32, pulseFormSlot(0, 2), 0}, // 122
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse", kWrite, kUInt32, pulseFormSlot(0, 3), 0}, // 123
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay_Width", kReadWrite, kUInt32, pulseFormSlot(0, 0), 0}, // 124
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width", kReadWrite, kUInt32, pulseFormSlot(0, 1), 0}, // 125
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale", kWrite, kUInt32, pulseFormSlot(1, 2), 0}, // 126
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse", kWrite, kUInt32, pulseFormSlot(1, 3), 0}, // 127
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Delay_Delay_Width", kReadWrite, kUInt32, pulseFormSlot(1, 0), 0}, // 128
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Width_Width", kReadWrite, kUInt32, pulseFormSlot(1, 1), 0}, // 129
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale", kWrite, kUInt32, pulseFormSlot(2, 2), 0}, // 130
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse", kWrite, kUInt32, pulseFormSlot(2, 3), 0}, // 131
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Delay_Delay_Width", kReadWrite, kUInt32, pulseFormSlot(2, 0), 0}, // 132
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Width_Width", kReadWrite, kUInt32, pulseFormSlot(2, 1), 0}, // 133
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale", kWrite, kUInt32, pulseFormSlot(3, 2), 0}, // 134
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse", kWrite, kUInt32, pulseFormSlot(3, 3), 0}, // 135
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Delay_Delay_Width", kReadWrite, kUInt32, pulseFormSlot(3, 0), 0}, // 136
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Width_Width", kReadWrite, kUInt32, pulseFormSlot(3, 1), 0}, // 137
    {"Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select0_Select_Select_Value", kWrite, kUInt32, ccSelectSlot(0, 0), 0}, // 138
    {"Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select0_Polarity_Invert", kWrite, kUInt32, ccSelectSlot(0, 1), 0}, // 139
    {"Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select1_Select_Select_Value", kWrite, kUInt32, ccSelectSlot(1, 0), 0}, // 140
    {"Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select1_Polarity_Invert", kWrite, kUInt32, ccSelectSlot(1, 1), 0}, // 141
    {"Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select2_Select_Select_Value", kWrite, kUInt32, ccSelectSlot(2, 0), 0}, // 142
    {"Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select2_Polarity_Invert", kWrite, kUInt32, ccSelectSlot(2, 1), 0}, // 143
    {"Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select3_Select_Select_Value", kWrite, kUInt32, ccSelectSlot(3, 0), 0}, // 144
    {"Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select3_Polarity_Invert", kWrite, kUInt32, ccSelectSlot(3, 1), 0}, // 145
    {"Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select0_Select_Select_Value", kWrite, kUInt32, outputSelectSlot(0, 0), 0}, // 146
    {"Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select0_Polarity_Invert", kWrite, kUInt32, outputSelectSlot(0, 1), 0}, // 147
    {"Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select1_Select_Select_Value", kWrite, kUInt32, outputSelectSlot(1, 0), 0}, // 148
    {"Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select1_Polarity_Invert", kWrite, kUInt32, outputSelectSlot(1, 1), 0}, // 149
    {"Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select2_Select_Select_Value", kWrite, kUInt32, outputSelectSlot(2, 0), 0}, // 150
    {"Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select2_Polarity_Invert", kWrite, kUInt32, outputSelectSlot(2, 1), 0}, // 151
    {"Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select3_Select_Select_Value", kWrite, kUInt32, outputSelectSlot(3, 0), 0}, // 152
    {"Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select3_Polarity_Invert", kWrite, kUInt32, outputSelectSlot(3, 1), 0}, // 153
    {"Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select4_Select_Select_Value", kWrite, kUInt32, outputSelectSlot(4, 0), 0}, // 154
    {"Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select4_Polarity_Invert", kWrite, kUInt32, outputSelectSlot(4, 1), 0}, // 155
    {"Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select5_Select_Select_Value", kWrite, kUInt32, outputSelectSlot(5, 0), 0}, // 156
    {"Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select5_Polarity_Invert", kWrite, kUInt32, outputSelectSlot(5, 1), 0}, // 157
    {"Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select6_Select_Select_Value", kWrite, kUInt32, outputSelectSlot(6, 0), 0}, // 158
    {"Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select6_Polarity_Invert", kWrite, kUInt32, outputSelectSlot(6, 1), 0}, // 159
    {"Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select7_Select_Select_Value", kWrite, kUInt32, outputSelectSlot(7, 0), 0}, // 160
    {"Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select7_Polarity_Invert", kWrite, kUInt32, outputSelectSlot(7, 1), 0}, // 161
    {"Device1_Process1_Trigger_TriggerOutput_SelectFrontOutput_Select0_Select_Select_Value", kWrite, kUInt32, outputSelectSlot(8, 0), 0}, // 162
    {"Device1_Process1_Trigger_TriggerOutput_SelectFrontOutput_Select0_Polarity_Invert", kWrite, kUInt32, outputSelectSlot(8, 1), 0}, // 163
    {"Device1_Process1_Trigger_TriggerOutput_SelectFrontOutput_Select1_Select_Select_Value", kWrite, kUInt32, outputSelectSlot(9, 0), 0}, // 164
    {"Device1_Process1_Trigger_TriggerOutput_SelectFrontOutput_Select1_Polarity_Invert", kWrite, kUInt32, outputSelectSlot(9, 1), 0}, // 165
    {"Device1_Process1_Trigger_TriggerCam0_OutputStatistics_Select_Select", kWrite, kUInt32, slot(AreaTriggerSlot::OutputStatsSelect), 0}, // 166
    {"Device1_Process1_Trigger_TriggerCam0_OutputStatistics_ReadPulses_Status", kRead, kUInt32, slot(AreaTriggerSlot::OutputPulses), 0}, // 167
    {"Device1_Process1_Trigger_TriggerCam0_OutputStatistics_ClearPulses_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::OutputClearPulses), 0}, // 168
    {"Device1_Process1_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode", kWrite, kUInt32, slot(AreaTriggerSlot::ClearMissingFrame), 0}, // 169
    {"Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select", kWrite, kUInt32, slot(AreaTriggerSlot::OutputEventSelect), 0}, // 170
};
// Pins the reference list at 171 rows, matching the slot ranges listed above it (0 to 170). Adding
// or dropping a row stops the build until this count and those ranges are updated together.
static_assert(std::size(kRows) == 171);

// ---- The blocks members have in place of the reference's rows ------------------------------------

// Without a Bayer filter: no Bayer stage (its two phases and its white balance).
constexpr std::string_view kBayerStage[] = {
    "Device1_Process0_Bayer_White_BayerInit",
    "Device1_Process0_Bayer_Bayer_BayerInit",
    "Device1_Process0_Bayer_White_GreenCoefficient",
    "Device1_Process0_Bayer_White_RedCoefficient",
    "Device1_Process0_Bayer_White_BlueCoefficient",
};
// Gray: one table in place of the three colour tables.
constexpr std::string_view kColourTables[] = {
    "Device1_Process0_LookupTable_R_LUTcontent",
    "Device1_Process0_LookupTable_G_LUTcontent",
    "Device1_Process0_LookupTable_B_LUTcontent",
};
// The single gray table keeps the write access, LUT form and port 0 of the three colour tables it
// replaces; its slot is LutSlot::Gray, which none of the reference rows uses.
constexpr DesignParameterRow kGrayTableRows[] = {
    {"Device1_Process0_LookupTable_LookupTable_LUTcontent", kWrite, kLut, slot(LutSlot::Gray), 0},
};
// The gray row is anchored to the simulator's SequenceLength row (38), the row just before the
// three colour tables (39 to 41). Once those tables are dropped, the gray table stands where they
// stood in the lookup order.
constexpr RowInsertion<DesignParameterRow> kGrayTableAfterSimulator[] = {
    {"Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kGrayTableRows}};
// RGB: a white balance of its own, red, blue, green.
constexpr DesignParameterRow kRgbWhiteBalanceRows[] = {
    {"Device1_Process0_WhiteBalance_White_RedCoefficient", kWrite, kDouble, slot(BayerSlot::RedCoefficient), 0},
    {"Device1_Process0_WhiteBalance_White_BlueCoefficient", kWrite, kDouble, slot(BayerSlot::BlueCoefficient), 0},
    {"Device1_Process0_WhiteBalance_White_GreenCoefficient", kWrite, kDouble, slot(BayerSlot::GreenCoefficient), 0},
};
// Anchored to the image selector's phase row (91), which in the reference comes just before the
// Bayer white-balance coefficients (92 to 94). The RGB rows reuse those three BayerSlot
// coefficient slots, so a reader of the red, green or blue slot finds them under either name.
// Their order here is red, blue, green rather than the reference's green, red, blue.
constexpr RowInsertion<DesignParameterRow> kRgbWhiteBalanceAfterImageSelector[] = {
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number", kRgbWhiteBalanceRows}};
// Holds three separate edits for the colour forms. noBayerStage only removes five rows (42, 43 and
// 92 to 94). grayTable removes three rows and inserts one. rgbWhiteBalance removes nothing and
// inserts three.
constexpr area::ColourDesign kColourDesign{
    .noBayerStage = {kBayerStage},
    .grayTable = {kColourTables, kGrayTableAfterSimulator},
    .rgbWhiteBalance = {{}, kRgbWhiteBalanceAfterImageSelector},
};

// A frame buffer of one word per step names its widths one level higher and has no banks beyond
// the first (the reference's has four).
constexpr std::string_view kFourWordBuffer[] = {
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth",
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth",
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel",
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_2_FillLevel",
    "Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_3_FillLevel",
};
// The two width rows come back under the single-level names with the same DramSlot slots, so code
// that reads AddressWidth or DataWidth needs no change. The fill levels B to D removed with them
// get no replacement.
constexpr DesignParameterRow kOneWordRam[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_RamAddressWidth", kRead, kUInt32, slot(DramSlot::AddressWidth), 0},
    {"Device1_Process0_Buffer_0_DRAM_A_0_RamDataWidth", kRead, kUInt32, slot(DramSlot::DataWidth), 0},
};
constexpr RowInsertion<DesignParameterRow> kOneWordRamFirst[] = {{"", kOneWordRam}};
// The removal list takes the doubled DRAM_A_0 widths (rows 0 and 1) and the fill levels B to D
// (rows 77 to 79). Only the two widths are put back, so five names go and two rows come.
constexpr RowEdits<DesignParameterRow> kOneWordBuffer{kFourWordBuffer, kOneWordRamFirst};

// The Full camera: its mode switch in place of the Medium one, and a third pixel clock.
constexpr std::string_view kMediumMode[] = {"Device1_Process0_Camera_MediumMode"};
// The row takes CameraSlot::Mode, the slot the Medium row held at 68, so the mode is written
// through the same slot for either camera.
constexpr DesignParameterRow kFullModeRows[] = {
    {"Device1_Process0_Camera_FullMode", kWrite, kUInt32, slot(CameraSlot::Mode), 0},
};
// PixelClockZ is a read-only slot of its own, beside PixelClock and PixelClockY (71 and 72); the
// reference has no row for it.
constexpr DesignParameterRow kPixelClockZRows[] = {
    {"Device1_Process0_Camera_PixelClockZ", kRead, kUInt32, slot(CameraSlot::PixelClockZ), 0},
};
// FullMode goes after FpgaDNA (row 67), the position MediumMode held at 68. PixelClockZ goes after
// PixelClockY (72), which keeps the three clock reads next to each other.
constexpr RowInsertion<DesignParameterRow> kFullCameraInserted[] = {
    {"Device1_Process0_BoardStatus_FpgaDNA", kFullModeRows},
    {"Device1_Process0_Camera_PixelClockY", kPixelClockZRows},
};
// Makes one removal and two insertions; every other camera row of the reference (69 to 72) stays
// as it is.
constexpr RowEdits<DesignParameterRow> kFullCameraDesign{kMediumMode, kFullCameraInserted};
// A sorter that takes one line at a time has none of the two-dimensional sorter's line address
// generator and frame interleaving; the buffer's region window comes after the camera's last pixel
// clock with the region's slots, and the sorter rows stand for the line sorter's parameters
// (LineSorterForm.h).
constexpr std::string_view kTwoDimensionalSorter[] = {
    "Device1_Process0_Buffer_0_LineAddrGen_Taps",
    "Device1_Process0_Buffer_0_DRAM_A_0_OperationMode",
    "Device1_Process0_Buffer_0_DRAM_A_0_InputFrameHeight",
    "Device1_Process0_Buffer_0_InterleaveLines_LineLength",
    "Device1_Process0_Buffer_0_LineAddrGen_StartLine",
    "Device1_Process0_Buffer_0_LineAddrGen_StepLine",
    "Device1_Process0_Buffer_0_DRAM_A_0_YLength",
    "Device1_Process0_Buffer_0_DRAM_A_0_YOffset",
    "Device1_Process0_Buffer_0_DRAM_A_0_XLength",
    "Device1_Process0_Buffer_0_DRAM_A_0_XOffset",
};
// In the reference, XLength and XOffset already use RegionSlot slots (73, 74), while YLength and
// YOffset sit in the sorter space as DramYLength and DramYOffset (8, 9). Here all four are region
// slots, in the order X length, Y length, X offset, Y offset, all writable on port 0.
constexpr DesignParameterRow kRegionWindow[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", kWrite, kUInt32, slot(RegionSlot::XLength), 0},
    {"Device1_Process0_Buffer_0_DRAM_A_0_YLength", kWrite, kUInt32, slot(RegionSlot::YLength), 0},
    {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", kWrite, kUInt32, slot(RegionSlot::XOffset), 0},
    {"Device1_Process0_Buffer_0_DRAM_A_0_YOffset", kWrite, kUInt32, slot(RegionSlot::YOffset), 0},
};
// The anchor PixelClockZ is not among the reference rows. Within this file, only
// kFullCameraInserted brings a row of that name.
constexpr RowInsertion<DesignParameterRow> kRegionWindowAfterPixelClocks[] = {
    {"Device1_Process0_Camera_PixelClockZ", kRegionWindow}};
// Rewrites only the slot of a matched row, leaving its name, access, form and port as they were. K
// defaults to 0 for single parameters and picks the element for indexed ones such as the resort
// selects.
template <calc::LineSorterParam P, std::size_t K = 0>
void toLineSorter(DesignParameterRow& row) {
    row.slot = lineSorterSlot(P, K);
}
using LP = calc::LineSorterParam;
// Patches six rows the line sorter keeps by name (rows 2 to 5, 12 and 13). Each row keeps
// everything but its slot, which moves from the two-dimensional sorter's sorterSlot space to the
// matching LineSorterParam.
constexpr RowPatch<DesignParameterRow> kLineSorterSlots[] = {
    {"Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth", &toLineSorter<LP::SensorWidth>},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value", &toLineSorter<LP::TranslateVantagePoint>},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TapWidth", &toLineSorter<LP::TapWidth>},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TapCount", &toLineSorter<LP::TapCount>},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TapOrder", &toLineSorter<LP::TapOrder>},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field", &toLineSorter<LP::ReferenceTapMirror>},
};
// Ten names go: the two-dimensional sorter's rows 6 to 11, 14 and 15, and the region rows 73 and
// 74. Four region rows are inserted and six are patched. Rows 8 and 9 are removed as sorter
// parameters and come back as region slots.
constexpr RowEdits<DesignParameterRow> kLineSorterDesign{kTwoDimensionalSorter, kRegionWindowAfterPixelClocks,
                                                         kLineSorterSlots};

// The sixteen parallel-resort selects of the reference's sorter.
constexpr std::array<std::string_view, 16> kResortSelects{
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
};
// The Full line sorter: no resort selects, but the dummy-tap and 4X2E switches.
constexpr DesignParameterRow kFullLineSorterRows[] = {
    {"Device1_Process0_Buffer_0_TapGeometrySorter_DummyTaps", kWrite, kUInt32, lineSorterSlot(LP::DummyTaps), 0},
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_4X2E_Enable_Value", kWrite, kUInt32, lineSorterSlot(LP::Enable4X2E), 0},
};
// The dummy-tap and 4X2E rows follow TapCount (row 5). They are built with lineSorterSlot, so they
// hold line-sorter slots from the start and need no patch.
constexpr RowInsertion<DesignParameterRow> kFullLineSorterAfterTapCount[] = {
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TapCount", kFullLineSorterRows}};
// Drops the sixteen select rows (16 to 31) and adds the two switches; nothing is patched, so the
// remaining sorter rows keep whatever slots they have.
constexpr RowEdits<DesignParameterRow> kFullLineSorterDesign{kResortSelects, kFullLineSorterAfterTapCount};
// The parallel-resort line sorter keeps the sixteen selects as its own.
template <std::size_t... K>
constexpr auto resortSelectSlots(std::index_sequence<K...>) {
    // Expands to one patch per index. For K = 3, the patch matches the Select3 row and gives it
    // lineSorterSlot(ResortSelect0, 3), the same index the reference held as
    // sorterSlot(ResortSelect0, 3).
    return std::array<RowPatch<DesignParameterRow>, sizeof...(K)>{
        RowPatch<DesignParameterRow>{kResortSelects[K], &toLineSorter<LP::ResortSelect0, K>}...};
}
// The index sequence runs from 0 to 15 because it is taken from kResortSelects.size(), so the
// patch count follows that array if it changes.
constexpr auto kResortSelectSlots = resortSelectSlots(std::make_index_sequence<kResortSelects.size()>{});
// Holds only patches: the sixteen selects stay in place under their names, and only their slots
// move into the line-sorter space.
constexpr RowEdits<DesignParameterRow> kParallelResortDesign{{}, {}, kResortSelectSlots};

}  // namespace

// The span views kRows, which has static storage, so callers may keep it. It covers all 171
// reference rows as written, with none of the edits below applied.
std::span<const DesignParameterRow> referenceDesignRows() { return kRows; }

// Gathers the six edit sets under one constant. kRows is const, so each set describes a change
// against the reference list and does not alter it.
constexpr SingleAreaDesignBlocks kDesignBlocks{
    .colour = kColourDesign,
    .oneWordBuffer = kOneWordBuffer,
    .fullCamera = kFullCameraDesign,
    .lineSorter = kLineSorterDesign,
    .fullLineSorter = kFullLineSorterDesign,
    .parallelResortSorter = kParallelResortDesign,
};

}  // namespace orvo::models::single_area
