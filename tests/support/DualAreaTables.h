#pragma once
// The dual-area group's tables as the tests look at them: by member name, the way a user of the
// library knows the members. Each reads the member's built tables (models/common/engine/Group.h).

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "models/common/FgParameterRow.h"
#include "models/common/engine/InfoExport.h"
#include "models/dual_area/DualAreaApplet.h"
#include "models/dual_area/DualAreaGroup.h"

namespace orvo::models::dual_area {

inline std::span<const DesignParameterRow> designParameterRows(DualAreaApplet applet) {
    return memberOf(applet).designRows();
}

// Slot of a full design name in the applet's list, or -1.
inline std::int32_t designSlotOf(DualAreaApplet applet, std::string_view name) {
    const auto rows = designParameterRows(applet);
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        if (name == rows[slot].name) return static_cast<std::int32_t>(slot);
    }
    return -1;
}

// The registry's fixed rows (name, id, description) in index order.
inline std::vector<FgParameterRow> fgParameterRows(DualAreaApplet applet) {
    std::vector<FgParameterRow> rows;
    for (const DualAreaRow& row : memberOf(applet).rows()) rows.push_back({row.name, row.id, row.description});
    return rows;
}

inline const MemberIdentity& appletInfo(DualAreaApplet applet) { return memberOf(applet).identity(); }

inline std::span<const FgConstantRow> fgConstantRows(DualAreaApplet applet) { return memberOf(applet).infoConstants(); }

inline bool fgConstantValue(DualAreaApplet applet, const char* name, std::int32_t* value) {
    return name != nullptr && memberOf(applet).constantValue(name, value);
}

inline std::int32_t answerInfo(DualAreaApplet applet, const AppletImage& image, std::int32_t query,
                               std::uint32_t index, std::uint32_t sub, void* inout, void* text) {
    return models::answerInfo(infoContextOf(memberOf(applet), image, DualAreaGroup::infoQueries()), query, index,
                              sub, inout, text);
}

}  // namespace orvo::models::dual_area
