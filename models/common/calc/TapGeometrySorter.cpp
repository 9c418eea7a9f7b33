#include "models/common/calc/TapGeometrySorter.h"

#include "models/common/calc/CalcErrors.h"

namespace orvo::calc {

namespace {

using Selects = std::array<std::uint8_t, 16>;

// Per X mode: the mirror flag of each tap position before the vantage point is applied, and the
// parallel resort sequence (Select0 first) for one and for two Y zones. A mode that no geometry
// combines with one or two zones has no sequence for it.
struct XModeData {
    std::array<std::uint8_t, 4> mirror;
    bool hasOneZone;
    Selects oneZone;
    bool hasTwoZones;
    Selects twoZones;
};

constexpr Selects kNone{};

constexpr std::array<XModeData, 9> kXModes{{
    // X1
    {{0, 0, 0, 0},
     true, {0x0, 0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xA, 0xB, 0xC, 0xD, 0xE, 0xF},
     true, {0x0, 0x2, 0x4, 0x6, 0x1, 0x3, 0x5, 0x7, 0x8, 0xA, 0xC, 0xE, 0x9, 0xB, 0xD, 0xF}},
    // X1_2
    {{0, 0, 0, 0},
     false, kNone,
     true, {0x0, 0x1, 0x4, 0x5, 0x2, 0x3, 0x6, 0x7, 0x8, 0x9, 0xC, 0xD, 0xA, 0xB, 0xE, 0xF}},
    // X2
    {{0, 0, 0, 0},
     true, {0x0, 0x2, 0x4, 0x6, 0x1, 0x3, 0x5, 0x7, 0x8, 0xA, 0xC, 0xE, 0x9, 0xB, 0xD, 0xF},
     true, {0x0, 0x4, 0x8, 0xC, 0x1, 0x5, 0x9, 0xD, 0x2, 0x6, 0xA, 0xE, 0x3, 0x7, 0xB, 0xF}},
    // X2E
    {{0, 1, 0, 1},
     true, {0x0, 0x2, 0x4, 0x6, 0x7, 0x5, 0x3, 0x1, 0x8, 0xA, 0xC, 0xE, 0xF, 0xD, 0xB, 0x9},
     true, {0x0, 0x4, 0x8, 0xC, 0xD, 0x9, 0x5, 0x1, 0x2, 0x6, 0xA, 0xE, 0xF, 0xB, 0x7, 0x3}},
    // X2M
    {{1, 0, 1, 0},
     true, {0x6, 0x4, 0x2, 0x0, 0x1, 0x3, 0x5, 0x7, 0xE, 0xC, 0xA, 0x8, 0x9, 0xB, 0xD, 0xF},
     true, {0xC, 0x8, 0x4, 0x0, 0x1, 0x5, 0x9, 0xD, 0xE, 0xA, 0x6, 0x2, 0x3, 0x7, 0xB, 0xF}},
    // X4
    {{0, 0, 0, 0},
     true, {0x0, 0x4, 0x8, 0xC, 0x1, 0x5, 0x9, 0xD, 0x2, 0x6, 0xA, 0xE, 0x3, 0x7, 0xB, 0xF},
     false, kNone},
    // X2_2
    {{0, 0, 0, 0},
     true, {0x0, 0x1, 0x4, 0x5, 0x2, 0x3, 0x6, 0x7, 0x8, 0x9, 0xC, 0xD, 0xA, 0xB, 0xE, 0xF},
     false, kNone},
    // X2_2E
    {{0, 1, 0, 1},
     true, {0x0, 0x1, 0x4, 0x5, 0x7, 0x6, 0x3, 0x2, 0x8, 0x9, 0xC, 0xD, 0xF, 0xE, 0xB, 0xA},
     false, kNone},
    // X2_2M
    {{1, 0, 1, 0},
     true, {0x5, 0x4, 0x1, 0x0, 0x2, 0x3, 0x6, 0x7, 0xD, 0xC, 0x9, 0x8, 0xA, 0xB, 0xE, 0xF},
     false, kNone},
}};

// Every geometry of the value table finds the resort sequence for its number of Y zones.
constexpr bool everyGeometryHasItsSelects() {
    for (const TapGeometryRow& row : kTapGeometryRows) {
        const XModeData& mode = kXModes[static_cast<std::size_t>(row.xMode)];
        if (row.yMode == TapYMode::Y1 ? !mode.hasOneZone : !mode.hasTwoZones) {
            return false;
        }
    }
    return true;
}
static_assert(everyGeometryHasItsSelects());

bool pairsAdjacentPixels(TapXMode mode) {
    return mode == TapXMode::X1_2 || mode == TapXMode::X2_2 || mode == TapXMode::X2_2E ||
           mode == TapXMode::X2_2M;
}

class PlanWriter {
public:
    explicit PlanWriter(TapGeometrySorterPlan& plan) : plan_(plan) { plan_.writeCount = 0; }

