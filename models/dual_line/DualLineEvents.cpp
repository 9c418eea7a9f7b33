// The SDK event names of the dual-line applets and the design events they stand for.

#include <array>
#include <cstddef>

#include "models/dual_line/DualLineGroup.h"

namespace orvo::models::dual_line {
namespace {

// The eight trigger inputs and the four front inputs, both edges: the inputs are shared by the
// two camera ports, so both ports' blocks hold these same rows.
constexpr SdkEventRow kTriggerInputEvents[] = {
    {"Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin0", "FG_TRIGGER_INPUT0_RISING"},
    {"Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin0", "FG_TRIGGER_INPUT0_FALLING"},
    {"Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin1", "FG_TRIGGER_INPUT1_RISING"},
    {"Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin1", "FG_TRIGGER_INPUT1_FALLING"},
    {"Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin2", "FG_TRIGGER_INPUT2_RISING"},
    {"Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin2", "FG_TRIGGER_INPUT2_FALLING"},
    {"Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin3", "FG_TRIGGER_INPUT3_RISING"},
    {"Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin3", "FG_TRIGGER_INPUT3_FALLING"},
    {"Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin4", "FG_TRIGGER_INPUT4_RISING"},
    {"Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin4", "FG_TRIGGER_INPUT4_FALLING"},
    {"Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin5", "FG_TRIGGER_INPUT5_RISING"},
    {"Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin5", "FG_TRIGGER_INPUT5_FALLING"},
    {"Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin6", "FG_TRIGGER_INPUT6_RISING"},
    {"Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin6", "FG_TRIGGER_INPUT6_FALLING"},
    {"Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin7", "FG_TRIGGER_INPUT7_RISING"},
    {"Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin7", "FG_TRIGGER_INPUT7_FALLING"},
    {"Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin0", "FG_TRIGGER_FRONT_GPI0_RISING"},
    {"Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin0", "FG_TRIGGER_FRONT_GPI0_FALLING"},
    {"Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin1", "FG_TRIGGER_FRONT_GPI1_RISING"},
    {"Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin1", "FG_TRIGGER_FRONT_GPI1_FALLING"},
    {"Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin2", "FG_TRIGGER_FRONT_GPI2_RISING"},
    {"Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin2", "FG_TRIGGER_FRONT_GPI2_FALLING"},
    {"Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin3", "FG_TRIGGER_FRONT_GPI3_RISING"},
    {"Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin3", "FG_TRIGGER_FRONT_GPI3_FALLING"},
};

// The two custom signal events: shared by the ports like the inputs.
constexpr SdkEventRow kCustomSignalEvents[] = {
    {"Device1_Process2_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent0", "FG_CUSTOM_SIGNAL_EVENT_0"},
    {"Device1_Process2_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent1", "FG_CUSTOM_SIGNAL_EVENT_1"},
};

// Each port's own rows: its overflow, then its camera's frame and line events.
constexpr SdkEventRow kPort0Overflow[] = {
    {"Device1_Process0_Overflow_Overflow", "FG_OVERFLOW_CAM0"},
};
// Port 0's frame and line rows, in the order frame start, frame end, line start, line end of
// camera 0. Like the shared inputs, they sit under Device1_Process2. The overflow row above sits
// under Device1_Process0 instead. Only the Cam0 in their names separates them from port 1's rows.
constexpr SdkEventRow kPort0Frame[] = {
    {"Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam0FrameStart", "FG_START_OF_FRAME_CAM_PORT_0"},
    {"Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam0FrameEnd", "FG_END_OF_FRAME_CAM_PORT_0"},
    {"Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam0LineStart", "FG_START_OF_LINE_CAM_PORT_0"},
    {"Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam0LineEnd", "FG_END_OF_LINE_CAM_PORT_0"},
};
// Port 1's overflow sits under Device1_Process1. So each port's overflow comes from a process of
// its own, while every other row of both blocks comes from Device1_Process2.
constexpr SdkEventRow kPort1Overflow[] = {
    {"Device1_Process1_Overflow_Overflow", "FG_OVERFLOW_CAM1"},
};
// Port 1's four frame and line rows, in the same order as port 0's, so that the two blocks line up
// row for row.
constexpr SdkEventRow kPort1Frame[] = {
    {"Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam1FrameStart", "FG_START_OF_FRAME_CAM_PORT_1"},
    {"Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam1FrameEnd", "FG_END_OF_FRAME_CAM_PORT_1"},
    {"Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam1LineStart", "FG_START_OF_LINE_CAM_PORT_1"},
    {"Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam1LineEnd", "FG_END_OF_LINE_CAM_PORT_1"},
};

// A port's block: its overflow, the inputs, its frame and line events, the custom signal events.
constexpr auto kPort0Events = joinEventRows(kPort0Overflow, kTriggerInputEvents, kPort0Frame, kCustomSignalEvents);
// Built in the same order as port 0's block, so the blocks differ only at their port rows: index 0
// (overflow) and 25 to 28 (frame and line). Indices 1 to 24 (inputs) and 29 to 30 (custom signals)
// hold the same rows in both blocks, so those rows appear twice across the table.
constexpr auto kPort1Events = joinEventRows(kPort1Overflow, kTriggerInputEvents, kPort1Frame, kCustomSignalEvents);
// Each block has 1 overflow + 24 inputs + 4 frame and line + 2 custom signal rows = 31. Adding or
// removing a row in any part changes both sums, so this count has to change with it or the build
// stops here.
static_assert(kPort0Events.size() == 31 && kPort1Events.size() == 31);

// Views of the two joined blocks, indexed by port: 0 for kPort0Events, 1 for kPort1Events. The
// views do not own the rows. They point into the namespace-scope tables, which live for the whole
// run.
const std::span<const SdkEventRow> kBlocks[] = {kPort0Events, kPort1Events};

}  // namespace

// Hands out the two port blocks without copying or building anything. Every call returns a view of
// the same two-element kBlocks, so callers may keep the outer span and its inner spans for the
// life of the program.
std::span<const std::span<const SdkEventRow>> sdkEventBlocks() {
    // The const array converts to a span of exactly its two elements: block 0 for port 0, block 1
    // for port 1.
    return kBlocks;
}

}  // namespace orvo::models::dual_line
