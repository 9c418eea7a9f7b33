// Lookup tables and processing, white balance and Bayer pattern of the dual-line applets. Each
// port keeps a shadow copy of its tables (one 4096-entry gray table of 16-bit values on the gray
// member, red, green and blue tables of 256 8-bit values on the colour members) and fills them
// from the processor (offset, gain, gamma, invert) or from a user's LUT data file, as FG_LUT_TYPE
// selects; single entries and ranges can be written directly, and the tables can be saved to a
// file. Every change of a table goes to the port's design at once. The table code follows the
// dual-area lookup tables over the same calculations (models/common/calc/LookupTableCalc.h).

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>

#include "framework/files/FileStatus.h"
#include "framework/files/LutDataFile.h"
#include "framework/files/LutFileLoader.h"
#include "models/common/calc/LookupTableCalc.h"
#include "models/dual_line/DualLineLutValues.h"
#include "models/dual_line/FgZtWrapperImpl.h"

namespace orvo::models::dual_line {
namespace {

constexpr std::int32_t kFgLutEnable = 12030;
constexpr std::int32_t kFgLutType = 110017;
constexpr std::int32_t kFgLutSaveFile = 110021;
constexpr std::int32_t kFgLutCustomFile = 300000;
constexpr std::int32_t kFgLutValue = 300001;
constexpr std::int32_t kFgProcessingGain = 300002;
constexpr std::int32_t kFgProcessingGamma = 300003;
constexpr std::int32_t kFgProcessingOffset = 300004;
constexpr std::int32_t kFgProcessingInvert = 300005;
constexpr std::int32_t kFgLutValueRed = 300009;
constexpr std::int32_t kFgLutValueGreen = 300010;
constexpr std::int32_t kFgLutValueBlue = 300011;

constexpr std::array<std::int32_t, 4> kProcessingIds{kFgProcessingGain, kFgProcessingGamma,
                                                     kFgProcessingOffset, kFgProcessingInvert};

// Index = table: the content parameter of each table, port-0 form.
enum Table : std::size_t { kRed = 0, kGreen = 1, kBlue = 2, kGray = 3 };
constexpr std::array kContentNames{
    "Device1_Process0_LookupTable_R_LUTcontent",
    "Device1_Process0_LookupTable_G_LUTcontent",
    "Device1_Process0_LookupTable_B_LUTcontent",
    "Device1_Process0_LookupTable_LookupTable_LUTcontent",
};
constexpr std::array kEnableNames{"Device1_Process0_LookupTable_EnableLUT_Value"};

// The most entries a LUT file channel may declare. A file made for a larger table than the
// port's still loads (its first entries are taken), but its count cannot make the reader
// allocate without bound.
constexpr std::uint32_t kMaxLutFileElements = 65536;

// Table size, entry maximum, processing bits and gain limit of each member, from its constants:
// 4096 entries of 0..4095 (Bayer), 4096 of 0..65535 (gray), 256 of 0..255 (RGB).
const calc::LutGeometry& lutGeometry(DualLineApplet applet) {
    static const std::array<calc::LutGeometry, 3> geometries = [] {
        std::array<calc::LutGeometry, 3> g{};
        for (DualLineApplet a : kDualLineApplets) {
            const AppletConstants& c = dualLineConstants(a);
            const auto outBits = static_cast<std::uint32_t>(c.lutOutBits);
            g[indexOf(a)] = {c.lutSize, (1u << outBits) - 1u, static_cast<std::uint32_t>(c.lutInBits),
                             outBits, static_cast<double>(c.lutSize)};
        }
        return g;
    }();
    return geometries[indexOf(applet)];
}
const calc::LutGeometry& lutGeometry(const DualLinePort& p) { return lutGeometry(p.applet); }

bool hasGrayTable(const DualLinePort& p) { return p.applet == DualLineApplet::kLuma; }

std::span<std::int32_t> tableOf(DualLinePort& p, Table t) {
    DualLinePortValues& v = *p.values;
    if (t == kGray) return {v.lutGray.data(), std::min<std::size_t>(lutGeometry(p).entries, kGrayLutEntries)};
    std::int32_t* data = t == kRed ? v.lutRed.data() : t == kGreen ? v.lutGreen.data() : v.lutBlue.data();
    return {data, std::min<std::size_t>(lutGeometry(p).entries, kColourLutEntries)};
}

std::int32_t contentSlot(const DualLinePort& p, Table t) { return portSlots<kContentNames>(p)[t]; }

// The whole table to its content parameter: {element type 2, index 0, all entries}.
void writeTable(DualLinePort& p, Table t) {
    const std::span<std::int32_t> table = tableOf(p, t);
    const FieldAccessRecord record{calc::kLutElementUint32, 0, static_cast<std::uint32_t>(table.size()), 0,
                                   table.data()};
    p.context.write(contentSlot(p, t), &record, kDesignFieldRecord);
}

// Red, green, blue in this order, or the gray table; the first failed write is thrown and the
// tables after it are not written.
void writeAllTables(DualLinePort& p) {
    if (hasGrayTable(p)) {
        writeTable(p, kGray);
        return;
    }
    writeTable(p, kRed);
    writeTable(p, kGreen);
    writeTable(p, kBlue);
}

void setAccess(const DualLinePort& p, std::int32_t fgId, std::int32_t access) {
    if (info::ParameterInfoNode* node = p.context.node(fgId)) node->access = access;
}

void setProcessingAccess(const DualLinePort& p, std::int32_t access) {
    for (std::int32_t id : kProcessingIds) setAccess(p, id, access);
}

bool lutEnabled(const DualLinePort& p) { return !hasGrayTable(p) || p.values->lutEnable == 1; }

// A LUT file cell that is closed on every way out.
class LutFileCell {
public:
    LutFileCell() { files::initLutFileHandle(&file_); }
    ~LutFileCell() { files::closeLutFile(&file_); }
    LutFileCell(const LutFileCell&) = delete;
    LutFileCell& operator=(const LutFileCell&) = delete;
    std::FILE** get() { return &file_; }

private:
    std::FILE* file_ = nullptr;
};

// The values a file channel gives the table: the first min(nrOfElements, table size).
std::uint32_t valuesOf(const calc::LutGeometry& g, const files::LutChannel& channel) {
    const std::uint32_t held = static_cast<std::uint32_t>(std::min<std::size_t>(channel.values.size(), UINT32_MAX));
    return calc::customLutCopyCount(g, std::min(channel.nrOfElements, held));
}

void checkFileChannel(const calc::LutGeometry& g, const files::LutChannel& channel) {
    if (const int code = calc::checkCustomLutValues(g, channel.values.data(), valuesOf(g, channel))) {
        throw static_cast<std::int32_t>(code);
    }
}

void copyFileChannel(DualLinePort& p, Table t, const files::LutChannel& channel) {
    const std::uint32_t count = valuesOf(lutGeometry(p), channel);
    std::copy_n(channel.values.begin(), count, tableOf(p, t).begin());
}

}  // namespace

// ---- Table sources --------------------------------------------------------------------------------

// Computes the port's tables from its processing values and writes them, when the processor is
// the source. The colour tables are all the same curve.
void applyProcessingLut(DualLinePort& p) {
    const DualLinePortValues& v = *p.values;
    if (v.lutType != calc::kLutTypeProcessing) return;
    const calc::LutGeometry& g = lutGeometry(p);
    const std::span<std::int32_t> first = tableOf(p, hasGrayTable(p) ? kGray : kRed);
    // The entries are 0 .. 2^outBits - 1: the unsigned view of the signed table is the same value.
    const std::span<std::uint32_t> curve(reinterpret_cast<std::uint32_t*>(first.data()), first.size());
    if (const int code = calc::computeGammaLut(curve, g.inBits, g.outBits, v.processingGain,
                                               v.processingGamma, v.processingOffset, v.processingInvert)) {
        throw static_cast<std::int32_t>(code);
    }
    if (!hasGrayTable(p)) {
        std::copy(first.begin(), first.end(), tableOf(p, kGreen).begin());
        std::copy(first.begin(), first.end(), tableOf(p, kBlue).begin());
    }
    writeAllTables(p);
}

// Loads the port's tables from a LUT data file, when the file is the source and a path is set.
// A file the reader refuses, or one with a value outside the table's range, changes no table.
void loadCustomLutFile(DualLinePort& p, const char* path) {
    if (p.values->lutType != calc::kLutTypeCustom || path == nullptr || path[0] == '\0') return;
    if (!files::lutFileExists(path)) throw static_cast<std::int32_t>(files::kFileNotFound);
    const calc::LutGeometry& g = lutGeometry(p);
    LutFileCell cell;
    if (hasGrayTable(p)) {
        files::LutChannel gray;
        gray.id = calc::kLutFileGray.id;
        gray.nrOfElements = g.entries;
        if (files::readLutChannel(cell.get(), path, gray, calc::kLutFileGray.section.data(),
                                  kMaxLutFileElements) != 0) {
            throw static_cast<std::int32_t>(files::kFileAccessError);
        }
        checkFileChannel(g, gray);
        copyFileChannel(p, kGray, gray);
    } else {
        files::LutChannel red, green, blue;
        red.id = calc::kLutFileRed.id;
        green.id = calc::kLutFileGreen.id;
        blue.id = calc::kLutFileBlue.id;
        red.nrOfElements = green.nrOfElements = blue.nrOfElements = g.entries;
        if (files::readRgbLut(cell.get(), path, red, green, blue, kMaxLutFileElements) != 0) {
            throw static_cast<std::int32_t>(files::kFileAccessError);
        }
        checkFileChannel(g, red);
        checkFileChannel(g, green);
        checkFileChannel(g, blue);
        copyFileChannel(p, kRed, red);
        copyFileChannel(p, kGreen, green);
        copyFileChannel(p, kBlue, blue);
    }
    writeAllTables(p);
}

// Writes the port's tables to a LUT data file; nothing else changes.
void saveLutFile(DualLinePort& p, const char* path) {
    if (path == nullptr || path[0] == '\0') return;
    const int result = hasGrayTable(p)
                           ? files::saveGrayLutFile(path, tableOf(p, kGray))
                           : files::saveRgbLutFile(path, tableOf(p, kRed), tableOf(p, kGreen), tableOf(p, kBlue));
    if (result != 0) throw static_cast<std::int32_t>(files::kFileAccessError);
}

namespace {

// ---- Setters ----------------------------------------------------------------------------------

// A file path: stored (an empty one too), then the action runs with it; a failed action puts
// the old path back.
template <std::string DualLinePortValues::*Path, void (*Action)(DualLinePort&, const char*)>
void setFilePathParameter(DualLinePort& p, const char* text, bool throwOnError) {
    if (!passes(text == nullptr ? calc::kErrOutOfRange : calc::kOk, throwOnError)) return;
    commitShadow(p.values->*Path, std::string(text), throwOnError,
                 [&] { Action(p, (p.values->*Path).c_str()); });
}

void set_FG_LUT_CUSTOM_FILE(DualLinePort& p, const char* text, bool throwOnError) {
    setFilePathParameter<&DualLinePortValues::lutCustomFile, loadCustomLutFile>(p, text, throwOnError);
}
void set_FG_LUT_SAVE_FILE(DualLinePort& p, const char* text, bool throwOnError) {
    setFilePathParameter<&DualLinePortValues::lutSaveFile, saveLutFile>(p, text, throwOnError);
}

void set_FG_LUT_TYPE(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(calc::checkLutType(value), throwOnError)) return;
    const bool done = commitShadow(p.values->lutType, value, throwOnError, [&] {
        if (value == calc::kLutTypeCustom) {
            loadCustomLutFile(p, p.values->lutCustomFile.c_str());
        } else {
            applyProcessingLut(p);
        }
    });
    if (!done) return;
    const calc::LutAccessFlags flags = calc::lutAccessFlags(value, lutEnabled(p));
    setAccess(p, kFgLutCustomFile, flags.customFile);
    setProcessingAccess(p, flags.processing);
}

// The processing values: stored, then the tables are recomputed (when the processor is the
// source). NaN and the infinities are out of every range.
void set_FG_PROCESSING_OFFSET(DualLinePort& p, double value, bool throwOnError) {
    if (!passes(calc::checkProcessingOffset(value), throwOnError)) return;
    commitShadow(p.values->processingOffset, value, throwOnError, [&] { applyProcessingLut(p); });
}
void set_FG_PROCESSING_GAIN(DualLinePort& p, double value, bool throwOnError) {
    if (!passes(calc::checkProcessingGain(lutGeometry(p), value), throwOnError)) return;
    commitShadow(p.values->processingGain, value, throwOnError, [&] { applyProcessingLut(p); });
}
void set_FG_PROCESSING_GAMMA(DualLinePort& p, double value, bool throwOnError) {
    if (!passes(calc::checkProcessingGamma(value), throwOnError)) return;
    commitShadow(p.values->processingGamma, value, throwOnError, [&] { applyProcessingLut(p); });
}
void set_FG_PROCESSING_INVERT(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(calc::checkProcessingInvert(value), throwOnError)) return;
    commitShadow(p.values->processingInvert, value, throwOnError, [&] { applyProcessingLut(p); });
}

