// Debug interface: pixel injection and monitoring at the debug points the design announces.
// The design holds the state of the debug point itself (enables, file, monitor values); the
// port keeps which entry is selected and the values last set.
#include "models/dual_area/DualAreaDebugValues.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "framework/sdk/SdkFunctionTable.h"
#include "models/common/calc/CommonEnumRows.h"
#include "models/dual_area/FgZtWrapperImpl.h"

namespace orvo::models::dual_area {

namespace {

using V = DualAreaPortValues;

// A design parameter of the selected entry that cannot be reached.
constexpr std::int32_t kErrEntryAccess = -2031;

// Room for "Device1_Processn_", a path of at most 127 characters and the longest suffix.
constexpr std::size_t kEntryNameSize = 256;
// Design texts (entry count, debug file) are at most 255 characters long.
constexpr std::size_t kDesignTextSize = 1024;

const char* processPrefix(const DualAreaPort& p) {
    return p.port() == 1 ? "Device1_Process1_" : "Device1_Process0_";
}

// The id of the selected entry's design parameter with the suffix, looked up on every access:
// the names are not in the design-id table.
std::int32_t entryParameterId(const DualAreaPort& p, const char* suffix) {
    char name[kEntryNameSize];
    std::snprintf(name, sizeof name, "%s%s%s", processPrefix(p), selectedDebugEntry(p).path, suffix);
    return p.object->binding().getDesignParameterId(name);
}

void writeEntry(const DualAreaPort& p, const char* suffix, const void* value, std::int32_t type) {
    const std::int32_t id = entryParameterId(p, suffix);
    if (p.object->binding().setDesignParameter(id, value, p.context.dma(), type) != 0) throw kErrEntryAccess;
}

void readEntry(const DualAreaPort& p, const char* suffix, void* value, std::int32_t type) {
    const std::int32_t id = entryParameterId(p, suffix);
    if (p.object->binding().getDesignParameter(id, value, p.context.dma(), type) != 0) throw kErrEntryAccess;
}

std::uint32_t readEntryU32(const DualAreaPort& p, const char* suffix) {
    std::uint32_t value = 0;
    readEntry(p, suffix, &value, kDesignUInt32);
    return value;
}

void writeEntryU32(const DualAreaPort& p, const char* suffix, std::uint32_t value) {
    writeEntry(p, suffix, &value, kDesignUInt32);
}

bool selectedIsMonitor(const DualAreaPort& p) { return selectedDebugEntry(p).type == kDebugEntryInjectMonitor; }

std::uint32_t inputEnableBit(const DualAreaPort& p) { return readEntryU32(p, "_OperationMode") & 1u; }

std::uint32_t outputEnableBit(const DualAreaPort& p) {
    return selectedIsMonitor(p) ? (readEntryU32(p, "_OperationMode") >> 1) & 1u : 0u;
}

// The number of entries the design announces now: the first character of its entry list as a
// decimal digit. A list that cannot be read announces none, so every selection is refused.
std::uint32_t designEntryCount(const DualAreaPort& p) {
    char name[kEntryNameSize];
    std::snprintf(name, sizeof name, "%sDebug_Entries", processPrefix(p));
    char text[kDesignTextSize] = {};
    const sdk::SdkBinding& binding = p.object->binding();
    if (binding.getDesignParameter(binding.getDesignParameterId(name), text, p.context.dma(), kDesignText) != 0) {
        return 0;
    }
    return text[0] >= '0' && text[0] <= '9' ? static_cast<std::uint32_t>(text[0] - '0') : 0;
}

// ---- Setters -------------------------------------------------------------------------------------

void set_FG_DEBUGSOURCE(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    const std::uint32_t index = static_cast<std::uint32_t>(value);
    if (!passes(index < designEntryCount(p) ? calc::kOk : calc::kErrOutOfRange, throwOnError)) return;
    const bool done = commitShadow(p.values->debugSource, value, throwOnError, [&] {
        // Only a monitoring entry has an output to switch.
        if (info::ParameterInfoNode* node = p.context.node(kFgDebugOutEnable)) {
            node->access = selectedIsMonitor(p) ? 7 : 1;
        }
    });
    if (done) updateDependentLimits(p, kFgDebugSource);
}

void set_FG_DEBUGINENABLE(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(calc::kOnOffRows, value), throwOnError)) return;
    commitShadow(p.values->debugInEnable, value, throwOnError, [&] {
        const std::uint32_t out = outputEnableBit(p);
        writeEntryU32(p, "_OperationMode", static_cast<std::uint32_t>(value) | (out << 1));
    });
}

