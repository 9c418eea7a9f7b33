/*
 * Checks the camera type against the member's offered rows first, then asks cameraTypeModeCode for
 * its mode code and passes that call's error on unchanged.
 */
#include "models/common/calc/CameraTypeMedium.h"

#include "models/common/calc/CalcErrors.h"
#include "models/common/calc/OutputFormat.h"

namespace orvo::calc {

int selectCameraMode(std::span<const EnumRow> offered, std::uint32_t cameraType,
                     std::uint32_t& modeCode) {
    if (!isEnumValue(offered, cameraType)) {
        return kErrOutOfRange;
    }
    bool hasModeCode = false;
    std::uint32_t code = 0;
    if (const int e = cameraTypeModeCode(cameraType, hasModeCode, code)) {
        return e;
    }
    // A type can pass the offered check and still have no mode code, so both checks are needed.
    if (!hasModeCode) {
        return kErrNotMapped;
    }
    modeCode = code;
    return kOk;
}

}  // namespace orvo::calc
