#pragma once
// The applet's calls into the hardware-applet runtime (gdxrt) and the register library
// (orvo_hw), in one place. On Windows both are imported by ordinal; the ordinal of each call is
// given beside it.

#include <cstddef>
#include <cstdint>

#include "interfaces/gdxrt.h"
#include "interfaces/orvo_hw.h"

namespace orvo::sdk {

// gdxrt 37: a design from its file (a bare name is searched where the runtime looks).
inline void* loadDesignFromFile(const char* fileName, std::int32_t key, std::int32_t mode) {
    return gdxrt_loadFromFile(fileName, key, mode);
}
// gdxrt 143: a design from an image in memory; null for no image.
inline void* loadDesignFromMemory(const void* image, std::size_t size, std::int32_t mode) {
    if (!image || size == 0) return nullptr;
    return gdxrt_loadFromMemory(image, size, mode);
}
// gdxrt 38.
inline void releaseDesign(void* design) { gdxrt_release(design); }
// gdxrt 150: the design name of the event at that index, or null.
inline const char* designEventName(void* design, std::int32_t index) {
    const DesignEventRecord* record = gdxrt_eventByIndex(design, static_cast<std::uint32_t>(index));
    return record ? record->name : nullptr;
}
// gdxrt 46.
inline std::int32_t registerWidth(void* design, std::int32_t registerId) {
    return gdxrt_registerWidth(design, registerId);
}
// orvo_hw 12 and 13, on the board's outer SDK handle.
inline std::int32_t writeRegister(void* sdkHandle, std::int32_t registerId, std::uint64_t value) {
    return orvo_hw_writeRegister(sdkHandle, registerId, value);
}
inline std::int32_t readRegister(void* sdkHandle, std::int32_t registerId, std::uint64_t* value) {
    return orvo_hw_readRegister(sdkHandle, registerId, value);
}

}  // namespace orvo::sdk

namespace orvo::sdk {

// gdxrt 42, 43, 45: the design's registers, numbered 1 to count.
inline std::int32_t registerCount(void* design) { return gdxrt_registerCount(design); }
inline const char* registerName(void* design, std::int32_t number) {
    return gdxrt_registerName(design, number);
}
inline std::int32_t registerIdByName(void* design, const char* name) {
    return gdxrt_registerIdByName(design, name);
}
// gdxrt 49.
inline std::int32_t registerFlags(void* design, std::int32_t registerId) {
    return gdxrt_registerFlags(design, registerId);
}
// gdxrt 150, whole record (null when the design has no event at that index).
inline const DesignEventRecord* designEvent(void* design, std::int32_t index) {
    return gdxrt_eventByIndex(design, static_cast<std::uint32_t>(index));
}

}  // namespace orvo::sdk
