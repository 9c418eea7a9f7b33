#include "framework/files/Fg_ConfigFileParser.h"

#include <cstring>

#include "framework/files/FileStatus.h"
#include "framework/files/TextLines.h"
#include "framework/files/TextNumbers.h"
#include "framework/core/Trace.h"

namespace orvo::files {

namespace {

constexpr const char* kHeaderSection = "[Kamerasektion]\n";

int notFound(char* buffer) {
    if (buffer != nullptr) copyValue(buffer, kNotFound);
    return kKeyNotFound;
}

}  // namespace

Fg_ConfigFileParser::Fg_ConfigFileParser(std::FILE** traceFile, const char* path, bool readOnly)
    : traceFile_(traceFile) {
    if (checkFileType(path) && checkFileExist(path)) {
        file_ = std::fopen(path, readOnly ? "r" : "r+");
    }
}

Fg_ConfigFileParser::Fg_ConfigFileParser(std::FILE* stream) : file_(stream) {}

Fg_ConfigFileParser::~Fg_ConfigFileParser() {
    if (file_ != nullptr) {
        std::fflush(file_);
        std::fclose(file_);
    }
}

bool Fg_ConfigFileParser::checkFileType(const char* path) {
    return path != nullptr && std::strstr(path, ".mcf") != nullptr;
}

bool Fg_ConfigFileParser::checkFileExist(const char* path) {
    if (path == nullptr) return false;
    std::FILE* f = std::fopen(path, "r");
    if (f == nullptr) return false;
    std::fclose(f);
    return true;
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
    writeFailed_ = false;
    file_ = std::fopen(path, "w");
    if (file_ == nullptr) {
        tools::traceError(traceFile_, "Config File: fopen failed");
        return false;
    }
    return true;
}

bool Fg_ConfigFileParser::writeText(const char* text) {
    if (file_ == nullptr) return false;
    bool ok = std::fputs(text, file_) >= 0;
    ok = std::fflush(file_) == 0 && ok;
    if (!ok) writeFailed_ = true;
    return ok;
}

bool Fg_ConfigFileParser::writeKeyLine(const char* name, const char* value, bool quoted) {
    if (file_ == nullptr) return false;
    bool ok = std::fputs(orEmpty(name), file_) >= 0;
    ok = std::fputs(quoted ? "='" : "=", file_) >= 0 && ok;
    ok = std::fputs(orEmpty(value), file_) >= 0 && ok;
    ok = std::fputs(quoted ? "';\n" : ";\n", file_) >= 0 && ok;
    ok = std::fflush(file_) == 0 && ok;
    if (!ok) writeFailed_ = true;
    return ok;
}

bool Fg_ConfigFileParser::writeConfigFileHeader() {
    bool ok = writeText("[Kamerasektion]\n");
    return writeText("\nConfigFileVersion=2.0;\n") && ok;
}

bool Fg_ConfigFileParser::writePortSection(int port) {
    bool ok = writeText("\n");
    ok = writeText(portSectionName(port).c_str()) && ok;
    return writeText("\n") && ok;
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
    return writeConfigFileValue(name, formatDouble(value, 12).c_str());
}

int Fg_ConfigFileParser::close() {
    if (file_ == nullptr) return kFileAccessError;
    bool ok = std::fflush(file_) == 0 && std::ferror(file_) == 0;
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    bool failed = writeFailed_ || !ok;
    writeFailed_ = false;
    return failed ? kFileAccessError : 0;
}

int Fg_ConfigFileParser::parseKeyFromLine(const char* key, char* buffer) {
    if (file_ == nullptr || key == nullptr) return notFound(buffer);
    std::rewind(file_);
    char piece[kLinePieceSize];
    while (readLinePiece(file_, piece)) {
        if (std::strstr(piece, key) == nullptr) continue;
        if (buffer != nullptr) copyValue(buffer, secondToken(piece, "='"));
        return 0;
    }
    return notFound(buffer);
}

int Fg_ConfigFileParser::parseKey(const char* section, const char* key, char* buffer) {
    if (file_ == nullptr || section == nullptr || key == nullptr) return notFound(buffer);
    std::rewind(file_);
    char piece[kLinePieceSize];
    bool inSection = false;
    while (!inSection && readLinePiece(file_, piece)) {
        inSection = std::strstr(piece, section) != nullptr;
    }
    if (!inSection) return notFound(buffer);

    const std::size_t keyLength = std::strlen(key);
    constexpr const char* delimiters = "=;'";
    // The search runs on to the end of the file, past later section lines.
    while (readLinePiece(file_, piece)) {
        if (std::strncmp(piece, key, keyLength) != 0 || piece[keyLength] != '=') continue;
        const char* value = piece + keyLength;
        value += std::strspn(value, delimiters);
        std::size_t length = std::strcspn(value, delimiters);
        if (length == 0 || value[0] == '\n' || value[0] == '\r') length = 0;
        if (buffer != nullptr) copyValue(buffer, std::string_view(value, length));
        return 0;
    }
    return notFound(buffer);
}

bool Fg_ConfigFileParser::typedValue(const char* section, const char* key,
                                     char (&buffer)[kLinePieceSize]) {
    parseKey(section, key, buffer);
    return std::strstr(buffer, kNotFound) == nullptr;
}

int Fg_ConfigFileParser::parseIntKey(const char* section, const char* key, int32_t* value) {
    char buffer[kLinePieceSize];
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
