#pragma once
// Line reading and splitting shared by the .mcf parser and the LUT file library.
//
// Both formats are read in pieces of at most 255 characters: a longer line is read as several
// pieces, and every piece is treated as a line of its own. Stored files rely on exactly this,
// so the limit is part of the format, not a buffer detail.
//
//   char piece[kLinePieceSize];
//   while (readLinePiece(file, piece)) {
//       std::string_view value = secondToken(piece, "='");   // "id=3;\n" -> "3;\n"
//   }

#include <cstddef>
#include <cstdio>
#include <string_view>

namespace orvo::files {

// 255 characters and the terminating NUL.
inline constexpr std::size_t kLinePieceSize = 256;

// Reads the next piece of a line, line feed included when the line ends inside the piece.
// False at the end of the file (or on a read error).
bool readLinePiece(std::FILE* file, char (&piece)[kLinePieceSize]);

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