// The gray table's switch. The processing values stay writable only while the table is on and
// the processor is its source; the flags are switched before the design write and stay
// switched when it fails.
void set_FG_LUT_ENABLE(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(calc::kOnOffRows, value), throwOnError)) return;
    commitShadow(p.values->lutEnable, value, throwOnError, [&] {
        setProcessingAccess(p, calc::lutAccessFlags(p.values->lutType, value == 1).processing);
        const std::uint32_t design = static_cast<std::uint32_t>(value);
        p.context.write(portSlots<kEnableNames>(p)[0], &design, kDesignUInt32);
    });
}

// One entry {value, index}: checked, stored, and the record written to the table's content
// parameter as an indexed value; a failed write puts the old entry back.
void setLutEntry(DualLinePort& p, Table t, const IndexedValue* record, bool throwOnError) {
    if (!passes(record == nullptr ? calc::kErrOutOfRange : calc::kOk, throwOnError)) return;
    const IndexedValue entry = *record;
    if (!passes(calc::checkLutEntryWrite(lutGeometry(p), entry.index, entry.value), throwOnError)) return;
    commitShadow(tableOf(p, t)[entry.index], static_cast<std::int32_t>(entry.value), throwOnError,
                 [&] { p.context.write(contentSlot(p, t), &entry, kDesignIndexedValue); });
}

