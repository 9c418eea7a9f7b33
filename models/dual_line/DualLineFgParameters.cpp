// Fixed FG parameter tables of the dual-line applets. Cap_PairLiteStripLuma's table is written
// out in index order with its descriptions; the RGB and Bayer members are that table with their
// edits.

#include "models/dual_line/DualLineFgParameters.h"

#include <vector>

#include "models/common/TableEdits.h"

namespace orvo::models::dual_line {
namespace {

// Base table shared by all three members. Each row pairs a parameter name with a number and a
// description, and the trailing comment gives the row's index. The order written here is the order
// handed out: fgParameterRows returns these rows as they stand for Cap_PairLiteStripLuma. The RGB
// and Bayer tables keep this order too, changed only by removals and by insertions after the names
// their edit lists give. Moving a row here moves it in all three tables. Renaming a row that an
// edit list names leaves that edit naming a row the table no longer has.
const FgParameterRow kLumaRows[] = {
    {"FG_TIMEOUT", 600, "Internal framegrabber image timeout. This is independend of the runtime timeout value."},  // 0
    {"FG_APPLET_VERSION", 24020, "Returns the applet version."},  // 1
    {"FG_APPLET_REVISION", 24030, "Returns the applet revision."},  // 2
    {"FG_APPLET_ID", 24010, "Returns the applet id."},  // 3
    {"FG_APPLET_BUILD_TIME", 24011, "Returns the timestamp, the hardware applet file has been generated."},  // 4
    {"FG_GDX_FILE", 24108, "The name of the Hardware-Applet (GDX) file on which this Snapforms is based."},  // 5
    {"FG_DMASTATUS", 24092, "Returns the status of the DMA transmission."},  // 6
    {"FG_CAMSTATUS", 2000, "Returns the status of a connected CameraLink camera. For CoaXPress this is not of interest."},  // 7
    {"FG_CAMSTATUS_EXTENDED", 2050, "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, 2 = CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, 6 = BufferStatus-LSB, 7 = BufferStatus-MSB"},  // 8
    {"FG_SYSTEMMONITOR_FPGA_TEMPERATURE", 200341, "Returns the current FPGA die temperature."},  // 9
    {"FG_SYSTEMMONITOR_FPGA_VCC_INT", 200342, "Returns the current FPGA internal Vcc."},  // 10
    {"FG_SYSTEMMONITOR_FPGA_VCC_AUX", 200343, "Returns the current FPGA auxiliary Vcc."},  // 11
    {"FG_SYSTEMMONITOR_FPGA_VCC_BRAM", 200372, "Returns the current FPGA BRAM Vcc."},  // 12
    {"FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", 200373, "Returns the current PCIe link width."},  // 13
    {"FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", 200374, "Returns the current PCIe link speed in Gibibyte (2^30 byte)."},  // 14
    {"FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", 200375, "Information if the PCIe link is generation 2 capable."},  // 15
    {"FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", 200376, "Information if the PCIe link partner is generation 2 capable."},  // 16
    {"FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", 200377, "Returns the PCIe trained payload size."},  // 17
    {"FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", 200378, "Information if the extension connector is present."},  // 18
    {"FG_ALTERNATIVE_BOARD_DETECTION", 200381, "Indicates if the grabber is configured for an alternative PCIe board detection algorithm."},  // 19
    {"FG_SYSTEMMONITOR_POCL_STATE_PORT_A", 200379, "Power over Camera Link state for port A."},  // 20
    {"FG_SYSTEMMONITOR_POCL_STATE_PORT_B", 200380, "Power over Camera Link state for port B."},  // 21
    {"FG_SYSTEMMONITOR_FPGA_DNA", 200349, "Returns the FPGA DNA."},  // 22
    {"FG_TRANSFER_LEN", 5210, ""},  // 23
    {"FG_NR_OF_PROCESSES", 3070, ""},  // 24
    {"FG_NR_OF_DMAS", 3050, ""},  // 25
    {"FG_NR_OF_CAMS", 3060, ""},  // 26
    {"FG_DMA_PORT", 3080, ""},  // 27
    {"FG_CAM_PORT", 3090, ""},  // 28
    {"FG_APC_STOP_TIMEOUT", 601, ""},  // 29
    {"FG_CAMERA_LINK_CAMTYPE", 11011, "Select the Camera Link Mode."},  // 30
    {"FG_USEDVAL", 5025, "Use the Camera Link DVAL signal or ignore it."},  // 31
    {"FG_CAMERA_LINK_CORE_RESET", 11012, "Reset Camera Core."},  // 32
    {"FG_CAMERA_LINK_PIXEL_CLOCK", 11013, "Returns the currently measured pixel clock."},  // 33
    {"FG_DEBUGSOURCE", 900001, "Debug-Interface, Internal Use ONLY."},  // 34
    {"FG_DEBUGSOURCENAME", 900006, "Debug-Interface, Internal Use ONLY."},  // 35
    {"FG_DEBUGINENABLE", 900002, "Debug-Interface, Internal Use ONLY."},  // 36
    {"FG_DEBUGFILE", 900000, "Debug-Interface, Internal Use ONLY."},  // 37
    {"FG_DEBUGINSERT", 900003, "Debug-Interface, Internal Use ONLY."},  // 38
    {"FG_DEBUGWRITEPIXEL", 900010, "Debug-Interface, Internal Use ONLY."},  // 39
    {"FG_DEBUGWRITEFLAG", 900011, "Debug-Interface, Internal Use ONLY."},  // 40
    {"FG_DEBUGOUTENABLE", 900004, "Debug-Interface, Internal Use ONLY."},  // 41
    {"FG_DEBUGOUTXPOS", 900007, "Debug-Interface, Internal Use ONLY."},  // 42
    {"FG_DEBUGOUTYPOS", 900008, "Debug-Interface, Internal Use ONLY."},  // 43
    {"FG_DEBUGOUTPIXEL", 900009, "Debug-Interface, Internal Use ONLY."},  // 44
    {"FG_DEBUGREADY", 900012, "Debug-Interface, Internal Use ONLY."},  // 45
    {"FG_DEBUGSAVECONFIG", 900013, "Debug-Interface, Internal Use ONLY."},  // 46
    {"FG_TAPGEOMETRY", 300111, "Select the tap geometry according to the GenICam SFNC."},  // 47
    {"FG_SENSORWIDTH", 200220, "Sensor width in selected tap geometry. Value is ignored if only one X-zone and vantage pont = Top-Left"},  // 48
    {"FG_VANTAGEPOINT", 300112, "Vantage point. Use for mirroring."},  // 49
    {"FG_WIDTH", 100, "Image width of the acquisition ROI."},  // 50
    {"FG_HEIGHT", 200, "Image height of the acquisition ROI."},  // 51
    {"FG_XOFFSET", 300, "X-offset of the acquisition ROI."},  // 52
    {"FG_YOFFSET", 400, "Y-offset of the acquisition ROI."},  // 53
    {"FG_FILLLEVEL", 110086, "Fill level of the buffers."},  // 54
    {"FG_OVERFLOW", 110087, "Signals if the image buffer is in overflow state."},  // 55
    {"FG_FORMAT", 700, "Pixel format of the output image."},  // 56
    {"FG_BITALIGNMENT", 4010, "Defines if the output data are right aligned or left aligned."},  // 57
    {"FG_PIXELDEPTH", 4000, "Internal processing bit depth of the applet."},  // 58
    {"FG_CUSTOM_BIT_SHIFT_RIGHT", 200396, "Define a custom right bit shift. Set FG_BITALIGNEMENT to custom."},  // 59
    {"FG_CAMERASIMULATOR_ENABLE", 30099, "Use internal frame generator or Camera input."},  // 60
    {"FG_CAMERASIMULATOR_WIDTH", 30102, "Image width of camera simulator. Width is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value."},  // 61
    {"FG_CAMERASIMULATOR_LINE_GAP", 30105, "Gap between lines of camera simulator. Value is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value."},  // 62
    {"FG_CAMERASIMULATOR_HEIGHT", 200322, "Image height of camera simulator."},  // 63
    {"FG_CAMERASIMULATOR_FRAME_GAP", 200325, "Line Gap between frames of camera simulator."},  // 64
    {"FG_CAMERASIMULATOR_PATTERN", 200326, "Camera simulator pattern selector."},  // 65
    {"FG_CAMERASIMULATOR_PATTERN_OFFSET", 200356, "Adds the defined value as an offset to the generated patterns."},  // 66
    {"FG_CAMERASIMULATOR_ROLL", 200327, "Select rolling or static pattern."},  // 67
    {"FG_CAMERASIMULATOR_SELECT_MODE", 200328, "Select input parameter for speed control."},  // 68
    {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 30106, "Defines the pixel frequency of the camera simulator."},  // 69
    {"FG_CAMERASIMULATOR_LINERATE", 200329, "Defines the line rate of the camera simulator."},  // 70
    {"FG_CAMERASIMULATOR_FRAMERATE", 200352, "Camera simulator framerate."},  // 71
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", 200355, "Select the trigger module to trigger the camera simulator."},  // 72
    {"FG_CAMERASIMULATOR_ACTIVE", 30101, "Active parts for frequency generation."},  // 73
    {"FG_CAMERASIMULATOR_PASSIVE", 30100, "Passive part for frequency generation."},  // 74
    {"FG_IMG_SELECT_PERIOD", 25110, "Select the length of an image sequence. Only a single image of the sequence is grabbed."},  // 75
    {"FG_IMG_SELECT", 25111, "Defines which image in a sequence is grabbed."},  // 76
    {"FG_LUT_ENABLE", 12030, "Switch the LUT and processing functionality on or off."},  // 77
    {"FG_LUT_TYPE", 110017, "Enables the LUT to be load with custom values or use the applet's processor."},  // 78
    {"FG_LUT_IMPLEMENTATION_TYPE", 300006, "Type of LUT implementation."},  // 79
    {"FG_LUT_IN_BITS", 300007, "Pixel bit depth at LUT input."},  // 80
    {"FG_LUT_OUT_BITS", 300008, "Pixel bit depth at LUT output."},  // 81
    {"FG_LUT_VALUE", 300001, "Field with LUT Values."},  // 82
    {"FG_LUT_CUSTOM_FILE", 300000, "Filename with custom lookup table values."},  // 83
    {"FG_LUT_SAVE_FILE", 110021, "Save current LUT configuration."},  // 84
    {"FG_PROCESSING_OFFSET", 300004, "Offset correction value. Available when LUT functionality is enabled."},  // 85
    {"FG_PROCESSING_GAIN", 300002, "Gain correction value. Available when LUT functionality is enabled."},  // 86
    {"FG_PROCESSING_GAMMA", 300003, "Gamma correction value. Available when LUT functionality is enabled."},  // 87
    {"FG_PROCESSING_INVERT", 300005, "Invert output. Available when LUT functionality is enabled."},  // 88
    {"FG_LINETRIGGERMODE", 8102, "This parameter selects the operation mode for the Exsync signal generation. The source for the external trigger input can be selected via the parameters SourceA and SourceB. Grabber_Controlled: Exsync is generated periodically by the internal signal generator. ASync_Trigger: Each external trigger signal from a peripheral device is used to generate an ExSync based on the defined exposure time. Grabber_Controlled_Gated: Exsync is generated periodically by the internal signal generator during the acquisition of a frame. Extern_Trigger_Gated: An external trigger signal from a peripheral device is used to generate the ExSync during the acquisition of a frame only."},  // 89
    {"FG_EXSYNCON", 8300, "Enables or disables the ExSync output to the camera. Please make sure that the camera is expecting this signal and interprets it in the expected way. The polarity of this signal is relevant for proper functionality."},  // 90
    {"FG_LINETRIGGERINSRC", 8112, "Trigger input signal source for the ExSync generation. This signal is also interpreted as source A when using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger."},  // 91
    {"FG_LINETRIGGERINPOLARITY", 8115, "The parameter defines the polarity of the external input trigger signal encoder source A and source B. When set to LowActive, the Exsync generator starts on a falling edge of the signal specified by the parameter FG_IMGTRIGGERINSRC. Otherwise, the Exsync generation starts on a rising edge. This is only relevant if the TriggerMode is set to Extern_Trigger."},  // 92
    {"FG_LINETRIGGERDEBOUNCING", 110063, "This parameter specifies the debouncing time of the input line trigger, events, IO forwarwards and analyzers. Signals must keep the same state during the debounce time to be detected as such. Fast signal changes within the debounce time will be filtered out."},  // 93
    {"FG_LINE_DOWNSCALE", 24040, "Downscale factor of the trigger input signal. Specifies the number of external input trigger signals, which are needed to generate a single Exsync. This is only relevant if the TriggerMode is set to an external ASync_trigger mode."},  // 94
    {"FG_LINE_DOWNSCALEINIT", 24050, "Phase of the downscaling with respect to the image gate. Specifies the number of external input trigger signals, which are needed to generate the first Exsync of a frame. This is only relevant if the TriggerMode is set to ASync_Trigger_Gated."},  // 95
    {"FG_SHAFTENCODERON", 9110, "Switch shaft encoder filter enable switch. Specifies whether a single trigger input (off = A only) is used for the Exsync generation, or the signals A and B (on)."},  // 96
    {"FG_SHAFTENCODERMODE", 110065, "Select the shaft encoder mode. Filter_x1: Exsync is generated for a forward rotation of the shaft encoder in single resolution, i.e., a trigger pulse for a rising edge of LineTrgInSourceA. Filter_x2: Exsync is generated for a forward rotation of the shaft encoder in double resolution, i.e., a trigger pulse for a rising edge of LineTrgInSourceA and a rising edge of LineTrgInSourceB. Filter_x4: Exsync is generated for a forward rotation of the shaft encoder in quad resolution, i.e., a trigger pulse for a rising and a falling edge of LineTrgInSourceA and a rising and a falling edge of LineTrgInSourceB."},  // 97
    {"FG_SHAFTENCODERINSRC", 9100, "Trigger input signal source for the ExSync generation. This signal is also interpreted as source B when using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger."},  // 98
    {"FG_SHAFTENCODERLEADING", 9120, "Defines the leading signal / direction for the shadt encoder. A foreward movement is defined by a rising edge of signal A before signal B if the parameter is set to Signal_AB. Source_A: Forward is defined by A before B. Source_B: Forward is defined by B before A."},  // 99
    {"FG_SHAFTENCODER_COMPENSATION_ENABLE", 200370, "Enables or disables the shaft encoder rollback compensation. Is relevant in case of a shaft encoder AB configuration. If switched to ON, in case of shaft encoder backward movement the operator counts how many shaft encoder steps the shaft encoder moves backwards. When the shaft encoder moves forwards again, this number of shaft encoder steps (now forward direction) is not transmitted as external trigger signals. Only after the transportation belt is back to the place where the backward movement started, the shaft encoder steps (forward direction) are transmitted as external trigger signals again. If switched to OFF, the operator simply doesn't transmit any trigger signals as long as the transportation belt moves backwards. As soon as the transport belt starts to move forwards again, the operator transmits the shaft encoder steps (forward direction) as trigger signals."},  // 100
    {"FG_SHAFTENCODER_COMPENSATION_COUNT", 200371, "Read or write the current compensation count. Value 0 refers to no compensation. You can reset the compensator by writing 0 to the parameter. Is based on a 20bit counter enabling a backward movement of up to 1048576 steps."},  // 101
    {"FG_LINEPERIODE", 96, "Length of the ExSync period. It defines the line frequency when using the grabber controlled mode to send a trigger signal to the connected camera. Note that the value of the line period needs to be greater than the line delay."},  // 102
    {"FG_LINEEXPOSURE", 10030, "Length of the ExSync signal pulse. This parameter specifies the pulse width of the Exsync signal, which can be used by many cameras as externaly defined exposure time. By this it is possible to adjust the exposure time during runtime via software, even while grabbing."},  // 103
    {"FG_EXSYNCPOLARITY", 8420, "Polarity of the ExSync output signal. Adjusts the polarity of the Exsync signal genarator to the polarity accepted by the connected camera. Use LowActive, if the camera starts exposure on a falling edge, otherwise use HighActive."},  // 104
    {"FG_LINETRIGGERDELAY", 8900, "Delay of the ExSync signal with respect to the trigger input signal. Specifies the delay of the generated Exsync signal, with respect to an external trigger input. The resulting Exsync2 signal is a delayed clone of the Exsync. Polarity, period, etc. are the same as for Exsync. Note that the line delay needs to be less than the line period even for external trigger modes where the internal line period is not used."},  // 105
    {"FG_IMGTRIGGERMODE", 8104, "Trigger mode to the image generation. An image trigger can define the start and length of an image. FreeRun: All incoming lines received from camera are accepted. Image size is defined by ROI. ASync_External_Trigger: At the rising edge of an accepted image trigger input signal, a new frame is started and incoming lines are appended to an image up to ROI-Height. A new rising edge of the image trigger is only accepted after the current frame is finished. Gated_External_Trigger: In gated mode, the input signal active state defines the height of the resulting frame. ROI-Height is the maximum height. _Multibuffer modes can handle a certain number of lines for multiple frames of ROI size."},  // 106
    {"FG_IMGTRIGGERON", 8106, "Enable or disable the image trigger module. The off state corresponds to FreeRun."},  // 107
    {"FG_FLASHON", 8600, "Switch the flash signal on or off. The pulse width of the flash signal is equal to one line period. This will give a signal between the first Exsync rising edge and the following. A single Trigger is fired for a full frame. Flash Delay->Image Trigger will delay this by a given number of Exsync's."},  // 108
    {"FG_IMGTRIGGER_ASYNC_HEIGHT", 110067, "Total image height in lines in case of multi buffer mode. Only relevant if a Multibuffer image trigger mode is used."},  // 109
    {"FG_IMGTRIGGER_IS_BUSY", 110066, "Using this readonly value it is possible to check if the image trigger is busy. This means that a image is currently acquired. During this time an additional image trigger will be ignored."},  // 110
    {"FG_IMGTRIGGERINSRC", 8113, "Image trigger input signal source. Specifies the signal source which is used to trigger the image acquisition. This is only relevant if the Image Trigger Mode is set to Extern/Gate."},  // 111
    {"FG_IMGTRIGGERINPOLARITY", 8116, "Polarity of the image trigger input."},  // 112
    {"FG_IMGTRIGGERGATEDELAY", 8118, "Delay of the image gate in lines with respect to ExSync. The image trigger will be delayed by a defined number of lines."},  // 113
    {"FG_IMGTRIGGERDEBOUNCING", 110064, "This parameter specifies the debouncing time of the input image trigger. Signals must keep the same state during the debounce time to be detected as such. Fast signal changes within the debounce time will be filtered out."},  // 114
    {"FG_FLASH_POLARITY", 24060, "Defines the generated Flash signal polarity."},  // 115
    {"FG_STROBEPULSEDELAY", 8700, "Delay of the flash signal in lines with respect to the image trigger input signal with respect to ExSync."},  // 116
    {"FG_SENDSOFTWARETRIGGER", 8800, "Generates a software trigger pulse when applied (=1). Setting this parameter to 1 will generate a software trigger. This is only relevant if the TriggerMode is set to an external trigger mode and Image Trigger Source is set to SoftwareTrigger."},  // 117
    {"FG_SETSOFTWARETRIGGER", 8801, "Turn software trigger signal on or off. With this parameter a software gate can be produced in case of an extern gated image trigger mode."},  // 118
    {"FG_CC1_SOURCE", 14041, "CC 1 signal mapping, in most cameras used for exposure control."},  // 119
    {"FG_CC1_POLARITY", 14031, "CC 1 signal mapping polarity"},  // 120
    {"FG_CC2_SOURCE", 14042, "CC 2 signal mapping"},  // 121
    {"FG_CC2_POLARITY", 14032, "CC 2 signal mapping polarity"},  // 122
    {"FG_CC3_SOURCE", 14043, "CC 3 signal mapping, in most cameras used as direction related input."},  // 123
    {"FG_CC3_POLARITY", 14033, "CC 3 signal mapping polarity"},  // 124
    {"FG_CC4_SOURCE", 14044, "CC 4 signal mapping"},  // 125
    {"FG_CC4_POLARITY", 14034, "CC 4 signal mapping polarity"},  // 126
    {"FG_TRIGGEROUT_GPO_0_SOURCE", 200384, "Select the signal source for GPO 0 output"},  // 127
    {"FG_TRIGGEROUT_GPO_0_POLARITY", 200410, "GPO 0 signal polarity. Ignored if source is VCC or GND."},  // 128
    {"FG_TRIGGEROUT_GPO_1_SOURCE", 200385, "Select the signal source for GPO 1 output"},  // 129
    {"FG_TRIGGEROUT_GPO_1_POLARITY", 200411, "GPO 1 signal polarity. Ignored if source is VCC or GND."},  // 130
    {"FG_TRIGGEROUT_GPO_2_SOURCE", 200386, "Select the signal source for GPO 2 output"},  // 131
    {"FG_TRIGGEROUT_GPO_2_POLARITY", 200412, "GPO 2 signal polarity. Ignored if source is VCC or GND."},  // 132
    {"FG_TRIGGEROUT_GPO_3_SOURCE", 200387, "Select the signal source for GPO 3 output"},  // 133
    {"FG_TRIGGEROUT_GPO_3_POLARITY", 200413, "GPO 3 signal polarity. Ignored if source is VCC or GND."},  // 134
    {"FG_TRIGGEROUT_GPO_4_SOURCE", 200388, "Select the signal source for GPO 4 output"},  // 135
    {"FG_TRIGGEROUT_GPO_4_POLARITY", 200414, "GPO 4 signal polarity. Ignored if source is VCC or GND."},  // 136
    {"FG_TRIGGEROUT_GPO_5_SOURCE", 200389, "Select the signal source for GPO 5 output"},  // 137
    {"FG_TRIGGEROUT_GPO_5_POLARITY", 200415, "GPO 5 signal polarity. Ignored if source is VCC or GND."},  // 138
    {"FG_TRIGGEROUT_GPO_6_SOURCE", 200390, "Select the signal source for GPO 6 output"},  // 139
    {"FG_TRIGGEROUT_GPO_6_POLARITY", 200416, "GPO 6 signal polarity. Ignored if source is VCC or GND."},  // 140
    {"FG_TRIGGEROUT_GPO_7_SOURCE", 200391, "Select the signal source for GPO 7 output"},  // 141
    {"FG_TRIGGEROUT_GPO_7_POLARITY", 200417, "GPO 7 signal polarity. Ignored if source is VCC or GND."},  // 142
    {"FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", 200392, "Select the signal source for front GPO 0 output"},  // 143
    {"FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", 200418, "Front GPO 0 signal polarity. Ignored if source is VCC or GND."},  // 144
    {"FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", 200393, "Select the signal source for front GPO 1 output"},  // 145
    {"FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", 200419, "Front GPO 1 signal polarity. Ignored if source is VCC or GND."},  // 146
    {"FG_DIGIO_OUTPUT", 14020, "Set the output values on output number 3 and 7. This is a 2 bit value. One bit for each output. Bit 0 of the parameter refers to the value at output 3, while bit 1 refers to output 7. The parameter will overwrite parameters FG_TRIGGEROUT_GPO_0_SOURCE and FG_TRIGGEROUT_GPO_7_SOURCE. If these parameters are not set to VCC or GND this parameter will return value -1 as it cannot represent the value as a bitmask."},  // 147
    {"FG_DIGIO_INPUT", 14010, "Read the current state of all digital inputs. You can read the current state of these inputs using this parameter. LSB Bit 0 of the read value represents input 0, bit 1 represents input 1 and so on. Bits 0 to 7 use GPI 0 to 7. Front GPI 0 to 3 are represented by bits 8 to 11."},  // 148
    {"FG_SIGNAL_ANALYZER_0_SOURCE", 200420, "Select the signal source analyzer module 0"},  // 149
    {"FG_SIGNAL_ANALYZER_0_POLARITY", 200421, "Select the signal analyzer module 0 polarity"},  // 150
    {"FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", 200422, "Will return the last meassured period of the selected souce and polarity."},  // 151
    {"FG_SIGNAL_ANALYZER_0_PERIOD_MAX", 200423, "Will return the maximum meassured period of the selected souce and polarity after reset."},  // 152
    {"FG_SIGNAL_ANALYZER_0_PERIOD_MIN", 200424, "Will return the minimum meassured period of the selected souce and polarity after reset."},  // 153
    {"FG_SIGNAL_ANALYZER_0_PULSE_COUNT", 200425, "Returns the number of rising edges e.g. pulses of the selected source and polarity after reset."},  // 154
    {"FG_SIGNAL_ANALYZER_1_SOURCE", 200430, "Select the signal source analyzer module 0"},  // 155
    {"FG_SIGNAL_ANALYZER_1_POLARITY", 200431, "Select the signal analyzer module 0 polarity"},  // 156
    {"FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT", 200432, "Will return the last meassured period of the selected souce and polarity."},  // 157
    {"FG_SIGNAL_ANALYZER_1_PERIOD_MAX", 200433, "Will return the maximum meassured period of the selected souce and polarity after reset."},  // 158
    {"FG_SIGNAL_ANALYZER_1_PERIOD_MIN", 200434, "Will return the minimum meassured period of the selected souce and polarity after reset."},  // 159
    {"FG_SIGNAL_ANALYZER_1_PULSE_COUNT", 200435, "Returns the number of rising edges e.g. pulses of the selected source and polarity after reset."},  // 160
    {"FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", 200439, "Use this read only parameter to check the difference of the signal analyzer 0 and 1 pulse counter values (Analyzer 0 - Analyzer 1 value). This can be used to check for trigger lost signals if analyzer 0 will count the exsyc pulses and analyzer 1 the returned camera lines. In this case the difference is between 0 and 1 for sinle line cameras with no extra delay."},  // 161
    {"FG_SIGNAL_ANALYZER_CLEAR", 200438, "Clear all measurement results. "},  // 162
    {"FG_CCSEL0", 14001, "CC 1 signal mapping, in most cameras used for exposure control. Note that this is a legacy parameter. If the value is set to FG_OTHER, the value cannot be represented by this parameter."},  // 163
    {"FG_CCSEL1", 14002, "CC 2 signal mapping. Note that this is a legacy parameter. If the value is set to FG_OTHER, the value cannot be represented by this parameter."},  // 164
    {"FG_CCSEL2", 14003, "CC 3 signal mapping, in most cameras used as direction related input. Note that this is a legacy parameter. If the value is set to FG_OTHER, the value cannot be represented by this parameter."},  // 165
    {"FG_CCSEL3", 14004, "CC 4 signal mapping. Note that this is a legacy parameter. If the value is set to FG_OTHER, the value cannot be represented by this parameter."},  // 166
    {"FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", 200440, "Select the signal source for the custom signal event 0"},  // 167
    {"FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", 200441, "Select the signal polarity for the custom signal event 0"},  // 168
    {"FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", 200442, "Select the signal source for the custom signal event 1"},  // 169
    {"FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443, "Select the signal polarity for the custom signal event 1"},  // 170
};
// The indices run from 0 to 170, so the table holds 171 rows, and kLumaFgParameterCount must equal
// 171 for this to compile. Adding or dropping a row means changing that constant in step. The
// check covers only this base table, not the edited RGB and Bayer tables built from it.
static_assert(std::size(kLumaRows) == kLumaFgParameterCount);

// RGB: no bit alignment, custom shift, LUT switch or gray table; the white balance after the
// image selector and the three colour tables after the LUT's bit depths.
constexpr std::string_view kTriRemoved[] = {
    "FG_BITALIGNMENT",
    "FG_CUSTOM_BIT_SHIFT_RIGHT",
    "FG_LUT_ENABLE",
    "FG_LUT_VALUE",
};
// Three white-balance rows, in the order red, blue, green, inserted after FG_IMG_SELECT (index 76)
// in both the RGB and the Bayer table. Both insertion lists refer to this one array, so a change
// here reaches both members. In the Bayer table, FG_SCALINGFACTOR_GREEN is also the anchor for
// FG_BAYERINIT, so renaming or dropping that row moves or loses the Bayer pattern row as well.
const FgParameterRow kWhiteBalance[] = {
    {"FG_SCALINGFACTOR_RED", 13000, "Red gain of the Rgb white balancing."},
    {"FG_SCALINGFACTOR_BLUE", 13010, "Blue gain of the Rgb white balancing."},
    {"FG_SCALINGFACTOR_GREEN", 13030, "Green gain of the Rgb white balancing."},
};
// The red, green and blue lookup-table rows, inserted after FG_LUT_OUT_BITS (index 81) in RGB and
// Bayer. Both members also remove FG_LUT_VALUE (index 82), the row straight after that anchor. So
// the three colour tables take the place of the single table and are followed, as it was, by
// FG_LUT_CUSTOM_FILE (83).
const FgParameterRow kColourTables[] = {
    {"FG_LUT_VALUE_RED", 300009, "Field with red LUT Values."},
    {"FG_LUT_VALUE_GREEN", 300010, "Field with green LUT Values."},
    {"FG_LUT_VALUE_BLUE", 300011, "Field with blue LUT Values."},
};
// Each entry names a row and the rows that go after it. Both anchors, FG_IMG_SELECT and
// FG_LUT_OUT_BITS, are rows that kTriRemoved keeps. Since FG_LUT_ENABLE (77) is removed, the run
// reads FG_IMG_SELECT, then the red, blue and green gains, then FG_LUT_TYPE (78). Further up,
// FG_BITALIGNMENT (57) and FG_CUSTOM_BIT_SHIFT_RIGHT (59) go while FG_PIXELDEPTH (58) between them
// stays.
const RowInsertion<FgParameterRow> kTriInserted[] = {
    {"FG_IMG_SELECT", kWhiteBalance},
    {"FG_LUT_OUT_BITS", kColourTables},
};

// Bayer: as RGB, without the tap geometry, sensor width and vantage point, and with the Bayer
// pattern after the white balance.
constexpr std::string_view kMosaicRemoved[] = {
    "FG_BITALIGNMENT",
    "FG_CUSTOM_BIT_SHIFT_RIGHT",
    "FG_LUT_ENABLE",
    "FG_LUT_VALUE",
    "FG_TAPGEOMETRY",
    "FG_SENSORWIDTH",
    "FG_VANTAGEPOINT",
};
// The Bayer pattern row; it appears only in the Bayer member's table.
const FgParameterRow kBayerInit[] = {
    {"FG_BAYERINIT", 13020, "Select the Bayer pattern starting at the top left corner."},
};
// Same anchors as RGB plus one: FG_BAYERINIT goes after FG_SCALINGFACTOR_GREEN. That row is not in
// kLumaRows; only the white-balance entry above brings it in. So this entry depends on those rows
// having been inserted, and the two entries should stay in this order. The run then reads
// FG_IMG_SELECT, the red, blue and green gains, FG_BAYERINIT, FG_LUT_TYPE.
const RowInsertion<FgParameterRow> kMosaicInserted[] = {
    {"FG_IMG_SELECT", kWhiteBalance},
    {"FG_SCALINGFACTOR_GREEN", kBayerInit},
    {"FG_LUT_OUT_BITS", kColourTables},
};

// Builds one member's table from the base. RGB and Bayer go through applyTableEdits with their own
// remove and insert lists, and Luma is a plain copy. Each call returns a fresh vector.
// fgParameterRows calls this once per member and keeps the results, so the edits are not redone on
// later lookups.
std::vector<FgParameterRow> buildRows(DualLineApplet applet) {
    // An applet value that matches none of the three cases leaves the switch the same way kLuma
    // does, and gets the Luma rows.
    switch (applet) {
    case DualLineApplet::kTri:
        // The RGB table: 171 base rows, minus 4 removed, plus 3 white-balance and 3 colour-table
        // rows, gives 173. kLumaRows is const, so the edited rows come back as a new vector and
        // the base stays as written for the other members.
        return applyTableEdits<FgParameterRow>(kLumaRows, kTriRemoved, kTriInserted);
    case DualLineApplet::kMosaic:
        // The Bayer table: 171 base rows, minus 7 removed, plus 3 + 1 + 3 inserted, gives 171
        // again. That is the same size as Luma but with different rows. With indices 47 to 49
        // gone, FG_DEBUGSAVECONFIG (46) is followed directly by FG_WIDTH (50).
        return applyTableEdits<FgParameterRow>(kLumaRows, kMosaicRemoved, kMosaicInserted);
    case DualLineApplet::kLuma:
        // Breaks instead of returning, so that kLuma and any unmatched value share the copy below.
        break;
    }
    // Copies all 171 base rows in their written order. The Luma table gets no edits at all.
    return {std::begin(kLumaRows), std::end(kLumaRows)};
}

}  // namespace

// Returns the fixed table of one member as a view of const rows. The three vectors are
// function-local statics, so they are built once and never changed afterwards. The span returned
// therefore points into storage that is not resized and lives until program exit. Callers may keep
// it across calls, and every call for the same applet returns a view of the same vector.
std::span<const FgParameterRow> fgParameterRows(DualLineApplet applet) {
    // The first call builds all three tables here, in the order written, whichever applet it asked
    // for; later calls skip these initializers. If several threads make the first call at once,
    // the language still runs each initializer only once, and the other threads wait for it to
    // finish.
    static const std::vector<FgParameterRow> luma = buildRows(DualLineApplet::kLuma);
    // Built from the base table and the RGB edits: 173 rows.
    static const std::vector<FgParameterRow> tri = buildRows(DualLineApplet::kTri);
    // Built from the base table and the Bayer edits: 171 rows.
    static const std::vector<FgParameterRow> mosaic = buildRows(DualLineApplet::kMosaic);
    // Makes the same choice as buildRows: an applet value that matches no case falls through to
    // the Luma table.
    switch (applet) {
    case DualLineApplet::kTri: return tri;
    case DualLineApplet::kMosaic: return mosaic;
    case DualLineApplet::kLuma: break;
    }
    // The vector converts to a span over its elements. Because the vector is never resized after
    // its first build, this view does not go stale.
    return luma;
}

}  // namespace orvo::models::dual_line
