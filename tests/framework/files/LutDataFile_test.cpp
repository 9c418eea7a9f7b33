/*
 * Tests for the LUT text files. Gray, RGB and knee tables are written through a FILE* cell that
 * the write, read and close calls share, compared byte for byte with golden files, and read back.
 * The cell must go through initLutFileHandle before its first use, and closeLutFile ends each
 * write before the bytes are read or the file is opened again; after closing, the cell is null. A
 * table of hand-made texts drives readLutChannel through accepted and refused inputs. The load and
 * save wrappers are checked to return kFileNotFound or kFileAccessError, to leave the caller's
 * table unchanged when a file is refused, and to leave an old file unchanged when a save fails.
 */
#include "framework/files/LutDataFile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "framework/files/FileStatus.h"
#include "framework/files/LutFileLoader.h"
#include "tests/framework/files/TestFiles.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/UserWithoutRights.h"

namespace orvo::files {
namespace {

using test::ScratchDir;

// Builds a channel record whose nrOfElements matches its values, so writers see a consistent count
// unless a test changes it afterwards.
LutChannel channel(std::vector<int32_t> values, int32_t id) {
    LutChannel c;
    // The count is taken before the move below; after the move the vector's size no longer
    // reflects the input.
    c.nrOfElements = static_cast<uint32_t>(values.size());
    c.values = std::move(values);
    c.id = id;
    return c;
}

// Gray values span the whole int32 range, with both extremes and a negative number, so the text
// round trip must keep signs and ten-digit values.
const std::vector<int32_t> kGray = {0, 1, -2, 100, INT32_MAX, INT32_MIN, 7, 4095};
// Four-entry colour channels; each differs from the others, so a channel read from the wrong
// section would show.
const std::vector<int32_t> kRed = {0, 10, 20, 30};
const std::vector<int32_t> kGreen = {1, 11, 21, 31};
const std::vector<int32_t> kBlue = {2, 12, 22, 4095};

TEST(LutDataFile, WrittenFilesMatchGoldenAndReadBack) {
    ScratchDir dir;
    std::FILE* cell;
    // Every call below takes the path and this cell; the cell is reused after each closeLutFile.
    initLutFileHandle(&cell);

    const std::string gray = dir.path("gray.lut");
    ASSERT_EQ(writeGrayLut(&cell, gray.c_str(), channel(kGray, 3)), 0);
    // The file is closed before readAll reads it, so the comparison sees the finished file.
    ASSERT_EQ(closeLutFile(&cell), 0);
    EXPECT_EQ(test::readAll(gray), test::readAll(test::goldenPath("gray.lut")));

    const std::string rgb = dir.path("rgb.lut");
    ASSERT_EQ(writeRgbLut(&cell, rgb.c_str(), channel(kRed, 0), channel(kGreen, 1), channel(kBlue, 2)), 0);
    ASSERT_EQ(closeLutFile(&cell), 0);
    EXPECT_EQ(test::readAll(rgb), test::readAll(test::goldenPath("rgb.lut")));

    LutChannel g;
    // 4096 is the largest count accepted; kGray's 8 entries fit, and id 3 and the count come back
    // from the file's keys.
    ASSERT_EQ(readLutChannel(&cell, gray.c_str(), g, "[gray]", 4096), 0);
    EXPECT_EQ(g.values, kGray);
    EXPECT_EQ(g.id, 3);
    EXPECT_EQ(g.nrOfElements, kGray.size());

    LutChannel r, gr, b;
    // The three channels are read from one file, and each channel's values come from its own
    // section.
    ASSERT_EQ(readRgbLut(&cell, rgb.c_str(), r, gr, b, 4096), 0);
    EXPECT_EQ(r.values, kRed);
    EXPECT_EQ(gr.values, kGreen);
    EXPECT_EQ(b.values, kBlue);
    // Keys are searched from the start of the file: green and blue get red's id.
    EXPECT_EQ(r.id, 0);
    EXPECT_EQ(gr.id, 0);
    EXPECT_EQ(b.id, 0);
    EXPECT_EQ(closeLutFile(&cell), 0);
    // A close after a read also leaves the cell null.
    EXPECT_EQ(cell, nullptr);
}

TEST(LutDataFile, KneeFilesMatchGoldenAndReadBack) {
    ScratchDir dir;
    std::FILE* cell;
    initLutFileHandle(&cell);
    // The second member is the count. 1/3 has no short decimal form, so the golden file fixes how
    // many digits the writer prints.
    KneeLutChannel knee{{0.0, 0.5, 1.0 / 3.0}, 3};
    const std::string one = dir.path("knee.lut");
    ASSERT_EQ(writeKneeLut(&cell, one.c_str(), knee, "knee points of port A"), 0);
    ASSERT_EQ(closeLutFile(&cell), 0);
    EXPECT_EQ(test::readAll(one), test::readAll(test::goldenPath("knee.lut")));

    // Negative, tiny and large values check the number formatting in every channel.
    KneeLutChannel red{{0.25, 1.0}, 2}, green{{-0.125, 2.0}, 2}, blue{{1e-12, 100.0}, 2};
    const std::string three = dir.path("rgbknee.lut");
    ASSERT_EQ(writeRgbKneeLut(&cell, three.c_str(), red, green, blue), 0);
    ASSERT_EQ(closeLutFile(&cell), 0);
    EXPECT_EQ(test::readAll(three), test::readAll(test::goldenPath("rgbknee.lut")));

    // Reading takes the count from the record, here two per channel, and fills values.
    KneeLutChannel r{{}, 2}, g{{}, 2}, b{{}, 2};
    ASSERT_EQ(readRgbKneeLut(&cell, three.c_str(), r, g, b), 0);
    EXPECT_EQ(r.values, red.values);
    EXPECT_EQ(g.values, green.values);
    EXPECT_EQ(b.values, blue.values);
    // A value the file does not hold is not read as 0: the table is refused.
    KneeLutChannel more{{}, 3};
    // r and g ask for two values and succeed again, but blue asks for three where the file holds
    // two, so the whole call returns -1.
    EXPECT_EQ(readRgbKneeLut(&cell, three.c_str(), r, g, more), -1);
    EXPECT_TRUE(more.values.empty());
    // The single-channel file holds three values, so a count of 3 reads and a count of 4 below is
    // refused.
    EXPECT_EQ(readKneeLutChannel(&cell, one.c_str(), more, ""), 0);
    KneeLutChannel four{{}, 4};
    EXPECT_EQ(readKneeLutChannel(&cell, one.c_str(), four, ""), -1);
    closeLutFile(&cell);
}

// The host's locale never changes a knee LUT file.
TEST(LutDataFile, CommaLocaleWritesAndReadsTheSameKneeFile) {
    // The locale switch lasts until comma leaves scope at the end of the test.
    test::CommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma can be had here";
    ScratchDir dir;
    std::FILE* cell;
    initLutFileHandle(&cell);
    KneeLutChannel knee{{0.0, 0.5, 1.0 / 3.0}, 3};
    const std::string path = dir.path("knee.lut");
    ASSERT_EQ(writeKneeLut(&cell, path.c_str(), knee, "knee points of port A"), 0);
    ASSERT_EQ(closeLutFile(&cell), 0);
    // The bytes match the same golden file the default-locale test matches, so the writer's
    // decimal point does not follow the locale.
    EXPECT_EQ(test::readAll(path), test::readAll(test::goldenPath("knee.lut")));
    // Asking for two of the three values succeeds: reading fewer values than the file holds is
    // allowed.
    KneeLutChannel read{{}, 2};
    ASSERT_EQ(readKneeLutChannel(&cell, path.c_str(), read, ""), 0);
    // 0.5 reads as one half even though the locale's decimal separator is a comma.
    EXPECT_EQ(read.values, (std::vector<double>{0.0, 0.5}));
    closeLutFile(&cell);
}

// One reader case: the text to store in a file, the section and the largest count passed to
// readLutChannel, and the expected status, values and id. The id is compared only when the status
// is 0.
struct ReadCase {
    const char* what;
    std::string file;
    const char* section;
    uint32_t maxElements;
    int status;
    std::vector<int32_t> values;
    int32_t id;
};

// Puts keys and entries under a [gray] header that follows a comment line and blank lines, so
// every case built here starts with that layout.
std::string grayFile(const std::string& keys, const std::string& entries) {
    return "# Lut data file v1.1\n\n\n\n[gray]\n\n" + keys + entries;
}

TEST(LutDataFile, ReaderEdgeCases) {
    // Keys for a four-entry table with id 3.
    const std::string keys4 = "id=3;\nnrOfElements=4;\nformat=0;\nnumber=0;\n";
    // Red declares three entries but has two, and green's three follow; both a read of green and a
    // read of red use this text.
    const std::string rgbShortRed =
        "# Lut data file v1.1\n\n[red]\n\nid=0;\nnrOfElements=3;\nformat=0;\nnumber=0;\n"
        "0,5;\n1,6;\n\n\n[green]\n\nid=1;\nnrOfElements=3;\nformat=0;\nnumber=0;\n"
        "0,7;\n1,8;\n2,9;\n";
    // Entry lines for indexes 1 to 11 only: there is no line starting "0,", but the line "10,110;"
    // holds the text "0," inside it.
    const std::string entries12 = [] {
        std::string s;
        for (int i = 1; i <= 11; ++i) s += std::to_string(i) + "," + std::to_string(100 + i) + ";\n";
        return s;
    }();
    // Accepted cases come first, each with its values and id; every refused case expects -1 and no
    // values, and its id is not checked. In the hidden=7 case, "hidden" holds the letters "id"
    // before the id line does, so the expected id is 7.
    const ReadCase cases[] = {
        {"a plain gray file", grayFile(keys4, "0,1;\n1,2;\n2,3;\n3,4;\n"), "[gray]", 4, 0, {1, 2, 3, 4}, 3},
        {"CR LF line ends", "[gray]\r\nid=3;\r\nnrOfElements=2;\r\n0,1;\r\n1,2;\r\n", "[gray]", 4, 0, {1, 2}, 3},
        {"a blank after the comma reads", grayFile(keys4, "0, 1;\n1, 2;\n2, 3;\n3, 4;\n"), "[gray]", 4, 0, {1, 2, 3, 4}, 3},
        {"green gets red's keys", rgbShortRed, "[green]", 4, 0, {7, 8, 9}, 0},
        {"keys and blank lines among the entries are passed over",
         grayFile("id=3;\n", "0,1;\n\nnrOfElements=3;\n1,2;\nformat=0;\n2,3;\n"), "[gray]", 4, 0, {1, 2, 3}, 3},
        {"white space around a value and no ';' before the line end",
         grayFile(keys4, "0, 1 ;\n1,\t2;\n2,3\n3,-4;\n"), "[gray]", 4, 0, {1, 2, 3, -4}, 3},
        {"the word id earlier in the file is the id line", "# hidden=7\n[gray]\nid=3;\nnrOfElements=1;\n0,5;\n", "[gray]", 4, 0, {5}, 7},
        {"a count equal to the table size", grayFile(keys4, "0,1;\n1,2;\n2,3;\n3,4;\n"), "[gray]", 4, 0, {1, 2, 3, 4}, 3},
        {"a last line without its line end is whole with its ';'", grayFile(keys4, "0,1;\n1,2;\n2,3;\n3,4;"), "[gray]", 4, 0, {1, 2, 3, 4}, 3},
        // Entries missing: refused, not loaded with zeros in their place.
        {"fewer entry lines than the count", grayFile(keys4, "0,1;\n1,2;\n"), "[gray]", 4, -1, {}, 0},
        {"no entry lines", grayFile(keys4, ""), "[gray]", 4, -1, {}, 0},
        {"entry lines that do not read", grayFile(keys4, "0 ,1;\n1 ,2;\n2 ,3;\n3 ,4;\n"), "[gray]", 4, -1, {}, 0},
        {"a file cut inside its last value", grayFile(keys4, "0,1;\n1,2;\n2,3;\n3,4"), "[gray]", 4, -1, {}, 0},
        {"a file cut after its last comma", grayFile(keys4, "0,1;\n1,2;\n2,3;\n3,"), "[gray]", 4, -1, {}, 0},
        {"the line of index 10 does not stand in for entry 0",
         grayFile("id=3;\nnrOfElements=2;\n", entries12), "[gray]", 16, -1, {}, 0},
        {"red's missing last entry is not taken from green", rgbShortRed, "[red]", 4, -1, {}, 0},
        {"an entry line out of order", grayFile(keys4, "0,1;\n2,3;\n1,2;\n3,4;\n"), "[gray]", 4, -1, {}, 0},
        {"an entry line doubled", grayFile(keys4, "0,1;\n1,2;\n1,2;\n2,3;\n3,4;\n"), "[gray]", 4, -1, {}, 0},
        {"an entry line indented", grayFile(keys4, "0,1;\n 1,2;\n2,3;\n3,4;\n"), "[gray]", 4, -1, {}, 0},
        {"green's own entries are all missing", "# Lut data file v1.1\n\n[red]\n\nnrOfElements=2;\n0,1;\n1,2;\n[green]\n", "[green]", 4, -1, {}, 0},
        // Counts that make no table.
        {"no nrOfElements key", "[gray]\nid=3;\n0,5;\n", "[gray]", 4, -1, {}, 0},
        {"a count of 0", grayFile("nrOfElements=0;\n", "0,1;\n"), "[gray]", 4, -1, {}, 0},
        {"a count larger than the table is refused", grayFile(keys4, "0,1;\n"), "[gray]", 3, -1, {}, 0},
        {"a negative count is refused", grayFile("id=3;\nnrOfElements=-1;\n", "0,1;\n"), "[gray]", 4096, -1, {}, 0},
        {"a huge count is refused", grayFile("nrOfElements=2147483647;\n", "0,1;\n"), "[gray]", 4096, -1, {}, 0},
        {"a gray file for the red channel is refused", grayFile(keys4, "0,1;\n"), "[red]", 4, -1, {}, 0},
        {"a file that is no LUT file is refused", "hello\nworld\n", "[gray]", 4, -1, {}, 0},
        {"an empty file is refused", "", "[gray]", 4, -1, {}, 0},
    };
    ScratchDir dir;
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case rewrites the same file, so no case's text reaches the next.
        const std::string path = dir.write("case.lut", c.file);
        std::FILE* cell;
        // A fresh cell for each case, closed at the end of the loop.
        initLutFileHandle(&cell);
        LutChannel read;
        // With 42 in place, an empty result shows that a refusal clears the record rather than
        // leaving its old values.
        read.values = {42};  // whatever the record held before is dropped
        EXPECT_EQ(readLutChannel(&cell, path.c_str(), read, c.section, c.maxElements), c.status);
        EXPECT_EQ(read.values, c.values);
        if (c.status == 0) {
            EXPECT_EQ(read.nrOfElements, c.values.size());
            EXPECT_EQ(read.id, c.id);
        }
        // Closing returns 0 even after a refused read.
        EXPECT_EQ(closeLutFile(&cell), 0);
    }
}

TEST(LutDataFile, KeysAndMissingFiles) {
    ScratchDir dir;
    // The file has no section header; one key is a bare word and one value is quoted.
    const std::string path = dir.write("keys.lut", "id=3;\nnumber=300;\nflag\ngain='1.5';\n");
    std::FILE* cell;
    initLutFileHandle(&cell);
    // The file stays open on the cell for the key lookups below until closeLutFile.
    ASSERT_TRUE(openLutFileForReading(&cell, path.c_str(), true));
    char text[256];
    // The text after the delimiter is returned with its ';' and line end: "3;\n".
    EXPECT_EQ(findLutKey(&cell, "id", text, "='"), 0);
    EXPECT_STREQ(text, "3;\n");
    // A key line with no delimiter yields empty text but still returns 0.
    EXPECT_EQ(findLutKey(&cell, "flag", text, "='"), 0);
    EXPECT_STREQ(text, "");
    // An absent key gives -1 and sets the text to "Error".
    EXPECT_EQ(findLutKey(&cell, "absent", text, "='"), -1);
    EXPECT_STREQ(text, "Error");
    int32_t i = 9;
    // An absent integer key returns -1 and overwrites the 9 with 0.
    EXPECT_EQ(readLutIntKey(&cell, "absent", &i, "='"), -1);
    EXPECT_EQ(i, 0);
    double d = 0;
    // The quote is among the delimiters, so '1.5' parses as 1.5.
    EXPECT_EQ(readLutDoubleKey(&cell, "gain", &d, "='"), 0);
    EXPECT_EQ(d, 1.5);
    closeLutFile(&cell);

    // The low 8 bits of "number" are kept.
    const std::string numbered = dir.write("n.lut", "[gray]\nnumber=300;\nnrOfElements=1;\n0,1;\n");
    LutChannel c;
    ASSERT_EQ(readLutChannel(&cell, numbered.c_str(), c, "[gray]", 1), 0);
    // 300 is 0x12C, so the low byte kept is 0x2C, which is 44.
    EXPECT_EQ(c.number, 300 & 0xff);
    closeLutFile(&cell);

    EXPECT_FALSE(lutFileExists(dir.path("missing.lut").c_str()));
    // A missing file is refused, the values left in the record by the read above are cleared, and
    // the cell stays null.
    EXPECT_EQ(readLutChannel(&cell, dir.path("missing.lut").c_str(), c, "[gray]", 4), -1);
    EXPECT_TRUE(c.values.empty());
    EXPECT_EQ(cell, nullptr);
    // A path whose folder does not exist cannot be opened for writing, so the write returns -1.
    EXPECT_EQ(writeGrayLut(&cell, dir.path("no/such/dir.lut").c_str(), channel(kGray, 3)), -1);
}

TEST(LutDataFile, LoadersCopyOnlyWhatFitsAndReportAppletCodes) {
    ScratchDir dir;
    // -9 marks entries that no load should touch.
    std::array<int32_t, 8> table;
    table.fill(-9);

    // A missing file leaves the table untouched and gives kFileNotFound.
    EXPECT_EQ(loadGrayLutFile(dir.path("missing.lut").c_str(), table), kFileNotFound);

    const std::string small = dir.write("small.lut", grayFile("nrOfElements=3;\n", "0,1;\n1,2;\n2,3;\n"));
    ASSERT_EQ(loadGrayLutFile(small.c_str(), table), 0);
    // Three entries are copied, and the five past the file's count keep -9.
    EXPECT_EQ(table, (std::array<int32_t, 8>{1, 2, 3, -9, -9, -9, -9, -9}));

    // Refused files leave the table exactly as it was.
    table.fill(-9);
    const std::array<int32_t, 8> untouched = table;
    // Nine entries do not fit the 8-entry table.
    const std::string big = dir.write("big.lut", grayFile("nrOfElements=9;\n", "0,1;\n"));
    const std::string negative = dir.write("neg.lut", grayFile("nrOfElements=-5;\n", "0,1;\n"));
    const std::string notLut = dir.write("text.lut", "just some text\n");
    // A valid table followed by kMaxLutFileSize blank lines, so only the file's size goes over
    // kMaxLutFileSize.
    const std::string huge = dir.write("huge.lut", grayFile("nrOfElements=1;\n", "0,1;\n") +
                                                       std::string(kMaxLutFileSize, '\n'));
    for (const std::string& path : {big, negative, notLut, huge}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(loadGrayLutFile(path.c_str(), table), kFileAccessError);
        EXPECT_EQ(table, untouched);
    }
    // A folder named like a LUT file counts as not found rather than as an access error.
    std::filesystem::create_directories(dir.path("folder.lut"));
    EXPECT_EQ(loadGrayLutFile(dir.path("folder.lut").c_str(), table), kFileNotFound);
    EXPECT_EQ(table, untouched);

    std::array<int32_t, 4> red{}, green{}, blue{};
    red.fill(-9);
    // A gray file has no [red] section, so the colour load fails and red keeps its -9s.
    EXPECT_EQ(loadRgbLutFile(small.c_str(), red, green, blue), kFileAccessError);  // a gray file
    EXPECT_EQ(red, (std::array<int32_t, 4>{-9, -9, -9, -9}));

    const std::string rgb = dir.path("rgb.lut");
    // The saved RGB file has the same bytes that writeRgbLut gave with ids 0, 1 and 2 in the first
    // test.
    ASSERT_EQ(saveRgbLutFile(rgb.c_str(), kRed, kGreen, kBlue), 0);
    EXPECT_EQ(test::readAll(rgb), test::readAll(test::goldenPath("rgb.lut")));
    ASSERT_EQ(loadRgbLutFile(rgb.c_str(), red, green, blue), 0);
    EXPECT_EQ(std::vector<int32_t>(blue.begin(), blue.end()), kBlue);

    const std::string gray = dir.path("gray.lut");
    // Likewise, the gray save matches writeGrayLut with id 3.
    ASSERT_EQ(saveGrayLutFile(gray.c_str(), kGray), 0);
    EXPECT_EQ(test::readAll(gray), test::readAll(test::goldenPath("gray.lut")));
    EXPECT_EQ(saveGrayLutFile(dir.path("no/such/dir.lut").c_str(), kGray), kFileAccessError);
}

// A table saved whole and then cut where a full disk stopped it (as an in-place save once left
// it) is refused: it does not load with zeros in the place of its lost entries.
TEST(LutDataFile, ATableCutShortIsRefused) {
    ScratchDir dir;
    // Entry i holds 4095 - i, so the last line is index 4095 with value 0.
    std::vector<int32_t> saved(4096);
    for (std::size_t i = 0; i < saved.size(); ++i) saved[i] = static_cast<int32_t>(4095 - i);
    const std::string path = dir.path("table.lut");
    ASSERT_EQ(saveGrayLutFile(path.c_str(), saved), 0);
    const std::string whole = test::readAll(path);
    std::vector<int32_t> table(4096, -9);
    // Cuts at 4096 bytes, at half the file, and two or three bytes short of the end. size - 3
    // leaves "4095," and size - 2 leaves "4095,0" without its ';'.
    for (std::size_t cut : {std::size_t{4096}, whole.size() / 2, whole.size() - 3, whole.size() - 2}) {
        SCOPED_TRACE(cut);
        dir.write("cut.lut", whole.substr(0, cut));
        EXPECT_EQ(loadGrayLutFile(dir.path("cut.lut").c_str(), table), kFileAccessError);
        // Every refused cut leaves all 4096 entries at -9.
        EXPECT_EQ(table, std::vector<int32_t>(4096, -9));
    }
    // Cut after the last value's ';' the table is whole.
    dir.write("cut.lut", whole.substr(0, whole.size() - 1));
    EXPECT_EQ(loadGrayLutFile(dir.path("cut.lut").c_str(), table), 0);
    EXPECT_EQ(table, saved);
}

// A saved table with one line deleted or one value mangled, in any channel, is refused whole by
// both loaders: no table changes. The tables have 4096 entries, so the text "869," also stands in
// the lines of 1869, 2869 and 3869.
TEST(LutDataFile, ADamagedEntryInAnyChannelRefusesTheFile) {
    constexpr std::size_t kEntries = 4096;
    std::vector<int32_t> inverted(kEntries);
    // Entry i holds 4095 - i.
    for (std::size_t i = 0; i < kEntries; ++i) inverted[i] = static_cast<int32_t>(kEntries - 1 - i);
    ScratchDir dir;
    const std::string rgbPath = dir.path("rgb.lut");
    const std::string grayPath = dir.path("gray.lut");
    ASSERT_EQ(saveRgbLutFile(rgbPath.c_str(), inverted, inverted, inverted), 0);
    ASSERT_EQ(saveGrayLutFile(grayPath.c_str(), inverted), 0);
    const std::string rgb = test::readAll(rgbPath);
    const std::string gray = test::readAll(grayPath);

    // The file with entry `index` of `section` deleted (no replacement) or replaced by a line.
    auto damaged = [](std::string text, const std::string& section, std::size_t index, const char* replacement) {
        const std::size_t start = text.find(section);
        // The leading "\n" anchors the match at a line start, so index 869 does not match the line
        // of 1869; the +1 steps past that newline.
        const std::size_t line = text.find("\n" + std::to_string(index) + ",", start) + 1;
        const std::size_t end = text.find('\n', line) + 1;
        // The line must lie before the next section header; when no '[' follows, find returns npos
        // and the check always holds.
        EXPECT_LT(line, text.find('[', start + 1)) << section << " " << index;
        // A null replacement removes the line together with its line end.
        text.replace(line, end - line, replacement == nullptr ? "" : replacement);
        return text;
    };
    struct Damage {
        std::size_t index;
        const char* replacement;   // null: the line is deleted
    };
    // Deletions at the first, a middle and the last entry; values that are not decimal int32 text,
    // or not wholly so, including 2147483648, one past INT32_MAX; a wrong index 868, which repeats
    // the line before, and 8690, which only begins with the right text.
    const Damage damages[] = {
        {0, nullptr}, {869, nullptr}, {kEntries - 1, nullptr},
        {869, "869,abc;\n"}, {869, "869,;\n"}, {869, "869,nan;\n"}, {869, "869,1.5;\n"}, {869, "869,1e3;\n"},
        {869, "869,12abc;\n"}, {869, "869,0x10;\n"}, {869, "869,2147483648;\n"}, {0, "0,;\n"},
        {kEntries - 1, "4095,1.5;\n"}, {869, "868,3226;\n"}, {869, "8690,3226;\n"},
    };
    for (const char* section : {"[red]", "[green]", "[blue]", "[gray]"}) {
        // Gray damage goes into the gray file; the three colour sections share the RGB file.
        const bool colour = std::string_view(section) != "[gray]";
        for (const Damage& d : damages) {
            SCOPED_TRACE(std::string(section) + " entry " + std::to_string(d.index) + ": " +
                         (d.replacement == nullptr ? "deleted" : d.replacement));
            const std::string path = dir.write("damaged.lut", damaged(colour ? rgb : gray, section, d.index, d.replacement));
            // The gray loader gets only the red vector. Green and blue stay at -9 in either
            // branch, so all three checks hold for both loaders.
            std::vector<int32_t> red(kEntries, -9), green(kEntries, -9), blue(kEntries, -9);
            if (colour) {
                EXPECT_EQ(loadRgbLutFile(path.c_str(), red, green, blue), kFileAccessError);
            } else {
                EXPECT_EQ(loadGrayLutFile(path.c_str(), red), kFileAccessError);
            }
            const std::vector<int32_t> untouched(kEntries, -9);
            EXPECT_EQ(red, untouched);
            EXPECT_EQ(green, untouched);
            EXPECT_EQ(blue, untouched);
        }
    }
    // The files as saved load whole.
    std::vector<int32_t> red(kEntries), green(kEntries), blue(kEntries);
    ASSERT_EQ(loadRgbLutFile(rgbPath.c_str(), red, green, blue), 0);
    EXPECT_EQ(green, inverted);
    ASSERT_EQ(loadGrayLutFile(grayPath.c_str(), red), 0);
    EXPECT_EQ(red, inverted);
}

// A table its user made read-only is refused and stays the table it was; a table the user may
// write is replaced. As root the saves run as nobody; on Windows the read-only attribute refuses
// every user.
TEST(LutDataFile, ATableItsUserMayNotWriteIsRefused) {
    namespace fs = std::filesystem;
    ScratchDir dir;
    const orvo::test::UserWithoutRights user;
    // The user is given the folder, and each file after it is saved, before gray and rgb are made
    // read-only.
    ASSERT_TRUE(user.give(dir.path("")));
    const std::string gray = dir.path("gray.lut");
    const std::string rgb = dir.path("rgb.lut");
    const std::string open = dir.path("open.lut");
    const std::vector<int32_t> other(4, 9);
    // All three files start with the same four nines; rgb.lut also starts as a gray table.
    for (const std::string& path : {gray, rgb, open}) {
        ASSERT_EQ(saveGrayLutFile(path.c_str(), other), 0);
        ASSERT_TRUE(user.give(path));
    }
    const std::string before = test::readAll(gray);
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(gray, readOnly);
    fs::permissions(rgb, readOnly);
    // user.run returns the three save statuses as one space-separated string.
    const std::string answers = user.run([&] {
        return std::to_string(saveGrayLutFile(gray.c_str(), kGray)) + " " +
               std::to_string(saveRgbLutFile(rgb.c_str(), kRed, kGreen, kBlue)) + " " +
               std::to_string(saveGrayLutFile(open.c_str(), kGray));
    });
    // Both read-only files are refused, and only open.lut is saved.
    EXPECT_EQ(answers, std::to_string(kFileAccessError) + " " + std::to_string(kFileAccessError) + " 0");
    EXPECT_EQ(test::readAll(gray), before);
    EXPECT_EQ(test::readAll(rgb), before);
    EXPECT_EQ(test::readAll(open), test::readAll(test::goldenPath("gray.lut")));
    // The refused save neither replaced the file nor changed its mode.
    EXPECT_EQ(fs::status(gray).permissions(), readOnly);
    // Only the three files remain, so no temporary file stayed in the folder.
    EXPECT_EQ(dir.names(), (std::set<std::string>{"gray.lut", "rgb.lut", "open.lut"})) << "a partial file was left";
    // Windows removes no read-only file: the folder goes with its files.
    fs::permissions(gray, fs::perms::owner_write, fs::perm_options::add);
    fs::permissions(rgb, fs::perms::owner_write, fs::perm_options::add);
}

#ifndef _WIN32
// A save that the disk cuts short keeps the table saved before: the new one is written beside it.
TEST(LutDataFile, ASaveThatFailsKeepsTheOldFile) {
    ScratchDir dir;
    const std::string gray = dir.path("gray.lut");
    const std::string rgb = dir.path("rgb.lut");
    ASSERT_EQ(saveGrayLutFile(gray.c_str(), kGray), 0);
    ASSERT_EQ(saveRgbLutFile(rgb.c_str(), kRed, kGreen, kBlue), 0);
    const std::string grayBefore = test::readAll(gray);
    const std::string rgbBefore = test::readAll(rgb);
    // 4096 lines of at least eight bytes each, such as "0,4095;\n", make a text well over the
    // 4096-byte limit.
    const std::vector<int32_t> large(4096, 4095);
    {
        // The limit holds only within this block; the reads after it run without it.
        orvo::test::FileSizeLimit limit(4096);
        if (!limit.active()) GTEST_SKIP() << "the file size limit cannot be set here";
        EXPECT_EQ(saveGrayLutFile(gray.c_str(), large), kFileAccessError);
        // Every channel has 4096 entries here too, so the RGB text also exceeds the limit.
        EXPECT_EQ(saveRgbLutFile(rgb.c_str(), large, large, large), kFileAccessError);
    }
    // Both files keep the bytes they had before the refused saves.
    EXPECT_EQ(test::readAll(gray), grayBefore);
    EXPECT_EQ(test::readAll(rgb), rgbBefore);
    std::vector<int32_t> table(kGray.size());
    // The kept gray file still loads whole.
    EXPECT_EQ(loadGrayLutFile(gray.c_str(), table), 0);
    EXPECT_EQ(table, kGray);
    // The failed saves leave no extra file behind.
    EXPECT_EQ(dir.names(), (std::set<std::string>{"gray.lut", "rgb.lut"})) << "a partial file was left";
}

// A path that names a FIFO is neither waited on nor replaced.
TEST(LutDataFile, AFifoIsNoLutFile) {
    ScratchDir dir;
    const std::string fifo = dir.path("pipe.lut");
    // 0600 gives read and write access to the owner only.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::array<int32_t, 8> table{};
    // A FIFO does not count as an existing LUT file.
    EXPECT_FALSE(lutFileExists(fifo.c_str()));
    // Loading returns kFileNotFound without blocking on a FIFO that has no writer.
    EXPECT_EQ(loadGrayLutFile(fifo.c_str(), table), kFileNotFound);
    // Saving is refused, and the FIFO stays in place, as the next line checks.
    EXPECT_EQ(saveGrayLutFile(fifo.c_str(), table), kFileAccessError);
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    std::FILE* cell;
    initLutFileHandle(&cell);
    LutChannel channel;
    EXPECT_EQ(readLutChannel(&cell, fifo.c_str(), channel, "[gray]", 8), -1);
    // Opening for reading fails too and leaves the cell null.
    EXPECT_FALSE(openLutFileForReading(&cell, fifo.c_str(), true));
    EXPECT_EQ(cell, nullptr);
}
#endif

// A full disk must not pass for a saved table.
TEST(LutDataFile, WriteErrorsAfterOpeningAreReported) {
    // Skipped where /dev/full is missing.
    if (!test::haveFullDevice()) GTEST_SKIP() << "no /dev/full";
    std::FILE* cell;
    initLutFileHandle(&cell);
    // Opening /dev/full succeeds, but every write to it fails for lack of space, so the writer
    // must report -1 after a successful open.
    EXPECT_EQ(writeGrayLut(&cell, "/dev/full", channel(kGray, 3)), -1);
    // Each failed write is closed before the cell is reused.
    closeLutFile(&cell);
    EXPECT_EQ(writeRgbLut(&cell, "/dev/full", channel(kRed, 0), channel(kGreen, 1), channel(kBlue, 2)), -1);
    closeLutFile(&cell);
    EXPECT_EQ(writeKneeLut(&cell, "/dev/full", KneeLutChannel{{1.0}, 1}, "x"), -1);
    closeLutFile(&cell);
    // A device is not replaced by a saved file.
    EXPECT_EQ(saveGrayLutFile("/dev/full", kGray), kFileAccessError);
    EXPECT_EQ(saveRgbLutFile("/dev/full", kRed, kGreen, kBlue), kFileAccessError);
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));

    // A record whose values do not cover its count is not written past its end.
    ScratchDir dir;
    LutChannel shortRecord = channel({1, 2}, 3);
    // The count says five while only two values exist.
    shortRecord.nrOfElements = 5;
    // The write is refused with -1.
    EXPECT_EQ(writeGrayLut(&cell, dir.path("short.lut").c_str(), shortRecord), -1);
    closeLutFile(&cell);
}

}  // namespace
}  // namespace orvo::files
