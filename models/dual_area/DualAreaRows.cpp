// The dual-area group's definition: the area rows, categories, orders and updaters
// (models/common/forms/AreaRows.h) as they stand, with the group's design rows, events, Info
// constants and members.

#include "models/common/forms/AreaRows.h"
#include "models/dual_area/DualAreaGroup.h"

namespace orvo::models::dual_area {

std::span<const DualAreaRow> referenceRows() { return area::referenceRows<DualAreaGroup>(); }

const GroupDefinition<DualAreaGroup>& DualAreaGroup::definition() {
    static const GroupDefinition<DualAreaGroup> group{
        2, referenceRows(), referenceDesignRows(), area::kTreeOrder, area::kConfigOrder, area::kDefaultOrder,
        area::kAreaCategories, area::kDependents<DualAreaGroup>, sdkEventBlocks(),
        memberDefinitions()};
    return group;
}

}  // namespace orvo::models::dual_area
