#pragma once
// Line pieces and splitting shared by the .mcf parser and the LUT file library.
//
// Both formats are read in pieces of at most 255 characters: a longer line is read as several
// pieces, and every piece is treated as a line of its own. Stored files rely on exactly this,
// so the limit is part of the format, not a buffer detail. A file is read whole once and split
// into its pieces in memory:
//
//   LinePieces pieces(bytes);
//   for (std::size_t i = 0; i < pieces.size(); ++i) {
//       std::string_view value = secondToken(pieces[i], "='");   // "id=3;\n" -> "3;\n"
//   }

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace orvo::files {

// 255 characters and the terminating NUL.
inline constexpr std::size_t kLinePieceSize = 256;

// A text split into pieces as a C stream reads it line by line into a buffer of kLinePieceSize:
// a piece ends after a line feed or after 255 characters; a NUL ends what the piece holds (the
// characters after it up to the piece's end are dropped with it); a piece that ends in "\r\n"
// ends in "\n" instead. The text is taken as bytes on every system, so a file written on Windows
// reads to the same pieces wherever it is read.
class LinePieces {
public:
    LinePieces() = default;
    explicit LinePieces(std::string_view text);

    std::size_t size() const { return starts_.size(); }
    // The piece, NUL-terminated, line feed included when the line ends inside it.
    const char* operator[](std::size_t i) const { return store_.data() + starts_[i]; }
    // The first piece from `from` on that contains `text`; size() when none does.
    std::size_t findContaining(const char* text, std::size_t from = 0) const;

private:
    std::string store_;               // the pieces one after another, each followed by a NUL
    std::vector<std::size_t> starts_;
};

// The rest of the stream from its position, at most maxBytes of it. False on a read error or a
// longer stream (*bytes then unchanged).
bool readStream(std::FILE* stream, std::size_t maxBytes, std::string* bytes);

// The second token of `text` when it is split at any character of `delimiters` the way the C
// library's strtok splits (leading delimiters skipped, runs of delimiters separate tokens).
// Empty when the text has fewer than two tokens.
std::string_view secondToken(const char* text, const char* delimiters);

// Copies a value into a caller's buffer of kLinePieceSize characters (at most 255 characters
// and a NUL).
void copyValue(char* buffer, std::string_view value);

// What both formats hand back for a key they do not find.
inline constexpr const char* kNotFound = "Error";

// `text`, or an empty text in place of a null pointer.
inline const char* orEmpty(const char* text) { return text != nullptr ? text : ""; }

}  // namespace orvo::files
