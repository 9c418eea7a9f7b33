/*
 * Tests that ParameterInfoBuilderXML turns a ParameterInfoTree into one register-description
 * document: a fixed head, a register element and a feature element for each written node, a Root
 * category and one category per sanitised parent name, then a fixed tail. build() constructs the
 * writer for a tree, applet name and process, calls buildXml and checks that the result is
 * well-formed. body() and categories() cut the text into its parameter part and its category part,
 * so each test compares only what it covers. Further tests call the writer's static helpers
 * directly: 12-digit formatting with NotBelow and NotAbove rounding, node-name sanitising and XML
 * escaping.
 */
#include "framework/info/ParameterInfoBuilderXML.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>

#include "tests/framework/info/InfoTestTrees.h"
#include "tests/framework/info/XmlWellFormed.h"

namespace orvo::info {
namespace {

// The head each document starts with when built under the default applet name; the ModelName
// attribute carries that name, escaped.
const std::string kHead =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "\n"
    "<RegisterDescription\n"
    "ModelName=\"Cap_PairLiteFrameMosaic\"\n"
    "VendorName=\"Orvane\"\n"
    "StandardNameSpace=\"None\"\n"
    "SchemaMajorVersion=\"1\"\n"
    "SchemaMinorVersion=\"0\"\n"
    "SchemaSubMinorVersion=\"1\"\n"
    "MajorVersion=\"1\"\n"
    "MinorVersion=\"0\"\n"
    "SubMinorVersion=\"0\"\n"
    "ProductGuid=\"0\"\n"
    "VersionGuid=\"0\"\n"
    "xmlns=\"http://www.genicam.org/GenApi/Version_1_0\"\n"
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
    "xsi:schemaLocation=\"http://www.genicam.org/GenApi/Version_1_0 GenApiSchema_Version_1_0.xsd\">\n";

// The tail closes the document with the port that each register's pPort refers to.
const std::string kTail =
    "<Port Name=\"DevicePort\"></Port>\n"
    "</RegisterDescription>\n";

// Every document in these tests passes the well-formedness check before any comparison is made.
std::string build(const ParameterInfoTree& tree, std::int32_t process = 0,
                  const char* appletName = "Cap_PairLiteFrameMosaic") {
    ParameterInfoBuilderXML writer(tree, appletName, process);
    std::string xml = writer.buildXml();
    test::expectWellFormed(xml);
    return xml;
}

// The parameter part of a document: between the head and the category section.
std::string body(const std::string& xml) {
    // When the head does not match, for example under another applet name, the cut starts at 0. If
    // there is no Root category, end is npos and substr takes the rest of the text.
    const auto start = xml.find(kHead) == 0 ? kHead.size() : 0;
    const auto end = xml.find("<Category Name='Root'");
    return xml.substr(start, end - start);
}

std::string categories(const std::string& xml) {
    // The category part runs from the Root category up to the port element of the tail.
    const auto start = xml.find("<Category Name='Root'");
    const auto end = xml.find("<Port Name=");
    return xml.substr(start, end - start);
}

TEST(ParameterInfoBuilderXML, WritesTheWidthParameterExactly) {
    ParameterInfoTree tree(2);
    // The node is added for process 1 and built for process 1, so it appears in the document.
    ParameterInfoNode* roi = tree.addCategory(1, nullptr, "ROI");
    tree.addInteger(roi, "Width", "FG_WIDTH", 8, 16384, 4, 3, 1, 1, "pixel", 100, 1);
    // An Integer node gives an IntReg with Signed sign, followed by the Integer feature with Inc,
    // since the step is nonzero. The parameter block ends in a newline and a carriage return. The
    // ROI category tag carries two spaces where Root carries its NameSpace attribute.
    EXPECT_EQ(build(tree, 1),
              kHead +
                  "<IntReg Name=\"FG_WIDTH_Reg\">\n"
                  "<Address>100</Address>\n"
                  "<Length>4</Length>\n"
                  "<AccessMode>RW</AccessMode>\n"
                  "<pPort>DevicePort</pPort>\n"
                  "<Sign>Signed</Sign>\n"
                  "<Endianess>LittleEndian</Endianess>\n"
                  "</IntReg>\n"
                  "<Integer Name='FG_WIDTH'>\n"
                  "<Description>Width</Description>\n"
                  "<pValue>FG_WIDTH_Reg</pValue>\n"
                  "<Min>8</Min>\n"
                  "<Max>16384</Max>\n"
                  "<Inc>4</Inc>\n"
                  "</Integer>\n\r"
                  "<Category Name='Root' NameSpace='Standard' >\n"
                  "<pFeature>ROI</pFeature>\n"
                  "</Category>\n"
                  "<Category Name='ROI'  >\n"
                  "<pFeature>FG_WIDTH</pFeature>\n"
                  "</Category>\n" +
                  kTail);
}

TEST(ParameterInfoBuilderXML, MatchesTheGoldenDocument) {
    ParameterInfoTree tree(1);
    test::buildGoldenTree(tree, 0);
    const std::string xml = build(tree);
    // Opened in binary, so the carriage returns inside the golden text are read as they are.
    std::ifstream file(std::string(ORVO_SOURCE_DIR) + "/tests/framework/info/golden/description.xml", std::ios::binary);
    ASSERT_TRUE(file.is_open());
    // The two istreambuf_iterators read the whole file into one string.
    const std::string golden{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(xml, golden);
}

// The array node is not written, so "Lookup Table" holds no feature and only an empty Root remains
// between head and tail.
TEST(ParameterInfoBuilderXML, ProcessWithoutWrittenParametersGivesTheBareFrame) {
    ParameterInfoTree tree(1);
    ParameterInfoNode* cat = tree.addCategory(0, nullptr, "Lookup Table");
    tree.addIntegerArray(cat, "LUT", "FG_LUT_VALUE", 4096, 0, 4095, 7, 1, 1, "", 8, 0);
    EXPECT_EQ(build(tree), kHead + "<Category Name='Root' NameSpace='Standard' >\n</Category>\n" + kTail);
}

// Top-level categories are taken newest first: Miscellaneous, Trigger, then Camera Link. Inside
// Trigger, the child category Inner comes before Trigger's own feature C. Root lists every
// category that holds a feature in that one flat order.
TEST(ParameterInfoBuilderXML, WalksNewestTopLevelCategoryFirstAndDepthFirstBelow) {
    ParameterInfoTree tree(1);
    ParameterInfoNode* first = tree.addCategory(0, nullptr, "Camera Link");
    ParameterInfoNode* outer = tree.addCategory(0, nullptr, "Trigger");
    ParameterInfoNode* last = tree.addCategory(0, nullptr, "Miscellaneous");
    tree.addInteger(first, "A", "FG_A", 0, 1, 1, 7, 1, 1, "", 1, 0);
    ParameterInfoNode* inner = tree.addCategory(0, outer, "Inner");
    tree.addInteger(outer, "C", "FG_C", 0, 1, 1, 7, 1, 1, "", 3, 0);
    tree.addInteger(inner, "B", "FG_B", 0, 1, 1, 7, 1, 1, "", 2, 0);
    tree.addInteger(last, "D", "FG_D", 0, 1, 1, 7, 1, 1, "", 4, 0);
    const std::string xml = build(tree);
    const auto d = xml.find("<Integer Name='FG_D'>");
    const auto b = xml.find("<Integer Name='FG_B'>");
    const auto c = xml.find("<Integer Name='FG_C'>");
    const auto a = xml.find("<Integer Name='FG_A'>");
    // FG_A is expected last, so its presence is asserted before the positions are compared.
    ASSERT_NE(a, std::string::npos);
    EXPECT_LT(d, b);
    EXPECT_LT(b, c);
    EXPECT_LT(c, a);
    EXPECT_EQ(categories(xml),
              "<Category Name='Root' NameSpace='Standard' >\n"
              "<pFeature>Miscellaneous</pFeature>\n"
              "<pFeature>Inner</pFeature>\n"
              "<pFeature>Trigger</pFeature>\n"
              "<pFeature>CameraLink</pFeature>\n"
              "</Category>\n"
              "<Category Name='Miscellaneous'  >\n<pFeature>FG_D</pFeature>\n</Category>\n"
              "<Category Name='Inner'  >\n<pFeature>FG_B</pFeature>\n</Category>\n"
              "<Category Name='Trigger'  >\n<pFeature>FG_C</pFeature>\n</Category>\n"
              "<Category Name='CameraLink'  >\n<pFeature>FG_A</pFeature>\n</Category>\n");
}

// From the table: only the two low access bits count, so 7 acts as 3 (RW) and 4 acts as 0 (an
// empty AccessMode). An id of 0 leaves out the Address element, and negative or large ids are
// written unchanged.
TEST(ParameterInfoBuilderXML, RegisterBlockFollowsIdAndAccess) {
    struct Case {
        std::int32_t fgId;
        std::int32_t access;
        const char* block;
    };
    const Case cases[] = {
        {100, 3, "<Address>100</Address>\n<Length>4</Length>\n<AccessMode>RW</AccessMode>\n"},
        {100, 7, "<Address>100</Address>\n<Length>4</Length>\n<AccessMode>RW</AccessMode>\n"},
        {100, 1, "<Address>100</Address>\n<Length>4</Length>\n<AccessMode>RO</AccessMode>\n"},
        {100, 2, "<Address>100</Address>\n<Length>4</Length>\n<AccessMode>WO</AccessMode>\n"},
        {100, 0, "<Address>100</Address>\n<Length>4</Length>\n<AccessMode></AccessMode>\n"},
        {100, 4, "<Address>100</Address>\n<Length>4</Length>\n<AccessMode></AccessMode>\n"},
        {0, 3, "<IntReg Name=\"FG_X_Reg\">\n<Length>4</Length>\n<AccessMode>RW</AccessMode>\n"},
        {-7, 1, "<Address>-7</Address>\n"},
        {2000001, 1, "<Address>2000001</Address>\n"},
    };
    for (const Case& c : cases) {
        // A fresh tree for each case, so each document holds only one node.
        ParameterInfoTree tree(1);
        ParameterInfoNode* cat = tree.addCategory(0, nullptr, "Cat");
        tree.addInteger(cat, "X", "FG_X", 0, 1, 1, c.access, 1, 1, "", c.fgId, 0);
        EXPECT_NE(build(tree).find(c.block), std::string::npos) << "id " << c.fgId << " access " << c.access;
    }
}

// A step of 0 leaves out Inc. addSignedInteger writes negatives as they are, while addInteger
// shows them as unsigned 32-bit numbers: -2 becomes 2^32 - 2 = 4294967294.
TEST(ParameterInfoBuilderXML, IntegerLimitsStepAndLength) {
    ParameterInfoTree tree(1);
    ParameterInfoNode* cat = tree.addCategory(0, nullptr, "Cat");
    tree.addInteger(cat, "NoStep", "FG_NOSTEP", 0, 10, 0, 7, 1, 1, "", 1, 0);
    tree.addInteger(cat, "Len", "FG_TRANSFER_LEN", 0, 10, 1, 1, 1, 1, "", 5210, 0);
    tree.addSignedInteger(cat, "Signed", "FG_SIGNED", -5, 5, -1, 7, 1, 1, "", 3, 0);
    tree.addInteger(cat, "Unsigned", "FG_UNSIGNED", -2, -1, -3, 7, 1, 1, "", 4, 0);
    const std::string xml = build(tree);
    EXPECT_NE(xml.find("<pValue>FG_NOSTEP_Reg</pValue>\n<Min>0</Min>\n<Max>10</Max>\n</Integer>"), std::string::npos);
    EXPECT_NE(xml.find("<IntReg Name=\"FG_TRANSFER_LEN_Reg\">\n<Address>5210</Address>\n<Length>8</Length>\n"),
              std::string::npos);
    EXPECT_NE(xml.find("<Min>-5</Min>\n<Max>5</Max>\n<Inc>-1</Inc>\n"), std::string::npos);
    EXPECT_NE(xml.find("<Min>4294967294</Min>\n<Max>4294967295</Max>\n<Inc>4294967293</Inc>\n"), std::string::npos);
    // Only the exact name gets the 8-byte register.
    ParameterInfoTree other(1);
    other.addInteger(other.addCategory(0, nullptr, "Cat"), "Len", "FG_TRANSFER_LEN_X", 0, 1, 1, 1, 1, 1, "", 1, 0);
    EXPECT_EQ(build(other).find("<Length>8</Length>"), std::string::npos);
}

TEST(ParameterInfoBuilderXML, FloatAndStringElements) {
    ParameterInfoTree tree(1);
    ParameterInfoNode* cat = tree.addCategory(0, nullptr, "Cat");
    tree.addDouble(cat, "Rate", "FG_RATE", 0.1, 2.5, 0.25, 1, 1, 1, "Hz", 50, 0);
    tree.addString(cat, "", "FG_FILE", "*.mcf", 2, 1, 1, "", 51, 0);
    EXPECT_EQ(body(build(tree)),
              "<FloatReg Name=\"FG_RATE_Reg\">\n"
              "<Address>50</Address>\n"
              "<Length>8</Length>\n"
              "<AccessMode>RO</AccessMode>\n"
              "<pPort>DevicePort</pPort>\n"
              "<Endianess>LittleEndian</Endianess>\n"
              "</FloatReg>\n"
              "<Float Name=\"FG_RATE\">\n"
              "<Description>Rate</Description>\n"
              "<pValue>FG_RATE_Reg</pValue>\n"
              "<Min>0.1</Min>\n"
              "<Max>2.5</Max>\n"
              "</Float>\n\r"
              // Empty display name: no Description; the value text is not written.
              "<StringReg Name=\"FG_FILE\">\n"
              "<Address>51</Address>\n"
              "<Length>4096</Length>\n"
              "<AccessMode>WO</AccessMode>\n"
              "<pPort>DevicePort</pPort>\n"
              "</StringReg>\n\r");
}

// A read-only node's limits are shown as %.12g writes them, the nearest 12-digit text.
TEST(ParameterInfoBuilderXML, FloatsUseTwelveSignificantDigits) {
    // %.12g switches to exponent form below 1e-4 and at 13 or more integer digits: 0.00001 gives
    // "1e-05" and 1e12 gives "1e+12". 2/3*1000 rounds at the twelfth digit to 666.666666667.
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "0"},
        {-0.5, "-0.5"},
        {0.1, "0.1"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {100000000000.0, "100000000000"},
        {999999999999.0, "999999999999"},
        {1000000000000.0, "1e+12"},
        {1.0 / 3.0, "0.333333333333"},
        {2.0 / 3.0 * 1000, "666.666666667"},
        {1.5e300, "1.5e+300"},
    };
    for (const Case& c : cases) {
        ParameterInfoTree tree(1);
        // The value is the minimum against a maximum of 1, and access 1 keeps the nearest text.
        tree.addDouble(tree.addCategory(0, nullptr, "Cat"), "F", "FG_F", c.value, 1.0, 0.0, 1, 1, 1, "", 1, 0);
        EXPECT_NE(build(tree).find(std::string("<Min>") + c.text + "</Min>\n<Max>1</Max>"), std::string::npos)
            << c.text;
    }
}

// What a client reads a shown number as.
double readBack(const std::string& text) {
    // Starting from NaN means a failed read cannot pass as a number. from_chars ignores the
    // locale, and the checks require it to consume the whole text.
    double value = std::numeric_limits<double>::quiet_NaN();
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ec, std::errc{}) << text;
    EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
    return value;
}

// A limit of a writable node is shown on its inner side: the smallest 12-digit text not below a
// minimum, the largest not above a maximum.
TEST(ParameterInfoBuilderXML, LimitsAreShownOnTheirInnerSide) {
    using R = ParameterInfoBuilderXML::Rounding;
    struct Case {
        double value;
        const char* notBelow;
        const char* notAbove;
    };
    const double kMax = std::numeric_limits<double>::max();
    const Case cases[] = {
        // Values that 12 digits state exactly stay as they are.
        {0.0, "0", "0"},
        {0.1, "0.1", "0.1"},
        {2.5, "2.5", "2.5"},
        {-1.25, "-1.25", "-1.25"},
        {15000000.0, "15000000", "15000000"},
        {123456.789012, "123456.789012", "123456.789012"},
        {1.5e300, "1.5e+300", "1.5e+300"},
        {1e-7, "1e-07", "1e-07"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841e-324", "4.94065645841e-324"},
        // A frame rate's minimum of 2^-35 s^-1 x 10^9; its nearest text lies below it.
        {1e9 / 34359738368.0, "0.0291038304568", "0.0291038304567"},
        // The nearest text below the value (1/3) and above it (2/3), and both negated: for a
        // negative value the minimum moves toward zero and the maximum away from it.
        {1.0 / 3.0, "0.333333333334", "0.333333333333"},
        {2.0 / 3.0, "0.666666666667", "0.666666666666"},
        {-1.0 / 3.0, "-0.333333333333", "-0.333333333334"},
        {-2.0 / 3.0, "-0.666666666666", "-0.666666666667"},
        // Next to a power of ten the digit count changes: 9.99999999999 up is 10, and 10 down is
        // 9.99999999999 (the digits below the power are ten times as fine).
        {9.999999999994, "10", "9.99999999999"},
        {9.999999999996, "10", "9.99999999999"},
        {-9.999999999996, "-9.99999999999", "-10"},
        {1000.0000000004, "1000.00000001", "1000"},
        {999.9999999996, "1000", "999.999999999"},
        // Where %.12g changes between fixed and exponent form, on either side of it.
        {9.999999999996e-5, "0.0001", "9.99999999999e-05"},
        {0.00010000000000004, "0.000100000000001", "0.0001"},
        {999999999999.4, "1e+12", "999999999999"},
        {999999999999.6, "1e+12", "999999999999"},
        {1099511627776.0, "1.09951162778e+12", "1.09951162777e+12"},
        {1.0 / 3e5, "3.33333333334e-06", "3.33333333333e-06"},
        {-1.0 / 3e5, "-3.33333333333e-06", "-3.33333333334e-06"},
        {1e-300 / 3.0, "3.33333333334e-301", "3.33333333333e-301"},
        {1e300 / 3.0, "3.33333333334e+299", "3.33333333333e+299"},
        // No 12-digit text lies beyond the largest double: the nearest one stays.
        {kMax, "1.79769313486e+308", "1.79769313486e+308"},
        {-kMax, "-1.79769313486e+308", "-1.79769313486e+308"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ParameterInfoBuilderXML::formatDouble(c.value));
        const std::string up = ParameterInfoBuilderXML::formatDouble(c.value, R::NotBelow);
        const std::string down = ParameterInfoBuilderXML::formatDouble(c.value, R::NotAbove);
        EXPECT_EQ(up, c.notBelow);
        EXPECT_EQ(down, c.notAbove);
        // For plus or minus the largest double the nearest text 1.79769313486e+308 lies inside the
        // value, since the next text up overflows, so the side checks would fail and are skipped.
        if (std::fabs(c.value) < kMax) {
            EXPECT_GE(readBack(up), c.value);
            EXPECT_LE(readBack(down), c.value);
        }
    }
}

// Over values of every magnitude: each inner text reads back on its side, is the text %.12g
// writes for what it reads back as, and the two are the nearest text and its neighbour (no
// 12-digit number lies between them).
TEST(ParameterInfoBuilderXML, InnerLimitsHoldOverEveryMagnitude) {
    using R = ParameterInfoBuilderXML::Rounding;
    // The seed is fixed, so every run draws the same 20000 values.
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-300, 300);
    for (int i = 0; i < 20000; ++i) {
        // Mantissa in [1, 10) times 10^e with e in [-300, 300]; even draws are positive and odd
        // draws are negative.
        const double magnitude = mantissa(random) * std::pow(10.0, exponent(random));
        const double value = i % 2 == 0 ? magnitude : -magnitude;
        const std::string nearest = ParameterInfoBuilderXML::formatDouble(value);
        const std::string up = ParameterInfoBuilderXML::formatDouble(value, R::NotBelow);
        const std::string down = ParameterInfoBuilderXML::formatDouble(value, R::NotAbove);
        SCOPED_TRACE(nearest);
        const double high = readBack(up);
        const double low = readBack(down);
        ASSERT_GE(high, value);
        ASSERT_LE(low, value);
        // Each inner text must be the text formatting gives for its own read-back value, so it is
        // a canonical %.12g text and not some other 12-digit spelling.
        ASSERT_EQ(ParameterInfoBuilderXML::formatDouble(high), up);
        ASSERT_EQ(ParameterInfoBuilderXML::formatDouble(low), down);
        ASSERT_TRUE(up == nearest || down == nearest);
        // One text for a value that 12 digits state exactly, else at most one unit of the last
        // digit at the value's own power of ten apart (a tenth of it below a power of ten), give
        // or take the rounding of the two doubles read back.
        if (high == low) {
            // Both sides agree only when 12 digits state the value exactly, and then the text must
            // read back as the value itself.
            ASSERT_EQ(high, value);
            continue;
        }
        // The unit is the weight of the twelfth significant digit: for a magnitude of 3.3,
        // floor(log10) is 0, so the unit is 1e-11. The slack allows for the rounding of the two
        // read-back doubles.
        const double unit = std::pow(10.0, std::floor(std::log10(magnitude)) - 11);
        const double slack = 4 * magnitude * std::numeric_limits<double>::epsilon();
        ASSERT_LE(high - low, unit + slack);
        ASSERT_GE(high - low, unit / 10 - slack);
    }
}

// In the document: the limits of a writable double node are shown on their inner side, those of
// a read-only node as the nearest text. A writable node with no 12-digit number between its
// limits (a minimum equal to the maximum) keeps the nearest texts, so that the minimum it shows is
// never above its maximum.
TEST(ParameterInfoBuilderXML, WritableFloatLimitsAreShownInward) {
    struct Case {
        double min;
        double max;
        std::int32_t access;
        const char* limits;
    };
    const double third = 1.0 / 3.0;
    // Access 3, 7 and 2 round inward, and access 1 keeps the nearest text. Where inward rounding
    // would cross, as with third..third giving a minimum of 0.333333333334 above a maximum of
    // 0.333333333333, both limits keep the nearest text.
    const Case cases[] = {
        {third, 2.0 / 3.0, 3, "<Min>0.333333333334</Min>\n<Max>0.666666666666</Max>"},
        {third, 2.0 / 3.0, 7, "<Min>0.333333333334</Min>\n<Max>0.666666666666</Max>"},
        {third, 2.0 / 3.0, 2, "<Min>0.333333333334</Min>\n<Max>0.666666666666</Max>"},
        {third, 2.0 / 3.0, 1, "<Min>0.333333333333</Min>\n<Max>0.666666666667</Max>"},
        {-2.0 / 3.0, -third, 3, "<Min>-0.666666666666</Min>\n<Max>-0.333333333334</Max>"},
        {0.0, 1e7 + third, 3, "<Min>0</Min>\n<Max>10000000.3333</Max>"},
        {third, third, 3, "<Min>0.333333333333</Min>\n<Max>0.333333333333</Max>"},
        {third, std::nextafter(third, 1.0), 3, "<Min>0.333333333333</Min>\n<Max>0.333333333333</Max>"},
        {0.25, 0.25, 3, "<Min>0.25</Min>\n<Max>0.25</Max>"},
        {1.0 / 3e5, 0.5, 3, "<Min>3.33333333334e-06</Min>\n<Max>0.5</Max>"},
    };
    for (const Case& c : cases) {
        ParameterInfoTree tree(1);
        tree.addDouble(tree.addCategory(0, nullptr, "Cat"), "F", "FG_F", c.min, c.max, 0.0, c.access, 1, 1, "", 1, 0);
        const std::string xml = build(tree);
        EXPECT_NE(xml.find(c.limits), std::string::npos) << c.limits << " in\n" << body(xml);
    }
}

// Entries are written sorted by value. For the duplicate value 2 the later entry, FG_TWO, is the
// one written, and the entry with a null constant name is dropped. The Enumeration comes before
// its IntReg, a blank line apart, and the register is Unsigned.
TEST(ParameterInfoBuilderXML, EnumerationEntriesByValueWithConstantNamesOnly) {
    ParameterInfoTree tree(1);
    ParameterInfoNode* cat = tree.addCategory(0, nullptr, "Cat");
    ParameterInfoNode* e = tree.addEnumeration(cat, "Mode", "FG_MODE", 6, 7, 1, 1, "", 60, 0);
    tree.setEnumEntry(e, 0, "Three", 3, "FG_THREE");
    tree.setEnumEntry(e, 1, "One", 1, "FG_ONE");
    tree.setEnumEntry(e, 2, "Minus", -2, "FG_MINUS");
    tree.setEnumEntry(e, 3, "Two", 2, "FG_TWO_OLD");
    tree.setEnumEntry(e, 4, "Two again", 2, "FG_TWO");
    tree.setEnumEntry(e, 5, "Nameless", 4, nullptr);
    EXPECT_EQ(body(build(tree)),
              "<Enumeration Name='FG_MODE'>\n"
              "<Description>Mode</Description>\n"
              "<EnumEntry Name=\"FG_MINUS\">\n<Value>-2</Value>\n</EnumEntry>\n"
              "<EnumEntry Name=\"FG_ONE\">\n<Value>1</Value>\n</EnumEntry>\n"
              "<EnumEntry Name=\"FG_TWO\">\n<Value>2</Value>\n</EnumEntry>\n"
              "<EnumEntry Name=\"FG_THREE\">\n<Value>3</Value>\n</EnumEntry>\n"
              "<pValue>FG_MODE_Reg</pValue>\n"
              "</Enumeration>\n"
              "\n"
              "<IntReg Name=\"FG_MODE_Reg\">\n"
              "<Address>60</Address>\n"
              "<Length>4</Length>\n"
              "<AccessMode>RW</AccessMode>\n"
              "<pPort>DevicePort</pPort>\n"
              "<Sign>Unsigned</Sign>\n"
              "<Endianess>LittleEndian</Endianess>\n"
              "</IntReg>\n\r");

    // An enumeration whose only entry has no constant name is still written, with no EnumEntry at
    // all.
    ParameterInfoTree bare(1);
    ParameterInfoNode* b = bare.addEnumeration(bare.addCategory(0, nullptr, "Cat"), "B", "FG_B", 2, 7, 1, 1, "", 61, 0);
    bare.setEnumEntry(b, 0, "No constant", 0, nullptr);
    const std::string xml = build(bare);
    EXPECT_EQ(xml.find("<EnumEntry"), std::string::npos);
    EXPECT_NE(xml.find("<Enumeration Name='FG_B'>\n<Description>B</Description>\n<pValue>FG_B_Reg</pValue>\n"),
              std::string::npos);
}

// Left out: the invisible node, the array kinds, both 64-bit kinds and the direct children of
// "Direct Register Access". A category below it is still written. Cat and the direct-register
// category hold no written feature, so Root lists only Below.
TEST(ParameterInfoBuilderXML, SkipsInvisibleUnwrittenKindsAndDirectRegisters) {
    ParameterInfoTree tree(1);
    ParameterInfoNode* cat = tree.addCategory(0, nullptr, "Cat");
    tree.addInteger(cat, "Hidden", "FG_HIDDEN", 0, 1, 1, 7, 1, 0, "", 1, 0);
    tree.addIntegerArray(cat, "Array", "FG_ARRAY", 16, 0, 1, 7, 1, 1, "", 2, 0);
    tree.addNodeKind13(cat, "Array13", "FG_ARRAY13", 16, 0, 1, 7, 1, 1, "", 3, 0);
    tree.addNodeKind8(cat, "Array8", "FG_ARRAY8", 16, 0, 1, 7, 1, 1, "", 4, 0);
    tree.addUnsignedInteger64(cat, "U64", "FG_U64", 0, 1, 1, 7, 1, 1, "", 5, 0);
    tree.addInteger64(cat, "I64", "FG_I64", 0, 1, 1, 7, 1, 1, "", 6, 0);
    ParameterInfoNode* dra = tree.addCategory(0, nullptr, "Direct Register Access");
    tree.addInteger(dra, "Reg (32)", "DRA_Reg", 0, -1, 1, 7, 1, 1, nullptr, 1000001, 0);
    ParameterInfoNode* below = tree.addCategory(0, dra, "Below");
    tree.addInteger(below, "Deeper", "FG_DEEPER", 0, 1, 1, 7, 1, 1, "", 7, 0);   // not directly below
    const std::string xml = build(tree);
    // The "FG_ARRAY" search also matches FG_ARRAY13 and FG_ARRAY8 as substrings, so one search
    // covers all three array nodes.
    for (const char* name : {"FG_HIDDEN", "FG_ARRAY", "FG_U64", "FG_I64", "DRA_Reg"}) {
        EXPECT_EQ(xml.find(name), std::string::npos) << name;
    }
    EXPECT_NE(xml.find("<Integer Name='FG_DEEPER'>"), std::string::npos);
    EXPECT_EQ(categories(xml),
              "<Category Name='Root' NameSpace='Standard' >\n<pFeature>Below</pFeature>\n</Category>\n"
              "<Category Name='Below'  >\n<pFeature>FG_DEEPER</pFeature>\n</Category>\n");
}

// Two categories that sanitise to the same name share one Category element: S2 under the newer
// top-level Line comes before S1 under Area, and Root lists Statistics once. Below Line, the child
// categories appear in the order they were added.
TEST(ParameterInfoBuilderXML, FilesFeaturesUnderSanitisedCategoryNames) {
    ParameterInfoTree tree(1);
    ParameterInfoNode* a = tree.addCategory(0, nullptr, "Area");
    ParameterInfoNode* b = tree.addCategory(0, nullptr, "Line");
    tree.addInteger(tree.addCategory(0, a, "Statistics"), "S1", "FG_S1", 0, 1, 1, 7, 1, 1, "", 1, 0);
    tree.addInteger(tree.addCategory(0, b, "Statistics"), "S2", "FG_S2", 0, 1, 1, 7, 1, 1, "", 2, 0);
    tree.addInteger(tree.addCategory(0, b, "Pulse Form Generator 0"), "P", "FG_P", 0, 1, 1, 7, 1, 1, "", 3, 0);
    tree.addInteger(tree.addCategory(0, b, " 2nd"), "T", "FG_T", 0, 1, 1, 7, 1, 1, "", 4, 0);
    EXPECT_EQ(categories(build(tree)),
              "<Category Name='Root' NameSpace='Standard' >\n"
              "<pFeature>Statistics</pFeature>\n"
              "<pFeature>PulseFormGenerator0</pFeature>\n"
              "<pFeature>2nd</pFeature>\n"
              "</Category>\n"
              "<Category Name='Statistics'  >\n<pFeature>FG_S2</pFeature>\n<pFeature>FG_S1</pFeature>\n</Category>\n"
              "<Category Name='PulseFormGenerator0'  >\n<pFeature>FG_P</pFeature>\n</Category>\n"
              "<Category Name='2nd'  >\n<pFeature>FG_T</pFeature>\n</Category>\n");

    ParameterInfoTree rooted(1);
    // A category whose name sanitises to Root ("Ro-ot") puts its features straight into the Root
    // category.
    rooted.addInteger(rooted.addCategory(0, nullptr, "Ro-ot"), "R", "FG_R", 0, 1, 1, 7, 1, 1, "", 1, 0);
    EXPECT_NE(build(rooted).find("<Category Name='Root' NameSpace='Standard' >\n<pFeature>FG_R</pFeature>\n"),
              std::string::npos);
}

TEST(ParameterInfoBuilderXML, SanitisesNodeNames) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Spaces, punctuation and non-ASCII bytes are dropped. A leading digit or underscore is
    // dropped too ("0abc" becomes "abc"), but a digit after a leading space is kept (" 0abc"
    // becomes "0abc").
    const Case cases[] = {
        {"Camera Link", "CameraLink"},
        {"Pulse Form Generator 0", "PulseFormGenerator0"},
        {"FG_WIDTH", "FG_WIDTH"},
        {"0abc", "abc"},
        {"_abc", "abc"},
        {" 0abc", "0abc"},
        {"Exposure (\xB5s)", "Exposures"},
        {"a-b.c/d", "abcd"},
        {"", ""},
        {" 1 2 ", "12"},
        {"!?", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParameterInfoBuilderXML::sanitizeNodeName(c.in), c.out) << c.in;
    }
}

