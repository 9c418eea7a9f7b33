#pragma once
// Debug interface, for every group: pixel injection and monitoring at the debug points the
// design announces in its metadata (DebugValues::debugEntries). The design holds the state of
// the debug point itself (enables, file, monitor values); the port keeps which entry is selected
// and the values last set. An entry's parameters lie under its path in the port's camera
// process (the port's design prefix and the path: "Device1_Process0_<path>_..."): they are named
// by the design's metadata at run time, so they are looked up on every access rather than bound
// at start-up.

#include <array>
#include <cstdio>
#include <cstring>

#include "framework/info/NodeFields.h"
#include "framework/sdk/SdkFunctionTable.h"
#include "models/common/catalogue/FgIds.h"
#include "models/common/engine/GetterForm.h"
#include "models/common/engine/SetterForm.h"
#include "models/common/calc/CommonEnumRows.h"
#include "models/common/engine/Port.h"
#include "models/common/engine/InfoTreeEngine.h"
#include "models/common/forms/FormValues.h"

namespace orvo::models::debug {

inline constexpr std::array<calc::EnumRow, 2> kWriteFlagRows{{
    {"EndOfLine", 0, "FG_ENDOFLINE"},
    {"EndOfFrame", 1, "FG_ENDOFFRAME"},
}};

// A design parameter of the selected entry that cannot be reached.
inline constexpr std::int32_t kErrEntryAccess = -2031;
// Room for the design prefix ("Device1_Process0_"), a path of at most 127 characters and the
// longest suffix.
inline constexpr std::size_t kEntryNameSize = 256;
// Design texts (entry count, debug file) are at most 255 characters long.
inline constexpr std::size_t kDesignTextSize = 1024;

// The entry FG_DEBUGSOURCE selects on the port (an empty entry when the index lies outside the
// table).
template <class G>
const DebugEntry& selectedEntry(const Port<G>& p) {
    static const DebugEntry kEmpty{};
    const auto index = static_cast<std::uint32_t>(p.values->debugSource);
    return index < kMaxDebugEntries ? p.values->debugEntries.entries[index] : kEmpty;
}

// The id of the selected entry's design parameter with the suffix.
template <class G>
std::int32_t entryParameterId(const Port<G>& p, const char* suffix) {
    char name[kEntryNameSize];
    std::snprintf(name, sizeof name, "%s%s%s", p.context.designPrefix(), selectedEntry(p).path, suffix);
    return p.object->binding().getDesignParameterId(name);
}
template <class G>
void writeEntry(const Port<G>& p, const char* suffix, const void* value, std::int32_t type) {
    if (p.object->binding().setDesignParameter(entryParameterId(p, suffix), value, p.context.dma(), type) != 0) {
        throw kErrEntryAccess;
    }
}
template <class G>
void readEntry(const Port<G>& p, const char* suffix, void* value, std::int32_t type) {
    if (p.object->binding().getDesignParameter(entryParameterId(p, suffix), value, p.context.dma(), type) != 0) {
        throw kErrEntryAccess;
    }
}
template <class G>
std::uint32_t readEntryU32(const Port<G>& p, const char* suffix) {
    std::uint32_t value = 0;
    readEntry(p, suffix, &value, kDesignUInt32);
    return value;
}
template <class G>
void writeEntryU32(const Port<G>& p, const char* suffix, std::uint32_t value) {
    writeEntry(p, suffix, &value, kDesignUInt32);
}
template <class G>
bool selectedIsMonitor(const Port<G>& p) {
    return selectedEntry(p).type == kDebugEntryInjectMonitor;
}
template <class G>
std::uint32_t inputEnableBit(const Port<G>& p) {
    return readEntryU32(p, "_OperationMode") & 1u;
}
template <class G>
std::uint32_t outputEnableBit(const Port<G>& p) {
    return selectedIsMonitor(p) ? (readEntryU32(p, "_OperationMode") >> 1) & 1u : 0u;
}

// The number of entries the design announces now: the first character of its entry list as a
// decimal digit. A list that cannot be read announces none, so every selection is refused.
template <class G>
std::uint32_t designEntryCount(const Port<G>& p) {
    char name[kEntryNameSize];
    std::snprintf(name, sizeof name, "%sDebug_Entries", p.context.designPrefix());
    char text[kDesignTextSize] = {};
    const sdk::SdkBinding& binding = p.object->binding();
    if (binding.getDesignParameter(binding.getDesignParameterId(name), text, p.context.dma(), kDesignText) != 0) {
        return 0;
    }
    const std::uint32_t announced = text[0] >= '0' && text[0] <= '9' ? static_cast<std::uint32_t>(text[0] - '0') : 0;
    // Never more than start-up read.
    const auto read = static_cast<std::uint32_t>(p.values->debugEntries.count);
    return announced < read ? announced : read;
}

// ---- Setters -------------------------------------------------------------------------------------

template <class G>
void set_FG_DEBUGSOURCE(Port<G>& p, std::int32_t value, bool throwOnError) {
    const auto index = static_cast<std::uint32_t>(value);
    if (!passes(index < designEntryCount(p) ? calc::kOk : calc::kErrOutOfRange, throwOnError)) return;
    const bool done = commitShadow(p.values->debugSource, value, throwOnError, [&] {
        // Only a monitoring entry has an output to switch.
        info::setNodeAccess(p.node(fg::kDebugoutenable), selectedIsMonitor(p) ? 7 : 1);
    });
    if (done) p.afterChange(fg::kDebugsource);
}

template <class G>
void set_FG_DEBUGINENABLE(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(calc::kOnOffRows, value), throwOnError)) return;
    commitShadow(p.values->debugInEnable, value, throwOnError, [&] {
        const std::uint32_t out = p.constants().routing.debugEnablesFromStore
                                      ? static_cast<std::uint32_t>(p.values->debugOutEnable) & 1u
                                      : outputEnableBit(p);
        writeEntryU32(p, "_OperationMode", static_cast<std::uint32_t>(value) | (out << 1));
    });
}

