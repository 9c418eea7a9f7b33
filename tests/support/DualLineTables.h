#pragma once
// The dual-line group's tables as the tests look at them: by member name, the way a user of the
// library knows the members. The forms are every group's (GroupTables.h).

#include "models/dual_line/DualLineApplet.h"
#include "models/dual_line/DualLineGroup.h"
#include "tests/support/GroupTables.h"

namespace orvo::models::dual_line {

using tables::answerInfo;
using tables::appletInfo;
using tables::configKeyRows;
using tables::ConfigKeyRow;
using tables::defaultRows;
using tables::DefaultRow;
using tables::designParameterRows;
using tables::designSlotOf;
using tables::fgConstantRows;
using tables::fgConstantValue;
using tables::fgParameterRows;
using tables::typeCodeOf;
using tables::ValueForm;
using tables::valueFormOf;

using InfoTreeInputs = tables::InfoTreeInputsOf<DualLineApplet>;
inline void buildDualLineInfoTree(info::ParameterInfoTree& tree, const InfoTreeInputs& in) { tables::buildInfoTree(tree, in); }

}  // namespace orvo::models::dual_line
