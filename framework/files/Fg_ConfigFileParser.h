#pragma once
// Reader and writer of .mcf configuration files, the text files in which an applet saves the
// values of its FG parameters per camera port and loads them again.
//
// Saving (what saveConfig does):
//   Fg_ConfigFileParser parser(nullptr, nullptr, false);
//   if (!parser.setSaveFile(path)) return kFileAccessError;
//   parser.writeConfigFileHeader();                 // "[Kamerasektion]", "ConfigFileVersion=2.0;"
//   parser.writeConfigFile("Hersteller", vendor);   // Hersteller='...';
//   parser.writeConfigFileIntKey("AktivePort", 0);  // AktivePort=0;
//   parser.writePortSection(0);                     // [Port A]
//   parser.wrtiteConfigFileDoubleKey("FG_X", 40.0); // FG_X=40;
//   return parser.close();                          // 0, or kFileAccessError when any write,
//                                                   // flush or the close itself failed
// Loading:
//   Fg_ConfigFileParser parser(nullptr, path, true);
//   char text[kLinePieceSize];
//   parser.parseKeyFromLine("Typ", text);           // 0, or kKeyNotFound and "Error"
//   int32_t v; parser.parsePortIntKey(1, "FG_WIDTH", &v);  // 0, or -1 with v untouched
//
// A port's keys are searched from its section line to the end of the file (not only to the
// next section), every search starts at the beginning of the file, and lines are read in
// pieces of at most 255 characters: stored files rely on all three. Numbers are written and
// read with '.' as the decimal point whatever the process locale is.

#include <cstdint>
#include <cstdio>
#include <string>

#include "framework/files/TextLines.h"

namespace orvo::files {

class Fg_ConfigFileParser {
public:
    // Opens `path` for reading ("r") when readOnly is set, else for reading and writing ("r+"),
    // when checkFileType and checkFileExist both accept it; otherwise no file is open and every
    // read finds nothing. `traceFile` (may be null) receives the notes of setSaveFile.
    Fg_ConfigFileParser(std::FILE** traceFile, const char* path, bool readOnly);
    // Takes over an open stream (read from its beginning, written at its position), e.g. one
    // from std::tmpfile(). The parser closes it.
    explicit Fg_ConfigFileParser(std::FILE* stream);
    // Flushes and closes the file when one is open (its outcome is lost: call close() first
    // when it matters).
    ~Fg_ConfigFileParser();

    Fg_ConfigFileParser(const Fg_ConfigFileParser&) = delete;
    Fg_ConfigFileParser& operator=(const Fg_ConfigFileParser&) = delete;

    // True when the path contains ".mcf" anywhere (case-sensitive); false for null.
    static bool checkFileType(const char* path);
    // True when the file can be opened for reading.
    static bool checkFileExist(const char* path);

    // Creates or truncates `path` for writing and makes it the parser's file. False when the
    // path lacks ".mcf" or the file cannot be created.
    bool setSaveFile(const char* path);

    bool isOpen() const { return file_ != nullptr; }

    // Writers: each writes at the file's current position and flushes. They return false when
    // no file is open or the text did not reach the file; a failure is also remembered for
    // close().
    bool writeConfigFileHeader();
    bool writePortSection(int port);
    bool writeConfigFile(const char* name, const char* text);       // name='text';
    bool writeConfigFileValue(const char* name, const char* text);  // name=text;
    bool writeConfigFileIntKey(const char* name, int32_t value);    // "%d"
    bool writeConfigFileUInt64Key(const char* name, uint64_t value);
    bool writeConfigFileInt64Key(const char* name, int64_t value);
    bool wrtiteConfigFileDoubleKey(const char* name, double value);  // "%.12g"

    // Flushes and closes the file. 0 when every write since the file was opened reached it
    // and the close succeeded; kFileAccessError (-5001) otherwise, also when no file is open.
    int close();

    // Readers. Buffers hold kLinePieceSize (256) characters; a value is at most 255 long.
    int parseKeyFromLine(const char* key, char* buffer);
    int parseKey(const char* section, const char* key, char* buffer);
    int parseIntKey(const char* section, const char* key, int32_t* value);
    int parseUInt64Key(const char* section, const char* key, uint64_t* value);
    int parseInt64Key(const char* section, const char* key, int64_t* value);
    int parseDoubleKey(const char* section, const char* key, double* value);
    int parseIntKeyFromHeader(const char* key, int32_t* value);
    int parsePortIntKey(int port, const char* key, int32_t* value);
    int parsePortUInt64Key(int port, const char* key, uint64_t* value);
    int parsePortInt64Key(int port, const char* key, int64_t* value);
    int parsePortDoubleKey(int port, const char* key, double* value);
    int parsePortStringKey(int port, const char* key, char* buffer);

    // "[Port A]" for port 0, "[Port B]" for port 1 (no line end).
    static std::string portSectionName(int port);

    // Conversions of a value text; each returns 0.
    static int getIntValue(const char* text, int32_t* value);     // atoi rules
    static int getUInt64Value(const char* text, uint64_t* value); // decimal; no number: untouched
    static int getInt64Value(const char* text, int64_t* value);   // "%i" rules; no number: untouched
    static int getDoubleValue(const char* text, double* value);   // atof rules, '.' point

private:
    bool writeText(const char* text);
    bool writeKeyLine(const char* name, const char* value, bool quoted);
    // parseKey into a local buffer; true when it delivered a value without "Error" in it.
    bool typedValue(const char* section, const char* key, char (&buffer)[kLinePieceSize]);

    std::FILE* file_ = nullptr;
    std::FILE** traceFile_ = nullptr;
    bool writeFailed_ = false;
};

}  // namespace orvo::files
