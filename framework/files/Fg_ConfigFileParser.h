#pragma once
// Reader and writer of .mcf configuration files, the text files in which an applet saves the
// values of its FG parameters per camera port and loads them again.
//
// Saving (what saveConfig does):
//   Fg_ConfigFileParser parser(nullptr, nullptr, false);
//   parser.collectText();                           // the writers fill a text in memory
//   parser.writeConfigFileHeader();                 // "[Kamerasektion]", "ConfigFileVersion=2.0;"
//   parser.writeConfigFile("Hersteller", vendor);   // Hersteller='...';
//   parser.writeConfigFileIntKey("AktivePort", 0);  // AktivePort=0;
//   parser.writePortSection(0);                     // [Port A]
//   parser.wrtiteConfigFileDoubleKey("FG_X", 40.0); // FG_X=40;
//   tools::saveReplacing(path, parser.takeText());  // written once, beside the target
// or, straight into a file: setSaveFile(path), the writers, then close() (0, or
// kFileAccessError when the text did not reach the file completely).
// Loading:
//   std::string bytes;
//   if (Fg_ConfigFileParser::readConfigFile(path, &bytes) != 0) ...  // missing, too large
//   Fg_ConfigFileParser parser(Fg_ConfigFileParser::Content{std::move(bytes)});
//   char text[kLinePieceSize];
//   parser.parseKeyFromLine("Typ", text);           // 0, or kKeyNotFound and "Error"
//   int32_t v; parser.parsePortIntKey(1, "FG_WIDTH", &v);  // 0, or -1 with v untouched
//
// A file is read whole once, split into pieces of at most 255 characters (stored files rely on
// that: see TextLines.h), and indexed once by its key lines, so a lookup costs a binary search,
// not a pass over the file. The answers are those of a search that starts at the beginning of the
// file every time: a port's keys are searched from the first line that contains its section text
// to the end of the file (not only to the next section), and a key line is one that begins with
// the key directly followed by '='. Numbers are written and read with '.' as the decimal point
// whatever the process locale is.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/files/TextLines.h"

namespace orvo::files {

class Fg_ConfigFileParser {
public:
    // The largest .mcf file read: 4 MiB. A saved configuration is about 10 KB; the limit only
    // keeps a wrong file (a disk image, a log) from being taken into memory whole.
    static constexpr std::size_t kMaxFileSize = std::size_t{4} << 20;

    // The bytes of a file read already (readConfigFile), or of any other source.
    struct Content {
        std::string bytes;
    };

    // With readOnly, reads the file at `path` whole when readConfigFile accepts it; otherwise no
    // file is open and every read finds nothing. Without readOnly, opens the regular file at a
    // path containing ".mcf" for reading and writing, as the stream constructor below takes a
    // stream. `traceFile` (may be null) receives the notes of setSaveFile.
    Fg_ConfigFileParser(std::FILE** traceFile, const char* path, bool readOnly);
    // Takes over an open stream, e.g. one from std::tmpfile(): it is read whole from its
    // beginning at the first lookup (again after a write), and the writers' text goes to it at
    // its position. The parser closes it.
    explicit Fg_ConfigFileParser(std::FILE* stream);
    // Reads from the text given; nothing can be written.
    explicit Fg_ConfigFileParser(Content content);
    // Writes what is still pending and closes the file when one is open (its outcome is lost:
    // call close() first when it matters).
    ~Fg_ConfigFileParser();

    Fg_ConfigFileParser(const Fg_ConfigFileParser&) = delete;
    Fg_ConfigFileParser& operator=(const Fg_ConfigFileParser&) = delete;

    // True when the path contains ".mcf" anywhere (case-sensitive); false for null.
    static bool checkFileType(const char* path);
    // True when the path names a regular file that can be opened for reading (a FIFO, device or
    // folder is refused without waiting on it).
    static bool checkFileExist(const char* path);
    // The bytes of the configuration file at `path` into *bytes: 0; kFileNotFound for a null path,
    // one without ".mcf", or one that names no regular file that can be read; kFileFormatError for
    // a file larger than kMaxFileSize or one whose reading failed.
    static int readConfigFile(const char* path, std::string* bytes);

