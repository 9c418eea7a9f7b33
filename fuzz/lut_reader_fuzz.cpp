// Feeds arbitrary bytes to the LUT file readers and checks their promises: a channel is only
// ever loaded with an element count that fits its table and with every entry the count names, a
// refused file loads nothing, and the readers on a stream answer as those on the bytes.

#include <cstring>
#include <string_view>
#include <vector>

#include "framework/files/LutDataFile.h"
#include "framework/files/TextLines.h"
#include "fuzz/FuzzInput.h"

using namespace orvo::files;
using orvo::fuzz::require;

namespace {

constexpr uint32_t kTableSize = 4096;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::FILE* stream = orvo::fuzz::streamOf(data, size);
    if (stream == nullptr) return 0;

    for (const char* section : {"[gray]", "[red]", "[green]", "[blue]"}) {
        LutChannel channel;
        const int rc = readLutChannelFromText(bytes, channel, section, kTableSize);
        require(rc == 0 || rc == -1);
        if (rc == 0) {
            require(channel.nrOfElements >= 1 && channel.nrOfElements <= kTableSize);
            require(channel.values.size() == channel.nrOfElements);
            // Every entry was found: reading them on their own finds as many.
            std::FILE* cell = stream;
            std::vector<int32_t> entries(channel.nrOfElements);
            require(readLutIntEntries(&cell, entries.data(), channel.nrOfElements, ",", section) ==
                    static_cast<int>(channel.nrOfElements));
            require(entries == channel.values);
        } else {
            require(channel.values.empty());
        }
        LutChannel fromStream;
        require(readLutChannelFromStream(stream, fromStream, section, kTableSize) == rc);
        require(fromStream.values == channel.values);
    }

    KneeLutChannel knee;
    knee.nrOfValues = 16;
    int rc = readKneeLutChannelFromStream(stream, knee, "[red]");
    require(rc == 0 || rc == -1);
    require(knee.values.size() == (rc == 0 ? 16u : 0u));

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
