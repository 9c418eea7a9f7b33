// Set and get of the single-area applets allocate nothing, across the forms the group uses:
// counted with a replaced global operator new (its own binary, so the count sees only this test).
#include "tests/models/single_area_values/SoloValuesFixture.h"
#include "tests/support/CountingAllocator.h"

#include "framework/core/ValueRecords.h"

namespace single_area_values {
namespace {

class SoloHotPath : public SoloValuesTest {};

TEST_P(SoloHotPath, SetAndGetDoNotAllocate) {
    SoloBoard& b = board();
    // A refusal that writes no log line allocates nothing either (the line itself is text).
    setLogLevel(5);
    // The stand-in's journal allocates as it records; it is no part of the applet.
    orvo::sim::board::setJournalEnabled(false);
    const std::int32_t lutId = applet() == SingleAreaApplet::kMidLuma || applet() == SingleAreaApplet::kMaxLuma ? 300001 : 300009;
    const std::int32_t camType = isFull(applet()) ? (applet() == SingleAreaApplet::kMaxTri ? 320 : 308)
                                                  : (applet() == SingleAreaApplet::kMidTri ? 216 : 208);
    std::int32_t value = 0;
    double real = 0;
    orvo::values::IndexedValue entry{7, 3};
    const auto round = [&](std::int32_t i) {
        EXPECT_EQ(b.set(100, 512 + 8 * (i % 4), 0), 0);               // region: sorter and window
        EXPECT_EQ(b.get(100, &value, 0), 0);
        EXPECT_EQ(b.set(100, 12, 0), applet() == SingleAreaApplet::kMaxMosaic ? -6000
                                     : applet() == SingleAreaApplet::kMaxLuma  ? -7080
                                                                               : 0);
        EXPECT_EQ(b.set(100, 1024, 0), 0);
        EXPECT_EQ(b.set(11011, camType, 0), 0);                       // camera mode code
        EXPECT_EQ(b.set(300250 + i % 4, 23, 0), 0);                   // camera-control select
        EXPECT_EQ(b.set(200384 + i % 10, i % 2 ? 0 : 61, 0), 0);      // output select, normalised
        EXPECT_EQ(b.get(200384, &value, 0), 0);
        EXPECT_EQ(b.setRaw(lutId, &entry, 0, 1), 0);                  // one table entry
        EXPECT_EQ(b.setDouble(30106, 40.0 + i, 0), 0);                 // simulator frequency
        EXPECT_EQ(b.get(30106, &real, 0, 5), 0);
        EXPECT_EQ(b.get(3070, &value, 3), 0);                          // process count anywhere
        EXPECT_EQ(b.get(2050, &value, 0), 0);                          // extended camera status
        EXPECT_EQ(b.set(2000, 1, 0), -12);                             // refused: read-only
        EXPECT_EQ(b.set(1, 1, 0), -2070);                              // refused: unknown
        EXPECT_EQ(b.set(100, 512, 1), -2070);                          // refused: no such port
    };
    round(0);   // once first, so that what is built once per process is not counted
    testsupport::allocations = 0;
    testsupport::counting = true;
    for (std::int32_t i = 0; i < 40; ++i) round(i);
    testsupport::counting = false;
    orvo::sim::board::setJournalEnabled(true);
    EXPECT_EQ(testsupport::allocations.load(), 0);
}

INSTANTIATE_TEST_SUITE_P(Applets, SoloHotPath, kAllSoloApplets, soloTestName);

}  // namespace
}  // namespace single_area_values
