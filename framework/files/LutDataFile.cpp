#include "framework/files/LutDataFile.h"

#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/core/SafeSave.h"
#include "framework/files/TextLines.h"
#include "framework/files/TextNumbers.h"
#include "framework/platform/Platform.h"

namespace orvo::files {

namespace {

namespace platform = templates::platform;

constexpr const char* kKeyDelimiters = "='";
constexpr const char* kEntryDelimiter = ",";
constexpr const char* kKeySeparator = "=";
constexpr const char* kLutHeader = "# Lut data file v1.1\n";

// The whole stream, read from its beginning, in pieces; false when it cannot be read whole.
bool piecesOfStream(std::FILE* stream, LinePieces* pieces) {
    if (stream == nullptr || std::fseek(stream, 0, SEEK_SET) != 0) return false;
    std::string bytes;
    if (!readStream(stream, kMaxLutFileSize, &bytes)) return false;
    *pieces = LinePieces(bytes);
    return true;
}

bool piecesOfFile(const char* path, LinePieces* pieces) {
    std::string bytes;
    if (platform::readRegularFile(path, kMaxLutFileSize, &bytes) != platform::FileRead::Done) return false;
    *pieces = LinePieces(bytes);
    return true;
}

int findKey(const LinePieces* pieces, const char* key, char* buffer, const char* delimiters) {
    if (pieces != nullptr && key != nullptr) {
        const std::size_t line = pieces->findContaining(key);
        if (line < pieces->size()) {
            copyValue(buffer, secondToken((*pieces)[line], orEmpty(delimiters)));
            return 0;
        }
    }
    copyValue(buffer, kNotFound);
    return -1;
}

template <typename T, typename Convert>
int readKey(const LinePieces* pieces, const char* key, T* value, const char* delimiters, Convert convert) {
    char buffer[kLinePieceSize];
    findKey(pieces, key, buffer, delimiters);
    if (value != nullptr) *value = convert(buffer);
    return std::strcmp(buffer, kNotFound) == 0 ? -1 : 0;
}

bool hasSection(const LinePieces& pieces, const char* section) {
    return section != nullptr && pieces.findContaining(section) < pieces.size();
}

// The file's last piece when it stops inside a line: no ';' ends a value in it and no line feed
// ends it. An entry there is a file cut short (as by a full disk), not a value.
bool cutShort(const LinePieces& pieces, std::size_t line) {
    if (line + 1 != pieces.size()) return false;
    const char* piece = pieces[line];
    return std::strchr(piece, ';') == nullptr && std::strchr(piece, '\n') == nullptr;
}

// A section's lines run from its section line up to the next line that opens a section.
std::size_t sectionEnd(const LinePieces& pieces, std::size_t sectionLine) {
    std::size_t line = sectionLine + 1;
    while (line < pieces.size() && pieces[line][0] != '[') ++line;
    return line;
}

// An entry line begins with its index in decimal digits, directly followed by the delimiter;
// its value is what stands between the delimiter and the first ';' (or the end of the piece).
struct EntryLine {
    uint64_t index;
    std::string_view value;
};

bool entryLineOf(const char* piece, std::string_view delimiter, EntryLine* entry) {
    const char* p = piece;
    uint64_t index = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        if (index > (UINT64_MAX - 9) / 10) return false;
        index = index * 10 + static_cast<unsigned>(*p - '0');
    }
    if (p == piece || delimiter.empty() || std::strncmp(p, delimiter.data(), delimiter.size()) != 0) return false;
    p += delimiter.size();
    entry->index = index;
    entry->value = std::string_view(p, std::strcspn(p, ";"));
    return true;
}

// Entry i is the next entry line of the section after entry i - 1; it must carry the index i and
// a value that reads whole. Lines that are no entry lines (keys, blank lines) are passed over.
// The number of entries read (they are the first ones: reading stops at a missing entry, one out
// of order and one whose value does not read), or -1 when no piece holds the section text.
template <typename T, typename Parse>
int readEntries(const LinePieces* pieces, T* values, uint32_t count, const char* delimiter,
                const char* section, Parse parse) {
    if (pieces == nullptr || section == nullptr || (values == nullptr && count > 0)) return -1;
    const std::string_view separator = orEmpty(delimiter);
    const std::size_t first = pieces->findContaining(section);
    if (first == pieces->size()) return -1;
    const std::size_t end = sectionEnd(*pieces, first);
    std::size_t line = first;
    uint32_t i = 0;
    for (; i < count; ++i) {
        EntryLine entry{};
        while (line < end && !entryLineOf((*pieces)[line], separator, &entry)) ++line;
        if (line == end || entry.index != i || cutShort(*pieces, line) || !parse(entry.value, &values[i])) break;
        ++line;
    }
    return static_cast<int>(i);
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

int readChannel(const LinePieces& pieces, LutChannel& channel, const char* section, uint32_t maxElements) {
    channel.values.clear();
    int32_t id = 0;
    int32_t count = 0;
    int32_t format = 0;
    int32_t number = 0;
    // Missing keys read as 0; that is how older files without them have always loaded.
    readKey(&pieces, "id", &id, kKeyDelimiters, parseLutInt);
    readKey(&pieces, "nrOfElements", &count, kKeyDelimiters, parseLutInt);
    readKey(&pieces, "format", &format, kKeyDelimiters, parseLutInt);
    readKey(&pieces, "number", &number, kKeyDelimiters, parseLutInt);
    // The count comes from outside: it must fit the table before it sizes anything, and a file
    // without entries is no table.
    if (count <= 0 || static_cast<uint32_t>(count) > maxElements) return -1;
    if (!hasSection(pieces, section)) return -1;

    std::vector<int32_t> values;
    if (!allocateZeros(values, static_cast<uint32_t>(count))) return -1;
    // A file cut short, or one with an entry lost or mangled, must not load as a table with zeros
    // (or whatever a lax reading makes of the text) in the place of those entries.
    if (readEntries(&pieces, values.data(), static_cast<uint32_t>(count), kEntryDelimiter, section,
                    parseWholeDecimal) != count) {
        return -1;
    }
    channel.values = std::move(values);
    channel.id = id;
    channel.nrOfElements = static_cast<uint32_t>(count);
    channel.format = format;
    channel.number = static_cast<uint8_t>(number & 0xff);
    return 0;
}

int readKneeChannel(const LinePieces& pieces, KneeLutChannel& channel, const char* section) {
    if (!hasSection(pieces, section) || !allocateZeros(channel.values, channel.nrOfValues)) return -1;
    if (readEntries(&pieces, channel.values.data(), channel.nrOfValues, kEntryDelimiter, section,
                    parseFiniteDecimal) != static_cast<int>(channel.nrOfValues)) {
        channel.values.clear();
        return -1;
    }
    return 0;
}

const char* const kColourSections[3] = {"[red]\n", "[green]\n", "[blue]\n"};
const char* const kColourSectionNames[3] = {"[red]", "[green]", "[blue]"};

// Writes "<name><separator><value>;\n".
void putLine(std::string& out, const char* name, const char* separator, std::string_view value) {
    out += orEmpty(name);
    out += orEmpty(separator);
    out += value;
    out += ";\n";
}

// The key and entry lines of one channel; false when the record holds fewer values than its count.
bool putChannel(std::string& out, const LutChannel& channel) {
    if (channel.values.size() < channel.nrOfElements) return false;
    putLine(out, "id", kKeySeparator, formatInt(channel.id).c_str());
    putLine(out, "nrOfElements", kKeySeparator, formatUInt(channel.nrOfElements).c_str());
    putLine(out, "format", kKeySeparator, formatInt(channel.format).c_str());
    putLine(out, "number", kKeySeparator, formatInt(channel.number).c_str());
    for (uint32_t i = 0; i < channel.nrOfElements; ++i) {
        putLine(out, formatUInt(i).c_str(), kEntryDelimiter, formatInt(channel.values[i]).c_str());
    }
    return true;
}

bool putKneeValues(std::string& out, const KneeLutChannel& channel) {
    if (channel.values.size() < channel.nrOfValues) return false;
    for (uint32_t i = 0; i < channel.nrOfValues; ++i) {
        putLine(out, formatUInt(i).c_str(), kEntryDelimiter, formatFixed(channel.values[i], 12));
    }
    return true;
}

bool kneeLutText(const KneeLutChannel& channel, const char* text, std::string* out) {
    *out = "# KneeLut data file v1.0\n\n";
    *out += orEmpty(text);
    *out += "\n\n";
    return putKneeValues(*out, channel);
}

bool rgbKneeLutText(const KneeLutChannel& red, const KneeLutChannel& green, const KneeLutChannel& blue,
                    std::string* out) {
    const KneeLutChannel* channels[3] = {&red, &green, &blue};
    *out = "# KneeLut data file v1.1\n\n";
    for (int c = 0; c < 3; ++c) {
        if (c > 0) *out += "\n\n";
        *out += kColourSections[c];
        *out += "\n";
        if (!putKneeValues(*out, *channels[c])) return false;
    }
    return true;
}

// A whole file into the cell's new stream at `path`: 0, or -1 when the text could not be made or
// did not reach the file. The stream stays in the cell.
template <class MakeText>
int writeWholeFile(std::FILE** cell, const char* path, MakeText makeText) {
    if (cell == nullptr) return -1;
    closeLutFile(cell);
    std::string text;
    bool made = false;
    try {
        made = makeText(&text);
    } catch (const std::bad_alloc&) {
        made = false;
    }
    if (!made || !openLutFileForWriting(cell, path)) return -1;
    return tools::writeAll(*cell, text) ? 0 : -1;
}

// One line into the cell's stream, unflushed unless asked; 0, or -1 when it did not get through.
int writeLineToCell(std::FILE** cell, const char* name, const char* separator, std::string_view value,
                    bool flush) {
    if (cell == nullptr || *cell == nullptr) return -1;
    std::string line;
    putLine(line, name, separator, value);
    bool ok = std::fwrite(line.data(), 1, line.size(), *cell) == line.size();
    if (flush) ok = std::fflush(*cell) == 0 && ok;
    return ok && std::ferror(*cell) == 0 ? 0 : -1;
}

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
    *cell = platform::openRegularFile(path, !readOnly);
    return *cell != nullptr;
}

bool lutFileExists(const char* path) {
    return platform::regularFileReadable(path);
}

bool checkLutFileType(const char*) { return true; }

int32_t parseLutInt(const char* text) { return parseCInt(text); }

double parseLutDouble(const char* text) { return parseCDouble(text); }

int findLutKey(std::FILE** cell, const char* key, char* buffer, const char* delimiters) {
    LinePieces pieces;
    const bool read = cell != nullptr && piecesOfStream(*cell, &pieces);
    return findKey(read ? &pieces : nullptr, key, buffer, delimiters);
}

int readLutIntKey(std::FILE** cell, const char* key, int32_t* value, const char* delimiters) {
    LinePieces pieces;
    const bool read = cell != nullptr && piecesOfStream(*cell, &pieces);
    return readKey(read ? &pieces : nullptr, key, value, delimiters, parseLutInt);
}

int readLutDoubleKey(std::FILE** cell, const char* key, double* value, const char* delimiters) {
    LinePieces pieces;
    const bool read = cell != nullptr && piecesOfStream(*cell, &pieces);
    return readKey(read ? &pieces : nullptr, key, value, delimiters, parseLutDouble);
}

int readLutIntEntries(std::FILE** cell, int32_t* values, uint32_t count, const char* delimiter,
                      const char* section) {
    LinePieces pieces;
    const bool read = cell != nullptr && piecesOfStream(*cell, &pieces);
    return readEntries(read ? &pieces : nullptr, values, count, delimiter, section, parseWholeDecimal);
}

int readLutDoubleEntries(std::FILE** cell, double* values, uint32_t count,
                         const char* delimiter, const char* section) {
    LinePieces pieces;
    const bool read = cell != nullptr && piecesOfStream(*cell, &pieces);
    return readEntries(read ? &pieces : nullptr, values, count, delimiter, section, parseFiniteDecimal);
}

int readLutChannelFromText(std::string_view bytes, LutChannel& channel, const char* section,
                           uint32_t maxElements) {
    return readChannel(LinePieces(bytes), channel, section, maxElements);
}

int readLutChannelFromStream(std::FILE* stream, LutChannel& channel, const char* section,
                             uint32_t maxElements) {
    channel.values.clear();
    LinePieces pieces;
    if (!piecesOfStream(stream, &pieces)) return -1;
    return readChannel(pieces, channel, section, maxElements);
}

int readLutChannel(std::FILE** cell, const char* path, LutChannel& channel, const char* section,
                   uint32_t maxElements) {
    channel.values.clear();
    closeLutFile(cell);
    LinePieces pieces;
    if (!piecesOfFile(path, &pieces)) return -1;
    return readChannel(pieces, channel, section, maxElements);
}

int readRgbLut(std::FILE** cell, const char* path, LutChannel& red, LutChannel& green,
               LutChannel& blue, uint32_t maxElements) {
    LutChannel* channels[3] = {&red, &green, &blue};
    for (LutChannel* channel : channels) channel->values.clear();
    closeLutFile(cell);
    LinePieces pieces;
    if (!piecesOfFile(path, &pieces)) return -1;
    for (int c = 0; c < 3; ++c) {
        const int rc = readChannel(pieces, *channels[c], kColourSectionNames[c], maxElements);
        if (rc != 0) return rc;
    }
    return 0;
}

int readKneeLutChannelFromStream(std::FILE* stream, KneeLutChannel& channel,
                                 const char* section) {
    LinePieces pieces;
    if (!piecesOfStream(stream, &pieces)) return -1;
    return readKneeChannel(pieces, channel, section);
}

int readKneeLutChannel(std::FILE** cell, const char* path, KneeLutChannel& channel,
                       const char* section) {
    closeLutFile(cell);
    LinePieces pieces;
    if (!piecesOfFile(path, &pieces)) return -1;
    return readKneeChannel(pieces, channel, section);
}

int readRgbKneeLut(std::FILE** cell, const char* path, KneeLutChannel& red,
                   KneeLutChannel& green, KneeLutChannel& blue) {
    KneeLutChannel* channels[3] = {&red, &green, &blue};
    closeLutFile(cell);
    LinePieces pieces;
    if (!piecesOfFile(path, &pieces)) return -1;
    for (int c = 0; c < 3; ++c) {
        const int rc = readKneeChannel(pieces, *channels[c], kColourSectionNames[c]);
        if (rc != 0) return rc;
    }
    return 0;
}

bool grayLutText(const LutChannel& channel, std::string* out) {
    *out = kLutHeader;
    *out += "\n\n\n[gray]\n\n";
    return putChannel(*out, channel);
}

bool rgbLutText(const LutChannel& red, const LutChannel& green, const LutChannel& blue, std::string* out) {
    const LutChannel* channels[3] = {&red, &green, &blue};
    *out = kLutHeader;
    *out += "\n";
    for (int c = 0; c < 3; ++c) {
        if (c > 0) *out += "\n\n";
        *out += kColourSections[c];
        *out += "\n";
        if (!putChannel(*out, *channels[c])) return false;
    }
    return true;
}

int writeGrayLut(std::FILE** cell, const char* path, const LutChannel& channel) {
    return writeWholeFile(cell, path, [&](std::string* text) { return grayLutText(channel, text); });
}

int writeRgbLut(std::FILE** cell, const char* path, const LutChannel& red,
                const LutChannel& green, const LutChannel& blue) {
    return writeWholeFile(cell, path, [&](std::string* text) { return rgbLutText(red, green, blue, text); });
}

int writeKneeLut(std::FILE** cell, const char* path, const KneeLutChannel& channel,
                 const char* text) {
    return writeWholeFile(cell, path, [&](std::string* out) { return kneeLutText(channel, text, out); });
}

int writeRgbKneeLut(std::FILE** cell, const char* path, const KneeLutChannel& red,
                    const KneeLutChannel& green, const KneeLutChannel& blue) {
    return writeWholeFile(cell, path, [&](std::string* text) { return rgbKneeLutText(red, green, blue, text); });
}

int writeLut(std::FILE** cell, const char* path, const char* header, const int32_t* values,
             uint32_t count) {
    if (values == nullptr && count > 0) return -1;
    return writeWholeFile(cell, path, [&](std::string* text) {
        *text = orEmpty(header);
        putLine(*text, "nrOfElements", kKeySeparator, formatUInt(count).c_str());
        for (uint32_t i = 0; i < count; ++i) {
            putLine(*text, formatUInt(i).c_str(), kEntryDelimiter, formatInt(values[i]).c_str());
        }
        return true;
    });
}

int writeLutIntKey(std::FILE** cell, const char* name, int32_t value, const char* separator) {
    return writeLineToCell(cell, name, separator, formatInt(value).c_str(), false);
}

int writeLutDoubleKey(std::FILE** cell, const char* name, double value, const char* separator) {
    return writeLineToCell(cell, name, separator, formatDouble(value, 12).c_str(), false);
}

int writeLutIntEntry(std::FILE** cell, uint32_t index, int32_t value, const char* separator) {
    return writeLineToCell(cell, formatUInt(index).c_str(), separator, formatInt(value).c_str(), false);
}

int writeLutDoubleEntry(std::FILE** cell, uint32_t index, double value, const char* separator) {
    return writeLineToCell(cell, formatUInt(index).c_str(), separator, formatFixed(value, 12), false);
}

int writeLutLine(std::FILE** cell, const char* name, const char* valueText,
                 const char* separator) {
    return writeLineToCell(cell, name, separator, orEmpty(valueText), true);
}

int writeLutText(std::FILE** cell, const char* text) {
    if (cell == nullptr || *cell == nullptr) return -1;
    return tools::writeAll(*cell, orEmpty(text)) ? 0 : -1;
}

}  // namespace orvo::files
