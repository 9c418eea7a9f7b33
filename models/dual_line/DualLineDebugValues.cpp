// Debug interface of a line port: pixel injection and monitoring at the debug points the design
// announces. The design holds the state of the debug point itself (file, ready flag, monitor
// values); the port keeps which entry is selected and the values last set.

#include "models/dual_line/DualLineDebugValues.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "framework/sdk/SdkFunctionTable.h"
#include "models/dual_line/DualLineValues.h"
#include "models/dual_line/FgZtWrapperImpl.h"

namespace orvo::models::dual_line {
namespace {

using V = DualLinePortValues;

constexpr std::int32_t kFgDebugFile = 900000;
constexpr std::int32_t kFgDebugSource = 900001;
constexpr std::int32_t kFgDebugInEnable = 900002;
constexpr std::int32_t kFgDebugInsert = 900003;
constexpr std::int32_t kFgDebugOutEnable = 900004;
constexpr std::int32_t kFgDebugSourceName = 900006;
constexpr std::int32_t kFgDebugOutXPos = 900007;
constexpr std::int32_t kFgDebugOutYPos = 900008;
constexpr std::int32_t kFgDebugOutPixel = 900009;
constexpr std::int32_t kFgDebugWritePixel = 900010;
constexpr std::int32_t kFgDebugWriteFlag = 900011;
constexpr std::int32_t kFgDebugReady = 900012;
constexpr std::int32_t kFgDebugSaveConfig = 900013;

// A design parameter of the selected entry that cannot be reached, or an entry of unknown kind.
constexpr std::int32_t kErrEntryAccess = -2031;
// The widest pixel the injection takes: 57 bits.
constexpr std::uint64_t kDebugWritePixelMaximum = (std::uint64_t{1} << 57) - 1;
// Room for "Device1_Processn_", a path of at most 127 characters and the longest suffix.
constexpr std::size_t kEntryNameSize = 256;

constexpr std::array<calc::EnumRow, 2> kOnOffRows{{
    {"On", 1, "FG_ON"},
    {"Off", 0, "FG_OFF"},
}};
constexpr std::array<calc::EnumRow, 1> kApplyRows{{
    {"Apply", 1, "FG_APPLY"},
}};
constexpr std::array<calc::EnumRow, 2> kWriteFlagRows{{
    {"EndOfLine", 0, "FG_ENDOFLINE"},
    {"EndOfFrame", 1, "FG_ENDOFFRAME"},
}};

const char* processPrefix(const DualLinePort& p) {
    return p.port() == 1 ? "Device1_Process1_" : "Device1_Process0_";
}

const DualLineDebugEntry& selectedEntry(const DualLinePort& p) {
    static const DualLineDebugEntry kEmpty{};
    const std::uint32_t index = static_cast<std::uint32_t>(p.values->debugSource);
    return index < kMaxDebugEntries ? p.object->debugEntries(p.port()).entries[index] : kEmpty;
}

bool selectedIsMonitor(const DualLinePort& p) { return selectedEntry(p).type == kDebugEntryInjectMonitor; }

// The id of the selected entry's design parameter with the suffix.
std::int32_t entryParameterId(const DualLinePort& p, const char* suffix) {
    char name[kEntryNameSize];
    std::snprintf(name, sizeof name, "%s%s%s", processPrefix(p), selectedEntry(p).path, suffix);
    return p.object->binding().getDesignParameterId(name);
}

void writeEntry(const DualLinePort& p, const char* suffix, const void* value, std::int32_t type) {
    const std::int32_t id = entryParameterId(p, suffix);
    if (p.object->binding().setDesignParameter(id, value, p.context.dma(), type) != 0) throw kErrEntryAccess;
}

void readEntry(const DualLinePort& p, const char* suffix, void* value, std::int32_t type) {
    const std::int32_t id = entryParameterId(p, suffix);
    if (p.object->binding().getDesignParameter(id, value, p.context.dma(), type) != 0) throw kErrEntryAccess;
}

std::uint32_t readEntryU32(const DualLinePort& p, const char* suffix) {
    std::uint32_t value = 0;
    readEntry(p, suffix, &value, kDesignUInt32);
    return value;
}

void writeEntryU32(const DualLinePort& p, const char* suffix, std::uint32_t value) {
    writeEntry(p, suffix, &value, kDesignUInt32);
}

// A design text read whole into the object's scratch area (the SDK copies it without a bound),
// then copied within the capacity.
void readEntryText(DualLinePort& p, const char* idName, char* buffer, std::size_t capacity) {
    char* scratch = p.object->textScratch();
    if (buffer != scratch) scratch[0] = '\0';
    const std::int32_t id = p.object->binding().getDesignParameterId(idName);
    if (p.object->binding().getDesignParameter(id, scratch, p.context.dma(), kDesignText) != 0) {
        throw kErrEntryAccess;
    }
    scratch[kTextScratchSize] = '\0';
    if (buffer != scratch) copyText(scratch, buffer, capacity);
}

// The number of entries the design announces now: the first character of its entry list as a
// decimal digit. A list that cannot be read, or does not start with a digit, announces none.
std::uint32_t designEntryCount(DualLinePort& p) {
    char name[kEntryNameSize];
    std::snprintf(name, sizeof name, "%sDebug_Entries", processPrefix(p));
    char* scratch = p.object->textScratch();
    try {
        readEntryText(p, name, scratch, kTextScratchSize + 1);
    } catch (std::int32_t) {
        return 0;
    }
    return scratch[0] >= '0' && scratch[0] <= '9' ? static_cast<std::uint32_t>(scratch[0] - '0') : 0;
}

// ---- Setters -------------------------------------------------------------------------------------

void set_FG_DEBUGSOURCE(DualLinePort& p, std::int32_t value, bool throwOnError) {
    const std::uint32_t index = static_cast<std::uint32_t>(value);
    if (!passes(index < designEntryCount(p) ? calc::kOk : calc::kErrOutOfRange, throwOnError)) return;
    const bool done = commitShadow(p.values->debugSource, value, throwOnError, [&] {
        // Only a monitoring entry has an output to switch.
        const std::int32_t type = selectedEntry(p).type;
        if (type != kDebugEntryInject && type != kDebugEntryInjectMonitor) throw kErrEntryAccess;
        if (info::ParameterInfoNode* node = p.context.node(kFgDebugOutEnable)) {
            node->access = type == kDebugEntryInjectMonitor ? 7 : 1;
        }
    });
    if (done) updateDependentLimits(p, kFgDebugSource);
}

void set_FG_DEBUGINENABLE(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(kOnOffRows, value), throwOnError)) return;
    commitShadow(p.values->debugInEnable, value, throwOnError, [&] {
        const std::uint32_t out = static_cast<std::uint32_t>(p.values->debugOutEnable) & 1u;
        writeEntryU32(p, "_OperationMode", static_cast<std::uint32_t>(value) | (out << 1));
    });
}

