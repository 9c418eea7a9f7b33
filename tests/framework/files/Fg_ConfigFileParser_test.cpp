/*
 * Exercises the camera configuration parser from both sides. A sample configuration, made of
 * header keys followed by two port sections, is written, compared byte for byte with the golden
 * file and read back to the same values. A table of small files fixes how each reader finds
 * sections and keys and what it answers on odd input. Other tests fix which paths are accepted,
 * that written text reaches the disk only when the parser closes, and that a file is read once
 * when the parser is made; a random test compares every lookup with a reader that scans the file
 * each time.
 */
#include "framework/files/Fg_ConfigFileParser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>

#include "framework/files/FileStatus.h"
#include "framework/files/TextNumbers.h"
#include "tests/framework/files/ScanningReader.h"
#include "tests/framework/files/TestFiles.h"

namespace orvo::files {
namespace {

using test::ScratchDir;

// The values of one port. writeSample writes kPorts in order, and the readback tests expect them
// unchanged, except port A's 1.0 / 3.0.
struct PortValues {
    int32_t width;
    int32_t timeout;
    double exposure;
    double framesPerSec;
    uint64_t pixelCount;
    int64_t offset64;
    const char* lutCustomFile;
    const char* lutSaveFile;
};

// Port A holds the signed and unsigned 64-bit extremes and an empty text, port B the largest int32
// and an empty save path, so each reader meets a boundary.
const PortValues kPorts[2] = {
    {1024, -1, 40.0, 1.0 / 3.0, UINT64_MAX, INT64_MIN, "", "/tmp/port a.lut"},
    {512, INT32_MAX, 1.5e-7, -2.5, 0, 42, "b.lut", ""},
};

// Writes the header keys and then both port sections. Each key goes into the section last started
// by writePortSection, so the order of calls is the file's layout. Choosing the target and closing
// are left to the caller.
void writeSample(Fg_ConfigFileParser& parser) {
    parser.writeConfigFileHeader();
    parser.writeConfigFile("Hersteller", "Orvo");
    parser.writeConfigFile("Typ", "Cap_PairLiteFrameMosaic");
    parser.writeConfigFile("Version", "1.2.3");
    parser.writeConfigFileIntKey("LoadAppletId", 40000);
    parser.writeConfigFileIntKey("AktivePort", 0);
    for (int port = 0; port < 2; ++port) {
        const PortValues& v = kPorts[port];
        parser.writePortSection(port);
        parser.writeConfigFileIntKey("FG_WIDTH", v.width);
        parser.writeConfigFileIntKey("FG_TIMEOUT", v.timeout);
        parser.wrtiteConfigFileDoubleKey("FG_EXPOSURE", v.exposure);
        parser.wrtiteConfigFileDoubleKey("FG_FRAMESPERSEC", v.framesPerSec);
        parser.writeConfigFileUInt64Key("FG_PIXELCOUNT", v.pixelCount);
        parser.writeConfigFileInt64Key("FG_OFFSET64", v.offset64);
        parser.writeConfigFile("FG_LUT_CUSTOM_FILE", v.lutCustomFile);
        parser.writeConfigFile("FG_LUT_SAVE_FILE", v.lutSaveFile);
    }
}

TEST(ConfigFileParser, SavedFileMatchesGoldenAndReadsBack) {
    ScratchDir dir;
    const std::string path = dir.path("saved.mcf");
    {
        // With no file to read, the save file must be chosen before any write can succeed.
        Fg_ConfigFileParser parser(nullptr, nullptr, false);
        ASSERT_TRUE(parser.setSaveFile(path.c_str()));
        writeSample(parser);
        // Nothing reaches the file line by line: the text is written once, when the parser closes.
        EXPECT_EQ(test::readAll(path), "");
        EXPECT_EQ(parser.close(), 0);
    }
    // The comparison is byte for byte, so any change to the written form, spacing or number format
    // fails here and in the cross-system goldens.
    EXPECT_EQ(test::readAll(path), test::readAll(test::goldenPath("sample.mcf")));

    Fg_ConfigFileParser parser(nullptr, path.c_str(), true);
    ASSERT_TRUE(parser.isOpen());
    char text[kLinePieceSize];
    EXPECT_EQ(parser.parseKeyFromLine("Hersteller", text), 0);
    EXPECT_STREQ(text, "Orvo");
    EXPECT_EQ(parser.parseKeyFromLine("Typ", text), 0);
    EXPECT_STREQ(text, "Cap_PairLiteFrameMosaic");
    // Starts at -7 so that a reader that writes nothing does not pass by chance.
    int32_t activePort = -7;
    EXPECT_EQ(parser.parseIntKeyFromHeader("AktivePort", &activePort), 0);
    EXPECT_EQ(activePort, 0);
    for (int port = 0; port < 2; ++port) {
        SCOPED_TRACE(port);
        const PortValues& v = kPorts[port];
        int32_t i = 0;
        double d = 0;
        uint64_t u = 1;
        int64_t s = 1;
        EXPECT_EQ(parser.parsePortIntKey(port, "FG_WIDTH", &i), 0);
        EXPECT_EQ(i, v.width);
        EXPECT_EQ(parser.parsePortIntKey(port, "FG_TIMEOUT", &i), 0);
        EXPECT_EQ(i, v.timeout);
        EXPECT_EQ(parser.parsePortDoubleKey(port, "FG_EXPOSURE", &d), 0);
        EXPECT_EQ(d, v.exposure);
        // Twelve significant digits are what the file keeps of a double.
        EXPECT_EQ(parser.parsePortDoubleKey(port, "FG_FRAMESPERSEC", &d), 0);
        EXPECT_EQ(d, port == 0 ? 0.333333333333 : -2.5);
        EXPECT_EQ(parser.parsePortUInt64Key(port, "FG_PIXELCOUNT", &u), 0);
        EXPECT_EQ(u, v.pixelCount);
        EXPECT_EQ(parser.parsePortInt64Key(port, "FG_OFFSET64", &s), 0);
        EXPECT_EQ(s, v.offset64);
        EXPECT_EQ(parser.parsePortStringKey(port, "FG_LUT_CUSTOM_FILE", text), 0);
        EXPECT_STREQ(text, v.lutCustomFile);
        EXPECT_EQ(parser.parsePortStringKey(port, "FG_LUT_SAVE_FILE", text), 0);
        EXPECT_STREQ(text, v.lutSaveFile);
    }
}

// The host's locale never changes what a configuration file holds.
TEST(ConfigFileParser, CommaLocaleWritesAndReadsTheSameFile) {
    test::CommaLocale comma;
    // Without such a locale the test is skipped, since the ordinary locale could not show the
    // difference.
    if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma can be had here";
    ScratchDir dir;
    const std::string path = dir.path("comma.mcf");
    Fg_ConfigFileParser writer(nullptr, nullptr, false);
    ASSERT_TRUE(writer.setSaveFile(path.c_str()));
    writeSample(writer);
    ASSERT_EQ(writer.close(), 0);
    // This is the same golden file as under the ordinary locale: the writer prints a point, not
    // the locale's comma.
    EXPECT_EQ(test::readAll(path), test::readAll(test::goldenPath("sample.mcf")));

    Fg_ConfigFileParser reader(nullptr, path.c_str(), true);
    double d = 0;
    // Port B's values carry a fraction and an exponent, which a reader following the locale would
    // stop short of at the point.
    EXPECT_EQ(reader.parsePortDoubleKey(1, "FG_EXPOSURE", &d), 0);
    EXPECT_EQ(d, 1.5e-7);
    EXPECT_EQ(reader.parsePortDoubleKey(1, "FG_FRAMESPERSEC", &d), 0);
    EXPECT_EQ(d, -2.5);
}

// Which of the parser's readers read() calls for a case.
enum class Reader { Int, Int64, UInt64, Double, String, HeaderInt, FromLine };

struct ReaderCase {
    const char* what;
    std::string file;
    Reader reader;
    int port;
    const char* key;
    int status;
    std::string value;  // the text read, or the number (untouched numbers stay 12345)
};

// Calls the case's reader and returns, as text, what the reader left in its output. Outputs start
// as "untouched" and 12345, so a reader that writes nothing shows as that value. Doubles are
// printed with twelve significant digits, the precision the file keeps.
std::string read(Fg_ConfigFileParser& parser, const ReaderCase& c, int* status) {
    char text[kLinePieceSize] = "untouched";
    int32_t i = 12345;
    int64_t s = 12345;
    uint64_t u = 12345;
    double d = 12345;
    switch (c.reader) {
        case Reader::Int: *status = parser.parsePortIntKey(c.port, c.key, &i); return std::to_string(i);
        case Reader::Int64: *status = parser.parsePortInt64Key(c.port, c.key, &s); return std::to_string(s);
        case Reader::UInt64: *status = parser.parsePortUInt64Key(c.port, c.key, &u); return std::to_string(u);
        case Reader::Double: *status = parser.parsePortDoubleKey(c.port, c.key, &d); return formatDouble(d, 12).c_str();
        case Reader::String: *status = parser.parsePortStringKey(c.port, c.key, text); return text;
        case Reader::HeaderInt: *status = parser.parseIntKeyFromHeader(c.key, &i); return std::to_string(i);
        case Reader::FromLine: *status = parser.parseKeyFromLine(c.key, text); return text;
    }
    // Reached only for a value outside the enumerators.
    return {};
}

TEST(ConfigFileParser, ReaderEdgeCases) {
    // Longer than a line piece, so the string reader returns only the first 250 characters after
    // "FG_S=".
    const std::string longValue(300, 'a');
    const std::string fillsPiece = "FG_Z=" + std::string(250, 'z');  // exactly 255 characters
    // Numeric readers report a missing key with -1 and leave their output alone; the text readers
    // report kKeyNotFound and write "Error". The 32-bit reader reads decimal only and stops at
    // 'x', while the 64-bit readers take 0x and a leading 0 as hexadecimal and octal. A quote, ';'
    // or '=' ends a quoted text, and the int reader returns -1 for a value containing Error.
    const ReaderCase cases[] = {
        {"a key missing under port A is found under port B", "[Port A]\nFG_A=1;\n\n[Port B]\nFG_B=2;\n", Reader::Int, 0, "FG_B", 0, "2"},
        {"port B does not look back into port A", "[Port A]\nFG_A=1;\n\n[Port B]\nFG_B=2;\n", Reader::Int, 1, "FG_A", -1, "12345"},
        {"a key above its section is not found", "FG_X=5;\n[Port A]\n", Reader::Int, 0, "FG_X", -1, "12345"},
        {"a missing text key reads Error", "FG_X=5;\n[Port A]\n", Reader::String, 0, "FG_X", kKeyNotFound, "Error"},
        {"a missing section reads Error", "[Port B]\nFG_X=5;\n", Reader::String, 0, "FG_X", kKeyNotFound, "Error"},
        {"the header section", "[Kamerasektion]\n\nAktivePort=3;\n", Reader::HeaderInt, 0, "AktivePort", 0, "3"},
        {"a header line with trailing blanks is no header", "[Kamerasektion]  \nAktivePort=3;\n", Reader::HeaderInt, 0, "AktivePort", -1, "12345"},
        {"a header line without a line end is no header", "AktivePort=3;\n[Kamerasektion]", Reader::HeaderInt, 0, "AktivePort", -1, "12345"},
        {"the port section is found with text after it", "[Port A] saved by hand\nFG_X=5;\n", Reader::Int, 0, "FG_X", 0, "5"},
        {"a blank before '=' hides the key", "[Port A]\nFG_X =5;\n", Reader::Int, 0, "FG_X", -1, "12345"},
        {"blanks before the key hide it", "[Port A]\n  FG_X=5;\n", Reader::Int, 0, "FG_X", -1, "12345"},
        {"a longer key with the same beginning is another key", "[Port A]\nFG_XY=9;\nFG_X=5;\n", Reader::Int, 0, "FG_X", 0, "5"},
        {"only the longer key present", "[Port A]\nFG_XY=9;\n", Reader::Int, 0, "FG_X", -1, "12345"},
        {"empty quotes read as the empty text", "[Port A]\nFG_S='';\n", Reader::String, 0, "FG_S", 0, ""},
        {"a number without ';'", "[Port A]\nFG_X=5\n", Reader::Int, 0, "FG_X", 0, "5"},
        {"a bare text keeps its line feed", "[Port A]\nFG_S=abc\n", Reader::String, 0, "FG_S", 0, "abc\n"},
        {"a bare text keeps its line end, whichever system wrote it", "[Port A]\r\nFG_S=abc\r\n", Reader::String, 0, "FG_S", 0, "abc\n"},
        {"a number on a CR LF line", "[Port A]\r\nFG_X=5;\r\n", Reader::Int, 0, "FG_X", 0, "5"},
        {"a quote ends a text", "[Port A]\nFG_S='it's';\n", Reader::String, 0, "FG_S", 0, "it"},
        {"a ';' ends a text", "[Port A]\nFG_S='a;b';\n", Reader::String, 0, "FG_S", 0, "a"},
        {"a '=' ends a text", "[Port A]\nFG_S='a=b';\n", Reader::String, 0, "FG_S", 0, "a"},
        {"0x10 is hexadecimal for 64 bits", "[Port A]\nFG_X=0x10;\n", Reader::Int64, 0, "FG_X", 0, "16"},
        {"0x10 is 0 for 32 bits", "[Port A]\nFG_X=0x10;\n", Reader::Int, 0, "FG_X", 0, "0"},
        {"010 is octal for 64 bits", "[Port A]\nFG_X=010;\n", Reader::Int64, 0, "FG_X", 0, "8"},
        {"010 is decimal for 32 bits", "[Port A]\nFG_X=010;\n", Reader::Int, 0, "FG_X", 0, "10"},
        {"an unsigned text without a number leaves the value", "[Port A]\nFG_U=abc;\n", Reader::UInt64, 0, "FG_U", 0, "12345"},
        {"a double", "[Port A]\nFG_D=0.333333333333;\n", Reader::Double, 0, "FG_D", 0, "0.333333333333"},
        {"the text reader gives a number's raw text", "[Port A]\nFG_X=0x10;\n", Reader::String, 0, "FG_X", 0, "0x10"},
        {"the text reader gives a double's raw text", "[Port A]\nFG_D=-1.5e-07 ;\n", Reader::String, 0, "FG_D", 0, "-1.5e-07 "},
        {"a value that contains Error", "[Port A]\nFG_X=NoError;\n", Reader::Int, 0, "FG_X", -1, "12345"},
        {"a missing value at the end of the file", "[Port A]\nFG_X=", Reader::Int, 0, "FG_X", 0, "0"},
        {"a missing text value at the end of the file", "[Port A]\nFG_S=", Reader::String, 0, "FG_S", 0, ""},
        {"a long value is cut at the end of the first piece", "[Port A]\nFG_S=" + longValue + "\n", Reader::String, 0, "FG_S", 0, std::string(250, 'a')},
        {"a later piece of a long line can be a key line", "[Port A]\n" + fillsPiece + "FG_Y=7;\n", Reader::Int, 0, "FG_Y", 0, "7"},
        {"a header value is the text between the quotes", "[Kamerasektion]\nHersteller='Orvo';\n", Reader::FromLine, 0, "Hersteller", 0, "Orvo"},
        {"a header key need not begin its line", "  Hersteller='Orvo';\n", Reader::FromLine, 0, "Hersteller", 0, "Orvo"},
        {"an earlier line with the key text in a value wins", "Typ='Hersteller';\nHersteller='Orvo';\n", Reader::FromLine, 0, "Hersteller", 0, "Hersteller"},
        {"an unquoted header value keeps ';' and the line feed", "LoadAppletId=7;\n", Reader::FromLine, 0, "LoadAppletId", 0, "7;\n"},
        {"a header key with no value", "Hersteller\n", Reader::FromLine, 0, "Hersteller", 0, ""},
        {"a missing header key", "Typ='X';\n", Reader::FromLine, 0, "Hersteller", kKeyNotFound, "Error"},
        {"a null key at a port reader", "[Port A]\nFG_X=5;\n", Reader::Int, 0, nullptr, -1, "12345"},
        {"a null key at the text reader", "[Port A]\nFG_X=5;\n", Reader::String, 0, nullptr, -1, "untouched"},
    };
    ScratchDir dir;
    // All cases reuse one file name. Each parser is made after its file is written, since a parser
    // reads its file only when it is made.
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.write("case.mcf", c.file);
        Fg_ConfigFileParser parser(nullptr, path.c_str(), true);
        ASSERT_TRUE(parser.isOpen());
        int status = 99;
        EXPECT_EQ(read(parser, c, &status), c.value);
        EXPECT_EQ(status, c.status);
    }
}

// A configuration path is one that contains ".mcf" anywhere, in lower case; a null path is
// refused.
TEST(ConfigFileParser, FileTypeIsAnyPathWithDotMcf) {
    EXPECT_TRUE(Fg_ConfigFileParser::checkFileType("camera.mcf"));
    EXPECT_TRUE(Fg_ConfigFileParser::checkFileType("camera.mcf.bak"));
    EXPECT_FALSE(Fg_ConfigFileParser::checkFileType("CAMERA.MCF"));
    EXPECT_FALSE(Fg_ConfigFileParser::checkFileType("camera_mcf"));
    EXPECT_FALSE(Fg_ConfigFileParser::checkFileType(nullptr));
}

// A parser whose file was refused or is missing is not open. String lookups give kKeyNotFound and
// "Error", numeric ones give -1 and keep the value, writes fail and close reports
// kFileAccessError.
TEST(ConfigFileParser, WithoutAnOpenFileNothingIsFound) {
    ScratchDir dir;
    const std::string notMcf = dir.write("camera.txt", "[Port A]\nFG_X=5;\n");
    const std::string missing = dir.path("missing.mcf");
    for (const std::string& path : {notMcf, missing}) {
        SCOPED_TRACE(path);
        Fg_ConfigFileParser parser(nullptr, path.c_str(), true);
        EXPECT_FALSE(parser.isOpen());
        char text[kLinePieceSize];
        EXPECT_EQ(parser.parsePortStringKey(0, "FG_X", text), kKeyNotFound);
        EXPECT_STREQ(text, "Error");
        int32_t v = 3;
        EXPECT_EQ(parser.parsePortIntKey(0, "FG_X", &v), -1);
        EXPECT_EQ(v, 3);
        EXPECT_FALSE(parser.writeConfigFileIntKey("FG_X", 1));
        EXPECT_EQ(parser.close(), kFileAccessError);
    }
}

// The trace file is passed by address. Each refused save file adds one line to it: the first for a
// path without .mcf, the second for a folder that does not exist.
TEST(ConfigFileParser, SaveFileThatCannotBeChosenIsTraced) {
    ScratchDir dir;
    const std::string tracePath = dir.path("parser.trace");
    std::FILE* trace = std::fopen(tracePath.c_str(), "w");
    ASSERT_NE(trace, nullptr);
    Fg_ConfigFileParser parser(&trace, nullptr, false);
    EXPECT_FALSE(parser.setSaveFile(dir.path("camera.txt").c_str()));
    EXPECT_FALSE(parser.setSaveFile(dir.path("no/such/folder/camera.mcf").c_str()));
    EXPECT_FALSE(parser.isOpen());
    // Closing flushes the trace, which readAll would otherwise find short.
    std::fclose(trace);
    EXPECT_EQ(test::readAll(tracePath),
              "quorbIV::Error >> Config File is Invalid;\n"
              "quorbIV::Error >> Config File: fopen failed;\n");

    // Without a trace file the same failures write nothing anywhere and still fail.
    Fg_ConfigFileParser quiet(nullptr, nullptr, false);
    EXPECT_FALSE(quiet.setSaveFile(dir.path("camera.txt").c_str()));
}

// A full disk must not pass for a saved configuration. The text goes to the file in one piece
// when the parser closes, and close() reports what became of it.
TEST(ConfigFileParser, WriteErrorsAreReportedByClose) {
    // Writing to /dev/full always fails for lack of space, so this test runs only where that
    // device exists.
    if (!test::haveFullDevice()) GTEST_SKIP() << "no /dev/full";
    ScratchDir dir;
    const std::string path = dir.path("full.mcf");
    // The link's name ends in .mcf so that setSaveFile accepts it, while the bytes go to
    // /dev/full.
    std::filesystem::create_symlink("/dev/full", path);
    Fg_ConfigFileParser parser(nullptr, nullptr, false);
    ASSERT_TRUE(parser.setSaveFile(path.c_str()));
    // Writes only collect text, so they succeed even here; the failure comes out in close.
    EXPECT_TRUE(parser.writeConfigFileHeader());
    EXPECT_TRUE(parser.writeConfigFileIntKey("AktivePort", 0));
    EXPECT_EQ(parser.close(), kFileAccessError);

    // A second parser shows that a text as short as the header alone is also reported.
    Fg_ConfigFileParser again(nullptr, nullptr, false);
    ASSERT_TRUE(again.setSaveFile(path.c_str()));
    again.writeConfigFileHeader();
    EXPECT_EQ(again.close(), kFileAccessError);
}

// Collected in memory, the text of a saved file.
TEST(ConfigFileParser, CollectedTextIsTheSavedText) {
    Fg_ConfigFileParser collector(nullptr, nullptr, false);
    // Before collectText, a parser with no save file refuses writes and returns false.
    EXPECT_FALSE(collector.writeConfigFileIntKey("FG_X", 1)) << "no file and no collecting";
    collector.collectText();
    EXPECT_TRUE(collector.isOpen());
    writeSample(collector);
    // takeText hands over the collected text and empties it, so a second call gives the empty
    // text.
    EXPECT_EQ(collector.takeText(), test::readAll(test::goldenPath("sample.mcf")));
    EXPECT_EQ(collector.takeText(), "");
}

// A file is read once: what happens to it on disk afterwards changes no answer.
TEST(ConfigFileParser, AFileIsReadOnceWhenTheParserIsMade) {
    ScratchDir dir;
    const std::string path = dir.write("once.mcf", "[Port A]\nFG_X=5;\n");
    Fg_ConfigFileParser parser(nullptr, path.c_str(), true);
    // This rewrite, and the removal below, come after the parser has read the file, so they change
    // none of its answers.
    dir.write("once.mcf", "[Port A]\nFG_X=6;\nFG_Y=7;\n");
    int32_t v = 0;
    EXPECT_EQ(parser.parsePortIntKey(0, "FG_X", &v), 0);
    EXPECT_EQ(v, 5);
    EXPECT_EQ(parser.parsePortIntKey(0, "FG_Y", &v), -1);
    std::filesystem::remove(path);
    EXPECT_EQ(parser.parsePortIntKey(0, "FG_X", &v), 0);
    EXPECT_EQ(parser.close(), 0);
    EXPECT_EQ(parser.parsePortIntKey(0, "FG_X", &v), -1) << "a closed parser has nothing to read";
}

TEST(ConfigFileParser, ReadConfigFileSaysWhatItRefused) {
    ScratchDir dir;
    const std::string good = dir.write("good.mcf", "[Kamerasektion]\n");
    // A file one byte over kMaxFileSize is refused with kFileFormatError, while a file of exactly
    // that size is accepted.
    const std::string big = dir.write("big.mcf", std::string(Fg_ConfigFileParser::kMaxFileSize + 1, 'x'));
    const std::string atLimit = dir.write("limit.mcf", std::string(Fg_ConfigFileParser::kMaxFileSize, 'x'));
    // A folder whose name ends in .mcf, to show that readConfigFile wants a regular file.
    std::filesystem::create_directories(dir.path("folder.mcf"));
    struct Case {
        const char* what;
        std::string path;
        int status;
        bool exists;  // what checkFileExist says
    };
    // checkFileExist does not apply the .mcf rule and does not count a folder as a file. So
    // good.txt exists but is refused, while the folder counts as missing.
    const Case cases[] = {
        {"a regular file", good, 0, true},
        {"a file as large as allowed", atLimit, 0, true},
        {"a file larger than allowed", big, kFileFormatError, true},
        {"a missing file", dir.path("missing.mcf"), kFileNotFound, false},
        {"a folder named like a configuration file", dir.path("folder.mcf"), kFileNotFound, false},
        {"a path without .mcf", dir.write("good.txt", "[Kamerasektion]\n"), kFileNotFound, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = "kept";
        EXPECT_EQ(Fg_ConfigFileParser::readConfigFile(c.path.c_str(), &bytes), c.status);
        // A refused read leaves the caller's string as it was.
        if (c.status != 0) {
            EXPECT_EQ(bytes, "kept");
        }
        Fg_ConfigFileParser parser(nullptr, c.path.c_str(), true);
        // The parser opens exactly the files that readConfigFile accepts.
        EXPECT_EQ(parser.isOpen(), c.status == 0);
        EXPECT_EQ(Fg_ConfigFileParser::checkFileExist(c.path.c_str()), c.exists);
    }
    std::string bytes;
    EXPECT_EQ(Fg_ConfigFileParser::readConfigFile(nullptr, &bytes), kFileNotFound);
    EXPECT_EQ(Fg_ConfigFileParser::readConfigFile(good.c_str(), &bytes), 0);
    EXPECT_EQ(bytes, "[Kamerasektion]\n");
}

// Random files from the pieces that matter to the lookups (section texts, key names, '=', quotes,
// line ends, NULs, lines longer than a piece): the indexed parser answers every lookup as the
// scanning reader does.
TEST(ConfigFileParser, AnswersAsAReaderThatScansTheFileEveryTime) {
    // Repeated tokens weigh the draw toward line feeds, '=' and FG_X. The NUL is built with
    // std::string(1, '\0') because a string literal would end before it.
    const std::string tokens[] = {"[Port A]", "[Port B]", "[Kamerasektion]", "\n", "\n", "\n", "\r\n", "\r",
                                  "=", "=", "'", ";", "FG_X", "FG_X", "FG_XY", "FG_Y", "Hersteller", "Typ",
                                  " ", "5", "-12", "abc", std::string(1, '\0'), "Error"};
    // Besides real key names, the keys include the empty text, '=', texts containing '=' and
    // Error, the text readers' failure answer.
    const char* const keys[] = {"FG_X", "FG_XY", "FG_Y", "", "=", "FG_X=", "X=5", "Hersteller", "Typ", "Error"};
    // The sections include one that is never generated, the header with its line end, the empty
    // text, and a bare '=' or line feed.
    const char* const sections[] = {"[Port A]", "[Port B]", "[Port C]", "[Kamerasektion]\n", "", "=", "\n"};
    // A fixed seed makes every run build the same 1500 files, and std::mt19937's output is fixed
    // by the standard, so the files are the same on each system.
    std::mt19937 random(20240611);
    for (int round = 0; round < 1500; ++round) {
        std::string bytes;
        const int count = static_cast<int>(random() % 60);
        for (int i = 0; i < count; ++i) {
            // A pick one past the last token stands for a run of 0 to 299 'a's.
            const unsigned pick = random() % (std::size(tokens) + 1);
            // Now and then a run long enough to span pieces.
            bytes += pick < std::size(tokens) ? tokens[pick] : std::string(random() % 300, 'a');
        }
        SCOPED_TRACE(testing::PrintToString(bytes));
        // The scanning reader works on a FILE*, so the bytes also go into a temporary file; the
        // parser under test gets them from memory through Content.
        std::FILE* stream = std::tmpfile();
        ASSERT_NE(stream, nullptr);
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), stream), bytes.size());
        Fg_ConfigFileParser parser(Fg_ConfigFileParser::Content{bytes});
        char text[kLinePieceSize];
        std::string expected;
        for (const char* key : keys) {
            SCOPED_TRACE(key);
            // The scanning reader's status and text are the expected answer for misses too, so the
            // text written on a miss must also match.
            int status = scanning::keyFromLine(stream, key, &expected);
            // ASSERT stops at the first disagreement, so the trace names a single file, key and
            // section.
            ASSERT_EQ(parser.parseKeyFromLine(key, text), status);
            ASSERT_EQ(text, expected);
            for (const char* section : sections) {
                SCOPED_TRACE(testing::PrintToString(std::string(section)));
                status = scanning::key(stream, section, key, &expected);
                ASSERT_EQ(parser.parseKey(section, key, text), status);
                ASSERT_EQ(text, expected);
            }
        }
        std::fclose(stream);
    }
}

TEST(ConfigFileParser, StreamParserReadsBackWhatItWrote) {
    // A parser made on an open stream reads back the keys written to that stream, here FG_X under
    // port B.
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    Fg_ConfigFileParser parser(stream);
    parser.writePortSection(1);
    parser.writeConfigFileIntKey("FG_X", 7);
    int32_t v = 0;
    EXPECT_EQ(parser.parsePortIntKey(1, "FG_X", &v), 0);
    EXPECT_EQ(v, 7);
    EXPECT_EQ(Fg_ConfigFileParser::portSectionName(0), "[Port A]");
    EXPECT_EQ(Fg_ConfigFileParser::portSectionName(1), "[Port B]");
}

}  // namespace
}  // namespace orvo::files
