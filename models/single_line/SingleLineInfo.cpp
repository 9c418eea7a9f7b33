// The Info queries of the single-line group: the answers of one camera port, the icon handed out
// for any index or sub, and query 3328 answered by each member (engine/TwoPortInfoQueries.h); what
// a member answers of its own stands in its identity (SingleLineMembers.cpp).

#include "models/common/engine/TwoPortInfoQueries.h"
#include "models/single_line/SingleLineGroup.h"

namespace orvo::models::single_line {

std::span<const InfoQueryRow> SingleLineGroup::infoQueries() {
    return kTwoPortInfoQueries<TwoPortInfoAnswers{InfoAnswer::Icon, 0, SingleLineGroup::kGdxFileKey, 1, true}>;
}

}  // namespace orvo::models::single_line
