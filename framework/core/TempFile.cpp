/*
 * Creates uniquely named files by filling six placeholder characters from a 62-symbol alphabet and
 * asking the platform for exclusive creation, retrying with fresh values; makeTempCoefFileIn
 * builds the coef template in a heap buffer of TempPathSize bytes and closes the created file,
 * handing back the path, which the caller gives to deleteTempCoefFile to remove the file and free
 * the buffer.
 */
#include "framework/core/TempFile.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>

#include "framework/platform/Platform.h"

namespace orvo::tools {

namespace platform = templates::platform;

namespace {

constexpr char NameAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int Attempts = 32767;
// Worked: 242 + 16 characters of the file name + 1 for the NUL = 259, within the 260 bytes of the
// buffer.
constexpr size_t MaxTempDirectoryLength = 242;  // leaves room for "coef-XXXXXX.tiff" and the NUL

// Seeds the unique names; atomic so that two threads never read a torn value.
std::atomic<uint64_t> nameCounter{0};

}  // namespace

int openUniqueFile(char* pathTemplate, int suffixLength) {
    if (!pathTemplate || suffixLength < 0) return -1;
    const size_t length = std::strlen(pathTemplate);
    const size_t suffix = static_cast<size_t>(suffixLength);
    if (length < suffix + 6) return -1;
    char* places = pathTemplate + length - suffix - 6;
    if (std::memcmp(places, "XXXXXX", 6) != 0) return -1;

    const uint64_t ticks = platform::tickCount();
    // The value is written in base 62, lowest digit first: a value of 63 fills the six places with
    // "bbaaaa".
    uint64_t value = nameCounter.fetch_add(ticks) + ticks;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        uint64_t digits = value;
        for (int i = 0; i < 6; ++i) {
            places[i] = NameAlphabet[digits % 62];
            digits /= 62;
        }
        const int descriptor = platform::createExclusiveFile(pathTemplate);
        if (descriptor >= 0) return descriptor;
        // A failed attempt advances the shared counter by 7777, so callers on other threads move
        // on to different values.
        value = nameCounter.fetch_add(7777) + 7777;
    }
    pathTemplate[0] = '\0';
    return -1;
}

char* makeTempCoefFileIn(std::string_view directory) {
    if (directory.empty() || directory.size() > MaxTempDirectoryLength) return nullptr;
    char* path = new char[TempPathSize];
    std::memcpy(path, directory.data(), directory.size());
    std::strcpy(path + directory.size(), "coef-XXXXXX.tiff");
    const int descriptor = openUniqueFile(path, 5);
    if (descriptor < 0) {
        delete[] path;
        return nullptr;
    }
    platform::closeFile(descriptor);
    return path;
}

char* makeTempCoefFile() {
    std::string directory;
    if (!platform::tempDirectory(&directory) || directory.size() > TempPathSize) return nullptr;
    return makeTempCoefFileIn(directory);
}

void deleteTempCoefFile(char* path) {
    if (!path) return;
    platform::removeFile(path);
    delete[] path;
}

}  // namespace orvo::tools
