#pragma once
// The single-line group's tables as the tests look at them: by member, the way a user of the
// libraries knows the members. Each reads the member's built tables (models/common/engine/Group.h).

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "models/common/FgParameterRow.h"
#include "models/common/engine/InfoExport.h"
#include "models/single_line/SingleLineApplet.h"
#include "models/single_line/SingleLineGroup.h"

namespace orvo::models::single_line {

inline std::span<const DesignParameterRow> designParameterRows(SingleLineApplet applet) {
    return memberOf(applet).designRows();
}

// The registry's fixed rows (name, id, description) in index order.
inline std::vector<FgParameterRow> fgParameterRows(SingleLineApplet applet) {
    std::vector<FgParameterRow> rows;
    for (const SingleLineRow& row : memberOf(applet).rows()) rows.push_back({row.name, row.id, row.description});
    return rows;
}

inline const MemberIdentity& appletInfo(SingleLineApplet applet) { return memberOf(applet).identity(); }

inline std::span<const FgConstantRow> fgConstantRows(SingleLineApplet applet) {
    return memberOf(applet).infoConstants();
}

inline std::int32_t answerInfo(SingleLineApplet applet, const AppletImage& image, std::int32_t query,
                               std::uint32_t index, std::uint32_t sub, void* inout, void* text) {
    return models::answerInfo(infoContextOf(memberOf(applet), image, SingleLineGroup::infoQueries()), query, index,
                              sub, inout, text);
}

}  // namespace orvo::models::single_line
