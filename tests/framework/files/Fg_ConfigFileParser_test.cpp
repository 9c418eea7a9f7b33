#include "framework/files/Fg_ConfigFileParser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "framework/files/FileStatus.h"
#include "framework/files/TextNumbers.h"
#include "tests/framework/files/TestFiles.h"

namespace orvo::files {
namespace {

using test::ScratchDir;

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

const PortValues kPorts[2] = {
    {1024, -1, 40.0, 1.0 / 3.0, UINT64_MAX, INT64_MIN, "", "/tmp/port a.lut"},
    {512, INT32_MAX, 1.5e-7, -2.5, 0, 42, "b.lut", ""},
};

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
        Fg_ConfigFileParser parser(nullptr, nullptr, false);
        ASSERT_TRUE(parser.setSaveFile(path.c_str()));
        writeSample(parser);
        EXPECT_EQ(parser.close(), 0);
    }
    EXPECT_EQ(test::readAll(path), test::readAll(test::goldenPath("sample.mcf")));

    Fg_ConfigFileParser parser(nullptr, path.c_str(), true);
    ASSERT_TRUE(parser.isOpen());
    char text[kLinePieceSize];
    EXPECT_EQ(parser.parseKeyFromLine("Hersteller", text), 0);
    EXPECT_STREQ(text, "Orvo");
    EXPECT_EQ(parser.parseKeyFromLine("Typ", text), 0);
    EXPECT_STREQ(text, "Cap_PairLiteFrameMosaic");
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
    if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma can be had here";
    ScratchDir dir;
    const std::string path = dir.path("comma.mcf");
    Fg_ConfigFileParser writer(nullptr, nullptr, false);
    ASSERT_TRUE(writer.setSaveFile(path.c_str()));
    writeSample(writer);
    ASSERT_EQ(writer.close(), 0);
    EXPECT_EQ(test::readAll(path), test::readAll(test::goldenPath("sample.mcf")));

    Fg_ConfigFileParser reader(nullptr, path.c_str(), true);
    double d = 0;
    EXPECT_EQ(reader.parsePortDoubleKey(1, "FG_EXPOSURE", &d), 0);
    EXPECT_EQ(d, 1.5e-7);
    EXPECT_EQ(reader.parsePortDoubleKey(1, "FG_FRAMESPERSEC", &d), 0);
    EXPECT_EQ(d, -2.5);
}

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
    return {};
}

TEST(ConfigFileParser, ReaderEdgeCases) {
    const std::string longValue(300, 'a');
    const std::string fillsPiece = "FG_Z=" + std::string(250, 'z');  // exactly 255 characters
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

TEST(ConfigFileParser, FileTypeIsAnyPathWithDotMcf) {
    EXPECT_TRUE(Fg_ConfigFileParser::checkFileType("camera.mcf"));
    EXPECT_TRUE(Fg_ConfigFileParser::checkFileType("camera.mcf.bak"));
    EXPECT_FALSE(Fg_ConfigFileParser::checkFileType("CAMERA.MCF"));
    EXPECT_FALSE(Fg_ConfigFileParser::checkFileType("camera_mcf"));
    EXPECT_FALSE(Fg_ConfigFileParser::checkFileType(nullptr));
}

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

TEST(ConfigFileParser, SaveFileThatCannotBeChosenIsTraced) {
    ScratchDir dir;
    const std::string tracePath = dir.path("parser.trace");
    std::FILE* trace = std::fopen(tracePath.c_str(), "w");
    ASSERT_NE(trace, nullptr);
    Fg_ConfigFileParser parser(&trace, nullptr, false);
    EXPECT_FALSE(parser.setSaveFile(dir.path("camera.txt").c_str()));
    EXPECT_FALSE(parser.setSaveFile(dir.path("no/such/folder/camera.mcf").c_str()));
    EXPECT_FALSE(parser.isOpen());
    std::fclose(trace);
    EXPECT_EQ(test::readAll(tracePath),
              "quorbIV::Error >> Config File is Invalid;\n"
              "quorbIV::Error >> Config File: fopen failed;\n");

    // Without a trace file the same failures write nothing anywhere and still fail.
    Fg_ConfigFileParser quiet(nullptr, nullptr, false);
    EXPECT_FALSE(quiet.setSaveFile(dir.path("camera.txt").c_str()));
}

// A full disk must not pass for a saved configuration.
TEST(ConfigFileParser, WriteErrorsAfterOpeningAreReported) {
    if (!test::haveFullDevice()) GTEST_SKIP() << "no /dev/full";
    ScratchDir dir;
    const std::string path = dir.path("full.mcf");
    std::filesystem::create_symlink("/dev/full", path);
    Fg_ConfigFileParser parser(nullptr, nullptr, false);
    ASSERT_TRUE(parser.setSaveFile(path.c_str()));
    EXPECT_FALSE(parser.writeConfigFileHeader());
    EXPECT_FALSE(parser.writeConfigFileIntKey("AktivePort", 0));
    EXPECT_EQ(parser.close(), kFileAccessError);

    // A failure early in the file is not forgotten by later writes.
    Fg_ConfigFileParser again(nullptr, nullptr, false);
    ASSERT_TRUE(again.setSaveFile(path.c_str()));
    again.writeConfigFileHeader();
    EXPECT_EQ(again.close(), kFileAccessError);
}

TEST(ConfigFileParser, StreamParserReadsBackWhatItWrote) {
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
