#pragma once
// The single-area group's tables as the tests look at them, by member the way a user of the
// library knows the members. Each reads the member's built tables (models/common/engine/Group.h).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "models/common/engine/FgParameterRow.h"
#include "models/common/engine/InfoExport.h"
#include "models/common/engine/InfoTreeEngine.h"
#include "models/single_area/SingleAreaApplet.h"
#include "models/single_area/SingleAreaGroup.h"
#include "tests/support/GroupTables.h"

namespace orvo::models::single_area {

using tables::answerInfo;
using tables::appletInfo;
using tables::designParameterRows;
using tables::designSlotOf;
using tables::fgConstantRows;
using tables::fgParameterRows;

// Index of an FG name in the registry's fixed rows, or -1.
inline std::int32_t fgIndexOf(SingleAreaApplet applet, std::string_view name) {
    const auto rows = memberOf(applet).rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (name == rows[i].name) return static_cast<std::int32_t>(i);
    }
    return -1;
}

// The FG names of the member's .mcf keys, in file order, and those read in each load pass.
struct ConfigKeys {
    std::vector<std::string> written;
    std::vector<std::string> firstPass;
    std::vector<std::string> secondPass;
};
inline ConfigKeys configKeys(SingleAreaApplet applet) {
    ConfigKeys keys;
    const auto& member = memberOf(applet);
    for (std::int32_t id : member.configOrder()) {
        const SingleAreaRow& row = *member.find(id);
        keys.written.emplace_back(row.name);
        if (row.mcf.pass1()) keys.firstPass.emplace_back(row.name);
        if (row.mcf.pass2()) keys.secondPass.emplace_back(row.name);
    }
    return keys;
}

// The defaults in application order: FG name and value (doubles and texts as the row holds them).
struct DefaultCall {
    std::string name;
    std::int64_t integer;
    double real;
};
inline std::vector<DefaultCall> defaultCalls(SingleAreaApplet applet) {
    std::vector<DefaultCall> calls;
    const auto& member = memberOf(applet);
    for (std::int32_t id : member.defaultOrder()) {
        const SingleAreaRow& row = *member.find(id);
        const Value v = row.byDefault.of(0);
        calls.push_back({row.name, v.integer, v.real});
    }
    return calls;
}

inline std::string appletTestName(const ::testing::TestParamInfo<SingleAreaApplet>& info) {
    return appletName(info.param);
}

inline const auto kAllSingleAreaApplets =
    ::testing::Values(SingleAreaApplet::kMidMosaic, SingleAreaApplet::kMidTri, SingleAreaApplet::kMidLuma,
                      SingleAreaApplet::kMaxTri, SingleAreaApplet::kMaxMosaic, SingleAreaApplet::kMaxLuma);

}  // namespace orvo::models::single_area
