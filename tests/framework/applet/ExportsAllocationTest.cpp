// The hot path allocates nothing: FG and design-parameter set and get, counted with a replaced
// global operator new. The same operator new can also fail on request, to show that a failed
// allocation inside an export comes back as a code.
#include <cstring>
#include <new>

#include "framework/applet/FgZtWrapper.h"
#include "tests/framework/applet/ObjectFixture.h"
#include "tests/support/CountingAllocator.h"

namespace {

using object_test::Board;
using object_test::ObjectFixture;

class AllocationTest : public ObjectFixture {};

TEST_F(AllocationTest, SetAndGetDoNotAllocate) {
    Board board;
    ASSERT_NE(board.open(), nullptr);
    uint32_t value = 5;
    int32_t processes = 0;
    uint64_t wide = 0;
    // One call of each kind first, so that nothing done once per object is counted.
    Fg_setParameterWithType(board.record, 2000003, &value, 0, 2);
    Fg_getParameterWithType(board.record, 3070, &processes, 0, 1);

    testsupport::allocations = 0;
    testsupport::counting = true;
    for (int i = 0; i < 100; ++i) {
        value = static_cast<uint32_t>(i);
        EXPECT_EQ(Fg_setParameterWithType(board.record, 2000003, &value, 1, 2), 0);
        EXPECT_EQ(Fg_getParameterWithType(board.record, 2000003, &value, 1, 2), 0);
        EXPECT_EQ(Fg_getParameterWithType(board.record, 3070, &processes, 0, 1), 0);
        EXPECT_EQ(Fg_getParameterWithType(board.record, 3070, &wide, 1, 4), 0);
    }
    testsupport::counting = false;
    EXPECT_EQ(testsupport::allocations.load(), 0);

    // The counter sees allocations: a text handed out is a new buffer.
    union {
        char name[16];
        char* pointer;
    } cell{};
    std::strcpy(cell.name, "FG_WIDTH");
    testsupport::counting = true;
    EXPECT_EQ(Fg_getParameterWithType(board.record, 24114, &cell, 0, 22), 0);
    testsupport::counting = false;
    EXPECT_GT(testsupport::allocations.load(), 0);
    EXPECT_EQ(Fg_freeParameterStringWithType(board.record, 24114, cell.pointer, 0, 22), 0);
}

// std::bad_alloc inside an export (here: the copy of a text to hand out) leaves it as a code
// that is also the last error; nothing is handed out and the object goes on working.
TEST_F(AllocationTest, FailedAllocationInsideAnExportBecomesACode) {
    Board board;
    ASSERT_NE(board.open(1), nullptr);
    auto& object = *static_cast<orvo::applet::FgZtWrapper*>(board.record[0]);
    union {
        char name[16];
        char* pointer;
    } cell{};
    std::strcpy(cell.name, "FG_WIDTH");
    testsupport::failing = true;
    const int32_t result = Fg_getParameterWithType(board.record, 24114, &cell, 0, 22);
    testsupport::failing = false;
    EXPECT_LT(result, 0);
    EXPECT_EQ(Fg_getLastErrorNumber(board.record), result);
    EXPECT_EQ(object.handedOutStrings().count(), 0u);

    ASSERT_EQ(Fg_getParameterWithType(board.record, 24114, &cell, 0, 22), 0);
    EXPECT_EQ(Fg_getLastErrorNumber(board.record), 0);
    EXPECT_STREQ(cell.pointer, "Image width of the acquisition ROI.");
    EXPECT_EQ(Fg_freeParameterStringWithType(board.record, 24114, cell.pointer, 0, 22), 0);
}

}  // namespace
