// The reference rows of the single-area group (Cap_SoloMidFrameMosaic): the area rows with the
// Medium camera's two pixel clocks in place of the Base camera's one and the Medium camera types,
// and the group's definition.

#include <string_view>
#include <vector>

#include "models/common/catalogue/Bind.h"
#include "models/common/calc/SingleCameraTypes.h"
#include "models/common/forms/AreaRows.h"
#include "models/single_area/SingleAreaGroup.h"

namespace orvo::models::single_area {
namespace {

using G = SingleAreaGroup;
using R = SingleAreaRow;

// One measured pixel clock per Camera Link chip.
constexpr R kPixelClocks[] = {
    bind<G>(fg::kCameraLinkPixelClockX, {.check = range(0, 85, 1), .read = read(slot(CameraSlot::PixelClock))}),
    bind<G>(fg::kCameraLinkPixelClockY, {.check = range(0, 85, 1), .read = read(slot(CameraSlot::PixelClockY))}),
};

constexpr std::int32_t kRemoved[] = {fg::kCameraLinkPixelClock};
constexpr RowInsertion<R> kInserted[] = {{fg::kCameraLinkCoreReset, kPixelClocks}};
constexpr RowPatch<R> kPatches[] = {
    {fg::kCameraLinkCamtype, [](R& r) {
         r.check = list(calc::kMediumCameraTypeRows);
         r.byDefault = byDefault(208);
     }},
};

}  // namespace

std::span<const SingleAreaRow> referenceRows() {
    static const std::vector<R> rows = applyTableEdits<R>(area::referenceRows<G>(), {kRemoved, kInserted, kPatches});
    return rows;
}

const GroupDefinition<SingleAreaGroup>& SingleAreaGroup::definition() {
    // One camera port; the constants Info answers are the entries of the members' value lists.
    static const GroupDefinition<SingleAreaGroup> group{
        1, referenceRows(), referenceDesignRows(), area::kTreeOrder, area::kConfigOrder, area::kDefaultOrder,
        area::kAreaCategories, area::kDependents<SingleAreaGroup>, sdkEventBlocks(), memberDefinitions()};
    return group;
}

}  // namespace orvo::models::single_area
