#pragma once
// LUT data files: text files that hold one gray lookup table or three colour tables, and the
// knee-LUT form of the same family. A small C-style library around a caller-owned file cell.
//
//   std::FILE* cell;
//   initLutFileHandle(&cell);
//   LutChannel gray;
//   if (readLutChannel(&cell, path, gray, "[gray]", 4096) != 0) { ... }   // refuses, see below
//   closeLutFile(&cell);
//
//   LutChannel out{values, 3, 256, 0, 0};                  // id 3 = gray
//   int rc = writeGrayLut(&cell, path, out);                // -1: not created or not written
//   rc |= closeLutFile(&cell);                              // -1: the close failed
//   std::string text;                                       // or the text, to save elsewhere
//   grayLutText(out, &text);
//
// Gray form:   "# Lut data file v1.1", three empty lines, "[gray]", an empty line, the key
//              lines "id=..;", "nrOfElements=..;", "format=..;", "number=..;", then one line
//              "i,value;" per entry.
// Colour form: the header line, one empty line, then "[red]", "[green]", "[blue]" each with an
//              empty line, its keys and entries; two empty lines between the channels.
//
// A file is read whole (at most kMaxLutFileSize bytes, and only a regular file) and then split
// into pieces of at most 255 characters, each a line of its own. Keys are searched from the
// beginning of the file (a colour file's green and blue channels get red's keys). A channel's
// entries are the entry lines of its section, which runs from the first line that contains the
// section text to the next line that begins with '['. An entry line begins with its index in
// decimal digits directly followed by ','; its value is the text up to the first ';' (or the
// line end), a whole decimal number with white space around it allowed. Entry i is the first
// entry line after entry i - 1's; other lines (keys, blank lines) are passed over.
//
// Loading a table (the channel readers) succeeds only when the file's "nrOfElements" is 1 to
// maxElements, the section the reader asks for is there, and entries 0 .. nrOfElements - 1 of
// each channel read stand in that order, each with a value that reads (also where the caller
// then copies only the first of them into a table smaller than maxElements). Otherwise it
// answers -1 and the channel holds no values: a count that is missing, negative or larger than
// the table, a gray file given to the colour reader, a file that is no LUT file, an entry line
// missing or out of order among those read (the next entry line then carries another index), a
// value that is no whole number of 32 bits ("abc", empty, "nan", "1.5", "1e3"), and a file cut
// short. Nothing of a damaged file loads: no zero or truncated number stands in for what a line
// lacks, and no line of another index or of the next channel stands in for a missing one. A file
// that stops inside its last line (no ';' and no line end after the value) counts as cut there:
// that entry is missing.
// A knee table is refused in the same way when any of the nrOfValues values it asks for is
// missing or is no finite decimal number.
// Writers report a text that did not reach the file (a full disk) with -1.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace orvo::files {

// The largest LUT file read: 16 MiB. A 4096-entry colour file is about 100 KB; the largest table
// a file may fill (65536 entries in three channels, lines of up to 20 characters) about 4 MiB.
inline constexpr std::size_t kMaxLutFileSize = std::size_t{16} << 20;

// One lookup table as it is read or written.
struct LutChannel {
    std::vector<int32_t> values;  // the entries, index 0 first; at least nrOfElements of them
    int32_t id = 0;               // 0 red, 1 green, 2 blue, 3 gray
    uint32_t nrOfElements = 0;
    int32_t format = 0;
    uint8_t number = 0;
};

// One knee LUT: nrOfValues values (the reader is given the count in the record).
struct KneeLutChannel {
    std::vector<double> values;
    uint32_t nrOfValues = 0;
};

// File cells. The readers by path read the file into memory: they close what the cell holds and
// leave it empty.
void initLutFileHandle(std::FILE** cell);
// Flushes and closes the cell's stream and clears the cell. 0, or -1 when the flush or the
// close failed (the cell is cleared either way). An empty cell gives 0.
int closeLutFile(std::FILE** cell);
// Both close a stream that the cell still holds first. Reading opens only a regular file.
bool openLutFileForWriting(std::FILE** cell, const char* path);
bool openLutFileForReading(std::FILE** cell, const char* path, bool readOnly);
// True when the path names a regular file that can be opened for reading (a FIFO, device or
// folder is refused without waiting on it).
bool lutFileExists(const char* path);
bool checkLutFileType(const char* path);  // every path is accepted

