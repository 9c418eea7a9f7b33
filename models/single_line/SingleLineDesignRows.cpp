// The design parameters of Cap_SoloMaxStripMosaic_RG_GB in the order start-up looks them up, each
// with the logical slot it stands for. Most rows up to 101 are the camera process
// (Device1_Process0_, its own line and image trigger included); the input debounce (73) and rows
// 102-148 are the trigger and I/O process (Device1_Process1_). One port reaches both with DMA
// index 0, so every row is tagged port 0.
// The other members are this list with the edits their profiles derive (SingleLineMembers.cpp).

#include "models/common/forms/AreaRegionForm.h"
#include "models/common/forms/CameraForm.h"
#include "models/common/forms/ColourForm.h"
#include "models/common/forms/LineBayerForm.h"
#include "models/common/forms/LineRegionForm.h"
#include "models/common/forms/LineTriggerSlots.h"
#include "models/common/forms/LutForm.h"
#include "models/common/forms/SimulatorForm.h"
#include "models/common/forms/StandardSlots.h"
#include "models/single_line/SingleLineGroup.h"
#include "models/single_line/SingleLineSlots.h"

namespace orvo::models::single_line {
namespace {

using enum DesignAccess;
using enum DesignValueForm;

// Each row gives, in order, the design parameter's name, how the object accesses it, the form of
// its value, the logical slot that code uses for it, and the port it belongs to. The trailing
// number is the row's position, counted from 0. Only rows 14, 15 and 81 are both read and written.
// The output mapping rows come in pairs: first the signal select, then the invert. For
// outputRouteSlot(k, h), k follows the order of OutputMapping (0 to 7 the GPOs, 8 and 9 the front
// GPOs, 10 and 11 the analyzers, 12 and 13 the custom events), and h is 0 for the select and 1 for
// the invert.
const DesignParameterRow kDesignRows[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_RamAddressWidth", kRead, kUInt32, slot(DramSlot::AddressWidth), 0}, // 0
    {"Device1_Process0_Buffer_0_DRAM_A_0_RamDataWidth", kRead, kUInt32, slot(DramSlot::DataWidth), 0}, // 1
    {"Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::SensorWidth), 0}, // 2
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::TranslateVantagePoint), 0}, // 3
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TapWidth", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::TapWidth), 0}, // 4
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TapCount", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::TapCount), 0}, // 5
    {"Device1_Process0_Buffer_0_TapGeometrySorter_DummyTaps", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::DummyTaps), 0}, // 6
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_4X2E_Enable_Value", kWrite, kUInt32, lineSorterSlot(calc::LineSorterParam::Enable4X2E), 0}, // 7
    {"Device1_Process0_Buffer_0_TapGeometrySorter_TapOrder", kWrite, kField, lineSorterSlot(calc::LineSorterParam::TapOrder), 0}, // 8
    {"Device1_Process0_Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field", kWrite, kField, lineSorterSlot(calc::LineSorterParam::ReferenceTapMirror), 0}, // 9
    {"Device1_Process0_CameraSimulator_Size_ImageWidth", kWrite, kUInt32, slot(SimulatorSlot::ImageWidth), 0}, // 10
    {"Device1_Process0_CameraSimulator_LineGap_Number", kWrite, kUInt32, slot(SimulatorSlot::LineGapNumber), 0}, // 11
    {"Device1_Process0_CameraSimulator_Size_ImageHeight", kWrite, kUInt32, slot(SimulatorSlot::ImageHeight), 0}, // 12
    {"Device1_Process0_CameraSimulator_FrameGap_Number", kWrite, kUInt32, slot(SimulatorSlot::FrameGapNumber), 0}, // 13
    {"Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number", kReadWrite, kUInt32, slot(SimulatorSlot::ActiveCount), 0}, // 14
    {"Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kReadWrite, kUInt32, slot(SimulatorSlot::SequenceLength), 0}, // 15
    {"Device1_Process0_DeBayerEnhancedRAW_Mode_Mode_Value", kWrite, kUInt32, slot(LineBayerSlot::EnhancedDemosaicMode), 0}, // 16
    {"Device1_Process0_DeBayerRAW_Bayer_BayerInit", kWrite, kUInt32, slot(BayerSlot::ConverterPhase), 0}, // 17
    {"Device1_Process0_WhiteBalance_White_BayerInit", kWrite, kUInt32, slot(BayerSlot::WhitePhase), 0}, // 18
    {"Device1_Process0_LookupTable_R_LUTcontent", kWrite, kLut, slot(LutSlot::Red), 0}, // 19
    {"Device1_Process0_LookupTable_G_LUTcontent", kWrite, kLut, slot(LutSlot::Green), 0}, // 20
    {"Device1_Process0_LookupTable_B_LUTcontent", kWrite, kLut, slot(LutSlot::Blue), 0}, // 21
    {"Device1_Process0_Trigger_Trigger_YOffset", kWrite, kUInt32, slot(LineTriggerSlot::GateYOffset), 0}, // 22
    {"Device1_Process0_Trigger_Trigger_YLength", kWrite, kUInt32, slot(LineTriggerSlot::GateYLength), 0}, // 23
    {"Device1_Process0_ImageHeight_ImageHeight", kWrite, kUInt32, slot(LineTriggerSlot::ImageHeight), 0}, // 24
    {"Device1_Process0_AppletProperties_AppletUid", kRead, kText, slot(BoardSlot::AppletUid), 0}, // 25
    {"Device1_Process0_AppletProperties_BuildTime", kRead, kText, slot(BoardSlot::BuildTime), 0}, // 26
    {"Device1_Process0_BoardStatus_FpgaTemperature", kRead, kDouble, slot(BoardSlot::FpgaTemperature), 0}, // 27
    {"Device1_Process0_BoardStatus_FpgaVccInt", kRead, kDouble, slot(BoardSlot::FpgaVccInt), 0}, // 28
    {"Device1_Process0_BoardStatus_FpgaVccAux", kRead, kDouble, slot(BoardSlot::FpgaVccAux), 0}, // 29
    {"Device1_Process0_BoardStatus_FpgaVccBram", kRead, kDouble, slot(BoardSlot::FpgaVccBram), 0}, // 30
    {"Device1_Process0_BoardStatus_PcieCurrentLinkWidth", kRead, kUInt32, slot(BoardSlot::PcieCurrentLinkWidth), 0}, // 31
    {"Device1_Process0_BoardStatus_PcieCurrentLinkSpeed", kRead, kDouble, slot(BoardSlot::PcieCurrentLinkSpeed), 0}, // 32
    {"Device1_Process0_BoardStatus_PcieLinkGen2Capable", kRead, kUInt32, slot(BoardSlot::PcieLinkGen2Capable), 0}, // 33
    {"Device1_Process0_BoardStatus_PcieLinkPartnerGen2Capable", kRead, kUInt32, slot(BoardSlot::PcieLinkPartnerGen2Capable), 0}, // 34
    {"Device1_Process0_BoardStatus_PcieTrainedPayloadSize", kRead, kUInt32, slot(BoardSlot::PcieTrainedPayloadSize), 0}, // 35
    {"Device1_Process0_BoardStatus_ExtensionConnectorPresent", kRead, kUInt32, slot(BoardSlot::ExtensionConnectorPresent), 0}, // 36
    {"Device1_Process0_BoardStatus_AlternativeBoardDetection", kRead, kUInt32, slot(BoardSlot::AlternativeBoardDetection), 0}, // 37
    {"Device1_Process0_BoardStatus_PoCLStatePortA", kRead, kUInt32, slot(BoardSlot::PoCLStatePortA), 0}, // 38
    {"Device1_Process0_BoardStatus_PoCLStatePortB", kRead, kUInt32, slot(BoardSlot::PoCLStatePortB), 0}, // 39
    {"Device1_Process0_BoardStatus_FpgaDNA", kRead, kUInt64, slot(BoardSlot::FpgaDNA), 0}, // 40
    {"Device1_Process0_Camera_FullMode", kWrite, kUInt32, slot(CameraSlot::Mode), 0}, // 41
    {"Device1_Process0_Camera_DvalMode", kWrite, kUInt32, slot(CameraSlot::Dval), 0}, // 42
    {"Device1_Process0_Camera_CameraLinkCoreReset", kWrite, kUInt32, slot(CameraSlot::CoreReset), 0}, // 43
    {"Device1_Process0_Camera_PixelClockX", kRead, kUInt32, slot(CameraSlot::PixelClock), 0}, // 44
    {"Device1_Process0_Camera_PixelClockY", kRead, kUInt32, slot(LineSlot::PixelClockY), 0}, // 45
    {"Device1_Process0_Camera_PixelClockZ", kRead, kUInt32, slot(LineSlot::PixelClockZ), 0}, // 46
    {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", kWrite, kUInt32, slot(RegionSlot::XLength), 0}, // 47
    {"Device1_Process0_Buffer_0_DRAM_A_0_YLength", kWrite, kUInt32, slot(RegionSlot::YLength), 0}, // 48
    {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", kWrite, kUInt32, slot(RegionSlot::XOffset), 0}, // 49
    {"Device1_Process0_Overflow_OverflowOccurred", kRead, kUInt32, slot(StatusSlot::Overflow), 0}, // 50
    {"Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", kRead, kUInt32, slot(StatusSlot::FillLevelA), 0}, // 51
    {"Device1_Process0_CameraSimulator_Enable_SelectSource", kWrite, kUInt32, slot(SimulatorSlot::Enable), 0}, // 52
    {"Device1_Process0_CameraSimulator_EnableX_Enable_Value", kWrite, kUInt32, slot(SimulatorSlot::EnableX), 0}, // 53
    {"Device1_Process0_CameraSimulator_Y_Divisor", kWrite, kUInt32, slot(SimulatorSlot::YDivisor), 0}, // 54
    {"Device1_Process0_CameraSimulator_Offset_Value", kWrite, kUInt32, slot(SimulatorSlot::Offset), 0}, // 55
    {"Device1_Process0_CameraSimulator_Frame_Divisor", kWrite, kUInt32, slot(SimulatorSlot::FrameDivisor), 0}, // 56
    {"Device1_Process0_CameraSimulator_ControlPixelClock_Mode", kWrite, kUInt32, slot(SimulatorSlot::ClockMode), 0}, // 57
    {"Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor", kWrite, kUInt32, slot(SimulatorSlot::RepeatDivisor), 0}, // 58
    {"Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select", kWrite, kUInt32, slot(SimulatorSlot::FreeRun), 0}, // 59
    {"Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode", kWrite, kUInt32, slot(SimulatorSlot::ValveMode), 0}, // 60
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", kWrite, kUInt32, slot(ImageSelectorSlot::Period), 0}, // 61
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number", kWrite, kUInt32, slot(ImageSelectorSlot::Phase), 0}, // 62
    {"Device1_Process0_WhiteBalance_White_RedCoefficient", kWrite, kDouble, slot(BayerSlot::RedCoefficient), 0}, // 63
    {"Device1_Process0_WhiteBalance_White_BlueCoefficient", kWrite, kDouble, slot(BayerSlot::BlueCoefficient), 0}, // 64
    {"Device1_Process0_WhiteBalance_White_GreenCoefficient", kWrite, kDouble, slot(BayerSlot::GreenCoefficient), 0}, // 65
    {"Device1_Process0_EnableFast_SelectSource", kWrite, kUInt32, slot(LineBayerSlot::SamplingSelect), 0}, // 66
    {"Device1_Process0_Trigger_Trigger_LineTriggerMode", kWrite, kUInt32, slot(LineTriggerSlot::Mode), 0}, // 67
    {"Device1_Process0_Trigger_Trigger_ExsyncEnable", kWrite, kUInt32, slot(LineTriggerSlot::ExsyncEnable), 0}, // 68
    {"Device1_Process0_Trigger_Trigger_LineTrgInSourceA", kWrite, kUInt32, slot(LineTriggerSlot::InSourceA), 0}, // 69
    {"Device1_Process0_Trigger_InputSignal_LineTrgInSourceA_Input_Select", kWrite, kUInt32, slot(LineTriggerSlot::InSourceASelect), 0}, // 70
    {"Device1_Process0_Trigger_Trigger_LineTrgInPolarity", kWrite, kUInt32, slot(LineTriggerSlot::InPolarity), 0}, // 71
    {"Device1_Process0_Trigger_Trigger_LineTrgDebouncingTime", kWrite, kDouble, slot(LineTriggerSlot::Debouncing), 0}, // 72
    {"Device1_Process1_Trigger_Inputs_Debounce8_Prescale_Period", kWrite, kUInt32, slot(LineTriggerSlot::DebouncePrescale), 0}, // 73
    {"Device1_Process0_Trigger_Trigger_LineTrgDownscaler", kWrite, kUInt32, slot(LineTriggerSlot::Downscaler), 0}, // 74
    {"Device1_Process0_Trigger_Trigger_LineTrgPhase", kWrite, kUInt32, slot(LineTriggerSlot::DownscalePhase), 0}, // 75
    {"Device1_Process0_Trigger_Trigger_EncoderABMode", kWrite, kUInt32, slot(LineTriggerSlot::EncoderABMode), 0}, // 76
    {"Device1_Process0_Trigger_Trigger_LineTrgInSourceB", kWrite, kUInt32, slot(LineTriggerSlot::InSourceB), 0}, // 77
    {"Device1_Process0_Trigger_InputSignal_LineTrgInSourceB_Input_Select", kWrite, kUInt32, slot(LineTriggerSlot::InSourceBSelect), 0}, // 78
    {"Device1_Process0_Trigger_Trigger_EncoderABLead", kWrite, kUInt32, slot(LineTriggerSlot::EncoderABLead), 0}, // 79
    {"Device1_Process0_Trigger_Trigger_EncoderCompensation", kWrite, kUInt32, slot(LineTriggerSlot::EncoderCompensation), 0}, // 80
    {"Device1_Process0_Trigger_Trigger_EncoderCompensationCount", kReadWrite, kUInt32, slot(LineTriggerSlot::EncoderCompensationCount), 0}, // 81
    {"Device1_Process0_Trigger_Trigger_ExsyncPeriod", kWrite, kDouble, slot(LineTriggerSlot::ExsyncPeriod), 0}, // 82
    {"Device1_Process0_Trigger_Trigger_ExsyncExposure", kWrite, kDouble, slot(LineTriggerSlot::ExsyncExposure), 0}, // 83
    {"Device1_Process0_Trigger_Trigger_ExsyncPolarity", kWrite, kUInt32, slot(LineTriggerSlot::ExsyncPolarity), 0}, // 84
    {"Device1_Process0_Trigger_Trigger_Exsync2Delay", kWrite, kDouble, slot(LineTriggerSlot::Exsync2Delay), 0}, // 85
    {"Device1_Process0_Camera_FvalMode", kWrite, kUInt32, slot(LineTriggerSlot::FvalMode), 0}, // 86
    {"Device1_Process0_Trigger_CameraFVALMode_SelectSource", kWrite, kUInt32, slot(LineTriggerSlot::FvalSelectSource), 0}, // 87
    {"Device1_Process0_Trigger_Trigger_ImgTriggerMode", kWrite, kUInt32, slot(LineTriggerSlot::ImageTriggerMode), 0}, // 88
    {"Device1_Process0_Trigger_Trigger_MaxGatedHeight", kWrite, kUInt32, slot(LineTriggerSlot::MaxGatedHeight), 0}, // 89
    {"Device1_Process0_Trigger_Trigger_ImgTriggerEnable", kWrite, kUInt32, slot(LineTriggerSlot::ImageTriggerEnable), 0}, // 90
    {"Device1_Process0_Trigger_Trigger_FlashEnable", kWrite, kUInt32, slot(LineTriggerSlot::FlashEnable), 0}, // 91
    {"Device1_Process0_Trigger_Trigger_ImgTrgIsBusy", kRead, kUInt32, slot(LineTriggerSlot::ImageTriggerIsBusy), 0}, // 92
    {"Device1_Process0_Trigger_Trigger_ImgTrgInSource", kWrite, kUInt32, slot(LineTriggerSlot::ImageInSource), 0}, // 93
    {"Device1_Process0_Trigger_InputSignal_ImgTrgInSource_Input_Select", kWrite, kUInt32, slot(LineTriggerSlot::ImageInSourceSelect), 0}, // 94
    {"Device1_Process0_Trigger_Trigger_ImgTrgInPolarity", kWrite, kUInt32, slot(LineTriggerSlot::ImageInPolarity), 0}, // 95
    {"Device1_Process0_Trigger_Trigger_ImgTrgDelay", kWrite, kUInt32, slot(LineTriggerSlot::ImageGateDelay), 0}, // 96
    {"Device1_Process0_Trigger_Trigger_ImgTrgDebouncingTime", kWrite, kDouble, slot(LineTriggerSlot::ImageDebouncing), 0}, // 97
    {"Device1_Process0_Trigger_Trigger_FlashPolarity", kWrite, kUInt32, slot(LineTriggerSlot::FlashPolarity), 0}, // 98
    {"Device1_Process0_Trigger_Trigger_FlashDelay", kWrite, kUInt32, slot(LineTriggerSlot::FlashDelay), 0}, // 99
    {"Device1_Process0_Trigger_Trigger_SoftwareTrgPulse", kWrite, kUInt32, slot(LineTriggerSlot::SoftwarePulse), 0}, // 100
    {"Device1_Process0_Trigger_Trigger_SoftwareTrgInput", kWrite, kUInt32, slot(LineTriggerSlot::SoftwareInput), 0}, // 101
    {"Device1_Process1_Trigger_OutputMapping_CamTrigger0_CC1_SelectSignal_Select", kWrite, kUInt32, ccRouteSlot(0, 0), 0}, // 102
    {"Device1_Process1_Trigger_OutputMapping_CamTrigger0_CC1_Polarity_Invert", kWrite, kUInt32, ccRouteSlot(0, 1), 0}, // 103
    {"Device1_Process1_Trigger_OutputMapping_CamTrigger0_CC2_SelectSignal_Select", kWrite, kUInt32, ccRouteSlot(1, 0), 0}, // 104
    {"Device1_Process1_Trigger_OutputMapping_CamTrigger0_CC2_Polarity_Invert", kWrite, kUInt32, ccRouteSlot(1, 1), 0}, // 105
    {"Device1_Process1_Trigger_OutputMapping_CamTrigger0_CC3_SelectSignal_Select", kWrite, kUInt32, ccRouteSlot(2, 0), 0}, // 106
    {"Device1_Process1_Trigger_OutputMapping_CamTrigger0_CC3_Polarity_Invert", kWrite, kUInt32, ccRouteSlot(2, 1), 0}, // 107
    {"Device1_Process1_Trigger_OutputMapping_CamTrigger0_CC4_SelectSignal_Select", kWrite, kUInt32, ccRouteSlot(3, 0), 0}, // 108
    {"Device1_Process1_Trigger_OutputMapping_CamTrigger0_CC4_Polarity_Invert", kWrite, kUInt32, ccRouteSlot(3, 1), 0}, // 109
    {"Device1_Process1_Trigger_OutputMapping_SelectGPO_Select0_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(0, 0), 0}, // 110
    {"Device1_Process1_Trigger_OutputMapping_SelectGPO_Select0_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(0, 1), 0}, // 111
    {"Device1_Process1_Trigger_OutputMapping_SelectGPO_Select1_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(1, 0), 0}, // 112
    {"Device1_Process1_Trigger_OutputMapping_SelectGPO_Select1_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(1, 1), 0}, // 113
    {"Device1_Process1_Trigger_OutputMapping_SelectGPO_Select2_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(2, 0), 0}, // 114
    {"Device1_Process1_Trigger_OutputMapping_SelectGPO_Select2_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(2, 1), 0}, // 115
    {"Device1_Process1_Trigger_OutputMapping_SelectGPO_Select3_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(3, 0), 0}, // 116
    {"Device1_Process1_Trigger_OutputMapping_SelectGPO_Select3_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(3, 1), 0}, // 117
    {"Device1_Process1_Trigger_OutputMapping_SelectGPO_Select4_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(4, 0), 0}, // 118
    {"Device1_Process1_Trigger_OutputMapping_SelectGPO_Select4_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(4, 1), 0}, // 119
    {"Device1_Process1_Trigger_OutputMapping_SelectGPO_Select5_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(5, 0), 0}, // 120
    {"Device1_Process1_Trigger_OutputMapping_SelectGPO_Select5_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(5, 1), 0}, // 121
    {"Device1_Process1_Trigger_OutputMapping_SelectGPO_Select6_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(6, 0), 0}, // 122
    {"Device1_Process1_Trigger_OutputMapping_SelectGPO_Select6_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(6, 1), 0}, // 123
    {"Device1_Process1_Trigger_OutputMapping_SelectGPO_Select7_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(7, 0), 0}, // 124
    {"Device1_Process1_Trigger_OutputMapping_SelectGPO_Select7_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(7, 1), 0}, // 125
    {"Device1_Process1_Trigger_OutputMapping_SelectFrontGPO_Select0_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(8, 0), 0}, // 126
    {"Device1_Process1_Trigger_OutputMapping_SelectFrontGPO_Select0_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(8, 1), 0}, // 127
    {"Device1_Process1_Trigger_OutputMapping_SelectFrontGPO_Select1_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(9, 0), 0}, // 128
    {"Device1_Process1_Trigger_OutputMapping_SelectFrontGPO_Select1_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(9, 1), 0}, // 129
    {"Device1_Process1_Trigger_Inputs_InputStatus_Status", kRead, kUInt32, slot(RoutingSlot::InputStatus), 0}, // 130
    {"Device1_Process1_Trigger_Analyzer_Analyzer0_Select_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(10, 0), 0}, // 131
    {"Device1_Process1_Trigger_Analyzer_Analyzer0_Select_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(10, 1), 0}, // 132
    {"Device1_Process1_Trigger_Analyzer_Analyzer0_PeriodCurrent", kRead, kDouble, slot(RoutingSlot::Analyzer0PeriodCurrent), 0}, // 133
    {"Device1_Process1_Trigger_Analyzer_Analyzer0_PeriodMax", kRead, kDouble, slot(RoutingSlot::Analyzer0PeriodMax), 0}, // 134
    {"Device1_Process1_Trigger_Analyzer_Analyzer0_PeriodMin", kRead, kDouble, slot(RoutingSlot::Analyzer0PeriodMin), 0}, // 135
    {"Device1_Process1_Trigger_Analyzer_Analyzer0_PulseCountSignal_Status", kRead, kUInt32, slot(RoutingSlot::Analyzer0PulseCount), 0}, // 136
    {"Device1_Process1_Trigger_Analyzer_Analyzer1_Select_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(11, 0), 0}, // 137
    {"Device1_Process1_Trigger_Analyzer_Analyzer1_Select_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(11, 1), 0}, // 138
    {"Device1_Process1_Trigger_Analyzer_Analyzer1_PeriodCurrent", kRead, kDouble, slot(RoutingSlot::Analyzer1PeriodCurrent), 0}, // 139
    {"Device1_Process1_Trigger_Analyzer_Analyzer1_PeriodMax", kRead, kDouble, slot(RoutingSlot::Analyzer1PeriodMax), 0}, // 140
    {"Device1_Process1_Trigger_Analyzer_Analyzer1_PeriodMin", kRead, kDouble, slot(RoutingSlot::Analyzer1PeriodMin), 0}, // 141
    {"Device1_Process1_Trigger_Analyzer_Analyzer1_PulseCountSignal_Status", kRead, kUInt32, slot(RoutingSlot::Analyzer1PulseCount), 0}, // 142
    {"Device1_Process1_Trigger_Analyzer_Difference_Status", kRead, kInt64, slot(RoutingSlot::AnalyzerDifference), 0}, // 143
    {"Device1_Process1_Trigger_Analyzer_Clear_Value", kWrite, kUInt32, slot(RoutingSlot::AnalyzerClear), 0}, // 144
    {"Device1_Process1_Trigger_Events_SelectCustomSignalEvent0_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(12, 0), 0}, // 145
    {"Device1_Process1_Trigger_Events_SelectCustomSignalEvent0_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(12, 1), 0}, // 146
    {"Device1_Process1_Trigger_Events_SelectCustomSignalEvent1_SelectSignal_Select", kWrite, kUInt32, outputRouteSlot(13, 0), 0}, // 147
    {"Device1_Process1_Trigger_Events_SelectCustomSignalEvent1_Polarity_Invert", kWrite, kUInt32, outputRouteSlot(13, 1), 0}, // 148
};
// The count is the last trailing index plus one (148 + 1). Adding or dropping a row without
// updating both the indices and this number stops the build.
static_assert(std::size(kDesignRows) == 149);

}  // namespace

// The span views the static array directly, so it stays valid for the whole run and no rows are
// copied.
std::span<const DesignParameterRow> referenceDesignRows() { return kDesignRows; }

}  // namespace orvo::models::single_line
