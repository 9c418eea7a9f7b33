#pragma once
// The value block and the info categories of an area camera port, which every area group
// shares (the area rows, AreaRows.h, name their fields and categories).

#include <cstdint>

#include "models/common/forms/AreaTriggerForm.h"
#include "models/common/forms/FormValues.h"

namespace orvo::models {

// The value block of an area camera port: the blocks of every form the area rows use.
struct AreaValues : CameraValues,
                    RegionValues,
                    FormatValues,
                    SimulatorValues,
                    ImageSelectValues,
                    LutValues,
                    ColourValues,
                    DebugValues,
                    AreaTriggerValues {};

// The categories of the area info tree (kAreaCategories has their names and parents).
enum class AreaCategory : std::uint8_t {
    CameraLink, TapGeometry, Roi, Trigger, TriggerInput, External, SoftwareTrigger, TriggerInputStatistics,
    Sequencer, Queue, PulseFormGenerator0, PulseFormGenerator1, PulseFormGenerator2, PulseFormGenerator3,
    CcSignalMapping, DigitalOutput, DigitalOutputStatistics, OutputEvent, Overflow, ImageSelector, WhiteBalance,
    BayerFilter, LookupTable, AppletProperties, Processing, OutputFormat, CameraSimulator, Miscellaneous, Debug,
    DebugInput, DebugOutput, Count,
};

}  // namespace orvo::models
