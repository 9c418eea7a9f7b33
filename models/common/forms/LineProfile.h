#pragma once
// What the line groups' member profiles share, and the rules that turn it into rows, written once
// for both groups (engine/MemberEdits.h): the line a member takes across and along the stream,
// its camera types, the geometries of its tap sorter and its processing gain.
//
// A limit stands once, in the member's rows: the region setters (LineRegionForm.h) check a value
// against the rows these rules write, so what a node shows is what its setter accepts.

#include <cstdint>
#include <span>

#include "models/common/calc/EnumRow.h"
#include "models/common/calc/ImageTrigger.h"
#include "models/common/calc/TapGeometrySorter.h"
#include "models/common/catalogue/FgIds.h"
#include "models/common/engine/MemberEdits.h"
#include "models/common/engine/FgRow.h"

namespace orvo::models::line_profile {

// The line across: the narrowest and the widest line (also the largest sensor width) and the step
// of width and X offset.
struct Across {
    std::int64_t minWidth = 0;
    std::int64_t lineLimit = 0;
    std::int64_t step = 1;
};

// The lines along the stream that form an image: the shortest and the longest image and the step
// of height and Y offset (2 where the design works on line pairs). The Y offset's setter accepts
// anything up to the longest image; its node starts at `yOffsetShown`.
struct Along {
    std::int64_t minHeight = 1;
    std::int64_t maxHeight = 0;
    std::int64_t step = 1;
    std::int64_t yOffsetShown = 0;
};

// The camera types a member offers and the one it starts with (0: the reference's).
struct CameraTypes {
    std::span<const calc::EnumRow> offered{};
    std::int32_t byDefault = 0;
};

// Across: sensor width (where the member has one) and width up to the line limit, the X offset up
// to the line limit less the narrowest line, the debug output's X position across the same line.
template <class G>
void takeAcross(MemberEdits<G>& m, const Across& a) {
    if (m.has(fg::kSensorwidth)) m.change(fg::kSensorwidth, [&](Row<G>& r) { r.check = range(a.minWidth, a.lineLimit, 1); });
    m.change(fg::kWidth, [&](Row<G>& r) { r.check = range(a.minWidth, a.lineLimit, a.step); });
    m.change(fg::kXoffset, [&](Row<G>& r) { r.check = range(0, a.lineLimit - a.minWidth, a.step); });
    m.change(fg::kDebugoutxpos, [&](Row<G>& r) { r.check = range(a.minWidth, a.lineLimit, 1); });
}

// Along: height, Y offset and the debug output's Y position; an asynchronous image and the
// simulator's active and passive parts are no shorter than the shortest image.
template <class G>
void takeAlong(MemberEdits<G>& m, const Along& a) {
    m.change(fg::kHeight, [&](Row<G>& r) { r.check = range(a.minHeight, a.maxHeight, a.step); });
    m.change(fg::kYoffset, [&](Row<G>& r) { r.check = range(0, a.yOffsetShown, a.step); });
    m.change(fg::kDebugoutypos, [&](Row<G>& r) { r.check = range(a.minHeight, a.maxHeight, 1); });
    for (const std::int32_t id : {fg::kImgtriggerAsyncHeight, fg::kCamerasimulatorActive, fg::kCamerasimulatorPassive}) {
        m.change(id, [&](Row<G>& r) { r.check.minimum = a.minHeight; });
    }
}

template <class G>
void offerCameraTypes(MemberEdits<G>& m, const CameraTypes& types) {
    if (types.offered.empty()) return;
    m.change(fg::kCameraLinkCamtype, [&](Row<G>& r) {
        r.check = list(types.offered);
        if (types.byDefault != 0) r.byDefault = byDefault(types.byDefault);
    });
}

// The tap geometry offers what the member's sorter sorts, and starts at the first of them.
template <class G>
void offerSorterGeometries(MemberEdits<G>& m, const calc::LineSorterConstants& sorter) {
    m.change(fg::kTapgeometry, [&](Row<G>& r) {
        r.check = list(sorter.geometries);
        r.byDefault = byDefault(sorter.geometries.front().value);
    });
}

// The processing gain reaches the entry count of the lookup tables it feeds.
template <class G>
void gainUpToTableEntries(MemberEdits<G>& m, std::int32_t tableInBits) {
    m.change(fg::kProcessingGain, [&](Row<G>& r) { r.check.realMaximum = static_cast<double>(std::int64_t{1} << tableInBits); });
}

}  // namespace orvo::models::line_profile
