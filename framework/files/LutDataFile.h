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
//
// Gray form:   "# Lut data file v1.1", three empty lines, "[gray]", an empty line, the key
//              lines "id=..;", "nrOfElements=..;", "format=..;", "number=..;", then one line
//              "i,value;" per entry.
// Colour form: the header line, one empty line, then "[red]", "[green]", "[blue]" each with an
//              empty line, its keys and entries; two empty lines between the channels.
//
// Keys are searched from the beginning of the file (a colour file's green and blue channels
// get red's keys), entries by the text "<index>," anywhere in a line after the section line,
// lines in pieces of at most 255 characters: stored files rely on this.
//
// Loading refuses, with -1 and without allocating anything, a file whose "nrOfElements" is
// negative or larger than the table it is meant for, and a file without the section the
// reader asks for (a gray file given to the colour reader, a file that is no LUT file).
// Writers report a text that did not reach the file (a full disk) with -1.

#include <cstdint>
#include <cstdio>
#include <vector>

namespace orvo::files {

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

// File cells.
void initLutFileHandle(std::FILE** cell);
// Flushes and closes the cell's stream and clears the cell. 0, or -1 when the flush or the
// close failed (the cell is cleared either way). An empty cell gives 0.
int closeLutFile(std::FILE** cell);
// Both close a stream that the cell still holds first.
bool openLutFileForWriting(std::FILE** cell, const char* path);
bool openLutFileForReading(std::FILE** cell, const char* path, bool readOnly);
bool lutFileExists(const char* path);
bool checkLutFileType(const char* path);  // every path is accepted

// Conversions with the atoi / atof rules ('.' as the decimal point).
int32_t parseLutInt(const char* text);
double parseLutDouble(const char* text);

// Keys. The value text is the second token of the first line that contains the key, split at
// the characters of `delimiters`; "Error" (and -1) when no line contains the key. Buffers hold
// 256 characters.
int findLutKey(std::FILE** cell, const char* key, char* buffer, const char* delimiters);
// The key's value converted (0 when missing); -1 when no line holds the key, else 0.
int readLutIntKey(std::FILE** cell, const char* key, int32_t* value, const char* delimiters);
int readLutDoubleKey(std::FILE** cell, const char* key, double* value, const char* delimiters);

// Entries: fills up to `count` entries from the lines after the section line; entries not
// found keep their value. Returns the number of entries found, or -1 when the file has no
// line with the section text.
int readLutIntEntries(std::FILE** cell, int32_t* values, uint32_t count, const char* delimiter,
                      const char* section);
int readLutDoubleEntries(std::FILE** cell, double* values, uint32_t count,
                         const char* delimiter, const char* section);

// One channel of the file at `path`, read into `channel` (values sized nrOfElements, entries
// not found 0). -1 when the file cannot be opened, its "nrOfElements" is negative or above
// `maxElements`, or it has no `section` line; 0 otherwise. The stream stays in the cell.
int readLutChannel(std::FILE** cell, const char* path, LutChannel& channel, const char* section,
                   uint32_t maxElements);
// The same on an open stream (read from its beginning); the caller keeps the stream.
int readLutChannelFromStream(std::FILE* stream, LutChannel& channel, const char* section,
                             uint32_t maxElements);
// "[red]", "[green]", "[blue]" in this order; the first non-zero result, else 0.
int readRgbLut(std::FILE** cell, const char* path, LutChannel& red, LutChannel& green,
               LutChannel& blue, uint32_t maxElements);

// Knee LUTs: channel.nrOfValues values from the section (values not found 0). -1 when the
// file cannot be opened or has no section line, else 0.
int readKneeLutChannel(std::FILE** cell, const char* path, KneeLutChannel& channel,
                       const char* section);
int readKneeLutChannelFromStream(std::FILE* stream, KneeLutChannel& channel,
                                 const char* section);
int readRgbKneeLut(std::FILE** cell, const char* path, KneeLutChannel& red,
                   KneeLutChannel& green, KneeLutChannel& blue);

// Whole files. -1 when the file cannot be created, a record holds fewer values than its count,
// or a text did not reach the file; 0 otherwise. The stream stays in the cell.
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