// A range {element type, index, count, values}: checked whole before anything changes, copied
// into the table (32-bit element types; an indexed-value record is passed on without touching
// the table), and the record written to the content parameter; a failed write puts the old
// entries back.
void setLutValues(DualLinePort& p, Table t, const FieldAccessRecord* record, bool throwOnError) {
    if (!passes(record == nullptr ? calc::kErrOutOfRange : calc::kOk, throwOnError)) return;
    const FieldAccessRecord range = *record;
    const auto* values = static_cast<const std::uint32_t*>(range.data);
    if (!passes(calc::checkLutRangeWrite(lutGeometry(p), range.elementType, range.index, range.count, values),
                throwOnError)) {
        return;
    }
    const std::span<std::int32_t> part = tableOf(p, t).subspan(range.index, range.count);
    std::array<std::int32_t, kGrayLutEntries> saved{};
    std::copy(part.begin(), part.end(), saved.begin());
    commitOrRestore(
        throwOnError,
        [&] {
            if (calc::lutRangeWriteChangesTable(range.elementType) && !part.empty()) {
                std::memcpy(part.data(), values, part.size_bytes());
            }
            p.context.write(contentSlot(p, t), &range, kDesignFieldRecord);
        },
        [&] { std::copy_n(saved.begin(), part.size(), part.begin()); });
}

