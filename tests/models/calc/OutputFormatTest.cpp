/*
 * Covers how a camera type maps to a mode code, a tap bit depth, a colour flag and a
 * bits-per-pixel count, and how an output format code gives a bit count. It also covers how a bit
 * shift is bounded and computed for each alignment, and how an output format selects one input of
 * an OutputFormatTable. Selection fills an OutputFormatSelection with the chosen input, its bits
 * and one trash-enable write for each enabled input. Out-parameters are seeded with sentinel
 * values, so a failing call is shown to leave them unchanged.
 */
#include "models/common/calc/OutputFormat.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "models/common/calc/CalcErrors.h"

namespace orvo::calc {
namespace {

// A base row's mode code is its index in kBaseCameraTypeRows, so the first row gives 0.
TEST(CameraType, BaseRowsCarryTheirPositionAsModeCode) {
    for (std::size_t i = 0; i < kBaseCameraTypeRows.size(); ++i) {
        bool has = false;
        std::uint32_t mode = 99;
        ASSERT_EQ(cameraTypeModeCode(kBaseCameraTypeRows[i].value, has, mode), kOk);
        EXPECT_TRUE(has);
        EXPECT_EQ(mode, i) << kBaseCameraTypeRows[i].fgName;
    }
}

TEST(CameraType, ModeCodesOfTheOtherTapFormats) {
    struct Case {
        std::uint32_t type;
        int result;
        bool has;
        std::uint32_t mode;
    };
    // Type 500 succeeds but reports has as false, so there is no mode to write; types 0 and 109
    // are not mapped.
    const Case cases[] = {
        {120, kOk, true, 8},  {208, kOk, true, 2},  {210, kOk, true, 3},
        {212, kOk, true, 4},  {214, kOk, true, 2},  {216, kOk, true, 0},
        {218, kOk, true, 1},  {219, kOk, true, 0},  {220, kOk, true, 1},
        {308, kOk, true, 0},  {310, kOk, true, 1},  {311, kOk, true, 3},
        {320, kOk, true, 0},  {321, kOk, true, 1},  {322, kOk, true, 3},
        {500, kOk, false, 0},  // parallel RGB: nothing to write
        {0, kErrNotMapped, false, 0},
        {109, kErrNotMapped, false, 0},
    };
    for (const Case& c : cases) {
        // has starts as the opposite of the expected value, so the test proves the function sets
        // it.
        bool has = !c.has;
        std::uint32_t mode = 77;
        ASSERT_EQ(cameraTypeModeCode(c.type, has, mode), c.result) << c.type;
        if (c.result == kOk) {
            EXPECT_EQ(has, c.has) << c.type;
            if (c.has) {
                EXPECT_EQ(mode, c.mode) << c.type;
            }
        }
    }
}

TEST(CameraType, BitDepthAndBitsPerPixel) {
    struct Case {
        std::uint32_t type;
        int result;
        std::uint32_t bitsPerTap;
        bool colour;
        std::uint32_t bitsPerPixel;
    };
    // Colour types give three times the tap bits per pixel: 214 has 8 bits per tap, so 24, and 216
    // has 10, so 30. Unknown types fail both calls with kErrUnsupported.
    const Case cases[] = {
        {8, kOk, 8, false, 8},     {108, kOk, 8, false, 8},   {310, kOk, 8, false, 8},
        {10, kOk, 10, false, 10},  {219, kOk, 10, false, 10}, {311, kOk, 10, false, 10},
        {112, kOk, 12, false, 12}, {220, kOk, 12, false, 12}, {14, kOk, 14, false, 14},
        {16, kOk, 16, false, 16},  {214, kOk, 8, true, 24},   {500, kOk, 8, true, 24},
        {216, kOk, 10, true, 30},
        {218, kOk, 10, true, 30},  // the 36-bit RGB camera is taken as 10 bits per tap
        {322, kOk, 10, true, 30},
        {7, kErrUnsupported, 0, false, 0},
        {0xFFFFFFFFu, kErrUnsupported, 0, false, 0},
    };
    for (const Case& c : cases) {
        std::uint32_t bits = 8;
        bool colour = false;
        ASSERT_EQ(cameraTypeToBitDepth(c.type, bits, colour), c.result) << c.type;
        std::uint32_t bpp = 0;
        ASSERT_EQ(cameraTypeBitsPerPixel(c.type, bpp), c.result) << c.type;
        if (c.result == kOk) {
            EXPECT_EQ(bits, c.bitsPerTap) << c.type;
            EXPECT_EQ(colour, c.colour) << c.type;
            EXPECT_EQ(bpp, c.bitsPerPixel) << c.type;
        }
    }
}

// Every base row resolves through findCameraType. 208 has a mode code in cameraTypeModeCode, yet
// it is not among the base rows.
TEST(CameraType, ValueTablesHoldOnlyTypesWithABitDepth) {
    for (const EnumRow& row : kBaseCameraTypeRows) {
        EXPECT_NE(findCameraType(static_cast<std::uint32_t>(row.value)), nullptr) << row.fgName;
    }
    EXPECT_EQ(kRgbCameraTypeRows[0].value, 500);
    EXPECT_FALSE(isEnumValue(kBaseCameraTypeRows, 208));  // a Medium type, not offered here
}

TEST(OutputFormat, BitsOfTheFormatCodes) {
    const std::pair<std::uint32_t, std::uint32_t> known[] = {
        {1, 16}, {6, 16}, {2, 8}, {3, 8}, {50, 8}, {4, 32}, {20, 32},
        {5, 10}, {21, 10}, {7, 12}, {22, 12}, {8, 1}, {9, 14}, {23, 14},
    };
    for (auto [code, expected] : known) {
        std::uint32_t bits = 0;
        ASSERT_EQ(formatBits(code, bits), kOk) << code;
        EXPECT_EQ(bits, expected) << code;
    }
    // A failing code must leave bits untouched.
    std::uint32_t bits = 5;
    EXPECT_EQ(formatBits(0, bits), kErrUnsupported);
    EXPECT_EQ(formatBits(24, bits), kErrUnsupported);
    EXPECT_EQ(bits, 5u);
}

// The shift bound is the format's bits minus 1. Code 2 gives 8 bits, so shifts 0 to 7; code 6
// gives 16, so 0 to 15; and code 22 gives 12, so a maximum of 11. An unknown code is unsupported.
TEST(OutputFormat, CustomShiftIsBoundByTheStoredFormat) {
    for (std::uint32_t s = 0; s <= 7; ++s) {
        EXPECT_EQ(checkCustomBitShift(2, s), kOk) << s;  // FG_COL24
    }
    EXPECT_EQ(checkCustomBitShift(2, 8), kErrOutOfRange);
    EXPECT_EQ(checkCustomBitShift(6, 15), kOk);  // FG_COL48
    EXPECT_EQ(checkCustomBitShift(6, 16), kErrOutOfRange);
    EXPECT_EQ(checkCustomBitShift(99, 0), kErrUnsupported);
    std::uint32_t maximum = 0;
    ASSERT_EQ(customBitShiftMaximum(22, maximum), kOk);
    EXPECT_EQ(maximum, 11u);
}

TEST(OutputFormat, DynamicShiftPerAlignment) {
    struct Case {
        const char* what;
        std::uint32_t alignment;
        std::uint32_t custom;
        std::uint32_t bits;
        std::uint32_t maxBits;
        std::uint32_t cap;
        int result;
        std::int32_t shift;
    };
    // In these cases, 16-bit data in a 12-bit pipeline turns a custom shift of 4 into 0 and 15
    // into 11. Shifts of 3 and 0 would go below zero and are refused, and so is 16. An unknown
    // alignment is unsupported. A failing call leaves the shift at 1234.
    const Case cases[] = {
        {"48-bit colour left aligned in a 12-bit pipeline", kLeftAligned, 0, 16, 12, 12, kOk, -4},
        {"48-bit colour right aligned", kRightAligned, 0, 16, 12, 12, kOk, 0},
        {"30-bit colour right aligned", kRightAligned, 0, 10, 12, 12, kOk, 2},
        {"24-bit colour left aligned", kLeftAligned, 0, 8, 12, 12, kOk, 4},
        {"gray 16 right aligned, 16-bit cap", kRightAligned, 0, 16, 16, 16, kOk, 0},
        {"gray 16 right aligned, 12-bit cap", kRightAligned, 0, 16, 16, 12, kOk, 4},
        {"custom shift 4 on 48-bit colour", kCustomBitShift, 4, 16, 12, 12, kOk, 0},
        {"custom shift 15 on 48-bit colour", kCustomBitShift, 15, 16, 12, 12, kOk, 11},
        {"custom shift 3 makes the shift negative", kCustomBitShift, 3, 16, 12, 12,
         kErrOutOfRange, 0},
        {"custom shift 0", kCustomBitShift, 0, 16, 12, 12, kErrOutOfRange, 0},
        {"custom shift 16 passes the pipeline", kCustomBitShift, 16, 16, 12, 12, kErrOutOfRange,
         0},
        {"huge custom shift does not wrap", kCustomBitShift, 0xFFFFFFFFu, 16, 12, 12,
         kErrOutOfRange, 0},
        {"unknown alignment", 3, 0, 8, 12, 12, kErrUnsupported, 0},
    };
    for (const Case& c : cases) {
        std::int32_t shift = 1234;
        ASSERT_EQ(computeDynamicShift(c.alignment, c.custom, c.bits, c.maxBits, c.cap, shift),
                  c.result)
            << c.what;
        EXPECT_EQ(shift, c.result == kOk ? c.shift : 1234) << c.what;
    }
    // The design takes the negative shift as its 32-bit two's complement.
    std::int32_t shift = 0;
    ASSERT_EQ(computeDynamicShift(kLeftAligned, 0, 16, 12, 12, shift), kOk);
    // -4 read as uint32 is 2^32 - 4 = 4294967292.
    EXPECT_EQ(static_cast<std::uint32_t>(shift), 4294967292u);
}

// Each row holds a format code, its bits, whether the input is enabled, and a trash-enable id, as
// the selection tests read them.
OutputFormatTable threeInputs() {
    OutputFormatTable t{};
    t.inputCount = 3;
    t.maxBits = 12;
    t.inputs[0] = {2, 8, true, 1001};
    t.inputs[1] = {5, 10, false, 1002};  // not built into this design: never switched
    t.inputs[2] = {6, 16, true, 1003};
    return t;
}

// Only enabled inputs get a trash write, in input order. The selected input gets 0 and the others
// get 1, so choosing format 6 writes 1 to input 0 and 0 to input 2.
TEST(OutputFormat, SelectionSwitchesEveryEnabledInput) {
    const OutputFormatTable table = threeInputs();
    OutputFormatSelection sel{};
    ASSERT_EQ(selectOutputFormatInput(table, 6, sel), kOk);
    EXPECT_EQ(sel.selectedInput, 2u);
    EXPECT_EQ(sel.formatBits, 16u);
    ASSERT_EQ(sel.trashWriteCount, 2u);
    EXPECT_EQ(sel.trashWrites[0].input, 0u);
    EXPECT_EQ(sel.trashWrites[0].trashEnableId, 1001u);
    EXPECT_EQ(sel.trashWrites[0].value, 1u);
    EXPECT_EQ(sel.trashWrites[1].input, 2u);
    EXPECT_EQ(sel.trashWrites[1].value, 0u);

    // A disabled input still carries its format; it is selected but never switched.
    ASSERT_EQ(selectOutputFormatInput(table, 5, sel), kOk);
    EXPECT_EQ(sel.selectedInput, 1u);
    EXPECT_EQ(sel.formatBits, 10u);
    EXPECT_EQ(sel.trashWrites[0].value, 1u);
    EXPECT_EQ(sel.trashWrites[1].value, 1u);
}

// When two inputs share the format, the later one is reported as selected, yet every enabled input
// with that format gets the value 0.
TEST(OutputFormat, LaterInputWithTheSameFormatWins) {
    OutputFormatTable table = threeInputs();
    table.inputs[0] = {6, 14, true, 1001};
    OutputFormatSelection sel{};
    ASSERT_EQ(selectOutputFormatInput(table, 6, sel), kOk);
    EXPECT_EQ(sel.selectedInput, 2u);
    EXPECT_EQ(sel.formatBits, 16u);
    EXPECT_EQ(sel.trashWrites[0].value, 0u);
    EXPECT_EQ(sel.trashWrites[1].value, 0u);
}

TEST(OutputFormat, FormatWithoutAnInputIsRefused) {
    OutputFormatSelection sel{};
    // Format 7 matches no input, so selection is refused.
    EXPECT_EQ(selectOutputFormatInput(threeInputs(), 7, sel), kErrOutOfRange);
}

// An inputCount of 1000 is clamped to kMaxOutputFormatInputs. All the inputs share format 3, so
// each gets a trash write and the last one is selected.
TEST(OutputFormat, InputCountBeyondTheTableIsNotFollowed) {
    OutputFormatTable table{};
    table.inputCount = 1000;
    for (std::uint32_t i = 0; i < kMaxOutputFormatInputs; ++i) {
        table.inputs[i] = {3, 8, true, i};
    }
    OutputFormatSelection sel{};
    ASSERT_EQ(selectOutputFormatInput(table, 3, sel), kOk);
    EXPECT_EQ(sel.trashWriteCount, kMaxOutputFormatInputs);
    EXPECT_EQ(sel.selectedInput, kMaxOutputFormatInputs - 1);
}

}  // namespace
}  // namespace orvo::calc
