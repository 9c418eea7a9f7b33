// The SDK event names of the dual-area applets and the design events they stand for.

#include "models/dual_area/DualAreaEvents.h"

#include <array>
#include <cstddef>

namespace orvo::models::dual_area {
namespace {

// The eight trigger inputs and the four front inputs, both edges: the inputs are shared by the
// two camera ports, so both ports' blocks hold these same rows.
constexpr SdkEventRow kTriggerInputEvents[] = {
    {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin0", "FG_TRIGGER_INPUT0_RISING"},
    {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin0", "FG_TRIGGER_INPUT0_FALLING"},
    {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin1", "FG_TRIGGER_INPUT1_RISING"},
    {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin1", "FG_TRIGGER_INPUT1_FALLING"},
    {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin2", "FG_TRIGGER_INPUT2_RISING"},
    {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin2", "FG_TRIGGER_INPUT2_FALLING"},
    {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin3", "FG_TRIGGER_INPUT3_RISING"},
    {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin3", "FG_TRIGGER_INPUT3_FALLING"},
    {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin4", "FG_TRIGGER_INPUT4_RISING"},
    {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin4", "FG_TRIGGER_INPUT4_FALLING"},
    {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin5", "FG_TRIGGER_INPUT5_RISING"},
    {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin5", "FG_TRIGGER_INPUT5_FALLING"},
    {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin6", "FG_TRIGGER_INPUT6_RISING"},
    {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin6", "FG_TRIGGER_INPUT6_FALLING"},
    {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin7", "FG_TRIGGER_INPUT7_RISING"},
    {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin7", "FG_TRIGGER_INPUT7_FALLING"},
    {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin0", "FG_TRIGGER_FRONT_GPI0_RISING"},
    {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin0", "FG_TRIGGER_FRONT_GPI0_FALLING"},
    {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin1", "FG_TRIGGER_FRONT_GPI1_RISING"},
    {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin1", "FG_TRIGGER_FRONT_GPI1_FALLING"},
    {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin2", "FG_TRIGGER_FRONT_GPI2_RISING"},
    {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin2", "FG_TRIGGER_FRONT_GPI2_FALLING"},
    {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin3", "FG_TRIGGER_FRONT_GPI3_RISING"},
    {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin3", "FG_TRIGGER_FRONT_GPI3_FALLING"},
};

// Camera port 0: the port's overflow, frame start and end, the trigger inputs, and the port's
// trigger monitoring events.
constexpr SdkEventRow kPort0Frame[] = {
    {"Device1_Process0_Overflow_Overflow", "FG_OVERFLOW_CAM0"},
    {"Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameStart", "FG_START_OF_FRAME_CAM_PORT_0"},
    {"Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameEnd", "FG_END_OF_FRAME_CAM_PORT_0"},
};
constexpr SdkEventRow kPort0Monitoring[] = {
    {"Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0Override", "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0"},
    {"Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0MissingFrame", "FG_MISSING_CAM0_FRAME_RESPONSE"},
    {"Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOn", "FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_ON"},
    {"Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOff", "FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_OFF"},
    {"Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0OutputEvent", "FG_TRIGGER_OUTPUT_CAM0"},
};

// Camera port 1: the same rows for its own process and camera.
constexpr SdkEventRow kPort1Frame[] = {
    {"Device1_Process1_Overflow_Overflow", "FG_OVERFLOW_CAM1"},
    {"Device1_Process2_Trigger_Monitoring_FVALEvents_Cam1_FrameStart", "FG_START_OF_FRAME_CAM_PORT_1"},
    {"Device1_Process2_Trigger_Monitoring_FVALEvents_Cam1_FrameEnd", "FG_END_OF_FRAME_CAM_PORT_1"},
};
constexpr SdkEventRow kPort1Monitoring[] = {
    {"Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1Override", "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM1"},
    {"Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1MissingFrame", "FG_MISSING_CAM1_FRAME_RESPONSE"},
    {"Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1HysteresisOn", "FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM1_ON"},
    {"Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1HysteresisOff", "FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM1_OFF"},
    {"Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1OutputEvent", "FG_TRIGGER_OUTPUT_CAM1"},
};

constexpr auto kPort0Events = joinEventRows(kPort0Frame, kTriggerInputEvents, kPort0Monitoring);
constexpr auto kPort1Events = joinEventRows(kPort1Frame, kTriggerInputEvents, kPort1Monitoring);
static_assert(kPort0Events.size() == 32 && kPort1Events.size() == 32);

const std::span<const SdkEventRow> kBlocks[] = {kPort0Events, kPort1Events};

}  // namespace

std::span<const std::span<const SdkEventRow>> sdkEventBlocks() {
    return kBlocks;
}

}  // namespace orvo::models::dual_area