    void value(SorterParam p, std::uint32_t v) {
        plan_.writes[plan_.writeCount++] = {p, kTypeUint32, v, 0, 0, {}};
    }
    void record(SorterParam p, std::uint32_t elementType, std::uint32_t count,
                const std::array<std::uint32_t, 4>& data) {
        plan_.writes[plan_.writeCount++] = {p, kTypeFieldRecord, 0, elementType, count, data};
    }

private:
    TapGeometrySorterPlan& plan_;
};

std::uint32_t asWord(std::int32_t v) { return static_cast<std::uint32_t>(v); }

}  // namespace

const TapGeometryRow* findTapGeometry(std::uint32_t value) {
    for (const TapGeometryRow& row : kTapGeometryRows) {
        if (static_cast<std::uint32_t>(row.row.value) == value) {
            return &row;
        }
    }
    return nullptr;
}

int computeTapGeometrySorter(SorterForm form, const TapGeometryInput& in,
                             TapGeometrySorterPlan& plan) {
    const TapGeometryRow* geometry = findTapGeometry(in.tapGeometry);
    if (geometry == nullptr || in.vantagePoint > 3) {
        return kErrOutOfRange;
    }
    const std::uint32_t vp = in.vantagePoint;
    const bool fromRight = vp == 1 || vp == 3;
    const bool fromBottom = vp == 2 || vp == 3;
    const std::uint32_t zones = geometry->yMode == TapYMode::Y1 ? 1 : 2;
    const std::uint32_t tapsPerZone = geometry->tapsPerZone;
    const std::uint32_t taps = tapsPerZone * zones;
    const XModeData& mode = kXModes[static_cast<std::size_t>(geometry->xMode)];

    // Only a plain single-tap line read from the left can stop at the end of the region; every
    // other arrangement needs whole sensor lines to put the taps back in order.
    const std::uint32_t lineSource = (geometry->xMode == TapXMode::X1 && !fromRight)
                                         ? in.xOffset + in.width
                                         : in.sensorWidth;
    const std::uint32_t tapWidth = zones * (lineSource / taps);
    const std::uint32_t sorterWidth =
        form == SorterForm::SixteenSelects ? taps * ((tapWidth + 3) / 4 * 4) : taps * tapWidth;

    std::uint32_t inputFrameHeight = 0;
    std::uint32_t finalOperationMode = 0;
    std::array<std::int32_t, 2> startLine{0, 0};
    std::array<std::int32_t, 2> stepLine{1, 1};
    switch (geometry->yMode) {
        case TapYMode::Y1:
            if (fromBottom) {
                inputFrameHeight = in.sensorHeight;
                finalOperationMode = 0;
                startLine = {static_cast<std::int32_t>(in.sensorHeight - 1), 0};
                stepLine = {-1, 1};
            } else {
                inputFrameHeight = in.yOffset + in.height;
                finalOperationMode = 1;
            }
            break;
        case TapYMode::Y2: {
            inputFrameHeight = in.sensorHeight;
            const std::uint32_t half = in.sensorHeight / 2;
            if (fromBottom) {
                startLine = {static_cast<std::int32_t>(half - 1),
                             static_cast<std::int32_t>(2 * half - 1)};
                stepLine = {-1, -1};
            } else {
                startLine = {0, static_cast<std::int32_t>(half)};
            }
            break;
        }
        case TapYMode::Y2E:
            inputFrameHeight = in.sensorHeight;
            startLine = {0, static_cast<std::int32_t>(in.sensorHeight - 1)};
            stepLine = {1, -1};
            break;
    }

    // A window reaching below the buffered frame is clipped in the design only; the port keeps
    // the values it was given.
    std::uint32_t yLength = in.height;
    std::uint32_t yOffset = in.yOffset;
    if (finalOperationMode == 0 && std::uint64_t{in.yOffset} + in.height > inputFrameHeight) {
        const std::int64_t rest = std::int64_t{inputFrameHeight} - in.yOffset;
        if (rest < 1) {
            yLength = 1;
            yOffset = inputFrameHeight - 1;
        } else {
            yLength = static_cast<std::uint32_t>(rest);
        }
    }

    std::array<std::uint32_t, 4> tapOrder{0, 1, 2, 3};
    std::array<std::uint32_t, 4> mirror{mode.mirror[0], mode.mirror[1], mode.mirror[2],
                                        mode.mirror[3]};
    for (std::uint32_t zone = 0; zone < zones; ++zone) {
        const std::uint32_t targetZone = fromBottom ? zones - 1 - zone : zone;
        for (std::uint32_t tap = 0; tap < tapsPerZone; ++tap) {
            const std::uint32_t position = tap + tapsPerZone * targetZone;
            tapOrder[position] = fromRight ? tapsPerZone * (zone + 1) - tap - 1
                                           : tap + tapsPerZone * zone;
            if (fromRight) {
                mirror[position] ^= 1u;
            }
        }
    }

    PlanWriter w(plan);
    w.value(SorterParam::SensorWidth, sorterWidth);
    w.value(SorterParam::TranslateVantagePoint, fromRight ? 1 : 0);
    w.value(SorterParam::TapWidth, tapWidth);
    w.value(SorterParam::TapCount, taps);
    w.value(SorterParam::LineAddrGenTaps, zones);
    w.value(SorterParam::DramOperationMode, 1);
    w.value(SorterParam::DramYLength, yLength);
    w.value(SorterParam::DramYOffset, yOffset);
    w.value(SorterParam::DramInputFrameHeight, inputFrameHeight);
    w.value(SorterParam::DramOperationMode, finalOperationMode);
    w.value(SorterParam::InterleaveLineLength, tapsPerZone * tapWidth);
    w.record(SorterParam::TapOrder, kElementUint32, 4, tapOrder);
    w.record(SorterParam::ReferenceTapMirror, kElementUint32, 4, mirror);
    w.record(SorterParam::LineAddrGenStartLine, kElementUint32, 2,
             {asWord(startLine[0]), asWord(startLine[1]), 0, 0});
    w.record(SorterParam::LineAddrGenStepLine, kElementInt32, 2,
             {asWord(stepLine[0]), asWord(stepLine[1]), 0, 0});

    const auto selectParam = [](std::uint32_t i) {
        return static_cast<SorterParam>(static_cast<std::uint32_t>(SorterParam::ResortSelect0) + i);
    };
    if (form == SorterForm::FourSelectsRgb) {
        // The RGB design resorts only pairs of adjacent pixels, whatever the view.
        const bool pairs = pairsAdjacentPixels(geometry->xMode);
        const std::array<std::uint32_t, 4> selects =
            pairs ? std::array<std::uint32_t, 4>{0, 2, 1, 3} : std::array<std::uint32_t, 4>{0, 1, 2, 3};
        for (std::uint32_t i = 0; i < 4; ++i) {
            w.value(selectParam(i), selects[i]);
        }
        return kOk;
    }
    const Selects& selects = zones == 1 ? mode.oneZone : mode.twoZones;
    for (std::uint32_t i = 0; i < 16; ++i) {
        // A line read from the right reverses each group of four selects.
        const std::uint32_t source = fromRight ? (i & ~3u) + 3 - (i & 3u) : i;
        w.value(selectParam(i), selects[source]);
    }
    return kOk;
}

// ---- Sorters of one-dimensional geometries ------------------------------------------------------

namespace {

// Per geometry of the full form: taps across the line, the design's tap count (dummy taps fill
// it up), and the mirror flags of the ten tap positions before the vantage point is applied.
struct FullSorterRow {
    std::uint32_t code;
    std::uint32_t xTaps;
    std::uint32_t tapCount;
    std::uint32_t dummyTaps;
    std::array<std::uint8_t, 10> mirror;
};

constexpr std::array<FullSorterRow, 7> kFullSorterRows{{
    {0x01800000, 1, 1, 0, {}},                              // 1X8
    {0x01A00000, 1, 1, 0, {}},                              // 1X10
    {0x04200000, 4, 5, 1, {}},                              // 4X2
    {0x04210000, 4, 5, 1, {0, 0, 1, 1, 0, 0, 0, 1, 1, 0}},  // 4X2E
    {0x05200000, 5, 5, 0, {}},                              // 5X2
    {0x08100000, 8, 10, 1, {}},                             // 8X
    {0x0A100000, 10, 10, 0, {}},                            // 10X
}};

// Per geometry of the parallel-resort forms: as above with four positions, the resort order of
// sixteen 4-bit source indexes (Select0 in the most significant digit), and whether the
// four-select design swaps the pixels of each pair.
struct ResortSorterRow {
    std::uint32_t code;
    std::uint32_t xTaps;
    std::uint32_t tapCount;
    std::uint32_t dummyTaps;
    std::array<std::uint8_t, 4> mirror;
    std::uint64_t resortOrder;
    bool swapsPairs = false;
};

constexpr std::array<ResortSorterRow, 15> kResortSorterRows{{
    {0x01100000, 1, 1, 0, {0, 0, 0, 0}, 0x0123456789ABCDEF},  // 1X
    {0x01200000, 1, 1, 0, {0, 0, 0, 0}, 0x0123456789ABCDEF},  // 1X2
    {0x01300000, 1, 1, 0, {0, 0, 0, 0}, 0x0123456789ABCDEF},  // 1X3
    {0x01400000, 1, 1, 0, {0, 0, 0, 0}, 0x0123456789ABCDEF},  // 1X4
    {0x02100000, 2, 2, 0, {0, 0, 0, 0}, 0x024613578ACE9BDF},  // 2X
    {0x02110000, 2, 2, 0, {0, 1, 0, 0}, 0x024675318ACEFDB9},  // 2XE
    {0x02120000, 2, 2, 0, {1, 0, 0, 0}, 0x64201357ECA89BDF},  // 2XM
    {0x02200000, 2, 2, 0, {0, 0, 0, 0}, 0x0145236789CDABEF, true},  // 2X2
    {0x02210000, 2, 2, 0, {0, 1, 0, 0}, 0x0145763289CDFEBA, true},  // 2X2E
    {0x02220000, 2, 2, 0, {1, 0, 0, 0}, 0x54102367DC98ABEF, true},  // 2X2M
    {0x03100000, 3, 4, 1, {0, 0, 0, 0}, 0x048C159D26AE37BF},  // 3X
    {0x04100000, 4, 4, 0, {0, 0, 0, 0}, 0x048C159D26AE37BF},  // 4X
    {0x04110000, 4, 4, 0, {0, 0, 1, 1}, 0x048C159DEA62FB73},  // 4XE
    {0x04200000, 4, 4, 0, {0, 0, 0, 0}, 0x018923AB45CD67EF},  // 4X2
    {0x04210000, 4, 4, 0, {0, 0, 1, 1}, 0x018923ABDC54FE76},  // 4X2E
}};

// Every geometry a member may offer has its row in the form's table.
template <std::size_t N, typename Row, std::size_t M>
constexpr bool everyCodeHasARow(const std::array<EnumRow, N>& offered, const std::array<Row, M>& rows) {
    for (const EnumRow& geometry : offered) {
        bool found = false;
        for (const Row& row : rows) {
            found = found || row.code == static_cast<std::uint32_t>(geometry.value);
        }
        if (!found) {
            return false;
        }
    }
    return true;
}
static_assert(everyCodeHasARow(kFullTapGeometryRows, kFullSorterRows));
static_assert(everyCodeHasARow(kParallelResortTapGeometryRows, kResortSorterRows));

template <typename Row, std::size_t M>
const Row* findRow(const std::array<Row, M>& rows, std::uint32_t code) {
    for (const Row& row : rows) {
        if (row.code == code) {
            return &row;
        }
    }
    return nullptr;
}

// A line read from the right: each group of four digits (one 16-bit group) reversed.
constexpr std::uint64_t mirrorResortOrder(std::uint64_t order) {
    std::uint64_t out = 0;
    for (std::uint32_t group = 0; group < 4; ++group) {
        for (std::uint32_t digit = 0; digit < 4; ++digit) {
            const std::uint32_t from = group * 16 + digit * 4;
            const std::uint32_t to = group * 16 + (3 - digit) * 4;
            out |= ((order >> from) & 0xFu) << to;
        }
    }
    return out;
}
static_assert(mirrorResortOrder(0x0123456789ABCDEF) == 0x32107654BA98FEDC);
static_assert(mirrorResortOrder(0x048C159D26AE37BF) == 0xC840D951EA62FB73);

// What both forms take from a geometry's row.
struct LineGeometry {
    std::uint32_t xTaps;
    std::uint32_t tapCount;
    std::uint32_t dummyTaps;
    std::array<std::uint32_t, 10> mirror;
    std::uint64_t resortOrder;
    bool swapsPairs;
};

bool lookUpLineGeometry(LineSorterForm form, std::uint32_t code, LineGeometry& out) {
    out = {};
    if (form == LineSorterForm::Full) {
        const FullSorterRow* row = findRow(kFullSorterRows, code);
        if (row == nullptr) {
            return false;
        }
        out = {row->xTaps, row->tapCount, row->dummyTaps, {}, 0, false};
        for (std::size_t i = 0; i < row->mirror.size(); ++i) {
            out.mirror[i] = row->mirror[i];
        }
        return true;
    }
    const ResortSorterRow* row = findRow(kResortSorterRows, code);
    if (row == nullptr) {
        return false;
    }
    out = {row->xTaps, row->tapCount, row->dummyTaps, {}, row->resortOrder, row->swapsPairs};
    for (std::size_t i = 0; i < row->mirror.size(); ++i) {
        out.mirror[i] = row->mirror[i];
    }
    return true;
}

class LinePlanWriter {
public:
    explicit LinePlanWriter(LineSorterPlan& plan) : plan_(plan) { plan_.writeCount = 0; }

