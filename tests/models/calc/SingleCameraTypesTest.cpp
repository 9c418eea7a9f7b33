/*
 * Checks how camera type codes map to change-mode codes and bit depths. The first test runs each
 * camera type list through cameraTypeChangeModeCode and checks the returned status and the mode
 * written. It also checks that a type with no mode code gives kErrNotMapped and leaves the output
 * untouched. The second test requires every row of four of the lists to resolve in
 * cameraTypeToBitDepth and findCameraType, with the same fgName as the row.
 */
#include "models/common/calc/SingleCameraTypes.h"

#include <cstdint>
#include <span>

#include <gtest/gtest.h>

#include "models/common/calc/CalcErrors.h"
#include "models/common/calc/OutputFormat.h"

namespace orvo::calc {
namespace {

TEST(SingleCameraTypes, EachListWithItsModeCodes) {
    struct Case {
        std::span<const EnumRow> list;
        std::uint32_t type;
        int result;
        std::uint32_t mode;
    };
    // Each row pairs a list with a type code, the expected status and the expected mode. The same
    // code can be accepted by one list and refused by another: 214 gives mode 2 in the medium RGB
    // list but kErrOutOfRange in the medium list.
    const Case cases[] = {
        {kFullCameraTypeRows, 308, kOk, 0},
        {kFullCameraTypeRows, 310, kOk, 1},
        {kFullCameraTypeRows, 311, kOk, 3},
        {kFullEightBitCameraTypeRows, 310, kOk, 1},
        {kFullEightBitCameraTypeRows, 311, kErrOutOfRange, 0},  // the line-pair Bayer design
        {kFullRgbCameraTypeRows, 320, kOk, 0},
        {kFullRgbCameraTypeRows, 322, kOk, 3},
        {kFullRgbCameraTypeRows, 308, kErrOutOfRange, 0},
        {kMediumRgbCameraTypeRows, 214, kOk, 2},
        {kMediumRgbCameraTypeRows, 216, kOk, 0},
        {kMediumRgbCameraTypeRows, 218, kOk, 1},
        {kMediumCameraTypeRows, 208, kOk, 2},
        {kMediumCameraTypeRows, 212, kOk, 4},
        {kMediumCameraTypeRows, 219, kOk, 0},
        {kMediumCameraTypeRows, 220, kOk, 1},
        {kMediumCameraTypeRows, 214, kErrOutOfRange, 0},
        {kFullCameraTypeRows, 500, kErrOutOfRange, 0},
    };
    for (const Case& c : cases) {
        // The value 99 is a sentinel: a refused lookup must not write the output, so it must still
        // read 99 afterwards.
        std::uint32_t mode = 99;
        ASSERT_EQ(cameraTypeChangeModeCode(c.list, c.type, mode), c.result) << c.type;
        EXPECT_EQ(mode, c.result == kOk ? c.mode : 99u) << c.type;
    }
    // A list naming a type without a mode code is refused as unmapped, not written.
    const EnumRow parallelRgb[] = {{"1x24bit RGB (Parallel 8bit)", 500, "FG_CL_RGB"}};
    std::uint32_t mode = 99;
    // A row present in the list but unknown to the mode table gives kErrNotMapped, which differs
    // from kErrOutOfRange for a code absent from the list.
    EXPECT_EQ(cameraTypeChangeModeCode(parallelRgb, 500, mode), kErrNotMapped);
    const EnumRow unknown[] = {{"?", 999, "?"}};
    EXPECT_EQ(cameraTypeChangeModeCode(unknown, 999, mode), kErrNotMapped);
    EXPECT_EQ(mode, 99u);
}

TEST(SingleCameraTypes, EveryListedTypeHasABitDepth) {
    // The sensor-width setter asks for the stored camera type's bit depth; a listed type must have one.
    for (std::span<const EnumRow> list :
         {std::span<const EnumRow>(kFullCameraTypeRows), std::span<const EnumRow>(kFullRgbCameraTypeRows),
          std::span<const EnumRow>(kMediumRgbCameraTypeRows), std::span<const EnumRow>(kMediumCameraTypeRows)}) {
        for (const EnumRow& row : list) {
            std::uint32_t bits = 0;
            bool colour = false;
            // Only the status is checked; the bits and colour outputs are discarded. The fgName
            // comparison below ties each list row to the same entry in the camera type table.
            EXPECT_EQ(cameraTypeToBitDepth(static_cast<std::uint32_t>(row.value), bits, colour), kOk) << row.fgName;
            const CameraTypeInfo* info = findCameraType(static_cast<std::uint32_t>(row.value));
            ASSERT_NE(info, nullptr);
            EXPECT_STREQ(info->fgName, row.fgName);
        }
    }
}

}  // namespace
}  // namespace orvo::calc
