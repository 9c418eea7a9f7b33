#pragma once
// Which texts a key line of a .mcf file carries and gives back whole. The reader takes a line
// in pieces of at most 255 characters (TextLines.h) and ends a text at a quote, ';' or '=' or
// at the end of the piece, so a text comes back as it was saved only when
//   - `key='` and the text fit in one piece: at most 255 - 2 - strlen(key) characters, and
//   - it holds none of the characters that end a value (quote, ';', '=') nor a line end.
// The setters of text parameters that a configuration file carries refuse any other text, and
// the save checks the same rule, so that what a set takes, a save can write and a load gives
// back.
//
//   configTextCapacity("FG_DEBUGFILE")        // 241
//   configTextReadsBack("FG_DEBUGFILE", path) // false for a text of 242 characters

#include <cstddef>
#include <cstring>
#include <string_view>

#include "framework/files/TextLines.h"

namespace orvo::files {

inline std::size_t configTextCapacity(const char* key) {
    const std::size_t taken = std::strlen(key) + 2;   // key='
    constexpr std::size_t piece = kLinePieceSize - 1;
    return taken < piece ? piece - taken : 0;
}

inline bool configTextReadsBack(const char* key, std::string_view text) {
    return text.size() <= configTextCapacity(key) && text.find_first_of("'=;\r\n") == std::string_view::npos;
}

}  // namespace orvo::files