void set_FG_DEBUGOUTENABLE(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(calc::kOnOffRows, value), throwOnError)) return;
    commitShadow(p.values->debugOutEnable, value, throwOnError, [&] {
        // An Inject entry has no output: only the stored value changes.
        if (!selectedIsMonitor(p)) return;
        const std::uint32_t in = inputEnableBit(p);
        writeEntryU32(p, "_OperationMode", (static_cast<std::uint32_t>(value) << 1) | in);
    });
}

void set_FG_DEBUGINSERT(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(calc::kApplyRows, value), throwOnError)) return;
    commitShadow(p.values->debugInsert, value, throwOnError, [&] {
        // The entry must answer before anything is inserted.
        (void)inputEnableBit(p);
        writeEntryU32(p, "_Insert", 1);
    });
}

void set_FG_DEBUGWRITEPIXEL(DualAreaPort& p, std::uint64_t value, bool throwOnError) {
    if (!passes(value > kDebugWritePixelMaximum ? calc::kErrOutOfRange : calc::kOk, throwOnError)) return;
    commitShadow(p.values->debugWritePixel, static_cast<std::int64_t>(value), throwOnError,
                 [&] { writeEntry(p, "_Inject_WritePixel", &value, kDesignUInt64); });
}

void set_FG_DEBUGWRITEFLAG(DualAreaPort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(kDebugWriteFlagRows, value), throwOnError)) return;
    commitShadow(p.values->debugWriteFlag, value, throwOnError,
                 [&] { writeEntryU32(p, "_Inject_WriteFlag", static_cast<std::uint32_t>(value)); });
}

void set_FG_DEBUGFILE(DualAreaPort& p, const char* text, bool throwOnError) {
    if (!passes(text ? calc::kOk : calc::kErrOutOfRange, throwOnError)) return;
    commitShadow(p.values->debugFile, text, throwOnError, [&] { writeEntry(p, "_DebugFile", text, kDesignText); });
}

// The SDK saves the inner handle's configuration. An SDK without the procedure answers -12 and a
// save that fails is passed on: either way the stored file name goes back.
void set_FG_DEBUGSAVECONFIG(DualAreaPort& p, const char* text, bool throwOnError) {
    if (!passes(text ? calc::kOk : calc::kErrOutOfRange, throwOnError)) return;
    commitShadow(p.values->debugSaveConfig, text, throwOnError, [&] {
        const sdk::SdkBinding& binding = p.object->binding();
        const auto save = binding.getSdkFunctionTable().get<sdk::FgSaveConfigFn>(sdk::SdkEntry::SaveConfig);
        if (save == nullptr) throw sdk::kErrorProcedureMissing;
        const std::int32_t result = save(binding.getInnerHandle(), text);
        if (result != 0) throw result;
    });
}

// ---- Getters -------------------------------------------------------------------------------------

void get_FG_DEBUGSOURCENAME(DualAreaPort& p, char* buffer, std::size_t capacity) {
    copyText(selectedDebugEntry(p).name, buffer, capacity);
}

// The monitor values of an InjectMonitor entry; an Inject entry has none and reads 0.
template <const char* Suffix>
void getDebugOutputValue(DualAreaPort& p, void* value, std::int32_t) {
    requireValue(value);
    const std::uint32_t result = selectedIsMonitor(p) ? readEntryU32(p, Suffix) : 0u;
    std::memcpy(value, &result, sizeof result);
}
constexpr char kXPosition[] = "_XPosition";
constexpr char kYPosition[] = "_YPosition";
constexpr char kPixelValue[] = "_PixelValue";

