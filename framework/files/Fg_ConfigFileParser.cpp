/*
 * Reads and writes .mcf configuration text held as one file, stream or in-memory text per object.
 * The writers only append to written_, which flushWritten sends to file_ on close, on destruction
 * or before a stream is read back, or which stays for takeText while collecting. Every reader goes
 * through readable(), which reads a written stream again when needed; takeInText then splits the
 * text into pieces and builds keyLines_, a hash-sorted index of key lines. parseKey finds a
 * section's first piece through the firstContaining_ cache and searches the index from there on.
 * close() drops file, text, index and cache together.
 */
#include "framework/files/Fg_ConfigFileParser.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>

#include "framework/core/SafeSave.h"
#include "framework/core/Trace.h"
#include "framework/files/FileStatus.h"
#include "framework/files/TextLines.h"
#include "framework/files/TextNumbers.h"
#include "framework/platform/Platform.h"

namespace orvo::files {

namespace {

namespace platform = templates::platform;

constexpr const char* kHeaderSection = "[Kamerasektion]\n";

// Every failed lookup ends here, so the caller gets both the not-found text in its buffer and
// kKeyNotFound.
int keyNotFound(char* buffer) {
    if (buffer != nullptr) copyValue(buffer, kNotFound);
    return kKeyNotFound;
}

}  // namespace

Fg_ConfigFileParser::Fg_ConfigFileParser(std::FILE** traceFile, const char* path, bool readOnly)
    : traceFile_(traceFile) {
    // A file that cannot be read leaves hasText_ false, and every lookup then reports the key as
    // missing.
    if (readOnly) {
        std::string bytes;
        if (readConfigFile(path, &bytes) == 0) takeInText(bytes);
    } else if (checkFileType(path)) {
        file_ = platform::openRegularFile(path, true);
        // With both flags set, the first lookup reads the opened file from its start.
        readsFile_ = fileChanged_ = file_ != nullptr;
    }
}

Fg_ConfigFileParser::Fg_ConfigFileParser(std::FILE* stream)
    : file_(stream), readsFile_(stream != nullptr), fileChanged_(stream != nullptr) {}

Fg_ConfigFileParser::Fg_ConfigFileParser(Content content) { takeInText(content.bytes); }

Fg_ConfigFileParser::~Fg_ConfigFileParser() {
    if (file_ != nullptr) {
        flushWritten();
        std::fclose(file_);
    }
}

bool Fg_ConfigFileParser::checkFileType(const char* path) {
    // The text may sit anywhere in the path: "a.mcf.bak" passes, "a.MCF" does not.
    return path != nullptr && std::strstr(path, ".mcf") != nullptr;
}

bool Fg_ConfigFileParser::checkFileExist(const char* path) {
    return platform::regularFileReadable(path);
}

int Fg_ConfigFileParser::readConfigFile(const char* path, std::string* bytes) {
    if (!checkFileType(path)) return kFileNotFound;
    switch (platform::readRegularFile(path, kMaxFileSize, bytes)) {
        case platform::FileRead::Done:
            return 0;
        case platform::FileRead::Missing:
        case platform::FileRead::NotRegular:
            return kFileNotFound;
        case platform::FileRead::TooLarge:
        case platform::FileRead::Failed:
            break;
    }
    return kFileFormatError;
}

bool Fg_ConfigFileParser::setSaveFile(const char* path) {
    if (!checkFileType(path)) {
        tools::traceError(traceFile_, "Config File is Invalid");
        return false;
    }
    // A parser holds one file; an earlier one is given up rather than leaked.
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    // A file opened with "w" cannot be read back, so readsFile_ stays false and writes never
    // trigger a reread; text read or collected earlier is forgotten.
    written_.clear();
    writeFailed_ = collecting_ = readsFile_ = fileChanged_ = hasText_ = false;
    file_ = std::fopen(path, "w");
    if (file_ == nullptr) {
        tools::traceError(traceFile_, "Config File: fopen failed");
        return false;
    }
    return true;
}

void Fg_ConfigFileParser::collectText() {
    collecting_ = true;
}

std::string Fg_ConfigFileParser::takeText() {
    return std::exchange(written_, std::string());
}

bool Fg_ConfigFileParser::append(std::initializer_list<std::string_view> parts) {
    // Without a file or a collection nothing is stored, so no text piles up for later.
    if (file_ == nullptr && !collecting_) return false;
    try {
        for (std::string_view part : parts) written_ += part;
    } catch (const std::bad_alloc&) {
        // Some parts may already be in written_; writeFailed_ makes close() report
        // kFileAccessError.
        writeFailed_ = true;
        return false;
    }
    // Only a stream that the lookups read needs reading again after a write.
    if (readsFile_) fileChanged_ = true;
    return true;
}

bool Fg_ConfigFileParser::flushWritten() {
    // While collecting, written_ is the result for takeText and must stay.
    if (file_ == nullptr || collecting_) return true;
    const bool ok = tools::writeAll(file_, written_);
    // Cleared even after a failed write, so the same text is never written twice.
    written_.clear();
    if (!ok) writeFailed_ = true;
    return ok;
}

bool Fg_ConfigFileParser::writeKeyLine(const char* name, const char* value, bool quoted) {
    // writeKeyLine("Typ", "x", true) appends "Typ='x';\n"; a null name or value is written as
    // empty text.
    return append({orEmpty(name), quoted ? "='" : "=", orEmpty(value), quoted ? "';\n" : ";\n"});
}

bool Fg_ConfigFileParser::writeConfigFileHeader() {
    return append({"[Kamerasektion]\n", "\nConfigFileVersion=2.0;\n"});
}

bool Fg_ConfigFileParser::writePortSection(int port) {
    return append({"\n", portSectionName(port), "\n"});
}

bool Fg_ConfigFileParser::writeConfigFile(const char* name, const char* text) {
    return writeKeyLine(name, text, true);
}

bool Fg_ConfigFileParser::writeConfigFileValue(const char* name, const char* text) {
    return writeKeyLine(name, text, false);
}

bool Fg_ConfigFileParser::writeConfigFileIntKey(const char* name, int32_t value) {
    return writeConfigFileValue(name, formatInt(value).c_str());
}

bool Fg_ConfigFileParser::writeConfigFileUInt64Key(const char* name, uint64_t value) {
    return writeConfigFileValue(name, formatUInt(value).c_str());
}

bool Fg_ConfigFileParser::writeConfigFileInt64Key(const char* name, int64_t value) {
    return writeConfigFileValue(name, formatInt(value).c_str());
}

bool Fg_ConfigFileParser::wrtiteConfigFileDoubleKey(const char* name, double value) {
    // Twelve significant digits: 40.0 becomes "40" and 0.1 becomes "0.1".
    return writeConfigFileValue(name, formatDouble(value, 12).c_str());
}

int Fg_ConfigFileParser::close() {
    // Taken before the reset below clears the flags that isOpen looks at.
    const bool wasOpen = isOpen();
    bool ok = !writeFailed_;
    if (file_ != nullptr) {
        // The call comes before && ok, so the flush and the fclose always run, even after an
        // earlier failure.
        ok = flushWritten() && ok;
        ok = std::fclose(file_) == 0 && ok;
        file_ = nullptr;
    }
    written_.clear();
    writeFailed_ = collecting_ = readsFile_ = fileChanged_ = hasText_ = false;
    pieces_ = LinePieces();
    keyLines_.clear();
    firstContaining_.clear();
    // A parser holding only read text gives 0; one with nothing open gives kFileAccessError.
    return wasOpen && ok ? 0 : kFileAccessError;
}

void Fg_ConfigFileParser::takeInText(std::string_view bytes) {
    pieces_ = LinePieces(bytes);
    keyLines_.clear();
    firstContaining_.clear();
    keyLines_.reserve(pieces_.size());
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const char* piece = pieces_[i];
        // The name is the text before the first '='; pieces without '=' are not indexed, and name
        // serves here only for its hash and length.
        if (const char* equals = std::strchr(piece, '=')) {
            const std::string_view name(piece, static_cast<std::size_t>(equals - piece));
            keyLines_.push_back({std::hash<std::string_view>{}(name), i, name.size()});
        }
    }
    // Sorting by hash and then by piece keeps the lines of one name in file order, which the
    // lower_bound in keyLineFrom relies on.
    std::sort(keyLines_.begin(), keyLines_.end());
    hasText_ = true;
}

