#pragma once
// The procedures of the board SDK library (grabcore5) that an applet object uses, resolved once by
// name when the applet starts and called through this table afterwards.
//
// Usage:
//   const SdkFunctionTable& t = binding.getSdkFunctionTable();
//   if (auto fn = t.get<FgSetParameterWithTypeFn>(SdkEntry::SetParameterWithType)) fn(inner, ...);
//
// The table has 109 slots. Only the 27 listed in SdkEntry are ever filled, each with the library's
// procedure of the name that kSdkEntryNames gives; a procedure the library does not export leaves
// its slot empty (null), and every caller tests the slot before it calls through it.

#include <array>
#include <cstddef>
#include <cstdint>

namespace orvo::sdk {

// Slot numbers of the table. The numbers are part of the applet's contract with the host: they
// fix which procedure lives where, and nothing else may be stored in between.
enum class SdkEntry : int {
    GetAppletId = 4,
    SetParameter = 5,
    SetParameterWithType = 6,
    GetParameter = 7,
    GetParameterWithType = 8,
    FreeParameterStringWithType = 9,
    SaveConfig = 11,
    LoadConfig = 12,
    Acquire = 13,
    StopAcquire = 14,
    GetLastPicNumberEx = 15,
    GetLastPicNumberBlockingEx = 16,
    FreeGrabber = 19,
    GetLastErrorNumber = 20,
    GetStatusEx = 29,
    AcquireEx = 30,
    StopAcquireEx = 31,
    GetParameterInfo = 32,
    AllocShading = 33,
    FreeShading = 34,
    ShadGetMaxLine = 35,
    ShadSetSubValueLine = 36,
    ShadSetMultValueLine = 37,
    ShadSetFixedPatternNoiseLine = 38,
    ShadGetAccess = 39,
    ShadFreeAccess = 40,
    ShadWriteActLine = 41,
};

inline constexpr std::size_t kSdkFunctionTableSize = 109;

struct SdkEntryName {
    SdkEntry entry;
    const char* name;
};

// The 27 procedures resolved into the table, in slot order.
inline constexpr std::array<SdkEntryName, 27> kSdkEntryNames{{
    {SdkEntry::GetAppletId, "Fg_getAppletId"},
    {SdkEntry::SetParameter, "Fg_setParameter"},
    {SdkEntry::SetParameterWithType, "Fg_setParameterWithType"},
    {SdkEntry::GetParameter, "Fg_getParameter"},
    {SdkEntry::GetParameterWithType, "Fg_getParameterWithType"},
    {SdkEntry::FreeParameterStringWithType, "Fg_freeParameterStringWithType"},
    {SdkEntry::SaveConfig, "Fg_saveConfig"},
    {SdkEntry::LoadConfig, "Fg_loadConfig"},
    {SdkEntry::Acquire, "Fg_Acquire"},
    {SdkEntry::StopAcquire, "Fg_stopAcquire"},
    {SdkEntry::GetLastPicNumberEx, "Fg_getLastPicNumberEx"},
    {SdkEntry::GetLastPicNumberBlockingEx, "Fg_getLastPicNumberBlockingEx"},
    {SdkEntry::FreeGrabber, "Fg_FreeGrabber"},
    {SdkEntry::GetLastErrorNumber, "Fg_getLastErrorNumber"},
    {SdkEntry::GetStatusEx, "Fg_getStatusEx"},
    {SdkEntry::AcquireEx, "Fg_AcquireEx"},
    {SdkEntry::StopAcquireEx, "Fg_stopAcquireEx"},
    {SdkEntry::GetParameterInfo, "Fg_getParameterInfo"},
    {SdkEntry::AllocShading, "Fg_AllocShading"},
    {SdkEntry::FreeShading, "Fg_FreeShading"},
    {SdkEntry::ShadGetMaxLine, "Shad_GetMaxLine"},
    {SdkEntry::ShadSetSubValueLine, "Shad_SetSubValueLine"},
    {SdkEntry::ShadSetMultValueLine, "Shad_SetMultValueLine"},
    {SdkEntry::ShadSetFixedPatternNoiseLine, "Shad_SetFixedPatternNoiseLine"},
    {SdkEntry::ShadGetAccess, "Shad_GetAccess"},
    {SdkEntry::ShadFreeAccess, "Shad_FreeAccess"},
    {SdkEntry::ShadWriteActLine, "Shad_WriteActLine"},
}};

// Signatures with which the applet calls the SDK. The first argument is always the inner handle.
// 64-bit arguments are passed through unchanged (a 64-bit integer or a pointer on the host side).
extern "C" {
using FgGetAppletIdFn = std::int32_t (*)(void* inner, std::int64_t ignored);
using FgSetParameterWithTypeFn = std::int32_t (*)(void* inner, std::int32_t id, const void* value,
                                                  std::uint32_t dma, std::int32_t type);
using FgGetParameterWithTypeFn = std::int32_t (*)(void* inner, std::int32_t id, void* value,
                                                  std::uint32_t dma, std::int32_t type);
using FgFreeParameterStringWithTypeFn = std::int32_t (*)(void* inner, std::int32_t id, void* text,
                                                         std::uint32_t dma, std::int32_t type);
using FgSaveConfigFn = std::int32_t (*)(void* inner, const char* fileName);
using FgGetLastPicNumberExFn = std::int64_t (*)(void* inner, std::int32_t dma, std::int64_t memory);
using FgGetLastPicNumberBlockingExFn = std::int64_t (*)(void* inner, std::int64_t picture,
                                                        std::int32_t dma, std::int32_t timeout,
                                                        std::int64_t memory);
using FgFreeGrabberFn = std::int32_t (*)(void* inner);
using FgGetLastErrorNumberFn = std::int32_t (*)(void* inner);
using FgGetStatusExFn = std::int64_t (*)(void* inner, std::int32_t param, std::int64_t data,
                                         std::int32_t dma, std::int64_t memory);
using FgAcquireExFn = std::int32_t (*)(void* inner, std::int32_t dma, std::int64_t count,
                                       std::int32_t flag, std::int64_t memory);
using FgStopAcquireExFn = std::int32_t (*)(void* inner, std::int32_t dma, std::int64_t memory,
                                           std::int32_t flag);
using FgGetParameterInfoFn = void* (*)(void* inner, std::int32_t process);
using FgGetParameterIdByNameFn = std::int32_t (*)(void* inner, const char* name);
using FgInitHandleSlaveAwareFn = void* (*)(const char* gdxName, void* sdkHandle, void* designHandle,
                                           std::uint32_t flags);
using FgInitHandleFn = void* (*)(const char* gdxName, void* sdkHandle, void* designHandle);
}

// The procedure table itself: plain slots, empty until the library is bound.
class SdkFunctionTable {
public:
    void* slot(SdkEntry entry) const { return slots_[static_cast<std::size_t>(entry)]; }
    void* slot(std::size_t index) const { return index < slots_.size() ? slots_[index] : nullptr; }
    void setSlot(SdkEntry entry, void* procedure) { slots_[static_cast<std::size_t>(entry)] = procedure; }
    bool has(SdkEntry entry) const { return slot(entry) != nullptr; }

    // The slot as a typed procedure pointer (null when empty).
    template <class Fn>
    Fn get(SdkEntry entry) const {
        return reinterpret_cast<Fn>(slot(entry));
    }

private:
    std::array<void*, kSdkFunctionTableSize> slots_{};
};

}  // namespace orvo::sdk