template <Table T>
void setLutValuesOf(DualLinePort& p, const FieldAccessRecord* record, bool throwOnError) {
    setLutValues(p, T, record, throwOnError);
}
void set_FG_LUT_VALUE_RED_entry(DualLinePort& p, const IndexedValue* record, bool throwOnError) {
    setLutEntry(p, kRed, record, throwOnError);
}
void set_FG_LUT_VALUE_GREEN_entry(DualLinePort& p, const IndexedValue* record, bool throwOnError) {
    setLutEntry(p, kGreen, record, throwOnError);
}
void set_FG_LUT_VALUE_BLUE_entry(DualLinePort& p, const IndexedValue* record, bool throwOnError) {
    setLutEntry(p, kBlue, record, throwOnError);
}
void set_FG_LUT_VALUE_entry(DualLinePort& p, const IndexedValue* record, bool throwOnError) {
    setLutEntry(p, kGray, record, throwOnError);
}

// ---- White balance and Bayer pattern (colour members) -------------------------------------------

constexpr std::array kWhiteBalanceNames{
    "Device1_Process0_WhiteBalance_White_RedCoefficient",
    "Device1_Process0_WhiteBalance_White_BlueCoefficient",
    "Device1_Process0_WhiteBalance_White_GreenCoefficient",
};
enum Coefficient : std::size_t { kCoefficientRed = 0, kCoefficientBlue = 1, kCoefficientGreen = 2 };
constexpr double kScalingFactorMax = 4095.0 / 1024.0;