void get_FG_DEBUGREADY(DualAreaPort& p, void* value, std::int32_t) {
    requireValue(value);
    const std::uint32_t ready = readEntryU32(p, "_Inject_ReadyForInjection");
    std::memcpy(value, &ready, sizeof ready);
}

void get_FG_DEBUGWRITEPIXEL(DualAreaPort& p, void* value, std::int32_t) {
    getStored64BitValue(static_cast<std::uint64_t>(p.values->debugWritePixel), value);
}

}  // namespace

const DebugEntry& selectedDebugEntry(const DualAreaPort& p) {
    static const DebugEntry kEmpty{};
    const std::uint32_t index = static_cast<std::uint32_t>(p.values->debugSource);
    return index < kMaxDebugEntries ? p.values->debugEntries.entries[index] : kEmpty;
}

void get_FG_DEBUGINENABLE(DualAreaPort& p, void* value, std::int32_t) {
    requireValue(value);
    const std::uint32_t on = inputEnableBit(p);
    std::memcpy(value, &on, sizeof on);
}

void get_FG_DEBUGOUTENABLE(DualAreaPort& p, void* value, std::int32_t) {
    requireValue(value);
    const std::uint32_t on = outputEnableBit(p);
    std::memcpy(value, &on, sizeof on);
}

void get_FG_DEBUGFILE(DualAreaPort& p, char* buffer, std::size_t capacity) {
    requireValue(buffer);
    char text[kDesignTextSize] = {};
    readEntry(p, "_DebugFile", text, kDesignText);
    text[kDesignTextSize - 1] = '\0';
    copyText(text, buffer, capacity);
}

void appendDebugRows(DualAreaApplet /*applet*/, DualAreaRowList& rows) {
    rows.push_back({kFgDebugFile, "FG_DEBUGFILE", setText<&set_FG_DEBUGFILE>, nullptr, get_FG_DEBUGFILE});
    rows.push_back({kFgDebugSource, "FG_DEBUGSOURCE", setInt32<&set_FG_DEBUGSOURCE>, getStoredInt<&V::debugSource>});
    rows.push_back({kFgDebugInEnable, "FG_DEBUGINENABLE", setInt32<&set_FG_DEBUGINENABLE>, get_FG_DEBUGINENABLE});
    rows.push_back({kFgDebugInsert, "FG_DEBUGINSERT", setInt32<&set_FG_DEBUGINSERT>, getStoredInt<&V::debugInsert>});
    rows.push_back({kFgDebugOutEnable, "FG_DEBUGOUTENABLE", setInt32<&set_FG_DEBUGOUTENABLE>, get_FG_DEBUGOUTENABLE});
    rows.push_back({kFgDebugSourceName, "FG_DEBUGSOURCENAME", nullptr, nullptr, get_FG_DEBUGSOURCENAME});
    rows.push_back({kFgDebugOutXPos, "FG_DEBUGOUTXPOS", nullptr, getDebugOutputValue<kXPosition>});
    rows.push_back({kFgDebugOutYPos, "FG_DEBUGOUTYPOS", nullptr, getDebugOutputValue<kYPosition>});
    rows.push_back({kFgDebugOutPixel, "FG_DEBUGOUTPIXEL", nullptr, getDebugOutputValue<kPixelValue>});
    rows.push_back({kFgDebugWritePixel, "FG_DEBUGWRITEPIXEL", setUInt64<&set_FG_DEBUGWRITEPIXEL>,
                    get_FG_DEBUGWRITEPIXEL});
    rows.push_back({kFgDebugWriteFlag, "FG_DEBUGWRITEFLAG", setInt32<&set_FG_DEBUGWRITEFLAG>,
                    getStoredInt<&V::debugWriteFlag>});
    rows.push_back({kFgDebugReady, "FG_DEBUGREADY", nullptr, get_FG_DEBUGREADY});
    rows.push_back({kFgDebugSaveConfig, "FG_DEBUGSAVECONFIG", setText<&set_FG_DEBUGSAVECONFIG>, nullptr,
                    getStoredText<&V::debugSaveConfig>});
}

}  // namespace orvo::models::dual_area
