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

}  // namespace orvo::calc