TEST(ParameterInfoBuilderXML, EscapesAndEncodesTexts) {
    struct Case {
        std::string in;
        std::string out;
    };
    // The five XML specials become entities. Bytes from 0x80 up are re-encoded as multi-byte
    // UTF-8. Control bytes below space other than tab, LF and CR, NUL included, are dropped, and
    // 0x7F is kept.
    const Case cases[] = {
        {"a\"b&c'd<e>f", "a&quot;b&amp;c&apos;d&lt;e&gt;f"},
        {"plain ASCII 0-9 ~", "plain ASCII 0-9 ~"},
        {"\xB5s", "\xC2\xB5s"},                       // the system's single-byte micro sign
        {"\xE4\xF6\xFC\xDF\xA0\xFF", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC2\xA0\xC3\xBF"},
        {"\x80 \x99 \x9F", "\xE2\x82\xAC \xE2\x84\xA2 \xC5\xB8"},   // euro, trade mark, Y diaeresis
        {"\x81", "\xC2\x81"},
        {"tab\tLF\nCR\r", "tab\tLF\nCR\r"},
        {std::string("a\x01\x1F\x0B", 4) + std::string(1, '\0') + "b", "ab"},
        {"\x7F", "\x7F"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParameterInfoBuilderXML::escapeXml(c.in), c.out);
    }
}

TEST(ParameterInfoBuilderXML, DescriptionsAndNamesStayWellFormed) {
    ParameterInfoTree tree(1);
    ParameterInfoNode* cat = tree.addCategory(0, nullptr, "Timing (\xB5s)");
    tree.addDouble(cat, "Exposure <\"\xB5s\"> & 'more'\x01", "FG_EXPOSURE", 10, 1e6, 0, 7, 1, 1, "\xB5s", 10020, 0);
    ParameterInfoNode* e = tree.addEnumeration(cat, "Mode", "FG_MO'DE\"&", 1, 7, 1, 1, "", 1, 0);
    tree.setEnumEntry(e, 0, "x", 0, "FG_<A>");
    // Escaping and re-encoding apply to the ModelName, the Description and the Enumeration and
    // EnumEntry names. The \x01 in the display name is dropped, the category name sanitises to
    // "Timings", and the enumeration's pFeature uses its sanitised name FG_MODE.
    const std::string xml = build(tree, 0, "Name & \"quoted\" \xB5");
    EXPECT_NE(xml.find("ModelName=\"Name &amp; &quot;quoted&quot; \xC2\xB5\"\n"), std::string::npos);
    EXPECT_NE(xml.find("<Description>Exposure &lt;&quot;\xC2\xB5s&quot;&gt; &amp; &apos;more&apos;</Description>\n"),
              std::string::npos);
    EXPECT_NE(xml.find("<Enumeration Name='FG_MO&apos;DE&quot;&amp;'>"), std::string::npos);
    EXPECT_NE(xml.find("<EnumEntry Name=\"FG_&lt;A&gt;\">"), std::string::npos);
    EXPECT_NE(xml.find("<Category Name='Timings'  >\n<pFeature>FG_EXPOSURE</pFeature>\n<pFeature>FG_MODE</pFeature>\n"),
              std::string::npos);
}

// Two buildXml calls on one writer must give the same text, so a build leaves no state behind that
// changes the next document.
TEST(ParameterInfoBuilderXML, RebuildingGivesTheSameDocument) {
    ParameterInfoTree tree(1);
    test::buildGoldenTree(tree, 0);
    ParameterInfoBuilderXML writer(tree, test::kGoldenAppletName, 0);
    const std::string first = writer.buildXml();
    EXPECT_EQ(writer.buildXml(), first);
}

}  // namespace
}  // namespace orvo::info
