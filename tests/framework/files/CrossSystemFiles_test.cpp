// Files that travel between the two systems. The writers use text-mode streams, so the Windows
// build ends its lines with "\r\n" and the Linux build with "\n"; a camera set up on one machine
// is loaded on the other, so the readers of each build must give the same values for both
// forms. golden/ holds the Linux form, golden/crlf/ the same files as the Windows build writes
// them; each build checks that it writes exactly its own form and reads both.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/files/ConfigStore.h"
#include "framework/files/Fg_ConfigFileParser.h"
#include "framework/files/LutDataFile.h"
#include "framework/files/TextLines.h"
#include "tests/framework/files/TestFiles.h"

namespace orvo::files {
namespace {

using test::ScratchDir;

// The files that each golden folder holds and that writeAll writes; the tests below loop over all
// five in both forms.
const char* const kGoldenFiles[] = {"sample.mcf", "gray.lut", "rgb.lut", "knee.lut", "rgbknee.lut"};

std::string lfGolden(const std::string& name) {
    return test::goldenPath(name);
}

std::string crlfGolden(const std::string& name) {
    return test::goldenPath("crlf/" + name);
}

// The bytes as they are on disk, line ends included.
std::string readBytes(const std::string& path) {
    // Binary mode keeps the Windows runtime from turning "\r\n" into "\n" while reading, which
    // would make both forms look alike.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Puts a CR before every LF, so "a\nb\n" becomes "a\r\nb\r\n". A CR already standing before an LF
// would be doubled.
std::string withCrlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// The count is taken from the vector before it is moved into the channel, because after the move
// the parameter's size no longer tells it.
LutChannel lut(std::vector<int32_t> values, int32_t id) {
    LutChannel c;
    c.nrOfElements = static_cast<uint32_t>(values.size());
    c.values = std::move(values);
    c.id = id;
    return c;
}

// The gray values include both ends of the 32-bit range and a negative, so a sign or width lost
// while writing or reading shows up.
const std::vector<int32_t> kGray = {0, 1, -2, 100, INT32_MAX, INT32_MIN, 7, 4095};
const std::vector<int32_t> kRed = {0, 10, 20, 30};
const std::vector<int32_t> kGreen = {1, 11, 21, 31};
const std::vector<int32_t> kBlue = {2, 12, 22, 4095};

// Writes every golden file with this build's writers into `dir`.
void writeAll(const ScratchDir& dir) {
    {
        // No trace file and no file to read: the target is chosen by setSaveFile. An ASSERT in
        // here returns only from writeAll, not from the test.
        Fg_ConfigFileParser parser(nullptr, nullptr, false);
        ASSERT_TRUE(parser.setSaveFile(dir.path("sample.mcf").c_str()));
        parser.writeConfigFileHeader();
        parser.writeConfigFile("Hersteller", "Orvo");
        parser.writeConfigFile("Typ", "Cap_PairLiteFrameMosaic");
        parser.writeConfigFile("Version", "1.2.3");
        parser.writeConfigFileIntKey("LoadAppletId", 40000);
        parser.writeConfigFileIntKey("AktivePort", 0);
        parser.writePortSection(0);
        parser.writeConfigFileIntKey("FG_WIDTH", 1024);
        parser.writeConfigFileIntKey("FG_TIMEOUT", -1);
        parser.wrtiteConfigFileDoubleKey("FG_EXPOSURE", 40.0);
        // One third has more digits than the file keeps, so the readers expect 0.333333333333 back
        // rather than 1.0 / 3.0.
        parser.wrtiteConfigFileDoubleKey("FG_FRAMESPERSEC", 1.0 / 3.0);
        parser.writeConfigFileUInt64Key("FG_PIXELCOUNT", UINT64_MAX);
        parser.writeConfigFileInt64Key("FG_OFFSET64", INT64_MIN);
        parser.writeConfigFile("FG_LUT_CUSTOM_FILE", "");
        parser.writeConfigFile("FG_LUT_SAVE_FILE", "/tmp/port a.lut");
        parser.writePortSection(1);
        parser.writeConfigFileIntKey("FG_WIDTH", 512);
        parser.writeConfigFileIntKey("FG_TIMEOUT", INT32_MAX);
        parser.wrtiteConfigFileDoubleKey("FG_EXPOSURE", 1.5e-7);
        parser.wrtiteConfigFileDoubleKey("FG_FRAMESPERSEC", -2.5);
        parser.writeConfigFileUInt64Key("FG_PIXELCOUNT", 0);
        parser.writeConfigFileInt64Key("FG_OFFSET64", 42);
        parser.writeConfigFile("FG_LUT_CUSTOM_FILE", "b.lut");
        parser.writeConfigFile("FG_LUT_SAVE_FILE", "");
        // The text reaches the file in close, which gives 0 when it was written.
        ASSERT_EQ(parser.close(), 0);
    }
    // One handle serves all four LUT files. Each write through its pointer is followed by
    // closeLutFile before the next write uses it.
    std::FILE* cell;
    initLutFileHandle(&cell);
    ASSERT_EQ(writeGrayLut(&cell, dir.path("gray.lut").c_str(), lut(kGray, 3)), 0);
    ASSERT_EQ(closeLutFile(&cell), 0);
    ASSERT_EQ(writeRgbLut(&cell, dir.path("rgb.lut").c_str(), lut(kRed, 0), lut(kGreen, 1), lut(kBlue, 2)), 0);
    ASSERT_EQ(closeLutFile(&cell), 0);
    // A knee channel is given as its values and then a count; the reader in
    // LutFilesReadToTheSameValues receives the same count with no values.
    ASSERT_EQ(writeKneeLut(&cell, dir.path("knee.lut").c_str(), KneeLutChannel{{0.0, 0.5, 1.0 / 3.0}, 3},
                           "knee points of port A"),
              0);
    ASSERT_EQ(closeLutFile(&cell), 0);
    ASSERT_EQ(writeRgbKneeLut(&cell, dir.path("rgbknee.lut").c_str(), KneeLutChannel{{0.25, 1.0}, 2},
                              KneeLutChannel{{-0.125, 2.0}, 2}, KneeLutChannel{{1e-12, 100.0}, 2}),
              0);
    ASSERT_EQ(closeLutFile(&cell), 0);
}

// The two committed forms differ in their line ends only, so a value read differently from
// them is the reader's doing.
TEST(CrossSystemFiles, WindowsGoldenIsTheLinuxGoldenWithCrlfLineEnds) {
    for (const char* name : kGoldenFiles) {
        SCOPED_TRACE(name);
        const std::string lf = readBytes(lfGolden(name));
        // An empty file would make the comparison below pass trivially.
        ASSERT_FALSE(lf.empty());
        // withCrlf doubles any CR that already stands before an LF, so the Linux form must hold
        // none for the comparison to mean anything.
        ASSERT_EQ(lf.find('\r'), std::string::npos);
        EXPECT_EQ(readBytes(crlfGolden(name)), withCrlf(lf));
    }
}

TEST(CrossSystemFiles, WritersProduceThisSystemsForm) {
    ScratchDir dir;
    // This stops the test where an ASSERT inside writeAll failed, instead of comparing
    // half-written files.
    ASSERT_NO_FATAL_FAILURE(writeAll(dir));
    for (const char* name : kGoldenFiles) {
        SCOPED_TRACE(name);
#ifdef _WIN32
        EXPECT_EQ(readBytes(dir.path(name)), readBytes(crlfGolden(name)));
#else
        EXPECT_EQ(readBytes(dir.path(name)), readBytes(lfGolden(name)));
#endif
    }
}

// The parameter picks the golden folder, false for the LF form and true for the CR LF form, so
// every TEST_P runs once on each.
class EitherLineEnd : public testing::TestWithParam<bool> {
protected:
    std::string golden(const std::string& name) const { return GetParam() ? crlfGolden(name) : lfGolden(name); }
};

INSTANTIATE_TEST_SUITE_P(Forms, EitherLineEnd, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Crlf" : "Lf"; });

// What loading a configuration checks before it reads the ports: maker, applet, active port.
void expectHeaderKeys(const std::string& path) {
    Fg_ConfigFileParser parser(nullptr, path.c_str(), true);
    ASSERT_TRUE(parser.isOpen());
    char text[kLinePieceSize];
    EXPECT_EQ(parser.parseKeyFromLine("Hersteller", text), 0);
    EXPECT_STREQ(text, "Orvo");
    EXPECT_EQ(parser.parseKeyFromLine("Typ", text), 0);
    EXPECT_STREQ(text, "Cap_PairLiteFrameMosaic");
    // Starts at a value that neither header key holds, so a reader that leaves it alone fails; it
    // is then reused for the second key.
    int32_t header = -7;
    EXPECT_EQ(parser.parseIntKeyFromHeader("AktivePort", &header), 0);
    EXPECT_EQ(header, 0);
    EXPECT_EQ(parser.parseIntKeyFromHeader("LoadAppletId", &header), 0);
    EXPECT_EQ(header, 40000);
}

TEST(CrossSystemFiles, HeaderKeysOfALinuxFile) {
    expectHeaderKeys(lfGolden("sample.mcf"));
}

// The header section is searched as the text "[Kamerasektion]\n": a CR LF file must still be
// found on every system, or a configuration saved on Windows is refused elsewhere.
TEST(CrossSystemFiles, HeaderKeysOfAWindowsFile) {
    expectHeaderKeys(crlfGolden("sample.mcf"));
}

TEST_P(EitherLineEnd, PortKeysReadToTheSameValues) {
    Fg_ConfigFileParser parser(nullptr, golden("sample.mcf").c_str(), true);
    ASSERT_TRUE(parser.isOpen());
    char text[kLinePieceSize];
    struct Port {
        int32_t width, timeout;
        double exposure, framesPerSec;
        uint64_t pixelCount;
        int64_t offset64;
        const char* custom;
        const char* save;
    };
    // Port A's rate has twelve digits because that is what the file holds of 1.0 / 3.0. Exact
    // comparison works because both forms carry the same text.
    const Port ports[2] = {
        {1024, -1, 40.0, 0.333333333333, UINT64_MAX, INT64_MIN, "", "/tmp/port a.lut"},
        {512, INT32_MAX, 1.5e-7, -2.5, 0, 42, "b.lut", ""},
    };
    for (int port = 0; port < 2; ++port) {
        SCOPED_TRACE(port);
        const Port& p = ports[port];
        // None of these start values is one the file holds for a key read into it, so a reader
        // that writes nothing fails the comparison.
        int32_t i = 0;
        double d = 0;
        uint64_t u = 1;
        int64_t s = 1;
        EXPECT_EQ(parser.parsePortIntKey(port, "FG_WIDTH", &i), 0);
        EXPECT_EQ(i, p.width);
        EXPECT_EQ(parser.parsePortIntKey(port, "FG_TIMEOUT", &i), 0);
        EXPECT_EQ(i, p.timeout);
        EXPECT_EQ(parser.parsePortDoubleKey(port, "FG_EXPOSURE", &d), 0);
        EXPECT_EQ(d, p.exposure);
        EXPECT_EQ(parser.parsePortDoubleKey(port, "FG_FRAMESPERSEC", &d), 0);
        EXPECT_EQ(d, p.framesPerSec);
        EXPECT_EQ(parser.parsePortUInt64Key(port, "FG_PIXELCOUNT", &u), 0);
        EXPECT_EQ(u, p.pixelCount);
        EXPECT_EQ(parser.parsePortInt64Key(port, "FG_OFFSET64", &s), 0);
        EXPECT_EQ(s, p.offset64);
        EXPECT_EQ(parser.parsePortStringKey(port, "FG_LUT_CUSTOM_FILE", text), 0);
        EXPECT_STREQ(text, p.custom);
        EXPECT_EQ(parser.parsePortStringKey(port, "FG_LUT_SAVE_FILE", text), 0);
        EXPECT_STREQ(text, p.save);
    }
}

TEST_P(EitherLineEnd, LutFilesReadToTheSameValues) {
    // As in writeAll, one handle is used for all four reads and is closed after each.
    std::FILE* cell;
    initLutFileHandle(&cell);

    LutChannel gray;
    ASSERT_EQ(readLutChannel(&cell, golden("gray.lut").c_str(), gray, "[gray]", 4096), 0);
    EXPECT_EQ(gray.values, kGray);
    EXPECT_EQ(gray.id, 3);
    EXPECT_EQ(gray.nrOfElements, kGray.size());
    EXPECT_EQ(gray.format, 0);
    EXPECT_EQ(closeLutFile(&cell), 0);

    LutChannel r, g, b;
    ASSERT_EQ(readRgbLut(&cell, golden("rgb.lut").c_str(), r, g, b, 4096), 0);
    EXPECT_EQ(r.values, kRed);
    EXPECT_EQ(g.values, kGreen);
    EXPECT_EQ(b.values, kBlue);
    EXPECT_EQ(closeLutFile(&cell), 0);

    // The count of knee points is set before reading, and the values are left empty for the reader
    // to fill.
    KneeLutChannel knee{{}, 3};
    ASSERT_EQ(readKneeLutChannel(&cell, golden("knee.lut").c_str(), knee, ""), 0);
    EXPECT_EQ(knee.values, (std::vector<double>{0.0, 0.5, 0.333333333333}));
    EXPECT_EQ(closeLutFile(&cell), 0);

    KneeLutChannel kr{{}, 2}, kg{{}, 2}, kb{{}, 2};
    ASSERT_EQ(readRgbKneeLut(&cell, golden("rgbknee.lut").c_str(), kr, kg, kb), 0);
    EXPECT_EQ(kr.values, (std::vector<double>{0.25, 1.0}));
    EXPECT_EQ(kg.values, (std::vector<double>{-0.125, 2.0}));
    EXPECT_EQ(kb.values, (std::vector<double>{1e-12, 100.0}));
    EXPECT_EQ(closeLutFile(&cell), 0);
}

// inspect.conf is written by hand, on Windows usually with "\r\n": the switches must read the
// same from either form.
TEST_P(EitherLineEnd, InspectConfReadsToTheSameSwitches) {
    // The text holds a comment line, blanks around '=', a trailing comment, an empty value and a
    // key repeated in a second section; each must read the same in both forms.
    const std::string lines =
        "# design parameters to expose\n"
        "[Cap_PairLiteFrameMosaic]\n"
        "Device1_Process0_Width = yes\n"
        "Device1_Process0_Height=On   # trailing comment\n"
        "Device1_Process0_Gain=\n"
        "[Other]\n"
        "Device1_Process0_Width = no\n";
    ScratchDir dir;
    // write returns the path of the file it made; with the parameter true, every line end becomes
    // CR LF.
    const std::string path = dir.write("inspect.conf", GetParam() ? withCrlf(lines) : lines);
    ConfigStore store(true, true);
    ASSERT_TRUE(store.loadFile(path, false, true));
    bool found = false;
    EXPECT_EQ(store.getValue("Cap_PairLiteFrameMosaic::Device1_Process0_Width", &found), "yes");
    EXPECT_TRUE(found);
    EXPECT_EQ(store.getValue("Cap_PairLiteFrameMosaic::Device1_Process0_Height", &found), "On");
    EXPECT_TRUE(found);
    // An empty value is still a key: it reads as the empty text and is listed among the section's
    // keys below.
    EXPECT_EQ(store.getValue("Cap_PairLiteFrameMosaic::Device1_Process0_Gain", &found), "");
    EXPECT_EQ(store.getValue("Other::Device1_Process0_Width", &found), "no");
    // The section lists exactly its three keys, sorted, and not the key of the same name under
    // [Other].
    EXPECT_EQ(store.sectionKeys("Cap_PairLiteFrameMosaic"),
              (std::set<std::string>{"Device1_Process0_Gain", "Device1_Process0_Height", "Device1_Process0_Width"}));
}

}  // namespace
}  // namespace orvo::files