void set_FG_DEBUGOUTENABLE(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(kOnOffRows, value), throwOnError)) return;
    commitShadow(p.values->debugOutEnable, value, throwOnError, [&] {
        // An Inject entry has no output: only the stored value changes.
        if (!selectedIsMonitor(p)) return;
        const std::uint32_t in = static_cast<std::uint32_t>(p.values->debugInEnable) & 1u;
        writeEntryU32(p, "_OperationMode", (static_cast<std::uint32_t>(value) << 1) | in);
    });
}

void set_FG_DEBUGINSERT(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(kApplyRows, value), throwOnError)) return;
    commitShadow(p.values->debugInsert, value, throwOnError, [&] { writeEntryU32(p, "_Insert", 1u); });
}

void set_FG_DEBUGWRITEFLAG(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(kWriteFlagRows, value), throwOnError)) return;
    commitShadow(p.values->debugWriteFlag, value, throwOnError,
                 [&] { writeEntryU32(p, "_Inject_WriteFlag", static_cast<std::uint32_t>(value)); });
}

void set_FG_DEBUGWRITEPIXEL(DualLinePort& p, std::uint64_t value, bool throwOnError) {
    if (!passes(value > kDebugWritePixelMaximum ? calc::kErrOutOfRange : calc::kOk, throwOnError)) return;
    commitShadow(p.values->debugWritePixel, value, throwOnError,
                 [&] { writeEntry(p, "_Inject_WritePixel", &value, kDesignUInt64); });
}

