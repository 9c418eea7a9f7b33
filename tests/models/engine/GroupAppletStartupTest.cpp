// The start-up of an applet object through the host (engine/GroupApplet.h, completeStartup) on
// each single-area library: the design from the embedded image or from "<Name>.gdx", a design that
// cannot be loaded, the design ids bound in their order with a missing name reported, and the free.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/models/support/Board.h"

namespace group_applet_startup_test {

using orvo::models::single_area::SingleAreaApplet;
using orvo::models::single_area::appletName;
using SoloBoard = members::BasicValuesBoard<SingleAreaApplet>;
using members::libraryBuilt;
using members::messageOf;
using members::warningLinesSince;

namespace gdxrt = orvo::sim::gdxrt;

// What each member's start-up shows: the size Info reports for its embedded image, and how many
// design names its binding looks up (the metadata step looks up names of its own after them).
struct StartupFacts {
    std::uint64_t imageSize;
    std::size_t boundNames;
};
constexpr members::Pinned<SingleAreaApplet, StartupFacts> kStartupFacts[] = {
    {SingleAreaApplet::kMidMosaic, {6851390, 171}}, {SingleAreaApplet::kMidTri, {6013457, 166}},
    {SingleAreaApplet::kMidLuma, {6275829, 164}},   {SingleAreaApplet::kMaxTri, {6532118, 161}},
    {SingleAreaApplet::kMaxMosaic, {7209344, 149}}, {SingleAreaApplet::kMaxLuma, {6691053, 142}},
};

class SoloStartup : public ::testing::TestWithParam<SingleAreaApplet> {
protected:
    void SetUp() override {
        ASSERT_TRUE(libraryBuilt(GetParam()));
        orvo::sim::board::resetSimulation();
        gdxrt::clearCalls();
    }
};

TEST_P(SoloStartup, EmbeddedImageOrTheDesignFileOfItsName) {
    {
        SoloBoard b(GetParam());
        ASSERT_NE(b.record(), nullptr) << b.openError();
        EXPECT_EQ(b.openError(), 0);
        const auto calls = gdxrt::calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls[0].ordinal, 143);
        EXPECT_EQ(calls[0].mode, 1);
        EXPECT_EQ(calls[0].size, members::pinnedFor(kStartupFacts, GetParam()).imageSize);
        std::int32_t processes = 0;
        EXPECT_EQ(b.get(3070, &processes, 0), 0);
        EXPECT_EQ(processes, 1);
    }
    EXPECT_EQ(gdxrt::loadedDesignCount(), 0) << "the free releases the design";

    std::optional<std::string> old;
    if (const char* v = std::getenv("__ORVO_FORCE_EXTERNAL_GDX")) old = v;
    ::setenv("__ORVO_FORCE_EXTERNAL_GDX", "no", 1);
    gdxrt::clearCalls();
    {
        SoloBoard b(GetParam());
        EXPECT_NE(b.record(), nullptr) << b.openError();
    }
    if (old) {
        ::setenv("__ORVO_FORCE_EXTERNAL_GDX", old->c_str(), 1);
    } else {
        ::unsetenv("__ORVO_FORCE_EXTERNAL_GDX");
    }
    const auto calls = gdxrt::calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].ordinal, 37);
    EXPECT_EQ(calls[0].fileName, std::string(appletName(GetParam())) + ".gdx");
    EXPECT_EQ(calls[0].revision, 29969);
    EXPECT_EQ(calls[0].mode, 1);
}

TEST_P(SoloStartup, NoDesignNoObject) {
    gdxrt::substituteNextLoad(nullptr);
    SoloBoard b(GetParam());
    EXPECT_EQ(b.record(), nullptr);
    EXPECT_EQ(b.openError(), -100);
    EXPECT_EQ(gdxrt::loadedDesignCount(), 0);
}

// The design ids are looked up once, in the binding's order: the names the design description
// lists first. A name the design lacks costs one line, and start-up goes on.
TEST_P(SoloStartup, DesignIdsInTheirOrderAndAMissingName) {
    const std::size_t bound = members::pinnedFor(kStartupFacts, GetParam()).boundNames;
    std::ifstream in(std::string(ORVO_SOURCE_DIR) + "/applets/" + appletName(GetParam()) + "/design.txt");
    std::stringstream text;
    text << in.rdbuf();
    orvo::sim::DesignContent content = orvo::sim::parseDescription(text.str());
    ASSERT_GE(content.parameters.size(), bound);
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < bound; ++i) expected.push_back(content.parameters[i].name);
    {
        SoloBoard b(GetParam());
        ASSERT_NE(b.record(), nullptr);
        // The metadata step looks up names of its own after them.
        std::vector<std::string> names = orvo::sim::board::lookedUpNames();
        ASSERT_GE(names.size(), bound);
        names.resize(bound);
        EXPECT_EQ(names, expected);
    }

    // Slot 44 of every member's trigger block: the generators' clear, which start-up writes.
    const std::string missing = "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode";
    ASSERT_NE(std::find(expected.begin(), expected.end(), missing), expected.end());
    std::erase_if(content.parameters, [&](const orvo::sim::ParameterSpec& p) { return p.name == missing; });
    orvo::sim::board::resetSimulation();
    log_relay_reset();
    const std::size_t from = log_relay_line_count();
    gdxrt::substituteNextLoad(orvo::sim::Design::create(content));
    SoloBoard b(GetParam());
    ASSERT_NE(b.record(), nullptr) << b.openError();
    EXPECT_EQ(b.openError(), 0);
    std::vector<std::string> idLines;
    for (const std::string& line : warningLinesSince(from)) {
        if (messageOf(line).rfind("cannot retrieve ZT id", 0) == 0) idLines.push_back(messageOf(line));
    }
    EXPECT_EQ(idLines, (std::vector<std::string>{"cannot retrieve ZT id for ZT parameter: '" + missing + "'"}));
    EXPECT_GE(orvo::sim::board::lookedUpNames().size(), bound);
    EXPECT_EQ(b.getInt(300200, 0), 1) << "the applet answers as usual";
}

INSTANTIATE_TEST_SUITE_P(Applets, SoloStartup, ::testing::ValuesIn(orvo::models::single_area::kSingleAreaApplets),
                         [](const ::testing::TestParamInfo<SingleAreaApplet>& info) { return std::string(appletName(info.param)); });

}  // namespace group_applet_startup_test
