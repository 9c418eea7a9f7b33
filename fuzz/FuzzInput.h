#pragma once
// Helpers shared by the fuzz targets.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace orvo::fuzz {

// The input as an anonymous temporary file, positioned at its start; null when the system
// cannot make one. The readers under test take open streams, so no file name is involved.
inline std::FILE* streamOf(const uint8_t* data, std::size_t size) {
    std::FILE* stream = std::tmpfile();
    if (stream == nullptr) return nullptr;
    if (size > 0 && std::fwrite(data, 1, size, stream) != size) {
        std::fclose(stream);
        return nullptr;
    }
    std::rewind(stream);
    return stream;
}

// A broken promise of the code under test: stop here so the fuzzer keeps the input.
inline void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace orvo::fuzz
