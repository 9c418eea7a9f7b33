// The register library stand-in: a board handle leads to the design the SDK opened on it.
#include "interfaces/orvo_hw.h"

#include "sim/design/SimDesign.h"

extern "C" {

int32_t orvo_hw_writeRegister(void* board, int32_t registerId, uint64_t value) {
    auto design = orvo::sim::designOfBoard(board);
    if (!design) return ORVO_HW_ERR_INVALID_BOARD;
    return design->writeRegister(registerId, value);
}

int32_t orvo_hw_readRegister(void* board, int32_t registerId, uint64_t* value) {
    auto design = orvo::sim::designOfBoard(board);
    if (!design) return ORVO_HW_ERR_INVALID_BOARD;
    if (!value) return ORVO_HW_ERR_UNKNOWN_REGISTER;
    uint64_t v = 0;
    const int32_t result = design->readRegister(registerId, &v);
    if (result == 0) *value = v;
    return result;
}

}  // extern "C"
