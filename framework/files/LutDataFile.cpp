#include "framework/files/LutDataFile.h"

#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include "framework/files/TextLines.h"
#include "framework/files/TextNumbers.h"

namespace orvo::files {

namespace {

constexpr const char* kKeyDelimiters = "='";
constexpr const char* kEntryDelimiter = ",";
constexpr const char* kKeySeparator = "=";
constexpr const char* kLutHeader = "# Lut data file v1.1\n";

int findKey(std::FILE* file, const char* key, char* buffer, const char* delimiters) {
    if (file != nullptr && key != nullptr) {
        std::rewind(file);
        char piece[kLinePieceSize];
        while (readLinePiece(file, piece)) {
            if (std::strstr(piece, key) == nullptr) continue;
            copyValue(buffer, secondToken(piece, orEmpty(delimiters)));
            return 0;
        }
    }
    copyValue(buffer, kNotFound);
    return -1;
}

template <typename T, typename Convert>
int readKey(std::FILE* file, const char* key, T* value, const char* delimiters, Convert convert) {
    char buffer[kLinePieceSize];
    findKey(file, key, buffer, delimiters);
    if (value != nullptr) *value = convert(buffer);
    return std::strcmp(buffer, kNotFound) == 0 ? -1 : 0;
}

bool hasSection(std::FILE* file, const char* section) {
    if (file == nullptr || section == nullptr) return false;
    std::rewind(file);
    char piece[kLinePieceSize];
    while (readLinePiece(file, piece)) {
        if (std::strstr(piece, section) != nullptr) return true;
    }
    return false;
}

template <typename T, typename Convert>
int readEntries(std::FILE* file, T* values, uint32_t count, const char* delimiter,
                const char* section, Convert convert) {
    if (file == nullptr || section == nullptr || (values == nullptr && count > 0)) return -1;
    delimiter = orEmpty(delimiter);
    std::rewind(file);
    char piece[kLinePieceSize];
    char value[kLinePieceSize];
    uint32_t i = 0;
    bool seen = false;
    while (i < count && readLinePiece(file, piece)) {
        if (!seen && std::strstr(piece, section) != nullptr) seen = true;
        if (!seen) continue;
        std::string pattern = formatUInt(i).c_str();
        pattern += delimiter;
        if (std::strstr(piece, pattern.c_str()) == nullptr) continue;
        copyValue(value, secondToken(piece, delimiter));
        values[i++] = convert(value);
    }
    if (!seen && !hasSection(file, section)) return -1;
    return static_cast<int>(i);
}

int lineResult(std::FILE* file, bool ok) {
    return ok && std::ferror(file) == 0 ? 0 : -1;
}

// Writes "<name><separator><value>;\n" without flushing; false when it did not get through.
bool putLine(std::FILE* file, const char* name, const char* separator, const char* value) {
    bool ok = std::fputs(orEmpty(name), file) >= 0;
    ok = std::fputs(orEmpty(separator), file) >= 0 && ok;
    ok = std::fputs(value, file) >= 0 && ok;
    return std::fputs(";\n", file) >= 0 && ok;
}

// The key and entry lines of one channel.
bool putChannel(std::FILE* file, const LutChannel& channel) {
    if (channel.values.size() < channel.nrOfElements) return false;
    bool ok = putLine(file, "id", kKeySeparator, formatInt(channel.id).c_str());
    ok = putLine(file, "nrOfElements", kKeySeparator, formatUInt(channel.nrOfElements).c_str()) && ok;
    ok = putLine(file, "format", kKeySeparator, formatInt(channel.format).c_str()) && ok;
    ok = putLine(file, "number", kKeySeparator, formatInt(channel.number).c_str()) && ok;
    for (uint32_t i = 0; i < channel.nrOfElements && ok; ++i) {
        ok = putLine(file, formatUInt(i).c_str(), kEntryDelimiter,
                     formatInt(channel.values[i]).c_str());
    }
    return ok;
}

bool putKneeValues(std::FILE* file, const KneeLutChannel& channel) {
    if (channel.values.size() < channel.nrOfValues) return false;
    bool ok = true;
    for (uint32_t i = 0; i < channel.nrOfValues && ok; ++i) {
        ok = putLine(file, formatUInt(i).c_str(), kEntryDelimiter,
                     formatFixed(channel.values[i], 12).c_str());
    }
    return ok;
}

bool putText(std::FILE* file, const char* text) { return std::fputs(text, file) >= 0; }

// Ends a whole-file write: everything must have reached the file.
int finishWrite(std::FILE* file, bool ok) {
    ok = std::fflush(file) == 0 && ok;
    return lineResult(file, ok);
}

// A count the library cannot allocate fails the read; nothing is thrown to the caller.
template <typename T>
bool allocateZeros(std::vector<T>& values, uint32_t count) {
    try {
        values.assign(count, T{});
        return true;
    } catch (const std::bad_alloc&) {
        values.clear();
        return false;
    } catch (const std::length_error&) {
        values.clear();
        return false;
    }
}

const char* const kColourSections[3] = {"[red]\n", "[green]\n", "[blue]\n"};

}  // namespace

void initLutFileHandle(std::FILE** cell) {
    if (cell != nullptr) *cell = nullptr;
}

int closeLutFile(std::FILE** cell) {
    if (cell == nullptr || *cell == nullptr) return 0;
    bool ok = std::fflush(*cell) == 0 && std::ferror(*cell) == 0;
    ok = std::fclose(*cell) == 0 && ok;
    *cell = nullptr;
    return ok ? 0 : -1;
}

bool openLutFileForWriting(std::FILE** cell, const char* path) {
    if (cell == nullptr) return false;
    closeLutFile(cell);
    if (path == nullptr) return false;
    *cell = std::fopen(path, "w");
    return *cell != nullptr;
}

bool openLutFileForReading(std::FILE** cell, const char* path, bool readOnly) {
    if (cell == nullptr) return false;
    closeLutFile(cell);
    if (!lutFileExists(path)) return false;
    *cell = std::fopen(path, readOnly ? "r" : "r+");
    return *cell != nullptr;
}

bool lutFileExists(const char* path) {
    if (path == nullptr) return false;
    std::FILE* f = std::fopen(path, "r");
    if (f == nullptr) return false;
    std::fclose(f);
    return true;
}

bool checkLutFileType(const char*) { return true; }

int32_t parseLutInt(const char* text) { return parseCInt(text); }

double parseLutDouble(const char* text) { return parseCDouble(text); }

int findLutKey(std::FILE** cell, const char* key, char* buffer, const char* delimiters) {
    return findKey(cell != nullptr ? *cell : nullptr, key, buffer, delimiters);
}

int readLutIntKey(std::FILE** cell, const char* key, int32_t* value, const char* delimiters) {
    return readKey(cell != nullptr ? *cell : nullptr, key, value, delimiters, parseLutInt);
}

int readLutDoubleKey(std::FILE** cell, const char* key, double* value, const char* delimiters) {
    return readKey(cell != nullptr ? *cell : nullptr, key, value, delimiters, parseLutDouble);
}

int readLutIntEntries(std::FILE** cell, int32_t* values, uint32_t count, const char* delimiter,
                      const char* section) {
    return readEntries(cell != nullptr ? *cell : nullptr, values, count, delimiter, section,
                       parseLutInt);
}

int readLutDoubleEntries(std::FILE** cell, double* values, uint32_t count,
                         const char* delimiter, const char* section) {
    return readEntries(cell != nullptr ? *cell : nullptr, values, count, delimiter, section,
                       parseLutDouble);
}

int readLutChannelFromStream(std::FILE* stream, LutChannel& channel, const char* section,
                             uint32_t maxElements) {
    channel.values.clear();
    if (stream == nullptr) return -1;
    int32_t id = 0;
    int32_t count = 0;
    int32_t format = 0;
    int32_t number = 0;
    // Missing keys read as 0; that is how older files without them have always loaded.
    readKey(stream, "id", &id, kKeyDelimiters, parseLutInt);
    readKey(stream, "nrOfElements", &count, kKeyDelimiters, parseLutInt);
    readKey(stream, "format", &format, kKeyDelimiters, parseLutInt);
    readKey(stream, "number", &number, kKeyDelimiters, parseLutInt);
    // The count comes from outside: it must fit the table before it sizes anything.
    if (count < 0 || static_cast<uint32_t>(count) > maxElements) return -1;
    if (!hasSection(stream, section)) return -1;

    std::vector<int32_t> values;
    if (!allocateZeros(values, static_cast<uint32_t>(count))) return -1;
    if (readEntries(stream, values.data(), static_cast<uint32_t>(count), kEntryDelimiter, section,
                    parseLutInt) < 0) {
        return -1;
    }
    channel.values = std::move(values);
    channel.id = id;
    channel.nrOfElements = static_cast<uint32_t>(count);
    channel.format = format;
    channel.number = static_cast<uint8_t>(number & 0xff);
    return 0;
}

int readLutChannel(std::FILE** cell, const char* path, LutChannel& channel, const char* section,
                   uint32_t maxElements) {
    channel.values.clear();
    if (!openLutFileForReading(cell, path, true)) return -1;
    return readLutChannelFromStream(*cell, channel, section, maxElements);
}

int readRgbLut(std::FILE** cell, const char* path, LutChannel& red, LutChannel& green,
               LutChannel& blue, uint32_t maxElements) {
    LutChannel* channels[3] = {&red, &green, &blue};
    const char* sections[3] = {"[red]", "[green]", "[blue]"};
    for (int c = 0; c < 3; ++c) {
        int rc = readLutChannel(cell, path, *channels[c], sections[c], maxElements);
        if (rc != 0) return rc;
    }
    return 0;
}

int readKneeLutChannelFromStream(std::FILE* stream, KneeLutChannel& channel,
                                 const char* section) {
    if (stream == nullptr || !hasSection(stream, section)) return -1;
    if (!allocateZeros(channel.values, channel.nrOfValues)) return -1;
    return readEntries(stream, channel.values.data(), channel.nrOfValues, kEntryDelimiter,
                       section, parseLutDouble) < 0 ? -1 : 0;
}

int readKneeLutChannel(std::FILE** cell, const char* path, KneeLutChannel& channel,
                       const char* section) {
    if (!openLutFileForReading(cell, path, true)) return -1;
    return readKneeLutChannelFromStream(*cell, channel, section);
}

int readRgbKneeLut(std::FILE** cell, const char* path, KneeLutChannel& red,
                   KneeLutChannel& green, KneeLutChannel& blue) {
    KneeLutChannel* channels[3] = {&red, &green, &blue};
    const char* sections[3] = {"[red]", "[green]", "[blue]"};
    for (int c = 0; c < 3; ++c) {
        int rc = readKneeLutChannel(cell, path, *channels[c], sections[c]);
        if (rc != 0) return rc;
    }
    return 0;
}

int writeGrayLut(std::FILE** cell, const char* path, const LutChannel& channel) {
    if (!openLutFileForWriting(cell, path)) return -1;
    std::FILE* file = *cell;
    bool ok = putText(file, kLutHeader);
    ok = putText(file, "\n\n\n[gray]\n\n") && ok;
    ok = putChannel(file, channel) && ok;
    return finishWrite(file, ok);
}

int writeRgbLut(std::FILE** cell, const char* path, const LutChannel& red,
                const LutChannel& green, const LutChannel& blue) {
    if (!openLutFileForWriting(cell, path)) return -1;
    std::FILE* file = *cell;
    const LutChannel* channels[3] = {&red, &green, &blue};
    bool ok = putText(file, kLutHeader);
    ok = putText(file, "\n") && ok;
    for (int c = 0; c < 3 && ok; ++c) {
        if (c > 0) ok = putText(file, "\n\n");
        ok = putText(file, kColourSections[c]) && ok;
        ok = putText(file, "\n") && ok;
        ok = putChannel(file, *channels[c]) && ok;
    }
    return finishWrite(file, ok);
}

int writeKneeLut(std::FILE** cell, const char* path, const KneeLutChannel& channel,
                 const char* text) {
    if (!openLutFileForWriting(cell, path)) return -1;
    std::FILE* file = *cell;
    bool ok = putText(file, "# KneeLut data file v1.0\n\n");
    ok = putText(file, orEmpty(text)) && ok;
    ok = putText(file, "\n\n") && ok;
    ok = putKneeValues(file, channel) && ok;
    return finishWrite(file, ok);
}

int writeRgbKneeLut(std::FILE** cell, const char* path, const KneeLutChannel& red,
                    const KneeLutChannel& green, const KneeLutChannel& blue) {
    if (!openLutFileForWriting(cell, path)) return -1;
    std::FILE* file = *cell;
    const KneeLutChannel* channels[3] = {&red, &green, &blue};
    bool ok = putText(file, "# KneeLut data file v1.1\n\n");
    for (int c = 0; c < 3 && ok; ++c) {
        if (c > 0) ok = putText(file, "\n\n");
        ok = putText(file, kColourSections[c]) && ok;
        ok = putText(file, "\n") && ok;
        ok = putKneeValues(file, *channels[c]) && ok;
    }
    return finishWrite(file, ok);
}

int writeLut(std::FILE** cell, const char* path, const char* header, const int32_t* values,
             uint32_t count) {
    if (values == nullptr && count > 0) return -1;
    if (!openLutFileForWriting(cell, path)) return -1;
    std::FILE* file = *cell;
    bool ok = putText(file, orEmpty(header));
    ok = putLine(file, "nrOfElements", kKeySeparator, formatUInt(count).c_str()) && ok;
    for (uint32_t i = 0; i < count && ok; ++i) {
        ok = putLine(file, formatUInt(i).c_str(), kEntryDelimiter, formatInt(values[i]).c_str());
    }
    return finishWrite(file, ok);
}

int writeLutIntKey(std::FILE** cell, const char* name, int32_t value, const char* separator) {
    if (cell == nullptr || *cell == nullptr) return -1;
    return lineResult(*cell, putLine(*cell, name, separator, formatInt(value).c_str()));
}

int writeLutDoubleKey(std::FILE** cell, const char* name, double value, const char* separator) {
    if (cell == nullptr || *cell == nullptr) return -1;
    return lineResult(*cell, putLine(*cell, name, separator, formatDouble(value, 12).c_str()));
}

int writeLutIntEntry(std::FILE** cell, uint32_t index, int32_t value, const char* separator) {
    if (cell == nullptr || *cell == nullptr) return -1;
    return lineResult(*cell, putLine(*cell, formatUInt(index).c_str(), separator,
                                     formatInt(value).c_str()));
}

int writeLutDoubleEntry(std::FILE** cell, uint32_t index, double value, const char* separator) {
    if (cell == nullptr || *cell == nullptr) return -1;
    return lineResult(*cell, putLine(*cell, formatUInt(index).c_str(), separator,
                                     formatFixed(value, 12).c_str()));
}

int writeLutLine(std::FILE** cell, const char* name, const char* valueText,
                 const char* separator) {
    if (cell == nullptr || *cell == nullptr) return -1;
    bool ok = putLine(*cell, name, separator, orEmpty(valueText));
    return finishWrite(*cell, ok);
}

int writeLutText(std::FILE** cell, const char* text) {
    if (cell == nullptr || *cell == nullptr) return -1;
    return finishWrite(*cell, putText(*cell, orEmpty(text)));
}

}  // namespace orvo::files
