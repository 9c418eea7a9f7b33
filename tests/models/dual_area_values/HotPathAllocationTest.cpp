// The set and get of a region parameter allocate nothing: counted with a replaced global
// operator new (its own binary, so the count sees only this test).
#include "tests/models/dual_area_values/ValuesFixture.h"
#include "tests/support/CountingAllocator.h"

namespace dual_area_values {
namespace {

class HotPath : public ValuesTest {};

TEST_P(HotPath, WidthSetAndGetDoNotAllocate) {
    ValuesBoard& b = board();
    // The stand-in's journal allocates as it records; it is no part of the applet.
    orvo::sim::board::setJournalEnabled(false);
    std::int32_t value = 0;
    // Once first, so that what is built once per process is not counted.
    ASSERT_EQ(b.set(100, 1024, 1), 0);
    ASSERT_EQ(b.get(100, &value, 1), 0);
    testsupport::allocations = 0;
    testsupport::counting = true;
    for (std::int32_t i = 0; i < 50; ++i) {
        EXPECT_EQ(b.set(100, 512 + 4 * i, i % 2), 0);
        EXPECT_EQ(b.get(100, &value, i % 2), 0);
        EXPECT_EQ(b.set(100, 10, 0), applet() == DualAreaApplet::kTri ? 0 : -7080);
    }
    testsupport::counting = false;
    orvo::sim::board::setJournalEnabled(true);
    EXPECT_EQ(testsupport::allocations.load(), 0);
}

INSTANTIATE_TEST_SUITE_P(Applets, HotPath, kAllApplets, appletTestName);

}  // namespace
}  // namespace dual_area_values
