// Feeds arbitrary bytes to the LUT file readers and checks their promises: a channel is only
// ever loaded with an element count that fits its table, and a refused file loads nothing.

#include <cstring>

#include "framework/files/LutDataFile.h"
#include "framework/files/TextLines.h"
#include "fuzz/FuzzInput.h"

using namespace orvo::files;
using orvo::fuzz::require;

namespace {

constexpr uint32_t kTableSize = 4096;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::FILE* stream = orvo::fuzz::streamOf(data, size);
    if (stream == nullptr) return 0;

    for (const char* section : {"[gray]", "[red]", "[green]", "[blue]"}) {
        LutChannel channel;
        int rc = readLutChannelFromStream(stream, channel, section, kTableSize);
        require(rc == 0 || rc == -1);
        if (rc == 0) {
            require(channel.nrOfElements <= kTableSize);
            require(channel.values.size() == channel.nrOfElements);
        } else {
            require(channel.values.empty());
        }
    }

    KneeLutChannel knee;
    knee.nrOfValues = 16;
    int rc = readKneeLutChannelFromStream(stream, knee, "[red]");
    require(rc == 0 || rc == -1);
    if (rc == 0) require(knee.values.size() == 16);

    std::FILE* cell = stream;
    char text[kLinePieceSize];
    int found = findLutKey(&cell, "nrOfElements", text, "='");
    require(std::strlen(text) < kLinePieceSize);
    if (found != 0) require(std::strcmp(text, "Error") == 0);
    int32_t entries[8] = {};
    require(readLutIntEntries(&cell, entries, 8, ",", "[gray]") <= 8);
    double values[8] = {};
    require(readLutDoubleEntries(&cell, values, 8, ",", "[red]") <= 8);

    closeLutFile(&cell);
    return 0;
}
