#pragma once
// The .mcf lookups as a reader that keeps no index answers them: every lookup reads the file from
// its beginning, piece by piece, with the C library's fgets. The indexed parser must give the same
// answers for any bytes; the tests and the fuzz target compare the two.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "framework/files/FileStatus.h"
#include "framework/files/TextLines.h"

namespace orvo::files::scanning {

// A piece as fgets reads it, a "\r\n" at its end read as "\n".
inline bool nextPiece(std::FILE* file, char (&piece)[kLinePieceSize]) {
    if (std::fgets(piece, static_cast<int>(kLinePieceSize), file) == nullptr) return false;
    const std::size_t length = std::strlen(piece);
    if (length >= 2 && piece[length - 2] == '\r' && piece[length - 1] == '\n') {
        piece[length - 2] = '\n';
        piece[length - 1] = '\0';
    }
    return true;
}

inline int notFound(std::string* value) {
    *value = kNotFound;
    return kKeyNotFound;
}

// parseKeyFromLine: the first piece that contains the key anywhere.
inline int keyFromLine(std::FILE* file, const char* key, std::string* value) {
    std::rewind(file);
    char piece[kLinePieceSize];
    while (nextPiece(file, piece)) {
        if (std::strstr(piece, key) == nullptr) continue;
        *value = std::string(secondToken(piece, "='"));
        return 0;
    }
    return notFound(value);
}

// parseKey: from the first piece containing the section text on, the first piece that begins
// with the key directly followed by '='.
inline int key(std::FILE* file, const char* section, const char* key, std::string* value) {
    std::rewind(file);
    char piece[kLinePieceSize];
    bool inSection = false;
    while (!inSection && nextPiece(file, piece)) inSection = std::strstr(piece, section) != nullptr;
    if (!inSection) return notFound(value);
    const std::size_t keyLength = std::strlen(key);
    while (nextPiece(file, piece)) {
        if (std::strncmp(piece, key, keyLength) != 0 || piece[keyLength] != '=') continue;
        const char* text = piece + keyLength;
        text += std::strspn(text, "=;'");
        std::size_t length = std::strcspn(text, "=;'");
        if (text[0] == '\n' || text[0] == '\r') length = 0;
        *value = std::string(text, std::min(length, kLinePieceSize - 1));
        return 0;
    }
    return notFound(value);
}

}  // namespace orvo::files::scanning