template <class G>
void set_FG_DEBUGOUTENABLE(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(calc::kOnOffRows, value), throwOnError)) return;
    commitShadow(p.values->debugOutEnable, value, throwOnError, [&] {
        // An Inject entry has no output: only the stored value changes.
        if (!selectedIsMonitor(p)) return;
        const std::uint32_t in = p.constants().routing.debugEnablesFromStore
                                     ? static_cast<std::uint32_t>(p.values->debugInEnable) & 1u
                                     : inputEnableBit(p);
        writeEntryU32(p, "_OperationMode", (static_cast<std::uint32_t>(value) << 1) | in);
    });
}

template <class G>
void set_FG_DEBUGINSERT(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(calc::kApplyRows, value), throwOnError)) return;
    commitShadow(p.values->debugInsert, value, throwOnError, [&] {
        // The entry must answer before anything is inserted.
        (void)inputEnableBit(p);
        writeEntryU32(p, "_Insert", 1);
    });
}

template <class G>
void set_FG_DEBUGWRITEPIXEL(Port<G>& p, std::uint64_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, fg::kDebugwritepixel, static_cast<std::int64_t>(value)), throwOnError)) return;
    commitShadow(p.values->debugWritePixel, value, throwOnError,
                 [&] { writeEntry(p, "_Inject_WritePixel", &value, kDesignUInt64); });
}

template <class G>
void set_FG_DEBUGWRITEFLAG(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(kWriteFlagRows, value), throwOnError)) return;
    commitShadow(p.values->debugWriteFlag, value, throwOnError,
                 [&] { writeEntryU32(p, "_Inject_WriteFlag", static_cast<std::uint32_t>(value)); });
}

template <class G>
void set_FG_DEBUGFILE(Port<G>& p, const char* text, bool throwOnError) {
    if (!passes(text ? calc::kOk : calc::kErrOutOfRange, throwOnError)) return;
    commitShadow(p.values->debugFile, text, throwOnError, [&] { writeEntry(p, "_DebugFile", text, kDesignText); });
}

// The SDK saves the inner handle's configuration. An SDK without the procedure answers -12 and a
// save that fails is passed on: either way the stored file name goes back.
template <class G>
void set_FG_DEBUGSAVECONFIG(Port<G>& p, const char* text, bool throwOnError) {
    if (!passes(text ? calc::kOk : calc::kErrOutOfRange, throwOnError)) return;
    commitShadow(p.values->debugSaveConfig, text, throwOnError, [&] {
        const sdk::SdkBinding& binding = p.object->binding();
        const auto save = binding.getSdkFunctionTable().template get<sdk::FgSaveConfigFn>(sdk::SdkEntry::SaveConfig);
        if (save == nullptr) throw sdk::kErrorProcedureMissing;
        const std::int32_t result = save(binding.getInnerHandle(), text);
        if (result != 0) throw result;
    });
}