    void value(LineSorterParam p, std::uint32_t v) {
        plan_.writes[plan_.writeCount++] = {p, kTypeUint32, v, 0, {}};
    }
    void record(LineSorterParam p, std::uint32_t count, const std::array<std::uint32_t, 10>& data) {
        plan_.writes[plan_.writeCount++] = {p, kTypeFieldRecord, 0, count, data};
    }

private:
    LineSorterPlan& plan_;
};

}  // namespace

int computeLineTapSorter(const LineSorterConstants& sorter, const LineSorterInput& in,
                         LineSorterPlan& plan) {
    LineGeometry geometry;
    if (!isEnumValue(sorter.geometries, in.tapGeometry) ||
        !lookUpLineGeometry(sorter.form, in.tapGeometry, geometry)) {
        return kErrOutOfRange;
    }
    if (in.vantagePoint > 1) {
        return kErrOutOfRange;
    }
    const bool full = sorter.form == LineSorterForm::Full;
    const bool fromRight = in.vantagePoint == 1;
    const std::uint64_t scale = sorter.doublesLine ? 2 : 1;

    // Only a single tap read from the left can stop at the end of the region; every other
    // arrangement needs the whole sensor line to put its taps back in order. The sums are formed
    // in 64 bits, so no stored value can wrap the line around to a short one.
    const std::uint64_t lineWidth = (geometry.xTaps == 1 && !fromRight)
                                        ? scale * (std::uint64_t{in.xOffset} + in.width)
                                        : scale * in.sensorWidth;
    const std::uint64_t tapWidth = lineWidth / geometry.xTaps;
    const bool fourSelects = sorter.form == LineSorterForm::FourSelectsRgb;
    const std::uint64_t padding = full ? 8 : fourSelects ? 1 : 4;
    const std::uint64_t sensorWidth = geometry.tapCount * ((tapWidth + padding - 1) / padding * padding);
    if (sensorWidth > 0xFFFFFFFFu) {
        return kErrOutOfRange;
    }

    std::array<std::uint32_t, 10> tapOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 8};
    std::array<std::uint32_t, 10> mirror = geometry.mirror;
    for (std::uint32_t i = 0; i < geometry.xTaps; ++i) {
        if (fromRight) {
            tapOrder[i] = geometry.xTaps - 1 - i;
            mirror[i] = mirror[i] == 0 ? 1 : 0;
        } else {
            tapOrder[i] = i;
        }
    }

