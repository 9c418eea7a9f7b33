#pragma once
// The single-line group's tables as the tests look at them: by member, the way a user of the
// libraries knows the members. The forms are every group's (GroupTables.h).

#include "models/single_line/SingleLineApplet.h"
#include "models/single_line/SingleLineGroup.h"
#include "tests/support/GroupTables.h"

namespace orvo::models::single_line {

using tables::answerInfo;
using tables::appletInfo;
using tables::designParameterRows;
using tables::fgConstantRows;
using tables::fgParameterRows;

}  // namespace orvo::models::single_line