// ---- Getters -------------------------------------------------------------------------------------

template <class G>
void get_FG_DEBUGSOURCENAME(Port<G>& p, char* buffer, std::size_t capacity) {
    copyText(selectedEntry(p).name, buffer, capacity);
}

inline constexpr char kXPosition[] = "_XPosition";
inline constexpr char kYPosition[] = "_YPosition";
inline constexpr char kPixelValue[] = "_PixelValue";

// The monitor values of an InjectMonitor entry; an Inject entry has none and reads 0.
template <class G, const char* Suffix>
void getOutputValue(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    const std::uint32_t result = selectedIsMonitor(p) ? readEntryU32(p, Suffix) : 0u;
    std::memcpy(value, &result, sizeof result);
}

template <class G>
void get_FG_DEBUGREADY(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    const std::uint32_t ready = readEntryU32(p, "_Inject_ReadyForInjection");
    std::memcpy(value, &ready, sizeof ready);
}
template <class G>
void get_FG_DEBUGINENABLE(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    const std::uint32_t on = inputEnableBit(p);
    std::memcpy(value, &on, sizeof on);
}
template <class G>
void get_FG_DEBUGOUTENABLE(Port<G>& p, void* value, std::int32_t) {
    requireValue(value);
    const std::uint32_t on = outputEnableBit(p);
    std::memcpy(value, &on, sizeof on);
}
template <class G>
void get_FG_DEBUGFILE(Port<G>& p, char* buffer, std::size_t capacity) {
    requireValue(buffer);
    char text[kDesignTextSize] = {};
    readEntry(p, "_DebugFile", text, kDesignText);
    text[kDesignTextSize - 1] = '\0';
    copyText(text, buffer, capacity);
}

// ---- The pixel limit follows the selected entry --------------------------------------------------

// The maximum of an SDK node as a 32-bit limit.
inline std::uint32_t maximumOf(const info::ParameterInfoNode& node) {
    const auto clamp32 = [](std::int64_t v) {
        return static_cast<std::uint32_t>(v < 0 ? 0 : v > 0xFFFFFFFFll ? 0xFFFFFFFFll : v);
    };
    switch (node.kind) {
    case info::kKindInteger: return static_cast<std::uint32_t>(node.value.int32Range.maximum);
    case info::kKindSignedInteger: return clamp32(node.value.int32Range.maximum);
    case info::kKindInteger64: return clamp32(node.value.int64Range.maximum);
    case info::kKindUnsignedInteger64:
        return static_cast<std::uint32_t>(node.value.uint64Range.maximum > 0xFFFFFFFFull ? 0xFFFFFFFFull
                                                                                         : node.value.uint64Range.maximum);
    default: return 0;
    }
}

// The pixel value lives under the entry's path, where the debug setters reach the entry's other
// parameters; the entry's name is only its label. The maximum is the SDK's node of it, in the
// tree of the port's camera process.
template <class G>
void updateOutPixelMaximum(Port<G>& p) {
    std::uint32_t maximum = 0;
    if (selectedIsMonitor(p)) {
        const sdk::SdkBinding& binding = p.object->binding();
        const std::int32_t designId = entryParameterId(p, kPixelValue);
        const auto getInfo =
            binding.getSdkFunctionTable().template get<sdk::FgGetParameterInfoFn>(sdk::SdkEntry::GetParameterInfo);
        const auto* root = getInfo != nullptr
                               ? static_cast<const info::ParameterInfoNode*>(getInfo(binding.getInnerHandle(), p.context.designProcess()))
                               : nullptr;
        if (const info::ParameterInfoNode* node = findParameterInfoNode(root, designId)) maximum = maximumOf(*node);
    }
    info::setIntegerMaximum(p.node(fg::kDebugoutpixel), maximum);
}

template <class G>
constexpr Dependent<G> kDependents[] = {{fg::kDebugsource, &updateOutPixelMaximum<G>}};

}  // namespace orvo::models::debug
