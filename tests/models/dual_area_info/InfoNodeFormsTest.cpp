// The kind of each info node is the value form its getter answers in: read through the exports
// into a marked buffer, a 32-bit node's getter writes 4 bytes, a double or 64-bit node's getter 8.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "tests/models/dual_area_info/InfoBoard.h"

namespace dual_area_info {
namespace {


constexpr unsigned char kMark = 0xA5;

// Bytes the getter wrote: the highest position that lost its mark, plus one.
std::size_t bytesWritten(InfoBoard& b, std::int32_t id, std::uint32_t port, std::int32_t type, std::int32_t* result) {
    std::array<unsigned char, 16> cell;
    cell.fill(kMark);
    *result = b.get(id, cell.data(), port, type);
    std::size_t written = 0;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != kMark) written = i + 1;
    }
    return written;
}

class InfoNodeForms : public InfoBoardTest {};

TEST_P(InfoNodeForms, EachNumericNodeIsReadInItsOwnWidth) {
    int checked = 0;
    for (std::uint32_t port : {0u, 1u}) {
        for (const ParameterInfoNode* leaf : board().leaves(static_cast<std::int32_t>(port))) {
            const ParameterInfoNode& node = *leaf;
            std::int32_t type = 0;
            std::size_t width = 0;
            switch (node.kind) {
            case orvo::info::kKindInteger:
            case orvo::info::kKindEnumeration: type = 2; width = 4; break;
            case orvo::info::kKindDouble: type = 5; width = 8; break;
            case orvo::info::kKindUnsignedInteger64: type = 4; width = 8; break;
            default: continue;
            }
            std::int32_t result = 0;
            const std::size_t written = bytesWritten(board(), node.fgId, port, type, &result);
            // Read-backs the simulated design cannot answer fail; they are checked where they
            // are built. Whatever answers must answer in the node's width.
            if (result != 0) continue;
            ++checked;
            // A value may leave its top bytes 0 or equal to the mark, never write past its width.
            EXPECT_LE(written, width) << node.displayName << " port " << port;
            if (width == 8) {
                EXPECT_GT(written, 4u) << node.displayName << " port " << port << " answers in 32 bits";
            }
        }
    }
    EXPECT_GT(checked, 150);
}

INSTANTIATE_TEST_SUITE_P(Applets, InfoNodeForms, dual_area_values::kAllApplets, dual_area_values::appletTestName);

}  // namespace
}  // namespace dual_area_info
