// Lookup tables, processing, white balance and Bayer pattern of the line applets through the
// exports: the processing curve of each member's table, the range and entry forms with their
// bounds and rollback, custom and saved LUT files, the gray table's switch, and the colour
// members' white balance and Bayer writes.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/models/dual_line_values/LineValuesFixture.h"

namespace dual_line_values {
namespace {

constexpr std::int32_t kLutEnable = 12030;
constexpr std::int32_t kLutType = 110017;
constexpr std::int32_t kLutSaveFile = 110021;
constexpr std::int32_t kLutCustomFile = 300000;
constexpr std::int32_t kGain = 300002;
constexpr std::int32_t kGamma = 300003;
constexpr std::int32_t kOffset = 300004;
constexpr std::int32_t kInvert = 300005;

struct IndexedValue {
    std::uint32_t value;
    std::uint32_t index;
};
struct FieldAccessRecord {
    std::uint32_t elementType;
    std::uint32_t index;
    std::uint32_t count;
    void* data;
};

using Table = std::vector<std::uint64_t>;

class LineLut : public LineValuesTest {
protected:
    bool gray() const { return applet() == DualLineApplet::kLuma; }
    std::uint32_t entries() const { return gray() ? 4096 : 256; }
    std::uint32_t maxValue() const { return gray() ? 65535 : 255; }
    // The table the tests write through FG_LUT_VALUE (red on the colour members).
    std::int32_t valueId() const { return gray() ? 300001 : 300009; }
    std::string content(std::uint32_t port) const {
        return "Device1_Process" + std::to_string(port) + (gray() ? "_LookupTable_LookupTable_LUTcontent"
                                                                  : "_LookupTable_R_LUTcontent");
    }

    Table readTable(std::uint32_t port, std::int32_t id = 0) {
        std::vector<std::uint32_t> data(entries(), 0xDEADBEEF);
        FieldAccessRecord record{2, 0, entries(), data.data()};
        EXPECT_EQ(board().get(id ? id : valueId(), &record, port, 0x1000), 0);
        return Table(data.begin(), data.end());
    }

    // The processor as the source with the identity parameters.
    void identityProcessing(std::uint32_t port) {
        LineBoard& b = board();
        ASSERT_EQ(b.set(kLutType, 3, port), 0);
        ASSERT_EQ(b.setDouble(kOffset, 0.0, port), 0);
        ASSERT_EQ(b.setDouble(kGamma, 1.0, port), 0);
        ASSERT_EQ(b.set(kInvert, 0, port), 0);
        ASSERT_EQ(b.setDouble(kGain, 1.0, port), 0);
    }

    std::string tempPath(const std::string& name) {
        if (dir_.empty()) {
            dir_ = std::filesystem::temp_directory_path() /
                   ("line_lut_" + std::to_string(std::random_device{}()) + "_" + appletName(applet()));
            std::filesystem::create_directories(dir_);
        }
        return (dir_ / name).string();
    }
    // A LUT data file of the member's sections with `count` values each.
    std::string writeLutFile(const std::string& name, std::uint32_t count, std::uint32_t value) {
        const std::string path = tempPath(name);
        std::ofstream out(path);
        out << "# Lut data file v1.1\n\n";
        const std::vector<std::string> sections =
            gray() ? std::vector<std::string>{"[gray]"} : std::vector<std::string>{"[red]", "[green]", "[blue]"};
        for (std::size_t s = 0; s < sections.size(); ++s) {
            out << sections[s] << "\n\nid=" << (gray() ? 3 : s) << ";\nnrOfElements=" << count
                << ";\nformat=0;\nnumber=0;\n";
            for (std::uint32_t i = 0; i < count; ++i) out << i << "," << value << ";\n";
            out << "\n\n";
        }
        return path;
    }
    void TearDown() override {
        LineValuesTest::TearDown();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

private:
    std::filesystem::path dir_;
};

TEST_P(LineLut, IdentityCurveAndItsInverseGoWholeToTheDesign) {
    LineBoard& b = board();
    identityProcessing(1);
    const std::uint64_t n1 = entries() - 1, m = maxValue();
    Table identity(entries());
    for (std::uint32_t i = 0; i < entries(); ++i) identity[i] = (2 * i * m + n1) / (2 * n1);
    if (gray()) {
        EXPECT_EQ(identity[1], 16u);
        EXPECT_EQ(identity[4095], 65535u);
    }
    EXPECT_EQ(readTable(1), identity);
    // The last write of the gain is the whole table (all three on the colour members).
    const std::vector<Write> last = b.writesTo(content(1));
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back(), Write::array(content(1), 1, 0x1000, 0, identity));

