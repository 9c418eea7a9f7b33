#pragma once

#include <array>
#include <cstdint>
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

}  // namespace orvo::calc
