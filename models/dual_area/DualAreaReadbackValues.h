#pragma once
// The values of a camera port that are computed when they are read: times and frequencies from
// the design's 8 ns counters, the camera simulator's pixel split, the board and buffer status, the
// camera status word and the state of the trigger queue. Each getter writes the caller's value
// location (-2070 for a null one), reads the port's own design parameters with DMA = port and
// throws a failed SDK call's code unchanged; none changes a stored value.
//
//   double rate;  get_FG_TRIGGER_FRAMESPERSECOND(port, &rate, 5);
//   std::uint32_t busy;  get_FG_SOFTWARETRIGGER_IS_BUSY(port, &busy, 2);

#include <cstdint>

#include "models/dual_area/DualAreaValues.h"

namespace orvo::models::dual_area {

enum class PulseFormTime { kDelay, kWidth };

// Doubles.
void get_FG_TRIGGER_FRAMESPERSECOND(DualAreaPort& p, void* value, std::int32_t type);
void getPulseFormGeneratorTime(DualAreaPort& p, std::int32_t generator, PulseFormTime which, void* value);
void get_FG_TRIGGERIN_DEBOUNCE(DualAreaPort& p, void* value, std::int32_t type);

// The camera simulator as it runs: the rates and the pixel clock its design values give in the
// stored select mode (not the values last set), the gaps as last programmed.
void getCameraSimulatorRate(DualAreaPort& p, void* value, std::int32_t type);
void get_FG_CAMERASIMULATOR_FRAMERATE(DualAreaPort& p, void* value, std::int32_t type);
void get_FG_CAMERASIMULATOR_PIXEL_FREQUENCY(DualAreaPort& p, void* value, std::int32_t type);
void get_FG_CAMERASIMULATOR_LINE_GAP(DualAreaPort& p, void* value, std::int32_t type);
void get_FG_CAMERASIMULATOR_FRAME_GAP(DualAreaPort& p, void* value, std::int32_t type);

// Unsigned 32-bit values.
void get_FG_CAMERASIMULATOR_ACTIVE(DualAreaPort& p, void* value, std::int32_t type);
void get_FG_CAMERASIMULATOR_PASSIVE(DualAreaPort& p, void* value, std::int32_t type);
void get_FG_ALTERNATIVE_BOARD_DETECTION(DualAreaPort& p, void* value, std::int32_t type);
void get_FG_FILLLEVEL(DualAreaPort& p, void* value, std::int32_t type);
void get_FG_CAMSTATUS_EXTENDED(DualAreaPort& p, void* value, std::int32_t type);
void get_FG_CAMSTATUS(DualAreaPort& p, void* value, std::int32_t type);
void get_FG_TRIGGER_EXCEEDED_PERIOD_LIMITS(DualAreaPort& p, void* value, std::int32_t type);
void get_FG_MISSING_CAMERA_FRAME_RESPONSE(DualAreaPort& p, void* value, std::int32_t type);
void get_FG_TRIGGERQUEUE_FILLLEVEL(DualAreaPort& p, void* value, std::int32_t type);
void get_FG_SOFTWARETRIGGER_IS_BUSY(DualAreaPort& p, void* value, std::int32_t type);
void get_FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL(DualAreaPort& p, void* value, std::int32_t type);

}  // namespace orvo::models::dual_area
