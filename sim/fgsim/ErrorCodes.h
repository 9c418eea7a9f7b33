#pragma once
// The result codes a user program sees from the board and its applet, with what each one means.
//
//   std::printf("error %d: %s\n", code, fgsim::errorMeaning(code));

#include <cstdint>

namespace orvo::fgsim {

// The meaning of a result code; "unknown error code" for a code that is not in the table.
const char* errorMeaning(std::int32_t code);

}  // namespace orvo::fgsim
