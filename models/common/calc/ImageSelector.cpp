/*
 * Each check compares the new value with the partner value already stored, so period and phase can
 * be set in either order and the pair stays valid.
 */
#include "models/common/calc/ImageSelector.h"

#include "models/common/calc/CalcErrors.h"

namespace orvo::calc {

int checkImageSelectPeriod(std::uint32_t period, std::uint32_t storedPhase) {
    if (period == 0 || period > kImageSelectMaxPeriod || period <= storedPhase) {
        return kErrOutOfRange;
    }
    return kOk;
}

int checkImageSelectPhase(std::uint32_t phase, std::uint32_t storedPeriod) {
    // Example: with a stored period of 4, phase 3 passes and phase 4 fails.
    if (phase > kImageSelectMaxPeriod - 1 || storedPeriod <= phase) {
        return kErrOutOfRange;
    }
    return kOk;
}

}  // namespace orvo::calc
