/*
 * Maps a camera type the applet accepts to the mode code its setter writes, refusing types outside
 * the list or types without a code.
 */
#include "models/common/calc/SingleCameraTypes.h"

#include "models/common/calc/CalcErrors.h"
#include "models/common/calc/OutputFormat.h"

namespace orvo::calc {

int cameraTypeChangeModeCode(std::span<const EnumRow> accepted, std::uint32_t cameraType,
                             std::uint32_t& modeCode) {
    if (!isEnumValue(accepted, cameraType)) {
        return kErrOutOfRange;
    }
    bool hasModeCode = false;
    std::uint32_t code = 0;
    // Any error from the lookup is returned unchanged, and modeCode is written only on success.
    if (int e = cameraTypeModeCode(cameraType, hasModeCode, code)) {
        return e;
    }
    if (!hasModeCode) {
        return kErrNotMapped;
    }
    modeCode = code;
    return kOk;
}

}  // namespace orvo::calc
