// The tap-geometry sorter of a line port: puts the pixels a camera delivers over several taps
// back into line order. Every call recomputes all of the sorter's design values from the port's
// stored tap geometry, sensor width, vantage point, X offset and width, and writes them in the
// design's order; the sorter keeps no state of its own. The Bayer member has no sorter.

#include <array>
#include <cstdint>

#include "models/dual_line/DualLineValues.h"
#include "models/dual_line/FgZtWrapperImpl.h"

namespace orvo::models::dual_line {
namespace {

// One tap geometry as the sorter takes it: taps used (n), tap count written (T), dummy taps (D),
// starting mirror flags (M), the sixteen-digit select word read from the left (S), and the
// four selects of the RGB design.
struct SorterGeometry {
    std::uint32_t code;
    std::uint32_t taps;
    std::uint32_t tapCount;
    std::uint32_t dummyTaps;
    std::array<std::uint32_t, 4> mirror;
    std::uint64_t select;
    std::array<std::uint32_t, 4> rgbSelects;
};

constexpr std::array<std::uint32_t, 4> kInOrder{0, 1, 2, 3};
constexpr std::array<std::uint32_t, 4> kPairsSwapped{0, 2, 1, 3};

constexpr std::array<SorterGeometry, 12> kGeometries{{
    {0x01100000, 1, 1, 0, {0, 0, 0, 0}, 0x0123456789abcdefull, kInOrder},      // 1X
    {0x01200000, 1, 1, 0, {0, 0, 0, 0}, 0x0123456789abcdefull, kInOrder},      // 1X2
    {0x01300000, 1, 1, 0, {0, 0, 0, 0}, 0x0123456789abcdefull, kInOrder},      // 1X3
    {0x01400000, 1, 1, 0, {0, 0, 0, 0}, 0x0123456789abcdefull, kInOrder},      // 1X4
    {0x02100000, 2, 2, 0, {0, 0, 0, 0}, 0x024613578ace9bdfull, kInOrder},      // 2X
    {0x02110000, 2, 2, 0, {0, 1, 0, 0}, 0x024675318acefdb9ull, kInOrder},      // 2XE
    {0x02120000, 2, 2, 0, {1, 0, 0, 0}, 0x64201357eca89bdfull, kInOrder},      // 2XM
    {0x02200000, 2, 2, 0, {0, 0, 0, 0}, 0x0145236789cdabefull, kPairsSwapped}, // 2X2
    {0x02210000, 2, 2, 0, {0, 1, 0, 0}, 0x0145763289cdfebaull, kPairsSwapped}, // 2X2E
    {0x02220000, 2, 2, 0, {1, 0, 0, 0}, 0x54102367dc98abefull, kPairsSwapped}, // 2X2M
    {0x03100000, 3, 4, 1, {0, 0, 0, 0}, 0x048c159d26ae37bfull, kInOrder},      // 3X (not RGB)
    {0x04100000, 4, 4, 0, {0, 0, 0, 0}, 0x048c159d26ae37bfull, kInOrder},      // 4X
}};

constexpr std::uint32_t kGeometry3X = 0x03100000;

constexpr bool isOneZone(std::uint32_t code) { return (code >> 24) == 1; }

// Reading from the right reverses the four digits inside each group of four.
constexpr std::uint64_t mirroredSelect(std::uint64_t select) {
    std::uint64_t out = 0;
    for (int group = 0; group < 4; ++group) {
        const std::uint64_t g = (select >> (16 * group)) & 0xFFFF;
        const std::uint64_t reversed = ((g & 0xF) << 12) | (((g >> 4) & 0xF) << 8) | (((g >> 8) & 0xF) << 4) | (g >> 12);
        out |= reversed << (16 * group);
    }
    return out;
}
static_assert(mirroredSelect(0x0123456789abcdefull) == 0x32107654ba98fedcull);
static_assert(mirroredSelect(0x048c159d26ae37bfull) == 0xc840d951ea62fb73ull);
static_assert(mirroredSelect(0x64201357eca89bdfull) == 0x024675318acefdb9ull);

const SorterGeometry* findGeometry(DualLineApplet applet, std::uint32_t code) {
    // The RGB design has no three-tap geometry.
    if (applet == DualLineApplet::kTri && code == kGeometry3X) return nullptr;
    for (const SorterGeometry& g : kGeometries) {
        if (g.code == code) return &g;
    }
    return nullptr;
}

constexpr std::array kSorterNames{
    "Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth",                        // 0
    "Device1_Process0_Buffer_0_TapGeometrySorter_TranslateVantagePoint_Value",        // 1
    "Device1_Process0_Buffer_0_TapGeometrySorter_TapWidth",                           // 2
    "Device1_Process0_Buffer_0_TapGeometrySorter_TapCount",                           // 3
    "Device1_Process0_Buffer_0_TapGeometrySorter_DummyTaps",                          // 4
    "Device1_Process0_Buffer_0_TapGeometrySorter_TapOrder",                           // 5
    "Device1_Process0_Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field",           // 6
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select0_Select_Value",   // 7 ..
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select1_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select2_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select3_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value",
    "Device1_Process0_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value",  // .. 22
};
constexpr std::size_t kSelect0 = 7;

void writeWord(const DualLinePort& p, std::int32_t slot, std::uint32_t value) {
    p.context.write(slot, &value, kDesignUInt32);
}

void writeFour(const DualLinePort& p, std::int32_t slot, std::array<std::uint32_t, 4> values) {
    FieldAccessRecord record{2, 0, 4, 0, values.data()};
    p.context.write(slot, &record, kDesignFieldRecord);
}

}  // namespace

void configureTapGeometrySorter(DualLinePort& p) {
    if (p.applet == DualLineApplet::kMosaic) return;
    const DualLinePortValues& v = *p.values;
    const SorterGeometry* g = findGeometry(p.applet, static_cast<std::uint32_t>(v.tapGeometry));
    const std::uint32_t vantage = static_cast<std::uint32_t>(v.vantagePoint);
    if (g == nullptr || vantage > 1) throw calc::kErrOutOfRange;

    const bool fromRight = vantage == 1;
    // A single zone read from the left needs only the pixels up to the region's end; every other
    // arrangement spreads the whole sensor over its taps. The sum of two stored values that each
    // passed the region checks; formed in 64 bits all the same.
    const std::uint64_t basis = !fromRight && isOneZone(g->code)
                                    ? std::uint64_t{static_cast<std::uint32_t>(v.xOffset)} +
                                          static_cast<std::uint32_t>(v.width)
                                    : std::uint64_t{static_cast<std::uint32_t>(v.sensorWidth)};
    const std::uint32_t tapWidth = static_cast<std::uint32_t>(basis / g->taps);

    std::array<std::uint32_t, 4> order = kInOrder;
    std::array<std::uint32_t, 4> mirror = g->mirror;
    for (std::uint32_t i = 0; i < g->taps; ++i) {
        order[i] = fromRight ? g->taps - 1 - i : i;
        if (fromRight) mirror[i] = 1 - mirror[i];
    }

    const bool rgb = p.applet == DualLineApplet::kTri;
    const std::uint32_t paddedWidth = rgb ? tapWidth : (tapWidth + 3u) / 4u * 4u;
    const auto& s = portSlots<kSorterNames>(p);
    writeWord(p, s[0], g->tapCount * paddedWidth);
    writeWord(p, s[1], fromRight ? 1u : 0u);
    writeWord(p, s[2], tapWidth);
    writeWord(p, s[3], g->tapCount);
    if (!rgb) writeWord(p, s[4], g->dummyTaps);
    writeFour(p, s[5], order);
    writeFour(p, s[6], mirror);
    if (rgb) {
        for (std::size_t i = 0; i < 4; ++i) writeWord(p, s[kSelect0 + i], g->rgbSelects[i]);
        return;
    }
    const std::uint64_t select = fromRight ? mirroredSelect(g->select) : g->select;
    for (std::size_t i = 0; i < 16; ++i) {
        writeWord(p, s[kSelect0 + i], static_cast<std::uint32_t>((select >> (60 - 4 * i)) & 0xF));
    }
}

// The sorter has no FG parameter of its own: the region and geometry setters run it.
void appendSorterRows(DualLineApplet /*applet*/, DualLineRowList& /*rows*/) {}

}  // namespace orvo::models::dual_line