// Conversions with the atoi / atof rules ('.' as the decimal point), for the keys.
int32_t parseLutInt(const char* text);
double parseLutDouble(const char* text);

// The functions on a cell read its whole stream from the beginning, each time.
// Keys. The value text is the second token of the first line that contains the key, split at
// the characters of `delimiters`; "Error" (and -1) when no line contains the key. Buffers hold
// 256 characters.
int findLutKey(std::FILE** cell, const char* key, char* buffer, const char* delimiters);
// The key's value converted (0 when missing); -1 when no line holds the key, else 0.
int readLutIntKey(std::FILE** cell, const char* key, int32_t* value, const char* delimiters);
int readLutDoubleKey(std::FILE** cell, const char* key, double* value, const char* delimiters);

// Entries: fills up to `count` entries of the section by the rules above; entries not read keep
// their value. Returns the number of entries read (the first ones: reading stops at the first
// missing or unreadable one), or -1 when the file has no line with the section text.
int readLutIntEntries(std::FILE** cell, int32_t* values, uint32_t count, const char* delimiter,
                      const char* section);
int readLutDoubleEntries(std::FILE** cell, double* values, uint32_t count,
                         const char* delimiter, const char* section);

// One channel of the file at `path`, read into `channel` by the rules above (values sized
// nrOfElements). 0, or -1 when the file is refused or cannot be read.
int readLutChannel(std::FILE** cell, const char* path, LutChannel& channel, const char* section,
                   uint32_t maxElements);
// The same on an open stream (read whole from its beginning); the caller keeps the stream.
int readLutChannelFromStream(std::FILE* stream, LutChannel& channel, const char* section,
                             uint32_t maxElements);
// The same on the bytes of a file.
int readLutChannelFromText(std::string_view bytes, LutChannel& channel, const char* section,
                           uint32_t maxElements);
// "[red]", "[green]", "[blue]" in this order, from one reading of the file; the first non-zero
// result, else 0.
int readRgbLut(std::FILE** cell, const char* path, LutChannel& red, LutChannel& green,
               LutChannel& blue, uint32_t maxElements);

// Knee LUTs: channel.nrOfValues values from the section. -1 when the file cannot be read, has no
// section line or lacks one of the values (the channel then holds none), else 0.
int readKneeLutChannel(std::FILE** cell, const char* path, KneeLutChannel& channel,
                       const char* section);
int readKneeLutChannelFromStream(std::FILE* stream, KneeLutChannel& channel,
                                 const char* section);
int readRgbKneeLut(std::FILE** cell, const char* path, KneeLutChannel& red,
                   KneeLutChannel& green, KneeLutChannel& blue);

// The text of a whole gray or colour file, as the writers below write it; false when a record
// holds fewer values than its count.
bool grayLutText(const LutChannel& channel, std::string* text);
bool rgbLutText(const LutChannel& red, const LutChannel& green, const LutChannel& blue, std::string* text);

// Whole files, written in one piece. -1 when a record holds fewer values than its count (no file
// is then created), the file cannot be created, or the text did not reach it; 0 otherwise. The
// stream stays in the cell.
int writeGrayLut(std::FILE** cell, const char* path, const LutChannel& channel);
int writeRgbLut(std::FILE** cell, const char* path, const LutChannel& red,
                const LutChannel& green, const LutChannel& blue);
int writeKneeLut(std::FILE** cell, const char* path, const KneeLutChannel& channel,
                 const char* text);
int writeRgbKneeLut(std::FILE** cell, const char* path, const KneeLutChannel& red,
                    const KneeLutChannel& green, const KneeLutChannel& blue);
// The header text unchanged, "nrOfElements=<count>;" and the entry lines.
int writeLut(std::FILE** cell, const char* path, const char* header, const int32_t* values,
             uint32_t count);

// Lines, written into the cell's stream; 0, or -1 when no stream is open or a write failed.
int writeLutIntKey(std::FILE** cell, const char* name, int32_t value, const char* separator);
int writeLutDoubleKey(std::FILE** cell, const char* name, double value, const char* separator);
int writeLutIntEntry(std::FILE** cell, uint32_t index, int32_t value, const char* separator);
int writeLutDoubleEntry(std::FILE** cell, uint32_t index, double value, const char* separator);
int writeLutLine(std::FILE** cell, const char* name, const char* valueText,
                 const char* separator);
int writeLutText(std::FILE** cell, const char* text);

}  // namespace orvo::files
