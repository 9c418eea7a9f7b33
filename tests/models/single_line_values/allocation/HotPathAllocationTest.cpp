// The set and get path of the single-line applets allocates nothing: counted with a replaced global
// operator new (its own binary, so the count sees only this test).
#include "models/single_line/SingleLineApplet.h"
#include "tests/models/dual_area_values/ValuesFixture.h"
#include "tests/support/CountingAllocator.h"

namespace single_line_values {
namespace {

using A = orvo::models::single_line::SingleLineApplet;

class SingleLineHotPath : public dual_area_values::BasicValuesTest<A> {};

TEST_P(SingleLineHotPath, SetsAndGetsDoNotAllocate) {
    auto& b = board();
    // The stand-in's journal allocates as it records; it is no part of the applet.
    orvo::sim::board::setJournalEnabled(false);
    std::int32_t value = 0;
    double real = 0;
    // Once first, so that what is built once per process (tables, slots) is not counted.
    ASSERT_EQ(b.set(100, 1024, 0), 0);
    ASSERT_EQ(b.get(100, &value, 0), 0);
    ASSERT_EQ(b.get(110086, &value, 0), 0);
    ASSERT_EQ(b.get(14001, &value, 0), 0);
    ASSERT_EQ(b.set(200384, 1001, 0), 0);
    ASSERT_EQ(b.get(200384, &value, 0), 0);
    ASSERT_EQ(b.setDouble(10030, 20.0, 0), 0);
    testsupport::allocations = 0;
    testsupport::counting = true;
    for (std::int32_t i = 0; i < 50; ++i) {
        EXPECT_EQ(b.set(100, 512 + 8 * i, 0), 0);          // FG_WIDTH: sorter, window, stage
        EXPECT_EQ(b.get(100, &value, 0), 0);
        EXPECT_EQ(b.set(100, 1002, 0), -7080);             // a refused value
        EXPECT_EQ(b.set(200384, i % 2 ? 1001 : 1011, 0), 0);   // a routed output
        EXPECT_EQ(b.get(200384, &value, 0), 0);
        EXPECT_EQ(b.setDouble(10030, 10.0 + i, 0), 0);     // FG_LINEEXPOSURE and its maximum
        EXPECT_EQ(b.get(10030, &real, 0, 5), 0);
        EXPECT_EQ(b.get(110086, &value, 0), 0);            // FG_FILLLEVEL: design reads
        EXPECT_EQ(b.get(14001, &value, 0), 0);             // FG_CCSEL0: computed
        EXPECT_EQ(b.set(100, 2048, 1), -2070);             // a DMA index the port does not have
    }
    testsupport::counting = false;
    orvo::sim::board::setJournalEnabled(true);
    EXPECT_EQ(testsupport::allocations.load(), 0);
}

INSTANTIATE_TEST_SUITE_P(Applets, SingleLineHotPath,
                         ::testing::ValuesIn(orvo::models::single_line::kSingleLineApplets),
                         [](const ::testing::TestParamInfo<A>& info) {
                             return std::string(orvo::models::single_line::appletName(info.param));
                         });

}  // namespace
}  // namespace single_line_values
