/*
 * Splits a text into the pieces a C stream reads line by line. Each piece is stored NUL-terminated
 * in one string, and its start offset is kept. Helpers read a stream whole under a size limit,
 * pick a piece's second token and copy a value into a piece-sized buffer.
 */
#include "framework/files/TextLines.h"

#include <algorithm>
#include <cstring>

#include "framework/platform/BoundedRead.h"

namespace orvo::files {

LinePieces::LinePieces(std::string_view text) {
    store_.reserve(text.size() + text.size() / 16 + 1);
    constexpr std::size_t kMaxPiece = kLinePieceSize - 1;
    std::size_t at = 0;
    while (at < text.size()) {
        // A line without a feed is cut every 255 characters: a 600-character line gives pieces of
        // 255, 255 and 90.
        std::size_t end = std::min(text.size(), at + kMaxPiece);
        const void* feed = std::memchr(text.data() + at, '\n', end - at);
        if (feed != nullptr) end = static_cast<std::size_t>(static_cast<const char*>(feed) - text.data()) + 1;
        std::string_view piece = text.substr(at, end - at);
        at = end;
        // A NUL ends the piece's content, but at has already moved past the piece's end, so what
        // follows the NUL up to there is dropped.
        piece = piece.substr(0, piece.find('\0'));
        // A file written on Windows ends its lines with CR LF; read it as that system's text mode
        // does, so a file reads to the same values wherever it was written.
        const bool crlf = piece.size() >= 2 && piece.substr(piece.size() - 2) == "\r\n";
        if (crlf) piece.remove_suffix(2);
        starts_.push_back(store_.size());
        store_ += piece;
        if (crlf) store_ += '\n';
        store_ += '\0';
    }
}

std::size_t LinePieces::findContaining(const char* text, std::size_t from) const {
    for (std::size_t i = from; i < size(); ++i) {
        if (std::strstr((*this)[i], text) != nullptr) return i;
    }
    return size();
}

bool readStream(std::FILE* stream, std::size_t maxBytes, std::string* bytes) {
    if (stream == nullptr) return false;
    namespace platform = templates::platform;
    const platform::FileRead result =
        platform::detail::readBounded(0, maxBytes, bytes, [stream](char* buffer, std::size_t room) {
            const std::size_t got = std::fread(buffer, 1, room, stream);
            // A read that returns nothing with the error flag set reports -1; a read that returns
            // nothing at end of file reports 0.
            return got == 0 && std::ferror(stream) ? -1LL : static_cast<long long>(got);
        });
    return result == platform::FileRead::Done;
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