    LinePlanWriter w(plan);
    w.value(LineSorterParam::SensorWidth, static_cast<std::uint32_t>(sensorWidth));
    w.value(LineSorterParam::TranslateVantagePoint, fromRight ? 1 : 0);
    w.value(LineSorterParam::TapWidth, static_cast<std::uint32_t>(tapWidth));
    w.value(LineSorterParam::TapCount, geometry.tapCount);
    if (full || (sorter.writesDummyTaps && !fourSelects)) {
        w.value(LineSorterParam::DummyTaps, geometry.dummyTaps);
    }
    if (full) {
        // The design's 4X2E switch stays off: the tap order and mirror field already describe it.
        w.value(LineSorterParam::Enable4X2E, 0);
    }
    const std::uint32_t positions = full ? 10 : 4;
    w.record(LineSorterParam::TapOrder, positions, tapOrder);
    w.record(LineSorterParam::ReferenceTapMirror, positions, mirror);
    if (full) {
        return kOk;
    }
    if (fourSelects) {
        // The RGB design resorts only pairs of adjacent pixels, whatever the view.
        const std::array<std::uint32_t, 4> selects =
            geometry.swapsPairs ? std::array<std::uint32_t, 4>{0, 2, 1, 3} : std::array<std::uint32_t, 4>{0, 1, 2, 3};
        for (std::uint32_t k = 0; k < 4; ++k) {
            w.value(static_cast<LineSorterParam>(static_cast<std::uint32_t>(LineSorterParam::ResortSelect0) + k),
                    selects[k]);
        }
        return kOk;
    }
    const std::uint64_t order = fromRight ? mirrorResortOrder(geometry.resortOrder) : geometry.resortOrder;
    for (std::uint32_t k = 0; k < 16; ++k) {
        const auto param = static_cast<LineSorterParam>(static_cast<std::uint32_t>(LineSorterParam::ResortSelect0) + k);
        w.value(param, static_cast<std::uint32_t>((order >> (60 - 4 * k)) & 0xFu));
    }
    return kOk;
}

}  // namespace orvo::calc