void set_FG_DEBUGFILE(DualLinePort& p, const char* text, bool throwOnError) {
    if (!passes(text ? calc::kOk : calc::kErrOutOfRange, throwOnError)) return;
    commitShadow(p.values->debugFile, text, throwOnError, [&] { writeEntry(p, "_DebugFile", text, kDesignText); });
}

// The SDK saves the inner handle's configuration to the file. A save that fails is reported and
// the stored file name goes back, so a caller never takes a missing file for a saved one.
void set_FG_DEBUGSAVECONFIG(DualLinePort& p, const char* text, bool throwOnError) {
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

void get_FG_DEBUGFILE(DualLinePort& p, char* buffer, std::size_t capacity) {
    requireValue(buffer);
    char name[kEntryNameSize];
    std::snprintf(name, sizeof name, "%s%s_DebugFile", processPrefix(p), selectedEntry(p).path);
    readEntryText(p, name, buffer, capacity);
}

void get_FG_DEBUGINENABLE(DualLinePort& p, void* value, std::int32_t) {
    requireValue(value);
    const std::uint32_t on = readEntryU32(p, "_OperationMode") & 1u;
    std::memcpy(value, &on, sizeof on);
}

void get_FG_DEBUGOUTENABLE(DualLinePort& p, void* value, std::int32_t) {
    requireValue(value);
    const std::uint32_t on = selectedIsMonitor(p) ? (readEntryU32(p, "_OperationMode") >> 1) & 1u : 0u;
    std::memcpy(value, &on, sizeof on);
}

void get_FG_DEBUGREADY(DualLinePort& p, void* value, std::int32_t) {
    requireValue(value);
    const std::uint32_t ready = readEntryU32(p, "_Inject_ReadyForInjection");
    std::memcpy(value, &ready, sizeof ready);
}

void get_FG_DEBUGSOURCENAME(DualLinePort& p, char* buffer, std::size_t capacity) {
    copyText(selectedEntry(p).name, buffer, capacity);
}

// The monitor values of an InjectMonitor entry; an Inject entry has none and reads 0.
template <const char* Suffix>
void getDebugOutputValue(DualLinePort& p, void* value, std::int32_t) {
    requireValue(value);
    const std::uint32_t result = selectedIsMonitor(p) ? readEntryU32(p, Suffix) : 0u;
    std::memcpy(value, &result, sizeof result);
}
constexpr char kXPosition[] = "_XPosition";
constexpr char kYPosition[] = "_YPosition";
constexpr char kPixelValue[] = "_PixelValue";

}  // namespace

void appendDebugRows(DualLineApplet /*applet*/, DualLineRowList& rows) {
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
                    getStored64<&V::debugWritePixel>});
    rows.push_back({kFgDebugWriteFlag, "FG_DEBUGWRITEFLAG", setInt32<&set_FG_DEBUGWRITEFLAG>,
                    getStoredInt<&V::debugWriteFlag>});
    rows.push_back({kFgDebugReady, "FG_DEBUGREADY", nullptr, get_FG_DEBUGREADY});
    rows.push_back({kFgDebugSaveConfig, "FG_DEBUGSAVECONFIG", setText<&set_FG_DEBUGSAVECONFIG>, nullptr,
                    getStoredText<&V::debugSaveConfig>});
}

}  // namespace orvo::models::dual_line
