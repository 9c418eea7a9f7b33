/*
 * Loads gray and colour LUT files into caller-given tables and saves tables back as LUT text,
 * through the LutDataFile reader and text builders. Loading checks the path first, reads through a
 * local cell that is closed before returning, and changes a table only after the whole read
 * succeeded; saving builds the text in memory and hands it to saveReplacing.
 */
#include "framework/files/LutFileLoader.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "framework/core/SafeSave.h"
#include "framework/files/FileStatus.h"
#include "framework/files/LutDataFile.h"

namespace orvo::files {

namespace {

// Clamps a span size to 32 bits, so a larger table still yields a usable limit of UINT32_MAX.
uint32_t tableLimit(std::size_t size) {
    return static_cast<uint32_t>(std::min<std::size_t>(size, UINT32_MAX));
}

// The reader refused any count above the table size, so nrOfElements entries fit into the table.
void copyInto(const LutChannel& channel, std::span<int32_t> table) {
    std::copy_n(channel.values.begin(), channel.nrOfElements, table.begin());
}

// The table's entries are copied into a new record; format and number stay 0.
LutChannel channelOf(std::span<const int32_t> table, int32_t id) {
    LutChannel channel;
    channel.values.assign(table.begin(), table.end());
    channel.id = id;
    channel.nrOfElements = tableLimit(table.size());
    return channel;
}

}  // namespace

int loadGrayLutFile(const char* path, std::span<int32_t> table) {
    if (!lutFileExists(path)) return kFileNotFound;
    std::FILE* cell;
    initLutFileHandle(&cell);
    LutChannel gray;
    int rc = readLutChannel(&cell, path, gray, "[gray]", tableLimit(table.size()));
    closeLutFile(&cell);
    // Every refusal of the reader, a malformed file included, is reported as kFileAccessError.
    if (rc != 0) return kFileAccessError;
    copyInto(gray, table);
    return 0;
}

int loadRgbLutFile(const char* path, std::span<int32_t> red, std::span<int32_t> green,
                   std::span<int32_t> blue) {
    if (!lutFileExists(path)) return kFileNotFound;
    std::FILE* cell;
    initLutFileHandle(&cell);
    LutChannel channels[3];
    // The smallest table bounds every channel: sizes 4096, 4096 and 256 give 256, so each
    // channel's count fits all three tables.
    uint32_t limit = tableLimit(std::min({red.size(), green.size(), blue.size()}));
    int rc = readRgbLut(&cell, path, channels[0], channels[1], channels[2], limit);
    closeLutFile(&cell);
    if (rc != 0) return kFileAccessError;
    // All three channels were read before any table changes.
    copyInto(channels[0], red);
    copyInto(channels[1], green);
    copyInto(channels[2], blue);
    return 0;
}

// Written beside the file it replaces: a save that fails (a full disk) keeps the old table.
int saveGrayLutFile(const char* path, std::span<const int32_t> table) {
    std::string text;
    if (!grayLutText(channelOf(table, 3), &text)) return kFileAccessError;
    return tools::saveReplacing(path, text) ? 0 : kFileAccessError;
}

int saveRgbLutFile(const char* path, std::span<const int32_t> red,
                   std::span<const int32_t> green, std::span<const int32_t> blue) {
    std::string text;
    if (!rgbLutText(channelOf(red, 0), channelOf(green, 1), channelOf(blue, 2), &text)) return kFileAccessError;
    return tools::saveReplacing(path, text) ? 0 : kFileAccessError;
}

}  // namespace orvo::files