const LinePieces* Fg_ConfigFileParser::readable() {
    if (fileChanged_) {
        fileChanged_ = false;
        hasText_ = false;
        std::string bytes;
        // If any step fails, hasText_ stays false and lookups report missing keys until the next
        // write marks the stream again.
        if (flushWritten() && std::fseek(file_, 0, SEEK_SET) == 0 && readStream(file_, kMaxFileSize, &bytes)) {
            takeInText(bytes);
        }
        // Later writes go after what was read; the stream must be positioned between a read and a write.
        std::fseek(file_, 0, SEEK_END);
    }
    return hasText_ ? &pieces_ : nullptr;
}

std::size_t Fg_ConfigFileParser::firstContaining(const char* text) {
    // Compares by content, not by pointer; takeInText clears this cache, so a remembered piece
    // index never outlives the pieces it points into.
    for (const auto& [known, piece] : firstContaining_) {
        if (known == text) return piece;
    }
    const std::size_t piece = pieces_.findContaining(text);
    firstContaining_.emplace_back(text, piece);
    return piece;
}

std::size_t Fg_ConfigFileParser::keyLineFrom(const char* key, std::size_t from) const {
    const std::string_view name(key);
    if (name.find('=') != std::string_view::npos) {
        // The index names a key line by the text before its first '=': a key with '=' in it is
        // looked for piece by piece.
        for (std::size_t i = from; i < pieces_.size(); ++i) {
            // strncmp matching name.size() characters proves the piece has no terminator before
            // them, so reading index name.size() stays inside it.
            if (std::strncmp(pieces_[i], key, name.size()) == 0 && pieces_[i][name.size()] == '=') return i;
        }
        return pieces_.size();
    }
    const std::size_t hash = std::hash<std::string_view>{}(name);
    // KeyLine{hash, from, 0} sorts before every line of that hash at piece from or later: for key
    // "FG_X" with its section at piece 10, the search starts at the first FG_X line from piece 11,
    // and the loop then steps over hash collisions.
    for (auto line = std::lower_bound(keyLines_.begin(), keyLines_.end(), KeyLine{hash, from, 0});
         line != keyLines_.end() && line->hash == hash; ++line) {
        // Lengths are compared first, so memcmp never reads past the piece's name.
        if (line->nameLength == name.size() && std::memcmp(pieces_[line->piece], key, name.size()) == 0) {
            return line->piece;
        }
    }
    return pieces_.size();
}

