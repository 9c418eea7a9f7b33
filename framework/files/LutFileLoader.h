#pragma once
// Loading a port's lookup tables from a LUT data file and saving them to one, with the
// status codes the applet reports (the FG_LUT_CUSTOM_FILE and FG_LUT_SAVE_FILE parameters).
//
//   std::array<int32_t, 1024> gray;
//   int rc = loadGrayLutFile(path, gray);       // 0, kFileNotFound, kFileAccessError
//   rc = saveRgbLutFile(path, red, green, blue); // 0 or kFileAccessError
//
// A load copies the file's entries into the first nrOfElements places of each table and
// leaves the rest as they were. It changes nothing when the file is refused (kFileAccessError)
// by the rules of LutDataFile.h: a count that is missing, negative or larger than the table, a
// missing section (a gray file given to the colour loader, a file that is no LUT file), a
// missing colour channel, a missing entry line in any channel (a file cut short, a line
// deleted), an entry value that is no whole number, or a file larger than kMaxLutFileSize.
// A path that names no regular file gives kFileNotFound.
// A save writes the file beside the one it replaces and puts it in its place when complete: it
// fails, keeping the old file, when the file cannot be created or any part of it does not reach
// the disk, and it does not replace a device, FIFO or folder of that name.

#include <cstdint>
#include <span>

namespace orvo::files {

int loadGrayLutFile(const char* path, std::span<int32_t> table);
int loadRgbLutFile(const char* path, std::span<int32_t> red, std::span<int32_t> green,
                   std::span<int32_t> blue);

// The gray form with id 3, the colour form with ids 0, 1, 2; nrOfElements is the table size.
int saveGrayLutFile(const char* path, std::span<const int32_t> table);
int saveRgbLutFile(const char* path, std::span<const int32_t> red,
                   std::span<const int32_t> green, std::span<const int32_t> blue);

}  // namespace orvo::files
