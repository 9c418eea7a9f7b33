#include "framework/files/TextLines.h"

#include <algorithm>
#include <cstring>

namespace orvo::files {

bool readLinePiece(std::FILE* file, char (&piece)[kLinePieceSize]) {
    if (std::fgets(piece, static_cast<int>(kLinePieceSize), file) == nullptr) return false;
    // A file written on Windows ends its lines with CR LF; read it as that system's text mode
    // does, so a file reads to the same values wherever it was written.
    const std::size_t length = std::strlen(piece);
    if (length >= 2 && piece[length - 2] == '\r' && piece[length - 1] == '\n') {
        piece[length - 2] = '\n';
        piece[length - 1] = '\0';
    }
    return true;
}

std::string_view secondToken(const char* text, const char* delimiters) {
    const char* p = text;
    p += std::strspn(p, delimiters);
    if (*p == '\0') return {};
    p += std::strcspn(p, delimiters);
    p += std::strspn(p, delimiters);
    return std::string_view(p, std::strcspn(p, delimiters));
}

void copyValue(char* buffer, std::string_view value) {
    std::size_t n = std::min(value.size(), kLinePieceSize - 1);
    if (n > 0) std::memcpy(buffer, value.data(), n);
    buffer[n] = '\0';
}

}  // namespace orvo::files