// A white-balance factor 0 .. 4095/1024 (NaN and the infinities refused), stored and written as
// a double.
template <double DualLinePortValues::*Field, Coefficient C>
void setScalingFactor(DualLinePort& p, double value, bool throwOnError) {
    if (!passes(checkDoubleRange(value, 0.0, kScalingFactorMax), throwOnError)) return;
    commitShadow(p.values->*Field, value, throwOnError,
                 [&] { p.context.write(portSlots<kWhiteBalanceNames>(p)[C], &value, kDesignDouble); });
}

constexpr std::array<calc::EnumRow, 4> kBayerInitRows{{
    {"GreenFollowedByRed", 3, "GreenFollowedByRed"},
    {"GreenFollowedByBlue", 0, "GreenFollowedByBlue"},
    {"RedFollowedByGreen", 2, "RedFollowedByGreen"},
    {"BlueFollowedByGreen", 1, "BlueFollowedByGreen"},
}};
constexpr std::array kBayerInitNames{
    "Device1_Process0_DeBayerRAW_Bayer_BayerInit",
    "Device1_Process0_WhiteBalance_White_BayerInit",
};

// The Bayer start pattern, written unchanged to the de-Bayer stage, then to the white balance.
void set_FG_BAYERINIT(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(kBayerInitRows, value), throwOnError)) return;
    commitShadow(p.values->bayerInit, value, throwOnError, [&] {
        const std::uint32_t design = static_cast<std::uint32_t>(value);
        for (std::int32_t slot : portSlots<kBayerInitNames>(p)) p.context.write(slot, &design, kDesignUInt32);
    });
}

// ---- Getters ----------------------------------------------------------------------------------

// A range of entries into the caller's field-access record. Only 32-bit element types are
// answered: the tables hold 32-bit entries, and a wider element would have the copy run past
// the caller's buffer. Index and count must lie within the table.
void getLutRange(DualLinePort& p, Table t, void* value) {
    requireValue(value);
    FieldAccessRecord range;
    std::memcpy(&range, value, sizeof range);
    if (const int code = calc::checkLutRangeRead(lutGeometry(p), range.elementType, range.index, range.count)) {
        throw static_cast<std::int32_t>(code);
    }
    if (range.count == 0) return;
    if (range.data == nullptr) throw kErrorNullValue;
    const std::span<std::int32_t> part = tableOf(p, t).subspan(range.index, range.count);
    std::memcpy(range.data, part.data(), part.size_bytes());
}

// Type code 4096: a range; any other: one entry {value, index}.
template <Table T>
void getLutRecord(DualLinePort& p, void* value, std::int32_t type) {
    if (type == kDesignFieldRecord) {
        getLutRange(p, T, value);
    } else {
        const std::span<std::int32_t> table = tableOf(p, T);
        getLutEntry(std::span<const std::int32_t>(table.data(), table.size()), value);
    }
}

}  // namespace

