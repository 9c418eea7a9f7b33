// The set and get path of the line applets allocates nothing: counted with a replaced global
// operator new (its own binary, so the count sees only this test).
#include "tests/models/dual_line_values/LineValuesFixture.h"
#include "tests/support/CountingAllocator.h"

namespace dual_line_values {
namespace {

class LineHotPath : public LineValuesTest {};

TEST_P(LineHotPath, SetsAndGetsDoNotAllocate) {
    LineBoard& b = board();
    // The stand-in's journal allocates as it records; it is no part of the applet.
    orvo::sim::board::setJournalEnabled(false);
    std::int32_t value = 0;
    const bool stepped = applet() != DualLineApplet::kTri;
    // Once first, so that what is built once per process (tables, slots) is not counted.
    ASSERT_EQ(b.set(100, 1024, 1), 0);
    ASSERT_EQ(b.get(100, &value, 1), 0);
    ASSERT_EQ(b.get(110086, &value, 0), 0);
    ASSERT_EQ(b.get(14001, &value, 0), 0);
    testsupport::allocations = 0;
    testsupport::counting = true;
    for (std::int32_t i = 0; i < 50; ++i) {
        const std::uint32_t dma = static_cast<std::uint32_t>(i % 2);
        EXPECT_EQ(b.set(100, 512 + 4 * i, dma), 0);            // FG_WIDTH: sorter and window
        EXPECT_EQ(b.get(100, &value, dma), 0);
        EXPECT_EQ(b.set(100, 1002, dma), stepped ? -7080 : 0); // a refused value
        EXPECT_EQ(b.get(110086, &value, dma), 0);              // FG_FILLLEVEL: design reads
        EXPECT_EQ(b.get(14001, &value, dma), 0);               // FG_CCSEL0: computed
    }
    testsupport::counting = false;
    orvo::sim::board::setJournalEnabled(true);
    EXPECT_EQ(testsupport::allocations.load(), 0);
}

INSTANTIATE_TEST_SUITE_P(Applets, LineHotPath, kAllLineApplets, lineAppletTestName);

}  // namespace
}  // namespace dual_line_values
