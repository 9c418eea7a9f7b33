// The set and get path of every member allocates nothing, across the forms each group uses: a
// region value with its sorter and window, refused values (with and without their log line), the
// computed and design-read values, a plain stored value the SDK is told of, and a design parameter
// by its DZTA_ id. Counted with a replaced global operator new, in a program of its own so the
// count sees only these tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>

#include "framework/core/ValueRecords.h"
#include "tests/models/support/Board.h"
#include "tests/support/CountingAllocator.h"

namespace hot_path_allocation_test {

using members::Board;
using members::Group;
using members::MemberRef;
namespace dual_area = orvo::models::dual_area;
namespace dual_line = orvo::models::dual_line;
namespace single_area = orvo::models::single_area;

class HotPath : public members::EachMemberTest {
protected:
    // Runs `round` once (what is built once per process is not counted), then `rounds` times
    // counted, with the stand-in's journal off (it allocates as it records; it is no part of the
    // applet).
    void expectNoAllocation(int rounds, const std::function<void(std::int32_t)>& round) {
        orvo::sim::board::setJournalEnabled(false);
        round(0);
        testsupport::allocations = 0;
        testsupport::counting = true;
        for (std::int32_t i = 0; i < rounds; ++i) round(i);
        testsupport::counting = false;
        orvo::sim::board::setJournalEnabled(true);
        EXPECT_EQ(testsupport::allocations.load(), 0);
    }
};

// What a host does in its loops, in the values each group takes.
TEST_F(HotPath, SetAndGetDoNotAllocate) {
    forEachMember(members::allMemberList(), [&] {
        Board& b = board();
        const MemberRef m = applet();
        std::int32_t value = 0;
        double real = 0;
        switch (m.group) {
        case Group::DualArea:
            expectNoAllocation(50, [&](std::int32_t i) {
                EXPECT_EQ(b.set(100, 512 + 4 * i, i % 2), 0);   // FG_WIDTH: sorter and window
                EXPECT_EQ(b.get(100, &value, i % 2), 0);
                EXPECT_EQ(b.set(100, 10, 0), m == MemberRef(dual_area::DualAreaApplet::kTri) ? 0 : -7080);
            });
            break;
        case Group::DualLine: {
            const bool stepped = m != MemberRef(dual_line::DualLineApplet::kTri);
            expectNoAllocation(50, [&](std::int32_t i) {
                const std::uint32_t dma = static_cast<std::uint32_t>(i % 2);
                EXPECT_EQ(b.set(100, 512 + 4 * i, dma), 0);             // FG_WIDTH: sorter and window
                EXPECT_EQ(b.get(100, &value, dma), 0);
                EXPECT_EQ(b.set(100, 1002, dma), stepped ? -7080 : 0);  // a refused value
                EXPECT_EQ(b.get(110086, &value, dma), 0);               // FG_FILLLEVEL: design reads
                EXPECT_EQ(b.get(14001, &value, dma), 0);                // FG_CCSEL0: computed
            });
            break;
        }
        case Group::SingleArea: {
            using A = single_area::SingleAreaApplet;
            // A refusal that writes no log line allocates nothing either (the line itself is text).
            setLogLevel(5);
            const bool full = m == MemberRef(A::kMaxTri) || m == MemberRef(A::kMaxMosaic) || m == MemberRef(A::kMaxLuma);
            const std::int32_t lutId = m == MemberRef(A::kMidLuma) || m == MemberRef(A::kMaxLuma) ? 300001 : 300009;
            const std::int32_t camType = full ? (m == MemberRef(A::kMaxTri) ? 320 : 308) : (m == MemberRef(A::kMidTri) ? 216 : 208);
            const std::int32_t narrow = m == MemberRef(A::kMaxMosaic) ? -6000 : m == MemberRef(A::kMaxLuma) ? -7080 : 0;
            orvo::values::IndexedValue entry{7, 3};
            expectNoAllocation(40, [&](std::int32_t i) {
                EXPECT_EQ(b.set(100, 512 + 8 * (i % 4), 0), 0);               // region: sorter and window
                EXPECT_EQ(b.get(100, &value, 0), 0);
                EXPECT_EQ(b.set(100, 12, 0), narrow);
                EXPECT_EQ(b.set(100, 1024, 0), 0);
                EXPECT_EQ(b.set(11011, camType, 0), 0);                       // camera mode code
                EXPECT_EQ(b.set(300250 + i % 4, 23, 0), 0);                   // camera-control select
                EXPECT_EQ(b.set(200384 + i % 10, i % 2 ? 0 : 61, 0), 0);      // output select, normalised
                EXPECT_EQ(b.get(200384, &value, 0), 0);
                EXPECT_EQ(b.setRaw(lutId, &entry, 0, 1), 0);                  // one table entry
                EXPECT_EQ(b.setDouble(30106, 40.0 + i, 0), 0);                // simulator frequency
                EXPECT_EQ(b.get(30106, &real, 0, 5), 0);
                EXPECT_EQ(b.get(3070, &value, 3), 0);                         // process count anywhere
                EXPECT_EQ(b.get(2050, &value, 0), 0);                         // extended camera status
                EXPECT_EQ(b.set(2000, 1, 0), -12);                            // refused: read-only
                EXPECT_EQ(b.set(1, 1, 0), -2070);                             // refused: unknown
                EXPECT_EQ(b.set(100, 512, 1), -2070);                         // refused: no such port
            });
            break;
        }
        case Group::SingleLine:
            ASSERT_EQ(b.set(200384, 1001, 0), 0);
            ASSERT_EQ(b.setDouble(10030, 20.0, 0), 0);
            expectNoAllocation(50, [&](std::int32_t i) {
                EXPECT_EQ(b.set(100, 512 + 8 * i, 0), 0);              // FG_WIDTH: sorter, window, stage
                EXPECT_EQ(b.get(100, &value, 0), 0);
                EXPECT_EQ(b.set(100, 1002, 0), -7080);                 // a refused value
                EXPECT_EQ(b.set(200384, i % 2 ? 1001 : 1011, 0), 0);   // a routed output
                EXPECT_EQ(b.get(200384, &value, 0), 0);
                EXPECT_EQ(b.setDouble(10030, 10.0 + i, 0), 0);         // FG_LINEEXPOSURE and its maximum
                EXPECT_EQ(b.get(10030, &real, 0, 5), 0);
                EXPECT_EQ(b.get(110086, &value, 0), 0);                // FG_FILLLEVEL: design reads
                EXPECT_EQ(b.get(14001, &value, 0), 0);                 // FG_CCSEL0: computed
                EXPECT_EQ(b.set(100, 2048, 1), -2070);                 // a DMA index the port does not have
            });
            break;
        }
    });
}

// The other calls a host makes in its loops: a plain stored value (FG_TIMEOUT, which the setter
// passes on to the SDK) and a design parameter by its DZTA_ id, which goes straight to the design.
TEST_F(HotPath, StoredValueAndDesignParameterSetAndGetDoNotAllocate) {
    forEachMember(members::allMemberList(), [&] {
        Board& b = board();
        void* inner = orvo::sim::board::innerHandleOfBoard(b.record());
        ASSERT_NE(inner, nullptr);
        const std::int32_t designId = Fg_getParameterIdByName(inner, "Device1_Process0_Buffer_0_DRAM_A_0_XLength");
        ASSERT_GT(designId, 0);
        const std::int32_t dzta = 2000000 + designId;
        std::int32_t value = 0;
        // The SDK keeps the timeout of each DMA index from its first set on.
        for (std::uint32_t dma : ports()) ASSERT_EQ(b.set(600, 5000, dma), 0);
        const auto portCount = static_cast<std::int32_t>(ports().size());
        expectNoAllocation(50, [&](std::int32_t i) {
            const auto dma = static_cast<std::uint32_t>(i % portCount);
            EXPECT_EQ(b.set(600, 5000 + i, dma), 0);   // FG_TIMEOUT
            EXPECT_EQ(b.get(600, &value, dma), 0);
            EXPECT_EQ(b.set(dzta, 1024 + 8 * i, 0, 2), 0);
            EXPECT_EQ(b.get(dzta, &value, 0, 2), 0);
        });
    });
}

}  // namespace hot_path_allocation_test