    b.clearJournal();
    ASSERT_EQ(b.set(kInvert, 1, 1), 0);
    Table inverted = identity;
    for (auto& v : inverted) v = m - v;
    EXPECT_EQ(readTable(1), inverted);
    EXPECT_EQ(b.writesTo("LUTcontent").size(), gray() ? 1u : 3u);

    // A negative base is 0, inverted the top.
    ASSERT_EQ(b.setDouble(kOffset, -1.0, 1), 0);
    EXPECT_EQ(readTable(1), Table(entries(), m));
    EXPECT_EQ(readTable(0)[entries() - 1], 0u) << "port 0 untouched";
}

TEST_P(LineLut, ProcessingRangesRefuseOutsideValuesAndNonFiniteOnes) {
    LineBoard& b = board();
    const double maxGain = gray() ? 4096.0 : 256.0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::int32_t id;
        double value;
        std::int32_t expected;
    };
    const Case cases[] = {
        {kGain, maxGain, 0},    {kGain, std::nextafter(maxGain, 1e9), -6000}, {kGain, -0.001, -6000},
        {kOffset, -1.0, 0},     {kOffset, 1.0001, -6000},  {kGamma, -1000.0, 0}, {kGamma, 1000.5, -6000},
        {kGain, nan, -6000},    {kOffset, inf, -6000},     {kGamma, -inf, -6000},
    };
    for (const Case& c : cases) EXPECT_EQ(b.setDouble(c.id, c.value, 0), c.expected) << c.id << " " << c.value;
    EXPECT_EQ(b.set(kInvert, 2, 0), -6000);
    EXPECT_EQ(b.set(kLutType, 1, 0), -6000);
}

TEST_P(LineLut, ProcessingChangesLeaveAUserFileTableAlone) {
    LineBoard& b = board();
    identityProcessing(0);
    const Table before = readTable(0);
    ASSERT_EQ(b.set(kLutType, 0, 0), 0);  // no custom file: nothing loaded
    b.clearJournal();
    ASSERT_EQ(b.setDouble(kGain, 2.0, 0), 0);
    EXPECT_DOUBLE_EQ(b.getDouble(kGain, 0), 2.0);
    EXPECT_TRUE(b.writesTo("LUTcontent").empty());
    EXPECT_EQ(readTable(0), before);
}

TEST_P(LineLut, RangeFormBoundsAndRollback) {
    LineBoard& b = board();
    const std::uint32_t n = entries();
    const std::uint32_t tail = gray() ? 96 : 16;
    std::vector<std::uint32_t> values(tail + 1, 7);
    FieldAccessRecord fits{2, n - tail, tail, values.data()};
    ASSERT_EQ(b.setRaw(valueId(), &fits, 0, 0x1000), 0);
    EXPECT_EQ(b.writes(), (std::vector<Write>{Write::array(content(0), 0, 0x1000, n - tail, Table(tail, 7))}));
    EXPECT_EQ(readTable(0)[n - 1], 7u);

    b.clearJournal();
    FieldAccessRecord tooLong{2, n - tail, tail + 1, values.data()};
    EXPECT_EQ(b.setRaw(valueId(), &tooLong, 0, 0x1000), -6000);
    values[3] = maxValue() + 1;
    FieldAccessRecord tooBig{2, 0, 8, values.data()};
    EXPECT_EQ(b.setRaw(valueId(), &tooBig, 0, 0x1000), -6000);
    FieldAccessRecord badType{3, 0, 1, values.data()};
    EXPECT_EQ(b.setRaw(valueId(), &badType, 0, 0x1000), -2070);
    EXPECT_EQ(b.setRaw(valueId(), nullptr, 0, 0x1000), -2070) << "null refused before the setter";
    EXPECT_TRUE(b.writes().empty());

    // A failed design write puts the old entries back.
    const Table before = readTable(1);
    ASSERT_TRUE(b.design()->failWritesOf(content(1), -555));
    std::vector<std::uint32_t> fresh(4, 3);
    FieldAccessRecord range{1, 10, 4, fresh.data()};
    EXPECT_EQ(b.setRaw(valueId(), &range, 1, 0x1000), -555);
    EXPECT_EQ(readTable(1), before);
}

TEST_P(LineLut, EntryFormWritesOneIndexedValue) {
    LineBoard& b = board();
    IndexedValue last{maxValue(), entries() - 1};
    ASSERT_EQ(b.setRaw(valueId(), &last, 1, 2), 0);
    EXPECT_EQ(b.writes(), (std::vector<Write>{Write::array(content(1), 1, 0x1002, entries() - 1, {maxValue()})}));
    IndexedValue readBack{0, entries() - 1};
    ASSERT_EQ(b.get(valueId(), &readBack, 1, 2), 0);
    EXPECT_EQ(readBack.value, maxValue());

    IndexedValue outside{1, entries()};
    EXPECT_EQ(b.setRaw(valueId(), &outside, 1, 2), -6000);
    IndexedValue tooBig{maxValue() + 1, 0};
    EXPECT_EQ(b.setRaw(valueId(), &tooBig, 1, 0x1002), -6000);
    EXPECT_EQ(b.get(valueId(), &outside, 1, 2), -2070);
    FieldAccessRecord pastEnd{2, entries() - 10, 11, nullptr};
    EXPECT_EQ(b.get(valueId(), &pastEnd, 1, 0x1000), -2070);
}

TEST_P(LineLut, CustomFileReplacesOnlyItsEntriesAndAMissingOneKeepsThePath) {
    LineBoard& b = board();
    identityProcessing(0);
    const Table before = readTable(0);
    const std::string path = writeLutFile("hundred.lut", 100, 9);
    ASSERT_EQ(b.set(kLutType, 0, 0), 0);
    b.clearJournal();
    ASSERT_EQ(b.setRaw(kLutCustomFile, path.c_str(), 0, 6), 0);
    Table expected = before;
    for (std::uint32_t i = 0; i < 100; ++i) expected[i] = 9;
    EXPECT_EQ(readTable(0), expected);
    EXPECT_EQ(b.writesTo("LUTcontent").size(), gray() ? 1u : 3u);

    const std::string missing = tempPath("missing.lut");
    EXPECT_EQ(b.setRaw(kLutCustomFile, missing.c_str(), 0, 6), -2076);
    EXPECT_EQ(b.getText(kLutCustomFile, 0), path);

    // With the processor as the source the path is only stored.
    ASSERT_EQ(b.set(kLutType, 3, 0), 0);
    EXPECT_EQ(b.setRaw(kLutCustomFile, missing.c_str(), 0, 6), 0);
    EXPECT_EQ(b.getText(kLutCustomFile, 0), missing);
}

TEST_P(LineLut, SavedFileLoadsBackIntoTheOtherPort) {
    LineBoard& b = board();
    identityProcessing(0);
    ASSERT_EQ(b.set(kInvert, 1, 0), 0);
    const Table saved = readTable(0);
    const std::string path = tempPath("saved.lut");
    ASSERT_EQ(b.setRaw(kLutSaveFile, path.c_str(), 0, 6), 0);
    ASSERT_EQ(b.set(kLutType, 0, 1), 0);
    ASSERT_EQ(b.setRaw(kLutCustomFile, path.c_str(), 1, 6), 0);
    EXPECT_EQ(readTable(1), saved);
    const std::string unwritable = tempPath("no/such/folder/x.lut");
    EXPECT_EQ(b.setRaw(kLutSaveFile, unwritable.c_str(), 0, 6), -5001);
    EXPECT_EQ(b.getText(kLutSaveFile, 0), path);
}

INSTANTIATE_TEST_SUITE_P(Applets, LineLut, kAllLineApplets, lineAppletTestName);

// ---- Gray member only: the table's switch ----------------------------------------------------------

class LineLutSwitch : public LineValuesTest {};

TEST_P(LineLutSwitch, EnableWritesTheSwitchAndTheColourMembersHaveNone) {
    LineBoard& b = board();
    if (applet() != DualLineApplet::kLuma) {
        EXPECT_EQ(b.set(kLutEnable, 1, 0), -2070);
        EXPECT_EQ(b.set(300001, 0, 0), -2070);
        return;
    }
    ASSERT_EQ(b.set(kLutEnable, 0, 1), 0);
    ASSERT_EQ(b.set(kLutEnable, 1, 1), 0);
    EXPECT_EQ(b.writes(), (std::vector<Write>{Write("Device1_Process1_LookupTable_EnableLUT_Value", 1, 2, 0),
                                              Write("Device1_Process1_LookupTable_EnableLUT_Value", 1, 2, 1)}));
    EXPECT_EQ(b.getInt(kLutEnable, 1), 1);
    EXPECT_EQ(b.set(kLutEnable, 2, 1), -6000);
    EXPECT_EQ(b.getInt(kLutEnable, 1), 1);
}

INSTANTIATE_TEST_SUITE_P(Applets, LineLutSwitch, kAllLineApplets, lineAppletTestName);

// ---- Colour members: white balance and Bayer pattern ------------------------------------------------

class LineWhiteBalance : public LineValuesTest {};

TEST_P(LineWhiteBalance, FactorsAreWrittenAsDoublesWithinTheirRange) {
    LineBoard& b = board();
    if (applet() == DualLineApplet::kLuma) {
        EXPECT_EQ(b.setDouble(13000, 1.0, 0), -2070);
        return;
    }
    struct Case {
        std::int32_t id;
        const char* coefficient;
    };
    for (const Case c : {Case{13000, "Red"}, Case{13010, "Blue"}, Case{13030, "Green"}}) {
        b.clearJournal();
        ASSERT_EQ(b.setDouble(c.id, 3.9990234375, 1), 0) << c.id;
        EXPECT_EQ(b.writes(), (std::vector<Write>{Write::real5(
                                  std::string("Device1_Process1_WhiteBalance_White_") + c.coefficient + "Coefficient", 1,
                                  3.9990234375)}));
        EXPECT_DOUBLE_EQ(b.getDouble(c.id, 1), 3.9990234375);
        for (double bad : {4.0, -0.5, std::numeric_limits<double>::quiet_NaN()}) {
            EXPECT_EQ(b.setDouble(c.id, bad, 1), -6000) << c.id << " " << bad;
        }
        EXPECT_DOUBLE_EQ(b.getDouble(c.id, 1), 3.9990234375);
    }
}

TEST_P(LineWhiteBalance, BayerPatternGoesToDeBayerThenWhiteBalance) {
    LineBoard& b = board();
    if (applet() != DualLineApplet::kMosaic) {
        EXPECT_EQ(b.set(13020, 2, 0), -2070);
        return;
    }
    for (std::int32_t pattern : {3, 0, 2, 1}) {
        b.clearJournal();
        ASSERT_EQ(b.set(13020, pattern, 1), 0) << pattern;
        EXPECT_EQ(b.writes(),
                  (std::vector<Write>{Write("Device1_Process1_DeBayerRAW_Bayer_BayerInit", 1, 2, static_cast<std::uint64_t>(pattern)),
                                      Write("Device1_Process1_WhiteBalance_White_BayerInit", 1, 2,
                                            static_cast<std::uint64_t>(pattern))}));
        EXPECT_EQ(b.getInt(13020, 1), pattern);
    }
    EXPECT_EQ(b.set(13020, 4, 1), -6000);
    ASSERT_TRUE(b.design()->failWritesOf("Device1_Process0_WhiteBalance_White_BayerInit", -555));
    const std::int32_t before = b.getInt(13020, 0);
    EXPECT_EQ(b.set(13020, before == 3 ? 0 : 3, 0), -555);
    EXPECT_EQ(b.getInt(13020, 0), before);
}

INSTANTIATE_TEST_SUITE_P(Applets, LineWhiteBalance, kAllLineApplets, lineAppletTestName);

}  // namespace
}  // namespace dual_line_values