void appendLutRows(DualLineApplet applet, DualLineRowList& rows) {
    rows.push_back({kFgLutType, "FG_LUT_TYPE", setInt32<&set_FG_LUT_TYPE>,
                    getStoredInt<&DualLinePortValues::lutType>});
    rows.push_back({kFgLutSaveFile, "FG_LUT_SAVE_FILE", setText<&set_FG_LUT_SAVE_FILE>, nullptr,
                    getStoredText<&DualLinePortValues::lutSaveFile>});
    rows.push_back({kFgLutCustomFile, "FG_LUT_CUSTOM_FILE", setText<&set_FG_LUT_CUSTOM_FILE>, nullptr,
                    getStoredText<&DualLinePortValues::lutCustomFile>});
    rows.push_back({kFgProcessingGain, "FG_PROCESSING_GAIN", setDouble<&set_FG_PROCESSING_GAIN>,
                    getStored64<&DualLinePortValues::processingGain>});
    rows.push_back({kFgProcessingGamma, "FG_PROCESSING_GAMMA", setDouble<&set_FG_PROCESSING_GAMMA>,
                    getStored64<&DualLinePortValues::processingGamma>});
    rows.push_back({kFgProcessingOffset, "FG_PROCESSING_OFFSET", setDouble<&set_FG_PROCESSING_OFFSET>,
                    getStored64<&DualLinePortValues::processingOffset>});
    rows.push_back({kFgProcessingInvert, "FG_PROCESSING_INVERT", setInt32<&set_FG_PROCESSING_INVERT>,
                    getStoredInt<&DualLinePortValues::processingInvert>});
    if (applet == DualLineApplet::kLuma) {
        rows.push_back({kFgLutEnable, "FG_LUT_ENABLE", setInt32<&set_FG_LUT_ENABLE>,
                        getStoredInt<&DualLinePortValues::lutEnable>});
        rows.push_back({kFgLutValue, "FG_LUT_VALUE", setLutRecord<&setLutValuesOf<kGray>, &set_FG_LUT_VALUE_entry>,
                        getLutRecord<kGray>});
        return;
    }
    rows.push_back({kFgLutValueRed, "FG_LUT_VALUE_RED",
                    setLutRecord<&setLutValuesOf<kRed>, &set_FG_LUT_VALUE_RED_entry>, getLutRecord<kRed>});
    rows.push_back({kFgLutValueGreen, "FG_LUT_VALUE_GREEN",
                    setLutRecord<&setLutValuesOf<kGreen>, &set_FG_LUT_VALUE_GREEN_entry>, getLutRecord<kGreen>});
    rows.push_back({kFgLutValueBlue, "FG_LUT_VALUE_BLUE",
                    setLutRecord<&setLutValuesOf<kBlue>, &set_FG_LUT_VALUE_BLUE_entry>, getLutRecord<kBlue>});
    using V = DualLinePortValues;
    rows.push_back({13000, "FG_SCALINGFACTOR_RED", setDouble<&setScalingFactor<&V::scalingFactorRed, kCoefficientRed>>,
                    getStored64<&V::scalingFactorRed>});
    rows.push_back({13010, "FG_SCALINGFACTOR_BLUE", setDouble<&setScalingFactor<&V::scalingFactorBlue, kCoefficientBlue>>,
                    getStored64<&V::scalingFactorBlue>});
    rows.push_back({13030, "FG_SCALINGFACTOR_GREEN",
                    setDouble<&setScalingFactor<&V::scalingFactorGreen, kCoefficientGreen>>,
                    getStored64<&V::scalingFactorGreen>});
    if (applet == DualLineApplet::kMosaic) {
        rows.push_back({13020, "FG_BAYERINIT", setInt32<&set_FG_BAYERINIT>, getStoredInt<&V::bayerInit>});
    }
}

}  // namespace orvo::models::dual_line
