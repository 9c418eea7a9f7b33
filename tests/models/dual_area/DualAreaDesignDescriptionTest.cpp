// The simulated hardware applet of each dual-area applet (applets/<Name>/design.txt) offers what
// the applet's tables expect of it: every design parameter of the lookup list with the type its
// accessors use, every design event of the event table, and the size and identifiers Info reports.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/GroupTables.h"
#include "models/dual_area/DualAreaEvents.h"
#include "sim/design/DesignImage.h"

namespace orvo::models::dual_area {
namespace {

sim::DesignContent descriptionOf(DualAreaApplet applet) {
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
    case DesignValueForm::kUInt64: return sim::kTypeUInt64;
    case DesignValueForm::kDouble: return sim::kTypeDouble;
    case DesignValueForm::kText: return sim::kTypeString;
    default: return sim::kTypeUInt32;
    }
}

class DesignDescription : public ::testing::TestWithParam<DualAreaApplet> {};

TEST_P(DesignDescription, OffersEveryRowEventAndIdentifier) {
    const DualAreaApplet applet = GetParam();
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
        // Only what the applet never writes may refuse writes.
        if (spec.readOnly) {
            EXPECT_FALSE(row.isWritten()) << row.name;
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

INSTANTIATE_TEST_SUITE_P(DualArea, DesignDescription,
                         ::testing::Values(DualAreaApplet::kMosaic, DualAreaApplet::kLuma, DualAreaApplet::kTri));

}  // namespace
}  // namespace orvo::models::dual_area