int Fg_ConfigFileParser::parseKeyFromLine(const char* key, char* buffer) {
    const LinePieces* pieces = readable();
    if (pieces == nullptr || key == nullptr) return keyNotFound(buffer);
    // Unlike parseKey, this takes the first piece containing key anywhere, not a line that starts
    // with it: "Typ" also matches a piece where it is part of another name or of a value.
    const std::size_t line = firstContaining(key);
    if (line == pieces->size()) return keyNotFound(buffer);
    if (buffer != nullptr) copyValue(buffer, secondToken((*pieces)[line], "='"));
    return 0;
}

int Fg_ConfigFileParser::parseKey(const char* section, const char* key, char* buffer) {
    const LinePieces* pieces = readable();
    if (pieces == nullptr || section == nullptr || key == nullptr) return keyNotFound(buffer);
    // The section is likewise found by containment of its text, e.g. "[Port B]".
    const std::size_t sectionLine = firstContaining(section);
    if (sectionLine == pieces->size()) return keyNotFound(buffer);
    // The search runs on to the end of the file, past later section lines.
    const std::size_t line = keyLineFrom(key, sectionLine + 1);
    if (line == pieces->size()) return keyNotFound(buffer);

    constexpr const char* delimiters = "=;'";
    // The value starts right after the key name: a run of '=', ';' and quotes is skipped and the
    // value runs to the next of them, so "FG_W='640';" gives "640".
    const char* value = (*pieces)[line] + std::strlen(key);
    value += std::strspn(value, delimiters);
    std::size_t length = std::strcspn(value, delimiters);
    // A value that begins at a line end, as in "FG_W=;\n", is empty rather than the line end
    // itself.
    if (length == 0 || value[0] == '\n' || value[0] == '\r') length = 0;
    if (buffer != nullptr) copyValue(buffer, std::string_view(value, length));
    return 0;
}

