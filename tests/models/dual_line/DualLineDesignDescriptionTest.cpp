// The simulated hardware applet of each dual-line applet (applets/<Name>/design.txt) offers what
// the applet's tables expect of it: every design parameter of the lookup list with the type its
// accessors use, every design event of the event table, and the size and identifiers Info reports.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "models/dual_line/DualLineApplet.h"
#include "tests/support/GroupTables.h"
#include "sim/design/DesignImage.h"

namespace orvo::models::dual_line {
namespace {

sim::DesignContent descriptionOf(DualLineApplet applet) {
    const std::string path = std::string(ORVO_SOURCE_DIR) + "/applets/" + appletName(applet) + "/design.txt";
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    return sim::parseDescription(text.str());
}

std::int32_t expectedType(DesignValueForm form) {
    switch (form) {
    case DesignValueForm::kInt32: return sim::kTypeInt32;
    case DesignValueForm::kInt64: return sim::kTypeInt64;
    case DesignValueForm::kUInt64: return sim::kTypeUInt64;
    case DesignValueForm::kDouble: return sim::kTypeDouble;
    case DesignValueForm::kText: return sim::kTypeString;
    default: return sim::kTypeUInt32;
    }
}

class DesignDescription : public ::testing::TestWithParam<DualLineApplet> {};

TEST_P(DesignDescription, OffersEveryRowEventAndIdentifier) {
    const DualLineApplet applet = GetParam();
    const sim::DesignContent content = descriptionOf(applet);
    EXPECT_EQ(content.appletName, appletName(applet));
    EXPECT_EQ(content.imageSize, appletInfo(applet).imageSize);

    std::map<std::string, const sim::ParameterSpec*> byName;
    for (const sim::ParameterSpec& spec : content.parameters) byName[spec.name] = &spec;
    for (const DesignParameterRow& row : designParameterRows(applet)) {
        auto it = byName.find(row.name);
        ASSERT_NE(it, byName.end()) << row.name;
        const sim::ParameterSpec& spec = *it->second;
        EXPECT_EQ(spec.type, expectedType(row.form)) << row.name;
        const bool array = row.form == DesignValueForm::kField || row.form == DesignValueForm::kLut;
        EXPECT_EQ(spec.isArray, array) << row.name;
        // Only what the applet never writes may refuse writes; what it writes must take them.
        EXPECT_EQ(spec.readOnly, !row.isWritten()) << row.name;
    }
    // Lookup tables as large as the member's tables.
    const std::size_t lut = applet == DualLineApplet::kLuma ? 4096 : 256;
    for (const char* name : {"Device1_Process0_LookupTable_LookupTable_LUTcontent",
                             "Device1_Process1_LookupTable_R_LUTcontent"}) {
        auto it = byName.find(name);
        if (it != byName.end()) {
            EXPECT_EQ(it->second->elements.size(), lut) << name;
        }
    }

    std::set<std::string> events;
    for (const sim::EventSpec& event : content.events) events.insert(event.name);
    for (const auto& block : sdkEventBlocks()) {
        for (const SdkEventRow& row : block) EXPECT_TRUE(events.count(row.designName)) << row.designName;
    }

    std::map<std::string, std::string> identifiers(content.identifiers.begin(), content.identifiers.end());
    EXPECT_EQ(identifiers["__GDX_ID__"], appletInfo(applet).gdxId);
    EXPECT_EQ(identifiers[":0GDX_MULTI_DATA_ID__"], appletInfo(applet).multiDataId);
}

INSTANTIATE_TEST_SUITE_P(DualLine, DesignDescription, ::testing::ValuesIn(kDualLineApplets),
                         [](const auto& info) { return std::string(appletName(info.param)).substr(17); });

}  // namespace
}  // namespace orvo::models::dual_line