    // Creates or truncates `path` for writing and makes it the parser's file. False when the
    // path lacks ".mcf" or the file cannot be created.
    bool setSaveFile(const char* path);
    // Makes the writers fill a text in memory, for takeText(), in place of a file.
    void collectText();
    // The text the writers collected; the parser then holds none.
    std::string takeText();

    // True when the parser has a file, a stream or a text to read, or collects text.
    bool isOpen() const { return file_ != nullptr || hasText_ || collecting_; }

    // Writers: each adds its text to what goes to the file (in one piece, by close() or before a
    // read of a stream) or to the collected text. They return false when there is neither.
    bool writeConfigFileHeader();
    bool writePortSection(int port);
    bool writeConfigFile(const char* name, const char* text);       // name='text';
    bool writeConfigFileValue(const char* name, const char* text);  // name=text;
    bool writeConfigFileIntKey(const char* name, int32_t value);    // "%d"
    bool writeConfigFileUInt64Key(const char* name, uint64_t value);
    bool writeConfigFileInt64Key(const char* name, int64_t value);
    bool wrtiteConfigFileDoubleKey(const char* name, double value);  // "%.12g"

    // Writes what is pending, flushes and closes the file, and forgets any text read. 0 when the
    // whole text reached the file and the close succeeded, or when there was only a text to read;
    // kFileAccessError (-5001) otherwise, also when nothing is open.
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
    // The raw value text of any key, numbers included.
    int parsePortStringKey(int port, const char* key, char* buffer);

    // "[Port A]" for port 0, "[Port B]" for port 1 (no line end).
    static std::string portSectionName(int port);

    // Conversions of a value text; each returns 0.
    static int getIntValue(const char* text, int32_t* value);     // atoi rules
    static int getUInt64Value(const char* text, uint64_t* value); // decimal; no number: untouched
    static int getInt64Value(const char* text, int64_t* value);   // "%i" rules; no number: untouched
    static int getDoubleValue(const char* text, double* value);   // atof rules, '.' point

private:
    bool append(std::initializer_list<std::string_view> parts);
    bool writeKeyLine(const char* name, const char* value, bool quoted);
    // The pending text into the file; false when it did not get through.
    bool flushWritten();
    // Splits and indexes a text to read.
    void takeInText(std::string_view bytes);
    // The pieces to read, the stream read again first when it was written since; null when
    // there is nothing to read.
    const LinePieces* readable();
    // The first piece containing `text` (remembered per text); pieces_.size() when none does.
    std::size_t firstContaining(const char* text);
    // The first key line of `key` at or after piece `from`; pieces_.size() when there is none.
    std::size_t keyLineFrom(const char* key, std::size_t from) const;
    // parseKey into a local buffer; true when it delivered a value without "Error" in it.
    bool typedValue(const char* section, const char* key, char (&buffer)[kLinePieceSize]);

    std::FILE* file_ = nullptr;
    std::FILE** traceFile_ = nullptr;
    std::string written_;       // the writers' text not yet in the file, or collected
    bool writeFailed_ = false;
    bool collecting_ = false;
    bool readsFile_ = false;    // lookups read file_ (a stream, or a file opened for update)
    bool fileChanged_ = false;  // file_ must be read (again) before the next lookup
    bool hasText_ = false;
    LinePieces pieces_;
    // Every piece with a '=' in it, by the hash of its key name (the text before its first '=')
    // and then by its place: a lookup is a binary search and a check of the name.
    struct KeyLine {
        std::size_t hash;
        std::size_t piece;
        std::size_t nameLength;
        bool operator<(const KeyLine& other) const {
            return hash != other.hash ? hash < other.hash : piece < other.piece;
        }
    };
    std::vector<KeyLine> keyLines_;
    std::vector<std::pair<std::string, std::size_t>> firstContaining_;
};

}  // namespace orvo::files
