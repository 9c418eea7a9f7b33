// Feeds arbitrary bytes to the .mcf reader as a configuration file and checks what every
// reader promises: a status it documents, a value of at most 255 characters, "Error" exactly
// when a key is not found, and the answers of a reader that scans the file from its beginning
// for every lookup; plus a write-and-read-back of numbers taken from the input.

#include <cstring>
#include <string>

#include "framework/files/FileStatus.h"
#include "framework/files/Fg_ConfigFileParser.h"
#include "framework/files/TextNumbers.h"
#include "fuzz/FuzzInput.h"
#include "tests/framework/files/ScanningReader.h"

using namespace orvo::files;
using orvo::fuzz::require;

namespace {

const char* const kKeys[] = {"FG_WIDTH", "FG_TIMEOUT", "FG_EXPOSURE", "FG_LUT_CUSTOM_FILE", "",
                             "Error", "="};
const char* const kSections[] = {"[Port A]", "[Port B]", "[Kamerasektion]\n", ""};

void checkText(int status, const char* text) {
    require(status == 0 || status == kKeyNotFound);
    require(std::strlen(text) < kLinePieceSize);
    if (status == kKeyNotFound) require(std::strcmp(text, "Error") == 0);
}

void readPort(Fg_ConfigFileParser& parser, int port, const char* key) {
    char text[kLinePieceSize];
    checkText(parser.parsePortStringKey(port, key, text), text);
    int32_t i = 0;
    int64_t s = 0;
    uint64_t u = 0;
    double d = 0;
    require(parser.parsePortIntKey(port, key, &i) <= 0);
    require(parser.parsePortInt64Key(port, key, &s) <= 0);
    require(parser.parsePortUInt64Key(port, key, &u) <= 0);
    require(parser.parsePortDoubleKey(port, key, &d) <= 0);
}

// The indexed lookups answer as the scanning reader does on the same bytes.
void sameAsScanning(Fg_ConfigFileParser& parser, std::FILE* stream, const char* key) {
    char text[kLinePieceSize];
    std::string expected;
    require(parser.parseKeyFromLine(key, text) == scanning::keyFromLine(stream, key, &expected));
    require(expected == text);
    for (const char* section : kSections) {
        require(parser.parseKey(section, key, text) == scanning::key(stream, section, key, &expected));
        require(expected == text);
    }
}

// Numbers written by the parser read back as the same numbers (doubles to 12 digits).
void roundTrip(const uint8_t* data, std::size_t size) {
    int64_t integer = 0;
    double real = 0;
    std::memcpy(&integer, data, size < sizeof integer ? size : sizeof integer);
    std::memcpy(&real, data, size < sizeof real ? size : sizeof real);
    std::FILE* stream = std::tmpfile();
    if (stream == nullptr) return;
    Fg_ConfigFileParser parser(stream);
    parser.writePortSection(1);
    parser.writeConfigFileInt64Key("I", integer);
    parser.writeConfigFileUInt64Key("U", static_cast<uint64_t>(integer));
    parser.writeConfigFileIntKey("N", static_cast<int32_t>(integer));
    parser.wrtiteConfigFileDoubleKey("D", real);
    int64_t s = 0;
    uint64_t u = 0;
    int32_t n = 0;
    double d = 0;
    require(parser.parsePortInt64Key(1, "I", &s) == 0 && s == integer);
    require(parser.parsePortUInt64Key(1, "U", &u) == 0 && u == static_cast<uint64_t>(integer));
    require(parser.parsePortIntKey(1, "N", &n) == 0 && n == static_cast<int32_t>(integer));
    require(parser.parsePortDoubleKey(1, "D", &d) == 0);
    if (real == real && real - real == 0) {  // finite
        require(std::strcmp(formatDouble(d, 12).c_str(), formatDouble(real, 12).c_str()) == 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Fg_ConfigFileParser parser(Fg_ConfigFileParser::Content{bytes});

    char text[kLinePieceSize];
    checkText(parser.parseKeyFromLine("Hersteller", text), text);
    checkText(parser.parseKeyFromLine("Typ", text), text);
    int32_t activePort = 0;
    require(parser.parseIntKeyFromHeader("AktivePort", &activePort) <= 0);
    for (int port = 0; port < 2; ++port) {
        for (const char* key : kKeys) readPort(parser, port, key);
    }
    // A key named by the input itself: the text of its first line up to the first '='.
    std::string own = bytes.substr(0, bytes.find_first_of("=\n"));
    own = own.substr(0, own.find('\0'));
    readPort(parser, 0, own.c_str());
    checkText(parser.parseKeyFromLine(own.c_str(), text), text);

    if (std::FILE* stream = orvo::fuzz::streamOf(data, size)) {
        for (const char* key : kKeys) sameAsScanning(parser, stream, key);
        sameAsScanning(parser, stream, own.c_str());
        // A parser on the stream reads the same bytes.
        Fg_ConfigFileParser streamParser(stream);
        for (const char* key : kKeys) sameAsScanning(streamParser, stream, key);
    }

    roundTrip(data, size);
    return 0;
}
