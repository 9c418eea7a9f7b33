#pragma once
// Lookup tables and processing, for every group. Each port keeps a shadow copy of its tables
// (red, green and blue on the colour members, one gray table on the gray ones: the member's
// constants say which, and how many entries of what width) and fills them from the processor
// (offset, gain, gamma, invert) or from a user's LUT data file, as FG_LUT_TYPE selects; single
// entries and ranges can be written directly, and the tables can be saved to a file. Every
// change of a table goes to the port's design at once.
//
// The setters and getters are templates over the group; a group's rows point at them:
//   bind<G>(fg::kLutType, {..., .set = named<&lut::set_FG_LUT_TYPE<G>>, ...})
// The values live in LutValues (FormValues.h), the design parameters behind LutSlot.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>

#include "framework/files/FileStatus.h"
#include "framework/files/LutDataFile.h"
#include "framework/files/LutFileLoader.h"
#include "framework/info/NodeFields.h"
#include "models/common/catalogue/FgIds.h"
#include "models/common/engine/GetterForm.h"
#include "models/common/engine/SetterForm.h"
#include "models/common/calc/LookupTableCalc.h"
#include "models/common/engine/Port.h"
#include "models/common/engine/ValueEngine.h"
#include "models/common/forms/FormValues.h"

namespace orvo::models {

enum class LutSlot : std::uint16_t { Red, Green, Blue, Gray, Enable };
constexpr SlotForm slotFormOf(LutSlot) { return SlotForm::Lut; }

namespace lut {

inline constexpr std::array<std::int32_t, 4> kProcessingIds{fg::kProcessingGain, fg::kProcessingGamma, fg::kProcessingOffset,
                                                          fg::kProcessingInvert};

enum Table : std::size_t { kRed = 0, kGreen = 1, kBlue = 2, kGray = 3 };

// The most entries a LUT file channel may declare. A file made for a larger table than the
// port's still loads (its first entries are taken), but its count cannot make the reader
// allocate without bound.
inline constexpr std::uint32_t kMaxLutFileElements = 65536;

// Table size, entry maximum, processing bits and gain limit of a member, from its constants:
// e.g. 4096 entries of 0..4095 (12-bit Bayer), 4096 of 0..65535 (16-bit gray), 256 of 0..255.
inline calc::LutGeometry geometryOf(const AppletConstants& c) {
    const auto outBits = static_cast<std::uint32_t>(c.lut.outBits);
    const std::uint32_t maximum = outBits >= 32 ? 0xFFFFFFFFu : (1u << outBits) - 1u;
    return {c.lut.entries(), maximum, static_cast<std::uint32_t>(c.lut.inBits), outBits, static_cast<double>(c.lut.entries())};
}

template <class G>
calc::LutGeometry geometry(const Port<G>& p) {
    return geometryOf(p.constants());
}

template <class G>
bool hasGrayTable(const Port<G>& p) {
    return p.constants().lut.gray();
}

template <class G>
std::span<std::int32_t> tableOf(Port<G>& p, Table t) {
    LutValues& v = *p.values;
    std::int32_t* data = t == kRed ? v.lutRed.data() : t == kGreen ? v.lutGreen.data() : t == kBlue ? v.lutBlue.data()
                                                                                                    : v.lutGray.data();
    return {data, std::min<std::size_t>(p.constants().lut.entries(), kMaxLutEntries)};
}

inline DesignSlot contentSlot(Table t) { return slot(static_cast<LutSlot>(t)); }

// The whole table to its content parameter: {element type 2, index 0, all entries}.
template <class G>
void writeTable(Port<G>& p, Table t) {
    const std::span<std::int32_t> table = tableOf(p, t);
    const FieldAccessRecord record{calc::kLutElementUint32, 0, static_cast<std::uint32_t>(table.size()), 0, table.data()};
    p.context.write(contentSlot(t), &record, kDesignFieldRecord);
}

// Red, green, blue in this order, or the gray table; the first failed write is thrown and the
// tables after it are not written.
template <class G>
void writeAllTables(Port<G>& p) {
    if (hasGrayTable(p)) {
        writeTable(p, kGray);
        return;
    }
    writeTable(p, kRed);
    writeTable(p, kGreen);
    writeTable(p, kBlue);
}


template <class G>
void setProcessingAccess(const Port<G>& p, std::int32_t access) {
    for (std::int32_t id : kProcessingIds) info::setNodeAccess(p.node(id), access);
}

// The table is on where it has no switch of its own.
template <class G>
bool lutEnabled(const Port<G>& p) {
    return !p.row(fg::kLutEnable) || p.values->lutEnable == 1;
}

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
inline std::uint32_t valuesOf(const calc::LutGeometry& g, const files::LutChannel& channel) {
    const auto held = static_cast<std::uint32_t>(std::min<std::size_t>(channel.values.size(), UINT32_MAX));
    return calc::customLutCopyCount(g, std::min(channel.nrOfElements, held));
}

inline void checkFileChannel(const calc::LutGeometry& g, const files::LutChannel& channel) {
    if (const int code = calc::checkCustomLutValues(g, channel.values.data(), valuesOf(g, channel))) {
        throw static_cast<std::int32_t>(code);
    }
}

template <class G>
void copyFileChannel(Port<G>& p, Table t, const files::LutChannel& channel) {
    const std::uint32_t count = valuesOf(geometry(p), channel);
    std::copy_n(channel.values.begin(), count, tableOf(p, t).begin());
}

// ---- Table sources (also used by the defaults and configuration loading) ------------------------

// Computes the port's tables from its processing values and writes them, when the processor is
// the source. The colour tables are all the same curve.
template <class G>
void applyProcessingLut(Port<G>& p) {
    const LutValues& v = *p.values;
    if (v.lutType != calc::kLutTypeProcessing) return;
    const calc::LutGeometry g = geometry(p);
    const std::span<std::int32_t> first = tableOf(p, hasGrayTable(p) ? kGray : kRed);
    // The entries are 0 .. 2^outBits - 1: the unsigned view of the signed table is the same value.
    const std::span<std::uint32_t> curve(reinterpret_cast<std::uint32_t*>(first.data()), first.size());
    if (const int code = calc::computeGammaLut(curve, g.inBits, g.outBits, v.processingGain, v.processingGamma,
                                               v.processingOffset, v.processingInvert)) {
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
template <class G>
void loadCustomLutFile(Port<G>& p, const char* path) {
    if (p.values->lutType != calc::kLutTypeCustom || path == nullptr || path[0] == '\0') return;
    if (!files::lutFileExists(path)) throw static_cast<std::int32_t>(files::kFileNotFound);
    const calc::LutGeometry g = geometry(p);
    LutFileCell cell;
    if (hasGrayTable(p)) {
        files::LutChannel gray;
        gray.id = calc::kLutFileGray.id;
        gray.nrOfElements = g.entries;
        if (files::readLutChannel(cell.get(), path, gray, calc::kLutFileGray.section.data(), kMaxLutFileElements) != 0) {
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
template <class G>
void saveLutFile(Port<G>& p, const char* path) {
    if (path == nullptr || path[0] == '\0') return;
    const int result = hasGrayTable(p)
                           ? files::saveGrayLutFile(path, tableOf(p, kGray))
                           : files::saveRgbLutFile(path, tableOf(p, kRed), tableOf(p, kGreen), tableOf(p, kBlue));
    if (result != 0) throw static_cast<std::int32_t>(files::kFileAccessError);
}

// ---- Setters ----------------------------------------------------------------------------------

// A file path: stored (an empty one too), then the action runs with it; a failed action puts
// the old path back.
template <class G>
void setFilePath(Port<G>& p, std::string& path, const char* text, bool throwOnError,
                 void (*action)(Port<G>&, const char*)) {
    if (!passes(text == nullptr ? calc::kErrOutOfRange : calc::kOk, throwOnError)) return;
    commitShadow(path, std::string(text), throwOnError, [&] { action(p, path.c_str()); });
}

template <class G>
void set_FG_LUT_CUSTOM_FILE(Port<G>& p, const char* text, bool throwOnError) {
    setFilePath<G>(p, p.values->lutCustomFile, text, throwOnError, &loadCustomLutFile<G>);
}
template <class G>
void set_FG_LUT_SAVE_FILE(Port<G>& p, const char* text, bool throwOnError) {
    setFilePath<G>(p, p.values->lutSaveFile, text, throwOnError, &saveLutFile<G>);
}

template <class G>
void set_FG_LUT_TYPE(Port<G>& p, std::int32_t value, bool throwOnError) {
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
    info::setNodeAccess(p.node(fg::kLutCustomFile), flags.customFile);
    setProcessingAccess(p, flags.processing);
}

// The processing values: stored, then the tables are recomputed (when the processor is the
// source). NaN and the infinities are out of every range. The gain goes as far as its row shows
// (the tables' entry count in every member).
template <class G>
void set_FG_PROCESSING_OFFSET(Port<G>& p, double value, bool throwOnError) {
    if (!passes(calc::checkProcessingOffset(value), throwOnError)) return;
    commitShadow(p.values->processingOffset, value, throwOnError, [&] { applyProcessingLut(p); });
}
template <class G>
void set_FG_PROCESSING_GAIN(Port<G>& p, double value, bool throwOnError) {
    // The gain reaches the table's size: the member's row says how far.
    if (!passes(checkRealAgainstRow(p, fg::kProcessingGain, value), throwOnError)) return;
    commitShadow(p.values->processingGain, value, throwOnError, [&] { applyProcessingLut(p); });
}
template <class G>
void set_FG_PROCESSING_GAMMA(Port<G>& p, double value, bool throwOnError) {
    if (!passes(calc::checkProcessingGamma(value), throwOnError)) return;
    commitShadow(p.values->processingGamma, value, throwOnError, [&] { applyProcessingLut(p); });
}
template <class G>
void set_FG_PROCESSING_INVERT(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(calc::checkProcessingInvert(value), throwOnError)) return;
    commitShadow(p.values->processingInvert, value, throwOnError, [&] { applyProcessingLut(p); });
}

// The gray table's switch. The processing values stay writable only while the table is on and
// the processor is its source; the flags follow once the design has the new state, so a failed
// write leaves them as they were with the value.
template <class G>
void set_FG_LUT_ENABLE(Port<G>& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkEnumValue(calc::kOnOffRows, value), throwOnError)) return;
    const bool done = commitShadow(p.values->lutEnable, value, throwOnError, [&] {
        const std::uint32_t design = static_cast<std::uint32_t>(value);
        p.context.write(slot(LutSlot::Enable), &design, kDesignUInt32);
    });
    if (done) setProcessingAccess(p, calc::lutAccessFlags(p.values->lutType, value == 1).processing);
}

// One entry {value, index}: checked, stored, and the record written to the table's content
// parameter as an indexed value; a failed write puts the old entry back.
template <class G>
void setLutEntry(Port<G>& p, Table t, const IndexedValue* record, bool throwOnError) {
    if (!passes(record == nullptr ? calc::kErrOutOfRange : calc::kOk, throwOnError)) return;
    const IndexedValue entry = *record;
    if (!passes(calc::checkLutEntryWrite(geometry(p), entry.index, entry.value), throwOnError)) return;
    commitShadow(tableOf(p, t)[entry.index], static_cast<std::int32_t>(entry.value), throwOnError,
                 [&] { p.context.write(contentSlot(t), &entry, kDesignIndexedValue); });
}

// A range {element type, index, count, values}: checked whole before anything changes, copied
// into the table (32-bit element types; an indexed-value record is passed on without touching
// the table), and the record written to the content parameter; a failed write puts the old
// entries back.
template <class G>
void setLutValues(Port<G>& p, Table t, const FieldAccessRecord* record, bool throwOnError) {
    if (!passes(record == nullptr ? calc::kErrOutOfRange : calc::kOk, throwOnError)) return;
    const FieldAccessRecord range = *record;
    const auto* values = static_cast<const std::uint32_t*>(range.data);
    if (!passes(calc::checkLutRangeWrite(geometry(p), range.elementType, range.index, range.count, values),
                throwOnError)) {
        return;
    }
    const std::span<std::int32_t> part = tableOf(p, t).subspan(range.index, range.count);
    std::array<std::int32_t, kMaxLutEntries> saved{};
    std::copy(part.begin(), part.end(), saved.begin());
    commitOrRestore(
        throwOnError,
        [&] {
            if (calc::lutRangeWriteChangesTable(range.elementType) && !part.empty()) {
                std::memcpy(part.data(), values, part.size_bytes());
            }
            p.context.write(contentSlot(t), &range, kDesignFieldRecord);
        },
        [&] { std::copy_n(saved.begin(), part.size(), part.begin()); });
}

template <class G, Table T>
void setTableRange(Port<G>& p, const FieldAccessRecord* record, bool throwOnError) {
    setLutValues(p, T, record, throwOnError);
}
template <class G, Table T>
void setTableEntry(Port<G>& p, const IndexedValue* record, bool throwOnError) {
    setLutEntry(p, T, record, throwOnError);
}

// ---- Getters ----------------------------------------------------------------------------------

// A range of entries into the caller's field-access record. Only 32-bit element types are
// answered: the tables hold 32-bit entries, and a wider element would have the copy run past
// the caller's buffer. Index and count must lie within the table.
template <class G>
void getLutRange(Port<G>& p, Table t, void* value) {
    requireValue(value);
    FieldAccessRecord range;
    std::memcpy(&range, value, sizeof range);
    if (const int code = calc::checkLutRangeRead(geometry(p), range.elementType, range.index, range.count)) {
        throw static_cast<std::int32_t>(code);
    }
    if (range.count == 0) return;
    if (range.data == nullptr) throw kErrorNullValue;
    const std::span<std::int32_t> part = tableOf(p, t).subspan(range.index, range.count);
    std::memcpy(range.data, part.data(), part.size_bytes());
}

// Type code 4096: a range; any other: one entry {value, index}.
template <class G, Table T>
void getTable(Port<G>& p, void* value, std::int32_t type) {
    if (type == kDesignFieldRecord) {
        getLutRange(p, T, value);
    } else {
        const std::span<std::int32_t> table = tableOf(p, T);
        getLutEntry(std::span<const std::int32_t>(table.data(), table.size()), value);
    }
}

}  // namespace lut
}  // namespace orvo::models
