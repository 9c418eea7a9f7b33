#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "models/common/calc/EnumRow.h"

namespace orvo::calc {

// How the taps of a camera are spread over a line (X) and over the frame (Y).
// E: the second zone is read from its end; M: the zones are read from the middle outward;
// 1X2 and 2X2: pairs of adjacent pixels per tap.
enum class TapXMode : std::uint8_t { X1, X1_2, X2, X2E, X2M, X4, X2_2, X2_2E, X2_2M };
enum class TapYMode : std::uint8_t { Y1, Y2, Y2E };

struct TapGeometryRow {
    EnumRow row;  // display text, FG_TAPGEOMETRY value, FG name
    TapYMode yMode;
    TapXMode xMode;  // as the sorter handles it (1X2, 1X3 and 1X4 with one Y zone need no resort)
    std::uint32_t tapsPerZone;
};

// The packed value holds the X arrangement in the upper 16 bits and the Y arrangement in the
// lower 16, each as zones * 256 + taps per zone * 16 + kind.
inline constexpr std::array<TapGeometryRow, 20> kTapGeometryRows{{
    {{"1X-1Y", 0x1100110, "FG_GEOMETRY_1X_1Y"}, TapYMode::Y1, TapXMode::X1, 1},
    {{"1X-2Y", 0x1100210, "FG_GEOMETRY_1X_2Y"}, TapYMode::Y2, TapXMode::X1, 1},
    {{"1X-2YE", 0x1100211, "FG_GEOMETRY_1X_2YE"}, TapYMode::Y2E, TapXMode::X1, 1},
    {{"1X2-1Y", 0x1200110, "FG_GEOMETRY_1X2_1Y"}, TapYMode::Y1, TapXMode::X1, 1},
    {{"1X2-2YE", 0x1200211, "FG_GEOMETRY_1X2_2YE"}, TapYMode::Y2E, TapXMode::X1_2, 1},
    {{"1X3-1Y", 0x1300110, "FG_GEOMETRY_1X3_1Y"}, TapYMode::Y1, TapXMode::X1, 1},
    {{"1X4-1Y", 0x1400110, "FG_GEOMETRY_1X4_1Y"}, TapYMode::Y1, TapXMode::X1, 1},
    {{"2X-1Y", 0x2100110, "FG_GEOMETRY_2X_1Y"}, TapYMode::Y1, TapXMode::X2, 2},
    {{"2XE-1Y", 0x2110110, "FG_GEOMETRY_2XE_1Y"}, TapYMode::Y1, TapXMode::X2E, 2},
    {{"2XM-1Y", 0x2120110, "FG_GEOMETRY_2XM_1Y"}, TapYMode::Y1, TapXMode::X2M, 2},
    {{"2X-2Y", 0x2100210, "FG_GEOMETRY_2X_2Y"}, TapYMode::Y2, TapXMode::X2, 2},
    {{"2X-2YE", 0x2100211, "FG_GEOMETRY_2X_2YE"}, TapYMode::Y2E, TapXMode::X2, 2},
    {{"2XE-2Y", 0x2110210, "FG_GEOMETRY_2XE_2Y"}, TapYMode::Y2, TapXMode::X2E, 2},
    {{"2XE-2YE", 0x2110211, "FG_GEOMETRY_2XE_2YE"}, TapYMode::Y2E, TapXMode::X2E, 2},
    {{"2XM-2Y", 0x2120210, "FG_GEOMETRY_2XM_2Y"}, TapYMode::Y2, TapXMode::X2M, 2},
    {{"2XM-2YE", 0x2120211, "FG_GEOMETRY_2XM_2YE"}, TapYMode::Y2E, TapXMode::X2M, 2},
    {{"2X2-1Y", 0x2200110, "FG_GEOMETRY_2X2_1Y"}, TapYMode::Y1, TapXMode::X2_2, 2},
    {{"2X2E-1Y", 0x2210110, "FG_GEOMETRY_2X2E_1Y"}, TapYMode::Y1, TapXMode::X2_2E, 2},
    {{"2X2M-1Y", 0x2220110, "FG_GEOMETRY_2X2M_1Y"}, TapYMode::Y1, TapXMode::X2_2M, 2},
    {{"4X-1Y", 0x4100110, "FG_GEOMETRY_4X_1Y"}, TapYMode::Y1, TapXMode::X4, 4},
}};

inline constexpr std::uint32_t kDefaultTapGeometry = 0x1100110;  // FG_GEOMETRY_1X_1Y

[[nodiscard]] const TapGeometryRow* findTapGeometry(std::uint32_t value);

// The sorter's design parameters, named as the design names them less `Device1_Process<n>_`.
enum class SorterParam : std::uint8_t {
    SensorWidth,
    TranslateVantagePoint,
    TapWidth,
    TapCount,
    LineAddrGenTaps,
    DramOperationMode,
    DramYLength,
    DramYOffset,
    DramInputFrameHeight,
    InterleaveLineLength,
    TapOrder,
    ReferenceTapMirror,
    LineAddrGenStartLine,
    LineAddrGenStepLine,
    ResortSelect0,  // ResortSelect0 + i is Select<i>
    ResortSelect15 = ResortSelect0 + 15,
};

inline constexpr std::size_t kSorterParamCount = static_cast<std::size_t>(SorterParam::ResortSelect15) + 1;

inline constexpr std::array<std::string_view, kSorterParamCount> kSorterParamNames{{
    "Buffer_0_TapGeometrySorter_SensorWidth",
    "Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value",
    "Buffer_0_TapGeometrySorter_TapWidth",
    "Buffer_0_TapGeometrySorter_TapCount",
    "Buffer_0_LineAddrGen_Taps",
    "Buffer_0_DRAM_A_0_OperationMode",
    "Buffer_0_DRAM_A_0_YLength",
    "Buffer_0_DRAM_A_0_YOffset",
    "Buffer_0_DRAM_A_0_InputFrameHeight",
    "Buffer_0_InterleaveLines_LineLength",
    "Buffer_0_TapGeometrySorter_TapOrder",
    "Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field",
    "Buffer_0_LineAddrGen_StartLine",
    "Buffer_0_LineAddrGen_StepLine",
    "Buffer_0_TapGeometrySorter_ParallelResort_Select0_Select_Value",
    "Buffer_0_TapGeometrySorter_ParallelResort_Select1_Select_Value",
    "Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value",
    "Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value",
    "Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value",
    "Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value",
    "Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value",
    "Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value",
    "Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value",
    "Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value",
    "Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value",
    "Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value",
    "Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value",
    "Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value",
    "Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value",
    "Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value",
}};

constexpr std::string_view sorterParamName(SorterParam p) {
    return kSorterParamNames[static_cast<std::size_t>(p)];
}

// The two forms of the sorter's design: sixteen resort selects and a sensor width padded to four
// pixels per tap, or the RGB design's four selects and an unpadded sensor width.
enum class SorterForm : std::uint8_t { SixteenSelects, FourSelectsRgb };

// Type codes of the design writes.
inline constexpr std::uint32_t kTypeUint32 = 2;
inline constexpr std::uint32_t kTypeFieldRecord = 4096;
// Element types of a field-access record.
inline constexpr std::uint32_t kElementInt32 = 1;
inline constexpr std::uint32_t kElementUint32 = 2;

// One design write. Type code 2 writes `value`; type code 4096 writes a field-access record
// {elementType, index 0, count, data}. For element type 1 the data words hold int32 values in
// two's complement.
struct SorterWrite {
    SorterParam param;
    std::uint32_t typeCode;
    std::uint32_t value;
    std::uint32_t elementType;
    std::uint32_t count;
    std::array<std::uint32_t, 4> data;
};

// The writes in design order: 31 for the sixteen-select form, 19 for the RGB form.
struct TapGeometrySorterPlan {
    std::uint32_t writeCount;
    std::array<SorterWrite, 31> writes;
};

struct TapGeometryInput {
    std::uint32_t tapGeometry;
    std::uint32_t sensorWidth;
    std::uint32_t sensorHeight;
    std::uint32_t vantagePoint;
    std::uint32_t xOffset;
    std::uint32_t width;
    std::uint32_t yOffset;
    std::uint32_t height;
};

// Everything the sorter, the frame buffer's line addressing and the line interleaver need for a
// geometry, vantage point, sensor size and region, as the ordered list of design writes.
// kErrOutOfRange (and no plan) for a geometry outside kTapGeometryRows or a vantage point outside
// 0 to 3. The caller makes the writes in order and stops at the first that fails.
[[nodiscard]] int computeTapGeometrySorter(SorterForm form, const TapGeometryInput& in,
                                           TapGeometrySorterPlan& plan);

// ---- Sorters of one-dimensional geometries ------------------------------------------------------
//
// The single-camera designs without a frame-buffer line reorder take the taps of one line only
// (up to ten across the line; the "2" of 4X2 and 5X2 counts adjacent pixels, not lines). The
// sorter comes in three forms:
//   Full            up to ten taps; a ten-position tap order and mirror field, dummy taps and the
//                   4X2E switch of the design; tap width rounded up to 8 pixels.
//   ParallelResort  up to four taps; a four-position tap order and mirror field and sixteen
//                   resort selects; tap width rounded up to 4 pixels.
//   FourSelectsRgb  the same geometries on the dual-camera RGB line design: four selects that
//                   only swap the pixels of a pair (2X2, 2X2E, 2X2M), no rounding, no dummy taps.
// The geometry code carries zones in bits 24 and up, taps per zone in bits 20-23 and the kind
// (0 plain, 1 E, 2 M) in bits 16-19; the 4X2 and 4X2E codes have rows of their own in the full
// and in the parallel-resort forms.

inline constexpr std::array<EnumRow, 7> kFullTapGeometryRows{{
    {"1X8", 0x01800000, "FG_GEOMETRY_1X8"},
    {"1X10", 0x01A00000, "FG_GEOMETRY_1X10"},
    {"4X2", 0x04200000, "FG_GEOMETRY_4X2"},
    {"4X2E", 0x04210000, "FG_GEOMETRY_4X2E"},
    {"5X2", 0x05200000, "FG_GEOMETRY_5X2"},
    {"8X", 0x08100000, "FG_GEOMETRY_8X"},
    {"10X", 0x0A100000, "FG_GEOMETRY_10X"},
}};
inline constexpr std::uint32_t kDefaultFullTapGeometry = 0x01800000;  // FG_GEOMETRY_1X8

// The parallel-resort geometries: the eleven the RGB designs take, and the fifteen of the gray
// Medium line design (3X after 2X2M, 4XE after 4X, then 4X2 and 4X2E).
inline constexpr std::array<EnumRow, 15> kParallelResortTapGeometryRows{{
    {"1X", 0x01100000, "FG_GEOMETRY_1X"},
    {"1X2", 0x01200000, "FG_GEOMETRY_1X2"},
    {"1X3", 0x01300000, "FG_GEOMETRY_1X3"},
    {"1X4", 0x01400000, "FG_GEOMETRY_1X4"},
    {"2X", 0x02100000, "FG_GEOMETRY_2X"},
    {"2XE", 0x02110000, "FG_GEOMETRY_2XE"},
    {"2XM", 0x02120000, "FG_GEOMETRY_2XM"},
    {"2X2", 0x02200000, "FG_GEOMETRY_2X2"},
    {"2X2E", 0x02210000, "FG_GEOMETRY_2X2E"},
    {"2X2M", 0x02220000, "FG_GEOMETRY_2X2M"},
    {"3X", 0x03100000, "FG_GEOMETRY_3X"},
    {"4X", 0x04100000, "FG_GEOMETRY_4X"},
    {"4XE", 0x04110000, "FG_GEOMETRY_4XE"},
    {"4X2", 0x04200000, "FG_GEOMETRY_4X2"},
    {"4X2E", 0x04210000, "FG_GEOMETRY_4X2E"},
}};
inline constexpr std::array<EnumRow, 11> kOneDimensionalTapGeometryRows{{
    kParallelResortTapGeometryRows[0], kParallelResortTapGeometryRows[1],
    kParallelResortTapGeometryRows[2], kParallelResortTapGeometryRows[3],
    kParallelResortTapGeometryRows[4], kParallelResortTapGeometryRows[5],
    kParallelResortTapGeometryRows[6], kParallelResortTapGeometryRows[7],
    kParallelResortTapGeometryRows[8], kParallelResortTapGeometryRows[9],
    kParallelResortTapGeometryRows[11],
}};
inline constexpr std::uint32_t kDefaultOneDimensionalTapGeometry = 0x01100000;  // FG_GEOMETRY_1X

enum class LineSorterForm : std::uint8_t { Full, ParallelResort, FourSelectsRgb };

// The design parameters of the one-dimensional sorters (names less `Device1_Process0_`).
enum class LineSorterParam : std::uint8_t {
    SensorWidth,
    TranslateVantagePoint,
    TapWidth,
    TapCount,
    DummyTaps,
    Enable4X2E,
    TapOrder,
    ReferenceTapMirror,
    ResortSelect0,  // ResortSelect0 + i is Select<i>
    ResortSelect15 = ResortSelect0 + 15,
};

inline constexpr std::size_t kLineSorterParamCount =
    static_cast<std::size_t>(LineSorterParam::ResortSelect15) + 1;

// The names the two-dimensional sorter shares with these, taken from its table.
inline constexpr std::array<std::string_view, kLineSorterParamCount> kLineSorterParamNames = [] {
    std::array<std::string_view, kLineSorterParamCount> names{
        sorterParamName(SorterParam::SensorWidth),
        sorterParamName(SorterParam::TranslateVantagePoint),
        sorterParamName(SorterParam::TapWidth),
        sorterParamName(SorterParam::TapCount),
        "Buffer_0_TapGeometrySorter_DummyTaps",
        "Buffer_0_TapGeometrySorter_ParallelResort_4X2E_Enable_Value",
        sorterParamName(SorterParam::TapOrder),
        sorterParamName(SorterParam::ReferenceTapMirror),
    };
    for (std::size_t i = 0; i < 16; ++i) {
        names[static_cast<std::size_t>(LineSorterParam::ResortSelect0) + i] =
            kSorterParamNames[static_cast<std::size_t>(SorterParam::ResortSelect0) + i];
    }
    return names;
}();

constexpr std::string_view lineSorterParamName(LineSorterParam p) {
    return kLineSorterParamNames[static_cast<std::size_t>(p)];
}

// What a member's sorter is: its form, the geometries its FG_TAPGEOMETRY offers (a geometry
// outside them is refused even when the form knows it), whether its design has the dummy-tap
// switch (always, in the full form), and whether the line is taken at twice its pixel count (a
// design that carries two pixels per sensor pixel).
struct LineSorterConstants {
    LineSorterForm form;
    std::span<const EnumRow> geometries;
    bool writesDummyTaps;
    bool doublesLine;
};

inline constexpr LineSorterConstants kFullLineSorter{LineSorterForm::Full, kFullTapGeometryRows,
                                                     true, false};
inline constexpr LineSorterConstants kFullLineSorterDoubled{LineSorterForm::Full,
                                                            kFullTapGeometryRows, true, true};
inline constexpr LineSorterConstants kRgbParallelResortSorter{
    LineSorterForm::ParallelResort, kOneDimensionalTapGeometryRows, false, false};
inline constexpr LineSorterConstants kGrayParallelResortSorter{
    LineSorterForm::ParallelResort, kParallelResortTapGeometryRows, true, false};
// The dual-camera line designs: twelve geometries (up to 4X, with 3X) on the gray design, the
// eleven without 3X and four selects on the RGB design.
inline constexpr LineSorterConstants kDualLineGraySorter{
    LineSorterForm::ParallelResort, std::span<const EnumRow>(kParallelResortTapGeometryRows).first(12), true,
    false};
inline constexpr LineSorterConstants kDualLineRgbSorter{
    LineSorterForm::FourSelectsRgb, kOneDimensionalTapGeometryRows, false, false};

// The stored FG_TAPGEOMETRY, FG_SENSORWIDTH, FG_VANTAGEPOINT, FG_XOFFSET and FG_WIDTH.
struct LineSorterInput {
    std::uint32_t tapGeometry;
    std::uint32_t sensorWidth;
    std::uint32_t vantagePoint;
    std::uint32_t xOffset;
    std::uint32_t width;
};

// One design write: type code 2 writes `value`; type code 4096 a field-access record
// {element type 2, index 0, count, data}.
struct LineSorterWrite {
    LineSorterParam param;
    std::uint32_t typeCode;
    std::uint32_t value;
    std::uint32_t count;
    std::array<std::uint32_t, 10> data;
};

// The writes in design order: 8 for the full form; 22 or 23 (with the dummy-tap switch) for the
// parallel-resort form; 10 for the four-select form.
struct LineSorterPlan {
    std::uint32_t writeCount;
    std::array<LineSorterWrite, kLineSorterParamCount> writes;
};

// The design writes of a one-dimensional sorter for the stored geometry, sensor width, vantage
// point and region:
//   line width   X offset + width for the single-tap geometries (1X8, 1X10; 1X to 1X4) read from
//                the left, else the sensor width (all three doubled where the member says so)
//   TapWidth     line width / taps across the line, rounded down
//   SensorWidth  TapCount * (TapWidth rounded up to a multiple of 8 (full) or 4 (parallel
//                resort); not rounded with four selects): every tap, dummy taps included,
//                padded on its own, so that 10X at 1024 pixels gives 10 * 104 = 1040
//   tap order    position i = i from the left, taps - 1 - i from the right, whose mirror flags
//                are inverted; positions beyond the taps keep 0, 1, ..., 8, 8
// kErrOutOfRange (and no plan) for a geometry that the member does not offer or the form does not
// know, a vantage point other than 0 and 1, or a sensor width too large for the design's 32-bit
// parameters. The caller makes the writes in order and stops at the first that fails.
[[nodiscard]] int computeLineTapSorter(const LineSorterConstants& sorter, const LineSorterInput& in,
                                       LineSorterPlan& plan);

}  // namespace orvo::calc
