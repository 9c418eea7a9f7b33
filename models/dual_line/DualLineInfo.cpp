// The Info queries of the dual-line group: the two-port answers, the icon handed out for the first
// index only (engine/TwoPortInfoQueries.h); what a member answers of its own stands in its
// identity (DualLineMembers.cpp).

#include "models/common/engine/TwoPortInfoQueries.h"
#include "models/dual_line/DualLineGroup.h"

namespace orvo::models::dual_line {

std::span<const InfoQueryRow> DualLineGroup::infoQueries() {
    return kTwoPortInfoQueries<TwoPortInfoAnswers{InfoAnswer::IconFirstOnly, 0, DualLineGroup::kGdxFileKey}>;
}

}  // namespace orvo::models::dual_line