bool Fg_ConfigFileParser::typedValue(const char* section, const char* key,
                                     char (&buffer)[kLinePieceSize]) {
    parseKey(section, key, buffer);
    // A found value that contains the not-found text is treated as missing too.
    return std::strstr(buffer, kNotFound) == nullptr;
}

int Fg_ConfigFileParser::parseIntKey(const char* section, const char* key, int32_t* value) {
    char buffer[kLinePieceSize];
    // -1 for a null target or a missing key, with *value left unchanged.
    if (value == nullptr || !typedValue(section, key, buffer)) return -1;
    return getIntValue(buffer, value);
}

int Fg_ConfigFileParser::parseUInt64Key(const char* section, const char* key, uint64_t* value) {
    char buffer[kLinePieceSize];
    if (value == nullptr || !typedValue(section, key, buffer)) return -1;
    return getUInt64Value(buffer, value);
}

int Fg_ConfigFileParser::parseInt64Key(const char* section, const char* key, int64_t* value) {
    char buffer[kLinePieceSize];
    if (value == nullptr || !typedValue(section, key, buffer)) return -1;
    return getInt64Value(buffer, value);
}

int Fg_ConfigFileParser::parseDoubleKey(const char* section, const char* key, double* value) {
    char buffer[kLinePieceSize];
    if (value == nullptr || !typedValue(section, key, buffer)) return -1;
    return getDoubleValue(buffer, value);
}

int Fg_ConfigFileParser::parseIntKeyFromHeader(const char* key, int32_t* value) {
    // The header section is looked for with the same text, line end included, that
    // writeConfigFileHeader writes.
    return parseIntKey(kHeaderSection, key, value);
}

int Fg_ConfigFileParser::parsePortIntKey(int port, const char* key, int32_t* value) {
    if (key == nullptr) return -1;
    return parseIntKey(portSectionName(port).c_str(), key, value);
}

int Fg_ConfigFileParser::parsePortUInt64Key(int port, const char* key, uint64_t* value) {
    if (key == nullptr) return -1;
    return parseUInt64Key(portSectionName(port).c_str(), key, value);
}

int Fg_ConfigFileParser::parsePortInt64Key(int port, const char* key, int64_t* value) {
    if (key == nullptr) return -1;
    return parseInt64Key(portSectionName(port).c_str(), key, value);
}

int Fg_ConfigFileParser::parsePortDoubleKey(int port, const char* key, double* value) {
    if (key == nullptr) return -1;
    return parseDoubleKey(portSectionName(port).c_str(), key, value);
}

int Fg_ConfigFileParser::parsePortStringKey(int port, const char* key, char* buffer) {
    if (key == nullptr) return -1;
    return parseKey(portSectionName(port).c_str(), key, buffer);
}

std::string Fg_ConfigFileParser::portSectionName(int port) {
    std::string name = "[Port ";
    // Unsigned arithmetic: any port index gives some letter, never an overflow.
    name += static_cast<char>(static_cast<unsigned>('A') + static_cast<unsigned>(port));
    name += ']';
    return name;
}

// Always 0 whatever the text holds, so the typed parsers report -1 only for a missing key or a
// null target.
int Fg_ConfigFileParser::getIntValue(const char* text, int32_t* value) {
    *value = parseCInt(text);
    return 0;
}

int Fg_ConfigFileParser::getUInt64Value(const char* text, uint64_t* value) {
    scanUInt64(text, value);
    return 0;
}

int Fg_ConfigFileParser::getInt64Value(const char* text, int64_t* value) {
    scanInt64(text, value);
    return 0;
}

int Fg_ConfigFileParser::getDoubleValue(const char* text, double* value) {
    *value = parseCDouble(text);
    return 0;
}

}  // namespace orvo::files
