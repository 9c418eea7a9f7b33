#pragma once
// The Info queries of an applet library, each with a label and the form of its answer, and a
// printer that asks every one of them.
//
//   printInfo(stdout, [&](int32_t q, uint32_t i, uint32_t s, void* io, const void** t) {
//       return Fg_appletInfo(board, q, i, s, io, t);
//   });

#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>

namespace orvo::fgsim {

enum class InfoForm {
    Number,       // the result is the answer
    Text,         // a constant text, through the text cell
    SizeAndData,  // a size through the in/out cell, a data block through the text cell
    Handle,       // a handle through the in/out cell
    ZeroCell,     // a 32-bit cell the applet sets
    PerPort,      // a number per camera port (index = port)
    PerPortSub,   // a number per camera port, sub-index 0
};

struct InfoQuery {
    std::int32_t code;
    InfoForm form;
    const char* label;
};

// Query code, index, sub-index, in/out cell, text cell -> result.
using InfoFunction = std::function<std::int32_t(std::int32_t, std::uint32_t, std::uint32_t, void*, const void**)>;

std::span<const InfoQuery> infoQueries();

// The query code that answers the number of camera ports, and the one that looks up the value of
// an FG constant by name (passed in the in/out cell).
inline constexpr std::int32_t kInfoPortCount = 4608;
inline constexpr std::int32_t kInfoConstantValue = 4352;

// Prints every query of the table: "<code> <label>: <answer>". Returns false when a query that
// the table lists is refused.
bool printInfo(std::FILE* out, const InfoFunction& info);

}  // namespace orvo::fgsim
