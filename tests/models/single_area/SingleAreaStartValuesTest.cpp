// What the six single-area members start with: each member's own camera type, tap geometry and
// format, with its defaults and without them, and the mode code start-up writes.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/models/support/Board.h"

namespace single_area_start_values_test {

using members::Write;
using orvo::models::single_area::appletName;
using A = orvo::models::single_area::SingleAreaApplet;

// The defaults drive each member's own setters with its own start values; skipped, the values are
// the constructor's and the metadata step's.
TEST(SoloDefaults, EachMemberStartsWithItsOwnValues) {
    struct Case {
        A applet;
        std::int32_t camType;
        std::int32_t tapGeometry;
        std::int32_t format;
        const char* modeName;
        std::uint64_t mode;
    };
    const Case cases[] = {
        {A::kMidMosaic, 208, 0x01100110, 2, "Camera_MediumMode", 2}, {A::kMidTri, 216, 0x01100110, 2, "Camera_MediumMode", 0},
        {A::kMidLuma, 208, 0x01100110, 3, "Camera_MediumMode", 2},   {A::kMaxTri, 320, 0x01100000, 2, "Camera_FullMode", 0},
        {A::kMaxMosaic, 308, 0x01800000, 2, "Camera_FullMode", 0},   {A::kMaxLuma, 308, 0x01800000, 3, "Camera_FullMode", 0},
    };
    for (const Case& c : cases) {
        if (!members::expectLibraryBuilt(c.applet)) continue;
        SCOPED_TRACE(appletName(c.applet));
        for (const std::uint32_t flags : {0u, members::kSkipDefaults}) {
            orvo::sim::board::resetSimulation();
            orvo::sim::board::clearJournal();
            members::BasicValuesBoard<A> b(c.applet, flags);
            ASSERT_NE(b.record(), nullptr) << b.openError();
            EXPECT_EQ(b.getInt(11011, 0), c.camType);
            EXPECT_EQ(b.getInt(300111, 0), c.tapGeometry);
            EXPECT_EQ(b.getInt(700, 0), c.format);
            // The output selects answer the codes of camera A's generators either way.
            EXPECT_EQ(b.getInt(200384, 0), 60);
            EXPECT_EQ(b.getInt(200385, 0), 61);
            EXPECT_EQ(b.getInt(200386, 0), 5);
            EXPECT_EQ(b.getInt(200393, 0), 61);
            const auto modes = b.writesTo(c.modeName);
            if (flags == 0) {
                ASSERT_EQ(modes.size(), 1u);
                EXPECT_EQ(modes[0], Write("Device1_Process0_" + std::string(c.modeName), 0, 2, c.mode));
                EXPECT_FALSE(b.writesTo("TapGeometrySorter_TapOrder").empty());
            } else {
                EXPECT_TRUE(modes.empty());
                EXPECT_TRUE(b.writesTo("TapGeometrySorter").empty());
            }
        }
    }
}

}  // namespace single_area_start_values_test
