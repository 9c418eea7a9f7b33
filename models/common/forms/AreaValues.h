#pragma once
// The value block and the info categories of an area camera port, which every area group
// shares (the area rows, AreaRows.h, name their fields and categories).

#include <cstdint>

#include "models/common/catalogue/Category.h"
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

}  // namespace orvo::models
